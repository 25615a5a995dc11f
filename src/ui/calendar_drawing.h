// The month calendar's drawing routines. TCal paints through them and scripts reach each one by
// name. They draw from one copy of the layout numbers that SetCellData takes, kept for the whole
// process, so one calendar is drawn at a time.
#pragma once

#include "platform/kit/device_context.h"
#include "platform/xbase/array.h"
#include "platform/xbase/text.h"
#include "ui/calendar.h"

namespace ui::calendar_drawing {

// Takes a copy of the first twelve layout numbers (aCellInfo's order).
void setCellData(const xb::Array& cellInfo);
long long layout(CellInfo which);

// The top and left pixel of a cell from 1 to 42, counted row by row.
long long cellRowPixel(long long cell);
long long cellColPixel(long long cell);
// The cell under a pixel of the day area, or 0.
long long cellAt(long long row, long long col);

// Measures a font into layout numbers: cell width and height, the spacings, nMaxCol and nMaxRow.
// The others must hold their starting values already.
void measure(kit::Dc dc, kit::GdiObject font, xb::Array& cellInfo);

void drawHeader(kit::Dc dc, kit::GdiObject font, const xb::Text& month, kit::Colour back, kit::Colour ink);
void drawDayNames(kit::Dc dc, kit::GdiObject font, kit::Colour back, kit::Colour ink, bool monday);

struct Month {
    long long firstWeekday = 1; // 1 = Sunday
    long long lastDay = 31;
    bool monday = false;
    long long lastDayPrevMonth = 31;
    xb::Array holidays, bolds; // 31 numbers each, 1 = marked
    bool sundays = false;
};
struct DayColours {
    kit::Colour back, in, out, holiday;
};
// Draws the six rows of days and answers {leading days, row of the last day, its column}.
xb::Array drawDays(kit::Dc dc, const Month& month, kit::GdiObject font, kit::GdiObject bold,
                   const DayColours& colours);

// The focus box: the old cell's box in the pane colour, then a focus rectangle (or a grey frame
// without the focus) around the cell under the pixel. Answers that cell, or 0 outside the days.
long long activeDay(kit::Dc dc, long long oldCell, long long row, long long col, kit::Colour pane,
                    bool focused);

// A sunken 3-D frame: shadow and highlight lines, then black and button-face lines inside them.
void frame3d(kit::Dc dc, const kit::Rect& r);

// The printer's shapes: a day in an ellipse filled with the brush, a day name in an empty box.
void ellipseWithText(kit::Dc dc, const kit::Rect& r, const xb::Text& text);
void emptyBox(kit::Dc dc, const kit::Rect& r, const xb::Text& text);

void bind(xb::Runtime& runtime);

} // namespace ui::calendar_drawing
