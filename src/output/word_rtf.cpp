// The word-processor stand-in's documents as RTF: the body and the page header with their fonts,
// colours, paragraph alignment and tab stops, page breaks, the page set-up, and the shapes as
// drawing objects placed on the page (text boxes with their text, autoshapes, lines, pictures), so
// that other word processors open them with the boxes in place. The reader takes back what the
// writer writes, and the text and looks of other RTF files.
#include "output/word_document.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/host/process.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace output::word {

namespace {

// RTF measures lengths in twips, twenty to a point, so 612 points become 12240. Rounding to the
// nearest twip means a size that goes out and comes back may differ by up to a fortieth of a
// point.
long twips(double points) {
    return std::lround(points * 20);
}

// --- writing ---

class Writer {
public:
    // Holds a reference and no copy, so the document has to outlive the writer. The font and
    // colour tables and the shape counter build up during a write, so one writer serves one call
    // of write().
    explicit Writer(const Document& doc)
        : doc_(doc) {}

    Text write() {
        // The text is composed before the head of the file, though it lands after it: look()
        // enters fonts and colours into the tables as it meets them, and they are complete only
        // once both stories are written.
        std::string body;
        const PageSetup& ps = doc_.page;
        body +=
            "\\paperw" + std::to_string(twips(ps.width())) + "\\paperh" + std::to_string(twips(ps.height()));
        body += "\\margl" + std::to_string(twips(ps.left)) + "\\margr" + std::to_string(twips(ps.right));
        body += "\\margt" + std::to_string(twips(ps.top)) + "\\margb" + std::to_string(twips(ps.bottom));
        body += "\\headery" + std::to_string(twips(ps.header)) + "\\deftab" +
                std::to_string(twips(doc_.defaultTab));
        if (ps.orientation == 1) body += "\\landscape";
        body += "\n";
        // A header group is written when there is text or when a shape sits in the header; a
        // header with shapes and no text would otherwise lose them. It goes before the body, so
        // header shapes take the lower stacking numbers.
        if (doc_.header->size() > 0 || hasHeaderShapes()) {
            body += "{\\header ";
            story(body, *doc_.header, Shapes::Header);
            body += "}\n";
        }
        story(body, *doc_.body, Shapes::Body);
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl";
        // A font's place in the list is the number that \f uses in the text, so the order must
        // stay as font() handed it out.
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " + escape(fonts_[i].view()) + ";}";
        // The lone semicolon is entry 0, the automatic colour. The real colours therefore start at
        // 1, which is why colourIndex() returns its position plus one.
        out += "}\n{\\colortbl;";
        // Red sits in the lowest byte and blue in the third: 0x0000FF gives \red255\green0\blue0.
        for (std::uint32_t c : colours_)
            out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
                   "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
        out += "}\n" + body + "}\n";
        return Text(out);
    }

private:
    const Document& doc_;
    std::vector<Text> fonts_;
    std::vector<std::uint32_t> colours_;
    // Counts shapes through header and body together, so that each gets its own stacking number
    // and its own id (1024 plus the number).
    int z_ = 0;

    bool hasHeaderShapes() const {
        for (const ShapeRef& s : doc_.shapes)
            if (s->inHeader) return true;
        return false;
    }
    // Finds the face or appends it. Entries are never reordered or removed, as numbers already
    // written into the text point at them.
    std::size_t font(const Text& face) {
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i] == face) return i;
        fonts_.push_back(face);
        return fonts_.size() - 1;
    }
    // Returns the number to write after \cf or \highlight, counted from 1 because 0 is the
    // automatic colour. The first colour met gets 1, the next different one 2.
    std::size_t colourIndex(std::uint32_t c) {
        for (std::size_t i = 0; i < colours_.size(); ++i)
            if (colours_[i] == c) return i + 1;
        colours_.push_back(c & 0xFFFFFF);
        return colours_.size();
    }
    // Turns bytes of text into RTF. Tab, form feed and the 0x1F optional hyphen must be tested
    // before the general control-character case, or they would come out as hex codes. The space
    // after \tab and the newline after \page end the control word, so that a following letter does
    // not join its name; parse() drops both.
    static std::string escape(std::string_view text) {
        std::string out;
        for (char c : text) {
            // Through a signed char, bytes from 0x80 up would compare as negative and slip past
            // the hex case. Byte 0xE9 becomes \'e9.
            const auto u = static_cast<unsigned char>(c);
            if (c == '\\' || c == '{' || c == '}')
                out += std::string("\\") + c;
            else if (c == '\t')
                out += "\\tab ";
            else if (c == '\f')
                out += "\\page\n";
            else if (c == '\x1F')
                out += "\\-";
            else if (u >= 0x80 || u < 0x20) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\'%02x", u);
                out += hex;
            } else
                out += c;
        }
        return out;
    }
    // Gives the control words for one run and enters its font and colours into the tables on the
    // way. Only switches that are on are written, since each run stands in its own group and
    // nothing carries over from the one before. Sizes are in half points, so 10.5 becomes \fs21.
    // The closing space ends the last control word; without it, a space at the start of the run
    // would be swallowed.
    std::string look(const CharFormat& f) {
        std::string s =
            "\\f" + std::to_string(font(f.face)) + "\\fs" + std::to_string(std::lround(f.size * 2));
        if (f.bold) s += "\\b";
        if (f.italic) s += "\\i";
        if (f.underline) s += "\\ul";
        if (f.strike) s += "\\strike";
        if (f.emboss) s += "\\embo";
        if (f.colour != kAutomatic) s += "\\cf" + std::to_string(colourIndex(f.colour));
        // The highlight names an entry of the colour table, as the colour does.
        if (f.highlight > 0 && indexColour(f.highlight) != kAutomatic)
            s += "\\highlight" + std::to_string(colourIndex(indexColour(f.highlight)));
        return s + " ";
    }
    // Starts from \pard\plain because paragraph settings otherwise continue from the paragraph
    // before, and its tab stops would add up with these. An alignment outside 0 to 3 is brought to
    // the nearer end, which keeps the lookup inside the table.
    std::string paragraphStart(const ParaFormat& p) {
        static const char* align[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        std::string s = "\\pard\\plain";
        s += align[std::clamp(p.align, 0, 3)];
        for (double t : p.tabs)
            s += "\\tx" + std::to_string(twips(t));
        return s + " ";
    }

    // Tells story() which of the document's shapes to write along with the text. None is for the
    // text inside a shape: with it no shape is anchored, so shape() and story() do not call each
    // other without end.
    enum class Shapes : std::uint8_t { Body, Header, None };

    // The story's paragraphs, and (in the body and the header) the shapes anchored in them.
    void story(std::string& out, const Story& st, Shapes which) {
        // A body shape is written where its page begins, in a paragraph of that page: other word
        // processors anchor a shape in the paragraph that holds it, and the paragraph that holds a
        // page break starts on the next page there.
        std::multimap<std::size_t, const Shape*> anchored;
        // Pages are laid out for the body alone; header shapes all go to position 0 and need no
        // page.
        const std::vector<Page> pages = which == Shapes::Body ? layoutPages(doc_) : std::vector<Page>{};
        for (const ShapeRef& s : doc_.shapes)
            if (which != Shapes::None && s->inHeader == (which == Shapes::Header))
                anchored.emplace(
                    which == Shapes::Header ? 0 : pages[pageOf(pages, doc_.body->anchor(s->anchor))].from,
                    s.get());
        const std::string_view t = st.text().view();
        for (std::size_t p = 0; p < st.paragraphCount(); ++p) {
            const auto [from, to] = st.paragraphSpan(p);
            out += paragraphStart(st.paragraph(p));
            // The paragraph is cut into runs, each in braces of its own. A run ends where the look
            // changes or where a shape is anchored. With one look over 100 to 150 and a page
            // starting at 120 that has a shape, the output is run 100 to 120, the shape, then run
            // 120 to 150.
            std::size_t i = from;
            // Writes the shapes waiting at exactly this position and takes them off the list, so
            // that a later check at the same position, or the sweep in the last paragraph, does
            // not write them twice.
            auto shapesAt = [&](std::size_t pos) {
                for (auto it = anchored.lower_bound(pos); it != anchored.end() && it->first == pos;
                     it = anchored.erase(it))
                    shape(out, *it->second);
            };
            while (i < to) {
                shapesAt(i);
                std::size_t j = i + 1;
                while (j < to && st.lookAt(j) == st.lookAt(i) && anchored.count(j) == 0)
                    ++j;
                out += "{" + look(st.lookAt(i)) + escape(t.substr(i, j - i)) + "}";
                i = j;
            }
            // The last paragraph writes whatever is still waiting, whatever its position, so that
            // no shape is dropped. Earlier paragraphs write only those anchored at their mark.
            if (p + 1 == st.paragraphCount())
                for (auto it = anchored.begin(); it != anchored.end(); it = anchored.erase(it))
                    shape(out, *it->second);
            else
                shapesAt(to);
            // The mark has a look of its own, which sets the height of an empty paragraph, so it
            // gets its own group. For an empty paragraph this is the only group. The story's last
            // paragraph gets a \par too, and the reading side takes that one off again.
            out += "{" + look(st.lookAt(to)) + "\\par}\n";
        }
    }

    // One drawing property as a name and value pair, the form that Reader::shapeProperty() takes
    // apart.
    static std::string property(const char* name, long long value) {
        return "{\\sp{\\sn " + std::string(name) + "}{\\sv " + std::to_string(value) + "}}";
    }

    // Writes position, properties and text of one shape. A line may have a negative width or
    // height, which the rectangle cannot express, so it is written by its outer edges plus flip
    // flags. With left 100 and width -40 the edges are 60 and 100 and fFlipH is set; the reader
    // turns that back into left 100 and width -40.
    void shape(std::string& out, const Shape& s) {
        const bool line = s.kind == Shape::Kind::Line;
        const double l = line ? std::min(s.left, s.left + s.width) : s.left;
        const double tp = line ? std::min(s.top, s.top + s.height) : s.top;
        const double w = std::abs(s.width), h = std::abs(s.height);
        ++z_;
        out += "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(twips(l)) + "\\shptop" +
               std::to_string(twips(tp)) + "\\shpright" + std::to_string(twips(l + w)) + "\\shpbottom" +
               std::to_string(twips(tp + h));
        out += s.relativeH == 1 ? "\\shpbxpage" : "\\shpbxmargin";
        out += "\\shpbxignore";
        out += s.relativeV == 1 ? "\\shpbypage" : "\\shpbymargin";
        out += "\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" + std::to_string(z_) + "\\shplid" +
               std::to_string(1024 + z_) + "\n";
        // A text box keeps its type even when its fill is a picture, since the chain below tests
        // the kind first. A picture type has no case of its own in the reader: it comes back as an
        // autoshape of type 1 with the picture as its fill.
        const bool picture = !s.fill.picture.empty();
        const int type = s.kind == Shape::Kind::TextBox ? 202
                         : line                         ? 20
                         : picture                      ? 75
                         : s.type == 9                  ? 3
                                                        : 1;
        out += property("shapeType", type);
        if (line) {
            if (s.width < 0) out += property("fFlipH", 1);
            if (s.height < 0) out += property("fFlipV", 1);
        }
        // Angles are fixed-point numbers with 16 bits of fraction: 90 degrees is written as
        // 5898240.
        if (s.rotation != 0) out += property("rotation", std::llround(s.rotation * 65536));
        if (!line && !picture) {
            out += property("fFilled", s.fill.visible ? 1 : 0);
            // The same byte order as in the colour table, red lowest, so the number goes out
            // unchanged but for the mask on the top byte.
            out += property("fillColor", s.fill.fore & 0xFFFFFF);
            // A fill that is not shown is also written clear: some readers ignore fFilled on text boxes.
            out +=
                property("fillOpacity", s.fill.visible ? std::llround((1 - s.fill.transparency) * 65536) : 0);
        }
        // A weight of zero counts as no line, and then colour, width and dashing are left out as
        // well.
        const bool lined = s.line.visible && s.line.weight > 0;
        out += property("fLine", lined ? 1 : 0);
        if (lined) {
            out += property("lineColor", s.line.fore & 0xFFFFFF);
            // Widths are in EMU, 12700 to a point: 0.75 points is 9525.
            out += property("lineWidth", std::llround(s.line.weight * 12700));
            // Indexed by dash style 1 to 6, with slot 0 as filler; other styles are written as 0.
            // The table named dash in Reader::shapeProperty() is the inverse, so change both
            // together: style 2 is written as 6, and 6 reads back as 2.
            static const int dashing[] = {0, 0, 6, 5, 1, 3, 4};
            out += property("lineDashing", s.line.dash >= 1 && s.line.dash <= 6 ? dashing[s.line.dash] : 0);
        }
        if (picture) out += pictureProperty(s);
        out += "\n";
        // The text shares the font and colour tables of the whole file, so its numbers go on from
        // those already given out.
        if (s.text) {
            out += "{\\shptxt ";
            story(out, *s.text, Shapes::None);
            out += "}";
        }
        out += "}}";
    }

    // Reads the picture file at the time of writing and embeds its bytes as hex. An unreadable
    // file, one under four bytes, or one that is neither PNG nor JPEG yields an empty string, and
    // the shape is written without the property.
    static std::string pictureProperty(const Shape& s) {
        const std::optional<std::string> bytes = host::readWholeFile(host::resolve(s.fill.picture.view()));
        if (!bytes || bytes->size() < 4) return {};
        // The kind is told from the leading bytes, not from the file's extension. The length check
        // above makes sure that four bytes are there to compare.
        const bool png = bytes->compare(0, 4, "\x89PNG") == 0;
        const bool jpeg = bytes->compare(0, 2, "\xFF\xD8") == 0;
        if (!png && !jpeg) return {};
        std::string out = "{\\sp{\\sn pib}{\\sv {\\pict";
        out += png ? "\\pngblip" : "\\jpegblip";
        // The wanted size comes from the shape, not from the pixels, so the picture fills the
        // shape's frame.
        out += "\\picwgoal" + std::to_string(twips(s.width)) + "\\pichgoal" +
               std::to_string(twips(s.height)) + "\n";
        static const char digits[] = "0123456789abcdef";
        // Two digits a byte, high half first: 0xFF gives ff. The line break after every 64 bytes
        // keeps lines short and does no harm, as parse() skips line breaks and joins the pieces
        // into one text.
        for (std::size_t i = 0; i < bytes->size(); ++i) {
            const auto u = static_cast<unsigned char>((*bytes)[i]);
            out += digits[u >> 4];
            out += digits[u & 15];
            if (i % 64 == 63) out += '\n';
        }
        return out + "}}}";
    }
};

// --- reading ---

struct Node {
    // Text is the default kind. Only a Group has children; a Word or a Text keeps its content in
    // word.
    enum class Kind : std::uint8_t { Word, Text, Group } kind = Kind::Text;
    std::string word; // the control word, or the text
    // Stays 0 when the word had no number, so hasParam is needed to tell \b (bold on) from \b0
    // (bold off).
    long param = 0;
    bool hasParam = false;
    std::vector<Node> children;
};

// Groups nested deeper than this are refused: the reader and the tree go down one level a group.
constexpr std::size_t kMaxDepth = 1000;

// The RTF as a tree of groups, control words and texts; an unbalanced file ends where it breaks.
// nullopt when its groups nest too deep.
std::optional<Node> parse(std::string_view in) {
    Node root;
    root.kind = Node::Kind::Group;
    // Pointers to the open groups, innermost last, with the root at the bottom. They point into
    // the parents' vectors, which is sound because only the innermost group gains children: a
    // parent's vector cannot grow and move while one of its groups is open.
    std::vector<Node*> stack{&root};
    // Joins text to a text node just before it, so that a word broken up by escapes or line breaks
    // stays whole: caf followed by \'e9 makes one node, not two.
    auto addText = [&](std::string_view t) {
        std::vector<Node>& c = stack.back()->children;
        if (!c.empty() && c.back().kind == Node::Kind::Text)
            c.back().word += t;
        else
            c.push_back(Node{Node::Kind::Text, std::string(t), 0, false, {}});
    };
    for (std::size_t i = 0; i < in.size();) {
        const char c = in[i];
        if (c == '{') {
            // The root counts in the stack, so a group may open while up to 999 others are open,
            // and the 1001st level makes the whole parse fail.
            if (stack.size() > kMaxDepth) return std::nullopt;
            stack.back()->children.push_back(Node{Node::Kind::Group, {}, 0, false, {}});
            stack.push_back(&stack.back()->children.back());
            ++i;
        } else if (c == '}') {
            // The root is never popped, so a surplus closing brace is ignored and the stack is
            // never empty.
            if (stack.size() > 1) stack.pop_back();
            ++i;
        } else if (c == '\\' && i + 1 < in.size()) {
            const char n = in[i + 1];
            if (std::isalpha(static_cast<unsigned char>(n))) {
                std::size_t j = i + 1;
                while (j < in.size() && std::isalpha(static_cast<unsigned char>(in[j])))
                    ++j;
                Node w{Node::Kind::Word, std::string(in.substr(i + 1, j - i - 1)), 0, false, {}};
                std::size_t k = j;
                // The number follows the name directly, with an optional minus sign: \fs24 is the
                // word fs with 24. A number too large for long comes back from strtol as the
                // largest or smallest long, and the users of the value clamp or mask it where it
                // matters.
                if (k < in.size() && (in[k] == '-' || std::isdigit(static_cast<unsigned char>(in[k])))) {
                    ++k;
                    while (k < in.size() && std::isdigit(static_cast<unsigned char>(in[k])))
                        ++k;
                    w.param = std::strtol(std::string(in.substr(j, k - j)).c_str(), nullptr, 10);
                    w.hasParam = true;
                }
                // One space after a control word belongs to the word and is no text; a second one
                // would be text.
                if (k < in.size() && in[k] == ' ') ++k;
                stack.back()->children.push_back(std::move(w));
                i = k;
            } else if (n == '\'' && i + 3 < in.size()) {
                // The two hex digits name one byte, which is kept as it is without conversion
                // between character sets.
                const char byte = char(std::strtol(std::string(in.substr(i + 2, 2)).c_str(), nullptr, 16));
                addText(std::string_view(&byte, 1));
                i += 4;
            } else if (n == '\\' || n == '{' || n == '}') {
                addText(in.substr(i + 1, 1));
                i += 2;
            } else {
                // \* and the control symbols (\- \~ \_ ...), kept as words.
                stack.back()->children.push_back(Node{Node::Kind::Word, std::string(1, n), 0, false, {}});
                i += 2;
            }
        } else if (c == '\r' || c == '\n') {
            // Line breaks in the file are layout, not text. Paragraphs come from \par, which is
            // why the writer may put newlines between its pieces.
            ++i;
        } else {
            std::size_t j = i;
            while (j < in.size() && in[j] != '\\' && in[j] != '{' && in[j] != '}' && in[j] != '\r' &&
                   in[j] != '\n')
                ++j;
            addText(in.substr(i, j - i));
            i = j;
        }
    }
    return root;
}

class Reader {
public:
    // Filled in as the tree is walked and moved out by readRtf() at the end, after the last
    // corrections.
    Document doc;

    // Only the first node of the tree is read, and only if it is a group; whatever follows the
    // closing brace of the document is ignored.
    void read(const Node& root) {
        if (!root.children.empty() && root.children[0].kind == Node::Kind::Group)
            group(root.children[0], State{doc.body.get(), {}, {}, false});
    }

private:
    // Keyed by the number the file itself gives a font, as these may have gaps or stand in any
    // order. The table has to be read before the text that uses it, since word() looks the face up
    // at once.
    std::map<long, Text> fonts_;
    std::vector<std::uint32_t> colours_{kAutomatic};

    // Sizes from the file are kept within what the document's own setters take.
    static constexpr double kMaxFontSize = 1638, kMinPaper = 7.2, kMaxPaper = 1584;
    // Converts twips to points and holds the result between 0 and 1584: 1440 gives 72, and a
    // negative margin gives 0.
    static double measure(long twipsValue) { return std::clamp(twipsValue / 20.0, 0.0, kMaxPaper); }

    // The word processor's colour index (1 to 16) nearest to a colour of the colour table.
    static int nearestIndex(std::uint32_t c) {
        if (c == kAutomatic) return 0;
        // The distance is the sum of the squared differences of the three colour bytes. A negative
        // bestDistance means that nothing was compared yet, and the strict comparison lets the
        // lower index win a tie.
        int best = 0;
        long bestDistance = -1;
        for (int i = 1; i <= 16; ++i) {
            const std::uint32_t k = indexColour(i);
            long d = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const long diff = long((c >> shift) & 0xFF) - long((k >> shift) & 0xFF);
                d += diff * diff;
            }
            if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
        }
        return best;
    }

    struct State {
        // Where text goes at the moment; not owned. It points at the document's body or header, or
        // at the story of the shape being read.
        Story* story;
        CharFormat look;
        ParaFormat para;
        // Set for the header and for text inside shapes, where a page break has no meaning and
        // word() puts a paragraph mark instead.
        bool header;
    };

    // The name of a group's destination. The star is passed over, so {\*\shpinst ...} answers
    // shpinst. Null when the group holds no control word.
    static const Node* firstWord(const Node& g) {
        for (const Node& c : g.children)
            if (c.kind == Node::Kind::Word && c.word != "*") return &c;
        return nullptr;
    }

    void fontTable(const Node& g) {
        for (const Node& entry : g.children) {
            if (entry.kind != Node::Kind::Group) continue;
            // Each font is a group such as {\f1\fnil Arial;}, which stores Arial under 1. Only
            // text directly in the entry counts, so a group nested in it, such as one with an
            // alternative name, does not run into the face name.
            long number = -1;
            std::string name;
            for (const Node& c : entry.children) {
                if (c.kind == Node::Kind::Word && c.word == "f") number = c.param;
                if (c.kind == Node::Kind::Text) name += c.word;
            }
            if (!name.empty() && name.back() == ';') name.pop_back();
            fonts_[number] = Text(name).trimmed();
        }
    }

    void colourTable(const Node& g) {
        // Collects the parts of one entry until its semicolon. From ";\red255\green0\blue0;" the
        // first semicolon adds nothing, as entry 0 is already there, and the second adds 0x0000FF
        // as entry 1. A later empty entry is still added, as black, to keep the numbers after it
        // right.
        std::uint32_t c = 0;
        bool any = false;
        bool first = true;
        for (const Node& n : g.children) {
            if (n.kind == Node::Kind::Word) {
                // The table's own word is no colour: the empty first entry stays the automatic one.
                any = any || n.word == "red" || n.word == "green" || n.word == "blue";
                if (n.word == "red") c |= std::uint32_t(n.param & 0xFF);
                if (n.word == "green") c |= std::uint32_t(n.param & 0xFF) << 8;
                if (n.word == "blue") c |= std::uint32_t(n.param & 0xFF) << 16;
            } else if (n.kind == Node::Kind::Text) {
                for (char ch : n.word)
                    if (ch == ';') {
                        if (!first || any) colours_.push_back(c);
                        first = false;
                        c = 0;
                        any = false;
                    }
            }
        }
    }

    // A paragraph's format is taken when its first text arrives, and for the last paragraph at the end.
    void put(State& st, const Text& text) {
        Story& s = *st.story;
        // Set before the insertion: when the text is a paragraph mark, the last paragraph
        // afterwards is a new one, and the format would land there.
        s.paragraph(s.paragraphCount() - 1) = st.para;
        s.insert(s.size(), text, st.look);
    }

    // Takes the state by value, which is how formatting ends at a closing brace: changes inside
    // the group touch only this copy.
    void group(const Node& g, State st) {
        const Node* first = firstWord(g);
        const std::string dest = first ? first->word : "";
        // A star marks a destination that a reader may skip if it does not know it. Without this
        // test its contents would end up as text in the document.
        const bool starred =
            !g.children.empty() && g.children[0].kind == Node::Kind::Word && g.children[0].word == "*";
        if (dest == "fonttbl") return fontTable(g);
        if (dest == "colortbl") return colourTable(g);
        if (dest == "shp") return shape(g, st);
        if (dest == "header" || dest == "headerr") {
            // The header starts with a fresh look and paragraph format and writes to its own
            // story, so the body's state is left as it was.
            State h{doc.header.get(), {}, {}, true};
            walk(g, h);
            return;
        }
        static const char* skipped[] = {"stylesheet",
                                        "info",
                                        "pict",
                                        "footer",
                                        "footnote",
                                        "field",
                                        "fldinst",
                                        "listtable",
                                        "listoverridetable",
                                        "rsidtbl",
                                        "generator",
                                        "themedata",
                                        "colorschememapping",
                                        "datastore",
                                        "latentstyles",
                                        "xmlnstbl",
                                        "footerr",
                                        "headerl",
                                        "footerl",
                                        "headerf",
                                        "footerf",
                                        "shppict",
                                        "nonshppict"};
        // The word field is in the list but exempt: the field's instruction is skipped while its
        // result is read as plain text. {\field{\*\fldinst PAGE}{\fldrslt 3}} leaves just 3.
        for (const char* s : skipped)
            if (dest == s && dest != "field") return;
        if (starred) return; // a destination this reader does not know
        walk(g, st);
    }

    // Takes the state by reference, unlike group(): a control word has to affect the siblings that
    // follow it. The group's own destination word passes through word() as well, which ignores
    // names it has no case for.
    void walk(const Node& g, State& st) {
        for (const Node& c : g.children) {
            if (c.kind == Node::Kind::Group)
                group(c, st);
            else if (c.kind == Node::Kind::Text)
                put(st, Text(c.word));
            else
                word(c, st);
        }
    }

    void word(const Node& w, State& st) {
        // Applies one control word to the state, the text or the page. \pard resets the paragraph
        // only and \plain the characters only. A switch is on without a number or with one other
        // than 0. A font number not in the table falls back to Times New Roman, and a colour
        // number out of range to automatic or to no highlight, so a damaged file cannot index
        // outside the tables.
        const std::string& n = w.word;
        const long p = w.param;
        if (n == "par" || n == "line")
            put(st, "\r");
        else if (n == "page")
            put(st, st.header ? "\r" : "\f");
        else if (n == "tab")
            put(st, "\t");
        else if (n == "-")
            put(st, "\x1F");
        else if (n == "~")
            put(st, " ");
        else if (n == "pard")
            st.para = ParaFormat{};
        else if (n == "plain")
            st.look = CharFormat{};
        else if (n == "ql")
            st.para.align = 0;
        else if (n == "qc")
            st.para.align = 1;
        else if (n == "qr")
            st.para.align = 2;
        else if (n == "qj")
            st.para.align = 3;
        else if (n == "tx")
            st.para.tabs.push_back(p / 20.0);
        else if (n == "f")
            st.look.face = fonts_.count(p) ? fonts_[p] : Text("Times New Roman");
        else if (n == "fs")
            st.look.size = std::clamp(p / 2.0, 1.0, kMaxFontSize);
        else if (n == "b")
            st.look.bold = !w.hasParam || p != 0;
        else if (n == "i")
            st.look.italic = !w.hasParam || p != 0;
        else if (n == "ul")
            st.look.underline = !w.hasParam || p != 0;
        else if (n == "ulnone")
            st.look.underline = false;
        else if (n == "strike")
            st.look.strike = !w.hasParam || p != 0;
        else if (n == "embo")
            st.look.emboss = !w.hasParam || p != 0;
        else if (n == "cf")
            st.look.colour =
                p > 0 && std::size_t(p) < colours_.size() ? colours_[std::size_t(p)] : kAutomatic;
        else if (n == "highlight")
            st.look.highlight =
                p > 0 && std::size_t(p) < colours_.size() ? nearestIndex(colours_[std::size_t(p)]) : 0;
        else if (n == "paperw")
            doc.page.pageWidth = std::clamp(p / 20.0, kMinPaper, kMaxPaper);
        else if (n == "paperh")
            doc.page.pageHeight = std::clamp(p / 20.0, kMinPaper, kMaxPaper);
        else if (n == "margl")
            doc.page.left = measure(p);
        else if (n == "margr")
            doc.page.right = measure(p);
        else if (n == "margt")
            doc.page.top = measure(p);
        else if (n == "margb")
            doc.page.bottom = measure(p);
        else if (n == "headery")
            doc.page.header = measure(p);
        else if (n == "deftab" && p > 0)
            doc.defaultTab = p / 20.0;
        else if (n == "landscape")
            landscape_ = true;
    }

public:
    // Only noted while reading. The paper size may come before or after \landscape, so readRtf()
    // applies it once everything is read.
    bool landscape_ = false;

private:
    // Takes the text directly in the group and not that of nested groups, so the hex digits of an
    // embedded picture do not become part of a property's value.
    static std::string allText(const Node& g) {
        std::string out;
        for (const Node& c : g.children)
            if (c.kind == Node::Kind::Text) out += c.word;
        return out;
    }

    // Reads a shape in two steps: scan() gathers edges, properties and text from the nested
    // groups, then size, kind and direction are worked out, as these need values that may come in
    // any order.
    void shape(const Node& g, const State& st) {
        auto s = std::make_shared<Shape>();
        s->inHeader = st.header;
        // The anchor is the end of the body as read so far, so shapes must be met in the order of
        // the file. Since the writer puts a body shape at the start of its page, it comes back
        // anchored there.
        s->anchor = doc.body->addAnchor(doc.body->size());
        int type = 1;
        bool flipH = false, flipV = false;
        double right = 0, bottom = 0;
        // A std::function, because the lambda calls itself to go down into groups such as shpinst
        // that are neither a property nor the text.
        std::function<void(const Node&)> scan = [&](const Node& n) {
            for (const Node& c : n.children) {
                if (c.kind == Node::Kind::Word) {
                    if (c.word == "shpleft")
                        s->left = c.param / 20.0;
                    else if (c.word == "shptop")
                        s->top = c.param / 20.0;
                    else if (c.word == "shpright")
                        right = c.param / 20.0;
                    else if (c.word == "shpbottom")
                        bottom = c.param / 20.0;
                    else if (c.word == "shpbxpage")
                        s->relativeH = 1;
                    else if (c.word == "shpbypage")
                        s->relativeV = 1;
                } else if (c.kind == Node::Kind::Group) {
                    const Node* w = firstWord(c);
                    if (w && w->word == "sp")
                        shapeProperty(c, *s, type, flipH, flipV);
                    else if (w && w->word == "shptxt") {
                        // The frame's text becomes a story of its own, read with a fresh format.
                        // The inner state is marked as header so that a page break in it turns
                        // into a paragraph mark.
                        s->text = std::make_shared<Story>();
                        State inner{s->text.get(), {}, {}, true};
                        walk(c, inner);
                        // The frame's last paragraph mark is the frame's end, not a paragraph of its own.
                        if (s->text->size() > 0 && s->text->text().view().back() == '\r')
                            s->text->erase(s->text->size() - 1, s->text->size());
                    } else
                        scan(c);
                }
            }
        };
        scan(g);
        // The file gives edges and the shape keeps sizes, so this has to wait until both edges are
        // known. Right 2000 and left 1200 twips are 100 and 60 points, a width of 40.
        s->width = right - s->left;
        s->height = bottom - s->top;
        if (type == 202)
            s->kind = Shape::Kind::TextBox;
        else if (type == 20) {
            s->kind = Shape::Kind::Line;
            // Undoes what the writer did for lines drawn leftwards or upwards: the start moves to
            // the far edge and the size turns negative. The flags have no effect on other kinds of
            // shape.
            if (flipH) {
                s->left = right;
                s->width = -s->width;
            }
            if (flipV) {
                s->top = bottom;
                s->height = -s->height;
            }
        } else
            s->type = type == 3 ? 9 : 1;
        // A text box without a text group still gets an empty story, so that code working with
        // text boxes finds one.
        if (s->kind == Shape::Kind::TextBox && !s->text) s->text = std::make_shared<Story>();
        doc.shapes.push_back(s);
    }

    // Gathers name and value first and acts after the loop, since the meaning of the value depends
    // on the name. Names without a case are ignored.
    void shapeProperty(const Node& sp, Shape& s, int& type, bool& flipH, bool& flipV) {
        std::string name, value;
        const Node* pictNode = nullptr;
        for (const Node& c : sp.children) {
            if (c.kind != Node::Kind::Group) continue;
            const Node* w = firstWord(c);
            if (w && w->word == "sn") name = Text(allText(c)).trimmed().str();
            if (w && w->word == "sv") {
                value = Text(allText(c)).trimmed().str();
                // A picture's value is a nested group rather than text. The pointer leads into the
                // parsed tree, which outlives this call.
                for (const Node& d : c.children)
                    if (d.kind == Node::Kind::Group && firstWord(d) && firstWord(d)->word == "pict")
                        pictNode = &d;
            }
        }
        // A value that is no number gives 0. The cases below undo the writer's scaling:
        // fillOpacity 49152 is a transparency of 0.25, and lineWidth 9525 is 0.75 points.
        const long v = std::strtol(value.c_str(), nullptr, 10);
        if (name == "shapeType")
            type = int(v);
        else if (name == "fFlipH")
            flipH = v != 0;
        else if (name == "fFlipV")
            flipV = v != 0;
        else if (name == "rotation")
            s.rotation = v / 65536.0;
        else if (name == "fFilled")
            s.fill.visible = v != 0;
        else if (name == "fillColor")
            s.fill.fore = std::uint32_t(v) & 0xFFFFFF;
        else if (name == "fillOpacity")
            s.fill.transparency = 1 - v / 65536.0;
        else if (name == "fLine")
            s.line.visible = v != 0;
        else if (name == "lineColor")
            s.line.fore = std::uint32_t(v) & 0xFFFFFF;
        else if (name == "lineWidth")
            s.line.weight = v / 12700.0;
        else if (name == "lineDashing") {
            // Indexed by the file's value 0 to 6. Both 2 and 3 give style 5, while the writer uses
            // only 3 for it; values outside the range give style 1.
            static const int dash[] = {1, 4, 5, 5, 6, 3, 2};
            s.line.dash = v >= 0 && v <= 6 ? dash[v] : 1;
        } else if (name == "pib" && pictNode)
            picture(*pictNode, s);
    }

    // An embedded picture goes to a file of its own, which the shape then shows. Only PNG and JPEG
    // pictures are kept: metafiles, device-independent bitmaps and the like are left out, so that
    // no file of another kind is taken for a JPEG, and the shape keeps its outline.
    void picture(const Node& pict, Shape& s) {
        bool png = false, jpeg = false;
        std::string hex;
        for (const Node& c : pict.children) {
            if (c.kind == Node::Kind::Word && c.word == "pngblip") png = true;
            if (c.kind == Node::Kind::Word && c.word == "jpegblip") jpeg = true;
            if (c.kind == Node::Kind::Text) hex += c.word;
        }
        // Leaves when neither kind is named, and also when both are, as the extension of the file
        // could not be chosen then.
        if (png == jpeg) return;
        std::string bytes;
        // Two digits make one byte, and characters that are no hex digit, such as spaces between
        // pairs, are stepped over. A single digit left at the end is dropped.
        for (std::size_t i = 0; i + 1 < hex.size();) {
            if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) {
                ++i;
                continue;
            }
            bytes.push_back(char(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)));
            i += 2;
        }
        // Named for this process and numbered across documents, so that no two share one; the
        // document removes them when it is let go.
        static long long pictures = 0;
        host::makeFolder("TEMP");
        Text file;
        // Counts on until a name is free, so a file left behind by an earlier process with the
        // same id is not overwritten.
        do
            file = "TEMP\\wrdpic"_t + Text(std::to_string(host::processId())) + "_" +
                   Text(std::to_string(++pictures)) + (png ? ".png" : ".jpg");
        while (host::fileExists(file.view()));
        // Only a file that was written in full is shown by the shape and handed to the document's
        // list for removal; otherwise the shape stays without a picture.
        if (host::replaceFile(file.view(), bytes) == 0) {
            s.fill.picture = file;
            doc.scratch->add(file);
        }
    }
};

} // namespace

Text writeRtf(const Document& document) {
    return Writer(document).write();
}

std::optional<Document> readRtf(std::string_view bytes) {
    // The signature must stand at the very first byte. Shorter input is no problem, since substr()
    // gives what there is and the comparison fails.
    if (bytes.substr(0, 5) != "{\\rtf") return std::nullopt;
    const std::optional<Node> tree = parse(bytes);
    if (!tree) return std::nullopt;
    Reader reader;
    reader.read(*tree);
    // Both stories end in the mark that the writer adds to every paragraph. Left in, it would add
    // an empty paragraph to the document with each save and load.
    Story& body = *reader.doc.body;
    // Every paragraph is written with its mark: the last one's is the story's end.
    if (body.size() > 0 && body.text().view().back() == '\r') body.erase(body.size() - 1, body.size());
    Story& header = *reader.doc.header;
    if (header.size() > 0 && header.text().view().back() == '\r')
        header.erase(header.size() - 1, header.size());
    // The file has the paper as it lies, while the document keeps the upright size plus an
    // orientation. 15840 by 12240 twips with \landscape becomes width 612, height 792 and
    // orientation 1. Paper that is not wider than high is left alone, even with the word present.
    if (reader.landscape_ && reader.doc.page.pageWidth > reader.doc.page.pageHeight) {
        std::swap(reader.doc.page.pageWidth, reader.doc.page.pageHeight);
        reader.doc.page.orientation = 1;
    }
    // The move has to be spelled out: a member of a local object is not moved on return by itself
    // and would be copied.
    return std::move(reader.doc);
}

} // namespace output::word
