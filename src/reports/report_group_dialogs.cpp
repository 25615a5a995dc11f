// The groups step's window (RUPBROWSE, its bar RUPPUTBAR) over a copy of the report's groups, the
// group dialog (RUPEDIT, its bar RUPDLGBAR) with the expression's checks (RUPCHECKSINTAX), and
// deleting a group (RUPDELETE). The rows go back to the report when the step is left by any button
// but "Cerrar"; "Regresar" and "Seguir" then open the criteria and the columns steps.
#include "forms/settings.h"
#include "platform/xbase/convert.h"
#include "reports/calls.h"
#include "reports/dialog_fields.h"
#include "reports/field_picker.h"
#include "reports/report_groups.h"
#include "reports/settings.h"
#include "script/script.h"
#include "ui/xbrowse.h"

#include <memory>
#include <utility>

namespace reports {

using namespace xb;

namespace {

// Gives null for NIL, for a value that is not an object and for an object of another class, so
// callers test the pointer before touching `ending`.
TRepRup* pickerOf(const Value& v) {
    return v.isObject() ? dynamic_cast<TRepRup*>(v.object()) : nullptr;
}

ui::TXBrowse* gridOf(const Value& grid) {
    return dynamic_cast<ui::TXBrowse*>(grid.isObject() ? grid.object() : nullptr);
}

// Hands out the array the grid itself shows, not a copy: saveGroup and deleteGroup change it in
// place and then refresh the grid. NIL when the picker has no grid.
Value gridRows(const Value& picker) {
    ui::TXBrowse* g = gridOf(memberOf(picker, "oBrw"));
    return g ? g->aArrayData.value() : Value();
}

// Rows count from 1, and 0 means there is no usable row. With three rows, a grid position of 3
// gives 3, while 4 gives 0; editGroup takes that 0 as a request for a new group and deleteGroup
// does nothing with it.
long long currentRow(const Value& picker) {
    ui::TXBrowse* g = gridOf(memberOf(picker, "oBrw"));
    if (!g || !g->aArrayData.value().isArray()) return 0;
    const long long at = number(g->nArrayAt.value(), 1);
    return at >= 1 && at <= static_cast<long long>(g->aArrayData.value().array().size()) ? at : 0;
}

void refreshGrid(const Value& picker) {
    if (ui::TXBrowse* g = gridOf(memberOf(picker, "oBrw"))) g->Refresh(Value(true));
}

// Rows that are not arrays or whose field name is blank are left out, so an empty result means the
// query has no field to group by. browseGroups refuses to open in that case.
Array chosenFields(const Value& report) {
    const Value chosen = memberOf(report, "aSelect");
    Array rows;
    if (chosen.isArray())
        for (const Value& row : chosen.array())
            if (row.isArray() && !textOf(row.array().at1(fldName)).trimmed().empty()) rows.append(row);
    return rows;
}

// The copy is one level deep: each row is a new array, but the group item in it is still the
// report's own object. Cells may be replaced freely here, whereas changing an item would reach the
// report even when the step is cancelled.
Array copyOfRows(const Value& list) {
    Array rows;
    if (list.isArray())
        for (const Value& row : list.array())
            if (row.isArray()) rows.append(Value(row.array().shallowCopy()));
    return rows;
}

// What the group dialog edits, and how it ends.
struct GroupEdit {
    Value picker, report, rows, dialog, titleGet, expressionGet, represGet;
    // Values shared with the dialog's controls. saveGroup reads the answers from these, not from
    // the controls.
    Held title, expression, repres, page, lines, newLine;
    long long at = 0; // the row edited, from 1 (the placeholder when new)
    bool isNew = false;
    // Stays false when the dialog is left without saving or the check refuses the expression;
    // editGroup returns it.
    bool saved = false;
};
using Edit = std::shared_ptr<GroupEdit>;

// Writes the dialog's values into the grid's rows and closes the dialog. A refused expression
// returns early, with the rows untouched and the dialog still open on the expression.
void saveGroup(const Edit& e) {
    // Each get is told to store its text first, because the lines below read the held values and a
    // get still being typed in may not have passed its text on.
    for (const Value& get : {e->titleGet, e->expressionGet, e->represGet})
        sendIf(get, "Assign");
    if (!e->rows.isArray()) return;
    Array rows = e->rows.array();
    const Text expression = textOf(*e->expression).trimmed();
    // An edited row is left out of the duplicate search, or saving it with its expression
    // unchanged would clash with itself. A new group passes 0, which leaves no row out.
    if (!checkGroupExpression(expression, e->rows, e->isNew ? 0 : e->at)) {
        sendIf(e->expressionGet, "SetFocus");
        return;
    }
    // NIL when `at` is 0, that is, for a new group with no placeholder to replace.
    const Value old =
        e->at >= 1 && e->at <= static_cast<long long>(rows.size()) ? rows.at1(std::size_t(e->at)) : Value();
    Text title = textOf(*e->title).trimmed();
    if (title.empty()) title = titleFromFields(expression, chosenFields(e->report));
    // A group that takes the placeholder's place and has no title gets a numbered one; a group
    // added after the others keeps the title it was given, even none.
    if (title.empty() && isPlaceholderGroup(old)) title = nextGroupTitle(rows);

    // A new item each time, with what the old one had besides: the report's own rows keep theirs
    // until the step gives the rows back.
    const Value before = !e->isNew && old.isArray() ? old.array().at1(rupItem) : Value();
    const Value item = send(call("TRUP"), "New", {e->report});
    if (before.isObject()) {
        send(item, "oGenRep", {memberOf(before, "oGenRep")});
        send(item, "aFields", {memberOf(before, "aFields")});
        send(item, "lSumariza", {memberOf(before, "lSumariza")});
    }
    send(item, "cTitle", {Value(title)});
    send(item, "cExp", {Value(expression)});
    send(item, "cRepres", {*e->repres});
    send(item, "lPage", {Value(isTrue(*e->page))});
    send(item, "lLines", {Value(isTrue(*e->lines))});
    send(item, "lNewLine", {Value(isTrue(*e->newLine))});

    const Array row{Value(title), Value(expression), item};
    // With three real groups and a new one, `at` is 0 and `old` is NIL, so the row is appended and
    // `at` becomes 4. A new group over the placeholder, like an edited one, goes to the other
    // branch and keeps its position.
    if (e->isNew && !isPlaceholderGroup(old)) {
        rows.append(Value(row));
        e->at = static_cast<long long>(rows.size());
    } else if (old.isArray()) {
        // Overwrites the row in place, so cells after the item keep their values. A row that is
        // too short is first filled up with NIL, which keeps the indexed writes below in range.
        Array kept = old.array();
        while (kept.size() < rupItem)
            kept.append(Value());
        for (std::size_t i = 0; i < rupItem; ++i)
            kept[i] = row[i];
    }
    // Set before the dialog ends, since editGroup reads it as soon as Activate returns.
    e->saved = true;
    refreshGrid(e->picker); // counts the rows again
    if (ui::TXBrowse* g = gridOf(memberOf(e->picker, "oBrw"))) {
        if (e->at == static_cast<long long>(rows.size()))
            g->GoBottom();
        else
            g->nArrayAt = Value(e->at);
    }
    sendIf(e->dialog, "End");
}

// A field of the query added to a get with "+"; the expression's also gives the title.
Value lookUp(const Edit& e, const Value& get, const Value& descriptionGet) {
    return actionBlock(
        [report = e->report](const Kept& k) {
            call("SELSELECT", {report, k.at(0), Value(false), Value("+"_t), k.at(1)});
        },
        "{|| SELSELECT( oGenRep, oGet, .F., '+', oGetTitle ) }", {get, descriptionGet});
}

} // namespace

Value groupDialogBar(const Value& dialog, const Value& save) {
    return saveOrLeaveBar(dialog, save, 56LL, 46LL);
}

// Tests for empty, then syntax, then duplicate, and stops at the first failure with its own
// message. `n` is the row to ignore when looking for a duplicate, counted from 1; 0 or less
// ignores none.
bool checkGroupExpression(const Text& expression, const Value& rows, long long n) {
    const Text text = expression.trimmed();
    if (text.empty()) {
        call("MSGSTOP", {Value("Expresión Vacia"_t + "\r\n"), Value("Error de Sintaxis"_t)});
        return false;
    }
    if (const Text problem = script::chkSyntaxMessage(text.view()); !problem.empty()) {
        call("MSGSTOP", {Value("Expresión no Válida"_t + "\r\n" + problem), Value("Error de Sintaxis"_t)});
        return false;
    }
    if (rows.isArray() && rowWithExpression(rows.array(), text, n > 0 ? std::size_t(n) : 0)) {
        call("MSGALERT", {Value("Expresión ya Existe"_t + "\r\n"), Value("Precaución"_t)});
        return false;
    }
    return true;
}

// Runs the dialog to its end and answers whether a group was stored. `rows` takes precedence over
// the grid's own rows; with neither there is nothing to edit and the answer is false.
bool editGroup(const Value& picker, bool isNew, long long n, const Value& rows) {
    auto e = std::make_shared<GroupEdit>();
    e->picker = picker;
    e->rows = rows.isArray() ? rows : gridRows(picker);
    if (!e->rows.isArray()) return false;
    const Array all = e->rows.array();
    // A row out of range turns an edit into a new group: "Modificar" with no current row arrives
    // here with n = 0.
    if (isNew || n < 1 || n > static_cast<long long>(all.size())) {
        // A new group takes the placeholder's place when there is one.
        isNew = true;
        n = 0;
        for (std::size_t i = 1; i <= all.size(); ++i)
            if (isPlaceholderGroup(all.at1(i))) n = static_cast<long long>(i);
    }
    const Value row = n >= 1 ? all.at1(std::size_t(n)) : Value();
    // Editing the placeholder itself also counts as new, so its cells are not shown as if they
    // were a group's title and expression.
    if (isPlaceholderGroup(row)) isNew = true;
    e->isNew = isNew;
    e->at = n;
    const Value item = !isNew && row.isArray() ? row.array().at1(rupItem) : Value();
    // Without a picker the report can still be reached through the item of the group being edited.
    e->report = picker.isObject() ? memberOf(picker, "oGenRep") : memberOf(item, "oGenRep");

    // The gets edit text of a fixed width, so values are filled with blanks up to it; saveGroup
    // trims the title and the expression again.
    auto padded = [](const Value& v, long long width) {
        return call("PADR", {Value(textOf(v)), Value(width)});
    };
    const bool has = item.isObject();
    e->title = held(padded(isNew ? Value() : row.array().at1(rupTitle), 40));
    e->expression = held(padded(isNew ? Value() : row.array().at1(rupExpression), 60));
    e->repres = held(padded(has ? memberOf(item, "cRepres") : Value(), 60));
    // A new group starts with the page option off and the two line options on; an existing one
    // shows what its item holds.
    e->page = held(Value(has && isTrue(memberOf(item, "lPage"))));
    e->lines = held(Value(!has || isTrue(memberOf(item, "lLines"))));
    e->newLine = held(Value(!has || isTrue(memberOf(item, "lNewLine"))));

    const Text caption = isNew ? "Nuevo Grupo [Ruptura]"_t : "Editar Grupo [Ruptura ]"_t;
    const Value pane = forms::vx::nGris2.value().isNumber() ? forms::vx::nGris2.value() : Value();
    e->dialog = newObject("TDIALOG", {Value(0LL), Value(0LL), Value(250LL), Value(600LL), Value(caption),
                                      Value(), Value(), Value(false), Value(), Value(), pane, Value(),
                                      forms::callIfDefined("VXWNDMAIN"), Value(true)});
    dialogLabel(e->dialog, 60, 12, "Título:"_t);
    e->titleGet = dialogEntry(e->dialog, 58, 112, 330, e->title);
    dialogLabel(e->dialog, 94, 12, "Expresión:"_t);
    e->expressionGet = dialogEntry(e->dialog, 92, 112, 430, e->expression);
    newObject("TBUTTON", {Value(92LL), Value(546LL), Value(26LL), Value(22LL), Value("..."_t), e->dialog,
                          lookUp(e, e->expressionGet, e->titleGet)});
    dialogLabel(e->dialog, 128, 12, "Representa:"_t);
    e->represGet = dialogEntry(e->dialog, 126, 112, 430, e->repres);
    newObject("TBUTTON", {Value(126LL), Value(546LL), Value(26LL), Value(22LL), Value("..."_t), e->dialog,
                          lookUp(e, e->represGet, Value())});
    dialogCheckBox(e->dialog, 166, 112, 150, "Página por Grupo"_t, e->page);
    dialogCheckBox(e->dialog, 166, 270, 130, "Contar líneas"_t, e->lines);
    dialogCheckBox(e->dialog, 166, 408, 180, "Nueva línea por Grupo"_t, e->newLine);

    // The dialog's bar keeps this block and the edit keeps the dialog. A strong pointer here would
    // close that circle and the edit would not be freed.
    const Value save = actionBlock(
        [weak = std::weak_ptr<GroupEdit>(e)](const Kept&) {
            if (const Edit edit = weak.lock()) saveGroup(edit);
        },
        "{|| RupSave( oDlg ) }");
    const Value init = keptBlock(
        [](Args, const Kept& k) {
            call("RUPDLGBAR", {k.at(0), k.at(1)});
            sendIf(k.at(2), "SetFocus");
            return Value(false); // the focus stays where it was put
        },
        "{|| RUPDLGBAR( oDlg, bSave ) }", {e->dialog, save, e->expressionGet});
    send(e->dialog, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    const bool saved = e->saved;
    e->dialog = e->titleGet = e->expressionGet = e->represGet = e->rows = e->picker = e->report = Value();
    return saved;
}

namespace {

// The ending is recorded before the dialog closes because browseGroups reads it right after
// Activate returns.
void leave(const Value& picker, TRepRup::Ending how) {
    if (TRepRup* p = pickerOf(picker)) p->ending = how;
    sendIf(memberOf(picker, "oDlg"), "End");
}

} // namespace

// Works on the grid's live rows. The report's list stays as it is until browseGroups gives the
// rows back.
void deleteGroup(const Value& picker) {
    const long long at = currentRow(picker);
    const Value rowsValue = gridRows(picker);
    if (!at || !rowsValue.isArray()) return;
    Array rows = rowsValue.array();
    const Value row = rows.at1(std::size_t(at));
    if (isPlaceholderGroup(row)) return;
    const Text title = textOf(row.array().at1(rupTitle)).trimmed();
    if (!isTrue(call("MSGNOYES", {Value("Desea Eliminar "_t), Value("Grupo : "_t + title)}))) return;
    // `at` counts from 1 and the iterator from 0: for row 2 the element at offset 1 goes.
    rows.items().erase(rows.items().begin() + (at - 1));
    ui::TXBrowse* g = gridOf(memberOf(picker, "oBrw"));
    if (rows.empty()) {
        // The step never shows an empty list: a new group is asked for, and without one the
        // report keeps no groups and the step ends.
        rows.append(Value(placeholderGroup()));
        if (g) g->nArrayAt = Value(1LL);
        refreshGrid(picker);
        // `rowsValue` is the same array as `rows`, so the dialog finds the placeholder just added
        // and a saved group replaces it. If nothing is saved, the list is cleared and the step
        // ends as emptied.
        if (!isTrue(call("RUPEDIT", {picker, Value(true), Value(1LL), rowsValue}))) {
            rows.items().clear();
            leave(picker, TRepRup::Ending::emptied);
        }
        return;
    }
    // The position stays on the row that moved up, or falls back to the new last one: deleting row
    // 3 of 3 gives 2, deleting row 1 of 3 leaves 1.
    if (g) g->nArrayAt = Value(std::min<long long>(at, static_cast<long long>(rows.size())));
    refreshGrid(picker);
}

Value groupsBar(Value dialog, const Value& picker) {
    Value bar = send(call("TBAR"), "New", {std::move(dialog), Value(56LL), Value(46LL), Value(true)});
    captionedButton(bar, "XNEW.BMP", "Nuevo", "Nuevo Grupo",
                    [](const Kept& k) {
                        call("RUPEDIT", {k.at(0), Value(true), Value(0LL), Value()});
                    },
                    "{|| RUPEDIT( oRup, .T. ) }", {picker});
    captionedButton(bar, "XEDIT.BMP", "Modificar", "Modificar Grupo",
                    [](const Kept& k) {
                        // The row is looked up at the click, not when the bar is built, so it
                        // follows the grid's selection.
                        call("RUPEDIT", {k.at(0), Value(false), Value(currentRow(k.at(0))), Value()});
                    },
                    "{|| RUPEDIT( oRup, .F., oBrw:nArrayAt ) }", {picker});
    captionedButton(bar, "XDELETE.BMP", "Eliminar", "Eliminar Grupo",
                    [](const Kept& k) { call("RUPDELETE", {k.at(0)}); }, "{|| RUPDELETE( oRup ) }", {picker});
    struct Way {
        const char* bitmap;
        const char* tip;
        TRepRup::Ending how;
    };
    // These four buttons all close the dialog and differ just in the ending they record;
    // browseGroups decides from it what is stored and which step follows.
    for (const Way& w : {Way{"XPREV.BMP", "Regresar", TRepRup::Ending::back},
                         Way{"xNEXT.BMP", "Seguir", TRepRup::Ending::next},
                         Way{"xSave.BMP", "Aceptar", TRepRup::Ending::accept},
                         Way{"xSalir.BMP", "Cerrar", TRepRup::Ending::close}})
        captionedButton(bar, w.bitmap, w.tip, w.tip, [how = w.how](const Kept& k) { leave(k.at(0), how); },
                        "{|| oRup:oDlg:End() }", {picker});
    return bar;
}

// Answers true when the rows were given back to the report, false when the step could not open or
// was cancelled.
Value browseGroups(const Value& picker) {
    // Keeps the picker alive while the dialog runs, as the raw pointer `p` is used again
    // afterwards.
    Ref<Object> hold(picker.isObject() ? picker.object() : nullptr);
    const Value report = memberOf(picker, "oGenRep");
    if (chosenFields(report).empty()) {
        call("MSGSTOP", {Value("No hay Campos Seleccionados"_t), Value("No es Posible Definir Grupos "_t)});
        return Value(false);
    }
    TRepRup* p = pickerOf(picker);
    // Cleared on entry so that an ending from an earlier run does not count. A dialog closed
    // without one of the bar's buttons leaves it at none, which is treated as "Cerrar".
    if (p) p->ending = TRepRup::Ending::none;
    Array rows = copyOfRows(memberOf(report, "aRuptura"));
    if (rows.empty()) rows.append(Value(placeholderGroup()));

    const Text title = shown("Grupos <Ruptura de Control> "_t, 815) + "[" +
                       textOf(memberOf(report, "cNameRep")) + ":" +
                       textOf(memberOf(report, "REP_CODIGO")).trimmed() + "]";
    const Value pane = forms::vx::nGris2.value().isNumber() ? forms::vx::nGris2.value() : Value();
    const Value dialog = newObject("TDIALOG", {Value(0LL), Value(0LL), Value(25LL), Value(80LL), Value(title),
                                               Value(), Value(), Value(false), Value(), Value(), pane,
                                               Value(), forms::callIfDefined("VXWNDMAIN")});
    setMemberOf(picker, "oDlg", dialog);
    const Value gridValue = send(call("TXBROWSE"), "New", {dialog});
    ui::TXBrowse* g = gridOf(gridValue);
    if (!g) return Value(false);
    setMemberOf(picker, "oBrw", gridValue);
    g->SetArray(Value(rows), Value(false));
    g->nColDividerStyle = Value(1LL);
    g->nRowDividerStyle = Value(1LL);
    g->nMarqueeStyle = Value(5LL);
    g->nHeaderLines = Value(2LL);
    const Text headers[] = {"Descripción\r\n"_t + shown("GRUPO"_t, 456),
                            "Expresión\r\nBajo Sintaxis xBase"_t};
    const long long widths[] = {160, 440};
    for (long long c = 1; c <= 2; ++c)
        if (ui::TXBrwColumn* column = g->column(c)) {
            column->cHeader = Value(headers[c - 1]);
            column->nWidth = Value(widths[c - 1]);
        }
    g->bLDblClick = actionBlock(
        [](const Kept& k) {
            call("RUPEDIT", {k.at(0), Value(false), Value(currentRow(k.at(0))), Value()});
        },
        "{|| RUPEDIT( oRup, .F., oBrw:nArrayAt ) }", {picker});
    g->CreateFromCode();
    // The third cell of a row is the group's item, an object with nothing to show, so its column
    // is hidden.
    if (ui::TXBrwColumn* c = g->column(rupItem)) sendIf(ui::self(c), "Hide");

    const Value init = keptBlock(
        [](Args, const Kept& k) {
            call("RUPPUTBAR", {k.at(0), k.at(1)});
            setMemberOf(k.at(0), "oClient", k.at(2));
            sendIf(k.at(0), "ReSize");
            sendIf(k.at(2), "SetFocus");
            return Value(false); // the focus stays where it was put
        },
        "{|| RUPPUTBAR( oDlg, oRup ) }", {dialog, picker, gridValue});
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});

    const TRepRup::Ending how = p ? p->ending : TRepRup::Ending::accept;
    // The placeholder exists for the grid alone and is dropped here, so a step left with just that
    // row stores an empty list.
    Array kept;
    for (const Value& row : g->aArrayData.value().isArray() ? g->aArrayData.value().array() : rows)
        if (row.isArray() && !isPlaceholderGroup(row)) kept.append(row);
    setMemberOf(picker, "oDlg", Value());
    // Leaving here discards the edits: they were made on copied rows and new items, and the
    // report's groups have not been touched.
    if (how == TRepRup::Ending::close || how == TRepRup::Ending::none) return Value(false);
    setMemberOf(report, "aRuptura", Value(how == TRepRup::Ending::emptied ? Array{} : kept));
    const bool automatic = isTrue(memberOf(picker, "lAuto"));
    // The next step opens last, once the groups are stored and the picker has let go of its
    // dialog. A list that was emptied goes on to the columns just when the picker's `lAuto` is
    // set.
    if (how == TRepRup::Ending::next || (how == TRepRup::Ending::emptied && automatic)) send(report, "Cols");
    if (how == TRepRup::Ending::back) send(report, "Criterio");
    return Value(true);
}

} // namespace reports
