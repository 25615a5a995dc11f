/*
 * Shows text in "STATIC" controls, as plain labels and as links. A label's text comes from its
 * bGet block: each Refresh evaluates the block, formats the answer with cPicture and writes it to
 * the window, while VarPut swaps the block for a fixed value. A link hands its creation to TSay,
 * then gives the new window an underlined font and the hand cursor. It answers its own mouse
 * messages, so that a release of the left button runs its action or opens its address. The font
 * made for a link belongs to it until Destroy.
 */
#include "ui/label.h"

#include "core/upcalls.h"
#include "platform/kit/fonts.h"
#include "platform/kit/list_controls.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/picture.h"
#include "ui/values.h"
#include "ui/window_table.h"

namespace ui {

using namespace kit;

namespace {

constexpr int kHandCursor = 32649, kWaitCursor = 32514;

// Reads hFont by its script name, so any object that has the member will do. 0 means no font, and
// callers then fall back on another.
long long fontOf(const Value& font) {
    if (!font.isObject()) return 0;
    Value h = font.object()->get(xb::runtime().symbol("hFont"));
    return h.isNumber() ? h.integer() : 0;
}
// 7 gives "  7"; a number of more than three digits is kept whole.
Text threeWide(long long n) {
    char out[32];
    std::snprintf(out, sizeof out, "%3lld", n);
    return Text(out);
}
// The block ignores its arguments and answers the value captured here, so code that evaluates bGet
// need not ask whether a real block was given.
Value constantBlock(const Value& v, const char* source) {
    return Value(xb::Block::native([v](Args) { return v; }, source, {}));
}
TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}
// The Windows mouse messages from move to middle button up are numbered in one run, double clicks
// included; the wheel lies outside it.
bool isMouseMessage(unsigned m) {
    return m >= wm::MouseMove && m <= wm::MButtonUp;
}

} // namespace

// --- TLABEL ---

Text TLabel::formatted(const Value& value) const {
    // A picture applies to every type of value. Without one, text stays as it is, NIL becomes
    // empty, and numbers, dates and the like take their default form.
    const Value& pict = cPicture.value();
    if (pict.isText() && !pict.text().empty()) return xb::transform(value, pict.text());
    if (value.isText()) return value.text();
    if (value.isNil()) return Text();
    return xb::transform(value, Text());
}

// New(nRow, nCol, bGet, oWnd, cPicture, oFont, lCenter, lRight, lBorder, lPixel, nClrText,
// nClrPane, nWidth, nHeight, lDesign, lUpdate, lShaded, lBox, lRaised)
Value TLabel::New(Args a) {
    // Only a block is accepted as the source of the text; anything else gives an empty label.
    bGet = a[2].isBlock() ? a[2] : constantBlock(Value(Text()), "{|| '' }");
    shownAsPut_ = false;
    cPicture = a[4];
    oFont = a[5];
    const bool pixel = truth(a[9]);
    // Evaluated already here, because the default width depends on the text.
    const Text caption = formatted(evaluate(bGet.value(), {}));
    cCaption = Value(caption);
    long long row = coordinate(a[0]), col = coordinate(a[1]);
    // Without lPixel, row and column count character cells 15 pixels high and 6 wide: row 2,
    // column 10 gives top 32, left 60.
    nTop = pixel ? row : row * 15 + 2;
    nLeft = pixel ? col : col * 6;
    const long long font = fontOf(a[5]);
    // A guess of 6 pixels a character less 4, raised below to the measured text plus 4 when no
    // width was given. Ten characters start at 56; if they measure 60, the label becomes 64 wide.
    long long width = coordinate(a[12], 6 * static_cast<long long>(caption.size()) - 4);
    if (!a[12].isNumber()) width = std::max(width, static_cast<long long>(textWidth(font, caption)) + 4);
    long long height = coordinate(a[13], font ? fontCharHeight(font) + 2 : 15);
    // Bottom and right are the last pixels inside: top 32 and height 15 give bottom 46. A width
    // under 1 counts as 1, so right is never left of left.
    nBottom = nTop() + height - 1;
    nRight = nLeft() + std::max(width, 1LL) - 1;
    TWindow* p = windowArg(a[3]);
    // The default window lends only its colours here; place below still gets the window argument
    // as it was given.
    if (!p) p = windowArg(defaultWindow());
    if (a[10].isNumber())
        nClrText = a[10];
    else if (p)
        nClrText = p->nClrText.value();
    // The background is taken over only from an object whose class is exactly TWINDOW; for any
    // other parent it is system colour 15.
    if (a[11].isNumber())
        nClrPane = a[11];
    else if (p && p->className().upper() == "TWINDOW")
        nClrPane = p->nClrPane.value();
    else
        nClrPane = Value(static_cast<long long>(systemColour(15)));
    lDrag = Value(truth(a[14]));
    lUpdate = Value(truth(a[15]));
    lWantClick = Value(false);
    const bool look = truth(a[16]) || truth(a[17]) || truth(a[18]);
    l3D = Value(look);
    std::uint32_t s = ws::Child | ws::Visible;
    // In design mode the label can be reached with Tab.
    if (truth(a[14])) s |= ws::ClipSiblings | ws::TabStop;
    // Centring wins when both lCenter and lRight are set.
    if (truth(a[6]))
        s |= style::StaticCenter;
    else if (truth(a[7]))
        s |= style::StaticRight;
    if (truth(a[8])) s |= ws::Border;
    if (truth(a[16])) s |= 4;
    if (truth(a[17])) s |= 5;
    if (truth(a[18])) s |= 6;
    place(a[3], "STATIC", s);
    return self(this);
}

// ReDefine(nId, bGet, oWnd, cPicture, nClrText, nClrPane, lUpdate, oFont)
Value TLabel::ReDefine(Args a) {
    bGet = a[1].isBlock() ? a[1] : constantBlock(Value(Text()), "{|| '' }");
    cPicture = a[3];
    // Without a number the text colour stays as it was, while the background below falls back to
    // system colour 15.
    if (a[4].isNumber()) nClrText = a[4];
    nClrPane = a[5].isNumber() ? a[5] : Value(static_cast<long long>(systemColour(15)));
    lUpdate = Value(truth(a[6]));
    oFont = a[7];
    lWantClick = Value(false);
    kitClass_ = "STATIC";
    // The block is not evaluated here; Initiate settles the first caption once the dialog's
    // control exists.
    Redefine(a[0], a[2]);
    return self(this);
}

void TLabel::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    // The font can only be set on a window that exists, so a failed creation skips it.
    if (isWindow(handle())) Default();
}

// The caption goes one way or the other: one that is already set is written to the dialog's
// control, and an empty one is filled with the text the dialog gave it.
Value TLabel::Initiate(long long dialog) {
    TControl::Initiate(dialog);
    if (!isWindow(handle())) return Value();
    if (cCaption.value().isText() && !cCaption.value().text().empty())
        setWindowText(handle(), cCaption.value().text());
    else
        cCaption = Value(windowText(handle()));
    Default();
    return Value();
}

// The label's own font comes first, then the parent's; with neither, the window keeps the font it
// has.
void TLabel::Default() {
    long long font = fontOf(oFont.value());
    if (!font)
        if (TWindow* p = parent()) font = fontOf(p->oFont.value());
    if (font) setWindowFont(handle(), font);
}

// A left press still reaches TControl, even on a plain label.
Value TLabel::HandleEvent(long long message, long long w, long long l) {
    // A plain label lets the mouse through to what lies under it, unless it wants clicks.
    if (isMouseMessage(unsigned(message)) && !truth(lDrag.value()) && !truth(lWantClick.value()) &&
        unsigned(message) != wm::LButtonDown)
        return Value();
    return TControl::HandleEvent(message, w, l);
}

// bGet is left alone, so the next Refresh replaces this text with the block's answer.
void TLabel::SetText(const Value& value) {
    const Text t = formatted(value);
    cCaption = Value(t);
    setWindowText(handle(), t);
}

void TLabel::Refresh(const Value& erase) {
    const Value v = evaluate(bGet.value(), {});
    // A value from VarPut is formatted already. Sending it through SetText would apply the picture
    // twice, and one that inserts characters would insert them again.
    if (shownAsPut_ && v.isText()) {
        cCaption = v;
        setWindowText(handle(), v.text());
    } else {
        SetText(v);
    }
    TControl::Refresh(erase);
}

// The new value shows at the next Refresh.
void TLabel::VarPut(const Value& value) {
    // The value is formatted now and the earlier block is dropped, so later refreshes show this
    // value and no longer follow the script's variable.
    bGet = constantBlock(Value(formatted(value)), "{|| cText }");
    shownAsPut_ = true;
}

// Writes the label as a line of script source, with position and size in pixels: top 32 and left
// 60 begin it with "@  32,  60 SAY".
Text TLabel::cGenPrg() {
    const Text caption = cCaption.value().isText() ? cCaption.value().text() : Text();
    return Text("\r\n   @ ") + threeWide(nTop()) + ", " + threeWide(nLeft()) + " SAY \"" + caption +
           "\" SIZE " + threeWide(nWidth({})) + ", " + threeWide(nHeight({})) + " PIXEL OF oWnd " + "\r\n";
}

// --- TSayRef ---

// New(nTop, nLeft, bText, oWnd, cHRef, lMailTo, nWidth, nHeight, nClrText, nClrPane), in pixels;
// the text is the text block's answer.
Value TSayRef::New(Args a) {
    cHRef = a[4].isText() ? a[4] : Value(Text());
    lMailTo = Value(truth(a[5]));
    lWantClick = Value(false);
    // The block is kept so that Refresh can ask it again; a text given directly has no block to
    // ask.
    if (a[2].isBlock()) bSetGet = a[2];
    const Value text = a[2].isBlock() ? a[2].block()(xb::Args()) : a[2];
    const Text caption = text.isText() ? text.text() : Text();
    // The measured text plus 8, but at least 20: a text 60 wide gives 68, one 5 wide gives 20.
    long long width = number(a[6], std::max(static_cast<long long>(textWidth(0, caption)) + 8, 20LL));
    // Puts the arguments into the order TSay::New takes, with width, height and caption ahead of
    // the window. Height defaults to 20 and the text colour to blue.
    std::vector<Value> args{a[0],
                            a[1],
                            Value(width),
                            a[7].isNumber() ? a[7] : Value(20LL),
                            Value(caption),
                            a[3],
                            Value(0LL),
                            a[8].isNumber() ? a[8] : Value(static_cast<long long>(rgb(0, 0, 255))),
                            a[9]};
    return TSay::New(xb::Args(args));
}

// ReDefine(nId, bText, oWnd, cHRef, lMailTo)
Value TSayRef::ReDefine(Args a) {
    cHRef = a[3].isText() ? a[3] : Value(Text());
    lMailTo = Value(truth(a[4]));
    lWantClick = Value(false);
    if (a[1].isBlock()) bSetGet = a[1];
    // Evaluated at once, where TLabel::ReDefine leaves its block for later; an answer that is no
    // text gives an empty caption.
    const Value text = a[1].isBlock() ? a[1].block()(xb::Args()) : a[1];
    cCaption = text.isText() ? text : Value(Text());
    nClrText = Value(static_cast<long long>(rgb(0, 0, 255)));
    kitClass_ = "STATIC";
    Redefine(a[0], a[2]);
    return self(this);
}

// An answer that is no text leaves the old caption standing. The new one is in place before
// TSay::Refresh runs.
void TSayRef::Refresh(const Value& erase) {
    if (bSetGet.value().isBlock()) {
        const Value text = bSetGet.value().block()(xb::Args());
        if (text.isText()) {
            cCaption = text;
            setWindowText(handle(), text.text());
        }
    }
    TSay::Refresh(erase);
}

void TSayRef::createIn(kit::Handle parentHandle) {
    TSay::createIn(parentHandle);
    const kit::Handle h = handle();
    if (!isWindow(h)) return;
    // The link is underlined in the label's own face and size.
    FontAttributes wanted = isFont(windowFont(h)) ? fontAttributes(windowFont(h))
                                                  : FontAttributes{.face = "MS Sans Serif", .height = -11};
    wanted.underline = true;
    // A new font rather than a change to the one copied, which other controls may be using. The
    // link owns it, and Destroy gives it back.
    linkFont_ = createFont(wanted);
    setWindowFont(h, linkFont_);
    setCursorShape(h, kHandCursor);
}

// Callers that have just run a script block check isWindow first, since the block may have closed
// the window.
void TSayRef::handCursor() {
    setCursorShape(handle(), kHandCursor);
}

Value TSayRef::HandleEvent(long long message, long long w, long long l) {
    const unsigned m = unsigned(message);
    if (isMouseMessage(m)) {
        // The link answers its own mouse messages.
        xb::Ref<xb::Object> hold(this);
        // The position is packed into one number: 0x00200010 is row 32, column 16.
        const long long row = highWord(l), col = lowWord(l);
        switch (m) {
        case wm::LButtonDown:
            return LButtonDown(row, col, w);
        case wm::LButtonUp:
            return LButtonUp(row, col, w);
        case wm::MouseMove:
            return MouseMove(row, col, w);
        case wm::LButtonDblClk:
            evaluate(bLDblClick.value(), {Value(row), Value(col), Value(w)});
            break;
        case wm::RButtonDown:
            evaluate(bRClicked.value(), {Value(row), Value(col), Value(w), self(this)});
            break;
        case wm::RButtonUp:
            evaluate(bRButtonUp.value(), {Value(row), Value(col), Value(w)});
            break;
        default:
            break;
        }
        // The block may have ended the control. The hold above keeps the object alive, but its
        // window can be gone.
        if (isWindow(handle())) handCursor();
        // 0 counts as an answer, so TSay does not see mouse messages, not even those without a
        // case above.
        return Value(0LL);
    }
    return TSay::HandleEvent(message, w, l);
}

// A bLClicked block does not stop the link: the release still goes to LButtonUp, which follows it
// unless bLButtonUp is set.
Value TSayRef::LButtonDown(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) return TControl::LButtonDown(row, col, flags);
    if (bLClicked.value().isBlock())
        evaluate(bLClicked.value(), {Value(row), Value(col), Value(flags)});
    else
        handCursor();
    return Value(0LL);
}

Value TSayRef::MouseMove(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) return TControl::MouseMove(row, col, flags);
    showMouseState();
    // A block replaces the hand cursor here, so it is free to set a shape of its own.
    if (bMMoved.value().isBlock())
        evaluate(bMMoved.value(), {Value(row), Value(col), Value(flags)});
    else if (isWindow(handle()))
        handCursor();
    return Value(0LL);
}

Value TSayRef::LButtonUp(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) return TControl::LButtonUp(row, col, flags);
    // A bLButtonUp block takes the place of the link: neither bAction nor the address is used
    // then.
    if (bLButtonUp.value().isBlock()) {
        evaluate(bLButtonUp.value(), {Value(row), Value(col), Value(flags)});
        return Value(0LL);
    }
    return followLink();
}

// bAction comes first and replaces the address. Otherwise an '@' in cHRef decides between mail and
// opening the address; lMailTo is not consulted.
Value TSayRef::followLink() {
    // The action may drop the last reference to the link. Declared before restore, this one is
    // released after it, so the destructor below still has an object to read.
    xb::Ref<xb::Object> hold(this);
    const kit::Handle h = handle();
    setCursorShape(h, kWaitCursor);
    // Puts the hand back on every way out, an error thrown by the action included, but only while
    // the window still exists.
    struct Restore {
        TSayRef* me;
        ~Restore() {
            if (isWindow(me->handle())) setCursorShape(me->handle(), kHandCursor);
        }
    } restore{this};
    if (bAction.value().isBlock()) {
        evaluate(bAction.value(), {self(this)});
        return Value(0LL);
    }
    const Text address = cHRef.value().isText() ? cHRef.value().text().trimmed() : Text();
    if (address.find('@') == Text::npos)
        openAddress(address); // an address that cannot be opened is the desktop's to report
    else
        core::upcall::callByName("EJECUTAR", {Value(Text("MAILTO"))});
    return Value(0LL);
}

Value TSayRef::Destroy() {
    Value answer = TSay::Destroy();
    // Deleted only after TSay::Destroy, so that the font is not taken from a window still in use,
    // and set to 0 so that a second Destroy does not delete it again.
    if (linkFont_) deleteObject(linkFont_);
    linkFont_ = 0;
    return answer;
}

namespace {

Value newLabel(TLabel& l, Args a) {
    return l.New(a);
}
Value redefineLabel(TLabel& l, Args a) {
    return l.ReDefine(a);
}
// The script calls cToChar without arguments, so the window class name is supplied here.
Value labelToChar(TLabel& l) {
    return Value(l.cToChar(Value(Text("STATIC"))));
}
Value handleLabel(TLabel& l, long long m, long long w, long long p) {
    return l.HandleEvent(m, w, p);
}
Value newSayRef(TSayRef& s, Args a) {
    return s.New(a);
}
Value redefineSayRef(TSayRef& s, Args a) {
    return s.ReDefine(a);
}
Value handleSayRef(TSayRef& s, long long m, long long w, long long p) {
    return s.HandleEvent(m, w, p);
}
// One template serves the three mouse methods; the method is fixed at compile time, which gives
// each binding below a plain function of its own.
template <Value (TSayRef::*Method)(long long, long long, long long)>
Value mouse(TSayRef& s, long long row, long long col, long long flags) {
    return (s.*Method)(row, col, flags);
}
} // namespace

// The second name is the parent class, which must be known to the runtime before the class that
// builds on it.
void bindLabels(xb::Runtime& rt) {
    rt.defineClass<TLabel>("TLABEL", "TCONTROL")
        .member("l3D", &TLabel::l3D)
        .member("cPicture", &TLabel::cPicture)
        .member("bGet", &TLabel::bGet)
        .member("lWantClick", &TLabel::lWantClick)
        .method("New", &newLabel)
        .method("ReDefine", &redefineLabel)
        .method("cToChar", &labelToChar)
        .method("Default", &TLabel::Default)
        .method("cGenPrg", &TLabel::cGenPrg)
        .method("HandleEvent", &handleLabel)
        .method("Initiate", &TLabel::Initiate)
        .method("Refresh", &TLabel::Refresh)
        .method("SetText", &TLabel::SetText)
        .method("VarPut", &TLabel::VarPut);
    rt.defineClass<TSayRef>("TSAYREF", "TSAY")
        .member("cHRef", &TSayRef::cHRef)
        .member("lMailTo", &TSayRef::lMailTo)
        .member("bAction", &TSayRef::bAction)
        .member("lWantClick", &TSayRef::lWantClick)
        .method("New", &newSayRef)
        .method("ReDefine", &redefineSayRef)
        .method("HandleEvent", &handleSayRef)
        .method("LButtonDown", &mouse<&TSayRef::LButtonDown>)
        .method("LButtonUp", &mouse<&TSayRef::LButtonUp>)
        .method("MouseMove", &mouse<&TSayRef::MouseMove>);
}

} // namespace ui
