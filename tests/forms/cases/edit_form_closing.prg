// Closing the edit form on each of its roads, with real keys and clicks: the close hook runs once
// for one close (Close, Ctrl+F4, the bar's Close button, Esc on a dialog); a close refused on the
// bare-child and dialog roads keeps the include going; a bare child designed and saved describes
// itself and reads back to the same file; the linked tables and a pending grid edit end with the
// form; a form told to open under a control does; CLEARVXEDIT keeps a form without a window.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   MakeDir("EDT")
   // nRoad: 1 an MDI child with its dialog, 2 a bare MDI child, 3 a dialog.
   WriteScript("FRMCIE", {"FUNCTION Main(cTitle, nRoad, cFile, nMode)", ;
      "   LOCAL oForm := VXEDIT():New(cTitle, cFile, 'oFrmCie', NIL, nRoad == 3)", ;
      "   IF nRoad == 2", "      oForm:lDlg := .F.", "   ENDIF", ;
      "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo=' + Chr(39) + 'C001' + Chr(39))", ;
      "   oForm:bEnd := {|o| oVx:nEnds := oVx:nEnds + 1}", ;
      "   oForm:nMode := IIf(nMode == NIL, 1, nMode)", ;
      "RETURN oForm", ;
      "FUNCTION ONCLOSE(oForm)", "   oVx:nCierres := oVx:nCierres + 1", "RETURN .T."})
   oVx:nEnds := 0
   oVx:nCierres := 0
   oVx:lDejar := .F.
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL aCases, aCase, n, oForm, oTable, oD, oBrw, aRows, cFirst, oAnchor, oField, aBelow, aAt, oNone

   // One close, one run of the hook, whichever road asks for it.
   aCases := {{"Close on an MDI form", 1, {|o| o:Close()}}, ;
              {"Ctrl+F4 on an MDI form", 1, {|o| o:oWnd:SetFocus(), PUMP(), KEY(115, 2)}}, ;
              {"the bar's Close button", 1, {|o| CLICK(BarButton(o, "CLOSE"):hWnd, 5, 5)}}, ;
              {"Close on a bare child", 2, {|o| o:Close()}}, ;
              {"Ctrl+F4 on a bare child", 2, {|o| o:oWnd:SetFocus(), PUMP(), KEY(115, 2)}}}
   FOR n := 1 TO Len(aCases)
      aCase := aCases[n]
      oForm := EJECUTAR("FRMCIE", aCase[1], aCase[2])
      oForm:Activate()
      PUMP()
      oVx:nCierres := 0
      oVx:nEnds := 0
      Eval(aCase[3], oForm)
      PUMP()
      CHECKEQ({oForm:oWnd:hWnd, oVx:nCierres, oVx:nEnds}, {0, 1, 1}, aCase[1] + ": the form closes, ONCLOSE and End run once")
   NEXT

   // The linked table ends with the form.
   oForm := EJECUTAR("FRMCIE", "Vinculada", 1)
   oTable := oForm:ViewTable("clientes", "*", "cli_codigo", "CLI_CODIGO")
   oForm:Activate()
   PUMP()
   CHECK(AScan(VIEWOPENTABLE(), {|r| r[1] == oTable}) > 0, "ViewTable's table is open while the form is")
   oForm:Close()
   PUMP()
   // VIEWOPENTABLE shows the list too: with no table left open it says the list is empty.
   BOXANSWER(1, 0)
   CHECKEQ(AScan(VIEWOPENTABLE(), {|r| r[1] == oTable}), 0, "... and ends with it")

   // A refused close on the bare child keeps the include; allowed, it closes.
   oForm := EJECUTAR("FRMCIE", "Desnuda", 2)
   oForm:Activate(NIL, {|| oVx:lDejar})
   PUMP()
   oForm:Load(1)
   oVx:nCierres := 0
   oVx:nEnds := 0
   oForm:oWnd:SetFocus()
   PUMP()
   KEY(115, 2)
   PUMP()
   CHECKEQ({oForm:oWnd:hWnd > 0, oForm:nOption, oVx:nCierres, oVx:nEnds}, {.T., 1, 1, 0}, "a bare child that refuses stays, in its include; the hook ran once, End did not")
   oVx:lDejar := .T.
   KEY(115, 2)
   PUMP()
   CHECKEQ({oForm:oWnd:hWnd, oVx:nCierres, oVx:nEnds}, {0, 2, 1}, "... allowed, it closes")

   // The same on the dialog road, with Esc (a single-row form: Esc in a maintenance form's include
   // is its Cancel button).
   oVx:lDejar := .F.
   oVx:nCierres := 0
   oVx:nEnds := 0
   oD := EJECUTAR("FRMCIE", "Diálogo", 3, NIL, 0)
   LATER({|| DialogRefuses(oD)}, 150)
   oD:Activate(NIL, {|| oVx:lDejar})
   CHECKEQ({oD:oDlg:hWnd, oVx:nCierres, oVx:nEnds}, {0, 2, 1}, "the dialog closed on the second Esc; a hook run for each, End once")

   // A pending grid edit on a dialog form: closing the form cancels it, nothing is written.
   aRows := {{"a", 1}, {"b", 2}}
   oD := EJECUTAR("FRMCIE", "Rejilla", 3)
   oBrw := TXBrowse():New(oD:oDlg)
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 110
   oBrw:nRight := 300
   oBrw:SetArray(aRows, .F.)
   oBrw:aCols[1]:nEditType(1)
   oBrw:CreateFromCode()
   LATER({|| EditThenClose(oD, oBrw)}, 150)
   oD:Activate()
   CHECKEQ({oD:oDlg:hWnd, oBrw:lEditMode, aRows[1][1]}, {0, .F., "a"}, "the form closed with the cell edit cancelled and nothing written")

   // A bare child designed and saved describes itself, not the frame; saved again it is the same.
   oForm := DesignedBare()
   oForm:Close()
   PUMP()
   cFirst := MemoRead("EDT\DESNUDA.EDT")
   CHECK(Left(cFirst, 12) == "TMDICHILD|1|", "the layout's first line is the child's")
   CHECKEQ(Val(LayoutField(cFirst, 5)), 500, "... with its own width, not the frame's")
   oForm := DesignedBare()
   CHECKEQ({oForm:oWnd:nWidth(), oForm:oWnd:nHeight()}, {500, 260}, "reopened at the size it was saved with")
   oForm:Close()
   PUMP()
   CHECKEQ(MemoRead("EDT\DESNUDA.EDT"), cFirst, "saved again, the file is the same")

   // A form told to open under a control opens just below it.
   oAnchor := TMdiChild():New(20, 20, 119, 319, "Ancla", oFrame, , , , , , .T.)
   oField := EDITFIELD(oAnchor, 30, 40, 120, 24, "aquí")
   oAnchor:Activate()
   PUMP()
   oForm := EJECUTAR("FRMCIE", "Debajo", 1)
   oForm:AdjustWnd(oField)
   oForm:Activate()
   PUMP()
   aBelow := SCREENRECT(oField:hWnd)
   aAt := SCREENRECT(oForm:oWnd:hWnd)
   CHECKEQ({aAt[1], aAt[2]}, {aBelow[3], aBelow[2]}, "the window's corner is just below the control")
   SCREENSHOT(oFrame:hWnd, "edit_form_below.png")
   oForm:Close()
   oAnchor:End()
   PUMP()

   // CLEARVXEDIT keeps a form made without a window, and forgets a closed one.
   oNone := VXEDIT():New("Sin ventana", NIL, "oFrmNone")
   oNone:lWnd := .F.
   oNone:Activate()
   CLEARVXEDIT()
   CHECK(__MVEXIST("oFrmNone") .AND. oFrmNone == oNone, "a form without a window is still in use, published")
   CHECK(!__MVEXIST("oFrmCie") .OR. oFrmCie == NIL, "the closed forms' public name is released")
   oFrame:End()
RETURN NIL

FUNCTION DialogRefuses(oD)
   oD:Load(1)
   oD:oDlg:SetFocus()
   PUMP()
   KEY(27)
   PUMP()
   CHECKEQ({oD:oDlg:hWnd > 0, oD:nOption, oVx:nCierres, oVx:nEnds}, {.T., 1, 1, 0}, "a dialog that refuses Esc stays, in its include")
   oVx:lDejar := .T.
   LATER({|| KEY(27)}, 50)
RETURN NIL

FUNCTION EditThenClose(oD, oBrw)
   oBrw:SetFocus()
   KEY(36)
   KEY(13)
   PUMP()
   CHECK(oBrw:lEditMode, "Enter opens the cell's editor")
   TYPE("z")
   oD:Close()
RETURN NIL

// A bare child form, designed, with a field, laid out from EDT\DESNUDA.EDT when it is there.
FUNCTION DesignedBare()
   LOCAL lNew := !File("EDT\DESNUDA.EDT")
   LOCAL oForm := EJECUTAR("FRMCIE", "Desnuda", 2, "EDT\DESNUDA.EDT")
   TGet():New(60, 10, {|u| "campo"}, oForm:oWnd, 120, 24, , , , , , , , .T.)
   oForm:lDesign := .T.
   oForm:Activate()
   PUMP()
   IF lNew
      oForm:oWnd:SetSize(500, 260)
      PUMP()
   ENDIF
RETURN oForm

// Field n of a layout line's fields.
FUNCTION LayoutField(cLine, n)
   LOCAL i
   FOR i := 2 TO n
      cLine := SubStr(cLine, At("|", cLine) + 1)
   NEXT
RETURN Left(cLine, At("|", cLine) - 1)

// The bar button of that name in the form's button table.
FUNCTION BarButton(oForm, cName)
   LOCAL n := AScan(oForm:aButtons, {|a| a[7] == cName})
RETURN IIf(n > 0, oForm:aButtons[n][1], NIL)

#include "common.ch"
