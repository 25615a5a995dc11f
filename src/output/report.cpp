// TREPORT: making the report on its device, its fonts and pens, its columns and groups, and the
// binding block.
#include "output/report.h"

#include "core/upcalls.h"
#include "output/output.h"
#include "output/report_values.h"
#include "output/settings.h"
#include "platform/kit/printing.h"
#include "platform/xbase/binding.h"
#include "ui/font.h"
#include "ui/kit_objects.h"
#include "ui/message_boxes.h"

#include <utility>

namespace output {

using namespace values;
using xb::operator""_t;

namespace {

// Turns a script's word into the alignment number of a TRLINE: 1 left, 2 right, 3 centred. Case
// and surrounding blanks don't matter, so " right " gives 2. Anything that is not text, and any
// word not listed, gives the caller's fallback.
long long alignment(const Value& given, long long fallback) {
    if (!given.isText()) return fallback;
    const Text a = given.text().trimmed().upper();
    if (a == "LEFT") return 1;
    if (a == "RIGHT") return 2;
    if (a == "CENTER" || a == "CENTERED") return 3;
    return fallback;
}

// An array with entries passes through untouched. Anything else, an empty array included, becomes
// a single block that yields an empty text, so the TRLINE built from it has at least one line to
// evaluate.
Value lineBlocks(const Value& given) {
    if (given.isArray() && given.array().size() > 0) return given;
    return Value(xb::Array{constant(Value(Text()))});
}

// A printer for the document, recording its pages for the preview or not; NIL without one. A
// report given no name leaves the printer its own default document.
Value newPrinter(const Value& document, bool preview) {
    if (!core::upcall::defined("TPRINTER")) return Value();
    const Value name = document.isText() && !document.text().empty() ? document : Value();
    // The second argument is the printer's lUser, off here, and the third its lMeta, which makes
    // the job record its pages instead of printing them.
    return ui::newObject("TPRINTER", {name, Value(false), Value(preview)});
}

// Turns a size in points, 72 to the inch, into device pixels. The division truncates towards zero:
// -10 at 600 pixels per inch gives -83, and 1 at 60 gives 0, which is why the pens below raise
// their width to at least 1.
long long scaled(long long size, long long perInch) {
    return size * perInch / 72;
}

} // namespace

// Arguments by position: 0 to 2 are the title, header and footer lines, 3 the fonts, 4 the pens, 5
// the summary flag, 6 and 7 the report file and resource name, 8 and 9 the printer and screen
// flags, 10 an output file, 11 a ready device, 12 the document name, 13 to 15 the alignments of
// title, header and footer. The result is the report itself, or NIL when the device has no
// context; lCreated is set only in the first case.
Value TReport::New(Args a) {
    aColumns = xb::Array{};
    aGroups = xb::Array{};
    lSummary = yes(a[5]);
    cRptFile = text(a[6]);
    cResName = text(a[7]);
    lPrinter = yes(a[8]);
    lScreen = yes(a[9]);
    cFile = text(a[10]);
    // The standard font is a block rather than a number so that a script can replace it;
    // standardFont evaluates it afresh on each call.
    bStdFont = constant(Value(1LL), "{|| 1 }");
    TReport* me = this;
    bPreview = Value(xb::Block::native(
        [me](Args args) {
            // One preview at a time: the open one closes (and its job ends) first.
            if (const kit::Handle open = kit::lastPreview()) kit::closePreview(open);
            // A device handed to the block wins over the report's own, which is looked up when the
            // block runs and not when it is made, so a later change of oDevice is followed.
            const Value device = args[0].isNil() ? me->oDevice.value() : args[0];
            // The class is asked for the method first, so a device that has no Preview is passed
            // over instead of being sent a message it can't answer.
            if (device.isObject() && device.object()->klass() &&
                device.object()->klass()->find(xb::runtime().symbol("Preview")))
                xb::runtime().send(device, "Preview");
            return Value();
        },
        "{|oDevice| oDevice:Preview() }"));
    cPageTotal = Text();
    cGrandTotal = Text();
    cCharPattern = "B"_t;
    if (xb::settingsObject()) vx::cSep.setValue(Value(Text()));

    const Value& given = a[11];
    // A device passed in wins over the flags and the file name. Both flags are then set again from
    // the device: one that records its pages counts as screen output, any other as printer output.
    if (ReportDevice* d = reportDevice(given)) {
        oDevice = given;
        lScreen = d->recordsPages();
        lPrinter = !lScreen();
    } else if (lPrinter()) {
        oDevice = newPrinter(a[12], false);
    } else if (lScreen()) {
        // Reached only when the printer flag is off: with both flags on, the branch above has
        // already chosen a printing job.
        oDevice = newPrinter(a[12], true);
    } else if (!cFile().trimmed().empty()) {
        oDevice = ui::newObject("TRFILE", {Value(cFile())});
    } else {
        // With no device, flag or file name the report goes to the printer, and lPrinter is turned
        // on so that the flag agrees with that choice.
        oDevice = newPrinter(a[12], false);
        lPrinter = true;
    }
    // The device can be read only now, after the branches above have stored it. The name comes
    // from the argument, then from the device's document, then from the fixed title.
    ReportDevice* d = device();
    Text name = text(a[12]);
    if (name.empty() && d) name = d->documentName();
    cName = name.empty() ? Text("Printing report") : name;
    // Everything below measures or draws on the device, so a report without one stops here, with
    // its name and blocks set but no fonts, pens, margins or lines.
    if (!d || !d->hasContext()) return Value();

    lCreated = true;
    // Page size and resolution come first because the fonts, pens and margins that follow are all
    // worked out from them.
    nWidth = whole(d->nHorzRes());
    nHeight = whole(d->nVertRes());
    nLogPixX = whole(d->nLogPixelX(), 1);
    nLogPixY = whole(d->nLogPixelY(), 1);
    makeDeviceFonts(a[3]);
    makeDevicePens(a[4]);
    // One colour entry for each font, all 0 to begin with. A font number indexes both lists, so
    // aClrText has to be built after aFont and kept as long as it.
    xb::Array colours;
    for (std::size_t i = 0; i < aFont().size(); ++i)
        colours.append(Value(0LL));
    aClrText = colours;
    // The margins start at a fifth of an inch, in pixels: 120 at 600 per inch, and 19 at 96, where
    // 19.2 is cut. Left and right follow the horizontal resolution, top and bottom the vertical
    // one.
    nLeftMargin = static_cast<long long>(0.2 * double(nLogPixX()));
    nRightMargin = nLeftMargin();
    nTopMargin = static_cast<long long>(0.2 * double(nLogPixY()));
    nDnMargin = nTopMargin();
    // Each line object receives its blocks, the report it belongs to and an alignment. Header and
    // footer fall back to left (1), the title to centred (3).
    oHeader = ui::newObject("TRLINE", {lineBlocks(a[1]), self(this), Value(alignment(a[14], 1))});
    oTitle = ui::newObject("TRLINE", {lineBlocks(a[0]), self(this), Value(alignment(a[13], 3))});
    oFooter = ui::newObject("TRLINE", {lineBlocks(a[2]), self(this), Value(alignment(a[15], 1))});
    return self(this);
}

// A report without a device counts as not being on text, so callers that go on to draw still have
// to check the device themselves.
bool TReport::onText() const {
    ReportDevice* d = device();
    return d && d->isTextPage();
}

// Fonts are made again for the device, their sizes scaled by its resolution; the text page needs
// none and keeps what it was given.
void TReport::makeDeviceFonts(const Value& fonts) {
    xb::Array given = fonts.isArray() ? fonts.array() : xb::Array{};
    xb::Array made;
    if (onText()) {
        for (std::size_t i = 0; i < given.size(); ++i)
            made.append(given[i]);
        // Even on the text page the list keeps one entry, a NIL, so that font 1 exists and a
        // colour is made for it.
        if (made.size() == 0) made.append(Value());
        aFont = made;
        return;
    }
    Value base;
    // Without fonts from the caller an Arial of height -10 serves as a template. The loop scales
    // it like any given font, so the report ends up with a copy fitted to the device and not with
    // the template.
    if (given.size() == 0) {
        base = ui::newObject("TFONT", {Value("ARIAL"_t), Value(0LL), Value(-10LL)});
        given = xb::Array{base};
    }
    for (std::size_t i = 0; i < given.size(); ++i) {
        auto* f = as<ui::TFont>(given[i]);
        // An entry that is not a font object stays in its place, because columns and lines refer
        // to fonts by their position. It is not added to ownFonts_, so the report won't end it.
        if (!f) {
            made.append(given[i]);
            continue;
        }
        // The arguments are those of TFONT's New by position; slots 3 and 15 are left unset. Width
        // is scaled by the horizontal resolution and height by the vertical one, and the remaining
        // attributes are carried over as they are.
        std::vector<Value> args(17);
        args[0] = Value(f->cFaceName());
        args[1] = Value(scaled(f->nInpWidth(), nLogPixX()));
        args[2] = Value(scaled(f->nInpHeight(), nLogPixY()));
        args[4] = Value(f->lBold());
        args[5] = Value(f->nEscapement());
        args[6] = Value(f->nOrientation());
        args[7] = Value(f->nWeight());
        args[8] = Value(f->lItalic());
        args[9] = Value(f->lUnderline());
        args[10] = Value(f->lStrikeOut());
        args[11] = Value(f->nCharSet());
        args[12] = Value(f->nOutPrecision());
        args[13] = Value(f->nClipPrecision());
        args[14] = Value(f->nQuality());
        args[16] = Value(f->nPitchFamily());
        Value font = ui::newObject("TFONT", std::move(args));
        // Remembered apart from aFont, which may also hold objects of the caller's, so that
        // releaseDeviceObjects ends just the fonts made here.
        ownFonts_.push_back(font);
        made.append(font);
    }
    // The template can end only after the loop, which reads its attributes.
    if (!base.isNil()) xb::runtime().send(base, "End");
    aFont = made;
}

// Fills aPen with copies of the given pens scaled to the device, and makes oPenHorz, the pen for
// rules, from the first of them. On the text page the given pens are kept as they are and no
// oPenHorz is made.
void TReport::makeDevicePens(const Value& pens) {
    xb::Array given = pens.isArray() ? pens.array() : xb::Array{};
    xb::Array made;
    if (onText()) {
        for (std::size_t i = 0; i < given.size(); ++i)
            made.append(given[i]);
        if (made.size() == 0) made.append(Value());
        aPen = made;
        return;
    }
    // The look of the rule pen when no pen is given or the first entry is not a TPen: style 0, one
    // point wide, colour 0.
    long long style = 0, width = 1, colour = 0;
    if (auto* first = given.size() ? as<ui::TPen>(given[0]) : nullptr) {
        style = first->nStyle();
        width = first->nWidth();
        colour = first->nColor();
    }
    // A single NIL sends the loop round once. As it is not a TPen, the defaults apply, and the
    // list ends up with one usable pen.
    if (given.size() == 0) given = xb::Array{Value()};
    for (std::size_t i = 0; i < given.size(); ++i) {
        auto* p = as<ui::TPen>(given[i]);
        // The width never drops below one pixel. One point is 8 pixels at 600 per inch, but would
        // be 0 at 60. Unlike makeDeviceFonts, the loop replaces an entry that is not a pen by a
        // default one.
        Value pen = ui::newObject("TPEN", {Value(p ? p->nStyle() : 0LL),
                                           Value(std::max(1LL, scaled(p ? p->nWidth() : 1LL, nLogPixX()))),
                                           Value(p ? p->nColor() : 0LL)});
        ownPens_.push_back(pen);
        made.append(pen);
    }
    aPen = made;
    // An object of its own, not the first entry of aPen, so SetPenColor can end and replace it
    // while the numbered pens stay valid.
    oPenHorz =
        ui::newObject("TPEN", {Value(style), Value(std::max(1LL, scaled(width, nLogPixX()))), Value(colour)});
}

// Ends the fonts and pens the report made, along with the rule pen and the shadow brush. The lists
// are cleared and the fields set to NIL, so a second call finds nothing to end twice. aFont and
// aPen are not emptied, so drawing with them has to be over by now.
void TReport::releaseDeviceObjects() {
    for (Value& v : ownFonts_)
        xb::runtime().send(v, "End");
    for (Value& v : ownPens_)
        xb::runtime().send(v, "End");
    ownFonts_.clear();
    ownPens_.clear();
    if (!oPenHorz.isNil()) xb::runtime().send(oPenHorz.value(), "End");
    if (!oShdBrush.isNil()) xb::runtime().send(oShdBrush.value(), "End");
    oPenHorz = Value();
    oShdBrush = Value();
}

// Font numbers start at 1. A number out of range falls back to the first font, so with three fonts
// both 0 and 5 give font 1; an empty list gives NIL.
Value TReport::font(long long n) const {
    xb::Array fonts = aFont();
    if (fonts.size() == 0) return Value();
    return n >= 1 && n <= static_cast<long long>(fonts.size()) ? fonts[std::size_t(n - 1)] : fonts[0];
}

// Follows the same rule as font(), so a number that falls back to the first font also takes the
// first colour. Without colours it gives 0.
Value TReport::textColour(long long n) const {
    xb::Array colours = aClrText();
    if (colours.size() == 0) return Value(0LL);
    return n >= 1 && n <= static_cast<long long>(colours.size()) ? colours[std::size_t(n - 1)] : colours[0];
}

// Numbers count from 1 and fall back to the first pen, as with fonts; an empty list gives the rule
// pen instead of NIL.
Value TReport::pen(long long n) const {
    xb::Array pens = aPen();
    if (pens.size() == 0) return oPenHorz.value();
    return n >= 1 && n <= static_cast<long long>(pens.size()) ? pens[std::size_t(n - 1)] : pens[0];
}

// NIL, or anything else that is not a TPen, counts as one unit wide, so callers can pass whatever
// pen() returned.
long long TReport::penWidth(const Value& pen) const {
    auto* p = as<ui::TPen>(pen);
    return p ? p->nWidth() : 1;
}

// The height set aside for a rule: one row on the text page, elsewhere ten times the rule pen's
// width. A pen 8 pixels wide takes 80.
long long TReport::ruleHeight() const {
    return onText() ? 1 : penWidth(oPenHorz.value()) * 10;
}

// The width of cCharPattern, "B" unless a script changes it, as the device measures it in font f.
// It is 0 without a device, so a caller that divides by it has to check first.
long long TReport::patternWidth(long long f) const {
    ReportDevice* d = device();
    return d ? whole(d->GetTextWidth(Value(cCharPattern()), font(f))) : 0;
}

long long TReport::patternHeight(long long f) const {
    ReportDevice* d = device();
    return d ? whole(d->GetTextHeight(Value(cCharPattern()), font(f))) : 0;
}

// The block may be a script's own, so its result need not be a valid font number; font() takes
// care of one that is out of range.
long long TReport::standardFont() const {
    return whole(eval(bStdFont.value()), 1);
}

// Entries that are not TRColumn objects are left out, so a position in the result matches one in
// aColumns only while the array holds nothing else. The pointers own nothing and are good only
// while the objects live.
std::vector<TRColumn*> TReport::columns() const {
    std::vector<TRColumn*> out;
    for (const Value& v : aColumns().items())
        if (auto* c = as<TRColumn>(v)) out.push_back(c);
    return out;
}

std::vector<TRGroup*> TReport::groups() const {
    std::vector<TRGroup*> out;
    for (const Value& v : aGroups().items())
        if (auto* g = as<TRGroup>(v)) out.push_back(g);
    return out;
}

// The index counts from 0, unlike the column numbers scripts use. A column with no position in
// aCols yet is placed at the report's margin.
long long TReport::columnX(std::size_t i) const {
    xb::Array xs = aCols();
    return i < xs.size() ? whole(xs[i]) : nMargin();
}

void TReport::AddColumn(Value column) {
    aColumns().append(std::move(column));
}

// Columns count from 1, and a number outside the list leaves it unchanged.
void TReport::DelColumn(long long n) {
    auto& items = aColumns().items();
    if (n >= 1 && n <= static_cast<long long>(items.size())) items.erase(items.begin() + (n - 1));
}

void TReport::InsColumn(const Value& column, long long n) {
    auto& items = aColumns().items();
    // The position is forced into 1 to size + 1. With three columns, 0 inserts before the first
    // and 9 becomes 4, which appends; an empty list accepts only 1.
    const auto at =
        static_cast<std::size_t>(std::clamp<long long>(n, 1, static_cast<long long>(items.size()) + 1));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at - 1), column);
}

void TReport::AddGroup(Value group) {
    aGroups().append(std::move(group));
}

void TReport::DelGroup(long long n) {
    auto& items = aGroups().items();
    if (n >= 1 && n <= static_cast<long long>(items.size())) items.erase(items.begin() + (n - 1));
}

// Runs a script's block unless it is absent or already running. The guard stops endless recursion
// when the block calls the method that fires it, as a bChange block calling Skip would. Each hook
// needs a flag of its own, or one running block would silence another.
void TReport::hook(Field<Value>& block, bool& guard, const Value& argument) {
    if (!block.value().isBlock() || guard) return;
    // The destructor clears the flag on every way out, so a block that throws does not leave its
    // hook switched off.
    struct Guard {
        bool& on;
        ~Guard() { on = false; }
    } g{guard};
    guard = true;
    block.value().block()(argument);
}

// Counts the call, fires bChange, and only then moves, so that block sees the new count while the
// old record is still current. The counter goes up by one whatever n is: Skip(5) counts once. A
// bSkip block replaces the database move entirely and its result is returned, which lets a report
// run over an array or another source.
Value TReport::Skip(long long n) {
    nCounter = nCounter() + 1;
    hook(bChange, inChange_, self(this));
    if (bSkip.value().isBlock()) return bSkip.value().block()(Value(n));
    Value args[] = {Value(n)};
    return xb::runtime().call("DBSKIP", Args(args, 1));
}

void TReport::Init() {
    if (bInit.value().isBlock()) bInit.value().block()(self(this));
}

// Without a bWhile block the report runs to the end of the database file. With one, the end of
// file is no longer tested here, so the block itself has to turn false at the end of the data.
bool TReport::whileHolds() {
    if (bWhile.value().isNil()) return !yes(xb::runtime().call("EOF", Args()));
    return yes(eval(bWhile.value()));
}

// The filter for a single record: without a bFor block each one is accepted. Unlike whileHolds, a
// false result speaks only for the current record.
bool TReport::forHolds() {
    return bFor.value().isNil() || yes(eval(bFor.value()));
}

// Prints a text at a column's position and in its width. It does nothing without a column, since
// the width is taken from one.
void TReport::Say(long long column, const Value& shown, long long f, long long pad, const Value& row) {
    ReportDevice* d = device();
    std::vector<TRColumn*> cols = columns();
    if (!d || cols.empty()) return;
    // Here i counts from 0. A column number out of range prints in the first column.
    const std::size_t i =
        column >= 1 && column <= static_cast<long long>(cols.size()) ? std::size_t(column - 1) : 0;
    // The font number is settled once, so that font and colour come from the same entry.
    const long long useFont = f >= 1 && f <= static_cast<long long>(aFont().size()) ? f : 1;
    // The row is the caller's if it is a number, otherwise the report's current nRow. The pad is
    // held within 1 to 3 and passed on as 0 to 2, so 0 becomes 0 and 7 becomes 2.
    d->Say(Value(row.isNumber() ? row.integer() : nRow()), Value(columnX(i)), Value(text(shown)),
           font(useFont), Value(cols[i]->nWidth()), textColour(useFont), Value(1LL),
           Value(std::clamp(pad, 1LL, 3LL) - 1), self(this), Value());
}

// Positions and sizes are in the given unit, go through inches and end as whole pixels: 0.2 inch
// at 600 per inch is 120. Height comes before width in this signature, while the device takes
// width first, so the two are swapped in the call. Nothing is drawn on the text page.
void TReport::SayBitmap(double row, double col, Value bitmap, double height, double width, long long unit) {
    ReportDevice* d = device();
    if (!d || onText()) return;
    const double px = double(nLogPixX()), py = double(nLogPixY());
    d->SayBitmap(Value(Value::wholePart(toInches(row, unit) * py)),
                 Value(Value::wholePart(toInches(col, unit) * px)), std::move(bitmap),
                 Value(Value::wholePart(toInches(width, unit) * px)),
                 Value(Value::wholePart(toInches(height, unit) * py)), Value());
}

// Converts like SayBitmap, vertical values by nLogPixY and horizontal ones by nLogPixX, as the two
// resolutions can differ. The text page is not excluded here; its device gets the call too. A pen
// number out of range draws with the first pen.
void TReport::Box(double top, double left, double bottom, double right, long long p, long long unit) {
    ReportDevice* d = device();
    if (!d) return;
    const double px = double(nLogPixX()), py = double(nLogPixY());
    d->Box(Value(Value::wholePart(toInches(top, unit) * py)),
           Value(Value::wholePart(toInches(left, unit) * px)),
           Value(Value::wholePart(toInches(bottom, unit) * py)),
           Value(Value::wholePart(toInches(right, unit) * px)), pen(p));
}

// Takes its corners, unit and pen number just as Box does.
void TReport::Line(double top, double left, double bottom, double right, long long p, long long unit) {
    ReportDevice* d = device();
    if (!d) return;
    const double px = double(nLogPixX()), py = double(nLogPixY());
    d->Line(Value(Value::wholePart(toInches(top, unit) * py)),
            Value(Value::wholePart(toInches(left, unit) * px)),
            Value(Value::wholePart(toInches(bottom, unit) * py)),
            Value(Value::wholePart(toInches(right, unit) * px)), pen(p));
}

// The page width in inches, or in centimetres for unit 2: 4800 pixels at 600 per inch give 8, or
// 20.32. The lower bound of 1 keeps the division valid while no resolution has been read.
double TReport::PhyWidth(long long unit) const {
    const double inches = double(nWidth()) / double(std::max(1LL, nLogPixX()));
    return unit == 2 ? inches * 2.54 : inches;
}

double TReport::PhyHeight(long long unit) const {
    const double inches = double(nHeight()) / double(std::max(1LL, nLogPixY()));
    return unit == 2 ? inches * 2.54 : inches;
}

// Sets the colour that goes with font f. A number outside the list is ignored here, whereas
// textColour falls back to the first entry when reading.
void TReport::SetTxtColor(long long colour, long long f) {
    xb::Array colours = aClrText();
    if (f >= 1 && f <= static_cast<long long>(colours.size())) colours[std::size_t(f - 1)] = Value(colour);
}

// Replaces the rule pen by one of style 0, a point wide, whatever style and width the old one had.
// The old pen is ended first, as the field is its only record. The text page has no rule pen to
// change.
void TReport::SetPenColor(long long colour) {
    if (onText()) return;
    if (!oPenHorz.isNil()) xb::runtime().send(oPenHorz.value(), "End");
    oPenHorz =
        ui::newObject("TPEN", {Value(0LL), Value(std::max(1LL, scaled(1, nLogPixX()))), Value(colour)});
}

// Turns on the look of a grid of cells. The grid flag is set on the columns present at the time,
// so a column added later does not get it.
void TReport::CellView() {
    lJoin = true;
    lSeparator = true;
    lBoxOnTotal = true;
    for (TRColumn* c : columns())
        c->lGrid = true;
}

// Registers the report's script names. The defaults stand for arguments left out, in the order of
// the parameters: SayBitmap() without sizes uses 1.0 by 1.0 at 0.2, 0.2, in unit 1. A parameter
// added to one of these methods needs its default at the same position.
void bindReport(xb::Runtime& rt) {
    rt.defineClass<TReport>("TREPORT")
        .member("oDevice", &TReport::oDevice)
        .member("oTitle", &TReport::oTitle)
        .member("oHeader", &TReport::oHeader)
        .member("oFooter", &TReport::oFooter)
        .member("oRptWnd", &TReport::oRptWnd)
        .member("oShdBrush", &TReport::oShdBrush)
        .member("oPenHorz", &TReport::oPenHorz)
        .member("aGroups", &TReport::aGroups)
        .member("aColumns", &TReport::aColumns)
        .member("aFont", &TReport::aFont)
        .member("aCols", &TReport::aCols)
        .member("aText", &TReport::aText)
        .member("aData", &TReport::aData)
        .member("aPen", &TReport::aPen)
        .member("aDataHeight", &TReport::aDataHeight)
        .member("aClrText", &TReport::aClrText)
        .member("bFor", &TReport::bFor)
        .member("bWhile", &TReport::bWhile)
        .member("bInit", &TReport::bInit)
        .member("bEnd", &TReport::bEnd)
        .member("bStartLine", &TReport::bStartLine)
        .member("bEndLine", &TReport::bEndLine)
        .member("bStartPage", &TReport::bStartPage)
        .member("bEndPage", &TReport::bEndPage)
        .member("bStartGroup", &TReport::bStartGroup)
        .member("bEndGroup", &TReport::bEndGroup)
        .member("bSkip", &TReport::bSkip)
        .member("bStdFont", &TReport::bStdFont)
        .member("bPreview", &TReport::bPreview)
        .member("bChange", &TReport::bChange)
        .member("bPostEnd", &TReport::bPostEnd)
        .member("bPostPage", &TReport::bPostPage)
        .member("bPostGroup", &TReport::bPostGroup)
        .member("bStartRecord", &TReport::bStartRecord)
        .member("cRptFile", &TReport::cRptFile)
        .member("cResName", &TReport::cResName)
        .member("cFile", &TReport::cFile)
        .member("cName", &TReport::cName)
        .member("cPageTotal", &TReport::cPageTotal)
        .member("cGrandTotal", &TReport::cGrandTotal)
        .member("cCharPattern", &TReport::cCharPattern)
        .member("nWidth", &TReport::nWidth)
        .member("nHeight", &TReport::nHeight)
        .member("nMargin", &TReport::nMargin)
        .member("nRow", &TReport::nRow)
        .member("nPage", &TReport::nPage)
        .member("nMaxTitle", &TReport::nMaxTitle)
        .member("nMaxData", &TReport::nMaxData)
        .member("nSeparator", &TReport::nSeparator)
        .member("nLeftMargin", &TReport::nLeftMargin)
        .member("nRightMargin", &TReport::nRightMargin)
        .member("nTopMargin", &TReport::nTopMargin)
        .member("nDnMargin", &TReport::nDnMargin)
        .member("nTitleRow", &TReport::nTitleRow)
        .member("nBottomRow", &TReport::nBottomRow)
        .member("nStdLineHeight", &TReport::nStdLineHeight)
        .member("nRptWidth", &TReport::nRptWidth)
        .member("nLogPixX", &TReport::nLogPixX)
        .member("nLogPixY", &TReport::nLogPixY)
        .member("nFirstdrow", &TReport::nFirstdrow)
        .member("nLastdrow", &TReport::nLastdrow)
        .member("nTitleHeight", &TReport::nTitleHeight)
        .member("nCounter", &TReport::nCounter)
        .member("nTotalLine", &TReport::nTotalLine)
        .member("nGroupLine", &TReport::nGroupLine)
        .member("nTitleUpLine", &TReport::nTitleUpLine)
        .member("nTitleDnLine", &TReport::nTitleDnLine)
        .member("nClrShadow", &TReport::nClrShadow)
        .member("nDataLine", &TReport::nDataLine)
        .member("hOldRes", &TReport::hOldRes)
        .member("lSummary", &TReport::lSummary)
        .member("lTotal", &TReport::lTotal)
        .member("lFinish", &TReport::lFinish)
        .member("lStable", &TReport::lStable)
        .member("lGroup", &TReport::lGroup)
        .member("lPrinter", &TReport::lPrinter)
        .member("lScreen", &TReport::lScreen)
        .member("lFirstRow", &TReport::lFirstRow)
        .member("lCreated", &TReport::lCreated)
        .member("lBreak", &TReport::lBreak)
        .member("lShadow", &TReport::lShadow)
        .member("lGrid", &TReport::lGrid)
        .member("lJoin", &TReport::lJoin)
        .member("lSeparator", &TReport::lSeparator)
        .member("lAutoLand", &TReport::lAutoLand)
        .member("lIsNarrow", &TReport::lIsNarrow)
        .member("lBoxOnTotal", &TReport::lBoxOnTotal)
        .member("lNoCancel", &TReport::lNoCancel)
        .member("lPageTotal", &TReport::lPageTotal)
        .member("Cargo", &TReport::Cargo)
        .member("cSep", &TReport::cSep)
        .member("cChar", &TReport::cChar)
        .member("lBrowse", &TReport::lBrowse)
        .method("New", &TReport::New)
        .method("AddColumn", &TReport::AddColumn)
        .method("DelColumn", &TReport::DelColumn)
        .method("InsColumn", &TReport::InsColumn)
        .method("AddGroup", &TReport::AddGroup)
        .method("DelGroup", &TReport::DelGroup)
        .method("Stabilize", &TReport::Stabilize)
        .method("Skip", &TReport::Skip, xb::defaults(1))
        .method("Init", &TReport::Init)
        .method("End", &TReport::End)
        .method("StartLine", &TReport::StartLine, xb::defaults(Value(), false))
        .method("EndLine", &TReport::EndLine)
        .method("StartGroup", &TReport::StartGroup)
        .method("EndGroup", &TReport::EndGroup)
        .method("StartPage", &TReport::StartPage)
        .method("EndPage", &TReport::EndPage)
        .method("NeedNewPage", &TReport::NeedNewPage)
        .method("NewLine", &TReport::NewLine)
        .method("BackLine", &TReport::BackLine, xb::defaults(1))
        .method("ColTitle", &TReport::ColTitle)
        .method("TotalLine", &TReport::TotalLine)
        .method("PageTotal", &TReport::PageTotal)
        .method("Activate", &TReport::Activate)
        .method("Play", &TReport::Play)
        .method("Margin", &TReport::Margin, xb::defaults(0.2, 1, 1))
        .method("Say", &TReport::Say, xb::defaults(1, Value(Text()), 1, 1, Value()))
        .method("SayBitmap", &TReport::SayBitmap, xb::defaults(0.2, 0.2, Value(), 1.0, 1.0, 1))
        .method("Box", &TReport::Box, xb::defaults(0.2, 0.2, 5.0, 5.0, 1, 1))
        .method("Line", &TReport::Line, xb::defaults(0.2, 0.2, 5.0, 5.0, 1, 1))
        .method("Shadow", &TReport::Shadow)
        .method("Grid", &TReport::Grid)
        .method("Separator", &TReport::Separator, xb::defaults(1, Value()))
        .method("CellView", &TReport::CellView)
        .method("PhyWidth", &TReport::PhyWidth, xb::defaults(1))
        .method("PhyHeight", &TReport::PhyHeight, xb::defaults(1))
        .method("SetTxtColor", &TReport::SetTxtColor)
        .method("SetShdColor", &TReport::SetShdColor)
        .method("SetPenColor", &TReport::SetPenColor);
}

} // namespace output
