// Statement files under TEMP\, which keep the last statement of each kind for inspection.
#pragma once

#include "platform/xbase/runtime.h"
#include "platform/xbase/text.h"

namespace data {

// Writes the text to TEMP\ + name, making the folder when it is missing, with the literals of a
// statement that names a password masked; whether it was written.
bool writeTempFile(const xb::Text& name, const xb::Text& text);

// The seconds since midnight as SECONDS() shows them, for the names of statement files.
xb::Text secondsText();

// TABLEHASPASSWORD(table), which the statement logs ask about an INSERT without a column list.
void bindPasswordColumns(xb::Runtime& runtime);

} // namespace data
