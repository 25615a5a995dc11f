// TMSQuery: a statement's rows held in memory, walked like a work area (GoTo, Skip, Eof ...) and
// read by column; TMSACursor: all its rows as one array. A query made on a data-layer database
// object reaches the connection through that object's oConnect.
#pragma once

#include "platform/sql/ms_connect.h"

namespace sql {

class TMSQuery : public xb::Object {
public:
    xb::Field<xb::Value> oConnect; // the TMSConnect
    xb::Field<xb::Text> cQuery;

    xb::Value New(const xb::Value& database);
    bool Open(const xb::Text& statement);
    bool ExecSql(const xb::Text& statement);
    bool Refresh();
    void Free();
    long long hResult() const { return result_ ? 1 : 0; }

    xb::Array Read() const; // the current row
    void GoTo(long long n);
    void GoTop() { GoTo(1); }
    void GoBottom() { GoTo(RecCount()); }
    long long Skip(long long n);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    long long RecCount() const { return result_ ? static_cast<long long>(result_->rowCount()) : 0; }
    long long Recno() const { return recno_; }
    long long FCount() const { return result_ ? static_cast<long long>(result_->columns().size()) : 0; }
    xb::Value FieldGet(const xb::Value& column) const;
    xb::Text FieldName(long long n) const;
    long long FieldPos(const xb::Text& name) const;
    bool Find(xb::Value wanted, const xb::Value& column);
    xb::Array FillCursor() const;
    xb::Array Struct() const;
    xb::Array ServerStruct() const;
    long long AutoIncrement() const;
    xb::Array Keys() const;

    const MysqlResult* result() const { return result_ ? &*result_ : nullptr; }

private:
    TMSConnect* connect(std::string_view operation) const;
    std::size_t columnIndex(const xb::Value& column) const; // from 0; npos when none

    std::optional<MysqlResult> result_;
    long long recno_ = 0;
    bool eof_ = true, bof_ = true;
};

class TMSACursor : public xb::Object {
public:
    xb::Field<xb::Value> oQuery;
    xb::Field<xb::Array> aCursor = xb::Array{};

    xb::Value New(const xb::Value& query);
    bool Open();
    xb::Array Cursor() const { return aCursor(); }
    void Free() { aCursor = xb::Array{}; }
};

void bindMsQuery(xb::Runtime& runtime);

} // namespace sql
