// The preprocessor's tokens: what rules match and what they produce. A token keeps its text as
// written and whether blanks stood before it, so that output reads like its input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xb::pp::detail {

enum class Tk : unsigned char { Ident, Number, String, Logical, Op };

struct Token {
    Tk kind = Tk::Op;
    std::string text;
    bool space = false; // blanks before it

    bool is(std::string_view op) const { return kind == Tk::Op && text == op; }
    bool isWord() const { return kind == Tk::Ident; }
};

using Tokens = std::vector<Token>;

// Splits one line (comments already removed) into tokens. A string left open at the end of the
// line is reported through `error` and taken to the end of the line.
Tokens lex(std::string_view line, std::string* error = nullptr);

// One token starting at s[i] (not a blank); i moves past it. `afterOperand` tells an index "[" from
// a "[" that opens a string.
// noClose, when given, remembers where no "]" follows, across calls on one line.
Token lexOne(std::string_view s, std::size_t& i, bool afterOperand, std::string* error = nullptr,
             std::size_t* noClose = nullptr);
bool endsOperand(const Token& t);

// The text of tokens, with a blank wherever one stood and wherever two words would run together.
std::string join(const Tokens& tokens, std::size_t from = 0, std::size_t to = std::string::npos);

bool identStart(char c);
bool identChar(char c);
bool sameWord(std::string_view a, std::string_view b); // case-blind
std::string upperWord(std::string_view s);
char upperLetter(char c); // Windows-1252

// A text as a string literal, with a quote that it does not hold.
std::string quoted(std::string_view text);

} // namespace xb::pp::detail
