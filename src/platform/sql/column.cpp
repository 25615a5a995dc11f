#include "platform/sql/column.h"

#include "platform/xbase/array.h"
#include "platform/xbase/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace sql {

namespace {

int digitsAfterPoint(std::string_view s) {
    const auto point = s.find('.');
    if (point == std::string_view::npos) return 0;
    std::size_t n = 0;
    for (std::size_t i = point + 1; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        ++n;
    return static_cast<int>(n);
}

// A decimal text of at most 15 digits ("-1234.56") read exactly as from_chars reads it: both
// the digits as a whole number and the power of ten are exact doubles, and one division of exact
// doubles is correctly rounded, as from_chars is. nullopt for any other text.
std::optional<double> shortDecimal(std::string_view s) {
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    std::int64_t digits = 0;
    int count = 0, after = -1;
    for (const char ch : s) {
        if (ch == '.' && after < 0) {
            after = 0;
            continue;
        }
        if (ch < '0' || ch > '9' || ++count > 15) return std::nullopt;
        digits = digits * 10 + (ch - '0');
        if (after >= 0) ++after;
    }
    if (count == 0) return std::nullopt;
    const double d = static_cast<double>(digits) / powers[after < 0 ? 0 : after];
    return negative ? -d : d;
}

xb::Value numberOf(const Column& c, std::string_view s) {
    const bool declared = c.decimals > 0 && c.decimals < 31;
    if (!declared) {
        // Digits alone, as an integer column's values are: the only texts read as a whole number.
        long long whole = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), whole);
        if (error == std::errc() && end == s.data() + s.size()) return xb::Value::integer(whole, c.length);
    }
    const int decimals = declared ? c.decimals : digitsAfterPoint(s);
    if (const auto exact = shortDecimal(s)) return xb::Value::number(*exact, c.length, decimals);
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return xb::Value::number(d, c.length, decimals);
}

int digitsOf(std::string_view s, std::size_t from, std::size_t count) {
    int n = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

// "yyyy-mm-dd", as both libraries write a date; anything else (and "0000-00-00") is empty.
xb::Value dateOf(std::string_view s) {
    if (s.size() < 10 || s[4] != '-' || s[7] != '-') return xb::Value(xb::Date{});
    const int y = digitsOf(s, 0, 4), m = digitsOf(s, 5, 2), d = digitsOf(s, 8, 2);
    if (y < 0 || m < 0 || d < 0) return xb::Value(xb::Date{});
    return xb::Value(xb::Date::fromYmd(y, m, d));
}

} // namespace

xb::Value valueOf(const Column& c, std::optional<std::string_view> bytes) {
    return bytes ? valueOfBytes(c, *bytes) : xb::Value();
}

xb::Value valueOfBytes(const Column& c, std::string_view s) {
    switch (c.letter) {
    case 'C': {
        if (!c.fixedWidth || c.length <= 0 || s.size() >= static_cast<std::size_t>(c.length))
            return xb::Value(xb::Text(s));
        // Padded to the column's width in the one buffer it is made in.
        xb::Text t(static_cast<std::size_t>(c.length), ' ');
        if (!s.empty()) std::memcpy(t.mutableData(), s.data(), s.size());
        return xb::Value(t);
    }
    case 'N':
        return numberOf(c, s);
    case 'D':
        return dateOf(s);
    case 'L':
        // A BIT column arrives as a byte, a logical fetched as text as a digit.
        return xb::Value(!s.empty() && s[0] != '0' && s[0] != '\0');
    default:
        return xb::Value(xb::Text(s));
    }
}

xb::Array xbaseStructure(const std::vector<Column>& columns) {
    xb::Array out;
    for (const Column& c : columns)
        out.append(xb::Array{xb::Value(c.name), xb::Value(xb::Text(std::string_view(&c.letter, 1))),
                             xb::Value(c.length), xb::Value(c.decimals)});
    return out;
}

xb::Text escapeText(std::string_view text, Escaping escaping) {
    xb::Text out;
    out.reserve(text.size() + 8);
    for (char ch : text) {
        if (escaping == Escaping::DoubledQuote) {
            out += ch;
            if (ch == '\'') out += '\'';
            continue;
        }
        switch (ch) {
        case '\0':
            out += "\\0";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\x1a':
            out += "\\Z";
            break;
        case '\'':
        case '"':
        case '\\':
            out += '\\';
            out += ch;
            break;
        default:
            out += ch;
        }
    }
    return out;
}

xb::Text literalOf(const xb::Value& given, Escaping escaping) {
    const xb::Value& v = given.deref();
    switch (v.type()) {
    case xb::Type::Logical:
        return v.logical() ? "1" : "0";
    case xb::Type::Integer:
        return xb::Text(std::to_string(v.integer()));
    case xb::Type::Double:
        return xb::Text(xb::decimalDigits(v.number(), v.decimals()));
    case xb::Type::Date: {
        if (v.date().empty()) return "NULL";
        int y = 0, m = 0, d = 0;
        v.date().toYmd(y, m, d);
        char b[16];
        std::snprintf(b, sizeof b, "'%04d-%02d-%02d'", y, m, d);
        return xb::Text(b);
    }
    case xb::Type::Text:
        return xb::Text("'") + escapeText(v.bytes(), escaping) + "'";
    default:
        return "NULL";
    }
}

} // namespace sql
