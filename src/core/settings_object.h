// The settings object oVx (class TPublic) and its sisters TVAR and TParam: open property bags.
// Assigning a member that the object lacks adds it to the class, so every object of the class
// answers it from then on; reading a member never assigned gives NIL. TPublic and TParam also keep
// a list of names (aVars, nPos, cName) that only their list messages use.
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

class NameList : public xb::Object {
public:
    xb::Field<xb::Value> aVars = xb::Value(xb::Array{});
    xb::Field<xb::Value> nPos = xb::Value(0);
    xb::Field<xb::Value> cName = xb::Value(xb::Text());

    xb::Value Add(const xb::Value& name, const xb::Value& value);
    xb::Value Del(const xb::Value& name);
    xb::Value Get(const xb::Value& name);
    xb::Value Set(const xb::Value& name, const xb::Value& value);
    long long GetPos(xb::Value name);
    xb::Value Release();
    bool IsDef(const xb::Value& name);
    long long nCount();
    xb::Array Save();
    void Restore(xb::Value names);

protected:
    xb::Array names();
};

class TPublic : public NameList {
public:
    xb::Field<xb::Value> lAutomatic = xb::Value(false);

    xb::Value New(bool automatic);
    xb::Value End() { return Release(); }
    xb::Value Clone();
    xb::Value Inspect();
};

class TVar : public xb::Object {
public:
    xb::Field<xb::Value> cMethod;
    xb::Field<xb::Value> cFile;
    xb::Field<xb::Value> cIdUser;
    xb::Field<xb::Value> lSaved = xb::Value(false);

    xb::Value New(const xb::Value&) { return xb::Value(this); } // the method ("GET") is not kept
    bool End() { return true; }
    xb::Value Get(const xb::Value& name);
    xb::Value Set(const xb::Value& name, const xb::Value& value);
    xb::Value Del(const xb::Value& name);
    bool IsDef(const xb::Value& name);
};

class TParam : public NameList {
public:
    xb::Field<xb::Value> cFileName;  // "_cFile" to scripts: the file it stands for
    xb::Field<xb::Value> cVarNameOf; // "_cVarName" to scripts: its variable name

    xb::Value New(xb::Value varName, xb::Value file);
    xb::Value End() { return Release(); }
    xb::Value Save();
    xb::Value Restore();
    xb::Value Inspect();
    // Scripts reach the two members whose names begin with "_" as reads ("_cFile") and as
    // assignments ("__cFile"); every other message follows the assignment rule.
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);
};

void bindSettingsObject(xb::Runtime& runtime);

// Makes a new TPublic, installs it as the settings object that typed handles read and as the
// public variable oVx, and answers it.
xb::Value installSettingsObject(xb::Runtime& runtime);

} // namespace core
