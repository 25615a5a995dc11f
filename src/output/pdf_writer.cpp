// TPDF, the PDF writer: the page set-up, text and drawing operators, pictures, and the layout of
// the file (object numbers, offsets, cross-reference table).
//
// Objects are numbered as pages close: the page, its resources, its contents and the contents'
// length take the four numbers after the last one used; a font or picture new to the document
// takes the next number reserved past those and is written right after that page.
#include "output/pdf_writer.h"

#include "core/messages.h"
#include "platform/host/codepage.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/cell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <zlib.h>

namespace output {

namespace {

constexpr std::string_view crlf = "\r\n";

constexpr const char* fontNames[12] = {
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};
constexpr const char* familyNames[3] = {"Times", "Helvetica", "Courier"};

struct PageSize {
    const char* name;
    double width, height;
};
constexpr PageSize pageSizes[] = {
    {"LETTER", 612, 792}, {"LEGAL", 612, 1008}, {"LEDGER", 1224, 792}, {"A4", 595, 842}, {"A3", 842, 1190}};

// A number in an operator: whole numbers bare, others with up to four decimals.
std::string num(double n) {
    if (!std::isfinite(n)) n = 0;
    char buffer[64];
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", n);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.4f", n);
        std::string s(buffer);
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s == "-0" ? "0" : s;
    }
    return std::string(buffer) == "-0" ? "0" : std::string(buffer);
}

// A number with a fixed count of decimals; never cut to a width.
std::string fixed(double n, int decimals) {
    if (!std::isfinite(n)) n = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, n);
    return buffer;
}

std::string colour(double c) {
    return fixed(std::clamp(c, 0.0, 255.0) / 255.0, 4);
}

// A text string of the information dictionary: a literal when it is plain ASCII, else UTF-16
// with its byte-order mark, which every reader takes whatever its own code page.
std::string infoString(const Text& text) {
    const bool ascii = std::all_of(text.view().begin(), text.view().end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return "(" + TPdf::Pdfstringb(text).str() + ")";
    const std::string utf8 = host::ansiToUtf8(text.view());
    std::string hex = "<FEFF";
    char buffer[8];
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        unsigned cp = b;
        std::size_t n = 1;
        if (b >= 0xE0 && i + 2 < utf8.size()) {
            cp = (b & 0x0Fu) << 12 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6 |
                 (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            n = 3;
        } else if (b >= 0xC0 && i + 1 < utf8.size()) {
            cp = (b & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            n = 2;
        }
        std::snprintf(buffer, sizeof buffer, "%04X", cp & 0xFFFFu);
        hex += buffer;
        i += n;
    }
    return hex + ">";
}

std::string creationDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (const std::tm* t = std::localtime(&now)) local = *t;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "D:%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

std::string deflate(const std::string& bytes, int level) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), level) != Z_OK)
        return std::string();
    out.resize(size);
    return out;
}

std::string sameNameKey(const std::string& path) {
    const std::string resolved = host::resolve(path);
    return host::foldCase(resolved.empty() ? path : resolved);
}

// Whether a file can be made under this name: its folder takes a new file beside it.
bool canCreate(const std::string& path) {
    if (path.empty() || host::folderExists(path)) return false;
    const std::string probe = path + ".~new";
    host::IoResult result;
    host::File f = host::File::createNew(probe, host::Share::Exclusive, &result);
    if (!f.isOpen()) return result.error == 183; // a leftover probe: the folder is there
    f.close();
    host::removeFile(probe);
    return true;
}

bool publicLandscape() {
    xb::Runtime& rt = xb::runtime();
    const xb::Cell* cell = rt.variable(rt.symbol("LLANDSCAPE"));
    return cell && cell->value.deref().isLogical() && cell->value.deref().logical();
}

} // namespace

// --- the document ---

Value TPdf::New(Text file, Value, Value height, Value width) {
    static_cast<PdfState&>(*this) = PdfState();
    path_ = file.trimmed().str();
    if (!canCreate(path_)) return Value();
    height_ = height.isNumber() ? height.number() : 842;
    width_ = width.isNumber() ? width.number() : 595;
    sizeName_ = Getpagetype(width_, height_);
    orientation_ = Text(width_ < height_ ? "P" : "L");
    bottom_ = height_ * lpi_ - 1;
    metrics_ = installationFontMetrics();
    out_ = "%PDF-1.3\r\n%\xE2\xE3\xCF\xD3\r\n"; // the second line tells transfer programs the file is binary
    open_ = true;
    return Value(xb::Ref<xb::Object>(this));
}

void TPdf::Pdfnewpage(Value size, Value orient, Value lpi, Value family, Value style, Value fontSize) {
    if (!open_) return;
    if (pageOpen_) Pdfclosepage();
    pageFonts_.clear();
    placements_.clear();
    ++pageNumber_;
    pageOpen_ = true;
    Pdfpagesize(size.isText() ? size : Value(sizeName_));
    Pdfpageorient(orient.isText() ? orient : Value(orientation_));
    Pdfsetlpi(lpi.isNumber() ? lpi : Value(static_cast<long long>(lpi_)));
    Pdfsetfont(family.isText() ? family : Value(Text(familyNames[font_ / 4])),
               style.isNumber() ? style : Value(static_cast<long long>(font_ % 4)),
               fontSize.isNumber() ? fontSize : Value(fontSize_));
    Pdfdrawheader();
    row_ = 0;
    lastFont_ = SIZE_MAX;
    lastSize_ = 0;
}

void TPdf::beginPageIfNone() {
    if (open_ && !pageOpen_) Pdfnewpage(Value(), Value(), Value(), Value(), Value(), Value());
}

void TPdf::startObject(int number) {
    if (offsets_.size() <= std::size_t(number)) offsets_.resize(std::size_t(number) + 1, std::string::npos);
    offsets_[std::size_t(number)] = out_.size();
    out_ += std::to_string(number) + " 0 obj";
}

std::size_t TPdf::fontIndex(std::size_t font) const {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].first == font) return i + 1;
    return 0;
}

void TPdf::Pdfclosepage() {
    if (!open_ || !pageOpen_) return;
    const int n = lastObject_ + 1;
    const std::string nl(crlf);

    startObject(n);
    out_ += nl + "<<" + nl + "/Type /Page /Parent 1 0 R" + nl + "/Resources " + std::to_string(n + 1) +
            " 0 R" + nl + "/MediaBox [ 0 0 " + fixed(width_, 2) + " " + fixed(height_, 2) + " ]" + nl +
            "/Contents " + std::to_string(n + 2) + " 0 R" + nl + ">>" + nl + "endobj" + nl;
    pages_.push_back(n);

    startObject(n + 1);
    out_ += nl + "<<" + nl + "/ColorSpace << /DeviceRGB /DeviceGray >>" + nl +
            "/ProcSet [ /PDF /Text /ImageB /ImageC ]";
    if (!pageFonts_.empty()) {
        out_ += nl + "/Font" + nl + "<<";
        for (std::size_t font : pageFonts_) {
            const std::size_t k = fontIndex(font);
            out_ += nl + "/Fo" + std::to_string(k) + " " + std::to_string(fonts_[k - 1].second) + " 0 R";
        }
        out_ += nl + ">>";
    }
    std::vector<std::size_t> listed; // each picture once, however often the page places it
    for (const Placement& p : placements_)
        if (std::find(listed.begin(), listed.end(), p.picture) == listed.end()) listed.push_back(p.picture);
    if (!listed.empty()) {
        out_ += nl + "/XObject" + nl + "<<";
        for (std::size_t i : listed) {
            Picture& picture = pictures_[i];
            if (!picture.object) {
                picture.object = reserveObject();
                if (!picture.picture.palette.empty()) reserveObject();
            }
            out_ += nl + "/Image" + std::to_string(i + 1) + " " + std::to_string(picture.object) + " 0 R";
        }
        out_ += nl + ">>";
    }
    out_ += nl + ">>" + nl + "endobj" + nl;

    std::string stream;
    for (const Placement& p : placements_) {
        const bool scaled = p.xScale != 0 && p.yScale != 0;
        if (scaled) stream += nl + "q" + Pdfscale(p.xScale, p.yScale, false).text().str();
        stream += nl + "q" + nl + num(p.width) + " 0 0 " + num(p.height) + " " + num(p.col) + " " +
                  num(std::trunc(p.row)) + " cm" + nl + "/Image" + std::to_string(p.picture + 1) + " Do" +
                  nl + "Q ";
        if (scaled) stream += nl + "Q ";
    }
    stream += content_;
    if (level_ > 0) stream = deflate(stream, level_);
    startObject(n + 2);
    out_ += " << /Length " + std::to_string(n + 3) + " 0 R " + nl +
            (level_ > 0 ? "/Filter/FlateDecode" + nl : "") + ">>" + nl + "stream" + nl;
    out_ += stream;
    out_ += nl + "endstream" + nl + "endobj" + nl;

    startObject(n + 3);
    out_ += nl + std::to_string(stream.size()) + nl + "endobj" + nl;

    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].second > n + 3) writeFontObject(i);
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i].object > n + 3 && !pictures_[i].written) writePictureObjects(pictures_[i], i + 1);

    lastObject_ = reserved_;
    reserved_ = lastObject_ + 4;
    content_.clear();
    placements_.clear();
    pageFonts_.clear();
    pageOpen_ = false;
}

void TPdf::writeFontObject(std::size_t i) {
    const std::string nl(crlf);
    startObject(fonts_[i].second);
    out_ += nl + "<<" + nl + "/Type /Font" + nl + "/Subtype /Type1" + nl + "/Name /Fo" +
            std::to_string(i + 1) + nl + "/BaseFont /" + fontNames[fonts_[i].first] + nl +
            "/Encoding /WinAnsiEncoding" + nl + ">>" + nl + "endobj" + nl;
}

void TPdf::writePictureObjects(Picture& p, std::size_t k) {
    const std::string nl(crlf);
    const PdfPicture& pic = p.picture;
    startObject(p.object);
    out_ += nl + "<<" + nl + "/Type /XObject" + nl + "/Subtype /Image" + nl + "/Name /Image" +
            std::to_string(k) + nl;
    out_ += "/Filter [" + pic.filter + "]" + nl;
    if (!pic.decodeParms.empty()) out_ += "/DecodeParms [" + pic.decodeParms + "]" + nl;
    out_ += "/Width " + std::to_string(pic.width) + nl + "/Height " + std::to_string(pic.height) + nl +
            "/BitsPerComponent " + std::to_string(pic.bits) + nl;
    if (pic.palette.empty())
        out_ += "/ColorSpace " + pic.colourSpace + nl;
    else
        out_ += "/ColorSpace [/Indexed /DeviceRGB " + std::to_string(pic.palette.size() / 3 - 1) + " " +
                std::to_string(p.object + 1) + " 0 R]" + nl;
    if (!pic.decode.empty()) out_ += "/Decode " + pic.decode + nl;
    out_ += "/Length " + std::to_string(pic.data.size()) + nl + ">>" + nl + "stream" + nl;
    out_ += pic.data;
    out_ += nl + "endstream" + nl + "endobj" + nl;
    if (!pic.palette.empty()) {
        startObject(p.object + 1);
        out_ += nl + "<< /Length " + std::to_string(pic.palette.size()) + " >>" + nl + "stream" + nl +
                pic.palette + nl + "endstream" + nl + "endobj" + nl;
    }
    p.written = true;
    p.picture.data.clear();
    p.picture.data.shrink_to_fit();
}

bool TPdf::Pdfclose() {
    if (!open_) return false;
    if (pageOpen_ || pages_.empty()) {
        beginPageIfNone(); // a document needs a page, if only an empty one
        Pdfclosepage();
    }
    const std::string nl(crlf);
    startObject(1);
    out_ += nl + "<<" + nl + "/Type /Pages /Count " + std::to_string(pages_.size()) + nl + "/Kids [";
    for (int page : pages_)
        out_ += " " + std::to_string(page) + " 0 R";
    out_ += " ]" + nl + ">>" + nl + "endobj" + nl;

    const int info = lastObject_ + 1, catalog = info + 1, outlines = info + 2;
    startObject(info);
    out_ += nl + "<< /Title ()" + nl + "/Producer ()" + nl + "/Author " + infoString(author_) + nl +
            "/Creator ()" + nl + "/Subject " + infoString(subject_) + nl + "/Keywords " +
            infoString(keywords_) + nl + "/CreationDate (" + creationDate() + ")" + nl + ">>" + nl +
            "endobj" + nl;
    startObject(catalog);
    out_ += nl + "<< /Type /Catalog /Pages 1 0 R /Outlines " + std::to_string(outlines) + " 0 R >>" + nl +
            "endobj" + nl;
    startObject(outlines);
    out_ += nl + "<< /Type /Outlines /Count 0 >>" + nl + "endobj" + nl;

    out_ += nl;
    const std::size_t xref = out_.size();
    out_ += "xref" + nl + "0 " + std::to_string(outlines + 1) + nl + "0000000000 65535 f" + nl;
    char entry[32];
    for (int i = 1; i <= outlines; ++i) {
        const std::size_t at =
            std::size_t(i) < offsets_.size() ? offsets_[std::size_t(i)] : std::string::npos;
        if (at == std::string::npos)
            std::snprintf(entry, sizeof entry, "0000000000 65535 f\r\n");
        else
            std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", at);
        out_ += entry;
    }
    out_ += "trailer << /Size " + std::to_string(outlines + 1) + " /Root " + std::to_string(catalog) +
            " 0 R /Info " + std::to_string(info) + " 0 R >>" + nl + "startxref" + nl + std::to_string(xref) +
            nl + "%%EOF" + nl;

    const int error = host::replaceFile(path_, out_);
    const std::string path = path_;
    static_cast<PdfState&>(*this) = PdfState();
    if (error != 0) {
        path_ = path;
        reportFailure(error);
        path_.clear();
        return false;
    }
    return true;
}

void TPdf::reportFailure(int error) const {
    core::showErrorMessage(Value(core::translate(Text("No se pudo grabar el archivo "), 0) + Text(path_) +
                                 " (" + Text(std::to_string(error)) + ")"));
}

// --- page set-up ---

void TPdf::Pdfpagesize(Value size) {
    const Text name = size.isText() ? size.text().trimmed().upper() : Text("LETTER");
    if (name.empty() && !size.isNil()) {
        // A size of its own (no standard name) stays as it was, turned to the orientation.
    } else {
        const PageSize* found = &pageSizes[0];
        for (const PageSize& p : pageSizes)
            if (name == p.name) found = &p;
        sizeName_ = Text(found->name);
        width_ = found->width;
        height_ = found->height;
    }
    const bool landscape = orientation_ == "L";
    if (landscape != (width_ > height_)) std::swap(width_, height_);
}

void TPdf::Pdfpageorient(Value orient) {
    if (orient.isText())
        orientation_ = orient.text().trimmed().upper() == "L" ? Text("L") : Text("P");
    else
        orientation_ = Text(publicLandscape() ? "L" : "P");
    Pdfpagesize(Value(sizeName_));
}

void TPdf::Pdfsetlpi(Value lpi) {
    static constexpr int allowed[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 48};
    const long long n = lpi.isNumber() ? lpi.integer() : 6;
    lpi_ = std::find(std::begin(allowed), std::end(allowed), n) != std::end(allowed) ? int(n) : 6;
}

void TPdf::Pdfsetfont(Value family, Value style, Value fontSize) {
    const Text name = family.isText() ? family.text().trimmed().upper() : Text("TIMES");
    const std::size_t base = name == "TIMES" ? 0 : name == "HELVETICA" ? 4 : 8;
    const long long s = style.isNumber() ? std::clamp<long long>(style.integer(), 0, 3) : 0;
    font_ = base + std::size_t(s);
    fontSize_ = fontSize.isNumber() ? fontSize.number() : 10;
    if (!pageOpen_) return; // noted when a page takes it
    if (std::find(pageFonts_.begin(), pageFonts_.end(), font_) == pageFonts_.end())
        pageFonts_.push_back(font_);
    if (!fontIndex(font_)) fonts_.emplace_back(font_, reserveObject());
}

void TPdf::Pdfdrawheader() {
    if (!marginsPending_) return;
    top_ = 1;
    left_ = 10;
    bottom_ = height_ * lpi_ - 1;
}

void TPdf::Pdfmargins(Value top, Value left, Value bottom) {
    if (top.isNumber()) top_ = top.number();
    if (left.isNumber()) left_ = left.number();
    if (bottom.isNumber()) bottom_ = bottom.number();
    marginsPending_ = false;
}

long long TPdf::Pdfpagenum(Value n) {
    if (n.isNumber() && n.integer() > 0) pageNumber_ = n.integer();
    return pageNumber_;
}

Text TPdf::Getpagetype(double width, double height) {
    for (const PageSize& p : pageSizes)
        if ((p.width == width && p.height == height) || (p.width == height && p.height == width))
            return Text(p.name);
    return Text();
}

Value TPdf::Pdfgetfontinfo(Text what) const {
    if (what.trimmed().upper() == "NAME") return Value(Text(familyNames[font_ / 4]));
    return Value(static_cast<long long>(font_ % 4));
}

// --- pictures ---

xb::Array TPdf::Pdfimageinfo(Text file) {
    const Text upper = file.trimmed().upper();
    if (upper.endsWith(".TIF") || upper.endsWith(".TIFF")) return Pdftiffinfo(file);
    if (upper.endsWith(".JPG") || upper.endsWith(".JPEG")) return Pdfjpeginfo(file);
    if (upper.endsWith(".PNG")) return Pdfpnginfo(file);
    return xb::Array();
}
xb::Array TPdf::Pdfjpeginfo(Text file) {
    return jpegInformation(file.trimmed().str());
}
xb::Array TPdf::Pdfpnginfo(Text file) {
    return pngInformation(file.trimmed().str());
}
xb::Array TPdf::Pdftiffinfo(Text file) {
    return tiffInformation(file.trimmed().str());
}

void TPdf::Pdfimage(Text file, Value row, Value col, Value width, Value height, Value, Value xScale,
                    Value yScale) {
    if (!open_) return;
    const std::string path = file.trimmed().str();
    const std::string key = sameNameKey(path);
    std::size_t index = 0;
    while (index < pictures_.size() && sameNameKey(pictures_[index].path) != key)
        ++index;
    if (index == pictures_.size()) {
        std::optional<PdfPicture> picture = loadPdfPicture(path, level_);
        if (!picture) return; // no picture to place
        pictures_.push_back(Picture{path, 0, std::move(*picture), false});
    }
    beginPageIfNone();
    const PdfPicture& p = pictures_[index].picture;
    auto positive = [](const Value& v, double otherwise) {
        return v.isNumber() && v.number() != 0 ? v.number() : otherwise;
    };
    placements_.push_back(Placement{index, row.isNumber() ? row.number() : row_,
                                    col.isNumber() ? col.number() : 0, positive(width, p.width),
                                    positive(height, p.height), xScale.isNumber() ? xScale.number() : 0,
                                    yScale.isNumber() ? yScale.number() : 0});
}

// --- text ---

Text TPdf::Pdfstringb(Text text) {
    Text out;
    out.reserve(text.size());
    for (char c : text.view()) {
        if (c == '\\' || c == '(' || c == ')') out += '\\';
        out += c;
    }
    return out;
}

void TPdf::Pdfatsay(Value text, Value row, Value col, Value, Value) {
    if (!open_ || !text.isText()) return;
    Text t = text.text();
    if (const std::size_t at = t.find("#pagenumber#"); at != std::string::npos)
        t = t.substr(0, at) + Text(std::to_string(pageNumber_)) + t.substr(at + 12);
    if (t.empty()) return;
    beginPageIfNone();
    if (!fontIndex(font_) || std::find(pageFonts_.begin(), pageFonts_.end(), font_) == pageFonts_.end())
        Pdfsetfont(Value(Text(familyNames[font_ / 4])), Value(static_cast<long long>(font_ % 4)),
                   Value(fontSize_));
    const double y = row.isNumber() ? row.number() : row_;
    const double x = col.isNumber() ? col.number() : 0;
    if (underline_) Pdfunder(t, Value(), x, y);
    if (overline_) Pdfover(t, Value(), x, y);
    const std::string place = fixed(x, 2) + " " + fixed(y, 2) + " Td (" + Pdfstringb(t).str() + ") Tj ET";
    if (font_ != lastFont_ || fontSize_ != lastSize_)
        content_ +=
            "\r\nBT /Fo" + std::to_string(fontIndex(font_)) + " " + fixed(fontSize_, 2) + " Tf " + place;
    else
        content_ += "\r\nBT " + place;
    lastFont_ = font_;
    lastSize_ = fontSize_;
}

double TPdf::Pdf_Str_Width(Text text, Value length, Value font, Value fontSize) const {
    const std::size_t f = font.isNumber() && font.integer() >= 1 && font.integer() <= 12
                              ? std::size_t(font.integer() - 1)
                              : font_;
    const double size = fontSize.isNumber() ? fontSize.number() : fontSize_;
    std::size_t count = text.size();
    if (length.isNumber() && length.integer() >= 0) count = std::min(count, std::size_t(length.integer()));
    double width = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char c = text.byte(i);
        width += size * metrics_.width(int(f / 4), int(f % 4), c) / 1000.0;
        if (c == ' ') width += 1;
    }
    return width;
}

void TPdf::drawLine(double x, double y, double width) {
    if (width == 0) return;
    content_ += "\r\nq\r\n1 w\r\n0 J\r\n[] 0 d\r\n" + num(x) + " " + num(y) + " m\r\n" + num(x + width) +
                " " + num(y) + " l\r\nS\r\nQ ";
}

void TPdf::Pdfunder(Text text, Value length, double x, double y) {
    if (!open_) return;
    beginPageIfNone();
    if (!text.empty() && (text.byte(text.size() - 1) == 255 || text.byte(text.size() - 1) == 254))
        text = text.substr(0, text.size() - 1);
    drawLine(x, y, Pdf_Str_Width(text, length, Value(), Value()));
}

// The overline runs above the capitals, at four fifths of the size over the base line.
void TPdf::Pdfover(Text text, Value length, double x, double y) {
    if (!open_) return;
    beginPageIfNone();
    if (!text.empty() && (text.byte(text.size() - 1) == 255 || text.byte(text.size() - 1) == 254))
        text = text.substr(0, text.size() - 1);
    drawLine(x, y + fontSize_ * 0.8, Pdf_Str_Width(text, length, Value(), Value()));
}

bool TPdf::Setoverline(bool on) {
    return std::exchange(overline_, on);
}
bool TPdf::Setunderline(bool on) {
    return std::exchange(underline_, on);
}

// --- drawing operators ---

void TPdf::append(std::string_view operators) {
    if (!open_) return;
    beginPageIfNone();
    content_ += operators;
}

void TPdf::Pdf_Rect(double x, double y, double w, double h) {
    append("\r\n" + num(x) + " " + num(y) + " " + num(w) + " " + num(h) + "  re\r\n");
}
void TPdf::Pdf_Stroke() {
    append("\r\nS\r\n");
}
void TPdf::Pdfmoveto(double x, double y) {
    append("\r\n" + num(x) + " " + num(y) + " m\r\n");
}
void TPdf::Pdflineto(double x, double y) {
    append("\r\n" + num(x) + " " + num(y) + " l\r\n");
}
void TPdf::Pdfsetlinewidth(double n) {
    append("\r\n" + num(n) + " w\r\n");
}
void TPdf::Pdfsetlinecap(double n) {
    append("\r\n" + num(n) + " J\r\n");
}
void TPdf::Pdfsetdash(double on, double off) {
    if (on == 0 && off == 0)
        append("\r\n[] 0 d");
    else
        append("\r\n[" + num(on) + " " + num(off) + "]0 d");
}
Value TPdf::Pdfsave(bool add) {
    if (!add) return Value(Text("\r\nq"));
    append("\r\nq");
    return Value();
}
Value TPdf::Pdfrestore(bool add) {
    if (!add) return Value(Text("\r\nQ "));
    append("\r\nQ ");
    lastFont_ = SIZE_MAX; // the font chosen inside went with the state
    return Value();
}
void TPdf::Pdfsetrgbcolor(double r, double g, double b) {
    const std::string c = colour(r) + " " + colour(g) + " " + colour(b);
    append("\r\n" + c + " rg \r\n" + c + " RG ");
}
void TPdf::Pdfsetrgbcolorfill(double r, double g, double b) {
    append("\r\n" + colour(r) + " " + colour(g) + " " + colour(b) + " rg ");
}
Value TPdf::Pdfscale(double sx, double sy, bool add) {
    const std::string op = "\r\n" + num(sx) + " 0 0 " + num(sy) + " 0 0 cm";
    if (!add) return Value(Text(op));
    append(op);
    return Value();
}
void TPdf::Pdftranslate(double x, double y) {
    if (x == 0 && y == 0) return;
    append("\r\n 1 0 0 1 " + num(x) + " " + num(y) + " cm");
}
void TPdf::Pdfrotate(double degrees) {
    if (degrees == 0) return;
    const double r = degrees * std::acos(-1.0) / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    append("\r\n" + num(c) + " " + num(s) + " " + num(-s) + " " + num(c) + " 0 0 cm");
}
void TPdf::Pdfclosepath() {
    append("\r\nh");
}
void TPdf::Pdfendpath() {
    append("\r\nn");
}
void TPdf::Pdfcurveto(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (x2 == x3 && y2 == y3)
        append("\r\n" + num(x1) + " " + num(y1) + " " + num(x3) + " " + num(y3) + " y");
    else
        append("\r\n" + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + num(x3) + " " +
               num(y3) + " c");
}

void TPdf::Pdfinfo(Text subject, Text author, Text keywords, Text other) {
    subject_ = subject;
    author_ = author;
    keywords_ = keywords;
    other_ = other;
}

// --- binding ---

void bindPdfWriter(xb::Runtime& rt) {
    rt.defineClass<TPdf>("TPDF")
        .method("New", &TPdf::New)
        .method("Pdfnewpage", &TPdf::Pdfnewpage)
        .method("Pdfclosepage", &TPdf::Pdfclosepage)
        .method("Pdfclose", &TPdf::Pdfclose)
        .method("Pdfpagesize", &TPdf::Pdfpagesize)
        .method("Pdfpageorient", &TPdf::Pdfpageorient)
        .method("Pdfsetlpi", &TPdf::Pdfsetlpi)
        .method("Pdfsetfont", &TPdf::Pdfsetfont)
        .method("Pdfdrawheader", &TPdf::Pdfdrawheader)
        .method("Pdfmargins", &TPdf::Pdfmargins)
        .method("Pdfimageinfo", &TPdf::Pdfimageinfo)
        .method("Pdftiffinfo", &TPdf::Pdftiffinfo)
        .method("Pdfjpeginfo", &TPdf::Pdfjpeginfo)
        .method("Pdfpnginfo", &TPdf::Pdfpnginfo)
        .method("Pdfimage", &TPdf::Pdfimage)
        .method("Pdfatsay", &TPdf::Pdfatsay)
        .method("Pdfgetfontinfo", &TPdf::Pdfgetfontinfo)
        .method("Pdfpagenum", &TPdf::Pdfpagenum)
        .method(
            "Pdfstringb", +[](TPdf&, Text t) { return TPdf::Pdfstringb(t); })
        .method(
            "Getpagetype", +[](TPdf&, double w, double h) { return TPdf::Getpagetype(w, h); })
        .method("Settop", &TPdf::Settop)
        .method("Setleft", &TPdf::Setleft)
        .method("Setbottom", &TPdf::Setbottom)
        .method("Pdf_Rect", &TPdf::Pdf_Rect)
        .method("Pdf_Stroke", &TPdf::Pdf_Stroke)
        .method("Setoverline", &TPdf::Setoverline)
        .method("Setunderline", &TPdf::Setunderline)
        .method("Pdfmoveto", &TPdf::Pdfmoveto)
        .method("Pdflineto", &TPdf::Pdflineto)
        .method("Pdfsetlinewidth", &TPdf::Pdfsetlinewidth)
        .method("Pdfsetlinecap", &TPdf::Pdfsetlinecap)
        .method("Pdfsetdash", &TPdf::Pdfsetdash)
        .method("Pdfsave", &TPdf::Pdfsave, xb::defaults(true))
        .method("Pdfrestore", &TPdf::Pdfrestore, xb::defaults(true))
        .method("Pdfunder", &TPdf::Pdfunder)
        .method("Pdfover", &TPdf::Pdfover)
        .method("Pdf_Str_Width", &TPdf::Pdf_Str_Width)
        .method("Pdfsetrgbcolor", &TPdf::Pdfsetrgbcolor)
        .method("PDF_setrgbcolor_fill", &TPdf::Pdfsetrgbcolorfill)
        .method("Pdfscale", &TPdf::Pdfscale, xb::defaults(true))
        .method("Pdftranslate", &TPdf::Pdftranslate)
        .method("Pdfrotate", &TPdf::Pdfrotate)
        .method("Pdfclosepath", &TPdf::Pdfclosepath)
        .method("Pdfendpath", &TPdf::Pdfendpath)
        .method("Pdfcurveto", &TPdf::Pdfcurveto)
        .method("Pdfcomplevel", &TPdf::Pdfcomplevel)
        .method("Pdfinfo", &TPdf::Pdfinfo);
    // FILEPOS(h): a file's current offset; PDFM2X(n): n as it is.
    rt.function("FILEPOS", [](Value handle) {
        std::vector<Value> args{handle, Value(0LL), Value(1LL)};
        return xb::runtime().call("FSEEK", Args(args));
    });
    rt.function("PDFM2X", [](Value n) { return n; });
}

} // namespace output
