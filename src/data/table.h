// TTABLE: the rows of one query held in memory, the current row's columns as members of the
// object, pending column values (buffers) to write back, and the statements that write them.
// The rows come from the connection's cursor on either road (a TDbOdbcDirect through ODBC, a
// MySqlTable natively), which is ended once they are read. A message the class does not define
// runs the function of that name in the installation's script "TTABLE", with oTable set to the
// table.
#pragma once

#include "data/cursor_columns.h"
#include "platform/xbase/runtime.h"

#include <unordered_map>
#include <vector>

namespace xb {
template <class T> class ClassBuilder;
}

namespace data {

// Positions in a buffer {value, NAME, type, length, empty value} and in a column {NAME, type,
// length, decimals}.
enum BufferItem : std::size_t { bufValue = 1, bufName, bufType, bufLength, bufEmpty };
enum ColumnItem : std::size_t { colName = 1, colType, colLength, colDecimals };

class TTable : public xb::Object {
public:
    TTable();

    xb::Field<xb::Value> oCursor, oOdbc, oScript;
    xb::Field<xb::Value> nOption, nArrayAt, nRecord, nPos, nRecno, nOrder, nCountIns, nInsert;
    xb::Field<xb::Value> nSeconds, nHandler;
    xb::Field<xb::Value> nChekSum = xb::Value(0);
    xb::Field<xb::Value> aDataFill = xb::Value(xb::Array{});
    xb::Field<xb::Value> aBodyLink, aHeadLink, aFieldsNew, aFieldsFrom;
    xb::Field<xb::Value> aFields, aAddFields, aBuffers, aDataOrg, aVars, aRecord, aFieldSpeed, aFieldTable;
    xb::Field<xb::Value> aIntRef = xb::Value(xb::Array{});
    xb::Field<xb::Value> aRecClone = xb::Value(xb::Array{});
    xb::Field<xb::Value> aFieldsTable = xb::Value(xb::Array{});
    xb::Field<xb::Value> aTotales = xb::Value(xb::Array{});
    xb::Field<xb::Value> aDefault = xb::Value(xb::Array{});
    xb::Field<xb::Value> aFieldsC = xb::Value(xb::Array{});
    xb::Field<xb::Text> cTable, cFileName, cWhere, cSql, cPrimary, cFieldOrder;
    xb::Field<xb::Text> cField_Order = xb::Text(), cKeyAudita = xb::Text();
    xb::Field<xb::Text> cName, cError, cSingular, cType, cInsert;
    xb::Field<xb::Text> cMsgInt = xb::Text("Requiere Ejecutar metodo IsChkIntRef()");
    xb::Field<xb::Text> cWhereRecord = xb::Text(), cVxXbaseLine, cFieldAud = xb::Text(),
                        cFieldChkSum = xb::Text();
    xb::Field<xb::Text> cChekSum = xb::Text(); // the text the row check was computed from
    xb::Field<bool> lFromCursor, lDesc = false, lDicc = false, lAppend, lAutomatic, lFound, lOnly, lEof, lBof;
    xb::Field<bool> lMemo, lIsDef, lMySqlNativo, lReloadData, lLock = false, lSetFieldDef = true,
                                                              lLower = false;
    xb::Field<bool> lCreaRegIntRef = false, lInsertReplace = false, lUpdate = false, lRemote = false;
    xb::Field<bool> lMsgError = false, lAuditar = true, lFileLog, lFill = false, lSET_FOREIGN = true;

    // Construction and loading.
    xb::Value New(const xb::Value& cursorOrTable, const xb::Value& sql, const xb::Value& connection,
                  const xb::Value& table, const xb::Value& option, const xb::Value& primary,
                  const xb::Value& ignored, const xb::Value& limit, const xb::Value& lower);
    xb::Value Reload();
    void End(bool full);

    // Navigation.
    long long RecCount() { return static_cast<long long>(rows().size()); }
    long long Recno() { return number(nRecno.value()); }
    bool Eof() { return RecCount() == 0 || Recno() > RecCount(); }
    bool Bof() { return Recno() < 1; }
    bool GoTop();
    bool GoBottom();
    bool GoTo(long long row);
    bool Skip(long long rows);
    void UpDateFields();
    bool DbEval(const xb::Value& action, const xb::Value& whileBlock, const xb::Value& forBlock);

    // Columns and values.
    // Replace sets a buffer as the table's own code does: the value is data, always quoted when
    // written. ScriptReplace is the script's Replace: a value that is exactly one LOAD_FILE call is
    // sent as that call.
    bool Replace(const xb::Value& field, xb::Value value, xb::Value length, xb::Value decimals,
                 const xb::Value& fallback);
    bool ScriptReplace(const xb::Value& field, xb::Value value, xb::Value length, xb::Value decimals,
                       const xb::Value& fallback);
    xb::Value FieldGet(const xb::Value& field);
    long long FieldPos(const xb::Value& field);
    xb::Value FieldName(long long n);
    bool AddFields(const xb::Text& field, const xb::Value& value, const xb::Value& type,
                   const xb::Value& length, const xb::Value& decimals);
    bool InitFields();
    xb::Value GetValKey(const xb::Value& key);
    xb::Text GetWhereKey(const xb::Value& key, bool qualified);
    bool DbSeek(const xb::Value& value, const xb::Value& unused, const xb::Value& field);
    xb::Array Sort(const xb::Value& fields, bool descending);
    bool convertColumn(const xb::Text& field, char to);

    // Writing (table_commit.cpp, table_delete.cpp, table_batch.cpp).
    bool AppendBlank();
    bool Append();
    bool Commit(const xb::Value& where, bool reload, const xb::Value&, bool resetLinks, const xb::Value&);
    bool Delete(const xb::Value& where, const xb::Value& reset, bool reload);
    bool DeleteAll(const xb::Value& reset);
    // Deletes every row by its key, as DeleteAll does; whether each one was deleted.
    bool deleteEach(const xb::Value& reset);
    xb::Value ReplaceSpeed(const xb::Value& field, xb::Value value, const xb::Value& showMessage);
    bool CommitSpeed(bool flush);
    bool SaveSpeed();
    bool Execute(const xb::Text& statement, const xb::Text& title);

    // The table's write lock (transactions.cpp): LockTable takes it (true when held), UnLockTable
    // releases it (false). The two halves lift and take the server's table lock alone, keeping
    // the named lock that holds other workstations off.
    bool LockTable();
    bool UnLockTable();
    bool lockTableOnly();
    bool unlockTableOnly();
    // Every server lock of the table's server connection lifted (true when there were any) and taken again:
    // under LOCK TABLES the server refuses every table but the locked ones.
    bool suspendServerLocks();
    bool resumeServerLocks();
    // The table's named lock alone, as LockTable takes it under a transaction: it holds off
    // every workstation that asks for the table's lock and leaves the transaction, and writes
    // to other tables, alone. True when held (at once on an engine without named locks), never
    // for a table that did not open or whose connection is dead; it waits the seconds given, or
    // as long as the server waits for a table lock.
    bool lockName(long long seconds = -1);
    void unlockName();

    // The statement a commit sends for the pending buffers (insert or update), and the literal
    // of one buffer; both for the table's engine (cType).
    struct Statement {
        xb::Text text;
        std::vector<std::size_t> written;                 // buffers (1-based) that gave a value
        std::vector<std::pair<xb::Text, xb::Text>> memos; // ADS and DBF: {column, text} for SAVEMEMO
        std::vector<std::size_t> memoBuffers;             // ADS and DBF: the buffers of those texts
    };
    Statement buildStatement(bool update, const xb::Text& condition, bool batchFollower);
    xb::Text literalOf(std::size_t buffer);
    // ADS and DBF: the update that writing a statement's memos into the table's file amounts to.
    xb::Text memoUpdate(const Statement& statement, const xb::Text& condition);
    // The conditions the table's own writes match their row by: the key as the row was read,
    // however the buffers and the row have been changed since. " WHERE " + one condition per key
    // column; "" when one is missing.
    xb::Text keyCondition(bool qualified = false);
    // The row as it was read changes with a successful update of it.
    void forgetReadRow();
    // The buffers a commit wrote are emptied once the server took them.
    void clearCommittedBuffers(const Statement& statement);

    // Messages the class does not define.
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

    // Pieces shared by the files of the class.
    xb::Array rows();
    xb::Array buffers();
    xb::Array columns();
    xb::Array fieldsTable();
    static long long number(const xb::Value& v) { return v.isNumber() ? v.integer() : 0; }
    xb::Text engine();
    bool native();
    // Text escaped for this table's literals, once, for the engine its connection really reaches.
    xb::Text escaped(const xb::Value& value);
    // " = " and the literal of a key value as it stands (no substitutes undone), escaped for the
    // engine its connection reaches: the literal an INSERT of that value wrote.
    xb::Text equalsLiteral(const xb::Value& value);
    xb::Text dataSourceName();
    void loadRows(const xb::Text& sql, bool structureOnly);
    void rebuildBuffers();
    void publishColumn(std::size_t column, const xb::Value& value);
    xb::Text origin();

private:
    std::vector<xb::Symbol*> memberOf_; // the member of each column (nullptr: a name the class owns)
    std::vector<bool> fileCall_;        // buffers that a script set to exactly one LOAD_FILE call
    bool scriptSetting_ = false;        // within ScriptReplace
    // The rows changed by Replace since they were read: row -> {row, its values as read}. A row
    // outside holds its read values still in its cells.
    std::unordered_map<const xb::ArrayData*, std::pair<xb::Array, xb::Array>> readRows_;
    xb::Text keyWhere(const xb::Value& key, bool qualified, bool asRead);
    // The condition of the query as New found it: while cWhere still holds it, it selects the
    // rows that were read, not the one row that a commit writes.
    xb::Text queryWhere_;

public:
    const xb::Text& queryWhere() const { return queryWhere_; }
    friend struct TableAccess;
};

// Whether a save's transaction (SQLEJECUTAR's BEGIN) is open on that connection.
bool transactionOpenOn(const xb::Object* connection);

// ChkDsn: the table's ODBC connection, taken again when it is missing, being ended, unable to
// give a statement handle or dropped by its server. What went with a dropped connection decides
// whether the commit that asks can go on.
enum class ConnectionCheck {
    Usable,      // the connection the table had, or a new one in place of one that was missing
    Reconnected, // a new connection in place of one the server dropped
    LostWork,    // as Reconnected, but the dropped one held the table's lock or an open transaction
    Unusable     // no connection could be had
};
ConnectionCheck checkTableConnection(TTable& table);

// Whether a text is exactly one LOAD_FILE call on a quoted, escaped path.
bool isLoadFileCall(const xb::Text& text);

// The connection's engine text ("MYSQL", "MSSQL", "ADS", "DBF"), upper case.
bool standardSqlEngine(const xb::Text& engine); // ADS and DBF

// The open-table list: {table, handler number}, which OPENTABLE fills.
long long registerOpenTable(const xb::Value& table);
void forgetOpenTable(const xb::Object* table);
xb::Array& openTables();

void bindTable(xb::Runtime& runtime);
void bindTableDelete(xb::Runtime& runtime);
void bindSaveMemo(xb::Runtime& runtime);     // SAVEMEMO
void bindTransactions(xb::Runtime& runtime); // SQLEJECUTAR, VXSQLBEGIN, VXSQLCOMMIT, VXSQLROLLBACK, CHKSQL
// The methods of table_moves.cpp, added to the class being bound.
void bindTableMoves(xb::ClassBuilder<TTable>& builder);

} // namespace data
