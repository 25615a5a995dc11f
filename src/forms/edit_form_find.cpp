// VXEDIT's search by example (Find, CancelFind, Paste and the block FRMFINDBLQ), the list and print
// entries of its bar (List, RUNPRINT, ViewDef), MOVETO, and the field buttons that go on its bar in
// include and modify (SetBmp, SetAdjuntos, ScrollField).
//
// In find state every column's control is emptied and its valid runs the installation's find
// script; whatever the search did, CancelFind gives each control back its own valid, when and
// items, and shows the row again when nothing was found.
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "data/values.h"
#include "forms/class_cases.h"
#include "forms/edit_form.h"
#include "forms/find_controls.h"
#include "forms/objects.h"
#include "forms/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/cell.h"
#include "platform/xbase/operators.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"

#include <utility>

namespace forms {

using namespace xb;
using data::TTable;

namespace {

Setting<Value> cTableVxFile{"cTableVxFile"};

TTable* tableOf(const Value& v) {
    return dynamic_cast<TTable*>(v.object());
}

// The column names of the form's table, upper case, in order.
std::vector<Text> columnsOf(VxEdit& form) {
    std::vector<Text> names;
    Value fields = form.aFieldsTable();
    if (!fields.isArray() || fields.array().empty())
        if (TTable* t = tableOf(form.oTable())) fields = Value(t->columns());
    for (const Value& c : fields.isArray() ? fields.array() : Array{})
        if (c.isArray()) names.push_back(textOf(c.array().at1(1)).trimmed().upper());
    return names;
}

// FRMFINDBLQ(oForm, oControl, cField): the find script runs with (form, control, field) and answers.
Value findBlock(const Value& form, const Value& control, const Value& field) {
    return Value(Block::native(
        [form, control, field](Args) {
            auto* f = dynamic_cast<VxEdit*>(form.object());
            Text script = f ? textOf(f->cFind()).trimmed() : Text();
            if (script.empty()) script = "FRMFIND";
            Value answer = call("EJECUTAR", {Value(script), form, control, field});
            return Value(answer.isLogical() && answer.logical());
        },
        "{|| FRMFINDBLQ() }", {form, control, field}));
}

Text noted(const Value& v) {
    return v.isText() ? v.text().trimmed() : Text();
}

// The line grid's cell edit given up before a field button opens its editor.
void cancelGridEdit(VxEdit& form) {
    Value grid = memberOf(form.oBody(), "oBrw");
    sendIf(grid, "CancelEdit");
}

Value formAction(VxEdit& form, const std::function<Value(VxEdit&)>& body, const char* text) {
    VxEdit* f = &form;
    return Value(Block::native(
        [f, body](Args) {
            Ref<VxEdit> hold(f);
            return body(*f);
        },
        text, {Value(f)}));
}

} // namespace

// ---- find ----

bool VxEdit::Find() {
    Ref<VxEdit> self(this);
    Value form(this);
    Load(Value(4), Value());
    aFind = Value(Array{});
    setMember(runtime().symbol("lFind"), Value(false));
    aFind = Value(emptyForFind(*this, columnsOf(*this), [&form](const Value& control, const Text& name) {
        return findBlock(form, control, Value(name));
    }));
    return true;
}

bool VxEdit::CancelFind() {
    Ref<VxEdit> self(this);
    Array rows = aFind().isArray() ? aFind().array().shallowCopy() : Array{};
    restoreFromFind(rows);
    // Nothing found: the row comes back into the members and onto the controls.
    if (!rows.empty() && !isTrue(lFound())) {
        Load(Value(0), Value());
        for (const Value& v : rows)
            if (v.isArray()) sendIf(v.array().at1(fControl), "Refresh");
    }
    aFind = Value(Array{});
    setMember(runtime().symbol("lFind"), Value(false));
    return true;
}

Value VxEdit::Paste() {
    Ref<VxEdit> self(this);
    TTable* t = tableOf(oTable());
    if (!t) return Value(false);
    const Text primary = t->cPrimary().trimmed().upper();
    Value control = member(runtime().symbol(("O" + primary).view()));
    Value answer = script::runInstallationScript("VXRESTFIND", {oTable(), Value(primary), control});
    if (!isTrue(answer)) return Value(false);
    Value block = findBlock(Value(this), control, Value(primary));
    return block.block()(Args());
}

// ---- list, print and the other bar entries ----

Value VxEdit::List(const Value& whereArg) {
    Ref<VxEdit> self(this);
    TTable* t = tableOf(oTable());
    const Text primary = t ? t->cPrimary().trimmed() : Text();
    const Value key = t ? t->GetValKey(Value(primary)) : Value();
    if (cListWhere().isNil() || noted(cListWhere()).empty()) cListWhere = cScope();
    Value where = whereArg.isNil() ? cListWhere() : whereArg;
    Value list = cList();
    if (list.isNil() || (list.isText() && list.text().trimmed().empty())) {
        core::upcall::messageBox("MSGINFO", "Hay que Desarrollar List/Paginado", "List");
        return Value(false);
    }
    if (list.isBlock()) {
        std::vector<Value> args{oTable()};
        return list.block()(Args(args));
    }
    const Text name = list.text().trimmed();
    if (name.upper().endsWith(".BRW")) {
        if (core::upcall::defined("SETDBSERVER")) call("SETDBSERVER", {oDb()});
        // The lookup gives the key chosen through its by-reference value; a cancelled one leaves it.
        Ref<Cell> picked(new Cell(key));
        call("VXBRWPAG", {Value(name), Value(), Value::reference(picked.get()), Value(primary), Value(true),
                          where, cListTitle(), oDb()});
        Value chosen = picked->value;
        if (core::upcall::defined("SETDBSERVER")) call("SETDBSERVER", {Value()});
        const bool sameType = chosen.type() == key.type();
        if (t && sameType && !chosen.isNil() && !exactEqual(chosen, key)) {
            Ref<TTable> held(t);
            t->cSql = "SELECT * FROM " + textOf(cTable()).trimmed() + " WHERE " +
                      textOf(call("BUILDCONCAT", {Value(primary)})) + core::comparison("=", chosen) +
                      " LIMIT 1";
            t->Reload();
            Load(Value(0), Value());
            script::runInstallationScript("VXSAVEFIND", {cTable(), Value(primary), chosen});
        }
        return chosen;
    }
    Value answer = core::upcall::runScript(name.view(), {oTable(), Value(this)});
    Load(Value(0), Value());
    return answer;
}

Value VxEdit::RUNPRINT() {
    if (cPrint().isNil() || (cPrint().isText() && cPrint().text().trimmed().empty())) {
        core::upcall::messageBox("MSGINFO", "Hay que Desarrollar Print", "RUNPRINT");
        return Value(false);
    }
    return RunScr(cPrint());
}

Value VxEdit::ViewDef(const Value&) {
    return core::upcall::runScript("VIEWDEF", {Value(this)});
}

Value VxEdit::MOVETO(Value to) {
    return core::upcall::runScript("FRMMOVE", {Value(this), std::move(to)});
}

// ---- field buttons ----

bool VxEdit::SetBmp(const Value& field, const Value& title, const Value& u3, const Value& u4, const Value& u5,
                    const Value& u6) {
    const Text name = textOf(field).trimmed().upper();
    if (name.empty() || !hasMember(runtime().symbol(name.view()))) {
        core::upcall::showError("Campo " + name + " No Existe", Text("SetBmp"));
        return false;
    }
    Value caption = title.isText() ? title : Value(Text("Asociar Imagen"));
    Value action = formAction(
        *this,
        [name, caption, u3, u4, u5, u6](VxEdit& f) {
            cancelGridEdit(f);
            Symbol* s = runtime().symbol(name.view());
            Value image = core::upcall::runScript(
                "FILEBMP", {Value(&f), Value(name), f.member(s), caption, u3, u4, u5, u6});
            if (image.isText()) f.setMember(s, image);
            return image;
        },
        "{|| FILEBMP() }");
    EditButtons(caption, Value(Text("bitmap.bmp")), action, Value(), Value());
    return true;
}

bool VxEdit::SetAdjuntos(const Value& field, const Value& title, const Value& table, const Value&) {
    const Text name = textOf(field).trimmed().upper();
    if (name.empty() || !hasMember(runtime().symbol(name.view()))) {
        core::upcall::showError("Campo " + name + " No Existe", Text("SetAdjuntos"));
        return false;
    }
    cFieldFile = Value(name);
    nFileMain = member(runtime().symbol(name.view()));
    Value caption = title.isText() ? title : Value(Text("Asociar Archivos Adjuntos"));
    Value store = table.isNil() ? cTableVxFile.get() : table;
    Value action = formAction(
        *this,
        [caption, store](VxEdit& f) {
            const bool readOnly = f.option() == 0 || f.option() == 2;
            Value number =
                core::upcall::runScript("VXFILEEMPMAIN", {f.nFileMain(), caption, store, Value(readOnly),
                                                          Value(), Value(), Value(), Value(&f)});
            f.nFileMain = number;
            return number;
        },
        "{|| VXFILEEMPMAIN() }");
    EditButtons(caption, Value(Text("adjuntar.bmp")), action, Value(), Value());
    return true;
}

Value VxEdit::ScrollField(const Value& title) {
    // SCROLLFIELD brings an open editor to the front, or opens one linked to the form.
    Value action = formAction(
        *this,
        [title](VxEdit& f) {
            cancelGridEdit(f);
            return call("SCROLLFIELD", {Value(&f), title});
        },
        "{|| SCROLLFIELD( oForm, cTitle ) }");
    return EditButtons(title, Value(Text("addrec.bmp")), action, Value(), Value());
}

void bindFormFind(Runtime& rt) {
    // A document's search block is the document module's case; an edit form's is built here.
    rt.function("FRMFINDBLQ", [](Args args) {
        if (const ClassCase* c = caseFor("FRMFINDBLQ", args[0])) return (*c)(args);
        return findBlock(args[0], args[1], args[2]);
    });
}

} // namespace forms
