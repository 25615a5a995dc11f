/*
 * Opens an ODBC connection from a data source name, runs statements on it and keeps the errors it
 * meets in a bounded list. New has to come first and succeed, because lSuccess gates statement
 * allocation, Execute and the row queries. A caller either takes a handle number from
 * AllocStatement, executes on it and reads it with Fetch and GetValue, or uses QueryRow and
 * QueryData, which run on a short-lived statement. Errors reach the list through store, mostly by
 * way of recordError or NewError, and the text of cQuery goes with them as their position.
 * bindOdbc makes the class known to the xBase runtime.
 */
#include "data/todbc.h"

#include "core/password_masking.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/cursor_columns.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/tdbodbc_direct.h"
#include "platform/host/path.h"

#include <utility>

namespace data {

using namespace xb;

namespace {

// store drops entries from the front beyond this number, so the list holds the latest 101.
constexpr std::size_t mostErrors = 101;

// Case and outer blanks do not count: " clients " matches CLIENTS.
bool sameName(const Text& a, const Text& b) {
    return a.trimmed().upper() == b.trimmed().upper();
}

// The value of the first "DSN=" item of a completed connection text.
Text firstDsnItem(const Text& text, const Text& otherwise) {
    // The search runs on the upper-case copy but the value is cut from the original, which keeps
    // its case. The positions must therefore agree in both.
    const Text upper = text.upper();
    std::size_t at = upper.find("DSN=");
    // A match counts only at the start of the text or right after a semicolon. In
    // "FILEDSN=x;DSN=Sales" the match at 4 follows an E and is passed over; the one at 10 follows
    // the semicolon and gives Sales.
    while (at != Text::npos && at > 0 && upper[at - 1] != ';')
        at = upper.find("DSN=", at + 1);
    if (at == Text::npos) return otherwise;
    const std::size_t from = at + 4;
    const std::size_t end = text.find(';', from);
    Text value = text.substr(from, end == Text::npos ? Text::npos : end - from);
    if (value.startsWith("{") && value.size() >= 2 && value.endsWith("}"))
        value = value.substr(1, value.size() - 2);
    return value;
}

} // namespace

// A closing brace inside the value is doubled so that it does not end the braced text: a;b}c
// becomes {a;b}}c}. A plain value goes out unchanged.
Text connectionValue(const Text& value) {
    if (value.view().find_first_of(";{}=") == std::string_view::npos && !value.startsWith(" ")) return value;
    return "{" + replaceAll(value, "}", "}}") + "}";
}

Value TOdbc::New(const Text& dsn, const Text& user, const Text& password) {
    // The list and the flags are set before connecting because a refused connection already goes
    // through recordError, which reads lShowError and lAbort.
    aErrors = Array{};
    cDSN = dsn.trimmed();
    cName = dsn.trimmed();
    cUser = user.trimmed();
    cPassword = password.trimmed();
    lShowError = true;
    lAbort = false;
    lCsrDyn = core::cTypeBD.value().isText() && core::cTypeBD.value().text().trimmed().upper() == "MSSQL";
    cMsgOdbc.setValue(Value(Text()));
    Text text;
    // An empty source or user is left out, but the PWD item is sent even when it is empty.
    if (!cDSN().empty()) text += "DSN=" + connectionValue(cDSN());
    if (!cUser().empty()) text += ";UID=" + connectionValue(cUser());
    text += ";PWD=" + connectionValue(password.trimmed());
    connection = std::make_unique<sql::OdbcConnection>();
    const int rc = connection->driverConnect(text);
    lSuccess = rc == sql::OdbcSuccess || rc == sql::OdbcSuccessWithInfo;
    if (!lSuccess()) {
        recordError("SQLDriverConnect error from TODbc:New()", rc);
        return Value(this);
    }
    // The text the driver completed replaces the one sent, and cDSN follows the source named in
    // it. cName keeps the name the caller gave.
    cConnect = connection->completedText();
    cDSN = firstDsnItem(cConnect(), cDSN());
    // This has to be known before GetTables runs below, since mysql_ decides whether a catalog is
    // named there. Without an answer from the driver, mysql_ keeps its value.
    if (auto engine = connection->infoText(17)) {
        const Text name = engine->upper();
        mysql_ = name.find("MYSQL") != Text::npos || name.find("MARIADB") != Text::npos;
    }
    // A refusal here is recorded, yet the connection stays open and lSuccess stays true.
    if (connection->setAutoCommit(true) < 0) recordError("AutoCommit could not be set from TOdbc:New()", 0);
    aTables = GetTables("%", false);
    if (auto version = connection->infoText(18)) cVersion = *version;
    return Value(this);
}

// The statements go before the connection they were made on. The connection object itself remains,
// so later calls must be turned away by lSuccess, not by a null pointer.
void TOdbc::End() {
    dropStatements();
    if (connection) connection->disconnect();
    lSuccess = false;
}

void TOdbc::dropStatements() {
    // Clearing the map destroys the statements it owns. nextHandle_ goes on counting, so a number
    // kept from before never reaches a newer statement.
    statements_.clear();
}

long long TOdbc::AllocStatement() {
    if (connection && lSuccess()) {
        auto s = std::make_unique<sql::OdbcStatement>(*connection);
        if (s->valid()) {
            // The counter is raised first, so the first handle is 1 and 0 stays free to mean
            // failure.
            statements_[++nextHandle_] = std::move(s);
            return nextHandle_;
        }
    }
    recordError("TOdbc:AllocStatement()", 0);
    return 0;
}

// The pointer is borrowed from the map and ends with DropStatement or End. An unknown number or a
// value that is no number gives nullptr, which Execute takes as a call for a statement of its own
// and the readers take as failure.
sql::OdbcStatement* TOdbc::statement(const Value& handle) {
    const Value& h = handle.deref();
    if (!h.isNumber()) return nullptr;
    auto it = statements_.find(h.integer());
    return it == statements_.end() ? nullptr : it->second.get();
}

void TOdbc::DropStatement(Value handle) {
    const Value& h = handle.deref();
    // Erasing a number that is not in the map does nothing, so a handle may be dropped twice.
    if (h.isNumber()) statements_.erase(h.integer());
}

std::vector<sql::Column> TOdbc::cursorColumns(long long handle, bool datesAsText) {
    // An unknown handle gives an empty list and records no error, unlike CursorFields.
    sql::OdbcStatement* s = statement(Value(handle));
    if (!s) return {};
    return odbcCursorColumns(s->columns(), datesAsText, mysql_);
}

// {NAME, letter, length, decimals, nullable, ODBC SQL type, ODBC C type, conversion, modified}
Array TOdbc::CursorFields(const Value& handle, Value datesAsText) {
    // Anything but a logical, such as an argument left out, falls back to the object's lDateAsStr.
    const bool asText = datesAsText.deref().isLogical() ? datesAsText.deref().logical() : lDateAsStr();
    sql::OdbcStatement* s = statement(handle);
    if (!s) {
        recordError("TOdbc:CursorFields()", 0);
        return Array{};
    }
    Array out;
    for (const sql::Column& c : odbcCursorColumns(s->columns(), asText, mysql_)) {
        // Server types 11 and 93 are both reported with C type 11; any other, such as 4, gets 1.
        const bool timestamp = c.serverType == 11 || c.serverType == 93;
        out.append(
            Value(Array{Value(c.name), Value(Text(std::string_view(&c.letter, 1))), Value(c.length),
                        Value(c.decimals), Value(c.nullable), Value(c.serverType), Value(timestamp ? 11 : 1),
                        Value(Text(std::string_view(&c.letter, 1))), Value(false)}));
    }
    return out;
}

bool TOdbc::Fetch(const Value& handle) {
    sql::OdbcStatement* s = statement(handle);
    if (!s) return false;
    const int rc = s->fetch();
    // The end of the rows and a failed fetch both give false, and neither is recorded.
    return rc == sql::OdbcSuccess || rc == sql::OdbcSuccessWithInfo;
}

// Column n of the current row; NIL for NULL.
Value TOdbc::GetValue(long long n, const Value& handle, const Value&) {
    sql::OdbcStatement* s = statement(handle);
    // Columns count from 1 here but from 0 in data(), so n = 1 reads item 0. A number outside the
    // columns gives NIL.
    if (!s || n < 1) return Value();
    // The columns are described anew on each call, so a change of lDateAsStr takes effect on a
    // statement that is already open.
    const std::vector<sql::Column> columns = odbcCursorColumns(s->columns(), lDateAsStr(), mysql_);
    if (static_cast<std::size_t>(n) > columns.size()) return Value();
    const auto bytes = s->data(static_cast<std::size_t>(n - 1));
    if (!bytes) return Value();
    return cellValue(columns[static_cast<std::size_t>(n - 1)], std::string_view(*bytes));
}

Value TOdbc::Query(const Text& statement) {
    Ref<TDbOdbcDirect> cursor = make<TDbOdbcDirect>();
    // The cursor is handed this object as its connection and is returned whatever its New
    // answered.
    cursor->New(statement, Value(this));
    return Value(cursor);
}

namespace {

// The caller outside these classes, for the position of an error.
Text callerPosition() {
    Runtime& rt = runtime();
    // Walks outward from level 1 and passes over frames whose names begin with TODBC or TDBODBC. A
    // frame without a name is not passed over and gives an empty procedure name.
    for (std::size_t level = 1; const Frame* f = rt.frameAt(level); ++level) {
        const Text name = f->name ? f->name->name : Text();
        if (name.upper().startsWith("TODBC") || name.upper().startsWith("TDBODBC")) continue;
        return "On Procedure: " + name + " Line: " + Text(std::to_string(f->line));
    }
    return "On Procedure:  Line: 0";
}

} // namespace

void TOdbc::NewError(const Text& title, Value position, const Value& handle, long long code) {
    const Text where =
        position.deref().isText() ? position.deref().text() : callerPosition() + "\r\n" + cQuery();
    sql::OdbcStatement* s = statement(handle);
    sql::OdbcDiagnostic error;
    Text driverText;
    long long number = code;
    // With a known handle the driver's native number replaces the caller's code. Without one, code
    // stands and the driver text stays empty.
    if (s) {
        error = s->error();
        driverText = "Class: " + error.state + ", Error: " + error.message;
        number = error.native;
    }
    store(title.empty() ? Text("SQL Error") : title, where, driverText, number);
}

void TOdbc::store(const Text& title, const Text& where, const Text& driverText, long long number) {
    Array entries = aErrors();
    // The order of the four items is relied on elsewhere: LastError reads the title, DelTable the
    // driver text, and ShowErrorList everything but the position.
    entries.append(Value(Array{Value(title), Value(where), Value(driverText), Value(number)}));
    while (entries.size() > mostErrors)
        entries.items().erase(entries.items().begin());
    if (lShowError()) {
        // The position comes before the statement: each is masked as what it is.
        const Text query = cQuery();
        // A position built by NewError or recordError ends with the statement, and is split there
        // for masking. The test for an empty query is needed because every text ends with an empty
        // one.
        const bool endsWithQuery = !query.empty() && where.endsWith(query.view());
        const Text shown = endsWithQuery
                               ? core::statementForLog(where.substr(0, where.size() - query.size())) +
                                     core::statementForLog(query, Value(this))
                               : core::statementForLog(where, Value(this));
        const Text report =
            title + ":\r\n[# " + Text(std::to_string(number)) + "] " + driverText + "\r\n\r\n" + shown;
        // lShowError governs this message and the file only; the entry is in the list either way.
        cMsgOdbc.setValue(Value(report));
        writeTempFile("ODBC.ERR", report);
    }
    // Comes last, so that the entry and the report already exist when the error is handed on.
    if (lAbort()) {
        ErrorInfo e;
        e.subsystem = "FWERROR/" + Text(std::to_string(number));
        e.severity = 2;
        e.description = driverText;
        e.operation = title;
        substitute(std::move(e));
    }
}

// An error of a statement, or of the connection when there is none: the driver's diagnostic
// with its position.
void TOdbc::recordError(const Text& title, long long code, sql::OdbcStatement* statement) {
    const sql::OdbcDiagnostic error = statement    ? statement->error()
                                      : connection ? connection->error()
                                                   : sql::OdbcDiagnostic{};
    const Text driverText = "Class: " + error.state + ", Error: " + error.message;
    // The driver's number wins unless it is 0: native 0 with code -1 stores -1.
    const long long number = error.native ? error.native : code;
    store(title, callerPosition() + "\r\n" + cQuery(), driverText, number);
}

// Gives the title of the newest entry, not the driver's text; empty when nothing was recorded.
Text TOdbc::LastError() const {
    Array entries = aErrors();
    if (entries.size() == 0) return Text();
    Array last = entries[entries.size() - 1].array();
    return last[0].isText() ? last[0].text() : Text();
}

// A statement on a handle keeps its rows there; without one it runs on a handle of its own.
bool TOdbc::Execute(const Text& statement, const Text& title, const Value& handle) {
    // A blank statement or a closed connection gives false without an entry in the error list.
    if (statement.trimmed().empty() || !connection || !lSuccess()) return false;
    // Set before the statement runs, because the position of an error quotes it.
    cQuery = statement;
    sql::OdbcStatement* given = this->statement(handle);
    // Declared outside the block so that the statement lives until recordError has read its
    // diagnostic. It is destroyed on return, and its rows with it.
    std::unique_ptr<sql::OdbcStatement> own;
    if (!given) {
        own = std::make_unique<sql::OdbcStatement>(*connection);
        given = own.get();
    }
    const int rc = given->execDirect(statement.view());
    // Success with information (a warning) is success; so is a statement that touched no rows.
    if (rc != sql::OdbcSuccess && rc != sql::OdbcSuccessWithInfo && rc != sql::OdbcNoData) {
        recordError(title.empty() ? Text("SQL Error") : title, rc, given);
        host::replaceFile("error.sql", core::statementForLog(statement, Value(this)).view());
        return false;
    }
    return true;
}

Array TOdbc::QueryRow(const Text& statement) {
    if (!connection || !lSuccess()) return Array{};
    cQuery = statement;
    sql::OdbcStatement s(*connection);
    const int rc = s.execDirect(statement.view());
    // OdbcNoData counts as an error here, while Execute takes it as success: this method needs a
    // row.
    if (rc != sql::OdbcSuccess && rc != sql::OdbcSuccessWithInfo) {
        recordError("EXECUTE statement on RUN method", rc, &s);
        return Array{};
    }
    const int fetched = s.fetch();
    // An empty result is recorded too, with number 0. A DbSeek that finds nothing therefore also
    // adds an entry.
    if ((fetched != sql::OdbcSuccess && fetched != sql::OdbcSuccessWithInfo) || s.columns().empty()) {
        store("TOdbc:Query()", callerPosition() + "\r\n" + cQuery(), "No data reported by the query", 0);
        return Array{};
    }
    return s.row();
}

Value TOdbc::QueryData(const Text& statement) {
    Array row = QueryRow(statement);
    // NIL when no row came back, so a caller cannot tell a failed query from an empty one by the
    // value alone.
    return row.size() ? row[0] : Value();
}

Array TOdbc::GetTables(const Text& mask, bool views) {
    Array out;
    if (!connection || !lSuccess()) return out;
    // The xBase wildcard becomes the SQL one: "cli*" asks for "cli%", and an empty mask asks for
    // everything.
    const Text pattern = mask.empty() ? Text("%") : replaceAll(mask, "*", "%");
    // Without a catalog the MySQL drivers list every database's tables: keep to the current one.
    const Text catalog = mysql_ ? connection->infoText(16).value_or(Text()) : Text();
    if (auto names = connection->tables(pattern, views, catalog))
        for (const Text& n : *names)
            out.append(Value(n));
    return out;
}

bool TOdbc::File(const Text& table) {
    // Asks the driver each time and leaves aTables alone, so a table made since New is found.
    // Views count as well.
    Array names = GetTables("%", true);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].isText() && sameName(names[i].text(), table)) return true;
    return false;
}

bool TOdbc::DelTable(const Text& table) {
    // A table that does not exist gives false with no error and no message box.
    if (!File(table)) return false;
    const Text statement = "DROP TABLE " + table.trimmed();
    if (Execute(statement, "No Ejecutada", Value())) return true;
    // The failed Execute has just added its entry, so the last one holds the reason shown in the
    // box.
    Array entries = aErrors();
    const Text driverText = entries.size() ? textOf(entries[entries.size() - 1].array()[2]) : Text();
    core::upcall::messageBox("MSGALERT", statement + "\r\n" + driverText, "No Ejecutada");
    return false;
}

bool TOdbc::TruncateTable(const Text& table) {
    return File(table) && Execute("TRUNCATE TABLE " + table.trimmed(), "TOdbc:TruncateTable()", Value());
}

// A transaction of the connection's own: automatic commits stop until it ends, and end it again.
bool TOdbc::Begin() {
    if (!connection || connection->setAutoCommit(false) < 0) {
        recordError("AutoCommit could not be switched off from TOdbc:Begin()", 0);
        return false;
    }
    return true;
}

bool TOdbc::Commit() {
    const bool ok = connection && connection->commit() >= 0;
    if (!ok) recordError("SQLCommit error from TODbc:Commit()", 0);
    // Automatic commits come back even after a failed commit; otherwise later statements would
    // stay in a transaction nobody ends.
    if (connection) connection->setAutoCommit(true);
    return ok;
}

bool TOdbc::RollBack() {
    const bool ok = connection && connection->rollback() >= 0;
    if (!ok) recordError("SQLRollBack error from TODbc:Rollback()", 0);
    // Must follow the rollback: in ODBC, switching automatic commits on commits whatever is still
    // open.
    if (connection) connection->setAutoCommit(true);
    return ok;
}

void bindOdbc(Runtime& rt) {
    auto b = rt.defineClass<TOdbc>("TODBC");
    // statement, cursorColumns and recordError are not bound and can be called from C++ only.
    // GetTables called without arguments from xBase includes the views, while New asks for tables
    // alone.
    b.member("aErrors", &TOdbc::aErrors)
        .member("aTables", &TOdbc::aTables)
        .member("hEnv", &TOdbc::hEnv)
        .member("hDbc", &TOdbc::hDbc)
        .member("cConnect", &TOdbc::cConnect)
        .member("cDSN", &TOdbc::cDSN)
        .member("cUser", &TOdbc::cUser)
        .member("cPassword", &TOdbc::cPassword)
        .member("lSuccess", &TOdbc::lSuccess)
        .member("lShowError", &TOdbc::lShowError)
        .member("lAbort", &TOdbc::lAbort)
        .member("lCsrDyn", &TOdbc::lCsrDyn)
        .member("lDateAsStr", &TOdbc::lDateAsStr)
        .member("smterror", &TOdbc::smterror)
        .member("cType", &TOdbc::cType)
        .member("cPath", &TOdbc::cPath)
        .member("cQuery", &TOdbc::cQuery)
        .member("cEngine", &TOdbc::cEngine)
        .member("cName", &TOdbc::cName)
        .member("cVersion", &TOdbc::cVersion)
        .member("lDateNull", &TOdbc::lDateNull)
        .member("lTableLower", &TOdbc::lTableLower)
        .method("New", &TOdbc::New)
        .method("End", &TOdbc::End)
        .method("Execute", &TOdbc::Execute)
        .method("AllocStatement", &TOdbc::AllocStatement)
        .method("DropStatement", &TOdbc::DropStatement)
        .method("CursorFields", &TOdbc::CursorFields)
        .method("GetValue", &TOdbc::GetValue)
        .method("Fetch", &TOdbc::Fetch)
        .method("Query", &TOdbc::Query)
        .method("QueryRow", &TOdbc::QueryRow)
        .method("QueryData", &TOdbc::QueryData)
        .method("File", &TOdbc::File)
        .method("GetTables", &TOdbc::GetTables, defaults("%", true))
        .method("DelTable", &TOdbc::DelTable)
        .method("TruncateTable", &TOdbc::TruncateTable)
        .method({"Begin", "Start"}, &TOdbc::Begin)
        .method("Commit", &TOdbc::Commit)
        .method("RollBack", &TOdbc::RollBack)
        .method("NewError", &TOdbc::NewError, defaults("SQL Error", Value(), Value(), 0))
        .method("IsError", &TOdbc::IsError)
        .method("LastError", &TOdbc::LastError)
        .method("GetVersion", &TOdbc::GetVersion)
        .method("Use", &TOdbc::Use);
    // The catalog methods join the same builder, so xBase code sees a single class.
    bindOdbcCatalog(b);
}

} // namespace data
