// The two-list pickers' script face: TREPSELECT and TREPORDERBY, the fields and order steps'
// dialogs and bars, SELSWAP, and the small VALEXP and COMBO_LOG that the items' dialogs use.
#include "data/values.h"
#include "platform/xbase/binding.h"
#include "reports/calls.h"
#include "reports/field_picker.h"
#include "reports/reports.h"

#include <utility>

namespace reports {

using namespace xb;

namespace {

// Registers the script names for the data members declared in TRepSelect itself. The same binder
// is handed back, so the caller can chain its methods onto the result.
template <class C, class B> B& pickerMembers(B& b) {
    b.member("aTodos", &C::aTodos)
        .member("aCampos", &C::aCampos)
        .member("aSelect", &C::aSelect)
        .member("aFields", &C::aFields)
        .member("aTablas", &C::aTablas)
        .member("aEmptyA", &C::aEmptyA)
        .member("aEmptyB", &C::aEmptyB)
        .member("oBrwB", &C::oBrwB)
        .member("oBrwA", &C::oBrwA)
        .member("oBar", &C::oBar)
        .member("oGenRep", &C::oGenRep)
        .member("oCbxTab", &C::oCbxTab)
        .member("oSayCampo", &C::oSayCampo)
        .member("cTitle", &C::cTitle)
        .member("cTable", &C::cTable)
        .member("nTable", &C::nTable)
        .member("lSeguir", &C::lSeguir)
        .member("lCerrar", &C::lCerrar)
        .member("lRegresar", &C::lRegresar)
        .member("lAceptar", &C::lAceptar);
    return b;
}

} // namespace

// TREPORDERBY names TREPSELECT as its parent by text, so the parent class is defined first.
void bindFieldPickers(Runtime& rt) {
    auto select = rt.defineClass<TRepSelect>("TREPSELECT");
    // Dialog, BuildArray and End go through small functions that call the virtual method on the
    // object, so a subclass's override runs. Unique compares slots 1 and 4 by default, the field's
    // name and its table: a row CODE of table A is dropped for an excluded CODE of A, but stays
    // when the excluded CODE belongs to table B.
    pickerMembers<TRepSelect>(select)
        .method("New", &TRepSelect::New)
        .method(
            "Dialog", +[](TRepSelect& p) { return p.Dialog(); })
        .method(
            "BuildArray", +[](TRepSelect& p) { p.BuildArray(); })
        .method("SeekName", &TRepSelect::SeekName)
        .method("ChangeTable", &TRepSelect::ChangeTable)
        .method("Select", &TRepSelect::Select, defaults(false))
        .method("UnSelect", &TRepSelect::UnSelect, defaults(false))
        .method("ViewFields", &TRepSelect::ViewFields)
        .method("Unique", &TRepSelect::Unique, defaults(Array{}, Array{}, 1, 4))
        .method("SWAPLINE", &TRepSelect::SWAPLINE, defaults(Value(), false))
        .method(
            "End", +[](TRepSelect& p) {
                p.End();
                return Value();
            });

    rt.defineClass<TRepOrderBy>("TREPORDERBY", "TREPSELECT")
        .member("aOrderBy", &TRepOrderBy::aOrderBy)
        .member("aCols", &TRepOrderBy::aCols)
        .member("aFields", &TRepOrderBy::aFields)
        .member("oBrwC", &TRepOrderBy::oBrwC)
        .member("oDlg", &TRepOrderBy::oDlg)
        .method("New", &TRepOrderBy::New)
        .method(
            "BuildArray",
            +[](TRepOrderBy& p, ByRef list) {
                // The rows are built in a local value and then handed over twice, through the
                // caller's variable and as the result. What the variable held before is not passed
                // to BuildArray.
                Value rows;
                p.BuildArray(rows);
                list.set(rows);
                return rows;
            })
        .method(
            "Dialog", +[](TRepOrderBy& p) { return p.Dialog(); })
        .method(
            "End", +[](TRepOrderBy& p) {
                p.End();
                return Value();
            });

    rt.function("SELDIALOG", &fieldsDialog);
    rt.function("ORDDIALOG", &orderDialog);
    // Both bar names lead to one function, since the picker's step decides which buttons appear.
    // They stay separate names because each step looks its bar up by its own, so one can be
    // replaced without the other.
    rt.function("SELPUTBAR", &pickerBar);
    rt.function("ORDPUTBAR", &pickerBar);
    rt.function("SELSWAP", [](const Value& grid, bool up) {
        swapRows(grid, up);
        return Value();
    });
    // An expression of a range's or criterion's value is taken as written.
    rt.function("VALEXP", [](const Value&) { return true; });
    // Answers its three arguments as one array, in the order given.
    rt.function("COMBO_LOG", [](Value a, Value b, Value c) {
        return Array{std::move(a), std::move(b), std::move(c)};
    });
    bindFieldLookup(rt);
}

} // namespace reports
