// A rich text laid out on printer pages. Every length is taken from the device: its pixels per inch
// turn points, twips and millimetres into its own units, so that a page of 600 dots to the inch gets
// the same look as one of 96.
#include "ui/rich_text_printing.h"

#include "platform/kit/fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace ui {

using namespace kit;
using xb::Text;

namespace {

constexpr Colour kBlack = 0;
constexpr int kDefaultTabTwips = 709; // 1.25 cm

// The fonts of one print, made once for each look and deleted at its end.
class FontCache {
public:
    FontCache(Dc dc, const Text& face, int twips)
        : dc_(dc)
        , face_(face)
        , twips_(twips) {}
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() {
        for (auto& [key, font] : fonts_)
            deleteObject(font);
    }

    GdiObject of(const rtf::Run& run) {
        FontAttributes wanted;
        wanted.face = run.face.empty() ? face_ : run.face;
        const int halfPoints = run.halfPoints > 0 ? run.halfPoints : std::max(1, twips_ / 10);
        double points = halfPoints / 2.0;
        if (run.super || run.sub) points = points * 2 / 3;
        wanted.height = -std::max(1, int(std::lround(points * pixelsPerInchY(dc_) / 72)));
        wanted.weight = run.bold ? 700 : 400;
        wanted.italic = run.italic;
        wanted.underline = run.underline;
        wanted.strikeOut = run.strike;
        auto key = std::make_tuple(wanted.face.str(), wanted.height, wanted.weight, wanted.italic,
                                   wanted.underline, wanted.strikeOut);
        auto found = fonts_.find(key);
        if (found != fonts_.end()) return found->second;
        const GdiObject font = createFont(wanted);
        fonts_.emplace(key, font);
        return font;
    }

private:
    Dc dc_;
    Text face_;
    int twips_;
    std::map<std::tuple<std::string, int, int, bool, bool, bool>, GdiObject> fonts_;
};

// A word with the blanks after it, or a tab, in one run's look.
struct Piece {
    Text text;
    const rtf::Run* run = nullptr;
    GdiObject font = 0;
    int width = 0, trailing = 0; // trailing: the width of its closing blanks
    int ascent = 0, descent = 0;
    int rise = 0; // how far raised text stands above the base line (lowered below it)
    bool tab = false;
    int x = 0; // where it stands on its line, from the paragraph's left edge
};

struct Line {
    std::vector<Piece> pieces;
    int indent = 0; // from the paragraph's left edge
    int ascent = 0, descent = 0;
    int width() const {
        if (pieces.empty()) return 0;
        const Piece& last = pieces.back();
        return last.x + last.width - last.trailing;
    }
};

class Layout {
public:
    Layout(const RichPrintJob& job, FontCache& fonts)
        : job_(job)
        , fonts_(fonts) {
        const Dc dc = job.dc;
        dpiX_ = std::max(1, deviceCaps(dc, caps::LogPixelsX));
        dpiY_ = std::max(1, deviceCaps(dc, caps::LogPixelsY));
        const int width = deviceCaps(dc, caps::HorzRes), height = deviceCaps(dc, caps::VertRes);
        const int offsetX = deviceCaps(dc, caps::PhysicalOffsetX),
                  offsetY = deviceCaps(dc, caps::PhysicalOffsetY);
        const int paperWidth = std::max(width, deviceCaps(dc, caps::PhysicalWidth));
        const int paperHeight = std::max(height, deviceCaps(dc, caps::PhysicalHeight));
        // Margins are measured from the paper's edges; the device's origin is where it can print.
        area_.left = std::clamp(dotsX(job.marginLeft) - offsetX, 0, width);
        area_.top = std::clamp(dotsY(job.marginTop) - offsetY, 0, height);
        area_.right = std::clamp(paperWidth - dotsX(job.marginRight) - offsetX, area_.left, width);
        area_.bottom = std::clamp(paperHeight - dotsY(job.marginBottom) - offsetY, area_.top, height);
        // Margins that leave nothing to print on give way to the whole printable page.
        if (area_.width() < dpiX_ / 2) {
            area_.left = 0;
            area_.right = width;
        }
        if (area_.height() < dpiY_ / 2) {
            area_.top = 0;
            area_.bottom = height;
        }
        y_ = area_.top;
    }

    void paragraph(const rtf::Paragraph& p, int number) {
        const int left = twipsX(p.left), right = twipsX(p.right);
        const int first = std::max(-left, twipsX(p.first));
        const int full = std::max(1, area_.width() - left - right);
        std::vector<Piece> pieces;
        // The paragraph's first look, for its bullet or number and for a line with no text.
        rtf::Run plain = p.runs.empty() ? rtf::Run() : p.runs.front();
        plain.underline = plain.strike = plain.super = plain.sub = plain.caps = plain.hidden = false;
        rtf::Run marker = plain;
        if (p.bullet || p.numbered) {
            marker.text = p.bullet ? Text("\x95 ") : Text(std::to_string(number) + ". ");
            cut(marker, pieces);
        }
        for (const rtf::Run& run : p.runs)
            if (!run.hidden) cut(run, pieces);
        const int tabStop = twipsX(p.tab > 0 ? p.tab : kDefaultTabTwips);

        std::vector<Line> lines(1);
        lines.back().indent = first;
        for (Piece& piece : pieces) {
            Line* line = &lines.back();
            const int room = full - line->indent;
            int at = line->pieces.empty() ? 0 : line->pieces.back().x + line->pieces.back().width;
            if (piece.tab)
                piece.width = std::max(1, ((line->indent + at) / tabStop + 1) * tabStop - line->indent - at);
            if (!line->pieces.empty() && at + piece.width - piece.trailing > room) {
                lines.emplace_back();
                line = &lines.back();
                at = 0;
                if (piece.tab) piece.width = tabStop;
            }
            // A word wider than a whole line is cut where the line ends.
            while (!piece.tab && piece.width - piece.trailing > full - line->indent &&
                   piece.text.size() > 1) {
                Piece head = piece;
                std::size_t n = fitting(piece, full - line->indent);
                head.text = Text(piece.text.view().substr(0, n));
                measure(head);
                head.x = 0;
                add(*line, head);
                lines.emplace_back();
                line = &lines.back();
                piece.text = Text(piece.text.view().substr(n));
                measure(piece);
            }
            piece.x = at;
            add(*line, piece);
        }
        for (Line& line : lines) {
            if (line.pieces.empty()) {
                // An empty line is as high as the text would be.
                Piece none;
                none.run = &plain;
                none.font = fonts_.of(plain);
                metrics(none);
                line.ascent = none.ascent;
                line.descent = none.descent;
            }
            print(line, p.align, left, full);
        }
    }

    int pages() const { return pages_; }
    void finish() {
        if (!open_) startPage();
        job_.endPage();
        open_ = false;
    }

private:
    int dotsX(double mm) const { return int(std::lround(mm * dpiX_ / 25.4)); }
    int dotsY(double mm) const { return int(std::lround(mm * dpiY_ / 25.4)); }
    int twipsX(int twips) const { return int(std::lround(twips * double(dpiX_) / 1440)); }

    // The run cut into words, each with the blanks that follow it, and tabs.
    void cut(const rtf::Run& run, std::vector<Piece>& pieces) {
        const Text shown = run.caps ? run.text.upper() : run.text;
        const std::string_view v = shown.view();
        const GdiObject font = fonts_.of(run);
        std::size_t from = 0;
        while (from < v.size()) {
            Piece piece;
            piece.run = &run;
            piece.font = font;
            std::size_t to = from;
            if (v[from] == '\t') {
                piece.tab = true;
                to = from + 1;
            } else {
                while (to < v.size() && v[to] != ' ' && v[to] != '\t')
                    ++to;
                while (to < v.size() && v[to] == ' ')
                    ++to;
            }
            piece.text = Text(v.substr(from, to - from));
            measure(piece);
            pieces.push_back(std::move(piece));
            from = to;
        }
    }

    void measure(Piece& piece) {
        metrics(piece);
        if (piece.tab) return;
        const GdiObject before = selectObject(job_.dc, piece.font);
        piece.width = textExtent(job_.dc, piece.text).x;
        std::string_view v = piece.text.view();
        std::size_t blanks = v.size() - std::min(v.size(), v.find_last_not_of(' ') + 1);
        piece.trailing = blanks ? textExtent(job_.dc, Text(v.substr(v.size() - blanks))).x : 0;
        selectObject(job_.dc, before);
    }

    void metrics(Piece& piece) {
        const GdiObject before = selectObject(job_.dc, piece.font);
        const int height = textExtent(job_.dc, Text("Xg")).y;
        selectObject(job_.dc, before);
        piece.descent = std::min(height, fontDescent(piece.font));
        piece.ascent = height - piece.descent;
        // Raised and lowered text, in its smaller size, moves by half its height.
        if (piece.run && piece.run->super) piece.rise = height / 2;
        if (piece.run && piece.run->sub) piece.rise = -height / 3;
    }

    // How many characters of the piece fit in `room`; at least one.
    std::size_t fitting(const Piece& piece, int room) {
        const GdiObject before = selectObject(job_.dc, piece.font);
        std::size_t n = 1;
        while (n < piece.text.size() &&
               textExtent(job_.dc, Text(piece.text.view().substr(0, n + 1))).x <= room)
            ++n;
        selectObject(job_.dc, before);
        return n;
    }

    static void add(Line& line, const Piece& piece) {
        line.ascent = std::max(line.ascent, piece.ascent + piece.rise);
        line.descent = std::max(line.descent, piece.descent - piece.rise);
        line.pieces.push_back(piece);
    }

    void startPage() {
        job_.beginPage();
        setBackMode(job_.dc, 1);
        open_ = true;
        ++pages_;
        y_ = area_.top;
    }

    void print(const Line& line, rtf::Align align, int left, int full) {
        const int height = line.ascent + line.descent;
        if (open_ && y_ + height > area_.bottom && y_ > area_.top) {
            job_.endPage();
            open_ = false;
        }
        if (!open_) startPage();
        int x = area_.left + left + line.indent;
        const int spare = std::max(0, full - line.indent - line.width());
        if (align == rtf::Align::Right) x += spare;
        if (align == rtf::Align::Centre) x += spare / 2;
        const int base = y_ + line.ascent;
        for (const Piece& piece : line.pieces) {
            if (piece.tab) continue;
            const int px = x + piece.x;
            if (piece.run->back != rtf::kAuto)
                fillRect(job_.dc, Rect{y_, px, y_ + height, px + piece.width}, piece.run->back);
            const GdiObject before = selectObject(job_.dc, piece.font);
            const Colour colourBefore =
                setTextColour(job_.dc, piece.run->colour == rtf::kAuto ? kBlack : piece.run->colour);
            const int top = base - piece.rise - piece.ascent;
            textOut(job_.dc, px, top, piece.text);
            setTextColour(job_.dc, colourBefore);
            selectObject(job_.dc, before);
        }
        y_ += height;
    }

    const RichPrintJob& job_;
    FontCache& fonts_;
    int dpiX_ = 96, dpiY_ = 96;
    Rect area_;
    int y_ = 0, pages_ = 0;
    bool open_ = false;
};

} // namespace

int printRichDocument(const rtf::Document& document, const RichPrintJob& job) {
    FontCache fonts(job.dc, job.face, job.twips);
    Layout layout(job, fonts);
    int number = 0;
    for (const rtf::Paragraph& p : document.paragraphs) {
        number = p.numbered ? number + 1 : 0;
        layout.paragraph(p, number);
    }
    layout.finish();
    return layout.pages();
}

} // namespace ui
