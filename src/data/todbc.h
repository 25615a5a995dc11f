// TOdbc: one ODBC connection of a data source, with the errors it met. A connection the driver
// refused is still returned; its lSuccess is false.
#pragma once

#include "platform/sql/odbc.h"
#include "platform/xbase/runtime.h"

#include <map>
#include <memory>

namespace data {

class TOdbc : public xb::Object {
public:
    xb::Field<xb::Array> aErrors = xb::Array{};
    xb::Field<xb::Array> aTables = xb::Array{};
    xb::Field<xb::Value> hEnv, hDbc;
    xb::Field<xb::Text> cConnect, cDSN, cUser, cPassword;
    xb::Field<bool> lSuccess = false, lShowError = true, lAbort = false, lCsrDyn = false, lDateAsStr = false;
    xb::Field<xb::Value> smterror;
    xb::Field<xb::Text> cType, cPath, cQuery, cEngine, cName, cVersion;
    xb::Field<bool> lDateNull = false, lTableLower = false;

    xb::Value New(const xb::Text& dsn, const xb::Text& user, const xb::Text& password);
    void End();
    bool Execute(const xb::Text& statement, const xb::Text& title, const xb::Value& handle);
    // Statements by handle number (0: none). A handle ends with DropStatement or with End.
    long long AllocStatement();
    void DropStatement(xb::Value handle);
    xb::Array CursorFields(const xb::Value& handle, xb::Value datesAsText);
    xb::Value GetValue(long long column, const xb::Value& handle, const xb::Value& fields);
    bool Fetch(const xb::Value& handle);
    xb::Value Query(const xb::Text& statement); // a TDbOdbcDirect
    xb::Array QueryRow(const xb::Text& statement);
    xb::Value QueryData(const xb::Text& statement);
    bool File(const xb::Text& table);
    xb::Array GetTables(const xb::Text& mask, bool views);
    bool DelTable(const xb::Text& table);
    bool TruncateTable(const xb::Text& table);
    bool Begin();
    bool Commit();
    bool RollBack();
    void NewError(const xb::Text& title, xb::Value position, const xb::Value& handle, long long code);
    void recordError(const xb::Text& title, long long code, sql::OdbcStatement* statement = nullptr);
    bool IsError() const { return aErrors().size() > 0; }
    xb::Text LastError() const;
    xb::Text GetVersion() const { return cVersion(); }
    // Indexes and catalog (todbc_catalog.cpp).
    xb::Array GetIndex(const xb::Text& table);
    xb::Text IndexKey(const xb::Text& table, long long n);
    bool isIndex(const xb::Text& table, const xb::Text& name);
    bool DbSeek(const xb::Text& table, xb::Value wanted, const xb::Value&, long long n, xb::Text where);
    // The primary key's columns (upper case), else those of the first unique index.
    std::vector<xb::Text> keyColumns(const xb::Text& table);
    xb::Value GetInfo(long long item);
    bool SetOptions(long long option, xb::Value value);
    xb::Value GetOptions(long long option);
    void ShowErrorList(xb::Text title);
    bool CreateTableVx(xb::Text table, const xb::Array& structure, const xb::Text& indexFile);
    xb::Value Use() const { return xb::Value(); }

    sql::OdbcStatement* statement(const xb::Value& handle);
    // The columns of a statement's result, described for the cursors.
    std::vector<sql::Column> cursorColumns(long long handle, bool datesAsText);
    bool mysql() const { return mysql_; }

    std::unique_ptr<sql::OdbcConnection> connection;

private:
    void dropStatements();
    void store(const xb::Text& title, const xb::Text& where, const xb::Text& driverText, long long number);
    std::map<long long, std::unique_ptr<sql::OdbcStatement>> statements_;
    long long nextHandle_ = 0;
    bool mysql_ = false;
};

// The text of one value of an ODBC connection text, braced when it would end the item early.
xb::Text connectionValue(const xb::Text& value);

void bindOdbc(xb::Runtime& runtime);
void bindOdbcCatalog(xb::ClassBuilder<TOdbc>& odbc);

} // namespace data
