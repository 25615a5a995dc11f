// Windows behind handles: creating the widget that a class name and style ask for, and the calls
// that ask or change what a window shows.
#include "platform/kit/window.h"

#include "platform/host/path.h"
#include "platform/kit/gdi_objects.h"
#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"
#include "platform/kit/scroll_bars.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace kit {

namespace detail {

namespace {

// Keeps one Record per window in a map keyed by handle, and ties it to its Qt widget through the
// dynamic property "brivantHandle". createWindow picks a Kind from class name and style, builds
// the widget, registers the Record and then settles parent, text and place; later calls start from
// the handle and look the Record up again. Self-drawn windows paint in two steps: invalidate marks
// the Record and queues a paint, updateWindow has the window's handler erase and draw, and Canvas
// copies the finished image to the screen. destroyWindow runs the handlers while the Records still
// live, then takes the widgets down, and erases the Records last.
Handle counter = 0x1000;
// Handles only grow, so walking the map visits windows in creation order, which childrenOf and the
// tab order rest on. The unique_ptr keeps a Record at one address while others are added or
// erased.
std::map<Handle, std::unique_ptr<Record>> records;

// Qt's own tab chain stays off: a widget never moves the focus by itself.
template <class W> class NoTab : public W {
public:
    using W::W;

protected:
    // False tells Qt that the focus did not move, so a Tab goes on to the widget as an ordinary
    // key press. The order of the stops comes from nextTabStop instead.
    bool focusNextPrevChild(bool) override { return false; }
};

// A self-drawn window: painting copies the image that the window's handler drew.
class Canvas : public NoTab<QWidget> {
public:
    // Holds the handle, not the Record: Qt may still send events to a canvas after destroyWindow
    // has dropped its Record, and the lookup then finds nothing.
    explicit Canvas(Handle h)
        : handle_(h) {
        // Not marked opaque: Qt would then move a child by copying pixels of a backing store that
        // a window re-framed under a menu bar does not have yet.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Without an image yet, a blank one is drawn for this event alone and not kept; resizeEvent is
    // what gives the Record its image.
    void paintEvent(QPaintEvent*) override {
        Record* r = detail::find(handle_);
        if (!r) return;
        QPainter painter(this);
        if (r->image.isNull()) {
            // A QImage with no width or height is null and cannot be painted on, hence at least
            // one pixel each way.
            QImage blank(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            eraseImage(blank, *r);
            painter.drawImage(0, 0, blank);
        } else
            painter.drawImage(0, 0, r->image);
        // The image is shown as it stands even when it is out of date; the fresh drawing is asked
        // for through the queue.
        if (r->invalid) queuePaint(*r);
    }
    // Gives the image the new size and keeps the old picture at its top left. Going from 100 by 50
    // to 120 by 40 leaves 20 columns of background at the right and cuts 10 rows at the bottom
    // until the handler has drawn again.
    void resizeEvent(QResizeEvent*) override {
        Record* r = detail::find(handle_);
        if (!r) return;
        QSize want = size().expandedTo(QSize(1, 1));
        if (r->image.size() != want) {
            // A QPainter must not outlive the image it draws on, so painters on the old one end
            // before it is replaced.
            endPaintersOn(handle_);
            QImage next(want, QImage::Format_RGB32);
            eraseImage(next, *r);
            if (!r->image.isNull()) {
                QPainter p(&next);
                p.drawImage(0, 0, r->image);
            }
            r->image = std::move(next);
        }
        layoutScrollBars(*r);
        r->invalid = true;
        queuePaint(*r);
    }

private:
    Handle handle_;
};

// Class names match in any case, and a class not listed here becomes a canvas that its handler
// draws. Rich text goes by prefix, so "RichEdit20A" counts as well as "RICHEDIT".
Kind kindOf(const xb::Text& className, std::uint32_t style) {
    xb::Text c = className.upper();
    if (c == "EDIT") return (style & style::EditMultiLine) ? Kind::Memo : Kind::Edit;
    if (c == "BUTTON") {
        // The button type is one number inside the masked bits, not a set of flags, so it is
        // compared whole. Push buttons, the default one included, fall to the last case.
        switch (style & style::ButtonTypeMask) {
        case style::CheckBox:
        case style::AutoCheckBox:
        case style::ThreeState:
        case style::AutoThreeState:
            return Kind::Check;
        case style::RadioButton:
        case style::AutoRadioButton:
            return Kind::Radio;
        case style::GroupBox:
            return Kind::Group;
        default:
            return Kind::Button;
        }
    }
    if (c == "STATIC") return Kind::Label;
    if (c == "COMBOBOX") return Kind::Combo;
    if (c == "LISTBOX") return Kind::List;
    if (c == "SCROLLBAR") return Kind::ScrollBar;
    if (c == "MSCTLS_PROGRESS32") return Kind::Progress;
    if (c == "SYSMONTHCAL32") return Kind::Calendar;
    if (c.view().starts_with("RICHEDIT")) return Kind::RichEdit;
    if (c == "MDICLIENT") return Kind::MdiClient;
    if (c == "#32770") return Kind::Dialog;
    if (c == "SYSTABCONTROL32") return Kind::Tabs;
    return Kind::Canvas;
}

// The text fields: a line, a memo or rich text, as their styles ask.
QWidget* makeTextWidget(Kind kind, const WindowRequest& wanted) {
    const std::uint32_t s = wanted.style;
    switch (kind) {
    case Kind::Edit: {
        auto* e = new NoTab<QLineEdit>();
        if (s & style::EditPassword) e->setEchoMode(QLineEdit::Password);
        e->setReadOnly(s & style::EditReadOnly);
        e->setAlignment((s & style::EditRight)    ? Qt::AlignRight | Qt::AlignVCenter
                        : (s & style::EditCenter) ? Qt::AlignCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
        e->setFrame(wanted.exStyle & ws::ExClientEdge || s & ws::Border);
        return e;
    }
    case Kind::Memo: {
        auto* m = new NoTab<QPlainTextEdit>();
        m->setReadOnly(s & style::EditReadOnly);
        // Scrolling sideways and wrapping exclude each other: with the HScroll style long lines
        // run on, without it they break at the window's width and the bar stays off.
        m->setLineWrapMode((s & ws::HScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        m->setVerticalScrollBarPolicy((s & ws::VScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        m->setHorizontalScrollBarPolicy((s & ws::HScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        m->setContextMenuPolicy(Qt::PreventContextMenu); // the field offers its own menu
        return m;
    }
    case Kind::RichEdit: {
        auto* t = new NoTab<QTextEdit>();
        t->setReadOnly(s & style::EditReadOnly);
        t->setAcceptRichText(true);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        t->setLineWrapMode((s & ws::HScroll) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
        return t;
    }
    default:
        // Not reached from makeWidget, which passes on just the kinds handled above; the two
        // helpers below keep to the same rule.
        return nullptr;
    }
}

// Push buttons, check boxes and radio buttons.
QWidget* makeButtonWidget(Kind kind, std::uint32_t s) {
    switch (kind) {
    case Kind::Button: {
        auto* b = new NoTab<QPushButton>();
        b->setAutoDefault(false);
        b->setDefault((s & style::ButtonTypeMask) == style::DefPushButton);
        return b;
    }
    case Kind::Check: {
        auto* c = new NoTab<QCheckBox>();
        std::uint32_t t = s & style::ButtonTypeMask;
        c->setTristate(t == style::ThreeState || t == style::AutoThreeState);
        return c;
    }
    case Kind::Radio: {
        auto* r = new NoTab<QRadioButton>();
        // Qt unchecks the neighbouring buttons just for the automatic type. With the plain type
        // the program has to clear the others itself.
        r->setAutoExclusive((s & style::ButtonTypeMask) == style::AutoRadioButton);
        return r;
    }
    default:
        return nullptr;
    }
}

// Combo boxes and list boxes.
QWidget* makeListWidget(Kind kind, std::uint32_t s) {
    switch (kind) {
    case Kind::Combo: {
        auto* c = new NoTab<QComboBox>();
        // The low two bits are a number that names the combo's type, so they are compared whole.
        // Types other than these two let the user choose from the list but not type.
        c->setEditable((s & 3) == style::ComboDropDown || (s & 3) == style::ComboSimple);
        // Qt would otherwise add typed text to the list when Enter is pressed.
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    }
    case Kind::List: {
        auto* l = new NoTab<QListWidget>();
        // The extended mode wins when both styles are set; with neither, the list keeps Qt's
        // single selection.
        if (s & (style::ListMultiple | style::ListExtended))
            l->setSelectionMode((s & style::ListExtended) ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::MultiSelection);
        l->setSortingEnabled(s & style::ListSort);
        return l;
    }
    default:
        return nullptr;
    }
}

// Makes the widget without a parent; createWindow places it afterwards. A canvas gets the handle
// because it looks up its own Record, while other widgets are found through the property. The
// answer is never null, as a kind without a case gets a canvas, and createWindow relies on that.
QWidget* makeWidget(Kind kind, Handle h, const WindowRequest& wanted) {
    const std::uint32_t s = wanted.style;
    switch (kind) {
    case Kind::Canvas:
    case Kind::Dialog:
        return new Canvas(h);
    case Kind::Edit:
    case Kind::Memo:
    case Kind::RichEdit:
        return makeTextWidget(kind, wanted);
    case Kind::Button:
    case Kind::Check:
    case Kind::Radio:
        return makeButtonWidget(kind, s);
    case Kind::Combo:
    case Kind::List:
        return makeListWidget(kind, s);
    case Kind::Group:
        return new NoTab<QGroupBox>();
    case Kind::Label: {
        auto* l = new NoTab<QLabel>();
        std::uint32_t t = s & style::StaticTypeMask;
        l->setAlignment(t == style::StaticCenter  ? Qt::AlignHCenter | Qt::AlignTop
                        : t == style::StaticRight ? Qt::AlignRight | Qt::AlignTop
                                                  : Qt::AlignLeft | Qt::AlignTop);
        // The static types compare as numbers: left, centre and right are 0, 1 and 2 and wrap,
        // while a higher type stays on one line.
        l->setWordWrap(t <= style::StaticRight);
        return l;
    }
    case Kind::ScrollBar:
        return new NoTab<QScrollBar>((s & style::ScrollVertical) ? Qt::Vertical : Qt::Horizontal);
    case Kind::Progress:
        return new NoTab<QProgressBar>();
    case Kind::Calendar:
        return new NoTab<QCalendarWidget>();
    case Kind::MdiClient:
        return new NoTab<QMdiArea>();
    case Kind::Tabs: {
        auto* t = new NoTab<QTabBar>();
        t->setExpanding(false);
        t->setDrawBase(true);
        return t;
    }
    }
    return new Canvas(h);
}

// Turns the styles of a window that is no child into Qt's flags. Minimise and maximise buttons
// need the system menu style too, and a window of the dialog kind never gets them.
Qt::WindowFlags topLevelFlags(Kind kind, std::uint32_t s, std::uint32_t ex) {
    Qt::WindowFlags f;
    // The caption style is made of two bits, one of which is the border style, so it must be
    // compared whole. A popup with just a border would otherwise count as captioned and get a
    // title bar.
    if ((s & ws::Popup) && (s & ws::Caption) != ws::Caption) {
        f = Qt::Tool | Qt::FramelessWindowHint;
    } else {
        f = (kind == Kind::Dialog || (s & style::DialogModalFrame)) ? Qt::Dialog : Qt::Window;
        // The customising hint switches off the buttons Qt adds by itself, so just the ones named
        // here show.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (s & ws::SysMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((s & ws::SysMenu) && (s & ws::MinimizeBox) && kind != Kind::Dialog)
            f |= Qt::WindowMinimizeButtonHint;
        if ((s & ws::SysMenu) && (s & ws::MaximizeBox) && kind != Kind::Dialog)
            f |= Qt::WindowMaximizeButtonHint;
    }
    if (ex & ws::ExTopmost) f |= Qt::WindowStaysOnTopHint;
    return f;
}

// An MDI child's frame shows the buttons its style asks for; its caption, system menu and close
// button it always has.
Qt::WindowFlags subWindowFlags(std::uint32_t s) {
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (s & ws::MinimizeBox) f |= Qt::WindowMinimizeButtonHint;
    if (s & ws::MaximizeBox) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

} // namespace

// Counts before it answers, so the first handle is 0x1001. 0 is not given out and can stand for
// "no window".
Handle nextHandle() {
    return ++counter;
}
// The map itself, in which destroyWindow's Records stay for a while after they stop being alive;
// find leaves those out.
std::map<Handle, std::unique_ptr<Record>>& table() {
    return records;
}

// A Record that is being taken down counts as missing even while it is still in the map, so a
// pointer from here belongs to a live window. It may dangle once a handler has run, since that can
// destroy the window; callers then look it up again.
Record* find(Handle h) {
    auto it = records.find(h);
    return it == records.end() || !it->second->alive ? nullptr : it->second.get();
}

// Climbs from an inner part, such as the viewport of a memo, to the nearest object that carries a
// handle. That object decides: if its Record is dead the answer is null, and the search does not
// go on to the parent.
Record* findWidget(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent()) {
        QVariant v = o->property("brivantHandle");
        if (v.isValid()) return find(v.toLongLong());
    }
    return nullptr;
}

Handle handleOfFocusWidget(QWidget* w) {
    Record* r = findWidget(w);
    return r ? r->handle : 0;
}

QWidget* container(Record& r) {
    return r.widget;
}

} // namespace detail

using namespace detail;

namespace {
// Set when createWindow fails and not cleared by a later success, so it tells something just after
// an answer of 0.
xb::Text createError;
} // namespace

xb::Text lastCreateError() {
    return createError;
}

// A parent of 0 is allowed, but a handle that no longer names a window makes the call fail with 0
// before anything is built.
Handle createWindow(const WindowRequest& wanted) {
    start();
    Record* parent = wanted.parent ? find(wanted.parent) : nullptr;
    if (wanted.parent && !parent) {
        createError = xb::Text("the parent window ") + xb::Text(std::to_string(wanted.parent)) +
                      " does not exist (invalid window handle)";
        return 0;
    }
    auto rec = std::make_unique<Record>();
    Record& r = *rec;
    r.handle = nextHandle();
    r.className = wanted.className;
    r.style = wanted.style;
    r.exStyle = wanted.exStyle;
    r.id = wanted.id;
    r.parent = wanted.parent;
    r.kind = kindOf(wanted.className, wanted.style);
    r.background = 0xFFFFFF;
    QWidget* w = makeWidget(r.kind, r.handle, wanted);
    w->setProperty("brivantHandle", QVariant::fromValue<qlonglong>(r.handle));
    r.widget = w;
    r.outer = w;
    // The Record must be in the map before the calls below, which find it by handle. Moving the
    // unique_ptr does not move the Record, so `r` stays valid.
    records.emplace(r.handle, std::move(rec));

    // Both are needed. A child style without a parent makes a top-level window, and a parent
    // without the child style becomes the new window's owner.
    const bool child = (wanted.style & ws::Child) && parent;
    if (child && parent->kind == Kind::MdiClient && (r.kind == Kind::Canvas || r.kind == Kind::Dialog)) {
        auto* area = static_cast<QMdiArea*>(parent->widget.data());
        // Qt wraps the widget in a frame. From here `outer` is that frame, which is moved, shown
        // and titled, and `widget` is the content, which takes colours and the focus.
        QMdiSubWindow* sub = area->addSubWindow(w, subWindowFlags(wanted.style));
        // Qt sets this attribute on frames that it makes itself; left on, closing the frame would
        // delete the widget under a Record that still lives.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        // The frame carries the handle too, so that findWidget also answers for its caption and
        // border.
        sub->setProperty("brivantHandle", QVariant::fromValue<qlonglong>(r.handle));
        sub->setWindowIcon(defaultChildIcon());
        r.outer = sub;
    } else if (child) {
        w->setParent(parent->widget);
    } else {
        QWidget* owner = parent ? parent->outer->window() : nullptr;
        Qt::WindowFlags flags = topLevelFlags(r.kind, wanted.style, wanted.exStyle);
        // A tip stands beside the window that has the focus and never takes it away: were it
        // activated, the control it speaks for would lose the focus and close it at once.
        if (wanted.className.trimmed().upper() == "TTOOLTIP")
            flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
        r.outer->setParent(owner, flags);
    }
    attach(r);
    if (r.kind == Kind::Canvas || r.kind == Kind::Dialog) {
        // The bars the style asks for, with nothing to scroll yet: they show once a range is set.
        for (int bar : {sb::Vert, sb::Horz})
            if (wanted.style & (bar == sb::Vert ? ws::VScroll : ws::HScroll)) {
                showScrollBar(r.handle, bar, true);
                setScrollRange(r.handle, bar, 0, 0);
            }
    }
    setWindowText(r.handle, wanted.caption);
    if (wanted.style & ws::Disabled) w->setEnabled(false);
    if (wanted.exStyle & ws::ExAcceptFiles) w->setAcceptDrops(true);
    // Placed before it is shown. A top-level window has no known frame yet, so it takes the size
    // whole, and moveWindow notes that size for later.
    moveWindow(r.handle, wanted.rect.left, wanted.rect.top, wanted.rect.width(), wanted.rect.height());
    // Qt shows a child together with its parent unless it was hidden by a call, so a child without
    // the visible style is hidden here. A top-level window simply stays unshown.
    if (wanted.style & ws::Visible)
        r.outer->show();
    else if (child)
        r.outer->setVisible(false);
    return r.handle;
}

void destroyWindow(Handle h) {
    Record* r = find(h);
    if (!r) return;
    // The window first, then its children and owned windows, as Windows sends WM_DESTROY.
    std::vector<Handle> order{h};
    // The list grows while it is walked, level by level: for a window with children a and b, where
    // a holds c, the order is window, a, b, c. The index is needed because push_back may move the
    // elements. Owned windows come along because they carry their owner in `parent` too.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (auto& [k, rec] : records)
            if (rec->alive && rec->parent == order[i]) order.push_back(k);
    // All Records are still alive here, so a handler can ask about its window and its children.
    // Each handle is looked up again because an earlier handler may have destroyed it.
    for (Handle each : order) {
        Record* d = find(each);
        if (!d) continue;
        deliver(each, wm::Destroy, 0, 0);
    }
    for (Handle each : order) {
        auto it = records.find(each);
        if (it == records.end() || !it->second->alive) continue;
        Record& d = *it->second;
        // Cleared first: what Qt sets off while the widget is being hidden no longer finds the
        // Record.
        d.alive = false;
        endPaintersOn(each);
        dropTimers(each);
        endLoopOf(d);
        if (d.outer) {
            d.outer->hide();
            // An invalid value removes the property, so a search from inside the dying widget
            // climbs on to its parent.
            d.outer->setProperty("brivantHandle", QVariant());
            if (d.widget) d.widget->setProperty("brivantHandle", QVariant());
            // Deleted later, since the call may come from one of the widget's own events. Apart
            // from the window asked for, a widget that has a Qt parent is left for that parent to
            // delete.
            if (each == h || !d.outer->parent()) d.outer->deleteLater();
        }
    }
    // Erasing waits until the loop above is through; a handle that is already gone is no error.
    for (Handle each : order)
        records.erase(each);
}

bool isWindow(Handle h) {
    return find(h) != nullptr;
}

xb::Text className(Handle h) {
    Record* r = find(h);
    return r ? r->className : xb::Text();
}
std::uint32_t windowStyle(Handle h) {
    Record* r = find(h);
    return r ? r->style : 0;
}
std::uint32_t windowExStyle(Handle h) {
    Record* r = find(h);
    return r ? r->exStyle : 0;
}
// Of the new style just the enabled state reaches the widget. The other bits are stored and
// answered by windowStyle, while the widget stays as it was built.
void setWindowStyle(Handle h, std::uint32_t s) {
    if (Record* r = find(h)) {
        r->style = s;
        if (r->widget) r->widget->setEnabled(!(s & ws::Disabled));
    }
}
void setWindowExStyle(Handle h, std::uint32_t ex) {
    Record* r = find(h);
    if (!r) return;
    r->exStyle = ex;
    // Files dragged from the desktop are offered only to the windows that take them.
    if (r->widget) r->widget->setAcceptDrops((ex & ws::ExAcceptFiles) != 0);
}
int controlId(Handle h) {
    Record* r = find(h);
    return r ? r->id : 0;
}
// Answers 0 once the parent is gone, even though the Record still holds its number.
Handle parentOf(Handle h) {
    Record* r = find(h);
    return r && find(r->parent) ? r->parent : 0;
}

// Direct children only. Owned windows are left out, although destroyWindow takes them down as
// well.
std::vector<Handle> childrenOf(Handle h) {
    std::vector<Handle> out;
    for (auto& [k, rec] : records)
        if (rec->alive && rec->parent == h && (rec->style & ws::Child)) out.push_back(k);
    return out; // a std::map keeps creation order
}

// When several children share an id, the one created first is found; grandchildren are not
// searched.
Handle childById(Handle parent, int id) {
    for (Handle c : childrenOf(parent))
        if (controlId(c) == id) return c;
    return 0;
}

namespace {

// isEnabled is false too when a window around this one is disabled. isVisibleTo asks whether it
// would show if its top-level window did, so the order can be worked out before a dialog is on
// screen.
bool isTabStop(Handle h) {
    Record* r = find(h);
    return r && (r->style & ws::TabStop) && r->widget && r->widget->isEnabled() &&
           r->outer->isVisibleTo(r->outer->window());
}

// Depth first: a window comes before its own children, and those before its next sibling, so the
// controls inside a group stay together.
void collectStops(Handle under, std::vector<Handle>& out) {
    for (Handle c : childrenOf(under)) {
        if (isTabStop(c)) out.push_back(c);
        collectStops(c, out);
    }
}

} // namespace

// Goes round at both ends. With three stops, going back from the first gives (0 + 3 - 1) % 3 = 2,
// the last; adding n first keeps the unsigned index from wrapping below 0. A start that is no stop
// leads to the first or last one, and with no stops the focus stays at `from`.
Handle nextTabStop(Handle dialog, Handle from, bool previous) {
    std::vector<Handle> stops;
    collectStops(dialog, stops);
    if (stops.empty()) return from;
    auto it = std::find(stops.begin(), stops.end(), from);
    if (it == stops.end()) return previous ? stops.back() : stops.front();
    std::size_t i = std::size_t(it - stops.begin());
    std::size_t n = stops.size();
    return stops[previous ? (i + n - 1) % n : (i + 1) % n];
}

xb::Text windowText(Handle h) {
    Record* r = find(h);
    if (!r || !r->widget) return {};
    QWidget* w = r->widget;
    switch (r->kind) {
    case Kind::Edit:
        return fromQt(static_cast<QLineEdit*>(w)->text());
    case Kind::Memo:
        // Qt ends a line with one character, the answer with two: "a\nb" becomes four characters
        // and b moves from position 2 to 3. The positions in text_edit.h count this way.
        return fromQt(static_cast<QPlainTextEdit*>(w)->toPlainText().replace("\n", "\r\n"));
    case Kind::RichEdit:
        return fromQt(static_cast<QTextEdit*>(w)->toPlainText().replace("\n", "\r\n"));
    case Kind::Button:
        // A button that shows only its picture keeps its text aside.
        if (w->property("brivantPictureOnly").toBool())
            return fromQt(w->property("brivantCaption").toString());
        return fromQt(static_cast<QAbstractButton*>(w)->text());
    case Kind::Check:
    case Kind::Radio:
        return fromQt(static_cast<QAbstractButton*>(w)->text());
    case Kind::Group:
        return fromQt(static_cast<QGroupBox*>(w)->title());
    case Kind::Label:
        // The text as given, with its "&" before the hot letter.
        return w->property("brivantText").isValid() ? fromQt(w->property("brivantText").toString())
                                                    : fromQt(static_cast<QLabel*>(w)->text());
    case Kind::Combo:
        return fromQt(static_cast<QComboBox*>(w)->currentText());
    // The other kinds have their text as the title of the outer widget, which for an MDI child is
    // its frame.
    default:
        return fromQt(r->outer->windowTitle());
    }
}

// The counterpart of windowText and has to store each kind's text where that one reads it.
void setWindowText(Handle h, const xb::Text& text) {
    Record* r = find(h);
    if (!r || !r->widget) return;
    QWidget* w = r->widget;
    QString q = toQt(text);
    switch (r->kind) {
    case Kind::Edit:
        static_cast<QLineEdit*>(w)->setText(q);
        break;
    case Kind::Memo:
        // Back to Qt's single line breaks. setPlainText also empties the undo history, here and
        // for rich text.
        static_cast<QPlainTextEdit*>(w)->setPlainText(q.replace("\r\n", "\n"));
        break;
    case Kind::RichEdit:
        static_cast<QTextEdit*>(w)->setPlainText(q.replace("\r\n", "\n"));
        break;
    case Kind::Button:
        if (w->property("brivantPictureOnly").toBool()) {
            w->setProperty("brivantCaption", q);
            break;
        }
        static_cast<QAbstractButton*>(w)->setText(q);
        break;
    case Kind::Check:
    case Kind::Radio:
        static_cast<QAbstractButton*>(w)->setText(q);
        break;
    case Kind::Group:
        static_cast<QGroupBox*>(w)->setTitle(q);
        break;
    case Kind::Label: {
        // A label shows its hot letter without the "&" ("&&" is one "&").
        w->setProperty("brivantText", q);
        QString shown;
        // A "&" is skipped and the character after it taken as it is, so "R&&D &x" shows as "R&D
        // x". A lone "&" at the very end has nothing after it and is kept.
        for (qsizetype i = 0; i < q.size(); ++i) {
            if (q[i] == '&' && i + 1 < q.size()) ++i;
            shown += q[i];
        }
        static_cast<QLabel*>(w)->setText(shown);
        break;
    }
    case Kind::Combo:
        // A combo that cannot be typed in ignores the text; its shown entry changes by selection.
        if (auto* c = static_cast<QComboBox*>(w); c->isEditable()) c->setEditText(q);
        break;
    default:
        r->outer->setWindowTitle(q);
        break;
    }
}

namespace {

// An MDI child's frame is not a window to Qt, so it is placed like a child.
bool isTopLevel(const Record& r) {
    return r.outer && r.outer->isWindow();
}

// What a top-level window's frame adds to its client size (nothing until it has been shown).
QSize frameExtra(const Record& r) {
    if (!isTopLevel(r) || !r.outer->isVisible()) return {};
    return r.outer->frameGeometry().size() - r.outer->geometry().size();
}

} // namespace

// On the screen and with the frame for a top-level window; for others relative to the widget's Qt
// parent.
Rect windowRect(Handle h) {
    Record* r = find(h);
    if (!r || !r->outer) return {};
    QRect g = isTopLevel(*r) ? r->outer->frameGeometry() : r->outer->geometry();
    // While hidden, the frame is not counted in, so the size last asked for is answered instead.
    if (isTopLevel(*r) && !r->outer->isVisible()) {
        QVariant want = r->outer->property("brivantOuterSize");
        if (want.isValid()) g.setSize(want.toSize());
    }
    // The order is top, left, bottom, right. Bottom and right are worked out from the size because
    // QRect's own bottom() and right() are one pixel less.
    return Rect{g.top(), g.left(), g.top() + g.height(), g.left() + g.width()};
}

Rect clientRect(Handle h) {
    Record* r = find(h);
    if (!r || !r->widget) return {};
    QSize s = clientSize(*r);
    return Rect{0, 0, s.height(), s.width()};
}

void moveWindow(Handle h, int left, int top, int width, int height) {
    Record* r = find(h);
    if (!r || !r->outer) return;
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (isTopLevel(*r)) {
        // Window sizes include the frame; Qt sizes the client, so take the frame off once known.
        r->outer->setProperty("brivantOuterSize", QSize(width, height));
        // With a frame that adds 16 by 39, a request for 816 by 639 gives a client of 800 by 600.
        // Before the first showing the frame counts as nothing, and showWindow makes up for it
        // from the property.
        QSize extra = frameExtra(*r);
        // For a top-level window move places the corner of the frame while resize sizes the
        // client; setGeometry would place the client's corner and push the frame outside.
        r->outer->move(left, top);
        r->outer->resize(std::max(width - extra.width(), 1), std::max(height - extra.height(), 1));
    } else {
        r->outer->setGeometry(left, top, width, height);
    }
}

Point clientToScreen(Handle h, Point p) {
    Record* r = find(h);
    if (!r || !r->widget) return p;
    QPoint q = r->widget->mapToGlobal(QPoint(p.x, p.y));
    return {q.x(), q.y()};
}

Point screenToClient(Handle h, Point p) {
    Record* r = find(h);
    if (!r || !r->widget) return p;
    QPoint q = r->widget->mapFromGlobal(QPoint(p.x, p.y));
    return {q.x(), q.y()};
}

// The widget under the point may be an inner part, so the nearest window around it answers. Where
// there is no widget of this program the answer is 0.
Handle windowFromPoint(Point screen) {
    QWidget* w = QApplication::widgetAt(QPoint(screen.x, screen.y));
    Record* r = w ? findWidget(w) : nullptr;
    return r ? r->handle : 0;
}

void showWindow(Handle h, int command) {
    Record* r = find(h);
    if (!r || !r->outer) return;
    QWidget* o = r->outer;
    switch (command) {
    case sw::Hide:
        o->hide();
        break;
    case sw::Minimized:
    case sw::Minimize:
        o->showMinimized();
        break;
    case sw::Maximize:
        o->showMaximized();
        break;
    case sw::Restore:
    case sw::Normal:
        o->showNormal();
        break;
    default:
        o->show();
        break;
    }
    // The style follows the command, not what is on screen: a child shown inside a hidden parent
    // has the bit set while isVisible still answers false.
    if (command != sw::Hide)
        r->style |= ws::Visible;
    else
        r->style &= ~ws::Visible;
    if (command != sw::Hide && isTopLevel(*r)) {
        // Now that the frame is known, the outer size asked for can be met; a window that is
        // maximised or minimised keeps that state when it is only shown.
        QVariant want = o->property("brivantOuterSize");
        if (want.isValid() && !o->isMaximized() && !o->isMinimized()) {
            QSize extra = frameExtra(*r);
            QSize s = want.toSize();
            o->resize(std::max(s.width() - extra.width(), 1), std::max(s.height() - extra.height(), 1));
        }
        if (command != sw::NoActivate) o->activateWindow();
    }
}

bool isVisible(Handle h) {
    Record* r = find(h);
    return r && r->outer && r->outer->isVisible();
}
bool isIconic(Handle h) {
    Record* r = find(h);
    return r && r->outer && r->outer->isMinimized();
}
bool isZoomed(Handle h) {
    Record* r = find(h);
    return r && r->outer && r->outer->isMaximized();
}
// Answers no buttons for a window that is neither top-level nor in an MDI frame.
CaptionButtons captionButtons(Handle h) {
    Record* r = find(h);
    if (!r || !r->outer || (!r->outer->isWindow() && !qobject_cast<QMdiSubWindow*>(r->outer.data())))
        return {};
    const Qt::WindowFlags f = r->outer->windowFlags();
    // Without the customising hint a frame shows every button.
    const bool all = !(f & Qt::CustomizeWindowHint);
    return {all || (f & Qt::WindowMinimizeButtonHint), all || (f & Qt::WindowMaximizeButtonHint),
            all || (f & Qt::WindowCloseButtonHint)};
}
// Keeps the style bit in step with the widget. isEnabled asks the widget itself and so also
// answers false under a disabled parent.
void enableWindow(Handle h, bool enable) {
    Record* r = find(h);
    if (!r || !r->widget) return;
    r->widget->setEnabled(enable);
    if (enable)
        r->style &= ~ws::Disabled;
    else
        r->style |= ws::Disabled;
}
bool isEnabled(Handle h) {
    Record* r = find(h);
    return r && r->widget && r->widget->isEnabled();
}
void raiseWindow(Handle h) {
    if (Record* r = find(h); r && r->outer) r->outer->raise();
}

// The window is activated first, as a widget gets the keyboard only in the active one.
// setActiveWindow makes Qt count it as active at once, without waiting for the window system. In a
// hidden window the widget is just remembered as the one to get the focus.
void setFocus(Handle h) {
    Record* r = find(h);
    if (!r || !r->widget) return;
    QWidget* top = r->outer->window();
    if (top && top->isVisible() && !top->isActiveWindow()) {
        top->activateWindow();
        QApplication::setActiveWindow(top);
    }
    r->widget->setFocus(Qt::OtherFocusReason);
}

Handle focusedWindow() {
    return handleOfFocusWidget(QApplication::focusWidget());
}

Handle activeWindow() {
    QWidget* w = QApplication::activeWindow();
    Record* r = w ? findWidget(w) : nullptr;
    return r ? r->handle : 0;
}

// Starts from the palette in use, so a colour given as kNone stays as it was.
void setWindowColours(Handle h, Colour text, Colour pane) {
    Record* r = find(h);
    if (!r || !r->widget) return;
    QPalette p = r->widget->palette();
    // The colours are those of an enabled window: a disabled one keeps the style's greyed text, so
    // that what cannot be chosen looks so.
    if (text != kNone) {
        for (auto group : {QPalette::Active, QPalette::Inactive})
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(group, role, toQColor(text));
    }
    if (pane != kNone) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, toQColor(pane));
        // These kinds do not paint a background of their own, so without the fill the pane colour
        // would not show.
        if (r->kind == Kind::Label || r->kind == Kind::Check || r->kind == Kind::Radio ||
            r->kind == Kind::Group)
            r->widget->setAutoFillBackground(true);
    }
    r->widget->setPalette(p);
}

// A canvas uses the colour the next time its image is erased; nothing is redrawn here. The other
// kinds take it at once through their palette.
void setBackground(Handle h, Colour pane) {
    Record* r = find(h);
    if (!r) return;
    r->background = pane;
    if (r->kind != Kind::Canvas && r->kind != Kind::Dialog) setWindowColours(h, kNone, pane);
}

// Just the brush's handle is kept, and eraseImage looks it up at each erase.
void setBackgroundBrush(Handle h, std::int64_t brush) {
    Record* r = find(h);
    if (!r) return;
    r->backgroundBrush = brush;
    if (r->kind == Kind::Canvas || r->kind == Kind::Dialog) {
        if (!r->image.isNull()) eraseImage(r->image, *r);
        invalidate(h);
    }
}

void detail::eraseImage(QImage& image, const Record& record) {
    Gdi* g = record.backgroundBrush ? gdi(record.backgroundBrush) : nullptr;
    // A context that draws on the image now keeps it; its window is erased with the colour.
    if (!g || g->kind != Gdi::Kind::Brush || g->brush.style() == Qt::NoBrush || image.paintingActive()) {
        image.fill(toQColor(record.background));
        return;
    }
    QPainter p(&image);
    // The colour goes under the brush because a hatched or partly clear brush leaves gaps.
    p.fillRect(image.rect(), toQColor(record.background));
    p.fillRect(image.rect(), g->brush);
}

namespace {

// Waits for the first expose of a top-level window, then hands the call to the loop.
class ExposeWatch : public QObject {
public:
    // Belongs to the native window: if that goes before it was ever exposed, the watch goes with
    // it and the call is never made.
    ExposeWatch(QWindow* window, Handle h, std::function<void()> then)
        : QObject(window)
        , handle_(h)
        , then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* window = qobject_cast<QWindow*>(watched);
        // Qt also sends this event when a window stops being exposed, hence the second test.
        if (e->type() == QEvent::Expose && window && window->isExposed()) {
            // Taken off first, so that another expose before the deletion cannot hand on the
            // moved-out call.
            window->removeEventFilter(this);
            runLater(handle_, std::move(then_));
            deleteLater();
        }
        return false;
    }

public:
    // The zero timer runs from the event loop, so whenExposed returns before `then` is called. The
    // window may end in between, and then the call is dropped.
    static void runLater(Handle h, std::function<void()> then) {
        QTimer::singleShot(0, qApp, [h, then = std::move(then)] {
            if (find(h)) then();
        });
    }

private:
    Handle handle_;
    std::function<void()> then_;
};

} // namespace

void whenExposed(Handle h, std::function<void()> then) {
    Record* r = find(h);
    QWidget* widget = r ? (r->outer ? r->outer.data() : r->widget.data()) : nullptr;
    if (!widget) return;
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    // An already exposed window may get no further expose event, so waiting for one could last
    // forever.
    if (window && window->isExposed()) {
        ExposeWatch::runLater(h, std::move(then));
        return;
    }
    if (!window) {
        top->winId(); // the native window, to watch its expose
        window = top->windowHandle();
    }
    if (window) new ExposeWatch(window, h, std::move(then));
}

// Canvases need their handler to draw, so they are marked and queued; for other kinds Qt's own
// repaint is enough.
void invalidate(Handle h) {
    Record* r = find(h);
    if (!r || (r->kind != Kind::Canvas && r->kind != Kind::Dialog)) {
        if (r && r->widget) r->widget->update();
        return;
    }
    r->invalid = true;
    queuePaint(*r);
}

void updateWindow(Handle h) {
    Record* r = find(h);
    if (!r || !r->invalid) return;
    // Both flags are cleared before the handler runs: if it invalidates the window while drawing,
    // that asks for another paint instead of being wiped out afterwards.
    r->paintQueued = false;
    r->invalid = false;
    // A handler that answers other than 0 has erased the window itself. The Record is looked up
    // again after each delivery because a handler may destroy its own window.
    if (!deliver(h, wm::EraseBkgnd, 0, 0)) {
        if ((r = find(h)) && !r->image.isNull()) eraseImage(r->image, *r);
    }
    if (!find(h)) return;
    deliver(h, wm::Paint, 0, 0);
    if ((r = find(h)) && r->widget) r->widget->update();
}

void showWaitCursor() {
    // Qt stacks override cursors and needs one restore for each, so a second call before the
    // restore must not add another. The timer fires when the event loop runs again, which is when
    // the work that blocked it is over.
    static bool shown = false;
    if (shown || !QApplication::instance()) return;
    shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] {
        QApplication::restoreOverrideCursor();
        shown = false;
    });
}

namespace {

// The Windows cursor ids and the shapes that stand for them; any other id is the arrow.
constexpr std::pair<int, Qt::CursorShape> kCursorShapes[] = {
    {32512, Qt::ArrowCursor},     {32513, Qt::IBeamCursor},     {32514, Qt::WaitCursor},
    {32515, Qt::CrossCursor},     {32516, Qt::UpArrowCursor},   {32642, Qt::SizeFDiagCursor},
    {32643, Qt::SizeBDiagCursor}, {32644, Qt::SizeHorCursor},   {32645, Qt::SizeVerCursor},
    {32646, Qt::SizeAllCursor},   {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor},
    {32651, Qt::WhatsThisCursor},
};

} // namespace

void setCursorShape(Handle h, int cursor) {
    Record* r = find(h);
    if (!r || !r->widget) return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (const auto& [id, qt] : kCursorShapes)
        if (id == cursor) shape = qt;
    r->widget->setCursor(shape);
}

// The way back through the table. A shape that is not in it answers the arrow, 32512; 0 means
// there is no window.
int cursorShape(Handle h) {
    Record* r = find(h);
    if (!r || !r->widget) return 0;
    const Qt::CursorShape shape = r->widget->cursor().shape();
    for (const auto& [id, qt] : kCursorShapes)
        if (qt == shape) return id;
    return 32512;
}

void setToolTipText(Handle h, const xb::Text& text) {
    if (Record* r = find(h); r && r->widget) r->widget->setToolTip(toQt(text));
}

// Returns at once. The choice arrives later as a posted message that carries the item's id, and
// closing the menu without a choice posts nothing.
void popupMenu(Handle h, const std::vector<MenuItem>& items, Point screen, unsigned message) {
    Record* r = find(h);
    if (!r || !r->widget) return;
    auto* menu = new QMenu(r->outer);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : items) {
        if (item.separatorBefore) menu->addSeparator();
        QAction* action = menu->addAction(toQt(item.text));
        // Just a checked item is made checkable, so the others show no empty box.
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        // Copied because the choice comes when `items` may be gone; the handle is captured for the
        // same reason, as the Record may be gone too.
        int id = item.id;
        QObject::connect(action, &QAction::triggered, menu,
                         [h, id, message] { postMessage(h, message, std::uint64_t(id), 0); });
    }
    menu->popup(QPoint(screen.x, screen.y));
}

// A path that gives no icon leaves the present one. For a control the icon goes to the top-level
// window around it.
void setWindowIcon(Handle h, const xb::Text& path) {
    Record* r = find(h);
    if (!r || !r->outer || path.empty()) return;
    QIcon icon(QString::fromStdString(host::resolve(path.view())));
    if (icon.isNull()) return;
    // An MDI child's icon is its own; the frame keeps the one it has.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(r->outer.data()))
        sub->setWindowIcon(icon);
    else
        r->outer->window()->setWindowIcon(icon);
}

// A grab already held is released first in any case, so a handle without a window, such as 0, just
// lets the mouse go. Qt grants a grab to visible widgets only.
void captureMouse(Handle h) {
    if (QWidget* grabbing = QWidget::mouseGrabber()) grabbing->releaseMouse();
    if (Record* r = find(h); r && r->widget && r->widget->isVisible()) r->widget->grabMouse();
}

bool saveScreenshot(Handle h, const xb::Text& path) {
    // What is waiting is drawn first; it may also end the window.
    QApplication::processEvents();
    Record* r = find(h);
    if (!r || !r->outer) return false;
    // Draws the widget itself, so a top-level window is pictured without the system's frame, and
    // the format is PNG whatever the path ends in.
    QPixmap shot = r->outer->grab();
    return shot.save(QString::fromStdString(host::resolve(path.view())), "PNG");
}

} // namespace kit
