// Small readers that build one statement, hand it to the data layer by name and keep one value,
// and the join and update statements built from the dictionary's links.
#include "core/conversions.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"

#include <chrono>

namespace core {

using namespace xb;

namespace {

Value send(const Value& object, std::string_view message, std::vector<Value> args = {}) {
    return runtime().send(object, message, Args(args));
}

// Ends a table object on every way out of a reader.
struct TableHold {
    Value table;
    ~TableHold() {
        if (table.isObject()) {
            Value ignored;
            xb::recover([&] { send(table, "End"); }, &ignored);
        }
    }
};

// A key of several columns ("A+B" or "A,B") compared as one: CONCAT(A,B).
Text keyExpression(const Text& key) {
    Text k = key.trimmed();
    if (k.upper().startsWith("CONCAT")) return k;
    if (k.find('+') == Text::npos && k.find(',') == Text::npos) return k;
    std::string out;
    for (char c : k.view())
        out.push_back(c == '+' ? ',' : c);
    return "CONCAT(" + Text(out) + ")";
}

Value firstColumn(const Text& sql) {
    TableHold hold{upcall::openTable(sql)};
    if (!hold.table.isObject()) return Value();
    if (!textOf(send(hold.table, "cError")).empty()) return Value();
    if (send(hold.table, "RecCount").number() < 1) return Value();
    return send(hold.table, "FieldGet", {Value(1)});
}

// SEEKFIELD / SQLFIELDGET(cTable, cKey, xValue, cField)
Value seekField(const Text& table, const Text& key, Value value, std::optional<Text> field) {
    Text column = field && !field->empty() ? *field : key;
    Text sql = "SELECT " + column + " FROM " + table + " WHERE  " + keyExpression(key) +
               comparison("=", value.deref());
    return firstColumn(sql);
}

// SQLGETFIELD(cTable, cField, cKey, xValue): with no value to compare there is nothing to read.
Value sqlGetField(const Text& table, const Text& field, const std::optional<Text>& key, Value value) {
    const Value& v = value.deref();
    if (v.isNil()) return Value();
    Text engine = engineType();
    Text where = " WHERE " + key.value_or(field) + comparison("=", v);
    Text sql;
    if (isMsSql(engine) || engine.startsWith("ADS"))
        sql = "SELECT TOP 1 " + field + " FROM " + table + where;
    else if (engine.startsWith("DBF"))
        sql = "SELECT " + field + " FROM " + table + where;
    else
        sql = "SELECT " + field + " FROM " + table + where + " LIMIT 1";
    return firstColumn(sql);
}

Value sqlGetValue(const Text& sql) {
    return firstColumn(sql);
}

// NOTFOUND(cTable, cField, xValue, cMessage): .T. when no row has that value.
bool notFound(const Text& table, const Text& field, Value value, std::optional<Text> message) {
    TableHold hold{upcall::openTable("SELECT " + field + " FROM " + table + " WHERE " + field +
                                     comparison("=", value.deref()))};
    bool found = hold.table.isObject() && send(hold.table, "RecCount").number() > 0;
    if (found && message && !message->empty()) upcall::showInformation(*message, "Advertencia");
    return !found;
}

// SPACEFIELD(cTable, cField): blanks as wide as the column.
Text spaceField(const Text& table, const Text& field) {
    TableHold hold{upcall::openTable("SELECT " + field + " FROM " + table + " WHERE 1=0")};
    if (!hold.table.isObject()) return Text();
    long long width = send(hold.table, "FieldLen", {Value(field)}).integer();
    return Text(static_cast<std::size_t>(std::max(0LL, width)), ' ');
}

// VXSQLROW(nColumn, xDefault): a column of the row SQLGET read last.
Value vxSqlRow(long long column, Value fallback) {
    Value row = aRow.value();
    Value empty = aRowEmpty.value();
    Array source =
        row.isArray() && !row.array().empty() ? row.array() : (empty.isArray() ? empty.array() : Array{});
    if (column < 1) return fallback;
    Value v = source.at1(static_cast<std::size_t>(column));
    const Value& d = fallback.deref();
    if (v.isLogical() || v.isNil() || d.isNil()) return v.isNil() ? d : v;
    if (v.typeLetter() != d.typeLetter()) return convertTo(v, d.typeLetter());
    return v;
}

// JOINTABLE(cTable1, cTable2, cKind): the join of two linked tables, from VXLINK.
Text joinTable(const std::optional<Text>& first, const std::optional<Text>& second,
               const std::optional<Text>& kind) {
    Text a = first.value_or("NMRECIBOS").trimmed().upper();
    Text b = second.value_or("NMHISTORICO").trimmed().upper();
    Text how = kind.value_or("INNER");
    Value cache = aJoinTable.value();
    if (!cache.isArray()) {
        cache = Value(Array{});
        aJoinTable.setValue(cache);
    }
    for (const Value& entry : cache.array()) {
        Array e = entry.array();
        if (textOf(e.at1(1)) == a && textOf(e.at1(2)) == b)
            return how + " JOIN " + b + " ON " + textOf(e.at1(3));
    }
    auto read = [&](const Text& s, const Text& d) {
        upcall::sqlGet("VXLINK", "LNK_FIELDS,LNK_FIELDD,LNK_WHERE",
                       "LNK_TABLES" + comparison("=", Value(s)) + " AND LNK_TABLED" +
                           comparison("=", Value(d)));
        Value r = aRow.value();
        return r.isArray() && r.array().size() >= 2 && !textOf(r.array()[0]).trimmed().empty() ? r.array()
                                                                                               : Array{};
    };
    Array row = read(a, b);
    if (row.empty()) row = read(b, a);
    if (row.empty() || textOf(row[1]).trimmed().empty()) {
        upcall::showError("Tabla " + a + " no tiene Vinculo con Tabla " + b, "");
        return Text();
    }
    std::vector<Text> from = splitPieces(textOf(row[0]).trimmed()),
                      to = splitPieces(textOf(row[1]).trimmed());
    Text condition;
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (i) condition += " AND ";
        condition += from[i].trimmed() + "=" + to[i].trimmed();
    }
    cache.array().append(Value(Array{Value(a), Value(b), Value(condition)}));
    return how + " JOIN " + b + " ON " + condition;
}

Text fieldList(const Text& fields) {
    Text f = fields.trimmed();
    return f.find(',') != Text::npos ? "CONCAT(" + f + ")" : f;
}

Text innerClause(const Array& link) {
    Text key = textOf(link.at1(1));
    std::size_t dot = key.find('.');
    Text destination = dot == Text::npos ? key : key.substr(dot + 1);
    return " INNER JOIN " + destination + " ON " + fieldList(textOf(link.at1(2))) + "=" +
           fieldList(textOf(link.at1(3)));
}

Array linksOf(const Text& table) {
    Value v = upcall::links(table.trimmed().upper());
    return v.isArray() ? v.array() : Array{};
}

// GETSQLINNER(cTable, cLinked): the INNER JOIN of one link.
Text getSqlInner(const Text& table, const Text& linked) {
    Text key = table.trimmed().upper() + "." + linked.trimmed().upper();
    for (const Value& link : linksOf(table))
        if (link.isArray() && textOf(link.array().at1(1)).trimmed().upper() == key)
            return innerClause(link.array());
    return Text();
}

// GETSQLINNERALL(cTable, cLeaveOut): the INNER JOIN of every link, one for each line.
Text getSqlInnerAll(const Text& table, const std::optional<Text>& leaveOut) {
    std::vector<Text> skip = splitPieces(leaveOut.value_or("").upper());
    std::vector<Text> seen;
    Text out;
    for (const Value& link : linksOf(table)) {
        if (!link.isArray()) continue;
        Text key = textOf(link.array().at1(1)).trimmed().upper();
        std::size_t dot = key.find('.');
        Text destination = dot == Text::npos ? key : key.substr(dot + 1);
        bool left = false;
        for (const Text& s : skip)
            left = left || s.trimmed() == destination;
        for (const Text& s : seen)
            left = left || s == key;
        if (left) continue;
        seen.push_back(key);
        if (!out.empty()) out += "\r\n";
        out += innerClause(link.array());
    }
    return out;
}

// GETSQLFIELD(cTable, cFields): the column names of a query, comma-separated.
Text getSqlField(const Text& table, const std::optional<Text>& fields) {
    TableHold hold{upcall::openTable("SELECT " + fields.value_or("*") + " FROM " + table + " WHERE 1=0")};
    if (!hold.table.isObject()) return Text();
    long long count = send(hold.table, "FCount").integer();
    Text out;
    for (long long i = 1; i <= count; ++i) {
        if (i > 1) out += ",";
        out += textOf(send(hold.table, "FieldName", {Value(i)})).trimmed();
    }
    return out;
}

// SQLUPDATE_JOIN(cTables, cInner, xFields, xValues, cWhere, lView, oDb): the update's own result.
bool sqlUpdateJoin(const Text& tables, const Value& inner, Value fields, Value values,
                   const std::optional<Text>& where, bool view, Value connection) {
    const Text usage = "SQLUPDATEINNER(cTable,cInner,cField,cUpdate,cWhere,lView,oDb) "_t;
    bool noFields =
        fields.deref().isNil() || (fields.deref().isText() && fields.deref().text().trimmed().empty());
    if (noFields) {
        upcall::showError("Requiere parámetro cField, "_t + usage, "");
        return false;
    }
    if (textOf(inner).trimmed().empty()) {
        upcall::showError("Requiere parámetro cInner, "_t + usage, "");
        return false;
    }
    Array names = fields.deref().isArray() ? fields.deref().array() : Array{fields.deref()};
    Array news = values.deref().isArray() ? values.deref().array() : Array{values.deref()};
    Text set;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) set += ",";
        set += textOf(names[i]).trimmed() + comparison("=", news.at1(i + 1));
    }
    Text condition = where.value_or("");
    if (!condition.trimmed().empty() && !condition.upper().trimmedLeft().startsWith("WHERE"))
        condition = " WHERE " + condition;
    else if (!condition.trimmed().empty())
        condition = " " + condition.trimmedLeft();
    Text sql = "UPDATE " + tables.trimmed() + " " + textOf(inner).trimmed() + " SET " + set + condition;
    cSql.setValue(Value(sql));
    if (view) upcall::showInformation(sql, "SQLUPDATE_JOIN");
    std::vector<Text> tableNames = splitPieces(tables.trimmed());
    Text first = tableNames.empty() ? Text() : tableNames[0].trimmed();
    if (std::size_t blank = first.find(' '); blank != Text::npos) first = first.substr(0, blank);
    Value db = connection.deref().isObject() ? connection.deref() : upcall::connectionOf(first);
    auto start = std::chrono::steady_clock::now();
    Value answer = send(db, "Execute", {Value(sql)});
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Value trace = lTracerSql.value();
    if (trace.isLogical() && trace.logical()) {
        upcall::traceStatement({Value(sql), Value(first), send(db, "cDsn"), Value(seconds),
                                upcall::callStack(), cVxXbaseLine.value()});
    }
    const Value& a = answer.deref();
    if (a.isLogical()) return a.logical();
    if (a.isNumber()) return a.number() >= 0;
    return a.isObject();
}

} // namespace

void bindSqlReaders(Runtime& rt) {
    rt.function({"SEEKFIELD", "SQLFIELDGET"}, &seekField);
    rt.function("SQLGETFIELD", &sqlGetField);
    rt.function("SQLGETVALUE", &sqlGetValue);
    rt.function("NOTFOUND", &notFound);
    rt.function("SPACEFIELD", &spaceField);
    rt.function("VXSQLROW", &vxSqlRow);
    rt.function("JOINTABLE", &joinTable);
    rt.function("GETSQLINNER", &getSqlInner);
    rt.function("GETSQLINNERALL", &getSqlInnerAll);
    rt.function("GETSQLFIELD", &getSqlField);
    rt.function("SQLUPDATE_JOIN", &sqlUpdateJoin);
}

} // namespace core
