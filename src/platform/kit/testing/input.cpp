/*
 * Drives the kit's windows with made-up keyboard, mouse, wheel, input-method and drop events. The
 * input functions turn a handle into a widget through target, map the point to the widget that is
 * to receive it where needed, and deliver the events directly, so the handlers have run when the
 * call returns; runLater and pressKeyLater only set a timer. A handler may close windows or move
 * the focus, so a key's release looks the widget up again, while drag and double click hold it in
 * a QPointer.
 */
#include "platform/kit/testing/input.h"

#include "platform/kit/qt_side.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>

namespace kit::testing {

namespace {

QWidget* target(Handle h) {
    // A handle that find does not know means the focused widget; a known one without a widget
    // gives null, and callers then send nothing.
    if (detail::Record* r = detail::find(h)) return r->widget;
    return QApplication::focusWidget();
}

// While a window holds the mouse (captureMouse), the window system gives it the moves and the
// release meant for another, at the same point of the screen.
QWidget* holder(QWidget* w, QPoint& p) {
    QWidget* grabber = QWidget::mouseGrabber();
    if (!grabber || grabber == w) return w;
    // Example: w stands at 100,100 on the screen and the holder at 80,90, so 5,5 in w becomes
    // 25,15 in the holder.
    p = grabber->mapFromGlobal(w->mapToGlobal(p));
    return grabber;
}

void sendHeldMove(QWidget* w, QPoint p) {
    w = holder(w, p);
    // A move is caused by no button, so the held left one stands in buttons(), where handlers look
    // to tell a drag from a plain move.
    QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void sendRelease(QWidget* w, QPoint p) {
    w = holder(w, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

Qt::KeyboardModifiers qtModifiers(unsigned m) {
    Qt::KeyboardModifiers q;
    if (m & Shift) q |= Qt::ShiftModifier;
    if (m & Control) q |= Qt::ControlModifier;
    if (m & Alt) q |= Qt::AltModifier;
    return q;
}

} // namespace

void runLater(int milliseconds, std::function<void()> action) {
    QTimer::singleShot(milliseconds, qApp, std::move(action));
}

void pressKeyLater(int virtualKey, unsigned modifiers) {
    // No handle is taken along: the focus is read when the timer fires, so a dialog opened
    // meanwhile gets the key.
    QTimer::singleShot(100, qApp, [virtualKey, modifiers] { pressKey(virtualKey, modifiers); });
}

void pressKey(int virtualKey, unsigned modifiers, Handle h) {
    QWidget* w = target(h);
    if (!w) return;
    Qt::Key key = Qt::Key(detail::qtKeyOf(virtualKey));
    // Qt reports Shift+Tab as a key of its own, so a widget waiting for Backtab would miss a
    // shifted Tab.
    if (key == Qt::Key_Tab && (modifiers & Shift)) key = Qt::Key_Backtab;
    QString text;
    // Virtual-key codes of letters are the capitals: 65 alone types 'a' (65 + 32), with Shift 'A'.
    // With Control or Alt held no text goes along.
    if (!(modifiers & (Control | Alt))) {
        if (virtualKey >= 'A' && virtualKey <= 'Z')
            text = QChar((modifiers & Shift) ? virtualKey : virtualKey + ('a' - 'A'));
        else if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == 32)
            text = QChar(virtualKey);
    }
    Qt::KeyboardModifiers held = qtModifiers(modifiers);
    if (int pad = detail::qtKeypadKeyOf(virtualKey)) {
        // A numeric pad key types its sign as well.
        key = Qt::Key(pad);
        held |= Qt::KeypadModifier;
        // 0x6D - 0x6A = 3 picks '-'. The index stays inside the string only while qtKeypadKeyOf
        // answers non-zero for nothing outside 0x6A to 0x6F.
        if (!(modifiers & (Control | Alt))) text = QString(QChar("*+?-./"[virtualKey - 0x6A]));
    }
    QTest::sendKeyEvent(QTest::Press, w, key, text, held);
    // The press may have closed the window or moved the focus; the release goes to whatever target
    // finds then, or nowhere.
    if ((w = target(h))) QTest::sendKeyEvent(QTest::Release, w, key, text, held);
}

void typeText(const xb::Text& text, Handle h) {
    QString all = detail::toQt(text);
    for (QChar c : all) {
        QWidget* w = target(h);
        if (!w) return;
        // A character without a key code below, such as an accented letter, keeps Key_unknown and
        // is typed by its text alone.
        Qt::Key key = Qt::Key_unknown;
        if (c == '\r')
            key = Qt::Key_Return;
        else if (c == '\t')
            key = Qt::Key_Tab;
        else if (c == QChar(27))
            key = Qt::Key_Escape;
        else if (c == QChar(8))
            key = Qt::Key_Backspace;
        else if (c.isLetter() && c.unicode() < 128)
            key = Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
        else if (c.isDigit() && c.unicode() < 128)
            key = Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
        else if (c == ' ')
            key = Qt::Key_Space;
        else if (c == ',')
            key = Qt::Key_Comma;
        else if (c == '.')
            key = Qt::Key_Period;
        else if (c == '-')
            key = Qt::Key_Minus;
        else if (c == '/')
            key = Qt::Key_Slash;
        Qt::KeyboardModifiers m = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Press, w, key, QString(c), m);
        if ((w = target(h))) QTest::sendKeyEvent(QTest::Release, w, key, QString(c), m);
    }
}

void composeText(const xb::Text& text, Handle h) {
    QWidget* w = target(h);
    if (!w) return;
    QInputMethodEvent commit;
    commit.setCommitString(detail::toQt(text));
    QApplication::sendEvent(w, &commit);
}

std::vector<Handle> modalWindows() {
    std::vector<Handle> found;
    for (const auto& [h, r] : detail::table())
        if (r && r->alive && r->modalLoop) found.push_back(h);
    return found;
}

bool closeQtDialog() {
    QWidget* shown = QApplication::activeModalWidget();
    if (!shown || detail::findWidget(shown)) return false;
    if (auto* dialog = qobject_cast<QDialog*>(shown))
        dialog->reject();
    else
        shown->close();
    return true;
}

void forgetQuit() {
    detail::forgetQuit();
}

void closeBox(Handle h) {
    if (detail::Record* r = detail::find(h); r && r->widget) r->widget->window()->close();
}

void click(Handle h, int x, int y, bool twice) {
    QWidget* w = target(h);
    if (!w) return;
    QPoint p(x, y);
    // A point on a part of the window that has no handle of its own (its scroll bars) is clicked there.
    if (QWidget* part = w->childAt(p); part && detail::findWidget(part) == detail::find(h)) {
        // part shares the record of h. A child with a record of its own is not entered: w itself
        // gets the click at p.
        p = part->mapFrom(w, p);
        w = part;
    }
    if (!twice) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
        return;
    }
    // A double click arrives as the window system sends it: press, release, double click, release.
    // Each step may close the window, so the widget is looked up again before the next one.
    QPointer<QWidget> alive(w);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    if (alive) QTest::mouseRelease(alive, Qt::LeftButton, Qt::NoModifier, p);
    if (alive) QTest::mouseDClick(alive, Qt::LeftButton, Qt::NoModifier, p);
    if (alive) QTest::mouseRelease(alive, Qt::LeftButton, Qt::NoModifier, p);
}

void drag(Handle h, int x1, int y1, int x2, int y2) {
    QWidget* w = target(h);
    if (!w) return;
    QPointer<QWidget> alive(w);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(x1, y1));
    if (alive) sendHeldMove(alive, QPoint(x2, y2));
    if (alive) sendRelease(alive, QPoint(x2, y2));
}

void pressButton(Handle h, int x, int y) {
    if (QWidget* w = target(h)) QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void moveHeld(Handle h, int x, int y) {
    if (QWidget* w = target(h)) sendHeldMove(w, QPoint(x, y));
}

void releaseButton(Handle h, int x, int y) {
    if (QWidget* w = target(h)) sendRelease(w, QPoint(x, y));
}

bool dropFiles(Handle h, int x, int y, const std::vector<std::string>& paths) {
    QWidget* w = target(h);
    if (!w) return false;
    QPoint at(x, y);
    if (QWidget* inner = w->childAt(at)) {
        at = inner->mapFrom(w, at);
        w = inner;
    }
    // Climbs until a widget takes drops, with at kept in the coordinates of w, so mapToParent must
    // come before w changes. A window that takes none ends the climb with null.
    while (w && !w->acceptDrops()) {
        at = w->mapToParent(at);
        w = w->isWindow() ? nullptr : w->parentWidget();
    }
    if (!w) return false;
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& p : paths)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(p)));
    data.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    return drop.isAccepted();
}

void wheel(Handle h, int x, int y, int notches) {
    QWidget* w = target(h);
    if (!w) return;
    QPoint local(x, y);
    QPointF global = w->mapToGlobal(QPointF(local));
    for (int i = 0; i < std::abs(notches); ++i) {
        // One event for each notch: 120 is one wheel step in Qt, so notches of -3 sends three
        // events of -120.
        QWheelEvent e(QPointF(local), global, QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
}

void rightClick(Handle h, int x, int y) {
    if (QWidget* w = target(h)) QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, QPoint(x, y));
}

Colour shownPixel(Handle h, int x, int y) {
    // Pending paints and resizes come first. They may close the window, so the record is looked up
    // after them.
    QApplication::processEvents();
    detail::Record* r = detail::find(h);
    if (!r || !r->widget) return 0xFFFFFFFFu;
    const QImage shown = r->widget->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // The grabbed image is in device pixels: at a ratio of 2 the point 10,5 is read at 20,10.
    const QPoint at(int(x * ratio), int(y * ratio));
    return shown.valid(at) ? detail::fromQColor(shown.pixelColor(at)) : 0xFFFFFFFFu;
}

} // namespace kit::testing
