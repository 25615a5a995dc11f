// The small pieces the line grid's files share: readings of values, the grid's columns, its grid
// control, blocks over the grid, and the calls by name it makes into the folders below.
#pragma once

#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "documents/document_column.h"
#include "documents/document_grid.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "ui/xbrowse.h"

#include <functional>
#include <string_view>
#include <vector>

namespace documents::grid {

using data::call;
using data::isTrue;
using data::send;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;

inline long long number(const xb::Value& v, long long whenNot = 0) {
    return v.isNumber() ? v.integer() : whenNot;
}
inline xb::Text text(const xb::Value& v) {
    return v.isText() ? v.text() : xb::Text();
}
inline xb::Text upperTrim(const xb::Value& v) {
    return text(v).trimmed().upper();
}
inline xb::Array arrayOf(const xb::Value& v) {
    return v.isArray() ? v.array() : xb::Array{};
}
inline xb::Value callIf(std::string_view function, std::vector<xb::Value> args = {}) {
    return forms::callIfDefined(function, std::move(args));
}

// EJECUTAR(script, args) when the installation has that script; NIL otherwise.
xb::Value runInstalled(std::string_view script, std::vector<xb::Value> args = {});

// MI(text, number): the message in the user's language.
xb::Text message(const xb::Text& text, int number);
// MENSAJEERR(text, title).
void showError(const xb::Text& text, const xb::Text& title = xb::Text());
// A block, or a text compiled into one (BLOQUECOD); anything else as it is.
xb::Value compiled(const xb::Value& blockOrText);
// Evaluates a block (a text is compiled first) with the arguments; NIL when it is neither.
xb::Value evaluate(const xb::Value& blockOrText, std::vector<xb::Value> args = {});
// Splits a list of names at "+" and ",", trimmed and in upper case, empty names left out.
std::vector<xb::Text> splitNames(const xb::Value& list);

// The grid's columns and the grid control, or null.
TDocGridCol* columnAt(const TDocGrid& grid, long long n);
long long columnCount(const TDocGrid& grid);
ui::TXBrowse* control(const TDocGrid& grid);
ui::TXBrwColumn* controlColumn(const TDocGrid& grid, long long n);

// The current row of the grid control (1 when there is none), and moving it.
long long currentRow(const TDocGrid& grid);
void setCurrentRow(TDocGrid& grid, long long row);
long long rowCount(const TDocGrid& grid);
// The grid control shows the grid's aData again.
void showRows(TDocGrid& grid);
void redraw(TDocGrid& grid);
void redrawLine(TDocGrid& grid);

// A block over the grid: the body gets the grid (held while it runs) and the block's arguments.
xb::Value gridBlock(TDocGrid& grid, std::function<xb::Value(TDocGrid&, xb::Args)> body, const char* source);

// The control column n of a grid control (its aCols), or NIL.
xb::Value controlColumnValue(const xb::Value& brw, long long n);

// The grid's member of a field, and assigning it (X, and with `loaded` also X_).
xb::Value fieldValue(TDocGrid& grid, const xb::Text& field);
void setField(TDocGrid& grid, const xb::Text& field, const xb::Value& value, bool loaded = false);
// The fields' members take row n of aDataQuery (X, and X_ too).
bool loadQueryRow(TDocGrid& grid, long long n, bool loaded);
// aDataQuery is never longer than the rows shown.
void keepQueryAligned(TDocGrid& grid);

} // namespace documents::grid
