// TNOMINA: one payroll run. For a payroll type and period it selects the workers, compiles the
// formula of every active concept into a script, evaluates the concepts of each worker in code
// order with the worker's columns, the period and the earlier results as memory variables, totals
// earnings and deductions and, when updating, writes receipts, history lines, observations and
// the period row; it also reverses a processed period. The pre-payroll viewer and the variations
// entry drive the same object, and payroll scripts drive it too. A message it does not define runs
// the function of that name in the script "NOMINA".
//
// Every member that scripts can see is declared here, in the order scripts list them; the class's
// script face is payroll_engine_binding.cpp. The methods live in one file for each family:
//   payroll_engine.cpp      New, End, Set, the period readers, GetRepProc, the message fallback
//   payroll_start.cpp       Iniciar (the worker selection), IniVars, Constantes, jornadas, Feriados
//   payroll_worker.cpp      LoadTrabajador, Link, CargaVariac
//   payroll_process.cpp     Procesar
//   concept_compile.cpp     Compila
//   concept_calculate.cpp   Calcular
//   concept_rounding.cpp    REDONDEA
//   payroll_receipts.cpp    GetRecibo, SaveRecibo, SaveConcepto, GetNumObs, SaveMemo, UpDateFecha,
//                           UpDateRecibo
//   payroll_reversal.cpp    Reversar
//   payroll_temporary.cpp   CreateTempo
#pragma once

#include "platform/xbase/runtime.h"

#include <vector>

namespace data {
class RowTransaction;
class TTable;
} // namespace data

namespace payroll {

// The application's error handler while a run lasts (payroll_process.cpp).
struct RunErrorHandler;

class TNomina : public xb::Object {
public:
    using Value = xb::Value;
    template <class T> using Field = xb::Field<T>;

    // ---- Payroll identity ----
    // cTipoNom: "S" weekly, "Q" fortnightly, "M" monthly, "O" other, "C" every fourteen days.
    Field<Value> cTipoNom, cOtraNom, cCalendar, cTable, cTableObs, cNomina, cModelRpt, cCrystal;
    // ---- Selection ----
    Field<Value> cGrupoIni, cGrupoFin, cDepIni, cDepFin, cCodigoIni, cCodigoFin, cTitle, cError, cCodCon,
        cCodSuc, cCodMon, cRecibo, cSql, cFields, cWhereTrabj, cInnerTrabj, cFchNumero, cScript;
    // ---- Objects ----
    Field<Value> oTable, oTableObs, oMeter, oSayTrab, oForm, oLee, oTrabajador, oRecibo, oGrabar, oHistorico,
        oObserv, oScript, oSay, oJornadas, oMemo;
    // ---- Dates ----
    Field<Value> dDesde, dHasta, dDesdeAnt, dHastaAnt, dFchRepIni, dFchRepFin;
    // ---- Flags ----
    Field<Value> lActualiza, lPrenomina, lReversar, lValidar, lCompilado, lModhrb, lLoad, lDebug, lPrint,
        lCancelar, lArray, lEnd, lCrystal, lMsgAlert, lTodos, lVariacion, lSysError, lHistorico, lTablaLiq,
        lSaveRec, lRecalcular, lMsgError, lDeleteRec, lOptimiza;
    // ---- Concept lists ----
    Field<Value> aConceptos, aConceptosErr, aListCon, aClearCon, aConstantes, aJornadas, aHoras, aClasifica,
        aListVar, aPrenomina, aTodos, aErrors, aConceptosA, aConceptosB, aConceptosC, aConceptosD, aLink,
        aRecAus, aRecibos, aTracerFunc, aCodTra, aTrabajador, aVariac, aUpDateRecibo, aVarCon, aVar_Trab,
        aTabVac, aTabLiq, aVar_Depu;
    // ---- Counters ----
    Field<Value> nProcess, nLenTra, nLenGru, nTime1, nTime2, nAsigna, nDeduccion, nNumObs, nSinSalario,
        nRecibos, nPromedioA, nPromedioB, nPromedioC, nPromedioD, nConceptos, nHoras, nDivisa, nBaseA, nBaseB,
        nBaseC, nBaseD, nLenRec, nDias;
    // ---- The week: worked halves and days, Monday first ----
    Field<Value> nLunAm, nLunPm, nLunes, nMarAm, nMarPm, nMartes, nMieAm, nMiePm, nMiercoles, nJueAm, nJuePm,
        nJueves, nVieAm, nViePm, nViernes, nSabAm, nSabPm, nSabado, nDomAm, nDomPm, nDomingo, nSemana;
    Field<Value> HANDLEEVENT; // spare

    // ---- Steps the engine's files share; scripts do not see them ----
    void logLine(const xb::Text& text);      // a line of the run's log (oMemo, when the caller gave one)
    void showProgress(const xb::Text& text); // the progress text (oSayTrab)
    xb::Text selectionWhere();               // the selection of Iniciar, joined with AND
    void readReceiptWorkers();               // aCodTra: the workers paid already in the period
    void loadVariations();                   // aVariac of the current worker and the period
    void zeroConceptVariables();             // every concept variable and class total back to 0
    bool runWorker();                        // Calcular inside the worker's transaction when updating
    bool writeFailed = false;                // a receipt or history line of this run was refused
    bool stepped = false;        // a concept of this worker was stepped: its debugger closes after it
    bool codeRangeGiven = false; // Iniciar was given a worker code range (Calcular may set cCodigoIni)
    xb::Text codeFilledIn;       // the first paid worker's code that Calcular put into cCodigoIni
    // The step debugger put on a concept's script (lDebug, or the concept's CON_DEPURA, item 12 of
    // its row), with the watch list aVar_Depu; else taken off it.
    void stepConcept(const xb::Array& conceptRow);
    // Closes the debugger that stepped a concept of this worker, so it does not stay open on the
    // last statement it stepped.
    void closeStepDebugger();
    long long workerPosition = 0; // the current worker's position in oLee

    // ---- Building, ending and the small readers (payroll_engine.cpp) ----
    Value New(const Value& unused, const Value& varName);
    Value Inspect();
    void Set(const Value& name, const Value& value);
    Value DESDE() { return dDesde(); }
    Value HASTA() { return dHasta(); }
    Value DESDEN() { return dDesde(); }
    Value HASTAN(); // the last day of dHasta's month
    Value GetRepProc();
    bool CommitHistorico() { return true; }
    bool Promedios() { return true; }
    void End();
    // "_X" adds the member X; any other message runs the function of that name in cScript.
    Value otherMessage(xb::Symbol* message, xb::Args args);

    // ---- Starting a run (payroll_start.cpp) ----
    bool Iniciar(bool quiet, bool full);
    void IniVars(bool init);
    void Constantes();
    void jornadas();
    void Feriados();

    // ---- The current worker (payroll_worker.cpp) ----
    void LoadTrabajador();
    void Link();
    Value CargaVariac();

    // ---- The run (payroll_process.cpp, concept_*.cpp) ----
    bool Procesar(const Value& sysError);
    bool Compila();
    bool Calcular();

    // ---- What an update writes and a reversal undoes (payroll_receipts.cpp, payroll_reversal.cpp,
    // payroll_temporary.cpp) ----
    Value GetRecibo();
    bool SaveRecibo();
    bool SaveConcepto(const Value& value, const Value& variation);
    Value GetNumObs();
    Value SaveMemo(const Value& text);
    bool UpDateFecha(bool partial);
    bool UpDateRecibo();
    bool Reversar();
    bool CreateTempo(const Value& table, const Value& dbf);

    // Sends the history lines still collected in oHistorico (Calcular flushes a worker's lines
    // with it, and the history sums before they read). A refused write removes the current
    // worker's receipt and everything written for it, and answers false: a worker has a whole
    // receipt or none.
    bool flushLines();

private:
    // ---- Shared by the receipt and reversal files ----
    // Removes the current receipt (cRecibo) with its lines, observations, memos and saved worker
    // columns (their values put back); the lines still collected are dropped unsent.
    void dropReceipt();
    // The observations and memos written for the current receipt, so that dropReceipt finds
    // those whose line never reached the server.
    std::vector<long long> receiptObs_, receiptMemos_;
    // The connection of the payroll tables' data source: every write of a receipt, a period row
    // or a reversal, and the reads that must see them, go on it (and so inside its transaction).
    xb::Value payrollConnection();
    // A statement run on that connection without a message of its own; whether the server took it.
    bool execute(const xb::Text& statement);
    // The first column of the first row of a query on that connection; NIL when none.
    xb::Value queryValue(const xb::Text& statement);
    // The period rows of the branch, the period, the payroll type and the other payroll.
    xb::Text periodWhere();
    // Saved worker columns, rows {column, worker, previous value as text}, put back on the workers
    // (each value converted to its column's type; a column no longer in the table is skipped).
    // A statement the server refuses ends it with false, left in *refusedStatement when asked.
    bool restoreColumns(const xb::Array& saved, xb::Text* refusedStatement = nullptr);
    // The audit text of an update ("NACT") and of a reversal ("NREV") of that many receipts.
    xb::Text auditText(long long receipts);
    // A reversal's deletes, in the caller's transaction, which the first refused one takes back.
    bool deleteReversed(const std::vector<xb::Text>& lists, const xb::Text& branch, const xb::Array& saved,
                        data::RowTransaction& transaction);
    // Procesar's steps (payroll_process.cpp).
    void openWriteCursors();
    void processWorkers(data::TTable& workers, const RunErrorHandler& handler);
    void settleUpdate();
    // Reversar's steps (payroll_reversal.cpp).
    struct Reversal;
    bool findReversed(Reversal& reversal);
    xb::Array savedColumns(const std::vector<xb::Text>& lists, const xb::Text& branch);
    void nothingToReverse(const xb::Value& number);
    bool removeReversed(const Reversal& reversal, const std::vector<xb::Text>& lists, const xb::Array& saved);
    void afterReversal(const xb::Array& codes, const xb::Value& number);
};

void bindPayrollEngine(xb::Runtime& runtime);

} // namespace payroll
