// The field grid's data grid: its three columns, the edit of the value cell (an entry, a Si/No or
// option list, an entry with a lookup), the row's when, valid, reference and action expressions,
// and its colours. A value goes into the form's member only when the row's valid accepts it; a
// refused one leaves the member as it was, and a valid expression that raises refuses.
#include "core/conversions.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "forms/class_cases.h"
#include "forms/edit_form.h"
#include "forms/field_grid.h"
#include "forms/field_grid_rows.h"
#include "forms/kept_block.h"
#include "forms/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/operators.h"
#include "script/runner.h"

#include <utility>

namespace forms {

using namespace xb;
using namespace fieldgrid;

namespace {

// A block over the grid that holds it only weakly through the grid's own members: the grid's
// columns hold these blocks, and the grid holds the columns.
template <class F> Value gridBlock(TXScroll* self, F body, const char* text) {
    return Value(Block::native(
        [self, body](Args a) {
            Ref<TXScroll> hold(self);
            return body(a);
        },
        text, {Value(self)}));
}

// The same over values the body reads besides the grid (its data grid, a column): they are kept
// in the block, after the grid, where the collector sees them; a copy in the body would keep a
// closed form's grid alive.
template <class F> Value gridBlock(TXScroll* self, Kept also, F body, const char* text) {
    also.insert(also.begin(), Value(self));
    return keptBlock(
        [body](Args a, const Kept& kept) {
            Ref<TXScroll> hold(dynamic_cast<TXScroll*>(kept[0].object()));
            return body(a, kept);
        },
        text, std::move(also));
}

Value arg(Args a, std::size_t i) {
    return a.count() > i ? a[i] : Value();
}

// The value column of the grid (the second).
Value valueColumn(const Value& brw) {
    Value cols = memberOf(brw, "aCols");
    return cols.isArray() && cols.array().size() >= 2 ? cols.array()[1] : Value();
}

// A reference as the grid shows it: text as it is, anything else as text.
Value shownText(const Value& v) {
    return v.isText() ? v : Value(core::asText(v));
}

// PutData answers .F. for a refused value, the value itself otherwise (which may be .F.).
bool refusedBy(const Value& stored, const Value& value) {
    return stored.isLogical() && !stored.logical() && !(value.isLogical() && !value.logical());
}

Value pair(const Value& ink, const Value& pane) {
    return Value(Array{ink, pane});
}

} // namespace

void TXScroll::redraw() {
    if (!grid().isObject()) return;
    setMemberOf(grid(), "aArrayData", aView());
    sendIf(grid(), "Refresh");
}

void TXScroll::SetValues(const Value& reset, const Value& refreshOnly) {
    if (isTrue(reset)) Release();
    Array view;
    const Array rows = aData().array();
    for (const Value& r : rows) {
        const Array line = r.isArray() ? r.array() : Array{};
        const Value value = line.at1(sValue);
        const bool access = isTrue(call("ACCESSFIELD", {cTable(), line.at1(sField), Value(state())}));
        view.append(Value(Array{Value(textOf(line.at1(sLabel)).trimmed()),
                                value.isLogical() ? shownLogical(value) : value, Value(Text()),
                                Value(access && number(line.at1(sType), 1) != 0)}));
    }
    aView = Value(view);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Array line = rows[i].isArray() ? rows[i].array() : Array{};
        if (line.at1(sValue).isLogical()) continue;
        const long long at = static_cast<long long>(i) + 1;
        Value reference =
            ValidCol(line.at1(sRefer), Value(), Value(false), Value(at), line.at1(sField), line.at1(sValue));
        showRow(at, line.at1(sValue), shownText(reference));
    }
    if (!grid().isObject()) return;
    if (isTrue(refreshOnly)) {
        redraw();
        return;
    }
    const Value brw = grid();
    if (view.empty()) return;
    send(brw, "SetArray", {aView(), Value(false)});
    if (!layColumns(brw)) return;
    valueColumnEvents(brw, memberOf(brw, "aCols").array()[1]);
    gridEvents(brw);
    SetColor(Value(), Value(), Value(), Value(), Value());
}

// The grid's look and its three columns' headers and widths; false when it has fewer columns.
bool TXScroll::layColumns(const Value& brw) {
    if (number(nStyle(), 1) == 1) {
        setMemberOf(brw, "nMarqueeStyle", Value(3));
        setMemberOf(brw, "nColDividerStyle", Value(1));
        setMemberOf(brw, "nRowDividerStyle", Value(1));
    }
    setMemberOf(brw, "lHScroll", Value(false));
    const Value cols = memberOf(brw, "aCols");
    if (!cols.isArray() || cols.array().size() < 3) return false;
    const Array c = cols.array();
    Value header = callIfDefined("MI", {Value("Nombre del Campo"_t), Value(0)});
    setMemberOf(c[0], "cHeader", header.isText() ? header : Value("Nombre del Campo"_t));
    setMemberOf(c[1], "cHeader", Value("Valor"_t));
    setMemberOf(c[2], "cHeader", Value("Referencia"_t));
    for (std::size_t i = 0; i < 3; ++i)
        setMemberOf(c[i], "nWidth", Value(170));
    return true;
}

// The value column: its shown text, and when and how a cell of it is edited and checked.
void TXScroll::valueColumnEvents(const Value& brw, const Value& col) {
    setMemberOf(col, "bStrData",
                gridBlock(
                    this, {brw},
                    [](Args, const Kept& kept) {
                        return call("SCRGETVIEW", {kept[1], kept[0]});
                    },
                    "{|| SCRGETVIEW( oBrw, oGrid ) }"));
    send(col, "nEditType", {Value(1)});
    // Whether the cell may be edited now; IniGet prepares the edit itself.
    setMemberOf(col, "bEditWhen",
                gridBlock(
                    this,
                    [this](Args) {
                        const long long r = current();
                        const Value shown = aView().isArray() ? aView().array().at1(std::size_t(r)) : Value();
                        return Value(number(row(r).at1(sType)) != 0 && isTrue(lEdit(), true) &&
                                     shown.isArray() && isTrue(shown.array().at1(4)) &&
                                     isTrue(ValidCol(row(r).at1(sWhen), Value(), Value(false), Value(r),
                                                     row(r).at1(sField), Value()),
                                            true));
                    },
                    "{|oCol| oScrollGet:lEdit .AND. Eval( aData[ nAt, 5 ] ) }"));
    setMemberOf(col, "bInitGet",
                gridBlock(
                    this, {col}, [this](Args, const Kept& kept) { return IniGet(kept[1]); },
                    "{|oCol| oScrollGet:IniGet( oCol ) }"));
    setMemberOf(col, "bPostGet",
                gridBlock(
                    this, {col}, [this](Args, const Kept& kept) { return PostGet(kept[1]); },
                    "{|oCol| oScrollGet:PostGet( oCol ) }"));
    // A typed value is checked before the editor closes: refused, the editor stays.
    setMemberOf(col, "bEditValid",
                gridBlock(
                    this, {col},
                    [this](Args a, const Kept& kept) {
                        const Value& col = kept[1];
                        Value editor = arg(a, 0);
                        Value setGet = memberOf(editor, "bSetGet");
                        Value typed = setGet.isBlock() ? setGet.block()() : Value();
                        const long long r = current();
                        Value stored =
                            PutData(col, typed, Value(2), row(r).at1(sField), Value(r), Value(), Value(true));
                        return Value(!refusedBy(stored, typed));
                    },
                    "{|oGet, oCol| oScrollGet:PutData( oCol, oGet:VarGet() ) != .F. }"));
    setMemberOf(col, "bOnPostEdit",
                gridBlock(
                    this,
                    [this](Args a) {
                        const Value c = arg(a, 0), value = arg(a, 1);
                        if (number(arg(a, 2)) == 27) return Value();
                        const long long r = current();
                        const Text field = textOf(row(r).at1(sField));
                        const long long type = number(memberOf(c, "hEditType"));
                        // A typed value passed its valid already; a choice from a list or a lookup
                        // is checked here.
                        Value stored =
                            PutData(c, value, Value(2), Value(field), Value(r), Value(), Value(type != 1));
                        if (!refusedBy(stored, value))
                            PutRefresh(c, Value(r), formMember(field), Value(true), Value(), Value(true));
                        return stored;
                    },
                    "{|oCol, uValue, nKey| oScrollGet:PutData( oCol, uValue ) }"));
}

// The grid's row change, keys, focus and right click.
void TXScroll::gridEvents(const Value& brw) {
    setMemberOf(brw, "bChange",
                gridBlock(
                    this, {brw},
                    [this](Args, const Kept& kept) {
                        const Value& brw = kept[1];
                        IniGet(valueColumn(brw));
                        nRow = memberOf(brw, "nArrayAt");
                        nAt = nRow();
                        return Value();
                    },
                    "{|| oScrollGet:IniGet( oBrw:aCols[ 2 ] ) }"));
    setMemberOf(
        brw, "bKeyDown",
        gridBlock(
            this, [this](Args a) { return KeyDown(arg(a, 0)); }, "{|nKey| oScrollGet:KeyDown( nKey ) }"));
    setMemberOf(brw, "bKeyChar",
                gridBlock(
                    this, [](Args) { return Value(); }, "{|| NIL }"));
    setMemberOf(brw, "bGotFocus",
                gridBlock(
                    this,
                    [this](Args) {
                        GotFocus();
                        return Value();
                    },
                    "{|| oScrollGet:GotFocus() }"));
    setMemberOf(brw, "bRClicked",
                gridBlock(
                    this,
                    [this](Args) {
                        const bool design = isTrue(vx::lVxXbase.value());
                        lDesign = Value(design);
                        return script::runInstallationScript(design ? "XSCROLL"_t : "XSCROLLRCLICK"_t,
                                                             {Value(this)});
                    },
                    "{|| EJECUTAR( If( oVx:lVxXbase, \"XSCROLL\", \"XSCROLLRCLICK\" ), oScrollGet ) }"));
}

// Before the value cell of the current row is edited: may it be, and how.
Value TXScroll::IniGet(const Value& col) {
    Ref<TXScroll> hold(this);
    const long long r = current();
    Array line = row(r);
    if (line.empty() || !col.isObject()) return Value(false);
    const Text field = textOf(line.at1(sField));
    const Value value = formMember(field);
    Value when = ValidCol(line.at1(sWhen), Value(), Value(false), Value(r), Value(field), value);
    bool allowed = !when.isLogical() || when.logical();
    if (!isTrue(lEdit(), true)) allowed = false;
    const Value shown = aView().isArray() ? aView().array().at1(std::size_t(r)) : Value();
    if (!shown.isArray() || !isTrue(shown.array().at1(4))) allowed = false;
    long long type = number(line.at1(sType), 1);
    if (type == 0) allowed = false;
    if (!allowed) {
        send(col, "nEditType", {Value(0)});
        // The cursor moves past a row it may not edit, the way it came (while the grid edits).
        if (isTrue(lEdit(), true) && !movingOn_ && grid().isObject()) {
            const long long before = number(nRow(), 1);
            movingOn_ = true;
            struct Leave {
                bool& flag;
                ~Leave() { flag = false; }
            } leave{movingOn_};
            nRow = Value(r);
            if (r > before && r < static_cast<long long>(aData().array().size()))
                send(grid(), "GoDown");
            else if (r < before && r > 1)
                send(grid(), "GoUp");
        }
        return Value(false);
    }
    nLastRow = Value(r);
    setMemberOf(col, "cEditPicture", line.at1(sPicture));
    if (value.isLogical()) {
        type = 2;
        setMemberOf(col, "aEditListTxt", Value(Array{Value("Si"_t), Value("No"_t)}));
        setMemberOf(col, "aEditListBound", Value(Array{Value(true), Value(false)}));
    } else if (type == 2) {
        setMemberOf(col, "aEditListTxt", call("GETOPTIONS", {cTable(), Value(field)}));
        setMemberOf(col, "aEditListBound", Value());
    }
    send(col, "nEditType", {Value(type)});
    // Only a lookup draws a button in its cell; a row edited before may have left one.
    setMemberOf(col, "lButton", Value(type >= 3));
    setMemberOf(
        col, "bEditValue",
        gridBlock(
            this, [this, field](Args) { return formMember(field); }, "{|| oScrollGet:Get( cField ) }"));
    setMemberOf(col, "bEditBlock",
                type == 5 ? gridBlock(
                                this,
                                [this, r, field](Args) {
                                    RunButton(Value(2), Value(r), Value());
                                    return formMember(field);
                                },
                                "{|| oScrollGet:RunButton() }")
                          : Value());
    const Value message = line.at1(sMessage);
    if (message.isText() && !message.text().trimmed().empty()) sendIf(oForm(), "SetMsg", {message});
    return Value(true);
}

// After the cell's editor opened: it answers the form's keys as the grid does.
Value TXScroll::PostGet(const Value& col) {
    nLastRow = Value(current());
    return Value(col.isObject() && memberOf(col, "oEditGet").isObject());
}

// Puts a value into the form: a private variable named like the field, the form's member and the
// cell; with lValid the row's valid must accept it, else the member goes back to what it was.
Value TXScroll::PutData(const Value& col, Value value, const Value&, const Value& field, const Value& at,
                        const Value&, const Value& valid) {
    Ref<TXScroll> hold(this);
    Runtime& rt = runtime();
    const long long r = number(at, current());
    const Text name = field.isText() ? field.text().trimmed().upper() : textOf(row(r).at1(sField));
    if (name.empty() || rowOf(Value(name)) == 0) return Value(false);
    value = value.deref();
    const Value before = formMember(name);
    rt.assign(rt.symbol(name.view()), value);
    setFormMember(name, value);
    showRow(r, value, Value());
    if (isTrue(valid, true) &&
        !isTrue(ValidCol(row(r).at1(sValid), col, Value(true), Value(r), Value(name), value))) {
        setFormMember(name, before);
        showRow(r, before, Value());
        redraw();
        return Value(false);
    }
    setCell(r, sValue, value);
    redraw();
    return value;
}

// Evaluates one of a row's expressions with the row's value at hand. Without a column it is a
// reference or a condition, and its value comes back; with one it validates, and anything but
// .T. refuses (an error too), showing the row's error text.
Value TXScroll::ValidCol(Value block, const Value& col, const Value& showErr, const Value& at,
                         const Value& field, Value value) {
    Ref<TXScroll> hold(this);
    Runtime& rt = runtime();
    CallScope scope(rt.symbol("TXSCROLL:VALIDCOL"), Args(), true);
    const long long r = number(at, current());
    const Array line = row(r);
    const Text name = field.isText() ? field.text().trimmed().upper() : textOf(line.at1(sField));
    const Value editor = col.isObject() ? memberOf(col, "oEditGet") : Value();
    if (editor.isObject()) {
        const Value setGet = memberOf(editor, "bSetGet");
        if (setGet.isBlock()) value = setGet.block()();
    }
    if (!isTrue(showErr) && (value.isNil() || (value.isText() && value.text().trimmed().empty())) &&
        !line.empty())
        value = line.at1(sValue);
    rt.declarePrivate(rt.symbol("oTxScroll"), Value(this));
    rt.declarePrivate(rt.symbol("oGet"), editor);
    rt.declarePrivate(rt.symbol("oCol"), col);
    if (!name.empty()) rt.declarePrivate(rt.symbol(name.view()), value);
    rt.declarePublic(rt.symbol("oForm"));
    rt.assign(rt.symbol("oForm"), oForm());
    rt.declarePublic(rt.symbol("oScrollGet"));
    rt.assign(rt.symbol("oScrollGet"), Value(this));
    vx::oTxScroll.setValue(Value(this));
    cMsgErr = Value();
    const Value silent = core::lCallar.value();
    core::lCallar.setValue(Value(true));
    Value result, caught;
    const bool ran = quietly(
        [&] {
            std::vector<Value> args{value};
            result = block.isBlock() ? block.block()(Args(args)) : Value(true);
        },
        &caught);
    core::lCallar.setValue(silent);
    if (!col.isObject()) {
        if (!ran) {
            callIfDefined("MENSAJEERR", {Value(textOf(core::cMsgError.value()) + "\r\n" +
                                               textOf(vx::cMsgGetProce.value()) + errorText(caught)),
                                         Value("Error de Sintaxis "_t)});
            return Value();
        }
        return result;
    }
    if (!ran) {
        result = Value(false);
        cMsgErr = Value(errorText(caught));
    }
    if (!isTrue(showErr)) return result;
    if (!result.isLogical()) result = Value(false);
    setCell(r, sChecked, result);
    if (!result.logical()) {
        const Value message =
            cMsgErr().isText() && !cMsgErr().text().trimmed().empty() ? cMsgErr() : line.at1(sError);
        script::runInstallationScript("XSCGMSGERR", {Value(this), message, line.at1(sLabel)});
        const Value button = memberOf(col, "bEditBlock");
        if (button.isBlock() && !movingOn_) {
            movingOn_ = true;
            struct Leave {
                bool& flag;
                ~Leave() { flag = false; }
            } leave{movingOn_};
            button.block()();
        }
    }
    return result;
}

// The row's reference again and the row drawn; with lRefresh the row counts as validated and the
// form's member takes the value. With lGoNext, past the last row the post-edit expression decides
// what follows.
Value TXScroll::PutRefresh(const Value&, const Value& at, const Value& value, const Value& goNext,
                           const Value&, const Value& refresh) {
    Ref<TXScroll> hold(this);
    const long long r = number(at, current());
    const Array line = row(r);
    if (line.empty()) return Value(false);
    const Value shown = value.isNil() ? line.at1(sValue) : value;
    Value reference =
        shown.isLogical() || number(line.at1(sType)) == 2
            ? Value(Text())
            : ValidCol(line.at1(sRefer), Value(), Value(false), Value(r), line.at1(sField), shown);
    showRow(r, shown, shownText(reference));
    if (isTrue(refresh)) {
        setCell(r, sChecked, Value(true));
        setFormMember(textOf(line.at1(sField)), shown);
    }
    redraw();
    if (!isTrue(goNext)) return Value(false);
    const long long count = static_cast<long long>(aData().array().size());
    if (r < count) return Value(true);
    sendIf(grid(), "SetFocus");
    if (bPostEdit().isBlock()) {
        Value caught, answer;
        // An expression that raises is shown and decides nothing: the grid goes on editing.
        if (!quietly([&] { answer = bPostEdit().block()(); }, &caught)) {
            showExpressionError(textOf(line.at1(sField)), Text("bPostEdit"), caught);
        } else if (isTrue(answer)) {
            if (state() == 1) {
                UpdateFromForm();
                Value focus = memberOf(oForm(), "oFocus");
                sendIf(focus, "SetFocus");
            }
        } else {
            lEdit = Value(false);
            KillEdit();
        }
    }
    return Value(true);
}

// The lookup of a "GETBUTTON" field: its action runs with the field's value at hand; a list
// browser that it opens hands its choice back through oVx:bLbxRun.
Value TXScroll::RunButton(const Value&, const Value& at, const Value&) {
    Ref<TXScroll> hold(this);
    Runtime& rt = runtime();
    CallScope scope(rt.symbol("TXSCROLL:RUNBUTTON"), Args(), true);
    const long long r = number(at, current());
    const Array line = row(r);
    if (line.empty()) return Value();
    const Text name = textOf(line.at1(sField));
    auto* form = dynamic_cast<VxEdit*>(oForm().object());
    if (form) callIfDefined("SETDBSERVER", {form->oDb()});
    const Value before = formMember(name);
    rt.declarePrivate(rt.symbol(name.view()), before);
    rt.declarePublic(rt.symbol("oForm"));
    rt.assign(rt.symbol("oForm"), oForm());
    rt.declarePublic(rt.symbol("oScrollGet"));
    rt.assign(rt.symbol("oScrollGet"), Value(this));
    vx::oTxScroll.setValue(Value(this));
    vx::lLbxTable.setValue(Value(false));
    vx::bLbxRun.setValue(gridBlock(
        this,
        [this, name, r](Args a) {
            Put(Value(name), arg(a, 0), Value(2), Value(true));
            setCell(r, sChecked, Value(true));
            return Value(true);
        },
        "{|uValue| oScrollGet:Put( cField, uValue ) }"));
    const Value col = valueColumn(grid());
    Value result = ValidCol(line.at1(sAction), Value(), Value(false), Value(r), Value(name), before);
    // The cell's editor, when one is open, shows what the lookup put into the field.
    const Value now = formMember(name);
    const Value editor = memberOf(col, "oEditGet");
    if (editor.isObject() && !exactEqual(now, before)) {
        sendIf(editor, "VarPut", {now});
        sendIf(editor, "Refresh");
    }
    if (form) callIfDefined("SETDBSERVER", {Value()});
    return result;
}

Value TXScroll::KeyDown(const Value& key) {
    Ref<TXScroll> hold(this);
    const long long k = number(key);
    if (k == 13 && state() != 0) {
        if (!isTrue(lInit())) IniGet(valueColumn(grid()));
        lAutoSave = Value(isTrue(lInit()) && current() == static_cast<long long>(aData().array().size()));
        lInit = Value(true);
        return Value();
    }
    if (k == 117 && isTrue(lEdit(), true) && number(row(current()).at1(sType)) == 5 &&
        number(memberOf(grid(), "nColSel"), 1) == 2) {
        const Value col = valueColumn(grid());
        if (isTrue(IniGet(col))) send(col, "RunBtnAction", {Value()});
        return Value(0);
    }
    auto* form = dynamic_cast<VxEdit*>(oForm().object());
    if (form) {
        Ref<VxEdit> keep(form);
        // The form's own key table first (an editor's F2), as its other controls have it.
        const Value keys = form->aSetKey();
        for (const Value& entry : keys.isArray() ? keys.array() : Array{})
            if (entry.isArray() && k != 0 && number(entry.array().at1(1)) == k &&
                entry.array().at1(2).isBlock()) {
                std::vector<Value> told{key};
                entry.array().at1(2).block()(Args(told));
                return Value(0);
            }
        form->RunKey(key);
    } else {
        sendIf(oForm(), "RunKey", {key});
    }
    return Value();
}

// Cancels the cell's edit: its editor ends without posting.
void TXScroll::KillEdit() {
    const Value cols = memberOf(grid(), "aCols");
    if (!cols.isArray()) return;
    for (const Value& c : cols.array())
        sendIf(c, "KillGet");
}

void TXScroll::SetFocus() {
    sendIf(grid(), "SetFocus");
}

void TXScroll::GotFocus() {
    vx::oScrollGet.setValue(Value(this));
}

// The grid designer, once: the form closes as it opens.
void TXScroll::SetDesign() {
    if (isTrue(lDesign())) return;
    lDesign = Value(true);
    script::runInstallationScript("XSCROLL", {Value(this)});
    if (auto* form = dynamic_cast<VxEdit*>(oForm().object())) {
        Ref<VxEdit> keep(form);
        form->lAutoClose = Value(true);
        form->Close();
    }
}

void TXScroll::SetSize(const Value& widths) {
    if (!widths.isArray()) return;
    const Array w = widths.array();
    SetColSize(w.at1(1), w.at1(2), w.at1(3));
}

void TXScroll::SetColSize(Value w1, Value w2, Value w3) {
    const Value cols = memberOf(grid(), "aCols");
    if (!cols.isArray()) return;
    const Value widths[] = {std::move(w1), std::move(w2), std::move(w3)};
    for (std::size_t i = 0; i < 3 && i < cols.array().size(); ++i)
        if (widths[i].isNumber()) setMemberOf(cols.array()[i], "nWidth", widths[i]);
    sendIf(grid(), "Refresh");
}

void TXScroll::SetColorHead(const Value& ink, const Value& pane, const Value& font) {
    const Value cols = memberOf(grid(), "aCols");
    if (!cols.isArray()) return;
    const Value colours = pair(ink, pane);
    for (const Value& c : cols.array()) {
        setMemberOf(c, "bClrHeader", constant(colours, "{|| { nClrText, nClrPane } }"));
        if (font.isObject()) setMemberOf(c, "oHeaderFont", font);
    }
    sendIf(grid(), "Refresh");
}

// The data colours of every column or of one: rows without access in oVx:nClrScrollOff, odd rows
// on their own pane when one is given.
void TXScroll::SetColor(const Value& pane, const Value& ink, const Value& col, const Value& paneOdd,
                        const Value& font) {
    const Value cols = memberOf(grid(), "aCols");
    if (!cols.isArray()) return;
    const Array all = cols.array();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (col.isNumber() && col.integer() != static_cast<long long>(i) + 1) continue;
        const Value block = gridBlock(
            this,
            [this, pane, ink, paneOdd](Args) {
                const long long r = current();
                const Value shown = aView().isArray() ? aView().array().at1(std::size_t(r)) : Value();
                const bool access = shown.isArray() && isTrue(shown.array().at1(4));
                const Value off =
                    vx::nClrScrollOff.value().isNumber() ? vx::nClrScrollOff.value() : Value(8421504);
                const Value text = access ? (ink.isNumber() ? ink : Value(0)) : off;
                Value back = pane.isNumber() ? pane : Value(0xFFFFFF);
                if (paneOdd.isNumber() && r % 2 == 1) back = paneOdd;
                return pair(text, back);
            },
            "{|| { If( oGrid:aView[ nAt, 4 ], nClrText, oVx:nClrScrollOff ), nClrPane } }");
        setMemberOf(all[i], "bClrStd", block);
        if (font.isObject()) setMemberOf(all[i], "oDataFont", font);
    }
    sendIf(grid(), "Refresh");
}

namespace {

// SCRGETVIEW(oBrw, oGrid): the value cell's text, through the row's picture.
Value scrGetView(const Value& brw, const Value& gridValue) {
    auto* g = dynamic_cast<TXScroll*>(gridValue.object());
    if (!g) return Value(Text());
    const long long at = std::max(1LL, number(memberOf(brw, "nArrayAt"), 1));
    const Value view = g->aView();
    if (!view.isArray() || at > static_cast<long long>(view.array().size())) return Value(Text());
    const Value shown = view.array()[std::size_t(at - 1)].array().at1(2);
    const Text picture = textOf(g->row(at).at1(sPicture));
    // A text field takes its picture too; only the "Si"/"No" a logical shows stays as it is.
    const bool textField = g->row(at).at1(sValue).isText();
    if (!picture.empty() && (!shown.isText() || textField)) return call("TRANSFORM", {shown, Value(picture)});
    return Value(core::asText(shown));
}

// BRWCOLORDATA(oBrw, u2, oOwner, bDefault): a colour block that shows the entry fields' focus
// colours on the owner's current row while its value column is selected and its form edits.
Value brwColorData(Value brw, const Value&, Value owner, Value byDefault) {
    return keptBlock(
        [](Args, const Kept& kept) {
            const Value &brw = kept[0], &owner = kept[1], &byDefault = kept[2];
            const Value form = memberOf(owner, "oForm");
            long long option = number(memberOf(form, "nOption"));
            if (auto* f = dynamic_cast<VxEdit*>(form.object())) option = f->option();
            const Value ownerGrid = memberOf(owner, "oBrw");
            const bool here =
                number(memberOf(ownerGrid, "nArrayAt"), 1) == number(memberOf(brw, "nArrayAt"), 1) &&
                number(memberOf(brw, "nColSel"), 1) == 2;
            if (option != 0 && here)
                return pair(vx::GET_nClrText.value().isNumber() ? vx::GET_nClrText.value() : Value(0),
                            vx::GET_nClrPane.value().isNumber() ? vx::GET_nClrPane.value() : Value(0xC8FAF3));
            return byDefault.isBlock() ? byDefault.block()() : Value();
        },
        "{|| BrwColorData( oBrw, , oOwner, bDefault ) }",
        {std::move(brw), std::move(owner), std::move(byDefault)});
}

} // namespace

// BRWCOLORDATA is also the document line grid's, called (oBrw, nCol, oGrid, oCol) with its own
// column object last: the document module serves that call by the grid's class; a column object
// that no module serves keeps the colours its grid column has.
Value chooseColorData(Args args) {
    const Value& brw = args[0];
    const Value& second = args[1];
    const Value &owner = args[2], &last = args[3];
    if (!last.isObject()) return brwColorData(brw, second, owner, last);
    if (const ClassCase* c = caseFor("BRWCOLORDATA", owner)) return (*c)(args);
    const Value columns = memberOf(brw, "aCols");
    const long long n = number(second);
    if (!columns.isArray() || n < 1 || n > static_cast<long long>(columns.array().size())) return Value();
    return memberOf(columns.array().at1(std::size_t(n)), "bClrStd");
}

void bindFieldGridCells(Runtime& rt) {
    rt.function("SCRGETVIEW", &scrGetView);
    rt.function("BRWCOLORDATA", &chooseColorData);
}

} // namespace forms
