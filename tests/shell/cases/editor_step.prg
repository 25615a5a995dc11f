// The step debugger from the editor's "Revisión Paso a Paso": it stops before every statement,
// shows it, the function's variables and its place, and moves the editor to its line; "Seguir "
// runs exactly that statement, "Cerrar " lets nothing more of the function run. A debugger
// closed from its frame stops the function too.

FUNCTION Main()
   PUBLIC aStops := {}, oEd := NIL, nStopAt := 0
   EditorCompany({{"PASOS", "Paso a paso", Lines({"FUNCTION Main()", ;
                                                "   LOCAL nA := 1", ;
                                                "   oVx:aPasos := {}", ;
                                                '   AAdd(oVx:aPasos, "uno")', ;
                                                "   nA := nA + 1", ;
                                                '   AAdd(oVx:aPasos, "dos")', ;
                                                '   AAdd(oVx:aPasos, "tres")', ;
                                                "RETURN nA"})}})
   InFrame({|o| Exercise(o)})
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oWnd

   oWnd := VXXBASEEDIT(3, "PASOS")
   oEd := oWnd:Cargo[5]
   // Stepped until the statement of "tres", which "Cerrar " keeps from running.
   nStopAt := 7
   LATER({|| AtStop()}, 200)
   CLICK(BarButton(oWnd, "Revisión Paso a Paso"):hWnd, 5, 5)
   PUMP()
   CHECKEQ(oVx:aPasos, {"uno", "dos"}, "Cerrar lets nothing more of the function run")
   // {statement, editor's line, additions made so far, nA as the variables show it}
   CHECKEQ(aStops, {{"LOCAL nA := 1", 2, -1, 1}, ;
                    {"oVx:aPasos := {}", 3, -1, 1}, ;
                    {'AAdd(oVx:aPasos, "uno")', 4, 0, 1}, ;
                    {"nA := nA + 1", 5, 1, 1}, ;
                    {'AAdd(oVx:aPasos, "dos")', 6, 1, 2}, ;
                    {'AAdd(oVx:aPasos, "tres")', 7, 2, 2}}, ;
           "each stop shows the statement about to run, at its line, with the variables as they stand")
   CHECK(oVx:oDlg == NIL .AND. oVx:aData == NIL, "the debugger is closed after the run")

   // Closed from its frame: the function stops as with "Cerrar ".
   aStops := {}
   nStopAt := -1
   oVx:aPasos := {}
   LATER({|| CloseFromFrame()}, 200)
   CLICK(BarButton(oWnd, "Revisión Paso a Paso"):hWnd, 5, 5)
   PUMP()
   CHECKEQ(oVx:aPasos, {"uno"}, "a debugger closed from its frame stops the function")
   oWnd:End()
   PUMP()
RETURN NIL

// One stop: what it shows is noted, then "Seguir " (or "Cerrar " at the statement wanted).
FUNCTION AtStop()
   LOCAL aRow, nA := 0, n
   IF oVx:lNext != NIL .OR. oVx:oDlg == NIL
      AAdd(aStops, {"not waiting", 0, 0, 0})
      RETURN NIL
   ENDIF
   FOR n := 1 TO Len(oVx:aData)
      aRow := oVx:aData[n]
      IF aRow[1] == "Local" .AND. Upper(aRow[2]) == "NA"
         nA := aRow[3]
      ENDIF
   NEXT
   AAdd(aStops, {AllTrim(oVx:cLine), oEd:GetRow(), IIf(ValType(oVx:aPasos) == "A", Len(oVx:aPasos), -1), nA})
   IF Len(aStops) == 2
      CHECKEQ(oVx:oDlg:GetText(), "VxXbase Depuración, Paso a Paso", "the debugger's dialog")
      CHECK("[PASOS]:0003" $ oVx:oSay:GetText(), "shows the program and the line")
      SCREENSHOT(oVx:oDlg:hWnd, "editor_step_debugger.png")
   ENDIF
   IF oEd:GetRow() == nStopAt
      CLICK(DialogButton("Cerrar "):hWnd, 5, 5)
   ELSE
      CLICK(DialogButton("Seguir "):hWnd, 5, 5)
      LATER({|| AtStop()}, 100)
   ENDIF
RETURN NIL

FUNCTION CloseFromFrame()
   IF oEd:GetRow() < 5
      CLICK(DialogButton("Seguir "):hWnd, 5, 5)
      LATER({|| CloseFromFrame()}, 100)
   ELSE
      CLOSEBOX(oVx:oDlg:hWnd)
   ENDIF
RETURN NIL

FUNCTION DialogButton(cCaption)
   LOCAL n := AScan(oVx:oDlg:aControls, {|o| o:ClassName() == "TBUTTON" .AND. o:GetText() == cCaption})
RETURN oVx:oDlg:aControls[n]

#include "editor.ch"
