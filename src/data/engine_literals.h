// Literals for the engine a connection really reaches. oVx:cTypeBD names the installation's engine,
// but an ODBC data source may lead to another one: a driver that reads a backslash as an ordinary
// character (SQLite, and any engine but MySQL and MariaDB) needs its quotes doubled, or a value
// holding a quote ends its literal. MSSQL keeps its own substitutes whatever the driver.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

// The engine a connection names (its cType), else oVx:cTypeBD, else MYSQL.
xb::Text engineOf(const xb::Value& connection);
// Whether text for `connection` has its quotes doubled; `engine` is the engine text that
// decides otherwise ("" for the connection's own).
bool doublesQuotes(const xb::Value& connection, const xb::Text& engine = {});
// The body of a literal (no quotes) of a value, escaped once for the connection.
xb::Text escapedOn(const xb::Value& connection, const xb::Value& value, const xb::Text& engine = {});
// The operator and the literal of a value (GETWHERE), escaped once for the connection.
xb::Text comparisonOn(const xb::Value& connection, const xb::Text& op, const xb::Value& value,
                      const xb::Text& engine = {});
// The same for the conditions and values of the data layer's own writes: a value is compared as
// the insert wrote it, so characters 29 and 28 stay what they are.
xb::Text exactComparisonOn(const xb::Value& connection, const xb::Text& op, const xb::Value& value,
                           const xb::Text& engine = {});
// A whole literal (CTOSQL) for the connection.
xb::Text literalOn(const xb::Value& connection, const xb::Value& value, const xb::Text& engine = {});

} // namespace data
