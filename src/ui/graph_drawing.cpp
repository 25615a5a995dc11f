// TGraph's layout and drawing: the frame, titles, legends, value steps, categories, bars, lines,
// points, value labels, the zero axis and the pie, on the screen or a printer's page.
#include "platform/host/path.h"
#include "platform/kit/fonts.h"
#include "platform/kit/window.h"
#include "platform/xbase/picture.h"
#include "ui/graph.h"
#include "ui/values.h"

#include <algorithm>
#include <cmath>

namespace ui {

using namespace kit;

namespace {

constexpr Colour kBlack = 0, kWhite = 0xFFFFFF, kSilver = 12632256, kGrey = 8421504, kLight = 14803425,
                 kRed = 255, kDarkRed = 128;
constexpr long long kPalette[12] = {16744576, 681215,  3328050, 8532660, 720895,   16776970,
                                    16714495, 3279540, 688138,  5268735, 16732260, 16737535};

double valueOf(const Value& v) {
    return v.isNumber() ? v.number() : 0;
}

const xb::Array& emptyArray() {
    static const xb::Array none;
    return none;
}

xb::Array arrayOf(const Value& v) {
    return v.isArray() ? v.array() : emptyArray();
}

Text trimmed(const Text& t) {
    return t.trimmed();
}

struct Plot {
    int top = 0, left = 0, bottom = 0, right = 0;
    int depth = 1;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The value axis: the rounded range of the values, its scale and the row of zero.
struct ValueAxis {
    double top = 0, bottom = 0, span = 0, scale = 0;
    int zero = 0;
    bool positive = false, negative = false;
    int at(double v) const { return zero - int(std::lround(v * scale)); }
};

// The categories: how many, and the step between their centres from the plot's left.
struct Categories {
    long long count;
    double step;
    int left;
    int centre(long long c) const { return left + int(std::lround(double(c) * step)); }
};

// By series, where its value labels go.
using Tops = std::vector<std::vector<Point>>;

} // namespace

// Everything one painting of the chart needs, drawn on the chart's current target.
struct GraphPainter {
    TGraph& g;
    Dc dc;
    double sx, sy;
    Rect area;

    int x(double n) const { return int(std::lround(n * sx)); }
    int y(double n) const { return int(std::lround(n * sy)); }

    Point extent(GdiObject font, const Text& text) const {
        if (text.empty()) return {0, 0};
        const GdiObject old = font ? selectObject(dc, font) : 0;
        Point p = textExtent(dc, text);
        if (old) selectObject(dc, old);
        return p;
    }
    // Text with its top at `top`, its left, centre or right (align 0, 1, 2) at `at`.
    void text(int at, int top, const Text& t, GdiObject font, Colour colour, int align) const {
        if (t.empty()) return;
        const GdiObject old = font ? selectObject(dc, font) : 0;
        setBackMode(dc, 1);
        setTextColour(dc, colour);
        const int w = textExtent(dc, t).x;
        textOut(dc, align == 2 ? at - w : align == 1 ? at - w / 2 : at, top, t);
        if (old) selectObject(dc, old);
    }
    // A title drawn first in silver a pixel and a half lower and to the right when shadowed.
    void title(int at, int top, const Text& t, GdiObject font, Colour colour, int align, bool shadow) const {
        if (shadow) text(at + x(1.5), top + y(1.5), t, font, kSilver, align);
        text(at, top, t, font, colour, align);
    }
    void line(int x1, int y1, int x2, int y2, Colour colour, int width = 1) const {
        const GdiObject pen = createPen(0, width, colour);
        const GdiObject old = selectObject(dc, pen);
        moveTo(dc, x1, y1);
        lineTo(dc, x2, y2);
        selectObject(dc, old ? old : pen);
        deleteObject(pen);
    }
    // Draws with a brush of `fill` (none when hollow) and a one-pixel pen of `edge`.
    template <class Draw> void filled(Colour fill, Colour edge, bool hollow, Draw draw) const {
        const GdiObject brush = hollow ? createHollowBrush() : createSolidBrush(fill),
                        pen = createPen(0, 1, edge);
        const GdiObject oldBrush = selectObject(dc, brush), oldPen = selectObject(dc, pen);
        draw();
        selectObject(dc, oldBrush ? oldBrush : brush);
        selectObject(dc, oldPen ? oldPen : pen);
        deleteObject(brush);
        deleteObject(pen);
    }
    void polygon(const std::vector<Point>& points, Colour fill, Colour edge) const {
        filled(fill, edge, false, [&] { kit::polygon(dc, points); });
    }
    void ellipse(const Rect& r, Colour fill, Colour edge, bool hollow = false) const {
        filled(fill, edge, hollow, [&] { kit::ellipse(dc, r); });
    }

    void paint(const Plot* given);
    Plot layout() const;
    void background(const Plot& p) const;
    void frame(const Plot& p) const;
    void titles(const Plot& p) const;
    void legends(const Plot& p, const std::vector<std::pair<Text, Colour>>& rows) const;
    // The pie's mode: 1 splits one series over its categories, 2 shows one value of each series.
    long long pieMode() const;
    // The legend box's rows: a pie of one series names its categories in the palette's colours,
    // every other chart its series.
    std::vector<std::pair<Text, Colour>> legendRows() const;
    // Bars, lines and points over the value and category axes.
    void series(const Plot& p) const;
    ValueAxis valueAxis(const Plot& p) const;
    void valueSteps(const Plot& p, const ValueAxis& v) const;
    void categoryGrid(const Plot& p, const Categories& c) const;
    long long seriesColour(std::size_t s) const;
    void bars(const ValueAxis& v, const Categories& c, Tops& tops) const;
    void linesAndPoints(const Plot& p, const ValueAxis& v, const Categories& c, Tops& tops) const;
    void valueLabels(const Tops& tops) const;
    void zeroAxis(const Plot& p, const ValueAxis& v) const;
    // The pie: its slices, its ellipse, the slices placed round it, their sides in 3-D and their
    // percentages.
    struct Slice {
        double value;
        Colour colour;
    };
    struct PlacedSlice {
        double from, to, value;
        Colour colour;
    };
    void pie(const Plot& p) const;
    std::vector<Slice> pieSlices() const;
    Rect pieRect(const Rect& box, int depth) const;
    std::vector<PlacedSlice> placeSlices(const std::vector<Slice>& slices, double total) const;
    void pieSides(const std::vector<PlacedSlice>& placed, const Rect& round, const Rect& lower) const;
    void slicePercentages(const std::vector<PlacedSlice>& placed, const Rect& round) const;
};

// --- layout ---

Plot GraphPainter::layout() const {
    const bool pie = g.nType() == Pie;
    const bool titled = g.lTitle(), xVal = g.lxVal() && !pie, yVal = g.lyVal() && !pie;
    auto height = [&](const Text& t, long long font) { return t.empty() ? 0 : extent(g.fontOf(font), t).y; };
    const int titleH = height(g.cTitle(), 1), subH = height(g.cSubTit(), 5);
    // The value-axis title is written upwards: its height is the room it takes across.
    const int xTitleH = height(g.cTitX(), 6), yTitleH = height(g.cTitY(), 7);
    int labelsH = 0;
    const xb::Array& labels = g.aYVals();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].isText()) labelsH = std::max(labelsH, height(labels[i].text(), 4));
    // A legend's text starts 26 pixels into the legend's room (the box's gap from the plot and
    // the colour bar before it), so the room holds that inset as well as the widest text.
    int legendW = x(80);
    for (const auto& row : legendRows())
        legendW = std::max(legendW, extent(g.fontOf(4), row.first).x + x(5) + x(26));
    const int valueW = std::max(x(30), extent(g.fontOf(2), g.cPicture()).x);
    const int w = area.width(), h = area.height();
    Plot p;
    p.depth = g.l3D() && g.nType() != Points ? std::max(1, y(double(g.nBarD()))) : 1;
    p.top = area.top + (titled ? subH + titleH + y(30) : y(15)) + 1;
    p.left = area.left + (titled ? xTitleH + x(15) : x(15)) + 1 + x(double(g.nBarD())) + (xVal ? valueW : 0);
    p.bottom = area.top + h - 2 - (titled ? yTitleH + y(15) : y(15)) - (yVal ? labelsH : 0);
    p.right = area.left + w - 2 - (g.lLegends() ? legendW + x(5) : x(15));
    // The back wall stands out by the depth; it keeps clear of the legends.
    if (p.depth > 1) p.right -= p.depth;
    p.right = std::max(p.right, p.left + 1);
    p.bottom = std::max(p.bottom, p.top + 1);
    return p;
}

// --- painting ---

void GraphPainter::background(const Plot& p) const {
    const bool pie = g.nType() == Pie;
    if (!g.printing()) {
        const Rect whole = area;
        fillRect(dc, whole, kit::Colour(number(g.nClrPane.value(), 15724527)));
        // A sunken box one pixel inside the control.
        line(whole.left + 1, whole.top + 1, whole.right - 2, whole.top + 1, kGrey);
        line(whole.left + 1, whole.top + 1, whole.left + 1, whole.bottom - 2, kGrey);
        line(whole.left + 1, whole.bottom - 2, whole.right - 1, whole.bottom - 2, kWhite);
        line(whole.right - 2, whole.top + 1, whole.right - 2, whole.bottom - 1, kWhite);
    }
    const Value picture = g.cBitmap();
    if (picture.isText() && !picture.text().empty() && host::fileExists(picture.text().view())) {
        const Rect inside{area.top + 2, area.left + 2, area.bottom - 3, area.right - 3};
        if (drawPicture(dc, inside, Text(host::resolve(picture.text().view())))) return;
    }
    if (!pie) fillRect(dc, Rect{p.top, p.left, p.bottom, p.right}, kit::Colour(g.nClrBack()));
}

void GraphPainter::frame(const Plot& p) const {
    if (g.nType() == Pie) return;
    const int d = p.depth;
    if (d <= 1) {
        line(p.left, p.bottom, p.right, p.bottom, kLight);
        line(p.right, p.top, p.right, p.bottom, kLight);
        line(p.left, p.top, p.right, p.top, kGrey);
        line(p.left, p.top, p.left, p.bottom, kGrey);
        return;
    }
    // The back wall and the floor, seen from the front and a little from the right.
    line(p.left + d, p.top - d, p.right + d, p.top - d, kSilver);
    line(p.right + d, p.top - d, p.right + d, p.bottom - d, kSilver);
    line(p.left + d, p.bottom - d, p.right + d, p.bottom - d, kSilver);
    line(p.left + d, p.top - d, p.left + d, p.bottom - d, kSilver);
    line(p.right, p.bottom, p.right + d, p.bottom - d, kSilver);
    line(p.left, p.top, p.left + d, p.top - d, kBlack);
    line(p.left, p.bottom, p.left + d, p.bottom - d, kBlack);
    line(p.left, p.top, p.left, p.bottom, kBlack);
    line(p.left, p.bottom, p.right, p.bottom, kBlack);
}

void GraphPainter::titles(const Plot& p) const {
    if (!g.lTitle()) return;
    const xb::Array& shadows = g.aSTitle();
    auto shadowed = [&](std::size_t i) { return i < shadows.size() && truth(shadows[i], true); };
    const bool centred = g.lcTitle();
    const int titleTop = area.top + y(8);
    title(centred ? (p.left + p.right) / 2 : p.left, titleTop, g.cTitle(), g.fontOf(1),
          kit::Colour(g.nClrT()), centred ? 1 : 0, shadowed(0));
    const int subTop = titleTop + extent(g.fontOf(1), g.cTitle()).y + y(2);
    title(centred ? (p.left + p.right) / 2 : p.left, subTop, g.cSubTit(), g.fontOf(5),
          kit::Colour(g.nClrST()), centred ? 1 : 0, shadowed(1));
    // The value-axis title goes upwards, left of the value labels, centred on the plot's height.
    const Text& xTitle = g.cTitX();
    if (!xTitle.empty()) {
        // Written upwards, its width runs along the axis.
        const int along = extent(g.fontOf(6), xTitle).x;
        title(area.left + x(8), (p.top + p.bottom) / 2 + along / 2, xTitle, g.fontOf(6),
              kit::Colour(g.nClrXT()), 0, shadowed(2));
    }
    const Text& yTitle = g.cTitY();
    if (!yTitle.empty() && g.nType() != Pie) {
        const int top = area.bottom - 2 - y(15) - extent(g.fontOf(7), yTitle).y + y(6);
        title((p.left + p.right) / 2, top, yTitle, g.fontOf(7), kit::Colour(g.nClrYT()), 1, shadowed(3));
    }
}

void GraphPainter::legends(const Plot& p, const std::vector<std::pair<Text, Colour>>& rows) const {
    if (!g.lLegends() || rows.empty()) return;
    const int rowH = y(15);
    const int left = p.right + p.depth + x(8), right = area.right - x(5);
    const int top = p.top, bottom = top + int(rows.size()) * rowH + y(5);
    if (g.lBordLeg()) {
        fillRect(dc, Rect{top, left, bottom, right}, kit::Colour(g.nClrBLeg()));
        line(left, top, right, top, kGrey);
        line(left, top, left, bottom, kGrey);
        line(left, bottom, right, bottom, kSilver);
        line(right, top, right, bottom + 1, kSilver);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int rowTop = top + y(4) + int(i) * rowH;
        fillRect(dc, Rect{rowTop + y(2), left + x(5), rowTop + y(2) + y(7), left + x(5) + x(8)},
                 rows[i].second);
        text(left + x(18), rowTop, rows[i].first, g.fontOf(4), kit::Colour(g.nClrL()), 0);
    }
}

long long GraphPainter::pieMode() const {
    const xb::Array& data = g.aData();
    const long long which = std::max(1LL, g.nPieX());
    const long long mode = g.aYVals().empty() ? 2 : g.nValues();
    const xb::Array& first =
        std::size_t(which) <= data.size() ? arrayOf(data[std::size_t(which - 1)]) : emptyArray();
    return mode == 1 && first.size() <= 1 ? 2 : mode;
}

std::vector<std::pair<Text, Colour>> GraphPainter::legendRows() const {
    std::vector<std::pair<Text, Colour>> rows;
    if (g.nType() == Pie && pieMode() == 1) {
        const xb::Array& data = g.aData();
        const xb::Array& labels = g.aYVals();
        const std::size_t which = std::size_t(std::max(1LL, g.nPieX()));
        const xb::Array& first = which <= data.size() ? arrayOf(data[which - 1]) : emptyArray();
        for (std::size_t i = 0; i < first.size(); ++i)
            rows.emplace_back(i < labels.size() && labels[i].isText() ? labels[i].text() : Text(),
                              kit::Colour(kPalette[i % 12]));
        return rows;
    }
    const xb::Array& series = g.aSeries();
    for (std::size_t i = 0; i < series.size(); ++i) {
        const xb::Array& row = arrayOf(series[i]);
        rows.emplace_back(row.size() > 0 && row[0].isText() ? row[0].text() : Text(),
                          kit::Colour(row.size() > 1 ? number(row[1]) : 0));
    }
    return rows;
}

void GraphPainter::paint(const Plot* given) {
    const Plot p = given ? *given : layout();
    background(p);
    frame(p);
    titles(p);
    if (g.nType() == Pie) {
        pie(p);
        return;
    }
    legends(p, legendRows());
    this->series(p);
}

// --- bars, lines and points ---

ValueAxis GraphPainter::valueAxis(const Plot& p) const {
    // The range: the largest value (at least nMaxVal) and the smallest (at most nMinVal), each
    // rounded away from zero.
    ValueAxis v;
    double most = g.nMaxVal(), least = g.nMinVal();
    for (const Value& row : g.aData()) {
        const xb::Array& values = arrayOf(row);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double n = valueOf(values[i]);
            most = std::max(most, n);
            least = std::min(least, n);
            v.positive = v.positive || n > 0;
            v.negative = v.negative || n < 0;
        }
    }
    v.top = most > 0 ? detMaxVal(most) : 0;
    v.bottom = least < 0 ? detMaxVal(-least) : 0;
    v.span = v.top + v.bottom;
    // Empty or all-zero series have no range: the axes are drawn empty.
    v.scale = v.span > 0 ? double(p.height()) / v.span : 0;
    v.zero = p.bottom - int(std::lround(v.bottom * v.scale));
    return v;
}

// The zero label, then nXRanges steps each side of zero: their labels and grid lines (across
// the depth too).
void GraphPainter::valueSteps(const Plot& p, const ValueAxis& v) const {
    const long long ranges = std::max(1LL, g.nXRanges());
    // All-negative series step from their minimum.
    const double step = (v.top > 0 ? v.top : v.bottom) / double(ranges);
    const Text& picture = g.cPicture();
    const GdiObject valueFont = g.fontOf(2);
    const int valueH = extent(valueFont, "0").y, d = p.depth;
    if (g.lxVal())
        text(p.left - x(4), v.zero - valueH / 2, trimmed(xb::transform(Value(0LL), picture)), valueFont,
             kit::Colour(g.nClrX()), 2);
    else
        text(p.left - x(4), v.zero - extent(g.fontOf(8), "0").y / 2, "0", g.fontOf(8), kit::Colour(g.nClrX()),
             2);
    if (step <= 0) return;
    for (int sign : {1, -1}) {
        const double limit = sign > 0 ? v.top : v.bottom;
        for (long long k = 1; k <= ranges && double(k) * step <= limit * (1 + 1e-9); ++k) {
            const double n = sign * double(k) * step;
            const int row = v.at(n);
            if (g.lxVal())
                text(p.left - x(4), row - valueH / 2, trimmed(xb::transform(Value(n), picture)), valueFont,
                     kit::Colour(g.nClrX()), 2);
            if (g.lxGrid()) {
                g.DrawLine(row, p.left, row, p.right, g.nClrGrid(), g.lDotted());
                if (d > 1) g.DrawLine(row, p.left, row - d, p.left + d, g.nClrGrid(), g.lDotted());
                if (d > 1) g.DrawLine(row - d, p.left + d, row - d, p.right + d, g.nClrGrid(), g.lDotted());
            }
        }
    }
}

// A grid line at each category, and its label under it.
void GraphPainter::categoryGrid(const Plot& p, const Categories& c) const {
    const xb::Array& labels = g.aYVals();
    for (long long k = 1; k <= c.count; ++k) {
        const int col = c.centre(k);
        if (g.lyGrid()) g.DrawLine(p.top, col, p.bottom, col, g.nClrGrid(), g.lDotted());
        if (g.lyVal() && std::size_t(k) <= labels.size() && labels[std::size_t(k - 1)].isText())
            text(col, p.bottom + y(4), labels[std::size_t(k - 1)].text(), g.fontOf(3), kit::Colour(g.nClrY()),
                 1);
    }
}

long long GraphPainter::seriesColour(std::size_t s) const {
    const xb::Array& serie = g.aSeries();
    const xb::Array& row = s < serie.size() ? arrayOf(serie[s]) : emptyArray();
    return row.size() > 1 ? number(row[1]) : 0;
}

// In each category the series' bars stand side by side, a single category's group wider and
// centred. The top right of each bar, by series, for the value labels.
void GraphPainter::bars(const ValueAxis& v, const Categories& c, Tops& tops) const {
    const xb::Array& data = g.aData();
    const std::size_t count = data.size();
    const double groupStep = c.count == 1 ? c.step * 1.5 : c.step;
    double bar = groupStep / double(count + 1) - double(g.nBarSep());
    bar += bar / 2 / double(count);
    bar = std::max(bar, 1.0);
    const double group = double(count) * bar + double(count - 1) * double(g.nBarSep());
    for (long long k = 1; k <= c.count; ++k) {
        double left = double(c.centre(k)) - group / 2;
        for (std::size_t s = 0; s < count; ++s, left += bar + double(g.nBarSep())) {
            const xb::Array& values = arrayOf(data[s]);
            if (std::size_t(k) > values.size()) continue;
            const int y1 = v.at(valueOf(values[std::size_t(k - 1)]));
            g.DrawBar(std::lround(left), std::min(y1, v.zero), std::lround(bar), std::abs(v.zero - y1),
                      seriesColour(s));
            tops[s].push_back({int(std::lround(left + bar)), std::min(y1, v.zero)});
        }
    }
}

// One point per category: lines join them (a ribbon in 3-D), points mark them. Where no bars
// stand, the points are where the value labels go.
void GraphPainter::linesAndPoints(const Plot& p, const ValueAxis& v, const Categories& c, Tops& tops) const {
    const xb::Array& data = g.aData();
    const long long type = g.nType();
    const int d = p.depth;
    for (std::size_t s = 0; s < data.size(); ++s) {
        const xb::Array& values = arrayOf(data[s]);
        std::vector<Point> points;
        for (std::size_t i = 0; i < values.size() && static_cast<long long>(i) < c.count; ++i)
            points.push_back({c.centre(static_cast<long long>(i) + 1), v.at(valueOf(values[i]))});
        const Colour colour = kit::Colour(seriesColour(s));
        if (type != Points) {
            for (std::size_t i = 1; i < points.size(); ++i) {
                const Point a = points[i - 1], b = points[i];
                if (d > 1)
                    polygon({a, b, {b.x + d, b.y - d}, {a.x + d, a.y - d}}, colour, kBlack);
                else
                    line(a.x, a.y, b.x, b.y, colour,
                         std::max(1, x(double(g.nPenWidth())))); // as wide on paper
            }
        }
        for (const Point& pt : points) {
            if (type == Points || type == BarsLinesPoints)
                g.DrawPoint(pt.x, pt.y, colour, g.nPoint(), x(4));
            else if (g.lyVal())
                ellipse(Rect{pt.y - y(2), pt.x - x(2), pt.y + y(3), pt.x + x(3)}, kBlack, kBlack);
        }
        // Bars with lines and points show each value once, at the top of its bar.
        if (type != BarsLinesPoints) tops[s] = points;
    }
}

void GraphPainter::valueLabels(const Tops& tops) const {
    const xb::Array& data = g.aData();
    for (std::size_t s = 0; s < data.size(); ++s) {
        const xb::Array& values = arrayOf(data[s]);
        for (std::size_t i = 0; i < tops[s].size() && i < values.size(); ++i)
            text(tops[s][i].x, tops[s][i].y - extent(g.fontOf(9), "0").y - y(2),
                 trimmed(xb::transform(values[i], g.cPicture())), g.fontOf(9), kit::Colour(g.nClrV()), 2);
    }
}

// The zero axis, in its own colour when one is set; else grey in 3-D under negative values, red
// in 2-D across positive and negative ones, black otherwise.
void GraphPainter::zeroAxis(const Plot& p, const ValueAxis& v) const {
    const int d = p.depth;
    Colour axis = kBlack;
    if (g.nClrZero().isNumber())
        axis = kit::Colour(g.nClrZero().number());
    else if (d > 1)
        axis = v.negative ? kGrey : kBlack;
    else if (v.positive && v.negative)
        axis = kRed;
    line(p.left, v.zero, p.right, v.zero, axis);
    if (d > 1) line(p.left, v.zero, p.left + d, v.zero - d, axis);
}

void GraphPainter::series(const Plot& p) const {
    const long long type = g.nType();
    const ValueAxis v = valueAxis(p);
    valueSteps(p, v);
    const long long count = g.nMax();
    const Categories c{count, double(p.width()) / double(count + 1), p.left};
    categoryGrid(p, c);
    if (v.span > 0) {
        Tops tops(g.aData().size());
        if ((type == Bars || type == BarsLinesPoints) && !tops.empty()) bars(v, c, tops);
        if (type == Lines || type == Points || type == BarsLinesPoints) linesAndPoints(p, v, c, tops);
        if (g.lViewVal()) valueLabels(tops);
    }
    zeroAxis(p, v);
}

// --- the pie ---

namespace {

// The points of an arc of the ellipse in r, every 2 degrees from `from` and at `to`.
void arcPoints(const Rect& r, double from, double to, std::vector<Point>& out) {
    for (double a = from; a < to; a += 2)
        out.push_back(countPoint(r, a));
    out.push_back(countPoint(r, to));
}

} // namespace

// Mode 1: the values of series nPieX in the palette's colours; mode 2: value nPieX of each
// series in the series' colours.
std::vector<GraphPainter::Slice> GraphPainter::pieSlices() const {
    const xb::Array& data = g.aData();
    const long long which = std::max(1LL, g.nPieX());
    std::vector<Slice> slices;
    if (pieMode() == 1) {
        const xb::Array& first =
            std::size_t(which) <= data.size() ? arrayOf(data[std::size_t(which - 1)]) : emptyArray();
        for (std::size_t i = 0; i < first.size(); ++i)
            slices.push_back({valueOf(first[i]), kit::Colour(kPalette[i % 12])});
        return slices;
    }
    for (std::size_t s = 0; s < data.size(); ++s) {
        const xb::Array& values = arrayOf(data[s]);
        slices.push_back({std::size_t(which) <= values.size() ? valueOf(values[std::size_t(which - 1)]) : 0,
                          kit::Colour(seriesColour(s))});
    }
    return slices;
}

// The pie's ellipse in its box: three quarters as high as wide, above its depth, in 3-D; the
// largest circle inside the box less 10 pixels each side in 2-D.
Rect GraphPainter::pieRect(const Rect& box, int depth) const {
    if (depth > 0) {
        const int areaW = box.width() - 2 * x(10), areaH = box.height() - 2 * y(10) - depth;
        int w = areaW, h = w * 3 / 4;
        if (h > areaH) {
            h = areaH;
            w = h * 4 / 3;
        }
        const int left = box.left + (box.width() - w) / 2, top = box.top + (box.height() - h - depth) / 2;
        return Rect{top, left, top + h, left + w};
    }
    const int side = std::max(2, std::min(box.width() - 2 * x(10), box.height() - 2 * y(10)));
    const int left = box.left + (box.width() - side) / 2, top = box.top + (box.height() - side) / 2;
    return Rect{top, left, top + side, left + side};
}

// Clockwise from nPieSt, each slice as wide as its share of the absolute values; no slice for
// nothing.
std::vector<GraphPainter::PlacedSlice> GraphPainter::placeSlices(const std::vector<Slice>& slices,
                                                                 double total) const {
    double start = double(g.nPieSt());
    std::vector<PlacedSlice> placed;
    for (const Slice& s : slices) {
        if (s.value == 0) continue;
        const double angle = std::abs(s.value) * 360 / total;
        placed.push_back({start, start + angle, s.value, s.colour});
        start += angle;
    }
    return placed;
}

// In 3-D the visible side of the slices in front (100 to 260 degrees), darkened.
void GraphPainter::pieSides(const std::vector<PlacedSlice>& placed, const Rect& round,
                            const Rect& lower) const {
    for (const PlacedSlice& s : placed) {
        for (double turn : {0.0, 360.0, -360.0}) {
            const double from = std::max(s.from - turn, 100.0), to = std::min(s.to - turn, 260.0);
            if (to <= from) continue;
            std::vector<Point> side;
            arcPoints(round, from, to, side);
            std::vector<Point> below;
            arcPoints(lower, from, to, below);
            side.insert(side.end(), below.rbegin(), below.rend());
            polygon(side, kit::Colour(shadowColour(s.colour, 48)), kBlack);
        }
    }
}

// Percentages next to the middle of each slice wider than 3 degrees, offset by the octant of
// the middle; with lViewVal the value under it.
void GraphPainter::slicePercentages(const std::vector<PlacedSlice>& placed, const Rect& round) const {
    static constexpr int kOffsets[8][2] = {{2, -16}, {6, -10}, {6, -6},  {4, 0},
                                           {-4, 2},  {-6, 0},  {-6, -6}, {-4, -14}};
    const GdiObject font = g.fontOf(8), valueFont = g.fontOf(9);
    for (const PlacedSlice& s : placed) {
        const double angle = s.to - s.from;
        if (angle <= 3) continue;
        const double middle = std::fmod(std::fmod((s.from + s.to) / 2, 360) + 360, 360);
        const int octant = std::clamp(int(middle / 45), 0, 7);
        const Point at = countPoint(round, middle);
        const Text percent = trimmed(xb::transform(Value(std::lround(angle * 100 / 360)), Text("999%")));
        const int align = middle > 180 ? 2 : 0;
        const int px = at.x + x(kOffsets[octant][0]), py = at.y + y(kOffsets[octant][1]);
        text(px, py, percent, font, s.value < 0 ? kDarkRed : kit::Colour(g.nClrX()), align);
        if (g.lViewVal())
            text(px, py + extent(font, percent).y, trimmed(xb::transform(Value(s.value), g.cPicture())),
                 valueFont, kit::Colour(g.nClrV()), align);
    }
}

void GraphPainter::pie(const Plot& p) const {
    const std::vector<Slice> slices = pieSlices();
    legends(p, legendRows());
    // The pie's area, framed and filled.
    const Rect box{p.top, p.left, p.bottom, p.right};
    fillRect(dc, box, kit::Colour(g.nClrBack()));
    frameRect(dc, box, kGrey);
    const bool deep = g.l3D();
    const int depth = deep ? std::max(2, y(double(g.nBarD()))) : 0;
    const Rect round = pieRect(box, depth);
    double total = 0;
    for (const Slice& s : slices)
        total += std::abs(s.value);
    const Point centre{(round.left + round.right) / 2, (round.top + round.bottom) / 2};
    const Rect lower{round.top + depth, round.left, round.bottom + depth, round.right};
    if (total <= 0) {
        // A pie of nothing is drawn white.
        if (deep) ellipse(lower, kGrey, kBlack);
        ellipse(round, kWhite, kBlack);
    } else {
        if (deep) ellipse(lower, shadowColour(kGrey, 48), kBlack);
        const std::vector<PlacedSlice> placed = placeSlices(slices, total);
        if (deep) pieSides(placed, round, lower);
        for (const PlacedSlice& s : placed) {
            std::vector<Point> shape{centre};
            arcPoints(round, s.from, s.to, shape);
            polygon(shape, s.colour, kBlack);
        }
        slicePercentages(placed, round);
    }
    text(box.right - x(4), box.bottom - extent(g.fontOf(7), g.cTitY()).y - y(4), g.cTitY(), g.fontOf(7),
         kit::Colour(g.nClrYT()), 2);
    ellipse(round, 0, kBlack, true);
}

// --- TGraph's painting and drawing methods ---

template <typename F> void TGraph::onTarget(F&& draw) {
    if (dc_) {
        draw(dc_);
        return;
    }
    const Handle h = handle();
    if (!isWindow(h)) return;
    const Dc dc = getDC(h);
    dc_ = dc;
    draw(dc);
    dc_ = 0;
    releaseDC(h, dc);
}

Value TGraph::Paint() {
    if (!paintDc_) return Value();
    dc_ = paintDc_;
    area_ = clientRect(handle());
    PaintIn({});
    dc_ = 0;
    return TControl::Paint();
}

Value TGraph::PaintIn(Args a) {
    xb::Ref<xb::Object> hold(this);
    onTarget([&](Dc dc) {
        if (!printing()) {
            area_ = clientRect(handle());
            scaleX_ = scaleY_ = 1;
        }
        GraphPainter painter{*this, dc, scaleX_, scaleY_, area_};
        if (a.count() >= 4 && a[0].isNumber() && a[1].isNumber() && a[2].isNumber() && a[3].isNumber()) {
            Plot given{int(a[0].integer()), int(a[1].integer()), int(a[2].integer()), int(a[3].integer())};
            given.depth =
                l3D() && nType() != Points ? std::max(1, int(std::lround(double(nBarD()) * scaleY_))) : 1;
            painter.paint(&given);
        } else {
            painter.paint(nullptr);
        }
    });
    return Value();
}

void TGraph::DrawPie() {
    onTarget([&](Dc dc) {
        GraphPainter painter{*this, dc, scaleX_, scaleY_, printing() ? area_ : clientRect(handle())};
        painter.pie(painter.layout());
    });
}

void TGraph::DrawBar(long long x, long long y, long long width, long long height, long long colour) {
    onTarget([&](Dc dc) {
        GraphPainter painter{*this, dc, scaleX_, scaleY_, area_};
        const int left = int(x), top = int(y), right = int(x + width), bottom = int(y + height);
        const int d = l3D() && nType() != Points ? std::max(1, painter.y(double(nBarD()))) : 1;
        const Colour edge = lBorders() ? 0 : Colour(colour);
        const Colour once = Colour(shadowColour(colour, 15)),
                     twice = Colour(shadowColour(shadowColour(colour, 15), 15));
        kit::fillRect(dc, Rect{top, left, bottom, right}, Colour(colour));
        if (lBorders()) kit::frameRect(dc, Rect{top, left, bottom + 1, right + 1}, 0);
        if (d > 1) {
            painter.polygon({{right, top}, {right + d, top - d}, {right + d, bottom - d}, {right, bottom}},
                            twice, lBorders() ? edge : twice);
            painter.polygon({{left, top}, {left + d, top - d}, {right + d, top - d}, {right, top}}, once,
                            lBorders() ? edge : once);
        }
    });
}

void TGraph::DrawBox(long long top, long long left, long long bottom, long long right, long long colour) {
    onTarget([&](Dc dc) {
        frameRect(dc, Rect{int(top), int(left), int(bottom), int(right)}, Colour(colour));
    });
}

// Dotted lines are two pixels drawn and one skipped; on a printer's page the pixels are its own,
// so the pattern is drawn at the chart's scale.
void TGraph::DrawLine(long long row1, long long col1, long long row2, long long col2, long long colour,
                      bool dotted) {
    onTarget([&](Dc dc) {
        if (!dotted) {
            CreatePen(colour, Value());
            const GdiObject old = selectObject(dc, hPen());
            moveTo(dc, int(col1), int(row1));
            lineTo(dc, int(col2), int(row2));
            selectObject(dc, old ? old : hPen());
            return;
        }
        const double dx = double(col2 - col1), dy = double(row2 - row1);
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0) return;
        const double unit = std::max(1.0, printing() ? scaleX_ : 1.0);
        const long long steps = std::lround(length / unit);
        for (long long i = 0; i <= steps; ++i) {
            if (i % 3 == 2) continue;
            const double t = double(i) / double(std::max(1LL, steps));
            const int px = int(std::lround(double(col1) + dx * t)),
                      py = int(std::lround(double(row1) + dy * t));
            if (unit <= 1)
                setPixel(dc, px, py, Colour(colour));
            else
                kit::fillRect(dc, Rect{py, px, py + int(unit), px + int(unit)}, Colour(colour));
        }
    });
}

void TGraph::DrawPoint(long long x, long long y, long long colour, long long style, long long size) {
    onTarget([&](Dc dc) {
        GraphPainter painter{*this, dc, scaleX_, scaleY_, area_};
        const int cx = int(x), cy = int(y), r = int(std::max(2LL, size));
        const Colour c = Colour(colour);
        switch (style) {
        case 2:
            painter.line(cx - r - 2, cy, cx + r + 3, cy, c);
            painter.line(cx, cy - r - 2, cx, cy + r + 3, c);
            kit::fillRect(dc, Rect{cy - r / 2, cx - r / 2, cy + r / 2 + 1, cx + r / 2 + 1}, c);
            break;
        case 3:
            painter.line(cx - r - 3, cy, cx + r + 4, cy, c);
            painter.line(cx, cy - r - 3, cx, cy + r + 4, c);
            for (int k = 1; k <= 3; ++k) {
                const int rr = r * k / 3 + 1;
                painter.ellipse(Rect{cy - rr, cx - rr, cy + rr + 1, cx + rr + 1}, 0, c, true);
            }
            break;
        default: {
            // A shaded ball: the colour, a darker rim and a light spot up and to the left.
            painter.ellipse(Rect{cy - r, cx - r, cy + r + 1, cx + r + 1}, c,
                            Colour(shadowColour(colour, 48)));
            const int spot = std::max(1, r / 3);
            painter.ellipse(Rect{cy - r / 2 - spot, cx - r / 2 - spot, cy - r / 2 + spot, cx - r / 2 + spot},
                            0xFFFFFF, 0xFFFFFF);
            painter.line(cx - r, cy, cx - r / 2, cy, Colour(shadowColour(colour, 48)));
            break;
        }
        }
    });
}

void TGraph::DrawPoly(const Value& points, long long colour) {
    std::vector<Point> shape;
    const xb::Array& list = arrayOf(points);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const xb::Array& p = arrayOf(list[i]);
        if (p.size() >= 2) shape.push_back({int(number(p[0])), int(number(p[1]))});
    }
    if (shape.size() < 2) return;
    onTarget([&](Dc dc) {
        GraphPainter painter{*this, dc, scaleX_, scaleY_, area_};
        painter.polygon(shape, Colour(colour), Colour(colour));
    });
}

void TGraph::FillRect(long long top, long long left, long long bottom, long long right, long long colour) {
    onTarget([&](Dc dc) {
        kit::fillRect(dc, Rect{int(top), int(left), int(bottom), int(right)}, Colour(colour));
    });
}

// The pen cache: a pen is made again only when the colour changes.
long long TGraph::CreatePen(long long colour, const Value& width) {
    const long long w = number(width, 1);
    if (hPen() && nClr() == colour) return hPen();
    if (hPen()) deleteObject(hPen());
    hPen = kit::createPen(0, int(std::max(1LL, w)), Colour(colour));
    nClr = colour;
    return hPen();
}

void TGraph::DeletePen() {
    if (hPen()) deleteObject(hPen());
    hPen = 0;
    hOldPen = 0;
    nClr = -1;
}

void TGraph::Say(long long row, long long col, const Text& text, long long colour, long long font,
                 long long align) {
    onTarget([&](Dc dc) {
        GraphPainter painter{*this, dc, scaleX_, scaleY_, area_};
        const int how = align == nTRight() ? 2 : align == nTCent() ? 1 : 0;
        painter.text(int(col), int(row), text, fontOf(font), Colour(colour), how);
    });
}

long long TGraph::GetTextWidth(const Text& text, long long font) {
    long long width = 0;
    onTarget([&](Dc dc) {
        GraphPainter painter{*this, dc, scaleX_, scaleY_, area_};
        width = painter.extent(fontOf(font), text).x;
    });
    if (!width && !isWindow(handle())) width = textWidth(fontOf(font), text);
    return width;
}

} // namespace ui
