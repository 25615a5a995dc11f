// The data-source writers on both roads: registration in the user's ODBC file, the server
// settings written back into the data-source file, the company data sources, and no password in
// any file that is written, shown or logged.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL cIni := GetEnv("ODBCINI"), oKit, o1, aList, cText, aCase

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS msnew")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   WriteRegistrationFile(cPort)
   oVx:cTypeBD := IIf(cRoad == "native", "MYSQL", "")
   oVx:cIp := "127.0.0.1"
   oVx:cLogin := "brivant"
   oVx:cPass := cPass
   oVx:cSqlDate := "AAAA-MM-DD"
   oVx:nPort := Val(cPort)

   oVx:lCreaDsn := .F.
   CHECK(MYCREATEDSN({"CFGDB", "brivant", cPass, "127.0.0.1", "cfgdb", "libmaodbc.so", "", Val(cPort), "MariaDB"}), ;
         "with registration off: true")
   CHECK(Empty(GETPVPROFSTRING("CFGDB", "Driver", "", cIni)), "and nothing written")

   oVx:lCreaDsn := .T.
   CHECK(MYCREADSN("127.0.0.1", "brivant", cPass, NIL, "cfgdb"), "registers the one named")
   CHECKEQ({GETPVPROFSTRING("CFGDB", "Driver", "", cIni), GETPVPROFSTRING("CFGDB", "Server", "", cIni), ;
            GETPVPROFSTRING("CFGDB", "Port", "", cIni), GETPVPROFSTRING("CFGDB", "Database", "", cIni), ;
            GETPVPROFSTRING("CFGDB", "User", "", cIni), GETPVPROFSTRING("CFGDB", "Option", "", cIni), ;
            GETPVPROFSTRING("ODBC Data Sources", "CFGDB", "", cIni)}, ;
           {"MariaDB", "127.0.0.1", cPort, "cfgdb", "brivant", "3", "MariaDB"}, "its section in the user's file")
   CHECK(Empty(GETPVPROFSTRING("EMPDB", "Driver", "", cIni)), "and no other")
   CHECK(MYCREADSN("127.0.0.1", "brivant", cPass), "registers every data source")
   CHECKEQ(GETPVPROFSTRING("EMPDB", "Database", "", cIni), "empdb", "the second one too")
   CHECKEQ(GETPVPROFSTRING("ODBC 32 bit Data Sources", "EMPDB", "", cIni), "MariaDB", "among the 32-bit ones")
   CHECKEQ({GETPVPROFSTRING("EMPDB", "SERVER", "", "VX\ODBC.INI"), GETPVPROFSTRING("EMPDB", "USER", "", "VX\ODBC.INI"), ;
            GETPVPROFSTRING("EMPDB", "SQLDATE", "", "VX\ODBC.INI")}, {"127.0.0.1", "brivant", "AAAA-MM-DD"}, ;
           "the server settings go back into the data-source file")
   CHECK(Empty(GETPVPROFSTRING("EMPDB", "PASS", "", "VX\ODBC.INI")), "but not the password")
   CHECK(!(cPass $ MemoRead(cIni)) .AND. !(cPass $ MemoRead("VX\ODBC.INI")), "neither file holds the password")

   // The older drivers' keys, and a driver that is not installed.
   CHECK(MYCREATEDSN({"OLD5", "brivant", cPass, "127.0.0.1", "cfgdb", "myodbc5.dll", "Old", 3306, "MariaDB"}), ;
         "a driver file with a 5")
   CHECKEQ({GETPVPROFSTRING("OLD5", "UID", "", cIni), GETPVPROFSTRING("OLD5", "DATABASE", "", cIni), ;
            GETPVPROFSTRING("OLD5", "Port", "none", cIni)}, {"brivant", "cfgdb", "none"}, "writes the short form")
   CHECK(!MYCREATEDSN({"NODRV", "brivant", cPass, "127.0.0.1", "x", "nothing.dll", "", 3306, "No Such Driver"}), ;
         "a driver that is not installed fails")
   CHECK(Empty(GETPVPROFSTRING("NODRV", "Driver", "", cIni)), "and registers nothing")

   // Through the registration: the driver reads the user's file, the password comes from oVx.
   oVx:cTypeBD := ""
   o1 := OPENODBC("<")
   IF CHECK(ValType(o1) == "O" .AND. o1:lSuccess, "the registered data source connects")
      o1:Execute("DROP TABLE IF EXISTS regt")
      o1:Execute("CREATE TABLE regt (t CHAR(4))")
      CHECK(o1:Execute("INSERT INTO regt VALUES ('" + Chr(241) + "')"), "writes")
      CHECKEQ(o1:QueryRow("SELECT LENGTH(t), t FROM regt"), {1, Chr(241) + "   "}, "in latin1")
   ENDIF
   CLOSEALLDSN()
   // A password written by hand into the data-source file is still read.
   WRITEPPROSTRING("EMPDB", "PASS", cPass, "VX\ODBC.INI")
   oVx:cPass := "wrong"
   PUTODBCINI("EMPDB", "MariaDB", "libmaodbc.so")
   CHECKEQ(GETPVPROFSTRING("EMPDB", "PASS", "", "VX\ODBC.INI"), cPass, "a hand-written password stays")
   CHECK(OPENODBC("<"):lSuccess, "and connects")
   CLOSEALLDSN()
   WRITEPPROSTRING("EMPDB", "PASS", NIL, "VX\ODBC.INI")
   oVx:cPass := cPass
   LOADDSN()
   oVx:cTypeBD := IIf(cRoad == "native", "MYSQL", "")

   // The list: ADD_DSN and the companies.
   aList := ADD_DSN("extra", "u", "p", "MYSQL", "", "srv", "extradb", "", "Extra", 3307, "MariaDB", "InnoDB")
   CHECKEQ(ATail(aList), {"EXTRA", "u", "p", "MYSQL", "", "srv", "extradb", "", "Extra", 3307, "MariaDB", "InnoDB", "srv"}, ;
           "ADD_DSN appends thirteen fields")
   CHECKEQ(Len(ADD_DSN("EXT")), Len(aList), "not when a name begins with it")
   CHECKEQ(Len(ADD_DSN("")), Len(aList), "nor without a name")
   o1 := OPENODBC(".")
   o1:Execute("DROP TABLE IF EXISTS VXEMPRESA")
   o1:Execute("CREATE TABLE VXEMPRESA (EMP_CODIGO CHAR(2), EMP_BD CHAR(20), EMP_DSN CHAR(20), EMP_NOMBRE CHAR(40), EMP_CLAVE CHAR(20), EMP_LOGIN CHAR(20))")
   o1:Execute("INSERT INTO VXEMPRESA VALUES ('01', 'emp1db', 'emp1', 'Primera', 'k1', 'ana'), ('02', 'emp2db', 'emp2', 'Segunda', '', '')")
   aList := DSNADDEMP()
   CHECKEQ(Len(aList), 4, "the file's two and one for each company")
   CHECKEQ({aList[3][1], aList[3][2], aList[3][3], aList[3][7], aList[3][9], aList[3][4]}, ;
           {"EMP1", "ANA", "K1", "EMP1DB", "PRIMERA", "MYSQL"}, "a company's own user and password")
   CHECKEQ({aList[4][2], aList[4][3], aList[4][7]}, {aList[1][2], aList[1][3], "EMP2DB"}, "else the first entry's")
   CLOSEALLDSN()

   // Reports and logs of statements that name a password.
   CHECK(MSGERRSQL("UPDATE VXUSUARIO SET USU_CLAVE='" + cPass + "' WHERE USU_CODIGO='01'", "Caso"), "MSGERRSQL answers true")
   cText := MemoRead("ERROR.SQL")
   CHECK("USU_CLAVE='********'" $ cText .AND. !(cPass $ cText) .AND. !("'01'" $ cText), "ERROR.SQL masks the literals")
   MSGERRSQL("INSERT INTO VXDATASET (DAT_NAME,DAT_GROUP,DAT_VALUE) VALUES ('SMTP_PASS','MAIL','" + cPass + "')")
   CHECK(!(cPass $ MemoRead("ERROR.SQL")), "a settings row that names a password is masked")
   MSGERRSQL("UPDATE VXDATASET SET DAT_VALUE='" + cPass + "' WHERE DAT_NAME = 'cClave' AND DAT_GROUP='MAIL'")
   CHECK(!(cPass $ MemoRead("ERROR.SQL")), "so is its update")
   MSGERRSQL("SELECT 'a''b' FROM x")
   CHECKEQ(MemoRead("ERROR.SQL"), "SELECT 'a''b' FROM x", "a statement without a password is kept whole")
   o1 := OPENODBC("<")
   o1:Execute("CREATE TABLE IF NOT EXISTS usr (usu_codigo CHAR(2), usu_clave CHAR(30))")
   o1:Execute("INSERT INTO usr (usu_codigo, usu_clave) VALUES ('01', '" + cPass + "')")
   CHECK(!o1:Execute("INSERT INTO nowhere (usu_clave) VALUES ('" + cPass + "')", "Caso", .F.), "a failing statement")
   IF cRoad == "native"
      CHECK(Len(Directory("TEMP\EXECUTE_*.SQL")) > 0, "leaves its statement files")
   ELSE
      CHECK(File("error.sql") .AND. File("TEMP\ODBC.ERR"), "leaves its error files")
      CHECK(!(cPass $ oVx:cMsgOdbc) .AND. "usu_clave" $ oVx:cMsgOdbc, "the driver's report masks it")
   ENDIF
   CHECKEQ(o1:QueryRow("SELECT usu_clave FROM usr"), {PadR(cPass, 30)}, "the statement itself was sent whole")
   CLOSEALLDSN()

   IF cRoad != "native"
      // CREATE DATABASE through the data source "master".
      WRITEPPROSTRING("master", "Driver", "MariaDB", cIni)
      WRITEPPROSTRING("master", "SERVER", "127.0.0.1", cIni)
      WRITEPPROSTRING("master", "PORT", cPort, cIni)
      CHECK(MS_CREATEDATABASE("msnew") .AND. oKit:ExistDB("msnew"), "MS_CREATEDATABASE makes the database")
      CHECK(!MS_CREATEDATABASE("msnew"), "and reports when it cannot")
      CHECK(!MS_CREATEDATABASE("x; DROP DATABASE cfgdb"), "a name that is not plain is refused")
      CHECK(oKit:ExistDB("cfgdb"), "and nothing else ran")
      oKit:Execute("DROP DATABASE msnew")
   ENDIF
   oVx:aCamposOpc := {{"T", "F", "1 Uno", 0}}
   OPENODBC(".")
   OPENODBC("<")
   CLOSEODBC("CFGDB")
   CHECKEQ(Len(oVx:aCamposOpc), 1, "closing another data source keeps the field options")
   CLOSEODBC("EMPDB")
   CHECKEQ(oVx:aCamposOpc, {}, "closing the company's empties them")
   CHECKEQ(FilesHolding(".", cPass), {}, "no file written holds the password")
RETURN NIL

// VX\ODBC.INI for the registration: the driver's file and display name, no password.
FUNCTION WriteRegistrationFile(cPort)
   LOCAL cText := "", cName, aNames := {"CFGDB", "EMPDB"}, n
   FOR n := 1 TO 2
      cName := aNames[n]
      cText += "[" + cName + "]" + Chr(13) + Chr(10) + "SERVER=localhost" + Chr(13) + Chr(10) + ;
               "USER=brivant" + Chr(13) + Chr(10) + "TYPE=MYSQL" + Chr(13) + Chr(10) + ;
               "DATABASE=" + Lower(cName) + Chr(13) + Chr(10) + "DRIVER=libmaodbc.so" + Chr(13) + Chr(10) + ;
               "NAME=MariaDB" + Chr(13) + Chr(10) + "PORT=" + cPort + Chr(13) + Chr(10)
   NEXT
   MemoWrit("VX\ODBC.INI", cText + Chr(13) + Chr(10))
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
RETURN LOADDSN()

// The files under a folder whose text holds the secret.
FUNCTION FilesHolding(cDir, cSecret)
   LOCAL aFound := {}, aFile, aFiles := Directory(cDir + "\*.*", "D"), n
   FOR n := 1 TO Len(aFiles)
      aFile := aFiles[n]
      IF aFile[1] == "." .OR. aFile[1] == ".."
         LOOP
      ENDIF
      IF "D" $ aFile[5]
         AEval(FilesHolding(cDir + "\" + aFile[1], cSecret), {|c| AAdd(aFound, c)})
      ELSEIF cSecret $ MemoRead(cDir + "\" + aFile[1])
         AAdd(aFound, cDir + "\" + aFile[1])
      ENDIF
   NEXT
RETURN aFound

#include "common.ch"
