// TREPORT: the band report engine. It lays a list report out once on its device (Stabilize), then
// walks the records (Play): page header, title lines and column titles at each page, one or more
// lines per record, control-break groups with their headers, footers and totals, page and grand
// totals and the page footer, with optional grid lines, shadows and separators. It draws only
// through the device's ReportDevice operations: a printer, the printer recording pages for the
// preview, or the text page device.
#pragma once

#include "output/report_column.h"
#include "output/report_device.h"
#include "output/report_group.h"
#include "output/report_line.h"

#include <vector>

namespace output {

// The header, title and footer while the layout is made (report_layout.cpp).
struct ReportLines;

class TReport : public xb::Object {
public:
    // Objects
    Field<Value> oDevice, oTitle, oHeader, oFooter, oRptWnd, oShdBrush, oPenHorz;
    // Lists
    Field<xb::Array> aGroups = xb::Array{}, aColumns = xb::Array{}, aFont = xb::Array{}, aCols = xb::Array{},
                     aText = xb::Array{}, aData = xb::Array{}, aPen = xb::Array{}, aDataHeight = xb::Array{},
                     aClrText = xb::Array{};
    // Blocks
    Field<Value> bFor, bWhile, bInit, bEnd, bStartLine, bEndLine, bStartPage, bEndPage, bStartGroup,
        bEndGroup, bSkip, bStdFont, bPreview, bChange, bPostEnd, bPostPage, bPostGroup, bStartRecord;
    // Texts
    Field<Text> cRptFile, cResName, cFile, cName, cPageTotal, cGrandTotal, cCharPattern;
    // Numbers
    Field<long long> nWidth = 0, nHeight = 0, nMargin = 0, nRow = 0, nPage = 0, nMaxTitle = 0, nMaxData = 0,
                     nSeparator = 0, nLeftMargin = 0, nRightMargin = 0, nTopMargin = 0, nDnMargin = 0,
                     nTitleRow = 0, nBottomRow = 0, nStdLineHeight = 0, nRptWidth = 0, nLogPixX = 0,
                     nLogPixY = 0, nFirstdrow = 0, nLastdrow = 0, nTitleHeight = 0, nCounter = 0,
                     nTotalLine = 2, nGroupLine = 1, nTitleUpLine = 2, nTitleDnLine = 2,
                     nClrShadow = 0xC0C0C0, nDataLine = 0;
    Field<Value> hOldRes;
    // Flags
    Field<bool> lSummary = false, lTotal = false, lFinish = false, lStable = false, lGroup = false,
                lPrinter = false, lScreen = false, lFirstRow = true, lCreated = false, lBreak = false,
                lShadow = false, lGrid = false, lJoin = false, lSeparator = false, lAutoLand = true,
                lIsNarrow = false, lBoxOnTotal = false, lNoCancel = false, lPageTotal = true;
    Field<Value> Cargo;
    // For a grid: the text output is delimited, and groups mark their lines.
    Field<Text> cSep, cChar;
    Field<bool> lBrowse = false;

    Value New(xb::Args args);
    void AddColumn(Value column);
    void DelColumn(long long n);
    void InsColumn(const Value& column, long long n);
    void AddGroup(Value group);
    void DelGroup(long long n);
    void Stabilize();
    Value Skip(long long n);
    void Init();
    void End();
    void StartLine(const Value& height, bool separator);
    void EndLine(const Value& height);
    void StartGroup(long long n);
    void EndGroup(long long n);
    void StartPage();
    void EndPage();
    bool NeedNewPage() const { return nRow() + nStdLineHeight() >= nBottomRow(); }
    void NewLine(const Value& height);
    void BackLine(long long lines) { nRow = nRow() - lines * nStdLineHeight(); }
    void ColTitle();
    void TotalLine(long long kind, long long position);
    void PageTotal();
    void Activate(xb::Args args);
    void Play();
    void Margin(double value, long long side, long long unit);
    void Say(long long column, const Value& text, long long font, long long pad, const Value& row);
    void SayBitmap(double row, double col, Value bitmap, double height, double width, long long unit);
    void Box(double top, double left, double bottom, double right, long long pen, long long unit);
    void Line(double top, double left, double bottom, double right, long long pen, long long unit);
    void Shadow(long long height);
    void Grid(const Value& height, const Value& row, const Value& character);
    void Separator(long long pen, const Value& row);
    void CellView();
    double PhyWidth(long long unit) const;
    double PhyHeight(long long unit) const;
    void SetTxtColor(long long colour, long long font);
    void SetShdColor(long long colour) { nClrShadow = colour; }
    void SetPenColor(long long colour);

    // For the parts: the device, fonts, colours and columns as the engine holds them.
    ReportDevice* device() const { return reportDevice(oDevice.value()); }
    bool onText() const;
    Value font(long long n) const;       // the device font n (from 1); font 1 when out of range
    Value textColour(long long n) const; // its text colour
    Value pen(long long n) const;
    long long patternWidth(long long font) const; // width of cCharPattern in that font
    long long patternHeight(long long font) const;
    long long standardFont() const;
    long long ruleHeight() const; // what a rule takes: ten widths of the rule pen, a line on text
    long long penWidth(const Value& pen) const;
    std::vector<TRColumn*> columns() const;
    std::vector<TRGroup*> groups() const;
    long long columnX(std::size_t i) const; // x of column i (from 0)
    bool whileHolds();
    bool forHolds();
    // The progress dialog's page label and cancel flag.
    void showPage();

private:
    // Stabilize's steps.
    void measureColumnLines(const std::vector<TRColumn*>& cols);
    void stabilizeParts(const std::vector<TRColumn*>& cols, const ReportLines& lines);
    long long reportWidth(const std::vector<TRColumn*>& cols, const ReportLines& lines) const;
    bool fitsPage(ReportDevice& device);
    void placeColumns(const std::vector<TRColumn*>& cols);
    void placeLines(const ReportLines& lines);
    long long measureRowHeights(const std::vector<TRColumn*>& cols);
    void placeDataRows(const ReportLines& lines, long long tallestData);

    bool switchedToLandscape_ = false;
    bool ownDefaultFont_ = false;
    bool inChange_ = false, inStartPage_ = false, inEndPage_ = false, inStartLine_ = false,
         inEndLine_ = false, inGroup_ = false;
    Value pageLabel_;
    std::vector<Value> ownFonts_, ownPens_;

    void makeDeviceFonts(const Value& fonts);
    void makeDevicePens(const Value& pens);
    void releaseDeviceObjects();
    void hook(Field<Value>& block, bool& guard, const Value& argument);
    void drawGridLine(long long row, long long height, bool textPage);
    void ruleOnText(long long kind, long long position);
    void ruleOnPrinter(long long kind, long long position);
    void runWithProgress(bool preview);
    void skipUnwanted();
    void endGroupsFrom(std::size_t first);
    double toInches(double value, long long unit) const { return unit == 2 ? value / 2.54 : value; }
};

void bindReport(xb::Runtime& runtime);

} // namespace output
