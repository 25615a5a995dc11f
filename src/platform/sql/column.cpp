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

xb::Value numberOf(const Column& c, std::string_view s) {
    const int decimals = c.decimals > 0 && c.decimals < 31 ? c.decimals : digitsAfterPoint(s);
    if (decimals == 0 && s.find_first_of(".eE") == std::string_view::npos) {
        long long whole = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), whole);
        if (error == std::errc() && end == s.data() + s.size()) return xb::Value::integer(whole, c.length);
    }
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
    if (!bytes) return xb::Value();
    const std::string_view s = *bytes;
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
