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

// The longest text a .MEM file holds (its length field has 16 bits, and takes the closing NUL).
inline constexpr std::size_t maxMemText = 0xFFFE;

// The bytes of a .MEM file; values of other types are left out. A text longer than maxMemText
// cannot be saved: nullopt, with its variable's name in `tooLong`.
std::optional<std::string> encodeMemFile(const std::vector<SavedVariable>& variables, Text* tooLong = nullptr);
// The variables of a .MEM file; nullopt when the bytes are not one (a damaged file).
std::optional<std::vector<SavedVariable>> decodeMemFile(std::string_view bytes);

} // namespace xb
