// Starting a run: the worker selection of Iniciar, the concept variables, and the constants,
// shifts and holidays that formulas read (loaded once for the engine's life).
#include "core/conversions.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "payroll/engine_calls.h"
#include "payroll/formula_context.h"
#include "payroll/settings.h"
#include "platform/xbase/block.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace payroll {

using namespace xb;

namespace {

Text numberText(long long n) {
    return Text(std::to_string(n));
}

// "(COLUMN >= first AND  COLUMN <= last)".
// A range whose upper bound is blank (a run that has only reached its first worker) is open
// above: "up to nobody" would select no one.
Text rangeCondition(const char* column, const Value& first, const Value& last) {
    if (emptyValue(last)) return "("_t + column + " " + whereOf(">=", first) + ")";
    return "("_t + column + " " + whereOf(">=", first) + " AND " + " " + column + " " + whereOf("<=", last) +
           ")";
}

Text joined(const Text& condition, const Text& more) {
    if (more.trimmed().empty()) return condition;
    if (condition.trimmed().empty()) return more;
    return condition + " AND " + more;
}

// A constant's text as its type reads it.
Value constantValue(const Value& stored, const Text& type) {
    const Text text = textOf(stored);
    if (type == "N") return call("VAL", {Value(text)});
    if (type == "D" || type == "F") {
        const Value convert = core::bFecha.value();
        if (convert.isBlock()) return convert.block()(Value(text));
        return call("CTOD", {Value(text)});
    }
    if (type == "L") return Value(text.trimmed().upper() == ".T.");
    if (type.empty()) return stored;
    return call("CTOO", {stored, Value(type)});
}

// The variations entry shows the start of a run in seven steps on its meter; other callers see
// none of them.
class StartMeter {
public:
    explicit StartMeter(TNomina& nm)
        : nm_(nm)
        , on_(isTrue(nm.lVariacion()) && answers(nm.oMeter(), "Set")) {
        if (on_) send(nm_.oMeter(), "SetTotal", {Value(7)});
    }
    void step(long long n, const Text& text) const {
        if (!on_) return;
        send(nm_.oMeter(), "Set", {Value(n)});
        nm_.showProgress(text);
    }

private:
    TNomina& nm_;
    bool on_;
};

// The run's own variables that formulas read, the settlement and vacation cursors of the last
// worker closed, and the vacation table's columns published empty.
void publishRunVariables(TNomina& nm, const Value& self) {
    publish("oTrabajador", Value());
    publish("VARIAC", Value(0));
    publish("FCHDESDE", nm.dDesde());
    publish("FCHHASTA", nm.dHasta());
    publish("FECHASIS", core::dFecha.value().isDate() ? core::dFecha.value() : call("DATE"));
    publish("TIP_NOM", nm.cTipoNom());
    publish("OTRA_NOM", nm.cOtraNom());
    publish("VAR1", Value(0));
    publish("ISR_ASIG", Value(0));
    publish("ASIGNA", Value(0));
    publish("DEDUCC", Value(0));
    publish("oNm", self);
    for (const char* cursor : {"oNMTABLIQ", "oNMTABVAC"}) {
        endCursor(variableValue(cursor));
        publish(cursor, Value());
    }
    if (Ref<data::TTable> vacation = query("SELECT * FROM NMTABVAC WHERE 1=0")) {
        // The names with empty values: a row read here would be some other worker's vacation.
        // The worker's own row is opened by the formulas that read it (TABLAVAC).
        for (const auto& [name, value] : currentColumns(*vacation))
            publish(replaceAll(name, "_", "").view(), value);
        vacation->End(true);
    }
}

// What the last run counted and collected, back to nothing.
void clearLastRun(TNomina& nm, bool full) {
    if (full) {
        // A new run finds its own period row and receipt numbers: a second run of this engine for
        // another period must not write under the first one's.
        nm.cFchNumero = Value(Text());
        nm.cRecibo = Value(Text());
    }

    nm.nProcess = Value(0);
    nm.nConceptos = Value(0);
    nm.nSinSalario = Value(0);
    nm.aTodos = Value(Array{});
    nm.writeFailed = false;
}

// The concept variables, constants, shifts and holidays, read once for the engine's life.
void loadOnce(TNomina& nm, const StartMeter& meter) {
    if (isTrue(nm.lLoad())) return;
    meter.step(1, "Iniciando Valores"_t);
    nm.IniVars(true);
    meter.step(2, "Leyendo Constantes"_t);
    nm.Constantes();
    meter.step(3, "Leyendo Jornadas"_t);
    nm.jornadas();
    meter.step(4, "Leyendo Calendario"_t);
    nm.Feriados();
    nm.lLoad = Value(true);
}

// The condition that selects the run's workers, and what the engine notes of it: whether the
// caller chose a code range and whether every worker is in the run.
Text workerCondition(TNomina& nm) {
    // The first paid worker's code that the last run left in cCodigoIni is no range the caller
    // chose: left there, the next run would start from that worker.
    if (!nm.codeFilledIn.empty() && nm.cCodigoIni().isText() && nm.cCodigoIni().text() == nm.codeFilledIn)
        nm.cCodigoIni =
            Value(Text(static_cast<std::size_t>(std::max<long long>(0, nm.nLenTra().integer())), ' '));
    nm.codeFilledIn = Text();
    Text condition = nm.selectionWhere();
    nm.codeRangeGiven = !emptyValue(nm.cCodigoIni()) || !emptyValue(nm.cCodigoFin());
    nm.lTodos = Value(emptyValue(nm.cCodigoIni()) && emptyValue(nm.cGrupoIni()));
    return condition;
}

// An "other" payroll that pays by variations (OTR_VARIAC) pays, in an update or a pre-payroll
// given no worker code, only the workers with variations in the period: the condition is
// narrowed to them. The note for the message of a run that then selects nobody.
Text keepWorkersWithVariations(TNomina& nm, Text& condition) {
    Text note;
    const bool other = textOf(nm.cTipoNom()).trimmed().upper() == "O";
    if (!other || !emptyValue(nm.cCodigoIni()) || !(isTrue(nm.lActualiza()) || isTrue(nm.lPrenomina())) ||
        isTrue(nm.lVariacion()))
        return note;
    const Value flagged = call("SQLGET", {Value("NMOTRASNM"_t), Value("OTR_VARIAC"_t),
                                          Value("OTR_CODIGO"_t + whereOf("=", nm.cOtraNom()))});
    if (!isTrue(flagged) && !(flagged.isNumber() && flagged.number() != 0)) return note;
    const Text sql = "SELECT VAR_CODTRA FROM  NMVARIAC WHERE VAR_DESDE" + whereOf("=", nm.dDesde()) +
                     " AND VAR_HASTA" + whereOf("=", nm.dHasta()) + " AND VAR_TIPNOM" +
                     whereOf("=", Value("O"_t)) + " AND VAR_OTRNOM" + whereOf("=", nm.cOtraNom()) +
                     " GROUP BY VAR_CODTRA";
    Text list;
    if (Ref<data::TTable> rows = query(sql)) {
        for (const Value& r : rows->rows())
            list += (list.empty() ? "" : " OR ") + "NMTRABAJADOR.CODIGO"_t + whereOf("=", arrayOf(r).at1(1));
        rows->End(true);
    }
    if (list.empty()) {
        condition = joined(condition, "1=0");
        note = "No hay Variaciones";
    } else {
        condition = joined(condition, "(" + list + ")");
    }
    return note;
}

// The query of the run's workers, kept in cSql and in TEMP\RUNNOMINA.SQL for whoever looks into
// a run.
Text workerQuery(TNomina& nm, const Text& condition) {
    const Text inner = textOf(nm.cInnerTrabj());
    const bool hasWhere = condition.trimmed().empty() || condition.upper().find("WHERE ") != Text::npos;
    Text sql = "SELECT CODIGO FROM NMTRABAJADOR "_t + inner + (hasWhere ? Text(" ") : Text(" WHERE ")) +
               condition + " ORDER BY CODIGO";
    nm.cSql = Value(sql);
    call("MEMOWRIT", {Value("TEMP\\RUNNOMINA.SQL"_t), Value(sql)});
    return sql;
}

// The table the run writes: a pre-payroll kept in a table empties NMPRENOMINA and opens it; any
// other run but a pre-payroll writes the history. False when NMPRENOMINA could not be opened.
bool openResultTable(TNomina& nm) {
    if (isTrue(nm.lPrenomina()) && !isTrue(nm.lArray()) && !isTrue(nm.lVariacion())) {
        nm.cTable = Value("NMPRENOMINA"_t);
        call("SQLZAP", {nm.cTable()});
        endCursor(nm.oTable());
        nm.oTable = Value(query("SELECT * FROM NMPRENOMINA", false));
        if (!nm.oTable().isObject()) return false;
        nm.logLine("NMPRENOMINA Es el Temporal"_t);
        nm.showProgress("NMPRENOMINA Es el Temporal"_t);
    } else if (!isTrue(nm.lPrenomina())) {
        nm.cTable = Value("NMHISTORICO"_t);
    }
    return true;
}

// The number of workers selected, in the log, the progress text and the meter's total.
void announceWorkers(TNomina& nm, long long count) {
    nm.logLine("Procesando "_t + numberText(count) + " Trabajadores ");
    nm.showProgress("Procesando "_t + numberText(count) + " Trabajadores ");
    if (nm.oMeter().isObject()) send(nm.oMeter(), "SetTotal", {Value(count)});
}

// A run that selects nobody keeps its query in NMNINGUNTRABAJADOR.SQL and, unless quiet, says so.
void reportNoWorkers(TNomina& nm, const Text& sql, bool quiet, const Text& note) {
    call("MEMOWRIT", {Value("NMNINGUNTRABAJADOR.SQL"_t), Value(sql)});
    if (!quiet)
        call("MENSAJEERR", {Value("Ningún Trabajador para Nómina: "_t + textOf(nm.cNomina()) + " " +
                                  textOf(nm.cOtraNom()) + crlf + "Grupo : " + textOf(nm.cGrupoIni()) + " -" +
                                  textOf(nm.cGrupoFin()) + crlf + note)});
}

// The worker's columns as variables: all of them the first time (from the first worker's row),
// afterwards the names of cFields, each public and empty until a worker is read. Their names.
std::vector<Text> publishWorkerColumns(TNomina& nm, data::TTable* workers) {
    std::vector<Text> names;
    if (!nm.cFields().isText()) {
        Text first;
        if (workers && workers->RecCount() > 0) first = codeOf(arrayOf(workers->rows()[0]).at1(1));
        if (Ref<data::TTable> row =
                query("SELECT * FROM NMTRABAJADOR WHERE CODIGO" + whereOf("=", Value(first)) + " LIMIT 1")) {
            Text all;
            for (const auto& [name, value] : currentColumns(*row)) {
                publish(name.view(), value);
                names.push_back(name);
                all += (all.empty() ? "" : ",") + name;
            }
            nm.cFields = Value(all);
            row->End(true);
        }
    } else {
        for (const Text& name : core::splitPieces(textOf(nm.cFields()), ","))
            if (!name.trimmed().empty()) {
                publish(name.trimmed().upper().view(), Value());
                names.push_back(name.trimmed().upper());
            }
    }
    return names;
}

// The worker's columns, in name order, join the step debugger's watch list and are saved
// (SAVE_VAR), so that the end of the run puts back what they held before it.
void watchWorkerColumns(TNomina& nm, std::vector<Text> names) {
    std::sort(names.begin(), names.end());
    Array watch = arrayOf(nm.aVar_Depu());
    Array saved;
    for (const Text& name : names) {
        addWatch(watch, "Field"_t, name);
        saved.append(Value(name));
    }
    nm.aVar_Depu = Value(watch);
    nm.aVar_Trab = call("SAVE_VAR", {Value(saved)});
}

} // namespace

Text TNomina::selectionWhere() {
    Text condition;
    const Text type = textOf(cTipoNom()).substr(0, 2);
    if (!(type.trimmed().upper() == "O") && !isTrue(lReversar()))
        condition = "NMTRABAJADOR.TIPO_NOM" + whereOf("=", Value(type));
    if (!emptyValue(cCodigoIni())) {
        condition = joined(condition, rangeCondition("NMTRABAJADOR.CODIGO", cCodigoIni(), cCodigoFin()));
    } else if (!arrayOf(aTrabajador()).empty()) {
        Text list;
        for (const Value& code : arrayOf(aTrabajador()))
            list += (list.empty() ? "" : " OR ") + "NMTRABAJADOR.CODIGO"_t + whereOf("=", code);
        condition = joined(condition, "(" + list + ")");
    }
    if (!emptyValue(cGrupoIni()))
        condition = joined(condition, rangeCondition("NMTRABAJADOR.GRUPO", cGrupoIni(), cGrupoFin()));
    if (!emptyValue(cDepIni()))
        condition = joined(condition, rangeCondition("NMTRABAJADOR.COD_DPTO", cDepIni(), cDepFin()));
    // Conditions that come from outside are bracketed, so that an OR in one cannot widen the rest.
    auto bracketed = [](const Value& extra) {
        const Text text = textOf(extra).trimmed();
        return text.empty() ? Text() : "(" + text + ")";
    };
    if (!isTrue(lReversar())) condition = joined(condition, bracketed(vx::cWhereTrab.value()));
    condition = joined(condition, bracketed(vx::cConfidWhere.value()));
    condition = joined(condition, bracketed(cWhereTrabj()));
    return condition;
}

// The workers that hold a receipt of this period already (dates, payroll type and other payroll
// of the period row, in any branch: a worker's code is one person), so that a second update of
// the period pays none of them again. The list is the period's alone: workers an earlier run of
// this engine found or paid in another period are not kept.
void TNomina::readReceiptWorkers() {
    const Text sql = "SELECT REC_CODTRA FROM NMRECIBOS INNER JOIN NMFECHAS ON FCH_CODSUC=REC_CODSUC AND "
                     "FCH_NUMERO=REC_NUMFCH"
                     " WHERE FCH_DESDE" +
                     whereOf("=", dDesde()) + " AND FCH_HASTA" + whereOf("=", dHasta()) + " AND FCH_TIPNOM" +
                     whereOf("=", Value(textOf(cTipoNom()).substr(0, 1))) + " AND FCH_OTRNOM" +
                     whereOf("=", cOtraNom()) + " GROUP BY REC_CODTRA";
    Array paid;
    if (Ref<data::TTable> rows = query(sql)) {
        for (const Value& r : rows->rows()) {
            const Value code = arrayOf(r).at1(1);
            if (!holdsCode(paid, codeOf(code))) paid.append(Value(textOf(code).trimmed()));
        }
        rows->End(true);
    }
    aCodTra = Value(paid);
}

bool TNomina::Iniciar(bool quiet, bool full) {
    Ref<Object> hold(this);
    const Value self(static_cast<Object*>(this));
    const StartMeter meter(*this);
    meter.step(0, "Cargando Nómina"_t);

    publishRunVariables(*this, self);
    clearLastRun(*this, full);
    logLine("Iniciando Nómina"_t);

    if (full && refused(hook("NMRUNINI", {self}))) {
        logLine("Nómina no Iniciada"_t);
        return false;
    }
    loadOnce(*this, meter);
    meter.step(5, "Leyendo Trabajadores"_t);

    Text condition = workerCondition(*this);
    const Text note = keepWorkersWithVariations(*this, condition);
    const Text sql = workerQuery(*this, condition);
    if (!openResultTable(*this)) return false;

    endCursor(oLee());
    if (isTrue(lReversar())) {
        oLee = Value(query(sql, false));
        return true;
    }
    Ref<data::TTable> workers = query(sql, full);
    oLee = Value(workers);
    const long long count = workers ? workers->RecCount() : 0;
    announceWorkers(*this, count);
    if (full && count == 0) {
        reportNoWorkers(*this, sql, quiet, note);
        return false;
    }
    watchWorkerColumns(*this, publishWorkerColumns(*this, workers.get()));

    if ((isTrue(lActualiza()) || isTrue(lPrenomina())) && !isTrue(lVariacion()) && full) {
        readReceiptWorkers();
        nRecibos = Value(static_cast<long long>(arrayOf(aCodTra()).size()));
        logLine("Recibos del Periodo "_t + numberText(nRecibos().integer()));
    }

    if ((!isTrue(lCompilado()) && count > 0) || !full) {
        logLine("Compilando Conceptos "_t);
        meter.step(6, "Compilando Conceptos"_t);
        if (!Compila()) return false;
    }
    meter.step(7, "Procesando"_t);
    hook("NMINICIAR", {self});
    logLine("Nómina Iniciada "_t);
    return true;
}

void TNomina::IniVars(bool init) {
    if (arrayOf(aListVar()).empty()) {
        Array codes, blocks;
        if (Ref<data::TTable> rows =
                query("SELECT CON_CODIGO FROM NMCONCEPTOS WHERE LEFT(CON_CODIGO,1)<>'F'")) {
            for (const Value& r : rows->rows()) {
                const Text code = codeOf(arrayOf(r).at1(1));
                if (code.empty()) continue;
                codes.append(Value(code));
                blocks.append(call("BLOQUECOD", {Value("C_"_t + code + ":=0")}));
                publish(("C_"_t + code.substr(0, 1)).view(), Value(0));
            }
            rows->End(true);
        }
        aListVar = Value(codes);
        aClearCon = Value(blocks);
    }
    if (init) {
        for (const Value& code : arrayOf(aListVar()))
            publish(("C_"_t + textOf(code)).view(), Value(0));
        return;
    }
    for (const Value& c : arrayOf(aConceptos())) {
        const Text code = textOf(arrayOf(c).at1(1));
        releaseVariable(code.view());
        releaseVariable(("C_"_t + code).view());
    }
    releaseVariable("oTrabajador");
    call("REST_VAR", {aVar_Trab()});
}

void TNomina::Constantes() {
    Array constants;
    if (Ref<data::TTable> rows = query("SELECT CNS_CODIGO,CNS_VALOR,CNS_TIPO FROM NMCONSTANTES")) {
        for (const Value& r : rows->rows()) {
            const Array row = arrayOf(r);
            constants.append(Value(Array{Value(textOf(row.at1(1)).trimmed()),
                                         constantValue(row.at1(2), upperTrim(row.at1(3)))}));
        }
        rows->End(true);
    }
    aConstantes = Value(constants);
}

void TNomina::jornadas() {
    aJornadas = Value(formula::shiftRows());
}

// The holidays of the calendar; the Easter days are those of the working year, as LEEFERIADOS
// gives them to a formula.
void TNomina::Feriados() {
    cCalendar = Value(formula::holidayCalendar(Value()));
}

} // namespace payroll
