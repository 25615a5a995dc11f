/*
 * Opens one MySQL database on a server connection shared with others, and runs statements, reads
 * and index questions against it. New or Create ties the object to the connection, and the other
 * methods reach it through connect(), so after Close they find none. Statements without rows go
 * through ExecSQL and reads through run; both leave their text in cQuery and call Select before
 * sending. Index questions are answered by cutting the server's SHOW CREATE TABLE text into lines.
 * ExecSQL keeps the text of a failure in cError and, when asked, hands it to an installation
 * script.
 */
#include "data/ms_database.h"

#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "script/runner.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace data {

using namespace xb;

namespace {

Text stackText() {
    Value s = core::upcall::callStack();
    return s.isText() ? s.text() : Text();
}

// Tables, indexes and databases are compared without regard to case or outer blanks, so " Items"
// and "ITEMS" are the same name.
bool sameName(const Text& a, const Text& b) {
    return a.trimmed().upper() == b.trimmed().upper();
}

// The text between the first pair of back-quotes of a line; the line itself when it has none.
Text quotedPart(const Text& line) {
    std::size_t open = line.find('`');
    if (open == Text::npos) return line;
    // In KEY `IDX1` (`COD`) the quotes stand at 4 and 9, so four characters from 5 are taken:
    // IDX1. Without a closing quote the rest of the line is taken.
    std::size_t close = line.find('`', open + 1);
    return line.substr(open + 1, close == Text::npos ? Text::npos : close - open - 1);
}

} // namespace

// A longer text with the same start, such as "5.7.24-log", also passes, while an empty version
// doesn't.
bool datesAsNull(const Text& version) {
    return version.view() >= std::string_view("5.7.24");
}

namespace {
// The setting as it was when the class was first made in this runtime.
struct TableLowerDefault {
    // Needed beside value because the setting itself may be empty, which would otherwise look like
    // not yet read.
    bool read = false;
    Value value;
};
} // namespace

TMSDataBase::TMSDataBase() {
    // Later changes to the global setting don't reach objects made afterwards in the same runtime;
    // they all start from this first value.
    TableLowerDefault& first = runtimeState<TableLowerDefault>();
    if (!first.read) {
        first.value = data::lTableLower.value();
        first.read = true;
    }
    lTableLower = first.value;
}

// Returns the object whether or not the database was opened, so the caller must look at lOpen or
// lSuccess. A missing or unconnected connection shows no message here.
Value TMSDataBase::New(const Value& connectValue, Text name, bool select) {
    name = name.trimmed();
    cName = name;
    sql::TMSConnect* c = sql::connectionOf(connectValue);
    lOpen = false;
    if (c && c->lConnected()) {
        // The result of CreateDB isn't used; asking ExistDB again decides whether the database is
        // there.
        if (!c->ExistDB(name)) c->CreateDB(name);
        if (c->ExistDB(name)) {
            lOpen = true;
            // Must be set before GetTables and Select, which find the connection through oConnect.
            oConnect = Value(c);
            hConnect = c->hConnect();
            GetTables();
            if (select) Select();
        } else {
            core::upcall::showError(core::translate("No existe la Base de Datos "_t, 1025) + name + "\r\n" +
                                        stackText(),
                                    "TMSDataBase");
        }
    }
    lSuccess = lOpen();
    cDsn = Value(name);
    cType = Text("MYSQL");
    // GetVersion runs a query and so makes this database current even when select is false. With
    // no tables it is skipped, and cVersion and lDateNull stay as they were.
    if (lOpen() && aTables().size() > 0) GetVersion();
    return Value(this);
}

// Unlike New, a failure here gives an empty Value instead of an object, after a message that tells
// which step failed.
Value TMSDataBase::Create(const Value& connectValue, const Text& name, bool select) {
    sql::TMSConnect* c = sql::connectionOf(connectValue);
    if (!c || !c->lConnected()) {
        core::upcall::showError(core::translate("Objeto conexion no esta iniciado"_t, 1028), "TMSDataBase");
        return Value();
    }
    if (name.trimmed().empty()) {
        core::upcall::showError(core::translate("Nombre de Base de Datos incorrecto"_t, 1027), "TMSDataBase");
        return Value();
    }
    if (!c->CreateDB(name)) {
        core::upcall::showError(core::translate("No se pudo abrir la Base de Datos"_t, 1026), "TMSDataBase");
        return Value();
    }
    return New(Value(c), name, select);
}

// Only lets go of the connection and doesn't disconnect it, since other databases may be using it.
void TMSDataBase::Close() {
    lOpen = false;
    oConnect = Value();
    hConnect = 0;
}

Array TMSDataBase::GetTables() {
    sql::TMSConnect* c = connect();
    // Without a connection the last known list is returned.
    if (!c) return aTables();
    aTables = c->ListTables(cName());
    return aTables();
}

// Fetches the list anew on each call, so it sees tables made by other means, at the price of a
// server request. It also replaces aTables.
bool TMSDataBase::ExistTable(const Text& table) {
    Array tables = GetTables();
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i].isText() && sameName(tables[i].text(), table)) return true;
    return false;
}

bool TMSDataBase::existsTemporary(const Text& table) {
    const Text name = table.trimmed();
    // The name goes into the statement without quotes, so only letters, digits, "_" and "$" are
    // let through.
    const bool plain = !name.empty() && std::all_of(name.view().begin(), name.view().end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$';
    });
    sql::TMSConnect* c = connect();
    if (!plain || !c || !Select()) return false;
    // LIMIT 0 fetches no rows; whether the server accepts the statement is the whole answer.
    return c->connection.query(("SELECT * FROM " + name + " LIMIT 0").view()).has_value();
}

bool TMSDataBase::Used() {
    sql::TMSConnect* c = connect();
    return c && sameName(c->connection.currentDatabase(), cName());
}

bool TMSDataBase::Select() {
    sql::TMSConnect* c = connect();
    if (!c) return false;
    // Saves the request to the server when the database is already current.
    if (Used()) return true;
    return c->SelectDB(cName());
}

void TMSDataBase::failed(const Text& statement, const Value& origin) {
    sql::TMSConnect* c = connect();
    // Taken before the script runs, since statements run by the script could replace the
    // connection's last error.
    const Text serverText = c ? c->GetError() : Text("Sin conexion");
    cError.setValue(Value(serverText));
    // An installation without the script keeps the server's text in cError and answers false.
    // The script tracer rests while the installation's report runs.
    struct TracerResting {
        // The member is set before the constructor's body turns the tracer off, so it holds the
        // earlier value, and the destructor puts that back even if the script throws.
        Value was = lTracer.value();
        TracerResting() { lTracer.setValue(Value(false)); }
        ~TracerResting() { lTracer.setValue(was); }
    } resting;
    script::runInstallationScript("SQLMSGERR", {Value(statement), Value(), Value(cName()), Value(), Value(),
                                                origin, Value(), Value(this), Value(serverText)});
}

bool TMSDataBase::ExecSQL(const Value& statement, bool showError) {
    if (!statement.isText()) return false;
    const Text text = statement.text();
    // Read first, so that it still names the place the call came from if later work changes it.
    const Value origin = core::cVxXbaseLine.value();
    // Written before the statement is sent, so the file is there even when the statement fails.
    writeTempFile("EXECUTE_" + secondsText() + ".SQL", text, Value(this));
    sql::TMSConnect* c = connect();
    cQuery = statement;
    const bool ok = c && Select() && c->connection.execute(text.view());
    if (!ok && showError) {
        failed(text, origin);
    } else if (!ok) {
        // The quiet way still records the error. Success leaves cError alone, so it is only worth
        // reading after a false answer.
        cError.setValue(Value(c ? c->GetError() : Text()));
    }
    return ok;
}

bool TMSDataBase::Begin() {
    sql::TMSConnect* c = connect();
    return c && Select() && c->Begin();
}

// No Select here or in RollBack: a MySQL transaction belongs to the connection, not to the current
// database.
bool TMSDataBase::Commit() {
    sql::TMSConnect* c = connect();
    return c && c->Commit();
}

bool TMSDataBase::RollBack() {
    sql::TMSConnect* c = connect();
    return c && c->Rollback();
}

bool TMSDataBase::DropTable(const Text& table) {
    bool ok = false;
    // A table that isn't there gives false without any message.
    if (ExistTable(table)) ok = ExecSQL(Value("DROP TABLE " + table.trimmed()), true);
    GetTables();
    return ok;
}

bool TMSDataBase::maintain(std::string_view verb, const Text& table) {
    if (!ExistTable(table)) return false;
    return ExecSQL(Value(Text(verb) + " TABLE " + table.trimmed()), true);
}

// No result means either no connection or database, which is silent, or a refused statement, which
// the connection reports. The Query methods turn both into an empty answer.
std::optional<sql::MysqlResult> TMSDataBase::run(const Text& statement) {
    sql::TMSConnect* c = connect();
    cQuery = Value(statement);
    if (!c || !Select()) return std::nullopt;
    auto result = c->connection.query(statement.view());
    if (!result) c->report(false);
    return result;
}

Array TMSDataBase::Query(const Text& statement) {
    auto result = run(statement);
    return result ? result->rows() : Array{};
}

// Gives the first column of the first row. An empty Value can mean failure, no rows or an empty
// field.
Value TMSDataBase::QueryData(const Text& statement) {
    auto result = run(statement);
    if (!result || result->rowCount() == 0 || result->columns().empty()) return Value();
    return result->value(0, 0);
}

Array TMSDataBase::QueryRow(const Text& statement) {
    auto result = run(statement);
    if (!result || result->rowCount() == 0) return Array{};
    return result->row(0);
}

Array TMSDataBase::QueryAdata(const Text& statement) {
    auto result = run(statement);
    if (!result) return Array{};
    // aFields is shared and not a member: the next call overwrites it, and a failed one leaves the
    // previous structure in place.
    aFields.setValue(Value(sql::xbaseStructure(result->columns())));
    return result->rows();
}

long long TMSDataBase::AllocStatement() const {
    sql::TMSConnect* c = connect();
    return c ? c->hConnect() : 0;
}

std::vector<Text> TMSDataBase::createLines(const Text& table) {
    std::vector<Text> out;
    auto result = run("SHOW CREATE TABLE " + table.trimmed());
    // The statement's text is the second column of the answer, the first being the table's name.
    if (!result || result->rowCount() == 0 || result->columns().size() < 2) return out;
    Value text = result->value(0, 1);
    if (!text.isText()) return out;
    const Text whole = text.text();
    std::size_t at = 0;
    // With "<=" a text ending in a line break yields a last empty line, and an empty text yields
    // one empty line; neither matches a key test.
    while (at <= whole.size()) {
        std::size_t end = whole.find('\n', at);
        if (end == Text::npos) end = whole.size();
        out.push_back(whole.substr(at, end - at).trimmed());
        at = end + 1;
    }
    return out;
}

Array TMSDataBase::GetIndex(const Text& table, bool primary) {
    Array out;
    // Column lines begin with a back-quote, so a column called KEY isn't taken for an index.
    for (const Text& line : createLines(table)) {
        if (line.startsWith("PRIMARY KEY") && primary)
            out.append(Value(Text("PRIMARY")));
        else if (line.startsWith("KEY") || line.startsWith("UNIQUE KEY"))
            out.append(Value(quotedPart(line)));
    }
    return out;
}

// Counts from 1 over the primary key and, with keys, the other indexes in the server's order. KEY
// `I` (`COD`,`DAY`) gives "COD + DAY".
Text TMSDataBase::IndexKey(const Text& table, long long n, bool keys) {
    std::vector<Text> found;
    for (const Text& line : createLines(table)) {
        const bool primary = line.startsWith("PRIMARY");
        if (!primary && !(keys && (line.startsWith("KEY") || line.startsWith("UNIQUE KEY")))) continue;
        std::size_t open = line.find('(');
        // The last bracket is sought because a column can carry a length: (`NAME`(10)) gives
        // NAME(10).
        std::size_t close = line.rfind(")");
        if (open == Text::npos || close == Text::npos || close < open) continue;
        Text columns = replaceAll(line.substr(open + 1, close - open - 1), "`", "");
        found.push_back(replaceAll(columns, ",", " + "));
    }
    if (n < 1 || static_cast<std::size_t>(n) > found.size()) return Text();
    return found[static_cast<std::size_t>(n) - 1];
}

// Also true for the other index names GetIndex lists, not just "PRIMARY"; IsIndex leaves that one
// out.
bool TMSDataBase::IsPrimary(const Text& table, const Text& name) {
    Array names = GetIndex(table, true);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].isText() && sameName(names[i].text(), name)) return true;
    return false;
}

bool TMSDataBase::IsIndex(const Text& table, const Text& name) {
    Array names = GetIndex(table, false);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].isText() && sameName(names[i].text(), name)) return true;
    return false;
}

Text TMSDataBase::GetVersion() {
    Value v = QueryData("SELECT VERSION()");
    // An answer that isn't text leaves the version empty, which also sets lDateNull to false.
    cVersion = v.isText() ? v.text() : Text();
    lDateNull = datesAsNull(cVersion());
    return cVersion();
}

} // namespace data
