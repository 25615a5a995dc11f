/*
 * Gives the ODBC wrappers to the runtime as two classes, a connection and a statement. A statement
 * made by New registers itself in its connection's statements set and keeps owner_ pointing back.
 * Disconnect uses that set to take the handles from its statements before the connection closes. A
 * statement without a handle stays usable as an object: its calls answer with an error code, an
 * empty array or an empty value. Each statement keeps the code of its last operation in code_.
 */
#include "platform/sql/odbc_objects.h"

#include <utility>

namespace sql {

namespace {

// No data (100) counts as success, since a statement that finds no rows has still run. Where 100
// must end a loop, as in Fetch, the codes 0 and 1 are tested directly.
bool succeeded(int code) {
    return code == OdbcSuccess || code == OdbcSuccessWithInfo || code == OdbcNoData;
}

} // namespace

xb::Value TOdbcConnection::New() {
    return xb::Value(this);
}

bool TOdbcConnection::DriverConnect(const xb::Text& connectionText) {
    // Old statements must lose their handles before driverConnect closes the connection under
    // them.
    Disconnect();
    const int rc = connection.driverConnect(connectionText);
    return rc == OdbcSuccess || rc == OdbcSuccessWithInfo;
}

void TOdbcConnection::Disconnect() {
    // The loop runs over a copy because dropHandle erases the statement from the set, which would
    // invalidate the iterator. Handles go before the connection does, as SQLDisconnect frees any
    // left over and a later free would touch a dead handle.
    for (TOdbcStatement* s : std::unordered_set<TOdbcStatement*>(statements))
        s->dropHandle();
    statements.clear();
    connection.disconnect();
}

TOdbcConnection::~TOdbcConnection() {
    // Clears owner_ in the remaining statements, which would otherwise point at a destroyed
    // connection.
    Disconnect();
}

bool TOdbcConnection::Execute(const xb::Text& statement) {
    return succeeded(connection.execute(statement.view()));
}

// The statement is returned even when Execute failed; the caller finds the outcome on it.
xb::Value TOdbcConnection::Query(const xb::Text& statement) {
    xb::Ref<TOdbcStatement> s = xb::make<TOdbcStatement>();
    s->New(xb::Value(this));
    s->Execute(statement);
    return xb::Value(s);
}

xb::Value TOdbcConnection::Tables(const xb::Text& mask, bool views) {
    // An empty mask lists everything, and "cust*" is asked as "cust%". A failure gives an empty
    // array, just as no match does.
    const auto names = connection.tables(mask.empty() ? xb::Text("%") : replaceAll(mask, "*", "%"), views);
    if (!names) return xb::Array{};
    xb::Array out;
    for (const xb::Text& n : *names)
        out.append(xb::Value(n));
    return out;
}

xb::Value TOdbcConnection::GetInfo(long long item) {
    const auto text = connection.infoText(static_cast<int>(item));
    return text ? xb::Value(*text) : xb::Value();
}

// May be called again: the old handle and registration go first. A value that is no ODBC
// connection still returns the object, but without a handle, so Execute then fails with OdbcError.
xb::Value TOdbcStatement::New(xb::Value connection) {
    dropHandle();
    auto* c = dynamic_cast<TOdbcConnection*>(connection.deref().object());
    oConnection = connection.deref();
    if (c) {
        statement_ = std::make_unique<OdbcStatement>(c->connection);
        if (!statement_->valid()) {
            // The diagnostic is copied before the statement holding it is dropped; error() reads
            // closed_ while there is no handle.
            closed_ = statement_->error();
            statement_.reset();
        } else {
            owner_ = c;
            // Without this entry Disconnect could not reach the statement.
            c->statements.insert(this);
        }
    }
    return xb::Value(this);
}

// Reached from New, Disconnect and the destructor, so it must bear repeated calls: with no owner
// it only resets an already empty pointer.
void TOdbcStatement::dropHandle() {
    statement_.reset();
    if (owner_) owner_->statements.erase(this);
    owner_ = nullptr;
}

TOdbcStatement::~TOdbcStatement() {
    dropHandle();
}

const OdbcDiagnostic& TOdbcStatement::error() const {
    return statement_ ? statement_->error() : closed_;
}

bool TOdbcStatement::outcome(int code) {
    code_ = code;
    return succeeded(code);
}

bool TOdbcStatement::Execute(const xb::Text& statement) {
    if (!statement_) return outcome(OdbcError);
    return outcome(statement_->execDirect(statement.view()));
}

// One inner array per column, read by position: name, letter, length, decimals, nullable, server
// type.
xb::Array TOdbcStatement::Columns() {
    xb::Array out;
    if (!statement_) return out;
    for (const Column& c : statement_->columns())
        out.append(xb::Array{xb::Value(c.name), xb::Value(xb::Text(std::string_view(&c.letter, 1))),
                             xb::Value(c.length), xb::Value(c.decimals), xb::Value(c.nullable),
                             xb::Value(c.serverType)});
    return out;
}

xb::Array TOdbcStatement::Struct() {
    return statement_ ? xbaseStructure(statement_->columns()) : xb::Array{};
}

bool TOdbcStatement::Fetch() {
    if (!statement_) return outcome(OdbcError);
    const int rc = statement_->fetch();
    // Stored without outcome(), whose result would be true for 100 and keep a fetch loop from
    // ending.
    code_ = rc;
    return rc == OdbcSuccess || rc == OdbcSuccessWithInfo;
}

xb::Array TOdbcStatement::Row() {
    return statement_ ? statement_->row() : xb::Array{};
}

xb::Array TOdbcStatement::FetchAll() {
    if (!statement_) {
        code_ = OdbcError;
        return xb::Array{};
    }
    xb::Array rows = statement_->fetchAll();
    // fetchAll returns rows rather than a code, so the code is taken from the statement's
    // diagnostic.
    code_ = statement_->error().code;
    return rows;
}

// Columns count from 1 here and from 0 below: GetData(1) reads data(0). Column 0, one past the
// last and a NULL cell all give an empty value.
xb::Value TOdbcStatement::GetData(long long column) {
    if (!statement_ || column < 1 || column > static_cast<long long>(statement_->columns().size()))
        return xb::Value();
    const auto i = static_cast<std::size_t>(column - 1);
    const auto d = statement_->data(i);
    return d ? valueOf(statement_->columns()[i], std::string_view(*d)) : xb::Value();
}

bool TOdbcStatement::Tables(const xb::Text& mask, const xb::Text& types) {
    return statement_ ? outcome(statement_->tables(mask, types)) : outcome(OdbcError);
}

bool TOdbcStatement::Statistics(const xb::Text& table) {
    return statement_ ? outcome(statement_->statistics(table)) : outcome(OdbcError);
}

bool TOdbcStatement::PrimaryKeys(const xb::Text& table) {
    return statement_ ? outcome(statement_->primaryKeys(table)) : outcome(OdbcError);
}

// The handle and the registration stay, so the statement can execute again; code_ is unchanged.
void TOdbcStatement::Close() {
    if (statement_) statement_->close();
}

void bindOdbcObjects(xb::Runtime& rt) {
    using xb::defaults;
    // "End" is a second name for Disconnect here, but for Close on the statement. Tables defaults
    // to tables and views on the connection, and to tables alone on the statement.
    rt.defineClass<TOdbcConnection>("TODBCCONNECTION")
        .method("New", &TOdbcConnection::New)
        .method("DriverConnect", &TOdbcConnection::DriverConnect)
        .method({"Disconnect", "End"}, &TOdbcConnection::Disconnect)
        .method("lConnected", &TOdbcConnection::lConnected)
        .method("cConnect", &TOdbcConnection::cConnect)
        .method("nRetCode", &TOdbcConnection::nRetCode)
        .method("Execute", &TOdbcConnection::Execute)
        .method("Query", &TOdbcConnection::Query)
        .method("Tables", &TOdbcConnection::Tables, defaults("%", true))
        .method("Commit", &TOdbcConnection::Commit)
        .method("RollBack", &TOdbcConnection::RollBack)
        .method("SetAutoCommit", &TOdbcConnection::SetAutoCommit, defaults(true))
        .method("GetInfo", &TOdbcConnection::GetInfo)
        .method("Quote", &TOdbcConnection::Quote)
        .method("GetError", &TOdbcConnection::GetError)
        .method("GetErrNo", &TOdbcConnection::GetErrNo)
        .method("cState", &TOdbcConnection::cState);

    rt.defineClass<TOdbcStatement>("TODBCSTATEMENT")
        .member("oConnection", &TOdbcStatement::oConnection)
        .method("New", &TOdbcStatement::New)
        .method("Execute", &TOdbcStatement::Execute)
        .method("nRetCode", &TOdbcStatement::nRetCode)
        .method("Columns", &TOdbcStatement::Columns)
        .method("Struct", &TOdbcStatement::Struct)
        .method("Fetch", &TOdbcStatement::Fetch)
        .method("Row", &TOdbcStatement::Row)
        .method("FetchAll", &TOdbcStatement::FetchAll)
        .method("GetData", &TOdbcStatement::GetData)
        .method("RowCount", &TOdbcStatement::RowCount)
        .method("Tables", &TOdbcStatement::Tables, defaults("%", "TABLE"))
        .method("Statistics", &TOdbcStatement::Statistics)
        .method("PrimaryKeys", &TOdbcStatement::PrimaryKeys)
        .method({"Close", "End"}, &TOdbcStatement::Close)
        .method("GetError", &TOdbcStatement::GetError)
        .method("GetErrNo", &TOdbcStatement::GetErrNo)
        .method("cState", &TOdbcStatement::cState);
}

} // namespace sql
