// Menus on Qt: our own menu windows (class "#32768") for bars and pop-ups, so that every step of a
// menu's life sends the owner the message Windows would, and owner-drawn items are drawn by the
// owner on the menu window's image before it is shown. A bar lives in a frame that the kit puts
// around a top-level window when it first gets a menu: the window's widget stays its client area.
#include "platform/kit/bitmaps.h"
#include "platform/kit/mdi.h"
#include "platform/kit/menu.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace kit {

using namespace detail;

namespace {

struct Item {
    unsigned flags = 0;
    std::int64_t id = 0; // the command id, or the sub-menu of a pop-up item
    xb::Text text;
    std::int64_t data = 0; // item data; the bitmap of an mf::Bitmap item
    bool measured = false;
    int width = 0;
    int height = 0;
    Menu popup() const { return (flags & mf::Popup) ? Menu(id) : 0; }
    bool separator() const { return (flags & mf::Separator) != 0; }
    bool ownerDrawn() const { return (flags & mf::OwnerDraw) != 0; }
    bool usable() const { return !separator() && !(flags & (mf::Grayed | mf::Disabled)); }
};

struct MenuData {
    bool bar = false;
    bool system = false;
    Handle shownOn = 0; // the window whose bar it is
    std::vector<Item> items;
};

std::map<Menu, MenuData>& menus() {
    static auto* m = new std::map<Menu, MenuData>();
    return *m;
}

MenuData* menuData(Menu m) {
    auto it = menus().find(m);
    return it == menus().end() ? nullptr : &it->second;
}

class MenuView;

struct WindowMenus {
    Menu bar = 0;
    Menu system = 0;
    Handle accelerators = 0;
    QPointer<QWidget> frame; // holds the bar above the window's widget
    QPointer<MenuView> barView;
};

std::map<Handle, WindowMenus>& windowMenus() {
    static auto* m = new std::map<Handle, WindowMenus>();
    return *m;
}

std::map<Handle, std::vector<Accelerator>>& acceleratorTables() {
    static auto* m = new std::map<Handle, std::vector<Accelerator>>();
    return *m;
}

// The structures of WM_MEASUREITEM and WM_DRAWITEM while they are handled, by their number.
std::map<std::int64_t, MeasureItemData*> measuring;
std::map<std::int64_t, DrawItemData*> drawing;

// Finds an item by position, or by command id in the menu and its sub-menus.
Item* findItem(Menu m, unsigned item, unsigned flags, Menu* in = nullptr, int* at = nullptr, int depth = 0) {
    MenuData* d = menuData(m);
    if (!d || depth > 16) return nullptr;
    if (flags & mf::ByPosition) {
        if (item >= d->items.size()) return nullptr;
        if (in) *in = m;
        if (at) *at = int(item);
        return &d->items[item];
    }
    for (std::size_t i = 0; i < d->items.size(); ++i) {
        Item& it = d->items[i];
        if (!it.popup() && it.id == std::int64_t(item)) {
            if (in) *in = m;
            if (at) *at = int(i);
            return &it;
        }
    }
    for (Item& it : d->items)
        if (Menu sub = it.popup())
            if (Item* found = findItem(sub, item, flags, in, at, depth + 1)) return found;
    return nullptr;
}

xb::Text withoutTab(const xb::Text& text, xb::Text* accel = nullptr) {
    auto tab = text.view().find('\t');
    if (tab == std::string_view::npos) return text;
    if (accel) *accel = xb::Text(text.view().substr(tab + 1));
    return xb::Text(text.view().substr(0, tab));
}

// The letter after a single "&", upper case, or 0.
int mnemonicOf(const xb::Text& text) {
    const xb::Text shown = withoutTab(text);
    std::string_view v = shown.view();
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        if (v[i] != '&') continue;
        if (v[i + 1] == '&') {
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(v[i + 1]);
        return (c >= 'a' && c <= 'z') ? c - 32 : c;
    }
    return 0;
}

int upperCode(int c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}

QString displayText(const xb::Text& text) {
    return toQt(text); // "&" is drawn as the underlined letter by Qt's mnemonic flag
}

std::optional<std::int64_t> tell(Handle owner, unsigned message, std::uint64_t w, std::int64_t l) {
    if (!find(owner)) return std::nullopt;
    return deliver(owner, message, w, l);
}

std::function<void(Handle)> shownHook;

// The window menus of MDI clients: pop-up -> client, and the children its list showed last.
struct WindowList {
    Handle client = 0;
    std::vector<Handle> listed;
};
std::map<Menu, WindowList>& windowLists() {
    static auto* m = new std::map<Menu, WindowList>();
    return *m;
}

constexpr std::int64_t kListSeparatorId = mdiFirstChildId - 1;

bool listedId(std::int64_t id) {
    return id == kListSeparatorId || (id >= mdiFirstChildId && id < mdiFirstChildId + mdiListedChildren);
}

// The client's children listed again at the end of its window menu.
void refreshWindowList(Menu m) {
    auto found = windowLists().find(m);
    MenuData* d = menuData(m);
    if (found == windowLists().end() || !d) return;
    WindowList& list = found->second;
    std::erase_if(d->items, [](const Item& it) { return !it.popup() && listedId(it.id); });
    list.listed.clear();
    for (Handle child : mdiChildren(list.client))
        if (isWindow(child) && int(list.listed.size()) < mdiListedChildren) list.listed.push_back(child);
    if (list.listed.empty()) return;
    d->items.push_back(Item{mf::Separator, kListSeparatorId, xb::Text()});
    const Handle active = mdiActiveChild(list.client);
    for (std::size_t i = 0; i < list.listed.size(); ++i) {
        const Handle child = list.listed[i];
        xb::Text text = "&" + xb::Text(std::to_string(i + 1)) + " " + windowText(child);
        d->items.push_back(
            Item{child == active ? mf::Checked : mf::String, mdiFirstChildId + std::int64_t(i), text});
    }
}

// The child that a chosen id of a window list names, or 0.
Handle listedChild(std::int64_t id) {
    if (id < mdiFirstChildId || id >= mdiFirstChildId + mdiListedChildren) return 0;
    for (auto& [menu, list] : windowLists()) {
        const std::size_t at = std::size_t(id - mdiFirstChildId);
        if (at < list.listed.size() && isWindow(list.listed[at])) return list.listed[at];
    }
    return 0;
}

struct Tracking;
Tracking& tracking();
void endTracking(std::int64_t chosen, bool choose);

constexpr int kFrame = 2; // a pop-up's border
// An owner-drawn item gets this much more room than it measures, for the margins it draws in.
constexpr int kOwnerDrawnBarRoom = 32, kOwnerDrawnPopupRoom = 12;

class MenuView : public QWidget {
public:
    MenuView(Menu m, Handle owner, bool bar, bool system, QWidget* parent)
        : QWidget(parent)
        , menu(m)
        , owner(owner)
        , isBar(bar)
        , isSystem(system) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        if (!bar) {
            // A menu never takes the focus from the window that opened it.
            setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
            setAttribute(Qt::WA_ShowWithoutActivating);
        }
        // The main event filter stops here: a menu window is no window of a script.
        setProperty("brivantHandle", QVariant::fromValue<qlonglong>(0));
        auto rec = std::make_unique<Record>();
        rec->handle = nextHandle();
        rec->className = "#32768";
        rec->widget = this;
        rec->outer = this;
        rec->background = systemColour(4);
        record = rec->handle;
        table().emplace(record, std::move(rec));
    }
    ~MenuView() override { retire(); }

    // Leaves the table of windows: the handle dies now, the widget later.
    void retire() {
        if (!record) return;
        if (Record* r = detail::find(record)) endPaintersOn(r->handle);
        table().erase(record);
        record = 0;
    }

    Menu menu;
    Handle owner;
    bool isBar;
    bool isSystem;
    Handle record = 0;
    std::vector<QRect> rects;
    int selected = -1;
    int parentPosition = 0; // this pop-up's position in the menu that opened it

    std::vector<Item>* items() {
        MenuData* d = menuData(menu);
        return d ? &d->items : nullptr;
    }

    // WM_MEASUREITEM for owner-drawn items not measured yet; plain items are measured here.
    void measure() {
        auto* list = items();
        if (!list) return;
        QFontMetrics fm(QApplication::font());
        for (std::size_t i = 0; i < list->size(); ++i) {
            Item& it = (*list)[i];
            if (it.measured) continue;
            if (it.ownerDrawn()) {
                MeasureItemData data;
                data.itemId = int(it.id);
                data.itemData = it.data;
                data.itemHeight = fm.height();
                std::int64_t token = nextHandle();
                measuring[token] = &data;
                tell(owner, wm::MeasureItem, 0, token);
                measuring.erase(token);
                if (!(list = items()) || i >= list->size()) return;
                Item& again = (*list)[i];
                again.width = std::max(data.itemWidth, 0);
                again.height = std::max(data.itemHeight, 0);
                again.measured = true;
                continue;
            }
            xb::Text accel;
            QString text = displayText(withoutTab(it.text, &accel)).remove('&');
            if (it.separator()) {
                it.width = 20;
                it.height = isBar ? 20 : 8;
            } else if ((it.flags & mf::Bitmap) && isBitmap(it.data)) {
                Point s = bitmapSize(it.data);
                it.width = s.x + (isBar ? 8 : 24);
                it.height = s.y + 4;
            } else if (isBar) {
                it.width = fm.horizontalAdvance(text) + 16;
                it.height = fm.height() + 8;
            } else {
                it.width = 24 + fm.horizontalAdvance(text) +
                           (accel.empty() ? 0 : 28 + fm.horizontalAdvance(toQt(accel))) + 24;
                it.height = std::max(fm.height() + 8, 22);
            }
            it.measured = true;
        }
    }

    // Places the items: a bar in rows of the given width, a pop-up in columns.
    QSize layOut(int width) {
        rects.clear();
        auto* list = items();
        if (!list) return QSize(width, 0);
        if (isBar) {
            int x = 0, y = 0, row = 0;
            std::vector<std::size_t> rowStart{0};
            for (std::size_t i = 0; i < list->size(); ++i) {
                const Item& it = (*list)[i];
                int w = std::max(it.width + (it.ownerDrawn() ? kOwnerDrawnBarRoom : 0), 1),
                    h = std::max(it.height, 1);
                bool breakHere = (it.flags & (mf::MenuBreak | mf::MenuBarBreak)) && i > 0;
                if (i > 0 && (breakHere || x + w > width)) {
                    y += row;
                    x = 0;
                    row = 0;
                    rowStart.push_back(i);
                }
                rects.emplace_back(x, y, w, h);
                x += w;
                row = std::max(row, h);
            }
            // Every item of a row takes the row's height.
            rowStart.push_back(list->size());
            for (std::size_t r = 0; r + 1 < rowStart.size(); ++r) {
                int top = rects.empty() ? 0 : rects[rowStart[r]].top(), h = 0;
                for (std::size_t i = rowStart[r]; i < rowStart[r + 1]; ++i)
                    h = std::max(h, rects[i].height());
                for (std::size_t i = rowStart[r]; i < rowStart[r + 1]; ++i)
                    rects[i].setRect(rects[i].left(), top, rects[i].width(), h);
            }
            int height = rects.empty() ? 0 : std::max(y + row, 20);
            return QSize(width, list->empty() ? 0 : height);
        }
        int x = kFrame, y = kFrame, column = 0, bottom = 0;
        std::size_t columnStart = 0;
        auto closeColumn = [&](std::size_t end) {
            for (std::size_t i = columnStart; i < end; ++i)
                rects[i].setWidth(column);
        };
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Item& it = (*list)[i];
            if (i > 0 && (it.flags & (mf::MenuBreak | mf::MenuBarBreak))) {
                closeColumn(i);
                x += column + ((it.flags & mf::MenuBarBreak) ? 3 : 0);
                y = kFrame;
                column = 0;
                columnStart = i;
            }
            const int w = std::max(it.width + (it.ownerDrawn() ? kOwnerDrawnPopupRoom : 0), 1);
            rects.emplace_back(x, y, w, std::max(it.height, 0));
            y += std::max(it.height, 0);
            column = std::max(column, w);
            bottom = std::max(bottom, y);
        }
        closeColumn(list->size());
        return QSize(x + column + kFrame, bottom + kFrame);
    }

    void fit(int barWidth = 0) {
        measure();
        QSize s = layOut(isBar ? barWidth : 0);
        resize(s.expandedTo(QSize(isBar ? 1 : 10, isBar ? 0 : 6)));
        if (Record* r = detail::find(record)) {
            endPaintersOn(record);
            r->image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        }
    }

    // Draws every item: plain ones here, owner-drawn ones by the owner.
    void render() {
        Record* r = detail::find(record);
        if (!r) return;
        endPaintersOn(record);
        r->image.fill(toQColor(systemColour(4)));
        if (!isBar) {
            QPainter p(&r->image);
            p.setPen(toQColor(systemColour(16)));
            p.drawRect(0, 0, r->image.width() - 1, r->image.height() - 1);
        }
        auto* list = items();
        for (std::size_t i = 0; list && i < list->size() && i < rects.size(); ++i)
            drawItem(int(i), 1);
        update();
    }

    void drawItem(int i, int action) {
        auto* list = items();
        Record* r = detail::find(record);
        if (!list || !r || i < 0 || std::size_t(i) >= list->size() || std::size_t(i) >= rects.size()) return;
        Item it = (*list)[std::size_t(i)];
        const QRect box = rects[std::size_t(i)];
        const bool on = i == selected;
        if (it.ownerDrawn()) {
            DrawItemData data;
            data.itemId = int(it.id);
            data.itemAction = action;
            data.itemState = (on ? 1 : 0) | ((it.flags & mf::Grayed) ? 2 : 0) |
                             ((it.flags & mf::Disabled) ? 4 : 0) | ((it.flags & mf::Checked) ? 8 : 0);
            data.menu = menu;
            data.item = Rect{box.top(), box.left(), box.bottom() + 1, box.right() + 1};
            data.itemData = it.data;
            data.dc = getDC(record);
            noteWindowDC(data.dc, record);
            std::int64_t token = nextHandle();
            drawing[token] = &data;
            tell(owner, wm::DrawItem, 0, token);
            drawing.erase(token);
            forgetWindowDC(data.dc);
            if (detail::find(record)) releaseDC(record, data.dc);
            if (it.popup() && !isBar && (r = detail::find(record))) {
                // As on Windows, the arrow of a sub-menu is the system's, drawn after the owner.
                endPaintersOn(record);
                QPainter p(&r->image);
                drawArrow(p, box, toQColor(on ? systemColour(14) : systemColour(7)));
            }
            return;
        }
        endPaintersOn(record);
        QPainter p(&r->image);
        drawPlain(p, it, box, on);
        update(box);
    }

    void drawPlain(QPainter& p, const Item& it, const QRect& box, bool on) {
        p.fillRect(box, toQColor(on && !it.separator() ? systemColour(13) : systemColour(4)));
        if (it.separator()) {
            int y = box.top() + box.height() / 2;
            p.setPen(toQColor(systemColour(16)));
            p.drawLine(box.left() + 2, y - 1, box.right() - 2, y - 1);
            p.setPen(Qt::white);
            p.drawLine(box.left() + 2, y, box.right() - 2, y);
            return;
        }
        const bool grey = (it.flags & (mf::Grayed | mf::Disabled)) != 0;
        QColor ink = grey ? toQColor(systemColour(16))
                     : on ? toQColor(systemColour(14))
                          : toQColor(systemColour(7));
        p.setPen(ink);
        p.setFont(QApplication::font());
        if ((it.flags & mf::Bitmap) && isBitmap(it.data)) {
            Point s = bitmapSize(it.data);
            QImage pic(s.x, s.y, QImage::Format_RGB32);
            for (int y = 0; y < s.y; ++y)
                for (int x = 0; x < s.x; ++x)
                    pic.setPixelColor(x, y, toQColor(bitmapPixel(it.data, x, y)));
            p.drawImage(box.left() + (isBar ? 4 : 20), box.top() + (box.height() - s.y) / 2, pic);
            return;
        }
        xb::Text accel;
        QString text = displayText(withoutTab(it.text, &accel));
        int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
        if (isBar) {
            p.drawText(box, flags | Qt::AlignHCenter, text);
            return;
        }
        if (it.flags & mf::Checked) {
            QPen pen(ink, 2);
            p.setPen(pen);
            int cx = box.left() + 6, cy = box.top() + box.height() / 2;
            p.drawLine(cx, cy, cx + 3, cy + 3);
            p.drawLine(cx + 3, cy + 3, cx + 9, cy - 4);
            p.setPen(ink);
        }
        p.drawText(box.adjusted(22, 0, -22, 0), flags | Qt::AlignLeft, text);
        if (!accel.empty()) p.drawText(box.adjusted(22, 0, -22, 0), flags | Qt::AlignRight, toQt(accel));
        if (it.popup()) drawArrow(p, box, ink);
    }

    static void drawArrow(QPainter& p, const QRect& box, const QColor& ink) {
        int ax = box.right() - 12, ay = box.top() + box.height() / 2;
        QPolygon arrow;
        arrow << QPoint(ax, ay - 4) << QPoint(ax + 4, ay) << QPoint(ax, ay + 4);
        p.setPen(ink);
        p.setBrush(ink);
        p.drawPolygon(arrow);
        p.setBrush(Qt::NoBrush);
    }

    int itemAt(QPoint local) const {
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (rects[i].contains(local)) return int(i);
        return -1;
    }

    // Moves the selection, tells the owner and draws the two items again.
    void select(int i, bool byMouse) {
        if (i == selected) return;
        int was = selected;
        selected = i;
        drawItem(was, 2);
        drawItem(i, 2);
        auto* list = items();
        if (i >= 0 && list && std::size_t(i) < list->size()) {
            const Item& it = (*list)[std::size_t(i)];
            unsigned flags = (it.flags & (mf::Grayed | mf::Disabled | mf::Checked | mf::Popup |
                                          mf::OwnerDraw | mf::Bitmap | mf::Separator)) |
                             mf::Hilite | (byMouse ? mf::MouseSelect : 0) | (isSystem ? mf::SysMenu : 0);
            int idOrPosition = it.popup() ? i : int(it.id);
            tell(owner, wm::MenuSelect, std::uint64_t(makeLong(idOrPosition, int(flags))), menu);
        }
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (Record* r = detail::find(record); r && !r->image.isNull())
            p.drawImage(0, 0, r->image);
        else
            p.fillRect(rect(), toQColor(systemColour(4)));
    }

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent*) override;
};

struct Tracking {
    bool active = false;
    bool closing = false;
    Handle owner = 0;
    bool system = false;
    QPointer<MenuView> bar;
    std::vector<QPointer<MenuView>> popups;
    QEventLoop* loop = nullptr;
    std::int64_t chosen = 0;
    QPointer<QWidget> focus; // given back when the menu closes: a menu never keeps the focus
};

Tracking& tracking() {
    static Tracking s;
    return s;
}

MenuView* topPopup() {
    auto& s = tracking();
    return s.popups.empty() ? nullptr : s.popups.back().data();
}

// The open menu window under a point of the screen: the newest pop-up first, then the bar.
MenuView* viewAt(QPoint global) {
    auto& s = tracking();
    for (auto it = s.popups.rbegin(); it != s.popups.rend(); ++it)
        if (*it && (*it)->isVisible() && (*it)->rect().contains((*it)->mapFromGlobal(global))) return *it;
    if (s.bar && s.bar->rect().contains(s.bar->mapFromGlobal(global))) return s.bar;
    return nullptr;
}

void closePopupsAbove(MenuView* view) {
    auto& s = tracking();
    while (!s.popups.empty() && s.popups.back() != view) {
        QPointer<MenuView> top = s.popups.back();
        s.popups.pop_back();
        if (top) {
            top->retire();
            top->hide();
            top->deleteLater();
        }
    }
}

QPoint onScreen(QPoint at, QSize size) {
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return at;
    QRect area = screen->availableGeometry();
    int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width()));
    int y = at.y();
    if (y + size.height() > area.bottom()) y = std::max(area.top(), area.bottom() - size.height());
    return QPoint(x, y);
}

// Opens a pop-up of the open menu: WM_INITMENUPOPUP, measuring and drawing, then showing it.
MenuView* openPopup(Menu m, QPoint at, int position, bool alignRight = false, bool alignBottom = false) {
    auto& s = tracking();
    if (!s.active || !menuData(m)) return nullptr;
    tell(s.owner, wm::InitMenuPopup, std::uint64_t(m), makeLong(position, s.system ? 1 : 0));
    if (!tracking().active || !menuData(m) || exceptionPending()) return nullptr;
    refreshWindowList(m);
    auto* view = new MenuView(m, s.owner, false, s.system, nullptr);
    view->parentPosition = position;
    s.popups.emplace_back(view);
    view->fit();
    view->render();
    if (!tracking().active || !find(view->record)) return nullptr;
    QPoint place = at;
    if (alignRight) place.rx() -= view->width();
    if (alignBottom) place.ry() -= view->height();
    view->move(onScreen(place, view->size()));
    view->show();
    view->raise();
    if (shownHook) {
        Handle h = view->record;
        QTimer::singleShot(0, view, [h] {
            if (shownHook && find(h)) shownHook(h);
        });
    }
    return view;
}

void openFromBar(int position, bool selectFirst);

// A pop-up opened from the keyboard starts on its first item that is not a separator.
void selectFirstItem(MenuView* view) {
    auto* items = view->items();
    for (std::size_t k = 0; items && k < items->size(); ++k)
        if (!(*items)[k].separator()) {
            view->select(int(k), false);
            return;
        }
}

// The sub-menu of an item of a view opens beside it (below it on a bar).
void openSubMenu(MenuView* view, int i, bool selectFirst) {
    auto* list = view->items();
    if (!list || i < 0 || std::size_t(i) >= list->size()) return;
    const Item& it = (*list)[std::size_t(i)];
    if (!it.popup() || !it.usable()) return;
    if (view->isBar) {
        openFromBar(i, selectFirst);
        return;
    }
    QRect box = view->rects[std::size_t(i)];
    MenuView* sub = openPopup(it.popup(), view->mapToGlobal(QPoint(box.right() - 2, box.top() - kFrame)), i);
    if (sub && selectFirst) selectFirstItem(sub);
}

void openFromBar(int position, bool selectFirst) {
    auto& s = tracking();
    MenuView* bar = s.bar;
    if (!bar) return;
    closePopupsAbove(nullptr);
    bar->select(position, !selectFirst);
    auto* list = bar->items();
    if (!list || position < 0 || std::size_t(position) >= list->size()) return;
    const Item& it = (*list)[std::size_t(position)];
    if (!it.popup() || !it.usable()) return;
    QRect box = bar->rects[std::size_t(position)];
    MenuView* sub = openPopup(it.popup(), bar->mapToGlobal(QPoint(box.left(), box.bottom() + 1)), position);
    if (sub && selectFirst) selectFirstItem(sub);
}

void watchMenuActivation();

void startTracking(Handle owner, bool system, MenuView* bar) {
    watchMenuActivation();
    if (tracking().active) endTracking(0, false);
    auto& s = tracking();
    s = Tracking{};
    s.active = true;
    s.owner = owner;
    s.system = system;
    s.bar = bar;
    s.focus = QApplication::focusWidget();
    if (!s.focus)
        if (Record* r = find(owner)) s.focus = r->widget;
}

// The window that had the focus when the menu opened gets it back (and is active again), as
// though the menu had never taken it.
void giveFocusBack(const QPointer<QWidget>& focus) {
    // Only a focus that went nowhere comes back: what an action did with it since stays.
    if (!focus || !focus->isVisible() || QApplication::focusWidget()) return;
    QWidget* top = focus->window();
    if (top && !top->isActiveWindow()) {
        top->activateWindow();
        QApplication::setActiveWindow(top);
    }
    focus->setFocus(Qt::PopupFocusReason);
}

// The focus that the last menu gave back when it closed.
QPointer<QWidget>& focusAfterMenu() {
    static QPointer<QWidget> focus;
    return focus;
}

// Some platforms (the off-screen one among them) activate a pop-up's window late, after the menu
// has closed, and the focus goes with it: the window that had it before the menu gets it back.
void watchMenuActivation() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
        if (!window || tracking().active || QApplication::focusWidget()) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window && dynamic_cast<MenuView*>(top)) {
                giveFocusBack(focusAfterMenu());
                return;
            }
    });
}

} // namespace

void detail::defaultSysCommand(Handle window, std::int64_t command) {
    switch (unsigned(command) & 0xFFF0) {
    case sc::NextWindow:
    case sc::PrevWindow:
        // An MDI child hands the activation on to the next child of its client (or the previous).
        if (Record* r = find(window); r && isMdiChild(window))
            mdiNext(r->parent, (command & 0xFFF0) == sc::PrevWindow);
        break;
    case sc::Close:
        sendMessage(window, wm::Close, 0, 0);
        break;
    case sc::Minimize:
        showWindow(window, sw::Minimize);
        break;
    case sc::Maximize:
        showWindow(window, sw::Maximize);
        break;
    case sc::Restore:
        showWindow(window, sw::Restore);
        break;
    default:
        break;
    }
}

void detail::sendSysCommand(Handle window, std::int64_t command) {
    auto answer = sendMessage(window, wm::SysCommand, std::uint64_t(command), 0);
    if (!answer && !exceptionPending() && find(window)) defaultSysCommand(window, command);
}

namespace {

// Ends the menu: pop-ups closed, the bar's selection gone, WM_MENUSELECT "closed", and the
// chosen item's command posted (or handed to the waiting trackPopupMenu).
void endTracking(std::int64_t chosen, bool choose) {
    auto& s = tracking();
    if (!s.active || s.closing) return;
    s.closing = true;
    // A child chosen from a window list is activated; the owner gets no command for it.
    const Handle child = choose ? listedChild(chosen) : 0;
    if (child) choose = false;
    closePopupsAbove(nullptr);
    if (s.bar) s.bar->select(-1, false);
    Handle owner = s.owner;
    bool system = s.system;
    QEventLoop* loop = s.loop;
    QPointer<QWidget> focus = s.focus;
    tell(owner, wm::MenuSelect, std::uint64_t(makeLong(0, 0xFFFF)), 0);
    s = Tracking{};
    focusAfterMenu() = focus;
    if (child) {
        if (isIconic(child)) showWindow(child, sw::Restore);
        mdiActivate(child);
    } else {
        giveFocusBack(focus);
        QTimer::singleShot(0, qApp, [focus] { giveFocusBack(focus); });
    }
    if (loop) {
        loop->setProperty("brivantChosen", QVariant::fromValue<qlonglong>(choose ? chosen : 0));
        loop->exit(0);
        return;
    }
    if (!choose) return;
    if (system) {
        QTimer::singleShot(0, qApp, [owner, chosen] {
            if (find(owner)) sendSysCommand(owner, chosen);
        });
    } else {
        postMessage(owner, wm::Command, std::uint64_t(makeLong(int(chosen), 0)), 0);
    }
}

// Runs an item of a view: a sub-menu opens, a command ends the menu with it.
void activate(MenuView* view, int i, bool byKey) {
    auto* list = view->items();
    if (!list || i < 0 || std::size_t(i) >= list->size()) return;
    const Item it = (*list)[std::size_t(i)];
    if (it.separator()) return;
    if (it.popup()) {
        openSubMenu(view, i, byKey);
        return;
    }
    if (!it.usable()) return;
    endTracking(it.id, true);
}

void hover(MenuView* view, QPoint local) {
    int i = view->itemAt(local);
    if (view->isBar) {
        auto& s = tracking();
        // Moving along the bar while one of its pop-ups is open opens the one under the mouse.
        if (i >= 0 && i != view->selected && !s.popups.empty()) openFromBar(i, false);
        return;
    }
    if (i < 0) return;
    if (i == view->selected) return;
    closePopupsAbove(view);
    view->select(i, true);
    auto* list = view->items();
    if (list && (*list)[std::size_t(i)].popup()) openSubMenu(view, i, false);
}

void MenuView::mouseMoveEvent(QMouseEvent* e) {
    if (!tracking().active) return;
    QPoint global = e->globalPosition().toPoint();
    if (MenuView* v = viewAt(global)) hover(v, v->mapFromGlobal(global));
}

void MenuView::mousePressEvent(QMouseEvent* e) {
    QPoint global = e->globalPosition().toPoint();
    auto& s = tracking();
    if (isBar && !s.active) {
        // A press on the bar opens its menu for the window that owns it.
        int i = itemAt(e->position().toPoint());
        if (i < 0) return;
        startTracking(owner, false, this);
        auto* list = items();
        if (list && (*list)[std::size_t(i)].popup())
            openFromBar(i, false);
        else
            select(i, true);
        return;
    }
    MenuView* v = viewAt(global);
    if (!v) {
        endTracking(0, false); // a press outside every menu closes it
        return;
    }
    QPoint local = v->mapFromGlobal(global);
    int i = v->itemAt(local);
    if (v->isBar) {
        if (i == v->selected && !s.popups.empty())
            endTracking(0, false);
        else if (i >= 0)
            openFromBar(i, false);
        return;
    }
    hover(v, local);
}

void MenuView::mouseReleaseEvent(QMouseEvent* e) {
    if (!tracking().active) return;
    QPoint global = e->globalPosition().toPoint();
    MenuView* v = viewAt(global);
    if (!v) return;
    int i = v->itemAt(v->mapFromGlobal(global));
    if (i < 0) return;
    auto* list = v->items();
    if (!list) return;
    if (v->isBar && (*list)[std::size_t(i)].popup()) return; // its pop-up stays open
    activate(v, i, false);
}

// The next item that can be selected, moving by `step` with wrap-around.
int nextSelectable(MenuView* v, int from, int step) {
    auto* list = v->items();
    if (!list || list->empty()) return -1;
    int n = int(list->size());
    for (int k = 1; k <= n; ++k) {
        int i = ((from < 0 ? (step > 0 ? -1 : 0) : from) + step * k + n * 4) % n;
        if (!(*list)[std::size_t(i)].separator()) return i;
    }
    return -1;
}

// A letter typed in an open menu: the item with that "&" letter, else the owner's WM_MENUCHAR.
void menuLetter(MenuView* v, int code) {
    auto* list = v->items();
    if (!list) return;
    std::vector<int> matches;
    for (std::size_t i = 0; i < list->size(); ++i)
        if (mnemonicOf((*list)[i].text) == upperCode(code)) matches.push_back(int(i));
    if (matches.size() == 1) {
        v->select(matches[0], false);
        activate(v, matches[0], true);
        return;
    }
    if (matches.size() > 1) {
        auto next = std::find_if(matches.begin(), matches.end(), [&](int i) { return i > v->selected; });
        v->select(next == matches.end() ? matches[0] : *next, false);
        return;
    }
    unsigned flags = (v->isBar ? 0 : mf::Popup) | (v->isSystem ? mf::SysMenu : 0);
    auto answer = tell(v->owner, wm::MenuChar, std::uint64_t(makeLong(code, int(flags))), v->menu);
    if (!answer || !tracking().active) {
        beep();
        return;
    }
    int how = highWord(*answer), position = lowWord(*answer);
    if (how == 1)
        endTracking(0, false);
    else if (how == 2) {
        v->select(position, false);
        activate(v, position, true);
    } else if (how == 3)
        v->select(position, false);
    else
        beep();
}

void MenuView::keyPressEvent(QKeyEvent* e) {
    auto& s = tracking();
    if (!s.active) return;
    MenuView* v = topPopup();
    if (!v) v = s.bar;
    if (!v) return;
    int code = virtualKeyOf(e->key());
    switch (code) {
    case vk::Up:
    case vk::Down:
        if (v->isBar) {
            openFromBar(std::max(v->selected, 0), true);
            return;
        }
        v->select(nextSelectable(v, v->selected, code == vk::Down ? 1 : -1), false);
        return;
    case vk::Right:
    case vk::Left: {
        auto* list = v->items();
        if (code == vk::Right && !v->isBar && list && v->selected >= 0 &&
            (*list)[std::size_t(v->selected)].popup()) {
            openSubMenu(v, v->selected, true);
            return;
        }
        if (code == vk::Left && s.popups.size() > 1) {
            closePopupsAbove(s.popups[s.popups.size() - 2]);
            return;
        }
        if (s.bar) {
            int next = nextSelectable(s.bar, s.bar->selected, code == vk::Right ? 1 : -1);
            if (next >= 0) openFromBar(next, true);
        }
        return;
    }
    case vk::Return:
        if (v->selected >= 0) activate(v, v->selected, true);
        return;
    case vk::Escape:
        if (s.popups.size() > 1)
            closePopupsAbove(s.popups[s.popups.size() - 2]);
        else
            endTracking(0, false);
        return;
    case vk::Menu:
    case vk::F10:
        endTracking(0, false);
        return;
    default:
        break;
    }
    xb::Text typed = fromQt(e->text());
    if (typed.size() == 1 && static_cast<unsigned char>(typed[0]) >= 32)
        menuLetter(v, static_cast<unsigned char>(typed[0]));
    else if (code >= 'A' && code <= 'Z')
        menuLetter(v, code);
}

void MenuView::hideEvent(QHideEvent*) {
    // Qt closed the pop-up by itself (the application lost the screen): the menu ends.
    auto& s = tracking();
    if (!s.active || s.closing || isBar || !record) return;
    QTimer::singleShot(0, qApp, [] { endTracking(0, false); });
}

// --- the frame that holds a bar ---

void layOutFrame(Handle window) {
    auto it = windowMenus().find(window);
    Record* r = find(window);
    if (it == windowMenus().end() || !r || !it->second.frame || !r->widget) return;
    QWidget* frame = it->second.frame;
    int w = frame->width(), barHeight = 0;
    if (MenuView* bar = it->second.barView; bar && it->second.bar) {
        if (bar->menu != it->second.bar) bar->menu = it->second.bar;
        bar->fit(w);
        barHeight = bar->height();
        bar->setGeometry(0, 0, w, barHeight);
        bar->render();
        bar->setVisible(barHeight > 0);
    } else if (MenuView* bar = it->second.barView) {
        bar->hide();
    }
    r->widget->setGeometry(0, barHeight, w, std::max(frame->height() - barHeight, 1));
}

QWidget* frameFor(Handle window) {
    Record* r = find(window);
    if (!r || !r->outer || !r->widget) return nullptr;
    WindowMenus& wm = windowMenus()[window];
    if (wm.frame) return wm.frame;
    if (!r->outer->isWindow() || r->outer != r->widget) return nullptr; // MDI children have no bar
    QWidget* canvas = r->widget;
    const bool visible = canvas->isVisible();
    const QRect g = canvas->geometry();
    // A window shown maximised (or minimised) before its bar came stays so in the frame.
    const Qt::WindowStates state = canvas->windowState();
    auto* frame = new QWidget(nullptr, canvas->windowFlags());
    frame->setProperty("brivantHandle", QVariant::fromValue<qlonglong>(window));
    frame->setProperty("brivantOuterSize", canvas->property("brivantOuterSize"));
    frame->setWindowTitle(canvas->windowTitle());
    frame->setWindowModality(canvas->windowModality());
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    canvas->setParent(frame);
    canvas->show();
    frame->setGeometry(g);
    frame->setWindowState(state);
    r->outer = frame;
    wm.frame = frame;
    if (visible) frame->show();
    return frame;
}

// Keys that belong to menus, seen before the windows' own event filter: accelerators, Alt with a
// letter for the bar, Alt+Space for the system menu, Alt+Minus for the MDI child's. The frames' resizing is
// settled here too, so that WM_SIZE carries the client size that the bar leaves.
class MenuKeys : public QObject {
    static constexpr int vkOemMinus = 0xBD;

public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            for (auto& [h, wm] : windowMenus())
                if (wm.frame == object) {
                    layOutFrame(h);
                    break;
                }
            return false;
        }
        if (event->type() != QEvent::KeyPress || !object->isWidgetType()) return false;
        auto& s = tracking();
        if (s.active && s.popups.empty() && s.bar) {
            // The bar alone is open (a command item chosen by the keyboard): keys are its own.
            s.bar->keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        if (s.active || QApplication::activePopupWidget()) return false;
        if (QWidget* f = QApplication::focusWidget(); f && f != object) return false;
        Record* r = findWidget(object);
        Record* top = r ? findWidget(static_cast<QWidget*>(object)->window()) : nullptr;
        if (!r || !top) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        int code = virtualKeyOf(k->key());
        if (!code) return false;
        if (accelerator(top->handle, code, k->modifiers())) return true;
        if (!(k->modifiers() & Qt::AltModifier) || code == vk::Menu) return false;
        const Handle focused = r->handle, window = top->handle;
        if (code == vk::Space && (top->style & ws::SysMenu || top->kind == Kind::Dialog)) {
            if (deliver(focused, wm::SysKeyDown, std::uint64_t(code), 1 | AltDown)) return true;
            if (!find(window) || deliver(window, wm::SysCommand, sc::KeyMenu, ' ')) return true;
            if (find(window)) openSystemMenu(window);
            return true;
        }
        if (code == vkOemMinus) {
            // The system menu of the MDI child that holds the focus, once one has been made.
            for (QWidget* w = static_cast<QWidget*>(object); w; w = w->parentWidget())
                if (Record* child = findWidget(w); child && isMdiChild(child->handle)) {
                    auto menus = windowMenus().find(child->handle);
                    if (menus == windowMenus().end() || !menus->second.system) return false;
                    openSystemMenu(child->handle);
                    return true;
                }
            return false;
        }
        Menu bar = windowMenu(window);
        bool letter = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
        if (!bar || !letter) return false;
        if (deliver(focused, wm::SysKeyDown, std::uint64_t(code), 1 | AltDown)) return true;
        if (!find(window) || deliver(window, wm::SysCommand, sc::KeyMenu, code + ('a' - 'A'))) return true;
        auto& wm = windowMenus()[window];
        if (!wm.barView || !find(window)) return true;
        startTracking(window, false, wm.barView);
        menuLetter(wm.barView, code);
        if (tracking().active && tracking().popups.empty()) endTracking(0, false);
        return true;
    }

    static void openSystemMenu(Handle window) {
        Menu m = systemMenu(window, false);
        Record* r = find(window);
        if (!m || !r || !r->widget) return;
        // Restore is for a window that is not at its normal size; the others for one that is.
        const bool normal = !isIconic(window) && !isZoomed(window);
        if (menuState(m, sc::Restore, 0) != mf::None) enableMenuItem(m, sc::Restore, normal ? mf::Grayed : 0);
        if (menuState(m, sc::Maximize, 0) != mf::None && (r->style & ws::MaximizeBox))
            enableMenuItem(m, sc::Maximize, isZoomed(window) ? mf::Grayed : 0);
        if (menuState(m, sc::Minimize, 0) != mf::None && (r->style & ws::MinimizeBox))
            enableMenuItem(m, sc::Minimize, isIconic(window) ? mf::Grayed : 0);
        startTracking(window, true, nullptr);
        QPoint at = r->widget->mapToGlobal(QPoint(0, 0));
        MenuView* v = openPopup(m, at, 0);
        auto* list = v ? v->items() : nullptr;
        for (std::size_t i = 0; list && i < list->size(); ++i)
            if ((*list)[i].usable()) {
                v->select(int(i), false); // the first item that can be chosen
                break;
            }
    }

    static bool accelerator(Handle window, int code, Qt::KeyboardModifiers mods) {
        auto wm = windowMenus().find(window);
        if (wm == windowMenus().end() || !wm->second.accelerators) return false;
        auto table = acceleratorTables().find(wm->second.accelerators);
        if (table == acceleratorTables().end()) return false;
        for (const Accelerator& a : table->second) {
            const bool shift = a.flags & fv::Shift, control = a.flags & fv::Control, alt = a.flags & fv::Alt;
            if (a.key != code || shift != bool(mods & Qt::ShiftModifier) ||
                control != bool(mods & Qt::ControlModifier) || alt != bool(mods & Qt::AltModifier))
                continue;
            // An accelerator of a greyed item of the window's menu leaves the key alone.
            if (wm->second.bar) {
                unsigned state = menuState(wm->second.bar, unsigned(a.command), 0);
                if (state != mf::None && (state & (mf::Grayed | mf::Disabled))) return false;
            }
            deliver(window, wm::Command, std::uint64_t(makeLong(a.command, 1)), 0);
            return true;
        }
        return false;
    }
};

MenuKeys* menuKeys() {
    static MenuKeys* k = new MenuKeys();
    return k;
}

// The menu filter must see key events before the windows' filter, which exists once a window
// has been made: Qt asks the filter installed last first.
void watchKeys() {
    static bool settled = false;
    if (settled || !QCoreApplication::instance()) return;
    bool windowsExist = std::any_of(table().begin(), table().end(), [](const auto& e) {
        return e.second->className != "#32768" && e.second->className != "#MEMDC" && e.second->widget;
    });
    qApp->removeEventFilter(menuKeys());
    qApp->installEventFilter(menuKeys());
    settled = windowsExist;
}

Menu makeMenu(bool bar) {
    start();
    Menu m = nextHandle();
    menus()[m].bar = bar;
    return m;
}

Item makeItem(unsigned flags, std::int64_t idOrMenu, const xb::Text& text, std::int64_t data) {
    Item it;
    it.flags = flags & ~mf::ByPosition;
    it.id = idOrMenu;
    it.text = text;
    it.data = data;
    if (text.empty() && !(flags & (mf::OwnerDraw | mf::Bitmap | mf::Popup))) it.flags |= mf::Separator;
    return it;
}

// A change of a menu shown as a bar is drawn at once; a shown pop-up is measured again.
void changed(Menu m) {
    MenuData* d = menuData(m);
    if (d && d->bar && d->shownOn) drawMenuBar(d->shownOn);
}

} // namespace

MeasureItemData* measureItemData(std::int64_t lParam) {
    auto it = measuring.find(lParam);
    return it == measuring.end() ? nullptr : it->second;
}

DrawItemData* drawItemData(std::int64_t lParam) {
    auto it = drawing.find(lParam);
    return it == drawing.end() ? nullptr : it->second;
}

Menu createMenu() {
    return makeMenu(true);
}
Menu createPopupMenu() {
    return makeMenu(false);
}

bool destroyMenu(Menu menu) {
    MenuData* d = menuData(menu);
    if (!d) return false;
    if (d->shownOn) setMenu(d->shownOn, 0);
    std::vector<Menu> subs;
    for (const Item& it : d->items)
        if (it.popup()) subs.push_back(it.popup());
    for (auto& [h, wm] : windowMenus())
        if (wm.system == menu) wm.system = 0;
    windowLists().erase(menu);
    menus().erase(menu);
    for (Menu s : subs)
        destroyMenu(s);
    return true;
}

void setMdiWindowMenu(Handle client, Handle popupMenu) {
    // A pop-up that stops being the window menu loses the list it showed.
    for (auto it = windowLists().begin(); it != windowLists().end();) {
        if (it->second.client != client) {
            ++it;
            continue;
        }
        if (MenuData* d = menuData(it->first))
            std::erase_if(d->items, [](const Item& item) { return !item.popup() && listedId(item.id); });
        it = windowLists().erase(it);
    }
    if (client && menuData(popupMenu)) windowLists()[popupMenu] = WindowList{client, {}};
}

bool appendMenu(Menu menu, unsigned flags, std::int64_t idOrMenu, const xb::Text& text, std::int64_t data) {
    return insertMenu(menu, -1, flags, idOrMenu, text, data);
}

bool insertMenu(Menu menu, int position, unsigned flags, std::int64_t idOrMenu, const xb::Text& text,
                std::int64_t data) {
    MenuData* d = menuData(menu);
    if (!d || ((flags & mf::Popup) && (!menuData(Menu(idOrMenu)) || Menu(idOrMenu) == menu))) return false;
    Item it = makeItem(flags, idOrMenu, text, data);
    if (position < 0 || std::size_t(position) >= d->items.size())
        d->items.push_back(std::move(it));
    else
        d->items.insert(d->items.begin() + position, std::move(it));
    changed(menu);
    return true;
}

bool modifyMenu(Menu menu, unsigned item, unsigned flags, std::int64_t idOrMenu, const xb::Text& text,
                std::int64_t data) {
    Menu in = 0;
    Item* it = findItem(menu, item, flags, &in);
    if (!it) return false;
    *it = makeItem(flags, idOrMenu, text, data);
    changed(in);
    return true;
}

namespace {
bool takeOut(Menu menu, unsigned item, unsigned flags, bool destroySub) {
    Menu in = 0;
    int at = -1;
    Item* it = findItem(menu, item, flags, &in, &at);
    if (!it) return false;
    Menu sub = it->popup();
    menus()[in].items.erase(menus()[in].items.begin() + at);
    if (sub && destroySub) destroyMenu(sub);
    changed(in);
    return true;
}
} // namespace

bool deleteMenu(Menu menu, unsigned item, unsigned flags) {
    return takeOut(menu, item, flags, true);
}

int menuItemCount(Menu menu) {
    MenuData* d = menuData(menu);
    return d ? int(d->items.size()) : -1;
}

Menu subMenu(Menu menu, int position) {
    Item* it = position < 0 ? nullptr : findItem(menu, unsigned(position), mf::ByPosition);
    return it ? it->popup() : 0;
}

unsigned menuState(Menu menu, unsigned item, unsigned flags) {
    Item* it = findItem(menu, item, flags);
    return it ? it->flags : mf::None;
}

xb::Text menuString(Menu menu, unsigned item, unsigned flags) {
    Item* it = findItem(menu, item, flags);
    return it ? it->text : xb::Text();
}

unsigned checkMenuItem(Menu menu, unsigned item, unsigned flags) {
    Menu in = 0;
    Item* it = findItem(menu, item, flags, &in);
    if (!it) return mf::None;
    unsigned was = it->flags & mf::Checked;
    it->flags = (it->flags & ~mf::Checked) | (flags & mf::Checked);
    if (was != (it->flags & mf::Checked)) changed(in);
    return was;
}

unsigned enableMenuItem(Menu menu, unsigned item, unsigned flags) {
    Menu in = 0;
    Item* it = findItem(menu, item, flags, &in);
    if (!it) return mf::None;
    unsigned was = it->flags & (mf::Grayed | mf::Disabled);
    it->flags = (it->flags & ~(mf::Grayed | mf::Disabled)) | (flags & (mf::Grayed | mf::Disabled));
    if (was != (it->flags & (mf::Grayed | mf::Disabled))) changed(in);
    return was;
}

bool hiliteMenuItem(Handle window, Menu menu, unsigned item, unsigned flags) {
    auto wm = windowMenus().find(window);
    if (wm == windowMenus().end() || wm->second.bar != menu || !wm->second.barView) return false;
    int at = -1;
    Menu in = 0;
    if (!findItem(menu, item, flags, &in, &at) || in != menu) return false;
    MenuView* bar = wm->second.barView;
    if (flags & mf::Hilite)
        bar->select(at, false);
    else if (bar->selected == at)
        bar->select(-1, false);
    return true;
}

bool setMenu(Handle window, Menu menu) {
    watchKeys();
    Record* r = find(window);
    if (!r || (menu && !menuData(menu))) return false;
    auto& wm = windowMenus()[window];
    if (wm.bar && wm.bar != menu)
        if (MenuData* old = menuData(wm.bar)) old->shownOn = 0;
    wm.bar = menu;
    if (menu) {
        for (auto& [h, other] : windowMenus()) // a bar shows on one window at a time
            if (h != window && other.bar == menu) setMenu(h, 0);
        menuData(menu)->shownOn = window;
        if (!frameFor(window)) return false;
        if (!wm.barView) {
            wm.barView = new MenuView(menu, window, true, false, wm.frame);
            wm.barView->show();
        }
        wm.barView->menu = menu;
        wm.barView->owner = window;
    }
    QSize before = r->widget ? r->widget->size() : QSize();
    layOutFrame(window);
    if ((r = find(window)) && r->widget && r->widget->size() != before) {
        QSize s = r->widget->size();
        deliver(window, wm::Size, 0, makeLong(s.width(), s.height()));
    }
    return true;
}

Menu windowMenu(Handle window) {
    auto it = windowMenus().find(window);
    return it == windowMenus().end() || !find(window) || !menuData(it->second.bar) ? 0 : it->second.bar;
}

void drawMenuBar(Handle window) {
    auto it = windowMenus().find(window);
    if (it == windowMenus().end() || !it->second.barView) return;
    if (MenuData* d = menuData(it->second.bar))
        for (Item& item : d->items)
            item.measured = false;
    Record* r = find(window);
    QSize before = r && r->widget ? r->widget->size() : QSize();
    layOutFrame(window);
    if ((r = find(window)) && r->widget && r->widget->size() != before) {
        QSize s = r->widget->size();
        deliver(window, wm::Size, 0, makeLong(s.width(), s.height()));
    }
}

Menu systemMenu(Handle window, bool revert) {
    watchKeys();
    Record* r = find(window);
    if (!r) return 0;
    auto& wm = windowMenus()[window];
    if (wm.system && !revert && menuData(wm.system)) return wm.system;
    if (wm.system) destroyMenu(wm.system);
    Menu m = createPopupMenu();
    menuData(m)->system = true;
    const std::uint32_t s = r->style;
    const bool dialog = r->kind == Kind::Dialog || !(s & ws::ThickFrame);
    auto add = [m](unsigned id, const char* text, bool on) {
        appendMenu(m, on ? mf::String : mf::Grayed, id, xb::Text::fromUtf8(text));
    };
    if (!dialog) add(sc::Restore, "&Restaurar", true);
    add(sc::Move, "&Mover", true);
    if (!dialog) {
        add(sc::Size, "&Tamaño", (s & ws::ThickFrame) != 0);
        add(sc::Minimize, "Mi&nimizar", (s & ws::MinimizeBox) != 0);
        add(sc::Maximize, "Ma&ximizar", (s & ws::MaximizeBox) != 0);
    }
    appendMenu(m, mf::Separator, 0, {});
    add(sc::Close, "&Cerrar\tAlt+F4", true);
    wm.system = m;
    return m;
}

int trackPopupMenu(Menu menu, unsigned flags, Point screen, Handle owner) {
    watchKeys();
    if (!menuData(menu) || !find(owner) || exceptionPending()) return 0;
    startTracking(owner, menuData(menu)->system, nullptr);
    QEventLoop loop;
    tracking().loop = &loop;
    QPoint at(screen.x, screen.y);
    MenuView* v = openPopup(menu, at, 0, (flags & tpm::RightAlign) != 0, (flags & tpm::BottomAlign) != 0);
    if (v && (flags & tpm::CentreAlign)) v->move(onScreen(at - QPoint(v->width() / 2, 0), v->size()));
    if (!v) {
        tracking().loop = nullptr;
        endTracking(0, false);
        return 0;
    }
    // An error in a handler while the menu is open ends the menu, so that it can go on its way.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (exceptionPending()) endTracking(0, false);
    });
    watch.start(20);
    loop.exec();
    watch.stop();
    if (tracking().loop == &loop) {
        tracking().loop = nullptr;
        endTracking(0, false);
    }
    int chosen = int(loop.property("brivantChosen").toLongLong());
    rethrowPending();
    if (chosen && !(flags & tpm::ReturnCommand) && find(owner)) {
        if (menuData(menu) && menuData(menu)->system)
            sendSysCommand(owner, chosen);
        else
            sendMessage(owner, wm::Command, std::uint64_t(makeLong(chosen, 0)), 0);
        rethrowPending();
    }
    return chosen;
}

void endMenu() {
    endTracking(0, false);
}

Handle createAcceleratorTable(const std::vector<Accelerator>& keys) {
    Handle h = nextHandle();
    acceleratorTables()[h] = keys;
    return h;
}

void destroyAcceleratorTable(Handle table) {
    acceleratorTables().erase(table);
    for (auto& [h, wm] : windowMenus())
        if (wm.accelerators == table) wm.accelerators = 0;
}

void setAccelerators(Handle window, Handle table) {
    watchKeys();
    if (!find(window)) return;
    windowMenus()[window].accelerators = acceleratorTables().count(table) ? table : 0;
}

Handle openMenuWindow() {
    MenuView* v = topPopup();
    return v ? v->record : 0;
}

Menu menuOfMenuWindow(Handle menuWindow) {
    Record* r = find(menuWindow);
    auto* v = r ? dynamic_cast<MenuView*>(r->widget.data()) : nullptr;
    return v ? v->menu : 0;
}

Handle menuBarWindow(Handle window) {
    auto it = windowMenus().find(window);
    return it != windowMenus().end() && it->second.barView && it->second.bar ? it->second.barView->record : 0;
}

Rect menuItemRect(Handle menuWindow, int position) {
    Record* r = find(menuWindow);
    auto* v = r ? dynamic_cast<MenuView*>(r->widget.data()) : nullptr;
    if (!v || position < 0 || std::size_t(position) >= v->rects.size()) return {};
    QRect b = v->rects[std::size_t(position)];
    return Rect{b.top(), b.left(), b.bottom() + 1, b.right() + 1};
}

void setMenuShownHook(std::function<void(Handle)> hook) {
    shownHook = std::move(hook);
}

void watchMenuKeys() {
    watchKeys();
}

} // namespace kit
