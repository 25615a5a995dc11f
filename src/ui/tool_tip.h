// The pop-up window that shows a window's tool tip, and the bookkeeping of which tip is shown.
#pragma once

#include "platform/kit/device_context.h"
#include "ui/window.h"

namespace ui {

class TToolTip : public TWindow {
public:
    // The lines it shows (Cargo holds the same lines for scripts) and their height in pixels.
    std::vector<Text> lines;
    int lineHeight = 14;
    // The colour (0xBBGGRR) and font they are drawn in; no font is the tips' own.
    kit::Colour textColour = 0;
    kit::GdiObject font = 0;

    Value Paint() override;
};

// Tips are cut into lines of this many characters, and counted by the same width.
constexpr std::size_t kTipLineWidth = 252;
std::vector<Text> tipLines(const Text& text);

// Closes the tip window and its pending timer, and forgets which window it was for.
void closeToolTip();

void bindToolTip(xb::Runtime& runtime);

} // namespace ui
