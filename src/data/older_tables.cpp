// The older table open of the scripts: OPENTABLA gives an ODBC cursor on a dictionary table (the
// updatable TDbOdbc on the table itself, or with lQuery the result cursor TDbOdbcDirect) after the
// table's alias, field renames and exclusion filter; CLOSETABLA ends it; ABRIR, the DBF open, has
// no SQL form.
#include "core/call_stack.h"
#include "core/messages.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/open_table.h"
#include "data/query_text.h"
#include "data/settings.h"
#include "data/status_line.h"
#include "data/tdbodbc.h"
#include "data/todbc.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"

namespace data {

using namespace xb;

namespace {

// The table's own cursor, which can write: the database table (its alias) with the exclusion
// filter as the cursor's filter, the filter's system names turned into database names.
Value tableCursor(const Text& name, const Text& sql, const Value& connection) {
    const std::size_t from = findOutsideQuotes(sql, " FROM ");
    Text table = from == Text::npos ? name : sql.substr(from + 6).trimmed();
    Text filter;
    if (const std::size_t where = findOutsideQuotes(table, " WHERE "); where != Text::npos) {
        filter = table.substr(where + 7).trimmed();
        table = table.substr(0, where).trimmed();
    }
    // The catalog calls that find the key take the name as the database spells it.
    auto* odbc = dynamic_cast<TOdbc*>(connection.object());
    for (const Value& listed : odbc->GetTables("%", true))
        if (listed.isText() && listed.text().trimmed().upper() == table.upper())
            table = listed.text().trimmed();
    Ref<TDbOdbc> cursor = make<TDbOdbc>();
    cursor->cFilter = filter;
    cursor->New(table, connection, 0, name, Value(), false);
    return Value(cursor);
}

Value openTabla(const Text& tableArg, const Value&, const Value& sqlArg, bool query, bool exclude) {
    const Text name = tableArg.trimmed().upper();
    const bool ownStatement = sqlArg.isText() && !sqlArg.text().trimmed().empty();
    Text sql = ownStatement ? sqlArg.text() : "SELECT * FROM " + name;
    std::optional<Array> row = tableRow(name);
    if (!row && host::fileExists(("STRUCT\\" + name + ".TXT").view())) {
        showStatus("Importante Tabla " + name); // said while it goes on: no box to hold the import
        script::runInstallationScript("VXFILSTRTAB", {Value(name), Value(true)});
        loadTables(true);
        row = tableRow(name);
    }
    if (!row) {
        core::upcall::messageBox("MSGINFO",
                                 core::translate("Tabla "_t, 705) + name +
                                     core::translate(" no está Incluida en el Diccionario de Datos "_t, 706) +
                                     "\r\n" + core::callStackText(),
                                 Text(std::to_string(tableList().size())) +
                                     core::translate(" en aTablas"_t, 707));
        return Value(false);
    }
    if (Value alias = row->at1(tabAlias); alias.isText() && !alias.text().trimmed().empty()) {
        sql = replaceOutsideQuotes(sql + " ", (" " + name + " ").view(),
                                   (" " + alias.text().trimmed() + " ").view())
                  .trimmedRight();
        if (row->at1(tabRenames).isArray()) sql = applyRenames(sql, row->at1(tabRenames).array());
    }
    if (exclude && aExcluye.value().isArray())
        for (const Value& f : aExcluye.value().array())
            if (f.isArray() && upperTrim(f.array().at1(1)) == name)
                sql = buildExclusion(sql, textOf(f.array().at1(2)),
                                     f.array().at1(3).isText() ? f.array().at1(3).text() : Text(" NOT "));
    Value connection = openDataSource(resolveDataSource(textOf(row->at1(tabDsn))));
    if (!connection.isObject()) return Value(false);
    // Without a statement of the caller's the cursor is the table's own; a statement's cursor
    // reads its rows and does not write them.
    if (!query && !ownStatement && dynamic_cast<TOdbc*>(connection.object()))
        return tableCursor(name, sql, connection);
    Value cursor = runtime().call(query ? "TDBODBCDIRECT" : "TDBODBC", Args());
    std::vector<Value> args{Value(sql), connection};
    runtime().send(cursor, "New", Args(args));
    return cursor;
}

bool closeTabla(const Value& table) {
    if (!table.isObject()) return false;
    runtime().send(table, "End", Args());
    return true;
}

} // namespace

void bindOlderTables(Runtime& rt) {
    rt.function("OPENTABLA", &openTabla, defaults(Value(), Value(), false, true));
    rt.function("CLOSETABLA", &closeTabla);
    rt.function("ABRIR", [] {
        core::upcall::alert(core::translate("ABRIR NO PARA SQL"_t, 13), "ABRIR");
        return Value();
    });
}

} // namespace data
