// The pieces that saving and deleting a line share: the header, the line's key over the full
// rows (aDataQuery), the condition of the line in edit, and its audit text.
#pragma once

#include "platform/xbase/runtime.h"

#include <vector>

namespace documents {

class TDocEnc;
class TDocGrid;

TDocEnc* headOf(TDocGrid& grid);
xb::Symbol* symbolOf(const xb::Text& name);
long long numberOf(const xb::Value& v, long long fallback = 0);
// The memo field of the lines ("" without a memo).
xb::Text memoField(TDocGrid& grid);
// Whether the grid's script defines the function.
bool scriptHas(TDocGrid& grid, const xb::Text& function);
// The names of a field list written with "," or "+", upper case, each once.
std::vector<xb::Text> fieldList(const xb::Value& list);

// The condition of the line in edit: its key with the item. A key that is the link alone (no
// item, no key column) names every line of the document, so the line's loaded values join it.
xb::Text lineCondition(TDocGrid& grid);
// One comparison of a line's field with a value it was loaded or written with, NULL-safe: an
// empty value also matches a NULL column, a text is cut to the field's width and a number is
// rounded to the field's decimals, as the server keeps them.
xb::Text valueComparison(TDocGrid& grid, const xb::Text& field, const xb::Value& value);
// How many different lines of the table a condition names: 0, 1, or 2 for more than one. Rows
// that are equal in every field are one line's twins (touching one of them is touching it);
// -1 when the lines cannot be read.
int linesNamed(TDocGrid& grid, const xb::Text& condition);
// The title that tells why a line was not touched, for an answer of linesNamed other than 1.
xb::Text linesNamedProblem(int named, const xb::Text& table);
// After a line's insert, the values it was written with are the ones it is known by.
void takeWrittenValues(TDocGrid& grid);
// The full row (from 1) of the line whose key, as it was loaded, the members hold; the row the
// grid remembered when none matches.
long long savedRowPosition(TDocGrid& grid);
// The full row of the line in edit: a new line's is its place among the lines shown.
long long editedRowPosition(TDocGrid& grid);
// A full row put at a position: replacing the one there, or growing the list to reach it.
void placeQueryRow(TDocGrid& grid, const xb::Array& row, long long at);
// A statement with a condition added ahead of its ORDER BY, GROUP BY or LIMIT.
xb::Text withCondition(const xb::Text& sql, const xb::Text& condition);
// The audit text of the line: the link values, its key column or ":", and its item.
xb::Text auditText(TDocGrid& grid);

} // namespace documents
