// Saving a line of TDOCGRID. Every line is written by itself, in its own transaction, as soon as
// its last editable cell is left or the Salvar button is used: PreSave (hooks, the header row when
// the document is new, the item number, the memo), Save (the row) and PostSave (audit, hooks, the
// next line), then commit or rollback.
//
// A save that fails leaves the document as it was before it: on MySQL a table lock commits what
// the transaction held and the native road sends no transaction at all, so the header row of a
// new document may stand after its first line failed, or may not. The header's server row decides
// which: when it is gone, the header is new again (lSaved, its condition and counters as they
// were), and the item and memo numbers the failed save drew are given back, so that the retry
// writes the header and the line again, under the key the header really has.
//
// aDataQuery (the full rows, one per line shown) follows the lines by their key, not by where
// they were appended, so that a modified or deleted line is the one the user sees.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/connection_registry.h"
#include "data/ms_database.h"
#include "data/row_transaction.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/table.h"
#include "data/values.h"
#include "documents/document_column.h"
#include "documents/document_grid.h"
#include "documents/document_grid_rows.h"
#include "documents/document_header.h"
#include "documents/settings.h"
#include "forms/objects.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/operators.h"
#include "script/runner.h"
#include "ui/xbrowse.h"

#include <optional>

namespace documents {

using namespace xb;
using data::call;
using data::isTrue;
using data::TTable;

namespace {

// The header's memo field, when it has a memo.
Text headMemoField(TDocEnc& h) {
    if (!h.aMemo().isArray() || h.aMemo().array().size() < 9) return Text();
    return textOf(h.aMemo().array()[0]).trimmed().upper();
}

// What a failed line save takes back: the header as it stood before, and the numbers drawn.
struct Before {
    bool headNew = false; // the header had no row when the save began
    Value lSaved, cWhere, nRecCount, nRecno;
    Value item, itemCell, memo, memoSlot;
    Value headMemo, headMemoSlot; // the header's memo number, in its member and its memo slot
};

// The whole line road as it stood before a save, for a commit that fails after the line had gone
// through: the rows shown (cell by cell), the full rows, the members and the state.
struct Road {
    Array shown, query;
    std::vector<std::pair<Symbol*, Value>> members;
    Value nOption, nLineGet, nRowSel, nArrayAt, lEdit, cWhere, arrayAt, rowSel, cancelOff;
};

Road takeRoad(TDocGrid& g) {
    Road r;
    auto* b = objectAs<ui::TXBrowse>(g.oBrw());
    const Value rows = b && b->aArrayData.value().isArray() ? b->aArrayData.value() : g.aData();
    if (rows.isArray())
        for (const Value& row : rows.array())
            r.shown.append(row.isArray() ? Value(row.array().shallowCopy()) : row);
    if (g.aDataQuery().isArray()) r.query = g.aDataQuery().array().shallowCopy();
    if (g.aFieldGrid().isArray())
        for (const Value& name : g.aFieldGrid().array())
            for (const Text& field : {textOf(name).trimmed().upper(), textOf(name).trimmed().upper() + "_"}) {
                Symbol* s = symbolOf(field);
                r.members.emplace_back(s, g.member(s));
            }
    r.nOption = g.nOption();
    r.nLineGet = g.nLineGet();
    r.nRowSel = g.nRowSel();
    r.nArrayAt = g.nArrayAt();
    r.lEdit = g.lEdit();
    r.cWhere = g.cWhere();
    if (b) {
        r.arrayAt = b->nArrayAt.value();
        r.rowSel = b->nRowSel.value();
    }
    if (TDocEnc* h = headOf(g)) r.cancelOff = h->lCancelOff();
    return r;
}

void restoreRoad(TDocGrid& g, const Road& r) {
    g.aData = Value(r.shown);
    if (auto* b = objectAs<ui::TXBrowse>(g.oBrw())) {
        b->aArrayData = g.aData();
        b->nArrayAt = r.arrayAt;
        b->nRowSel = r.rowSel;
    }
    g.aDataQuery = Value(r.query);
    for (const auto& [s, v] : r.members)
        g.setMember(s, v);
    g.nOption = r.nOption;
    g.nLineGet = r.nLineGet;
    g.nRowSel = r.nRowSel;
    g.nArrayAt = r.nArrayAt;
    g.lEdit = r.lEdit;
    g.cWhere = r.cWhere;
    g.AdjustBtn(Value(true));
    if (TDocEnc* h = headOf(g); h && !isTrue(r.cancelOff) && isTrue(h->lCancelOff())) {
        h->lCancelOff = r.cancelOff;
        h->BtnPaint();
    }
}

// The cell of a field on the line in edit (the current row shown), for reading or assigning.
Value* lineCell(TDocGrid& g, const Text& field) {
    const long long col = numberOf(g.GetPosAt(Value(field)));
    auto* b = objectAs<ui::TXBrowse>(g.oBrw());
    if (col < 1 || !b || !b->aArrayData.value().isArray()) return nullptr;
    Array rows = b->aArrayData.value().array();
    const long long at = numberOf(b->nArrayAt.value(), 1);
    if (at < 1 || at > static_cast<long long>(rows.size()) || !rows[std::size_t(at - 1)].isArray())
        return nullptr;
    Array row = rows[std::size_t(at - 1)].array();
    if (col > static_cast<long long>(row.size())) return nullptr;
    return &row.items()[std::size_t(col - 1)];
}

Before takeBefore(TDocGrid& g) {
    Before b;
    if (TDocEnc* h = headOf(g)) {
        b.headNew = !isTrue(h->lSaved());
        b.lSaved = h->lSaved();
        b.cWhere = h->cWhere();
        b.nRecCount = h->nRecCount();
        b.nRecno = h->nRecno();
        if (const Text memo = headMemoField(*h); !memo.empty()) {
            b.headMemo = h->member(symbolOf(memo));
            b.headMemoSlot = h->aMemo().array().at1(7);
        }
    }
    const Text item = textOf(g.cItem()).trimmed();
    if (!item.empty()) {
        b.item = g.member(symbolOf(item));
        if (const Value* cell = lineCell(g, item)) b.itemCell = *cell;
    }
    if (const Text memo = memoField(g); !memo.empty()) {
        b.memo = g.member(symbolOf(memo));
        b.memoSlot = g.aMemo().array().at1(7);
    }
    return b;
}

// After a rollback: the numbers given back, and the header made new again when its row is gone.
void restoreAfterFailure(TDocGrid& g, const Before& b) {
    const Text item = textOf(g.cItem()).trimmed();
    if (!item.empty()) {
        g.setMember(symbolOf(item), b.item);
        if (Value* cell = lineCell(g, item)) *cell = b.itemCell;
    }
    if (const Text memo = memoField(g); !memo.empty()) {
        g.setMember(symbolOf(memo), b.memo);
        if (g.aMemo().array().size() >= 7) g.aMemo().array()[6] = b.memoSlot;
    }
    TDocEnc* h = headOf(g);
    if (!h || !b.headNew || !isTrue(h->lSaved())) return;
    const Text table = textOf(h->cTable()).trimmed();
    const Value where = h->GetWhere(Value());
    const Value rows = call("COUNT", {Value(table), where});
    if (rows.isNumber() && rows.integer() > 0) return; // the header row stands: the document goes on from it
    h->lSaved = b.lSaved;
    // Undone with the line: a row under that key now is another's. A count that could not be read
    // tells nothing: the retry's header save then finds out, and takes the row as its own when
    // it is the one this document wrote.
    if (rows.isNumber()) h->forgetWrittenHeader();
    h->cWhere = b.cWhere;
    h->nRecCount = b.nRecCount;
    h->nRecno = b.nRecno;
    // The memo row the header wrote went with it: its number is drawn again by the retry.
    if (const Text memo = headMemoField(*h); !memo.empty()) {
        h->setMember(symbolOf(memo), b.headMemo);
        h->aMemo().array()[6] = b.headMemoSlot;
    }
    h->RefreshBtn1(Value());
}

void audit(const char* code, const Value& table, const Value& key, TDocGrid& g) {
    std::vector<Value> args{Value(Text(code)), Value(), table, key, Value(), Value(&g)};
    script::runInstallationScript("AUDITORIA", std::move(args));
}

// The header table's named lock, held from the header's uniqueness check through the commit,
// and let go once (at the latest when the save ends).
struct HeadLock {
    Ref<TTable> table;
    void release() {
        if (!table) return;
        table->unlockName();
        table->End(true);
        table = Ref<TTable>();
    }
    ~HeadLock() { release(); }
};

// A later cell of the line that takes the edit: the line is not finished while one does.
bool laterCellEdits(TDocGrid& g) {
    const long long cols = g.aCols().isArray() ? static_cast<long long>(g.aCols().array().size()) : 0;
    if (cols <= 1 || numberOf(g.nColEdit(), 1) >= cols) return false;
    for (long long n = numberOf(g.nColEdit(), 1) + 1; n <= cols; ++n) {
        auto* col = objectAs<TDocGridCol>(g.aCols().array().at1(static_cast<std::size_t>(n)));
        if (!col) continue;
        Ref<Object> hold(col);
        if (isTrue(col->Edit(Value(isTrue(g.lEdit(), true))))) {
            if (auto* b = objectAs<ui::TXBrowse>(g.oBrw())) b->SelectCol(n);
            return true;
        }
    }
    return false;
}

// A connection that its server dropped is replaced by its data source's new one.
void followLiveConnection(TDocGrid& g, TDocEnc* head) {
    if (!head) return;
    const Value was = head->oDb();
    const Value now = head->liveConnection();
    if (g.oDb().isObject() && (g.oDb().object() == was.object() || !data::liveConnection(g.oDb())))
        g.oDb = now;
}

// Whether this line's transaction locks the header's table: it does when it writes a new header.
// Every new document's header is written under the lock, not only the window's first: the next
// invoice entered after F9 draws its number as the first did, and another workstation may be
// writing that number meanwhile. One that fails does not count: its retry writes the header
// again, and takes the lock again.
bool lineLocksHead(TDocGrid& g, TDocEnc* head) {
    if (g.lLockHead().isNil()) g.lLockHead = Value(false);
    if (head && numberOf(head->nOption()) != 1) g.lLockHead = Value(true);
    if (head && numberOf(head->nOption()) == 1 && !isTrue(head->lSaved())) g.lLockHead = Value(false);
    return !isTrue(g.lLockHead());
}

// That lock is the header table's named lock: a LOCK TABLES would end the transaction, and on the
// native road would keep the line's own writes out. Two workstations that drew the same number
// so take turns, and the second one sees the first one's row and draws again. The turn is waited
// for a few seconds only: the other workstation may hold it while a message waits for its user.
// When it is not had, the transaction is rolled back, the user told and the line kept in edit.
bool lockHeadTable(TDocGrid& g, TDocEnc& head, const Value& headTable, HeadLock& lock) {
    kit::showWaitCursor();
    lock.table =
        Ref<TTable>(objectAs<TTable>(call("OPENTABLE", {Value("SELECT * FROM " + textOf(headTable).trimmed()),
                                                        Value(false), head.liveConnection()})));
    const long long wait = numberOf(vx::nLockWait.value(), 10);
    if (lock.table && lock.table->lockName(wait < 0 ? 0 : wait)) return true;
    if (lock.table) lock.table->End(true);
    lock.table = Ref<TTable>();
    call("VXSQLROLLBACK", {Value(), Value()});
    g.Mensaje(Value("No es Posible Grabar el Documento"));
    if (const long long state = numberOf(g.nOption()); state == 1 || state == 3) g.Edit(Value(true));
    return false;
}

// The line's three steps in its transaction, then its commit or rollback. A commit the server
// does not take is a failed save: nothing of the line stands, and the document goes back to
// where it was before it, the line in edit again.
bool commitLine(TDocGrid& g, const Value& lineSource, HeadLock& lock) {
    // The native road sends no transaction statements: there the line, the header it writes and
    // their audit rows, all on the one server connection, go in a transaction of their own, so
    // that a save cut short (the program or the server gone) leaves no header without its line.
    std::optional<data::RowTransaction> native;
    if (objectAs<data::TMSDataBase>(g.oDb())) native.emplace(g.oDb());
    const Road road = takeRoad(g);
    bool ok = isTrue(g.PreSave()) && isTrue(g.Save()) && isTrue(g.PostSave());
    if (!ok) {
        if (native) native->end(false);
        call("VXSQLROLLBACK", {Value(), Value()});
        lock.release();
        return false;
    }
    data::cMsgOdbc.setValue(Value(Text()));
    ok = isTrue(call("SQLEJECUTAR", {Value(Text("COMMIT")), lineSource.isText() ? lineSource : Value()}));
    if (native) ok = native->end(true) && ok;
    call("VXSQLCOMMIT", {Value(), Value()});
    lock.release();
    if (!ok) {
        restoreRoad(g, road);
        const Text why = textOf(data::cMsgOdbc.value()).trimmed();
        g.Mensaje(Value("No es Posible Grabar el Documento" + (why.empty() ? Text() : "\r\n" + why)));
    }
    return ok;
}

} // namespace

// ---- the road of a line ----

Value TDocGrid::IsFinish(const Value& finishValue) {
    Ref<TDocGrid> self(this);
    if (!isTrue(finishValue) && laterCellEdits(*this)) return Value(true);
    if (numberOf(nOption()) == 0) return Value(true);
    TDocEnc* head = headOf(*this);
    Ref<Object> holdHead(head);
    followLiveConnection(*this, head);

    // The transaction is the line table's data source's, whatever the company's is.
    const bool lockHead = lineLocksHead(*this, head);
    const Value headTable = head ? head->cTable() : Value();
    const Value lineSource = core::upcall::defined("GETDSN") ? call("GETDSN", {cTable()}) : Value();
    call("VXSQLBEGIN", {Value(), lineSource.isText() ? lineSource : Value(), lockHead ? headTable : cTable(),
                        Value(lockHead)});
    HeadLock lock;
    if (lockHead && head && !lockHeadTable(*this, *head, headTable, lock)) return Value(false);

    const Before before = takeBefore(*this);
    const bool ok = commitLine(*this, lineSource, lock);
    if (ok && lockHead) lLockHead = Value(true);
    if (!ok) {
        restoreAfterFailure(*this, before);
        // The line stays in edit: its cells take a retyped value again (the edit that reached
        // the save has let go of its cell).
        if (const long long state = numberOf(nOption()); state == 1 || state == 3) Edit(Value(true));
    }
    return Value(ok);
}

Value TDocGrid::BtnSave(const Value& all) {
    Ref<TDocGrid> self(this);
    if (!isTrue(all) && aCols().isArray()) {
        for (const Value& c : aCols().array().shallowCopy()) {
            auto* col = objectAs<TDocGridCol>(c);
            if (!col) continue;
            Ref<Object> hold(col);
            const Value current = member(symbolOf(textOf(col->cField())));
            // The save validates every column, the one whose validation a chord switched off
            // while it runs its button (Ctrl+G) too.
            const Value was = col->lValid();
            col->lValid = Value(true);
            const bool valid = isTrue(col->Valid(current, Value(), col->oCol()));
            col->lValid = was;
            if (!valid) {
                forms::sendIf(oBrw(), "SetFocus");
                return Value(false);
            }
        }
    }
    return Value(isTrue(IsFinish(Value(true))));
}

Value TDocGrid::PreSave() {
    Ref<TDocGrid> self(this);
    TDocEnc* head = headOf(*this);
    Ref<Object> holdHead(head);
    if (head) head->Prepare();
    Prepare();
    if (bValid().isText()) bValid = call("BLOQUECOD", {bValid()});
    CalCols();
    // A hook that answers anything but true (NIL too) refuses the line.
    if (!textOf(cPreSave()).trimmed().empty() && !isTrue(RunScript(cPreSave(), Value(), Value())))
        return Value(false);
    if (bValid().isBlock() && !isTrue(bValid().block()(Value(this)))) return Value(false);
    if (const Text file = textOf(cFieldFile()).trimmed(); !file.empty())
        setMember(symbolOf(file), nFileMain());

    // A new document's header is written first, in this transaction; its save may renumber it, so
    // the line takes its link, and then its item, from the header as written.
    if (head && numberOf(head->nOption()) == 1 && !isTrue(head->lSaved())) {
        if (!isTrue(head->Presave(Value(false))) || !isTrue(head->Save())) {
            Mensaje(Value("No es Posible Grabar el Documento"));
            return Value(false);
        }
        head->Prepare();
        Prepare();
    }
    const Text item = textOf(cItem()).trimmed();
    if (numberOf(nOption()) == 1 && !item.empty() && core::isEmpty(member(symbolOf(item)))) {
        const Value next = call("SQLINCREMENTAL", {cTable(), Value(item), GetWhere(cLinkGrid(), Value())});
        setMember(symbolOf(item), next);
        // The line shows the number it is written with.
        if (Value* cell = lineCell(*this, item)) *cell = next;
    }
    if (const Text memo = memoField(*this); !memo.empty()) {
        Array slots = aMemo().array();
        const Value number = call("VXMEMOSAVE", {member(symbolOf(memo)), slots.at1(8), slots.at1(9)});
        setMember(symbolOf(memo), number);
        if (slots.size() >= 7) slots[6] = number;
        if (oEditMemo().isObject()) {
            forms::sendIf(oEditMemo(), "End");
            oEditMemo = Value();
        }
    }
    ShowTotal();
    return Value(true);
}

namespace {

// The line's row: the table's structure for a new line, else the row under the line's condition.
// One order at most, the item's, else the audit key's. A statement that gives no fields is
// reported (and put on the clipboard); NIL then.
Value openLineRow(TDocGrid& g, bool including, const Text& table, const Text& orderAudit) {
    Text sql = "SELECT * FROM " + table;
    if (!including && !textOf(g.cWhere()).trimmed().empty()) sql += " WHERE " + textOf(g.cWhere());
    const Text orderItem = textOf(g.cPrimaryItem()).trimmed();
    if (!orderItem.empty() && sql.upper().find(" ORDER BY ") == Text::npos) sql += " ORDER BY " + orderItem;
    if (!orderAudit.empty() && sql.upper().find(" ORDER BY ") == Text::npos) sql += " ORDER BY " + orderAudit;
    sql += " LIMIT 1";
    vx::lExcluye.setValue(Value(false));
    const bool withRows = sql.upper().find(" WHERE ") != Text::npos;
    Value opened = call("OPENTABLE", {Value(sql), Value(withRows), g.oDb()});
    data::writeTempFile("GRID" + table + ".SQL", sql, g.oDb());
    TTable* t = objectAs<TTable>(opened);
    if (t && !t->columns().empty()) return opened;
    call("CLPCOPY", {Value(sql)});
    core::upcall::showError(sql, "TDOCGRID Method Save()");
    if (t) t->End(true);
    return Value();
}

// Every field of the line into the row's buffer, from its member; the values gathered in field
// order, as the query row the line becomes.
Array gatherLine(TDocGrid& g, TTable& t) {
    Array gathered;
    for (const Value& name : g.aFieldGrid().array()) {
        Symbol* s = symbolOf(textOf(name));
        const Value v = g.member(s);
        gathered.append(v);
        if (t.FieldPos(Value(textOf(name).trimmed())) > 0 && g.hasMember(s))
            t.Replace(Value(textOf(name).trimmed()), v, Value(), Value(), Value());
    }
    return gathered;
}

// A new line inserted; once written it is known by the values it was written with.
bool insertLine(TDocGrid& g, TTable& t, const Text& table) {
    const bool ok = t.Commit(Value(Text()), false, Value(), false, Value());
    data::writeTempFile("GRID" + table + "_INSERT.SQL", textOf(vx::cSql.value()), g.oDb());
    if (!ok) {
        core::upcall::showError(textOf(vx::cSql.value()), " No se puede Incluir Registro en Tabla " + table);
    } else {
        takeWrittenValues(g);
        if (isTrue(g.lGetRowData(), true)) g.GetRowData();
    }
    auto* browse = objectAs<ui::TXBrowse>(g.oBrw());
    const Value row = browse ? browse->nArrayAt.value() : g.nLineGet();
    g.nLineGet = row;
    g.nRowSel = browse ? browse->nRowSel.value() : g.nRowSel();
    return ok;
}

// A modified line updated. The update touches the line it names, and only it: a line gone
// meanwhile, or a condition that names several different lines, is not saved. A failed save
// keeps the user's edit in the members and the cells: the line stays in edit with what was typed.
bool updateLine(TDocGrid& g, TTable& t, const Text& table, const Array& gathered) {
    auto* browse = objectAs<ui::TXBrowse>(g.oBrw());
    if (browse && g.nArrayAt().isNumber()) browse->nArrayAt = g.nArrayAt();
    const int named = linesNamed(g, textOf(g.cWhere()));
    bool ok = false;
    if (named == 1) ok = t.Commit(Value(textOf(g.cWhere()) + " LIMIT 1 "), false, Value(), false, Value());
    if (named != 1) {
        core::upcall::showError(textOf(g.cWhere()), linesNamedProblem(named, table));
    } else if (!ok) {
        core::upcall::showError(textOf(vx::cSql.value()),
                                " No se puede Modificar Registro en Tabla " + table);
    }
    if (!ok) return false;
    placeQueryRow(g, gathered, savedRowPosition(g));
    if (isTrue(g.lViewArray())) {
        call("VIEWARRAY", {Value(gathered)});
        call("VIEWARRAY", {g.aDataQuery()});
    }
    g.Change(Value());
    return true;
}

} // namespace

Value TDocGrid::Save() {
    Ref<TDocGrid> self(this);
    kit::showWaitCursor();
    const long long state = numberOf(nOption());
    if (state == 0) return Value(false);
    const bool including = state == 1;
    const Text table = textOf(cTable()).trimmed();
    if (!including && textOf(cWhere()).trimmed().empty()) cWhere = Value(lineCondition(*this));
    const Text orderAudit = textOf(cKeyAudita()).trimmed();
    Value opened = openLineRow(*this, including, table, orderAudit);
    TTable* t = objectAs<TTable>(opened);
    if (!t) return Value(false);
    Ref<TTable> holdTable(t);
    if (!orderAudit.empty()) t->cPrimary = orderAudit;
    if (including) {
        t->Append();
    } else if (!textOf(cFieldAud()).trimmed().empty()) {
        forms::send(opened, "SetAuditar", {cFieldAud()});
        if (!orderAudit.empty()) t->cPrimary = orderAudit;
    }
    const Array gathered = gatherLine(*this, *t);
    const Text commit = textOf(cCommit()).trimmed();
    if (!commit.empty() && scriptHas(*this, commit)) {
        Prepare();
        RunScript(cCommit(), opened, Value());
    }
    const bool ok = including ? insertLine(*this, *t, table) : updateLine(*this, *t, table, gathered);
    ShowTotal();
    t->End(true);
    return Value(ok);
}

// The line just written, read again from the server, takes its place among the full rows.
Value TDocGrid::GetRowData() {
    Ref<TDocGrid> self(this);
    Text condition = textOf(GetWhere(Value(), Value(true)));
    if (condition.trimmed().empty()) condition = textOf(GetWhere(cLinkHead(), Value(true)));
    const Text base = textOf(cSql()).trimmed().empty() ? "SELECT * FROM " + textOf(cTable()).trimmed()
                                                       : textOf(cSql()).trimmed();
    Text sql;
    if (script::installationScriptFound("SQLINSERTWHERE"))
        sql = textOf(core::upcall::runScript("SQLINSERTWHERE", {Value(base), Value(" WHERE " + condition)}));
    if (sql.trimmed().empty()) sql = withCondition(base, condition);
    sql += " LIMIT 1";
    const Text table = textOf(cTable()).trimmed();
    vx::lExcluye.setValue(Value(false));
    Value opened = call("OPENTABLE", {Value(sql), Value(true), oDb()});
    data::writeTempFile("GRID" + table + ".SQL", sql, oDb());
    TTable* t = objectAs<TTable>(opened);
    Ref<TTable> holdTable(t);
    if (!t || t->RecCount() == 0) {
        data::writeTempFile("VACIO.SQL", sql, oDb());
        core::upcall::showError(sql, "Method Save, Cursor Vacio");
        if (t) t->End(true);
        return Value(false);
    }
    placeQueryRow(*this, t->rows()[0].array().shallowCopy(), editedRowPosition(*this));
    t->End(true);
    return Value(true);
}

Value TDocGrid::PostSave() {
    Ref<TDocGrid> self(this);
    CalCols();
    const long long state = numberOf(nOption());
    if (textOf(cDataAudita()).empty()) cDataAudita = Value(auditText(*this));
    auto* browse = objectAs<ui::TXBrowse>(oBrw());
    Ref<Object> holdBrowse(browse);
    if (state == 1) {
        if (browse && browse->aArrayData.value().isArray())
            browse->nArrayAt = Value(static_cast<long long>(browse->aArrayData.value().array().size()));
        if (isTrue(lInc_Auditar(), true)) audit("DINC", cTable(), cDataAudita(), *this);
    } else {
        if (browse) {
            browse->nArrayAt = nLineGet();
            if (nRowSel().isNumber()) browse->nRowSel = nRowSel();
        }
        audit("DMOD", cTable(), cDataAudita(), *this);
    }
    // The audit text is this line's: the next line makes its own.
    cDataAudita = Value(Text());
    if (!textOf(cPostSave()).trimmed().empty()) RunScript(cPostSave(), Value(), Value());
    if (!textOf(cTotal()).trimmed().empty()) RunScript(cTotal(), Value(), Value());
    if (!isTrue(lGetRowData(), true)) GetRowData();
    if (browse)
        for (long long i = 1; i <= browse->columnCount(); ++i)
            if (ui::TXBrwColumn* c = browse->column(i)) c->KillGet();
    if (state == 1 && isTrue(lInc(), true)) {
        NewItem(Value(true));
    } else {
        nOption = Value(0);
        AdjustBtn(Value(true));
        if (browse) {
            browse->SelectCol(1);
            if (state != 1) browse->nArrayAt = nLineGet();
            browse->RefreshCurrent();
        }
        Edit(Value(false));
    }
    if (TDocEnc* head = headOf(*this)) head->BtnCancelOff();
    return Value(true);
}

} // namespace documents
