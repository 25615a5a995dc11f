// VXEDIT's window: building it from the layout file (CreateWindow), activating it with its hooks
// (Activate), focus (GotFocus, LostFocus, RESTOREEDIT), validation (ValidWnd, ValidDlg) and closing
// (OnClose, Close, End), and the forms linked to this one (LinkEdit, KillEdit, CloseAllEdit).
//
// A form lives in an MDI child holding a child dialog (the default), a bare MDI child, or a dialog.
// Three rules hold whatever the road: a close that is refused leaves the edit state as it was (the
// ONCLOSE hook runs in state 0, and an include must not come back as a modify); whether a form is
// made as a window is each form's own; End runs once, and only when the window really closes.
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/form_layout.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "forms/settings.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "script/runner.h"
#include "script/script.h"
#include "script/upcalls.h"

#include <algorithm>
#include <utility>

namespace forms {

using namespace xb;

namespace {

long long number(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Value evaluate(const Value& block, std::vector<Value> args = {}) {
    return block.isBlock() ? block.block()(Args(args)) : Value();
}

// A block; one over the form lists the form (and what else it keeps) for the collector, so that
// the blocks a form hands its windows do not keep a closed form alive.
Value block(NativeBlock::Body body, const char* text, std::vector<Value> held = {}) {
    return Value(Block::native(std::move(body), text, std::move(held)));
}

// A window's focus notices reach its form: got-focus publishes the form again (GotFocus and
// RESTOREEDIT), lost-focus lets it go (LostFocus).
void focusNotices(const Value& window, VxEdit* self) {
    setMemberOf(window, "bGotFocus",
                block(
                    [self](Args) {
                        self->GotFocus(Value(true));
                        self->restore();
                        return Value();
                    },
                    "{|| oForm:GotFocus(.T.), RESTOREEDIT() }", {Value(self)}));
    setMemberOf(window, "bLostFocus",
                block(
                    [self](Args) {
                        self->LostFocus();
                        return Value();
                    },
                    "{|| oForm:LostFocus() }", {Value(self)}));
}

// The form whose block F10 runs now (compared, never followed): the one that got the focus last.
const VxEdit* f10Owner = nullptr;

bool windowAlive(const Value& w) {
    return number(memberOf(w, "hWnd")) > 0;
}

Text withoutFolder(const Text& file) {
    std::size_t cut = file.view().find_last_of("\\/:");
    return cut == std::string_view::npos ? file : file.substr(cut + 1);
}

Text fileBase(const Text& file) {
    Text base = withoutFolder(file);
    if (std::size_t dot = base.rfind("."); dot != Text::npos) base = base.substr(0, dot);
    return base;
}

Text folderOf(const Text& file) {
    std::size_t cut = file.view().find_last_of("\\/");
    return cut == std::string_view::npos ? Text() : file.substr(0, cut + 1);
}

bool fileThere(const Text& file) {
    return !file.trimmed().empty() && isTrue(call("FILE", {Value(file.trimmed())}));
}

// The brush of a form's picture: "BITMAPS\" + cFileBmp when that file is there, over the pane
// colour; NIL otherwise.
Value pictureBrush(const Value& picture, const Value& pane) {
    const Text name = textOf(picture).trimmed();
    if (name.empty()) return Value();
    const Text file = "BITMAPS\\" + name;
    if (!fileThere(file)) return Value();
    return send(call("TBRUSH"), "New", {pane, Value(), Value(file)});
}

// A message bar at the foot of the window, with the form's message (cMsgBar).
void messageBar(const Value& window, const Value& message) {
    if (!windowAlive(window) || memberOf(window, "oMsgBar").isObject()) return;
    send(call("TMSGBAR"), "New", {window, Value(textOf(message))});
}

// The key handler a form gives its dialog and controls: the form's RunKey once the form has one,
// or the script's RUNKEY function, which the form's messages reach.
void runKeyOf(VxEdit& form, long long key) {
    Value self(&form);
    script::TScript* s = dynamic_cast<script::TScript*>(form.oScript().object());
    if (understands(self, "RunKey") || (s && s->IsFunction("RUNKEY"))) send(self, "RunKey", {Value(key)});
}

} // namespace

// ---- CreateWindow ----

Value VxEdit::CreateWindow(const Value&, const Value& topArg, const Value& leftArg, const Value& heightArg,
                           const Value& widthArg) {
    Ref<Object> hold(this);
    if (oDlg().isObject() || !isTrue(lWnd(), true)) return oDlg();
    long long top = number(topArg, 5), left = number(leftArg, 5), height = number(heightArg, 400),
              width = number(widthArg, 600);
    vx::aFonts = Value(Array{});
    vx::aPutControls = Value(Array{});

    // A missing layout is copied from the installation's source folder, else fetched.
    const Text file = textOf(cFile()).trimmed();
    script::copyFromSourceFolder(file);
    vx::cHelpRtf = Value(Text());
    const bool packed = script::packedStoreOn();
    if (!packed && !file.empty() && !fileThere(file) && isTrue(lFileEdt())) {
        // The update service is asked for the file by its name with the extension, in its folder.
        script::runInstallationScript("VXDIRAPLDOWN", {Value(withoutFolder(file)), Value(folderOf(file)),
                                                       Value(false), vx::lServerDown.get()});
        if (!fileThere(file))
            script::runInstallationScript(
                "VXREGSOPORTEAUTO",
                {Value(Text("EDT")), Value(file), Value("Archivo " + fileBase(file) + " no Existe")});
    }
    Value pane = nClrPane(), ink;
    if (!file.empty() && (fileThere(file) || packed)) {
        Value text = packed ? callIfDefined("GETFILESTD", {Value(file)}) : call("MEMOREAD", {Value(file)});
        Text help;
        Array rows = layoutRowsOf(textOf(text), help, true);
        if (!help.empty()) cFileRtf = Value(help);
        vx::aPutControls = Value(rows);
        if (!rows.empty() && rows[0].isArray() &&
            textOf(rows[0].array().at1(1)).trimmed().upper() != "FONT") {
            Array first = rows[0].array();
            top = std::max<long long>(number(first.at1(3)), 1);
            left = std::max<long long>(number(first.at1(4)), 1);
            width = number(first.at1(5), width);
            height = number(first.at1(6), height);
            pane = first.at1(7);
            ink = first.at1(8);
        }
        vx::cHelpRtf = cFileRtf();
    }
    if (ink.isNil() || number(ink) == 0) ink = Value(0);
    if (pane.isNil() || number(pane) == 0) pane = Value();

    const Text title = textOf(cTitle());
    if (madeAsWindow) {
        const bool withDialog = isTrue(lDlg(), true);
        Value frame = callIfDefined("VXWNDMAIN", {});
        oWnd = send(call("TMDICHILD"), "New",
                    {Value(top), Value(left), Value(top + height), Value(left + width),
                     Value("Cargando... " + title), frame, vx::oIco.get(), ink, pane,
                     Value(withDialog && isTrue(lVScroll())), Value(withDialog && isTrue(lHScroll())),
                     Value(true), Value(!withDialog)});
        sendIf(oWnd(), "SetText", {Value(title)});
        oTmr = core::upcall::startKitTimer(500, Block::native([](Args) { return Value(); }, "{|| NIL }"),
                                           oWnd());
        if (vx::oIco.get().isObject()) sendIf(oWnd(), "SetIcon", {vx::oIco.get()});
        if (withDialog) {
            oBrush = pictureBrush(cFileBmp(), pane);
            oDlg = send(call("TDIALOG"), "New",
                        {Value(0), Value(0), Value(height), Value(width), Value(Text()), Value(), Value(),
                         Value(false), Value(static_cast<long long>(kit::ws::Child)), ink, pane, oBrush(),
                         oWnd(), Value(true)});
            // The child's scroll bars are the dialog's too: the scroller moves what the dialog holds.
            for (const char* bar : {"oVScroll", "oHScroll"})
                if (Value b = memberOf(oWnd(), bar); b.isObject()) setMemberOf(oDlg(), bar, b);
        } else {
            messageBar(oWnd(), cMsgBar());
            oDlg = oWnd();
        }
    } else {
        top = std::min<long long>(130, top);
        Value parent = dialogParent();
        if (oVxLbx().isObject() && memberOf(oVxLbx(), "oBar").isObject()) parent = memberOf(oVxLbx(), "oBar");
        const long long style = 0x80 | kit::ws::Popup | kit::ws::Caption | kit::ws::SysMenu |
                                kit::ws::HScroll | (isTrue(lVScroll()) ? kit::ws::VScroll : 0);
        oBrush = pictureBrush(cFileBmp(), pane);
        oDlg = send(call("TDIALOG"), "New",
                    {Value(top), Value(left), Value(top + height), Value(left + width), Value(title), Value(),
                     Value(), Value(false), Value(style), ink, pane, oBrush(), parent, Value(true)});
    }

    setMemberOf(oDlg(), "Cargo", Value(Array{Value(top), Value(left), Value(width), Value(height)}));
    VxEdit* self = this;
    // The keys of the form: those its dialog gets, and those its window gets while the window
    // itself holds the focus (made active by Ctrl+F6, by a click on its frame or by SetFocus, or
    // left active when another form closed), for the dialog then has no control to pass it to.
    for (const Value& window : {oDlg(), oWnd()})
        if (window.isObject())
            setMemberOf(window, "bKeyDown",
                        block(
                            [self](Args a) {
                                if (a.count() && a[0].isNumber()) runKeyOf(*self, a[0].integer());
                                return Value();
                            },
                            "{|nKey| oForm:RunKey(nKey) }", {Value(self)}));
    callIfDefined("SETWNDDEFAULT", {isTrue(lDlg(), true) ? oDlg() : oWnd()});
    return oDlg();
}

// ---- Activate ----

void VxEdit::Activate(Value init, Value valid, const Value& errorSystem) {
    Ref<VxEdit> hold(this);
    lMdi = Value(madeAsWindow);
    if (isTrue(errorSystem)) callIfDefined("ERRORSYS", {});
    if (auto* s = dynamic_cast<script::TScript*>(oScript().object())) cScript = Value(s->cProgram());
    if (!isTrue(lWnd(), true)) return;
    if (!oDlg().isObject()) CreateWindow(Value(), Value(), Value(), Value(), Value());
    if (!oDlg().isObject()) return;
    const Value publicName = cVarPublic();
    const Placement place = prepareActivation();
    if (!init.isBlock()) init = defaultInit();
    if (!valid.isBlock()) valid = defaultValid();
    prepareControls();

    bool modalClosed = false;
    if (madeAsWindow && isTrue(lDlg(), true))
        activateChildWithDialog(init, valid, place);
    else if (madeAsWindow)
        activateBareChild(init, valid, place);
    else
        modalClosed = activateDialog(init, valid, place);
    afterActivation(publicName, modalClosed);

    if (isTrue(lAutoClose()) && !ended_) {
        setOption(0);
        sendIf(Value(this), "Cancel", {Value(false)});
        Close();
    }
}

// The help topic and file published, the members' copy and the singular title defaulted, and
// the place the layout gave the dialog (its top and left not above or left of the frame).
VxEdit::Placement VxEdit::prepareActivation() {
    vx::cHelpTopic = cTopic();
    vx::cFileChm = cFileChm();
    if (aCopyEdit().isNil()) aCopyEdit = Value(aVars().isArray() ? aVars().array().shallowCopy() : Array{});
    if (cSingular().isNil()) cSingular = cTitle();
    Value cargo = memberOf(oDlg(), "Cargo");
    Array place = cargo.isArray() ? cargo.array() : Array{};
    return {std::max<long long>(number(place.at1(1)), 0), std::max<long long>(number(place.at1(2)), 0),
            number(place.at1(3), 600), number(place.at1(4), 400)};
}

// The on-init that Activate takes when it is given none: a maintenance form on its first row
// opens a new one.
Value VxEdit::defaultInit() {
    VxEdit* self = this;
    const bool first = nMode().isNumber() && nMode().integer() == 1 && isTrue(lFirst());
    if (!first) return block([](Args) { return Value(true); }, "{|| .T. }");
    return block([self](Args) { return self->Load(Value(1), Value()); }, "{|| oForm:Load(1) }",
                 {Value(self)});
}

// The dialog's controls numbered (a bar the script built for itself after them) and copied into
// aControls; combo boxes initialised, and every control without a key handler given the form's
// key table.
void VxEdit::prepareControls() {
    VxEdit* self = this;
    vx::aId = Value(Array{});
    callIfDefined("AUTOID", {oDlg()});
    // A bar the script built for itself holds controls too: they are numbered after the dialog's,
    // the counters going on, so that the layout tells the two apart.
    if (isTrue(lMdiBar()) && alive(oBar()) && oBar().object() != oDlg().object())
        callIfDefined("AUTOID", {oBar()});
    lSalir = Value(false);
    setMember(runtime().symbol("lValid"), Value(false));
    Value controls = memberOf(oDlg(), "aControls");
    aControls = Value(controls.isArray() ? controls.array().shallowCopy() : Array{});
    for (const Value& c : aControls().array()) {
        Class* k = c.isObject() ? c.object()->klass() : nullptr;
        if (k && k->isKindOf("TCOMBOBOX")) callIfDefined("COMBOINI", {c});
        if (c.isObject() && memberOf(c, "bKeyDown").isNil())
            setMemberOf(c, "bKeyDown",
                        block(
                            [self](Args a) -> Value {
                                if (!a.count() || !a[0].isNumber()) return Value();
                                return runKeyEntry(self->aSetKey(), a[0]);
                            },
                            "{|nKey| oForm:SetKey(nKey) }", {Value(self)}));
    }
}

// A window form with its child dialog: the dialog activated non-modal inside the MDI child, then
// the child with its resize, init and valid.
void VxEdit::activateChildWithDialog(const Value& init, const Value& valid, const Placement& place) {
    VxEdit* self = this;
    sendIf(oWnd(), "SetText", {cTitle()});
    Value dialogValid = block(
        [self](Args) {
            bool ok = self->ValidDlg();
            if (ok) {
                vx::aId = Value(Array{});
                sendIf(self->oWnd(), "End");
            }
            return Value(ok);
        },
        "{|| oForm:ValidDlg() }", {Value(self)});
    Value dialogInit = keptBlock(
        [self](Args, const Kept& kept) {
            self->dialogOnInit(kept[1]);
            return Value(true);
        },
        "{|| oForm:OnInit() }", {Value(self), init});
    send(oDlg(), "Activate",
         {Value(), Value(), Value(), Value(false), dialogValid, Value(false), dialogInit});
    setMemberOf(oDlg(), "Cargo", Value(Array{Value(false), Value(), Value()}));
    setMemberOf(
        oWnd(), "bResized",
        block([self](Args) { return self->fitDialogToChild(); }, "{|| oForm:AdjustWnd() }", {Value(self)}));
    setMemberOf(oWnd(), "bInit", windowInit(place.width, place.height));
    setMemberOf(oWnd(), "bValid", windowValid(valid));
    send(oWnd(), "Activate");
}

// The dialog fills the child's client area, less the message bar: the bar's own height once it
// stands, so that no band of the child shows between them. Then the script's bResized.
Value VxEdit::fitDialogToChild() {
    kit::Rect client = kit::clientRect(number(send(oWnd(), "hWnd")));
    long long bar = 0;
    if (isTrue(lMsgBar())) {
        Value msgBar = memberOf(oWnd(), "oMsgBar");
        bar = windowAlive(msgBar) ? number(send(msgBar, "nHeight")) : 3 * 22 / 2 + 2;
    }
    sendIf(oDlg(), "SetSize", {Value(static_cast<long long>(client.width())), Value(client.height() - bar)});
    return evaluate(bResized(), {Value(this)});
}

// A window form without a dialog: the MDI child holds the controls itself.
void VxEdit::activateBareChild(const Value& init, const Value& valid, const Placement& place) {
    VxEdit* self = this;
    // The child takes the layout's width and height, which is what a save writes back, so that
    // a layout saved and opened again keeps its size.
    sendIf(oWnd(), "SetSize", {Value(place.width), Value(place.height)});
    setMemberOf(oWnd(), "Cargo", Value(Array{Value(false), Value(), Value()}));
    oDlg = oWnd();
    callIfDefined("PUTCONTROLS", {oWnd(), Value(true)});
    callIfDefined("PUTBAR", {Value(this)});
    callIfDefined("AJUSTBUTTONS", {Value(this)});
    setMemberOf(
        oWnd(), "bInit",
        keptBlock(
            [self](Args, const Kept& kept) {
                self->lActivated = Value(true);
                callIfDefined("SETMSGBAR_ON", {Value(self)});
                callIfDefined("CHANGEMENU", {self->oWnd(), self->oWnd(), self->cFileEdit(), Value(self)});
                evaluate(kept[1], {Value(self)});
                evaluate(self->bInit(), {Value(self)});
                return Value(true);
            },
            "{|| oForm:OnInit() }", {Value(self), init}));
    setMemberOf(oWnd(), "bValid", windowValid(valid));
    send(oWnd(), "Activate");
}

// A dialog form: modal, unless the form carries a bar of its own (then the bar is its dialog).
// Whether the modal dialog has closed, and the form ended with it.
bool VxEdit::activateDialog(const Value& init, const Value& valid, const Placement& place) {
    setMemberOf(oDlg(), "Cargo", Value(Array{Value(false), Value(), Value()}));
    oWnd = oDlg();
    // Opened from a list, the dialog goes just below the list's first bar button.
    Value firstButton;
    if (oVxLbx().isObject()) {
        Value buttons = memberOf(memberOf(oVxLbx(), "oBar"), "aControls");
        if (buttons.isArray() && !buttons.array().empty()) firstButton = buttons.array()[0];
    }
    focusNotices(oDlg(), this);
    if (isTrue(lMdiBar())) {
        oDlg = oBar();
        return false;
    }
    send(oDlg(), "Activate",
         {Value(), Value(), Value(), Value(false), modalDialogValid(valid), Value(true),
          modalDialogInit(init, firstButton, place)});
    // The modal dialog has closed: the form ends with it.
    if (windowAlive(oDlg())) return false;
    End();
    return true;
}

// The modal dialog's valid: the close hook, the caller's valid, then the layout written.
Value VxEdit::modalDialogValid(const Value& valid) {
    VxEdit* self = this;
    return keptBlock(
        [self](Args, const Kept& kept) {
            Closing closing(*self);
            const long long keep = self->option();
            self->OnClose();
            bool ok = isTrue(evaluate(kept[1], {Value(self)}), true);
            if (!ok) {
                self->setOption(keep);
                return Value(false);
            }
            sendIf(Value(self), "DestroyMsg");
            // Not forced: a dialog in design mode whose design items were never used is told
            // that nothing was written, rather than writing it silently.
            callIfDefined("SAVEDLG", {self->oDlg(), Value(true), self->cFileEdit(), Value(self->madeAsWindow),
                                      self->cTable(), Value(), Value(self)});
            return Value(true);
        },
        "{|| oForm:ValidDlg() }", {Value(self), valid});
}

// The modal dialog's on-init: placed (below the list's first button when a list opened it),
// then its bar, message bar, layout and the hooks.
Value VxEdit::modalDialogInit(const Value& init, const Value& firstButton, const Placement& place) {
    VxEdit* self = this;
    return keptBlock(
        [self, place](Args, const Kept& kept) {
            Value form(self);
            const Value& firstButton = kept[2];
            long long dialogTop = std::max<long long>(place.top, 130), dialogLeft = place.left;
            if (windowAlive(firstButton)) {
                // ADJUSTWND answers the screen point below the button, kept on the screen.
                Value at = callIfDefined("ADJUSTWND", {firstButton, Value(place.width), Value(place.height)});
                if (at.isArray() && at.array().size() >= 2) {
                    dialogTop = number(at.array().at1(1)) + 5;
                    dialogLeft = number(at.array().at1(2)) - 8;
                }
            }
            callIfDefined("CHANGEMENU", {Value(), self->oDlg(), self->cFileEdit(), form});
            if (isTrue(self->lMsgBar())) messageBar(self->oDlg(), self->cMsgBar());
            self->lActivated = Value(true);
            callIfDefined("PUTBAR", {form});
            sendIf(self->oDlg(), "Move",
                   {Value(dialogTop), Value(dialogLeft), Value(place.width), Value(place.height)});
            self->messageBarColours();
            callIfDefined("SETMSGBAR_ON", {form});
            callIfDefined("PUTCONTROLS",
                          {self->oDlg(), Value(true), Value(), Value(), self->lDesign(), form});
            callIfDefined("AJUSTBUTTONS", {form});
            script::runInstallationScript("SETCOLORTOGROUP", {self->oDlg(), form});
            evaluate(kept[1], {form});
            return Value(true);
        },
        "{|| oForm:OnInit() }", {Value(self), init, firstButton});
}

// Once activated: the form published again under the name it had when it opened (a modal
// dialog's form once it has closed, so that its caller reads the form it opened), the window's
// focus notices, the help, the grids that hear of focus, and a browsing form's focus.
void VxEdit::afterActivation(const Value& publicName, bool modalClosed) {
    if (!ended_ || modalClosed) {
        Value keep = cVarPublic();
        cVarPublic = publicName;
        publish();
        cVarPublic = keep;
    }
    if (madeAsWindow && oWnd().isObject()) {
        focusNotices(oWnd(), this);
        // The child became the active one as it showed, before its notices were bound: the form
        // hears now what it would have heard then.
        Value frame = memberOf(oWnd(), "oWnd");
        if (!ended_ && understands(frame, "ChildActive") &&
            send(frame, "ChildActive").object() == oWnd().object()) {
            GotFocus(Value(true));
            restore();
        }
    }
    vx::cHelpTopic = cTopic();
    vx::cFileChm = cFileChm();
    vx::lKeyOn = Value(true);
    Value grids = script::runInstallationScript("FRMGETBRW", {Value(this)});
    aBrwFocus = grids.isArray() ? grids : Value(Array{});

    // A maintenance form that opens on a row browses it: the window's showing put the cursor in
    // its first field, but in browse the dialog (or its first data grid) holds the focus, so the
    // bar's letters and Esc reach the form instead of typing into a field.
    if (!ended_ && option() == 0 && oBar().isObject() && windowAlive(oDlg())) {
        core::upcall::servePendingMessages();
        if (!ended_ && option() == 0 && windowAlive(oDlg())) focusAfterLoad();
    }
}

// The valid that Activate takes when it is given none: the close hook, then whether cancelling
// the edit is possible.
Value VxEdit::defaultValid() {
    Ref<VxEdit> hold(this);
    VxEdit* self = this;
    return block(
        [self](Args) {
            Closing closing(*self);
            self->OnClose();
            if (!understands(Value(self), "Cancel")) return Value(true);
            return send(Value(self), "Cancel", {Value(true), Value(true)});
        },
        "{|| oForm:OnClose(), oForm:Cancel(.T., .T.) }", {Value(self)});
}

// The inner dialog's on-init: the bar, the layout, the hooks.
void VxEdit::dialogOnInit(const Value& init) {
    Ref<VxEdit> hold(this);
    Value form(this);
    sendIf(oDlg(), "Move", {Value(0), Value(0)});
    lActivated = Value(true);
    if (isTrue(lMsgBar())) messageBar(messageBarWindow(), cMsgBar());
    callIfDefined("PUTBAR", {form});
    messageBarColours();
    callIfDefined("SETMSGBAR_ON", {form});
    callIfDefined("PUTCONTROLS", {oDlg(), Value(true), Value(), Value(), lDesign(), form});
    callIfDefined("AJUSTBUTTONS", {form});
    evaluate(init, {form});
    evaluate(bInit(), {form});
    bInit = block([](Args) { return Value(true); }, "{|| .T. }");
    scroller();
    if (!nMode().isNumber() || nMode().integer() == 0) callIfDefined("SETFOCUSGET", {oDlg()});
}

// The message bar takes the dialog's colours when the form has one or message items.
void VxEdit::messageBarColours() {
    Value bar = memberOf(messageBarWindow(), "oMsgBar");
    Value items = memberOf(Value(this), "aMsgItem");
    const bool wanted = isTrue(lMsgBar()) || (items.isArray() && !items.array().empty());
    if (wanted && bar.isObject())
        sendIf(bar, "SetColor", {memberOf(oDlg(), "nClrText"), memberOf(oDlg(), "nClrPane")});
}

// The window scroller over the dialog, when the form has a scroll range {nVMin, nVMax, nHMin, nHMax}.
void VxEdit::scroller() {
    if (windowAlive(oDlg())) windowScroller(oDlg(), aScrollSize());
}

// The MDI child's on-init.
Value VxEdit::windowInit(long long width, long long height) {
    Ref<VxEdit> hold(this);
    VxEdit* self = this;
    return block(
        [self, width, height](Args) {
            Value form(self);
            callIfDefined("CHANGEMENU", {self->oWnd(), self->oDlg(), self->cFileEdit(), form});
            self->OnInit();
            self->lActivated = Value(true);
            self->publish();
            callIfDefined("SETMSGBAR_ON", {form});
            if (isTrue(self->lMdiBar())) sendIf(form, "SetBotBar");
            // The child takes the size the layout gave it, which is what a save writes back: the
            // dialog inside follows the child's client area when it is resized, so a layout saved
            // and opened again keeps its size.
            if (self->oDlg().isObject() && self->oDlg().object() != self->oWnd().object() && width > 0) {
                sendIf(self->oWnd(), "SetSize", {Value(width), Value(height)});
                self->placeBelowAdjustWnd(width, height);
            }
            script::runInstallationScript("SETCOLORTOGROUP", {self->oDlg(), form});
            return Value(true);
        },
        "{|| oForm:OnInit() }", {Value(self)});
}

// A form told to open under a control (AdjustWnd) puts its window just below it, kept on the
// screen (ADJUSTWND answers the point on the screen; the child is placed in its frame's client);
// under a data grid, script FRMMOVE then runs with the form and the grid.
void VxEdit::placeBelowAdjustWnd(long long width, long long height) {
    if (!windowAlive(oAdjustWnd()) || !windowAlive(oWnd())) return;
    Value at = callIfDefined("ADJUSTWND", {oAdjustWnd(), Value(width), Value(height)});
    if (!at.isArray() || at.array().size() < 2) return;
    const auto child = kit::Handle(number(memberOf(oWnd(), "hWnd")));
    kit::Point p = kit::screenToClient(kit::parentOf(child),
                                       {int(number(at.array().at1(2))), int(number(at.array().at1(1)))});
    sendIf(oWnd(), "Move",
           {Value(static_cast<long long>(p.y)), Value(static_cast<long long>(p.x)), Value(width),
            Value(height)});
    // Under a data grid the installation may place the form its own way.
    Class* k = oAdjustWnd().object()->klass();
    if (k && k->isKindOf("TXBROWSE")) script::runInstallationScript("FRMMOVE", {Value(this), oAdjustWnd()});
}

// The MDI child's valid: when the form lets it close, the layout is written (in design mode), the
// linked forms close, the dialog ends and then the form.
Value VxEdit::windowValid(Value valid) {
    Ref<VxEdit> hold(this);
    VxEdit* self = this;
    return keptBlock(
        [self](Args, const Kept& kept) {
            if (self->ended_) return Value(true);
            const Value& valid = kept[1];
            Closing closing(*self);
            const bool withDialog = self->oDlg().object() != self->oWnd().object();
            if (withDialog) {
                if (!self->ValidWnd(valid)) return Value(false);
            } else {
                const long long keep = self->option();
                self->OnClose();
                if (!isTrue(evaluate(valid, {Value(self)}), true)) {
                    self->setOption(keep);
                    return Value(false);
                }
                sendIf(Value(self), "DestroyMsg");
            }
            // The child's dialog is described with its window in design mode; a bare child is
            // described as itself, and a design save needs no design flag on it.
            if (withDialog)
                callIfDefined("SAVEDLG", {self->oDlg(), Value(true), self->cFileEdit(), self->lDesign(),
                                          Value(), Value(), Value(self)});
            else
                callIfDefined("SAVEDLG", {self->oWnd(), Value(true), self->cFileEdit(), Value(false), Value(),
                                          self->lDesign(), Value(self)});
            self->CloseAllEdit();
            if (withDialog) self->endDialog();
            self->End();
            return Value(true);
        },
        "{|| oForm:ValidWnd() }", {Value(self), std::move(valid)});
}

// The inner dialog ended without asking it again, and its controls forgotten.
bool VxEdit::endDialog() {
    Value dlg = oDlg();
    if (!dlg.isObject() || dlg.object() == oWnd().object()) return false;
    if (windowAlive(dlg)) {
        setMemberOf(dlg, "bValid", Value());
        sendIf(dlg, "End");
    }
    setMemberOf(dlg, "aControls", Value(Array{}));
    return true;
}

// ---- closing ----

VxEdit::Closing::Closing(VxEdit& f)
    : form(f) {
    if (form.closing_++ == 0) form.closeAnswer_.reset();
}

VxEdit::Closing::~Closing() {
    if (--form.closing_ == 0) form.closeAnswer_.reset();
}

bool VxEdit::OnClose() {
    Text hook = textOf(cOnClose()).trimmed();
    if (hook.empty()) return true;
    auto* s = dynamic_cast<script::TScript*>(oScript().object());
    if (!s || !s->IsFunction(hook.upper())) return false;
    if (closing_ > 0 && closeAnswer_) return *closeAnswer_;
    // The hook runs in state 0; what the user was doing stays as it was if the close is refused.
    const long long keep = option();
    Value answer = RunScript(cOnClose(), Value(), Value());
    setOption(keep);
    const bool yes = isTrue(answer, true);
    if (closing_ > 0) closeAnswer_ = yes;
    return yes;
}

bool VxEdit::ValidWnd(const Value& valid) {
    const long long keep = option();
    OnClose();
    sendIf(Value(this), "DestroyMsg");
    bool ok = true;
    if (valid.isBlock()) ok = isTrue(evaluate(valid, {Value(this)}), true);
    if (ok && bValid().isBlock()) ok = isTrue(evaluate(bValid(), {Value(this)}), true);
    if (!ok) setOption(keep);
    return ok;
}

bool VxEdit::ValidDlg() {
    sendIf(Value(this), "DestroyMsg");
    if (number(memberOf(oDlg(), "nLastKey")) == 27 || oTable().isObject()) return false;
    if (!bValid().isBlock()) return true;
    Value answer = evaluate(bValid(), {Value(this)});
    return !answer.isLogical() || answer.logical();
}

bool VxEdit::OnInit() {
    if (aButtons().isArray() && !aButtons().array().empty() && nMode().isNumber() && nMode().integer() == 1)
        sendIf(Value(this), "CheckBtn");
    return true;
}

// HandleEvent(nMsg, nWParam, nLParam): the form's window (its dialog when it has no window of its
// own) answers the form's window events.
Value VxEdit::HandleEvent(Value message, Value wParam, Value lParam) {
    Ref<VxEdit> hold(this);
    const Value window = windowAlive(oWnd()) ? oWnd() : oDlg();
    if (!windowAlive(window)) return Value();
    return send(window, "HandleEvent", {std::move(message), std::move(wParam), std::move(lParam)});
}

bool VxEdit::Close() {
    Ref<VxEdit> hold(this);
    if (ended_) return true;
    Closing closing(*this);
    OnClose();
    lClose = Value(true);
    Value dlg = oDlg();
    if (windowAlive(dlg) && dlg.object() != oWnd().object()) {
        Value controls = memberOf(dlg, "aControls");
        for (const Value& c : controls.isArray() ? controls.array() : Array{})
            sendIf(c, "DestroyToolTip");
        if (!isTrue(lDesign())) callIfDefined("KILLCONTROL", {dlg});
    }
    if (windowAlive(oWnd())) {
        // The window's valid ends the form when it lets the window close.
        Value answer = send(oWnd(), "End");
        if (answer.isLogical() && !answer.logical()) return false;
    }
    if (!ended_) End();
    return true;
}

void VxEdit::End() {
    Ref<VxEdit> hold(this);
    if (ended_) return;
    ended_ = true;
    if (isTrue(lSqlBegin(), true) && isTrue(lLock()) && oTable().isObject()) {
        sendIf(oTable(), "UnLockTable");
        lLock = Value(false);
    }
    oControl = Value();
    oFocus = Value();
    cIdFrm = Value();
    endOwnObjects();
    lSalir = Value(true);
    sendIf(Value(this), "DestroyMsg");
    runtime().declarePublic(runtime().symbol("oBody"));
    runtime().assign(runtime().symbol("oBody"), Value());
    leaveFormLists();
    // The design menus hold blocks over the form and its windows: they go with the form.
    for (const Value& window : {oWnd(), oDlg()})
        if (window.isObject() && memberOf(window, "oSysMenu").isObject()) {
            sendIf(memberOf(window, "oSysMenu"), "End");
            setMemberOf(window, "oSysMenu", Value());
        }
    // The F10 entry that this form put in the key table goes with it.
    if (f10Owner == this) {
        call("SETKEY", {Value(121), Value()});
        f10Owner = nullptr;
    }
    sendIf(oTmr(), "End");
    evaluate(bEnd(), {Value(this)});
    sendIf(oEditScr(), "End");
    endGridEdits();
    if (madeAsWindow && aVars().isArray())
        for (Value& v : aVars().array().items())
            if (v.isObject()) v = Value();
    vx::cHelpRtf = cFileRtfOld();
    // A form ended before it was ever activated made windows that nobody will show: they close
    // with it, or the kit would keep them, and through their key blocks the form, for good. The
    // outer one takes the dialog inside it along; a window that shows is left to its owner.
    if (!isTrue(lActivated())) {
        const Value outer = oWnd().isObject() ? oWnd() : oDlg();
        if (windowAlive(outer) && !kit::isVisible(kit::Handle(number(memberOf(outer, "hWnd")))))
            sendIf(outer, "End");
    }
}

// The brush, the line grid, the table and the linked tables end with the form.
void VxEdit::endOwnObjects() {
    for (Field<Value>* object : {&oBrush, &oBody, &oTable}) {
        sendIf((*object)(), "End");
        *object = Value();
    }
    // A link row is {table name, fields, where field, local field, member, table object}.
    for (const Value& link : aTableLink().isArray() ? aTableLink().array() : Array{}) {
        Value table = link.isArray() ? link.array().at1(6) : link;
        if (table.isObject()) sendIf(table, "End");
    }
}

// The form's row leaves the form list. Nor does the list of form objects keep a closed form: an
// installation that never calls CLEARVXEDIT kept every form it ever opened, with its windows and
// controls, to the end. Its public name is remembered for CLEARVXEDIT to release.
void VxEdit::leaveFormLists() {
    Array& list = formList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& row = list[i];
        if (row.isArray() && row.array().size() >= 3 && number(row.array()[0]) == number(nNumEdit())) {
            list.items().erase(list.items().begin() + std::ptrdiff_t(i));
            break;
        }
    }
    Array& objects = formObjects();
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].object() == this) {
            objects.items().erase(objects.items().begin() + std::ptrdiff_t(i));
            break;
        }
    std::vector<Text>& closed = closedFormNames();
    if (const Text name = textOf(cVarPublic()).trimmed().upper();
        !name.empty() && std::find(closed.begin(), closed.end(), name) == closed.end())
        closed.push_back(name);
}

// The form's field grids end with it: they let go of the form and leave the definitions kept.
// A grid cell still being edited gives up its edit: nothing is written into a closed form.
void VxEdit::endGridEdits() {
    for (const Value& g : aScrollGets().isArray() ? aScrollGets().array().shallowCopy() : Array{})
        sendIf(g, "End");
    Value controls = memberOf(oDlg(), "aControls");
    for (const Value& c : controls.isArray() ? controls.array().shallowCopy() : Array{}) {
        Class* k = c.isObject() ? c.object()->klass() : nullptr;
        if (k && (k->isKindOf("TXBROWSE") || k->isKindOf("TSBROWSE"))) callIfDefined("KILLGETCOL", {c});
    }
}

// ---- focus ----

namespace {

// Whether the control's window lies inside the form's dialog or window.
bool formHolds(VxEdit& form, const Value& control) {
    std::vector<kit::Handle> mine;
    for (const Value& w : {form.oDlg(), form.oWnd()})
        if (windowAlive(w)) mine.push_back(kit::Handle(number(memberOf(w, "hWnd"))));
    for (auto h = kit::Handle(number(memberOf(control, "hWnd"))); h; h = kit::parentOf(h))
        if (std::find(mine.begin(), mine.end(), h) != mine.end()) return true;
    return false;
}

} // namespace

void VxEdit::GotFocus(const Value& noWindow) {
    Ref<VxEdit> hold(this);
    Value lastKey = memberOf(oDlg(), "nLastKey");
    Prepare();
    vx::cHelpRtf = cFileRtf();
    if (!isTrue(noWindow)) sendIf(oWnd(), "SetFocus");
    if (oControl().isObject() && windowAlive(oControl())) {
        Value controlKey = memberOf(oControl(), "nLastKey");
        sendIf(oControl(), "SetFocus");
        setMemberOf(oControl(), "nLastKey", controlKey);
        sendIf(oControl(), "ForWhen");
    }
    setMemberOf(oDlg(), "nLastKey", lastKey);
    evaluate(bGotFocus(), {Value(this)});
    for (const Value& grid : aBrwFocus().isArray() ? aBrwFocus().array() : Array{})
        script::runInstallationScript("BRWGOTFOCUS", {grid});
}

void VxEdit::LostFocus() {
    // The last control that got the focus, when it is one of this form's: a click into another
    // form's field gives that field the focus before this form hears it lost it, and keeping the
    // other form's field here would send the focus back and forth between the two for ever.
    Value control = script::upcall::namedValue("oControl");
    if (control.isObject() && formHolds(*this, control)) oControl = control;
    call("SETKEY", {Value(121), Value()});
    if (f10Owner == this) f10Owner = nullptr;
    evaluate(bLostFocus(), {Value(this)});
    for (const Value& grid : aBrwFocus().isArray() ? aBrwFocus().array() : Array{})
        script::runInstallationScript("BRWLOSTFOCUS", {grid});
}

void VxEdit::restore() {
    Ref<VxEdit> hold(this);
    VxEdit* self = this;
    publish();
    if (oBody().isObject()) {
        runtime().declarePublic(runtime().symbol("oBody"));
        runtime().assign(runtime().symbol("oBody"), oBody());
    }
    if (auto* s = dynamic_cast<script::TScript*>(oScript().object()))
        call("GETSCRIPT", {Value(s->cProgram())});
    vx::cHelpTopic = cTopic();
    vx::cFileChm = cFileChm();
    f10Owner = this;
    call("SETKEY", {Value(121), block(
                                    [self](Args) {
                                        runKeyOf(*self, 121);
                                        return Value();
                                    },
                                    "{|| oForm:RunKey(121) }", {Value(self)})});
}

// ---- linked forms ----

void VxEdit::LinkEdit(Value form) {
    if (!aVxEdit().isArray()) aVxEdit = Value(Array{});
    aVxEdit().array().append(std::move(form));
}

void VxEdit::KillEdit(const Value& form) {
    auto* gone = dynamic_cast<VxEdit*>(form.object());
    if (!aVxEdit().isArray()) return;
    Array kept;
    for (const Value& v : aVxEdit().array()) {
        auto* f = dynamic_cast<VxEdit*>(v.object());
        if (!f) continue;
        if (gone && number(f->nNumEdit()) == number(gone->nNumEdit())) continue;
        kept.append(v);
    }
    aVxEdit = Value(kept);
}

void VxEdit::CloseAllEdit() {
    if (!aVxEdit().isArray()) return;
    Array linked = aVxEdit().array().shallowCopy();
    aVxEdit = Value(Array{});
    for (const Value& v : linked) {
        auto* f = dynamic_cast<VxEdit*>(v.object());
        if (!f || number(f->nNumEdit()) <= 0 || f->ended()) continue;
        Ref<VxEdit> held(f);
        sendIf(f->oWnd(), "Restore");
        f->Close();
    }
}

} // namespace forms
