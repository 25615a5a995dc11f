// Editability, editing, validation and lists of TDOCGRIDCOL.
//
// An edit runs: Edit prepares the control column, the user's entry arrives in PostEdit, Valid
// decides, and an accepted value moves the edit to the next editable column. lValid is off only
// while a list or a cell action runs, so that the focus changes they make validate nothing.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/values.h"
#include "documents/document_column.h"
#include "documents/document_grid.h"
#include "documents/settings.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/operators.h"
#include "ui/xbrowse.h"

#include <functional>
#include <utility>

namespace documents {

using namespace xb;
using data::call;
using data::isTrue;
using forms::Kept;
using forms::keptBlock;

namespace {

long long numberOf(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Value evalValue(const Value& blockOrText, std::vector<Value> args = {}) {
    Value b = blockOrText.isText() ? call("BLOQUECOD", {blockOrText}) : blockOrText;
    if (!b.isBlock()) return Value();
    return b.block()(Args(args));
}

// A validation that keeps asking to be run again is stopped after this many rounds, so that a
// script that always sets lTry cannot hang the window.
constexpr int maxRetries = 100;

// A list to choose from: a name or a block.
bool hasList(const Value& list) {
    return !list.isNil() && !(list.isText() && list.text().trimmed().empty());
}

TDocGridCol* columnIn(const Kept& kept) {
    return objectAs<TDocGridCol>(kept[0]);
}

// A cell's edit block that runs an action (a list, the column's own) with the column's validation
// off, so that the focus moving during it validates nothing.
Value unvalidated(const Value& column, const std::function<Value(TDocGridCol&)>& action, const char* text) {
    return keptBlock(
        [action](Args, const Kept& kept) {
            TDocGridCol* col = columnIn(kept);
            if (!col) return Value();
            Ref<Object> h(col);
            col->lValid = Value(false);
            Value got = action(*col);
            col->lValid = Value(true);
            return got;
        },
        text, {column});
}

} // namespace

// ---- editability ----

Value TDocGridCol::When() {
    Ref<Object> hold(this);
    if (bWhen().isText()) bWhen = call("BLOQUECOD", {bWhen()});
    ui::TXBrwColumn* c = control();
    if (c && !bEditBlock().isNil()) c->bEditBlock = bEditBlock();
    PrepareCol();
    TDocGrid* g = grid();
    ui::TXBrowse* b = browse();
    if (!bWhenGetCol().isNil() && b && c && b->SelectedCol().object() == c) {
        b->CancelEdit();
        if (!isTrue(evalValue(bWhenGetCol(), {Value(this)}))) return Value(false);
    }
    // A when that yields anything but true (NIL too) keeps the cell from editing.
    if (g && !g->bWhen().isNil() && !isTrue(evalValue(g->bWhen(), {Value(g)}), false)) return Value(false);
    if (g && !isTrue(call("ACCESSFIELD", {g->cTable(), cField(), g->nOption()}), true)) return Value(false);
    if (!aItems().isNil()) {
        // BuildItems answers through references, as a script's call would pass them.
        Ref<Cell> texts(new Cell(Value())), values(new Cell(Value()));
        std::vector<Value> slots{Value::reference(texts.get()), Value::reference(values.get())};
        Args refArgs(slots);
        if (isTrue(BuildItems(ByRef(refArgs, 0), ByRef(refArgs, 1), Value())) && texts->value.isArray() &&
            texts->value.array().size() == 1)
            return Value(false); // the one item is the cell's value: nothing to choose
    }
    return Value(bWhen().isNil() || isTrue(evalValue(bWhen(), {Value(this)}), false));
}

Value TDocGridCol::Edit(const Value& editValue) {
    Ref<Object> hold(this);
    const bool edit = editValue.isNil() || isTrue(editValue);
    ui::TXBrowse* b = browse();
    if (b)
        for (long long i = 1; i <= b->columnCount(); ++i)
            if (ui::TXBrwColumn* each = b->column(i)) each->KillGet();
    ui::TXBrwColumn* c = control();
    Ref<Object> holdControl(c);
    if (!edit || !isTrue(When())) {
        if (c) {
            Value zero[] = {Value(0)};
            c->nEditType(Args(zero, 1));
        }
        return Value(false);
    }
    long long type = numberOf(nEditType(), 1);
    const Value me(this);
    if (hasList(cListBox())) {
        if (nKeyEdit().isNil()) nKeyEdit = Value(117);
        if (type == 5 && c)
            c->bEditBlock = unvalidated(
                me, [](TDocGridCol& col) { return col.ListBox(Value(), Value(), Value()); },
                "{|| oCol:lValid := .F., oCol:ListBox(), oCol:lValid := .T. }");
    }
    if (!aItems().isNil()) {
        type = 2;
        std::vector<Value> slots(2);
        Args refArgs(slots);
        BuildItems(ByRef(refArgs, 0), ByRef(refArgs, 1), Value());
    }
    if (bAction().isBlock() && c && c->bEditBlock().isNil())
        c->bEditBlock = unvalidated(
            me,
            [](TDocGridCol& col) {
                return col.bAction().isBlock() ? col.bAction().block()(Value(&col)) : Value();
            },
            "{|| oCol:lValid := .F., Eval(oCol:bAction), oCol:lValid := .T. }");
    // The list's key (F6) in the cell's editor: the editor closes and the key goes on to the
    // grid, whose own F6 opens the list and posts the value chosen (the editor's window is gone
    // by then, so nothing runs inside its handler).
    if (hasList(cListBox()) && c && c->bEditBlock().isNil())
        c->bEditBlock = keptBlock(
            [](Args, const Kept& kept) {
                TDocGridCol* col = columnIn(kept);
                ui::TXBrwColumn* cc = col ? col->control() : nullptr;
                ui::TXBrowse* b = col ? col->browse() : nullptr;
                if (!cc || !b) return Value();
                cc->KillGet();
                kit::postMessage(b->handle(), kit::wm::KeyDown, kit::vk::F6, 0);
                return Value(true);
            },
            "{|| oCol:KillGet(), PostMessage(oBrw:hWnd, WM_KEYDOWN, VK_F6) }", {me});
    // A logical cell is a check mark: the grid's keys (S, N) and a double click toggle it, and no
    // entry field opens over it.
    if (isColumnType('L') || cell().isLogical()) type = 0;
    if (c) {
        Value t[] = {Value(type)};
        c->nEditType(Args(t, 1));
        c->bWhenGetValue = bWhenGetValue();
        c->lEditBorder = Value(false);
        Value colours(Array{vx::GET_nClrText.value(), vx::GET_nClrPane.value()});
        c->bClrEdit = Value(Block::native([colours](Args) { return colours; }, "{|| {nClrText, nClrPane} }"));
    }
    if (b) b->lCancel = Value(true);
    return Value(true);
}

Value TDocGridCol::SetEditType(const Value& type) {
    ui::TXBrwColumn* c = control();
    if (c) {
        Value t[] = {type};
        c->nEditType(Args(t, 1));
    }
    nEditType = Value(1);
    if (numberOf(type) != 2) {
        aItems = Value();
        aItemsData = Value();
        if (c) {
            c->aEditListTxt = Value();
            c->aEditListBound = Value();
        }
    }
    return Value(true);
}

Value TDocGridCol::GetEditGet() {
    ui::TXBrwColumn* c = control();
    return c ? c->oEditGet() : Value();
}

// The item texts and the values they store, for the control column's list; an empty cell takes
// the first value.
Value TDocGridCol::BuildItems(ByRef texts, ByRef values, const Value&) {
    if (aItems().isNil() || shownRows().empty()) return Value(false);
    Value itemsValue = aItems().isBlock() ? aItems().block()() : aItems();
    if (!itemsValue.isArray()) return Value(false);
    Array items = itemsValue.array();
    const char type = textOf(cType()).empty() ? 'C' : textOf(cType()).upper()[0];
    Value dataValue = call("CTOITEM", {aItemsData()});
    Array stored;
    if (dataValue.isArray() && !dataValue.array().empty()) {
        for (const Value& v : dataValue.array())
            stored.append(core::convertTo(v, type));
    } else {
        for (const Value& v : items)
            stored.append(core::convertTo(v, type));
    }
    for (Value& v : items.items())
        if (!v.isText()) v = Value(core::asText(v));
    if (ui::TXBrwColumn* c = control()) {
        c->aEditListTxt = Value(items);
        c->aEditListBound = Value(stored);
    }
    if (core::isEmpty(cell()) && !stored.empty())
        if (TDocGrid* g = grid()) g->Set(cField(), stored[0], Value(true));
    texts.set(Value(items));
    values.set(Value(stored));
    return Value(true);
}

// ---- posting an edit ----

Value TDocGridCol::PostEdit(const Value& controlColumn, Value value) {
    Ref<Object> hold(this);
    auto* c = objectAs<ui::TXBrwColumn>(controlColumn);
    Ref<Object> holdControl(c);
    // While the value is posted the control column posts nothing more (a list or a message that
    // takes the focus would post it again). The cell's own block comes back afterwards, refused
    // or accepted, so that the value can be typed again and the cell edited once more.
    struct Restore {
        ui::TXBrwColumn* column;
        Value kept, quiet;
        ~Restore() {
            if (column && column->bOnPostEdit().isSame(quiet)) column->bOnPostEdit = kept;
        }
    } restore{c, c ? c->bOnPostEdit() : Value(), Value()};
    if (c) {
        restore.quiet = Value(Block::native([](Args) { return Value(); }, "{|| NIL }"));
        c->bOnPostEdit = restore.quiet;
    }
    uValue = value;
    if (value.isText() && isColumnType('N')) {
        value = call("VAL", {value});
        setCell(value);
    } else if (value.isText() && isTrue(lZero())) {
        value = call("STRZERO", {call("VAL", {value}), Value(static_cast<long long>(value.text().size()))});
        setCell(value);
    }
    uValue = value;
    oVxLbx = Value();
    const long long type = c ? numberOf(c->editType()) : 0;
    if ((value.isLogical() && type == 5) || value.isNil() || !c || !isTrue(lValid(), true))
        return Value(false);
    lValid = Value(true);
    Value checked = value;
    if (!validate(checked, controlColumn)) {
        ui::TXBrowse* b = browse();
        if (b) b->SelectCol(numberOf(nCol(), 1));
        if (auto* list = oVxLbx().isObject() ? oVxLbx().object() : nullptr;
            list && isTrue(forms::memberOf(oVxLbx(), "lSqlOk")))
            vx::oFocus.setValue(forms::memberOf(Value(list), "oBrw"));
        return Value(false);
    }
    const Value before = cell();
    if (before.typeLetter() == checked.typeLetter() && !exactEqual(before, checked)) lChange = Value(true);
    setCell(checked);
    TDocGrid* g = grid();
    Ref<Object> holdGrid(g);
    if (g) g->Set(cField(), checked, Value());
    uOldValue = checked;
    if (g) g->nColEdit = nCol();
    if (!bPostEdit().isNil()) evalMember(bPostEdit, {Value(this), checked});
    GoNextCol(Value());
    return Value(true);
}

Value TDocGridCol::GoNextCol(const Value& colValue) {
    Ref<Object> hold(this);
    const long long count = columnCount();
    long long n = colValue.isNumber() ? colValue.integer() : numberOf(nCol()) + 1;
    while (n < count) {
        TDocGridCol* next = columnAt(n);
        if (next && isTrue(next->When())) break;
        ++n;
    }
    TDocGridCol* target = columnAt(n);
    if (!target) return Value(false);
    Ref<Object> holdTarget(target);
    // The grid control and the grid both stand on the column.
    TDocGrid* g = grid();
    const bool placed = g && numberOf(g->SetColPos(target->cField())) == n;
    if (ui::TXBrowse* b = browse(); b && !placed) b->SelectCol(n);
    target->Edit(Value(true));
    return Value(true);
}

// ---- validation ----

Value TDocGridCol::Valid(Value value, const Value&, const Value& controlColumn) {
    Value checked = std::move(value);
    return Value(validate(checked, controlColumn));
}

bool TDocGridCol::validate(Value& value, const Value&) {
    Ref<Object> hold(this);
    TDocGrid* g = grid();
    Ref<Object> holdGrid(g);
    lMsg = Value(false);
    if (g) g->lMsgError = Value(false);
    if (!isTrue(lValid(), true)) {
        lRunValid = Value(false);
        return false;
    }
    if (!isTrue(lEmpty(), true) && core::isEmpty(value)) return false;
    // A date column takes a text as a date: one of blanks and separators alone is the empty
    // date, any other that does not read as a date (letters too) is refused.
    if (isColumnType('D') && value.isText()) {
        const Value date = call("CTOD", {value});
        const bool blank = textOf(value).view().find_first_not_of(" /-.") == std::string_view::npos;
        if (!blank && (!date.isDate() || date.date().empty())) {
            if (g) g->MensajeErr(Value(Text::fromUtf8("Fecha Inválida")), Value());
            return false;
        }
        value = date;
    }
    if (core::isEmpty(value) && hasList(cListBox())) {
        value = ListBox(Value(false), Value(), Value());
        if (core::isEmpty(value)) return false;
    }
    if (g) {
        g->Set(cField(), value, Value());
        if (cNameAs().isText() && !cNameAs().text().trimmed().empty()) g->Set(cNameAs(), value, Value());
        if (!g->aDataGet().isArray() || g->aDataGet().array().empty())
            g->aDataGet = Value(Array(static_cast<std::size_t>(std::max<long long>(columnCount(), 1))));
        Array got = g->aDataGet().array();
        const long long at = numberOf(nCol(), 1);
        if (at >= 1 && at <= static_cast<long long>(got.size())) got[at - 1] = value;
    }
    uValue = value;
    PrepareCol();
    if (bValid().isText()) bValid = call("BLOQUECOD", {bValid()});
    lListBox = Value(true);

    Value result;
    for (int round = 0; round < maxRetries; ++round) {
        lTry = Value(false);
        if (g) g->Prepare();
        result = bValid().isBlock() ? bValid().block()(value) : Value(true);
        if (!result.isLogical()) {
            core::upcall::showError(Text::fromUtf8("Error en Validación en Campo ") + textOf(cField()),
                                    className());
            return false;
        }
        if (!isTrue(lTry())) break;
        // The validation asks to run again: the edit shows its value, the field the one tried.
        if (ui::TXBrwColumn* c = control()) forms::sendIf(c->oEditGet(), "VarPut", {uValue()});
        if (g) g->Set(cField(), value, Value());
        setCell(value);
    }
    bool ok = isTrue(result);
    if (!ok && !textOf(cMsgValid()).empty() && isTrue(lListBox(), true)) {
        ui::TXBrowse* b = browse();
        if (hasList(cListBox())) {
            const Value chosen = ListBox(Value(false), Value(), Value());
            if (chosen.isNil()) {
                if (g) forms::sendIf(g->oFocus(), "SetFocus");
                return false;
            }
            if (g) g->Set(cField(), chosen, Value());
        } else {
            if (!(g && isTrue(g->lMsgError()))) MensajeErr(cMsgValid());
            if (b) forms::sendIf(Value(b), "SetFocus");
        }
    }
    if (ok && isTrue(lPrimary()) && g && !isTrue(g->ChkRecord())) ok = false;
    lRunValid = Value(ok);
    if (ok && g && isTrue(g->lShowMsgErr())) {
        g->lShowMsgErr = Value(false);
        forms::sendIf(forms::memberOf(g->oHead(), "oSayMsgErr"), "Hide");
    }
    return ok;
}

// ---- lists ----

Value TDocGridCol::ListBox(const Value&, const Value& listValue, const Value& where) {
    Ref<Object> hold(this);
    const Value list = listValue.isNil() ? cListBox() : listValue;
    if (list.isNil() || (list.isText() && list.text().trimmed().empty())) {
        core::upcall::showError("Es necesario Indicar Formulario LBX", Text());
        return Value();
    }
    oVxLbx = Value();
    TDocGrid* g = grid();
    Ref<Object> holdGrid(g);
    if (g) g->Prepare();
    ui::TXBrwColumn* c = control();
    Value value = cell();
    if (c && c->oEditGet().isObject()) value = forms::sendIf(c->oEditGet(), "VarGet");

    if (list.isBlock()) {
        const Value got = list.block()(Value(this), value);
        if (got.isObject()) vx::oFocus.setValue(got);
        return Value();
    }
    const Text name = textOf(list).trimmed();
    if (name.upper().find(".LBX") != Text::npos) {
        if (core::isEmpty(value)) value = uOldValue();
        Value condition = cWhereListBox();
        if (condition.isText() && condition.text().find('"') != Text::npos)
            condition = call("MACROEJE", {condition});
        const Text base = textOf(condition).trimmed(), extra = textOf(where).trimmed();
        const Text joined = base.empty() ? extra : extra.empty() ? base : base + " AND " + extra;
        if (g) call("SETDBSERVER", {g->oDb()});
        const Value db = g ? g->oDb() : Value();
        Value lbx = call("VXLBX", {Value(name), cTitleListBox(), Value(joined), Value(), Value(), Value(),
                                   Value(), Value(), db});
        oVxLbx = lbx;
        if (lbx.isObject()) {
            const Value answered =
                forms::send(lbx, "GetValue", {Value(), Value(this), Value(), Value(), value});
            if (isTrue(answered)) {
                const Value brw = forms::memberOf(lbx, "oBrw");
                forms::sendIf(brw, "RefreshCurrent");
            }
            call("VXFOCUS", {forms::memberOf(lbx, "oBrw")});
        }
        return Value();
    }
    // A table: the paged lookup, which answers through its by-reference value.
    Ref<Cell> picked(new Cell(value));
    const Value known =
        call("VXBRWPAG", {Value(name), Value(), Value::reference(picked.get()), cField(), Value(true)});
    if (g) forms::sendIf(g->oBrw(), "SetFocus");
    Value chosen = picked->value;
    if (chosen.isSame(value) && !isTrue(known)) return Value();
    if (g) g->Set(cField(), chosen, Value());
    if (ui::TXBrowse* b = browse()) b->CancelEdit();
    setCell(chosen);
    redrawLine();
    return chosen;
}

Value TDocGridCol::VarPut(const Value& value) {
    Ref<Object> hold(this);
    TDocGrid* g = grid();
    if (!g) return Value(false);
    Ref<Object> holdGrid(g);
    const long long state = numberOf(g->nOption());
    ui::TXBrowse* b = browse();
    if ((state != 1 && state != 3) || !b || !forms::alive(Value(b))) return Value(false);
    g->Set(cField(), value, Value());
    setCell(value);
    redrawLine();
    // An accepted value finishes the line as a typed one does, when its column was the last
    // editable one.
    const bool posted = isTrue(PostEdit(Value(control()), value));
    if (posted && forms::alive(Value(b))) g->IsFinish(Value());
    if (forms::alive(Value(b))) {
        forms::sendIf(Value(b), "SetFocus");
        kit::postMessage(forms::handleOf(Value(b)), 2048);
    }
    return Value(true);
}

} // namespace documents
