/*
 * Splits the text of an expression into tokens for the compiler. tokenize runs a Lexer over the
 * source: run skips blanks, lets next recognise one token and move pos_ past it, then records
 * offset and length and appends it to the caller's vector. That vector is also the lexer's memory,
 * since the token before a "[" decides whether it opens a string or an index. Recognisers return
 * null on success or a message in Spanish, and the first message ends the run. A successful run
 * adds one closing token placed at the end of the source.
 */
#include "platform/xbase/compiler/lexer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace xb::compiler {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameStart(char c) {
    return c == '_' || isAlphaChar(c);
}
bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c);
}

// Tells whether a token can end an operand, which is what a "[" must follow to be an index: a
// name, a literal, a macro or a closing bracket.
bool isOperand(Tok k) {
    switch (k) {
    case Tok::Number:
    case Tok::String:
    case Tok::Date:
    case Tok::Name:
    case Tok::Macro:
    case Tok::True:
    case Tok::False:
    case Tok::Nil:
    case Tok::RParen:
    case Tok::RBracket:
    case Tok::RBrace:
        return true;
    default:
        return false;
    }
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = upperChar(c);
    return out;
}

// Holds only a view of the source and a reference to the output, so both must outlive it.
class Lexer {
public:
    Lexer(std::string_view s, std::vector<Token>& out)
        : s_(s)
        , out_(out) {}

    bool run(std::string& error, std::size_t& errorOffset) {
        while (true) {
            // Blanks are skipped before the end test, so trailing spaces do not produce a token.
            skipBlanks();
            if (pos_ >= s_.size()) break;
            std::size_t start = pos_;
            Token t;
            t.offset = start;
            const char* problem = next(t);
            if (problem) {
                error = problem;
                // The error is placed where the token starts, not at the character that failed: an
                // unterminated string points at its opening quote. Tokens read before it stay in
                // out_.
                errorOffset = start;
                return false;
            }
            t.length = pos_ - start;
            out_.push_back(std::move(t));
            // Tested after the push, so exactly maxTokens tokens are accepted and the next one
            // fails; the closing token is not counted.
            if (out_.size() > maxTokens) {
                error = "expresión demasiado larga";
                errorOffset = start;
                return false;
            }
        }
        Token end;
        // Only the offset is set, so the closing token keeps the kind that Token starts with.
        end.offset = s_.size();
        out_.push_back(std::move(end));
        return true;
    }

private:
    // Past the end this gives a null character, which is no digit, name character or operator, so
    // look-ahead needs no bounds checks.
    char at(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }
    char peek(std::size_t ahead = 0) const { return at(pos_ + ahead); }
    bool previousIsOperand() const { return !out_.empty() && isOperand(out_.back().kind); }

    void skipBlanks() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
    }

    // A word between dots: .T. .F. .Y. .N. .AND. .OR. .NOT.
    bool dotWord(Token& t) {
        std::size_t end = s_.find('.', pos_ + 1);
        // At most four characters fit between the dots, enough for the longest word, NOT or AND.
        // On false, pos_ has not moved and the caller can report the dot.
        if (end == std::string_view::npos || end - pos_ > 5) return false;
        std::string word = upper(s_.substr(pos_ + 1, end - pos_ - 1));
        Tok k;
        if (word == "T" || word == "Y")
            k = Tok::True;
        else if (word == "F" || word == "N")
            k = Tok::False;
        else if (word == "AND")
            k = Tok::And;
        else if (word == "OR")
            k = Tok::Or;
        else if (word == "NOT")
            k = Tok::Not;
        else
            return false;
        t.kind = k;
        pos_ = end + 1;
        return true;
    }

    const char* number(Token& t) {
        t.kind = Tok::Number;
        std::size_t start = pos_;
        // A digit is required after the x; without one, "0x" is read as the decimal 0 and then
        // refused because a letter follows.
        if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X') &&
            std::isxdigit(static_cast<unsigned char>(peek(2)))) {
            pos_ += 2;
            unsigned long long n = 0;
            while (std::isxdigit(static_cast<unsigned char>(peek()))) {
                // Tested before multiplying by 16: if the top four bits are in use, another digit
                // would push them out. Sixteen significant digits fit and a seventeenth fails,
                // while leading zeros cost nothing.
                if (n >> 60) return "número hexadecimal demasiado largo";
                char c = peek();
                n = n * 16 +
                    static_cast<unsigned long long>(isDigit(c) ? c - '0' : (upperChar(c) - 'A' + 10));
                ++pos_;
            }
            // The 64 bits are taken as signed, so 0xFF is 255 but sixteen F digits give -1.
            t.value = Value(static_cast<long long>(n));
            return nullptr;
        }
        if (peek() == '0' && (peek(1) == 'd' || peek(1) == 'D') && isDigit(peek(2))) {
            // 0dYYYYMMDD
            std::size_t digits = 0;
            while (isDigit(at(pos_ + 2 + digits)))
                ++digits;
            // Digits are counted to the end of the run, so both 0d2024 and a ninth digit are
            // errors and no digits are left over for another token.
            if (digits != 8) return "fecha no válida";
            std::string_view d = s_.substr(pos_ + 2, 8);
            int y = std::atoi(std::string(d.substr(0, 4)).c_str());
            int m = std::atoi(std::string(d.substr(4, 2)).c_str());
            int day = std::atoi(std::string(d.substr(6, 2)).c_str());
            Date date = Date::fromYmd(y, m, day);
            // An empty result means there is no such day, except for eight zeros, which are how
            // the empty date is written.
            if (date.empty() && d != "00000000") return "fecha no válida";
            pos_ += 10;
            t.kind = Tok::Date;
            t.value = Value(date);
            return nullptr;
        }
        while (isDigit(peek()))
            ++pos_;
        std::size_t integerDigits = pos_ - start;
        int decimals = 0;
        // The dot belongs to the number only when a digit follows, so 1.AND.x gives 1, .AND. and
        // x.
        if (peek() == '.' && isDigit(peek(1))) {
            ++pos_;
            while (isDigit(peek()))
                ++pos_, ++decimals;
        }
        // A letter or underscore right after the digits is an error, so 12ab is not split in two
        // and 1e5 is not an exponent.
        if (isNameStart(peek())) return "número no válido";
        std::string digits(s_.substr(start, pos_ - start));
        // Eighteen digits stay below 10^18 and fit a long long whatever they are; nineteen might
        // not, so longer numbers become doubles.
        if (decimals == 0 && integerDigits <= 18) {
            t.value = Value(std::strtoll(digits.c_str(), nullptr, 10));
            return nullptr;
        }
        double d = std::strtod(digits.c_str(), nullptr);
        // The literal's own width and decimals: 1.50 shows as "1.50".
        int width = static_cast<int>(std::min<std::size_t>(pos_ - start, 255));
        // For 1.50 the width is 4 and the decimals 2. A long whole number passes width 0, and the
        // decimals stop at 15 however many were written.
        t.value = Value::number(d, decimals > 0 ? width : 0, std::min(decimals, 15));
        return nullptr;
    }

    const char* string(Token& t, char close) {
        // There are no escapes: the first closing character ends the string, so a quote of one
        // kind can only appear inside the other kind or inside brackets. Line breaks are kept as
        // they are.
        std::size_t end = s_.find(close, pos_ + 1);
        if (end == std::string_view::npos) return "cadena sin terminar";
        t.kind = Tok::String;
        t.text = std::string(s_.substr(pos_ + 1, end - pos_ - 1));
        pos_ = end + 1;
        return nullptr;
    }

    // Two-character operators, then one-character ones.
    const char* next(Token& t) {
        char c = peek();
        char d = peek(1);
        auto two = [&](Tok k) {
            t.kind = k;
            pos_ += 2;
            return nullptr;
        };
        auto one = [&](Tok k) {
            t.kind = k;
            pos_ += 1;
            return nullptr;
        };
        // Numbers come before the switch so that .5 is not taken for the start of a dot word.
        if (isDigit(c) || (c == '.' && isDigit(d))) return number(t);
        if (isNameStart(c)) {
            std::size_t start = pos_;
            while (isNameChar(peek()))
                ++pos_;
            t.text = upper(s_.substr(start, pos_ - start));
            // The name is already in upper case, so nil and Nil are also the literal.
            t.kind = t.text == "NIL" ? Tok::Nil : Tok::Name;
            return nullptr;
        }
        switch (c) {
        case '"':
        case '\'':
            return string(t, c);
        case '[':
            // After an operand, as in a[1], this is an index; at the start or after an operator,
            // as in x + [abc], it opens a string that runs to the next "]".
            if (!previousIsOperand()) return string(t, ']');
            return one(Tok::LBracket);
        case '.':
            if (dotWord(t)) return nullptr;
            return "carácter no válido";
        case '&':
            // Only the "&" is consumed, so the parenthesis becomes the next token.
            if (d == '(') return one(Tok::MacroParen);
            if (isNameStart(d)) {
                ++pos_;
                std::size_t start = pos_;
                while (isNameChar(peek()))
                    ++pos_;
                t.kind = Tok::Macro;
                t.text = upper(s_.substr(start, pos_ - start));
                // A dot ends the macro's name and is consumed; the name characters after it are
                // the suffix. &var.Abc gives text VAR and suffix Abc, the suffix keeping its case,
                // and &var. gives an empty suffix.
                if (peek() == '.') {
                    ++pos_;
                    std::size_t s = pos_;
                    while (isNameChar(peek()))
                        ++pos_;
                    t.suffix = std::string(s_.substr(s, pos_ - s));
                }
                return nullptr;
            }
            return "macro no válida";
        case '+':
            // Longer operators are tried first, here and in the cases below; otherwise "++" would
            // come out as two plus signs.
            if (d == '+') return two(Tok::Increment);
            if (d == '=') return two(Tok::PlusAssign);
            return one(Tok::Plus);
        case '-':
            if (d == '-') return two(Tok::Decrement);
            if (d == '=') return two(Tok::MinusAssign);
            if (d == '>') return two(Tok::Arrow);
            return one(Tok::Minus);
        case '*':
            if (d == '*') {
                // The three-character "**=" must be tested before "**". Both spellings of power,
                // "**" and "^", give the same tokens.
                if (peek(2) == '=') {
                    pos_ += 3;
                    t.kind = Tok::PowerAssign;
                    return nullptr;
                }
                return two(Tok::Power);
            }
            if (d == '=') return two(Tok::StarAssign);
            return one(Tok::Star);
        case '/':
            if (d == '=') return two(Tok::SlashAssign);
            return one(Tok::Slash);
        case '%':
            if (d == '=') return two(Tok::PercentAssign);
            return one(Tok::Percent);
        case '^':
            if (d == '=') return two(Tok::PowerAssign);
            return one(Tok::Power);
        case '=':
            if (d == '=') return two(Tok::ExactEqual);
            if (d == '>') return two(Tok::HashArrow);
            return one(Tok::Equal);
        case '!':
            if (d == '=') return two(Tok::NotEqual);
            // The same token as .NOT., just as "!=", "#" and "<>" share NotEqual, so the parser
            // sees one form of each.
            return one(Tok::Not);
        case '#':
            return one(Tok::NotEqual);
        case '<':
            if (d == '=') return two(Tok::LessEqual);
            if (d == '>') return two(Tok::NotEqual);
            return one(Tok::Less);
        case '>':
            if (d == '=') return two(Tok::GreaterEqual);
            return one(Tok::Greater);
        case '$':
            return one(Tok::Dollar);
        case ':':
            if (d == '=') return two(Tok::Assign);
            return one(Tok::Colon);
        case '(':
            return one(Tok::LParen);
        case ')':
            return one(Tok::RParen);
        case ']':
            return one(Tok::RBracket);
        case '{':
            return one(Tok::LBrace);
        case '}':
            return one(Tok::RBrace);
        case ',':
            return one(Tok::Comma);
        case '@':
            return one(Tok::At);
        case '|':
            return one(Tok::Bar);
        default:
            return "carácter no válido";
        }
    }

    std::string_view s_;
    std::vector<Token>& out_;
    std::size_t pos_ = 0;
};

} // namespace

// Tokens are appended and out is not cleared, so it should come in empty: a leftover last token
// would affect how a leading "[" is read. error and errorOffset are written only when the result
// is false.
bool tokenize(std::string_view source, std::vector<Token>& out, std::string& error,
              std::size_t& errorOffset) {
    return Lexer(source, out).run(error, errorOffset);
}

} // namespace xb::compiler
