// TWindow's menus: SetMenu, and the menu messages routed to DrawItem, MeasureItem, MenuSelect,
// MenuChar, InitMenuPopup and Command.
#include "ui/window_menus.h"

#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/menu.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/mdi.h"
#include "ui/menu.h"
#include "ui/values.h"

namespace ui {

namespace {

// Connects the kit's menu messages with the menu objects a window holds. menuEvent attaches a
// waiting menu if needed, unpacks the message and sends it to the window by method name;
// bindWindowMenus ties those names to the functions here. They find the item or pop-up through
// lookUp and menuByHandle, which search the window's oPopup, oSysMenu and oMenu in that order. The
// item under the mouse is kept in one runtime slot shared by all windows, written by menuSelect
// and read by HelpF1 through oMItemSelect.
MenuBase* menuOf(const Value& v) {
    return v.isObject() ? dynamic_cast<MenuBase*>(v.object()) : nullptr;
}

// Gives null for nil and for objects of another class, so lookUp can pass the result of
// GetMenuItem straight in and test once.
ItemBase* itemOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ItemBase*>(v.object()) : nullptr;
}

// The item under the mouse in any window's menu (a class member of TWindow).
Value& selectedItem() {
    // The slot is found by its type alone, so another use of runtimeState<Value> would share it. A
    // reference is returned because menuSelect and selectedItemProperty assign through it.
    return xb::runtimeState<Value>();
}

// Gives the prompt as it appears on screen: "&File" becomes "File" and "A && B" becomes "A & B".
// An ampersand at the very end has no letter to mark and is kept.
Text withoutAmpersands(const Text& prompt) {
    Text out;
    for (std::size_t i = 0; i < prompt.size(); ++i) {
        if (prompt[i] == '&' && i + 1 < prompt.size() && prompt[i + 1] != '&') continue;
        // Of a doubled ampersand the first is stepped over and the second is copied.
        if (prompt[i] == '&' && i + 1 < prompt.size()) ++i;
        out += prompt[i];
    }
    return out;
}

// The item of a menu message, looked up in the shown pop-up, then the system menu, then the main
// menu. A pop-up that no longer has the item is forgotten.
ItemBase* lookUp(TWindow& w, long long id) {
    if (MenuBase* popup = menuOf(w.oPopup.value())) {
        if (ItemBase* it = itemOf(popup->GetMenuItem(id))) return it;
        w.oPopup = Value();
    }
    if (MenuBase* sys = menuOf(w.oSysMenu.value()))
        if (ItemBase* it = itemOf(sys->GetMenuItem(id))) return it;
    if (MenuBase* main = menuOf(w.oMenu.value()))
        if (ItemBase* it = itemOf(main->GetMenuItem(id))) return it;
    // The last resort goes by id alone and is not limited to this window's menus.
    return menuItemById(id);
}

// The menu object of a kit menu handle among the window's menus.
MenuBase* menuByHandle(TWindow& w, long long handle) {
    // GetPopup may find nothing in a menu; menuOf turns that into null and the search goes on to
    // the next one.
    for (Field<Value>* m : {&w.oPopup, &w.oSysMenu, &w.oMenu})
        if (MenuBase* menu = menuOf(m->value()))
            if (MenuBase* found = menuOf(menu->GetPopup(handle))) return found;
    return nullptr;
}

// Controls without a numeric id are passed over, and when two share an id the earlier one in
// aControls wins.
TWindow* controlWithId(TWindow& w, long long id) {
    if (!w.aControls.value().isArray()) return nullptr;
    xb::Array controls = w.aControls.value().array();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto* c = controls[i].isObject() ? dynamic_cast<TWindow*>(controls[i].object()) : nullptr;
        if (c && c->nId.value().isNumber() && c->nId.value().integer() == id) return c;
    }
    return nullptr;
}

// The class name decides who draws and measures: names containing "C5", in capitals, go to the
// C5MENU functions, the others to the code here. drawItem and measureItem must use the same test,
// or an item would be sized by one and painted by the other.
bool isOwnerDrawnClass(const ItemBase& item) {
    return item.className().view().find("C5") != std::string_view::npos;
}

// The kit's drawing of an owner-drawn item that is not of the owner-drawn menu family.
void drawPlainItem(const kit::DrawItemData& d, ItemBase& item) {
    // Either of the bits 2 and 4 makes an item grey. A state of 5 is both selected and grey: it
    // gets the selected background, colour 13, but the grey text, colour 17, because grey is
    // tested first below.
    const bool selected = d.itemState & 1, grey = d.itemState & 6;
    kit::fillRect(d.dc, d.item, kit::systemColour(selected ? 13 : 4));
    kit::setBackMode(d.dc, 1);
    kit::setTextColour(d.dc, kit::systemColour(grey ? 17 : selected ? 14 : 7));
    kit::Rect text = d.item;
    // The text starts 20 in from the left; measureItem adds at least 20 to the text's width to
    // make room for this.
    text.left += 20;
    kit::drawText(d.dc, text, withoutAmpersands(item.cPrompt()), 4 | 32);
}

Value drawItem(TWindow& w, long long ctlId, long long data) {
    // A control id other than 0 means an owner-drawn control and not a menu, so the message is
    // passed on to that control.
    if (ctlId != 0) {
        TWindow* c = controlWithId(w, ctlId);
        return c ? c->SendMsg(kit::fm::Draw, ctlId, data) : Value();
    }
    kit::DrawItemData* d = kit::drawItemData(data);
    if (!d) return Value();
    ItemBase* item = lookUp(w, d->itemData);
    if (!item) return Value();
    // C5MENUDRAWITEM is called through the runtime and could replace the menu; the reference keeps
    // the item alive until drawing is over.
    xb::Ref<xb::Object> hold(item);
    if (isOwnerDrawnClass(*item)) {
        std::vector<Value> a{Value(data), Value(item->cPrompt()), Value(item->bAction.value().isObject()),
                             Value(item->hBitmap())};
        xb::runtime().call("C5MENUDRAWITEM", xb::Args(a));
    } else {
        drawPlainItem(*d, *item);
    }
    return Value(true);
}

Value measureItem(TWindow& w, long long ctlId, long long data) {
    if (ctlId != 0) {
        TWindow* c = controlWithId(w, ctlId);
        return c ? sendTo(*c, "FillMeasure", {Value(data)}) : Value();
    }
    kit::MeasureItemData* d = kit::measureItemData(data);
    if (!d) return Value(false);
    ItemBase* item = lookUp(w, d->itemData);
    if (!item) {
        w.oPopup = Value();
        item = lookUp(w, d->itemData);
    }
    if (!item) return Value(false);
    xb::Ref<xb::Object> hold(item);
    kit::GdiObject font = kit::stockFont(17);
    // A text 60 wide gives 80, or 100 when the item has an action block. The ampersands are
    // removed first, as in drawPlainItem, so that the measured text is the drawn one.
    long long width = kit::textWidth(font, withoutAmpersands(item->cPrompt())) +
                      (item->bAction.value().isBlock() ? 20 : 0) + 20;
    if (isOwnerDrawnClass(*item)) {
        std::vector<Value> a{Value(data), Value(width)};
        xb::runtime().call("C5MENUMEASUREITEM", xb::Args(a));
    } else {
        // The size goes back through the structure behind data, not through the return value.
        d->itemWidth = int(width);
        d->itemHeight = item->lSeparator() ? 8 : 20;
    }
    return Value(false);
}

Value menuSelect(TWindow& w, long long id, long long flags, long long menu) {
    // Flags of 0xFFFF with no menu mean that the menu has closed. Clearing the item makes HelpF1
    // fall back to the window's own topic; bMenuSelect is not evaluated for this message.
    if ((flags & 0xFFFF) == 0xFFFF && menu == 0) {
        selectedItem() = Value();
        return Value();
    }
    ItemBase* item = nullptr;
    // For an entry that opens a pop-up the kit sends its position in the menu, not an id, so
    // lookUp cannot be used.
    if (flags & kit::mf::Popup) {
        if (MenuBase* m = menuByHandle(w, menu)) item = m->itemAt(std::size_t(id));
    } else {
        item = lookUp(w, id);
    }
    // Stored before SetMsg and the block run, so both already see the new item through
    // oMItemSelect.
    selectedItem() = item ? self(item) : Value();
    if (item && w.klass()->find(xb::runtime().symbol("SetMsg"))) sendTo(w, "SetMsg", {Value(item->cMsg())});
    if (w.bMenuSelect.value().isBlock()) {
        std::vector<Value> a{selectedItem(), Value(flags), Value(menu)};
        return w.bMenuSelect.value().block()(xb::Args(a));
    }
    return Value();
}

// Alt+letter in an open menu that the kit found no item for: the first item whose prompt has "&"
// before the letter is chosen.
Value menuChar(TWindow& w, long long key, long long, long long menu) {
    MenuBase* m = menuByHandle(w, menu);
    if (!m) return Value();
    // Letters are compared as capitals: "f" is 102 and becomes 70, the code of "F". Other keys are
    // compared unchanged.
    int wanted = int(key) >= 'a' && int(key) <= 'z' ? int(key) - 32 : int(key);
    xb::Array items = m->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemBase* it = itemOf(items[i]);
        // An item that is off is passed over: its letter belongs to the next item that has it.
        if (!it || !it->lActive()) continue;
        Text p = it->cPrompt();
        for (std::size_t k = 0; k + 1 < p.size(); ++k)
            if (p[k] == '&') {
                int c = p.byte(k + 1);
                // The answer packs the item's position in the low word and 2, the kit's code for
                // choosing it, in the high word. A match at i = 2 gives 0x00020002. The position
                // counts skipped items too, so i must not be adjusted for them.
                if ((c >= 'a' && c <= 'z' ? c - 32 : c) == wanted)
                    return Value(static_cast<long long>(kit::makeLong(int(i), 2)));
                break;
            }
    }
    return Value();
}

Value initMenuPopup(TWindow& w, long long popup, long long, const Value& system) {
    // The shown pop-up is asked first, and takes the message only if the handle belongs to it.
    if (MenuBase* m = menuOf(w.oPopup.value()); m && m->GetPopup(popup).isObject()) {
        m->Initiate(Value(popup));
        return Value();
    }
    // The flag alone decides here; the main menu is not asked about a system pop-up.
    if (system.isLogical() && system.logical()) {
        if (MenuBase* sys = menuOf(w.oSysMenu.value())) sys->Initiate(Value(popup));
        return Value();
    }
    if (MenuBase* main = menuOf(w.oMenu.value()); main && main->GetPopup(popup).isObject())
        main->Initiate(Value(popup));
    return Value();
}

// SetMenu(oMenu, nMenuInfo): an MDI frame also takes the place of its window menu (nMenuInfo).
Value setMenu(TWindow& w, const Value& menu, const Value& menuInfo) {
    // Stored before it is checked, so passing nil removes the old menu from the object as well as
    // from the window.
    w.oMenu = menu;
    auto* frame = dynamic_cast<TMdiFrame*>(&w);
    // menuEvent passes nil for menuInfo, which leaves a frame's earlier nMenuInfo as it was.
    if (frame && menuInfo.isNumber()) frame->nMenuInfo = menuInfo.integer();
    MenuBase* m = menuOf(menu);
    if (!m) {
        // Without a menu object both the bar and its accelerators are taken off, or the old
        // shortcut keys would stay active.
        kit::setMenu(w.handle(), 0);
        kit::setAccelerators(w.handle(), 0);
        if (frame) frame->settleWindowMenu();
        return Value();
    }
    m->oWnd = self(&w);
    kit::setMenu(w.handle(), m->hMenu());
    kit::setAccelerators(w.handle(), m->acceleratorTable());
    if (frame) frame->settleWindowMenu();
    return Value();
}

// Serves both reading and assigning; the window is ignored because the item belongs to all
// windows.
Value selectedItemProperty(TWindow&, Args a) {
    if (a.count() > 0) selectedItem() = a[0];
    return selectedItem();
}

} // namespace

// An empty optional means the message was not handled here, while a nil Value means it was. A
// waiting menu is attached before the switch, and no longer once the window has a bar. Pop-up and
// system menus, child windows and a window being destroyed are left out.
std::optional<Value> menuEvent(TWindow& w, unsigned message, long long wParam, long long lParam) {
    kit::watchMenuKeys();
    // A menu given to New is attached once the window has its handle.
    if (MenuBase* m = menuOf(w.oMenu.value());
        m && m->hMenu() && !m->lPopup() && !m->lSysMenu() && w.handle() && kit::windowMenu(w.handle()) == 0 &&
        !(kit::windowStyle(w.handle()) & kit::ws::Child) && message != kit::wm::Destroy)
        setMenu(w, w.oMenu.value(), Value());
    switch (message) {
    case kit::wm::DrawItem:
        return sendTo(w, "DrawItem", {Value(wParam), Value(lParam)});
    case kit::wm::MeasureItem:
        return sendTo(w, "MeasureItem", {Value(wParam), Value(lParam)});
    // The item and the flags share wParam: 0x00800065 is split into item 0x65 and flags 0x80.
    case kit::wm::MenuSelect:
        return sendTo(w, "MenuSelect",
                      {Value(wParam & 0xFFFF), Value((wParam >> 16) & 0xFFFF), Value(lParam)});
    case kit::wm::MenuChar:
        return sendTo(w, "MenuChar", {Value(wParam & 0xFFFF), Value((wParam >> 16) & 0xFFFF), Value(lParam)});
    case kit::wm::InitMenuPopup:
        return sendTo(w, "InitMenuPopup",
                      {Value(wParam), Value(lParam & 0xFFFF), Value(((lParam >> 16) & 0xFFFF) != 0)});
    case kit::wm::SysCommand:
        // 61440 is 0xF000, where the system's own commands begin. Lower ids are items added by the
        // program and go to oSysMenu; the rest are left unhandled for the system.
        if ((wParam & 0xFFFF) < 61440)
            if (MenuBase* sys = menuOf(w.oSysMenu.value())) {
                // The command may replace oSysMenu; the reference keeps the menu alive until
                // Command returns.
                xb::Ref<xb::Object> hold(sys);
                sys->Command(wParam & 0xFFFF);
                return Value(0LL);
            }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void bindWindowMenus(xb::Runtime& rt) {
    xb::ClassBuilder<TWindow>(rt, rt.findClass("TWINDOW"))
        .method("SetMenu", &setMenu)
        .method("DrawItem", &drawItem)
        .method("MeasureItem", &measureItem)
        .method("MenuSelect", &menuSelect)
        .method("MenuChar", &menuChar)
        .method("InitMenuPopup", &initMenuPopup)
        .method({"oMItemSelect", "_oMItemSelect"}, &selectedItemProperty);
}

} // namespace ui
