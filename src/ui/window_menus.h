// TWindow and its menus: the messages of menus routed to the window's methods.
#pragma once

#include "ui/window.h"

#include <optional>

namespace ui {

// The answer of a menu message (WM_COMMAND from a menu, WM_DRAWITEM, WM_MEASUREITEM,
// WM_MENUSELECT, WM_MENUCHAR, WM_INITMENUPOPUP, a system-menu command of the window's own), or
// nullopt for any other message, which HandleEvent handles itself.
std::optional<Value> menuEvent(TWindow& window, unsigned message, long long wParam, long long lParam);

void bindWindowMenus(xb::Runtime& runtime);

} // namespace ui
