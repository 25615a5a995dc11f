// Functions that find the windows of the program for scripts and for the kit's own windows.
#pragma once

#include "platform/xbase/runtime.h"
#include "platform/xbase/value.h"

namespace ui {

// VXWNDMAIN(): the program's main window while the named value "lWndMain" is true (or unset),
// otherwise the window in the named value "oWndDefault".
xb::Value mainWindow();

void bindMainWindowFunction(xb::Runtime& runtime);

} // namespace ui
