// What the system tells about itself: colours, screen size, metrics, the clipboard, beeps.
#pragma once

#include "platform/kit/bitmaps.h"

namespace kit {

// GetSysColor: 5 window, 8 window text, 15 button face, 16 button shadow, 18 button text ...
Colour systemColour(int index);
// GetSystemMetrics: 0 screen width, 1 screen height, 2 vertical scroll width, 3 horizontal scroll
// height, 4 caption height ...
int systemMetric(int index);
Rect workArea();
// Dialog base units: 8 by 16 pixels.
constexpr int kBaseUnitX = 8;
constexpr int kBaseUnitY = 16;

xb::Text clipboardText();
void setClipboardText(const xb::Text& text);
// A picture on the clipboard: false for no bitmap; the one there as a new bitmap, 0 when none.
bool setClipboardBitmap(Bitmap bitmap);
Bitmap clipboardBitmap();
void beep();
// How many times beep has sounded since the start (what a test reads to see that one did).
int beepCount();

} // namespace kit
