// TSCROLLBAR: a window's own scroll bars and scroll-bar controls.
#include "ui/scroll_bar.h"

#include "platform/kit/messages.h"
#include "platform/kit/scroll_bars.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/binding.h"
#include "ui/values.h"
#include "ui/window_table.h"

namespace ui {

using namespace kit;

namespace {

// Evaluates the block of a step if the field holds one; a field left nil, or holding something
// else, is passed over, so each step may call this unconditionally. The arguments are put in a
// local vector that lives until the block has returned.
void run(const Field<Value>& block, std::initializer_list<Value> args) {
    if (!block.value().isBlock()) return;
    std::vector<Value> a(args);
    block.value().block()(Args(a));
}

} // namespace

// The handle that goes with which(): a control is its own window, while a window's own bar is
// reached through its parent. Answers 0 when such a bar has no parent window.
kit::Handle TScrollBar::barHandle() const {
    if (lIsChild()) return handle();
    TWindow* owner = parent();
    return owner ? owner->handle() : 0;
}

int TScrollBar::which() const {
    // lIsChild is tested first: a control is addressed as sb::Ctl whichever way it runs, and
    // lVertical only chooses between the two bars of a window.
    return lIsChild() ? sb::Ctl : lVertical() ? sb::Vert : sb::Horz;
}

Value TScrollBar::WinNew(const Value& min, const Value& max, const Value& page, const Value& vertical,
                         const Value& window) {
    // oWnd, lIsChild and lVertical come before anything else, because barHandle() and which() work
    // from them and every call below goes through those two.
    oWnd = window;
    lIsChild = false;
    lVertical = vertical.isLogical() ? vertical.logical() : true;
    nPgStep = number(page, 1);
    if (barHandle()) showScrollBar(barHandle(), which(), true);
    SetRange(number(min), number(max));
    SetPage(nPgStep());
    return Value(xb::Ref<xb::Object>(this));
}

Value TScrollBar::New(Args a) {
    const bool pixel = a[9].isLogical() && a[9].logical();
    lVertical = a[5].isLogical() ? a[5].logical() : true;
    lIsChild = true;
    oWnd = a[6].isNil() ? defaultWindow() : a[6];
    nPgStep = number(a[4], 1);
    long long top = coordinate(a[0]), left = coordinate(a[1]);
    // Only the top and left are given in base units and scaled; width and height are taken as they
    // come, with or without lPixel.
    if (!pixel) {
        top *= kBaseUnitY;
        left *= kBaseUnitX;
    }
    // By default a bar is 100 long, and its thickness comes from the system's metrics: the width
    // for a vertical bar, the height for a horizontal one.
    const long long width = number(a[7], lVertical() ? systemMetric(2) : 100);
    const long long height = number(a[8], lVertical() ? 100 : systemMetric(3));
    setBounds(top, left, width, height);
    nStyle = Value(static_cast<long long>(ws::Child | ws::Visible | ws::TabStop |
                                          (lVertical() ? style::ScrollVertical : 0)));
    aControls = Value(xb::Array{});
    // Put straight into the fields, not through SetRange, since the control has no window yet.
    // createIn passes them on, now or when the parent opens.
    nMin = number(a[2]);
    nMax = number(a[3]);
    TWindow* p = parent();
    if (p) p->AddControl(Value(xb::Ref<xb::Object>(this)));
    // On a window that has no handle yet (a dialog before it opens) the bar is made with it.
    if (!p || isWindow(p->handle())) createIn(p ? p->handle() : 0);
    return Value(xb::Ref<xb::Object>(this));
}

void TScrollBar::createIn(kit::Handle parentHandle) {
    // A parent handle of 0 is passed to Create as nil. Range and page follow, as they need the
    // handle that Create makes.
    Create(Value(Text("SCROLLBAR")), Value(Text()), nStyle.value(), Value(nTop()), Value(nLeft()),
           Value(nBottom()), Value(nRight()),
           parentHandle ? Value(static_cast<long long>(parentHandle)) : Value(), Value(0LL));
    SetRange(nMin(), nMax());
    SetPage(nPgStep());
}

long long TScrollBar::GetPos() {
    return scrollPos(barHandle(), which());
}

// Moves the thumb and runs no block, so code can set the position without setting off a step.
void TScrollBar::SetPos(long long pos) {
    setScrollPos(barHandle(), which(), int(pos));
}

void TScrollBar::SetRange(long long min, long long max) {
    nMin = min;
    nMax = max;
    setScrollRange(barHandle(), which(), int(min), int(max));
}

// Answers the remembered limits and does not ask the bar, so they are there before the control has
// a window too.
Value TScrollBar::GetRange() {
    return Value(xb::Array{Value(nMin()), Value(nMax())});
}

// One number serves twice: it is the page size given to the bar and the distance that PageUp and
// PageDown move.
void TScrollBar::SetPage(long long page) {
    nPgStep = page;
    setScrollPage(barHandle(), which(), int(page));
}

// At nMin the thumb stays where it is, but bGoUp is still evaluated; GoDown does the same at nMax.
// The block therefore can't take its call as proof of a move.
void TScrollBar::GoUp() {
    const long long pos = GetPos();
    if (pos > nMin()) SetPos(pos - 1);
    run(bGoUp, {});
}

void TScrollBar::GoDown() {
    const long long pos = GetPos();
    if (pos < nMax()) SetPos(pos + 1);
    run(bGoDown, {});
}

void TScrollBar::GoTop() {
    SetPos(nMin());
    run(bGoTop, {});
}

void TScrollBar::GoBottom() {
    SetPos(nMax());
    run(bGoBottom, {});
}

void TScrollBar::PageUp() {
    // Held at the lower limit: with nMin 0, a page of 10 and the thumb at 3, the sum gives -7 and
    // the thumb goes to 0.
    SetPos(std::max(nMin(), GetPos() - nPgStep()));
    run(bPageUp, {});
}

void TScrollBar::PageDown() {
    SetPos(std::min(nMax(), GetPos() + nPgStep()));
    run(bPageDown, {});
}

void TScrollBar::ThumbPos(long long pos) {
    SetPos(pos);
    run(bPos, {Value(pos)});
}

// Unlike the other steps, this one leaves the position alone while the thumb is dragged; the block
// gets the position and must call SetPos if the thumb is to follow.
void TScrollBar::ThumbTrack(long long pos) {
    run(bTrack, {Value(pos)});
}

Value TScrollBar::Destroy() {
    if (lIsChild()) return TWindow::Destroy();
    // A window's own bar goes with the window.
    if (kit::Handle h = barHandle()) showScrollBar(h, which(), false);
    return Value();
}

// Answers 0 once a step has been sent, and nil when there is no TScrollBar to take it or the code
// has no step. A control is found by its handle in l; an l of 0 means the window's own bar.
Value scrollStep(TWindow& window, bool vertical, long long w, long long l) {
    Value bar;
    if (l != 0) {
        if (TWindow* control = windowOf(l)) bar = Value(xb::Ref<xb::Object>(control));
    } else {
        bar = vertical ? window.oVScroll.value() : window.oHScroll.value();
    }
    if (!bar.isObject() || !dynamic_cast<TScrollBar*>(bar.object())) return Value();
    const int code = lowWord(w);
    // The position travels in the high word and is used by the two thumb codes only:
    // sb::ThumbTrack with 40 in the high word sends ThumbTrack(40).
    const Value pos(static_cast<long long>(highWord(w)));
    auto send = [&](std::string_view message, std::vector<Value> args) {
        // The step is looked up by name in the runtime, so the names sent below must match those
        // bound in bindScrollBar.
        xb::runtime().send(bar, message, Args(args));
    };
    switch (code) {
    case sb::LineUp:
        send("GoUp", {});
        break;
    case sb::LineDown:
        send("GoDown", {});
        break;
    case sb::PageUp:
        send("PageUp", {});
        break;
    case sb::PageDown:
        send("PageDown", {});
        break;
    case sb::ThumbPosition:
        send("ThumbPos", {pos});
        break;
    case sb::ThumbTrack:
        send("ThumbTrack", {pos});
        break;
    case sb::Top:
        send("GoTop", {});
        break;
    case sb::Bottom:
        send("GoBottom", {});
        break;
    default:
        return Value();
    }
    return Value(0LL);
}

namespace {

// Bound as New, it hands over the whole argument list, from which New reads its ten places itself.
Value newBar(TScrollBar& b, Args a) {
    return b.New(a);
}

} // namespace

void bindScrollBar(xb::Runtime& rt) {
    rt.defineClass<TScrollBar>("TSCROLLBAR", "TWINDOW")
        .member("nMin", &TScrollBar::nMin)
        .member("nMax", &TScrollBar::nMax)
        .member("nPgStep", &TScrollBar::nPgStep)
        .member("lVertical", &TScrollBar::lVertical)
        .member("lIsChild", &TScrollBar::lIsChild)
        .member("bGoUp", &TScrollBar::bGoUp)
        .member("bGoDown", &TScrollBar::bGoDown)
        .member("bGoTop", &TScrollBar::bGoTop)
        .member("bGoBottom", &TScrollBar::bGoBottom)
        .member("bPageUp", &TScrollBar::bPageUp)
        .member("bPageDown", &TScrollBar::bPageDown)
        .member("bPos", &TScrollBar::bPos)
        .member("bTrack", &TScrollBar::bTrack)
        .method("WinNew", &TScrollBar::WinNew)
        .method("New", &newBar)
        .method("GetPos", &TScrollBar::GetPos)
        .method("SetPos", &TScrollBar::SetPos)
        .method("SetRange", &TScrollBar::SetRange)
        .method("GetRange", &TScrollBar::GetRange)
        .method("SetPage", &TScrollBar::SetPage)
        .method("GoUp", &TScrollBar::GoUp)
        .method("GoDown", &TScrollBar::GoDown)
        .method("GoTop", &TScrollBar::GoTop)
        .method("GoBottom", &TScrollBar::GoBottom)
        .method("PageUp", &TScrollBar::PageUp)
        .method("PageDown", &TScrollBar::PageDown)
        .method("ThumbPos", &TScrollBar::ThumbPos)
        .method("ThumbTrack", &TScrollBar::ThumbTrack)
        .method("Destroy", &TScrollBar::Destroy);
}

} // namespace ui
