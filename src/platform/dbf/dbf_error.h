// Errors of the table layer, raised as script errors of the subsystem "DBFCDX".
#pragma once

#include "platform/xbase/error.h"

#include <string_view>

namespace dbf {

// A damaged file: names the file and what is wrong with it.
[[noreturn]] void corrupt(std::string_view file, std::string_view what);
// Any other failure of an operation on a table, with its general code.
[[noreturn]] void tableError(int genCode, std::string_view operation, std::string_view file = {},
                             std::string_view description = {}, int osCode = 0);

} // namespace dbf
