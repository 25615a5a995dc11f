// Pictures as the PDF writer embeds them. JPEG files are copied as they are when a reader can
// take them so (8-bit baseline or progressive, grey, RGB or CMYK); PNG image data is copied when
// its rows are what a PDF's predictor filter reads (grey, RGB or palette, up to 8 bits, not
// interlaced, no transparent colour), gathered from all its IDAT chunks. Anything else (alpha
// channels, a transparent colour, 16 bits, interlacing, TIFF, other JPEG kinds) is decoded by the
// kit, drawn over white, and deflated.
#pragma once

#include "platform/xbase/array.h"

#include <optional>
#include <string>

namespace output {

struct PdfPicture {
    int width = 0;
    int height = 0;
    int bits = 8;
    std::string colourSpace; // "/DeviceGray", "/DeviceRGB", "/DeviceCMYK"; empty for a palette
    std::string palette;     // RGB triples of a palette picture
    std::string filter;      // "/DCTDecode" or "/FlateDecode"
    std::string decodeParms; // "<< ... >>" or empty
    std::string decode;      // "[...]" or empty
    std::string data;        // the stream's bytes
};

// The picture of a file (path as scripts give it), known by its contents; nullopt when it is none
// or cannot be read. `level` is the compression level of what must be deflated.
std::optional<PdfPicture> loadPdfPicture(const std::string& path, int level);

// The writer's information arrays of a file (ten items: width, height, two resolution values,
// bits per component, offset and length of the image data, colour kind, palette, palette length);
// an empty array when the file is not of that kind.
xb::Array jpegInformation(const std::string& path);
xb::Array pngInformation(const std::string& path);
xb::Array tiffInformation(const std::string& path);

} // namespace output
