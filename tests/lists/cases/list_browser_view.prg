// The list browser's window over the server: a list file with a join, a dropped column, totals
// and zebra rows shows the right cells, defaults and footer; the query's conditions make one
// well-formed WHERE; each list keeps its own size and buttons; a missing or garbled list file
// gives its message and leaves no window, and the list open before stays open and current. A
// column's own keys set its header lines, length, alignment, text, bitmaps, colours, font and
// editing.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   ListFixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION ListFixture()
   LOCAL oDb := OPENODBC("EMPDB")
   oDb:Execute("CREATE TABLE zonas (zon_cliente CHAR(6), zon_nombre CHAR(12))")
   oDb:Execute("INSERT INTO zonas VALUES ('C001', 'Norte'), ('C002', 'Sur')")
   oDb:Execute("INSERT INTO clientes VALUES ('C003', 'Cero', 0, '2024-05-03')")
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\CLI.LBX", ListText({"TITLE:=Clientes de prueba", "TABLE:=CLIENTES", ;
      "SELECT:=cli_codigo, cli_nombre, cli_alta, cli_limite, zon_nombre", ;
      "INNER:=LEFT JOIN zonas ON zon_cliente=cli_codigo", "WHERE:=cli_limite > 0", ;
      "ORDER BY:=cli_codigo", "DELETECOL:=cli_alta", "WIDTH:=520", "HEIGHT:=300", ;
      "COLORTEXT:=128", "COLORPANE1:=16777215", "COLORPANE2:=15790320", ;
      "COL03_TOTAL:=.T.", "COL03_PICTURE:=999,999.99", "COL03_HEADER:=Límite", "COL04_HEADER:=Zona", ;
      "BTN01_BMP:=xnew.bmp", "BTN01_TYPE:=NEW", "BTN01_TOOLTIP:=Incluir cliente", "BTN01_ACTION:=.T.", ;
      "BTN02_BMP:=xsalir.bmp", "BTN02_TYPE:=OTHER", "BTN02_TOOLTIP:=Salir", "BTN02_ACTION:=oWnd:End()"}))
   MemoWrit("FORMS\PED.LBX", ListText({"TITLE:=Pedidos", "TABLE:=PEDIDOS", "ORDER BY:=ped_serie", ;
      "WIDTH:=360", "HEIGHT:=220", "BTN01_BMP:=xprint.bmp", "BTN01_TYPE:=PRINT", "BTN01_ACTION:=.T."}))
   MemoWrit("FORMS\ROTA.LBX", ListText({"TITLE:=Rota", "TABLE:=CLIENTES", "WHERE:=cli_nombre ==="}))
   MemoWrit("FORMS\VACIO.LBX", ListText({"TITLE:=Sin tabla", "WIDTH:=100"}))
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0090', 'CLAVES', '<', '01', 'CLA_CODIGO', 'Claves', 'Clave', 0)")
   LOADTABLAS(.T.)
   oDb:Execute("CREATE TABLE claves (cla_codigo CHAR(4), cla_nombre CHAR(20), cla_importe DECIMAL(8,2), cla_activo BIT(1), cla_color INT)")
   oDb:Execute("INSERT INTO claves VALUES ('K1', 'Uno', 10, 1, 255), ('K2', 'Dos', 20, 0, 65280)")
   MemoWrit("FORMS\CLAVES.LBX", ListText({"TITLE:=Claves", "TABLE:=CLAVES", ;
      "SELECT:=cla_codigo, cla_nombre, cla_importe, cla_activo, cla_color", "ORDER BY:=cla_codigo", ;
      "COL01_EDIT:=.T.", "COL01_LENGTH:=3", "COL01_ALING:=S", "COL01_INIT:=INICIO()", "COL01_ACTION:=ACCION()", ;
      "COL02_HEADER:=Nombre;del cliente", "COL02_CLRTEXT:=128", "COL02_FONT:=Arial", "COL02_VALID:=VALIDA()", ;
      "COL03_DATA:=Str(oCursor:cla_importe * 2, 6)", "COL03_EDITTYPE:=1", "COL04_VIEW:=3", "COL05_COLOR:=cla_color"}))
RETURN NIL

FUNCTION ListText(aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + Chr(13) + Chr(10)})
RETURN cText

FUNCTION Exercise(oFrame)
   LOCAL oCli, oPed, oBrw, aCols, nOpen, cShot, oOther

   // The join, the dropped column, the totals and the zebra rows.
   oCli := VXLBX("CLI")
   IF !CHECK(ValType(oCli) == "O" .AND. oCli:ClassName() == "TVXLBX", "the list opens")
      RETURN NIL
   ENDIF
   PUMP()
   oBrw := oCli:oBrw
   aCols := oBrw:aCols
   CHECKEQ(WINDOWTEXT(oCli:oWnd:hWnd), "Clientes de prueba", "the window takes the file's title")
   CHECKEQ(Len(aCols), 4, "one column per field, less the dropped one")
   CHECKEQ({aCols[1]:cHeader, aCols[2]:cHeader, aCols[3]:cHeader, aCols[4]:cHeader}, ;
      {"CLI_CODIGO", "CLI_NOMBRE", "Límite", "Zona"}, "headers: field names, and the file's own")
   CHECKEQ(oCli:oCursor:RecCount(), 2, "the definition's condition leaves the zero limit out")
   oBrw:GoTop()
   CHECKEQ(Cells(aCols), {"C001  ", PadR("Acme", 20), "    100.00", PadR("Norte", 12)}, "the first row's cells, the join's among them")
   oBrw:GoDown()
   CHECKEQ(Cells(aCols), {"C002  ", PadR("O'Brien", 20), "    250.50", PadR("Sur", 12)}, "the second row's")
   CHECKEQ(oCli:oCursor:CLI_CODIGO, "C002  ", "the grid's row is the cursor's")
   CHECKEQ({aCols[3]:nDataStrAlign, aCols[4]:nDataStrAlign}, {1, 0}, "the number aligns right, the zone left")
   CHECKEQ({aCols[4]:nLen, aCols[4]:cField}, {12, "ZON_NOMBRE"}, "a column's defaults come from its own field after the dropped one")
   CHECKEQ(aCols[3]:cFooter, "    350.50", "the total in the footer, through the picture")
   CHECK(oBrw:lFooter, "the footer shows")
   CHECKEQ(Eval(oBrw:bClrStd), {128, 16777215}, "an even row on the first pane, in the file's ink")
   oBrw:GoTop()
   CHECKEQ(Eval(oBrw:bClrStd), {128, 15790320}, "an odd row on the second")
   oBrw:GoDown()
   CHECKEQ(oCli:cItem, "R:2/2", "the status item follows the row")
   oBrw:SetFocus()
   PUMP()
   SCREENSHOT(oCli:oWnd:hWnd, "list_browser.png")

   // The query: one WHERE, every condition, a text that was valid unchanged.
   CHECK(" FROM CLIENTES  LEFT JOIN zonas ON zon_cliente=cli_codigo " $ oCli:cSql .AND. " WHERE cli_limite > 0 " $ oCli:cSql .AND. ;
      Occurs("WHERE", oCli:cSql) == 1, "the definition's join and condition: " + oCli:cSql)
   oPed := VXLBX("PED", "Pedidos B", "WHERE ped_numero = 7")
   CHECK(" WHERE ped_numero = 7 " $ oPed:cSql .AND. Occurs("WHERE", oPed:cSql) == 1, "a caller's WHERE once: " + oPed:cSql)
   oPed:oWnd:End()
   oPed := VXLBX("CLI", , "cli_nombre = 'Acme' OR cli_nombre = 'Cero'")
   CHECK("WHERE cli_limite > 0 AND (cli_nombre = 'Acme' OR cli_nombre = 'Cero')" $ oPed:cSql, "a condition holding OR is bracketed: " + oPed:cSql)
   CHECKEQ(oPed:oCursor:RecCount(), 1, "... so the definition's condition still holds")
   oPed:oWnd:End()
   PUMP()

   // Each list keeps its own size and buttons.
   WriteScript("LBXINIRUN", {"FUNCTION Main(oLbx)", "   AAdd(oVx:aIniRun, oLbx:nNumLbx)", "RETURN .T."})
   oVx:aIniRun := {}
   oPed := VXLBX("PED")
   PUMP()
   CHECKEQ({oPed:nWidth, oPed:nHeight, oCli:nWidth, oCli:nHeight}, {360, 220, 520, 300}, "each list its own size")
   CHECKEQ({oPed:oWnd:nWidth, oPed:oWnd:nHeight}, {360, 220}, "the window takes it")
   CHECKEQ({Len(oCli:oBar:aButtons), Len(oPed:oBar:aButtons)}, {2, 1}, "and its own buttons")
   CHECKEQ(oCli:aBtns[1][9], "Incluir", "a caption from the tool tip's first word")
   CHECKEQ(GETVXLBX(oPed:nNumLbx), oPed, "GETVXLBX finds a list by its number")
   // The same query again: the open list is shown once more, and LBXINIRUN hears of it.
   oOther := VXLBX("PED")
   PUMP()
   CHECKEQ({oOther == oPed, oVx:aIniRun}, {.T., {oPed:nNumLbx, oPed:nNumLbx}}, "a list open on the same query is reused, with LBXINIRUN")
   oPed:oWnd:End()
   PUMP()
   CHECKEQ(GETVXLBX(oPed:nNumLbx), NIL, "a closed list is no longer open")

   // Files that give no list: missing, without a table, with a query the server refuses.
   nOpen := Len(GETVXLBX())
   oCli:oWnd:SetFocus()
   PUMP()
   AEval({1, 2, 3, 4}, {|| BOXANSWER(1)})
   oVx:aBoxes := {}
   CHECKEQ(VXLBX("NOSUCH"), NIL, "a missing file gives no list")
   CHECK("no Existe" $ LASTBOX()[1] .OR. "Llamada VXLBX" $ LASTBOX()[1], "it is reported")
   BOXANSWER(1)
   CHECKEQ(VXLBX("VACIO"), NIL, "a file without a table gives no list")
   CHECK("Llamada VXLBX" $ LASTBOX()[1], "the message says so")
   BOXANSWER(1)
   BOXANSWER(1)
   CHECKEQ(VXLBX("ROTA"), NIL, "a query the server refuses gives no list")
   CHECK("Cursor SELECT * FROM CLIENTES" $ LASTBOX()[1], "the query is shown")
   CHECKEQ(Len(GETVXLBX()), nOpen, "no list is left open")
   CHECKEQ(Len(oFrame:aChildren()), 1, "and no window")
   CHECK(oVx:oLbx == oCli .AND. oVxLbx == oCli, "the open list stays the current one")
   CHECK(oCli:oWnd:hWnd > 0 .AND. GETVXLBX(oCli:nNumLbx) == oCli, "and stays open")

   // Without the XP look a list that gets the focus has the main frame lay its windows out in
   // cascade: two windows at one place come apart.
   oOther := TMdiChild():New(0, 0, 200, 300, "Otra", oFrame)
   oOther:Activate()
   oOther:Move(0, 0, 300, 200)
   oCli:oWnd:Move(0, 0, 300, 200)
   PUMP()
   CHECKEQ(SCREENRECT(oOther:hWnd)[1] == SCREENRECT(oCli:oWnd:hWnd)[1], .T., "both windows stand at one place")
   oVx:lMenuXp := .F.
   oOther:SetFocus()
   PUMP()
   oBrw:SetFocus()
   PUMP()
   CHECK(SCREENRECT(oOther:hWnd)[1] != SCREENRECT(oCli:oWnd:hWnd)[1], "the list's focus cascades the frame's windows")
   oVx:lMenuXp := .T.
   oOther:End()
   PUMP()

   // Esc closes the list.
   oBrw:SetFocus()
   PUMP()
   KEY(27)
   PUMP()
   CHECKEQ({oCli:oWnd:hWnd, Len(GETVXLBX())}, {0, 0}, "Esc closes the list and its window")
   ColumnKeys()
RETURN NIL

// What a column's own keys make of it.
FUNCTION ColumnKeys()
   LOCAL oL := VXLBX("CLAVES"), aCols
   IF !CHECK(ValType(oL) == "O" .AND. Len(oL:oBrw:aCols) == 5, "the list of column keys opens")
      RETURN NIL
   ENDIF
   PUMP()
   aCols := oL:oBrw:aCols
   oL:oBrw:GoTop()
   CHECKEQ({aCols[2]:cHeader, oL:oBrw:nHeaderLines}, {"Nombre" + Chr(13) + Chr(10) + "del cliente", 2}, ;
      "a header of two parts is two lines, and the grid's header grows")
   CHECKEQ({aCols[1]:nLen, aCols[1]:lSelectAll, aCols[2]:nLen, aCols[2]:lSelectAll, aCols[1]:nDataStrAlign}, ;
      {3, .F., 20, .T., 1}, "LENGTH, else the field's own; ALING aligns right")
   CHECKEQ({Eval(aCols[3]:bStrData), Eval(aCols[4]:bStrData), Eval(aCols[4]:bBmpData), Len(aCols[4]:aBitmaps) - Len(aCols[3]:aBitmaps)}, ;
      {"    20", "", 1, 2}, "DATA gives the text; VIEW shows a logical as one of two bitmaps")
   CHECKEQ({Eval(aCols[2]:bClrStd)[1], Eval(aCols[5]:bClrStd)[1], aCols[2]:oDataFont:cFaceName}, ;
      {128, 255, "Arial"}, "CLRTEXT inks the column, COLOR takes the ink from a field, FONT sets its font")
   CHECKEQ(oL:aColEdit, {{1, "CLA_CODIGO", "", 0, "INICIO()", "", "ACCION()"}, {2, "CLA_NOMBRE", "VALIDA()", 0, "", "", ""}, ;
      {3, "CLA_IMPORTE", "", 1, "", "", ""}}, "EDIT, VALID and EDITTYPE make a column editable")
   oL:oWnd:End()
   PUMP()
RETURN NIL

FUNCTION Cells(aCols)
   LOCAL a := {}
   AEval(aCols, {|o| AAdd(a, Eval(o:bStrData))})
RETURN a

FUNCTION Occurs(cWhat, cText)
   LOCAL n := 0, nAt
   DO WHILE (nAt := At(cWhat, cText)) > 0
      n++
      cText := SubStr(cText, nAt + Len(cWhat))
   ENDDO
RETURN n

#include "../../forms/cases/common.ch"
