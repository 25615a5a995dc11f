// Dates as the core library's functions take them: a date, or a date text, which oVx:bFecha
// converts when it holds a block and which is read as dd/mm/yyyy otherwise, so that no function
// depends on the SET DATE format. Also the calendar arithmetic those functions share.
#pragma once

#include "platform/xbase/runtime.h"

#include <string_view>

namespace core {

struct Ymd {
    int year = 0, month = 0, day = 0;
};

Ymd ymd(xb::Date d); // zeros for the empty date
int daysInMonth(int year, int month);
xb::Date lastOfMonth(int year, int month);
bool isMonthEnd(xb::Date d);
xb::Date addDays(xb::Date d, int days); // the empty date stays empty

xb::Date today();
// oVx:dFecha; today while it is not set.
xb::Date workingDate();

// A date argument of `function`: a date, a date text, or NIL (the empty date). Anything else is an
// argument error naming the function.
xb::Date dateArgument(const xb::Value& v, std::string_view function);
// The same, with `fallback` for NIL.
xb::Date dateArgument(const xb::Value& v, std::string_view function, xb::Date fallback);
// A date text in the suite's own form, dd/mm/yyyy (two-digit years placed by SET EPOCH).
xb::Date readDayMonthYear(const xb::Text& text);

// A date text as the database server writes it, in the pattern oVx:cSqlDate ("AAAA-MM-DD" while
// it is not set). Where year, month and day stand is found once and kept in oVx:nAAF, nMMF, nDDF.
xb::Date serverDateText(const xb::Text& text);

// A year argument: a number (below 100: 2000 + it), a date, a text holding either, or NIL
// (`fallback`).
int yearArgument(const xb::Value& v, std::string_view function, int fallback);

} // namespace core
