// The SQL text functions scripts call by name: pieces of a statement (its select list, its table,
// its condition), conditions built from values (a range, a key of several columns), the column
// list of a table and the display picture of a column. Every search skips quoted literals, so a
// keyword or a table name inside a value is never taken for part of the statement.
#include "core/conversions.h"
#include "core/core.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/open_table.h"
#include "data/query_text.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/operators.h"
#include "script/runner.h"

#include <map>

namespace data {

using namespace xb;

namespace {

Setting<Value> aFieldPict{"aFieldPict"};

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The columns of each table asked for, by upper-case name, kept for the process.
struct StructureCache {
    std::map<std::string, Array> tables;
};
StructureCache& structures() {
    return runtimeState<StructureCache>();
}

// GETSQLSELECT(cSql, lToWhere): the statement up to " FROM " (or up to " WHERE ").
Text sqlSelect(const Text& sql, bool toWhere) {
    const std::size_t at = findOutsideQuotes(sql, toWhere ? " WHERE " : " FROM ");
    return at == Text::npos ? sql : sql.substr(0, at);
}

// SQLTABLE(cSql): the text after the first " FROM ".
Text sqlTableText(const Text& sql) {
    const std::size_t at = findOutsideQuotes(sql, " FROM ");
    return at == Text::npos ? Text() : sql.substr(at + 6);
}

// KILLWHERE(cText): the text without its leading "WHERE" words.
Text killWhere(Text text) {
    text = text.trimmedLeft();
    while (text.size() >= 5 && text.substr(0, 5).upper() == "WHERE" &&
           (text.size() == 5 || !isNameChar(text[5])))
        text = text.substr(5).trimmedLeft();
    return text;
}

// ADDWHERE(cWhere, cAdd, cOp): the two joined by the operator; an added "WHERE" only makes sure the
// condition begins with " WHERE ". Neither side brings a second WHERE into the result.
Text addWhere(Text where, const Value& addArg, const Text& op) {
    Text add = textOf(addArg);
    if (add.trimmed().upper() == "WHERE")
        return where.trimmed().empty() ? Text() : " WHERE " + killWhere(where);
    if (add.trimmed().empty()) return where;
    if (where.trimmed().empty()) return add;
    return where + op + killWhere(add);
}

// SQLSETWHERE(cSql, cCond): the condition right after " WHERE " (the caller adds its connector);
// a statement without one gets " WHERE " + cCond before its GROUP BY, HAVING, ORDER BY or LIMIT,
// where a condition can stand.
Text sqlSetWhere(const Text& sql, const Text& condition) {
    if (std::size_t at = findOutsideQuotes(sql, " WHERE "); at != Text::npos)
        return sql.substr(0, at + 7) + condition + sql.substr(at + 7);
    std::size_t before = Text::npos;
    for (std::string_view word : {" GROUP BY ", " HAVING ", " ORDER BY ", " LIMIT "})
        before = std::min(before, findOutsideQuotes(sql, word));
    if (before == Text::npos) return sql + " WHERE " + condition;
    return sql.substr(0, before) + " WHERE " + condition + sql.substr(before);
}

bool emptyBound(const Value& v) {
    return !v.isNumber() && isEmptyValue(v);
}

// GETWHEREAND(cField, xFrom, xTo, lAll): the condition of a range of values.
Text whereAnd(const Text& field, const Value& from, const Value& to, bool all) {
    if (isEmptyValue(from) && isEmptyValue(to) && all) return " 1=1 ";
    if (exactEqual(from, to)) return field + core::comparison("=", from);
    if (emptyBound(from)) return field + core::comparison("=", to);
    if (emptyBound(to)) return field + core::comparison("=", from);
    return "(" + field + core::comparison(">=", from) + " AND " + field + core::comparison("<=", to) + ")";
}

Text buildConcat(const Text& fields) {
    return fields.find(',') != Text::npos ? " CONCAT(" + fields + ")" : fields;
}

Text ifToCase(const Text& text) {
    Value rewritten = script::runInstallationScript("SQLIFTOCASE", {Value(text)});
    return rewritten.isText() ? rewritten.text() : text;
}

} // namespace

// ONLYFIELDS(cKey): the column names of a key text, joined by ",": the names that are not called
// as functions ("DTOS(FECHA)+STR(NUM,10)" gives "FECHA,NUM"); literals and numbers are left out.
Text onlyFields(const Text& key) {
    Text out;
    const std::string_view s = key.view();
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = s.find(c, i + 1);
            i = close == std::string_view::npos ? s.size() : close + 1;
            continue;
        }
        if (!isNameChar(c)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && isNameChar(s[end]))
            ++end;
        std::size_t next = end;
        while (next < s.size() && s[next] == ' ')
            ++next;
        const bool function = next < s.size() && s[next] == '(';
        const bool number = c >= '0' && c <= '9';
        if (!function && !number) out += (out.empty() ? "" : ",") + Text(s.substr(i, end - i)).upper();
        i = end;
    }
    return out;
}

// ODBCSTRUCT(cTable): the columns of a table {name, type, length, decimals}, read once per table
// from a structure-only open.
Array tableStructure(const Text& table) {
    const Text name = table.trimmed().upper();
    auto& cache = structures().tables;
    if (auto found = cache.find(std::string(name.view())); found != cache.end()) return found->second;
    Value opened = openTable(Value("SELECT * FROM " + table.trimmed()), Value(false), Value(), Value(),
                             Value(false), Value(), Value(), Value());
    auto* t = dynamic_cast<TTable*>(opened.object());
    if (!t) return Array{};
    Array columns = t->columns().deepCopy();
    t->End(true);
    if (!columns.empty()) cache[std::string(name.view())] = columns;
    return columns;
}

namespace {

// CTOKENWHERE(cKey, xValue, cTable, lSqlDate): the condition that finds a key's value. A key of
// one column compares it whole; a composite key ("A+B" or "A,B") takes, for a text column, the
// next column-width characters of the value, for any other the element of the comma-separated
// value at the column's place in the key, turned to the column's type.
Text tokenWhere(const Text& key, const Value& value, const Text& table, bool sqlDate) {
    if (key.find(',') == Text::npos && key.find('+') == Text::npos)
        return key.trimmed() + core::comparison("=", value);
    const Array columns = tableStructure(table);
    const std::vector<Text> names = core::splitPieces(onlyFields(key), ",");
    const Text whole = core::asText(value);
    const std::vector<Text> elements = core::splitPieces(whole, ",");
    std::size_t offset = 0;
    Text out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::optional<Array> column;
        for (const Value& c : columns)
            if (upperTrim(c.array().at1(colName)) == names[i]) column = c.array();
        if (!column) continue;
        const Text type = upperTrim(column->at1(colType));
        Text condition;
        if (type == "C" || type == "M") {
            const auto width = static_cast<std::size_t>(TTable::number(column->at1(colLength)));
            const Text piece = offset < whole.size() ? whole.substr(offset, width) : Text();
            offset += width;
            condition = names[i] + core::comparison("=", Value(piece));
        } else {
            const Text piece = i < elements.size() ? elements[i].trimmed() : Text();
            if (type == "D" && !sqlDate) {
                // A double quote in the value would end the date's text and let the rest into the
                // statement: it is left out.
                condition = names[i] + "=CTOD(\"" + replaceAll(piece, "\"", "") + "\")";
            } else if (type == "D") {
                condition = names[i] + core::comparison("=", call("CTOD", {Value(piece)}));
            } else if (type == "N" || type == "I") {
                condition = names[i] + core::comparison("=", core::readNumber(piece));
            } else if (type == "L") {
                condition = names[i] + core::comparison("=", Value(piece.upper() == ".T." || piece == "1"));
            } else {
                condition = names[i] + core::comparison("=", Value(piece));
            }
        }
        out += (out.empty() ? "" : " AND ") + condition;
    }
    return out;
}

// FIELDPICTURE(cTable, cField, lThousands): the display picture of a numeric column, from its width
// and decimals; "" for a column of another type or one the database lacks.
Text fieldPicture(const Text& table, const Text& field, bool thousands) {
    const Text t = table.trimmed().upper(), f = field.trimmed().upper();
    Array cache = aFieldPict.value().isArray() ? aFieldPict.value().array() : Array{};
    for (const Value& r : cache)
        if (upperTrim(r.array().at1(1)) == t && upperTrim(r.array().at1(2)) == f &&
            exactEqual(r.array().at1(4), Value(thousands)))
            return textOf(r.array().at1(3));
    Value exists = script::runInstallationScript(
        "ISFIELDMYSQL", {Value(dataSourceOf(t, false, false)), Value(t), Value(f), Value(false)});
    const Array columns = tableStructure(t);
    Text picture;
    for (const Value& c : columns) {
        if (upperTrim(c.array().at1(colName)) != f) continue;
        if (exists.isLogical() && !exists.logical()) break;
        if (upperTrim(c.array().at1(colType)) == "N")
            picture = textOf(call("BUILDPICTURE",
                                  {c.array().at1(colLength), c.array().at1(colDecimals), Value(thousands)}));
    }
    cache.append(Value(Array{Value(t), Value(f), Value(picture), Value(thousands)}));
    aFieldPict.setValue(Value(cache));
    return picture;
}

// TABLELOWER(oDb, cSql): every table of the connection's list written in lower case in the text,
// as whole words outside literals.
Text tableLower(Value db, Text sql) {
    if (!db.isObject()) db = openDataSource(textOf(cDsnData.value()).trimmed());
    if (!db.isObject()) return sql;
    Value tables = send(db, "GetTables");
    if (!tables.isArray()) return sql;
    for (const Value& t : tables.array()) {
        const Text name = t.isArray() ? textOf(t.array().at1(1)).trimmed() : textOf(t).trimmed();
        if (!name.empty()) sql = lowerNameOutsideQuotes(sql, name);
    }
    return sql;
}

} // namespace

void bindStatementText(Runtime& rt) {
    rt.function("GETSQLSELECT", &sqlSelect, defaults(false));
    rt.function("SQLTABLE", &sqlTableText);
    rt.function("CTABLE", [](const Text& sql) { return statementTable(sql.upper()); });
    rt.function("TABLENAME", [](const Text& sql) { return statementTable(sql); });
    rt.function("KILLWHERE", &killWhere);
    rt.function("ADDWHERE", &addWhere, defaults(""_t, Value(), " AND "_t));
    rt.function("SQLSETWHERE", &sqlSetWhere);
    rt.function("GETWHEREAND", &whereAnd, defaults(Value(), Value(), true));
    rt.function("BUILDCONCAT", &buildConcat);
    rt.function("CIFTOMSQL", &ifToCase);
    rt.function("ONLYFIELDS", [](const Text& key) { return onlyFields(key); });
    rt.function("ODBCSTRUCT", [](const Text& table) { return tableStructure(table).deepCopy(); });
    rt.function("CTOKENWHERE", &tokenWhere, defaults(Value(), ""_t, true));
    rt.function("FIELDPICTURE", &fieldPicture, defaults(false));
    rt.function("TABLELOWER", &tableLower);
}

} // namespace data
