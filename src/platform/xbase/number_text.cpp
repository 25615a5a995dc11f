/*
 * Lays numbers out as decimal text, rounding on digits rather than on the binary value.
 * decimalDigits does the work: formatNumber pads its result to a width, and roundDecimal parses it
 * back into a double. The default width and decimals come from the value itself, except that an
 * active runtime with the fixed setting on imposes its own decimals.
 */
#include "platform/xbase/number_text.h"

#include "platform/xbase/runtime.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace xb {

// The value's own width wins. Otherwise 12.5 shown with two decimals gives 10 + 1 + 2 = 13.
int defaultWidth(const Value& v, int decimals) {
    const Value& n = v.deref();
    if (n.width() > 0) return n.width();
    double magnitude = std::fabs(n.number());
    int integerPart = magnitude >= 1e10 ? 20 : 10;
    if (decimals < 0) decimals = shownDecimals(n);
    return decimals > 0 ? integerPart + 1 + decimals : integerPart;
}

int shownDecimals(const Value& v) {
    const Value& n = v.deref();
    // The fixed setting applies to integers too, and is passed over when no runtime is active.
    if (const Runtime* rt = Runtime::active(); rt && rt->sets.fixed()) return rt->sets.decimals();
    return n.isInteger() ? 0 : n.decimals();
}

// Rounds on the 15-digit decimal form. For 1.005 with two decimals the digits are 100500000000000
// and the exponent 0, so the integer is "1" and the fraction starts "005"; the 5 rounds "100" up
// to "101", giving "1.01".
std::string decimalDigits(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    if (decimals < 0) decimals = 0;
    if (decimals > 30) decimals = 30;
    // 15 significant digits: the decimal number that was meant, without binary noise (as "%.14e"
    // writes it, at a fraction of the cost: the literals of every statement pass here).
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string text(buffer, written.ptr);
    bool negative = text[0] == '-';
    std::size_t start = negative ? 1 : 0;
    std::size_t e = text.find('e');
    // Joins the digit before the point to the 14 after it, leaving out the point itself.
    std::string mantissa = text.substr(start, 1) + text.substr(start + 2, e - start - 2);
    int exponent = std::atoi(text.c_str() + e + 1);
    // digits of mantissa stand for d.ddd * 10^exponent; lay them out as integer and fraction.
    std::string integer, fraction;
    int pointAt = exponent + 1; // digits before the point
    // Below 1 the fraction needs leading zeros: 0.05 has exponent -2, so pointAt is -1 and one
    // zero goes before the 5.
    if (pointAt <= 0) {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + mantissa;
    } else if (static_cast<std::size_t>(pointAt) >= mantissa.size()) {
        integer = mantissa + std::string(static_cast<std::size_t>(pointAt) - mantissa.size(), '0');
    } else {
        integer = mantissa.substr(0, static_cast<std::size_t>(pointAt));
        fraction = mantissa.substr(static_cast<std::size_t>(pointAt));
    }
    // Keeps one digit beyond those shown, because the rounding test reads it.
    if (fraction.size() < static_cast<std::size_t>(decimals) + 1)
        fraction.append(static_cast<std::size_t>(decimals) + 1 - fraction.size(), '0');
    bool roundUp = fraction[static_cast<std::size_t>(decimals)] >= '5';
    std::string digits = integer + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp) {
        // Carries through trailing nines. 9.99 with one decimal starts as "99", becomes "00" and
        // then "100", which is split below into "10.0".
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<std::size_t>(i)];
    }
    // Counted from the right, as a carry may have added a digit in front.
    std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    std::string out = digits.substr(0, intLen);
    std::size_t firstNonZero = out.find_first_not_of('0');
    out = firstNonZero == std::string::npos ? "0" : out.substr(firstNonZero);
    if (decimals > 0) out += "." + digits.substr(intLen);
    // A negative value that rounds to zero loses its sign: -0.004 with two decimals gives "0.00".
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    if (negative && !zero) out.insert(out.begin(), '-');
    return out;
}

double roundDecimal(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (decimals >= 0) return std::strtod(decimalDigits(value, decimals).c_str(), nullptr);
    // Negative places scale down, round to a whole number and scale back: 1250 at -2 becomes 12.5,
    // then 13, then 1300.
    double scale = std::pow(10.0, -decimals);
    return std::strtod(decimalDigits(value / scale, 0).c_str(), nullptr) * scale;
}

Text formatNumber(const Value& v, int width, int decimals) {
    const Value& n = v.deref();
    if (width <= 0) width = defaultWidth(n);
    if (width > 255) width = 255;
    // A value that is no number (an overflow, a square root of -1) shows as asterisks.
    if (!n.isInteger() && !std::isfinite(n.number())) return Text(static_cast<std::size_t>(width), '*');
    // Integers shown without decimals skip the double, which would keep only 15 significant
    // digits.
    std::string digits =
        n.isInteger() && decimals == 0 ? std::to_string(n.integer()) : decimalDigits(n.number(), decimals);
    // The sign and the point count towards the width. This test also keeps the subtraction below
    // from wrapping around.
    if (digits.size() > static_cast<std::size_t>(width)) return Text(static_cast<std::size_t>(width), '*');
    return Text(std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits);
}

} // namespace xb
