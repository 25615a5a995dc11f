// Conversions between the runtime's values and texts that the SQL text builders, the settings
// file, the translation table and the packed stores rest on.
#pragma once

#include "platform/xbase/runtime.h"

#include <string_view>
#include <vector>

namespace core {

// CTOO: the value converted to the type of the letter ("C", "N", "L", "D" or "F").
xb::Value convertTo(const xb::Value& value, char type);
// CTOO to text, as display texts and SQL pieces take it.
xb::Text asText(const xb::Value& value);
// _VECTOR: the pieces of a text cut at a separator (a "]" + separator + "[" run first).
std::vector<xb::Text> splitPieces(const xb::Text& text, std::string_view separator = ",");
// The number a text shows, as VAL reads it.
xb::Value readNumber(const xb::Text& text);
// A number as trimmed STR text with the decimals it shows.
xb::Text numberText(const xb::Value& number);

} // namespace core
