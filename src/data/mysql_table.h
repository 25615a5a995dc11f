// MySqlTable: the rows of one native query, converted to the system's types in one pass, with
// the columns described as the ODBC cursor describes them. MYTABLE makes one for a statement.
#pragma once

#include "data/cursor_columns.h"
#include "platform/xbase/runtime.h"

namespace data {

class MySqlTable : public xb::Object {
public:
    xb::Field<xb::Array> aFields = xb::Array{}, aBuffer = xb::Array{}, aIsNull = xb::Array{},
                         aScanFields = xb::Array{}, aFldPrimary = xb::Array{}, aDataFill = xb::Array{};
    xb::Field<xb::Value> oDataBase, oTable;
    xb::Field<xb::Text> cSql, cTable, cFileName, cSingular;
    xb::Field<long long> nOpen = 0, nRecno = 0, nFields = 0, hStmt = 0, nHandler = 0;
    xb::Field<bool> lFound = false, lMySqlNativo = true, lClosed = false, lChecktable = true;

    xb::Value New(xb::Text statement, bool inArray, const xb::Text& dsn, const xb::Text& table,
                  bool checkTable, xb::Value database);
    void GoTop() { GotoId(1); }
    bool Eof() const { return nRecno() > RecCount() || RecCount() == 0; }
    bool Bof() const { return bof_; }
    long long Skip(long long rows);
    void SetData();
    long long RecCount() const { return static_cast<long long>(aDataFill().size()); }
    long long Recno() const { return nRecno(); }
    void GotoId(long long n);
    bool seekComposite(xb::Value wanted, const xb::Text& columns);
    xb::Value FieldName(long long n) const;
    xb::Value FieldGet(xb::Value column) const;
    long long FieldPos(const xb::Text& name) const;
    bool Refresh();
    bool SetOrder(const xb::Text& order);
    bool SeekBin(xb::Value wanted, const xb::Text& column);
    xb::Array GetRow() const;
    bool Find(xb::Value wanted, const xb::Text& column);
    void End(bool all);

    xb::Value columnMessage(xb::Symbol* message, xb::Args args);

    // Reads the opened result: columns, rows and the current row.
    void take(bool inArray);

private:
    bool open();
    std::vector<sql::Column> columns_;
    bool bof_ = false;
};

// MYTABLE(cSql, lArray, cDsn, lCheckTable, oDb)
xb::Value myTable(xb::Text statement, bool inArray, xb::Text dsn, bool checkTable, xb::Value database);
// The native query cursor of a statement that needs no more of the dictionary (its table already
// the database's): MYTABLE from its query file on, as a table object reads its rows.
xb::Value nativeCursor(const xb::Text& statement, bool inArray, const xb::Text& dsn, xb::Text table,
                       bool checkTable, xb::Value database);

// MYCLOSEALL: frees every open query and empties the open query list.
void closeAllQueries();
// The database object of a table's data source: by the dictionary when there is one, else the
// company data source's. NIL when it cannot be opened.
xb::Value tableDatabase(const xb::Text& table);

void bindMySqlTable(xb::Runtime& runtime);
void bindNativeQueries(xb::Runtime& runtime);

} // namespace data
