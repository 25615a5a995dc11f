// SELSELECT(oRep, oGet, lUnused, cOperator, oGetDescri): the lookup of an expression's field
// among the report's chosen fields. The field is written "oCursor:" + its name in the query,
// appended after the operator when the get already holds text, else in its place; a description
// get receives the field's description. SELSELTAB(oRep) gives the lookup's rows: the name in the
// query, type, field, the table's description and the field's.
#include "reports/calls.h"
#include "reports/field_picker.h"
#include "ui/xbrowse.h"

#include <memory>
#include <utility>

namespace reports {

using namespace xb;

namespace {

// Columns of a lookup row, counted from 1 for at1(). The order must match the array built in
// lookupRows and the headers and widths in selectField.
enum LookupItem : std::size_t { lkAlias = 1, lkType, lkField, lkTable, lkDescription };

// Gives an empty array when the report is no object or its aSelect is no array, so a caller can
// test the result with empty() alone. The dictionary is queried again for each chosen row.
Array lookupRows(const Value& report) {
    Array rows;
    const Value chosen = report.isObject() ? send(report, "aSelect") : Value();
    if (!chosen.isArray()) return rows;
    for (const Value& row : chosen.array()) {
        // The picker keeps a blank placeholder row in an empty list; it is not a field and must
        // not be offered.
        if (!row.isArray() || isEmptyFieldRow(row)) continue;
        const Array r = row.array();
        const Text table = textOf(r.at1(fldTable)).trimmed();
        Text description = textOf(r.at1(fldDescription)).trimmed();
        // The dictionary's description, when it has one.
        for (const Value& field : dictionaryFields(table))
            if (textOf(field.array().at1(fldName)).trimmed().upper() ==
                textOf(r.at1(fldName)).trimmed().upper())
                description = textOf(field.array().at1(fldDescription));
        rows.append(Value(Array{Value(textOf(r.at1(fldAlias)).trimmed()), r.at1(fldType),
                                Value(textOf(r.at1(fldName)).trimmed()),
                                Value(textIn(call("GETTABLENAME", {Value(table)}))), Value(description)}));
    }
    return rows;
}

// Fills with spaces up to `size` and never cuts: "AB" to 5 gives "AB" and three spaces, while a
// longer text comes back whole.
Text padded(Text text, std::size_t size) {
    if (text.size() < size) text += Text(size - text.size(), ' ');
    return text;
}

// The chosen row written into the gets.
void writeChoice(const Array& row, const Value& get, const Text& op, const Value& descriptionGet) {
    if (get.isObject()) {
        const Text current = textOf(send(get, "VarGet"));
        const Text field = "oCursor:"_t + textOf(row.at1(lkAlias)).trimmed();
        const Text kept = current.trimmed();
        // With "oCursor:A" held, operator "+" and alias B, the result is "oCursor:A+oCursor:B".
        // The operator goes in untrimmed, so its own spaces stay; a blank operator makes the field
        // replace what was held.
        const Text text = !kept.empty() && !op.trimmed().empty() ? kept + op + field : field;
        // Padded to the length held before, trailing spaces included, so a short field does not
        // shrink the get's text.
        send(get, "VarPut", {Value(padded(text, current.size()))});
        send(get, "Refresh");
        send(get, "SetFocus");
    }
    // Independent of the first get: the description is written even when `get` is no object, and
    // it replaces the old text.
    if (descriptionGet.isObject()) {
        const Text current = textOf(send(descriptionGet, "VarGet"));
        send(descriptionGet, "VarPut",
             {Value(padded(textOf(row.at1(lkDescription)).trimmed(), current.size()))});
        send(descriptionGet, "Refresh");
    }
}

// Returns true when a row was accepted and written into the gets, false when the dialog was left
// or had no fields to offer.
Value selectField(const Value& report, const Value& get, const Value&, const Value& opValue,
                  const Value& descriptionGet) {
    Array rows = lookupRows(report);
    // Taken before the placeholder goes in, because afterwards the list is no longer empty; the
    // accept block uses it to refuse the blank row.
    const bool none = rows.empty();
    if (none) rows.append(Value(emptyFieldRow(5)));
    std::vector<Value> dialogArgs(16);
    dialogArgs[2] = Value(22);
    dialogArgs[3] = Value(86);
    dialogArgs[4] = Value("Campos del Query [SELECT] "_t);
    const Value dialog = newObject("TDIALOG", std::move(dialogArgs));
    const Value gridValue = call("TXBROWSE");
    send(gridValue, "New", {dialog});
    auto* g = dynamic_cast<ui::TXBrowse*>(gridValue.object());
    g->SetArray(Value(rows), Value(false));
    const Text headers[] = {"Campo\r\nQuery"_t, "Ti\r\npo"_t, "Campo\r\nTabla"_t, "Tabla\r\nOrigen"_t,
                            "Descripción\r\ndel Campo"_t};
    const long long widths[] = {110, 30, 110, 150, 250};
    for (long long i = 1; i <= 5; ++i)
        if (ui::TXBrwColumn* c = g->column(i)) {
            c->cHeader = Value(headers[i - 1]);
            c->nWidth = Value(widths[i - 1]);
        }
    g->nHeaderLines = Value(2LL);
    g->lRecordSelector = Value(false);
    g->nMarqueeStyle = Value(3LL);
    // Pixels: the top of 56 leaves room for the 46-high bar, and the bottom and right come from
    // the dialog's 22 rows and 86 columns, 22 * 16 - 40 = 312 and 86 * 8 - 14 = 674.
    g->nTop = 56;
    g->nLeft = 6;
    g->nBottom = 22 * 16 - 40;
    g->nRight = 86 * 8 - 14;
    // Shared between this function and the accept block; it stays NIL unless a real row is
    // accepted, and that is how leaving is told from choosing.
    auto chosen = std::make_shared<Value>();
    // Serves both the double click and the "Aceptar" button. The row is read before the dialog is
    // ended, while the grid still has its position.
    const Value accept = keptBlock(
        [chosen, none](Args, const Kept& kept) {
            auto* grid = dynamic_cast<ui::TXBrowse*>(kept[0].object());
            if (grid && !none && grid->aArrayData.value().isArray())
                *chosen = grid->aArrayData.value().array().at1(std::size_t(TRepSelect::currentRow(kept[0])));
            send(kept[1], "End");
            return Value();
        },
        "{|| lOk := .T., oDlg:End() }", {gridValue, dialog});
    g->bLDblClick = accept;
    g->CreateFromCode();
    // Builds the bar when the dialog starts. The kept values are used by index: 0 the dialog, 1
    // the accept block, 2 the leaving block, 3 the grid, so the list below must keep that order.
    const Value init = keptBlock(
        [](Args, const Kept& kept) {
            const Value bar = newObject("TBAR", {kept[0], Value(56LL), Value(46LL), Value(true)});
            auto button = [&bar](const char* bitmap, const Text& caption, const Text& tip,
                                 const Value& action) {
                const Value b = call("TBTNBMP");
                send(b, "NewBar",
                     {Value("BITMAPS\\"_t + Text(bitmap)), Value(caption), Value(tip), bar, action});
            };
            button("xSave.BMP", "Aceptar"_t, "Seleccionar Campo"_t, kept[1]);
            button("xSalir.BMP", "Salir"_t, "Salir"_t, kept[2]);
            send(kept[3], "SetFocus");
            return Value();
        },
        "{|| SelPutBar( oDlg ) }",
        {dialog, accept,
         keptBlock(
             [](Args, const Kept& kept) {
                 send(kept[0], "End");
                 return Value();
             },
             "{|| oDlg:End() }", {dialog}),
         gridValue});
    // `chosen` is read right after this call, so the code counts on Activate returning once the
    // dialog has ended.
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    if (!chosen->isArray()) return Value(false);
    writeChoice(chosen->array(), get, textOf(opValue), descriptionGet);
    return Value(true);
}

} // namespace

// SELSELTAB is lookupRows itself, so scripts get the same rows as the dialog, without its
// placeholder.
void bindFieldLookup(Runtime& rt) {
    rt.function("SELSELECT", &selectField);
    rt.function("SELSELTAB", &lookupRows);
}

} // namespace reports
