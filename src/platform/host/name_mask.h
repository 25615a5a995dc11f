// File-name masks as folder listings read them: '*' stands for any run of characters, '?' for
// one character, letters match without regard to case. As on Windows, a mask that ends in ".*"
// also matches a name without a dot ("*.*" matches every name, "README.*" matches "README"), and
// a mask that ends in a lone "." matches only names without a dot ("*." matches "README").
#pragma once

#include <string_view>

namespace host {

// Both in Windows-1252.
bool matchesMask(std::string_view name, std::string_view mask);

bool hasWildcards(std::string_view text);

} // namespace host
