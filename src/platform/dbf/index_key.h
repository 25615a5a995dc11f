// Index keys as compound indexes store them: text as its bytes padded with blanks; numbers and
// dates as an IEEE double (a date as its Julian day) in big-endian order, with the sign bit
// flipped for positive values and every bit flipped for negative ones, so that the bytes sort as
// the numbers do; logicals as "T" or "F".
#pragma once

#include "platform/xbase/value.h"

#include <optional>
#include <string>

namespace dbf {

// The key type letter of a value (C, N, D, L); 0 for a value that cannot be a key.
char keyType(const xb::Value& v);
// A value as a stored key of the given length; nullopt when it cannot be one.
std::optional<std::string> encodeKey(const xb::Value& v, std::size_t keyLength);
// A value as a sought key: text is not padded, so that it finds any key it begins.
std::optional<std::string> seekKey(const xb::Value& v, std::size_t keyLength);
// The byte that fills trailing positions of keys of a type: blank for text, NUL for the others.
inline char padByteFor(char type) {
    return type == 'C' ? ' ' : '\0';
}

} // namespace dbf
