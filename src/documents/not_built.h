// Methods whose bodies are still to be written raise a script error that names them.
#pragma once

#include "platform/xbase/error.h"
#include "platform/xbase/value.h"

namespace documents {

[[noreturn]] inline xb::Value notBuilt(const char* what) {
    xb::argumentError(what, 9999);
}

} // namespace documents
