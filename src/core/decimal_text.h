// Numbers as the decimal values they were written as. A double such as 1.15 is stored a little
// below its value; rounding or truncating it by arithmetic (1.15 * 100 = 114.999...) loses a unit,
// so the money functions work on the shortest decimal text that reads back as the same double.
#pragma once

#include "platform/xbase/value.h"

#include <string>

namespace core {

// The shortest fixed-point text that reads back as `value`: "1.15", "-0.001", "120".
std::string shortestDecimal(double value);
// Digits after the point in that text (0 for a whole number).
int decimalPlaces(double value);
// Cut after `decimals` places, towards zero.
double truncateDecimal(double value, int decimals);
// Rounded half away from zero at `decimals` places, on the decimal value.
double roundHalfUp(double value, int decimals);
// A number with `decimals` places for display: an integer value when there are none.
xb::Value numberWith(double value, int decimals);

} // namespace core
