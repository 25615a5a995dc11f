// OPENTABLE and the query functions on both roads, with a dictionary made here: tables by name
// through the dictionary, structure-only opens, exclusion filters, renames, the connection
// override, single values, next codes, updates and deletes that report their failures.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, cIni, o, oCon, cErr, lSaveSql
   LOCAL cType, aGot, nAt, cEngine

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0006', 'GOODS', '<', '01', 'ID', 'Artículos', 'Artículo', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXCAMPOS (CAM_TABLE CHAR(20), CAM_NAME CHAR(20), CAM_TYPE CHAR(1), CAM_LEN INT, CAM_DEC INT, CAM_DESCRI CHAR(40), CAM_ZERO TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXCAMPOS VALUES ('GOODS', 'NUM', 'C', 4, 0, 'Número;de artículo', 1)")
   oKit:Execute("CREATE TABLE empdb.goods (id INT PRIMARY KEY, code CHAR(6), name VARCHAR(20), num CHAR(4))")
   oKit:Execute("INSERT INTO empdb.goods VALUES (1, 'B', 'first', '0001'), (2, 'A', 'second', '0009'), (3, 'B', 'third', '0002')")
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
   MemoWrit("SCRIPT\SQLMSGERR.SCR", "FUNCTION Main(cSql)" + Chr(13) + Chr(10) + "   oVx:cSqlErr := cSql" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))

   // CHKSQL
   cErr := ""
   CHECK(!CHKSQL("SELECT 1", @cErr) .AND. cErr == "Sentencia SQL requiere Tabla ", "a statement without a table")
   oVx:lChkSql := .F.
   CHECK(CHKSQL("SELECT nope FROM goods", @cErr), "checking off: any statement with a table passes")
   oVx:lChkSql := .T.
   CHECK(CHKSQL("SELECT id FROM goods", @cErr), "a statement that opens")
   // Natively the server's text comes back; through ODBC the table clears the driver's report as
   // it is made, so only the failure is seen.
   CHECK(!CHKSQL("SELECT nope FROM goods", @cErr) .AND. (cRoad != "native" .OR. "nope" $ cErr), "one that does not, with the server's text")
   oVx:lChkSql := .F.

   // Opening
   o := OPENTABLE("goods")
   CHECKEQ({o:ClassName(), o:RecCount(), o:lFound, o:cSingular, oVx:cSql, o:nHandler > 0}, ;
           {"TTABLE", 3, .T., "Artículo", "SELECT * FROM goods", .T.}, "a table by name through the dictionary")
   o:End()
   CHECKEQ(OPENTABLE("nowhere"), NIL, "a table outside the dictionary gives nothing")
   o := OPENTABLE("SELECT * FROM goods ORDER BY id", .F.)
   CHECKEQ({o:RecCount(), Len(o:aFields), oVx:cSql}, {0, 4, "SELECT * FROM goods ORDER BY id LIMIT 0"}, "only the structure")
   o:End()
   // On MySQL a structure-only open whose condition brought its rows keeps the query that gave
   // them: reading it again gives them again.
   cEngine := oVx:cTypeDB
   oVx:cTypeDB := "MYSQL"
   o := OPENTABLE("SELECT * FROM goods WHERE id = 2", .F.)
   o:Reload()
   CHECKEQ({o:RecCount(), AllTrim(o:NAME), o:cSql}, {1, "second", "SELECT * FROM goods WHERE id = 2"}, "a condition's rows read again")
   o:End()
   oVx:cTypeDB := cEngine
   // The dialect rewrite: MySQL's text stands; another engine's goes through MYSQLTOMSQL while
   // oVx:lBuildLimitSql is on, and is left as it is while it is off
   MemoWrit("SCRIPT\MYSQLTOMSQL.SCR", "FUNCTION Main(cSql, cType)" + Chr(13) + Chr(10) + "RETURN StrTran(cSql, 'LIMIT 1', '') + ' -- ' + cType" + Chr(13) + Chr(10))
   oVx:lMySqlToMsql := .T.
   CHECKEQ({BUILDLIMIT("SELECT a FROM t LIMIT 1", "MYSQL"), BUILDLIMIT("SELECT a FROM t LIMIT 1", "MSSQL")}, ;
           {"SELECT a FROM t LIMIT 1", "SELECT a FROM t  -- MSSQL"}, "rewritten for another engine")
   oVx:lBuildLimitSql := .F.
   CHECKEQ({BUILDLIMIT("SELECT a FROM t LIMIT 1", "MSSQL"), oVx:lBuildLimitSql}, {"SELECT a FROM t LIMIT 1", .F.}, "not while switched off")
   oVx:lBuildLimitSql := .T.
   oVx:lMySqlToMsql := .F.
   // SQLSELECTCLASS in BRIVANT.INI puts every query through the installation's VXSQLSELECTCLASS,
   // whose object may give another statement
   MemoWrit("BRIVANT.INI", "SQLSELECTCLASS=.T." + Chr(13) + Chr(10))
   MemoWrit("SCRIPT\VXSQLSELECTCLASS.SCR", "FUNCTION Main(cSql, cTable)" + Chr(13) + Chr(10) + ;
            "   LOCAL o := TVar():New()" + Chr(13) + Chr(10) + "   o:cSqlNew := StrTran(cSql, 'ORDER BY id', 'ORDER BY id DESC')" + Chr(13) + Chr(10) + "RETURN o" + Chr(13) + Chr(10))
   oVx:lSqlSelectClass := NIL
   o := OPENTABLE("SELECT * FROM goods ORDER BY id")
   CHECKEQ({oVx:lSqlSelectClass, o:RecCount() > 1 .AND. o:ID > 1}, {.T., .T.}, "the key is read and the script's statement used")
   o:End()
   oVx:lSqlSelectClass := .F.
   FErase("BRIVANT.INI")
   SETEXCLUYE("goods", "code='B'")
   o := OPENTABLE("SELECT * FROM goods ORDER BY id LIMIT 5")
   CHECKEQ({o:RecCount(), oVx:cSql, oVx:lExcluye}, {1, "SELECT * FROM goods WHERE ( NOT code='B')  ORDER BY id LIMIT 5", .T.}, ;
           "the exclusion filter before the order, the limit last")
   o:End()
   o := OPENTABLE("SELECT * FROM goods", , , , .F.)
   CHECKEQ(o:RecCount(), 3, "unless switched off")
   o:End()
   // The query library's own queries leave the filters on for the next open: a count, an update,
   // and an open that gives nothing
   COUNT("goods")
   SQLUPDATE("goods", "name", "second", "id = 2")
   OPENTABLE("nowhere")
   o := OPENTABLE("SELECT * FROM goods")
   CHECKEQ({oVx:lExcluye, o:RecCount()}, {.T., 1}, "the filter still holds after COUNT and SQLUPDATE")
   o:End()
   CHECKEQ(GETEXCLUYE("GOODS")[2], "code='B'", "the registered filter")
   SETEXCLUYE("goods", "")
   CHECKEQ({BUILDEXCLUYE("SELECT * FROM t WHERE a=1", "x=2"), BUILDEXCLUYE("SELECT * FROM t LIMIT 3", "x=2"), ;
            BUILDEXCLUYE("SELECT * FROM t WHERE n=' ORDER BY '", "x=2", " "), BUILDEXCLUYE("SELECT * FROM t WHERE x=2", "x=2")}, ;
           {"SELECT * FROM t WHERE ( NOT x=2) AND a=1", "SELECT * FROM t WHERE  NOT x=2 LIMIT 3", ;
            "SELECT * FROM t WHERE ( x=2) AND n=' ORDER BY '", "SELECT * FROM t WHERE x=2"}, "filters as text")
   CHECKEQ(BUILDEXCLUYE("SELECT * FROM t WHERE n='a x=2'", "x=2"), "SELECT * FROM t WHERE ( NOT x=2) AND n='a x=2'", ;
           "a value holding the filter's text does not switch it off")
   // A backslash ends nothing outside MySQL: the literal 'C:\' closes and the words after it count.
   cType := oVx:cTypeBD
   aGot := {}
   FOR nAt := 1 TO 3
      oVx:cTypeBD := {"ADS", "MSSQL", "MYSQL"}[nAt]
      AAdd(aGot, {BUILDEXCLUYE("SELECT 'C:\' AS p FROM t ORDER BY p", "x=2"), GETSQLWHERE("SELECT * FROM t WHERE p='C:\' ORDER BY p")})
   NEXT
   oVx:cTypeBD := cType
   CHECKEQ(aGot, {{"SELECT 'C:\' AS p FROM t WHERE ( NOT x=2)  ORDER BY p", " WHERE p='C:\'"}, ;
                  {"SELECT 'C:\' AS p FROM t WHERE ( NOT x=2)  ORDER BY p", " WHERE p='C:\'"}, ;
                  {"SELECT 'C:\' AS p FROM t ORDER BY p WHERE  NOT x=2", " WHERE p='C:\' ORDER BY p"}}, ;
           "literals that end in a backslash, by engine")
   CHECKEQ(SETFIELDAS("SELECT name FROM t WHERE name='name'", {{"nombre", "name"}}), ;
           "SELECT nombre AS name FROM t WHERE nombre='name'", "renames leave literals alone")
   oCon := OPENODBC("EMPDB")
   SETDBSERVER(oCon)
   o := OPENTABLE("goods")
   CHECK(o:oOdbc == oCon .AND. GETDBSERVER() == NIL, "the override is used once")
   o:End()

   // Single values
   CHECKEQ({AllTrim(SQLGET("goods", "name", "id=2")), AllTrim(oVx:aRow[1]), Len(oVx:aQuery)}, {"second", "second", 1}, "one value")
   CHECKEQ(SQLGET("goods", "id"), 1, "without a condition the smallest")
   CHECKEQ({SQLGET("goods", "id", "id=99"), oVx:aRowEmpty[1]}, {0, 0}, "nothing found gives the empty value")
   CHECKEQ({COUNT("goods"), COUNT("goods", "   "), COUNT("goods", "code='B'"), COUNT("goods", "WHERE code='A'")}, {3, 3, 2, 1}, "counts")
   CHECKEQ({SQLGETMAX("goods", "id"), SQLGETMIN("goods", "id"), SQLGETMAX("goods", "id", , 1)}, {3, 1, 2}, "largest, smallest, one below")
   CHECK(" DESC LIMIT          1" $ oVx:cSql, "the look back's count as STR writes it: " + oVx:cSql)
   CHECKEQ({ISFIELDZERO("goods", "num"), ISFIELDZERO("goods", "code")}, {.T., .F.}, "zero-padded codes")
   CHECKEQ({SQLINCREMENTAL("goods", "num"), SQLINCREMENTAL("goods", "id"), SQLINCREMENTAL("goods", "id", , , 10)}, {"0010", 4, 10}, "next codes")
   CHECKEQ({VXINCREMENTAL(), VXINCREMENTAL("A-0099"), VXINCREMENTAL("000-009"), VXINCREMENTAL("  "), VXINCREMENTAL("7", .F.)}, ;
           {"000-002", "A-0100", "000-010", "01", "8"}, "VXINCREMENTAL")
   CHECKEQ({VXMAX(NIL, 2), VXMAX(3, 2), VXMAX("A", "B")}, {2, 3, "B"}, "VXMAX")
   CHECKEQ(INCREMENTAL("goods", "num"), "0010", "INCREMENTAL")
   CHECKEQ({SQLFIELDLEN("goods", "code"), FIELDLABEL("goods", "num")}, {6, "Número" + Chr(13) + Chr(10) + "de artículo"}, "length and label")
   CHECKEQ(SELECTFROM("goods", .F., "ID,NAME"), "goods.CODE,goods.NUM", "the columns but some")

   // Writing
   CHECK(SQLUPDATE("goods", "name", "it's", "id=1"), "updates")
   CHECKEQ(AllTrim(SQLGET("goods", "name", "id=1")), "it's", "the value written")
   CHECK(SQLUPDATE("goods", {"code", "name"}, {"Z", "two"}, "id=1"), "two columns")
   CHECK(!SQLUPDATE("goods", "nope", "x", "id=1"), "a failing update is false")
   CHECK(!SQLUPDATE("goods", "", "x"), "no field, no update")
   CHECK(SQLPUT("goods", "name", "put", "id=1") .AND. AllTrim(SQLGET("goods", "name", "id=1")) == "put", "SQLPUT")
   CHECK(!SQLPUT("goods", "name", "put", "id=99"), "SQLPUT without rows")
   CHECK(SQLDELETE("goods", "id=3") .AND. COUNT("goods") == 2, "deletes")
   CHECK(!SQLDELETE("goods", "nope=1"), "a failing delete is false")
   // The trace gets the table, its data source and the seconds, with the script tracer off
   MemoWrit("SCRIPT\VXTRAZASQL.SCR", "FUNCTION Main(cSql, xTable, cDsn, nSeconds)" + Chr(13) + Chr(10) + ;
            "   AAdd(oVx:aTraced, {Left(cSql, 6), xTable, Lower(cDsn), ValType(nSeconds), oVx:lTracer})" + Chr(13) + Chr(10) + ;
            "RETURN NIL" + Chr(13) + Chr(10))
   oVx:aTraced := {}
   oVx:lTracer := .T.
   oVx:lTracerSql := .T.
   SQLUPDATE("goods", "name", "put", "id=1")
   SQLDELETE("goods", "id=99")
   SQLUPDATE_JOIN("goods", "INNER JOIN goods g ON g.id = goods.id", "goods.name", "put", "g.id=1")
   oVx:lTracerSql := .F.
   oVx:lTracer := .F.
   FErase("SCRIPT\VXTRAZASQL.SCR")
   CHECKEQ(oVx:aTraced, {{"UPDATE", "goods", "empdb", "N", .F.}, {"DELETE", "goods", "empdb", "N", .F.}, ;
                         {"UPDATE", "goods", "empdb", "N", .F.}}, "what the trace gets")
   // A trace script that ends tracing ends it, and what it sends itself is not traced
   FErase("VXXBASE\VXTRAZASQL.ZXB")
   SHUTDOWNSCR("VXTRAZASQL")
   MemoWrit("SCRIPT\VXTRAZASQL.SCR", "FUNCTION Main(cSql)" + Chr(13) + Chr(10) + ;
            "   AAdd(oVx:aTraced, Left(cSql, 6))" + Chr(13) + Chr(10) + ;
            "   SQLDELETE('goods', 'id=98')" + Chr(13) + Chr(10) + ;
            "   oVx:lTracerSql := .F." + Chr(13) + Chr(10) + ;
            "RETURN NIL" + Chr(13) + Chr(10))
   oVx:aTraced := {}
   oVx:lTracerSql := .T.
   SQLUPDATE("goods", "name", "put", "id=1")
   SQLDELETE("goods", "id=99")
   FErase("SCRIPT\VXTRAZASQL.SCR")
   FErase("VXXBASE\VXTRAZASQL.ZXB")
   SHUTDOWNSCR("VXTRAZASQL")
   CHECKEQ({oVx:aTraced, oVx:lTracerSql}, {{"UPDATE"}, .F.}, "the trace ends where its script ended it")
   // An installation without a trace script traces nothing, and says nothing of it
   oVx:lTracerSql := .T.
   CHECK(SQLUPDATE("goods", "name", "put", "id=1") .AND. ;
         SQLUPDATE_JOIN("goods", "INNER JOIN goods g ON g.id = goods.id", "goods.name", "put", "g.id=1"), ;
         "statements go on without a trace script")
   oVx:lTracerSql := .F.
   lSaveSql := oVx:lSaveSqlFile
   oVx:lSaveSqlFile := .T.
   SQLDELETE("goods", "id=77 AND code='a longer condition'")
   SQLDELETE("goods", "id=78")
   CHECKEQ(MemoRead("TEMP\SQLDELETE_goods.SQL"), "DELETE FROM goods WHERE id=78", "the last statement, alone")
   oVx:lSaveSqlFile := lSaveSql
   CHECK(!TABLEDELETE("goods", ""), "TABLEDELETE needs a condition")
   CHECK(!TABLEDELETE("goods", "nope=1"), "and reports its failure")
   CHECK(TABLEDELETE("goods", "id=2") .AND. COUNT("goods") == 1, "TABLEDELETE")
   CHECKEQ(ASQL("SELECT id, code FROM goods ORDER BY id"), {{1, "Z     "}}, "rows as arrays")
   CHECKEQ({ASQL("SELECT nope FROM goods"), oVx:lErrorSql}, {{}, .T.}, "a bad statement gives none")
   CHECKEQ(ATABLE("SELECT id, code FROM goods"), {"1 Z"}, "rows as texts")
   // The zero-padded lists go with the company connection, and are read again after it
   CHECKEQ({ISFIELDZERO("goods", "num"), FIELDZERO("goods", "num")}, {.T., .T.}, "zero-padded before")
   oKit:Execute("UPDATE cfgdb.VXCAMPOS SET CAM_ZERO = 0 WHERE CAM_NAME = 'NUM'")
   CHECK(CLOSEODBC("EMPDB"), "the company connection closes")
   CHECKEQ({ISFIELDZERO("goods", "num"), FIELDZERO("goods", "num")}, {.F., .F.}, "read again after it closed")
   CLOSEALLTABLE()
   CLOSEALLDSN()
RETURN NIL

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
