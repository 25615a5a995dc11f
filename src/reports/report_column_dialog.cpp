// The column dialog COLEDIT: the field a column shows (read only), and what the user sets of it:
// two title lines, three expressions (each may take a field of the query through SELSELECT), the
// picture, the print width, the alignment and, for numbers, the total. "Grabar" stores them in the
// TCOL; "Salir" leaves it as it was.
#include "forms/settings.h"
#include "reports/calls.h"
#include "reports/dialog_fields.h"
#include "reports/report_columns.h"

namespace reports {

using namespace xb;

namespace {

// State of one open dialog, shared between editColumn and the save block. The entries edit the
// Held copies, so the TCOL in item is untouched until saveColumn runs; saved then becomes
// editColumn's answer.
struct ColumnEdit {
    Value item, dialog;
    std::vector<Value> gets;
    Held title1, title2, exp1, exp2, exp3, picture, width, alignment, total;
    bool saved = false;
};
using Edit = std::shared_ptr<ColumnEdit>;

// PADR fills short text with blanks and cuts longer text to width, so width is also the most an
// entry can hold: a title of 45 characters opens as its first 40. saveColumn trims the blanks off
// again.
Value padded(const Value& v, long long width) {
    return call("PADR", {Value(textOf(v)), Value(width)});
}

void saveColumn(const Edit& e) {
    // Assign moves what is still in an entry's edit buffer to its held value, so it has to come
    // before any of the reads below.
    for (const Value& get : e->gets)
        sendIf(get, "Assign");
    auto trimmed = [](const Held& h) { return Value(textOf(*h).trimmed()); };
    send(e->item, "cTitle1", {trimmed(e->title1)});
    send(e->item, "cTitle2", {trimmed(e->title2)});
    send(e->item, "cExp", {trimmed(e->exp1)});
    send(e->item, "cExp2", {trimmed(e->exp2)});
    send(e->item, "cExp3", {trimmed(e->exp3)});
    send(e->item, "cPicture", {trimmed(e->picture)});
    send(e->item, "nSize", {Value(number(*e->width, 0))});
    // Keeps the alignment within the three options: 0 is stored as 1 (right), 7 as 3 (left).
    send(e->item, "nAling", {Value(std::clamp<long long>(number(*e->alignment, alignLeft), 1, 3))});
    send(e->item, "lTotal", {Value(isTrue(*e->total))});
    // Set before the dialog ends, because editColumn reads it as soon as Activate returns.
    e->saved = true;
    sendIf(e->dialog, "End");
}

} // namespace

// Run by name as PUTCOLEDIT, hence outside the unnamed namespace. It receives saving as a block,
// so a replacement bar needs to know nothing of ColumnEdit.
Value columnDialogBar(const Value& dialog, const Value& save) {
    return saveOrLeaveBar(dialog, save, 40LL, 40LL);
}

namespace {

// The column's values, each held for its field while the dialog edits it.
void holdColumnValues(ColumnEdit& e, const Value& item) {
    e.item = item;
    e.title1 = held(padded(memberOf(item, "cTitle1"), 40));
    e.title2 = held(padded(memberOf(item, "cTitle2"), 40));
    e.exp1 = held(padded(memberOf(item, "cExp"), 80));
    e.exp2 = held(padded(memberOf(item, "cExp2"), 80));
    e.exp3 = held(padded(memberOf(item, "cExp3"), 80));
    e.picture = held(padded(memberOf(item, "cPicture"), 30));
    e.width = held(Value(number(memberOf(item, "nSize"), 0)));
    e.alignment = held(Value(std::clamp<long long>(number(memberOf(item, "nAling"), alignLeft), 1, 3)));
    e.total = held(Value(isTrue(memberOf(item, "lTotal"))));
}

// The field the column is over, shown and not edited here.
void columnField(const Value& d, const Value& item, const Text& type) {
    newObject("TGROUP",
              {Value(48LL), Value(8LL), Value(132LL), Value(624LL), Value(" Datos del Campo "_t), d});
    const Text table = textOf(memberOf(item, "cTable")).trimmed();
    const Value tableName = call("GETTABLENAME", {Value(table)});
    dialogLabel(d, 70, 20, "Tabla: "_t, 50);
    // A table with no descriptive name is shown under its own stored name.
    dialogLabel(d, 70, 72, textOf(tableName).trimmed().empty() ? table : textOf(tableName).trimmed(), 230);
    dialogLabel(d, 70, 320, "Campo: "_t, 50);
    dialogLabel(d, 70, 372, textOf(memberOf(item, "cField")).trimmed(), 230);
    dialogLabel(d, 100, 20, "Tipo: "_t, 50);
    dialogLabel(d, 100, 72, type, 40);
    dialogLabel(d, 100, 160, "Lon: "_t, 40);
    // The length here and the decimals below get holders of their own that ColumnEdit does not
    // keep, so saveColumn never writes them back.
    dialogEntry(d, 98, 202, 50, held(Value(number(memberOf(item, "nLen"), 0))), "999"_t, true);
    dialogLabel(d, 100, 320, "Dec: "_t, 40);
    dialogEntry(d, 98, 362, 40, held(Value(number(memberOf(item, "nDec"), 0))), "99"_t, true);
}

// The titles, expressions (each with its lookup button) and picture, then the width.
void columnLines(ColumnEdit& e, const Value& report) {
    const Value& d = e.dialog;
    struct Line {
        const char* caption;
        Held value;
        long long width;
        bool lookUp;
    };
    // The order matters: the first line's entry gets the focus when the dialog opens, and the
    // width field below counts on the picture being the sixth line.
    const Line lines[] = {{"Título [1]: ", e.title1, 330, false}, {"Título [2]: ", e.title2, 330, false},
                          {"Expresión [1]: ", e.exp1, 440, true}, {"Expresión [2]: ", e.exp2, 440, true},
                          {"Expresión [3]: ", e.exp3, 440, true}, {"Formato: ", e.picture, 250, false}};
    long long top = 144;
    for (const Line& line : lines) {
        dialogLabel(d, top + 2, 12, Text::fromUtf8(line.caption), 110);
        const Value get = dialogEntry(d, top, 124, line.width, line.value);
        // Each entry the user can type in must be in gets, or saveColumn would miss its pending
        // text.
        e.gets.push_back(get);
        // The block keeps this line's own entry and hands it to SELSELECT, so each button serves
        // the expression beside it.
        if (line.lookUp)
            newObject("TBUTTON", {Value(top), Value(568LL), Value(26LL), Value(22LL), Value("..."_t), d,
                                  actionBlock(
                                      [report](const Kept& k) {
                                          call("SELSELECT", {report, k.at(0), Value(false), Value(Text())});
                                      },
                                      "{|| SELSELECT( oGenRep, oGet, .F., '' ) }", {get})});
        top += 30;
    }
    // The width shares the picture's row: lines start at 144 and step by 30, so the sixth is at
    // 144 + 5 * 30 = 294. The picture entry ends at 124 + 250 = 374, left of this label at 396.
    // Adding or moving lines means changing the 5 here and the 6 in columnAlignmentAndTotal.
    dialogLabel(d, 146 + 5 * 30, 396, "Ancho: "_t, 50);
    e.gets.push_back(dialogEntry(d, 144 + 5 * 30, 448, 50, e.width, "999"_t));
}

// The alignment and, for a number, the total.
void columnAlignmentAndTotal(const ColumnEdit& e, const Text& type) {
    const Value& d = e.dialog;
    const long long top = 144 + 6 * 30 + 6;
    // The held number is the option's position, so the captions must keep the order of Alignment:
    // right 1, centre 2, left 3.
    newObject("TRADMENU", {Value(top), Value(124LL),
                           Value(Array{Value("&Derecha"_t), Value("&Centro"_t), Value("&Izquierda"_t)}),
                           heldBlock(e.alignment), d, Value(120LL), Value(24LL)});
    const Value total = dialogCheckBox(d, top, 320, 120, "Totalizar"_t, e.total);
    // The held total is not cleared for other types; saving writes back the value the column came
    // with.
    if (type != "N") sendIf(total, "Disable");
}

} // namespace

// Answers true only when the column was saved; a value that is no object, or leaving without
// saving, gives false.
bool editColumn(const Value& item) {
    if (!item.isObject()) return false;
    // Keeps the column alive while the dialog runs, whatever happens meanwhile to the row that
    // holds it.
    Ref<Object> hold(item.object());
    auto e = std::make_shared<ColumnEdit>();
    holdColumnValues(*e, item);
    const Value report = memberOf(item, "oGenRep");
    const Text type = textOf(memberOf(item, "cType")).trimmed().upper();

    const Value pane = forms::vx::nGris2.value().isNumber() ? forms::vx::nGris2.value() : Value();
    e->dialog =
        newObject("TDIALOG", {Value(0LL), Value(0LL), Value(430LL), Value(640LL),
                              Value("Definición de Columna "_t), Value(), Value(), Value(false), Value(),
                              Value(), pane, Value(), forms::callIfDefined("VXWNDMAIN"), Value(true)});
    const Value& d = e->dialog;
    columnField(d, item, type);
    columnLines(*e, report);
    columnAlignmentAndTotal(*e, type);

    // The dialog's bar keeps this block and ColumnEdit keeps the dialog, so a strong pointer here
    // would close a reference cycle. The local e keeps the state alive while the dialog is open.
    const Value save = actionBlock(
        [weak = std::weak_ptr<ColumnEdit>(e)](const Kept&) {
            if (const Edit edit = weak.lock()) saveColumn(edit);
        },
        "{|| ColSave( oDlg ) }");
    // The bar is built when the dialog starts, through its script name, and the focus then goes to
    // the first title.
    const Value init = keptBlock(
        [](Args, const Kept& k) {
            call("PUTCOLEDIT", {k.at(0), k.at(1)});
            sendIf(k.at(2), "SetFocus");
            return Value(false); // the focus stays where it was put
        },
        "{|| PUTCOLEDIT( oDlg, bSave ) }", {d, save, e->gets.front()});
    // Activated as a modal dialog: it returns once the dialog has closed, which is why saved can
    // be read right after it.
    send(d, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    const bool saved = e->saved;
    // Lets go of the entries, dialog and column, which refer to one another through their blocks.
    // d is a reference to e->dialog, so it is empty too from here on.
    e->gets.clear();
    e->dialog = e->item = Value();
    return saved;
}

} // namespace reports
