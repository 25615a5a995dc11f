// Number functions: number to text and back, rounding, and arithmetic. Results carry the widths
// and decimals that Str() and Transform() later show.
#include "platform/xbase/library/library.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/operators.h"

#include <cmath>
#include <cstdlib>

namespace xb {

namespace {

int decimalsOf(const Value& n) {
    return n.isInteger() ? 0 : n.decimals();
}

// Str(n [, width [, decimals]]): right-aligned; with a width and no decimals, none are shown.
Value str(Args args) {
    const Value& n = args[0];
    if (!n.isNumber()) argumentError("STR", 1099, args);
    const Value& w = args[1];
    const Value& d = args[2];
    if (!w.isNil() && !w.isNumber()) argumentError("STR", 1099, args);
    if (!d.isNil() && !d.isNumber()) argumentError("STR", 1099, args);
    int width = w.isNumber() ? static_cast<int>(w.integer()) : 0;
    int decimals = d.isNumber()   ? static_cast<int>(std::max<std::int64_t>(0, d.integer()))
                   : w.isNumber() ? 0
                                  : shownDecimals(n);
    if (w.isNumber() && width <= 0) width = defaultWidth(n, decimals);
    if (!w.isNumber()) width = defaultWidth(n, decimals);
    if (decimals > 0 && width > 0 && decimals >= width) decimals = std::max(0, width - 2);
    return formatNumber(n, width, decimals);
}

// StrZero(n [, width [, decimals]]): as Str(), with the leading blanks as zeros (after the sign).
Value strZero(Args args) {
    Text shown = str(args).text();
    std::string s = shown.str();
    if (s.find('*') != std::string::npos) return shown;
    bool negative = s.find('-') != std::string::npos;
    for (char& c : s)
        if (c == ' ' || c == '-') c = '0';
    if (negative) s[0] = '-';
    return Text(s);
}

// Val(c): the number that the text begins with, after blanks; its decimals are the digits written
// after the point.
Value val(const Text& c) {
    std::string_view s = c.view();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    std::string number;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) number += s[i++];
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        number += s[i++], digits = true;
    int decimals = 0;
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            number += s[i++], ++decimals, digits = true;
    }
    if (!digits) return decimals > 0 ? Value::number(0, 0, decimals) : Value::integer(0, 0);
    if (decimals == 0 && number.size() <= 18)
        return Value::integer(std::strtoll(number.c_str(), nullptr, 10), 0);
    return Value::number(std::strtod(number.c_str(), nullptr), 0, decimals);
}

// Round(n, decimals): half away from zero on the decimal value; negative decimals round to tens,
// hundreds and so on.
Value roundNumber(double n, long long decimals) {
    int d = static_cast<int>(std::clamp(decimals, -30LL, 30LL));
    double r = roundDecimal(n, d);
    if (d <= 0 && std::fabs(r) < 9.2e18) return Value::integer(static_cast<std::int64_t>(r), 0);
    return Value::number(r, 0, d);
}

Value intPart(Value v) {
    const Value& n = v.deref();
    if (!n.isNumber()) argumentError("INT", 1090, Args(&v, 1));
    if (n.isInteger()) return Value::integer(n.integer(), 0);
    double t = std::trunc(n.number());
    if (std::fabs(t) < 9.2e18) return Value::integer(static_cast<std::int64_t>(t), 0);
    return Value::number(t, 0, 0);
}

Value absolute(Value v) {
    const Value& n = v.deref();
    if (!n.isNumber()) argumentError("ABS", 1089, Args(&v, 1));
    if (n.isInteger()) return Value::integer(n.integer() < 0 ? -n.integer() : n.integer(), n.width());
    return Value::number(std::fabs(n.number()), n.width(), n.decimals());
}

// Max() and Min() take two numbers, two dates or two logicals and answer one of them as it was.
Value extreme(Args args, bool greatest, std::string_view operation) {
    const Value& a = args[0];
    const Value& b = args[1];
    bool comparable =
        (a.isNumber() && b.isNumber()) || (a.isDate() && b.isDate()) || (a.isLogical() && b.isLogical());
    if (!comparable) argumentError(operation, greatest ? 1093 : 1092, args);
    int order = compare(a, b, operation);
    return (greatest ? order >= 0 : order <= 0) ? a : b;
}

// Mod(a, b): the remainder with the sign of the divisor, as xBase has it.
Value mod(Args args) {
    const Value& a = args[0];
    const Value& b = args[1];
    if (!a.isNumber() || !b.isNumber()) argumentError("MOD", 1085, args);
    if (b.number() == 0) return modulo(a, b);
    double r = std::fmod(a.number(), b.number());
    if (r != 0 && ((r < 0) != (b.number() < 0))) r += b.number();
    int decimals = std::max(decimalsOf(a), decimalsOf(b));
    if (a.isInteger() && b.isInteger()) return Value::integer(static_cast<std::int64_t>(r), 0);
    return Value::number(r, 0, decimals);
}

// Functions whose result has the decimals of SET DECIMALS.
Value withSetDecimals(double r) {
    return Value::number(r, 0, runtime().sets.decimals());
}

Value squareRoot(double n) {
    return n <= 0 ? withSetDecimals(0) : withSetDecimals(std::sqrt(n));
}
Value logarithm(double n) {
    return withSetDecimals(n <= 0 ? -HUGE_VAL : std::log(n));
}
Value exponential(double n) {
    return withSetDecimals(std::exp(n));
}

// hb_NToS(n): the number as Str() shows it, without the leading blanks.
Text nToS(Value v) {
    const Value& n = v.deref();
    if (!n.isNumber()) return Text();
    return formatNumber(n, 0, shownDecimals(n)).trimmedLeft();
}

} // namespace

void bindNumbers(Runtime& rt) {
    rt.function("STR", &str);
    rt.function("STRZERO", &strZero);
    rt.function("VAL", &val);
    rt.function("ROUND", &roundNumber);
    rt.function("INT", &intPart);
    rt.function("ABS", &absolute);
    rt.function("MAX", [](Args args) { return extreme(args, true, "MAX"); });
    rt.function("MIN", [](Args args) { return extreme(args, false, "MIN"); });
    rt.function("MOD", &mod);
    rt.function("SQRT", &squareRoot);
    rt.function("LOG", &logarithm);
    rt.function("EXP", &exponential);
    rt.function("HB_NTOS", &nToS);
}

} // namespace xb
