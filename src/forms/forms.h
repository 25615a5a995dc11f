// The edit forms, their layouts, the field grid and the scripted MDI form, bound for scripts.
#pragma once

#include "platform/xbase/runtime.h"

namespace forms {

void bindForms(xb::Runtime& runtime);

} // namespace forms
