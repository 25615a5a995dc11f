// The forms' module functions with real keys: a grid column bound to a form field by PUTPOSTEDIT
// (the form script's column check refuses a value, the field and CheckCol take an accepted one,
// the column's button reaches the script); SETFOCUSGET and KILLXBRW on a folder's pages;
// MensajeErr beside the focused field; FRMMOVE for a form opened under a data grid.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   oVx:aLog := {}
   WriteScript("FRMPPE", {"FUNCTION Main()", "RETURN NIL", ;
      "FUNCTION RUNSCRCOL(cKind, nCol, oCol, cField, uValue, lEnter)", ;
      "   AAdd(oVx:aLog, {cKind, cField, IIf(ValType(uValue) == 'C', Trim(uValue), uValue)})", ;
      "RETURN !(ValType(uValue) == 'C' .AND. Trim(uValue) == 'X')", ;
      "FUNCTION CHECKCOL(oCol, nCol)", "   AAdd(oVx:aLog, {'CHECK', nCol})", "RETURN .T."})
   WriteScript("FRMMOVE", {"FUNCTION Main(oForm, oCtrl)", "   oVx:aMoved := {oForm:cTitle, oCtrl:ClassName()}", "RETURN .T."})
   oVx:aMoved := {}
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| PostEdit(), Folders(oFrame), UnderGrid(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION PostEdit()
   LOCAL oF := VXEDIT():New("Columna", NIL, "oFrmPpe"), oBrw, oCol, aRows := {{"Nombre", "Acme"}}
   EJECUTAR("FRMPPE")
   oF:SetScript("FRMPPE")
   oF:CreateWindow()
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'")
   oF:nMode := 1
   oBrw := TXBrowse():New(oF:oDlg)
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 150
   oBrw:nRight := 400
   oBrw:SetArray(aRows, .F.)
   oBrw:CreateFromCode()
   oCol := PUTPOSTEDIT(oBrw, oF, 2, "cli_nombre")
   CHECK(ValType(oCol) == "O" .AND. oCol == oBrw:aCols[2], "PUTPOSTEDIT answers the column it bound")
   CHECKEQ({PUTPOSTEDIT(oBrw, "no form", 2, "CLI_NOMBRE"), PUTPOSTEDIT(oBrw, oF, 9, "CLI_NOMBRE")}, {NIL, NIL}, ;
           "nothing to bind to: no editor, no such column")
   oCol:nEditType(1)
   oF:Activate()
   oF:Load(3)
   PostEditKeys(oF, oBrw, oCol)
RETURN NIL

FUNCTION PostEditKeys(oF, oBrw, oCol)
   PUMP()
   // A value the form's column check refuses: the editor stays, the field keeps its value.
   oBrw:GoTop()
   oBrw:SelectCol(2)
   oBrw:SetFocus()
   PUMP()
   KEY(13)
   PUMP()
   CHECK(ValType(oCol:oEditGet) == "O", "Enter opens the cell's entry")
   KEY(36)
   KEY(35, 1)
   TYPE("X")
   KEY(13)
   PUMP()
   CHECKEQ({Trim(oF:CLI_NOMBRE), ValType(oCol:oEditGet), ATail(oVx:aLog)}, {"Acme", "O", {"VAL", "CLI_NOMBRE", "X"}}, ;
           "the script's RUNSCRCOL refuses: the field keeps its value, the entry stays")
   KEY(27)
   PUMP()
   // An accepted value goes into the form's field, then CHECKCOL runs.
   oVx:aLog := {}
   oBrw:SetFocus()
   KEY(13)
   PUMP()
   KEY(36)
   KEY(35, 1)
   TYPE("Zeta")
   KEY(13)
   PUMP()
   CHECKEQ({Trim(oF:CLI_NOMBRE), ValType(oCol:oEditGet)}, {"Zeta", "U"}, "an accepted value goes into the form")
   CHECKEQ(oVx:aLog, {{"VAL", "CLI_NOMBRE", "Zeta"}, {"CHECK", 2}}, "... checked by RUNSCRCOL, then CHECKCOL")
   // The column's button runs the script's check as "BTN", with the form's value.
   oVx:aLog := {}
   Eval(oCol:bEditBlock)
   CHECKEQ(oVx:aLog, {{"BTN", "CLI_NOMBRE", "Zeta"}}, "the column's button reaches RUNSCRCOL")
   SCREENSHOT(oF:oDlg:hWnd, "putpostedit.png")
   oF:nOption := 0
   BOXANSWER(6)
   oF:bValid := {|| .T.}
   oF:Close()
   PUMP()
RETURN NIL

// Entry fields only on a folder's two pages, and a data grid on the second.
FUNCTION Folders(oFrame)
   LOCAL oF, oFld, oA, oB, oBrw, oTip, aBox, aV := {PadR("uno", 12), PadR("dos", 12)}, aRows := {{"a", 1}}

   oF := VXEDIT():New("Carpeta", NIL, "oFrmFld")
   oF:CreateWindow()
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'")
   oF:nMode := 1
   oFld := TFolder():New(10, 10, 400, 220, {"&Uno", "&Dos"}, oF:oDlg, 1)
   oA := TGet():New(10, 10, {|u| IIf(u == NIL, aV[1], aV[1] := u)}, oFld:aDialogs[1], 140, 22, , , , , , , , .T.)
   oB := TGet():New(10, 10, {|u| IIf(u == NIL, aV[2], aV[2] := u)}, oFld:aDialogs[2], 140, 22, , , , , , , , .T.)
   oBrw := TXBrowse():New(oFld:aDialogs[2])
   oBrw:nTop := 50
   oBrw:nLeft := 10
   oBrw:nBottom := 150
   oBrw:nRight := 300
   oBrw:SetArray(aRows, .F.)
   oBrw:aCols[1]:nEditType(1)
   oBrw:CreateFromCode()
   oF:Activate()
   PUMP()

   CHECKEQ(SETFOCUSGET(oF:oDlg), oA, "the first entry field on the folder's first page is the target")
   PUMP()
   CHECKEQ(FOCUSED(), oA:hWnd, "... and has the focus")
   CHECKEQ(SETFOCUSGET(oF:oDlg, , , oB), oB, "a field on the second page")
   PUMP()
   CHECKEQ({oFld:nOption, FOCUSED() == oB:hWnd}, {2, .T.}, "... the folder turns to its page and it takes the focus")
   KEY(36)
   KEY(35, 1)
   TYPE("tecleado")
   KEY(9)
   PUMP()
   CHECKEQ(Trim(aV[2]), "tecleado", "typed keys reach it")

   // The grid on a page gives up its cell edit.
   oBrw:SetFocus()
   PUMP()
   KEY(13)
   PUMP()
   CHECK(ValType(oBrw:aCols[1]:oEditGet) == "O" .AND. ISWINDOW(oBrw:aCols[1]:oEditGet:hWnd), "Enter opens the page grid's cell editor")
   TYPE("z")
   KILLXBRW(oF:oDlg)
   PUMP()
   CHECK(!(ValType(oBrw:aCols[1]:oEditGet) == "O" .AND. ISWINDOW(oBrw:aCols[1]:oEditGet:hWnd)), "KILLXBRW ends the edit on a page")

   // MensajeErr without a control stands by the focused field, as ShowMsg does.
   oA:SetFocus()
   oFld:SetOption(1)
   oA:SetFocus()
   PUMP()
   aBox := LASTBOX()
   oTip := oF:MensajeErr("Falta el dato")
   CHECKEQ({ValType(oTip), LASTBOX()}, {"O", aBox}, "MensajeErr shows a message, no box")
   CHECK(ISWINDOW(oTip:hWnd) .AND. oTip:oWnd == oA, "... beside the focused field")
   SCREENSHOT(oFrame:hWnd, "mensajeerr_folder.png")
   oF:DestroyMsg()
   oF:bValid := {|| .T.}
   oF:Close()
   PUMP()
RETURN NIL

// A form opened under a data grid: placed below it, then FRMMOVE runs with the form and the grid.
FUNCTION UnderGrid(oFrame)
   LOCAL oAnchor, oBrw, oForm
   oAnchor := TMdiChild():New(20, 20, 219, 419, "Ancla", oFrame, , , , , , .T.)
   oBrw := TXBrowse():New(oAnchor)
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 100
   oBrw:nRight := 300
   oBrw:SetArray({{"a", 1}}, .F.)
   oBrw:CreateFromCode()
   oAnchor:Activate()
   PUMP()
   oForm := VXEDIT():New("Debajo", NIL, "oFrmBajo")
   oForm:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'")
   oForm:nMode := 1
   oForm:AdjustWnd(oBrw)
   oForm:Activate()
   PUMP()
   CHECKEQ(oVx:aMoved, {"Debajo", "TXBROWSE"}, "FRMMOVE runs with the form and the grid")
   oForm:bValid := {|| .T.}
   oForm:Close()
   oAnchor:End()
   PUMP()
RETURN NIL

#include "common.ch"
