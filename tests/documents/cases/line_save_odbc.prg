// The line road over ODBC, where each line's save is a transaction of its own, with real keys:
// - the first line of a new invoice waits only a moment for the header table's lock that
//   another workstation holds, then is not saved (a box says so) and nothing is written;
// - the server refuses the first line: the header written in its transaction is undone with it;
// - the connection drops inside the first line's transaction: nothing stands, and the document
//   saves again on the new connection;
// each retry takes the lock again and writes one header and one line.
#define LOCKNAME "'brivant.empdb.facturas'"

FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OverOdbc()
   CHECKEQ({OPENODBC("EMPDB"):lSuccess, OPENODBC("EMPDB"):ClassName()}, {.T., "TODBC"}, "the company is reached over ODBC")
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas_lin ADD CONSTRAINT cantidad_tope CHECK (lin_cantid < 100)")
   WriteInvoiceScript()
   // The audit of a line, written inside its transaction, notes whether the lock is this
   // workstation's then; when asked, it drops the connection it is written on.
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, lOther, cTable, xKey, u5, oObj, u7, u8, cPrimary, u10, cSeal)", ;
      "   LOCAL oLock, oKit", ;
      "   IF cCode == 'DINC' .AND. AllTrim(cTable) == 'FACTURAS_LIN'", ;
      "      oLock := OPENTABLE(" + Chr(34) + "SELECT IS_USED_LOCK(" + LOCKNAME + ") = CONNECTION_ID(), CONNECTION_ID() FROM facturas LIMIT 1" + Chr(34) + ", .T.)", ;
      "      AAdd(oVx:aLocks, oLock:aDataFill[1][1])", ;
      "      IF oVx:lDrop", ;
      "         oVx:lDrop := .F.", ;
      "         oKit := TMSConnect():New()", ;
      "         oKit:SetAutoError(.F.)", ;
      "         oKit:Connect('127.0.0.1', oVx:cKillUser, oVx:cKillPassword, '', oVx:nKillPort)", ;
      "         oKit:Execute('KILL ' + LTrim(Str(oLock:aDataFill[1][2])))", ;
      "         oKit:End()", ;
      "      ENDIF", ;
      "      oLock:End()", ;
      "   ENDIF", ;
      "   AAdd(oVx:aAudit, {cCode, cTable, xKey, ValType(cSeal)})", "RETURN .T."})
   oVx:aLocks := {}
   oVx:lDrop := .F.
   oVx:cKillUser := ServerValue("user")
   oVx:cKillPassword := ServerValue("password")
   oVx:nKillPort := Val(ServerValue("port"))
   oVx:nLockWait := 1
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, nStart, nWait := 0
   oFac := EJECUTAR("FACTURA")
   PUMP()
   oGrid := oFac:aGrids[1]
   Press(oFac, 73)
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, oFac:lSaved}, {1, 12, .F.}, "I starts invoice 12")
   oFac:FAC_CODCLI := "C001  "

   // Another workstation holds the lock for longer than this one waits.
   PeerWorkstation("SELECT GET_LOCK(" + LOCKNAME + ", 30); SELECT SLEEP(4); SELECT RELEASE_LOCK(" + LOCKNAME + ")")
   DO WHILE Seen("SELECT IS_USED_LOCK(" + LOCKNAME + ") IS NOT NULL") == 0 .AND. nWait++ < 100
      Seen("SELECT SLEEP(0.05)")
   ENDDO
   BOXANSWER(1)
   nStart := Seconds()
   TypeLine(oGrid, "P01", "4")
   CHECK(Seconds() - nStart < 3, "the first line waits for the lock a moment only")
   CHECK("No es Posible Grabar el Documento" $ LASTBOX()[1], "... and says the document is not saved: " + LASTBOX()[1])
   CHECKEQ({Seen("SELECT COUNT(*) FROM facturas WHERE fac_numero=12"), Seen("SELECT COUNT(*) FROM facturas_lin WHERE lin_numero=12")}, ;
           {0, 0}, "... writing neither header nor line")
   CHECKEQ({oFac:lSaved, oFac:nOption, oGrid:nOption, oFac:lCancelOff}, {.F., 1, 1, .F.}, "... and the document is as it was")
   nWait := 0
   DO WHILE Seen("SELECT IS_FREE_LOCK(" + LOCKNAME + ")") == 0 .AND. nWait++ < 200
      Seen("SELECT SLEEP(0.05)")
   ENDDO

   // The server refuses the line: the header written in its transaction goes with it. The table
   // layer (twice over ODBC) and the grid each say why.
   BOXANSWER(1)
   BOXANSWER(1)
   BOXANSWER(1)
   RetypeQuantity(oGrid, "500")
   CHECKEQ({Seen("SELECT COUNT(*) FROM facturas WHERE fac_numero=12"), Seen("SELECT COUNT(*) FROM facturas_lin WHERE lin_numero=12")}, ;
           {0, 0}, "a line the server refuses undoes the header written with it")
   CHECKEQ({oFac:lSaved, oFac:FAC_NUMERO, oGrid:nOption}, {.F., 12, 1}, "... and the document is new again")
   CHECKEQ(oVx:aLocks, {}, "... (the refused line was audited never)")

   // The connection drops inside the line's transaction: the commit fails, nothing stands.
   oVx:lDrop := .T.
   BOXANSWER(1)
   RetypeQuantity(oGrid, "5")
   CHECKEQ({Seen("SELECT COUNT(*) FROM facturas WHERE fac_numero=12"), Seen("SELECT COUNT(*) FROM facturas_lin WHERE lin_numero=12")}, ;
           {0, 0}, "a connection dropped inside the line's transaction leaves nothing written")
   CHECKEQ({oFac:lSaved, oGrid:nOption, oFac:lCancelOff}, {.F., 1, .F.}, "... and the document new again")
   CHECKEQ(oVx:aLocks, {1}, "... that line held the lock")

   // The retry, on the new connection, holds the lock and writes one header and one line.
   RetypeQuantity(oGrid, "6")
   CHECKEQ(Seen("SELECT COUNT(*) FROM facturas WHERE fac_numero=12"), 1, "the retry writes the header")
   CHECKEQ(ServerLines(12), {"1|P01|6.00|3.00"}, "... and its line")
   CHECKEQ({oFac:lSaved, oFac:cWhere, oGrid:nOption}, {.T., "FAC_NUMERO=12", 1}, "... and the next line is offered")
   CHECKEQ(oVx:aLocks, {1, 1}, "... under the lock")
   CHECKEQ(oFac:oDb == OPENODBC("EMPDB"), .T., "the document is on the data source's new connection")
   SCREENSHOT(oFac:oWnd:hWnd, "TEMP\line_save_odbc.png")

   // The second line takes no lock.
   TypeLine(oGrid, "P02", "2")
   CHECKEQ(ServerLines(12), {"1|P01|6.00|3.00", "2|P02|2.00|0.50"}, "line 2 follows")
   CHECKEQ(oVx:aLocks, {1, 1, 0}, "... without the lock")
   oFac:End()
   oFrame:End()
RETURN NIL

// The quantity of the line in edit typed again, and its cell left (the last editable one).
FUNCTION RetypeQuantity(oGrid, cQuantity)
   oGrid:oBrw:SetFocus()
   PUMP()
   DO WHILE oGrid:oBrw:nColSel != oGrid:GetPosAt("LIN_CANTID")
      KEY(IIf(oGrid:oBrw:nColSel < oGrid:GetPosAt("LIN_CANTID"), 39, 37))
      PUMP()
   ENDDO
   TypeCell(cQuantity)
RETURN NIL

// The company's data source over ODBC, through the server's MariaDB driver.
FUNCTION OverOdbc()
   LOCAL cPort := ServerValue("port")
   MemoWrit(GetEnv("ODBCINI"), OdbcSection("cfgdb", cPort) + OdbcSection("empdb", cPort))
   oVx:cTypeBD := ""
   oVx:lNativo := .F.
   oVx:cLogin := ServerValue("user")
RETURN NIL

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

// A value that another connection, the native client's, sees committed.
FUNCTION Seen(cSql)
   LOCAL oKit := TMSConnect():New(), oDb, xValue
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", ServerValue("user"), ServerValue("password"), "", Val(ServerValue("port")))
   oDb := TMSDataBase():New(oKit, "empdb", .T.)
   xValue := oDb:QueryData(cSql)
   oDb:End()
   oKit:End()
RETURN xValue

// The statements run in the background by a client process of its own, as the company's user
// over the loopback, with the password read from the server's folder.
FUNCTION PeerWorkstation(cSql)
   MemoWrit("other.sh", 'MYSQL_PWD="$(cat "$BRIVANT_SERVER/password")" mariadb --no-defaults -h 127.0.0.1 ' + ;
            '-P "$(cat "$BRIVANT_SERVER/port")" -u brivant empdb -e ' + Chr(34) + cSql + Chr(34) + ;
            ' >other.out 2>&1 &' + Chr(10))
RETURN HB_RUN("sh other.sh")

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
