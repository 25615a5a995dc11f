// The small calls that the report generator's files make on the objects they hold, named once for
// the folder (the data layer's calls by name, the forms' member readings and kept blocks, the
// kit's readings of values), and the steps the viewers and the designer share: the editors' find
// state, the bars' buttons, the editors' message items and the maximised MDI child.
#pragma once

#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "ui/message_boxes.h"
#include "ui/values.h"

#include <functional>

namespace ui {
class TMultiGet;
}

namespace reports {

using data::call;
using data::isTrue;
using data::send;
using forms::alive;
using forms::Kept;
using forms::keptBlock;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;
using ui::newObject;
using ui::number;

// A text the user sees, through the installation's translation.
xb::Text shown(const xb::Text& spanish, long long number);
// The text of a value; "" for anything that is not text.
xb::Text textIn(const xb::Value& v);

// The find and replace state of oVx, made once with its defaults.
void prepareFindState();
// A block that runs `body` with no arguments and the values it keeps where the collector sees
// them (windows, grids and editors are kept so, never captured); `source` is what scripts see.
using Action = std::function<void(const Kept&)>;
xb::Value actionBlock(Action body, const char* source, Kept kept = {});
// A button of a bar: the bitmap (in the bitmap folder), its tooltip, and the action.
xb::Value barButton(const xb::Value& bar, const xb::Text& bitmap, const xb::Text& toolTip, Action action,
                    const char* source, Kept kept = {});
// An MDI child of the main frame, with the title (and the icon "ICON" when asked).
xb::Value mdiChild(const xb::Text& title, bool withIcon = false);
// Runs a function of the system, or else the installation's script of that name.
xb::Value runByName(const char* name, std::vector<xb::Value> args);

// The items of an editor's message bar: its size in bytes, the caret's line and column.
struct StatusItems {
    xb::Value bytes, line, column;
};
StatusItems addStatusItems(const xb::Value& bar, const xb::Value& itemFont, long long sizeWidth = 110,
                           long long positionWidth = 80);
// Shows the editor's size and caret position in the items.
void showPosition(const StatusItems& items, ui::TMultiGet& editor);
// Activates the MDI child maximised; without the owner-drawn look the frame's children are
// cascaded first.
void openMaximised(const xb::Value& window);

// The designer's screens: the help file of the report table and the topic made current; the
// identification dialog's functions (report_identification.cpp).
void designHelp(const xb::Text& topic);
void bindIdentificationDialog(xb::Runtime& runtime);

// The result grid's double-click: the full text of a cell cut for display (result_grid.cpp).
xb::Value viewMemo(const xb::Value& row, const xb::Value& column, const xb::Value& memoColumns,
                   const xb::Value& rows);
// REPSAVEDBF (dbf_save.cpp).
bool saveRowsAsDbf(xb::Value statement, const xb::Value& file, xb::Value rows);
void bindResultGrid(xb::Runtime& runtime);

} // namespace reports
