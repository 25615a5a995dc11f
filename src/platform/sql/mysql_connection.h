// A connection to a MariaDB or MySQL server through the client library. It speaks latin1, runs one
// statement a call (a text holding two is a syntax error, never a second statement), keeps
// backslash escapes on, and remembers its parameters so that it can connect again. Every failing
// call leaves the server's or the client's error number and text; success clears them.
#pragma once

#include "platform/sql/mysql_result.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sql {

struct ServerError {
    unsigned number = 0; // 0: no error
    xb::Text text;
    xb::Text state; // the five-character SQL state
};

class MysqlConnection {
public:
    MysqlConnection();
    ~MysqlConnection();
    MysqlConnection(const MysqlConnection&) = delete;
    MysqlConnection& operator=(const MysqlConnection&) = delete;

    // Port 0 is the client's default (3306); an empty database selects none.
    bool connect(const xb::Text& host, const xb::Text& user, const xb::Text& password,
                 const xb::Text& database, unsigned port);
    // Connects again with the same parameters and database (after a lost connection).
    bool reconnect();
    // For the connections that follow: TLS whenever the server offers it; with a CA file, TLS is
    // required and the server's certificate must be signed by it and name the host connected to.
    void useTls(const std::string& caFile);
    // For the connections that follow: a read or write that waits longer than that on the
    // server fails (0: the client's own limits).
    void limitWaits(unsigned seconds) { waitSeconds_ = seconds; }
    // For the connections that follow: always over the network, also to "localhost" (which the
    // client would otherwise take as this machine's socket).
    void overNetwork() { network_ = true; }
    // Whether this connection was made for exactly that server, port and login.
    bool madeFor(const xb::Text& host, const xb::Text& user, const xb::Text& password, unsigned port) const {
        return host_ == host && user_ == user && password_ == password && port_ == port;
    }
    void close();
    bool connected() const;
    // Asks the server whether the connection still stands (false once it has gone).
    bool alive();

    // Runs one statement whose result, if any, is read and dropped.
    bool execute(std::string_view statement);
    // Runs one statement and keeps its rows in memory; nullopt on failure. A statement without
    // rows (INSERT ...) gives a result with no columns.
    std::optional<MysqlResult> query(std::string_view statement);
    // The same for a question asked on the side: the last error stays the one it was.
    std::optional<MysqlResult> queryAside(std::string_view statement);

    bool selectDatabase(const xb::Text& name);
    xb::Text currentDatabase() const { return database_; }
    std::optional<std::vector<xb::Text>> databases();
    std::optional<std::vector<xb::Text>> tables(const xb::Text& database);

    bool begin() { return execute("START TRANSACTION"); }
    bool commit();
    bool rollback();
    bool setAutoCommit(bool on);

    // Text escaped for a literal of this connection (as the server's mode wants it).
    xb::Text escape(std::string_view text);
    xb::Text literal(const xb::Value& value);

    unsigned long long affectedRows() const;
    unsigned long long insertId() const;
    xb::Text serverVersion() const;

    const ServerError& error() const { return error_; }

private:
    struct Impl;
    bool fail(); // records the library's error; false
    bool failWith(unsigned number, const xb::Text& text);
    void succeed() { error_ = ServerError{}; }

    std::unique_ptr<Impl> impl_;
    ServerError error_;
    xb::Text host_, user_, password_, database_;
    unsigned port_ = 0;
    bool tls_ = false;
    unsigned waitSeconds_ = 0;
    bool network_ = false;
    std::string caFile_;
};

} // namespace sql
