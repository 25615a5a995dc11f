// What the list browser's files share: the module's state (the open lists and their counter), the
// list file loader, the small readings of values, and the blocks that build a list's grid.
#pragma once

#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/xbase/runtime.h"

#include <string_view>
#include <vector>

namespace lists {

class TVxLbx;

// The open lists, in creation order, and the last number given.
struct ListModule {
    xb::Array open;
    long long counter = 0;
};
ListModule& listModule();

using forms::callIfDefined;
using forms::Kept;
using forms::keptBlock;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;
using forms::understands;

inline long long numberOf(const xb::Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}
inline bool truthOf(const xb::Value& v, bool whenNil = false) {
    return v.isNil() ? whenNil : v.isLogical() && v.logical();
}
inline xb::Text textIn(const xb::Value& v) {
    return v.isText() ? v.text() : xb::Text();
}
// A window object that still has its window.
bool windowAlive(const xb::Value& window);
// The name of a file without its folder, and without its extension too.
xb::Text withoutFolder(const xb::Text& file);
xb::Text baseName(const xb::Text& file);

// Code of a list file: evaluated as an expression, compiled as a block (NIL when it does not
// compile), and the &-form and quoted form of a value.
xb::Value evaluate(const xb::Text& code);
xb::Value compileBlock(const xb::Text& code);
xb::Value ampersandForm(const xb::Value& value);
xb::Value quotedForm(const xb::Value& value);
// Evaluates a block with the arguments given.
xb::Value evalBlock(const xb::Value& block, std::vector<xb::Value> args = {});
// A message through MENSAJEERR, and the kit's information box.
void showError(const xb::Text& text, const xb::Text& title = {});
void showInfo(const xb::Text& text, const xb::Text& title = {});

// Finds a list file, fetching or reporting a missing one, and makes its text the current
// definition: the path it was read from (the placeholder's when the file is missing).
xb::Text loadListFile(const xb::Text& name);

// The conditions of a list's query joined into one well-formed condition: every piece may come
// with or without its word WHERE, and a piece holding " JOIN " brings its join text first. The
// result is the join text, then " WHERE " and every condition joined by " AND " (a condition
// holding OR bracketed when it is joined to others); "" when there is none.
struct JoinedWhere {
    xb::Text joins;     // join clauses that pieces brought
    xb::Text condition; // the conditions, without the word WHERE
};
JoinedWhere joinConditions(const std::vector<xb::Text>& pieces);

// The cursor that a list's columns read: the one they were built over or, when the list has
// opened another query in its place (OpenTable), the list's current cursor on the grid's row. The
// old cursor names that list in its member kReplacedBy.
inline constexpr std::string_view kReplacedBy = "oReplacedBy";
xb::Value liveCursor(const xb::Value& cursor);

// The look of the shaded buttons of a bar: a white pane, shaded down to it from a light green at
// the top (a TSBUTTON's aGradColors).
inline constexpr long long kShadePane = 0xFFFFFF;
xb::Value shadeColours();

// A button of a list's bar, as the list browser and the quick editor make it: shaded or plain,
// with a greyed picture of its own when one is given (else NIL); with `titled` its text stands
// over its picture when the picture exists, in the title font.
struct BarButton {
    xb::Value picture, disabled, text, tip, message, action, when;
    bool shaded = true, titled = true;
    xb::Value titleFont;
};
xb::Value makeBarButton(const xb::Value& bar, const BarButton& button);

// ATOTALES over a table's rows, as the footers show them.
xb::Value columnTotals(const xb::Value& cursor);

// The grid's blocks (list_functions.cpp).
xb::Value cursorBlock(const xb::Value& cursor, long long field, const xb::Value& before,
                      const xb::Value& list);
xb::Value logicalBitmapBlock(const xb::Value& cursor, long long field, bool numeric);
xb::Value expressionBlock(const xb::Text& expression, const xb::Value& cursor);
xb::Value fieldColourBlock(const xb::Value& list, long long field, const xb::Value& pane1,
                           const xb::Value& pane2);
xb::Value optionColourBlock(const xb::Value& cursor, const xb::Value& grid, long long field,
                            const xb::Value& table, const xb::Value& fieldName, const xb::Value& pane1,
                            const xb::Value& pane2);
// The background of a grid row: PANE1 on even row numbers, PANE2 on odd ones when both are set.
xb::Value rowPane(const xb::Value& grid, const xb::Value& pane1, const xb::Value& pane2);
xb::Value barFont();
bool refreshBar(const xb::Value& bar, const xb::Value& font);
bool endGridEdits(const xb::Value& grid);

void bindListFunctions(xb::Runtime& runtime);
void bindListModule(xb::Runtime& runtime); // VXLBX, GETVXLBX, CLOSEALLVXLBX

} // namespace lists
