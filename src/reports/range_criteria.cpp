// The range and criteria items: made for a chosen row with the dictionary's defaults (lookup
// action, coded options, zero-filled codes, declared size and picture), and the pickers that
// register themselves in the report so that building can reach their grids.
#include "reports/range_criteria.h"

#include "core/messages.h"
#include "data/open_table.h"
#include "data/table.h"
#include "reports/calls.h"
#include "reports/reports.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <utility>

namespace reports {

using namespace xb;

namespace {

// buildItem and buildAllItems both read the report's list through this name, so a row number
// passed from one to the other counts in the same list.
const char* listName(bool criteria) {
    return criteria ? "aCriterio" : "aRango";
}

} // namespace

// Both names are trimmed before GETOPTIONS sees them. An answer that is not an array becomes an
// empty one, so callers only need to test empty().
Array optionTexts(const Value& table, const Value& field) {
    const Value options =
        call("GETOPTIONS", {Value(textOf(table).trimmed()), Value(textOf(field).trimmed())});
    return options.isArray() ? options.array() : Array{};
}

// Fills the item in a fixed order: names first, then options and action, then length and decimals,
// and the picture last, because each stage reads what the earlier ones set. If the class call
// yields no item, that value goes back untouched, so callers check with itemOf.
Value newItem(bool criteria, const Value& report, const Array& row) {
    Value made = call(criteria ? "TCRI" : "TRGO");
    auto* item = itemOf(made);
    if (!item) return made;
    Ref<Object> hold(item);
    item->oGenRep = report;
    item->cField = Value(textOf(row.at1(fldName)).trimmed());
    item->cTitle = Value(textOf(row.at1(fldDescription)).trimmed());
    item->cType = Value(textOf(row.at1(fldType)).trimmed().upper());
    item->cTable = Value(textOf(row.at1(fldTable)).trimmed());
    const Array options = optionTexts(item->cTable(), item->cField());

    // The installation's default lookup action, else the coded options' list.
    const Value action =
        runByName(criteria ? "REPEDTCRI" : "REPEDTRGO", {Value(), made, Value(true), Value(false)});
    // A default action that is blank counts as none: a field with coded options then becomes a
    // COMBOBOX, and one without keeps the empty action it was made with.
    if (textIn(action).trimmed().empty()) {
        if (!options.empty()) {
            item->cAction = Value("COMBOBOX"_t);
            item->lList = Value(true);
            item->nEditType = Value(2LL);
        }
    } else {
        // Stored as it was answered; only the test above trims.
        item->cAction = Value(textIn(action));
    }
    if (criteria) {
        // Reached with an empty action only when there was neither a default action nor an option
        // to list, so an installation default for a logical criterion wins over this one.
        if (textIn(item->cAction()).trimmed().empty() && textIn(item->cType()) == "L") {
            item->cAction = Value(R"(COMBO_LOG("Si","No","Todos"))"_t);
            item->lList = Value(true);
            item->nEditType = Value(2LL);
        }
        item->lList = Value(!options.empty());
    }

    item->lZero = Value(isTrue(call("FIELDZERO", {item->cTable(), item->cField()})));
    // Names are compared trimmed and in upper case. When no column matches, length and decimals
    // keep the 0 they were made with.
    for (const Value& column : data::tableStructure(textIn(item->cTable())))
        if (column.isArray() &&
            textOf(column.array().at1(data::colName)).trimmed().upper() == textIn(item->cField()).upper()) {
            item->nLen = Value(number(column.array().at1(data::colLength), 0));
            item->nDec = Value(number(column.array().at1(data::colDecimals), 0));
        }
    // Has to follow the loop above, since the picture is built from nLen and nDec. Other types
    // keep their empty picture.
    if (textIn(item->cType()) == "N")
        item->cPicture = Value(textIn(call("BUILDPICTURE", {item->nLen(), item->nDec(), Value(true)})));
    return made;
}

// Finds the row in one of two ways: a positive n picks it from the report's list, anything else
// (Nil, 0, a text) means the current row of the open picker. Without a usable row, for example
// with no n and no picker, the answer is Nil and nothing is changed.
Value buildItem(bool criteria, const Value& report, bool edit, const Value& n) {
    if (!report.isObject()) return Value();
    Ref<Object> holdReport(report.object());
    const Value list = send(report, listName(criteria));
    // TRepItems::New stores the picker in this member of the report. If it holds something else,
    // picker is null and the steps below that need one are skipped.
    TRepItems* picker = pickerOf(send(report, criteria ? "oCriterio" : "oRango"));
    Ref<Object> holdPicker(picker);
    Value rowValue;
    long long at = n.isNumber() ? n.integer() : 0;
    if (at > 0) {
        if (list.isArray()) rowValue = list.array().at1(std::size_t(at));
    } else if (picker) {
        Array shown = picker->chosen()().isArray() ? picker->chosen()().array() : Array{};
        const long long current = TRepSelect::currentRow(picker->oBrwB());
        if (shown.empty() || isEmptyFieldRow(shown.at1(std::size_t(current)))) {
            picker->Select(false);
            // Select changes the chosen rows, so the list is read again here, and the grid's
            // current row is asked for again below rather than reusing `current`.
            shown = picker->chosen()().array();
        }
        rowValue = shown.at1(std::size_t(TRepSelect::currentRow(picker->oBrwB())));
    }
    if (!rowValue.isArray() || isEmptyFieldRow(rowValue)) return Value();
    Array row = rowValue.array();
    // Rows may arrive shorter than the item's column; they are widened with Nil so that both
    // at1(fldItem) and row[fldItem - 1], the same cell counted from 1 and from 0, exist.
    while (row.size() < fldItem)
        row.append(Value());
    Value item = row.at1(fldItem);
    bool isNew = false;
    // A row that already carries an item keeps it: a second call for the same row returns the same
    // item with isNew false, and its settings are not reset to defaults.
    if (!itemOf(item)) {
        item = newItem(criteria, report, row);
        isNew = true;
        row[fldItem - 1] = item;
        // Reads the row from the report's list once more after newItem has run. If what stands
        // there differs from the row just changed, it receives the item too, so that the list and
        // the caller share one item.
        if (at > 0 && list.isArray()) {
            const Value stored = list.array().at1(std::size_t(at));
            if (stored.isArray() && !(stored.array() == row)) {
                Array s = stored.array();
                while (s.size() < fldItem)
                    s.append(Value());
                s[fldItem - 1] = item;
            }
        }
    }
    // The item reaches the open picker through its member.
    if (itemOf(item))
        setMemberOf(item, criteria ? "oCriterio" : "oRango",
                    picker ? Value(static_cast<Object*>(picker)) : Value());
    // The item is already in its row by now, so leaving the dialog without saving still leaves an
    // item with defaults there. The dialog's answer is not used.
    if (edit) runByName(criteria ? "CRIEDIT" : "RGOEDIT", {item, Value(isNew)});
    if (picker && picker->oBrwB().isObject()) send(picker->oBrwB(), "Refresh");
    return item;
}

// Passes each row by number, counting from 1, so the picker's current row plays no part. Rows with
// an item keep it, and an empty placeholder gets none.
void buildAllItems(bool criteria, const Value& report) {
    if (!report.isObject()) return;
    const Value list = send(report, listName(criteria));
    if (!list.isArray()) return;
    for (std::size_t n = 1; n <= list.array().size(); ++n)
        buildItem(criteria, report, false, Value(static_cast<long long>(n)));
}

// Array variables here are handles to the list itself, which is why appending to `rows` is enough
// and nothing is stored back into the picker.
void duplicateCriterion(TRepCri& picker) {
    Ref<Object> hold(&picker);
    if (!picker.aCriterio().isArray()) return;
    Array rows = picker.aCriterio().array();
    const long long at = TRepSelect::currentRow(picker.oBrwB());
    const Value current = rows.at1(std::size_t(at));
    if (!current.isArray() || isEmptyFieldRow(current)) return;
    // With Nil for n, buildItem works on the current row of the picker registered in the report
    // and makes its item if it has none, so there is an item to take the operator.
    const Value item = buildItem(true, picker.oGenRep(), false, Value());
    if (TRangeItem* i = itemOf(item)) i->cOperator = Value("Or"_t);
    Array copy = current.array().shallowCopy();
    while (copy.size() < fldItem)
        copy.append(Value());
    // The shallow copy still points to the first row's item. It is replaced by a new one, or else
    // editing either row would change both. The new item starts from defaults: its operator is
    // "And" and values typed for the original are not carried over. With three rows and the second
    // current, the copy becomes the fourth.
    copy[fldItem - 1] = newItem(true, picker.oGenRep(), copy);
    rows.append(Value(copy));
    picker.refreshGrids();
}

// ---- The pickers ----

Value TRepItems::New(const Value& report) {
    Ref<Object> hold(this);
    oGenRep = report;
    nTable = Value(4LL);
    // Must come before Dialogx: while the dialog is open, buildItem finds the picker only through
    // this member of the report.
    if (report.isObject())
        send(report, criteria() ? "oCriterio" : "oRango", {Value(static_cast<Object*>(this))});
    TRepOrderBy::BuildArray();
    Dialogx();
    return Value(static_cast<Object*>(this));
}

void TRepItems::End() {
    TRepOrderBy::End();
    oBtnSel = Value();
}

TRepRgo::TRepRgo() {
    cTitle = Value(core::translate(" RANGO "_t, 813));
}

// Goes through the runtime by name, to the function bindRangeCriteria registers, and answers
// whether the step was accepted.
Value TRepRgo::Dialogx() {
    return runByName("RGODIALOG", {oGenRep(), Value(static_cast<Object*>(this))});
}

// Works on the report's list, not on the picker's, so the chosen rows must have been sent to the
// report first, as keepItems does.
void TRepRgo::BuildAll() {
    runByName("RGOBUILDALL", {oGenRep()});
}

TRepCri::TRepCri() {
    cTitle = Value(core::translate(" CRITERIO "_t, 817));
}

Value TRepCri::Dialogx() {
    return runByName("CRIDIALOG", {oGenRep(), Value(static_cast<Object*>(this))});
}

void TRepCri::BuildAll() {
    runByName("CRIBUILDALL", {oGenRep()});
}

// ---- The script face ----

namespace {

// First half of the members shared by TRGO and TCRI. bindRangeCriteria adds each class's own
// members between this call and itemTail, so a member added here comes before them.
template <class C, class B> B& itemMembers(B& b, Field<Value> C::*picker, const char* pickerName) {
    b.member("oGenRep", &C::oGenRep)
        .member("oBtnBajar", &C::oBtnBajar)
        .member("oBtnSubir", &C::oBtnSubir)
        .member(pickerName, picker)
        .member("cTitle", &C::cTitle)
        .member("cType", &C::cType)
        .member("cTable", &C::cTable)
        .member("cField", &C::cField)
        .member("cPicture", &C::cPicture)
        .member("cValid", &C::cValid)
        .member("cAction", &C::cAction)
        .member("cWhen", &C::cWhen)
        .member("cOperator", &C::cOperator);
    return b;
}

template <class C, class B> B& itemTail(B& b) {
    b.member("nLen", &C::nLen)
        .member("nDec", &C::nDec)
        .member("nEditType", &C::nEditType)
        .member("nAling", &C::nAling)
        .member("lZero", &C::lZero)
        .member("lList", &C::lList)
        .member("lTitle", &C::lTitle)
        .member("lEmpty", &C::lEmpty)
        .member("aEditListTxt", &C::aEditListTxt)
        .member("aEditListBound", &C::aEditListBound);
    return b;
}

// Dialogx, BuildAll and End are wrapped in lambdas that call the picker's virtual methods; End
// returns nothing in C++, so its wrapper answers Nil.
template <class C, class B> B& pickerFace(B& b, Field<Value> C::*list, const char* listName) {
    b.member(listName, list)
        .member("lCancel", &C::lCancel)
        .member("oBtnSel", &C::oBtnSel)
        .method("New", &C::New)
        .method(
            "Dialogx", +[](C& p) { return p.Dialogx(); })
        .method(
            "BuildAll", +[](C& p) { p.BuildAll(); })
        .method(
            "End", +[](C& p) {
                p.End();
                return Value();
            });
    return b;
}

} // namespace

// The names registered here are the ones used elsewhere as strings, in runByName, call and the
// step's bar. Renaming one means changing those strings too, as the compiler does not check them.
void bindRangeCriteria(Runtime& rt) {
    auto range = rt.defineClass<TRgo>("TRGO");
    itemMembers<TRgo>(range, &TRgo::oRango, "oRango")
        .member("cMsg", &TRgo::cMsg)
        .member("uRgoIni", &TRgo::uRgoIni)
        .member("uRgoFin", &TRgo::uRgoFin)
        .member("cRgoOpe", &TRgo::cRgoOpe)
        .member("cRgoIni", &TRgo::cRgoIni)
        .member("cRgoFin", &TRgo::cRgoFin);
    itemTail<TRgo>(range)
        .method(
            "Edit",
            +[](TRgo&) {
                call("MSGALERT", {Value("edit"_t)});
                return Value();
            })
        .method(
            "End", +[](TRgo&) { return Value(); });

    auto criterion = rt.defineClass<TCri>("TCRI");
    itemMembers<TCri>(criterion, &TCri::oCriterio, "oCriterio")
        .member("cRelation", &TCri::cRelation)
        .member("cMsg", &TCri::cMsg)
        .member("uCRIIni", &TCri::uCRIIni)
        .member("uCRIFin", &TCri::uCRIFin)
        .member("cCRIOpe", &TCri::cCRIOpe)
        .member("cCriIni", &TCri::cCriIni);
    itemTail<TCri>(criterion).method(
        "End", +[](TCri&) { return Value(); });

    auto ranges = rt.defineClass<TRepRgo>("TREPRGO", "TREPORDERBY");
    pickerFace<TRepRgo>(ranges, &TRepRgo::aRango, "aRango");
    auto criteria = rt.defineClass<TRepCri>("TREPCRI", "TREPORDERBY");
    pickerFace<TRepCri>(criteria, &TRepCri::aCriterio, "aCriterio");

    // The step dialog calls this with only the report and True; buildItem then falls back on the
    // picker's current row.
    rt.function("RGOBUILD", [](const Value& report, bool edit, const Value& n) {
        return buildItem(false, report, edit, n);
    });
    rt.function("CRIBUILD", [](const Value& report, bool edit, const Value& n) {
        return buildItem(true, report, edit, n);
    });
    rt.function("RGOBUILDALL", [](const Value& report) {
        buildAllItems(false, report);
        return Value();
    });
    rt.function("CRIBUILDALL", [](const Value& report) {
        buildAllItems(true, report);
        return Value();
    });
    rt.function("RGOEDIT", [](const Value& item, bool isNew) { return editItem(item, isNew); });
    rt.function("CRIEDIT", [](const Value& item, bool isNew) { return editItem(item, isNew); });
    rt.function("RGODIALOG", &rangeDialog);
    rt.function("CRIDIALOG", &criteriaDialog);
    rt.function("RGOPUTBAR", &pickerBar);
    rt.function("CRIPUTBAR", &pickerBar);
    bindItemDialogs(rt);
}

} // namespace reports
