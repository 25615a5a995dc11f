// Whether an X display answers, asked before Qt is started: Qt ends the process when the display
// it is given cannot be opened.
#pragma once

namespace kit::detail {

// True when a client can connect to the display `name` (as DISPLAY names it) and is let in.
bool displayAnswers(const char* name);

} // namespace kit::detail
