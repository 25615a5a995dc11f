// The items of a list box ("LISTBOX"): texts in order, numbered from 0, and the selected one.
// Calls on a handle that is no list box do nothing (queries answer 0, -1 or "").
#pragma once

#include "platform/kit/kit.h"

namespace kit {

void addListItem(Handle h, const xb::Text& text);
int listItemCount(Handle h);
xb::Text listItemText(Handle h, int index);
// The selected item, -1 when none; selecting -1 clears the selection.
int selectedListItem(Handle h);
void selectListItem(Handle h, int index);

} // namespace kit
