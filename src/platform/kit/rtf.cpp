/*
 * Turns RTF bytes into a Document and a Document back into RTF. The reader walks its input once:
 * braces save and restore a State, backslashes lead to controlWord, and other bytes go to
 * character, which files them by destination as text, font names or colour entries. The look of
 * characters travels in the State, while paragraph formats live in the Reader and outlast a
 * closing brace. The font and colour tables have to come before the text that uses them. The
 * writer makes the body first and then puts the tables in front of it.
 */
#include "platform/kit/rtf.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>

namespace kit::rtf {

// Compares everything but the text, so that append can tell whether a character may join the last
// run.
bool Run::sameLook(const Run& o) const {
    return bold == o.bold && italic == o.italic && underline == o.underline && strike == o.strike &&
           super == o.super && sub == o.sub && caps == o.caps && hidden == o.hidden && face == o.face &&
           halfPoints == o.halfPoints && colour == o.colour && back == o.back;
}

xb::Text Paragraph::text() const {
    std::string s;
    for (const Run& r : runs)
        s += r.text.str();
    return xb::Text(s);
}

xb::Text Document::text() const {
    std::string s;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // The break goes between paragraphs, so none follows the last one.
        if (i) s += "\r\n";
        s += paragraphs[i].text().str();
    }
    return xb::Text(s);
}

bool isRtf(std::string_view bytes) {
    return bytes.starts_with("{\\rtf");
}

// Breaks separate lines rather than end them: "a\r\n" gives two paragraphs, the second without
// runs, and an empty text gives one paragraph without runs.
Document fromPlain(const xb::Text& text) {
    Document d;
    std::string_view v = text.view();
    std::string line;
    auto flush = [&] {
        Paragraph p;
        if (!line.empty()) p.runs.push_back(Run{.text = xb::Text(line)});
        d.paragraphs.push_back(std::move(p));
        line.clear();
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\r' || v[i] == '\n') {
            // CR LF is one break, so the LF is stepped over here; otherwise it would add an empty
            // paragraph.
            if (v[i] == '\r' && i + 1 < v.size() && v[i + 1] == '\n') ++i;
            flush();
        } else {
            line += v[i];
        }
    }
    flush();
    return d;
}

namespace {

// --- reading ---

enum class Dest : std::uint8_t { Text, FontTable, FontEntry, ColourTable, Bullet, Skip };

// What a group inherits at its opening brace and gives back at its closing one. The text of `run`
// is not used, just its look.
struct State {
    Dest dest = Dest::Text;
    Run run;
    // The number from \f, turned into a face when a character is appended; -1 means the default
    // face.
    int font = -1;
    int skipAfterUnicode = 1; // \ucN
};

// Good for one read: run() moves the document out at its end.
class Reader {
public:
    explicit Reader(std::string_view in)
        : in_(in) {}

    Document run() {
        std::vector<State> stack;
        State st;
        int pendingSkip = 0; // characters still to skip after a \uN
        while (pos_ < in_.size()) {
            char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                stack.push_back(st);
                // A group inside the font table is one font's entry. Groups nested deeper, or
                // inside the colour table, are skipped so that their text joins no name or colour.
                if (st.dest == Dest::FontTable)
                    st.dest = Dest::FontEntry;
                else if (st.dest == Dest::FontEntry || st.dest == Dest::ColourTable)
                    st.dest = Dest::Skip;
                pendingSkip = 0;
            } else if (c == '}') {
                ++pos_;
                // Must come before the State is restored, for it closes an entry that had no ";"
                // of its own.
                if (st.dest == Dest::FontEntry) endFontEntry();
                // A brace that closes nothing ends the reading; what was read so far is kept.
                if (stack.empty()) break;
                st = stack.back();
                stack.pop_back();
                pendingSkip = 0;
            } else if (c == '\\') {
                ++pos_;
                controlWord(st, stack, pendingSkip);
            } else if (c == '\r' || c == '\n') {
                // Bare line ends just lay out the file. They add no text and use up none of
                // pendingSkip.
                ++pos_;
            } else {
                ++pos_;
                if (pendingSkip > 0) {
                    --pendingSkip;
                    continue;
                }
                character(st, c);
            }
        }
        // Text after the last \par still makes a paragraph, but an empty remainder does not:
        // "a\par" gives one paragraph. Input without any text gives one empty paragraph.
        if (!paragraph_.runs.empty() || doc_.paragraphs.empty()) doc_.paragraphs.push_back(paragraph_);
        return std::move(doc_);
    }

private:
    std::string_view in_;
    std::size_t pos_ = 0;
    Document doc_;
    Paragraph paragraph_; // the paragraph being read; its format is the current one
    Paragraph format_;    // the paragraph format set since \pard, for the next paragraphs
    std::map<int, xb::Text> fonts_;
    std::vector<Colour> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    // Tells an entry with components from an empty one: "\red0\green0\blue0;" is black, while a
    // bare ";" is kAuto.
    bool colourSet_ = false;
    int entryFont_ = -1;
    std::string entryName_;

    // Runs at the ";" and again at the closing brace. The second call finds entryFont_ at -1 and
    // changes nothing.
    void endFontEntry() {
        if (entryFont_ >= 0 && !entryName_.empty()) {
            std::string name = entryName_;
            while (!name.empty() && (name.back() == ';' || name.back() == ' '))
                name.pop_back();
            fonts_[entryFont_] = xb::Text(name);
        }
        entryFont_ = -1;
        entryName_.clear();
    }

    // Text inside a bullet description or a skipped group falls to the default case and is
    // dropped.
    void character(State& st, char c) {
        switch (st.dest) {
        case Dest::Text:
            append(st, c);
            break;
        case Dest::FontTable:
        case Dest::FontEntry:
            if (c == ';') {
                endFontEntry();
            } else {
                entryName_ += c;
            }
            break;
        case Dest::ColourTable:
            // The ";" completes an entry, so ";\red255\green0\blue0;" makes entry 0 automatic and
            // entry 1 red. The components start again from 0 for the next one.
            if (c == ';') {
                colours_.push_back(colourSet_ ? rgb(red_, green_, blue_) : kAuto);
                red_ = green_ = blue_ = 0;
                colourSet_ = false;
            }
            break;
        default:
            break;
        }
    }

    void append(State& st, char c) {
        Run look = st.run;
        look.text = xb::Text();
        // A font number missing from the table gives the default face.
        look.face = st.font >= 0 && fonts_.count(st.font) ? fonts_[st.font] : xb::Text();
        if (paragraph_.runs.empty() || !paragraph_.runs.back().sameLook(look))
            paragraph_.runs.push_back(look);
        Run& r = paragraph_.runs.back();
        r.text = xb::Text(r.text.str() + c);
    }

    // The next paragraph starts with the format in force, as paragraphs keep it until \pard.
    void endParagraph() {
        doc_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = format_;
        paragraph_.runs.clear();
    }

    // Index 0 is the automatic colour whatever the table holds there; an index outside the table
    // gives the same.
    Colour colourAt(int index) const {
        return index > 0 && index < int(colours_.size()) ? colours_[std::size_t(index)] : kAuto;
    }

    // Starts just after the backslash and reads either a one-character symbol or a word with its
    // number. A backslash at the very end of the input is ignored.
    void controlWord(State& st, std::vector<State>& stack, int& pendingSkip) {
        if (pos_ >= in_.size()) return;
        char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
            case '\'': {
                int value = 0;
                // Takes up to two hex digits: \'e9 gives 14 * 16 + 9 = 233. Another character
                // stops the loop and stays in the input.
                for (int i = 0; i < 2 && pos_ < in_.size(); ++i, ++pos_) {
                    char h = in_[pos_];
                    int d = std::isdigit(static_cast<unsigned char>(h)) ? h - '0'
                            : (h >= 'a' && h <= 'f')                    ? h - 'a' + 10
                            : (h >= 'A' && h <= 'F')                    ? h - 'A' + 10
                                                                        : -1;
                    if (d < 0) break;
                    value = value * 16 + d;
                }
                if (pendingSkip > 0) {
                    --pendingSkip;
                } else {
                    character(st, char(value));
                }
                break;
            }
            case '*':
                // An optional destination: read past it unless it is one we know.
                if (!knownStar()) st.dest = Dest::Skip;
                break;
            case '~':
                // The no-break space of Windows-1252.
                character(st, char(0xA0));
                break;
            case '_':
                character(st, '-');
                break;
            case '\r':
            case '\n':
                // A backslash before a line end means \par.
                if (st.dest == Dest::Text) endParagraph();
                break;
            case '-':
                break;
            default:
                // Escaped braces arrive here, past the brace handling in run(), so they open and
                // close no group.
                character(st, c); // \\ \{ \}
                break;
            }
            return;
        }
        std::size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        std::string word(in_.substr(start, pos_ - start));
        bool hasNumber = false;
        long value = 0;
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            hasNumber = true;
            // The cap keeps the next step within 32 bits: 100000000 * 10 + 9 is below 2147483647.
            value = std::min(value * 10 + (in_[pos_] - '0'), 100000000L);
            ++pos_;
        }
        if (negative) value = -value;
        // One space belongs to the control word as its delimiter; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        const int n = int(value);
        // \b and \b1 switch bold on, \b0 switches it off.
        const bool on = !hasNumber || value != 0;
        (void)stack;

        // The word and its number had to be consumed first, but they have no effect here. The
        // group's closing brace brings the old destination back.
        if (st.dest == Dest::Skip) return;
        if (word == "fonttbl") {
            st.dest = Dest::FontTable;
        } else if (word == "colortbl") {
            st.dest = Dest::ColourTable;
        } else if (word == "stylesheet" || word == "info" || word == "pict" || word == "object" ||
                   word == "header" || word == "footer" || word == "headerl" || word == "headerr" ||
                   word == "footerl" || word == "footerr" || word == "pntext" || word == "listtable" ||
                   word == "listoverridetable" || word == "rsidtbl" || word == "generator" ||
                   word == "xmlnstbl" || word == "filetbl" || word == "themedata" || word == "fldinst" ||
                   word == "datastore" || word == "latentstyles" || word == "colorschememapping") {
            // Their contents would otherwise land in the text, such as the hex digits of a
            // picture. \pntext repeats a bullet or number that \pn describes. A field loses its
            // instruction, while its result is read as text.
            st.dest = Dest::Skip;
        } else if (word == "pn") {
            st.dest = Dest::Bullet;
        } else if (st.dest == Dest::Bullet) {
            if (word == "pnlvlblt") {
                // Set on both: the paragraph being read and those after it until \pard. Bullets
                // and numbering exclude each other.
                format_.bullet = paragraph_.bullet = true;
                format_.numbered = paragraph_.numbered = false;
            } else if (word == "pnlvlbody" || word == "pndec") {
                format_.numbered = paragraph_.numbered = true;
                format_.bullet = paragraph_.bullet = false;
            }
        } else if (st.dest == Dest::ColourTable) {
            if (word == "red") red_ = n, colourSet_ = true;
            if (word == "green") green_ = n, colourSet_ = true;
            if (word == "blue") blue_ = n, colourSet_ = true;
        } else if (st.dest == Dest::FontTable || st.dest == Dest::FontEntry) {
            // The same word selects a font in running text, so the table's destinations are tested
            // before format() is reached.
            if (word == "f") entryFont_ = n;
        } else if (word == "par" || word == "line") {
            // Other destinations were dealt with above, so this and the words below act on text. A
            // \line becomes a paragraph break, since runs hold none.
            endParagraph();
        } else if (word == "tab") {
            character(st, '\t');
        } else if (word == "u") {
            unicode(st, n < 0 ? n + 65536 : n);
            pendingSkip = st.skipAfterUnicode;
        } else if (word == "uc") {
            st.skipAfterUnicode = std::max(0, n);
        } else if (word == "emdash" || word == "endash") {
            // The named characters become their Windows-1252 codes.
            character(st, char(word == "emdash" ? 0x97 : 0x96));
        } else if (word == "bullet") {
            character(st, char(0x95));
        } else if (word == "lquote" || word == "rquote") {
            character(st, char(word == "lquote" ? 0x91 : 0x92));
        } else if (word == "ldblquote" || word == "rdblquote") {
            character(st, char(word == "ldblquote" ? 0x93 : 0x94));
        } else {
            format(st, word, n, hasNumber, on);
        }
    }

    // Called with pos_ just after the "*", so it looks at the word that follows without consuming
    // it.
    bool knownStar() const {
        // {\*\pn ...} describes a bullet or number; other starred groups are read past.
        return in_.substr(pos_).starts_with("\\pn") && !in_.substr(pos_).starts_with("\\pnseclvl");
    }

    // Encodes the code as UTF-8 for Text to convert: 8364 (0x20AC) becomes the bytes E2 82 AC.
    void unicode(State& st, int code) {
        std::string utf8;
        if (code < 0x80) {
            utf8 += char(code);
        } else if (code < 0x800) {
            utf8 += char(0xC0 | (code >> 6));
            utf8 += char(0x80 | (code & 0x3F));
        } else {
            utf8 += char(0xE0 | (code >> 12));
            utf8 += char(0x80 | ((code >> 6) & 0x3F));
            utf8 += char(0x80 | (code & 0x3F));
        }
        xb::Text t = xb::Text::fromUtf8(utf8);
        for (char c : t.view())
            character(st, c);
    }

    // Changes the look for the characters to come; runs already made stay as they are. Unknown
    // words are ignored.
    void format(State& st, const std::string& w, int n, bool hasNumber, bool on) {
        Run& r = st.run;
        if (w == "plain") {
            r = Run{};
            st.font = -1;
        } else if (w == "b") {
            r.bold = on;
        } else if (w == "i") {
            r.italic = on;
        } else if (w == "ul") {
            r.underline = on;
        } else if (w == "ulnone") {
            r.underline = false;
        } else if (w == "strike") {
            r.strike = on;
        } else if (w == "super") {
            // Superscript and subscript exclude each other, so setting one clears the other.
            r.super = on;
            r.sub = false;
        } else if (w == "sub") {
            r.sub = on;
            r.super = false;
        } else if (w == "nosupersub") {
            r.super = r.sub = false;
        } else if (w == "caps") {
            r.caps = on;
        } else if (w == "v") {
            r.hidden = on;
        } else if (w == "f" && hasNumber) {
            st.font = n;
        } else if (w == "fs" && hasNumber) {
            r.halfPoints = std::clamp(n, 0, 3276);
        } else if (w == "cf") {
            // Resolved at once, unlike the font number, so a later change to the colour table does
            // not affect it.
            r.colour = colourAt(n);
        } else if (w == "highlight" || w == "cb" || w == "chcbpat") {
            r.back = colourAt(n);
        } else if (w == "pard") {
            format_ = Paragraph{};
            setParagraph([](Paragraph& p) { p = Paragraph{}; });
        } else if (w == "ql" || w == "qr" || w == "qc" || w == "qj") {
            Align a = w == "qr"   ? Align::Right
                      : w == "qc" ? Align::Centre
                      : w == "qj" ? Align::Justify
                                  : Align::Left;
            setParagraph([a](Paragraph& p) { p.align = a; });
        } else if (w == "fi") {
            setParagraph([n](Paragraph& p) { p.first = n; });
        } else if (w == "li") {
            setParagraph([n](Paragraph& p) { p.left = n; });
        } else if (w == "ri") {
            setParagraph([n](Paragraph& p) { p.right = n; });
        } else if (w == "tx") {
            setParagraph([n](Paragraph& p) {
                // Only the first stop is kept: \tx567\tx1134 leaves 567 until \pard clears it.
                if (p.tab == 0) p.tab = n;
            });
        }
    }

    template <class F> void setParagraph(F change) {
        // The paragraph being read takes the format when it is still empty or the format comes
        // before its end, as readers of RTF do: the format at \par is the paragraph's.
        std::vector<Run> runs = std::move(paragraph_.runs);
        // The change may replace the whole Paragraph, as \pard does, so the runs are held aside
        // and put back.
        change(paragraph_);
        paragraph_.runs = std::move(runs);
        change(format_);
    }
};

// --- writing ---

void escape(std::string& out, std::string_view text) {
    // Unsigned, so that bytes from 0x80 up compare as such and print as two digits: 0xE9 becomes
    // \'e9.
    for (unsigned char c : text) {
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\t') {
            // The space ends the control word; without it a following letter would become part of
            // its name.
            out += "\\tab ";
        } else if (c >= 0x80 || c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\'%02x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
}

} // namespace

// Does not ask isRtf first: bytes without the header are read as text too.
Document read(std::string_view rtf) {
    return Reader(rtf).run();
}

// Defaults are written out, so a run with face "" and size 0 comes back from read() with the
// default face's name and size.
xb::Text write(const Document& doc, const xb::Text& defaultFace, int defaultHalfPoints) {
    // Entry 0 is the default face, which \deff0 names and runs without a face use.
    std::vector<xb::Text> faces{defaultFace.empty() ? xb::Text("Arial") : defaultFace};
    std::vector<Colour> colours;
    auto faceIndex = [&](const xb::Text& face) {
        if (face.empty()) return 0;
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i] == face) return int(i);
        faces.push_back(face);
        return int(faces.size() - 1);
    };
    auto colourIndex = [&](Colour c) {
        // Colours count from 1 because entry 0 is the automatic one, written as the bare ";" that
        // opens the table. Text and background colours share the table.
        if (c == kAuto) return 0;
        for (std::size_t i = 0; i < colours.size(); ++i)
            if (colours[i] == c) return int(i + 1);
        colours.push_back(c);
        return int(colours.size());
    };
    // The body first: it names the fonts and colours that the tables list.
    std::string body;
    for (const Paragraph& p : doc.paragraphs) {
        // Clears the previous paragraph's format, so what follows names just the differences from
        // the default; left alignment needs no word.
        body += "\\pard";
        if (p.align == Align::Right) body += "\\qr";
        if (p.align == Align::Centre) body += "\\qc";
        if (p.align == Align::Justify) body += "\\qj";
        if (p.first) body += "\\fi" + std::to_string(p.first);
        if (p.left) body += "\\li" + std::to_string(p.left);
        if (p.right) body += "\\ri" + std::to_string(p.right);
        if (p.tab) body += "\\tx" + std::to_string(p.tab);
        if (p.bullet) body += "{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'b7}}";
        if (p.numbered) body += "{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent0{\\pntxta.}}";
        body += ' ';
        for (const Run& r : p.runs) {
            // Every run is a group of its own, so its look ends at the brace and nothing has to be
            // switched off.
            body += "{\\f" + std::to_string(faceIndex(r.face));
            body += "\\fs" + std::to_string(r.halfPoints ? r.halfPoints : defaultHalfPoints);
            if (r.bold) body += "\\b";
            if (r.italic) body += "\\i";
            if (r.underline) body += "\\ul";
            if (r.strike) body += "\\strike";
            if (r.super) body += "\\super";
            if (r.sub) body += "\\sub";
            if (r.caps) body += "\\caps";
            if (r.hidden) body += "\\v";
            if (r.colour != kAuto) body += "\\cf" + std::to_string(colourIndex(r.colour));
            if (r.back != kAuto) body += "\\highlight" + std::to_string(colourIndex(r.back));
            // Ends the last control word: without the space, a text "5" after \fs20 would read as
            // \fs205.
            body += ' ';
            escape(body, r.text.view());
            body += '}';
        }
        // The last paragraph gets its \par as well; the reader makes no extra paragraph of the
        // empty rest.
        body += "\\par\r\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < faces.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
        escape(out, faces[i].view());
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    // Red is the low byte of a Colour: 0x0000FF is written as \red255\green0\blue0.
    for (Colour c : colours)
        out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
               std::to_string((c >> 16) & 0xFF) + ";";
    out += "}\r\n\\viewkind4\\uc1\r\n";
    out += body;
    out += "}\r\n";
    return xb::Text(out);
}

} // namespace kit::rtf
