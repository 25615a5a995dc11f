#include "data/todbc.h"

#include "core/password_masking.h"
#include "core/settings.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "platform/host/path.h"

namespace data {

using namespace xb;

namespace {

constexpr std::size_t mostErrors = 101;

bool sameName(const Text& a, const Text& b) {
    return a.trimmed().upper() == b.trimmed().upper();
}

} // namespace

Text connectionValue(const Text& value) {
    if (value.view().find_first_of(";{}=") == std::string_view::npos && !value.startsWith(" ")) return value;
    return "{" + replaceAll(value, "}", "}}") + "}";
}

Value TOdbc::New(Text dsn, Text user, Text password) {
    aErrors = Array{};
    cDSN = dsn.trimmed();
    cName = dsn.trimmed();
    cUser = user.trimmed();
    lShowError = true;
    lAbort = false;
    lCsrDyn = core::cTypeBD.value().isText() && core::cTypeBD.value().text().trimmed().upper() == "MSSQL";
    cMsgOdbc.setValue(Value(Text()));
    Text text;
    if (!cDSN().empty()) text += "DSN=" + connectionValue(cDSN());
    if (!cUser().empty()) text += ";UID=" + connectionValue(cUser());
    text += ";PWD=" + connectionValue(password.trimmed());
    connection = std::make_unique<sql::OdbcConnection>();
    const int rc = connection->driverConnect(text);
    lSuccess = rc == sql::OdbcSuccess || rc == sql::OdbcSuccessWithInfo;
    if (!lSuccess()) {
        NewError("SQLDriverConnect error from TODbc:New()", rc);
        return Value(this);
    }
    cConnect = connection->completedText();
    if (connection->setAutoCommit(true) < 0) NewError("AutoCommit could not be set from TOdbc:New()", 0);
    aTables = GetTables("%", false);
    if (auto version = connection->infoText(18)) cVersion = *version;
    return Value(this);
}

void TOdbc::End() {
    if (connection) connection->disconnect();
    lSuccess = false;
}

void TOdbc::NewError(Text title, long long code) {
    const sql::OdbcDiagnostic error = connection ? connection->error() : sql::OdbcDiagnostic{};
    const Text driverText = "Class: " + error.state + ", Error: " + error.message;
    const long long number = error.native ? error.native : code;
    Array entries = aErrors();
    entries.append(Value(Array{Value(title), Value(cQuery()), Value(driverText), Value(number)}));
    while (entries.size() > mostErrors)
        entries.items().erase(entries.items().begin());
    if (lShowError()) {
        const Text report = title + ":\r\n[# " + Text(std::to_string(number)) + "] " + driverText +
                            "\r\n\r\n" + core::statementForLog(cQuery());
        cMsgOdbc.setValue(Value(report));
        writeTempFile("ODBC.ERR", report);
    }
}

Text TOdbc::LastError() const {
    Array entries = aErrors();
    if (entries.size() == 0) return Text();
    Array last = entries[entries.size() - 1].array();
    return last[0].isText() ? last[0].text() : Text();
}

bool TOdbc::Execute(Text statement, Text title) {
    if (statement.trimmed().empty() || !connection || !lSuccess()) return false;
    cQuery = statement;
    const int rc = connection->execute(statement.view());
    if (rc != sql::OdbcSuccess && rc != sql::OdbcNoData) {
        NewError(title.empty() ? Text("SQL Error") : title, rc);
        host::replaceFile("error.sql", core::statementForLog(statement).view());
        return false;
    }
    return true;
}

Array TOdbc::QueryRow(Text statement) {
    if (!connection || !lSuccess()) return Array{};
    cQuery = statement;
    sql::OdbcStatement s(*connection);
    const int rc = s.execDirect(statement.view());
    if (rc != sql::OdbcSuccess && rc != sql::OdbcSuccessWithInfo) {
        NewError("EXECUTE statement on RUN method", rc);
        return Array{};
    }
    const int fetched = s.fetch();
    if ((fetched != sql::OdbcSuccess && fetched != sql::OdbcSuccessWithInfo) || s.columns().empty()) {
        NewError("TOdbc:Query()", 0);
        return Array{};
    }
    return s.row();
}

Value TOdbc::QueryData(Text statement) {
    Array row = QueryRow(statement);
    return row.size() ? row[0] : Value();
}

Array TOdbc::GetTables(Text mask, bool views) {
    Array out;
    if (!connection || !lSuccess()) return out;
    const Text pattern = mask.empty() ? Text("%") : replaceAll(mask, "*", "%");
    if (auto names = connection->tables(pattern, views))
        for (const Text& n : *names)
            out.append(Value(n));
    return out;
}

bool TOdbc::File(Text table) {
    Array names = GetTables("%", true);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].isText() && sameName(names[i].text(), table)) return true;
    return false;
}

bool TOdbc::DelTable(Text table) {
    return File(table) && Execute("DROP TABLE " + table.trimmed(), "No Ejecutada");
}

bool TOdbc::TruncateTable(Text table) {
    return File(table) && Execute("TRUNCATE TABLE " + table.trimmed(), "TOdbc:TruncateTable()");
}

bool TOdbc::Commit() {
    if (!connection || connection->commit() < 0) {
        NewError("SQLCommit error from TODbc:Commit()", 0);
        return false;
    }
    return true;
}

bool TOdbc::RollBack() {
    if (!connection || connection->rollback() < 0) {
        NewError("SQLRollBack error from TODbc:Rollback()", 0);
        return false;
    }
    return true;
}

void bindOdbc(Runtime& rt) {
    rt.defineClass<TOdbc>("TODBC")
        .member("aErrors", &TOdbc::aErrors)
        .member("aTables", &TOdbc::aTables)
        .member("hEnv", &TOdbc::hEnv)
        .member("hDbc", &TOdbc::hDbc)
        .member("cConnect", &TOdbc::cConnect)
        .member("cDSN", &TOdbc::cDSN)
        .member("cUser", &TOdbc::cUser)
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
        .method("QueryRow", &TOdbc::QueryRow)
        .method("QueryData", &TOdbc::QueryData)
        .method("File", &TOdbc::File)
        .method("GetTables", &TOdbc::GetTables, defaults("%", true))
        .method("DelTable", &TOdbc::DelTable)
        .method("TruncateTable", &TOdbc::TruncateTable)
        .method("Commit", &TOdbc::Commit)
        .method("RollBack", &TOdbc::RollBack)
        .method("NewError", &TOdbc::NewError, defaults("SQL Error", 0))
        .method("IsError", &TOdbc::IsError)
        .method("LastError", &TOdbc::LastError)
        .method("GetVersion", &TOdbc::GetVersion)
        .method("Use", &TOdbc::Use);
}

} // namespace data
