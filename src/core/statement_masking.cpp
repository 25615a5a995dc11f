// Statements that set or compare a password keep it out of the statement files, error reports
// and boxes: the words outside quoted literals are looked at, and when one of them speaks of a
// password every literal of the statement is masked. A statement that names no password is left
// exactly as it was sent, so that it can still be inspected and run again.
#include "core/password_masking.h"

#include <cctype>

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

bool namesSecret(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\'' || s[i] == '"') {
            i = literalEnd(s, i) + 1;
        } else if (s[i] == '`') {
            const std::size_t end = literalEnd(s, i);
            if (namesPassword(s.substr(i + 1, end - i - 1))) return true;
            i = end + 1;
        } else if (wordChar(s[i])) {
            std::size_t end = i;
            while (end < s.size() && wordChar(s[end]))
                ++end;
            const std::string_view word = s.substr(i, end - i);
            if (namesPassword(word) || Text(word).upper() == "IDENTIFIED") return true;
            i = end;
        } else {
            ++i;
        }
    }
    return false;
}

} // namespace

Text statementForLog(const Text& statement) {
    const std::string_view s = statement.view();
    if (!namesSecret(s)) return statement;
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
