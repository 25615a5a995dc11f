// TXBrowse's creation, its column list, the navigation through its blocks, the scroll bars, the
// geometry and the saved column layout.
#include "ui/xbrowse.h"

#include "core/conversions.h"
#include "platform/dbf/work_areas.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/scroll_bars.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/scroll_bar.h"
#include "ui/values.h"
#include "ui/window_table.h"

#include <algorithm>

namespace ui {

using namespace kit;

namespace {

constexpr long long kScrollSteps = 10000; // a longer list is scaled to this many bar steps

// Both colours are captured when the block is made, so each evaluation answers the same pair, in a
// new array: text colour first, background second.
Value pairBlock(Colour text, Colour back, const char* source) {
    return Value(xb::Block::native(
        [text, back](Args) {
            return Value(xb::Array{Value(static_cast<long long>(text)), Value(static_cast<long long>(back))});
        },
        source));
}

// Gives a new empty array when the field holds none. Something appended to that one is not seen
// through the field, so callers that add must store the array back, as AddCol and Select do.
xb::Array arrayOf(const Field<Value>& f) {
    return f.value().isArray() ? f.value().array() : xb::Array{};
}

TScrollBar* barOf(const Field<Value>& f) {
    return f.value().isObject() ? dynamic_cast<TScrollBar*>(f.value().object()) : nullptr;
}

// A native block of the grid that the collector sees holding the grid.
Value gridBlock(TXBrowse* grid, xb::NativeBlock::Body body, const char* source) {
    // The body holds the grid only as a raw pointer, which tells the collector nothing; the list
    // passed here does.
    return Value(xb::Block::native(std::move(body), source, {self(grid)}));
}

} // namespace

// --- creation ---

Value TXBrowse::New(Args a) {
    // Without a usable parent argument the default window is taken; with neither, oWnd stays NIL
    // and no font is inherited.
    TWindow* p = asWindow(a[0]);
    if (!p) p = asWindow(defaultWindow());
    oWnd = p ? self(p) : Value();
    if (p && p->oFont.value().isObject()) oFont = p->oFont.value();
    cCaption = Value(Text());
    setBounds(0, 0, 101, 101);
    nStyle = Value(static_cast<long long>(ws::Child | ws::Visible | ws::TabStop | ws::Border));
    nClrText = Value(0LL);
    nClrPane = Value(static_cast<long long>(systemColour(5)));
    aCols = Value(xb::Array{});
    aSelected = Value(xb::Array{});
    aFilter = Value(xb::Array{});
    aFilterIni = Value(xb::Array{});
    aLine = Value(xb::Array{});
    aDisplay = Value(xb::Array{});
    bClrHeader =
        pairBlock(systemColour(18), systemColour(15), "{|| { GetSysColor( 18 ), GetSysColor( 15 ) } }");
    // The footer takes the same block as the header at this moment; giving bClrHeader another
    // block later leaves the footer's colours as they are.
    bClrFooter = bClrHeader.value();
    bClrStd = pairBlock(0, systemColour(5), "{|| { 0, GetSysColor( 5 ) } }");
    bClrSel = pairBlock(0, systemColour(19), "{|| { 0, GetSysColor( 19 ) } }");
    bClrSelFocus = pairBlock(0xFFFFFF, systemColour(13), "{|| { 16777215, GetSysColor( 13 ) } }");
    cAlias = Value(Text());
    cSeek = Value(Text());
    // Rows, columns and offsets count from 1, so 1 is the start position here and 0 stands for
    // "none" in the fields below.
    for (Field<Value>* one : {&nRowSel, &nColSel, &nColOffset, &nHeaderLines, &nFooterLines, &nDataLines})
        *one = Value(1LL);
    // nDataType 0 is the work area kind and 1 the array kind. A grid that was told nothing about
    // its data therefore tries to bind to a work area in Initiate.
    for (Field<Value>* zero :
         {&nFreeze, &nDataType, &nRowDividerStyle, &nColDividerStyle, &nCaptured, &nLastEditCol, &nEditCol,
          &nEditAt, &nEditSel, &nColSubTotal, &nLen, &nArrayAt})
        *zero = Value(0LL);
    nMarqueeStyle = Value(2LL);
    for (Field<Value>* yes : {&lRecordSelector, &lHScroll, &lVScroll, &lAllowRowSizing, &lAllowColSwapping,
                              &lAllowColHiding, &lHeader})
        *yes = Value(true);
    // lCreated has to start false: Initiate does its work only while it is.
    for (Field<Value>* no : {&lColDividerComplete, &lFastEdit, &lRefreshOnlyData, &lMsgError, &lFooter,
                             &lCreated, &lEditMode, &lSetFilter, &lDownAuto})
        *no = Value(false);
    nId = Value(GetNewId());
    kitClass_ = "TXBROWSE";
    return self(this);
}

// The grid's own things go first and the base's Destroy last, so that the timer is killed while
// handle() can still name the live window. Columns are ended one by one through column(), which
// gives null for an entry that is not a column.
Value TXBrowse::Destroy() {
    endHeaderDrag();
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i)) c->End();
    if (isWindow(handle())) killTimer(handle(), 1);
    snapshot = GridSnapshot{};
    releaseDrawingResources();
    return TControl::Destroy();
}

// The scroll bar styles follow lVScroll and lHScroll as they stand at this call, and the child
// style is forced. The sum goes to place alone; nStyle keeps what the owner set.
Value TXBrowse::CreateFromCode() {
    std::uint32_t s = std::uint32_t(number(nStyle.value())) | ws::Child;
    if (truth(lVScroll.value())) s |= ws::VScroll;
    if (truth(lHScroll.value())) s |= ws::HScroll;
    place(oWnd.value(), "TXBROWSE", s);
    return self(this);
}

Value TXBrowse::CreateFromResource(const Value& id) {
    nId = id;
    return CreateFromCode();
}

// Initiate gets 0 here, which skips the base's own Initiate and goes straight to the grid's
// set-up.
void TXBrowse::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    if (isWindow(handle())) Initiate(0);
}

// Sets up the grid once it has a window. A call before the window exists leaves lCreated false, so
// a later call still does the work; a call after the set-up returns at once. With a dialog the
// base goes first, and the handle is tested only after it.
Value TXBrowse::Initiate(long long dialog) {
    if (dialog) TControl::Initiate(dialog);
    if (!isWindow(handle()) || truth(lCreated.value())) return Value();
    lCreated = Value(true);
    makeDrawingResources();
    setBackground(handle(), Colour(number(nClrPane.value(), 0xFFFFFF)));
    if (oFont.value().isObject()) {
        Value f = oFont.value().object()->get(xb::runtime().symbol("hFont"));
        if (f.isNumber()) setWindowFont(handle(), f.integer());
    }
    // The bars are made before KeyCount below, because VSetRange does nothing while there is no
    // bar to set.
    makeOwnScrollBars(truth(lVScroll.value()), truth(lHScroll.value()));
    // Data is bound before Adjust, which measures the columns and so needs them to exist.
    if (number(nDataType.value()) == 0) SetRDD({});
    // SetArray has done this already for its own columns. Running it again serves columns added
    // since, and leaves those that have their blocks alone.
    if (number(nDataType.value()) == 1) addArrayBlocks();
    Adjust();
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i)) c->CreateButtons();
    // Comes after Adjust because the bar's page is RowCount, which divides by the row height that
    // Adjust works out.
    KeyCount();
    Refresh(Value(true));
    return Value();
}

// --- columns ---

TXBrwColumn* TXBrowse::column(long long position) const {
    // Positions count from 1 in aCols, hidden columns included. A position out of range, or an
    // entry that is not a column, gives null, so callers test the result even inside a loop up to
    // columnCount.
    if (!aCols.value().isArray()) return nullptr;
    xb::Array cols = aCols.value().array();
    if (position < 1 || position > static_cast<long long>(cols.size())) return nullptr;
    const Value& c = cols[std::size_t(position - 1)];
    return c.isObject() ? dynamic_cast<TXBrwColumn*>(c.object()) : nullptr;
}

long long TXBrowse::columnCount() const {
    return aCols.value().isArray() ? static_cast<long long>(aCols.value().array().size()) : 0;
}

// Counts the shown columns as of the last rebuildDisplay; a change to lHide alone does not alter
// it.
long long TXBrowse::displayCount() const {
    return aDisplay.value().isArray() ? static_cast<long long>(aDisplay.value().array().size()) : 0;
}

// Goes through two lists: aDisplay holds positions in aCols. With three columns and the second
// hidden, aDisplay is {1, 3}, so display position 2 gives column 3.
TXBrwColumn* TXBrowse::displayed(long long displayPos) const {
    if (!aDisplay.value().isArray()) return nullptr;
    xb::Array shown = aDisplay.value().array();
    if (displayPos < 1 || displayPos > static_cast<long long>(shown.size())) return nullptr;
    return column(number(shown[std::size_t(displayPos - 1)]));
}

// Must run after each change to aCols or to a column's lHide. It makes aDisplay and its inverse,
// each column's nDisplayCol, in one pass, so that the two agree; a hidden column gets 0.
void TXBrowse::rebuildDisplay() {
    xb::Array shown;
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i); c && !truth(c->lHide.value())) {
            shown.append(Value(i));
            c->nDisplayCol = Value(static_cast<long long>(shown.size()));
        } else if (c) {
            c->nDisplayCol = Value(0LL);
        }
    aDisplay = Value(shown);
    const long long count = static_cast<long long>(shown.size());
    // Keeps the selection and the scroll offset on a shown column. A selection of 4 with three
    // columns left becomes 3; with none left both become 1, not 0.
    if (number(nColSel.value(), 1) > count) nColSel = Value(std::max(1LL, count));
    if (number(nColOffset.value(), 1) > count) nColOffset = Value(std::max(1LL, count));
}

// The column object comes from the script-level TXBRWCOLUMN function and is initialised with this
// grid before it joins the list.
Value TXBrowse::AddCol() {
    Value col = xb::runtime().call("TXBRWCOLUMN", Args());
    auto* c = dynamic_cast<TXBrwColumn*>(col.object());
    c->New(self(this), Value());
    xb::Array cols = arrayOf(aCols);
    cols.append(col);
    // Stored back because arrayOf may have handed out a new array that the field does not know.
    aCols = Value(cols);
    rebuildDisplay();
    return col;
}

// AddCol first puts the column at the end, then it is moved. With A, B, C and position 2 the list
// becomes A, B, C, N and then A, N, B, C.
Value TXBrowse::InsCol(const Value& position) {
    Value col = AddCol();
    // Counted after AddCol, so a missing position means the new last place, where the column
    // already is. The range test below leaves it there too for 0 or for a number past the end.
    long long at = number(position, columnCount());
    xb::Array cols = aCols.value().array();
    if (at >= 1 && at < static_cast<long long>(cols.size())) {
        cols.items().pop_back();
        cols.items().insert(cols.items().begin() + (at - 1), col);
    }
    // Creation orders are numbered again to match the list. SwapCols and MoveCol, by contrast,
    // leave them as they were.
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i)) c->nCreationOrder = Value(i);
    rebuildDisplay();
    return col;
}

// Removes the column at a list position, the last one by default, and answers it to the caller, or
// NIL when there is none there.
Value TXBrowse::DelCol(const Value& position) {
    const long long at = number(position, columnCount());
    TXBrwColumn* gone = column(at);
    if (!gone) return Value();
    // Keeps the column object alive once the list has let go of it, so that it can still be
    // answered.
    Value kept = self(gone);
    // Called while the column is still in the list and its position still holds.
    gone->KillGet();
    // The erase acts on the list that aCols holds, since a copied xb::Array shares its elements;
    // that is why nothing is stored back and columnCount below already counts one less. The index
    // is in range because column(at) found something.
    xb::Array cols = aCols.value().array();
    cols.items().erase(cols.items().begin() + (at - 1));
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i)) c->nCreationOrder = Value(i);
    rebuildDisplay();
    Refresh(Value(false));
    return kept;
}

// Swaps the columns at two display positions in the column list.
void TXBrowse::SwapCols(const Value& from, const Value& to, const Value& refresh) {
    // The display positions are turned into list positions before anything moves. With A, B hidden
    // and C, swapping display positions 1 and 2 exchanges list entries 0 and 2 and gives C, B, A;
    // the hidden column stays where it was.
    xb::Array shown = arrayOf(aDisplay);
    const long long a = number(from), b = number(to), n = static_cast<long long>(shown.size());
    // A position out of range, or the same one twice, changes nothing and draws nothing.
    if (a < 1 || b < 1 || a > n || b > n || a == b) return;
    xb::Array cols = aCols.value().array();
    std::swap(cols.items()[std::size_t(number(shown[std::size_t(a - 1)]) - 1)],
              cols.items()[std::size_t(number(shown[std::size_t(b - 1)]) - 1)]);
    // The swap was made in the shared list itself, so only the display list has to be made again.
    rebuildDisplay();
    if (truth(refresh, true)) Refresh(Value(false));
}

// Moves the column at one display position to another, the ones between shifting over.
void TXBrowse::MoveCol(const Value& from, const Value& to, const Value& refresh) {
    xb::Array shown = arrayOf(aDisplay);
    const long long a = number(from), b = number(to), n = static_cast<long long>(shown.size());
    if (a < 1 || b < 1 || a > n || b > n || a == b) return;
    xb::Array cols = aCols.value().array();
    auto& items = cols.items();
    // Both indexes are taken before the erase. With A, B, C, D, moving 1 to 3 gives indexes 0 and
    // 2: the erase leaves B, C, D and the insert at 2 gives B, C, A, D. Moving 3 to 1 gives C, A,
    // B, D. In both directions the column lands on the target's old index, which is at most the
    // end of the shortened list.
    const std::size_t fromAt = std::size_t(number(shown[std::size_t(a - 1)]) - 1);
    const std::size_t toAt = std::size_t(number(shown[std::size_t(b - 1)]) - 1);
    Value moving = items[fromAt];
    items.erase(items.begin() + long(fromAt));
    items.insert(items.begin() + long(toAt), moving);
    rebuildDisplay();
    if (truth(refresh, true)) Refresh(Value(false));
}

// Measures the bands and the rows from fonts and columns. A height above zero is kept, whether the
// owner set it or an earlier call worked it out, so a height must be put back to 0 before a call
// here can measure it again.
void TXBrowse::Adjust() {
    long long fontHeight = 0;
    if (oFont.value().isObject()) {
        Value f = oFont.value().object()->get(xb::runtime().symbol("hFont"));
        if (f.isNumber()) fontHeight = fontCharHeight(f.integer());
    }
    // The font height is looked for in the grid's own font, then in the window's, and is 15 when
    // neither gives one.
    if (fontHeight <= 0 && isWindow(handle())) fontHeight = fontCharHeight(windowFont(handle()));
    if (fontHeight <= 0) fontHeight = 15;
    // The header and footer bands are as high as nHeaderLines and nFooterLines lines of the
    // highest font, or as the highest header or footer when one holds more lines or a bitmap.
    auto lineHeight = [fontHeight](const Value& font) {
        // A column without a usable font of its own counts with the grid's height, so it cannot
        // pull a band down to nothing.
        Value f = font.isObject() ? font.object()->get(xb::runtime().symbol("hFont")) : Value();
        const long long h = f.isNumber() ? fontCharHeight(f.integer()) : 0;
        return h > 0 ? h : fontHeight;
    };
    const long long headerLines = std::max(1LL, number(nHeaderLines.value(), 1));
    const long long footerLines = std::max(1LL, number(nFooterLines.value(), 1));
    long long header = fontHeight * headerLines, footer = fontHeight * footerLines, data = 0;
    for (long long i = 1; i <= columnCount(); ++i) {
        TXBrwColumn* c = column(i);
        if (!c) continue;
        // Each column adjusts itself before it is asked for its heights.
        c->Adjust();
        header = std::max({header, c->HeaderHeight(), lineHeight(c->oHeaderFont.value()) * headerLines});
        footer = std::max({footer, c->FooterHeight(), lineHeight(c->oFooterFont.value()) * footerLines});
        data = std::max(data, c->DataHeight());
    }
    // With no columns, or none that reports a height, a row is still one font line high.
    data = std::max(data, fontHeight);
    // Seven pixels are added to the text: one header line of a 15 pixel font makes a band of 22.
    if (number(nHeaderHeight.value()) <= 0) nHeaderHeight = Value(header + 7);
    if (number(nFooterHeight.value()) <= 0) nFooterHeight = Value(footer + 7);
    if (number(nRowHeight.value()) <= 0) {
        const long long divider = number(nRowDividerStyle.value());
        // The tallest data height is taken once for each data line. A height of 16 with two lines
        // and divider style 5 gives 32 + 4, then 1 for having a divider and 1 more for a style of
        // 5 or above: 38.
        long long h = data * number(nDataLines.value(), 1) + 4;
        if (divider > 0) ++h;
        if (divider >= 5) ++h;
        nRowHeight = Value(h);
    }
    // The record selector takes the second colour of the header's pair, the background. A header
    // block that answers something other than a pair leaves nRecSelColor alone.
    Value header_ = evalBlock(bClrHeader, {});
    if (header_.isArray() && header_.array().size() >= 2) nRecSelColor = header_.array()[1];
    makeDrawingResources();
    // Columns may have changed lHide since the last call, so the display list is made again before
    // anything is drawn from it.
    rebuildDisplay();
}

// --- binding to data ---

namespace {

// The navigation blocks that a grid is bound with, each with the source text that scripts see.
struct NavigationBlock {
    xb::NativeBlock::Body body;
    const char* source;
};
// The order of these members matters: the functions that build a Navigation fill it by position,
// so a member moved here must be moved in both of them.
struct Navigation {
    NavigationBlock goTop, goBottom, skip, bof, eof, bookMark, keyNo, keyCount;
};

// Blocks the owner gave stay; the missing ones are bound.
void bindMissingNavigation(TXBrowse* g, Navigation n) {
    // The body is moved out of n, which is this function's own copy, so each entry can be bound
    // only once.
    auto bind = [g](Field<Value>& block, NavigationBlock& made) {
        if (!block.value().isBlock()) block = gridBlock(g, std::move(made.body), made.source);
    };
    bind(g->bGoTop, n.goTop);
    bind(g->bGoBottom, n.goBottom);
    bind(g->bSkip, n.skip);
    bind(g->bBof, n.bof);
    bind(g->bEof, n.eof);
    bind(g->bBookMark, n.bookMark);
    bind(g->bKeyNo, n.keyNo);
    bind(g->bKeyCount, n.keyCount);
}

// A number column is aligned right in its header, data and footer.
void alignRight(TXBrwColumn* c) {
    c->nDataStrAlign = c->nHeadStrAlign = c->nFootStrAlign = Value(1LL);
}

// A work area found by its alias again at every step: a table closed and opened again may come
// back in another area. A step on no area answers NIL.
struct AreaStep {
    int number;
    Text name;
    template <class Step> Value operator()(Step&& step) const {
        auto& all = dbf::workAreas(xb::runtime());
        // The name wins over the number; the number serves only an area that has no alias. The
        // step has to answer a Value, as the missing area does.
        dbf::WorkArea* a = all.area(name.empty() ? number : all.areaOf(Value(name)));
        return a ? step(*a) : Value();
    }
};

// The driver's skipper: one record at a time, stopping at either end.
long long skipRecords(dbf::WorkArea& a, long long wanted) {
    // Answers the signed number of records really moved, which the grid uses to place its
    // highlighted row. From record 9 of 10 with 5 wanted, the first step reaches 10, the second
    // runs past the end and is taken back, and the answer is 1.
    long long moved = 0;
    // A pointer past the last record is first put on it; that move is not counted.
    if (a.eof() && a.recordCount() > 0) a.goBottom();
    while (moved != wanted) {
        const int step = wanted > moved ? 1 : -1;
        a.skip(step);
        if (step > 0 && a.eof()) {
            // Skipping past the last record leaves the pointer on no record, so one step back
            // returns it to the last.
            a.skip(-1);
            break;
        }
        // No step back is needed here: skipping above the first record leaves the pointer on the
        // first with Bof set.
        if (step < 0 && a.bof()) break;
        moved += step;
    }
    return moved;
}

// Bof and Eof hold on the first and last rows too, as the grid's ends.
Value atAreaEnd(dbf::WorkArea& a, int direction) {
    // An empty table is at both ends at once.
    if (a.recordCount() == 0 || (direction > 0 ? a.eof() : a.bof())) return Value(true);
    const std::uint32_t here = a.recno();
    // The end is found by trying: one step further and a look at the flag. On the last record a
    // step down sets Eof, so the answer is true even though the pointer was on a real record.
    a.skip(direction);
    const bool end = direction > 0 ? a.eof() : a.bof();
    // Goes back by record number, not by an opposite skip: at the top the try does not move the
    // pointer, and a step down would then land on the second record.
    a.goTo(here);
    return Value(end);
}

// Without an order the record number and count; with one the key's number and count. Every work
// area here is a DBF table with CDX indexes: there is no ADS driver, whose tables would count by
// the relative key position instead.
Navigation workAreaNavigation(const AreaStep& on) {
    // Each lambda takes its own copy of the area step, so the blocks do not depend on the caller's
    // object. The entries follow the member order of Navigation.
    return Navigation{
        {[on](Args) {
             return on([](dbf::WorkArea& a) {
                 a.goTop();
                 return Value();
             });
         },
         "{|| ( cAlias )->( DbGoTop() ) }"},
        {[on](Args) {
             return on([](dbf::WorkArea& a) {
                 a.goBottom();
                 return Value();
             });
         },
         "{|| ( cAlias )->( DbGoBottom() ) }"},
        {[on](Args args) {
             // Called without a count, the block moves one record down.
             const long long wanted = args.count() > 0 ? number(args[0], 1) : 1;
             return on([wanted](dbf::WorkArea& a) { return Value(skipRecords(a, wanted)); });
         },
         "{|n| ( cAlias )->( DbSkipper( n ) ) }"},
        {[on](Args) { return on([](dbf::WorkArea& a) { return atAreaEnd(a, -1); }); },
         "{|| ( cAlias )->( Bof() ) }"},
        {[on](Args) { return on([](dbf::WorkArea& a) { return atAreaEnd(a, 1); }); },
         "{|| ( cAlias )->( Eof() ) }"},
        {[on](Args args) {
             Value wanted = args.count() > 0 ? args[0] : Value();
             return on([wanted](dbf::WorkArea& a) {
                 // One block both reads and sets the position: a number goes to that record, and
                 // in either case the answer is the record number after it.
                 if (wanted.isNumber()) a.goTo(std::uint32_t(wanted.integer()));
                 return Value(static_cast<long long>(a.recno()));
             });
         },
         "{|n| ( cAlias )->( If( n == NIL, RecNo(), DbGoTo( n ) ) ) }"},
        {[on](Args) {
             return on([](dbf::WorkArea& a) {
                 return Value(static_cast<long long>(a.order() == 0 ? a.recno() : a.keyNumber()));
             });
         },
         "{|| ( cAlias )->( If( IndexOrd() == 0, RecNo(), OrdKeyNo() ) ) }"},
        {[on](Args) {
             return on([](dbf::WorkArea& a) {
                 return Value(static_cast<long long>(a.order() == 0 ? a.recordCount() : a.keyCount()));
             });
         },
         "{|| ( cAlias )->( If( IndexOrd() == 0, LastRec(), OrdKeyCount() ) ) }"}};
}

// One column for each field of the table: its name as the header, its text shown and its raw
// value edited.
void addFieldColumns(TXBrowse* g, const std::vector<dbf::FieldInfo>& fields) {
    const Text alias = g->cAlias.value().text();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto* c = dynamic_cast<TXBrwColumn*>(g->AddCol().object());
        c->cHeader = Value(fields[i].name);
        c->cField = Value(fields[i].name);
        c->cType = Value(Text(std::string(1, fields[i].type)));
        // Field numbers count from 1 while the list of fields counts from 0.
        const Value at(static_cast<long long>(i + 1));
        c->bStrData = callWith("GENFIELDBLOCK", {Value(alias), Value(), at, Value(true)});
        c->bEditValue = callWith("GENFIELDBLOCK", {Value(alias), Value(), at, Value(false)});
        if (fields[i].type == 'N') alignRight(c);
    }
}

// Answers 0 when the grid holds no array, so the blocks below can run before or after the data is
// there.
long long arraySize(const TXBrowse* g) {
    return g->aArrayData.value().isArray() ? static_cast<long long>(g->aArrayData.value().array().size()) : 0;
}

// Navigation by the array row number, nArrayAt.
Navigation arrayNavigation(TXBrowse* g) {
    // The blocks reach the grid through a raw pointer; bindMissingNavigation wraps each with
    // gridBlock, which makes that hold known to the collector.
    return Navigation{
        {[g](Args) {
             g->nArrayAt = Value(1LL);
             return Value();
         },
         "{|| oBrw:nArrayAt := 1 }"},
        {[g](Args) {
             // An empty array leaves the row number at 1, the lowest value it takes from the
             // moves.
             g->nArrayAt = Value(std::max(1LL, arraySize(g)));
             return Value();
         },
         "{|| oBrw:nArrayAt := Len( oBrw:aArrayData ) }"},
        {[g](Args a) {
             const long long at = number(g->nArrayAt.value(), 1),
                             wanted = a.count() > 0 ? number(a[0], 1) : 1;
             // Clamping gives both the new row and the true distance. At row 8 of 10, a skip of 5
             // ends on 10 and answers 2; a skip of -20 ends on 1 and answers -7. The upper bound
             // is raised to 1 because std::clamp needs its bounds in order.
             const long long to = std::clamp(at + wanted, 1LL, std::max(1LL, arraySize(g)));
             g->nArrayAt = Value(to);
             return Value(to - at);
         },
         "{|n| ArraySkip( oBrw, n ) }"},
        {[g](Args) { return Value(number(g->nArrayAt.value(), 1) <= 1); }, "{|| oBrw:nArrayAt == 1 }"},
        {[g](Args) { return Value(number(g->nArrayAt.value(), 1) >= arraySize(g)); },
         "{|| oBrw:nArrayAt == Len( oBrw:aArrayData ) }"},
        {[g](Args a) {
             if (a.count() > 0 && a[0].isNumber()) g->nArrayAt = a[0];
             return g->nArrayAt.value();
         },
         "{|n| If( n == NIL, oBrw:nArrayAt, oBrw:nArrayAt := n ) }"},
        {[g](Args) { return g->nArrayAt.value(); }, "{|| oBrw:nArrayAt }"},
        {[g](Args) { return Value(arraySize(g)); }, "{|| Len( oBrw:aArrayData ) }"}};
}

// The columns are made again from the first row: one showing the row as text when the rows are
// not arrays, else one for each element of the first row.
void makeArrayColumns(TXBrowse* g, const Value& first) {
    // The old columns are ended before the list that holds them is dropped.
    for (long long i = 1; i <= g->columnCount(); ++i)
        if (TXBrwColumn* c = g->column(i)) c->End();
    g->aCols = Value(xb::Array{});
    if (!first.isArray()) {
        auto* c = dynamic_cast<TXBrwColumn*>(g->AddCol().object());
        c->bStrData = gridBlock(
            g,
            [g](Args) {
                xb::Array all = g->aArrayData.value().array();
                // Checked at each evaluation, since the row number can be set to any value through
                // the bookmark block and the array can shrink.
                const long long at = number(g->nArrayAt.value(), 1);
                return Value(at >= 1 && at <= static_cast<long long>(all.size())
                                 ? core::asText(all[std::size_t(at - 1)])
                                 : Text());
            },
            "{|| cValToChar( oBrw:aArrayData[ oBrw:nArrayAt ] ) }");
        return;
    }
    // The first row decides for the whole grid how many columns there are and which are aligned
    // right; later rows are not looked at.
    const xb::Array row = first.array();
    for (std::size_t i = 0; i < row.size(); ++i) {
        auto* c = dynamic_cast<TXBrwColumn*>(g->AddCol().object());
        c->cHeader = Value(Text(std::to_string(i + 1)));
        // Only the block for the raw value is set here. The display block is left to
        // addArrayBlocks, which SetArray calls after this.
        c->bEditValue =
            callWith("GENARRAYBLOCK", {self(g), Value(static_cast<long long>(i + 1)), Value(false), self(c)});
        if (row[i].isNumber()) alignRight(c);
    }
}

} // namespace

// Binds the grid to the work area named by cAlias, or to the selected one when the alias is blank.
// When that area has no open table the grid is left as it was.
Value TXBrowse::SetRDD(Args) {
    auto& areas = dbf::workAreas(xb::runtime());
    const Text alias = cAlias.value().isText() ? cAlias.value().text().trimmed() : Text();
    const int n = alias.empty() ? areas.selected() : areas.areaOf(Value(alias));
    dbf::WorkArea* area = n > 0 ? areas.area(n) : nullptr;
    if (!area || !area->table) return Value();
    nDataType = Value(0LL);
    // The current work area is named by its alias, which every field block can resolve; an area
    // without one keeps its number.
    if (alias.empty())
        cAlias = area->alias.trimmed().empty() ? Value(static_cast<long long>(n)) : Value(area->alias);
    bindMissingNavigation(this,
                          workAreaNavigation(AreaStep{n, alias.empty() ? area->alias.trimmed() : alias}));
    // Columns are made from the fields only when there are none, so a layout the owner has already
    // built stays.
    if (columnCount() == 0) addFieldColumns(this, area->table->fields());
    return Value();
}

// Anything but an array with at least one row is ignored, and the former data stays. The data and
// the row number are set first because the column and sort functions called below read them.
Value TXBrowse::SetArray(const Value& rows, const Value& sort) {
    if (!rows.isArray() || rows.array().empty()) return Value();
    aArrayData = rows;
    nDataType = Value(1LL);
    nRowSel = Value(1LL);
    nArrayAt = Value(1LL);
    bindMissingNavigation(this, arrayNavigation(this));
    makeArrayColumns(this, rows.array()[0]);
    if (truth(sort)) addSortBlocks();
    addArrayBlocks();
    // AddCol does this for each column it adds, but a first row without elements adds none, and
    // aDisplay would still list the former columns.
    rebuildDisplay();
    // Before the window exists, counting and drawing are left to Initiate, which does both.
    if (isWindow(handle())) {
        KeyCount();
        Refresh(Value(true));
    }
    return Value();
}

void TXBrowse::addSortBlocks() {
    // The two sort bitmaps used below must exist before their handles are given to the columns.
    makeDrawingResources();
    Value me = self(this);
    for (long long i = 1; i <= columnCount(); ++i) {
        TXBrwColumn* c = column(i);
        if (!c) continue;
        // The former bitmaps go first, so that a repeated call does not pile them up and the
        // ascending mark stays ahead of the descending one.
        c->releaseBitmaps();
        c->AddBmpHandle(hBmpSortAsc.value());
        c->AddBmpHandle(hBmpSortDes.value());
        if (c->nHeadBmpAlign.value().isNil()) c->nHeadBmpAlign = Value(1LL); // the mark at the right
        Value col = self(c);
        c->bLClickHeader = Value(xb::Block::native(
            [c](Args) {
                // The grid is asked of the column at each click, and a column that has none
                // ignores the click.
                TXBrowse* g = c->grid();
                if (!g) return Value();
                callWith("SORTARRAY", {self(c), g->aArrayData.value()});
                return Value();
            },
            "{|r, c, f, o| SortArray( o, oBrw:aArrayData ) }", {col}));
    }
    TXBrowse* g = this;
    // Unlike the navigation blocks, this one replaces a search block that was already set.
    bSeek = gridBlock(
        this,
        [g](Args a) {
            return callWith("SEEKONARRAY",
                            {self(g), g->aArrayData.value(), a.count() ? a[0] : Value(Text())});
        },
        "{|c| SeekOnArray( oBrw, oBrw:aArrayData, c ) }");
    // The grid opens sorted by its first column. Sorting may change which row stands first, so the
    // row number goes back to 1 afterwards.
    if (TXBrwColumn* c = column(1)) callWith("SORTARRAY", {self(c), aArrayData.value()});
    nArrayAt = Value(1LL);
}

// For array data: each editable column without a post-edit block writes the edited value into its
// own element of the current row; each logical column without a display block shows "Si"/"No ".
void TXBrowse::addArrayBlocks() {
    // Runs from both SetArray and Initiate. It fills only the fields that hold no block, so the
    // second run changes nothing that the first or the owner has set.
    if (!aArrayData.value().isArray() || aArrayData.value().array().empty()) return;
    const Value first = aArrayData.value().array()[0];
    for (long long i = 1; i <= columnCount(); ++i) {
        TXBrwColumn* c = column(i);
        if (!c) continue;
        Value col = self(c);
        if (number(c->hEditType.value()) != 0 && !c->bOnPostEdit.value().isBlock())
            c->bOnPostEdit = Value(xb::Block::native(
                [c](Args a) {
                    // The third argument is the key that ended the edit; with Escape the value is
                    // dropped and the row stays as it was.
                    if (a.count() > 2 && number(a[2]) == vk::Escape) return Value();
                    c->VarPut(a.count() > 1 ? a[1] : Value(), Value(false), Value());
                    return Value();
                },
                "{|o, v, k| If( k != VK_ESCAPE, o:VarPut( v ), ) }", {col}));
        // What follows looks into the first row for the column's element, which needs that row to
        // be an array.
        if (c->bStrData.value().isBlock() || !first.isArray()) continue;
        const long long element = number(c->nColArray.value());
        const xb::Array row = first.array();
        // An element number outside the first row counts as not logical and goes to the general
        // block below.
        const bool logical = element >= 1 && element <= static_cast<long long>(row.size()) &&
                             row[std::size_t(element - 1)].isLogical();
        if (logical)
            c->bStrData = Value(xb::Block::native(
                [c](Args) {
                    // The value is read through the edit block at each drawing, so the text
                    // follows the current row and later changes.
                    Value v =
                        c->bEditValue.value().isBlock() ? c->bEditValue.value().block()(Args()) : Value();
                    return Value(Text(truth(v) ? "Si" : "No "));
                },
                "{|| If( Eval( oCol:bEditValue ), \"Si\", \"No \" ) }", {col}));
        else
            c->bStrData = callWith("GENARRAYBLOCK", {self(this), Value(element), Value(true), col});
    }
}

// --- navigation ---

Value TXBrowse::evalBlock(const Field<Value>& block, std::initializer_list<Value> args) {
    if (!block.value().isBlock()) return Value();
    // The block is copied out of the field before it runs, so code inside it may put another block
    // into that field.
    xb::Block b = block.value().block();
    std::vector<Value> list(args);
    return b(Args(list));
}

// Answers how many rows the data really moved, with a minus for upwards. It can be fewer than
// asked; GoUp, PageDown and the others rely on it to see the ends, so an owner's own skip block
// must answer the same way.
long long TXBrowse::Skip(long long rows) {
    return number(evalBlock(bSkip, {Value(rows)}));
}

bool TXBrowse::Bof() {
    return truth(evalBlock(bBof, {}));
}

bool TXBrowse::Eof() {
    return truth(evalBlock(bEof, {}));
}

long long TXBrowse::KeyNo() {
    return number(evalBlock(bKeyNo, {}));
}

// Counts again and keeps the count in nLen, which the scroll bar and GoBottom read instead of
// asking the data each time. It has to be called when rows are added or removed.
long long TXBrowse::KeyCount() {
    const long long count = number(evalBlock(bKeyCount, {}));
    nLen = Value(count);
    VSetRange();
    return count;
}

// The owner's block runs before the bar is set, so the bar shows the place where that block leaves
// the data.
void TXBrowse::changed() {
    if (bChange.value().isBlock()) evaluate(bChange.value(), {self(this)});
    VUpdatePos();
}

// Comes before each move: an edit belongs to the current row and has to end while that row is
// still current. The search text starts afresh as well.
void TXBrowse::endPendingWork() {
    endEdits();
    cSeek = Value(Text());
}

// nRowSel is the highlighted line on the screen, not a row of the data. On the first line it stays
// at 1 and the data scrolls beneath it.
void TXBrowse::GoUp() {
    endPendingWork();
    if (Skip(-1) == 0) return;
    if (number(nRowSel.value(), 1) > 1) nRowSel = Value(number(nRowSel.value(), 1) - 1);
    changed();
    Refresh(Value(false));
}

void TXBrowse::GoDown() {
    endPendingWork();
    if (Skip(1) == 0) {
        // At the last row nothing moves; the owner's block, if there is one, is told that the user
        // tried to go further.
        if (bPastEof.value().isBlock()) evaluate(bPastEof.value(), {self(this)});
        return;
    }
    if (number(nRowSel.value(), 1) < RowCount()) nRowSel = Value(number(nRowSel.value(), 1) + 1);
    changed();
    Refresh(Value(false));
}

void TXBrowse::PageUp(const Value& lines) {
    endPendingWork();
    const long long page = number(lines, RowCount());
    const long long moved = -Skip(-page);
    if (moved == 0) return;
    if (moved < page) nRowSel = Value(std::max(1LL, number(nRowSel.value(), 1) - moved));
    changed();
    Refresh(Value(false));
}

void TXBrowse::PageDown(const Value& lines) {
    endPendingWork();
    const long long page = number(lines, RowCount());
    const long long moved = Skip(page);
    if (moved == 0) return;
    if (moved < page) nRowSel = Value(std::min(RowCount(), number(nRowSel.value(), 1) + moved));
    changed();
    Refresh(Value(false));
}

void TXBrowse::GoTop() {
    endPendingWork();
    evalBlock(bGoTop, {});
    nRowSel = Value(1LL);
    changed();
    Refresh(Value(false));
}

void TXBrowse::GoBottom() {
    endPendingWork();
    evalBlock(bGoBottom, {});
    nRowSel = Value(std::max(1LL, std::min(RowCount(), number(nLen.value(), RowCount()))));
    changed();
    Refresh(Value(false));
}

void TXBrowse::SelectCol(long long displayPos) {
    const long long count = displayCount();
    if (count == 0) return;
    endPendingWork();
    // Positions past either end stop there, which is why GoLeft, GoRight and the paging in HScroll
    // pass theirs unchecked.
    displayPos = std::clamp(displayPos, 1LL, count);
    nColSel = Value(displayPos);
    const long long frozen = number(nFreeze.value());
    // A frozen column is always in view, so selecting one leaves the scroll offset alone.
    if (displayPos > frozen) {
        long long offset = std::max(frozen + 1, number(nColOffset.value(), 1));
        // A column scrolled away to the left becomes the first one after the frozen columns.
        if (displayPos < offset) offset = displayPos;
        // Scrolls right until the selected column's right edge shows.
        while (offset < displayPos) {
            // ColPos reads nColOffset from the field, so each trial offset is stored before the
            // column's place is asked for. The loop ends at the column itself, so one wider than
            // the grid shows from its left edge.
            nColOffset = Value(offset);
            TXBrwColumn* c = displayed(displayPos);
            if (ColPos(displayPos) >= 0 && ColPos(displayPos) + (c ? c->width() : 0) <= BrwWidth()) break;
            ++offset;
        }
        nColOffset = Value(offset);
    }
    if (TScrollBar* bar = barOf(oHScroll)) bar->SetPos(displayPos);
    // Only the column has changed, so the owner's block is called directly and the vertical bar is
    // not moved as it would be by changed().
    if (bChange.value().isBlock()) evaluate(bChange.value(), {self(this)});
    Refresh(Value(false));
}

void TXBrowse::GoLeft() {
    SelectCol(number(nColSel.value(), 1) - 1);
}

void TXBrowse::GoRight() {
    SelectCol(number(nColSel.value(), 1) + 1);
}

void TXBrowse::GoLeftMost() {
    // Set here because SelectCol leaves the offset alone when column 1 is frozen.
    nColOffset = Value(number(nFreeze.value()) + 1);
    SelectCol(1);
}

void TXBrowse::GoRightMost() {
    SelectCol(displayCount());
}

void TXBrowse::GotoCol(const Value& which) {
    if (which.isObject()) {
        // A column object is looked for among the shown ones; a hidden column, or one of another
        // grid, selects nothing.
        for (long long i = 1; i <= displayCount(); ++i)
            if (displayed(i) == which.object()) return SelectCol(i);
        return;
    }
    SelectCol(number(which, 1));
}

// The multi-selection of marquee style 6: 0 none, 1 add the current row, 2 toggle it, 3 the range
// from the last selected row to the current one, 4 every row.
void TXBrowse::Select(long long how) {
    xb::Array chosen = arrayOf(aSelected);
    // Rows are remembered by their bookmark, a record number or an array row number, so the
    // selection does not depend on what the screen shows.
    const Value mark = evalBlock(bBookMark, {});
    // Gives the index of a mark in the selection, or -1. It sees the array by reference, so it
    // also finds marks added further down.
    auto at = [&](const Value& v) -> long long {
        for (std::size_t i = 0; i < chosen.size(); ++i)
            if (chosen[i].isNumber() && v.isNumber() && chosen[i].integer() == v.integer()) return long(i);
        return -1;
    };
    switch (how) {
    case 0:
        chosen = xb::Array{};
        break;
    case 1:
        if (at(mark) < 0) chosen.append(mark);
        break;
    case 2:
        if (long long i = at(mark); i >= 0)
            chosen.items().erase(chosen.items().begin() + i);
        else
            chosen.append(mark);
        break;
    case 3: {
        const long long to = number(mark);
        // Starts from the mark added last. With 4 as the last mark and the current row 7, rows 5,
        // 6 and 7 are added, and 4 is not taken twice; with nothing selected the range is the
        // current row alone.
        const long long from = chosen.size() ? number(chosen[chosen.size() - 1]) : to;
        for (long long r = std::min(from, to); r <= std::max(from, to); ++r)
            if (at(Value(r)) < 0) chosen.append(Value(r));
        break;
    }
    case 4: {
        chosen = xb::Array{};
        // Every row is visited through the grid's own blocks, the first before any skip, until a
        // skip no longer moves by one. The bookmark taken at the start then brings the data back.
        evalBlock(bGoTop, {});
        do
            chosen.append(evalBlock(bBookMark, {}));
        while (Skip(1) == 1);
        evalBlock(bBookMark, {mark});
        break;
    }
    default:
        // An unknown number changes nothing and draws nothing.
        return;
    }
    aSelected = Value(chosen);
    Refresh(Value(false));
}

void TXBrowse::SelectAll() {
    Select(4);
}

void TXBrowse::SelectNone() {
    Select(0);
}

// --- the scroll bars: more rows than the bar's steps are scaled to them ---

void TXBrowse::VSetRange() {
    TScrollBar* bar = barOf(oVScroll);
    if (!bar) return;
    const long long count = number(nLen.value());
    // Without rows the range is 0 to 0, otherwise it starts at 1 and ends at the row count or at
    // kScrollSteps, whichever is smaller.
    bar->SetRange(count > 0 ? 1 : 0, std::min(count, kScrollSteps));
    bar->SetPage(std::max(1LL, RowCount()));
}

long long TXBrowse::VGetMax() {
    return std::min(number(nLen.value()), kScrollSteps);
}

void TXBrowse::VSetPos(long long pos) {
    TScrollBar* bar = barOf(oVScroll);
    const long long count = number(nLen.value());
    // With 50,000 rows, row 25,000 stands at step 5,000. Row 2 would come out as 0 and is raised
    // to 1, the lowest step of the range.
    if (count > kScrollSteps) pos = std::max(1LL, pos * kScrollSteps / count);
    // Kept in the field as well, so that VGetPos has an answer when there is no bar.
    nVScrollPos = Value(pos);
    if (bar) bar->SetPos(pos);
}

void TXBrowse::VUpdatePos() {
    VSetPos(KeyNo());
}

void TXBrowse::VUpdateAll() {
    // The count comes first because VSetPos scales by it.
    KeyCount();
    VUpdatePos();
}

long long TXBrowse::VGetPos() {
    TScrollBar* bar = barOf(oVScroll);
    return bar ? bar->GetPos() : number(nVScrollPos.value());
}

// The way back from a bar step to a row: with 50,000 rows, step 5,000 gives row 25,000.
// Whole-number division loses the rows in between, so row 25,003 also stands at step 5,000 and
// comes back as 25,000.
long long TXBrowse::VThumbPos(long long pos) {
    const long long count = number(nLen.value());
    return count > kScrollSteps ? pos * count / kScrollSteps : pos;
}

long long TXBrowse::VGetThumbPos() {
    return VThumbPos(VGetPos());
}

void TXBrowse::VGoDown() {
    GoDown();
}

void TXBrowse::VGoUp() {
    GoUp();
}

void TXBrowse::VGoBottom() {
    GoBottom();
}

void TXBrowse::VGoTop() {
    GoTop();
}

Value TXBrowse::VScroll(long long w, long long l) {
    // A non-zero l names a scroll bar control as the sender, which the base deals with; zero means
    // the grid's own bar.
    if (l != 0) return TControl::VScroll(w, l);
    switch (lowWord(w)) {
    case sb::LineUp:
        GoUp();
        break;
    case sb::LineDown:
        GoDown();
        break;
    case sb::PageUp:
        PageUp(Value());
        break;
    case sb::PageDown:
        PageDown(Value());
        break;
    case sb::Top:
        GoTop();
        break;
    case sb::Bottom:
        GoBottom();
        break;
    case sb::ThumbPosition: {
        endPendingWork();
        // The position comes in the high word, 16 bits wide, which the limit of 10,000 steps fits
        // into.
        const long long target = std::max(1LL, VThumbPos(highWord(w)));
        // The bar gives a row to reach while the blocks only know distances: from row 120 to row
        // 300 the skip is 180.
        const long long moved = Skip(target - KeyNo());
        if (moved != 0) {
            // The row reached is shown on the first line, with the rows after it below.
            nRowSel = Value(1LL);
            changed();
            Refresh(Value(false));
        }
        break;
    }
    default:
        // NIL leaves the other codes to the widget, while the 0 below says that the message was
        // dealt with.
        return Value();
    }
    return Value(0LL);
}

Value TXBrowse::HScroll(long long w, long long l) {
    if (l != 0) return TControl::HScroll(w, l);
    switch (lowWord(w)) {
    case sb::LineUp:
        GoLeft();
        break;
    case sb::LineDown:
        GoRight();
        break;
    case sb::PageUp:
        // A page sideways is three columns; SelectCol stops it at the first and last.
        SelectCol(number(nColSel.value(), 1) - 3);
        break;
    case sb::PageDown:
        SelectCol(number(nColSel.value(), 1) + 3);
        break;
    case sb::Top:
        GoLeftMost();
        break;
    case sb::Bottom:
        GoRightMost();
        break;
    case sb::ThumbPosition:
        // The horizontal bar is not scaled: its position is the display position itself.
        SelectCol(highWord(w));
        break;
    default:
        return Value();
    }
    return Value(0LL);
}

// --- geometry ---

long long TXBrowse::recordSelectorWidth() {
    return truth(lRecordSelector.value()) ? 25 : 0;
}

long long TXBrowse::BrwWidth() {
    // Before there is a window the width comes from the bounds set so far, so the geometry can be
    // asked for early.
    return isWindow(handle()) ? clientRect(handle()).width() : nRight() - nLeft();
}

long long TXBrowse::BrwHeight() {
    return isWindow(handle()) ? clientRect(handle()).height() : nBottom() - nTop();
}

long long TXBrowse::HeaderHeight() {
    // A header that is switched off takes no room, though its height stays in the field for when
    // it is switched on again.
    return truth(lHeader.value()) ? number(nHeaderHeight.value()) : 0;
}

long long TXBrowse::FooterHeight() {
    return truth(lFooter.value()) ? number(nFooterHeight.value()) : 0;
}

long long TXBrowse::DataHeight() {
    // A grid lower than its header and footer together has 0 here, not a negative height.
    return std::max(0LL, BrwHeight() - HeaderHeight() - FooterHeight());
}

// Whole rows only: a height of 300 with a header of 22, no footer and rows of 20 leaves 278, which
// holds 13. The answer is at least 1, and the divisor is too, so neither a small grid nor a row
// height of 0 upsets the paging.
long long TXBrowse::RowCount() {
    const long long h = std::max(1LL, number(nRowHeight.value(), 20));
    return std::max(1LL, DataHeight() / h);
}

long long TXBrowse::FirstRow() {
    return HeaderHeight();
}

// The edge just below the last whole row: with a header of 22 and 13 rows of 20 it is 282.
long long TXBrowse::LastRow() {
    return FirstRow() + RowCount() * std::max(1LL, number(nRowHeight.value(), 20));
}

long long TXBrowse::FooterRow() {
    return BrwHeight() - FooterHeight();
}

long long TXBrowse::nDataLinesOf() const {
    return std::max(1LL, number(nDataLines.value(), 1));
}

// The left edge of the column at a display position, -1 when it is scrolled away to the left.
long long TXBrowse::ColPos(long long displayPos) {
    const long long frozen = number(nFreeze.value());
    long long x = recordSelectorWidth();
    for (long long i = 1; i <= displayCount(); ++i) {
        // Columns between the frozen ones and the offset take no room. With a selector of 25,
        // widths of 100, one frozen column and an offset of 3, column 1 is at 25, column 3 at 125
        // and column 2 gives -1. A position past the last column gives -1 too.
        if (i > frozen && i < number(nColOffset.value(), 1)) continue;
        if (i == displayPos) return x;
        if (TXBrwColumn* c = displayed(i)) x += c->width();
    }
    return -1;
}

// Answers the column's creation order, which need not be its place in the list once columns have
// been moved; 0 when nothing is shown there.
long long TXBrowse::ColAtPos(long long displayPos) {
    TXBrwColumn* c = displayed(displayPos);
    return c ? number(c->nCreationOrder.value()) : 0;
}

bool TXBrowse::IsDisplayPosVisible(long long displayPos) {
    const long long x = ColPos(displayPos);
    // A column counts as visible when its left edge is, even if the rest is cut off. SelectCol is
    // stricter and wants the right edge in view as well.
    return x >= 0 && x < BrwWidth();
}

bool TXBrowse::IsColVisible(long long displayPos) {
    return IsDisplayPosVisible(displayPos);
}

long long TXBrowse::LastDisplayPos() {
    long long last = 0;
    // Goes through the whole list instead of stopping at the first hidden one, because
    // scrolled-away columns can lie between the frozen ones and the visible ones.
    for (long long i = 1; i <= displayCount(); ++i)
        if (IsDisplayPosVisible(i)) last = i;
    return last;
}

long long TXBrowse::LastColVisible() {
    return LastDisplayPos();
}

// Stops at the last shown column, as PrevDisplayCol stops at the first.
long long TXBrowse::NextDisplayCol(long long displayPos) {
    return displayPos >= displayCount() ? displayCount() : displayPos + 1;
}

long long TXBrowse::PrevDisplayCol(long long displayPos) {
    return std::max(displayPos - 1, 1LL);
}

Value TXBrowse::GetDisplayCols() {
    xb::Array out;
    for (long long i = 1; i <= displayCount(); ++i)
        if (TXBrwColumn* c = displayed(i)) out.append(self(c));
    return Value(out);
}

Value TXBrowse::GetVisibleCols() {
    xb::Array out;
    for (long long i = 1; i <= displayCount(); ++i)
        if (TXBrwColumn* c = displayed(i); c && IsDisplayPosVisible(i)) out.append(self(c));
    return Value(out);
}

long long TXBrowse::GetActualCols() {
    return displayCount();
}

// Adds up the shown columns, also those scrolled out of view; the record selector is not counted.
long long TXBrowse::GetDisplayColsWidth() {
    long long w = 0;
    for (long long i = 1; i <= displayCount(); ++i)
        if (TXBrwColumn* c = displayed(i)) w += c->width();
    return w;
}

Value TXBrowse::SelectedCol() {
    TXBrwColumn* c = displayed(number(nColSel.value(), 1));
    return c ? self(c) : Value();
}

Value TXBrowse::ColCreatedAtOrder(long long order) {
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i); c && number(c->nCreationOrder.value()) == order) return self(c);
    return Value();
}

// A column object stands for itself, a number is a display position, and without either the
// selected column is taken. The answer is that column's nColArray, or 0 when there is no such
// column.
long long TXBrowse::nGetColSel(const Value& which) {
    TXBrwColumn* c = which.isObject() ? dynamic_cast<TXBrwColumn*>(which.object())
                                      : displayed(number(which, number(nColSel.value(), 1)));
    return c ? number(c->nColArray.value()) : 0;
}

// --- the saved layout: row height, then creation order, width and H(idden) or S(hown) ---

Text TXBrowse::SaveState() {
    std::string out = std::to_string(number(nRowHeight.value()));
    for (long long i = 1; i <= columnCount(); ++i) {
        TXBrwColumn* c = column(i);
        if (!c) continue;
        out += ";" + std::to_string(number(c->nCreationOrder.value())) + ":" + std::to_string(c->width()) +
               ":" + (truth(c->lHide.value()) ? "H" : "S");
    }
    return Text(out);
}

// Takes a text made by SaveState. A blank text, one without a row height, or one with fewer
// entries than the grid has columns is refused before anything is changed.
bool TXBrowse::RestoreState(const Value& state) {
    if (!state.isText() || state.text().trimmed().empty()) return false;
    std::vector<std::string> parts;
    {
        std::string s(state.text().view()), piece;
        for (char ch : s) {
            if (ch == ';') {
                parts.push_back(piece);
                piece.clear();
            } else {
                piece += ch;
            }
        }
        // The last piece has no semicolon after it and is added here, so parts holds at least one
        // entry for the row height.
        parts.push_back(piece);
    }
    // Text that does not begin with a number reads as 0 and is refused by the test below.
    const long long rowHeight = std::atoll(parts[0].c_str());
    if (rowHeight == 0 || static_cast<long long>(parts.size()) - 1 < columnCount()) return false;
    nRowHeight = Value(rowHeight);
    xb::Array current = aCols.value().array(), reordered;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& entry = parts[i];
        const auto first = entry.find(':'),
                   second = entry.find(':', first == std::string::npos ? 0 : first + 1);
        // An entry without a colon is passed over.
        if (first == std::string::npos) continue;
        const long long order = std::atoll(entry.substr(0, first).c_str());
        // Without a second colon the width runs to the end of the entry, and the column counts as
        // shown.
        const long long width = std::atoll(entry.substr(first + 1, second - first - 1).c_str());
        const bool hidden = second != std::string::npos && entry.substr(second + 1) == "H";
        if (auto* c = dynamic_cast<TXBrwColumn*>(ColCreatedAtOrder(order).object())) {
            c->lHide = Value(hidden);
            c->nWidth = Value(width);
        }
        if (order >= 1 && order <= static_cast<long long>(current.size()))
            reordered.append(current[std::size_t(order - 1)]);
    }
    // The new order is taken only when it has as many columns as the list; otherwise the old order
    // stays, with the widths and hidden marks already set.
    if (reordered.size() == current.size()) aCols = Value(reordered);
    // The hidden marks may have changed, so the display list is made again. The bar follows
    // because its page depends on the row height just restored.
    rebuildDisplay();
    VSetRange();
    Refresh(Value(false));
    return true;
}

} // namespace ui
