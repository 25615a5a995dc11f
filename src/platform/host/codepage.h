// Code pages. Text inside the runtime is Windows-1252 bytes; it turns into Unicode (UTF-8) only at
// the edges (Qt, the file system). The OEM code page, for text files meant for DOS tools and
// printers, is 850.
#pragma once

#include <string>
#include <string_view>

namespace host {

std::string ansiToUtf8(std::string_view ansi);
// Characters that Windows-1252 lacks become '?'.
std::string utf8ToAnsi(std::string_view utf8);
std::string ansiToOem(std::string_view ansi);
std::string oemToAnsi(std::string_view oem);

} // namespace host
