/*
 * Reads and writes picture files by moving pixel rows between FreeImage bitmaps and Qt images.
 * Both directions start the library first, since a FreeImage call made before that finds no
 * formats in a static build. Reading ends in a kit bitmap made from the copied rows, and writing
 * starts from the image behind one. FreeImage stores the bottom row first and Qt the top row
 * first, so both loops pair row y with row height - 1 - y.
 */
#include "platform/kit/image_files.h"

#include "platform/kit/bitmap_side.h"
#include "platform/kit/qt_side.h"

#include <FreeImage.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kit {

using namespace detail;

namespace {

// FreeImage keeps plug-ins registered from its first use on (the static library needs starting).
void startFreeImage() {
    // The initialiser of a local static runs once, even when two threads arrive together, so later
    // calls cost only a check.
    static const bool started = [] {
        FreeImage_Initialise(FALSE);
        return true;
    }();
    (void)started;
}

// Owns one FreeImage bitmap, so the early returns below need no clean-up of their own. Never copy
// a filled one: both copies would unload the same bitmap.
struct Dib {
    FIBITMAP* dib = nullptr;
    ~Dib() {
        if (dib) FreeImage_Unload(dib);
    }
};

} // namespace

Bitmap readImageFile(const xb::Text& path) {
    startFreeImage();
    const std::string file = path.str();
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.c_str(), 0);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return 0;
    Dib loaded{FreeImage_Load(format, file.c_str(), 0)};
    if (!loaded.dib) return 0;
    Dib rgb{FreeImage_ConvertTo32Bits(loaded.dib)};
    if (!rgb.dib) return 0;
    const int width = static_cast<int>(FreeImage_GetWidth(rgb.dib));
    const int height = static_cast<int>(FreeImage_GetHeight(rgb.dib));
    QImage image(width, height, QImage::Format_RGB32);
    // FreeImage's rows run from the bottom; its 32-bit pixels are B, G, R, A in memory as Qt's.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), FreeImage_GetScanLine(rgb.dib, height - 1 - y),
                    std::size_t(width) * 4);
    return bitmapFromImage(image);
}

bool writeImageFile(Bitmap bitmap, const xb::Text& path, ImageFileType type, int quality) {
    const QImage* source = imageOfBitmap(bitmap);
    if (!source || source->isNull()) return false;
    startFreeImage();
    // Rows are copied one at a time because both sides pad them to four bytes: a width of 5 fills
    // 15 bytes of a 16-byte row.
    const QImage image = source->convertToFormat(QImage::Format_RGB888).rgbSwapped(); // B, G, R
    const int width = image.width(), height = image.height();
    Dib dib{FreeImage_Allocate(width, height, 24)};
    if (!dib.dib) return false;
    for (int y = 0; y < height; ++y)
        std::memcpy(FreeImage_GetScanLine(dib.dib, height - 1 - y), image.constScanLine(y),
                    std::size_t(width) * 3);
    const std::string file = path.str();
    // The temporary name lies in the target's own directory, which keeps the rename within one
    // file system.
    const std::string beside = file + ".writing";
    const bool jpeg = type == ImageFileType::Jpeg;
    // For JPEG the flags carry the quality itself, so 0 is raised to 1 and 150 lowered to 100. BMP
    // ignores the quality.
    const int flags = jpeg ? std::clamp(quality, 1, 100) : BMP_DEFAULT;
    if (!FreeImage_Save(jpeg ? FIF_JPEG : FIF_BMP, dib.dib, beside.c_str(), flags)) {
        std::remove(beside.c_str());
        return false;
    }
    if (std::rename(beside.c_str(), file.c_str()) != 0) {
        std::remove(beside.c_str());
        return false;
    }
    return true;
}

} // namespace kit
