// The file store's statements on a database object. A transfer may run scripts (the page coder,
// a progress hook) that close the whole pool under it, and the server may go away: every
// statement asks afresh for a live native database, and a failure is an answer, never a box or a
// script of the data layer's error road.
#pragma once

#include "data/ms_database.h"
#include "platform/sql/mysql_result.h"

#include <optional>

namespace services {

// The native database of a value while it is open on a connected server; nullptr otherwise.
data::TMSDataBase* liveDatabase(const xb::Value& db);

// A statement's rows, or nothing when it could not run.
std::optional<sql::MysqlResult> storeQuery(const xb::Value& db, const xb::Text& statement);
bool storeExecute(const xb::Value& db, const xb::Text& statement);
// A transaction of the store's statements.
bool storeBegin(const xb::Value& db);
bool storeCommit(const xb::Value& db);
void storeRollBack(const xb::Value& db);
// The server's text of the last failure ("Sin conexion" when there is no connection).
xb::Text storeError(const xb::Value& db);

// A literal of the connection for a value; an identifier in back-quotes.
xb::Text storeLiteral(const xb::Value& db, const xb::Value& value);
xb::Text quotedName(const xb::Text& name);

// The bytes of a column of a row; empty for NULL.
std::string cellOf(const sql::MysqlResult& result, std::size_t row, std::size_t column);

// A progress line (with its CR LF) to a memo control, when one is given.
void memoLine(const xb::Value& memo, const xb::Text& line);

} // namespace services
