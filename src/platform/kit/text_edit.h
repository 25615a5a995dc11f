// Multi-line edit windows ("EDIT" with ES_MULTILINE) and rich-text windows ("RICHEDIT"): the
// selection, lines, clipboard, undo, scrolling and search that both have, and the character and
// paragraph formats and RTF of the rich ones. Positions count characters from 0 with every line
// break as two (CR LF), as the text that windowText answers; lines are the text's own lines.
#pragma once

#include "platform/kit/edit_field.h"
#include "platform/kit/kit.h"
#include "platform/kit/rtf.h"
#include "platform/kit/window.h"

namespace kit {

// The selection and caret (all 0 for a window that is not a text window).
EditSelection textSelection(Handle h);
// Selects from `start` to `end` with the caret at `end`, and scrolls it into view.
void setTextSelection(Handle h, int start, int end);
int textLength(Handle h);
int textLineCount(Handle h);
xb::Text textLine(Handle h, int line);  // "" past the end
int textLineIndex(Handle h, int line);  // the first character of the line; -1 past the end
int textLineFromChar(Handle h, int at); // the line that holds the character
// The most characters the window holds (line breaks count two); what typing, pasting or inserting
// would add beyond it is left out. 0 takes the limit away. Also for single-line edit windows.
void setTextLimit(Handle h, int characters);
// Replaces the selection by `text` (CR LF or LF line breaks), as one step that undo takes back.
void replaceTextSelection(Handle h, const xb::Text& text);

enum class TextEdit : std::uint8_t { Cut, Copy, Paste, Clear, Undo, Redo, SelectAll };
void textEdit(Handle h, TextEdit what);
bool textCanUndo(Handle h);
bool textCanRedo(Handle h);
bool textCanPaste(Handle h);
bool textModified(Handle h);
void setTextModified(Handle h, bool modified);
void setTextReadOnly(Handle h, bool readOnly);
// Scrolls by lines (or pages); negative goes up.
void scrollText(Handle h, int steps, bool pages);
// The character nearest a point of the window, and the point of a character.
int textCharFromPoint(Handle h, Point p);
Point textPointFromChar(Handle h, int at);
// Searches from `from` for `what`, down or up; the position of the hit or -1.
int textFind(Handle h, const xb::Text& what, int from, bool down, bool matchCase, bool wholeWord);

// --- rich text ---

// The look of characters; sizes in twips (points times 20), colours kNone for the window's own.
struct CharFormat {
    bool bold = false, italic = false, underline = false, strike = false;
    bool caps = false, super = false, sub = false, hidden = false, link = false;
    xb::Text face;
    int twips = 0;
    Colour colour = kNone, back = kNone;
};
// Which members of a CharFormat a change sets.
namespace cfm {
constexpr unsigned Bold = 1, Italic = 2, Underline = 4, Strike = 8, Caps = 0x10, Super = 0x20, Sub = 0x40,
                   Hidden = 0x80, Link = 0x100, Face = 0x200, Size = 0x400, Colour = 0x800, Back = 0x1000;
}
// The format at the start of the selection (at the caret when none).
CharFormat charFormat(Handle h);
// Sets the members in `mask` on the selection, or for what is typed next when nothing is selected.
void setCharFormat(Handle h, const CharFormat& format, unsigned mask);
// The size of characters typed where no other is set.
void setDefaultCharSize(Handle h, int twips);

// Paragraph format; indents and the tab stop in twips.
struct ParaFormat {
    rtf::Align align = rtf::Align::Left;
    int first = 0, left = 0, right = 0, tab = 0;
    bool bullet = false, numbered = false;
};
namespace pfm {
constexpr unsigned Align = 1, Indents = 2, Tab = 4, Bullet = 8, Numbered = 0x10;
}
// The format of the paragraph where the selection starts; changes go to every selected paragraph.
ParaFormat paraFormat(Handle h);
void setParaFormat(Handle h, const ParaFormat& format, unsigned mask);
void setTextBackground(Handle h, Colour pane);

// The whole text (or the selection) as a document, and a document put in place of the selection.
rtf::Document richDocument(Handle h, bool selectionOnly);
void insertRichDocument(Handle h, const rtf::Document& document);
// Replaces the whole text, which is then unmodified and has nothing to undo.
void setRichDocument(Handle h, const rtf::Document& document);
// The face and size in twips of the window's own font.
xb::Text textFace(Handle h);
int textFontTwips(Handle h);

} // namespace kit
