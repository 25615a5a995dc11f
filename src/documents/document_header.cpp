// Creation, members, publication and script dispatch of TDOCENC, and the module functions DOCENC,
// PUTSETKEY, ISFRMIDRUN and GENDATAEDIT.
#include "documents/document_header.h"

#include "core/open_members.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "documents/calls.h"
#include "documents/document_grid.h"
#include "documents/documents.h"
#include "documents/settings.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "script/runner.h"
#include "script/script.h"
#include "script/script_class.h"
#include "script/upcalls.h"

#include <utility>

namespace documents {

using namespace xb;

namespace {

// The documents made in this process: the counter and the list of open ones.
struct Module {
    long long counter = 0;
    Array documents;
};
Module& module() {
    return runtimeState<Module>();
}

Value emptyBlock() {
    return Value(Block::native([](Args) { return Value(); }, "{|| NIL }"));
}

script::TScript* scriptOf(const Value& v) {
    return dynamic_cast<script::TScript*>(v.object());
}

bool hasFunctions(script::TScript* s) {
    return s && !s->aFunctions().empty();
}

// The function name of a hook: trimmed, upper case, without a trailing "()".
Text functionName(const Value& v) {
    Text name = textOf(v).trimmed().upper();
    if (name.size() >= 2 && name.view().substr(name.size() - 2) == "()")
        name = name.substr(0, name.size() - 2);
    return name.trimmed();
}

TDocEnc* documentOf(const Value& v) {
    return dynamic_cast<TDocEnc*>(v.object());
}

bool windowOpen(const Value& window) {
    Value h = memberOf(window, "hWnd");
    return h.isNumber() && h.integer() > 0;
}

} // namespace

Text headerMessage(const Text& text, int number) {
    if (!core::upcall::defined("MI")) return text;
    Value v = data::call("MI", {Value(text), Value(number)});
    return v.isText() ? v.text() : text;
}

Array& documentList() {
    return module().documents;
}

long long TDocEnc::option() {
    return nOption().isNumber() ? nOption().integer() : 0;
}

void TDocEnc::setOption(long long value) {
    nOption = Value(value);
}

Value TDocEnc::columnMember(const Text& name) {
    return member(runtime().symbol(name.trimmed().upper().view()));
}

// ---- creation ----

// The members' values of a new document.
void TDocEnc::takeDefaults(const Value& title) {
    cTitle = title.isText() ? title : Value(Text());
    aFields = Value(Array{});
    cRepeat = Value(Text());
    nBtnWidth = Value(40);
    nBtnHeight = Value(40);
    lBar = Value(true);
    lDesign = Value(false);
    nCuerpo = Value(0);
    nBtnStyle = Value(1);
    nGris = vx::nGris.get();
    aGrids = Value(Array{});
    lMsgError = Value(false);
    lPrint = Value(true);
    lActivated = Value(false);
    lAutoEdit = Value(false);
    lSaved = Value(false);
    lView = Value(true);
    lFind = Value(false);
    cScope = Value(Text());
    cWhereRecord = Value(Text());
    cLoad = Value(Text("LOAD"));
    cCancel = Value(Text("CANCEL"));
    aIncremental = Value(Array{});
    cIncluir = Value(headerMessage("Incluir", 601));
    cConsultar = Value(headerMessage("Consultar", 602));
    cModificar = Value(headerMessage("Modificar", 603));
    cEliminar = Value(headerMessage("Eliminar", 604));
    cBuscar = Value(headerMessage("Buscar", 605));
    for (Field<Value>* list : {&aScrollGets, &aVxEdit, &aBtnNew, &aBtnEdit, &aKeys})
        *list = Value(Array{});
    cList = Value(Text());
    cSingular = Value(Text("Nombre Singular"));
    cSayMsgErr = Value(Text(std::string(50, ' ')));
    lOkJn = Value(false);
    lValUnique = Value(true);
    cWhereOpen = Value(Text());
    lAutoInc = Value(false);
    for (Field<Value>* right : {&lInc, &lCon, &lMod, &lEli, &lPrn})
        *right = Value(true);
    setOption(0);
    aSayGroup = Value(Array(250));
    cFileRtfOld = vx::cHelpRtf.get();
    cDsnData = vx::cDsnData.get();
    bPostRun = emptyBlock();
    bLostFocus = emptyBlock();
    bGotFocus = emptyBlock();
}

// The layout file: a name with a folder stands as given, any other is under the layouts' folder;
// a missing one comes from the installation's source folder.
Text TDocEnc::layoutFileOf(const Value& layoutFile) {
    Text file = textOf(layoutFile).trimmed();
    if (file.empty()) return file;
    const bool placed = file.find('\\') != Text::npos || file.find(':') != Text::npos;
    if (!placed) file = textOf(vx::cPathEdt.get()) + file;
    script::copyFromSourceFolder(file);
    if (script::packedStoreOn()) callIfDefined("ISFILESTD", {Value(file), Value(true)});
    return file;
}

Value TDocEnc::New(const Value& title, const Value& varName, const Value& layoutFile) {
    Ref<Object> hold(this);
    Module& m = module();
    nForms = Value(++m.counter);
    runtime().declarePublic(runtime().symbol("oDoc"));
    runtime().assign(runtime().symbol("oDoc"), Value(this));

    takeDefaults(title);

    const Text file = layoutFileOf(layoutFile);
    cFileEdt = Value(file);
    cFileEdit = Value(file);

    cVarName = varName.isText() ? Value(varName.text().trimmed()) : Value(Text());
    Prepare();
    SetScript(Value());
    m.documents.append(Value(Array{nForms(), cVarName(), Value(this)}));
    return Value(this);
}

// ---- members ----

Value TDocEnc::Get(const Value& names) {
    return joinedValues(names);
}

Value TDocEnc::GetValue(const Value& fields) {
    return joinedValues(fields);
}

Value TDocEnc::Set(const Value& name, Value value) {
    Symbol* s = core::memberName(name);
    if (!s) return Value();
    value = value.deref();
    setMember(s, value);
    Value control = member(runtime().symbol("O" + textOf(name).trimmed().upper().str()));
    if (understands(control, "VarPut")) {
        send(control, "VarPut", {value});
        sendIf(control, "Refresh");
    }
    return value;
}

Value TDocEnc::Add(const Value& name, Value value) {
    Symbol* s = core::memberName(name);
    if (!s) return Value();
    value = value.deref();
    setMember(s, value);
    return value;
}

Value TDocEnc::IsDef(const Value& name) {
    Symbol* s = core::memberName(name);
    return Value(s != nullptr && hasMember(s));
}

// SetValue(xTarget, xValue): a control shows the value (a label its text); a name sets the
// member, the field grids and, once the window stands, the control "O" + name.
Value TDocEnc::SetValue(Value target, Value value) {
    value = value.deref();
    target = target.deref();
    if (target.isObject()) {
        Class* k = target.object()->klass();
        if (k && k->isKindOf("TSAY"))
            sendIf(target, "SetText", {Value(textOf(value))});
        else if (understands(target, "VarPut")) {
            send(target, "VarPut", {value});
            sendIf(target, "Refresh");
        }
        return value;
    }
    Symbol* s = core::memberName(target);
    if (!s) return Value();
    setMember(s, value);
    for (const Value& grid : aScrollGets().isArray() ? aScrollGets().array().shallowCopy() : Array{})
        sendIf(grid, "Import", {target, value});
    if (isTrue(lActivated())) {
        Value control = member(runtime().symbol("O" + textOf(target).trimmed().upper().str()));
        if (understands(control, "VarPut")) {
            send(control, "VarPut", {value});
            sendIf(control, "Refresh");
        }
    }
    return value;
}

// ---- publication and scripts ----

// Publishes this document for the scripts that its buttons, hooks and keys run: oDoc and its
// name, its help text, and every grid's oGrid and oHead with the header's link values, so that
// with two documents open each one's scripts see its own.
Value TDocEnc::Prepare() {
    Ref<Object> hold(this);
    runtime().declarePublic(runtime().symbol("oDoc"));
    runtime().assign(runtime().symbol("oDoc"), Value(this));
    script::publishObject(textOf(cVarName()), this);
    vx::cHelpRtf = cFileRtf();
    for (const Value& grid : aGrids().isArray() ? aGrids().array().shallowCopy() : Array{})
        if (auto* g = dynamic_cast<TDocGrid*>(grid.object())) {
            Ref<TDocGrid> held(g);
            g->Prepare();
        }
    return Value(this);
}

// SetScript(cName): a name binds that script; without one the script running now. A script not
// loaded yet, or without functions, is fetched for running.
Value TDocEnc::SetScript(const Value& name) {
    Text program = textOf(name).trimmed().upper();
    if (program.empty()) {
        oScript = data::call("GETSCRIPT", {});
        Value running = script::upcall::namedValue("SCRPROGRAM");
        program = textOf(running).trimmed().upper();
        if (program.empty())
            if (script::TScript* s = scriptOf(oScript())) program = s->cProgram().trimmed().upper();
    } else {
        oScript = Value();
    }
    cScript = Value(program);
    if (!program.empty()) {
        script::TScript* s = scriptOf(oScript());
        if (!s || s->cProgram().trimmed().upper() != program || !hasFunctions(s))
            oScript = data::call("GETRUNSCRIP", {Value(program)});
    }
    return cScript();
}

// The bound script, with its functions: one found without any is fetched again from the cache.
script::TScript* TDocEnc::boundScript() {
    script::TScript* s = scriptOf(oScript());
    if (!hasFunctions(s) && !textOf(cScript()).trimmed().empty()) {
        oScript = data::call("GETRUNSCRIP", {Value(textOf(cScript()).trimmed())});
        s = scriptOf(oScript());
    }
    return s;
}

Value TDocEnc::IsFunction(const Value& name) {
    script::TScript* s = boundScript();
    return Value(s != nullptr && s->IsFunction(functionName(name)));
}

// RunScript(cFunction, u2, u3): the script's function with (document, u2, u3), the document's
// connection pending for its statements. A missing function is reported and counts as done.
Value TDocEnc::RunScript(const Value& function, Value second, Value third) {
    Ref<Object> hold(this);
    const Text name = functionName(function);
    Prepare();
    script::TScript* s = boundScript();
    if (!s || !s->IsFunction(name)) {
        core::upcall::showError(headerMessage("Función : "_t, 1131) + name +
                                    headerMessage(" No Existe ", 1132),
                                Text("RunScript"));
        return Value(true);
    }
    Ref<script::TScript> running(s);
    running->cError = Text();
    callIfDefined("SETDBSERVER", {oDb()});
    std::vector<Value> callArgs{Value(name), Value(this), std::move(second), std::move(third)};
    Value result = script::TScript::Run(*running, Args(callArgs));
    // The pending connection was the function's alone.
    callIfDefined("SETDBSERVER", {Value()});
    if (!running->cError().empty())
        core::upcall::showError(running->cError(), textOf(cScript()) + "FUNCTION " + name);
    return result;
}

// A hook run through RunScript when it is set: its answer, true when it is not set.
bool TDocEnc::hookAllows(const Value& hook) {
    if (!hook.isText() || hook.text().trimmed().empty()) return true;
    Value answer = RunScript(hook, Value(), Value());
    return !answer.isLogical() || answer.logical();
}

Value TDocEnc::Mensaje(const Value& text, const Value& title) {
    core::upcall::showError(textOf(text), title.isText() ? title.text() : textOf(cTitle()));
    return Value(false);
}

// MensajeErr(cText, cTitle): the text in the document's message label when it has one, else
// in the error box.
Value TDocEnc::MensajeErr(const Value& text, const Value& title) {
    if (windowOpen(oSayMsgErr())) {
        cSayMsgErr = Value(textOf(text));
        sendIf(oSayMsgErr(), "SetText", {cSayMsgErr()});
        sendIf(oSayMsgErr(), "Show");
        return Value(false);
    }
    return Mensaje(text, title);
}

// SetMsg(cText): the text of the window's message bar.
Value TDocEnc::SetMsg(Value text) {
    for (const Value& w : {oDlg(), oWnd()}) {
        Value bar = memberOf(w, "oMsgBar");
        if (bar.isObject()) {
            sendIf(bar, "SetMsg", {Value(textOf(text))});
            break;
        }
    }
    return text;
}

// ONCLOSE(): true without a close hook, false when the script lacks it, else the hook's answer.
Value TDocEnc::ONCLOSE() {
    const Text hook = functionName(cOnClose());
    if (hook.empty()) return Value(true);
    script::TScript* s = boundScript();
    if (!s || !s->IsFunction(hook)) return Value(false);
    Value answer = RunScript(Value(hook), Value(), Value());
    return Value(!answer.isLogical() || answer.logical());
}

Value TDocEnc::Inspect() {
    return script::runInstallationScript("INSPECT", {Value(this)});
}

Value TDocEnc::KillForms() {
    return Value();
}

Value TDocEnc::HandleEvent(Args) {
    return Value(true);
}

// A message the class does not define: an assignment adds the member; a read of one of the
// document's own members gives it; any other runs the script's function of that name with the
// message's arguments.
Value TDocEnc::otherMessage(Symbol* message, Args args) {
    Ref<Object> hold(this);
    Text name = message->name.trimmed().upper();
    if (auto v = assignment(message, args)) return *v;
    if (auto v = ownMemberMessage(message, args)) return *v;
    if (isTrue(lIsDef())) return Value();
    return runFunctionOf(name, args);
}

Value TDocEnc::runFunctionOf(const Text& name, Args args) {
    Prepare();
    SetScript(cScript());
    script::TScript* s = boundScript();
    if (!s || !s->IsFunction(name)) {
        const Text running = textOf(script::upcall::namedValue("SCRPROGRAM"));
        core::upcall::showError(name + " sin Declaración "_t + running + "\r\nVxXbase:" + textOf(cScript()),
                                "VxXbase Run:" + running + " / " + klass()->name());
        return Value(false);
    }
    Ref<script::TScript> script(s);
    script->cError = Text();
    script->lNoError = !isTrue(lMsgError());
    std::vector<Value> callArgs{Value(name)};
    for (std::size_t i = 0; i < args.count(); ++i)
        callArgs.push_back(args.raw(i));
    Value result = script::TScript::Run(*script, Args(callArgs));
    Prepare();
    if (!script->cError().empty() && isTrue(lMsgError()))
        core::upcall::showError(script->cError(), textOf(cScript()) + "FUNCTION " + name);
    return result;
}

// ---- module functions ----

namespace {

// PUTSETKEY(oDoc, oPage): the page's keys go to the document's RunKey, and so do those of every
// control on it that had a key handler of its own.
Value putSetKey(const Value& document, const Value& page) {
    if (!documentOf(document) || !page.isObject()) return Value();
    Value handler = forms::keptBlock(
        [](Args a, const forms::Kept& kept) {
            if (!a.count() || !a[0].isNumber()) return Value();
            return send(kept[0], "RunKey", {a[0]});
        },
        "{|nKey| oDoc:RunKey(nKey) }", {document});
    setMemberOf(page, "bKeyDown", handler);
    Value controls = memberOf(page, "aControls");
    for (const Value& c : controls.isArray() ? controls.array().shallowCopy() : Array{})
        if (c.isObject() && memberOf(c, "bKeyDown").isBlock()) setMemberOf(c, "bKeyDown", handler);
    return Value();
}

// ISFRMIDRUN(cIdFrm, cVarName, aList): whether an open document has that public name and id (its
// window is brought back); a list given is filled with {public name, id} of every document.
Value isDocumentRunning(const Value& id, const Value& varName, const Value& list) {
    const Text wantedId = textOf(id).trimmed().upper(), wantedName = textOf(varName).trimmed().upper();
    bool found = false;
    for (const Value& row : documentList().shallowCopy()) {
        TDocEnc* d = row.isArray() && row.array().size() >= 3 ? documentOf(row.array()[2]) : nullptr;
        if (!d) continue;
        if (list.isArray()) list.array().append(Value(Array{d->cVarName(), d->cIdFrm()}));
        if (found || !windowOpen(d->oWnd())) continue;
        if (textOf(d->cVarName()).trimmed().upper() == wantedName &&
            textOf(d->cIdFrm()).trimmed().upper() == wantedId) {
            found = true;
            Ref<TDocEnc> held(d);
            sendIf(d->oWnd(), "Restore");
            sendIf(d->oWnd(), "SetFocus");
        }
    }
    return Value(found);
}

} // namespace

void bindHeaderFunctions(Runtime& rt) {
    rt.function("DOCENC", [](Value title, Value varName, Value layout) {
        Value document = data::call("TDOCENC", {});
        return send(document, "New", {std::move(title), std::move(varName), std::move(layout)});
    });
    rt.function("PUTSETKEY", &putSetKey);
    rt.function("ISFRMIDRUN", &isDocumentRunning);
    rt.function("GENDATAEDIT", [](Args) { return Value(); });
}

} // namespace documents
