// Windows: creating them, finding them, and asking or changing what they show.
//
// The class name decides the widget: "EDIT", "BUTTON" (by its button type), "STATIC", "COMBOBOX",
// "LISTBOX", "SCROLLBAR", "MSCTLS_PROGRESS32", "SYSMONTHCAL32", "RICHEDIT", "MDICLIENT", "#32770"
// (a dialog); any other class is a self-drawn window whose painting the script does. A window with
// WS_CHILD and a parent lives inside it; any other window is a top-level window owned by the
// parent. A self-drawn window whose parent is an "MDICLIENT" is an MDI child.
#pragma once

#include "platform/kit/kit.h"

#include <functional>
#include <vector>

namespace kit {

struct WindowRequest {
    xb::Text className;
    xb::Text caption;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    Rect rect;         // relative to the parent's client area for a child; the screen otherwise
    Handle parent = 0; // parent of a child, owner of a top-level window
    int id = 0;
};

// A new window, or 0 when it cannot be made (a parent that is not alive).
Handle createWindow(const WindowRequest& wanted);
// Why the last createWindow that failed could not make its window ("" when none has failed).
xb::Text lastCreateError();
// Sends WM_DESTROY to the window and then to its children, and deletes the widgets later.
void destroyWindow(Handle h);
bool isWindow(Handle h);

xb::Text className(Handle h);
std::uint32_t windowStyle(Handle h);
std::uint32_t windowExStyle(Handle h);
void setWindowStyle(Handle h, std::uint32_t style);
void setWindowExStyle(Handle h, std::uint32_t exStyle);
int controlId(Handle h);
Handle parentOf(Handle h);                // the parent of a child, the owner of a top-level window
std::vector<Handle> childrenOf(Handle h); // direct children, in creation order
Handle childById(Handle parent, int id);
// The next (or previous) child of the top-level window of `from` that is enabled, visible and has
// WS_TABSTOP, wrapping around; `from` itself when there is no other.
Handle nextTabStop(Handle dialog, Handle from, bool previous);

// Files dropped on a window with WS_EX_ACCEPTFILES arrive as WM_DROPFILES: wParam names the drop,
// lParam holds the client point (x low, y high). While that message is handled, the drop's files
// are known by its number, as script paths; an unknown or finished drop has none.
std::vector<xb::Text> droppedFiles(std::uint64_t drop);

xb::Text windowText(Handle h);
void setWindowText(Handle h, const xb::Text& text);

// Geometry. A child's rectangle is relative to its parent's client area; a top-level window's is on
// the screen and includes its frame.
Rect windowRect(Handle h);
Rect clientRect(Handle h); // top and left 0
void moveWindow(Handle h, int left, int top, int width, int height);
Point clientToScreen(Handle h, Point p);
Point screenToClient(Handle h, Point p);
Handle windowFromPoint(Point screen);

void showWindow(Handle h, int command); // the Windows show commands
bool isVisible(Handle h);
// Runs `then` once, from the loop, as soon as the window's top-level window is exposed on the
// screen (at once when it is already); never for a window that is no longer alive by then.
void whenExposed(Handle h, std::function<void()> then);
bool isIconic(Handle h);
bool isZoomed(Handle h);
// The buttons that the frame of a window (a top-level window or an MDI child) shows in its
// caption; none for a window without a frame of its own.
struct CaptionButtons {
    bool minimize = false, maximize = false, close = false;
};
CaptionButtons captionButtons(Handle h);
void enableWindow(Handle h, bool enable);
bool isEnabled(Handle h);
void raiseWindow(Handle h);

// Focus. setFocus sends WM_KILLFOCUS to the window that loses it and WM_SETFOCUS to the one that
// gets it, before it returns.
void setFocus(Handle h);
Handle focusedWindow();
Handle activeWindow(); // the top-level window that has the focus, or 0

// The colours that standard controls paint with; kNone leaves the style's own.
constexpr Colour kNone = 0xFFFFFFFFu;
void setWindowColours(Handle h, Colour text, Colour pane);
// A self-drawn window's background, used to erase it.
void setBackground(Handle h, Colour pane);
// A brush that erases the window in place of its background colour (a picture brush tiles its
// picture from the top-left corner); 0 goes back to the colour. A brush deleted later counts as 0.
void setBackgroundBrush(Handle h, std::int64_t brush);

// Self-drawn windows: invalidate schedules WM_ERASEBKGND and WM_PAINT through the message queue.
void invalidate(Handle h);
void updateWindow(Handle h); // paints now when invalid

void setCursorShape(Handle h, int cursor); // the Windows cursor ids (32512 arrow, 32514 wait ...)
int cursorShape(Handle h);                 // the id of the cursor it shows (0 for a dead handle)
// The wait cursor over every window until the work at hand ends and a loop runs again.
void showWaitCursor();
void setToolTipText(Handle h, const xb::Text& text);
// The icon of a top-level window from a picture file (a Linux path; "" leaves the style's own).
void setWindowIcon(Handle h, const xb::Text& path);
// The mouse goes to this window until it is released (0 releases it).
void captureMouse(Handle h);

// A pop-up menu at a screen point that does not wait: the chosen item's id is posted to the window
// as `message` (in wParam), and nothing when the menu is closed without a choice.
struct MenuItem {
    int id = 0;
    xb::Text text; // "&" before the hot letter, a tab before the shortcut's text
    bool checked = false;
    bool separatorBefore = false;
};
void popupMenu(Handle h, const std::vector<MenuItem>& items, Point screen, unsigned message);

// A picture of the window as it is drawn now, written to a PNG file.
bool saveScreenshot(Handle h, const xb::Text& path);

} // namespace kit
