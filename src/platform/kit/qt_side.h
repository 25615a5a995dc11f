// Inside the kit only: the table of windows behind the handles and the functions that cross into Qt.
// No file outside src/platform/kit includes this.
#pragma once

#include "platform/kit/kit.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/window.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>

class QEventLoop;
class QKeyEvent;
class QScrollBar;

namespace kit::detail {

enum class Kind : std::uint8_t {
    Canvas, // self-drawn: TWindow and every window class of the scripts
    Dialog, // "#32770"
    Edit,   // single-line "EDIT"
    Memo,   // "EDIT" with ES_MULTILINE, and "RICHEDIT"
    Button, // push buttons
    Check,  // check boxes and three-state boxes
    Radio,
    Group, // group boxes
    Label, // "STATIC"
    Combo,
    List,
    ScrollBar,
    Progress,
    Calendar,
    RichEdit,
    MdiClient,
    Tabs, // "SYSTABCONTROL32": a bar of tabs
};

struct Record {
    Handle handle = 0;
    QPointer<QWidget> widget; // what the handle moves and asks
    QPointer<QWidget> outer;  // the window that holds it (an MDI sub-window), else the widget
    Kind kind = Kind::Canvas;
    xb::Text className;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int id = 0;
    Handle parent = 0;
    bool alive = true;
    // Self-drawn windows draw here; the paint event only copies it.
    QImage image;
    bool invalid = false;
    bool paintQueued = false;
    Colour background = 0xFFFFFF;
    std::int64_t backgroundBrush = 0;
    std::int64_t font = 0;
    QEventLoop* modalLoop = nullptr;
    int modalResult = 0;
    // A self-drawn window's own scroll bars (QScrollBar), outside its client area.
    QPointer<QWidget> vBar, hBar;
};

// Every handle of the kit (windows, device contexts, GDI objects) comes from one counter.
Handle nextHandle();

Record* find(Handle h);
// The widget of a handle made as that kind of control, else null.
template <typename W> W* widgetOf(Handle h, Kind kind) {
    Record* r = find(h);
    return r && r->kind == kind ? static_cast<W*>(r->widget.data()) : nullptr;
}
Record* findWidget(const QObject* widget); // the record whose widget (or outer window) this is
std::map<Handle, std::unique_ptr<Record>>& table();

QString toQt(const xb::Text& text);
xb::Text fromQt(const QString& text);
QColor toQColor(Colour c);
Colour fromQColor(const QColor& c);

// Delivers a message to the handler, catching what it throws (see message_loop.h).
std::optional<std::int64_t> deliver(Handle h, unsigned message, std::uint64_t wParam, std::int64_t lParam);
// Runs a callback from a Qt signal as deliver runs the handler: what it throws waits, and ends
// the innermost loop.
void guarded(const std::function<void()>& callback);
// Whether an exception is waiting to be thrown again outside Qt.
bool exceptionPending();
// Delivers the messages posted so far, and those they post in turn, before a key press: as on
// Windows, a posted message comes before the keys typed after it, so a key that a handler posts
// (the first character of a cell editor it opened, an Enter that ends an edit) is not overtaken
// by the keys typed ahead of it.
void deliverPostedBeforeInput();
// Forgets a quit that was posted, so that loops run again (for tests that go on after one).
void forgetQuit();
void rethrowPending();
// Called when widgets appear, to hook the event filter and the signals on them.
void attach(Record& record);
// The widget that stands for the window in the key and focus events Qt sends.
Handle handleOfFocusWidget(QWidget* w);
// Schedules the paint messages of a self-drawn window.
void queuePaint(Record& record);
// Ends the painters that draw on a window's image before the image is replaced or freed.
void endPaintersOn(Handle h);
// Tells an MDI client's children when they become the active child and when they stop being it
// (WM_MDIACTIVATE: wParam the child left, lParam the child taken), whichever widget has the focus.
void hookMdiClient(Record& client);
// The MDI keys, seen before the focused widget: Ctrl+F4 closes the active child of the client that
// the focus is in (or that the focus widget's window holds), through WM_SYSCOMMAND SC_CLOSE; Ctrl+F6
// activates the next child (SC_NEXTWINDOW), with Shift the previous one. Takes the key press and
// the shortcut override that comes before it, so that no shortcut of Qt's claims the keys.
bool mdiKeys(QObject* object, QEvent* event);
// Sends WM_SYSCOMMAND; what the window leaves unanswered is done as by default (closing,
// minimizing, the next MDI child ...).
void sendSysCommand(Handle window, std::int64_t command);
void defaultSysCommand(Handle window, std::int64_t command);
// The icon an MDI child shows until it is given one of its own.
QIcon defaultChildIcon();
// Erases a self-drawn window's image with its background brush, or its colour.
void eraseImage(QImage& image, const Record& record);
// Sends a bar's steps to its owner (a window's own bar) or to the control's parent.
void hookScrollBar(QScrollBar* bar, Handle owner, bool own);
// Places a self-drawn window's own scroll bars along its right and bottom edges.
void layoutScrollBars(Record& record);
// The client size of a window: its widget less its own scroll bars.
QSize clientSize(const Record& record);
// Destroys the window's timers (when it dies).
void dropTimers(Handle h);
// Ends the modal loop that runs for the window, if any.
void endLoopOf(Record& record);
// Qt's key codes and the virtual-key codes, both ways (0 and Qt::Key_unknown when none).
int virtualKeyOf(int qtKey);
int qtKeyOf(int virtualKey);
// The numeric pad's operator keys (* + - . /), which Qt tells apart by a modifier: the virtual-key
// code of a key pressed there (0 for the others), and the Qt key of such a code (0 for others).
int keypadVirtualKeyOf(int qtKey);
int qtKeypadKeyOf(int virtualKey);
// The virtual-key code of a key event, the numeric pad's own codes included.
int virtualKeyOf(const QKeyEvent* event);
// The modifiers of the key press being delivered now (none outside one).
Qt::KeyboardModifiers keyEventModifiers();
// Makes a synthesized key event reach the widget as typed, past the event filter.
void typeIntoWidget(Record& record, unsigned message, std::uint64_t wParam);

} // namespace kit::detail
