/*
 * Formats values for display through a picture, which is an optional "@" function part followed by
 * a template. Picture::parse() turns the text into flags and a mask, and transform() picks a
 * formatter by the type of the value. Numbers are laid into the mask from the decimal point
 * outwards and then decorated in a fixed order, with blanking, separators, parentheses,
 * justification and suffixes each working on the text the step before left. Texts and logicals go
 * through the mask from left to right, while dates follow the date format and ignore the mask.
 */
#include "platform/xbase/picture.h"

#include "platform/xbase/calendar_names.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/runtime.h"

#include <algorithm>
#include <cmath>

namespace xb {

// Functions are read only when the text starts with "@": "@E 999" gives function E and mask "999".
// Without a blank the whole text is functions and the mask stays empty. Unknown letters set no
// flag but are still kept in functions.
Picture Picture::parse(const Text& text) {
    Picture p;
    std::string s = text.str();
    std::size_t start = 0;
    if (!s.empty() && s[0] == '@') {
        std::size_t end = s.find(' ');
        std::string f = s.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        for (std::size_t i = 0; i < f.size(); ++i) {
            char c = upperChar(f[i]);
            p.functions += c;
            switch (c) {
            case 'B':
                p.leftJustify = true;
                break;
            case 'C':
                p.credit = true;
                break;
            case 'X':
                p.debit = true;
                break;
            case '(':
                p.parentheses = true;
                break;
            case ')':
                // Sets both flags, because transformNumber() looks at parentheses first and uses
                // parenthesesTight only to choose the form.
                p.parentheses = p.parenthesesTight = true;
                break;
            case 'D':
                p.dateFormat = true;
                break;
            case 'E':
                p.european = true;
                break;
            case 'Z':
                p.blankZero = true;
                break;
            case 'R':
                p.insertLiterals = true;
                break;
            case '!':
                p.upper = true;
                break;
            case 'A':
                p.lettersOnly = true;
                break;
            case 'K':
                p.clearOnFirstKey = true;
                break;
            case 'L':
                p.leadingZeros = true;
                break;
            case 'S': {
                int n = 0;
                // The digits are consumed here, so they do not show up in functions. The bound is
                // tested before each step, which keeps n at 999999 or less and away from overflow.
                while (i + 1 < f.size() && f[i + 1] >= '0' && f[i + 1] <= '9' && n < 100000)
                    n = n * 10 + (f[++i] - '0');
                p.scrollWidth = n;
                break;
            }
            default:
                break;
            }
        }
        start = end == std::string::npos ? s.size() : end + 1;
    }
    p.mask = s.substr(start);
    return p;
}

// The test ignores case, so lower-case template letters count as places too.
bool Picture::isTextPlace(char c) {
    switch (upperChar(c)) {
    case 'A':
    case 'N':
    case 'X':
    case '9':
    case '#':
    case 'L':
    case 'Y':
    case '!':
        return true;
    default:
        return false;
    }
}

bool Picture::isNumberPlace(char c) {
    return c == '9' || c == '#' || c == '*' || c == '$';
}

// Commas and the point take up width, other literals do not: "9,999.99" gives width 8 and 2
// decimals. A mask without a single digit place keeps width -1.
NumberLayout numberLayout(const std::string& mask) {
    NumberLayout l;
    bool any = false, afterPoint = false;
    int places = 0;
    for (char c : mask) {
        if (Picture::isNumberPlace(c)) {
            any = true;
            ++places;
            if (afterPoint) ++l.decimals;
        } else if (c == '.') {
            afterPoint = true;
            ++places;
        } else if (c == ',') {
            ++places;
        }
    }
    if (any) l.width = places;
    return l;
}

namespace {

// Swaps in one pass, since two successive replacements would turn the first result back:
// "1,234.56" becomes "1.234,56".
std::string swapSeparators(std::string s) {
    for (char& c : s) {
        if (c == '.')
            c = ',';
        else if (c == ',')
            c = '.';
    }
    return s;
}

// A number laid into a numeric template: digits right to left into the places before the point,
// the decimals left to right after it; other characters stand as written.
std::string numberThroughMask(double value, const std::string& mask, const Picture& p, bool showSign) {
    NumberLayout layout = numberLayout(mask);
    // Digits come from the absolute value; the sign is placed separately, because it needs a free
    // place in the mask.
    std::string digits = decimalDigits(std::fabs(value), layout.decimals);
    std::size_t point = digits.find('.');
    std::string integer = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    if (integer == "0" && layout.decimals > 0) {
        // "  .50" when the template has no place for the zero before the point
        bool placeBeforePoint = false;
        for (char c : mask) {
            if (c == '.') break;
            if (Picture::isNumberPlace(c)) placeBeforePoint = true;
        }
        if (!placeBeforePoint) integer.clear();
    }
    // Looks at the digits and not just the value, so a small negative number shown as all zeros
    // gets no minus sign.
    bool negative = showSign && value < 0 && digits.find_first_not_of("0.") != std::string::npos;

    std::size_t maskPoint = mask.find('.');
    std::size_t intEnd = maskPoint == std::string::npos ? mask.size() : maskPoint;
    std::string out = mask;
    long long next = static_cast<long long>(integer.size()) - 1;
    bool signPlaced = !negative;
    bool overflow = false;
    // Going leftwards, the sign takes the first place free after the last digit: -12 in "9,999"
    // gives "  -12", and -1234 in "99,999" gives "-1,234". The index is signed so that the loop
    // can end below 0.
    for (long long i = static_cast<long long>(intEnd) - 1; i >= 0; --i) {
        char c = mask[static_cast<std::size_t>(i)];
        char fill = c == '*' ? '*' : c == '$' ? '$' : p.leadingZeros ? '0' : ' ';
        if (Picture::isNumberPlace(c)) {
            if (next >= 0)
                out[static_cast<std::size_t>(i)] = integer[static_cast<std::size_t>(next--)];
            else if (!signPlaced && !p.leadingZeros)
                out[static_cast<std::size_t>(i)] = '-', signPlaced = true;
            else
                out[static_cast<std::size_t>(i)] = fill;
        } else if (c == ',') {
            // A comma is kept only while digits remain to its left, so 12 in "9,999" shows no
            // stray separator.
            out[static_cast<std::size_t>(i)] = next >= 0 ? ',' : p.leadingZeros ? '0' : ' ';
            // a separator with no digit to its left takes the fill of the place to its left
            if (next < 0 && i > 0) {
                char left = mask[static_cast<std::size_t>(i - 1)];
                if (left == '*' || left == '$') out[static_cast<std::size_t>(i)] = left;
            }
        }
    }
    // Digits left over mean the number is too wide for the mask.
    if (next >= 0) overflow = true;
    if (!signPlaced) {
        // Leading zeros: the sign goes in the first place.
        std::size_t first = out.find_first_of("0123456789");
        // Only a filling zero may give way to the sign: with L, -5 in "999" goes from "005" to
        // "-05", but -123 has no zero to spare and overflows.
        if (p.leadingZeros && first != std::string::npos && first < intEnd && out[first] == '0')
            out[first] = '-';
        else
            overflow = true;
    }
    std::size_t f = 0;
    // Without a point intEnd is the mask's length and the loop does not run.
    for (std::size_t i = intEnd + 1; i < mask.size(); ++i) {
        if (Picture::isNumberPlace(mask[i])) out[i] = f < fraction.size() ? fraction[f++] : '0';
    }
    if (overflow) {
        // The decimal point stays so that the column still lines up: 1234.5 in "999.99" gives
        // "***.**".
        for (std::size_t i = 0; i < out.size(); ++i)
            if (i != maskPoint) out[i] = '*';
    }
    return out;
}

Text transformNumber(const Value& n, const Picture& p) {
    double value = n.number();
    bool negative = value < 0;
    // Parentheses or DB mark a negative number instead of the minus sign, so the digits are then
    // laid out unsigned.
    bool signInside = !(p.parentheses || p.debit);
    std::string out;
    if (p.hasMask()) {
        out = numberThroughMask(value, p.mask, p, signInside);
    } else {
        int decimals = shownDecimals(n);
        Value shown = signInside ? n : Value::number(std::fabs(value), n.width(), decimals);
        out = formatNumber(shown, 0, decimals).str();
        if (p.leadingZeros) {
            // The minus is turned into a zero as well and set again in front: "  -5" becomes
            // "0005" and then "-005".
            for (char& c : out)
                if (c == ' ' || c == '-') c = '0';
            if (negative && signInside) out[0] = '-';
        }
    }
    // Judged by the shown text too, so a value whose visible digits are all zeros is blanked by Z
    // and gets neither parentheses nor DB.
    bool zero = std::fabs(value) == 0 || out.find_first_not_of(" .,0-*$") == std::string::npos;
    if (p.blankZero && zero) return Text(std::string(out.size(), ' '));
    // Happens after the layout, because the mask is always read with "." as its decimal point,
    // even under E.
    if (p.european) out = swapSeparators(out);
    if (negative && !zero && p.parentheses) {
        std::size_t first = out.find_first_not_of(' ');
        if (first == std::string::npos) first = out.size();
        // The opening parenthesis normally replaces the last leading blank: "  5.00" becomes "
        // (5.00)". The tight form drops all leading blanks, giving "(5.00)"; with no blank to
        // replace, both forms add a character in front.
        if (p.parenthesesTight || first == 0)
            out = "(" + out.substr(first) + ")";
        else
            out = out.substr(0, first - 1) + "(" + out.substr(first) + ")";
    }
    if (p.leftJustify) {
        std::size_t first = out.find_first_not_of(' ');
        if (first != std::string::npos && first > 0) out = out.substr(first) + std::string(first, ' ');
    }
    // Suffixes come last, so they lengthen the result by three characters and follow any blanks
    // that B moved to the end.
    if (p.credit && value > 0) out += " CR";
    if (p.debit && negative && !zero) out += " DB";
    return Text(out);
}

Text transformText(const Text& t, const Picture& p) {
    std::string out;
    if (!p.hasMask()) {
        out = (p.upper ? t.upper() : t).str();
    } else {
        std::string_view s = t.view();
        std::size_t next = 0;
        for (char c : p.mask) {
            if (Picture::isTextPlace(c)) {
                // A value shorter than the template is filled up with blanks; characters beyond
                // the last place are dropped.
                char v = next < s.size() ? s[next] : ' ';
                ++next;
                if (upperChar(c) == '!' || p.upper) v = upperChar(v);
                out += v;
            } else if (p.insertLiterals) {
                out += c;
            } else {
                out += c; // stands in place of the value's character
                // Skips the value's character that the literal covers. "5551234" through
                // "999-9999" gives "555-234 ", losing the 1, whereas with R it gives "555-1234".
                ++next;
            }
        }
    }
    if (p.scrollWidth > 0 && out.size() > static_cast<std::size_t>(p.scrollWidth))
        out.resize(static_cast<std::size_t>(p.scrollWidth));
    return Text(out);
}

Text transformDate(const Value& d, const Picture& p) {
    Text format = runtime().sets.dateFormat();
    // E fixes the order as day, month, year, but still takes the two- or four-digit year from the
    // current date format.
    if (p.european) format = dateFormatHasCentury(format) ? Text("dd/mm/yyyy") : Text("dd/mm/yy");
    return dateToText(d.date(), format);
}

Text transformLogical(bool b, const Picture& p) {
    if (!p.hasMask()) return b ? Text("T") : Text("F");
    std::string out;
    bool placed = false;
    for (char c : p.mask) {
        char u = upperChar(c);
        if (!placed &&
            (u == 'Y' || u == 'L' || u == '#' || u == 'X' || u == '!' || u == 'N' || u == 'A' || u == '9')) {
            // Only the first place shows the value: Y gives Y or N, any other place T or F. Later
            // places are dropped, or copied as written under R, so true through "LL" gives "T", or
            // "TL" with R.
            out += u == 'Y' ? (b ? 'Y' : 'N') : (b ? 'T' : 'F');
            placed = true;
        } else if (p.insertLiterals || !Picture::isTextPlace(c)) {
            out += c;
        }
    }
    return Text(out);
}

} // namespace

Text transform(const Value& value, const Picture& picture) {
    const Value& v = value.deref();
    if (v.isNumber()) return transformNumber(v, picture);
    if (v.isText()) return transformText(v.text(), picture);
    if (v.isDate()) return transformDate(v, picture);
    if (v.isLogical()) return transformLogical(v.logical(), picture);
    return Text();
}

// Parses the picture on each call; code that formats many values alike can parse once and use the
// overload above.
Text transform(const Value& value, const Text& picture) {
    return transform(value, Picture::parse(picture));
}

} // namespace xb
