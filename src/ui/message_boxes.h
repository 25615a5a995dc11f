// The kit's message boxes and progress boxes: MSGINFO, MSGSTOP, MSGALERT, MSGYESNO, MSGNOYES on
// the kit's plain boxes; MSGRUN, MSGWAIT, METERDIALOG (the dialog of MSGMETER) and WAITDIALOG (the
// dialog of VXWAIT) as dialogs of their own. Their argument orders are in docs/scripting.md.
#pragma once

#include "platform/xbase/runtime.h"

namespace ui {

// A modal dialog object made and run from C++: the pieces the boxes share, also for the screens
// of later folders. newObject sends New to a new object of the class, as a script would.
xb::Value newObject(std::string_view className, std::vector<xb::Value> args);

// Activates a modal dialog whose work runs in `start` once it is shown; the dialog ends when
// `start` answers true, else it waits for its own buttons or keys. What `start` throws (an error,
// a Break, the end of the program) ends the dialog and is thrown again here, after the modal loop,
// never inside it. The default window is put back as it was.
void runDialog(const xb::Value& dialog, const std::function<bool()>& start, const xb::Value& valid = {},
               const xb::Value& paint = {});

void bindMessageBoxes(xb::Runtime& runtime);

} // namespace ui
