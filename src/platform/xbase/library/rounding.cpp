// Whole numbers next to a number: Ceiling() the smallest not below it, Floor() the largest not
// above it.
#include "platform/xbase/library/library.h"

#include <cmath>

namespace xb {

namespace {

Value whole(Args args, double (*toward)(double), std::string_view operation) {
    const Value& n = args[0];
    if (!n.isNumber()) argumentError(operation, 1099, args);
    if (n.isInteger()) return Value::integer(n.integer(), 0);
    const double r = toward(n.number());
    if (std::fabs(r) < 9.2e18) return Value::integer(static_cast<std::int64_t>(r), 0);
    return Value::number(r, 0, 0);
}

} // namespace

void bindRounding(Runtime& rt) {
    rt.function("CEILING", [](Args args) { return whole(args, &std::ceil, "CEILING"); });
    rt.function("FLOOR", [](Args args) { return whole(args, &std::floor, "FLOOR"); });
}

} // namespace xb
