// The quick editor's editing cycle: a row is modified or appended, its cells edited in place, and
// it is saved when its last editable column is left, or cancelled; rows are deleted after a
// question. A hook that refuses, or a save or delete that the server refuses, leaves the row in
// edit (or where it was) and the table untouched: no later hook runs and nothing is reloaded.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/settings.h"
#include "data/table.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "lists/calls.h"
#include "lists/key_rows.h"
#include "lists/list_definition.h"
#include "lists/quick_editor.h"
#include "lists/settings.h"
#include "platform/host/file.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace lists {

using namespace xb;

namespace {

// Whether two values of a row are the same as a user sees them: texts without their trailing
// blanks, numbers by value.
bool sameValue(const Value& a, const Value& b) {
    if (a.isText() && b.isText()) return a.text().trimmed() == b.text().trimmed();
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    if (a.isDate() && b.isDate()) return a.date().julian == b.date().julian;
    if (a.isLogical() && b.isLogical()) return a.logical() == b.logical();
    if (a.isNil() || b.isNil()) return a.isNil() && b.isNil();
    return core::asText(a) == core::asText(b);
}

// The key fields of the table, upper case.
std::vector<Text> keyFields(data::TTable& table) {
    std::vector<Text> names;
    for (const Text& part : core::splitPieces(replaceAll(table.cPrimary(), "+", ","), ","))
        if (!part.trimmed().empty()) names.push_back(part.trimmed().upper());
    return names;
}

// While set, the grid's moves are the editor's own: its row change hook leaves them alone.
struct OwnMove {
    bool& flag;
    bool was;
    explicit OwnMove(bool& f)
        : flag(f)
        , was(f) {
        flag = true;
    }
    ~OwnMove() { flag = was; }
};

} // namespace

// ---- modes ----

void TQuickBrw::setEditTypes(bool editing) {
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    if (!grid) return;
    for (long long n = 1; n <= grid->columnCount(); ++n)
        if (ui::TXBrwColumn* column = grid->column(n)) {
            const long long type = editing ? editTypeOf(Value(column)) : 0;
            if (number(column->hEditType.value()) != type) {
                std::vector<Value> given{Value(type)};
                column->nEditType(Args(given));
            }
        }
}

void TQuickBrw::toBrowsing() {
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    nOption = Value(0LL);
    lAppend = Value(false);
    editedRow = 0;
    setEditTypes(false);
    if (!grid) return;
    for (long long n = 1; n <= grid->columnCount(); ++n)
        if (ui::TXBrwColumn* column = grid->column(n)) column->KillGet();
    grid->nMarqueeStyle = Value(5LL);
    // Enter on a row starts modifying it; a picker takes the row instead.
    grid->bSelect = bExport().isBlock() ? bExport()
                                        : keptBlock(
                                              [](Args, const Kept& kept) {
                                                  if (auto* e = dynamic_cast<TQuickBrw*>(kept[0].object()))
                                                      e->ActivateGets(Value());
                                                  return Value();
                                              },
                                              "{|| oQuickBrw:ActivateGets() }", {Value(this)});
    grid->Refresh(Value(true));
    CheckBtn();
    grid->SetFocus();
}

void TQuickBrw::takeTableRows() {
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = objectAs<data::TTable>(oTable());
    if (!grid || !table) return;
    grid->aArrayData = table->aDataFill();
    // The rows keep the order the user sorted the grid in.
    for (long long n = 1; n <= grid->columnCount(); ++n) {
        ui::TXBrwColumn* column = grid->column(n);
        const Text order = column ? textOf(column->cOrder.value()) : Text();
        if (order != "A" && order != "D") continue;
        column->cOrder = Value(Text(order == "A" ? "D" : "A")); // the sort turns it back
        call("SORTARRAY", {Value(column), grid->aArrayData.value()});
        break;
    }
    const long long rows = static_cast<long long>(tableRows().size());
    grid->nArrayAt = Value(std::clamp(number(grid->nArrayAt.value(), 1), 1LL, std::max(1LL, rows)));
    grid->Refresh(Value(true));
}

// ---- editing a row ----

void TQuickBrw::ActivateGets(const Value&) {
    Ref<Object> hold(this);
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = objectAs<data::TTable>(oTable());
    if (!grid || !table || gridRow() == 0) return;
    aRecord = Value(Array{});
    if (number(nOption()) != 1) {
        nOption = Value(3LL);
        editedRow = gridRow();
        table->GoTo(editedRow);
        cDataKey = table->GetValKey(Value());
        const Array row = tableRows()[std::size_t(editedRow - 1)].array();
        for (long long i = 1; i <= variableCount(); ++i)
            setVariable(i, row.at1(std::size_t(i)));
        cWhere = Value(table->keyCondition());
        CheckBtn();
    } else {
        cWhere = Value(Text());
    }
    setEditTypes(true);
    Array snapshot;
    for (long long i = 1; i <= variableCount(); ++i)
        snapshot.append(Value(Array{aVars().array()[std::size_t(i - 1)].array().at1(1), variable(i)}));
    aRecord = Value(snapshot);
    grid->bSelect = Value(); // Enter opens the cell's edit
    grid->nMarqueeStyle = Value(2LL);
    long long first = 1;
    while (first < grid->displayCount() && !(grid->displayed(first) && grid->displayed(first)->IsEdit()))
        ++first;
    grid->SelectCol(first);
    grid->Refresh(Value(false));
    grid->SetFocus();
}

bool TQuickBrw::Append(const Value& add) {
    Ref<Object> hold(this);
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = objectAs<data::TTable>(oTable());
    if (!grid || !table) return false;
    OwnMove own(movingGrid);
    nOption = Value(1LL);
    lAppend = Value(true);
    nRowCancel = Value(std::max(1LL, gridRow()));
    nLineCancel = grid->nRowSel.value();
    const Array blank = blankRow();
    for (long long i = 1; i <= variableCount(); ++i)
        setVariable(i, blank.at1(std::size_t(i)));
    if (data::isTrue(add, true)) table->aDataFill().array().append(Value(blank.shallowCopy()));
    grid->aArrayData = table->aDataFill();
    editedRow = static_cast<long long>(tableRows().size());
    grid->KeyCount(); // the row count that the move to the last row lays the screen out by
    grid->GoBottom();
    table->GoTo(editedRow);
    CheckBtn();
    ActivateGets(Value());
    return true;
}

// After a cell's value was written back: the columns' conditions are evaluated again over the
// row's values, the columns that cannot be edited after this one are passed over, and when no
// editable column follows, the row is saved.
void TQuickBrw::CheckCol(const Value& columnValue, long long n) {
    Ref<Object> hold(this);
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    if (!grid) return;
    withFieldsPublished([&] {
        for (long long i = 1; i <= grid->columnCount(); ++i) {
            ui::TXBrwColumn* column = grid->column(i);
            if (!column) continue;
            const long long type = editTypeOf(Value(column));
            column->hEditType = Value(type);
            if (type > 0 && !column->IsEdit()) column->hEditType = Value(0LL);
        }
        return Value();
    });
    long long at = 0;
    for (long long i = 1; i <= grid->displayCount(); ++i)
        if (grid->displayed(i) == grid->column(n) ||
            (columnValue.isObject() && grid->displayed(i) == columnValue.object()))
            at = i;
    if (at == 0) return;
    long long last = at;
    while (last < grid->displayCount() && !(grid->displayed(last + 1) && grid->displayed(last + 1)->IsEdit()))
        ++last;
    if (last > at) {
        grid->SelectCol(last);
        grid->nLastEditCol = Value(last);
    }
    grid->SetFocus();
    if (last == grid->displayCount()) {
        // The grid stays where the save leaves it: no move to a next column follows this edit.
        vx::oFocus.setValue(oBrw());
        Save(Value());
    }
}

bool TQuickBrw::RunScrCol(const Value&, const Value&, const Value& column, const Value&, const Value&,
                          const Value&) {
    // Every value is accepted; the names a column's script would see are published for it.
    Runtime& rt = runtime();
    CallScope scope(rt.symbol("RUNSCRCOL"), Args(), true);
    rt.declarePrivate(rt.symbol("oQuickBrw"), Value(this));
    rt.declarePrivate(rt.symbol("oCol"), column);
    rt.declarePrivate(rt.symbol("oBrw"), oBrw());
    rt.declarePrivate(rt.symbol("oEditGet"), memberOf(column, "oEditGet"));
    return true;
}

// The row is written: the PRESAVE hook may refuse first, before anything of the table changes;
// then its fields take the variables and the table commits. Only a commit that the server took
// runs the SAVE hook and reloads the rows.
bool TQuickBrw::Save(const Value&) {
    Ref<Object> hold(this);
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = objectAs<data::TTable>(oTable());
    const long long option = number(nOption());
    if (!grid || !table || option == 0 || editedRow < 1 ||
        editedRow > static_cast<long long>(tableRows().size()))
        return false;
    const bool appending = option == 1;
    if (!appending && !keyNamesOneRow(textOf(cWhere()), cDataKey(), "modifica", "Grabar Registro")) {
        grid->SetFocus();
        return false;
    }
    if (!data::isTrue(RunScr(cPreSave()), true)) return false;
    const bool wasAppend = table->lAppend(), wasUpdate = table->lUpdate();
    {
        OwnMove own(movingGrid);
        table->GoTo(editedRow);
        if (appending) table->AppendBlank();
        for (long long i = 1; i <= variableCount(); ++i)
            table->Replace(aVars().array()[std::size_t(i - 1)].array().at1(1), variable(i), Value(), Value(),
                           Value());
        if (!appending) cDataKey = table->GetValKey(Value());
        const bool committed = table->Commit(appending ? Value() : cWhere(), false, Value(), false, Value());
        if (!committed) {
            // Nothing was written: the row stays in edit as the user typed it, and the table keeps
            // no pending values that a later commit would write.
            table->lAppend = wasAppend;
            table->lUpdate = wasUpdate;
            // Nor does the table take the typed values for the row as it was read: a later
            // delete or save of this row must name it by the key the server still has.
            table->GoTo(editedRow);
            table->forgetReadRow();
            reportRefusedCommit(appending);
            grid->SetFocus();
            return false;
        }
    }
    RunScr(cSave());
    // The row is found again by its key as saved, also when the key changed.
    std::vector<std::pair<long long, Value>> key;
    for (const Text& field : keyFields(*table))
        if (long long at = variableAt(field)) key.emplace_back(at, variable(at));
    OwnMove own(movingGrid);
    table->Reload();
    takeTableRows();
    const Array rows = tableRows();
    long long found = 0;
    for (std::size_t r = 0; r < rows.size() && found == 0 && !key.empty(); ++r) {
        const Array row = rows[r].array();
        bool same = true;
        for (const auto& [at, value] : key)
            same = same && sameValue(row.at1(std::size_t(at)), value);
        if (same) found = static_cast<long long>(r) + 1;
    }
    if (found > 0) grid->nArrayAt = Value(found);
    table->GoTo(gridRow());
    if (appending) {
        Append(Value(true));
        grid->SetFocus();
        return true;
    }
    toBrowsing();
    return true;
}

bool TQuickBrw::Cancel(const Value& quietArg) {
    Ref<Object> hold(this);
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = objectAs<data::TTable>(oTable());
    const long long option = number(nOption());
    if (!grid || !table || option == 0) return true;
    const bool quiet = data::isTrue(quietArg);
    bool changed = false;
    const Array snapshot = aRecord().isArray() ? aRecord().array() : Array{};
    for (long long i = 1; i <= variableCount(); ++i)
        if (std::size_t(i) > snapshot.size() ||
            !sameValue(variable(i), snapshot[std::size_t(i - 1)].array().at1(2)))
            changed = true;
    if (!quiet && changed && !data::isTrue(RunScr(cCancel()), true)) {
        core::upcall::messageBox("MSGSTOP", "NO CANCELA", "Cancelar");
        return false;
    }
    OwnMove own(movingGrid);
    for (long long n = 1; n <= grid->columnCount(); ++n)
        if (ui::TXBrwColumn* column = grid->column(n)) column->KillGet();
    Array rows = tableRows();
    if (option == 1) {
        if (editedRow >= 1 && editedRow <= static_cast<long long>(rows.size()))
            rows.items().erase(rows.items().begin() + (editedRow - 1));
        const long long left = static_cast<long long>(rows.size());
        grid->nArrayAt = Value(std::clamp(number(nRowCancel(), 1), 1LL, std::max(1LL, left)));
        grid->nRowSel = Value(std::clamp(number(nLineCancel(), 1), 1LL, std::max(1LL, left)));
    } else if (editedRow >= 1 && editedRow <= static_cast<long long>(rows.size())) {
        Array row = rows[std::size_t(editedRow - 1)].array();
        for (std::size_t i = 0; i < snapshot.size() && i < row.size(); ++i) {
            row[i] = snapshot[i].array().at1(2);
            setVariable(static_cast<long long>(i) + 1, row[i]);
        }
    }
    if (!rows.empty()) table->GoTo(gridRow());
    toBrowsing();
    return true;
}

// The row change of the grid: the table follows it. A row being appended that the user leaves
// is dropped; so is what was typed into a row being modified, while a row left untouched hands
// the editing on to the row reached.
void TQuickBrw::Move() {
    Ref<Object> hold(this);
    if (movingGrid) return;
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = objectAs<data::TTable>(oTable());
    if (!grid || !table || gridRow() == 0) return;
    const long long option = number(nOption());
    const long long reached = gridRow();
    if (option != 0 && reached != editedRow) {
        bool changed = option == 1;
        const Array snapshot = aRecord().isArray() ? aRecord().array() : Array{};
        for (long long i = 1; i <= variableCount() && !changed; ++i)
            changed = std::size_t(i) > snapshot.size() ||
                      !sameValue(variable(i), snapshot[std::size_t(i - 1)].array().at1(2));
        if (changed) {
            const long long line = number(grid->nRowSel.value(), 1);
            Cancel(Value(true));
            const long long rows = static_cast<long long>(tableRows().size());
            grid->nArrayAt = Value(std::clamp(reached, 1LL, std::max(1LL, rows)));
            grid->nRowSel = Value(std::clamp(line, 1LL, std::max(1LL, rows)));
            grid->Refresh(Value(true));
        } else {
            nOption = Value(0LL);
            ActivateGets(Value());
            return;
        }
    }
    if (gridRow() > 0) table->GoTo(gridRow());
}

// The row is deleted after the user said so, when the PREDELETE hook allows it; a delete that
// the server refused runs no DELETE hook and leaves the rows as they are.
bool TQuickBrw::Delete() {
    Ref<Object> hold(this);
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = objectAs<data::TTable>(oTable());
    if (!grid || !table) return false;
    if (number(nOption()) == 1) { // the row being appended is not on the server yet
        Cancel(Value(true));
        return false;
    }
    if (number(nOption()) == 3) Cancel(Value(true));
    const long long row = gridRow();
    if (row == 0) return false;
    // The hooks are read from the file as it is now.
    const Text file = textOf(cFileIni());
    std::optional<std::string> text = host::readWholeFile(file.view());
    if (text) {
        useDefinition(Text(std::string_view(*text)), file);
        takeDefinition();
    }
    auto hookOf = [this](const Text& key) {
        const Text value = settingText(key.view()).trimmed();
        if (value.empty()) return Value();
        if (value.find("{|") != Text::npos) return call("BLOQUECOD", {Value(value)});
        return Value(value);
    };
    const Value preDelete = hookOf("PREDELETE"), afterDelete = hookOf("DELETE");
    Text record = settingText("RECORD");
    if (record.empty()) record = "Registro ";
    OwnMove own(movingGrid);
    table->GoTo(row);
    const Value key = table->GetValKey(Value());
    if (!keyNamesOneRow(table->keyCondition(), key, "borra", "Borrar Registro")) {
        grid->SetFocus();
        return false;
    }
    if (!data::isTrue(
            call("MSGNOYES", {Value(record + ": " + core::asText(key).trimmed()), Value("Borrar Registro")})))
        return false;
    bool deleted = false;
    withFieldsPublished(
        [&] {
            if (!data::isTrue(RunScr(preDelete), true)) return Value();
            table->GoTo(row);
            deleted = table->Delete(Value(), Value(true), false);
            if (deleted) RunScr(afterDelete);
            return Value();
        },
        true);
    if (!deleted) {
        table->GoTo(row);
        grid->SetFocus();
        return false;
    }
    table->Reload();
    takeTableRows();
    if (tableRows().empty()) {
        Append(Value(true));
        return true;
    }
    grid->nArrayAt = Value(std::min(row, static_cast<long long>(tableRows().size())));
    table->GoTo(gridRow());
    toBrowsing();
    return true;
}

// ---- keys and refusals ----

bool TQuickBrw::keyNamesOneRow(const Text& condition, const Value& key, const Text& doing,
                               const Text& title) {
    data::TTable* table = objectAs<data::TTable>(oTable());
    if (!presumedKey || !table) return true;
    Text where = condition.trimmed();
    if (where.upper().startsWith("WHERE ")) where = where.substr(6).trimmed();
    if (where.empty()) return true;
    const std::optional<long long> rows = rowsNamed(table->cTable(), where, table->oOdbc());
    if (!rows || *rows <= 1) return true;
    refuseSeveralRows(core::asText(key).trimmed(), *rows, table->cTable().trimmed(), doing, title);
    return false;
}

void TQuickBrw::reportRefusedCommit(bool appending) {
    Text reason = textOf(data::cError.get()).trimmed();
    if (reason.empty()) reason = textOf(data::cMsgOdbc.get()).trimmed();
    if (reason.empty()) reason = "El servidor no dio la causa";
    core::upcall::showError("Registro no pudo ser Grabado"_t + "\r\n" + reason,
                            appending ? "Incluir Registro"_t : "Modificar Registro"_t);
}

// ---- the grid's columns ----

// Column n of the editor's grid: an edited value goes into the table's row at the grid's row and
// into the editor's variable, and the editor checks the columns; the first column does not let
// an unfinished edit go.
Value quickEditorPostEdit(const Value& gridValue, const Value& editorValue, const Value& nArg,
                          const Value& fieldArg) {
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(gridValue);
    auto* editor = editorValue.isObject() ? dynamic_cast<TQuickBrw*>(editorValue.object()) : nullptr;
    const long long n = number(nArg);
    ui::TXBrwColumn* column = grid ? grid->column(n) : nullptr;
    if (!editor || !column) return Value();
    const Text field = upperTrim(fieldArg);
    Value col(column);
    column->lValid = Value(n != 1);
    column->bOnPostEdit = keptBlock(
        [field, n](Args a, const Kept& kept) {
            auto* e = dynamic_cast<TQuickBrw*>(kept[0].object());
            if (!e || (a.count() > 2 && number(a[2]) == 27)) return Value();
            const Value value = a.count() > 1 ? a[1] : Value();
            const long long at = e->variableAt(field);
            const long long row = e->gridRow();
            Array rows = e->tableRows();
            if (at > 0 && row >= 1 && row <= static_cast<long long>(rows.size()) &&
                rows[std::size_t(row - 1)].isArray()) {
                Array cells = rows[std::size_t(row - 1)].array();
                const long long cell = e->fieldOfColumn(kept[1]);
                if (cell >= 1 && cell <= static_cast<long long>(cells.size()))
                    cells[std::size_t(cell - 1)] = value;
            }
            e->setVariable(at, value);
            e->CheckCol(kept[1], n);
            return Value();
        },
        "{|oCol, uValue| oQuickBrw:PutValue( cField, uValue ), oQuickBrw:CheckCol( oCol, nCol ) }",
        {editorValue, col});
    column->bEditValid = keptBlock(
        [field, n](Args a, const Kept& kept) {
            auto* e = dynamic_cast<TQuickBrw*>(kept[0].object());
            auto* c = dynamic_cast<ui::TXBrwColumn*>(kept[1].object());
            if (!e || !c) return Value(true);
            const Value get = a.count() > 0 ? a[0] : Value();
            const Value value = forms::sendIf(get, "VarGet");
            const long long key = number(memberOf(get, "nLastKey"));
            const bool finished = key == 13 || key == 9;
            e->setVariable(e->variableAt(field), value);
            const bool ok =
                e->RunScrCol(Value(Text("VAL")), Value(n), kept[1], Value(field), value, Value(finished));
            if (!finished) return c->lValid.value();
            c->lValid = Value(ok);
            return Value(ok);
        },
        "{|oGet| oQuickBrw:RunScrCol( 'VAL', nCol, oCol, cField, oGet:VarGet() ) }", {editorValue, col});
    return col;
}

} // namespace lists
