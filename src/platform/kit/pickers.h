// The system's pickers: font, colour and file. Each answers false (nothing chosen) off screen.
#pragma once

#include "platform/kit/fonts.h"

#include <vector>

namespace kit {

// Shows the font picker filled with `wanted` (and `colour` when given); true when the user chose.
bool chooseFont(Handle owner, FontAttributes& wanted, Colour* colour);
// Shows the colour picker starting at `colour`; true when the user chose.
bool chooseColour(Handle owner, Colour& colour);
// The file picker: a title, a folder to start in, filters as "Description|*.ext;*.ext2" pairs,
// and whether the file is to be saved. Answers the chosen path ("" when none).
xb::Text chooseFile(Handle owner, const xb::Text& title, const xb::Text& folder,
                    const std::vector<xb::Text>& filters, bool save);

} // namespace kit
