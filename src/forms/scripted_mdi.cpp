// TMDI: the window counterpart of the record edit form for screens that are not bound to one
// row. A script creates it (VXMDI), puts a button bar and grids on it, may bind a table, and
// activates it. It is an MDI child of the main frame, or a top-level window with its own menu.
// A message it does not define runs the function of that name in its script (or in a second,
// linked one), and an assignment to a member it lacks adds the member.
//
// Two quirks that saved screens rely on are kept: nClrPane is the window's foreground and
// nClrText its background, and a height and width restored by MDIRESTORE land in the bottom and
// right slots the other way round (slot 4 for the bottom, slot 3 for the right).
#include "forms/scripted_mdi.h"

#include "core/open_members.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/form_layout.h"
#include "forms/objects.h"
#include "forms/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "script/script.h"
#include "script/script_class.h"
#include "script/upcalls.h"

#include <algorithm>
#include <utility>

namespace forms {

using namespace xb;

namespace {

Setting<Value> openTableChk{"lOpenTableChk"};

Value callIf(std::string_view function, std::vector<Value> args) {
    return core::upcall::defined(function) ? call(function, std::move(args)) : Value();
}

Value block(NativeBlock::Body body, const char* text) {
    return Value(Block::native(std::move(body), text));
}

Value evaluate(const Value& b, std::vector<Value> args = {}) {
    return b.isBlock() ? b.block()(Args(args)) : Value();
}

long long number(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

script::TScript* scriptOf(const Value& v) {
    return dynamic_cast<script::TScript*>(v.object());
}

Text classOf(const Value& v) {
    Class* k = v.isObject() ? v.object()->klass() : nullptr;
    return k ? k->name().upper() : Text();
}

Value colour(const Value& v) {
    return v.isNumber() ? v : Value();
}

// Makes the script the running one again (the runner's cache finds it by its program name).
void makeCurrent(script::TScript* s) {
    if (s) callIf("GETSCRIPT", {Value(s->cProgram().trimmed())});
}

// The compiled script of that name from the runner's cache, loaded when missing. Looking a script
// up makes it the running one in the runner; the script that was running stays so, because the
// caller's code goes on running and a form binds its own script from the running one.
script::TScript* loadedScript(const Text& name) {
    if (name.trimmed().empty()) return nullptr;
    Ref<script::TScript> running(scriptOf(callIf("GETSCRIPT", {})));
    script::TScript* s = scriptOf(callIf("GETSCRIPT", {Value(name.trimmed())}));
    if (!s || s->cProgram().trimmed().upper() != name.trimmed().upper())
        s = scriptOf(callIf("LOADSCRIPT", {Value(name.trimmed())}));
    makeCurrent(running.get());
    return s;
}

Text functionName(const Value& v) {
    Text name = textOf(v).trimmed().upper();
    if (name.size() >= 2 && name.view().substr(name.size() - 2) == "()")
        name = name.substr(0, name.size() - 2);
    return name.trimmed();
}

} // namespace

TMdi::TMdi() {
    aBrwFocus = Value(Array{});
    aMsgItem = Value(Array{});
    aParam = Value(Array{});
    aSayGroup = Value(Array(250));
    aFieldsTable = Value(Array{});
    aTableLink = Value(Array{});
    aSetKey = Value(Array{});
    aScrollSize = Value(Array{});
    for (Field<Value>* t :
         {&nForms, &nClrPane, &cTitle, &cVarName, &cScript, &cOnClose, &cOrderBy, &cMsgBar, &cTextGroup,
          &cFileEdit, &cClrText, &cClrText1, &cClrText2, &cClrText3, &cClrText4, &cClrText5})
        *t = Value(Text());
    cCancel = Value(Text("CANCEL"));
    cPreSave = Value(Text("PRESAVE"));
    cPostSave = Value(Text("POSTSAVE"));
    cLoad = Value(Text("LOAD"));
    auto yes = [] { return block([](Args) { return Value(true); }, "{|| .T. }"); };
    bLostFocus = yes();
    bGotFocus = yes();
    bValid = yes();
    lDesign = Value(false);
    lBarDef = Value(false);
    lBmpGetBtn = Value(false);
    lMdiBar = Value(true);
    lOpenTableChk = openTableChk.get();
    nClrText = vx::nGris.get();
    for (Field<Value>* n : {&nClrText1, &nClrText2, &nClrText3, &nClrText4, &nClrText5, &nClrPane3, &nOption})
        *n = Value(0LL);
    nClrPane1 = vx::nClrPane1.get();
    nClrPane2 = vx::nClrPane2.get();
    nClrPaneBar = vx::nGris.get();
    lVScroll = Value(false);
    lHScroll = Value(false);
}

// ---- creation ----

Value TMdi::New(const Value& title, const Value& varName, const Value& fileEdit, const Value& windows,
                const Value& menu) {
    Ref<Object> hold(this);
    const Value tableCheck = openTableChk.get();
    openTableChk = Value(false);
    aKeys = Value(Array{});
    lIsDef = Value(false);
    if (title.isText()) cTitle = title;
    if (varName.isText()) cVarName = Value(varName.text().trimmed());
    if (fileEdit.isText()) cFileEdit = fileEdit;
    oMenu = menu;
    lActivated = Value(false);
    lMsgBar = Value(true);
    setMember(runtime().symbol("lWindows"), Value(isTrue(windows)));
    aSizeRestore = Value(Array{Value(), Value(), Value(), Value()});

    Prepare();
    script::TScript* running = SetScript(Value());
    cOnClose = Value(Text("ONCLOSE"));
    aParam = Value(running ? running->aParams().shallowCopy() : Array{});

    if (isTrue(windows)) Windows(Value(), Value(), Value(), Value(), Value(), Value());
    vx::aId = Value(Array{});
    Text file = textOf(cFileEdit()).trimmed();
    if (!file.empty() && file.upper().find("FORMS\\") == Text::npos) cFileEdit = Value("FORMS\\" + file);
    openTableChk = tableCheck;
    return Value(this);
}

Value TMdi::Windows(const Value& top, const Value& left, const Value& bottom, const Value& right,
                    const Value& maximize, const Value& menu) {
    Ref<Object> hold(this);
    if (menu.isObject()) oMenu = menu;
    script::runInstallationScript("MDIRESTORE", {Value(this)});
    long long t = number(top, 0), l = number(left, 0), b = number(bottom, 400), r = number(right, 600);
    // Kept as saved screens expect: the restored height (slot 3) and width (slot 4) are taken in
    // the order right, bottom.
    Array restore = aSizeRestore().isArray() ? aSizeRestore().array() : Array{};
    if (restore.size() >= 4) {
        if (restore[3].isNumber()) b = restore[3].integer();
        if (restore[2].isNumber()) r = restore[2].integer();
    }
    aSize = Value(Array{Value(t), Value(l), Value(b), Value(r)});
    const bool vScroll = isTrue(lVScroll()), hScroll = isTrue(lHScroll());
    // Kept too: nClrPane is the foreground, nClrText the background.
    if (oMenu().isObject()) {
        oWnd = send(call("TWINDOW"), "New",
                    {Value(t),
                     Value(l),
                     Value(b),
                     Value(r),
                     cTitle(),
                     Value(),
                     oMenu(),
                     Value(),
                     vx::oIco.get(),
                     Value(),
                     Value(vScroll),
                     Value(hScroll),
                     colour(nClrPane()),
                     colour(nClrText()),
                     Value(),
                     Value(Text("SINGLE")),
                     Value(true),
                     Value(true),
                     Value(true),
                     Value(isTrue(maximize)),
                     Value(true)});
    } else {
        oWnd = send(call("TMDICHILD"), "New",
                    {Value(t), Value(l), Value(b), Value(r), cTitle(), callIf("VXWNDMAIN", {}),
                     vx::oIco.get(), colour(nClrPane()), colour(nClrText()), Value(vScroll), Value(hScroll),
                     Value(true), Value(isTrue(maximize))});
    }
    if (vx::oIco.get().isObject()) sendIf(oWnd(), "SetIcon", {vx::oIco.get()});
    callIf("SETWNDDEFAULT", {oWnd()});
    sendIf(oWnd(), "Hide");
    oDlg = oWnd();
    return oWnd();
}

Value TMdi::CreateWindow(const Value&, const Value& top, const Value& left, const Value& bottom,
                         const Value& right, const Value& maximize, const Value& menu) {
    return Windows(top, left, bottom, right, maximize, menu);
}

void TMdi::SetMenu(const Value& menu) {
    oMenu = menu;
    if (oWnd().isObject()) sendIf(oWnd(), "SetMenu", {menu});
}

// ---- activation ----

Value TMdi::Activate(Value init, Value valid, Value resized, const Value& errorSystem) {
    Ref<TMdi> self(this);
    Value form(this);
    if (!oWnd().isObject()) Windows(Value(), Value(), Value(), Value(), Value(), Value());
    SetScript(Value());
    init = hookBlock(init);
    resized = hookBlock(resized);
    valid = valid.isText() ? callIf("BLOQUECOD", {valid}) : valid;
    if (!valid.isBlock()) valid = defaultValid();
    if (isTrue(errorSystem)) callIf("ERRORSYS", {});
    layoutBar();
    if (isTrue(lMsgBar()) || (aMsgItem().isArray() && !aMsgItem().array().empty()) ||
        !textOf(cMsgBar()).trimmed().empty())
        messageBar();
    Value grids = script::runInstallationScript("FRMGETBRW", {form});
    aBrwFocus = grids.isArray() ? grids : Value(Array{});
    bindWindowBlocks(init, valid, resized);
    // The keys of SetKey reach every control of the window and of the bar that has no key
    // handler of its own.
    for (const Value& holder : {oWnd(), oBar()})
        if (holder.isObject()) callIf("ACTIVATEKEY", {aSetKey(), holder});
    send(oWnd(), "Activate");
    afterActivation();
    return form;
}

// A hook given as text is compiled; none is a block that answers .T.
Value TMdi::hookBlock(const Value& hook) {
    Value b = hook.isText() ? callIf("BLOQUECOD", {hook}) : hook;
    return b.isBlock() ? b : block([](Args) { return Value(true); }, "{|| .T. }");
}

// The valid that Activate takes when it is given none: the installation hears of the end, then
// the form's bValid and its close hook decide.
Value TMdi::defaultValid() {
    Ref<TMdi> self(this);
    return block(
        [self](Args) {
            script::runInstallationScript("TMDIEND", {Value(self.get())});
            if (!isTrue(evaluate(self->bValid(), {Value(self.get())}), true)) return Value(false);
            return Value(self->ONCLOSE());
        },
        "{|| EJECUTAR('TMDIEND', oMdi), Eval(oMdi:bValid), oMdi:OnClose() }");
}

// The bar takes its layout from the layout file.
void TMdi::layoutBar() {
    const Text file = textOf(cFileEdit()).trimmed();
    if (!oBar().isObject() || file.empty() || !isTrue(call("FILE", {Value(file)}))) return;
    vx::aId = Value(Array{});
    callIf("AUTOID", {oBar()});
    callIf("LOADFILEEDT", {Value(file)});
    callIf("PUTCONTROLS", {oBar(), Value(true), Value(true), Value(), Value(), Value(this)});
}

// The window's focus, move, resize, init and valid blocks, and the message bar's items.
void TMdi::bindWindowBlocks(const Value& init, const Value& valid, const Value& resized) {
    Ref<TMdi> self(this);
    setMemberOf(oWnd(), "bGotFocus",
                block(
                    [self](Args) {
                        self->GotFocus(Value(true));
                        return Value();
                    },
                    "{|| oMdi:GotFocus(.T.) }"));
    setMemberOf(oWnd(), "bLostFocus",
                block(
                    [self](Args) {
                        self->LostFocus();
                        return Value();
                    },
                    "{|| oMdi:LostFocus() }"));
    SETMSGBAR_ON();
    setMemberOf(oWnd(), "bMoved",
                block(
                    [self](Args) {
                        return script::runInstallationScript("BRWMOVED", {self->oWnd(), Value(self.get())});
                    },
                    "{|| EJECUTAR('BRWMOVED', oWnd, oMdi) }"));
    setMemberOf(oWnd(), "bResized",
                block([self, resized](Args) { return evaluate(resized, {Value(self.get())}); },
                      "{|| Eval(bResized) }"));
    setMemberOf(oWnd(), "bInit",
                block(
                    [self, init](Args) {
                        Value me(self.get());
                        script::runInstallationScript("MDISYSMENU", {self->oWnd(), me});
                        evaluate(init, {me});
                        script::runInstallationScript("MDIRESTORECONTROLS", {self->oWnd(), me});
                        windowScroller(self->oWnd(), self->aScrollSize());
                        sendIf(self->oWnd(), "Show");
                        self->lActivated = Value(true);
                        return Value(true);
                    },
                    "{|| oMdi:OnInit() }"));
    setMemberOf(oWnd(), "bValid",
                block(
                    [self, valid](Args) {
                        Value me(self.get());
                        script::runInstallationScript("MDISAVECONTROLS", {self->oWnd(), me});
                        bool ok = isTrue(evaluate(valid, {me}), true);
                        if (ok) self->ended_ = true;
                        return Value(ok);
                    },
                    "{|| EJECUTAR('MDISAVECONTROLS', oWnd, oMdi), Eval(bValid) }"));
}

// Once the window shows: the bar's combo boxes take the configured height (a combo's height is
// that of its list: the window keeps its closed height and the list drops to this one), the
// script is bound again, the bar's pictures made and the grid's font kept.
void TMdi::afterActivation() {
    const long long height = number(vx::nComboHeight.get(), 140);
    Value controls = memberOf(oBar(), "aControls");
    for (const Value& c : controls.isArray() ? controls.array() : Array{})
        if (classOf(c).find("COMBO") != Text::npos)
            setMemberOf(c, "nBottom", Value(number(sendIf(c, "nTop")) + height - 1));
    SetScript(Value());
    if (isTrue(lBmpGetBtn()) && oBar().isObject()) BMPGETBTN(oBar(), Value(), Value());
    if (oFontBrw().isNil() && oBrw().isObject()) oFontBrw = memberOf(oBrw(), "oFont");
}

void TMdi::GotFocus(const Value& noWindow) {
    Prepare();
    if (!isTrue(noWindow)) sendIf(oWnd(), "SetFocus");
    for (const Value& grid : aBrwFocus().isArray() ? aBrwFocus().array() : Array{})
        script::runInstallationScript("BRWGOTFOCUS", {grid, Value(this)});
    evaluate(bGotFocus(), {Value(this)});
}

void TMdi::LostFocus() {
    Value control = script::upcall::namedValue("oControl");
    if (control.isObject()) oControl = control;
    for (const Value& grid : aBrwFocus().isArray() ? aBrwFocus().array() : Array{})
        script::runInstallationScript("BRWLOSTFOCUS", {grid, Value(this)});
    evaluate(bLostFocus(), {Value(this)});
}

// ---- members and scripts ----

bool TMdi::IsDef(const Value& name) {
    Symbol* s = core::memberName(name);
    return s && (ownSlot(s) || declared(s));
}

Value TMdi::Get(const Value& name) {
    Symbol* s = core::memberName(name);
    return s ? member(s) : Value();
}

Value TMdi::Set(const Value& name, Value value) {
    if (Symbol* s = core::memberName(name)) setMember(s, value.deref());
    return value.deref();
}

void TMdi::Prepare() {
    script::publishObject(Text("OMDI"), this);
    Text name = textOf(cVarName()).trimmed();
    if (!name.empty()) script::publishObject(name.upper(), this);
}

// With a name, that script becomes the form's. Without, the form takes the running script when it
// has none yet; a form that has its own keeps it and makes it the running one again, so that
// another script that runs Activate, or one linked with SetFunction, never takes its place.
script::TScript* TMdi::SetScript(const Value& name) {
    script::TScript* s = nullptr;
    if (name.isText() && !name.text().trimmed().empty()) {
        s = loadedScript(name.text());
        cScript = Value(name.text().trimmed().upper());
    } else if ((s = scriptOf(oScript()))) {
        makeCurrent(s);
    } else {
        s = scriptOf(callIf("GETSCRIPT", {}));
        if (textOf(cScript()).trimmed().empty()) cScript = script::upcall::namedValue("SCRPROGRAM");
    }
    if (s) oScript = Value(s);
    return s;
}

void TMdi::SetFunction(const Value& name) {
    const Text program = textOf(name).trimmed();
    script::TScript* s = loadedScript(program);
    if (!s || s->aFunctions().empty()) {
        callIf("COMPILA", {Value(program), Value(true)});
        s = loadedScript(program);
    }
    oFrom = Value(s);
}

bool TMdi::IsFunction(const Value& name) {
    script::TScript* s = scriptOf(oScript());
    return s && s->IsFunction(functionName(name));
}

void TMdi::MensajeErr(const Value& text, const Value& title) {
    core::upcall::showError(textOf(text), textOf(title));
}

Value TMdi::runIn(script::TScript& s, const Text& name, Args args) {
    Ref<script::TScript> running(&s);
    running->cError = Text();
    std::vector<Value> callArgs{Value(name)};
    for (std::size_t i = 0; i < args.count() && i < 11; ++i)
        callArgs.push_back(args.raw(i));
    Value result = script::TScript::Run(*running, Args(callArgs));
    if (!running->cError().empty())
        core::upcall::showError(running->cError(), textOf(cScript()) + "FUNCTION " + name);
    return result;
}

Value TMdi::RunScript(const Value& function, Args rest) {
    Ref<Object> hold(this);
    Prepare();
    Text name = functionName(function);
    script::TScript* s = scriptOf(oScript());
    if (!s) s = loadedScript(textOf(cScript()));
    if (!s) {
        core::upcall::showError("Script" + textOf(cScript()), "No Está Compilado en Memoria "_t);
        return Value();
    }
    oScript = Value(s);
    if (!s->IsFunction(name)) {
        core::upcall::showError("Función : "_t + name + " No Existe en  " + s->cProgram(), Text("RunScript"));
        return Value(true);
    }
    return runIn(*s, name, rest);
}

bool TMdi::ONCLOSE() {
    Text hook = textOf(cOnClose()).trimmed();
    if (hook.empty()) return true;
    script::TScript* s = scriptOf(oScript());
    if (!s) s = loadedScript(textOf(cScript()));
    if (!s) return false;
    if (!s->IsFunction(functionName(cOnClose()))) return true;
    std::vector<Value> none;
    return isTrue(RunScript(cOnClose(), Args(none)), true);
}

void TMdi::SetDefault() {
    cCancel = Value(Text("CANCEL"));
    cPreSave = Value(Text("PRESAVE"));
    cPostSave = Value(Text("POSTSAVE"));
    cLoad = Value(Text("LOAD"));
    if (oTable().isObject()) cOrderBy = send(oTable(), "cPrimary");
}

// {key, action} for the controls' key handlers; a control given as the action lends its own.
void TMdi::SetKey(Value key, Value action) {
    if (!aSetKey().isArray()) aSetKey = Value(Array{});
    if (action.isObject()) action = memberOf(action, "bAction");
    aSetKey().array().append(Value(Array{std::move(key), action}));
}

void TMdi::SetScroll(Value vMin, Value vMax, Value hMin, Value hMax) {
    aScrollSize = Value(Array{std::move(vMin), std::move(vMax), std::move(hMin), std::move(hMax)});
}

Value TMdi::NewFilter(const Value&) {
    return script::runInstallationScript("BRWNEWFILTER", {Value(this)});
}

Value TMdi::SETTABLE(Value table) {
    Ref<Object> hold(this);
    const bool opened = table.isText();
    if (opened) table = call("OPENTABLE", {table, Value(false), oDb()});
    auto* t = dynamic_cast<data::TTable*>(table.object());
    if (!t) return Value();
    Ref<data::TTable> held(t);
    oDb = t->oOdbc();
    Array columns = t->columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Array column = columns[i].array();
        Value value = t->FieldGet(Value(static_cast<long long>(i + 1)));
        Text type = textOf(column.at1(data::colType)).trimmed().upper();
        if (!type.empty() && type[0] == 'M' && value.isText()) value = Value(value.text().trimmed());
        setMember(runtime().symbol(textOf(column.at1(data::colName)).trimmed().upper().view()), value);
    }
    aFieldsTable = Value(columns.deepCopy());
    oTable = table; // its rows are held whole: no cursor is left open on the server
    return table;
}

// SETBTNBAR(nHeight, nWidth, oBar, nLeft): a bar the script built itself. The bar gets the design
// flag and the grey pane; its buttons are sized and placed one after another from nLeft and get id
// 0, so that the layout file leaves them alone; every control is marked as a bar button; the bar's
// other controls are numbered for the layout, and the bar is the parent of the controls that follow.
Value TMdi::SETBTNBAR(const Value& height, const Value& width, const Value& bar, const Value& left) {
    if (bar.isObject()) oBar = bar;
    if (!oBar().isObject()) return Value();
    Array cargo(10);
    cargo[0] = Value(true);
    setMemberOf(oBar(), "Cargo", Value(cargo));
    lBarDef = Value(true);
    if (vx::nGris.get().isNumber()) sendIf(oBar(), "SetColor", {Value(0), vx::nGris.get()});
    const long long h = number(height, 40), w = number(width, 40);
    long long x = number(left, 15);
    Value controls = memberOf(oBar(), "aControls");
    Array list = controls.isArray() ? controls.array().shallowCopy() : Array{};
    Value buttons = memberOf(oBar(), "aButtons");
    for (const Value& b : buttons.isArray() ? buttons.array() : Array{})
        if (std::none_of(list.begin(), list.end(), [&](const Value& c) { return c.object() == b.object(); }))
            list.append(b);
    for (const Value& c : list) {
        if (!c.isObject()) continue;
        Text kind = classOf(c);
        if (kind.find("BTN") != Text::npos || kind.find("XBUTT") != Text::npos) {
            setMemberOf(c, "nId", Value(0LL));
            sendIf(c, "Move", {Value(5), Value(x + 1), Value(w), Value(h)});
            x += w;
        }
        setMemberOf(c, "Cargo", Value(Text("TXBUTTON")));
    }
    callIf("AUTOID", {oBar()});
    callIf("SETWNDDEFAULT", {oBar()});
    lMdiBar = Value(true);
    return oBar();
}

void TMdi::End() {
    Ref<Object> hold(this);
    if (oWnd().isObject() && number(memberOf(oWnd(), "hWnd")) > 0) sendIf(oWnd(), "End");
}

// HandleEvent(nMsg, nWParam, nLParam): the window's own handler answers the form's window events.
Value TMdi::HandleEvent(Value message, Value wParam, Value lParam) {
    Ref<Object> hold(this);
    if (!oWnd().isObject() || number(memberOf(oWnd(), "hWnd")) <= 0) return Value();
    return send(oWnd(), "HandleEvent", {std::move(message), std::move(wParam), std::move(lParam)});
}

// A message the class does not define.
Value TMdi::otherMessage(Symbol* message, Args args) {
    Ref<Object> hold(this);
    Text name = message->name.trimmed().upper();
    if (auto v = assignment(message, args)) return *v;
    if (Value* v = ownSlot(message)) return *v;
    if (isTrue(lIsDef())) return Value();
    script::TScript* own = scriptOf(oScript());
    if (!own) own = loadedScript(textOf(cScript()));
    script::TScript* second = scriptOf(oFrom());
    if (second && !(own && own->IsFunction(name))) {
        if (!second->IsFunction(name)) {
            core::upcall::showError("FUNCION " + name + " no existe en " + second->cProgram(), Text("TMDI"));
            return Value();
        }
        Prepare();
        return runIn(*second, name, args);
    }
    return RunScript(Value(name), args);
}

// BMPGETBTN(oWnd, u2, nWidth): a ">" button to the right of a bitmap entry field, or of each such
// field of a window; answers the last button.
Value bmpGetButton(const Value& target, const Value&, const Value& widthArg) {
    const long long width = number(widthArg, 16);
    Value last;
    auto buttonFor = [&](const Value& field, long long extra) {
        const long long top = number(sendIf(field, "nTop")), left = number(sendIf(field, "nLeft"));
        const long long w = number(sendIf(field, "nWidth")), h = number(sendIf(field, "nHeight")) + extra;
        Value action = memberOf(field, "bAction");
        Value parent = memberOf(field, "oWnd");
        last = send(call("TBUTTON"), "New",
                    {Value(top), Value(left + w), Value(width), Value(h), Value(Text(">")), parent, action});
        setMemberOf(last, "bWhen", memberOf(field, "bWhen"));
        if (memberOf(field, "oFont").isObject()) sendIf(last, "SetFont", {memberOf(field, "oFont")});
    };
    if (classOf(target).find("BMPGET") != Text::npos) {
        buttonFor(target, 0);
    } else {
        // A copy: each new button joins the window's own list.
        Value controls = memberOf(target, "aControls");
        for (const Value& c : controls.isArray() ? controls.array().shallowCopy() : Array{})
            if (classOf(c).find("BMPGET") != Text::npos) buttonFor(c, 1);
    }
    sendIf(last, "ForWhen");
    return last;
}

Value TMdi::BMPGETBTN(const Value& target, const Value& u2, const Value& width) {
    return bmpGetButton(target, u2, width);
}

void bindScriptedMdi(Runtime& rt) {
    auto c = rt.defineClass<TMdi>("TMDI");
#define M(name) c.member(#name, &TMdi::name)
    M(aKeys);
    M(aSize);
    M(aSizeRestore);
    M(aBrwFocus);
    M(aMsgItem);
    M(aParam);
    M(aSayGroup);
    M(aFieldsTable);
    M(aTableLink);
    M(aSetKey);
    M(nForms);
    M(nClrPane);
    M(nClrText);
    M(cTitle);
    M(cVarName);
    M(cScript);
    M(cOnClose);
    M(cCancel);
    M(cPreSave);
    M(cPostSave);
    M(cLoad);
    M(cOrderBy);
    M(cMsgBar);
    M(oWnd);
    M(oDlg);
    M(oScript);
    M(oControl);
    M(oFrom);
    M(oFocus);
    M(oBrw);
    M(oBar);
    M(oMenu);
    M(oBtnFilter);
    M(oDb);
    M(oTable);
    M(oFontBtn);
    M(oFontBrw);
    M(aScrollSize);
    M(oFrmLink);
    M(bLostFocus);
    M(bGotFocus);
    M(bValid);
    M(lMsgError);
    M(lIsDef);
    M(lActivated);
    M(lMsgBar);
    M(lDesign);
    M(lBarDef);
    M(lBmpGetBtn);
    M(lMdiBar);
    M(lOpenTableChk);
    M(nClrText1);
    M(nClrText2);
    M(nClrText3);
    M(nClrText4);
    M(nClrText5);
    M(cClrText);
    M(cClrText1);
    M(cClrText2);
    M(cClrText3);
    M(cClrText4);
    M(cClrText5);
    M(cTextGroup);
    M(nClrPane1);
    M(nClrPane2);
    M(nClrPane3);
    M(nOption);
    M(nClrPaneBar);
    M(lVScroll);
    M(lHScroll);
    M(cFileEdit);
#undef M
    c.method("New", &TMdi::New)
        .method("Windows", &TMdi::Windows)
        .method("CreateWindow", &TMdi::CreateWindow)
        .method("SetMenu", &TMdi::SetMenu)
        .method("NewFilter", &TMdi::NewFilter)
        .method("IsDef", &TMdi::IsDef)
        .method("SetScroll", &TMdi::SetScroll)
        .method("Activate", &TMdi::Activate)
        .method("GotFocus", &TMdi::GotFocus)
        .method("LostFocus", &TMdi::LostFocus)
        .method("MensajeErr", &TMdi::MensajeErr)
        .method("IsFunction", &TMdi::IsFunction)
        .method("Get", &TMdi::Get)
        .method("Set", &TMdi::Set)
        .method("Add", &TMdi::Set)
        .method("SetMsgItem", &TMdi::SetMsgItem)
        .method("SetMsgItemText", &TMdi::SetMsgItemText)
        .method("SetMsg", &TMdi::SetMsg)
        .method(
            "RunScript",
            +[](TMdi& self, const Value& function, Args rest) { return self.RunScript(function, rest); })
        .method(
            "SetScript",
            +[](TMdi& self, const Value& name) {
                script::TScript* s = self.SetScript(name);
                return s ? Value(s) : Value();
            })
        .method("SETBTNBAR", &TMdi::SETBTNBAR)
        .method("SETTABLE", &TMdi::SETTABLE)
        .method("SetKey", &TMdi::SetKey)
        .method("SetDefault", &TMdi::SetDefault)
        .method("ViewTable", &TMdi::ViewTable)
        .method("Prepare", &TMdi::Prepare)
        .method("End", &TMdi::End)
        .method("ONCLOSE", &TMdi::ONCLOSE)
        .method("SetFunction", &TMdi::SetFunction)
        .method("Close", &TMdi::End)
        .method("HandleEvent", &TMdi::HandleEvent)
        .otherwise(+[](Object& self, Symbol* message, Args args) {
            return static_cast<TMdi&>(self).otherMessage(message, args);
        });
    rt.function("VXMDI", [](Value title, Value varName, Value fileEdit, Value windows, Value menu) {
        Value form = call("TMDI");
        return send(
            form, "New",
            {std::move(title), std::move(varName), std::move(fileEdit), std::move(windows), std::move(menu)});
    });
    rt.function("BMPGETBTN", &bmpGetButton);
}

} // namespace forms
