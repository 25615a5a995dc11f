// System colours and metrics as Windows gives them with its standard theme, the screen, the
// clipboard and the beep.
#include "platform/kit/system.h"

#include "platform/kit/qt_side.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>

namespace kit {

Colour systemColour(int index) {
    switch (index) {
    case 1:
        return rgb(0, 0, 0); // desktop
    case 2:
        return rgb(153, 180, 209); // active caption
    case 3:
        return rgb(191, 205, 219); // inactive caption
    case 4:
        return rgb(240, 240, 240); // menu
    case 5:
        return rgb(255, 255, 255); // window
    case 6:
        return rgb(100, 100, 100); // window frame
    case 7:
        return rgb(0, 0, 0); // menu text
    case 8:
        return rgb(0, 0, 0); // window text
    case 9:
        return rgb(0, 0, 0); // caption text
    case 12:
        return rgb(171, 171, 171); // application workspace
    case 13:
        return rgb(0, 120, 215); // highlight
    case 14:
        return rgb(255, 255, 255); // highlight text
    case 15:
        return rgb(240, 240, 240); // button face
    case 16:
        return rgb(160, 160, 160); // button shadow
    case 17:
        return rgb(109, 109, 109); // grey text
    case 18:
        return rgb(0, 0, 0); // button text
    case 20:
        return rgb(255, 255, 255); // button highlight
    case 21:
        return rgb(105, 105, 105); // dark shadow
    case 22:
        return rgb(227, 227, 227); // light
    case 23:
        return rgb(0, 0, 0); // tool-tip text
    case 24:
        return rgb(255, 255, 225); // tool-tip background
    default:
        return rgb(255, 255, 255);
    }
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

void beep() {
    QApplication::beep();
}

} // namespace kit
