// The progress window: a small table-less VXEDIT with a text line, optionally a meter and a stop
// button, kept in oVx:oMsgRun so that any code can update or close it without holding it
// (MSGRUNVIEW, VXMSGRUN, VXMSGSET ...), and the form's own FRM* methods that do the work.
//
// At most one stands: every creation replaces oVx:oMsgRun and every close clears it. Each update
// serves the pending window messages, so that the window repaints and its stop button can be
// pressed while the caller's loop runs; the caller reads lStop. Inside an MDI frame the window is
// a child of the frame; without one it is a top-level window of its own.
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/objects.h"
#include "forms/settings.h"
#include "platform/kit/system.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"

#include <utility>

namespace forms {

using namespace xb;

namespace {

Setting<Value> msgRun{"oMsgRun"};

constexpr long long kPlainGrey = 12632256; // the grey of oVx before the colour settings are read
constexpr long long kWidth = 400, kHeight = 130;

// The open progress window, or null (a window closed by the user counts as none).
VxEdit* openWindow() {
    auto* form = dynamic_cast<VxEdit*>(msgRun.get().object());
    if (!form || form->ended() || !alive(form->oWnd())) return nullptr;
    return form;
}

Value block(NativeBlock::Body body, const char* text) {
    return Value(Block::native(std::move(body), text));
}

Text asText(const Value& v) {
    return v.isText() ? v.text() : core::valueText(v).trimmed();
}

double numberOf(const Value& v) {
    return v.isNumber() ? v.number() : 0;
}

// The application window when it is an MDI frame; NIL otherwise.
Value frame() {
    Value main = core::upcall::defined("VXWNDMAIN") ? call("VXWNDMAIN", {}) : Value();
    Class* k = main.isObject() ? main.object()->klass() : nullptr;
    return k && k->isKindOf("TMDIFRAME") && alive(main) ? main : Value();
}

void drain() {
    if (core::upcall::defined("SYSREFRESH")) call("SYSREFRESH", {});
}

Value ownMember(VxEdit& form, std::string_view name) {
    return form.member(runtime().symbol(name));
}

// The window without a frame: top-level, in pixels, caption with system menu and minimize box.
void makeTopLevel(VxEdit& form, long long top, long long left) {
    Value window = send(call("TWINDOW"), "New",
                        {Value(top),
                         Value(left),
                         Value(top + kHeight - 1),
                         Value(left + kWidth - 1),
                         form.cTitle(),
                         Value(),
                         Value(),
                         Value(),
                         vx::oIco.get(),
                         Value(),
                         Value(false),
                         Value(false),
                         Value(0LL),
                         form.nClrPane(),
                         Value(),
                         Value(Text("SINGLE")),
                         Value(true),
                         Value(true),
                         Value(true),
                         Value(false),
                         Value(true)});
    form.oWnd = window;
    form.oDlg = window;
    form.lDlg = Value(false);
    // Closed with its close box, the window ends its form too: the form leaves the form list and
    // oVx:oMsgRun, as a close by FRMCLOSE does.
    Ref<VxEdit> self(&form);
    setMemberOf(window, "bValid",
                block(
                    [self](Args) {
                        if (msgRun.get().object() == self.get()) msgRun = Value();
                        if (!self->ended()) self->End();
                        return Value(true);
                    },
                    "{|| oFrm:End(), .T. }"));
    if (core::upcall::defined("SETWNDDEFAULT")) call("SETWNDDEFAULT", {window});
}

// MSGRUNVIEW's new window: the form, its members, its window and controls, activated and centred.
Value makeWindow(const Value& title, const Value& text, double total, bool stop, bool reset) {
    Value made = send(call("VXEDIT"), "New", {title, Value(Text()), Value(Text("oFrm")), Value(false)});
    auto* form = dynamic_cast<VxEdit*>(made.object());
    if (!form) return Value();
    Ref<VxEdit> self(form);
    msgRun = made;
    form->lMsgBar = Value(false);
    form->nRadio = Value(1);
    form->cText = Value(asText(text));
    form->nRecord = Value(total);
    form->lStop = Value(false);
    form->cTitle = title;
    form->nData = Value(total);
    form->lStop_ = Value(stop);
    form->lReset = Value(reset);
    form->nClrPane = vx::nGris2.get();
    // The progress window is no screen of the caller's script: that script's close hook is not
    // its own.
    form->cOnClose = Value(Text());

    const long long top = kit::systemMetric(1) / 2, left = kit::systemMetric(0) / 2;
    const bool inFrame = frame().isObject();
    if (inFrame)
        form->CreateWindow(Value(), Value(top), Value(left), Value(kHeight), Value(kWidth));
    else
        makeTopLevel(*form, top, left);
    Value holder = form->oDlg();

    Value say = send(call("TSAY"), "New",
                     {Value(16LL), Value(4LL), Value(350LL), Value(30LL), form->cText(), holder, Value(),
                      Value(), vx::nGris2.get()});
    form->setMember(runtime().symbol("oSay"), say);
    if (total > 0) {
        Value setGet = block(
            [self](Args a) {
                if (a.count() && a[0].isNumber()) self->nRecord = a[0];
                return self->nRecord();
            },
            "{|n| IIf(n == NIL, oFrm:nRecord, oFrm:nRecord := n) }");
        form->oMeter =
            send(call("TMETER"), "New",
                 {Value(32LL), Value(4LL), Value(190LL), Value(10LL), holder, Value(total), setGet});
    }
    if (stop) {
        Value action = block(
            [self](Args) {
                self->lStop = Value(true);
                return Value(true);
            },
            "{|| oFrm:lStop := .T. }");
        form->oBtnStop = send(
            call("TBUTTON"), "New",
            {Value(64LL), Value(8LL), Value(80LL), Value(24LL), Value(Text(" Detener ")), holder, action});
    }
    sendIf(form->oMeter(), "SetTotal", {Value(total)});
    if (inFrame) {
        form->Activate(block([](Args) { return Value(true); }, "{|| .T. }"),
                       block([](Args) { return Value(true); }, "{|| .T. }"), Value());
    } else {
        form->lActivated = Value(true);
        sendIf(form->oWnd(), "Show");
    }
    form->FRMCENTRAR();
    sendIf(form->oMeter(), "SetTotal", {Value(total)});
    drain();
    return made;
}

// MSGRUNVIEW(cTitle, cText, nTotal, lStop, lReset): the open window reused (unless lReset) or a
// new one; shown.
Value msgRunView(Value title, Value text, const Value& total, const Value& stop, const Value& reset) {
    if (!title.isText()) title = Value(Text("Procesando"));
    if (text.isNil()) text = Value(Text(std::string(100, ' ')));
    const double count = numberOf(total);
    if (vx::nGris2.get().isNumber() && vx::nGris2.get().integer() == kPlainGrey)
        script::runInstallationScript("CONFIGSYSLOAD", {});
    if (VxEdit* open = openWindow()) {
        Ref<VxEdit> held(open);
        if (!isTrue(reset)) {
            if (count == 0) {
                sendIf(open->oMeter(), "Hide");
                sendIf(open->oBtnStop(), "Hide");
            }
            open->lStop = Value(false);
            open->FRMTITLE(title);
            sendIf(open->oWnd(), "Show");
            sendIf(open->oWnd(), "Refresh");
            drain();
            return Value(open);
        }
        open->FRMCLOSE();
    }
    return makeWindow(title, text, count, isTrue(stop), isTrue(reset));
}

// VXMSGRUN(cText, cTitle, bAfter, nTotal, lStop, lReset=.T.): shows a text.
Value vxMsgRun(Value text, Value title, const Value& after, Value total, const Value& stop,
               const Value& reset) {
    if (VxEdit* open = openWindow()) {
        if (title.isNil()) title = send(open->oWnd(), "GetText");
        if (text.isNil()) text = open->cText();
        if (isTrue(reset, true)) open->FRMCLOSE();
    }
    text = Value(asText(text));
    total = Value(numberOf(total));
    VxEdit* form = openWindow();
    if (!form) form = dynamic_cast<VxEdit*>(msgRunView(title, text, total, stop, reset).object());
    if (!form) return Value();
    Ref<VxEdit> held(form);
    Value before = send(form->oWnd(), "GetText");
    if (title.isText()) sendIf(form->oWnd(), "SetText", {title});
    form->FRMTEXT(text, after);
    if (title.isText() && alive(form->oWnd())) sendIf(form->oWnd(), "SetText", {before});
    drain();
    return Value(form);
}

// VXMSGSETTOTAL(nTotal, cTitle, cText, lStop, lReset).
Value vxMsgSetTotal(const Value& total, Value title, Value text, const Value& stop, const Value& reset) {
    VxEdit* form = openWindow();
    if (!form)
        form =
            dynamic_cast<VxEdit*>(msgRunView(std::move(title), std::move(text), total, stop, reset).object());
    if (!form) return Value();
    return form->FRMSETTOTAL(total);
}

// VXMSGSET(nValue, lShowCount, bAfter, cText): the meter moved; a value past the total raises it.
Value vxMsgSet(const Value& value, const Value& showCount, const Value& after, const Value& text) {
    VxEdit* form = openWindow();
    if (!form) return Value();
    if (!form->oMeter().isObject()) {
        vxMsgSetTotal(Value(1LL), Value(), Value(), Value(), Value());
        form = openWindow();
        if (!form) return Value();
    }
    Ref<VxEdit> held(form);
    sendIf(form->oMeter(), "Show");
    const double n = numberOf(value);
    if (n >= numberOf(form->nData())) {
        form->nData = Value(n);
        sendIf(form->oMeter(), "SetTotal", {Value(n)});
    }
    if (isTrue(showCount)) {
        Text line = asText(Value(n)) + "/" + asText(form->nData());
        if (text.isText() && !text.text().empty()) line += " " + text.text();
        form->FRMTEXT(Value(line), after);
    }
    sendIf(form->oMeter(), "Set", {Value(n)});
    drain();
    return Value(form);
}

// VXMSGSETTEXT(cText, bAfter).
Value vxMsgSetText(const Value& text, const Value& after) {
    VxEdit* form = openWindow();
    if (!form) {
        Text title = asText(text).trimmed();
        if (title.size() > 100) title = title.substr(0, 100);
        form =
            dynamic_cast<VxEdit*>(msgRunView(Value(title), Value(title), Value(), Value(), Value()).object());
        if (!form) return Value();
    }
    Ref<VxEdit> held(form);
    form->FRMTEXT(text, Value());
    if (after.isBlock()) {
        std::vector<Value> none;
        after.block()(Args(none));
    }
    return Value(form);
}

} // namespace

// ---- the window's methods ----

// A window without meter is made again with the total; the meter waits hidden at its total.
Value VxEdit::FRMSETTOTAL(const Value& total) {
    Ref<VxEdit> hold(this);
    VxEdit* form = this;
    const double n = numberOf(total);
    if (!oMeter().isObject()) {
        Value title = cTitle(), text = cText(), stop = lStop_(), reset = lReset();
        FRMCLOSE();
        form = dynamic_cast<VxEdit*>(makeWindow(title, text, n, isTrue(stop), isTrue(reset)).object());
        if (!form) return Value();
    }
    form->nData = Value(n);
    sendIf(form->oMeter(), "Hide");
    sendIf(form->oMeter(), "SetTotal", {Value(n)});
    drain();
    return Value(form);
}

Value VxEdit::FRMSET(const Value& value, const Value& showCount, const Value& after, const Value& text) {
    Ref<VxEdit> hold(this);
    VxEdit* form = this;
    if (!oMeter().isObject()) {
        form = dynamic_cast<VxEdit*>(FRMSETTOTAL(Value(1LL)).object());
        if (!form) return Value();
    }
    Ref<VxEdit> held(form);
    sendIf(form->oMeter(), "Show");
    if (isTrue(showCount))
        form->FRMTEXT(Value(asText(text) + " " + asText(value) + "/" + asText(form->nData())), after);
    sendIf(form->oMeter(), "Set", {Value(numberOf(value))});
    drain();
    return Value(form);
}

bool VxEdit::FRMTEXT(const Value& text, const Value& after) {
    return FRMSAY(Value(asText(text)), after);
}

bool VxEdit::FRMSAY(const Value& text, const Value& after) {
    Ref<VxEdit> hold(this);
    VxEdit* form = openWindow();
    if (!form) return false;
    Ref<VxEdit> held(form);
    Value say = ownMember(*form, "oSay");
    if (!say.isObject()) {
        form = dynamic_cast<VxEdit*>(msgRunView(Value(), text, Value(), Value(), Value()).object());
        if (!form) return false;
        say = ownMember(*form, "oSay");
    }
    form->cText = text;
    sendIf(say, "SetText", {Value(asText(text))});
    sendIf(form->oWnd(), "Show");
    if (after.isBlock()) {
        std::vector<Value> none;
        after.block()(Args(none));
    }
    drain();
    return true;
}

void VxEdit::FRMHIDE() {
    sendIf(oWnd(), "Hide");
}

void VxEdit::FRMSHOW() {
    sendIf(oWnd(), "Show");
    drain();
}

void VxEdit::FRMCLOSE() {
    Ref<VxEdit> hold(this);
    if (msgRun.get().object() == this) msgRun = Value();
    if (!ended()) Close();
    drain(); // the kit destroys a closed window once its pending messages are served
}

void bindProgressWindow(Runtime& rt) {
    rt.function("MSGRUNVIEW", &msgRunView);
    rt.function("VXMSGRUN", &vxMsgRun);
    rt.function("VXMSGCLOSE", [] {
        if (VxEdit* open = openWindow()) open->FRMCLOSE();
        msgRun = Value();
        return Value();
    });
    rt.function("VXMSGHIDE", [] {
        if (VxEdit* open = openWindow()) open->FRMHIDE();
        return Value();
    });
    rt.function("VXMSGSETTOTAL", &vxMsgSetTotal);
    rt.function("VXMSGSET", &vxMsgSet);
    rt.function("VXMSGSETTEXT", &vxMsgSetText);
}

} // namespace forms
