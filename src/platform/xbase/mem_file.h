// .MEM files: memory variables saved by SAVE TO and read back by RESTORE FROM, in the layout
// that xBase tools share. Each variable is a 32-byte header (name of up to 10 characters, the type
// letter with its high bit set, the length and decimals) followed by its value: text with a
// closing NUL, numbers and dates as 8-byte doubles (dates as Julian days), logicals as one byte.
// The file ends with 0x1A. Only text, numbers, dates and logicals are saved.
#pragma once

#include "platform/xbase/text.h"
#include "platform/xbase/value.h"

#include <optional>
#include <string>
#include <vector>

namespace xb {

struct SavedVariable {
    Text name;
    Value value;
};

// The bytes of a .MEM file; values of other types are left out.
std::string encodeMemFile(const std::vector<SavedVariable>& variables);
// The variables of a .MEM file; nullopt when the bytes are not one (a damaged file).
std::optional<std::vector<SavedVariable>> decodeMemFile(std::string_view bytes);

} // namespace xb
