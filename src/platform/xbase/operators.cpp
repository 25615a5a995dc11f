// Operators. Numbers: integers stay exact while they fit and become doubles when they overflow.
// A result's width is left at 0, the default for its value, as xBase shows a computed number; its
// decimals follow the operands: the larger of the two for + and -, their sum for *, and the SET
// DECIMALS value for /, % with doubles, and powers.
#include "platform/xbase/operators.h"

#include "platform/xbase/error.h"
#include "platform/xbase/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace xb {

namespace {

// A date moved by a number of days; beyond the calendar (before year 1, after 9999) it is empty.
Value shiftDate(Date d, double days) {
    // An empty date stays empty whatever is added to it.
    if (d.empty()) return Value(d);
    // Fractions of a day are dropped toward zero: 1.9 moves one day forward, -1.9 one day back.
    // The sum is a double, so a huge day count cannot overflow before the range test.
    double julian = static_cast<double>(d.julian) + std::trunc(days);
    // Written as a negated range so that NaN, which fails both comparisons, also gives the empty
    // date instead of reaching the cast.
    if (!(julian >= 1721426 && julian <= 5373484)) return Value(Date{});
    return Value(Date{static_cast<std::int32_t>(julian)});
}

// Builds the argument error for an operator and returns whatever substitute() yields, which the
// caller then uses as its result. Unary operators pass binary as false so that the error lists
// just the one operand.
Value operandError(std::string_view operation, int subCode, const Value& a, const Value& b,
                   bool binary = true) {
    ErrorInfo e;
    e.genCode = EG_ARG;
    e.subCode = subCode;
    e.operation = Text(operation);
    e.args.push_back(a);
    if (binary) e.args.push_back(b);
    e.canSubstitute = true;
    return substitute(std::move(e));
}

// An integer counts as having no decimals, so 2 + 1.50 takes its two decimals from the double
// alone.
int decimalsOf(const Value& v) {
    return v.isInteger() ? 0 : v.decimals();
}

Value doubleResult(double d, int decimals) {
    Value v(d);
    v.setWidth(0, std::clamp(decimals, 0, 15));
    return v;
}

// The caller computes the fallback in doubles beforehand, because the wrapped integer is useless
// after an overflow: 9223372036854775807 + 1 becomes the double 9223372036854775808 with no
// decimals.
Value integerOrDouble(bool overflow, long long result, double fallback) {
    if (!overflow) return Value(result);
    return doubleResult(fallback, 0);
}

int setDecimals() {
    return runtime().sets.decimals();
}

// Orders by unsigned byte value; when one text is the start of the other, the shorter comes first,
// so "AB" sorts before "ABC". The result is reduced to -1, 0 or 1.
int compareBytes(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    // An empty view may hold a null pointer, which memcmp must not be given even for zero bytes.
    int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string_view rtrim(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Text comparison as the relational operators see it.
int compareText(std::string_view a, std::string_view b, bool exact) {
    if (exact) return compareBytes(rtrim(a), rtrim(b));
    // Only the left text is cut, so the order of operands matters: "ABC" against "AB" gives 0, but
    // "AB" against "ABC" gives -1. An empty right text matches any left text.
    if (b.size() <= a.size()) return compareBytes(a.substr(0, b.size()), b);
    return compareBytes(a, b);
}

} // namespace

// Two integers are tried first to keep the sum exact; a mix of integer and double falls through to
// the double branch. A date may stand on either side of the number.
Value add(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (a.isInteger() && b.isInteger()) {
        long long r = 0;
        bool over = __builtin_add_overflow(a.integer(), b.integer(), &r);
        return integerOrDouble(over, r, a.number() + b.number());
    }
    if (a.isNumber() && b.isNumber())
        return doubleResult(a.number() + b.number(), std::max(decimalsOf(a), decimalsOf(b)));
    if (a.isText() && b.isText()) {
        // The length is tested before anything is joined, so an oversized result is never built.
        if (a.bytes().size() + b.bytes().size() > Text::maxSize) {
            ErrorInfo e;
            e.genCode = EG_STROVERFLOW;
            e.subCode = 1209;
            e.operation = "+";
            e.canSubstitute = true;
            return substitute(std::move(e));
        }
        Text t = a.text();
        t.append(b.bytes());
        return Value(t);
    }
    if (a.isDate() && b.isNumber()) return Value(shiftDate(a.date(), b.number()));
    if (a.isNumber() && b.isDate()) return Value(shiftDate(b.date(), a.number()));
    return operandError("+", 1081, a, b);
}

Value subtract(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (a.isInteger() && b.isInteger()) {
        long long r = 0;
        bool over = __builtin_sub_overflow(a.integer(), b.integer(), &r);
        return integerOrDouble(over, r, a.number() - b.number());
    }
    if (a.isNumber() && b.isNumber())
        return doubleResult(a.number() - b.number(), std::max(decimalsOf(a), decimalsOf(b)));
    if (a.isText() && b.isText()) {
        // The blanks that end the first text move to the end of the result.
        std::string_view left = a.bytes();
        // "AB  " - "C" gives "ABC  ": the two blanks are counted as the difference in length and
        // added back after the second text, so the total length is kept.
        std::string_view kept = rtrim(left);
        Text t(kept);
        t.append(b.bytes());
        t.append(Text(left.size() - kept.size(), ' ').view());
        return Value(t);
    }
    // Two dates give the whole days between them, negative when the first is earlier. A number
    // minus a date has no branch and ends in the argument error.
    if (a.isDate() && b.isDate()) return Value(static_cast<long long>(a.date().julian - b.date().julian));
    if (a.isDate() && b.isNumber()) return Value(shiftDate(a.date(), -b.number()));
    return operandError("-", 1082, a, b);
}

Value multiply(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (a.isInteger() && b.isInteger()) {
        long long r = 0;
        bool over = __builtin_mul_overflow(a.integer(), b.integer(), &r);
        return integerOrDouble(over, r, a.number() * b.number());
    }
    // 1.25 * 1.5 has 2 + 1 decimals and shows 1.875; doubleResult() caps the sum at 15.
    if (a.isNumber() && b.isNumber())
        return doubleResult(a.number() * b.number(), decimalsOf(a) + decimalsOf(b));
    return operandError("*", 1083, a, b);
}

namespace {
Value zeroDivide(std::string_view operation, const Value& a, const Value& b) {
    ErrorInfo e;
    e.genCode = EG_ZERODIV;
    e.subCode = 1340;
    e.operation = Text(operation);
    e.args = {a, b};
    e.canSubstitute = true;
    return substitute(std::move(e));
}
} // namespace

// The quotient is a double even for two integers, so 6 / 3 shows as 2.00 when SET DECIMALS is 2.
// The types are tested before the divisor, so a divisor that is not a number raises the argument
// error, not the zero-divide one.
Value divide(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (!a.isNumber() || !b.isNumber()) return operandError("/", 1084, a, b);
    if (b.number() == 0) return zeroDivide("/", a, b);
    return doubleResult(a.number() / b.number(), setDecimals());
}

Value modulo(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (!a.isNumber() || !b.isNumber()) return operandError("%", 1085, a, b);
    if (b.number() == 0) return zeroDivide("%", a, b);
    if (a.isInteger() && b.isInteger()) {
        // The remainder by -1 is 0 for any integer, and answering here avoids INT64_MIN % -1,
        // which overflows and can trap the processor.
        if (b.integer() == -1) return Value(0);
        // The sign follows the dividend, as with fmod below: -7 % 3 is -1.
        return Value(static_cast<long long>(a.integer() % b.integer()));
    }
    return doubleResult(std::fmod(a.number(), b.number()), setDecimals());
}

Value power(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (!a.isNumber() || !b.isNumber()) return operandError("^", 1088, a, b);
    return doubleResult(std::pow(a.number(), b.number()), setDecimals());
}

Value negate(const Value& x) {
    const Value& a = x.deref();
    // INT64_MIN has no positive counterpart in 64 bits, so it is left to the double branch below.
    // Unlike the binary operators, negation keeps the operand's width.
    if (a.isInteger() && a.integer() != INT64_MIN) {
        Value v(-a.integer());
        v.setWidth(a.width(), 0);
        return v;
    }
    if (a.isNumber()) {
        Value v(-a.number());
        v.setWidth(a.width(), a.decimals());
        return v;
    }
    return operandError("-", 1080, a, Value(), false);
}

bool equal(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (a.isText() && b.isText()) {
        // With SET EXACT ON trailing blanks do not count on either side: "AB " equals "AB", while
        // "ABC" no longer equals "AB".
        if (runtime().sets.exact()) return rtrim(a.bytes()) == rtrim(b.bytes());
        std::string_view l = a.bytes(), r = b.bytes();
        return r.size() <= l.size() && l.substr(0, r.size()) == r;
    }
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    // Comes before the remaining type pairs so that comparing NIL with another value is plainly
    // false and raises no error.
    if (a.isNil() || b.isNil()) return a.isNil() && b.isNil();
    if (a.isDate() && b.isDate()) return a.date().julian == b.date().julian;
    if (a.isLogical() && b.isLogical()) return a.logical() == b.logical();
    if (a.isPointer() && b.isPointer()) return a.pointer() == b.pointer();
    Value answer = operandError("=", 1071, a, b);
    // A substituted value that is not a logical counts as false.
    return answer.isLogical() && answer.logical();
}

bool exactEqual(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (a.isNil() || b.isNil()) return a.isNil() && b.isNil();
    // Mixed integers and doubles may be compared although their types differ; other mismatched
    // types raise the error.
    if (a.type() == b.type() || (a.isNumber() && b.isNumber())) return identical(a, b);
    Value answer = operandError("==", 1070, a, b);
    return answer.isLogical() && answer.logical();
}

// Callers test the result against 0 with the operator they name in operation. That name matters
// only for operands that cannot be ordered, NIL included, where it picks the error code and the
// meaning of a substituted answer.
int compare(const Value& x, const Value& y, std::string_view operation) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    auto order = [](auto l, auto r) { return l < r ? -1 : (l > r ? 1 : 0); };
    if (a.isText() && b.isText()) return compareText(a.bytes(), b.bytes(), runtime().sets.exact());
    if (a.isNumber() && b.isNumber()) return order(a.number(), b.number());
    if (a.isDate() && b.isDate()) return order(a.date().julian, b.date().julian);
    if (a.isLogical() && b.isLogical()) return order(int(a.logical()), int(b.logical()));
    int subCode = operation == "<" ? 1073 : operation == "<=" ? 1074 : operation == ">" ? 1075 : 1076;
    Value answer = operandError(operation, subCode, a, b);
    // A substituted logical answers the comparison as asked.
    bool holds = answer.isLogical() && answer.logical();
    // Each pair is chosen so that the caller's own test gives back the substituted logical: for
    // "<", true becomes -1 and false 0; for "<=", true becomes 0 and false 1.
    if (operation == "<") return holds ? -1 : 0;
    if (operation == "<=") return holds ? 0 : 1;
    if (operation == ">") return holds ? 1 : 0;
    return holds ? 0 : -1;
}

// The right operand decides the search: a substring in a text, a key in a hash, an element in an
// array. An empty left text is contained in no text.
bool contains(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (a.isText() && b.isText())
        return !a.bytes().empty() && b.bytes().find(a.bytes()) != std::string_view::npos;
    // A left operand that cannot be a key skips this branch and ends in the argument error.
    if (b.isHash() && Hash::validKey(a)) return b.hash().find(a) != nullptr;
    if (b.isArray()) {
        for (const Value& v : b.array())
            if ((v.type() == a.type() || (v.isNumber() && a.isNumber())) && identical(v, a)) return true;
        return false;
    }
    Value answer = operandError("$", 1109, a, b);
    return answer.isLogical() && answer.logical();
}

// Only the operand itself is reported, even for .AND. and .OR., since each side is tested on its
// own.
bool truth(const Value& x, std::string_view operation) {
    const Value& v = x.deref();
    if (v.isLogical()) return v.logical();
    int subCode = operation == ".AND."   ? 1078
                  : operation == ".OR."  ? 1079
                  : operation == ".NOT." ? 1077
                                         : 1066;
    Value answer = operandError(operation, subCode, v, Value(), false);
    return answer.isLogical() && answer.logical();
}

} // namespace xb
