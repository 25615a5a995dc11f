// The demo's monthly payroll of November 2026 over its three workers (000001 in group 0002,
// 000002 and 000003 in group 0001), collected in arrays: salary, the job's bonus through the
// linked table, overtime from a variation, the worker's contribution on the earnings so far
// (C_A) and the history-only base. Then the same period once workers 000002 and 000003 hold a
// receipt of it (000003 in the other branch): the pre-payroll pays only 000001.
//
// Figures by hand (constants: 002 = 6.35 %, 003 = 14.50 an hour; 000002 has 4 hours typed):
//   000001  A001 2100.00  A002 150.00  A003 0 (no variation: nothing collected)
//           C_A = 2250.00  D001 = -(2250 * 6.35 / 100) = -142.875, cut to -142.87  H001 2250.00
//   000002  A001 1650.00  A002 40.00  A003 4 * 14.50 = 58.00
//           C_A = 1748.00  D001 = -110.998, cut to -110.99                          H001 1748.00
//   000003  A001 1580.00  A002 40.00
//           C_A = 1620.00  D001 = -102.87                                            H001 1620.00
// Had C_A kept the previous worker's earnings, 000002's D001 would be -(3998 * 0.0635).
FUNCTION Main()
   LOCAL oNm, aWanted, nWatch

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   CHECKEQ(CompanySql({"INSERT INTO NMVARIAC (VAR_CODSUC, VAR_CODTRA, VAR_CODCON, VAR_TIPNOM, VAR_OTRNOM, " + ;
                       "VAR_DESDE, VAR_HASTA, VAR_CANTID, VAR_OBSERV) VALUES ('000001', '000002', 'A003', 'M', '  ', " + ;
                       "'2026-11-01', '2026-11-30', 4, 'Inventario')"}), 0, "the overtime variation")

   oNm := MonthlyEngine()
   oNm:lHistorico := .T.
   CHECK(oNm:Procesar(), "the run answers true")
   aWanted := {{"000001", "A001", 2100.00}, {"000001", "A002", 150.00}, {"000001", "D001", -142.87}, ;
               {"000001", "H001", 2250.00}, ;
               {"000002", "A001", 1650.00}, {"000002", "A002", 40.00}, {"000002", "A003", 58.00}, ;
               {"000002", "D001", -110.99}, {"000002", "H001", 1748.00}, ;
               {"000003", "A001", 1580.00}, {"000003", "A002", 40.00}, {"000003", "D001", -102.87}, ;
               {"000003", "H001", 1620.00}}
   CHECKEQ(Results(oNm), aWanted, "every worker's concepts, by hand")
   CHECKEQ(oNm:aTodos[7, 5], 4, "the overtime line shows its hours")
   CHECKEQ(AllTrim(oNm:aTodos[7, 7]), "Inventario", "and the variation's observation")
   CHECKEQ(oNm:nProcess, 3, "three workers paid")
   CHECKEQ({oNm:nAsigna, oNm:nDeduccion}, {1620, 102.87}, "the last worker's totals, deductions positive")
   CHECKEQ(oNm:aLink, {{"NMCARGOS", "CAR_CODIGO", "CARGO"}}, "the jobs table is linked through the worker's CARGO")
   CHECK(",CARGO," $ ("," + oNm:cFields + ","), "CARGO is read for each worker")
   CHECKEQ(oNm:aConceptosErr, {}, "the demo's formulas compile")
   CHECK("Conceptos   : 6" $ oNm:GetRepProc(), "the process report counts the six concepts")
   oNm:End()

   // SALARIO and TIPO_NOM are read for each worker even when no formula names them (A001 and
   // F001 name SALARIO: they are left out here).
   oNm := MonthlyEngine()
   oNm:aListCon := {"A002", "D001"}
   CHECK(oNm:Iniciar(), "a run of two concepts starts")
   CHECKEQ({",SALARIO," $ ("," + oNm:cFields + ","), ",TIPO_NOM," $ ("," + oNm:cFields + ",")}, {.T., .T.}, ;
           "SALARIO and TIPO_NOM are read for each worker")
   oNm:End()

   // Worker 000002 holds a receipt of this period already: the pre-payroll leaves him out.
   CHECKEQ(CompanySql({"INSERT INTO NMFECHAS (FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_OTRNOM, " + ;
                       "FCH_ESTADO) VALUES ('000001', '000001', '2026-11-01', '2026-11-30', 'M', '  ', 'I')", ;
                       "INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA, REC_NUMFCH) VALUES " + ;
                       "('00000002', '000001', '000002', '000001')", ;
                       "INSERT INTO NMFECHAS (FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_OTRNOM, " + ;
                       "FCH_ESTADO) VALUES ('000002', '000001', '2026-10-01', '2026-10-31', 'M', '  ', 'P')", ;
                       "INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA, REC_NUMFCH) VALUES " + ;
                       "('00000003', '000001', '000003', '000002')", ;
                       "INSERT INTO NMFECHAS (FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_OTRNOM, " + ;
                       "FCH_ESTADO) VALUES ('000001', '000002', '2026-11-01', '2026-11-30', 'M', '  ', 'I')", ;
                       "INSERT INTO NMFECHAS (FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_OTRNOM, " + ;
                       "FCH_ESTADO) VALUES ('000002', '000002', '2026-11-01', '2026-11-30', 'Q', '  ', 'I')", ;
                       "INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA, REC_NUMFCH) VALUES " + ;
                       "('00000002', '000002', '000003', '000001'), ('00000003', '000002', '000001', '000002')"}), 0, ;
           "receipts of this period here and in another branch, of last month and of another payroll type")
   oNm := MonthlyEngine()
   oNm:lPrenomina := .T.
   CHECK(oNm:Iniciar(), "the pre-payroll starts")
   nWatch := Len(oNm:aVar_Depu)
   CHECKEQ(oNm:aCodTra, {"000002", "000003"}, "the workers paid in the period, in either branch")
   CHECKEQ(oNm:nRecibos, 2, "two receipts of the period")
   CHECK(oNm:Procesar(), "the pre-payroll runs")
   CHECKEQ(ASort(WorkersOf(oNm:aTodos, 1)), {"000001"}, "nobody is paid twice")
   CHECK("Recibos Existentes: 2" $ oNm:GetRepProc(), "the process report counts the receipts found")
   // The same engine for October: only October's receipts count (000003's), not November's. The
   // run left its first worker's code in cCodigoIni alone; the next start does not take it for a range.
   CHECKEQ({oNm:cCodigoIni, Empty(oNm:cCodigoFin)}, {"000001", .T.}, "the run's first worker, no last")
   oNm:dDesde := SToD("20261001")
   oNm:dHasta := SToD("20261031")
   CHECK(oNm:Iniciar(), "the pre-payroll of another period starts")
   CHECKEQ({oNm:lTodos, Empty(oNm:cCodigoIni)}, {.T., .T.}, "the code the last run left is no range the caller chose")
   CHECKEQ({oNm:aCodTra, oNm:nRecibos}, {{"000003"}, 1}, "the workers paid in that period alone")
   CHECKEQ({Len(oNm:aVar_Depu), AScan(oNm:aVar_Depu, {|w| w[1] == "Result" .AND. w[2] == "C_A001"}) > 0}, {nWatch, .T.}, ;
           "the debugger watches each field and result once, however often the engine starts")
   CHECK(oNm:Procesar(), "and runs")
   CHECKEQ(ASort(WorkersOf(oNm:aTodos, 1)), {"000001", "000002"}, "paying those November had paid")
   oNm:End()
RETURN NIL

// The distinct values of a column of rows.
FUNCTION WorkersOf(aRows, n)
   LOCAL aOut := {}
   AEval(aRows, {|a| IIf(AScan(aOut, a[n]) == 0, AAdd(aOut, a[n]), NIL)})
RETURN aOut

#include "engine_common.ch"
