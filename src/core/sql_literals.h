// The pieces of SQL literals: text escaped for the engine, dates in the server's pattern, and a
// whole literal for any value. The engine is the type letter text of oVx:cTypeBD ("MYSQL",
// "MSSQL", "ADS", "DBF"; "" is MySQL).
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

xb::Text engineType(); // oVx:cTypeBD, upper case
bool isMsSql(const xb::Text& engine);

// STRSQL: the body of a literal (no quotes) for the engine.
xb::Text sqlEscape(const xb::Value& value, const xb::Text& engine);
// STRSQLOFF: undoes the substitutes that stored texts carry.
xb::Text sqlUnescape(const xb::Text& text, const xb::Text& engine);
// SQLDATE: a date in the server's pattern, or "NULL".
xb::Text sqlDate(const xb::Value& date, const xb::Text& engine, bool asNull);
// CTOSQL: a whole literal.
xb::Text sqlLiteral(const xb::Value& value, bool asNull = false);

} // namespace core

namespace core {

// GETWHERE(cOperator, xValue, cType): the operator and a literal for the value, escaped once.
// type 0: the value's own.
xb::Text comparison(const xb::Text& op, const xb::Value& value, char type = 0);
// The same comparison for a value exactly as it stands: no stored substitutes are undone, so that
// a condition on a row that the data layer read or wrote finds the value its INSERT wrote (a text
// holding the characters 29 or 28 stays that text).
xb::Text exactComparison(const xb::Text& op, const xb::Value& value, char type = 0);

} // namespace core
