/*
 * Keeps a check box's logical value behind its bSetGet block and treats the mark in the window as
 * a copy of it. New builds a control from a position and ReDefine takes over one from a dialog;
 * both make the value logical before the window is set up. Every change here writes the value
 * through TControl::VarPut and then calls showValue, which reads it back and sets the mark. The
 * window has to exist by then, so createIn and Initiate check the handle before showing anything.
 */
#include "ui/check_box.h"

#include "platform/kit/fonts.h"
#include "platform/kit/list_controls.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/values.h"

#include <memory>
#include <utility>

namespace ui {

using namespace kit;

namespace {

// Answers 0 for no font, which Default takes as the sign to try the parent's.
long long fontOf(const Value& font) {
    if (!font.isObject()) return 0;
    Value h = font.object()->get(xb::runtime().symbol("hFont"));
    return h.isNumber() ? h.integer() : 0;
}
// Pads to three places, so 7 becomes two blanks and a 7; longer numbers are kept whole. The buffer
// has room for any long long.
Text threeWide(long long n) {
    char out[32];
    std::snprintf(out, sizeof out, "%3lld", n);
    return Text(out);
}
// A block over a value of its own, for a check box made without one.
Value ownValue() {
    // The block shares ownership of the value, which therefore lives as long as the block does.
    // Called with nil or nothing it only reads.
    auto held = std::make_shared<Value>(false);
    return Value(xb::Block::native(
        [held](Args a) {
            if (a.count() > 0 && !a[0].isNil()) *held = a[0];
            return *held;
        },
        "{|u| If( u == NIL, l, l := u ) }", {}));
}

} // namespace

// New(nRow, nCol, cCaption, bSetGet, oWnd, nWidth, nHeight, nHelpTopic, bChange, oFont, bValid,
// nClrText, nClrPane, lDesign, lPixel, cMsg, lUpdate, bWhen)
Value TCheckBox::New(Args a) {
    // Decides the unit of row and column: without lPixel, row 2 and column 10 become top 26 and
    // left 70. Width and height are pixels either way.
    const bool pixel = truth(a[14]);
    const Text caption = a[2].isText() ? a[2].text() : Text("&CheckBox");
    // The default allows seven pixels a character, with the ampersand counted: 9 * 7 = 63 for the
    // default caption.
    long long width = coordinate(a[5], static_cast<long long>(caption.size()) * 7);
    long long height = coordinate(a[6], 19);
    long long row = coordinate(a[0]), col = coordinate(a[1]);
    nTop = pixel ? row : row * 13;
    nLeft = pixel ? col : col * 7;
    nBottom = nTop() + height;
    // In rows and columns the width counts the caption's letters; the box and its gap come on top,
    // so that the caption is never cut.
    nRight = nLeft() + width - 1;
    if (!pixel) {
        // Only ever widens, even a width the caller gave: a caption measuring 60 needs 84 pixels,
        // so from left 70 nRight becomes 153.
        long long textWidth = kit::textWidth(fontOf(a[9]), caption) + 24;
        if (nRight() - nLeft() + 1 < textWidth) nRight = nLeft() + textWidth - 1;
    }
    // cForm keeps the caption as first given, and VarPut puts it back from there.
    cForm = Value(caption);
    cCaption = Value(caption);
    bSetGet = a[3].isBlock() ? a[3] : ownValue();
    nHelpId = Value(number(a[7], 100));
    bChange = a[8];
    oFont = a[9];
    bValid = a[10];
    if (a[11].isNumber()) nClrText = a[11];
    if (a[12].isNumber()) nClrPane = a[12];
    lDrag = Value(truth(a[13]));
    cMsg = a[15];
    lUpdate = Value(truth(a[16]));
    bWhen = a[17];
    // Needs bSetGet, so it comes after it. A block that answers nil or a number is set to false
    // here, which also changes the caller's variable.
    if (!VarGet().isLogical()) TControl::VarPut(Value(false), false);
    std::uint32_t s = ws::Child | ws::Visible | style::AutoCheckBox | ws::TabStop;
    if (truth(a[13])) s |= ws::ClipSiblings;
    // Comes last because Default reads the value and the font once the window exists.
    place(a[4], "BUTTON", s);
    return self(this);
}

// ReDefine(nId, bSetGet, oWnd, nHelpId, bChange, bValid, nClrText, nClrPane, cMsg, lUpdate, bWhen)
Value TCheckBox::ReDefine(Args a) {
    bSetGet = a[1].isBlock() ? a[1] : ownValue();
    nHelpId = a[3];
    bChange = a[4];
    bValid = a[5];
    if (a[6].isNumber()) nClrText = a[6];
    if (a[7].isNumber()) nClrPane = a[7];
    cMsg = a[8];
    lUpdate = Value(truth(a[9]));
    bWhen = a[10];
    if (!VarGet().isLogical()) TControl::VarPut(Value(false), false);
    kitClass_ = "BUTTON";
    Redefine(a[0], a[2]);
    return self(this);
}

void TCheckBox::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    if (isWindow(handle())) Default();
}

Value TCheckBox::Initiate(long long dialog) {
    TControl::Initiate(dialog);
    if (!isWindow(handle())) return Value();
    // A caption already held wins over the one in the dialog.
    if (!cForm.value().isText()) cForm = Value(windowText(handle()));
    showValue();
    return Value();
}

bool TCheckBox::checked() {
    return truth(VarGet());
}

void TCheckBox::showValue() {
    setCheckState(handle(), checked() ? 1 : 0);
}

Value TCheckBox::Click() {
    // The bChange block may drop the last reference to this object; the hold keeps it alive until
    // TControl::Click has returned.
    xb::Ref<xb::Object> hold(this);
    // The new state comes from the stored value, not from the mark that Windows has already
    // toggled; showValue then brings the two into line.
    const bool now = !checked();
    TControl::VarPut(Value(now), false);
    showValue();
    evaluate(bChange.value(), {Value(now), self(this)});
    return TControl::Click();
}

// The control's own font goes first, then the parent's. With neither, the window's font is left
// alone.
void TCheckBox::Default() {
    showValue();
    long long font = fontOf(oFont.value());
    if (!font)
        if (TWindow* p = parent()) font = fontOf(p->oFont.value());
    if (font) setWindowFont(handle(), font);
}

// Reads the value again, so a variable changed by other code shows up here.
void TCheckBox::Refresh(const Value& erase) {
    showValue();
    TControl::Refresh(erase);
}

// Also restores the caption from cForm, or an empty one when cForm holds no text.
void TCheckBox::VarPut(Value value) {
    TControl::VarPut(std::move(value), false);
    const Text caption = cForm.value().isText() ? cForm.value().text() : Text();
    cCaption = Value(caption);
    setWindowText(handle(), caption);
    showValue();
}

// Despite its name it sets the value and leaves the caption alone.
void TCheckBox::SetText(Value value) {
    TControl::VarPut(std::move(value), false);
    showValue();
}

// A check box holds a logical: reset, it is unchecked.
void TCheckBox::Reset() {
    TControl::VarPut(Value(false), false);
    showValue();
}

// Writes pixel positions, hence the PIXEL word: top 26 and left 70 come out as 26 and 70 whatever
// units New was given.
Text TCheckBox::cGenPrg() {
    const Text caption = cForm.value().isText() ? cForm.value().text() : Text();
    return Text("\r\n   @ ") + threeWide(nTop()) + ", " + threeWide(nLeft()) + " CHECKBOX lVar PROMPT \"" +
           caption + "\" SIZE " + threeWide(nWidth({})) + ", " + threeWide(nHeight({})) + " PIXEL OF oWnd " +
           "\r\n";
}

namespace {

Value newCheck(TCheckBox& c, Args a) {
    return c.New(a);
}
Value redefineCheck(TCheckBox& c, Args a) {
    return c.ReDefine(a);
}
// Supplies the window class name, so scripts call cToChar without an argument.
Value checkToChar(TCheckBox& c) {
    return Value(c.cToChar(Value(Text("BUTTON"))));
}
Value mouseMove(TCheckBox& c, long long row, long long col, long long flags) {
    return c.MouseMove(row, col, flags);
}

} // namespace

// Registers TCHECKBOX as a child of TCONTROL. createIn, checked and showValue are not bound here;
// they serve the C++ side.
void bindCheckBox(xb::Runtime& rt) {
    rt.defineClass<TCheckBox>("TCHECKBOX", "TCONTROL")
        .member("cForm", &TCheckBox::cForm)
        .method("New", &newCheck)
        .method("ReDefine", &redefineCheck)
        .method("Click", &TCheckBox::Click)
        .method("Default", &TCheckBox::Default)
        .method("cToChar", &checkToChar)
        .method("Initiate", &TCheckBox::Initiate)
        .method("MouseMove", &mouseMove)
        .method("VarPut", &TCheckBox::VarPut)
        .method("SetText", &TCheckBox::SetText)
        .method("Refresh", &TCheckBox::Refresh)
        .method("Reset", &TCheckBox::Reset)
        .method("cGenPrg", &TCheckBox::cGenPrg);
}

} // namespace ui
