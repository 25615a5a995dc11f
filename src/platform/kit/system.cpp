// System colours and metrics as Windows gives them with its standard theme, the screen, the
// clipboard and the beep.
#include "platform/kit/system.h"

#include "platform/kit/bitmap_side.h"
#include "platform/kit/qt_side.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScreen>

namespace kit {

// The standard theme's colours by index; an index it does not name is white.
struct ThemeColour {
    int index;
    int red, green, blue;
};
constexpr ThemeColour themeColours[] = {
    {1, 0, 0, 0},        // desktop
    {2, 153, 180, 209},  // active caption
    {3, 191, 205, 219},  // inactive caption
    {4, 240, 240, 240},  // menu
    {5, 255, 255, 255},  // window
    {6, 100, 100, 100},  // window frame
    {7, 0, 0, 0},        // menu text
    {8, 0, 0, 0},        // window text
    {9, 0, 0, 0},        // caption text
    {12, 171, 171, 171}, // application workspace
    {13, 0, 120, 215},   // highlight
    {14, 255, 255, 255}, // highlight text
    {15, 240, 240, 240}, // button face
    {16, 160, 160, 160}, // button shadow
    {17, 109, 109, 109}, // grey text
    {18, 0, 0, 0},       // button text
    {20, 255, 255, 255}, // button highlight
    {21, 105, 105, 105}, // dark shadow
    {22, 227, 227, 227}, // light
    {23, 0, 0, 0},       // tool-tip text
    {24, 255, 255, 225}, // tool-tip background
};

Colour systemColour(int index) {
    for (const ThemeColour& c : themeColours)
        if (c.index == index) return rgb(c.red, c.green, c.blue);
    return rgb(255, 255, 255);
}

namespace {

QRect screenRect() {
    start();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

int systemMetric(int index) {
    switch (index) {
    case 0:
        return screenRect().width();
    case 1:
        return screenRect().height();
    case 2:
    case 3:
        return 17;
    case 4:
        return 23;
    case 5:
    case 6:
        return 1;
    case 7:
    case 8:
        return 3;
    case 11:
    case 12:
        return 32;
    case 15:
        return 20;
    case 16:
        return workArea().width();
    case 17:
        return workArea().height();
    case 32:
    case 33:
        return 8;
    default:
        return 0;
    }
}

Rect workArea() {
    start();
    QScreen* s = QGuiApplication::primaryScreen();
    QRect g = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return Rect{g.top(), g.left(), g.top() + g.height(), g.left() + g.width()};
}

xb::Text clipboardText() {
    start();
    QString t = QGuiApplication::clipboard()->text();
    return detail::fromQt(t.replace("\r\n", "\n").replace("\n", "\r\n"));
}

void setClipboardText(const xb::Text& text) {
    start();
    QGuiApplication::clipboard()->setText(detail::toQt(text));
}

bool setClipboardBitmap(Bitmap bitmap) {
    start();
    const QImage* image = detail::imageOfBitmap(bitmap);
    if (!image || image->isNull()) return false;
    QGuiApplication::clipboard()->setImage(*image);
    return true;
}

Bitmap clipboardBitmap() {
    start();
    return detail::bitmapFromImage(QGuiApplication::clipboard()->image());
}

int beeps = 0;

int beepCount() {
    return beeps;
}

void beep() {
    ++beeps;
    QApplication::beep();
}

} // namespace kit
