// What the bars of the record edit form and of the document header both build: the bar, a
// picture button on it with its greyed picture, the drop-down menu a script asked for by the
// button's name, and the record counter label.
#pragma once

#include "platform/xbase/value.h"

namespace forms {

// A three-dimensional bar on the dialog, for buttons of that size, whose right click does nothing.
xb::Value newButtonBar(const xb::Value& dialog, long long buttonWidth, long long buttonHeight);

// A picture button on the bar; disabled, it shows the same file with every "." made "G.".
xb::Value barPictureButton(const xb::Value& bar, const xb::Text& path, const xb::Text& caption,
                           const xb::Value& toolTip, const xb::Value& action, const xb::Value& when);

// The menu that BtnSetMnu asked for the button of that name (script TDOCENCBTNMNU with the owner
// and the name); NIL when none did. `bitmap` takes the picture that the entry gives, when it
// gives one.
xb::Value barButtonMenu(const xb::Value& owner, const xb::Value& menus, const xb::Text& name,
                        xb::Value* bitmap = nullptr);

// The record counter: a hidden label at that row of the bar, 10 pixels for each digit of the
// count and 60 more wide, in bold Tahoma; the bar shows it in browse.
xb::Value recordCounterLabel(const xb::Value& bar, long long top, const xb::Value& count,
                             const xb::Value& text, const xb::Value& pane);

} // namespace forms
