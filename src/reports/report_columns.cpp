/*
 * Turns chosen fields into report columns and gives scripts their access to them. columnRowOf
 * reorders a picker's field row into a column row whose item slot is empty; newColumnItem later
 * creates the TCOL for it, asks the data dictionary for a number's decimals and lets fromRow
 * derive expression, picture, alignment and width from the type. Objects and dialogs are reached
 * by their registered names, so bindReportColumns has to run before any of this is used.
 */
#include "reports/report_columns.h"

#include "core/sql_literals.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "platform/xbase/binding.h"
#include "reports/calls.h"
#include "reports/reports.h"

#include <utility>

namespace reports {

using namespace xb;

// Keys are trimmed and in upper case, so lookups must be too. A blank table name or a failed read
// gives an empty map, and if a field is listed twice the later row wins.
std::map<Text, FieldSize> dictionaryFieldSizes(const Text& table) {
    std::map<Text, FieldSize> sizes;
    if (table.trimmed().empty()) return sizes;
    const Text sql = "SELECT CAM_NAME,CAM_LEN,CAM_DEC FROM VXCAMPOS WHERE CAM_TABLE="_t +
                     core::sqlLiteral(Value(table.trimmed().upper()));
    if (auto read = data::namedRowsOf(data::openDataSource(data::dictionaryDataSource()), sql))
        for (const Value& r : read->rows)
            sizes[textOf(r.array().at1(1)).trimmed().upper()] =
                FieldSize{number(r.array().at1(2), 0), number(r.array().at1(3), 0)};
    return sizes;
}

// Reads the whole table's fields on each call; for many fields of one table, call
// dictionaryFieldSizes once and search its map, as TRepCols::BuildArray does.
FieldSize dictionaryFieldSize(const Text& table, const Text& field) {
    const auto sizes = dictionaryFieldSizes(table);
    const auto found = sizes.find(field.trimmed().upper());
    return found == sizes.end() ? FieldSize{} : found->second;
}

// The elements must follow ColumnRow: {"SUELDO", "N", "SUE", "NOMINA", "Sueldo"} with length 10
// becomes {"SUE", "N", 10, "Sueldo", "SUELDO", "NOMINA", empty}. The description serves as the
// title.
Array columnRowOf(const Array& field, long long length) {
    return Array{field.at1(fldAlias), field.at1(fldType),  Value(length), field.at1(fldDescription),
                 field.at1(fldName),  field.at1(fldTable), Value()};
}

// Sets the defaults of a left-aligned text column first, then lets numbers, dates and logicals
// override them; other types keep the row's length and no picture.
void TCol::fromRow(const Array& row, long long decimals) {
    const Text alias = textOf(row.at1(colsAlias)).trimmed();
    const Text type = textOf(row.at1(colsType)).trimmed().upper();
    const long long length = number(row.at1(colsLength), 0);
    cExp = Value("oCursor:"_t + alias);
    cExp2 = Value(Text());
    cExp3 = Value(Text());
    cTitle1 = Value(textOf(row.at1(colsTitle)));
    cTitle2 = Value(Text(40, ' '));
    cType = Value(type);
    cField = Value(textOf(row.at1(colsField)));
    cTable = Value(textOf(row.at1(colsTable)));
    cPicture = Value(Text());
    nDec = Value(0LL);
    nLen = Value(length);
    nAling = Value(static_cast<long long>(alignLeft));
    lTotal = Value(false);
    if (type == "N") {
        nDec = Value(decimals);
        const Text picture = textOf(call("BUILDPICTURE", {Value(length), Value(decimals), Value(true)}));
        cPicture = Value(picture);
        nAling = Value(static_cast<long long>(alignRight));
        // The picture's length replaces the field's, as separators take room: a picture of
        // 999,999.99 gives 10.
        nLen = Value(static_cast<long long>(picture.size()));
    } else if (type == "D") {
        cPicture = Value("99/99/9999"_t);
        nLen = Value(10LL);
    } else if (type == "L") {
        // Wraps the expression built above, so alias ACTIVO gives IIF(oCursor:ACTIVO,"Si","No"),
        // whose longer answer has 2 characters.
        cExp = Value("IIF("_t + textOf(cExp()) + ",\"Si\",\"No\")");
        nLen = Value(2LL);
    }
    // The print width is the column's final length, so amounts and dates are never cut.
    nSize = nLen();
}

// Only creates the item; storing it in the row's colsItem slot is left to the caller. If TCOL
// answers an object of another class, it is returned unfilled.
Value newColumnItem(const Array& row, const Value& report) {
    Value item = call("TCOL");
    auto* column = dynamic_cast<TCol*>(item.object());
    if (!column) return item;
    column->oGenRep = report;
    const Text type = textOf(row.at1(colsType)).trimmed().upper();
    // A column row carries no decimals, so they come from the dictionary, and only numbers cost
    // that query.
    const long long decimals =
        type == "N" ? dictionaryFieldSize(textOf(row.at1(colsTable)), textOf(row.at1(colsField))).decimals
                    : 0;
    column->fromRow(row, decimals);
    return item;
}

bool TCol::Edit() {
    return isTrue(call("COLEDIT", {Value(static_cast<Object*>(this))}));
}

void bindReportColumns(Runtime& rt) {
    rt.defineClass<TCol>("TCOL")
        .member("oGenRep", &TCol::oGenRep)
        .member("cTitle1", &TCol::cTitle1)
        .member("cTitle2", &TCol::cTitle2)
        .member("cExp", &TCol::cExp)
        .member("cExp2", &TCol::cExp2)
        .member("cExp3", &TCol::cExp3)
        .member("cType", &TCol::cType)
        .member("cTable", &TCol::cTable)
        .member("cField", &TCol::cField)
        .member("cPicture", &TCol::cPicture)
        .member("nLen", &TCol::nLen)
        .member("nDec", &TCol::nDec)
        .member("nSize", &TCol::nSize)
        .member("nAling", &TCol::nAling)
        .member("lTotal", &TCol::lTotal)
        .method("Edit", &TCol::Edit)
        .method("End", &TCol::End);
    rt.defineClass<TRepCols>("TREPCOLS", "TREPSELECT")
        .member("aCols", &TRepCols::aCols)
        .member("oBrwC", &TRepCols::oBrwC)
        .method(
            "New", +[](TRepCols& c, const Value& report, bool dialog) { return c.New(report, dialog); },
            defaults(Value(), true))
        .method(
            "Dialog", +[](TRepCols& c) { return c.Dialog(); })
        .method(
            "BuildArray",
            +[](TRepCols& c, ByRef list) {
                // Scripts get the rebuilt list both in the variable passed by reference and as the
                // result.
                c.BuildArray();
                list.set(c.aCols());
                return c.aCols();
            })
        .method("EditCol", &TRepCols::EditCol, defaults(0, true))
        .method("BuildTCol", &TRepCols::BuildTCol)
        .method(
            "End", +[](TRepCols& c) {
                c.End();
                return Value();
            });
    // These names are what runByName and call look up, so they must match the strings used there.
    rt.function("COLDIALOG", &columnsDialog);
    rt.function("COLPUTBAR", &columnsBar);
    rt.function("COLEDIT", &editColumn);
    rt.function("PUTCOLEDIT", &columnDialogBar);
}

} // namespace reports
