/*
 * Lays out a strip of equal-sized buttons along one side of a window and keeps the strip fitted to
 * that side. TBar::New sizes the bar from its button size, stores it in the parent's docking slot
 * for its mode and has the parent's docked pieces fitted again through dockAgain. Buttons get
 * their place from nextSlot, which measures from the end of aButtons, so that array is both the
 * list of buttons and the layout state. When the parent's window is made later, createIn makes the
 * bar, then its controls, and docks the bar with AdjClient.
 */
#include "ui/button_bar.h"

#include "platform/kit/device_context.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/kit_objects.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

namespace {

TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

constexpr int kEdge = 3;     // from the bar's edge to its buttons
constexpr int kGroupGap = 8; // before a button that starts a group

} // namespace

// The strips at the top and bottom go before the side bars and the client, because a side bar's
// AdjClient reads their heights. The message goes by name, so an object in a slot need not be a
// TBar.
void dockAgain(TWindow& w) {
    for (Field<Value>* docked : {&w.oTop, &w.oBottom, &w.oMsgBar, &w.oBar, &w.oLeft, &w.oRight, &w.oClient})
        if (docked->value().isObject()) sendTo(*docked->value().object(), "AdjClient", {});
}

// New(oWnd, nBtnWidth, nBtnHeight, l3D, cMode, oCursor, nClrPane): cMode "TOP", "LEFT", "RIGHT" or
// "BOTTOM"; buttons of 28 by 28 by default.
Value TBar::New(Args a) {
    TWindow* p = windowArg(a[0]);
    nBtnWidth = number(a[1], 28);
    nBtnHeight = number(a[2], 28);
    l3DLook = truth(a[3]);
    cMode = a[4].isText() ? a[4].text().upper() : Text("TOP");
    if (a[5].isObject()) oCursor = a[5];
    nClrPane = a[6].isNumber() ? a[6] : Value(static_cast<long long>(systemColour(15)));
    nClrText = Value(0LL);
    aButtons = Value(xb::Array{});
    Rect room = p ? clientRect(p->handle()) : Rect{0, 0, 100, 400};
    // The edge counts on both sides: buttons of 28 give 28 + 2 * 3 = 34 pixels. nBottom and nRight
    // are the last pixel inside, so such a top bar gets nBottom 33.
    const long long thick = (vertical() ? nBtnWidth() : nBtnHeight()) + 2LL * kEdge;
    nTop = 0;
    nLeft = 0;
    nBottom = vertical() ? room.bottom - 1 : thick - 1;
    nRight = vertical() ? thick - 1 : room.right - 1;
    place(p ? self(p) : Value(), Text("TBAR"), ws::Child | ws::Visible | ws::ClipChildren);
    if (p) {
        // The bar is no stop of the window's tab order, only its buttons' holder. A dialog that is
        // not open yet makes it from its docking slot when it opens (createIn).
        if (p->aControls.value().isArray())
            std::erase_if(p->aControls.value().array().items(),
                          [this](const Value& v) { return v.isObject() && v.object() == this; });
        // An unknown mode lands in oBar, as TOP does; vertical() is false for it too.
        Field<Value>& slot = cMode() == "LEFT"     ? p->oLeft
                             : cMode() == "RIGHT"  ? p->oRight
                             : cMode() == "BOTTOM" ? p->oBottom
                                                   : p->oBar;
        slot = self(this);
        if (oCursor.value().isObject())
            setCursorShape(handle(),
                           int(number(oCursor.value().object()->get(xb::runtime().symbol("hCursor")))));
        dockAgain(*p);
    }
    return self(this);
}

void TBar::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    if (!isWindow(handle())) return;
    const xb::Array controls = aControls.value().isArray() ? aControls.value().array() : xb::Array{};
    // Children that already have a window are left alone, so none is made twice.
    for (const Value& c : controls)
        if (auto* control = dynamic_cast<TControl*>(windowArg(c)); control && !isWindow(control->handle()))
            control->createIn(handle());
    AdjClient();
}

bool TBar::vertical() const {
    return cMode() == "LEFT" || cMode() == "RIGHT";
}

Rect TBar::nextSlot(bool startsGroup) const {
    int along = kEdge;
    const xb::Array buttons = aButtons.value().isArray() ? aButtons.value().array() : xb::Array{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* b = dynamic_cast<TWindow*>(windowArg(buttons[i]));
        if (!b) continue;
        // Each button overwrites the result, so the last one in the array decides: with its nRight
        // at 30 the next button starts at 31, or at 39 when it starts a group. Removing a button
        // from the middle moves no other.
        along = int(vertical() ? b->nBottom() + 1 : b->nRight() + 1);
    }
    if (startsGroup && !buttons.empty()) along += kGroupGap;
    const int w = int(nBtnWidth()), h = int(nBtnHeight());
    return vertical() ? Rect{along, kEdge, along + h, kEdge + w} : Rect{kEdge, along, kEdge + h, along + w};
}

void TBar::placeButton(TControl& button, bool startsGroup) {
    Rect r = nextSlot(startsGroup);
    button.nTop = r.top;
    button.nLeft = r.left;
    button.nBottom = r.bottom - 1;
    button.nRight = r.right - 1;
}

void TBar::AddButton(const Value& button) {
    auto* b = dynamic_cast<TControl*>(windowArg(button));
    if (!b) return;
    // The place is found before the button joins aButtons; the other way round it would be
    // measured from itself. The coordinates are stored even when the button has no window yet.
    placeButton(*b, false);
    if (isWindow(b->handle()))
        b->Move(b->nTop(), b->nLeft(), Value(nBtnWidth()), Value(nBtnHeight()), Value(true));
    aButtons.value().array().append(button);
}

// The button comes by value so that it stays alive after its entry is erased, until End has been
// sent.
void TBar::DelButton(Value button) {
    if (!aButtons.value().isArray()) return;
    std::erase_if(aButtons.value().array().items(), [&](const Value& v) {
        return v.isObject() && button.isObject() && v.object() == button.object();
    });
    if (auto* b = windowArg(button)) sendTo(*b, "End", {});
}

long long TBar::GetBtnTop(const Value& startsGroup) {
    return nextSlot(truth(startsGroup)).top;
}

long long TBar::GetBtnLeft(const Value& startsGroup) {
    return nextSlot(truth(startsGroup)).left;
}

// The bar keeps to its side of the window: the full width at the top or bottom, the height
// between the top and bottom bars at the left or right.
void TBar::AdjClient() {
    TWindow* p = parent();
    if (!p || !isWindow(p->handle())) return;
    Rect room = clientRect(p->handle());
    auto thickness = [](const Value& v) {
        auto* w = v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
        return w && isWindow(w->handle()) ? int(w->nHeight({})) : 0;
    };
    const int size = int(vertical() ? nWidth({}) : nHeight({}));
    if (cMode() == "BOTTOM") {
        Move(room.bottom - thickness(p->oMsgBar.value()) - size, 0, Value(room.right), Value(size),
             Value(true));
    } else if (vertical()) {
        // In a client area 600 high with a top bar of 34 and a message bar of 20, a side bar runs
        // from 34 to 580 and is 546 high. A slot that is empty or has no window counts as 0.
        int top = thickness(p->oBar.value()) + thickness(p->oTop.value());
        int bottom = room.bottom - thickness(p->oMsgBar.value()) - thickness(p->oBottom.value());
        Move(top, cMode() == "LEFT" ? 0 : room.right - size, Value(size), Value(bottom - top), Value(true));
    } else {
        Move(0, 0, Value(room.right), Value(size), Value(true));
    }
}

Value TBar::EraseBkGnd(const Value& dc) {
    return TControl::EraseBkGnd(dc);
}

// A 3-D bar has a light line along its top and a shadow along its bottom.
Value TBar::Paint() {
    if (l3DLook()) {
        Dc dc = Dc(number(hDC.value()));
        Rect r = clientRect(handle());
        if (dc) {
            // Rect takes top, left, bottom, right, so both lines are one pixel high and span the
            // client width.
            fillRect(dc, Rect{0, 0, 1, r.right}, systemColour(20));
            fillRect(dc, Rect{r.bottom - 1, 0, r.bottom, r.right}, systemColour(16));
        }
    }
    return TControl::Paint();
}

void bindButtonBar(xb::Runtime& rt) {
    rt.defineClass<TBar>("TBAR", "TCONTROL")
        .member("nBtnWidth", &TBar::nBtnWidth)
        .member("nBtnHeight", &TBar::nBtnHeight)
        .member("cMode", &TBar::cMode)
        .member("aButtons", &TBar::aButtons)
        .method("AddButton", &TBar::AddButton)
        .method("DelButton", &TBar::DelButton)
        .method("GetBtnTop", &TBar::GetBtnTop)
        .method("GetBtnLeft", &TBar::GetBtnLeft)
        .method("AdjClient", &TBar::AdjClient);
    rt.defineClass<TButtonBar>("TBUTTONBAR", "TBAR");
}

} // namespace ui
