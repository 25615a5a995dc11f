/*
 * Holds named settings as members of script-visible objects and binds their three classes,
 * TPUBLIC, TVAR and TPARAM. A name given as a value is turned into a symbol by memberName, and the
 * value is then read or written on the object itself. The name list in aVars is separate state:
 * Del, GetPos, Release, Save and Restore work on it and leave the members' values alone, while
 * nPos and cName keep the result of the last search. The classes must be bound before
 * installSettingsObject runs, because it creates a TPUBLIC and publishes it as oVx.
 */
#include "core/settings_object.h"

#include "core/open_members.h"
#include "core/settings.h"
#include "core/upcalls.h"

namespace core {

using namespace xb;

namespace {

// The members every settings object declares, after those of its name list, in this order.
constexpr const char* declaredMembers[] = {
    "lAuditar",     "lCgi",         "bFecha",       "bSqlDate",   "cFileOdbc", "cPath",      "cEmpCod",
    "cPathExe",     "cPathScr",     "cPathBmp",     "cPathZxb",   "cPathEdt",  "cPathLbx",   "cPathCrp",
    "cPathChm",     "cPathInc",     "cPathData",    "cVxSys",     "cFileChm",  "cVxXbase",   "cHelpTopic",
    "cMsgOdbc",     "cVxMemo",      "cVxAudita",    "cVxDataSet", "cTipProd",  "oDlgIni",    "aMenuApl",
    "lHorario",     "lStart",       "lInicio",      "cLogoBmp",   "aVarPub",   "nGris",      "nGris2",
    "cInc",         "cMod",         "cEli",         "cBus",       "cLoc",      "cImp",       "cSysName",
    "MdiDefault",   "lBotar",       "lMsgError",    "lCallar",    "lMySql",    "lBtnXp",     "lTemporal",
    "lTracer",      "cMsgError",    "cTitleAlert",  "nNumLbx",    "dFecha",    "dFchInicio", "dFchCierre",
    "cScrFunction", "nSayClrPanel", "nSayClrTextL", "hDllRtf",    "oSay",      "oMeter",     "cDsnConfig",
    "cAplica",      "cModulo",      "cMapaTab",     "cMapaMnu",   "oWnd",      "oBarSay",    "cUsuario",
    "cUsNombre",    "lTracerSql",   "cDsnData",     "cIpConfig",  "cRdd",      "cTitleMsg",  "cTypeBD",
    "aFonts",       "aPutControls", "aId",          "aHorario",   "aMapaTab",  "aMapaMnu",
};

// The form in which Del and GetPos compare names, so " cPath " and "CPATH" are one name. A value
// that is no text becomes the empty text.
Text listName(const Value& name) {
    const Value& v = name.deref();
    return v.isText() ? v.text().trimmed().upper() : Text();
}

} // namespace

// --- the name list ---

Array NameList::names() {
    // Scripts can assign aVars, so it may hold something other than an array; it is then replaced
    // by an empty one and callers can rely on getting a list.
    if (!aVars().isArray()) aVars = Value(Array{});
    return aVars().array();
}

Value NameList::Add(const Value& name, const Value& value) {
    // An existing value wins: after Add("nX", 5), Add("nX", 9) leaves 5, where Set would store 9.
    // A member that holds NIL counts as undefined and does take the value.
    if (!IsDef(name))
        if (Symbol* member = memberName(name)) setOrAdd(member, value);
    return Value(this);
}

Value NameList::Del(const Value& name) {
    Text wanted = listName(name);
    Array list = names();
    auto& items = list.items();
    for (auto it = items.begin(); it != items.end(); ++it) {
        // Only the first match goes, so a duplicate further on stays. The loop must stop after the
        // erase, which invalidates the iterator. Entries that are not text are passed over.
        if (it->isText() && it->text().trimmed().upper() == wanted) {
            items.erase(it);
            break;
        }
    }
    // Reset even when nothing was removed, since a position found earlier may no longer point at
    // the same name.
    nPos = Value(0);
    cName = Value(Text());
    return Value(this);
}

Value NameList::Get(const Value& name) {
    Symbol* member = memberName(name);
    return member ? get(member) : Value();
}

Value NameList::Set(const Value& name, const Value& value) {
    if (Symbol* member = memberName(name)) setOrAdd(member, value);
    return Value(this);
}

// Positions count from 1, and 0 means not found: in {"cA", "cB"}, " cb " matches at index 1 and
// gives 2.
long long NameList::GetPos(Value name) {
    Text wanted = listName(name);
    long long position = 0;
    Array list = names();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].isText() && list[i].text().trimmed().upper() == wanted) {
            position = static_cast<long long>(i) + 1;
            break;
        }
    }
    // Keeps the name as the caller wrote it, untrimmed, and also after a failed search, when nPos
    // is 0.
    cName = name.deref();
    nPos = Value(position);
    return position;
}

Value NameList::Release() {
    aVars = Value(Array{});
    cName = Value(Text());
    nPos = Value(0);
    return Value(this);
}

bool NameList::IsDef(const Value& name) {
    Symbol* member = memberName(name);
    if (!member || !has(member)) return false;
    return !get(member).isNil();
}

long long NameList::nCount() {
    return static_cast<long long>(names().size());
}

// A copy, so that a later Del on this object does not shorten the saved list.
Array NameList::Save() {
    return names().shallowCopy();
}

void NameList::Restore(Value list) {
    // Copied again, so one saved list can be restored several times without this object changing
    // it. Anything but an array restores an empty list.
    aVars = Value(list.deref().isArray() ? list.deref().array().shallowCopy() : Array{});
}

// --- TPublic ---

Value TPublic::New(bool automatic) {
    aVars = Value(Array{});
    cName = Value(Text());
    lAutomatic = Value(automatic);
    setOrAdd(runtime().symbol("lTracer"), Value(false));
    return Value(this);
}

// A new object of the class holding the same values (arrays and objects shared, as an assignment
// shares them).
Value TPublic::Clone() {
    Ref<Object> copy = klass()->create();
    for (Symbol* member : klass()->memberNames())
        copy->setOrAdd(member, get(member));
    // Must follow the loop, which has just given the copy the same array as this object; without
    // it, a Del on either would remove the name from both.
    static_cast<TPublic&>(*copy).aVars = Value(names().shallowCopy()); // a name list of its own
    return Value(copy.get());
}

Value TPublic::Inspect() {
    return upcall::runScript("INSPECT", {Value(this)});
}

// --- TVAR ---

Value TVar::Get(const Value& name) {
    Symbol* member = memberName(name);
    return member ? get(member) : Value();
}

Value TVar::Set(const Value& name, const Value& value) {
    if (Symbol* member = memberName(name)) setOrAdd(member, value);
    return Value(this);
}

Value TVar::Del(const Value& name) {
    // The member is set to NIL and not removed, after which IsDef answers false. The test with has
    // keeps Del from assigning a member the object does not have.
    if (Symbol* member = memberName(name))
        if (has(member)) set(member, Value());
    return Value(this);
}

bool TVar::IsDef(const Value& name) {
    Symbol* member = memberName(name);
    return member && has(member) && !get(member).isNil();
}

// --- TParam ---

Value TParam::New(Value varName, Value file) {
    // Without a file name the one in oVx:cFileEmTemp is used. When that is blank the default is
    // stored there first, so later objects created without a file get the same one. An empty text
    // passed as the file counts as given and is kept.
    if (!file.deref().isText()) {
        if (cFileEmTemp().trimmed().empty()) cFileEmTemp = "TEMP\\PARAM.TXT";
        file = Value(cFileEmTemp());
    }
    cVarNameOf = varName.deref().isText() ? varName.deref() : Value(Text("PARAM"));
    cFileName = file.deref();
    return Value(this);
}

Value TParam::Save() {
    return upcall::runScript("TPARAM_SAVE", {Value(this)});
}
Value TParam::Restore() {
    return upcall::runScript("TPARAM_REST", {Value(this)});
}
Value TParam::Inspect() {
    return upcall::runScript("INSPECT", {Value(this)});
}

// The members _cFile and _cVarName begin with the underscore that otherwise marks an assignment,
// as in the message _cChekSum. These names must therefore be sorted out before assignOnMessage
// sees them: "_CFILE" reads the member, and "__CFILE" assigns it and returns the assigned value.
Value TParam::otherMessage(Symbol* message, Args args) {
    const Text& name = message->name;
    Symbol* own = nullptr;
    if (name == "_CFILE" || name == "__CFILE") own = runtime().symbol("_cFile");
    if (name == "_CVARNAME" || name == "__CVARNAME") own = runtime().symbol("_cVarName");
    if (own) {
        if (name.startsWith("__")) {
            set(own, args[0]);
            return args[0];
        }
        return get(own);
    }
    return assignOnMessage(*this, message, args);
}

void bindSettingsObject(Runtime& rt) {
    auto publicClass = rt.defineClass<TPublic>("TPUBLIC")
                           .member("lAutomatic", &TPublic::lAutomatic)
                           .member("aVars", &TPublic::aVars)
                           .member("nPos", &TPublic::nPos)
                           .member("cName", &TPublic::cName)
                           .method("New", &TPublic::New, defaults(false))
                           .method("End", &TPublic::End)
                           .method("Add", &TPublic::Add)
                           .method("Del", &TPublic::Del)
                           .method("Get", &TPublic::Get)
                           .method("Set", &TPublic::Set)
                           .method("GetPos", &TPublic::GetPos)
                           .method("Release", &TPublic::Release)
                           .method("IsDef", &TPublic::IsDef)
                           .method("Clone", &TPublic::Clone)
                           .method("nCount", &TPublic::nCount)
                           .method("Save", &TPublic::Save)
                           .method("Restore", &TPublic::Restore)
                           .method("Inspect", &TPublic::Inspect)
                           .otherwise(&assignOnMessage);
    // Declared on the class, so these names belong to the class and not just to the one object
    // that becomes oVx.
    for (const char* name : declaredMembers)
        publicClass.get()->addMember(rt.symbol(name));

    // Save, Restore and Inspect are bound to End, so on a TVAR each of them does just what End
    // does.
    rt.defineClass<TVar>("TVAR")
        .member("cMethod", &TVar::cMethod)
        .member("cFile", &TVar::cFile)
        .member("cIdUser", &TVar::cIdUser)
        .member("lSaved", &TVar::lSaved)
        .method("New", &TVar::New)
        .method("End", &TVar::End)
        .method("Get", &TVar::Get)
        .method("Set", &TVar::Set)
        .method("Save", &TVar::End)
        .method("Restore", &TVar::End)
        .method("Inspect", &TVar::End)
        .method("Del", &TVar::Del)
        .method("IsDef", &TVar::IsDef)
        .otherwise(&assignOnMessage);

    // The two underscored member names must stay the same as the symbols that otherMessage looks
    // up.
    rt.defineClass<TParam>("TPARAM")
        .member("_cFile", &TParam::cFileName)
        .member("_cVarName", &TParam::cVarNameOf)
        .member("aVars", &TParam::aVars)
        .member("nPos", &TParam::nPos)
        .member("cName", &TParam::cName)
        .method("New", &TParam::New)
        .method("End", &TParam::End)
        .method("Add", &TParam::Add)
        .method(
            "Del", +[](TParam& self) { return Value(&self); }) // names are never removed here
        .method("Set", &TParam::Set)
        .method("Get", &TParam::Get)
        .method("IsDef", &TParam::IsDef)
        .method("GetPos", &TParam::GetPos)
        .method("Release", &TParam::Release)
        .method("Save", &TParam::Save)
        .method("Restore", &TParam::Restore)
        .method("Inspect", &TParam::Inspect)
        .otherwise(&TParam::otherMessage);
}

Value installSettingsObject(Runtime& rt) {
    Value settings = rt.call("TPUBLIC", {});
    rt.send(settings, "New");
    // The library's setting handles and the script variable oVx must share this one object, so
    // that an assignment on either side is seen by the other.
    setSettingsObject(Ref<Object>(settings.object()));
    Symbol* name = rt.symbol("oVx");
    // Declared before the assignment, so that the value goes to a public variable, visible at
    // every call level.
    rt.declarePublic(name);
    rt.assign(name, settings);
    return settings;
}

} // namespace core
