// Whether a table holds a password column, for the statement logs: an INSERT that gives no column
// list cannot show which literal is a password. The question is asked only where it is quiet and
// safe: on the statement's own connection, or on the one the dictionary already in memory names
// and the registry already holds, through the catalogue (ODBC) or a query whose error is set
// aside (native), so no box, script, reload or connection comes of it and the error that a caller
// is about to read stays the statement's own. A definite answer is kept for each table on its
// connection; NIL when it cannot tell, and the log then masks every literal.
#include "core/password_masking.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/ms_database.h"
#include "data/statement_files.h"
#include "data/todbc.h"
#include "data/values.h"

#include <cctype>
#include <map>

namespace data {

using namespace xb;

namespace {

struct PasswordTables {
    std::map<std::string, bool, std::less<>> known; // "connection|TABLE" -> holds a password
    bool asking = false;                            // a question is running (its own logs ask nothing)
};

// A name that can only be a table, so the question cannot become another statement.
bool plainName(const Text& name) {
    if (name.empty()) return false;
    for (char c : name.view())
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$' && c != '.') return false;
    return true;
}

// The column names of a table, asked without a trace; nullopt when the connection cannot say.
std::optional<std::vector<Text>> quietColumns(const Value& connection, const Text& table) {
    std::vector<Text> names;
    if (auto* odbc = dynamic_cast<TOdbc*>(connection.deref().object())) {
        if (!odbc->connection || !odbc->lSuccess()) return std::nullopt;
        sql::OdbcStatement s(*odbc->connection);
        const int rc = s.columnsOf(table);
        if (rc != sql::OdbcSuccess && rc != sql::OdbcSuccessWithInfo) return std::nullopt;
        for (const Value& row : s.fetchAll())
            if (row.isArray() && row.array().size() >= 4)
                names.push_back(textOf(row.array().at1(4)).trimmed());
        if (names.empty()) return std::nullopt; // a table the catalogue does not know
        return names;
    }
    if (auto* db = dynamic_cast<TMSDataBase*>(connection.deref().object())) {
        sql::TMSConnect* c = db->connect();
        if (!c || !plainName(db->cName())) return std::nullopt;
        // Named in its database, so that the connection's current database stays as it is.
        const Text qualified = table.find('.') == Text::npos ? db->cName() + "." + table : table;
        auto result = c->connection.queryAside(("SELECT * FROM " + qualified + " LIMIT 0").view());
        if (!result) return std::nullopt;
        for (const sql::Column& column : result->columns())
            names.push_back(column.name.trimmed());
        return names;
    }
    return std::nullopt;
}

Text connectionKey(const Value& connection) {
    Object* c = connection.deref().object();
    if (!c) return Text();
    if (auto* db = dynamic_cast<TMSDataBase*>(c)) return "MY:" + db->cName().upper();
    return "ODBC:" + textOf(c->get(runtime().symbol("cDSN"))).trimmed().upper();
}

Value tableHasPassword(Text table, Value connection) {
    table = table.trimmed().upper();
    if (!plainName(table)) return Value();
    if (!connection.deref().isObject()) {
        std::optional<Array> row = loadedTableRow(table);
        if (!row) return Value();
        connection = openedConnection(resolveDataSource(textOf(row->at1(tabDsn))));
    }
    const Text key = connectionKey(connection);
    if (key.empty()) return Value();
    PasswordTables& state = runtimeState<PasswordTables>();
    const std::string entry = std::string(key.view()) + "|" + std::string(table.view());
    if (auto found = state.known.find(entry); found != state.known.end()) return Value(found->second);
    if (state.asking) return Value();
    state.asking = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{state.asking};
    std::optional<std::vector<Text>> columns = quietColumns(connection, table);
    if (!columns) return Value();
    bool holds = false;
    for (const Text& name : *columns)
        if (core::namesPassword(name.view())) holds = true;
    state.known.emplace(entry, holds);
    return Value(holds);
}

} // namespace

void bindPasswordColumns(Runtime& rt) {
    rt.function("TABLEHASPASSWORD", &tableHasPassword);
}

} // namespace data
