// SQL literals. MySQL reads a backslash as an escape, so backslashes are doubled and quotes written
// as backslash + quote; MSSQL keeps its quotes as the substitute "ú" that readers turn back. Engines
// that read standard SQL only (ADS, DBF over ODBC) take no backslash escapes: a quote is doubled
// there, which is the one form that cannot end their literal.
#include "core/sql_literals.h"

#include "core/conversions.h"
#include "core/date_arguments.h"
#include "core/settings.h"

namespace core {

using namespace xb;

namespace {

constexpr char msSqlQuote = '\xFA'; // "ú"

Text replaceChar(const Text& text, char what, std::string_view with) {
    std::string out;
    for (char c : text.view()) {
        if (c == what)
            out.append(with);
        else
            out.push_back(c);
    }
    return Text(out);
}

bool standardSqlOnly(const Text& engine) {
    return engine.startsWith("ADS") || engine.startsWith("DBF");
}

Text engineArgument(const std::optional<Text>& engine) {
    return engine && !engine->trimmed().empty() ? engine->trimmed().upper() : engineType();
}

Text strSql(Value value, const std::optional<Text>& engine) {
    return sqlEscape(value.deref(), engineArgument(engine));
}

Text strSqlOff(Value text, const std::optional<Text>& engine) {
    const Value& v = text.deref();
    if (!v.isText()) return asText(v);
    return sqlUnescape(v.text(), engineArgument(engine));
}

Text sqlDateFunction(Value date, const std::optional<Text>& engine, bool asNull) {
    return sqlDate(date.deref(), engineArgument(engine), asNull);
}

Text ctoSql(Value value, bool asNull) {
    return sqlLiteral(value.deref(), asNull);
}

Text fill(Text pattern, const Text& year, const Text& month, const Text& day) {
    auto put = [&](std::string_view key, const Text& with) {
        std::size_t p = pattern.find(key);
        if (p != Text::npos) pattern = pattern.substr(0, p) + with + pattern.substr(p + key.size());
    };
    put("AAAA", year);
    put("MM", month);
    put("DD", day);
    return pattern;
}

} // namespace

Text engineType() {
    Value v = cTypeBD.value();
    return v.isText() ? v.text().trimmed().upper() : Text();
}

bool isMsSql(const Text& engine) {
    return engine.startsWith("MSSQL");
}

Text sqlEscape(const Value& value, const Text& engine) {
    if (value.isDate()) return sqlDate(value, engine, false);
    if (value.isLogical()) return value.logical() ? "1" : "0";
    if (value.isNumber()) return numberText(value);
    if (!value.isText()) return Text();
    Text text = value.text();
    if (isMsSql(engine) && (text.find('\x1C') != Text::npos || text.find('\'') != Text::npos))
        return replaceChar(replaceChar(text, '\x1C', "/"), '\'', std::string_view(&msSqlQuote, 1));
    if (standardSqlOnly(engine))
        return text.find('\'') != Text::npos ? replaceChar(text, '\'', "''").trimmed() : text;
    if (isMsSql(engine)) return text; // a backslash is an ordinary character there: escape nothing
    if (text.find('\\') != Text::npos) text = replaceChar(text, '\\', "\\\\").trimmed();
    if (text.find('\'') != Text::npos) text = replaceChar(text, '\'', "\\'").trimmed();
    return text;
}

Text sqlUnescape(const Text& text, const Text& engine) {
    if (isMsSql(engine) && text.find(msSqlQuote) != Text::npos) return replaceChar(text, msSqlQuote, "'");
    return replaceChar(replaceChar(text, '\x1D', "'"), '\x1C', "\\");
}

Text sqlDate(const Value& value, const Text& engine, bool asNull) {
    Date d = value.isDate() ? value.date() : dateArgument(value, "SQLDATE");
    if (d.empty() && (asNull || isMsSql(engine))) return "NULL";
    Value block = bSqlDate.value();
    Ymd parts = ymd(d);
    if (block.isBlock()) {
        if (d.empty()) {
            Text pattern = cSqlDate().trimmed().upper();
            return fill(pattern.empty() ? Text("AAAA-MM-DD") : pattern, "0000", "00", "00");
        }
        return asText(block.block()(Value(parts.day), Value(parts.month), Value(parts.year)));
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", parts.year, parts.month, parts.day);
    return Text(buffer);
}

Text sqlLiteral(const Value& value, bool asNull) {
    Text engine = engineType();
    if (value.isText()) return "'" + sqlEscape(value, engine).trimmed() + "'";
    if (value.isNumber() || value.isLogical()) return sqlEscape(value, engine);
    if (value.isDate()) {
        Text date = sqlDate(value, engine, asNull);
        return date == "NULL" ? date : "'" + date + "'";
    }
    return "NULL";
}

void bindSqlLiterals(Runtime& rt) {
    rt.function("STRSQL", &strSql);
    rt.function("STRSQLOFF", &strSqlOff);
    rt.function("SQLDATE", &sqlDateFunction);
    rt.function("CTOSQL", &ctoSql);
}

} // namespace core
