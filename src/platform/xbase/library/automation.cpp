// The automation object class of the scripts (TOLEAUTO), CREATEOBJECT, and the servers registered
// by program id. A message to an automation object goes to its server by name; an assignment
// ("_NAME") is a property put. A server's fault becomes the automation error, whose error block may
// give the value the call answers.
#include "platform/xbase/library/automation.h"

#include "platform/xbase/library/library.h"

#include <map>
#include <utility>

namespace xb {

namespace {

using automation::Dispatch;
using automation::DispatchRef;

class AutomationObject : public Object {
public:
    DispatchRef server;
    Field<Text> cClassName; // the server's name for the object's kind

    Value New(const Text& progId);
};

struct Servers {
    std::map<std::string, automation::Factory, std::less<>> byId; // upper-case program id
};
Servers& servers() {
    static Servers all; // registered while binding, for the life of the process
    return all;
}

// The automation error for a fault of `operation`; the error block's answer is the result.
Value raised(const Text& operation, const automation::Fault& f, Args args = {}) {
    ErrorInfo e;
    e.genCode = automation::EG_OLEEXCEPTION;
    e.subsystem = automation::kSubsystem;
    e.operation = operation;
    e.description = "Error de automatización: "_t + f.description;
    e.args.assign(args.begin(), args.end());
    return substitute(e);
}

Value AutomationObject::New(const Text& progId) {
    try {
        server = automation::create(progId.view());
        cClassName = server->typeName();
    } catch (const automation::Fault& f) {
        return raised(progId, f);
    }
    return Value(this);
}

// Any message the class does not define: a property's value, a method's result, or (with "_") an
// assignment. The server answers with plain values or with further server objects.
Value send(AutomationObject& self, Symbol* message, Args args) {
    Ref<Object> hold(&self);
    DispatchRef server = self.server;
    const Text& name = message->name;
    const bool assignment = !name.empty() && name.view()[0] == '_';
    const Text member = (assignment ? name.substr(1) : name).upper();
    if (!server)
        return raised(member, automation::Fault{"el objeto no está conectado a su servidor"_t}, args);
    try {
        if (assignment) {
            server->put(member, args[0]);
            return args[0];
        }
        return server->invoke(member, args);
    } catch (const automation::Fault& f) {
        return raised(server->typeName() + ":" + member, f, args);
    }
}

Value createObject(const Text& progId) {
    Ref<AutomationObject> o(new AutomationObject());
    o->setClass(runtime().findClass("TOLEAUTO"));
    return o->New(progId);
}

} // namespace

namespace automation {

Value wrap(DispatchRef object) {
    if (!object) return Value();
    Ref<AutomationObject> o(new AutomationObject());
    o->setClass(runtime().findClass("TOLEAUTO"));
    o->cClassName = object->typeName();
    o->server = std::move(object);
    return Value(o);
}

void registerServer(std::string_view progId, Factory factory) {
    servers().byId[Text(progId).upper().str()] = std::move(factory);
}

DispatchRef create(std::string_view progId) {
    auto it = servers().byId.find(Text(progId).upper().str());
    if (it == servers().byId.end())
        fault("no se puede crear el objeto "_t + Text(progId) + ": no hay tal servidor");
    return it->second();
}

} // namespace automation

void bindAutomation(Runtime& rt) {
    rt.defineClass<AutomationObject>("TOLEAUTO")
        .member("cClassName", &AutomationObject::cClassName)
        .method("New", &AutomationObject::New)
        .otherwise([](Object& self, Symbol* message, Args args) {
            return send(static_cast<AutomationObject&>(self), message, args);
        });
    rt.function({"CREATEOBJECT"}, &createObject);
}

} // namespace xb
