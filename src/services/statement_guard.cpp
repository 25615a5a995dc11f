#include "services/statement_guard.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace services {

using namespace xb;

namespace {

bool wordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The words of a text in upper case, read over everything, quoted text included: a word that is
// refused is refused wherever it stands, so no reading of quotes can hide it.
std::vector<std::string> wordsOf(std::string_view s) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < s.size();) {
        if (!wordChar(s[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && wordChar(s[end]))
            ++end;
        words.push_back(upper(s.substr(i, end - i)));
        i = end;
    }
    return words;
}

long countOf(const std::vector<std::string>& words, std::string_view word) {
    long n = 0;
    for (const std::string& w : words)
        n += w == word;
    return n;
}

// The text without the semicolons and blanks that may end it.
std::string_view withoutEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ';' || std::isspace(static_cast<unsigned char>(s.back()))))
        s.remove_suffix(1);
    return s;
}

// Where each character stands: inside quotes or a parenthesis (depth > 0) or at the top level.
// Quotes follow the server's reading with backslash escapes.
std::vector<int> depthOf(std::string_view s) {
    std::vector<int> depth(s.size(), -1);
    int level = 0;
    char quote = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == '\\' && quote != '`' && i + 1 < s.size()) {
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            continue;
        }
        if (c == '(') ++level;
        if (c == ')') --level;
        depth[i] = level;
    }
    return depth;
}

std::size_t skipBlanks(std::string_view s, std::size_t at) {
    while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at])))
        ++at;
    return at;
}

std::string wordAt(std::string_view s, std::size_t at) {
    std::size_t end = at;
    while (end < s.size() && wordChar(s[end]))
        ++end;
    return upper(s.substr(at, end - at));
}

bool endsWhere(std::string_view s, std::size_t at) {
    at = skipBlanks(s, at);
    if (at >= s.size()) return true;
    const std::string w = wordAt(s, at);
    return w == "GROUP" || w == "HAVING" || w == "ORDER" || w == "LIMIT";
}

// After the condition: the end of the WHERE, or AND and one parenthesised condition that ends it.
bool tailKeepsCondition(std::string_view s, const std::vector<int>& depth, std::size_t at) {
    if (endsWhere(s, at)) return true;
    at = skipBlanks(s, at);
    if (wordAt(s, at) != "AND") return false;
    at = skipBlanks(s, at + 3);
    if (at >= s.size() || s[at] != '(' || depth[at] != 1) return false;
    for (std::size_t i = at + 1; i < s.size(); ++i)
        if (s[i] == ')' && depth[i] == 0) return endsWhere(s, i + 1);
    return false;
}

} // namespace

bool readsOnly(const Text& statement) {
    const std::string_view s = withoutEnd(statement.view());
    if (s.find(';') != std::string_view::npos) return false;
    const std::vector<std::string> words = wordsOf(s);
    if (words.empty() || (words.front() != "SELECT" && words.front() != "SHOW")) return false;
    return countOf(words, "INTO") == 0;
}

bool onSupportTable(const Text& statement) {
    return upper(statement.view()).find("REGSOPOR") != std::string::npos;
}

bool limitedToCustomer(const Text& statement, const Text& condition) {
    const std::string_view s = withoutEnd(statement.view());
    const std::string_view cond = condition.view();
    if (cond.empty() || !readsOnly(statement)) return false;
    if (s.find("/*") != std::string_view::npos || s.find("--") != std::string_view::npos ||
        s.find('#') != std::string_view::npos)
        return false;
    const std::vector<std::string> words = wordsOf(s);
    if (words.front() != "SELECT" || countOf(words, "SELECT") != 1 || countOf(words, "UNION") != 0)
        return false;
    const std::vector<int> depth = depthOf(s);
    for (std::size_t at = s.find(cond); at != std::string_view::npos; at = s.find(cond, at + 1)) {
        if (depth[at] != 1 && !(depth[at] == 0 && cond.front() != '(')) continue;
        // The condition's own opening parenthesis stands at depth 1; what comes before it must be
        // the outer WHERE.
        std::size_t before = at;
        while (before > 0 && std::isspace(static_cast<unsigned char>(s[before - 1])))
            --before;
        if (before < 5 || upper(s.substr(before - 5, 5)) != "WHERE") continue;
        if (before > 5 && wordChar(s[before - 6])) continue;
        if (depth[before - 5] != 0) continue;
        const std::size_t after = at + cond.size();
        if (after > 0 && depth[after - 1] != 0 && cond.back() == ')') continue;
        if (tailKeepsCondition(s, depth, after)) return true;
    }
    return false;
}

} // namespace services
