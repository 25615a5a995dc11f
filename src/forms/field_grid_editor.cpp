// SCROLLFIELD(oForm, cTitle): the field-grid editor of a form, the action of its ScrollField
// button. A second form over a copy of the form's table, in the form's state and at its row, with
// a field grid of the form's fields. Its bar accepts (the columns edited in it written back into
// the form, which shows them) or cancels; F2 accepts too. One editor a form: asked again, the open one comes
// to the front.
#include "forms/edit_form.h"
#include "forms/field_grid.h"
#include "forms/field_grid_rows.h"
#include "forms/kept_block.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/operators.h"

namespace forms {

using namespace xb;

namespace {

// The names of the columns of a form's table.
Array columnNames(VxEdit& form) {
    Array names;
    const Value fields = form.aFieldsTable();
    if (!fields.isArray()) return names;
    for (const Value& f : fields.array())
        if (f.isArray()) names.append(Value(textOf(f.array().at1(1)).trimmed().upper()));
    return names;
}

Value scrollField(const Value& formValue, const Value& title) {
    auto* form = dynamic_cast<VxEdit*>(formValue.object());
    if (!form) return Value();
    Ref<VxEdit> hold(form);
    if (auto* open = dynamic_cast<VxEdit*>(form->oEditScr().object()); open && !open->ended()) {
        const Value window = open->oWnd().isObject() ? open->oWnd() : open->oDlg();
        if (alive(window)) {
            sendIf(window, "Restore");
            sendIf(window, "SetFocus");
            return form->oEditScr();
        }
    }
    if (!form->oTable().isObject()) return Value();
    const Value copy =
        call("OPENTABLE", {Value(textOf(memberOf(form->oTable(), "cSql"))), Value(true), form->oDb()});
    if (!copy.isObject()) return Value();

    Value editorValue = call("VXEDIT");
    auto* editor = dynamic_cast<VxEdit*>(editorValue.object());
    if (!editor) return Value();
    Ref<VxEdit> keep(editor);
    editor->New(title.isText() ? title : Value(Text("Campos")), Value(), Value(Text("oEditScr")),
                Value(false), Value(false), Value(), Value(), Value());
    editor->setOption(form->option());
    editor->aDataKey = Value(form->aDataKey().isArray() ? form->aDataKey().array().shallowCopy() : Array{});
    editor->cWhere = form->cWhere();
    editor->SetTable(copy, Value(true), form->oDb());
    editor->setOption(form->option());
    const Value grid =
        editor->ScrollGet(form->cTable(), Value(), Value(Text()), editor->oDlg(), Value(), Value(), Value());
    // The editor starts from what the form shows now, typed values included; what it started
    // with is kept, so that accepting writes back only what was edited here.
    Array started;
    for (const Value& name : columnNames(*form)) {
        const Value value = form->member(runtime().symbol(name.text().view()));
        editor->setMember(runtime().symbol(name.text().view()), value);
        sendIf(grid, "Put", {name, value});
        started.append(Value(Array{name, value}));
    }
    sendIf(grid, "SetEdit", {Value(form->option() == 1 || form->option() == 3), Value(form->option())});
    // Accepting writes back into the form the columns edited here, its controls and grids shown
    // again; a column the form changed meanwhile and the editor did not keeps the form's value.
    // The blocks read the form, the editor and the starting values from what they keep: the
    // collector sees them there, and a closed editor and its form are freed.
    editor->bSet = keptBlock(
        [](Args a, const Kept& kept) {
            if (a.count() > 0) return Value();
            auto* f = dynamic_cast<VxEdit*>(kept[0].object());
            auto* e = dynamic_cast<VxEdit*>(kept[1].object());
            if (!f || !e) return Value();
            for (const Value& entry : kept[2].array()) {
                const Value name = entry.array().at1(1);
                const Value now = e->member(runtime().symbol(name.text().view()));
                if (!exactEqual(now, entry.array().at1(2))) f->Set(name, now, Value(true));
            }
            e->lCancel = Value(true); // its values are the form's now: closing discards nothing
            return Value(true);
        },
        "{|| AEval( aStarted, {|a| IIF( oEditScr:Get( a[1] ) == a[2], NIL, oForm:Set( a[1], oEditScr:Get( "
        "a[1] ), .T. ) ) } ) }",
        {Value(form), editorValue, Value(started)});
    editor->bEnd = keptBlock(
        [](Args, const Kept& kept) {
            auto* f = dynamic_cast<VxEdit*>(kept[0].object());
            if (!f) return Value(true);
            f->KillEdit(kept[1]);
            if (f->oEditScr().object() == kept[1].object()) f->oEditScr = Value();
            return Value(true);
        },
        "{|| oForm:KillEdit( oEditScr ) }", {Value(form), editorValue});
    call("BUILDBAR", {editorValue});
    // The grid fills the editor's window below its bar.
    sendIf(grid, "SetColSize", {Value(150), Value(250), Value(170)});
    sendIf(memberOf(grid, "oBrw"), "Move", {Value(45), Value(0), Value(590), Value(300)});
    form->oEditScr = editorValue;
    form->LinkEdit(editorValue);
    editor->Activate(Value(), Value(), Value());
    sendIf(grid, "SetFocus");
    return editorValue;
}

} // namespace

void bindFieldGridEditor(Runtime& rt) {
    rt.function("SCROLLFIELD", &scrollField);
}

} // namespace forms
