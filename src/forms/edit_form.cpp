// VXEDIT's creation, its members, and the hooks and script functions it runs.
#include "forms/edit_form.h"

#include "core/open_members.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/values.h"
#include "forms/settings.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "script/runner.h"
#include "script/script.h"
#include "script/script_class.h"
#include "script/upcalls.h"

#include <utility>

namespace forms {

using namespace xb;

namespace {

// What the module keeps for the process: the form list, every form object, the counter and the
// parent of dialogs. Whether a form is made as a window is the form's own (madeAsWindow).
struct Module {
    // Each row is {number, public name, form}, appended by New and searched by formNumbered.
    Array forms;
    Array objects;
    std::vector<Text> closedNames;
    // Counts the forms New has made; the value after the increment becomes the form's nNumEdit, so
    // numbers start at 1 and none is given twice.
    long long counter = 0;
    Value dialogParent;
    bool classBuilt = false;
    Value errorSave, helpRtf; // read from oVx once, when the class is first built
};
Module& module() {
    return runtimeState<Module>();
}

Text callStack() {
    return core::upcall::defined("GETPROCE") ? textOf(core::upcall::callStack()) : Text();
}

script::TScript* scriptOf(const Value& v) {
    return dynamic_cast<script::TScript*>(v.object());
}

// The script of that name from the runner's cache (made current), or null.
script::TScript* cachedScript(const Text& name) {
    // GETSCRIPT's answer counts only when its program name matches, ignoring case and outer
    // spaces, so a different script is never taken for the one asked for. A blank name, or a
    // runtime without GETSCRIPT, gives null.
    if (name.trimmed().empty() || !core::upcall::defined("GETSCRIPT")) return nullptr;
    script::TScript* s = scriptOf(call("GETSCRIPT", {Value(name.trimmed())}));
    return s && s->cProgram().trimmed().upper() == name.trimmed().upper() ? s : nullptr;
}

// The script compiled again and made current; null when the runner cannot load it.
script::TScript* recompiled(const Text& name) {
    call("COMPILA", {Value(name), Value(true)});
    return cachedScript(name);
}

// The function name of a hook or script call: trimmed, upper case, without a trailing "()".
Text functionName(const Value& v) {
    // " preSave() " becomes "PRESAVE". The last trim matters for "Save ()", which is "SAVE " once
    // the brackets are cut.
    Text name = textOf(v).trimmed().upper();
    if (name.size() >= 2 && name.view().substr(name.size() - 2) == "()")
        name = Text(name.view().substr(0, name.size() - 2));
    return name.trimmed();
}

} // namespace

Array& formObjects() {
    return module().objects;
}

std::vector<Text>& closedFormNames() {
    return module().closedNames;
}

Value dialogParent() {
    return module().dialogParent;
}

Array& formList() {
    return module().forms;
}

VxEdit* formNumbered(long long number) {
    // Rows that are no array or have fewer than three elements are passed over. Null means that no
    // row has the number, or that the third element of the row found is no VxEdit.
    for (const Value& row : module().forms) {
        if (!row.isArray() || row.array().size() < 3) continue;
        if (row.array()[0].isNumber() && row.array()[0].integer() == number)
            return dynamic_cast<VxEdit*>(row.array()[2].object());
    }
    return nullptr;
}

VxEdit::VxEdit() {
    Module& m = module();
    // oVx is read for the first form only. Later forms take the same two values, even if oVx has
    // changed since.
    if (!m.classBuilt) {
        m.classBuilt = true;
        m.errorSave = vx::lErrorSave.get();
        m.helpRtf = vx::cHelpRtf.get();
    }
    lErrorSave = m.errorSave;
    cFileRtfOld = m.helpRtf;
    aSayGroup = Value(Array(250));
    bPostRun = Value(Block::native([](Args) { return Value(); }, "{|| NIL }"));
    bResized = Value(Block::native([](Args) { return Value(); }, "{|| NIL }"));
}

// ---- the form's own members ----

long long VxEdit::option() {
    Value v = member(runtime().symbol("nOption"));
    return v.isNumber() ? v.integer() : 0;
}

void VxEdit::setOption(long long value) {
    setMember(runtime().symbol("nOption"), Value(value));
}

void VxEdit::publish() {
    script::publishObject(textOf(cVarPublic()), this);
}

// ---- creation ----

Value VxEdit::New(Value title, const Value& layoutFile, Value publicName, const Value& createWindow,
                  Value dialog, Value parent, const Value&, const Value&) {
    Ref<Object> hold(this);
    Module& m = module();
    kit::showWaitCursor();
    vx::oForm = Value(this);
    if (publicName.isText()) cVarName = Value(publicName.text().trimmed());

    // A form opened from a list browser shown as a dialog is a dialog itself.
    nNumLbx = vx::nNumLbx.get();
    if (core::upcall::defined("GETVXLBX")) oVxLbx = call("GETVXLBX", {nNumLbx()});
    // Only a NIL `dialog` is taken from the browser; an explicit .F. stays .F.
    if (dialog.isNil() && oVxLbx().isObject()) dialog = send(oVxLbx(), "lDialog");

    if (!title.isText()) title = Value(Text("VxEdit Class"));
    bool window = isTrue(createWindow);
    bool asDialog = isTrue(dialog);
    if (!publicName.isText()) publicName = Value(Text("oVxEdit"));
    vx::lBotar = Value(true);
    if (vx::aLevel.get().isNil()) vx::aLevel = Value(Array{});
    madeAsWindow = !asDialog;
    if (core::upcall::defined("GETFROMVAR")) title = call("GETFROMVAR", {title});
    ++m.counter;
    m.dialogParent = std::move(parent);

    script::upcall::setNamedValue("lRunBtn", Value(false));
    vx::oFocus = Value();
    vx::aId = Value(Array{});

    lDialog = Value(asDialog);
    aVars = Value(Array{});
    lAutomatic = Value(true);
    cFileEdit = Value(Text());
    cFindNoEnter = Value(Text());
    cFind = Value(Text("FRMFIND"));
    setOwn(runtime().symbol("aBtnMnu"), Value(Array{}));
    vx::lLbxDialog = Value(asDialog);
    if (layoutFile.isText() && !layoutFile.text().trimmed().empty()) {
        Text file = layoutFile.text();
        // A name with "\" or ":" is already a path and stays as it is. Otherwise the layout folder
        // goes in front with no separator added: "FORMS\" and "CLIENT.EDT" give
        // "FORMS\CLIENT.EDT", so cPathEdt must end in one.
        bool placed = file.view().find('\\') != std::string_view::npos ||
                      file.view().find(':') != std::string_view::npos;
        cFileEdit = Value(placed ? file : textOf(vx::cPathEdt.get()) + file);
    }

    nMode = Value(0);
    nMaxButtons = Value(10);
    aBtnActive = Value(Array(10));
    setOption(0);
    aIncremental = Value(Array{});
    cFile = cFileEdit();
    cTitle = title;
    lChange = Value(false);
    lMultiple = Value(false);
    lSaveHead = Value(false);
    lAutoInclude = Value(true);
    lActivated = Value(false);
    lIsDef = Value(false);
    lMsgError = Value(true);
    aScrollGets = Value(Array{});
    lCancel = Value(false);
    lFound = Value(false);
    lDlg = Value(true);
    lDesign = Value(false);
    lEdit = Value(true);
    for (Field<Value>* list :
         {&aButtons, &aOpcButtons, &aEditButtons, &aVxEdit, &aTableLink, &aMemo, &aRepeatget})
        *list = Value(Array{});
    // Until they are replaced, these hooks answer .T. and so refuse nothing. Set evaluates bSet
    // only while it is a block.
    auto yes = [] { return Value(Block::native([](Args) { return Value(true); }, "{|| .T. }")); };
    bEnd = yes();
    bSet = yes();
    bInit = yes();
    lMdi = Value(false);
    lEscClose = Value(true);
    // Key 121 is F10; its row in aSetKey pairs the key with a block that sends RunKey to this
    // form. aSetKey must be an array by now, since New only appends to it.
    Value f10 = formBlock(
        *this, [](VxEdit& f, Args) { return send(Value(&f), "RunKey", {Value(121)}); },
        "{|| oForm:RunKey(121) }");
    aSetKey().array().append(Value(Array{Value(121), f10}));
    // The topic is the layout file's bare name: "C:\FORMS\CLIENT.EDT" becomes "CLIENT.EDT", then
    // "CLIENT". The folder is cut first, so that a dot in a folder's name is not taken for the
    // start of the extension.
    Text topic = textOf(cFileEdit());
    if (std::size_t cut = topic.view().find_last_of("\\/:"); cut != std::string_view::npos)
        topic = Text(topic.view().substr(cut + 1));
    if (std::size_t dot = topic.view().rfind('.'); dot != std::string_view::npos)
        topic = Text(topic.view().substr(0, dot));
    cTopic = Value(topic);
    setOwn(runtime().symbol("cPostSave"), Value(Text()));
    cCancel = Value(Text());
    cPreSave = Value(Text());
    cDelete = Value(Text("DELETE"));
    cPrint = Value(Text("PRINT"));

    // The window is created before New sets oScript, cVarPublic and nNumEdit, so CreateWindow
    // cannot count on what New puts in them. oVx:oForm already points to the form.
    if (window) send(Value(this), "CreateWindow");

    // The form takes the script running now, or the one named beforehand from the cache.
    if (script::TScript* named = cachedScript(textOf(cScript()))) {
        oScript = Value(named);
    } else {
        // Without a cached script of the name in cScript, GETSCRIPT with no argument gives the
        // running one, and cScript is overwritten so that name and script agree.
        oScript = call("GETSCRIPT", {});
        cScript = script::upcall::namedValue("SCRPROGRAM");
    }

    cVarPublic = Value(textOf(publicName).trimmed().upper());
    runtime().declarePublic(runtime().symbol("oFrm"));
    runtime().assign(runtime().symbol("oFrm"), Value(this));
    nNumEdit = Value(m.counter);
    // The number in this row equals nNumEdit, by which formNumbered finds the form again. Both
    // lists hold the form itself, so it stays alive while it is in them.
    m.forms.append(Value(Array{Value(m.counter), publicName, Value(this)}));
    m.objects.append(Value(this));
    publish();
    runtime().declarePublic(runtime().symbol("oBody"));
    runtime().assign(runtime().symbol("oBody"), Value());
    return Value(this);
}

Value VxEdit::SetScript(const Value& name) {
    Text program = textOf(name).trimmed().upper();
    if (program.empty()) {
        // Without a name the form binds the script running now, under that script's name, so
        // that its messages and errors name the program.
        script::TScript* running =
            core::upcall::defined("GETSCRIPT") ? scriptOf(call("GETSCRIPT", {})) : nullptr;
        if (running) oScript = Value(running);
        program = running ? running->cProgram().trimmed().upper()
                          : textOf(script::upcall::namedValue("SCRPROGRAM")).trimmed().upper();
        cScript = Value(program);
        return cScript();
    }
    cScript = Value(program);
    if (script::TScript* s = cachedScript(program)) oScript = Value(s);
    return cScript();
}

// ---- blocks over the form ----

Value formBlock(VxEdit& form, std::function<Value(VxEdit&, Args)> body, const char* text,
                std::vector<Value> also) {
    // The lambda captures a bare pointer, which does not keep the form alive. The form therefore
    // also goes first among the values handed to the block, and the Ref holds it while the body
    // runs.
    VxEdit* f = &form;
    also.insert(also.begin(), Value(f));
    return Value(Block::native(
        [f, body = std::move(body)](Args a) {
            Ref<VxEdit> hold(f);
            return body(*f, a);
        },
        text, std::move(also)));
}

// ---- member access ----

Value VxEdit::Add(const Value& name, Value value) {
    if (Symbol* s = core::memberName(name)) setMember(s, value.deref());
    return value.deref();
}

Value VxEdit::Get(const Value& name) {
    Symbol* s = core::memberName(name);
    return s ? member(s) : Value();
}

bool VxEdit::IsDef(const Value& name) {
    Symbol* s = core::memberName(name);
    return s && hasMember(s);
}

Value VxEdit::Set(const Value& name, Value value, const Value& refresh) {
    Symbol* s = core::memberName(name);
    if (!s) return Value();
    value = value.deref();
    // The member changes first, so that bSet, the control and the grids are told of a value the
    // form already has.
    setMember(s, value);
    if (bSet().isBlock()) {
        std::vector<Value> told{name, value};
        bSet().block()(Args(told));
    }
    // The last argument is .F. because the member is already set; VarPut then only updates the
    // control.
    if (isTrue(refresh)) VarPut(name, value, Value(false));
    for (const Value& grid : aScrollGets().array())
        if (understands(grid, "SetFromForm")) send(grid, "SetFromForm", {name, value});
    return value;
}

Value VxEdit::VarPut(const Value& name, Value value, const Value& set) {
    Symbol* s = core::memberName(name);
    if (!s) return Value();
    value = value.deref();
    if (isTrue(set, true)) setMember(s, value);
    // The control is the member named "O" plus the field name: "CODE" has its control in "OCODE".
    // Without one that understands VarPut, the screen stays as it is.
    Value control = member(runtime().symbol("O" + textOf(name).trimmed().str()));
    if (understands(control, "VarPut")) {
        send(control, "VarPut", {value});
        send(control, "Refresh");
    }
    return value;
}

Value VxEdit::PutVar(const Value& name, Value value, Value control) {
    Text upper = textOf(name).trimmed().upper();
    Symbol* s = upper.empty() ? nullptr : runtime().symbol(upper.view());
    value = value.deref();
    if (s && hasMember(s)) setMember(s, value);
    if (!control.isObject()) control = member(runtime().symbol("O" + upper.str()));
    if (!control.isObject()) return value;
    // Text goes to an object without VarPut, such as a label, through SetText. A check box is left
    // out of that, and takes the value only if it understands VarPut.
    bool checkBox = control.object()->klass() && control.object()->klass()->isKindOf("TCHECKBOX");
    if (value.isText() && !checkBox && !understands(control, "VarPut")) {
        send(control, "SetText", {value});
    } else if (understands(control, "VarPut")) {
        send(control, "VarPut", {value});
        send(control, "Refresh");
    }
    return value;
}

// One name gives its member's value; several, separated by "," or "+", their values as text joined.
Value VxEdit::GetValue(const Value& fields) {
    return joinedValues(fields);
}

Value VxEdit::GetPos(const Value& name) {
    // The message is shown on every call, and the position is still worked out: 1 for the first
    // name, 0 when it is not found.
    core::upcall::showError(callStack(), message("Método GetPos(), Derogado"_t, 1130));
    Text wanted = textOf(name).trimmed().upper();
    const Array list = aVars().isArray() ? aVars().array() : Array{};
    for (std::size_t i = 0; i < list.size(); ++i)
        if (textOf(list[i]).trimmed().upper() == wanted) return Value(static_cast<long long>(i + 1));
    return Value(0);
}

void VxEdit::Release() {
    aVars = Value(Array{});
}

// ---- hooks and scripts ----

void VxEdit::SetDefault() {
    cCancel = Value(Text("CANCEL"));
    cPreSave = Value(Text("PRESAVE"));
    setMember(runtime().symbol("cPostSave"), Value(Text("POSTSAVE")));
    cLoad = Value(Text("LOAD"));
    if (oTable().isObject()) cOrderBy = send(oTable(), "cPrimary");
}

Value VxEdit::SetDefValue() {
    return script::runInstallationScript("FRMSETDEFAULT", {Value(this)});
}

void VxEdit::Prepare() {
    publish();
    vx::oForm = Value(this);
}

// RunScr(hook): a text names a function of the form's script, run with the form; a block is
// evaluated with the form. oTable and oVxEdit are private variables while it runs. An empty hook
// and any answer that is no logical count as .T.; a function that fails is shown and counts as .F.
Value VxEdit::RunScr(Value hook) {
    Ref<Object> hold(this);
    hook = hook.deref();
    Runtime& rt = runtime();
    // The scope must be open before the two private variables are declared, so that they belong to
    // this call and end with it on each return path.
    CallScope scope(rt.symbol("RUNSCR"), Args(), true);
    rt.declarePrivate(rt.symbol("oTable"), oTable());
    rt.declarePrivate(rt.symbol("oVxEdit"), Value(this));
    Value result;
    if (hook.isText() && !hook.text().trimmed().empty()) {
        Text name = functionName(hook);
        Text program = textOf(cScript()).trimmed();
        script::TScript* s = scriptOf(oScript());
        if (!s || !s->IsFunction(name)) {
            // The script is compiled again at most once, when the bound one lacks the function, so
            // that a function added since can be found. A failed load leaves oScript unchanged, so
            // the function is checked once more below.
            if (script::TScript* again = recompiled(program)) oScript = Value(again);
            s = scriptOf(oScript());
            if (!s) {
                core::upcall::showError("FUNCTION " + name + " no existe en " + program, Text("RunScr"));
                return Value(false);
            }
        }
        if (!s->IsFunction(name)) {
            core::upcall::showError("FUNCTION " + name + " no existe en " + s->cProgram(), Text("RunScr"));
            return Value(false);
        }
        // SCRRUN gets only the program and the form; the function's name travels in
        // SCRRUNFUNCTION, which must be set before the call.
        script::upcall::setNamedValue("SCRRUNFUNCTION", Value(name));
        // The reference keeps the script alive if the hook binds another one to the form, and the
        // cleared cError ensures that an error read afterwards comes from this run.
        Ref<script::TScript> running(s);
        running->cError = Text();
        result = call("SCRRUN", {Value(s->cProgram()), Value(this)});
        // A hook that fails is shown, and refuses what it was asked to allow.
        if (!running->cError().empty()) {
            core::upcall::showError(running->cError(), message("Programa", 1023) + running->cProgram() +
                                                           "\r\nFunction: " + name);
            return Value(false);
        }
    } else if (hook.isBlock()) {
        std::vector<Value> form{Value(this)};
        result = hook.block()(Args(form));
    } else {
        return Value(true);
    }
    return result.isLogical() ? result : Value(true);
}

// RunScript(function, second, third): the function runs with (form, second, third) in state 0,
// the form's connection pending for its statements.
Value VxEdit::RunScript(const Value& function, Value second, Value third) {
    Ref<Object> hold(this);
    Text name = functionName(function);
    setOption(0);
    Prepare();
    script::TScript* s = scriptOf(oScript());
    // Unlike RunScr, this does not compile again: a function missing from the bound script is
    // shown and answered with .T.
    if (!s || !s->IsFunction(name)) {
        core::upcall::showError(message("Función : "_t, 1131) + name + message(" No Existe ", 1132),
                                Text("RunScript"));
        return Value(true);
    }
    Ref<script::TScript> running(s);
    running->cError = Text();
    if (core::upcall::defined("SETDBSERVER")) call("SETDBSERVER", {oDb()});
    std::vector<Value> callArgs{Value(name), Value(this), std::move(second), std::move(third)};
    Value result = script::TScript::Run(*running, Args(callArgs));
    // The pending connection was the function's alone: later statements choose their own.
    if (core::upcall::defined("SETDBSERVER")) call("SETDBSERVER", {Value()});
    // An error is shown, but the function's own answer is still returned; RunScr would answer .F.
    // here.
    if (!running->cError().empty())
        core::upcall::showError(running->cError(), textOf(cScript()) + "FUNCTION " + name);
    return result;
}

// A message the class does not define.
Value VxEdit::otherMessage(Symbol* messageName, Args args) {
    Ref<Object> hold(this);
    Text name = messageName->name.trimmed().upper();
    // Assignments and the form's own members are settled first; only a message that is neither
    // counts as a function of the form's script.
    if (auto v = assignment(messageName, args)) return *v;
    if (auto v = ownMemberMessage(messageName, args)) return *v;
    // With lIsDef set, an unknown message quietly gives NIL instead of running or compiling a
    // script.
    if (isTrue(lIsDef())) return Value();
    cName = Value(Text());
    nPos = Value(0);
    Symbol* publicName = runtime().symbol(textOf(cVarPublic()).trimmed().view());
    // The public name is released and then published anew, so that it refers to this form while
    // the function runs.
    if (!textOf(cVarPublic()).trimmed().empty()) runtime().releaseVariable(publicName);
    publish();

    Text program = textOf(cScript()).trimmed();
    script::TScript* s = cachedScript(program);
    if (s) oScript = Value(s);
    if (!s || !s->IsFunction(name)) {
        if (script::TScript* again = recompiled(program)) oScript = Value(again);
        s = scriptOf(oScript());
        // After this message the method goes on: no function is run, the alert at the end is shown
        // too, and the answer is NIL.
        if (!s || !s->IsFunction(name))
            core::upcall::showError(message("REQUIERE COMPILAR ", 1020) + program + "\r\n" +
                                        message("Funcion ", 1021) + name + "\r\n" + callStack(),
                                    message("Funcion no existe: ", 1022));
    }
    if (s) {
        if (core::upcall::defined("RESTOREEDIT")) call("RESTOREEDIT", {nNumEdit(), Value(this)});
        if (s->IsFunction(name)) {
            Ref<script::TScript> running(s);
            running->cError = Text();
            // lNoError is the reverse of lMsgError, so with lMsgError .F. the check after the run
            // stays silent too.
            running->lNoError = !isTrue(lMsgError(), true);
            std::vector<Value> callArgs{Value(name)};
            // At most 11 arguments go on after the function's name; a twelfth is dropped. They are
            // passed raw, without a deref here.
            for (std::size_t i = 0; i < args.count() && i < 11; ++i)
                callArgs.push_back(args.raw(i));
            Value result = script::TScript::Run(*running, Args(callArgs));
            // Publishes again, since the function may have put another form under the same name.
            publish();
            if (!running->cError().empty() && isTrue(lMsgError(), true))
                core::upcall::showError(running->cError(),
                                        message("Programa", 1023) + program + "\r\nFunction: " + name);
            return result;
        }
    }
    core::upcall::alert(name, message("Programa no está en ejecución"_t, 1024) + program);
    return Value();
}

} // namespace forms
