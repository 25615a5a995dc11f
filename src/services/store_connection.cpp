/*
 * Runs the file store's SQL straight on the MySQL client. Queries, executions and the transaction
 * calls all pass through selected(), which checks the link and makes the right database current
 * before anything is sent. No connection is kept between calls, so a caller hands in the database
 * value each time. storeError and storeLiteral leave the current database as it is.
 */
#include "services/store_connection.h"

#include "platform/xbase/runtime.h"

namespace services {

using namespace xb;

data::TMSDataBase* liveDatabase(const Value& db) {
    auto* database = dynamic_cast<data::TMSDataBase*>(db.deref().object());
    if (!database || !database->lOpen()) return nullptr;
    sql::TMSConnect* c = database->connect();
    return c && c->lConnected() ? database : nullptr;
}

namespace {

// The connection of a live database, its database made current; through the client itself, so
// that a failure is this layer's answer and no error box of the connection's.
sql::MysqlConnection* selected(const Value& db) {
    data::TMSDataBase* database = liveDatabase(db);
    if (!database) return nullptr;
    sql::MysqlConnection& c = database->connect()->connection;
    const Text name = database->cName().trimmed();
    // Names are compared trimmed and in upper case, so "store " and "STORE" match and no switch is
    // made. A switch that fails gives nullptr, which keeps the statement from running on another
    // database.
    if (c.currentDatabase().trimmed().upper() != name.upper() && !c.selectDatabase(name)) return nullptr;
    return &c;
}

} // namespace

std::optional<sql::MysqlResult> storeQuery(const Value& db, const Text& statement) {
    sql::MysqlConnection* c = selected(db);
    if (!c) return std::nullopt;
    return c->query(statement.view());
}

bool storeExecute(const Value& db, const Text& statement) {
    sql::MysqlConnection* c = selected(db);
    return c && c->execute(statement.view());
}

bool storeBegin(const Value& db) {
    sql::MysqlConnection* c = selected(db);
    return c && c->begin();
}

bool storeCommit(const Value& db) {
    sql::MysqlConnection* c = selected(db);
    return c && c->commit();
}

void storeRollBack(const Value& db) {
    if (sql::MysqlConnection* c = selected(db)) c->rollback();
}

Text storeError(const Value& db) {
    // Cast directly instead of through liveDatabase, which gives nullptr once the link is down,
    // just when the error text is wanted.
    auto* database = dynamic_cast<data::TMSDataBase*>(db.deref().object());
    sql::TMSConnect* c = database ? database->connect() : nullptr;
    return c && !c->GetError().empty() ? c->GetError() : Text("Sin conexion");
}

Text storeLiteral(const Value& db, const Value& value) {
    data::TMSDataBase* database = liveDatabase(db);
    if (database) return database->connect()->connection.literal(value);
    // Without a connection nothing will be sent; the text is never used.
    return Text("NULL");
}

Text quotedName(const Text& name) {
    std::string out = "`";
    for (const char c : name.trimmed().view()) {
        // A back-quote inside the name is doubled so that it cannot end the identifier: a`b
        // becomes `a``b`.
        if (c == '`') out += '`';
        out += c;
    }
    return Text(out + "`");
}

std::string cellOf(const sql::MysqlResult& result, std::size_t row, std::size_t column) {
    auto bytes = result.bytes(row, column);
    // NULL and an empty cell both come back as "", so a caller that must tell them apart has to
    // ask the result itself.
    return bytes ? std::string(*bytes) : std::string();
}

void memoLine(const Value& memo, const Text& line) {
    if (!memo.deref().isObject()) return;
    std::vector<Value> args{Value(line + "\r\n")};
    runtime().send(memo.deref(), "Append", Args(args));
}

} // namespace services
