// Splitting preprocessor lines into tokens, and joining tokens back into text.
#include "platform/xbase/preprocessor/token.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace xb::pp::detail {

// Letters of Windows-1252: ASCII and the accented letters of the upper half.
bool identStart(char c) {
    // The unsigned copy is needed because char may be signed, and then 0xC0 and above would
    // compare as negative numbers.
    auto u = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
    // From 0xC0 up, two codes are not letters: the multiplication sign 0xD7 and the division sign
    // 0xF7.
    if (u >= 0xC0) return u != 0xD7 && u != 0xF7;
    return u == 0x8A || u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C || u == 0x9E || u == 0x9F;
}

char upperLetter(char c) {
    auto u = static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    // In this range a small letter lies 0x20 above its capital, so 0xE9 gives 0xC9. The division
    // sign 0xF7 is left out and falls through unchanged.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
    if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 0x10);
    // The general step of 0x20 would give 0xDF here, which is a different letter.
    if (u == 0xFF) return static_cast<char>(0x9F);
    return c;
}

bool identChar(char c) {
    return identStart(c) || (c >= '0' && c <= '9');
}

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperLetter(a[i]) != upperLetter(b[i])) return false;
    return true;
}

std::string upperWord(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = upperLetter(c);
    return out;
}

// Returns source text whose value is the given text. It takes the first quote style whose closing
// mark does not occur inside, so say "hi" becomes 'say "hi"'.
std::string quoted(std::string_view text) {
    if (text.find('"') == std::string_view::npos) return "\"" + std::string(text) + "\"";
    if (text.find('\'') == std::string_view::npos) return "'" + std::string(text) + "'";
    if (text.find(']') == std::string_view::npos) return "[" + std::string(text) + "]";
    // All three quotes inside: glue pieces around the double quotes.
    std::string out;
    std::size_t from = 0;
    for (;;) {
        // With text a"b'c] the first round writes "a" and then + '"' +, and the second finds no
        // more double quotes and writes "b'c]". The length q - from is huge in that last round,
        // and substr cuts it to what is left.
        std::size_t q = text.find('"', from);
        out += "\"" + std::string(text.substr(from, q - from)) + "\"";
        if (q == std::string_view::npos) break;
        out += " + '\"' + ";
        from = q + 1;
    }
    return out;
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Operators of more than one character, longest first.
constexpr std::array<std::string_view, 22> longOps = {
    "...", "::", ":=", "==", "!=", "<>", "<=", ">=", "=>", "->", "++",
    "--",  "+=", "-=", "*=", "/=", "%=", "^=", "**", "&&", "||", "<<"};

// .T. .F. .Y. .N. and .AND. .OR. .NOT., case-blind; 0 when none starts at i.
std::size_t dotWordLength(std::string_view s, std::size_t i, Tk* kind) {
    std::size_t j = i + 1;
    // Four letters at most are read, so a long name after a point costs no more than a short one.
    // For .AND. at 0, j stops at 4 and the result is 5, both points included.
    while (j < s.size() && j - i <= 4 && ((s[j] >= 'A' && s[j] <= 'Z') || (s[j] >= 'a' && s[j] <= 'z')))
        ++j;
    if (j >= s.size() || s[j] != '.' || j == i + 1) return 0;
    std::string word = upperWord(s.substr(i + 1, j - i - 1));
    if (word == "T" || word == "F" || word == "Y" || word == "N")
        *kind = Tk::Logical;
    else if (word == "AND" || word == "OR" || word == "NOT")
        *kind = Tk::Op;
    else
        return 0;
    return j - i + 1;
}

} // namespace

// Reads the token that starts at i and moves i past it; i must be inside s. The blank before the
// token is not known here, so space is set by the caller. afterOperand decides whether "[" opens
// an index or a string.
Token lexOne(std::string_view s, std::size_t& i, bool afterOperand, std::string* error,
             std::size_t* noClose) {
    char c = s[i];
    std::size_t start = i;
    Tk kind = Tk::Op;
    if (identStart(c)) {
        while (i < s.size() && identChar(s[i]))
            ++i;
        kind = Tk::Ident;
    } else if (isDigit(c) || (c == '.' && i + 1 < s.size() && isDigit(s[i + 1]))) {
        if (c == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            i += 2;
            while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])))
                ++i;
        } else {
            while (i < s.size() && isDigit(s[i]))
                ++i;
            // The point joins the number only when a digit follows. In 1.AND.x the number is just
            // 1, and the point is left to start the operator.
            if (i + 1 < s.size() && s[i] == '.' && isDigit(s[i + 1])) {
                ++i;
                while (i < s.size() && isDigit(s[i]))
                    ++i;
            }
        }
        kind = Tk::Number;
    } else if (c == '"' || c == '\'' || (c == '[' && !afterOperand)) {
        char close = c == '[' ? ']' : c;
        // Once no "]" follows a point, none follows any later point: a line of "[" stays linear.
        std::size_t end =
            c == '[' && noClose && i + 1 >= *noClose ? std::string_view::npos : s.find(close, i + 1);
        // Keeps the smallest position from which the search for "]" failed; it has to live across
        // calls for one line.
        if (c == '[' && end == std::string_view::npos && noClose) *noClose = std::min(*noClose, i + 1);
        if (end == std::string_view::npos && c == '[') { // an index going on past this line
            ++i;
            return Token{Tk::Op, "[", false};
        }
        // An unclosed string takes the rest of the line, without a closing quote in its text. Only
        // the first error is kept.
        if (end == std::string_view::npos) {
            if (error && error->empty()) *error = "unterminated string";
            end = s.size() - 1;
        }
        i = end + 1;
        kind = Tk::String;
    } else if (c == '.' && dotWordLength(s, i, &kind) > 0) {
        i += dotWordLength(s, i, &kind);
    } else {
        std::size_t len = 1;
        for (std::string_view op : longOps)
            if (s.substr(i, op.size()) == op) {
                len = op.size();
                break;
            }
        i += len;
    }
    return Token{kind, std::string(s.substr(start, i - start)), false};
}

// Tells the lexer whether a following "[" is an index: a[1] and f(x)[1] are, while after := or
// .AND. it opens a string.
bool endsOperand(const Token& t) {
    if (t.kind != Tk::Op) return true;
    return t.text == ")" || t.text == "]" || t.text == "}";
}

Tokens lex(std::string_view s, std::string* error) {
    Tokens out;
    std::size_t i = 0, noClose = std::string_view::npos;
    bool space = false;
    while (i < s.size()) {
        char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\n') {
            space = true;
            ++i;
            continue;
        }
        // The previous token has to be pushed before the next one is read, because the meaning of
        // "[" depends on it.
        out.push_back(lexOne(s, i, !out.empty() && endsOperand(out.back()), error, &noClose));
        out.back().space = space;
        space = false;
    }
    return out;
}

std::string join(const Tokens& tokens, std::size_t from, std::size_t to) {
    std::string out;
    if (to > tokens.size()) to = tokens.size();
    for (std::size_t i = from; i < to; ++i) {
        const Token& t = tokens[i];
        if (i > from && !out.empty()) {
            // Two tokens that touch after an expansion must not fuse into one word: a and b
            // without a blank between them are written as a b.
            bool glue = identChar(out.back()) && !t.text.empty() && identChar(t.text.front());
            if (t.space || glue) out += ' ';
        }
        out += t.text;
    }
    return out;
}

} // namespace xb::pp::detail
