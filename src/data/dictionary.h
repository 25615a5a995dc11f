// The data dictionary in memory: the table list, the view list and the link list read from the
// dictionary tables (VXTABLAS, VXVISTAS, VXLINK), and the lookups every folder makes on them.
#pragma once

#include "platform/xbase/runtime.h"

#include <optional>

namespace data {

// Positions in a row of the table list.
enum TableItem : std::size_t {
    tabNumber = 1,
    tabName,
    tabDsn,
    tabApplication,
    tabPrimary,
    tabSpare,
    tabDescription,
    tabSingular,
    tabAlias,
    tabConfig,
    tabRenames
};

// The table list (loaded when empty) and the active views ({..., "VIEW_" + name, data source, ...}).
xb::Array& tableList();
xb::Array viewList();
// LOADTABLAS: whether tables were found.
bool loadTables(bool reload);
// The row of a table (name in any case) in the table list; nullopt when it has none.
std::optional<xb::Array> tableRow(const xb::Text& name);
// The same in the list as it is now, never loading it (and so never asking a server or a script).
std::optional<xb::Array> loadedTableRow(const xb::Text& name);
// The row of an active view named "VIEW_" + name.
std::optional<xb::Array> viewRow(const xb::Text& name);
// A data-source symbol ("<", ".", "-" anywhere in the text, in that order) as its name.
xb::Text resolveDataSource(const xb::Text& dsn);
// GETDSN: the data source of a table or view; "" when it is in neither list.
xb::Text dataSourceOf(const xb::Text& table, bool message, bool ask);
// GETODBC: the connection of a table's data source.
xb::Value connectionOfTable(const xb::Text& table);
// The dictionary's own connection.
xb::Text dictionaryDataSource();
// Registers a table on a data source as ADDTABLE does.
void addTable(const xb::Text& number, const xb::Text& name, const xb::Text& dsn, bool config);
// A row made at run time (a temporary table) joins the list and stays in it across reloads, until
// it is forgotten.
void keepTable(const xb::Array& row);
void forgetTable(const xb::Text& name);

// Connections of either kind, by message.
bool executeOn(const xb::Value& connection, const xb::Text& statement);
bool tableExistsOn(const xb::Value& connection, const xb::Text& table);
// The text rows of a statement, columns by upper-case name.
struct NamedRows {
    std::vector<xb::Text> names;
    xb::Array rows;
    xb::Value get(const xb::Array& row, std::string_view column) const;
};
std::optional<NamedRows> namedRowsOf(const xb::Value& connection, const xb::Text& statement);

// The text the installation's file table (VXFILES, on the configuration data source) holds for a
// file name, exactly as stored; the empty text when the table or its row is missing.
xb::Text fileTableText(const xb::Text& name);

// Empties the zero-padded field lists (FIELDZERO's and ISFIELDZERO's oVx:aZero), which are read
// again from the dictionary when next asked.
void forgetZeroFields();

// DBISTABLE: whether the table exists on the data source (a connection, a name or symbol, or NIL
// for the table's own); with create a missing one is made first.
bool tablePresent(const xb::Value& dsn, const xb::Value& table, bool create);

void bindDictionary(xb::Runtime& runtime);
void bindTablePresence(xb::Runtime& runtime);
void bindFieldOptions(xb::Runtime& runtime);
void bindTableCheck(xb::Runtime& runtime);
void bindOlderTables(xb::Runtime& runtime);
void bindDbfTransfer(xb::Runtime& runtime); // COPYTODBF, DBFTOSQL, UPDATETABLE and their sisters

} // namespace data
