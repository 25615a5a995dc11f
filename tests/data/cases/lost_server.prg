// The server killed under a running installation, on both roads: the table object's commit,
// insert, lock, batch, deletes and statements, and the query functions, fail with a message, and
// none reports success; a count that cannot be read is no count.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oKit, oNative, oOdbc, aTables := {}, o, oDb, cIni, n

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE IF NOT EXISTS empdb.t (id INT PRIMARY KEY, n INT)")
   oKit:Execute("INSERT INTO empdb.t VALUES (1, 1), (2, 2)")
   oKit:CreateDB("cfgdb")
   oKit:Execute("DROP TABLE IF EXISTS cfgdb.VXTABLAS")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0001', 'T', '<', '01', 'ID', 'T', 'T', 0)")
   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   oNative := MYOPENDATABASE("empdb", .F.)
   cIni := MemoRead(GetEnv("ODBCINI")) + Chr(10) + "[empdb]" + Chr(10) + "Driver=MariaDB" + Chr(10) + ;
           "SERVER=127.0.0.1" + Chr(10) + "PORT=" + cPort + Chr(10) + "DATABASE=empdb" + Chr(10) + "CHARSET=latin1" + Chr(10)
   MemoWrit(GetEnv("ODBCINI"), cIni)
   oOdbc := TOdbc():New("empdb", "brivant", cPass)
   IF !CHECK(oOdbc:lSuccess, "both roads connect")
      RETURN NIL
   ENDIF
   AAdd(aTables, TTABLE():New(, "SELECT * FROM t ORDER BY id", oNative, , 0, "ID"))
   AAdd(aTables, TTABLE():New(, "SELECT * FROM t ORDER BY id", oOdbc, , 0, "ID"))
   CHECK(aTables[1]:RecCount() == 2 .AND. aTables[2]:RecCount() == 2, "tables load before the kill")
   oVx:cDsnDicc := "CFGDB"
   CHECKEQ({COUNT("t"), COUNT("t", "", oOdbc)}, {2, 2}, "the dictionary's table is counted on both roads")

   // Failed native statements run the installation's error script: a quiet one, found on disk.
   oVx:cDsnConfig := ""
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\SQLMSGERR.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   MemoWrit("SCRIPT\VXTABLANODICCDAT.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   MemoWrit("SCRIPT\VXREGSOPORTEAUTO.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   CHECKEQ(HB_RUN(cScript + " kill " + cFolder), 0, "the server is killed")

   // Through the dictionary, on the native connection the installation had open
   CHECK(COUNT("t") == NIL, "a count that cannot be read is none")
   CHECK(!SQLZAP("t"), "emptying a table fails")
   CHECK(!TABLEDELETE("t", "id=1"), "so does a delete through the dictionary")

   FOR n := 1 TO Len(aTables)
      o := aTables[n]
      cRoad := IIf(o:oOdbc == oNative, "native: ", "odbc: ")
      oVx:cError := ""
      oVx:cMsgOdbc := ""
      o:GoTo(1)
      o:Replace("N", 5)
      CHECK(!o:Commit(), cRoad + "an update fails")
      CHECK(!Empty(oVx:cError), cRoad + "with the server's message: " + oVx:cError)
      o:AppendBlank()
      o:Replace("ID", 3)
      CHECK(!o:Commit(), cRoad + "an insert fails")
      CHECK(o:lAppend .AND. o:FieldGet("ID") == 3, cRoad + "and waits for a retry")
      oVx:lLock := .T.
      CHECK(!o:LockTable() .AND. !o:lLock, cRoad + "no lock is taken")
      CHECK(!o:Execute("SELECT 1"), cRoad + "a statement fails")
      o:SetInsert(2)
      o:AppendBlank()
      o:Replace("ID", 7)
      o:CommitSpeed()
      o:AppendBlank()
      o:Replace("ID", 8)
      CHECK(!o:CommitSpeed(), cRoad + "a full batch fails")
      o:SetInsert(0)
      o:GoTo(1)
      CHECK(!o:Delete(, .F.), cRoad + "a delete inside a cascade fails")
      CHECK(!o:DeleteAll(), cRoad + "so does deleting every row")
      oDb := o:oOdbc
      CHECK(COUNT("t", "", oDb) == NIL .AND. !SQLSEEK("t", "id=1", , oDb), cRoad + "a count that cannot be read is none")
      CHECK(SQLGET("t", "n", "id=1", , oDb) == NIL .AND. SQLGETMAX("t", "n", "", 0, .T., oDb) == NIL, cRoad + "no single value")
      CHECK(!SQLUPDATE("t", "n", 9, "id=1", , oDb) .AND. !SQLDELETE("t", "id=1", , oDb), cRoad + "an update and a delete fail")
      CHECK(Empty(ASQL("SELECT * FROM t", oDb)) .AND. oVx:lErrorSql, cRoad + "no rows, and the error said")
   NEXT
   oVx:cTypeBD := ""
   oVx:lNativo := .F.
   oVx:cDsnData := "empdb"
   CHECK(!SQLEJECUTAR("BEGIN ", "empdb") .AND. oVx:nSqlBegin != .T., "a BEGIN on a lost server fails and opens nothing")
RETURN NIL

#include "common.ch"
