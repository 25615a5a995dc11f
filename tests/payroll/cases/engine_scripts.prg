// What the installation's scripts and the concepts' own columns do to the demo's monthly payroll
// of November 2026 (figures of engine_run.prg: 000001 earns A001 2100.00 and A002 150.00, D001 is
// 6.35 % of the 2250.00 earned, -142.875, and H001 is 2250.00):
// - NMPROCESAR and NMRUNINI refusing end the run with false before any worker is read;
// - ISFIELDMYSQL is asked about CON_REDOND on the concepts' data source; when it does not answer,
//   the table's structure tells; a missing column is added through VXCAMPOSADD, and when it
//   cannot be added the run does not start (it would pay nobody);
// - a concept with CON_REDOND = 0 keeps its decimals;
// - the codes NMWHERECON leaves in oVx:aConceptosA .. D feed the averages (every class) and the
//   bases (earnings and deductions only);
// - the holidays' Easter days are those of the working year, as LEEFERIADOS gives them.
FUNCTION Main()
   LOCAL oNm, nD001
   PUBLIC aCalls := {}, lProcesarOk := .F., lRunIniOk := .T., aAsked := NIL, xHasRedond := NIL
   PUBLIC aAdded := NIL, lCanAdd := .T.

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   WriteScript("NMPROCESAR", {"FUNCTION Main(oNm)", '   AAdd(aCalls, "NMPROCESAR")', "RETURN lProcesarOk"})
   WriteScript("NMRUNINI", {"FUNCTION Main(oNm)", '   AAdd(aCalls, "NMRUNINI")', "RETURN lRunIniOk"})
   WriteScript("ISFIELDMYSQL", {"FUNCTION Main(cDsn, cTable, cField, lMsg)", ;
                                "   aAsked := {cDsn, cTable, cField, lMsg}", "RETURN xHasRedond"})
   WriteScript("VXCAMPOSADD", {"FUNCTION Main(cTable, cField, cType, nLen, nDec, cTitle)", ;
                               "   aAdded := {cTable, cField, cType, nLen, nDec, cTitle}", ;
                               '   IIF(lCanAdd, GETODBC("NMCONCEPTOS"):Execute("ALTER TABLE NMCONCEPTOS ADD CON_REDOND TINYINT(1)"), NIL)', ;
                               "RETURN .T."})

   // An update refused by NMPROCESAR: nothing read, nothing written.
   oNm := Monthly()
   oNm:lActualiza := .T.
   CHECK(!oNm:Procesar(), "NMPROCESAR refuses the update")
   CHECKEQ({aCalls, oNm:oLee}, {{"NMPROCESAR"}, NIL}, "before Iniciar, and no worker is read")
   oNm:End()
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMRECIBOS"), {"0"}, "no receipt is written")

   // NMRUNINI refuses the start, itself and within Procesar.
   lProcesarOk := .T.
   lRunIniOk := .F.
   aCalls := {}
   oNm := Monthly()
   CHECK(!oNm:Iniciar(), "NMRUNINI refuses the start")
   CHECKEQ({aCalls, oNm:oLee}, {{"NMRUNINI"}, NIL}, "no worker is read")
   oNm:lActualiza := .T.
   CHECK(!oNm:Procesar(), "and so the update")
   oNm:End()
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMRECIBOS"), {"0"}, "which writes nothing")
   lRunIniOk := .T.

   // ISFIELDMYSQL is asked as every caller asks it; its .T. stands.
   xHasRedond := .T.
   oNm := Monthly()
   CHECK(oNm:Iniciar(), "a start")
   CHECKEQ(aAsked, {GETDSN("NMCONCEPTOS"), "NMCONCEPTOS", "CON_REDOND", .F.}, ;
           "ISFIELDMYSQL gets the data source, the table, the column and no message")
   CHECKEQ(aAdded, NIL, "a column it has is not added")
   oNm:End()

   // Without the column and without an answer, the structure tells: VXCAMPOSADD adds it and every
   // concept rounds.
   xHasRedond := NIL
   CHECKEQ(CompanySql({"ALTER TABLE NMCONCEPTOS DROP COLUMN CON_REDOND"}), 0, "the concepts lose CON_REDOND")
   oNm := Monthly()
   CHECK(oNm:Iniciar(), "the start adds it")
   CHECKEQ(aAdded, {"NMCONCEPTOS", "CON_REDOND", "L", 1, 0, "Redondeo"}, "through VXCAMPOSADD")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMCONCEPTOS WHERE CON_REDOND=1"), {"6"}, "set on for every concept")
   oNm:End()

   // A column that cannot be added: the concepts cannot be read, and the run does not start.
   lCanAdd := .F.
   CHECKEQ(CompanySql({"ALTER TABLE NMCONCEPTOS DROP COLUMN CON_REDOND"}), 0, "the column goes again")
   oNm := Monthly()
   oNm:lActualiza := .T.
   BOXANSWER(1)
   BOXANSWER(1)
   BOXANSWER(1)
   CHECK(!oNm:Procesar(), "an update without its concepts answers false")
   oNm:End()
   CHECK("CON_REDOND" $ LASTBOX()[1], "the server's refusal is shown")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMRECIBOS"), {"0"}, "having paid nobody")
   CHECKEQ(CompanySql({"ALTER TABLE NMCONCEPTOS ADD CON_REDOND TINYINT(1) DEFAULT 1"}), 0, "the column back")

   // D001 unrounded; the averages of NMWHERECON's lists.
   WriteScript("NMWHERECON", {"FUNCTION Main(oNm)", '   oVx:aConceptosA := {"A001", "D001"}', ;
                              '   oVx:aConceptosB := {"A002"}', '   oVx:aConceptosC := {"H001", "A001"}', ;
                              "   oVx:aConceptosD := {}", "RETURN .T."})
   CHECKEQ(CompanySql({"UPDATE NMCONCEPTOS SET CON_REDOND=0 WHERE CON_CODIGO='D001'"}), 0, "D001 not rounded")
   oNm := Monthly()
   oNm:lHistorico := .T.
   CHECK(oNm:Procesar(), "the run of worker 000001")
   nD001 := oNm:aTodos[AScan(oNm:aTodos, {|a| a[2] == "D001"}), 6]
   CHECK(Abs(nD001 + 142.875) < 0.0001, "D001 keeps its third decimal: -142.875")
   CHECKEQ(oNm:aConceptosA, {"A001", "D001"}, "the codes of the first average")
   CHECKEQ(Rounded({oNm:nPromedioA, oNm:nPromedioB, oNm:nPromedioC, oNm:nPromedioD}), {1957.125, 150, 4350, 0}, ;
           "each average sums its concepts")
   CHECKEQ(Rounded({oNm:nBaseA, oNm:nBaseB, oNm:nBaseC, oNm:nBaseD}), {1957.125, 150, 2100, 0}, ;
           "the bases only the earnings and deductions")
   oNm:End()

   // Easter days of the working year (2026: carnival 16 and 17 February, Holy Thursday and Friday
   // 2 and 3 April) for a period of 2027.
   oVx:lPascua := .T.
   oNm := Monthly()
   oNm:dDesde := SToD("20270301")
   oNm:dHasta := SToD("20270331")
   CHECK(oNm:Iniciar(), "a start with Easter holidays")
   CHECKEQ(Right(oNm:cCalendar, 23), "16/02.17/02.02/04.03/04", "the working year's Easter days")
   CHECKEQ(oNm:cCalendar, LEEFERIADOS(), "as the formulas read them")
   oNm:End()
   oVx:lPascua := .F.
RETURN NIL

// The demo's monthly payroll of worker 000001, collected in arrays.
FUNCTION Monthly()
   LOCAL oNm := MonthlyEngine()
   oNm:cCodigoIni := "000001"
   oNm:cCodigoFin := "000001"
RETURN oNm

// Numbers to three decimals.
FUNCTION Rounded(aNumbers)
   LOCAL aOut := {}
   AEval(aNumbers, {|n| AAdd(aOut, Round(n, 3))})
RETURN aOut

// The first column of each row of a query, as text.
FUNCTION Rows(cSql)
   LOCAL aOut := {}
   AEval(ASQL(cSql), {|a| AAdd(aOut, AllTrim(IIf(ValType(a[1]) == "N", Str(a[1]), a[1])))})
RETURN aOut

#include "engine_common.ch"
