/*
 * Rounds, truncates and counts decimals by editing the digits of a number's text instead of
 * multiplying by powers of ten. shortestDecimal supplies the text to the other functions, and
 * strtod turns the edited text back into a double.
 */
#include "core/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {

std::string shortestDecimal(double value) {
    if (!std::isfinite(value)) return "0";
    // Large enough for any finite double in fixed notation, which needs fewer than 340 characters
    // even for the tiniest values.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}

int decimalPlaces(double value) {
    std::string s = shortestDecimal(value);
    std::size_t point = s.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
}

namespace {

// Adds one unit at the last digit of an unsigned decimal text ("9.99" -> "10.00").
std::string incrementLastDigit(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    // Reached when every digit was 9 and has become 0, so the carry needs a new leading digit.
    return "1" + digits;
}

} // namespace

double truncateDecimal(double value, int decimals) {
    std::string s = shortestDecimal(value);
    std::size_t point = s.find('.');
    if (point == std::string::npos) return value;
    if (decimals <= 0)
        s.erase(point);
    else if (s.size() > point + 1 + static_cast<std::size_t>(decimals))
        s.erase(point + 1 + static_cast<std::size_t>(decimals));
    return std::strtod(s.c_str(), nullptr);
}

double roundHalfUp(double value, int decimals) {
    std::string s = shortestDecimal(value);
    bool negative = !s.empty() && s[0] == '-';
    // The sign is set aside so that the carry sees digits and the point only, and halves move away
    // from zero.
    if (negative) s.erase(0, 1);
    std::size_t point = s.find('.');
    if (point == std::string::npos || decimals < 0) return value;
    // With no decimals the point goes too. For 1.15 and one decimal, point is 1, keep is 3 and the
    // dropped digit is 5, so "1.1" becomes "1.2".
    std::size_t keep = point + (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
    if (s.size() <= point + 1 + static_cast<std::size_t>(decimals)) return value;
    char dropped = s[point + 1 + static_cast<std::size_t>(decimals)];
    s.erase(keep);
    if (dropped >= '5') s = incrementLastDigit(s);
    double r = std::strtod(s.c_str(), nullptr);
    return negative ? -r : r;
}

xb::Value numberWith(double value, int decimals) {
    // The limit lies just below the largest 64-bit integer, because casting a double beyond that
    // range is undefined. The cast cuts any fraction, so a caller that wants rounding does it
    // first.
    if (decimals <= 0 && std::fabs(value) < 9.2e18)
        return xb::Value::integer(static_cast<std::int64_t>(value), 0);
    return xb::Value::number(value, 0, decimals);
}

} // namespace core
