// Picture files read and written through FreeImage: every format it knows for reading, BMP and
// JPEG for writing. Paths are as the file system has them.
#pragma once

#include "platform/kit/bitmaps.h"

namespace kit {

// The picture in the file as a bitmap, known by its contents; 0 when FreeImage cannot read it.
Bitmap readImageFile(const xb::Text& path);

enum class ImageFileType { Bmp, Jpeg };
// Writes the bitmap (24 bits a pixel) beside the file and renames it into place, so that a write
// that fails leaves an older file as it was. JPEG quality is 1 to 100. False when nothing new
// was written.
bool writeImageFile(Bitmap bitmap, const xb::Text& path, ImageFileType type, int quality = 75);

} // namespace kit
