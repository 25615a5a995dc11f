// Temporary tables (SQLCREATEMPO, SQLDROPTEMPO) and emptying a dictionary table (SQLZAP). A
// temporary table joins the dictionary's table list as {"TEMPO", NAME, data source, ...} only once
// it was made, and only a table made here is ever emptied or dropped as temporary: a name that
// already belongs to a table of the database is never touched.
#include "core/conversions.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/connection_rows.h"
#include "data/dictionary.h"
#include "data/open_table.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/values.h"

#include <map>

namespace data {

using namespace xb;

namespace {

Setting<Value> lTemporal{"lTemporal"};

// How each table registered here was made: true for a server temporary table (dropped with
// DROP TEMPORARY TABLE, which cannot reach a permanent table of the same name).
struct MadeTables {
    std::map<std::string, bool> temporary;
};
MadeTables& made() {
    return runtimeState<MadeTables>();
}

std::optional<std::size_t> registeredAt(const Text& name) {
    Array& list = tableList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].isArray() && textOf(list[i].array().at1(tabNumber)).trimmed() == "TEMPO" &&
            upperTrim(list[i].array().at1(tabName)) == name)
            return i;
    return std::nullopt;
}

void registerTemporary(const Text& name, const Text& dsn, bool temporary) {
    if (!registeredAt(name))
        keepTable(Array{Value(Text("TEMPO")), Value(name), Value(dsn), Value(Text()), Value(Text()), Value(),
                        Value(Text()), Value(Text()), Value(), Value(true), Value()});
    made().temporary[std::string(name.view())] = temporary;
}

Text engineOf(const Value& connection) {
    Text type = upperTrim(connection.object()->get(runtime().symbol("cType")));
    return type.empty() ? upperTrim(core::cTypeBD.value()) : type;
}

// The columns {name, type, length, decimals} of a statement, from a structure-only open.
Array sourceStructure(const Text& source, const Value& connection) {
    Value opened = openTable(Value(source), Value(false), connection, Value(false), Value(false),
                             Value(false), Value(), Value());
    auto* t = dynamic_cast<TTable*>(opened.object());
    if (!t) return Array{};
    Array structure;
    for (const Value& c : t->columns()) {
        const Array& column = c.array();
        structure.append(Value(Array{Value(upperTrim(column.at1(colName))), column.at1(colType),
                                     column.at1(colLength), column.at1(colDecimals)}));
    }
    t->End(true);
    return structure;
}

// A permanent table with the columns of the source, through the connection's own table creation
// when it has one.
bool createPermanent(const Text& name, const Text& source, const Value& connection) {
    Class* c = connection.object()->klass();
    if (c && c->find(runtime().symbol("CreateTableVx"))) {
        Array structure = sourceStructure(source, connection);
        if (structure.empty()) return false;
        send(connection, "CreateTableVx", {Value(name), Value(structure), core::cDbEngine.value()});
    } else {
        executeOn(connection, "CREATE TABLE " + name + " " + source + " LIMIT 0");
    }
    return tableExistsOn(connection, name);
}

// SQLCREATEMPO(cName, cFrom, cWhere, cDsn, lForce): the name of a temporary table holding the
// columns (and, with cWhere, the rows) of cFrom; "" when it could not be made.
Text createTemporary(const Text& nameArg, const Value& fromArg, const Value& whereArg, const Value& dsnArg,
                     bool force) {
    Text name = nameArg.trimmed().upper();
    if (name.empty()) return Text();
    const Text from = fromArg.isText() && !fromArg.text().trimmed().empty() ? fromArg.text().trimmed() : name;
    const Text where = whereArg.isText() ? whereArg.text() : Text(" WHERE 1=0");
    Text dsn = dsnArg.isText() && !dsnArg.text().trimmed().empty() ? dsnArg.text().trimmed()
                                                                   : textOf(cDsnData.value()).trimmed();
    dsn = resolveDataSource(dsn);
    const bool registered = registeredAt(name).has_value();
    Value connection = openDataSource(dsn);
    if (!connection.isObject()) return Text();
    send(connection, "Use"); // the native connection is shared: its database first
    const Text engine = engineOf(connection);
    const bool files = engine == "ADS" || engine == "ADT" || engine == "DBF";
    if (registered && !force && !files) return name;
    const Text source = from.find('*') != Text::npos ? from : "SELECT * FROM " + from;

    if (files || !lTemporal.value().isLogical() || !lTemporal.value().logical()) {
        // A permanent table: one made here is emptied (files) or kept; a table that was there
        // before is used as it is and never registered, so nothing here empties or drops it.
        if (tableExistsOn(connection, name)) {
            if (!registered) return name;
            if (files || force) executeOn(connection, "DELETE FROM " + name);
            return name;
        }
        if (!createPermanent(name, source, connection)) return Text();
        registerTemporary(name, dsn, false);
        return name;
    }

    auto it = made().temporary.find(std::string(name.view()));
    if (registered && force && it != made().temporary.end() && it->second)
        executeOn(connection, "DROP TEMPORARY TABLE IF EXISTS " + name);
    const Text statement = "CREATE TEMPORARY TABLE IF NOT EXISTS " + name + " " + source + " " + where;
    bool done = false;
    for (int attempt = 0; attempt < 100 && !done; ++attempt) {
        done = executeOn(connection, statement);
        if (!done && core::upcall::defined("SYSREFRESH")) core::upcall::servePendingMessages();
    }
    if (!done) return Text();
    registerTemporary(name, dsn, true);
    return name;
}

// SQLDROPTEMPO(cName): drops a temporary table registered here; false for any other name.
bool dropTemporary(const Text& nameArg) {
    const Text name = nameArg.trimmed().upper();
    auto at = registeredAt(name);
    if (!at) return false;
    const Text dsn = textOf(tableList()[*at].array().at1(tabDsn));
    Value connection = openDataSource(dsn);
    if (!connection.isObject()) return false;
    send(connection, "Use");
    auto it = made().temporary.find(std::string(name.view()));
    const bool temporary = it == made().temporary.end() || it->second;
    if (!executeOn(connection, (temporary ? "DROP TEMPORARY TABLE " : "DROP TABLE ") + name)) return false;
    forgetTable(name);
    made().temporary.erase(std::string(name.view()));
    return true;
}

// The rows a count reads: NIL when nothing could be read, else the number.
Value countOf(const Value& connection, const Text& table) {
    auto rows = rowsOf(connection, "SELECT COUNT(*) FROM " + table);
    if (!rows || rows->empty() || !rows->at1(1).isArray()) return Value();
    Value n = rows->at1(1).array().at1(1);
    if (n.isText()) n = core::readNumber(n.text().trimmed());
    return n;
}

// Only a count of none is an empty table: one that cannot be read says nothing.
bool emptyCount(const Value& n) {
    return n.isNumber() && n.number() == 0;
}

// SQLZAP(cTable): empties a table of the dictionary, on the table's own data source.
bool zapTable(const Text& tableArg) {
    const Text table = tableArg.trimmed();
    if (!tableRow(table)) return false;
    Value connection = openDataSource(dataSourceOf(table, false, false));
    if (!connection.isObject()) return false;
    send(connection, "Use");
    const Value before = countOf(connection, table);
    if (before.isNil()) {
        core::upcall::showError(textOf(cMsgOdbc.value()) + "\r\nSELECT COUNT(*) FROM " + table,
                                "ERROR:NO SQLZAP");
        return false;
    }
    if (emptyCount(before)) return true;
    const Text statement = "DELETE FROM " + table + " WHERE 1=1";
    executeOn(connection, statement);
    if (emptyCount(countOf(connection, table))) return true;
    if (!executeOn(connection, statement)) {
        core::upcall::showError(textOf(cMsgOdbc.value()) + "\r\n" + statement, "ERROR:NO SQLZAP");
        return false;
    }
    return true;
}

} // namespace

void bindTemporaryTables(Runtime& rt) {
    rt.function("SQLCREATEMPO", &createTemporary, defaults(Value(), Value(), Value(), false));
    rt.function("SQLDROPTEMPO", &dropTemporary);
    rt.function("SQLZAP", &zapTable);
}

} // namespace data
