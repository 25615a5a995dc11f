// Laying out the word-processor stand-in's stories: words measured in the kit's fonts, lines
// broken at blanks, tab stops, paragraph alignment, pages filled to their margins and broken
// where the text breaks them; and drawing the pages, with their header and shapes, on a context.
#include "output/word_document.h"
#include "platform/host/path.h"
#include "platform/kit/fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace output::word {

namespace {

// Fonts are measured at this many units a point, which keeps the widths of small sizes exact.
constexpr double kMeasureScale = 20;

// Fonts are made once for a look and a height in device units, then kept in the map. Colour,
// highlight and emboss stay out of the key because they do not change the font made here. The
// scale comes in through the height: a 12 point look is 240 high when measured at scale 20, and
// has other entries for the heights it is drawn at.
kit::GdiObject fontFor(const CharFormat& look, double scale) {
    using Key = std::tuple<std::string, int, bool, bool, bool, bool>;
    static std::map<Key, kit::GdiObject> made; // the kit's fonts live as long as the process
    // A tiny size at a small scale would round to 0, which GDI takes as a request for its default
    // height, so 1 is the least.
    const int height = std::max(1, static_cast<int>(std::lround(look.size * scale)));
    const Key key{look.face.str(), height, look.bold, look.italic, look.underline, look.strike};
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    kit::FontAttributes a;
    a.face = look.face;
    // GDI reads a negative height as that of the characters without their internal leading, which
    // is what a point size means.
    a.height = -height;
    a.weight = look.bold ? 700 : 400;
    a.italic = look.italic;
    a.underline = look.underline;
    a.strikeOut = look.strike;
    return made[key] = kit::createFont(a);
}

double widthOf(const CharFormat& look, std::string_view text) {
    if (text.empty()) return 0;
    return kit::textWidth(fontFor(look, kMeasureScale), Text(text)) / kMeasureScale;
}
double heightOf(const CharFormat& look) {
    return kit::fontCharHeight(fontFor(look, kMeasureScale)) / kMeasureScale;
}
// From the top of the characters down to the baseline; word() and drawLines() use it to set looks
// of different sizes on one baseline.
double ascentOf(const CharFormat& look) {
    const kit::GdiObject f = fontFor(look, kMeasureScale);
    return (kit::fontCharHeight(f) - kit::fontDescent(f)) / kMeasureScale;
}

// The characters at which paragraph() ends a word. A blank is then taken along with the word
// before it; the other three are handled one by one.
bool breaksWord(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\x1F';
}

double nextTab(double x, const ParaFormat& p, double defaultTab) {
    for (double t : p.tabs)
        if (t > x + 0.01) return t;
    // Keeps the division below from a zero or negative distance.
    if (defaultTab <= 0) defaultTab = 35.4;
    return (std::floor(x / defaultTab + 0.01) + 1) * defaultTab;
}

// Lines of one paragraph, in the making.
class LineMaker {
public:
    LineMaker(const Story& story, double width, std::vector<Line>& out)
        : story_(story)
        , width_(width)
        , out_(out) {}

    // Cuts one paragraph into lines: start() opens a line, word() fills it and may wrap, finish()
    // hands it over. The closing finish() runs even when the paragraph is empty, so a paragraph
    // yields at least one line. "ab\fcd" gives two: characters 0 to 3 with the page break, then 3
    // to 5.
    void paragraph(std::size_t index, double defaultTab) {
        const ParaFormat& format = story_.paragraph(index);
        const auto [from, to] = story_.paragraphSpan(index);
        const std::string_view text = story_.text().view();
        start(from);
        std::size_t i = from;
        while (i < to) {
            const char c = text[i];
            if (c == '\f') {
                // The line takes in the form feed itself, so the next page begins at the character
                // after it.
                finish(i + 1, format, true);
                start(i + 1);
                ++i;
            } else if (c == '\t') {
                x_ = nextTab(x_, format, defaultTab);
                ++i;
            } else if (c == '\x1F') {
                // The mark has no width and gives no piece, but it parts the text into two words,
                // so a line can break there.
                ++i;
            } else {
                std::size_t end = i;
                while (end < to && !breaksWord(text[end]))
                    ++end;
                // The blanks travel with the word before them. If the text starts with blanks
                // here, the word is empty but at least one blank is consumed, so the loop moves on
                // in either case.
                std::size_t blanks = end;
                while (blanks < to && text[blanks] == ' ')
                    ++blanks;
                word(i, end, blanks, format);
                i = blanks;
            }
        }
        finish(to, format, false);
    }

private:
    const Story& story_;
    double width_;
    std::vector<Line>& out_;
    Line line_;
    // x_ is where the next text goes; contentEnd_ is where the last word ended, trailing blanks
    // left out, and is what finish() aligns by.
    double x_ = 0, contentEnd_ = 0;

    // The height starts from the look at the line's first position, so that a line without text
    // still takes up room.
    void start(std::size_t from) {
        line_ = Line{};
        line_.from = from;
        line_.height = heightOf(story_.lookAt(from));
        line_.ascent = ascentOf(story_.lookAt(from));
        x_ = contentEnd_ = 0;
    }

    // The width of a stretch whose look may change inside it: the sum of its runs of equal look, 0
    // when it is empty.
    double measure(std::size_t from, std::size_t to) const {
        double w = 0;
        for (std::size_t i = from; i < to;) {
            std::size_t j = i;
            while (j < to && story_.lookAt(j) == story_.lookAt(i))
                ++j;
            w += widthOf(story_.lookAt(i), story_.text().view().substr(i, j - i));
            i = j;
        }
        return w;
    }

    // Puts a word and its blanks on the line, or on a new one when the word alone does not fit.
    // With a width of 100 and x_ at 80, a word of 25 wraps; one of 18 stays, even if its blanks
    // reach 101. A word wider than the whole line stays on a line that has no pieces and runs past
    // the edge.
    void word(std::size_t from, std::size_t end, std::size_t blanks, const ParaFormat& format) {
        const double w = measure(from, end);
        if (x_ + w > width_ + 0.01 && !line_.pieces.empty()) {
            finish(from, format, false);
            start(from);
        }
        // A word may change look half way, so it goes in by stretches of one look, and the line
        // grows to the tallest of them.
        for (std::size_t i = from; i < blanks;) {
            std::size_t j = i;
            const CharFormat& look = story_.lookAt(i);
            while (j < blanks && story_.lookAt(j) == look)
                ++j;
            const std::string_view part = story_.text().view().substr(i, j - i);
            if (line_.pieces.empty() || !(line_.pieces.back().look == look))
                line_.pieces.push_back(Piece{x_, Text(part), look});
            else
                line_.pieces.back().text = line_.pieces.back().text + Text(part);
            line_.height = std::max(line_.height, heightOf(look));
            line_.ascent = std::max(line_.ascent, ascentOf(look));
            x_ += widthOf(look, part);
            i = j;
        }
        contentEnd_ = x_ - measure(end, blanks);
    }

    // Closes the line and shifts its pieces for the alignment. With a width of 400 and content
    // ending at 300, centring moves them by 50 and right alignment by 100. Text wider than the
    // line gives a negative room and stays at the left.
    void finish(std::size_t to, const ParaFormat& format, bool pageBreak) {
        line_.to = to;
        const double room = width_ - contentEnd_;
        const double shift = format.align == 1 ? room / 2 : format.align == 2 ? room : 0;
        if (shift > 0)
            for (Piece& p : line_.pieces)
                p.x += shift;
        line_.pageBreak = pageBreak;
        // The line is moved out, so start() must run before another word is placed.
        out_.push_back(std::move(line_));
    }
};

// Both edges are rounded from their own position in points, not the size, so rectangles that touch
// in points also touch on the device: at scale 1, left 10.4 and width 10.4 end at 21, not at 20.
kit::Rect deviceRect(double left, double top, double width, double height, double scale, kit::Point origin) {
    return kit::Rect{origin.y + int(std::lround(top * scale)), origin.x + int(std::lround(left * scale)),
                     origin.y + int(std::lround((top + height) * scale)),
                     origin.x + int(std::lround((left + width) * scale))};
}

kit::Colour shown(std::uint32_t colour) {
    return colour == kAutomatic ? 0 : colour & 0xFFFFFF;
}

// A colour seen through a transparency over white paper.
kit::Colour onPaper(std::uint32_t colour, double transparency) {
    // Out of range values are held to 0..1, so that the mix below stays within a byte: black at
    // 0.5 becomes 128 in each channel.
    const double t = std::clamp(transparency, 0.0, 1.0);
    kit::Colour out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double c = double((shown(colour) >> shift) & 0xFF);
        out |= kit::Colour(std::lround(c * (1 - t) + 255 * t)) << shift;
    }
    return out;
}

// Draws lines whose tops are measured from `top`. The first one that passes maxHeight ends the
// drawing, as the tops ascend and those after it lie lower still.
void drawLines(kit::Dc dc, const std::vector<Line>& lines, double left, double top, double maxHeight,
               double scale, kit::Point origin) {
    // Mode 1 is GDI's transparent background: the text does not paint over the highlight drawn
    // before it.
    kit::setBackMode(dc, 1);
    for (const Line& line : lines) {
        if (line.top + line.height > maxHeight + 0.01) break;
        for (const Piece& p : line.pieces) {
            // Smaller text is lowered onto the line's baseline: a piece with an ascent of 10 on a
            // line with 15 starts 5 points down.
            const double y = top + line.top + line.ascent - ascentOf(p.look);
            if (p.look.highlight > 0) {
                const double w = widthOf(p.look, p.text.view());
                kit::fillRect(dc, deviceRect(left + p.x, y, w, heightOf(p.look), scale, origin),
                              shown(indexColour(p.look.highlight)));
            }
            const kit::GdiObject before = kit::selectObject(dc, fontFor(p.look, scale));
            kit::setTextColour(dc, shown(p.look.colour));
            kit::textOut(dc, origin.x + int(std::lround((left + p.x) * scale)),
                         origin.y + int(std::lround(y * scale)), p.text);
            kit::selectObject(dc, before);
        }
    }
}

int penStyle(int dash) {
    switch (dash) {
    case 2:
    case 3:
        return 2;
    case 4:
    case 5:
    case 6:
        return 1;
    default:
        return 0;
    }
}

// Draws a shape from its place in points. Positions relative to the page (1) are used as they are;
// for the others the left margin is added, and the header distance or the top margin. A left of 10
// with a margin of 85.05 is drawn at 95.05.
void drawShape(kit::Dc dc, const Document& doc, const Shape& s, double scale, kit::Point origin) {
    double left = s.left, top = s.top;
    if (s.relativeH != 1) left += doc.page.left;
    if (s.relativeV != 1) top += s.inHeader ? doc.page.header : doc.page.top;
    const bool lined = s.line.visible && s.line.weight > 0;
    const int penWidth = std::max(1, int(std::lround(s.line.weight * scale)));
    // Style 5 is GDI's null pen: a shape without a line is still drawn, with no outline.
    const kit::GdiObject pen = kit::createPen(lined ? penStyle(s.line.dash) : 5, penWidth,
                                              onPaper(s.line.fore, s.line.transparency));
    const kit::GdiObject oldPen = kit::selectObject(dc, pen);
    if (s.kind == Shape::Kind::Line) {
        kit::moveTo(dc, origin.x + int(std::lround(left * scale)), origin.y + int(std::lround(top * scale)));
        kit::lineTo(dc, origin.x + int(std::lround((left + s.width) * scale)),
                    origin.y + int(std::lround((top + s.height) * scale)));
    } else {
        const kit::Rect r = deviceRect(left, top, s.width, s.height, scale, origin);
        // With a picture or full transparency the brush is hollow, and what lies underneath is not
        // painted over.
        const bool filled = s.fill.visible && s.fill.transparency < 1 && s.fill.picture.empty();
        const kit::GdiObject brush = filled ? kit::createSolidBrush(onPaper(s.fill.fore, s.fill.transparency))
                                            : kit::createHollowBrush();
        const kit::GdiObject oldBrush = kit::selectObject(dc, brush);
        if (s.type == 9)
            kit::ellipse(dc, r);
        else
            kit::rectangle(dc, r);
        if (!s.fill.picture.empty()) kit::drawPicture(dc, r, Text(host::resolve(s.fill.picture.view())));
        // The old brush goes back before the new one is deleted, since GDI does not delete an
        // object that is still selected. The pen below follows the same rule.
        kit::selectObject(dc, oldBrush);
        kit::deleteObject(brush);
        if (s.text) {
            const std::vector<Line> lines = layoutLines(*s.text, s.width - 2 * kFrameMarginX, doc.defaultTab);
            drawLines(dc, lines, left + kFrameMarginX, top + kFrameMarginY, s.height - 2 * kFrameMarginY,
                      scale, origin);
        }
    }
    kit::selectObject(dc, oldPen);
    kit::deleteObject(pen);
}

} // namespace

// Tops run on from 0 without regard to pages; layoutPages() sets them again for its own pages. A
// story has at least one paragraph, so there is at least one line.
std::vector<Line> layoutLines(const Story& story, double width, double defaultTab) {
    std::vector<Line> lines;
    LineMaker maker(story, width, lines);
    for (std::size_t p = 0; p < story.paragraphCount(); ++p)
        maker.paragraph(p, defaultTab);
    double y = 0;
    for (Line& line : lines) {
        line.top = y;
        y += line.height;
    }
    return lines;
}

double storyHeight(const Story& story, double width, double defaultTab) {
    const std::vector<Line> lines = layoutLines(story, width, defaultTab);
    return lines.empty() ? 0 : lines.back().top + lines.back().height;
}

bool overflowing(const Shape& box, double defaultTab) {
    if (!box.text) return false;
    // A box 50 high leaves 42.8 for its text.
    const double room = box.height - 2 * kFrameMarginY;
    // An empty frame shows its one empty line or nothing: only text can overflow.
    if (box.text->size() == 0) return false;
    return storyHeight(*box.text, box.width - 2 * kFrameMarginX, defaultTab) > room + 0.01;
}

std::vector<Page> layoutPages(const Document& document) {
    const PageSetup& ps = document.page;
    const double width = ps.width() - ps.left - ps.right;
    const double height = ps.height() - ps.top - ps.bottom;
    std::vector<Page> pages(1);
    double y = 0;
    for (Line& line : layoutLines(*document.body, width, document.defaultTab)) {
        // A line taller than the page is accepted on an empty page; without that test it would
        // leave a blank page before it.
        if (y + line.height > height + 0.01 && !pages.back().lines.empty()) {
            pages.back().to = line.from;
            pages.push_back(Page{{}, line.from, 0});
            y = 0;
        }
        line.top = y;
        y += line.height;
        // Both values are read before the line is moved into the page.
        const bool breaks = line.pageBreak;
        const std::size_t next = line.to;
        pages.back().lines.push_back(std::move(line));
        if (breaks) {
            pages.back().to = next;
            pages.push_back(Page{{}, next, 0});
            y = 0;
        }
    }
    // One past the text, so that the position at its very end still falls on the last page.
    pages.back().to = document.body->size() + 1;
    return pages;
}

// The `to` of a page is exclusive: with pages ending at 120 and 301, position 120 is on page 1.
// Positions beyond the last page count as on it.
std::size_t pageOf(const std::vector<Page>& pages, std::size_t pos) {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pos < pages[i].to) return i;
    return pages.empty() ? 0 : pages.size() - 1;
}

// The header goes into the space between its distance and the top margin, then the body, then the
// shapes over both, later ones on top. Header shapes are taken before any look at their anchor,
// which is kept for shapes of the body.
void drawPage(kit::Dc dc, const Document& doc, const std::vector<Page>& pages, std::size_t page, double scale,
              kit::Point origin) {
    const PageSetup& ps = doc.page;
    const double width = ps.width() - ps.left - ps.right;
    if (doc.header->size() > 0)
        drawLines(dc, layoutLines(*doc.header, width, doc.defaultTab), ps.left, ps.header, ps.top - ps.header,
                  scale, origin);
    if (page < pages.size())
        drawLines(dc, pages[page].lines, ps.left, ps.top, ps.height() - ps.top - ps.bottom, scale, origin);
    for (const ShapeRef& s : doc.shapes)
        if (s->inHeader || pageOf(pages, doc.body->anchor(s->anchor)) == page)
            drawShape(dc, doc, *s, scale, origin);
}

} // namespace output::word
