// TRichEdit's behaviour and what scripts see of it, with FONT2RTF, FONT2SIZE and SIZE2FONT.
#include "ui/rich_edit.h"

#include "core/upcalls.h"
#include "platform/kit/fonts.h"
#include "platform/kit/list_controls.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/pickers.h"
#include "platform/kit/rtf.h"
#include "platform/kit/system.h"
#include "platform/kit/text_edit.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "ui/message_boxes.h"
#include "ui/rich_text_printing.h"
#include "ui/values.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

using namespace kit;

namespace {

// Reads a script's number; anything else, an omitted argument included, gives the fallback. The
// indents, tab stop, font size and print margins rely on this for their defaults.
double real(const Value& v, double fallback = 0) {
    return v.isNumber() ? v.number() : fallback;
}
// An inch is 1440 twips and 2.54 cm, so a centimetre is about 567 twips. The result is rounded to
// a whole twip: 1.25 cm is 708.75, stored as 709.
int twipsOfCm(double cm) {
    return int(std::lround(cm * 567));
}
// Rounding to two decimals hides what twipsOfCm lost to whole twips: 709 / 567 is 1.2504, which
// scripts read back as the 1.25 they set.
double cmOfTwips(int twips) {
    return std::round(twips / 567.0 * 100) / 100;
}
// The floor for nSize wherever it is set through New, ReDefine or LimitText: a script asking for
// 1000 characters gets 32768.
constexpr long long kMinimumSize = 32768;

// The field's own font when it is given none.
Value defaultFont() {
    return newObject("TFONT", {Value(Text("Arial")), Value(0LL), Value(-13LL)});
}

// The link a click at `at` of a line falls on: a run without blanks that starts as a web, FTP or
// mail address does, less the punctuation that ends a sentence. "" when there is none.
Text linkAt(const Text& line, std::size_t at) {
    auto breaks = [](char c) {
        return c == ' ' || c == '\t' || c == '"' || c == '<' || c == '>' || c == '\'';
    };
    const std::string_view v = line.view();
    // A click past the end of the line or on a break belongs to no run. Past this test v[at] is
    // part of the run, so the run holds at least one character before the trimming.
    if (at >= v.size() || breaks(v[at])) return Text();
    std::size_t from = at, to = at;
    while (from > 0 && !breaks(v[from - 1]))
        --from;
    while (to < v.size() && !breaks(v[to]))
        ++to;
    std::string_view run = v.substr(from, to - from);
    while (!run.empty() && Text(".,;:!?)]").view().find(run.back()) != std::string_view::npos)
        run.remove_suffix(1);
    const Text lower = Text(run).lower();
    for (std::string_view start : {"http://", "https://", "ftp://", "mailto:", "www."})
        if (lower.view().starts_with(start) && lower.size() > start.size()) return Text(run);
    return Text();
}

// The runtime's file functions, which map the scripts' file names.
Value callFile(std::string_view function, std::vector<Value> args) {
    return xb::runtime().call(function, xb::Args(args));
}

} // namespace

// Scales by 10/13 and cuts towards zero, keeping the sign: -13 gives -10, and 20 gives 15 (from
// 15.38). SetFont2RTF drops the sign itself.
long long font2Rtf(long long height) {
    return xb::Value::wholePart(std::trunc(double(height) * 10 / 13));
}
// Turns points into a negative font height, 4/3 as large. For positive sizes the extra 1 makes the
// cut a rounding to nearest: 10 gives 13.33 and so -13, while 11 gives 14.67, cut to 14, plus 1,
// so -15.
long long font2Size(long long height) {
    const int extra = height % 3 == 2 || height % 3 == -1 ? 1 : 0; // (height + 1) % 3 == 0, without overflow
    return xb::Value::wholePart(-(std::trunc(double(height) * 4 / 3) + extra));
}
// The way back from font2Size, without the sign: -13 * 3 / 4 is -9.75, rounded to -10 and returned
// as 10; -15 gives -11.25 and so 11.
long long size2Font(double size) {
    return xb::Value::wholePart(std::fabs(std::round(size * 3 / 4)));
}

// New(nRow, nCol, bSetGet, oWnd, nWidth, nHeight, oFont, lPixel, cMsg, lHScroll, lReadOnly, bWhen,
// bValid, bChange, lDesign, cFile, nSize, nFormat, lNoURL, lTwenty, lNoBorder)
Value TRichEdit::New(Args a) {
    // p stays null when the parent is no TWindow; the size defaults below must then do without its
    // client area.
    TWindow* p = dynamic_cast<TWindow*>(a[3].isObject() ? a[3].object() : nullptr);
    const bool pixel = truth(a[7]), design = truth(a[14]);
    bSetGet = a[2];
    // The block called without arguments gives the starting text. An answer that is not text
    // leaves the field empty.
    const Value initial = a[2].isBlock() ? a[2].block()(xb::Args()) : Value();
    cCaption = initial.isText() ? initial : Value(Text());
    // Without lPixel the position counts cells 15 pixels high and 6 wide: row 4, column 10 is 60
    // pixels down and 60 across. Width and height are not scaled.
    const long long top = pixel ? coordinate(a[0]) : coordinate(a[0]) * 15;
    const long long left = pixel ? coordinate(a[1]) : coordinate(a[1]) * 6;
    Rect client = p && isWindow(p->handle()) ? clientRect(p->handle()) : Rect{0, 0, 400, 600};
    // A width or height left out takes the parent's whole client area, not what remains of it
    // right of and below the position.
    const long long width = a[4].isNumber() ? a[4].integer() : client.width();
    const long long height = a[5].isNumber() ? a[5].integer() : client.height();
    setBounds(top, left, width, height);
    lReadOnly = truth(a[10]);
    cFile = a[15].isText() ? a[15] : Value(Text());
    nSize = std::max(number(a[16], 1048576), kMinimumSize);
    nFormat = number(a[17], 2);
    lURL = !truth(a[18]);
    std::uint32_t s = ws::Child | ws::Visible | ws::TabStop | ws::VScroll | style::EditMultiLine;
    if (design) s |= ws::ClipSiblings;
    if (!truth(a[20])) s |= ws::Border;
    if (truth(a[9]))
        s |= ws::HScroll;
    else
        s |= style::EditWantReturn;
    oFont = a[6].isObject() ? a[6] : defaultFont();
    cMsg = a[8];
    bWhen = a[11];
    bValid = a[12];
    bChange = a[13];
    lDrag = Value(design);
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    // The system's window colours, as an edit field has them (not the dialog's grey).
    SetColor(Value(static_cast<long long>(systemColour(8))), Value(static_cast<long long>(systemColour(5))),
             Value());
    // Comes after the fields are set, because createIn ends in Default, which reads cFile, nSize
    // and lReadOnly and puts them into the window.
    place(a[3], "RICHEDIT", s);
    return self(this);
}

// ReDefine(nId, bSetGet, oWnd, nHelpId, oFont, cMsg, bWhen, cFile, nSize, nFormat, lNoURL,
// lReadOnly, bValid, bChange)
Value TRichEdit::ReDefine(Args a) {
    bSetGet = a[1];
    nHelpId = a[3];
    oFont = a[4].isObject() ? a[4] : defaultFont();
    cMsg = a[5];
    bWhen = a[6];
    cFile = a[7].isText() ? a[7] : Value(Text());
    nSize = std::max(number(a[8], 1048576), kMinimumSize);
    nFormat = number(a[9], 2);
    lURL = !truth(a[10]);
    lReadOnly = truth(a[11]);
    bValid = a[12];
    bChange = a[13];
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    SetColor(Value(static_cast<long long>(systemColour(8))), Value(static_cast<long long>(systemColour(5))),
             Value());
    // Set before Redefine, together with the fields above. The window settings that depend on them
    // are applied later, when Initiate runs Default on the dialog's control.
    kitClass_ = "RICHEDIT";
    Redefine(a[0], a[2]);
    return self(this);
}

// The path of a field made by New. Default needs a live window, so a creation that gave none
// leaves it out.
void TRichEdit::createIn(kit::Handle parentHandle) {
    TMultiGet::createIn(parentHandle);
    if (isWindow(handle())) Default();
}

// The path of a field made by ReDefine: Default runs after the base class has tied the object to
// the dialog's control, since only then is there a handle to work on.
Value TRichEdit::Initiate(long long dialog) {
    TMultiGet::Initiate(dialog);
    Default();
    return Value();
}

// Carries the object's settings over to a window that has just come into being. Both ways of
// making a field, createIn and Initiate, end here.
void TRichEdit::Default() {
    if (!isWindow(handle())) return;
    nHandle = static_cast<long long>(handle());
    TMultiGet::Default();
    // The kit takes an int, while nSize can hold more. The cap at 0x7FFFFFFF keeps a large size
    // from wrapping to a negative limit.
    setTextLimit(handle(), int(std::min<long long>(nSize(), 0x7FFFFFFF)));
    nDLLVer = 3;
    // Opens the features that test this flag: SetNumbering does nothing without it, and
    // SetAttribute2 leaves out caps and hidden. It is a script member too, so a script can change
    // it afterwards.
    lRE30 = true;
    setTextReadOnly(handle(), lReadOnly());
    // With a file named, its contents replace whatever text the field has at this point; without
    // one the text is left as it is.
    if (cFile.value().isText() && !cFile.value().text().empty()) LoadFile();
    setDefaultCharSize(handle(), textFontTwips(handle()));
}

// --- files ---

bool TRichEdit::IsRTF(const Value& file) {
    // Without a file name the field's own cFile is examined. The answer comes from the file's
    // bytes, so neither the extension nor nFormat has a say.
    const Value name = file.isText() ? file : cFile.value();
    if (!name.isText()) return false;
    Value bytes = callFile("MEMOREAD", {name});
    return bytes.isText() && rtf::isRtf(bytes.text().view());
}

// Both kinds of text become an rtf::Document first, so the field has one way in. With `insert` the
// document goes in at the selection, otherwise it replaces the whole content.
void TRichEdit::loadBytes(const Text& bytes, bool isRtf, bool insert) {
    rtf::Document d = isRtf ? rtf::read(bytes.view()) : rtf::fromPlain(bytes);
    if (insert)
        insertRichDocument(handle(), d);
    else
        setRichDocument(handle(), d);
}

// False means only that no file is named. A read that gives no text counts as empty data: the
// field is emptied and the answer is still true.
Value TRichEdit::LoadFile() {
    if (!cFile.value().isText() || cFile.value().text().empty()) return Value(false);
    Value bytes = callFile("MEMOREAD", {cFile.value()});
    const Text data = bytes.isText() ? bytes.text() : Text();
    loadBytes(data, rtf::isRtf(data.view()), false);
    // The field now holds what the file holds, so it counts as unmodified before Change lets
    // scripts look at it.
    setTextModified(handle(), false);
    Change();
    return Value(true);
}

Value TRichEdit::LoadRTF(const Value& file) {
    if (file.isText()) cFile = file;
    // This decides what SaveFile will write, not how the file is read: LoadFile goes by the
    // content, so a plain text loaded here is shown as plain and saved as RTF.
    nFormat = 2;
    return LoadFile();
}

Value TRichEdit::LoadTxt(const Value& file) {
    if (file.isText()) cFile = file;
    // As in LoadRTF, the format only counts for saving: an RTF file loaded here keeps its
    // formatting on screen, but SaveFile then writes the bare text.
    nFormat = 1;
    return LoadFile();
}

Value TRichEdit::SaveFile() {
    if (!cFile.value().isText() || cFile.value().text().empty()) return Value(false);
    // Format 1 writes the bare text and any other value RTF, of the whole document even when part
    // is selected. RTF counts font sizes in half points, hence the division by 10: 200 twips are
    // 10 points, written as 20.
    const Text bytes = nFormat() == 1 ? windowText(handle())
                                      : rtf::write(richDocument(handle(), false), textFace(handle()),
                                                   textFontTwips(handle()) / 10);
    Value ok = callFile("MEMOWRIT", {cFile.value(), Value(bytes)});
    // The mark goes only after a successful write, so after a failed one IsModify still answers as
    // before and the text can be saved again.
    if (truth(ok)) setTextModified(handle(), false);
    return ok;
}

Value TRichEdit::InsertFile(const Value& file) {
    if (!file.isText()) return Value(false);
    Value bytes = callFile("MEMOREAD", {file});
    const Text data = bytes.isText() ? bytes.text() : Text();
    loadBytes(data, rtf::isRtf(data.view()), true);
    // Inserted text is an edit, unlike a loaded file: it is written back, and the modified mark is
    // not cleared here.
    writeBack();
    Change();
    return Value(true);
}

// An RTF or plain text put in place of the selection.
void TRichEdit::InsertRTF(const Text& text) {
    loadBytes(text, rtf::isRtf(text.view()), true);
    writeBack();
    Change();
}

bool TRichEdit::IsModify() {
    return textModified(handle());
}
// Called without an argument it marks the text as modified; SetClear is the opposite.
void TRichEdit::SetModify(const Value& on) {
    setTextModified(handle(), truth(on, true));
}
void TRichEdit::SetClear() {
    setTextModified(handle(), false);
}

// --- editing ---

bool TRichEdit::CanCopy() {
    return selection();
}
bool TRichEdit::CanCut() {
    return selection() && !lReadOnly();
}
bool TRichEdit::CanDel() {
    return selection() && !lReadOnly();
}
bool TRichEdit::CanPaste() {
    return !lReadOnly() && textCanPaste(handle());
}
bool TRichEdit::CanUndo() {
    return textCanUndo(handle());
}
bool TRichEdit::CanRedo() {
    return textCanRedo(handle());
}
Value TRichEdit::Change() {
    return changeBlock(Value(), Value());
}
void TRichEdit::ReDo() {
    if (!lReadOnly()) edited([this] { textEdit(handle(), TextEdit::Redo); });
}
void TRichEdit::UnDo() {
    if (!lReadOnly()) edited([this] { textEdit(handle(), TextEdit::Undo); });
}
void TRichEdit::Paste(const Value& text) {
    // Given text travels through the clipboard, replacing what was there, and this happens even
    // when the field is read-only and the paste itself is refused below.
    if (text.isText()) setClipboardText(text.text());
    if (lReadOnly()) return;
    edited([this] { textEdit(handle(), TextEdit::Paste); });
}
void TRichEdit::LimitText(const Value& size) {
    // An argument that is no number keeps the present size. The window has to be told as well,
    // since it holds a limit of its own besides nSize, which KeyChar tests.
    nSize = std::max(number(size, nSize()), kMinimumSize);
    setTextLimit(handle(), int(std::min<long long>(nSize(), 0x7FFFFFFF)));
}
// Accepts the call and ignores the number, so scripts that set an undo limit keep running.
void TRichEdit::LimitUnDo(const Value&) {}
void TRichEdit::SetReadOnly(const Value& on) {
    lReadOnly = truth(on, true);
    setTextReadOnly(handle(), lReadOnly());
}

// --- positions and text ---

long long TRichEdit::GetPos() {
    return textSelection(handle()).caret;
}
void TRichEdit::SetPos(const Value& at) {
    const int p = int(number(at));
    setTextSelection(handle(), p, p);
}
// Offsets count from 0 and the end is exclusive, as GetTextRange takes them: the first three
// characters are {0, 3}.
Value TRichEdit::GetSelection() {
    EditSelection s = textSelection(handle());
    return Value(xb::Array{Value(static_cast<long long>(s.start)), Value(static_cast<long long>(s.end))});
}
void TRichEdit::SetSelection(const Value& start, const Value& end) {
    // Without an end the selection is empty, which just puts the caret at the start.
    setTextSelection(handle(), int(number(start)), int(number(end, number(start))));
}
bool TRichEdit::IsSelection() {
    return selection();
}
Text TRichEdit::GetTextRange(long long start, long long end) {
    const Text all = GetText();
    // The end is clamped against the clamped start, so the length below cannot go negative. With
    // "abcdef", 2 and 99 give "cdef", while 4 and 2 give "".
    start = std::clamp(start, 0LL, static_cast<long long>(all.size()));
    end = std::clamp(end, start, static_cast<long long>(all.size()));
    return all.substr(std::size_t(start), std::size_t(end - start));
}
void TRichEdit::GoToLine(long long line) {
    GoTo(line);
}
Value TRichEdit::GetPosFromChar(long long at) {
    Point p = textPointFromChar(handle(), int(at));
    // Row before column, the order in which scripts give positions, so y comes first.
    return Value(xb::Array{Value(static_cast<long long>(p.y)), Value(static_cast<long long>(p.x))});
}

// --- find and replace ---

// Find(cText, lDown, lCase, lWord): selects the next hit from the selection.
Value TRichEdit::Find(Args a) {
    if (!a[0].isText() || a[0].text().empty()) return Value(false);
    const bool down = truth(a[1], true);
    const EditSelection s = textSelection(handle());
    // Searching down starts at the end of the selection and up at its start. As a hit gets
    // selected, this makes a repeated call move on to the next one instead of finding the same
    // text again.
    const int hit = textFind(handle(), a[0].text(), down ? s.end : s.start, down, truth(a[2]), truth(a[3]));
    if (hit < 0) {
        messageBox(handle(), Text("String not found: ") + a[0].text(), "Find", mb::Ok | mb::IconInformation);
        return Value(false);
    }
    // Leaves the hit selected, which is both what the user sees and where the next Find starts.
    setTextSelection(handle(), hit, hit + int(a[0].text().size()));
    Change();
    return Value(true);
}

// ReplaceAll(cText, lCase, lWord, cNew): every hit from the top.
long long TRichEdit::ReplaceAll(Args a) {
    if (!a[0].isText() || a[0].text().empty() || lReadOnly()) return 0;
    const Text what = a[0].text(), with = a[3].isText() ? a[3].text() : Text();
    long long count = 0;
    int from = 0;
    while (true) {
        const int hit = textFind(handle(), what, from, true, truth(a[1]), truth(a[2]));
        if (hit < 0) break;
        setTextSelection(handle(), hit, hit + int(what.size()));
        replaceTextSelection(handle(), with);
        // Goes on behind the new text, not behind the old. Replacing "a" with "aa" would otherwise
        // find its own output and never end.
        from = hit + int(with.size());
        ++count;
    }
    // Writing back, Change and the message come once after the loop, not for each hit; with no hit
    // there is nothing to report and the call ends silently with 0.
    if (count) {
        writeBack();
        Change();
        messageBox(handle(), Text("Number of replaces: ") + Text(std::to_string(count)), "Replace",
                   mb::Ok | mb::IconInformation);
    }
    return count;
}

void TRichEdit::ReplaceSel(const Text& text) {
    Replace(text);
}

// --- characters ---

void TRichEdit::setEffect(unsigned mask, bool on) {
    CharFormat f;
    // Setting them together is harmless, because setCharFormat applies only the effects named in
    // the mask; the others keep their state in the text.
    f.bold = f.italic = f.underline = f.strike = f.caps = f.super = f.sub = f.hidden = f.link = on;
    setCharFormat(handle(), f, mask);
    Change();
}

// SetAttribute(lBold, lItalic, lUnderline, lStrikeOut, lOn)
void TRichEdit::SetAttribute(Args a) {
    // The first four flags choose which effects are touched and the fifth says on or off, on by
    // default. (true, false, true) turns on bold and underline and leaves italic alone; it does
    // not clear it.
    unsigned mask = 0;
    if (truth(a[0])) mask |= cfm::Bold;
    if (truth(a[1])) mask |= cfm::Italic;
    if (truth(a[2])) mask |= cfm::Underline;
    if (truth(a[3])) mask |= cfm::Strike;
    // With no effect chosen the text is not touched and Change does not run.
    if (mask) setEffect(mask, truth(a[4], true));
}

// SetAttribute2(lCaps, lSuper, lSub, lHidden, lLink, lOn)
void TRichEdit::SetAttribute2(Args a) {
    unsigned mask = 0;
    if (truth(a[0]) && lRE30()) mask |= cfm::Caps;
    if (truth(a[1])) mask |= cfm::Super;
    if (truth(a[2])) mask |= cfm::Sub;
    if (truth(a[3]) && lRE30()) mask |= cfm::Hidden;
    if (truth(a[4])) mask |= cfm::Link;
    if (mask) setEffect(mask, truth(a[5], true));
}

// {cFace, nPoints, lBold, lItalic, lUnderline, lStrikeOut, nColour}
Value TRichEdit::GetCharFormat() {
    CharFormat f = charFormat(handle());
    // A point is 20 twips, and dividing by 20.0 keeps half points: 210 twips read as 10.5. Text
    // without a colour of its own reports system colour 8, the text colour New gives the field.
    return Value(xb::Array{Value(f.face), Value(f.twips / 20.0), Value(f.bold), Value(f.italic),
                           Value(f.underline), Value(f.strike),
                           Value(static_cast<long long>(f.colour == kNone ? systemColour(8) : f.colour))});
}

void TRichEdit::SetFontName(const Text& face) {
    CharFormat f;
    f.face = face;
    setCharFormat(handle(), f, cfm::Face);
    Change();
}
void TRichEdit::SetFontSize(const Value& points) {
    CharFormat f;
    // Rounded to whole twips, so 10.5 points become 210. A size that is no number means 10 points.
    f.twips = int(std::lround(real(points, 10) * 20));
    setCharFormat(handle(), f, cfm::Size);
    Change();
}
void TRichEdit::SetTextColor(long long colour) {
    CharFormat f;
    f.colour = Colour(colour);
    setCharFormat(handle(), f, cfm::Colour);
    Change();
}
long long TRichEdit::GetTextColor() {
    CharFormat f = charFormat(handle());
    return f.colour == kNone ? systemColour(8) : f.colour;
}
void TRichEdit::SetHighlight(const Value& colour) {
    CharFormat f;
    // Anything but a number takes the highlight away. GetHighlight mirrors this by answering Nil
    // for text that has none.
    f.back = colour.isNumber() ? Colour(colour.integer()) : kNone;
    setCharFormat(handle(), f, cfm::Back);
    Change();
}
Value TRichEdit::GetHighlight() {
    CharFormat f = charFormat(handle());
    return f.back == kNone ? Value() : Value(static_cast<long long>(f.back));
}
void TRichEdit::SetBkGndColor(long long colour) {
    // Colours the field's whole background, where SetHighlight colours only the characters
    // formatted. The colour is kept in nClrPane as well as handed to the window.
    nClrPane = Value(colour);
    setTextBackground(handle(), Colour(colour));
}

// The font picker, filled with the selection's format; the choice goes to the selection.
Value TRichEdit::SetCharFormat() {
    CharFormat f = charFormat(handle());
    FontAttributes wanted;
    wanted.face = f.face;
    // The picker is given whole points as a font height: 210 twips divide to 10, which font2Size
    // makes -13. On the way back size2Font turns -13 into 10, so 200 twips are set.
    wanted.height = int(font2Size(f.twips / 20));
    wanted.weight = f.bold ? 700 : 0;
    wanted.italic = f.italic;
    wanted.underline = f.underline;
    wanted.strikeOut = f.strike;
    Colour colour = f.colour == kNone ? systemColour(8) : f.colour;
    // `wanted` and `colour` carry the present format in and the user's choice out. Cancelling
    // returns before the text is touched.
    if (!chooseFont(handle(), wanted, &colour)) return Value(false);
    CharFormat chosen;
    chosen.face = wanted.face;
    chosen.twips = int(size2Font(wanted.height) * 20);
    // The picker can offer weights between normal and bold; from 600 up they count as bold, as the
    // text only knows bold or not.
    chosen.bold = wanted.weight >= 600;
    chosen.italic = wanted.italic;
    chosen.underline = wanted.underline;
    chosen.strike = wanted.strikeOut;
    chosen.colour = colour;
    // The mask names each of these properties, so a selection of mixed faces, sizes or colours
    // comes out uniform.
    setCharFormat(handle(), chosen,
                  cfm::Face | cfm::Size | cfm::Bold | cfm::Italic | cfm::Underline | cfm::Strike |
                      cfm::Colour);
    Change();
    return Value(true);
}

void TRichEdit::SetFont2RTF(const Value& font) {
    if (!font.isObject()) return;
    Value height = font.object()->get(xb::runtime().symbol("nHeight"));
    // A font of height -13 gives -10 from font2Rtf, so 10 points or 200 twips. It sets the size
    // used as the default, not the format of the selection.
    setDefaultCharSize(handle(), int(std::llabs(font2Rtf(number(height))) * 20));
}

// --- paragraphs ---

void TRichEdit::SetAlign(const Value& align) {
    ParaFormat p;
    const long long n = number(align, 1);
    // 2 is right and 3 is centre; 1, a missing argument and other numbers mean left. The menu in
    // RButtonDown sends these same numbers.
    p.align = n == 2 ? rtf::Align::Right : n == 3 ? rtf::Align::Centre : rtf::Align::Left;
    setParaFormat(handle(), p, pfm::Align);
    Change();
}
long long TRichEdit::GetAlign() {
    // Answers with SetAlign's numbers, and with 4 for justified paragraphs, for which SetAlign has
    // no number.
    switch (paraFormat(handle()).align) {
    case rtf::Align::Right:
        return 2;
    case rtf::Align::Centre:
        return 3;
    case rtf::Align::Justify:
        return 4;
    default:
        return 1;
    }
}
void TRichEdit::SetBullet(const Value& on) {
    ParaFormat p;
    p.bullet = truth(on, true);
    setParaFormat(handle(), p, pfm::Bullet);
    Change();
}
bool TRichEdit::GetBullet() {
    return paraFormat(handle()).bullet;
}
void TRichEdit::SetNumbering(const Value& on) {
    if (!lRE30()) return;
    ParaFormat p;
    p.numbered = truth(on, true);
    setParaFormat(handle(), p, pfm::Numbered);
    Change();
}
bool TRichEdit::GetNumbering() {
    return paraFormat(handle()).numbered;
}
// The order is first, right, left. The three are applied together, so one left out becomes 0
// rather than keeping its value.
void TRichEdit::SetIndent(const Value& first, const Value& right, const Value& left) {
    ParaFormat p;
    p.first = twipsOfCm(real(first));
    p.right = twipsOfCm(real(right));
    p.left = twipsOfCm(real(left));
    setParaFormat(handle(), p, pfm::Indents);
    Change();
}
// {nFirst, nRight, nLeft} in centimetres.
Value TRichEdit::GetIndent() {
    ParaFormat p = paraFormat(handle());
    return Value(xb::Array{Value(cmOfTwips(p.first)), Value(cmOfTwips(p.right)), Value(cmOfTwips(p.left))});
}
void TRichEdit::SetTabStop(const Value& cm) {
    ParaFormat p;
    p.tab = twipsOfCm(real(cm, 1.25));
    setParaFormat(handle(), p, pfm::Tab);
    Change();
}
double TRichEdit::GetTabStop() {
    ParaFormat p = paraFormat(handle());
    // A tab of 0 means the paragraph sets none; the answer is then 1.25 cm, the same default
    // SetTabStop uses.
    return p.tab ? cmOfTwips(p.tab) : 1.25;
}
void TRichEdit::PageSetup(Args a) {
    // Only stored here, in the order top, left, bottom, right, until Print reads them. A side that
    // is not given is 25, which is also what Print uses when PageSetup was never called.
    margins_ = Value(xb::Array{Value(number(a[0], 25)), Value(number(a[1], 25)), Value(number(a[2], 25)),
                               Value(number(a[3], 25))});
}

// Prints the text (or the selection) through the printing layer, the user choosing the printer.
Value TRichEdit::Print(Args a) {
    const Text title = a[0].isText() ? a[0].text() : Text("Brivant - Richedit file");
    Value printer;
    // The printing functions are called by name, so they are looked up first. If they are missing,
    // or give no printer object, dc stays 0 and the user gets the message below.
    if (core::upcall::defined("PRINTBEGIN"))
        printer = core::upcall::callByName("PRINTBEGIN", {Value(title), Value(true)});
    const long long dc = printer.isObject() ? number(printer.object()->get(xb::runtime().symbol("hDC"))) : 0;
    if (!dc) {
        messageBox(handle(), "Printer not ready!", "Error", mb::Ok | mb::IconStop);
        return Value(false);
    }
    RichPrintJob job;
    job.dc = dc;
    job.face = textFace(handle());
    job.twips = textFontTwips(handle());
    const xb::Array margins = margins_.isArray() ? margins_.array() : xb::Array{};
    // This order must match the one PageSetup stores, as the loop fills the sides by index.
    double* sides[] = {&job.marginTop, &job.marginLeft, &job.marginBottom, &job.marginRight};
    for (std::size_t i = 0; i < 4; ++i)
        *sides[i] = real(i < margins.size() ? margins[i] : Value(), 25);
    // printRichDocument decides where pages break and calls these around them, so the printing
    // layer's calls run PRINTBEGIN, PAGEBEGIN and PAGEEND for the pages, then PRINTEND.
    job.beginPage = [] { core::upcall::callByName("PAGEBEGIN", {}); };
    job.endPage = [] { core::upcall::callByName("PAGEEND", {}); };
    // With a selection only that part is printed, otherwise the whole document.
    printRichDocument(richDocument(handle(), selection()), job);
    core::upcall::callByName("PRINTEND", {});
    return Value(true);
}

// --- keys, mouse and menu ---

Value TRichEdit::GetDlgCode(long long key) {
    // Called for what it does besides answering; its answer is dropped, as this field claims the
    // keys in any case.
    TControl::GetDlgCode(key);
    if (TWindow* p = parent()) p->nLastKey = Value(key);
    return Value(static_cast<long long>(dlgc::WantAllKeys));
}

Value TRichEdit::KeyDown(long long key, long long flags) {
    const bool shift = keyHeld(vk::Shift), control = keyHeld(vk::Control);
    // Both paste keys are taken here, so they pass through Paste and its read-only test, and the 0
    // keeps the base class from handling them again.
    if ((key == vk::Insert && shift) || (control && key == 'V')) {
        Paste(Value());
        return Value(0LL);
    }
    // These keys would alter the text, so a read-only field swallows them; the arrows and other
    // keys go on, and the user can still move and select.
    if (lReadOnly() && (key == vk::Back || key == vk::Delete || key == vk::Return)) return Value(0LL);
    return TMultiGet::KeyDown(key, flags);
}

Value TRichEdit::KeyChar(long long key, long long flags) {
    // A full field refuses printable characters only. Codes below 32, such as Backspace (8), still
    // pass, or the user could not make room again.
    if (!lReadOnly() && key >= 32 && textLength(handle()) >= nSize()) return Value(0LL);
    Value answer = TMultiGet::KeyChar(key, flags);
    if (lReadOnly()) return Value(0LL);
    // Posted rather than called, so the change is told after the handling of this key is over.
    if (answer.isNil()) postMessage(handle(), fm::Change, 0, 0);
    return answer;
}

Value TRichEdit::MouseWheel(long long keys, long long delta, long long, long long) {
    // A positive delta scrolls towards the start of the text, any other towards the end.
    scrollText(handle(), delta > 0 ? -1 : 1, (keys & 16) != 0);
    return Value(0LL);
}

Value TRichEdit::RButtonDown(long long row, long long col, long long flags) {
    // The focus change, the script's block and the menu's actions can run code that lets go of
    // this field; the reference keeps the object alive until the method returns.
    xb::Ref<xb::Object> hold(this);
    if (focusedWindow() != handle()) setFocus(handle());
    // The focus may not have come, for instance when another field keeps it. The menu acts on this
    // field, so it is not shown then.
    if (focusedWindow() != handle()) return Value(0LL);
    if (bRClicked.value().isBlock())
        return evaluate(bRClicked.value(), {Value(row), Value(col), Value(flags), self(this)});
    // Read once for the menu: the entries are enabled by the field's state as the menu opens,
    // which is also when the Can methods are asked.
    const bool writable = !lReadOnly();
    std::vector<MenuEntry> menu{
        {"&Deshacer", CanUndo(), [this] { UnDo(); }},
        {"&ReHacer", CanRedo(), [this] { ReDo(); }},
        {"&Copy", CanCopy(), [this] { Copy(); }},
        {"Co&rtar", CanCut(), [this] { Cut(); }},
        {"&Paste", CanPaste(), [this] { Paste(Value()); }},
        {"&Delete", CanDel(), [this] { Del(); }},
        {},
        {"&Font...", writable, [this] { SetCharFormat(); }},
        {"A&ling",
         writable,
         {},
         {{"&Left", writable, [this] { SetAlign(Value(1LL)); }},
          {"&Center", writable, [this] { SetAlign(Value(3LL)); }},
          {"&Right", writable, [this] { SetAlign(Value(2LL)); }}}},
        {},
        {"P&rint", true, [this] { Print({}); }},
        {},
        {"Select &All", true, [this] { SelectAll(); }},
    };
    popup(menu, row, col);
    return Value(0LL);
}

Value TRichEdit::HandleEvent(long long message, long long w, long long l) {
    switch (unsigned(message)) {
    case wm::LButtonUp: {
        // Posted, so it is handled after the base class has finished with the click.
        postMessage(handle(), fm::Change, 0, 0);
        xb::Ref<xb::Object> hold(this);
        Value answer = TMultiGet::HandleEvent(message, w, l);
        // Runs after the base class so that the selection is settled, which is how OpenLinkAt
        // tells a click from a drag. The handling above may have destroyed the window, hence the
        // test. The high word is the row, the low word the column.
        if (lURL() && isWindow(handle())) OpenLinkAt(highWord(l), lowWord(l));
        return answer;
    }
    case wm::LButtonDblClk:
    case wm::Size:
        postMessage(handle(), fm::Change, 0, 0);
        return TMultiGet::HandleEvent(message, w, l);
    case wm::MouseWheel:
        return MouseWheel(lowWord(w), highWord(w), lowWord(l), highWord(l));
    default:
        return TMultiGet::HandleEvent(message, w, l);
    }
}

// With automatic link detection, a click (not a selection) on a web, FTP or mail address opens it.
bool TRichEdit::OpenLinkAt(long long row, long long col) {
    const EditSelection sel = textSelection(handle());
    if (sel.start != sel.end) return false;
    const int at = textCharFromPoint(handle(), Point{int(col), int(row)});
    const int line = textLineFromChar(handle(), at);
    const int first = textLineIndex(handle(), line);
    // No line, or a position before its line, means the click hit no text. The test also keeps the
    // difference below from going negative and turning into a huge unsigned offset.
    if (first < 0 || at < first) return false;
    // linkAt counts within the line: character 131 in a line that starts at 120 is offset 11.
    const Text link = linkAt(textLine(handle(), line), std::size_t(at - first));
    if (link.empty()) return false;
    openAddress(link); // an address that cannot be opened is the desktop's to report
    return true;
}

// --- what scripts see ---

namespace {

// Adapts methods that take the raw argument list and return something a Value can be made from.
// Those returning nothing have wrappers of their own below, which answer Nil.
template <auto Method> Value withArgs(TRichEdit& r, Args a) {
    return (r.*Method)(a);
}
Value setAttribute(TRichEdit& r, Args a) {
    r.SetAttribute(a);
    return Value();
}
Value setAttribute2(TRichEdit& r, Args a) {
    r.SetAttribute2(a);
    return Value();
}
Value pageSetup(TRichEdit& r, Args a) {
    r.PageSetup(a);
    return Value();
}
Value keyDown(TRichEdit& r, long long key, long long flags) {
    return r.KeyDown(key, flags);
}
Value keyChar(TRichEdit& r, long long key, long long flags) {
    return r.KeyChar(key, flags);
}
// Answers Nil for the calls on embedded objects and pictures, so scripts that make them run on.
Value nothing(TRichEdit&, Args) {
    return Value();
}
// One instance for each effect, named by its mask bit. Called without an argument it turns the
// effect on.
template <unsigned Mask> Value effectOf(TRichEdit& r, const Value& on) {
    r.setEffect(Mask, truth(on, true));
    return Value();
}
// Without embedded objects, pasting "special" is pasting what the clipboard holds.
Value pasteSpecial(TRichEdit& r) {
    r.Paste(Value());
    return Value();
}
// A change of size is a change the field tells, as every key and click.
Value resize(TRichEdit& r, Value type, Value width, Value height) {
    // Posting first does not tell the change too early: the message waits in the queue until
    // ReSize is done.
    postMessage(r.handle(), fm::Change, 0, 0);
    return r.ReSize(std::move(type), std::move(width), std::move(height));
}
Value setAutoUrl(TRichEdit& r, const Value& on) {
    // The flag is read at each release of the mouse button, so the change counts from the next
    // click.
    r.lURL = truth(on, true);
    return Value();
}

} // namespace

void bindRichEdit(xb::Runtime& rt) {
    // TMULTIGET is named as the parent, the class TRichEdit builds on here too. Where a wrapper
    // stands in place of a method, as for Resize, scripts get the wrapper's behaviour and C++
    // callers do not.
    rt.defineClass<TRichEdit>("TRICHEDIT", "TMULTIGET")
        .member("cFile", &TRichEdit::cFile)
        .member("nHandle", &TRichEdit::nHandle)
        .member("nSize", &TRichEdit::nSize)
        .member("nFormat", &TRichEdit::nFormat)
        .member("lURL", &TRichEdit::lURL)
        .member("nDLLVer", &TRichEdit::nDLLVer)
        .member("lRE30", &TRichEdit::lRE30)
        .method("New", &withArgs<&TRichEdit::New>)
        .method("ReDefine", &withArgs<&TRichEdit::ReDefine>)
        .method("CanCopy", &TRichEdit::CanCopy)
        .method("CanCut", &TRichEdit::CanCut)
        .method("CanDel", &TRichEdit::CanDel)
        .method("CanPaste", &TRichEdit::CanPaste)
        .method("CanUndo", &TRichEdit::CanUndo)
        .method("CanRedo", &TRichEdit::CanRedo)
        .method("Change", &TRichEdit::Change)
        .method("Default", &TRichEdit::Default)
        .method("DLLVersion", &TRichEdit::DLLVersion)
        .method("Find", &withArgs<&TRichEdit::Find>)
        .method("GetAlign", &TRichEdit::GetAlign)
        .method("GetBullet", &TRichEdit::GetBullet)
        .method({"GetCharFormat", "GetCharFormat2"}, &TRichEdit::GetCharFormat)
        .method("GetDlgCode", &TRichEdit::GetDlgCode)
        .method("GetIndent", &TRichEdit::GetIndent)
        .method("GetHighlight", &TRichEdit::GetHighlight)
        .method("GetNumbering", &TRichEdit::GetNumbering)
        .method("GetPos", &TRichEdit::GetPos)
        .method("GetPosFromChar", &TRichEdit::GetPosFromChar)
        .method("GetSelection", &TRichEdit::GetSelection)
        .method("GetTabStop", &TRichEdit::GetTabStop)
        .method("GetTextRange", &TRichEdit::GetTextRange)
        .method("GetTextColor", &TRichEdit::GetTextColor)
        .method("GoToLine", &TRichEdit::GoToLine)
        .method("Initiate", &TRichEdit::Initiate)
        .method("InsertFile", &TRichEdit::InsertFile)
        .method("InsertRTF", &TRichEdit::InsertRTF)
        .method({"InsertObject", "SetOleInit", "SetOleUnInit", "SetOleCallback", "GetOleInterface",
                 "InsertPicture", "InsertBitmap", "Notify"},
                &nothing)
        .method("PasteSpecial", &pasteSpecial)
        .method("Resize", &resize)
        .method("IsModify", &TRichEdit::IsModify)
        .method("IsRTF", &TRichEdit::IsRTF)
        .method("IsSelection", &TRichEdit::IsSelection)
        .method("KeyChar", &keyChar)
        .method("KeyDown", &keyDown)
        .method("LimitText", &TRichEdit::LimitText)
        .method("LimitUnDo", &TRichEdit::LimitUnDo)
        .method("LoadFile", &TRichEdit::LoadFile)
        .method("LoadRTF", &TRichEdit::LoadRTF)
        .method("LoadTxt", &TRichEdit::LoadTxt)
        .method("MouseWheel", &TRichEdit::MouseWheel)
        .method("PageSetup", &pageSetup)
        .method("Paste", &TRichEdit::Paste)
        .method("Print", &withArgs<&TRichEdit::Print>)
        .method("RButtonDown", &TRichEdit::RButtonDown)
        .method("ReDo", &TRichEdit::ReDo)
        .method("ReplaceAll", &withArgs<&TRichEdit::ReplaceAll>)
        .method("SaveFile", &TRichEdit::SaveFile)
        .method("SetAlign", &TRichEdit::SetAlign)
        .method("SetAttribute", &setAttribute)
        .method("SetAttribute2", &setAttribute2)
        .method("SetBold", &effectOf<cfm::Bold>)
        .method("SetItalic", &effectOf<cfm::Italic>)
        .method("SetUnderline", &effectOf<cfm::Underline>)
        .method("SetStrikeOut", &effectOf<cfm::Strike>)
        .method("SetUpperCaps", &effectOf<cfm::Caps>)
        .method("SetSupScript", &effectOf<cfm::Super>)
        .method("SetSubScript", &effectOf<cfm::Sub>)
        .method("SetHiddenTxt", &effectOf<cfm::Hidden>)
        .method("SetHyperLink", &effectOf<cfm::Link>)
        .method("SetAutoUrlDetect", &setAutoUrl)
        .method("SetBkGndColor", &TRichEdit::SetBkGndColor)
        .method("SetBullet", &TRichEdit::SetBullet)
        .method("SetCharFormat", &TRichEdit::SetCharFormat)
        .method("SetClear", &TRichEdit::SetClear)
        .method("SetFontName", &TRichEdit::SetFontName)
        .method("SetFontSize", &TRichEdit::SetFontSize)
        .method("SetFont2RTF", &TRichEdit::SetFont2RTF)
        .method("SetHighlight", &TRichEdit::SetHighlight)
        .method("SetIndent", &TRichEdit::SetIndent)
        .method("SetModify", &TRichEdit::SetModify)
        .method("SetNumbering", &TRichEdit::SetNumbering)
        .method("SetPos", &TRichEdit::SetPos)
        .method("SetReadOnly", &TRichEdit::SetReadOnly)
        .method("SetSelection", &TRichEdit::SetSelection)
        .method("SetTabStop", &TRichEdit::SetTabStop)
        .method("SetTextColor", &TRichEdit::SetTextColor)
        .method("UnDo", &TRichEdit::UnDo)
        .method("HandleEvent", &TRichEdit::HandleEvent);
    // These are plain functions, callable without a field. SIZE2FONT takes a double so that a
    // fraction survives until size2Font rounds: 12.5 * 3 / 4 is 9.375 and gives 9.
    rt.function("FONT2RTF", [](long long height) { return font2Rtf(height); });
    rt.function("FONT2SIZE", [](long long height) { return font2Size(height); });
    rt.function("SIZE2FONT", [](double size) { return size2Font(size); });
}

} // namespace ui
