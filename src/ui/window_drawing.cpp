// Drawing on a window's device context: bitmaps, filled rectangles, lines, boxes, circles, flood
// fills and pixels. Each takes the context with GetDC and gives it back with ReleaseDC.
#include "platform/host/path.h"
#include "platform/kit/device_context.h"
#include "ui/values.h"
#include "ui/window.h"

namespace ui {

using namespace kit;

namespace {

GdiObject handleOf(const Value& object, std::string_view member) {
    return object.isObject() ? number(object.object()->get(xb::runtime().symbol(member))) : 0;
}

// Draws with the window's context and, when given, a pen selected for the call.
template <class F> void drawWith(TWindow& w, const Value& pen, F draw) {
    Dc dc = Dc(number(w.GetDC()));
    if (!dc) return;
    GdiObject p = handleOf(pen, "hPen");
    GdiObject was = p ? selectObject(dc, p) : 0;
    draw(dc);
    if (was) selectObject(dc, was);
    w.ReleaseDC();
}

} // namespace

void TWindow::SayBitmap(long long row, long long col, Value bitmap, Value width, Value height, const Value&) {
    // A bitmap object draws itself; a name is a picture file, loaded for the call and freed after.
    if (bitmap.isObject()) {
        std::vector<Value> a{Value(row), Value(col), width, height, Value(xb::Ref<xb::Object>(this))};
        xb::runtime().send(bitmap, "Draw", Args(a));
        return;
    }
    if (!bitmap.isText()) return;
    drawWith(*this, Value(), [&](Dc dc) {
        drawPicture(dc, Rect{int(row), int(col), int(row + number(height, -1)), int(col + number(width, -1))},
                    Text(host::resolve(bitmap.text().view())));
    });
}

void TWindow::SayRect(long long row, long long col, long long width, long long height, Value colour) {
    drawWith(*this, Value(), [&](Dc dc) {
        fillRect(dc, Rect{int(row), int(col), int(row + height), int(col + width)},
                 Colour(number(colour, number(nClrPane.value(), 0xFFFFFF))));
    });
}

void TWindow::Line(long long top, long long left, long long bottom, long long right, const Value& pen) {
    drawWith(*this, pen, [&](Dc dc) {
        moveTo(dc, int(left), int(top));
        lineTo(dc, int(right), int(bottom));
    });
}

void TWindow::Box(long long top, long long left, long long bottom, long long right, const Value& pen) {
    drawWith(*this, pen, [&](Dc dc) {
        moveTo(dc, int(left), int(top));
        lineTo(dc, int(right), int(top));
        lineTo(dc, int(right), int(bottom));
        lineTo(dc, int(left), int(bottom));
        lineTo(dc, int(left), int(top));
    });
}

void TWindow::Circle(long long row, long long col, long long width, const Value& pen) {
    drawWith(*this, pen, [&](Dc dc) {
        GdiObject hollow = createHollowBrush();
        GdiObject was = selectObject(dc, hollow);
        ellipse(dc, Rect{int(row), int(col), int(row + width), int(col + width)});
        selectObject(dc, was);
        deleteObject(hollow);
    });
}

void TWindow::FloodFill(long long row, long long col, long long border, Value brush) {
    drawWith(*this, Value(), [&](Dc dc) {
        GdiObject b = handleOf(brush, "hBrush");
        GdiObject was = b ? selectObject(dc, b) : 0;
        floodFill(dc, int(col), int(row), Colour(border));
        if (was) selectObject(dc, was);
    });
}

void TWindow::SetPixel(long long x, long long y, long long colour) {
    drawWith(*this, Value(), [&](Dc dc) { setPixel(dc, int(x), int(y), Colour(colour)); });
}

} // namespace ui
