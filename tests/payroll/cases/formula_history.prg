// The worker's history summed and averaged: receipts of two branches whose numbers repeat, a
// range across New Year, the extra pay, the payroll type of the period rows, revaluation, and the
// monthly summary's averages. The rows and their figures are in formula_money_fixture.ch.
FUNCTION Main()
   LOCAL d1 := STOD("20241201"), d2 := STOD("20250131"), aCases, n

   CHECKEQ(PayrollCompany(HistoryRows()), 0, "the company loads")
   MakeEngine(STOD("20241201"), STOD("20241231"))
   oNm:lValidar := .F.
   MakeWorker("000001")

   aCases := { ;
      {HISFECHA(), "FCH_SISTEM"}, {HISFECHA("D"), "FCH_DESDE"}, {HISFECHA("H"), "FCH_HASTA"}, ;
      {HISFECHA("", "Q"), "FCH_HASTA"}, {HISFECHA("D", "M"), "FCH_HASTA"}, {HISFECHA("D", "S"), "FCH_DESDE"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], "HISFECHA case " + LTrim(Str(n)))
   NEXT

   // December 2024 to January 2025 by FCH_SISTEM: December (branch 1), the extra pay of 20/12
   // (branch 1) and January (branch 2). Earnings 2000 + 300 + 1000 + 2100 + 200 = 5600; joined by
   // receipt number alone, worker 000002's 1650 (branch 2, receipt 2) and 1700 (branch 1,
   // receipt 3) would creep in (8950).
   aCases := { ;
      {ASIGN(d1, d2), 5600, "earnings across New Year and two branches"}, ;
      {DEDUCC(d1, d2), 350, "deductions: 150 + 160 + 40, not minus the total"}, ;
      {TOTAL(d1, d2), 5250, "earnings less deductions"}, ;
      {ASIGN(d1, d2, .F., "AD"), 5250, "both classes"}, ;
      {ASIGN(d1, d2, .F., "A", , "PE"), 4600, "without the extra pay"}, ;
      {ASIGN(d1, d2, .F., "A", "M"), 0, "not type M: every period row is M (FCH_TIPNOM)"}, ;
      {ASIGN(d1, d2, .F., "A", "Q"), 5600, "not type Q"}, ;
      {ASIGN(d1, d2, , {"A001", "D002"}), 4060, "a list of concepts: 2000 + 2100 - 40"}, ;
      {ASIGN(STOD("20241216"), d2, , , , , "D"), 2300, "by FCH_DESDE: January only"}, ;
      {ASIGN(STOD("20241216"), d2, , , , , "H"), 4600, "by FCH_HASTA: December and January, not the extra pay of 15/12"}, ;
      {ASIGN(STOD("20241216"), d2), 5600, "by FCH_SISTEM: the extra pay dated 20/12 too"}, ;
      {ASIGN(), 3300, "the engine's December: 2000 + 300 + 1000"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], aCases[n, 3])
   NEXT

   // The accumulation lists (members a script adds to the engine) pick their codes by class letter.
   __objAddData(oNm, "aAcum01")
   __objAddData(oNm, "aAcum02")
   oNm:aAcum01 := {"A001", "D001"}
   oNm:aAcum02 := {"A002", "A010", "D002"}
   aCases := { ;
      {ASIGN_NORM(d1, d2), 3790, "first list: 2000 + 2100 - 150 - 160"}, ;
      {ASIGN_PRES(d1, d2), 1460, "second list: 300 + 200 + 1000 - 40"}, ;
      {ASIGN(d1, d2, .T., "A"), 1500, "second list, earnings"}, ;
      {ASIGN(d1, d2, .T., "D"), -40, "second list, deductions"}, ;
      {ASIGN(d1, d2, .T., "A", , , , .T.), 5600, "both lists, earnings"}, ;
      {ACUMULA_CLA(d1, d2, "BON"), 1500, "the class BON: A002 and A010"}, ;
      {ACUMULA_CLA(d1, d2, "VAC"), 0, "a class without concepts (VAC has no NMCLAXCON row)"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], aCases[n, 3])
   NEXT

   // Chosen concepts and columns. Observation 1 exists in both branches (3.5 and 2): joined by
   // number alone each line would take both (11).
   aCases := { ;
      {ACUMC_FCH("A001", d1, d2), 4100, "2000 + 2100"}, ;
      {ACUMC_FCH("A001,D001", d1, d2), 3790, "two concepts"}, ;
      {ACUMV_FCH("A002", d1, d2), 15, "variation quantities 10 + 5"}, ;
      {ACUMF1_FCH("A002", d1, d2), 5.5, "factor 1 of each branch's observation"}, ;
      {ACUMF2_FCH("A002", d1, d2), 0, "factor 2"}, ;
      {ACUMC_FCH("A001", d1, d2, "C", , , , , .T.), 1525, "revalued by the receipt's rate: 2000 / 2 + 2100 / 4"}, ;
      {ACUMC_FCH("A001", d1, d2, "C", , "M"), 4100, "payroll type M (FCH_TIPNOM)"}, ;
      {ACUMC_FCH("A001", d1, d2, "C", , "Q"), 0, "payroll type Q"}, ;
      {ACUMC_FCH("A010", d1, d2, "C", , "M"), 0, "type M, the ordinary payroll: not the extra pay"}, ;
      {ACUMC_FCH("A010", d1, d2, "C", , "M", "PE"), 1000, "type M, other payroll PE"}, ;
      {ACUMC_FCH("A001", d1, d2, "C", , , , "REC_CODSUC='000002'"), 2100, "an extra condition"}, ;
      {ACUMC_FCH("A001", d1, d2, "X"), 0, "a column letter of none"}, ;
      {ACUMC_MES("A001", STOD("20250115")), 2100, "the month of a date"}, ;
      {ACUMC_MES("A001"), 2000, "the month of the engine's period"}, ;
      {AVG_FCH("A001", d1, d2), 2050, "average of 2000 and 2100"}, ;
      {GETFCHINIHIS("A002,A001", STOD("20241101"), d2), STOD("20241201"), "first start, first concept that has one"}, ;
      {GETFCHINIHIS("A999,A001", STOD("20241101"), d2), STOD("20241101"), "the next concept tried"}, ;
      {GETFCHFINHIS("A001", STOD("20241101"), d2), STOD("20250131"), "last end"}, ;
      {GETFCHFINHIS("A999", STOD("20241101"), d2), CTOD(""), "none"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], aCases[n, 3])
   NEXT
   CHECK(File("TEMP\AVG_FCH_000001.SQL"), "AVG_FCH leaves its statement")
   CHECK("NMHISTORICO" $ oVx:cSqlAcum, "ACUMC_FCH leaves its statement")
   CHECKEQ({oVx:nRecMonDiv, Empty(oVx:dFchIniRec), oVx:cNmExcluye}, {1000000, .T., "FCH_OTRNOM<>'RM'"}, "the revaluation settings' defaults")

   // A two-character month is that month of the working year; a month of none is the usage text.
   oVx:dFecha := STOD("20241231")
   CHECKEQ(ACUMC_MES("A001", "12"), 2000, "month 12 of 2024")
   CHECKEQ(ACUMC_MES("A001", "13"), 0, "month 13")
   CHECK("ACUMC_MES(" $ oNm:cError, "the usage text in the engine's error")

   // Revaluation of December by 1000: sums multiply, averages divide; the other payroll RM is
   // left out while the range is set.
   CHECKEQ(ACUMC_FCH("A001", STOD("20250201"), STOD("20250228")), 500, "February's RM before")
   oVx:dFchIniRec := STOD("20241201")
   oVx:dFchFinRec := STOD("20241231")
   oVx:nRecMonDiv := 1000
   CHECKEQ(ACUMC_FCH("A001", d1, d2), 2002100, "2000 * 1000 + 2100")
   CHECKEQ(AVG_FCH("A001", d1, d2), 1051, "(2000 / 1000 + 2100) / 2")
   CHECKEQ(ACUMC_FCH("A001", STOD("20250201"), STOD("20250228")), 0, "RM left out")
   oVx:dFchIniRec := CTOD("")
   oVx:dFchFinRec := CTOD("")

   // AVGSALARIO: 1900, 2000, 2100 average 2000; in dollars November has no receipt rate and takes
   // VXHISMON's of 30/11 (5): (380 + 1000 + 525) / 3 = 635.
   oVx:cMonedaExt := "USD"
   CHECKEQ(AVGSALARIO("000001", STOD("20241101"), d2, "HIS_CODCON='A001'"), 2000, "the average")
   CHECKEQ(oVx:nPromedioDiv, 635, "the average in dollars")

   // The monthly summary (RMT_PROM_A): 12/2023 500, 11/2024 900, 12/2024 1000, 01/2025 1100,
   // 02/2025 1300. Year and month are compared together.
   oVx:lSalarioAvg := .F.
   aCases := { ;
      {SALARIOAVG("A", d1, d2), 1050, "December and January: (1000 + 1100) / 2"}, ;
      {SALARIOAVG("A", STOD("20241101"), STOD("20241231")), 950, "November and December"}, ;
      {SALARIOAVG("A", STOD("20241215")), 1000, "one month"}, ;
      {SALARIOPRO(3, STOD("20250215"), "A"), 1000, "three months from November: (900 + 1000 + 1100) / 3"}, ;
      {SALARIOPRO(3, STOD("20250215")), 1000, "letter A when oVx:cSalPres is unset"}, ;
      {SALARIOPRO(2, STOD("20250215"), "C"), 50, "letter C from December: (40 + 60) / 2"}, ;
      {SALARIOPRO(0, STOD("20250215")), 0, "no months"}, ;
      {PROMEDIO("A", STOD("20241215")), 1000, "the row of December"}, ;
      {PROMEDIO("E", STOD("20241215")), 0, "a letter of none"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], aCases[n, 3])
   NEXT
   CHECK(File("TEMP\SALARIOAVG_000001") .AND. "RMT_PROM_A" $ MemoRead("TEMP\SALARIOAVG_000001"), ;
         "SALARIOAVG leaves its statement, in a file without extension")

   // With oVx:lSalarioAvg the engine's concept lists are averaged over the history.
   oVx:lSalarioAvg := .T.
   oNm:aConceptosA := {"A001"}
   oNm:aConceptosC := {"A002"}
   CHECKEQ(SALARIOAVG("A", d1, d2), 2050, "A001's average")
   CHECKEQ({PROMEDIO("C", d1, d2, .T.), PROMEDIO_C(d1, d2)}, {250, 250}, "A002's average")

   // The other averages are the installation's NMCALACUMT; without it, 0.
   CHECKEQ(PROMEDIO_A(), 0, "no script")
   WriteScript("NMCALACUMT", { ;
      "FUNCTION Main(oEngine, aWorkers, nType, lX)", ;
      "RETURN nType * 100 + Len(aWorkers) + IIF(oEngine == oNm .AND. aWorkers[1] == '000001' .AND. !lX, 10, 0)"})
   CHECKEQ({PROMEDIO_A(), PROMEDIO_B(), PROMEDIO("D", , , .T.)}, {111, 211, 411}, "the script's answers")

   // The worker table.
   CHECKEQ(SUM("SUM(SALARIO)", "TIPO_NOM='M'"), 5330, "2100 + 1650 + 1580")
   CHECKEQ({CONTAR("GRUPO='0001'"), CONTAR()}, {2, 3}, "counted")

   // An engine that only validates sums nothing.
   oNm:lValidar := .T.
   CHECKEQ(ASIGN(d1, d2), 0, "validating")
RETURN NIL

#include "formula_fixture.ch"
#include "formula_money_fixture.ch"
