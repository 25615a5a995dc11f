/*
 * Runs one statement on whichever kind of connection the value holds, told apart by dynamic_cast,
 * and returns all its rows at once. ODBC executes a statement object made for this call; the
 * native road selects its database and queries the server connection. Nullopt means no result,
 * while an empty array means a query without rows.
 */
#include "data/connection_rows.h"

#include "data/ms_database.h"
#include "data/todbc.h"

namespace data {

using namespace xb;

namespace {

void nameColumns(const std::vector<sql::Column>& columns, std::vector<Text>* names) {
    // The list is cleared only after a successful query, so a failure leaves the caller's names as
    // they were.
    if (!names) return;
    names->clear();
    for (const sql::Column& column : columns)
        names->push_back(column.name.trimmed().upper());
}

} // namespace

std::optional<Array> rowsOf(const Value& connection, const Text& statement, std::vector<Text>* names) {
    if (auto* odbc = dynamic_cast<TOdbc*>(connection.deref().object())) {
        if (!odbc->connection || !odbc->lSuccess()) return std::nullopt;
        odbc->cQuery = statement;
        sql::OdbcStatement s(*odbc->connection);
        const int rc = s.execDirect(statement.view());
        if (rc != sql::OdbcSuccess && rc != sql::OdbcSuccessWithInfo) {
            odbc->recordError("TOdbc:Query()", rc, &s);
            return std::nullopt;
        }
        nameColumns(s.columns(), names);
        return s.fetchAll();
    }
    if (auto* db = dynamic_cast<TMSDataBase*>(connection.deref().object())) {
        sql::TMSConnect* c = db->connect();
        // Database objects share the one server connection, so this one's database is selected
        // before each query.
        if (!c || !db->Select()) return std::nullopt;
        auto result = c->connection.query(statement.view());
        if (!result) return std::nullopt;
        nameColumns(result->columns(), names);
        return result->rows();
    }
    return std::nullopt;
}

} // namespace data
