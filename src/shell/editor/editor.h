// The script editor and the step debugger: VXXBASEEDIT and its bar, saving, checking and running
// the edited script, find and replace, and DEBUGDLG, the hook that stops before each statement.
#pragma once

#include "platform/xbase/runtime.h"

namespace shell::editor {

void bindEditor(xb::Runtime& runtime);

} // namespace shell::editor
