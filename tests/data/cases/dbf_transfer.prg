// Rows between the server's tables and DBF files on both roads: a table copied to a DBF file and
// read back, DBF records brought in by key (keys holding quotes and backslashes), a table
// recovered from its DBF copy with its trace, records appended, and values converted for fields.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, cIni, o, a, cLog

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0001', 'ITEMS', '<', '01', 'CODE', 'Artículos', 'Artículo', 0), " + ;
                "('0002', 'COPIA', '<', '01', '', 'Copia', 'Copia', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXCAMPOS (CAM_TABLE CHAR(20), CAM_NAME CHAR(20), CAM_TYPE CHAR(1), CAM_LEN INT, CAM_DEC INT, CAM_DESCRI CHAR(40), CAM_ZERO TINYINT)")
   oKit:Execute("CREATE TABLE empdb.items (code CHAR(6) PRIMARY KEY, name VARCHAR(30), price DECIMAL(10,2), made DATE, notes TEXT)")
   oKit:Execute("INSERT INTO empdb.items VALUES ('A1', 'uno', 1.50, '2024-01-31', 'nota'), ('Z9', 'dos ñ', -3.25, '2023-12-01', '')")
   oKit:Execute("CREATE TABLE empdb.copia (code CHAR(6), name VARCHAR(30), price DECIMAL(10,2))")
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
   MakeDir("TEMP")

   // Values for DBF fields.
   CHECKEQ({CHECKFIELD("2024-02-29", "D"), CHECKFIELD("20240229", "D"), CHECKFIELD("5.5", "N"), CHECKFIELD(1, "L"), ;
            CHECKFIELD("ñ", "C"), CHECKFIELD("ñ", "C", .T.), CHECKFIELD("  m  ", "M", .T.), CHECKFIELD(NIL, "C")}, ;
           {SToD("20240229"), SToD("20240229"), 5.5, .T., Chr(164), "ñ", "m", ""}, "CHECKFIELD")

   // A table's rows into a new DBF file, read back.
   o := OPENTABLE("SELECT * FROM items ORDER BY code")
   CHECK(COPYTODBF(o, "OUT.DBF"), "COPYTODBF")
   a := DBFTOARRAY("OUT.DBF")
   CHECKEQ({Len(a), AllTrim(a[1][1]), AllTrim(a[1][2]), a[1][3], a[1][4], AllTrim(a[1][5]), AllTrim(a[2][2]), a[2][3]}, ;
           {2, "A1", "uno", 1.5, SToD("20240131"), "nota", "dos ñ", -3.25}, "the rows as the DBF file holds them")
   CHECK(COPYTODBF(o, "OEM.DBF", NIL, NIL, .F.) .AND. AllTrim(DBFTOARRAY("OEM.DBF")[2][2]) == "dos " + Chr(164), ;
         "texts go to the OEM code page unless kept")
   DbUseArea(.T., , "OUT.DBF", "HELD", .T.)
   CHECKEQ({COPYTODBF(o, "OUT.DBF"), Len(DBFTOARRAY("OUT.DBF"))}, {.F., 2}, "a file in use is left as it is")
   DbCloseArea()
   o:End()

   // DBF records into the table by key: changed rows updated, new ones inserted, twice over.
   DbCreate("IN.DBF", {{"CODE", "C", 6, 0}, {"NAME", "C", 30, 0}, {"PRICE", "N", 10, 2}})
   DbUseArea(.T., , "IN.DBF", "IN", .F.)
   AEval({{"A1", "uno nuevo", 2.5}, {"B'2\", "comilla", 7}, {"C3", "tres", -1.25}}, ;
         {|r| DbAppend(), FieldPut(1, r[1]), FieldPut(2, r[2]), FieldPut(3, r[3])})
   CHECKEQ(ALIAS_FIELDPOS(OPENTABLE("SELECT * FROM items LIMIT 0", .F.)), {{1, 1}, {2, 2}, {3, 3}}, "ALIAS_FIELDPOS")
   DbCloseArea()
   CHECK(DBFTOSQL("IN.DBF", "items", "code"), "DBFTOSQL")
   CHECK(DBFTOSQL("IN.DBF", "items", "code"), "... and again")
   CHECKEQ(Rows(), {"A1|uno nuevo|2.50", "B'2\|comilla|7.00", "C3|tres|-1.25", "Z9|dos ñ|-3.25"}, ;
           "a key with a quote and a backslash is found again, not doubled")
   CHECKEQ(DBFTOSQL("IN.DBF", "items", "code) OR (1=1"), .F., "key names are column names only")

   // A table recovered from its DBF copy, with the trace and the last statement kept.
   oKit:Execute("DELETE FROM empdb.items WHERE code='C3'")
   oKit:Execute("UPDATE empdb.items SET name='otro' WHERE code='A1'")
   CHECK(UPDATETABLE("items", "IN.DBF", "code", NIL, NIL, NIL, .T.), "UPDATETABLE")
   CHECKEQ(Rows(), {"A1|uno nuevo|2.50", "B'2\|comilla|7.00", "C3|tres|-1.25", "Z9|dos ñ|-3.25"}, "the rows recovered")
   cLog := MemoRead("TRAZASQL\ITEMS.TXT")
   CHECK(" Actualizar code='A1'" $ cLog .AND. Chr(10) + "Insert" + Chr(13) $ cLog .AND. "tres" $ cLog, "the trace: updates, the insert and their statements")
   CHECKEQ(MemoRead("TEMP\items_UPDATETABLE.SQL"), "SELECT * FROM items WHERE code='C3'", "the last look-up is kept")
   CHECKEQ(UPDATETABLE("items", "NONE.DBF", "code"), .F., "a missing DBF file")

   // Records appended.
   CHECKEQ(IMPORTDBF("copia", "IN.DBF"), NIL, "IMPORTDBF")
   o := OPENTABLE("SELECT * FROM copia ORDER BY code")
   CHECKEQ({o:RecCount(), AllTrim(o:aDataFill[2][1]), o:aDataFill[3][3]}, {3, "B'2\", -1.25}, "every record appended")
   o:End()
RETURN NIL

// The items as code|name|price, read by the client library.
FUNCTION Rows()
   LOCAL o := OPENTABLE("SELECT code, name, price FROM items ORDER BY code"), a := {}
   AEval(o:aDataFill, {|r| AAdd(a, AllTrim(r[1]) + "|" + AllTrim(r[2]) + "|" + LTrim(Str(r[3], 10, 2)))})
   o:End()
RETURN a

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
