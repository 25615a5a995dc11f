// TRCOLUMN: measured in characters of the report's pattern, printed with its pad.
#include "output/output.h"
#include "output/report.h"
#include "output/report_values.h"
#include "platform/xbase/binding.h"

namespace output {

using namespace values;

namespace {

// A list of blocks, from a list or from one value.
xb::Array blocks(const Value& given) {
    // Copies the elements into a new list, so items the caller later adds to its own array do not
    // reach the column. A single non-nil value becomes a list of one.
    xb::Array list;
    if (given.isArray()) {
        xb::Array a = given.array();
        for (std::size_t i = 0; i < a.size(); ++i)
            list.append(a[i]);
    } else if (!given.isNil()) {
        list.append(given);
    }
    // Guarantees at least one block, here one yielding empty text, because New reads the first
    // data block without checking the size.
    if (list.size() == 0) list.append(constant(Value(Text())));
    return list;
}

// Pads are 1 left, 2 right, 3 centred. A number is clamped, so 0 becomes 1 and 7 becomes 3. With
// neither number nor text given, numeric data goes right and everything else left. Any other word
// means left, even for numeric data.
long long padFor(const Value& alignment, bool numeric) {
    if (alignment.isNumber()) return std::clamp<long long>(alignment.integer(), 1, 3);
    if (!alignment.isText()) return numeric ? 2 : 1;
    const Text a = alignment.text().trimmed().upper();
    if (a == "RIGHT") return 2;
    if (a == "CENTER" || a == "CENTERED") return 3;
    return 1;
}

xb::Symbol* named(const char* name) {
    return xb::runtime().symbol(name);
}

} // namespace

// Nil prints as empty text. Text with an empty picture is returned untouched, numbers go through
// FVX, and the rest through TRANSFORM.
Text reportPicture(const Value& value, const Text& picture) {
    const Value& v = value.deref();
    if (v.isNil()) return Text();
    // The two symbols are looked up on the first call in each thread and kept, since this runs for
    // every printed cell.
    static thread_local xb::Symbol* fvx = nullptr;
    static thread_local xb::Symbol* transform = nullptr;
    if (!fvx) {
        fvx = named("FVX");
        transform = named("TRANSFORM");
    }
    Value args[] = {v, Value(picture)};
    if (v.isText() && picture.empty()) return v.text();
    return text(xb::runtime().call(v.isNumber() ? fvx : transform, Args(args, 2)));
}

// May yield null when no report is attached, so the drawing and measuring methods test it before
// they touch the device.
TReport* TRColumn::report() const {
    return as<TReport>(oReport.value());
}

// Takes its arguments by position: titles, column, data, size, pictures, data font, total flag,
// total condition, pad, shadow, grid, pen, report. Returns the column itself so that calls can be
// chained.
Value TRColumn::New(Args a) {
    aTitle = blocks(a[0]);
    nCol = whole(a[1]);
    aData = blocks(a[2]);
    nSize = whole(a[3]);
    xb::Array pictures;
    if (a[4].isArray()) {
        xb::Array given = a[4].array();
        for (std::size_t i = 0; i < given.size(); ++i)
            pictures.append(Value(text(given[i])));
    } else if (a[4].isText()) {
        pictures.append(a[4]);
    }
    if (pictures.size() == 0) pictures.append(Value(Text()));
    // The first picture also formats the total and any line lacking one of its own: three data
    // lines with pictures P and Q end up with P, Q, P.
    cTotalPict = text(pictures[0]);
    while (pictures.size() < aData().size())
        pictures.append(Value(cTotalPict()));
    aPicture = pictures;
    bDataFont = a[5].isNil() ? constant(Value(1LL), "{|| 1 }") : a[5];
    bTitleFont = constant(Value(1LL), "{|| 1 }");
    // The total starts out with the same font block as the data; replacing bTotalFont later
    // separates them.
    bTotalFont = bDataFont();
    lTotal = yes(a[6]);
    bTotalExpr = a[7];
    lTotalExpr = !a[7].isNil();
    // The first data block is evaluated here, during construction, to learn whether the column is
    // numeric, so it must already be able to run at this point.
    nPad = padFor(a[8], eval(aData()[0]).isNumber());
    lShadow = yes(a[9]);
    lGrid = yes(a[10]);
    nPen = whole(a[11], 1);
    oReport = a[12];
    nTotal = Value(0LL);
    return self(this);
}

long long TRColumn::dataFont() const {
    return whole(eval(bDataFont.value()), 1);
}
long long TRColumn::titleFont() const {
    return whole(eval(bTitleFont.value()), 1);
}
long long TRColumn::totalFont() const {
    return whole(eval(bTotalFont.value()), dataFont());
}

// Lines count from 1; outside the range the result is nil, which shown turns into empty text.
Value TRColumn::dataValue(long long line) const {
    xb::Array data = aData();
    return line >= 1 && line <= static_cast<long long>(data.size()) ? eval(data[std::size_t(line - 1)])
                                                                    : Value();
}

Text TRColumn::shown(const Value& value, long long line) const {
    xb::Array pictures = aPicture();
    const Text picture = line >= 1 && line <= static_cast<long long>(pictures.size())
                             ? text(pictures[std::size_t(line - 1)])
                             : cTotalPict();
    return reportPicture(value, picture);
}

Text TRColumn::titleText(long long line) const {
    xb::Array titles = aTitle();
    return line >= 1 && line <= static_cast<long long>(titles.size())
               ? text(eval(titles[std::size_t(line - 1)]))
               : Text();
}

// Tells whether the current record goes into the total. Without a condition block each record
// counts; with one, the block is evaluated afresh on each call.
bool TRColumn::counts() const {
    if (!lTotal()) return false;
    return !lTotalExpr() || yes(eval(bTotalExpr.value()));
}

// An explicit number overrides the calculated position; anything else, nil included, falls back to
// nCalCol.
long long TRColumn::x(const Value& col) const {
    return col.isNumber() ? col.integer() : nCalCol();
}

// Fixes the column's order, line heights and width. The order is stored even without a device, but
// the measurements need one.
void TRColumn::Stabilize(long long order) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    nOrder = order;
    if (!d) return;
    // This is the height of one line, not of the whole cell; underRow depends on that to find the
    // foot of a line.
    nDataHeight = r->patternHeight(dataFont());
    nTitleHeight = r->patternHeight(titleFont());
    if (nSize() > 0) {
        // A declared size wins over the contents: the pattern, or B if it is empty, is repeated
        // nSize times and measured as one string, so size 4 measures BBBB in the data font.
        Text pattern = r->cCharPattern().empty() ? Text("B") : r->cCharPattern();
        std::string many;
        for (long long i = 0; i < nSize(); ++i)
            many += pattern.view();
        nWidth = whole(d->GetTextWidth(Value(Text(many)), r->font(dataFont())));
        return;
    }
    // Otherwise the widest line decides, as character count times pattern width. Data of 12
    // characters at 8 gives 96 and a title of 10 at 10 gives 100, so the width is 100. The data
    // blocks are evaluated for the current record only.
    long long widest = 0;
    const long long dataChar = r->patternWidth(dataFont()), titleChar = r->patternWidth(titleFont());
    for (long long line = 1; line <= dataLines(); ++line)
        widest = std::max(widest, static_cast<long long>(shown(dataValue(line), line).size()) * dataChar);
    for (long long line = 1; line <= titleLines(); ++line)
        widest = std::max(widest, static_cast<long long>(titleText(line).size()) * titleChar);
    nWidth = widest;
}

void TRColumn::SayTitle(const Value& row, const Value& col, long long line) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    if (!d || line < 1 || line > titleLines()) return;
    const long long font = titleFont();
    // The device counts pads from 0, hence nPad less one.
    d->Say(Value(whole(row)), Value(x(col)), Value(titleText(line)), r->font(font), Value(nWidth()),
           r->textColour(font), Value(1LL), Value(nPad() - 1), self(r), Value());
}

void TRColumn::SayData(const Value& row, const Value& col, long long line) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    if (!d || line < 1 || line > dataLines()) return;
    // Set before the font, colour and data blocks run, so a block can read which line is being
    // printed.
    nCurLine = line;
    const long long font = dataFont();
    Value colour = bColor.value().isNil() ? r->textColour(font) : eval(bColor.value());
    d->Say(Value(whole(row)), Value(x(col)), Value(shown(dataValue(line), line)), r->font(font),
           Value(nWidth()), colour, Value(1LL), Value(nPad() - 1), self(r), Value());
    if (lUnderline())
        Underline(Value(lTextUnd()), Value(lDobleUnd()), line, Value(underRow(whole(row), lDobleUnd())));
}

// The underline lies under the text, at the foot of its line (a double one's lower rule there).
long long TRColumn::underRow(long long top, bool doubled) const {
    // With top 100, height 20 and a pen of 2, a single rule lies at 118. A double one returns 116,
    // the middle of the pair, and Underline draws at 114 and 118. The pen counts as at least 1.
    TReport* r = report();
    const long long w = r ? std::max(1LL, r->penWidth(r->pen(nPen()))) : 1;
    return top + nDataHeight() - (doubled ? 2 * w : w);
}

void TRColumn::SayTotal(const Value& row, const Value& col) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    if (!d || !lTotal()) return;
    const long long font = totalFont();
    d->Say(Value(whole(row)), Value(x(col)), Value(reportPicture(nTotal.value(), cTotalPict())),
           r->font(font), Value(nWidth()), r->textColour(font), Value(1LL), Value(nPad() - 1), self(r),
           Value());
}

// Nil flags fall back to the column's own settings, and a row that is not a number to the foot of
// the line at the report's current row.
void TRColumn::Underline(const Value& textOnly, const Value& doubled, long long line, const Value& row) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    if (!d) return;
    const bool onlyText = textOnly.isNil() ? lTextUnd() : yes(textOnly);
    const bool twice = doubled.isNil() ? lDobleUnd() : yes(doubled);
    const long long y = row.isNumber() ? row.integer() : underRow(r->nRow(), twice);
    long long from = nCalCol(), to = nCalCol() + nWidth();
    if (onlyText) {
        // The rule follows the trimmed text as padded. In a column at 50, 100 wide, text 40 wide
        // is ruled from 50 to 90 on the left, 110 to 150 on the right, and 80 to 120 centred.
        const Text shownText = shown(dataValue(line), line).trimmed();
        const long long w = whole(d->GetTextWidth(Value(shownText), r->font(dataFont())));
        if (nPad() == 2) from = to - w;
        if (nPad() == 3) from = nCalCol() + (nWidth() - w) / 2;
        to = from + w;
    } else if (lGrid()) {
        // In a grid column the rule reaches half the separator further on each side; the division
        // is whole, so a separator of 5 adds 2.
        from -= r->nSeparator() / 2;
        to += r->nSeparator() / 2;
    }
    const Value pen = r->pen(nPen());
    if (!twice) {
        d->Line(Value(y), Value(from), Value(y), Value(to), pen);
        return;
    }
    const long long w = std::max(1LL, r->penWidth(pen));
    d->Line(Value(y - w), Value(from), Value(y - w), Value(to), pen);
    d->Line(Value(y + w), Value(from), Value(y + w), Value(to), pen);
}

void TRColumn::Separator(const Value& row, bool force) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    // Draws only if the column asks for separators or the caller forces one.
    if (!d || !(lSeparator() || force)) return;
    const long long y = row.isNumber() ? row.integer() : r->nRow();
    long long from = nCalCol(), to = nCalCol() + nWidth();
    if (lGrid()) {
        from -= r->nSeparator() / 2;
        to += r->nSeparator() / 2;
    }
    d->Line(Value(y), Value(from), Value(y), Value(to), r->pen(nPen()));
}

void TRColumn::TitleHeight(long long) {
    TReport* r = report();
    // Works only while the width is still 0, so a width already measured is kept. The argument is
    // not used.
    if (!r || !r->device() || nWidth() != 0) return;
    const long long high = r->patternHeight(dataFont());
    nDataHeight = dataLines() * high;
    nTitleHeight = titleLines() * r->patternHeight(titleFont());
    long long widest = 0;
    for (long long line = 1; line <= dataLines(); ++line)
        widest = std::max(widest, static_cast<long long>(shown(dataValue(line), line).size()) *
                                      r->patternWidth(dataFont()));
    nWidth = widest;
}

void bindReportColumn(xb::Runtime& rt) {
    rt.defineClass<TRColumn>("TRCOLUMN")
        .member("oReport", &TRColumn::oReport)
        .member("aData", &TRColumn::aData)
        .member("aTitle", &TRColumn::aTitle)
        .member("aPicture", &TRColumn::aPicture)
        .member("bDataFont", &TRColumn::bDataFont)
        .member("bTitleFont", &TRColumn::bTitleFont)
        .member("bTotalFont", &TRColumn::bTotalFont)
        .member("bTotalExpr", &TRColumn::bTotalExpr)
        .member("bColor", &TRColumn::bColor)
        .member("cTotalPict", &TRColumn::cTotalPict)
        .member("nWidth", &TRColumn::nWidth)
        .member("nDataHeight", &TRColumn::nDataHeight)
        .member("nTitleHeight", &TRColumn::nTitleHeight)
        .member("nTotal", &TRColumn::nTotal)
        .member("nCol", &TRColumn::nCol)
        .member("nSize", &TRColumn::nSize)
        .member("nPad", &TRColumn::nPad)
        .member("nPen", &TRColumn::nPen)
        .member("nOrder", &TRColumn::nOrder)
        .member("nCalCol", &TRColumn::nCalCol)
        .member("nCurLine", &TRColumn::nCurLine)
        .member("lTotal", &TRColumn::lTotal)
        .member("lShadow", &TRColumn::lShadow)
        .member("lGrid", &TRColumn::lGrid)
        .member("lTotalExpr", &TRColumn::lTotalExpr)
        .member("lUnderline", &TRColumn::lUnderline)
        .member("lDobleUnd", &TRColumn::lDobleUnd)
        .member("lTextUnd", &TRColumn::lTextUnd)
        .member("lSeparator", &TRColumn::lSeparator)
        .member("Cargo", &TRColumn::Cargo)
        .method("New", &TRColumn::New)
        .method("Stabilize", &TRColumn::Stabilize)
        .method("SayTitle", &TRColumn::SayTitle, xb::defaults(Value(), Value(), 1))
        .method("SayData", &TRColumn::SayData, xb::defaults(Value(), Value(), 1))
        .method("SayTotal", &TRColumn::SayTotal)
        .method("Underline", &TRColumn::Underline, xb::defaults(Value(), Value(), 1, Value()))
        .method("Separator", &TRColumn::Separator, xb::defaults(Value(), false))
        .method("TitleHeight", &TRColumn::TitleHeight);
}

} // namespace output
