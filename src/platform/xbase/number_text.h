// Numbers as text, as Str(), Transform(), the ? command and every display of a number show them.
//
// A number's width is the one it carries (a field's, Str()'s) or else the default for its value:
// 10 places for the integer part (20 when it does not fit in 10), plus a point and the decimals.
// Rounding is half away from zero on the decimal value that the number was written as, so that
// 1.005 shows as 1.01 with two decimals. A number that does not fit its width shows as asterisks.
#pragma once

#include "platform/xbase/value.h"

#include <string>

namespace xb {

// The width a number shows in without one of its own, with `decimals` places (-1: those it shows).
int defaultWidth(const Value& number, int decimals = -1);
// The decimals a number shows when none are asked for: its own, or SET DECIMALS under SET FIXED.
int shownDecimals(const Value& number);
// The number rounded to `decimals` places, as decimal digits: "-12.30". No padding.
std::string decimalDigits(double value, int decimals);
// Right-aligned in `width` places; asterisks when it does not fit. width 0: the default width.
Text formatNumber(const Value& number, int width, int decimals);
// The value rounded half away from zero at `decimals` places (negative: to tens, hundreds ...).
double roundDecimal(double value, int decimals);

} // namespace xb
