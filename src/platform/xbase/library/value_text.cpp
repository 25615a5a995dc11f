// Values as text: as an expression that reads back as the value (ValToPrg), as the ? command shows
// them (hb_ValToStr, CStr), and numbers and bytes as hexadecimal digits.
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/number_text.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace xb {

namespace {

// A text literal: in double quotes, else single quotes, else brackets, else pieces joined with
// Chr(34) where it holds all three kinds.
Text quoted(const Text& t) {
    const std::string_view s = t.view();
    auto has = [&](char c) { return s.find(c) != std::string_view::npos; };
    if (!has('"')) return Text("\"") + s + "\"";
    if (!has('\'')) return Text("'") + s + "'";
    if (!has('[') && !has(']')) return Text("[") + s + "]";
    Text out;
    std::size_t start = 0;
    for (std::size_t quote = s.find('"'); quote != std::string_view::npos; quote = s.find('"', start)) {
        if (quote > start) out += Text("\"") + s.substr(start, quote - start) + "\" + ";
        out += "Chr(34)";
        start = quote + 1;
        if (start < s.size()) out += " + ";
    }
    if (start < s.size()) out += Text("\"") + s.substr(start) + "\"";
    return out;
}

Text numberDigits(const Value& n) {
    return Text(decimalDigits(n.number(), n.isInteger() ? 0 : n.decimals()));
}

void expression(const Value& x, Text& out, std::unordered_set<const Heap*>& open) {
    const Value& v = x.deref();
    switch (v.type()) {
    case Type::Nil:
        out += "NIL";
        return;
    case Type::Logical:
        out += v.logical() ? ".T." : ".F.";
        return;
    case Type::Integer:
    case Type::Double:
        out += numberDigits(v);
        return;
    case Type::Date: {
        int y = 0, m = 0, d = 0;
        if (!v.date().empty()) v.date().toYmd(y, m, d);
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "0d%04d%02d%02d", y % 10000, m, d);
        out += buffer;
        return;
    }
    case Type::Text:
        out += quoted(v.text());
        return;
    case Type::Array:
    case Type::Hash: {
        // An array or hash that holds itself cannot be written out: the inner one shows as "{...}".
        if (!open.insert(v.heap()).second) {
            out += "{...}";
            return;
        }
        if (v.isArray()) {
            out += "{";
            Array a = v.array();
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) out += ", ";
                expression(a[i], out, open);
            }
            out += "}";
        } else {
            Hash h = v.hash();
            if (h.size() == 0)
                out += "{=>}";
            else {
                out += "{";
                for (std::size_t i = 0; i < h.size(); ++i) {
                    if (i) out += ", ";
                    expression(h.keyAt(i), out, open);
                    out += "=>";
                    expression(h.valueAt(i), out, open);
                }
                out += "}";
            }
        }
        open.erase(v.heap());
        return;
    }
    case Type::Block:
        out += v.block().data()->source();
        return;
    case Type::Object:
        out += "<" + v.object()->className() + " object>";
        return;
    case Type::Pointer:
    case Type::Reference:
        out += "<pointer>";
        return;
    }
}

Text valToPrg(const Value& v) {
    Text out;
    std::unordered_set<const Heap*> open;
    expression(v, out, open);
    return out;
}

Text cStr(Value v) {
    const Value& x = v.deref();
    return x.isNumber() ? numberDigits(x) : displayText(x);
}

// hb_NumToHex(n [, nDigits]): upper-case digits, zeros in front up to nDigits; negative numbers
// as their 64-bit two's complement.
Text numToHex(Value n, std::optional<long long> digits) {
    if (!n.deref().isNumber()) argumentError("HB_NUMTOHEX", 1099, Args(&n, 1));
    auto bits = static_cast<std::uint64_t>(n.deref().integer());
    std::string out;
    do {
        out.insert(out.begin(), "0123456789ABCDEF"[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    const auto wanted = static_cast<std::size_t>(std::clamp(digits.value_or(0), 0LL, 16LL));
    if (out.size() < wanted) out.insert(0, wanted - out.size(), '0');
    return Text(out);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// hb_HexToNum(c): the number that hexadecimal digits write, blanks around them allowed; 0 when
// anything else is there.
long long hexToNum(const Text& c) {
    const Text t = c.trimmed();
    std::uint64_t n = 0;
    for (char ch : t.view()) {
        const int d = hexDigit(ch);
        if (d < 0) return 0;
        n = (n << 4) | static_cast<unsigned>(d);
    }
    return static_cast<long long>(n);
}

// hb_StrToHex(c [, cSeparator]): two digits for each byte.
Text strToHex(const Text& c, const Text& separator) {
    Text out;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (i) out += separator;
        out += "0123456789ABCDEF"[c.byte(i) >> 4];
        out += "0123456789ABCDEF"[c.byte(i) & 15];
    }
    return out;
}

// hb_HexToStr(c): the bytes that pairs of digits write; anything between pairs is skipped.
Text hexToStr(const Text& c) {
    Text out;
    int high = -1;
    for (char ch : c.view()) {
        const int d = hexDigit(ch);
        if (d < 0) continue;
        if (high < 0)
            high = d;
        else {
            out += static_cast<char>(high * 16 + d);
            high = -1;
        }
    }
    return out;
}

} // namespace

Text displayText(const Value& x) {
    const Value& v = x.deref();
    switch (v.type()) {
    case Type::Nil:
        return "NIL";
    case Type::Logical:
        return v.logical() ? ".T." : ".F.";
    case Type::Integer:
    case Type::Double:
        return formatNumber(v, 0, v.isInteger() ? 0 : v.decimals());
    case Type::Date:
        return dateToText(v.date(), runtime().sets.dateFormat());
    case Type::Text:
        return v.text();
    case Type::Block:
        return "{||...}";
    default:
        return "{...}";
    }
}

void bindValueText(Runtime& rt) {
    rt.function({"VALTOPRG", "HB_VALTOEXP"}, &valToPrg);
    rt.function({"HB_VALTOSTR"}, [](const Value& v) { return displayText(v); });
    rt.function({"CSTR"}, &cStr);
    rt.function({"HB_NUMTOHEX", "NUMTOHEX"}, &numToHex);
    rt.function({"HB_HEXTONUM", "HEXTONUM"}, &hexToNum);
    rt.function({"HB_STRTOHEX"}, &strToHex);
    rt.function({"HB_HEXTOSTR"}, &hexToStr);
}

} // namespace xb
