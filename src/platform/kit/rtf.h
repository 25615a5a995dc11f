// Rich text files: a small reader and writer of RTF for what our rich-text fields hold. Characters
// are Windows-1252 (\'xx escapes, \uN mapped to it where it can), with bold, italic, underline,
// strike-out, super- and subscript, capitals, hidden text, font face and size, text and background
// colour; paragraphs with alignment, first-line, left and right indents, a tab stop, bullets and
// numbering. Whatever else a file holds (pictures, styles, tables of the document's information) is
// read past. Nothing here depends on the widgets.
#pragma once

#include "platform/kit/kit.h"

#include <string_view>
#include <vector>

namespace kit::rtf {

constexpr Colour kAuto = 0xFFFFFFFFu; // the colour the reader chooses (\cf0)

struct Run {
    xb::Text text; // no paragraph breaks; a tab is '\t'
    bool bold = false, italic = false, underline = false, strike = false;
    bool super = false, sub = false, caps = false, hidden = false;
    xb::Text face;      // "" for the document's default face
    int halfPoints = 0; // 0 for the default size
    Colour colour = kAuto, back = kAuto;
    bool sameLook(const Run& o) const;
};

enum class Align : std::uint8_t { Left = 1, Right = 2, Centre = 3, Justify = 4 };

struct Paragraph {
    Align align = Align::Left;
    int first = 0, left = 0, right = 0; // indents in twips (567 a centimetre); first is relative to left
    int tab = 0;                        // the first tab stop in twips, 0 for none
    bool bullet = false, numbered = false;
    std::vector<Run> runs;
    xb::Text text() const;
};

struct Document {
    std::vector<Paragraph> paragraphs;
    xb::Text text() const; // the paragraphs joined by CR LF
};

// Whether these bytes begin as an RTF file does ("{\rtf").
bool isRtf(std::string_view bytes);
// Reads an RTF text; an unbalanced or truncated one gives what came before the fault.
Document read(std::string_view rtf);
// Writes the document as RTF with code page 1252; every paragraph ends with \par.
xb::Text write(const Document& document, const xb::Text& defaultFace = "Arial", int defaultHalfPoints = 20);
// A plain text as a document: one paragraph a line (CR LF, LF or CR), default look.
Document fromPlain(const xb::Text& text);

} // namespace kit::rtf
