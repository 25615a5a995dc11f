// TMSDataBase: one database on the single native server connection, answering what an ODBC
// connection answers (Execute, Query, File, GetTables, Commit, RollBack, End) so that the rest of
// the data layer can use either. Every statement makes its database current first, since all
// databases share the one connection.
#pragma once

#include "platform/sql/ms_connect.h"

#include <utility>

namespace data {

class TMSDataBase : public xb::Object {
public:
    xb::Field<xb::Text> cName;
    xb::Field<xb::Array> aTables = xb::Array{};
    xb::Field<bool> lOpen = false;
    xb::Field<long long> hConnect = 0;
    xb::Field<xb::Value> oConnect; // the TMSConnect
    xb::Field<bool> lSuccess = true;
    xb::Field<xb::Text> cType = xb::Text("MYSQL");
    xb::Field<xb::Value> cPath;
    xb::Field<xb::Value> cQuery;
    xb::Field<xb::Value> cEngine;
    xb::Field<xb::Value> lDateAsStr;
    xb::Field<xb::Value> cDsn;
    xb::Field<xb::Text> cVersion;
    xb::Field<bool> lAbort = true;
    xb::Field<bool> lCsrDyn = true;
    xb::Field<xb::Value> lTableLower;
    xb::Field<bool> lDateNull = false;
    xb::Field<bool> lRemote = false;
    xb::Field<xb::Value> nSeconds;
    xb::Field<long long> nTimeMax = 18000;

    TMSDataBase();

    xb::Value New(const xb::Value& connect, xb::Text name, bool select);
    xb::Value Create(const xb::Value& connect, const xb::Text& name, bool select);
    void Close();
    xb::Array GetTables();
    bool ExistTable(const xb::Text& table);
    // A temporary table of this connection: no list names one, so the connection is asked for it.
    bool existsTemporary(const xb::Text& table);
    bool Used();
    bool Select();
    bool ExecSQL(const xb::Value& statement, bool showError);
    bool Execute(const xb::Value& statement, const xb::Value& /*title*/, bool showError) {
        return ExecSQL(statement, showError);
    }
    bool Begin();
    bool Commit();
    bool RollBack();
    bool DropTable(const xb::Text& table);
    bool CreateTable(xb::Text table, const xb::Array& structure,
                     const xb::Value&); // native_table_classes.cpp
    bool OptimizeTable(const xb::Text& table) { return maintain("OPTIMIZE", table); }
    bool CheckTable(const xb::Text& table) { return maintain("CHECK", table); }
    bool RepairTable(const xb::Text& table) { return maintain("REPAIR", table); }
    bool HandleEvent() const { return true; }
    xb::Array Query(const xb::Text& statement);
    xb::Value QueryData(const xb::Text& statement);
    xb::Array QueryRow(const xb::Text& statement);
    xb::Array QueryAdata(const xb::Text& statement);
    long long AllocStatement() const;
    xb::Array GetIndex(const xb::Text& table, bool primary);
    xb::Text IndexKey(const xb::Text& table, long long n, bool keys);
    bool IsPrimary(const xb::Text& table, const xb::Text& name);
    bool IsIndex(const xb::Text& table, const xb::Text& name);
    bool CreateTableVx(xb::Text table, const xb::Array& structure, const xb::Text& indexFile, bool lower);
    xb::Text GetVersion();

    sql::TMSConnect* connect() const { return sql::connectionOf(oConnect()); }

private:
    bool maintain(std::string_view verb, const xb::Text& table);
    std::optional<sql::MysqlResult> run(const xb::Text& statement);
    std::vector<xb::Text> createLines(const xb::Text& table);
    void failed(const xb::Text& statement, const xb::Value& origin);
};

// The version text of a server compared as text, as stored settings compare it: empty dates are
// written as NULL from "5.7.24" on.
bool datesAsNull(const xb::Text& version);

void bindMsDataBase(xb::Runtime& runtime);
void bindNativeTableClasses(xb::Runtime& runtime);

} // namespace data
