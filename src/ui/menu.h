// Menus as scripts use them: the kit's plain menus (TMENU, TMENUITEM) and the owner-drawn menus
// (TC5MENU, TMENUITEMC5), which share what a menu does with its items: command ids, actions and
// their when blocks, check marks and greying, sub-menus, pop-ups shown at a point, and the stack of
// open levels that the builder functions keep.
#pragma once

#include "platform/kit/menu.h"
#include "platform/xbase/runtime.h"

namespace ui {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

class MenuBase;

// What the two item classes share.
class ItemBase : public xb::Object {
public:
    ~ItemBase() override;
    Field<Text> cPrompt, cMsg, cVarName = Text();
    Field<long long> nId = 0, nHelpId = 0;
    Field<Value> bAction, bWhen, oMenu, bAuxAction;
    Field<bool> lActive = true, lChecked = false, lHelp = false, lBreak = false, lSeparator = false;
    Field<long long> hBitmap = 0;

    MenuBase* owner() const;
    // The sub-menu that the item opens, or nullptr.
    MenuBase* subMenu() const;
    // The kit menu that holds the item (its owner's), or 0.
    kit::Menu kitMenu() const;
    bool when();
    // Runs the action with the item as argument, unless the when block says no.
    Value run();
    void SetCheck(bool on);
    virtual void Enable();
    virtual void Disable();
    virtual void SetPrompt(const Text& prompt);
    Text cCaption(Args args);
    virtual void End();

protected:
    // The kit's enable state of the item (a sub-menu item's too).
    void setKitEnabled(bool enabled);
};

// What the two menu classes share.
class MenuBase : public xb::Object {
public:
    Field<long long> hMenu = 0;
    Field<Value> aItems, oWnd, oLastItem, oAccTable;
    Field<bool> lPopup = false, lSysMenu = false;
    Field<long long> nHelpId = 0, nLevel = 0;
    Field<Text> cVarName = Text();

    xb::Array items();
    ItemBase* itemAt(std::size_t i);
    // Appends the item to the kit menu; the two classes append differently.
    virtual void appendToKit(ItemBase& item, int position) = 0;

    Value Add(Value item, const Value& position);
    Value Insert(Value item, long long position);
    // Evaluates the when blocks of the items of the menu whose handle is given (this one by
    // default, or one of its sub-menus), greying those whose block is false.
    void Initiate(const Value& handle);
    // The chosen command: a pop-up only records the item; other menus run its action.
    Value Command(long long id);
    Value GetMenuItem(long long id);
    Value GetPopup(long long handle);
    Value GetSubMenu(long long position);
    Value LastItem();
    // Shows a pop-up at a row and column of a window and runs the item chosen there.
    Value Activate(long long row, long long col, const Value& window, const Value& centred);
    void DelItems();
    void Refresh();
    virtual void End();
    void Hilite(long long position);
    void UnHilite(long long position);
    // Accelerators of the items (nVirtKey with nKeyFlags) as a kit table.
    kit::Handle acceleratorTable();
    // Shows the menu as the window's bar (through the window's SetMenu).
    void attachTo(const Value& window);
};

class TMenuItem : public ItemBase {
public:
    Field<long long> nVirtKey = 0, nKeyFlags = 0;
    Field<Text> cBitmap = Text();
    // New(cPrompt, cMsg, lChecked, lActive, bAction, cBitmap, nVirtKey, nKeyFlags, lHelp, nHelpId,
    // bWhen, lBreak)
    Value New(Args args);
};

class TMenu : public MenuBase {
public:
    Field<Value> oMenuItemPopup;
    // New(lPopup, oWnd), NewSys(oWnd)
    Value New(const Value& popup, const Value& window);
    Value NewSys(const Value& window);
    void appendToKit(ItemBase& item, int position) override;
};

// Command ids of menu items: from 20000, skipping ids in use by a live item.
long long nextMenuId();
long long peekMenuId(); // the id the next item will get
void releaseMenuId(long long id);
// Every live item, for finding one by id.
ItemBase* menuItemById(long long id);
void trackMenuItem(ItemBase& item);
void forgetMenuItem(ItemBase& item);

// How many levels the builder functions keep open: the plain ones (MENUBEGIN .. MENUEND) and
// the owner-drawn ones (C5MENUBEGIN .. C5MENUEND). The menu being built is the kind that has one.
std::size_t plainMenuLevelsOpen();
std::size_t ownerDrawnMenuLevelsOpen();

void bindMenus(xb::Runtime& runtime);
void bindC5Menus(xb::Runtime& runtime);

} // namespace ui
