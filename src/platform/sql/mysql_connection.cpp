/*
 * Wraps one session of the MySQL client library. A null handle means not connected, and the calls
 * that talk to the server test for it first, then finish through succeed() or a failure function
 * that fills error_. fail() also closes a session the server has dropped, so connected() turns
 * false by itself. connect() remembers its parameters for reconnect(). Results are fetched
 * completely before a call returns, which leaves the session free for the next statement.
 */
#include "platform/sql/mysql_connection.h"

#include <errmsg.h>
#include <mysql.h>
#include <string>

namespace sql {

// Owns the library's handle. close() sets it back to null, so the destructor does not free it a
// second time.
struct MysqlConnection::Impl {
    MYSQL* handle = nullptr;
    ~Impl() {
        if (handle) mysql_close(handle);
    }
};

MysqlConnection::MysqlConnection()
    : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
MysqlConnection::~MysqlConnection() = default;

namespace {

std::string zeroEnded(const xb::Text& t) {
    return t.str();
}

// A name between back-quotes, its own back-quotes doubled: a database name cannot leave it.
std::string quotedName(std::string_view name) {
    std::string out = "`";
    for (char c : name) {
        out += c;
        if (c == '`') out += '`';
    }
    return out + "`";
}

} // namespace

// Returns false in all cases, so callers can write "return fail()". Number, text and state are
// copied first, because closing the handle frees the library's own messages.
bool MysqlConnection::fail() {
    if (!impl_->handle) return failWith(CR_SERVER_GONE_ERROR, "MySQL server has gone away");
    error_.number = mysql_errno(impl_->handle);
    error_.text = xb::Text(mysql_error(impl_->handle));
    error_.state = xb::Text(mysql_sqlstate(impl_->handle));
    // A failure must not carry number 0, which TMSError::Say() takes for no error.
    if (error_.number == 0) error_.number = CR_UNKNOWN_ERROR;
    // A connection the server dropped is closed here: connected() tells it, reconnect() mends it.
    if (error_.number == CR_SERVER_GONE_ERROR || error_.number == CR_SERVER_LOST) close();
    return false;
}

// For failures where the library has no handle to ask; HY000 is the general SQLSTATE.
bool MysqlConnection::failWith(unsigned number, const xb::Text& text) {
    error_.number = number;
    error_.text = text;
    error_.state = "HY000";
    return false;
}

bool MysqlConnection::connect(const xb::Text& host, const xb::Text& user, const xb::Text& password,
                              const xb::Text& database, unsigned port) {
    // The old session ends even if the new attempt fails.
    close();
    // Stored before the attempt, so reconnect() can retry a server that was unreachable.
    host_ = host;
    user_ = user;
    password_ = password;
    database_ = database;
    port_ = port;
    impl_->handle = mysql_init(nullptr);
    if (!impl_->handle) return failWith(CR_OUT_OF_MEMORY, "MySQL client ran out of memory");
    MYSQL* m = impl_->handle;
    const unsigned timeout = 10;
    const unsigned localFiles = 0; // the server never reads files of this machine through us
    // Options count only between mysql_init and mysql_real_connect. The character set has to match
    // the code page of Text, since bytes cross unconverted.
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "latin1");
    mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_options(m, MYSQL_OPT_LOCAL_INFILE, &localFiles);
    // Forces TCP; otherwise the library may take a local socket for "localhost".
    if (network_) {
        const unsigned tcp = MYSQL_PROTOCOL_TCP;
        mysql_options(m, MYSQL_OPT_PROTOCOL, &tcp);
    }
    // With 0 the library's own time limits stay in force.
    if (waitSeconds_ > 0) {
        mysql_options(m, MYSQL_OPT_READ_TIMEOUT, &waitSeconds_);
        mysql_options(m, MYSQL_OPT_WRITE_TIMEOUT, &waitSeconds_);
    }
    if (tls_) {
        // The null arguments are the client key, client certificate, CA directory and cipher list.
        // Enforcement and the certificate check are switched on along with a CA file.
        mysql_ssl_set(m, nullptr, nullptr, caFile_.empty() ? nullptr : caFile_.c_str(), nullptr, nullptr);
        if (!caFile_.empty()) {
            const my_bool on = 1;
            mysql_options(m, MYSQL_OPT_SSL_ENFORCE, &on);
            mysql_options(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
        }
    }
    // Local copies keep the c_str() pointers valid during the call. An empty user or database is
    // passed as null, so the library picks its default user and no database is selected.
    const std::string h = zeroEnded(host), u = zeroEnded(user), p = zeroEnded(password),
                      d = zeroEnded(database);
    // No CLIENT_MULTI_STATEMENTS: a text is one statement.
    if (!mysql_real_connect(m, h.c_str(), u.empty() ? nullptr : u.c_str(), p.c_str(),
                            d.empty() ? nullptr : d.c_str(), port, nullptr, 0)) {
        fail(); // a connection lost in the handshake is closed there already
        close();
        return false;
    }
    // Literals are written with backslash escapes, whatever mode the server starts in.
    if (!execute("SET SESSION sql_mode = REPLACE(@@SESSION.sql_mode, 'NO_BACKSLASH_ESCAPES', '')")) {
        // A session whose mode could not be set is given up, since the backslash escapes in
        // literals might not be understood there. The caller gets this statement's error.
        const ServerError kept = error_;
        close();
        error_ = kept;
        return false;
    }
    succeed();
    return true;
}

// Takes effect at the next connect(); an open session is not changed.
void MysqlConnection::useTls(const std::string& caFile) {
    tls_ = true;
    caFile_ = caFile;
}

bool MysqlConnection::reconnect() {
    // Copies, so that the arguments do not refer to the members connect() assigns. The new session
    // starts afresh: an open transaction is gone and setAutoCommit() has to be repeated.
    const xb::Text host = host_, user = user_, password = password_, database = database_;
    return connect(host, user, password, database, port_);
}

// May be called repeatedly. error_ is left alone, so the reason for a loss can still be read
// afterwards.
void MysqlConnection::close() {
    if (impl_->handle) mysql_close(impl_->handle);
    impl_->handle = nullptr;
}

// Asks nothing of the server: a dropped session shows up at the next failing call, or through
// alive().
bool MysqlConnection::connected() const {
    return impl_->handle != nullptr;
}

bool MysqlConnection::alive() {
    if (!impl_->handle) return failWith(CR_SERVER_GONE_ERROR, "MySQL server has gone away");
    if (mysql_ping(impl_->handle) != 0) return fail();
    succeed();
    return true;
}

bool MysqlConnection::execute(std::string_view statement) {
    if (!impl_->handle) return failWith(CR_SERVER_GONE_ERROR, "MySQL server has gone away");
    if (mysql_real_query(impl_->handle, statement.data(), statement.size()) != 0) return fail();
    // Rows nobody wants must still be fetched and freed, or the library refuses the next statement
    // as out of sync.
    if (mysql_field_count(impl_->handle) > 0) {
        MYSQL_RES* res = mysql_store_result(impl_->handle);
        if (!res) return fail();
        mysql_free_result(res);
    }
    succeed();
    return true;
}

std::optional<MysqlResult> MysqlConnection::query(std::string_view statement) {
    if (!impl_->handle) {
        failWith(CR_SERVER_GONE_ERROR, "MySQL server has gone away");
        return std::nullopt;
    }
    if (mysql_real_query(impl_->handle, statement.data(), statement.size()) != 0) {
        fail();
        return std::nullopt;
    }
    MYSQL_RES* res = nullptr;
    // Separates two cases of a null result: an INSERT has no columns and null is right, while a
    // SELECT has columns and null is a failure.
    if (mysql_field_count(impl_->handle) > 0) {
        res = mysql_store_result(impl_->handle);
        if (!res) {
            fail();
            return std::nullopt;
        }
    }
    succeed();
    // Not freed here, as the result object takes it over; it is null for a statement without
    // columns.
    return MysqlResult::adopt(res);
}

// Restores the error alone: a lost connection is still closed, and affectedRows() and insertId()
// then refer to this statement.
std::optional<MysqlResult> MysqlConnection::queryAside(std::string_view statement) {
    const ServerError kept = error_;
    std::optional<MysqlResult> result = query(statement);
    error_ = kept;
    return result;
}

bool MysqlConnection::selectDatabase(const xb::Text& name) {
    if (!impl_->handle) return failWith(CR_SERVER_GONE_ERROR, "MySQL server has gone away");
    if (mysql_select_db(impl_->handle, name.str().c_str()) != 0) return fail();
    // Changed after success only, so reconnect() returns to the last database that could be
    // selected.
    database_ = name;
    succeed();
    return true;
}

namespace {

// A NULL cell becomes empty text, so the list keeps one entry for each row.
std::vector<xb::Text> firstColumn(const MysqlResult& r) {
    std::vector<xb::Text> out;
    for (std::size_t i = 0; i < r.rowCount(); ++i)
        out.emplace_back(r.bytes(i, 0).value_or(std::string_view()));
    return out;
}

} // namespace

// The server lists the databases this account may see. nullopt means failure, an empty list does
// not.
std::optional<std::vector<xb::Text>> MysqlConnection::databases() {
    auto r = query("SHOW DATABASES");
    if (!r) return std::nullopt;
    return firstColumn(*r);
}

// An empty name asks for the current database. The server's list includes views.
std::optional<std::vector<xb::Text>> MysqlConnection::tables(const xb::Text& database) {
    auto r = query(database.empty() ? std::string("SHOW TABLES")
                                    : "SHOW TABLES FROM " + quotedName(database.view()));
    if (!r) return std::nullopt;
    return firstColumn(*r);
}

bool MysqlConnection::commit() {
    if (!impl_->handle) return failWith(CR_SERVER_GONE_ERROR, "MySQL server has gone away");
    if (mysql_commit(impl_->handle) != 0) return fail();
    succeed();
    return true;
}

bool MysqlConnection::rollback() {
    if (!impl_->handle) return failWith(CR_SERVER_GONE_ERROR, "MySQL server has gone away");
    if (mysql_rollback(impl_->handle) != 0) return fail();
    succeed();
    return true;
}

// Switching it on commits a transaction that is still open.
bool MysqlConnection::setAutoCommit(bool on) {
    if (!impl_->handle) return failWith(CR_SERVER_GONE_ERROR, "MySQL server has gone away");
    if (mysql_autocommit(impl_->handle, on) != 0) return fail();
    succeed();
    return true;
}

xb::Text MysqlConnection::escape(std::string_view text) {
    if (!impl_->handle) return escapeText(text, Escaping::Backslash);
    // The library's worst case: two bytes for each byte plus an ending zero, so 3 quotes need 7
    // bytes and yield 6.
    std::string out(text.size() * 2 + 1, '\0');
    const unsigned long n = mysql_real_escape_string(impl_->handle, out.data(), text.data(), text.size());
    // The library's sign of failure; the connection-free escaping takes over, as it does without a
    // handle.
    if (n == static_cast<unsigned long>(-1)) return escapeText(text, Escaping::Backslash);
    out.resize(n);
    return xb::Text(out);
}

// Text goes through the session's own escaping, so O'Brien becomes 'O\'Brien'; other types need no
// session.
xb::Text MysqlConnection::literal(const xb::Value& value) {
    const xb::Value& v = value.deref();
    if (v.isText()) return xb::Text("'") + escape(v.bytes()) + "'";
    return literalOf(v, Escaping::Backslash);
}

// After a failed statement the library gives the largest unsigned value, which
// TMSConnect::AffectedRows() turns into -1.
unsigned long long MysqlConnection::affectedRows() const {
    return impl_->handle ? mysql_affected_rows(impl_->handle) : 0;
}

// For an INSERT of several rows this is the first generated number; 0 when none was generated.
unsigned long long MysqlConnection::insertId() const {
    return impl_->handle ? mysql_insert_id(impl_->handle) : 0;
}

xb::Text MysqlConnection::serverVersion() const {
    return impl_->handle ? xb::Text(mysql_get_server_info(impl_->handle)) : xb::Text();
}

} // namespace sql
