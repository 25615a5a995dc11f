// MDI: the child windows inside an "MDICLIENT" window, and the arrangements a frame offers for
// them. Each call takes the client's handle; children are the self-drawn windows made with the
// client as their parent.
#pragma once

#include "platform/kit/kit.h"

#include <vector>

namespace kit {

// The client's children that are alive, in the order they were made.
std::vector<Handle> mdiChildren(Handle client);
// The child that is active now, or 0.
Handle mdiActiveChild(Handle client);
void mdiActivate(Handle child);
// Whether the window is a child inside an MDI client. Such a child hears WM_MDIACTIVATE (wParam the
// child that stopped being active, lParam the one that became it) whichever of its widgets has the
// focus; its own WM_SETFOCUS and WM_KILLFOCUS only tell that the focus went to it or left it.
bool isMdiChild(Handle h);
// Tiles the children that are not iconised: side by side when vertical, one above the other
// otherwise, filling the client.
void mdiTile(Handle client, bool vertical);
void mdiCascade(Handle client);
// Activates the next child after the active one (the previous one with `previous`), wrapping round.
void mdiNext(Handle client, bool previous);
// Puts the iconised children in a row along the client's bottom edge.
void mdiArrangeIcons(Handle client);

// The window menu: a pop-up of the frame's menu under which the client lists its children, as a
// separator and "&1 " + title ... "&9 " + title (the active child checked), made afresh each time
// the pop-up opens. Choosing one activates that child (restoring it when iconised) and sends the
// owner no command. The ids of the listed items start at mdiFirstChildId; 0 takes the list away.
constexpr int mdiFirstChildId = 0xFF00, mdiListedChildren = 9;
void setMdiWindowMenu(Handle client, Handle popupMenu);

// A picture drawn stretched over the client's whole area behind its children, again whenever the
// client changes size; an empty path takes it away. The path is one of this file system.
void setMdiWallpaper(Handle client, const xb::Text& path);

// Items added to a window's system menu (an MDI child's menu, or a top-level window's stand-in
// menu): choosing one sends WM_SYSCOMMAND with its id. An item with an empty text is a separator.
struct SystemMenuItem {
    int id = 0;
    xb::Text text;
};
void addSystemMenuItem(Handle h, const SystemMenuItem& item);
std::vector<SystemMenuItem> systemMenuItems(Handle h);
// Opens the window's system menu under its caption's left end (as Alt+Minus does).
void openSystemMenu(Handle h);

} // namespace kit
