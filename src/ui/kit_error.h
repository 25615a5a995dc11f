// The errors of the window classes ("KIT" errors): 1 a control missing from its dialog, 2 a
// control id used twice, 3 a dialog that cannot be made, 6 a window that cannot be made.
#pragma once

#include "platform/xbase/text.h"

namespace ui {

[[noreturn]] void kitError(int subCode, const xb::Text& text);
// "No: " and a control id in six positions, as errors 1 and 2 name the control.
xb::Text controlNumber(long long id);

} // namespace ui
