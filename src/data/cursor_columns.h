// The columns and rows of a query as both roads hand them to a table object: the native cursor
// (MySqlTable) and the ODBC result cursor (TDbOdbcDirect) describe the same table with the same
// {NAME, type letter, length, decimals} and give each row as an array of values in column order,
// NULL read as the column's empty value.
#pragma once

#include "platform/sql/column.h"
#include "platform/xbase/array.h"

#include <optional>
#include <string_view>
#include <vector>

namespace data {

// The longest memo or text a cursor describes.
constexpr int longestColumn = 131072;

// An ODBC result's columns: names in upper case, lengths as ODBC's column sizes (numbers at most
// 19 digits), TIMESTAMP as text when dates are read as text, TINYINT as a logical on MySQL.
std::vector<sql::Column> odbcCursorColumns(const std::vector<sql::Column>& described, bool datesAsText,
                                           bool mysql);
// A native result's columns, described the same way; a numeric column of length 1 becomes a
// logical when the logical-column list is empty or names it (SETLOGICO).
std::vector<sql::Column> nativeCursorColumns(const std::vector<sql::Column>& described,
                                             const xb::Array& logicalColumns);

// The empty value of a column of that type letter (C, M, N, F, I, D, L), length and decimals:
// blanks of its length, "", 0 of its width and decimals, the empty date, false; NIL for others.
xb::Value emptyOfColumn(const xb::Text& type, long long length, long long decimals);
// The same for a fetched column, whose other types read as "".
xb::Value emptyValue(const sql::Column& column);
// The value of fetched bytes; NULL gives the empty value.
xb::Value cellValue(const sql::Column& column, std::optional<std::string_view> bytes);
// The same for bytes that are not NULL.
xb::Value cellValueOfBytes(const sql::Column& column, std::string_view bytes);
// A stored row as the client library holds it (cells nullptr for NULL, and their lengths), each
// cell converted as cellValue does.
xb::Array rowOfCells(const std::vector<sql::Column>& columns, const char* const* cells,
                     const unsigned* lengths);

// {NAME, letter, length, decimals} per column.
xb::Array structureOf(const std::vector<sql::Column>& columns);

} // namespace data
