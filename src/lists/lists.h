// The list browsers and the functions of their module, bound for scripts.
#pragma once

#include "platform/xbase/runtime.h"

namespace lists {

void bindLists(xb::Runtime& runtime);
void bindBitmapPaths(xb::Runtime& runtime); // VXBMP

} // namespace lists
