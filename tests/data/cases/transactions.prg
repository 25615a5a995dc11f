// Transactions and table locks on both roads: the save's begin, commit and rollback (sent on
// ODBC, never natively) ending on the connection that began, no nested BEGIN, a connection's own
// transaction calls, a table lock that holds another process off and lets the commit's hook
// scripts write their own tables, the lock's release on every way out, and statement
// files without the password.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oKit, oCon, oCfg, o, o2, aFiles, lClean, i

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("DROP TABLE IF EXISTS empdb.acct")
   oKit:Execute("DROP TABLE IF EXISTS empdb.aud")
   oKit:Execute("DROP TABLE IF EXISTS empdb.users")
   oKit:Execute("CREATE TABLE empdb.acct (id INT PRIMARY KEY, n INT) ENGINE=InnoDB")
   oKit:Execute("CREATE TABLE empdb.aud (id INT) ENGINE=InnoDB")
   oKit:Execute("CREATE TABLE empdb.users (id INT PRIMARY KEY, pass CHAR(20)) ENGINE=InnoDB")
   oKit:Execute("DROP TABLE IF EXISTS empdb.`it's`")
   oKit:Execute("CREATE TABLE empdb.`it's` (id INT) ENGINE=InnoDB")
   oKit:Execute("DROP TABLE IF EXISTS cfgdb.acct")
   oKit:Execute("CREATE TABLE cfgdb.acct (id INT PRIMARY KEY, n INT) ENGINE=InnoDB")
   WriteDsnFile(cFolder, .F.)
   IF cRoad == "native"
      oVx:cTypeBD := "MYSQL"
      MYSQLINI(.T.)
   ELSE
      oVx:cTypeBD := ""
      oVx:lNativo := .F.
      MemoWrit(GetEnv("ODBCINI"), MemoRead(GetEnv("ODBCINI")) + Chr(10) + Section("cfgdb", cPort) + Section("empdb", cPort))
      oVx:cLogin := "brivant"
   ENDIF
   oVx:cPass := cPass
   oCon := OPENODBC("<")
   oCfg := OPENODBC(".")
   IF !CHECK(ValType(oCon) == "O" .AND. oCon:lSuccess .AND. ValType(oCfg) == "O" .AND. oCfg:lSuccess, "connects")
      RETURN NIL
   ENDIF

   // The save's transaction
   VXSQLBEGIN(NIL, NIL, "acct")
   oCon:Execute("INSERT INTO acct VALUES (1, 1)")
   VXSQLBEGIN(NIL, NIL, "acct")
   oCon:Execute("INSERT INTO acct VALUES (2, 1)")
   VXSQLROLLBACK()
   IF cRoad == "native"
      CHECKEQ(Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.acct"), "2", "natively nothing is sent: both rows stand")
      CHECK(oVx:nSqlBegin != .T., "and no transaction counts as open")
   ELSE
      CHECKEQ(Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.acct"), "0", "the rollback undoes both: no second BEGIN committed the first")
      CHECK(!oVx:nSqlBegin .AND. !oVx:lLockTable, "the transaction and its table are over")
      VXSQLBEGIN(NIL, "EMPDB")
      oCon:Execute("INSERT INTO acct VALUES (3, 1)")
      CHECKEQ(Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.acct"), "0", "another process does not see the open transaction")
      VXSQLCOMMIT(NIL, ".")
      CHECKEQ(Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.acct WHERE id = 3"), "1", ;
              "the commit named for another data source ends on the connection that began")
      CHECK(SQLEJECUTAR("COMMIT"), "a COMMIT without a transaction sends nothing and succeeds")
      CHECK(!SQLEJECUTAR("LOCK TABLES nowhere_at_all WRITE"), "a lock statement is sent, and its failure reported")
   ENDIF
   oKit:Execute("DELETE FROM empdb.acct")

   // The connection's own transaction calls
   CHECK(oCon:Begin(), "a connection begins")
   oCon:Execute("INSERT INTO acct VALUES (4, 1)")
   CHECK(oCon:RollBack(), "and rolls back")
   CHECKEQ(oCon:QueryData("SELECT COUNT(*) FROM acct WHERE id = 4"), 0, "which undid the row")
   oCon:Begin()
   oCon:Execute("INSERT INTO acct VALUES (5, 1)")
   CHECK(oCon:Commit(), "commits")
   oCon:Execute("INSERT INTO acct VALUES (6, 1)")
   CHECKEQ(Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.acct WHERE id IN (5, 6)"), "2", "and commits by itself again after")

   // The table lock
   o := TTABLE():New(, "SELECT * FROM acct ORDER BY id", oCon, , 0, "ID")
   oVx:lLock := .F.
   CHECK(!o:LockTable() .AND. !o:lLock, "with locks switched off nothing is taken")
   CHECK(Peer(cRoad, cFolder, cScript, "free"), "and another process writes")
   oVx:lLock := .T.
   CHECK(o:LockTable() .AND. o:lLock, "takes the lock")
   CHECK(o:LockTable(), "a second LockTable keeps it")
   CHECK(Peer(cRoad, cFolder, cScript, "held"), "another process can neither write nor lock")
   CHECK(!o:UnLockTable() .AND. !o:lLock, "releases it")
   CHECK(Peer(cRoad, cFolder, cScript, "free"), "and the other process gets in")

   // A commit under the lock: its hook writes another table; the lock ends with the commit
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\VXAUDELIMODTAB.SCR", "FUNCTION Main(oTable)" + Chr(13) + Chr(10) + ;
            "   oVx:lHookWrote := OPENODBC('<'):Execute('INSERT INTO aud VALUES (' + LTrim(Str(oTable:FieldGet('ID'))) + ')')" + Chr(13) + Chr(10) + ;
            "RETURN .T." + Chr(13) + Chr(10))
   oVx:lAuditar := .T.
   oVx:lHookWrote := .F.
   o:LockTable()
   o:AppendBlank()
   o:Replace("ID", 20)
   o:Replace("N", 1)
   CHECK(o:Commit(), "commits under the lock")
   CHECK(oVx:lHookWrote, "while its hook wrote its own table")
   CHECKEQ(Seen(cScript, cFolder, "SELECT (SELECT COUNT(*) FROM empdb.acct WHERE id = 20) + (SELECT COUNT(*) FROM empdb.aud WHERE id = 20)"), "2", "both rows written")
   CHECK(!o:lLock .AND. Peer(cRoad, cFolder, cScript, "free"), "the commit released the lock")
   o:LockTable()
   o:AppendBlank()
   o:Replace("ID", 20)
   CHECK(!o:Commit(), "a duplicate key fails")
   CHECK(!o:lLock .AND. Peer(cRoad, cFolder, cScript, "free"), "and releases the lock too")
   o:LockTable()
   o:End()
   CHECK(Peer(cRoad, cFolder, cScript, "free"), "End releases it")
   // Inside a save's transaction the lock is the named one alone, so the rollback undoes the
   // save and its hook's rows; other workstations are still held off
   IF cRoad != "native"
      o := TTABLE():New(, "SELECT * FROM acct ORDER BY id", oCon, , 0, "ID")
      VXSQLBEGIN(NIL, NIL, "acct")
      oCon:Execute("INSERT INTO aud VALUES (77)")
      CHECK(o:LockTable() .AND. Peer(cRoad, cFolder, cScript, "named"), "the lock inside a transaction holds the other process off")
      o:AppendBlank()
      o:Replace("ID", 30)
      o:Replace("N", 1)
      CHECK(o:Commit() .AND. !o:lLock, "commits under it")
      VXSQLROLLBACK()
      CHECKEQ(Seen(cScript, cFolder, "SELECT (SELECT COUNT(*) FROM empdb.acct WHERE id = 30) + (SELECT COUNT(*) FROM empdb.aud WHERE id IN (30, 77))"), ;
              "0", "the rollback undoes the insert, the save and its hook's row")
      CHECK(Peer(cRoad, cFolder, cScript, "free"), "and nothing stays locked")
      VXSQLBEGIN(NIL, NIL, "acct")
      o:LockTable()
      VXSQLCOMMIT()
      CHECK(o:lLock .AND. Peer(cRoad, cFolder, cScript, "named"), "the end of the transaction leaves the table's lock")
      o:UnLockTable()
      CHECK(Peer(cRoad, cFolder, cScript, "free"), "until the table releases it")
      o:End()
   ENDIF
   FErase("SCRIPT\VXAUDELIMODTAB.SCR")
   oVx:lAuditar := .F.

   oVx:cDsnConfig := "" // no script table to look the error scripts up in
   MemoWrit("SCRIPT\SQLMSGERR.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))

   // Every hook of a commit under the lock writes its own table: the fiscal check, the rewrite
   // and the trace. A hook's failed statement does not make the good commit report an error.
   MemoWrit("SCRIPT\TTABLE_FISCAL.SCR", "FUNCTION Main(oTable)" + Chr(13) + Chr(10) + ;
            "RETURN OPENODBC('<'):Execute('INSERT INTO aud VALUES (41)')" + Chr(13) + Chr(10))
   MemoWrit("SCRIPT\TTABLE_COMMIT.SCR", "FUNCTION Main(cSql)" + Chr(13) + Chr(10) + ;
            "   OPENODBC('<'):Execute('INSERT INTO aud VALUES (42)')" + Chr(13) + Chr(10) + ;
            "   OPENODBC('<'):Execute('INSERT INTO nowhere_at_all VALUES (1)')" + Chr(13) + Chr(10) + ;
            "RETURN cSql" + Chr(13) + Chr(10))
   MemoWrit("SCRIPT\VXTRAZASQL.SCR", "FUNCTION Main(cSql)" + Chr(13) + Chr(10) + ;
            "   IF 'acct' $ cSql" + Chr(13) + Chr(10) + ;
            "      OPENODBC('<'):Execute('INSERT INTO aud VALUES (43)')" + Chr(13) + Chr(10) + ;
            "   ENDIF" + Chr(13) + Chr(10) + ;
            "RETURN NIL" + Chr(13) + Chr(10))
   oKit:Execute("DELETE FROM empdb.aud")
   FErase("ERROR.SQL")
   o := TTABLE():New(, "SELECT * FROM acct ORDER BY id", oCon, , 0, "ID")
   CHECK(o:LockTable(), "locks before the hooked commit")
   o:AppendBlank()
   o:Replace("ID", 40)
   o:Replace("N", 1)
   oVx:lTracerSql := .T.
   CHECK(o:Commit(), "a commit whose hooks write another table succeeds")
   oVx:lTracerSql := .F.
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.aud"), IIf(cRoad == "native", "41,42,43", "42,43"), ;
           "every hook wrote its row")
   CHECK(!("INTO acct" $ MemoRead("ERROR.SQL")), "and the commit reported no error of its own")
   CHECK(!o:lLock .AND. Peer(cRoad, cFolder, cScript, "free"), "the lock ended with the commit")
   o:End()
   AEval({"TTABLE_FISCAL", "TTABLE_COMMIT", "VXTRAZASQL"}, {|c| FErase("SCRIPT\" + c + ".SCR")})

   // Two tables locked on one connection: the second lock keeps the first, and the commit of one
   // leaves the other's
   o := TTABLE():New(, "SELECT * FROM acct ORDER BY id", oCon, , 0, "ID")
   o2 := TTABLE():New(, "SELECT * FROM aud", oCon, , 0, "ID")
   CHECK(o:LockTable() .AND. o2:LockTable(), "two tables locked")
   CHECK(Peer(cRoad, cFolder, cScript, "held"), "the first is still held off another process")
   o2:AppendBlank()
   o2:Replace("ID", 50)
   CHECK(o2:Commit() .AND. !o2:lLock, "the second commits and releases its own lock")
   CHECK(o:lLock .AND. Peer(cRoad, cFolder, cScript, "held"), "while the first keeps its")
   CHECK(oCon:Execute("INSERT INTO acct VALUES (51, 1)"), "which this process still writes under")
   o:UnLockTable()
   CHECK(Peer(cRoad, cFolder, cScript, "free"), "until it is released")
   o:End()
   o2:End()
   // The named lock is the table's in its own database, and its name is escaped
   o := TTABLE():New(, "SELECT * FROM acct", oCfg, , 0, "ID")
   CHECK(o:LockTable(), "locks a table of the same name in another database")
   CHECK(Peer(cRoad, cFolder, cScript, "free"), "which leaves the company's table free")
   o:UnLockTable()
   o:End()
   o := TTABLE():New(, "SELECT * FROM acct", oCon, , 0, "ID")
   o:cTable := "`it's`"
   CHECK(o:LockTable() .AND. o:lLock, "locks a table whose name holds a quote")
   CHECK(!o:UnLockTable() .AND. !o:lLock, "and releases it")
   o:End()

   // No statement file holds a password
   o := TTABLE():New(, "SELECT * FROM users", oCon, , 0, "ID")
   o:lFileLog := .T.
   o:AppendBlank()
   o:Replace("ID", 1)
   o:Replace("PASS", "s3cr3t")
   CHECK(o:Commit(), "writes a password column")
   o:Replace("PASS", "s3cr3t")
   o:Commit(" WHERE id = 1 AND pass = 's3cr3t'")
   o:End()
   aFiles := Directory("TEMP\commit_users*.SQL")
   lClean := Len(aFiles) > 0
   FOR i := 1 TO Len(aFiles)
      lClean := lClean .AND. !("s3cr3t" $ MemoRead("TEMP\" + aFiles[i][1]))
   NEXT
   CHECK(lClean, "the statement files mask it")
   oVx:cFileSql := "LASTSQL.TXT"
   o := TTABLE():New(, "SELECT * FROM users WHERE pass = 'n0tsh0wn'", oCon, , 0, "ID")
   o:End()
   oVx:cFileSql := ""
   CHECK("users" $ MemoRead("LASTSQL.TXT") .AND. !("n0tsh0wn" $ MemoRead("LASTSQL.TXT")), "so does the query file a setting names")
   IF cRoad == "native"
      AEval(Directory("TEMP\EXECUTE_*.SQL"), {|a| FErase("TEMP" + a[1])})
      CHECK(oCon:ExecSQL("INSERT INTO users VALUES (2, 'n0tsh0wn')"), "an insert without a column list")
      aFiles := Directory("TEMP\EXECUTE_*.SQL")
      lClean := Len(aFiles) > 0
      FOR i := 1 TO Len(aFiles)
         lClean := lClean .AND. !("n0tsh0wn" $ MemoRead("TEMP" + aFiles[i][1]))
      NEXT
      CHECK(lClean, "is masked too: the server says its table holds a password")
      AEval(Directory("TEMP\query_*.sql"), {|a| FErase("TEMP" + a[1])})
      oVx:lSaveSqlFile := .T.
      MYTABLE("SELECT * FROM users WHERE pass = 'n0tsh0wn'")
      oVx:lSaveSqlFile := .F.
      aFiles := Directory("TEMP\query_*.sql")
      CHECK(Len(aFiles) > 0 .AND. !("n0tsh0wn" $ MemoRead("TEMP" + aFiles[1][1])), "and the native query file")
      // A statement file is left alone while it holds the text written last, and written again
      // once anything else changed it or took it away.
      oVx:lSaveSqlFile := .T.
      SQLDELETE("users", "id = 98")
      MEMOWRIT("TEMP\SQLDELETE_users.SQL", "otra cosa")
      SQLDELETE("users", "id = 98")
      CHECK("id = 98" $ MemoRead("TEMP\SQLDELETE_users.SQL"), "a statement file changed meanwhile is written again")
      FErase("TEMP\SQLDELETE_users.SQL")
      SQLDELETE("users", "id = 98")
      CHECK("id = 98" $ MemoRead("TEMP\SQLDELETE_users.SQL"), "... and one taken away")
      SQLDELETE("users", "id = 9")
      CHECK("id = 9" $ MemoRead("TEMP\SQLDELETE_users.SQL") .AND. !("98" $ MemoRead("TEMP\SQLDELETE_users.SQL")), "a shorter text leaves nothing of the longer")
      oVx:lSaveSqlFile := .F.
   ENDIF
RETURN NIL

// Another process: a runner on the peer case, expecting the table lock held or free.
FUNCTION Peer(cRoad, cFolder, cScript, cExpect)
   LOCAL cScratch := cFolder + "/peer." + cRoad, cLog := cFolder + "/peer." + cRoad + ".log", lOk
   MemoWrit(cFolder + "/peer_expect." + cRoad, cExpect)
   lOk := HB_RUN('sh -c "cd ' + GetEnv("BRIVANT_DATA_CASES") + "; " + GetEnv("BRIVANT_DATA_RUNNER") + " " + GetEnv("BRIVANT_DATA_CASES") + "/lock_peer.prg " + ;
                 cRoad + " " + cFolder + " " + cScratch + " " + cScript + " >" + cLog + ' 2>&1"') == 0
   IF !lOk
      OutErr(MemoRead(cLog))
   ENDIF
RETURN lOk

// What the mariadb client reads: the first value of a statement.
FUNCTION Seen(cScript, cFolder, cSql)
   LOCAL cOut := cFolder + "/seen.txt"
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "' + cSql + '"')
RETURN FirstLine(MemoRead(cOut))

FUNCTION Section(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
