// The rest of a window's services: the blocks that its commands relay to, notifications, timers,
// updates, dropped files, scroll bars and the wheel, fonts, pickers, rectangles, styles, keyboard
// input, printing, and the class members that every window of a class shares.
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/pickers.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/font.h"
#include "ui/kit_objects.h"
#include "ui/scroll_bar.h"
#include "ui/tool_tip.h"
#include "ui/values.h"
#include "ui/window_table.h"

#include <map>
#include <utility>

namespace ui {

using namespace kit;

namespace {

Value send(const Value& to, std::string_view message, std::vector<Value> args = {}) {
    return xb::runtime().send(to, message, Args(args));
}
Value call(std::string_view function, std::vector<Value> args = {}) {
    return xb::runtime().call(function, Args(args));
}
Value member(const Value& object, std::string_view name) {
    return object.isObject() ? object.object()->get(xb::runtime().symbol(name)) : Value();
}

struct ClassMembers {
    std::map<const xb::Class*, std::map<std::string, Value>> byClass;
};
ClassMembers& classMembers() {
    return xb::runtimeState<ClassMembers>();
}

} // namespace

Value classMember(const xb::Object& object, std::string_view name) {
    auto& all = classMembers().byClass;
    for (const xb::Class* c = object.klass(); c; c = c->parent()) {
        auto it = all.find(c);
        if (it == all.end()) continue;
        auto m = it->second.find(std::string(name));
        if (m != it->second.end()) return m->second;
    }
    return Value();
}

void setClassMember(xb::Class* cls, std::string_view name, Value value) {
    classMembers().byClass[cls][std::string(name)] = std::move(value);
}

// --- blocks ---

Value TWindow::relay(const Field<Value>& block, std::initializer_list<Value> args) {
    return evaluate(block.value(), args);
}

Value TWindow::Timer(long long id, long long) {
    return tickTimer(id);
}

void TWindow::Update() {
    if (!aControls.value().isArray()) return;
    xb::Array controls = aControls.value().array();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Value c = controls[i];
        if (!c.isObject()) continue;
        if (c.object()->klass()->isKindOf("TFOLDER")) {
            send(c, "Update");
            continue;
        }
        if (truth(member(c, "lUpdate"))) send(c, "Refresh");
    }
}

long long TWindow::QueryEndSession() {
    return truth(End({})) ? 1 : 0;
}

// Files dropped from outside the program: bDropFiles gets the client row and column of the drop and
// the files, as script paths. hDrop names the drop while the block runs.
Value TWindow::DropFiles(const Value& drop, long long row, long long col) {
    hDrop = drop;
    xb::Array files;
    if (drop.isNumber())
        for (const Text& file : droppedFiles(std::uint64_t(drop.integer())))
            files.append(Value(file));
    Value answer = evaluate(bDropFiles.value(), {Value(row), Value(col), Value(files)});
    hDrop = Value();
    return answer;
}

Value TWindow::DropOver(Value a, Value b, Value c) {
    return evaluate(bDropOver.value(), {call("GETDROPINFO"), std::move(a), std::move(b), std::move(c)});
}

namespace {
// The window deactivated while the focus sat on one of its controls, until the focus lands again.
Value deactivated;

bool inside(kit::Handle window, kit::Handle h) {
    for (kit::Handle at = h; at; at = (windowStyle(at) & ws::Child) ? parentOf(at) : 0)
        if (at == window) return true;
    return false;
}
} // namespace

// A window deactivated while one of its controls has the focus (so that the window itself gets no
// WM_KILLFOCUS) tells its bLostFocus when the focus lands in another window of the program, with
// that window's handle. The focus moves after the deactivation, so the window waits for it: a
// focus that comes back inside it, or stays with a window that is not the program's (a message
// box), is no loss.
Value TWindow::NcActivate(bool active) {
    const kit::Handle focused = focusedWindow();
    if (active || !bLostFocus.value().isBlock() || focused == handle() || !inside(handle(), focused)) {
        if (deactivated.isObject() && deactivated.object() == this) deactivated = Value();
        return Value();
    }
    deactivated = self(this);
    return Value();
}

void TWindow::focusLanded(kit::Handle h) {
    if (!deactivated.isObject()) return;
    const Value window = std::exchange(deactivated, Value());
    auto* w = dynamic_cast<TWindow*>(window.object());
    if (!w || !isWindow(w->handle()) || inside(w->handle(), h)) return;
    w->evaluate(w->bLostFocus.value(), {Value(static_cast<long long>(h))});
}

Value TWindow::VScroll(long long w, long long l) {
    return scrollStep(*this, true, w, l);
}

Value TWindow::HScroll(long long w, long long l) {
    return scrollStep(*this, false, w, l);
}

Value TWindow::MouseWheel(long long keys, long long delta, long long x, long long y) {
    return evaluate(bMouseWheel.value(), {Value(keys), Value(delta), Value(x), Value(y)});
}

// --- fonts and pickers ---

Value TWindow::GetFont() {
    if (oFont.value().isObject()) return oFont.value();
    if (TWindow* p = parent(); p && p->oFont.value().isObject()) {
        oFont = p->oFont.value();
        auto* f = dynamic_cast<TFont*>(oFont.value().object());
        if (f) f->nCount = f->nCount() + 1;
        setWindowFont(handle(), f ? f->hFont() : 0);
        return oFont.value();
    }
    if (GdiObject own = windowFont(handle())) {
        xb::Ref<TFont> f = TFont::wrap(own);
        f->setClass(xb::runtime().findClass("TFONT"));
        oFont = Value(xb::Ref<xb::Object>(f.get()));
    } else {
        Value f = call("TFONT");
        std::vector<Value> a(17);
        a[0] = Value(Text("MS Sans Serif"));
        a[2] = Value(-12LL);
        oFont = send(f, "New", a);
    }
    if (auto* f = dynamic_cast<TFont*>(oFont.value().isObject() ? oFont.value().object() : nullptr)) {
        nChrHeight = Value(static_cast<long long>(fontCharHeight(f->hFont())));
        nChrWidth = Value(static_cast<long long>(fontCharWidth(f->hFont())));
    }
    return oFont.value();
}

void TWindow::takeFont(const Value& font) {
    auto* f = font.isObject() ? dynamic_cast<TFont*>(font.object()) : nullptr;
    if (!f) return;
    f->nCount = f->nCount() + 1;
    oFont = font;
}

void TWindow::SetFont(const Value& font) {
    auto* next = font.isObject() ? dynamic_cast<TFont*>(font.object()) : nullptr;
    if (!next) return;
    auto* previous = oFont.value().isObject() ? dynamic_cast<TFont*>(oFont.value().object()) : nullptr;
    if (previous == next) return;
    if (previous && previous->hFont() != next->hFont()) send(oFont.value(), "End");
    oFont = font;
    next->nCount = next->nCount() + 1;
    setWindowFont(handle(), next->hFont());
    nChrHeight = Value(static_cast<long long>(fontCharHeight(next->hFont())));
    nChrWidth = Value(static_cast<long long>(fontCharWidth(next->hFont())));
    invalidate(handle());
}

Value TWindow::SelColor(const Value& previous) {
    Colour c = Colour(number(previous, number(nClrPane.value(), 0xFFFFFF)));
    if (!chooseColour(handle(), c)) return previous.isNil() ? nClrPane.value() : previous;
    return Value(static_cast<long long>(c));
}

Value TWindow::SelFont() {
    Value current = GetFont();
    if (!current.isObject()) return Value();
    Value chosen = send(current, "Choose");
    if (chosen.isObject() && chosen.object() != current.object()) {
        oFont = Value();
        SetFont(chosen);
        send(chosen, "End"); // SetFont counted its own use; Choose's New counted the first
    }
    return oFont.value();
}

// --- geometry ---

Value TWindow::GetRect() {
    Rect r = windowRect(handle());
    return makeRect(r.top, r.left, r.bottom, r.right);
}

Value TWindow::GetCliRect() {
    Rect r = clientRect(handle());
    return makeRect(r.top, r.left, r.bottom, r.right);
}

void TWindow::SetCoors(const Value& rect) {
    if (!rect.isObject()) return;
    const long long top = number(member(rect, "nTop")), left = number(member(rect, "nLeft"));
    const long long bottom = number(member(rect, "nBottom")), right = number(member(rect, "nRight"));
    Move(top, left, Value(right - left), Value(bottom - top), Value(true));
}

long long TWindow::nVertRes() {
    return systemMetric(1);
}

long long TWindow::nHorzRes() {
    return systemMetric(0);
}

long long TWindow::GetWidth(const Text& text, const Value& font) {
    GdiObject f = 0;
    if (font.isObject())
        f = number(member(font, "hFont"));
    else if (oFont.value().isObject())
        f = number(member(oFont.value(), "hFont"));
    return textWidth(f, text);
}

long long TWindow::nGetChrHeight() {
    GdiObject f = oFont.value().isObject() ? number(member(oFont.value(), "hFont")) : windowFont(handle());
    const long long h = fontCharHeight(f);
    nChrHeight = Value(h);
    return h;
}

// --- styles, icons, brushes ---

void TWindow::SetBrush(const Value& brush) {
    if (!brush.isObject()) return;
    if (oBrush.value().isObject() && oBrush.value().object() != brush.object()) send(oBrush.value(), "End");
    oBrush = brush;
    const Value colour = member(brush, "nRGBColor");
    if (colour.isNumber()) setBackground(handle(), Colour(colour.integer()));
    applyBrush();
    invalidate(handle());
}

void TWindow::applyBrush() {
    if (!isWindow(handle())) return;
    auto* brush = oBrush.value().isObject() ? dynamic_cast<TBrush*>(oBrush.value().object()) : nullptr;
    setBackgroundBrush(handle(), brush && brush->picture() ? brush->hBrush() : 0);
}

void TWindow::SetIcon(const Value& icon) {
    oIcon = icon;
    if (auto* i = icon.isObject() ? dynamic_cast<TIcon*>(icon.object()) : nullptr)
        setWindowIcon(handle(), i->path());
}

void TWindow::ClientEdge() {
    setWindowExStyle(handle(), windowExStyle(handle()) | ws::ExClientEdge);
}

void TWindow::ToolWindow() {
    setWindowExStyle(handle(), windowExStyle(handle()) | ws::ExToolWindow);
}

void TWindow::Capture() {
    captureMouse(handle());
}

// How many parents up the chain the window has, or the depth at which a parent of that class
// stands (0 when none is).
long long TWindow::ChildLevel(const Value& ofClass) {
    long long level = 0;
    for (TWindow* p = parent(); p; p = p->parent()) {
        ++level;
        if (ofClass.isText() && p->klass()->isKindOf(ofClass.text().upper().view())) return level;
    }
    return ofClass.isText() ? 0 : level;
}

// Posts each character (or key code) as the keys that type it, to be handled by the next loop.
void TWindow::Keyboard(const Value& keys) {
    const kit::Handle h = handle();
    if (keys.isNumber()) {
        postMessage(h, wm::KeyDown, std::uint64_t(keys.integer()), 0);
        return;
    }
    if (!keys.isText()) return;
    for (unsigned char c : keys.text().view())
        postMessage(h, wm::Char, c, 0);
}

// --- printing ---

Value TWindow::Print(const Value& printer, const Value& row, const Value& col, const Value& scale) {
    if (bPrint.value().isBlock()) return evaluate(bPrint.value(), {self(this)});
    const Value r = row.isNil() ? Value(0LL) : row, c = col.isNil() ? Value(0LL) : col;
    const Value s = scale.isNil() ? Value(4LL) : scale;
    if (printer.isNil()) {
        call("PRINTBEGIN", {Value(GetText())});
        call("PAGEBEGIN");
        call("PRINTWINDOW", {self(this), r, c, s});
        call("PAGEEND");
        call("PRINTEND");
        return Value();
    }
    return send(printer, "PrintWindow", {self(this), r, c, s});
}

Value TWindow::HardCopy(const Value& scale, const Value& choose) {
    call("PRINTBEGIN", {Value(GetText()), choose.isNil() ? Value(true) : choose});
    call("PAGEBEGIN");
    Refresh(Value());
    updateWindow(handle());
    call("PRINTWINDOW", {self(this), Value(0LL), Value(0LL), scale.isNil() ? Value(4LL) : scale});
    call("PAGEEND");
    call("PRINTEND");
    return Value();
}

Value TWindow::VbxFireEvent(Args) {
    // There are no VBX controls: no event reaches a window from one.
    return Value();
}

// --- parts of a window's life ---

void TWindow::makeOwnScrollBars(bool vertical, bool horizontal) {
    for (bool v : {true, false}) {
        if (v ? !vertical : !horizontal) continue;
        Value bar =
            send(call("TSCROLLBAR"), "WinNew", {Value(0LL), Value(0LL), Value(1LL), Value(v), self(this)});
        (v ? oVScroll : oHScroll) = bar;
    }
}

void TWindow::endOwnParts() {
    for (Field<Value>* bar : {&oVScroll, &oHScroll})
        if (bar->value().isObject()) {
            if (auto* b = dynamic_cast<TScrollBar*>(bar->value().object()); b && !b->lIsChild())
                b->bGoUp = Value();
            *bar = Value();
        }
    if (oSysMenu.value().isObject()) send(oSysMenu.value(), "End");
    if (oMenu.value().isObject() && oMenu.value().object()->klass()->find(xb::runtime().symbol("Destroy")))
        send(oMenu.value(), "Destroy");
    hDrop = Value();
    closeToolTip();
}

void TWindow::showMouseState() {
    const Value cursor = oCursor.value();
    setCursorShape(handle(), int(cursor.isObject() ? number(member(cursor, "hCursor"), 32512) : 32512));
    if (cMsg.value().isText()) SetMsg(cMsg.value(), Value());
    CheckToolTip();
}

// --- messages beyond HandleEvent's own ---

Value TWindow::handleMoreEvents(unsigned message, long long w, long long l, bool& handled) {
    handled = true;
    switch (message) {
    case wm::Timer:
        return Timer(w, l);
    case wm::VScroll:
        return VScroll(w, l);
    case wm::HScroll:
        return HScroll(w, l);
    case wm::MouseWheel:
        return MouseWheel(lowWord(w), highWord(w), lowWord(l), highWord(l));
    case wm::NcMouseMove:
        return NcMouseMove(w, lowWord(l), highWord(l));
    case wm::QueryEndSession:
        return Value(QueryEndSession());
    case wm::Command:
        return Command(w, l);
    case wm::Notify:
        return Notify(w, l);
    case wm::Help:
        HelpF1();
        return Value(0LL);
    case wm::NcActivate:
        return NcActivate(w != 0);
    case wm::DropFiles:
        return DropFiles(Value(w), highWord(l), lowWord(l));
    case fm::Drop: {
        // A control dragged and let go over this window: the point comes in screen coordinates.
        const Point at = screenToClient(handle(), {lowWord(l), highWord(l)});
        return DropOver(Value(static_cast<long long>(at.y)), Value(static_cast<long long>(at.x)), Value(w));
    }
    default:
        handled = false;
        return Value();
    }
}

} // namespace ui
