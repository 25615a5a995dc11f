// The scripted MDI form's window and bar, with real keys and clicks: a form that links a second
// script before it activates, or that another script activates, keeps its own script; its message
// bar and items, its scroller, a bar laid out as the edit form's own bar (SETBTNBAR), a bar laid out
// from the layout file, combo heights, the bitmap fields' buttons, keys given with SetKey, a linked
// table, the window's events, two forms taking the focus in turn, and one close hook for one close.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   MakeDir("FORMS")
   WriteScript("MDIFULL", {"FUNCTION Main()", ;
      "   LOCAL oMdi := VXMDI('Completa', 'oMdiFull')", ;
      "   oMdi:lVScroll := .T.", ;
      "   oMdi:Windows(0, 0, 330, 460)", ;
      "   oMdi:oBar := TBar():New(oMdi:oWnd, 34, 34, .T.)", ;
      "   TBtnBmp():NewBar('nada.bmp', 'Uno', 'Uno', oMdi:oBar, {|| AAdd(oVx:aRan, 'uno')})", ;
      "   TBtnBmp():NewBar('nada.bmp', 'Dos', 'Dos', oMdi:oBar, {|| AAdd(oVx:aRan, 'dos')})", ;
      "   oMdi:oBmp := TBmpGet():New(8, 120, {|u| IIf(u == NIL, oVx:cBmp, oVx:cBmp := u)}, oMdi:oBar, 90, 22, , , , , , , , .T., , , , , , , , , , , , , , , , , 'boton.bmp', {|| AAdd(oVx:aRan, 'lupa')})", ;
      "   oMdi:oCombo := TComboBox():New(8, 240, {|u| IIf(u == NIL, oVx:cCombo, oVx:cCombo := u)}, {'Uno', 'Dos'}, 90, 60, oMdi:oBar, , , , , , .T.)", ;
      "   oMdi:SETBTNBAR(30, 44)", ;
      "   oMdi:lBmpGetBtn := .T.", ;
      "   oMdi:oGet := TGet():New(60, 10, {|u| IIf(u == NIL, oVx:cGet, oVx:cGet := u)}, oMdi:oWnd, 140, 24, , , , , , , , .T.)", ;
      "   oMdi:SetKey(116, {|n| AAdd(oVx:aRan, 'F5')})", ;
      "   oMdi:SetKey(117, oMdi:oBar:aControls[1])", ;
      "   oMdi:SetScroll(0, 600, 0, 0)", ;
      "   oMdi:CODIGO := 'C002'", ;
      "   oMdi:ViewTable('clientes', '*', 'cli_codigo', 'CODIGO')", ;
      "   oMdi:SetFunction('MDIOTRO')", ;
      "   oMdi:Activate()", ;
      "RETURN oMdi", ;
      "FUNCTION CONTAR()", "RETURN 'own'", ;
      "FUNCTION ONCLOSE()", "   oVx:nCierres := oVx:nCierres + 1", "RETURN .T."})
   WriteScript("MDIOTRO", {"FUNCTION Main()", "RETURN NIL", "FUNCTION TRIPLE(n)", "RETURN n * 3", "FUNCTION CONTAR()", "RETURN 'other'"})
   // A form that another script activates, with a bar laid out from its file and message items.
   WriteScript("MDISEG", {"FUNCTION Main()", ;
      "   LOCAL oMdi := VXMDI('Segunda', 'oMdiSeg', 'mdiseg.edt')", ;
      "   oMdi:Windows(0, 470, 330, 400)", ;
      "   oMdi:oBar := TBar():New(oMdi:oWnd, 34, 34, .T.)", ;
      "   oMdi:oCombo := TComboBox():New(6, 10, {|u| IIf(u == NIL, oVx:cCombo, oVx:cCombo := u)}, {'Uno', 'Dos'}, 90, 60, oMdi:oBar, , , , , , .T.)", ;
      "   oMdi:cMsgBar := 'Lista de la segunda'", ;
      "   oMdi:SetMsgItem('Empresa', 90, {|| AAdd(oVx:aRan, 'item')})", ;
      "RETURN oMdi", ;
      "FUNCTION CONTAR()", "RETURN 'seg'"})
   WriteScript("MDIACT", {"FUNCTION Main(oMdi)", "   oMdi:Activate()", "RETURN oMdi", "FUNCTION CONTAR()", "RETURN 'act'"})
   MemoWrit("FORMS\MDISEG.EDT", "TMDICHILD|1|0|470|400|330|0|0|0|1|Segunda||" + CRLF + ;
      "TCOMBOBOX|5|4|150|99|21|0|0|0|1|||" + CRLF)
   oVx:aRan := {}
   oVx:nCierres := 0
   oVx:cBmp := Space(8)
   oVx:cCombo := "Uno"
   oVx:cGet := Space(10)
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   TMsgBar():New(oFrame, "Marco")
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFull, oSeg, oBar, aBtn, oCombo, oLupa, oVScroll, nPos

   oFull := EJECUTAR("MDIFULL")
   PUMP()
   CHECK(ValType(oFull) == "O" .AND. oFull:lActivated, "the form activated")

   // Its own script, though a second one was linked before Activate.
   CHECKEQ({oFull:oScript:cProgram, oFull:cScript}, {"MDIFULL", "MDIFULL"}, "the form keeps its own script")
   CHECKEQ({oFull:CONTAR(), oFull:TRIPLE(5)}, {"own", 15}, "its own function first, the linked script for the rest")
   CHECK(oFull:SetScript() == oFull:oScript .AND. oFull:SetScript():ClassName() == "TSCRIPT", "SetScript answers the script")

   // The message bar is the form's: its title by default; SetMsg writes there, not on the frame's.
   CHECK(ValType(oFull:oWnd:oMsgBar) == "O", "the form has its own message bar")
   CHECKEQ(oFull:oWnd:oMsgBar:cMsgDef, "Completa", "... showing its title")
   oFull:SetMsg("Trabajando")
   CHECKEQ({oFull:oWnd:oMsgBar:oMsg:GetText(), oFrame:oMsgBar:oMsg:GetText()}, {"Trabajando", "Marco"}, "SetMsg writes on the form's bar, the frame's keeps its text")

   // The scroller: the wheel over the window moves its scroll bar.
   oVScroll := oFull:oWnd:oVScroll
   CHECK(ValType(oFull:oWnd:bMouseWheel) == "B", "the window scroller is made")
   nPos := oVScroll:GetPos()
   WHEEL(oFull:oWnd:hWnd, 200, 200, -2)
   PUMP()
   CHECK(oVScroll:GetPos() > nPos, "the wheel scrolls the window down")
   WHEEL(oFull:oWnd:hWnd, 200, 200, 4)
   PUMP()

   // The bar laid out by SETBTNBAR: the buttons one after another from the left, ids 0, all marked.
   oBar := oFull:oBar
   aBtn := {oBar:aControls[1], oBar:aControls[2]}
   CHECKEQ({aBtn[1]:nTop, aBtn[1]:nLeft, aBtn[1]:nWidth(), aBtn[1]:nHeight(), aBtn[2]:nLeft}, {5, 16, 44, 30, 60}, "SETBTNBAR places the buttons from the left at their size")
   CHECKEQ({aBtn[1]:nId, aBtn[1]:Cargo, oFull:oBmp:Cargo, oBar:Cargo[1], oFull:lBarDef, oFull:lMdiBar}, {0, "TXBUTTON", "TXBUTTON", .T., .T., .T.}, "... ids 0, every control marked as a bar button, the bar designable")
   CHECKEQ({oFull:oBmp:nLeft, oFull:oCombo:nLeft}, {120, 240}, "the other controls keep their places")
   CHECKEQ({oFull:oCombo:nBottom - oFull:oCombo:nTop + 1, oFull:oCombo:nHeight()}, {140, 24}, "a bar combo's list takes the configured height, its window its closed one")
   CLICK(aBtn[2]:hWnd, 10, 10)
   CHECKEQ(ATail(oVx:aRan), "dos", "a bar button clicks")

   // The bitmap field's ">" button, to its right, runs the field's action.
   oLupa := ATail(oBar:aControls)
   CHECKEQ({oLupa:ClassName(), oLupa:GetText(), oLupa:nLeft, oLupa:nWidth()}, {"TBUTTON", ">", 120 + oFull:oBmp:nWidth(), 16}, "lBmpGetBtn gives the bitmap field its button")
   CLICK(oLupa:hWnd, 5, 5)
   CHECKEQ(ATail(oVx:aRan), "lupa", "... which runs the field's action")

   // Keys given with SetKey reach the window's controls; a control lends its action.
   oFull:oGet:SetFocus()
   PUMP()
   KEY(116)
   CHECKEQ(ATail(oVx:aRan), "F5", "F5 runs its SetKey action in the window's field")
   KEY(117)
   CHECKEQ(ATail(oVx:aRan), "uno", "F6 runs the action of the button it was given")

   // The linked table, the window's events.
   CHECKEQ({ValType(oFull:OCLIENTES), oFull:OCLIENTES:RecCount(), oFull:OCLIENTES:CLI_CODIGO}, {"O", 1, "C002  "}, "ViewTable links the table over the member")
   CHECKEQ(oFull:HandleEvent(135, 0, 0), oFull:oWnd:HandleEvent(135, 0, 0), "HandleEvent answers as the window does")
   SCREENSHOT(oFrame:hWnd, "scripted_mdi_window.png")

   // A form that another script activates keeps its own script; its bar takes the layout file.
   oSeg := EJECUTAR("MDISEG")
   EJECUTAR("MDIACT", oSeg)
   PUMP()
   CHECKEQ({oSeg:lActivated, oSeg:oScript:cProgram, oSeg:CONTAR()}, {.T., "MDISEG", "seg"}, "activated by another script, it keeps its own")
   CHECKEQ({oSeg:cFileEdit, oSeg:oCombo:nTop, oSeg:oCombo:nLeft, oSeg:oCombo:nWidth()}, {"FORMS\mdiseg.edt", 4, 150, 100}, "the bar's combo placed from the layout file under FORMS\")
   CHECKEQ(oSeg:oWnd:oMsgBar:cMsgDef, "Lista de la segunda", "cMsgBar is the message bar's text")
   oCombo := oSeg:oWnd:oMsgBar:aItem[1]
   CLICK(oCombo:hWnd, 10, 5)
   CHECKEQ(ATail(oVx:aRan), "item", "a message item clicks")
   SCREENSHOT(oFrame:hWnd, "scripted_mdi_two.png")

   // Two forms take the focus in turn: each publishes itself and hears its hooks.
   oVx:aHooks := {}
   AEval({oFull, oSeg}, {|o| o:bGotFocus := {|f| AAdd(oVx:aHooks, {"got", f:cTitle})}, ;
      o:bLostFocus := {|f| AAdd(oVx:aHooks, {"lost", f:cTitle})}})
   oFull:oWnd:SetFocus()
   PUMP()
   oVx:aHooks := {}
   oSeg:oWnd:SetFocus()
   PUMP()
   CHECKEQ(oVx:aHooks, {{"lost", "Completa"}, {"got", "Segunda"}}, "the first hears it lost the focus, then the second that it got it")
   CHECK(oMdi == oSeg .AND. oMdiSeg == oSeg, "the focused form is oMdi")
   oVx:aHooks := {}
   oFull:oWnd:SetFocus()
   PUMP()
   CHECKEQ(oVx:aHooks, {{"lost", "Segunda"}, {"got", "Completa"}}, "and back")
   CHECK(oMdi == oFull, "... oMdi follows")

   // One close, one close hook; the other form goes on.
   oFull:Close()
   PUMP()
   CHECKEQ({oFull:oWnd:hWnd, oVx:nCierres}, {0, 1}, "Close ends the window and runs ONCLOSE once")
   CHECKEQ(oSeg:CONTAR(), "seg", "the other form still answers")
   oSeg:End()
   PUMP()
   oFrame:End()
RETURN NIL

#include "common.ch"
