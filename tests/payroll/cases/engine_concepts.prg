// The engine's concepts and selection over the demo's three workers with the case's own
// concepts (formulas as the server hands them back, lines ending in a lone LF):
//   A001 100; A002 SALARIO / 100 (21.00, 16.50, 15.80); A004 reads a variable that does not
//   exist; A005 does not compile; A006 answers a text; A007 answers 0; A008 notes what it sees of the deductions, which run after it, and
//   answers 0; D010 notes C_A001, C_A and C_D020 and answers 1 (-1, a deduction); D020 2 (-2).
// A concept that fails is shown once and answers 0 for every worker; a zero collects nothing;
// a concept sees the ones before it and, of the later ones, only zeros (no figure of the
// previous worker). Then the selection: a type outside "SQMOC", an "O" payroll flagged for
// variations with none typed, the code range joined with the group range, and the constants,
// shifts and holidays read once for the engine's life. Last, the members added by message and
// the messages handed to the script NOMINA.

FUNCTION Main()
   LOCAL oNm, aBox
   PUBLIC aSeen := {}

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   CHECKEQ(CompanySql({"DELETE FROM NMCONCEPTOS", ;
      ConceptRow("A001", "Fijo", {"FUNCTION A001()", "RETURN 100"}), ;
      ConceptRow("A002", "Por salario", {"FUNCTION A002()", "RETURN SALARIO / 100"}), ;
      ConceptRow("A005", "Mal escrito", {"FUNCTION A005()", "RETURN (1 +"}), ;
      ConceptRow("A006", "Texto", {"FUNCTION A006()", 'RETURN "diez"'}), ;
      ConceptRow("A004", "Falla", {"FUNCTION A004()", "RETURN NOEXISTE + 1"}), ;
      ConceptRow("A007", "Cero", {"FUNCTION A007()", "RETURN 0"}), ;
      ConceptRow("A008", "Mira después", {"FUNCTION A008()", 'AAdd(aSeen, {"A008", C_D010, D010, C_D})', "RETURN 0"}), ;
      ConceptRow("D010", "Mira antes", {"FUNCTION D010()", 'AAdd(aSeen, {"D010", C_A001, C_A, C_D020})', "RETURN 1"}), ;
      ConceptRow("D020", "Dos", {"FUNCTION D020()", "RETURN 2"})}), 0, "the case's concepts")

   oNm := MonthlyEngine()
   BOXANSWER(1)
   CHECK(oNm:Iniciar(), "the run starts with a concept that does not compile")
   aBox := LASTBOX()
   CHECKEQ(aBox[2], "Error Compilación", "its compile error is shown")
   CHECK("A005" $ aBox[1], "naming the concept")
   CHECKEQ(Len(oNm:aConceptosErr), 1, "and listed")
   CHECKEQ(oNm:aConceptosErr[1, 1], "A005", "under its code")
   CHECKEQ(Len(oNm:aConceptos), 9, "it stays in the list with the others")

   BOXANSWER(1)
   BOXANSWER(1)
   BOXANSWER(1)
   CHECK(oNm:Procesar(), "the run goes on past failing concepts")
   CHECKEQ(LASTBOX()[2], "Error, Concepto :A006", "the text answer is shown (once for the three workers)")
   CHECKEQ(Results(oNm), {{"000001", "A001", 100}, {"000001", "A002", 21}, {"000001", "D010", -1}, {"000001", "D020", -2}, ;
                          {"000002", "A001", 100}, {"000002", "A002", 16.5}, {"000002", "D010", -1}, {"000002", "D020", -2}, ;
                          {"000003", "A001", 100}, {"000003", "A002", 15.8}, {"000003", "D010", -1}, {"000003", "D020", -2}}, ;
           "failing and zero concepts collect nothing")
   CHECKEQ(Len(oNm:aErrors), 3, "each failure is listed once")
   CHECK(AScan(oNm:aErrors, {|c| "Concepto A004" $ c}) > 0 .AND. AScan(oNm:aErrors, {|c| "Concepto A005" $ c}) > 0 .AND. ;
         AScan(oNm:aErrors, {|c| "Concepto A006" $ c}) > 0, "by its concept")
   CHECK(oNm:aConceptos[AScan(oNm:aConceptos, {|a| a[1] == "A006"}), 2] == NIL, "the text concept is disabled")
   CHECKEQ(aSeen, {{"A008", 0, 0, 0}, {"D010", 100, 121, 0}, ;
                   {"A008", 0, 0, 0}, {"D010", 100, 116.5, 0}, ;
                   {"A008", 0, 0, 0}, {"D010", 100, 115.8, 0}}, ;
           "earlier concepts and the earnings so far are seen; later ones and the last worker's are zero")
   oNm:End()
   CHECKEQ(CompanySql({"DELETE FROM NMCONCEPTOS WHERE CON_CODIGO IN ('A004', 'A005', 'A006')"}), 0, "the failing concepts go")

   // A payroll type outside "SQMOC" stops at the compilation.
   oNm := MonthlyEngine()
   oNm:cTipoNom := "X"
   BOXANSWER(1)
   CHECK(!oNm:Iniciar(.T., .F.), "an unknown payroll type does not start")
   CHECK("Necesario definir el Tipo de Nómina" $ LASTBOX()[1], "and says the type must be defined")
   CHECK("X" $ LASTBOX()[2], "naming the type given")
   oNm:End()

   // The other payroll "HE" asks for variations: none typed, nobody is selected.
   oNm := OtherPayroll("HE")
   BOXANSWER(1)
   CHECK(!oNm:Iniciar(.F.), "no worker without variations")
   CHECK("No hay Variaciones" $ LASTBOX()[1], "and the box says why")
   oNm:End()
   oNm := OtherPayroll("PE")
   CHECK(oNm:Iniciar(), "an other payroll without that flag")
   CHECKEQ(oNm:oLee:RecCount(), 3, "takes every worker, whatever his payroll type")
   oNm:End()
   CHECKEQ(CompanySql({"INSERT INTO NMVARIAC (VAR_CODSUC, VAR_CODTRA, VAR_CODCON, VAR_TIPNOM, VAR_OTRNOM, VAR_DESDE, " + ;
                       "VAR_HASTA, VAR_CANTID) VALUES ('000001', '000003', 'A001', 'O', 'HE', '2026-11-01', '2026-11-30', 2)"}), ;
           0, "a variation of the other payroll")
   oNm := OtherPayroll("HE")
   CHECK(oNm:Iniciar(), "with a variation typed")
   CHECKEQ(oNm:oLee:aDataFill, {{"000003"}}, "only its worker is selected")
   oNm:End()

   // Worker codes 000001 to 000002 and group 0001: both ranges hold (000002 alone).
   oNm := MonthlyEngine()
   oNm:cGrupoIni := "0001"
   oNm:cGrupoFin := "0001"
   CHECK(oNm:Iniciar(), "a group range")
   CHECKEQ(oNm:oLee:aDataFill, {{"000002"}, {"000003"}}, "selects the group")
   CHECK(!oNm:lTodos, "which is not every worker")
   oNm:End()
   oNm := MonthlyEngine()
   oNm:cGrupoIni := "0001"
   oNm:cGrupoFin := "0001"
   oNm:cCodigoIni := "000001"
   oNm:cCodigoFin := "000002"
   CHECK(oNm:Iniciar(), "a code range and a group range")
   CHECKEQ(oNm:oLee:aDataFill, {{"000002"}}, "are joined with AND")
   oNm:End()

   // Constants, shifts and holidays are read by the first Iniciar only.
   oNm := MonthlyEngine()
   CHECK(oNm:Iniciar(), "a first start")
   CHECKEQ(oNm:aConstantes, {{"001", 30}, {"002", 6.35}, {"003", 14.5}}, "reads the constants by their type")
   CHECKEQ(oNm:aJornadas, {{"LV", {0, 1, 1, 1, 1, 1, 0}, {"", "AP", "AP", "AP", "AP", "AP", ""}}}, ;
           "the shifts, Sunday first")
   CHECK(Left(oNm:cCalendar, 12) == "01/01.06/01." .AND. Len(oNm:cCalendar) == 9 * 6 - 1, "and the nine holidays")
   CHECKEQ(CompanySql({"INSERT INTO NMCONSTANTES VALUES ('004', 'Otra', '1', 'N')", ;
                       "INSERT INTO NMFERIADOS VALUES ('24', '12', 'Nochebuena')", ;
                       "INSERT INTO NMJORNADAS (JOR_CODIGO, JOR_DESCRI, JOR_SAAM) VALUES ('SA', 'Sábados', 1)"}), 0, ;
           "a constant, a holiday and a shift more")
   CHECK(oNm:Iniciar(), "a second start")
   CHECKEQ({Len(oNm:aConstantes), Len(oNm:aJornadas), Len(oNm:cCalendar)}, {3, 1, 53}, "reads none of them again")
   oNm:End()
   oNm := MonthlyEngine()
   CHECK(oNm:Iniciar(), "a new engine")
   CHECKEQ({Len(oNm:aConstantes), Len(oNm:aJornadas), Len(oNm:cCalendar)}, {4, 2, 59}, "reads them as they are now")
   CHECKEQ(oNm:aJornadas[2], {"SA", {0, 0, 0, 0, 0, 0, 0.5}, {"", "", "", "", "", "", "A"}}, "a half day weighs 0.5")
   oNm:End()

   // The stop button pressed while worker 000002 is calculated (A009 presses it): outside an
   // update his calculation stops there, and no later worker starts.
   CHECKEQ(CompanySql({ConceptRow("A009", "Pulsa parar", {"FUNCTION A009()", ;
                       'IIF(AllTrim(CODIGO) == "000002", oNm:lCancelar := .T., NIL)', "RETURN 9"})}), 0, "a concept that cancels")
   oNm := MonthlyEngine()
   CHECK(oNm:Procesar(), "a cancelled run")
   CHECKEQ(Results(oNm), {{"000001", "A001", 100}, {"000001", "A002", 21}, {"000001", "A009", 9}, {"000001", "D010", -1}, ;
                          {"000001", "D020", -2}, {"000002", "A001", 100}, {"000002", "A002", 16.5}, {"000002", "A009", 9}}, ;
           "stops at the cancel and takes no further worker")
   oNm:End()

   // Members by message, the period's month end, and the script NOMINA.
   oNm := MonthlyEngine()
   oNm:cExtra := "sí"
   oNm:Set("nExtra", 7)
   CHECKEQ({oNm:cExtra, oNm:nExtra}, {"sí", 7}, "members added by message and by Set")
   oNm:dHasta := SToD("20280210")
   CHECKEQ(oNm:HASTAN(), SToD("20280229"), "the last day of the period's month")
   BOXANSWER(1)
   CHECK(oNm:Doble(21) == NIL, "a message without the script NOMINA answers NIL")
   CHECK("Requiere Compilar NOMINA" $ LASTBOX()[1] .AND. "Funcion DOBLE" $ LASTBOX()[1], "and says what is missing")
   WriteScript("NOMINA", {"FUNCTION NOMINA(oNm)", '   oNm:Set("cMarca", "iniciado")', "RETURN NIL", ;
                          "FUNCTION DOBLE(n)", "RETURN n * 2"})
   oNm := TNOMINA():New()
   CHECKEQ(oNm:cMarca, "iniciado", "the script NOMINA runs with the new engine")
   CHECKEQ(oNm:Doble(21), 42, "and answers the messages the engine does not define")
RETURN NIL

// An engine for the other payroll of that code in the period, as a pre-payroll in arrays.
FUNCTION OtherPayroll(cCode)
   LOCAL oNm := MonthlyEngine()
   oNm:cTipoNom := "O"
   oNm:cOtraNom := cCode
   oNm:lPrenomina := .T.
RETURN oNm

#include "engine_common.ch"
