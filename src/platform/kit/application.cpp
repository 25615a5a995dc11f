// Starting the kit: one QApplication in the Fusion style, on the display or off screen.
#include "platform/kit/display_probe.h"
#include "platform/kit/qt_side.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <cstdlib>

namespace kit {

namespace {

QApplication* app = nullptr;
bool offScreen = false;
xb::Text lostDisplay;

int argc = 1;
char programName[] = "brivant";
char* argv[] = {programName, nullptr};

} // namespace

void start() {
    if (app || QApplication::instance()) {
        if (!app) app = qobject_cast<QApplication*>(QApplication::instance());
        return;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    offScreen = platform ? std::string_view(platform) == "offscreen"
                         : !(display && *display) && !(wayland && *wayland);
    // A display that is named but does not answer (a closed session, a dropped forwarding) is
    // no display: Qt would end the process. Wayland, where it is named, is left to Qt.
    const bool onX = platform ? std::string_view(platform) == "xcb" : !(wayland && *wayland);
    if (!offScreen && onX && display && *display && !detail::displayAnswers(display)) {
        lostDisplay = xb::Text(display);
        offScreen = true;
    }
    if (offScreen) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = new QApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(QFont("Liberation Sans", 9));
    // Qt's own Tab and Enter handling stays off: the window classes move the focus themselves.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
}

bool started() {
    return app != nullptr;
}
bool onScreen() {
    return app && !offScreen;
}
xb::Text unreachableDisplay() {
    return lostDisplay;
}

namespace detail {

QString toQt(const xb::Text& text) {
    return QString::fromUtf8(text.toUtf8().c_str());
}
xb::Text fromQt(const QString& text) {
    return xb::Text::fromUtf8(text.toUtf8().toStdString());
}
QColor toQColor(Colour c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
Colour fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace detail

} // namespace kit
