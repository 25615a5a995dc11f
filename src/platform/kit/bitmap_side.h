// Inside the kit only: bitmaps to and from Qt images, for the parts of the kit that make pictures
// (cameras, picture files, the clipboard).
#pragma once

#include "platform/kit/bitmaps.h"

#include <QImage>

namespace kit::detail {

// A new bitmap holding a copy of the image (opaque, 32 bits a pixel).
Bitmap bitmapFromImage(const QImage& image);
// The bitmap's pixels wherever they are now; null for no bitmap.
const QImage* imageOfBitmap(Bitmap bitmap);

} // namespace kit::detail
