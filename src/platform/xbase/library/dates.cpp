// Date and time functions. Dates are shown and read in the format of SET DATE; two-digit years
// are placed by SET EPOCH. Day and month names are Spanish.
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/library/library.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace xb {

namespace {

// Both tables start at index 0 while days and months count from 1, Sunday being day 1, so
// dayName() and monthName() subtract one. The entries are UTF-8 and go through Text::fromUtf8
// before scripts see them.
constexpr const char* dayNames[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sábado"};
constexpr const char* monthNames[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                      "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

std::tm localNow(long long* milliseconds = nullptr) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The milliseconds come from the same clock reading as the time of day, so the two belong
    // together when seconds() adds them up.
    if (milliseconds)
        *milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm result{};
    // localtime() hands back storage that a later call may overwrite, so the result is copied at
    // once; on failure the zeroed structure stays.
    if (const std::tm* local = std::localtime(&t)) result = *local;
    return result;
}

Date today() {
    std::tm now = localNow();
    return Date::fromYmd(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

Text timeText() {
    std::tm now = localNow();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    return Text(buffer);
}

Value seconds() {
    long long ms = 0;
    std::tm now = localNow(&ms);
    double s = now.tm_hour * 3600.0 + now.tm_min * 60.0 + now.tm_sec + static_cast<double>(ms) / 1000.0;
    // Cut down to hundredths, not rounded: 01:02:03.456 is 3723.456, becomes 372345 and gives
    // 3723.45. Rounding could show a hundredth that has not come yet.
    return Value::number(static_cast<double>(static_cast<long long>(s * 100)) / 100, 0, 2);
}

int part(Date d, int which) {
    if (d.empty()) return 0;
    int y = 0, m = 0, day = 0;
    d.toYmd(y, m, day);
    return which == 0 ? y : which == 1 ? m : day;
}

Text cDoW(Date d) {
    return d.empty() ? Text() : dayName(d.dayOfWeek());
}
Text cMonth(Date d) {
    return d.empty() ? Text() : monthName(part(d, 1));
}

// An empty date gives eight blanks, the same width as a filled one, so keys built from the result
// keep their length. The remainder by 10000 holds the year to four digits.
Text dToS(Date d) {
    if (d.empty()) return Text(8, ' ');
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", part(d, 0) % 10000, part(d, 1), part(d, 2));
    return Text(buffer);
}

// Only the first eight characters count, so "20240229123000" reads as 29 February 2024. They must
// all be digits, because number() subtracts '0' without checking.
Date sToD(const Text& c) {
    std::string_view s = c.view();
    if (s.size() < 8) return Date{};
    for (std::size_t i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return Date{};
    auto number = [&](std::size_t from, std::size_t n) {
        int v = 0;
        for (std::size_t i = from; i < from + n; ++i)
            v = v * 10 + (s[i] - '0');
        return v;
    };
    return Date::fromYmd(number(0, 4), number(4, 2), number(6, 2));
}

bool centuryOn() {
    return dateFormatHasCentury(runtime().sets.dateFormat());
}

// __SetCentury([lOn | "ON" | "OFF"]): whether years show four digits; turning it on or off
// rewrites the format. SET CENTURY ON and OFF hand over the word.
bool setCentury(const Value& given) {
    // Stays unset for any argument but a logical, "ON" or "OFF"; the call then only reports the
    // present state.
    std::optional<bool> on;
    if (given.isLogical()) on = given.logical();
    if (given.isText()) {
        const Text word = given.text().trimmed().upper();
        if (word == "ON") on = true;
        if (word == "OFF") on = false;
    }
    bool was = centuryOn();
    // The first run of y is replaced as a whole: in "dd/mm/yy" it starts at 6 and reaches the end
    // of the text, giving "dd/mm/yyyy". A format without a year keeps its form.
    if (on && *on != was) {
        std::string format = runtime().sets.dateFormat().str();
        std::size_t y = format.find_first_of("yY");
        if (y != std::string::npos) {
            std::size_t end = format.find_first_not_of("yY", y);
            if (end == std::string::npos) end = format.size();
            format.replace(y, end - y, *on ? "yyyy" : "yy");
        }
        runtime().sets[SET_DATEFORMAT] = Text(format);
    }
    // The state before the change, so that a caller can put it back later.
    return was;
}

} // namespace

// A day outside 1 to 7 gives an empty text; the test also guards the table index.
Text dayName(int dayOfWeek) {
    if (dayOfWeek < 1 || dayOfWeek > 7) return Text();
    return Text::fromUtf8(dayNames[dayOfWeek - 1]);
}

Text monthName(int month) {
    if (month < 1 || month > 12) return Text();
    return Text::fromUtf8(monthNames[month - 1]);
}

// Needs four y in a row, in either case. __SetCentury() relies on this to know whether the format
// must change.
bool dateFormatHasCentury(const Text& format) {
    return format.upper().view().find("YYYY") != std::string_view::npos;
}

// Walks the format run by run: a run of D, M or Y becomes digits padded with zeros to its length,
// and any other character is copied. 5 March 2024 in "dd/mm/yy" gives "05/03/24". An empty date
// gives blanks for the digits but keeps the separators.
Text dateToText(Date d, const Text& format) {
    std::string f = format.upper().str();
    int y = 0, m = 0, day = 0;
    if (!d.empty()) d.toYmd(y, m, day);
    std::string out;
    for (std::size_t i = 0; i < f.size();) {
        auto run = [&](char c) {
            std::size_t j = i;
            while (j < f.size() && f[j] == c)
                ++j;
            return j - i;
        };
        char c = f[i];
        if (c == 'D' || c == 'M' || c == 'Y') {
            std::size_t n = run(c);
            int v = c == 'D' ? day : c == 'M' ? m : y;
            // A year run shorter than four letters shows only the year within its century: 2024
            // becomes 24.
            if (c == 'Y' && n < 4) v %= 100;
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%0*d", static_cast<int>(n), v);
            std::string digits = buffer;
            if (digits.size() > n) digits = digits.substr(digits.size() - n);
            out += d.empty() ? std::string(n, ' ') : digits;
            i += n;
        } else {
            // Taken from the format as given, not from the upper-case copy, so letters among the
            // separators keep their case. The index serves both, which needs them to be equally
            // long.
            out += format[i];
            ++i;
        }
    }
    return Text(out);
}

Date textToDate(const Text& text, const Text& format, int epoch) {
    std::string f = format.upper().str();
    std::string_view s = text.view();
    int y = 0, m = 0, day = 0;
    bool any = false;
    std::size_t pos = 0;
    int yearDigits = 0;
    // Each field of the format takes the digits found at its place in the text, up to the next
    // separator, so "1/2/2024" reads as well as "01/02/2024".
    for (std::size_t i = 0; i < f.size();) {
        char c = f[i];
        // A separator in the format skips whatever stands before the next digit, so the text may
        // use other separators or none: "01022024" reads in "dd/mm/yyyy", as nothing is skipped
        // there.
        if (c != 'D' && c != 'M' && c != 'Y') {
            ++i;
            while (pos < s.size() && !std::isdigit(static_cast<unsigned char>(s[pos])))
                ++pos;
            continue;
        }
        std::size_t n = 0;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        i += n;
        while (pos < s.size() && s[pos] == ' ')
            ++pos;
        int v = 0, digits = 0;
        // The limit depends on the kind of field, not on the length of its run, so a format with
        // "yy" still accepts a four-digit year.
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) &&
               digits < (c == 'Y' ? 4 : 2)) {
            v = v * 10 + (s[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits > 0) any = true;
        if (c == 'D')
            day = v;
        else if (c == 'M')
            m = v;
        else
            y = v, yearDigits = digits;
    }
    // Without a single digit, as in the blanks and separators that dateToText() makes of an empty
    // date, the result is the empty date again.
    if (!any) return Date{};
    // Places a short year in the hundred years that start at the epoch. With 1930, "29" becomes
    // 1929, lies before the epoch and moves to 2029, while "30" stays 1930. Three or four digits
    // are taken as written.
    if (yearDigits <= 2) {
        int century = epoch / 100 * 100;
        y += century;
        if (y < epoch) y += 100;
    }
    return Date::fromYmd(y, m, day);
}

// DTOC and CTOD fetch the format and the epoch at each call, so a changed setting counts from the
// next call on.
void bindDates(Runtime& rt) {
    rt.function("DATE", &today);
    rt.function("TIME", &timeText);
    rt.function("SECONDS", &seconds);
    rt.function("YEAR", [](Date d) { return part(d, 0); });
    rt.function("MONTH", [](Date d) { return part(d, 1); });
    rt.function("DAY", [](Date d) { return part(d, 2); });
    rt.function("DOW", [](Date d) { return d.dayOfWeek(); });
    rt.function("CDOW", &cDoW);
    rt.function("CMONTH", &cMonth);
    rt.function("DTOS", &dToS);
    rt.function("STOD", &sToD);
    rt.function("DTOC", [](Date d) { return dateToText(d, runtime().sets.dateFormat()); });
    rt.function("CTOD", [](const Text& c) {
        return textToDate(c, runtime().sets.dateFormat(), runtime().sets.epoch());
    });
    rt.function("__SETCENTURY", &setCentury);
}

} // namespace xb
