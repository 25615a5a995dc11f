// What scripts see of TGraph and the chart's functions.
#include "ui/graph.h"
#include "ui/values.h"

namespace ui {

namespace {

// Registers TGRAPH and the chart's free functions with the script runtime, and turns script values
// into the types the C++ side takes. Methods with an open argument list, or with arguments or
// results that need converting, go through the small functions here; the others are bound as
// member pointers, some with defaults for arguments a script leaves out. None of the functions
// keeps state, so a call depends only on the chart and the arguments it gets. The registration
// ends by adding the chart window's.
Value newGraph(TGraph& g, Args a) {
    return g.New(a);
}
Value redefineGraph(TGraph& g, Args a) {
    return g.ReDefine(a);
}
// The script's Paint is PaintIn, the form that takes a plot rectangle, and not the Paint without
// arguments.
Value paintGraph(TGraph& g, Args a) {
    return g.PaintIn(a);
}
// Serves both Destroy and End, so a script that calls either one goes through TGraph::End, which
// frees fonts and pen and then closes the window if there still is one.
Value endGraph(TGraph& g, Args a) {
    return g.End(a);
}
// Anything but text becomes an empty name, for which Save2Bmp uses its own file name, TGraph.Bmp.
Value saveGraph(TGraph& g, const Value& file) {
    return Value(g.Save2Bmp(file.isText() ? file.text() : Text()));
}
// Takes the rectangle as a list of top, left, bottom and right and returns the point as {x, y}.
// The chart itself plays no part; it is there because the function is bound as a method.
Value countPointOf(TGraph&, const Value& rect, double angle) {
    const xb::Array r = rect.isArray() ? rect.array() : xb::Array{};
    // Missing items count as 0, so {10, 20} becomes the rectangle 10, 20, 0, 0 and a value that is
    // no list becomes all zeros.
    auto at = [&](std::size_t i) { return i < r.size() ? int(number(r[i])) : 0; };
    const kit::Point p = countPoint(kit::Rect{at(0), at(1), at(2), at(3)}, angle);
    return Value(xb::Array{Value(static_cast<long long>(p.x)), Value(static_cast<long long>(p.y))});
}
Value shadowOf(TGraph&, long long colour, long long by) {
    return Value(shadowColour(colour, int(by)));
}

// Scripts cannot receive the Hsl struct, so its parts come back as a list in the order hue,
// saturation, luminance. HSL2RGB takes them as three separate arguments, not as this list.
Value rgb2hsl(long long r, long long g, long long b) {
    const Hsl c = rgbToHsl(int(r), int(g), int(b));
    return Value(xb::Array{Value(static_cast<long long>(c.h)), Value(static_cast<long long>(c.s)),
                           Value(static_cast<long long>(c.l))});
}

// Gives two results: the angle in degrees as the return value, and the quadrant through the third
// argument, which the script must pass by reference to see it. Any value that variable had before
// is overwritten and not read.
Value angle360Of(double angle, bool radians, xb::ByRef quadrant) {
    int q = 1;
    const double degrees = angle360(angle, radians, q);
    quadrant.set(Value(static_cast<long long>(q)));
    return Value(degrees);
}

} // namespace

void bindGraph(xb::Runtime& rt) {
    // The defaults fill the last parameters of a method, in order: DrawPoint gets style 1 and size
    // 4, and Say gets colour 0, font 2 and alignment 0. A parameter added at the end of such a
    // method therefore shifts what its defaults stand for.
    rt.defineClass<TGraph>("TGRAPH", "TCONTROL")
        .member("l3D", &TGraph::l3D)
        .member("lxGrid", &TGraph::lxGrid)
        .member("lyGrid", &TGraph::lyGrid)
        .member("lDotted", &TGraph::lDotted)
        .member("lxVal", &TGraph::lxVal)
        .member("lyVal", &TGraph::lyVal)
        .member("nBarD", &TGraph::nBarD)
        .member("lTitle", &TGraph::lTitle)
        .member("lLegends", &TGraph::lLegends)
        .member("nType", &TGraph::nType)
        .member("cTitle", &TGraph::cTitle)
        .member("cPicture", &TGraph::cPicture)
        .member("aSeries", &TGraph::aSeries)
        .member("aData", &TGraph::aData)
        .member("aSTemp", &TGraph::aSTemp)
        .member("aDTemp", &TGraph::aDTemp)
        .member("aYVals", &TGraph::aYVals)
        .member("aYTemp", &TGraph::aYTemp)
        .member("aFont", &TGraph::aFont)
        .member("nClrT", &TGraph::nClrT)
        .member("nClrX", &TGraph::nClrX)
        .member("nClrY", &TGraph::nClrY)
        .member("nClrL", &TGraph::nClrL)
        .member("nClrV", &TGraph::nClrV)
        .member("nClrST", &TGraph::nClrST)
        .member("nClrXT", &TGraph::nClrXT)
        .member("nClrYT", &TGraph::nClrYT)
        .member("nPieX", &TGraph::nPieX)
        .member("nPieSt", &TGraph::nPieSt)
        .member("nPoint", &TGraph::nPoint)
        .member("nBarSep", &TGraph::nBarSep)
        .member("nXRanges", &TGraph::nXRanges)
        .member("nValues", &TGraph::nValues)
        .member("lViewVal", &TGraph::lViewVal)
        .member("nClr", &TGraph::nClr)
        .member("hPen", &TGraph::hPen)
        .member("hOldPen", &TGraph::hOldPen)
        .member("nPenWidth", &TGraph::nPenWidth)
        .member("lBorders", &TGraph::lBorders)
        .member("lcTitle", &TGraph::lcTitle)
        .member("nClrGrid", &TGraph::nClrGrid)
        .member("nClrBack", &TGraph::nClrBack)
        .member("nClrBLeg", &TGraph::nClrBLeg)
        .member("cBitmap", &TGraph::cBitmap)
        .member("cSubTit", &TGraph::cSubTit)
        .member("cTitX", &TGraph::cTitX)
        .member("cTitY", &TGraph::cTitY)
        .member("nMaxVal", &TGraph::nMaxVal)
        .member("nMinVal", &TGraph::nMinVal)
        .member("lPopUp", &TGraph::lPopUp)
        .member("lSelView", &TGraph::lSelView)
        .member("lSelBack", &TGraph::lSelBack)
        .member("nLanguage", &TGraph::nLanguage)
        .member("aSTitle", &TGraph::aSTitle)
        .member("nTRight", &TGraph::nTRight)
        .member("nTLeft", &TGraph::nTLeft)
        .member("nTCent", &TGraph::nTCent)
        .member("oPrn", &TGraph::oPrn)
        .member("lBordLeg", &TGraph::lBordLeg)
        .member("nClrZero", &TGraph::nClrZero)
        .method("New", &newGraph)
        .method("ReDefine", &redefineGraph)
        .method("Default", &TGraph::Default)
        .method("Paint", &paintGraph)
        .method("Display", &TGraph::Display)
        .method("DrawBar", &TGraph::DrawBar)
        .method("DrawBox", &TGraph::DrawBox)
        .method("DrawLine", &TGraph::DrawLine, xb::defaults(false))
        .method("DrawPoint", &TGraph::DrawPoint, xb::defaults(1LL, 4LL))
        .method("DrawPie", &TGraph::DrawPie)
        .method("DrawPoly", &TGraph::DrawPoly)
        .method("AddSerie", &TGraph::AddSerie)
        .method("SelSerie", &TGraph::SelSerie)
        .method("SetYVals", &TGraph::SetYVals)
        .method("SelPeriod", &TGraph::SelPeriod)
        .method("ClrShadow", &shadowOf)
        .method("CountPoint", &countPointOf)
        .method({"Destroy", "End"}, &endGraph)
        .method("FillRect", &TGraph::FillRect)
        .method("CreatePen", &TGraph::CreatePen)
        .method("DeletePen", &TGraph::DeletePen)
        .method("nMax", &TGraph::nMax)
        .method("Save2Bmp", &saveGraph)
        .method("Copy2ClipBoard", &TGraph::Copy2ClipBoard)
        .method("PopMenu", &TGraph::PopMenu)
        .method("Print", &TGraph::Print)
        .method("GetTextWidth", &TGraph::GetTextWidth, xb::defaults(2LL))
        .method("Say", &TGraph::Say, xb::defaults(0LL, 2LL, 0LL));

    rt.function("DETMAXVAL", [](double n) { return Value(detMaxVal(n)); });
    rt.function("RGB2HSL", &rgb2hsl);
    rt.function("HSL2RGB", [](long long h, long long s, long long l) {
        return Value(hslToRgb(int(h), int(s), int(l)));
    });
    // The same constant is used in the two conversions below, so they undo each other:
    // DEGTORAD(180) gives 3.1415926536, and RADTODEG of that gives 180 again.
    rt.function("PI", [] { return Value::number(3.1415926536, 0, 10); });
    rt.function("RADTODEG", [](double r) { return Value(r * 180 / 3.1415926536); });
    rt.function("DEGTORAD", [](double d) { return Value(d * 3.1415926536 / 180); });
    // Zero counts as positive, so the result is 1 or -1 and never 0.
    rt.function("SIGNO", [](double n) { return Value(n < 0 ? -1LL : 1LL); });
    // The second argument tells the unit: true for an angle in radians, false for degrees.
    rt.function("SIN",
                [](double angle, bool radians) { return Value::number(chartSin(angle, radians), 0, 6); });
    rt.function("COS",
                [](double angle, bool radians) { return Value::number(chartCos(angle, radians), 0, 6); });
    rt.function("ANGLE360", &angle360Of);
    // Called last, when TGRAPH is already defined, so a runtime that has the chart also has the
    // window that holds one.
    bindGraphWindow(rt);
}

} // namespace ui
