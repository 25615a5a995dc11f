// The native server connection from the first data source, its saved settings, and database
// objects on it.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), aList, oDb, oOther, aRows, cMem, oKit

   // The databases this case makes are made afresh: other cases leave theirs behind.
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(ServerValue(cFolder, "port")))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:Close()

   aList := WriteDsnFile(cFolder, .T.)
   CHECKEQ(Len(aList), 2, "two data sources")
   FErase("MYSQL.MEM")
   FErase("MYSQL.CHK")
   CHECK(MYSQLINI(.T.), "loads the settings")
   CHECKEQ({oVx:cIp, oVx:cLogin, oVx:cPass, oVx:nPort}, ;
           {PadR("127.0.0.1", 40), PadR("brivant", 30), PadR(cPass, 30), Val(ServerValue(cFolder, "port"))}, ;
           "without MYSQL.MEM: the first data source, localhost as the loopback address")
   CHECK(!File("MYSQL.CHK") .AND. !File("MYSQL.MEM"), "loading alone writes nothing")
   CHECK(MYSQLINI(), "connects")
   CHECK(oVx:oMySqlCon:lConnected .AND. oVx:oMySql == oVx:oMySqlCon, "the one server connection")
   CHECK(File("MYSQL.CHK"), "a good connection leaves MYSQL.CHK")
   CHECK(File("MYSQL.MEM"), "and the saved settings")
   cMem := MemoRead("MYSQL.MEM")
   CHECK(!(cPass $ cMem) .AND. !("127.0.0.1" $ cMem), "which hold no address or password in the clear")
   CHECK(oVx:oMySqlCon:ExistDB("cfgdb") .AND. oVx:oMySqlCon:ExistDB("empdb"), ;
         "the configuration and company databases are made")

   oVx:cIp := NIL
   oVx:cPass := NIL
   oVx:nPort := 0
   CHECK(RESTOREMYSQLMEM(), "reads the saved settings back")
   CHECKEQ({oVx:cIp, oVx:cLogin, oVx:cPass, oVx:nPort}, ;
           {PadR("127.0.0.1", 40), PadR("brivant", 40), PadR(cPass, 40), Val(ServerValue(cFolder, "port"))}, ;
           "as they were saved")

   oDb := MYOPENDATABASE("empdb", .F.)
   IF !CHECK(ValType(oDb) == "O" .AND. oDb:lOpen, "a database object")
      RETURN NIL
   ENDIF
   CHECKEQ({oDb:ClassName(), oDb:cName, oDb:cType, oDb:cDsn}, {"TMSDATABASE", "EMPDB", "MYSQL", "EMPDB"}, "named for its database")
   CHECK(MYOPENDATABASE("EMPDB", .F.) == oDb, "opened once")
   // A server connection that MYSQLSTART makes anew takes the databases along
   oOther := oVx:oMySqlCon
   oOther:Close()
   CHECK(MYSQLSTART() .AND. !(oVx:oMySqlCon == oOther), "a lost server connection is made anew")
   CHECK(MYOPENDATABASE("empdb", .F.) == oDb .AND. oDb:oConnect == oVx:oMySqlCon, "the cached database moves onto it")
   CHECK(!oOther:lConnected, "and the old one stays closed")
   oOther := MYOPENDATABASE("cfgdb", .F.)
   CHECKEQ(Len(MYGETDATABASES()), 2, "two in the list")
   CHECK(oVx:aDataBase == MYGETDATABASES(), "which oVx shares")

   // Every statement goes to its own database, though the connection is shared
   CHECK(oDb:ExecSQL("CREATE TABLE items (id INT AUTO_INCREMENT PRIMARY KEY, code CHAR(6), memo TEXT, qty NUMERIC(8,2), KEY bycode (code, qty))"), "a table")
   CHECK(oOther:ExecSQL("CREATE TABLE items (n INT)"), "a table of that name elsewhere")
   CHECK(oDb:ExecSQL("INSERT INTO items (code, memo, qty) VALUES ('A''b', 'x\\y ñ', -1.5)"), "a row")
   CHECKEQ(oOther:QueryData("SELECT COUNT(*) FROM items"), 0, "the other database has none")
   aRows := oDb:Query("SELECT code, memo, qty FROM items")
   CHECKEQ(aRows, {{"A'b   ", "x\y ñ", -1.5}}, "rows as arrays, as stored")
   CHECKEQ(oDb:QueryRow("SELECT id, code FROM items"), {1, "A'b   "}, "the first row")
   CHECKEQ(oDb:QueryRow("SELECT id FROM items WHERE id = 9"), {}, "no row")
   CHECKEQ(oDb:QueryData("SELECT qty FROM items WHERE id = 9"), NIL, "no value")
   CHECKEQ(Len(oDb:QueryAdata("SELECT * FROM items")), 1, "rows with their structure")
   CHECKEQ(oVx:aFields[2], {"code", "C", 6, 0}, "left in oVx:aFields")
   CHECK(Len(Directory("TEMP\EXECUTE_*.SQL")) > 0, "statements leave their files")
   // The statement files' folder, gone, is made again by the next statement, which leaves its file.
   AEval(Directory("TEMP\*.*"), {|a| FErase("TEMP\" + a[1])})
   CHECK(DirRemove("TEMP") == 0 .AND. !File("TEMP\*.*"), "the folder is gone")
   CHECK(oDb:ExecSQL("UPDATE items SET qty = qty WHERE id = 1"), "a statement without it")
   CHECKEQ(Len(Directory("TEMP\EXECUTE_*.SQL")), 1, "makes it again, with its file")

   CHECK(oDb:File("ITEMS") .AND. oDb:ExistTable("items"), "tables are found in any case")
   CHECK(!oDb:File("nothing"), "and a missing one is not")
   CHECKEQ(oDb:GetIndex("items"), {"bycode"}, "the indexes")
   CHECKEQ(oDb:GetIndex("items", .T.), {"PRIMARY", "bycode"}, "with the primary key")
   CHECKEQ({oDb:IndexKey("items", 1), oDb:IndexKey("items", 1, .T.), oDb:IndexKey("items", 2, .T.), oDb:IndexKey("items", 3, .T.)}, ;
           {"id", "id", "code + qty", ""}, "their columns")
   CHECK(oDb:IsPrimary("items", "primary") .AND. oDb:IsIndex("items", "BYCODE") .AND. !oDb:IsIndex("items", "primary"), "named keys")

   CHECK(!oDb:ExecSQL("INSERT INTO nothing VALUES (1)", .F.), "a failing statement is false")
   CHECK("nothing" $ oVx:cError, "with the server's text")
   CHECK(!oDb:ExecSQL(42), "a statement that is not text is false")

   // Transactions on the shared connection
   oDb:ExecSQL("CREATE TABLE ledger (n INT) ENGINE=InnoDB")
   CHECK(oDb:Begin(), "begins")
   oDb:ExecSQL("INSERT INTO ledger VALUES (1)")
   CHECK(oDb:RollBack(), "rolls back")
   CHECKEQ(oDb:QueryData("SELECT COUNT(*) FROM ledger"), 0, "nothing kept")
   oDb:Begin()
   oDb:ExecSQL("INSERT INTO ledger VALUES (2)")
   CHECK(oDb:Commit(), "commits")
   CHECKEQ(oDb:QueryData("SELECT SUM(n) FROM ledger"), 2, "kept")

   // Tables from an xBase structure
   CHECK(oDb:CreateTableVx("Made", {{"CODE", "C", 4, 0}, {"OK", "L", 1, 0}, {"AMOUNT", "N", 10, 2}, ;
                                    {"ID", "N", 9, 0, "NOT NULL AUTO_INCREMENT PRIMARY KEY"}, {"NOTE", "M", 10, 0}, ;
                                    {"DAY", "D", 8, 0}}), "creates a table")
   CHECK(File("TEMP\CREATE_made.SQL"), "its statement left in a file, the name in lower case")
   CHECK(!oDb:CreateTableVx("MADE", {{"X", "C", 1, 0}}), "an existing table is not made again")
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\VXTRAZASQL.SCR", "FUNCTION Main(cSql, cTable, cDsn, nSeconds)" + Chr(13) + Chr(10) + ;
            "   oVx:aTraced := {Left(cSql, 12), cTable, Lower(cDsn), ValType(nSeconds), oVx:lTracer}" + Chr(13) + Chr(10) + ;
            "RETURN NIL" + Chr(13) + Chr(10))
   oVx:lTracer := .T.
   oVx:lTracerSql := .T.
   oDb:CreateTableVx("traced", {{"X", "C", 1, 0}})
   oVx:lTracerSql := .F.
   oVx:lTracer := .F.
   FErase("SCRIPT\VXTRAZASQL.SCR")
   CHECKEQ(oVx:aTraced, {"CREATE TABLE", "traced", "empdb", "N", .F.}, "a made table is traced as any statement")
   oDb:DropTable("traced")
   CHECK(!oDb:CreateTableVx("keys", {{"USR_PASS", "C", 10, 0, "DEFAULT 'hunter2' BOGUS"}}), "a refused table")
   CHECK(File("create.sql") .AND. !("hunter2" $ MemoRead("create.sql")), "leaves its statement without the password")
   CHECK(oDb:ExecSQL("INSERT INTO made (code, ok, amount, note, day) VALUES ('ab', 1, -3.25, 'n', '2024-02-29')"), "takes a row")
   CHECKEQ(oDb:QueryRow("SELECT code, ok, amount, id, note, day FROM made"), {"ab  ", 1, -3.25, 1, "n", SToD("20240229")}, "of each type")
   CHECK(oDb:DropTable("made") .AND. !oDb:File("made"), "drops it")
   CHECK(!oDb:DropTable("made"), "a table that is not there is not dropped")
   CHECK(oDb:CheckTable("items") .AND. !oDb:OptimizeTable("nothing"), "maintenance on tables that exist")

   CHECK(!Empty(oDb:GetVersion()) .AND. oDb:cVersion == oDb:GetVersion(), "the server's version")
   CHECKEQ(oDb:lDateNull, oDb:cVersion >= "5.7.24", "empty dates as NULL by the version as text")

   // Closed but kept, a database opens again when asked for
   CHECK(MYCLOSEDATABASE("empdb", .F.) .AND. !oDb:lOpen, "closed, kept in the list")
   oDb := MYOPENDATABASE("empdb", .F.)
   CHECK(oDb:lOpen .AND. oDb:QueryData("SELECT 1 + 1") == 2, "opened again on asking")
   CHECK(MYCLOSEDATABASE("CFG"), "ends a database by the start of its name")
   CHECK(!oOther:lOpen .AND. Len(MYGETDATABASES()) == 1, "and forgets it")
   CHECK(!MYCLOSEDATABASE("CFG"), "only once")
   MYSQLCLOSEDATABASE()
   CHECK(oVx:oMySqlCon == NIL .AND. Len(MYGETDATABASES()) == 0 .AND. !oDb:lOpen, "all closed")
   CHECK(MYSQLSTART(), "and started again from the saved settings")
   oDb := MYOPENDATABASE("empdb", .F.)
   CHECKEQ(oDb:QueryData("SELECT SUM(n) FROM ledger"), 2, "on the same data")
   MYSQLCLOSEDATABASE()
   oVx:oMySqlCon := NIL
   oVx:cPass := "wrong"
   CHECK(!MYSQLSTART(.F.), "a refused login is false")
   CHECK(oVx:oMySqlCon == NIL, "and leaves no connection")
RETURN NIL

#include "common.ch"
