// The plain menus and what they share with the owner-drawn ones: ids, actions, when blocks, check
// marks, sub-menus and pop-ups, and the builder functions MENUBEGIN, MENUADDITEM and MENUEND.
#include "ui/menu.h"

#include "platform/kit/menu.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/values.h"
#include "ui/window.h"

#include <map>
#include <set>
#include <utility>

namespace ui {

namespace {

// Registry from menu id to the item that holds it. The pointers do not own their items, so an item
// has to leave the map before it goes; its destructor sees to that. `next` is where the search for
// a free id starts.
struct MenuIds {
    std::map<long long, ItemBase*> live;
    long long next = 20000;
};
MenuIds& ids() {
    static auto* s = new MenuIds(); // items can outlive the runtime's own state
    return *s;
}

// The levels that the plain builder functions keep open: a menu and the items collected for it.
struct Level {
    Value menu;
    xb::Array items;
};
struct PlainBuilder {
    std::vector<Level> levels;
};

// Turns a script value into a window, or nullptr when it is nil, not an object, or an object of
// another kind.
TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

} // namespace

// Hands out an id but does not register it: trackMenuItem must follow, or the id counts as free
// again once the counter has wrapped. With 20000 and 20001 live and `next` at 20000, it answers
// 20002 and leaves `next` at 20003.
long long nextMenuId() {
    auto& s = ids();
    while (s.live.count(s.next))
        ++s.next;
    long long id = s.next++;
    if (s.next > 60000) s.next = 20000; // below the system commands
    return id;
}

// Answers the id that nextMenuId would give now, without moving the counter, so two calls in a row
// give the same number.
long long peekMenuId() {
    auto& s = ids();
    long long id = s.next;
    while (s.live.count(id))
        ++id;
    return id;
}

// Frees the id whichever item holds it, unlike forgetMenuItem, which checks the holder first.
void releaseMenuId(long long id) {
    ids().live.erase(id);
}

ItemBase* menuItemById(long long id) {
    auto it = ids().live.find(id);
    return it == ids().live.end() ? nullptr : it->second;
}

// Needs nId to be set already. A later item with the same id takes the entry over. The entry is
// looked up again by nId, so the id must not change while the item is tracked.
void trackMenuItem(ItemBase& item) {
    ids().live[item.nId()] = &item;
}

// The pointer is compared because another item may have taken over this id; erasing by id alone
// would drop that live item from the registry.
void forgetMenuItem(ItemBase& item) {
    auto it = ids().live.find(item.nId());
    if (it != ids().live.end() && it->second == &item) ids().live.erase(it);
}

// --- items ---

ItemBase::~ItemBase() {
    forgetMenuItem(*this);
}

MenuBase* ItemBase::owner() const {
    const Value& m = oMenu.value();
    return m.isObject() ? dynamic_cast<MenuBase*>(m.object()) : nullptr;
}

// bAction has two uses: a block is the item's action, while a menu object there makes the item
// open that menu.
MenuBase* ItemBase::subMenu() const {
    const Value& a = bAction.value();
    return a.isObject() ? dynamic_cast<MenuBase*>(a.object()) : nullptr;
}

// Zero while the item is in no menu; the callers then change just the fields, which appendToKit
// reads when the item is inserted.
kit::Menu ItemBase::kitMenu() const {
    MenuBase* m = owner();
    return m ? m->hMenu() : 0;
}

// Without a block the item is allowed. A block refuses it by answering logical false; nil, a
// number or another non-logical answer counts as yes.
bool ItemBase::when() {
    const Value& w = bWhen.value();
    if (!w.isBlock()) return true;
    std::vector<Value> a{self(this)};
    Value v = w.block()(xb::Args(a));
    return !v.isLogical() || v.logical();
}

Value ItemBase::run() {
    // The when block and the action are script code that may drop the last other reference to this
    // item, so one is held until the call ends.
    xb::Ref<xb::Object> hold(this);
    if (!lActive() || !when()) return Value();
    Value action = bAction.value();
    if (!action.isBlock()) return Value();
    std::vector<Value> a{self(this)};
    return action.block()(xb::Args(a));
}

void ItemBase::SetCheck(bool on) {
    lChecked = on;
    if (kit::Menu m = kitMenu()) kit::checkMenuItem(m, unsigned(nId()), on ? kit::mf::Checked : 0);
}

// The kit names a sub-menu item by its position only (it carries the sub-menu in place of an
// id): an item that opens a sub-menu is enabled and greyed there, so that a greyed one does not open.
void ItemBase::setKitEnabled(bool enabled) {
    kit::Menu m = kitMenu();
    if (!m) return;
    const unsigned flags = enabled ? 0u : unsigned(kit::mf::Grayed);
    // The kit item is found by comparing sub-menu handles, not by its index in aItems. If no
    // position matches, the call falls through to the lookup by id.
    if (MenuBase* sub = subMenu(); sub && sub->hMenu()) {
        for (int at = 0, count = kit::menuItemCount(m); at < count; ++at)
            if (kit::subMenu(m, at) == kit::Menu(sub->hMenu())) {
                kit::enableMenuItem(m, unsigned(at), flags | kit::mf::ByPosition);
                return;
            }
    }
    kit::enableMenuItem(m, unsigned(nId()), flags);
}

void ItemBase::Enable() {
    lActive = true;
    setKitEnabled(true);
}

void ItemBase::Disable() {
    lActive = false;
    setKitEnabled(false);
}

// cPrompt changes even when there is no kit menu or the item is not in it yet. The existing state
// is passed back to modifyMenu so that check marks and greying survive the new text.
void ItemBase::SetPrompt(const Text& prompt) {
    cPrompt = prompt;
    kit::Menu m = kitMenu();
    if (!m) return;
    unsigned state = kit::menuState(m, unsigned(nId()), 0);
    // None means the kit menu has no item with this id, so there is nothing to modify. An
    // owner-drawn item is modified with its old state and an empty text, since its prompt is not
    // kept in the kit.
    if (state == kit::mf::None || (state & kit::mf::OwnerDraw)) {
        if (state != kit::mf::None) kit::modifyMenu(m, unsigned(nId()), state, nId(), Text(), nId());
        return;
    }
    kit::modifyMenu(m, unsigned(nId()), state, nId(), prompt, nId());
}

// Serves as both getter and setter: a text argument is stored first, and the answer is the prompt
// as it then stands.
Text ItemBase::cCaption(Args a) {
    if (a.count() > 0 && a[0].isText()) SetPrompt(a[0].text());
    return cPrompt();
}

void ItemBase::End() {
    if (MenuBase* sub = subMenu()) sub->End();
    forgetMenuItem(*this);
}

// --- menus ---

xb::Array MenuBase::items() {
    if (!aItems.value().isArray()) aItems = Value(xb::Array{});
    return aItems.value().array();
}

// Counts from zero. An index past the end, or an entry that is no menu item, gives nullptr.
ItemBase* MenuBase::itemAt(std::size_t i) {
    xb::Array list = items();
    if (i >= list.size() || !list[i].isObject()) return nullptr;
    return dynamic_cast<ItemBase*>(list[i].object());
}

// `position` counts from 1. In a list of two, position 1 inserts at index 0, while 3 gives index
// 2, which is past the end, so the item is appended and the kit gets -1 for the end. Zero or a
// non-number appends as well.
Value MenuBase::Add(Value item, const Value& position) {
    auto* it = item.isObject() ? dynamic_cast<ItemBase*>(item.object()) : nullptr;
    if (!it) return Value();
    // Set before appendToKit so that the item already knows its menu when it enters the kit.
    it->oMenu = self(this);
    xb::Array list = items();
    int at = position.isNumber() ? int(position.integer()) - 1 : -1;
    if (at < 0 || std::size_t(at) >= list.size()) {
        list.append(item);
        at = -1;
    } else {
        list.items().insert(list.items().begin() + at, item);
    }
    appendToKit(*it, at);
    return item;
}

Value MenuBase::Insert(Value item, long long position) {
    return Add(std::move(item), Value(position));
}

// Brings greying up to date for the one menu that has this handle; without a number it is this
// menu. Another handle is searched for among the sub-menus, and an unknown one changes nothing.
void MenuBase::Initiate(const Value& handle) {
    const long long h = number(handle, hMenu());
    if (h != hMenu()) {
        if (Value sub = GetPopup(h); sub.isObject())
            if (auto* m = dynamic_cast<MenuBase*>(sub.object())) m->Initiate(handle);
        return;
    }
    xb::Ref<xb::Object> hold(this);
    xb::Array list = items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* it = list[i].isObject() ? dynamic_cast<ItemBase*>(list[i].object()) : nullptr;
        // Items without a when block are skipped, so a state set by hand through Enable or Disable
        // stays.
        if (!it || !it->bWhen.value().isBlock()) continue;
        if (it->when())
            it->Enable();
        else
            it->Disable();
    }
}

// True means that the id belongs to this menu or a sub-menu, not that an action ran: run may still
// refuse an inactive item.
Value MenuBase::Command(long long id) {
    Value found = GetMenuItem(id);
    auto* it = found.isObject() ? dynamic_cast<ItemBase*>(found.object()) : nullptr;
    if (!it) return Value(false);
    // A pop-up just records the choice here; Activate runs it after tracking has ended.
    if (lPopup()) {
        oLastItem = found;
        return Value(true);
    }
    it->run();
    return Value(true);
}

// Searches depth first: an item is compared before the sub-menu it opens, and the first match
// wins. Nil when no item has the id.
Value MenuBase::GetMenuItem(long long id) {
    xb::Array list = items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* it = list[i].isObject() ? dynamic_cast<ItemBase*>(list[i].object()) : nullptr;
        if (!it) continue;
        if (it->nId() == id) return list[i];
        if (MenuBase* sub = it->subMenu())
            if (Value inner = sub->GetMenuItem(id); inner.isObject()) return inner;
    }
    return Value();
}

Value MenuBase::GetPopup(long long handle) {
    if (hMenu() == handle) return self(this);
    xb::Array list = items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* it = list[i].isObject() ? dynamic_cast<ItemBase*>(list[i].object()) : nullptr;
        if (MenuBase* sub = it ? it->subMenu() : nullptr)
            if (Value inner = sub->GetPopup(handle); inner.isObject()) return inner;
    }
    return Value();
}

Value MenuBase::GetSubMenu(long long position) {
    // Position 0 becomes the largest std::size_t after the subtraction, which itemAt rejects as
    // past the end.
    ItemBase* it = itemAt(std::size_t(position - 1));
    MenuBase* sub = it ? it->subMenu() : nullptr;
    return sub ? self(sub) : Value();
}

Value MenuBase::LastItem() {
    xb::Array list = items();
    return list.empty() ? Value() : list[list.size() - 1];
}

Value MenuBase::Activate(long long row, long long col, const Value& window, const Value& centred) {
    TWindow* w = windowArg(window.isNil() ? oWnd.value() : window);
    if (!w || !kit::isWindow(w->handle()) || !hMenu()) return Value();
    xb::Ref<xb::Object> hold(this);
    xb::Ref<xb::Object> holdWindow(w);
    oWnd = self(w);
    // Cleared so that a menu closed without a choice answers nil and not the item chosen last
    // time.
    oLastItem = Value();
    // The window's earlier pop-up is put back after tracking, so a menu opened while another is up
    // does not displace it for good.
    Value before = w->oPopup.value();
    w->oPopup = self(this);
    // A point takes x first, so the column comes before the row. Both are relative to the window's
    // client area.
    kit::Point at = kit::clientToScreen(w->handle(), kit::Point{int(col), int(row)});
    unsigned flags = centred.isLogical() && centred.logical() ? kit::tpm::CentreAlign : 0;
    kit::trackPopupMenu(hMenu(), flags, at, w->handle());
    w->oPopup = before;
    Value chosen = oLastItem.value();
    // Runs after oPopup is restored, so an action that opens another menu starts from the window's
    // usual state.
    if (auto* it = chosen.isObject() ? dynamic_cast<ItemBase*>(chosen.object()) : nullptr) it->run();
    return chosen;
}

void MenuBase::DelItems() {
    xb::Array list = items();
    // Removes position 0 each time because the remaining items move up by one.
    while (kit::menuItemCount(hMenu()) > 0)
        kit::deleteMenu(hMenu(), 0, kit::mf::ByPosition);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* it = list[i].isObject() ? dynamic_cast<ItemBase*>(list[i].object()) : nullptr) it->End();
    // A new array replaces the old one instead of emptying it, so a script that still holds the
    // old array keeps its contents.
    aItems = Value(xb::Array{});
}

void MenuBase::Refresh() {
    TWindow* w = windowArg(oWnd.value());
    if (w && !lPopup()) kit::drawMenuBar(w->handle());
}

// Ends the items, and through them their sub-menus, before this menu's own handle. Clearing hMenu
// and oAccTable keeps a second call from destroying the same handles again.
void MenuBase::End() {
    xb::Array list = items();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* it = list[i].isObject() ? dynamic_cast<ItemBase*>(list[i].object()) : nullptr) it->End();
    // A system menu's handle came from the window and was not created here, so it is left alone.
    if (!lSysMenu() && hMenu()) kit::destroyMenu(hMenu());
    if (oAccTable.value().isNumber()) kit::destroyAcceleratorTable(oAccTable.value().integer());
    oAccTable = Value();
    hMenu = 0;
}

// `position` counts from 1 and the kit from 0. Nothing happens when the menu has no window.
void MenuBase::Hilite(long long position) {
    if (TWindow* w = windowArg(oWnd.value()))
        kit::hiliteMenuItem(w->handle(), hMenu(), unsigned(position - 1),
                            kit::mf::ByPosition | kit::mf::Hilite);
}

void MenuBase::UnHilite(long long position) {
    if (TWindow* w = windowArg(oWnd.value()))
        kit::hiliteMenuItem(w->handle(), hMenu(), unsigned(position - 1), kit::mf::ByPosition);
}

// Collects the keys of this menu and its sub-menus into a new table, or answers 0 when there are
// none. The menu owns the table: the next call or End destroys it, so callers must not keep the
// handle past that.
kit::Handle MenuBase::acceleratorTable() {
    std::vector<kit::Accelerator> keys;
    std::vector<MenuBase*> todo{this};
    for (std::size_t k = 0; k < todo.size() && k < 64; ++k) {
        xb::Array list = todo[k]->items();
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto* it = list[i].isObject() ? dynamic_cast<ItemBase*>(list[i].object()) : nullptr;
            if (!it) continue;
            if (MenuBase* sub = it->subMenu()) todo.push_back(sub);
            if (auto* plain = dynamic_cast<TMenuItem*>(it); plain && plain->nVirtKey() > 0)
                keys.push_back(kit::Accelerator{unsigned(plain->nKeyFlags()) | kit::fv::VirtKey,
                                                int(plain->nVirtKey()), int(plain->nId())});
        }
    }
    if (oAccTable.value().isNumber()) kit::destroyAcceleratorTable(oAccTable.value().integer());
    oAccTable = Value();
    if (keys.empty()) return 0;
    kit::Handle table = kit::createAcceleratorTable(keys);
    oAccTable = Value(static_cast<long long>(table));
    return table;
}

// oWnd is set before the window receives SetMenu, so the window sees a menu that already names it.
// A value that is no window changes nothing.
void MenuBase::attachTo(const Value& window) {
    if (TWindow* w = windowArg(window)) {
        oWnd = window;
        sendTo(*w, "SetMenu", {self(this)});
    }
}

// --- the plain classes ---

Value TMenuItem::New(Args a) {
    cPrompt = a[0].isText() ? a[0].text() : Text();
    cMsg = a[1].isText() ? a[1].text() : Text();
    lChecked = a[2].isLogical() && a[2].logical();
    // Active unless logical false is passed, whereas the check mark, help and break flags are off
    // unless logical true is passed.
    lActive = !a[3].isLogical() || a[3].logical();
    bAction = a[4];
    cBitmap = a[5].isText() ? a[5].text() : Text();
    nVirtKey = number(a[6]);
    nKeyFlags = number(a[7]);
    lHelp = a[8].isLogical() && a[8].logical();
    nHelpId = number(a[9]);
    bWhen = a[10];
    lBreak = a[11].isLogical() && a[11].logical();
    // A missing prompt alone does not make a separator: an item with a nil prompt but an action is
    // still an ordinary one.
    lSeparator = a.count() == 0 || (a[0].isNil() && a[4].isNil());
    // The id has to exist before trackMenuItem, which files the item under it.
    nId = nextMenuId();
    trackMenuItem(*this);
    return self(this);
}

Value TMenu::New(const Value& popup, const Value& window) {
    lPopup = popup.isLogical() && popup.logical();
    // The kit menu must exist before attachTo, which hands this menu to the window. A pop-up just
    // remembers its window and is shown by Activate.
    hMenu = lPopup() ? kit::createPopupMenu() : kit::createMenu();
    aItems = Value(xb::Array{});
    if (!window.isNil() && !lPopup())
        attachTo(window);
    else
        oWnd = window;
    return self(this);
}

// Wraps the window's existing system menu instead of creating one; lSysMenu tells End not to
// destroy it. Without a window, no handle is set.
Value TMenu::NewSys(const Value& window) {
    lSysMenu = true;
    lPopup = false;
    aItems = Value(xb::Array{});
    if (TWindow* w = windowArg(window)) {
        hMenu = kit::systemMenu(w->handle(), false);
        oWnd = window;
        w->oSysMenu = self(this);
    }
    return self(this);
}

void TMenu::appendToKit(ItemBase& item, int position) {
    unsigned flags = kit::mf::String;
    if (!item.lActive()) flags |= kit::mf::Grayed;
    if (item.lChecked()) flags |= kit::mf::Checked;
    if (item.lBreak()) flags |= kit::mf::MenuBreak;
    if (item.lHelp()) flags |= kit::mf::Help;
    Text prompt = item.cPrompt();
    // A prompt that already contains a tab keeps its own key text. Otherwise "Save" with the
    // Control flag and key 83 becomes "Save", a tab and "Ctrl+S".
    if (auto* plain = dynamic_cast<TMenuItem*>(&item);
        plain && plain->nVirtKey() > 0 && prompt.find('\t') == std::string_view::npos) {
        // The accelerator is shown after a tab, as the kit's menus show it.
        Text key;
        long long f = plain->nKeyFlags();
        if (f & kit::fv::Control) key += "Ctrl+";
        if (f & kit::fv::Shift) key += "Shift+";
        if (f & kit::fv::Alt) key += "Alt+";
        long long k = plain->nVirtKey();
        // Function keys are tested first because their Windows codes, 112 to 123, also lie in the
        // character range below: F5 is 116 and would show as "t".
        if (k >= kit::vk::F1 && k <= kit::vk::F12)
            key += Text("F") + std::to_string(k - kit::vk::F1 + 1);
        else if (k > 32 && k < 127)
            key += char(k);
        prompt += "\t";
        prompt += key;
    }
    // An empty prompt without a sub-menu is drawn as a separator too. A sub-menu item passes the
    // sub-menu's handle where others pass their id, so the sub-menu must have its kit menu by now.
    if (item.lSeparator() || (prompt.empty() && !item.subMenu()))
        kit::insertMenu(hMenu(), position, kit::mf::Separator, 0, Text());
    else if (MenuBase* sub = item.subMenu())
        kit::insertMenu(hMenu(), position, flags | kit::mf::Popup, sub->hMenu(), prompt, item.nId());
    else
        kit::insertMenu(hMenu(), position, flags, item.nId(), prompt, item.nId());
}

namespace {

// Kept in the runtime's state, unlike the id registry, so open levels belong to one runtime.
PlainBuilder& plainBuilder() {
    return xb::runtimeState<PlainBuilder>();
}

// Calls the class function without arguments; the caller still has to run New or NewSys on the
// result.
Value newObject(const char* className) {
    std::vector<Value> none;
    return xb::runtime().call(className, xb::Args(none));
}

// MENUBEGIN(lPopup, lSystem, oWnd): a new level; its menu is made now.
Value menuBegin(const Value& popup, const Value& system, const Value& window) {
    Value menu = newObject("TMENU");
    auto* m = dynamic_cast<TMenu*>(menu.object());
    if (!m) return Value();
    // A menu begun inside another level is a pop-up even if lPopup is not passed; the first level
    // is a bar by default. The new level is pushed afterwards, so it does not count itself.
    if (system.isLogical() && system.logical())
        m->NewSys(window);
    else
        m->New(popup.isLogical() && popup.logical() ? Value(true) : Value(!plainBuilder().levels.empty()),
               Value());
    // New gets no window, because that would attach the bar while it is still empty. The window is
    // noted here and menuEnd attaches the finished bar.
    if (!window.isNil() && !m->lSysMenu()) m->oWnd = window;
    plainBuilder().levels.push_back(Level{menu, xb::Array{}});
    return menu;
}

// MENUADDITEM(...) with TMenuItem:New's arguments; none gives a separator.
Value menuAddItem(Args a) {
    auto& levels = plainBuilder().levels;
    if (levels.empty()) return Value();
    Value item = newObject("TMENUITEM");
    auto* it = dynamic_cast<TMenuItem*>(item.object());
    if (!it) return Value();
    it->New(a);
    // The item is only collected here. It enters the kit menu in menuEnd, when it is known whether
    // a nested level has given it a sub-menu.
    levels.back().items.append(item);
    return item;
}

// MENUEND(): the collected items go into the level's menu, which becomes the action of the last
// item of the level below; the top level's menu goes to its window as its bar.
Value menuEnd() {
    auto& levels = plainBuilder().levels;
    if (levels.empty()) return Value();
    // Copied before pop_back, which destroys the entry in the vector.
    Level level = levels.back();
    levels.pop_back();
    auto* m = dynamic_cast<TMenu*>(level.menu.object());
    for (std::size_t i = 0; m && i < level.items.size(); ++i)
        m->Add(level.items[i], Value());
    // With "File" in the outer level and "Open" in the inner one, the inner MENUEND makes its menu
    // the action of "File". The outer MENUEND then adds "File", which goes in as a pop-up. If the
    // level below has no items yet, the menu is only returned.
    if (!levels.empty() && levels.back().items.size() > 0) {
        auto* below = dynamic_cast<ItemBase*>(levels.back().items[levels.back().items.size() - 1].object());
        if (below) below->bAction = level.menu;
    } else if (m && levels.empty() && !m->lPopup() && !m->lSysMenu()) {
        m->attachTo(m->oWnd.value());
    }
    return level.menu;
}

Value captionProperty(ItemBase& i, Args a) {
    return Value(i.cCaption(a));
}

} // namespace

// Counts the MENUBEGIN calls not yet closed by MENUEND; zero when they balance.
std::size_t plainMenuLevelsOpen() {
    return plainBuilder().levels.size();
}

// newObject creates menus and items through the class names registered here, so they have to match
// the names used in menuBegin and menuAddItem.
void bindMenus(xb::Runtime& rt) {
    rt.defineClass<TMenuItem>("TMENUITEM")
        .member("cPrompt", &TMenuItem::cPrompt)
        .member("cMsg", &TMenuItem::cMsg)
        .member("cVarName", &TMenuItem::cVarName)
        .member("nId", &TMenuItem::nId)
        .member("nHelpId", &TMenuItem::nHelpId)
        .member("bAction", &TMenuItem::bAction)
        .member("bWhen", &TMenuItem::bWhen)
        .member("oMenu", &TMenuItem::oMenu)
        .member("lActive", &TMenuItem::lActive)
        .member("lChecked", &TMenuItem::lChecked)
        .member("lHelp", &TMenuItem::lHelp)
        .member("lBreak", &TMenuItem::lBreak)
        .member("lSeparator", &TMenuItem::lSeparator)
        .member("hBitmap", &TMenuItem::hBitmap)
        .member("cBitmap", &TMenuItem::cBitmap)
        .member("nVirtKey", &TMenuItem::nVirtKey)
        .member("nKeyFlags", &TMenuItem::nKeyFlags)
        .method("New", &TMenuItem::New)
        .method("SetCheck", &TMenuItem::SetCheck)
        .method("Enable", &TMenuItem::Enable)
        .method("Disable", &TMenuItem::Disable)
        .method("SetPrompt", &TMenuItem::SetPrompt)
        .method({"cCaption", "_cCaption"}, &captionProperty)
        .method({"End", "Destroy"}, &TMenuItem::End);
    rt.defineClass<TMenu>("TMENU")
        .member("hMenu", &TMenu::hMenu)
        .member("aItems", &TMenu::aItems)
        .member("oWnd", &TMenu::oWnd)
        .member("oLastItem", &TMenu::oLastItem)
        .member("oAccTable", &TMenu::oAccTable)
        .member("lPopup", &TMenu::lPopup)
        .member("lSysMenu", &TMenu::lSysMenu)
        .member("nHelpId", &TMenu::nHelpId)
        .member("nLevel", &TMenu::nLevel)
        .member("cVarName", &TMenu::cVarName)
        .member("oMenuItemPopup", &TMenu::oMenuItemPopup)
        .method("New", &TMenu::New)
        .method("NewSys", &TMenu::NewSys)
        .method("Add", &TMenu::Add)
        .method("Insert", &TMenu::Insert)
        .method("Initiate", &TMenu::Initiate)
        .method("Command", &TMenu::Command)
        .method("GetMenuItem", &TMenu::GetMenuItem)
        .method("GetPopup", &TMenu::GetPopup)
        .method("GetSubMenu", &TMenu::GetSubMenu)
        .method("LastItem", &TMenu::LastItem)
        .method("Activate", &TMenu::Activate)
        .method("DelItems", &TMenu::DelItems)
        .method("Refresh", &TMenu::Refresh)
        .method({"End", "Destroy"}, &TMenu::End)
        .method("Hilite", &TMenu::Hilite)
        .method("UnHilite", &TMenu::UnHilite);
    rt.function("MENUBEGIN", &menuBegin);
    rt.function("MENUADDITEM", &menuAddItem);
    rt.function("MENUEND", &menuEnd);
    bindC5Menus(rt);
}

} // namespace ui
