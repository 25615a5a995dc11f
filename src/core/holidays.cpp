// The movable feasts, counted from Easter Sunday (the anonymous Gregorian computation), and the
// feast list of a year.
#include "core/core.h"
#include "core/date_arguments.h"
#include "core/upcalls.h"

#include <utility>

namespace core {

using namespace xb;

namespace {

Date easterSunday(int year) {
    int a = year % 19, b = year / 100, c = year % 100;
    int d = b / 4, e = b % 4;
    int f = (b + 8) / 25, g = (b - f + 1) / 3;
    int h = (19 * a + b - d - g + 15) % 30;
    int i = c / 4, k = c % 4;
    int l = (32 + 2 * e + 2 * i - h - k) % 7;
    int m = (a + 11 * h + 22 * l) / 451;
    int month = (h + l - 7 * m + 114) / 31;
    int day = (h + l - 7 * m + 114) % 31 + 1;
    return Date::fromYmd(year, month, day);
}

struct Feast {
    const char* name; // UTF-8
    int month;        // a fixed date: month and day
    int day;
    int fromEaster; // else days from Easter Sunday
    bool flag;
};

constexpr Feast feasts[] = {
    {"Año nuevo", 1, 1, 0, true},
    {"Domingo de carnaval", 0, 0, -49, false},
    {"Miercoles de Ceniza", 0, 0, -46, false},
    {"1er Domingo de Cuaresma", 0, 0, -42, true},
    {"La Pasión", 0, 0, -14, true},
    {"Domingo de Ramos", 0, 0, -7, true},
    {"Jueves Santo", 0, 0, -3, false},
    {"Viernes Santo", 0, 0, -2, true},
    {"Domingo de Pascua", 0, 0, 0, true},
    {"Ascensión", 0, 0, 39, false},
    {"Pentecostes", 0, 0, 49, true},
    {"Santa Trinidad", 0, 0, 56, true},
    {"Corpus Christi", 0, 0, 60, true},
    {"Sagrado corazón", 0, 0, 68, false},
    {"Natividad del Señor", 12, 25, 0, true},
};

// Years up to 1583 come before the Gregorian rules held everywhere: the computation refuses them.
bool acceptedYear(int year) {
    if (year > 1583 && year <= 9999) return true;
    upcall::showInformation("El año indicado para el cálculo es incorrecto: "_t + Text(std::to_string(year)),
                            "Información"_t);
    return false;
}

// PASCUA(year, list): Easter Sunday, or the list of feasts {name, date, flag}.
Value easter(const Value& yearGiven, bool list) {
    int year = yearArgument(yearGiven, "PASCUA", ymd(today()).year);
    if (!acceptedYear(year)) return list ? Value(Array{}) : Value(Date{});
    Date sunday = easterSunday(year);
    if (!list) return sunday;
    Array out;
    for (const Feast& f : feasts) {
        Date when = f.month ? Date::fromYmd(year, f.month, f.day) : addDays(sunday, f.fromEaster);
        out.append(Array{Value(Text::fromUtf8(f.name)), Value(when), Value(f.flag)});
    }
    return out;
}

Date fromEasterOfYear(const Value& yearGiven, int days, std::string_view function) {
    int year = yearArgument(yearGiven, function, ymd(workingDate()).year);
    if (!acceptedYear(year)) return Date{};
    return addDays(easterSunday(year), days);
}

} // namespace

void bindHolidays(Runtime& rt) {
    rt.function("PASCUA", &easter);
    rt.function("CARNAVAL", [](const Value& year) { return fromEasterOfYear(year, -48, "CARNAVAL"); });
    rt.function("SEMANASANTA", [](const Value& year) { return fromEasterOfYear(year, -3, "SEMANASANTA"); });
}

} // namespace core
