// A message sent only to an object that answers it: what code that holds an object of any class
// (a window, a control, a table, a script's object, or NIL) asks of it when it may.
#pragma once

#include "platform/xbase/runtime.h"

#include <string_view>
#include <vector>

namespace xb {

// Whether the object's class (or a parent) has a method of that name.
bool understands(const Value& object, std::string_view message);

// Sends the message when the object answers it (a method of its class); NIL otherwise.
Value sendIf(const Value& receiver, std::string_view message, std::vector<Value> args = {});

} // namespace xb
