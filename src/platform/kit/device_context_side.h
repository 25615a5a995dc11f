// Inside the kit only: what a device context is made of, for the files that draw on pages
// (printers, recorded pages and the preview). No file outside src/platform/kit includes this.
#pragma once

#include "platform/kit/device_context.h"
#include "platform/kit/qt_side.h"

#include <QPainter>
#include <QTransform>
#include <memory>

namespace kit::detail {

struct PageRecording;  // page_recording.cpp
struct PrinterSurface; // printing.cpp

struct Context {
    Handle window = 0;
    std::unique_ptr<QImage> own;
    std::unique_ptr<QPainter> painter;
    GdiObject pen = 0;
    GdiObject brush = 0;
    GdiObject font = 0;
    Colour text = 0;
    Colour back = 0xFFFFFF;
    int mode = 2;
    // The drawing mode (SetROP2): 13 copies the pen, 7 exclusive-ors it, 6 inverts what is there.
    int rop2 = 13;
    QPoint at;
    // Windows' mapping of logical units to the device's pixels.
    int mapMode = mm::Text;
    QPoint windowOrg, viewportOrg;
    QSize windowExt{1, 1}, viewportExt{1, 1};
    // Put before the mapping while a recorded page plays (identity otherwise).
    QTransform inner;
    int dpiX = 96, dpiY = 96;
    // A printer's context draws on its current page; while a page is recorded, on the recording.
    std::shared_ptr<PrinterSurface> printer;
    std::shared_ptr<PageRecording> recording;
};

Context* findContext(Dc dc);
// A new context of the table (an image of its own, a printer's, or none at all).
Dc openContext(Context context);
// Logical units to device pixels, as the context maps them now.
QTransform transformOf(const Context& c);
// The painter that draws the context's pixels now, with its mapping set; null when nothing is to
// be painted (a printer between pages, or a recorded page).
QPainter* painterOf(Context& c);
// Draws an image into a rectangle of logical units on any context (recorded pages keep a copy).
bool drawImageOnContext(Dc dc, const QRect& r, const QImage& image);

// Recorded pages (page_recording.cpp): whether the context records, and each call that it keeps.
void recordState(Context& c, PageRecording& rec);
enum class Op : quint8 {
    Pen = 1,
    Brush,
    Font,
    TextColour,
    BackColour,
    BackMode,
    Transform,
    MoveTo = 20,
    LineTo,
    Rectangle,
    FillRect,
    FillBrush,
    FrameRect,
    Ellipse,
    Polygon,
    SetPixel,
    TextOut,
    DrawText,
    Image,
    Icon,
    FocusRect,
};
// Records a drawing call with the state it draws in; false when the context records nothing.
bool record(Context& c, Op op, std::vector<double> numbers, QByteArray bytes = {});
// The printer's painter between StartPage and EndPage (printing.cpp).
QPainter* pagePainter(PrinterSurface& surface);

} // namespace kit::detail
