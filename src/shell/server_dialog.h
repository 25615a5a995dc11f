// The native server's dialog and the page of its installer: what start-up asks when the server's
// settings are missing or the server does not answer.
#pragma once

#include "platform/xbase/runtime.h"

namespace shell {

// Registers MYDSN and INSTALLSERV.
void bindServerDialog(xb::Runtime& runtime);

} // namespace shell
