/*
 * Returns the input bytes unchanged from each of the four conversions, consulting no code page
 * table.
 */
#include "platform/host/codepage.h"
namespace host {
std::string ansiToUtf8(std::string_view a) { return std::string(a); }
std::string utf8ToAnsi(std::string_view a) { return std::string(a); }
std::string ansiToOem(std::string_view a) { return std::string(a); }
std::string oemToAnsi(std::string_view a) { return std::string(a); }
}
