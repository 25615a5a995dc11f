// The month calendar's drawing routines, from the process's one copy of the layout numbers.
#include "ui/calendar_drawing.h"

#include "platform/kit/fonts.h"
#include "platform/kit/system.h"
#include "platform/xbase/runtime.h"
#include "ui/values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace ui::calendar_drawing {

using namespace kit;

namespace {

// In DrawText vertical centring works only together with the single-line flag, so the three flags
// are kept as one value.
constexpr unsigned kCentred = 1 | 4 | 32; // centred on one line, in the middle
constexpr unsigned kCentredUnclipped = kCentred | 256;

// The layout in force until setCellData replaces it. The drawing reads it through at(), which
// bounds each number.
std::array<long long, 12> cells{30, 10, 23, 10, 20, 20, 30, 24, 45, 20, 6, 230};

// A layout value as the drawing uses it: one beyond what a window can measure stands for that limit
// (coordinate()), so that no sum or product of them overflows.
long long at(CellInfo which) {
    // The cast turns a negative index into a huge one, so this single test catches both ends and
    // answers 0.
    const long long v = std::size_t(which) < cells.size() ? cells[std::size_t(which)] : 0;
    return std::clamp(v, -kMaxCoordinate, kMaxCoordinate);
}

// Used for an empty holiday or bold list: 31 days, none of them marked.
xb::Array zeros() {
    xb::Array a;
    for (int i = 0; i < 31; ++i)
        a.append(xb::Value(0LL));
    return a;
}

// Days count from 1 and elements from 0, so day 31 reads element 30. A day beyond the list answers
// 0, so a short list leaves its last days unmarked.
long long mark(const xb::Array& list, long long day) {
    return day >= 1 && std::size_t(day) <= list.size() ? number(list[std::size_t(day - 1)]) : 0;
}

// Cell 9 gives r = 15 / 7 = 2 and c = 8 % 7 + 1 = 2. activeDay passes the gap between two cells as
// averageWidth: half of it comes off the left edge and all of it is added to the width, so a box
// is one CellSpacing wide and one RowSpacing high, and neighbouring boxes meet without
// overlapping.
kit::Rect focusBox(long long cell, long long averageWidth) {
    const long long r = (cell + 6) / 7, c = (cell - 1) % 7 + 1;
    const int top = int((r - 1) * at(RowSpacing) + at(TopDays));
    const int left = int((c - 1) * at(CellSpacing) + at(LeftMargin) - averageWidth / 2);
    return Rect{top, left, top + int(at(RowSpacing)), left + int(at(CellWidth) + averageWidth)};
}

void line(Dc dc, int x1, int y1, int x2, int y2, Colour c) {
    GdiObject pen = createPen(0, 1, c);
    GdiObject old = selectObject(dc, pen);
    moveTo(dc, x1, y1);
    lineTo(dc, x2, y2);
    // GDI does not delete a pen that is still selected into a device context, so the earlier one
    // goes back first.
    selectObject(dc, old ? old : pen);
    deleteObject(pen);
}

Text digits(long long n) {
    return Text(std::to_string(n));
}

} // namespace

// Stops at the shorter of the two arrays: missing numbers keep their former values, extra ones are
// ignored, and an empty array changes nothing.
void setCellData(const xb::Array& info) {
    for (std::size_t i = 0; i < cells.size() && i < info.size(); ++i)
        cells[i] = number(info[i]);
}

long long layout(CellInfo which) {
    return at(which);
}

// Cell 15 is in row 14 / 7 + 1 = 3, so its top is TopDays plus two row spacings.
long long cellRowPixel(long long cell) {
    // (cell + 6) / 7, and the pixel worked out so that no cell or spacing a script gives overflows.
    const long long row = cell > 0 ? (cell - 1) / 7 + 1 : (cell + 6) / 7;
    // The product is formed in double because row can be nearly as large as a long long divided by
    // 7, which times the spacing would not fit an integer.
    return xb::Value::wholePart(double(row - 1) * double(at(RowSpacing)) + double(at(TopDays)));
}

long long cellColPixel(long long cell) {
    // The seventh column has remainder 0: cell 14 is column 7, cell 15 column 1 again. The
    // remainder also keeps the product below small for any cell.
    const long long column = cell % 7 == 0 ? 7 : cell % 7;
    return (column - 1) * at(CellSpacing) + at(LeftDays);
}

// The inverse of cellRowPixel and cellColPixel for a pixel anywhere in a cell, spacing included.
// Callers take 0 as no cell, which is possible because cells count from 1.
long long cellAt(long long row, long long col) {
    const long long rs = at(RowSpacing), cs = at(CellSpacing);
    // Both spacings are divisors below, so a zero or negative one has to end here.
    if (rs <= 0 || cs <= 0 || row < at(TopDays) || col < at(LeftMargin) || col > at(MaxCol)) return 0;
    // With rows 20 apart and columns 30 apart, a pixel 45 below TopDays and 70 right of LeftDays
    // gives r = 3 and c = 3, hence cell 3 * 7 + 3 - 7 = 17. A pixel less than one spacing left of
    // LeftDays divides to 0 and so counts as column 1.
    const long long r = (row - at(TopDays)) / rs + 1, c = (col - at(LeftDays)) / cs + 1;
    if (r < 1 || r > at(Rows) || c < 1 || c > 7) return 0;
    return r * 7 + c - 7;
}

// Writes only to info; the drawing uses the new numbers once they are passed to setCellData. The
// order of the settings matters: MaxCol and MaxRow are worked out from the spacings stored just
// before them. A RowSpacing of 17 adds lround(110.5) = 111 to TopMargin for MaxRow.
void measure(Dc dc, GdiObject font, xb::Array& info) {
    // The lambdas below index without a check, so a short array is first filled up with zeros.
    while (info.size() < std::size_t(CellInfoCount))
        info.append(xb::Value(0LL));
    auto get = [&](CellInfo w) { return number(info[std::size_t(w)]); };
    auto set = [&](CellInfo w, long long v) { info.items()[std::size_t(w)] = xb::Value(v); };
    long long width = textWidth(font, "30");
    if (dc) {
        // The extent is taken in the font selected at that moment, so the font goes in before
        // measuring and the former one returns afterwards.
        GdiObject old = font ? selectObject(dc, font) : 0;
        width = textExtent(dc, "30").x;
        if (old) selectObject(dc, old);
    }
    // A character height of 16 with a descent of 3 gives a cell 17 high.
    const long long height = fontCharHeight(font) - fontDescent(font) + 4;
    set(CellWidth, width);
    set(CellHeight, height);
    set(CellSpacing, width + fontCharWidth(font));
    set(RowSpacing, height + fontInternalLeading(font));
    set(MaxCol, get(LeftDays) + 7 * get(CellSpacing) + get(LeftMargin));
    set(MaxRow, get(TopMargin) + std::lround(6.5 * double(get(RowSpacing))));
}

// Puts the caller's font back, but leaves the transparent background mode and the ink colour set
// in the device context.
void drawHeader(Dc dc, GdiObject font, const Text& month, Colour back, Colour ink) {
    GdiObject old = font ? selectObject(dc, font) : 0;
    setBackMode(dc, 1);
    setTextColour(dc, ink);
    // Rect takes top, left, bottom, right. The strips left and right of this rectangle are not
    // painted here.
    const Rect r{2, 30, int(at(FirstLine)), int(at(MaxCol) - 24)};
    fillRect(dc, r, back);
    drawText(dc, r, month, kCentred);
    if (old) selectObject(dc, old);
}

// Expects two characters per day in dayNamesText, with no separators, in the order of a week that
// starts on Sunday.
void drawDayNames(Dc dc, GdiObject font, Colour back, Colour ink, bool monday) {
    const Text names = dayNamesText();
    GdiObject old = font ? selectObject(dc, font) : 0;
    setBackMode(dc, 1);
    setTextColour(dc, ink);
    const int top = int(at(FirstLine) + 1), bottom = int(at(TopDays) - 1);
    fillRect(dc, Rect{top, 2, bottom, int(at(MaxCol) - 1)}, back);
    for (long long i = 0; i < 7; ++i) {
        // A Monday week starts one name later: column 0 reads from character 2 and column 6 from
        // character 14, so the text must go on past its seventh name to fill that last column.
        const std::size_t from = std::size_t(((monday ? 1 : 0) + i) * 2);
        const int left = int(at(LeftDays) + i * at(CellSpacing));
        // A name wider than the digits spills into the spacing beside its column, unclipped.
        drawText(dc, Rect{top, left, bottom, left + int(at(CellWidth))}, Text(names.view().substr(from, 2)),
                 kCentredUnclipped);
    }
    if (old) selectObject(dc, old);
}

// Walks the cells in order and sorts each into the previous, the shown or the next month by its
// distance from lead, the number of cells before day 1.
xb::Array drawDays(Dc dc, const Month& m, GdiObject font, GdiObject bold, const DayColours& colours) {
    const long long mondayShift = m.monday ? 1 : 0;
    // firstWeekday 4 (Wednesday) in a Monday week gives 4 - 1 - 1 = 2 leading days. Sunday in a
    // Monday week gives -1, which the next line turns into six.
    long long lead = m.firstWeekday - mondayShift - 1;
    if (lead < 0) lead = 6;
    const long long sundayColumn = m.monday ? 7 : 1;
    const xb::Array holidays = m.holidays.size() ? m.holidays : zeros();
    const xb::Array bolds = m.bolds.size() ? m.bolds : zeros();
    GdiObject old = font ? selectObject(dc, font) : 0;
    setBackMode(dc, 1);
    // A month spans six weeks at most; rows a script asks for beyond them have no days to show.
    const long long rows = std::clamp(at(Rows), 0LL, 6LL);
    fillRect(dc, Rect{int(at(TopDays)), 2, int(rows * at(RowSpacing) + at(TopDays) + 1), int(at(MaxCol) - 1)},
             colours.back);
    for (long long cell = 1; cell <= rows * 7; ++cell) {
        const long long row = (cell - 1) / 7, column = (cell - 1) % 7;
        long long day = cell - lead;
        Colour ink = colours.in;
        bool special = false;
        if (day < 1) {
            // With two leading days after a month of 31, cell 1 shows 31 - 2 + 1 = 30 and cell 2
            // shows 31.
            day = m.lastDayPrevMonth - lead + cell;
            ink = colours.out;
        } else if (day > m.lastDay) {
            day -= m.lastDay;
            ink = colours.out;
        } else {
            // Holiday and bold marks are looked up only in this branch, since the lists count days
            // of the shown month; the neighbours' days keep the out colour.
            if (mark(holidays, day) == 1 || (m.sundays && column + 1 == sundayColumn)) ink = colours.holiday;
            special = mark(bolds, day) == 1;
        }
        // plain holds the normal font only while the bold one is selected. It goes back after the
        // cell, or the following days would be bold too.
        GdiObject plain = special && bold ? selectObject(dc, bold) : 0;
        setTextColour(dc, ink);
        const int x = int(at(LeftDays) + column * at(CellSpacing));
        const int y = int(at(TopDays) + row * at(RowSpacing));
        drawText(dc, Rect{y, x, y + int(at(CellHeight)), x + int(at(CellWidth))}, digits(day),
                 kCentredUnclipped);
        // Without a bold font a special day is drawn twice, a pixel apart.
        if (special && !bold)
            drawText(dc, Rect{y, x + 1, y + int(at(CellHeight)), x + 1 + int(at(CellWidth))}, digits(day),
                     kCentredUnclipped);
        if (plain) selectObject(dc, plain);
    }
    if (old) selectObject(dc, old);
    // Two leading days and 31 days end in cell 33: row 39 / 7 = 5, column 32 % 7 + 1 = 5. The
    // result depends on the month alone, not on how many rows were drawn.
    const long long lastCell = lead + m.lastDay;
    return xb::Array{xb::Value(lead), xb::Value((lastCell + 6) / 7), xb::Value((lastCell - 1) % 7 + 1)};
}

// The caller keeps the answer and hands it in as oldCell next time, so that the earlier box can be
// removed.
long long activeDay(Dc dc, long long oldCell, long long row, long long col, Colour pane, bool focused) {
    const long long cell = cellAt(row, col);
    // Outside the days nothing is drawn, and the old box stays as it is.
    if (!cell) return 0;
    const long long average = at(CellSpacing) - at(CellWidth);
    // Painting over the border in the pane colour removes either kind of box, whether or not the
    // focus was there when it was drawn. An oldCell outside 1 to 42, such as 0 at the start, has
    // no box to remove.
    if (oldCell >= 1 && oldCell <= 42 && oldCell != cell) frameRect(dc, focusBox(oldCell, average), pane);
    const Rect box = focusBox(cell, average);
    // Without the focus the box is a plain grey frame, dark enough to find the day on white.
    if (focused)
        drawFocusRect(dc, box);
    else
        frameRect(dc, box, 0x808080);
    return cell;
}

void frame3d(Dc dc, const Rect& all) {
    // The rectangle's right and bottom lie just outside it, so the last pixels are one less.
    const int t = all.top, l = all.left, b = all.bottom - 1, r = all.right - 1;
    line(dc, l, t, r, t, systemColour(16));
    line(dc, l, t, l, b, systemColour(16));
    line(dc, l, b, r, b, 0xFFFFFF);
    // LineTo leaves out its end point; b + 1 makes this line include the lower right corner.
    line(dc, r, t, r, b + 1, 0xFFFFFF);
    line(dc, l + 1, t + 1, r - 1, t + 1, 0);
    line(dc, l + 1, t + 1, l + 1, b - 1, 0);
    line(dc, l + 1, b - 1, r - 1, b - 1, systemColour(15));
    line(dc, r - 1, t + 1, r - 1, b, systemColour(15));
}

// Uses the pen, brush, font and text colour already selected in the device context. Text wider
// than the rectangle is clipped.
void ellipseWithText(Dc dc, const Rect& r, const Text& text) {
    ellipse(dc, r);
    setBackMode(dc, 1);
    drawText(dc, r, text, kCentred);
}

void emptyBox(Dc dc, const Rect& r, const Text& text) {
    // Rectangle fills its inside with the selected brush; a hollow one leaves what is underneath
    // visible.
    GdiObject hollow = createHollowBrush();
    GdiObject old = selectObject(dc, hollow);
    rectangle(dc, r);
    selectObject(dc, old ? old : hollow);
    deleteObject(hollow);
    setBackMode(dc, 1);
    drawText(dc, r, text, kCentred);
}

namespace {

// Lets a script leave a colour out: nil or another non-number takes the fallback.
Colour colourArg(const xb::Value& v, Colour fallback) {
    return v.isNumber() ? Colour(v.integer()) : fallback;
}
// An omitted list becomes empty, which drawDays reads as no marks and setCellData as no change.
xb::Array arrayArg(const xb::Value& v) {
    return v.isArray() ? v.array() : xb::Array{};
}
Rect rectArgs(long long top, long long left, long long bottom, long long right) {
    return Rect{int(top), int(left), int(bottom), int(right)};
}

} // namespace

void bind(xb::Runtime& rt) {
    using xb::Value;
    rt.function("SETCELLDATA", [](const Value& info) {
        setCellData(arrayArg(info));
        return Value();
    });
    rt.function("CELL2ROWPIXEL", [](long long cell) { return cellRowPixel(cell); });
    rt.function("CELL2COLPIXEL", [](long long cell) { return cellColPixel(cell); });
    // _SETDIM(hDC, hFont, aDims): fills the measured numbers of aDims in place and answers it.
    rt.function("_SETDIM", [](long long dc, long long font, Value dims) {
        if (!dims.isArray()) return Value();
        // The array shares its elements with dims, so measure's results show in the script's own
        // array, even though dims is what is returned.
        xb::Array a = dims.array();
        measure(dc, font, a);
        return dims;
    });
    rt.function("TCALDRWHEADER",
                [](long long dc, long long font, const Value& month, const Value& back, const Value& ink) {
                    drawHeader(dc, font, month.isText() ? month.text() : Text(), colourArg(back, 0xFFFFFF),
                               colourArg(ink, 0xFF0000));
                });
    rt.function("TCALDRWNAMEDAYS",
                [](long long dc, long long font, const Value& back, const Value& ink, bool monday) {
                    drawDayNames(dc, font, colourArg(back, 0xFFFFFF), colourArg(ink, 0xFF0000), monday);
                });
    // TCALDRWDAYS(hDC, nDayIni, nLastDay, lMonday, nLastDayPrevMonth, hFont, nClrBack, nClrDayIn,
    // nClrDayOut, nClrHoly, aRowCol, aHoliDays, lSundays, aBoldDays, hFontBold)
    rt.function("TCALDRWDAYS", [](xb::Args a) {
        Month m;
        m.firstWeekday = number(a[1], 1);
        m.lastDay = number(a[2], 31);
        m.monday = truth(a[3]);
        m.lastDayPrevMonth = number(a[4], 31);
        m.holidays = arrayArg(a[11]);
        m.sundays = truth(a[12]);
        m.bolds = arrayArg(a[13]);
        const DayColours colours{colourArg(a[6], 0xFFFFFF), colourArg(a[7], 0), colourArg(a[8], 0x808080),
                                 colourArg(a[9], 0xFF)};
        xb::Array rowCol = drawDays(number(a[0]), m, number(a[5]), number(a[14]), colours);
        if (a[10].isArray()) {
            xb::Array target = a[10].array();
            // aRowCol is an output argument: it is lengthened to three elements if shorter, its
            // first three are overwritten and later ones stay untouched. The same three numbers
            // are also the function's result.
            while (target.size() < 3)
                target.append(Value(0LL));
            for (std::size_t i = 0; i < 3; ++i)
                target.items()[i] = rowCol[i];
        }
        return Value(rowCol);
    });
    rt.function("ACTIVEDAY", [](long long dc, long long oldCell, long long row, long long col,
                                const Value& pane, bool focused) {
        return activeDay(dc, oldCell, row, col, colourArg(pane, 0xFFFFFF), focused);
    });
    rt.function("WND3D", [](long long dc, long long top, long long left, long long bottom, long long right) {
        frame3d(dc, rectArgs(top, left, bottom, right));
    });
    rt.function("PRNELLIPSE", [](long long dc, long long top, long long left, long long bottom,
                                 long long right, const Value& text) {
        ellipseWithText(dc, rectArgs(top, left, bottom, right), text.isText() ? text.text() : Text());
    });
    rt.function("CAJAVACIA", [](long long dc, long long top, long long left, long long bottom,
                                long long right, const Value& text) {
        emptyBox(dc, rectArgs(top, left, bottom, right), text.isText() ? text.text() : Text());
    });
}

} // namespace ui::calendar_drawing
