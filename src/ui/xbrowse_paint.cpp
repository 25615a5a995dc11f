// TXBrowse's painting. The visible rows are evaluated into the snapshot first, outside the paint
// event, and the row pointer is put back; the paint event then draws the snapshot alone, so that
// no script runs while the kit paints.
#include "platform/kit/bitmaps.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/window.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace ui {

using namespace kit;

namespace {

GridSnapshot::Pair pairOf(const Value& v, GridSnapshot::Pair fallback) {
    Value p = v;
    if (p.isBlock()) p = p.block()(Args());
    if (!p.isArray() || p.array().size() < 2) return fallback;
    return {Colour(number(p.array()[0], fallback.fore)), Colour(number(p.array()[1], fallback.back))};
}

kit::GdiObject fontHandle(const Value& font) {
    if (!font.isObject()) return 0;
    Value h = font.object()->get(xb::runtime().symbol("hFont"));
    return h.isNumber() ? h.integer() : 0;
}

unsigned alignFlags(long long align) {
    return align == 1 ? 2u : align == 2 ? 1u : 0u;
}

} // namespace

// The columns drawn: the frozen ones, then those from nColOffset, up to the grid's right edge.
void TXBrowse::snapshotColumns(GridSnapshot& shot) {
    const long long shown = displayCount();
    const long long frozen = number(nFreeze.value());
    for (long long i = 1; i <= shown; ++i) {
        if (i > frozen && i < number(nColOffset.value(), 1)) continue;
        if (!displayed(i)) continue; // a position that names no column shows nothing
        if (ColPos(i) >= BrwWidth()) break;
        shot.columns.push_back(i);
    }
}

// The header's and footer's colours and bitmaps of each column drawn (a column's own colours,
// else the grid's), and the colours of a multi-selection.
void TXBrowse::snapshotBands(GridSnapshot& shot) {
    for (long long pos : shot.columns) {
        TXBrwColumn* c = displayed(pos);
        shot.header.push_back(pairOf(
            c->bClrHeader.value().isNil() ? bClrHeader.value() : c->bClrHeader.value(), {0, 0xC0C0C0}));
        shot.footer.push_back(pairOf(
            c->bClrFooter.value().isNil() ? bClrFooter.value() : c->bClrFooter.value(), {0, 0xC0C0C0}));
        shot.headerBitmap.push_back(c->bitmapAt(number(c->nHeadBmpNo.value())));
        shot.footerBitmap.push_back(c->bitmapAt(number(c->nFootBmpNo.value())));
    }
    shot.multi = pairOf(bClrSelFocus.value(), {0xFFFFFF, 0x800000});
}

// The cells of the row the pointer stands on, in its colours; on the current row the selection's
// colours of each column too.
void TXBrowse::snapshotRow(GridSnapshot& shot, const GridSnapshot::Pair& plain, bool current) {
    std::vector<GridSnapshot::Cell> cells;
    for (long long pos : shot.columns) {
        TXBrwColumn* c = displayed(pos);
        GridSnapshot::Cell cell;
        cell.text = c->cellText();
        cell.bitmap = c->bitmapAt(c->cellBitmap());
        GridSnapshot::Pair std =
            pairOf(c->bClrStd.value().isNil() ? bClrStd.value() : c->bClrStd.value(), plain);
        cell.fore = std.fore;
        cell.back = std.back;
        if (current) {
            shot.sel.push_back(
                pairOf(c->bClrSel.value().isNil() ? bClrSel.value() : c->bClrSel.value(), {0, 0xC0C0C0}));
            shot.selFocus.push_back(
                pairOf(c->bClrSelFocus.value().isNil() ? bClrSelFocus.value() : c->bClrSelFocus.value(),
                       {0xFFFFFF, 0x800000}));
        }
        cells.push_back(std::move(cell));
    }
    shot.rows.push_back(std::move(cells));
}

// Whether the row the pointer stands on is among the multi-selection's bookmarks.
bool TXBrowse::rowChosen(const xb::Array& chosen) {
    if (chosen.empty()) return false;
    const Value here = evalBlock(bBookMark, {});
    for (std::size_t k = 0; k < chosen.size(); ++k)
        if (chosen[k].isNumber() && here.isNumber() && chosen[k].integer() == here.integer()) return true;
    return false;
}

// The visible rows, from the one at the top of the screen: the pointer goes back up to it, down
// the rows, and back to the row that was current.
void TXBrowse::snapshotRows(GridSnapshot& shot, const GridSnapshot::Pair& plain) {
    const Value mark = evalBlock(bBookMark, {});
    const long long wantedBack = number(nRowSel.value(), 1) - 1;
    const long long back = -Skip(-wantedBack);
    if (back < wantedBack) nRowSel = Value(back + 1);
    const long long rows = RowCount();
    nDataRows = Value(rows);
    xb::Array chosen = aSelected.value().isArray() ? aSelected.value().array() : xb::Array{};
    long long filled = 0;
    for (long long line = 1; line <= rows; ++line) {
        snapshotRow(shot, plain, line == number(nRowSel.value(), 1));
        shot.selected.push_back(rowChosen(chosen));
        ++filled;
        if (line < rows && Skip(1) != 1) break;
    }
    // Back to the row that was current.
    if (bBookMark.value().isBlock() && !mark.isNil())
        evalBlock(bBookMark, {mark});
    else
        Skip(number(nRowSel.value(), 1) - filled);
    shot.currentLine = std::min(number(nRowSel.value(), 1), filled);
}

void TXBrowse::takeSnapshot() {
    xb::Ref<xb::Object> hold(this);
    GridSnapshot shot;
    snapshotColumns(shot);
    // The cells' own colours, where a column gives none.
    const GridSnapshot::Pair plain{Colour(number(nClrText.value())),
                                   Colour(number(nClrPane.value(), 0xFFFFFF))};
    snapshotBands(shot);
    const long long count = bKeyCount.value().isBlock() ? number(nLen.value()) : 1;
    if (count > 0 && bSkip.value().isBlock()) snapshotRows(shot, plain);
    snapshot = std::move(shot);
    placeButtons();
}

void TXBrowse::Refresh(const Value& full) {
    if (!isWindow(handle())) return;
    if (truth(full)) {
        KeyCount();
        VUpdatePos();
    }
    takeSnapshot();
    invalidate(handle());
}

void TXBrowse::RefreshCurrent() {
    Refresh(Value(false));
}

void TXBrowse::DrawLine(const Value&, const Value&) {
    Refresh(Value(false));
}

void TXBrowse::Display() {
    Refresh(Value(false));
}

void TXBrowse::RefreshFooters() {
    if (isWindow(handle())) invalidate(handle());
}

Value TXBrowse::ReSize(Value type, Value width, Value height) {
    Value answer = TControl::ReSize(type, width, height);
    if (truth(lCreated.value()) && isWindow(handle())) {
        const long long rows = RowCount();
        if (number(nRowSel.value(), 1) > rows) nRowSel = Value(rows);
        VSetRange();
        takeSnapshot();
        invalidate(handle());
    }
    return answer;
}

Value TXBrowse::EraseBkGnd(const Value&) {
    return Value(1LL); // Paint covers the whole client area
}

namespace {

// A line with a pen, Windows' MoveTo and LineTo.
void penLine(Dc dc, GdiObject pen, int x1, int y1, int x2, int y2) {
    if (!pen) return;
    GdiObject was = selectObject(dc, pen);
    moveTo(dc, x1, y1);
    lineTo(dc, x2, y2);
    selectObject(dc, was);
}

GdiObject handleOf(const Field<Value>& f) {
    return f.value().isNumber() ? f.value().integer() : 0;
}

// Where a bitmap stands in a cell by its alignment (0 left, 1 right, 2 centre), and the text's
// room beside it.
struct Placed {
    int x = 0, y = 0;
    Rect text;
};
Placed placeBitmap(std::int64_t bitmap, const Rect& cell, long long align) {
    Placed p;
    p.text = Rect{cell.top + 1, cell.left + 3, cell.bottom - 1, cell.right - 3};
    if (!bitmap) return p;
    const Point size = bitmapSize(bitmap);
    p.y = cell.top + std::max(0, (cell.bottom - cell.top - size.y) / 2);
    if (align == 1) {
        p.x = cell.right - size.x - 3;
        p.text.right = std::max(p.text.left, p.x - 2);
    } else if (align == 2) {
        p.x = cell.left + std::max(0, (cell.right - cell.left - size.x) / 2);
    } else {
        p.x = cell.left + 3;
        p.text.left = std::min(p.text.right, p.x + size.x + 2);
    }
    return p;
}

unsigned textFlags(long long align, const Text& text) {
    const bool several = text.view().find('\n') != std::string_view::npos;
    return alignFlags(align) | (several ? 0u : 4u | 32u);
}

// The raised edges of a header or footer cell: white at the top and left, the shadow at the
// right and bottom.
void raisedEdges(Dc dc, const Rect& cell, GdiObject white, GdiObject shadow) {
    penLine(dc, white, cell.left, cell.top, cell.right - 2, cell.top);
    penLine(dc, white, cell.left, cell.top, cell.left, cell.bottom - 2);
    penLine(dc, shadow, cell.right - 1, cell.top, cell.right - 1, cell.bottom - 1);
    penLine(dc, shadow, cell.left, cell.bottom - 1, cell.right - 1, cell.bottom - 1);
}

// One cell of the header or footer band: its colours, bitmap and text, with raised edges.
struct BandCell {
    GdiObject font = 0;
    GridSnapshot::Pair colours;
    std::int64_t bitmap = 0;
    long long bitmapAlign = 0;
    Text text;
    long long textAlign = 0;
};

void paintBandCell(Dc dc, const Rect& cell, const BandCell& band, GdiObject white, GdiObject shadow) {
    GdiObject oldFont = band.font ? selectObject(dc, band.font) : 0;
    fillRect(dc, cell, band.colours.back);
    const Placed at = placeBitmap(band.bitmap, cell, band.bitmapAlign);
    if (band.bitmap) drawBitmap(dc, at.x, at.y, band.bitmap, -1, -1, true);
    setBackMode(dc, 1);
    setTextColour(dc, band.colours.fore);
    drawText(dc, Rect{at.text.top + 1, at.text.left, at.text.bottom - 1, at.text.right}, band.text,
             textFlags(band.textAlign, band.text));
    raisedEdges(dc, cell, white, shadow);
    if (oldFont) selectObject(dc, oldFont);
}

} // namespace

// What one paint of the grid draws with: the context, the bands' measures, the pens and brush,
// and where each column drawn stands.
struct TXBrowse::PaintFrame {
    Dc dc = 0;
    Rect client;
    int selector = 0, headerHeight = 0, rowHeight = 1, footerTop = 0;
    bool focused = false;
    long long marquee = 2, rowStyle = 0, colStyle = 0, selectedCol = 1;
    GdiObject rowPen = 0, colPen = 0, white = 0, shadow = 0, selectorBrush = 0;
    Colour selectorColour = 0xC0C0C0;
    std::vector<int> lefts, widths; // by column drawn

    // The record selector's box: filled, with raised edges.
    void selectorBox(const Rect& r) const {
        if (isGdiObject(selectorBrush))
            fillRectWithBrush(dc, r, selectorBrush);
        else
            fillRect(dc, r, selectorColour);
        raisedEdges(dc, r, white, shadow);
    }
    // A divider: one line of its pen, or two (sunken 5: pen then white; raised 6: white then pen)
    // ending at the cell's far edge.
    void divider(long long style, GdiObject pen, bool across, int at, int from, int to) const {
        if (style <= 0) return;
        auto one = [&](GdiObject p, int where) {
            across ? penLine(dc, p, from, where, to, where) : penLine(dc, p, where, from, where, to);
        };
        if (style == 5) {
            one(pen, at - 1);
            one(white, at);
        } else if (style == 6) {
            one(white, at - 1);
            one(pen, at);
        } else {
            one(pen, at);
        }
    }
    Rect column(std::size_t i, int top, int bottom) const {
        return Rect{top, lefts[i], bottom, lefts[i] + widths[i]};
    }
};

void TXBrowse::paintHeaderCell(Dc dc, const Rect& cell, std::size_t drawn) {
    TXBrwColumn* c = displayed(snapshot.columns[drawn]);
    if (!c) return;
    paintBandCell(dc, cell,
                  BandCell{fontHandle(c->oHeaderFont.value()), snapshot.header[drawn],
                           drawn < snapshot.headerBitmap.size() ? snapshot.headerBitmap[drawn] : 0,
                           number(c->nHeadBmpAlign.value()),
                           c->cHeader.value().isText() ? c->cHeader.value().text() : Text(),
                           number(c->nHeadStrAlign.value())},
                  handleOf(hWhitePen), handleOf(hBtnShadowPen));
}

void TXBrowse::paintFooterCell(const PaintFrame& f, std::size_t drawn) {
    TXBrwColumn* c = displayed(snapshot.columns[drawn]);
    if (!c) return;
    paintBandCell(f.dc, f.column(drawn, f.footerTop, f.client.bottom),
                  BandCell{fontHandle(c->oFooterFont.value()), snapshot.footer[drawn],
                           drawn < snapshot.footerBitmap.size() ? snapshot.footerBitmap[drawn] : 0,
                           number(c->nFootBmpAlign.value()),
                           c->cFooter.value().isText() ? c->cFooter.value().text() : Text(),
                           number(c->nFootStrAlign.value())},
                  f.white, f.shadow);
}

TXBrowse::PaintFrame TXBrowse::paintFrame(Dc dc) {
    PaintFrame f;
    f.dc = dc;
    f.client = clientRect(handle());
    f.selector = int(recordSelectorWidth());
    f.headerHeight = int(HeaderHeight());
    f.rowHeight = int(std::max(1LL, number(nRowHeight.value(), 20)));
    f.footerTop = int(FooterRow());
    f.focused = focusedWindow() == handle();
    f.marquee = number(nMarqueeStyle.value(), 2);
    f.rowStyle = number(nRowDividerStyle.value());
    f.colStyle = number(nColDividerStyle.value());
    f.selectedCol = number(nColSel.value(), 1);
    f.rowPen = handleOf(hRowPen);
    f.colPen = handleOf(hColPen);
    f.white = handleOf(hWhitePen);
    f.shadow = handleOf(hBtnShadowPen);
    f.selectorBrush = handleOf(hBrushRecSel);
    f.selectorColour = Colour(number(nRecSelColor.value(), 0xC0C0C0));
    f.lefts.reserve(snapshot.columns.size());
    f.widths.reserve(snapshot.columns.size());
    for (long long pos : snapshot.columns) {
        f.lefts.push_back(int(ColPos(pos)));
        f.widths.push_back(int(displayed(pos) ? displayed(pos)->width() : 0));
    }
    return f;
}

void TXBrowse::paintHeaderBand(const PaintFrame& f) {
    if (f.headerHeight <= 0) return;
    if (f.selector) f.selectorBox(Rect{0, 0, f.headerHeight, f.selector});
    for (std::size_t i = 0; i < snapshot.columns.size(); ++i)
        paintHeaderCell(f.dc, f.column(i, 0, f.headerHeight), i);
}

// A cell of the rows: the current row's colours where the marquee marks it, a multi-selection's
// over them, its bitmap and its text, and its divider.
void TXBrowse::paintDataCell(const PaintFrame& f, std::size_t r, std::size_t i, int top, bool current) {
    const GridSnapshot::Cell& cell = snapshot.rows[r][i];
    TXBrwColumn* c = displayed(snapshot.columns[i]);
    if (!c) return; // aDisplay changed since the snapshot
    GridSnapshot::Pair colours{cell.fore, cell.back};
    const bool wholeRow = f.marquee >= 5 || f.marquee == 3 || f.marquee == 4;
    const bool currentCell = snapshot.columns[i] == f.selectedCol;
    if (current && i < snapshot.sel.size() && (wholeRow || currentCell))
        colours = f.focused && (currentCell || f.marquee != 4) ? snapshot.selFocus[i] : snapshot.sel[i];
    if (snapshot.selected[r] && f.marquee == 6) colours = snapshot.multi;
    const Rect area = f.column(i, top, top + f.rowHeight);
    fillRect(f.dc, area, colours.back);
    // The cell's button, a window of its own, covers the right edge of the current cell.
    const bool button = current && currentCell && truth(c->lButton.value());
    const Rect room{area.top, area.left, area.bottom, button ? area.right - 13 : area.right};
    const Placed at = placeBitmap(cell.bitmap, room, number(c->nDataBmpAlign.value()));
    if (cell.bitmap) drawBitmap(f.dc, at.x, at.y, cell.bitmap, -1, -1, true);
    GdiObject dataFont = fontHandle(c->oDataFont.value());
    GdiObject was = dataFont ? selectObject(f.dc, dataFont) : 0;
    setTextColour(f.dc, colours.fore);
    drawText(f.dc, at.text, cell.text,
             alignFlags(number(c->nDataStrAlign.value())) | (nDataLinesOf() == 1 ? 4u | 32u : 0u));
    if (was) selectObject(f.dc, was);
    f.divider(f.colStyle, f.colPen, false, area.right - 1, top, area.bottom - 1);
}

// A row: its selector box (with the selector's bitmap on the current row), its cells, its
// divider and the focus rectangle of the current cell.
void TXBrowse::paintRow(const PaintFrame& f, std::size_t r) {
    const int top = f.headerHeight + int(r) * f.rowHeight, bottom = top + f.rowHeight;
    const bool current = long(r) + 1 == snapshot.currentLine;
    if (f.selector) {
        f.selectorBox(Rect{top, 0, bottom, f.selector});
        const GdiObject recSel = handleOf(hBmpRecSel);
        if (current && isBitmap(recSel)) {
            const Point size = bitmapSize(recSel);
            drawBitmap(f.dc, (f.selector - size.x) / 2, top + (f.rowHeight - size.y) / 2, recSel, -1, -1,
                       true);
        }
    }
    for (std::size_t i = 0; i < snapshot.rows[r].size(); ++i)
        paintDataCell(f, r, i, top, current);
    f.divider(f.rowStyle, f.rowPen, true, bottom - 1, f.selector,
              f.lefts.empty() ? f.client.right : f.lefts.back() + f.widths.back() - 1);
    if (current && f.focused && f.marquee == 2) {
        for (std::size_t i = 0; i < snapshot.columns.size(); ++i)
            if (snapshot.columns[i] == f.selectedCol) drawFocusRect(f.dc, f.column(i, top, bottom));
    }
}

// Column dividers below the rows, down to the footer, when asked.
void TXBrowse::paintCompleteDividers(const PaintFrame& f) {
    if (!truth(lColDividerComplete.value())) return;
    const int dataBottom = f.headerHeight + int(snapshot.rows.size()) * f.rowHeight;
    for (std::size_t i = 0; i < f.lefts.size(); ++i)
        f.divider(f.colStyle, f.colPen, false, f.lefts[i] + f.widths[i] - 1, dataBottom, f.footerTop - 1);
}

void TXBrowse::paintFooterBand(const PaintFrame& f) {
    if (FooterHeight() <= 0) return;
    if (f.selector) f.selectorBox(Rect{f.footerTop, 0, f.client.bottom, f.selector});
    for (std::size_t i = 0; i < snapshot.columns.size(); ++i)
        paintFooterCell(f, i);
}

Value TXBrowse::Paint() {
    Dc dc = paintDc_;
    if (!dc) return Value();
    const PaintFrame f = paintFrame(dc);
    fillRect(dc, f.client, Colour(number(nClrPane.value(), 0xFFFFFF)));
    GdiObject font = fontHandle(oFont.value());
    if (!font) font = windowFont(handle());
    GdiObject oldFont = font ? selectObject(dc, font) : 0;
    setBackMode(dc, 1);
    paintHeaderBand(f);
    for (std::size_t r = 0; r < snapshot.rows.size(); ++r)
        paintRow(f, r);
    paintCompleteDividers(f);
    paintFooterBand(f);
    if (oldFont) selectObject(dc, oldFont);
    return Value(0LL);
}

} // namespace ui
