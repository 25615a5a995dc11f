/*
 * Puts a script-callable face on the client connection: arguments are trimmed or quoted here, the
 * work is done by the connection member, and a call's outcome passes through report(). On failure
 * report() may build a TMSError that points back to the connection and shows the message. TMSError
 * stores no error itself but asks the connection when read, so it tells the latest outcome.
 * connectionOf() is the shared way from a script value to its TMSConnect, also when the value is
 * an object that merely holds one.
 */
#include "platform/sql/ms_connect.h"

#include "platform/sql/upcalls.h"

namespace sql {

namespace {

// Shared by all connections and raised before use, so the first handle is 1 and 0 stays free for
// hConnect() to mean not connected.
long long nextHandle = 0;

// Doubling an inner back-quote keeps it part of the name: a`b becomes `a``b`.
std::string quotedName(std::string_view name) {
    std::string out = "`";
    for (char c : name) {
        out += c;
        if (c == '`') out += '`';
    }
    return out + "`";
}

xb::Array textArray(const std::vector<xb::Text>& names) {
    xb::Array out;
    for (const xb::Text& n : names)
        out.append(xb::Value(n));
    return out;
}

} // namespace

xb::Value TMSConnect::New() {
    return xb::Value(this);
}

// Must run before another call on the same connection, because the box reads the connection's
// current error and not a copy made at the failure.
bool TMSConnect::report(bool ok) {
    if (!ok && lAutoError()) {
        xb::Ref<TMSError> e = xb::make<TMSError>();
        e->oConnect = xb::Value(this);
        e->Say();
    }
    return ok;
}

bool TMSConnect::Connect(const xb::Text& host, const xb::Text& user, const xb::Text& password,
                         const xb::Text& database, long long port) {
    // Set before the attempt, so after a failure these members describe the server that was tried.
    cHost = host;
    cUser = user;
    nPort = port;
    // A port outside 1 to 65535 is passed on as 0, which leaves the choice to the client library:
    // 70000 becomes 0, while nPort still reads 70000.
    const unsigned p = port > 0 && port < 65536 ? static_cast<unsigned>(port) : 0;
    const bool ok =
        connection.connect(host.trimmed(), user.trimmed(), password.trimmed(), database.trimmed(), p);
    if (ok) {
        // A new number for a new session, so a script that kept the old handle can see that the
        // session changed.
        handle_ = ++nextHandle;
        if (!database.trimmed().empty()) oDataBase = xb::Value(database.trimmed());
    }
    return report(ok);
}

// Returns the former setting, so a caller can silence the box for a few calls and then restore it.
xb::Value TMSConnect::SetAutoError(bool on) {
    const bool was = lAutoError();
    lAutoError = on;
    return xb::Value(was);
}

// Uses the parameters stored in the client connection; assigning cHost, cUser or nPort beforehand
// does not redirect it.
bool TMSConnect::Reconnect() {
    const bool ok = connection.reconnect();
    if (ok) handle_ = ++nextHandle;
    return report(ok);
}

void TMSConnect::Close() {
    connection.close();
}

// A failure also gives an empty array; GetErrNo() tells it from an empty list.
xb::Array TMSConnect::aDatabases() {
    auto names = connection.databases();
    report(names.has_value());
    return names ? textArray(*names) : xb::Array{};
}

// Compares trimmed upper-case names, so " Sales " finds "sales". A failed listing is reported and
// answers false.
bool TMSConnect::ExistDB(const xb::Text& name) {
    const auto names = connection.databases();
    if (!report(names.has_value())) return false;
    const xb::Text wanted = name.trimmed().upper();
    for (const xb::Text& n : *names)
        if (n.upper() == wanted) return true;
    return false;
}

bool TMSConnect::CreateDB(const xb::Text& name) {
    // With IF NOT EXISTS a database that is already there counts as success.
    return report(connection.execute("CREATE DATABASE IF NOT EXISTS " + quotedName(name.trimmed().view())));
}

bool TMSConnect::SelectDB(const xb::Text& name) {
    const bool ok = connection.selectDatabase(name.trimmed());
    // Replaces whatever was held, including a database object, by the plain name; a failed
    // selection leaves the member alone.
    if (ok) oDataBase = xb::Value(name.trimmed());
    return report(ok);
}

// An empty or blank name lists the tables of the current database.
xb::Array TMSConnect::ListTables(const xb::Text& database) {
    auto names = connection.tables(database.trimmed());
    report(names.has_value());
    return names ? textArray(*names) : xb::Array{};
}

bool TMSConnect::Execute(const xb::Text& statement) {
    return report(connection.execute(statement.view()));
}

bool TMSConnect::Begin() {
    return report(connection.begin());
}

bool TMSConnect::Commit() {
    return report(connection.commit());
}

bool TMSConnect::Rollback() {
    return report(connection.rollback());
}

bool TMSConnect::SetAutoCommit(bool on) {
    return report(connection.setAutoCommit(on));
}

// Makes a new object at each call, but one kept from earlier still shows later errors, as it reads
// through oConnect.
xb::Value TMSConnect::oError() {
    xb::Ref<TMSError> e = xb::make<TMSError>();
    e->oConnect = xb::Value(this);
    return xb::Value(e);
}

// Resolved at each use because oConnect is open to scripts; when it leads to no connection, the
// getters answer empty text or 0 and Say() shows nothing.
TMSConnect* TMSError::connect() {
    return connectionOf(oConnect());
}

xb::Text TMSError::GetError() {
    TMSConnect* c = connect();
    return c ? c->connection.error().text : xb::Text();
}

long long TMSError::GetErrNo() {
    TMSConnect* c = connect();
    return c ? c->connection.error().number : 0;
}

xb::Text TMSError::GetState() {
    TMSConnect* c = connect();
    return c ? c->connection.error().state : xb::Text();
}

xb::Value TMSError::Say() {
    if (GetErrNo() != 0)
        upcall::showStop(xb::Text("Error ") + std::to_string(GetErrNo()) + ": " + GetError(), "MySQL");
    return xb::Value();
}

// Follows one step at most: the value itself, then its oConnect, which must hold the connection
// directly.
TMSConnect* connectionOf(const xb::Value& value) {
    xb::Object* o = value.deref().object();
    if (!o) return nullptr;
    if (auto* c = dynamic_cast<TMSConnect*>(o)) return c;
    // Looked up each time: a symbol belongs to the runtime that interned it, and a later runtime
    // (each test's, each benchmark's) may stand at the same address.
    xb::Symbol* member = xb::runtime().symbol("oConnect");
    // Tested first, so get() is asked solely for a member the object has.
    if (!o->has(member)) return nullptr;
    return dynamic_cast<TMSConnect*>(o->get(member).deref().object());
}

void bindMsConnect(xb::Runtime& rt) {
    using xb::defaults;
    // The strings are the names scripts call, so renaming a C++ method must leave them unchanged.
    // A braced list gives one method several names: Close, End and Destroy all just close the
    // session.
    rt.defineClass<TMSConnect>("TMSCONNECT")
        .member("cHost", &TMSConnect::cHost)
        .member("cUser", &TMSConnect::cUser)
        .member("nPort", &TMSConnect::nPort)
        .member("lAutoError", &TMSConnect::lAutoError)
        .member("oDataBase", &TMSConnect::oDataBase)
        .member("nSeconds", &TMSConnect::nSeconds)
        .member("nTimeMax", &TMSConnect::nTimeMax)
        .member("lRemote", &TMSConnect::lRemote)
        .method("New", &TMSConnect::New)
        .method("Connect", &TMSConnect::Connect, defaults("127.0.0.1", "", "", "", 0))
        .method("SetAutoError", &TMSConnect::SetAutoError, defaults(true))
        .method("Reconnect", &TMSConnect::Reconnect)
        .method({"Close", "End", "Destroy"}, &TMSConnect::Close)
        .method("lConnected", &TMSConnect::lConnected)
        .method("hConnect", &TMSConnect::hConnect)
        .method({"aDatabases", "ListDBs"}, &TMSConnect::aDatabases)
        .method("ExistDB", &TMSConnect::ExistDB)
        .method("CreateDB", &TMSConnect::CreateDB)
        .method("SelectDB", &TMSConnect::SelectDB)
        .method("ListTables", &TMSConnect::ListTables)
        .method({"Execute", "ExecSql"}, &TMSConnect::Execute)
        .method({"Begin", "Start"}, &TMSConnect::Begin)
        .method("Commit", &TMSConnect::Commit)
        .method("Rollback", &TMSConnect::Rollback)
        .method("SetAutoCommit", &TMSConnect::SetAutoCommit, defaults(true))
        .method("Escape", &TMSConnect::Escape)
        .method("Quote", &TMSConnect::Quote)
        .method({"GetServerInfo", "cVersion"}, &TMSConnect::GetServerInfo)
        .method("AffectedRows", &TMSConnect::AffectedRows)
        .method("InsertId", &TMSConnect::InsertId)
        .method("GetError", &TMSConnect::GetError)
        .method("GetErrNo", &TMSConnect::GetErrNo)
        .method("oError", &TMSConnect::oError);

    rt.defineClass<TMSError>("TMSERROR")
        .member("oConnect", &TMSError::oConnect)
        .method("GetError", &TMSError::GetError)
        .method("GetErrNo", &TMSError::GetErrNo)
        .method("GetState", &TMSError::GetState)
        .method({"Say", "Show"}, &TMSError::Say);
}

} // namespace sql
