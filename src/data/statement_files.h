// Statement files under TEMP\, which keep the last statement of each kind for inspection.
#pragma once

#include "platform/xbase/runtime.h"
#include "platform/xbase/text.h"

namespace data {

// Writes the text to TEMP\ + name, making the folder when it is missing, with the literals of a
// statement that names a password masked; whether it was written.
// `connection` is the one the statement goes to, when the caller knows it.
bool writeTempFile(const xb::Text& name, const xb::Text& text, const xb::Value& connection = xb::Value());

// Writes the text to the statement file at path as it stands (the caller masks it), overwriting it
// in place. A file that still holds the very text written last time under that path (the same
// file, untouched since: size and modification time as they were left) is not written again.
// Whether the file holds the text.
bool writeStatementFile(const xb::Text& path, const xb::Text& text);

// The seconds since midnight as SECONDS() shows them, for the names of statement files.
xb::Text secondsText();

// TABLEHASPASSWORD(table, connection), which the statement logs ask about an INSERT without a
// column list: .T. or .F., NIL when it cannot tell quietly.
void bindPasswordColumns(xb::Runtime& runtime);

} // namespace data
