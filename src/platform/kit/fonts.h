// Fonts as GDI objects: made from Windows' attributes, with the Liberation faces standing in for
// the Windows ones. A negative height is the character height in pixels, a positive one the cell.
#pragma once

#include "platform/kit/device_context.h"

#include <vector>

namespace kit {

struct FontAttributes {
    xb::Text face;
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 0; // 0 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
};

GdiObject createFont(const FontAttributes& wanted);
// Windows' stock fonts by their number (10 OEM fixed, 11 ANSI fixed, 12 ANSI variable, 13 system,
// 14 device default, 16 system fixed). Never deleted.
GdiObject stockFont(int number);
bool isFont(GdiObject font);
FontAttributes fontAttributes(GdiObject font);
// Text metrics of a font: character height and average character width in pixels.
int fontCharHeight(GdiObject font);
int fontCharWidth(GdiObject font);
int textWidth(GdiObject font, const xb::Text& text);
// The part of the character height below the base line, and the leading inside the height.
int fontDescent(GdiObject font);
int fontInternalLeading(GdiObject font);

// The advance widths of characters (Unicode code points) in a face, in thousandths of the font
// size, unhinted: the metrics of writers that place text themselves. The Liberation faces stand
// in for the Windows ones, as for every font here.
std::vector<int> characterWidths(const xb::Text& face, bool bold, bool italic,
                                 const std::vector<char32_t>& characters);

// The font a window shows its text in (0: the style's own).
void setWindowFont(Handle h, GdiObject font);
GdiObject windowFont(Handle h);

} // namespace kit
