// What the band report engine draws on: the printer (also recording its pages for the preview)
// and the text page device. Both are script classes; a script reaches the same operations by
// name, and the engine calls them here directly. Arguments are as scripts pass them: NIL means
// "not given", and each device applies its own default.
#pragma once

#include "platform/xbase/value.h"

#include <utility>

namespace output {

class ReportDevice {
public:
    virtual ~ReportDevice() = default;

    // Something to draw on: a printer context, or the text file created.
    virtual bool hasContext() const = 0;
    // Pages are recorded for the preview instead of printed.
    virtual bool recordsPages() const { return false; }
    // Positions and sizes are characters and lines.
    virtual bool isTextPage() const { return false; }
    // The print job's document name ("" when none).
    virtual xb::Text documentName() const = 0;

    virtual xb::Value StartPage() = 0;
    virtual xb::Value EndPage() = 0;
    virtual xb::Value End() = 0;
    // Text at (row, col) in a font, within a width (NIL: the text's own), with a colour, a
    // background mode and a pad (0 left, 1 right, 2 centre). The text device also takes the report
    // (for its browse mode) and a suffix.
    virtual xb::Value Say(xb::Value row, xb::Value col, xb::Value text, xb::Value font, xb::Value width,
                          xb::Value colour, xb::Value backMode, xb::Value pad, xb::Value report,
                          xb::Value suffix) = 0;
    virtual xb::Value GetTextWidth(xb::Value text, xb::Value font) = 0;
    virtual xb::Value GetTextHeight(xb::Value text, xb::Value font) = 0;
    virtual xb::Value Line(xb::Value top, xb::Value left, xb::Value bottom, xb::Value right,
                           xb::Value pen) = 0;
    virtual xb::Value Box(xb::Value top, xb::Value left, xb::Value bottom, xb::Value right,
                          xb::Value pen) = 0;
    virtual xb::Value FillRect(xb::Value rect, xb::Value brush) = 0;
    virtual xb::Value SayBitmap(xb::Value row, xb::Value col, xb::Value bitmap, xb::Value width,
                                xb::Value height, xb::Value raster) = 0;

    // The page: pixels (or characters and lines), and pixels per inch.
    virtual xb::Value nVertRes() = 0;
    virtual xb::Value nHorzRes() = 0;
    virtual xb::Value nLogPixelX() = 0;
    virtual xb::Value nLogPixelY() = 0;
    virtual xb::Value GetOrientation() = 0; // 1 portrait, 2 landscape
    virtual xb::Value SetLandscape() = 0;
    virtual xb::Value SetPortrait() = 0;
    virtual xb::Value SetSize(xb::Value width, xb::Value height) = 0;
    virtual xb::Value Rebuild() = 0;

    // Report engine: text that is already in the page's own characters (the rules and grid lines
    // the engine draws on a text page, in code page 437), placed without conversion, left-aligned
    // at (row, col). Other devices take it as ordinary text.
    virtual xb::Value SayOem(xb::Value row, xb::Value col, xb::Value text) {
        return Say(std::move(row), std::move(col), std::move(text), {}, {}, {}, {}, xb::Value(0LL), {}, {});
    }
    // A report broken off by an error: what was made is dropped where the device can (a file
    // keeps its old content); nothing by default.
    virtual void Abandon() {}
};

// The device a value holds (a TPRINTER or a TRFILE); nullptr for anything else.
ReportDevice* reportDevice(const xb::Value& value);

} // namespace output
