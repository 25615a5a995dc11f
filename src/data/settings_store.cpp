// The settings store: rows {DAT_NAME, DAT_GROUP, DAT_VALUE, DAT_TYPE, DAT_MODE, DAT_LEN, DAT_FECHA,
// DAT_HORA} of a settings table, one a setting, read into a TDataSet as members. A value is kept
// as text (logicals "T"/"F", dates in the date format, numbers as number text) and escaped once,
// by its literal, so what Save writes is what Load reads back.
#include "data/settings_store.h"

#include "core/conversions.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/dictionary.h"
#include "data/engine_literals.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/host/environment.h"
#include "platform/xbase/calendar_names.h"
#include "script/runner.h"

#include <algorithm>
#include <set>
#include <utility>

namespace data {

using namespace xb;

namespace {

// oVx members this store falls back on: the table name when New gets none, the user when DATASET
// gets none, and the day and time that stamp an inserted row. cPcName goes both ways, since New
// writes the machine's name into it.
Setting<Value> cVxDataSet{"cVxDataSet"};
Setting<Value> cUsuario{"cUsuario"};
Setting<Value> cPcName{"cPcName"};
Setting<Value> dFecha{"dFecha"};
Setting<Value> cHora{"cHora"};

// The members the class declares; every other member of a TDataSet is a setting.
const std::set<std::string_view>& declaredMembers() {
    // Upper-case names, and they must match the members bindSettingsStore registers. A member
    // registered there but absent here would be taken by held() for a setting and written to the
    // table by Save.
    static const std::set<std::string_view> names{
        "AVARS", "CNAME",   "NPOS",     "_CTABLE",  "_CGROUP", "_CSCOPE",   "_CMODE", "_LSAVED",
        "_NAT",  "_LISDEF", "_AVARMEM", "_LDELETE", "_CUSER",  "_AVARNAME", "_CSQL",  "_CWHERE"};
    return names;
}

// The objects DATASET made, for RELEASEDATASET and End.
std::vector<Ref<Object>>& moduleList() {
    // Holds one set at most, because makeDataSet clears the list before it adds to it.
    return runtimeState<std::vector<Ref<Object>>>();
}

Text numberText(const Value& v) {
    return core::asText(v).trimmed();
}

// A value as the type letter asks: C, N, D or L; any other letter keeps it.
Value converted(const Value& value, const Text& type) {
    // Only the first letter of the type counts, in either case. A blank type takes the value's own
    // letter, so the value comes back as it is.
    const char letter = type.trimmed().empty() ? value.typeLetter() : type.trimmed().upper()[0];
    if (value.typeLetter() == letter) return value;
    switch (letter) {
    case 'C':
        if (value.isNil()) return Value(Text());
        if (value.isLogical()) return Value(Text(value.logical() ? "T" : "F"));
        if (value.isDate()) return call("DTOC", {value});
        return Value(core::asText(value).trimmed());
    case 'N':
        if (value.isLogical()) return Value(value.logical() ? 1 : 0);
        return core::readNumber(textOf(value).trimmed());
    // Text is read by CTOD; a number, a logical or NIL gives the empty date.
    case 'D':
        if (value.isText()) return call("CTOD", {value});
        return Value(Date{});
    case 'L':
        if (value.isNumber()) return Value(value.number() != 0);
        // A T anywhere in the text makes it true: "T", ".T." and "true" are true, while "F", "1"
        // and an empty text are false.
        return Value(textOf(value).upper().find("T") != Text::npos);
    default:
        return value;
    }
}

// A date in the current date format, its year always in four digits so that no century is lost.
Text storedDate(const Value& v) {
    Text format = runtime().sets.dateFormat().upper();
    // DD/MM/YY becomes DD/MM/YYYY. A format that already has four year digits must skip the
    // replacement, which would double them.
    if (format.find("YYYY") == Text::npos) format = replaceAll(format, "YY", "YYYY");
    return dateToText(v.date(), format);
}

// What one value puts into DAT_VALUE, DAT_TYPE and DAT_LEN.
struct Stored {
    Text text, type;
    long long length;
};
// Only the length of a text matters on the way back, where Load pads with it: "ab" with two
// trailing blanks is kept with length 4. Callers leave NIL out beforehand, as it would pass for an
// empty text here.
Stored storedForm(const Value& v) {
    if (v.isLogical()) return {Text(v.logical() ? "T" : "F"), "L", 1};
    if (v.isDate()) return {storedDate(v), "D", 10};
    if (v.isNumber()) return {numberText(v), "N", 0};
    const Text text = textOf(v);
    return {text, "C", static_cast<long long>(text.size())};
}

// A text that differs only in its trailing blanks is a change too: Load gives them back by DAT_LEN.
bool sameValue(const Value& a, const Value& b) {
    // A change of type counts as a change even when the texts agree, as with 1 and "1", because
    // DAT_TYPE has to be rewritten too.
    if (a.typeLetter() != b.typeLetter()) return false;
    if (a.isText()) return a.text() == b.text();
    return storedForm(a).text == storedForm(b).text;
}

// The literal of a value text with its leading blanks, which the literal builder trims and which
// are part of the setting; the trailing ones come back from DAT_LEN when it is read.
Text storedLiteral(const Value& db, const Text& text) {
    // For two blanks and "ab" the builder gives 'ab', and the blanks go back in just after the
    // opening quote. A literal that does not open with a plain quote is returned as built, since
    // there is no known place to insert them.
    Text literal = literalOn(db, Value(text));
    const Text lead = text.substr(0, text.size() - text.trimmedLeft().size());
    if (lead.empty() || literal.size() < 2 || literal[0] != '\'') return literal;
    return "'" + lead + literal.substr(1);
}

// DAT_LEN may arrive from the driver as a number or as text; both are accepted.
long long numberOf(const Value& v) {
    return v.isNumber() ? v.integer() : core::readNumber(textOf(v).trimmed()).integer();
}

} // namespace

// The list of held settings, each an entry {name, value last stored or first given, new flag}. The
// live value is the object's member, not the entry, and Save finds changes by comparing the two.
// Callers write into the entries, so this must return the list itself and not a copy.
Array TDataSet::held() {
    if (!_aVarMem().isArray()) _aVarMem = Value(Array{});
    // A setting assigned as a member that another set had added to the class is held too.
    std::vector<Symbol*> names = klass() ? klass()->memberNames() : std::vector<Symbol*>{};
    // Members belong to the class, so a name added through one set shows up in all of them. One
    // that is NIL here was not given a value in this set, or was deleted from it, and is left out.
    for (Symbol* s : names) {
        if (declaredMembers().count(s->name.upper().view())) continue;
        if (heldAt(s->name) != 0) continue;
        Value v = get(s);
        if (!v.isNil()) _aVarMem().array().append(Value(Array{Value(s->name.upper()), v, Value(true)}));
    }
    return _aVarMem().array();
}

// The names known to have a row in the table. Save chooses between INSERT and UPDATE by this list
// alone, so it has to follow each successful insert and delete.
Array TDataSet::namesFromTable() {
    if (!_aVarName().isArray()) _aVarName = Value(Array{});
    return _aVarName().array();
}

// The position counts from one, so that 0 can mean "not held"; callers take one off before they
// index.
std::size_t TDataSet::heldAt(const Text& name) {
    if (!_aVarMem().isArray()) return 0;
    const Text key = name.trimmed().upper();
    Array list = _aVarMem().array();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (upperTrim(list[i].array().at1(heldName)) == key) return i + 1;
    return 0;
}

Value TDataSet::connection() {
    return connectionOfTable(_cTable());
}

// " = " and a literal escaped for the engine that the settings table's connection reaches.
Text TDataSet::equals(const Value& value) {
    // Save and MoveMode also use the result as an assignment after SET, so it must stay valid both
    // there and in a WHERE.
    const Value db = connection();
    return exactComparisonOn(db, "=", value);
}

// The rows this set owns: its group in its mode. The scope is not part of it, and it carries no
// WHERE or AND of its own.
Text TDataSet::groupCondition() {
    return "DAT_GROUP" + equals(Value(_cGroup())) + "   AND DAT_MODE " + equals(Value(_cMode()));
}

// USER and PC stand for the current user and machine, and a blank mode for ALL; any other mode is
// kept in its own case. _cUser must be set before this is called.
Text TDataSet::resolveMode(const Text& mode, const Text& pc) {
    const Text m = mode.trimmed().upper();
    if (m.empty()) return "ALL";
    if (m == "USER") return _cUser().trimmed();
    if (m == "PC") return pc.trimmed().empty() ? Text(host::machineName()) : pc.trimmed();
    return mode.trimmed();
}

Value TDataSet::New(const Value& group, const Value& table, const Value& scope) {
    _cGroup = group.isText() ? group.text().trimmed() : Text("CONFIG");
    // The table comes from the argument, then from oVx:cVxDataSet, and lastly from the fixed name.
    _cTable = table.isText() && !table.text().trimmed().empty() ? table.text().trimmed()
                                                                : textOf(cVxDataSet.value()).trimmed();
    if (_cTable().empty()) _cTable = Text("VXDATASET");
    _cScope = textOf(scope).trimmed();
    // A mode set before New is kept.
    if (_cMode().empty()) _cMode = Text("ALL");
    cPcName.setValue(Value(Text(host::machineName())));
    return Value(this);
}

Value TDataSet::Add(const Text& name, Value value, bool isNew) {
    const Text key = name.trimmed().upper();
    if (key.empty()) return Value();
    // A name already held keeps its entry, and only the member changes. With 5 loaded and 7 then
    // set, the entry still says 5, which is how Save sees that an UPDATE is due. Refreshing the
    // entry here would hide the change.
    if (heldAt(key) == 0) {
        if (!_aVarMem().isArray()) _aVarMem = Value(Array{});
        _aVarMem().array().append(Value(Array{Value(key), value, Value(isNew)}));
    }
    setOrAdd(runtime().symbol(key.view()), value);
    return value;
}

Value TDataSet::Get(const Text& name, const Value& fallback, const Value& type) {
    // Without a type the fallback decides: a fallback of 5 asks for N, so a held "12" comes back
    // as the number 12. A NIL fallback asks for no conversion.
    const Text letter =
        textOf(type).trimmed().empty() ? Text(std::size_t(1), fallback.typeLetter()) : textOf(type);
    const Text key = name.trimmed().upper();
    if (heldAt(key) != 0) {
        Value v = get(runtime().symbol(key.view()));
        if (!v.isNil()) return converted(v, letter);
    }
    // Reading a missing setting also creates it: the fallback becomes a held, new setting, and the
    // next Save inserts it unless it is NIL.
    Value value = converted(fallback, letter);
    Add(key, value, true);
    return value;
}

// Returns the value after conversion, which may differ from the one passed in.
Value TDataSet::Set(const Text& name, const Value& value, const Value& type) {
    const Text letter =
        textOf(type).trimmed().empty() ? Text(std::size_t(1), value.typeLetter()) : textOf(type);
    return Add(name, converted(value, letter), true);
}

bool TDataSet::IsDef(const Text& name) {
    const Text key = name.trimmed().upper();
    return heldAt(key) != 0 && !get(runtime().symbol(key.view())).isNil();
}

bool TDataSet::Load() {
    Text condition =
        " WHERE DAT_GROUP" + equals(Value(_cGroup())) + " AND DAT_MODE " + equals(Value(_cMode()));
    // A scope of "color, font" adds AND (DAT_NAME = 'COLOR' OR DAT_NAME = 'FONT'). Empty pieces
    // are dropped, and a scope of commas alone limits nothing.
    if (!_cScope().empty()) {
        Text names;
        for (const Text& n : core::splitPieces(_cScope(), ","))
            if (!n.trimmed().empty())
                names +=
                    (names.empty() ? "" : " OR ") + Text("DAT_NAME") + equals(Value(n.trimmed().upper()));
        if (!names.empty()) condition += " AND (" + names + ")";
    }
    const Text sql =
        "SELECT RTRIM(DAT_NAME) AS DAT_NAME,RTRIM(DAT_VALUE) AS DAT_VALUE ,DAT_TYPE,DAT_LEN FROM " +
        _cTable() + condition;
    _cSql = sql;
    // Kept for Delete, which removes the rows this condition selects, scope included.
    _cWhere = condition;
    auto read = namedRowsOf(connection(), sql);
    if (!read) {
        // A failed read empties only aVars; settings already held stay as they were.
        aVars = Value(Array{});
        return false;
    }
    const Text engine = core::engineType();
    Array rows;
    for (const Value& r : read->rows) {
        const Array row = r.array();
        const Text name = upperTrim(read->get(row, "DAT_NAME"));
        const Text text = textOf(read->get(row, "DAT_VALUE"));
        const Text type = upperTrim(read->get(row, "DAT_TYPE"));
        const long long length = numberOf(read->get(row, "DAT_LEN"));
        Value value;
        if (type == "C" || type.empty()) {
            // Only an engine that stores substitutes for quotes has any to undo.
            Text t = core::isMsSql(engine) ? core::sqlUnescape(text, engine) : text;
            // RTRIM and the engine may have dropped trailing blanks: "ab" with DAT_LEN 4 gets two
            // back. A text longer than its DAT_LEN is not cut.
            while (static_cast<long long>(t.size()) < length)
                t += " ";
            value = Value(t);
        } else {
            value = converted(Value(text), type);
        }
        // aVars keeps the text as read, before unescaping, padding or conversion; GetPos and
        // WBrowse work on these rows.
        rows.append(Value(Array{Value(name), Value(text), Value(type), Value(length)}));
        // An entry already held must be renewed here, because Add leaves it alone; otherwise Save
        // would compare with the value of an earlier load. A change not yet saved is overwritten
        // by the table's value.
        if (std::size_t at = heldAt(name)) {
            Array entry = _aVarMem().array()[at - 1].array();
            entry[heldValue - 1] = value;
            entry[heldNew - 1] = Value(false);
        }
        Add(name, value, false);
        // Load may run more than once on a set, so a name is listed only if it is not there yet.
        // Del relies on this when it stops at the first match.
        bool known = false;
        for (const Value& n : namesFromTable())
            if (upperTrim(n) == name) known = true;
        if (!known) namesFromTable().append(Value(name));
    }
    aVars = Value(rows);
    return true;
}

bool TDataSet::Save() {
    // Keeps the object alive through the calls below, even if the caller's last reference goes
    // meanwhile.
    Ref<Object> hold(this);
    const Value db = connection();
    if (!db.isObject()) return false;
    // The condition matches no row: only the column names are wanted.
    auto structure = namedRowsOf(db, "SELECT * FROM " + _cTable() + " WHERE 1=0");
    if (!structure) return false;
    auto hasColumn = [&](std::string_view column) {
        return std::find(structure->names.begin(), structure->names.end(), Text(column)) !=
               structure->names.end();
    };
    bool ok = true;
    // Tables without the stamp columns get them here. If that fails, the result is false but the
    // settings are still tried.
    if (!hasColumn("DAT_FECHA"))
        ok &= executeOn(db, "ALTER TABLE " + _cTable() + " ADD COLUMN DAT_FECHA DATE");
    if (!hasColumn("DAT_HORA"))
        ok &= executeOn(db, "ALTER TABLE " + _cTable() + " ADD COLUMN DAT_HORA VARCHAR(08)");
    const Value day = dFecha.value().isDate() ? dFecha.value() : call("DATE", {});
    const Value time = textOf(cHora.value()).trimmed().empty() ? call("TIME", {}) : cHora.value();
    // Through held(), not the raw list, so that settings assigned straight to a class member are
    // saved as well.
    Array list = held();
    for (const Value& e : list) {
        Array entry = e.array();
        const Text name = upperTrim(entry.at1(heldName));
        const Value current = get(runtime().symbol(name.view()));
        // NIL has no stored form; a row the setting may have in the table is left as it is.
        if (current.isNil()) continue;
        const Stored s = storedForm(current);
        // The list of names decides, not the entry's new flag: a row that Load found must be
        // updated, not inserted a second time.
        bool fromTable = false;
        for (const Value& n : namesFromTable())
            if (upperTrim(n) == name) fromTable = true;
        if (!fromTable) {
            const Text statement =
                "INSERT INTO " + _cTable() +
                " (DAT_NAME,DAT_GROUP,DAT_VALUE,DAT_TYPE,DAT_MODE,DAT_LEN,DAT_FECHA,DAT_HORA) VALUES (" +
                literalOn(db, Value(name)) + "," + literalOn(db, Value(_cGroup())) + "," +
                storedLiteral(db, s.text) + "," + literalOn(db, Value(s.type)) + "," +
                literalOn(db, Value(_cMode())) + "," + Text(std::to_string(s.length)) + "," +
                literalOn(db, day) + "," + literalOn(db, time) + ")";
            if (!executeOn(db, statement)) {
                // One failure does not stop the others. The name stays unlisted, so the next Save
                // tries the insert again.
                ok = false;
                continue;
            }
            namesFromTable().append(Value(name)); // stored now: a later Save updates it
        } else {
            // Unchanged settings cost no statement.
            if (sameValue(entry.at1(heldValue), current)) continue;
            const Text statement = "UPDATE " + _cTable() + " SET DAT_VALUE=" + storedLiteral(db, s.text) +
                                   "," + "     DAT_TYPE " + equals(Value(s.type)) + "," +
                                   "     DAT_LEN  =" + Text(std::to_string(s.length)) + " WHERE " +
                                   " DAT_NAME " + equals(Value(name)) + "   AND " + groupCondition();
            // On failure the entry keeps the old value, so the difference remains and the next
            // Save repeats the update.
            if (!executeOn(db, statement)) {
                ok = false;
                continue;
            }
        }
        // Only now does the entry match the table, and it becomes the base for the next
        // comparison.
        entry[heldValue - 1] = current;
        entry[heldNew - 1] = Value(false);
    }
    // True only if every statement succeeded; End saves again otherwise.
    _lSaved = ok;
    return ok;
}

// The row goes first, and memory follows only if that worked, so a failed delete leaves the
// setting held and listed.
bool TDataSet::Del(const Text& name) {
    const Text key = name.trimmed().upper();
    const Text statement =
        "DELETE FROM " + _cTable() + " WHERE DAT_NAME " + equals(Value(key)) + "   AND " + groupCondition();
    const bool done = executeOn(connection(), statement);
    if (!done) {
        core::upcall::showError(statement, core::translate("No se Puede Borrar "_t, 1000) + key);
        return false;
    }
    if (std::size_t at = heldAt(key))
        _aVarMem().array().items().erase(_aVarMem().array().items().begin() + static_cast<long>(at - 1));
    // With the name off the list, a setting added again under it is inserted; an update would find
    // no row.
    Array names = namesFromTable();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (upperTrim(names[i]) == key) {
            names.items().erase(names.items().begin() + static_cast<long>(i));
            break;
        }
    // The class keeps the member, so it is set to NIL; held() skips NIL and does not bring the
    // setting back.
    setOrAdd(runtime().symbol(key.view()), Value());
    return true;
}

// Needs a Load before it, which fills _cWhere. The held values and the list of names are not
// touched.
bool TDataSet::Delete() {
    std::vector<Value> args{Value(_cTable()), Value(_cWhere())};
    Value done = runtime().call("SQLDELETE", Args(args));
    return done.isLogical() && done.logical();
}

// Takes the group in all its modes, unlike Del, which stays within the set's own mode.
bool TDataSet::DelGroup() {
    const Text statement = "DELETE FROM " + _cTable() + " WHERE DAT_GROUP" + equals(Value(_cGroup()));
    const bool done = executeOn(connection(), statement);
    if (done) {
        // Nothing of the group is stored any more: a later Save inserts what is still held.
        _aVarName = Value(Array{});
        for (Value& e : held().items())
            e.array()[heldNew - 1] = Value(true);
        // Tells End to take this set off the module's list.
        _lDelete = true;
    }
    // Cleared so that End, when asked to save, stores the held settings again.
    _lSaved = false;
    return done;
}

// Moves every row of the group in the current mode, including those a scope kept out of Load.
bool TDataSet::MoveMode(const Text& mode) {
    const Text moved = resolveMode(mode, textOf(cPcName.value()));
    const Text statement =
        "UPDATE " + _cTable() + " SET DAT_MODE " + equals(Value(moved)) + "  WHERE " + groupCondition();
    const bool done = executeOn(connection(), statement);
    if (!done) {
        core::upcall::showError(statement,
                                core::translate("No se Puede Mover el Modo /TDataSet"_t, 1001) + mode);
        return false;
    }
    // Changed only after the statement, whose condition needs the old mode; from here on the set's
    // conditions look for the rows under the new one.
    _cMode = moved;
    return true;
}

bool TDataSet::End(bool save) {
    // The module's list may hold the last reference; without this one the erase below could
    // destroy the object before Save runs.
    Ref<Object> hold(this);
    if (_lDelete()) {
        auto& list = moduleList();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const Ref<Object>& o) { return o.get() == this; }),
                   list.end());
    }
    // With nothing to save the answer is true; otherwise it is Save's own result.
    return save && !_lSaved() ? Save() : true;
}

// Receives the messages the class does not answer. An assignment arrives with an underscore before
// the name, so _COLOR with the argument 12 creates the setting COLOR with the value 12.
Value TDataSet::otherMessage(Symbol* message, Args args) {
    const Text& name = message->name;
    if (name.size() > 1 && name[0] == '_') {
        Symbol* member = runtime().symbol(name.view());
        if (args.count() == 0 && has(member)) return get(member); // a declared "_" member, read
        if (args.count() >= 1) return Add(name.substr(1), args[0], true);
    }
    // With _lIsDef on, reading an unknown setting quietly gives NIL; otherwise it shows a box and
    // raises a runtime error.
    if (_lIsDef()) return Value();
    core::upcall::showError(core::translate("Variable "_t, 1003) + name +
                                core::translate(" no Existe, Class TdataSet"_t, 1004),
                            "TDataSet");
    ErrorInfo e;
    e.genCode = EG_NOMETHOD;
    e.subCode = 1004;
    e.operation = name;
    e.description = describeGenCode(e.genCode) + ": TDATASET:" + name;
    e.args.push_back(Value(this));
    // Lets the error handler supply a value, which becomes the result of the message.
    e.canSubstitute = true;
    return substitute(std::move(e));
}

namespace {

// The order matters: _cUser must be there before resolveMode, and New must run before cPcName is
// read, because New fills it in.
Value makeDataSet(const Text& group, const Text& mode, const Value&, const Value& table, const Value& user,
                  const Text& scope, const Value&, const Value& pc) {
    Ref<TDataSet> set = make<TDataSet>();
    set->_cUser = user.isNil() ? core::asText(cUsuario.value()).trimmed() : core::asText(user).trimmed();
    set->New(Value(group.trimmed().empty() ? Text("CONFIG") : group), table, Value(scope));
    const Text pcName = pc.isText() && !pc.text().trimmed().empty() ? pc.text() : textOf(cPcName.value());
    set->_cMode = set->resolveMode(mode, pcName);
    auto& list = moduleList();
    // Only the list's reference to the earlier set is dropped; a script that still holds that set
    // can go on using it. Nothing is saved here.
    list.clear();
    if (mode.trimmed().upper() != "USER") list.push_back(Ref<Object>(set.get()));
    // 1 for a listed set and 0 for one in USER mode, which is left off the list.
    set->_nAt = Value(static_cast<long long>(list.size()));
    // The result is not checked: if the table cannot be read, the caller still gets a set, without
    // settings, and Get then answers with its fallbacks.
    set->Load();
    return Value(set.get());
}

} // namespace

void bindSettingsStore(Runtime& rt) {
    rt.defineClass<TDataSet>("TDATASET")
        .member("aVars", &TDataSet::aVars)
        .member("cName", &TDataSet::cName)
        .member("nPos", &TDataSet::nPos)
        .member("_cTable", &TDataSet::_cTable)
        .member("_cGroup", &TDataSet::_cGroup)
        .member("_cScope", &TDataSet::_cScope)
        .member("_cMode", &TDataSet::_cMode)
        .member("_lSaved", &TDataSet::_lSaved)
        .member("_nAt", &TDataSet::_nAt)
        .member("_lIsDef", &TDataSet::_lIsDef)
        .member("_aVarMem", &TDataSet::_aVarMem)
        .member("_lDelete", &TDataSet::_lDelete)
        .member("_cUser", &TDataSet::_cUser)
        .member("_aVarName", &TDataSet::_aVarName)
        .member("_cSql", &TDataSet::_cSql)
        .member("_cWhere", &TDataSet::_cWhere)
        .method("New", &TDataSet::New)
        .method("Add", &TDataSet::Add, defaults(true))
        .method("Get", &TDataSet::Get)
        .method("Set", &TDataSet::Set)
        .method("Del", &TDataSet::Del)
        .method("Delete", &TDataSet::Delete)
        .method("DelGroup", &TDataSet::DelGroup)
        .method("MoveMode", &TDataSet::MoveMode)
        .method(
            "GetPos",
            +[](TDataSet& d, const Text& name) {
                core::upcall::alert(core::translate("GetPos Class TDATASET, Obsoleto"_t, 1002), "TDataSet");
                const Text key = name.trimmed().upper();
                // Searches the rows of the last Load, so a setting added since is not found. The
                // position counts from one, and 0 means absent.
                Array rows = d.aVars().isArray() ? d.aVars().array() : Array{};
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (upperTrim(rows[i].array().at1(1)) == key) return static_cast<long long>(i) + 1;
                return 0LL;
            })
        .method("IsDef", &TDataSet::IsDef)
        .method("Load", &TDataSet::Load)
        .method("Save", &TDataSet::Save)
        .method(
            "End", +[](TDataSet& d, const Value& save,
                       const Value&) { return d.End(!save.isLogical() || save.logical()); })
        .method(
            "WBrowse",
            +[](TDataSet& d) {
                return core::upcall::callByName("VIEWARRAY", {d.aVars(), Value("TDataSet " + d._cGroup())});
            })
        .method(
            "Inspect", +[](TDataSet& d) { return script::runInstallationScript("INSPECT", {Value(&d)}); })
        .method(
            "HandleEvent", +[](TDataSet&) { return Value(); })
        .method(
            "ClassName", +[](TDataSet&) { return Text("DATASET"); })
        .otherwise(&TDataSet::otherMessage);
    rt.function("DATASET", &makeDataSet,
                defaults("CONFIG"_t, "ALL"_t, false, Value(), Value(), ""_t, true, Value()));
    // DATASET on the fixed table VXDATACNF; the fourth argument is accepted but does not change
    // the table. The machine is the one in cPcName.
    rt.function("DATACONFIG", [](const Text& group, const Text& mode, const Value& reload, const Value&,
                                 const Value& user, const Text& scope, const Value& cache) {
        return makeDataSet(group, mode, reload, Value(Text("VXDATACNF")), user, scope, cache, Value());
    });
    rt.function("RELEASEDATASET", [] {
        // Lets go of the set without calling End, so pending changes are not written by this call.
        moduleList().clear();
        return Value();
    });
}

} // namespace data
