// TDbOdbc: the scrollable, updatable cursor of a table (or a statement) on an ODBC connection.
// It moves by absolute fetches of one row, keeps the row as read (aDataOrg, which the WHERE of its
// writes matches) beside the values being edited (aBuffer), and writes a changed row before any
// move. Its statements quote their literals for the connection's engine.
#pragma once

#include "platform/sql/column.h"
#include "platform/xbase/runtime.h"

namespace sql {
class OdbcStatement;
}

namespace data {

class TOdbc;

class TDbOdbc : public xb::Object {
public:
    xb::Field<long long> hStmt = 0;
    xb::Field<xb::Value> oOdbc;
    xb::Field<xb::Array> aFields = xb::Array{};
    xb::Field<xb::Array> aFldPrimary = xb::Array{};
    xb::Field<xb::Array> aBuffer = xb::Array{};
    xb::Field<xb::Array> aDataOrg = xb::Array{};
    xb::Field<xb::Array> aDataNull = xb::Array{};
    xb::Field<xb::Array> aIndex = xb::Array{};
    xb::Field<xb::Text> cFileName, cAliasName, cSource, cSelect, cOrder, cFilter;
    xb::Field<long long> nRecno = 0, nRecCount = -1, nFields = 0, nWorkArea = 0;
    xb::Field<bool> lBof = true, lEof = true, lFound = false, lNeedUpd = false, lError = false,
                    lReadOnly = false;

    xb::Value New(const xb::Text& source, xb::Value connection, long long workArea, const xb::Text& alias,
                  const xb::Value&, bool readOnly);
    void End();
    bool Execute(const xb::Text& statement);
    long long AllocStatement();

    // Moving; a pending change is written first.
    bool GoTop();
    bool GoBottom();
    bool Skip(long long rows);
    bool GoToId(long long n);
    long long RecCount();
    long long RecNo() const { return nRecno(); }
    bool Refresh();
    // Prepares and runs the cursor's SELECT (cSelect) again, at its first row; its success.
    bool Prepare();

    // Columns by position (from 1) or name.
    long long FCount() const { return nFields(); }
    long long Fieldpos(const xb::Text& name) const;
    xb::Text FieldName(long long n) const;
    xb::Text FieldType(long long n) const;
    long long FieldLen(long long n) const;
    long long FieldDec(long long n) const;
    long long FieldTypeSQL(long long n) const;
    bool FieldNull(const xb::Value& column) const;
    bool FieldModified(const xb::Value& column) const;
    xb::Value FieldGet(const xb::Value& column) const;
    bool PutValue(const xb::Value& column, xb::Value value);
    xb::Array Load();

    // Editing: the statements and their checks.
    bool CanEdit(bool show);
    bool Update(bool force);
    bool Append();
    bool Delete();
    void Cancel();
    bool RecordLock();
    xb::Text GenWhere() const;
    xb::Text GenUpdate() const;
    xb::Text GenAppend() const;
    xb::Text GenSelect();
    xb::Text GenSeek(const xb::Value& wanted, long long index) const;
    void AddPrimaryKey(const xb::Text& name);
    xb::Array PrimaryKeys() const { return aFldPrimary(); }
    xb::Array GetDataKey() const;

    // Order, filter and searches.
    bool SetOrder(const xb::Text& order);
    bool SetFilter(const xb::Text& condition);
    bool Seek(xb::Value wanted);
    bool DbSeek(xb::Value wanted, const xb::Value&, long long index);
    bool SeekBin(xb::Value wanted, const xb::Text& columns, bool soft);
    xb::Text IndexKey(long long n);

    xb::Text GenDbf(xb::Text file, bool copy, const xb::Text& driver);
    xb::Text GetCurName() const { return cursorName_; }
    void SetCurName(const xb::Text& name) { cursorName_ = name.trimmed(); }
    void SQLError(const xb::Text& title);

    xb::Value columnMessage(xb::Symbol* message, xb::Args args);

private:
    TOdbc* connection() const;
    sql::OdbcStatement* statement() const;
    bool fetchRow(int orientation, long long offset);
    void readRow();
    void emptyRow();
    long long column(const xb::Value& nameOrPosition) const;
    xb::Text literal(const xb::Value& value, std::size_t column) const;
    xb::Text quotedName(const xb::Text& name) const;
    bool selectsStatement() const;
    bool writePending();
    bool run(const xb::Text& statement, const xb::Text& title);
    int compareAt(long long row, const std::vector<std::size_t>& columns, const xb::Value& wanted, bool soft);

    std::vector<sql::Column> columns_;
    std::vector<bool> modified_;
    xb::Text cursorName_;
};

void bindDbOdbc(xb::Runtime& runtime);

} // namespace data
