// Money arithmetic: safe division, percentages, the suite's rounding and truncation, instalments
// and prices. Rounding and truncation work on the decimal value a number was written as, so that
// 1.15 truncates to 1.15 and -2.345 rounds to -2.35.
#include "core/core.h"
#include "core/decimal_text.h"
#include "core/settings.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/operators.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace core {

using namespace xb;

namespace {

int places(long long decimals) {
    return static_cast<int>(std::clamp(decimals, 0LL, 15LL));
}

bool isZero(const Value& v) {
    return !v.isNumber() || v.number() == 0;
}

// DIV(a, b): a / b, or 0 when either is 0 (or not given).
Value safeDivide(const Value& a, const Value& b) {
    if (isZero(a) || isZero(b)) return Value::integer(0, 0);
    return divide(a, b);
}

Value ratio(const Value& a, const Value& b) {
    return multiply(safeDivide(a, b), Value(100));
}

Value percentOf(double amount, double percent, long long decimals) {
    if (percent == 0) return Value::integer(0, 0);
    int d = places(decimals);
    return numberWith(roundHalfUp(amount * percent / 100, d), d);
}

// TASAAMORT(rate, months, principal): the monthly instalment of an annuity, plus the principal.
Value instalment(double annualRate, double months, double principal) {
    double r = annualRate / 1200;
    double growth = std::pow(1 + r, months);
    double divisor = growth - 1;
    double payment = divisor == 0 ? 0 : principal * r * growth / divisor;
    return Value::number(payment + principal, 0, runtime().sets.decimals());
}

Value truncateTo(double n, long long decimals) {
    int d = places(decimals);
    return numberWith(truncateDecimal(n, d), d);
}

Value integerPart(Value v) {
    const Value& n = v.deref();
    if (n.isInteger()) return n;
    if (!n.isNumber()) return Value::integer(0, 0);
    return numberWith(std::trunc(n.number()), 0);
}

// XROUND(n, decimals): half up, away from zero. A number with no more decimals than asked comes
// back as it was. The display decimals are left at 3 afterwards, as callers have always found them.
Value roundByText(Value v, long long decimals) {
    const Value& n = v.deref();
    int d = places(decimals);
    Value result = n.isNumber() ? n : Value::integer(0, 0);
    if (n.isNumber() && !n.isInteger() && decimalPlaces(n.number()) > d)
        result = numberWith(roundHalfUp(n.number(), d), d);
    runtime().sets[SET_DECIMALS] = Value(3);
    return result;
}

// VXROUND(n, decimals): rounded, and a value that was rounded down gets oVx:nDec_0_4 tenths of the
// last unit added. Without oVx:nRedondeo the decimals are two, as for every other amount.
Value roundWithCorrection(double n, std::optional<long long> decimals) {
    Value configured = nRedondeo.value();
    long long wanted = decimals ? *decimals : configured.isNumber() ? configured.integer() : 2;
    int d = places(wanted);
    double r = roundDecimal(n, d);
    double scale = std::pow(10.0, d);
    double below = scale * (n - r);
    if (below > 1e-9 && below < 0.5 && nDec_0_4() != 0)
        return Value::number(r + (nDec_0_4() / 10) / scale, 0, d + 1);
    return numberWith(r, d);
}

// VXCALPRECIO(cost, percent, method): a mark-up on cost for a method beginning "C", else the price
// whose margin is the percent.
Value price(const Value& cost, const Value& percent, std::optional<Text> method) {
    Text how = method ? *method : cCalPrecio();
    double c = cost.isNumber() ? cost.number() : 0;
    double p = percent.isNumber() ? percent.number() : 0;
    if (how.trimmed().upper().startsWith("C")) return add(Value(c), percentOf(c, p, 2));
    return safeDivide(Value(c), Value((100 - p) / 100));
}

} // namespace

void bindRounding(Runtime& rt) {
    rt.function("DIV", &safeDivide);
    rt.function("RATA", &ratio);
    rt.function("PORCEN", &percentOf, defaults(2));
    rt.function("TASAAMORT", &instalment);
    rt.function({"TRUNCAR", "VXTRUNCATE"}, &truncateTo, defaults(0, 2));
    rt.function("VX_INT2D", [](double n) { return truncateTo(n, 2); });
    rt.function("VXINT", &integerPart);
    rt.function({"XROUND", "NMROUND"}, &roundByText, defaults(0, 2));
    rt.function("VXROUND", &roundWithCorrection);
    rt.function("VXCALPRECIO", &price);
}

} // namespace core
