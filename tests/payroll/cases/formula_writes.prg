// What formulas write for the worker: the monthly summary row (salary, minimum flag, the
// averages' bases) and a column of the worker's own row, whose first value of the receipt is kept
// in NMGRABAR for a reversal. Nothing is written unless the engine updates; a column the worker
// table lacks is refused and listed in the engine's cError.
FUNCTION Main()
   CHECKEQ(PayrollCompany({}), 0, "the company loads")
   MakeEngine(STOD("20240701"), STOD("20240731"))
   MakeWorker("000001")

   // Not updating: the values come back and nothing is written.
   CHECKEQ(GRABARSUELDO(2200), 2200, "the salary comes back")
   CHECKEQ(GRABARSALARIO("A", 10), 10, "the value comes back")
   CHECKEQ(GRABARCAM("SALARIO", 2300), 2300, "GRABARCAM's value comes back")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMRESTRA")[1, 1] + Rows("SELECT COUNT(*) FROM NMGRABAR")[1, 1], 0, "nothing written")
   CHECKEQ(Rows("SELECT SALARIO FROM NMTRABAJADOR WHERE CODIGO='000001'"), {{2100}}, "the worker unchanged")

   // Updating, the receipt written: the summary row of July, appended then updated.
   oNm:lActualiza := .T.
   oNm:lSaveRec := .T.
   oNm:cRecibo := "00000002"
   CHECKEQ(GRABARSUELDO(2200, .T.), 2200, "the salary")
   GRABARSUELDO(2250)
   GRABARSALARIO("A", 1234.5)
   GRABARSALARIO("RMT_PROM_B", 10, STOD("20240815"), "000002", .T.)
   CHECKEQ(GRABARSALARIO("RMT_MES='01' --", 5), 5, "a name that is no column")
   CHECKEQ(Rows("SELECT RMT_CODTRA, RMT_ANO, RMT_MES, RMT_CODSUC, RMT_SUELDO, RMT_MINIMO, RMT_PROM_A, RMT_PROM_B FROM NMRESTRA ORDER BY RMT_CODTRA"), ;
           {{"000001", "2024", "07", "000001", 2250, 0, 1234.5, 0}, {"000002", "2024", "08", "000001", 0, 0, 0, 10}}, ;
           "the summary rows")
   // Date type "D": the month of the period's start.
   oVx:cTipFecha := "D"
   oNm:dDesde := STOD("20240625")
   GRABARSUELDO(1900)
   CHECKEQ(Rows("SELECT RMT_SUELDO FROM NMRESTRA WHERE RMT_CODTRA='000001' AND RMT_MES='06'"), {{1900}}, "the start's month")
   oVx:cTipFecha := NIL

   // A worker column: the previous value kept once, the new one in the row, the variable and oTrabajador.
   CHECKEQ(GRABARCAM("salario", 2300), 2300, "GRABARCAM's value")
   CHECKEQ(GRABARCAM("SALARIO", 2400, "hecho"), "hecho", "the result given")
   CHECKEQ(Rows("SELECT SALARIO FROM NMTRABAJADOR WHERE CODIGO='000001'"), {{2400}}, "the worker's row")
   CHECKEQ({SALARIO, oTrabajador:FieldGet("SALARIO")}, {2400, 2400}, "the variable and the row")
   CHECKEQ(Rows("SELECT GRA_CODSUC, GRA_NUMREC, GRA_CODTRA, GRA_CAMPO, GRA_CONTEN FROM NMGRABAR"), ;
           {{"000001", "00000002", "000001", "SALARIO", "2100"}}, "the first value kept, once")
   CHECKEQ(Rows("SELECT SALARIO FROM NMTRABAJADOR WHERE CODIGO='000002'"), {{1650}}, "the other workers unchanged")

   // A column the worker table lacks: nothing written, the run told.
   CHECKEQ(GRABARCAM("PRIMA", 50), 50, "refused, the value comes back")
   CHECK("PRIMA" $ oNm:cError, "the engine's error says why")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMGRABAR")[1, 1], 1, "nothing kept for it")
   oVx:uResp := "respuesta"
   CHECKEQ(GRABARCAM("PRIMA"), "respuesta", "no value: oVx:uResp")

   // A pre-payroll writes nothing.
   oNm:lPrenomina := .T.
   CHECKEQ(GRABARCAM("SALARIO", 1), 1, "pre-payroll")
   CHECKEQ(Rows("SELECT SALARIO FROM NMTRABAJADOR WHERE CODIGO='000001'"), {{2400}}, "unchanged in a pre-payroll")
RETURN NIL

#include "formula_fixture.ch"
