/*
 * Runs SQL text and catalog queries on one ODBC statement handle and turns the rows into xBase
 * arrays. A query call drops the cached column list, runs, and leaves its return code and
 * diagnostic in error_ through record(). fetch() then describes the columns and moves the cursor,
 * and row() reads that row through data(), one column after another from the left. When the
 * constructor got no handle, the query and fetch calls return SQL_ERROR and leave the state and
 * message it stored in place.
 */
#include "platform/sql/odbc.h"

#include <cstring>
#include <sql.h>
#include <sqlext.h>

namespace sql {

namespace {

// Maps an ODBC type to an xBase field letter. Times and timestamps are 'C', so they stay text; a
// pure date is 'D'. Types without a case, SQL_BINARY and SQL_VARBINARY among them, give 'U', while
// SQL_LONGVARBINARY is a memo, 'M'.
char letterOf(SQLSMALLINT type) {
    switch (type) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_TIME:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return 'C';
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_LONGVARBINARY:
        return 'M';
    case SQL_BIT:
        return 'L';
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
        return 'N';
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return 'D';
    default:
        return 'U';
    }
}

// These types are fetched as raw bytes; asked for as SQL_C_CHAR, a driver would turn each byte
// into two hex digits.
bool isBinary(int type) {
    return type == SQL_BINARY || type == SQL_VARBINARY || type == SQL_LONGVARBINARY;
}

std::string textOf(const SQLCHAR* s) {
    return std::string(reinterpret_cast<const char*>(s));
}

} // namespace

OdbcStatement::OdbcStatement(OdbcConnection& connection) {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    const SQLRETURN rc = connection.dbc_ && connection.connected()
                             ? SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(connection.dbc_), &stmt)
                             : SQL_INVALID_HANDLE;
    if (SQL_SUCCEEDED(rc)) {
        stmt_ = stmt;
    } else {
        // An invalid handle is recorded as SQL_ERROR, so callers see an ordinary failure. The
        // error is then copied here, because the connection's own diagnostic may change with its
        // next call.
        connection.record(rc == SQL_INVALID_HANDLE ? SQL_ERROR : rc, SQL_HANDLE_DBC, connection.dbc_);
        error_ = connection.error();
        if (error_.message.empty()) error_ = OdbcDiagnostic{SQL_ERROR, "08003", 0, "Connection not open"};
    }
}

OdbcStatement::~OdbcStatement() {
    if (stmt_) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

// Success and end of data clear the old diagnostic but keep the code, so SQL_NO_DATA stays
// distinguishable. Other codes, SQL_SUCCESS_WITH_INFO included, take the first diagnostic record,
// so a warning's text is kept although the call succeeded.
int OdbcStatement::record(int code) {
    if (code == SQL_SUCCESS || code == SQL_NO_DATA) {
        error_ = OdbcDiagnostic{};
        error_.code = code;
        return code;
    }
    OdbcDiagnostic d;
    d.code = code;
    // Five characters of SQLSTATE and the terminating zero.
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR message[SQL_MAX_MESSAGE_LENGTH + 1] = {};
    SQLSMALLINT length = 0;
    if (stmt_ && SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, stmt_, 1, state, &native, message,
                                             sizeof message, &length))) {
        d.state = xb::Text(textOf(state));
        d.native = native;
        d.message = xb::Text(textOf(message));
    } else if (!stmt_) {
        d.state = "08003";
        d.message = "Connection not open";
    }
    error_ = d;
    return code;
}

int OdbcStatement::execDirect(std::string_view statement) {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns_.reset();
    // Closes a cursor left from an earlier result; with one still open the driver would refuse the
    // new statement with an invalid cursor state. Without an open cursor this does nothing.
    SQLFreeStmt(static_cast<SQLHSTMT>(stmt_), SQL_CLOSE);
    // ODBC takes a non-const pointer, hence the copy; the length is passed along, so no terminator
    // is relied on.
    std::string text(statement);
    return record(SQLExecDirect(static_cast<SQLHSTMT>(stmt_), reinterpret_cast<SQLCHAR*>(text.data()),
                                static_cast<SQLINTEGER>(text.size())));
}

int OdbcStatement::prepare(std::string_view statement) {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns_.reset();
    SQLFreeStmt(static_cast<SQLHSTMT>(stmt_), SQL_CLOSE);
    std::string text(statement);
    return record(SQLPrepare(static_cast<SQLHSTMT>(stmt_), reinterpret_cast<SQLCHAR*>(text.data()),
                             static_cast<SQLINTEGER>(text.size())));
}

// Runs what prepare() set up. An open cursor is not closed here, so call close() between two runs
// that return rows.
int OdbcStatement::execute() {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns_.reset();
    return record(SQLExecute(static_cast<SQLHSTMT>(stmt_)));
}

// Call this before the statement is run: ODBC does not let concurrency or cursor type change while
// a cursor is open. A refused lock falls back to read-only and a refused keyset to a static
// cursor, so success does not promise the options asked for.
int OdbcStatement::scrollable(bool keyset, bool readOnly, long long maxLength, const xb::Text& cursorName) {
    if (!stmt_) return error_.code = SQL_ERROR;
    auto* stmt = static_cast<SQLHSTMT>(stmt_);
    auto set = [&](SQLINTEGER attribute, SQLULEN value) {
        // The call takes whole-number attributes in its pointer argument.
        return record(SQLSetStmtAttr(stmt, attribute, reinterpret_cast<SQLPOINTER>(value), 0)); // NOLINT
    };
    int rc = set(SQL_ATTR_CONCURRENCY, readOnly ? SQL_CONCUR_READ_ONLY : SQL_CONCUR_LOCK);
    if (!SQL_SUCCEEDED(rc)) rc = set(SQL_ATTR_CONCURRENCY, SQL_CONCUR_READ_ONLY);
    if (SQL_SUCCEEDED(rc))
        rc = set(SQL_ATTR_CURSOR_TYPE, keyset ? SQL_CURSOR_KEYSET_DRIVEN : SQL_CURSOR_STATIC);
    if (keyset && !SQL_SUCCEEDED(rc)) rc = set(SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_STATIC);
    if (!SQL_SUCCEEDED(rc)) return rc;
    // What a driver does not offer here costs nothing but the option: one row a fetch is the
    // default, long values are read whole, and the name only serves positioned statements.
    set(SQL_ATTR_ROW_ARRAY_SIZE, 1);
    if (maxLength > 0) set(SQL_ATTR_MAX_LENGTH, static_cast<SQLULEN>(maxLength));
    if (!cursorName.empty()) {
        std::string name = cursorName.str();
        SQLSetCursorName(stmt, reinterpret_cast<SQLCHAR*>(name.data()),
                         static_cast<SQLSMALLINT>(name.size()));
    }
    // Wipes the diagnostic a refused optional setting may have left, so the caller sees plain
    // success.
    return record(SQL_SUCCESS);
}

int OdbcStatement::fetchScroll(int orientation, long long offset) {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns();
    return record(SQLFetchScroll(static_cast<SQLHSTMT>(stmt_), static_cast<SQLSMALLINT>(orientation),
                                 static_cast<SQLLEN>(offset)));
}

// Locks row 1 of the current rowset, which is the current row when one row is fetched at a time,
// as scrollable() requests. A row must have been fetched first.
int OdbcStatement::lockRow() {
    if (!stmt_) return error_.code = SQL_ERROR;
    return record(SQLSetPos(static_cast<SQLHSTMT>(stmt_), 1, SQL_POSITION, SQL_LOCK_EXCLUSIVE));
}

// An empty catalog goes as null, which means no restriction; an empty string would ask for tables
// that have no catalog.
int OdbcStatement::tables(const xb::Text& mask, const xb::Text& types, const xb::Text& catalog) {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns_.reset();
    std::string m = mask.str(), t = types.str(), c = catalog.str();
    return record(SQLTables(static_cast<SQLHSTMT>(stmt_),
                            c.empty() ? nullptr : reinterpret_cast<SQLCHAR*>(c.data()),
                            static_cast<SQLSMALLINT>(c.size()), nullptr, 0,
                            reinterpret_cast<SQLCHAR*>(m.data()), static_cast<SQLSMALLINT>(m.size()),
                            reinterpret_cast<SQLCHAR*>(t.data()), static_cast<SQLSMALLINT>(t.size())));
}

int OdbcStatement::statistics(const xb::Text& table) {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns_.reset();
    std::string name = table.str();
    // SQL_INDEX_ALL lists unique and non-unique indexes; SQL_QUICK takes row and page counts only
    // if the server has them at hand.
    return record(SQLStatistics(static_cast<SQLHSTMT>(stmt_), nullptr, 0, nullptr, 0,
                                reinterpret_cast<SQLCHAR*>(name.data()),
                                static_cast<SQLSMALLINT>(name.size()), SQL_INDEX_ALL, SQL_QUICK));
}

int OdbcStatement::primaryKeys(const xb::Text& table) {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns_.reset();
    std::string name = table.str();
    return record(SQLPrimaryKeys(static_cast<SQLHSTMT>(stmt_), nullptr, 0, nullptr, 0,
                                 reinterpret_cast<SQLCHAR*>(name.data()),
                                 static_cast<SQLSMALLINT>(name.size())));
}

int OdbcStatement::columnsOf(const xb::Text& table) {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns_.reset();
    std::string name = table.str(), catalog;
    // Splits at the first dot: "shop.orders" gives catalog "shop" and table "orders". Without a
    // dot the catalog stays empty and is passed as null.
    if (const auto dot = name.find('.'); dot != std::string::npos) {
        catalog = name.substr(0, dot);
        name = name.substr(dot + 1);
    }
    return record(SQLColumns(
        static_cast<SQLHSTMT>(stmt_), catalog.empty() ? nullptr : reinterpret_cast<SQLCHAR*>(catalog.data()),
        static_cast<SQLSMALLINT>(catalog.size()), nullptr, 0, reinterpret_cast<SQLCHAR*>(name.data()),
        static_cast<SQLSMALLINT>(name.size()), nullptr, 0));
}

// Describes the result's columns once and caches them. The list is set before the driver is asked,
// so a failure leaves an empty list until columns_ is reset. That reset also ends the returned
// reference.
const std::vector<Column>& OdbcStatement::columns() {
    if (columns_) return *columns_;
    columns_.emplace();
    if (!stmt_) return *columns_;
    auto* stmt = static_cast<SQLHSTMT>(stmt_);
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(stmt, &count))) return *columns_;
    // ODBC numbers columns from 1. A statement without a result set reports 0 and leaves the list
    // empty.
    for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(std::max<SQLSMALLINT>(count, 0)); ++i) {
        SQLCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeCol(stmt, i, name, sizeof name, &nameLength, &type, &size, &digits, &nullable);
        SQLLEN display = 0;
        SQLColAttribute(stmt, i, SQL_DESC_DISPLAY_SIZE, nullptr, 0, nullptr, &display);
        Column c;
        c.name = xb::Text(textOf(name));
        c.letter = letterOf(type);
        c.fixedWidth = type == SQL_CHAR || type == SQL_WCHAR;
        c.serverType = type;
        c.nullable = nullable != SQL_NO_NULLS;
        c.decimals = c.letter == 'N' ? std::max<int>(digits, 0) : 0;
        c.size = static_cast<int>(std::min<SQLULEN>(size, 0x7fffffff));
        switch (c.letter) {
        case 'N':
            // Without a display size the width is the precision plus one for the sign, and one
            // more for the point if there are decimals: precision 10 with 2 decimals gives 12,
            // with none 11.
            c.length =
                display > 0 ? static_cast<int>(display) : static_cast<int>(size) + (c.decimals > 0 ? 2 : 1);
            break;
        case 'D':
            // The width of yyyy-mm-dd.
            c.length = 10;
            break;
        case 'L':
            c.length = 1;
            break;
        default:
            // Sizes beyond the int range, as drivers report for unlimited text, are capped instead
            // of turning negative.
            c.length = static_cast<int>(std::min<SQLULEN>(size, 0x7fffffff));
        }
        columns_->push_back(std::move(c));
    }
    return *columns_;
}

long long OdbcStatement::rowCount() {
    SQLLEN n = -1;
    if (!stmt_ || !SQL_SUCCEEDED(SQLRowCount(static_cast<SQLHSTMT>(stmt_), &n))) return -1;
    return n;
}

int OdbcStatement::fetch() {
    if (!stmt_) return error_.code = SQL_ERROR;
    columns();
    return record(SQLFetch(static_cast<SQLHSTMT>(stmt_)));
}

// Reads one column, counted from 0, of the current row in pieces. NULL and a failed read both give
// nullopt, but the failure is also recorded; an empty value gives an empty string. Read a column
// once per row: a value already read to its end answers SQL_NO_DATA and comes back empty.
std::optional<std::string> OdbcStatement::data(std::size_t column) {
    if (!stmt_) return std::nullopt;
    const auto& cols = columns();
    const bool binary = column < cols.size() && isBinary(cols[column].serverType);
    const SQLSMALLINT target = binary ? SQL_C_BINARY : SQL_C_CHAR;
    const std::size_t terminator = binary ? 0 : 1;
    std::string out;
    char buffer[8192];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(static_cast<SQLHSTMT>(stmt_), static_cast<SQLUSMALLINT>(column + 1),
                                        target, buffer, sizeof buffer, &indicator);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) {
            record(rc);
            return std::nullopt;
        }
        if (indicator == SQL_NULL_DATA) return std::nullopt;
        const std::size_t room = sizeof buffer - terminator;
        // A piece is the last when its length is known and fits. Text of 10000 bytes arrives as
        // 8191, the buffer less its terminator, then 1809; binary data as 8192, then 1808.
        const bool whole =
            rc == SQL_SUCCESS && indicator != SQL_NO_TOTAL && static_cast<std::size_t>(indicator) <= room;
        out.append(buffer, whole ? static_cast<std::size_t>(indicator) : room);
        if (whole) break;
    }
    return out;
}

xb::Array OdbcStatement::row() {
    const auto& cols = columns();
    xb::Array out(cols.size());
    // Left to right matters: many drivers allow SQLGetData only in ascending column order.
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const std::optional<std::string> d = data(i);
        out[i] = d ? valueOf(cols[i], std::string_view(*d)) : xb::Value();
    }
    return out;
}

xb::Array OdbcStatement::fetchAll() {
    xb::Array rows;
    // Stops at the end of data or at an error and returns the rows read so far; error_ tells which
    // it was.
    while (SQL_SUCCEEDED(fetch()))
        rows.append(row());
    return rows;
}

int OdbcStatement::close() {
    columns_.reset();
    if (!stmt_) return SQL_SUCCESS;
    // SQL_CLOSE drops pending rows but keeps the handle and a prepared statement, so execute() can
    // run again.
    return record(SQLFreeStmt(static_cast<SQLHSTMT>(stmt_), SQL_CLOSE));
}

} // namespace sql
