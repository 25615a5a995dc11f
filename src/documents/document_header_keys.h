// The pieces of SQL that the document header's moves, counts and saves build from its key and
// order columns. A key of several columns is compared as a row value, column by column, each by
// its own type, so that a numeric key orders 9 before 10 and equals only itself.
#pragma once

#include "platform/xbase/runtime.h"

#include <vector>

namespace documents {

// The names of a column list given as "A,B" or "A+B": trimmed, upper case, each once.
std::vector<xb::Text> keyNames(const xb::Value& list);
xb::Text joinedNames(const std::vector<xb::Text>& names, const char* separator);
// "A>1" for one column, "(A,B)>(1,'x')" for several.
xb::Text rowComparison(const std::vector<xb::Text>& names, const xb::Array& values, const char* op);
// "A, B DESC": an ORDER BY list that orders every column the same way.
xb::Text orderList(const std::vector<xb::Text>& names, bool descending);
// The columns the documents walk by: the order columns, then the key columns not among them.
std::vector<xb::Text> walkNames(const xb::Value& orderBy, const xb::Value& primary);
// "A=1 AND B='x'": the key condition of one row.
xb::Text keyEquals(const std::vector<xb::Text>& names, const xb::Array& values);
// What follows "FROM table": the scope (a join goes right after the table) and the condition.
xb::Text scopedWhere(const xb::Text& scope, const xb::Text& condition);
// Whether two rows of key values are the same key (texts compared without their padding).
bool sameValues(const xb::Array& a, const xb::Array& b);

} // namespace documents
