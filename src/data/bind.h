// The data layer's script functions and classes.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

void bindData(xb::Runtime& runtime);

} // namespace data
