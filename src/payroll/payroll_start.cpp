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
    // The variations entry shows the start in seven steps on its meter.
    const bool steps = isTrue(lVariacion()) && answers(oMeter(), "Set");
    auto step = [&](long long n, const Text& text) {
        if (!steps) return;
        send(oMeter(), "Set", {Value(n)});
        showProgress(text);
    };
    if (steps) send(oMeter(), "SetTotal", {Value(7)});
    step(0, "Cargando Nómina"_t);

    publish("oTrabajador", Value());
    publish("VARIAC", Value(0));
    publish("FCHDESDE", dDesde());
    publish("FCHHASTA", dHasta());
    publish("FECHASIS", core::dFecha.value().isDate() ? core::dFecha.value() : call("DATE"));
    publish("TIP_NOM", cTipoNom());
    publish("OTRA_NOM", cOtraNom());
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
    if (full) {
        // A new run finds its own period row and receipt numbers: a second run of this engine for
        // another period must not write under the first one's.
        cFchNumero = Value(Text());
        cRecibo = Value(Text());
    }

    nProcess = Value(0);
    nConceptos = Value(0);
    nSinSalario = Value(0);
    aTodos = Value(Array{});
    writeFailed = false;
    logLine("Iniciando Nómina"_t);

    if (full && refused(hook("NMRUNINI", {self}))) {
        logLine("Nómina no Iniciada"_t);
        return false;
    }
    if (!isTrue(lLoad())) {
        step(1, "Iniciando Valores"_t);
        IniVars(true);
        step(2, "Leyendo Constantes"_t);
        Constantes();
        step(3, "Leyendo Jornadas"_t);
        jornadas();
        step(4, "Leyendo Calendario"_t);
        Feriados();
        lLoad = Value(true);
    }
    step(5, "Leyendo Trabajadores"_t);

    // The first paid worker's code that the last run left in cCodigoIni is no range the caller
    // chose: left there, the next run would start from that worker.
    if (!codeFilledIn.empty() && cCodigoIni().isText() && cCodigoIni().text() == codeFilledIn)
        cCodigoIni = Value(Text(static_cast<std::size_t>(std::max<long long>(0, nLenTra().integer())), ' '));
    codeFilledIn = Text();
    Text condition = selectionWhere();
    codeRangeGiven = !emptyValue(cCodigoIni()) || !emptyValue(cCodigoFin());
    lTodos = Value(emptyValue(cCodigoIni()) && emptyValue(cGrupoIni()));

    Text note;
    const bool other = textOf(cTipoNom()).trimmed().upper() == "O";
    if (other && emptyValue(cCodigoIni()) && (isTrue(lActualiza()) || isTrue(lPrenomina())) &&
        !isTrue(lVariacion())) {
        const Value flagged = call("SQLGET", {Value("NMOTRASNM"_t), Value("OTR_VARIAC"_t),
                                              Value("OTR_CODIGO"_t + whereOf("=", cOtraNom()))});
        if (isTrue(flagged) || (flagged.isNumber() && flagged.number() != 0)) {
            const Text sql = "SELECT VAR_CODTRA FROM  NMVARIAC WHERE VAR_DESDE" + whereOf("=", dDesde()) +
                             " AND VAR_HASTA" + whereOf("=", dHasta()) + " AND VAR_TIPNOM" +
                             whereOf("=", Value("O"_t)) + " AND VAR_OTRNOM" + whereOf("=", cOtraNom()) +
                             " GROUP BY VAR_CODTRA";
            Text list;
            if (Ref<data::TTable> rows = query(sql)) {
                for (const Value& r : rows->rows())
                    list += (list.empty() ? "" : " OR ") + "NMTRABAJADOR.CODIGO"_t +
                            whereOf("=", arrayOf(r).at1(1));
                rows->End(true);
            }
            if (list.empty()) {
                condition = joined(condition, "1=0");
                note = "No hay Variaciones";
            } else {
                condition = joined(condition, "(" + list + ")");
            }
        }
    }

    const Text inner = textOf(cInnerTrabj());
    const bool hasWhere = condition.trimmed().empty() || condition.upper().find("WHERE ") != Text::npos;
    const Text sql = "SELECT CODIGO FROM NMTRABAJADOR "_t + inner + (hasWhere ? Text(" ") : Text(" WHERE ")) +
                     condition + " ORDER BY CODIGO";
    cSql = Value(sql);
    call("MEMOWRIT", {Value("TEMP\\RUNNOMINA.SQL"_t), Value(sql)});

    if (isTrue(lPrenomina()) && !isTrue(lArray()) && !isTrue(lVariacion())) {
        cTable = Value("NMPRENOMINA"_t);
        call("SQLZAP", {cTable()});
        endCursor(oTable());
        oTable = Value(query("SELECT * FROM NMPRENOMINA", false));
        if (!oTable().isObject()) return false;
        logLine("NMPRENOMINA Es el Temporal"_t);
        showProgress("NMPRENOMINA Es el Temporal"_t);
    } else if (!isTrue(lPrenomina())) {
        cTable = Value("NMHISTORICO"_t);
    }

    endCursor(oLee());
    if (isTrue(lReversar())) {
        oLee = Value(query(sql, false));
        return true;
    }
    Ref<data::TTable> workers = query(sql, full);
    oLee = Value(workers);
    const long long count = workers ? workers->RecCount() : 0;
    logLine("Procesando "_t + numberText(count) + " Trabajadores ");
    showProgress("Procesando "_t + numberText(count) + " Trabajadores ");
    if (oMeter().isObject()) send(oMeter(), "SetTotal", {Value(count)});
    if (full && count == 0) {
        call("MEMOWRIT", {Value("NMNINGUNTRABAJADOR.SQL"_t), Value(sql)});
        if (!quiet)
            call("MENSAJEERR",
                 {Value("Ningún Trabajador para Nómina: "_t + textOf(cNomina()) + " " + textOf(cOtraNom()) +
                        crlf + "Grupo : " + textOf(cGrupoIni()) + " -" + textOf(cGrupoFin()) + crlf + note)});
        return false;
    }

    // The worker's columns as variables: all of them the first time (from the first worker's
    // row), afterwards the names of cFields, each public and empty until a worker is read.
    std::vector<Text> names;
    if (!cFields().isText()) {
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
            cFields = Value(all);
            row->End(true);
        }
    } else {
        for (const Text& name : core::splitPieces(textOf(cFields()), ","))
            if (!name.trimmed().empty()) {
                publish(name.trimmed().upper().view(), Value());
                names.push_back(name.trimmed().upper());
            }
    }
    std::sort(names.begin(), names.end());
    Array watch = arrayOf(aVar_Depu());
    Array saved;
    for (const Text& name : names) {
        addWatch(watch, "Field"_t, name);
        saved.append(Value(name));
    }
    aVar_Depu = Value(watch);
    aVar_Trab = call("SAVE_VAR", {Value(saved)});

    if ((isTrue(lActualiza()) || isTrue(lPrenomina())) && !isTrue(lVariacion()) && full) {
        readReceiptWorkers();
        nRecibos = Value(static_cast<long long>(arrayOf(aCodTra()).size()));
        logLine("Recibos del Periodo "_t + numberText(nRecibos().integer()));
    }

    if ((!isTrue(lCompilado()) && count > 0) || !full) {
        logLine("Compilando Conceptos "_t);
        step(6, "Compilando Conceptos"_t);
        if (!Compila()) return false;
    }
    step(7, "Procesando"_t);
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
