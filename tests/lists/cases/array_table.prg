// The in-memory table: its rows, columns and moves, and its browse window — an MDI child with its
// bar, sorting by a header click, a cell edited in place, the run action on a double click — and
// a table object's rows shown through it.
FUNCTION Main()
   LOCAL oFrame
   OpenCompany()
   WriteScript("RDDARRAYRUN", {"FUNCTION Main(bRun, oBrw, oRdd)", "   oVx:cRunRow := oBrw:aArrayData[oBrw:nArrayAt][1]", "RETURN Eval(bRun)"})
   oVx:nGris := 15132390
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL o, o2, aCases, a, oBrw, oWnd, aRows, nX, lRan := .F., oRows, aFound

   // {what, got, wanted}
   o := TRddArray():New({"uno", "dos", "tres"}, "Textos")
   CHECKEQ({o:aFields, o:RecCount(), o:COL01, o:nRecno}, {{"COL01"}, 3, "uno", 1}, "a list of texts is one column COL01, at the top")
   o := TRddArray():New({{"A1", 5, .T.}, {"B2", 7, .F.}, {"C3", 9, .T.}})
   CHECKEQ(o:cTitle, "tRddArray", "the title defaults to the class name")
   CHECK(o:LocateFor({|t| t:COL02 == 7}) .AND. o:nRecno == 2 .AND. o:COL01 == "B2", "LocateFor leaves the row that holds current")
   CHECK(!o:LocateFor({|t| t:COL02 == 99}) .AND. o:nRecno == 0 .AND. o:Eof(), "no row holds: position 0, Eof")
   o:Replace("COL02", 55)
   CHECKEQ({o:aData[1][2], o:aData[2][2], o:aData[3][2]}, {5, 7, 9}, "with no current row Replace changes no row")
   o:Goto(3)
   o:Replace("COL02", 90)
   o:Replace("NUEVA", "x")
   CHECKEQ({o:aData[3], o:aData[1][4], o:FieldPos("nueva"), o:FieldGet(2)}, {{"C3", 90, .T., "x"}, "x", 4, 90}, ;
           "Replace writes the cell and the member; a new column is added and filled")
   o:DbSkip(5)
   CHECK(o:Eof() .AND. o:nRecno == 3, "skipping past the end stays on the last row, Eof")
   o:GoTop()
   o:Append()
   CHECKEQ({o:RecCount(), o:nRecno, o:aData[4], o:COL01}, {4, 4, {"", 0, .F., ""}, ""}, "Append adds an empty row of the first row's types")
   CHECKEQ(o:DeleteFor({|t| t:COL03}), 2, "DeleteFor removes the rows that hold")
   o:Delete(1)
   CHECKEQ({o:RecCount(), o:aData[1][1]}, {1, ""}, "Delete removes a row")
   o:Zap()
   CHECK(o:RecCount() == 0 .AND. o:Eof() .AND. o:nRecno == 0, "Zap empties the table")
   o:Replace("COL01", "z")
   CHECKEQ({o:RecCount(), o:aData[1][1], o:aData[1][2], o:nRecno}, {1, "z", NIL, 1}, "Replace on an empty table makes row 1, blank besides")
   o2 := TRddArray():New({{1, "a"}, {2, "a"}, {1, "b"}, {3, "a"}})
   o2:SetUnique(2)
   CHECKEQ(o2:aData, {{1, "a"}, {1, "b"}}, "SetUnique keeps the first row of each value")
   o:CopyFrom(o2)
   o2:aData[1][1] := 99
   CHECKEQ({o:aData[1][1], o:aFields}, {1, {"COL01", "COL02"}}, "CopyFrom takes a copy")
   CHECK(o:IsDef("COL01") .AND. !o:IsDef("NOHAY"), "IsDef asks for a member with a value")
   o:cLibre := 3
   CHECKEQ(o:cLibre, 3, "an assignment adds a member")
   CHECK(!o:SetArray({}) .AND. !o:SetArray("x"), "SetArray refuses what holds no rows")
   CHECKEQ(Eval(RDD_GETFIELDARRAY(1, 2)), "aqui", "RDD_GETFIELDARRAY's block")

   // Rows of a query.
   o := TRddArray():New()
   o:FromCursor("SELECT cli_codigo, cli_nombre FROM clientes ORDER BY cli_codigo")
   CHECKEQ({o:aFields, o:RecCount(), AllTrim(o:CLI_NOMBRE)}, {{"CLI_CODIGO", "CLI_NOMBRE"}, 2, "Acme"}, "FromCursor takes a query's rows and columns")
   BOXANSWER(1, 0)
   CHECK(o:FromCursor("DELETE FROM clientes") == NIL .AND. "Inválido" $ LASTBOX()[1], "a statement that is no query is refused")
   AEval({1, 2, 3}, {|| BOXANSWER(1, 0)})
   CHECKEQ({o:FromCursor("SELECT nohay FROM clientes"), o:cSql, o:RecCount()}, ;
           {NIL, "SELECT cli_codigo, cli_nombre FROM clientes ORDER BY cli_codigo", 2}, "a query that fails keeps the rows and the statement they came from")

   // The browse in an MDI child: its bar, zebra rows, a header click sorting, a cell edited.
   aRows := {{"PERA", 3, CToD("")}, {"ANIS", 10, CToD("")}, {"MORA", 1, CToD("")}, {"KIWI", 7, CToD("")}}
   o := TRddArray():New(aRows, "Frutas", .T., {|| lRan := .T.})
   oBrw := o:WBrowse(, .F., , , "Fruta,Cantidad;Kilos,Fecha")
   PUMP()
   oWnd := o:oWnd
   IF !CHECK(ValType(oBrw) == "O" .AND. oBrw:ClassName() == "TXBROWSE", "WBrowse gives its grid")
      RETURN NIL
   ENDIF
   CHECKEQ({WINDOWTEXT(oWnd:hWnd), oWnd:ClassName(), oBrw:nHeaderLines, oBrw:aCols[2]:cHeader}, ;
           {"Browse Frutas", "TMDICHILD", 2, "Cantidad" + Chr(13) + Chr(10) + "Kilos"}, "an MDI child; headers given, one on two lines")
   CHECKEQ(Len(oWnd:oBar:aButtons), 12, "the bar: run, find, filter, options, export, html, preview, four moves and close")
   CHECKEQ({Eval(oBrw:bClrStd)[2], oBrw:aCols[2]:nDataStrAlign}, {16769476, 1}, "the first row takes the second colour; numbers go right")
   nX := oBrw:ColPos(2) + 10
   CLICK(oBrw:hWnd, nX, 5)
   PUMP()
   CHECKEQ({o:aData[1][2], o:aData[4][2], oBrw:aCols[2]:cOrder}, {1, 10, "A"}, "a header click sorts the rows ascending")
   CHECKEQ({o:aData[oBrw:nArrayAt][1], oBrw:nRowSel}, {"PERA", 2}, "the current row follows the sort and the row above it shows")
   CLICK(oBrw:hWnd, nX, 5)
   PUMP()
   CHECKEQ({o:aData[1][2], oBrw:aCols[2]:cOrder, oBrw:aCols[2]:nHeadBmpNo}, {10, "D", 2}, "and again descending")
   CHECKEQ({o:aData[oBrw:nArrayAt][1], oBrw:nRowSel}, {"PERA", 3}, "still on its row, with both rows above it shown")
   SCREENSHOT(oWnd:hWnd, "array_table_mdi.png")
   CLICK(oBrw:hWnd, oBrw:ColPos(3) + 10, oBrw:nHeaderHeight + Int(oBrw:nRowHeight * 2.5), .T.)
   PUMP()
   CHECK(lRan .AND. oVx:cRunRow == o:aData[oBrw:nArrayAt][1], "a double click runs the action through RDDARRAYRUN")
   o:End()
   PUMP()
   CHECK(!ISWINDOW(oWnd:hWnd) .AND. o:RecCount() == 0, "End closes the window and empties the rows")

   // One row: the common values' filter is disabled and shows its own picture.
   MakeDir("BITMAPS")
   MemoWrit("BITMAPS\OPTIONSG.BMP", OneDot())
   o := TRddArray():New({{"x", 1}}, "Uno", .T.)
   oBrw := o:WBrowse()
   PUMP()
   a := o:oWnd:oBar:aButtons[3]
   CHECKEQ({a:cToolTip, ENABLED(a:hWnd), a:lHasBitmap}, {"Filtrar según Valores Comunes", .F., .T.}, "disabled, it shows OPTIONSG")
   AAdd(oBrw:aArrayData, {"y", 2})
   a:Enable()
   CHECKEQ({ENABLED(a:hWnd), a:lHasBitmap}, {.T., .F.}, "enabled, its own picture (here missing, so its text)")
   o:End()
   PUMP()

   // Without a run action the cells are edited in place; with no copy asked, in the table's rows.
   o := TRddArray():New({{"PERA", 3}, {"ANIS", 10}}, "Editable", .T.)
   oBrw := o:WBrowse(, .F.)
   PUMP()
   oBrw:SetFocus()
   KEY(36)
   oBrw:GoLeftMost()
   KEY(13)
   PUMP()
   TYPE("LIMA")
   KEY(13)
   PUMP()
   CHECKEQ(o:aData[1][1], "LIMA", "a cell typed over writes the table's row")
   o:End()
   o := TRddArray():New({{"PERA", 3}, {"ANIS", 10}}, "Copia", .T.)
   oBrw := o:WBrowse()
   PUMP()
   oBrw:SetFocus()
   KEY(13)
   PUMP()
   TYPE("LIMA")
   KEY(13)
   PUMP()
   CHECKEQ({oBrw:aArrayData[1][1], o:aData[1][1]}, {"LIMA", "PERA"}, "by default the browse edits a copy")
   o:End()

   // VIEWARRAY, a dialog when asked, shows a copy; an empty one says so.
   BOXANSWER(1, 0)
   CHECK(TRddArray():New():WBrowse() == .T. .AND. LASTBOX()[1] == "Consulta Vacia", "no rows: Consulta Vacia")
   aRows := {{"x", 1}, {"y", 2}}
   LATER({|| aFound := {WINDOWTEXT(ACTIVEWINDOW()), GETCONTROL():ClassName()}, SCREENSHOT(ACTIVEWINDOW(), "array_table_dialog.png"), KEY(27)}, 300)
   oRows := VIEWARRAY(aRows, "Dos", , .F.)
   CHECKEQ({aFound, oRows:ClassName()}, {{"Browse Dos", "TXBROWSE"}, "TRDDARRAY"}, "VIEWARRAY in a dialog, the grid focused")

   // A table object's rows.
   o := OPENTABLE("SELECT * FROM clientes ORDER BY cli_codigo")
   oBrw := o:WBrowse(.T., "Clientes")
   PUMP()
   CHECKEQ({WINDOWTEXT(oBrw:oWnd:hWnd), Len(oBrw:aArrayData), oBrw:aCols[2]:cHeader}, {"Browse Clientes", 2, "CLI_NOMBRE"}, ;
           "TTABLE's WBrowse shows its rows with their column names")
   CHECKEQ(AllTrim(Eval(oBrw:aCols[3]:bStrData)), "100.00", "a whole amount shows its column's decimals")
   SCREENSHOT(oBrw:oWnd:hWnd, "array_table_ttable.png")
   oBrw:oWnd:End()
   // Its record's referring tables go to the same browse (none here: the browse says so).
   BOXANSWER(1)
   oRows := o:ViewIntRef()
   CHECKEQ({oRows:ClassName(), LASTBOX()[1]}, {"TRDDARRAY", "Consulta Vacia"}, "ViewIntRef shows them in an array browse")
   o:End()
RETURN NIL

// A bitmap of one white dot.
FUNCTION OneDot()
RETURN "BM" + Bin4(58) + Bin4(0) + Bin4(54) + Bin4(40) + Bin4(1) + Bin4(1) + Chr(1) + Chr(0) + Chr(24) + Chr(0) + ;
       Bin4(0) + Bin4(4) + Bin4(2835) + Bin4(2835) + Bin4(0) + Bin4(0) + Chr(255) + Chr(255) + Chr(255) + Chr(0)

FUNCTION Bin4(n)
RETURN Chr(n % 256) + Chr(Int(n / 256) % 256) + Chr(Int(n / 65536) % 256) + Chr(Int(n / 16777216) % 256)

#include "../../forms/cases/common.ch"
