// The planning objects: a project (TPROJECT) with its activities (TACTIVIDAD), tasks (TTAREA) and
// variable sets (TVARS). Beyond their few members they are open: assigning a member they lack adds
// it, and a message they do not define runs the function of that name in the script named by
// cScript, with the object as its first argument. The last of each kind is kept in oVx.
//
// RunScript sends Prepare and SetScript to the object, and the handler reads lMsgError. All three
// are declared here: left to the handler, each would come back to it (and Prepare to RunScript)
// without end.
#include "core/open_members.h"
#include "core/upcalls.h"
#include "platform/xbase/binding.h"
#include "script/runner.h"
#include "script/script_class.h"
#include "script/settings.h"

namespace script {

using namespace xb;

namespace {

TScript* scriptIn(const Value& v) {
    return dynamic_cast<TScript*>(v.object());
}

class TProject : public Object {
public:
    Field<Value> cName;
    Field<Value> cProgram;
    Field<Text> cScript = Text("TPROJECT");
    Field<Value> oScript;
    Field<Value> aCodigos = Value(Array{});
    Field<Value> aVars = Value(Array{});
    Field<Value> nCantid = Value(1);
    Field<Value> nPrecio = Value(0);
    Field<Value> nTotal = Value(0);
    Field<Value> nCosto = Value(0);
    Field<Value> cTipo = Value("Producto"_t);
    Field<Value> nNivel = Value(1);
    Field<Value> dDesde = Value(Date{});
    Field<Value> dHasta = Value(Date{});
    Field<Array> aAct = Array{};
    Field<bool> lMsgError = false;

    Value New(const Value& name) {
        cName = name;
        settings::put(settings::oPry, Value(this));
        return Value(this);
    }

    Value Get(const Value& name) {
        Symbol* member = core::memberName(name);
        return member ? get(member) : Value();
    }

    // A member whose value is NIL is added when missing; either way it takes the value.
    void Set(const Value& name, Value value) {
        if (Symbol* member = core::memberName(name)) setOrAdd(member, value.deref());
    }

    // Only a member the object does not have yet is added and given the value.
    void Add(const Value& name, Value value) {
        Symbol* member = core::memberName(name);
        if (member && !has(member)) setOrAdd(member, value.deref());
    }

    bool IsDef(const Value& name) {
        Symbol* member = core::memberName(name);
        return member && !get(member).isNil();
    }

    Value Inspect() { return runInstallationScript("INSPECT", {Value(this)}); }

    bool IsFunction(const Text& name) {
        TScript* s = scriptIn(oScript());
        return s && s->IsFunction(name.trimmed().upper());
    }

    Value AddActividad(Value activity) {
        Array list = aAct();
        list.append(activity);
        aAct = list;
        return activity;
    }

    // The object's script, compiled anew under that name (cScript when none is given).
    Value SetScript(const Value& name) {
        Text program =
            name.isText() && !name.text().trimmed().empty() ? name.text().trimmed() : cScript().trimmed();
        if (program.empty()) return oScript();
        cScript = program;
        oScript = core::upcall::callByName("XCOMPILA", {Value(program)});
        return oScript();
    }

    // The script's own preparation, PREPARE, when it has one; while it runs, the functions it
    // sends to the object are not prepared again.
    Value Prepare() {
        TScript* s = scriptIn(oScript());
        if (preparing_ || !s || !s->IsFunction("PREPARE")) return Value();
        Ref<Object> hold(this);
        Ref<TScript> script(s);
        preparing_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{preparing_};
        std::vector<Value> call{Value("PREPARE"_t), Value(this)};
        return TScript::Run(*script, Args(call));
    }

    // RunScript(function, up to eleven arguments): the function of the object's script with
    // those arguments; NIL when there is no script, .T. when it has no such function.
    Value RunScript(const Value& function, Args args) {
        Ref<Object> hold(this);
        Text name = (function.isText() ? function.text() : Text()).trimmed().upper();
        if (!scriptIn(oScript())) SetScript(Value(cScript()));
        TScript* s = scriptIn(oScript());
        if (!s) {
            core::upcall::showError("Script"_t + cScript(), "No Está Compilado en Memoria "_t);
            return Value();
        }
        Ref<TScript> script(s);
        Prepare();
        if (!script->IsFunction(name)) {
            core::upcall::showError("Función : "_t + name + " No Existe ", "RunScript"_t);
            return Value(true);
        }
        script->cError = Text();
        std::vector<Value> call{Value(name)};
        for (std::size_t i = 0; i < args.count() && i < 11; ++i)
            call.push_back(args.raw(i));
        Value result = TScript::Run(*script, Args(call));
        if (!script->cError().empty())
            core::upcall::showError(script->cError(), cScript() + "FUNCTION " + name);
        return result;
    }

    // A message the class does not define: an assignment adds the member; any other runs the
    // class script's function of that name on the object.
    Value otherMessage(Symbol* message, Args args) {
        Ref<Object> hold(this);
        Text name = message->name.trimmed().upper();
        if (name.size() > 1 && name[0] == '_') return core::assignOnMessage(*this, message, args);
        if (!scriptIn(oScript())) SetScript(Value(cScript()));
        TScript* s = scriptIn(oScript());
        if (!s || !s->IsFunction(name)) {
            core::upcall::showError("FUNCTION " + name + "\r\n" + textOf(core::upcall::callStack()),
                                    "Función no existe "_t);
            return Value();
        }
        s->lNoError = !lMsgError();
        std::vector<Value> call{Value(this)};
        for (std::size_t i = 0; i < args.count(); ++i)
            call.push_back(args.raw(i));
        return RunScript(Value(name), Args(call));
    }

private:
    bool preparing_ = false;
};

class TActividad final : public TProject {
public:
    Field<Value> oPry;
    Field<Value> aTareas = Value(Array{});

    TActividad() {
        nNivel = Value(2);
        cScript = Text("TACTIVIDAD");
    }

    // Joins the given project, else the last one made.
    Value New(const Value& name, Value project) {
        if (project.isNil()) project = settings::present() ? settings::oPry.value() : Value();
        cName = name;
        oPry = project;
        aTareas = Value(Array{});
        if (auto* owner = dynamic_cast<TProject*>(project.object())) owner->AddActividad(Value(this));
        return Value(this);
    }
};

class TTarea final : public TProject {
public:
    Field<Value> oAct;

    TTarea() {
        nNivel = Value(3);
        cName = Value("TAREA"_t);
        cScript = Text("TTAREA");
    }

    Value New(const Value& name) {
        Ref<Object> hold(this);
        settings::put(settings::oTarea, Value(this));
        cName = name;
        Inspect();
        return Value(this);
    }
};

class TVars final : public TProject {
public:
    Field<Value> oProject;

    TVars() {
        nNivel = Value(2);
        cName = Value("TAREA"_t);
    }

    // The first argument is not used.
    Value New(const Value&, const Value& name) {
        settings::put(settings::oVar, Value(this));
        cName = name;
        return Value(this);
    }
};

Value nothing() {
    return Value();
}

} // namespace

void bindProjectObjects(Runtime& rt) {
    rt.defineClass<TProject>("TPROJECT")
        .member("cName", &TProject::cName)
        .member("cProgram", &TProject::cProgram)
        .member("cScript", &TProject::cScript)
        .member("oScript", &TProject::oScript)
        .member("aCodigos", &TProject::aCodigos)
        .member("aVars", &TProject::aVars)
        .member("nCantid", &TProject::nCantid)
        .member("nPrecio", &TProject::nPrecio)
        .member("nTotal", &TProject::nTotal)
        .member("nCosto", &TProject::nCosto)
        .member("cTipo", &TProject::cTipo)
        .member("nNivel", &TProject::nNivel)
        .member("dDesde", &TProject::dDesde)
        .member("dHasta", &TProject::dHasta)
        .member("aAct", &TProject::aAct)
        .member("lMsgError", &TProject::lMsgError)
        .method("New", &TProject::New, defaults("PYR"_t))
        .method(
            "End", +[](TProject&) { return nothing(); })
        .method("Get", &TProject::Get)
        .method("Set", &TProject::Set)
        .method("Add", &TProject::Add)
        .method("IsDef", &TProject::IsDef)
        .method("Inspect", &TProject::Inspect)
        .method("RunScript", &TProject::RunScript)
        .method("IsFunction", &TProject::IsFunction)
        .method("ADDACTIVIDAD", &TProject::AddActividad)
        .method("SetScript", &TProject::SetScript)
        .method("Prepare", &TProject::Prepare)
        .otherwise(&TProject::otherMessage);
    rt.defineClass<TActividad>("TACTIVIDAD", "TPROJECT")
        .member("oPry", &TActividad::oPry)
        .member("aTareas", &TActividad::aTareas)
        .method("New", &TActividad::New, defaults("PYR"_t, Value()))
        .method(
            "End", +[](TActividad&) { return nothing(); });
    rt.defineClass<TTarea>("TTAREA", "TPROJECT")
        .member("oAct", &TTarea::oAct)
        .method("New", &TTarea::New, defaults("TAREA"_t))
        .method(
            "End", +[](TTarea&) { return nothing(); });
    rt.defineClass<TVars>("TVARS", "TPROJECT")
        .member("oProject", &TVars::oProject)
        .method("New", &TVars::New, defaults(Value(), "A1"_t))
        .method(
            "End", +[](TVars&) { return nothing(); });
}

} // namespace script
