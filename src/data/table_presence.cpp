// DBISTABLE(xDsn, cTable, lCreate): whether a table exists on a data source, and, when asked,
// the making of a missing one: from the dictionary's structure when the dictionary lists it,
// else from the installation's structure file through its scripts.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/settings.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "script/runner.h"

namespace data {

using namespace xb;

namespace {

// The names of the connection's tables, in upper case.
bool listed(const Value& connection, const Text& table) {
    const Value tables = send(connection, "GetTables");
    if (!tables.isArray()) return false;
    const Text wanted = table.trimmed().upper();
    for (const Value& t : tables.array()) {
        const Value name = t.isArray() ? t.array().at1(1) : t;
        if (upperTrim(name) == wanted) return true;
    }
    return false;
}

// A connection object that did connect.
bool opened(const Value& connection) {
    if (!connection.isObject()) return false;
    const Value ok = connection.object()->get(runtime().symbol("lSuccess"));
    return !(ok.isLogical() && !ok.logical());
}

// The data source of the call: a connection as given, a name or symbol ("<", ".", "-"; an empty
// name is the company's) or, without one, the table's own (the company's for a table the
// dictionary does not list).
struct Source {
    Value connection;
    Text name;
};
Source sourceOf(const Value& dsn, const Text& table) {
    if (dsn.isObject()) return {dsn, textOf(dsn.object()->get(runtime().symbol("cDsn"))).trimmed()};
    Text name = dsn.isNil() ? dataSourceOf(table, false, false) : Text();
    if (name.empty()) {
        const Text given = dsn.isText() ? dsn.text().trimmed() : Text();
        name = resolveDataSource(given.empty() ? Text("<") : given);
    }
    return {openDataSource(name), name};
}

// A missing table made: the dictionary's structure check first; then, when the table is still
// missing, its structure file (exported from the dictionary when absent) through the
// installation's scripts.
void makeTable(const Value& connection, const Text& table) {
    const bool known = tableRow(table).has_value();
    if (known) call("CHECKTABLE", {Value(table)});
    if (listed(connection, table)) return;
    if (known && !host::fileExists(("STRUCT\\" + table + ".TXT").view()))
        script::runInstallationScript("EJMIMPDATOS", {Value(table), Value(), Value(true)});
    script::runInstallationScript("VXCREATEFROMTXT", {Value(table)});
}

} // namespace

bool tablePresent(const Value& dsn, const Value& table, bool create) {
    if (!table.isText()) {
        core::upcall::showError("cTable"_t, core::asText(table) + " debe ser CHAR en DBISTABLE " +
                                                textOf(cOldScript.value()));
        return false;
    }
    const Text name = table.text().trimmed();
    const Source source = sourceOf(dsn, name);
    if (!opened(source.connection)) {
        core::upcall::showError("No fue posible Abrir la BD " + source.name + "\r\nPara la Tabla " + name,
                                "DBISTABLE"_t);
        return false;
    }
    if (listed(source.connection, name)) return true;
    if (!create) return false;
    makeTable(source.connection, name);
    const bool made = listed(source.connection, name);
    lCreateTable.setValue(Value(made));
    loadTables(true);
    return made;
}

void bindTablePresence(Runtime& rt) {
    rt.function("DBISTABLE", [](const Value& dsn, const Value& table, bool create) {
        return tablePresent(dsn, table.isNil() ? Value("VXINV"_t) : table, create);
    });
}

} // namespace data
