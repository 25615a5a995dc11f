// Device contexts: a target with a pen, a brush, a font and colours, as Windows has them. A
// self-drawn window draws on its own image, which the screen only copies; the same calls draw on
// printer pages and previews. Pens, brushes and fonts are GDI objects with handles too.
#pragma once

#include "platform/kit/kit.h"

#include <vector>

namespace kit {

using Dc = std::int64_t;
using GdiObject = std::int64_t;

// The device context of a self-drawn window's client area (0 for a dead handle). Each getDC
// needs its releaseDC, which shows what was drawn.
Dc getDC(Handle h);
void releaseDC(Handle h, Dc dc);
// Around WM_PAINT: the context of the invalid window, erased with its background when `erase`.
Dc beginPaint(Handle h, bool erase);
void endPaint(Handle h, Dc dc);
// A context on an image of its own, for measuring and for drawing off screen.
Dc createMemoryDC(int width, int height);
void deleteDC(Dc dc);

// Pens: style 0 solid, 1 dash, 2 dot, 5 none. Brushes: solid, or hollow with createHollowBrush.
GdiObject createPen(int style, int width, Colour colour);
GdiObject createSolidBrush(Colour colour);
GdiObject createHollowBrush();
// Selects a pen, brush or font and answers the one it replaces (0 when none was selected).
GdiObject selectObject(Dc dc, GdiObject object);
bool deleteObject(GdiObject object);
bool isGdiObject(GdiObject object);

Colour setTextColour(Dc dc, Colour colour);
Colour setBackColour(Dc dc, Colour colour);
int setBackMode(Dc dc, int mode); // 1 transparent, 2 opaque
// The drawing mode of pens and brushes as Windows numbers it: 13 copies (the default), 7 draws in
// exclusive-or, so that drawing a shape twice leaves what was there, 6 inverts; others copy. Answers
// the mode before (0 for no context). Printer pages always copy.
int setDrawMode(Dc dc, int mode);
Colour textColour(Dc dc);
Colour backColour(Dc dc);

void moveTo(Dc dc, int x, int y);
void lineTo(Dc dc, int x, int y);
void rectangle(Dc dc, const Rect& r); // outlined with the pen, filled with the brush
void fillRect(Dc dc, const Rect& r, Colour colour);
// FillRect with a brush (nothing for a handle that is no brush).
void fillRectWithBrush(Dc dc, const Rect& r, GdiObject brush);
void frameRect(Dc dc, const Rect& r, Colour colour);
void ellipse(Dc dc, const Rect& r);
// A closed polygon through the points, outlined with the pen and filled with the brush.
void polygon(Dc dc, const std::vector<Point>& points);
void setPixel(Dc dc, int x, int y, Colour colour);
Colour getPixel(Dc dc, int x, int y);
void floodFill(Dc dc, int x, int y, Colour border);
void textOut(Dc dc, int x, int y, const xb::Text& text);
// A picture file (a Linux path) drawn at the rectangle's top left, scaled to its size when the
// rectangle has one (a bottom or right below the top or left keeps the picture's own). False when
// the file is no picture.
bool drawPicture(Dc dc, const Rect& r, const xb::Text& path);
// One of the system's icons, 32 by 32 pixels, with its top left at (x, y): the Windows icon ids
// 32513 stop (the error icon), 32514 question, 32515 exclamation, 32516 information. False for
// another id.
bool drawSystemIcon(Dc dc, int x, int y, int icon);
// DrawText's flags: 0 left, 1 centre, 2 right, 4 vertical centre, 8 bottom, 32 single line, 256 no
// clip, and kDrawHotLetters. Answers the height of the text drawn.
// With kDrawHotLetters an "&" is not drawn and the letter after it is underlined, as a menu shows
// its hot letters ("&&" draws one "&"); without it the text is drawn as it is.
constexpr unsigned kDrawHotLetters = 0x01000000;
int drawText(Dc dc, const Rect& r, const xb::Text& text, unsigned flags);
void drawFocusRect(Dc dc, const Rect& r);

// The size of a text in the context's font.
Point textExtent(Dc dc, const xb::Text& text);
// Pixels per inch of the target (96 for the screen).
int pixelsPerInchY(Dc dc);

// GetDeviceCaps: 4 width and 6 height in millimetres, 8 width and 10 height in pixels, 88 and 90
// pixels per inch, 110 and 111 the physical page in pixels, 112 and 113 the unprintable margins.
namespace caps {
constexpr int HorzSize = 4, VertSize = 6, HorzRes = 8, VertRes = 10, LogPixelsX = 88, LogPixelsY = 90,
              PhysicalWidth = 110, PhysicalHeight = 111, PhysicalOffsetX = 112, PhysicalOffsetY = 113;
}
int deviceCaps(Dc dc, int index);

// Mapping modes as Windows numbers them: logical units are pixels (text), tenths or hundredths of
// a millimetre, hundredths or thousandths of an inch, twips (y grows upwards in these five), or
// what the window and viewport extents make of them (isotropic keeps x and y alike).
namespace mm {
constexpr int Text = 1, LoMetric = 2, HiMetric = 3, LoEnglish = 4, HiEnglish = 5, Twips = 6, Isotropic = 7,
              Anisotropic = 8;
}
int setMapMode(Dc dc, int mode); // answers the mode before (0 for no context)
int mapMode(Dc dc);
// Each answers the extent or origin before.
Point setWindowExt(Dc dc, int cx, int cy);
Point setViewportExt(Dc dc, int cx, int cy);
Point setViewportOrg(Dc dc, int x, int y);

// A window as it shows now, its children included, drawn into the rectangle (logical units).
bool drawWindowImage(Dc dc, const Rect& r, Handle window);

} // namespace kit
