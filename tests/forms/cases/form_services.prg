// The forms' window services: message bar items clicked with the mouse on an edit form and on a
// scripted MDI form, the MDI form's linked table, a group's raised label, the dialog placed in its
// window, a timer that fires under the loop, the labels' colours and the list refresh without list.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   oVx:aClicks := {}
   oVx:nTicks := 0
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oForm, oMdi, oItem, oSay, oGroup, oLabel, oTmr, aAt, aIn, oEdit, oBar, oBtn

   oForm := VXEDIT():New("Servicios", NIL, "oFrmSrv")
   oForm:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'")
   oForm:nMode := 1
   oForm:SetMsgItem("pulsar", 70, {|| AAdd(oVx:aClicks, "form")})
   oForm:Activate()
   PUMP()

   // A click on the item runs its action.
   oItem := oForm:aMsgItem[1][4]
   CHECK(ValType(oItem) == "O" .AND. ISWINDOW(oItem:hWnd), "the form's item is made")
   CLICK(oItem:hWnd, 10, 5, .F.)
   PUMP()
   CHECKEQ(oVx:aClicks, {"form"}, "a click on the form's item runs its action")

   // FRMCENTRAR centres the form's window in the frame's client area, and answers the form.
   oForm:oWnd:Move(0, 0, 300, 200)
   PUMP()
   aAt := SCREENRECT(oForm:oWnd:hWnd)
   aIn := SCREENRECT(oFrame:oWndClient:hWnd)
   CHECKEQ({aAt[1], aAt[2]}, {aIn[1], aIn[2]}, "the window starts at the client's corner")
   CHECK(oForm:FRMCENTRAR() == oForm, "FRMCENTRAR answers the form")
   PUMP()
   aAt := SCREENRECT(oForm:oWnd:hWnd)
   aIn := SCREENRECT(oFrame:oWndClient:hWnd)
   CHECKEQ({Abs((aAt[1] + aAt[3]) - (aIn[1] + aIn[3])) <= 2, Abs((aAt[2] + aAt[4]) - (aIn[2] + aIn[4])) <= 2, aAt[3] - aAt[1], aAt[4] - aAt[2]}, ;
           {.T., .T., 200, 300}, "FRMCENTRAR centres the window in the client, its size kept: ")
   // The dialog reaches down to the message bar: no band of the window shows between them.
   aAt := SCREENRECT(oForm:oDlg:hWnd)
   aIn := SCREENRECT(oForm:oWnd:oMsgBar:hWnd)
   CHECKEQ({aIn[1] - aAt[3], aIn[3] - CLIENTAREA(oForm:oWnd:hWnd)[3]}, {0, 0}, ;
           "the dialog ends where the message bar begins, and the bar at the window's foot")

   // The labels' colours; the timer really fires under the loop.
   oSay := TSay():New(40, 10, {|| "texto"}, oForm:oDlg, , , , , , .T., , , 100, 20)
   oForm:SETCOLORSAY(255, 65280)
   CHECKEQ({oSay:nClrText, oSay:nClrPane}, {255, 65280}, "SETCOLORSAY recolours the labels")
   oTmr := oForm:SetTimer({|| oVx:nTicks++, IIf(oVx:nTicks == 2, RUNMODALEND(oForm:oWnd), NIL)}, 20)
   CHECK(ValType(oTmr) == "O", "SetTimer answers the timer")
   RUNMODAL(oForm:oWnd)
   CHECK(oVx:nTicks >= 2, "the timer fires under the loop: " + LTrim(Str(oVx:nTicks)))
   oVx:cPathBitmaps := "BITMAPS\"
   CHECKEQ(VXBMP("caja.bmp"), "BITMAPS\caja.bmp", "a bitmap's path is in the installation's bitmap folder")
   oVx:cFileToScr := "TEMP\TRAZA.TXT"
   VXBMP("lupa.bmp")
   oVx:cFileToScr := ""
   CHECKEQ(MemoRead("temp\filebmp.txt"), "BITMAPS\lupa.bmp" + Chr(13) + Chr(10), "... and, while tracing, listed")
   CHECKEQ({oForm:SetIcon("brivant"), oForm:LbxRefresh()}, {.T., .F.}, "an icon on the window; no list to refresh")

   // A group's raised label, kept in its slot.
   oGroup := TGroup():New(80, 10, 130, 210, "Grupo", oForm:oDlg)
   oLabel := SAYGRUPO(oGroup, oForm, 3)
   CHECK(ValType(oLabel) == "O" .AND. oForm:aSayGroup[3] == oLabel, "the label is in slot 3")
   CHECKEQ({oLabel:nTop, oLabel:nLeft, oLabel:nHeight()}, {oGroup:nTop, oGroup:nLeft + 9, 19}, "... over the caption")
   SCREENSHOT(oFrame:hWnd, "form_services.png")
   oForm:bValid := {|| .T.}
   oForm:Close()
   PUMP()

   // An editor's bar: accept and cancel, white buttons shaded from light green at the top; accept
   // keeps the values and closes the editor.
   oEdit := VXEDIT():New("Editor", NIL, "oFrmEdt", .T.)
   oEdit:bSet := {|| oVx:lAccepted := .T.}
   oEdit:Activate()
   PUMP()
   oBar := BUILDBAR(oEdit)
   PUMP()
   oBtn := oBar:aControls[1]
   CHECKEQ({Len(oBar:aControls), oBtn:ClassName(), oBtn:nClrPane, oBtn:aGradColors[1], oBar:aControls[2]:ClassName(), oBtn:cToolTip}, ;
           {2, "TSBUTTON", 16777215, 13171443, "TSBUTTON", "Aceptar y Regresar"}, "the editor's bar: two shaded buttons")
   CHECKEQ({Greenish(SHOWN(oBtn:hWnd, 20, 2)), Greenish(SHOWN(oBtn:hWnd, 20, oBtn:nHeight - 3))}, {.T., .F.}, ;
           "... light green at the top, white at the foot")
   SCREENSHOT(oEdit:oWnd:hWnd, "form_editor_bar.png")
   oVx:lAccepted := .F.
   CLICK(oBtn:hWnd, 20, 20)
   PUMP()
   CHECKEQ({oVx:lAccepted, ISWINDOW(oEdit:oWnd:hWnd)}, {.T., .F.}, "accept keeps the values and closes the editor")

   // The scripted MDI form: its items on its window's bar, clicked; its text changed; a linked table.
   oMdi := VXMDI("Servicios MDI", "oMdiSrv")
   oMdi:Windows(10, 10, 300, 500)
   oMdi:CLI_CODIGO := "C002  "
   CHECKEQ(oMdi:ViewTable("clientes", "*", "cli_codigo", "CLI_CODIGO"):RecCount(), 1, "the MDI form's linked table follows its member")
   CHECK(ValType(oMdi:OCLIENTES) == "O" .AND. Len(oMdi:aTableLink) == 1, "... kept in its member and its links")
   oMdi:SetMsgItem("mdi", 60, {|| AAdd(oVx:aClicks, "mdi")})
   oMdi:Activate()
   PUMP()
   oItem := oMdi:aMsgItem[1][4]
   CHECK(ValType(oItem) == "O" .AND. ISWINDOW(oItem:hWnd), "the MDI form's item is made on its window")
   CLICK(oItem:hWnd, 10, 5, .F.)
   PUMP()
   CHECKEQ(oVx:aClicks, {"form", "mdi"}, "a click on the MDI form's item runs its action")
   oMdi:SetMsgItemText(1, 7)
   CHECKEQ(WINDOWTEXT(oItem:hWnd), "7", "SetMsgItemText shows the new text")
   SCREENSHOT(oFrame:hWnd, "form_services_mdi.png")
   oMdi:End()
   oFrame:End()
RETURN NIL

// A colour (0xBBGGRR) clearly more green than blue.
FUNCTION Greenish(n)
RETURN Int(n / 256) % 256 > Int(n / 65536) + 25

#include "common.ch"
