// Dates as text: Spanish day and month names, the suite's short and long date forms, server date
// texts, and the date of a file. None depends on the SET DATE format.
#include "core/core.h"
#include "core/date_arguments.h"
#include "platform/host/path.h"
#include "platform/xbase/calendar_names.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace core {

using namespace xb;

namespace {

Text padded(Text t, std::size_t width) {
    if (t.size() < width) t.resize(width, ' ');
    return t;
}

std::string twoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n % 100);
    return buffer;
}

std::string fourDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", n);
    return buffer;
}

// CSEMANA(date or weekday, upper, trim): the day's name in a slot of 9 characters, trimmed by
// default. Weekdays count from 1, Sunday.
Text weekdayName(Value given, bool upper, bool trim) {
    const Value& v = given.deref();
    int weekday =
        v.isNumber() ? static_cast<int>(v.integer()) : dateArgument(v, "CSEMANA", workingDate()).dayOfWeek();
    Text name = padded(dayName(weekday), 9);
    if (upper) name = name.upper();
    return trim ? name.trimmed() : name;
}

// CMES(month, date or text, upper): the month's name in 10 characters. A text that reads as 0
// comes back unchanged; one below 13 or without "/" is a month number, any other a date.
Value monthNameOf(Value given, bool upper) {
    const Value& v = given.deref();
    int month = 0;
    if (v.isNumber()) {
        month = static_cast<int>(v.integer());
    } else if (v.isText()) {
        int number = std::atoi(v.text().trimmed().str().c_str());
        if (number == 0) return v;
        month = number < 13 || v.text().find('/') == Text::npos ? number : ymd(dateArgument(v, "CMES")).month;
    } else {
        month = ymd(dateArgument(v, "CMES", workingDate())).month;
    }
    Text name = padded(monthName(month), 10);
    return upper ? name.upper() : name;
}

// CFECHA: "Lunes 15 / Enero / 2024".
Text longDate(const Value& given) {
    Date d = dateArgument(given, "CFECHA");
    if (d.empty()) return Text();
    Ymd x = ymd(d);
    return dayName(d.dayOfWeek()) + " " + Text(std::to_string(x.day)) + " / " + monthName(x.month) + " / " +
           Text(std::to_string(x.year));
}

// SAYDATE: "Lunes 15  de Enero 2024"; "" for a value that is not a date.
Text sayDate(Value given) {
    const Value& v = given.deref();
    if (!v.isDate() || v.date().empty()) return Text();
    Ymd x = ymd(v.date());
    return dayName(v.date().dayOfWeek()) + " " + twoDigits(x.day) + " " + " de " + monthName(x.month) + " " +
           fourDigits(x.year);
}

// F8, F82: "15Ene2024", "15Ene24"; "00/00/00" for the empty date.
Text shortMonthDate(const Value& given, bool fullYear, std::string_view function) {
    Date d = dateArgument(given, function);
    if (d.empty()) return Text("00/00/00");
    Ymd x = ymd(d);
    return Text(twoDigits(x.day)) + monthName(x.month).substr(0, 3) +
           (fullYear ? fourDigits(x.year) : twoDigits(x.year));
}

// F6(date, slashes): "150124" or "15/01/24".
Text digitsDate(const Value& given, bool slashes) {
    Date d = dateArgument(given, "F6");
    Ymd x = ymd(d);
    const char* sep = slashes ? "/" : "";
    return Text(twoDigits(x.day) + sep + twoDigits(x.month) + sep + twoDigits(x.year));
}

// SQLTODATE(text, nullWhenEmpty): a date from a server date text; "NULL" for an empty value when
// asked; a block or a date comes back as it is.
Value sqlToDate(Value given, bool nullWhenEmpty) {
    const Value& v = given.deref();
    bool empty = v.isNil() || (v.isText() && v.text().trimmed().empty()) || (v.isDate() && v.date().empty());
    if (nullWhenEmpty && empty) return Value(Text("NULL"));
    if (v.isBlock() || v.isDate()) return v;
    if (!v.isText()) return Date{};
    return serverDateText(v.text());
}

// FILEDATE(name): the date the file was last written; the empty date when there is no such file.
Date fileDate(const Text& name) {
    if (name.empty() || name.find('*') != Text::npos || name.find('?') != Text::npos) return Date{};
    for (const host::DirEntry& entry : host::listFolder(name.view())) {
        if (entry.folder) continue;
        const auto seconds = static_cast<std::time_t>(entry.modified); // already local time
        std::tm when{};
        if (const std::tm* t = std::gmtime(&seconds)) when = *t;
        return Date::fromYmd(when.tm_year + 1900, when.tm_mon + 1, when.tm_mday);
    }
    return Date{};
}

} // namespace

void bindDateText(Runtime& rt) {
    rt.function("CSEMANA", &weekdayName, defaults(false, true));
    rt.function("CMES", &monthNameOf, defaults(false));
    rt.function("CFECHA", &longDate);
    rt.function("SAYDATE", &sayDate);
    rt.function("F8", [](const Value& d) { return shortMonthDate(d, true, "F8"); });
    rt.function("F82", [](const Value& d) { return shortMonthDate(d, false, "F82"); });
    rt.function("F6", &digitsDate, defaults(false));
    rt.function("SQLTODATE", &sqlToDate, defaults(false));
    rt.function("FILEDATE", &fileDate);
}

} // namespace core
