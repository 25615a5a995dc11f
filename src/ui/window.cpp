// TWindow's behaviour: creation, the routing of messages to methods and blocks, the key chain, the
// focus rules, geometry and drawing.
#include "ui/window.h"

#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/error.h"
#include "script/runner.h"
#include "ui/combo_box.h"
#include "ui/folder.h"
#include "ui/menu.h"
#include "ui/settings.h"
#include "ui/tool_tip.h"
#include "ui/values.h"
#include "ui/window_menus.h"
#include "ui/window_table.h"

#include <utility>

namespace ui {

using namespace kit;

namespace {

// Takes the vector by value, so a brace list written at the call has an owner that lives until the
// function returns.
Value callFunction(std::string_view name, std::vector<Value> args) {
    return xb::runtime().call(name, xb::Args(args));
}

// A set-key block runs with the calling procedure's name and line and the window.
Value runSetKey(const xb::Sets::KeyAction& action, TWindow* window) {
    std::vector<Value> a{callFunction("PROCNAME", {Value(1LL)}), callFunction("PROCLINE", {Value(1LL)}),
                         self(window)};
    return action.action(xb::Args(a));
}

} // namespace

// Anything but a block answers NIL, so callers can pass an event field that was never set without
// testing it first.
Value TWindow::evaluate(const Value& block, std::initializer_list<Value> args) {
    if (!block.isBlock()) return Value();
    std::vector<Value> a(args);
    return block.block()(xb::Args(a));
}

// Gives null both when oWnd holds no object and when it holds one that is not a TWindow, so
// callers need just one test.
TWindow* TWindow::parent() const {
    const Value& p = oWnd.value();
    return p.isObject() ? dynamic_cast<TWindow*>(p.object()) : nullptr;
}

bool TWindow::hasParent() const {
    return parent() != nullptr;
}

// Reads the style from the kit and not from nStyle, so the answer follows the window as it now
// exists.
bool TWindow::isChild() const {
    return (windowStyle(handle()) & ws::Child) != 0;
}

// --- creation ---

Value TWindow::New(Args a) {
    // Arguments by index: 0 to 3 are top, left, bottom and right, 4 caption, 5 style, 6 menu, 7
    // brush, 8 icon, 9 parent, 10 and 11 the scroll bars, 12 and 13 text and pane colour, 14
    // cursor, 15 border, 16 to 19 system menu, caption and the two size boxes, 20 pixel units.
    long long top = coordinate(a[0], 2), left = coordinate(a[1], 2), bottom = coordinate(a[2], 20),
              right = coordinate(a[3], 70);
    const Value& caption = a[4];
    long long style = number(a[5], 0);
    Text border = a[15].isText() ? a[15].text().upper() : Text("SINGLE");
    bool vScroll = truth(a[10]), hScroll = truth(a[11]);
    bool sysMenu = truth(a[16], true), hasCaption = truth(a[17], true), minBox = truth(a[18], true),
         maxBox = truth(a[19], true), pixel = truth(a[20]);
    // A style other than 0 is taken as it stands, and the border, caption and box arguments then
    // have no effect. The scroll bar flags still reach makeOwnScrollBars below.
    if (style == 0) {
        style = ws::ClipChildren;
        if (border == "NONE") style |= ws::Popup;
        if (border == "SINGLE") style |= ws::ThickFrame;
        if (hasCaption) {
            style |= ws::Caption;
            if (sysMenu) style |= ws::SysMenu;
            if (minBox) style |= ws::MinimizeBox;
            if (maxBox) style |= ws::MaximizeBox;
        }
        if (vScroll) style |= ws::VScroll;
        if (hScroll) style |= ws::HScroll;
    }
    // Without the pixel flag the four edges are counted in base units and become pixels here; the
    // fields and Create work in pixels only.
    if (!pixel) {
        top *= kBaseUnitY;
        bottom *= kBaseUnitY;
        left *= kBaseUnitX;
        right *= kBaseUnitX;
    }
    nTop = top;
    nLeft = left;
    nBottom = bottom;
    nRight = right;
    nStyle = Value(style);
    cCaption = caption.isText() ? caption : Value(Text());
    oCursor = a[14];
    oMenu = a[6];
    oWnd = a[9];
    oIcon = a[8];
    lVisible = Value(true);
    aControls = Value(xb::Array{});
    nLastKey = Value(0LL);
    lValidating = Value(false);
    // Runs before Create because Create takes the background from nClrPane. With no window yet,
    // SetColor just fills the fields.
    SetColor(a[12].isNil() ? Value(16777215LL) : a[12],
             a[13].isNil() ? Value(static_cast<long long>(systemColour(5))) : a[13], a[7]);
    Register({});
    TWindow* p = parent();
    Create(Value(className()), cCaption.value(), Value(style), Value(nTop()), Value(nLeft()),
           Value(nBottom()), Value(nRight()), p ? Value(static_cast<long long>(p->handle())) : Value(),
           Value(0LL));
    makeOwnScrollBars(vScroll, hScroll);
    if (isWindow(handle())) GetFont(); // the parent's font, or the window's own
    // The newest window becomes the default one; Destroy clears that again if it is still this
    // window.
    setDefaultWindow(self(this));
    return self(this);
}

bool TWindow::Register(Args) {
    // The kit needs no class registration: a class name decides only how a window is drawn.
    return true;
}

Value TWindow::Create(const Value& cls, const Value& caption, const Value& style, const Value& top,
                      const Value& left, const Value& bottom, const Value& right, const Value& parentHandle,
                      const Value& id) {
    // Answers the new handle, or 0 on failure. New does not look at the answer, which is why it
    // asks isWindow before fetching a font.
    WindowRequest wanted;
    wanted.className = cls.isText() ? cls.text() : className();
    wanted.caption = caption.isText() ? caption.text() : Text();
    long long s = number(style, ws::OverlappedWindow);
    kit::Handle parentH = number(parentHandle, 0);
    if (parentH && isChild()) s |= ws::Child;
    // A parent alone does not make a child here: a pop-up or captioned style stays a window of its
    // own, and only a plain one is put inside its parent.
    if (parentH && (s & ws::Popup) == 0 && (s & ws::Caption) == 0 && !(s & ws::Child) && hasParent())
        s |= ws::Child;
    wanted.style = std::uint32_t(s);
    long long t = number(top), l = number(left), b = number(bottom, 10), r = number(right, 10);
    // A bottom of exactly 32768 makes bottom and right sizes that are added to top and left.
    // Otherwise they are the last row and column inside the window, so one is added: top 80 and
    // bottom 479 give an edge of 480 and a height of 400.
    if (b == 32768)
        wanted.rect = Rect{int(t), int(l), int(t + b), int(l + r)};
    else
        wanted.rect = Rect{int(t), int(l), int(b + 1), int(r + 1)};
    wanted.parent = parentH;
    wanted.id = int(number(id));
    kit::Handle h = createWindow(wanted);
    if (!h) {
        callFunction("WNDCREATEERROR", {self(this)});
        return Value(0LL);
    }
    // Stored before Link, since linkWindow is given only the object and has to find the handle in
    // it.
    hWnd = h;
    Link();
    setBackground(h, Colour(number(nClrPane.value(), 0xFFFFFF)));
    applyBrush();
    return Value(static_cast<long long>(h));
}

void TWindow::Link() {
    linkWindow(*this);
}

void TWindow::UnLink() {
    unlinkWindow(*this);
    nOldProc = Value();
}

Value TWindow::Activate(Args a) {
    // Shows the window and, for a top-level window activated while no loop runs, stays in the
    // message loop until it ends. Called from inside a running loop, or for a window with a
    // parent, it returns at once.
    Text show = a[0].isText() ? a[0].text().upper() : Text("NORMAL");
    if (!a[2].isNil()) bRClicked = a[2];
    if (!a[5].isNil()) bPainted = a[5];
    if (!a[16].isNil()) bValid = a[16];
    if (!a[17].isNil()) {
        // The block alone is not enough: the window must also carry the accept-files style to be
        // offered dropped files.
        bDropFiles = a[17];
        setWindowExStyle(handle(), windowExStyle(handle()) | ws::ExAcceptFiles);
    }
    // The scroll blocks: up, down, page up and page down of each bar, ninth to sixteenth.
    for (auto [bar, first] : {std::pair{&oVScroll, 8}, std::pair{&oHScroll, 12}}) {
        xb::Object* sb = bar->value().isObject() ? bar->value().object() : nullptr;
        if (!sb) continue;
        // The names follow the order of the arguments, so index 9 is the vertical bar's bGoDown
        // and index 13 the horizontal bar's. A NIL argument leaves the block the bar already has.
        const char* names[] = {"bGoUp", "bGoDown", "bPageUp", "bPageDown"};
        for (int i = 0; i < 4; ++i)
            if (!a[std::size_t(first) + std::size_t(i)].isNil())
                sb->set(xb::runtime().symbol(names[i]), a[std::size_t(first) + std::size_t(i)]);
    }
    // Kept in a local because bInit may destroy the window, and Destroy sets hWnd to 0. The
    // isWindow tests below then skip the resize and the loop.
    const kit::Handle h = handle();
    // Done before showing, so controls whose bWhen refuses them are already disabled when the
    // window appears.
    AEvalWhen();
    showWindow(h, show == "ICONIZED" ? sw::Minimize : show == "MAXIMIZED" ? sw::Maximize : sw::Normal);
    invalidate(h);
    // The first top-level window activated outside a loop becomes the application's window;
    // destroying it is what ends the loop started below.
    if (!hasParent() && loopDepth() == 0 && !applicationWindow()) setApplicationWindow(h);
    lVisible = Value(true);
    evaluate(bInit.value(), {self(this)});
    // Lays out the docked parts and runs the resize blocks once, after bInit has had its chance to
    // add or change them.
    if (isWindow(h)) ReSize(Value(0LL), Value(nWidth({})), Value(nHeight({})));
    if (!hasParent() && loopDepth() == 0 && isWindow(h)) runMessageLoop();
    lVisible = Value(false);
    return Value();
}

// --- messages ---

namespace {
// The window a key was just handed on to by its child: the installation's key script has run for
// that press already, at the window that received it first.
const TWindow* keyHandedTo = nullptr;
// The key-down of the key being pressed took its character (dropKeyChar).
bool keyCharDropped = false;
} // namespace

// The answer steers the kit: NIL leaves the message to its default handling, a number is the final
// reply. Menu messages are tried first, and an answer from there ends the routing.
Value TWindow::HandleEvent(long long message, long long w, long long l) {
    const auto msg = unsigned(message);
    if (auto menu = menuEvent(*this, msg, w, l)) return *menu;
    switch (msg) {
    case wm::Close:
        if (closing_) return Value(); // End validated already: the kit destroys the window
        // NIL lets the kit go on to destroy the window and 0 keeps it open. bValid is asked here
        // only when the close did not come through End, which has asked it already.
        return lValid() ? Value() : Value(0LL);
    case wm::Destroy:
        return Destroy();
    case wm::SetFocus:
        focusLanded(handle());
        return GotFocus(Value(w));
    case wm::KillFocus:
        return KillFocus(Value(w));
    case wm::KeyDown:
        keyCharDropped = false; // a new key: what was decided for the last one is over
        return KeyDown(w, l);
    case wm::Char:
        // Reading the flag also clears it, so one dropped key costs one character and the next is
        // delivered.
        if (std::exchange(keyCharDropped, false)) return Value(0LL);
        return KeyChar(w, l);
    case wm::SysCommand:
        return SysCommand(w, l);
    case wm::GetDlgCode:
        return GetDlgCode(w);
    case wm::LButtonDown:
        // The position is packed with the row in the high word and the column in the low one:
        // 0x00140032 is row 20, column 50. Handlers and blocks take the row first.
        return LButtonDown(highWord(l), lowWord(l), w);
    case wm::LButtonUp:
        return LButtonUp(highWord(l), lowWord(l), w);
    case wm::LButtonDblClk:
        return evaluate(bLDblClick.value(), {Value(highWord(l)), Value(lowWord(l)), Value(w)});
    case wm::RButtonDown:
        return evaluate(bRClicked.value(), {Value(highWord(l)), Value(lowWord(l)), Value(w), self(this)});
    case wm::RButtonUp:
        return evaluate(bRButtonUp.value(), {Value(highWord(l)), Value(lowWord(l)), Value(w)});
    case wm::MButtonDown:
        return evaluate(bMButtonDown.value(), {Value(highWord(l)), Value(lowWord(l)), Value(w)});
    case wm::MButtonUp:
        return evaluate(bMButtonUp.value(), {Value(highWord(l)), Value(lowWord(l)), Value(w)});
    case wm::MouseMove:
        return MouseMove(highWord(l), lowWord(l), w);
    case wm::EraseBkgnd:
        return EraseBkGnd(Value(w));
    case wm::Paint: {
        // Opened before Paint because the paint blocks are handed hDC, and closed after it
        // whatever Paint answers.
        BeginPaint();
        Value answer = Paint();
        EndPaint();
        // NIL from Paint becomes 0, so the message counts as handled even when no paint block is
        // set.
        return answer.isNil() ? Value(0LL) : answer;
    }
    case wm::Size:
        return ReSize(Value(w), Value(lowWord(l)), Value(highWord(l)));
    case wm::Move:
        // The edge fields are refreshed first, so a bMoved block that reads them sees the new
        // place.
        CoorsUpdate();
        return evaluate(bMoved.value(), {Value(highWord(l)), Value(lowWord(l))});
    default: {
        bool handled = false;
        return handleMoreEvents(msg, w, l, handled);
    }
    }
}

// Waits for the answer and gives NIL when the kit has none, which keeps "no answer" apart from an
// answer of 0.
Value TWindow::SendMsg(long long message, long long w, long long l) {
    auto answer = sendMessage(handle(), unsigned(message), std::uint64_t(w), l);
    return answer ? Value(static_cast<long long>(*answer)) : Value();
}

// Only queues the message; it is handled later by the loop, after the caller has gone on.
void TWindow::PostMsg(long long message, long long w, long long l) {
    postMessage(handle(), unsigned(message), std::uint64_t(w), l);
}

// --- ending ---

Value TWindow::End(Args) {
    // A true answer means that closing was accepted, not that it has happened: the window lives
    // until the posted Close is handled.
    if (!lValid()) return Value(false);
    // Set before posting, so that HandleEvent lets that Close through and bValid does not run a
    // second time.
    closing_ = true;
    PostMsg(wm::Close, 0, 0);
    return Value(true);
}

Value TWindow::Destroy() {
    for (Field<Value>* object : {&oBrush, &oCursor, &oDragCursor, &oIcon, &oFont})
        if (object->value().isObject()) {
            // Ended and then cleared at once, so that another Destroy finds no object here to end
            // twice.
            sendTo(*object->value().object(), "End", {});
            *object = Value();
        }
    // Taken now for the comparison below. hWnd itself is cleared last, because endOwnParts and
    // UnLink still work on a window that knows its handle.
    const kit::Handle h = handle();
    endOwnParts();
    UnLink();
    // A window that never had a handle is not the application's window, even while there is none.
    if (h != 0 && h == applicationWindow()) {
        setApplicationWindow(0);
        // Ends the message loop in which the application window's Activate is waiting.
        postQuit(0);
    }
    const Value& d = defaultWindow();
    // Only if it is this window: another window made since has taken the default place and keeps
    // it.
    if (d.isObject() && d.object() == this) setDefaultWindow(Value());
    hWnd = 0;
    return Value();
}

// --- showing ---

void TWindow::Show(const Value& command) {
    showWindow(handle(), int(number(command, sw::Show)));
}
void TWindow::Hide() {
    showWindow(handle(), sw::Hide);
}
void TWindow::Normal() {
    showWindow(handle(), sw::Normal);
}
void TWindow::Maximize() {
    showWindow(handle(), sw::Maximize);
}
void TWindow::Minimize() {
    showWindow(handle(), sw::Minimize);
}
void TWindow::Restore() {
    showWindow(handle(), sw::Restore);
}
void TWindow::Iconize() {
    showWindow(handle(), sw::Minimize);
}
void TWindow::GoTop() {
    raiseWindow(handle());
}

void TWindow::Center(const Value& over) {
    // Only the size of this rectangle is used, so it does not matter whether its origin is the
    // screen or a parent.
    Rect me = windowRect(handle());
    Rect area = workArea();
    TWindow* w = over.isObject() ? dynamic_cast<TWindow*>(over.object()) : nullptr;
    // A window passed in wins over the parent. With neither a passed window nor a parent to be
    // centred in, the screen's work area stays.
    if (!w && isChild()) {
        // A child window (an MDI child above all) has its parent's client area for a screen.
        Handle parent = parentOf(handle());
        Rect client = clientRect(parent);
        Point p = clientToScreen(parent, {client.left, client.top});
        area = Rect{p.y, p.x, p.y + client.height(), p.x + client.width()};
    } else if (w && isWindow(w->handle())) {
        area = windowRect(w->handle());
        // A child's rectangle is measured from its parent, so it is moved to screen coordinates
        // before anything is worked out from it.
        if (kit::isWindow(w->handle()) && (windowStyle(w->handle()) & ws::Child)) {
            Point p = clientToScreen(parentOf(w->handle()), {area.left, area.top});
            area = Rect{p.y, p.x, p.y + area.height(), p.x + area.width()};
        }
    }
    // An area 1000 wide starting at 0 and a window 300 wide give 350. A window wider than its area
    // sticks out equally on both sides: 300 over 200 starts 50 to the left.
    int left = area.left + (area.width() - me.width()) / 2;
    int top = area.top + (area.height() - me.height()) / 2;
    // The result so far is in screen coordinates, while a child is placed relative to its parent's
    // client area.
    if (isChild()) {
        Point p = screenToClient(parentOf(handle()), {left, top});
        left = p.x;
        top = p.y;
    }
    moveWindow(handle(), left, top, me.width(), me.height());
    CoorsUpdate();
}

void TWindow::Refresh(const Value& erase) {
    (void)erase;
    // The whole client area is redrawn, whatever the argument says.
    invalidate(handle());
}

// --- text ---

void TWindow::SetText(const Text& text) {
    cCaption = Value(text);
    setWindowText(handle(), text);
}

Text TWindow::GetText() {
    // The kit's text is preferred while the window exists; before creation and after Destroy the
    // stored caption answers.
    return isWindow(handle())          ? windowText(handle())
           : cCaption.value().isText() ? cCaption.value().text()
                                       : Text();
}

Text TWindow::cTitle(Args a) {
    // Reads and writes in one: a text argument sets the title first, anything else is ignored, and
    // the current title comes back either way.
    if (a.count() > 0 && a[0].isText()) SetText(a[0].text());
    return GetText();
}

// --- geometry ---

void TWindow::CoorsUpdate() {
    // Without a window the fields keep their last values. With one, bottom and right are stored as
    // the last row and column inside it, hence the minus one, the counterpart of the plus one in
    // Create.
    if (!isWindow(handle())) return;
    Rect r = windowRect(handle());
    nTop = r.top;
    nLeft = r.left;
    nBottom = r.bottom - 1;
    nRight = r.right - 1;
}

void TWindow::Move(long long top, long long left, const Value& width, const Value& height, const Value&) {
    // A size that is not a number keeps the present one. The empty argument list matters: nWidth
    // given a number would come back here through SetSize.
    long long w = number(width, nWidth({}));
    long long h = number(height, nHeight({}));
    moveWindow(handle(), int(left), int(top), int(w), int(h));
    setBounds(top, left, w, h);
}

void TWindow::SetSize(Value width, Value height, Value repaint) {
    Move(nTop(), nLeft(), std::move(width), std::move(height), std::move(repaint));
}

long long TWindow::nWidth(Args a) {
    // A number resizes first, by way of SetSize and Move, and the width read afterwards is the one
    // returned.
    if (a.count() > 0 && a[0].isNumber()) SetSize(a[0], Value(nHeight({})), Value(true));
    if (isWindow(handle())) return windowRect(handle()).width();
    return nRight() - nLeft() + 1;
}

long long TWindow::nHeight(Args a) {
    if (a.count() > 0 && a[0].isNumber()) SetSize(Value(nWidth({})), a[0], Value(true));
    if (isWindow(handle())) return windowRect(handle()).height();
    // Both edges belong to the window, so top 80 and bottom 479 make 400 rows.
    return nBottom() - nTop() + 1;
}

// --- state ---

void TWindow::Enable() {
    // Kept in step with the kit's own state, since isStop wants both before it lets a control take
    // part in the tab order.
    lActive = true;
    enableWindow(handle(), true);
}

void TWindow::Disable() {
    lActive = false;
    enableWindow(handle(), false);
}

Value TWindow::SetFocus() {
    // When bWhen refuses, nothing happens and the caller is not told: the answer is NIL in both
    // cases.
    if (lWhen()) setFocus(handle());
    return Value();
}

bool TWindow::lWhen() {
    Value v = evaluate(bWhen.value(), {});
    // No block means yes, and so does a block that answers something other than a logical; only an
    // explicit false refuses.
    return bWhen.value().isBlock() ? truth(v, true) : true;
}

bool TWindow::lValid() {
    Value v = evaluate(bValid.value(), {});
    // Reads the block as lWhen does, so a bValid that returns NIL lets the window close.
    return bValid.value().isBlock() ? truth(v, true) : true;
}

void TWindow::AEvalWhen() {
    if (!aControls.value().isArray()) return;
    xb::Array controls = aControls.value().array();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto* c = controls[i].isObject() ? dynamic_cast<TWindow*>(controls[i].object()) : nullptr;
        // Controls without a bWhen block are passed over and keep whatever state they were given
        // by hand.
        if (!c || !c->bWhen.value().isBlock()) continue;
        if (c->lWhen())
            c->Enable();
        else
            c->Disable();
    }
}

void TWindow::SetColor(const Value& text, const Value& pane, const Value& brush) {
    // A colour that is not a number is replaced by a default and does not keep the earlier one.
    // The brush differs: without an object the old brush stays.
    nClrText = text.isNumber() ? text : Value(0LL);
    nClrPane = pane.isNumber() ? pane : Value(static_cast<long long>(systemColour(5)));
    if (brush.isObject()) oBrush = brush;
    // Before creation there is nothing to colour; Create applies the pane colour and the brush
    // later.
    if (isWindow(handle())) {
        setBackground(handle(), Colour(number(nClrPane.value())));
        setWindowColours(handle(), Colour(number(nClrText.value())), Colour(number(nClrPane.value())));
        applyBrush();
        invalidate(handle());
    }
}

void TWindow::AddControl(Value control) {
    if (!aControls.value().isArray()) aControls = Value(xb::Array{});
    // The place in this array counts: FirstActiveCtrl and LastActiveCtrl search it in the order in
    // which controls were added.
    aControls.value().array().append(std::move(control));
    lValidating = Value(false);
}

// --- keys and focus ---

void TWindow::dropKeyChar() {
    // Meant to be called while a key-down is being handled: the next Char message uses the flag
    // up, and the next KeyDown message cancels it.
    keyCharDropped = true;
}

Value TWindow::KeyDown(long long key, long long flags) {
    // Read and cleared in one step, so the mark counts for this one call and not for keys that
    // arrive while a block below is running.
    const bool handedOn = std::exchange(keyHandedTo, nullptr) == this;
    TWindow* p = parent();
    const bool shift = keyHeld(vk::Shift), control = keyHeld(vk::Control);
    auto& keys = xb::runtime().sets.keys;
    auto found = keys.find(int(key));
    // The order of the tests decides who gets a key. Tab moves the focus before set keys are
    // looked up, so a set key on Tab works only in a window without a parent.
    if (key == vk::Tab && p) {
        if (shift)
            p->GoPrevCtrl(Value(static_cast<long long>(handle())));
        else
            p->GoNextCtrl(Value(static_cast<long long>(handle())));
        return Value(0LL);
    }
    // The MDI child takes these two itself. keyHandedTo stays unset because the key script has not
    // run yet, so the MDI child still runs it for F4.
    if ((key == vk::F4 || key == vk::F6) && control && p && p->klass()->isKindOf("TMDICHILD")) {
        p->KeyDown(key, flags);
        return Value(0LL);
    }
    if (found != keys.end()) {
        xb::Sets::KeyAction action = found->second; // the block may change the table
        runSetKey(action, this);
        // A set key uses the key up: neither this window's blocks nor its parent see it.
        return Value(0LL);
    }
    // The installation's function-key script, when it has one, once for each key pressed: without
    // it the key still goes on to the window's own handler (F9 saves a document).
    if (!handedOn && (key == vk::F3 || key == vk::F4 || key == vk::F7 || key == vk::F8 || key == vk::F9))
        script::runInstallationScript("RUNKEY", {Value(key)});
    // F1 goes no further when no set key has claimed it; the key blocks and the parent are not
    // asked.
    if (key == vk::F1) return Value(0LL);
    if (OnKeyDown.value().isBlock()) evaluate(OnKeyDown.value(), {self(this), Value(key), Value(flags)});
    // OnKeyDown runs in addition to what follows, but a bKeyDown block settles the key: its answer
    // is returned even when NIL, and the parent is not asked.
    if (bKeyDown.value().isBlock()) return evaluate(bKeyDown.value(), {Value(key), Value(flags), self(this)});
    if (p && isChild()) {
        // Tells the parent that the key script has had this key. The parent clears the mark and
        // sets it again for its own parent, so the script runs once however deep the control sits.
        keyHandedTo = p;
        p->KeyDown(key, flags);
        keyHandedTo = nullptr;
    }
    return Value();
}

Value TWindow::KeyChar(long long key, long long flags) {
    auto& keys = xb::runtime().sets.keys;
    // Only characters flagged as extended are looked up among the set keys; ordinary ones go
    // straight to the window.
    if (flags & ExtendedKey) {
        if (auto found = keys.find(int(key)); found != keys.end()) {
            xb::Sets::KeyAction action = found->second;
            return runSetKey(action, this);
        }
    }
    // Escape climbs from parent to parent, past the bKeyChar blocks on the way, until a window
    // without a parent handles it.
    if (key == vk::Escape && parent()) return parent()->KeyChar(key, flags);
    if (bKeyChar.value().isBlock()) return evaluate(bKeyChar.value(), {Value(key), Value(flags)});
    return Value();
}

Value TWindow::GotFocus(const Value&) {
    lFocused = Value(true);
    // The block runs before the focus moves on, so it can still set hCtlFocus and so choose the
    // control that receives it.
    evaluate(bGotFocus.value(), {});
    passFocusOn();
    return Value(0LL);
}

namespace {

// A folder or pages control hands the focus on to its current page: to the control the page
// remembers, else to the page's first control.
kit::Handle intoFolder(kit::Handle h) {
    // Whatever is missing on the way, the handle passed in comes back, so the caller always has
    // something to focus.
    auto* folder = dynamic_cast<TFolder*>(windowOf(h));
    if (!folder || !folder->aDialogs.value().isArray()) return h;
    const xb::Array pages = folder->aDialogs.value().array();
    const long long at = folder->nOption();
    // Options count from 1 and the array from 0: option 2 is pages[1], and option 0 means no
    // current page.
    if (at < 1 || at > static_cast<long long>(pages.size()) || !pages[std::size_t(at - 1)].isObject())
        return h;
    auto* page = dynamic_cast<TWindow*>(pages[std::size_t(at - 1)].object());
    if (!page) return h;
    kit::Handle inner = number(page->hCtlFocus.value(), 0);
    // The remembered control may have been destroyed since, so its handle is checked before it is
    // used.
    if (!inner || !isWindow(inner)) {
        const Value first = page->FirstActiveCtrl();
        auto* c = first.isObject() ? dynamic_cast<TWindow*>(first.object()) : nullptr;
        inner = c ? c->handle() : 0;
    }
    return inner && isWindow(inner) ? inner : h;
}

} // namespace

void TWindow::passFocusOn() {
    // A remembered control that still exists comes first, else the first active one. A window
    // without controls keeps the focus itself.
    kit::Handle back = number(hCtlFocus.value(), 0);
    if (back && isWindow(back)) {
        setFocus(intoFolder(back));
    } else if (Value first = FirstActiveCtrl(); first.isObject()) {
        auto* c = dynamic_cast<TWindow*>(first.object());
        if (c && isWindow(c->handle())) {
            // Remembered before the focus moves, because moving it runs other handlers. The folder
            // is what is stored here, not the control inside its page.
            hCtlFocus = Value(static_cast<long long>(c->handle()));
            setFocus(intoFolder(c->handle()));
        }
    }
    // Stored as whole seconds; the conversion cuts off any fraction.
    nTimerRun.setValue(Value(static_cast<long long>(callFunction("SECONDS", {}).number())));
}

Value TWindow::LostFocus(Value gaining) {
    lFocused = Value(false);
    // The tip is closed before the block runs, so it is gone even if the block opens another
    // window.
    closeToolTip();
    if (bLostFocus.value().isBlock()) return evaluate(bLostFocus.value(), {std::move(gaining)});
    return Value();
}

Value TWindow::KillFocus(Value gaining) {
    return LostFocus(std::move(gaining));
}

Value TWindow::SysCommand(long long command, long long lParam) {
    // F10 alone (no letter) calls the menu: its set-key takes the place of the bar when there is one.
    // Alt with a letter (or Alt+Space) is left to the bar and the system menu.
    if (command == sc::KeyMenu && lParam == 0) {
        auto& keys = xb::runtime().sets.keys;
        if (auto found = keys.find(vk::F10); found != keys.end()) {
            xb::Sets::KeyAction action = found->second;
            runSetKey(action, this);
            return Value(0LL);
        }
    }
    // Both commands go through End, so bValid is asked before anything closes.
    if (command == sc::Close || command == 61539) return End({});
    return Value();
}

Value TWindow::GetDlgCode(long long) {
    return Value();
}

namespace {

// The caller has made sure that controls is an array and that i lies inside it. An element that is
// not a window gives null, which isStop accepts.
TWindow* controlAt(const Value& controls, std::size_t i) {
    const Value& v = controls.array()[i];
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

bool isStop(TWindow* c) {
    return c && c->lActive() && isWindow(c->handle()) && (windowStyle(c->handle()) & ws::TabStop) &&
           isEnabled(c->handle());
}

} // namespace

namespace {

// The folder or pages control that a window sits on as one of its pages.
TWindow* folderUnder(const TWindow& page) {
    TWindow* f = page.parent();
    if (!f) return nullptr;
    const Text cls = f->className().upper();
    // Recognised by a part of the class name in any letter case, so a class called TFolderEx
    // counts as well.
    const bool folder = cls.view().find("FOLDER") != std::string_view::npos ||
                        cls.view().find("PAGES") != std::string_view::npos;
    return folder ? f : nullptr;
}

bool holds(kit::Handle outer, kit::Handle h) {
    // Climbs from h to the top, starting with h itself: a window holds itself, and a handle of 0
    // is held by none.
    for (kit::Handle at = h; at; at = parentOf(at))
        if (at == outer) return true;
    return false;
}

kit::Handle handleOf(const Value& control) {
    auto* c = control.isObject() ? dynamic_cast<TWindow*>(control.object()) : nullptr;
    return c ? c->handle() : 0;
}

} // namespace

// From the last stop of a folder's page the next stop is the one after it in the window that
// holds the folder, and from the first stop backwards the one before it, so that the keys leave
// the page; a lone entry field finds its next stop in the parent window.
kit::Handle TWindow::stopBeside(kit::Handle current, bool previous) {
    kit::Handle stop = nextTabStop(handle(), current, previous);
    TWindow* folder = folderUnder(*this);
    TWindow* outer = folder ? folder->parent() : nullptr;
    // The edge of the page in the direction of travel: its first stop when going back, its last
    // when going forward.
    const kit::Handle end = handleOf(previous ? FirstActiveCtrl() : LastActiveCtrl());
    if (outer && isWindow(outer->handle()) && current == end)
        return nextTabStop(outer->handle(), current, previous);
    // Getting the current control back means that there is no other stop here, so an entry field
    // looks for its neighbour one window further up.
    if (stop == current && parent() && kit::className(current).upper() == "EDIT")
        return nextTabStop(parent()->handle(), current, previous);
    return stop;
}

void TWindow::GoNextCtrl(const Value& from) {
    // Without a handle from the caller, the search starts at the control that has the focus now.
    moveToStop(number(from, focusedWindow()), false);
}

void TWindow::GoPrevCtrl(const Value& from) {
    moveToStop(number(from, focusedWindow()), true);
}

void TWindow::moveToStop(kit::Handle current, bool previous) {
    const kit::Handle stop = stopBeside(current, previous);
    // A window remembers only a control of its own, to give the focus back to.
    if (holds(handle(), stop)) hCtlFocus = Value(static_cast<long long>(stop));
    // No stop, or the same one again, leaves the focus alone, so the control does not go through
    // losing and regaining it.
    if (stop && stop != current) setFocus(stop);
}

Value TWindow::FirstActiveCtrl() {
    const Value& controls = aControls.value();
    if (!controls.isArray() || controls.array().size() == 0) return Value();
    for (std::size_t i = 0; i < controls.array().size(); ++i)
        if (TWindow* c = controlAt(controls, i); isStop(c)) return self(c);
    // With no stop among them the first control is given all the same, so a result does not prove
    // that it can take the focus.
    return controls.array()[0];
}

Value TWindow::LastActiveCtrl() {
    const Value& controls = aControls.value();
    if (!controls.isArray() || controls.array().size() == 0) return Value();
    // The index is unsigned, so it is tested before it is lowered: three controls are visited as
    // 2, 1, 0 and the loop ends without wrapping round.
    for (std::size_t i = controls.array().size(); i-- > 0;)
        if (TWindow* c = controlAt(controls, i); isStop(c)) return self(c);
    return controls.array()[0];
}

// --- mouse ---

Value TWindow::LButtonDown(long long row, long long col, long long flags) {
    return evaluate(bLClicked.value(), {Value(row), Value(col), Value(flags)});
}

Value TWindow::LButtonUp(long long row, long long col, long long flags) {
    // OnClick runs on the release of the button and its answer is dropped; the one returned is
    // that of bLButtonUp.
    if (OnClick.value().isBlock()) evaluate(OnClick.value(), {self(this), Value(row), Value(col)});
    return evaluate(bLButtonUp.value(), {Value(row), Value(col), Value(flags)});
}

Value TWindow::MouseMove(long long row, long long col, long long flags) {
    showMouseState();
    if (OnMouseMove.value().isBlock())
        evaluate(OnMouseMove.value(), {self(this), Value(row), Value(col), Value(flags)});
    if (bMMoved.value().isBlock()) return evaluate(bMMoved.value(), {Value(row), Value(col), Value(flags)});
    return Value(0LL);
}

// --- painting ---

Value TWindow::BeginPaint() {
    // Kept apart from hDC because Say, called from a paint block, goes through GetDC and ReleaseDC
    // and may overwrite hDC. EndPaint must end the context that was begun here.
    paintDc_ = beginPaint(handle(), false);
    hDC = Value(static_cast<long long>(paintDc_));
    cPS = Value(Text());
    return hDC.value();
}

void TWindow::EndPaint() {
    endPaint(handle(), paintDc_);
    paintDc_ = 0;
    hDC = Value(0LL);
}

Value TWindow::Paint() {
    // Both blocks run, OnPaint first, but only bPainted's answer travels back to HandleEvent.
    if (OnPaint.value().isBlock()) evaluate(OnPaint.value(), {self(this)});
    return evaluate(bPainted.value(), {hDC.value(), cPS.value(), self(this)});
}

Value TWindow::EraseBkGnd(const Value& dc) {
    Dc d = number(dc, 0);
    // Without a context nothing is drawn and NIL leaves the erasing to the kit; the 1 below
    // reports it as done.
    if (!d) return Value();
    Rect r = clientRect(handle());
    fillRect(d, r, Colour(number(nClrPane.value(), 0xFFFFFF)));
    return Value(1LL);
}

Value TWindow::GetDC() {
    long long count = number(nPaintCount.value(), 0);
    // Only the first of nested calls fetches a context and the others share it. After two calls
    // the count is 2: the first ReleaseDC lowers it to 1 and keeps the context, the second gives
    // it back.
    if (count == 0) hDC = Value(static_cast<long long>(kit::getDC(handle())));
    nPaintCount = Value(count + 1);
    return hDC.value();
}

void TWindow::ReleaseDC() {
    long long count = number(nPaintCount.value(), 0) - 1;
    // A release too many leaves the count at 0, not below, so the next GetDC fetches a context
    // again.
    nPaintCount = Value(std::max(count, 0LL));
    if (count <= 0 && number(hDC.value(), 0)) {
        kit::releaseDC(handle(), number(hDC.value()));
        hDC = Value(0LL);
    }
}

void TWindow::Say(long long row, long long col, const Text& text, const Value& fore, Value back,
                  const Value& font, const Value& pixel, const Value& transparent, const Value& align) {
    Value foreColour = fore, backColour = std::move(back);
    if (fore.isText()) {
        // A colour given as text is "fore/back" in the old colour letters.
        foreColour = callFunction("NGETFORERGB", {fore});
        // Only a text with a slash also names the background: "W/B" sets both colours, while "W"
        // leaves the back argument in force.
        if (fore.text().view().find('/') != std::string_view::npos)
            backColour = callFunction("NGETBACKRGB", {fore});
    }
    const bool inPixels = truth(pixel);
    // Paired with the ReleaseDC at the end; a return added in between would leave the count too
    // high and the context held.
    Dc dc = kit::Dc(number(GetDC()));
    GdiObject f = 0;
    if (font.isObject())
        f = number(font.object()->get(xb::runtime().symbol("hFont")));
    else if (oFont.value().isObject())
        f = number(oFont.value().object()->get(xb::runtime().symbol("hFont")));
    // The font goes in before anything is measured or drawn, because textExtent below depends on
    // it. The previous one is put back before the context is released.
    GdiObject was = f ? selectObject(dc, f) : 0;
    setTextColour(dc, Colour(number(foreColour, number(nClrText.value()))));
    setBackColour(dc, Colour(number(backColour, number(nClrPane.value(), 0xFFFFFF))));
    setBackMode(dc, truth(transparent) ? 1 : 2);
    // Rows and columns count in characters of the font in use unless pixels were asked for: with
    // characters 13 pixels high, row 3 starts at 39.
    int y = int(inPixels ? row : row * fontCharHeight(f));
    int x = int(inPixels ? col : col * fontCharWidth(f));
    long long how = number(align, 0);
    if (how == 0) {
        textOut(dc, x, y, text);
    } else {
        Point size = textExtent(dc, text);
        // For x = 200 and a text 60 wide, 2 starts at 140 and ends on the column, while 1 starts
        // at 170. Other values except 0 centre too.
        int left = how == 2 ? x - size.x : x - size.x / 2; // 1 centred on the column, 2 ending there
        textOut(dc, left, y, text);
    }
    if (was) selectObject(dc, was);
    ReleaseDC();
}

// --- sizes ---

Value TWindow::ReSize(Value type, Value width, Value height) {
    // First, so that the docked parts and the blocks work with the new edges.
    CoorsUpdate();
    // The order is the layout: bars and side parts adjust before oClient, which comes last to take
    // the room they leave.
    for (Field<Value>* docked : {&oTop, &oBottom, &oMsgBar, &oBar, &oLeft, &oRight, &oClient})
        if (docked->value().isObject()) sendTo(*docked->value().object(), "AdjClient", {});
    if (OnResize.value().isBlock()) evaluate(OnResize.value(), {self(this)});
    return evaluate(bResized.value(), {std::move(type), std::move(width), std::move(height)});
}

// --- commands ---

Value TWindow::Command(long long w, long long l) {
    // The low word of w is the id, the high word the notification code, and l the sending
    // control's handle, or 0 for a menu.
    const int id = lowWord(w);
    const unsigned code = unsigned(highWord(w)) & 0xFFFF;
    const kit::Handle from = l;
    // These two ids are taken before l is read as a handle, because here it is an argument to pass
    // on.
    if (id == 15000) return sendTo(*this, "UnZip", {Value(l)});
    if (id == 15001) return sendTo(*this, "Zip", {Value(l)});
    if (!from) {
        // A menu item: the shown pop-up first, then the main menu, whichever has the item.
        xb::Ref<xb::Object> hold(this);
        for (Field<Value>* menu : {&oPopup, &oMenu}) {
            // A copy, so the menu object stays alive even if the item's action replaces the field
            // it came from.
            const Value m = menu->value();
            auto* owner = m.isObject() ? dynamic_cast<MenuBase*>(m.object()) : nullptr;
            if (owner && owner->GetMenuItem(id).isObject()) return owner->Command(id);
        }
        return Value();
    }
    // A control's notification becomes the kit's control message.
    switch (code) {
    case notify::ButtonClicked:
        return SendMsgTo(from, fm::Click, w, l);
    case notify::EditChange:
    case notify::ComboSelChange:
    case notify::ComboEditChange:
        return SendMsgTo(from, fm::Change, w, l);
    case notify::EditKillFocus:
        return SendMsgTo(from, fm::LostFocus, w, l);
    case notify::ComboCloseUp:
        // Calls the object directly instead of sending a message; a sender that is not a TComboBox
        // is ignored.
        if (auto* combo = dynamic_cast<TComboBox*>(windowOf(from))) return combo->CloseUp();
        return Value();
    default:
        return Value();
    }
}

Value TWindow::SendMsgTo(kit::Handle h, unsigned message, long long w, long long l) {
    auto answer = sendMessage(h, message, std::uint64_t(w), l);
    return answer ? Value(static_cast<long long>(*answer)) : Value();
}

// A control's notification: the kit passes the sending window's handle and the code.
Value TWindow::Notify(long long from, long long code) {
    TWindow* sender = windowOf(from);
    if (!sender) return Value();
    // Sent by method name, so the sender's own class decides what the change means; codes not
    // listed here answer NIL.
    if (code == 103 || code == -402) return sendTo(*sender, "SelChanged", {});
    if (code == -759) return sendTo(*sender, "Changed", {});
    return Value();
}

void TWindow::SetMsg(const Value& text, const Value& asDefault) {
    // The nearest window with a message bar shows the text, looking from this one up through its
    // parents. If none has one, the text is silently dropped.
    if (oMsgBar.value().isObject()) {
        sendTo(*oMsgBar.value().object(), "SetMsg", {text, asDefault});
        return;
    }
    if (TWindow* p = parent()) p->SetMsg(text, asDefault);
}

} // namespace ui
