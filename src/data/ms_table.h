// TMSTable: a query on one table of a database object, with its column buffers and the INSERT,
// UPDATE and DELETE statements that write them back; a kit query underneath (TMSQuery).
// TMYTABLE(name) makes a class of that name derived from it.
#pragma once

#include "data/cursor_columns.h"
#include "platform/sql/ms_query.h"

namespace data {

class TMSDataBase;

class TMSTable : public sql::TMSQuery {
public:
    xb::Field<xb::Text> cName, cWhere, cHaving, cOrderBy;
    xb::Field<long long> nLimit = 0, nFieldAutoInc = 0;
    xb::Field<bool> lExist = false, lKey = false, lAutoInc = false;
    xb::Field<xb::Array> aBuffer = xb::Array{}, axBuffer = xb::Array{}, axStruct = xb::Array{},
                         aStruct = xb::Array{}, aKey = xb::Array{}, aColumns = xb::Array{};
    xb::Field<xb::Value> oDataBase;

    xb::Value New(xb::Value database, const xb::Text& table, const xb::Text& where, const xb::Text& having,
                  const xb::Text& orderBy, long long limit);
    xb::Value Create(xb::Value database, const xb::Text& table, const xb::Array& structure,
                     const xb::Text& type);
    bool Open(xb::Value statement);
    bool CreateIndex(const xb::Text& name, const xb::Value& columns, bool unique);
    bool DropIndex(const xb::Text& name);
    bool CreatePrimaryKey(const xb::Value& columns);
    bool SetOrder(xb::Value order);
    bool Insert(bool refresh);
    bool Update(bool refresh, long long limit);
    bool Delete(bool refresh, long long limit);
    xb::Text GenWhere();
    void Load();
    void Blank();
    xb::Array GetBuffer() const { return aBuffer(); }
    void SetBuffer(const xb::Array& buffer) { aBuffer = buffer; }
    void xLoad();
    void xBlank();
    xb::Array GetxBuffer() const { return axBuffer(); }
    void SetxBuffer(const xb::Array& buffer) { axBuffer = buffer; }
    void Export();
    void Import();
    bool HandleEvent() const { return true; }

    TMSDataBase* database() const;
    // The statement that selects the table's rows with its condition, order and limit.
    xb::Text selectText() const;
    const std::vector<sql::Column>& columns() const { return columns_; }

private:
    bool send(const xb::Text& statement, bool refresh);
    xb::Text literal(const xb::Value& value, std::size_t column) const;
    std::vector<sql::Column> columns_;
};

void bindMsTable(xb::Runtime& runtime);

} // namespace data
