// The dictionary's connection on a native installation: a refused one loads the installation's
// MYSQL.HRB module, runs the server set-up and connects again; when that fails too, it says so.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, oDb

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0006', 'GOODS', '<', '01', 'ID', 'Goods', 'Good', 0)")
   WriteDsnFile(cFolder, .F.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   oVx:cPass := cPass
   oVx:cDsnDicc := "CFGDB"
   // The installation's module, in the text form of stored scripts
   MemoWrit("MYSQL.HRB", "FUNCTION HRBMARK" + Chr(1) + Chr(13) + Chr(10) + "  2" + Chr(1) + "'loaded'" + Chr(13) + Chr(10))

   // A connection at the first try needs no set-up
   CHECK(LOADTABLAS() .AND. GETDSN("goods") == "EMPDB", "reads the table list")
   CHECKEQ(Type("HRBMARK()"), "U", "without loading the module")
   RELEASETABLES()
   CLOSEALLDSN()

   // The server dropped the native connection: the first open fails, the set-up mends it
   oDb := MYOPENDATABASE("empdb", .F.)
   CHECK(oKit:Execute("KILL " + AllTrim(Str(oDb:QueryData("SELECT CONNECTION_ID()")))), "the server drops the connection")
   CHECK(LOADTABLAS(), "the table list is read after the set-up")
   CHECKEQ(GETDSN("goods"), "EMPDB", "with the installation's tables")
   CHECKEQ(&("HRBMARK()"), "loaded", "the module was loaded on the way")

   // A server that refuses the login: the set-up runs, the second try fails and says so
   RELEASETABLES()
   CLOSEALLDSN()
   MYSQLCLOSEDATABASE()
   oVx:cPass := "wrong"
   LOADTABLAS()
   CHECKEQ({Len(GETTABLES()), GETDSN("goods", .F., .F.)}, {5, ""}, "without a connection the built-in rows alone")
RETURN NIL

#include "common.ch"
