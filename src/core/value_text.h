// Values as the messages and logs of the core library write them, and the emptiness test that
// scripts know as Empty().
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

// Any value as text: NIL "NIL", text trimmed (an empty text one blank), logicals ".T."/".F.",
// whole numbers their digits, other numbers their trimmed Str(), dates in the date format, an
// array each element followed by a blank and then CR LF, a block its source, an object its class.
xb::Text valueText(const xb::Value& value);

// Empty(): NIL, blank text, zero, .F., the empty date, an empty array or hash.
bool isEmpty(const xb::Value& value);

// Seconds since midnight, with hundredths, as Seconds() gives them.
double secondsSinceMidnight();

// A number as the core library's file names and messages show it: trimmed, with `decimals`.
xb::Text numberText(double value, int decimals = 0);

// Writes a whole file (Windows path) beside any old one and renames it over; false when the
// folder is missing or the file cannot be written, which callers that only leave logs ignore.
bool writeWholeFile(std::string_view windowsPath, std::string_view bytes);

// The bytes of a whole file; nullopt when it cannot be read.
std::optional<std::string> readWholeFile(std::string_view windowsPath);

} // namespace core
