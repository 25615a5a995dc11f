// TINSERTINTO: rows for one table collected into multi-row INSERT statements of a chosen size and
// sent on the table's connection, for bulk loads. It holds one pending row: a value set for a
// column stays set for the rows that follow until it is replaced, and each Commit adds the row
// as it stands to the statement being collected.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

// Positions in an entry of aFields: the structure query's column {NAME, type, length, decimals},
// grown to eleven elements, the pending value at the tenth (NIL: not written).
enum InsertColumnItem : std::size_t {
    insName = 1,
    insType,
    insLength,
    insDecimals,
    insValue = 10,
    insSize = 11
};

class TInsertInto : public xb::Object {
public:
    xb::Field<xb::Value> oOdbc, oTable, nCount, nInsert, cTable, cInsert, lEnd, aFields;
    xb::Field<xb::Value> aFieldsN = xb::Value(xb::Array{});
    xb::Field<xb::Value> aDefault = xb::Value(xb::Array{});
    xb::Field<bool> lFileLog = false, lAuditar = false;

    // New(cTable, oOdbc, nInsert): the table's structure from a query without rows, on the
    // table's own connection when none is given; nInsert rows to a statement (1 by default).
    xb::Value New(const xb::Value& table, const xb::Value& connection, const xb::Value& rowsPerStatement);
    void SetDefault();
    bool AppendBlank();
    bool Replace(const xb::Value& field, xb::Value value);
    long long FieldPos(const xb::Value& field);
    bool Commit();
    bool Execute(const xb::Text& statement, const xb::Text& title);
    void End();

private:
    xb::Text tableName();
    bool sendCollected();
};

void bindInsertInto(xb::Runtime& runtime);

} // namespace data
