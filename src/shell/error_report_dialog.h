// The full error report's dialog: what the error system asks when its report is written.
#pragma once

#include "platform/xbase/runtime.h"

namespace shell {

// Registers ERRORREPORTDLG.
void bindErrorReportDialog(xb::Runtime& runtime);

} // namespace shell
