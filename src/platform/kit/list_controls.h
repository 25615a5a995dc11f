// What combo boxes, list boxes and check boxes hold: their items, the selected one and the check
// state. Positions are 0-based, as Windows numbers them; -1 is "none" (and "at the end" for
// inserting). Every call on a window of another kind does nothing.
#pragma once

#include "platform/kit/kit.h"

#include <functional>
#include <vector>

namespace kit {

// Inserts an item at `position` (-1: the end) and answers where it went.
int insertItem(Handle h, const xb::Text& text, int position = -1);
void removeItem(Handle h, int position);
void setItemText(Handle h, int position, const xb::Text& text);
void clearItems(Handle h);
int itemCount(Handle h);
xb::Text itemText(Handle h, int position);
// The first item at or after `from` that begins with `text`, ignoring case; -1 when none.
int findItemPrefix(Handle h, const xb::Text& text, int from = 0);
// Selection changes made here send no notification.
void selectItem(Handle h, int position);
int selectedItem(Handle h);
// A picture file (a Linux path) beside an item's text; "" takes it away. Icons are shown at
// `width` by `height`.
void setItemPicture(Handle h, int position, const xb::Text& path, int width, int height);
// Drops a combo box's list down, or closes it.
void showItemList(Handle h, bool show);

// Check boxes and radio buttons: 0 unchecked, 1 checked, 2 undetermined.
void setCheckState(Handle h, int state);
int checkState(Handle h);

// Opens an address (a web address, a mail address, a file) with the desktop's own program.
// False when nothing could open it.
bool openAddress(const xb::Text& address);
// A test's opener takes every address instead (answering whether it was opened): nothing is launched.
void setAddressOpener(std::function<bool(const xb::Text& address)> opener);

} // namespace kit
