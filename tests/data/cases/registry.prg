// The connection registry on both roads: symbolic names, one connection a name, the saved
// password when the data-source file has none, closing, and a refused connection.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, o1, o2, cIni

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS newone")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   WriteDsnFile(cFolder, .F.)
   IF cRoad == "native"
      oVx:cTypeBD := "MYSQL"
      MYSQLINI(.T.)
   ELSE
      oVx:cTypeBD := ""
      cIni := MemoRead(GetEnv("ODBCINI"))
      cIni += Chr(10) + OdbcSection("cfgdb", cPort) + OdbcSection("empdb", cPort)
      MemoWrit(GetEnv("ODBCINI"), cIni)
      oVx:cLogin := "brivant"
   ENDIF
   oVx:cPass := cPass // as the saved server settings give it

   o1 := OPENODBC("<")
   IF !CHECK(ValType(o1) == "O" .AND. o1:lSuccess, "connects without a password in the file")
      RETURN NIL
   ENDIF
   CHECK(OPENODBC("") == o1 .AND. OPENODBC("empdb") == o1 .AND. OPENODBC(" EMPDB ") == o1, "one connection for the name and its symbols")
   o2 := OPENODBC(".")
   CHECK(!(o2 == o1) .AND. o2:lSuccess, "the configuration data source")
   CHECKEQ(COUNTOPENODBC(), 2, "two cached")
   CHECKEQ(GETALLODBC()[1][1], "EMPDB", "by name in upper case")
   CHECKEQ(o1:cType, "MYSQL", "the entry's type")
   CHECK(o1:Execute("CREATE TABLE IF NOT EXISTS reg (n INT, t CHAR(8))"), "runs a statement")
   CHECK(o1:Execute("INSERT INTO reg VALUES (7, 'a''b\\c')"), "and another")
   CHECKEQ(o1:QueryRow("SELECT n, t FROM reg"), {7, "a'b\c   "}, "on its own database")
   CHECK(o1:File("REG"), "finds its table in any case")
   IF cRoad == "native"
      CHECK(!o2:File("reg"), "and not in another data source")
   ENDIF
   CHECK(!o1:Execute("INSERT INTO nothing VALUES (1)", "Case", .F.), "a failing statement is false")

   CHECK(CLOSEODBC("EMPDB"), "closes one")
   CHECK(!CLOSEODBC("EMPDB"), "only once")
   CHECKEQ(COUNTOPENODBC(), 1, "one left")
   CHECK(!(OPENODBC("<") == o1), "opened again, a new connection")
   CLOSEALLDSN()
   CHECKEQ(COUNTOPENODBC(), 0, "all closed")

   oVx:cDsnData := ""
   CHECKEQ(OPENODBC(""), NIL, "no name at all")
   oVx:cDsnData := "EMPDB"

   IF cRoad == "native"
      oVx:lCreateDB := .F.
      o1 := OPENODBC("newone")
      CHECK(o1:lOpen .AND. oVx:lCreateDB .AND. oKit:ExistDB("newone"), "a data source's missing database is made")
      oKit:Execute("DROP DATABASE newone")
      oVx:lCreateDB := .F.
      CHECKEQ({OPENODBC(Replicate("N", 70)), oVx:lCreateDB}, {NIL, .F.}, "a database the server cannot make is not reported made")
   ELSE
      oVx:cPass := "wrong"
      o1 := OPENODBC("nowhere")
      CHECK(ValType(o1) == "O" .AND. !o1:lSuccess, "a refused connection reports false")
      CHECK(!Empty(oVx:cMsgOdbc) .AND. o1:IsError(), "with the driver's report")
      CHECK(!(cPass $ MemoRead("TEMP\ODBC.ERR")), "which holds no password")
      CHECK(!o1:Execute("SELECT 1"), "and runs nothing")
      CHECKEQ(COUNTOPENODBC(), 0, "nor is it kept")
      o1 := OPENODBC("<")
      CHECK(!o1:lSuccess, "refused with the wrong password")
      oVx:cPass := cPass
      o2 := OPENODBC("<")
      CHECK(o2:lSuccess .AND. !(o2 == o1), "the next call tries again and connects")
      CHECKEQ({o2:cUser, o2:cPassword}, {"brivant", cPass}, "with its user and password")
      oVx:cMsgOdbc := ""
      CHECKEQ(o2:QueryRow("SELECT n FROM reg WHERE n = 0"), {}, "a query without rows gives no row")
      CHECKEQ(ATail(o2:aErrors)[1] + ": " + ATail(o2:aErrors)[3], "TOdbc:Query(): No data reported by the query", "and says so")
   ENDIF
   CLOSEALLDSN()
RETURN NIL

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
