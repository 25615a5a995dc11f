// TGENREP's script face, in the class's declaration order: its members, then its operations in
// slot order. The operations that hand work to the installation go to its report scripts by name;
// the design steps and the run window are classes of their own, reached by name, so that one not
// yet there is the script error of a missing class. Also TCQUERY.
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/setting.h"
#include "reports/calls.h"
#include "reports/report_definition.h"
#include "reports/reports.h"
#include "reports/settings.h"

#include <utility>

namespace reports {

using namespace xb;

namespace {

// A TGenRep and a TCQuery both pass through here as their Object base, the form in which messages
// and scripts take the report.
Value self(TGenRep& report) {
    return Value(static_cast<Object*>(&report));
}

// A design step: the class of that name made for the report. What a step does may change the
// definition, so the report counts as unsaved afterwards.
Value step(TGenRep& report, const char* className, std::vector<Value> more = {}) {
    // The hold keeps a reference on the report for the whole step: the step may drop the other
    // ones before Changed() touches the object again.
    Ref<Object> hold(&report);
    // The report is the first argument of a step's New and the extras follow it. Ruptura passes
    // {automatic}, so TREPRUP gets {report, automatic}.
    more.insert(more.begin(), self(report));
    Value made = send(call(className), "New", std::move(more));
    // Marked after New returns, so that a Save made during the step does not leave lSave true. The
    // report counts as unsaved even when the step altered nothing.
    report.Changed();
    return made;
}

// The row of a list at n (from 1), or nullptr.
Value rowAt(const Value& list, const Value& n) {
    // Every refusal is a NIL value, so callers test the result with isArray() and need no range
    // check of their own. In a list of three rows, 1 to 3 are accepted, while 0 and 4 give NIL.
    if (!list.isArray() || !n.isNumber()) return Value();
    const long long at = n.integer();
    // The lower bound is tested on the signed number, before the cast to size_t below would turn
    // -1 into a huge index.
    if (at < 1 || at > static_cast<long long>(list.array().size())) return Value();
    return list.array().at1(static_cast<std::size_t>(at));
}

// The grid's own rows take the value too when the grid shows a copy of the list.
void setInGrid(const Value& grid, const Value& rows, const Value& n, std::size_t column, const Value& value) {
    if (!grid.isObject()) return;
    const Value shown = send(grid, "aArrayData");
    // When the grid shows the list itself, the caller's write is already in it and nothing is left
    // to do. The caller therefore changes the list first and calls this second.
    if (!shown.isArray() || (rows.isArray() && shown.array() == rows.array())) return;
    Value row = rowAt(shown, n);
    // The column counts from 1 and the index from 0: column 3 writes element [2]. The size test
    // covers a grid row that is shorter than the list's row.
    if (row.isArray() && row.array().size() >= column) row.array()[column - 1] = value;
}

// The one form in which parameter names are stored and compared: " desde " and "DESDE" are the
// same name. GetPosParam applies it to the stored names too, so a row that a script put into aSet
// in another spelling is still found.
Text parameterName(const Value& name) {
    return textOf(name).trimmed().upper();
}

} // namespace

// The script gets the report as its first parameter, then the values of more in their order.
// IniReport runs REPREAD and Save runs REPWRITE this way, so those scripts work on this very
// object, which the hold keeps alive until they return.
Value TGenRep::runWithSelf(const char* script, std::vector<Value> more) {
    Ref<Object> hold(this);
    more.insert(more.begin(), Value(static_cast<Object*>(this)));
    return core::upcall::runScript(script, std::move(more));
}

// Save sets lSave true again once the row is stored. lSaved is left alone, because it records that
// this object has stored its row at some time, not that the memory still matches it.
void TGenRep::Changed() {
    lSave = Value(false);
}

// Hook for the script assignments to the members registered with it in members(). It sees
// assignments only: an array altered in place does not come through here, so PutPar, which appends
// to aSet, calls Changed() itself.
void TGenRep::definitionAssigned(const Value& before, const Value& now) {
    if (!identical(before, now)) Changed();
}

Value TGenRep::OutPut(Value p1, Value p2) {
    Ref<Object> hold(this);
    const Value run = oRun();
    // The window's choice of output is copied into the report first, so the script finds the
    // current one in nOut.
    if (run.isObject()) nOut = send(run, "nOut");
    // False stands in the shared answer while the script runs, so that the result of an earlier
    // output is not taken for this one's. The script's own result replaces it below.
    vx::lResp.setValue(Value(false));
    // Unlike the operations that go through runWithSelf, this script gets the run window between
    // the caller's two values, NIL when there is none, and not the report as its first parameter.
    Value result = core::upcall::runScript("REPOUTPUT", {std::move(p1), run, std::move(p2)});
    vx::lResp.setValue(result);
    // The script may have changed the report's nOut; the window takes the value back so that both
    // show the same output.
    if (run.isObject()) send(run, "nOut", {nOut()});
    return result;
}

// Sets the limits of row n in the run window's range list: element 2 is the lower one, element 3
// the upper one. The answer is false, with nothing written, when there is no run window, n is
// outside the list or the row has fewer than three elements.
bool TGenRep::SetRango(const Value& n, const Value& from, const Value& to, bool refresh) {
    Ref<Object> hold(this);
    const Value run = oRepRun();
    if (!run.isObject()) return false;
    const Value rows = send(run, "aRango");
    Value row = rowAt(rows, n);
    if (!row.isArray() || row.array().size() < 3) return false;
    const Value grid = send(run, "oBrwR");
    // The row shares its array with the window's list, since xBase arrays are references, so this
    // write changes the list. The grid is handled apart because it may hold a copy.
    row.array()[1] = from;
    setInGrid(grid, rows, n, 2, from);
    // A NIL upper limit keeps the present one, while the lower limit is written as given. With
    // from 10 and no to, a row with the limits 1 and 99 becomes 10 and 99.
    if (!to.isNil()) {
        row.array()[2] = to;
        setInGrid(grid, rows, n, 3, to);
    }
    if (refresh && grid.isObject()) send(grid, "Refresh");
    return true;
}

// The order of the arguments is not that of the row: the relation is element 2, the value element
// 3 and the logical link element 4. Hence the row needs at least four elements, and a shorter one
// is refused before anything is written.
bool TGenRep::SetCriterio(const Value& n, const Value& value, const Value& relation, const Value& logical) {
    Ref<Object> hold(this);
    const Value run = oRepRun();
    if (!run.isObject()) return false;
    const Value rows = send(run, "aCriterio");
    Value row = rowAt(rows, n);
    if (!row.isArray() || row.array().size() < 4) return false;
    const Value grid = send(run, "oBrwC");
    row.array()[2] = value;
    setInGrid(grid, rows, n, 3, value);
    // A blank relation, and likewise a blank logical link below, means that the row keeps its own;
    // only the value is replaced in every case. A call with value 5 and two blanks changes element
    // 3 alone.
    if (!textOf(relation).trimmed().empty()) {
        row.array()[1] = relation;
        setInGrid(grid, rows, n, 2, relation);
    }
    if (!textOf(logical).trimmed().empty()) {
        row.array()[3] = logical;
        setInGrid(grid, rows, n, 4, logical);
    }
    // One row changed, so only its line is drawn again, and there is no refresh argument as in
    // SetRango.
    if (grid.isObject()) send(grid, "DrawLine", {n});
    return true;
}

// Named values: a name keeps the first value stored under it.
Value TGenRep::PutPar(const Value& name, Value value) {
    // This call comes first for a second reason: it turns an aSet that is not an array into an
    // empty one, which the append below needs.
    if (GetPosParam(name) == 0) {
        aSet().array().append(Value(Array{Value(parameterName(name)), value}));
        Changed();
    }
    // The caller gets back the value it gave, even when the name was taken. After PutPar("A", 1),
    // PutPar("a", 2) returns 2, while GetPar("A") still gives 1.
    return value;
}

Value TGenRep::GetPar(const Value& name, Value fallback) {
    const long long at = GetPosParam(name);
    // The rows of aSet are {name, value} pairs, so element 2 is the value. The fallback serves
    // only for a name that is not there: a stored NIL comes back as NIL.
    return at > 0 ? aSet().array().at1(static_cast<std::size_t>(at)).array().at1(2) : std::move(fallback);
}

// Answers the position, from 1, of the first row with that name, or 0 when there is none; PutPar
// and GetPar both decide by that 0.
long long TGenRep::GetPosParam(const Value& name) {
    if (!aSet().isArray()) aSet = Value(Array{});
    const Text wanted = parameterName(name);
    const Array rows = aSet().array();
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        const Value row = rows.at1(i);
        // Rows that are not arrays are passed over but still counted, so the position is valid as
        // an index into aSet itself.
        if (row.isArray() && parameterName(row.array().at1(1)) == wanted) return static_cast<long long>(i);
    }
    return 0;
}

// The value goes to the runtime symbol of that name, as New does for cWhere and cOrderBy, and not
// into aSet, so GetPar does not find it.
Value TGenRep::Set(const Value& name, const Value& value) {
    Symbol* member = runtime().symbol(textOf(name).trimmed().view());
    setOrAdd(member, value);
    Changed();
    // The report itself is the answer, so a script can chain further calls on it.
    return Value(static_cast<Object*>(this));
}

// The tables in use: the main one, then every table the joins name, once each; neither the
// placeholder "NINGUNO" nor the blank destination of the placeholder join counts.
void TGenRep::GetTablas() {
    Array tables;
    // Names are compared in the trimmed upper-case form in which they are stored, so "Items" and
    // "ITEMS " count as one table.
    auto add = [&tables](const Value& name) {
        const Text table = textOf(name).trimmed().upper();
        if (table.empty() || table == "NINGUNO") return;
        for (const Value& t : tables)
            if (t.text() == table) return;
        tables.append(Value(table));
    };
    const Text main = textOf(REP_TABLA()).trimmed().upper();
    // The main table goes in directly, not through add, so the first element is always
    // REP_TABLA's. With the main table "orders" and a join of "ORDERS" with "Items", the list
    // becomes ORDERS, ITEMS.
    tables.append(Value(main));
    if (aLinks().isArray())
        for (const Value& link : aLinks().array()) {
            if (!link.isArray()) continue;
            // Elements 1 and 3 of a join row name its two tables.
            add(link.array().at1(1));
            add(link.array().at1(3));
        }
    // The list is built afresh on each call and replaces the old one. It is derived from REP_TABLA
    // and aLinks, whose assignments by a script are already marked as changes, so Changed() is not
    // called.
    aTablas = Value(tables);
}

// The answer is true in every case, also when there is no window or no bar to work on.
bool TGenRep::BarPutFont() {
    Ref<Object> hold(this);
    if (!oWnd().isObject()) return true;
    const Value bar = send(oWnd(), "oBar");
    if (!bar.isObject()) return true;
    // One font object is made and shared by all the controls of the bar.
    const Value font = send(call("TFONT"), "New", {Value("Arial"_t), Value(0), Value(-10)});
    const Value controls = send(bar, "aControls");
    if (controls.isArray())
        for (const Value& control : controls.array())
            if (control.isObject()) {
                send(control, "SetFont", {font});
                send(control, "Refresh");
            }
    return true;
}

// A message the class lacks: "_NAME" adds the member NAME with the value; anything else is NIL.
Value TGenRep::otherMessage(Symbol* message, Args args) {
    const Text name = message->name.trimmed().upper();
    // The length test keeps out a lone "_", which would leave an empty name.
    if (name.size() > 1 && name[0] == '_') {
        // For the message "_cNota" with 7, the upper-cased name loses its first character and the
        // symbol CNOTA takes 7. No earlier value is compared, so the report counts as changed even
        // if the value is the same.
        setOrAdd(runtime().symbol(name.view().substr(1)), args[0]);
        Changed();
    }
    return Value();
}

// The base creation runs with a NIL code, so REP_CODIGO starts as NIL. It does not touch lQuery,
// which the constructor has set to true and which marks the object as a query.
Value TCQuery::New() {
    Ref<Object> hold(this);
    TGenRep::New(Value());
    call("HRBLOAD", {Value("VXGENREP.HRB"_t)});
    return Value(static_cast<Object*>(this));
}

namespace {

// The script operations: the named script run with the report and what the caller gave.
template <const char* Script> Value scriptOperation(TGenRep& report, Args args) {
    // The arguments are copied in the caller's order and runWithSelf puts the report before them:
    // Delete called with 1 runs REPDELETE with {report, 1}.
    std::vector<Value> more;
    for (std::size_t i = 0; i < args.count(); ++i)
        more.push_back(args[i]);
    return report.runWithSelf(Script, std::move(more));
}

// The names are arrays at namespace scope because a string literal cannot be a template argument.
// Each one gives scriptOperation a function of its own, which can be registered by plain address.
constexpr char kWrite[] = "REPWRITE", kRead[] = "REPREAD", kBuildPrg[] = "REPBUILDPRG",
               kBuildSql[] = "REPBUILDSQL", kBuildWhere[] = "REPBUILDWHERE", kGetSql[] = "REPGETSQL",
               kCompila[] = "REPCOMPILA", kDelete[] = "REPDELETE", kDepura[] = "REPDEPURA", kRun[] = "REPRUN",
               kInspect[] = "INSPECT";

// A member registered with definitionAssigned makes the report unsaved when a script gives it a
// different value. Controls, output permissions and the built SQL texts go without it, so setting
// them leaves lSave as it is. A new member that belongs to the stored definition needs the hook,
// or a script's change to it goes unnoticed.
template <class B> B& members(B& b) {
    b.member("cScript", &TGenRep::cScript)
        .member("cCodigo", &TGenRep::cCodigo)
        .member("cCodTab", &TGenRep::cCodTab)
        .member("cScope", &TGenRep::cScope)
        .member("cNameRep", &TGenRep::cNameRep)
        .member("cFileIni", &TGenRep::cFileIni)
        .member("cMemo", &TGenRep::cMemo)
        .member("cParameter", &TGenRep::cParameter)
        .member("cSql", &TGenRep::cSql)
        .member("cSelect", &TGenRep::cSelect)
        .member("cSqlWhere", &TGenRep::cSqlWhere)
        .member("cSqlOrderBy", &TGenRep::cSqlOrderBy)
        .member("cSqlInnerJoin", &TGenRep::cSqlInnerJoin)
        .member("cSqlGroupBy", &TGenRep::cSqlGroupBy)
        .member("cInnerJoin", &TGenRep::cInnerJoin)
        .member("cGroupBy", &TGenRep::cGroupBy)
        .member("cCodigoOld", &TGenRep::cCodigoOld)
        .member("cOrderRupt", &TGenRep::cOrderRupt)
        .member("cCodOrg", &TGenRep::cCodOrg)
        .member("cHelp", &TGenRep::cHelp, &TGenRep::definitionAssigned)
        .member("cFileChm", &TGenRep::cFileChm, &TGenRep::definitionAssigned)
        .member("cTitle", &TGenRep::cTitle, &TGenRep::definitionAssigned)
        .member("cSqlRun", &TGenRep::cSqlRun)
        .member("cPrgBrowse", &TGenRep::cPrgBrowse)
        .member("REP_CODIGO", &TGenRep::REP_CODIGO, &TGenRep::definitionAssigned)
        .member("REP_DESCRI", &TGenRep::REP_DESCRI, &TGenRep::definitionAssigned)
        .member("REP_TABLA", &TGenRep::REP_TABLA, &TGenRep::definitionAssigned)
        .member("REP_APLICA", &TGenRep::REP_APLICA, &TGenRep::definitionAssigned)
        .member("REP_GRUPO", &TGenRep::REP_GRUPO, &TGenRep::definitionAssigned)
        .member("REP_FECHA", &TGenRep::REP_FECHA)
        .member("REP_HORA", &TGenRep::REP_HORA)
        .member("REP_CODADD", &TGenRep::REP_CODADD, &TGenRep::definitionAssigned)
        .member("oTable", &TGenRep::oTable)
        .member("oREP_CODIGO", &TGenRep::oREP_CODIGO)
        .member("oREP_DESCRI", &TGenRep::oREP_DESCRI)
        .member("oREP_TABLA", &TGenRep::oREP_TABLA)
        .member("oREP_APLICA", &TGenRep::oREP_APLICA)
        .member("oREP_GRUPO", &TGenRep::oREP_GRUPO)
        .member("oBtnLink", &TGenRep::oBtnLink)
        .member("oMemo", &TGenRep::oMemo)
        .member("oRango", &TGenRep::oRango)
        .member("oCriterio", &TGenRep::oCriterio)
        .member("oRun", &TGenRep::oRun)
        .member("aLinks", &TGenRep::aLinks, &TGenRep::definitionAssigned)
        .member("aAplica", &TGenRep::aAplica)
        .member("aAddOn", &TGenRep::aAddOn)
        .member("aTablas", &TGenRep::aTablas)
        .member("aBtn", &TGenRep::aBtn)
        .member("aSelect", &TGenRep::aSelect, &TGenRep::definitionAssigned)
        .member("aCols", &TGenRep::aCols, &TGenRep::definitionAssigned)
        .member("aOrderBy", &TGenRep::aOrderBy, &TGenRep::definitionAssigned)
        .member("aRango", &TGenRep::aRango, &TGenRep::definitionAssigned)
        .member("aCriterio", &TGenRep::aCriterio, &TGenRep::definitionAssigned)
        .member("aRuptura", &TGenRep::aRuptura, &TGenRep::definitionAssigned)
        .member("aFilesRpt", &TGenRep::aFilesRpt, &TGenRep::definitionAssigned)
        .member("aSet", &TGenRep::aSet, &TGenRep::definitionAssigned)
        .member("aTitle", &TGenRep::aTitle, &TGenRep::definitionAssigned)
        .member("aCargo", &TGenRep::aCargo)
        .member("nOption", &TGenRep::nOption)
        .member("nNumLbx", &TGenRep::nNumLbx)
        .member("nFijar", &TGenRep::nFijar)
        .member("nOut", &TGenRep::nOut)
        .member("oVxEdit", &TGenRep::oVxEdit)
        .member("oTabDescri", &TGenRep::oTabDescri)
        .member("oGruDescri", &TGenRep::oGruDescri)
        .member("oWnd", &TGenRep::oWnd)
        .member("oRepRun", &TGenRep::oRepRun)
        .member("oFrmRun", &TGenRep::oFrmRun)
        .member("lTable", &TGenRep::lTable)
        .member("lGroupBy", &TGenRep::lGroupBy, &TGenRep::definitionAssigned)
        .member("lSum", &TGenRep::lSum, &TGenRep::definitionAssigned)
        .member("lSave", &TGenRep::lSave)
        .member("lAppend", &TGenRep::lAppend)
        .member("lLinks", &TGenRep::lLinks)
        .member("lDescend", &TGenRep::lDescend, &TGenRep::definitionAssigned)
        .member("lMenu", &TGenRep::lMenu)
        .member("lQuery", &TGenRep::lQuery)
        .member("lBrowse", &TGenRep::lBrowse)
        .member("lCrystalDesign", &TGenRep::lCrystalDesign)
        .member("lPdfFile", &TGenRep::lPdfFile)
        .member("lPdfView", &TGenRep::lPdfView)
        .member("bPostPrint", &TGenRep::bPostPrint)
        .member("lPreview", &TGenRep::lPreview)
        .member("lPrinter", &TGenRep::lPrinter)
        .member("lVentana", &TGenRep::lVentana)
        .member("lTxtWnd", &TGenRep::lTxtWnd)
        .member("lExcel", &TGenRep::lExcel)
        .member("lDbf", &TGenRep::lDbf)
        .member("lHtml", &TGenRep::lHtml)
        .member("lCrystalP", &TGenRep::lCrystalP)
        .member("lCrystalW", &TGenRep::lCrystalW)
        .member("bPostRun", &TGenRep::bPostRun)
        .member("uValue1", &TGenRep::uValue1)
        .member("uValue2", &TGenRep::uValue2)
        .member("uValue3", &TGenRep::uValue3)
        .member("uValue4", &TGenRep::uValue4)
        .member("lSaved", &TGenRep::lSaved);
    // The builder is handed back so that registration can go on with the same class.
    return b;
}

template <class B> B& operations(B& b) {
    // The defaults of IniReport amount to a new report: option 1, for which the code is ignored,
    // and head false, so the texts are loaded too. "Write" runs only the REPWRITE script, while
    // "Save" runs it and then stores the row.
    b.method("Load", &TGenRep::Load)
        .method("IniReport", &TGenRep::IniReport, xb::defaults(1, Text(), false))
        .method("EditReport", &TGenRep::EditReport)
        .method("EditHead", &TGenRep::EditHead)
        .method(
            "Links", +[](TGenRep& r) { return step(r, "TREPLINK"); })
        .method(
            "SETCREXPORT",
            +[](TGenRep& r) { return core::upcall::runScript("REPFRMRUNSETRPTPDF", {r.oFrmRun()}); })
        .method("Close", &TGenRep::Close)
        .method(
            "Select", +[](TGenRep& r) { return step(r, "TREPSELECT"); })
        .method("Save", &TGenRep::Save)
        .method(
            "OrderBy",
            +[](TGenRep& r) {
                // The help topic is set before the step is made, so that it already holds while
                // the step runs.
                vx::cHelpTopic.setValue(Value("ORDERBY"_t));
                step(r, "TREPORDERBY");
                // This operation answers true rather than the step object that Links, Select,
                // Rango, Criterio and Ruptura return.
                return true;
            })
        .method(
            "Rango", +[](TGenRep& r) { return step(r, "TREPRGO"); })
        .method(
            "Criterio", +[](TGenRep& r) { return step(r, "TREPCRI"); })
        .method(
            "Ruptura",
            +[](TGenRep& r, Value automatic) { return step(r, "TREPRUP", {std::move(automatic)}); })
        .method("OutPut", &TGenRep::OutPut)
        .method("SetRango", &TGenRep::SetRango)
        .method("SetCriterio", &TGenRep::SetCriterio)
        .method(
            "Cols",
            +[](TGenRep& r) {
                Ref<Object> hold(&r);
                // A function rather than a stored flag, because it is asked twice: Select may fill
                // aSelect between the two tests.
                auto none = [&r] { return !r.aSelect().isArray() || r.aSelect().array().empty(); };
                if (none()) {
                    core::upcall::showInformation("Es Necesario Seleccionar Campos"_t, "Importante"_t);
                    send(self(r), "Select");
                }
                // The columns step starts only if fields are selected by now. If the user left
                // Select without choosing, nothing opens, though the answer is still true.
                if (!none()) step(r, "TREPCOLS");
                return true;
            })
        .method("ClassName", &TGenRep::ClassName)
        .method("Write", &scriptOperation<kWrite>)
        .method("Read", &scriptOperation<kRead>)
        .method(
            "BuildPrg",
            +[](TGenRep& r, Args a) {
                Value made = scriptOperation<kBuildPrg>(r, a);
                // Building the program counts as a change to the definition; the other script
                // operations here leave that mark alone.
                r.Changed();
                return made;
            })
        .method("BuildSql", &scriptOperation<kBuildSql>)
        .method("BuildWhere", &scriptOperation<kBuildWhere>)
        .method("GetSql", &scriptOperation<kGetSql>)
        .method("PutBar", &TGenRep::PutBar)
        .method("Compila", &scriptOperation<kCompila>)
        .method("Delete", &scriptOperation<kDelete>)
        .method("Depura", &scriptOperation<kDepura>)
        .method(
            "RunWnd",
            +[](TGenRep& r) {
                Ref<Object> hold(&r);
                // The window is kept in oRun, where OutPut and SetDevice look for it; until this
                // has run, they pass NIL to their scripts unless a script has set oRun itself.
                r.oRun = send(call("TREPRUN"), "New", {self(r)});
                return r.oRun();
            })
        .method("Run", &scriptOperation<kRun>)
        .method("PutPar", &TGenRep::PutPar)
        .method("GetPar", &TGenRep::GetPar)
        .method("GetPosParam", &TGenRep::GetPosParam)
        .method("BarPutFont", &TGenRep::BarPutFont)
        .method("Inspect", &scriptOperation<kInspect>)
        .method("Set", &TGenRep::Set)
        .method(
            "SetDevice",
            +[](TGenRep& r, Value device) {
                // The script gets the device and the run window, not the report.
                return core::upcall::runScript("REPDEVICE", {std::move(device), r.oRun()});
            })
        .method("GetTablas", &TGenRep::GetTablas)
        .method(
            "HandleEvent", +[](TGenRep&) { return true; })
        .method("Changed", &TGenRep::Changed);
    return b;
}

} // namespace

void bindReportDefinition(Runtime& rt) {
    auto report = rt.defineClass<TGenRep>("TGENREP", "TVXCLASS");
    members(report);
    // New stands between the members and the operations, and End after them, to keep the class's
    // declaration order.
    report.method("New", &TGenRep::New);
    operations(report);
    // The fallback gets the messages that no registered name answers, so a script may assign a
    // name the class does not declare without an error.
    report.method("End", &TGenRep::End).otherwise(&TGenRep::otherMessage);

    // TCQUERY names TGENREP as its parent, which is therefore defined first, and adds the query's
    // own row copies and controls with its own New and End. Its fallback casts the object to
    // TGenRep, which holds because TCQuery derives from it.
    rt.defineClass<TCQuery>("TCQUERY", "TGENREP")
        .member("QRY_CODIGO", &TCQuery::QRY_CODIGO)
        .member("QRY_DESCRI", &TCQuery::QRY_DESCRI)
        .member("QRY_TABLA", &TCQuery::QRY_TABLA)
        .member("QRY_APLICA", &TCQuery::QRY_APLICA)
        .member("QRY_GRUPO", &TCQuery::QRY_GRUPO)
        .member("QRY_FECHA", &TCQuery::QRY_FECHA)
        .member("QRY_HORA", &TCQuery::QRY_HORA)
        .member("oQRY_CODIGO", &TCQuery::oQRY_CODIGO)
        .member("oQRY_DESCRI", &TCQuery::oQRY_DESCRI)
        .member("oQRY_TABLA", &TCQuery::oQRY_TABLA)
        .member("oQRY_APLICA", &TCQuery::oQRY_APLICA)
        .member("oQRY_GRUPO", &TCQuery::oQRY_GRUPO)
        .member("lQuery", &TCQuery::lQuery)
        .method("New", &TCQuery::New)
        .method("End", &TCQuery::End)
        .otherwise(+[](Object& o, Symbol* m, Args a) { return static_cast<TGenRep&>(o).otherMessage(m, a); });
    bindParameterDialog(rt);
}

} // namespace reports
