// The formula functions of days, holidays, shifts and hours. A shift gives each day of the week a
// weight (1 both halves worked, 0.5 one, 0 none); the holiday calendar is a text of "dd/mm"
// joined by "."; both come from the running engine (aJornadas, cCalendar) or, with none, from
// NMJORNADAS and NMFERIADOS (LOADJORNADAS, LEEFERIADOS). Days of the week count from Sunday = 1.
#include "core/call_stack.h"
#include "core/date_arguments.h"
#include "core/upcalls.h"
#include "payroll/formula_context.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "platform/xbase/binding.h"
#include "script/runner.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace payroll {

using namespace xb;
using namespace formula;

namespace {

// NMJORNADAS' day letters, Sunday first as the weights are kept.
constexpr const char* kDays[7] = {"DO", "LU", "MA", "MI", "JU", "VI", "SA"};

// ---- Shifts and the calendar ----

// A column of the current row; NIL when the table has none of that name (an installation's shift
// table may lack the times).
Value columnOf(data::TTable& t, const Text& name) {
    return t.FieldPos(Value(name)) > 0 ? t.FieldGet(Value(name)) : Value();
}

Text dayMonth(Date d) {
    core::Ymd x = core::ymd(d);
    return zeroPadded(x.day, 2) + "/" + zeroPadded(x.month, 2);
}

} // namespace

// ---- The engine's shifts and calendar, read without one ----

namespace formula {

Array shiftRows() {
    Array out;
    Value opened = query("SELECT * FROM NMJORNADAS ORDER BY JOR_CODIGO");
    data::TTable* t = table(opened);
    if (!t) return out;
    for (t->GoTop(); !t->Eof(); t->Skip(1)) {
        Array weights, marks;
        for (const char* day : kDays) {
            const bool am = truthy(columnOf(*t, Text("JOR_") + day + "AM"));
            const bool pm = truthy(columnOf(*t, Text("JOR_") + day + "PM"));
            weights.append(Value::number((am ? 0.5 : 0) + (pm ? 0.5 : 0), 3, 1));
            marks.append(Value(Text(am ? "A" : "") + (pm ? "P" : "")));
        }
        out.append(Value(Array{Value(text(t->FieldGet(Value("JOR_CODIGO")))), Value(weights), Value(marks)}));
    }
    t->End(true);
    return out;
}

namespace {

// The Easter days of `year` (NIL: the working date's) joined to a calendar, when oVx:lPascua is on.
Text withEaster(Text calendar, const Value& year) {
    auto add = [&](const Text& piece) {
        if (!calendar.empty()) calendar += ".";
        calendar += piece;
    };
    if (truthy(vx::lPascua.value())) {
        Value carnival = core::upcall::callByName("CARNAVAL", {year});
        Value holyThursday = core::upcall::callByName("SEMANASANTA", {year});
        if (carnival.isDate() && !carnival.date().empty()) {
            add(dayMonth(carnival.date()));
            add(dayMonth(core::addDays(carnival.date(), 1)));
        }
        if (holyThursday.isDate() && !holyThursday.date().empty()) {
            add(dayMonth(holyThursday.date()));
            add(dayMonth(core::addDays(holyThursday.date(), 1)));
        }
    }
    return calendar;
}

} // namespace

Text holidayCalendar(const Value& year) {
    Text out;
    for (const Value& r : rows("SELECT CAN_DIA,CAN_MES FROM NMFERIADOS ORDER BY CAN_MES,CAN_DIA")) {
        Array row = r.array();
        if (!out.empty()) out += ".";
        out += zeroPadded(std::atoll(text(row.at1(1)).str().c_str()), 2) + "/" +
               zeroPadded(std::atoll(text(row.at1(2)).str().c_str()), 2);
    }
    return withEaster(out, year);
}

} // namespace formula

namespace {

// The calendar without an engine: the installation's NMFERIADOSLEE reads it when it has one. Its
// text answer is the calendar ("dd/mm" joined by "."); any other answer leaves NMFERIADOS to be
// read here (the script may only have filled it). The Easter days join either, as the engine's.
Text calendarWithoutEngine() {
    if (script::installationScriptFound("NMFERIADOSLEE")) {
        const Value read = core::upcall::runScript("NMFERIADOSLEE", {});
        if (read.deref().isText()) return withEaster(read.deref().text().trimmed(), Value());
    }
    return holidayCalendar(Value());
}

// The shifts and calendar a function works with: the engine's once it has loaded them (lLoad),
// else read once for the call.
struct Calendar {
    Array shifts;
    Text holidays;
    static Calendar current() {
        Calendar c;
        TNomina* nm = engine();
        if (nm && nm->lLoad().isLogical() && nm->lLoad().logical()) {
            c.shifts = nm->aJornadas().isArray() ? nm->aJornadas().array() : Array{};
            c.holidays = nm->cCalendar().isText() ? nm->cCalendar().text() : Text();
        } else {
            c.shifts = shiftRows();
            c.holidays = calendarWithoutEngine();
        }
        return c;
    }
    bool isHoliday(Date d) const {
        if (d.empty() || holidays.empty()) return false;
        const Text key = dayMonth(d);
        std::size_t start = 0;
        while (start <= holidays.size()) {
            std::size_t dot = holidays.find('.', start);
            if (dot == Text::npos) dot = holidays.size();
            if (holidays.substr(start, dot - start).trimmed() == key) return true;
            start = dot + 1;
        }
        return false;
    }
    // The weights of the shift, Sunday first; a shift without row works Monday to Friday.
    std::vector<double> weights(const Text& shift) const {
        for (const Value& r : shifts) {
            if (!r.isArray()) continue;
            Array row = r.array();
            if (text(row.at1(1)).upper() != shift.upper() || !row.at1(2).isArray()) continue;
            std::vector<double> w;
            for (const Value& x : row.at1(2).array())
                w.push_back(number(x));
            w.resize(7, 0);
            return w;
        }
        return {0, 1, 1, 1, 1, 1, 0};
    }
};

// The shift of a call: the one given, else the worker's TURNO, else the worker's payroll type.
Text shiftOf(const Value& given) {
    Text shift = text(given);
    if (shift.empty()) shift = text(workerValue("TURNO"));
    if (shift.empty()) shift = text(workerValue("TIPO_NOM"));
    return shift;
}

// The worker's vacation: FECHA_VAC to FECHA_FIN, or the dates of the last vacation row.
std::pair<Date, Date> vacationOf(const Text& code) {
    Date from = dateOr(workerValue("FECHA_VAC"), Date{}, "DIAS_HAB");
    Date to = dateOr(workerValue("FECHA_FIN"), Date{}, "DIAS_HAB");
    if (!code.empty()) {
        Array found = rows("SELECT TAB_DESDE,TAB_HASTA FROM NMTABVAC WHERE TAB_CODTRA" + equals(Value(code)) +
                           " ORDER BY TAB_HASTA DESC LIMIT 1");
        if (!found.empty() && found[0].isArray()) {
            Array row = found[0].array();
            if (row.at1(1).isDate() && row.at1(2).isDate()) {
                from = row.at1(1).date();
                to = row.at1(2).date();
            }
        }
    }
    return {from, to};
}

// The days a count of working days or hours covers: the range given, or the period cut to the
// hire and exit dates with the vacation left out. Empty `from`: no range.
struct DayRange {
    Date from, to;
    Date vacationFrom, vacationTo;
    bool inVacation(Date d) const {
        return !vacationFrom.empty() && !vacationTo.empty() && d >= vacationFrom && d <= vacationTo;
    }
};

std::optional<DayRange> rangeOf(const Value& fromGiven, const Value& toGiven, std::string_view function) {
    DayRange r;
    if (!fromGiven.deref().isNil()) {
        r.from = dateOr(fromGiven, Date{}, function);
        r.to = dateOr(toGiven, periodTo().empty() ? r.from : periodTo(), function);
    } else {
        r.from = periodFrom();
        r.to = dateOr(toGiven, periodTo(), function);
        Date hired = dateOr(workerValue("FECHA_ING"), Date{}, function);
        Date left = dateOr(workerValue("FECHA_EGR"), Date{}, function);
        if (!r.from.empty() && hired > r.from) r.from = hired;
        if (!left.empty() && left < r.to) r.to = left;
        auto [vf, vt] = vacationOf(workerCode());
        r.vacationFrom = vf;
        r.vacationTo = vt;
    }
    if (r.from.empty()) {
        showError("dDesde,Invalido" + Text("\r\n") + core::callStackText(), Text(function));
        return std::nullopt;
    }
    return r;
}

// The weight of every day of a range, holidays and vacation left out.
template <class F> void eachWorkingWeight(const DayRange& r, const Text& shift, bool holidays, F&& use) {
    Calendar c = Calendar::current();
    std::vector<double> w = c.weights(shift);
    for (Date d = r.from; d <= r.to; d = core::addDays(d, 1)) {
        if (r.inVacation(d) || (holidays && c.isHoliday(d))) continue;
        use(w[static_cast<std::size_t>(d.dayOfWeek() - 1)]);
    }
}

double diasHab(const Value& from, const Value& to, const Value& shift, Value holidays) {
    auto r = rangeOf(from, to, "DIAS_HAB");
    if (!r) return 0;
    double sum = 0;
    eachWorkingWeight(*r, shiftOf(shift), holidays.deref().isNil() || truthy(holidays),
                      [&](double w) { sum += w; });
    return sum;
}

double horasTrab(const Value& shift, const Value& from, const Value& to, Value holidays) {
    auto r = rangeOf(from, to, "HORAS_TRAB");
    if (!r) return 0;
    double hours = 0;
    eachWorkingWeight(*r, shiftOf(shift), holidays.deref().isNil() || truthy(holidays), [&](double w) {
        if (w != 0) hours += 8;
    });
    return hours;
}

// ---- Counting days ----

long long nDias(const Value& fromGiven, const Value& toGiven, long long dow) {
    Date from = dateOr(fromGiven, Date{}, "NDIAS");
    Date to = dateOr(toGiven, Date{}, "NDIAS");
    if (from.empty() || to.empty()) return 0;
    long long n = 0;
    for (Date d = from; d <= to; d = core::addDays(d, 1))
        if (d.dayOfWeek() == dow) ++n;
    return n;
}

// Holidays of a range that fall on a day of the week (or for which the block is true); every
// day when `day` is NIL and `everyDay`.
long long holidaysOn(const Value& fromGiven, const Value& toGiven, const Value& day, bool everyDay) {
    Date from = dateOr(fromGiven, periodFrom(), "FERIAD_DOM");
    Date to = dateOr(toGiven, periodTo(), "FERIAD_DOM");
    if (from.empty() || to.empty()) return 0;
    Calendar c = Calendar::current();
    const Value& which = day.deref();
    long long n = 0;
    for (Date d = from; d <= to; d = core::addDays(d, 1)) {
        if (!c.isHoliday(d)) continue;
        bool counts = false;
        if (which.isBlock()) {
            Value arg(d);
            counts = truthy(which.block()(Args(&arg, 1)));
        } else if (which.isNumber()) {
            counts = d.dayOfWeek() == which.integer();
        } else {
            counts = everyDay || d.dayOfWeek() == 1;
        }
        if (counts) ++n;
    }
    return n;
}

// ---- Times of day ----

struct Clock {
    int hour = 0, minute = 0;
    char mark = 0; // 'A', 'P' or none
};

std::optional<Clock> readClock(const Value& v) {
    Text t = text(v).upper();
    std::size_t colon = t.find(':');
    if (t.empty() || colon == Text::npos || colon == 0) return std::nullopt;
    Clock c;
    std::string hh = t.substr(0, colon).trimmed().str();
    std::string rest = t.substr(colon + 1).trimmed().str();
    std::string mm;
    for (char ch : rest) {
        if (ch >= '0' && ch <= '9')
            mm += ch;
        else if (ch == 'A' || ch == 'P') {
            c.mark = ch;
            break;
        } else if (ch != ' ')
            break;
    }
    if (hh.empty() || mm.empty()) return std::nullopt;
    for (char ch : hh)
        if (ch < '0' || ch > '9') return std::nullopt;
    c.hour = std::atoi(hh.c_str());
    c.minute = std::atoi(mm.c_str());
    if (c.hour > 23 || c.minute > 59) return std::nullopt;
    // A time marked "P" on the twelve-hour clock is an afternoon time.
    if (c.mark == 'P' && c.hour < 12) c.hour += 12;
    return c;
}

double nTime(const Value& fromGiven, const Value& toGiven) {
    auto from = readClock(fromGiven);
    auto to = readClock(toGiven);
    if (!from || !to) return 0;
    // "12:" at the start is midnight only when the end lies before noon.
    if (from->hour == 12 && from->mark != 'P' && to->hour < 12) from->hour = 0;
    const int minutes = std::abs((to->hour * 60 + to->minute) - (from->hour * 60 + from->minute));
    return minutes / 60.0;
}

double jorSemHrs(const Value& shiftGiven) {
    Text shift = text(shiftGiven);
    if (shift.empty()) shift = text(workerValue("TURNO"));
    Value opened = query("SELECT * FROM NMJORNADAS WHERE JOR_CODIGO" + equals(Value(shift)));
    data::TTable* t = table(opened);
    if (!t) return 0;
    double hours = 0;
    if (t->RecCount() > 0) {
        for (const char* day : kDays) {
            for (const char* half : {"AM", "PM"}) {
                if (!truthy(columnOf(*t, Text("JOR_") + day + half))) continue;
                hours += nTime(columnOf(*t, Text("JOR_") + day + "E" + half),
                               columnOf(*t, Text("JOR_") + day + "S" + half));
            }
        }
    }
    t->End(true);
    return hours;
}

// ---- The period ----

bool finMes(const Value&, const Value& fromGiven, const Value& toGiven) {
    Date from = dateOr(fromGiven, periodFrom(), "FINMES");
    Date to = dateOr(toGiven, periodTo(), "FINMES");
    if (to.empty()) return false;
    if (text(workerValue("TIPO_NOM")).upper() == "S")
        return core::ymd(core::addDays(to, 7)).month != core::ymd(to).month || core::isMonthEnd(to);
    Date start = periodFrom().empty() ? from : periodFrom();
    if (start.empty()) return false;
    core::Ymd s = core::ymd(start);
    Date monthEnd = core::lastOfMonth(s.year, s.month);
    return from <= monthEnd && monthEnd <= to;
}

bool aniversario(const Value& dateGiven, const Value& fromGiven, const Value& toGiven) {
    Date d = dateOr(dateGiven, Date{}, "ANIVERSARIO");
    Date from = dateOr(fromGiven, periodFrom(), "ANIVERSARIO");
    Date to = dateOr(toGiven, periodTo(), "ANIVERSARIO");
    if (d.empty() || from.empty() || to.empty()) return false;
    // The range may cross New Year: the anniversary in the year of either end.
    for (Date reference : {from, to}) {
        Value moved = core::upcall::callByName("FCHANUAL", {Value(d), Value(reference)});
        if (moved.isDate() && moved.date() >= from && moved.date() <= to) return true;
    }
    return false;
}

// The nDays-th day of full weight from dFrom on. A shift without a full day would search for
// ever: the search stops a year past the weeks that nDays working days could take.
Date fchHabil(const Value& fromGiven, long long days, const Value& shift) {
    Date d = dateOr(fromGiven, periodFrom(), "FCHHABIL");
    if (d.empty()) return Date{};
    const long long wanted = days < 1 ? 1 : days;
    const long long limit = wanted * 7 + 366;
    Calendar c = Calendar::current();
    std::vector<double> w = c.weights(shiftOf(shift));
    long long found = 0;
    for (long long step = 0; step < limit; ++step, d = core::addDays(d, 1)) {
        if (w[static_cast<std::size_t>(d.dayOfWeek() - 1)] == 1 && !c.isHoliday(d) && ++found == wanted)
            return d;
    }
    return Date{};
}

} // namespace

void bindCalendarFunctions(Runtime& rt) {
    rt.function("NDIAS", &nDias, defaults(0));
    rt.function("NDOM", [](const Value& a, const Value& b) { return nDias(a, b, 1); });
    rt.function({"NLUN", "NLUNES"}, [](const Value& a, const Value& b) { return nDias(a, b, 2); });
    rt.function("NMAR", [](const Value& a, const Value& b) { return nDias(a, b, 3); });
    rt.function("NMIE", [](const Value& a, const Value& b) { return nDias(a, b, 4); });
    rt.function("NJUE", [](const Value& a, const Value& b) { return nDias(a, b, 5); });
    rt.function("NVIE", [](const Value& a, const Value& b) { return nDias(a, b, 6); });
    rt.function("NSAB", [](const Value& a, const Value& b) { return nDias(a, b, 7); });

    // The maximum, for any period.
    rt.function("DIAS_TRAB", [](Value max, const Value&, const Value&, const Value&) {
        return max.deref().isNil() ? Value(0) : max.deref();
    });
    rt.function("DIAS_HAB", &diasHab);
    rt.function("DIAS_NOHAB", [](const Value& fromGiven, const Value& toGiven) {
        Date from = dateOr(fromGiven, periodFrom(), "DIAS_NOHAB");
        Date to = dateOr(toGiven, periodTo(), "DIAS_NOHAB");
        if (from.empty() || to.empty() || to < from) return 0.0;
        return (to.julian - from.julian + 1) - diasHab(Value(from), Value(to), Value(), Value());
    });
    // Rest days from dFrom up to the day before dTo; holidays are not rest here.
    rt.function("DIAS_DESCANSO", [](const Value& fromGiven, const Value& toGiven, const Value& shift) {
        Date from = dateOr(fromGiven, periodFrom(), "DIAS_DESCANSO");
        Date to = dateOr(toGiven, periodTo(), "DIAS_DESCANSO");
        if (from.empty() || to.empty()) return 0LL;
        std::vector<double> w = Calendar::current().weights(shiftOf(shift));
        long long n = 0;
        for (Date d = from; d < to; d = core::addDays(d, 1))
            if (w[static_cast<std::size_t>(d.dayOfWeek() - 1)] == 0) ++n;
        return n;
    });
    // Every holiday of the range: the day argument names no day here.
    rt.function({"DIAS_FERIADOS", "DIASFERIAD"},
                [](const Value& a, const Value& b, const Value&) { return holidaysOn(a, b, Value(), true); });
    rt.function("FERIAD_DOM", [](const Value& a, const Value& b, const Value& day) {
        return holidaysOn(a, b, day, false);
    });
    const char* days[] = {"FERIAD_LUN", "FERIAD_MAR", "FERIAD_MIE", "FERIAD_JUE", "FERIAD_VIE", "FERIAD_SAB"};
    for (int i = 0; i < 6; ++i) {
        const long long dow = i + 2;
        rt.function(days[i],
                    [dow](const Value& a, const Value& b) { return holidaysOn(a, b, Value(dow), false); });
    }
    rt.function("DIAFERIADO", [](const Value& date) {
        return Calendar::current().isHoliday(dateOr(date, periodFrom(), "DIAFERIADO"));
    });
    rt.function("FCHHABIL", &fchHabil);
    rt.function("QUINCE", [](const Value& date) {
        Date d = dateOr(date, periodTo(), "QUINCE");
        return !d.empty() && core::ymd(d).day <= 15;
    });
    rt.function("FINMES", &finMes);
    rt.function("HORAS_TRAB", &horasTrab);
    rt.function("HORAJORNADA", [](const Value&, const Value&, const Value&) { return 0; });
    rt.function("JOR_SEMHRS", &jorSemHrs);
    rt.function("NTIME", &nTime, defaults(Text("02:30A"), Text("04:30P")));
    rt.function("ANIVERSARIO", &aniversario);
    rt.function("FCHREPOSO", [](const Value&) { return true; });
    rt.function("DESDE", [] { return Value(periodFrom()); });
    rt.function("HASTA", [] { return Value(periodTo()); });
    rt.function("LOADJORNADAS", [] { return shiftRows(); });
    rt.function("LEEFERIADOS", [] { return calendarWithoutEngine(); });
}

} // namespace payroll
