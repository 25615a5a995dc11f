// The pickers' common dialog and its bar, the fields and order steps (SELDIALOG, ORDDIALOG and
// their bars), the table's field list (ViewFields) and the field lookup of expressions
// (SELSELECT with SELSELTAB).
#include "core/messages.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "forms/kept_block.h"
#include "forms/settings.h"
#include "reports/calls.h"
#include "reports/field_picker.h"
#include "reports/settings.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace reports {

using namespace xb;

namespace {

// The dialog's size in pixels (26 rows by 106 columns): wide enough for the right grid to show the
// fields step's four columns and its scroll bar, with a margin to the dialog's frame.
constexpr long long kWidth = 106LL * 8, kHeight = 26LL * 16;
// Height kept free at the top for the button bar, which is made later than the controls below it.
constexpr long long kBarHeight = 52;
// The grids run from 52 + 32 = 84 to 416 - 96 = 320. The 32 pixels above them hold the table
// combo, the 96 below them the description label and the step's extra controls.
constexpr long long kGridTop = kBarHeight + 32, kGridBottom = kHeight - 96;
// The left grid ends at 330 and the right one begins at 436. The buttons between them start at 338
// and are 92 wide, so they end at 430; a wider button needs these three changed together.
constexpr long long kLeftRight = 330, kMiddle = 338, kRightLeft = 436;

Value me(TRepSelect& picker) {
    return Value(static_cast<Object*>(&picker));
}

// Null for NIL, for plain values and for objects of another class, so callers test the result
// before using it. Subclasses such as the order picker pass.
TRepSelect* pickerOf(const Value& v) {
    return v.isObject() ? dynamic_cast<TRepSelect*>(v.object()) : nullptr;
}

ui::TXBrowse* gridOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ui::TXBrowse*>(v.object()) : nullptr;
}

// A block over the picker (kept where the collector sees it).
template <class F> Value pickerBlock(TRepSelect& picker, const char* text, F body) {
    // The picker travels as a kept value and is looked up again on each run, not captured as a
    // pointer. The body must not capture the picker either: it receives it as an argument, held by
    // a reference until it returns, even if it closes the dialog.
    return keptBlock(
        [body](Args a, const Kept& kept) {
            TRepSelect* p = pickerOf(kept[0]);
            if (!p) return Value();
            Ref<Object> hold(p);
            return body(*p, a);
        },
        text, {me(picker)});
}

// The buttons' enabled states follow the lists.
void evalWhen(TRepSelect& picker) {
    // The dialog is reached through the left grid's window, so before that grid exists this does
    // nothing. AEvalWhen has the dialog's controls evaluate their bWhen conditions again.
    if (!picker.oBrwA().isObject()) return;
    const Value dialog = send(picker.oBrwA(), "oWnd");
    if (dialog.isObject()) send(dialog, "AEvalWhen");
}

// False for a value that is no array, for an empty array and for a list holding just the
// placeholder row. The size is tested before the first row is read, so an empty array is not
// indexed.
bool listHasRows(const Value& rows) {
    return rows.isArray() && !(rows.array().size() == 1 && isEmptyFieldRow(rows.array()[0])) &&
           !rows.array().empty();
}

// Prepares a grid without creating its window: fieldGrids still has to arrange the columns and set
// the blocks, and calls CreateFromCode last.
Value newGrid(const Value& dialog, const Value& rows, long long left, long long right) {
    Value gridValue = call("TXBROWSE");
    send(gridValue, "New", {dialog});
    auto* g = gridOf(gridValue);
    g->SetArray(rows, Value(false));
    g->lRecordSelector = Value(false);
    g->nColDividerStyle = Value(1LL);
    g->nRowDividerStyle = Value(1LL);
    g->lColDividerComplete = Value(true);
    g->nMarqueeStyle = Value(3LL);
    g->nTop = kGridTop;
    g->nLeft = left;
    g->nBottom = kGridBottom;
    g->nRight = right;
    return gridValue;
}

// The field, table and type columns shown (in that order), the rest hidden.
void fieldColumns(ui::TXBrowse& g, std::size_t tableAt, bool alias) {
    // The column pointers are collected before any column moves, so an index in cols keeps
    // matching the slot of a field row.
    std::vector<ui::TXBrwColumn*> cols;
    for (long long i = 1; i <= static_cast<long long>(g.aCols.value().array().size()); ++i)
        cols.push_back(g.column(i));
    auto heading = [&cols](std::size_t n, const Text& header, long long width) {
        // A position the rows do not have is passed over, such as table slot 6 in rows of five.
        if (n > cols.size() || !cols[n - 1]) return;
        cols[n - 1]->cHeader = Value(header);
        cols[n - 1]->nWidth = Value(width);
    };
    heading(fldName, "Campo"_t, 110);
    heading(tableAt, "Tabla"_t, 100);
    heading(fldType, "Tipo"_t, 40);
    heading(fldAlias, "Alias\r\nAS"_t, 110);
    // With the table in slot 4 and five slots, the description is hidden, and the alias too unless
    // it was asked for.
    for (std::size_t n = 1; n <= cols.size(); ++n)
        if (cols[n - 1] && n != fldName && n != tableAt && n != fldType && !(alias && n == fldAlias))
            cols[n - 1]->lHide = Value(true);
    // Moving comes after the headings and the hiding, which go by slot. With the table in slot 4
    // the order turns from field, type, alias, table into field, table, type, alias. The first two
    // columns are frozen, and two header lines are needed for the alias heading, which contains a
    // line break.
    g.MoveCol(Value(static_cast<long long>(tableAt)), Value(2LL), Value(false));
    g.nFreeze = Value(2LL);
    g.nHeaderLines = Value(2LL);
}

// Position in pixels, size fixed at 92 by 26. A NIL condition leaves bWhen unset.
Value button(const Value& dialog, long long top, long long left, const Text& caption, Value action,
             const Value& when) {
    Value b = newObject("TBUTTON", {Value(top), Value(left), Value(92LL), Value(26LL), Value(caption), dialog,
                                    std::move(action)});
    if (!when.isNil()) setMemberOf(b, "bWhen", when);
    return b;
}

Text stepTitle(TRepSelect& picker) {
    // For a title "SELECT ", a report named Sales and the code "001  " this gives "SELECT
    // [Sales:001]".
    const Value report = picker.oGenRep();
    return textIn(picker.cTitle()) + "[" + textIn(send(report, "cNameRep")) + ":" +
           textOf(send(report, "REP_CODIGO")).trimmed() + "]";
}

// The table combo at the top: changing it shows that table's fields on the left.
void tableCombo(TRepSelect& picker, const Value& dialog) {
    newObject("TSAY",
              {Value(kBarHeight + 6), Value(8LL), Value(44LL), Value(20LL), Value("Tabla:"_t), dialog});
    // The combo's current text lives in a shared value, because the block that reads and writes it
    // is still used after this function has returned.
    auto chosenTable =
        std::make_shared<Value>(picker.aTablas().isArray() ? picker.aTablas().array().at1(1) : Value());
    // The constructor takes its arguments by position; the slots not filled below are passed as
    // NIL.
    std::vector<Value> comboArgs(17);
    comboArgs[0] = Value(kBarHeight + 2);
    comboArgs[1] = Value(56LL);
    // Works as both reader and writer: without an argument, or with NIL, it answers the current
    // text, otherwise it stores the new one first.
    comboArgs[2] = Value(Block::native(
        [chosenTable](Args a) {
            if (a.count() > 0 && !a[0].isNil()) *chosenTable = a[0];
            return *chosenTable;
        },
        "{|u| If( u == NIL, cTable, cTable := u ) }"));
    comboArgs[3] = picker.aTablas().isArray() ? picker.aTablas() : Value(Array{});
    comboArgs[4] = Value(kLeftRight - 56);
    comboArgs[5] = Value(200LL);
    comboArgs[6] = dialog;
    // The position in the combo is what ChangeTable needs, not the text. The combo is read from
    // the picker when the block runs, since oCbxTab is assigned after the block is made. The
    // buttons are re-evaluated because the new table's left list may be empty.
    comboArgs[8] = pickerBlock(picker, "{|| oPicker:ChangeTable( oCbx:nAt ) }", [](TRepSelect& p, Args) {
        p.ChangeTable(number(send(p.oCbxTab(), "nAt"), 1));
        evalWhen(p);
        return Value();
    });
    comboArgs[12] = Value(true);
    picker.oCbxTab = newObject("TCOMBOBOX", std::move(comboArgs));
}

// The two grids, the table's fields on the left and the chosen ones on the right, with their
// columns, what a change or a double click does, and the alias edited in place.
void fieldGrids(TRepSelect& picker, const Value& dialog) {
    // Falls back to slot 4 when nTable is no number, and is held to at least 1 before the cast,
    // since a negative number would become a huge unsigned position.
    const std::size_t tableAt = static_cast<std::size_t>(std::max(1LL, number(picker.nTable(), 4)));
    picker.oBrwA = newGrid(dialog, picker.leftRows(), 6, kLeftRight);
    // The right grid goes over chosen(), which subclasses override, so the order step shows
    // aOrderBy here and not aSelect.
    picker.oBrwB = newGrid(dialog, picker.chosen()(), kRightLeft, kWidth - 24);
    auto* left = gridOf(picker.oBrwA());
    auto* right = gridOf(picker.oBrwB());
    ui::TXBrwColumn* alias = right->column(fldAlias); // before the columns are reordered
    // A step with its own columns function arranges both grids alone. The default headings are
    // then skipped, and so is the alias editing further down.
    if (picker.step.columns) {
        picker.step.columns(picker, picker.oBrwA(), picker.oBrwB());
    } else {
        fieldColumns(*left, tableAt, false);
        fieldColumns(*right, tableAt, picker.step.viewFields);
    }
    // One block serves both grids, for a change of row and for gaining focus, so the description
    // label and the buttons follow either event.
    const Value changed = pickerBlock(picker, "{|| oPicker:ShowDescription() }", [](TRepSelect& p, Args) {
        p.showDescription();
        evalWhen(p);
        return Value();
    });
    left->bChange = changed;
    right->bChange = changed;
    right->bGotFocus = changed;
    left->bGotFocus = changed;
    left->bLDblClick = pickerBlock(picker, "{|| oPicker:Select( .F. ) }", [](TRepSelect& p, Args) {
        p.Select(false);
        evalWhen(p);
        return Value();
    });
    // Without step.edit a double-click on the right gets no action here. The block tests editRow
    // as well, because calling an empty std::function throws.
    if (picker.step.edit)
        right->bLDblClick = pickerBlock(picker, "{|| oPicker:EditRow() }", [](TRepSelect& p, Args) {
            if (p.step.editRow) p.step.editRow(p);
            return Value();
        });
    if (picker.step.viewFields && !picker.step.columns) {
        // The alias is edited in place; Escape keeps the old one.
        if (alias) {
            alias->bOnPostEdit = pickerBlock(
                picker,
                "{|o, v, k| If( k != VK_ESCAPE, oPicker:aSelect[ oBrw:nArrayAt, 3 ] := AllTrim( v ), ) }",
                [](TRepSelect& p, Args a) {
                    // The arguments are the column, the typed value and the key that ended the
                    // edit; 27 is Escape and leaves before anything is written.
                    if (a.count() > 2 && number(a[2]) == 27) return Value();
                    auto* g = gridOf(p.oBrwB());
                    const Value row =
                        p.chosen()().isArray()
                            ? p.chosen()().array().at1(std::size_t(TRepSelect::currentRow(p.oBrwB())))
                            : Value();
                    // The row is shared with the chosen list, so writing its alias slot changes
                    // the list itself: " Total " is stored as "Total". The placeholder is left
                    // alone, since with an alias in it, it would no longer count as an empty row.
                    if (row.isArray() && !isEmptyFieldRow(row))
                        row.array()[fldAlias - 1] = Value(textOf(a.count() > 1 ? a[1] : Value()).trimmed());
                    if (g) g->RefreshCurrent();
                    return Value();
                });
            send(ui::self(alias), "nEditType", {Value(1LL)});
        }
    }
    // Creating the grids comes last, when columns, blocks and edit settings are in place.
    for (ui::TXBrowse* g : {left, right})
        g->CreateFromCode();
}

// The buttons between the grids: add one or all, take one or all away, move a chosen field up or
// down; each enabled while its grid has rows.
void moveButtons(TRepSelect& picker, const Value& dialog) {
    // Both conditions look at the picker's lists and not at the grids, and through chosen() the
    // right one holds for the subclasses too.
    const Value leftFilled =
        pickerBlock(picker, "{|| !IsEmptyRow( oBrwA:aArrayData ) }",
                    [](TRepSelect& p, Args) { return Value(listHasRows(p.leftRows())); });
    const Value rightFilled =
        pickerBlock(picker, "{|| !IsEmptyRow( oBrwB:aArrayData ) }",
                    [](TRepSelect& p, Args) { return Value(listHasRows(p.chosen()())); });
    // Builds the action of the four add and remove buttons; the two flags are copied into the
    // block. The conditions are evaluated again afterwards, because removing the last chosen row,
    // for example, must disable the buttons of the right list.
    auto move = [&picker](const char* source, bool select, bool all) {
        return pickerBlock(picker, source, [select, all](TRepSelect& p, Args) {
            if (select)
                p.Select(all);
            else
                p.UnSelect(all);
            evalWhen(p);
            return Value();
        });
    };
    button(dialog, kGridTop + 40, kMiddle, " Agregar -> "_t, move("{|| oPicker:Select( .F. ) }", true, false),
           leftFilled);
    button(dialog, kGridTop + 72, kMiddle, "  Todos >> "_t, move("{|| oPicker:Select( .T. ) }", true, true),
           leftFilled);
    button(dialog, kGridTop + 120, kMiddle, " <- Quitar "_t,
           move("{|| oPicker:UnSelect( .F. ) }", false, false), rightFilled);
    button(dialog, kGridTop + 152, kMiddle, " << Todos  "_t,
           move("{|| oPicker:UnSelect( .T. ) }", false, true), rightFilled);
    for (bool up : {true, false})
        button(
            dialog, kGridTop + (up ? 196 : 228), kMiddle, up ? "Subir Campo"_t : "Bajar Campo"_t,
            pickerBlock(picker,
                        up ? "{|| oPicker:SwapLine( oBrwB, .T. ) }" : "{|| oPicker:SwapLine( oBrwB, .F. ) }",
                        [up](TRepSelect& p, Args) {
                            // A swap leaves the number of rows as it was, so the buttons need no
                            // new evaluation; just the label is brought up to date.
                            p.SWAPLINE(p.oBrwB(), up);
                            p.showDescription();
                            return Value();
                        }),
            rightFilled);
}

} // namespace

// The caller must have set picker.step and filled the lists. Without a report the answer is false
// and no dialog opens, with the four ending flags left as they were.
bool runPickerDialog(TRepSelect& picker) {
    Ref<Object> hold(&picker);
    const Value report = picker.oGenRep();
    if (!report.isObject()) return false;
    designHelp(picker.step.helpTopic);
    // Cleared on each run, so the way an earlier dialog of the same picker ended cannot be taken
    // for this one's.
    picker.lSeguir = Value(false);
    picker.lCerrar = Value(false);
    picker.lRegresar = Value(false);
    picker.lAceptar = Value(false);

    const Value font = newObject("TFONT", {Value("Arial"_t), Value(0), Value(-12)});
    const Value pane = forms::vx::nGris2.value().isNumber() ? forms::vx::nGris2.value() : Value();
    std::vector<Value> dialogArgs(16);
    dialogArgs[0] = Value(0);
    dialogArgs[1] = Value(0);
    // The dialog is sized in character cells, 26 rows by 848 / 8 = 106 columns, while the controls
    // on it are placed in pixels. Both come from the same constants and must keep matching.
    dialogArgs[2] = Value(26);
    dialogArgs[3] = Value(kWidth / 8);
    dialogArgs[4] = Value(stepTitle(picker));
    dialogArgs[10] = pane;
    dialogArgs[15] = font;
    const Value dialog = newObject("TDIALOG", std::move(dialogArgs));

    tableCombo(picker, dialog);
    fieldGrids(picker, dialog);
    moveButtons(picker, dialog);

    newObject("TSAY",
              {Value(kGridBottom + 8), Value(8LL), Value(48LL), Value(20LL), Value("Campo:"_t), dialog});
    // Made empty and kept in the picker so that showDescription can fill it whenever the current
    // row changes.
    picker.oSayCampo = newObject("TSAY", {Value(kGridBottom + 8), Value(58LL), Value(kWidth - 80),
                                          Value(20LL), Value(Text()), dialog});
    if (picker.step.extras) picker.step.extras(picker, dialog, kGridBottom + 34);

    // Runs when the dialog is initialised. The bar is made by the function named in step.bar,
    // looked up at that moment, so a replacement gets the dialog and the picker just like the
    // built-in one. Label and button states are then set for the first time, and the left grid
    // takes the focus.
    const Value init = keptBlock(
        [](Args, const Kept& kept) {
            TRepSelect* p = pickerOf(kept[0]);
            if (!p) return Value();
            Ref<Object> hold(p);
            runByName(p->step.bar, {kept[1], kept[0]});
            p->showDescription();
            evalWhen(*p);
            if (p->oBrwA().isObject()) send(p->oBrwA(), "SetFocus");
            return Value();
        },
        "{|| SelPutBar( oDlg, oPicker ) }", {me(picker), dialog});
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    // Activate is modal, so the flags are read after the dialog has closed. lCerrar is not
    // consulted: "Cerrar" and a dialog closed with no flag set both count as not accepted.
    const bool accepted = isTrue(picker.lRegresar()) || isTrue(picker.lSeguir()) || isTrue(picker.lAceptar());
    // These two controls belong to the closed dialog, so the picker lets go of them.
    picker.oCbxTab = Value();
    picker.oSayCampo = Value();
    return accepted;
}

void finishStep(TRepSelect& picker, bool accepted) {
    Ref<Object> hold(&picker);
    const Value report = picker.oGenRep();
    // The step's own ending comes first because it stores the chosen rows in the report, and the
    // step opened next works from that report.
    if (picker.step.finish) picker.step.finish(picker, accepted);
    if (!report.isObject()) return;
    // "Regresar" is tested before "Seguir", and an empty name opens nothing. "Aceptar" therefore
    // saves and stops here. The next step is run from within this call, so this function returns
    // after that step does.
    if (isTrue(picker.lRegresar()) && *picker.step.back)
        send(report, picker.step.back);
    else if (isTrue(picker.lSeguir()) && *picker.step.next)
        send(report, picker.step.next, picker.step.nextArgs);
}

namespace {

// A bar button with its caption under the bitmap.
void barButton(const Value& bar, const char* bitmap, const Text& caption, const Text& tip, Value action) {
    // The bitmap is named relative to the BITMAPS folder, and the tip is used a second time as the
    // button's message.
    const Value b = call("TBTNBMP");
    send(b, "NewBar",
         {Value("BITMAPS\\"_t + Text(bitmap)), Value(caption), Value(tip), bar, std::move(action)});
    setMemberOf(b, "cMsg", Value(tip));
}

// "Regresar", "Seguir" and "Aceptar" end the dialog accepted; "Cerrar" does not.
Value ending(TRepSelect& picker, Field<Value> TRepSelect::*flag, const char* source) {
    // The flag is set before the dialog is told to end, so runPickerDialog finds it once Activate
    // returns. The dialog is reached through the left grid; with no grid the flag alone is set.
    return pickerBlock(picker, source, [flag](TRepSelect& p, Args) {
        (p.*flag) = Value(true);
        if (p.oBrwA().isObject()) {
            const Value dialog = send(p.oBrwA(), "oWnd");
            if (dialog.isObject()) send(dialog, "End");
        }
        return Value();
    });
}

} // namespace

// Usually reached from the dialog's init block by way of SELPUTBAR or ORDPUTBAR. "Editar" and
// "Campos" depend on the step; the other buttons are common to the steps.
void putPickerBar(const Value& dialog, TRepSelect& picker) {
    if (!dialog.isObject()) return;
    Ref<Object> hold(&picker);
    const Value grey = forms::vx::nGris2.value().isNumber() ? forms::vx::nGris2.value() : Value();
    const Value bar =
        newObject("TBAR", {dialog, Value(56LL), Value(46LL), Value(true), Value(), Value(), grey});
    picker.oBar = bar;
    barButton(bar, "XPREV.BMP", "Regresar"_t, "Regresar al Paso Anterior"_t,
              ending(picker, &TRepSelect::lRegresar, "{|| oPicker:lRegresar := .T., oDlg:End() }"));
    barButton(bar, "xNEXT.BMP", "Seguir"_t, "Seguir con el Siguiente Paso"_t,
              ending(picker, &TRepSelect::lSeguir, "{|| oPicker:lSeguir := .T., oDlg:End() }"));
    if (picker.step.edit)
        barButton(bar, "XEDIT.BMP", "Editar"_t, "Editar"_t,
                  pickerBlock(picker, "{|| oPicker:EditRow() }", [](TRepSelect& p, Args) {
                      if (p.step.editRow) p.step.editRow(p);
                      return Value();
                  }));
    // Searching and filtering act on the left grid, and both are script functions run by name.
    barButton(bar, "XFIND.BMP", "Buscar"_t, "Buscar"_t,
              pickerBlock(picker, "{|| Ejecutar( \"BRWSETFIND\", oBrwA ) }",
                          [](TRepSelect& p, Args) { return runByName("BRWSETFIND", {p.oBrwA()}); }));
    barButton(bar, "FILTRAR.BMP", "Filtrar"_t, "Filtrar"_t,
              pickerBlock(picker, "{|| Ejecutar( \"BRWSETFILTER\", oBrwA ) }",
                          [](TRepSelect& p, Args) { return runByName("BRWSETFILTER", {p.oBrwA()}); }));
    if (picker.step.viewFields)
        barButton(bar, "XBROWSE.BMP", "Campos"_t, "Campos de la Tabla"_t,
                  pickerBlock(picker, "{|| oPicker:ViewFields() }", [](TRepSelect& p, Args) {
                      p.ViewFields();
                      return Value();
                  }));
    barButton(bar, "xSave.BMP", "Aceptar"_t, "Aceptar"_t,
              ending(picker, &TRepSelect::lAceptar, "{|| oPicker:lAceptar := .T., oDlg:End() }"));
    barButton(bar, "xSalir.BMP", "Cerrar"_t, "Cerrar"_t,
              ending(picker, &TRepSelect::lCerrar, "{|| oPicker:lCerrar := .T., oDlg:End() }"));
}

// The fields of the table shown, from the dictionary; a double-click finds that field in the
// left grid.
void TRepSelect::ViewFields() {
    // Reads the dictionary table directly because length and decimals are not part of a field row.
    // The picker is held while this second dialog is open over its own.
    Ref<Object> hold(this);
    // The name is brought to trimmed upper case for the query, so "clients " is looked up as
    // CLIENTS.
    const Text table = textOf(cTable()).trimmed().upper();
    Array rows;
    const Text sql = "SELECT CAM_NAME,CAM_TYPE,CAM_LEN,CAM_DEC,CAM_DESCRI FROM VXCAMPOS WHERE CAM_TABLE"_t +
                     textIn(call("GETWHERE", {Value("="_t), Value(table)})) + " ORDER BY CAM_NAME";
    if (auto read = data::namedRowsOf(data::openDataSource(data::dictionaryDataSource()), sql))
        rows = read->rows;
    // A failed read and a table without fields end alike: the grid gets one row of five empty
    // texts in place of an empty array.
    if (rows.empty()) rows.append(Value(emptyFieldRow(5)));
    std::vector<Value> dialogArgs(16);
    dialogArgs[2] = Value(22);
    dialogArgs[3] = Value(70);
    dialogArgs[4] = Value("Campos de la Tabla: "_t + textIn(call("GETTABLENAME", {Value(table)})));
    const Value dialog = newObject("TDIALOG", std::move(dialogArgs));
    const Value gridValue = call("TXBROWSE");
    send(gridValue, "New", {dialog});
    auto* g = gridOf(gridValue);
    g->SetArray(Value(rows), Value(false));
    // Headings and widths follow the order of the columns in the SELECT above, so a change there
    // has to be made in both arrays and in the loop's limit.
    const Text headers[] = {"Campo"_t, "Tipo"_t, "Lon"_t, "Dec"_t, "Descripción"_t};
    const long long widths[] = {110, 40, 40, 40, 280};
    for (long long i = 1; i <= 5; ++i)
        if (ui::TXBrwColumn* c = g->column(i)) {
            c->cHeader = Value(headers[i - 1]);
            c->nWidth = Value(widths[i - 1]);
        }
    g->lRecordSelector = Value(false);
    g->nTop = 6;
    g->nLeft = 6;
    // Derived from the dialog's 22 rows and 70 columns: the grid ends at 312 down and 546 across.
    g->nBottom = 22 * 16 - 40;
    g->nRight = 70 * 8 - 14;
    g->bLDblClick = keptBlock(
        [](Args, const Kept& kept) {
            TRepSelect* p = pickerOf(kept[0]);
            auto* list = gridOf(kept[1]);
            if (!p || !list || !list->aArrayData.value().isArray()) return Value();
            Ref<Object> hold(p);
            const Value row = list->aArrayData.value().array().at1(std::size_t(currentRow(kept[1])));
            // Names are compared trimmed and in upper case on both sides. A field missing from the
            // left list, for example because it is already chosen, matches nothing; the cursor
            // then stays where it was and the dialog closes all the same.
            const Text field = row.isArray() ? textOf(row.array().at1(1)).trimmed().upper() : Text();
            const Value left = p->leftRows();
            if (auto* a = gridOf(p->oBrwA()); a && left.isArray())
                for (std::size_t i = 1; i <= left.array().size(); ++i)
                    if (textOf(left.array().at1(i).array().at1(fldName)).trimmed().upper() == field) {
                        moveCursor(*a, static_cast<long long>(i));
                        a->Refresh(Value());
                        p->showDescription();
                    }
            send(kept[2], "End");
            return Value();
        },
        "{|| oPicker:SeekField( oBrw ), oDlg:End() }", {me(*this), gridValue, dialog});
    g->CreateFromCode();
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true)});
}

namespace {

// ---- The fields and order steps ----

PickerStep fieldsStep() {
    // The fields step stands between Links and OrderBy. viewFields brings three things at once:
    // the "Campos" button, the alias column on the right and its editing in place.
    PickerStep s;
    s.helpTopic = "SELECT"_t;
    s.bar = "SELPUTBAR";
    s.back = "Links";
    s.next = "OrderBy";
    s.viewFields = true;
    s.extras = [](TRepSelect& picker, const Value& dialog, long long top) {
        const Value report = picker.oGenRep();
        // Makes the reading and writing block of a check box over the report's member of the given
        // name. The block keeps the name's pointer, so it must be a string literal. Just a logical
        // argument is stored; in each case the member's current state is answered.
        auto member = [report](const char* name) {
            return keptBlock(
                [name](Args a, const Kept& kept) {
                    if (a.count() > 0 && a[0].isLogical()) send(kept[0], name, {a[0]});
                    return Value(isTrue(send(kept[0], name)));
                },
                "{|l| If( l == NIL, oRep:lGroupBy, oRep:lGroupBy := l ) }", {report});
        };
        std::vector<Value> groupArgs(18);
        groupArgs[0] = Value(top);
        groupArgs[1] = Value(8LL);
        groupArgs[2] = Value("Group By"_t);
        groupArgs[3] = member("lGroupBy");
        groupArgs[4] = dialog;
        groupArgs[5] = Value(100LL);
        groupArgs[6] = Value(20LL);
        // Clicking "Group By" evaluates the conditions again, which enables or disables "Sum" at
        // once.
        groupArgs[8] = pickerBlock(picker, "{|| oDlg:AEvalWhen() }", [](TRepSelect& p, Args) {
            evalWhen(p);
            return Value();
        });
        groupArgs[14] = Value(true);
        // The copy has to be taken before the arguments are moved into the first check box, as
        // they are no longer usable afterwards.
        std::vector<Value> sumArgs = groupArgs;
        newObject("TCHECKBOX", std::move(groupArgs));
        sumArgs[1] = Value(120LL);
        sumArgs[2] = Value("Sum"_t);
        sumArgs[3] = member("lSum");
        sumArgs[8] = Value();
        // "Sum" is available while the report's lGroupBy is on.
        sumArgs[17] =
            keptBlock([](Args, const Kept& kept) { return Value(isTrue(send(kept[0], "lGroupBy"))); },
                      "{|| oRep:lGroupBy }", {report});
        newObject("TCHECKBOX", std::move(sumArgs));
    };
    // The check boxes write to the report as they are clicked, so `accepted` decides about the
    // list of fields alone. Depura is sent in both cases.
    s.finish = [](TRepSelect& picker, bool accepted) {
        const Value report = picker.oGenRep();
        if (accepted) send(report, "aSelect", {Value(picker.chosenRows())});
        send(report, "Depura");
    };
    return s;
}

PickerStep orderStep() {
    PickerStep s;
    s.helpTopic = "ORDERBY"_t;
    s.bar = "ORDPUTBAR";
    s.back = "Select";
    s.next = "Rango";
    s.extras = [](TRepSelect& picker, const Value& dialog, long long top) {
        std::vector<Value> a(18);
        a[0] = Value(top);
        a[1] = Value(8LL);
        a[2] = Value("Descending"_t);
        a[3] = keptBlock(
            [](Args args, const Kept& kept) {
                if (args.count() > 0 && args[0].isLogical()) send(kept[0], "lDescend", {args[0]});
                return Value(isTrue(send(kept[0], "lDescend")));
            },
            "{|l| If( l == NIL, oRep:lDescend, oRep:lDescend := l ) }", {picker.oGenRep()});
        a[4] = dialog;
        a[5] = Value(120LL);
        a[6] = Value(20LL);
        a[14] = Value(true);
        newObject("TCHECKBOX", std::move(a));
    };
    s.finish = [](TRepSelect& picker, bool accepted) {
        // With "Cerrar" the report's order list stays untouched; the "Descending" box has written
        // its state already.
        if (!accepted) return;
        const Value report = picker.oGenRep();
        send(report, "aOrderBy", {Value(picker.chosenRows())});
        // Receives nothing but the report, so the new aOrderBy must be stored before it runs.
        runByName("REPGETORDER", {report});
    };
    return s;
}

// Shared course of both steps: describe, show, finish. The description is made anew on each run,
// so nothing set in picker.step earlier carries over. A value that is no picker answers false.
Value stepDialog(const Value& picker, PickerStep (*make)()) {
    TRepSelect* p = pickerOf(picker);
    if (!p) return Value(false);
    Ref<Object> hold(p);
    p->step = make();
    const bool accepted = runPickerDialog(*p);
    finishStep(*p, accepted);
    return Value(accepted);
}

} // namespace

Value fieldsDialog(const Value&, const Value& picker) {
    // Sent before the dialog is built, so the lists are shown as Depura leaves the report. The
    // report is taken from the picker; the function's first argument is not used.
    if (TRepSelect* p = pickerOf(picker); p && p->oGenRep().isObject()) send(p->oGenRep(), "Depura");
    return stepDialog(picker, &fieldsStep);
}

Value orderDialog(const Value&, const Value& picker) {
    return stepDialog(picker, &orderStep);
}

// What the script names of the bars call. A value that is not a picker makes no bar, and the
// answer is NIL either way.
Value pickerBar(const Value& dialog, const Value& picker) {
    if (TRepSelect* p = pickerOf(picker)) putPickerBar(dialog, *p);
    return Value();
}

} // namespace reports
