// The chart control TGraph: numeric series drawn as bars, lines, points or a pie, on the screen
// or into a printer page, with its right-click menu; and the chart window over it.
//
// The chart draws through one device context at a time (the window's image while it paints, a
// printer's page while it prints), in that target's pixels: the screen's scale is 1, a printer's
// its resolution over the screen's.
#pragma once

#include "platform/kit/device_context.h"
#include "ui/control.h"

#include <vector>

namespace ui {

// The chart's types (nType).
enum GraphType : int { Bars = 1, Lines = 2, Points = 3, Pie = 4, BarsLinesPoints = 5 };

class TGraph : public TControl {
public:
    Field<bool> l3D = true, lxGrid = true, lyGrid = true, lDotted = true, lxVal = true, lyVal = true;
    Field<long long> nBarD = 15;
    Field<bool> lTitle = true, lLegends = true;
    Field<long long> nType = 1;
    Field<Text> cTitle, cPicture = Text("999,999.99");
    Field<xb::Array> aSeries = xb::Array{}, aData = xb::Array{}, aSTemp = xb::Array{}, aDTemp = xb::Array{},
                     aYVals = xb::Array{}, aYTemp = xb::Array{};
    Field<xb::Array> aFont = xb::Array{};
    Field<long long> nClrT = 0, nClrX = 0, nClrY = 0, nClrL = 0, nClrV = 0, nClrST = 0, nClrXT = 0,
                     nClrYT = 0;
    Field<long long> nPieX = 1, nPieSt = 0, nPoint = 1, nBarSep = 1, nXRanges = 4, nValues = 1;
    Field<bool> lViewVal = false;
    Field<long long> nClr = -1, hPen = 0, hOldPen = 0, nPenWidth = 2;
    Field<bool> lBorders = false, lcTitle = true;
    Field<long long> nClrGrid = 8421504, nClrBack = 16777215, nClrBLeg = 16777215;
    Field<Value> cBitmap;
    Field<Text> cSubTit, cTitX, cTitY;
    Field<double> nMaxVal = 0, nMinVal = 0;
    Field<bool> lPopUp = false, lSelView = true, lSelBack = true;
    Field<long long> nLanguage = 2;
    Field<xb::Array> aSTitle = xb::Array{Value(true), Value(true), Value(true), Value(true)};
    Field<long long> nTRight = 2, nTLeft = 0, nTCent = 6;
    Field<Value> oPrn;
    Field<bool> lBordLeg = true;
    // The zero axis's colour; NIL draws it by the chart's rule (black, grey in 3-D under negative
    // values, red in 2-D across both signs).
    Field<Value> nClrZero;

    // New(row, col, parent, width, height, title, design, pixel, 3-D, value grid, category grid,
    // value labels, category labels, pop-up, legends, type).
    Value New(Args args) override;
    // ReDefine(id, parent, title, 3-D, value grid, category grid, value labels, category labels,
    // pop-up, legends, type).
    Value ReDefine(Args args);
    Value Initiate(long long dialog) override;
    void Default();
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    Value EraseBkGnd(const Value& dc) override;
    // Paint(top, left, bottom, right): the chart on the window's image, or on the printer's page
    // while printing; the plot rectangle is computed when it is not given.
    Value Paint() override;
    Value PaintIn(Args args);
    void Display();

    // Data.
    long long AddSerie(const Value& values, const Value& legend, const Value& colour);
    Value SetYVals(const Value& labels);
    void SelSerie(const Value& which);
    void SelPeriod(long long category);
    long long nMax() const;

    // Drawing on the current target (the window's own context outside painting).
    void DrawBar(long long x, long long y, long long width, long long height, long long colour);
    void DrawBox(long long top, long long left, long long bottom, long long right, long long colour);
    void DrawLine(long long row1, long long col1, long long row2, long long col2, long long colour,
                  bool dotted);
    void DrawPoint(long long x, long long y, long long colour, long long style, long long size);
    void DrawPoly(const Value& points, long long colour);
    void FillRect(long long top, long long left, long long bottom, long long right, long long colour);
    void DrawPie();
    long long CreatePen(long long colour, const Value& width);
    void DeletePen();
    void Say(long long row, long long col, const Text& text, long long colour, long long font,
             long long align);
    long long GetTextWidth(const Text& text, long long font);

    // Output.
    bool Save2Bmp(const Text& file);
    void Copy2ClipBoard();
    Value PopMenu(long long row, long long col);
    Value Print(Value printer, long long top, long long left, long long width, long long height);
    Value Destroy() override;
    Value End(Args args) override;

    // The kit font of aFont[n] (1 to 9), 0 when there is none.
    kit::GdiObject fontOf(long long n) const;
    // The target being drawn on, and whether it is a printer's page.
    kit::Dc target() const { return dc_; }
    bool printing() const { return oPrn().isObject(); }

private:
    friend struct GraphPainter;
    void makeFonts(int pieFontHeight);
    void endFonts();
    void toggle(Field<bool>& flag);
    // The steps of the pop-up menu (PopMenu): its submenus, in the chart's language, and what the
    // chosen item does.
    Text inLanguage(const Text& english, const Text& spanish);
    kit::Handle viewMenu();
    kit::Handle typeMenu();
    kit::Handle backgroundMenu();
    void runMenuChoice(int chosen);
    // Runs `draw` on the current target, or on the window's own context when none is set.
    template <typename F> void onTarget(F&& draw);
    kit::Dc dc_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    kit::Rect area_{};       // where the chart is drawn on the target
    bool fontsMade_ = false; // aFont holds the nine fonts this chart made
};

// The largest value rounded away from zero to the next quarter of its highest power of ten.
double detMaxVal(double n);
// Hue, saturation and luminance on the 0 to 240 scale, and back to a colour (0xBBGGRR).
struct Hsl {
    int h = 0, s = 0, l = 0;
};
Hsl rgbToHsl(int r, int g, int b);
long long hslToRgb(int h, int s, int l);
long long shadowColour(long long colour, int by);
// The angle in degrees brought into 0..360 with its quadrant (1 to 4).
double angle360(double angle, bool radians, int& quadrant);
double chartSin(double angle, bool radians);
double chartCos(double angle, bool radians);
// A point on the ellipse inscribed in the rectangle, at degrees clockwise from the top.
kit::Point countPoint(const kit::Rect& r, double degrees);

// The chart window: a window holding one TGraph that fills it, zoomed with + and - or the
// wheel and moved with the arrows or by dragging.
void bindGraphWindow(xb::Runtime& runtime); // graph_window.cpp

void bindGraph(xb::Runtime& runtime); // TGRAPH and its functions (graph_binding.cpp)

} // namespace ui
