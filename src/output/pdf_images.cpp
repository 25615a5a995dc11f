// Reading pictures for the PDF writer: the JPEG markers, the PNG chunks and the TIFF directories
// are walked to find what a PDF needs; what a reader cannot take as it is gets decoded and
// deflated.
#include "output/pdf_images.h"

#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"

#include <zlib.h>

namespace output {

using xb::Array;
using xb::Text;
using xb::Value;

namespace {

// Past the end this gives 0, so the scanners can look at header bytes of a short file without a
// bounds check of their own. The cast keeps bytes above 127 positive.
unsigned byteAt(const std::string& b, std::size_t i) {
    return i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
}
unsigned be16(const std::string& b, std::size_t i) {
    return byteAt(b, i) << 8 | byteAt(b, i + 1);
}
unsigned long be32(const std::string& b, std::size_t i) {
    return static_cast<unsigned long>(be16(b, i)) << 16 | be16(b, i + 2);
}

Value number(unsigned long n) {
    return Value(static_cast<long long>(n));
}

std::optional<std::string> contents(const std::string& path) {
    return host::readWholeFile(path);
}

// --- JPEG ---

struct JpegScan {
    // Stays 0 until a frame header is met, which is how scanJpeg knows that it found one.
    int marker = 0; // the SOF marker that describes the frame
    int precision = 0, width = 0, height = 0, components = 0;
    unsigned xDensity = 0, yDensity = 0;
    bool adobe = false;
};

// Steps from marker to marker by the segment lengths and keeps the frame, density and Adobe facts.
// Gives nothing when the chain of markers breaks or no frame with a size turns up.
std::optional<JpegScan> scanJpeg(const std::string& b) {
    if (byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return std::nullopt;
    JpegScan scan;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF) return std::nullopt;
        const unsigned marker = byteAt(b, i + 1);
        // Any number of FF bytes may stand before a marker. Moving on by one lets the last of them
        // pair with the marker's code.
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        i += 2;
        // These markers stand alone, without a length; reading one would take the following bytes
        // for a size and lose the chain.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9) break;
        const std::size_t length = be16(b, i);
        // The length counts its own two bytes, so less than 2 is invalid, and 0 would not move
        // past the length field.
        if (length < 2 || i + length > b.size()) return std::nullopt;
        const std::size_t at = i + 2;
        // C4, C8 and CC lie in the range of the frame markers but do not start a frame: C4, for
        // one, holds Huffman tables.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && length >= 8) {
            scan.marker = int(marker);
            scan.precision = int(byteAt(b, at));
            scan.height = int(be16(b, at + 1));
            scan.width = int(be16(b, at + 3));
            scan.components = int(byteAt(b, at + 5));
        } else if (marker == 0xE0 && length >= 16 && b.compare(at, 5, std::string("JFIF\0", 5)) == 0) {
            // Five bytes of identifier, two of version and one of unit come first, hence offset 8.
            scan.xDensity = be16(b, at + 8);
            scan.yDensity = be16(b, at + 10);
        } else if (marker == 0xEE && length >= 7 && b.compare(at, 5, "Adobe") == 0) {
            scan.adobe = true;
        } else if (marker == 0xDA) {
            break; // the scan's data follows; the frame came before it
        }
        i += length;
    }
    // A JPEG may state height 0 and give the real one after its first scan; such a file is refused
    // here and left to the decoder.
    if (!scan.marker || scan.width <= 0 || scan.height <= 0) return std::nullopt;
    return scan;
}

// Baseline, extended and progressive Huffman frames of 8 bits can go into the PDF unchanged.
// Others, such as lossless or arithmetic coded ones, are decoded instead.
bool copyable(const JpegScan& s) {
    return (s.marker == 0xC0 || s.marker == 0xC1 || s.marker == 0xC2) && s.precision == 8 &&
           (s.components == 1 || s.components == 3 || s.components == 4);
}

// --- PNG ---

struct PngScan {
    unsigned long width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    std::size_t firstData = 0;
    std::string data, palette;
    bool transparentColour = false; // a tRNS chunk: a palette entry, grey level or colour shows through
};

// Walks the chunks, each made of length, type, data and a four-byte checksum, until IEND or the
// end of the bytes. Needs a header, a size and some picture data to succeed.
std::optional<PngScan> scanPng(const std::string& b) {
    static const std::string signature("\x89PNG\r\n\x1A\n", 8);
    if (b.compare(0, 8, signature) != 0) return std::nullopt;
    PngScan scan;
    bool header = false;
    for (std::size_t i = 8; i + 12 <= b.size();) {
        const unsigned long length = be32(b, i);
        const std::string type = b.substr(i + 4, 4);
        const std::size_t at = i + 8;
        // Written as subtractions because adding a huge stated length could wrap around and pass.
        // The loop's condition already ensures that `at` is within the bytes.
        if (length > b.size() - at || b.size() - at - length < 4) return std::nullopt; // cut short
        if (type == "IHDR" && length >= 13) {
            scan.width = be32(b, at);
            scan.height = be32(b, at + 4);
            scan.depth = int(byteAt(b, at + 8));
            scan.colourType = int(byteAt(b, at + 9));
            scan.interlace = int(byteAt(b, at + 12));
            header = true;
        } else if (type == "PLTE") {
            scan.palette = b.substr(at, length);
        } else if (type == "tRNS") {
            scan.transparentColour = true;
        } else if (type == "IDAT") {
            if (scan.data.empty()) scan.firstData = at;
            // The IDAT chunks are one zlib stream cut at arbitrary points, so they must be joined
            // in file order to be readable.
            scan.data.append(b, at, length);
        } else if (type == "IEND") {
            break;
        }
        i = at + length + 4;
    }
    if (!header || scan.data.empty() || !scan.width || !scan.height) return std::nullopt;
    return scan;
}

// Decides whether the compressed rows can be copied as they are. An interlaced picture is stored
// in several reduced passes, not in the plain rows a PDF expects.
bool copyable(const PngScan& s) {
    // Copied rows would print the transparent colour itself; decoded, it is drawn over white as an
    // alpha channel is.
    if (s.interlace != 0 || s.depth > 8 || s.transparentColour) return false;
    // A palette is made of red, green and blue triples, at most 256 of them: 256 * 3 = 768 bytes.
    if (s.colourType == 3) return !s.palette.empty() && s.palette.size() % 3 == 0 && s.palette.size() <= 768;
    // Types 4 and 6 mix an alpha value into each pixel, which a PDF image cannot hold in its
    // colour data, so they are decoded.
    return s.colourType == 0 || s.colourType == 2;
}

// --- TIFF ---

struct TiffScan {
    unsigned long width = 0, height = 0, bits = 0, stripOffset = 0, stripBytes = 0;
    unsigned long xResolution = 0, yResolution = 0;
};

std::optional<TiffScan> scanTiff(const std::string& b) {
    // The length is given because the mark contains a zero byte, at which a plain literal would
    // end.
    const bool little = b.compare(0, 4, std::string("II*\0", 4)) == 0;
    const bool big = b.compare(0, 4, std::string("MM\0*", 4)) == 0;
    if (!little && !big) return std::nullopt;
    auto u16 = [&](std::size_t i) -> unsigned long {
        return little ? (byteAt(b, i) | byteAt(b, i + 1) << 8) : be16(b, i);
    };
    auto u32 = [&](std::size_t i) -> unsigned long {
        return little ? (u16(i) | u16(i + 2) << 16) : be32(b, i);
    };
    // Bytes per value, indexed by the TIFF field type; 0 fills the unused place for type 0.
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    TiffScan scan;
    unsigned long directory = u32(4);
    // Directories are chained by offset and 0 ends the chain. The limit of 64 stops a file whose
    // chain leads back to itself.
    for (int guard = 0; directory && directory + 2 <= b.size() && guard < 64; ++guard) {
        const unsigned long entries = u16(directory);
        for (unsigned long e = 0; e < entries; ++e) {
            // Entries of 12 bytes follow the two-byte count: in a directory at 8, the entry with e
            // = 2 starts at 8 + 2 + 24 = 34.
            const std::size_t at = directory + 2 + e * 12;
            if (at + 12 > b.size()) return std::nullopt;
            const unsigned long tag = u16(at), type = u16(at + 2), count = u32(at + 4);
            const int size = type < 13 ? sizes[type] : 0;
            // Values longer than four bytes lie at the offset the entry holds.
            const std::size_t where = std::size_t(size) * count > 4 ? u32(at + 8) : at + 8;
            // A short fills only the first two bytes of its field. In a big-endian file, reading
            // all four would turn 300 (01 2C 00 00) into 19660800.
            const unsigned long value = type == 3 ? u16(where) : u32(where);
            switch (tag) {
            case 256:
                scan.width = value;
                break;
            case 257:
                scan.height = value;
                break;
            case 258:
                scan.bits = value;
                break;
            case 273:
                scan.stripOffset = type == 3 ? u16(where) : u32(where);
                break;
            case 279:
                scan.stripBytes = value * count;
                break;
            case 282:
                scan.xResolution = u32(where);
                break;
            case 283:
                scan.yResolution = u32(where);
                break;
            default:
                break;
            }
        }
        // The next directory's offset stands right after the last entry: with 10 entries at 8,
        // that is at 130.
        directory = u32(directory + 2 + entries * 12);
    }
    if (!scan.width || !scan.height) return std::nullopt;
    return scan;
}

// compressBound gives the largest size the result can need; compress2 then puts the real one in
// `size`. A level of 0 or less selects zlib's default, and one above 9 counts as 9. Even empty
// input yields some bytes, so an empty string means that compression failed.
std::string deflated(const std::string& bytes, int level) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()),
                  level > 0 ? std::min(level, 9) : Z_DEFAULT_COMPRESSION) != Z_OK)
        return std::string();
    out.resize(size);
    return out;
}

// The way for pictures whose bytes cannot be copied: the kit reads the pixels and they are
// deflated anew as grey or RGB samples.
std::optional<PdfPicture> decoded(const std::string& path, int level) {
    std::optional<kit::PicturePixels> pixels = kit::readPicturePixels(Text(host::resolve(path)));
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return std::nullopt;
    PdfPicture p;
    p.width = pixels->width;
    p.height = pixels->height;
    p.colourSpace = pixels->grey ? "/DeviceGray" : "/DeviceRGB";
    p.filter = "/FlateDecode";
    p.data = deflated(pixels->samples, level);
    if (p.data.empty()) return std::nullopt;
    return p;
}

} // namespace

// The scans go by the bytes, not by the file's name. JPEG and PNG data are copied when `copyable`
// allows it, which spares time and keeps a JPEG from losing quality; everything else, TIFF
// included, goes through decoded().
std::optional<PdfPicture> loadPdfPicture(const std::string& path, int level) {
    std::optional<std::string> bytes = contents(path);
    if (!bytes) return std::nullopt;
    if (std::optional<JpegScan> jpeg = scanJpeg(*bytes); jpeg && copyable(*jpeg)) {
        PdfPicture p;
        p.width = jpeg->width;
        p.height = jpeg->height;
        p.colourSpace = jpeg->components == 1   ? "/DeviceGray"
                        : jpeg->components == 3 ? "/DeviceRGB"
                                                : "/DeviceCMYK";
        // Adobe's CMYK JPEG files hold their inks inverted.
        if (jpeg->components == 4 && jpeg->adobe) p.decode = "[1 0 1 0 1 0 1 0]";
        p.filter = "/DCTDecode";
        // DCTDecode takes a complete JPEG file, headers included. The bytes are moved out, so
        // nothing after this may read them.
        p.data = std::move(*bytes);
        return p;
    }
    if (std::optional<PngScan> png = scanPng(*bytes); png && copyable(*png)) {
        PdfPicture p;
        p.width = int(png->width);
        p.height = int(png->height);
        p.bits = png->depth;
        // Samples per pixel: three for colour, one for a grey level or a palette index.
        const int colours = png->colourType == 2 ? 3 : 1;
        if (png->colourType == 3)
            p.palette = png->palette;
        else
            p.colourSpace = colours == 3 ? "/DeviceRGB" : "/DeviceGray";
        p.filter = "/FlateDecode";
        // Predictor 15 says that every row begins with its PNG filter byte. The other values give
        // the row length: 100 RGB pixels of 8 bits take 1 + 300 bytes. A wrong one would shift all
        // rows.
        p.decodeParms = "<</Predictor 15/Colors " + std::to_string(colours) + "/BitsPerComponent " +
                        std::to_string(png->depth) + "/Columns " + std::to_string(png->width) + ">>";
        // Already a zlib stream, so it is not compressed again and `level` has no effect on it.
        p.data = std::move(png->data);
        return p;
    }
    return decoded(path, level);
}

// The three information functions return lists of ten places in a common layout, or an empty list
// when the file cannot be read or scanned. Here the seventh place is the size of the whole file,
// as the picture is embedded whole.
Array jpegInformation(const std::string& path) {
    std::optional<std::string> bytes = contents(path);
    std::optional<JpegScan> s = bytes ? scanJpeg(*bytes) : std::nullopt;
    if (!s) return Array();
    return Array{number(unsigned(s->width)),
                 number(unsigned(s->height)),
                 number(s->xDensity),
                 number(s->yDensity),
                 number(unsigned(s->precision)),
                 number(0),
                 number(bytes->size()),
                 number(2),
                 Value(Text()),
                 number(0)};
}

// Place six is the file offset of the first IDAT data and place seven the length of all IDAT data
// joined, without chunk headers.
Array pngInformation(const std::string& path) {
    std::optional<std::string> bytes = contents(path);
    std::optional<PngScan> s = bytes ? scanPng(*bytes) : std::nullopt;
    if (!s) return Array();
    return Array{number(s->width),           number(s->height),
                 number(s->width),           number(s->height),
                 number(unsigned(s->depth)), number(s->firstData),
                 number(s->data.size()),     number(unsigned(s->colourType)),
                 Value(Text(s->palette)),    number(s->palette.size())};
}

// The TIFF scan serves this list alone; drawing a TIFF does not depend on it.
Array tiffInformation(const std::string& path) {
    std::optional<std::string> bytes = contents(path);
    std::optional<TiffScan> s = bytes ? scanTiff(*bytes) : std::nullopt;
    if (!s) return Array();
    return Array{number(s->width),       number(s->height),
                 number(s->xResolution), number(s->yResolution),
                 number(s->bits),        number(s->stripOffset),
                 number(s->stripBytes),  number(0),
                 Value(Text()),          number(0)};
}

} // namespace output
