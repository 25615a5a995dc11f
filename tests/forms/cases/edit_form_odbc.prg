// A save through ODBC, on the private server: the save begins a transaction on the form's
// connection, and what the form wrote inside it (the old row's audit, which runs before the commit)
// is undone when the commit is refused, and kept, committed, when it goes through. Another
// connection sees what is committed only.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   OverOdbc()
   IF !CHECK(OPENODBC("EMPDB"):lSuccess, "the data source opens through ODBC")
      RETURN NIL
   ENDIF
   OPENODBC("EMPDB"):Execute("CREATE TABLE stock (stk_codigo INT PRIMARY KEY, stk_nombre CHAR(12), " + ;
                             "stk_client CHAR(6), CHECK (stk_client <> 'MAL')) ENGINE=InnoDB")
   OPENODBC("EMPDB"):Execute("CREATE TABLE cambios (cam_codigo INT, cam_nombre CHAR(12)) ENGINE=InnoDB")
   OPENODBC("EMPDB"):Execute("INSERT INTO stock VALUES (1, 'uno', 'C001')")
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0040', 'STOCK', '<', '01', 'STK_CODIGO', 'Existencias', 'Existencia', 0)")
   WriteScript("FRMODBC", {"FUNCTION Main()", ;
      "   LOCAL oForm := VXEDIT():New('Existencias', NIL, 'oFrmOdbc')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable('SELECT * FROM stock')", ;
      "   oForm:SetDefault()", ;
      "RETURN oForm", ;
      "FUNCTION PRESAVE(oForm)", "RETURN .T.", "FUNCTION CANCEL(oForm)", "RETURN .T.", ;
      "FUNCTION DELETE(oForm)", "RETURN oForm:DelRecord()", "FUNCTION POSTSAVE(oForm)", "RETURN .T.", ;
      "FUNCTION LOAD(oForm)", "RETURN .T."})
   // The old row is kept in a table of the company's, inside the save's transaction.
   WriteScript("VXAUDELIMOD", {"FUNCTION Main(oForm)", ;
      "   OPENODBC('EMPDB'):Execute('INSERT INTO cambios VALUES (' + LTrim(Str(oForm:STK_CODIGO)) + ', ' + CTOSQL('antes') + ')')", ;
      "   oVx:lInside := oVx:nSqlBegin", ;
      "RETURN .T."})
   WriteScript("AUDITORIA", {"FUNCTION Main()", "RETURN .T."})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

// The data sources of the installation, and the user's ODBC file naming the same databases,
// reached through the MariaDB ODBC driver in place of the native client.
FUNCTION OverOdbc()
   LOCAL cPort := ServerValue("port")
   MemoWrit(GetEnv("ODBCINI"), Section("cfgdb", cPort) + Section("empdb", cPort))
   oVx:cTypeBD := ""
   oVx:lNativo := .F.
   oVx:cLogin := ServerValue("user")
RETURN NIL

FUNCTION Section(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

// What another connection, the native client's, sees committed.
FUNCTION Seen(cSql)
   LOCAL oKit := TMSConnect():New(), oDb, xValue
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", ServerValue("user"), ServerValue("password"), "", Val(ServerValue("port")))
   oDb := TMSDataBase():New(oKit, "empdb", .T.)
   xValue := oDb:QueryData(cSql)
   oDb:End()
   oKit:End()
RETURN xValue

FUNCTION Exercise(oFrame)
   LOCAL oF, oName, oClient

   oF := EJECUTAR("FRMODBC")
   oName := TGet():New(70, 10, {|u| IIf(u == NIL, oF:STK_NOMBRE, oF:STK_NOMBRE := u)}, oF:oDlg, 160, 24, , , , , , , , .T.)
   oClient := TGet():New(100, 10, {|u| IIf(u == NIL, oF:STK_CLIENT, oF:STK_CLIENT := u)}, oF:oDlg, 80, 24, , , , , , , , .T.)
   oF:Activate()
   PUMP()
   CHECKEQ({oF:nOption, oF:STK_CODIGO, oF:oDb:ClassName()}, {0, 1, OPENODBC("EMPDB"):ClassName()}, "the form browses row 1 over ODBC")

   // A modification the server refuses at the commit, after the old row was kept inside the
   // transaction: the rollback takes that back too, and the typed values stay on screen.
   Press(77, oF)
   Into(oName, "refusado", .T.)
   Into(oClient, "MAL", .T.)
   AEval({1, 2, 3}, {|| BOXANSWER(1)}) // the server's reason, and that the row was not saved
   KEY(121)
   PUMP()
   CHECKEQ(oVx:lInside, .T., "the old row was kept inside the save's transaction")
   CHECKEQ({oF:nOption, WINDOWTEXT(oName:hWnd), WINDOWTEXT(oClient:hWnd)}, {3, PadR("refusado", 12), PadR("MAL", 6)}, ;
      "the refused save keeps the form in modify with what was typed")
   CHECKEQ({Seen("SELECT COUNT(*) FROM empdb.cambios"), Seen("SELECT TRIM(stk_nombre) FROM empdb.stock WHERE stk_codigo=1")}, {0, "uno"}, ;
      "the rollback left neither the kept old row nor a change")
   CHECKEQ(OPENODBC("EMPDB"):QueryData("SELECT COUNT(*) FROM cambios"), 0, "... on the form's own connection too")
   CHECK(oVx:nSqlBegin != .T., "and no transaction stays open")

   // The same change, now valid: the old row and the change are committed together.
   Into(oClient, "C002", .T.)
   KEY(121)
   PUMP()
   CHECKEQ(oF:nOption, 0, "the good save goes back to browse")
   CHECKEQ({Seen("SELECT COUNT(*) FROM empdb.cambios"), Seen("SELECT TRIM(cam_nombre) FROM empdb.cambios"), ;
            Seen("SELECT CONCAT(stk_nombre, '/', stk_client) FROM empdb.stock WHERE stk_codigo=1")}, {1, "antes", "refusado/C002"}, ;
      "another connection sees the old row kept and the change, committed")
   CHECK(oVx:nSqlBegin != .T., "the transaction is over")

   // An include refused at the commit leaves no row; one that goes through is there for others.
   Press(73, oF)
   Into(oName, "nuevo", .T.)
   Into(oClient, "MAL", .T.)
   oF:STK_CODIGO := 2
   AEval({1, 2, 3}, {|| BOXANSWER(1)}) // the server's reason, and that the row was not saved
   KEY(121)
   PUMP()
   CHECKEQ({oF:nOption, Seen("SELECT COUNT(*) FROM empdb.stock")}, {1, 1}, "a refused include leaves no row")
   Into(oClient, "C001", .T.)
   KEY(121)
   PUMP()
   CHECKEQ(Seen("SELECT CONCAT(stk_codigo, '/', stk_nombre) FROM empdb.stock WHERE stk_codigo=2"), "2/nuevo", "a good include is committed")
   oF:lCancel := .T.
   oF:oWnd:End()
   PUMP()
   oFrame:End()
RETURN NIL

FUNCTION Press(nKey, oForm)
   oForm:oDlg:SetFocus()
   PUMP()
   KEY(nKey)
   PUMP()
RETURN NIL

// Types into a field and leaves it with Tab.
FUNCTION Into(oGet, cText, lClear)
   oGet:SetFocus()
   PUMP()
   IF lClear == .T.
      KEY(36)
      KEY(35, 1)
      KEY(46)
   ENDIF
   TYPE(cText)
   KEY(9)
   PUMP()
RETURN NIL

#include "common.ch"
