// Statement files under TEMP\, which keep the last statement of each kind for inspection.
#pragma once

#include "platform/xbase/text.h"

namespace data {

// Writes the text to TEMP\ + name, making the folder when it is missing, with the literals of a
// statement that names a password masked; whether it was written.
bool writeTempFile(const xb::Text& name, const xb::Text& text);

// The seconds since midnight as SECONDS() shows them, for the names of statement files.
xb::Text secondsText();

} // namespace data
