// The text work of the script compiler: splitting outside literals and brackets, comments, the
// assignment rewrite of statements, words such as TO and STEP, and declaration lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// Splits at `separator` where it stands outside literals and brackets. nullopt, with the message
// in *problem, for unbalanced brackets or an open literal.
std::optional<std::vector<std::string>> splitOutside(std::string_view text, char separator,
                                                     std::string* problem = nullptr);

// "" when brackets and literals are balanced, else the message.
std::string checkBalance(std::string_view text);

// A statement `name = value` (a plain name, an element or a member on the left) becomes an
// assignment; any other text, a comparison such as `a[i+1] = x` included, stays as it is.
std::string rewriteAssignment(std::string_view text);

// Removes comments from one physical line. `inBlock` carries an open /* ... */ between lines.
// Comment marks inside literals are text.
std::string stripComments(std::string_view line, bool& inBlock);

// The position of a keyword standing as a whole word outside literals and brackets (any case);
// npos when absent.
std::size_t findWord(std::string_view text, std::string_view word, std::size_t from = 0);

std::string upperAscii(std::string_view text);
std::string trim(std::string_view text);
bool startsWith(std::string_view text, std::string_view prefix);

// One item of a declaration list: a name, and the text of its initial value (empty: none).
struct Declared {
    std::string name; // upper case, whole
    std::string initial;
};
// LOCAL a := 1, b[3], c. A leading keyword is dropped. nullopt with *problem on bad text.
std::optional<std::vector<Declared>> declarationList(std::string_view text, std::string* problem);

} // namespace script
