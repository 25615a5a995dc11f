// The Crystal Reports files attached to a report (its aFilesRpt): CRPBROWSE edits a copy of the list
// in a dialog of its own and gives it back to the report only when the user keeps it; CRPEDIT adds
// or changes one file. A row is {file, description, "", lCrExport}: lCrExport sends the output
// through the Crystal export path of the output scripts. The report is reached only through its
// members REP_CODIGO, REP_DESCRI and aFilesRpt.
#include "platform/host/path.h"
#include "platform/kit/pickers.h"
#include "platform/xbase/convert.h"
#include "reports/calls.h"
#include "reports/dialog_fields.h"
#include "reports/reports.h"
#include "reports/settings.h"
#include "ui/xbrowse.h"

#include <memory>
#include <utility>

namespace reports {

using namespace xb;

namespace {

// Positions in a file's row.
enum CrystalItem : std::size_t { crpFile = 1, crpDescription, crpFree, crpExport, crpItems = crpExport };

// What the list's dialog and its buttons share.
struct ListState {
    // The rows the grid starts with. While the dialog is up the grid's aArrayData is the list
    // being edited; browseFiles falls back to this one only when the grid has no array to read.
    Array rows;
    Value report, dialog, grid;
    // Read by the dialog's valid block: until closeList sets it, an attempt to end the dialog is
    // refused.
    bool mayClose = false;
    // True after "Grabar" only; browseFiles writes the rows back to the report on this flag.
    bool kept = false;
};
using State = std::shared_ptr<ListState>;

// The row offered for a report without files. The positions of CrystalItem count from 1 and the
// subscripts from 0, hence the - 1 throughout.
Array defaultRow(const Value& report) {
    Array row(crpItems);
    // REP_CODIGO "VENTAS   " gives "crystal\VENTAS.rpt": the field's padding must go before the
    // extension is joined on.
    row[crpFile - 1] = Value("crystal\\"_t + textIn(memberOf(report, "REP_CODIGO")).trimmed() + ".rpt");
    row[crpDescription - 1] = Value(textIn(memberOf(report, "REP_DESCRI")));
    row[crpFree - 1] = Value(Text());
    row[crpExport - 1] = Value(false);
    return row;
}

// Copies the rows as well as the list, because saveFile writes into a row in place: with shared
// rows an edit would reach the report before the user kept it. Items that are not arrays are
// dropped, and a value that is no array gives an empty list.
Array copyOfRows(const Value& list) {
    Array rows;
    if (!list.isArray()) return rows;
    for (const Value& row : list.array())
        if (row.isArray()) rows.append(Value(row.array().shallowCopy()));
    return rows;
}

// nullptr for NIL and for an object of another class, so callers test the result before using it.
ui::TXBrowse* gridOf(const Value& grid) {
    return dynamic_cast<ui::TXBrowse*>(grid.isObject() ? grid.object() : nullptr);
}

// The row the grid stands on, from 1; 0 when there is none.
long long currentRow(const Value& grid) {
    ui::TXBrowse* g = gridOf(grid);
    if (!g || !g->aArrayData.value().isArray()) return 0;
    const long long size = static_cast<long long>(g->aArrayData.value().array().size());
    const long long at = number(g->nArrayAt.value(), 1);
    // With three rows, 3 gives 3 while 0 and 4 give 0; an empty list gives 0 whatever the
    // position.
    return at >= 1 && at <= size ? at : 0;
}

Text currentFile(const Value& grid) {
    const long long at = currentRow(grid);
    if (!at) return Text();
    // A row other than 0 already proves that the grid and its array exist, so neither is tested
    // again here.
    return textIn(gridOf(grid)->aArrayData.value().array()[std::size_t(at - 1)].array().at1(crpFile))
        .trimmed();
}

void refresh(const Value& grid) {
    if (ui::TXBrowse* g = gridOf(grid)) g->Refresh(Value(true));
}

// Takes either slash: "C:\rep\a.rpt" gives "C:\rep", and a bare "a.rpt" gives "", which lookUpFile
// replaces with a default folder.
Text folderOf(const Text& file) {
    const std::size_t slash = file.view().find_last_of("\\/");
    return slash == std::string_view::npos ? Text() : file.substr(0, slash);
}

// What the file dialog edits, and how it ends.
struct FileEdit {
    Value grid, dialog, fileGet, descriptionGet;
    // The variables behind the two entries and the check box, shared with the controls so that
    // saveFile reads what they last stored.
    std::shared_ptr<Value> file, description, crExport;
    bool isNew = false;
    // The answer of editFile; it stays false when the dialog ends by any way but saveFile.
    bool saved = false;
};
using Edit = std::shared_ptr<FileEdit>;

// Grabar: a description and an existing file, put in the list.
void saveFile(const Edit& e) {
    // Both entries store their typed text first, since the checks below read the variables and not
    // the controls.
    sendIf(e->descriptionGet, "Assign");
    sendIf(e->fileGet, "Assign");
    const Text description = textIn(*e->description).trimmed();
    const Text file = textIn(*e->file).trimmed();
    // A failed check leaves the dialog open with the focus on the entry at fault, and the list
    // untouched. The description is tested first, so with both wrong only its message shows.
    if (description.empty()) {
        call("MENSAJEERR", {Value("Descripción no puede estar Vacia"_t)});
        sendIf(e->descriptionGet, "SetFocus");
        return;
    }
    if (file.empty() || !host::fileExists(file.view())) {
        call("MENSAJEERR", {Value("Archivo :"_t + file + " No Existe")});
        sendIf(e->fileGet, "SetFocus");
        return;
    }
    ui::TXBrowse* g = gridOf(e->grid);
    if (!g) return;
    // array() on a value that is no array answers a new, detached one; without this line the row
    // appended below would be lost.
    if (!g->aArrayData.value().isArray()) g->aArrayData = Value(Array{});
    // An Array is a handle on shared data: the append and the writes to a row's items change the
    // grid's own list, with no store back.
    Array rows = g->aArrayData.value().array();
    const long long at = currentRow(e->grid);
    // A change asked for with no current row becomes an addition, as there is nothing to write
    // over.
    if (e->isNew || !at) {
        Array row(crpItems);
        row[crpFile - 1] = Value(file);
        row[crpDescription - 1] = Value(description);
        row[crpFree - 1] = Value(Text());
        row[crpExport - 1] = Value(isTrue(*e->crExport));
        rows.append(Value(row));
        // The new row becomes the current one: after an append to two rows the size is 3, and so
        // is its position.
        g->nArrayAt = Value(static_cast<long long>(rows.size()));
    } else {
        // Written in place, so the row keeps its position and its third item.
        Array row = rows[std::size_t(at - 1)].array();
        row[crpFile - 1] = Value(file);
        row[crpDescription - 1] = Value(description);
        row[crpExport - 1] = Value(isTrue(*e->crExport));
    }
    // Set before the dialog is told to end, because editFile returns it as soon as Activate comes
    // back.
    e->saved = true;
    refresh(e->grid);
    sendIf(e->dialog, "End");
}

// Starts from the folder of the file already typed, or from "crystal" under the current directory
// when the name has no folder.
void lookUpFile(const Edit& e) {
    sendIf(e->fileGet, "Assign");
    const Text file = textIn(*e->file).trimmed();
    Text folder = folderOf(file);
    if (folder.empty()) folder = textIn(call("CURDIR")) + "\\crystal";
    const std::vector<Text> filters{"Archivo Crystal (*.rpt) |*.rpt", "Archivo Crystal (*.rpt) |*.rpt"};
    const kit::FileChoice choice = kit::chooseFileWithFilter(
        forms::handleOf(e->dialog), "Buscar Archivo Crystal"_t, folder, filters, false);
    // No choice made: the entry keeps its text.
    if (choice.path.empty()) return;
    *e->file = Value(call("PADR", {Value(choice.path), Value(40LL)}));
    sendIf(e->fileGet, "Refresh");
}

} // namespace

// CRPEDITBAR(oDlg, bSave): the file dialog's bar, "Grabar" and "Cancelar" (which leaves without
// checking anything).
Value editBar(const Value& dialog, const Value& save) {
    Value bar = send(call("TBAR"), "New", {dialog, Value(40LL), Value(40LL), Value(true)});
    barButton(
        bar, "XSAVE.BMP", "Grabar",
        [save](const Kept&) {
            // A script may call CRPEDITBAR without a block; the button then does nothing.
            if (save.isBlock()) save.block()(Args());
        },
        "{|| Eval( bSave ) }");
    // The dialog travels in the kept values and not in the lambda's capture, so the collector can
    // see it.
    barButton(bar, "XCANCEL.BMP", "Cancelar", [](const Kept& k) { sendIf(k.at(0), "End"); },
              "{|| oDlg:End() }", {dialog});
    return bar;
}

// CRPEDIT(oGrid, lNew, oReport): a new file for the list, or the current one changed. The rows are
// the grid's; the report is taken for the scripts' calls and not needed here.
bool editFile(const Value& grid, const Value& isNew, const Value&) {
    // Owned by this call until the dialog has ended. The dialog's own blocks hold it weakly: e
    // holds the dialog, and strong pointers in its blocks would close a circle that is never
    // released.
    auto e = std::make_shared<FileEdit>();
    e->grid = grid;
    e->isNew = isTrue(isNew);
    Text file, description;
    bool crExport = false;
    // With no current row the fields stay blank, and saving then adds a row.
    if (!e->isNew)
        if (const long long at = currentRow(grid)) {
            const Array row = gridOf(grid)->aArrayData.value().array()[std::size_t(at - 1)].array();
            file = textIn(row.at1(crpFile)).trimmed();
            description = textIn(row.at1(crpDescription));
            crExport = isTrue(row.at1(crpExport));
        }
    // Padded to fixed lengths, 40 here and 60 for the description; saveFile trims the blanks off
    // before it tests or stores either text.
    e->file = std::make_shared<Value>(call("PADR", {Value(file), Value(40LL)}));
    e->description = std::make_shared<Value>(call("PADR", {Value(description), Value(60LL)}));
    e->crExport = std::make_shared<Value>(Value(crExport));

    const Text title = (e->isNew ? "Nuevo "_t : "Modificar"_t) + " Archivo Crystal";
    e->dialog = newObject("TDIALOG", {Value(0LL), Value(0LL), Value(230LL), Value(560LL), Value(title),
                                      Value(), Value(), Value(false), Value(), Value(), Value(), Value(),
                                      forms::callIfDefined("VXWNDMAIN"), Value(true)});
    dialogLabel(e->dialog, 60, 12, "Descripción: "_t, 110);
    e->descriptionGet = dialogEntry(e->dialog, 58, 124, 400, e->description);
    dialogLabel(e->dialog, 96, 12, "Archivo: ", 110);
    e->fileGet = dialogEntry(e->dialog, 94, 124, 370, e->file);
    // Enter on a file that exists saves at once.
    setMemberOf(e->fileGet, "bKeyDown",
                Value(Block::native(
                    [weak = std::weak_ptr<FileEdit>(e)](Args a) {
                        const Edit edit = weak.lock();
                        // Other keys, and a call without arguments, answer NIL and change nothing.
                        if (!edit || !a.count() || number(a[0]) != 13) return Value();
                        sendIf(edit->fileGet, "Assign");
                        const Text chosen = textIn(*edit->file).trimmed();
                        // An empty or unknown name is passed over without a message here; the
                        // message comes only from the "Grabar" button.
                        if (!chosen.empty() && host::fileExists(chosen.view())) saveFile(edit);
                        return Value();
                    },
                    "{|nKey| If( nKey == 13 .AND. File( cFile ), Save(), ) }")));
    newObject("TBUTTON", {Value(94LL), Value(498LL), Value(26LL), Value(22LL), Value("..."_t), e->dialog,
                          actionBlock(
                              [weak = std::weak_ptr<FileEdit>(e)](const Kept&) {
                                  if (const Edit edit = weak.lock()) lookUpFile(edit);
                              },
                              "{|| cFile := cGetFile( 'Buscar Archivo Crystal' ) }")});
    // The constructor's arguments go by position; those not set below stay NIL, which stands for
    // an omitted one.
    std::vector<Value> check(15);
    check[0] = Value(132LL);
    check[1] = Value(124LL);
    check[2] = Value("Salida desde CrExport"_t);
    check[3] = heldBlock(e->crExport);
    check[4] = e->dialog;
    check[5] = Value(220LL);
    check[6] = Value(20LL);
    check[14] = Value(true);
    newObject("TCHECKBOX", std::move(check));
    const Value save = actionBlock(
        [weak = std::weak_ptr<FileEdit>(e)](const Kept&) {
            if (const Edit edit = weak.lock()) saveFile(edit);
        },
        "{|| CrpSave( oDlg ) }");
    // Runs from Activate. The kept values are read by position: 0 the dialog, 1 the save block, 2
    // the description entry, so their order in the list below matters.
    const Value init = keptBlock(
        [](Args, const Kept& k) {
            editBar(k.at(0), k.at(1));
            sendIf(k.at(2), "SetFocus");
            return Value();
        },
        "{|| CRPEDITBAR( oDlg, bSave ) }", {e->dialog, save, e->descriptionGet});
    // Must not return before the dialog has ended: the result is read on the next line, and e has
    // to live as long as the blocks that lock it.
    send(e->dialog, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    return e->saved;
}

namespace {

// Both flags are set before End, since the valid block reads mayClose while the dialog is closing.
void closeList(const State& s, bool keep) {
    s->kept = keep;
    s->mayClose = true;
    sendIf(s->dialog, "End");
}

void removeRow(const State& s) {
    ui::TXBrowse* g = gridOf(s->grid);
    const long long at = currentRow(s->grid);
    if (!g || !at) return;
    Array rows = g->aArrayData.value().array();
    // The remaining rows go into a new array, which must then replace the old one both in the grid
    // and in the state.
    Array rest;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<long long>(i) + 1 != at) rest.append(rows[i]);
    g->aArrayData = Value(rest);
    s->rows = rest;
    // Keeps the position within the list: removing row 3 of 3 moves to 2, removing row 1 of 3
    // stays on 1, and an emptied list gives 1.
    g->nArrayAt = Value(std::max(1LL, std::min(at, static_cast<long long>(rest.size()))));
    refresh(s->grid);
    if (!rest.empty()) return;
    // The list is never left empty: a new file is asked for, and without one the list closes.
    editFile(s->grid, Value(true), s->report);
    // editFile appends to the grid's array, so the state takes it up again from there.
    s->rows = g->aArrayData.value().array();
    // Closed as not kept, so the report keeps the files it had and is never given an empty list.
    if (s->rows.empty()) closeList(s, false);
}

// Runs the script with the current row's file name as its one argument; with no row, or a blank
// name, nothing runs and the answer is NIL.
Value rowScript(const State& s, const char* script) {
    const Text file = currentFile(s->grid);
    if (file.empty()) return Value();
    return runByName(script, {Value(file)});
}

// CRPPUTBAR(oDlg, oGrid, oReport): the list's bar. The state it works on is the browse's own.
Value putBar(const State& s) {
    // The button blocks capture the state strongly, so it lives at least as long as they do.
    Value bar = send(call("TBAR"), "New", {s->dialog, Value(56LL), Value(46LL), Value(true)});
    captionedButton(
        bar, "XNEW.BMP", "Nuevo", "Nuevo", [s](const Kept&) { editFile(s->grid, Value(true), s->report); },
        "{|| CRPEDIT( oBrw, .T., oReport ) }");
    captionedButton(
        bar, "XEDIT.BMP", "Editar", "Editar",
        [s](const Kept&) { editFile(s->grid, Value(false), s->report); },
        "{|| CRPEDIT( oBrw, .F., oReport ) }");
    captionedButton(
        bar, "XDELETE.BMP", "Eliminar", "Eliminar", [s](const Kept&) { removeRow(s); },
        "{|| CrpDelete( oBrw ) }");
    captionedButton(
        bar, "CRYSTAL.BMP", "Crystal", "Ejecutar Crystal", [s](const Kept&) { rowScript(s, "RUNCRYSTAL"); },
        "{|| EJECUTAR( 'RUNCRYSTAL', oBrw:aArrayData[ oBrw:nArrayAt, 1 ] ) }");
    captionedButton(
        bar, "XSAVE.BMP", "Grabar", "Aceptar", [s](const Kept&) { closeList(s, true); },
        "{|| lSave := .T., oDlg:End() }");
    captionedButton(
        bar, "UPLOAD.BMP", "Subir", "Subir reporte hacia la Base de Datos",
        [s](const Kept&) { rowScript(s, "REPCRYSTALUP"); },
        "{|| EJECUTAR( 'REPCRYSTALUP', oBrw:aArrayData[ oBrw:nArrayAt, 1 ] ) }");
    captionedButton(
        bar, "XSALIR.BMP", "Cerrar", "Cerrar sin Grabar",
        [s](const Kept&) {
            if (isTrue(
                    call("MSGNOYES", {Value("Desea Cerrar Sin Grabar"_t), Value("Seleccione una Opción"_t)})))
                closeList(s, false);
        },
        "{|| If( MsgNoYes( 'Desea Cerrar Sin Grabar' ), oDlg:End(), ) }");
    return bar;
}

Value makeGrid(const State& s) {
    Value gridValue = send(call("TXBROWSE"), "New", {s->dialog});
    ui::TXBrowse* g = gridOf(gridValue);
    if (!g) return gridValue;
    g->nColDividerStyle = Value(1LL);
    g->nRowDividerStyle = Value(1LL);
    g->nMarqueeStyle = Value(5LL);
    g->SetArray(Value(s->rows), Value(false));
    // The second header is nullptr because its text comes from shown() in the loop, which must not
    // build a Text from that entry.
    const char* headers[] = {"Archivo", nullptr, "", "CREXPORT"};
    const long long widths[] = {230, 355, 20, 70};
    // Bounded by the columns the grid really has as well as by the four entries of the tables.
    for (long long n = 1; n <= g->columnCount() && n <= 4; ++n) {
        ui::TXBrwColumn* c = g->column(n);
        if (!c) continue;
        c->cHeader = Value(n == 2 ? shown("Descripción"_t, 402) : Text(headers[n - 1]));
        c->nWidth = Value(widths[n - 1]);
    }
    if (ui::TXBrwColumn* c = g->column(crpExport)) {
        const Value column = ui::self(c);
        // The order of these two calls fixes the numbers bBmpData answers: 1 for the ticked
        // picture, 2 for the unticked one.
        send(column, "AddBmpFile", {Value("BITMAPS\\xCheckOn.bmp"_t)});
        send(column, "AddBmpFile", {Value("BITMAPS\\xCheckOff.bmp"_t)});
        // Empty text, so that the column shows the picture alone and not the logical value.
        c->bStrData = Value(Block::native([](Args) { return Value(Text()); }, "{|| '' }"));
        c->bBmpData = keptBlock(
            [](Args, const Kept& kept) {
                const long long at = currentRow(kept.at(0));
                // With no current row the unticked picture is drawn.
                if (!at) return Value(2LL);
                const Array row = gridOf(kept.at(0))->aArrayData.value().array()[std::size_t(at - 1)].array();
                return Value(isTrue(row.at1(crpExport)) ? 1LL : 2LL);
            },
            "{|| If( oBrw:aArrayData[ oBrw:nArrayAt, 4 ], 1, 2 ) }", {gridValue});
    }
    g->bLDblClick = actionBlock([s](const Kept&) { editFile(s->grid, Value(false), s->report); },
                                "{|| CRPEDIT( oBrw, .F., oReport ) }");
    g->CreateFromCode();
    // The third item stays in the rows but is not shown, so the header and width set for it above
    // go unseen.
    if (ui::TXBrwColumn* c = g->column(crpFree)) sendIf(ui::self(c), "Hide");
    return gridValue;
}

// CRPBROWSE(oReport)
Value browseFiles(const Value& report) {
    auto s = std::make_shared<ListState>();
    s->report = report;
    s->rows = copyOfRows(memberOf(report, "aFilesRpt"));
    // A report without files starts with its default row, so the list opens with something to
    // edit.
    if (s->rows.empty()) s->rows.append(Value(defaultRow(report)));
    // The help topic is shared by the whole program: it is put aside here and restored once the
    // dialog has ended.
    const Value topic = vx::cHelpTopic.value();
    vx::cHelpTopic.setValue(Value("CRYSTAL"_t));

    s->dialog = newObject("TDIALOG", {Value(0LL), Value(0LL), Value(25LL), Value(90LL),
                                      Value(shown("Archivos Crystal", 473)), Value(), Value(), Value(false),
                                      Value(), Value(), Value(), Value(), forms::callIfDefined("VXWNDMAIN")});
    s->grid = makeGrid(s);
    // Only the bar's buttons close the list.
    const Value valid = Value(Block::native(
        [weak = std::weak_ptr<ListState>(s)](Args) {
            const State state = weak.lock();
            // A state that is already gone lets the dialog close, as nothing could set the flag
            // any more.
            return Value(!state || state->mayClose);
        },
        "{|| lClose }"));
    // Builds the bar when the dialog starts, then makes the grid its client and has it laid out
    // again around both.
    const Value init = Value(Block::native(
        [weak = std::weak_ptr<ListState>(s)](Args) {
            if (const State state = weak.lock()) {
                putBar(state);
                setMemberOf(state->dialog, "oClient", state->grid);
                sendIf(state->dialog, "ReSize");
                sendIf(state->grid, "SetFocus");
            }
            return Value();
        },
        "{|| CRPPUTBAR( oDlg, oBrw, oReport ) }"));
    send(s->dialog, "Activate", {Value(), Value(), Value(), Value(true), valid, Value(true), init});
    vx::cHelpTopic.setValue(topic);

    // The grid's array comes first because editing and removing work on it; the state's rows serve
    // when there is no grid or it holds no array.
    const Array rows = gridOf(s->grid) && gridOf(s->grid)->aArrayData.value().isArray()
                           ? gridOf(s->grid)->aArrayData.value().array()
                           : s->rows;
    // Copied once more, so the report shares no row with the grid. An empty list is not stored
    // even when kept.
    if (s->kept && !rows.empty()) setMemberOf(report, "aFilesRpt", Value(copyOfRows(Value(rows))));
    // The blocks of the grid and the bar hold the state: what it holds goes with the dialog.
    s->dialog = s->grid = s->report = Value();
    s->rows = Array{};
    return Value();
}

} // namespace

void bindCrystalFiles(Runtime& rt) {
    rt.function("CRPBROWSE", &browseFiles);
    rt.function("CRPEDIT", &editFile);
    rt.function("CRPEDITBAR", &editBar);
    // CRPPUTBAR(oDlg, oGrid, oReport): a bar of the list's buttons over that grid.
    rt.function("CRPPUTBAR", [](Value dialog, Value grid, Value report) {
        // Called from a script, no dialog function owns this state: the blocks of the buttons keep
        // it alive after the call returns.
        auto s = std::make_shared<ListState>();
        s->dialog = std::move(dialog);
        s->grid = std::move(grid);
        s->report = std::move(report);
        return putBar(s);
    });
}

} // namespace reports
