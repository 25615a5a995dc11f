// A list opened from a field picks a row for it, with real keys and clicks: it opens on the row
// the field's text seeks (typed in lowercase); Enter puts the row's key into the field, closes the
// list and moves on from the field; Esc closes it and leaves the field as it was; a list opened as
// a dialog takes the row with a double click; a list without a field hands its choice to
// oVx:bLbxRun. GETVALUE reads a field the list does not show from the table, and a field the list
// lacks gives its warning and no picker.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   Fixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Fixture()
   LOCAL oDb := OPENODBC("EMPDB")
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0020', 'ARTICULOS', '<', '01', 'ART_CODIGO', 'Artículos', 'Artículo', 0)")
   LOADTABLAS(.T.)
   oDb:Execute("CREATE TABLE articulos (art_codigo CHAR(4) PRIMARY KEY, art_nombre CHAR(20), art_precio DECIMAL(8,2))")
   oDb:Execute("INSERT INTO articulos VALUES ('A01', 'TORNILLO', 10), ('A02', 'TUERCA', 5), ('A03', 'ARANDELA', 2), ('A04', 'CLAVO', 1)")
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\ARTPICK.LBX", "TITLE:=Elija un artículo" + NL() + "TABLE:=ARTICULOS" + NL() + ;
      "SELECT:=art_codigo, art_nombre" + NL() + "ORDER BY:=art_codigo" + NL() + "WIDTH:=420" + NL() + "HEIGHT:=260")
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oWin, oCode, oNext, cCode := "a03       ", cNext := "", oL, hList, uPicked, nAt, oQty, nQty := 7

   oWin := TMdiChild():New(0, 0, 200, 400, "Pedido", oFrame)
   oCode := TGet():New(10, 10, {|u| IIf(u == NIL, cCode, cCode := u)}, oWin, 120, 24, , , , , , , , .T.)
   oNext := TGet():New(50, 10, {|u| IIf(u == NIL, cNext, cNext := u)}, oWin, 120, 24, , , , , , , , .T.)
   oWin:Activate()
   oCode:SetFocus()
   PUMP()

   // The list opens on the row that the field's lowercase text seeks.
   oL := VXLBX("ARTPICK", , , .F., "ART_CODIGO", , , .F., , oCode)
   IF !CHECK(ValType(oL) == "O", "the picker opens")
      RETURN NIL
   ENDIF
   PUMP()
   hList := oL:oWnd:hWnd
   CHECK(oL:lExport, "the list is a picker")
   CHECKEQ({oL:oBrw:nArrayAt, oL:oCursor:ART_CODIGO}, {3, "A03 "}, "it stands on the row the field's text seeks")
   oFrame:Tile()
   PUMP()
   SCREENSHOT(hList, "list_picker.png")

   // Enter on another row: its key goes into the field, the list closes, the field moves on.
   oL:oBrw:SetFocus()
   KEY(40)
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ(cCode, "A04 ", "Enter puts the row's key into the calling field")
   CHECK(!ISWINDOW(hList), "and closes the list")
   CHECKEQ(GETVXLBX(oL:nNumLbx), NIL, "which is no longer open")
   CHECKEQ(FOCUSED(), oNext:hWnd, "the field took Enter and moved on")

   // Esc closes it without a value.
   oCode:SetFocus()
   PUMP()
   oL := VXLBX("ARTPICK", , , .F., "ART_CODIGO", , , .F., , oCode)
   PUMP()
   hList := oL:oWnd:hWnd
   CHECKEQ(oL:oCursor:ART_CODIGO, "A04 ", "the list opens on the field's key")
   oL:oBrw:SetFocus()
   KEY(38)
   PUMP()
   KEY(27)
   PUMP()
   CHECK(!ISWINDOW(hList), "Esc closes the list")
   CHECKEQ(cCode, "A04 ", "and leaves the field as it was")

   // As a dialog, a double click takes the row.
   cCode := Space(10)
   oCode:Refresh()
   LATER({|| DoubleClickRow(2)}, 300)
   oL := VXLBX("ARTPICK", , , .F., "ART_CODIGO", , , .T., , oCode)
   PUMP()
   CHECKEQ(cCode, "A02 ", "a double click in the dialog puts its row's key into the field")
   CHECK(!ISWINDOW(oL:oWnd:hWnd), "and ends the dialog")

   // A form opened from a list shown as a dialog is a dialog itself, just below the list's first
   // bar button on the screen.
   MemoWrit("FORMS\ARTDLG.LBX", "TITLE:=Artículos" + NL() + "TABLE:=ARTICULOS" + NL() + "SELECT:=art_codigo, art_nombre" + NL() + ;
      "ORDER BY:=art_codigo" + NL() + "WIDTH:=420" + NL() + "HEIGHT:=260" + NL() + "BTN01_BMP:=xotro.bmp" + NL() + ;
      "BTN01_TYPE:=OTHER" + NL() + "BTN01_ACTION:=EJECUTAR('FRMART')" + NL() + "BTN01_OPTION:=7")
   WriteScript("FRMART", {"FUNCTION Main()", ;
      "   LOCAL oForm := VXEDIT():New('Desde la lista', NIL, 'oFrmLst')", ;
      "   oForm:SetTable('SELECT * FROM articulos WHERE art_codigo=' + Chr(39) + 'A01' + Chr(39))", ;
      "   oVx:oFromList := oForm", ;
      "   oForm:Activate()", ;
      "RETURN oForm"})
   oVx:oFromList := NIL
   LATER({|| FormFromList()}, 300)
   oL := VXLBX("ARTDLG", , , .F., , , , .T.)
   PUMP()
   CHECK(!ISWINDOW(oL:oWnd:hWnd), "the list dialog closed after its form")

   // Without a field the choice goes to oVx:bLbxRun.
   oVx:bLbxRun := NIL
   oL := VXLBX("ARTPICK", , , .F., "ART_NOMBRE")
   PUMP()
   oVx:bLbxRun := {|u| uPicked := u}
   oL:oBrw:SetFocus()
   KEY(35)
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ(uPicked, PadR("CLAVO", 20), "a list without a field hands the row's value over")

   // GETVALUE: a field the list shows, with a prefix; one it does not show, read from the table.
   oL := VXLBX("ARTPICK")
   PUMP()
   oL:oBrw:GoTop()
   oL:oBrw:GoDown()
   CHECKEQ(GETVALUE("ART_CODIGO", oL:oCursor, "X-"), "X-A02 ", "the value of the current row, with its prefix")
   CHECKEQ(GETVALUE("art_precio", oL:oCursor), 5, "a field the list lacks is read from the table")
   nAt := oL:oBrw:nArrayAt
   BOXANSWER(1)
   CHECK(!oL:GetValue("ART_PRECIO", oCode), "a field the list lacks makes no picker")
   CHECKEQ(LASTBOX()[1], "Campo: ART_PRECIO No está en la Lista", "and says so")
   CHECK(oL:lExport != .T. .AND. oL:oBrw:nArrayAt == nAt, "the list is left as it was")
   oL:oWnd:End()

   // A field of a number is sought by its text as shown.
   oQty := TGet():New(90, 10, {|u| IIf(u == NIL, nQty, nQty := u)}, oWin, 60, 24, "999", , , , , , , .T.)
   oL := VXLBX("ARTPICK", , , .F., , , , .F., , oQty)
   PUMP()
   CHECKEQ(oL:uFind, "  7", "the value sought is the field's text")
   oL:oWnd:End()
   GridColumn(oWin)
   oWin:End()
   PUMP()
RETURN NIL

// A grid's column as the calling control: the chosen key goes into the grid's row it was opened
// from and is posted as an Enter posts an edit.
FUNCTION GridColumn(oWin)
   LOCAL aRows := {{"    ", 1}, {"    ", 2}}, oGrid, oL, aPosted := {}
   oGrid := TXBrowse():New(oWin)
   oGrid:nTop := 130
   oGrid:nLeft := 150
   oGrid:nBottom := 190
   oGrid:nRight := 390
   oGrid:SetArray(aRows)
   oGrid:aCols[1]:bOnPostEdit := {|o, v, k| AAdd(aPosted, {v, k})}
   oGrid:CreateFromCode()
   oGrid:GoDown()
   PUMP()
   oL := VXLBX("ARTPICK", , , .F., "ART_CODIGO", , , .F., , oGrid:aCols[1])
   PUMP()
   IF !CHECK(ValType(oL) == "O" .AND. oL:lExport, "a grid's column opens a picker")
      RETURN NIL
   ENDIF
   oL:oBrw:SetFocus()
   KEY(35)
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ({aRows[1][1], aRows[2][1], aPosted}, {"    ", "A04 ", {{"A04 ", 13}}}, ;
           "the chosen key goes into the grid's current row and is posted with Enter")
   CHECK(!ISWINDOW(oL:oWnd:hWnd), "and the list closes")
RETURN NIL

// Inside the dialog's loop: a double click on a data row.
FUNCTION DoubleClickRow(nRow)
   LOCAL oL := oVx:oLbx, oBrw := oL:oBrw
   IF !CHECK(oL:lDialog .AND. oL:lExport, "the dialog is a picker")
      oL:oWnd:End()
      RETURN NIL
   ENDIF
   CLICK(oBrw:hWnd, 40, oBrw:HeaderHeight() + Int(oBrw:nRowHeight * (nRow - 0.5)), .T.)
RETURN NIL

// Inside the list dialog's loop: its first button opens a form, checked where it shows.
FUNCTION FormFromList()
   LOCAL oL := oVx:oLbx, oBtn
   IF !CHECK(oL:lDialog .AND. Len(oL:oBar:aControls) > 0, "the list dialog has its bar")
      oL:oWnd:End()
      RETURN NIL
   ENDIF
   // Away from the screen's edges, where the form would be kept on the screen.
   oL:oWnd:Move(120, 100, oL:oWnd:nWidth(), oL:oWnd:nHeight())
   PUMP()
   oBtn := oL:oBar:aControls[1]
   LATER({|| FormPlaced(oVx:oFromList, oBtn)}, 300)
   CLICK(oBtn:hWnd, 5, 5)
   PUMP()
   CHECK(ValType(oVx:oFromList) == "O" .AND. oVx:oFromList:lDialog, "the form opened from the list dialog is a dialog")
   oL:oWnd:End()
RETURN NIL

FUNCTION FormPlaced(oForm, oBtn)
   LOCAL aAt, aBtn
   IF !CHECK(ValType(oForm) == "O" .AND. oForm:oDlg:ClassName() == "TDIALOG", "the button opened a dialog form")
      RETURN NIL
   ENDIF
   aAt := SCREENRECT(oForm:oDlg:hWnd)
   aBtn := SCREENRECT(oBtn:hWnd)
   CHECKEQ({aAt[1], aAt[2]}, {aBtn[3] + 5, aBtn[2] - 8}, "the form stands just below the list's first button")
   oForm:bValid := {|| .T.}
   oForm:oDlg:End()
RETURN NIL

FUNCTION NL()
RETURN Chr(13) + Chr(10)

#include "../../forms/cases/common.ch"
