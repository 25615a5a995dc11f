// Spanish day and month names, and dates as text in a SET DATE format ("dd/mm/yyyy").
#pragma once

#include "platform/xbase/text.h"
#include "platform/xbase/value.h"

namespace xb {

Text dayName(int dayOfWeek); // 1 Sunday .. 7 Saturday; "" otherwise
Text monthName(int month);   // 1 .. 12; "" otherwise

bool dateFormatHasCentury(const Text& format);
// An empty date shows as blanks in the places of its digits.
Text dateToText(Date d, const Text& format);
// An empty date when the text holds no digits or no valid date; two-digit years fall in the
// hundred years from `epoch`.
Date textToDate(const Text& text, const Text& format, int epoch);

} // namespace xb
