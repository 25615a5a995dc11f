// The GUI kit: real Qt widgets behind integer handles, Windows-numbered messages, our own message
// queue and loops, device contexts, fonts and message boxes. Nothing here exposes Qt: callers see
// handles, numbers and Text (Windows-1252), and colours as 0xBBGGRR.
//
// A handle names one widget with its class name, style bits, id and owner. Handles are never
// reused, and a call on a dead handle does nothing (queries answer 0, "" or false).
#pragma once

#include "platform/xbase/text.h"

#include <cstdint>

namespace kit {

using Handle = std::int64_t;
using Colour = std::uint32_t; // 0xBBGGRR

struct Point {
    int x = 0;
    int y = 0;
};

// Top, left, bottom and right in pixels; as Windows rectangles the bottom and right are exclusive.
struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

constexpr Colour rgb(int r, int g, int b) {
    return Colour(r & 0xFF) | Colour(g & 0xFF) << 8 | Colour(b & 0xFF) << 16;
}

// Starts the kit once: on the display when there is one, otherwise off screen. Safe to call again.
// A display that DISPLAY names but that does not answer counts as none.
void start();
bool started();
// Whether windows are really shown to someone (a display is present and the kit is not off screen).
bool onScreen();
// The display that DISPLAY named when it did not answer and the kit went off screen; "" otherwise.
xb::Text unreachableDisplay();

} // namespace kit
