// Text functions: cutting, searching, padding, replacing and testing characters. Positions are
// counted from 1; text is Windows-1252 bytes, so case follows that code page.
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace xb {

namespace {

// A count of characters asked of a function, checked against the largest text there can be.
std::size_t checkedLength(double n, std::string_view operation) {
    // NaN needs its own test, because it is neither above the maximum nor below zero and would
    // reach the cast. A negative count gives 0, and a fraction is dropped, so 2.9 counts as 2.
    if (std::isnan(n) || n > static_cast<double>(Text::maxSize)) argumentError(operation, 3009);
    return n <= 0 ? 0 : static_cast<std::size_t>(n);
}

// SubStr(c, start [, count]): a start below zero counts from the end; 0 is the same as 1.
Text subStr(const Text& c, long long start, std::optional<long long> count) {
    auto size = static_cast<long long>(c.size());
    // From here on start is an offset from 0. With "abcdef", -2 becomes 6 - 2 = 4, the "e"; -10
    // reaches back too far and is held at 0.
    if (start < 0)
        start = std::max(0LL, size + start);
    else if (start > 0)
        --start;
    // Leaves early for an empty text too, so the default count below is at least 1.
    if (start >= size) return Text();
    long long n = count.value_or(size - start);
    if (n <= 0) return Text();
    return c.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(n));
}

Text left(const Text& c, long long n) {
    if (n <= 0) return Text();
    return c.substr(0, static_cast<std::size_t>(n));
}

Text right(Text c, long long n) {
    if (n <= 0) return Text();
    auto size = static_cast<long long>(c.size());
    // Without this a larger n would make size - n negative, and the cast would turn that into a
    // huge offset.
    if (n >= size) return c;
    return c.substr(static_cast<std::size_t>(size - n));
}

// At(search, c [, start, end]): the position of the first occurrence, 0 when none or when the
// search text is empty.
std::size_t at(const Text& search, const Text& c, std::optional<long long> start,
               std::optional<long long> end) {
    if (search.empty()) return 0;
    long long from = std::max(1LL, start.value_or(1)) - 1;
    // The end position is inclusive and counted from 1, which is the same number as an exclusive
    // end counted from 0, so nothing is subtracted.
    long long to = std::min(static_cast<long long>(c.size()), end.value_or(static_cast<long long>(c.size())));
    // Catches an empty range and also a negative end, before either bound is cast to an unsigned
    // type.
    if (from >= to) return 0;
    // Cutting at the end means a match must lie wholly inside the range: "cd" in "abcd" with end 3
    // is not found. The front is not cut, so the position found still counts from the start of c.
    std::string_view within = c.view().substr(0, static_cast<std::size_t>(to));
    std::size_t pos = within.find(search.view(), static_cast<std::size_t>(from));
    return pos == std::string_view::npos ? 0 : pos + 1;
}

std::size_t rAt(const Text& search, const Text& c) {
    if (search.empty()) return 0;
    std::size_t pos = c.rfind(search.view());
    return pos == Text::npos ? 0 : pos + 1;
}

Text space(double n) {
    return Text(checkedLength(n, "SPACE"), ' ');
}

Text replicate(const Text& c, double times) {
    std::size_t n = checkedLength(times, "REPLICATE");
    if (c.empty() || n == 0) return Text();
    // Dividing keeps the test itself from overflowing, as c.size() * n could. The empty text has
    // already returned, so the divisor is not zero.
    if (n > Text::maxSize / c.size()) argumentError("REPLICATE", 1234);
    Text result;
    result.reserve(c.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        result.append(c.view());
    return result;
}

// The padding functions take numbers and dates too, shown as Str() and DToC() show them.
Text padSource(const Value& v) {
    const Value& x = v.deref();
    if (x.isText()) return x.text();
    // Leading blanks are removed because they would count towards the width and be taken for part
    // of the text.
    if (x.isNumber()) return formatNumber(x, 0, shownDecimals(x)).trimmedLeft();
    if (x.isDate()) return dateToText(x.date(), runtime().sets.dateFormat());
    if (x.isLogical()) return x.logical() ? Text("T") : Text("F");
    return Text();
}

// The side the text keeps to, so the filler goes on the other: PadR uses Left and PadL uses Right.
enum class Align { Left, Right, Centre };

Text pad(const Value& v, double width, const Text& fill, Align align, std::string_view operation) {
    std::size_t n = checkedLength(width, operation);
    // Only the first character of the fill text is used; an empty one means a blank.
    char filler = fill.empty() ? ' ' : fill[0];
    Text c = padSource(v);
    // A text too long is cut to the width: for "abcdef" and 3, PadR and PadC keep "abc", while
    // PadL keeps "def".
    if (c.size() >= n)
        return align == Align::Left || align == Align::Centre ? c.substr(0, n) : c.substr(c.size() - n);
    std::size_t gap = n - c.size();
    // An odd gap puts the extra filler after the text: "ab" centred in 5 has a gap of 3, one
    // before and two after.
    std::size_t before = align == Align::Right ? gap : align == Align::Centre ? gap / 2 : 0;
    Text result(before, filler);
    result.append(c.view());
    result.append(Text(gap - before, filler).view());
    return result;
}

Text padR(const Value& v, double n, const Text& fill) {
    return pad(v, n, fill, Align::Left, "PADR");
}
Text padL(const Value& v, double n, const Text& fill) {
    return pad(v, n, fill, Align::Right, "PADL");
}
Text padC(const Value& v, double n, const Text& fill) {
    return pad(v, n, fill, Align::Centre, "PADC");
}

// StrTran(c, search [, replace, start, count]): replaces occurrences start to start + count - 1.
Text strTran(Text c, const Text& search, const Text& replace, std::optional<long long> start,
             std::optional<long long> count) {
    if (search.empty()) return c;
    long long first = std::max(1LL, start.value_or(1));
    long long limit = count.value_or(-1);
    // A count given as 0 or less replaces nothing. It must be settled here, since in the loop a
    // negative limit stands for no limit.
    if (count && limit <= 0) return c;
    Text result;
    std::size_t pos = 0;
    long long seen = 0, done = 0;
    // This view points into c, so c must stay unchanged until the last append.
    std::string_view s = c.view();
    while (true) {
        std::size_t hit = s.find(search.view(), pos);
        if (hit == std::string_view::npos) break;
        ++seen;
        // seen counts every occurrence, done only the replaced ones. StrTran("aaaa", "a", "b", 2,
        // 2) skips the first, replaces two and copies the fourth: "abba".
        if (seen >= first && (limit < 0 || done < limit)) {
            result.append(s.substr(pos, hit - pos));
            result.append(replace.view());
            ++done;
        } else {
            result.append(s.substr(pos, hit - pos + search.size()));
        }
        // The search goes on behind the occurrence in the source, so replacements are not searched
        // again and occurrences do not overlap.
        pos = hit + search.size();
        if (result.size() > Text::maxSize) argumentError("STRTRAN", 1234);
    }
    result.append(s.substr(pos));
    return result;
}

// Stuff(c, start, delete, insert): removes `delete` characters at `start` and puts `insert` there.
Text stuff(const Text& c, long long start, long long remove, const Text& insert) {
    auto size = static_cast<long long>(c.size());
    // A start below 1 acts as 1, and one past the end appends. Stuff("abcdef", 2, 3, "X") has from
    // = 1 and n = 3, giving "a" + "X" + "ef".
    long long from = std::clamp(start - 1, 0LL, size);
    long long n = std::clamp(remove, 0LL, size - from);
    Text result(c.view().substr(0, static_cast<std::size_t>(from)));
    result.append(insert.view());
    result.append(c.view().substr(static_cast<std::size_t>(from + n)));
    return result;
}

Text chr(long long code) {
    // Only the low eight bits count: 321 gives the same character as 65.
    return Text(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF)));
}

long long asc(Value v) {
    const Value& x = v.deref();
    // A number comes back as its integer instead of being read as text.
    if (x.isNumber()) return x.integer();
    if (!x.isText() || x.text().empty()) return 0;
    return x.text().byte(0);
}

bool firstIs(const Text& c, bool (*test)(char)) {
    return !c.empty() && test(c[0]);
}

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}
bool isUpperChar(char c) {
    // The last comparison leaves out letters that have no other case, which would otherwise pass
    // as both upper and lower.
    return isAlphaChar(c) && upperChar(c) == c && lowerChar(c) != c;
}
bool isLowerChar(char c) {
    return isAlphaChar(c) && lowerChar(c) == c && upperChar(c) != c;
}

// Descend(x): a value that sorts in the opposite order, for descending index keys.
Value descend(Value v) {
    const Value& x = v.deref();
    if (x.isText()) {
        Text c = x.text();
        char* p = c.mutableData();
        // Higher bytes become lower ones: 65 gives 191 and 66 gives 190. Applying it twice
        // restores the text.
        for (std::size_t i = 0; i < c.size(); ++i)
            p[i] = static_cast<char>(256 - static_cast<unsigned char>(p[i]));
        return c;
    }
    if (x.isNumber()) return Value(-x.number());
    // The result is a number, not a date, and it shrinks as the date grows later.
    if (x.isDate()) return Value(5231808LL - x.date().julian);
    if (x.isLogical()) return Value(!x.logical());
    return Value();
}

// hb_ATokens(c [, delimiter]): the parts between delimiters (blank by default, where runs of
// blanks count as one), as an array.
Array aTokens(const Text& c, std::optional<Text> delimiter) {
    Array parts;
    std::string_view s = c.view();
    // An empty delimiter has to take this branch: in the general loop it would be found at i each
    // time and i would never advance.
    if (!delimiter || delimiter->empty() || *delimiter == " ") {
        std::size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && s[i] == ' ')
                ++i;
            // Blanks at the end lead here, so they add no empty part; a text of blanks alone gives
            // an empty array.
            if (i >= s.size()) break;
            std::size_t j = s.find(' ', i);
            if (j == std::string_view::npos) j = s.size();
            parts.append(Text(s.substr(i, j - i)));
            i = j;
        }
        return parts;
    }
    std::string_view d = delimiter->view();
    std::size_t i = 0;
    // Here every delimiter separates: "a,,b" gives "a", "" and "b", a delimiter at the end adds an
    // empty part, and an empty text gives one empty part.
    while (true) {
        std::size_t j = s.find(d, i);
        if (j == std::string_view::npos) {
            parts.append(Text(s.substr(i)));
            break;
        }
        parts.append(Text(s.substr(i, j - i)));
        i = j + d.size();
    }
    return parts;
}

} // namespace

void bindStrings(Runtime& rt) {
    rt.function("SUBSTR", &subStr);
    rt.function("LEFT", &left);
    rt.function("RIGHT", &right);
    rt.function("AT", &at);
    rt.function("RAT", &rAt);
    rt.function("UPPER", [](const Text& c) { return c.upper(); });
    rt.function("LOWER", [](const Text& c) { return c.lower(); });
    rt.function({"TRIM", "RTRIM"}, [](const Text& c) { return c.trimmedRight(); });
    rt.function("LTRIM", [](const Text& c) { return c.trimmedLeft(); });
    rt.function("ALLTRIM", [](const Text& c) { return c.trimmed(); });
    rt.function("SPACE", &space);
    rt.function("REPLICATE", &replicate);
    // The default width of 0 makes the result empty when no width is passed.
    rt.function({"PADR", "PAD"}, &padR, defaults(Value(), 0, " "));
    rt.function("PADL", &padL, defaults(Value(), 0, " "));
    rt.function("PADC", &padC, defaults(Value(), 0, " "));
    rt.function("STRTRAN", &strTran);
    rt.function("STUFF", &stuff);
    rt.function("CHR", &chr);
    rt.function("ASC", &asc);
    rt.function("ISALPHA", [](const Text& c) { return firstIs(c, isAlphaChar); });
    rt.function("ISDIGIT", [](const Text& c) { return firstIs(c, isDigitChar); });
    rt.function("ISUPPER", [](const Text& c) { return firstIs(c, isUpperChar); });
    rt.function("ISLOWER", [](const Text& c) { return firstIs(c, isLowerChar); });
    rt.function("DESCEND", &descend);
    rt.function("HB_ATOKENS", &aTokens);
}

} // namespace xb
