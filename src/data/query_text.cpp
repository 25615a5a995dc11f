// Statement text: the parts of a statement outside its literals. A literal is a run between single
// quotes; inside it a doubled quote stands for a quote and does not end it. A backslash escapes
// the next character only on MySQL and MariaDB: elsewhere 'C:\' is a whole literal.
#include "data/query_text.h"

#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"

namespace data {

using namespace xb;

namespace {

// Whether the installation's engine reads a backslash inside a literal as an escape.
bool backslashEscapes() {
    const Text engine = core::engineType();
    return !(engine.startsWith("ADS") || engine.startsWith("DBF") || core::isMsSql(engine));
}

// Marks, for each byte, whether it lies inside a quoted literal (the quotes included).
std::vector<bool> literalMask(std::string_view s) {
    const bool backslash = backslashEscapes();
    std::vector<bool> inside(s.size(), false);
    bool open = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (!open) {
            if (c == '\'') open = true;
            inside[i] = open;
            continue;
        }
        inside[i] = true;
        if (backslash && c == '\\' && i + 1 < s.size()) {
            inside[++i] = true;
        } else if (c == '\'') {
            if (i + 1 < s.size() && s[i + 1] == '\'')
                inside[++i] = true;
            else
                open = false;
        }
    }
    return inside;
}

bool sameAt(std::string_view s, std::size_t at, std::string_view word) {
    if (at + word.size() > s.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (upperChar(s[at + k]) != upperChar(word[k])) return false;
    return true;
}

bool isNameChar(char c) {
    return isAlphaChar(c) || (c >= '0' && c <= '9') || c == '_';
}

inline Setting<Value> lMySqlToMsql{"lMySqlToMsql"};
inline Setting<Value> lBuildLimitSql{"lBuildLimitSql"};

Text getSqlWhere(const Text& sql, bool cutLimit) {
    return sqlWhere(sql, cutLimit);
}

Text buildLimit(const Text& sql, std::optional<Text> engine) {
    Value fallback = core::cTypeBD.value();
    Text e = engine && !engine->trimmed().empty() ? *engine : (fallback.isText() ? fallback.text() : Text());
    return dialectRewrite(sql, e);
}

} // namespace

std::size_t findOutsideQuotes(const Text& text, std::string_view word, std::size_t from) {
    std::string_view s = text.view();
    std::vector<bool> inside = literalMask(s);
    for (std::size_t i = from; i + word.size() <= s.size(); ++i)
        if (!inside[i] && sameAt(s, i, word)) return i;
    return Text::npos;
}

Text replaceOutsideQuotes(const Text& text, std::string_view what, std::string_view with) {
    std::string_view s = text.view();
    std::vector<bool> inside = literalMask(s);
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (!inside[i] && !what.empty() && sameAt(s, i, what)) {
            out.append(with);
            i += what.size();
        } else {
            out.push_back(s[i++]);
        }
    }
    return Text(out);
}

Text lowerNameOutsideQuotes(const Text& text, const Text& name) {
    std::string_view s = text.view();
    std::vector<bool> inside = literalMask(s);
    std::string out(s);
    const std::size_t n = name.size();
    for (std::size_t i = 0; n && i + n <= s.size(); ++i) {
        if (inside[i] || !sameAt(s, i, name.view())) continue;
        if ((i > 0 && isNameChar(s[i - 1])) || (i + n < s.size() && isNameChar(s[i + n]))) continue;
        for (std::size_t k = 0; k < n; ++k)
            out[i + k] = lowerChar(s[i + k]);
        i += n - 1;
    }
    return Text(out);
}

Text sqlWhere(const Text& sql, bool cutLimit) {
    std::size_t at = findOutsideQuotes(sql, " WHERE ");
    if (at == Text::npos) return Text();
    Text rest = sql.substr(at);
    std::size_t end = rest.size();
    for (std::string_view word : {" ORDER ", " GROUP "}) {
        std::size_t p = findOutsideQuotes(rest, word);
        if (p != Text::npos && p < end) end = p;
    }
    if (cutLimit) {
        std::size_t p = findOutsideQuotes(rest, " LIMIT ");
        if (p != Text::npos && p < end) end = p;
    }
    return rest.substr(0, end);
}

Text dialectRewrite(const Text& sql, const Text& engine) {
    Text e = engine.trimmed().upper();
    if (e.empty() || e.startsWith("MYSQL")) return sql;
    Value on = lMySqlToMsql.value();
    if (!(on.isLogical() && on.logical())) return sql;
    // The report designer switches the rewrite off while it reads a stored report's row.
    if (Value limit = lBuildLimitSql.value(); limit.isLogical() && !limit.logical()) return sql;
    Value rewritten = script::runInstallationScript("MYSQLTOMSQL", {Value(sql), Value(e)});
    return rewritten.isText() ? rewritten.text() : sql;
}

void bindQueryText(Runtime& rt) {
    rt.function("GETSQLWHERE", &getSqlWhere);
    rt.function("BUILDLIMIT", &buildLimit);
}

Text statementTable(const Text& sql) {
    const Text flat = replaceAll(replaceAll(sql, "\r", " "), "\n", " ");
    const std::size_t at = findOutsideQuotes(flat, " FROM ");
    if (at == Text::npos) return Text();
    const Text rest = replaceAll(flat.substr(at + 6), "(", "").trimmed();
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != ',' && rest[end] != ';' && rest[end] != ')')
        ++end;
    return rest.substr(0, end);
}

} // namespace data
