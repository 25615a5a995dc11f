// What standard controls hold beyond their text: the items of a list box and of a tab bar
// ("SYSTABCONTROL32"), the check of a button, the picture of a button or label and the frame of a
// label. Indexes count from 0; -1 is "none".
#pragma once

#include "platform/kit/bitmaps.h"
#include "platform/kit/device_context.h"
#include "platform/kit/kit.h"

#include <vector>

namespace kit {

// List boxes ("LISTBOX").
void listSetItems(Handle h, const std::vector<xb::Text>& items);
// Inserts before `index` (at the end for -1 or past the end); answers where it went.
int listInsert(Handle h, int index, const xb::Text& text);
void listDelete(Handle h, int index);
void listSetItem(Handle h, int index, const xb::Text& text);
int listCount(Handle h);
xb::Text listItem(Handle h, int index);
int listSelected(Handle h);
// Selects the item (none for -1) without notifying the parent.
void listSelect(Handle h, int index);
// The rectangle of an item in the list's client area (empty when there is no such item).
Rect listItemRect(Handle h, int index);

// Check boxes and radio buttons: 0 clear, 1 checked, 2 indeterminate.
void setButtonCheck(Handle h, int state);
int buttonCheck(Handle h);

// A push button's picture from a file (Qt's image reader); false when the file is no picture, and
// the button then shows its text. With `caption` the text shows under the picture as well. The
// picture keeps `margin` pixels clear of the button's edges (a small borderless button asks 0).
bool setButtonPicture(Handle h, const xb::Text& path, bool caption, int margin = 4);
// A title across the top of a button's picture, in a font of its own (0: the button's), the
// picture below it; an empty title takes it away. The picture is laid out again with it.
void setButtonTitle(Handle h, const xb::Text& title, GdiObject font);
// A button with a menu shows an arrow in a strip this wide along its right edge, the part of the
// button that opens the menu.
inline constexpr int buttonMenuArrowWidth = 12;
void setButtonMenuArrow(Handle h, bool on);
// A button without a border until the mouse is over it.
void setButtonFlat(Handle h, bool flat);
// A shaded button: a vertical gradient from `top` to `bottom`, with the text colour.
void setButtonShade(Handle h, Colour top, Colour bottom, Colour text);

// A label's picture, scaled to the label when `stretch`; false when the file is no picture.
bool setLabelPicture(Handle h, const xb::Text& path, bool stretch);
// A label's picture from a bitmap (a copy: the bitmap may be deleted afterwards); false for no
// bitmap, which leaves the label empty.
bool setLabelBitmap(Handle h, Bitmap bitmap, bool stretch);
// The size of a picture file, {0, 0} when it is none.
Point pictureSize(const xb::Text& path);
// A label's frame.
enum class LabelFrame { None, Raised, Sunken, HorizontalLine, VerticalLine, Box };
void setLabelFrame(Handle h, LabelFrame frame);
// A label filled with a vertical gradient from `top` to `bottom`.
void setLabelShade(Handle h, Colour top, Colour bottom);

// Tab bars: the tabs' texts and the current tab. Choosing a tab sends the parent WM_COMMAND with
// notify::TabSelChange.
void tabSetItems(Handle h, const std::vector<xb::Text>& items);
int tabCurrent(Handle h);
void tabSetCurrent(Handle h, int index); // without notifying
// The rectangle of a tab in the bar's client area.
Rect tabRect(Handle h, int index);

} // namespace kit
