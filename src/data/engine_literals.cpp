// Literals for the engine a connection really reaches: the one rule of the table object, for any
// connection. Numbers, logicals and dates read the same everywhere; only text differs.
#include "data/engine_literals.h"

#include "core/conversions.h"
#include "core/sql_literals.h"
#include "data/todbc.h"
#include "platform/sql/odbc.h"

namespace data {

using namespace xb;

namespace {

// Text literals are shaped here by one question: does the connection's driver need doubled quotes?
// If so, the text is escaped here; otherwise the core helpers build it. A nonblank engine argument
// replaces the connection's own type in that decision.
Text engineFor(const Value& connection, const Text& engine) {
    return engine.trimmed().empty() ? engineOf(connection) : engine.trimmed().upper();
}

} // namespace

// The fallbacks run in order, so the result is never empty: a value that is no object, or one with
// a blank cType, takes the installation's engine, and a blank there gives MYSQL.
Text engineOf(const Value& connection) {
    Object* c = connection.object();
    Text e = c ? textOf(c->get(runtime().symbol("cType"))).trimmed().upper() : Text();
    if (e.empty()) e = core::engineType();
    return e.empty() ? Text("MYSQL") : e;
}

bool doublesQuotes(const Value& connection, const Text& engine) {
    // MSSQL is ruled out before the driver is asked, so its text goes to the core escaping
    // whatever the driver reports.
    if (core::isMsSql(engineFor(connection, engine))) return false;
    auto* odbc = dynamic_cast<TOdbc*>(connection.object());
    return odbc && odbc->connection && odbc->connection->escaping() == sql::Escaping::DoubledQuote;
}

Text escapedOn(const Value& connection, const Value& value, const Text& engine) {
    if (value.isText() && doublesQuotes(connection, engine))
        return sql::escapeText(value.text().view(), sql::Escaping::DoubledQuote);
    return core::sqlEscape(value, engineFor(connection, engine));
}

Text comparisonOn(const Value& connection, const Text& op, const Value& value, const Text& engine) {
    if (value.isNumber() || value.isLogical() || value.isDate() || value.isNil() ||
        !doublesQuotes(connection, engine))
        return core::comparison(op, value);
    Text text = value.isText() ? value.text() : core::asText(value);
    // Trimming comes before escaping: with the operator = and the value O'Brien followed by
    // blanks, the result is ='O''Brien'.
    return op + "'" + escapedOn(connection, Value(text.trimmed()), engine) + "'";
}

Text exactComparisonOn(const Value& connection, const Text& op, const Value& value, const Text& engine) {
    if (value.isNumber() || value.isLogical() || value.isDate() || value.isNil() ||
        !doublesQuotes(connection, engine))
        return core::exactComparison(op, value);
    Text text = value.isText() ? value.text() : core::asText(value);
    return op + "'" + escapedOn(connection, Value(text.trimmed()), engine) + "'";
}

Text literalOn(const Value& connection, const Value& value, const Text& engine) {
    if (!value.isText()) return core::sqlLiteral(value);
    return "'" + escapedOn(connection, value, engine).trimmed() + "'";
}

} // namespace data
