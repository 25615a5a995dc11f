// REDONDEA: the payroll's rounding rule, applied to a concept's value when the concept asks for
// it. It works on the decimal value the number was written as, so 12.34 is twelve and thirty-four
// hundredths, not the double a little below it.
//
// With oVx:lRedondeo off the value is written with three decimals (rounded there) and the third
// is cut: 12.3449 and 12.3459 give 12.34, 12.3499 gives 12.35. With it on, the tenths stay and
// hundredths above four become five: 12.34 gives 12.30, 12.341 and 12.39 give 12.35. Negative
// values (deductions) are cut to tenths under that rule.
#include "core/decimal_text.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "platform/xbase/binding.h"

#include <cmath>

namespace payroll {

using namespace xb;

namespace {

bool roundingToFives() {
    const Value on = vx::lRedondeo.value();
    return on.isLogical() && on.logical();
}

} // namespace

Value redondea(Value v) {
    const Value& n = v.deref();
    if (!n.isNumber()) return Value::integer(0, 0);
    const double value = n.number();
    if (!roundingToFives()) {
        if (value == 0) return Value::integer(0, 0);
        return core::numberWith(core::truncateDecimal(core::roundHalfUp(value, 3), 2), 2);
    }
    const double tenths = core::truncateDecimal(value, 1);
    // What is left below the tenths, on the decimal value (the subtraction's own error is far
    // below the twelfth place).
    const double rest = core::roundHalfUp(value - tenths, 12);
    return core::numberWith(core::roundHalfUp(tenths + (rest > 0.04 ? 0.05 : 0.0), 2), 2);
}

void bindRounding(Runtime& rt) {
    rt.function("REDONDEA", &redondea);
}

} // namespace payroll
