// The one event filter: Qt's events and the controls' signals become the Windows-numbered messages
// that the handler takes. An event is left to Qt only when every message it made was answered NIL.
#include "platform/host/path.h"
#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"
#include "platform/kit/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <map>

namespace kit::detail {

namespace {

// The drops being handled now, by number: each lives while its WM_DROPFILES is delivered.
std::map<std::uint64_t, std::vector<xb::Text>>& drops() {
    static auto* d = new std::map<std::uint64_t, std::vector<xb::Text>>();
    return *d;
}

// The local files a drag carries, as script paths; none when it carries anything else.
std::vector<xb::Text> localFiles(const QMimeData* data) {
    std::vector<xb::Text> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.push_back(fromQt(QString::fromStdString(host::toWindows(url.toLocalFile().toStdString()))));
    return files;
}

bool isExtended(int vkCode) {
    return (vkCode >= vk::Prior && vkCode <= vk::Down) || vkCode == vk::Insert || vkCode == vk::Delete;
}

// The character a key press types, as Windows-1252, or 0.
int charCode(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    QString t = k->text();
    if (t.isEmpty()) return 0;
    if ((k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z)
        return 1 + (k->key() - Qt::Key_A);
    xb::Text a = fromQt(t.left(1));
    return a.size() == 1 ? static_cast<unsigned char>(a[0]) : 0;
}

std::int64_t mousePoint(const QPointF& p) {
    return makeLong(int(p.x()), int(p.y()));
}

std::uint64_t mouseFlags(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
    std::uint64_t f = 0;
    if (b & Qt::LeftButton) f |= mk::LButton;
    if (b & Qt::RightButton) f |= mk::RButton;
    if (b & Qt::MiddleButton) f |= mk::MButton;
    if (m & Qt::ShiftModifier) f |= mk::Shift;
    if (m & Qt::ControlModifier) f |= mk::Control;
    return f;
}

// A key that types or commands, which the messages posted before it precede.
bool isKeyInput(QEvent::Type t) {
    return t == QEvent::KeyPress || t == QEvent::InputMethod;
}

bool typing = false;              // a synthesized key event is on its way to the widget
Qt::KeyboardModifiers delivering; // the modifiers of the key event whose messages are being delivered

class Filter : public QObject {
public:
    // A mouse event that a child ignores travels on to its parents: only its first stop counts.
    QEvent::Type lastMouseType = QEvent::None;
    quint64 lastMouseTime = 0;
    const QObject* lastMouseTarget = nullptr;

    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Close:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        if (typing) return false;
        if (!object->isWidgetType()) return false;
        if (isKeyInput(event->type())) {
            deliverPostedBeforeInput();
            if (exceptionPending()) return true;
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            // The MDI keys belong to the frame, whichever widget inside has the focus.
            if (mdiKeys(object, event)) return true;
            if (event->type() == QEvent::ShortcutOverride) return false;
        }
        if (object->property("brivantWindowBar").isValid()) return overOwnBar(object, event);
        Record* r = findWidget(object);
        if (!r) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            // Keys go to the focused widget first; what reaches its parents has been seen.
            if (QWidget* f = QApplication::focusWidget(); f && f != object) return false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: {
            auto* input = static_cast<QInputEvent*>(event);
            if (input->type() == lastMouseType && input->timestamp() == lastMouseTime &&
                lastMouseTarget != object && input->timestamp() != 0)
                return false;
            lastMouseType = input->type();
            lastMouseTime = input->timestamp();
            lastMouseTarget = object;
            break;
        }
        case QEvent::Move:
            // A move belongs to the window itself, not to what it contains.
            if (object != r->outer) return false;
            break;
        case QEvent::Resize:
            // A resize tells the client's new size. A window inside a frame of Qt's (an MDI
            // child's, a window under its menu bar) gets that size only when the frame lays it
            // out, after the frame's own resize: the client's resize is the one that counts.
            if (object != r->widget) return false;
            break;
        case QEvent::Close:
            // A window of Qt's own that one of ours owns (a message box, a picker) closes by
            // itself: its closing is no close request of the owner's.
            if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow() && w != r->outer) return false;
            break;
        default:
            break;
        }
        return translate(*r, object, event);
    }

private:
    // A window's own scroll bar is outside its client area: the mouse over it is WM_NCMOUSEMOVE,
    // and the bar itself handles the rest.
    static bool overOwnBar(QObject* bar, QEvent* event) {
        if (event->type() != QEvent::MouseMove) return false;
        Record* r = findWidget(bar->parent());
        auto* m = static_cast<QMouseEvent*>(event);
        QPointF g = m->globalPosition();
        if (r) deliver(r->handle, wm::NcMouseMove, 0, makeLong(int(g.x()), int(g.y())));
        return false;
    }

    bool translate(Record& r, QObject* object, QEvent* event) {
        const Handle h = r.handle;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(r, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            int code = virtualKeyOf(k);
            if (!code || k->isAutoRepeat()) return false;
            return deliver(h, wm::KeyUp, std::uint64_t(code), keyFlags(code, k)).has_value();
        }
        case QEvent::InputMethod: {
            // Dead keys and composed characters arrive here, already composed.
            auto* im = static_cast<QInputMethodEvent*>(event);
            xb::Text typed = fromQt(im->commitString());
            if (typed.empty()) return false;
            bool answered = false;
            for (std::size_t i = 0; i < typed.size() && find(h); ++i)
                answered |= deliver(h, wm::Char, static_cast<unsigned char>(typed[i]), 1).has_value();
            return answered;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(event);
            QPointF at = r.widget ? r.widget->mapFromGlobal(m->globalPosition()) : m->position();
            unsigned msg = mouseMessage(event->type(), m->button());
            if (!msg) return false;
            return deliver(h, msg, mouseFlags(m->buttons(), m->modifiers()), mousePoint(at)).has_value();
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            QPointF at = r.widget ? r.widget->mapFromGlobal(m->globalPosition()) : m->position();
            return deliver(h, wm::MouseMove, mouseFlags(m->buttons(), m->modifiers()), mousePoint(at))
                .has_value();
        }
        case QEvent::Wheel: {
            auto* w = static_cast<QWheelEvent*>(event);
            int delta = w->angleDelta().y();
            std::uint64_t wp = std::uint64_t(makeLong(int(mouseFlags(w->buttons(), w->modifiers())), delta));
            QPointF g = w->globalPosition();
            return deliver(h, wm::MouseWheel, wp, makeLong(int(g.x()), int(g.y()))).has_value();
        }
        case QEvent::Close: {
            // The window's handler decides; by default the window is destroyed, as Windows does.
            event->ignore();
            sendMessage(h, wm::Close, 0, 0);
            return true;
        }
        case QEvent::Move: {
            QPoint p = static_cast<QWidget*>(object)->pos();
            deliver(h, wm::Move, 0, makeLong(p.x(), p.y()));
            return false;
        }
        case QEvent::Resize: {
            QSize s = r.widget ? r.widget->size() : static_cast<QResizeEvent*>(event)->size();
            int how = r.outer && r.outer->isMaximized() ? 2 : r.outer && r.outer->isMinimized() ? 1 : 0;
            deliver(h, wm::Size, std::uint64_t(how), makeLong(s.width(), s.height()));
            return false;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return fileDrop(r, object, static_cast<QDropEvent*>(event));
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate: {
            if (object != r.outer) return false;
            bool on = event->type() == QEvent::WindowActivate;
            deliver(h, wm::NcActivate, on ? 1 : 0, 0);
            if (find(h)) deliver(h, wm::Activate, on ? 1 : 0, 0);
            return false;
        }
        default:
            return false;
        }
    }

    // Files dragged onto a window that takes them (WS_EX_ACCEPTFILES): accepted while they pass over
    // it, and on the drop one WM_DROPFILES with the drop's number and the client point.
    static bool fileDrop(Record& r, QObject* object, QDropEvent* drop) {
        if (!(r.exStyle & ws::ExAcceptFiles)) return false;
        std::vector<xb::Text> files = localFiles(drop->mimeData());
        if (files.empty()) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (drop->type() != QEvent::Drop) return true;
        const Handle h = r.handle;
        QPoint at = drop->position().toPoint();
        if (auto* w = qobject_cast<QWidget*>(object); w && r.widget && w != r.widget)
            at = r.widget->mapFromGlobal(w->mapToGlobal(at));
        const std::uint64_t number = std::uint64_t(nextHandle());
        drops()[number] = std::move(files);
        deliver(h, wm::DropFiles, number, makeLong(at.x(), at.y()));
        drops().erase(number);
        return true;
    }

    static std::int64_t keyFlags(int code, const QKeyEvent* k) {
        std::int64_t f = 1;
        if (isExtended(code)) f |= ExtendedKey;
        if (k->modifiers() & Qt::AltModifier) f |= AltDown;
        return f;
    }

    static unsigned mouseMessage(QEvent::Type t, Qt::MouseButton b) {
        const bool dbl = t == QEvent::MouseButtonDblClick;
        const bool down = t == QEvent::MouseButtonPress || dbl;
        switch (b) {
        case Qt::LeftButton:
            return dbl ? wm::LButtonDblClk : down ? wm::LButtonDown : wm::LButtonUp;
        case Qt::RightButton:
            return dbl ? wm::RButtonDblClk : down ? wm::RButtonDown : wm::RButtonUp;
        case Qt::MiddleButton:
            return down ? wm::MButtonDown : wm::MButtonUp;
        default:
            return 0;
        }
    }

    bool keyPress(Record& r, QKeyEvent* k) {
        const Handle h = r.handle;
        int code = virtualKeyOf(k);
        if (!code) {
            // A letter with no key code of its own (ñ, ç on a Spanish keyboard) is still typed.
            int ch = charCode(k);
            if (!ch || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
            return deliver(h, wm::Char, std::uint64_t(ch), 1).has_value();
        }
        struct Held {
            explicit Held(Qt::KeyboardModifiers m) { delivering = m; }
            ~Held() { delivering = Qt::NoModifier; }
        } held(k->key() == Qt::Key_Backtab ? k->modifiers() | Qt::ShiftModifier : k->modifiers());
        std::int64_t flags = keyFlags(code, k);
        if (k->modifiers() & Qt::AltModifier && code != vk::Menu) {
            auto down = deliver(h, wm::SysKeyDown, std::uint64_t(code), flags);
            if (!down && find(h) && code >= 'A' && code <= 'Z')
                deliver(h, wm::SysCommand, sc::KeyMenu, code + ('a' - 'A'));
            return true;
        }
        deliver(h, wm::GetDlgCode, std::uint64_t(code), 0);
        if (!find(h)) return true;
        bool answered = deliver(h, wm::KeyDown, std::uint64_t(code), flags).has_value();
        int ch = charCode(k);
        if (ch && find(h)) answered |= deliver(h, wm::Char, std::uint64_t(ch), flags).has_value();
        if (answered || !find(h)) return true;
        // Qt's own Tab and Esc handling stays off.
        return code == vk::Tab || code == vk::Escape;
    }
};

Filter* filter = nullptr;

void commandToParent(Handle h, unsigned code) {
    Record* r = find(h);
    if (!r || !find(r->parent)) return;
    deliver(r->parent, wm::Command, std::uint64_t(makeLong(r->id, int(code))), h);
}

// A combo box's list closing, however it closes (a choice, Esc, a click elsewhere): the list's
// pop-up hides.
class ListCloseWatch : public QObject {
public:
    ListCloseWatch(Handle h, QObject* parent)
        : QObject(parent)
        , handle_(h) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) commandToParent(handle_, notify::ComboCloseUp);
        return false;
    }

private:
    Handle handle_;
};

void focusChanged(QWidget* old, QWidget* now) {
    Handle was = old ? handleOfFocusWidget(old) : 0;
    Handle is = now ? handleOfFocusWidget(now) : 0;
    if (was == is) return;
    if (was) deliver(was, wm::KillFocus, std::uint64_t(is), 0);
    if (is && find(is)) deliver(is, wm::SetFocus, std::uint64_t(was), 0);
}

} // namespace

Qt::KeyboardModifiers keyEventModifiers() {
    return delivering;
}

void attach(Record& r) {
    if (!filter) {
        filter = new Filter();
        qApp->installEventFilter(filter);
        QObject::connect(qApp, &QApplication::focusChanged, filter, &focusChanged);
    }
    const Handle h = r.handle;
    QObject::connect(r.outer, &QObject::destroyed, filter, [h] {
        // Qt deleted the widget with its parent: the handle dies with it.
        auto it = table().find(h);
        if (it != table().end()) table().erase(it);
    });
    QWidget* w = r.widget;
    switch (r.kind) {
    case Kind::Button:
    case Kind::Check:
    case Kind::Radio:
        QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, filter,
                         [h] { commandToParent(h, notify::ButtonClicked); });
        break;
    case Kind::Edit:
        QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, filter,
                         [h] { commandToParent(h, notify::EditChange); });
        break;
    case Kind::Memo:
        QObject::connect(static_cast<QPlainTextEdit*>(w), &QPlainTextEdit::textChanged, filter,
                         [h] { commandToParent(h, notify::EditChange); });
        break;
    case Kind::RichEdit:
        QObject::connect(static_cast<QTextEdit*>(w), &QTextEdit::textChanged, filter,
                         [h] { commandToParent(h, notify::EditChange); });
        break;
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(w);
        QObject::connect(c, &QComboBox::activated, filter,
                         [h] { commandToParent(h, notify::ComboSelChange); });
        QObject::connect(c, &QComboBox::editTextChanged, filter,
                         [h] { commandToParent(h, notify::ComboEditChange); });
        if (QWidget* popup = c->view()->window(); popup && popup != c->window())
            popup->installEventFilter(new ListCloseWatch(h, c));
        break;
    }
    case Kind::List: {
        auto* l = static_cast<QListWidget*>(w);
        QObject::connect(l, &QListWidget::currentRowChanged, filter,
                         [h] { commandToParent(h, notify::ListSelChange); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, filter,
                         [h] { commandToParent(h, notify::ListDblClk); });
        break;
    }
    case Kind::ScrollBar:
        hookScrollBar(static_cast<QScrollBar*>(w), h, false);
        break;
    case Kind::Tabs:
        // The kit's own changes of the tabs are quiet; the user's choice is told.
        QObject::connect(static_cast<QTabBar*>(w), &QTabBar::currentChanged, filter, [h, w](int index) {
            if (index >= 0 && !w->property("brivantQuiet").toBool()) commandToParent(h, notify::TabSelChange);
        });
        break;
    case Kind::MdiClient:
        hookMdiClient(r);
        break;
    case Kind::Calendar:
        QObject::connect(static_cast<QCalendarWidget*>(w), &QCalendarWidget::selectionChanged, filter,
                         [h] { commandToParent(h, notify::ListSelChange); });
        break;
    default:
        break;
    }
}

void typeIntoWidget(Record& r, unsigned message, std::uint64_t wParam) {
    if (!r.widget) return;
    QWidget* target = r.widget->focusProxy() ? r.widget->focusProxy() : r.widget.data();
    if (auto* c = qobject_cast<QComboBox*>(r.widget.data()); c && c->lineEdit()) target = c->lineEdit();
    typing = true;
    if (message == wm::Char) {
        int ch = int(wParam & 0xFF);
        int key = ch == 8    ? Qt::Key_Backspace
                  : ch == 13 ? Qt::Key_Return
                  : ch == 9  ? Qt::Key_Tab
                             : Qt::Key_unknown;
        char raw = char(ch);
        QString text = ch == 8 || ch == 9 || ch == 13 ? QString() : toQt(xb::Text(std::string_view(&raw, 1)));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    } else {
        QKeyEvent press(QEvent::KeyPress, qtKeyOf(int(wParam)), Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    typing = false;
}

} // namespace kit::detail

namespace kit {

std::vector<xb::Text> droppedFiles(std::uint64_t drop) {
    auto it = detail::drops().find(drop);
    return it == detail::drops().end() ? std::vector<xb::Text>() : it->second;
}

} // namespace kit
