// Every folder's functions and classes, bound in the order the program binds them: the standard
// library first, the shell last. The program, and the tests that call it as the program does,
// bind through this one function.
#pragma once

#include "platform/xbase/runtime.h"

namespace shell {

void bindProgram(xb::Runtime& runtime);

} // namespace shell
