// Procesar: every selected worker, one after the other. When updating, each worker's receipt and
// history lines are one transaction on the receipts' connection: a worker is written whole or,
// when a write is refused, not at all, and the run then ends with false. A cancel is taken only
// between workers.
#include "core/call_stack.h"
#include "core/upcalls.h"
#include "data/row_transaction.h"
#include "data/table.h"
#include "payroll/engine_calls.h"
#include "payroll/settings.h"
#include "script/runner.h"

#include <ctime>
#include <string>

namespace payroll {

using namespace xb;

namespace {

double secondsNow() {
    return numberOf(call("SECONDS"));
}

// A write cursor on a table: its columns, no rows, and the rows appended sent in batches.
Value writeCursor(const char* sql, long long batch) {
    Ref<data::TTable> table = query(Text(sql), false);
    if (table) table->nInsert = Value(batch);
    return Value(table);
}

} // namespace

bool TNomina::runWorker() {
    if (!isTrue(lActualiza())) {
        Calcular();
        return true;
    }
    // The worker's own transaction on the connection that holds the receipts.
    data::RowTransaction transaction(call("GETODBC", {Value("NMRECIBOS"_t)}));
    const Value periodRowBefore = cFchNumero();
    const Value processedBefore = nProcess();
    Calcular();
    // What the worker's formulas changed goes with its receipt.
    if (data::TTable* saved = tableIn(oGrabar()); saved && !writeFailed && !saved->CommitSpeed(true))
        writeFailed = true;
    if (writeFailed) {
        // The worker's rows still collected go with the rest of his writes, unsent.
        for (Field<Value>* cursor : {&oGrabar, &oHistorico, &oObserv})
            if (data::TTable* t = tableIn(cursor->value())) {
                t->cInsert = Text();
                t->nCountIns = Value(0);
            }
        transaction.end(false);
        // Nothing of the worker stays: he is not counted, and a period row made for him is gone.
        nProcess = processedBefore;
        cFchNumero = periodRowBefore;
        return false;
    }
    if (!transaction.end(true)) {
        writeFailed = true;
        nProcess = processedBefore;
        cFchNumero = periodRowBefore;
        return false;
    }
    // A worker paid now has a receipt in the period: he joins aCodTra, the list of the period's
    // workers that the accumulations get at the end of the run.
    if (data::TTable* workers = tableIn(oLee()); workers && isTrue(lSaveRec())) {
        const Text code = textOf(workers->FieldGet(Value("CODIGO"_t))).trimmed();
        Array paid = arrayOf(aCodTra());
        if (!holdsCode(paid, code.upper())) paid.append(Value(code));
        aCodTra = Value(paid);
    }
    return true;
}

// The audit text of an update ("NACT") and of a reversal ("NREV"): type, other payroll, period,
// the number of receipts and, when the run was given a code range, that range. Calcular sets
// cCodigoIni to the first worker paid, which is no range the user chose.
Text TNomina::auditText(long long receipts) {
    const Text range =
        codeRangeGiven ? "/C:[" + textOf(cCodigoIni()) + "-" + textOf(cCodigoFin()) + "]" : Text(" ");
    return textOf(cTipoNom()) + ":" + textOf(cOtraNom()) + "[" + textOf(call("F8", {dDesde()})) + "-" +
           textOf(call("F8", {dHasta()})) + "]" + "/" + Text(std::to_string(receipts)) + "Rec " + range;
}

// The application's error handler while the run lasts, when asked for; the caller's after it.
struct RunErrorHandler {
    Value saved = runtime().errorBlock;
    bool on = false;
    void install() const {
        if (on && core::upcall::defined("ERRORSYS")) call("ERRORSYS");
    }
    ~RunErrorHandler() {
        if (on) runtime().errorBlock = saved;
    }
};

bool TNomina::Procesar(const Value& sysError) {
    Ref<Object> hold(this);
    const Value self(static_cast<Object*>(this));
    aUpDateRecibo = Value(Array{});
    nTime1 = Value(secondsNow());
    if (sysError.isLogical()) lSysError = sysError;
    writeFailed = false;
    stepped = false;
    RunErrorHandler handler;
    handler.on = isTrue(lSysError());
    handler.install();

    if (refused(hook("NMPROCESAR", {self}))) return false;
    if (!oLee().isObject() && !Iniciar(true, true)) return false;
    const bool updating = isTrue(lActualiza());
    if (updating) openWriteCursors();
    data::TTable* workers = tableIn(oLee());
    if (workers) processWorkers(*workers, handler);
    if (updating) settleUpdate();

    if (oMeter().isObject() && workers) send(oMeter(), "Set", {Value(workers->RecCount())});
    nTime2 = Value(secondsNow());
    endCursor(oLee());
    oLee = Value();
    IniVars(false);
    closeStepDebugger();
    hook("NMRUNEND", {self});
    return !writeFailed;
}

// An update writes its saved columns, history and observations through cursors of their own,
// batched unless the installation asks otherwise.
void TNomina::openWriteCursors() {
    cSql = Value(Text());
    const bool batched = isTrue(lOptimiza(), true);
    oGrabar = writeCursor("SELECT * FROM NMGRABAR ", batched ? 10 : 1);
    oHistorico = writeCursor("SELECT * FROM NMHISTORICO", batched ? 40 : 1);
    oObserv = writeCursor("SELECT * FROM NMOBSERV", 1);
}

// Each worker calculated in turn, unless NMTRABCALCINI says no, until one fails or the run is
// cancelled; the meter follows.
void TNomina::processWorkers(data::TTable& workers, const RunErrorHandler& handler) {
    const Value self(static_cast<Object*>(this));
    Ref<Object> holdWorkers(&workers);
    long long count = 0;
    workers.GoTop();
    while (!workers.Eof()) {
        if (isTrue(lCancelar())) break;
        ++count;
        workerPosition = workers.Recno();
        const Value answer = hook("NMTRABCALCINI", {self});
        if ((answer.isNil() || isTrue(answer)) && !runWorker()) break;
        handler.install();
        if (core::upcall::defined("SYSREFRESH")) core::upcall::servePendingMessages();
        if (oMeter().isObject()) send(oMeter(), "Set", {Value(count)});
        workers.Skip(1);
    }
}

// The update's cursors end, the receipts are brought up to date, and the audit and the
// accumulations follow for what was written.
void TNomina::settleUpdate() {
    const Value self(static_cast<Object*>(this));
    if (core::upcall::defined("SYSREFRESH")) core::upcall::servePendingMessages();
    for (Field<Value>* cursor : {&oGrabar, &oHistorico, &oObserv, &oRecibo}) {
        endCursor(cursor->value());
        *cursor = Value();
    }
    // The scripts of the accumulations get the workers with a receipt of the period (those found
    // by Iniciar and those paid now) as the list stood before the receipts' update empties it.
    const Array paid = arrayOf(aCodTra()).shallowCopy();
    UpDateRecibo();
    // The workers written before a refused one are kept: their accumulations are brought up to
    // date all the same, and the run still answers false.
    if (numberOf(nProcess()) <= 0) return;
    showProgress("Actualizando Promedios y Acumulados"_t);
    const Text audit = auditText(static_cast<long long>(numberOf(nProcess())));
    std::vector<Value> args{Value("NACT"_t), Value(), Value("NMRECIBOS"_t), Value(audit)};
    hook("AUDITORIA", std::move(args));
    hook("NMCALACUMC", {dHasta()});
    hook("NMCALACUMT", {self, isTrue(lTodos()) ? Value(Array{}) : Value(paid)});
}

} // namespace payroll
