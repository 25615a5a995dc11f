// The edit form's windows: two MDI forms of one script and a dialog form, opened, focused and
// closed in any order. Keys, F10 and the script's methods reach the focused form; a refused close
// keeps the edit state; End runs once, on the real close; the form list loses exactly that row.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteScript("FRMWIN", {"FUNCTION Main(cTitle, lDialog)", ;
      "   LOCAL oForm := VXEDIT():New(cTitle, NIL, 'oFrmCli', NIL, lDialog)", ;
      "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo=' + Chr(39) + IIf(lDialog == .T., 'C002', 'C001') + Chr(39))", ;
      "   oForm:bEnd := {|o| oVx:nEnds := oVx:nEnds + 1}", ;
      "   oForm:nMode := 1", ;
      "   oForm:OpcButtons('F10', 'f10.bmp', 'AAdd(oVx:aKeys, {121, oFrmCli:cTitle})', NIL, 121)", ;
      "RETURN oForm", ;
      "FUNCTION RUNKEY(nKey)", "   AAdd(oVx:aKeys, {nKey, oFrmCli:cTitle})", "RETURN .T.", ;
      "FUNCTION WHOAMI()", "RETURN oFrmCli:cTitle", ;
      "FUNCTION ONCLOSE(oForm)", "   AAdd(oVx:aClosing, oForm:nOption)", "RETURN .T."})
   oVx:nEnds := 0
   oVx:aKeys := {}
   oVx:aClosing := {}
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
   CHECKEQ(oFrame:hWnd, 0, "the frame has ended")
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oA, oB, oD, oFieldA, oFieldB, nRows, aRow, nEnds, aKids

   oA := EJECUTAR("FRMWIN", "Clientes A")
   oB := EJECUTAR("FRMWIN", "Clientes B")
   CHECKEQ({oA:oWnd:ClassName(), oA:oDlg:ClassName(), oA:lMdi}, {"TMDICHILD", "TDIALOG", .F.}, "SetTable made the window: an MDI child and its dialog")
   oA:Activate()
   oB:Activate()
   PUMP()
   CHECKEQ({oA:lActivated, oA:lMdi, ISVISIBLE(oA:oWnd:hWnd), ISVISIBLE(oA:oDlg:hWnd)}, {.T., .T., .T., .T.}, "the first form shows")
   CHECKEQ({WINDOWTEXT(oA:oWnd:hWnd), WINDOWTEXT(oB:oWnd:hWnd)}, {"Clientes A", "Clientes B"}, "each with its caption")
   CHECKEQ(CAPTIONBUTTONS(oA:oWnd:hWnd), {.T., .F., .T.}, "a form's window has minimize and close buttons, no maximize one")
   CHECKEQ(Len(oFrame:aChildren()), 2, "two children in the frame")
   // UpdateFromTable(.T.) opens the table's quick editor first, then takes the row.
   oA:CLI_NOMBRE := "tecleado"
   oA:UpdateFromTable(.T.)
   PUMP()
   aKids := oFrame:aChildren()
   nRows := AScan(aKids, {|o| Upper(WINDOWTEXT(o:hWnd)) == Upper(" Edición de Tabla clientes")})
   CHECKEQ({Len(aKids), nRows > 0, oA:CLI_NOMBRE}, {3, .T., SQLGET("clientes", "cli_nombre", "cli_codigo='C001'")}, ;
           "UpdateFromTable(.T.) opens the table's quick editor and takes the row")
   aKids[nRows]:End()
   PUMP()
   CHECKEQ(Len(oFrame:aChildren()), 2, "... which closes on its own")
   oFieldA := EDITFIELD(oA:oDlg, 90, 10, 160, 24, "A")
   oFieldB := EDITFIELD(oB:oDlg, 90, 10, 160, 24, "B")
   oFrame:Tile(.T.)
   PUMP()
   SCREENSHOT(oFrame:hWnd, "edit_form_mdi.png")

   // The focused form takes the keys, F10 and the script's methods, whichever was made last.
   oA:oWnd:SetFocus()
   PUMP()
   KEY(121)
   PUMP()
   CHECKEQ(ATail(oVx:aKeys), {121, "Clientes A"}, "F10 reaches the focused first form")
   CHECKEQ(oA:WHOAMI(), "Clientes A", "its public name is the focused form")
   oB:oWnd:SetFocus()
   PUMP()
   KEY(121)
   PUMP()
   CHECKEQ(ATail(oVx:aKeys), {121, "Clientes B"}, "then the second, once it has the focus")
   CHECK(oFrmCli == oB, "... which publishes itself")

   // A click into the other form's field takes the focus there and moves F10 and the hooks with it.
   oVx:aHooks := {}
   AEval({oA, oB}, {|o| o:bGotFocus := {|f| AAdd(oVx:aHooks, {"got", f:cTitle})}, ;
      o:bLostFocus := {|f| AAdd(oVx:aHooks, {"lost", f:cTitle})}})
   AEval({{oFieldA, "Clientes A", "Clientes B"}, {oFieldB, "Clientes B", "Clientes A"}}, {|a| ClickInto(a[1], a[2], a[3])})

   // Ctrl+F6 in a field activates the next child, Ctrl+Shift+F6 the previous one.
   AEval({{2, oA, "Clientes A"}, {3, oB, "Clientes B"}}, {|a| NextChild(oFrame, a[1], a[2], a[3])})

   // A refused close keeps the state and does not end the form.
   oB:Load(1)
   oB:bValid := {|| .F.}
   KEY(115, 2)
   PUMP()
   CHECK(oB:oWnd:hWnd > 0, "Ctrl+F4 asks the form, which refuses")
   CHECKEQ({oB:nOption, oVx:nEnds, ATail(oVx:aClosing)}, {1, 0, 0}, "the include goes on; ONCLOSE ran in browse; End did not run")

   // Closing the first form made: its row alone leaves the list; End runs once.
   nRows := Len(GETAVXEDIT())
   oA:oWnd:SetFocus()
   PUMP()
   oFieldA:SetFocus()
   PUMP()
   KEY(115, 2)
   PUMP()
   CHECKEQ({oA:oWnd:hWnd, oA:lSalir, oVx:nEnds}, {0, .T., 1}, "Ctrl+F4 closes the first form and ends it once")
   CHECKEQ(Len(GETAVXEDIT()), nRows - 1, "the list loses one row")
   CHECKEQ(AScan(GETAVXEDIT(), {|a| a[3] == oA}), 0, "... the closed form's")
   CHECK(AScan(GETAVXEDIT(), {|a| a[3] == oB}) > 0, "... and keeps the other")
   oA:Close()
   CHECKEQ(oVx:nEnds, 1, "closing it again does not end it again")
   oB:Load(0)
   oB:oWnd:SetFocus()
   PUMP()
   KEY(121)
   PUMP()
   CHECKEQ(ATail(oVx:aKeys), {121, "Clientes B"}, "the other form goes on working")

   // A dialog form opened while the MDI form stands, closed with Esc.
   LATER({|| DialogOpen(oD)}, 150)
   oD := EJECUTAR("FRMWIN", "Cliente en diálogo", .T.)
   CHECKEQ({oD:oDlg:ClassName(), oD:lDialog, oD:CLI_CODIGO}, {"TDIALOG", .T., "C002  "}, "a dialog form over its row")
   nRows := Len(GETAVXEDIT())
   nEnds := oVx:nEnds
   // Another form takes the name as the dialog closes; its caller reads the dialog's form again.
   oD:Activate(NIL, {|| oFrmCli := oB, .T.})
   CHECKEQ({oD:oDlg:hWnd, oVx:nEnds, Len(GETAVXEDIT())}, {0, nEnds + 1, nRows - 1}, "Esc closed the dialog form and ended it")
   CHECK(oFrmCli == oD, "... published under its name again")
   CHECK(AScan(GETAVXEDIT(), {|a| a[3] == oB}) > 0, "the MDI form is still listed")

   // The last MDI form, allowed to close now; then the frame.
   oB:bValid := {|| .T.}
   oB:Close()
   PUMP()
   CHECKEQ({oB:oWnd:hWnd, oVx:nEnds}, {0, nEnds + 2}, "Close ends the last form")
   CHECKEQ(AScan(GETAVXEDIT(), {|a| a[3] == oB}), 0, "... and its row")
   oFrame:End()
RETURN NIL

FUNCTION ClickInto(oField, cTo, cFrom)
   oVx:aHooks := {}
   CLICK(oField:hWnd, 30, 8)
   PUMP()
   CHECKEQ(FOCUSED(), oField:hWnd, "a click into " + cTo + "'s field keeps the focus there")
   CHECKEQ(oVx:aHooks, {{"lost", cFrom}, {"got", cTo}}, "... " + cFrom + " hears it lost the focus, then " + cTo + " that it got it")
   KEY(121)
   PUMP()
   CHECKEQ({ATail(oVx:aKeys), oFrmCli:cTitle}, {{121, cTo}, cTo}, "... and F10 and the public name go to " + cTo)
RETURN NIL

FUNCTION NextChild(oFrame, nModifiers, oTo, cTo)
   KEY(117, nModifiers)
   PUMP()
   CHECK(oFrame:ChildActive() == oTo:oWnd, "Ctrl+" + IIf(nModifiers == 3, "Shift+", "") + "F6 activates " + cTo)
   KEY(121)
   PUMP()
   CHECKEQ(ATail(oVx:aKeys), {121, cTo}, "... which F10 reaches")
RETURN NIL

FUNCTION DialogOpen(oD)
   CHECK(ValType(oD) == "O" .AND. oD:lActivated, "the dialog form is open")
   CHECK(ISVISIBLE(oD:oDlg:hWnd), "... and shows")
   SCREENSHOT(oD:oDlg:hWnd, "edit_form_dialog.png")
   oD:oDlg:SetFocus()
   PUMP()
   KEY(27)
RETURN NIL

#include "common.ch"
