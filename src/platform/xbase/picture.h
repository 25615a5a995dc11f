// Display pictures: "@functions template", as Transform() formats a value and the GET buffer
// edits one. The functions are letters after "@" up to the first blank; the template follows.
//
//   functions  B left-justify   C " CR" after positives   X " DB" after negatives
//              ( parentheses around negatives   ) the same, without leading blanks
//              D date format    E European (1.234,56 and dd/mm/yy)   Z blank when zero
//              R insert the template's other characters   ! upper case   A letters only
//              K clear on the first key (GET)   S<n> show n characters   L leading zeros
//   template   9 # digits (and sign)   . decimal point   , thousands   * $ fill   ! upper case
//              A letters   N letters and digits   X anything   L Y logical
#pragma once

#include "platform/xbase/text.h"
#include "platform/xbase/value.h"

#include <string>

namespace xb {

struct Picture {
    // Functions
    bool leftJustify = false;      // B
    bool credit = false;           // C
    bool debit = false;            // X
    bool parentheses = false;      // ( or )
    bool parenthesesTight = false; // )
    bool dateFormat = false;       // D
    bool european = false;         // E
    bool blankZero = false;        // Z
    bool insertLiterals = false;   // R
    bool upper = false;            // !
    bool lettersOnly = false;      // A
    bool clearOnFirstKey = false;  // K
    bool leadingZeros = false;     // L
    int scrollWidth = 0;           // S<n>; 0 when not given
    std::string functions;         // the letters as written, upper case
    std::string mask;              // the template

    static Picture parse(const Text& picture);
    bool hasMask() const { return !mask.empty(); }

    // Template characters that take a character of the value, for text and numbers.
    static bool isTextPlace(char c);
    static bool isNumberPlace(char c);
};

// Transform(): the value shown through the picture. NIL gives "".
Text transform(const Value& value, const Picture& picture);
Text transform(const Value& value, const Text& picture);

// The decimal places and width a numeric template asks for ("999.99": 6 and 2; none: -1).
struct NumberLayout {
    int width = -1;
    int decimals = 0;
};
NumberLayout numberLayout(const std::string& mask);

} // namespace xb
