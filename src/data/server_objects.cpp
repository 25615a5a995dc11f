// Objects that the installation keeps on the native server: views, triggers, functions and
// procedures, defined in the configuration tables and installed in one database or in every
// company's. Names and literals that the catalogue queries compare go in as escaped literals.
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/connection_rows.h"
#include "data/native_server.h"
#include "data/server_setup.h"
#include "data/settings.h"
#include "data/values.h"

#include <utility>

namespace data {

using namespace xb;

namespace {

sql::TMSConnect* serverOf(const Value& given) {
    if (sql::TMSConnect* c = sql::connectionOf(given)) return c;
    if (sql::TMSConnect* c = sql::connectionOf(oMySql.value())) return c;
    if (!mysqlStart(false)) return nullptr;
    return sql::connectionOf(oMySqlCon.value());
}

Text databaseName(const Text& given) {
    const Text name = given.trimmed();
    return name.empty() || name.upper() == "<MULTIPLE>" ? textOf(cDsnData.value()).trimmed() : name;
}

void warn(const Text& text) {
    core::upcall::showError(text, "Advertencia");
}

void failedStatement(const Text& statement) {
    copyToClipboard(statement);
    warn("No se pudo ejecutar la sentencia \r\n" + statement);
}

// Runs a statement in a database of the server; the database object leaves its statement file.
bool runIn(const Text& database, const Text& statement, const Value& server) {
    Value db = openDatabase(database, false, server, false);
    auto* object = dynamic_cast<TMSDataBase*>(db.object());
    return object && object->ExecSQL(Value(statement), false);
}

// Whether the catalogue query finds a row.
bool found(sql::TMSConnect* c, const Text& statement) {
    auto result = c->connection.query(statement.view());
    return result && result->rowCount() > 0;
}

Array companyDatabases() {
    Array out;
    if (auto rows = rowsOf(openDataSource(Text(".")), "SELECT EMP_BD FROM VXEMPRESA"))
        for (const Value& row : *rows)
            if (row.isArray() && row.array().size() && !textOf(row.array()[0]).trimmed().empty())
                out.append(Value(textOf(row.array()[0]).trimmed()));
    return out;
}

// The first row of a query on the configuration data source, and its column names.
std::optional<Array> firstRow(const Text& statement, std::vector<Text>& names) {
    auto rows = rowsOf(openDataSource(Text(".")), statement, &names);
    if (!rows || rows->size() == 0 || !(*rows)[0].isArray()) return std::nullopt;
    return (*rows)[0].array();
}

} // namespace

// EXISTTABLE(cTable, cDb, oServer): whether the table is in that database of the server.
bool existTable(const Text& table, const Text& database, const Value& given) {
    sql::TMSConnect* c = serverOf(given);
    if (!c) return false;
    if (!c->ExistDB(database)) {
        warn("No Existe el Esquema " + database);
        return false;
    }
    for (const Value& name : c->ListTables(database))
        if (textOf(name).trimmed().upper() == table.trimmed().upper()) return true;
    return false;
}

// SETVISTA(cDb, cView, cDefine, oServer, cName): the view VIEW_ + name in the database.
bool setVista(const Text& database, const Text& view, const Text& define, const Value& given, const Value&) {
    const Text statement =
        "CREATE OR REPLACE VIEW  VIEW_" + view.trimmed() + " AS " + replaceAll(define, "\r\n", " \r\n ");
    if (!serverOf(given) || !runIn(databaseName(database), statement, given)) {
        failedStatement(statement);
        return false;
    }
    return true;
}

// DELTRIGGER(cDb, cTrigger, oServer): drops the trigger when the database has it; whether it did.
bool delTrigger(Text database, Text trigger, const Value& given) {
    sql::TMSConnect* c = serverOf(given);
    database = databaseName(database);
    trigger = trigger.trimmed();
    if (!c || trigger.empty()) return false;
    const Text query = "SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA" +
                       Text("=") + c->Quote(Value(database)) + " AND " + "TRIGGER_NAME" + "=" +
                       c->Quote(Value(trigger));
    if (!found(c, query)) return false;
    if (!runIn(database, "DROP TRIGGER " + trigger, given)) {
        warn("No se pudo eliminar el trigger " + trigger);
        return false;
    }
    return true;
}

// SETTRIG(cDb, cSql, oServer, cTrigger): the trigger made again from its CREATE TRIGGER text.
bool setTrig(Text database, const Text& statement, const Value& given, Text trigger) {
    sql::TMSConnect* c = serverOf(given);
    database = databaseName(database);
    if (!c || !c->ExistDB(database)) {
        warn("No existe " + database);
        return false;
    }
    delTrigger(database, std::move(trigger), given);
    if (!runIn(database, statement, given)) {
        failedStatement(statement);
        return false;
    }
    return true;
}

// DELFUNCION(cDb, cName, oServer, lFunction): drops the routine when the database has it.
bool delFuncion(Text database, Text name, const Value& given, bool function) {
    sql::TMSConnect* c = serverOf(given);
    database = databaseName(database);
    name = name.trimmed();
    if (!c || name.empty()) return false;
    const Text query = "SELECT ROUTINE_NAME FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA" +
                       Text("=") + c->Quote(Value(database)) + " AND " + "ROUTINE_NAME" + "=" +
                       c->Quote(Value(name));
    if (!found(c, query)) return false;
    if (!runIn(database, "DROP " + Text(function ? "FUNCTION" : "PROCEDURE") + " " + "IF EXISTS " + name,
               given)) {
        warn("No se pudo eliminar la Función "_t + name);
        return false;
    }
    return true;
}

// SETFUNC(cDb, x, oServer, cCode): the function or procedure of VXMYFUNCPROC installed.
bool setFunc(Text database, const Value&, const Value& given, const Text& code) {
    database = databaseName(database);
    sql::TMSConnect* c = serverOf(given);
    if (database.empty() || code.trimmed().empty() || !c) return false;
    std::vector<Text> names;
    auto row = firstRow("SELECT * FROM VXMYFUNCPROC WHERE FUN_DSN" + Text("=") + c->Quote(Value(database)) +
                            " AND " + "FUN_CODIGO" + "=" + c->Quote(Value(code.trimmed())),
                        names);
    if (!row) return false;
    auto column = [&](std::string_view wanted) {
        for (std::size_t i = 0; i < names.size() && i < row->size(); ++i)
            if (names[i] == wanted) return textOf((*row)[i]).trimmed();
        return Text();
    };
    if (!c->ExistDB(database)) {
        warn("No existe " + database);
        return false;
    }
    const Text name = column("FUN_NOMBRE"), returns = column("FUN_RETURN"), comment = column("FUN_COMENT");
    const Text body = column("FUN_DEFINE");
    const bool function = !returns.empty();
    const bool hasBegin = body.upper().find("BEGIN") != Text::npos;
    Text statement = "CREATE " + Text(function ? "FUNCTION" : "PROCEDURE") + " " + name + " " +
                     (function ? "RETURNS " + returns + " " : Text()) + "\r\n" + "LANGUAGE SQL " + "\r\n" +
                     (comment.empty() ? Text() : "COMMENT " + c->Quote(Value(comment))) + "\r\n" +
                     (hasBegin ? Text() : Text("BEGIN \r\n")) + body + (hasBegin ? Text() : Text("\r\nEND"));
    const std::size_t paren = name.find('(');
    delFuncion(database, (paren == Text::npos ? name : name.substr(0, paren)).trimmed(), given, function);
    if (!runIn(database, statement, given)) {
        failedStatement(statement);
        return false;
    }
    return true;
}

void bindServerObjects(Runtime& rt) {
    rt.function("EXISTTABLE", &existTable, defaults("", "ADMCONFIG"));
    rt.function("SETVISTA", &setVista);
    rt.function("VISTAXEMP", [](const Value&, const Text& code) {
        std::vector<Text> names;
        auto row = firstRow("SELECT VIS_VISTA,VIS_DEFINE,VIS_NOMBRE FROM VXVISTAS WHERE VIS_CODIGO=" +
                                core::upcall::callByName("CTOSQL", {Value(code)}).text(),
                            names);
        if (!row || row->size() < 3) return false;
        bool ok = true;
        for (const Value& db : companyDatabases())
            ok = setVista(db.text(), textOf((*row)[0]), textOf((*row)[1]), Value(), (*row)[2]) && ok;
        return ok;
    });
    rt.function("SETTRIG", &setTrig);
    rt.function("TRIGXEMP", [](const Text& statement, const Text& trigger) {
        bool ok = true;
        for (const Value& db : companyDatabases())
            ok = setTrig(db.text(), statement, Value(), trigger) && ok;
        return ok;
    });
    rt.function({"DELTRIGGER", "RESETTRG", "EXISTTRG"}, &delTrigger);
    rt.function("SETFUNC", &setFunc);
    rt.function("FUNXEMP", [](const Value&, const Text& code) {
        bool ok = true;
        for (const Value& db : companyDatabases())
            ok = setFunc(db.text(), Value(), Value(), code) && ok;
        return ok;
    });
    rt.function({"DELFUNCION", "RESETFUNC", "EXISTFUNC"}, &delFuncion, defaults("", "", Value(), true));
}

} // namespace data
