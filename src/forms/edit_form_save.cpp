// VXEDIT's write side: Save (the members into the table, the checks, the transaction, the commit,
// the audit, then the next row or the close), Cancel, DelRecord and Delete, the uniqueness check
// (ValUnique), the early save of a head row (IsSaveHead), numbered codes (Incremental), values
// carried into the next row (RepeatGet), the missing-link check (ChkIntRef), the long text kept in
// the memo table (SetMemo, EditMemo, ApEditMemo, VXMEMOSAVE, VXMEMOREAD) and the table lock.
//
// A save that stops, for whatever reason, leaves the form as the user left it: the typed values
// in the members and on screen, the state, and nothing written: no row, no memo, no lock. So the
// memo is written only once the links are known to be there, and taken back when the commit
// fails, whether or not the connection had a transaction to roll back.
//
// Cancel asks about changes measured against a snapshot of the column members taken when the row
// was loaded: the members are the only state the user edits, whatever controls show them.
#include "core/conversions.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/query_text.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/objects.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/operators.h"
#include "script/runner.h"
#include "script/script.h"
#include "ui/get.h"

#include <algorithm>
#include <set>
#include <utility>

namespace forms {

using namespace xb;
using data::TTable;

namespace {

Setting<Value> cVxMemo{"cVxMemo"};       // the memo table
Setting<Value> cIdMemo{"cIdMemo"};       // the installation's memo id
Setting<Value> cSqlErr{"cSqlErr"};       // the server's reason for the last failed save
Setting<Value> aFieldZero{"aFieldZero"}; // {table, field} of codes filled with zeros
Setting<Value> oControlNow{"oControl"};  // the control that has the focus

TTable* tableOf(const Value& v) {
    return dynamic_cast<TTable*>(v.object());
}

Text columnName(const Array& column) {
    return textOf(column.at1(data::colName)).trimmed().upper();
}

char columnType(const Array& column) {
    Text type = textOf(column.at1(data::colType)).trimmed().upper();
    return type.empty() ? 'C' : type[0];
}

long long number(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

bool blank(const Value& v) {
    return v.isNil() || core::isEmpty(v);
}

Symbol* symbolOf(const Text& name) {
    return runtime().symbol(name.trimmed().upper().view());
}

// The names of a list given as a comma text ("+" too) or as an array, upper case.
std::vector<Text> namesOf(const Value& list) {
    std::vector<Text> out;
    auto add = [&](const Text& one) {
        if (!one.trimmed().empty()) out.push_back(one.trimmed().upper());
    };
    if (list.isArray()) {
        for (const Value& v : list.array())
            add(textOf(v));
    } else {
        for (const Text& piece : core::splitPieces(replaceAll(textOf(list), "+", ","), ","))
            add(piece);
    }
    return out;
}

// The key columns of the table: its primary key, or the first column.
std::vector<Text> keyColumns(TTable& t) {
    std::vector<Text> keys = namesOf(Value(t.cPrimary()));
    if (keys.empty() && !t.columns().empty()) keys.push_back(columnName(t.columns()[0].array()));
    return keys;
}

// Engines whose conditions take no " LIMIT ".
bool limitless() {
    const Text engine = core::engineType();
    return !engine.empty() && Text("DBF.ADS.ADT.MSSQL").find(engine.view()) != Text::npos;
}

Text withLimit(const Text& condition) {
    if (limitless() || data::findOutsideQuotes(condition, " LIMIT ") != Text::npos) return condition;
    return condition + " LIMIT 1";
}

// The query pointed at another condition: the text up to " WHERE " and the condition (which
// begins with " WHERE "); false when the query has no condition to replace.
bool pointQueryAt(TTable& t, const Text& condition) {
    const Text sql = t.cSql();
    const std::size_t at = data::findOutsideQuotes(sql, " WHERE ");
    if (at == Text::npos) return false;
    t.cSql = sql.substr(0, at) + " " + condition.trimmed();
    t.Reload();
    return true;
}

// The key value of the row in the buffers: one column's value, or the texts of several joined.
Value keyValue(TTable& t) {
    const std::vector<Text> keys = keyColumns(t);
    Text joined;
    for (const Text& k : keys) {
        const long long at = t.FieldPos(Value(k));
        if (at <= 0) continue;
        Value v = t.buffers()[static_cast<std::size_t>(at - 1)].array().at1(data::bufValue);
        if (keys.size() == 1) return v;
        joined += core::asText(v);
    }
    return Value(joined);
}

// A commit that failed: its call stack kept in a file, the server's reason shown.
void reportFailedCommit(const Text& table) {
    Text reason = textOf(cSqlErr.get());
    if (reason.empty()) {
        reason = textOf(call("MEMOREAD", {Value(Text("TEMP\\SQLMSGERROR.TXT"))}));
        if (!reason.empty()) cSqlErr = Value(reason);
    }
    if (reason.empty()) reason = textOf(data::cMsgOdbc.get());
    call("MEMOWRIT", {Value("TEMP\\" + table + "_GETPROCE.SQL"), core::upcall::callStack()});
    core::upcall::showError(message("Registro no pudo almacenado", 1133) + "\r\n" +
                                message(" Revise Referencias con Otras Tablas", 1135) + "\r\n" + reason,
                            message("Registro no Grabado", 1134));
}

// The installation's audit script AUDITORIA, when it has one.
void audit(const char* code, const Value& table, const Value& key, VxEdit& form) {
    std::vector<Value> args{Value(Text(code)), Value(), table, key, Value(), Value(&form)};
    script::runInstallationScript("AUDITORIA", std::move(args));
}

// The value of a column in the current row as it stands in memory (not in its buffer).
Value rowValue(TTable& t, const Text& name) {
    const long long at = t.FieldPos(Value(name));
    if (at <= 0 || t.Recno() < 1 || t.Recno() > t.RecCount()) return Value();
    return t.rows()[static_cast<std::size_t>(t.Recno() - 1)].array().at1(static_cast<std::size_t>(at));
}

// The key values of the row next to the one whose key is `values` (after it, or before it) within
// the scope, in the order the moves and the counter walk the key; empty when there is none.
Array neighbourKey(TTable& t, const std::vector<Text>& keys, const Array& values, bool after,
                   const Text& scope, const Value& db) {
    Text list;
    for (const Text& k : keys)
        list += (list.empty() ? Text() : Text(",")) + k;
    Text sql = "SELECT " + list + " FROM " + t.cTable().trimmed() + " WHERE " +
               keyCompare(keys, values, after ? ">" : "<") +
               (scope.trimmed().empty() ? Text() : " AND (" + scope.trimmed() + ")") + " ORDER BY " +
               keyOrder(keys) + (after ? "" : " DESC");
    if (!limitless()) sql += " LIMIT 1";
    Value opened = call("OPENTABLE", {Value(sql), Value(true), db});
    Array out;
    if (TTable* n = tableOf(opened)) {
        Ref<TTable> held(n);
        if (n->RecCount() > 0) {
            n->GoTop();
            for (std::size_t i = 1; i <= keys.size(); ++i)
                out.append(n->FieldGet(Value(static_cast<long long>(i))));
        }
        n->End(true);
    }
    return out;
}

// ---- the memo table ----

// What a memo write did, so that it can be taken back.
struct MemoWrite {
    bool ok = false;
    long long number = 0;
    bool inserted = false;
    Value oldText, oldDescription;
};

Value memoConnection(const Value& db, const Text& table) {
    return db.isObject() ? db : core::upcall::connectionOf(table);
}

Text memoTable() {
    Text name = textOf(cVxMemo.get()).trimmed();
    return name.empty() ? Text("VXMEMO") : name;
}

Text memoCondition(long long n) {
    return " WHERE MEM_NUMERO" + core::comparison("=", Value(n)) + " AND MEM_ID" +
           core::comparison("=", Value(textOf(cIdMemo.get())));
}

Value openMemo(const Text& sql, const Value& db) {
    return call("OPENTABLE", {Value(sql), Value(true), db});
}

// A new number is inserted; a given one updates its row (or inserts it when it is gone). The
// description is written when one is given, so that a text stored alone keeps the one it had.
MemoWrite writeMemo(long long given, const Text& text, const Text& description, const Value& dbArg) {
    MemoWrite w;
    const Text table = memoTable();
    const Value db = memoConnection(dbArg, table);
    long long n = given;
    if (n == 0) {
        Value next = call("SQLINCREMENTAL", {Value(table), Value(Text("MEM_NUMERO")), Value(Text()), db});
        n = next.isNumber() ? next.integer() : std::max<long long>(1, number(core::readNumber(textOf(next))));
    }
    Value opened = openMemo("SELECT * FROM " + table + memoCondition(n), db);
    TTable* t = tableOf(opened);
    if (!t) return w;
    Ref<TTable> held(t);
    const bool found = t->RecCount() > 0;
    if (found) {
        w.oldText = t->FieldGet(Value(Text("MEM_MEMO")));
        w.oldDescription = t->FieldGet(Value(Text("MEM_DESCRI")));
    } else {
        t->AppendBlank();
    }
    t->Replace(Value(Text("MEM_NUMERO")), Value(n), Value(), Value(), Value());
    t->Replace(Value(Text("MEM_ID")), cIdMemo.get(), Value(), Value(), Value());
    t->Replace(Value(Text("MEM_MEMO")), Value(text), Value(), Value(), Value());
    if (!found || !description.trimmed().empty())
        t->Replace(Value(Text("MEM_DESCRI")), Value(description), Value(), Value(), Value());
    w.ok = t->Commit(found ? Value(memoCondition(n)) : Value(Text()), false, Value(), false, Value());
    t->End(true);
    w.number = n;
    w.inserted = !found;
    return w;
}

// A memo write taken back: an inserted row deleted, an updated one given its texts again.
void undoMemo(const MemoWrite& w, const Value& dbArg) {
    if (!w.ok) return;
    const Text table = memoTable();
    const Value db = memoConnection(dbArg, table);
    Value opened = openMemo("SELECT * FROM " + table + memoCondition(w.number), db);
    TTable* t = tableOf(opened);
    if (!t) return;
    Ref<TTable> held(t);
    if (w.inserted) {
        if (t->RecCount() > 0) t->Delete(Value(memoCondition(w.number)), Value(false), false);
    } else if (t->RecCount() > 0) {
        t->Replace(Value(Text("MEM_MEMO")), w.oldText, Value(), Value(), Value());
        t->Replace(Value(Text("MEM_DESCRI")), w.oldDescription, Value(), Value(), Value());
        t->Commit(Value(memoCondition(w.number)), false, Value(), false, Value());
    }
    t->End(true);
}

// VXMEMOSAVE(nNumber, cMemo, cDescri, oDb): the text stored under its number (a new one when
// empty); the number, or 0 when it could not be stored.
Value memoSave(Value numberArg, Value text, Value description, const Value& db) {
    const long long given = number(numberArg.deref());
    const Text memo = textOf(text.deref()), descr = textOf(description.deref());
    if (given == 0 && memo.empty() && descr.empty()) return numberArg.deref();
    MemoWrite w = writeMemo(given, memo, descr, db);
    return Value(w.ok ? w.number : 0);
}

// VXMEMOREAD(nNumber, @cMemo, @cDescri, lMemo, oDb): the text of a number ("" without lMemo),
// its description by reference.
Value memoRead(Value numberArg, ByRef text, ByRef description, Value withMemo, const Value& dbArg) {
    const Value n = numberArg.deref();
    if (blank(n)) return Value(Text());
    const bool memo = isTrue(withMemo.deref());
    const Text table = memoTable();
    const Value db = memoConnection(dbArg, table);
    Value opened = openMemo(Text(memo ? "SELECT MEM_DESCRI,MEM_MEMO FROM " : "SELECT MEM_DESCRI FROM ") +
                                table + " WHERE MEM_NUMERO" + core::comparison("=", n),
                            db);
    TTable* t = tableOf(opened);
    if (!t) return Value(Text());
    Ref<TTable> held(t);
    Text result;
    if (t->RecCount() > 0) {
        description.set(Value(textOf(t->FieldGet(Value(Text("MEM_DESCRI")))).trimmed()));
        if (memo) {
            result = textOf(t->FieldGet(Value(Text("MEM_MEMO"))));
            text.set(Value(result));
        }
    }
    t->End(true);
    return Value(result);
}

// The entry field of the form that holds the focus keeps what the user typed in its buffer until
// it is left. A save that comes while the user is still in it (F10 from the field, a bar button,
// which takes no focus) takes that text into its variable first, or the row would go without it.
void assignFocusedField(const Value& dialog) {
    const kit::Handle focused = kit::focusedWindow();
    const auto mine = kit::Handle(number(memberOf(dialog, "hWnd")));
    if (!focused || !mine) return;
    bool inside = false;
    for (kit::Handle h = kit::parentOf(focused); h && !inside; h = kit::parentOf(h))
        inside = h == mine;
    if (!inside) return;
    if (auto* field = dynamic_cast<ui::TGet*>(ui::windowOf(focused))) {
        Ref<Object> hold(field);
        field->AssignEditing();
    }
}

} // namespace

void bindMemoStore(Runtime& rt) {
    rt.function("VXMEMOSAVE", &memoSave);
    rt.function("VXMEMOREAD", &memoRead);
    rt.function("_VXMEMOEDIT", [](Value form, Value editor) {
        return callIfDefined("VXMEMOEDIT", {form.deref(), editor.deref()});
    });
}

// ---- the snapshot ----

void VxEdit::takeSnapshot() {
    Array snapshot;
    const Value fields = aFieldsTable();
    for (const Value& column : fields.isArray() ? fields.array() : Array{}) {
        if (!column.isArray()) continue;
        const Text name = columnName(column.array());
        Value v = member(symbolOf(name));
        snapshot.append(Value(Array{Value(name), v.isObject() ? Value() : v}));
    }
    loaded_ = snapshot;
}

bool VxEdit::changedSinceSnapshot() {
    for (const Value& pair : loaded_) {
        const Array p = pair.array();
        Value now = member(symbolOf(textOf(p[0])));
        if (now.isObject()) continue;
        if (!exactEqual(now, p[1])) return true;
    }
    return false;
}

void VxEdit::clearLinkedNumbers() {
    if (aMemo().isArray() && !aMemo().array().empty()) {
        Symbol* memo = symbolOf(textOf(aMemo().array()[0]));
        if (hasMember(memo) && member(memo).isNumber()) setMember(memo, Value(0));
        if (aMemo().array().size() >= 7) aMemo().array()[6] = Value(0);
    }
    const Text file = textOf(cFieldFile()).trimmed();
    if (!file.empty()) {
        Symbol* s = symbolOf(file);
        if (hasMember(s) && member(s).isNumber()) setMember(s, Value(0));
        nFileMain = Value(0);
    }
}

// ---- Save ----

// One save under way: what its steps share. The state, and whether the form is a maintenance
// one, are those it had when the save began: the hooks that run on the way may change them.
struct VxEdit::SaveRun {
    SaveRun(TTable& t, bool stay, long long state, bool headSaved)
        : table(t)
        , held(&t)
        , keepRow(stay)
        , state(state)
        , include(state == 1)
        , newRow(include && !headSaved) {}
    TTable& table;
    Ref<TTable> held;
    const bool keepRow; // Save(.T.): the form stays on the row it saved
    const long long state;
    const bool include;
    const bool newRow; // an include whose head row was not saved ahead of its lines
    bool maintenance = false;
    bool transaction = false;
    Text tableName;
    Text fileField; // cFieldFile: the column that holds the attachments' number
    Array columns;
    Value list, listValue; // the list that opened the form, and the saved row's order value
    Text condition;        // what the row is written with
    Text found, again;     // the row's key condition, and with its limit, that find it again
    Value savedKey;        // the key the row is saved under, as the audit records it
    MemoWrite memo;
};

bool VxEdit::Save(const Value& stay) {
    Ref<VxEdit> self(this);
    kit::showWaitCursor();
    if (!saveHooksAgree()) return false;
    TTable* t = tableOf(oTable());
    if (!t || ended()) return false;
    SaveRun run(*t, isTrue(stay), option(), isTrue(lSaveHead()));
    run.tableName = textOf(cTable()).trimmed();
    fillSavedRow(run);
    beginSave(run);
    findOpeningList(run);
    saveConditions(run);
    if (!writeSavedRow(run)) return false;
    settleSavedRow(run);
    if (ended()) return true;
    if (run.include && !run.keepRow) startNextRow(run);
    if (run.list.isObject() && understands(run.list, "Refresh"))
        send(run.list, "Refresh", {Value(run.include), run.listValue});
    if (run.keepRow) {
        stayOnSavedRow(run);
        return true;
    }
    if (!goOnAfterSave(run)) return true;
    forgetLastKey();
    if (oFocus().isObject()) {
        sendIf(oFocus(), "SetFocus");
        sendIf(oFocus(), "ForWhen");
        callIfDefined("SETFOCUSGET", {oDlg()});
    }
    lSaveHead = Value(false);
    return true;
}

void VxEdit::forgetLastKey() {
    if (Object* dlg = oDlg().object()) dlg->setOrAdd(runtime().symbol("nLastKey"), Value(0));
}

// The field being typed in is taken into its member; then a line grid that refuses to be left,
// or a pre-save hook that answers false, stops the save.
bool VxEdit::saveHooksAgree() {
    if (oDlg().isObject()) assignFocusedField(oDlg());
    if (oBody().isObject() && understands(oBody(), "CheckExit") &&
        !isTrue(send(oBody(), "CheckExit", {Value(true)}), true))
        return false;
    core::upcall::servePendingMessages();
    return !cPreSave().isText() || isTrue(RunScr(cPreSave()), true);
}

// The members into the table's buffers. The new row's defaults fill the columns the user left
// empty, and no other; a text is cut to its column's width.
void VxEdit::fillSavedRow(SaveRun& run) {
    TTable& t = run.table;
    std::set<Text> defaulted;
    t.lAppend = false;
    if (run.newRow) {
        t.AppendBlank();
        for (const Value& d : t.aDefault().isArray() ? t.aDefault().array() : Array{})
            if (d.isArray()) defaulted.insert(textOf(d.array().at1(1)).trimmed().upper());
        cWhere = Value(Text());
    }
    run.columns = t.columns();
    for (const Value& c : run.columns) {
        const Array column = c.array();
        const Text name = columnName(column);
        Value value = member(symbolOf(name));
        if (blank(value) && defaulted.count(name)) continue;
        const long long width = number(column.at1(data::colLength));
        if (value.isText() && columnType(column) == 'C' && width > 0 &&
            static_cast<long long>(value.text().size()) > width)
            value = Value(value.text().substr(0, static_cast<std::size_t>(width)));
        t.Replace(Value(name), value, Value(), Value(), Value());
    }
    if (isTrue(lCreaRegIntRef(), true)) t.lCreaRegIntRef = false;
    if (!textOf(cKeyAudita()).trimmed().empty()) t.cKeyAudita = textOf(cKeyAudita());
}

// The form's message gone, the attachments' number in its field, the transaction begun.
void VxEdit::beginSave(SaveRun& run) {
    sendIf(Value(this), "DestroyMsg");
    run.fileField = textOf(cFieldFile()).trimmed();
    if (!run.fileField.empty()) setMember(symbolOf(run.fileField), nFileMain());
    run.transaction = isTrue(lSqlBegin(), true);
    if (run.transaction) call("VXSQLBEGIN", {Value(), Value(), Value(run.tableName)});
    forgetLastKey();
}

// The list that opened the form hears of the save when it shows this table.
void VxEdit::findOpeningList(SaveRun& run) {
    if (number(nNumLbx()) <= 0 || !core::upcall::defined("GETVXLBX")) return;
    Value lbx = call("GETVXLBX", {nNumLbx()});
    if (!lbx.isObject() || data::upperTrim(send(lbx, "cTable")) != Text(run.tableName).upper()) return;
    run.list = lbx;
    std::vector<Text> order = namesOf(send(lbx, "cOrderBy"));
    if (!order.empty()) run.listValue = member(symbolOf(order[0]));
}

// The condition of the row written, the one that finds it again afterwards, and its key.
void VxEdit::saveConditions(SaveRun& run) {
    if (!run.newRow) {
        run.condition = data::sqlWhere(" " + textOf(cWhere()));
        cWhere = Value(run.condition);
        if (!run.include) run.condition = withLimit(run.condition);
    }
    run.found = run.table.GetWhereKey(Value(run.table.cPrimary()), false);
    run.again = run.found.empty() ? Text() : withLimit(run.found);
    if (Value limited = callIfDefined("BUILDLIMIT", {Value(run.condition)}); limited.isText())
        run.condition = limited.text();
    run.savedKey = keyValue(run.table);
}

// A save that stops: the transaction rolled back when asked, the lock let go, the focus back
// where it was and the state as it began.
void VxEdit::abandonSave(SaveRun& run, bool rollback) {
    if (run.transaction && rollback) call("VXSQLROLLBACK", {});
    if (isTrue(lLock())) UnLockTable();
    if (oFocus().isObject()) sendIf(oFocus(), "SetFocus");
    setOption(run.state);
}

// A write that failed once the memo was written: the transaction rolled back and the memo
// taken back, whether or not the connection had a transaction to roll back.
void VxEdit::takeBackMemo(SaveRun& run) {
    if (run.transaction) call("VXSQLROLLBACK", {});
    undoMemo(run.memo, oDb());
    if (run.memo.ok && aMemo().isArray() && aMemo().array().size() >= 9) {
        aMemo().array()[6] = Value(run.memo.inserted ? 0LL : run.memo.number);
        if (run.memo.inserted) setMember(symbolOf(textOf(aMemo().array()[0])), Value(0));
    }
}

// The row written: the links checked, the memo written, the row before its change audited, the
// table locked and the row committed. False, with the form as the user left it, when any fails.
bool VxEdit::writeSavedRow(SaveRun& run) {
    Value form(this);
    // Missing links stop the save before anything is written.
    Value missing = ChkIntRef();
    if (missing.isArray() && !missing.array().empty() && isTrue(lIntRef(), true)) {
        abandonSave(run, run.transaction);
        script::runInstallationScript("VXMSGINTREF", {missing, form});
        return false;
    }
    if (!writeSavedMemo(run)) return false;

    // The row before its change is audited once the save can go on, inside its transaction, so
    // that a save that stops leaves no audit of a change that did not happen.
    if (run.state == 3) script::runInstallationScript("VXAUDELIMOD", {form});

    // A table that another workstation holds locked is not written behind its back.
    if (run.transaction && !LockTable() && isTrue(data::lLockSetting.get())) {
        takeBackMemo(run);
        core::upcall::showError(message("Tabla bloqueada por otro usuario: ", 1139) + run.tableName,
                                message("Registro no Grabado", 1134));
        abandonSave(run, false);
        return false;
    }
    if (!run.fileField.empty())
        run.table.Replace(Value(run.fileField), nFileMain(), Value(), Value(), Value());

    data::cSqlCommit = Value(Text());
    data::cError = Value(Text());
    cSqlErr = Value(Text());
    if (run.table.Commit(Value(run.condition), true, Value(), true, Value())) return true;
    takeBackMemo(run);
    reportFailedCommit(run.tableName);
    abandonSave(run, false);
    return false;
}

// The memo, now that the row can be written: its number goes into the row.
bool VxEdit::writeSavedMemo(SaveRun& run) {
    if (!aMemo().isArray() || aMemo().array().size() < 9) return true;
    Array m = aMemo().array();
    const Text text = textOf(m[7]), description = textOf(m[8]);
    if (text.empty() && description.empty()) return true;
    run.memo = writeMemo(number(m[6]), text, description, oDb());
    if (!run.memo.ok) {
        abandonSave(run, run.transaction);
        core::upcall::showError(message("El texto amplio no pudo grabarse"_t, 1140) + "\r\n" +
                                    textOf(data::cMsgOdbc.get()),
                                message("Registro no Grabado", 1134));
        return false;
    }
    m[6] = Value(run.memo.number);
    setMember(symbolOf(textOf(m[0])), Value(run.memo.number));
    run.table.Replace(m[0], Value(run.memo.number), Value(), Value(), Value());
    if (oEditMemo().isObject()) sendIf(oEditMemo(), "Close");
    return true;
}

// Written: the lock let go, the row audited, the memo slots emptied, a changed key carried to
// the linked tables, the table pointed at the saved row, the transaction committed and the
// post-save hook run.
void VxEdit::settleSavedRow(SaveRun& run) {
    TTable& t = run.table;
    if (run.transaction && isTrue(lLock())) UnLockTable();
    audit(run.include ? "DINC" : "DMOD", cTable(), run.savedKey, *this);
    forgetLastKey();
    if (aMemo().isArray() && aMemo().array().size() >= 9) {
        aMemo().array()[6] = Value(0);
        aMemo().array()[7] = Value(Text());
        aMemo().array()[8] = Value(Text());
    }
    if (oIntRef().isObject() && !run.again.empty() && pointQueryAt(t, run.again)) {
        cWhere = Value(data::sqlWhere(t.cSql()));
        send(oIntRef(), "Run", {oTable()});
        sendIf(oIntRef(), "End");
        oIntRef = Value();
    }
    run.maintenance = number(nMode()) == 1;
    if (run.maintenance && !run.again.empty() && !pointQueryAt(t, run.again))
        core::upcall::showError(message("Requiere Clausula Where ", 1136) + t.cSql(), Text("Save"));
    if (run.transaction) call("VXSQLCOMMIT", {});
    Value postSave = member(runtime().symbol("cPostSave"));
    if (postSave.isText() && !postSave.text().trimmed().empty()) RunScr(postSave);
}

// After an include, the next new row: the members empty but for the repeated columns, the
// numbered codes drawn again and the line grid on a new job.
void VxEdit::startNextRow(SaveRun& run) {
    run.table.Reload();
    CreateVars(Value(), Value(), Value(1), Value(), Value(false), aRepeatget());
    clearLinkedNumbers();
    for (const Value& row : aIncremental().isArray() ? aIncremental().array().shallowCopy() : Array{}) {
        if (!row.isArray()) continue;
        const Array r = row.array();
        PutVar(r.at1(1), Incremental(r.at1(1), r.at1(2), r.at1(3), r.at1(4), Value()), Value());
    }
    forgetLastKey();
    sendIf(oBody(), "NewJob");
    lChange = Value(false);
    aCopyEdit = Value(aVars().isArray() ? aVars().array().shallowCopy() : Array{});
    takeSnapshot();
}

// Save(.T.): the form stays on the row it saved, found by its key as written, in modify.
void VxEdit::stayOnSavedRow(SaveRun& run) {
    TTable& t = run.table;
    setOption(3);
    // The commit emptied the buffers it wrote: the row is read back from the server.
    if (!run.again.empty() && !pointQueryAt(t, run.again)) {
        t.cSql = "SELECT * FROM " + run.tableName + " " + run.again.trimmed();
        t.Reload();
    }
    if (t.RecCount() == 0) {
        Value whole = call("OPENTABLE", {Value(run.tableName), Value(true)});
        if (tableOf(whole)) oTable = whole;
    }
    audit("DMOD", cTable(), run.savedKey, *this);
    if (!run.found.empty()) cWhere = Value(run.found);
    UpdateFromTable(Value(false));
    for (const Value& c : run.columns) {
        const Text name = columnName(c.array());
        setOwn(runtime().symbol((name + "_").view()), member(symbolOf(name)));
    }
    lSaveHead = Value(false);
    takeSnapshot();
}

// Where the form goes after the save: a single-row form closes after a modify (or an include
// that does not go on), else stays for the next new row; a maintenance form opens the next new
// row after an include and browses the saved row after a modify. False when the form closed.
bool VxEdit::goOnAfterSave(SaveRun& run) {
    if (!run.maintenance) {
        if (run.state == 3 || (run.include && !isTrue(lAutoInclude(), true))) {
            lCancel = Value(true);
            Close();
            return false;
        }
        for (const Value& grid : aScrollGets().isArray() ? aScrollGets().array() : Array{}) {
            sendIf(grid, "KillEdit");
            sendIf(memberOf(grid, "oBrw"), "GoTop"); // the field grid's own grid control
        }
        core::upcall::servePendingMessages();
    } else if (run.include) {
        nextMaintenanceRow(run);
    } else {
        browseSavedRow(run);
    }
    if (run.maintenance || !run.include) return true;
    // The single-row form's next new row: the load hook, then every column shown again.
    RunScr(cLoad());
    if (ended()) return false;
    for (const Value& c : run.columns) {
        const Text name = columnName(c.array());
        Value control = member(runtime().symbol("O" + name.str()));
        Class* k = control.isObject() ? control.object()->klass() : nullptr;
        if (k && !k->isKindOf("TRADMENU")) VarPut(Value(name), member(symbolOf(name)), Value(false));
    }
    return true;
}

// A maintenance form after an include: the first row of an empty table puts the table on its
// last row and opens the next new row; any other counts the row just written.
void VxEdit::nextMaintenanceRow(SaveRun& run) {
    if (isTrue(lFirst())) {
        send(oTable(), "GotoMax", {Value(), cScope()});
        run.table.Reload();
        lFirst = Value(false);
        Load(Value(1), Value());
        return;
    }
    RECCOUNT(Value(true));
    RECCOUNT(Value(false));
    CheckBtn();
    // The next row is the new blank one: its controls show it, the first one focused, so that
    // no field still shows (and, once left, writes back) the row just saved.
    showLoadedRow();
    focusAfterLoad();
}

// A maintenance form after a modify browses the saved row; an attached line grid only shows
// its lines again, with its buttons placed for browse.
void VxEdit::browseSavedRow(SaveRun& run) {
    run.table.cSql = "SELECT * FROM " + run.tableName + " " + run.again.trimmed();
    run.table.Reload();
    setOption(0);
    if (Value body = oBody(); body.isObject()) {
        Value types = memberOf(body, "aEditType");
        if (types.isArray())
            for (Value& type : types.array().items())
                type = Value(0);
        setMemberOf(body, "nOption", Value(0));
        callIfDefined("AJUSTBUTTONS", {Value(this)});
    }
    Load(Value(0), Value());
}

// ---- Cancel ----

bool VxEdit::Cancel(const Value& askArg, const Value& keepArg) {
    Ref<VxEdit> self(this);
    Value form(this);
    sendIf(form, "DestroyMsg");
    kit::showWaitCursor();
    sendIf(form, "CancelFind");
    const bool ask = askArg.isLogical() ? askArg.logical() : option() != 2;
    const bool keep = isTrue(keepArg);
    const bool maintenance = number(nMode()) == 1;
    TTable* t = tableOf(oTable());
    Ref<TTable> held(t);
    // A scope without rows leaves nothing to go back to: the form may close whenever asked.
    if (t) {
        Value count = call("COUNT", {cTable(), cScope()});
        if (count.isNumber() && count.integer() == 0) {
            bValid = Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"));
            return true;
        }
    }
    OnClose();

    if (isTrue(lCancel())) {
        nRecnoOld = Value(0);
        callIfDefined("KILLCONTROL", {oDlg()});
        if (!keep) leaveEdit();
        return true;
    }
    const bool changed = editChanged();
    if (!changed && !keep) return cancelUnchanged(t, maintenance);
    if (!changed) {
        lCancel = Value(true);
        return true;
    }
    if (ask && !confirmCancel()) return false;
    if (!isTrue(RunScr(cCancel()), true)) return false;
    if (!keep) {
        lCancel = Value(true);
        leaveEdit();
    }
    closeEmptyOpeningList();
    if (maintenance && isTrue(lFirst()) && !keep) {
        lCancel = Value(true);
        Close();
    }
    return true;
}

// Leaving: the form ends when it is a single-row one, else goes back to browse.
void VxEdit::leaveEdit() {
    if (number(nMode()) == 1) {
        setOption(0);
    } else if (!ended()) {
        Close();
    }
}

// Whether the user changed the row: the members against their snapshot, and the copy of the
// members taken at activation against them now.
bool VxEdit::editChanged() {
    bool changed = isTrue(lChange()) || changedSinceSnapshot();
    const Array copy = aCopyEdit().isArray() ? aCopyEdit().array() : Array{};
    const Array vars = aVars().isArray() ? aVars().array() : Array{};
    if (copy.size() != vars.size()) changed = true;
    for (std::size_t i = 0; !changed && i < copy.size(); ++i) {
        const Value &a = copy[i], &b = vars[i];
        if (a.type() != b.type() || (!a.isObject() && !exactEqual(a, b))) changed = true;
    }
    lChange = Value(changed);
    return changed;
}

bool VxEdit::confirmCancel() {
    return isTrue(call("MSGNOYES", {Value(message("Desea Cancelar ", 1137)), Value(textOf(cTitle()))}));
}

// A cancel with nothing changed. A maintenance form stays open: an include given up goes back
// to browse (asked when its key was typed, the cancel hook agreeing), unless the form has no
// row of its own yet to show.
bool VxEdit::cancelUnchanged(TTable* t, bool maintenance) {
    const bool including = maintenance && option() == 1;
    if (including) {
        const std::vector<Text> keys = t ? keyColumns(*t) : std::vector<Text>{};
        const bool emptyKey = keys.empty() || blank(member(symbolOf(keys[0])));
        if (!emptyKey && !confirmCancel()) {
            RunScr(cCancel());
            return false;
        }
        if (!isTrue(RunScr(cCancel()), true)) return false;
    }
    lCancel = Value(true);
    leaveEdit();
    if (including && isTrue(lFirst())) Close();
    return true;
}

// A single-row form opened from a list of its table closes that list too when the list has no
// rows left to show.
void VxEdit::closeEmptyOpeningList() {
    if (number(nMode()) == 1 || !oVxLbx().isObject() ||
        data::upperTrim(send(oVxLbx(), "cTable")) != textOf(cTable()).trimmed().upper())
        return;
    Value listTable = send(oVxLbx(), "oTable");
    if (TTable* lt = tableOf(listTable); lt && lt->RecCount() == 0) sendIf(send(oVxLbx(), "oWnd"), "End");
}

// ---- deleting ----

bool VxEdit::DelRecord(const Value& whereArg, const Value&) {
    Ref<VxEdit> self(this);
    TTable* t = tableOf(oTable());
    if (!t) return false;
    Ref<TTable> held(t);
    Value form(this);
    const Text table = textOf(cTable()).trimmed();
    const std::vector<Text> keys = keyColumns(*t);
    const Value key = keyValue(*t);

    // The row and its neighbour are found by every column of the key, each compared alone.
    Array values;
    Text condition = textOf(whereArg).trimmed();
    for (const Text& column : keys) {
        values.append(member(symbolOf(column)));
        if (textOf(whereArg).trimmed().empty())
            condition += (condition.empty() ? " WHERE " : " AND ") + column +
                         core::comparison("=", member(symbolOf(column)));
    }
    const Text scope = textOf(cScope());
    Array neighbour = neighbourKey(*t, keys, values, true, scope, oDb());
    if (neighbour.empty()) neighbour = neighbourKey(*t, keys, values, false, scope, oDb());

    script::runInstallationScript("VXAUDELIMOD", {form});
    if (!t->Delete(Value(condition), Value(true), true)) return false;
    audit("DELI", cTable(), key, *this);

    if (neighbour.empty()) {
        if (!isTrue(call("ISTABINC", {Value(table)}), true)) {
            const Text description = textOf(call("GETTABLENAME", {Value(table)}));
            core::upcall::showError("Tabla: " + description,
                                    message(" No Tiene Permiso para Agregar Registros", 1138));
            lCancel = Value(true);
            Close();
            return true;
        }
        lCancel = Value(false);
        lChange = Value(true);
        setMember(runtime().symbol("lFromValid"), Value(false));
        lFirst = Value(true);
        Load(Value(1), Value());
        return true;
    }
    Text where;
    for (std::size_t i = 0; i < keys.size(); ++i)
        where +=
            (where.empty() ? " WHERE " : " AND ") + keys[i] + core::comparison("=", neighbour.at1(i + 1));
    t->cSql = "SELECT * FROM " + table + withLimit(where);
    t->Reload();
    Load(Value(0), Value());
    return true;
}

Value VxEdit::Delete(const Value&) {
    Ref<VxEdit> self(this);
    return RunScr(cDelete());
}

// ---- checks ----

bool VxEdit::ValUnique(const Value& keyArg, const Value& fieldsArg, const Value& messageArg,
                       const Value& andArg, const Value& exclude) {
    Ref<VxEdit> self(this);
    const long long state = isTrue(lSaveHead()) ? 3 : option();
    if (state == 0) return true;
    TTable* t = tableOf(oTable());
    if (!t) return true;
    Ref<TTable> held(t);
    const Text table = textOf(cTable()).trimmed();
    Text fields = textOf(fieldsArg).trimmed();
    if (fields.empty()) fields = t->cPrimary().trimmed();
    const std::vector<Text> names = namesOf(Value(fields));
    const Value shown = keyArg.isNil() ? GetValue(Value(fields)) : keyArg;
    // A key of several columns is compared column by column, each by its own type.
    Value key = shown;
    if (keyArg.isNil() && names.size() > 1) {
        Array values;
        for (const Text& n : names)
            values.append(member(symbolOf(n)));
        key = Value(values);
    }
    Text text = messageArg.isText() ? messageArg.text()
                                    : " Registro " + core::valueText(shown).trimmed() + " ya existe \r\n" +
                                          " Intente Nuevamente";
    // Outside include, the row may keep its own key.
    Value stored;
    if (state != 1) {
        Text loaded;
        for (const Text& f : namesOf(Value(fields))) {
            Value v = member(runtime().symbol((f + "_").view()));
            loaded += v.isText() ? v.text() : core::valueText(v);
        }
        stored = Value(loaded);
    }
    sendIf(Value(this), "DestroyMsg");
    Text extra = textOf(andArg).trimmed();
    if (!extra.empty() && !extra.upper().startsWith("AND"))
        extra = " AND " + extra;
    else if (!extra.empty())
        extra = " " + extra;

    Text statement;
    if (key.isArray()) {
        Text where;
        const Array values = key.array();
        for (std::size_t i = 0; i < names.size(); ++i)
            where += (where.empty() ? Text() : Text(" AND ")) + names[i] +
                     core::comparison("=", values.at1(i + 1));
        statement = "SELECT " + replaceAll(fields, "+", ",") + " FROM " + table + "  WHERE " + where +
                    (keyArg.isNil() ? extra : Text());
    } else {
        statement = "SELECT " + replaceAll(fields, "+", ",") + " FROM " + table + " WHERE " +
                    textOf(call("CTOKENWHERE", {Value(fields), key, Value(table)})) + extra;
    }
    std::vector<Value> check{Value(statement), Value(Text())};
    if (!isTrue(runtime().call("CHKSQL", Args(check)), true)) {
        core::upcall::showError(statement, "Expresión Incorrecta ::VALUNIQUE()"_t);
        return false;
    }
    data::lExcluye = Value(isTrue(exclude));
    Value opened = call("OPENTABLE", {Value(statement), Value(true), oDb()});
    TTable* found = tableOf(opened);
    const bool any = found && found->RecCount() > 0;
    Text foundKey;
    if (any) {
        Ref<TTable> f(found);
        for (std::size_t i = 1; i <= names.size(); ++i) {
            Value v = found->FieldGet(Value(static_cast<long long>(i)));
            Value padded = member(symbolOf(names[i - 1]));
            if (v.isText() && padded.isText() && v.text().size() < padded.text().size())
                v = Value(v.text() + Text(std::string(padded.text().size() - v.text().size(), ' ')));
            foundKey += v.isText() ? v.text() : core::valueText(v);
        }
    }
    if (found) found->End(true);
    // A free key on a head saved ahead of its lines: the head is written again under it while
    // the form includes, so that its lines follow; a head that cannot be written refuses.
    if (!any) return isTrue(lSaveHead()) ? IsSaveHead(Value(option() == 1), Value(fields)) : true;
    const bool duplicate =
        state == 1 || !stored.isText() || foundKey.trimmed().upper() != stored.text().trimmed().upper();
    if (!duplicate) return true;
    Value control = oControlNow.get();
    if (understands(control, "MsgErr"))
        send(control, "MsgErr", {Value(text), Value("Registró inválido"_t)});
    else
        core::upcall::showError(text, "Registró inválido"_t);
    return false;
}

// The head row written ahead of its lines. A commit that fails leaves the head unsaved (a later
// save would otherwise update whatever row holds the key), and numbering stops once the key no
// longer changes.
bool VxEdit::IsSaveHead(const Value& forceArg, const Value& fieldsArg) {
    Ref<VxEdit> self(this);
    const bool force = isTrue(forceArg);
    if (force) lSaveHead = Value(false);
    if (isTrue(lSaveHead()) && !force) return true;
    TTable* t = tableOf(oTable());
    if (!t) return false;
    Ref<TTable> held(t);
    const Text table = textOf(cTable()).trimmed();
    const Text primary = t->cPrimary().trimmed();
    Text fields = textOf(fieldsArg).trimmed();
    if (fields.empty()) fields = primary;
    t->lAppend = false;
    Value integrity;
    if (force) {
        integrity = callIfDefined("INTREF", {oTable()});
    } else {
        t->AppendBlank();
        cWhere = Value(Text());
    }
    if (option() == 1) {
        Value previous;
        for (int round = 0; round < 1000; ++round) {
            Value key = GetValue(Value(primary));
            if (round > 0 && exactEqual(key, previous)) break;
            previous = key;
            Value taken = call("SQLGET", {Value(table), Value(primary),
                                          Value("CONCAT(" + primary + ")" + core::comparison("=", key))});
            if (blank(taken) || aIncremental().array().empty()) break;
            for (const Value& row : aIncremental().array().shallowCopy()) {
                if (!row.isArray()) continue;
                const Array r = row.array();
                PutVar(r.at1(1), Incremental(r.at1(1), r.at1(2), r.at1(3), r.at1(4), Value()), Value());
            }
        }
    }
    for (const Value& c : t->columns()) {
        const Text name = columnName(c.array());
        t->Replace(Value(name), member(symbolOf(name)), Value(), Value(), Value());
    }
    // The row is found again by its key as written.
    const Text where = t->GetWhereKey(Value(primary), false);
    if (!t->Commit(cWhere(), false, Value(true), true, Value())) {
        sendIf(integrity, "End");
        reportFailedCommit(table);
        return false;
    }
    lSaveHead = Value(true);
    // The next save updates the row written here, found by its key, whatever the query is.
    if (!where.empty()) cWhere = Value(where);
    if (data::findOutsideQuotes(t->cSql(), " WHERE ") != Text::npos &&
        Text(fields).upper() == primary.upper()) {
        if (!where.empty()) pointQueryAt(*t, withLimit(where));
        if (integrity.isObject()) {
            send(integrity, "Run", {oTable()});
            sendIf(integrity, "End");
        }
    }
    return true;
}

Value VxEdit::Incremental(const Value& fieldArg, const Value& zeroArg, const Value& sqlArg,
                          const Value& whereArg, const Value& db) {
    Ref<VxEdit> self(this);
    TTable* t = tableOf(oTable());
    const Text table = textOf(cTable()).trimmed();
    Text field = textOf(fieldArg).trimmed().upper();
    if (field.empty() && t) field = t->cPrimary().trimmed().upper();
    const Text where = textOf(whereArg).trimmed();
    Text sql = textOf(sqlArg);
    if (sql.trimmed().empty())
        sql = "SELECT " + field + " FROM " + table + " " +
              (!where.empty() && where.upper().find("WHERE") == Text::npos ? Text(" WHERE ") : Text()) +
              where + " ORDER BY " + field + " DESC LIMIT 1";
    bool zero = false;
    if (zeroArg.isLogical()) {
        zero = zeroArg.logical();
    } else if (aFieldZero.get().isArray()) {
        for (const Value& row : aFieldZero.get().array())
            if (row.isArray() && data::upperTrim(row.array().at1(1)) == Text(table).upper() &&
                data::upperTrim(row.array().at1(2)) == field)
                zero = true;
    }
    Value value = call("SQLINCREMENTAL", {Value(table), Value(field), Value(where),
                                          db.isObject() ? db : oDb(), Value(), Value(zero)});
    if (value.isText() && value.text().trimmed().empty()) {
        long long width = static_cast<long long>(value.text().size());
        if (width <= 0 && t)
            if (long long at = t->FieldPos(Value(field)); at > 0)
                width = number(t->columns()[static_cast<std::size_t>(at - 1)].array().at1(data::colLength));
        Text one("1");
        value = Value(width > 1 ? Text(std::string(static_cast<std::size_t>(width - 1), '0')) + one : one);
    }
    if (!aIncremental().isArray()) aIncremental = Value(Array{});
    bool listed = false;
    for (const Value& row : aIncremental().array())
        if (row.isArray() && data::upperTrim(row.array().at1(1)) == field) listed = true;
    if (!listed)
        aIncremental().array().append(Value(Array{Value(field), Value(zero), Value(sql), Value(where)}));
    return value;
}

Value VxEdit::ChkIntRef() {
    return Value(missingLinks(*this, textOf(cTable()).trimmed()));
}

Array missingLinks(OwnMembers& object, const Text& table) {
    Array missing;
    if (table.empty()) return missing;
    Value links = call("GETFIELDINTREF", {Value(table)});
    for (const Value& link : links.isArray() ? links.array() : Array{}) {
        if (!link.isArray()) continue;
        const Text field = textOf(link.array().at1(2)).trimmed();
        if (field.empty() || field.find(',') != Text::npos) continue;
        Symbol* s = symbolOf(field);
        if (object.hasMember(s) && blank(object.member(s))) missing.append(link);
    }
    return missing;
}

// ---- the values carried into the next row ----

bool VxEdit::RepeatGet(const Value& fields, const Value& exclude) {
    TTable* t = tableOf(oTable());
    if (!t || t->RecCount() == 0) return true;
    Ref<TTable> held(t);
    if (!aRepeatget().isArray() || aRepeatget().array().empty()) {
        std::vector<Text> names = namesOf(fields);
        if (names.empty())
            for (const Value& c : t->columns())
                names.push_back(columnName(c.array()));
        const std::vector<Text> skip = namesOf(exclude);
        Array list;
        for (const Text& n : names)
            if (std::find(skip.begin(), skip.end(), n) == skip.end()) list.append(Value(n));
        aRepeatget = Value(list);
    }
    for (const Value& name : aRepeatget().array()) {
        const Text n = textOf(name).trimmed().upper();
        if (!hasMember(symbolOf(n))) continue;
        Value v = rowValue(*t, n);
        Set(Value(n), v, Value(false));
        VarPut(Value(n), v, Value(false));
    }
    return true;
}

// ---- the memo field ----

bool VxEdit::SetMemo(const Value& field, const Value& titleArg, Value u3, Value u4, Value u5, Value u6) {
    Ref<VxEdit> self(this);
    const Text name = textOf(field).trimmed().upper();
    if (name.empty() || !hasMember(symbolOf(name))) return false;
    Value title = titleArg.isText() ? titleArg : Value("Descripción Amplia"_t);
    if (core::upcall::defined("GETFROMVAR")) title = call("GETFROMVAR", {title});
    aMemo = Value(Array{Value(name), title, std::move(u3), std::move(u4), std::move(u5), std::move(u6),
                        member(symbolOf(name)), Value(Text()), Value(Text())});
    Value action = formBlock(
        *this,
        [](VxEdit& f, Args) {
            if (Value body = f.oBody(); body.isObject()) sendIf(body, "CancelEdit");
            return f.ApEditMemo();
        },
        "{|| oVxEdit:ApEditMemo() }");
    if (understands(Value(this), "EditButtons"))
        send(Value(this), "EditButtons", {title, Value(Text("xMemo2.bmp")), action});
    return true;
}

bool VxEdit::EditMemo() {
    return SetMemo(Value(), Value(), Value(), Value(), Value(), Value());
}

Value VxEdit::ApEditMemo() {
    Ref<VxEdit> self(this);
    oEditMemo = call("_VXMEMOEDIT", {Value(this), oEditMemo()});
    if (oEditMemo().isObject()) LinkEdit(oEditMemo());
    return oEditMemo();
}

// ---- the table lock ----

bool VxEdit::LockTable() {
    TTable* t = tableOf(oTable());
    if (!t) return false;
    Ref<TTable> held(t);
    lLock = Value(t->LockTable());
    return isTrue(lLock());
}

bool VxEdit::UnLockTable() {
    TTable* t = tableOf(oTable());
    Ref<TTable> held(t);
    if (t && t->lLock()) t->UnLockTable();
    lLock = Value(false);
    return true;
}

} // namespace forms
