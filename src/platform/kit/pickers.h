// The system's pickers: font, colour and file. Each answers false (nothing chosen) off screen.
#pragma once

#include "platform/kit/fonts.h"

#include <functional>
#include <optional>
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

// The same picker, telling which filter (from 1) was in force when the user chose. `start` is the
// folder or the file the picker opens on. Answers an empty path (and filter 0) when none.
struct FileChoice {
    xb::Text path;
    int filter = 0;
};
FileChoice chooseFileWithFilter(Handle owner, const xb::Text& title, const xb::Text& start,
                                const std::vector<xb::Text>& filters, bool save);

// A test's answerer, asked before the file picker shows, with its title, its start and its
// filters: a choice (an empty path cancels), or nullopt to show the picker.
using FileDialogAnswerer = std::function<std::optional<FileChoice>(
    const xb::Text& title, const xb::Text& start, const std::vector<xb::Text>& filters, bool save)>;
void setFileDialogAnswerer(FileDialogAnswerer answerer);

} // namespace kit
