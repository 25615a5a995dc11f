// The peer of the start-up benchmark: a bare Qt program that shows a window and ends as soon as
// the window is exposed on the screen, the moment the program's login form is measured to.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

namespace {

class ExposeEnds : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (e->type() == QEvent::Expose && window && window->isExposed())
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 440);
    window.setWindowTitle("Brivant");
    window.winId();
    ExposeEnds ends;
    window.windowHandle()->installEventFilter(&ends);
    window.show();
    return app.exec();
}
