// MDI children and their arrangements, and the items that windows add to their system menus.
#include "platform/kit/mdi.h"

#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>
#include <memory>

namespace kit {

using namespace detail;

namespace {

QMdiArea* areaOf(Handle client) {
    return widgetOf<QMdiArea>(client, Kind::MdiClient);
}

QMdiSubWindow* subOf(Handle child) {
    Record* r = find(child);
    return r ? qobject_cast<QMdiSubWindow*>(r->outer.data()) : nullptr;
}

std::vector<QMdiSubWindow*> shown(Handle client) {
    std::vector<QMdiSubWindow*> out;
    for (Handle c : mdiChildren(client))
        if (QMdiSubWindow* s = subOf(c); s && s->isVisible() && !s->isMinimized()) out.push_back(s);
    return out;
}

std::map<Handle, std::vector<SystemMenuItem>>& menuItems() {
    static auto* items = new std::map<Handle, std::vector<SystemMenuItem>>();
    return *items;
}

void addAction(QMenu* menu, Handle h, const SystemMenuItem& item) {
    if (item.text.empty()) {
        menu->addSeparator();
        return;
    }
    QAction* action = menu->addAction(toQt(item.text));
    const int id = item.id;
    QObject::connect(action, &QAction::triggered, menu,
                     [h, id] { postMessage(h, wm::SysCommand, std::uint64_t(id), 0); });
}

// The child that is active for the client, and whether the client lost its active child to a
// window outside it since (a dialog, a message box, another program).
struct Activation {
    Handle active = 0;
    bool away = false;
};

// The kit's MDI client that steers the keys of a focus widget: the one the widget sits in, or else
// the one that the widget's window holds.
QMdiArea* clientForKeys(QWidget* focus) {
    auto ours = [](QMdiArea* area) {
        Record* r = area ? findWidget(area) : nullptr;
        return r && r->kind == Kind::MdiClient && r->widget == area;
    };
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && ours(sub->mdiArea())) return sub->mdiArea();
    for (QMdiArea* area : focus->window()->findChildren<QMdiArea*>())
        if (ours(area)) return area;
    return nullptr;
}

} // namespace

bool detail::mdiKeys(QObject* object, QEvent* event) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() != Qt::Key_F4 && k->key() != Qt::Key_F6) return false;
    const Qt::KeyboardModifiers held = k->modifiers();
    if (!(held & Qt::ControlModifier) || (held & Qt::AltModifier)) return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus != object) return false;
    QMdiArea* area = clientForKeys(focus);
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    Record* child = sub ? findWidget(sub) : nullptr;
    if (!child || !sub->isEnabled()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The press comes to us as a key, whatever shortcuts the children carry.
        event->accept();
        return true;
    }
    const std::int64_t command = k->key() == Qt::Key_F4            ? sc::Close
                                 : (held & Qt::ShiftModifier) != 0 ? sc::PrevWindow
                                                                   : sc::NextWindow;
    sendSysCommand(child->handle, command);
    return true;
}

void detail::hookMdiClient(Record& client) {
    auto* area = qobject_cast<QMdiArea*>(client.widget.data());
    if (!area) return;
    auto state = std::make_shared<Activation>();
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [state](QMdiSubWindow* sub) {
        Record* now = sub ? findWidget(sub) : nullptr;
        if (!now) {
            // Another window took the activation; the child stays the client's active one.
            state->away = state->active != 0;
            return;
        }
        const Handle was = state->active, is = now->handle;
        if (was == is && !state->away) return;
        state->active = is;
        state->away = false;
        // A widget that the activation came with (a click in a field) keeps the focus, whatever
        // the child's handler does with it: the click is the user's last word, as on Windows.
        QPointer<QWidget> focused = QApplication::focusWidget();
        if (focused && (focused == now->widget || !sub->isAncestorOf(focused))) focused = nullptr;
        if (was != is && find(was)) deliver(was, wm::MdiActivate, std::uint64_t(was), std::int64_t(is));
        if (find(is)) deliver(is, wm::MdiActivate, std::uint64_t(was), std::int64_t(is));
        // A handler that moved the activation on to another child has had the last word: giving
        // the clicked widget the focus again would take the activation back, and the two children
        // would pass it between them for ever.
        if (state->active != is || state->away) return;
        if (focused && focused->isVisible() && focused->isEnabled() && QApplication::focusWidget() != focused)
            focused->setFocus(Qt::OtherFocusReason);
    });
}

namespace {

// Keeps a client's wallpaper stretched over its area.
class Wallpaper : public QObject {
public:
    Wallpaper(QMdiArea* area, QImage picture)
        : QObject(area)
        , area_(area)
        , picture_(std::move(picture)) {
        area->viewport()->installEventFilter(this);
        apply();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) apply();
        return false;
    }

private:
    void apply() {
        const QSize size = area_->viewport()->size();
        if (size.isEmpty()) return;
        area_->setBackground(QBrush(
            QPixmap::fromImage(picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
    }
    QMdiArea* area_;
    QImage picture_;
};

} // namespace

void setMdiWallpaper(Handle client, const xb::Text& path) {
    QMdiArea* area = areaOf(client);
    if (!area) return;
    for (Wallpaper* old : area->findChildren<Wallpaper*>(Qt::FindDirectChildrenOnly))
        delete old;
    QImage picture;
    if (path.empty() || !picture.load(QString::fromUtf8(path.str().c_str()))) return;
    new Wallpaper(area, std::move(picture));
}

QIcon detail::defaultChildIcon() {
    // A plain window: a blue caption over a white page, framed in grey.
    // Made once and kept to the end: a picture must not outlive the application object.
    static const QIcon* icon = [] {
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.fillRect(1, 2, 14, 12, QColor(255, 255, 255));
        p.fillRect(1, 2, 14, 3, QColor(40, 90, 170));
        p.setPen(QColor(90, 90, 90));
        p.drawRect(1, 2, 13, 11);
        p.end();
        return new QIcon(picture);
    }();
    return *icon;
}

bool isMdiChild(Handle h) {
    return subOf(h) != nullptr;
}

std::vector<Handle> mdiChildren(Handle client) {
    std::vector<Handle> out;
    if (!areaOf(client)) return out;
    for (auto& [h, rec] : table())
        if (rec->alive && rec->parent == client && qobject_cast<QMdiSubWindow*>(rec->outer.data()))
            out.push_back(h);
    return out;
}

Handle mdiActiveChild(Handle client) {
    QMdiArea* area = areaOf(client);
    if (!area) return 0;
    QMdiSubWindow* sub = area->activeSubWindow();
    Record* r = sub ? findWidget(sub) : nullptr;
    return r ? r->handle : 0;
}

void mdiActivate(Handle child) {
    QMdiSubWindow* sub = subOf(child);
    if (!sub || !sub->mdiArea()) return;
    if (!sub->isVisible()) sub->show();
    sub->mdiArea()->setActiveSubWindow(sub);
}

void mdiTile(Handle client, bool vertical) {
    QMdiArea* area = areaOf(client);
    if (!area) return;
    std::vector<QMdiSubWindow*> subs = shown(client);
    if (subs.empty()) return;
    QRect room = area->viewport()->rect();
    const int n = int(subs.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* s = subs[std::size_t(i)];
        if (s->isMaximized()) s->showNormal();
        if (vertical) {
            int left = room.width() * i / n, right = room.width() * (i + 1) / n;
            s->setGeometry(left, 0, right - left, room.height());
        } else {
            int top = room.height() * i / n, bottom = room.height() * (i + 1) / n;
            s->setGeometry(0, top, room.width(), bottom - top);
        }
    }
}

void mdiCascade(Handle client) {
    QMdiArea* area = areaOf(client);
    if (!area) return;
    std::vector<QMdiSubWindow*> subs = shown(client);
    if (subs.empty()) return;
    QRect room = area->viewport()->rect();
    const int step = 24;
    const int n = int(subs.size());
    const int width = std::max(room.width() - step * (n - 1), room.width() * 2 / 3);
    const int height = std::max(room.height() - step * (n - 1), room.height() * 2 / 3);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* s = subs[std::size_t(i)];
        if (s->isMaximized()) s->showNormal();
        s->setGeometry(step * i, step * i, width, height);
        s->raise();
    }
    area->setActiveSubWindow(subs.back());
}

void mdiNext(Handle client, bool previous) {
    QMdiArea* area = areaOf(client);
    if (!area) return;
    std::vector<Handle> children = mdiChildren(client);
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](Handle c) {
                                      QMdiSubWindow* s = subOf(c);
                                      return !s || !s->isVisible();
                                  }),
                   children.end());
    if (children.size() < 2) return;
    auto it = std::find(children.begin(), children.end(), mdiActiveChild(client));
    std::size_t i = it == children.end() ? 0 : std::size_t(it - children.begin());
    std::size_t n = children.size();
    mdiActivate(children[previous ? (i + n - 1) % n : (i + 1) % n]);
}

void mdiArrangeIcons(Handle client) {
    QMdiArea* area = areaOf(client);
    if (!area) return;
    QRect room = area->viewport()->rect();
    int left = 0;
    for (Handle c : mdiChildren(client)) {
        QMdiSubWindow* s = subOf(c);
        if (!s || !s->isMinimized()) continue;
        QSize size = s->size();
        s->move(left, room.height() - size.height());
        left += size.width();
    }
}

void addSystemMenuItem(Handle h, const SystemMenuItem& item) {
    Record* r = find(h);
    if (!r) return;
    auto& all = menuItems();
    for (auto it = all.begin(); it != all.end();)
        it = find(it->first) ? std::next(it) : all.erase(it);
    all[h].push_back(item);
    if (QMdiSubWindow* sub = subOf(h)) {
        QMenu* menu = sub->systemMenu();
        if (!menu) {
            menu = new QMenu(sub);
            sub->setSystemMenu(menu);
        }
        addAction(menu, h, item);
    }
}

std::vector<SystemMenuItem> systemMenuItems(Handle h) {
    if (!find(h)) return {};
    auto it = menuItems().find(h);
    return it == menuItems().end() ? std::vector<SystemMenuItem>{} : it->second;
}

void openSystemMenu(Handle h) {
    Record* r = find(h);
    if (!r || !r->outer) return;
    if (QMdiSubWindow* sub = subOf(h)) {
        sub->showSystemMenu();
        return;
    }
    // A top-level window: a stand-in menu with the usual commands and the window's own items.
    auto* menu = new QMenu(r->outer);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addAction(menu, h, {int(sc::Restore), "&Restaurar"});
    addAction(menu, h, {int(sc::Minimize), "Mi&nimizar"});
    addAction(menu, h, {int(sc::Maximize), "Ma&ximizar"});
    addAction(menu, h, {0, ""});
    addAction(menu, h, {int(sc::Close), "&Cerrar\tAlt+F4"});
    for (const SystemMenuItem& item : systemMenuItems(h))
        addAction(menu, h, item);
    menu->popup(r->outer->mapToGlobal(QPoint(0, 0)));
}

} // namespace kit
