// A window's image as it shows now, its children included, written to a picture file or put on
// the clipboard: what a chart saves or copies of itself.
#pragma once

#include "platform/kit/kit.h"

namespace kit {

// Writes the image to a file (a script's path) in a format by its name: "BMP", "PNG", "JPG".
// False for a dead handle or a file that could not be written.
bool saveWindowImage(Handle h, const xb::Text& path, const char* format);
// Puts the image on the clipboard; false for a dead handle.
bool copyWindowImage(Handle h);

} // namespace kit
