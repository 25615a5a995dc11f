// Conditions of SQL statements: a comparison with its literal (GETWHERE) and the lists, LIKE forms
// and ranges built from it. Every value is escaped exactly once, as the last step before it is
// quoted, and nothing rewrites it afterwards, so no value can end its literal.
#include "core/conversions.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"

namespace core {

using namespace xb;

namespace {

// A LIKE template such as "LIKE[X%]" or "NOT_LIKE[%X%]": its own marks become SQL first, and only
// then does the escaped value take the place of each X.
Text likeForm(const Text& op, const Text& escaped) {
    std::string out;
    std::string_view s = op.view();
    for (std::size_t at = 0; at <= s.size();) {
        std::size_t x = s.find('X', at);
        std::string_view part = s.substr(at, x == std::string_view::npos ? std::string_view::npos : x - at);
        Text piece =
            replaceAll(replaceAll(replaceAll(Text(part), "NOT_LIKE", " NOT LIKE"), "[", " '"), "]", "'");
        out.append(piece.view());
        if (x == std::string_view::npos) break;
        out.append(escaped.view());
        at = x + 1;
    }
    return " " + Text(out) + " ";
}

Text getWhere(Value op, Value value, std::optional<Text> type) {
    const Value* v = &value.deref();
    Text oper = op.deref().isText() ? op.deref().text() : Text();
    Value swapped;
    if (v->isNil() && op.deref().isText() && !oper.empty()) {
        swapped = op.deref();
        v = &swapped;
        oper = "=";
    } else if (op.deref().isNil()) {
        oper = "=";
    }
    char letter = type && !type->empty() ? upperChar((*type)[0]) : 0;
    return comparison(oper, *v, letter);
}

Text getWhereMemo(Value op, Value value, std::optional<Text> engine) {
    Text e = engine && !engine->empty() ? engine->upper() : engineType();
    Text oper = op.deref().isText() ? op.deref().text().trimmed() : Text("=");
    const Value& v = value.deref();
    bool empty = v.isNil() || (v.isText() && v.text().trimmed().empty());
    if (isMsSql(e) && empty) {
        if (oper == "=") return " IS NULL ";
        if (oper == "<>") return " IS NOT NULL ";
        return " NULL ";
    }
    return getWhere(op, value, std::nullopt);
}

Text getWhereOr(const Text& field, const std::optional<Array>& values, const std::optional<Text>& op,
                const std::optional<Text>& prefix) {
    Array list = values.value_or(Array{});
    if (list.empty()) return Text();
    Text oper = op.value_or("=");
    Text out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Value v = list[i].isArray() ? list[i].array().at1(1) : list[i];
        if (i) out += " OR ";
        out += field + comparison(oper, v);
    }
    return prefix.value_or("") + "(" + out + ")";
}

Text inList(const Text& field, const std::optional<Array>& values, const char* word) {
    Array list = values.value_or(Array{Value("00001"), Value("00002"), Value("00003")});
    Text out = field + word + "(";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ",";
        out += comparison("", list[i]);
    }
    return out + ")";
}

Text getWhereIn(const std::optional<Text>& field, const std::optional<Array>& values) {
    return inList(field.value_or("MOC_CODSUC"), values, " IN ");
}

Text getWhereInNot(const std::optional<Text>& field, const std::optional<Array>& values) {
    return inList(field.value_or("MOC_CODSUC"), values, " NOT IN ");
}

Text whereGet(Value value, const std::optional<Text>& op) {
    Text oper = op.value_or("=");
    const Value& v = value.deref();
    if (oper.trimmed().upper() == "LIKE" && v.isText()) {
        Text escaped = sqlEscape(Value(v.text().trimmed()), engineType());
        return " LIKE '%" + escaped + "%'";
    }
    return comparison(oper, v);
}

Text vxWhere(const Text& field, const std::optional<Text>& op, Value value, Value upper,
             const std::optional<Text>& extra) {
    Text condition;
    if (!upper.deref().isNil()) {
        std::vector<Value> args{Value(field), value.deref(), upper.deref()};
        condition = asText(upcall::callByName("GETWHEREAND", args));
    } else {
        condition = field + comparison(op.value_or("="), value.deref());
    }
    Text before = extra.value_or("");
    return before.trimmed().empty() ? condition : before + " AND " + condition;
}

// SQLGETWHERE(cSql): the WHERE part of a statement, up to its ORDER BY.
Text sqlGetWhere(const Text& sql) {
    Text upper = sql.upper();
    std::size_t where = upper.find(" WHERE ");
    if (where == Text::npos) return "  ";
    std::size_t order = upper.find("ORDER BY ", where);
    Text part = sql.substr(where, order == Text::npos ? Text::npos : order - where);
    return " " + part + " ";
}

// CTABLE32(cSql): the first table after FROM, upper case.
Text cTable32(const Text& sql) {
    Text text = replaceAll(replaceAll(sql, "\r", " "), "\n", " ").upper();
    std::size_t from = text.find(" FROM ");
    if (from == Text::npos) return Text();
    Text rest = text.substr(from + 6).trimmed();
    std::size_t end = rest.find(' ');
    Text word = end == Text::npos ? rest : rest.substr(0, end);
    return replaceAll(word, "(", "");
}

} // namespace

namespace {

Text comparisonOf(const Text& op, const Value& value, char type, bool undoSubstitutes) {
    Text engine = engineType();
    char letter = type ? type : value.typeLetter();
    // A number or logical stands bare only when it really is one; anything else is quoted.
    if ((letter == 'N' && value.isNumber()) || (letter == 'L' && value.isLogical()))
        return op + sqlEscape(value, engine);
    if (letter == 'D' && (value.isDate() || value.isNil())) {
        Text out = op + sqlLiteral(value.isNil() ? Value(Date{}) : value);
        if (isMsSql(engine) && out.find("NULL") != Text::npos) {
            out = replaceAll(out, "<>", " IS NOT ");
            out = replaceAll(out, "=", " IS ");
        }
        return out;
    }
    Text text = value.isText() ? value.text().trimmed() : asText(value).trimmed();
    Text escaped = sqlEscape(Value(undoSubstitutes ? sqlUnescape(text, engine) : text), engine);
    if (op.find("LIKE[") != Text::npos) return likeForm(op, escaped);
    return op + "'" + escaped + "'";
}

} // namespace

Text comparison(const Text& op, const Value& value, char type) {
    return comparisonOf(op, value, type, true);
}

Text exactComparison(const Text& op, const Value& value, char type) {
    return comparisonOf(op, value, type, false);
}

void bindSqlConditions(Runtime& rt) {
    rt.function("GETWHERE", &getWhere);
    rt.function("GETWHEREMEMO", &getWhereMemo);
    rt.function("GETWHEREOR", &getWhereOr);
    rt.function("GETWHEREIN", &getWhereIn);
    rt.function("GETWHEREINNOT", &getWhereInNot);
    rt.function("WHEREGET", &whereGet);
    rt.function("VXWHERE", &vxWhere);
    rt.function("SQLGETWHERE", &sqlGetWhere);
    rt.function("CTABLE32", &cTable32);
}

} // namespace core
