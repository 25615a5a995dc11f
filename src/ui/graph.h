// The chart control TGraph: numeric series drawn as bars, lines, points or a pie, on the screen
// or into a printer page, with its right-click menu; and the chart window over it.
#pragma once

#include "platform/xbase/runtime.h"

namespace ui {

void bindGraph(xb::Runtime& runtime); // TGRAPH and its functions (graph_binding.cpp)

} // namespace ui
