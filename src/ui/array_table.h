// TRDDARRAY: an array of rows with the behaviour of a small table — a current row whose columns
// are members of the object, appending, deleting, locating — and a browse window over it with a
// button bar (array_table_browse.cpp). Query results and lists are shown through it (VIEWARRAY,
// the table object's WBrowse and ViewArray).
#pragma once

#include "platform/xbase/field.h"
#include "platform/xbase/runtime.h"

namespace ui {

class TRddArray : public xb::Object {
public:
    xb::Field<xb::Value> aData = xb::Value(xb::Array{});   // the rows
    xb::Field<xb::Value> aFields = xb::Value(xb::Array{}); // the column names
    xb::Field<xb::Value> nRecno = xb::Value(0LL);
    xb::Field<xb::Value> oBrw; // the browse's grid
    xb::Field<xb::Value> lEof = xb::Value(true);
    xb::Field<xb::Value> cSql = xb::Value(xb::Text());
    xb::Field<xb::Value> lSend = xb::Value(false); // a member is being probed
    xb::Field<xb::Value> cTitle, lMdi, bRun, oWnd;

    xb::Value New(const xb::Value& data, const xb::Value& title, const xb::Value& mdi, const xb::Value& run);
    xb::Value Replace(const xb::Value& field, xb::Value value);
    bool Append();
    bool AddField(const xb::Value& field, const xb::Value& fill, const xb::Value& value);
    bool DbSkip(long long rows) { return Goto(recno() + rows); }
    bool Eof() { return isTrue(lEof()) || rowCount() == 0; }
    bool Delete(const xb::Value& row);
    bool GoTop() { return Goto(1); }
    bool GoBottom() { return Goto(rowCount()); }
    bool Goto(long long row);
    long long RecCount() { return rowCount(); }
    bool LocateFor(const xb::Value& condition);
    long long DeleteFor(const xb::Value& condition);
    xb::Array SetEmpty();
    void Zap();
    xb::Value FromCursor(const xb::Value& source);
    xb::Value FieldGet(const xb::Value& which);
    bool SetArray(const xb::Value& data, const xb::Value& unused);
    bool SetUnique(long long column);
    long long FieldPos(const xb::Value& field);
    xb::Value WBrowse(const xb::Value& title, const xb::Value& copy, const xb::Value& font,
                      const xb::Value& mdi, const xb::Value& heads, const xb::Value& run);
    xb::Value CopyFrom(const xb::Value& other);
    long long Recno() { return recno(); }
    bool IsDef(const xb::Value& field);
    void End();
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

    // The rows, the column names and the current position, as the browse reads them.
    xb::Array rows();
    xb::Array names();
    long long rowCount() { return static_cast<long long>(rows().size()); }
    long long recno();

private:
    static bool isTrue(const xb::Value& v) { return v.isLogical() && v.logical(); }
    // The member that shows a column; nullptr for a name the class itself uses.
    xb::Symbol* columnMember(const xb::Value& name);
    void publish(std::size_t column, const xb::Value& value);
    // Columns from the names given, their members made; rows taken as they are.
    void take(const xb::Array& rows, const xb::Array& names);
};

// Headers for the browse: a text splits on ","; ";" in a header becomes a line break.
xb::Array browseHeaders(const xb::Value& heads);

void bindArrayTable(xb::Runtime& runtime);

} // namespace ui
