// TWHERE: the condition being edited over a list of tables. The editor itself is the
// installation's script "BRWSETWHERE", which gets the object and fills cWhere.
#include "core/upcalls.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/error.h"
#include "script/runner.h"
#include "script/script_class.h"

namespace script {

using namespace xb;

namespace {

class TWhere final : public TVxClass {
public:
    Field<Value> cWhere = Value(Text()), cSql = Value(Text());
    Field<Value> aTablas = Value(Array{});
    Field<Value> oFrm;

    Value New(const Value&) {
        Ref<Object> hold(this);
        cClassName = Value("TWHERE"_t);
        runInstallationScript("BRWSETWHERE", {Value(this)});
        return Value(this);
    }

    // An assignment adds the member; any other message the class lacks is a script error.
    Value otherMessage(Symbol* message, Args args) {
        const Text name = message->name.trimmed().upper();
        if (name.size() > 1 && name[0] == '_') {
            setOrAdd(runtime().symbol(name.view().substr(1)), args.count() ? args[0] : Value());
            return args.count() ? args[0] : Value();
        }
        core::upcall::showError("Variable " + name + " no Existe, Class TdataSet", "TWHERE"_t);
        return unknownMessage(className(), name, args);
    }
};

} // namespace

void bindConditionEditor(Runtime& rt) {
    rt.defineClass<TWhere>("TWHERE", "TVXCLASS")
        .member("cWhere", &TWhere::cWhere)
        .member("cSql", &TWhere::cSql)
        .member("aTablas", &TWhere::aTablas)
        .member("oFrm", &TWhere::oFrm)
        .method("New", &TWhere::New)
        .method(
            "Save", +[](TWhere&) { return true; })
        .method(
            "End", +[](TWhere&) { return true; })
        .method(
            "HandleEvent", +[](TWhere&) { return Value(); })
        .otherwise(&TWhere::otherMessage);
}

} // namespace script
