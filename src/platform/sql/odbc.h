// The ODBC driver manager, wrapped thinly: an environment that asks for version 2 behaviour, a
// connection made from a connection text, and statements whose rows are fetched as text and
// converted by column. Return codes are the driver manager's (0 success, 1 success with
// information, 100 no data, -1 error, -2 invalid handle); every failing call keeps the driver's
// diagnostic.
#pragma once

#include "platform/sql/column.h"
#include "platform/xbase/array.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sql {

struct OdbcDiagnostic {
    int code = 0;    // the return code of the call
    xb::Text state;  // SQL state, "S1000" style under version 2
    long native = 0; // the driver's or server's own error number
    xb::Text message;
};

enum : int {
    OdbcSuccess = 0,
    OdbcSuccessWithInfo = 1,
    OdbcNoData = 100,
    OdbcError = -1,
    OdbcInvalidHandle = -2
};

class OdbcEnvironment {
public:
    OdbcEnvironment();
    ~OdbcEnvironment();
    OdbcEnvironment(const OdbcEnvironment&) = delete;
    OdbcEnvironment& operator=(const OdbcEnvironment&) = delete;
    bool valid() const;
    void* handle() const; // the environment handle, for connections
    // The names of the drivers the driver manager knows (SQLDrivers).
    std::vector<xb::Text> drivers() const;

private:
    void* env_ = nullptr;
};

class OdbcStatement;

class OdbcConnection {
public:
    explicit OdbcConnection(
        std::shared_ptr<OdbcEnvironment> environment = std::make_shared<OdbcEnvironment>());
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // SQLDriverConnect without a prompt. Returns the code; connected() when it was 0 or 1.
    int driverConnect(const xb::Text& connectionText);
    void disconnect();
    bool connected() const { return connected_; }
    const xb::Text& completedText() const { return completed_; }

    int setAutoCommit(bool on);
    int commit();
    int rollback();
    // SQLGetInfo for a text item (SQL_DBMS_NAME 17, SQL_DBMS_VER 18, SQL_DRIVER_NAME 6 ...).
    std::optional<xb::Text> infoText(int item);
    // SQLGetInfo for an item the driver answers as a number (16 or 32 bits, by the item).
    std::optional<long long> infoNumber(int item);
    // Connection options by number (SQL_AUTOCOMMIT 102, SQL_LOGIN_TIMEOUT 103 ...), as integers.
    int setOption(int option, long long value);
    std::optional<long long> option(int option);
    // Whether the driver finds the connection gone (SQL_ATTR_CONNECTION_DEAD): a connection that
    // the server dropped still looks open until it is asked. A driver that cannot tell says no.
    bool dead();
    // How this engine's literals escape quotes: backslashes for MySQL and MariaDB, doubling elsewhere.
    Escaping escaping();
    xb::Text literal(const xb::Value& value) { return literalOf(value, escaping()); }

    // Runs one statement and drops its rows; the code.
    int execute(std::string_view statement);
    // Table names (and views) matching a mask with % and _, of one catalog (database) when named.
    std::optional<std::vector<xb::Text>> tables(const xb::Text& mask, bool views,
                                                const xb::Text& catalog = {});

    const OdbcDiagnostic& error() const { return error_; }
    void* handle() const { return dbc_; }

private:
    friend class OdbcStatement;
    int record(int code, int handleType, void* handle); // keeps the diagnostic of a failing call

    std::shared_ptr<OdbcEnvironment> environment_;
    void* dbc_ = nullptr;
    bool connected_ = false;
    xb::Text completed_;
    std::optional<Escaping> escaping_;
    OdbcDiagnostic error_;
};

class OdbcStatement {
public:
    explicit OdbcStatement(OdbcConnection& connection);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;
    bool valid() const { return stmt_ != nullptr; }

    int execDirect(std::string_view statement);
    // SQLPrepare, then SQLExecute of the statement prepared last.
    int prepare(std::string_view statement);
    int execute();
    // A scrollable cursor of one row: static (keyset when asked), read-only or locking, its long
    // values cut at maxLength, named for positioned statements. The code of the first refusal.
    int scrollable(bool keyset, bool readOnly, long long maxLength, const xb::Text& cursorName);
    // SQLFetchScroll: 1 next, 2 first, 3 last, 4 prior, 5 absolute, 6 relative.
    int fetchScroll(int orientation, long long offset);
    // Locks the current row (SQLSetPos with the exclusive lock).
    int lockRow();
    // Catalog results: SQLTables, SQLStatistics (indexes of a table), SQLPrimaryKeys.
    int tables(const xb::Text& mask, const xb::Text& types, const xb::Text& catalog = {});
    int statistics(const xb::Text& table);
    int primaryKeys(const xb::Text& table);
    // SQLColumns: the columns of a table (their names in the fourth column); a "catalog.table" name
    // is looked up in that catalog.
    int columnsOf(const xb::Text& table);

    // The columns of the current result, described once after each execution.
    const std::vector<Column>& columns();
    long long rowCount(); // rows changed by the last statement, -1 when unknown
    int fetch();          // 0 or 1: a row; 100: no more
    // Column n (from 0) of the current row as text; nullopt for NULL or an error.
    std::optional<std::string> data(std::size_t column);
    xb::Array row();
    xb::Array fetchAll();
    int close(); // ends the current result

    const OdbcDiagnostic& error() const { return error_; }

private:
    int record(int code);
    void* stmt_ = nullptr;
    std::optional<std::vector<Column>> columns_;
    OdbcDiagnostic error_;
};

} // namespace sql
