// TC5MENU and TMENUITEMC5: building, items, bitmaps and brushes, and the builder functions
// C5MENUBEGIN, C5MENUADDITEM, C5MENUEND, LASTMENU, LASTITEMPOS and C5INITITEMS.
#include "ui/c5menu.h"

#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/fonts.h"
#include "platform/kit/menu.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "ui/values.h"
#include "ui/window.h"

#include <utility>

namespace ui {

namespace {

// A value that is not logical gives the fallback, not an error. This is how an item made without
// lActive starts out active.
bool flag(const Value& v, bool fallback = false) {
    return v.isLogical() ? v.logical() : fallback;
}
Text text(const Value& v) {
    return v.isText() ? v.text() : Text();
}
TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

// The levels that the builder functions keep open: a menu and the items collected for it.
struct C5Level {
    Value menu;
    // Items wait here and join the menu only when its level ends. By then a nested level may have
    // put its menu in an item's bAction, and appendToKit needs to know that to insert the entry as
    // a pop-up.
    xb::Array items;
};
// oVx:oItem is the item added last only while a menu is being built: once the outermost level
// ends it is again what it was before (the main window's status item), so building a menu does
// not take that item from the scripts that update it.
struct C5Builder {
    std::vector<C5Level> levels;
    Value itemBefore;
};
C5Builder& builder() {
    return xb::runtimeState<C5Builder>();
}

// Calls the class by name with no arguments, which gives a bare object; the caller runs New or
// NewSys on it afterwards.
Value newObject(const char* className) {
    std::vector<Value> none;
    return xb::runtime().call(className, xb::Args(none));
}

xb::Setting<Value> oVxMenu{"oMenu"}; // the level being built, for scripts
xb::Setting<Value> oVxItem{"oItem"}; // the item added last

// A build starts: oVx:oItem's value is kept for its end. A build left open is no new start.
void startingLevel() {
    // Has to run before the new level is pushed: with a level already open it does nothing, so a
    // nested menu cannot overwrite the value kept for the outermost one.
    if (builder().levels.empty()) builder().itemBefore = oVxItem.value();
}

} // namespace

std::size_t ownerDrawnMenuLevelsOpen() {
    return builder().levels.size();
}

C5Shared& c5Shared() {
    return xb::runtimeState<C5Shared>();
}

// The first font found wins: the item's own, its menu's, the one shared by these menus, then a
// stock font. An item or menu whose oFont is no object, or has an hFont of 0, falls through to the
// next step. The handle still belongs to its font object or to the system, so callers must not
// delete it.
long long c5Font(TMenuItemC5& item) {
    auto fontOf = [](const Value& f) -> long long {
        return f.isObject() ? number(f.object()->get(xb::runtime().symbol("hFont"))) : 0;
    };
    if (long long f = fontOf(item.oFont.value())) return f;
    if (auto* m = dynamic_cast<TC5Menu*>(item.owner()))
        if (long long f = fontOf(m->oFont.value())) return f;
    if (long long f = fontOf(c5Shared().oFont)) return f;
    return kit::stockFont(13);
}

// --- items ---

Value TMenuItemC5::New(Args a) {
    cPrompt = text(a[0]);
    cMsg = text(a[1]);
    lChecked = flag(a[2]);
    lActive = flag(a[3], true);
    bAction = a[4];
    cBitmap = text(a[5]);
    if (cBitmap().empty()) cBitmap = text(a[6]); // a resource name stands for a bitmap too
    nHelpId = number(a[7]);
    bWhen = a[8];
    lBreak = flag(a[9]);
    lHelp = flag(a[10]);
    oFont = a[11];
    nTextAlign = number(a[12]);
    nClrText = a[13];
    cIcon = text(a[14]);
    oCursor = a[15];
    cDisaBmp = text(a[16]);
    cWebAction = text(a[17]);
    // An item counts as a separator here only when prompt, action and both picture arguments are
    // nil. An empty prompt is not nil, so an item made with "" starts with lSeparator false;
    // appendToKit turns it into a separator when it finds neither prompt, picture nor sub-menu.
    lSeparator = a.count() == 0 || (a[0].isNil() && a[4].isNil() && a[5].isNil() && a[6].isNil());
    nId = nextMenuId();
    trackMenuItem(*this);
    return self(this);
}

void TMenuItemC5::Enable() {
    // The action kept aside by Disable comes back.
    if (!bAction.value().isBlock() && !bAction.value().isObject() && !bAuxAction.value().isNil()) {
        // Runs only while bAction holds neither a block nor an object, so an action given to the
        // item while it was disabled is not overwritten by the old one.
        bAction = bAuxAction.value();
        bAuxAction = Value();
    }
    ItemBase::Enable();
}

void TMenuItemC5::Disable() {
    // Only a block is set aside. A sub-menu stays in bAction, so the entry remains a pop-up. A
    // second Disable finds no block and leaves the kept action as it is.
    if (bAction.value().isBlock()) {
        bAuxAction = bAction.value();
        bAction = Value();
    }
    ItemBase::Disable();
}

void TMenuItemC5::SetPrompt(const Text& prompt) {
    cPrompt = prompt;
    kit::Menu m = kitMenu();
    // Without a kit menu the new prompt is just stored, and the entry gets it when it is drawn.
    if (!m) return;
    // The owner-drawn entry keeps its flags; it is measured and drawn again.
    unsigned state = kit::menuState(m, unsigned(nId()), 0);
    if (state == kit::mf::None) return;
    // For a pop-up entry the kit expects the sub-menu's handle where a plain entry has its id;
    // passing the id would detach the sub-menu. The id goes along as item data in both cases.
    std::int64_t target = (state & kit::mf::Popup) && subMenu() ? subMenu()->hMenu() : nId();
    kit::modifyMenu(m, unsigned(nId()), state, target, Text(), nId());
}

// --- menus ---

void TC5Menu::settle(Args a, std::size_t f) {
    // f is where cBitmap stands in the argument list.
    cBitmap = text(a[f]);
    // The two constructors share this argument order with a different start: the font is a[7] for
    // New (f = 2) and a[6] for NewSys (f = 1). Numeric colours and the item height replace a field
    // only when given, so the caller must set its defaults before calling settle.
    cBmpLogo = text(a[f + 1]);
    if (a[f + 2].isNumber()) nClrPane = a[f + 2].integer();
    if (a[f + 3].isNumber()) nHItem = a[f + 3].integer();
    cBmpChk = text(a[f + 4]);
    if (a[f + 5].isObject()) {
        oFont = a[f + 5];
        // A font given to one menu also becomes the shared one, so c5Font uses it for menus that
        // have none of their own. The last menu made with a font decides.
        c5Shared().oFont = a[f + 5];
    }
    if (a[f + 6].isNumber()) nClrText = a[f + 6].integer();
    l3DSel = flag(a[f + 7]);
    nWidth = number(a[f + 8]);
    if (a[f + 9].isLogical()) c5Shared().lNoChks = a[f + 9].logical();
    if (a[f + 10].isNumber()) nClrSelect = a[f + 10].integer();
    if (a[f + 11].isNumber()) nClrTxtSel = a[f + 11].integer();
    nClrDisa = a[f + 12];
    cSound1 = text(a[f + 13]);
    bool firstPen = !c5Shared().nClrBox && !hSelPen();
    if (a[f + 14].isNumber()) c5Shared().nClrBox = a[f + 14].integer();
    nLogoColor = a[f + 15].isNumber() ? a[f + 15].integer() : nClrPane();
    // The pen takes the shared box colour after this menu's own argument has been applied. Setting
    // nClrBox later does not recolour a pen that exists.
    if (firstPen || !hSelPen()) hSelPen = kit::createPen(0, 1, kit::Colour(c5Shared().nClrBox));
    // The number goes up by one for each menu settled, siblings included, so it is not the depth
    // of nesting.
    nLevel = ++c5Shared().nAuxLevel;
    // The caches must be emptied before the registrations below, which fill them. The brush and
    // pictures registered there belong to the caches, and FreeRes releases them from there.
    aBmps = Value(xb::Array{});
    aBrushes = Value(xb::Array{});
    aItems = Value(xb::Array{});
    hBrush = RegisColor(nClrPane());
    if (!cBitmap().empty()) hBmpPal = RegisBmp(cBitmap());
    if (!cBmpLogo().empty()) hLogo = RegisBmp(cBmpLogo());
    if (!cBmpChk().empty()) hBmpChk = RegisBmp(cBmpChk());
    // Both bitmaps are made once and shared by these menus. They stay out of aBmps on purpose of
    // ownership: FreeRes of one menu must not delete what the others still use. hChkSys keeps the
    // pane colour of the menu that was settled first.
    if (!c5Shared().hChkSys) c5Shared().hChkSys = kit::createBitmap(12, 12, kit::Colour(nClrPane()));
    if (!c5Shared().hVacio) c5Shared().hVacio = kit::createBitmap(1, 1, 0xFFFFFF);
    // The first menu settled becomes oMain and stays so until its End clears the place for the
    // next one.
    if (!c5Shared().oMain.isObject()) c5Shared().oMain = self(this);
}

Value TC5Menu::New(Args a) {
    lPopup = flag(a[0]);
    nClrPane = kit::systemColour(15);
    nClrText = kit::systemColour(7);
    nHItem = 26;
    nClrSelect = kit::systemColour(2);
    nClrTxtSel = kit::systemColour(9);
    // The handle has to exist before attachTo below. The defaults above stand wherever settle
    // finds no number: without a[5], for example, items are 26 high.
    hMenu = lPopup() ? kit::createPopupMenu() : kit::createMenu();
    settle(a, 2);
    if (lPopup()) c5Shared().popups.append(self(this));
    if (windowArg(a[1])) {
        oWnd = a[1];
        // Only a bar is attached to the window. A pop-up just remembers it in oWnd, which the
        // standard items use to find the window they act on.
        if (!lPopup()) attachTo(a[1]);
    }
    return self(this);
}

Value TC5Menu::NewSys(Args a) {
    lSysMenu = true;
    nClrPane = kit::systemColour(4);
    nClrText = kit::systemColour(7);
    nClrSelect = kit::systemColour(2);
    nClrTxtSel = kit::systemColour(9);
    nHItem = 18;
    TWindow* w = windowArg(a[0]);
    // The entries go into the window's own system menu, not into a menu made here. Without a
    // window the handle is 0.
    hMenu = w ? kit::systemMenu(w->handle(), false) : 0;
    settle(a, 1);
    if (a[4].isNil()) nHItem = 18;
    if (w) {
        oWnd = a[0];
        w->oSysMenu = self(this);
    }
    return self(this);
}

void TC5Menu::appendToKit(ItemBase& base, int position) {
    auto* item = dynamic_cast<TMenuItemC5*>(&base);
    if (!item) return;
    // A picture is loaded once for an item: a handle that is already set, by a script or an
    // earlier insertion, is kept.
    if (!item->cBitmap().empty() && !item->hBitmap()) item->hBitmap = RegisBmp(item->cBitmap());
    if (!item->cDisaBmp().empty()) item->hDisable = RegisBmp(item->cDisaBmp());
    if (lPopup() || lSysMenu())
        if (item->hBitmap()) nMaxWBmp = std::max<long long>(nMaxWBmp(), kit::bitmapSize(item->hBitmap()).x);
    const bool hasPrompt = !item->cPrompt().empty();
    // The 1 by 1 placeholder marks a text item that has no picture. It is set after the widest
    // picture has been measured, and the tests against hVacio further down and in paintImg keep it
    // from being treated as a real one.
    if (!item->hBitmap() && !item->lSeparator() && hasPrompt) item->hBitmap = c5Shared().hVacio;
    if (!item->oFont.value().isObject()) item->oFont = oFont.value();
    // Font and text colour are copied into the item at this moment. A colour set on the menu later
    // does not replace the number an item has already taken.
    if (item->nClrText.value().isNil()) item->nClrText = Value(nClrText());
    item->nItem = static_cast<long long>(items().size());
    item->nLevel = nLevel();
    unsigned flags = kit::mf::OwnerDraw;
    if (!item->lActive()) flags |= kit::mf::Grayed;
    if (item->lChecked()) flags |= kit::mf::Checked;
    if (item->lBreak()) flags |= kit::mf::MenuBreak;
    if (item->lHelp()) flags |= kit::mf::Help;
    // Owner-drawn entries carry no text: their letters come back through WM_MENUCHAR.
    if (MenuBase* sub = item->subMenu()) {
        // The sub-menu test comes first, so an item with a sub-menu becomes a pop-up whatever its
        // prompt or picture. The id travels as item data because the id's place is taken by the
        // sub-menu's handle; Windows returns item data when it asks for an owner-drawn entry to be
        // measured or drawn.
        item->lPadre = true;
        kit::insertMenu(hMenu(), position, flags | kit::mf::Popup, sub->hMenu(), Text(), item->nId());
    } else if (hasPrompt && !item->lSeparator()) {
        kit::insertMenu(hMenu(), position, flags, item->nId(), Text(), item->nId());
    } else if (item->hBitmap() && item->hBitmap() != c5Shared().hVacio) {
        // A bitmap alone is a bitmap entry, 150 pixels wide, filled with its top-left colour.
        kit::Bitmap wide = kit::resizedBitmap(item->hBitmap(), 150, kit::bitmapSize(item->hBitmap()).y,
                                              kit::bitmapPixel(item->hBitmap(), 0, 0));
        // OwnerDraw is masked out because the kit draws this entry itself; the other flags, such
        // as Grayed and Checked, stay.
        kit::insertMenu(hMenu(), position, kit::mf::Bitmap | (flags & ~kit::mf::OwnerDraw), item->nId(),
                        Text(), wide);
    } else {
        // What is left has neither sub-menu, usable prompt nor picture. The flag is set here so
        // that the item agrees with its entry even when New did not see it as a separator. The
        // command id is 0, but the item data still leads to the item.
        item->lSeparator = true;
        kit::insertMenu(hMenu(), position, kit::mf::OwnerDraw | kit::mf::Separator, 0, Text(), item->nId());
    }
}

void TC5Menu::End() {
    // Clearing the window's oMenu may drop the last reference to this menu; the hold keeps it
    // alive until the method ends.
    xb::Ref<xb::Object> hold(this);
    if (TWindow* w = windowArg(oWnd.value());
        w && !lPopup() && !lSysMenu() && w->oMenu.value().object() == this) {
        // The bar leaves the window before its brushes and pictures are released, so the window
        // does not draw with deleted handles.
        kit::setMenu(w->handle(), 0);
        w->oMenu = Value();
    }
    FreeRes();
    MenuBase::End();
    xb::Array& popups = c5Shared().popups;
    // Going from the end down keeps the remaining indexes right after an erase.
    for (std::size_t i = popups.size(); i-- > 0;)
        if (popups[i].isObject() && popups[i].object() == this)
            popups.items().erase(popups.items().begin() + long(i));
    if (c5Shared().oMain.isObject() && c5Shared().oMain.object() == this) c5Shared().oMain = Value();
}

void TC5Menu::Reset() {
    // Only the list and the measured width are cleared; entries in the kit menu are not touched.
    // c5InitItems therefore calls DelItems first, while aItems still lists the items.
    nMaxWBmp = 0;
    aItems = Value(xb::Array{});
}

void TC5Menu::FreeRes() {
    // Each entry is a pair of key and handle, a colour or a name followed by what was made for it.
    // hBrush is one of the handles in aBrushes, so it is set to 0 below without a delete of its
    // own. A second call finds empty lists and no pen and releases nothing.
    if (aBrushes.value().isArray())
        for (const Value& pair : aBrushes.value().array())
            if (pair.isArray() && pair.array().size() == 2) kit::deleteObject(pair.array()[1].integer());
    if (aBmps.value().isArray())
        for (const Value& pair : aBmps.value().array())
            if (pair.isArray() && pair.array().size() == 2) kit::deleteBitmap(pair.array()[1].integer());
    if (hSelPen()) kit::deleteObject(hSelPen());
    aBrushes = Value(xb::Array{});
    aBmps = Value(xb::Array{});
    hSelPen = 0;
    hBrush = 0;
}

// Pictures are registered once for each name, compared in upper case. A name with a "." is a
// picture file of any format the kit reads; there are no picture resources. A name that fails is
// remembered as failed, so that repainting does not read it again, and gives the first picture
// registered (or 0).
long long TC5Menu::RegisBmp(const Text& name) {
    if (name.empty()) return 0;
    if (!aBmps.value().isArray()) aBmps = Value(xb::Array{});
    xb::Array cache = aBmps.value().array();
    // With LOGO.BMP loaded, asking for "MISSING" stores the pair MISSING and 0 and returns the
    // handle of LOGO.BMP. Asking again finds the 0 and comes back here without touching the disk.
    auto firstRegistered = [&cache]() -> long long {
        for (const Value& pair : cache)
            if (pair.isArray() && pair.array().size() == 2 && pair.array()[1].integer())
                return pair.array()[1].integer();
        return 0;
    };
    const Text key = name.upper();
    for (const Value& pair : cache)
        if (pair.isArray() && pair.array().size() == 2 && pair.array()[0].text() == key) {
            const long long b = pair.array()[1].integer();
            return b ? b : firstRegistered();
        }
    // The path is resolved from the name as given; the upper-case key serves for the comparison
    // and the test for a dot.
    const kit::Bitmap b = key.view().find('.') != std::string_view::npos
                              ? kit::loadPictureFile(Text(host::resolve(name.view())))
                              : 0;
    const long long fallback = b ? 0 : firstRegistered();
    // The pair holds the name's own result, not the fallback. If the borrowed handle were stored,
    // FreeRes would meet the same bitmap twice.
    cache.append(Value(xb::Array{Value(key), Value(static_cast<long long>(b))}));
    return b ? b : fallback;
}

// Gives one brush for each colour, made on first use. The cache owns it until FreeRes, so callers
// must not delete it.
long long TC5Menu::RegisColor(long long colour) {
    if (!aBrushes.value().isArray()) aBrushes = Value(xb::Array{});
    xb::Array cache = aBrushes.value().array();
    for (const Value& pair : cache)
        if (pair.isArray() && pair.array().size() == 2 && pair.array()[0].integer() == colour)
            return pair.array()[1].integer();
    kit::GdiObject brush = kit::createSolidBrush(kit::Colour(colour));
    cache.append(Value(xb::Array{Value(colour), Value(static_cast<long long>(brush))}));
    return brush;
}

void TC5Menu::SetColor(const Value& textColour, const Value& pane, const Value& select,
                       const Value& selectedText) {
    if (textColour.isNumber()) nClrText = textColour.integer();
    if (pane.isNumber()) {
        nClrPane = pane.integer();
        // The brush of the former colour stays in the cache, so going back to that colour makes no
        // new one.
        hBrush = RegisColor(nClrPane());
    }
    if (select.isNumber()) nClrSelect = select.integer();
    if (selectedText.isNumber()) nClrTxtSel = selectedText.integer();
    Refresh();
}

namespace {

// --- the builder functions ---

Value c5MenuBegin(Args a) {
    Value menu = newObject("TC5MENU");
    auto* m = dynamic_cast<TC5Menu*>(menu.object());
    if (!m) return Value();
    // C5MENUBEGIN(lPopup, lSystem, oWnd, then New's further arguments)
    std::vector<Value> rest(a.count() > 2 ? a.count() - 1 : 2);
    // A menu begun inside another is a pop-up whatever its first argument says. New has no
    // lSystem, so the arguments close up by one: from (lPopup, lSystem, oWnd, bitmap, logo) come
    // four, (lPopup, oWnd, bitmap, logo). The list has at least two places, which covers a call
    // with no arguments.
    rest[0] = Value(flag(a[0]) || !builder().levels.empty());
    rest[1] = a[2];
    for (std::size_t i = 3; i < a.count(); ++i)
        rest[i - 1] = a[i];
    if (flag(a[1])) {
        // NewSys starts with the window, so lPopup is dropped from the front of the list.
        std::vector<Value> sys(rest.begin() + 1, rest.end());
        m->NewSys(xb::Args(sys));
    } else {
        m->New(xb::Args(rest));
    }
    startingLevel();
    builder().levels.push_back(C5Level{menu, xb::Array{}});
    oVxMenu.setValue(menu);
    return menu;
}

Value c5MenuAddItem(Args a) {
    auto& levels = builder().levels;
    // Outside a build there is no level to take the item: none is made and the result is nil.
    if (levels.empty()) return Value();
    Value item = newObject("TMENUITEMC5");
    auto* it = dynamic_cast<TMenuItemC5*>(item.object());
    if (!it) return Value();
    it->New(a);
    levels.back().items.append(item);
    oVxItem.setValue(item);
    return item;
}

Value c5MenuEnd() {
    auto& levels = builder().levels;
    if (levels.empty()) return Value();
    // The level is copied before it is popped, because its menu and items are needed after its
    // place in the stack is gone.
    C5Level level = levels.back();
    levels.pop_back();
    auto* m = dynamic_cast<TC5Menu*>(level.menu.object());
    for (std::size_t i = 0; m && i < level.items.size(); ++i)
        m->Add(level.items[i], Value());
    // The finished menu becomes the action of the item added last one level up. With a bar holding
    // "File" and a nested menu holding "Open", the inner end adds "Open" and puts the nested menu
    // in "File"; the outer end then adds "File", which appendToKit inserts as a pop-up. If the
    // level below has no items yet, the menu is only returned.
    if (!levels.empty() && levels.back().items.size() > 0)
        if (auto* below =
                dynamic_cast<ItemBase*>(levels.back().items[levels.back().items.size() - 1].object()))
            below->bAction = level.menu;
    // The bar is refreshed once, at the outermost end, when its items and their sub-menus are in
    // place.
    if (m && levels.empty() && m->isBar()) m->Refresh();
    if (levels.empty()) oVxItem.setValue(std::exchange(builder().itemBefore, Value()));
    return level.menu;
}

Value lastMenu() {
    auto& levels = builder().levels;
    return levels.empty() ? Value() : levels.back().menu;
}

// Counts the items collected so far in the innermost open level: 2 after two calls of
// C5MENUADDITEM, and 0 when no menu is being built.
long long lastItemPos() {
    auto& levels = builder().levels;
    return levels.empty() ? 0 : static_cast<long long>(levels.back().items.size());
}

void c5InitItems(const Value& menu) {
    auto* m = menu.isObject() ? dynamic_cast<TC5Menu*>(menu.object()) : nullptr;
    // Noted before the levels are cleared. If a build was open, the item kept at its start must
    // survive; startingLevel would see no levels and replace it with an item of the abandoned
    // build.
    const bool building = !builder().levels.empty();
    builder().levels.clear();
    if (!m) {
        if (building) oVxItem.setValue(std::exchange(builder().itemBefore, Value()));
        return;
    }
    m->DelItems();
    m->Reset();
    if (!building) startingLevel();
    // The menu is now the only open level, so the next C5MENUADDITEM calls collect for it and
    // C5MENUEND adds them.
    builder().levels.push_back(C5Level{menu, xb::Array{}});
}

// The standard pop-ups: each is a sub-menu of this menu whose items send the window's messages.
Value addStandard(TC5Menu& m, const char* caption,
                  const std::vector<std::pair<const char*, const char*>>& items) {
    Value sub = newObject("TC5MENU");
    auto* s = dynamic_cast<TC5Menu*>(sub.object());
    if (!s) return Value();
    // The pop-up gets the window of its parent menu, since the actions below look for the window
    // through the item's own menu.
    std::vector<Value> args{Value(true), m.oWnd.value()};
    s->New(xb::Args(args));
    for (auto [prompt, method] : items) {
        Value item = newObject("TMENUITEMC5");
        auto* it = dynamic_cast<TMenuItemC5*>(item.object());
        std::vector<Value> a{Value(Text::fromUtf8(prompt))};
        it->New(xb::Args(a));
        if (method) {
            // The action is the window's method of that name (the item comes as the argument).
            Text name(method);
            // The block outlives this loop, so it holds its own copy of the method name. The
            // window is looked up at each click, not now, and a window whose class lacks the
            // method is left alone: "&Salir", for example, sends End.
            it->bAction = Value(xb::Block::native([name](Args args) -> Value {
                auto* self = args[0].isObject() ? dynamic_cast<ItemBase*>(args[0].object()) : nullptr;
                MenuBase* menu = self ? self->owner() : nullptr;
                TWindow* w = menu ? windowArg(menu->oWnd.value()) : nullptr;
                if (w && w->klass()->find(xb::runtime().symbol(name.view())))
                    return sendTo(*w, name.view(), {});
                return Value();
            }));
        }
        s->Add(item, Value());
    }
    Value entry = newObject("TMENUITEMC5");
    auto* e = dynamic_cast<TMenuItemC5*>(entry.object());
    // The fifth argument is the item's action, so the filled pop-up becomes the sub-menu of the
    // caption's entry.
    std::vector<Value> a{Value(Text::fromUtf8(caption)), Value(), Value(), Value(), sub};
    e->New(xb::Args(a));
    m.Add(entry, Value());
    return sub;
}

Value addEdit(TC5Menu& m) {
    return addStandard(m, "&Editar",
                       {{"&Deshacer", "UnDo"},
                        {"", nullptr},
                        {"Cor&tar", "Cut"},
                        {"&Copiar", "Copy"},
                        {"&Pegar", "Paste"},
                        {"&Borrar", "Delete"}});
}
Value addFile(TC5Menu& m) {
    return addStandard(m, "&Archivo", {{"&Imprimir", "Print"}, {"", nullptr}, {"&Salir", "End"}});
}
Value addHelp(TC5Menu& m) {
    return addStandard(m, "A&yuda", {{"&Temas de ayuda", "HelpTopic"}});
}
Value addMdi(TC5Menu& m) {
    return addStandard(m, "&Ventanas",
                       {{"&Mosaico vertical", "Tile"},
                        {"Mosaico &horizontal", "Tile"},
                        {"&Cascada", "Cascade"},
                        {"&Siguiente ventana\tCtrl+F6", "NextWindow"},
                        {"", nullptr},
                        {"&Organizar iconos", "ArrangeIcons"},
                        {"&Minimizar todas", "IconizeAll"},
                        {"C&errar todas", "CloseAll"}});
}

Value newMenu(TC5Menu& m, Args a) {
    return m.New(a);
}
Value newSysMenu(TC5Menu& m, Args a) {
    return m.NewSys(a);
}
// Menus from resources: there are no resources, so the menu is an empty pop-up of the window.
Value reDefineMenu(TC5Menu& m, Args a) {
    std::vector<Value> args{Value(true), a[1]};
    return m.New(xb::Args(args));
}
Value newItem(TMenuItemC5& i, Args a) {
    return i.New(a);
}
Value reDefineItem(TMenuItemC5& i, Args a) {
    // Only the second argument is used, as the action; prompt and pictures stay nil. If the action
    // is nil too, New makes the item a separator.
    std::vector<Value> args{Value(), Value(), Value(), Value(), a[1]};
    return i.New(xb::Args(args));
}
Value captionProperty(TMenuItemC5& i, Args a) {
    return Value(i.cCaption(a));
}
Value helpTopic(xb::Object& o) {
    // nHelpId is read by name so that one function serves both menus and items. A program without
    // a HELPTOPIC function gets nil instead of a failed call.
    long long topic = number(o.get(xb::runtime().symbol("nHelpId")));
    std::vector<Value> a{Value(topic)};
    if (!xb::runtime().resolveFunction(xb::runtime().symbol("HELPTOPIC"))) return Value();
    return xb::runtime().call("HELPTOPIC", xb::Args(a));
}
Value menuHelpTopic(TC5Menu& m) {
    return helpTopic(m);
}
Value itemHelpTopic(TMenuItemC5& i) {
    return helpTopic(i);
}
void disableMenu(TC5Menu& m) {
    xb::Array list = m.items();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* it = list[i].isObject() ? dynamic_cast<ItemBase*>(list[i].object()) : nullptr)
            it->Disable();
}
const char* const kMenuProperties[] = {"aItems", "cVarName"};
// The length of this list is repeated as 7 in itemProperty, PropCount and aProperties, and that of
// the events as 2 in the same way. They must change together, or an index runs past the end of the
// list.
const char* const kItemProperties[] = {"cCaption", "cMsg",     "cVarName", "lActive",
                                       "lBreak",   "lChecked", "nId"};
const char* const kItemEvents[] = {"OnActivate", "OnClick"};
xb::Array names(const char* const* list, std::size_t n) {
    xb::Array a;
    for (std::size_t i = 0; i < n; ++i)
        a.append(Value(list[i]));
    return a;
}
Value itemProperty(TMenuItemC5&, long long n) {
    // Scripts count from 1, so 1 gives "cCaption" and 7 gives "nId"; anything outside 1 to 7 gives
    // nil.
    return n >= 1 && n <= 7 ? Value(kItemProperties[n - 1]) : Value();
}
Value itemEvent(TMenuItemC5&, long long n) {
    return n >= 1 && n <= 2 ? Value(kItemEvents[n - 1]) : Value();
}
void itemRefresh(TMenuItemC5& i) {
    if (MenuBase* m = i.owner()) m->Refresh();
}
// Draws the item's bitmap on a context (at a point, its own size).
bool paintImg(TMenuItemC5& i, long long dc, long long x, long long y) {
    // The disabled picture is used only for an inactive item that has one; otherwise the normal
    // picture serves both states. The result is false when there is nothing to draw, the
    // placeholder included.
    long long b = i.lActive() || !i.hDisable() ? i.hBitmap() : i.hDisable();
    return b && b != c5Shared().hVacio && kit::drawBitmap(dc, int(x), int(y), b, -1, -1, true);
}

} // namespace

void bindC5Menus(xb::Runtime& rt) {
    rt.defineClass<TMenuItemC5>("TMENUITEMC5")
        .member("cPrompt", &TMenuItemC5::cPrompt)
        .member("cMsg", &TMenuItemC5::cMsg)
        .member("lAux", &TMenuItemC5::lAux)
        .member("cVarName", &TMenuItemC5::cVarName)
        .member("nId", &TMenuItemC5::nId)
        .member("nHelpId", &TMenuItemC5::nHelpId)
        .member("bAction", &TMenuItemC5::bAction)
        .member("bWhen", &TMenuItemC5::bWhen)
        .member("cWebAction", &TMenuItemC5::cWebAction)
        .member("lActive", &TMenuItemC5::lActive)
        .member("lBreak", &TMenuItemC5::lBreak)
        .member("lChecked", &TMenuItemC5::lChecked)
        .member("lHelp", &TMenuItemC5::lHelp)
        .member("oMenu", &TMenuItemC5::oMenu)
        .member("hBitmap", &TMenuItemC5::hBitmap)
        .member("hDisable", &TMenuItemC5::hDisable)
        .member("bAuxAction", &TMenuItemC5::bAuxAction)
        .member("oFont", &TMenuItemC5::oFont)
        .member("nTextAlign", &TMenuItemC5::nTextAlign)
        .member("nClrText", &TMenuItemC5::nClrText)
        .member("lPadre", &TMenuItemC5::lPadre)
        .member("lSeparator", &TMenuItemC5::lSeparator)
        .member("nItem", &TMenuItemC5::nItem)
        .member("nLevel", &TMenuItemC5::nLevel)
        .member("cBitmap", &TMenuItemC5::cBitmap)
        .member("cDisaBmp", &TMenuItemC5::cDisaBmp)
        .member("nHeight", &TMenuItemC5::nHeight)
        .member("cIcon", &TMenuItemC5::cIcon)
        .member("hIcon", &TMenuItemC5::hIcon)
        .member("oCursor", &TMenuItemC5::oCursor)
        .method("New", &newItem)
        .method("ReDefine", &reDefineItem)
        .method({"cCaption", "_cCaption"}, &captionProperty)
        .method("SetCheck", &TMenuItemC5::SetCheck)
        .method("Enable", &TMenuItemC5::Enable)
        .method("HelpTopic", &itemHelpTopic)
        .method("Disable", &TMenuItemC5::Disable)
        .method({"End", "Destroy"}, &TMenuItemC5::End)
        .method("SetPrompt", &TMenuItemC5::SetPrompt)
        .method(
            "PropCount", +[](TMenuItemC5&) { return 7LL; })
        .method(
            "EveCount", +[](TMenuItemC5&) { return 2LL; })
        // As a control's Inspect: the installation's inspector (the script INSPECT) with the item.
        .method(
            "Inspect", +[](TMenuItemC5& i) { return core::upcall::runScript("INSPECT", {self(&i)}); })
        .method("Property", &itemProperty)
        .method("Event", &itemEvent)
        .method("Save", &TMenuItemC5::Save)
        .method("Load", &TMenuItemC5::Load)
        .method("Refresh", &itemRefresh)
        .method("PaintImg", &paintImg)
        .method(
            "nInitId", +[](TMenuItemC5&) { return peekMenuId(); })
        .method(
            "aProperties", +[](TMenuItemC5&) { return Value(names(kItemProperties, 7)); })
        .method(
            "aEvents", +[](TMenuItemC5&) { return Value(names(kItemEvents, 2)); });

    rt.defineClass<TC5Menu>("TC5MENU")
        .member("l3DSel", &TC5Menu::l3DSel)
        .member("lButtonize", &TC5Menu::lButtonize)
        .member("aBmps", &TC5Menu::aBmps)
        .member("aBrushes", &TC5Menu::aBrushes)
        .member("aItems", &TC5Menu::aItems)
        .member("cBitmap", &TC5Menu::cBitmap)
        .member("cBmpChk", &TC5Menu::cBmpChk)
        .member("cBmpLogo", &TC5Menu::cBmpLogo)
        .member("cSound1", &TC5Menu::cSound1)
        .member("cVarName", &TC5Menu::cVarName)
        .member("hBmpChk", &TC5Menu::hBmpChk)
        .member("hBmpPal", &TC5Menu::hBmpPal)
        .member("hBrush", &TC5Menu::hBrush)
        .member("hLogo", &TC5Menu::hLogo)
        .member("hLogoColor", &TC5Menu::hLogoColor)
        .member("hMenu", &TC5Menu::hMenu)
        .member("hSelPen", &TC5Menu::hSelPen)
        .member("lCalend", &TC5Menu::lCalend)
        .member("lPopup", &TC5Menu::lPopup)
        .member("lSysMenu", &TC5Menu::lSysMenu)
        .member("nLogoColor", &TC5Menu::nLogoColor)
        .member("nClrPane", &TC5Menu::nClrPane)
        .member("nClrSelect", &TC5Menu::nClrSelect)
        .member("nClrText", &TC5Menu::nClrText)
        .member("nClrTxtSel", &TC5Menu::nClrTxtSel)
        .member("nClrDisa", &TC5Menu::nClrDisa)
        .member("nHItem", &TC5Menu::nHItem)
        .member("nHelpId", &TC5Menu::nHelpId)
        .member("nLevel", &TC5Menu::nLevel)
        .member("nMaxWBmp", &TC5Menu::nMaxWBmp)
        .member("nWidth", &TC5Menu::nWidth)
        .member("oWnd", &TC5Menu::oWnd)
        .member("lTitFrom1", &TC5Menu::lTitFrom1)
        .member("oAccTable", &TC5Menu::oAccTable)
        .member("oMenuItemPopup", &TC5Menu::oMenuItemPopup)
        .member("oFont", &TC5Menu::oFont)
        .member("oLastItem", &TC5Menu::oLastItem)
        .method("New", &newMenu)
        .method("ReDefine", &reDefineMenu)
        .method("NewSys", &newSysMenu)
        .method("Add", &TC5Menu::Add)
        .method("AddEdit", &addEdit)
        .method("AddFile", &addFile)
        .method("AddHelp", &addHelp)
        .method("AddMdi", &addMdi)
        .method("Insert", &TC5Menu::Insert)
        .method("Initiate", &TC5Menu::Initiate)
        .method("Command", &TC5Menu::Command)
        .method("LastItem", &TC5Menu::LastItem)
        .method("Load", &TC5Menu::Load)
        .method("GetMenuItem", &TC5Menu::GetMenuItem)
        .method("GetPopup", &TC5Menu::GetPopup)
        .method("GetSubMenu", &TC5Menu::GetSubMenu)
        .method("HelpTopic", &menuHelpTopic)
        .method("Activate", &TC5Menu::Activate)
        .method("DelItems", &TC5Menu::DelItems)
        .method("Refresh", &TC5Menu::Refresh)
        .method("Reset", &TC5Menu::Reset)
        .method({"End", "Destroy"}, &TC5Menu::End)
        .method("Hilite", &TC5Menu::Hilite)
        .method("UnHilite", &TC5Menu::UnHilite)
        .method("Disable", &disableMenu)
        .method("Save", &TC5Menu::Save)
        .method("SetColor", &TC5Menu::SetColor)
        .method("RegisColor", &TC5Menu::RegisColor)
        .method("RegisBmp", &TC5Menu::RegisBmp)
        .method("FreeRes", &TC5Menu::FreeRes)
        .method(
            {"oMain", "_oMain"},
            +[](TC5Menu&, Args a) -> Value {
                // The name with the underscore is the assignment, and both names arrive here: an
                // argument sets the value, and the value as it then stands is returned. It is
                // shared, so setting it through one menu changes it for the others.
                if (a.count() > 0) c5Shared().oMain = a[0];
                return c5Shared().oMain;
            })
        .method(
            {"lNoChks", "_lNoChks"},
            +[](TC5Menu&, Args a) {
                // A value of another type is ignored and the current setting comes back; the same
                // holds for nClrBox with anything but a number.
                if (a.count() > 0 && a[0].isLogical()) c5Shared().lNoChks = a[0].logical();
                return c5Shared().lNoChks;
            })
        .method(
            {"nClrBox", "_nClrBox"},
            +[](TC5Menu&, Args a) {
                if (a.count() > 0 && a[0].isNumber()) c5Shared().nClrBox = a[0].integer();
                return c5Shared().nClrBox;
            })
        .method(
            "aMiPopups", +[](TC5Menu&) { return Value(c5Shared().popups); })
        .method(
            "hChkSys", +[](TC5Menu&) { return c5Shared().hChkSys; })
        .method(
            "hVacio", +[](TC5Menu&) { return c5Shared().hVacio; })
        .method(
            "nAuxLevel", +[](TC5Menu&) { return c5Shared().nAuxLevel; })
        .method(
            "aProperties", +[](TC5Menu&) { return Value(names(kMenuProperties, 2)); });

    rt.function("C5MENUBEGIN", &c5MenuBegin);
    rt.function("C5MENUADDITEM", &c5MenuAddItem);
    rt.function("C5MENUEND", &c5MenuEnd);
    rt.function("LASTMENU", &lastMenu);
    rt.function("LASTITEMPOS", &lastItemPos);
    rt.function("C5INITITEMS", &c5InitItems);
    bindC5Painting(rt);
}

} // namespace ui
