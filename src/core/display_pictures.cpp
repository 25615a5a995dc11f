// Display pictures for amounts: building them from a column's width and decimals, and showing
// numbers through them in the European way ("." groups thousands, "," separates decimals).
#include "core/core.h"
#include "core/decimal_text.h"
#include "platform/xbase/picture.h"

#include <algorithm>
#include <utility>

namespace core {

using namespace xb;

namespace {

// "9999999" -> "9,999,999": a comma after every third digit from the right.
std::string grouped(std::size_t digits) {
    std::string out;
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) out += ',';
        out += '9';
    }
    return out;
}

std::string decimalsPart(long long decimals) {
    return decimals > 0 ? "." + std::string(static_cast<std::size_t>(std::min(decimals, 30LL)), '9') : "";
}

// BUILDPICTURE(length, decimals, thousands): the integer places are the length less the decimals,
// and one more when there are decimals.
Text buildPicture(long long length, long long decimals, bool thousands) {
    decimals = std::max(0LL, decimals);
    long long integer = std::clamp(length - decimals + (decimals > 0 ? 1 : 0), 1LL, 40LL);
    auto n = static_cast<std::size_t>(integer);
    return Text((thousands ? grouped(n) : std::string(n, '9')) + decimalsPart(decimals));
}

// GETPICTURE(aField, thousands): the picture of a structure row {name, type, length, decimals}.
Text fieldPicture(Value row, bool thousands) {
    const Value& r = row.deref();
    if (!r.isArray() || r.array().size() < 4) return Text();
    Array a = r.array();
    return buildPicture(a[2].isNumber() ? a[2].integer() : 0, a[3].isNumber() ? a[3].integer() : 0,
                        thousands);
}

// VXBUILDPICTURE(digits, decimals): every digit asked for, grouped by thousands.
Text groupedPicture(long long digits, long long decimals) {
    return Text(grouped(static_cast<std::size_t>(std::clamp(digits, 1LL, 40LL))) + decimalsPart(decimals));
}

Text europeanSwap(const Text& shown) {
    std::string s = shown.str();
    for (char& c : s)
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    return Text(s);
}

// FVX(n, picture, showDecimals, trimLeft, blankWhenEmpty): text comes back as it is.
Value displayAmount(Value n, const Text& picture, bool showDecimals, bool trimLeft, bool blankWhenEmpty) {
    const Value& v = n.deref();
    if (v.isText()) return v;
    double number = v.isNumber() ? v.number() : 0;
    if (number == 0 && blankWhenEmpty) return Text(picture.size(), ' ');
    Text shown = transform(v.isNumber() ? v : Value(0), picture);
    if (!showDecimals && number == static_cast<double>(static_cast<long long>(number))) {
        std::size_t width = shown.size();
        std::size_t point = shown.find('.');
        if (point != Text::npos) {
            std::string whole = shown.substr(0, point).str();
            shown = Text(std::string(width - whole.size(), ' ') + whole);
        }
    }
    shown = europeanSwap(shown);
    return trimLeft ? shown.trimmedLeft() : shown;
}

// LTRAN(n, decimals): trimmed, through "999,999,999,999" and the decimals.
Value trimmedAmount(Value n, long long decimals) {
    Text picture = Text("999,999,999,999" + decimalsPart(decimals));
    Value shown = displayAmount(std::move(n), picture, true, false, false);
    return shown.isText() ? Value(shown.text().trimmed()) : shown;
}

// FDEC(n, maximum): the decimal part of a picture that fits the number's fraction.
Text fractionPicture(double n, long long maximum) {
    long long places = std::min<long long>(decimalPlaces(n), std::max(0LL, maximum));
    return Text(decimalsPart(places));
}

// VALSTRTRAN(n, picture): the number rounded to the picture's decimals.
Value throughPicture(double n, const Text& picture) {
    NumberLayout layout = numberLayout(Picture::parse(picture).mask);
    return numberWith(roundHalfUp(n, layout.decimals), layout.decimals);
}

Text trimmedOrEmpty(Value v) {
    const Value& t = v.deref();
    return t.isText() ? t.text().trimmed() : Text();
}

} // namespace

void bindDisplayPictures(Runtime& rt) {
    rt.function("BUILDPICTURE", &buildPicture, defaults(false));
    rt.function("GETPICTURE", &fieldPicture);
    rt.function("VXBUILDPICTURE", &groupedPicture, defaults(0));
    rt.function("FVX", &displayAmount, defaults(true, false, false));
    rt.function("LTRAN", &trimmedAmount);
    rt.function("FDEC", &fractionPicture);
    rt.function("VALSTRTRAN", &throughPicture, defaults(Text("9999999999999.99")));
    rt.function("VXALLTRIM", &trimmedOrEmpty);
}

} // namespace core
