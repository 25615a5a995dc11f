// TVxClass: the base of the objects bound to a named script. A message the class does not define
// runs the script's function of that name on the object; assigning a member the object lacks adds
// it to the class, as on the settings object.
#pragma once

#include "platform/xbase/runtime.h"

#include <utility>

namespace script {

// Publishes an object under a public variable of that name (trimmed); an empty name publishes
// nothing. Objects bound to a script publish themselves so again on every dispatch.
void publishObject(const xb::Text& name, xb::Object* object);

class TVxClass : public xb::Object {
public:
    xb::Field<xb::Value> cScript;
    xb::Field<xb::Value> cVarName;
    xb::Field<bool> lIsDef = false;
    xb::Field<bool> lMsgError = false;
    xb::Field<xb::Value> aTablesH = xb::Value(xb::Array{});
    xb::Field<xb::Value> oScript;
    xb::Field<xb::Value> cClassName = xb::Value("TVXCLASS");

    xb::Value New(const xb::Value& script, xb::Value variable);
    void Add(const xb::Value& name, xb::Value value);
    xb::Value Get(const xb::Value& name);
    void Set(const xb::Value& name, xb::Value value) { Add(name, std::move(value)); }
    bool IsDef(const xb::Value& name);
    xb::Value ClassName() { return cClassName(); }
    xb::Value End() { return xb::Value(); }
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

private:
    void publish();
};

// An HTML page object of the same kind.
class THtml final : public TVxClass {};

void bindScriptClass(xb::Runtime& runtime);
void bindConditionEditor(xb::Runtime& runtime); // TWHERE
void bindProjectObjects(xb::Runtime& runtime);  // TPROJECT, TACTIVIDAD, TTAREA, TVARS

} // namespace script
