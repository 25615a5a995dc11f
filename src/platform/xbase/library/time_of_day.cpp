// Times of day as "hh:mm:ss" text and as seconds, elapsed times, dates from their parts, and a
// millisecond clock for measuring.
#include "platform/xbase/library/library.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace xb {

namespace {

constexpr long long secondsPerDay = 86400;

// Secs("hh:mm:ss"): the seconds since midnight; missing parts count as 0.
long long secs(const Text& time) {
    const std::string_view s = time.view();
    long long parts[3] = {0, 0, 0};
    std::size_t part = 0;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            parts[part] = parts[part] * 10 + (c - '0');
        else if (c == ':' && ++part == 3)
            break;
        if (parts[part] > secondsPerDay) parts[part] = secondsPerDay; // absurd input stays bounded
    }
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// TString(nSeconds): "hh:mm:ss" of a number of seconds, whole days dropped.
Text tString(double seconds) {
    if (!std::isfinite(seconds)) seconds = 0;
    auto s = static_cast<long long>(std::fmod(std::trunc(seconds), static_cast<double>(secondsPerDay)));
    if (s < 0) s += secondsPerDay;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return Text(buffer);
}

// ElapTime(cStart, cEnd): the time from start to end, past midnight when the end is earlier.
Text elapTime(const Text& start, const Text& end) {
    long long d = secs(end) - secs(start);
    if (d < 0) d += secondsPerDay;
    return tString(static_cast<double>(d));
}

// Days(nSeconds): the whole days in a number of seconds.
long long days(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    return Value::wholePart(std::trunc(seconds / secondsPerDay));
}

// AMPM("hh:mm:ss"): the time on a twelve-hour clock: "12:30:00 am", " 1:15:00 pm".
Text amPm(const Text& time) {
    long long hour = 0;
    for (std::size_t i = 0; i < 2 && i < time.size() && time[i] >= '0' && time[i] <= '9'; ++i)
        hour = hour * 10 + (time[i] - '0');
    const Text rest = time.size() > 2 ? time.substr(2) : Text();
    char buffer[32];
    if (hour == 0) return Text("12") + rest + " am";
    if (hour > 12) {
        std::snprintf(buffer, sizeof buffer, "%2lld", (hour - 12) % 100);
        return Text(buffer) + rest + " pm";
    }
    return time + (hour == 12 ? " pm" : " am");
}

// hb_Date(): today; hb_Date(y, m, d): that date, empty when it does not exist.
Value date(Args args) {
    if (args.count() == 0) return runtime().call("DATE", {});
    for (std::size_t i = 0; i < 3; ++i)
        if (!args[i].isNumber()) argumentError("HB_DATE", 1123, args);
    auto part = [&](std::size_t i) {
        const double n = args[i].number();
        return n >= -1e6 && n <= 1e6 ? static_cast<int>(n) : 0;
    };
    return Date::fromYmd(part(0), part(1), part(2));
}

long long milliSeconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

void bindTimeOfDay(Runtime& rt) {
    rt.function("SECS", &secs);
    rt.function("TSTRING", &tString);
    rt.function("ELAPTIME", &elapTime);
    rt.function("DAYS", &days);
    rt.function("AMPM", &amPm);
    rt.function("HB_DATE", &date);
    rt.function("HB_MILLISECONDS", &milliSeconds);
}

} // namespace xb
