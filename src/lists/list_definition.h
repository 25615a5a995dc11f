// The key/value text that describes a list browser, a paged lookup or a quick table editor. One
// definition is current at a time, process-wide: INIGETLBX makes a text current and the first key
// read parses it. The text's rules:
//   - lines end at LF; every CR is dropped first; "//" and all after it on a line is a comment;
//   - ":=" separates a line's fields: the first, trimmed and upper-cased, is the key, the second,
//     exactly as written, the value; further fields are lost;
//   - a line without ":=" is a key with an empty value, or, when it holds "[", with the whole line
//     as its value (so "[FIELDS]" is a key whose value is not empty);
//   - when a key occurs twice, the first line wins.
#pragma once

#include "platform/xbase/runtime.h"

#include <optional>
#include <string_view>

namespace lists {

// INIGETLBX: makes the text the current definition; a file name not loaded before joins the
// loaded-definitions list.
void useDefinition(const xb::Text& text, const xb::Text& file = {});

// The current definition's text, as it was made current.
xb::Text definitionSource();

// The value of a key of the current definition as written; nullopt when the key is missing.
std::optional<xb::Text> definitionValue(std::string_view key);
// The value as written, or the empty text when missing.
xb::Text definitionText(std::string_view key);
// The value as a number, as CTOO reads it ("," or "." as decimal sign); 0 when missing.
double definitionNumber(std::string_view key);
// True exactly for ".T." (any case, blanks around); the fallback when the key is missing.
bool definitionSwitch(std::string_view key, bool fallback = false);

// The parsed rows {key, value} of the current definition.
xb::Array definitionRows();

void bindListDefinition(xb::Runtime& runtime); // INIGETLBX, GETLBX, LBXGETLINES, LBXRELEASE, BUILDLBX

} // namespace lists
