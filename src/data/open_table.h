// OPENTABLE and the registries that shape every query: exclusion filters, field renames and the
// one-shot connection override.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

// OPENTABLE(cSql or cTable, lFill, oDb, lDicc, lExcluye, lDiccErr, x, lLower): a TTABLE, or NIL
// when the table is in no dictionary list.
xb::Value openTable(const xb::Value& sql, const xb::Value& fill, const xb::Value& db,
                    const xb::Value& dictionary, const xb::Value& exclude, const xb::Value& dictionaryError,
                    const xb::Value&, const xb::Value& lower);
// CHKSQL: whether the statement names a table and, while oVx:lChkSql is on, opens; `error` says
// why not.
bool checkSqlText(const xb::Text& sql, xb::Text& error);
// BUILDEXCLUYE: the statement with a table's exclusion filter.
xb::Text buildExclusion(const xb::Text& sql, const xb::Text& condition, const xb::Text& op);
// A statement on a table (its upper-case name) turned to the database table of its dictionary
// row: the alias in place of the name, and the field renames.
xb::Text withAlias(xb::Text sql, const xb::Text& name, const xb::Array& row);
// The statement with the exclusion filters registered for the table (upper-case name).
xb::Text withExclusion(xb::Text sql, const xb::Text& name);
// SETFIELDAS: pairs {database name, system name} applied to a statement.
xb::Text applyRenames(const xb::Text& sql, const xb::Array& renames);

void bindOpenTable(xb::Runtime& runtime);
void bindQueryFunctions(xb::Runtime& runtime);
void bindQueryAliases(xb::Runtime& runtime); // VXSQLGETMAX, ISSQLFIND and the other older names
void bindTemporaryTables(xb::Runtime& runtime);
void bindStatementText(xb::Runtime& runtime);
void bindLinkUpdates(xb::Runtime& runtime);
// ODBCSTRUCT: the columns of a table, read once.
xb::Array tableStructure(const xb::Text& table);

} // namespace data
