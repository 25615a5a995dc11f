// Two MDI forms of one script, each with its bar, as a user moves between them: the focus goes over
// by a click into a form, by Ctrl+F6 and by SetFocus on the form's dialog; whichever way, the bar's
// letters, F10, Esc and the script's hooks reach the focused form alone. Closing one, by Ctrl+F4
// or by its Cerrar button, leaves the other taking the keys.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteScript("FRMDOS", {"FUNCTION Main(cTitle)", ;
      "   LOCAL oForm := VXEDIT():New(cTitle, NIL, 'oFrmDos')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable('SELECT * FROM clientes ORDER BY cli_codigo')", ;
      "   oForm:SetDefault()", ;
      "   oForm:OpcButtons('F10', 'f10.bmp', 'AAdd(oVx:aKeys, {oVxEdit:cTitle, oFrmDos:cTitle})', NIL, 121)", ;
      "   oForm:bGotFocus := {|f| AAdd(oVx:aHooks, {'got', f:cTitle})}", ;
      "   oForm:bLostFocus := {|f| AAdd(oVx:aHooks, {'lost', f:cTitle})}", ;
      "RETURN oForm", ;
      "FUNCTION LOAD(oForm)", "   AAdd(oVx:aLoads, oForm:cTitle)", "RETURN .T."})
   oVx:aKeys := {}
   oVx:aHooks := {}
   oVx:aLoads := {}
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oA, oB, oC, oFieldA, oFieldB

   oA := EJECUTAR("FRMDOS", "Clientes A")
   oA:Activate()
   oB := EJECUTAR("FRMDOS", "Clientes B")
   oB:Activate()
   oFieldA := EDITFIELD(oA:oDlg, 90, 10, 160, 24, "A")
   oFieldB := EDITFIELD(oB:oDlg, 90, 10, 160, 24, "B")
   oFrame:Tile(.T.)
   PUMP()
   SCREENSHOT(oFrame:hWnd, "edit_form_focus.png")
   CHECK(oFrame:ChildActive() == oB:oWnd, "the form shown last is the active one")

   // A click on a form's page, or into one of its fields, makes it the one the keys reach.
   ClickFocus(oA:oDlg, oA, oB, "a click on the first form's page")
   ClickFocus(oB:oDlg, oB, oA, "a click on the second form's page")
   ClickFocus(oFieldA, oA, oB, "a click into the first form's field")
   ClickFocus(oFieldB, oB, oA, "a click into the second form's field")

   // SetFocus on the form's dialog alone moves the activation and the keys with it.
   FocusBy({|| oA:oDlg:SetFocus()}, oA, oB, "SetFocus on the first form's dialog")
   FocusBy({|| oB:oDlg:SetFocus()}, oB, oA, "SetFocus on the second form's dialog")
   FocusBy({|| oA:oWnd:SetFocus()}, oA, oB, "SetFocus on the first form's window")

   // Ctrl+F6 goes to the other child, whichever holds the focus.
   FocusBy({|| KEY(117, 2)}, oB, oA, "Ctrl+F6 from the first form")
   FocusBy({|| KEY(117, 2)}, oA, oB, "Ctrl+F6 from the second form")

   // Closing the second form by Ctrl+F4 leaves the first taking the keys, without being touched.
   oB:oDlg:SetFocus()
   PUMP()
   KEY(115, 2)
   PUMP()
   CHECKEQ(oB:oWnd:hWnd, 0, "Ctrl+F4 closes the focused second form")
   CHECK(oFrame:ChildActive() == oA:oWnd, "... and the first is active again")
   Walks(oA, NIL, "the first form, once the second closed by Ctrl+F4")

   // A third form of the script, closed by its Cerrar button: the first goes on again.
   oC := EJECUTAR("FRMDOS", "Clientes C")
   oC:Activate()
   PUMP()
   Walks(oC, oA, "a third form, shown last")
   ClickBtn(oC, "CLOSE")
   CHECKEQ(oC:oWnd:hWnd, 0, "the third form's Cerrar closes it")
   Walks(oA, NIL, "the first form, once the third closed by its button")

   // Esc in browse closes the focused form.
   KEY(27)
   PUMP()
   CHECKEQ(oA:oWnd:hWnd, 0, "Esc closes the first form")
   oFrame:End()
RETURN NIL

FUNCTION ClickFocus(oWhere, oTo, oOther, cHow)
   FocusBy({|| CLICK(oWhere:hWnd, 6, 6)}, oTo, oOther, cHow)
RETURN NIL

// The focus moves as the block says; the hooks tell the two forms what happened.
FUNCTION FocusBy(bMove, oTo, oOther, cHow)
   oVx:aHooks := {}
   Eval(bMove)
   PUMP()
   CHECKEQ(oVx:aHooks, {{"lost", oOther:cTitle}, {"got", oTo:cTitle}}, cHow + ": the hooks tell the forms")
   Walks(oTo, oOther, cHow)
RETURN NIL

// The keys reach oTo alone: F10, S and A of its bar walk it and run its script's hooks with it.
FUNCTION Walks(oTo, oOther, cHow)
   LOCAL cOther := IIf(oOther == NIL, NIL, oOther:CLI_CODIGO)

   oVx:aKeys := {}
   oVx:aLoads := {}
   KEY(121)
   PUMP()
   CHECKEQ(oVx:aKeys, {{oTo:cTitle, oTo:cTitle}}, cHow + ": F10 runs the bar's button of that form, published")
   KEY(83)
   PUMP()
   CHECKEQ(oTo:CLI_CODIGO, "C002  ", cHow + ": S moves that form")
   KEY(65)
   PUMP()
   CHECKEQ(oTo:CLI_CODIGO, "C001  ", cHow + ": ... and A back")
   CHECK(!Empty(oVx:aLoads) .AND. AScan(oVx:aLoads, {|c| !(c == oTo:cTitle)}) == 0, cHow + ": ... and the script's LOAD hook hears that form")
   IF oOther != NIL
      CHECKEQ(oOther:CLI_CODIGO, cOther, cHow + ": the other form stays where it was")
   ENDIF
RETURN NIL

FUNCTION Button(oForm, cName)
   LOCAL n := AScan(oForm:aButtons, {|a| a[7] == cName})
RETURN IIf(n > 0, oForm:aButtons[n][1], NIL)

FUNCTION ClickBtn(oForm, cName)
   PUMP()
   CLICK(Button(oForm, cName):hWnd, 20, 20)
   PUMP()
RETURN NIL

#include "common.ch"
