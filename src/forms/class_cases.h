// A function name that two modules give to their own calls is one function: it serves each
// caller by the class of one of its arguments. A later module registers its case here, by the
// class it serves; the function asks for the case of the object it was given.
#pragma once

#include "platform/xbase/runtime.h"

#include <functional>
#include <string_view>

namespace forms {

using ClassCase = std::function<xb::Value(xb::Args)>;

// Registers (or replaces) the case of `function` for objects of `className` and its subclasses.
void serveByClass(std::string_view function, std::string_view className, ClassCase handler);
// The case registered for the object's class (or a parent of it); null when there is none.
const ClassCase* caseFor(std::string_view function, const xb::Value& object);

} // namespace forms
