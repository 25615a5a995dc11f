// Date arithmetic of the business calendar: month and quarter bounds, whole months between two
// dates, seniority, anniversaries, fiscal periods, and the working days of a range.
#include "core/core.h"
#include "core/date_arguments.h"
#include "core/upcalls.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace core {

using namespace xb;

namespace {

Date firstOfMonth(Date d) {
    Ymd x = ymd(d);
    return d.empty() ? d : Date::fromYmd(x.year, x.month, 1);
}

Date endOfMonth(Date d) {
    Ymd x = ymd(d);
    return d.empty() ? d : lastOfMonth(x.year, x.month);
}

// FCHSIGMES: the same day of the next month, or that month's last day when it is shorter.
Date sameDayNextMonth(Date d) {
    if (d.empty()) return d;
    Ymd x = ymd(d);
    int year = x.month == 12 ? x.year + 1 : x.year;
    int month = x.month == 12 ? 1 : x.month + 1;
    return Date::fromYmd(year, month, std::min(x.day, daysInMonth(year, month)));
}

Date quarterStart(Date d) {
    Ymd x = ymd(d);
    return d.empty() ? d : Date::fromYmd(x.year, (x.month - 1) / 3 * 3 + 1, 1);
}

Date quarterEnd(Date d) {
    Ymd x = ymd(d);
    return d.empty() ? d : lastOfMonth(x.year, (x.month - 1) / 3 * 3 + 3);
}

// MESES(a, b): whole months from the earlier date to the later. A month is counted on the day of
// the month the earlier date fell on; from a month end, on each month end; from the 28th or later,
// on the 28th or 29th of a February that is too short. After a count the walk jumps to a few days
// before the next one.
int wholeMonths(Date a, Date b) {
    if (a.empty() || b.empty() || a == b) return 0;
    if (b < a) std::swap(a, b);
    const int startDay = ymd(a).day;
    const bool fromMonthEnd = isMonthEnd(a);
    int counted = 0;
    int lastMonthCounted = ymd(a).year * 12 + ymd(a).month;
    for (Date d = a; d < b;) {
        d = addDays(d, 1);
        Ymd x = ymd(d);
        int monthKey = x.year * 12 + x.month;
        bool count =
            x.day == startDay || (fromMonthEnd && isMonthEnd(d)) ||
            (x.month == 2 && startDay >= 28 && x.day >= 28 && !fromMonthEnd && monthKey != lastMonthCounted);
        if (!count) continue;
        ++counted;
        lastMonthCounted = monthKey;
        Date monthEnd = lastOfMonth(x.year, x.month);
        d = startDay < 15 ? addDays(monthEnd, startDay - 2) : addDays(monthEnd, 1 + startDay - 5);
    }
    return counted;
}

// ANTIGUEDAD(start, end): "YYa,MMm,DDd". Days count from the start's day of the month in 30-day
// months; when the last month ended short of that day (31 January to 28 February) no day is left.
Text seniority(const Value& startGiven, const Value& endGiven) {
    Date start = dateArgument(startGiven, "ANTIGUEDAD");
    Date end = dateArgument(endGiven, "ANTIGUEDAD", workingDate());
    if (!start.empty() && !end.empty() && end < start) std::swap(start, end);
    int months = wholeMonths(start, end);
    int days = 0;
    if (!start.empty() && !end.empty()) {
        int startDay = ymd(start).day, endDay = ymd(end).day;
        if (startDay <= endDay)
            days = endDay - startDay;
        else
            days = isMonthEnd(end) ? 0 : endDay + 30 - startDay;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%02da,%02dm,%02dd", months / 12, months % 12, days);
    return Text(text);
}

// A day and month moved to another year; 29 February becomes 28 February there.
Date moveToYear(Date d, int year) {
    if (d.empty()) return d;
    Ymd x = ymd(d);
    if (x.month == 2 && x.day == 29 && year != x.year) x.day = 28;
    Date moved = Date::fromYmd(year, x.month, x.day);
    return moved.empty() ? lastOfMonth(year, x.month) : moved;
}

Date anniversary(const Value& dateGiven, const Value& referenceGiven) {
    Date d = dateArgument(dateGiven, "FCHANUAL", workingDate());
    Date reference = dateArgument(referenceGiven, "FCHANUAL", workingDate());
    return moveToYear(d, ymd(reference).year);
}

// FCHEJER(start, end, year): the start of the same period for the period that closes in `year`,
// so that a period running over the year end keeps its length in years.
Date periodStart(const Value& startGiven, const Value& endGiven, long long year) {
    Date start = dateArgument(startGiven, "FCHEJER");
    Date end = dateArgument(endGiven, "FCHEJER");
    if (start.empty()) return start;
    int span = end.empty() ? 0 : ymd(end).year - ymd(start).year;
    return moveToYear(start, static_cast<int>(year) - span);
}

// Table and column names go into the statement's text, so they must be plain names.
bool plainName(const Text& name) {
    if (name.empty()) return false;
    for (char c : name.view())
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
    return true;
}

// TABLAFCHINIMES / TABLAFCHFINMES(table, column, condition): the month of the column's largest date.
Date latestMonthBound(Value tableGiven, Value columnGiven, Value condition, bool end,
                      std::string_view function) {
    Text table = tableGiven.deref().isText() ? tableGiven.deref().text().trimmed() : Text("VXCBTE");
    Text column = columnGiven.deref().isText() ? columnGiven.deref().text().trimmed() : Text("CBT_FECHA");
    if (!plainName(table) || !plainName(column)) {
        Value args[] = {Value(table), Value(column)};
        argumentError(function, 1121, Args(args, 2));
    }
    Text where = condition.deref().isText() ? condition.deref().text() : Text();
    Value latest = upcall::sqlGet(table, "MAX(" + column + ")", where);
    Date d = latest.isDate() ? latest.date() : Date{};
    if (latest.isText()) d = serverDateText(latest.text());
    return end ? endOfMonth(d) : firstOfMonth(d);
}

// VXDIARIO_HABIL(from, to, a, b): the working days of the range, as the installation's script of
// that name counts them; VXDIARIO_NOHABIL the other days of the range.
double workingDays(const Value& fromGiven, const Value& toGiven, Value a, Value b,
                   std::string_view function) {
    Date from = dateArgument(fromGiven, function, firstOfMonth(workingDate()));
    Date to = dateArgument(toGiven, function, endOfMonth(workingDate()));
    Value counted = upcall::runScript("VXDIARIO_HABIL", {Value(from), Value(to), std::move(a), std::move(b)});
    return counted.isNumber() ? counted.number() : 0;
}

double otherDays(const Value& fromGiven, const Value& toGiven, Value a, Value b) {
    Date from = dateArgument(fromGiven, "VXDIARIO_NOHABIL", firstOfMonth(workingDate()));
    Date to = dateArgument(toGiven, "VXDIARIO_NOHABIL", endOfMonth(workingDate()));
    double all = from.empty() || to.empty() || to < from ? 0 : to.julian - from.julian + 1;
    return all - workingDays(Value(from), Value(to), std::move(a), std::move(b), "VXDIARIO_NOHABIL");
}

// A function of one date argument, defaulting to the working date where `working` says so.
template <Date (*F)(Date)> auto onDate(const char* name, bool working) {
    return [name, working](const Value& d) {
        return F(working ? dateArgument(d, name, workingDate()) : dateArgument(d, name));
    };
}

} // namespace

void bindBusinessDates(Runtime& rt) {
    rt.function("FCHINIMES", onDate<&firstOfMonth>("FCHINIMES", false));
    rt.function("FCHFINMES", onDate<&endOfMonth>("FCHFINMES", false));
    rt.function("FCHSIGMES", onDate<&sameDayNextMonth>("FCHSIGMES", false));
    rt.function("FCHINITRI", onDate<&quarterStart>("FCHINITRI", true));
    rt.function("FCHFINTRI", onDate<&quarterEnd>("FCHFINTRI", true));
    rt.function("MESES", [](const Value& a, const Value& b) {
        return wholeMonths(dateArgument(a, "MESES"), dateArgument(b, "MESES"));
    });
    rt.function("ANTIGUEDAD", &seniority);
    rt.function("FCHANUAL", &anniversary);
    rt.function("FCHEJER", &periodStart);
    rt.function("TABLAFCHINIMES", [](Value t, Value c, Value w) {
        return latestMonthBound(std::move(t), std::move(c), std::move(w), false, "TABLAFCHINIMES");
    });
    rt.function("TABLAFCHFINMES", [](Value t, Value c, Value w) {
        return latestMonthBound(std::move(t), std::move(c), std::move(w), true, "TABLAFCHFINMES");
    });
    rt.function("VXDIARIO_HABIL", [](const Value& f, const Value& t, Value a, Value b) {
        return workingDays(f, t, std::move(a), std::move(b), "VXDIARIO_HABIL");
    });
    rt.function("VXDIARIO_NOHABIL", &otherDays);
}

} // namespace core
