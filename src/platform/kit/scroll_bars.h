// Scroll bars: the ones a self-drawn window has of its own (WS_VSCROLL, WS_HSCROLL), which stand
// at its right and bottom edges outside its client area, and "SCROLLBAR" controls. Both send
// WM_VSCROLL or WM_HSCROLL with the Windows scroll code in the low word of wParam and the thumb
// position in the high word: a window's own bars to the window (lParam 0), a control to its
// parent (lParam the control). As in Windows, a bar does not move by itself on a line or page
// step: whoever handles the message sets the new position. Dragging the thumb moves it.
#pragma once

#include "platform/kit/kit.h"

namespace kit {

// Which bar: a window's horizontal or vertical bar, or the "SCROLLBAR" control itself.
namespace sb {
constexpr int Horz = 0, Vert = 1, Ctl = 2;
// Scroll codes.
constexpr int LineUp = 0, LineDown = 1, PageUp = 2, PageDown = 3, ThumbPosition = 4, ThumbTrack = 5, Top = 6,
              Bottom = 7, EndScroll = 8;
} // namespace sb

// Gives a self-drawn window its own bar, or takes it away (the client area shrinks or grows).
void showScrollBar(Handle h, int bar, bool show);
bool hasScrollBar(Handle h, int bar);
void setScrollRange(Handle h, int bar, int min, int max);
void setScrollPos(Handle h, int bar, int pos); // kept within the range
int scrollPos(Handle h, int bar);
// The page the thumb stands for (its size), in the bar's units.
void setScrollPage(Handle h, int bar, int page);

// Moves the client area's contents of a self-drawn window by dx, dy pixels, children with them;
// what comes into view is erased and painted.
void scrollWindow(Handle h, int dx, int dy);

} // namespace kit
