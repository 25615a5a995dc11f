// Comparing texts: Soundex codes for names that sound alike, and prefix tests that do not depend
// on SET EXACT.
#include "platform/xbase/library/library.h"

namespace xb {

namespace {

// The Soundex digit of a letter; '0' for vowels and the letters that separate codes, 0 for H and
// W, which do not.
char soundexDigit(char c) {
    switch (upperChar(c)) {
    case 'B':
    case 'F':
    case 'P':
    case 'V':
        return '1';
    case 'C':
    case 'G':
    case 'J':
    case 'K':
    case 'Q':
    case 'S':
    case 'X':
    case 'Z':
        return '2';
    case 'D':
    case 'T':
        return '3';
    case 'L':
        return '4';
    case 'M':
    case 'N':
        return '5';
    case 'R':
        return '6';
    case 'H':
    case 'W':
        return 0;
    default:
        return '0';
    }
}

bool asciiLetter(char c) {
    const char u = upperChar(c);
    return u >= 'A' && u <= 'Z';
}

// Soundex(c): a letter and three digits ("R163" for "Robert"); "" without a letter. Characters
// that are not letters are skipped.
Text soundex(const Text& c) {
    std::string code;
    char last = 0;
    for (char ch : c.view()) {
        if (!asciiLetter(ch)) continue;
        const char digit = soundexDigit(ch);
        if (code.empty()) {
            code += upperChar(ch);
            last = digit;
            continue;
        }
        if (digit == 0) continue; // H and W keep the code before them
        if (digit != '0' && digit != last) code += digit;
        last = digit;
        if (code.size() == 4) break;
    }
    if (code.empty()) return Text();
    code.resize(4, '0');
    return Text(code);
}

// hb_LeftEq(c, cPrefix): c begins with cPrefix, byte for byte; hb_LeftEqI the same without
// regard to case.
bool leftEq(const Text& c, const Text& prefix) {
    return c.startsWith(prefix.view());
}
bool leftEqI(const Text& c, const Text& prefix) {
    return c.size() >= prefix.size() && sameName(c.view().substr(0, prefix.size()), prefix.view());
}

} // namespace

void bindTextCompare(Runtime& rt) {
    rt.function("SOUNDEX", &soundex);
    rt.function("HB_LEFTEQ", &leftEq);
    rt.function("HB_LEFTEQI", &leftEqI);
}

} // namespace xb
