/*
 * Keeps logged-in MySQL connections open between calls and hands out database objects that work on
 * them. mysqlStart looks for a matching connection or opens one, and remoteDatabase puts a
 * database object on it and notes it in a second list. Both lists live in settings, so they are
 * shared by all the functions here and can hold entries of another shape, which the loops skip.
 * Closing ends the database objects before the connections under them, then empties both lists.
 * Functions that use the update server's login load the server settings first.
 */
#include "services/remote_pool.h"

#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/connection_registry.h"
#include "data/ms_database.h"
#include "platform/host/network.h"
#include "platform/host/path.h"
#include "platform/kit/window.h"
#include "platform/xbase/runtime.h"
#include "services/server_settings.h"
#include "services/settings.h"

#include <cmath>
#include <utility>

namespace services {

using namespace xb;

namespace {

constexpr double maxIdleSeconds = 18000; // five hours

// The entries of the two lists, by position.
namespace pool {
// These positions must match the entry mysqlStart appends.
constexpr std::size_t host = 0, connection = 1, lastUse = 2;
}
namespace handed {
// These positions must match the row remoteDatabase appends; not all of them are read, hence the
// attribute.
[[maybe_unused]] constexpr std::size_t host = 0, database = 1, object = 2, connection = 3;
}

// Works on the items the array shares with the setting, so the stored list itself shrinks. The
// index must be in range, and later entries move down one, which is why mysqlStart leaves its loop
// after each removal.
void removeAt(const Array& list, std::size_t i) {
    auto& items = list.data()->items;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
}

double now() {
    return core::secondsSinceMidnight();
}

// A setting that holds no array gets an empty one first. Callers append to the returned array and
// count on it sharing its items with the setting.
Array listOf(Setting<Value>& list) {
    if (!list.value().isArray()) list.setValue(Value(Array{}));
    return list.value().array();
}

// Only NIL takes the fallback; an empty text given by the caller stays empty.
Text trimmedText(const Value& v, Setting<Value>& fallback) {
    return textOf(v.isNil() ? fallback.value() : v).trimmed();
}

// 3306, a missing port and one that is not a number connect on the client's default.
unsigned portOf(const Value& v) {
    const Value port = v.isNil() ? vx::nPort.value() : v;
    if (!port.isNumber()) return 0;
    const double n = port.number();
    // Giving 0 for 3306 also makes a call with that port and one without a usable port look for
    // the same pooled connection. 3307 stays 3307, and 70000 is out of range and becomes 0.
    return n <= 0 || n > 65535 || n == 3306 ? 0 : static_cast<unsigned>(n);
}

// A service host is a network server, "localhost" too; TLS whenever it offers it (required with a
// CA file); and no wait on a server without end.
void secure(sql::TMSConnect& c) {
    c.connection.overNetwork();
    const Text ca = textOf(vx::cSrvCaFile.value()).trimmed();
    c.connection.useTls(ca.empty() ? std::string() : host::resolve(ca.view()));
    const Value seconds = vx::nSrvTimeOut.value();
    // A timeout that is not a number, or is zero or negative, becomes 60 seconds, so the limit is
    // not switched off by a bad setting.
    c.connection.limitWaits(seconds.isNumber() && seconds.number() > 0 ? unsigned(seconds.number()) : 60);
}

void noConnection(const Text& host) {
    core::upcall::showError("No hay conexion con "_t + host, "VXMYSQLSTART"_t);
}

// The local server's service start (MYSQLRUN: the service files are the installation's), tried
// when a reused connection to localhost cannot connect; the call that found it counts as failed.
void startLocalService() {
    Value action(Block::native(
        [](Args) {
            core::upcall::callByName("MYSQLRUN", {Value("localhost"_t)});
            return Value();
        },
        "{|| MYSQLRUN(\"localhost\") }", {}));
    core::upcall::callByName("MSGRUN", {Value("Instalando Servicio"_t), Value("Por Favor Espere"_t), action});
}

// A pooled connection checked before it is handed out again; false drops it.
bool stillGood(sql::TMSConnect& c, const Text& host) {
    // 2003 is the MySQL client's "can't connect". The answer is false even after the service
    // start, so the entry is dropped and a later call opens a new connection.
    if (c.GetErrNo() == 2003 && host.upper().startsWith("LOCALHOST")) {
        startLocalService();
        return false;
    }
    // 2013 is a connection lost during a query. It gets one reconnection, and lConnected decides
    // whether that worked.
    if (c.GetErrNo() == 2013) {
        c.Close();
        c.Reconnect();
    }
    return c.lConnected();
}

} // namespace

std::optional<Text> resolveHost(const Text& name) {
    const Text address = Text(host::lookUpHost(name.trimmed().view()));
    if (address == "0.0.0.0") return std::nullopt;
    return address;
}

// The look-up comes first even with a CA file, so a name that does not resolve is refused in both
// cases.
std::optional<Text> serviceHost(const Text& name) {
    auto address = resolveHost(name);
    if (address && !textOf(vx::cSrvCaFile.value()).trimmed().empty()) return name.trimmed();
    return address;
}

// VXMYSQLSTART(cHost, cUser, cPass, nPort, lAutoErr, lMsg): the pooled connection of that server
// and login. An entry is the same server only with the same host, port, user and password.
Value mysqlStart(const Value& hostValue, const Value& userValue, const Value& passValue,
                 const Value& portValue, bool autoError, bool showMessage) {
    // Login values are trimmed and defaulted before the search, so a call that leaves them NIL
    // finds the entry of a call that spelled them out.
    const Text host = trimmedText(hostValue, vx::cIp);
    const Text user = trimmedText(userValue, vx::cLogin);
    const Text password = trimmedText(passValue, vx::cPass);
    const unsigned port = portOf(portValue);
    Array entries = listOf(vx::aMySql);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].isArray()) continue;
        Array entry = entries[i].array();
        auto* c = sql::connectionOf(entry[pool::connection]);
        if (!c || textOf(entry[pool::host]) != host || !c->connection.madeFor(host, user, password, port))
            continue;
        const double last = entry[pool::lastUse].isNumber() ? entry[pool::lastUse].number() : 0;
        // The times are seconds of the day, so a reading after midnight is smaller than the stored
        // one. The absolute value turns that into a large gap: last use at 82800 and now 3600 give
        // 79200, over 18000, and the connection is opened anew.
        if (std::fabs(now() - last) > maxIdleSeconds) {
            c->Close();
            removeAt(entries, i);
            // Leaving the loop here goes on to open a fresh connection, whereas a failed stillGood
            // below ends the call with NIL.
            break;
        }
        entry[pool::lastUse] = Value(now());
        if (!stillGood(*c, host)) {
            removeAt(entries, i);
            return Value();
        }
        return entry[pool::connection];
    }
    Ref<sql::TMSConnect> c = make<sql::TMSConnect>();
    c->SetAutoError(autoError);
    c->nSeconds = Value(0LL);
    c->nTimeMax = 18000;
    c->lRemote = true;
    // TLS and the time limits must be set before Connect, since they govern the connecting itself.
    secure(*c);
    kit::showWaitCursor();
    c->Connect(host, user, password, Text(), port);
    // A connection that did not open is closed and never enters the pool.
    if (!c->lConnected()) {
        c->Close();
        if (showMessage) noConnection(host);
        return Value();
    }
    entries.append(Value(Array{Value(host), Value(c), Value(now())}));
    return Value(c);
}

// NIL stands for every failure. The connection stays in the pool when only the database part
// fails, so the next call can reuse it.
Value remoteDatabase(const Value& databaseValue, const RemoteLogin& login, bool autoError, bool create,
                     bool addToNative, bool showMessage) {
    const Text database = trimmedText(databaseValue, vx::cDsnData);
    Array handedOut = listOf(vx::aVxMySqlBd);
    Value connection = mysqlStart(login.host, login.user, login.password, login.port, autoError, showMessage);
    auto* c = sql::connectionOf(connection);
    if (!c) return Value();
    c->lRemote = true;
    // The database is looked for again after CreateDB, so a creation that failed ends in the error
    // below. That error is shown whatever showMessage says.
    if (!c->ExistDB(database) && create) c->CreateDB(database);
    if (!c->ExistDB(database)) {
        core::upcall::showError("Base de Datos "_t + database + " no Existe en Servidor: " + c->cHost(),
                                "VXMYSQLBD"_t);
        return Value();
    }
    Ref<data::TMSDataBase> db = make<data::TMSDataBase>();
    db->New(connection, database, true);
    if (!db->lOpen()) return Value();
    // The server's version text decides, through datesAsNull, whether lDateNull is set; a database
    // without tables skips the query.
    if (db->GetTables().size() > 0) {
        Array row = db->QueryRow("SELECT VERSION()");
        if (row.size() > 0 && data::datesAsNull(textOf(row[0]))) db->lDateNull = true;
    }
    db->nSeconds = Value(now());
    db->nTimeMax = 18000;
    db->lRemote = true;
    if (addToNative) core::upcall::callByName("MYADD_DATABASE", {Value(db)});
    db->Select();
    // Each successful call adds a row, also for a database already handed out, so that closing can
    // end every object. The host takes the same fallback as in mysqlStart.
    handedOut.append(Value(Array{Value(textOf(login.host.isNil() ? vx::cIp.value() : login.host).trimmed()),
                                 Value(database), Value(db), connection}));
    return Value(db);
}

namespace {

// VXMYSQLBD(cDb, cHost, cUser, cPass, nPort, lAutoErr, lCreate, lAddDb, lMsg)
Value mysqlDatabase(const Value& database, Value host, Value user, Value password, Value port, bool autoError,
                    bool create, bool addToNative, bool showMessage) {
    return remoteDatabase(database,
                          RemoteLogin{std::move(host), std::move(user), std::move(password), std::move(port)},
                          autoError, create, addToNative, showMessage);
}

// End runs under recover and its result is dropped, so that an error in one object does not keep
// the rest of the pool open.
void endObject(const Value& v) {
    if (!v.isObject()) return;
    Value ignored;
    recover([&] { runtime().send(v, "End"); }, &ignored);
}

// Closes the pool; with closeSources, also the data-source connection registered under each
// handed-out database's host name.
bool closeAll(bool closeSources) {
    if (vx::aVxMySqlBd.value().isArray()) {
        for (const Value& e : vx::aVxMySqlBd.value().array().items()) {
            // Rows too short to hold an object are passed over instead of being read out of range.
            if (!e.isArray() || e.array().size() <= handed::object) continue;
            if (closeSources) data::closeOdbc(textOf(e.array()[handed::host]));
            endObject(e.array()[handed::object]);
        }
    }
    if (vx::aMySql.value().isArray())
        for (const Value& e : vx::aMySql.value().array().items())
            if (e.isArray() && e.array().size() > pool::connection)
                if (auto* c = sql::connectionOf(e.array()[pool::connection])) c->Close();
    vx::aVxMySqlBd.setValue(Value(Array{}));
    vx::aMySql.setValue(Value(Array{}));
    return true;
}

// VXGETKMRSERVER(): the update server's database, an empty array when its login is incomplete.
Value kmrServer() {
    vx::oTable.setValue(Value());
    loadServerSettings();
    // The two failures differ for the caller: an incomplete login gives an empty array, a host
    // that does not resolve gives NIL.
    if (!serverLoginComplete()) return Value(Array{});
    auto address = serviceHost(textOf(vx::cUrl_.value()));
    if (!address) return Value();
    return remoteDatabase(
        vx::cDbUpdate.value(),
        RemoteLogin{Value(*address), vx::cLogin_.value(), vx::cPass_.value(), vx::nPort_.value()}, true);
}

// Reachable means only that the name resolves; no connection is tried.
bool reachable(const Value& host, const Value& fallback, bool trim) {
    Text name = textOf(host.isNil() ? fallback : host);
    if (trim) name = name.trimmed();
    return resolveHost(name).has_value();
}

} // namespace

// Leaves the registered data-source connections open; UPDATE_CERRARFRM and VXCLOSEMYSQL close
// those as well.
void closePool() {
    closeAll(false);
}

void bindRemotePool(Runtime& rt) {
    rt.function("VXMYSQLSTART", &mysqlStart, defaults(Value(), Value(), Value(), Value(), true, true));
    // By default a missing database is reported and not created, and the object is not added to
    // the native list.
    rt.function("VXMYSQLBD", &mysqlDatabase,
                defaults(Value(), Value(), Value(), Value(), Value(), true, false, false, true));
    rt.function("VXSERVERCLOSE", [] { return closeAll(false); });
    rt.function({"UPDATE_CERRARFRM", "VXCLOSEMYSQL"}, [] { return closeAll(true); });
    rt.function("VXGETKMRSERVER", &kmrServer);
    rt.function("ISINTERNET", [](const Value& host) {
        // The settings are read again on each call, before the fallback host is taken from them.
        loadServerSettings();
        return reachable(host, vx::cInternetHost.value(), false);
    });
    rt.function("ISVXSERVER", [](const Value& host) {
        loadServerSettings();
        return reachable(host, vx::cUrl_.value(), false);
    });
    rt.function("ISINTERNET_KMR", [](const Value& host) {
        loadServerSettings();
        return reachable(host, vx::cUrl_.value(), true);
    });
}

} // namespace services
