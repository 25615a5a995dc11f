#include "script/script_class.h"

#include "core/open_members.h"
#include "core/upcalls.h"
#include "platform/xbase/setting.h"
#include "script/script.h"

namespace script {

using namespace xb;

namespace {

Text message(const Text& text, int number) {
    if (!core::upcall::defined("MI")) return text;
    Value v = core::upcall::callByName("MI", {Value(text), Value(number)});
    return v.isText() ? v.text() : text;
}

Text callStack() {
    if (!core::upcall::defined("GETPROCE")) return Text();
    return textOf(core::upcall::callStack());
}

// The script object the runner ran last (it keeps it in oVx:oScriptRun).
Value lastScriptRun() {
    Object* settings = settingsObject();
    return settings ? settings->get(runtime().symbol("oScriptRun")) : Value();
}

// The script of that name compiled again and loaded; NIL when the runner cannot load it.
Value recompiled(const Text& name) {
    core::upcall::callByName("COMPILA", {Value(name), Value(true)});
    Value loaded = core::upcall::callByName("LOADSCRIPT", {Value(name)});
    return dynamic_cast<TScript*>(loaded.object()) ? loaded : Value();
}

} // namespace

void publishObject(const Text& name, Object* object) {
    Text trimmed = name.trimmed();
    if (trimmed.empty()) return;
    Symbol* s = runtime().symbol(trimmed.view());
    runtime().declarePublic(s);
    runtime().assign(s, Value(object));
}

void TVxClass::publish() {
    publishObject(textOf(cVarName()), this);
}

Value TVxClass::New(const Value& script, Value variable) {
    cVarName = variable.deref();
    cClassName = klass() ? Value(klass()->name()) : Value("TVXCLASS");
    Text name = textOf(script).trimmed();
    if (!name.empty()) {
        core::upcall::runScript(name.view(), {Value(this)});
        oScript = lastScriptRun();
        cScript = Value(name);
    } else {
        oScript = lastScriptRun();
        auto* s = dynamic_cast<TScript*>(oScript().object());
        cScript = s ? Value(s->cProgram()) : Value();
    }
    publish();
    return Value(this);
}

void TVxClass::Add(const Value& name, Value value) {
    if (Symbol* member = core::memberName(name)) setOrAdd(member, value.deref());
}

Value TVxClass::Get(const Value& name) {
    Symbol* member = core::memberName(name);
    return member ? get(member) : Value();
}

bool TVxClass::IsDef(const Value& name) {
    Symbol* s = core::memberName(name);
    if (!s) return false;
    lIsDef = true;
    Class* c = klass();
    bool answers = c && c->find(s) != nullptr;
    lIsDef = false;
    return answers;
}

Value TVxClass::otherMessage(Symbol* messageName, Args args) {
    Ref<Object> hold(this);
    Text name = messageName->name.trimmed().upper();
    if (name.size() > 1 && name[0] == '_') {
        setOrAdd(runtime().symbol(name.view().substr(1)), args[0]);
        return Value();
    }
    if (lIsDef()) return Value();
    publish();
    Text program = textOf(cScript());
    auto* s = dynamic_cast<TScript*>(oScript().object());
    if (!s || !s->IsFunction(name)) {
        oScript = recompiled(program);
        s = dynamic_cast<TScript*>(oScript().object());
        Text stack = callStack();
        core::upcall::showError(
            message("REQUIERE COMPILAR ", 1020) + program + "\r\n" + message("Funcion ", 1021) + name, stack);
        core::upcall::showError("FUNCTION " + name + "\r\n" + stack, message("Funcion no existe: ", 1022));
    }
    if (s && s->IsFunction(name)) {
        Ref<TScript> script(s);
        script->lNoError = !lMsgError();
        std::vector<Value> call{Value(name)};
        for (std::size_t i = 0; i < args.count() && i < 11; ++i)
            call.push_back(args.raw(i));
        Value result = TScript::Run(*script, Args(call));
        publish();
        if (!script->cError().empty() && lMsgError())
            core::upcall::showError(script->cError(),
                                    message("Programa", 1023) + program + "\r\nFunction: " + name);
        return result;
    }
    core::upcall::alert(name, message("Programa no está en ejecución"_t, 1024) + program);
    return Value();
}

void bindScriptClass(Runtime& rt) {
    auto members = [](auto builder) {
        builder.member("cScript", &TVxClass::cScript)
            .member("cVarName", &TVxClass::cVarName)
            .member("lIsDef", &TVxClass::lIsDef)
            .member("lMsgError", &TVxClass::lMsgError)
            .member("aTablesH", &TVxClass::aTablesH)
            .member("oScript", &TVxClass::oScript)
            .member("cClassName", &TVxClass::cClassName)
            .method("New", &TVxClass::New)
            .method("Add", &TVxClass::Add)
            .method("Get", &TVxClass::Get)
            .method("Set", &TVxClass::Set)
            .method("IsDef", &TVxClass::IsDef)
            .method("ClassName", &TVxClass::ClassName)
            .method({"Close", "End"}, &TVxClass::End)
            .otherwise(&TVxClass::otherMessage);
    };
    members(rt.defineClass<TVxClass>("TVXCLASS"));
    rt.defineClass<THtml>("THTML", "TVXCLASS")
        .member("aTablesH", &TVxClass::aTablesH)
        .otherwise(
            +[](Object& self, Symbol* m, Args a) { return static_cast<TVxClass&>(self).otherMessage(m, a); });
}

} // namespace script
