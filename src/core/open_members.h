// The rule of the open-member classes (the settings object and its sisters): a message the class
// does not define that begins with "_" assigns the member named by the rest, adding it to the
// class when it is missing, and answers the value; any other such message answers NIL.
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

xb::Value assignOnMessage(xb::Object& self, xb::Symbol* message, xb::Args args);

// The member named by a text argument (trimmed; names are case-blind); nullptr for no name.
xb::Symbol* memberName(const xb::Value& name);

} // namespace core
