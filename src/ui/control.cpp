// TControl's behaviour: placing a control in its parent, focus publication, the deferred
// validation when the focus leaves, key-driven moves, the form's message windows and design mode.
#include "ui/control.h"

#include "core/upcalls.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/text_edit.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/dialog.h"
#include "ui/kit_error.h"
#include "ui/settings.h"
#include "ui/tool_tip.h"
#include "ui/values.h"
#include "ui/window_table.h"

#include <cmath>
#include <memory>
#include <utility>

namespace ui {

using namespace kit;

namespace {

// Gives null for nil, for anything that is not an object and for an object that is no window, so
// callers need a single test.
TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}
using core::upcall::callIfDefined;

// Module state, kept for the process as the live-window table is.
struct ControlState {
    // GetNewId raises the counter before handing it out, so with this start the first control gets
    // 101.
    long long initId = 100;
    int gridCols = 8, gridRows = 8;
    Value lastControl;
    Value dots; // the eight sizing handles of design mode, shared by all controls
    kit::Handle dotsParent = 0;
    Value dotsFor; // the control they stand around now
    Point dragStart;
    // Set from DragBegin until the button is let go; it is for drags that a script's bDragBegin
    // starts, not for design mode.
    bool dragging = false;
    // The frame a design-mode drag shows on the parent, drawn so that drawing it again erases it.
    std::optional<Rect> dragFrame;
    // The window the frame was drawn on is remembered, because erasing means drawing the same
    // frame again on that same window.
    kit::Handle dragFrameOn = 0;
    long long point = 0;
};
// The state is allocated once and not freed, so its script values are not released at process
// exit, when the runtime they belong to may already be gone.
ControlState& state() {
    static ControlState* s = new ControlState();
    return *s;
}

bool isButtonClass(const TWindow* w) {
    Text cls = w->className().upper();
    // The emptiness test matters, since an empty name is found in every text.
    return !cls.empty() && Text("TBUTTON;TBTNBMP").view().find(cls.view()) != std::string_view::npos;
}

// The grandparent is examined because a control on a page has the page as its parent and the
// folder one level above.
bool onFolder(const TWindow* parent) {
    TWindow* grand = parent ? parent->parent() : nullptr;
    if (!grand) return false;
    Text cls = grand->className().upper();
    return cls.view().find("FOLDER") != std::string_view::npos ||
           cls.view().find("PAGES") != std::string_view::npos;
}

bool sameForm(kit::Handle a, kit::Handle b) {
    return truth(core::upcall::callByName(
        "WNDPARENTS", {Value(static_cast<long long>(a)), Value(static_cast<long long>(b))}));
}

} // namespace

int gridColumns() {
    return state().gridCols;
}
int gridRows() {
    return state().gridRows;
}

// --- placing ---

void TControl::place(const Value& parentValue, const Text& kitClass, std::uint32_t style) {
    // A font the control was given, whichever class made it, is one more use of that font: the
    // control's Destroy ends that use alone, and the font's other users keep drawing with it.
    takeFont(oFont.value());
    TWindow* p = windowArg(parentValue);
    // With no usable parent given, the default window serves; if there is none either, oWnd is nil
    // and the control is only prepared, not created.
    if (!p) p = windowArg(defaultWindow());
    oWnd = p ? self(p) : Value();
    kitClass_ = kitClass;
    nStyle = Value(static_cast<long long>(style));
    // An id set beforehand is kept; only a missing one or 0 draws on the counter.
    if (number(nId.value()) == 0) nId = Value(GetNewId());
    if (!aControls.value().isArray()) aControls = Value(xb::Array{});
    // Three cases follow. A parent with a live window gets the control's window at once. A dialog
    // that has no window yet only records the control, whose window Initiate later finds. Any
    // other parent without a window just lists it.
    if (p && isWindow(p->handle())) {
        createIn(p->handle());
        p->AddControl(self(this));
    } else if (auto* d = dynamic_cast<TDialog*>(p)) {
        d->DefControl(self(this));
    } else if (p) {
        p->AddControl(self(this));
    }
}

void TControl::createIn(kit::Handle parentHandle) {
    WindowRequest wanted;
    wanted.className = kitClass_;
    wanted.caption = cCaption.value().isText() ? cCaption.value().text() : Text();
    wanted.style = std::uint32_t(number(nStyle.value())) | ws::Child;
    // An inactive control is created disabled, so that it cannot take input even for a moment.
    if (!lActive()) wanted.style |= ws::Disabled;
    // The control's edges are inclusive and the rectangle's are not: nTop 28 and nBottom 87 become
    // 28 and 88, a height of 60.
    wanted.rect = Rect{int(nTop()), int(nLeft()), int(nBottom() + 1), int(nRight() + 1)};
    wanted.parent = parentHandle;
    wanted.id = int(number(nId.value()));
    kit::Handle h = createWindow(wanted);
    if (!h) {
        // hWnd is left unset on failure, and overrides of this method have to test for a window
        // before going on.
        core::upcall::callByName("WNDCREATEERROR", {self(this)});
        return;
    }
    hWnd = h;
    Link();
    // With neither colour set the window keeps the kit's own; with one set, the other is passed as
    // kNone.
    if (nClrText.value().isNumber() || nClrPane.value().isNumber())
        setWindowColours(h, nClrText.value().isNumber() ? Colour(number(nClrText.value())) : kNone,
                         nClrPane.value().isNumber() ? Colour(number(nClrPane.value())) : kNone);
    applyFont();
}

// A control draws with the font it was given, whether it had it before its window existed or
// not; one it was never given comes from its parent.
void TControl::applyFont() {
    if (!isWindow(handle())) return;
    auto handleOf = [](const Value& font) -> long long {
        if (!font.isObject()) return 0;
        Value h = font.object()->get(xb::runtime().symbol("hFont"));
        return h.isNumber() ? h.integer() : 0;
    };
    long long font = handleOf(oFont.value());
    if (!font)
        if (TWindow* p = parent()) font = handleOf(p->oFont.value());
    // Neither the control nor its parent has a font, so the window keeps the one it was made with.
    if (!font) return;
    setWindowFont(handle(), font);
}

// Attaches the control to a window that the dialog has already created, found by its id among the
// dialog's children, and then applies the state the control holds: active or not, and its own font
// if it has one.
Value TControl::Initiate(long long dialog) {
    // Only flags that hold no logical yet are set, so a design mode switched on before the window
    // existed is kept.
    for (Field<Value>* flag : {&lDrag, &lCaptured, &lFocused, &lCancel})
        if (!flag->value().isLogical()) *flag = Value(false);
    long long id = number(nId.value());
    kit::Handle h = childById(dialog, int(id));
    if (!h) kitError(1, controlNumber(id));
    hWnd = h;
    enableWindow(h, lActive());
    Link();
    if (oFont.value().isObject()) applyFont(); // the dialog gave every child its own font just before
    return Value();
}

long long TControl::nTopOf(Args a) {
    // With a number this moves the control to that row and answers the number asked for. Without
    // one it reads the live window, falling back on the stored field when there is no window.
    if (a.count() > 0 && a[0].isNumber()) {
        Move(a[0].integer(), nLeftOf({}), Value(), Value(), Value(true));
        return a[0].integer();
    }
    if (isWindow(handle())) return windowRect(handle()).top;
    return nTop();
}

long long TControl::nLeftOf(Args a) {
    if (a.count() > 0 && a[0].isNumber()) {
        Move(nTopOf({}), a[0].integer(), Value(), Value(), Value(true));
        return a[0].integer();
    }
    if (isWindow(handle())) return windowRect(handle()).left;
    return nLeft();
}

void TControl::Move(long long top, long long left, const Value& width, const Value& height,
                    const Value& repaint) {
    // The base class is named to do the move itself; calling Move again would come straight back
    // here.
    TWindow::Move(top, left, width, height, repaint);
    // The handles are windows of their own around the control, so they have to be placed again
    // whenever it moves.
    if (truth(lDrag.value())) ShowDots();
}

// --- messages ---

Value TControl::HandleEvent(long long message, long long w, long long l) {
    switch (unsigned(message)) {
    case fm::Click:
        return Click();
    case wm::CtlColor:
        return Value();
    case wm::Help:
        return HelpTopic();
    case wm::KillFocus:
        return KillFocus(Value(w));
    case fm::Change:
        return Change();
    case fm::Colour:
        return Colors(w);
    case fm::LostFocus:
        return FWLostFocus(w);
    case wm::SysCommand:
        return SysCommand(w, l);
    case wm::SysKeyDown:
        // Alt+Space opens the dialog's system menu, wherever the focus is inside it.
        if (w == vk::Space)
            for (TWindow* up = parent(); up; up = up->parent())
                if (isDialog(up) && !up->isChild())
                    return sendTo(*up, "SysCommand", {Value(0xF100LL), Value(32LL)});
        return TWindow::HandleEvent(message, w, l);
    default:
        return TWindow::HandleEvent(message, w, l);
    }
}

Value TControl::Click() {
    if (TWindow* p = parent()) p->AEvalWhen();
    return Value();
}

Value TControl::Change() {
    return Value();
}

// --- focus ---

Value TControl::GotFocus(const Value& lost) {
    xb::Ref<xb::Object> hold(this);
    if (drawsOwnFocus_) invalidate(handle());
    GetTime();
    lFocused = Value(true);
    // The parent learns of the focus as an object and as a handle. End clears oCtlFocus again if
    // this control goes while it is recorded there.
    if (TWindow* p = parent()) {
        p->nResult = self(this);
        p->oCtlFocus = self(this);
        p->hCtlFocus = Value(static_cast<long long>(handle()));
    }
    SetMsg(cMsg.value(), Value());
    callIfDefined("VP", {Value(Text("oControl")), self(this)});
    // The control is remembered here for GETCONTROL as well as published in oControl.
    state().lastControl = self(this);
    oControl.setValue(self(this));
    if (truth(lDrag.value())) ShowDots();
    // The script block runs last, when everything that tells which control has the focus is
    // already up to date.
    if (bGotFocus.value().isBlock()) return evaluate(bGotFocus.value(), {self(this), lost});
    return Value();
}

// The valid block does not run here, in the middle of the focus change. A message is posted to the
// control itself, and FWLostFocus validates when that message arrives.
Value TControl::KillFocus(Value gainingValue) {
    xb::Ref<xb::Object> hold(this);
    TWindow* p = parent();
    const kit::Handle gaining = number(gainingValue);
    if (!p) return LostFocus(gainingValue);
    xb::Ref<xb::Object> holdParent(p);
    TWindow* to = windowOf(gaining);
    // When the focus goes to no window, or to another form, this is false and no validation is
    // posted.
    const bool inForm = gaining && sameForm(handle(), gaining);
    const long long last = number(p->nLastKey.value());
    // Reaching a Cancel button by key still validates; only getting there in another way, such as
    // by a click, takes the short way out below.
    const bool keyMove = last == vk::Tab || last == vk::Return || last == vk::Down || last == vk::Up;
    // A Cancel button of the same form leaves without validating.
    if (inForm && to && isButtonClass(to) && truth(to->lCancel.value()) && bValid.value().isBlock() &&
        !keyMove) {
        // The mark is up while ForWhen runs, so a focus change it causes inside the form does not
        // post a validation of its own.
        p->lValidating = Value(true);
        // With no last key ForWhen moves the focus neither forward nor back, and it stays on the
        // Cancel button.
        p->nLastKey = Value(0LL);
        ForWhen();
        p->lValidating = Value(false);
        return LostFocus(gainingValue);
    }
    // The key is forgotten when the focus reaches such a button; otherwise ForWhen, after the
    // validation, would use it to carry the focus on to another control.
    if (to && to->className().upper() == "TBTNBMP") p->nLastKey = Value(0LL);
    if (gaining && !truth(p->lValidating.value()) && isVisible(p->handle()) && inForm) {
        // The flag goes up with the posted message and settleLostFocus takes it down, so whichever
        // path validates first leaves nothing for the other.
        pendingLost_ = true;
        PostMsg(fm::LostFocus, gaining, 0);
    }
    return LostFocus(gainingValue);
}

Value TControl::LostFocus(Value gaining) {
    if (drawsOwnFocus_) invalidate(handle());
    if (TWindow* p = parent(); p && p->aControls.value().isArray()) {
        // The hints of all the parent's controls are closed, not just this control's, so none
        // stays behind when the focus moves.
        xb::Array siblings = p->aControls.value().array();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (auto* c = dynamic_cast<TControl*>(windowArg(siblings[i]))) c->DestroyMsg();
    }
    SetMsg(Value(Text()), Value());
    return TWindow::LostFocus(gaining);
}

Value TControl::FWLostFocus(long long gaining) {
    // Only a validation still waiting runs: a click may have settled it already.
    if (pendingLost_) settleLostFocus(gaining);
    return Value();
}

// Runs the validation that KillFocus put off. It gives false only when lValid refuses; having no
// parent, or finding a validation already under way, counts as settled.
bool TControl::settleLostFocus(long long gaining) {
    // Taken down first, so that a valid block which lets messages through cannot start the same
    // validation a second time.
    pendingLost_ = false;
    TWindow* p = parent();
    if (!p || truth(p->lValidating.value())) return true;
    xb::Ref<xb::Object> hold(this), holdParent(p);
    p->lValidating = Value(true);
    // The gaining control may sit in another window of the form, such as another page. That window
    // is marked as well, so that its controls do not validate while this one does.
    TWindow* other = windowOf(parentOf(gaining));
    xb::Ref<xb::Object> holdOther(other);
    if (other && other != p) {
        // The other window is busy with a validation of its own. This one gives way and takes off
        // the mark it has just set.
        if (truth(other->lValidating.value())) {
            p->lValidating = Value(false);
            return true;
        }
        other->lValidating = Value(true);
    } else {
        other = nullptr;
    }
    // Whatever the valid block does (a break included), the marks come off.
    struct Unmark {
        TWindow* a;
        TWindow* b;
        // This object is declared after the holds on both windows, so it is destroyed before them,
        // and the two pointers still stand when the marks come off.
        ~Unmark() {
            a->lValidating = Value(false);
            if (b) b->lValidating = Value(false);
        }
    } unmark{p, other};
    if (!lValid()) {
        // The focus returns while the marks are still up, so the control that loses it now does
        // not post its own validation in turn.
        if (isWindow(handle())) setFocus(handle());
        return false;
    }
    // A folder or pages control ends here, without ForWhen, so neither oJump nor the last key
    // moves the focus on from it.
    Text cls = className().upper();
    if (cls.view().find("FOLDER") == std::string_view::npos &&
        cls.view().find("PAGES") == std::string_view::npos)
        ForWhen();
    return true;
}

// Finishes a focus change: the parent evaluates its conditions again, then the focus goes to oJump
// if one is set, and otherwise where the last key points. With neither, the control takes the
// focus back only if no window has it.
void TControl::ForWhen() {
    TWindow* p = parent();
    if (!p) return;
    xb::Ref<xb::Object> hold(this), holdParent(p);
    p->AEvalWhen();
    lCaptured = Value(false);
    if (TWindow* jump = windowArg(oJump.value())) {
        xb::Ref<xb::Object> holdJump(jump);
        // A jump is good for one use. It is cleared before the focus moves, since that move can
        // run scripts that lead back here.
        oJump = Value();
        sendTo(*jump, "SetFocus", {});
    } else {
        const long long last = number(p->nLastKey.value());
        const Value from(static_cast<long long>(handle()));
        // Shift+Tab goes back as Up does. The Shift state is the one noted at the key press,
        // because the key may have been released by the time the validation is over.
        if (last == vk::Up || (last == vk::Tab && p->shiftWithLastKey))
            p->GoPrevCtrl(from);
        else if (last == vk::Down || last == vk::Return || last == vk::Tab)
            p->GoNextCtrl(from);
        else if (focusedWindow() == 0 && isWindow(handle()))
            setFocus(handle());
    }
    // The key is spent; left in place, it would make a later focus change by mouse move on as if
    // by that key.
    p->nLastKey = Value(0LL);
}

Value TControl::SetFocus() {
    // A control whose condition refuses the focus passes it to the next tab stop of its parent, or
    // to the parent's first child when that stop is not a direct child.
    if (lWhen()) {
        setFocus(handle());
        return Value();
    }
    TWindow* p = parent();
    if (!p) return Value();
    kit::Handle next = nextTabStop(p->handle(), handle(), false);
    if (next && parentOf(next) == p->handle())
        setFocus(next);
    else if (auto children = childrenOf(p->handle()); !children.empty())
        setFocus(children.front());
    return Value();
}

// --- keys ---

Value TControl::GetDlgCode(long long key) {
    movedByKey_ = false; // a new key press starts here
    TWindow* p = parent();
    // The key and its Shift state are noted this early because the key itself may move the focus,
    // and KillFocus and ForWhen then read them. During a validation they are left alone, so the
    // key that began it survives.
    if (p && !truth(p->lValidating.value()) &&
        (key == vk::Return || key == vk::Tab || key == vk::Down || key == vk::Up)) {
        p->nLastKey = Value(key);
        p->shiftWithLastKey = keyHeld(vk::Shift);
    }
    // On a folder's page all keys are asked for, so that Tab, Enter and the arrows come to the
    // control's own key methods.
    if (onFolder(p)) return Value(static_cast<long long>(dlgc::WantAllKeys));
    return nDlgCode.value();
}

Value TControl::KeyDown(long long key, long long flags) {
    GetTime();
    if (truth(lDrag.value()) && key == vk::Delete) {
        if (messageBox(handle(), "Delete this control ?", "Select an option", mb::YesNo | mb::IconQuestion) ==
            id::Yes) {
            // End takes the control out of its parent's list, which may hold the last reference to
            // it, and the parent is still needed afterwards.
            xb::Ref<xb::Object> hold(this);
            TWindow* p = parent();
            End({});
            // With the last control gone nothing is left for the handles to stand around.
            if (p && p->aControls.value().isArray() && p->aControls.value().array().empty()) HideDots();
        }
        return Value(0LL);
    }
    xb::Ref<xb::Object> hold(this);
    TWindow* p = parent();
    // Comparing the focus before and after the base class has handled the key shows whether it has
    // moved already; if so, an arrow must not move it again.
    const kit::Handle before = focusedWindow();
    Value answer = TWindow::KeyDown(key, flags);
    if (key == vk::Tab && p) movedByKey_ = true;
    // The dialog's own keys: Up and Down move between controls that do not take arrows.
    const long long wants = number(nDlgCode.value());
    // A nil answer means that nobody took the key. A control that asked for arrows or for all keys
    // keeps Up and Down for itself.
    if (answer.isNil() && p && isDialog(p) && (key == vk::Up || key == vk::Down) &&
        !(wants & (dlgc::WantArrows | dlgc::WantAllKeys)) && focusedWindow() == before) {
        if (key == vk::Up)
            p->GoPrevCtrl(Value(static_cast<long long>(handle())));
        else
            p->GoNextCtrl(Value(static_cast<long long>(handle())));
        movedByKey_ = true;
        return Value(0LL);
    }
    return answer;
}

Value TControl::KeyChar(long long key, long long flags) {
    GetTime();
    xb::Ref<xb::Object> hold(this);
    TWindow* p = parent();
    if (key == vk::Tab) {
        // A Tab that the key chain has already taken moves the focus once, not twice.
        if (movedByKey_) return Value(0LL);
        if (p) {
            if (keyHeld(vk::Shift))
                p->GoPrevCtrl(Value(static_cast<long long>(handle())));
            else
                p->GoNextCtrl(Value(static_cast<long long>(handle())));
        }
        return Value(0LL);
    }
    // Escape is for the form: the parent gets it, and it is answered here as handled either way.
    if (key == vk::Escape) {
        if (p) {
            xb::Ref<xb::Object> holdParent(p);
            p->KeyChar(key, flags);
        }
        return Value(0LL);
    }
    if (key == vk::Return && p) return pressEnter(key, flags, false);
    return TWindow::KeyChar(key, flags);
}

// Decides what Enter does, in order: click the form's default button, then look for a child with
// the OK id, then offer the key to the base class, and last send the dialog its OK command.
// movedOn tells that the control has already passed the focus on, which rules out that last step.
Value TControl::pressEnter(long long key, long long flags, bool movedOn) {
    TWindow* p = parent();
    if (!p) return TWindow::KeyChar(key, flags);
    xb::Ref<xb::Object> hold(this), holdParent(p);
    auto* dialog = dynamic_cast<TDialog*>(p);
    // The dialog's default push button takes Enter as its click.
    for (kit::Handle c : childrenOf(p->handle())) {
        // The control does not look at itself, so a default button with the focus is not clicked
        // by this loop.
        if (c == handle()) continue;
        // The low style bits mean a button type only for the class BUTTON; another class can carry
        // the same bits with another meaning, so both tests are needed.
        if ((windowStyle(c) & style::ButtonTypeMask) == style::DefPushButton &&
            kit::className(c).upper() == "BUTTON") {
            p->Command(makeLong(controlId(c), int(notify::ButtonClicked)), c);
            return Value(0LL);
        }
    }
    // A child with the OK id ends the search whatever its class, but only a bitmap button is sent
    // a click.
    if (kit::Handle ok = childById(p->handle(), id::Ok); ok && ok != handle()) {
        if (TWindow* button = windowOf(ok); button && button->className().upper() == "TBTNBMP")
            sendTo(*button, "Click", {});
        return Value(0LL);
    }
    Value answer = TWindow::KeyChar(key, flags);
    // Enter left to the dialog: its OK command, which moves to the next control, unless the
    // control has moved on itself already.
    if (!movedOn && answer.isNil() && dialog && isWindow(handle())) {
        dialog->Command(id::Ok, 0);
        return Value(0LL);
    }
    return answer;
}

Value TControl::SysCommand(long long command, long long lParam) {
    GetTime();
    // Only a menu key that comes with a letter is looked up as a hot key; every other system
    // command goes to the base class.
    if (command != sc::KeyMenu || lParam == 0) return TWindow::SysCommand(command, lParam);
    TWindow* p = parent();
    if (!p) return Value();
    xb::Ref<xb::Object> hold(this), holdParent(p);
    Text cls = p->className().upper();
    // A folder selects the page with that hot letter itself.
    if (cls.view().find("FOLDER") != std::string_view::npos)
        return sendTo(*p, "SysCommand", {Value(command), Value(lParam)});
    auto findIn = [&](TWindow* in) -> bool {
        auto* d = dynamic_cast<TDialog*>(in);
        if (!d) return false;
        long long found = d->GetHotPos(lParam, handle());
        if (!found) return false;
        // The focus moves before the click is sent, so the field being left begins its focus
        // change before the button acts.
        setFocus(found);
        // The command is sent only for a window this library knows; any other control just
        // receives the focus.
        if (TWindow* c = windowOf(found)) {
            xb::Ref<xb::Object> holdControl(c);
            in->Command(makeLong(controlId(found), int(notify::ButtonClicked)), found);
        }
        return true;
    };
    if (findIn(p)) return Value(0LL);
    // Failing that, in the window three levels up: the parent's parent's parent.
    TWindow* up = p->parent() ? p->parent()->parent() : nullptr;
    if (up && findIn(up)) return Value(0LL);
    return Value();
}

// --- ending ---

Value TControl::End(Args a) {
    // Leaving the parent's list can drop the last reference, and the window still has to be ended
    // after that.
    xb::Ref<xb::Object> hold(this);
    DestroyMsg();
    TWindow* p = parent();
    // The control leaves the parent's list and its focus record before its window is destroyed, so
    // that code walking the list does not meet a control without a window.
    if (p && p->aControls.value().isArray()) {
        xb::Array siblings = p->aControls.value().array();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (auto* c = dynamic_cast<TControl*>(windowArg(siblings[i]))) c->DestroyMsg();
        auto& items = siblings.items();
        for (auto it = items.begin(); it != items.end(); ++it)
            if (windowArg(*it) == this) {
                items.erase(it);
                break;
            }
        if (windowArg(p->oCtlFocus.value()) == this) p->oCtlFocus = Value();
    }
    // A control that never had a window is finished once the parent has forgotten it.
    if (!isWindow(handle())) return Value(true);
    return TWindow::End(a);
}

// --- small operations ---

Value TControl::Colors(long long dc) {
    // A colour the control was not given is read from the device context, so setting it again
    // below changes nothing.
    Colour text = nClrText.value().isNumber() ? Colour(number(nClrText.value())) : textColour(dc);
    Colour pane = nClrPane.value().isNumber() ? Colour(number(nClrPane.value())) : backColour(dc);
    // Made on the first call and reused, so that painting does not create a brush each time.
    if (!brush_) brush_ = createSolidBrush(pane);
    setTextColour(dc, text);
    setBackColour(dc, pane);
    return Value(static_cast<long long>(brush_));
}

Value TControl::EraseBkGnd(const Value& dc) {
    Dc d = number(dc, 0);
    // Nil leaves the erasing undone and to be dealt with elsewhere; the 1 at the end says the
    // background has been filled. With no pane colour the fill is white.
    if (!d) return Value();
    fillRect(d, clientRect(handle()), Colour(number(nClrPane.value(), 0xFFFFFF)));
    return Value(1LL);
}

void TControl::Default() {
    lDrag = Value(false);
    lCaptured = Value(false);
}

long long TControl::GetNewId() {
    return ++state().initId;
}

void setControlIdCounter(long long id) {
    state().initId = id;
}

Value TControl::InitId(Args a) {
    // A start set on one control stays with that control and does not touch the shared counter,
    // which only answers for controls that have none of their own.
    if (a.count() > 0 && a[0].isNumber()) {
        ownInitId_ = a[0].integer();
        return Value(*ownInitId_);
    }
    return Value(ownInitId_ ? *ownInitId_ : state().initId);
}

long long controlIdCounter(Args a) {
    if (a.count() > 0 && a[0].isNumber()) state().initId = a[0].integer();
    return state().initId;
}

Text TControl::cToChar(const Value& cls) {
    // A control's entry of a dialog template, in dialog units: y x cy cx, id, style, class, caption.
    auto rows = [](long long v) { return 16 * v / kBaseUnitY; };
    // The multiplication comes first because the division is in whole numbers; the other way
    // round, small sizes would be cut to 0.
    auto cols = [](long long v) { return 8 * v / kBaseUnitX; };
    if (number(nId.value()) == 0) nId = Value(GetNewId());
    long long style = number(nStyle.value(), ws::Child | ws::Visible | ws::TabStop);
    // Six numbers of at most 20 characters, each with a blank after it, come to 126, so 128 bytes
    // hold them with the closing zero.
    char head[128];
    std::snprintf(head, sizeof head, "%lld %lld %lld %lld %lld %lld ", rows(nTop()), cols(nLeft()),
                  rows(nBottom() - nTop()), cols(nRight() - nLeft()), number(nId.value()), style);
    Text out(head);
    out += cls.isText() ? cls.text() : kitClass_;
    out += " ";
    out += cCaption.value().isText() ? cCaption.value().text() : Text();
    return out;
}

void TControl::ChangeFocus() {
    // Posted and not done at once, so the focus moves after the message now being handled is
    // finished.
    PostMsg(fm::FocusChange, 0, 0);
}

void TControl::KeyBoard(const Text& keys) {
    setFocus(handle());
    // The characters are posted in order after the focus has been asked for. The cast keeps
    // letters above 127 positive: the byte 0xE9 goes out as 233 and not as -23.
    for (char c : keys.view())
        PostMsg(wm::Char, static_cast<unsigned char>(c), 0);
}

Value TControl::VarPut(Value value, bool refresh) {
    if (bSetGet.value().isBlock()) evaluate(bSetGet.value(), {std::move(value)});
    if (refresh) Refresh(Value());
    return Value();
}

Value TControl::VarGet() {
    return evaluate(bSetGet.value(), {});
}

void TControl::LimitText(long long count) {
    // The count is held between 0 and the largest int before it is narrowed, so a huge limit
    // cannot turn negative.
    setTextLimit(handle(), int(std::clamp<long long>(count, 0, 0x7FFFFFFF)));
}

Value TControl::HelpTopic() {
    // A control without a help number passes the request up its parents, and at the top the
    // general index is shown if the program defines it.
    if (number(nHelpId.value()) == 0) {
        if (TWindow* p = parent()) return sendTo(*p, "HelpTopic", {});
        return callIfDefined("HELPINDEX", {});
    }
    return callIfDefined("HELPPOPUP", {nHelpId.value()});
}

Value TControl::Inspect(const Text& what) {
    // The names stand in the order of nAlign's numbers, from 1 for None to 6 for Client, so the
    // two lists have to change together.
    if (what.upper() == "NALIGN")
        return Value(xb::Array{Value(Text("None")), Value(Text("Top")), Value(Text("Left")),
                               Value(Text("Bottom")), Value(Text("Right")), Value(Text("Client"))});
    return Value();
}

Value TControl::Redefine(const Value& id, const Value& parentValue) {
    takeFont(oFont.value()); // as place does
    nId = id;
    oWnd = parentValue;
    Register({});
    // Only a dialog records the control here; its window is looked up by the id later, in
    // Initiate.
    if (auto* d = dynamic_cast<TDialog*>(windowArg(parentValue))) d->DefControl(self(this));
    return self(this);
}

long long TControl::nAlign(Args a) {
    TWindow* p = parent();
    // The index is the alignment number: 2 top, 3 left, 4 bottom, 5 right, 6 client. 0 and 1 have
    // no slot, and without a parent the rest are null too, so the slots are read only when there
    // is one.
    Field<Value>* slots[] = {nullptr,
                             nullptr,
                             p ? &p->oTop : nullptr,
                             p ? &p->oLeft : nullptr,
                             p ? &p->oBottom : nullptr,
                             p ? &p->oRight : nullptr,
                             p ? &p->oClient : nullptr};
    if (a.count() > 0 && a[0].isNumber() && p) {
        // The old slot is emptied before the new one is taken, so that a control is docked in one
        // place at most. Asking for 1 just undocks it.
        for (int i = 2; i <= 6; ++i)
            if (windowArg(slots[i]->value()) == this) *slots[i] = Value();
        long long want = a[0].integer();
        if (want >= 2 && want <= 6) *slots[want] = self(this);
        // The parent is laid out again at its present size, so that the other docked controls make
        // room or take it back.
        p->ReSize(Value(0LL), Value(p->nWidth({})), Value(p->nHeight({})));
    }
    // 0 tells that there is no parent, and 1 that the control stands in none of the slots.
    if (!p) return 0;
    for (int i = 2; i <= 6; ++i)
        if (windowArg(slots[i]->value()) == this) return i;
    return 1;
}

bool TControl::l3D(Args a) {
    if (a.count() > 0 && a[0].isLogical()) {
        // The extra window style is applied only when the look is switched on; switching it off
        // changes the stored flag.
        l3DLook = a[0].logical();
        if (l3DLook()) Set3DLook();
    }
    return l3DLook();
}

void TControl::Set3DLook() {
    setWindowExStyle(handle(), windowExStyle(handle()) | ws::ExClientEdge);
}

Value TControl::GetTime() {
    return callIfDefined("VXGETTIME", {});
}

// Docking between the parent's bars.
namespace {

struct Area {
    long long top, left, bottom, right;
};

// Works out the room left for one control: the parent's client area less the bars and the controls
// docked on the other sides. In a client area 400 high with a bar of 30 and a message bar of 20,
// the area runs from 30 to 380. The control itself is not subtracted, or it would be pushed away
// by its own size.
Area dockArea(TWindow& p, TControl& me) {
    Rect c = clientRect(p.handle());
    Area a{0, 0, c.bottom, c.right};
    // An empty slot counts as 0, so parents without bars need no special case.
    auto height = [](const Value& v) { return windowArg(v) ? windowArg(v)->nHeight({}) : 0LL; };
    auto width = [](const Value& v) { return windowArg(v) ? windowArg(v)->nWidth({}) : 0LL; };
    a.top += height(p.oBar.value());
    if (windowArg(p.oTop.value()) != &me) a.top += height(p.oTop.value());
    a.bottom -= height(p.oMsgBar.value());
    if (windowArg(p.oBottom.value()) != &me) a.bottom -= height(p.oBottom.value());
    if (windowArg(p.oLeft.value()) != &me) a.left += width(p.oLeft.value());
    if (windowArg(p.oRight.value()) != &me) a.right -= width(p.oRight.value());
    return a;
}

} // namespace

void TControl::AdjTop() {
    if (TWindow* p = parent()) {
        Area a = dockArea(*p, *this);
        // A control docked at the top spans the parent's whole width; side controls fit between
        // top and bottom, never the other way round.
        Move(a.top, 0, Value(clientRect(p->handle()).right), Value(nHeight({})), Value(true));
    }
    if (truth(lDrag.value())) ShowDots();
}

void TControl::AdjBottom() {
    if (TWindow* p = parent()) {
        Area a = dockArea(*p, *this);
        // With the area ending at 380 and a control 25 high, the row is 355.
        Move(a.bottom - nHeight({}), 0, Value(clientRect(p->handle()).right), Value(nHeight({})),
             Value(true));
    }
    if (truth(lDrag.value())) ShowDots();
}

void TControl::AdjLeft() {
    if (TWindow* p = parent()) {
        Area a = dockArea(*p, *this);
        // The control keeps its width and takes all the height between the top and bottom bars.
        Move(a.top, 0, Value(nWidth({})), Value(a.bottom - a.top), Value(true));
    }
    if (truth(lDrag.value())) ShowDots();
}

void TControl::AdjRight() {
    if (TWindow* p = parent()) {
        Area a = dockArea(*p, *this);
        Move(a.top, clientRect(p->handle()).right - nWidth({}), Value(nWidth({})), Value(a.bottom - a.top),
             Value(true));
    }
    if (truth(lDrag.value())) ShowDots();
}

void TControl::AdjClient() {
    if (TWindow* p = parent()) {
        Area a = dockArea(*p, *this);
        // The client control takes whatever the four sides leave over, in both directions.
        Move(a.top, a.left, Value(a.right - a.left), Value(a.bottom - a.top), Value(true));
    }
    if (truth(lDrag.value())) ShowDots();
}

// --- the form's message windows ---

Value TControl::MsgErr(const Value& textValue, const Value& titleValue, const Value& widthValue,
                       const Value& heightValue) {
    // Shows a text in a small modal pop-up beside the control and, when it is closed, returns the
    // focus. The hold keeps the control alive meanwhile, as any script code may run while the
    // pop-up is open.
    xb::Ref<xb::Object> hold(this);
    // Sizes may come as text, so "390" counts as 390; text that is not a number gives 0, not the
    // fallback.
    auto toNumber = [](const Value& v, long long fallback) {
        if (v.isText()) return static_cast<long long>(std::atof(v.text().str().c_str()));
        return number(v, fallback);
    };
    Text text = textValue.isText() ? textValue.text() : Text("MsgObj");
    long long width = toNumber(widthValue, 390), height = toNumber(heightValue, 200);
    if (!cMsg.value().isText() || cMsg.value().text().empty()) cMsg = Value(Text("Sin Mensaje"));
    Text title = titleValue.isText() ? titleValue.text() : cMsg.value().text() + "/" + className();

    // Just under the control, kept on the screen.
    Point at = clientToScreen(parentOf(handle()), {int(nLeftOf({})), int(nTopOf({}) + nHeight({}))});
    // Classes with TMUL in their name get the pop-up at their top edge, not under them.
    if (className().upper().view().find("TMUL") != std::string_view::npos) at.y -= int(nHeight({}));
    Rect screen = workArea();
    // The left limit is applied last, so a pop-up wider than the screen starts at the screen's
    // left edge. On a screen from 0 to 800 a width of 390 allows x up to 410. The rows work the
    // same way.
    at.x = std::max(screen.left, std::min(at.x, int(screen.right - width)));
    at.y = std::max(screen.top, std::min(at.y + 1, int(screen.bottom - height)));

    // The pop-up's window, its title bar included, stands at that point. A window that has not
    // shown yet is placed by its client area (its frame is not known before the window manager
    // puts one around it), so the point is moved by the frame that a captioned window has here,
    // as the owner shows it; once the pop-up shows with its own frame it is put right.
    const Point frameAt = at;
    Point client = frameAt;
    TWindow* owner = parent();
    if (owner && isWindow(owner->handle()) && !(windowStyle(owner->handle()) & ws::Child) &&
        isVisible(owner->handle())) {
        const Rect o = windowRect(owner->handle());
        const Point inside = clientToScreen(owner->handle(), {0, 0});
        // The difference between the owner's outer corner and its client corner is its frame: an
        // outer corner at 100,100 and a client corner at 104,126 move the point 4 right and 26
        // down. It is never taken as negative.
        client.x += std::max(inside.x - o.left, 0);
        client.y += std::max(inside.y - o.top, 0);
    }
    // A dialog counts its position from its owner's window: the screen point becomes relative.
    if (owner && isWindow(owner->handle())) {
        Point o = ownerOrigin(owner->handle());
        at.x = client.x - o.x;
        at.y = client.y - o.y;
    }
    Value dialog = core::upcall::callByName("TDIALOG", {});
    auto* d = dynamic_cast<TDialog*>(windowArg(dialog));
    if (!d) return Value(false);
    sendTo(*d, "New",
           {Value(static_cast<long long>(at.y)), Value(static_cast<long long>(at.x)),
            Value(at.y + height - 1), Value(at.x + width - 1), Value(title), Value(), Value(), Value(false),
            Value(static_cast<long long>(style::DialogSysModal | style::DialogModalFrame | ws::Caption |
                                         ws::SysMenu)),
            Value(0LL),
            nGris.value().isNumber() ? nGris.value() : Value(static_cast<long long>(systemColour(15))),
            Value(), owner ? self(owner) : Value(), Value(true)});
    // The dialog stands at a screen point, not beside its owner.
    d->lCentered = Value(false);

    // The text in a read-only memo field with a horizontal scroll bar.
    Value shown(text);
    // The memo's value block answers the captured copy of the text and ignores what it is sent, so
    // nothing typed could reach the caller.
    Value field = core::upcall::callByName("TMULTIGET", {});
    sendTo(*field.object(), "New",
           {Value(0LL), Value(0LL),
            Value(xb::Block::native([shown](Args) { return shown; }, "{|| cText }", {})), dialog,
            Value(width - 10), Value(height - 70), Value(), Value(true), Value(0LL), Value(16773862LL),
            Value(), Value(true), Value(), Value(), Value(), Value(), Value(), Value(true)});
    auto* memo = dynamic_cast<TControl*>(windowArg(field));
    if (!memo) return Value(false);

    Value button = core::upcall::callByName("TBUTTON", {});
    sendTo(*button.object(), "New",
           {Value(height - 60), Value(width - 80), Value(60LL), Value(23LL), Value(Text("Ok")), dialog,
            Value(xb::Block::native([d](Args) { return d->End({}); }, "{|| oDlg:End() }", {dialog})),
            Value(true)});

    // The window manager puts the frame around the pop-up after it shows, and only then is it
    // known: a short watch puts the frame at the point as soon as it is there.
    Value timer = core::upcall::callByName("TTIMER", {});
    // The watch block uses this plain pointer because the block is handed to the timer, and a
    // counted reference back would tie the two together for good. The variable above keeps the
    // timer alive until the method ends.
    xb::Object* watchTimer = timer.object();
    // Shared with the block: it counts the ticks without a frame and becomes -1 when the watch is
    // over, so that a tick still on its way does nothing.
    auto watching = std::make_shared<int>(0);
    Value watch(xb::Block::native(
        [d, frameAt, watchTimer, watching](Args) {
            if (*watching < 0) return Value();
            const kit::Handle h = d->handle();
            const Rect r = windowRect(h);
            const Point inside = clientToScreen(h, {0, 0});
            // A frame is there once the client area no longer starts at the window's own corner.
            const bool framed = inside.x != r.left || inside.y != r.top;
            // Waits through 24 ticks without a frame; on the 25th the window is placed as it
            // stands, so the watch ends even where no frame ever comes.
            if (!framed && ++*watching < 25) return Value();
            *watching = -1;
            if (isWindow(h) && (r.top != frameAt.y || r.left != frameAt.x))
                moveWindow(h, frameAt.x, frameAt.y, r.width(), r.height());
            sendTo(*watchTimer, "DeActivate", {});
            return Value();
        },
        "{|| oDlg:Move() }", {}));
    sendTo(*watchTimer, "New", {Value(20LL), watch, dialog});
    GdiObject font = createFont(FontAttributes{.face = "Arial", .height = -12, .weight = 700});
    Value init(xb::Block::native(
        [memo, font, button, d, watchTimer](Args) {
            // The memo's font can be set only here, because its window does not exist until the
            // dialog is activated.
            setWindowFont(memo->handle(), font);
            // The Ok button takes the focus once the pop-up shows; the init keeps it there.
            if (auto* b = windowArg(button)) d->PostMsg(fm::FocusChange, b->handle(), 0);
            sendTo(*watchTimer, "Activate", {});
            return Value(false);
        },
        "{|| .F. }", {field, button}));
    sendTo(*d, "Activate", {Value(), Value(), Value(), Value(false), Value(), Value(true), init});
    // The timer and the font are in use for as long as the pop-up is open, so both are ended only
    // after Activate has returned.
    sendTo(*watchTimer, "End", {});
    deleteObject(font);
    // The form may have been closed while the pop-up was open, so the focus goes back only if the
    // control still has its window.
    if (isWindow(handle())) {
        if (core::upcall::defined("VXFOCUS"))
            core::upcall::callByName("VXFOCUS", {self(this)});
        else
            setFocus(handle());
    }
    return Value(true);
}

bool TControl::MsgValid(bool ok, const Value& text, const Value& title, const Value& width,
                        const Value& height) {
    // The condition passes straight through, so a valid block can return this call as its own
    // answer and the message shows only on a refusal.
    if (ok) return true;
    MsgErr(text, title, width, height);
    return false;
}

// A borderless window under the control with a hint, drawn in the settings' tool colours.
namespace {

// The hints' font, made once and kept: a hint draws with it whenever it paints.
GdiObject hintFont() {
    static GdiObject font = createFont(FontAttributes{.face = "System", .height = -8});
    return font;
}

} // namespace

// The hint is a tip window, which never takes the focus: were it activated, the control that it
// speaks for would lose the focus, and the form would close the hint at once.
Value TControl::ShowMsg(const Value& textValue, const Value& rowValue, const Value& colValue) {
    // A control has one hint at a time; without this, the earlier window would stay open with
    // nothing left pointing to it.
    DestroyMsg();
    if (!isWindow(handle())) return Value();
    Text text = textValue.isText() ? textValue.text() : Text();
    // By default the hint starts 2 pixels below the control, at its left edge.
    long long row = number(rowValue, nHeight({}) + 2), col = number(colValue, 0);
    xb::Ref<TToolTip> tip = xb::make<TToolTip>();
    // The object is made here and not by a script, so its script class has to be attached by hand.
    tip->setClass(xb::runtime().findClass("TTOOLTIP"));
    tip->lines = tipLines(text);
    tip->font = hintFont();
    int widest = 0;
    xb::Array shown;
    for (const Text& line : tip->lines) {
        widest = std::max(widest, textWidth(tip->font, line));
        shown.append(Value(line));
    }
    tip->lineHeight = std::max(14, fontCharHeight(tip->font) - 2);
    // The margins are 7 across and 3 down: two lines of 14 with the widest at 93 give a window of
    // 100 by 31.
    int width = widest + 7, height = tip->lineHeight * int(tip->lines.size()) + 3;
    Point at = clientToScreen(handle(), {int(col), int(row)});
    Rect screen = workArea();
    // Near the right edge the hint is shifted left: on a screen ending at 1024 a width of 100 puts
    // it at 922.
    if (at.x + width + 3 > screen.right) at.x = screen.right - width - 2;
    tip->textColour = Colour(number(nMsgToolClrText.value(), 8388608));
    tip->Cargo = Value(shown);
    tip->nClrPane = Value(static_cast<long long>(Colour(number(nMsgToolClrPane.value(), 14811135))));
    tip->nClrText = Value(static_cast<long long>(tip->textColour));
    tip->oWnd = self(this);
    tip->aControls = Value(xb::Array{});
    tip->Create(Value(Text("TTOOLTIP")), Value(Text()), Value(static_cast<long long>(ws::Popup | ws::Border)),
                Value(static_cast<long long>(at.y)), Value(static_cast<long long>(at.x)),
                Value(static_cast<long long>(at.y + height - 1)),
                Value(static_cast<long long>(at.x + width - 1)), Value(static_cast<long long>(handle())),
                Value(0LL));
    if (!isWindow(tip->handle())) return Value();
    showWindow(tip->handle(), sw::NoActivate);
    tip->CoorsUpdate();
    invalidate(tip->handle());
    Value hint(xb::Ref<xb::Object>(tip.get()));
    // oToolMsg is what DestroyMsg closes later; the same object is also published for scripts.
    oToolMsg = hint;
    oVxToolMsg.setValue(hint);
    return hint;
}

void TControl::DestroyMsg() {
    TWindow* tip = windowArg(oToolMsg.value());
    if (!tip) return;
    // The field is emptied before the window is destroyed, so a call that comes back here
    // meanwhile finds no hint. The local value keeps the object alive until the window is gone.
    Value hold = oToolMsg.value();
    oToolMsg = Value();
    if (isWindow(tip->handle())) destroyWindow(tip->handle());
}

// --- design mode ---

void TControl::CheckDots() {
    // Rounds down to the grid: with a step of 8, 21 becomes 16. A step of 0 or less leaves the
    // number alone.
    auto snap = [](long long v, int step) { return step > 0 ? (v / step) * step : v; };
    long long top = snap(nTop(), gridRows()), left = snap(nLeft(), gridColumns());
    // At least one grid step remains, so a height of 5 becomes 8 and not 0.
    long long height = std::max<long long>(snap(nHeight({}), gridRows()), gridRows());
    long long width = std::max<long long>(snap(nWidth({}), gridColumns()), gridColumns());
    // The base class's Move is used on purpose: the control's own Move shows the handles in design
    // mode, and ShowDots would call this method again without end while there are none.
    if (isWindow(handle())) TWindow::Move(top, left, Value(width), Value(height), Value(true));
    if (TWindow* p = parent(); p && !state().dots.isArray()) makeDots(*p);
}

// The eight handles, hidden, as children of the parent given.
void TControl::makeDots(TWindow& p) {
    static constexpr int cursors[] = {32642, 32645, 32643, 32644}; // NWSE, NS, NESW, WE
    xb::Array dots;
    for (int k = 0; k < 8; ++k) {
        xb::Ref<TSizeDot> dot = xb::make<TSizeDot>();
        dot->setClass(xb::runtime().findClass("TDOT"));
        // The codes run from 1 to 8 clockwise from the top-left corner, the numbering that
        // resizedRect reads. Opposite handles share a cursor, which is why four shapes are enough.
        dot->code = k + 1;
        dot->oWnd = self(&p);
        dot->aControls = Value(xb::Array{});
        dot->Create(Value(Text("TDOT")), Value(Text()),
                    Value(static_cast<long long>(ws::Child | ws::ClipSiblings)), Value(0LL), Value(0LL),
                    Value(1LL), Value(1LL), Value(static_cast<long long>(p.handle())),
                    Value(static_cast<long long>(k + 1)));
        const kit::Handle h = dot->handle();
        if (!isWindow(h)) continue;
        setCursorShape(h, cursors[k % 4]);
        setBackground(h, 0);
        // The shared list keeps window handles and not objects, so each use has to ask whether the
        // window still exists.
        dots.append(Value(static_cast<long long>(h)));
    }
    state().dots = Value(dots);
    state().dotsParent = p.handle();
}

void TControl::ShowDots() {
    TWindow* p = parent();
    if (!p) return;
    // The handles live in one parent at a time: another parent's control makes them anew there
    // (only the first control to show them is snapped to the grid, by CheckDots).
    if (state().dots.isArray() && (state().dotsParent != p->handle() || state().dots.array().empty() ||
                                   !isWindow(state().dots.array()[0].integer()))) {
        xb::Array old = state().dots.array();
        // Some of the old handles may have gone with their former parent's window, so each one is
        // tested before it is destroyed.
        for (std::size_t k = 0; k < old.size(); ++k)
            if (isWindow(old[k].integer())) destroyWindow(old[k].integer());
        makeDots(*p);
    }
    if (!state().dots.isArray()) CheckDots();
    if (!state().dots.isArray()) return;
    xb::Array dots = state().dots.array();
    Rect r = windowRect(handle());
    // Eight points clockwise from the top-left corner, read together with ys. For a control from
    // 10,20 to 110,60 (column, row) the first handle stands at 8,18 and the fourth, on the right
    // side, at 110,40.
    const int xs[] = {r.left - 2, (r.left + r.right) / 2, r.right,    r.right,
                      r.right,    (r.left + r.right) / 2, r.left - 2, r.left - 2};
    const int ys[] = {r.top - 2, r.top - 2, r.top - 2, (r.top + r.bottom) / 2,
                      r.bottom,  r.bottom,  r.bottom,  (r.top + r.bottom) / 2};
    for (std::size_t k = 0; k < dots.size() && k < 8; ++k) {
        kit::Handle h = dots[k].integer();
        if (!isWindow(h)) continue;
        moveWindow(h, xs[k], ys[k], 2, 2);
        showWindow(h, sw::NoActivate);
        // The handles are siblings of the controls and would be hidden under them if they were not
        // brought to the front.
        raiseWindow(h);
    }
    // Tells a handle, when it is pressed, which control it is to resize.
    state().dotsFor = self(this);
}

// Pressing a handle starts a resize, by the handle's code, of the control the handles stand
// around: that control takes the mouse, and its LButtonUp sizes it to where the button is let go.
Value TSizeDot::LButtonDown(long long, long long, long long) {
    auto* control = state().dotsFor.isObject() ? dynamic_cast<TControl*>(state().dotsFor.object()) : nullptr;
    // The control may have left design mode or closed since the handles were shown; the press is
    // then ignored.
    if (!control || !truth(control->lDrag.value()) || !isWindow(control->handle())) return Value(0LL);
    // The code stays on the control during the drag: draggedRect reads it for the frame and
    // LButtonUp for the final size. Without one, the drag is a move.
    control->nMResize = Value(static_cast<long long>(code));
    control->lCaptured = Value(true);
    captureMouse(control->handle());
    return Value(0LL);
}

// The handles are only hidden, so ShowDots can use the same windows again.
void TControl::HideDots() {
    if (!state().dots.isArray()) return;
    xb::Array dots = state().dots.array();
    for (std::size_t k = 0; k < dots.size(); ++k)
        showWindow(dots[k].integer(), sw::Hide);
}

Value TControl::LButtonDown(long long row, long long col, long long flags) {
    // Replaces the last key by a value that ForWhen does not treat as a move, so a focus change
    // made by clicking is not carried on to the next control.
    if (TWindow* p = parent()) p->nLastKey = Value(1002LL);
    if (!truth(lDrag.value())) {
        // Outside design mode the press point is kept, for MouseMove to tell a drag from an
        // unsteady click.
        lMouseDown = Value(true);
        nLastRow = Value(row);
        nLastCol = Value(col);
        return TWindow::LButtonDown(row, col, flags);
    }
    HideDots();
    auto snap = [](long long v, int step) { return step > 0 ? (v / step) * step : v; };
    // The start is snapped as the later points are, so the distance dragged is in whole grid
    // steps: with a step of 8, a press at column 13 counts as 8.
    nLastRow = Value(snap(row, gridRows()));
    nLastCol = Value(snap(col, gridColumns()));
    lCaptured = Value(true);
    state().dragStart = Point{int(number(nLastCol.value())), int(number(nLastRow.value()))};
    setFocus(handle());
    // With the mouse captured, its moves and the release reach this control even when the pointer
    // is outside it.
    captureMouse(handle());
    showDragFrame(draggedRect(row, col));
    return Value(0LL);
}

// Where a design-mode drag puts the control, in its parent's coordinates, for the mouse at a point
// of the control: moved by the distance dragged, or sized by the handle held, snapped to the grid.
Rect TControl::draggedRect(long long row, long long col) {
    auto snap = [](long long v, int step) { return step > 0 ? (v / step) * step : v; };
    if (long long code = number(nMResize.value()))
        return resizedRect(code, snap(row, gridRows()), snap(col, gridColumns()));
    // With a grid of 8 and the control at row 40, a press at row 5 is kept as 0; with the mouse at
    // row 19, counted as 16, the top becomes 56.
    const long long top = nTopOf({}) + snap(row, gridRows()) - number(nLastRow.value());
    const long long left = nLeftOf({}) + snap(col, gridColumns()) - number(nLastCol.value());
    return Rect{int(top), int(left), int(top + nHeight({})), int(left + nWidth({}))};
}

// The drag's frame on the parent: the one shown is taken away and `next`, when given, drawn.
void TControl::showDragFrame(const std::optional<Rect>& next) {
    ControlState& s = state();
    // The same frame asked for again returns at once; erasing and redrawing it at every mouse move
    // within a grid step would make it flicker.
    if (s.dragFrame && next && s.dragFrameOn && s.dragFrame->top == next->top &&
        s.dragFrame->left == next->left && s.dragFrame->bottom == next->bottom &&
        s.dragFrame->right == next->right)
        return;
    auto draw = [](kit::Handle on, const Rect& r) {
        if (!isWindow(on)) return;
        const Dc dc = getDC(on);
        if (!dc) return;
        drawFocusRect(dc, r);
        releaseDC(on, dc);
    };
    if (s.dragFrame) draw(s.dragFrameOn, *s.dragFrame);
    // Forgotten before the early return, so that an empty `next` leaves no frame recorded which a
    // later call would draw back onto the parent.
    s.dragFrame.reset();
    TWindow* p = parent();
    if (!next || !p) return;
    s.dragFrameOn = p->handle();
    s.dragFrame = next;
    draw(s.dragFrameOn, *next);
}

Value TControl::MouseMove(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) {
        // The frame follows the mouse a grid step at a time; the control moves on release.
        if (truth(lCaptured.value())) showDragFrame(draggedRect(row, col));
        return Value(0LL);
    }
    // A drag begins only with the button still down and the mouse more than 5 pixels from the
    // press point in either direction, so a slightly shaky click stays a click.
    if (truth(lMouseDown.value()) && bDragBegin.value().isBlock() && (flags & mk::LButton) &&
        (std::abs(row - number(nLastRow.value())) > 5 || std::abs(col - number(nLastCol.value())) > 5))
        return DragBegin(row, col, flags);
    return TWindow::MouseMove(row, col, flags);
}

Value TControl::DragBegin(long long row, long long col, long long flags) {
    state().dragging = true;
    // Cleared so that the moves that follow in the same press do not start the drag again.
    lMouseDown = Value(false);
    captureMouse(handle());
    return evaluate(bDragBegin.value(), {Value(row), Value(col), Value(flags), self(this)});
}

Value TControl::LButtonUp(long long row, long long col, long long flags) {
    lMouseDown = Value(false);
    if (state().dragging) {
        state().dragging = false;
        captureMouse(0);
        // The mouse is captured, so the point is relative to this control even when it lies far
        // outside; screen coordinates are needed to find the window underneath.
        Point screen = clientToScreen(handle(), {int(col), int(row)});
        // The window under the pointer receives the drop and decides what to do with it; with none
        // there, the drag simply ends.
        if (kit::Handle under = windowFromPoint(screen))
            sendMessage(under, fm::Drop, std::uint64_t(flags), makeLong(screen.x, screen.y));
        return Value(0LL);
    }
    // Only a design-mode drag goes on from here; an ordinary release belongs to the base class.
    if (!truth(lDrag.value()) || !truth(lCaptured.value())) return TWindow::LButtonUp(row, col, flags);
    lCaptured = Value(false);
    captureMouse(0);
    // The frame is erased before the control moves, while the parent still shows what it was drawn
    // on.
    showDragFrame(std::nullopt);
    auto snap = [](long long v, int step) { return step > 0 ? (v / step) * step : v; };
    long long code = number(nMResize.value());
    if (code) {
        MResize(code, snap(row, gridRows()), snap(col, gridColumns()));
        // The code is cleared after use, or the next drag of the control would resize it instead
        // of moving it.
        nMResize = Value(0LL);
    } else {
        long long dy = snap(row, gridRows()) - number(nLastRow.value());
        long long dx = snap(col, gridColumns()) - number(nLastCol.value());
        Move(nTopOf({}) + dy, nLeftOf({}) + dx, Value(nWidth({})), Value(nHeight({})), Value(true));
    }
    // A docked control is laid out again by its parent, so that its neighbours follow the new
    // size.
    if (TWindow* p = parent(); p && nAlign({}) > 1)
        p->ReSize(Value(0LL), Value(p->nWidth({})), Value(p->nHeight({})));
    // The handles were hidden when the button went down and are shown again around the new place.
    ShowDots();
    setFocus(handle());
    return Value(0LL);
}

// Resizes by the handle dragged (1 top-left, 2 top, 3 top-right, 4 right, 5 bottom-right, 6 bottom,
// 7 bottom-left, 8 left) to a point of the control's own client area.
void TControl::MResize(long long code, long long row, long long col) {
    const Rect r = resizedRect(code, row, col);
    Move(r.top, r.left, Value(static_cast<long long>(r.width())), Value(static_cast<long long>(r.height())),
         Value(true));
}

Rect TControl::resizedRect(long long code, long long row, long long col) {
    // Only the edges named by the handle move; the opposite ones stay.
    long long top = nTopOf({}), left = nLeftOf({});
    long long bottom = top + nHeight({}), right = left + nWidth({});
    // The point comes in the control's own coordinates and is turned into the parent's, in which
    // the edges are counted.
    long long y = top + row, x = left + col;
    // A dragged edge stops one grid step short of the opposite one. With top 40, bottom 80 and a
    // step of 8, pulling the top handle to row 100 leaves the top at 72, so the control cannot
    // turn inside out.
    if (code == 1 || code == 2 || code == 3) top = std::min(y, bottom - gridRows());
    if (code == 5 || code == 6 || code == 7) bottom = std::max(y, top + gridRows());
    if (code == 1 || code == 7 || code == 8) left = std::min(x, right - gridColumns());
    if (code == 3 || code == 4 || code == 5) right = std::max(x, left + gridColumns());
    return Rect{int(top), int(left), int(bottom), int(right)};
}

// --- functions ---

void bindControlFunctions(xb::Runtime& rt) {
    rt.function("SETGRIDSIZE", [](long long cols, long long rows) {
        // A size of 0 or less leaves that direction as it was, so one of the two can be set alone.
        if (cols > 0) state().gridCols = int(cols);
        if (rows > 0) state().gridRows = int(rows);
    });
    rt.function("GETGRIDSIZE", [] {
        return Value(xb::Array{Value(static_cast<long long>(state().gridCols)),
                               Value(static_cast<long long>(state().gridRows))});
    });
    rt.function("GETCONTROL", [] {
        Value named = callIfDefined("VP", {Value(Text("oControl"))});
        // An object answered by the call replaces the remembered control; otherwise the last one
        // to gain the focus is returned, or nil if none has had it yet.
        if (named.isObject()) state().lastControl = named;
        oControl.setValue(state().lastControl);
        return state().lastControl;
    });
}

} // namespace ui
