// The data grid over a table object on the private server: navigation blocks on the table, Page
// Down a page in the query's order with the bar following, the ends as Bof and Eof, a click on a
// row, an edit written back through bOnPostEdit with Replace and Commit (and Esc writing
// nothing), and a repaint that leaves the table's row, and the members it publishes, where they
// were.
#define VK_RETURN 13
#define VK_ESCAPE 27
#define VK_NEXT   34
#define VK_END    35
#define VK_HOME   36
#define VK_DOWN   40

FUNCTION Main()
   LOCAL cFolder := GetEnv("BRIVANT_SERVER"), cPass, cPort, oKit, oCon, oTable, oDlg, oBrw, oCol, i, cRows := ""
   LOCAL aWritten := {}

   PUMP()
   cPass := ServerValue(cFolder, "password")
   cPort := ServerValue(cFolder, "port")
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("DROP TABLE IF EXISTS empdb.gridrows")
   oKit:Execute("CREATE TABLE empdb.gridrows (code INT PRIMARY KEY, name CHAR(12), qty DECIMAL(8,2))")
   FOR i := 1 TO 60
      cRows += IIf(i > 1, ", ", "") + "(" + LTrim(Str(i * 10)) + ", 'Fila " + LTrim(Str(i)) + "', " + LTrim(Str(i)) + ".5)"
   NEXT
   oKit:Execute("INSERT INTO empdb.gridrows VALUES " + cRows)
   MakeDir("VX")
   MemoWrit("VX\ODBC.INI", "[CFGDB]" + Chr(13) + Chr(10) + "SERVER=localhost" + Chr(13) + Chr(10) + ;
            "USER=brivant" + Chr(13) + Chr(10) + "TYPE=MYSQL" + Chr(13) + Chr(10) + "PORT=" + cPort + Chr(13) + Chr(10) + ;
            "[EMPDB]" + Chr(13) + Chr(10) + "SERVER=localhost" + Chr(13) + Chr(10) + "TYPE=MYSQL" + Chr(13) + Chr(10))
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
   oVx:cTypeBD := "MYSQL"
   LOADDSN()
   MYSQLINI(.T.)
   oVx:cPass := cPass
   oCon := OPENODBC("<")
   IF !CHECK(ValType(oCon) == "O" .AND. oCon:lSuccess, "connects")
      RETURN NIL
   ENDIF
   // Rows in an order other than the key's, so that the grid's order is the query's.
   oTable := TTABLE():New(, "SELECT * FROM gridrows ORDER BY code DESC", oCon, , 0, "CODE")

   oDlg := TDialog():New(0, 0, 320, 520, "Filas", , , , , , , , , .T.)
   oBrw := TXBrowse():New(oDlg)
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:bGoTop := {|| oTable:GoTop()}
   oBrw:bGoBottom := {|| oTable:GoBottom()}
   oBrw:bSkip := {|n| TableSkip(oTable, n)}
   oBrw:bBof := {|| oTable:nRecno <= 1}
   oBrw:bEof := {|| oTable:nRecno >= oTable:RecCount()}
   oBrw:bBookMark := {|n| If(n == NIL, oTable:nRecno, (oTable:GoTo(n), n))}
   oBrw:bKeyNo := {|| oTable:nRecno}
   oBrw:bKeyCount := {|| oTable:RecCount()}
   oCol := oBrw:AddCol()
   oCol:cHeader := "Código"
   oCol:bStrData := {|| Str(oTable:CODE, 6)}
   oCol:nDataStrAlign := 1
   oCol := oBrw:AddCol()
   oCol:cHeader := "Nombre"
   oCol:bStrData := {|| oTable:NAME}
   oCol:bEditValue := {|| oTable:NAME}
   oCol:nEditType(1)
   oCol:bOnPostEdit := {|o, v, k| If(k != VK_ESCAPE, AAdd(aWritten, oTable:Replace("NAME", v) .AND. oTable:Commit()), )}
   oCol := oBrw:AddCol()
   oCol:cHeader := "Cantidad"
   oCol:bStrData := {|| Transform(oTable:QTY, "99,999.99")}
   oCol:nDataStrAlign := 1
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Exercise(oDlg, oBrw, oTable, aWritten), oDlg:End()}
   oDlg:Activate()
   oTable:End()
   CLOSEALLDSN()
   oKit:Execute("DROP TABLE IF EXISTS empdb.gridrows")
RETURN NIL

// The table's skipper: moves within its rows and answers how far it went.
STATIC FUNCTION TableSkip(oTable, n)
   LOCAL nFrom := oTable:nRecno
   oTable:GoTo(Max(1, Min(oTable:RecCount(), nFrom + n)))
RETURN oTable:nRecno - nFrom

// The name of the row with a code, as the server holds it now.
STATIC FUNCTION NameOnServer(nCode)
   LOCAL oRead := TTABLE():New(, "SELECT name FROM gridrows WHERE code = " + LTrim(Str(nCode)), OPENODBC("<"))
   LOCAL cName := IIf(oRead:RecCount() == 1, AllTrim(oRead:NAME), "")
   oRead:End()
RETURN cName

STATIC FUNCTION Exercise(oDlg, oBrw, oTable, aWritten)
   LOCAL nPage, nRec, nRowY, nCode
   PUMP()
   oBrw:SetFocus()
   PUMP()
   CHECKEQ({oBrw:nLen, oBrw:oVScroll:GetRange(), oTable:nRecno, oTable:CODE, oBrw:Bof(), oBrw:Eof()}, ;
           {60, {1, 60}, 1, 600, .T., .F.}, "the table's rows, the bar spans them, the first row is Bof")
   CHECKEQ(AllTrim(Eval(oBrw:aCols[1]:bStrData)), "600", "a cell reads the table's current row")
   nPage := oBrw:RowCount()
   KEY(VK_NEXT)
   PUMP()
   CHECKEQ({oTable:nRecno, oTable:CODE, oBrw:nRowSel, oBrw:oVScroll:GetPos()}, ;
           {1 + nPage, 600 - nPage * 10, 1, 1 + nPage}, "Page Down moves a page of the query's rows and the bar follows")
   KEY(VK_END)
   PUMP()
   CHECKEQ({oTable:nRecno, oTable:CODE, oBrw:Eof(), oBrw:Bof()}, {60, 10, .T., .F.}, "End reaches the last row, which is Eof")
   KEY(VK_DOWN)
   PUMP()
   CHECKEQ({oTable:nRecno, oTable:CODE}, {60, 10}, "Down at the end stays on the last row")
   KEY(VK_HOME)
   PUMP()
   CHECKEQ({oTable:nRecno, oBrw:nRowSel}, {1, 1}, "Home goes back to the first row")

   // A click on the third line makes its row current.
   nRowY := oBrw:nHeaderHeight + 2 * oBrw:nRowHeight + 4
   CLICK(oBrw:hWnd, oBrw:ColPos(2) + 10, nRowY)
   PUMP()
   CHECKEQ({oTable:nRecno, oTable:CODE, oBrw:nRowSel, oBrw:nColSel}, {3, 580, 3, 2}, "a click on a row makes it current")

   // An edit of the name goes to the server through Replace and Commit; the grid stays on the row.
   KEY(VK_RETURN)
   PUMP()
   CHECK(ValType(oBrw:aCols[2]:oEditGet) == "O", "Enter opens an entry field on the name")
   TYPE("Cambiada")
   KEY(VK_RETURN)
   PUMP()
   CHECKEQ({aWritten, NameOnServer(580), NameOnServer(570), NameOnServer(590)}, {{.T.}, "Cambiada", "Fila 57", "Fila 59"}, ;
           "the edit was committed to its own row alone")
   CHECKEQ({oTable:nRecno, AllTrim(oTable:NAME), AllTrim(Eval(oBrw:aCols[2]:bStrData)), oBrw:nRowSel}, ;
           {3, "Cambiada", "Cambiada", 3}, "the grid stays on the edited row and shows the new name")
   KEY(VK_RETURN)
   PUMP()
   TYPE("Nunca")
   KEY(VK_ESCAPE)
   PUMP()
   CHECKEQ({Len(aWritten), NameOnServer(580), ValType(oBrw:aCols[2]:oEditGet)}, {1, "Cambiada", "U"}, "Esc writes nothing")

   // A repaint over other rows leaves the table on the row it was on, with its members.
   KEY(VK_NEXT)
   PUMP()
   nRec := oTable:nRecno
   nCode := oTable:CODE
   oBrw:nRowSel := 4
   oBrw:Refresh()
   PUMP()
   CHECKEQ({oTable:nRecno, oTable:CODE, oBrw:nRowSel}, {nRec, nCode, 4}, "a repaint leaves the table's row where it was")
   oBrw:Refresh(.T.)
   PUMP()
   CHECKEQ({oTable:nRecno, oTable:CODE, oBrw:nLen}, {nRec, nCode, 60}, "a full repaint counts again and keeps the row")
   SCREENSHOT(oDlg:hWnd, "xbrowse_table.png")
RETURN NIL

#include "server_cases.ch"
