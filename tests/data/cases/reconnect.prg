// A table's ODBC connection killed from the server side: the commit takes the data source's
// connection again and writes; a commit whose transaction or table lock died with the connection
// fails, keeps its row for a retry and leaves nothing of the transaction, and the retry works.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oKit, oCon, oOld, o, nId

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("DROP TABLE IF EXISTS empdb.acct")
   oKit:Execute("CREATE TABLE empdb.acct (id INT PRIMARY KEY, n INT) ENGINE=InnoDB")
   oKit:Execute("INSERT INTO empdb.acct VALUES (1, 1)")
   WriteDsnFile(cFolder, .F.)
   oVx:cTypeBD := ""
   oVx:lNativo := .F.
   MemoWrit(GetEnv("ODBCINI"), MemoRead(GetEnv("ODBCINI")) + Chr(10) + Section("cfgdb", cPort) + Section("empdb", cPort))
   oVx:cLogin := "brivant"
   oVx:cPass := cPass
   oCon := OPENODBC("<")
   IF !CHECK(ValType(oCon) == "O" .AND. oCon:lSuccess, "connects")
      RETURN NIL
   ENDIF

   // An update and an insert, each after the table's connection was killed
   o := TTABLE():New(, "SELECT * FROM acct ORDER BY id", oCon, , 0, "ID")
   nId := Kill(oKit, oCon)
   o:Replace("N", 5)
   CHECK(o:Commit(), "an update after the kill writes")
   CHECK(!(o:oOdbc == oCon) .AND. o:oOdbc == OPENODBC("<") .AND. !oCon:lSuccess, ;
         "on the data source's new connection, the dropped one ended")
   CHECK(o:oOdbc:QueryData("SELECT CONNECTION_ID()") != nId, "which the server knows as another")
   oOld := o:oOdbc
   Kill(oKit, oOld)
   o:AppendBlank()
   o:Replace("ID", 2)
   o:Replace("N", 2)
   CHECK(o:Commit(), "an insert after a second kill")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id, ':', n ORDER BY id) FROM empdb.acct"), "1:5,2:2", ;
           "both rows reach the server")
   // A reload after the kill reads its rows again on a new connection
   Kill(oKit, o:oOdbc)
   o:Reload()
   CHECKEQ({o:RecCount(), o:FieldGet("N")}, {2, 5}, "a reload after a kill reads the rows")
   oCon := OPENODBC("<")

   // A save's transaction killed with its connection
   VXSQLBEGIN(NIL, NIL, "acct")
   o := TTABLE():New(, "SELECT * FROM acct WHERE id = 0", oCon, , 0, "ID")
   o:AppendBlank()
   o:Replace("ID", 3)
   CHECK(o:Commit(), "a row inside the transaction")
   Kill(oKit, oCon)
   o:AppendBlank()
   o:Replace("ID", 4)
   CHECK(!o:Commit(), "the next commit of the transaction fails")
   CHECK(o:lAppend .AND. o:FieldGet("ID") == 4 .AND. "se perdió" $ oVx:cError, ;
         "keeps its row and says why: " + oVx:cError)
   CHECK(!SQLEJECUTAR("COMMIT"), "the transaction's COMMIT fails too")
   CHECKEQ(Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.acct WHERE id > 2"), "0", ;
           "nothing of the transaction was written")
   VXSQLBEGIN(NIL, NIL, "acct")
   CHECK(o:Commit(), "the retry in a new transaction")
   VXSQLCOMMIT()
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id) FROM empdb.acct WHERE id > 2"), "4", "is written")

   // A table lock killed with its connection; a rollback after a lost transaction succeeds
   oVx:lLock := .T.
   oCon := OPENODBC("<")
   CHECK(o:LockTable(), "locks")
   Kill(oKit, o:oOdbc)
   o:AppendBlank()
   o:Replace("ID", 5)
   CHECK(!o:Commit() .AND. !o:lLock, "a commit whose lock died fails, and holds no lock")
   CHECK(o:LockTable() .AND. o:Commit(), "locked again on the new connection, the retry writes")
   CHECK(!o:lLock, "and releases the lock")
   VXSQLBEGIN(NIL, NIL, "acct")
   Kill(oKit, OPENODBC("<"))
   VXSQLROLLBACK()
   CHECK(!oVx:nSqlBegin, "the rollback of a lost transaction ends it")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.acct"), "1,2,4,5", ;
           "every row stands once")
RETURN NIL

// Kills a connection from the server side, as the server's administrator would; its id.
FUNCTION Kill(oKit, oCon)
   LOCAL nId := oCon:QueryData("SELECT CONNECTION_ID()")
   CHECK(oKit:Execute("KILL " + AllTrim(Str(nId))), "the server kills connection " + AllTrim(Str(nId)))
RETURN nId

FUNCTION Seen(cScript, cFolder, cSql)
   LOCAL cOut := cFolder + "/seen_reconnect.txt"
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "' + cSql + '"')
RETURN FirstLine(MemoRead(cOut))

FUNCTION Section(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
