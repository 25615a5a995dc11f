// The quick table editor over a table of units, with real keys and clicks: a row is modified in
// place and saved when its last editable column is left (columns that cannot be edited are passed
// over, by their conditions over the row's values), a row is appended at the end and the blank
// row that follows is dropped when left, a row is deleted after the question, and the hooks run
// (and refuse) as the definition names them.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame
   OpenUnits()
   MemoWrit("FORMS\UNIDADES.BRW", ;
      "TITLE:=Unidades de venta" + CRLF + "VXXBASE:=QUNI" + CRLF + ;
      "PRESAVE:=PRESAVE" + CRLF + "SAVE:=SAVE" + CRLF + "CANCEL:=CANCEL" + CRLF + ;
      "PREDELETE:=PREDELETE" + CRLF + "DELETE:=DELETE" + CRLF + "RECORD:=Unidad" + CRLF + ;
      "UNI_CODIGO.EDITTYPE:=1" + CRLF + "UNI_CODIGO.WHEN:=oQuickBrw:nOption = 1" + CRLF + "UNI_CODIGO.TITLE:=Código" + CRLF + ;
      "UNI_NOMBRE.EDITTYPE:=1" + CRLF + "UNI_NOMBRE.TITLE:=Nombre" + CRLF + ;
      "UNI_DECIMA.TITLE:=Decimales" + CRLF + ;
      "UNI_FACTOR.EDITTYPE:=1" + CRLF + "UNI_FACTOR.WHEN:=oQuickBrw:nOption = 1 .OR. UNI_DECIMA = 'S'" + CRLF + ;
      "BTN01_BMP:=NEW.BMP" + CRLF + "BTN01_ACTION:=oQuickBrw:Append()" + CRLF + "BTN01_WHEN:=oQuickBrw:nOption = 0" + CRLF + ;
      "BTN01_TOOLTIP:=Nueva unidad" + CRLF + ;
      "BTN02_BMP:=CUT.BMP" + CRLF + "BTN02_ACTION:=oQuickBrw:Delete()" + CRLF + "BTN02_WHEN:=oQuickBrw:nOption = 0" + CRLF + ;
      "BTN03_BMP:=UNDOE.BMP" + CRLF + "BTN03_ACTION:=oQuickBrw:Cancel()" + CRLF + "BTN03_WHEN:=oQuickBrw:nOption <> 0" + CRLF + ;
      "BTN04_BMP:=XSALIR.BMP" + CRLF + "BTN04_ACTION:=oQuickBrw:Close()" + CRLF)
   WriteScript("QUNI", {"FUNCTION Main()", "RETURN NIL", ;
      "FUNCTION PRESAVE(oQ)", "   AAdd(oVx:aRan, 'PRESAVE ' + AllTrim(oQ:UNI_CODIGO))", "RETURN oVx:lSave", ;
      "FUNCTION SAVE(oQ)", "   AAdd(oVx:aRan, 'SAVE ' + AllTrim(oQ:UNI_CODIGO))", "RETURN .T.", ;
      "FUNCTION CANCEL(oQ)", "   AAdd(oVx:aRan, 'CANCEL')", "RETURN oVx:lCancel", ;
      "FUNCTION PREDELETE(oQ)", "   AAdd(oVx:aRan, 'PREDELETE ' + UNI_CODIGO)", "RETURN oVx:lDelete", ;
      "FUNCTION DELETE(oQ)", "   AAdd(oVx:aRan, 'DELETE ' + UNI_CODIGO)", "RETURN .T."})
   oVx:lSave := .T.
   oVx:lCancel := .T.
   oVx:lDelete := .T.
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise()
   LOCAL oQ := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "UNIDADES")
   CHECK(ValType(oQ) == "O" .AND. oQ:oWnd:ClassName() == "TMDICHILD", "the editor opens in an MDI child")
   PUMP()
   CHECKEQ(oQ:oWnd:cCaption, "Unidades de venta", "the title comes from the file")
   CHECKEQ({oQ:oBrw:aCols[1]:cHeader, oQ:oBrw:aCols[3]:cHeader}, {"Código", "Decimales"}, "titles head the columns")
   CHECKEQ(GridRows(oQ), {"CJ|Caja|N|12.00", "KG|Kilogramo|S|1.00", "UD|Unidad|N|1.00"}, "the table's rows")
   CHECKEQ(oQ:nOption, 0, "browsing")
   CHECKEQ(AScan(oQ:oBrw:aCols, {|o| o:nEditType() > 0}), 0, "nothing is editable while browsing")
   CHECKEQ(oQ:oTable:cPrimary, "UNI_CODIGO", "the key defaults to the first field")
   SCREENSHOT(oQ:oWnd:hWnd, "quick_editor_browse.png")

   Modify(oQ)
   AppendRows(oQ)
   Refusals(oQ)
   Deletes(oQ)
   oQ:Close()
   PUMP()
   CHECK(!ISWINDOW(oQ:oWnd:hWnd), "Close ends the window")
RETURN NIL

// Enter starts modifying the row; its key cannot be edited then. Kilogramo has decimals, so its
// factor is editable after the name; Caja has none: its name is its last editable column.
FUNCTION Modify(oQ)
   oQ:oBrw:SetFocus()
   KEY(40)
   KEY(13)
   PUMP()
   CHECKEQ({oQ:nOption, oQ:oBrw:nColSel, AllTrim(oQ:cDataKey)}, {3, 2, "KG"}, "Enter modifies the row, at its first editable cell")
   TypeCell("Kilo")
   CHECKEQ(oQ:oBrw:nColSel, 4, "the column without edit type is passed over")
   CHECKEQ(ServerRows("SELECT * FROM unidades WHERE uni_codigo = 'KG'"), {"KG|Kilogramo|S|1.00"}, "not saved before the last column")
   CHECKEQ(AllTrim(oQ:UNI_NOMBRE), "Kilo", "the variable took the typed value")
   SCREENSHOT(oQ:oWnd:hWnd, "quick_editor_modify.png")
   TypeCell("2")
   CHECKEQ(ServerRows("SELECT * FROM unidades WHERE uni_codigo = 'KG'"), {"KG|Kilo|S|2.00"}, "leaving the last editable column saves the row")
   CHECKEQ(oVx:aRan, {"PRESAVE KG", "SAVE KG"}, "the hooks around the save")
   CHECKEQ({oQ:nOption, oQ:oBrw:nMarqueeStyle, RowText(oQ:oBrw:aArrayData[oQ:oBrw:nArrayAt])}, {0, 5, "KG|Kilo|S|2.00"}, ;
           "browsing again, on the saved row")

   // Caja: after its name only columns that cannot be edited follow.
   oVx:aRan := {}
   KEY(38)
   KEY(13)
   PUMP()
   CHECK(oQ:oBrw:aCols[4]:nEditType() == 1 .AND. !oQ:oBrw:aCols[4]:IsEdit(), "the factor of a unit without decimals cannot be edited")
   TypeCell("Cajón")
   CHECKEQ(ServerRows("SELECT * FROM unidades WHERE uni_codigo = 'CJ'"), {"CJ|Cajón|N|12.00"}, "a column followed only by closed ones saves")
   CHECKEQ(oVx:aRan, {"PRESAVE CJ", "SAVE CJ"}, "its hooks")
RETURN NIL

// The first button appends a row at the end; typing it through saves it and starts the next
// blank row, which is dropped when the user leaves it without typing.
FUNCTION AppendRows(oQ)
   oVx:aRan := {}
   CLICK(oQ:aBtns[1]:hWnd, 5, 5)
   PUMP()
   CHECKEQ({oQ:nOption, Len(oQ:oBrw:aArrayData), oQ:oBrw:nArrayAt, oQ:oBrw:nColSel}, {1, 4, 4, 1}, "a blank row at the end, at its first cell")
   CHECK(!ISVISIBLE(oQ:aBtns[1]:hWnd) .AND. ISVISIBLE(oQ:aBtns[3]:hWnd), "the bar shows what fits appending")
   TypeCell("LT")
   TypeCell("Litro")
   TypeCell("1,5")
   CHECKEQ(ServerRows("SELECT * FROM unidades WHERE uni_codigo = 'LT'"), {"LT|Litro||1.50"}, "the appended row is saved")
   CHECKEQ(oVx:aRan, {"PRESAVE LT", "SAVE LT"}, "with its hooks")
   CHECKEQ({oQ:nOption, Len(oQ:oBrw:aArrayData), RowText(ATail(oQ:oBrw:aArrayData))}, {1, 5, "|||0.00"}, ;
           "the next blank row is ready")
   SCREENSHOT(oQ:oWnd:hWnd, "quick_editor_append.png")
   KEY(38)
   PUMP()
   CHECKEQ({oQ:nOption, Len(oQ:oBrw:aArrayData), Len(oQ:oTable:aDataFill)}, {0, 4, 4}, "the blank row left without typing is dropped")
   CHECKEQ(Len(ServerRows("SELECT * FROM unidades")), 4, "and never reached the server")
RETURN NIL

// A refusing PRESAVE leaves the row in edit and the server as it was; a refusing CANCEL says so
// and keeps the edit; an allowed one puts the row back.
FUNCTION Refusals(oQ)
   oVx:aRan := {}
   oVx:lSave := .F.
   oQ:oBrw:nArrayAt := 5
   oQ:oBrw:GoTop()
   KEY(13)
   PUMP()
   TypeCell("Carton")
   CHECKEQ(oVx:aRan, {"PRESAVE CJ"}, "PRESAVE refuses: no SAVE hook")
   CHECKEQ(ServerRows("SELECT uni_nombre FROM unidades WHERE uni_codigo = 'CJ'"), {"Cajón"}, "nothing written")
   CHECKEQ({oQ:nOption, AllTrim(oQ:oBrw:aArrayData[1][2])}, {3, "Carton"}, "the row stays in edit as typed")
   oVx:aRan := {}
   oVx:lCancel := .F.
   BOXANSWER(1)
   CLICK(oQ:aBtns[3]:hWnd, 5, 5)
   PUMP()
   CHECKEQ({LASTBOX()[1], oVx:aRan, oQ:nOption}, {"NO CANCELA", {"CANCEL"}, 3}, "a refusing CANCEL keeps the edit")
   oVx:lCancel := .T.
   CLICK(oQ:aBtns[3]:hWnd, 5, 5)
   PUMP()
   CHECKEQ({oQ:nOption, AllTrim(oQ:oBrw:aArrayData[1][2]), AllTrim(oQ:UNI_NOMBRE)}, {0, "Cajón", "Cajón"}, "the cancel puts the row back")
   oVx:lSave := .T.
   // A row whose editing changed nothing is cancelled without asking.
   oVx:aRan := {}
   KEY(13)
   PUMP()
   oQ:Cancel()
   CHECKEQ({oVx:aRan, oQ:nOption}, {{}, 0}, "nothing changed: no CANCEL hook")
RETURN NIL

// Deleting asks first; No and a refusing PREDELETE keep the row, Yes deletes it and runs DELETE.
FUNCTION Deletes(oQ)
   LOCAL nAt := AScan(oQ:oBrw:aArrayData, {|a| a[1] == "UD"})
   oVx:aRan := {}
   oQ:oBrw:nArrayAt := nAt
   oQ:oBrw:Refresh()
   BOXANSWER(7)
   CLICK(oQ:aBtns[2]:hWnd, 5, 5)
   PUMP()
   CHECKEQ({LASTBOX()[1], LASTBOX()[2], oVx:aRan}, {"Unidad: UD", "Borrar Registro", {}}, "the question names the row; No keeps it")
   oVx:lDelete := .F.
   BOXANSWER(6)
   CLICK(oQ:aBtns[2]:hWnd, 5, 5)
   PUMP()
   CHECKEQ({oVx:aRan, Len(ServerRows("SELECT * FROM unidades WHERE uni_codigo = 'UD'"))}, {{"PREDELETE UD"}, 1}, ;
           "a refusing PREDELETE keeps the row")
   oVx:lDelete := .T.
   oVx:aRan := {}
   BOXANSWER(6)
   CLICK(oQ:aBtns[2]:hWnd, 5, 5)
   PUMP()
   CHECKEQ(oVx:aRan, {"PREDELETE UD", "DELETE UD"}, "the hooks see the row's fields")
   CHECKEQ(ServerRows("SELECT uni_codigo FROM unidades ORDER BY uni_codigo"), {"CJ", "KG", "LT"}, "the row is deleted")
   CHECKEQ(GridRows(oQ), {"CJ|Cajón|N|12.00", "KG|Kilo|S|2.00", "LT|Litro||1.50"}, "and the grid shows the rest")
RETURN NIL

#include "units.ch"
#include "../../forms/cases/common.ch"
