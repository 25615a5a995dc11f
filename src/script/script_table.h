// The script table: one row for each script, keyed by its name, in VXPROGRA or in VXMYPROGRA,
// which has the same layout. The rows live in the data layer, reached by name; without it each
// reading or writing is the script error "function not found".
#pragma once

#include "platform/xbase/runtime.h"

namespace script::scriptTable {

// The columns of a script's row.
namespace column {
inline constexpr const char* code = "PRG_CODIGO";        // the script's name, the key
inline constexpr const char* description = "PRG_DESCRI"; // what it does
inline constexpr const char* text = "PRG_TEXTO";         // its source, with the stored quote substitutes
inline constexpr const char* memo = "PRG_MEMO";          // its source as a file gave it back
inline constexpr const char* created = "PRG_FECHA";      // the date it was made
inline constexpr const char* changed = "PRG_FCHACT";     // the date of its last change
inline constexpr const char* time = "PRG_HORA";          // the time of that change
inline constexpr const char* row = "PRG_ROW";            // where the editor's cursor was left
inline constexpr const char* col = "PRG_COL";
inline constexpr const char* module = "PRG_APLICA"; // the menu module it belongs to
inline constexpr const char* addOn = "PRG_CODADD";  // the add-on that brought it
inline constexpr const char* altered = "PRG_ALTER"; // changed in this installation
} // namespace column

// The table in use: oVx:cVxProgra when it names one of the two tables, else VXPROGRA.
xb::Text tableName();

// "SELECT ... FROM table WHERE PRG_CODIGO=<the name, escaped>" for the columns given.
xb::Text selectText(const xb::Text& columns, const xb::Text& script);

// The source of a script from its row, its quote substitutes undone; "" when it has no row.
xb::Text sourceOf(const xb::Text& script);

// A source file found on disk goes into the table when the script has no row there yet: its
// name, "Recuperado " + the file, the text (also as the memo a file gave back), the working date
// as made and changed, the time, and the mark of a change made here.
void recover(const xb::Text& script, const xb::Text& sourceFile, const xb::Text& text);

} // namespace script::scriptTable
