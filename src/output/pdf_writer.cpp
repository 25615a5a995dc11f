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
#include <utility>
#include <zlib.h>

namespace output {

namespace {

// Builds a PDF in memory and writes it to disk when the document closes. New sets up the slots of
// aReport, the array that holds the document's state and that scripts can reach too. Drawing
// methods gather operators in the content slot, beginning a page when none is open, while pictures
// are noted as placements. Pdfclosepage turns all this into numbered objects in out_, and
// startObject records their offsets. Pdfclose adds the page tree, the information and the
// cross-reference table, which needs those offsets, and saves the whole.
constexpr std::string_view crlf = "\r\n";

// The order carries meaning: four styles to a family, plain, bold, italic, bold italic.
// Helvetica-Bold has index 5, so 5 / 4 = 1 is its family and 5 % 4 = 1 its style. Slots and
// scripts use the index plus one.
constexpr const char* fontNames[12] = {
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};
constexpr const char* familyNames[3] = {"Times", "Helvetica", "Courier"};

// Sizes in points, in the direction they are usually named; Pdfpagesize swaps the sides to suit
// the orientation.
struct PageSize {
    const char* name;
    double width, height;
};
// LETTER must stay first: Pdfpagesize falls back on the first entry for a name it does not find.
constexpr PageSize pageSizes[] = {
    {"LETTER", 612, 792}, {"LEGAL", 612, 1008}, {"LEDGER", 1224, 792}, {"A4", 595, 842}, {"A3", 842, 1190}};

// A number in an operator: whole numbers bare, others with up to four decimals.
std::string num(double n) {
    // Infinity and not-a-number would print as words, which no operator takes.
    if (!std::isfinite(n)) n = 0;
    char buffer[64];
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", n);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.4f", n);
        std::string s(buffer);
        // 2.5000 becomes 2.5, and 3.00001, printed as 3.0000, becomes "3." and then "3". The loop
        // ends at the decimal point at the latest.
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
        // A tiny negative number such as -0.00001 prints as -0.0000 and ends up here as "-0".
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

// Scripts give colours from 0 to 255 and PDF takes 0 to 1: 128 becomes 0.5020. Values outside the
// range are brought to its ends.
std::string colour(double c) {
    return fixed(std::clamp(c, 0.0, 255.0) / 255.0, 4);
}

// A text string of the information dictionary: a literal when it is plain ASCII, else UTF-16
// with its byte-order mark, which every reader takes whatever its own code page.
std::string infoString(const Text& text) {
    const bool ascii = std::all_of(text.view().begin(), text.view().end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return "(" + TPdf::Pdfstringb(text).str() + ")";
    // The code page text goes through UTF-8, which the loop below decodes into code points and
    // writes as hexadecimal UTF-16 units.
    const std::string utf8 = host::ansiToUtf8(text.view());
    std::string hex = "<FEFF";
    char buffer[8];
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        unsigned cp = b;
        std::size_t n = 1;
        // A three-byte sequence: E2 82 AC gives 20AC. The length test keeps a sequence cut off at
        // the end from being read past the string.
        if (b >= 0xE0 && i + 2 < utf8.size()) {
            cp = (b & 0x0Fu) << 12 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6 |
                 (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            n = 3;
        } else if (b >= 0xC0 && i + 1 < utf8.size()) {
            // A two-byte sequence: C3 A9 gives 3 * 64 + 41 = 233, written as 00E9.
            cp = (b & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            n = 2;
        }
        // Four digits make one UTF-16 unit, so a character here takes a single unit and no
        // surrogate pairs are formed.
        std::snprintf(buffer, sizeof buffer, "%04X", cp & 0xFFFFu);
        hex += buffer;
        i += n;
    }
    return hex + ">";
}

std::string creationDate() {
    const std::time_t now = std::time(nullptr);
    // localtime answers a buffer that other calls share, so its contents are copied at once.
    // Should it fail, the fields stay zero instead of undefined.
    std::tm local{};
    if (const std::tm* t = std::localtime(&now)) local = *t;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "D:%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

std::string deflate(const std::string& bytes, int level) {
    // compressBound gives the largest size the result can have; compress2 then replaces it with
    // the real one, to which the string is cut. A failure yields an empty string.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), level) != Z_OK)
        return std::string();
    out.resize(size);
    return out;
}

// Makes different spellings of one path meet in the same key, so a picture is loaded and embedded
// once. A path that cannot be resolved is compared as it was given.
std::string sameNameKey(const std::string& path) {
    const std::string resolved = host::resolve(path);
    return host::foldCase(resolved.empty() ? path : resolved);
}

// Whether a file can be made under this name: its folder takes a new file beside it.
bool canCreate(const std::string& path) {
    if (path.empty() || host::folderExists(path)) return false;
    // The test uses a neighbouring name, so a file already standing under the real name is not
    // touched before the document is saved.
    const std::string probe = path + ".~new";
    host::IoResult result;
    host::File f = host::File::createNew(probe, host::Share::Exclusive, &result);
    if (!f.isOpen()) return result.error == 183; // a leftover probe: the folder is there
    // The probe is open for exclusive use, so it is closed before it is removed.
    f.close();
    host::removeFile(probe);
    return true;
}

// Reads the script variable LLANDSCAPE. When it does not exist or is not logical, the answer is
// false, which means portrait.
bool publicLandscape() {
    xb::Runtime& rt = xb::runtime();
    const xb::Cell* cell = rt.variable(rt.symbol("LLANDSCAPE"));
    return cell && cell->value.deref().isLogical() && cell->value.deref().logical();
}

} // namespace

// --- the slots ---

double PdfReport::number(PdfSlot s, double otherwise) const {
    // Slot numbers count from 1. Scripts can put anything into a slot, so a value of another type
    // gives the caller's default.
    const Value& v = slots_[s - 1];
    return v.isNumber() ? v.number() : otherwise;
}

long long PdfReport::integer(PdfSlot s, long long otherwise) const {
    const Value& v = slots_[s - 1];
    return v.isNumber() ? v.integer() : otherwise;
}

bool PdfReport::logical(PdfSlot s) const {
    const Value& v = slots_[s - 1];
    return v.isLogical() && v.logical();
}

Text PdfReport::text(PdfSlot s) const {
    return slots_[s - 1].text();
}

xb::Array PdfReport::list(PdfSlot s) const {
    // A slot that holds no array gets a fresh one, and that same array is answered: what callers
    // append to the answer becomes part of the document.
    Value& v = slots_[s - 1];
    if (!v.isArray()) v = Value(xb::Array());
    return v.array();
}

double PdfReport::itemNumber(const Value& row, std::size_t n, double otherwise) {
    const Value v = item(row, n);
    return v.isNumber() ? v.number() : otherwise;
}

PdfReport TPdf::report() {
    // A script may have replaced aReport or made it shorter. It is made whole here, so the slot
    // readers can index it without a test of their own.
    if (!aReport.value().isArray()) aReport = xb::Array(slotCount);
    xb::Array slots = aReport();
    if (slots.size() < slotCount) slots.resize(slotCount);
    return PdfReport(slots);
}

PdfReport TPdf::report() const {
    // In a const method a missing array is stood in for by one that is not kept, so reads find
    // empty slots and give their defaults.
    xb::Array slots = aReport.value().isArray() ? aReport() : xb::Array();
    if (slots.size() < slotCount) slots.resize(slotCount);
    return PdfReport(slots);
}

// An index from 0 for fontNames and the widths. The slot counts from 1, and a number outside 1 to
// 12 is brought to the nearer end.
std::size_t TPdf::currentFont() const {
    return std::size_t(std::clamp(report().integer(slotFont, 1), 1LL, 12LL) - 1);
}

// Takes the next object number after the last one reserved. Numbers must be taken while a page is
// open, since Pdfclosepage writes the objects numbered past that page's own four.
int TPdf::reserveObject() {
    const PdfReport r = report();
    const long long n = r.integer(slotReserved) + 1;
    r.set(slotReserved, n);
    return int(n);
}

// The argument counts from 0, while the list holds numbers from 1. The answer is the position from
// 1, which also makes the font's name in the file (/Fo1, /Fo2), or 0 when the document does not
// have it yet.
std::size_t TPdf::fontIndex(std::size_t font) const {
    const xb::Array fonts = report().list(slotFonts);
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (PdfReport::itemNumber(fonts[i], fontNumber) == double(font + 1)) return i + 1;
    return 0;
}

// Compares resolved names, because the list keeps paths as the script wrote them. 0 means that the
// document does not have the picture.
std::size_t TPdf::pictureIndex(const std::string& path) const {
    const std::string key = sameNameKey(path);
    const xb::Array pictures = report().list(slotPictures);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (sameNameKey(PdfReport::item(pictures[i], pictureFile).text().trimmed().str()) == key)
            return i + 1;
    return 0;
}

const PdfPicture* TPdf::prepared(const std::string& path) {
    const std::string key = sameNameKey(path);
    // A picture loaded once is kept under its key, with the compression level of that moment. A
    // failed load is not kept, so a later call tries the file again.
    if (auto at = pictures_.find(key); at != pictures_.end()) return &at->second;
    std::optional<PdfPicture> picture = loadPdfPicture(path, level());
    if (!picture) return nullptr;
    return &pictures_.emplace(key, std::move(*picture)).first->second;
}

namespace {

// The state of a new document, with the slots' initial values.
xb::Array initialSlots(const std::string& path, const Value& unused, double width, double height) {
    xb::Array slots(slotCount);
    const PdfReport r(slots);
    xb::Array names;
    for (const char* name : fontNames)
        names.append(Value(Text(name)));
    xb::Array widths;
    // The widths go into a slot as one flat list, and Pdf_Str_Width reads them from there, not
    // from the metrics.
    const PdfFontMetrics metrics = installationFontMetrics();
    widths.items().reserve(metrics.values().size());
    for (std::int16_t w : metrics.values())
        widths.append(Value(static_cast<long long>(w)));

    r.set(slotFont, 1LL);
    r.set(slotFontSize, 10LL);
    r.set(slotLpi, 6LL);
    // The name is empty when the sides match no standard size, and Pdfpagesize then keeps the
    // sides as given.
    r.set(slotSizeName, TPdf::Getpagetype(width, height));
    r.set(slotOrientation, Text(width < height ? "P" : "L"));
    r.set(slotWidth, width);
    r.set(slotHeight, height);
    r.set(slotNewArgument, unused.isNil() ? Value(200LL) : unused);
    r.set(slotPageNumber, 0LL);
    r.set(slotRow, 0LL);
    r.set(slotLastFont, 0LL);
    r.set(slotLastSize, 0LL);
    r.set(slotContent, Text());
    // Number 1 is set aside for the page tree, which is written last. The first page therefore
    // starts at 2.
    r.set(slotLastObject, 1LL);
    r.set(slotOffset, 0LL);
    r.set(slotFontNames, names);
    r.set(slotMarginsPending, true);
    r.set(slotUnused18, false);
    // The last of the first page's four numbers, 2 to 5, so the first font or picture gets 6.
    r.set(slotReserved, 5LL);
    r.set(slotTop, 1LL);
    r.set(slotLeft, 10LL);
    r.set(slotBottom, height * 6 - 1);
    r.set(slotFile, Text(path));
    r.set(slotPages, xb::Array());
    // The list is indexed by object number, so it begins with places for object 0 and the page
    // tree.
    r.set(slotOffsets, xb::Array{Value(0LL), Value(0LL)});
    r.set(slotOutlines, xb::Array());
    r.set(slotPageHeaders, xb::Array());
    r.set(slotFonts, xb::Array());
    r.set(slotPictures, xb::Array());
    r.set(slotPlacements, xb::Array());
    r.set(slotPageFonts, xb::Array());
    r.set(slotWidths, widths);
    for (PdfSlot s : {slotOther, slotSubject, slotAuthor, slotKeywords})
        r.set(s, Text());
    r.set(slotOverline, false);
    r.set(slotUnderline, false);
    r.set(slotLevel, 0LL);
    return slots;
}

} // namespace

// --- the document ---

Value TPdf::New(const Text& file, const Value& unused, const Value& height, const Value& width) {
    // Whatever an earlier document had gathered is dropped without being saved, so a writer in use
    // must be closed before this.
    open_ = pageOpen_ = false;
    pendingState_.clear();
    out_.clear();
    pictures_.clear();
    const std::string path = file.trimmed().str();
    // Nil tells the caller that the file cannot be made. The slots are still untouched here, and
    // the document counts as closed.
    if (!canCreate(path)) return Value();
    aReport = initialSlots(path, unused, width.isNumber() ? width.number() : 595,
                           height.isNumber() ? height.number() : 842);
    out_ = "%PDF-1.3\r\n%\xE2\xE3\xCF\xD3\r\n"; // the second line tells transfer programs the file is binary
    report().set(slotOffset, static_cast<long long>(out_.size()));
    open_ = true;
    return Value(xb::Ref<xb::Object>(this));
}

void TPdf::Pdfnewpage(const Value& size, const Value& orient, const Value& lpi, const Value& family,
                      const Value& style, const Value& fontSize) {
    if (!open_) return;
    // An open page is closed first, so its contents are written out before the lists below are
    // emptied.
    if (pageOpen_) Pdfclosepage();
    const PdfReport r = report();
    r.set(slotPageFonts, xb::Array());
    r.set(slotPlacements, xb::Array());
    r.set(slotPageNumber, r.integer(slotPageNumber) + 1);
    // Must come before the pending operators are handed over: with no page open, appendState would
    // put them back among the pending ones.
    pageOpen_ = true;
    // Colours, line widths and the like set while no page was open were held back, and they go
    // first into the new page.
    if (!pendingState_.empty()) {
        const std::string state = std::move(pendingState_);
        pendingState_.clear();
        appendState(state);
    }
    const std::size_t font = currentFont();
    // The size comes before the orientation, because Pdfpageorient applies the size name in force
    // again and turns its sides.
    Pdfpagesize(size.isText() ? size : Value(r.text(slotSizeName)));
    Pdfpageorient(orient.isText() ? orient : Value(r.text(slotOrientation)));
    Pdfsetlpi(lpi.isNumber() ? lpi : Value(r.integer(slotLpi, 6)));
    // Runs with the page open, so Pdfsetfont lists the font among those of this page. A value not
    // given keeps the family, style or size in force.
    Pdfsetfont(family.isText() ? family : Value(Text(familyNames[font / 4])),
               style.isNumber() ? style : Value(static_cast<long long>(font % 4)),
               fontSize.isNumber() ? fontSize : Value(r.number(slotFontSize, 10)));
    // After the lines per inch, from which the default bottom margin is worked out.
    Pdfdrawheader();
    r.set(slotRow, 0LL);
    // Zero matches no font, so the first text of the page names its font. A page's contents start
    // without one, whatever the page before had chosen.
    r.set(slotLastFont, 0LL);
    r.set(slotLastSize, 0LL);
}

// The nil values make the page take size, orientation, lines per inch and font from the slots.
void TPdf::beginPageIfNone() {
    if (open_ && !pageOpen_) Pdfnewpage(Value(), Value(), Value(), Value(), Value(), Value());
}

// Must be called exactly when the object is about to be added, since the offset recorded is the
// present length of out_. Numbers jumped over stay without an offset and become free entries in
// the table.
void TPdf::startObject(int number) {
    const xb::Array offsets = report().list(slotOffsets);
    if (offsets.size() <= std::size_t(number)) offsets.resize(std::size_t(number) + 1);
    offsets[std::size_t(number)] = Value(static_cast<long long>(out_.size()));
    out_ += std::to_string(number) + " 0 obj";
}

// A picture that the page places, with the picture's position in the document's list (from 1
// in slot 29).
struct TPdf::PagePicture {
    std::size_t picture;
    double row, col, width, height, xScale, yScale;
};

// The page object n, with its resources n + 1 and contents n + 2, joins the document's pages.
void TPdf::writePageObject(const PdfReport& r, int n) {
    const std::string nl(crlf);
    startObject(n);
    // The resources and contents are named before they are written, and the parent is written at
    // the very end; the cross-reference table makes such forward references possible.
    out_ += nl + "<<" + nl + "/Type /Page /Parent 1 0 R" + nl + "/Resources " + std::to_string(n + 1) +
            " 0 R" + nl + "/MediaBox [ 0 0 " + fixed(r.number(slotWidth), 2) + " " +
            fixed(r.number(slotHeight), 2) + " ]" + nl + "/Contents " + std::to_string(n + 2) + " 0 R" + nl +
            ">>" + nl + "endobj" + nl;
    r.list(slotPages).append(Value(static_cast<long long>(n)));
}

// The page's resources, object n + 1: its fonts and pictures. What the page places, for its
// contents.
std::vector<TPdf::PagePicture> TPdf::writeResourcesObject(const PdfReport& r, int n) {
    const std::string nl(crlf);
    startObject(n + 1);
    out_ += nl + "<<" + nl + "/ColorSpace << /DeviceRGB /DeviceGray >>" + nl +
            "/ProcSet [ /PDF /Text /ImageB /ImageC ]";
    writeFontResources(r);
    std::vector<std::size_t> listed;
    // Fills listed as well, which the next call needs to name the pictures in the resources.
    std::vector<PagePicture> placed = pagePictures(r, listed);
    writePictureResources(r, listed);
    out_ += nl + ">>" + nl + "endobj" + nl;
    return placed;
}

// The fonts the page uses, each once whatever a script left in the list; a font new to the
// document takes a number reserved for it.
void TPdf::writeFontResources(const PdfReport& r) {
    const std::string nl(crlf);
    const xb::Array pageFonts = r.list(slotPageFonts);
    std::vector<std::size_t> listedFonts;
    for (const Value& f : pageFonts) {
        // Scripts can reach this list, so anything that is not a font number from 1 to 12 is
        // passed over.
        if (!f.isNumber() || f.integer() < 1 || f.integer() > 12) continue;
        const std::size_t font = std::size_t(f.integer() - 1);
        if (std::find(listedFonts.begin(), listedFonts.end(), font) != listedFonts.end()) continue;
        if (!fontIndex(font))
            r.list(slotFonts).append(
                xb::Array{Value(f.integer()), Value(static_cast<long long>(reserveObject()))});
        listedFonts.push_back(font);
    }
    if (listedFonts.empty()) return;
    const xb::Array fonts = r.list(slotFonts);
    out_ += nl + "/Font" + nl + "<<";
    for (std::size_t font : listedFonts) {
        // The position in the document's list gives the name, the same one that Pdfatsay writes in
        // its operators.
        const std::size_t k = fontIndex(font);
        out_ += nl + "/Fo" + std::to_string(k) + " " +
                std::to_string(long(PdfReport::itemNumber(fonts[k - 1], fontObject))) + " 0 R";
    }
    out_ += nl + ">>";
}

// The page's placements, each with the picture it shows; a picture new to the document joins
// its list. Each picture the page shows is listed once, however often the page places it.
std::vector<TPdf::PagePicture> TPdf::pagePictures(const PdfReport& r, std::vector<std::size_t>& listed) {
    std::vector<PagePicture> placed;
    const std::vector<Value> placements = r.list(slotPlacements).items();
    for (const Value& p : placements) {
        const std::string path = PdfReport::item(p, placedFile).text().trimmed().str();
        const PdfPicture* picture = prepared(path);
        // A placement whose file cannot be loaded is left out, and the page closes without it.
        if (!picture) continue;
        std::size_t k = pictureIndex(path);
        if (!k) {
            r.list(slotPictures)
                .append(xb::Array{Value(Text(path)), Value(0LL), Value(Pdfimageinfo(Text(path)))});
            // The new entry is the last, so the length of the list is its position from 1. Its
            // object number is 0 until writePictureResources reserves one.
            k = r.list(slotPictures).size();
        }
        // A width or height that is not a number falls back on the picture's own size in pixels.
        placed.push_back(
            PagePicture{k, PdfReport::itemNumber(p, placedRow), PdfReport::itemNumber(p, placedColumn),
                        PdfReport::itemNumber(p, placedWidth, picture->width),
                        PdfReport::itemNumber(p, placedHeight, picture->height),
                        PdfReport::itemNumber(p, placedXScale), PdfReport::itemNumber(p, placedYScale)});
        if (std::find(listed.begin(), listed.end(), k) == listed.end()) listed.push_back(k);
    }
    return placed;
}

// The pictures the page shows; one not yet written takes a number reserved for it (and one for
// its palette).
void TPdf::writePictureResources(const PdfReport& r, const std::vector<std::size_t>& listed) {
    if (listed.empty()) return;
    const std::string nl(crlf);
    const xb::Array pictures = r.list(slotPictures);
    out_ += nl + "/XObject" + nl + "<<";
    for (std::size_t k : listed) {
        Value& entry = pictures[k - 1];
        long long object = static_cast<long long>(PdfReport::itemNumber(entry, pictureObject));
        // Zero marks a picture not yet written. Pages after the first one to show it find its
        // number here and name it again.
        if (object <= 0) {
            object = reserveObject();
            const PdfPicture* picture = prepared(PdfReport::item(entry, pictureFile).text().trimmed().str());
            // The palette must get the number right after the picture's, because
            // writePictureObjects refers to it as object + 1. Nothing else may reserve a number in
            // between.
            if (picture && !picture->palette.empty()) reserveObject();
            xb::Array row = entry.array();
            if (row.size() < pictureObject) row.resize(pictureObject);
            row[pictureObject - 1] = Value(object);
        }
        out_ += nl + "/Image" + std::to_string(k) + " " + std::to_string(object) + " 0 R";
    }
    out_ += nl + ">>";
}

// The operators that draw a placed picture, inside the scale that the placement gives.
std::string TPdf::pictureOperators(const PagePicture& p) {
    const std::string nl(crlf);
    std::string operators;
    const bool scaled = p.xScale != 0 && p.yScale != 0;
    // With false, Pdfscale answers its operator instead of adding it to the page's content.
    if (scaled) operators += nl + "q" + Pdfscale(p.xScale, p.yScale, false).text().str();
    // An image fills a square of one by one, so the matrix carries the wanted width and height and
    // then the place. The row loses its decimals before the scale applies: 1887.5 at a scale of
    // 0.4 lands at 754.8.
    operators += nl + "q" + nl + num(p.width) + " 0 0 " + num(p.height) + " " + num(p.col) + " " +
                 num(std::trunc(p.row)) + " cm" + nl + "/Image" + std::to_string(p.picture) + " Do" + nl +
                 "Q ";
    // Closes the outer "q", so the scale ends with this picture.
    if (scaled) operators += nl + "Q ";
    return operators;
}

// The page's contents, object n + 2: the placed pictures, then what was drawn, compressed at the
// document's level; and their length, object n + 3.
void TPdf::writeContentObjects(const PdfReport& r, int n, const std::vector<PagePicture>& placed) {
    const std::string nl(crlf);
    std::string stream;
    // Pictures come first in the stream, so text and lines of the page lie over them, in whatever
    // order the script asked for them.
    for (const PagePicture& p : placed)
        stream += pictureOperators(p);
    stream += r[slotContent].bytes();
    if (level() > 0) stream = deflate(stream, level());
    startObject(n + 2);
    // The length is a reference to the next object. The filter is named under the same condition
    // as the compression above, and the two must stay in step.
    out_ += " << /Length " + std::to_string(n + 3) + " 0 R " + nl +
            (level() > 0 ? "/Filter/FlateDecode" + nl : "") + ">>" + nl + "stream" + nl;
    out_ += stream;
    out_ += nl + "endstream" + nl + "endobj" + nl;

    startObject(n + 3);
    // The size after compression, without the line break that stands before "endstream".
    out_ += nl + std::to_string(stream.size()) + nl + "endobj" + nl;
}

// Fonts and pictures new to the document were given numbers past the page's four: they are
// written right after it.
void TPdf::writeNewResources(const PdfReport& r, int n) {
    const xb::Array fonts = r.list(slotFonts);
    // Numbers past n + 3 were reserved while this page was open; those of earlier pages lie below
    // n. That keeps an object from being written twice.
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (PdfReport::itemNumber(fonts[i], fontObject) > n + 3) writeFontObject(fonts[i], i + 1);
    const xb::Array pictures = r.list(slotPictures);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (PdfReport::itemNumber(pictures[i], pictureObject) > n + 3)
            writePictureObjects(pictures[i], i + 1);
}

void TPdf::Pdfclosepage() {
    if (!open_ || !pageOpen_) return;
    const PdfReport r = report();
    // On the first page the last object is 1, so n is 2 and the page takes 2 to 5. If it brings
    // one font, that is 6, and the next page takes 7 to 10.
    const int n = int(r.integer(slotLastObject, 1)) + 1;

    writePageObject(r, n);
    // Must come before writeNewResources: fonts and pictures may get their numbers in here.
    const std::vector<PagePicture> placed = writeResourcesObject(r, n);
    writeContentObjects(r, n, placed);
    writeNewResources(r, n);

    // The last number used by this page and its new resources. Adding four sets aside the next
    // page's own objects, so that later reservations fall past them.
    const long long last = r.integer(slotReserved);
    r.set(slotLastObject, last);
    r.set(slotReserved, last + 4);
    r.set(slotContent, Text());
    r.set(slotPlacements, xb::Array());
    r.set(slotPageFonts, xb::Array());
    r.set(slotOffset, static_cast<long long>(out_.size()));
    pageOpen_ = false;
}

void TPdf::writeFontObject(const Value& entry, std::size_t k) {
    const std::string nl(crlf);
    const long long font =
        std::clamp<long long>(static_cast<long long>(PdfReport::itemNumber(entry, fontNumber, 1)), 1, 12);
    // The name comes from the slot, where a script may have put another; an empty one falls back
    // on the built-in name.
    Text name = report().list(slotFontNames).at1(std::size_t(font)).text().trimmed();
    if (name.empty()) name = Text(fontNames[font - 1]);
    startObject(int(PdfReport::itemNumber(entry, fontObject)));
    // The fonts are named and not embedded: these twelve belong to the standard fonts that PDF
    // readers supply themselves.
    out_ += nl + "<<" + nl + "/Type /Font" + nl + "/Subtype /Type1" + nl + "/Name /Fo" + std::to_string(k) +
            nl + "/BaseFont /" + name.str() + nl + "/Encoding /WinAnsiEncoding" + nl + ">>" + nl + "endobj" +
            nl;
}

void TPdf::writePictureObjects(const Value& entry, std::size_t k) {
    const std::string key = sameNameKey(PdfReport::item(entry, pictureFile).text().trimmed().str());
    const auto at = pictures_.find(key);
    if (at == pictures_.end()) return; // never placed, so never prepared
    PdfPicture& pic = at->second;
    const int object = int(PdfReport::itemNumber(entry, pictureObject));
    const std::string nl(crlf);
    startObject(object);
    out_ += nl + "<<" + nl + "/Type /XObject" + nl + "/Subtype /Image" + nl + "/Name /Image" +
            std::to_string(k) + nl;
    out_ += "/Filter [" + pic.filter + "]" + nl;
    if (!pic.decodeParms.empty()) out_ += "/DecodeParms [" + pic.decodeParms + "]" + nl;
    out_ += "/Width " + std::to_string(pic.width) + nl + "/Height " + std::to_string(pic.height) + nl +
            "/BitsPerComponent " + std::to_string(pic.bits) + nl;
    // An indexed colour space takes the highest index, not the count: a palette of 768 bytes has
    // 256 colours and gives 255. The colours themselves are in the object after this one.
    if (pic.palette.empty())
        out_ += "/ColorSpace " + pic.colourSpace + nl;
    else
        out_ += "/ColorSpace [/Indexed /DeviceRGB " + std::to_string(pic.palette.size() / 3 - 1) + " " +
                std::to_string(object + 1) + " 0 R]" + nl;
    if (!pic.decode.empty()) out_ += "/Decode " + pic.decode + nl;
    out_ += "/Length " + std::to_string(pic.data.size()) + nl + ">>" + nl + "stream" + nl;
    out_ += pic.data;
    out_ += nl + "endstream" + nl + "endobj" + nl;
    if (!pic.palette.empty()) {
        startObject(object + 1);
        out_ += nl + "<< /Length " + std::to_string(pic.palette.size()) + " >>" + nl + "stream" + nl +
                pic.palette + nl + "endstream" + nl + "endobj" + nl;
    }
    // Written once: later pages only name it. Its size stays for placements that give none.
    pic.data.clear();
    pic.data.shrink_to_fit();
}

// Object 1, the page tree: every page the document closed.
void TPdf::writePageTree(const PdfReport& r) {
    const xb::Array pages = r.list(slotPages);
    const std::string nl(crlf);
    // Number 1 was set aside from the start because the pages name it as their parent; its
    // contents are known once the last page has closed.
    startObject(1);
    out_ += nl + "<<" + nl + "/Type /Pages /Count " + std::to_string(pages.size()) + nl + "/Kids [";
    for (const Value& page : pages)
        out_ += " " + std::to_string(page.integer()) + " 0 R";
    out_ += " ]" + nl + ">>" + nl + "endobj" + nl;
}

// After the last object used: the document's information, its catalog and its (empty) outlines.
// The number of the information object; the catalog and the outlines follow it.
int TPdf::writeDocumentObjects(const PdfReport& r) {
    const std::string nl(crlf);
    // These three numbers are worked out here and not reserved. No page can follow, so nothing
    // else can take them.
    const int info = int(r.integer(slotLastObject, 1)) + 1, catalog = info + 1, outlines = info + 2;
    startObject(info);
    out_ += nl + "<< /Title ()" + nl + "/Producer ()" + nl + "/Author " + infoString(r.text(slotAuthor)) +
            nl + "/Creator ()" + nl + "/Subject " + infoString(r.text(slotSubject)) + nl + "/Keywords " +
            infoString(r.text(slotKeywords)) + nl + "/CreationDate (" + creationDate() + ")" + nl + ">>" +
            nl + "endobj" + nl;
    startObject(catalog);
    out_ += nl + "<< /Type /Catalog /Pages 1 0 R /Outlines " + std::to_string(outlines) + " 0 R >>" + nl +
            "endobj" + nl;
    startObject(outlines);
    out_ += nl + "<< /Type /Outlines /Count 0 >>" + nl + "endobj" + nl;
    return info;
}

// The cross-reference table of objects 0 to the outlines (an object never written is free), and
// the trailer naming the catalog and the information.
void TPdf::writeCrossReference(const PdfReport& r, int info) {
    const std::string nl(crlf);
    const int catalog = info + 1, outlines = info + 2;
    out_ += nl;
    // Taken after the line break, so that "startxref" points at the word "xref" itself.
    const std::size_t xref = out_.size();
    // The count includes object 0, the head of the free entries, so it is one more than the last
    // number.
    out_ += "xref" + nl + "0 " + std::to_string(outlines + 1) + nl + "0000000000 65535 f" + nl;
    const xb::Array offsets = r.list(slotOffsets);
    char entry[32];
    for (int i = 1; i <= outlines; ++i) {
        // Item i + 1 belongs to object i, because the list begins with object 0.
        const Value at = offsets.at1(std::size_t(i) + 1);
        // Both forms must be exactly 20 bytes long, line end included: readers find an entry by
        // multiplying its number.
        if (!at.isNumber())
            std::snprintf(entry, sizeof entry, "0000000000 65535 f\r\n");
        else
            std::snprintf(entry, sizeof entry, "%010lld 00000 n\r\n", static_cast<long long>(at.integer()));
        out_ += entry;
    }
    out_ += "trailer << /Size " + std::to_string(outlines + 1) + " /Root " + std::to_string(catalog) +
            " 0 R /Info " + std::to_string(info) + " 0 R >>" + nl + "startxref" + nl + std::to_string(xref) +
            nl + "%%EOF" + nl;
}

// The document replaces its file, and the writer lets its buffers go, written or not; false,
// and said, when the file could not be written.
bool TPdf::saveDocument(const PdfReport& r) {
    const Text path = r.text(slotFile).trimmed();
    // Nothing has gone to the real file before this call; it receives the whole document at once.
    const int error = host::replaceFile(path.str(), out_);
    r.set(slotOffset, static_cast<long long>(out_.size()));
    // The document is over even when saving fails, so a second Pdfclose answers false without
    // trying again.
    open_ = false;
    out_.clear();
    out_.shrink_to_fit();
    pictures_.clear();
    if (error != 0) {
        reportFailure(path, error);
        return false;
    }
    return true;
}

bool TPdf::Pdfclose() {
    if (!open_) return false;
    PdfReport r = report();
    // An open page is still to be written; a document without pages gets an empty one.
    // beginPageIfNone does nothing when a page is open.
    if (pageOpen_ || r.list(slotPages).empty()) {
        beginPageIfNone(); // a document needs a page, if only an empty one
        Pdfclosepage();
    }
    // The order matters: the page tree needs the final list of pages, and the cross-reference
    // table needs the offsets of all the objects before it.
    writePageTree(r);
    const int info = writeDocumentObjects(r);
    writeCrossReference(r, info);
    return saveDocument(r);
}

void TPdf::reportFailure(const Text& path, int error) const {
    core::showErrorMessage(Value(core::translate(Text("No se pudo grabar el archivo "), 0) + path + " (" +
                                 Text(std::to_string(error)) + ")"));
}

// --- page set-up ---

void TPdf::Pdfpagesize(const Value& size) {
    const PdfReport r = report();
    // A value that is not text means LETTER, and so does a name missing from the table. A blank
    // text keeps the present sides.
    const Text name = size.isText() ? size.text().trimmed().upper() : Text("LETTER");
    double width = r.number(slotWidth, 595), height = r.number(slotHeight, 842);
    if (name.empty() && !size.isNil()) {
        // A size of its own (no standard name) stays as it was, turned to the orientation.
    } else {
        const PageSize* found = &pageSizes[0];
        for (const PageSize& p : pageSizes)
            if (name == p.name) found = &p;
        r.set(slotSizeName, Text(found->name));
        width = found->width;
        height = found->height;
    }
    const bool landscape = r.text(slotOrientation) == "L";
    // Swaps the sides when they disagree with the orientation: A4 is 595 by 842, and "L" makes it
    // 842 by 595. LEDGER, wide by nature, is turned for "P".
    if (landscape != (width > height)) std::swap(width, height);
    r.set(slotWidth, width);
    r.set(slotHeight, height);
}

void TPdf::Pdfpageorient(const Value& orient) {
    const PdfReport r = report();
    if (orient.isText())
        r.set(slotOrientation, Text(orient.text().trimmed().upper() == "L" ? "L" : "P"));
    else
        r.set(slotOrientation, Text(publicLandscape() ? "L" : "P"));
    // Applies the size again, so that width and height follow the orientation just set. An empty
    // name keeps the document's own sides and turns them.
    Pdfpagesize(Value(r.text(slotSizeName)));
}

void TPdf::Pdfsetlpi(const Value& lpi) {
    static constexpr int allowed[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 48};
    const long long n = lpi.isNumber() ? lpi.integer() : 6;
    // A number that is not in the list becomes 6, so 5 gives 6 and not its neighbour 4.
    report().set(slotLpi,
                 std::find(std::begin(allowed), std::end(allowed), n) != std::end(allowed) ? n : 6LL);
}

void TPdf::Pdfsetfont(const Value& family, const Value& style, const Value& fontSize) {
    const PdfReport r = report();
    const Text name = family.isText() ? family.text().trimmed().upper() : Text("TIMES");
    // A family other than these two counts as Courier, while a value that is not text has become
    // Times above.
    const long long base = name == "TIMES" ? 0 : name == "HELVETICA" ? 4 : 8;
    const long long s = style.isNumber() ? std::clamp<long long>(style.integer(), 0, 3) : 0;
    // Helvetica bold italic is 4 + 3 + 1 = 8, its position from 1 in fontNames.
    r.set(slotFont, base + s + 1);
    r.set(slotFontSize, fontSize.isNumber() ? fontSize : Value(10LL));
    if (!pageOpen_) return; // noted when a page takes it
    const Value font(base + s + 1);
    const xb::Array pageFonts = r.list(slotPageFonts);
    // The page lists a font once, however often the script comes back to it.
    if (std::none_of(pageFonts.begin(), pageFonts.end(),
                     [&](const Value& f) { return f.isNumber() && f.integer() == font.integer(); }))
        pageFonts.append(font);
    // The object number is reserved here, with the page open, so that the font is written right
    // after this page.
    if (!fontIndex(std::size_t(base + s)))
        r.list(slotFonts).append(xb::Array{font, Value(static_cast<long long>(reserveObject()))});
}

void TPdf::Pdfdrawheader() {
    const PdfReport r = report();
    // Pdfmargins clears this flag. From then on the script's margins hold, and new pages no longer
    // put back the defaults.
    if (!r.logical(slotMarginsPending)) return;
    r.set(slotTop, 1LL);
    r.set(slotLeft, 10LL);
    r.set(slotBottom, r.number(slotHeight) * r.number(slotLpi, 6) - 1);
}

void TPdf::Pdfmargins(const Value& top, const Value& left, const Value& bottom) {
    const PdfReport r = report();
    // A margin that is not a number keeps its value, yet the call ends the default margins in any
    // case, even when it sets none.
    if (top.isNumber()) r.set(slotTop, top);
    if (left.isNumber()) r.set(slotLeft, left);
    if (bottom.isNumber()) r.set(slotBottom, bottom);
    r.set(slotMarginsPending, false);
}

long long TPdf::Pdfpagenum(const Value& n) {
    const PdfReport r = report();
    // Sets the number of the current page: after 5 the next page is 6, since Pdfnewpage adds one.
    // Zero, negative and missing values just ask for the number.
    if (n.isNumber() && n.integer() > 0) r.set(slotPageNumber, n.integer());
    return r.integer(slotPageNumber);
}

Text TPdf::Getpagetype(double width, double height) {
    // Either direction matches, so 842 by 595 is A4 as well. The sides must agree exactly, and an
    // empty name means a size of its own.
    for (const PageSize& p : pageSizes)
        if ((p.width == width && p.height == height) || (p.width == height && p.height == width))
            return Text(p.name);
    return Text();
}

Value TPdf::Pdfgetfontinfo(const Text& what) const {
    const std::size_t font = currentFont();
    // Any other question gets the style: 0 plain, 1 bold, 2 italic, 3 both.
    if (what.trimmed().upper() == "NAME") return Value(Text(familyNames[font / 4]));
    return Value(static_cast<long long>(font % 4));
}

// --- pictures ---

xb::Array TPdf::Pdfimageinfo(const Text& file) {
    // The ending of the name decides here, whereas prepared knows a picture by its contents. A
    // file with another ending gives an empty array but can still be placed.
    const Text upper = file.trimmed().upper();
    if (upper.endsWith(".TIF") || upper.endsWith(".TIFF")) return Pdftiffinfo(file);
    if (upper.endsWith(".JPG") || upper.endsWith(".JPEG")) return Pdfjpeginfo(file);
    if (upper.endsWith(".PNG")) return Pdfpnginfo(file);
    return xb::Array();
}
xb::Array TPdf::Pdfjpeginfo(const Text& file) {
    return jpegInformation(file.trimmed().str());
}
xb::Array TPdf::Pdfpnginfo(const Text& file) {
    return pngInformation(file.trimmed().str());
}
xb::Array TPdf::Pdftiffinfo(const Text& file) {
    return tiffInformation(file.trimmed().str());
}

void TPdf::Pdfimage(const Text& file, const Value& row, const Value& col, const Value& width,
                    const Value& height, const Value&, const Value& xScale, const Value& yScale) {
    if (!open_) return;
    const std::string path = file.trimmed().str();
    const PdfPicture* picture = prepared(path);
    // Leaves before a page is begun or anything is listed, so a file that cannot be loaded does
    // not change the document.
    if (!picture) return; // no picture to place
    const PdfReport r = report();
    if (!pictureIndex(path))
        r.list(slotPictures)
            .append(xb::Array{Value(Text(path)), Value(0LL), Value(Pdfimageinfo(Text(path)))});
    const double pictureWidth = picture->width, pictureHeight = picture->height;
    // Must come before the placement is added, because Pdfnewpage empties the list of placements.
    beginPageIfNone();
    // A width or height of zero means the same as a missing one: the picture's own size.
    auto positive = [](const Value& v, double otherwise) {
        return v.isNumber() && v.number() != 0 ? v.number() : otherwise;
    };
    // Just a note of the placement; the operators are made when the page closes. A missing scale
    // is stored as 0, which pictureOperators takes as no scaling.
    r.list(slotPlacements)
        .append(xb::Array{Value(Text(path)), Value(row.isNumber() ? row.number() : r.number(slotRow)),
                          Value(col.isNumber() ? col.number() : 0.0), Value(positive(width, pictureWidth)),
                          Value(positive(height, pictureHeight)),
                          Value(xScale.isNumber() ? xScale.number() : 0.0),
                          Value(yScale.isNumber() ? yScale.number() : 0.0)});
}

// --- text ---

Text TPdf::Pdfstringb(const Text& text) {
    Text out;
    out.reserve(text.size());
    for (char c : text.view()) {
        // A bare parenthesis or backslash would upset the end or the meaning of a PDF string.
        // "a(b" becomes "a\(b", and as the text is read once, the added backslashes are not
        // doubled.
        if (c == '\\' || c == '(' || c == ')') out += '\\';
        out += c;
    }
    return out;
}

void TPdf::Pdfatsay(const Value& text, const Value& row, const Value& col, const Value&, const Value&) {
    if (!open_ || !text.isText()) return;
    const PdfReport r = report();
    Text t = text.text();
    if (t.empty()) return;
    beginPageIfNone(); // first: a text that begins its page shows that page's number
    // The first mark in the text is replaced, and 12 is its length. A second one would be written
    // as it stands.
    if (const std::size_t at = t.find("#pagenumber#"); at != std::string::npos)
        t = t.substr(0, at) + Text(std::to_string(r.integer(slotPageNumber))) + t.substr(at + 12);
    // Read after a page may have been begun, since that sets the font again.
    std::size_t font = currentFont();
    double size = r.number(slotFontSize, 10);
    const xb::Array pageFonts = r.list(slotPageFonts);
    const bool onPage = std::any_of(pageFonts.begin(), pageFonts.end(), [&](const Value& f) {
        return f.isNumber() && f.integer() == static_cast<long long>(font) + 1;
    });
    if (!fontIndex(font) || !onPage) // a font a script chose by its slot: noted as Pdfsetfont would
        Pdfsetfont(Value(Text(familyNames[font / 4])), Value(static_cast<long long>(font % 4)), Value(size));
    const double y = row.isNumber() ? row.number() : r.number(slotRow);
    const double x = col.isNumber() ? col.number() : 0;
    // The lines are drawn before the text and measured with the page number already put in, so
    // they fit what is shown.
    if (r.logical(slotUnderline)) Pdfunder(t, Value(), x, y);
    if (r.logical(slotOverline)) Pdfover(t, Value(), x, y);
    // The text has its own BT and ET, which start from the page's origin, so the place is absolute
    // and does not depend on the text before it.
    const std::string place = fixed(x, 2) + " " + fixed(y, 2) + " Td (" + Pdfstringb(t).str() + ") Tj ET";
    // A chosen font outlasts ET, so it is named again when font or size has changed, or when
    // Pdfnewpage or Pdfrestore has cleared the last font.
    if (r.integer(slotLastFont) != static_cast<long long>(font) + 1 || r.number(slotLastSize) != size)
        append("\r\nBT /Fo" + std::to_string(fontIndex(font)) + " " + fixed(size, 2) + " Tf " + place);
    else
        append("\r\nBT " + place);
    r.set(slotLastFont, static_cast<long long>(font) + 1);
    r.set(slotLastSize, size);
}

double TPdf::Pdf_Str_Width(const Text& text, const Value& length, const Value& font,
                           const Value& fontSize) const {
    const PdfReport r = report();
    // A font number from 1 to 12 is taken as given; anything else means the current font.
    const std::size_t f = font.isNumber() && font.integer() >= 1 && font.integer() <= 12
                              ? std::size_t(font.integer() - 1)
                              : currentFont();
    const double size = fontSize.isNumber() ? fontSize.number() : r.number(slotFontSize, 10);
    const xb::Array widths = r.list(slotWidths);
    std::size_t count = text.size();
    // The length can shorten the text but not lengthen it; a negative one is ignored.
    if (length.isNumber() && length.integer() >= 0) count = std::min(count, std::size_t(length.integer()));
    double width = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char c = text.byte(i);
        const Value w = widths.at1(PdfFontMetrics::position(int(f / 4), int(f % 4), c) + 1);
        // Widths are thousandths of the font size: 600 at size 10 adds 6 points. A blank gets one
        // point more, which makes 7.
        if (w.isNumber()) width += size * w.number() / 1000.0;
        if (c == ' ') width += 1;
    }
    return width;
}

void TPdf::drawLine(double x, double y, double width) {
    // Without a width there is nothing to draw, and leaving here also avoids beginning a page.
    if (width == 0) return;
    // The surrounding q and Q keep this line's width, cap and dash from changing those the script
    // has set.
    append("\r\nq\r\n1 w\r\n0 J\r\n[] 0 d\r\n" + num(x) + " " + num(y) + " m\r\n" + num(x + width) + " " +
           num(y) + " l\r\nS\r\nQ ");
}

void TPdf::Pdfunder(Text text, const Value& length, double x, double y) {
    if (!open_) return;
    beginPageIfNone();
    // One last byte of 254 or 255 is left out of the measured width, so the line does not run
    // under it.
    if (!text.empty() && (text.byte(text.size() - 1) == 255 || text.byte(text.size() - 1) == 254))
        text = text.substr(0, text.size() - 1);
    // Measured in the current font and size, so the font must be chosen before the line is drawn.
    drawLine(x, y, Pdf_Str_Width(text, length, Value(), Value()));
}

// The overline runs above the capitals, at four fifths of the size over the base line.
void TPdf::Pdfover(Text text, const Value& length, double x, double y) {
    if (!open_) return;
    beginPageIfNone();
    if (!text.empty() && (text.byte(text.size() - 1) == 255 || text.byte(text.size() - 1) == 254))
        text = text.substr(0, text.size() - 1);
    // At size 10 the line runs 8 points above the base line.
    drawLine(x, y + report().number(slotFontSize, 10) * 0.8, Pdf_Str_Width(text, length, Value(), Value()));
}

// Answers the former setting, so a script can put it back afterwards. It affects the texts written
// from now on.
bool TPdf::Setoverline(bool on) {
    const PdfReport r = report();
    const bool was = r.logical(slotOverline);
    r.set(slotOverline, on);
    return was;
}
bool TPdf::Setunderline(bool on) {
    const PdfReport r = report();
    const bool was = r.logical(slotUnderline);
    r.set(slotUnderline, on);
    return was;
}

// --- drawing operators ---

void TPdf::append(std::string_view operators) {
    // For operators that draw: they need a page, so one is begun. Those that change the state go
    // straight to appendState, which does not begin one.
    if (!open_) return;
    beginPageIfNone();
    appendState(operators);
}

void TPdf::appendState(std::string_view operators) {
    if (!open_) return;
    if (!pageOpen_) {
        // Held for Pdfnewpage, which puts them at the start of the next page. Setting a colour
        // between pages thus makes no empty page.
        pendingState_.append(operators);
        return;
    }
    // A reference into the slot itself, so the text grows where Pdfclosepage reads it. A slot that
    // a script filled with something else starts again from an empty text.
    Value& content = report()[slotContent];
    if (!content.isText()) content = Value(Text());
    content.appendText(operators); // in place while nothing else holds the page's text
}

// Adds the rectangle to the path without making it visible; Pdf_Stroke has to follow.
void TPdf::Pdf_Rect(double x, double y, double w, double h) {
    append("\r\n" + num(x) + " " + num(y) + " " + num(w) + " " + num(h) + "  re\r\n");
}
void TPdf::Pdf_Stroke() {
    append("\r\nS\r\n");
}
// Begins a path at this point; Pdflineto goes on from it, and Pdf_Stroke draws the whole.
void TPdf::Pdfmoveto(double x, double y) {
    append("\r\n" + num(x) + " " + num(y) + " m\r\n");
}
void TPdf::Pdflineto(double x, double y) {
    append("\r\n" + num(x) + " " + num(y) + " l\r\n");
}
// Applies to what is stroked later on this page; the next page starts from PDF's default width
// again.
void TPdf::Pdfsetlinewidth(double n) {
    appendState("\r\n" + num(n) + " w\r\n");
}
void TPdf::Pdfsetlinecap(double n) {
    appendState("\r\n" + num(n) + " J\r\n");
}
void TPdf::Pdfsetdash(double on, double off) {
    // Two zeros mean an unbroken line, which PDF writes as an empty pattern.
    if (on == 0 && off == 0)
        appendState("\r\n[] 0 d");
    else
        appendState("\r\n[" + num(on) + " " + num(off) + "]0 d");
}
Value TPdf::Pdfsave(bool add) {
    // With false the operator is answered as text for the caller to place, and the page stays as
    // it is. Pdfrestore and Pdfscale work the same way.
    if (!add) return Value(Text("\r\nq"));
    appendState("\r\nq");
    return Value();
}
Value TPdf::Pdfrestore(bool add) {
    // In this form the last font is not cleared, since nothing has been added to the page.
    if (!add) return Value(Text("\r\nQ "));
    appendState("\r\nQ ");
    report().set(slotLastFont, 0LL); // the font chosen inside went with the state
    return Value();
}
void TPdf::Pdfsetrgbcolor(double r, double g, double b) {
    const std::string c = colour(r) + " " + colour(g) + " " + colour(b);
    // "rg" sets the fill colour, which text uses, and "RG" the line colour.
    appendState("\r\n" + c + " rg \r\n" + c + " RG ");
}
void TPdf::Pdfsetrgbcolorfill(double r, double g, double b) {
    appendState("\r\n" + colour(r) + " " + colour(g) + " " + colour(b) + " rg ");
}
Value TPdf::Pdfscale(double sx, double sy, bool add) {
    // The matrix multiplies the one in force, so scales add to each other until a Pdfrestore: 2
    // and then 3 give 6.
    const std::string op = "\r\n" + num(sx) + " 0 0 " + num(sy) + " 0 0 cm";
    if (!add) return Value(Text(op));
    appendState(op);
    return Value();
}
void TPdf::Pdftranslate(double x, double y) {
    if (x == 0 && y == 0) return;
    appendState("\r\n 1 0 0 1 " + num(x) + " " + num(y) + " cm");
}
void TPdf::Pdfrotate(double degrees) {
    if (degrees == 0) return;
    // Degrees become radians, with the arc cosine of -1 as pi. A turn of 90 gives the matrix 0 1
    // -1 0, anticlockwise about the origin; num turns the tiny remainder of the cosine into 0.
    const double r = degrees * std::acos(-1.0) / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    appendState("\r\n" + num(c) + " " + num(s) + " " + num(-s) + " " + num(c) + " 0 0 cm");
}
void TPdf::Pdfclosepath() {
    append("\r\nh");
}
// Ends the path without drawing it.
void TPdf::Pdfendpath() {
    append("\r\nn");
}
void TPdf::Pdfcurveto(double x1, double y1, double x2, double y2, double x3, double y3) {
    // When the second control point is the end point, PDF has a shorter operator that takes two
    // points instead of three.
    if (x2 == x3 && y2 == y3)
        append("\r\n" + num(x1) + " " + num(y1) + " " + num(x3) + " " + num(y3) + " y");
    else
        append("\r\n" + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + num(x3) + " " +
               num(y3) + " c");
}

void TPdf::Pdfinfo(const Text& subject, const Text& author, const Text& keywords, const Text& other) {
    // The texts are kept in slots until Pdfclose writes them. They must be set after New, which
    // empties those slots.
    const PdfReport r = report();
    r.set(slotSubject, subject);
    r.set(slotAuthor, author);
    r.set(slotKeywords, keywords);
    r.set(slotOther, other);
}

// --- binding ---

void bindPdfWriter(xb::Runtime& rt) {
    // Makes the class known to scripts under the name that open looks up. Pdfstringb and
    // Getpagetype are static, so small functions that ignore the object stand in for them. For
    // Pdfsave, Pdfrestore and Pdfscale a missing argument counts as true, so the operator goes to
    // the page.
    rt.defineClass<TPdf>("TPDF")
        .member("aReport", &TPdf::aReport)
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
            "Pdfstringb", +[](TPdf&, const Text& t) { return TPdf::Pdfstringb(t); })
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
        // A move of 0 bytes from the current position changes nothing and answers where the file
        // stands.
        std::vector<Value> args{std::move(handle), Value(0LL), Value(1LL)};
        return xb::runtime().call("FSEEK", Args(args));
    });
    rt.function("PDFM2X", [](Value n) { return n; });
}

} // namespace output
