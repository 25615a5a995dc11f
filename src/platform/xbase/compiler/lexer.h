// The tokens of the expression language. The lexer reads the whole text at once; the parser asks
// for tokens in order. A `[` opens a string only where no operand precedes it, so the lexer keeps
// track of the last token.
#pragma once

#include "platform/xbase/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace xb::compiler {

enum class Tok : unsigned char {
    End,
    Number,     // value in `value`
    String,     // bytes in `text`
    Date,       // value in `value`
    Name,       // upper-cased in `text`, as written in `spelling`
    Macro,      // &name or &name.suffix: name in `text`, suffix in `suffix`
    MacroParen, // & followed by (
    True,
    False,
    Nil,
    And,
    Or,
    Not, // .NOT. and !
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Power,      // ** and ^
    Equal,      // =
    ExactEqual, // ==
    NotEqual,   // != <> #
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Dollar,
    Assign,        // :=
    PlusAssign,    // +=
    MinusAssign,   // -=
    StarAssign,    // *=
    SlashAssign,   // /=
    PercentAssign, // %=
    PowerAssign,   // ^= and **=
    Increment,     // ++
    Decrement,     // --
    LParen,
    RParen,
    LBracket,
    RBracket,
    LBrace,
    RBrace,
    Comma,
    Colon,
    Arrow,     // ->
    HashArrow, // =>
    At,
    Bar,
};

struct Token {
    Tok kind = Tok::End;
    std::size_t offset = 0; // where it starts in the source
    std::size_t length = 0;
    Value value;
    std::string text;
    std::string suffix;
};

// More tokens than this make a text too long to compile.
inline constexpr std::size_t maxTokens = 200000;

// Reads every token of the text, ending with Tok::End. False (with `error` set to a Spanish
// description and `errorOffset` to the place) when the text holds something that is no token.
bool tokenize(std::string_view source, std::vector<Token>& out, std::string& error, std::size_t& errorOffset);

} // namespace xb::compiler
