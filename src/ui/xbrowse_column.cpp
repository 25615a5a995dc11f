// TXBrwColumn: one column of the data grid, its sizes, its looks and its cell's text.
#include "core/conversions.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/fonts.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <utility>

namespace ui {

using namespace kit;

namespace {

// A font that is nil, or whose hFont is not a number, gives 0, and the measuring methods pass that
// 0 on as the font.
kit::GdiObject fontHandle(const Value& font) {
    if (!font.isObject()) return 0;
    Value h = font.object()->get(xb::runtime().symbol("hFont"));
    return h.isNumber() ? h.integer() : 0;
}

// Line breaks plus one: "A\nB" is 2, and an empty text is still 1, so a header or footer without
// text keeps the height of one line.
long long lineCount(const Text& text) {
    long long lines = 1;
    for (char ch : text.view())
        if (ch == '\n') ++lines;
    return lines;
}

} // namespace

// Null when oBrw holds nothing or an object of another class, which is why the methods below test
// the result before they use it.
TXBrowse* TXBrwColumn::grid() const {
    return oBrw.value().isObject() ? dynamic_cast<TXBrowse*>(oBrw.value().object()) : nullptr;
}

Value TXBrwColumn::New(const Value& browse, const Value& numeric) {
    oBrw = browse;
    TXBrowse* g = grid();
    // One past the columns the grid already counts, so New has to run before the grid takes this
    // column in: with three columns there, the new one is 4.
    const long long order = g ? g->columnCount() + 1 : 1;
    nCreationOrder = Value(order);
    nPos = Value(order);
    nColArray = Value(order);
    aBitmaps = Value(xb::Array{});
    cHeader = Value(Text());
    cFooter = Value(Text());
    cOrder = Value(Text());
    for (Field<Value>* zero : {&nLen, &nDisplayCol, &nKey, &hEditType})
        *zero = Value(0LL);
    for (Field<Value>* no : {&lColor, &lEraseBox, &lAutoList, &lCustom, &lAvg, &lTotal, &lButton, &lHide,
                             &lBmpGet, &lEditBorder})
        *no = Value(false);
    lAllowSizing = Value(true);
    lSelectAll = Value(true);
    // The type of the argument decides, not its value: a numeric 0 aligns right, while nil or a
    // logical aligns left.
    const long long align = numeric.isNumber() ? 1 : 0;
    nDataStrAlign = nHeadStrAlign = nFootStrAlign = Value(align);
    return self(this);
}

// releaseBitmaps leaves an empty list behind, so the destructor finds nothing to delete a second
// time.
void TXBrwColumn::End() {
    KillGet();
    dropButtons();
    releaseBitmaps();
    if (auto* drag = asWindow(oDragWnd.value()); drag && isWindow(drag->handle()))
        destroyWindow(drag->handle());
    oDragWnd = Value();
}

Value TXBrwColumn::nEditType(Args a) {
    if (a.count() > 0 && a[0].isNumber()) {
        // Stored first, because CreateButtons reads the type from this field.
        hEditType = a[0];
        CreateButtons(); // the list or action button, or none
    }
    return hEditType.value();
}

// The text-drawing flags: the alignment (0 left, 1 right, 2 centre), centred vertically, and one
// line when asked.
long long TXBrwColumn::DefStyle(const Value& align, const Value& singleLine) {
    // The flags do not use the alignment's own numbers: right comes in as 1 and becomes 2, centre
    // comes in as 2 and becomes 1. Right-aligned text on a single line gives 2 + 32 + 4 = 38.
    long long flags = 0;
    switch (number(align)) {
    case 1:
        flags = 2;
        break;
    case 2:
        flags = 1;
        break;
    default:
        flags = 0;
    }
    if (truth(singleLine)) flags |= 32 | 4;
    return flags;
}

void TXBrwColumn::Show() {
    lHide = Value(false);
    if (TXBrowse* g = grid()) {
        g->rebuildDisplay();
        g->Refresh(Value(false));
    }
}

void TXBrwColumn::Hide() {
    TXBrowse* g = grid();
    // A column that is already hidden passes this test, since hiding it again takes nothing off
    // the display.
    if (g && g->displayCount() <= 1 && !truth(lHide.value())) return; // one column always shows
    lHide = Value(true);
    if (g) {
        g->rebuildDisplay();
        g->Refresh(Value(false));
    }
}

void TXBrwColumn::SetKey(const Value& key) {
    nKey = Value(number(key));
}

bool TXBrwColumn::IsEdit() {
    // Type 0 settles the answer before bEditWhen is looked at, so the block runs only for columns
    // that have an edit type.
    if (number(hEditType.value()) == 0) return false;
    if (bEditWhen.value().isBlock()) return truth(evalWith(bEditWhen.value(), {self(this)}), true);
    return true;
}

bool TXBrwColumn::IsVisible() {
    return !truth(lHide.value());
}

// Fills only what the column lacks, so its own fonts, colours and width survive repeated calls.
// For the same reason a font or colour block once taken from the grid stays when the grid's
// changes later.
void TXBrwColumn::Adjust() {
    TXBrowse* g = grid();
    if (!g) return;
    for (Field<Value>* font : {&oDataFont, &oHeaderFont, &oFooterFont})
        if (!font->value().isObject()) *font = g->oFont.value();
    for (auto [mine, grids] : {std::pair{&bClrHeader, &g->bClrHeader}, std::pair{&bClrFooter, &g->bClrFooter},
                               std::pair{&bClrStd, &g->bClrStd}, std::pair{&bClrSel, &g->bClrSel},
                               std::pair{&bClrSelFocus, &g->bClrSelFocus}})
        if (mine->value().isNil()) *mine = grids->value();
    // Has to follow the loop, which may only now have given the column its bClrStd.
    if (bClrEdit.value().isNil()) bClrEdit = bClrStd.value();
    nDataStyle = Value(DefStyle(nDataStrAlign.value(), Value(g->nDataLinesOf() == 1)));
    // Headers and footers are never limited to one line, in keeping with their heights, which
    // count line breaks.
    nHeadStyle = Value(DefStyle(nHeadStrAlign.value(), Value(false)));
    nFootStyle = Value(DefStyle(nFootStrAlign.value(), Value(false)));
    // Measured only while no positive width is set, and after the fonts above are filled in,
    // because the text widths depend on them. A bitmap 16 wide asks for a room of 20.
    if (number(nWidth.value()) <= 0) {
        // Room for the text and, beside it, for the widest bitmap where bitmaps are drawn.
        const long long room = largestBitmap().x > 0 ? largestBitmap().x + 4 : 0;
        const long long header = HeaderWidth() + (number(nHeadBmpNo.value()) > 0 || room ? room : 0);
        const long long data = DataWidth() + (bBmpData.value().isBlock() ? room : 0);
        const long long footer = FooterWidth() + (number(nFootBmpNo.value()) > 0 ? room : 0);
        // With a header of 60, data of 85 and a footer of 0 the width is 93; the least it can be
        // is 28.
        nWidth = Value(std::max({header, data, footer, 20LL}) + 8);
    }
}

long long TXBrwColumn::width() const {
    return std::max(0LL, number(nWidth.value()));
}

// The heights take the bitmaps that the header, the footer and the cells draw.
long long TXBrwColumn::HeaderHeight() {
    // The taller of text and bitmap: a font 16 high with a two-line header needs 32, but a bitmap
    // 40 high raises it to 40.
    const long long text =
        fontCharHeight(fontHandle(oHeaderFont.value())) * lineCount(core::asText(cHeader.value()));
    return std::max<long long>(
        text, number(nHeadBmpNo.value()) > 0 ? bitmapSize(bitmapAt(number(nHeadBmpNo.value()))).y : 0);
}

long long TXBrwColumn::FooterHeight() {
    const long long text =
        fontCharHeight(fontHandle(oFooterFont.value())) * lineCount(core::asText(cFooter.value()));
    return std::max<long long>(
        text, number(nFootBmpNo.value()) > 0 ? bitmapSize(bitmapAt(number(nFootBmpNo.value()))).y : 0);
}

long long TXBrwColumn::DataHeight() {
    const long long text = fontCharHeight(fontHandle(oDataFont.value()));
    // Takes the tallest of all the column's bitmaps, not the current row's, since the block may
    // choose another one on each row.
    return std::max<long long>(text, bBmpData.value().isBlock() ? largestBitmap().y : 0);
}

long long TXBrwColumn::HeaderWidth() {
    return textWidth(fontHandle(oHeaderFont.value()), core::asText(cHeader.value()));
}

long long TXBrwColumn::FooterWidth() {
    return textWidth(fontHandle(oFooterFont.value()), core::asText(cFooter.value()));
}

// The width of the current row's text, or of the edit picture when there is one.
long long TXBrwColumn::DataWidth() {
    // Only one row is sampled, so the width depends on where the data stands at the time, and
    // longer texts in other rows do not count.
    Text sample = cEditPicture.value().isText() && !cEditPicture.value().text().empty()
                      ? cEditPicture.value().text()
                      : cellText();
    return textWidth(fontHandle(oDataFont.value()), sample);
}

Text TXBrwColumn::cellText() {
    Value v;
    // bStrData wins over bEditValue; with neither block, v stays nil and is converted as such.
    if (bStrData.value().isBlock())
        v = evalWith(bStrData.value(), {self(this)});
    else if (bEditValue.value().isBlock())
        v = evalWith(bEditValue.value(), {self(this)});
    if (v.isLogical()) return Text(v.logical() ? "Si" : "No ");
    return core::asText(v);
}

long long TXBrwColumn::cellBitmap() {
    return bBmpData.value().isBlock() ? number(evalWith(bBmpData.value(), {self(this)})) : 0;
}

TXBrwColumn::~TXBrwColumn() {
    // Bitmaps that the column read from files go with it, if End did not release them.
    if (!aBitmaps.value().isArray()) return;
    // Each entry holds handle, width, height and an owned flag; entries added by AddBmpHandle have
    // the flag false and are left to their owner.
    for (const Value& entry : aBitmaps.value().array().items())
        if (entry.isArray() && entry.array().size() >= 4 && truth(entry.array()[3]) &&
            entry.array()[0].isNumber())
            deleteBitmap(entry.array()[0].integer());
}

// The painting of a column is the grid's, from its snapshot; these redraw the grid's parts.
void TXBrwColumn::PaintHeader() {
    if (TXBrowse* g = grid()) invalidate(g->handle());
}

void TXBrwColumn::PaintData(const Value&, const Value&, const Value&, const Value&) {
    if (TXBrowse* g = grid()) g->RefreshCurrent();
}

void TXBrwColumn::PaintFooter() {
    if (TXBrowse* g = grid()) invalidate(g->handle());
}

void TXBrwColumn::RefreshFooter() {
    if (TXBrowse* g = grid()) g->RefreshFooters();
}

void TXBrwColumn::EraseData() {
    if (TXBrowse* g = grid()) g->EraseData();
}

void TXBrwColumn::Box() {
    if (TXBrowse* g = grid()) invalidate(g->handle());
}

Value TXBrwColumn::HandleEvent(long long, long long, long long) {
    return Value();
}

// Row and column go on unchanged, so they must be in the grid's coordinates, not the column's.
void TXBrwColumn::HeaderLButtonDown(const Value& row, const Value& col, const Value& flags) {
    if (TXBrowse* g = grid()) g->LButtonDown(number(row), number(col), number(flags));
}

void TXBrwColumn::HeaderLButtonUp(const Value& row, const Value& col, const Value& flags) {
    if (TXBrowse* g = grid()) g->LButtonUp(number(row), number(col), number(flags));
}

void TXBrwColumn::FooterLButtonDown(Value row, Value col, Value flags) {
    // The block receives row, column, flags and then this column.
    if (bLClickFooter.value().isBlock())
        evalWith(bLClickFooter.value(), {std::move(row), std::move(col), std::move(flags), self(this)});
}

void TXBrwColumn::FooterLButtonUp(const Value&, const Value&, const Value&) {}

void TXBrwColumn::MouseMove(const Value& row, const Value& col, const Value& flags) {
    if (TXBrowse* g = grid()) g->MouseMove(number(row), number(col), number(flags));
}

void TXBrwColumn::ResizeBeg() {
    // The mark stays on the grid until ResizeEnd sets it back to 0, so the two calls belong
    // together.
    if (TXBrowse* g = grid()) g->nCaptured = Value(3LL);
}

void TXBrwColumn::ResizeEnd() {
    if (TXBrowse* g = grid()) {
        g->nCaptured = Value(0LL);
        g->Refresh(Value(false));
    }
}

} // namespace ui
