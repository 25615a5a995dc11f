// TPDF: writes a PDF 1.3 file itself: pages of the standard sizes, text in the base-14 Type 1
// fonts with the Windows encoding, lines, rectangles, curves, colours, pictures, Flate-compressed
// page contents, the document information and an empty outline tree. Each page is laid out when
// the next one begins or the document closes; the file is assembled in memory and written beside
// its name, then renamed over it, so a failed write never leaves part of a file under that name.
//
// Drawing on no open page (after New, or after a page was closed) begins one with the current
// size, orientation and font. Each page is written once, and /Count is the number of pages.
#pragma once

#include "output/pdf_font_metrics.h"
#include "output/pdf_images.h"
#include "platform/xbase/runtime.h"

#include <map>
#include <string>
#include <vector>

namespace output {

using xb::Args;
using xb::Text;
using xb::Value;

// The writer's state, from New to Pdfclose.
struct PdfState {
    struct Picture {
        std::string path; // as the script named it (compared without regard to case)
        int object = 0;   // 0 until a page lists it
        PdfPicture picture;
        bool written = false;
    };
    struct Placement {
        std::size_t picture; // index in pictures_
        double row, col, width, height, xScale, yScale;
    };

    bool open_ = false;
    std::string path_;
    std::string out_; // the file as written so far
    std::vector<std::size_t> offsets_{0, 0};

    // The page set-up and the current font.
    std::size_t font_ = 0; // 0-11 into fontNames
    double fontSize_ = 10;
    int lpi_ = 6;
    Text sizeName_;
    Text orientation_;
    double width_ = 595, height_ = 842;
    double top_ = 1, left_ = 10, bottom_ = 0;
    bool marginsPending_ = true;
    bool overline_ = false, underline_ = false;
    int level_ = 0;
    Text subject_, author_, keywords_, other_;
    PdfFontMetrics metrics_;

    // The document and its current page.
    long long pageNumber_ = 0; // shown for "#pagenumber#"
    bool pageOpen_ = false;
    int lastObject_ = 1;
    int reserved_ = 5;
    double row_ = 0;
    std::size_t lastFont_ = SIZE_MAX;
    double lastSize_ = 0;
    std::string content_;
    std::vector<int> pages_;
    std::vector<std::pair<std::size_t, int>> fonts_; // {font, object} in the order first used
    std::vector<std::size_t> pageFonts_;
    std::vector<Picture> pictures_;
    std::vector<Placement> placements_;
};

class TPdf : public xb::Object, private PdfState {
public:
    // New(cFile, n (unused), nHeight = 842, nWidth = 595): the writer, or NIL when the file
    // cannot be created.
    Value New(Text file, Value unused, Value height, Value width);
    void Pdfnewpage(Value size, Value orient, Value lpi, Value family, Value style, Value fontSize);
    void Pdfclosepage();
    // Writes the file: .T., or .F. (reported to the user) when it could not be written.
    bool Pdfclose();
    void Pdfpagesize(Value size);
    void Pdfpageorient(Value orient);
    void Pdfsetlpi(Value lpi);
    void Pdfsetfont(Value family, Value style, Value fontSize);
    void Pdfdrawheader();
    void Pdfmargins(Value top, Value left, Value bottom);
    xb::Array Pdfimageinfo(Text file);
    xb::Array Pdfjpeginfo(Text file);
    xb::Array Pdfpnginfo(Text file);
    xb::Array Pdftiffinfo(Text file);
    void Pdfimage(Text file, Value row, Value col, Value width, Value height, Value id, Value xScale,
                  Value yScale);
    void Pdfatsay(Value text, Value row, Value col, Value exact, Value id);
    Value Pdfgetfontinfo(Text what) const;
    long long Pdfpagenum(Value n);
    static Text Pdfstringb(Text text);
    static Text Getpagetype(double width, double height);
    void Settop(double n) { top_ = n; }
    void Setleft(double n) { left_ = n; }
    void Setbottom(double n) { bottom_ = n; }
    void Pdf_Rect(double x, double y, double w, double h);
    void Pdf_Stroke();
    bool Setoverline(bool on);
    bool Setunderline(bool on);
    void Pdfmoveto(double x, double y);
    void Pdflineto(double x, double y);
    void Pdfsetlinewidth(double n);
    void Pdfsetlinecap(double n);
    void Pdfsetdash(double on, double off);
    Value Pdfsave(bool add);
    Value Pdfrestore(bool add);
    void Pdfunder(Text text, Value length, double x, double y);
    void Pdfover(Text text, Value length, double x, double y);
    double Pdf_Str_Width(Text text, Value length, Value font, Value fontSize) const;
    void Pdfsetrgbcolor(double r, double g, double b);
    void Pdfsetrgbcolorfill(double r, double g, double b);
    Value Pdfscale(double sx, double sy, bool add);
    void Pdftranslate(double x, double y);
    void Pdfrotate(double degrees);
    void Pdfclosepath();
    void Pdfendpath();
    void Pdfcurveto(double x1, double y1, double x2, double y2, double x3, double y3);
    void Pdfcomplevel(long long level) { level_ = static_cast<int>(std::clamp(level, 0LL, 9LL)); }
    void Pdfinfo(Text subject, Text author, Text keywords, Text other);

    // For the procedural layer.
    bool pageOpen() const { return pageOpen_; }
    bool documentOpen() const { return open_; }
    double pageWidth() const { return width_; }
    double pageHeight() const { return height_; }
    const Text& orientation() const { return orientation_; }
    int fontSize() const { return int(fontSize_); }

private:
    void beginPageIfNone();
    void append(std::string_view operators);
    void drawLine(double x, double y, double width);
    int reserveObject() { return ++reserved_; }
    void startObject(int number);
    void writeFontObject(std::size_t font);
    void writePictureObjects(Picture& p, std::size_t k);
    void reportFailure(int error) const;
    std::size_t fontIndex(std::size_t font) const; // position in the document's list, from 1
};

void bindPdfWriter(xb::Runtime& runtime);

} // namespace output
