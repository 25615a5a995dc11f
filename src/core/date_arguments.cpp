/*
 * Turns loosely typed script values into dates and years, and does the calendar arithmetic on
 * them. A value is first dereferenced, then handled by its type; dateArgument sends texts through
 * the bFecha block or readDayMonthYear, and yearArgument relies on it for texts with a slash.
 * Server texts take a separate path, whose column positions are shared through settings between
 * calls.
 */
#include "core/date_arguments.h"

#include "core/settings.h"
#include "platform/xbase/calendar_names.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace core {

using namespace xb;

Ymd ymd(Date d) {
    Ymd out;
    if (!d.empty()) d.toYmd(out.year, out.month, out.day);
    return out;
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Tested before the table is indexed with month - 1; a month outside 1 to 12 has 0 days.
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

Date lastOfMonth(int year, int month) {
    return Date::fromYmd(year, month, daysInMonth(year, month));
}

bool isMonthEnd(Date d) {
    Ymd x = ymd(d);
    // The empty date needs its own test: it gives year, month and day 0, and daysInMonth(0, 0) is
    // 0 too, so the comparison alone would call it a month end.
    return !d.empty() && x.day == daysInMonth(x.year, x.month);
}

Date addDays(Date d, int days) {
    return d.empty() ? d : Date{d.julian + days};
}

Date today() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm now{};
    if (const std::tm* local = std::localtime(&t)) now = *local;
    return Date::fromYmd(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

Date workingDate() {
    Value v = dFecha.value();
    return v.isDate() && !v.date().empty() ? v.date() : today();
}

Date readDayMonthYear(const Text& text) {
    return textToDate(text, "dd/mm/yyyy", runtime().sets.epoch());
}

Date dateArgument(const Value& given, std::string_view function) {
    const Value& v = given.deref();
    if (v.isDate()) return v.date();
    if (v.isNil()) return Date{};
    if (v.isText()) {
        Value converter = bFecha.value();
        // A text returned by the block is read as dd/mm/yyyy and not given to the block again. Any
        // result that is neither date nor text falls through to the argument error below.
        if (converter.isBlock()) {
            Value converted = converter.block()(v);
            if (converted.isDate()) return converted.date();
            if (converted.isText()) return readDayMonthYear(converted.text());
        } else {
            return readDayMonthYear(v.text());
        }
    }
    Value copy = v;
    argumentError(function, 1120, Args(&copy, 1));
}

Date dateArgument(const Value& v, std::string_view function, Date fallback) {
    return v.deref().isNil() ? fallback : dateArgument(v, function);
}

namespace {

// Positions count from 1, and 0 means the part is absent: "AAAA-MM-DD" gives 1, 6 and 9.
int positionIn(const Text& pattern, std::string_view part) {
    std::size_t at = pattern.upper().find(part);
    return at == Text::npos ? 0 : static_cast<int>(at) + 1;
}

int digitsAt(const Text& text, const Value& position, std::size_t count) {
    if (!position.isNumber() || position.integer() < 1) return 0;
    std::size_t from = static_cast<std::size_t>(position.integer()) - 1;
    if (from >= text.size()) return 0;
    return std::atoi(text.substr(from, count).str().c_str());
}

} // namespace

Date serverDateText(const Text& text) {
    if (text.trimmed().empty()) return Date{};
    // An absent part is stored as 0, which is still a number, so the search is not repeated. A
    // later change of cSqlDate has no effect while all three settings hold numbers.
    if (!nAAF.value().isNumber() || !nMMF.value().isNumber() || !nDDF.value().isNumber()) {
        Text pattern = cSqlDate().trimmed().empty() ? Text("AAAA-MM-DD") : cSqlDate();
        nAAF.setValue(Value(positionIn(pattern, "AAAA")));
        nMMF.setValue(Value(positionIn(pattern, "MM")));
        nDDF.setValue(Value(positionIn(pattern, "DD")));
    }
    return Date::fromYmd(digitsAt(text, nAAF.value(), 4), digitsAt(text, nMMF.value(), 2),
                         digitsAt(text, nDDF.value(), 2));
}

int yearArgument(const Value& given, std::string_view function, int fallback) {
    const Value& v = given.deref();
    int year = fallback;
    if (v.isNumber())
        year = static_cast<int>(v.integer());
    else if (v.isDate())
        year = ymd(v.date()).year;
    else if (v.isText() && v.text().find('/') != Text::npos)
        year = ymd(dateArgument(v, function)).year;
    else if (v.isText() && !v.text().trimmed().empty())
        year = std::atoi(v.text().trimmed().str().c_str());
    else if (!v.isNil() && !v.isText()) {
        Value copy = v;
        argumentError(function, 1120, Args(&copy, 1));
    }
    // Applies to whatever the branches produced, the fallback included: 24 becomes 2024, while 100
    // and negative years stay.
    if (year >= 0 && year < 100) year += 2000;
    return year;
}

} // namespace core
