// Bitmaps and memory contexts: pictures read from files or made empty, a context to draw on
// one, and copying a rectangle between contexts.
#pragma once

#include "platform/kit/device_context.h"

#include <optional>
#include <string>

namespace kit {

using Bitmap = Handle;

// A picture file of any format the kit reads (BMP, DIB and RLE, GIF, JPEG, PNG, TGA, TIFF, ICO ...),
// known by its contents whatever its name says; 0 when it is no picture the kit can read.
Bitmap loadPictureFile(const xb::Text& path);
Bitmap createBitmap(int width, int height, Colour fill = 0xFFFFFF);
bool deleteBitmap(Bitmap bitmap);
bool isBitmap(Bitmap bitmap);
Point bitmapSize(Bitmap bitmap); // 0, 0 for no bitmap
Colour bitmapPixel(Bitmap bitmap, int x, int y);
// A brush that tiles a copy of the bitmap (the bitmap may be deleted afterwards); 0 for no bitmap.
GdiObject createPatternBrush(Bitmap bitmap);

// The pixels of a picture file (path as the file system has it), for writers that embed pictures
// in their own files: 8 bits a sample, rows from the top, one sample a pixel when the picture is
// grey, else three (red, green, blue); transparent parts lie over white. nullopt when the file is
// no picture the kit can read.
struct PicturePixels {
    int width = 0;
    int height = 0;
    bool grey = false;
    std::string samples;
};
std::optional<PicturePixels> readPicturePixels(const xb::Text& path);
// A copy of the bitmap at another size; the part outside the old one is filled.
Bitmap resizedBitmap(Bitmap bitmap, int width, int height, Colour fill);

// A memory context compatible with another (all are alike here). A bitmap selected into it is
// what it draws on; selectBitmap answers the one it had (0 for its own empty one).
Dc createCompatibleDC(Dc like);
Bitmap selectBitmap(Dc memory, Bitmap bitmap);
void deleteCompatibleDC(Dc memory);

// BitBlt: copies a rectangle from one context to another. Raster operations: 0xCC0020 copy,
// 0x8800C6 and, 0xEE0086 or, 0x660046 xor; others copy.
bool bitBlt(Dc dest, int x, int y, int width, int height, Dc source, int sx, int sy, unsigned rop);
// Draws a bitmap on a context at a point, at its own size or stretched; with `transparent`, the
// colour of its top-left pixel is not drawn.
bool drawBitmap(Dc dest, int x, int y, Bitmap bitmap, int width = -1, int height = -1,
                bool transparent = false);

// A push button shows the bitmap alone, the colour of its top-left pixel left out; false when
// either handle is not one.
bool setButtonBitmap(Handle button, Bitmap bitmap);

// Contexts that the kit makes on a window's image (menus, memory contexts) are known by their
// window; drawing bitmaps on them is a direct copy.
void noteWindowDC(Dc dc, Handle window);
void forgetWindowDC(Dc dc);

} // namespace kit
