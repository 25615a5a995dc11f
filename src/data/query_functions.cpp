// The short query functions scripts call by name: single values (SQLGET, COUNT, SQLGETMAX), next
// codes (SQLINCREMENTAL, VXINCREMENTAL), one-statement updates and deletes, arrays of rows (ASQL,
// ATABLE) and the statement check CHKSQL. Each builds one statement, runs it on the table's data
// source (or the connection given) and reports a failure as false, never as success.
#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/messages.h"
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/engine_literals.h"
#include "data/integrity.h"
#include "data/ms_database.h"
#include "data/open_table.h"
#include "data/query_text.h"
#include "data/row_limits.h"
#include "data/row_transaction.h"
#include "data/server_errors.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/statement_trace.h"
#include "data/status_line.h"
#include "data/table.h"
#include "data/todbc.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "script/runner.h"
#include "script/upcalls.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace data {

using namespace xb;

namespace {

// Most functions here meet in openTable or in a connection found by connectionOfTable, and they
// leave their by-products in shared settings that the next call overwrites. sqlGet fills cTable
// and aQuery, sqlGetMax fills cSqlMax, and aSql fills oTable and lErrorSql. lUpdateMsgRun is only
// read here, to choose how sqlUpdate runs. aZero and aFieldLabel are caches of dictionary rows,
// filled on first use and kept from then on.
Setting<Value> cTableSetting{"cTable"};
Setting<Value> aQuery{"aQuery"};
Setting<Value> oTableSetting{"oTable"};
Setting<Value> lErrorSql{"lErrorSql"};
Setting<Value> cSqlMax{"cSqlMax"};
Setting<Value> lUpdateMsgRun{"lUpdateMsgRun"};
Setting<Value> aZero{"aZero"};
Setting<Value> aFieldLabel{"aFieldLabel"};

// Empty text is not a number here, so a blank code never takes the digits-only paths of nextCode,
// sqlIncremental and incremental.
bool allDigits(const Text& t) {
    if (t.empty()) return false;
    for (char c : t.view())
        if (c < '0' || c > '9') return false;
    return true;
}
// The width is a minimum and the sign stands outside it: 7 at width 4 gives "0007", -7 gives
// "-0007", and 12345 at width 4 stays "12345", so a code that outgrows its column is not cut here.
Text zeroPadded(long long n, std::size_t width) {
    Text digits(std::to_string(n < 0 ? -n : n));
    while (digits.size() < width)
        digits = "0" + digits;
    return n < 0 ? "-" + digits : digits;
}

// A condition with " WHERE " in front unless it holds one outside its literals; a blank one gives "".
Text whereClause(const Text& condition) {
    // Blank means no WHERE at all, so an UPDATE or DELETE built with it reaches every row of the
    // table.
    if (condition.trimmed().empty()) return Text();
    // Lets callers pass a clause that is already complete, joins or ORDER BY included, and makes a
    // second pass harmless: sqlIncremental and sqlGetMax both hand on text that sqlGet puts
    // through here again. The word inside a literal does not count, so NAME='WHERE IS' still gets
    // its WHERE.
    if (findOutsideQuotes(condition, "WHERE ") != Text::npos) return " " + condition.trimmed();
    return " WHERE " + condition;
}

// Null when the value holds no TTABLE, which is how callers notice that openTable answered NIL;
// each of them tests the pointer before using it.
TTable* tableOf(const Value& v) {
    return dynamic_cast<TTable*>(v.object());
}

// The check is a function defined outside this code, so it runs only when the setting is on and
// something by that name exists; otherwise this does nothing.
void mysqlCheckConnection() {
    if (isTrue(lMySqlChkConn.value()) && core::upcall::defined("MYSQLCHKCONN"))
        core::upcall::callByName("MYSQLCHKCONN", {});
}

// Blank for a value that is neither kind of connection, so a trace can still be written when no
// connection was found.
Text dataSourceOfConnection(const Value& connection) {
    if (auto* odbc = dynamic_cast<TOdbc*>(connection.object())) return odbc->cDSN().trimmed();
    if (auto* db = dynamic_cast<TMSDataBase*>(connection.object())) return textOf(db->cDsn()).trimmed();
    return Text();
}

// The trace of a statement sent on `connection` for `table`, begun at `started`.
void trace(const Text& statement, const Text& table, const Value& connection,
           std::chrono::steady_clock::time_point started) {
    // Tested first so that the call stack text is not built for each statement while tracing is
    // off.
    if (!isTrue(core::lTracerSql.value())) return;
    // The time runs from the caller's `started` to this line, so the caller must take `started`
    // just before sending and call here before opening any box that waits for the user.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    traceStatement({Value(statement), Value(table), Value(dataSourceOfConnection(connection)), Value(seconds),
                    Value(), Value(core::callStackText()), core::cVxXbaseLine.value()});
}

// The statement passes through statementForLog before it reaches the disk; keep that step for any
// new statement written to a file here. Each call replaces the file, so it holds the last
// statement only.
void errorFile(const Text& name, const Text& statement) {
    host::replaceFile(name.view(), core::statementForLog(statement).view());
}

} // namespace

// Returns the first column of the first row and publishes the whole row in aRow. With no rows it
// returns the empty value of the column's type, not NIL; NIL is left for a table that could not be
// opened or came back without columns. Callers such as sqlGetMax rely on that difference.
Value sqlGet(const Text& table, const Text& fields, const Text& where, bool show, Value db) {
    const ExclusionsOff exclusionsOff;
    if (!db.isObject()) db = oDbServer.value();
    // Without a condition the statement sorts by the requested fields and stops at one row, so the
    // answer is the lowest value and not whichever row comes first. With a condition the caller
    // gives any ORDER BY or LIMIT it needs.
    const Text condition =
        where.trimmed().empty() ? Text(" WHERE 1=1 ORDER BY " + fields + " LIMIT 1") : whereClause(where);
    const Text sql = "SELECT " + fields + " FROM " + table + condition;
    Value opened = openTable(Value(sql), Value(true), db.isObject() ? db : Value(), Value(), Value(), Value(),
                             Value(), Value());
    TTable* t = tableOf(opened);
    if (!t) return Value();
    Value result;
    cTableSetting.setValue(Value(table));
    // A table object without columns is how a failed statement shows itself; one that ran and
    // found nothing still has its columns.
    const bool columns = !t->columns().empty();
    if (columns) {
        // The outer array is copied so that aQuery keeps its list of rows after End closes the
        // table below; the row arrays themselves are shared.
        aQuery.setValue(Value(t->rows().shallowCopy()));
        if (t->RecCount() > 0) {
            Array first = t->rows()[0].array();
            result = first.at1(1);
            core::aRow.setValue(Value(first.shallowCopy()));
        } else {
            // No row to read, so the empty value of each column is taken from the table's buffers.
            // aRowEmpty gets them all, aRow becomes an empty array, and the result is the first of
            // them.
            Array empty;
            for (const Value& b : t->buffers())
                empty.append(b.array().at1(bufEmpty));
            result = empty.at1(1);
            core::aRow.setValue(Value(Array{}));
            core::aRowEmpty.setValue(Value(empty));
        }
    }
    // The box serves two cases: a statement that failed, and a caller that passed `show` to see
    // the statement. In the second case the result read above is still returned.
    if (!columns || show) {
        copyToClipboard(sql);
        errorFile("ERROR.SQL", sql);
        core::upcall::showError(sql + "\r\n" + core::callStackText(), "SQLGET()");
    }
    t->End(true);
    return result;
}

namespace {

// The rows a count found; none when the count could not be read, which is no empty table.
std::optional<long long> countRows(const Text& table, const Text& where, Value db, bool view) {
    // Covers the whole call: the guard lives until return, so no statement may be moved out of its
    // scope. The same holds for the other functions that declare it.
    const ExclusionsOff exclusionsOff;
    // The connection may be given as the name of a data source, in which case it is opened here;
    // anything else that is not an object falls back to the table's own connection further down.
    if (db.isText()) db = openDataSource(db.text());
    const Text sql = "SELECT COUNT(*) AS CUANTOS FROM " + table.upper() + whereClause(where);
    core::cSql.setValue(Value(sql));
    if (view)
        core::upcall::showInformation(sql + "\r\nFUNCTION COUNT()\r\n" + core::callStackText(), "COUNT");
    if (!db.isObject()) db = connectionOfTable(table);
    mysqlCheckConnection();
    if (!db.isObject()) return std::nullopt;
    Value v = send(db, "QueryData", {Value(sql)});
    if (v.isNil()) return std::nullopt; // COUNT(*) always gives a row: none means it failed
    // Some connections hand the count back as text, so "15 " is trimmed and read as 15.
    return v.isNumber() ? v.integer() : core::readNumber(core::asText(v).trimmed()).integer();
}

// Scripts see a failed count as NIL and an empty table as 0. ISSQLGET and SQLSEEK merge the two
// into false through value_or(0), so use this function where the difference matters.
Value countFunction(const Text& table, const Text& where, Value db, bool view) {
    const std::optional<long long> n = countRows(table, where, std::move(db), view);
    return n ? Value(*n) : Value();
}

// Sorts by the field and takes one row, in place of MAX(), so the value comes back with the
// column's own type, and the same code gives the minimum when `descending` is false. With `back`
// above zero it then steps down from that value.
Value sqlGetMax(const Text& table, const Text& field, const Text& where, long long back, bool descending,
                Value db) {
    const ExclusionsOff exclusionsOff;
    // Applies when the table lives in the data source that cDsnData names: the connection in
    // oDbServer already serves it, and both statements below then run on it.
    if (!db.isObject() &&
        dataSourceOf(table, false, false).upper() == textOf(cDsnData.value()).trimmed().upper())
        db = oDbServer.value();
    // A condition without WHERE may be passed: sqlGet adds the word in front of the whole text,
    // ORDER BY and LIMIT included. "COD>5" ends as " WHERE COD>5 ORDER BY COD DESC LIMIT 1".
    const Text condition = (where.trimmed().empty() ? Text(" WHERE 1=1 ") : where) + " " + " ORDER BY " +
                           field + (descending ? " DESC " : " ") + " LIMIT 1 ";
    Value value = sqlGet(table, field, condition, false, db);
    // Copied at once, because later statements overwrite cSql.
    cSqlMax.setValue(core::cSql.value());
    // Nothing to step back from when the value is NIL or blank, as it is for a failed read or an
    // empty text column.
    if (back > 0 && !value.isNil() && !(value.isText() && value.text().trimmed().empty())) {
        // The literal below must be written for the engine that will read it, so a connection is
        // needed here even when the caller gave none.
        const Value reached = db.isObject() ? db : connectionOfTable(table);
        // The count as STR writes it, ten wide.
        std::string rows = std::to_string(back);
        if (rows.size() < 10) rows.insert(0, 10 - rows.size(), ' ');
        const Text sql = "SELECT " + field + " FROM " + table + " WHERE " + field + "<" +
                         literalOn(reached, value) + " ORDER BY " + field + " DESC LIMIT " + Text(rows);
        Value opened = openTable(Value(sql), Value(true), db.isObject() ? db : Value(), Value(), Value(false),
                                 Value(), Value(), Value());
        if (TTable* t = tableOf(opened)) {
            // The last row returned is the furthest one down. From 100 with back 2 over 100, 90,
            // 80, 70 the rows are 90 and 80, and the answer is 80. With fewer rows than asked the
            // lowest wins, and with none the value stays 100.
            if (t->RecCount() > 0) value = t->rows()[t->rows().size() - 1].array().at1(1);
            t->End(true);
        }
    }
    return value;
}

// Adds `step` to the digits after the last separator and leaves what stands before them alone:
// "000-001" gives "000-002" and "AB07" gives "AB08". With `zero` off the number is filled with
// blanks, so "000-001" gives "000-  2". The result is never shorter than the code given, but it
// can be longer: "000-999" gives "000-1000".
Text nextCode(Text code, bool zero, long long step) {
    const std::size_t length = code.size();
    std::size_t sepAt = Text::npos;
    // The order of the list decides, not the place in the text: a code with both '-' and '.'
    // counts after its last '-'. Trimming happens only when a separator is found, and the closing
    // loop puts the lost width back, so "A-01" followed by two blanks keeps its six characters.
    for (char sep : {'-', '.', '*'})
        if (code.find(sep) != Text::npos) {
            code = code.trimmed();
            sepAt = code.view().rfind(sep);
            break;
        }
    std::size_t digit = Text::npos;
    // Starts just after the separator, or at the beginning when there is none, so digits in front
    // of the separator are never counted up.
    for (std::size_t i = sepAt == Text::npos ? 0 : sepAt + 1; i < code.size(); ++i)
        if (code[i] >= '0' && code[i] <= '9') {
            digit = i;
            break;
        }
    Text result;
    if (digit != Text::npos) {
        const Text rest = code.substr(digit);
        const long long n = core::readNumber(rest).integer() + step;
        Text number = zero ? zeroPadded(n, rest.size()) : Text(std::to_string(n));
        while (!zero && number.size() < rest.size())
            number = " " + number;
        result = code.substr(0, digit) + number;
    } else if (zero && (code.trimmed().empty() || (code[0] >= '0' && code[0] <= '9'))) {
        result = zeroPadded(core::readNumber(code.trimmed()).integer() + step, length);
    } else {
        result = Text(std::to_string(core::readNumber(code.trimmed()).integer() + step));
    }
    if (zero && allDigits(result)) result = zeroPadded(core::readNumber(result).integer(), result.size());
    while (result.size() < length)
        result += " ";
    return result;
}

// NIL loses to any value and a tie keeps `a`. Texts compare character by character, so "9" beats
// "10"; codes must share one width and fill for the answer to follow their numbers. Values of
// different types are not compared and `a` stands, which lets sqlIncremental ignore a minimum of
// the wrong type.
Value larger(Value a, Value b) {
    if (a.isNil()) return b;
    if (b.isNil()) return a;
    if (a.isNumber() && b.isNumber()) return a.number() >= b.number() ? a : b;
    if (a.isDate() && b.isDate()) return a.date() >= b.date() ? a : b;
    if (a.isText() && b.isText()) return a.text().view() >= b.text().view() ? a : b;
    return a;
}

bool isFieldZero(const Text& table, const Text& field) {
    // The list is read once and stored even when the read fails or finds nothing, so later calls
    // do not ask again. A change to CAM_ZERO is seen only after aZero stops holding an array.
    if (!aZero.value().isArray()) {
        Array list;
        if (auto read = namedRowsOf(openDataSource(dictionaryDataSource()),
                                    "SELECT CAM_TABLE,CAM_NAME FROM VXCAMPOS WHERE CAM_ZERO=1"))
            for (const Value& r : read->rows)
                list.append(
                    Value(Array{Value(upperTrim(r.array().at1(1))), Value(upperTrim(r.array().at1(2)))}));
        aZero.setValue(Value(list));
    }
    for (const Value& r : aZero.value().array())
        if (upperTrim(r.array().at1(1)) == table.trimmed().upper() &&
            upperTrim(r.array().at1(2)) == field.trimmed().upper())
            return true;
    return false;
}

// The declared length of a column, from a structure-only open of its table.
long long fieldLength(const Text& table, const Text& field) {
    Value opened = openTable(Value(Text("SELECT " + field + " FROM " + table)), Value(false), Value(),
                             Value(), Value(false), Value(false), Value(), Value());
    TTable* t = tableOf(opened);
    // Zero also stands for a column that is not found. In sqlIncremental a length of 0 means that
    // the code is neither padded nor widened.
    if (!t) return 0;
    long long length = 0;
    for (const Value& c : t->columns())
        if (upperTrim(c.array().at1(colName)) == field.trimmed().upper())
            length = TTable::number(c.array().at1(colLength));
    t->End(true);
    return length;
}

// Reads the highest value and goes on by its type. Texts are counted up by nextCode, numbers gain
// one, and other types come back unchanged. `minimum` is a floor for each of them, and also the
// answer when the read gave NIL.
Value sqlIncremental(const Text& table, const Text& field, const Text& where, Value db, const Value& minimum,
                     const Value& zeroArg, const Value& lengthArg) {
    // A logical argument wins; the dictionary is asked only when the caller left the choice open.
    const bool zero = zeroArg.isLogical() ? zeroArg.logical() : isFieldZero(table, field);
    if (!db.isObject()) db = connectionOfTable(table);
    const Text condition = where.trimmed().empty() ? Text() : whereClause(where);
    Value value = sqlGetMax(table, field, condition, 0, true, db);
    if (value.isText()) {
        const long long length = lengthArg.isNumber() ? lengthArg.integer() : fieldLength(table, field);
        Text code = value.text();
        // Brings a short stored code to full width before counting: "7" with length 6 becomes
        // "000007", and nextCode then gives "000008".
        if (allDigits(code.trimmed()) && zero)
            code = zeroPadded(core::readNumber(code.trimmed()).integer(), static_cast<std::size_t>(length));
        if (code.size() < static_cast<std::size_t>(length)) code.resize(static_cast<std::size_t>(length));
        Value next(nextCode(code, zero, 1));
        if (!minimum.isNil()) next = larger(next, minimum);
        // The floor may have replaced `next` with text filled with blanks: "100" followed by three
        // blanks becomes "000100", keeping its own size of six.
        if (zero && allDigits(textOf(next).trimmed()))
            next = Value(zeroPadded(core::readNumber(textOf(next).trimmed()).integer(), textOf(next).size()));
        // An installation script has the last word on text codes and receives the proposed one;
        // NIL from it keeps the proposal. Number codes do not pass through it.
        Value scripted = script::runInstallationScript(
            "SQLINCREMENTALBIN", {Value(table), Value(field), Value(condition), db, next});
        return scripted.isNil() ? next : scripted;
    }
    // Width and decimals are carried over so that the new number prints like the stored one.
    if (value.isNumber()) {
        Value next = Value::number(value.number() + 1, value.width(), value.decimals());
        return minimum.isNil() ? next : larger(next, minimum);
    }
    return minimum.isNil() ? value : larger(value, minimum);
}

// Unlike sqlIncremental this takes no condition and no floor, runs no script, and leaves text that
// is not all digits unchanged.
Value incremental(const Text& table, const Text& field, bool zero) {
    const Text sql = "SELECT MAX(" + field + ") AS " + field + "  FROM " + table;
    Value opened =
        openTable(Value(sql), Value(true), Value(), Value(), Value(false), Value(), Value(), Value());
    TTable* t = tableOf(opened);
    if (!t) return Value();
    Value value = t->RecCount() > 0 ? t->rows()[0].array().at1(1) : Value();
    long long width = t->columns().empty() ? 0 : TTable::number(t->columns()[0].array().at1(colLength));
    t->End(true);
    if (value.isNumber()) return Value::number(value.number() + 1, value.width(), value.decimals());
    // A date moves to the next day.
    if (value.isDate()) return Value(Date{value.date().julian + 1});
    if (value.isText() && allDigits(value.text().trimmed())) {
        const long long n = core::readNumber(value.text().trimmed()).integer() + 1;
        // The wider of the column and the stored text, so "000041" in a column of 6 gives "000042"
        // and the padding never falls below the digits already in use.
        const std::size_t w = static_cast<std::size_t>(
            std::max<long long>(width, static_cast<long long>(value.text().trimmed().size())));
        return Value(zero ? zeroPadded(n, w) : Text(std::to_string(n)));
    }
    return value;
}

bool execute(const Value& db, const Text& statement) {
    return executeOn(db, statement);
}

bool sqlUpdate(const Value& tables, const Value& fields, const Value& values, const Text& where, bool view,
               Value db) {
    const ExclusionsOff exclusionsOff;
    mysqlCheckConnection();
    const Text shown = textOf(tables.isArray() ? tables.array().at1(1) : tables).trimmed();
    const StatusWhile status("Actualizando Tabla "_t + shown);
    if (fields.isNil() || (fields.isText() && fields.text().trimmed().empty())) {
        core::upcall::showError(
            "Requiere parámetro cField, SQLUPDATE(cTable,cField,cUpdate,cWhere,lView,oOdbc) "_t, "SQLUPDATE");
        return false;
    }
    // A single field takes `values` whole as its one value. With several fields the pairs are
    // matched by position and the shorter list decides: fields A and B with the one value 1 set
    // only A.
    Array names = fields.isArray() ? fields.array() : Array{fields};
    Array items = fields.isArray() && values.isArray() ? values.array() : Array{values};
    Text tableList, first;
    for (const Value& t : tables.isArray() ? tables.array() : Array{tables}) {
        tableList += (tableList.empty() ? "" : ",") + textOf(t).trimmed();
        if (first.empty()) first = textOf(t).trimmed();
    }
    // The first table decides the connection for the whole list. It must be known before the SET
    // list is built, because each value is written for that connection's engine.
    if (!db.isObject()) db = connectionOfTable(first);
    Text sets;
    for (std::size_t i = 0; i < items.size() && i < names.size(); ++i)
        sets += (i ? "," : "") + textOf(names[i]).trimmed() + exactComparisonOn(db, "=", items[i]);
    const Text statement = "UPDATE " + tableList + " SET " + sets + " " + whereClause(where);
    core::cSql.setValue(Value(statement));
    const auto started = std::chrono::steady_clock::now();
    bool done = false;
    if (!isTrue(lUpdateMsgRun.value())) {
        if (isTrue(lSaveSqlFile.value()))
            writeTempFile("UPDATE_" + first + secondsText() + ".SQL", statement + "\r\n" +
                                                                          textOf(core::cVxXbaseLine.value()) +
                                                                          "\r\n" + core::callStackText());
        done = execute(db, statement);
    } else {
        // A long update runs inside the kit's progress box, which drains window messages.
        const Text title =
            "Espere, Registros "_t + Text(std::to_string(countRows(first, "", db, false).value_or(0)));
        // The block captures this function's locals by reference, so it must run before sqlUpdate
        // returns. `done` stays false if it is never run.
        Value run(Block::native(
            [&](Args) {
                done = execute(db, statement);
                return Value(done);
            },
            "{|| SQLUPDATE() }"));
        script::upcall::inProgressMessage("Actualizando Tabla "_t + first, title, run);
    }
    trace(statement, first, db, started);
    if (view) core::upcall::showInformation(statement + "\r\n" + where, "SQLUPDATE");
    return done;
}

// With an array of tables only rows of the first are deleted; the others are there for the
// condition to join: "DELETE A FROM A,B WHERE ...".
bool sqlDelete(const Value& tables, const Text& where, bool integrity, Value db, const Value&) {
    Text first, list;
    for (const Value& t : tables.isArray() ? tables.array() : Array{tables}) {
        list += (list.empty() ? "" : ",") + textOf(t).trimmed();
        if (first.empty()) first = textOf(t).trimmed();
    }
    const Text condition = whereClause(where);
    const Text statement = tables.isArray() ? "DELETE " + first + " FROM " + list + condition
                                            : "DELETE FROM " + first + condition;
    core::cSql.setValue(Value(statement));
    if (isTrue(lSaveSqlFile.value())) writeTempFile("SQLDELETE_" + first + ".SQL", statement);
    if (!db.isObject()) db = connectionOfTable(first);
    // The dependants that the links delete and the rows go together, or neither does.
    std::optional<RowTransaction> together;
    if (integrity) {
        Text error;
        // The same condition is tried as a SELECT before anything is touched, so a bad clause
        // stops the delete before any dependant is removed.
        if (!checkSqlText("SELECT * FROM " + first + condition, error)) {
            core::upcall::showError(statement, "FUNCTION SQLDELETE()");
            return false;
        }
        // Must come before integrityAllowsDelete, which may already delete dependants. Leaving on
        // a refusal destroys it without end(), so nothing has been confirmed by then.
        together.emplace(db);
        if (!integrityAllowsDelete(first, condition, db)) return false;
    }
    const auto started = std::chrono::steady_clock::now();
    // Made just before the statement so that since() reports what the server said from here on and
    // not older errors.
    const ServerErrors server(db);
    const bool done = execute(db, statement);
    // Ended before the error box below, so the transaction does not stay open while the user reads
    // it.
    if (together) together->end(done);
    trace(statement, first, db, started);
    if (!done)
        core::upcall::showError("No es posible Eliminar Registro "_t + statement + "\r\n" + server.since(),
                                "FUNCTION SQLDELETE()");
    return done;
}

bool tableDelete(const Text& table, const Text& where) {
    // A blank condition is refused here, where sqlDelete accepts it and empties the table.
    if (where.trimmed().empty()) {
        core::upcall::showError("TABLEDELETE()) Requiere, Clausula WHERE "_t, "TABLEDELETE");
        return false;
    }
    if (!tableRow(table)) {
        core::upcall::showError(core::translate("Tabla "_t, 705) + table.trimmed().upper() +
                                    core::translate(" no está Incluida en el Diccionario de Datos"_t, 706),
                                "FUNCION TABLEDELETE");
        return false;
    }
    // The condition goes in bare: WHERE is added whatever it holds, so callers must leave the word
    // out.
    const Text statement = "DELETE FROM " + table.trimmed() + " WHERE " + where;
    if (isTrue(core::lTracerSql.value())) core::upcall::showInformation(statement, "TABLEDELETE");
    return execute(connectionOfTable(table), statement);
}

} // namespace

// `error` is written only when the answer is false, so callers must not read it after success.
bool checkSqlText(const Text& sql, Text& error) {
    if (statementTable(sql).empty()) {
        error = "Sentencia SQL requiere Tabla "_t;
        return false;
    }
    // With the setting off, naming a table is enough and nothing is sent to the server.
    if (!isTrue(lChkSql.value())) return true;
    if (isTrue(lSaveSqlFile.value())) writeTempFile("SQL" + secondsText() + ".SQL", sql);
    Value opened = openTable(Value(sql), Value(false), Value(), Value(), Value(), Value(), Value(), Value());
    TTable* t = tableOf(opened);
    if (!t) {
        error = "Sentencia SQL Inválida"_t;
        return false;
    }
    // Both signs are needed: a failed open can leave no columns, or can raise the table's lError.
    const bool good = !t->columns().empty() && !isTrue(t->get(runtime().symbol("lError")));
    if (!good) {
        // The table's own text, else the driver's or the server's report of the failure.
        error = t->cError();
        if (error.empty()) error = textOf(cMsgOdbcSetting.value());
        if (error.empty()) error = textOf(cErrorSetting.value());
    }
    t->End(true);
    return good;
}

namespace {

bool sqlPut(const Text& table, const Text& field, const Value& value, const Text& where) {
    const Text condition = whereClause(where);
    const Text sql = "SELECT " + field + " FROM " + table + condition;
    Text error;
    if (!checkSqlText(sql, error)) {
        core::upcall::showError(sql, "FUNCTION SQLPUT()");
        return false;
    }
    Value opened =
        openTable(Value(sql), Value(true), Value(), Value(), Value(false), Value(), Value(), Value());
    TTable* t = tableOf(opened);
    // No row means there is nothing to change: the answer is false and no row is inserted.
    if (!t || t->RecCount() == 0) {
        if (t) t->End(true);
        return false;
    }
    t->Replace(Value(field), value, Value(), Value(), Value());
    // The condition that read the row goes to Commit too, with its WHERE already in place.
    const bool done = t->Commit(Value(condition), false, Value(), false, Value());
    if (!done)
        core::upcall::showError("No puede Grabar: Tabla " + table + " Campo:" + field +
                                    " Valor:" + core::asText(value) + "\r\n" + condition,
                                "SQLPUT()");
    t->End(true);
    return done;
}

// The connection that a statement's table reads from, as the dictionary already knows it (no
// reload for a table it lacks); NIL when it names none.
Value knownConnection(const Text& sql) {
    const std::optional<Array> row = tableRow(statementTable(sql).upper());
    const Text dsn = row ? resolveDataSource(textOf(row->at1(tabDsn))) : Text();
    return dsn.empty() ? Value() : openDataSource(dsn);
}

Array aSql(const Text& sql, const Value& db, bool view, const Value& dictionary, const Value& exclude,
           const Value& dictionaryError) {
    // Cleared first because both a failure and an empty result return an empty array; after the
    // call lErrorSql is what tells them apart.
    lErrorSql.setValue(Value(false));
    // Must exist before openTable runs, or an error raised by that statement would be missed. That
    // is why the connection is worked out here even when the caller gave none.
    const ServerErrors server(db.isObject() ? db : knownConnection(sql));
    Value opened =
        openTable(Value(sql), Value(true), db, dictionary, exclude, dictionaryError, Value(), Value());
    TTable* t = tableOf(opened);
    if (!t) {
        lErrorSql.setValue(Value(true));
        return Array{};
    }
    oTableSetting.setValue(opened);
    core::cSql.setValue(Value(t->cSql()));
    oVxWhere.setValue(Value(t->cWhere()));
    aFields.setValue(Value(t->columns()));
    if (view) core::upcall::showInformation(core::asText(Value(t->columns())), "ASQL");
    if (t->columns().empty()) {
        t->End(true);
        // The box appears only when the server left some text; a silent failure shows through
        // lErrorSql alone.
        const Text error = server.since();
        if (!error.trimmed().empty()) core::upcall::showError(error + "\r\n" + sql, "ASQL");
        lErrorSql.setValue(Value(true));
        return Array{};
    }
    // A deep copy, so the rows returned no longer depend on the table closed on the next line.
    Array rows = t->rows().deepCopy();
    t->End(true);
    return rows;
}

Array aTable(const Text& sql, bool sort, const Value& db) {
    Text error;
    if (!checkSqlText(sql, error)) {
        core::upcall::showError(sql + "\r\n" + core::callStackText(), "Error Function aTable");
        return Array{};
    }
    Array rows = aSql(sql, db, false, Value(), Value(), Value());
    std::vector<Text> lines;
    for (const Value& r : rows) {
        Text line;
        // Values are joined by one blank, except while the line is still empty: a row with "" and
        // "B" gives "B", not a blank and "B".
        for (const Value& v : r.array())
            line += (line.empty() ? "" : " ") + core::asText(v);
        lines.push_back(line);
    }
    // Sorts the finished lines as text, so the first column weighs most and "10" comes before "9".
    if (sort) std::sort(lines.begin(), lines.end());
    Array out;
    for (const Text& l : lines)
        out.append(Value(l));
    return out;
}

Text selectFrom(const Text& table, bool select, const Text& exclude, const Value& db, const Value&) {
    Value opened = openTable(Value("SELECT * FROM " + table), Value(false), db, Value(), Value(false),
                             Value(), Value(), Value());
    TTable* t = tableOf(opened);
    if (!t) return Text();
    // Commas on both ends make the search match whole names: excluding "COD" leaves "CODE" in. The
    // list must have no blanks after its commas, or the names behind them are not recognised.
    const Text skip = "," + exclude.upper() + ",";
    Text list;
    for (const Value& c : t->columns()) {
        const Text name = upperTrim(c.array().at1(colName));
        if (skip.find(("," + name + ",").view()) != Text::npos) continue;
        list += (list.empty() ? "" : ",") + table + "." + name;
    }
    t->End(true);
    return select ? "SELECT " + list + " FROM " + table : list;
}

Text fieldLabel(const Text& table, const Text& field) {
    // Answers are kept for each table and field, a label that was not found included, as blank, so
    // the dictionary is asked once for each pair.
    Array cache = aFieldLabel.value().isArray() ? aFieldLabel.value().array() : Array{};
    const Text t = table.trimmed().upper(), f = field.trimmed().upper();
    for (const Value& r : cache)
        if (upperTrim(r.array().at1(1)) == t && upperTrim(r.array().at1(2)) == f)
            return textOf(r.array().at1(3));
    Text label;
    if (auto read =
            namedRowsOf(openDataSource(dictionaryDataSource()),
                        "SELECT CAM_DESCRI FROM VXCAMPOS WHERE CAM_TABLE=" + core::sqlLiteral(Value(t)) +
                            " AND CAM_NAME=" + core::sqlLiteral(Value(f))))
        if (!read->rows.empty())
            label = replaceAll(textOf(read->rows[0].array().at1(1)).trimmed(), ";", "\r\n");
    cache.append(Value(Array{Value(t), Value(f), Value(label)}));
    aFieldLabel.setValue(Value(cache));
    return label;
}

} // namespace

// The values given to defaults() line up with the last parameters of each function, so adding or
// moving a parameter means changing its list here too.
void bindQueryFunctions(Runtime& rt) {
    rt.function("SQLGET", &sqlGet, defaults(""_t, false, Value()));
    rt.function("ISSQLGET", [](const Text& table, Text field, const Value& value, const Value& action,
                               const Text& whereAdd, Value db) {
        // Builds a bare condition such as COD='A' AND ..., to which countRows adds the WHERE.
        Text where = std::move(field) + core::comparison("=", value) +
                     (whereAdd.trimmed().empty() ? Text() : " AND " + whereAdd);
        const bool found = countRows(table, where, std::move(db), false).value_or(0) > 0;
        // The result can also be handed on: a block receives it as its argument, and text goes to
        // MACROEJE together with it. Either way the function returns `found`, not what the action
        // answers.
        if (action.isBlock())
            action.block()(Value(found));
        else if (action.isText() && !action.text().trimmed().empty())
            call("MACROEJE", {action, Value(found)});
        return found;
    });
    rt.function("SQLSEEK", [](const Text& table, const Text& where, const Value&, Value db) {
        return countRows(table, where, std::move(db), false).value_or(0) > 0;
    });
    rt.function("COUNT", &countFunction, defaults(""_t, Value(), false));
    rt.function("SQLGETMAX", &sqlGetMax, defaults(""_t, 0, true, Value()));
    rt.function("SQLGETMIN",
                [](const Text& table, const Text& field, const Text& where, long long back, const Value&,
                   Value db) { return sqlGetMax(table, field, where, back, false, std::move(db)); });
    rt.function("SQLINCREMENTAL", &sqlIncremental);
    // Called without arguments it therefore answers "000-002".
    rt.function("VXINCREMENTAL", &nextCode, defaults("000-001"_t, true, 1));
    rt.function("VXMAX", &larger);
    rt.function("ISFIELDZERO", &isFieldZero, defaults("VXPROVEEDOR"_t, "PRO_CODIGO"_t));
    rt.function("INCREMENTAL", &incremental, defaults(true));
    rt.function("SQLUPDATE", &sqlUpdate, defaults(""_t, false, Value()));
    rt.function("SQLDELETE", &sqlDelete, defaults(""_t, false, Value(), Value()));
    // Takes no connection, so the first table's own is used.
    rt.function("DELETESQL", [](const Value& table, const Text& where, bool integrity) {
        return sqlDelete(table, where, integrity, Value(), Value());
    });
    rt.function("TABLEDELETE", &tableDelete);
    rt.function("SQLPUT", &sqlPut);
    rt.function("ASQL", &aSql);
    rt.function("ATABLE", &aTable, defaults(false, Value()));
    rt.function("CHKSQL", [](const Text& sql, ByRef error) {
        Text text;
        const bool good = checkSqlText(sql, text);
        // The caller's variable keeps its old value when the statement is good.
        if (!good) error.set(Value(text));
        return good;
    });
    rt.function("SQLFIELDLEN", &fieldLength);
    rt.function("SELECTFROM", &selectFrom, defaults(true, ""_t, Value(), Value()));
    rt.function("FIELDLABEL", &fieldLabel);
}

} // namespace data
