// A concept evaluated by a formula (CONCEPTO, FUNCION) is stepped by the debugger when its row asks
// for it (CON_DEPURA), with the engine's watch list, and is let go of afterwards; one that does not
// ask runs straight through. Closing the debugger lets the concept run to its end.
FUNCTION Main()
   LOCAL oFrame
   CHECKEQ(PayrollCompany({}), 0, "the company loads")
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise()
   PUBLIC aStops := {}
   MakeEngine(STOD("20240701"), STOD("20240731"))
   MakeWorker("000001")
   oNm:aVar_Depu := {{"Priva", "VARIAC"}}
   oNm:aConceptos := {Stepped("F020", 1, .T.), Stepped("F021", 2, .F.)}

   LATER({|| AtStop()}, 200)
   CHECKEQ(FUNCION(20), 5, "the stepped function concept gives its value")
   CHECKEQ(aStops, {{"oVx:lSeen := ValType(oNm:aConceptos[1, 2]:bRun) == " + Chr(34) + "B" + Chr(34), .T.}}, ;
           "the debugger stopped before its first statement, with the engine's watch list")
   CHECKEQ({oNm:aConceptos[1, 2]:bRun, oVx:oDlg}, {NIL, NIL}, "closed, it let the concept run on; the concept is let go of after")

   CHECKEQ(CONCEPTO("F021"), 5, "a concept that does not ask")
   CHECKEQ({Len(aStops), oVx:lSeen}, {1, .F.}, "... runs with no debugger")
RETURN NIL

FUNCTION AtStop()
   IF oVx:oDlg == NIL
      AAdd(aStops, {"no debugger"})
      RETURN NIL
   ENDIF
   AAdd(aStops, {AllTrim(oVx:cLine), AScan(oVx:aData, {|r| r[1] == "Priva" .AND. r[2] == "VARIAC"}) > 0})
   CLICK(DialogButton("Cerrar "):hWnd, 5, 5)
RETURN NIL

FUNCTION DialogButton(cCaption)
   LOCAL n := AScan(oVx:oDlg:aControls, {|o| o:ClassName() == "TBUTTON" .AND. o:GetText() == cCaption})
RETURN oVx:oDlg:aControls[n]

// A concept row as a run builds it, at place n of the engine's list, with CON_DEPURA (item 12) as
// given; its formula notes whether the debugger is on it.
FUNCTION Stepped(cCode, n, lDepura)
   LOCAL oScript := TScript():New("FUNCTION C" + cCode + "()" + Chr(10) + ;
                                  'oVx:lSeen := ValType(oNm:aConceptos[' + LTrim(Str(n)) + ', 2]:bRun) == "B"' + Chr(10) + ;
                                  "RETURN 5" + Chr(10))
   oScript:cProgram := cCode
   CHECK(oScript:Compile(), cCode + " compiles")
RETURN {cCode, oScript, "C_" + cCode, {}, "Concepto " + cCode, "", "", .F., 0, "", .F., lDepura, .T.}

#include "formula_fixture.ch"
