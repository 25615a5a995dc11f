// The main window's menus and button bar, read from the installation's menu and button-bar
// tables: the menu groups (LEERMENU), the owner-drawn or plain menu built from them (BUILDMENU,
// BUILDOLDMENU, HACERMENU, ADDMDI, ADDHELP, NEWMENU), the bar's buttons (CARGABOTBAR, VXBOTBAR),
// the allowed-hours check (REV_HORA) and the menu traces (VER_MNU, SAYMENUCONDIC).
#pragma once

#include "platform/xbase/runtime.h"

namespace shell {

// The thirteen parallel arrays of one menu group, in the order scripts see them.
enum MenuGroupColumn : std::size_t {
    grpCaption = 1,
    grpAction = 3,
    grpTrue = 4,
    grpHelp = 6,
    grpActive = 7,
    grpAudit = 8,
    grpModule = 9,
    grpHelpFile = 10,
    grpCondition = 11,
    grpBitmap = 12,
    grpType = 13,
    grpColumns = 13
};

// MNU_TIPO: the entry opens a sub-menu holding the entries after it; a separator follows it.
constexpr long long kSubMenuEntry = 2;
constexpr long long kSeparatorAfter = 4;

// LEERMENU(module, group): the group's arrays, from the menu table or the script VXMENULOAD.
xb::Array readMenuGroup(const xb::Text& module, const xb::Text& group);

// Every group into oVx: macros and applications of module "00" (aMenuMac, aMenuApl), and files,
// transactions, queries, reports, processes and others of the module (aMenuFil .. aMenuOtr).
// Start-up calls it once; switching module (BUILDMENU with another module) calls it again.
void loadMenuGroups(const xb::Text& module);

// Whether a menu entry's or a button's condition holds: a block that answers a true logical. One
// that raises, or answers anything else, does not: its entry is closed and the others go on.
bool conditionHolds(const xb::Value& condition);

// REV_HORA(show, key): whether the current time is allowed; records the use through AUDITARMNU
// and leaves the answer in oVx:lHorario.
bool checkAllowedHours(bool showMessages, const xb::Text& key);
// The same check without recording a menu use (the bar's buttons).
bool withinAllowedHours(bool showMessages);

void bindTableMenus(xb::Runtime& runtime);

} // namespace shell
