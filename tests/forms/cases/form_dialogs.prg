// Forms made as modal dialogs by a script (DIALOG, VXDIALOGO with VXDIALOGORUN), with real keys
// in them: their fields take the script's controls, a message item is clicked, F8 reaches the
// installation's key script and then the form's own key; SETFOCUSGET, the grid edit cancels, the
// icon, the timer, the labels' colours and the tooltip message.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   oVx:aLog := {}
   oVx:cExeRev := "01/03/24 / 10:00:00" // as the login leaves it
   WriteScript("RUNKEY", {"FUNCTION Main(nKey)", "   AAdd(oVx:aLog, {'RUNKEY', nKey})", "RETURN .T."})
   WriteScript("DLGACC", {"FUNCTION Main()", ;
      "   LOCAL oForm := DIALOG('Acceso', NIL, 'oDlgAcc')", ;
      "   oForm:cUser := Space(8)", ;
      "   oForm:oUser := TGet():New(10, 10, {|u| IIf(u == NIL, oForm:cUser, oForm:cUser := u)}, , 120, 24, , , , , , , , .T.)", ;
      "   oForm:SetMsgItem('ayuda', 60, {|| AAdd(oVx:aLog, {'item', oDlgAcc:cUser})})", ;
      "   oForm:SetKey(119, {|| AAdd(oVx:aLog, {'F8', oDlgAcc:HOLA()})})", ;
      "   oVx:oAcc := oForm", ;
      "   oVx:cDlgScript := oForm:cScript", ;
      "   oForm:Activate()", ;
      "RETURN oForm:cUser", ;
      "FUNCTION HOLA()", "RETURN 'hola'"})
   WriteScript("DLGRUN", {"FUNCTION Main()", ;
      "   LOCAL oForm := VXDIALOGO()", ;
      "   TSay():New(10, 10, 120, 20, 'Corre')", ;
      "   VXDIALOGORUN('INICIO()')", ;
      "RETURN oForm", ;
      "FUNCTION INICIO()", "   AAdd(oVx:aLog, {'INICIO', oFrm:cTitle, oVx:oDlgRun == oFrm})", "   LATER({|| oFrm:oDlg:End()}, 20)", "RETURN .T."})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Dialogs(), Services(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Dialogs()
   LOCAL cUser, oForm

   // DIALOG: the form's dialog is the parent of the script's next control; keys typed there, a
   // click on the message item, then F8: the key script first, then the form's key, whose
   // action reaches the script's own function through the form.
   LATER({|| InLogin()}, 50)
   cUser := EJECUTAR("DLGACC")
   oForm := oVx:oAcc
   CHECKEQ(cUser, "ana     ", "the dialog closed with what was typed")
   CHECKEQ(oVx:aLog, {{"item", "ana     "}, {"RUNKEY", 119}, {"F8", "hola"}}, "the item's action; F8 to RUNKEY and then to the form's key")
   CHECK(oForm:oUser:oWnd == oForm:oDlg .AND. oForm:lDialog, "the field went on the form's dialog")
   CHECKEQ(oVx:cDlgScript, "DLGACC", "DIALOG binds the running script under its name, before the form is activated")

   // VXDIALOGO and VXDIALOGORUN: the default title and public name; a text init runs as the form's.
   oVx:aLog := {}
   oForm := EJECUTAR("DLGRUN")
   CHECKEQ(oVx:aLog, {{"INICIO", "Dialogo", .T.}}, "VXDIALOGORUN runs INICIO() as oFrm:INICIO() on init")
   CHECKEQ({oForm:cVarPublic, oForm:oDlg:aControls[1]:GetText(), ISWINDOW(oForm:oDlg:hWnd)}, {"OFRM", "Corre", .F.}, "... the label on its dialog, closed")
RETURN NIL

FUNCTION InLogin()
   LOCAL oForm := oVx:oAcc, oItem
   CHECKEQ(FOCUSED(), oForm:oUser:hWnd, "the dialog's field has the focus")
   TYPE("ana")
   PUMP()
   oItem := oForm:aMsgItem[1][4]
   CHECK(ValType(oItem) == "O" .AND. ISWINDOW(oItem:hWnd) .AND. oItem:oWnd:oWnd == oForm:oDlg, "the item is on the dialog's message bar")
   SCREENSHOT(oForm:oDlg:hWnd, "form_dialogs_login.png")
   CLICK(oItem:hWnd, 10, 5, .F.)
   PUMP()
   oForm:oUser:SetFocus()
   PUMP()
   KEY(119)
   PUMP()
   oForm:oDlg:End()
RETURN NIL

FUNCTION Services(oFrame)
   LOCAL oForm, oA, oB, oC, oSay, oBrw, aRows, oTmr, oTmr2, oTip, nPane, n, aCases

   oForm := VXEDIT():New("Servicios", NIL, "oFrmSrv2")
   CHECK(!oForm:SetIcon("brivant"), "no icon without a window")
   oForm:CreateWindow()
   oForm:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'")
   oForm:nMode := 1
   oA := TGet():New(10, 10, {|u| "uno"}, oForm:oDlg, 120, 24, , , , , , , , .T.)
   oB := TGet():New(40, 10, {|u| oVx:cB}, oForm:oDlg, 120, 24, , , , , , , , .T.)
   oB:bWhen := {|| .F.}
   oC := TGet():New(70, 10, {|u| "tres"}, oForm:oDlg, 120, 24, , , , , , , , .T.)
   oSay := TSay():New(10, 150, 120, 20, "Etiqueta", oForm:oDlg)
   aRows := {{"a", 1}, {"b", 2}}
   oBrw := TXBrowse():New(oForm:oDlg)
   oBrw:nTop := 100
   oBrw:nLeft := 10
   oBrw:nBottom := 200
   oBrw:nRight := 300
   oBrw:SetArray(aRows, .F.)
   oBrw:aCols[1]:nEditType(1)
   oBrw:CreateFromCode()
   oForm:Activate()
   PUMP()

   // SETFOCUSGET: values shown again, a field whose when is false disabled, focus to the one asked.
   oVx:cB := "nuevo"
   CHECKEQ(SETFOCUSGET(oForm:oDlg, , , oC), oC, "the control asked for is the target")
   PUMP()
   CHECKEQ({FOCUSED() == oC:hWnd, ENABLED(oB:hWnd), WINDOWTEXT(oB:hWnd)}, {.T., .F., "nuevo"}, "focused; the when-false field disabled and shown again")
   CHECKEQ(SETFOCUSGET(oForm:oDlg), oA, "without one, the first entry field")

   // The grid's cell editor: KILLGETCOL ends it without writing; KILLXBRW and KILLCONTROL end an
   // edit as the grid ends it, KILLCONTROL in design leaves it open.
   aCases := {{"KILLGETCOL", {|| KILLGETCOL(oBrw)}, .F., "a"}, {"KILLCONTROL design", {|| KILLCONTROL(oForm:oDlg, .T.)}, .T., "a"}, ;
              {"KILLXBRW", {|| KILLXBRW(oForm:oDlg)}, .F., NIL}, {"KILLCONTROL", {|| KILLCONTROL(oForm:oDlg)}, .F., NIL}}
   FOR n := 1 TO Len(aCases)
      IF EditorOpen(oBrw)
         KILLGETCOL(oBrw)
         PUMP()
      ENDIF
      oBrw:SetFocus()
      KEY(36)
      KEY(13)
      PUMP()
      CHECK(EditorOpen(oBrw), aCases[n][1] + ": Enter opens the cell's editor")
      TYPE("z")
      Eval(aCases[n][2])
      PUMP()
      CHECKEQ(EditorOpen(oBrw), aCases[n][3], aCases[n][1] + ": the editor is " + IIf(aCases[n][3], "open", "ended"))
      IF aCases[n][4] != NIL
         CHECKEQ(aRows[1][1], aCases[n][4], aCases[n][1] + ": nothing written")
      ENDIF
   NEXT
   IF EditorOpen(oBrw)
      KILLGETCOL(oBrw)
   ENDIF

   // The window's icon file, with ".ICO" added to a bare name.
   CHECK(oForm:SetIcon("brivant"), "an icon on the window")
   CHECKEQ(oForm:oWnd:oIcon:cIcoFile, VXBMP("brivant.ICO"), "... from the bitmap folder, .ICO added")

   // The timer: started with an interval, its action replaced without one, restarted with another.
   oVx:nTicks := 0
   oTmr := oForm:SetTimer({|| oVx:nTicks++, IIf(oVx:nTicks == 2, RUNMODALEND(oForm:oWnd), NIL)}, 20)
   RUNMODAL(oForm:oWnd)
   CHECK(oVx:nTicks >= 2, "the timer fires under the loop")
   oVx:nOther := 0
   CHECK(oForm:SetTimer({|| oVx:nOther++, RUNMODALEND(oForm:oWnd)}) == oTmr, "without an interval the same timer")
   RUNMODAL(oForm:oWnd)
   CHECK(oVx:nOther >= 1, "... runs the new action")
   oTmr2 := oForm:SetTimer({|| oVx:nOther := 100, RUNMODALEND(oForm:oWnd)}, 30)
   RUNMODAL(oForm:oWnd)
   CHECKEQ({!(oTmr2 == oTmr), oTmr2:nInterval, oVx:nOther}, {.T., 30, 100}, "a new interval makes a new timer")
   oForm:SetTimer({|| NIL})

   // The labels' colours, seen on screen; the entry fields keep theirs.
   nPane := oA:nClrPane
   oForm:SETCOLORSAY(255, 65280)
   PUMP()
   CHECKEQ({oSay:nClrText, oSay:nClrPane, oA:nClrPane}, {255, 65280, nPane}, "SETCOLORSAY recolours the labels only")
   CHECKEQ(SHOWN(oSay:hWnd, oSay:nWidth() - 3, 3), 65280, "... the label is painted green")

   // The tooltip message stands next to its field in the colours asked for.
   oA:SetFocus()
   PUMP()
   oTip := oForm:ShowMsg("Campo obligatorio", oA, 14811135, 128)
   CHECKEQ({ISWINDOW(oTip:hWnd), ISVISIBLE(oTip:hWnd), oTip:nClrPane, oTip:nClrText}, {.T., .T., 14811135, 128}, "the message is shown in its colours")
   oForm:DestroyMsg()

   oForm:bValid := {|| .T.}
   oForm:Close()
RETURN NIL

FUNCTION EditorOpen(oBrw)
   LOCAL oGet := oBrw:aCols[1]:oEditGet
RETURN ValType(oGet) == "O" .AND. ISWINDOW(oGet:hWnd)

#include "common.ch"
