// TOdbc: one ODBC connection of a data source, with the errors it met. A connection the driver
// refused is still returned; its lSuccess is false.
#pragma once

#include "platform/sql/odbc.h"
#include "platform/xbase/runtime.h"

#include <memory>

namespace data {

class TOdbc : public xb::Object {
public:
    xb::Field<xb::Array> aErrors = xb::Array{};
    xb::Field<xb::Array> aTables = xb::Array{};
    xb::Field<xb::Value> hEnv, hDbc;
    xb::Field<xb::Text> cConnect, cDSN, cUser;
    xb::Field<bool> lSuccess = false, lShowError = true, lAbort = false, lCsrDyn = false, lDateAsStr = false;
    xb::Field<xb::Value> smterror;
    xb::Field<xb::Text> cType, cPath, cQuery, cEngine, cName, cVersion;
    xb::Field<bool> lDateNull = false, lTableLower = false;

    xb::Value New(xb::Text dsn, xb::Text user, xb::Text password);
    void End();
    bool Execute(xb::Text statement, xb::Text title);
    xb::Array QueryRow(xb::Text statement);
    xb::Value QueryData(xb::Text statement);
    bool File(xb::Text table);
    xb::Array GetTables(xb::Text mask, bool views);
    bool DelTable(xb::Text table);
    bool TruncateTable(xb::Text table);
    bool Commit();
    bool RollBack();
    void NewError(xb::Text title, long long code);
    bool IsError() const { return aErrors().size() > 0; }
    xb::Text LastError() const;
    xb::Text GetVersion() const { return cVersion(); }
    xb::Value Use() const { return xb::Value(); }

    std::unique_ptr<sql::OdbcConnection> connection;
};

// The text of one value of an ODBC connection text, braced when it would end the item early.
xb::Text connectionValue(const xb::Text& value);

void bindOdbc(xb::Runtime& runtime);

} // namespace data
