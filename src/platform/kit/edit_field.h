// A single-line edit window as a view: whoever owns it sets its text, caret and selection, and
// reads back where the user's mouse put them. Positions count characters from 0.
#pragma once

#include "platform/kit/kit.h"

namespace kit {

struct EditSelection {
    int start = 0; // the first selected character
    int end = 0;   // one past the last; equal to start when nothing is selected
    int caret = 0;
};

// The selection and caret of an edit window (all 0 for a window that is not one).
EditSelection editSelection(Handle h);
// Selects from `start` to `end` and puts the caret at `end`; start == end only moves the caret.
void setEditSelection(Handle h, int start, int end);
// The edit window shows only what its owner sets: no drops, no menu of its own, no middle-button
// paste; its owner answers every key.
void setEditShowOnly(Handle h);
// A small button inside an edit window: clicking it leaves the focus where it is.
void setClickWithoutFocus(Handle h);
// The caret's width in pixels (insert and overstrike modes draw it differently; 0 hides it), in an
// edit window or a memo or rich-text window.
void setEditCaretWidth(Handle h, int pixels);

} // namespace kit
