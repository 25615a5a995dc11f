// The interface functions that scripts and forms call: the date pickers, the memo editor, the
// inspector and the watch window, the table lookups, the grid's looks and the small functions
// over entries, combos, labels and windows, and the webcam's two capture dialogs.
#pragma once

namespace xb {
class Runtime;
}

namespace shell::interface {

void bindInterface(xb::Runtime& runtime);

} // namespace shell::interface
