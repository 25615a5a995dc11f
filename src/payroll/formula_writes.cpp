// The formula functions that write the worker's figures: the monthly summary row of NMRESTRA
// (GRABARSUELDO, GRABARSALARIO) and a column of the worker's own row (GRABARCAM), whose previous
// value is kept in NMGRABAR so that reversing the period puts it back. They write only when the
// engine updates; otherwise they hand back their value at once.
#include "core/conversions.h"
#include "core/date_arguments.h"
#include "payroll/formula_context.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "platform/xbase/binding.h"

namespace payroll {

using namespace xb;
using namespace formula;

namespace {

bool updating(const TNomina* nm) {
    return nm && truthy(nm->lActualiza());
}

// The date whose month a summary row belongs to: the period's start for date type "D", else its end.
Date summaryDate() {
    return text(vx::cTipFecha.value()).upper() == "D" ? periodFrom() : periodTo();
}

bool writeSummary(const Text& worker, Date month, const Columns& values) {
    if (worker.empty() || month.empty()) return false;
    core::Ymd d = core::ymd(month);
    const Value year(zeroPadded(d.year, 4)), monthText(zeroPadded(d.month, 2));
    TNomina* nm = engine();
    const Value branch(nm ? textOf(nm->cCodSuc()) : Text());
    Columns all = values;
    all.emplace_back("RMT_CODSUC", branch);
    return saveRow("NMRESTRA",
                   "RMT_CODTRA" + equals(Value(worker)) + " AND RMT_ANO" + equals(year) + " AND RMT_MES" +
                       equals(monthText),
                   {{"RMT_CODTRA", Value(worker)}, {"RMT_ANO", year}, {"RMT_MES", monthText}}, all);
}

Value grabarSueldo(Value salary, bool minimum) {
    TNomina* nm = engine();
    if (updating(nm) && !writeSummary(workerCode(), summaryDate(),
                                      {{"RMT_SUELDO", salary.deref().isNumber() ? salary.deref() : Value(0)},
                                       {"RMT_MINIMO", Value(minimum)}}))
        failedWrite(*nm, "GRABARSUELDO: no se pudo grabar el resumen del mes");
    return salary.deref();
}

Value grabarSalario(const Value& columnGiven, Value value, const Value& dateGiven, const Value& workerGiven,
                    Value writeGiven) {
    const bool write = writeGiven.deref().isNil() ? updating(engine()) : truthy(writeGiven);
    if (!write) return value.deref();
    Text column = text(columnGiven).upper();
    if (column.size() == 1) column = "RMT_PROM_" + column;
    // Names go into the statement: only a column the summary table has.
    if (!hasColumn("NMRESTRA", column) || column.startsWith("RMT_CODTRA") || column == "RMT_ANO" ||
        column == "RMT_MES")
        return value.deref();
    Text worker = text(workerGiven);
    if (worker.empty()) worker = workerCode();
    const bool written =
        writeSummary(worker, dateOr(dateGiven, summaryDate(), "GRABARSALARIO"), {{column, value.deref()}});
    if (!written && updating(engine())) failedWrite(*engine(), "GRABARSALARIO: no se pudo grabar " + column);
    return value.deref();
}

void noteError(TNomina& nm, const Text& message) {
    Text now = textOf(nm.cError());
    nm.cError = Value(now.empty() ? message : now + "\r\n" + message);
}

Value grabarCam(const Value& columnGiven, Value value, Value resultGiven) {
    Value result = !resultGiven.deref().isNil() ? resultGiven.deref()
                   : !value.deref().isNil()     ? value.deref()
                                                : vx::uResp.value();
    TNomina* nm = engine();
    if (!updating(nm) || truthy(nm->lPrenomina())) return result;
    Ref<Object> hold(nm);
    const Text column = text(columnGiven).upper();
    const Text code = workerCode();
    // A column the worker table lacks is refused: nothing is written, and the run lists why.
    if (!hasColumn("NMTRABAJADOR", column) || column == "CODIGO" || code.empty()) {
        noteError(*nm, "GRABARCAM: NMTRABAJADOR no tiene la columna " + column);
        return result;
    }
    if (!truthy(nm->lSaveRec()) && !nm->SaveRecibo()) {
        failedWrite(*nm, "GRABARCAM: sin recibo para guardar " + column);
        return result;
    }
    const Value receipt(textOf(nm->cRecibo()));
    const Value branch(textOf(nm->cCodSuc()));
    // The value the worker row holds, read from the table itself: the worker's row of the run
    // holds only the columns the formulas name.
    const Array stored = rows("SELECT " + column + " FROM NMTRABAJADOR WHERE CODIGO" + equals(Value(code)));
    const Value previous = !stored.empty() && stored.at1(1).isArray() && stored.at1(1).array().size() > 0
                               ? stored.at1(1).array().at1(1)
                               : workerValue(column.view());
    // The value before the period's first change is the one a reversal must put back: a later
    // change of the same column in the same receipt keeps it.
    const Text saved = "GRA_CODSUC" + equals(branch) + " AND GRA_NUMREC" + equals(receipt) +
                       " AND GRA_CODTRA" + equals(Value(code)) + " AND GRA_CAMPO" + equals(Value(column));
    if (rows("SELECT GRA_CAMPO FROM NMGRABAR WHERE " + saved).empty() &&
        !saveRow("NMGRABAR", saved,
                 {{"GRA_CODSUC", branch},
                  {"GRA_NUMREC", receipt},
                  {"GRA_CODTRA", Value(code)},
                  {"GRA_CAMPO", Value(column)}},
                 {{"GRA_CONTEN", Value(core::asText(previous))}})) {
        failedWrite(*nm, "GRABARCAM: no se pudo guardar el valor anterior de " + column);
        return result;
    }
    if (!saveRow("NMTRABAJADOR", "CODIGO" + equals(Value(code)), {}, {{column, value.deref()}}, false)) {
        failedWrite(*nm, "GRABARCAM: no se pudo grabar " + column);
        return result;
    }
    publish(column.view(), value.deref());
    if (data::TTable* row = worker(); row && row->FieldPos(Value(column)) > 0)
        row->Replace(Value(column), value.deref(), Value(), Value(), Value());
    return result;
}

} // namespace

void bindWorkerWrites(Runtime& rt) {
    rt.function("GRABARSUELDO", &grabarSueldo, defaults(Value(), false));
    rt.function("GRABARSALARIO", &grabarSalario);
    rt.function("GRABARCAM", &grabarCam);
}

} // namespace payroll
