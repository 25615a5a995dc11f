// The SQL text functions, temporary tables, emptying a table, carrying link values to dependent
// tables and the older table open, on both roads against a dictionary made here.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, cIni, o, oOld, oNew, aList, aBoxes

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0006', 'GOODS', '<', '01', 'ID', 'Artículos', 'Artículo', 0), " + ;
                "('0007', 'ZAPME', '<', '01', 'ID', 'Vaciar', 'Vaciar', 0), ('0008', 'GRP', '<', '01', 'GCODE', 'Grupos', 'Grupo', 0), " + ;
                "('0009', 'ITEM', '<', '01', 'IID', 'Items', 'Item', 0), ('0010', 'SUB', '<', '01', 'SID', 'Subs', 'Sub', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXLINK (LNK_TABLES CHAR(20), LNK_FIELDS CHAR(40), LNK_TABLED CHAR(20), LNK_FIELDD CHAR(40), " + ;
                "LNK_SETS CHAR(40), LNK_SETD CHAR(40), LNK_UPDATE TINYINT, LNK_DELETE TINYINT, LNK_RUN TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXLINK VALUES ('GRP', 'GCODE', 'ITEM', 'ICODE', 'GNAME', 'INAME', 1, 1, 1), " + ;
                "('ITEM', 'IID', 'SUB', 'SID', 'INAME', 'SNAME', 1, 0, 1), ('SUB', 'SID', 'ITEM', 'IID', '', '', 1, 0, 1)")
   oKit:Execute("CREATE TABLE empdb.goods (id INT PRIMARY KEY, code CHAR(6), name VARCHAR(20), born DATE, amount DECIMAL(10,2))")
   oKit:Execute("INSERT INTO empdb.goods VALUES (1, 'B', 'first', '2003-02-01', 1.5), (2, 'A', 'second', '2004-03-02', 2), (3, 'B', 'third', NULL, 3)")
   oKit:Execute("CREATE TABLE empdb.zapme (id INT PRIMARY KEY)")
   oKit:Execute("INSERT INTO empdb.zapme VALUES (1), (2)")
   oKit:Execute("CREATE TABLE empdb.grp (gcode CHAR(6) PRIMARY KEY, gname CHAR(20))")
   oKit:Execute("INSERT INTO empdb.grp VALUES ('A', 'Alpha'), ('B', 'Beta')")
   oKit:Execute("CREATE TABLE empdb.item (iid INT PRIMARY KEY, icode CHAR(6), iname CHAR(20))")
   oKit:Execute("INSERT INTO empdb.item VALUES (1, 'A', 'Alpha'), (2, 'A', 'Alpha'), (3, 'B', 'Beta')")
   oKit:Execute("CREATE TABLE empdb.sub (sid INT, sname CHAR(20))")
   oKit:Execute("INSERT INTO empdb.sub VALUES (1, 'Alpha'), (3, 'Beta')")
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
   WriteScript("SQLMSGERR", {"FUNCTION Main(cSql)", "oVx:cSqlErr := cSql", "RETURN NIL"})
   WriteScript("SQLIFTOCASE", {"FUNCTION Main(cText)", "RETURN StrTran(cText, 'IF(', 'CASE(')"})

   // Statement text: searches skip literals
   CHECKEQ({GETSQLSELECT("SELECT a, ' FROM ' AS b FROM t WHERE c=1"), GETSQLSELECT("SELECT a FROM t WHERE c=1", .T.), ;
            SQLTABLE("SELECT a FROM t WHERE c=' FROM x'"), CTABLE("select a from goods, other"), ;
            TABLENAME("SELECT n FROM Goods WHERE n=' FROM x'"), TABLENAME("SELECT 1")}, ;
           {"SELECT a, ' FROM ' AS b", "SELECT a FROM t", "t WHERE c=' FROM x'", "GOODS", "Goods", ""}, "pieces of a statement")
   CHECKEQ({KILLWHERE(" WHERE WHERE a=1"), KILLWHERE("WHEREVER=1"), ADDWHERE("a=1", "b=2"), ADDWHERE("a=1", "WHERE b=2", " OR "), ;
            ADDWHERE("", "b=2"), ADDWHERE("a=1", "WHERE"), ADDWHERE(" WHERE a=1", "WHERE"), ADDWHERE("a=1", "")}, ;
           {"a=1", "WHEREVER=1", "a=1 AND b=2", "a=1 OR b=2", "b=2", " WHERE a=1", " WHERE a=1", "a=1"}, "conditions joined, one WHERE")
   CHECKEQ({SQLSETWHERE("SELECT * FROM t WHERE a=1", "b=2 AND "), SQLSETWHERE("SELECT * FROM t ORDER BY a", "b=2"), ;
            SQLSETWHERE("SELECT * FROM t WHERE n=' ORDER BY '", "b=2 AND "), SQLSETWHERE("SELECT * FROM t", "b=2")}, ;
           {"SELECT * FROM t WHERE b=2 AND a=1", "SELECT * FROM t WHERE b=2 ORDER BY a", ;
            "SELECT * FROM t WHERE b=2 AND n=' ORDER BY '", "SELECT * FROM t WHERE b=2"}, "a condition set into a statement")
   CHECKEQ({GETWHEREAND("f", "", ""), GETWHEREAND("f", "A", "A"), GETWHEREAND("f", "", "B"), GETWHEREAND("f", "A", ""), ;
            GETWHEREAND("f", 1, 5), GETWHEREAND("f", 0, 5)}, ;
           {" 1=1 ", "f='A'", "f='B'", "f='A'", "(f>=1 AND f<=5)", "(f>=0 AND f<=5)"}, "ranges")
   CHECKEQ({BUILDCONCAT("a,b"), BUILDCONCAT("a"), ONLYFIELDS("DTOS(FECHA)+STR(num,10)+CODE"), ONLYFIELDS("A,B")}, ;
           {" CONCAT(a,b)", "a", "FECHA,NUM,CODE", "A,B"}, "concatenation and the names of a key")
   CHECKEQ(CIFTOMSQL("SELECT IF(a=1,2,3) FROM t"), "SELECT CASE(a=1,2,3) FROM t", "the installation's IF rewrite")

   // Structures, key conditions, pictures
   aList := ODBCSTRUCT("goods")
   CHECKEQ({Len(aList), Upper(aList[2][1]), aList[2][2], aList[2][3]}, {5, "CODE", "C", 6}, "the columns of a table")
   CHECKEQ(CTOKENWHERE("code", "B", "goods"), "code='B'", "a key of one column")
   CHECKEQ(CTOKENWHERE("code+name", "B     first", "goods"), "CODE='B' AND NAME='first'", "text columns by width")
   CHECKEQ(CTOKENWHERE("id,born", "1,01/02/2003", "goods", .F.), 'ID=1 AND BORN=CTOD("01/02/2003")', "an xBase date")
   CHECKEQ(CTOKENWHERE("id,born", '1,01/02/2003") OR ID=ID OR X=CTOD("', "goods", .F.), 'ID=1 AND BORN=CTOD("01/02/2003) OR ID=ID OR X=CTOD(")', ;
           "whose text cannot end early")
   CHECKEQ(COUNT("goods", CTOKENWHERE("code+name+nope", "B     first", "goods")), 1, "a key condition finds its row, missing columns skipped")
   CHECKEQ({FIELDPICTURE("goods", "amount"), FIELDPICTURE("goods", "amount", .T.), FIELDPICTURE("goods", "code"), FIELDPICTURE("goods", "nope")}, ;
           {"999999999.99", "999,999,999.99", "", ""}, "display pictures")
   CHECKEQ(TABLELOWER(OPENODBC("EMPDB"), "SELECT * FROM GOODS, Item WHERE name='GOODS'"), "SELECT * FROM goods, item WHERE name='GOODS'", ;
           "table names in lower case, not inside values")

   // Temporary tables: registered only when made, nothing else is dropped
   oVx:lTemporal := .T.
   CHECKEQ(SQLCREATEMPO("tmpgoods", "goods"), "TMPGOODS", "a temporary table")
   CHECK(AScan(GETTABLES(), {|a| a[1] == "TEMPO" .AND. a[2] == "TMPGOODS"}) > 0, "registered as TEMPO")
   CHECKEQ(COUNT("tmpgoods"), 0, "without rows")
   // A temporary table lives on the connection that made it, where the table open must find it
   o := OPENTABLE("tmpgoods")
   CHECKEQ({Len(o:aFields), o:RecCount()}, {5, 0}, "opens with the source's columns")
   o:AppendBlank()
   o:Replace("ID", 9)
   o:Replace("NAME", "kept")
   CHECK(o:Commit(), "takes a row")
   o:End()
   CHECKEQ(COUNT("tmpgoods"), 1, "which the same connection counts")
   CHECKEQ(SQLCREATEMPO("tmpgoods", "SELECT id FROM goods"), "TMPGOODS", "a registered one comes back unchanged")
   CHECKEQ({SQLCREATEMPO("tmpall", "goods", ""), COUNT("tmpall")}, {"TMPALL", 3}, "with the source's rows")
   CHECKEQ(SQLCREATEMPO("tmpbad", "SELECT nope FROM goods"), "", "a failed creation gives no name")
   CHECK(AScan(GETTABLES(), {|a| a[2] == "TMPBAD"}) == 0, "and is not registered")
   CHECK(!SQLDROPTEMPO("goods") .AND. COUNT("goods") == 3, "a table not made here is never dropped")
   CHECK(SQLDROPTEMPO("tmpgoods") .AND. !SQLDROPTEMPO("tmpgoods"), "dropped once")
   CHECK(AScan(GETTABLES(), {|a| a[2] == "TMPGOODS"}) == 0, "and no longer registered")
   oVx:lTemporal := .F.
   CHECKEQ(SQLCREATEMPO("goods", "item"), "GOODS", "without temporary tables an existing table is used as it is")
   CHECK(!SQLDROPTEMPO("goods") .AND. COUNT("goods") == 3, "but never registered, emptied or dropped")
   CHECKEQ(SQLCREATEMPO("permtmp", "goods"), "PERMTMP", "a permanent work table")
   CHECK(AScan(oKit:ListTables("empdb"), {|c| Lower(AllTrim(c)) == "permtmp"}) > 0, "made on the server")
   CHECK(SQLDROPTEMPO("permtmp") .AND. AScan(oKit:ListTables("empdb"), {|c| Lower(AllTrim(c)) == "permtmp"}) == 0, "and dropped")
   CHECK(SQLDROPTEMPO("tmpall"), "the last temporary one")

   // Emptying
   CHECK(SQLZAP("zapme") .AND. COUNT("zapme") == 0, "emptied")
   CHECK(SQLZAP("zapme"), "an empty table")
   CHECK(!SQLZAP("nowhere"), "a table outside the dictionary")

   // Links
   CHECKEQ({GETFIELDCOMMON("grp", "item"), GETFIELDCOMMON("item", "sub")}, {{{"GCODE", "ICODE"}}, {}}, "the delete links' fields")
   oOld := OPENTABLE("SELECT * FROM grp WHERE gcode='A'")
   SQLUPDATE("grp", {"gcode", "gname"}, {"Z", "Zeta"}, "gcode='A'")
   oNew := OPENTABLE("SELECT * FROM grp WHERE gcode='Z'")
   CHECK(REPLACEJOIN("grp", oNew, oOld), "link values carried")
   CHECKEQ(ASQL("SELECT iid, icode, iname FROM item ORDER BY iid"), ;
           {{1, "Z     ", PadR("Zeta", 20)}, {2, "Z     ", PadR("Zeta", 20)}, {3, "B     ", PadR("Beta", 20)}}, "to the rows of the old key only")
   oOld:End()
   oNew:End()
   oKit:Execute("UPDATE empdb.grp SET gname='Bravo' WHERE gcode='B'")
   UPDATEJOIN("grp")
   CHECKEQ({AllTrim(SQLGET("item", "iname", "iid=3")), AllTrim(SQLGET("sub", "sname", "sid=3")), AllTrim(SQLGET("sub", "sname", "sid=1"))}, ;
           {"Bravo", "Bravo", "Zeta"}, "aligned two levels down, through a link cycle")

   // SQLUPDATE inside the progress box (without the kit its block runs by itself)
   oVx:lUpdateMsgRun := .T.
   CHECK(SQLUPDATE("goods", "name", "boxed", "id=1") .AND. AllTrim(SQLGET("goods", "name", "id=1")) == "boxed", "updated inside the box")
   CHECK(!SQLUPDATE("goods", "nope", "x", "id=1"), "a failure inside the box is false")

   // A condition's own "WHERE" is looked for outside its literals
   oKit:Execute("INSERT INTO empdb.goods VALUES (9, 'W', 'WHERE X', NULL, 0)")
   CHECKEQ({COUNT("goods", "name='WHERE X'"), AllTrim(SQLGET("goods", "code", "name='WHERE X'"))}, {1, "W"}, "a value holding WHERE")
   CHECK(SQLUPDATE("goods", "code", "V", "name='WHERE X'") .AND. COUNT("goods", "WHERE code='V'") == 1, "SQLUPDATE with it")
   IF cRoad != "native" // natively a table outside the dictionary runs the installation's script
      o := TTABLE():New(, "SELECT * FROM goods WHERE id = 9", OPENODBC("EMPDB"), , 0, "ID")
      CHECK(o:Delete("id=9 AND 'a WHERE b'<>''") .AND. COUNT("goods", "id=9") == 0, "and Delete")
      o:End()
   ELSE
      oKit:Execute("DELETE FROM empdb.goods WHERE id = 9")
   ENDIF
   oVx:lUpdateMsgRun := .F.

   // Failures show the server's own text of that statement
   SHOWNBOXES()
   CHECKEQ(ASQL("SELECT nope FROM goods"), {}, "a failing query gives no rows")
   aBoxes := SHOWNBOXES()
   CHECK(AScan(aBoxes, {|a| "Unknown column" $ a[1] .AND. "SELECT nope FROM goods" $ a[1]}) > 0, ;
         "ASQL shows the server's text with the statement")
   CHECK(!SQLDELETE("goods", "nope=1"), "a failing delete")
   aBoxes := SHOWNBOXES()
   CHECK(AScan(aBoxes, {|a| "No es posible Eliminar Registro" $ a[1] .AND. "Unknown column 'nope'" $ a[1]}) > 0, ;
         "SQLDELETE shows the server's text")

   // The older table open
   IF cRoad != "native"
      o := OPENTABLA("goods", , "SELECT id FROM goods ORDER BY id", .T.)
      CHECKEQ({o:ClassName(), Len(o:aFill())}, {"TDBODBCDIRECT", 3}, "a result cursor")
      CHECK(CLOSETABLA(o), "closed")
      // The table's own cursor writes; a statement's does not
      o := OPENTABLA("goods")
      CHECKEQ({o:ClassName(), o:cFileName, o:aFldPrimary, o:RecCount()}, {"TDBODBC", "goods", {"ID"}, 3}, ;
              "an updatable cursor on the table")
      o:GoToId(2)
      o:name := "it's"
      CHECK(o:Update(), "which writes")
      CHECKEQ(AllTrim(SQLGET("goods", "name", "id=2")), "it's", "the row")
      CLOSETABLA(o)
      o := OPENTABLA("goods", , "SELECT * FROM goods")
      o:name := "x"
      CHECK(!o:Update() .AND. COUNT("goods", "name='x'") == 0, "a statement of the caller's is read")
      CLOSETABLA(o)
      // The alias and the exclusion filter (the renames come first, as for OPENTABLE)
      oKit:Execute("CREATE TABLE empdb.goods2 (id INT PRIMARY KEY, name CHAR(10))")
      oKit:Execute("INSERT INTO empdb.goods2 VALUES (1, 'keep'), (2, 'skip'), (3, 'keep')")
      PUTDSN("GOODS", "goods2", "<", "LABEL=name")
      SETEXCLUYE("goods", "name='skip'")
      o := OPENTABLA("goods")
      CHECKEQ({o:cFileName, o:cFilter, o:aFldPrimary, o:RecCount()}, {"goods2", "NOT name='skip'", {"ID"}, 2}, ;
              "filtered on the alias")
      o:GoToId(2)
      o:name := "kept"
      CHECK(o:Update() .AND. o:RecCount() == 2, "writes and keeps its filter")
      CHECKEQ(OPENODBC("EMPDB"):QueryData("SELECT GROUP_CONCAT(name ORDER BY id) FROM goods2"), "keep,skip,kept", ;
              "the row it had")
      CLOSETABLA(o)
      o := OPENTABLA("goods", , , , .F.)
      CHECKEQ(o:RecCount(), 3, "unfiltered when asked")
      CLOSETABLA(o)
      SETEXCLUYE("goods", "")
   ENDIF
   CHECK(!CLOSETABLA(NIL), "nothing to close")
   CHECKEQ(OPENTABLA("nowhere"), .F., "a table outside the dictionary")
   CHECKEQ(ABRIR(), NIL, "no DBF open for SQL")
   CLOSEALLTABLE()
   CLOSEALLDSN()
RETURN NIL

FUNCTION WriteScript(cName, aLines)
   LOCAL cText := "", n
   FOR n := 1 TO Len(aLines)
      cText += aLines[n] + Chr(13) + Chr(10)
   NEXT
RETURN MemoWrit("SCRIPT\" + cName + ".SCR", cText)

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
