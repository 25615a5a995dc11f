// The native server's set-up: settings at start, the first connection making the data sources'
// databases, the local server work that is unavailable here, and the objects installed on
// company databases (views, triggers, functions and procedures).
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, oDb, cText, aRow

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   AEval({"newdb1", "emp2db", "cfgdb", "empdb"}, {|c| oKit:Execute("DROP DATABASE IF EXISTS " + c)})
   oVx:cTypeBD := "MYSQL"

   // Loading only: a port of 0 is 3306, a lower-case pattern is stored upper-cased.
   MemoWrit("VX\ODBC.INI", "[CFGDB]" + Chr(13) + Chr(10) + "SERVER=localhost" + Chr(13) + Chr(10) + "PORT=0" + Chr(13) + Chr(10))
   oVx:cDsnConfig := "CFGDB"
   LOADDSN()
   oVx:cSqlDate := "dd/mm/aaaa"
   CHECK(MYSQLINI(.T.), "loads")
   CHECKEQ({oVx:nPort, oVx:cSqlDate, Eval(oVx:bSqlDate, 5, 3, 2024), AllTrim(oVx:cIp)}, ;
           {3306, "DD/MM/AAAA", "05/03/2024", "127.0.0.1"}, "port, pattern and its date literals")
   oVx:cSqlDate := "AAAA-MM-DD"

   WriteDsnFile(cFolder, .T.)
   ADD_DSN("NEWDB1", "brivant", cPass, "MYSQL", "", "127.0.0.1")
   MemoWrit("NEWDB1.chk", "checked")
   FErase("MYSQL.MEM")
   FErase("MYSQL.CHK")
   CHECK(MYSQLINI(), "the first start connects")
   CHECK(File("MYSQL.CHK") .AND. File("MYSQL.MEM"), "and leaves its marker and saved settings")
   CHECK(!(cPass $ MemoRead("MYSQL.MEM")), "which hold no password in the clear")
   CHECK(oKit:ExistDB("cfgdb") .AND. oKit:ExistDB("empdb") .AND. oKit:ExistDB("newdb1"), "every data source's database is made")
   CHECK(!File("NEWDB1.chk"), "and a made database's marker is erased")
   CHECKEQ(oVx:cPass, cPass, "the settings are trimmed once connected")
   CHECK(MYSQLINI(), "a later start connects from the saved settings")
   CHECK(MYSQLCONECT(), "MYSQLCONECT with every database there")

   CHECK(!CHKSERVER("127.0.0.1", "brivant", "wrong", Val(cPort)), "CHKSERVER with a wrong password fails")
   CHECKEQ(oVx:cPass, "wrong", "after storing the values")
   CHECK(CHKSERVER("127.0.0.1", "brivant", cPass, Val(cPort)), "and with the right one connects")
   CHECK(!MYSQLRUN("10.1.2.3") .AND. !MYSQLRUN("localhost"), "no local service is started")
   CHECK(!MYCOPYDLL(), "no driver is copied")
   CHECK(MYSQLSERVER("10.1.2.3"), "a remote server needs no local one")

   // The company databases, and the definitions of their objects in the configuration database.
   oDb := OPENODBC(".")
   oDb:Execute("CREATE TABLE VXEMPRESA (EMP_CODIGO CHAR(2), EMP_BD CHAR(20), EMP_NOMBRE CHAR(40))")
   oDb:Execute("INSERT INTO VXEMPRESA VALUES ('01', 'empdb', 'Primera'), ('02', 'emp2db', 'Segunda')")
   oKit:CreateDB("emp2db")
   oDb:Execute("CREATE TABLE VXVISTAS (VIS_CODIGO CHAR(2), VIS_VISTA CHAR(20), VIS_DEFINE TEXT, VIS_NOMBRE CHAR(20))")
   oDb:Execute("INSERT INTO VXVISTAS VALUES ('01', 'UNO', 'SELECT 1 AS n\r\nFROM DUAL', 'Uno')")
   CHECK(EXISTTABLE("vxempresa", "cfgdb") .AND. !EXISTTABLE("nothing", "cfgdb"), "EXISTTABLE")
   CHECK(!EXISTTABLE("vxempresa", "noschema"), "in a missing schema")

   CHECK(SETVISTA("empdb", "DOS", "SELECT 2 AS n" + Chr(13) + Chr(10) + "FROM DUAL"), "SETVISTA")
   CHECKEQ(Query("empdb", "SELECT n FROM VIEW_DOS"), {{2}}, "the view answers")
   CHECK(!SETVISTA("empdb", "BAD", "SELECT FROM"), "a bad definition fails")
   CHECK(VISTAXEMP(, "01"), "VISTAXEMP")
   CHECKEQ({Query("empdb", "SELECT n FROM VIEW_UNO"), Query("emp2db", "SELECT n FROM VIEW_UNO")}, {{{1}}, {{1}}}, ;
           "in every company")

   Exec("empdb", "CREATE TABLE tt (n INT)")
   Exec("emp2db", "CREATE TABLE tt (n INT)")
   cText := "CREATE TRIGGER trg_a BEFORE INSERT ON tt FOR EACH ROW SET NEW.n = NEW.n + 1"
   CHECK(SETTRIG("empdb", cText, , "trg_a"), "SETTRIG")
   CHECK(SETTRIG("empdb", cText, , "trg_a"), "again: the old one is dropped first")
   Exec("empdb", "INSERT INTO tt VALUES (1)")
   CHECKEQ(Query("empdb", "SELECT n FROM tt"), {{2}}, "the trigger runs")
   CHECK(!SETTRIG("nodb", cText, , "trg_a"), "a missing database")
   CHECK(DELTRIGGER("empdb", "trg_a") .AND. !EXISTTRG("empdb", "trg_a"), "DELTRIGGER drops it once")
   CHECK(TRIGXEMP(cText, "trg_a"), "TRIGXEMP")
   CHECK(RESETTRG("empdb", "trg_a") .AND. RESETTRG("emp2db", "trg_a"), "in every company")

   oDb:Execute("CREATE TABLE VXMYFUNCPROC (FUN_DSN CHAR(20), FUN_CODIGO CHAR(4), FUN_NOMBRE CHAR(60), FUN_RETURN CHAR(20), FUN_COMENT CHAR(60), FUN_DEFINE TEXT)")
   oDb:Execute("INSERT INTO VXMYFUNCPROC VALUES ('empdb', 'F1', 'f_twice(x INT)', 'INT', 'it''s a \\ comment', 'RETURN x * 2;')")
   oDb:Execute("INSERT INTO VXMYFUNCPROC VALUES ('empdb', 'P1', 'p_one()', '', '', 'BEGIN SELECT 1; END')")
   oDb:Execute("INSERT INTO VXMYFUNCPROC VALUES ('emp2db', 'F1', 'f_twice(x INT)', 'INT', '', 'RETURN x * 3;')")
   CHECK(SETFUNC("empdb", , , "F1"), "SETFUNC makes a function")
   CHECK(SETFUNC("empdb", , , "F1"), "and makes it again")
   CHECKEQ(Query("empdb", "SELECT f_twice(4)"), {{8}}, "which answers")
   aRow := Query("information_schema", "SELECT ROUTINE_COMMENT FROM ROUTINES WHERE ROUTINE_SCHEMA='empdb' AND ROUTINE_NAME='f_twice'")
   CHECKEQ(aRow, {{"it's a \ comment"}}, "its comment escaped once")
   CHECK(SETFUNC("empdb", , , "P1") .AND. EXISTFUNC("empdb", "p_one", , .F.), "a procedure with its own BEGIN")
   CHECK(!SETFUNC("empdb", , , "ZZ"), "a code without a row does nothing")
   CHECK(FUNXEMP(, "F1"), "FUNXEMP")
   CHECKEQ(Query("emp2db", "SELECT f_twice(4)"), {{12}}, "each company its own definition")
   CHECK(DELFUNCION("emp2db", "f_twice") .AND. !RESETFUNC("emp2db", "f_twice"), "DELFUNCION drops it once")

   // Small tools.
   CHECK(!MDEBUG("x", "y", "z"), "MDEBUG is silent without oVx:lDebug")
   CHECK(MYSQLPRIVILEGIOS() .AND. SAVEINI(), "the two that only answer")
   MakeDir("from")
   MakeDir("from\sub")
   MakeDir("to")
   MemoWrit("from\a.txt", "new a")
   MemoWrit("from\sub\b.txt", "b")
   MemoWrit("to\a.txt", "old a")
   CHECK(COPYDIR("from", "to"), "COPYDIR")
   CHECKEQ({MemoRead("to\a.txt"), MemoRead("to\sub\b.txt")}, {"old a", "b"}, "copies the tree and keeps what is there")
   // An empty name would be the disk's root; a target inside the source would grow under the walk.
   CHECK(!COPYDIR("", "to") .AND. !COPYDIR("from", "") .AND. !COPYDIR(), "COPYDIR needs both folders")
   CHECK(!COPYDIR("from", "from") .AND. !COPYDIR("from", "FROM\sub\copy"), "nor into itself")
   CHECK(!File("from\sub\copy\a.txt") .AND. File("from\sub\b.txt"), "and left the source as it was")

   CLOSEALLDSN()
   AEval({"newdb1", "emp2db"}, {|c| oKit:Execute("DROP DATABASE IF EXISTS " + c)})
   CHECK(Len(Directory("TEMP\EXECUTE_*.SQL")) > 0, "the statements left their files")
RETURN NIL

FUNCTION Query(cDb, cSql)
RETURN MYOPENDATABASE(cDb, .F.):Query(cSql)

FUNCTION Exec(cDb, cSql)
RETURN MYOPENDATABASE(cDb, .F.):Execute(cSql)

#include "common.ch"
