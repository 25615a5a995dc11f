// The connection registry: one open connection for each data-source name, made on its first
// OPENODBC and kept until it is closed. A native MySQL installation gets a database object on the
// one server connection; every other installation an ODBC connection.
#include "data/connection_registry.h"

#include "core/conversions.h"
#include "core/core.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/dictionary.h"
#include "data/native_server.h"
#include "data/settings.h"
#include "data/todbc.h"
#include "data/values.h"

namespace data {

using namespace xb;

namespace {

// cachedAt compares names exactly, so an entry's first element must be stored as resolvedName
// gives it, trimmed and in upper case.
struct Registry {
    Array connections; // {NAME, connection}
};
Array& registry() {
    return runtimeState<Registry>().connections;
}

// Both conditions must hold: the configured type is MYSQL, whatever its case and outer blanks, and
// lNativo is true. Otherwise openOdbc takes the ODBC road.
bool nativeInstallation() {
    return textOf(core::cTypeBD.value()).trimmed().upper() == "MYSQL" && isTrue(lNativo.value(), true);
}

// "<" and an empty name: the company data source; "." the configuration; "-" the dictionary.
Text resolvedName(const Text& given) {
    // Only the first character decides, so ".", ".X" and " . " all lead to cDsnConfig.
    Text name = given.trimmed();
    if (name.empty() || name.startsWith("<"))
        name = textOf(cDsnData.value());
    else if (name.startsWith("."))
        name = textOf(core::cDsnConfig.value());
    else if (name.startsWith("-"))
        name = textOf(cDsnDicc.value());
    // The settings may hold any case or blanks; this form is what the registry and the data-source
    // entries are compared with. A blank setting gives an empty name, which openOdbc reports.
    return name.trimmed().upper();
}

// The position counted from 1, so that 0 can mean "not held"; callers subtract 1 before indexing.
std::size_t cachedAt(const Text& name) {
    Array& list = registry();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (textOf(list[i].array()[0]) == name) return i + 1;
    return 0;
}

// Sends the member's name as a message with the value as its one argument, so callers need not
// know which class of connection they hold.
void setMember(const Value& object, std::string_view member, const Value& value) {
    std::vector<Value> args{value};
    runtime().send(object, member, Args(args));
}

// Each class has its own way to end: End for ODBC, Close for the native database. A value holding
// neither is left alone.
void endConnection(const Value& connection) {
    if (auto* odbc = dynamic_cast<TOdbc*>(connection.object()))
        odbc->End();
    else if (auto* db = dynamic_cast<TMSDataBase*>(connection.object()))
        db->Close();
}

// The dictionary's lists are read from the company data source: they go with its connection.
void releaseDictionaryLists(bool fieldOptions) {
    core::upcall::callIfDefined("RELEASETABLES");
    if (!fieldOptions) return;
    Setting<Value>("aCamposOpc").setValue(Value(Array{}));
    forgetZeroFields();
}

} // namespace

// The arguments after the name matter only when no data-source entry matches: a match overwrites
// user, password, type, path and engine. A connection already held is returned as it is, with only
// cType set again, so other credentials on a second call do not reconnect it.
Value openOdbc(const Text& dsn, Text user, Text password, Text type, Text path, const Value&, Text engine,
               const Value&, Value server) {
    // The list must be loaded before the lookup below; as long as it is empty, each call asks for
    // it again.
    if (core::dataSources().size() == 0) core::upcall::callByName("LOADDSN", {});
    const Text name = resolvedName(dsn);
    if (name.empty()) {
        // Where the running script asked: its program, function and line.
        const Text where = textOf(tableScript.value()) + " Function " + textOf(tableScriptFunction.value()) +
                           core::asText(tableScriptLine.value());
        core::upcall::showError(core::translate("Requiere Indicar Base de Datos"_t, 704) + "\r\n" + where,
                                "FUNCTION OPENODBC(cDsn");
        return Value();
    }
    Array sources = core::dataSources();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Array entry = sources[i].array();
        // Compared as stored, so an entry matches only when its name is in upper case without
        // outer blanks. The first match wins.
        if (textOf(entry[0]) != name) continue;
        user = textOf(entry[1]);
        password = textOf(entry[2]);
        type = textOf(entry[3]);
        path = textOf(entry[4]);
        engine = textOf(entry[11]);
        break;
    }
    // No password in the data-source file: the one saved with the server settings.
    if (password.trimmed().empty()) {
        // User and password are replaced as a pair: an entry with a user but a blank password
        // loses its user too.
        password = textOf(cPass.value());
        user = textOf(cLogin.value());
    }
    const Value typeValue = type.trimmed().empty() ? core::cTypeBD.value() : Value(type);
    Value connection;
    if (std::size_t at = cachedAt(name)) {
        connection = registry()[at - 1].array()[1];
    } else {
        if (nativeInstallation()) {
            // The caller's server object is used when it carries a connection. Otherwise the
            // shared one is started, and a failed start returns NIL with nothing registered.
            if (!sql::connectionOf(server)) {
                if (!mysqlStart(isTrue(lMySqlError.value(), true))) return Value();
                server = oMySqlCon.value();
            }
            sql::TMSConnect* c = sql::connectionOf(server);
            // A database missing on the server is created under the lower-case name, and lCreateDB
            // notes that it happened. The registry key stays in upper case.
            if (c && !c->ExistDB(name) && c->CreateDB(name.lower())) lCreateDB.setValue(Value(true));
            connection = openDatabase(name.lower(), false, server, false);
            // Leaves before the members are set, since setMember needs an object to send to.
            if (connection.isNil()) return Value();
        } else {
            Ref<TOdbc> odbc = make<TOdbc>();
            odbc->New(name.lower(), user.trimmed(), password.trimmed());
            connection = Value(odbc);
        }
        setMember(connection, "cPath", Value(path));
        setMember(connection, "lDateAsStr", Value(false));
        setMember(connection, "cEngine", Value(engine));
        // A refused connection is handed back for its lSuccess but not kept: the next call tries again.
        const Value success = connection.object()->get(runtime().symbol("lSuccess"));
        if (!success.isLogical() || success.logical())
            registry().append(Value(Array{Value(name), connection}));
    }
    // Outside the branch on purpose of the result: a connection found in the registry gets the
    // type of this call as well.
    setMember(connection, "cType", typeValue.isText() ? typeValue : Value(Text()));
    return connection;
}

// The name goes through resolvedName, so "." or an empty name finds the connection that openOdbc
// stored under the real name.
Value openedConnection(const Text& dsn) {
    const std::size_t at = cachedAt(resolvedName(dsn));
    return at ? registry()[at - 1].array()[1] : Value();
}

// Takes the name literally, trimmed and in upper case, without the short forms of resolvedName.
// The native database of that name is asked to close first, even when the registry holds no entry;
// the answer tells only whether there was an entry.
bool closeOdbc(const Text& dsn) {
    const Text name = dsn.trimmed().upper();
    closeDatabase(name, true);
    const std::size_t at = cachedAt(name);
    if (!at) return false;
    endConnection(registry()[at - 1].array()[1]);
    registry().items().erase(registry().items().begin() + static_cast<std::ptrdiff_t>(at - 1));
    if (name == textOf(cDsnData.value()).trimmed().upper()) releaseDictionaryLists(true);
    return true;
}

// Matches by object identity, not by name. The entry's value is copied before the erase because
// endConnection still needs it afterwards.
bool dropConnection(const Object* connection) {
    Array& list = registry();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value held = list[i].array()[1];
        if (held.object() != connection) continue;
        list.items().erase(list.items().begin() + static_cast<std::ptrdiff_t>(i));
        endConnection(held);
        return true;
    }
    return false;
}

// NIL is not live. Only a logical false in lSuccess counts as refused; an object whose lSuccess is
// not a logical passes this test.
bool liveConnection(const Value& connection) {
    Object* c = connection.object();
    if (!c) return false;
    const Value success = c->get(runtime().symbol("lSuccess"));
    if (success.isLogical() && !success.logical()) return false;
    // An ODBC connection being ended is given up (the native database's lAbort says another thing).
    auto* odbc = dynamic_cast<TOdbc*>(c);
    return !odbc || !odbc->lAbort();
}

// A drop shows as an ODBC object that still says lSuccess while the connection beneath it is dead.
// It must leave the registry before openDataSource runs, or the lookup would hand the dead one
// back. With a blank name there is nothing to reopen, so the given connection is returned even
// after it was dropped.
Value currentConnection(const Value& connection, const Text& dsn) {
    Object* c = connection.object();
    auto* odbc = dynamic_cast<TOdbc*>(c);
    const bool dropped = odbc && odbc->lSuccess() && odbc->connection && odbc->connection->dead();
    if (c && !dropped && liveConnection(connection)) return connection;
    if (dropped) dropConnection(c);
    if (dsn.trimmed().empty()) return connection;
    const Value fresh = openDataSource(dsn);
    return liveConnection(fresh) ? fresh : connection;
}

// The dictionary's tables are released while the connections are still open. Each connection is
// then marked lAbort before it is ended, and the list is cleared only after the loop, which is
// still walking it. The field options stay, unlike in closeOdbc.
void closeAllDsn() {
    releaseDictionaryLists(false);
    for (const Value& pair : registry()) {
        const Value connection = pair.array()[1];
        setMember(connection, "lAbort", Value(true));
        endConnection(connection);
    }
    registry().clear();
    closeAllDatabases();
}

void bindConnectionRegistry(Runtime& rt) {
    rt.function("OPENODBC", &openOdbc);
    rt.function("GETALLODBC", [] { return registry(); });
    rt.function("COUNTOPENODBC", [] { return static_cast<long long>(registry().size()); });
    rt.function("GETODBC", [](const Text& table) { return connectionOfTable(table); });
    rt.function("CLOSEODBC", &closeOdbc);
    rt.function("CLOSEALLDSN", &closeAllDsn);
    rt.function("CERRAR_BD", [] { return core::upcall::callByName("VXCLOSEMYSQL", {}); });
}

} // namespace data
