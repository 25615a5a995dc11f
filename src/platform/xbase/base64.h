// Base64 (MIME) text: the strict reading that a download is checked with, beside the lenient one
// of the script functions (library/base64.cpp), which skips what is not of the alphabet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xb {

// The bytes of a base64 text whose line ends and blanks are the only characters outside the
// alphabet, padded right and whole; nothing for any other text (a stray byte, a group cut short,
// data after the padding).
std::optional<std::string> decodeBase64Strictly(std::string_view text);

} // namespace xb
