// Transactions and table locks. SQLEJECUTAR sends the transaction and lock statements of a save on
// a data source's connection (an installation on the native client sends none), keeping one
// process-wide transaction flag so that transactions never nest; the commit or rollback goes to
// the connection that began, whatever data source the caller names. A table's write lock
// (LockTable) is taken on both roads; on MySQL a named lock of the same table goes with it, so
// that a commit can lift the table lock while its hook scripts write other tables (the server
// refuses every table but the locked ones under LOCK TABLES) and still hold other workstations off.
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/engine_literals.h"
#include "data/ms_database.h"
#include "data/query_text.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/table.h"
#include "data/todbc.h"
#include "data/values.h"

#include <algorithm>
#include <map>
#include <vector>

namespace data {

using namespace xb;

namespace {

Setting<Value> nSqlBegin{"nSqlBegin"}; // a transaction begun through SQLEJECUTAR is open
Setting<Value> lLockTable{
    "lLockTable"}; // VXSQLBEGIN was given a table: it begins on that table's data source

struct Transaction {
    Text dsn;         // the data source whose connection began the open transaction
    Value connection; // that connection: one that was dropped and replaced took the transaction along
};

Transaction& transaction() {
    return runtimeState<Transaction>();
}

bool nativeClient() {
    return textOf(core::cTypeBD.value()).trimmed().upper() == "MYSQL" &&
           (lNativo.value().isNil() || isTrue(lNativo.value()));
}

Text dataSourceOf(const Value& dsn) {
    Text name = textOf(dsn).trimmed();
    return name.empty() ? textOf(cDsnData.value()).trimmed() : name;
}

bool sendOn(const Text& dsn, const Text& statement) {
    Value connection = openDataSource(dsn);
    if (!connection.isObject()) return false;
    std::vector<Value> args{Value(statement), Value("SQLEJECUTAR")};
    return isTrue(runtime().send(connection, "Execute", Args(args)));
}

// The statement's kind by its text.
enum class Kind { Begin, End, Lock, Other };

Kind kindOf(const Text& statement) {
    Text s = statement.trimmed().upper();
    if (s.startsWith("LOCK TABLES ") || s == "UNLOCK TABLES") return Kind::Lock;
    if (s.find("BEG") != Text::npos) return Kind::Begin;
    if (s.startsWith("COMMIT") || s.startsWith("ROLLBACK")) return Kind::End;
    return Kind::Other;
}

bool sqlEjecutar(const Text& statement, const Value& dsnArg) {
    if (nativeClient()) return true;
    const Text dsn = dataSourceOf(dsnArg);
    Transaction& open = transaction();
    const bool begun = isTrue(nSqlBegin.value());
    switch (kindOf(statement)) {
    case Kind::Begin: {
        if (begun) return true;
        const bool ok = sendOn(dsn, statement);
        if (ok) {
            nSqlBegin.setValue(Value(true));
            open.dsn = dsn;
            open.connection = openDataSource(dsn);
        }
        return ok;
    }
    case Kind::End: {
        if (!begun) return true;
        const Text where = open.dsn.empty() ? dsn : open.dsn;
        // The server ended the transaction with the connection that began it: nothing of it was
        // kept, so a rollback has happened and a commit cannot.
        const bool lost =
            open.connection.isObject() && openDataSource(where).object() != open.connection.object();
        const bool ok = lost ? !statement.trimmed().upper().startsWith("COMMIT") : sendOn(where, statement);
        if (lost && !ok)
            cMsgOdbc.setValue(Value("La conexión con "_t + where +
                                    " se perdió durante la transacción: nada de ella se grabó"_t));
        // Whether or not the server took it, the transaction is over: a failed COMMIT leaves
        // nothing that a second one could end.
        nSqlBegin.setValue(Value(false));
        open.dsn = Text();
        open.connection = Value();
        return ok;
    }
    case Kind::Lock:
    case Kind::Other:
        return sendOn(dsn, statement);
    }
    return false;
}

// The data source that holds a table: the dictionary's answer when it has one, else the one given.
Text tableDataSource(const Text& table, const Text& fallback) {
    if (!table.empty() && core::upcall::defined("GETDSN")) {
        Value dsn = core::upcall::callByName("GETDSN", {Value(table)});
        if (dsn.isText() && !dsn.text().trimmed().empty()) return dsn.text().trimmed();
    }
    return fallback;
}

// The table names written bare in a lock statement: "LOCK TABLES t" with no mode is refused by
// the server, and with one would end the transaction just begun, so a save's transaction takes
// no table lock of its own; the table's write lock (LockTable) is the lock of a save.
void vxSqlBegin(const Value&, const Value& dsnArg, const Value& tableArg, const Value& lockArg) {
    core::upcall::showWaitCursor();
    const Text table = textOf(tableArg).trimmed();
    const bool lock = lockArg.isLogical() ? lockArg.logical() : true;
    Text dsn = dataSourceOf(dsnArg);
    if (!table.empty() && lock) {
        lLockTable.setValue(Value(true));
        dsn = tableDataSource(table, dsn);
    }
    sqlEjecutar("BEGIN ", Value(dsn));
}

// VXSQLBEGIN takes no table lock, so the end releases none: an UNLOCK TABLES here would drop the
// lock of a table that still holds LockTable on the same connection.
void endTransaction(const Text& statement, const Value& dsnArg) {
    const Text began = transaction().dsn;
    const Text dsn = began.empty() ? dataSourceOf(dsnArg) : began;
    sqlEjecutar(statement, Value(dsn));
    lLockTable.setValue(Value(false));
}

void vxSqlCommit(const Value&, const Value& dsn) {
    endTransaction("COMMIT", dsn);
}

void vxSqlRollback(const Value&, const Value& dsn) {
    endTransaction("ROLLBACK", dsn);
}

bool isMySqlEngine(TTable& t) {
    return t.engine().startsWith("MYSQL") || t.engine().startsWith("MARIADB");
}

// The named lock of a table, which every workstation asks for before the table's own lock: the
// table in its database (two companies' tables of one name are different tables), as the
// server builds it, with the name escaped for the connection.
Text namedLock(TTable& t) {
    const Text table = t.cTable().trimmed();
    const Text name = escapedOn(t.oOdbc(), Value(table), t.engine());
    const Text qualified =
        table.find('.') != Text::npos ? "'" + name + "'" : "IFNULL(DATABASE(), ''), '.', '" + name + "'";
    return "LOWER(CONCAT('brivant.', " + qualified + "))";
}

// The server connection a table's statements go to: natively every database shares the one
// client connection, through ODBC each connection is one of its own.
const void* serverConnectionOf(TTable& t) {
    Object* c = t.oOdbc().object();
    if (auto* db = dynamic_cast<TMSDataBase*>(c); db && db->connect()) return db->connect();
    return c;
}

Text databaseOf(TTable& t) {
    auto* db = dynamic_cast<TMSDataBase*>(t.oOdbc().object());
    return db ? db->cName().trimmed() : Text();
}

// The server locks a connection holds, table by table object. One LOCK TABLES names every lock of
// the connection and drops any that it does not name; UNLOCK TABLES drops them all. So each change
// sends the whole list again, and a commit can lift them all while its hooks write other tables.
struct HeldLock {
    const TTable* owner;
    Text database; // natively, the database of the table; "" through ODBC
    Text table;
};

struct ServerLocks {
    std::map<const void*, std::vector<HeldLock>> connections;
};

std::vector<HeldLock>& locksOf(TTable& t) {
    return runtimeState<ServerLocks>().connections[serverConnectionOf(t)];
}

// LOCK TABLES with every lock of the connection, sent through `t`: a table of another database
// than t's is named with its database.
bool lockAll(TTable& t, const std::vector<HeldLock>& held) {
    if (held.empty()) return t.Execute("UNLOCK TABLES ", "UnLockTable");
    const Text here = databaseOf(t).upper();
    std::vector<Text> names;
    for (const HeldLock& h : held) {
        Text name = !h.database.empty() && h.database.upper() != here && h.table.find('.') == Text::npos
                        ? h.database + "." + h.table
                        : h.table;
        bool named = false;
        for (const Text& n : names)
            named = named || n.upper() == name.upper();
        if (!named) names.push_back(name);
    }
    Text list;
    for (const Text& n : names)
        list += (list.empty() ? "" : ", ") + n + " WRITE";
    return t.Execute("LOCK TABLES " + list + " ", "LockTable");
}

// Whether a save's transaction is open on the table's connection. LOCK TABLES and UNLOCK TABLES
// end an open transaction on the server, so under one the table's lock is its named lock alone,
// which still holds off every workstation that asks for it.
bool inTransaction(TTable& t) {
    return isMySqlEngine(t) && t.oOdbc().isObject() && transactionOpenOn(t.oOdbc().object());
}

Value queryValue(TTable& t, const Text& statement) {
    std::vector<Value> args{Value(statement)};
    return runtime().send(t.oOdbc(), "QueryData", Args(args));
}

} // namespace

bool transactionOpenOn(const Object* connection) {
    const Transaction& open = transaction();
    return isTrue(nSqlBegin.value()) && connection && open.connection.object() == connection;
}

bool TTable::LockTable() {
    if (!isTrue(lLockSetting.value())) return false;
    if (lLock()) return true;
    if (!oOdbc().isObject()) oOdbc = core::upcall::connectionOf(cTable());
    if (!oOdbc().isObject()) return false;
    const bool mySql = isMySqlEngine(*this);
    if (mySql) {
        // Waits as long as the server waits for a table lock (lock_wait_timeout).
        Value got = queryValue(*this, "SELECT GET_LOCK(" + namedLock(*this) + ", @@lock_wait_timeout)");
        if (!(got.isNumber() && got.integer() == 1)) return false;
    }
    if (!lockTableOnly()) {
        if (mySql) queryValue(*this, "SELECT RELEASE_LOCK(" + namedLock(*this) + ")");
        return false;
    }
    lLock = true;
    return true;
}

bool TTable::lockTableOnly() {
    if (inTransaction(*this)) return true;
    std::vector<HeldLock>& held = locksOf(*this);
    for (const HeldLock& h : held)
        if (h.owner == this) return true;
    held.push_back(HeldLock{this, databaseOf(*this), cTable().trimmed()});
    if (lockAll(*this, held)) return true;
    // A refused LOCK TABLES has already dropped the connection's other locks: take those again.
    held.pop_back();
    if (!held.empty()) lockAll(*this, held);
    return false;
}

bool TTable::unlockTableOnly() {
    std::vector<HeldLock>& held = locksOf(*this);
    const auto mine =
        std::find_if(held.begin(), held.end(), [&](const HeldLock& h) { return h.owner == this; });
    const bool had = mine != held.end();
    if (had) held.erase(mine);
    if (inTransaction(*this)) return true;
    if (!had) return held.empty() ? Execute("UNLOCK TABLES ", "UnLockTable") : true;
    return lockAll(*this, held);
}

bool TTable::suspendServerLocks() {
    if (!oOdbc().isObject() || locksOf(*this).empty()) return false;
    Execute("UNLOCK TABLES ", "UnLockTable");
    return true;
}

bool TTable::resumeServerLocks() {
    const std::vector<HeldLock>& held = locksOf(*this);
    return held.empty() || lockAll(*this, held);
}

bool TTable::lockName(long long seconds) {
    if (!oOdbc().isObject()) oOdbc = core::upcall::connectionOf(cTable());
    // A table that did not open, or whose connection no longer answers, holds no lock on any
    // engine.
    if (!liveConnection(oOdbc()) || columns().empty()) return false;
    if (!isMySqlEngine(*this)) return true;
    const Text wait = seconds < 0 ? Text("@@lock_wait_timeout") : Text(std::to_string(seconds));
    Value got = queryValue(*this, "SELECT GET_LOCK(" + namedLock(*this) + ", " + wait + ")");
    return got.isNumber() && got.integer() == 1;
}

void TTable::unlockName() {
    // A connection its server dropped took its locks with it: there is nothing to give back.
    auto* odbc = dynamic_cast<TOdbc*>(oOdbc().object());
    if (!liveConnection(oOdbc()) || (odbc && odbc->connection && odbc->connection->dead())) return;
    if (isMySqlEngine(*this)) queryValue(*this, "SELECT RELEASE_LOCK(" + namedLock(*this) + ")");
}

bool TTable::UnLockTable() {
    if (!lLock()) return false;
    unlockTableOnly();
    if (isMySqlEngine(*this)) queryValue(*this, "SELECT RELEASE_LOCK(" + namedLock(*this) + ")");
    lLock = false;
    return false;
}

void bindTransactions(Runtime& rt) {
    rt.function("SQLEJECUTAR", &sqlEjecutar);
    rt.function("VXSQLBEGIN", &vxSqlBegin);
    rt.function("VXSQLCOMMIT", &vxSqlCommit);
    rt.function("VXSQLROLLBACK", &vxSqlRollback);
}

} // namespace data
