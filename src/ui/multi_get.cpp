// TMultiGet's behaviour and what scripts see of it.
#include "ui/multi_get.h"

#include "core/upcalls.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/text_edit.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/dialog.h"
#include "ui/values.h"

#include <algorithm>
#include <utility>

namespace ui {

using namespace kit;

namespace {

// Answers 0 when there is no font object, which Default takes as the sign to try the parent's
// font.
long long fontOf(const Value& font) {
    return font.isObject() ? number(font.object()->get(xb::runtime().symbol("hFont"))) : 0;
}
// A number is shown as its integer. Nil and the types not handled here give an empty text, so a
// variable not yet filled shows as an empty field.
Text asText(const Value& v) {
    if (v.isText()) return v.text();
    if (v.isNil()) return Text();
    return v.isNumber() ? Text(std::to_string(v.integer())) : Text();
}

constexpr int kLinesPerPage = 60;

} // namespace

// New(nRow, nCol, bSetGet, oWnd, nWidth, nHeight, oFont, lHScroll, nClrText, nClrPane, oCursor,
// lPixel, cMsg, lUpdate, bWhen, lCenter, lRight, lReadOnly, bValid, bChange, lDesign, lNoBorder,
// lNoVScroll)
Value TMultiGet::New(Args a) {
    const bool pixel = truth(a[11]), readOnly = truth(a[17]), design = truth(a[20]);
    bSetGet = a[2];
    cCaption = Value(asText(a[2].isBlock() ? a[2].block()(xb::Args()) : Value()));
    // Without lPixel, row and column count cells 13 pixels high and 8 wide: row 2, column 10 gives
    // top 26, left 80. Width and height are not scaled in either case.
    const long long top = pixel ? coordinate(a[0]) : coordinate(a[0]) * 13;
    const long long left = pixel ? coordinate(a[1]) : coordinate(a[1]) * 8;
    const long long height = a[5].isNumber() ? a[5].integer() : 11;
    // With no width given the starting text sets it, 3.5 for each character and cut to a whole
    // number: 25 characters give 87.
    const long long width = a[4].isNumber()
                                ? a[4].integer()
                                : static_cast<long long>(double(cCaption.value().text().size()) * 3.5);
    setBounds(top, left, width, height);
    lReadOnly = readOnly;

    std::uint32_t s = ws::Child | ws::Visible | style::EditWantReturn | style::EditMultiLine;
    if (!readOnly) s |= ws::TabStop;
    if (readOnly) s |= style::EditReadOnly;
    // lNoBorder and lNoVScroll are negative switches, so a call that leaves them out gets a border
    // and a vertical scroll bar.
    if (!truth(a[21])) s |= ws::Border;
    if (!truth(a[22])) s |= ws::VScroll;
    if (design) s |= ws::ClipSiblings;
    if (truth(a[7])) s |= ws::HScroll;
    // When both are asked for, centring wins over right alignment.
    if (truth(a[15]))
        s |= style::EditCenter;
    else if (truth(a[16]))
        s |= style::EditRight;

    if (a[6].isObject()) oFont = a[6];
    if (a[10].isObject()) oCursor = a[10];
    cMsg = a[12];
    lUpdate = Value(truth(a[13]));
    bWhen = a[14];
    bValid = a[18];
    bChange = a[19];
    lDrag = Value(design);
    // Asks for all keys, so that Return, Tab and the arrows reach this field instead of being used
    // up by the dialog's own keyboard handling.
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    SetColor(a[8].isNumber() ? a[8] : Value(static_cast<long long>(systemColour(8))),
             a[9].isNumber() ? a[9] : Value(static_cast<long long>(systemColour(5))), Value());
    place(a[3], "EDIT", s);
    return self(this);
}

// ReDefine(nId, bSetGet, oWnd, nHelpId, nClrText, nClrPane, oFont, oCursor, cMsg, lUpdate, bWhen,
// lReadOnly, bValid, bChange)
Value TMultiGet::ReDefine(Args a) {
    // There are no bounds or styles to take here: the control comes from the dialog by its id.
    // What depends on the window, such as its read-only style, waits for Initiate.
    bSetGet = a[1];
    nHelpId = a[3];
    if (a[6].isObject()) oFont = a[6];
    if (a[7].isObject()) oCursor = a[7];
    cMsg = a[8];
    lUpdate = Value(truth(a[9]));
    bWhen = a[10];
    lReadOnly = truth(a[11]);
    bValid = a[12];
    bChange = a[13];
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    SetColor(a[4].isNumber() ? a[4] : Value(static_cast<long long>(systemColour(8))),
             a[5].isNumber() ? a[5] : Value(static_cast<long long>(systemColour(5))), Value());
    kitClass_ = "EDIT";
    Redefine(a[0], a[2]);
    return self(this);
}

// The font and the text need the window, so they follow its creation. The modified mark is cleared
// after Refresh, so that filling in the starting value does not count as an edit.
void TMultiGet::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    if (!isWindow(handle())) return;
    hHeap = static_cast<long long>(handle());
    Default();
    Refresh(Value());
    setTextModified(handle(), false);
    if (truth(lDrag.value())) CheckDots();
}

// The read-only state travels both ways: a read-only style found on the window sets lReadOnly, and
// an lReadOnly set by ReDefine is put on the window by Default. Such a field also leaves the tab
// order, which New achieves by not giving it the tab stop.
Value TMultiGet::Initiate(long long dialog) {
    TControl::Initiate(dialog);
    const kit::Handle h = handle();
    if (!isWindow(h)) return Value();
    if (windowStyle(h) & style::EditReadOnly) lReadOnly = true;
    if (lReadOnly()) setWindowStyle(h, windowStyle(h) & ~ws::TabStop);
    Default();
    Refresh(Value());
    return Value();
}

// Makes the window only when there is none yet and the parent has one, so a repeated call just
// answers the handle that exists.
Value TMultiGet::Create(const Value&) {
    TWindow* p = parent();
    if (!isWindow(handle()) && p && isWindow(p->handle())) createIn(p->handle());
    return Value(static_cast<long long>(handle()));
}

// The field's own font comes first, then the parent's; with neither, the window keeps the font it
// has.
void TMultiGet::Default() {
    long long font = fontOf(oFont.value());
    if (!font && parent()) font = fontOf(parent()->oFont.value());
    if (font) setWindowFont(handle(), font);
    setTextReadOnly(handle(), lReadOnly());
}

// hHeap repeats the window handle for scripts, so it is cleared along with the window.
Value TMultiGet::Destroy() {
    hHeap = 0;
    return TControl::Destroy();
}

// --- the value ---

Value TMultiGet::cText(Args a) {
    // Serves reading and assignment alike, being bound as cText and _cText. No argument or nil
    // means reading, so assigning nil leaves the text as it is, while an empty text clears it.
    if (a.count() > 0 && !a[0].isNil()) {
        setWindowText(handle(), asText(a[0]));
        // VarPut is handed the value as it was given, not the text made from it for the window.
        VarPut(a[0], false);
        return a[0];
    }
    return Value(GetText());
}

// The text is compared first because setting the text of an edit window sends its caret back to
// the start; a refresh with nothing new must not disturb someone typing. Without a block the value
// counts as empty.
void TMultiGet::Refresh(const Value&) {
    Text value = asText(bSetGet.value().isBlock() ? bSetGet.value().block()(xb::Args()) : Value());
    if (isWindow(handle()) && windowText(handle()) != value) setWindowText(handle(), value);
}

// The block receives a text here, whatever type it answers when Refresh reads it.
void TMultiGet::writeBack() {
    if (!isWindow(handle()) || !bSetGet.value().isBlock()) return;
    std::vector<Value> v{Value(windowText(handle()))};
    bSetGet.value().block()(xb::Args(v));
}

// The block's answer is passed on because KeyChar takes it as a veto. Edits that come from no key
// hand nil for both the key and the flags.
Value TMultiGet::changeBlock(Value key, Value flags) {
    if (!bChange.value().isBlock()) return Value();
    return evaluate(bChange.value(), {std::move(key), std::move(flags), self(this)});
}

// The value is written back before the change block runs, so that block already finds the new text
// in the variable. Both blocks are script code that may close the field, and `hold` keeps the
// object alive until they are done. The read-only test is left to the callers.
void TMultiGet::edited(const std::function<void()>& edit) {
    xb::Ref<xb::Object> hold(this);
    edit();
    writeBack();
    changeBlock(Value(), Value());
}

// Makes no read-only test, so a program can add text to a field that its user cannot edit. The
// empty selection at the end makes the replacement an insertion that overwrites nothing.
void TMultiGet::Append(const Text& text) {
    edited([&] {
        const int end = textLength(handle());
        setTextSelection(handle(), end, end);
        replaceTextSelection(handle(), text);
    });
}

// --- lines and positions ---

long long TMultiGet::GetLineCount() {
    return textLineCount(handle());
}
// Scripts count lines from 1 and the window from 0, hence the - 1. Anything but a number means the
// line where the selection starts.
Text TMultiGet::GetLine(const Value& line) {
    const long long n = line.isNumber() ? line.integer() : GetRow();
    return textLine(handle(), int(n) - 1);
}
long long TMultiGet::LineIndex(const Value& line) {
    const long long n = line.isNumber() ? line.integer() : GetRow();
    return textLineIndex(handle(), int(n) - 1);
}
long long TMultiGet::GetRow() {
    return textLineFromChar(handle(), textSelection(handle()).start) + 1;
}
long long TMultiGet::GetCol() {
    const int start = textSelection(handle()).start;
    return start - textLineIndex(handle(), textLineFromChar(handle(), start)) + 1;
}
// A line out of range goes to the nearest end: in a text of 10 lines, 0 leads to the first and 99
// to the tenth.
void TMultiGet::GoTo(long long line) {
    const int at = textLineIndex(handle(), int(std::clamp(line, 1LL, GetLineCount())) - 1);
    setTextSelection(handle(), at, at);
}
// The trimmed text is measured, so the caret does not go behind blanks that end the text.
void TMultiGet::GoBottom() {
    const int end = int(GetText().trimmed().size());
    setTextSelection(handle(), end, end);
}
long long TMultiGet::Len() {
    return textLength(handle());
}
// Positions are 1-based here and the end is not included: SetSel(3, 5) becomes 2 to 4 in the
// window and marks the third and fourth characters. Without an end nothing is marked and the caret
// goes to the start position.
void TMultiGet::SetSel(const Value& start, const Value& end) {
    const long long from = number(start, 1) - 1;
    setTextSelection(handle(), int(from), int(end.isNumber() ? end.integer() - 1 : from));
}
void TMultiGet::SetPos(const Value& start, const Value& end) {
    SetSel(start, end);
    // Read back from the window, so nPos holds the position the window took, counted from 0:
    // SetPos(3) in a longer text leaves 2.
    nPos = textSelection(handle()).caret;
}
void TMultiGet::HideSel() {
    const int caret = textSelection(handle()).caret;
    setTextSelection(handle(), caret, caret);
}
void TMultiGet::SelectAll() {
    textEdit(handle(), TextEdit::SelectAll);
}
Text TMultiGet::GetSel() {
    EditSelection s = textSelection(handle());
    if (s.end <= s.start) return Text();
    return GetText().substr(std::size_t(s.start), std::size_t(s.end - s.start));
}
bool TMultiGet::selection() const {
    EditSelection s = textSelection(handle());
    return s.end > s.start;
}
// The selection runs to the start of the next line, so the line break goes with the line. The last
// line has no next one and is taken up to the end of the text; the break before it stays. Because
// Cut does the removal, the line lands on the clipboard and a read-only field shows Cut's message.
void TMultiGet::DelLine(const Value& line) {
    const int n = int(line.isNumber() ? line.integer() : GetRow()) - 1;
    const int from = textLineIndex(handle(), n);
    if (from < 0) return;
    const int next = textLineIndex(handle(), n + 1);
    setTextSelection(handle(), from, next < 0 ? textLength(handle()) : next);
    Cut();
}

// --- editing and the clipboard ---

void TMultiGet::Copy() {
    textEdit(handle(), TextEdit::Copy);
}
// Cut and Del tell the user why nothing happens in a read-only field; Paste, UnDo and Replace
// return without a word.
void TMultiGet::Cut() {
    if (lReadOnly()) {
        messageBox(handle(), "The get is read only!", "Can't cut", mb::Ok | mb::IconExclamation);
        return;
    }
    edited([this] { textEdit(handle(), TextEdit::Cut); });
}
void TMultiGet::Del() {
    if (lReadOnly()) {
        messageBox(handle(), "The get is read only!", "Can't delete", mb::Ok | mb::IconExclamation);
        return;
    }
    edited([this] { textEdit(handle(), TextEdit::Clear); });
}
// A text handed in travels through the clipboard and replaces what was there; any other argument
// pastes what the clipboard already holds.
void TMultiGet::Paste(const Value& text) {
    if (text.isText()) setClipboardText(text.text());
    if (lReadOnly()) return;
    edited([this] { textEdit(handle(), TextEdit::Paste); });
}
void TMultiGet::UnDo() {
    if (lReadOnly()) return;
    edited([this] { textEdit(handle(), TextEdit::Undo); });
}
void TMultiGet::Replace(const Text& text) {
    if (lReadOnly()) return;
    edited([&] { replaceTextSelection(handle(), text); });
}

// The system's find dialog offers no dialog here: the next hit after the caret is selected,
// wrapping round to the top.
Value TMultiGet::Find(const Value& text) {
    if (!text.isText() || text.text().empty()) return Value(false);
    const EditSelection s = textSelection(handle());
    // Starting at the end of the selection lets repeated calls move on: with a hit marked from 4
    // to 7, the next search begins at 7. A text found nowhere leaves the selection as it was.
    int hit = textFind(handle(), text.text(), s.end, true, false, false);
    if (hit < 0) hit = textFind(handle(), text.text(), 0, true, false, false);
    if (hit < 0) return Value(false);
    setTextSelection(handle(), hit, hit + int(text.text().size()));
    return Value(true);
}

// Prints the lines through the printing layer in a job named "Notes": 60 lines a page, each one
// sixtieth of the page's height below the one before.
Value TMultiGet::Print(Args) {
    Value printer;
    // The printing functions are called by name. Without PRINTBEGIN, or when its object has no
    // device, dc stays 0 and the user gets the same message.
    if (core::upcall::defined("PRINTBEGIN"))
        printer = core::upcall::callByName("PRINTBEGIN", {Value(Text("Notes"))});
    const long long dc = printer.isObject() ? number(printer.object()->get(xb::runtime().symbol("hDC"))) : 0;
    if (!dc) {
        messageBox(handle(), "Printer not ready!", "Error", mb::Ok | mb::IconStop);
        return Value(false);
    }
    // Height -11 made for the printer, as a font object given a device scales it.
    FontAttributes wanted;
    wanted.face = "MS Sans Serif";
    // Turns 11 points into device pixels: at 600 pixels to the inch this is about 91. A negative
    // height asks for the size of the characters themselves, without the space above them.
    wanted.height = -(11 * pixelsPerInchY(dc) / 72);
    const GdiObject font = createFont(wanted);
    // Sixty lines to the page's printable height.
    const long long pageHeight = deviceCaps(dc, caps::VertRes);
    const long long lines = GetLineCount();
    for (long long i = 0; i < lines; ++i) {
        if (i % kLinesPerPage == 0) {
            if (i) core::upcall::callByName("PAGEEND", {});
            core::upcall::callByName("PAGEBEGIN", {});
        }
        // The former font is put back after each line, so that `font` is not selected in the
        // device when it is deleted below.
        const GdiObject before = selectObject(dc, font);
        // Multiplying before dividing keeps the rounding from adding up: on a page 6,599 high, row
        // 59 lies at 6,489, while whole steps of 109 would put it at 6,431.
        textOut(dc, 0, int((i % kLinesPerPage) * pageHeight / kLinesPerPage), textLine(handle(), int(i)));
        selectObject(dc, before);
    }
    if (lines) core::upcall::callByName("PAGEEND", {});
    core::upcall::callByName("PRINTEND", {});
    deleteObject(font);
    return Value(true);
}

// --- focus, keys and mouse ---

Value TMultiGet::GotFocus(const Value& lost) {
    Value answer = TControl::GotFocus(lost);
    const Value& insert = xb::runtime().sets[xb::SET_INSERT];
    // The caret's width shows the insert setting, 6 when it is on and 2 when not. It is read as
    // the field gains the focus, so a later change shows here at the next entry.
    setEditCaretWidth(handle(), insert.isLogical() && insert.logical() ? 6 : 2);
    return answer;
}

// Caret and text are saved before the base class acts, so code that it runs finds the variable up
// to date. That code may drop the field, hence `hold`.
Value TMultiGet::LostFocus(Value gaining) {
    xb::Ref<xb::Object> hold(this);
    nPos = textSelection(handle()).caret;
    writeBack();
    return TControl::LostFocus(gaining);
}

// In this and KeyChar, a nil answer leaves the key to the edit window and 0 ends it here. Paste
// and cut by key are carried out here and answered with 0, or the window would do them a second
// time.
Value TMultiGet::KeyDown(long long key, long long flags) {
    const bool shift = keyHeld(vk::Shift), control = keyHeld(vk::Control);
    if ((key == vk::Insert && shift) || (control && (key == 'V' || key == 'X'))) {
        if (lReadOnly()) return Value(0LL);
        xb::Ref<xb::Object> hold(this);
        if (key == 'X')
            textEdit(handle(), TextEdit::Cut);
        else
            textEdit(handle(), TextEdit::Paste);
        writeBack();
        changeBlock(Value(key), Value(flags));
        return Value(0LL);
    }
    if (key == vk::Delete) {
        if (lReadOnly()) return Value(0LL);
        // The window deletes only after the nil answer, so the block runs while the old text still
        // stands, and its answer is not used. The variable follows at the next write back, at the
        // latest when the focus leaves.
        changeBlock(Value(key), Value(flags));
        return Value();
    }
    return TControl::KeyDown(key, flags);
}

Value TMultiGet::KeyChar(long long key, long long flags) {
    xb::Ref<xb::Object> hold(this);
    auto& keys = xb::runtime().sets.keys;
    // Characters from 32 up with an entry in sets.keys go to the base class instead of into the
    // text. This and the cases for Tab and Esc come before the read-only test, so those keys work
    // in a read-only field too.
    if (!(flags & ExtendedKey) && keys.count(int(key)) && key >= 32) return TControl::KeyChar(key, flags);
    if (key == vk::Tab || (key == vk::Escape && !isWindow(handle()))) return TControl::KeyChar(key, flags);
    if (key == vk::Escape) {
        // A modal dialog takes Esc as its cancel.
        return TControl::KeyChar(key, flags);
    }
    if (lReadOnly()) return Value(0LL);
    // The block runs before the character is in the text and can refuse it. Only a logical false
    // does so; nil or any other answer lets it in.
    Value veto = changeBlock(Value(key), Value(flags));
    if (veto.isLogical() && !veto.logical()) return Value(0LL);
    // With this style Return makes a new line. The parent's nLastKey is cleared so that the key is
    // not also taken as a wish to leave the field.
    if (key == vk::Return && (windowStyle(handle()) & style::EditWantReturn)) {
        if (TWindow* p = parent()) p->nLastKey = Value(0LL);
        return Value();
    }
    if (key == vk::Return) return TControl::KeyChar(key, flags);
    return Value();
}

// In design mode the base class's answer stands. Otherwise the base class still runs, but nil is
// answered in its place, so that the edit window goes on to place the caret and mark text.
// LButtonUp and MouseMove follow the same rule.
Value TMultiGet::LButtonDown(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) return TControl::LButtonDown(row, col, flags);
    TControl::LButtonDown(row, col, flags);
    return Value();
}
Value TMultiGet::LButtonUp(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) return TControl::LButtonUp(row, col, flags);
    TControl::LButtonUp(row, col, flags);
    nPos = textSelection(handle()).caret;
    return Value();
}
Value TMultiGet::MouseMove(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) return TControl::MouseMove(row, col, flags);
    TControl::MouseMove(row, col, flags);
    return Value();
}

// The menu is built by calls that work on the level currently open, so each C5MENUBEGIN needs its
// C5MENUEND. All three functions are looked up first, so that no menu is begun that could not be
// finished.
void TMultiGet::popup(const std::vector<MenuEntry>& entries, long long row, long long col) {
    if (!core::upcall::defined("C5MENUBEGIN") || !core::upcall::defined("C5MENUADDITEM") ||
        !core::upcall::defined("C5MENUEND"))
        return;
    core::upcall::callByName("C5MENUBEGIN", {Value(true)});
    addEntries(entries);
    Value menu = core::upcall::callByName("C5MENUEND", {});
    if (menu.isObject()) sendTo(*menu.object(), "Activate", {Value(row), Value(col), self(this)});
}

// Adds entries to the menu being built; an entry with a sub-menu opens a level of its own.
void TMultiGet::addEntries(const std::vector<MenuEntry>& entries) {
    Value me = self(this);
    for (const MenuEntry& e : entries) {
        if (!e.prompt) {
            core::upcall::callByName("C5MENUADDITEM", {});
            continue;
        }
        if (!e.subMenu.empty()) {
            // The item is added first and its level opened straight after, so that the sub-menu
            // belongs to this item.
            core::upcall::callByName("C5MENUADDITEM",
                                     {Value(Text(e.prompt)), Value(), Value(false), Value(e.active)});
            core::upcall::callByName("C5MENUBEGIN", {Value(true)});
            addEntries(e.subMenu);
            core::upcall::callByName("C5MENUEND", {});
            continue;
        }
        // The block keeps its own copy of the action, as the entries belong to the caller's list.
        // The action holds a bare `this`, so `me` goes along with the block to keep the field
        // alive.
        auto action = e.action;
        Value block(xb::Block::native(
            [action](Args) {
                action();
                return Value();
            },
            "{|| oMemo:Edit() }", {me}));
        core::upcall::callByName("C5MENUADDITEM",
                                 {Value(Text(e.prompt)), Value(), Value(false), Value(e.active), block});
    }
}

Value TMultiGet::RButtonDown(long long row, long long col, long long flags) {
    // The focus must arrive before the menu opens, since another control may refuse to give it up;
    // then there is no menu. A bRClicked block takes the menu's place entirely.
    xb::Ref<xb::Object> hold(this);
    if (focusedWindow() != handle()) setFocus(handle());
    if (focusedWindow() != handle()) return Value(0LL);
    if (bRClicked.value().isBlock())
        return evaluate(bRClicked.value(), {Value(row), Value(col), Value(flags), self(this)});
    // What is enabled is settled as the menu opens: Cut and Delete need a selection in a writable
    // field, Copy just a selection, and Paste a writable field and some text on the clipboard.
    const bool writable = !lReadOnly(), selected = selection();
    std::vector<MenuEntry> menu{
        {"&Undo", textCanUndo(handle()), [this] { UnDo(); }},
        {},
        {"Cu&t", selected && writable, [this] { Cut(); }},
        {"&Copy", selected, [this] { Copy(); }},
        {"&Paste", writable && !clipboardText().empty(), [this] { Paste(Value()); }},
        {"&Delete", selected && writable, [this] { Del(); }},
        {},
        {"P&rint", true, [this] { Print({}); }},
        {},
        {"Select &All", true, [this] { SelectAll(); }},
    };
    popup(menu, row - 60, col);
    return Value(0LL);
}

Value TMultiGet::HandleEvent(long long message, long long w, long long l) {
    switch (unsigned(message)) {
    case wm::RButtonDown:
        // The message packs y in the high word and x in the low one, which gives the row-first
        // order of these handlers.
        return RButtonDown(highWord(l), lowWord(l), w);
    // An edit window opens its own context menu when the right button comes up; answering 0 here
    // keeps it from appearing beside ours.
    case wm::RButtonUp:
        return Value(0LL);
    default:
        return TControl::HandleEvent(message, w, l);
    }
}

// --- what scripts see ---

namespace {

Value newMultiGet(TMultiGet& m, Args a) {
    return m.New(a);
}
Value redefineMultiGet(TMultiGet& m, Args a) {
    return m.ReDefine(a);
}
Value cTextProperty(TMultiGet& m, Args a) {
    return m.cText(a);
}
Value keyDown(TMultiGet& m, long long key, long long flags) {
    return m.KeyDown(key, flags);
}
Value keyChar(TMultiGet& m, long long key, long long flags) {
    return m.KeyChar(key, flags);
}
Value printMemo(TMultiGet& m, Args a) {
    return m.Print(a);
}

} // namespace

void bindMultiGet(xb::Runtime& rt) {
    // Calls through these member pointers stay virtual, so an object of a derived class runs its
    // own Copy, Cut or Paste.
    rt.defineClass<TMultiGet>("TMULTIGET", "TCONTROL")
        .member("lReadOnly", &TMultiGet::lReadOnly)
        .member("nPos", &TMultiGet::nPos)
        .member("hHeap", &TMultiGet::hHeap)
        .method("New", &newMultiGet)
        .method("ReDefine", &redefineMultiGet)
        .method("AdjClient", &TMultiGet::AdjClient)
        .method("Append", &TMultiGet::Append)
        .method("cToChar", &TMultiGet::cToCharEdit)
        .method("Copy", &TMultiGet::Copy)
        .method("Create", &TMultiGet::Create)
        .method("Cut", &TMultiGet::Cut)
        .method("Del", &TMultiGet::Del)
        .method("Default", &TMultiGet::Default)
        .method("DelLine", &TMultiGet::DelLine)
        .method("Destroy", &TMultiGet::Destroy)
        .method("Find", &TMultiGet::Find)
        .method("GetLine", &TMultiGet::GetLine)
        .method("GetLineCount", &TMultiGet::GetLineCount)
        .method("GotFocus", &TMultiGet::GotFocus)
        .method("GetRow", &TMultiGet::GetRow)
        .method("GetCol", &TMultiGet::GetCol)
        .method("GoBottom", &TMultiGet::GoBottom)
        .method("GoTo", &TMultiGet::GoTo)
        .method("HideSel", &TMultiGet::HideSel)
        .method("Initiate", &TMultiGet::Initiate)
        .method("LButtonDown", &TMultiGet::LButtonDown)
        .method("LButtonUp", &TMultiGet::LButtonUp)
        .method("Len", &TMultiGet::Len)
        .method("LineIndex", &TMultiGet::LineIndex)
        .method("LostFocus", &TMultiGet::LostFocus)
        .method("MouseMove", &TMultiGet::MouseMove)
        .method({"cText", "_cText"}, &cTextProperty)
        .method("Paste", &TMultiGet::Paste)
        .method("Print", &printMemo)
        .method("RButtonDown", &TMultiGet::RButtonDown)
        .method("Refresh", &TMultiGet::Refresh)
        .method("Replace", &TMultiGet::Replace)
        .method("SelectAll", &TMultiGet::SelectAll)
        .method("SetSel", &TMultiGet::SetSel)
        .method("VScroll", &TMultiGet::VScroll)
        .method("HScroll", &TMultiGet::HScroll)
        .method("GetSel", &TMultiGet::GetSel)
        .method("KeyChar", &keyChar)
        .method("KeyDown", &keyDown)
        .method("SetPos", &TMultiGet::SetPos)
        .method("UnDo", &TMultiGet::UnDo)
        .method("HandleEvent", &TMultiGet::HandleEvent);
}

} // namespace ui
