/*
 * Opens and drives one connection handle of the driver manager. The constructor allocates the
 * handle, driverConnect opens it, and the same handle serves again after disconnect. Most calls
 * pass their return code through record, which refreshes error_ and hands the code back. execute
 * and tables work through a short-lived OdbcStatement and copy its diagnostic, because the
 * statement is gone when they return. The escaping style is asked of the driver once per connect
 * and then remembered.
 */
#include "platform/sql/odbc.h"

#include <cstring>
#include <sql.h>
#include <sqlext.h>

namespace sql {

namespace {

// The first diagnostic record of a handle.
OdbcDiagnostic diagnosticOf(SQLSMALLINT type, SQLHANDLE handle, int code) {
    // The code is kept even when the handle has no record to give.
    OdbcDiagnostic d;
    d.code = code;
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR message[SQL_MAX_MESSAGE_LENGTH + 1] = {};
    SQLSMALLINT length = 0;
    if (handle &&
        SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, message, sizeof message, &length))) {
        d.state = xb::Text(reinterpret_cast<const char*>(state));
        d.native = native;
        // The driver reports the full message length even when it cut the text, so the length is
        // clamped to the buffer: 700 reported still reads 512.
        d.message = xb::Text(
            std::string_view(reinterpret_cast<const char*>(message),
                             std::min<std::size_t>(static_cast<std::size_t>(std::max<SQLSMALLINT>(length, 0)),
                                                   SQL_MAX_MESSAGE_LENGTH)));
    } else if (code == SQL_INVALID_HANDLE) {
        d.message = "Invalid handle";
    }
    return d;
}

} // namespace

// Failure does not throw; it leaves dbc_ null, which driverConnect reports. The shared environment
// stays alive until the destructor has freed the handle made from it.
OdbcConnection::OdbcConnection(std::shared_ptr<OdbcEnvironment> environment)
    : environment_(std::move(environment)) {
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (environment_ && environment_->valid() &&
        SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, static_cast<SQLHENV>(environment_->handle()), &dbc)))
        dbc_ = dbc;
}

OdbcConnection::~OdbcConnection() {
    // An open connection's handle cannot be freed, so disconnecting comes first.
    disconnect();
    if (dbc_) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
}

// Only code 0 clears the diagnostic. Success with information (1) and no data (100) store one too,
// so a filled error_ does not by itself mean failure.
int OdbcConnection::record(int code, int handleType, void* handle) {
    if (code == SQL_SUCCESS) {
        error_ = OdbcDiagnostic{};
    } else {
        error_ = diagnosticOf(static_cast<SQLSMALLINT>(handleType), handle, code);
    }
    return code;
}

int OdbcConnection::driverConnect(const xb::Text& connectionText) {
    disconnect();
    if (!dbc_) {
        error_ = OdbcDiagnostic{SQL_ERROR, "IM004", 0, "Driver's SQLAllocHandle on SQL_HANDLE_DBC failed"};
        return SQL_ERROR;
    }
    SQLCHAR out[2048] = {};
    SQLSMALLINT outLength = 0;
    // The call wants a writable pointer, hence the copy.
    std::string in = connectionText.str();
    const SQLRETURN rc = SQLDriverConnect(
        static_cast<SQLHDBC>(dbc_), nullptr, reinterpret_cast<SQLCHAR*>(in.data()),
        static_cast<SQLSMALLINT>(in.size()), out, sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
    record(rc, SQL_HANDLE_DBC, dbc_);
    connected_ = SQL_SUCCEEDED(rc);
    // The text is measured in the buffer, since outLength may give the full length of a text that
    // was cut.
    if (connected_)
        completed_ = xb::Text(std::string_view(
            reinterpret_cast<const char*>(out),
            std::min<std::size_t>(std::strlen(reinterpret_cast<const char*>(out)), sizeof out - 1)));
    // The new connection may lead to another engine, so the remembered escaping is dropped.
    escaping_.reset();
    return rc;
}

// The handle itself stays allocated for the next driverConnect; without an open connection the
// driver is not called.
void OdbcConnection::disconnect() {
    if (connected_ && dbc_) SQLDisconnect(static_cast<SQLHDBC>(dbc_));
    connected_ = false;
}

int OdbcConnection::setAutoCommit(bool on) {
    // The call takes whole-number attributes in its pointer argument.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const SQLPOINTER attribute = reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
    const SQLRETURN rc = SQLSetConnectAttr(static_cast<SQLHDBC>(dbc_), SQL_ATTR_AUTOCOMMIT, attribute, 0);
    return record(rc, SQL_HANDLE_DBC, dbc_);
}

int OdbcConnection::commit() {
    return record(SQLEndTran(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_), SQL_COMMIT), SQL_HANDLE_DBC, dbc_);
}

int OdbcConnection::rollback() {
    return record(SQLEndTran(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_), SQL_ROLLBACK), SQL_HANDLE_DBC, dbc_);
}

// Text beyond 511 characters is cut, which the driver answers with code 1, so the shortened text
// is still returned.
std::optional<xb::Text> OdbcConnection::infoText(int item) {
    char buffer[512] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetInfo(static_cast<SQLHDBC>(dbc_), static_cast<SQLUSMALLINT>(item), buffer,
                                    sizeof buffer, &length);
    if (!SQL_SUCCEEDED(record(rc, SQL_HANDLE_DBC, dbc_))) return std::nullopt;
    return xb::Text(std::string_view(buffer, std::min<std::size_t>(std::strlen(buffer), sizeof buffer - 1)));
}

std::optional<long long> OdbcConnection::infoNumber(int item) {
    SQLUINTEGER wide = 0;
    SQLSMALLINT length = 0;
    const SQLRETURN rc =
        SQLGetInfo(static_cast<SQLHDBC>(dbc_), static_cast<SQLUSMALLINT>(item), &wide, sizeof wide, &length);
    if (!SQL_SUCCEEDED(record(rc, SQL_HANDLE_DBC, dbc_))) return std::nullopt;
    // For a 16-bit item the driver fills just the first two bytes of wide and reports length 2.
    // Copying those bytes out gives the number on either byte order; reading wide whole would turn
    // 2 into 131072 on a big-endian machine.
    if (length == sizeof(SQLUSMALLINT)) {
        SQLUSMALLINT narrow = 0;
        std::memcpy(&narrow, &wide, sizeof narrow);
        return narrow;
    }
    return static_cast<long long>(wide);
}

int OdbcConnection::setOption(int option, long long value) {
    // The call takes whole-number attributes in its pointer argument.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const SQLPOINTER attribute = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(value));
    const SQLRETURN rc = SQLSetConnectAttr(static_cast<SQLHDBC>(dbc_), option, attribute, 0);
    return record(rc, SQL_HANDLE_DBC, dbc_);
}

std::optional<long long> OdbcConnection::option(int option) {
    // Starts at zero because a driver may fill only 32 bits of it.
    SQLULEN value = 0;
    SQLINTEGER length = 0;
    const SQLRETURN rc = SQLGetConnectAttr(static_cast<SQLHDBC>(dbc_), option, &value, sizeof value, &length);
    if (!SQL_SUCCEEDED(record(rc, SQL_HANDLE_DBC, dbc_))) return std::nullopt;
    return static_cast<long long>(value);
}

// A connection never opened or already closed counts as dead, but a driver that fails to answer
// does not. The code bypasses record, so asking leaves error() as it was.
bool OdbcConnection::dead() {
    if (!dbc_ || !connected_) return true;
    SQLUINTEGER state = SQL_CD_FALSE;
    const SQLRETURN rc = SQLGetConnectAttr(static_cast<SQLHDBC>(dbc_), SQL_ATTR_CONNECTION_DEAD, &state,
                                           sizeof state, nullptr);
    return SQL_SUCCEEDED(rc) && state == SQL_CD_TRUE;
}

// Upper case lets "MariaDB" match "MARIADB". When the driver gives no name, quotes are doubled,
// and that choice also stays until the next driverConnect. The first call asks through infoText
// and so replaces error().
Escaping OdbcConnection::escaping() {
    if (!escaping_) {
        const xb::Text name = infoText(SQL_DBMS_NAME).value_or(xb::Text()).upper();
        const bool backslash =
            name.find("MYSQL") != std::string_view::npos || name.find("MARIADB") != std::string_view::npos;
        escaping_ = backslash ? Escaping::Backslash : Escaping::DoubledQuote;
    }
    return *escaping_;
}

int OdbcConnection::execute(std::string_view statement) {
    OdbcStatement s(*this);
    if (!s.valid()) {
        error_ = s.error();
        return error_.code;
    }
    const int rc = s.execDirect(statement);
    // Copied before s is destroyed along with its rows.
    error_ = s.error();
    return rc;
}

std::optional<std::vector<xb::Text>> OdbcConnection::tables(const xb::Text& mask, bool views,
                                                            const xb::Text& catalog) {
    OdbcStatement s(*this);
    const int rc = s.tables(mask, views ? "TABLE,VIEW" : "TABLE", catalog);
    error_ = s.error();
    if (!SQL_SUCCEEDED(rc)) return std::nullopt;
    std::vector<xb::Text> out;
    // Column 2, counted from 0, is the table name in a SQLTables result, after catalog and schema.
    // A NULL name becomes an empty text.
    while (SQL_SUCCEEDED(s.fetch()))
        out.emplace_back(s.data(2).value_or(std::string()));
    return out;
}

} // namespace sql
