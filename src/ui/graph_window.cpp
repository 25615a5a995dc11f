// TGraphWindow: a window holding one chart that fills it. The chart can be zoomed (+ and -, the
// wheel) and moved about when it is larger than the window (the arrows, dragging with the left
// button); Home shows it whole again. Zooming makes the chart control itself larger, so what is
// seen is the chart drawn at that size, not a stretched picture.
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/graph.h"
#include "ui/values.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kZoomStep = 1.25, kMaxZoom = 8;
// The zoomed chart is a control of its own size with an image behind it: its area stays below this.
constexpr double kMaxPixels = 16e6;
constexpr int kPanStep = 40;   // pixels an arrow key moves the chart
constexpr int kOemPlus = 187;  // the "+" key beside the letters
constexpr int kOemMinus = 189; // the "-" key beside the letters

TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

} // namespace

class TGraphWindow : public xb::Object {
public:
    Field<Value> oWnd, oGraph;
    Field<double> nZoom = 1;
    Field<long long> nPanRow = 0, nPanCol = 0;

    // New(cTitle, nWidth, nHeight, oFont): the window and its chart, not yet shown.
    Value New(const Value& title, long long width, long long height, const Value& font);
    Value Activate();
    void End();
    void Zoom(double factor, long long row, long long col);
    void Pan(long long rows, long long cols);
    void Reset();

private:
    TGraph* graph() const { return oGraph().isObject() ? dynamic_cast<TGraph*>(oGraph().object()) : nullptr; }
    TWindow* window() const { return windowArg(oWnd()); }
    void place();
    Value key(long long vk);
    // The steps of New.
    void makeWindow(const Value& title, long long width, long long height, const Value& font);
    void makeChart(long long width, long long height);
    void watchChartKeys(TGraph& g);
    void watchChartDrags(TGraph& g);
    kit::Point dragFrom_{}, dragPan_{};
    bool dragging_ = false;
};

// The window, with room for a chart of at least 200 by 150; its font, when given, stays the
// caller's too.
void TGraphWindow::makeWindow(const Value& title, long long width, long long height, const Value& font) {
    Value w = xb::runtime().call("TWINDOW", xb::Args());
    const long long right = 60 + std::max(200LL, width), bottom = 40 + std::max(150LL, height);
    sendTo(*w.object(), "New",
           {Value(40LL),
            Value(60LL),
            Value(bottom),
            Value(right),
            title.isText() ? title : Value(Text()),
            Value(),
            Value(),
            Value(),
            Value(),
            Value(),
            Value(false),
            Value(false),
            Value(),
            Value(),
            Value(),
            Value(Text("SINGLE")),
            Value(true),
            Value(true),
            Value(true),
            Value(true),
            Value(true)});
    oWnd = w;
    if (font.isObject()) window()->takeFont(font); // the caller keeps its own use
}

// The chart fills the window, with its pop-up menu.
void TGraphWindow::makeChart(long long width, long long height) {
    Value chart = xb::runtime().call("TGRAPH", xb::Args());
    std::vector<Value> a(16);
    a[0] = Value(0LL);
    a[1] = Value(0LL);
    a[2] = oWnd();
    a[3] = Value(std::max(200LL, width));
    a[4] = Value(std::max(150LL, height));
    a[7] = Value(true);
    a[13] = Value(true); // the pop-up menu
    xb::runtime().send(chart, "New", xb::Args(a));
    oGraph = chart;
}

// The chart's keys go to Key; the wheel zooms.
void TGraphWindow::watchChartKeys(TGraph& g) {
    Value me = self(this);
    g.nDlgCode = Value(static_cast<long long>(kit::dlgc::WantAllKeys));
    g.bKeyDown = Value(xb::Block::native([this](Args k) { return key(number(k[0])); },
                                         "{|nKey| oGraphWnd:Key( nKey ) }", {me}));
    g.bMouseWheel = Value(xb::Block::native(
        [this](Args m) {
            const long long delta = number(m[1]);
            // The wheel comes with the mouse's place on the screen: zoom about the chart's point
            // under it.
            TGraph* chart = graph();
            if (!chart) return Value(0LL);
            const kit::Point at =
                kit::screenToClient(chart->handle(), {int(number(m[2])), int(number(m[3]))});
            Zoom(delta > 0 ? kZoomStep : 1 / kZoomStep, at.y, at.x);
            return Value(0LL);
        },
        "{|nKeys, nDelta, nX, nY| oGraphWnd:Zoom( nDelta ) }", {me}));
}

// Dragging the chart pans it.
void TGraphWindow::watchChartDrags(TGraph& g) {
    Value me = self(this);
    g.bLClicked = Value(xb::Block::native(
        [this](Args m) {
            TGraph* chart = graph();
            if (!chart) return Value();
            dragging_ = true;
            // In the window's own coordinates: the chart moves under the mouse as it is dragged.
            dragFrom_ = {int(number(m[1]) + chart->nLeft()), int(number(m[0]) + chart->nTop())};
            dragPan_ = {int(nPanCol()), int(nPanRow())};
            kit::captureMouse(chart->handle());
            return Value();
        },
        "{|nRow, nCol| oGraphWnd:DragBegin( nRow, nCol ) }", {me}));
    g.bMMoved = Value(xb::Block::native(
        [this](Args m) {
            TGraph* chart = graph();
            if (!dragging_ || !chart || !(number(m[2]) & kit::mk::LButton)) return Value();
            const int x = int(number(m[1]) + chart->nLeft()), y = int(number(m[0]) + chart->nTop());
            nPanCol = dragPan_.x - (x - dragFrom_.x);
            nPanRow = dragPan_.y - (y - dragFrom_.y);
            place();
            return Value();
        },
        "{|nRow, nCol, nFlags| oGraphWnd:Drag( nRow, nCol ) }", {me}));
    g.bLButtonUp = Value(xb::Block::native(
        [this](Args) {
            if (dragging_) kit::captureMouse(0);
            dragging_ = false;
            return Value();
        },
        "{|| oGraphWnd:DragEnd() }", {me}));
}

Value TGraphWindow::New(const Value& title, long long width, long long height, const Value& font) {
    makeWindow(title, width, height, font);
    makeChart(width, height);
    TGraph* g = graph();
    watchChartKeys(*g);
    watchChartDrags(*g);
    Value me = self(this);
    window()->bResized = Value(xb::Block::native(
        [this](Args) {
            place();
            return Value();
        },
        "{|| oGraphWnd:Place() }", {me}));
    return me;
}

Value TGraphWindow::Activate() {
    xb::Ref<xb::Object> hold(this);
    TWindow* w = window();
    if (!w) return Value();
    sendTo(*w, "Activate", {});
    place();
    if (TGraph* g = graph()) g->SetFocus();
    return Value();
}

void TGraphWindow::End() {
    if (TWindow* w = window()) sendTo(*w, "End", {});
}

// The chart at the zoom's size, moved by the pan, which stays within what the chart covers.
void TGraphWindow::place() {
    TWindow* w = window();
    TGraph* g = graph();
    if (!w || !g || !kit::isWindow(w->handle())) return;
    const kit::Rect client = kit::clientRect(w->handle());
    const long long width = std::lround(double(client.width()) * nZoom()),
                    height = std::lround(double(client.height()) * nZoom());
    nPanCol = std::clamp(nPanCol(), 0LL, std::max(0LL, width - client.width()));
    nPanRow = std::clamp(nPanRow(), 0LL, std::max(0LL, height - client.height()));
    g->Move(-nPanRow(), -nPanCol(), Value(width), Value(height), Value(true));
}

// Zooms about a point of the chart (its row and column), which stays where it is in the window.
void TGraphWindow::Zoom(double factor, long long row, long long col) {
    const double before = nZoom();
    double most = kMaxZoom;
    if (TWindow* w = window(); w && kit::isWindow(w->handle())) {
        const kit::Rect client = kit::clientRect(w->handle());
        const double area = double(std::max(1, client.width())) * double(std::max(1, client.height()));
        most = std::clamp(std::sqrt(kMaxPixels / area), 1.0, kMaxZoom);
    }
    const double after = std::clamp(before * factor, 1.0, std::max(most, std::min(before, kMaxZoom)));
    if (after == before) return;
    const double atCol = double(col), atRow = double(row);
    const double seenCol = atCol - double(nPanCol()), seenRow = atRow - double(nPanRow());
    nZoom = after;
    nPanCol = std::lround(atCol * after / before - seenCol);
    nPanRow = std::lround(atRow * after / before - seenRow);
    place();
}

void TGraphWindow::Pan(long long rows, long long cols) {
    nPanRow = nPanRow() + rows;
    nPanCol = nPanCol() + cols;
    place();
}

void TGraphWindow::Reset() {
    nZoom = 1;
    nPanRow = 0;
    nPanCol = 0;
    place();
}

Value TGraphWindow::key(long long vk) {
    TWindow* w = window();
    const kit::Rect client = w ? kit::clientRect(w->handle()) : kit::Rect{};
    const long long midRow = nPanRow() + client.height() / 2, midCol = nPanCol() + client.width() / 2;
    switch (vk) {
    case kit::vk::Add:
    case kOemPlus:
        Zoom(kZoomStep, midRow, midCol);
        break;
    case kit::vk::Subtract:
    case kOemMinus:
        Zoom(1 / kZoomStep, midRow, midCol);
        break;
    case kit::vk::Left:
        Pan(0, -kPanStep);
        break;
    case kit::vk::Right:
        Pan(0, kPanStep);
        break;
    case kit::vk::Up:
        Pan(-kPanStep, 0);
        break;
    case kit::vk::Down:
        Pan(kPanStep, 0);
        break;
    case kit::vk::Home:
        Reset();
        break;
    case kit::vk::Escape:
        End();
        break;
    default:
        return Value();
    }
    return Value(0LL);
}

void bindGraphWindow(xb::Runtime& rt) {
    rt.defineClass<TGraphWindow>("TGRAPHWINDOW")
        .member("oWnd", &TGraphWindow::oWnd)
        .member("oGraph", &TGraphWindow::oGraph)
        .member("nZoom", &TGraphWindow::nZoom)
        .member("nPanRow", &TGraphWindow::nPanRow)
        .member("nPanCol", &TGraphWindow::nPanCol)
        .method("New", &TGraphWindow::New, xb::defaults(Value(), 560LL, 380LL))
        .method("Activate", &TGraphWindow::Activate)
        .method("End", &TGraphWindow::End)
        .method("Zoom", &TGraphWindow::Zoom)
        .method("Pan", &TGraphWindow::Pan)
        .method("Reset", &TGraphWindow::Reset);
}

} // namespace ui
