// The module functions a form's window and its editors use: AJUSTADLG (the dialog of a window
// form placed below a control, and the window sized to it), BUILDBAR (an editor's accept and
// cancel bar), SAYGRUPO (a raised label over a group box's caption), the form's own PUTPOSTEDIT
// (a grid column bound to a form field), and VXEDIT's LbxRefresh (the list that opened the form
// shown again at the form's row).
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "script/script.h"
#include "ui/window.h"

namespace forms {

using namespace xb;

namespace {

Setting<Value> nClrGroup{"nClrGroup"};
Setting<Value> lRunBtn{"lRunBtn"};

long long numberOf(const Value& v, long long otherwise = 0) {
    return v.isNumber() ? v.integer() : otherwise;
}

// AJUSTADLG(oWnd, oDlg, nTop, nLeft, nWidth, nHeight, oForm): the dialog keeps its size and goes
// below the form's chosen control (or to the window's corner); the window takes the dialog's size.
Value adjustDialog(const Value& window, const Value& dialog, const Value&, const Value&, const Value&,
                   const Value&, const Value& form) {
    auto* w = dynamic_cast<ui::TWindow*>(window.object());
    auto* d = dynamic_cast<ui::TWindow*>(dialog.object());
    if (!w || !d || !kit::isWindow(w->handle()) || !kit::isWindow(d->handle())) return Value(false);
    auto* f = dynamic_cast<VxEdit*>(form.object());
    const Value below = f ? f->oAdjustWnd() : Value();
    long long top = 0, left = 0;
    if (below.isObject()) {
        Value at = call("ADJUSTWND", {below, Value(100), Value(100)});
        if (at.isArray() && at.array().size() >= 2) {
            kit::Point p = kit::screenToClient(
                w->handle(), {int(numberOf(at.array().at1(2))), int(numberOf(at.array().at1(1)))});
            top = p.y;
            left = p.x;
        }
    }
    const long long width = d->nWidth({}), height = d->nHeight({});
    d->Move(top, left, Value(width), Value(height), Value(true));
    if (below.isObject() && below.object()->klass() && below.object()->klass()->isKindOf("TXBROWSE"))
        script::runInstallationScript("FRMMOVE", {form, below});
    w->CoorsUpdate();
    w->Move(numberOf(memberOf(window, "nTop")), numberOf(memberOf(window, "nLeft")), Value(width),
            Value(height), Value(true));
    return Value(true);
}

// BUILDBAR(oEditor): the editor's bar, 40 by 40: accept (its values written back, then closed) and
// cancel (closed); F2 accepts too.
Value buildBar(const Value& editor) {
    auto* f = dynamic_cast<VxEdit*>(editor.object());
    if (!f) return Value();
    // The bar goes where the editor's controls are: on its inner dialog, which covers the whole
    // window of a window form (a bar on that window would stand hidden behind it).
    Value window = f->oDlg().isObject() ? f->oDlg() : f->oWnd();
    if (!window.isObject()) return Value();
    Ref<VxEdit> hold(f);
    Value bar = send(call("TBAR"), "New", {window, Value(40), Value(40), Value(true)});
    // The buttons and the key table keep the editor in the block, where the collector sees it.
    Value accept = keptBlock(
        [](Args, const Kept& kept) {
            if (auto* e = dynamic_cast<VxEdit*>(kept[0].object())) {
                if (e->bSet().isBlock()) e->bSet().block()(Args());
                e->Close();
            }
            return Value();
        },
        "{|| oEdit:bSet(), oEdit:Close() }", {editor});
    Value cancel = keptBlock(
        [](Args, const Kept& kept) {
            if (auto* e = dynamic_cast<VxEdit*>(kept[0].object())) e->Close();
            return Value();
        },
        "{|| oEdit:Close() }", {editor});
    // White buttons shaded from light green at the top: shaded buttons, their look set before
    // they are made.
    const long long white = 0xFFFFFF, from = 243 + 250 * 256 + 200 * 65536;
    for (auto [bitmap, caption, action] : {std::tuple{"SAVEPRJ.BMP", "Aceptar y Regresar", accept},
                                           std::tuple{"EXIT.BMP", "Cancelar y Cerrar", cancel}}) {
        Value button = call("TSBUTTON");
        setMemberOf(button, "nClrPane", Value(white));
        setMemberOf(button, "aGradColors", Value(Array{Value(from), Value(white)}));
        send(button, "NewBar",
             {Value(Text(bitmap)), Value(Text(caption)), Value(Text(caption)), bar, action});
    }
    f->SetKey(Value(113), accept);
    f->oBar = bar;
    return bar;
}

// SAYGRUPO(oGroup, oForm, nIndex): a raised label over the group box's caption, kept in the
// form's list of group labels.
Value sayGroup(const Value& group, const Value& form, const Value& index) {
    auto* g = dynamic_cast<ui::TWindow*>(group.object());
    if (!g || !kit::isWindow(g->handle())) return Value();
    Value parent = memberOf(group, "oWnd");
    Value text = sendIf(group, "GetText");
    Value label = send(call("TSTSAY"), "New",
                       {Value(numberOf(send(group, "nTop"))), Value(numberOf(send(group, "nLeft")) + 9),
                        Value(g->nWidth({})), Value(19), text.isText() ? text : Value(Text()), parent,
                        nClrGroup.value(), Value(), memberOf(group, "oFont")});
    if (!form.isObject()) return label;
    Value list = memberOf(form, "aSayGroup");
    if (!list.isArray()) {
        list = Value(Array{});
        setMemberOf(form, "aSayGroup", list);
    }
    const long long n = numberOf(index, static_cast<long long>(list.array().size()) + 1);
    if (n < 1) return label;
    Array slots = list.array();
    if (static_cast<long long>(slots.size()) < n) slots.resize(std::size_t(n));
    slots[std::size_t(n - 1)] = label;
    return label;
}

// Whether the editor answers a message: a method of its class, or, for an edit form, a function
// of its script (which the form's messages that it does not define reach).
bool answers(const Value& editor, std::string_view message) {
    if (understands(editor, message)) return true;
    auto* f = dynamic_cast<VxEdit*>(editor.object());
    if (!f) return false;
    auto* s = dynamic_cast<script::TScript*>(f->oScript().object());
    // A form bound by name loads its script on its first message: find it the same way.
    const Text program = core::asText(f->cScript()).trimmed();
    if (!s && !program.empty() && core::upcall::defined("GETSCRIPT"))
        s = dynamic_cast<script::TScript*>(call("GETSCRIPT", {Value(program)}).object());
    return s && s->IsFunction(Text(message).upper());
}

// The message sent when the editor answers it; NIL otherwise.
Value ask(const Value& editor, std::string_view message, std::vector<Value> args = {}) {
    if (!answers(editor, message)) return Value();
    return runtime().send(editor, message, Args(args));
}

// The editors whose class has a case of its own: {class name, case}.
std::vector<std::pair<std::string, PutPostEditCase>>& postEditCases() {
    return runtimeState<std::vector<std::pair<std::string, PutPostEditCase>>>();
}

// PUTPOSTEDIT(oBrw, oEditor, nCol, cField): column nCol of a grid edits field cField of an editor
// (an edit form, or any object that answers Get and Set, and RunScrCol and CheckCol for its
// checks): logicals show "Si"/"No ", numbers take the table's pictures, every column but the
// first validates through the editor's column check, and an edit reaches the cell and the editor.
Value putPostEdit(const Value& grid, const Value& editor, const Value& columnNumber, const Value& fieldArg) {
    if (Class* k = editor.isObject() ? editor.object()->klass() : nullptr)
        for (const auto& [name, handler] : postEditCases())
            if (k->isKindOf(name)) return handler(grid, editor, columnNumber, fieldArg);
    Value columns = memberOf(grid, "aCols");
    const long long n = numberOf(columnNumber);
    if (!editor.isObject() || !answers(editor, "Get") || !answers(editor, "Set") || !columns.isArray() ||
        n < 1 || n > static_cast<long long>(columns.array().size()))
        return Value();
    Value column = columns.array().at1(std::size_t(n));
    const Value field(core::asText(fieldArg).trimmed().upper());
    const Value current = send(editor, "Get", {field});
    if (current.isLogical()) {
        setMemberOf(column, "bStrData",
                    keptBlock(
                        [field](Args, const Kept& kept) {
                            return Value(Text(isTrue(send(kept[0], "Get", {field})) ? "Si" : "No "));
                        },
                        "{|| IIF(oForm:Get(cField), 'Si', 'No ') }", {editor}));
    } else if (current.isNumber()) {
        Value picture = sendIf(memberOf(editor, "oTable"), "GetPicture", {field});
        if (picture.isText()) {
            if (!memberOf(column, "cSayPicture").isText()) setMemberOf(column, "cSayPicture", picture);
            if (!memberOf(column, "cEditPicture").isText()) setMemberOf(column, "cEditPicture", picture);
        }
    }
    setMemberOf(column, "lValid", Value(n != 1));
    const Value col = column;
    setMemberOf(
        column, "bOnPostEdit",
        keptBlock(
            [field, n](Args a, const Kept& kept) {
                const Value &editor = kept[0], &col = kept[1];
                const Value value = a.size() > 1 ? a[1] : Value();
                send(editor, "Set", {field, value, Value(true)});
                const long long type = numberOf(memberOf(col, "nEditType"));
                if (type >= 2 && type <= 4)
                    ask(editor, "RunScrCol", {Value(Text("VAL")), Value(n), col, field, value, Value(true)});
                ask(editor, "CheckCol", {col, Value(n)});
                return Value();
            },
            "{|oCol, uValue| oForm:Set(cField, uValue), oForm:CheckCol(oCol, nCol) }", {editor, col}));
    setMemberOf(column, "bEditValid",
                keptBlock(
                    [field, n](Args a, const Kept& kept) {
                        const Value &editor = kept[0], &col = kept[1];
                        Value get = a.size() > 0 ? a[0] : Value();
                        Value value = sendIf(get, "VarGet");
                        const long long key = numberOf(memberOf(get, "nLastKey"));
                        const bool finished = key == 13 || key == 9;
                        Value ok = ask(editor, "RunScrCol",
                                       {Value(Text("VAL")), Value(n), col, field, value, Value(finished)});
                        if (!finished) return memberOf(col, "lValid");
                        setMemberOf(col, "lValid", Value(isTrue(ok, true)));
                        return Value(isTrue(ok, true));
                    },
                    "{|oGet| oForm:RunScrCol('VAL', nCol, oCol, cField, oGet:VarGet()) }", {editor, col}));
    setMemberOf(column, "bEditBlock",
                keptBlock(
                    [field, n](Args, const Kept& kept) {
                        const Value &editor = kept[0], &col = kept[1];
                        const Value was = lRunBtn.value();
                        lRunBtn.setValue(Value(true));
                        Value result = ask(editor, "RunScrCol",
                                           {Value(Text("BTN")), Value(n), col, field,
                                            send(editor, "Get", {field}), memberOf(col, "cAction")});
                        lRunBtn.setValue(was);
                        return result;
                    },
                    "{|| oForm:RunScrCol('BTN', nCol, oCol, cField) }", {editor, col}));
    return column;
}

} // namespace

// The list browser that opened the form, when it shows the form's table: it is shown again at
// the form's row (its Refresh lays its buttons out again, also after it had no rows).
bool VxEdit::LbxRefresh() {
    Ref<VxEdit> self(this);
    if (numberOf(nNumLbx()) <= 0 || !core::upcall::defined("GETVXLBX")) return false;
    Value list = call("GETVXLBX", {nNumLbx()});
    if (!list.isObject()) return false;
    if (core::asText(sendIf(list, "cTable")).trimmed().upper() != core::asText(cTable()).trimmed().upper())
        return false;
    Text order = core::asText(sendIf(list, "cOrderBy"));
    std::vector<Text> names;
    Text piece;
    for (char c : (order + ",").view()) {
        if (c == ',' || c == '+') {
            if (!piece.trimmed().empty()) names.push_back(piece.trimmed().upper());
            piece = Text();
        } else {
            piece += Text(std::string_view(&c, 1));
        }
    }
    if (names.empty()) return true;
    const bool include = option() == 1;
    const Value first = Get(Value(names[0]));
    sendIf(list, "Refresh", {Value(include), first});
    if (first.isText() && names.size() > 1) {
        Text all;
        for (const Text& name : names)
            all += core::asText(Get(Value(name)));
        sendIf(list, "Refresh", {Value(include), Value(all)});
    }
    return true;
}

void servePutPostEdit(const char* editorClass, PutPostEditCase handler) {
    for (auto& entry : postEditCases())
        if (entry.first == editorClass) {
            entry.second = handler;
            return;
        }
    postEditCases().emplace_back(editorClass, handler);
}

void bindFormServices(Runtime& rt) {
    rt.function("AJUSTADLG", &adjustDialog);
    rt.function("BUILDBAR", &buildBar);
    rt.function("SAYGRUPO", &sayGroup);
    // PUTPOSTEDIT serves every editor that answers its calls: an edit form, or a table editor.
    rt.function("PUTPOSTEDIT", &putPostEdit);
}

} // namespace forms
