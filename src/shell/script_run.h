// Running an installation's script by name from start-up: through the script runner (EJECUTAR)
// when it is loaded, else straight from its source through the script engine.
#pragma once

#include "platform/xbase/runtime.h"

#include <vector>

namespace shell {

// The script's result; a compile or run-time error of the script is thrown as a StartError.
xb::Value runNamed(const xb::Text& name, std::vector<xb::Value> args);

// A script name is a name: no folder separators, no "..", no drive.
bool acceptableName(const xb::Text& name);

// A message for the user: the message box when it is loaded, else standard error.
void tell(const xb::Text& text, const xb::Text& title);

} // namespace shell
