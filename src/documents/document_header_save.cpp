// Saving, cancelling and deleting the header of a document: Presave (the checks, and with lSave
// the write, the seal and the audit), ValUnique, Save, ChkIntRef, Cancel, PreDelete and Delete.
//
// The header's own save runs without a transaction: its lines were each saved in theirs. A hook
// that refuses (cPreSave, "PREDELETE", the cancel hook) refuses with anything but .T., NIL too.
// A new header finds its key taken only in two ways: the row is the one this document wrote with
// a line whose save then failed (it goes on from it), or another workstation wrote that number
// meanwhile (the document draws a new number, or without numbered columns is refused).
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/connection_registry.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/values.h"
#include "documents/calls.h"
#include "documents/document_header.h"
#include "documents/document_header_keys.h"
#include "documents/settings.h"
#include "forms/edit_form.h"
#include "forms/objects.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "script/runner.h"

#include <optional>

namespace documents {

using namespace xb;
using data::TTable;

namespace {

long long number(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

bool exactlyTrue(const Value& v) {
    return v.isLogical() && v.logical();
}

Text tableName(TDocEnc& doc) {
    return textOf(doc.cTable()).trimmed().upper();
}

Array memberValues(TDocEnc& doc, const std::vector<Text>& names, bool loaded = false) {
    Array values;
    for (const Text& n : names)
        values.append(doc.member(runtime().symbol(loaded ? (n + "_").view() : n.view())));
    return values;
}

// The installation's audit script AUDITORIA with its eleven arguments, when it has one.
void audit(std::vector<Value> args) {
    while (args.size() < 11)
        args.push_back(Value());
    script::runInstallationScript("AUDITORIA", std::move(args));
}

void focusLastField() {
    sendIf(vx::oGetFocus.get(), "SetFocus");
}

bool hasFunction(TDocEnc& doc, const Value& name) {
    return !textOf(name).trimmed().empty() && isTrue(send(Value(&doc), "IsFunction", {name}));
}

void showError(const Text& text, const Text& title = Text()) {
    core::upcall::showError(text, title);
}

} // namespace

Value TDocEnc::liveConnection() {
    if (oDb().isObject()) oDb = data::currentConnection(oDb(), textOf(cDsnData()));
    return oDb();
}

// ---- the road of the header ----

Value TDocEnc::Presave(const Value& saveArg) {
    Ref<TDocEnc> self(this);
    Value doc(this);
    const bool save = isTrue(saveArg);
    const long long state = number(nOption());
    // Only a document being included or modified is written: in browse or find the members do
    // not hold a document to write.
    if (save && state != 1 && state != 3) return Value(false);
    liveConnection();

    if (!exactlyTrue(ValUnique(Value(), cPrimary(), Value(), Value()))) {
        focusLastField();
        return Value(false);
    }
    if (!textOf(cPreSave()).trimmed().empty() &&
        !exactlyTrue(send(doc, "RunScript", {cPreSave(), Value(save)}))) {
        return Value(false);
    }
    const Text fileField = textOf(cFieldFile()).trimmed().upper();
    if (!fileField.empty()) setMember(runtime().symbol(fileField.view()), nFileMain());
    Value missing = ChkIntRef();
    if (missing.isArray() && !missing.array().empty()) {
        script::runInstallationScript("VXMSGINTREF", {missing, doc});
        return Value(false);
    }
    if (!save) {
        lAutoInc = Value(false);
        return Value(true);
    }
    if (!exactlyTrue(Save())) {
        focusLastField();
        return Value(false);
    }
    // An auto-edit document writes its lines one by one: its save only closes the window, and
    // there is nothing more to seal or audit.
    if (state == 3 && isTrue(lAutoEdit())) return Value(true);
    if (!textOf(cPostSave()).trimmed().empty()) {
        send(doc, "Prepare");
        send(doc, "RunScript", {cPostSave(), Value(save)});
    }
    // The key as written: the uniqueness check may have drawn a new number.
    const Value key = send(doc, "GetValue", {cPrimary()});
    vx::cKeyEncrip.setValue(Value(Text()));
    Value text = send(doc, "CTOMEMO", {Value(true), Value(), key});
    Value seal = call("REGFISCAL", {Value(textOf(text))});
    audit({Value(Text(state == 1 ? "DINC" : "DMOD")), Value(!isTrue(lDsnData(), true)), cTable(), key,
           Value(), doc, Value(), Value(), cPrimary(), Value(), seal});
    if (state == 1) {
        lOkJn = Value(true);
        send(doc, "LoadData", {Value(1)});
        lOkJn = Value(false);
        // The next document is entered from its first field, as a new one is (its load stopped
        // before its focus, and its grid's new line took it).
        FindGet(Value(), Value());
    } else {
        Cancel(Value(false));
    }
    lAutoInc = Value(false);
    return Value(true);
}

Value TDocEnc::ValUnique(Value value, const Value& fieldArg, const Value& showArg, const Value& messageArg) {
    Ref<TDocEnc> self(this);
    Value doc(this);
    if (!isTrue(lValUnique(), true)) return Value(true);
    const Text table = tableName(*this);
    std::vector<Text> names = keyNames(fieldArg.isNil() ? cPrimary() : fieldArg);
    if (names.empty() || table.empty()) return Value(true);
    const long long state = number(nOption());

    auto condition = [&] {
        Array values = memberValues(*this, names);
        if (!value.isNil() && names.size() == 1) values[0] = value;
        Text where = keyEquals(names, values);
        const Text scopeF = textOf(cScopeF()).trimmed();
        if (!scopeF.empty()) where += " AND " + scopeF;
        return where;
    };
    auto count = [&] {
        const Text where = condition();
        call("VXWRITE", {Value("TEMP\\" + table + "_INCREMENTAL.SQL"),
                         Value("SELECT COUNT(*) FROM " + table + " WHERE " + where)});
        return number(call("COUNT", {Value(table), Value(where), oDb()}));
    };

    bool unique = true;
    long long found = count();
    if (found > 0 && state == 1 && !isTrue(lSaved())) {
        const bool numbered = aIncremental().isArray() && !aIncremental().array().empty();
        unique = false;
        for (long long round = 1; numbered && found > 0; ++round) {
            send(doc, "BuildIncremental", {Value(false)});
            found = count();
            if (found == 0) {
                unique = true;
                break;
            }
            // Every twelve numbers drawn in vain the installation may accept the document as it
            // stands; without its script the renumbering gives up there.
            if (round % 12 == 0) {
                if (!script::installationScriptFound("TDOCENCVALUNIQUE")) break;
                if (exactlyTrue(script::runInstallationScript("TDOCENCVALUNIQUE", {doc}))) {
                    unique = true;
                    break;
                }
            }
        }
    } else if (found > 0 && state != 1) {
        // A document may keep its own key: the key now is the key it was loaded with, column by
        // column and exactly.
        unique = sameValues(memberValues(*this, names), memberValues(*this, names, true));
    }
    if (!unique && isTrue(showArg, true))
        Mensaje(messageArg.isText() ? messageArg : Value(Text("Registro ya Existe")), Value());
    return Value(unique);
}

// One header save under way: what its steps share.
struct TDocEnc::HeaderSave {
    TTable& table;
    Value opened; // the table object, as the commit hook takes it
    Text name;    // the table's name
    std::vector<Text> primary;
    Text scope;          // cScope, trimmed
    bool newRow = false; // including, and the header not yet written by a line
};

Value TDocEnc::Save() {
    Ref<TDocEnc> self(this);
    const long long state = number(nOption());
    if (state == 3 && isTrue(lAutoEdit())) {
        Close();
        return Value(true);
    }
    const Text table = tableName(*this);
    if (table.empty()) return Value(false);
    saveHeaderMemo();

    Value opened = call("OPENTABLE", {Value("SELECT * FROM " + table), Value(false), liveConnection()});
    auto* t = dynamic_cast<TTable*>(opened.object());
    if (!t) {
        releaseHeaderLock();
        return Value(false);
    }
    Ref<TTable> held(t);
    oTable = opened;
    t->lAppend = false;
    t->aFieldsC = aFieldsC();
    t->cFieldChkSum = textOf(cFieldChkSum());
    if (isTrue(lCreaRegIntRef(), true)) t->lCreaRegIntRef = false;

    HeaderSave run{
        *t, opened, table, keyNames(cPrimary()), textOf(cScope()).trimmed(), state == 1 && !isTrue(lSaved())};
    if (run.newRow) {
        if (std::optional<bool> settled = appendHeaderRow(run)) return Value(*settled);
    }
    fillHeaderRow(*t);
    const bool ok = commitHeaderRow(run);
    t->End(true);
    oTable = Value();
    if (ok) headerWritten(run);
    releaseHeaderLock();
    return Value(ok);
}

// A lock that the script took with LockTable is let go at the end of the save.
void TDocEnc::releaseHeaderLock() {
    if (isTrue(lLock())) UnLockTable();
}

// The memo, through the memo store: its number into the memo field, an open memo editor closed.
void TDocEnc::saveHeaderMemo() {
    if (!aMemo().isArray() || aMemo().array().size() < 9) return;
    Array m = aMemo().array();
    if (textOf(m[7]).empty() && textOf(m[8]).empty()) return;
    Value n = call("VXMEMOSAVE", {m[6], m[7], m[8]});
    m[6] = n;
    setMember(runtime().symbol(textOf(m[0]).trimmed().upper().view()), n);
    if (alive(oEditMemo())) sendIf(oEditMemo(), "Close");
}

// A new header's row appended, once its key is its own. When the key is taken the save ends
// here with its answer: true for the row this document wrote with a line whose save then
// failed (the document goes on from it, and the next save updates it), false when another
// workstation wrote the number and the document cannot draw a free one.
std::optional<bool> TDocEnc::appendHeaderRow(HeaderSave& run) {
    if (isTrue(lLock())) LockTable();
    auto scopedKey = [&] {
        Text key = keyEquals(run.primary, memberValues(*this, run.primary));
        if (run.scope.upper().find(" JOIN ") != Text::npos) return run.scope + " AND " + key;
        if (!run.scope.empty() && key.find(run.scope.view()) == Text::npos) key += " AND " + run.scope;
        return key;
    };
    Text where = scopedKey();
    auto taken = [&] {
        return !run.primary.empty() && number(call("COUNT", {Value(run.name), Value(where), oDb()})) > 0;
    };
    if (taken()) {
        if (sameValues(writtenKey, memberValues(*this, run.primary))) {
            run.table.End(true);
            oTable = Value();
            lSaved = Value(true);
            cWhere = GetWhere(Value()); // the key, with the fixed scope
            releaseHeaderLock();
            return true;
        }
        // A numbered document draws again, any other is refused; the other row is never taken
        // for this one.
        const bool numbered = aIncremental().isArray() && !aIncremental().array().empty();
        for (int round = 0; numbered && round < 12 && taken(); ++round) {
            send(Value(this), "BuildIncremental", {Value(false)});
            where = scopedKey();
        }
        if (!numbered || taken()) {
            run.table.End(true);
            oTable = Value();
            releaseHeaderLock();
            Mensaje(Value(Text("Registro ya Existe")), Value());
            return false;
        }
    }
    run.table.AppendBlank();
    return std::nullopt;
}

// Every field takes its member's value: a text field given another type says so and takes it
// as text; a text is cut to the field's width.
void TDocEnc::fillHeaderRow(TTable& t) {
    for (const Value& c : t.columns()) {
        const Array column = c.array();
        const Text name = textOf(column.at1(data::colName)).trimmed().upper();
        const Text type = textOf(column.at1(data::colType)).trimmed().upper();
        Value v = member(runtime().symbol(name.view()));
        if (type.startsWith("C") && !v.isText() && !v.isNil()) {
            const Text shown = core::valueText(v);
            showError("Campo " + name + " de Tipo de Dato " + type.substr(0, 1) + " contiene " +
                      textOf(call("VALTYPE", {v})) + " Dato " + shown);
            v = Value(shown);
        }
        const long long width = number(column.at1(data::colLength));
        if (v.isText() && type.startsWith("C") && width > 0 &&
            static_cast<long long>(v.text().size()) > width)
            v = Value(v.text().substr(0, static_cast<std::size_t>(width)));
        t.Replace(Value(name), v, Value(), Value(), Value());
    }
}

// The row written: a new one inserted, any other updated under its condition (and the scope),
// the commit hook run first. A row the server refused says why, unless the installation's
// script has told it already (a hook that refused has shown its own message, and the server
// said nothing).
bool TDocEnc::commitHeaderRow(HeaderSave& run) {
    TTable& t = run.table;
    Value doc(this);
    bool ok = false;
    data::cErrorSetting.setValue(Value(Text()));
    data::cMsgOdbcSetting.setValue(Value(Text()));
    if (run.newRow) {
        if (hasFunction(*this, cCommit())) send(doc, "RunScript", {cCommit(), run.opened});
        ok = t.Commit(Value(), false, Value(), true, Value());
    } else {
        if (textOf(cScope_Update()).trimmed().empty()) cScope_Update = cScope();
        Text where = textOf(cWhere()).trimmed();
        if (where.upper().startsWith("WHERE ")) where = where.substr(6).trimmed();
        const Text update = textOf(cScope_Update()).trimmed();
        if (!run.scope.empty() && !update.empty() && where.find(run.scope.view()) == Text::npos)
            where += " AND " + update;
        // The table's buffers hold no value as loaded (value, name, type, length, empty value):
        // the update sets every column from the members and the condition picks the row, so the
        // members X_ have nowhere to go.
        t.lAppend = false;
        if (hasFunction(*this, cCommit())) send(doc, "RunScript", {cCommit(), run.opened});
        // The update writes the document it names: one that another workstation deleted
        // meanwhile is not saved (the edit stays on the screen).
        const bool there =
            !where.empty() && number(call("COUNT", {Value(run.name), Value(where), oDb()})) > 0;
        if (!where.empty() && !there) showError(where, "Registro no Existe en Tabla " + run.name);
        if (!where.empty()) where += " LIMIT 1";
        ok = there && t.Commit(Value(where), false, Value(), true, Value());
    }
    if (!ok && !script::installationScriptFound("SQLMSGERR")) {
        const Text why = textOf((t.native() ? data::cErrorSetting : data::cMsgOdbcSetting).value()).trimmed();
        if (!why.empty()) Mensaje(Value("Registro no Grabado\r\n" + why), Value());
    }
    return ok;
}

// Written: the document's condition is its key, and a new one is counted.
void TDocEnc::headerWritten(const HeaderSave& run) {
    cWhere = GetWhere(Value()); // the key, with the fixed scope
    lSaved = Value(true);
    if (!run.newRow) return;
    writtenKey = memberValues(*this, run.primary);
    nRecCount = Value(number(nRecCount()) + 1);
    nRecno = Value(number(nRecno()) + 1);
    if (alive(oSayRecord())) sendIf(oSayRecord(), "SetText", {recordText(*this)});
}

Value TDocEnc::ChkIntRef() {
    Array tables;
    for (const Value& link : forms::missingLinks(*this, tableName(*this)))
        tables.append(link.isArray() ? link.array().at1(1) : link);
    return Value(tables);
}

// ---- cancel ----

Value TDocEnc::Cancel(const Value& runArg) {
    Ref<TDocEnc> self(this);
    Value doc(this);
    lCancelClic = Value(true);
    if (number(nOption()) == 5) CancelFind();
    const Value hook = cCancel();
    if (hasFunction(*this, hook) && !exactlyTrue(send(doc, "RunScript", {hook, Value(isTrue(runArg, true))})))
        return Value(false);
    for (const Value& grid : aGrids().isArray() ? aGrids().array().shallowCopy() : Array{})
        sendIf(grid, "CancelEdit", {Value(false)});
    const Text where = textOf(cWhere()).trimmed();
    const bool there =
        !where.empty() && number(call("COUNT", {Value(tableName(*this)), Value(where), oDb()})) > 0;
    if (!there) {
        nOption = Value(0);
        Close();
        return Value(false);
    }
    if (number(nOption()) == 3 && isTrue(lAutoEdit())) {
        nOption = Value(0);
        Close();
        return Value(true);
    }
    nOption = Value(0);
    send(doc, "LoadData", {Value(0)});
    for (const Value& grid : aGrids().isArray() ? aGrids().array().shallowCopy() : Array{}) {
        forms::setMemberOf(grid, "nOption", Value(0));
        sendIf(grid, "AdjustBtn", {Value(false)});
    }
    BtnPaint();
    sendIf(oDlg(), "Refresh");
    return Value(true);
}

// ---- deleting a header ----

Value TDocEnc::PreDelete() {
    Ref<TDocEnc> self(this);
    Value doc(this);
    const std::vector<Text> primary = keyNames(cPrimary());
    const Array deleted = memberValues(*this, primary);
    const Value key = send(doc, "GetValue", {cPrimary()});
    cSqlDelete = Value();
    if (!exactlyTrue(send(doc, "RunScript", {Value(Text("PREDELETE"))}))) return Value(false);
    kit::showWaitCursor();
    if (!exactlyTrue(Delete())) return Value(false); // the delete failed: no success to claim
    audit({Value(Text("DELI")), Value(), cTable(), key, Value(), doc});
    if (hasFunction(*this, Value(Text("POSTDELETE")))) send(doc, "RunScript", {Value(Text("POSTDELETE"))});
    // Away from the document deleted: the one before it, else the last, else a new one.
    Skip(Value(-1));
    if (sameValues(memberValues(*this, primary), deleted)) Primero(Value(true), Value());
    if (sameValues(memberValues(*this, primary), deleted)) {
        runBarRow(1); // a new document, when the include is allowed now
    }
    return Value(true);
}

Value TDocEnc::Delete() {
    Ref<TDocEnc> self(this);
    const Text table = tableName(*this);
    const std::vector<Text> primary = keyNames(cPrimary());
    if (table.empty() || primary.empty()) return Value(false);
    const Text statement = textOf(cSqlDelete()).trimmed();
    // A document that another workstation deleted meanwhile is not deleted again: nothing is
    // audited and no POSTDELETE runs for it.
    if (number(call("COUNT", {Value(table), GetWhere(Value()), liveConnection()})) == 0) {
        showError("No es posible Borrar el Registro", "Registro no Existe en Tabla " + table);
        return Value(false);
    }
    bool ok;
    if (!statement.empty()) {
        Value db = call("GETODBC", {Value(table)});
        ok = db.isObject() && isTrue(send(db, "Execute", {Value(statement)}));
    } else {
        // The key as GetWhere gives it, with the fixed scope: a key shared by two scopes deletes
        // the document of this one only.
        ok = isTrue(call("SQLDELETE", {Value(table), GetWhere(Value()), Value(false), oDb()}));
    }
    if (!ok)
        showError("No es posible Borrar el Registro" +
                  (isTrue(lMsgErr(), true) && !statement.empty() ? "\r\n" + statement : Text()));
    return Value(ok);
}

} // namespace documents
