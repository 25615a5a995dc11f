// A payroll concept marked for stepping (CON_DEPURA) stops before each of its statements, for
// every worker, with the engine's watch list under the function's variables; "Seguir " goes on,
// and the run pays what it pays unstepped. A concept not marked runs straight through. "Cerrar "
// takes the debugger off the concept, which still runs to its end and pays.

FUNCTION Main()
   LOCAL oFrame
   PUBLIC aStops := {}, nClosed := 0, nDialog := 0, nStops := 6

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   CHECKEQ(CompanySql({"DELETE FROM NMCONCEPTOS", ;
                       ConceptRow("A001", "Fijo", {"FUNCTION A001()", "RETURN 100"}), ;
                       ConceptRow("A002", "Por salario", {"FUNCTION A002()", "   LOCAL nBase := SALARIO", "RETURN nBase / 100"}), ;
                       "UPDATE NMCONCEPTOS SET CON_DEPURA=1 WHERE CON_CODIGO='A002'"}), 0, "the case's concepts, A002 stepped")
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oNm := MonthlyEngine()
   PRIVATE cSource := ""

   CHECK(oNm:Iniciar(), "the run starts")
   AAdd(oNm:aVar_Depu, {"Vigila", "NOEXISTE"})
   AAdd(oNm:aVar_Depu, {"Fuente", "oVx:cDsnData"})
   LATER({|| AtStop()}, 200)
   CHECK(oNm:Procesar(), "the stepped run ends")
   CHECKEQ(Results(oNm), {{"000001", "A001", 100}, {"000001", "A002", 21}, ;
                          {"000002", "A001", 100}, {"000002", "A002", 16.5}, ;
                          {"000003", "A001", 100}, {"000003", "A002", 15.8}}, "and pays what it pays unstepped")
   // {statement, nBase as the variables show it (a LOCAL takes its value as the call starts),
   // the watched expression that does not exist}
   CHECKEQ(aStops, {{"LOCAL nBase := SALARIO", 2100, "NIL"}, {"RETURN nBase / 100", 2100, "NIL"}, ;
                    {"LOCAL nBase := SALARIO", 1650, "NIL"}, {"RETURN nBase / 100", 1650, "NIL"}, ;
                    {"LOCAL nBase := SALARIO", 1580, "NIL"}, {"RETURN nBase / 100", 1580, "NIL"}}, ;
           "two stops for each worker, only in the stepped concept, with its variables and the watch list")
   CHECKEQ(cSource, AllTrim(oVx:cDsnData), "a watched expression shows its value")
   PUMP()
   CHECK(oVx:oDlg == NIL .AND. nDialog != 0 .AND. !ISWINDOW(nDialog), "the run closes its debugger as it ends")
   oNm:End()

   // "Cerrar " at the first statement: the concept runs on to its end, paid, without an error.
   oNm := MonthlyEngine()
   CHECK(oNm:Iniciar(), "a second run starts")
   LATER({|| AtClose()}, 200)
   CHECK(oNm:Procesar(), "the run whose debugger is closed ends")
   CHECKEQ(nClosed, 3, "the debugger stops once in each worker's concept and is closed there")
   CHECKEQ(Results(oNm), {{"000001", "A001", 100}, {"000001", "A002", 21}, ;
                          {"000002", "A001", 100}, {"000002", "A002", 16.5}, ;
                          {"000003", "A001", 100}, {"000003", "A002", 15.8}}, "and every concept is paid in full")
   CHECK(Empty(oNm:aConceptosErr), "none counts as failed")
   IF oVx:oDlg != NIL
      oVx:oDlg:End()
   ENDIF
   oNm:End()

   // One worker's Calcular, as the pre-payroll viewer calls it, closes the debugger after that
   // worker's concepts: it does not stay open on the last statement it stepped.
   oNm := MonthlyEngine()
   CHECK(oNm:Iniciar(), "a third run starts")
   aStops := {}
   nStops := 2
   LATER({|| AtStop()}, 200)
   oNm:Calcular()
   CHECKEQ(Len(aStops), 2, "the first worker's concept stops twice")
   CHECK(oVx:oDlg == NIL, "and its debugger is closed once the worker's concepts are done")
   oNm:End()
   oFrame:End()
RETURN NIL

FUNCTION AtStop()
   LOCAL nBase := 0, cWatch := "", n, aRow
   // Between two stops (the run goes on, or has not reached its first) look again later.
   IF oVx:lNext != NIL .OR. oVx:oDlg == NIL
      LATER({|| AtStop()}, 100)
      RETURN NIL
   ENDIF
   FOR n := 1 TO Len(oVx:aData)
      aRow := oVx:aData[n]
      IF aRow[1] == "Local" .AND. Upper(aRow[2]) == "NBASE"
         nBase := IIf(ValType(aRow[3]) == "N", aRow[3], 0)
      ELSEIF aRow[1] == "Vigila"
         cWatch := aRow[3]
      ELSEIF aRow[1] == "Fuente"
         cSource := AllTrim(aRow[3])
      ENDIF
   NEXT
   AAdd(aStops, {AllTrim(oVx:cLine), nBase, cWatch})
   nDialog := oVx:oDlg:hWnd
   IF Len(aStops) == 2
      SCREENSHOT(oVx:oDlg:hWnd, "editor_payroll_step.png")
   ENDIF
   CLICK(DialogButton("Seguir "):hWnd, 5, 5)
   IF Len(aStops) < nStops
      LATER({|| AtStop()}, 100)
   ENDIF
RETURN NIL

// Each stop of the second run is closed at once.
FUNCTION AtClose()
   IF oVx:lNext == NIL .AND. oVx:oDlg != NIL
      nClosed++
      CLICK(DialogButton("Cerrar "):hWnd, 5, 5)
   ENDIF
   IF nClosed < 3
      LATER({|| AtClose()}, 100)
   ENDIF
RETURN NIL

FUNCTION DialogButton(cCaption)
   LOCAL n := AScan(oVx:oDlg:aControls, {|o| o:ClassName() == "TBUTTON" .AND. o:GetText() == cCaption})
RETURN oVx:oDlg:aControls[n]

#include "../../payroll/cases/engine_common.ch"
