// TSCRWND: the scrolling driver of forms larger than their window.
#include "ui/scroll_window.h"

#include "platform/kit/message_loop.h"
#include "platform/kit/scroll_bars.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "ui/scroll_bar.h"
#include "ui/values.h"

#include <utility>

namespace ui {

namespace {

// Answers null for nil, for other kinds of value and for objects of another class, so callers need
// a single test.
TScrollBar* asBar(const Value& v) {
    return v.isObject() ? dynamic_cast<TScrollBar*>(v.object()) : nullptr;
}

} // namespace

TWindow* TScrWnd::window() const {
    const Value& w = oWnd.value();
    return w.isObject() ? dynamic_cast<TWindow*>(w.object()) : nullptr;
}

// Looked up afresh at each call, so a bar put on the window later is found. Nil when there is no
// window.
Value TScrWnd::bar(bool vertical) const {
    TWindow* w = window();
    return w ? (vertical ? w->oVScroll.value() : w->oHScroll.value()) : Value();
}

Value TScrWnd::New(const Value& window, const Value& vMin, const Value& vMax, const Value& hMin,
                   const Value& hMax) {
    nVPos = 0;
    nHPos = 0;
    // Must be set before SetScroll, which finds the bars through this window.
    oWnd = window;
    SetScroll(vMin, vMax, hMin, hMax);
    if (TWindow* w = this->window()) {
        // A roll towards the user (a negative delta) steps down, any other up.
        TScrWnd* me = this;
        // The wheel only steps the bar, whose bGoDown or bGoUp block then calls VScroll to move
        // the contents. Each message is one step, however large its delta.
        w->bMouseWheel = Value(xb::Block::native(
            [me](Args a) {
                Value b = me->bar(true);
                if (asBar(b)) xb::runtime().send(b, a[1].isNumber() && a[1].number() < 0 ? "GoDown" : "GoUp");
                return Value();
            },
            "{| nKeys, nDelta | ::oVScroll:GoDown() / GoUp() }", {Value(xb::Ref<xb::Object>(this))}));
    }
    return Value(xb::Ref<xb::Object>(this));
}

// Ties each bar the window has to this object: range first, then the position to start from, the
// blocks and the page. A missing bar is skipped, so a form may scroll one way only.
void TScrWnd::SetScroll(const Value& vMin, const Value& vMax, const Value& hMin, const Value& hMax) {
    TScrWnd* me = this;
    const Value held(xb::Ref<xb::Object>(this));
    // For the thumb blocks: passes the first argument on as a whole number, or 0 if it is no
    // number. The source text is a description; what runs is the lambda, so the two must be kept
    // in step by hand.
    auto call = [me, held](const char* source, auto method) {
        return Value(xb::Block::native(
            [me, method](Args a) {
                (me->*method)(a[0].isNumber() ? a[0].integer() : 0);
                return Value();
            },
            source, {held}));
    };
    auto plain = [me, held](const char* source, void (TScrWnd::*method)()) {
        return Value(xb::Block::native(
            [me, method](Args) {
                (me->*method)();
                return Value();
            },
            source, {held}));
    };
    if (TScrollBar* v = asBar(bar(true))) {
        v->SetRange(number(vMin), number(vMax));
        // Starts from where the bar stands, without moving the contents; later moves are measured
        // from here.
        nVPos = v->GetPos();
        // One method serves four steps, because the bar has already set its new position and
        // VScroll just reads it.
        v->bGoUp = v->bGoDown = v->bGoTop = v->bGoBottom = plain("{|| oScr:VScroll() }", &TScrWnd::VScroll);
        v->bPageUp = plain("{|| oScr:VScrollPgUp() }", &TScrWnd::VScrollPgUp);
        v->bPageDown = plain("{|| oScr:VScrollPgDown() }", &TScrWnd::VScrollPgDown);
        v->bPos = call("{| n | oScr:VScrollThumb( n ) }", &TScrWnd::VScrollThumb);
        v->bTrack = call("{| n | oScr:VScrollTrack( n ) }", &TScrWnd::VScrollTrack);
        // Replaces the page the bar was made with. The bar moves its thumb by this page and
        // VScrollPgUp and VScrollPgDown move the contents by kPage, so the two must agree.
        v->SetPage(kPage);
    }
    if (TScrollBar* h = asBar(bar(false))) {
        h->SetRange(number(hMin), number(hMax));
        nHPos = h->GetPos();
        h->bGoUp = h->bGoDown = h->bGoTop = h->bGoBottom = plain("{|| oScr:HScroll() }", &TScrWnd::HScroll);
        h->bPageUp = plain("{|| oScr:HScrollPgUp() }", &TScrWnd::HScrollPgUp);
        h->bPageDown = plain("{|| oScr:HScrollPgDown() }", &TScrWnd::HScrollPgDown);
        h->bPos = call("{| n | oScr:HScrollThumb( n ) }", &TScrWnd::HScrollThumb);
        h->bTrack = call("{| n | oScr:HScrollTrack( n ) }", &TScrWnd::HScrollTrack);
        h->SetPage(kPage);
    }
}

// Moves the contents from the remembered position to `to` and remembers it.
void TScrWnd::step(bool vertical, long long to) {
    TWindow* w = window();
    if (!w) return;
    Field<long long>& at = vertical ? nVPos : nHPos;
    // Contents run against the position: from 10 to 12 gives -2, so they shift up by two vertical
    // units.
    const long long by = at() - to;
    if (by != 0) {
        if (vertical)
            kit::scrollWindow(w->handle(), 0, int(by * kVerticalUnit));
        else
            kit::scrollWindow(w->handle(), int(by * kHorizontalUnit), 0);
    }
    at = to;
}

// Brings the contents to where the bar now stands. Nothing happens without a bar, or while the
// remembered position lies outside its range.
void TScrWnd::VScroll() {
    TScrollBar* b = asBar(bar(true));
    if (!b || nVPos() < b->nMin() || nVPos() > b->nMax()) return;
    const long long to = b->GetPos();
    kit::processPending();
    step(true, to);
}

// Sets the bar as well as the contents, since the bar's ThumbTrack leaves its thumb where it was.
void TScrWnd::VScrollThumb(long long pos) {
    if (TScrollBar* b = asBar(bar(true))) b->SetPos(pos);
    step(true, pos);
}

// The contents follow during the drag. When the thumb is let go at the same position, nVPos
// already equals it and step shifts nothing.
void TScrWnd::VScrollTrack(long long pos) {
    VScrollThumb(pos);
}

// Works from the remembered position, not the bar's, and stops at nMax. The bar's own PageDown has
// moved the thumb by then; called directly, this moves the contents alone.
void TScrWnd::VScrollPgDown() {
    TScrollBar* b = asBar(bar(true));
    if (!b || nVPos() >= b->nMax()) return;
    step(true, std::min(nVPos() + kPage, b->nMax()));
}

void TScrWnd::VScrollPgUp() {
    TScrollBar* b = asBar(bar(true));
    if (!b || nVPos() <= b->nMin()) return;
    step(true, std::max(nVPos() - kPage, b->nMin()));
}

// The horizontal methods mirror the vertical ones, with nHPos, the window's oHScroll and
// kHorizontalUnit; a change to one set normally belongs in the other.
void TScrWnd::HScroll() {
    TScrollBar* b = asBar(bar(false));
    if (!b || nHPos() < b->nMin() || nHPos() > b->nMax()) return;
    const long long to = b->GetPos();
    kit::processPending();
    step(false, to);
}

void TScrWnd::HScrollThumb(long long pos) {
    if (TScrollBar* b = asBar(bar(false))) b->SetPos(pos);
    step(false, pos);
}

void TScrWnd::HScrollTrack(long long pos) {
    HScrollThumb(pos);
}

void TScrWnd::HScrollPgDown() {
    TScrollBar* b = asBar(bar(false));
    if (!b || nHPos() >= b->nMax()) return;
    step(false, std::min(nHPos() + kPage, b->nMax()));
}

// Within less than a page of nMin it lands on nMin itself, and once there it does nothing.
void TScrWnd::HScrollPgUp() {
    TScrollBar* b = asBar(bar(false));
    if (!b || nHPos() <= b->nMin()) return;
    step(false, std::max(nHPos() - kPage, b->nMin()));
}

// TSCRWND is defined with no parent class: it is no window itself and reaches the one it scrolls
// through oWnd.
void bindScrollWindow(xb::Runtime& rt) {
    rt.defineClass<TScrWnd>("TSCRWND")
        .member("oWnd", &TScrWnd::oWnd)
        .member("nVPos", &TScrWnd::nVPos)
        .member("nHPos", &TScrWnd::nHPos)
        .method("New", &TScrWnd::New)
        .method("SetScroll", &TScrWnd::SetScroll)
        .method("VScroll", &TScrWnd::VScroll)
        .method("VScrollThumb", &TScrWnd::VScrollThumb)
        .method("VScrollTrack", &TScrWnd::VScrollTrack)
        .method("VScrollPgDown", &TScrWnd::VScrollPgDown)
        .method("VScrollPgUp", &TScrWnd::VScrollPgUp)
        .method("HScroll", &TScrWnd::HScroll)
        .method("HScrollThumb", &TScrWnd::HScrollThumb)
        .method("HScrollTrack", &TScrWnd::HScrollTrack)
        .method("HScrollPgDown", &TScrWnd::HScrollPgDown)
        .method("HScrollPgUp", &TScrWnd::HScrollPgUp);
}

} // namespace ui
