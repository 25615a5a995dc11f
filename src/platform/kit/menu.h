// Menus: menu bars of top-level windows, pop-up menus, the system menu and accelerator tables.
//
// A menu is a handle with a list of items; an item has flags, a command id (or a sub-menu), a text
// ("&" marks its letter, "\t" starts the accelerator text) and a number of the owner's (item data).
// Showing a menu sends its owner window the Windows messages: WM_INITMENUPOPUP before a pop-up
// opens, WM_MEASUREITEM (once) and WM_DRAWITEM for owner-drawn items before they are shown and
// again when the selection moves, WM_MENUSELECT as it moves and when the menu closes, WM_MENUCHAR
// for a letter that no item has, and at the end WM_COMMAND (WM_SYSCOMMAND for the system menu) with
// the chosen item's id. An owner-drawn item's place is what it measures plus room for its margins
// (32 pixels in a bar, 12 in a pop-up). No script runs inside a paint event: items are drawn on the menu
// window's image, which the screen only copies.
#pragma once

#include "platform/kit/device_context.h"

#include <functional>
#include <vector>

namespace kit {

using Menu = Handle;

// Item flags (MF_...), as Windows numbers them.
namespace mf {
constexpr unsigned String = 0, Grayed = 1, Disabled = 2, Bitmap = 4, Checked = 8, Popup = 0x10,
                   MenuBarBreak = 0x20, MenuBreak = 0x40, Hilite = 0x80, OwnerDraw = 0x100,
                   ByPosition = 0x400, Separator = 0x800, SysMenu = 0x2000, Help = 0x4000,
                   MouseSelect = 0x8000;
constexpr unsigned None = 0xFFFFFFFFu; // what a state query answers for a missing item
} // namespace mf

// The structures behind lParam of WM_MEASUREITEM and WM_DRAWITEM. lParam is a number that names
// the structure while the message is handled; any other number names nothing.
struct MeasureItemData {
    int ctlType = 1; // ODT_MENU
    int ctlId = 0;
    int itemId = 0;
    int itemWidth = 0;
    int itemHeight = 0;
    std::int64_t itemData = 0;
};
struct DrawItemData {
    int ctlType = 1;
    int ctlId = 0;
    int itemId = 0;
    int itemAction = 0; // 1 draw entirely, 2 the selection changed
    int itemState = 0;  // 1 selected, 2 greyed, 4 disabled, 8 checked
    Handle menu = 0;
    Dc dc = 0;
    Rect item;
    std::int64_t itemData = 0;
};
MeasureItemData* measureItemData(std::int64_t lParam);
DrawItemData* drawItemData(std::int64_t lParam);

Menu createMenu();      // a menu bar
Menu createPopupMenu(); // a pop-up or sub-menu
// Destroys the menu and its sub-menus; a window that shows it as its bar loses it.
bool destroyMenu(Menu menu);

// Items are named by command id, or by position from 0 with mf::ByPosition. A sub-menu item
// (mf::Popup) carries the sub-menu's handle in place of an id.
bool appendMenu(Menu menu, unsigned flags, std::int64_t idOrMenu, const xb::Text& text,
                std::int64_t data = 0);
bool insertMenu(Menu menu, int position, unsigned flags, std::int64_t idOrMenu, const xb::Text& text,
                std::int64_t data = 0); // before the position; past the end appends
bool modifyMenu(Menu menu, unsigned item, unsigned flags, std::int64_t idOrMenu, const xb::Text& text,
                std::int64_t data = 0);
bool deleteMenu(Menu menu, unsigned item, unsigned flags); // a sub-menu is destroyed with it
int menuItemCount(Menu menu);                              // -1 for no menu
Menu subMenu(Menu menu, int position);
unsigned menuState(Menu menu, unsigned item, unsigned flags); // the item's flags, or mf::None
xb::Text menuString(Menu menu, unsigned item, unsigned flags);
// Check and enable answer the previous check (mf::Checked) or enable state (mf::Grayed and
// mf::Disabled), or mf::None when there is no such item.
unsigned checkMenuItem(Menu menu, unsigned item, unsigned flags);
unsigned enableMenuItem(Menu menu, unsigned item, unsigned flags);
// Hilites or unhilites an item of a window's menu bar.
bool hiliteMenuItem(Handle window, Menu menu, unsigned item, unsigned flags);

// The menu bar of a top-level window; the bar takes its height from the client area. 0 removes it.
bool setMenu(Handle window, Menu menu);
Menu windowMenu(Handle window);
// Lays out and draws the bar again after its items changed.
void drawMenuBar(Handle window);
// The window's system menu, made on first use with the standard items of its style; `revert`
// makes it again. Its items send WM_SYSCOMMAND; Close, Minimize, Maximize and Restore left to the
// default do what they say. Alt+Space opens it; an MDI child's, Alt+Minus.
Menu systemMenu(Handle window, bool revert);

// Opens a pop-up menu at a point of the screen for the owner and waits until it closes. The
// chosen item's WM_COMMAND reaches the owner before this returns. Answers the chosen id, or 0.
namespace tpm {
constexpr unsigned CentreAlign = 4, RightAlign = 8, VCentreAlign = 0x10, BottomAlign = 0x20, NoNotify = 0x80,
                   ReturnCommand = 0x100;
}
int trackPopupMenu(Menu menu, unsigned flags, Point screen, Handle owner);
// Closes whatever menu is open.
void endMenu();

// Accelerator tables: a key (a virtual-key code with mf-like flags: 1 virtual key, 4 Shift,
// 8 Ctrl, 16 Alt) sends WM_COMMAND with high word 1 to the window whose table it is, before the
// focused control sees it; an accelerator of a greyed item of the window's menu does nothing.
struct Accelerator {
    unsigned flags = 1;
    int key = 0;
    int command = 0;
};
namespace fv {
constexpr unsigned VirtKey = 1, Shift = 4, Control = 8, Alt = 16;
}
Handle createAcceleratorTable(const std::vector<Accelerator>& keys);
void destroyAcceleratorTable(Handle table);
void setAccelerators(Handle window, Handle table); // 0 takes it away

// The menu windows (class "#32768") as windows: the pop-up shown last and the bar of a window,
// and where an item sits in them (client coordinates of that menu window). For tools and tests.
Handle openMenuWindow();
Menu menuOfMenuWindow(Handle menuWindow);
Handle menuBarWindow(Handle window);
Rect menuItemRect(Handle menuWindow, int position);
// Called with the menu window each time a pop-up has been shown, from the loop that shows it.
void setMenuShownHook(std::function<void(Handle menuWindow)> hook);

// Lets the kit see the keys of menus (accelerators, Alt+letter, Alt+Space) before the windows do;
// the window classes call it as their windows get messages.
void watchMenuKeys();

} // namespace kit
