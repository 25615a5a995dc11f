// Conversions between values and texts: CTOO and the small text functions around it, and the
// splitting of comma lists (_VECTOR) that settings, translations and stores are read with.
#include "core/conversions.h"

#include "core/date_arguments.h"
#include "core/value_text.h"
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/number_text.h"

#include <cmath>

namespace core {

using namespace xb;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

Text dateText(Date d) {
    return dateToText(d, runtime().sets.dateFormat());
}

// A text read as a number: "1.234,56" and "1,234.56" both give 1234.56; a "-" anywhere negates.
Value textToNumber(const Text& text) {
    Text t = text;
    bool negative = t.find('-') != Text::npos;
    std::size_t dot = t.find('.'), comma = t.find(',');
    if ((dot != Text::npos && comma != Text::npos && dot < comma) ||
        (dot == Text::npos && comma != Text::npos)) {
        t = replaceAll(t, ".", "");
        t = replaceAll(t, ",", ".");
    }
    t = replaceAll(replaceAll(t, ",", ""), "-", "");
    Value n = readNumber(t);
    if (!negative) return n;
    Value out = n.isInteger() ? Value(-n.integer()) : Value(-n.number());
    out.setWidth(n.width(), n.decimals());
    return out;
}

Value textToLogical(const Text& text) {
    Text t = text.upper();
    for (const char* yes : {".T.", "S", "SI", "Y", "T"})
        if (t == yes) return Value(true);
    for (const char* no : {".F.", "N", "NO", "F"})
        if (t == no) return Value(false);
    return Value(text);
}

Value numberToText(const Value& n) {
    double d = n.number();
    if (n.isInteger() || (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e20)) {
        std::string digits = decimalDigits(d, 0);
        return Value(Text(digits));
    }
    return Value(numberText(n));
}

// CTOO(xValue, cType): see convertTo.
Value ctoo(Value value, std::optional<Text> type) {
    Text letter = type && !type->empty() ? type->upper() : Text("C");
    return convertTo(value.deref(), letter[0]);
}

// _VECTOR(cText, cSep): an array comes back as it is.
Value vector(Value text, std::optional<Text> separator) {
    const Value& v = text.deref();
    if (v.isArray()) return v;
    Text sep = separator && !separator->empty() ? *separator : Text(",");
    Array out;
    for (const Text& piece : splitPieces(v.isText() ? v.text() : asText(v), sep.view()))
        out.append(Value(piece));
    return Value(out);
}

// STRTOARRAY(cText, cSep): CR LF splits at the line ends, any other separator as _VECTOR does.
Value strToArray(const Text& text, std::optional<Text> separator) {
    if (separator && *separator == "\r\n") {
        Array out;
        std::string_view s = text.view();
        std::size_t at = 0;
        while (at < s.size()) {
            std::size_t p = s.find("\r\n", at);
            if (p == std::string_view::npos) p = s.size();
            out.append(Value(Text(s.substr(at, p - at))));
            at = p + 2;
        }
        return Value(out);
    }
    return vector(Value(text), separator);
}

// LSTR(nValue, nWidth, nDec): a number with a fraction and no decimals asked shows two.
Text lStr(double value, std::optional<long long> width, std::optional<long long> decimals) {
    long long dec = decimals.value_or(value != std::trunc(value) ? 2 : 0);
    return formatNumber(Value(value), static_cast<int>(width.value_or(16)), static_cast<int>(dec)).trimmed();
}

// TOTXT(xValue): a display text for any value.
Text toTxt(Value value) {
    const Value& v = value.deref();
    switch (v.type()) {
    case Type::Text:
        return v.text();
    case Type::Date:
        return dateText(v.date());
    case Type::Logical:
        return v.logical() ? ".T." : ".F.";
    case Type::Integer:
    case Type::Double:
        return numberText(v);
    case Type::Block:
        return "{|| ... }";
    case Type::Array:
        return "{ ... }";
    case Type::Hash:
        return "{=>}";
    case Type::Object: {
        Value own = v.object()->get(runtime().symbol("cClassName"));
        return own.isText() ? own.text() : v.object()->className();
    }
    default:
        return Text();
    }
}

// CTOEMPTY(xValue, cType, nLen): the empty value of that type.
Value ctoEmpty(Value value, std::optional<Text> type, std::optional<long long> length) {
    const Value& v = value.deref();
    char letter = type && !type->empty() ? type->upper()[0] : v.typeLetter();
    switch (letter) {
    case 'C':
    case 'M':
        return Value(Text(static_cast<std::size_t>(
                              std::max(0LL, length.value_or(static_cast<long long>(v.bytes().size())))),
                          ' '));
    case 'N':
        return Value(0);
    case 'D':
        return Value(Date{});
    case 'L':
        return Value(false);
    default:
        return Value();
    }
}

// CTOZERO(cText, nWidth): an all-digit text padded with zeros on the left.
Text ctoZero(Text text, std::optional<long long> width) {
    Text t = text.trimmed();
    if (t.empty() || !allDigits(t.view())) return text;
    std::size_t w =
        static_cast<std::size_t>(std::max(0LL, width.value_or(static_cast<long long>(text.size()))));
    if (t.size() >= w) return t;
    return Text(w - t.size(), '0') + t;
}

// FILLZERO(xValue, nWidth): the first nWidth characters of the trimmed text, zeros on the left.
Text fillZero(Value value, std::optional<long long> width) {
    Text t = asText(value.deref()).trimmed();
    std::size_t w = static_cast<std::size_t>(std::max(0LL, width.value_or(static_cast<long long>(t.size()))));
    t = t.substr(0, w);
    return Text(w - t.size(), '0') + t;
}

Text sinCeros(const Text& text) {
    Text t = text.trimmed();
    std::size_t i = 0;
    while (i < t.size() && t[i] == '0')
        ++i;
    return t.substr(i);
}

Text sinPuntero(const Text& text) {
    std::size_t dot = text.find('.');
    return dot == Text::npos ? text : text.substr(dot + 1);
}

// COMATOPUNTO(cText, lNumber): "1.234,5" read with the comma as the decimal point.
Value comaToPunto(const Text& text, std::optional<bool> number) {
    bool asNumber = number.value_or(true);
    Text t = text.trimmed();
    if (t.find('.') == Text::npos && t.find(',') == Text::npos && !allDigits(t.view()))
        return asNumber ? Value(0) : Value(text);
    t = replaceAll(replaceAll(t, ".", ""), ",", ".");
    return asNumber ? readNumber(t) : Value(t);
}

Value ctoLog(Value value) {
    const Value& v = value.deref();
    return v.isNumber() ? Value(v.number() == 1) : v;
}

bool allDigit(const Text& text) {
    return allDigits(text.trimmed().view());
}
bool isAllDigit(const Text& text) {
    return !text.empty() && allDigits(text.view());
}
bool isAllAlpha(const Text& text) {
    for (char c : text.view())
        if (!isAlphaChar(c)) return false;
    return true;
}

} // namespace

Value readNumber(const Text& text) {
    std::vector<Value> args{Value(text)};
    return runtime().call("VAL", Args(args));
}

Text numberText(const Value& number) {
    return formatNumber(number, 0, shownDecimals(number)).trimmed();
}

Value convertTo(const Value& value, char type) {
    type = upperChar(type);
    if (type == 'F') type = 'D';
    if (value.isNil()) {
        if (type == 'N') return Value(0);
        if (type == 'C') return Value(Text("NIL"));
        return Value();
    }
    Value v = value;
    if (v.isText()) {
        Text t = v.text().trimmed();
        v = Value(t.empty() ? Text(" ") : t);
    }
    char from = v.typeLetter();
    if (from == type) return v;
    switch (type) {
    case 'C':
        if (v.isArray()) {
            Text out;
            for (const Value& item : v.array())
                out += asText(item) + " ";
            return Value(out + "\r\n");
        }
        if (v.isDate()) return Value(dateText(v.date()));
        if (v.isLogical()) return Value(Text(v.logical() ? ".T." : ".F."));
        if (v.isNumber()) return numberToText(v);
        return v;
    case 'L':
        if (v.isNumber()) return Value(v.number() == 1);
        if (v.isText()) return textToLogical(v.text());
        return v;
    case 'N':
        if (v.isText()) return textToNumber(v.text());
        return v;
    case 'D':
        if (v.isText()) return Value(dateArgument(v, "CTOO"));
        return v;
    default:
        return v;
    }
}

Text asText(const Value& value) {
    Value v = convertTo(value.deref(), 'C');
    return v.isText() ? v.text() : Text();
}

std::vector<Text> splitPieces(const Text& text, std::string_view separator) {
    std::vector<Text> out;
    if (separator.empty()) separator = ",";
    std::string bracketed = "]" + std::string(separator) + "[";
    std::string_view rest = text.view();
    for (;;) {
        std::size_t p = rest.find(bracketed);
        if (p != std::string_view::npos) {
            out.emplace_back(rest.substr(0, p));
            rest.remove_prefix(p + bracketed.size());
            continue;
        }
        p = rest.find(separator);
        if (p == std::string_view::npos) break;
        out.emplace_back(rest.substr(0, p));
        // A separator of several characters leaves the others at the head of the next piece.
        rest.remove_prefix(p + 1);
    }
    if (!rest.empty()) out.emplace_back(rest);
    return out;
}

void bindConversions(Runtime& rt) {
    rt.function("CTOO", &ctoo);
    rt.function("_VECTOR", &vector);
    rt.function("STRTOARRAY", &strToArray);
    rt.function("LSTR", &lStr);
    rt.function("TOTXT", &toTxt);
    // Any value as text, a text as it is: what a printed or compared value becomes.
    rt.function("CVALTOCHAR", [](const Value& v) { return v.isText() ? v.text() : valueText(v); });
    rt.function({"_C", "CCHR2DATA"}, [](const Value& v) { return asText(v); });
    rt.function("CTOEMPTY", &ctoEmpty);
    rt.function("CTOZERO", &ctoZero);
    rt.function("FILLZERO", &fillZero);
    rt.function("SIN_CEROS", &sinCeros);
    rt.function("SINPUNTERO", &sinPuntero);
    rt.function("COMATOPUNTO", &comaToPunto);
    rt.function("CTOLOG", &ctoLog);
    rt.function("ALLDIGIT", &allDigit);
    rt.function("ISALLDIGIT", &isAllDigit);
    rt.function("ISALLALPHA", &isAllAlpha);
}

} // namespace core
