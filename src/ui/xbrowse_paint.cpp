// TXBrowse's painting. The visible rows are evaluated into the snapshot first, outside the paint
// event, and the row pointer is put back; the paint event then draws the snapshot alone, so that
// no script runs while the kit paints.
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

void TXBrowse::takeSnapshot() {
    xb::Ref<xb::Object> hold(this);
    GridSnapshot shot;
    const long long shown = displayCount();
    const long long frozen = number(nFreeze.value());
    for (long long i = 1; i <= shown; ++i) {
        if (i > frozen && i < number(nColOffset.value(), 1)) continue;
        if (ColPos(i) >= BrwWidth()) break;
        shot.columns.push_back(i);
    }
    const GridSnapshot::Pair plain{Colour(number(nClrText.value())),
                                   Colour(number(nClrPane.value(), 0xFFFFFF))};
    for (long long pos : shot.columns) {
        TXBrwColumn* c = displayed(pos);
        shot.header.push_back(pairOf(
            c->bClrHeader.value().isNil() ? bClrHeader.value() : c->bClrHeader.value(), {0, 0xC0C0C0}));
        shot.footer.push_back(pairOf(
            c->bClrFooter.value().isNil() ? bClrFooter.value() : c->bClrFooter.value(), {0, 0xC0C0C0}));
    }
    shot.multi = pairOf(bClrSelFocus.value(), {0xFFFFFF, 0x800000});
    const long long count = bKeyCount.value().isBlock() ? number(nLen.value()) : 1;
    if (count > 0 && bSkip.value().isBlock()) {
        const Value mark = evalBlock(bBookMark, {});
        const long long wantedBack = number(nRowSel.value(), 1) - 1;
        const long long back = -Skip(-wantedBack);
        if (back < wantedBack) nRowSel = Value(back + 1);
        const long long rows = RowCount();
        xb::Array chosen = aSelected.value().isArray() ? aSelected.value().array() : xb::Array{};
        long long filled = 0;
        for (long long line = 1; line <= rows; ++line) {
            std::vector<GridSnapshot::Cell> cells;
            const bool current = line == number(nRowSel.value(), 1);
            for (long long pos : shot.columns) {
                TXBrwColumn* c = displayed(pos);
                GridSnapshot::Cell cell;
                cell.text = c->cellText();
                cell.bitmap = c->cellBitmap();
                GridSnapshot::Pair std =
                    pairOf(c->bClrStd.value().isNil() ? bClrStd.value() : c->bClrStd.value(), plain);
                cell.fore = std.fore;
                cell.back = std.back;
                if (current) {
                    shot.sel.push_back(pairOf(
                        c->bClrSel.value().isNil() ? bClrSel.value() : c->bClrSel.value(), {0, 0xC0C0C0}));
                    shot.selFocus.push_back(pairOf(c->bClrSelFocus.value().isNil() ? bClrSelFocus.value()
                                                                                   : c->bClrSelFocus.value(),
                                                   {0xFFFFFF, 0x800000}));
                }
                cells.push_back(std::move(cell));
            }
            bool isChosen = false;
            if (!chosen.empty()) {
                const Value here = evalBlock(bBookMark, {});
                for (std::size_t k = 0; k < chosen.size() && !isChosen; ++k)
                    isChosen =
                        chosen[k].isNumber() && here.isNumber() && chosen[k].integer() == here.integer();
            }
            shot.rows.push_back(std::move(cells));
            shot.selected.push_back(isChosen);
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
    snapshot = std::move(shot);
}

void TXBrowse::Refresh(Value full) {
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

void TXBrowse::DrawLine(Value, Value) {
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

Value TXBrowse::EraseBkGnd(Value) {
    return Value(1LL); // Paint covers the whole client area
}

Value TXBrowse::Paint() {
    Dc dc = paintDc_;
    if (!dc) return Value();
    const Rect client = clientRect(handle());
    const Colour pane = Colour(number(nClrPane.value(), 0xFFFFFF));
    fillRect(dc, client, pane);
    GdiObject font = fontHandle(oFont.value());
    if (!font) font = windowFont(handle());
    GdiObject oldFont = font ? selectObject(dc, font) : 0;
    setBackMode(dc, 1);
    const int selector = int(recordSelectorWidth());
    const int headerHeight = int(HeaderHeight());
    const int rowHeight = int(std::max(1LL, number(nRowHeight.value(), 20)));
    const int footerTop = int(FooterRow());
    const bool focused = focusedWindow() == handle();
    const long long marquee = number(nMarqueeStyle.value(), 2);
    const Colour selectorBack = Colour(number(nRecSelColor.value(), 0xC0C0C0));
    const Colour rowPen = Colour(number(hRowPen.value(), 0xC0C0C0));
    const Colour colPen = Colour(number(hColPen.value(), 0xC0C0C0));
    const long long rowStyle = number(nRowDividerStyle.value()), colStyle = number(nColDividerStyle.value());
    const int dataBottom = headerHeight + int(snapshot.rows.size()) * rowHeight;

    std::vector<int> lefts, widths;
    for (long long pos : snapshot.columns) {
        lefts.push_back(int(ColPos(pos)));
        widths.push_back(int(displayed(pos) ? displayed(pos)->width() : 0));
    }
    auto line = [&](int x1, int y1, int x2, int y2, Colour c) {
        fillRect(dc, Rect{std::min(y1, y2), std::min(x1, x2), std::max(y1, y2) + 1, std::max(x1, x2) + 1}, c);
    };

    // The header band.
    if (headerHeight > 0) {
        if (selector) fillRect(dc, Rect{0, 0, headerHeight, selector}, selectorBack);
        for (std::size_t i = 0; i < snapshot.columns.size(); ++i) {
            TXBrwColumn* c = displayed(snapshot.columns[i]);
            const Rect cell{0, lefts[i], headerHeight, lefts[i] + widths[i]};
            fillRect(dc, cell, snapshot.header[i].back);
            setTextColour(dc, snapshot.header[i].fore);
            const Rect text{cell.top + 2, cell.left + 3, cell.bottom - 2, cell.right - 3};
            drawText(dc, text, c->cHeader.value().isText() ? c->cHeader.value().text() : Text(),
                     alignFlags(number(c->nHeadStrAlign.value())) | 4 | 32);
            const long long arrow = number(c->nHeadBmpNo.value());
            if (arrow == 1 || arrow == 2) {
                const int x = cell.right - 10, y = headerHeight / 2;
                std::vector<Point> tri = arrow == 1
                                             ? std::vector<Point>{{x - 4, y + 2}, {x + 4, y + 2}, {x, y - 3}}
                                             : std::vector<Point>{{x - 4, y - 2}, {x + 4, y - 2}, {x, y + 3}};
                GdiObject pen = createPen(0, 1, 0x808080), brush = createSolidBrush(0x808080);
                GdiObject oldPen = selectObject(dc, pen), oldBrush = selectObject(dc, brush);
                polygon(dc, tri);
                selectObject(dc, oldPen);
                selectObject(dc, oldBrush);
                deleteObject(pen);
                deleteObject(brush);
            }
            line(cell.right - 1, 0, cell.right - 1, headerHeight - 1, 0x808080);
        }
        line(0, headerHeight - 1, client.right, headerHeight - 1, 0x808080);
    }

    // The rows.
    for (std::size_t r = 0; r < snapshot.rows.size(); ++r) {
        const int top = headerHeight + int(r) * rowHeight, bottom = top + rowHeight;
        const bool current = long(r) + 1 == snapshot.currentLine;
        if (selector) {
            fillRect(dc, Rect{top, 0, bottom, selector}, selectorBack);
            if (current) {
                const int x = selector / 2 - 2, y = (top + bottom) / 2;
                GdiObject brush = createSolidBrush(0), pen = createPen(0, 1, 0);
                GdiObject oldPen = selectObject(dc, pen), oldBrush = selectObject(dc, brush);
                polygon(dc, {{x, y - 5}, {x + 5, y}, {x, y + 5}});
                selectObject(dc, oldPen);
                selectObject(dc, oldBrush);
                deleteObject(pen);
                deleteObject(brush);
            }
            line(selector - 1, top, selector - 1, bottom - 1, 0x808080);
        }
        for (std::size_t i = 0; i < snapshot.rows[r].size(); ++i) {
            const GridSnapshot::Cell& cell = snapshot.rows[r][i];
            TXBrwColumn* c = displayed(snapshot.columns[i]);
            GridSnapshot::Pair colours{cell.fore, cell.back};
            const bool wholeRow = marquee >= 5 || marquee == 3 || marquee == 4;
            const bool currentCell = snapshot.columns[i] == number(nColSel.value(), 1);
            if (current && i < snapshot.sel.size() && (wholeRow || currentCell))
                colours = focused && (currentCell || marquee != 4) ? snapshot.selFocus[i] : snapshot.sel[i];
            if (snapshot.selected[r] && marquee == 6) colours = snapshot.multi;
            const Rect area{top, lefts[i], bottom, lefts[i] + widths[i]};
            fillRect(dc, area, colours.back);
            setTextColour(dc, colours.fore);
            const Rect text{top + 1, area.left + 3, bottom - 1, area.right - 3};
            drawText(dc, text, cell.text,
                     alignFlags(number(c->nDataStrAlign.value())) | (nDataLinesOf() == 1 ? 4u | 32u : 0u));
            if (current && currentCell && truth(c->lButton.value())) {
                const Rect button{top + 1, area.right - 13, bottom - 1, area.right - 1};
                fillRect(dc, button, 0xC0C0C0);
                drawText(dc, button,
                         Text(number(c->hEditType.value()) == 3 || number(c->hEditType.value()) == 5 ? "..."
                                                                                                     : "v"),
                         1 | 4 | 32);
            }
            if (colStyle > 0) line(area.right - 1, top, area.right - 1, bottom - 1, colPen);
        }
        if (rowStyle > 0)
            line(selector, bottom - 1, lefts.empty() ? client.right : lefts.back() + widths.back(),
                 bottom - 1, rowPen);
        if (current && focused && marquee == 2) {
            for (std::size_t i = 0; i < snapshot.columns.size(); ++i)
                if (snapshot.columns[i] == number(nColSel.value(), 1))
                    drawFocusRect(dc, Rect{top, lefts[i], bottom, lefts[i] + widths[i]});
        }
    }
    // Column dividers down to the bottom when asked.
    if (truth(lColDividerComplete.value()) && colStyle > 0)
        for (std::size_t i = 0; i < lefts.size(); ++i)
            line(lefts[i] + widths[i] - 1, dataBottom, lefts[i] + widths[i] - 1, footerTop - 1, colPen);

    // The footer band.
    if (FooterHeight() > 0) {
        if (selector) fillRect(dc, Rect{footerTop, 0, client.bottom, selector}, selectorBack);
        for (std::size_t i = 0; i < snapshot.columns.size(); ++i) {
            TXBrwColumn* c = displayed(snapshot.columns[i]);
            const Rect cell{footerTop, lefts[i], client.bottom, lefts[i] + widths[i]};
            fillRect(dc, cell, snapshot.footer[i].back);
            setTextColour(dc, snapshot.footer[i].fore);
            drawText(dc, Rect{cell.top + 2, cell.left + 3, cell.bottom - 2, cell.right - 3},
                     c->cFooter.value().isText() ? c->cFooter.value().text() : Text(),
                     alignFlags(number(c->nFootStrAlign.value())) | 4 | 32);
            line(cell.right - 1, footerTop, cell.right - 1, client.bottom - 1, 0x808080);
        }
        line(0, footerTop, client.right, footerTop, 0x808080);
    }
    if (oldFont) selectObject(dc, oldFont);
    return Value(0LL);
}

} // namespace ui
