/*
 * Does the script compiler's text work on plain characters, without a syntax tree. Splitting,
 * balance checks, word search and the assignment rewrite run on walk(), which steps over literals
 * and reports the bracket depth, so that callers can tell a comma or keyword at statement level
 * from one inside a call. declarationList() combines these into names and initial values.
 * stripComments() has its own scan, because it must copy literals out and carry an open block from
 * line to line. Nothing is kept between calls; that flag belongs to the caller.
 */
#include "script/statement_text.h"

#include "platform/xbase/text.h"

#include <cctype>

namespace script {

namespace {

// The cast is needed: isalnum() is undefined for a negative value, which a byte above 127 is where
// char is signed.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Walks text outside literals, calling at(i, depth) for each character that is not inside one.
// Returns false when brackets or literals do not close (problem says which).
template <class F> bool walk(std::string_view text, F&& at, std::string* problem) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        // The depth changes before at() runs: in f(a) the opening bracket is reported with depth
        // 1, the a with 1 and the closing bracket with 0.
        if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if (c == ')' || c == '}' || c == ']')
            --depth;
        // A callback returns false once it has what it wanted. The rest goes unread, so the true
        // returned here says nothing about balance.
        if (!at(i, depth)) return true;
    }
    // An open literal is reported before brackets, since it hides any bracket that follows it.
    if (quote) {
        if (problem) *problem = "literal";
        return false;
    }
    if (depth != 0) {
        if (problem) *problem = "brackets";
        return false;
    }
    return true;
}

} // namespace

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = xb::upperChar(c);
    return out;
}

std::string trim(std::string_view text) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    std::size_t e = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(b, e - b + 1));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr() clamps the length, so a text shorter than the prefix simply compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<std::vector<std::string>> splitOutside(std::string_view text, char separator,
                                                     std::string* problem) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    bool ok = walk(
        text,
        [&](std::size_t i, int depth) {
            if (depth == 0 && text[i] == separator) {
                parts.emplace_back(text.substr(start, i - start));
                start = i + 1;
            }
            return true;
        },
        problem);
    if (!ok) return std::nullopt;
    // The piece after the last separator is kept even when empty: "a,f(b,c)" gives "a" and
    // "f(b,c)", and an empty text gives one empty part.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string checkBalance(std::string_view text) {
    std::string problem;
    if (walk(
            text, [](std::size_t, int) { return true; }, &problem))
        return {};
    return problem;
}

std::string rewriteAssignment(std::string_view text) {
    std::size_t at = std::string_view::npos;
    // The first = outside literals decides, at whatever bracket depth, and the walk stops there.
    walk(
        text,
        [&](std::size_t i, int) {
            if (text[i] == '=') {
                at = i;
                return false;
            }
            return true;
        },
        nullptr);
    if (at == std::string_view::npos || at == 0) return std::string(text);
    if (at + 1 < text.size() && text[at + 1] == '=') return std::string(text);
    char before = text[at - 1];
    if (before == ':' || before == '!' || before == '<' || before == '>') return std::string(text);
    std::string left = trim(text.substr(0, at));
    // A blank, operator, comma or parenthesis on the left means no plain target: IF a = b and a +=
    // 1 stay as they are, while a[i] = x becomes a[i] := x.
    if (left.empty() || left.find_first_of(")(,=+-/*% ") != std::string::npos) return std::string(text);
    return std::string(text.substr(0, at)) + ":=" + std::string(text.substr(at + 1));
}

std::string stripComments(std::string_view line, bool& inBlock) {
    std::string out;
    // The open quote is local, so a literal ends with its line at the latest; only inBlock lives
    // on.
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inBlock) {
            if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
                inBlock = false;
                ++i;
            }
            continue;
        }
        if (quote) {
            if (c == quote) quote = 0;
            out += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            out += c;
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            inBlock = true;
            // Skips the star as well, so that slash, star, slash opens a block and does not close
            // it at once.
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        if (c == '&' && i + 1 < line.size() && line[i + 1] == '&') break;
        out += c;
    }
    return out;
}

std::size_t findWord(std::string_view text, std::string_view word, std::size_t from) {
    std::size_t found = std::string_view::npos;
    walk(
        text,
        [&](std::size_t i, int depth) {
            // The walk starts at 0 whatever from is, because quotes and depth must be right by the
            // time i reaches it.
            if (i < from || depth != 0 || (i > 0 && isNameChar(text[i - 1]))) return true;
            if (i + word.size() > text.size()) return true;
            // Only the text is raised to upper case, so word must be given in upper case.
            for (std::size_t k = 0; k < word.size(); ++k)
                if (xb::upperChar(text[i + k]) != word[k]) return true;
            if (i + word.size() < text.size() && isNameChar(text[i + word.size()])) return true;
            found = i;
            return false;
        },
        nullptr);
    return found;
}

std::optional<std::vector<Declared>> declarationList(std::string_view text, std::string* problem) {
    std::string body = trim(text);
    for (std::string_view keyword : {"LOCAL", "PUBLIC", "STATIC", "PRIVATE", "MEMVAR", "FIELD"}) {
        // Position 0 and a whole word are both required: a variable LOCALE keeps its name.
        if (findWord(body, keyword) == 0) {
            body = trim(std::string_view(body).substr(keyword.size()));
            break;
        }
    }
    auto items = splitOutside(body, ',', problem);
    if (!items) return std::nullopt;
    std::vector<Declared> out;
    for (const std::string& raw : *items) {
        std::string item = trim(raw);
        if (item.empty()) continue;
        Declared d;
        std::size_t assign = item.find(":=");
        std::string name = trim(assign == std::string::npos ? item : item.substr(0, assign));
        if (assign != std::string::npos) d.initial = trim(item.substr(assign + 2));
        std::size_t bracket = name.find('[');
        if (bracket != std::string::npos && d.initial.empty() && name.back() == ']') {
            // For b[3] the bracket is at 1 and the size is 4, so one character is taken and the
            // value is Array(3). b[2,3] arrives whole, its comma being inside brackets, and gives
            // Array(2,3).
            d.initial = "Array(" + name.substr(bracket + 1, name.size() - bracket - 2) + ")";
            name = trim(name.substr(0, bracket));
        }
        // A bracket still in the name fails here, so b[3] := 1 is refused.
        bool valid = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
        for (char c : name)
            valid = valid && isNameChar(c);
        if (!valid) {
            if (problem) *problem = "name: " + item;
            return std::nullopt;
        }
        d.name = upperAscii(name);
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace script
