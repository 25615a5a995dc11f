// TOdbcConnection and TOdbcStatement: the ODBC wrappers as scripts and the data layer's ODBC
// classes use them. A statement keeps its connection alive; ending the connection ends its
// statements' results first, so no statement handle outlives the connection it came from.
#pragma once

#include "platform/sql/odbc.h"
#include "platform/xbase/runtime.h"

#include <unordered_set>

namespace sql {

class TOdbcStatement;

class TOdbcConnection : public xb::Object {
public:
    xb::Value New();
    bool DriverConnect(const xb::Text& connectionText);
    void Disconnect();
    bool lConnected() const { return connection.connected(); }
    xb::Text cConnect() const { return connection.completedText(); }
    long long nRetCode() const { return connection.error().code; }
    bool Execute(const xb::Text& statement);
    xb::Value Query(const xb::Text& statement); // a TOdbcStatement over the statement's rows
    xb::Value Tables(const xb::Text& mask, bool views);
    bool Commit() { return connection.commit() >= 0; }
    bool RollBack() { return connection.rollback() >= 0; }
    bool SetAutoCommit(bool on) { return connection.setAutoCommit(on) >= 0; }
    xb::Value GetInfo(long long item);
    xb::Text Quote(const xb::Value& value) { return connection.literal(value); }
    xb::Text GetError() const { return connection.error().message; }
    long long GetErrNo() const { return connection.error().native; }
    xb::Text cState() const { return connection.error().state; }

    OdbcConnection connection;
    std::unordered_set<TOdbcStatement*> statements; // open on this connection

    ~TOdbcConnection() override;
};

class TOdbcStatement : public xb::Object {
public:
    xb::Field<xb::Value> oConnection; // declared first: it outlives the statement handle

    xb::Value New(xb::Value connection);
    bool Execute(const xb::Text& statement);
    long long nRetCode() const { return code_; }
    xb::Array Columns();
    xb::Array Struct();
    bool Fetch();
    xb::Array Row();
    xb::Array FetchAll();
    xb::Value GetData(long long column);
    long long RowCount() { return statement_ ? statement_->rowCount() : -1; }
    bool Tables(const xb::Text& mask, const xb::Text& types);
    bool Statistics(const xb::Text& table);
    bool PrimaryKeys(const xb::Text& table);
    void Close();
    xb::Text GetError() const { return error().message; }
    long long GetErrNo() const { return error().native; }
    xb::Text cState() const { return error().state; }

    void dropHandle(); // the connection is going: the handle goes first
    ~TOdbcStatement() override;

private:
    const OdbcDiagnostic& error() const;
    bool outcome(int code);
    std::unique_ptr<OdbcStatement> statement_;
    TOdbcConnection* owner_ = nullptr;
    int code_ = 0;
    OdbcDiagnostic closed_{OdbcError, "08003", 0, "Connection not open"};
};

void bindOdbcObjects(xb::Runtime& runtime);

} // namespace sql
