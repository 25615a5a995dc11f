/*
 * Builds the strip at the foot of a window and keeps its message and items laid out and current.
 * Creating the bar makes its window, then the message label, then the keyboard, date and clock
 * items asked for, and last makes it known to its parent. Script items and these built-in ones are
 * the same class but are held apart: the former in aItem, the latter in a field each. Whatever
 * adds or removes an item ends in layout, which works out the positions again. A shared one-second
 * timer leads to tick, which rewrites the built-in texts.
 */
#include "ui/message_bar.h"

#include "platform/kit/control_contents.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/button_bar.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

namespace {

// Answers nullptr for nil, for plain values and for objects that are not windows, so callers use
// it both as a cast and as a test for "not there".
TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}
Value call(std::string_view name, std::vector<Value> args = {}) {
    return xb::runtime().call(name, xb::Args(args));
}

constexpr int kClockTimer = 0x4D42; // the bar's own timer id
constexpr int kGap = 2;
constexpr int kHeight = 24;

GdiObject fontOf(const TWindow& w) {
    const Value& f = w.oFont.value();
    return f.isObject() ? GdiObject(number(f.object()->get(xb::runtime().symbol("hFont")))) : 0;
}

// Each key takes the same number of characters held or not, 3 + 4 + 4 = 11, so a key's word keeps
// its place in the text. The insert state comes from the runtime's own setting, not from the
// keyboard.
Text keysText() {
    Text t = keyHeld(vk::Capital) ? Text("MAY") : Text("   ");
    t = t + (keyHeld(144) ? Text(" NUM") : Text("    "));
    const Value& insert = xb::runtime().sets[xb::SET_INSERT];
    t = t + (insert.isLogical() && insert.logical() ? Text(" INS") : Text("    "));
    return t;
}

} // namespace

// --- items ---

Value TMsgItem::New(Args a) {
    auto* bar = dynamic_cast<TMsgBar*>(windowArg(a[0]));
    Text text = a[1].isText() ? a[1].text() : Text();
    // The item's own font wins over the bar's. It is settled before the width, because a missing
    // width is measured with it: a text 48 pixels wide gives an item of 60.
    GdiObject font = a[3].isObject() ? GdiObject(number(a[3].object()->get(xb::runtime().symbol("hFont"))))
                     : bar           ? fontOf(*bar)
                                     : 0;
    nItemWidth = a[2].isNumber() ? a[2].integer() : textWidth(font, text) + 12;
    cCaption = Value(text);
    oMsgBar = a[0];
    bAction = a[7];
    if (a[3].isObject()) oFont = a[3];
    nClrText = a[4].isNumber() ? a[4] : bar ? bar->nClrText.value() : Value();
    nClrPane = a[5].isNumber() ? a[5] : bar ? bar->nClrPane.value() : Value();
    if (a[8].isText()) cToolTip = a[8];
    nTop = kGap;
    // The left and right edges are provisional; layout moves the item to its real place once the
    // bar holds it.
    nLeft = 0;
    nBottom = kHeight - kGap - 1;
    nRight = nItemWidth() - 1;
    place(a[0], "STATIC", ws::Child | ws::Visible | style::StaticCenter);
    if (isWindow(handle())) {
        setLabelFrame(handle(), LabelFrame::Sunken);
        if (font) setWindowFont(handle(), font);
        if (cToolTip.value().isText()) setToolTipText(handle(), cToolTip.value().text());
        if (bAction.value().isBlock()) setCursorShape(handle(), 32649);
    }
    // Adds itself unless lAdd is false. AddItem does not look for an earlier entry, so an item
    // made with the default must not be added a second time.
    if (bar && truth(a[6], true)) bar->AddItem(self(this));
    return self(this);
}

void TMsgItem::SetText(const Text& text) {
    TWindow::SetText(text);
}

// A message bar's item is no control of a form: a click on it is no design drag nor the form's key.
Value TMsgItem::LButtonDown(long long row, long long col, long long flags) {
    return TWindow::LButtonDown(row, col, flags); // NOLINT(bugprone-parent-virtual-call)
}

// A click on the item runs its action with the item, the row and the column.
Value TMsgItem::LButtonUp(long long row, long long col, long long flags) {
    // The action may delete this very item; the reference keeps the object alive until the handler
    // has returned.
    xb::Ref<xb::Object> hold(this);
    TWindow::LButtonUp(row, col, flags); // NOLINT(bugprone-parent-virtual-call)
    if (bAction.value().isBlock()) {
        evaluate(bAction.value(), {self(this), Value(row), Value(col)});
        return Value(0LL);
    }
    return Value();
}

// --- the bar ---

Value TMsgBar::New(Args a) {
    TWindow* p = windowArg(a[0]);
    cMsgDef = a[1].isText() ? a[1].text() : Text();
    cMsgShown = cMsgDef();
    lCentered = truth(a[2]);
    nClrText = a[6].isNumber() ? a[6] : Value(0LL);
    nClrPane = a[7].isNumber() ? a[7] : Value(static_cast<long long>(systemColour(15)));
    if (a[8].isObject()) oFont = a[8];
    // AddItem, DelItem and layout take aItem as an array without testing it, so it is set before
    // the window exists and before an item can be made.
    aItem = Value(xb::Array{});
    Rect room = p ? clientRect(p->handle()) : Rect{0, 0, 100, 400};
    nTop = room.bottom - kHeight;
    nLeft = 0;
    nBottom = room.bottom - 1;
    nRight = room.right - 1;
    place(p ? self(p) : Value(), Text("TMSGBAR"), ws::Child | ws::Visible | ws::ClipChildren);
    if (!isWindow(handle())) return self(this);
    // The window reaches its bar through oMsgBar, so the bar is not left among the controls listed
    // in aControls.
    if (p && p->aControls.value().isArray())
        std::erase_if(p->aControls.value().array().items(),
                      [this](const Value& v) { return v.isObject() && v.object() == this; });
    // The message: a sunken label that the items leave room for.
    Value msg = call("TCONTROL");
    if (auto* m = dynamic_cast<TControl*>(msg.object())) {
        m->nTop = kGap;
        m->nLeft = kGap;
        m->nBottom = kHeight - kGap - 1;
        // Full width for now; layout shortens the label to what the items leave.
        m->nRight = room.right - kGap - 1;
        m->cCaption = Value(cMsgDef());
        m->nClrText = nClrText.value();
        m->nClrPane = nClrPane.value();
        m->place(self(this), "STATIC",
                 ws::Child | ws::Visible | (lCentered() ? style::StaticCenter : style::StaticLeft));
        setLabelFrame(m->handle(), LabelFrame::Sunken);
        if (GdiObject f = fontOf(*this)) setWindowFont(m->handle(), f);
        oMsg = msg;
    }
    // The order of these calls does not decide the order on screen, which layout fixes.
    if (truth(a[5])) KeybOn();
    if (truth(a[4])) DateOn();
    if (truth(a[3])) ClockOn();
    if (p) {
        p->oMsgBar = self(this);
        dockAgain(*p);
    }
    return self(this);
}

Value TMsgBar::makeItem(const Text& text, long long width) {
    std::vector<Value> a{self(this), Value(text), Value(width)};
    a.resize(9);
    // lAdd is false, so New does not put the item in aItem; layout already takes it from its own
    // field and would otherwise count it twice. The arguments left nil give it the bar's font and
    // colours.
    a[6] = Value(false);
    Value item = call("TMSGITEM");
    sendTo(*item.object(), "New", {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]});
    return item;
}

// A second call does nothing while the item exists. The width is measured on a sample text, so it
// does not depend on the time shown. Clock, date and keys start the timer with the same id and
// period, and one tick serves them all.
void TMsgBar::ClockOn() {
    if (oClock.value().isObject()) return;
    lClock = true;
    oClock = makeItem(call("TIME").text(), textWidth(fontOf(*this), "00:00:00") + 14);
    setTimer(handle(), kClockTimer, 1000);
    layout();
}

void TMsgBar::DateOn() {
    if (oDate.value().isObject()) return;
    lDate = true;
    oDate = makeItem(call("DTOC", {call("DATE")}).text(), textWidth(fontOf(*this), "00/00/0000") + 14);
    setTimer(handle(), kClockTimer, 1000);
    layout();
}

void TMsgBar::KeybOn() {
    if (oKeys.value().isObject()) return;
    lKbd = true;
    oKeys = makeItem(keysText(), textWidth(fontOf(*this), "MAY NUM INS") + 14);
    setTimer(handle(), kClockTimer, 1000);
    layout();
}

void TMsgBar::AddItem(const Value& item) {
    if (!windowArg(item)) return;
    aItem.value().array().append(item);
    layout();
}

// The item is taken by value: a reference into aItem would no longer point at it after the erase,
// and End is still to be sent.
void TMsgBar::DelItem(Value item) {
    std::erase_if(aItem.value().array().items(), [&](const Value& v) {
        return v.isObject() && item.isObject() && v.object() == item.object();
    });
    if (TWindow* w = windowArg(item)) sendTo(*w, "End", {});
    layout();
}

void TMsgBar::layout() {
    if (!isWindow(handle())) return;
    Rect room = clientRect(handle());
    std::vector<TMsgItem*> order;
    for (const Value& v : aItem.value().array())
        if (auto* i = dynamic_cast<TMsgItem*>(windowArg(v))) order.push_back(i);
    // Keys, date and clock follow the script's items; as the loop below runs backwards from the
    // right edge, the clock ends up rightmost.
    for (Field<Value>* fixed : {&oKeys, &oDate, &oClock})
        if (auto* i = dynamic_cast<TMsgItem*>(windowArg(fixed->value()))) order.push_back(i);
    // In a bar 400 wide with a date of 80 and a clock of 60, the clock starts at 338, the date at
    // 256, and the message gets 252 pixels from column 2. When the items need more than the bar
    // has, the message width stops at 0.
    int right = room.right - kGap;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        TMsgItem* i = *it;
        int left = right - int(i->nItemWidth());
        i->Move(kGap, left, Value(i->nItemWidth()), Value(room.bottom - 2 * kGap), Value(true));
        right = left - kGap;
    }
    if (auto* m = windowArg(oMsg.value()))
        m->Move(kGap, kGap, Value(std::max(right - kGap, 0)), Value(room.bottom - 2 * kGap), Value(true));
}

// Keeps the height and follows the parent's bottom edge and width: in a client area 300 high the
// bar starts at row 276. The items hang from the right edge, so they are placed again after the
// move.
void TMsgBar::AdjClient() {
    TWindow* p = parent();
    if (!p || !isWindow(p->handle())) return;
    Rect room = clientRect(p->handle());
    Move(room.bottom - kHeight, 0, Value(room.right), Value(kHeight), Value(true));
    layout();
}

// A text with the default flag becomes the default; an empty text shows the default again.
void TMsgBar::SetMsg(const Value& text, const Value& asDefault) {
    // Anything that is not a text counts as empty. With the default "Listo", SetMsg("Guardando")
    // shows that text and SetMsg("") brings "Listo" back; an empty text with the flag set empties
    // the default too.
    Text t = text.isText() ? text.text() : Text();
    if (truth(asDefault)) cMsgDef = t;
    cMsgShown = t.empty() ? cMsgDef() : t;
    if (auto* m = windowArg(oMsg.value())) m->SetText(cMsgShown());
}

Text TMsgBar::GetMsg() {
    return cMsgShown();
}

void TMsgBar::tick() {
    if (auto* c = windowArg(oClock.value())) c->SetText(call("TIME").text());
    if (auto* d = windowArg(oDate.value())) d->SetText(call("DTOC", {call("DATE")}).text());
    if (auto* k = windowArg(oKeys.value())) k->SetText(keysText());
}

Value TMsgBar::Timer(long long id, long long l) {
    // Timers with another id belong to the base class and are passed on.
    if (id != kClockTimer) return TControl::Timer(id, l);
    tick();
    return Value(0LL);
}

// Scripts reach tick as Refresh, to update the built-in items without waiting for the timer.
// cMsgShown is not registered as a member; GetMsg answers it.
void bindMessageBar(xb::Runtime& rt) {
    rt.defineClass<TMsgItem>("TMSGITEM", "TCONTROL")
        .member("bAction", &TMsgItem::bAction)
        .member("oMsgBar", &TMsgItem::oMsgBar)
        .member("nItemWidth", &TMsgItem::nItemWidth);
    rt.defineClass<TMsgBar>("TMSGBAR", "TCONTROL")
        .member("cMsgDef", &TMsgBar::cMsgDef)
        .member("lCentered", &TMsgBar::lCentered)
        .member("lClock", &TMsgBar::lClock)
        .member("lDate", &TMsgBar::lDate)
        .member("lKbd", &TMsgBar::lKbd)
        .member("aItem", &TMsgBar::aItem)
        .member("oClock", &TMsgBar::oClock)
        .member("oDate", &TMsgBar::oDate)
        .member("oKeys", &TMsgBar::oKeys)
        .member("oMsg", &TMsgBar::oMsg)
        .method("SetMsg", &TMsgBar::SetMsg)
        .method("GetMsg", &TMsgBar::GetMsg)
        .method("AddItem", &TMsgBar::AddItem)
        .method("DelItem", &TMsgBar::DelItem)
        .method("ClockOn", &TMsgBar::ClockOn)
        .method("DateOn", &TMsgBar::DateOn)
        .method("KeybOn", &TMsgBar::KeybOn)
        .method("AdjClient", &TMsgBar::AdjClient)
        .method("Refresh", &TMsgBar::tick);
}

} // namespace ui
