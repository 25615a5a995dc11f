// The table check over counter and integer keys on both roads: a counter key that the check made
// itself, and one that was there before it, stay counters and are left alone by every later run;
// an integer column whose server shows no display width is not changed; a column that must change
// next to a counter does not touch the counter.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, cIni, n

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0030', 'MADE', '<', '01', 'ID', 'Hecha', '', 0), " + ;
                "('0031', 'FOUND', '<', '01', 'ID', 'Hallada', '', 0), ('0032', 'PLAIN', '<', '01', '', 'Llana', '', 0), " + ;
                "('0033', 'KEYED', '<', '01', 'K', 'Clave', '', 0)")
   oKit:Execute("CREATE TABLE empdb.found (ID INT(10) NOT NULL AUTO_INCREMENT PRIMARY KEY, NAME CHAR(10))")
   oKit:Execute("CREATE TABLE empdb.plain (N INT, NAME CHAR(10))")
   oKit:Execute("CREATE TABLE empdb.keyed (K CHAR(5) NOT NULL PRIMARY KEY, NAME CHAR(10))")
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
   oVx:cPass := cPass
   oVx:cDsnDicc := "CFGDB"
   MakeDir("SCRIPT")
   // The dictionary's structures, and for PLAIN the database's as a server without display widths
   // shows it.
   MemoWrit("SCRIPT\MYLOADSTRUCT.SCR", "FUNCTION Main(cTable)" + Chr(13) + Chr(10) + ;
            "   DO CASE" + Chr(13) + Chr(10) + ;
            "   CASE cTable == 'MADE'" + Chr(13) + Chr(10) + ;
            "      RETURN {{'ID', 'N', 10, 0, 'AUTO_INCREMENT PRIMARY KEY'}, {'NAME', 'C', 10, 0, ''}}" + Chr(13) + Chr(10) + ;
            "   CASE cTable == 'FOUND'" + Chr(13) + Chr(10) + ;
            "      RETURN {{'ID', 'N', 10, 0, ''}, {'NAME', 'C', oVx:nFoundName, 0, ''}}" + Chr(13) + Chr(10) + ;
            "   CASE cTable == 'KEYED'" + Chr(13) + Chr(10) + ;
            "      RETURN {{'K', 'C', 10, 0, 'PRIMARY KEY'}, {'NAME', 'C', 10, 0, ''}}" + Chr(13) + Chr(10) + ;
            "   ENDCASE" + Chr(13) + Chr(10) + ;
            "RETURN {{'N', 'I', 10, 0, ''}, {'NAME', 'C', 10, 0, ''}}" + Chr(13) + Chr(10))
   MemoWrit("SCRIPT\MYSQLSTRUCT.SCR", "FUNCTION Main(cTable)" + Chr(13) + Chr(10) + ;
            "   IF cTable == 'PLAIN'" + Chr(13) + Chr(10) + ;
            "      RETURN {{'N', 'I', 0, 0}, {'NAME', 'C', 10, 0}}" + Chr(13) + Chr(10) + ;
            "   ENDIF" + Chr(13) + Chr(10) + ;
            "   IF cTable == 'KEYED'" + Chr(13) + Chr(10) + ;
            "      RETURN {{'K', 'C', 5, 0}, {'NAME', 'C', 10, 0}}" + Chr(13) + Chr(10) + ;
            "   ENDIF" + Chr(13) + Chr(10) + ;
            "RETURN NIL" + Chr(13) + Chr(10))
   oVx:nFoundName := 10

   // A counter key that the check creates
   oVx:cMemoSql := ""
   CHECKEQ(CHECKTABLE("MADE"), NIL, "creates the table")
   CHECKEQ(Extra(cScript, cFolder, "made", "ID"), "auto_increment", "with its counter key")
   FOR n := 1 TO 2
      oVx:cMemoSql := ""
      CHECKTABLE("MADE")
      CHECKEQ(oVx:cMemoSql, "", "run " + LTrim(Str(n + 1)) + " changes nothing")
      CHECKEQ(Extra(cScript, cFolder, "made", "ID"), "auto_increment", "and the key stays a counter")
   NEXT

   // A counter key that was there before
   oVx:cMemoSql := ""
   CHECKTABLE("FOUND")
   CHECKEQ(oVx:cMemoSql, "", "a whole-number column over an existing counter is left alone")
   CHECKEQ(Extra(cScript, cFolder, "found", "ID"), "auto_increment", "the counter stays")
   oVx:nFoundName := 20
   CHECKTABLE("FOUND")
   CHECK(At("ALTER TABLE FOUND CHANGE NAME NAME CHAR(20)", oVx:cMemoSql) > 0 .AND. At("CHANGE ID", oVx:cMemoSql) == 0, ;
         "a wider name changes the name only: " + oVx:cMemoSql)
   oKit:Execute("INSERT INTO empdb.found (NAME) VALUES ('a'), ('b')")
   CHECKEQ(Client(cScript, cFolder, "SELECT MAX(ID) FROM empdb.found"), "2", "inserts still number themselves")

   // An integer column without display width
   oVx:cMemoSql := ""
   CHECKTABLE("PLAIN")
   CHECKEQ(oVx:cMemoSql, "", "an integer column is not realigned by its display width")

   // A wider key column, with the database's structure from the installation's script: natively
   // the key clause it already has is dropped and the column widens, still the key; through ODBC
   // a change that names the key is left out while the table has one
   oVx:cMemoSql := ""
   CHECKTABLE("KEYED")
   IF cRoad == "native"
      CHECK(At("ALTER TABLE KEYED CHANGE K K CHAR(10)", oVx:cMemoSql) > 0 .AND. At("PRIMARY", oVx:cMemoSql) == 0, ;
            "the key column widens: " + oVx:cMemoSql)
      CHECKEQ(Client(cScript, cFolder, "SELECT CONCAT(CHARACTER_MAXIMUM_LENGTH, COLUMN_KEY) FROM information_schema.COLUMNS " + ;
                     "WHERE TABLE_SCHEMA='empdb' AND TABLE_NAME='keyed' AND COLUMN_NAME='K'"), "10PRI", "and stays the key")
   ELSE
      CHECK(At("CHANGE K", oVx:cMemoSql) == 0, "a change naming the key is left out: " + oVx:cMemoSql)
   ENDIF
   CLOSEALLDSN()
RETURN NIL

// What the mariadb client reads: the first line of the answer.
FUNCTION Client(cScript, cFolder, cSql)
   LOCAL cOut := cFolder + "/keys_answer.txt"
   FErase(cOut)
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "' + cSql + '"')
RETURN FirstLine(MemoRead(cOut))

FUNCTION Extra(cScript, cFolder, cTable, cColumn)
RETURN Lower(Client(cScript, cFolder, "SELECT EXTRA FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='empdb' AND TABLE_NAME='" + ;
                    cTable + "' AND COLUMN_NAME='" + cColumn + "'"))

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
