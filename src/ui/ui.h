// The window and control classes, bound for scripts.
#pragma once

#include "platform/xbase/runtime.h"

namespace ui {

void bindUi(xb::Runtime& runtime);

} // namespace ui
