// The data dictionary on both roads, with dictionary tables made here: the table, view and link
// lists, the data-source lookups, the field options and pictures, and the table check, which
// creates, widens and adds columns, leaves the database's own columns, and on a second run
// changes nothing, as the mariadb client reads the structure back.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, cIni, a, cOut, cMemoLog

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   AEval(DictionaryTables(), {|c| oKit:Execute(c)})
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

   // The lists
   CHECK(LOADTABLAS(), "loads the table list")
   a := GETTABLES()
   CHECKEQ({a[1][2], a[5][2], Len(a), Len(a[6])}, {"VXTABLAS", "VXVISTAS", 8, 11}, "five built-in rows, then the tables")
   CHECKEQ({GETDSN("goods"), GETDSN("SETUP"), GETDSN("Other"), GETDSN("VIEW_SALES")}, {"EMPDB", "CFGDB", "OTHERDB", "EMPDB"}, ;
           "data sources: company, configuration, by name, and a view's")
   CHECKEQ({GETDSN("VIEW_OLD", .F., .F.), GETDSN("NOWHERE", .F., .F.)}, {"", ""}, "an inactive view and an unknown table")
   CHECKEQ({oVx:GOODS, oVx:XGOODS, GETTABLENAME("goods"), GETTABLENAME("nowhere")}, {"Artículos ", "Artículo", "Artículos", "nowhere"}, ;
           "descriptions and singulars")
   CHECKEQ(a[6][10], .F., "a company table has no configuration flag")
   CHECKEQ(a[7][10], .T., "a configuration table has it")
   CHECK(GETODBC("goods") == OPENODBC("EMPDB"), "the connection of a table's data source")
   CHECKEQ({NGETLINKS("goods"), GETLINKS("GOODS")[1][1], GETLINKS("LINES")[1][4]}, {1, "GOODS.LINES", 1}, "a link gives two entries")
   CHECKEQ({GETLINKTABLE("GOODS", "LINES", 2), GETLINKTABLE("LINES", "GOODS", 1), GETLINKTABLE("GOODS", "LINES"), ;
            GETLINKTABLE("GOODS", "NONE")}, {{"L_A", "L_B"}, {"L_A", "L_B"}, {"G_A", "G_B"}, NIL}, "link fields by side")
   ADDTABLE("9999", "TMPX", "EMPDB")
   CHECKEQ(GETDSN("tmpx"), "EMPDB", "an added table")
   CHECK(PUTDSN("TMPX", "tmpy", "CFGDB", "SYS=DB,TWO=COL2"), "moves it")
   a := GETTABLES()[Len(GETTABLES())]
   CHECKEQ({a[3], a[9], a[11]}, {"CFGDB", "tmpy", {{"DB", "SYS"}, {"COL2", "TWO"}}}, "with its alias and renames")
   CHECK(!PUTDSN("NOWHERE", "", "X"), "an unknown table is not found")

   // MYTABLE on a table whose dictionary row has an alias, renames and an exclusion filter
   ADDTABLE("9998", "ALIASED", "EMPDB")
   PUTDSN("ALIASED", "realtab", "CFGDB", "CODE=R_CODE")
   oKit:Execute("CREATE TABLE cfgdb.realtab (R_CODE CHAR(4), R_QTY INT)")
   oKit:Execute("INSERT INTO cfgdb.realtab VALUES ('A', 1), ('B', 2), ('C', 3)")
   SETEXCLUYE("aliased", "R_QTY=2")
   a := MYTABLE("SELECT CODE FROM aliased ORDER BY R_QTY", .T.)
   CHECKEQ(AllTrim(a:aDataFill[1][1]) + AllTrim(a:aDataFill[Len(a:aDataFill)][1]) + Str(Len(a:aDataFill), 1), "AC2", ;
           "MYTABLE reads the alias on its data source, with renames and the exclusion filter")
   oVx:lExcluye := .F.
   a := MYTABLE("SELECT CODE FROM aliased ORDER BY R_QTY", .T.)
   CHECKEQ(Len(a:aDataFill), 3, "and without the filter when it is off")
   SETEXCLUYE("aliased", "")

   // Field options, zero-padded codes, pictures
   CHECKEQ(GETOPTIONS("goods", "g_act"), {"1 Activo", "2 Inactivo"}, "the options of a field")
   CHECKEQ(oVx:aClrOptions, {255, 0}, "with their colours")
   CHECKEQ(GETOPTIONS("goods", "g_act", .T.), {"1 Activo", "2 Inactivo"}, "sorted")
   CHECKEQ({GETOPTIONS("goods", "g_none"), GETOPTIONS("goods", "g_none", , .T.)}, {{}, {}}, "a field without options")
   CHECKEQ(SAYOPTIONS("GOODS", "G_ACT", "1"), " 1 Activo", "the text of a code")
   CHECKEQ(oVx:nClrOptions, 255, "and its colour")
   CHECKEQ(SAYOPTIONS("GOODS", "G_ACT", "9"), " 9", "an unknown code shows itself")
   CHECKEQ({FIELDZERO("goods", "g_code"), FIELDZERO("goods", "g_name")}, {.T., .F.}, "zero-padded codes")
   oKit:Execute("UPDATE cfgdb.VXCAMPOS SET CAM_ZERO=1-CAM_ZERO WHERE CAM_NAME IN ('G_CODE', 'G_NAME')")
   LOADTABLAS(.T.)
   CHECKEQ({FIELDZERO("goods", "g_code"), FIELDZERO("goods", "g_name")}, {.F., .T.}, "a reload reads them again")
   oKit:Execute("UPDATE cfgdb.VXCAMPOS SET CAM_ZERO=1-CAM_ZERO WHERE CAM_NAME IN ('G_CODE', 'G_NAME')")
   LOADTABLAS(.T.)
   oVx:aPicture := {{"VXGRU", "GRU_CODIGO", "999-999-999"}}
   CHECKEQ({VXGETPICTURE("vxgru", "gru_codigo"), VXGETPICTURE("vxgru", "x")}, {"999-999-999", NIL}, "registered pictures")
   CHECKEQ({VXDELPICTURE(), VXDELPICTURE("000-001   ")}, {"000-001   ", "000-001   "}, "a trailing separator goes")

   // The table check
   CHECK(!ISTABLA("goods"), "not on its data source yet")
   CHECKEQ({CHECKTABLE("VIEW_SALES"), CHECKTABLE("NOWHERE"), CHECKTABLE("8888")}, {.T., .F., .F.}, "views, unknown names and numbers")
   CHECKEQ(CHECKTABLE("goods"), NIL, "a completed check")
   CHECK(ISTABLA("goods"), "creates the table")
   cOut := cFolder + "/dict_" + cRoad + ".txt"
   // Natively the server makes the table from the check's own column words; through ODBC the
   // connection's CreateTableVx does, with its Text and Bit.
   cMemoLog := IIf(cRoad == "native", "g_note longtext;g_act decimal(1,0);", "g_note text;g_act bit(1);")
   CHECKEQ(Structure(cScript, cFolder, cOut), "g_code char(6);g_name char(20);g_price decimal(10,2);g_day date;" + cMemoLog, ;
           "with the dictionary's columns")
   oVx:cMemoSql := ""
   CHECKTABLE("GOODS")
   CHECKEQ(oVx:cMemoSql, "", "a second run changes nothing")
   oKit:Execute("UPDATE cfgdb.VXCAMPOS SET CAM_LEN=30 WHERE CAM_NAME='G_NAME'")
   oKit:Execute("INSERT INTO cfgdb.VXCAMPOS VALUES ('GOODS', 'G_NEW', 'N', 7, 3, 'Nuevo', 0)")
   oKit:Execute("ALTER TABLE empdb.goods ADD keepme INT")
   CHECKTABLE(6) // by number
   CHECK(At(Chr(13) + Chr(10) + "ALTER TABLE GOODS CHANGE G_NAME G_NAME CHAR(30)", oVx:cMemoSql) > 0, "widens: " + oVx:cMemoSql)
   CHECK(At(Chr(13) + Chr(10) + "ALTER TABLE GOODS ADD G_NEW NUMERIC(7,3)", oVx:cMemoSql) > 0, "adds")
   CHECKEQ(Structure(cScript, cFolder, cOut), "g_code char(6);g_name char(30);g_price decimal(10,2);g_day date;" + cMemoLog + "keepme int(11);g_new decimal(7,3);", ;
           "the database's own column stays")
   CHECK(File("TEMP\ALTERTABLE_GOODS.SQL") .AND. File("SQLTRAZA\EMPDB_GOODS.SQL"), "the statement files")
   // ISFIELD, without a structure script, reads the catalogue of the table's own database
   CHECKEQ({ISFIELD("goods", "g_new"), ISFIELD("GOODS", "KEEPME"), ISFIELD("goods", "g_none"), ISFIELD("setup", "g_code"), ;
            ISFIELD("nowhere", "g_code")}, {.T., .T., .F., .F., .F.}, "ISFIELD from the catalogue")
   oVx:cMemoSql := ""
   CHECKTABLE("GOODS")
   CHECKEQ(oVx:cMemoSql, "", "and then nothing again")
   CLOSEALLDSN()
RETURN NIL

FUNCTION Structure(cScript, cFolder, cOut)
   LOCAL cText
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "SELECT COLUMN_NAME, COLUMN_TYPE FROM information_schema.COLUMNS ' + ;
          "WHERE TABLE_SCHEMA='empdb' AND TABLE_NAME='goods' ORDER BY ORDINAL_POSITION" + '"')
   cText := StrTran(StrTran(Lower(MemoRead(cOut)), Chr(9), " "), Chr(10), ";")
RETURN cText

FUNCTION DictionaryTables()
RETURN {"CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
        "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)", ;
        "INSERT INTO cfgdb.VXTABLAS VALUES ('0006', 'GOODS', '<', '01', 'G_CODE', 'Artículos', 'Artículo', 0), " + ;
        "('0007', 'SETUP', '.', '01', '', 'Ajustes', 'Ajuste', 0), ('0008', 'OTHER', 'OTHERDB', '01', '', 'Otra', '', 0), " + ;
        "('0009', 'AVIEW', '<', '01', '', 'Vista', '', 1)", ;
        "CREATE TABLE cfgdb.VXVISTAS (VIS_CODIGO CHAR(4), VIS_VISTA CHAR(20), VIS_NOMBRE CHAR(40), VIS_DSN CHAR(10), VIS_DEFINE TEXT, VIS_ACTIVO TINYINT)", ;
        "INSERT INTO cfgdb.VXVISTAS VALUES ('0001', 'sales', 'Ventas', '<', '', 1), ('0002', 'old', 'Viejas', '<', '', 0)", ;
        "CREATE TABLE cfgdb.VXLINK (LNK_TABLES CHAR(20), LNK_FIELDS CHAR(60), LNK_TABLED CHAR(20), LNK_FIELDD CHAR(60), " + ;
        "LNK_SETS CHAR(60), LNK_SETD CHAR(60), LNK_UPDATE TINYINT, LNK_DELETE TINYINT, LNK_RUN TINYINT, LNK_WHERE TEXT, LNK_REFERE CHAR(20))", ;
        "INSERT INTO cfgdb.VXLINK VALUES ('GOODS', 'G_A,G_B', 'LINES', 'L_A,L_B', '', '', 1, 1, 0, '', '')", ;
        "CREATE TABLE cfgdb.VXCAMPOS (CAM_TABLE CHAR(20), CAM_NAME CHAR(20), CAM_TYPE CHAR(1), CAM_LEN INT, CAM_DEC INT, CAM_DESCRI CHAR(40), CAM_ZERO TINYINT)", ;
        "INSERT INTO cfgdb.VXCAMPOS VALUES ('GOODS', 'G_CODE', 'C', 6, 0, 'Código', 1), ('GOODS', 'G_NAME', 'C', 20, 0, 'Nombre', 0), " + ;
        "('GOODS', 'G_PRICE', 'N', 10, 2, 'Precio', 0), ('GOODS', 'G_DAY', 'D', 8, 0, 'Día', 0), ('GOODS', 'G_NOTE', 'M', 10, 0, 'Nota', 0), " + ;
        "('GOODS', 'G_ACT', 'L', 1, 0, 'Activo', 0)", ;
        "CREATE TABLE cfgdb.VXCAMPOSOP (OPC_TABLE CHAR(20), OPC_CAMPO CHAR(20), OPC_TITULO CHAR(40), OPC_COLOR INT)", ;
        "INSERT INTO cfgdb.VXCAMPOSOP VALUES ('GOODS', 'G_ACT', '1 Activo', 255), ('GOODS', 'G_ACT', '2 Inactivo', 0)"}

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
