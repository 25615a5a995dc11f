// TPDF: writes a PDF 1.3 file itself: pages of the standard sizes, text in the base-14 Type 1
// fonts with the Windows encoding, lines, rectangles, curves, colours, pictures, Flate-compressed
// page contents, the document information and an empty outline tree. Each page is laid out when
// the next one begins or the document closes; the file is assembled in memory and written beside
// its name, then renamed over it, so a failed write never leaves part of a file under that name.
//
// Drawing on no open page (after New, or after a page was closed) begins one with the current
// size, orientation and font. Each page is written once, and /Count is the number of pages.
#pragma once

#include "output/pdf_font_metrics.h"
#include "output/pdf_images.h"
#include "platform/xbase/field.h"
#include "platform/xbase/runtime.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace output {

using xb::Args;
using xb::Text;
using xb::Value;

// The slots of aReport, the writer's whole state from New to Pdfclose, counted from 1 as scripts
// count them. A script that sets a slot (the font size, the current row, the margins) is seen by
// the next operation; only the file as it is assembled in memory is kept apart.
enum PdfSlot : std::size_t {
    slotFont = 1,       // current font, 1-12 into slotFontNames
    slotFontSize,       // points
    slotLpi,            // lines per inch
    slotSizeName,       // "A4", "LETTER" ... ("" for a size of its own)
    slotOrientation,    // "P" or "L"
    slotWidth,          // page width in points
    slotHeight,         // page height in points
    slotNewArgument,    // the second argument of New, kept as given (200 when omitted)
    slotPageNumber,     // the page count, shown for "#pagenumber#"
    slotRow,            // the default y of texts and pictures
    slotLastFont,       // font of the last text written on the page (0: none yet)
    slotLastSize,       // its size (0: none yet)
    slotContent,        // the operators of the current page
    slotLastObject,     // the last object number written
    slotOffset,         // bytes of the file so far
    slotFontNames,      // the twelve base-14 names
    slotMarginsPending, // .T. until margins are set: the first page resets them
    slotUnused18,
    slotReserved, // the last object number reserved for fonts and pictures
    slotTop,      // top, left and bottom margins, kept for callers
    slotLeft,
    slotBottom,
    slotFile,        // the name of the file being written
    slotPages,       // object numbers of the pages written, in order
    slotOffsets,     // byte offset of each object from object 0 (NIL: not written)
    slotOutlines,    // always empty
    slotPageHeaders, // always empty
    slotFonts,       // fonts of the document: {font, object}
    slotPictures,    // pictures of the document: {file, object, information}
    slotPlacements,  // pictures placed on the page: {file, row, column, width, height, x scale, y scale}
    slotPageFonts,   // fonts used on the page
    slotWidths,      // the width table, as fonts.dat holds it
    slotUnused33,
    slotOther,    // the information values: the fourth, not written,
    slotSubject,  // the subject,
    slotAuthor,   // the author
    slotKeywords, // and the keywords
    slotOverline,
    slotUnderline,
    slotLevel, // compression level of page contents (0: none)
    slotCount = slotLevel
};

// Positions in the rows of the lists in slots 28, 29 and 30.
enum PdfFontItem : std::size_t { fontNumber = 1, fontObject };
enum PdfPictureItem : std::size_t { pictureFile = 1, pictureObject, pictureInformation };
enum PdfPlacementItem : std::size_t {
    placedFile = 1,
    placedRow,
    placedColumn,
    placedWidth,
    placedHeight,
    placedXScale,
    placedYScale
};

// A view of aReport that reads its slots by name, tolerating what a script may have put there: a
// slot of another type reads as the fallback, and a list slot that holds no array gets an empty one.
class PdfReport {
public:
    explicit PdfReport(xb::Array slots)
        : slots_(std::move(slots)) {}

    Value& operator[](PdfSlot s) const { return slots_[s - 1]; }
    double number(PdfSlot s, double otherwise = 0) const;
    long long integer(PdfSlot s, long long otherwise = 0) const;
    bool logical(PdfSlot s) const;
    Text text(PdfSlot s) const;
    xb::Array list(PdfSlot s) const;
    void set(PdfSlot s, const Value& v) const { slots_[s - 1] = v; }

    // An item of a row of a list slot (from 1), NIL when the row is not an array or is short.
    static Value item(const Value& row, std::size_t n) {
        return row.isArray() ? row.array().at1(n) : Value();
    }
    static double itemNumber(const Value& row, std::size_t n, double otherwise = 0);

private:
    xb::Array slots_;
};

class TPdf : public xb::Object {
public:
    // The writer's state: forty slots, read and written through PdfReport.
    xb::Field<xb::Array> aReport;

    // New(cFile, n (unused), nHeight = 842, nWidth = 595): the writer, or NIL when the file
    // cannot be created.
    Value New(const Text& file, const Value& unused, const Value& height, const Value& width);
    void Pdfnewpage(const Value& size, const Value& orient, const Value& lpi, const Value& family,
                    const Value& style, const Value& fontSize);
    void Pdfclosepage();
    // Writes the file: .T., or .F. (reported to the user) when it could not be written.
    bool Pdfclose();
    void Pdfpagesize(const Value& size);
    void Pdfpageorient(const Value& orient);
    void Pdfsetlpi(const Value& lpi);
    void Pdfsetfont(const Value& family, const Value& style, const Value& fontSize);
    void Pdfdrawheader();
    void Pdfmargins(const Value& top, const Value& left, const Value& bottom);
    xb::Array Pdfimageinfo(const Text& file);
    xb::Array Pdfjpeginfo(const Text& file);
    xb::Array Pdfpnginfo(const Text& file);
    xb::Array Pdftiffinfo(const Text& file);
    void Pdfimage(const Text& file, const Value& row, const Value& col, const Value& width,
                  const Value& height, const Value& id, const Value& xScale, const Value& yScale);
    void Pdfatsay(const Value& text, const Value& row, const Value& col, const Value& exact, const Value& id);
    Value Pdfgetfontinfo(const Text& what) const;
    long long Pdfpagenum(const Value& n);
    static Text Pdfstringb(const Text& text);
    static Text Getpagetype(double width, double height);
    void Settop(double n) { report().set(slotTop, n); }
    void Setleft(double n) { report().set(slotLeft, n); }
    void Setbottom(double n) { report().set(slotBottom, n); }
    void Pdf_Rect(double x, double y, double w, double h);
    void Pdf_Stroke();
    bool Setoverline(bool on);
    bool Setunderline(bool on);
    void Pdfmoveto(double x, double y);
    void Pdflineto(double x, double y);
    void Pdfsetlinewidth(double n);
    void Pdfsetlinecap(double n);
    void Pdfsetdash(double on, double off);
    Value Pdfsave(bool add);
    Value Pdfrestore(bool add);
    void Pdfunder(Text text, const Value& length, double x, double y);
    void Pdfover(Text text, const Value& length, double x, double y);
    double Pdf_Str_Width(const Text& text, const Value& length, const Value& font,
                         const Value& fontSize) const;
    void Pdfsetrgbcolor(double r, double g, double b);
    void Pdfsetrgbcolorfill(double r, double g, double b);
    Value Pdfscale(double sx, double sy, bool add);
    void Pdftranslate(double x, double y);
    void Pdfrotate(double degrees);
    void Pdfclosepath();
    void Pdfendpath();
    void Pdfcurveto(double x1, double y1, double x2, double y2, double x3, double y3);
    void Pdfcomplevel(long long level) { report().set(slotLevel, std::clamp(level, 0LL, 9LL)); }
    void Pdfinfo(const Text& subject, const Text& author, const Text& keywords, const Text& other);

    // For the procedural layer.
    bool pageOpen() const { return pageOpen_; }
    bool documentOpen() const { return open_; }
    double pageWidth() const { return report().number(slotWidth); }
    double pageHeight() const { return report().number(slotHeight); }
    Text orientation() const { return report().text(slotOrientation); }
    int fontSize() const { return int(report().number(slotFontSize, 10)); }

private:
    // aReport, made whole again when a script has emptied or shortened it; read-only callers get
    // a view of empty slots when it holds no array.
    PdfReport report();
    PdfReport report() const;
    std::size_t currentFont() const; // 0-11
    int level() const { return int(std::clamp(report().integer(slotLevel), 0LL, 9LL)); }
    // The picture of a file, prepared once for the document; nullptr when it is none.
    const PdfPicture* prepared(const std::string& path);
    std::size_t pictureIndex(const std::string& path) const; // from 1 in slot 29; 0 when not there

    void beginPageIfNone();
    // Drawing operators: they begin a page when none is open.
    void append(std::string_view operators);
    // State operators (colour, line width, dash, q/Q, cm): on the open page, or kept for the page
    // that drawing begins next, so that a state alone never makes a page.
    void appendState(std::string_view operators);
    void drawLine(double x, double y, double width);
    int reserveObject();
    void startObject(int number);
    // The steps of closing a page (Pdfclosepage): its objects take the four numbers after the
    // last one used, n to n + 3.
    struct PagePicture;
    void writePageObject(const PdfReport& r, int n);
    std::vector<PagePicture> writeResourcesObject(const PdfReport& r, int n);
    void writeFontResources(const PdfReport& r);
    std::vector<PagePicture> pagePictures(const PdfReport& r, std::vector<std::size_t>& listed);
    void writePictureResources(const PdfReport& r, const std::vector<std::size_t>& listed);
    std::string pictureOperators(const PagePicture& p);
    void writeContentObjects(const PdfReport& r, int n, const std::vector<PagePicture>& placed);
    void writeNewResources(const PdfReport& r, int n);
    // The steps of closing the document (Pdfclose).
    void writePageTree(const PdfReport& r);
    int writeDocumentObjects(const PdfReport& r);
    void writeCrossReference(const PdfReport& r, int info);
    bool saveDocument(const PdfReport& r);
    void writeFontObject(const Value& entry, std::size_t k);
    void writePictureObjects(const Value& entry, std::size_t k);
    void reportFailure(const Text& path, int error) const;
    std::size_t
    fontIndex(std::size_t font) const; // position in the document's list, from 1; 0 when not there

    // What scripts do not see: whether a document and a page are open, the state waiting for a
    // page, the file as assembled so far, and the pictures' bytes as they will be embedded, by the folded
    // name of their file.
    bool open_ = false;
    bool pageOpen_ = false;
    std::string pendingState_; // state operators given while no page was open
    std::string out_;
    std::map<std::string, PdfPicture> pictures_;
};

void bindPdfWriter(xb::Runtime& runtime);

} // namespace output
