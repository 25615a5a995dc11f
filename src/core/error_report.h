// The texts of the error system: the one-line message of an error, the description of a value,
// the variable dump and the full report written to temp\Error.log.
#pragma once

#include "core/password_masking.h"
#include "platform/xbase/runtime.h"

namespace core {

// ERRORMESSAGE: "Error BASE/1003  La variable no existe: NAME" and the like.
xb::Text errorMessage(const xb::ErrorObject& error);

// CGETINFO: a text in double quotes, an object "Class: NAME", an array "Len: " and its length
// (4 wide), anything else its display text.
xb::Text describeValue(const xb::Value& value);

// The parameters and private variables of call levels first..last (0 the innermost), a secret
// shown masked.
xb::Text variableDump(std::size_t first, std::size_t last, const Secrets& secrets);

// " NAME(line)" for each named level from `first`, CR LF separated.
xb::Text callList(std::size_t first, std::size_t last);

// The report's sections after the dump: application, stack calls, system, variables in use,
// linked table drivers, databases in use, classes and memory.
xb::Text fullReport(const xb::ErrorObject& error, const Secrets& secrets, const xb::Text& scriptLine);

} // namespace core
