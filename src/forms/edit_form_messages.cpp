// VXEDIT's messages and window services: the tooltip-style message next to a control (ShowMsg,
// MensajeErr, DestroyMsg), the message bar's items (SetMsgItem, SetMsgItemText, SetMsg,
// SETMSGBAR_ON), the window's icon, timer, caption and place (SetIcon, SetTimer, FRMTITLE,
// FRMCENTRAR), the labels' colours, the scroll range and the control the dialog is placed below;
// and the module functions that scripts call with a form or a dialog: DIALOG, VXDIALOGO,
// VXDIALOGORUN, SETFOCUSGET, KILLGETCOL, KILLCONTROL, KILLXBRW and BUILDWHERE.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/objects.h"
#include "forms/settings.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "ui/tool_tip.h"

#include <algorithm>
#include <utility>

namespace forms {

using namespace xb;

Text buildWhere(const Value& pairs); // edit_form_links.cpp

namespace {

Setting<Value> nMsgToolClrPane{"nMsgToolClrPane"};
Setting<Value> nMsgToolClrText{"nMsgToolClrText"};
Setting<Value> oToolMsgSetting{"oToolMsg"};
Setting<Value> oDlgRun{"oDlgRun"};

// The message window: a tool tip in the form's colours.
class TMsgTool : public ui::TToolTip {
public:
    long long textColour = 0;

    Value Paint() override {
        kit::Dc dc = kit::Dc(hDC.value().isNumber() ? hDC.value().integer() : 0);
        if (!dc) return Value(0LL);
        kit::GdiObject was = kit::selectObject(dc, font());
        kit::setBackMode(dc, 1);
        kit::setTextColour(dc, static_cast<int>(textColour));
        for (std::size_t i = 0; i < lines.size(); ++i)
            kit::textOut(dc, 2, int(i + 1) * lineHeight - (lineHeight - 1), lines[i]);
        if (was) kit::selectObject(dc, was);
        return Value(0LL);
    }

    static kit::GdiObject font() {
        static kit::GdiObject f = kit::createFont(kit::FontAttributes{.face = "System", .height = -8});
        return f;
    }
};

bool classIs(const Value& object, std::string_view name) {
    return object.isObject() && object.object()->klass() && Text(object.object()->klass()->name()) == name;
}

// An action for a message item: a block as it is, a text compiled.
Array controlsOf(const Value& dialog) {
    Value list = memberOf(dialog, "aControls");
    return list.isArray() ? list.array() : Array{};
}

// A control of a dialog, and where it lies: the folder and page (from 1) that hold it, if any.
struct Placed {
    Value control, folder;
    long long page = 0;
};

// Every control of a dialog, the controls of its folders' pages included, in order.
void gatherControls(const Value& dialog, const Value& folder, long long page, std::vector<Placed>& out,
                    int depth = 0) {
    if (depth > 8) return;
    for (const Value& c : controlsOf(dialog)) {
        out.push_back({c, folder, page});
        Value pages = memberOf(c, "aDialogs");
        if (!pages.isArray()) continue;
        long long n = 0;
        for (const Value& p : pages.array())
            gatherControls(p, c, ++n, out, depth + 1);
    }
}

// The last key a control saw, cleared.
void clearLastKey(const Value& control) {
    if (control.isObject() && control.object()->get(runtime().symbol("nLastKey")).isNumber())
        setMemberOf(control, "nLastKey", Value(0));
}

} // namespace

// ---- the tooltip message ----

Value VxEdit::ShowMsg(const Value& text, Value control, const Value& pane, const Value& ink, const Value& top,
                      const Value& left) {
    Ref<VxEdit> self(this);
    Value target = std::move(control);
    if (!target.isObject()) {
        if (ui::TWindow* w = ui::windowOf(kit::focusedWindow())) target = Value(Ref<Object>(w));
    }
    auto* owner = dynamic_cast<ui::TWindow*>(target.object());
    if (!owner || !kit::isWindow(owner->handle())) {
        MensajeErr(Value("no se puede mostrar " + textOf(text) + " en ShowMsg("), Value(), Value(), Value(),
                   Value(), Value());
        return Value();
    }
    DestroyMsg();
    const long long paneColour =
        pane.isNumber()
            ? pane.integer()
            : (nMsgToolClrPane.value().isNumber() ? nMsgToolClrPane.value().integer() : 14811135LL);
    const long long inkColour =
        ink.isNumber() ? ink.integer()
                       : (nMsgToolClrText.value().isNumber() ? nMsgToolClrText.value().integer() : 0);
    Ref<TMsgTool> tip = make<TMsgTool>();
    tip->setClass(runtime().findClass("TMSGTOOL"));
    // The lines: without LF, split on CR.
    Text all;
    for (char c : textOf(text).view())
        if (c != '\n') all += Text(std::string_view(&c, 1));
    std::vector<Text> lines;
    Text line;
    for (char c : all.view()) {
        if (c == '\r') {
            lines.push_back(line);
            line = Text();
        } else {
            line += Text(std::string_view(&c, 1));
        }
    }
    lines.push_back(line);
    tip->lines = lines;
    tip->lineHeight = std::max(14, int(owner->nGetChrHeight()) - 2);
    int width = 0;
    Array shown;
    for (const Text& l : lines) {
        width = std::max(width, kit::textWidth(TMsgTool::font(), l));
        shown.append(Value(l));
    }
    width += 7;
    const int height = tip->lineHeight * int(lines.size()) + 3;
    const int row = top.isNumber() ? int(top.integer()) : int(owner->nHeight({})) + 2;
    const int col = left.isNumber() ? int(left.integer()) : 0;
    kit::Point at = kit::clientToScreen(owner->handle(), {col, row});
    const int screenRight = kit::systemMetric(0);
    if (at.x + width > screenRight - 3) at.x = std::max(0, screenRight - 3 - width);
    tip->textColour = inkColour;
    tip->Cargo = Value(shown);
    tip->nClrPane = Value(paneColour);
    tip->nClrText = Value(inkColour);
    tip->oWnd = target;
    tip->aControls = Value(Array{});
    tip->Create(Value(Text("TTOOLTIP")), Value(Text()),
                Value(static_cast<long long>(kit::ws::Popup | kit::ws::Border)),
                Value(static_cast<long long>(at.y)), Value(static_cast<long long>(at.x)),
                Value(static_cast<long long>(at.y + height - 1)),
                Value(static_cast<long long>(at.x + width - 1)),
                Value(static_cast<long long>(owner->handle())), Value(0LL));
    if (!kit::isWindow(tip->handle())) return Value();
    kit::showWindow(tip->handle(), kit::sw::NoActivate);
    tip->CoorsUpdate();
    kit::invalidate(tip->handle());
    Value shownWindow(Ref<Object>(tip.get()));
    oToolMsg = shownWindow;
    setMemberOf(target, "oToolMsg", shownWindow);
    oToolMsgSetting.setValue(shownWindow);
    return shownWindow;
}

// As ShowMsg: next to the control given, or the one that has the focus. Only when there is no
// control to stand by does the text go to an error box, so that it is never lost.
Value VxEdit::MensajeErr(const Value& text, Value control, const Value& pane, const Value& ink,
                         const Value& top, const Value& left) {
    Value target = std::move(control);
    if (!target.isObject()) {
        if (ui::TWindow* w = ui::windowOf(kit::focusedWindow())) target = Value(Ref<Object>(w));
    }
    auto* owner = dynamic_cast<ui::TWindow*>(target.object());
    if (owner && kit::isWindow(owner->handle())) return ShowMsg(text, target, pane, ink, top, left);
    return core::upcall::showError(textOf(text), Text(textOf(cTitle())));
}

void VxEdit::DestroyMsg() {
    Value tip = oToolMsg();
    if (tip.isObject()) {
        kit::Handle h = handleOf(tip);
        if (h && kit::isWindow(h)) kit::destroyWindow(h);
        Value owner = memberOf(tip, "oWnd");
        if (owner.isObject() && memberOf(owner, "oToolMsg").object() == tip.object())
            setMemberOf(owner, "oToolMsg", Value());
        if (oToolMsgSetting.value().object() == tip.object()) oToolMsgSetting.setValue(Value());
    }
    oToolMsg = Value();
}

// ---- the message bar ----

// The MDI child of a window form, whose dialog leaves the bar room at the child's foot; else the
// dialog.
Value VxEdit::messageBarWindow() {
    if (alive(oWnd()) && !isTrue(lDialog())) return oWnd();
    return oDlg();
}

void VxEdit::SetMsgItem(const Value& text, const Value& width, const Value& action) {
    addMessageItem(aMsgItem, text, width, action);
    lMsgBar = Value(true);
}

void VxEdit::SetMsgItemText(const Value& item, const Value& text) {
    setMessageItemText(aMsgItem(), item, text);
}

void VxEdit::SetMsg(const Value& text) {
    if (!isTrue(lMsgBar())) return;
    sendIf(memberOf(messageBarWindow(), "oMsgBar"), "SetMsg", {Value(textOf(text))});
}

void VxEdit::SETMSGBAR_ON() {
    Ref<VxEdit> self(this);
    if (isTrue(lVScroll()) || !aMsgItem().isArray() || aMsgItem().array().empty()) return;
    Value window = messageBarWindow();
    if (!alive(window)) return;
    Value bar = memberOf(window, "oMsgBar");
    if (!bar.isObject()) {
        bar = send(call("TMSGBAR"), "New", {window, Value(textOf(cMsgBar()))});
        if (!memberOf(window, "oMsgBar").isObject()) setMemberOf(window, "oMsgBar", bar);
    }
    makeMessageItems(bar, aMsgItem());
}

// ---- the window ----

bool VxEdit::SetIcon(const Value& file) {
    Value window = alive(oWnd()) ? oWnd() : oDlg();
    if (!alive(window)) return false;
    Text name = textOf(file).trimmed();
    if (name.find('.') == Text::npos) name += ".ICO";
    Value path = call("VXBMP", {Value(name)});
    Value icon = send(call("TICON"), "New", {Value(textOf(path))});
    sendIf(window, "SetIcon", {icon});
    return true;
}

Value VxEdit::SetTimer(const Value& action, const Value& interval) {
    Ref<VxEdit> self(this);
    Value body = action.isBlock() ? action : Value(Block::native([](Args) { return Value(); }, "{|| NIL }"));
    if (interval.isNumber() && interval.integer() > 0) {
        sendIf(oTmr(), "End");
        Value window = alive(oDlg()) ? oDlg() : oWnd();
        oTmr = core::upcall::startKitTimer(interval.integer(), body.block(), window);
    } else if (oTmr().isObject()) {
        setMemberOf(oTmr(), "bAction", body);
    }
    return oTmr();
}

// FRMTITLE(cTitle): the window's caption; FRMCENTRAR(): the window centred (an MDI child in its
// frame). Both answer what the progress window's callers chain on.
Value VxEdit::FRMTITLE(const Value& title) {
    Value window = alive(oWnd()) ? oWnd() : oDlg();
    if (title.isText()) {
        cTitle = title;
        sendIf(window, "SetText", {title});
    }
    return cTitle();
}

Value VxEdit::FRMCENTRAR() {
    Value window = alive(oWnd()) && !isTrue(lDialog()) ? oWnd() : oDlg();
    if (alive(window)) sendIf(window, "Center");
    return Value(this);
}

void VxEdit::SETCOLORSAY(const Value& ink, const Value& pane) {
    for (const Value& c : controlsOf(oDlg()))
        if (classIs(c, "TSAY")) sendIf(c, "SetColor", {ink, pane});
}

void VxEdit::SetScroll(Value vMin, Value vMax, Value hMin, Value hMax) {
    lVScroll = Value(true);
    lHScroll = Value(true);
    lMsgBar = Value(false);
    aScrollSize = Value(Array{std::move(vMin), std::move(vMax), std::move(hMin), std::move(hMax)});
}

void VxEdit::AdjustWnd(const Value& control) {
    oAdjustWnd = control;
}

Value VxEdit::NewFilter(const Value&, const Value&) {
    return core::upcall::runScript("BRWNEWFILTER", {Value(this)});
}

Value VxEdit::Inspect() {
    return core::upcall::runScript("INSPECT", {Value(this)});
}

// ---- module functions ----

namespace {

// SETFOCUSGET(oDlg, cClasses, lRefresh, oFocus): the entry controls put their cursor at the
// start, their values shown again, those whose when is false disabled; the first of them (or the
// control given) takes the focus.
Value setFocusGet(const Value& dialog, const Value& classesArg, const Value& refreshArg, Value focus) {
    const Text classes =
        classesArg.isText() ? classesArg.text().upper() : Text("TGET,TMULTIGET,TCOMBOBOX,TBMPGET,TCHECKBOX");
    const bool refresh = isTrue(refreshArg, true);
    Value target = std::move(focus);
    std::vector<Placed> controls;
    gatherControls(dialog, Value(), 0, controls);
    for (const Placed& placed : controls) {
        const Value& c = placed.control;
        clearLastKey(c);
        if (!c.isObject() || !c.object()->klass()) continue;
        const Text name(c.object()->klass()->name());
        const bool entry = classes.find(name.upper().view()) != Text::npos;
        if (entry) {
            sendIf(c, "SetPos", {Value(1)});
            if (!target.isObject()) target = c;
        }
        if (!refresh) continue;
        if (name == "TCOMBOBOX" && core::upcall::defined("COMBOINI")) call("COMBOINI", {c});
        if (name == "TGET" || name == "TMULTIGET" || name == "TSAY" || name == "TBMPGET")
            sendIf(c, "Refresh");
        Value when = memberOf(c, "bWhen");
        if (when.isBlock()) {
            Value allowed = when.block()(Args());
            if (allowed.isLogical() && !allowed.logical()) sendIf(c, "Disable");
        }
    }
    if (target.isObject()) {
        // A target on a folder's page is reached through its page, which the folder turns to.
        for (const Placed& placed : controls)
            if (placed.control.object() == target.object() && placed.folder.isObject() &&
                memberOf(placed.folder, "nOption").isNumber() &&
                memberOf(placed.folder, "nOption").integer() != placed.page)
                sendIf(placed.folder, "SetOption", {Value(placed.page)});
        Value when = memberOf(target, "bWhen");
        if (when.isBlock()) when.block()(Args());
        if (core::upcall::defined("VXFOCUS"))
            call("VXFOCUS", {target});
        else
            sendIf(target, "SetFocus");
    }
    for (const Placed& placed : controls)
        clearLastKey(placed.control);
    return target;
}

// KILLGETCOL(oGrid): every column's open cell editor ended.
void killGridCells(const Value& grid) {
    Value columns = memberOf(grid, "aCols");
    for (const Value& col : columns.isArray() ? columns.array() : Array{}) {
        // The column's own way ends the editor and tells the grid it is no longer editing.
        if (understands(col, "KillGet")) {
            sendIf(col, "KillGet");
            continue;
        }
        Value editor = memberOf(col, "oEditGet");
        if (!editor.isObject()) editor = memberOf(col, "oEdit");
        if (!editor.isObject()) continue;
        setMemberOf(editor, "bLostFocus", Value());
        sendIf(editor, "End");
    }
}

// Every data grid of a dialog gives up its cell edit.
void cancelGridEdits(const Value& dialog) {
    std::vector<Placed> controls;
    gatherControls(dialog, Value(), 0, controls);
    for (const Placed& placed : controls)
        if (kindOf(placed.control, "TXBROWSE") || kindOf(placed.control, "TSBROWSE"))
            sendIf(placed.control, "CancelEdit");
}

// DIALOG and VXDIALOGO: a form whose dialog is made at once, bound to the running script and the
// default parent of the controls that follow.
Value modalForm(Value title, Value layout, Value publicName, Value parent) {
    Value form = call("VXEDIT");
    send(form, "New",
         {std::move(title), std::move(layout), std::move(publicName), Value(true), Value(true),
          std::move(parent), Value(), Value()});
    send(form, "SetScript");
    auto* f = dynamic_cast<VxEdit*>(form.object());
    if (f && f->oDlg().isObject()) core::upcall::setDefaultWindow(f->oDlg());
    return form;
}

} // namespace

void bindFormMessages(Runtime& rt) {
    rt.defineClass<TMsgTool>("TMSGTOOL", "TTOOLTIP");
    rt.function("SETMSGBAR_ON", [](const Value& form) {
        if (auto* f = dynamic_cast<VxEdit*>(form.object())) f->SETMSGBAR_ON();
        return Value();
    });
    rt.function("SETFOCUSGET", &setFocusGet);
    rt.function("KILLGETCOL", [](const Value& grid) {
        killGridCells(grid);
        return Value();
    });
    rt.function("KILLCONTROL", [](const Value& dialog, const Value& design) {
        if (!isTrue(design)) cancelGridEdits(dialog);
        return Value();
    });
    rt.function("KILLXBRW", [](const Value& dialog) {
        cancelGridEdits(dialog);
        return Value();
    });
    rt.function("BUILDWHERE", [](const Value& pairs) { return Value(buildWhere(pairs)); });
    rt.function("DIALOG", [](Value title, Value layout, Value publicName, Value parent) {
        return modalForm(std::move(title), std::move(layout), std::move(publicName), std::move(parent));
    });
    rt.function("VXDIALOGO", [](const Value& title, Value layout, const Value& publicName) {
        Value form = modalForm(title.isNil() ? Value(Text("Dialogo")) : title, std::move(layout),
                               publicName.isNil() ? Value(Text("oFrm")) : publicName, Value());
        oDlgRun.setValue(form);
        return form;
    });
    rt.function("VXDIALOGORUN", [](const Value& init) {
        Value form = oDlgRun.value();
        auto* f = dynamic_cast<VxEdit*>(form.object());
        if (!f) return Value();
        Value action = init;
        if (init.isText()) {
            Text code = init.text();
            if (code.find(':') == Text::npos) code = textOf(f->cVarPublic()).trimmed() + ":" + code;
            action = call("BLOQUECOD", {Value(code)});
        }
        send(form, "Activate", {action});
        return form;
    });
}

} // namespace forms
