// The document of the word-processor stand-in: stories of text (the body, the page header, each
// text box's frame) with the look of every character and the format of every paragraph, shapes
// placed on the pages, and the page set-up. Measures are points; colours are 0xBBGGRR.
//
// A story's text is the word processor's own: CR ends a paragraph, form feed breaks a page, Tab
// moves to the next tab stop and chr(31) is an optional hyphen, which shows nothing.
#pragma once

#include "platform/kit/device_context.h"
#include "platform/xbase/text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace output::word {

using xb::Text;
using xb::operator""_t;

inline constexpr std::uint32_t kAutomatic = 0xFF000000u; // the colour the reader chooses
inline constexpr double kPointsPerCm = 28.35;

struct CharFormat {
    Text face = "Times New Roman";
    double size = 12;
    bool bold = false, italic = false, underline = false, strike = false, emboss = false;
    std::uint32_t colour = kAutomatic;
    int highlight = 0; // the word processor's colour index, 0 for none
    bool operator==(const CharFormat&) const = default;
};

struct ParaFormat {
    int align = 0;            // 0 left, 1 centre, 2 right, 3 justified
    std::vector<double> tabs; // tab stops from the left of the text, ascending
    bool operator==(const ParaFormat&) const = default;
};

// The colour of one of the word processor's sixteen colour indexes (0 and beyond: automatic).
std::uint32_t indexColour(int index);

class Story {
public:
    Story() { paragraphs_.emplace_back(); }
    const Text& text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    const CharFormat& lookAt(std::size_t pos) const; // the look of the character at pos (or before it)
    ParaFormat& paragraphAt(std::size_t pos) { return paragraphs_[paragraphIndex(pos)]; }
    std::size_t paragraphIndex(std::size_t pos) const;
    std::size_t paragraphCount() const { return paragraphs_.size(); }
    ParaFormat& paragraph(std::size_t index) { return paragraphs_[index]; }
    const ParaFormat& paragraph(std::size_t index) const { return paragraphs_[index]; }
    // Where paragraph `index` begins and ends (its CR excluded).
    std::pair<std::size_t, std::size_t> paragraphSpan(std::size_t index) const;

    // Edits keep every anchor at or after the place edited in step with the text.
    void insert(std::size_t at, const Text& text, const CharFormat& look);
    void erase(std::size_t from, std::size_t to);
    void setLook(std::size_t from, std::size_t to, const std::function<void(CharFormat&)>& change);
    // Replaces all with the text of another story (for a text box's text set at once).
    void assign(const Text& text, const CharFormat& look);

    // Anchors are positions that move with the edits (the shapes' places in the body).
    std::size_t addAnchor(std::size_t pos);
    std::size_t anchor(std::size_t id) const { return anchors_[id]; }

    // The look that text takes when it is put into the story while it is empty.
    CharFormat emptyLook;

private:
    Text text_;
    std::vector<std::uint16_t> looks_; // one per character, into lookTable_
    std::vector<CharFormat> lookTable_{CharFormat{}};
    std::vector<ParaFormat> paragraphs_; // one more than the CRs
    std::vector<std::size_t> anchors_;
    std::uint16_t lookIndex(const CharFormat& look);
};
using StoryRef = std::shared_ptr<Story>;

struct FillFormat {
    bool visible = true;
    std::uint32_t fore = 0xFFFFFF, back = 0xFFFFFF;
    double transparency = 0;
    Text picture; // a picture file (the script's path) that fills the shape
};
struct LineFormat {
    bool visible = true;
    double weight = 0.75;
    std::uint32_t fore = 0, back = 0xFFFFFF;
    double transparency = 0;
    int dash = 1; // 1 solid, 2 square dots, 3 round dots, 4 dashes, 5 dash dot, 6 dash dot dot
    int style = 1;
};

struct Shape {
    enum class Kind : std::uint8_t { TextBox, AutoShape, Line };
    Kind kind = Kind::AutoShape;
    int type = 1;                                    // the autoshape type: 1 rectangle, 5 rounded, 9 oval ...
    double left = 0, top = 0, width = 0, height = 0; // a line runs from (left, top) by (width, height)
    int relativeH = 0, relativeV = 0;                // 0 margin, 1 page, 2 column, 3 character (paragraph)
    double rotation = 0;
    bool inHeader = false;  // drawn on every page
    std::size_t anchor = 0; // its anchor in the body (not in the header)
    FillFormat fill;
    LineFormat line;
    StoryRef text;   // a text box's frame
    int vAnchor = 0; // the frame's vertical alignment: 0 top, 1 centre, 3 bottom
};
using ShapeRef = std::shared_ptr<Shape>;

struct PageSetup {
    int orientation = 0;                          // 0 portrait, 1 landscape
    double pageWidth = 595.3, pageHeight = 841.9; // A4 as it stands in portrait
    double top = 70.9, bottom = 70.9, left = 85.05, right = 85.05, header = 35.4;
    double width() const { return orientation == 1 ? pageHeight : pageWidth; }
    double height() const { return orientation == 1 ? pageWidth : pageHeight; }
};

// Files made for a document (the pictures taken out of a file it was opened from), removed when
// the document is let go.
class ScratchFiles {
public:
    ScratchFiles() = default;
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;
    ~ScratchFiles();
    void add(Text file) { files_.push_back(std::move(file)); }

private:
    std::vector<Text> files_; // the script's paths
};

struct Document {
    Text name;     // as the documents collection knows it
    Text fullName; // the script's path it was opened from or saved to, "" until then
    StoryRef body = std::make_shared<Story>();
    StoryRef header = std::make_shared<Story>();
    std::vector<ShapeRef> shapes;
    PageSetup page;
    double defaultTab = 35.4;
    bool saved = true;
    std::shared_ptr<ScratchFiles> scratch = std::make_shared<ScratchFiles>();
};
using DocumentRef = std::shared_ptr<Document>;

// --- layout (word_layout.cpp) ---

// A piece of a laid line: text of one look at a place.
struct Piece {
    double x = 0;
    Text text;
    CharFormat look;
};
struct Line {
    double top = 0, height = 0, ascent = 0;
    std::vector<Piece> pieces;
    std::size_t from = 0, to = 0; // the story's characters it holds
    bool pageBreak = false;       // ended by a page break
};
// A story laid into lines of this width (the tab stops measured from its left edge).
std::vector<Line> layoutLines(const Story& story, double width, double defaultTab);
// The height of a story laid at this width.
double storyHeight(const Story& story, double width, double defaultTab);
// The inner margins of a text box's frame.
inline constexpr double kFrameMarginX = 7.2, kFrameMarginY = 3.6;
// Whether a text box's text does not fit in it.
bool overflowing(const Shape& box, double defaultTab);

// The body laid into pages: for each page, the lines it holds (tops measured from the top margin).
struct Page {
    std::vector<Line> lines;
    std::size_t from = 0, to = 0;
};
std::vector<Page> layoutPages(const Document& document);
// The page (from 0) on which a body position falls.
std::size_t pageOf(const std::vector<Page>& pages, std::size_t pos);

// Draws one page on a context: `scale` device units a point, the page's top left at `origin`.
void drawPage(kit::Dc dc, const Document& document, const std::vector<Page>& pages, std::size_t page,
              double scale, kit::Point origin);

// --- files (word_rtf.cpp) ---

// The document as RTF, shapes and header included.
Text writeRtf(const Document& document);
// A document read from RTF; nullopt when the bytes are no RTF or nest their groups too deep.
std::optional<Document> readRtf(std::string_view bytes);

} // namespace output::word
