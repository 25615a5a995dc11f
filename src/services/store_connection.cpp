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

std::optional<sql::MysqlResult> storeQuery(const Value& db, const Text& statement) {
    data::TMSDataBase* database = liveDatabase(db);
    if (!database || !database->Select()) return std::nullopt;
    return database->connect()->connection.query(statement.view());
}

bool storeExecute(const Value& db, const Text& statement) {
    data::TMSDataBase* database = liveDatabase(db);
    return database && database->Select() && database->connect()->connection.execute(statement.view());
}

Text storeError(const Value& db) {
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
        if (c == '`') out += '`';
        out += c;
    }
    return Text(out + "`");
}

std::string cellOf(const sql::MysqlResult& result, std::size_t row, std::size_t column) {
    auto bytes = result.bytes(row, column);
    return bytes ? std::string(*bytes) : std::string();
}

void memoLine(const Value& memo, const Text& line) {
    if (!memo.deref().isObject()) return;
    std::vector<Value> args{Value(line + "\r\n")};
    runtime().send(memo.deref(), "Append", Args(args));
}

} // namespace services
