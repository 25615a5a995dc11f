// Code pages. Text inside the runtime is Windows-1252 bytes; it turns into Unicode (UTF-8) only at
// the edges (Qt, the file system). The OEM code page, for text files meant for DOS tools and
// printers, is 850.
//
// Windows-1252 to UTF-8 and back is lossless for all 256 bytes: the five bytes that have no character
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) travel as the control characters of the same number. Code page 850
// to UTF-8 and back is lossless too. Between 1252 and 850, characters that both have keep their
// meaning; the others are replaced as described below.
#pragma once

#include <string>
#include <string_view>

namespace host {

std::string ansiToUtf8(std::string_view ansi);
// Characters that Windows-1252 lacks become '?', except line-drawing characters, which become
// '-', '=', '|' or '+' so that frames drawn with them stay readable. Bytes that are not valid
// UTF-8 become '?' each.
std::string utf8ToAnsi(std::string_view utf8);
// Characters that code page 850 lacks become '?'.
std::string ansiToOem(std::string_view ansi);
// Line drawing becomes '-', '=', '|' or '+'; other characters that 1252 lacks become '?'.
std::string oemToAnsi(std::string_view oem);
std::string oemToUtf8(std::string_view oem);
std::string utf8ToOem(std::string_view utf8);

// Windows-1252 text in lower case (A-Z and the accented capitals of 1252), for comparing names
// without regard to case.
std::string foldCase(std::string_view ansi);
char foldCase(char ansi);

} // namespace host
