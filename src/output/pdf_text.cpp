// The procedural PDF layer: plain functions that write a listing line by line on one writer held
// here, starting pages as the bottom margin is reached, with rules, boxes, tables, boxed and
// wrapped cells and pictures. Positions are counted in text lines and columns of one unit, the
// font size. One such document is open at a time.
#include "output/output.h"
#include "output/pdf_writer.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace output {

using xb::Array;

namespace {

// Holds the state of the open listing (measures, current height, page count and writer), which the
// functions below share through listing(). A document begins in open, which ends the last one and
// works out the top height and the line step. Drawing functions then ask writer() for it and draw
// nothing when there is none. Heights are points from the page's lower edge, so going down lowers
// y. writeLine follows y and changes pages through endPage and newPage, while tables and pictures
// compute their places from top and unit. hbPdfClose or pdfEnd saves the file and lets the writer
// go.
struct Listing {
    double unit = 10;
    double maxLines = 0;
    double lineStep = 10;
    double y = 800;
    double top = 800;
    double bottom = 40;
    double left = 10;
    double pageHeight = 595, pageWidth = 842;
    long long page = 1;
    long long lineCount = 0;
    bool landscape = false;
    xb::Ref<TPdf> writer;
};

// The answer is a reference to the state itself, so what a caller sets stays set for the next
// script call.
Listing& listing() {
    return xb::runtimeState<Listing>();
}

// Null both when no writer is held and when the held one has closed its document, so one test by
// the caller covers both.
TPdf* writer() {
    TPdf* w = listing().writer.get();
    return w && w->documentOpen() ? w : nullptr;
}

// Any number counts, zero included; that is why the places that divide by the unit in open and
// PDFMAXCOLS test it first.
double numberOr(const Value& v, double otherwise) {
    return v.isNumber() ? v.number() : otherwise;
}

// Bold is style 1 of the writer's Pdfsetfont and plain is style 0. The font stays chosen until the
// next call.
void setCourier(bool bold, double size) {
    if (TPdf* w = writer()) w->Pdfsetfont(Value("Courier"), Value(bold ? 1LL : 0LL), Value(size));
}

// Pages of the layer are A4, turned as the sizes given at opening say, in Courier.
void newPage(bool bold = false) {
    Listing& l = listing();
    TPdf* w = writer();
    if (!w) return;
    // The sizes given at opening decide the turn alone: 842 wide by 595 high gives "L", the
    // reverse gives "P", and equal sides give "L". The empty third value leaves the lines per inch
    // as the document has them.
    w->Pdfnewpage(Value("A4"), Value(l.pageWidth < l.pageHeight ? "P" : "L"), Value(), Value("Courier"),
                  Value(bold ? 1LL : 0LL), Value(l.unit));
    // y is left as it is here. endPage or the caller has already put it at the top, and ensurePage
    // may begin a page for a height chosen before.
    l.lineCount = 0;
}

// The weight matters when a page is begun here; on a page already open nothing changes, not even
// the font.
void ensurePage(bool bold = false) {
    if (TPdf* w = writer(); w && !w->pageOpen()) newPage(bold);
}

// The page number counts pages started: ending when no page is open adds none.
void endPage() {
    Listing& l = listing();
    // The height goes back to the top even when no page is open, so the next page starts there in
    // either case.
    l.y = l.top;
    TPdf* w = writer();
    if (w && w->pageOpen()) {
        w->Pdfclosepage();
        ++l.page;
    }
    l.lineCount = 0;
}

// One line at the left margin, a line step below the last; at the bottom margin a page begins
// first. Answers whether a page began.
bool writeLine(const Value& text, bool bold, double size, double step) {
    Listing& l = listing();
    TPdf* w = writer();
    if (!w) return false;
    bool began = false;
    // The test looks at the last line's height, not at that of the line to come: with a bottom of
    // 40 and a step of 10, a line at 45 is followed by one at 35, and the line after that begins a
    // page.
    if (l.y <= l.bottom) {
        endPage();
        newPage(bold);
        began = true;
    }
    // Opens the first page of a document. After the branch above a page is already open, so this
    // does nothing.
    ensurePage(bold);
    setCourier(bold, size);
    // The step is taken before writing, so y is the base line of the last line written. It is also
    // taken for an empty text or a value that is no text, which the writer skips: that leaves a
    // blank line.
    l.y -= step;
    w->Pdfatsay(text, Value(l.y), Value(l.left), Value(), Value());
    ++l.lineCount;
    return began;
}

// Writes at a place in points and leaves y alone, so it can be mixed with writeLine without moving
// the running text.
void writeAt(const Value& text, double y, double x, bool bold = false) {
    TPdf* w = writer();
    if (!w) return;
    ensurePage(bold);
    setCourier(bold, listing().unit);
    w->Pdfatsay(text, Value(y), Value(x), Value(), Value());
}

// A negative height draws downwards from y. Callers make sure of a page first; otherwise the
// writer would begin one with its own settings instead of those of newPage.
void box(double x, double y, double w, double h) {
    if (TPdf* pdf = writer()) {
        pdf->Pdf_Rect(x, y, w, h);
        pdf->Pdf_Stroke();
    }
}

bool open(const Text& file, const Value& unit, const Value& height, const Value& width, const Value& left,
          const Value& bottom, bool setMargins, bool capTop) {
    Listing& l = listing();
    if (writer()) writer()->Pdfclose(); // one document at a time: the last one ends here
    // A measure that is not a number keeps the value held so far, which may come from the document
    // before: hbPdfClose puts back the unit but not the page size or the margins, while pdfEnd
    // puts back everything.
    l.unit = numberOr(unit, l.unit);
    l.pageHeight = numberOr(height, l.pageHeight);
    l.pageWidth = numberOr(width, l.pageWidth);
    l.left = numberOr(left, l.left);
    l.bottom = numberOr(bottom, l.bottom);
    xb::Ref<TPdf> w = xb::make<TPdf>();
    w->setClass(xb::runtime().findClass("TPDF"));
    // New answers nil when the file cannot be created. Then no writer is held, but the measures
    // set above stay.
    if (w->New(file, Value(), Value(l.pageHeight), Value(l.pageWidth)).isNil()) {
        l.writer = xb::Ref<TPdf>();
        return false;
    }
    l.writer = w;
    if (setMargins) {
        w->Setleft(l.left);
        w->Setbottom(l.bottom);
    }
    l.lineStep = l.unit;
    // With a height of 595 and a bottom of 40 the top is 555; a height of 842 gives 802, which the
    // cap lowers to 800.
    l.top = l.pageHeight - l.bottom;
    if (capTop) l.top = std::min(l.top, 800.0);
    l.y = l.top;
    // Not rounded: a top of 555 with a unit of 10 gives 55.5 lines. PDFCURRENTLINE and POINTTOROW
    // count back from this number, so rounding it would shift their answers.
    l.maxLines = l.unit != 0 ? l.top / l.unit : 0;
    l.page = 1;
    l.lineCount = 0;
    return true;
}

// The file name is put in lower case here, unlike in pdfNew. This way of opening also hands the
// margins to the writer and leaves the top uncapped. The last two arguments are not used.
bool hbPdfNew(const Text& file, const Value& unit, const Value& height, const Value& width, const Value& left,
              const Value& bottom, const Value&, const Value&) {
    return open(file.trimmed().lower(), unit, height, width, left, bottom, true, false);
}

long long pdfNew(const Text& file, const Value& unit, const Value& height, const Value& width,
                 const Value& left, const Value& bottom, const Value&, const Value&, const Value& info) {
    if (!open(file.trimmed(), unit, height, width, left, bottom, false, true)) return 0;
    if (info.isArray()) {
        const Array a = info.array();
        // An item that is not text counts as empty. The calls below pass item 1 as the subject, 5
        // as the author, 2 as the keywords and 4 as the remaining text; item 3 is not read.
        auto text = [&](std::size_t n) { return a.at1(n).isText() ? a.at1(n).text() : Text(); };
        writer()->Pdfinfo(text(1), text(5), text(2), text(4));
    }
    return 1;
}

void hbPdfNewPage(const Value& title, const Value& image) {
    Listing& l = listing();
    TPdf* w = writer();
    if (!w) return;
    // Pdfnewpage closes the open page by itself, without passing through endPage, so the page is
    // counted here.
    if (w->pageOpen()) ++l.page; // this page ends the one before it
    l.y = l.top;
    newPage();
    if (image.isText() && !image.text().trimmed().empty()) {
        const bool turned = l.landscape || w->orientation() == "L";
        // The place is given before scaling, because the scale of 0.4 applies to it too: a height
        // of 1225 lands at 490 points, a column of 60 at 24, and the sides of 126 come out as
        // 50.4.
        w->Pdfimage(image.text(), Value(turned ? 1225.0 : 1887.5), Value(turned ? 60LL : 20LL), Value(126LL),
                    Value(126LL), Value(), Value(0.4), Value(0.4));
    }
    // The title takes 15 points below the top in bold, and y stays on its base line so that the
    // text after it goes below.
    if (title.isText() && !title.text().empty()) {
        l.y -= 15;
        setCourier(true, 15);
        w->Pdfatsay(title, Value(l.y), Value(l.left), Value(), Value());
    }
}

// Puts back the unit, the line step, the heights and the landscape flag. Page size, margins and
// page number stay: the first two serve as defaults for the next opening, and open itself sets the
// number to 1.
void hbPdfClose() {
    Listing& l = listing();
    if (TPdf* w = writer()) w->Pdfclose();
    l.writer = xb::Ref<TPdf>();
    l.unit = 10;
    l.lineStep = 10;
    l.y = 800;
    l.top = 800;
    l.landscape = false;
}

// The file must be written before the state is replaced, since that lets go of the writer. False
// means that no document was open or that its file could not be written.
bool pdfEnd() {
    Listing& l = listing();
    bool written = false;
    if (TPdf* w = writer()) written = w->Pdfclose();
    l = Listing();
    return written;
}

// PDFWRITETABLE: a table of rows of cells, boxed in one of seven styles.
long long pdfWriteTable(double row, double col, const Array& rows, const Array& widths, double height,
                        long long style) {
    Listing& l = listing();
    if (!writer()) return 0;
    ensurePage();
    const double u = l.unit, s = l.lineStep, H = height;
    // The top edge is half a unit above the row's own height: with a top of 555, a unit of 10 and
    // row 2 it is 555 - 20 - 5 = 530.
    const double y0 = l.top - row * u - 0.5 * u, x0 = col * u;
    std::vector<double> xs, ws;
    double W = 0;
    // Finds the left edge of the columns by adding up the widths, given in units. A width that is
    // no number makes a column of no width, so the later columns keep their index.
    for (const Value& w : widths) {
        xs.push_back(x0 + W);
        ws.push_back(w.isNumber() ? w.number() * u : 0);
        W += ws.back();
    }
    auto perColumn = [&](double y, double h) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            box(xs[i], y, ws[i], h);
    };
    // Draws bands of 1.5 units downwards, as many as half of H cut to a whole number: 7 gives 3
    // bands.
    auto bands = [&](bool columns) {
        const long long count = static_cast<long long>(H / 2);
        for (long long k = 0; k < count; ++k)
            box(x0, y0 - double(k) * 1.5 * u, W, -1.5 * u);
        if (columns)
            for (long long k = 0; k < count; ++k)
                perColumn(y0 - double(k) * 1.5 * u, -1.5 * u);
    };
    // Text starts one point inside its column. Cells beyond the last width all start at the
    // table's right edge, and a cell that is not text is left blank.
    auto writeRow = [&](const Array& cells, double y) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const double x = (i < xs.size() ? xs[i] : x0 + W) + 1;
            const Value& c = cells[i];
            if (c.isText()) writeAt(c, y, x);
        }
    };
    switch (style) {
    case 0:
        box(x0, y0, W, -(H + 0.5 * u));
        break;
    case 1:
        perColumn(y0, -(H + 0.5 * u) + u);
        break;
    case 2:
        bands(true);
        break;
    case 3:
        // A heading band of 1.5 units and a body below it, both divided into columns. Style 5
        // draws the same two parts undivided, with the body one unit shorter.
        box(x0, y0, W, -1.5 * u);
        box(x0, y0 - 1.5 * u, W, -(H - 3 * u + 0.5 * u) + u);
        perColumn(y0, -1.5 * u);
        perColumn(y0 - 1.5 * u, -(H - 3 * u + 0.5 * u) + u);
        break;
    case 4:
        box(x0, y0, W, -1.5 * u);
        // A closing band whose lower edge is where the column boxes end.
        box(x0, y0 - (H + 0.5 * u) + 1.5 * u, W, 1.5 * u);
        perColumn(y0, -(H + 0.5 * u) + 1.5 * u);
        break;
    case 5:
        box(x0, y0, W, -1.5 * u);
        box(x0, y0 - 1.5 * u, W, -(H - 3 * u + 0.5 * u) + 2 * u);
        break;
    case 6:
        bands(false);
        break;
    default:
        break;
    }
    double y = y0;
    std::size_t written = 0;
    for (const Value& element : rows) {
        const bool isRow = element.isArray();
        // In this style a row that is not an array still takes a line and leaves it blank; in the
        // others it is skipped and takes no room.
        if (style == 0) {
            y -= s;
            if (isRow) writeRow(element.array(), y);
            continue;
        }
        if (!isRow) continue;
        const Array cells = element.array();
        switch (style) {
        case 1:
            y -= s;
            break;
        case 2:
        case 6:
            // Steps of 1.5 follow the bands. With a top edge of 530 and a step of 10 the rows
            // stand at 520 and 505, inside the bands 530 to 515 and 515 to 500.
            y = written == 0 ? y0 - s : y - 1.5 * s;
            break;
        case 3:
        case 5:
            // The heading stands one step down, the first body row 1.5 steps below it to clear the
            // heading band, and the rest follow at single steps.
            y = written == 0 ? y0 - s : written == 1 ? y - 1.5 * s : y - s;
            break;
        default:
            y -= s;
            break;
        }
        double at = y;
        // The half unit goes into the written height and not into y, so the shift does not add up
        // from row to row.
        if (style == 4 && (written > 0 || cells.size() == 1)) at -= 0.5 * u;
        writeRow(cells, at);
        if (style == 4) y -= s;
        ++written;
    }
    // The running height moves by the table's height, not to the table's lower edge: with H 100
    // and a unit of 10 it drops by 110, or by 80 in styles 3 and 5.
    l.y -= (style == 3 || style == 5) ? H - 3 * u + u : H + u;
    return 0;
}

// Wrapped cells: a text cut at blanks into lines that fit a width of so many units.
Array wrappedLines(const Text& text, double widthUnits, bool bold) {
    Listing& l = listing();
    TPdf* w = writer();
    const double limit = widthUnits * l.unit;
    // Numbers 9 and 10 are Courier and Courier-Bold in the writer's list of fonts, which counts
    // from 1.
    const Value font(static_cast<long long>(bold ? 10 : 9));
    auto width = [&](const Text& t) {
        // Without a document there are no widths to ask for, so a character counts as 0.6 of the
        // size, Courier's fixed width.
        return w ? w->Pdf_Str_Width(t, Value(), font, Value(l.unit)) : double(t.size()) * l.unit * 0.6;
    };
    Array lines;
    Text line;
    std::size_t i = 0;
    const std::string_view v = text.view();
    while (i < v.size()) {
        std::size_t end = v.find(' ', i);
        if (end == std::string_view::npos) end = v.size();
        Text word(v.substr(i, end - i));
        i = end + 1;
        // Two blanks in a row give an empty word, which adds a blank to the line, so inner spacing
        // is kept. Blanks at the start of a line are dropped, because an empty line just takes the
        // next word.
        Text candidate = line.empty() ? word : line + " " + word;
        if (width(candidate) <= limit || line.empty()) {
            line = candidate;
        } else {
            lines.append(Value(line));
            line = word;
        }
        // A word wider than the cell is cut where it no longer fits.
        while (width(line) > limit && line.size() > 1) {
            // At least one character is cut off in a round, so the loop ends even when the cell is
            // narrower than a character. With room for four, "abcdefghij" gives "abcd" and "efgh",
            // and "ij" stays for the next word to join.
            std::size_t fit = 1;
            while (fit < line.size() && width(line.substr(0, fit + 1)) <= limit)
                ++fit;
            lines.append(Value(line.substr(0, fit)));
            line = line.substr(fit);
        }
    }
    // An empty text yields one empty line, so its cell still gets the height of a line.
    if (!line.empty() || lines.empty()) lines.append(Value(line));
    return lines;
}

Array getText(const Text& text, double widthUnits, bool bold) {
    return wrappedLines(text, widthUnits, bold);
}

// The answer is in units, not points: three lines give 5.1, which is 51 points at a unit of 10. A
// width that is no number counts as 10, as it does in pdfTextBoxed2, and the two must agree for
// the text to fit its box.
double pdfMaxBoxSize(const Array& texts, const Array& widths, bool bold) {
    double tallest = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text t = texts[i].isText() ? texts[i].text() : Text();
        const double w = numberOr(widths.at1(i + 1), 10);
        tallest = std::max(tallest, 2.1 + double(wrappedLines(t, w, bold).size()));
    }
    return tallest;
}

void setText(bool bold) {
    ensurePage(bold);
    setCourier(bold, listing().unit);
}

// PDFTEXTBOXED2(aTexts, aWidths, aCols, lAdvance, lBold): a row of boxed cells, each text wrapped
// into its box; the row starts a page when it would cross the bottom margin.
void pdfTextBoxed2(const Array& texts, const Array& widths, const Array& cols, bool advance, bool bold) {
    Listing& l = listing();
    if (!writer()) return;
    const double h = pdfMaxBoxSize(texts, widths, bold) * l.unit;
    // With y at 90, a height of 51 and a bottom of 40 the row would end at 39, so the page ends
    // here. That puts y at the top, and setText below opens the new page.
    if (l.y - h <= l.bottom && writer()->pageOpen()) endPage();
    setText(bold);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double w = numberOr(widths.at1(i + 1), 10);
        const double x = numberOr(cols.at1(i + 1), 0) * l.unit;
        // The box is 5 points wider than the wrapping width, and the text starts 2.5 points in,
        // which leaves the same space on both sides.
        box(x, l.y, w * l.unit + 5, -h);
        const Array lines = wrappedLines(texts[i].isText() ? texts[i].text() : Text(), w, bold);
        for (std::size_t j = 0; j < lines.size(); ++j)
            writeAt(lines[j], l.y - l.unit * (1.3 + double(j)), x + 2.5, bold);
    }
    // Without the advance y stays, so a further call draws its boxes beside these at the same
    // height.
    if (advance) l.y -= h;
}

void pdfHr(const Value& to, const Value& from) {
    Listing& l = listing();
    TPdf* w = writer();
    if (!w) return;
    const double end = numberOr(to, l.landscape ? l.pageHeight - l.left : l.pageWidth - l.left);
    const double start = numberOr(from, l.left);
    // The rule lies half a line step below the last line, and y then drops a whole step: it takes
    // the room of one line.
    const double y = l.y - l.lineStep / 2;
    ensurePage(); // a rule that begins a page begins the layer's own
    w->Pdfmoveto(start * l.unit, y);
    w->Pdflineto(end * l.unit, y);
    w->Pdf_Stroke();
    l.y -= l.lineStep;
}

// PDFPLACEIMAGE(cFile, nCol, nRow, nPercent): the picture's lower left corner at that column and
// row, at nPercent of its size; the scale applies to the position as well, hence the division.
void pdfPlaceImage(const Text& file, double col, double row, const Value& percent) {
    Listing& l = listing();
    TPdf* w = writer();
    if (!w) return;
    // A missing, zero or negative percentage gives 0.4, which also keeps the divisions below away
    // from zero.
    const double scale = percent.isNumber() && percent.number() > 0 ? percent.number() / 100 : 0.4;
    ensurePage();
    // With a top of 555, row 20, a unit of 10 and 50 percent, the height passed is 355 / 0.5 =
    // 710, which the scale brings back to 355.
    w->Pdfimage(file, Value((l.top - row * l.unit) / scale), Value(col * l.unit / scale), Value(), Value(),
                Value(), Value(scale), Value(scale));
}

} // namespace

// The functions look up the listing when they are called and keep no reference to it, so they can
// be bound before a document exists.
void bindPdfText(xb::Runtime& rt) {
    rt.function("HB_PDFNEW", &hbPdfNew);
    rt.function("PDFNEW", &pdfNew);
    rt.function("HB_PDFNEWPAGE", &hbPdfNewPage);
    rt.function("HB_PDFWRITETEXT",
                [](const Value& text) { writeLine(text, false, listing().unit, listing().lineStep); });
    rt.function("HB_PDFWRITEBOLDTEXT",
                [](const Value& text) { writeLine(text, true, listing().unit, listing().lineStep); });
    // The text is 15 points high, but the step stays that of ordinary lines.
    rt.function("HB_PDFWRITETEXTBOLD1",
                [](const Value& text) { writeLine(text, true, 15, listing().lineStep); });
    rt.function({"HB_PDFENDPAGE", "PDFENDPAGE"}, [] {
        if (writer()) endPage();
    });
    rt.function("HB_PDFCLOSE", &hbPdfClose);
    rt.function("PDFEND", &pdfEnd);
    rt.function("PDFMAXLINES", [] { return listing().maxLines; });
    rt.function("PDFMAXCOLS", [] {
        const Listing& l = listing();
        return l.unit != 0 ? (l.pageHeight - 2 * l.left) / l.unit : 0.0;
    });
    rt.function("PDFWRITETEXTAT", [](const Value& text, const Value& row, double col) {
        const Listing& l = listing();
        // Rows count down from the top; a row that is not a number means the current height.
        writeAt(text, row.isNumber() ? l.top - row.number() * l.unit : l.y, col * l.unit);
    });
    // The reverse of GRAPHROWTOPOINT: with a top of 555 and a unit of 10, row 20 is at 355 points,
    // and 55.5 - 35.5 gives 20 again.
    rt.function("POINTTOROW", [](double n) { return listing().maxLines - n / listing().unit; });
    rt.function("ROWTOPOINT", [](double n) { return n * listing().unit; });
    rt.function("GRAPHROWTOPOINT", [](double n) { return listing().top - n * listing().unit; });
    rt.function("INVERTY", [](double n) { return listing().top - n; });
    rt.function("PDFWRITETABLE", &pdfWriteTable);
    rt.function("SETBOX", [](double x, double y, double w, double h) {
        ensurePage();
        box(x, y, w, h);
    });
    rt.function("PDFSTARTPAGE", [](const Array& lines, bool startPage) {
        Listing& l = listing();
        if (!writer()) return;
        if (startPage) {
            // endPage counts the page that ends; Pdfnewpage alone would close it uncounted.
            if (writer()->pageOpen()) endPage();
            l.y = l.top;
            newPage();
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The first line is a heading, bold and 15 points high, with a step to match. These
            // lines are not tested against the bottom margin.
            const bool first = i == 0;
            l.y -= first ? 15 : l.lineStep;
            ensurePage(first);
            setCourier(first, first ? 15 : l.unit);
            writer()->Pdfatsay(lines[i], Value(l.y), Value(l.left), Value(), Value());
        }
    });
    rt.function("PDFDRAWPAGE", [](const Array& lines, const Value& onNewPage) {
        // The block runs after the line that began the page has been written, so what it writes
        // with the line functions comes below that line.
        for (const Value& line : lines)
            if (writeLine(line, false, listing().unit, listing().lineStep) && onNewPage.isBlock())
                onNewPage.block()(Args());
    });
    rt.function("PDFHR", &pdfHr);
    rt.function("PDFPAGENUMBER", [] { return listing().page; });
    rt.function("PDFCURRENTLINE", [] { return listing().maxLines - listing().y / listing().unit; });
    rt.function("PDFNEWLINE", [] { listing().y -= listing().lineStep; });
    rt.function("PDFPLACEIMAGE", &pdfPlaceImage);
    // Read by pdfHr and by the picture of hbPdfNewPage; the turn of the page itself comes from the
    // sizes given at opening.
    rt.function("HB_SETLANDSCAPE", [](bool on) { listing().landscape = on; });
    rt.function("PDFCOMPLEVEL", [](long long level) {
        if (TPdf* w = writer()) w->Pdfcomplevel(level);
    });
    // Answers the setting that was in force before, or false without a document.
    rt.function("PDFSETUNDERLINE", [](bool on) { return writer() ? writer()->Setunderline(on) : false; });
    rt.function("PDFSETOVERLINE", [](bool on) { return writer() ? writer()->Setoverline(on) : false; });
    // Both names set the fill and the line colour together, so either one changes text and boxes
    // alike.
    rt.function({"PDFBOXCOLOR", "PDFTEXTCOLOR"}, [](double r, double g, double b) {
        if (TPdf* w = writer()) w->Pdfsetrgbcolor(r, g, b);
    });
    rt.function("PDFTEXTBOXED2", &pdfTextBoxed2);
    rt.function("SETTEXT", &setText);
    rt.function("GETTEXT", &getText);
    rt.function("PDFMAXBOXSIZE", &pdfMaxBoxSize);
    rt.function("CALCDATA", [](const Value&, double row, const Value&) { return std::trunc(row); });
}

} // namespace output
