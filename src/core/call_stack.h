// The call stack as the messages and the error report write it.
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

// One line per named level from `first` (0 the innermost) up to, not including, `last`: the
// prefix, the procedure name, "(", its line, ")"; lines joined by CR LF.
xb::Text callStackLines(std::size_t first, std::size_t last, std::string_view prefix);

// GETPROCE(levels = 74): "   Called from NAME(line)" for levels 1 to levels - 1.
xb::Text callStackText(long long levels = 74);

void bindCallStack(xb::Runtime& runtime);

} // namespace core
