// TDbOdbcDirect: the forward-only, read-only result of one statement on an ODBC connection, read
// row by row (Fetch) or whole (aFill). A column's name read as a message gives its value in the
// current row. Its statement handle is the connection's; 0 means the result is exhausted.
#pragma once

#include "platform/sql/column.h"
#include "platform/xbase/runtime.h"

namespace data {

class TOdbc;

class TDbOdbcDirect : public xb::Object {
public:
    xb::Field<long long> hStmt = 0;
    xb::Field<xb::Value> oConnect, oTimer;
    xb::Field<xb::Array> aFields = xb::Array{};
    xb::Field<xb::Array> aScanFields = xb::Array{};
    xb::Field<xb::Array> aFldPrimary = xb::Array{};
    xb::Field<xb::Array> aBuffer = xb::Array{};
    xb::Field<xb::Array> aIsNull = xb::Array{};
    xb::Field<xb::Array> aMyFldNames = xb::Array{};
    xb::Field<xb::Value> bTimerEval;
    xb::Field<xb::Text> cFileName, cAlias, cRDD, cSelect, cLastError;
    xb::Field<long long> nWorkArea = 0, nEditRecord = 0;
    xb::Field<bool> lDateAsStr = true, lShowAlerts = false;

    xb::Value New(const xb::Text& statement, xb::Value connection);
    void End();
    bool Execute(const xb::Text& statement);
    long long AllocStatement();
    void DropStatement();
    xb::Array CursorFields();
    xb::Array aFill();
    bool Fetch();
    xb::Array Load() const { return aBuffer(); }
    xb::Value GetValue(xb::Value column);
    xb::Text FieldName(long long n) const;
    xb::Text FieldType(long long n) const { return describe(n, 1); }
    long long FieldLen(long long n) const;
    long long FieldDec(long long n) const;
    long long FieldPos(const xb::Text& name) const;
    xb::Array FieldNames() const { return aScanFields(); }
    xb::Array PrimaryKeys();
    xb::Text TableName() const;
    bool RefreshCurrent();
    bool RecordHasChanged();
    long long AutoFill(xb::Value eval, long long seconds, const xb::Value& block);
    void SQLError(const xb::Text& title);
    void SQLAlert(const xb::Text& text);
    xb::Value Nothing() const { return xb::Value(); }

    // A column's name as a message: its value in the current row, or an assignment to it.
    xb::Value columnMessage(xb::Symbol* message, xb::Args args);

private:
    TOdbc* connection() const;
    xb::Text describe(long long n, std::size_t item) const;
    void describeColumns();
    xb::Array fetchRow();
    std::optional<xb::Array> rowByKey();

    std::vector<sql::Column> columns_;
    bool described_ = false;
};

void bindOdbcDirect(xb::Runtime& runtime);

} // namespace data
