// TMSConnect: the MySQL access kit's server connection, as scripts and the data layer use it, and
// TMSError, its error object. The connection's state lives in the client connection and is read
// live: lConnected, hConnect and aDatabases are answered, never copied.
#pragma once

#include "platform/sql/mysql_connection.h"
#include "platform/xbase/runtime.h"

namespace sql {

class TMSConnect : public xb::Object {
public:
    xb::Field<xb::Text> cHost;
    xb::Field<xb::Text> cUser;
    xb::Field<long long> nPort = 0;
    // Show each failing call in the kit's stop box (SetAutoError).
    xb::Field<bool> lAutoError = true;
    // The current database: its name after SelectDB, or the database object the data layer made
    // current.
    xb::Field<xb::Value> oDataBase;
    // Kept for the data layer's connection pool: when it was made, how long it may stay idle, and
    // whether it is a remote server's.
    xb::Field<xb::Value> nSeconds;
    xb::Field<long long> nTimeMax = 18000;
    xb::Field<bool> lRemote = false;

    xb::Value New();
    bool Connect(const xb::Text& host, const xb::Text& user, const xb::Text& password,
                 const xb::Text& database, long long port);
    xb::Value SetAutoError(bool on);
    bool Reconnect();
    void Close();
    bool lConnected() const { return connection.connected(); }
    long long hConnect() const { return connection.connected() ? handle_ : 0; }
    xb::Array aDatabases();
    bool ExistDB(const xb::Text& name);
    bool CreateDB(const xb::Text& name);
    bool SelectDB(const xb::Text& name);
    xb::Array ListTables(const xb::Text& database);
    bool Execute(const xb::Text& statement);
    bool Begin();
    bool Commit();
    bool Rollback();
    bool SetAutoCommit(bool on);
    xb::Text Escape(const xb::Text& text) { return connection.escape(text.view()); }
    xb::Text Quote(const xb::Value& value) { return connection.literal(value); }
    xb::Text GetServerInfo() const { return connection.serverVersion(); }
    long long AffectedRows() const { return static_cast<long long>(connection.affectedRows()); }
    long long InsertId() const { return static_cast<long long>(connection.insertId()); }
    xb::Text GetError() const { return connection.error().text; }
    long long GetErrNo() const { return connection.error().number; }
    xb::Value oError();

    // After a call: shows its error when it failed and lAutoError asks for it; the outcome.
    bool report(bool ok);

    MysqlConnection connection;

private:
    long long handle_ = 0;
};

class TMSError : public xb::Object {
public:
    xb::Field<xb::Value> oConnect;

    xb::Text GetError();
    long long GetErrNo();
    xb::Text GetState();
    xb::Value Say(); // the kit's stop box with the number and text of the last error

private:
    TMSConnect* connect();
};

// The TMSConnect of a value: the connection itself, or an object whose oConnect member holds one
// (the data layer's database objects); nullptr otherwise.
TMSConnect* connectionOf(const xb::Value& value);

void bindMsConnect(xb::Runtime& runtime);

} // namespace sql
