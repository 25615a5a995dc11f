// TDialog's behaviour: geometry, activation (modal through the kit's modal loop, non-modal on
// events), the controls made with the dialog's window, Enter, Esc and the OK and Cancel commands.
#include "ui/dialog.h"

#include "core/upcalls.h"
#include "platform/host/loaded_library.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/kit_error.h"
#include "ui/scroll_bar.h"
#include "ui/settings.h"
#include "ui/values.h"
#include "ui/window_table.h"

#include <cmath>

namespace ui {

using namespace kit;

namespace {

TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

constexpr std::uint32_t kDefaultStyle = style::DialogModalFrame | ws::Popup | ws::Caption | ws::SysMenu;

struct DialogState {
    int nesting = 0; // dialogs being activated now
    Value newestControl;
};
DialogState& state() {
    static DialogState* s = new DialogState();
    return *s;
}

// Text rows and columns of a dialog in pixels: 15.1 and 7.9 to a unit, truncated.
long long rowsToPixels(const Value& v) {
    return Value::wholePart(std::floor(v.number() * 15.1 + 1e-7));
}
long long colsToPixels(const Value& v) {
    return Value::wholePart(std::floor(v.number() * 7.9 + 1e-7));
}

const Text kVbxLibrary = "BIVBX10.DLL";

// Calls a function of the legacy VBX library; a library that does not load is reported.
bool callVbx(std::string_view function) {
    int error = 0;
    host::LoadedLibrary library = host::LoadedLibrary::load(kVbxLibrary.view(), &error);
    if (!library.isLoaded()) {
        messageBox(0, "Error code: " + Text(std::to_string(error)) + " loading " + kVbxLibrary, "Error",
                   mb::Ok | mb::IconStop);
        return false;
    }
    void* entry = library.symbol(function);
    if (!entry) return false;
    return reinterpret_cast<int (*)()>(entry)() != 0;
}

bool isStaticLabel(kit::Handle h) {
    return className(h).upper() == "STATIC";
}

// Whether the text has "&" right before the character, case-blind.
bool hasHotKey(const Text& text, int character) {
    std::string_view t = text.view();
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == '&' && std::toupper(static_cast<unsigned char>(t[i + 1])) == std::toupper(character))
            return true;
    return false;
}

} // namespace

bool isDialog(const TWindow* w) {
    return dynamic_cast<const TDialog*>(w) != nullptr;
}

// --- creation ---

Value TDialog::New(Args a) {
    Value top = a[0].isNumber() ? a[0] : Value(0LL), left = a[1].isNumber() ? a[1] : Value(0LL);
    Value bottom = a[2].isNumber() ? a[2] : Value(10LL), right = a[3].isNumber() ? a[3] : Value(40LL);
    bool pixel = truth(a[13]);
    long long width = number(a[17]), height = number(a[18]);
    if (width != 0 || height != 0) {
        pixel = true;
        bottom = Value(height);
        right = Value(width);
    }
    aControls = Value(xb::Array{});
    cResName = a[5];
    cCaption = a[4].isText() ? a[4] : Value(Text());
    hResources = a[6];
    lModify = Value(true);
    lVbx = Value(truth(a[7]));
    lVisible = Value(false);
    nResult = Value(0LL);
    nStyle = Value(number(a[8], kDefaultStyle));
    oWnd = a[12];
    oIcon = a[14];
    takeFont(a[15]);
    nLastKey = Value(0LL);
    nHelpId = a[16];
    lDialog.setValue(Value(true));
    lKeyOn.setValue(Value(false));
    SetColor(a[9].isNumber() ? a[9] : Value(0LL),
             a[10].isNumber() ? a[10] : Value(static_cast<long long>(systemColour(15))), a[11]);
    if (pixel) {
        nTop = number(top);
        nLeft = number(left);
        nBottom = number(bottom);
        nRight = number(right);
    } else {
        nTop = rowsToPixels(top);
        nLeft = colsToPixels(left);
        nBottom = rowsToPixels(bottom);
        nRight = colsToPixels(right);
    }
    if (truth(lVbx.value()) && !callVbx("VbxInit"))
        messageBox(0, "VBX support not available", "Error", mb::Ok | mb::IconStop);
    Register({});
    setDefaultWindow(self(this));
    return self(this);
}

Value TDialog::Define(Args a) {
    nTop = rowsToPixels(a[0].isNumber() ? a[0] : Value(0LL));
    nLeft = colsToPixels(a[1].isNumber() ? a[1] : Value(0LL));
    nBottom = rowsToPixels(a[2].isNumber() ? a[2] : Value(10LL));
    nRight = colsToPixels(a[3].isNumber() ? a[3] : Value(40LL));
    cCaption = a[4].isText() ? a[4] : Value(Text());
    nStyle = Value(number(a[5], kDefaultStyle));
    lVbx = Value(truth(a[6]));
    SetColor(a[7].isNumber() ? a[7] : Value(0LL),
             a[8].isNumber() ? a[8] : Value(static_cast<long long>(systemColour(15))), a[9]);
    if (!aControls.value().isArray()) aControls = Value(xb::Array{});
    return self(this);
}

Value TDialog::DefControl(const Value& control) {
    auto* c = dynamic_cast<TControl*>(windowArg(control));
    if (!c) return Value();
    if (number(c->nId.value()) == 0) c->nId = Value(c->GetNewId());
    long long id = number(c->nId.value());
    if (!aControls.value().isArray()) aControls = Value(xb::Array{});
    xb::Array controls = aControls.value().array();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (TWindow* other = windowArg(controls[i]); other && other != c && number(other->nId.value()) == id)
            kitError(2, controlNumber(id));
    state().newestControl = control;
    c->hWnd = 0;
    controls.append(control);
    return Value();
}

// --- activation ---

kit::Point ownerOrigin(kit::Handle owner) {
    Rect o = windowRect(owner);
    if (windowStyle(owner) & ws::Child) return clientToScreen(parentOf(owner), {o.left, o.top});
    return {o.left, o.top};
}

void TDialog::makeWindow(kit::Handle owner) {
    const std::uint32_t s = std::uint32_t(number(nStyle.value(), kDefaultStyle));
    const bool child = (s & ws::Child) != 0;
    int top = int(nTop()), left = int(nLeft());
    if (!child && owner && isWindow(owner)) {
        // A dialog's position counts from its owner's window.
        Point o = ownerOrigin(owner);
        top += o.y;
        left += o.x;
    }
    WindowRequest wanted;
    wanted.className = "#32770";
    wanted.caption = cCaption.value().isText() ? cCaption.value().text() : Text();
    wanted.style = s & ~ws::Visible;
    wanted.exStyle = truth(lHelpIcon.value()) ? ws::ExContextHelp : 0;
    wanted.rect = Rect{top, left, top + int(nBottom() - nTop()) + 1, left + int(nRight() - nLeft()) + 1};
    wanted.parent = owner;
    kit::Handle h = createWindow(wanted);
    if (!h) core::upcall::callByName("CREATEDLGERROR", {self(this)});
    hWnd = h;
    Link();
    setBackground(h, Colour(number(nClrPane.value(), 0xFFFFFF)));
    applyBrush();
    setWindowColours(h, Colour(number(nClrText.value())), Colour(number(nClrPane.value())));
    xb::Array controls = aControls.value().isArray() ? aControls.value().array() : xb::Array{};
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (auto* c = dynamic_cast<TControl*>(windowArg(controls[i])))
            c->createIn(h);
        else if (auto* bar = dynamic_cast<TScrollBar*>(windowArg(controls[i])))
            bar->createIn(h);
    // The bars docked to the dialog before it opened are no controls of its list: they come from
    // their slots, with their buttons.
    for (Field<Value>* docked : {&oTop, &oBar, &oLeft, &oRight, &oBottom})
        if (auto* c = dynamic_cast<TControl*>(windowArg(docked->value())); c && !isWindow(c->handle()))
            c->createIn(h);
}

Value TDialog::Activate(Args a) {
    xb::Ref<xb::Object> hold(this);
    if (!a[0].isNil()) bLClicked = a[0];
    if (!a[1].isNil()) bMoved = a[1];
    if (!a[2].isNil()) bPainted = a[2];
    lCentered = Value(truth(a[3]));
    if (!a[4].isNil()) bValid = a[4];
    lModal = Value(truth(a[5], true));
    if (!a[6].isNil()) bInit = a[6];
    if (!a[7].isNil()) bRClicked = a[7];
    if (!a[8].isNil()) bWhen = a[8];
    nResult = Value();
    lValidating = Value(false);
    lVisible = Value(true);
    nLastKey = Value(0LL);
    ended_ = false;

    ++state().nesting;
    // Whatever happens below, a break or an error included, the counter comes back down.
    struct Nesting {
        ~Nesting() { --state().nesting; }
    } nesting;
    kit::Handle owner = 0;
    if (TWindow* p = parent())
        owner = p->handle();
    else if (state().nesting > 1 || loopDepth() > 0)
        owner = activeWindow();
    else
        owner = applicationWindow();

    if (bWhen.value().isBlock() && !lWhen()) {
        nResult = Value(2LL);
        lVisible = Value(false);
        return Value();
    }
    AEvalWhen();
    if (cResName.value().isText() && !cResName.value().text().empty())
        core::upcall::callByName("CREATEDLGERROR", {self(this)}); // there are no dialog resources

    makeWindow(owner);
    const kit::Handle h = handle();
    if (!isWindow(h)) return Value();
    auto answer = sendMessage(h, wm::InitDialog, 0, 0);
    if (isWindow(h) && (!answer || *answer != 0)) {
        Value first = FirstActiveCtrl();
        if (TWindow* c = windowArg(first); c && isWindow(c->handle())) {
            setFocus(c->handle());
            PostMsg(fm::FocusChange, c->handle(), 0);
        }
    }
    if (!isModal()) {
        if (isWindow(h)) showWindow(h, sw::Normal);
        return Value();
    }
    if (isWindow(h) && !ended_) {
        int result = runModal(h, 2);
        if (!nResult.value().isNumber()) nResult = Value(static_cast<long long>(result));
    }
    if (isWindow(handle())) destroyWindow(handle());
    lVisible = Value(false);
    return Value();
}

Value TDialog::Initiate(long long, long long dialog) {
    hWnd = dialog;
    Link();
    if (truth(lVbx.value()) && !callVbx("VbxInitDialog"))
        messageBox(dialog, "Error on VBX's initialization", "Error", mb::Ok | mb::IconStop);
    if (oFont.value().isObject())
        SetFont(oFont.value());
    else
        GetFont(); // the owner's font, or the one the dialog's window has
    xb::Array controls = aControls.value().isArray() ? aControls.value().array() : xb::Array{};
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].isObject()) sendTo(*controls[i].object(), "Initiate", {Value(dialog)});
    if (truth(lCentered.value())) Center(Value());
    SetText(cCaption.value().isText() ? cCaption.value().text() : Text());
    Value answer = evaluate(bInit.value(), {self(this)});
    Help95();
    lKeyOn.setValue(Value(false));
    return Value(!(answer.isLogical() && !answer.logical()));
}

// --- messages ---

Value TDialog::HandleEvent(long long message, long long w, long long l) {
    switch (unsigned(message)) {
    case wm::InitDialog:
        return Initiate(w, handle());
    case wm::Paint: {
        Value answer = Display();
        return answer.isNil() ? Value(0LL) : answer;
    }
    case wm::Close:
        if (isModal()) {
            endWith(2);
            return Value(0LL); // the modal loop's end destroys the window
        }
        Close(Value(w));
        return Value(0LL);
    case fm::FocusChange:
        // The first control's focus, once the dialog is shown, unless the focus is already inside.
        if (isWindow(w) && parentOf(focusedWindow()) != handle()) setFocus(w);
        return Value(0LL);
    case wm::SysKeyDown:
        if (w == vk::Space && !isChild()) return SysCommand(sc::KeyMenu, vk::Space);
        return TWindow::HandleEvent(message, w, l);
    case wm::Help:
        return Help(w, Value(l));
    default:
        return TWindow::HandleEvent(message, w, l);
    }
}

Value TDialog::Command(long long w, long long l) {
    xb::Ref<xb::Object> hold(this);
    const int id = lowWord(w);
    const unsigned code = unsigned(highWord(w)) & 0xFFFF;
    if (l == 0) {
        if (oPopup.value().isObject() || oMenu.value().isObject() || id == 15000 || id == 15001)
            return TWindow::Command(w, l);
        if (id == id::Ok) {
            // Enter without a default button: on to the next control.
            kit::Handle from = focusedWindow();
            GoNextCtrl(Value(static_cast<long long>(from)));
            return Value(0LL);
        }
        endWith(2);
        return Value(0LL);
    }
    TWindow* from = windowOf(l);
    const bool ours = from && from->parent() == this;
    if (code != notify::ButtonClicked) return TWindow::Command(w, l);
    if (id != id::Cancel && !(from && truth(from->lCancel.value()))) {
        // A field left by this click and still waiting for its validation is validated first.
        xb::Array controls = aControls.value().isArray() ? aControls.value().array() : xb::Array{};
        for (std::size_t i = 0; i < controls.size(); ++i) {
            auto* c = dynamic_cast<TControl*>(windowArg(controls[i]));
            xb::Ref<xb::Object> holdControl(c);
            if (c && c->validationPending() && !c->settleLostFocus(l)) return Value(0LL);
        }
        auto* focused = dynamic_cast<TControl*>(windowArg(nResult.value()));
        xb::Ref<xb::Object> holdFocused(focused);
        if (focused && focused != from && isWindow(focused->handle()) && !focused->lValid())
            return Value(0LL);
    }
    if (ours) return SendMsgTo(l, fm::Click, w, l);
    if (id == id::Ok) endWith(1);
    return Value(0LL);
}

Value TDialog::KeyChar(long long key, long long flags) {
    if (key == vk::Escape) {
        TWindow* p = parent();
        if (!p || p->klass()->isKindOf("TMDICHILD") || isDialog(p)) {
            endWith(2);
            return Value(0LL);
        }
    }
    return TWindow::KeyChar(key, flags);
}

// --- ending ---

Value TDialog::End(Args a) {
    xb::Ref<xb::Object> hold(this);
    Value result = a.count() > 0 && a[0].isNumber() ? a[0] : Value(2LL);
    if (!isModal()) {
        PostMsg(wm::Close, number(result), 0);
    } else {
        if (!lValid()) return Value(false);
        nResult = result;
        ended_ = true;
        endModal(handle(), int(number(result)));
    }
    if (aControls.value().isArray()) {
        xb::Array controls = aControls.value().array();
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (auto* c = dynamic_cast<TControl*>(windowArg(controls[i]))) c->DestroyMsg();
    }
    lDialog.setValue(Value(false));
    lKeyOn.setValue(Value(true));
    return Value(true);
}

Value TDialog::endWith(long long result) {
    Value v[1] = {Value(result)};
    return End(Args(v, 1));
}

Value TDialog::Close(const Value& result) {
    if (isModal()) return Value();
    xb::Ref<xb::Object> hold(this);
    if (!lValid()) return Value(true);
    nResult = result.isNumber() ? result : Value(2LL);
    const kit::Handle h = handle();
    showWindow(h, sw::Hide);
    destroyWindow(h);
    return Value(true);
}

Value TDialog::Destroy() {
    TWindow::Destroy();
    return isModal() ? Value() : Value(true);
}

Value TDialog::Display() {
    BeginPaint();
    Value answer = Paint();
    EndPaint();
    if (bStart.value().isBlock()) {
        Value start = bStart.value();
        bStart = Value();
        evaluate(start, {});
    }
    (void)answer;
    return Value(false);
}

Value TDialog::EraseBkGnd(const Value& dc) {
    TWindow::EraseBkGnd(dc);
    return Value(true);
}

Value TDialog::GotFocus(const Value&) {
    lFocused = Value(true);
    return evaluate(bGotFocus.value(), {});
}

Value TDialog::LostFocus(Value gaining) {
    lFocused = Value(false);
    return evaluate(bLostFocus.value(), {gaining});
}

Value TDialog::SysCommand(long long command, long long lParam) {
    if (command == sc::ContextHelp) {
        lHelpIcon = Value(true);
        return Value(false);
    }
    if (command == sc::KeyMenu && lParam == vk::Space && !isChild()) {
        // A system menu that the script made (TMenu:NewSys) is the kit's to open, with its items.
        if (oSysMenu.value().isObject()) return Value();
        showSystemMenu();
        return Value(0LL);
    }
    return TWindow::SysCommand(command, lParam);
}

void TDialog::showSystemMenu() {
    // The stand-in for the system menu of a top-level dialog: close is what it offers.
    Rect r = windowRect(handle());
    popupMenu(handle(), {{int(sc::Close), "&Cerrar\tAlt+F4"}}, Point{r.left, r.top}, wm::SysCommand);
}

Value TDialog::QueryEndSession() {
    return Value(!truth(End({})));
}

// --- controls and text ---

long long TDialog::GetHotPos(long long character, long long skip) {
    std::vector<kit::Handle> children = childrenOf(handle());
    for (std::size_t i = 0; i < children.size(); ++i) {
        kit::Handle c = children[i];
        if (c == skip || !isEnabled(c) || !hasHotKey(windowText(c), int(character))) continue;
        if (!isStaticLabel(c)) return c;
        // A label names the control after it.
        for (std::size_t j = i + 1; j < children.size(); ++j)
            if (!isStaticLabel(children[j])) return children[j];
        return 0;
    }
    return 0;
}

long long TDialog::GetItem(long long id) {
    return childById(handle(), int(id));
}

Text TDialog::cToChar(const Value& parentHandle) {
    // The template's header in dialog units from the owner's window, then each control's entry.
    Rect owner = windowRect(number(parentHandle));
    // In floating point, so that no coordinate a script gave can overflow them.
    auto rows = [](long long v) -> long long { return Value::wholePart(8.0 * double(v) / kBaseUnitY); };
    auto cols = [](long long v) -> long long { return Value::wholePart(4.0 * double(v) / kBaseUnitX); };
    xb::Array controls = aControls.value().isArray() ? aControls.value().array() : xb::Array{};
    Text caption = cCaption.value().isText() ? cCaption.value().text() : Text();
    if (caption.size() % 2) caption += " ";
    char head[160];
    std::snprintf(head, sizeof head, "%zu %lld %lld %lld %lld %lld ", controls.size(),
                  rows(nTop() - owner.top), cols(nLeft() - owner.left), rows(nBottom() - nTop()),
                  cols(nRight() - nLeft()), number(nStyle.value(), kDefaultStyle));
    Text out = Text(head) + caption;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (auto* c = dynamic_cast<TControl*>(windowArg(controls[i]))) out += "\r\n" + c->cToChar(Value());
    return out;
}

void TDialog::SetControl(const Value& control) {
    oClient = control;
    ReSize(Value(0LL), Value(nWidth({})), Value(nHeight({})));
}

void TDialog::SetFont(const Value& font) {
    auto* next = font.isObject() ? dynamic_cast<TFont*>(font.object()) : nullptr;
    if (!next) return;
    // A new font counts one more use and ends the old one; then the dialog and every child take
    // it, but for a child that was given a font of its own (not the dialog's).
    const Value before = oFont.value();
    if (!oFont.value().isObject() || oFont.value().object() != next) TWindow::SetFont(font);
    setWindowFont(handle(), next->hFont());
    for (kit::Handle c : childrenOf(handle())) {
        const TWindow* child = windowOf(c);
        const Value& own = child ? child->oFont.value() : Value();
        if (own.isObject() && own.object() != next && !(before.isObject() && own.object() == before.object()))
            continue;
        setWindowFont(c, next->hFont());
    }
}

void TDialog::Help95() {
    if (lHelpIcon.value().isNil()) lHelpIcon = Value(true);
    if (truth(lHelpIcon.value()) && isWindow(handle()))
        setWindowExStyle(handle(), windowExStyle(handle()) | ws::ExContextHelp);
}

Value TDialog::Help(long long id, const Value&) {
    kit::Handle under = childById(handle(), int(id));
    if (TWindow* c = windowOf(under)) return sendTo(*c, "HelpTopic", {});
    if (core::upcall::defined("HELPTOPIC")) return core::upcall::callByName("HELPTOPIC", {nHelpId.value()});
    return Value();
}

void TDialog::ChangeFocus() {
    PostMsg(fm::FocusChange, 0, 0);
}

void TDialog::AdjTop() {
    if (TWindow* p = parent(); p && isWindow(p->handle()))
        Move(0, 0, Value(clientRect(p->handle()).right), Value(nHeight({})), Value(true));
}

// --- functions ---

Value newestControl() {
    return state().newestControl;
}

void bindDialogFunctions(xb::Runtime& rt) {
    rt.function("GETNEWCONTROL", [] { return state().newestControl; });
    rt.function("PUTID", [](long long id, const Value& control) {
        Value c = control.isObject() ? control : state().newestControl;
        setControlIdCounter(id);
        if (auto* ctl = dynamic_cast<TControl*>(windowArg(c))) ctl->l97Look = Value(true);
        return id;
    });
    rt.function("CREATEDLGERROR", [](const Value& dialog) {
        auto* d = dynamic_cast<TDialog*>(windowArg(dialog));
        Text what;
        if (d && d->cResName.value().isText() && !d->cResName.value().text().empty())
            what = "Resource: " + d->cResName.value().text();
        else
            what =
                Text("Title: ") + (d && d->cCaption.value().isText() ? d->cCaption.value().text() : Text());
        kitError(3, "\r\n" + what);
    });
    rt.function("VBXINIT", [] { return callVbx("VbxInit"); });
    rt.function("VBXINITDIALOG", [] { return callVbx("VbxInitDialog"); });
    rt.function("VBXTERM", [] { return callVbx("VbxTerm"); });
}

} // namespace ui
