// Statements that set or compare a password keep it out of the statement files, error reports
// and boxes: the words outside quoted literals are looked at, and when one of them speaks of a
// password, or a literal is the name of one, every literal of the statement is masked. A statement
// that names no password is left exactly as it was sent, so that it can still be inspected and run
// again. An INSERT without a column list names no column: its literals are masked unless the
// server says, when asked quietly, that its table holds no password column.
#include "core/password_masking.h"
#include "core/upcalls.h"

#include <cctype>
#include <vector>

namespace core {

using namespace xb;

namespace {

bool wordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The end of a literal that opens at `at` (the quote): backslashes escape, doubled quotes stay.
std::size_t literalEnd(std::string_view s, std::size_t at) {
    const char quote = s[at];
    for (std::size_t i = at + 1; i < s.size(); ++i) {
        if (s[i] == '\\' && quote != '`') {
            ++i;
        } else if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                ++i;
                continue;
            }
            return i;
        }
    }
    return s.size();
}

// A literal that is one name speaking of a password: a settings row or a key-value table names
// its secret in a value ("DAT_NAME='SMTP_PASS'") rather than in a column.
bool literalNamesSecret(std::string_view s, std::size_t at, std::size_t end) {
    std::string_view body = s.substr(at + 1, (end < s.size() ? end : s.size()) - at - 1);
    while (!body.empty() && body.front() == ' ')
        body.remove_prefix(1);
    while (!body.empty() && body.back() == ' ')
        body.remove_suffix(1);
    if (body.empty()) return false;
    for (char c : body)
        if (!wordChar(c)) return false;
    return namesPassword(body);
}

bool namesSecret(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\'' || s[i] == '"') {
            const std::size_t end = literalEnd(s, i);
            if (literalNamesSecret(s, i, end)) return true;
            i = end + 1;
        } else if (s[i] == '`') {
            const std::size_t end = literalEnd(s, i);
            if (namesPassword(s.substr(i + 1, end - i - 1))) return true;
            i = end + 1;
        } else if (wordChar(s[i])) {
            std::size_t end = i;
            while (end < s.size() && wordChar(s[end]))
                ++end;
            const std::string_view word = s.substr(i, end - i);
            if (namesPassword(word) || sameName(word, "IDENTIFIED")) return true;
            i = end;
        } else {
            ++i;
        }
    }
    return false;
}

// The words of a statement up to its first literal or bracket, in upper case.
std::vector<Text> leadingWords(std::string_view s, std::size_t count) {
    std::vector<Text> words;
    for (std::size_t i = 0; i < s.size() && words.size() < count;) {
        if (wordChar(s[i]) || s[i] == '.') {
            std::size_t end = i;
            while (end < s.size() && (wordChar(s[end]) || s[end] == '.'))
                ++end;
            words.push_back(Text(s.substr(i, end - i)).upper());
            i = end;
        } else if (s[i] == '`') {
            const std::size_t end = literalEnd(s, i);
            words.push_back(Text(s.substr(i + 1, end - i - 1)).upper());
            i = end + 1;
        } else if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else {
            words.push_back(Text(s.substr(i, 1)));
            break;
        }
    }
    return words;
}

// The table of an INSERT or REPLACE that gives no column list ("INSERT INTO t VALUES ..."), whose
// words cannot show that a literal is a password; empty for any other statement.
Text tableOfBareInsert(std::string_view s) {
    std::vector<Text> w = leadingWords(s, 8);
    std::size_t i = 0;
    if (i >= w.size() || (w[i] != "INSERT" && w[i] != "REPLACE")) return {};
    ++i;
    while (i < w.size() &&
           (w[i] == "LOW_PRIORITY" || w[i] == "DELAYED" || w[i] == "HIGH_PRIORITY" || w[i] == "IGNORE"))
        ++i;
    if (i < w.size() && w[i] == "INTO") ++i;
    if (i + 1 >= w.size()) return {};
    const Text& next = w[i + 1];
    if (next != "VALUES" && next != "VALUE" && next != "SELECT") return {};
    return w[i];
}

} // namespace

Text statementForLog(const Text& statement, const Value& connection) {
    const std::string_view s = statement.view();
    if (!namesSecret(s)) {
        const Text table = tableOfBareInsert(s);
        if (table.empty()) return statement;
        // What cannot be told is masked: a password never slips through an unanswered question.
        if (upcall::tableHasPassword(table, connection) == std::optional<bool>(false)) return statement;
    }
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\'' || s[i] == '"') {
            const std::size_t end = literalEnd(s, i);
            out += s[i];
            out += maskedText;
            if (end < s.size()) out += s[end];
            i = end + 1;
        } else if (s[i] == '`') {
            const std::size_t end = literalEnd(s, i);
            out += s.substr(i, end - i + 1);
            i = end + 1;
        } else {
            out += s[i++];
        }
    }
    return Text(out);
}

} // namespace core
