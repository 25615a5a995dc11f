#include "ui/mdi.h"

#include "platform/kit/mdi.h"
#include "platform/kit/menu.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/values.h"
#include "ui/window_table.h"

namespace ui {

using namespace kit;

namespace {

TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

// System-menu items get ids below the system commands, from one counter.
int nextSystemItemId() {
    static int id = 0xE000;
    return ++id;
}

kit::Handle frameHandle = 0; // the frame made last

std::vector<TWindow*> childrenOfClient(kit::Handle client) {
    std::vector<TWindow*> out;
    for (kit::Handle h : mdiChildren(client))
        if (TWindow* w = windowOf(h)) out.push_back(w);
    return out;
}

} // namespace

TMdiFrame* lastFrame() {
    return dynamic_cast<TMdiFrame*>(windowOf(frameHandle));
}

long long addSystemItem(TWindow& window, Field<Value>& items, const Text& prompt, const Value& action) {
    if (!items.value().isArray()) items = Value(xb::Array{});
    const int id = prompt.empty() ? 0 : nextSystemItemId();
    addSystemMenuItem(window.handle(), {id, prompt});
    items.value().array().append(Value(xb::Array{Value(static_cast<long long>(id)), Value(prompt), action}));
    return id;
}

bool runSystemItem(TWindow& window, const Value& items, long long command) {
    if (!items.isArray() || command == 0) return false;
    xb::Array list = items.array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& item = list[i];
        if (!item.isArray() || number(item.array().at1(1)) != command) continue;
        Value action = item.array().at1(3);
        xb::Ref<xb::Object> hold(&window);
        if (action.isBlock()) {
            std::vector<Value> a{self(&window)};
            action.block()(xb::Args(a));
        }
        return true;
    }
    return false;
}

// --- the client ---

Value TMdiClient::make(TWindow& frame, bool vScroll, bool hScroll) {
    oFrame = self(&frame);
    Rect r = clientRect(frame.handle());
    nTop = 0;
    nLeft = 0;
    nBottom = r.bottom - 1;
    nRight = r.right - 1;
    nClrPane = frame.nClrPane.value();
    std::uint32_t s = ws::Child | ws::Visible | ws::ClipChildren | (vScroll ? ws::VScroll : 0) |
                      (hScroll ? ws::HScroll : 0);
    place(self(&frame), "MDICLIENT", s);
    if (nClrPane.value().isNumber()) setBackground(handle(), Colour(number(nClrPane.value())));
    // The client is no control of the frame's tab order: it only holds the children.
    if (frame.aControls.value().isArray()) {
        auto& items = frame.aControls.value().array().items();
        std::erase_if(items, [this](const Value& v) { return v.isObject() && v.object() == this; });
    }
    return self(this);
}

// New(oFrame, lVScroll, lHScroll): the frame's client, filling it between its bars.
Value TMdiClient::New(Args a) {
    TWindow* frame = windowArg(a[0]);
    if (!frame) return Value();
    return make(*frame, truth(a[1]), truth(a[2]));
}

Value TMdiClient::HandleEvent(long long message, long long w, long long l) {
    // Keys that reach the client itself (no child has the focus) are the frame's.
    if (message == wm::KeyDown)
        if (TWindow* frame = windowArg(oFrame.value())) return frame->KeyDown(w, l);
    return TControl::HandleEvent(message, w, l);
}

// --- the frame ---

// New(nTop, nLeft, nBottom, nRight, cTitle, oMenu, oIcon, nClrPane, lVScroll, lHScroll, lPixel,
// oBrush): rows and columns of 16 by 8 pixels unless lPixel.
Value TMdiFrame::New(Args a) {
    std::vector<Value> w(21);
    for (int i : {0, 1, 2, 3})
        w[std::size_t(i)] = a[i];
    if (w[0].isNil()) w[0] = Value(0LL);
    if (w[1].isNil()) w[1] = Value(0LL);
    if (w[2].isNil()) w[2] = Value(truth(a[10]) ? 599LL : 37LL);
    if (w[3].isNil()) w[3] = Value(truth(a[10]) ? 799LL : 99LL);
    w[4] = a[4];
    w[6] = a[5];
    w[7] = a[11];
    w[8] = a[6];
    w[12] = Value(0LL);
    w[13] = a[7].isNumber() ? a[7] : Value(static_cast<long long>(systemColour(12)));
    w[20] = Value(truth(a[10]));
    TWindow::New(xb::Args(w));
    if (!isWindow(handle())) return self(this);
    Value client = xb::runtime().call("TMDICLIENT", xb::Args());
    if (auto* c = dynamic_cast<TMdiClient*>(client.object())) c->make(*this, truth(a[8]), truth(a[9]));
    oWndClient = client;
    oClient = client;
    aSysItems = Value(xb::Array{});
    frameHandle = handle();
    return self(this);
}

kit::Handle TMdiFrame::clientHandle() const {
    TWindow* c = windowArg(oWndClient.value());
    return c ? c->handle() : 0;
}

Value TMdiFrame::aChildren() {
    xb::Array out;
    for (TWindow* w : childrenOfClient(clientHandle()))
        out.append(self(w));
    return Value(out);
}

Value TMdiFrame::ChildActive() {
    TWindow* w = windowOf(mdiActiveChild(clientHandle()));
    oWndActive = w ? self(w) : Value();
    return oWndActive.value();
}

void TMdiFrame::Tile(const Value& vertical) {
    mdiTile(clientHandle(), truth(vertical));
    for (TWindow* w : childrenOfClient(clientHandle()))
        w->CoorsUpdate();
}

void TMdiFrame::Cascade() {
    mdiCascade(clientHandle());
    for (TWindow* w : childrenOfClient(clientHandle()))
        w->CoorsUpdate();
}

void TMdiFrame::NextWin() {
    mdiNext(clientHandle(), false);
}

void TMdiFrame::PrevWin() {
    mdiNext(clientHandle(), true);
}

void TMdiFrame::ArrangeIcons() {
    mdiArrangeIcons(clientHandle());
}

void TMdiFrame::IconizeAll() {
    for (TWindow* w : childrenOfClient(clientHandle()))
        w->Minimize();
    mdiArrangeIcons(clientHandle());
}

// Ends every child, newest first; a child whose valid block refuses stays, and the answer is false.
bool TMdiFrame::CloseAll() {
    xb::Ref<xb::Object> hold(this);
    bool all = true;
    std::vector<TWindow*> children = childrenOfClient(clientHandle());
    std::vector<xb::Ref<xb::Object>> held(children.begin(), children.end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        TWindow* w = *it;
        if (!isWindow(w->handle())) continue;
        Value ended = sendTo(*w, "End", {});
        if (ended.isLogical() && !ended.logical()) all = false;
    }
    processPending();
    return all;
}

void TMdiFrame::settleWindowMenu() {
    const kit::Handle client = clientHandle();
    if (!client) return;
    const kit::Menu bar = kit::windowMenu(handle());
    const int position = kit::menuItemCount(bar) - 1 - int(nMenuInfo());
    kit::setMdiWindowMenu(client, position >= 0 ? kit::subMenu(bar, position) : 0);
}

long long TMdiFrame::AddSysItem(const Text& prompt, const Value& action) {
    return addSystemItem(*this, aSysItems, prompt, action);
}

Value TMdiFrame::SysCommand(long long command, long long l) {
    if (runSystemItem(*this, aSysItems.value(), command)) return Value(0LL);
    return TWindow::SysCommand(command, l);
}

// --- the children ---

// New(nTop, nLeft, nBottom, nRight, cTitle, oFrame, oIcon, nClrText, nClrPane, lVScroll, lHScroll,
// lPixel, lMaxBox): rows and columns of 16 by 8 pixels unless lPixel; the frame made last when
// oFrame is NIL.
Value TMdiChild::New(Args a) {
    TWindow* frame = windowArg(a[5]);
    if (!frame) frame = lastFrame();
    auto* mdi = dynamic_cast<TMdiFrame*>(frame);
    long long top = coordinate(a[0], 1), left = coordinate(a[1], 1), bottom = coordinate(a[2], 20),
              right = coordinate(a[3], 60);
    if (!truth(a[11])) {
        top *= kBaseUnitY;
        bottom *= kBaseUnitY;
        left *= kBaseUnitX;
        right *= kBaseUnitX;
    }
    const bool vScroll = truth(a[9]), hScroll = truth(a[10]);
    std::uint32_t style = ws::Child | ws::Caption | ws::SysMenu | ws::ThickFrame | ws::MinimizeBox |
                          ws::ClipChildren | (truth(a[12], true) ? ws::MaximizeBox : 0) |
                          (vScroll ? ws::VScroll : 0) | (hScroll ? ws::HScroll : 0);
    nTop = top;
    nLeft = left;
    nBottom = bottom;
    nRight = right;
    nStyle = Value(static_cast<long long>(style));
    cCaption = a[4].isText() ? a[4] : Value(Text());
    oWnd = frame ? self(frame) : Value();
    oIcon = a[6];
    lVisible = Value(true);
    aControls = Value(xb::Array{});
    aSysItems = Value(xb::Array{});
    nLastKey = Value(0LL);
    lValidating = Value(false);
    SetColor(a[7].isNil() ? Value(0LL) : a[7],
             a[8].isNil() ? Value(static_cast<long long>(systemColour(5))) : a[8], Value());
    kit::Handle client = mdi ? mdi->clientHandle() : 0;
    Create(Value(className()), cCaption.value(), Value(static_cast<long long>(style)), Value(top),
           Value(left), Value(bottom), Value(right), client ? Value(static_cast<long long>(client)) : Value(),
           Value(0LL));
    makeOwnScrollBars(vScroll, hScroll);
    setDefaultWindow(self(this));
    return self(this);
}

Value TMdiChild::oFrame() {
    return oWnd.value();
}

Value TMdiChild::KeyDown(long long key, long long flags) {
    if (keyHeld(vk::Control) && (key == vk::F4 || key == vk::F6)) {
        xb::Ref<xb::Object> hold(this);
        if (bKeyDown.value().isBlock()) {
            Value answer = evaluate(bKeyDown.value(), {Value(key), Value(flags), self(this)});
            if (!answer.isNil()) return answer;
        }
        if (key == vk::F4) {
            End({});
        } else if (auto* frame = dynamic_cast<TMdiFrame*>(parent())) {
            if (keyHeld(vk::Shift))
                frame->PrevWin();
            else
                frame->NextWin();
        }
        return Value(0LL);
    }
    return TWindow::KeyDown(key, flags);
}

Value TMdiChild::SysCommand(long long command, long long l) {
    if (runSystemItem(*this, aSysItems.value(), command)) return Value(0LL);
    return TWindow::SysCommand(command, l);
}

Value TMdiChild::GotFocus(const Value& lost) {
    if (auto* frame = dynamic_cast<TMdiFrame*>(parent())) frame->oWndActive = self(this);
    return TWindow::GotFocus(lost);
}

Value TMdiChild::HandleEvent(long long message, long long w, long long l) {
    const kit::Handle me = handle();
    switch (unsigned(message)) {
    case wm::MdiActivate:
        if (kit::Handle(l) == me) {
            xb::Ref<xb::Object> hold(this);
            if (auto* frame = dynamic_cast<TMdiFrame*>(parent())) frame->oWndActive = self(this);
            lFocused = Value(true);
            evaluate(bGotFocus.value(), {});
        } else if (kit::Handle(w) == me) {
            lFocused = Value(false);
            evaluate(bLostFocus.value(), {Value(l)});
        }
        return Value(0LL);
    case wm::SetFocus:
        // Inside a client the activation has told already; the focus only goes on to a control.
        if (!isMdiChild(me)) break;
        passFocusOn();
        return Value(0LL);
    case wm::KillFocus:
        if (!isMdiChild(me)) break;
        return Value();
    default:
        break;
    }
    return TWindow::HandleEvent(message, w, l);
}

long long TMdiChild::AddSysItem(const Text& prompt, const Value& action) {
    return addSystemItem(*this, aSysItems, prompt, action);
}

void bindMdi(xb::Runtime& rt) {
    rt.defineClass<TMdiClient>("TMDICLIENT", "TCONTROL").member("oFrame", &TMdiClient::oFrame);
    rt.defineClass<TMdiFrame>("TMDIFRAME", "TWINDOW")
        .member("oWndClient", &TMdiFrame::oWndClient)
        .member("oWndActive", &TMdiFrame::oWndActive)
        .member("aSysItems", &TMdiFrame::aSysItems)
        .member("nMenuInfo", &TMdiFrame::nMenuInfo)
        .method("aChildren", &TMdiFrame::aChildren)
        .method("ChildActive", &TMdiFrame::ChildActive)
        .method("Tile", &TMdiFrame::Tile)
        .method("Cascade", &TMdiFrame::Cascade)
        .method({"NextWin", "Next"}, &TMdiFrame::NextWin)
        .method({"PrevWin", "Prev"}, &TMdiFrame::PrevWin)
        .method("ArrangeIcons", &TMdiFrame::ArrangeIcons)
        .method("IconizeAll", &TMdiFrame::IconizeAll)
        .method("CloseAll", &TMdiFrame::CloseAll)
        .method("AddSysItem", &TMdiFrame::AddSysItem);
    rt.defineClass<TMdiChild>("TMDICHILD", "TWINDOW")
        .member("aSysItems", &TMdiChild::aSysItems)
        .method("oFrame", &TMdiChild::oFrame)
        .method("AddSysItem", &TMdiChild::AddSysItem);
}

} // namespace ui
