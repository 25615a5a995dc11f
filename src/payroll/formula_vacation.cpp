// The formula functions of the worker's pending vacation and settlement rows (NMTABVAC, NMTABLIQ)
// and of absences, which the installation's script NMFUNCAUSEN looks up. A pending row is one not
// processed yet (TAB_PROCES, LIQ_PROCES 0); its columns are published as variables named without
// the "_" (TAB_DESDE as TABDESDE), and the cursor as oNMTABVAC or oNMTABLIQ.
#include "core/date_arguments.h"
#include "core/upcalls.h"
#include "payroll/formula_context.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "platform/xbase/binding.h"
#include "script/runner.h"

#include <algorithm>

namespace payroll {

using namespace xb;
using namespace formula;

namespace {

Text withoutUnderscore(const Text& name) {
    Text out;
    for (char c : name.view())
        if (c != '_') out += c;
    return out;
}

// Publishes the cursor's current row, each column under its name without "_" (and under its own
// name too when `bothNames`).
void publishColumns(data::TTable& t, bool bothNames) {
    for (const Value& c : t.columns()) {
        if (!c.isArray()) continue;
        const Text name = textOf(c.array().at1(data::colName)).trimmed().upper();
        if (name.empty()) continue;
        const Value v = t.FieldGet(Value(name));
        publish(withoutUnderscore(name).view(), v);
        if (bothNames) publish(name.view(), v);
    }
}

// The cursor published under a name, ended first when a previous one is there.
data::TTable* openAs(std::string_view name, const Text& sql) {
    if (data::TTable* old = table(variable(name))) old->End(true);
    Value opened = query(sql);
    publish(name, opened);
    return table(opened);
}

// ---- Vacations ----

// The cursor TABLAVAC opened and the worker whose pending vacation row it holds: another cursor
// in oNMTABVAC (a run's start opens one of its own) is not taken for it.
struct VacationCursor {
    Text worker;
    Value cursor;
};

Text pendingVacation(const Text& worker) {
    return "TAB_CODTRA" + equals(Value(worker)) + " AND TAB_PROCES=0";
}

bool tablaVac() {
    if (truthy(vx::lVacacion.value())) return true;
    const Text worker = workerCode();
    VacationCursor& kept = runtimeState<VacationCursor>();
    const Value current = variable("oNMTABVAC");
    if (data::TTable* t = table(current);
        t && kept.worker == worker && !worker.empty() && kept.cursor.isSame(current))
        return t->RecCount() > 0;
    data::TTable* t = openAs("oNMTABVAC", "SELECT * FROM NMTABVAC WHERE " + pendingVacation(worker));
    kept.worker = worker;
    kept.cursor = variable("oNMTABVAC");
    if (!t) return false;
    publishColumns(*t, false);
    return t->RecCount() > 0;
}

void publishVacationDates(const Value& from, const Value& to, const Value& days) {
    publish("TABDESDE", from);
    publish("TABHASTA", to);
    publish("TABDIAS", days);
}

long long creaTabVac(const Value& fromGiven, const Value& toGiven, Value days) {
    const Text worker = workerCode();
    if (worker.empty()) return 0;
    const Value from(dateOr(fromGiven, Date{}, "CREATABVAC"));
    const Value to(dateOr(toGiven, Date{}, "CREATABVAC"));
    const Value count = days.deref().isNumber() ? days.deref() : Value(0);
    Array last = rows("SELECT MAX(TAB_NUMERO) FROM NMTABVAC WHERE TAB_CODTRA" + equals(Value(worker)));
    const long long next = (last.empty() ? 0 : static_cast<long long>(number(last[0].array().at1(1)))) + 1;
    TNomina* nm = engine();
    saveRow("NMTABVAC", pendingVacation(worker),
            {{"TAB_CODTRA", Value(worker)},
             {"TAB_NUMERO", Value(next)},
             {"TAB_CODSUC", Value(nm ? textOf(nm->cCodSuc()) : Text())},
             {"TAB_BORRAR", Value(true)}},
            {{"TAB_DESDE", from},
             {"TAB_HASTA", to},
             {"TAB_DIAS", count},
             {"TAB_PROCES", Value(false)},
             {"TAB_FECHA", Value(core::workingDate())}});
    // The cursor that TABLAVAC keeps no longer shows the row: it is read again.
    runtimeState<VacationCursor>().worker = Text();
    publishVacationDates(from, to, count);
    return 0;
}

Value graTabVac(const Value& columnGiven, Value value) {
    const Text column = text(columnGiven).upper();
    const Text worker = workerCode();
    TNomina* nm = engine();
    if (hasColumn("NMTABVAC", column) && !worker.empty()) {
        const Text where =
            pendingVacation(worker) + " AND TAB_CODSUC" + equals(Value(nm ? textOf(nm->cCodSuc()) : Text()));
        if (saveRow("NMTABVAC", where, {}, {{column, value.deref()}}, false)) {
            Array row = rows("SELECT TAB_DESDE,TAB_HASTA,TAB_DIAS FROM NMTABVAC WHERE " + where);
            if (!row.empty())
                publishVacationDates(row[0].array().at1(1), row[0].array().at1(2), row[0].array().at1(3));
            publish(withoutUnderscore(column).view(), value.deref());
            runtimeState<VacationCursor>().worker = Text();
        }
    }
    return vx::uResp.value();
}

bool fechaTabVac(const Value& workerGiven, ByRef from, ByRef to) {
    Text worker = text(workerGiven);
    if (worker.empty()) worker = workerCode();
    Array last = rows("SELECT TAB_DESDE,TAB_HASTA FROM NMTABVAC WHERE TAB_CODTRA" + equals(Value(worker)) +
                      " ORDER BY TAB_HASTA DESC LIMIT 1");
    if (last.empty()) return false;
    from.set(last[0].array().at1(1));
    to.set(last[0].array().at1(2));
    return true;
}

// ---- Settlements ----

Text pendingSettlement(const Text& worker) {
    return "LIQ_CODTRA" + equals(Value(worker)) + " AND LIQ_PROCES=0";
}

bool tablaLiq() {
    const Text worker = workerCode();
    data::TTable* t = openAs("oNMTABLIQ", "SELECT * FROM NMTABLIQ WHERE " + pendingSettlement(worker));
    if (!t) return false;
    publishColumns(*t, true);
    const bool found = t->RecCount() > 0;
    if (TNomina* nm = engine(); nm && found) {
        nm->lTablaLiq = Value(true);
        if (!nm->aTabLiq().isArray()) nm->aTabLiq = Value(Array{});
        Array listed = nm->aTabLiq().array();
        if (std::none_of(listed.begin(), listed.end(), [&](const Value& v) { return text(v) == worker; }))
            listed.append(Value(worker));
    }
    return found;
}

bool graTabLiq(const Value& columnGiven, Value value) {
    const Text column = text(columnGiven).upper();
    const Text worker = workerCode();
    if (!hasColumn("NMTABLIQ", column) || worker.empty()) return false;
    return saveRow("NMTABLIQ", pendingSettlement(worker), {}, {{column, value.deref()}}, false);
}

// ---- Absences ----

// AUSENCIA(xTypes, @dFrom, @dTo, @nDays, @cDescr, x): what NMFUNCAUSEN finds, through the engine
// members it leaves.
constexpr const char* kAbsenceMembers[] = {"cCodAus", "dDesde_Aus", "dHasta_Aus", "nDiasCal_Aus",
                                           "cDescri_Aus"};

Value ausencia(Args args) {
    TNomina* nm = engine();
    Ref<Object> hold(nm);
    Runtime& rt = runtime();
    // The members the script fills are there before it runs, so that it may assign them.
    if (nm)
        for (const char* name : kAbsenceMembers)
            if (!nm->has(rt.symbol(name))) nm->setOrAdd(rt.symbol(name), Value());
    std::vector<Value> passed;
    for (std::size_t i = 0; i < 6; ++i)
        passed.push_back(i < args.count() ? args.raw(i) : Value());
    // An installation without the script finds no absence: NIL, and the arguments stay.
    if (!script::installationScriptFound("NMFUNCAUSEN")) return Value();
    Value result = core::upcall::runScript("NMFUNCAUSEN", passed);
    if (nm)
        for (std::size_t i = 0; i < 5; ++i)
            if (args.isReference(i)) args.store(i, nm->get(rt.symbol(kAbsenceMembers[i])));
    return result;
}

// The absence types of medical rest or of leave, read once a process.
Array absenceTypes(bool rest) {
    if (!vx::aCodAus.value().isArray() || !vx::aCodAusR.value().isArray()) {
        Array leave, medical;
        for (const Value& r : rows("SELECT TAU_CODIGO,TAU_REPOSO FROM NMTIPAUS ORDER BY TAU_CODIGO"))
            (truthy(r.array().at1(2)) ? medical : leave).append(Value(text(r.array().at1(1))));
        vx::aCodAus.setValue(Value(leave));
        vx::aCodAusR.setValue(Value(medical));
    }
    return (rest ? vx::aCodAusR : vx::aCodAus).value().array();
}

Value absenceOf(bool rest, Args args) {
    std::vector<Value> passed{Value(absenceTypes(rest))};
    for (std::size_t i = 0; i < 5; ++i)
        passed.push_back(i < args.count() ? args.raw(i) : Value());
    return ausencia(Args(passed));
}

} // namespace

void bindVacationFunctions(Runtime& rt) {
    rt.function("TABLAVAC", &tablaVac);
    rt.function("CREATABVAC", &creaTabVac);
    rt.function("GRATABVAC", &graTabVac);
    rt.function("FECHATABVAC", &fechaTabVac);
    rt.function("TABLALIQ", &tablaLiq);
    rt.function("GRATABLIQ", &graTabLiq);
    rt.function("AUSENCIA", &ausencia);
    rt.function("REPOSO", [](Args args) { return absenceOf(true, args); });
    rt.function("PERMISO", [](Args args) { return absenceOf(false, args); });
}

} // namespace payroll
