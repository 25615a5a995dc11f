// The table object on both roads: loading, navigation, field access, reload, the commit's
// statements with hard values as the mariadb client reads them back, the hooks, a duplicate key
// and its retry; natively also the statement text of each engine, stopped by the fiscal veto.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oCon, o, cIni, cOut, cWanted, i, aCase, aCases, oChecked, aHooks, nAt

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   MYSQLSTART()
   oCon := MYOPENDATABASE("empdb", .F.)
   oCon:ExecSQL("DROP TABLE IF EXISTS goods")
   oCon:ExecSQL("CREATE TABLE goods (id INT PRIMARY KEY, code CHAR(6), name VARCHAR(20), price DECIMAL(6,2), day DATE, note TEXT)")
   oCon:ExecSQL("INSERT INTO goods VALUES (1, 'B', 'first', 2.5, '2024-01-31', 'x'), (2, 'A', 'second', 7, NULL, NULL)")
   IF cRoad != "native"
      cIni := MemoRead(GetEnv("ODBCINI")) + Chr(10) + "[empdb]" + Chr(10) + "Driver=MariaDB" + Chr(10) + ;
              "SERVER=127.0.0.1" + Chr(10) + "PORT=" + cPort + Chr(10) + "DATABASE=empdb" + Chr(10) + "CHARSET=latin1" + Chr(10)
      MemoWrit(GetEnv("ODBCINI"), cIni)
      oCon := TOdbc():New("empdb", "brivant", cPass)
      IF !CHECK(oCon:lSuccess, "an ODBC connection")
         RETURN NIL
      ENDIF
   ENDIF

   // Construction and navigation
   o := TTABLE():New(, "SELECT * FROM goods ORDER BY id", oCon, , 0, "ID")
   CHECKEQ({o:ClassName(), o:cTable, o:RecCount(), o:Recno(), o:lFound, o:lAppend, o:lUpdate}, ;
           {"TTABLE", "goods", 2, 1, .T., .F., .T.}, "two rows, on the first")
   CHECKEQ(AScan(o:aFields, {|a| a[1] == "PRICE" .AND. a[2] == "N" .AND. a[4] == 2}) > 0, .T., "columns as the cursor gives them")
   CHECKEQ({o:ID, AllTrim(o:NAME), o:PRICE, o:DAY}, {1, "first", 2.5, SToD("20240131")}, "the current row as members")
   CHECKEQ(o:cWhere, "", "no condition")
   o:Skip(-1)
   CHECKEQ({o:Bof(), o:Eof(), o:ID, o:DAY}, {.T., .F., 0, CToD("")}, "before the first row the members are empty")
   o:GoBottom()
   CHECKEQ(o:ID, 2, "the last row")
   o:Skip(1)
   CHECK(o:Eof(), "past the last row")
   o:GoTo(1)
   CHECK(o:Replace("CODE", "ABCDEFGHIJ"), "replaces")
   CHECKEQ({o:CODE, o:FieldGet("CODE"), o:aDataFill[1][2]}, {"ABCDEF", "ABCDEFGHIJ", "ABCDEF"}, ;
           "member and row cut to the column, the buffer whole")
   o:Replace("NOTE", "one" + Chr(13) + Chr(10) + "two")
   CHECKEQ(o:NOTE, "one" + Chr(13) + Chr(10) + "two", "a memo keeps its lines")
   o:Replace("EXTRA", 5)
   CHECKEQ({o:FieldLen("EXTRA"), o:FieldDec("EXTRA"), o:EXTRA, Len(o:aFieldsTable)}, {19, 2, 5, 6}, ;
           "a missing column is added in memory only")
   CHECK(o:DbSeek("ABC", , "CODE") .AND. o:ID == 1, "seeks a text column by its start")
   CHECK(o:DbSeek("a", , "CODE") .AND. o:ID == 2, "then by its whole text in any case")
   CHECK(!o:DbSeek("Z", , "CODE") .AND. Empty(o:ID), "a miss empties the members")
   o:Sort("PRICE", .T.)
   CHECKEQ(o:aDataFill[1][1], 2, "sorted by a number, descending")
   o:Reload()
   CHECKEQ({o:RecCount(), o:ID, o:FieldPos("EXTRA") > 0, o:EXTRA, o:FieldLen("EXTRA"), o:FieldDec("EXTRA"), o:aDataFill[2][7]}, ;
           {2, 1, .T., 0, 19, 2, 0}, "reload keeps the added column, empty of its own type")
   CHECK(o:lReloadData, "a table is made ready to reload its data")
   CHECKEQ(o:GetWhereKey(), " WHERE ID=1", "the key condition")
   CHECKEQ(o:GetWhereKey("ID,NOPE"), "", "a missing key column gives no condition")
   o:End()

   // Hard values written and read back
   aCases := {{10, "q'b\c", "ñ]" + Chr(29) + "x", -9999.99, CToD(""), "memo 'a' \b" + Chr(10) + "two"}, ;
              {11, "WHERE", "WHERE WHERE", 12.5, SToD("20240229"), "LOAD_FILE('/etc/hostname'),name=(SELECT 1)"}}
   o := TTABLE():New(, "SELECT * FROM goods WHERE id >= 10", oCon, , 0, "ID")
   CHECK(o:lAppend .AND. o:RecCount() == 0, "an empty result is ready to insert")
   o:End()
   o := TTABLE():New(, "SELECT * FROM goods ORDER BY id", oCon, , 0, "ID")
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      o:AppendBlank()
      AEval({"ID", "CODE", "NAME", "PRICE", "DAY", "NOTE"}, {|c, n| o:Replace(c, aCase[n])})
      CHECK(o:Commit(), "inserts row " + Str(i, 1))
   NEXT
   CHECK(!o:Commit(), "a commit with nothing pending builds nothing")
   o:Reload()
   o:GoTo(4)
   o:Replace("CODE", "upd'")
   CHECK(o:Commit(), "updates by the key")
   CHECK(" WHERE ID=11" $ oVx:cSqlCommit, "with the key condition: " + oVx:cSqlCommit)
   aCases[2][2] := "upd'"
   o:Reload()
   o:GoTo(3)
   CHECKEQ({AllTrim(o:CODE), AllTrim(o:NAME), o:PRICE, o:NOTE}, {"q'b\c", "ñ]" + Chr(29) + "x", -9999.99, aCases[1][6] + Chr(10)}, ;
           "reloads as written, the memo with its line feed")
   cOut := cFolder + "/table_" + cRoad + ".txt"
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "SELECT id, HEX(code), HEX(name), price, IFNULL(day, ' + ;
          "'NULL'" + '), HEX(note) FROM empdb.goods WHERE id >= 10 ORDER BY id"')
   cWanted := ""
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      cWanted += LTrim(Str(aCase[1])) + Chr(9) + HB_StrToHex(aCase[2]) + Chr(9) + HB_StrToHex(aCase[3]) + Chr(9) + ;
                 LTrim(Str(aCase[4], 12, 2)) + Chr(9) + IIf(Empty(aCase[5]), "0000-00-00", Transform(DToS(aCase[5]), "@R 9999-99-99")) + ;
                 Chr(9) + HB_StrToHex(aCase[6] + Chr(10)) + Chr(10)
   NEXT
   CHECKEQ(MemoRead(cOut), cWanted, "the client reads what the table wrote")

   // A LOAD_FILE call goes bare only when a script set exactly that call; fetched text is quoted
   o:GoTo(4)
   o:Replace("NOTE", "LOAD_FILE('/nowhere/x.txt')")
   o:Commit()
   CHECK("NOTE=LOAD_FILE('/nowhere/x.txt')" $ oVx:cSqlCommit, "a script's one call is sent bare")
   oCon:Execute("UPDATE goods SET note = 'LOAD_FILE(''/etc/hostname'')' WHERE id = 11")
   o:Reload()
   o:GoTo(4)
   o:Replace("NAME", "again")
   CHECK(o:Commit(), "updates a row whose memo is a LOAD_FILE text")
   CHECK("NOTE='LOAD_FILE(\'/etc/hostname\')" $ oVx:cSqlCommit, "fetched text stays quoted")
   // Values the table copies from rows are data however they look
   oCon:Execute("UPDATE goods SET note = 'LOAD_FILE(''/etc/hostname'')' WHERE id = 1")
   o:Reload()
   o:NewRecord()
   o:Replace("ID", 15)
   CHECK(o:Commit(), "a row written from a copy of the first")
   CHECK("'LOAD_FILE(\'/etc/hostname\')" $ oVx:cSqlCommit, "keeps the copied memo quoted")
   // Append on a result with rows updates the current row, found by the key it was read with
   CHECK(" WHERE ID=1" $ oVx:cSqlCommit, "the current row: " + oVx:cSqlCommit)
   oCon:Execute("UPDATE goods SET id = 1 WHERE id = 15")
   o:Reload()

   // A duplicate key: false, its log, buffers and insert mode kept for the retry
   FErase("TEMP\SQLERR_goods.SQL")
   o:AppendBlank()
   o:Replace("ID", 10)
   o:Replace("CODE", "dup")
   CHECK(!o:Commit(), "a duplicate key fails")
   CHECK(File("TEMP\SQLERR_goods.SQL") .AND. !Empty(oVx:cError), "and leaves its log")
   CHECK(o:lAppend .AND. o:FieldGet("CODE") == "dup", "the insert waits with its values")
   o:Replace("ID", 12)
   CHECK(o:Commit(), "the retry with a new key")
   CHECKEQ(oCon:QueryData("SELECT code FROM goods WHERE id = 12"), "dup   ", "was written")

   // The hooks run in order; the fiscal veto (native) sends nothing
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\VXTABLESETDEF.SCR", HookScript("setdef"))
   MemoWrit("SCRIPT\VXAUDELIMODTAB.SCR", HookScript("audit"))
   MemoWrit("SCRIPT\TTABLEINSERT.SCR", HookScript("insert"))
   MemoWrit("SCRIPT\TTABLE_FISCAL.SCR", HookScript("fiscal") + "FUNCTION Veto()" + Chr(13) + Chr(10) + "RETURN .T." + Chr(13) + Chr(10))
   MemoWrit("SCRIPT\TTABLE_COMMIT.SCR", "FUNCTION Main(cSql, oDb, cType, oTable)" + Chr(13) + Chr(10) + ;
            "   oVx:cHooks += 'commit;'" + Chr(13) + Chr(10) + "RETURN cSql" + Chr(13) + Chr(10))
   oVx:cHooks := ""
   oVx:lVeto := .F.
   oVx:aDefault := {{"GOODS"}}
   oVx:aInsertDef := {{"GOODS"}}
   oVx:lAuditar := .T.
   o:AppendBlank()
   o:Replace("ID", 13)
   CHECK(o:Commit(), "inserts with the hooks")
   CHECKEQ(oVx:cHooks, IIf(cRoad == "native", "setdef;audit;insert;fiscal;commit;", "setdef;audit;insert;commit;"), "in order")
   IF cRoad == "native"
      oVx:lVeto := .T.
      o:AppendBlank()
      o:Replace("ID", 14)
      CHECK(!o:Commit(), "the veto refuses")
      CHECKEQ(oCon:QueryData("SELECT COUNT(*) FROM goods WHERE id = 14"), 0, "and nothing was sent")
      StatementText(oCon)
   ENDIF
   oVx:aDefault := NIL
   // The insert hook fires for a row whose name begins with the table's, and for no other
   oVx:lVeto := .F.
   aHooks := {}
   FOR nAt := 1 TO 2
      oVx:aInsertDef := {{{"GOODS_LINES", "GOOD"}[nAt]}}
      oVx:cHooks := ""
      o:AppendBlank()
      o:Replace("ID", 20 + nAt)
      o:Commit()
      AAdd(aHooks, "insert;" $ oVx:cHooks)
   NEXT
   CHECKEQ(aHooks, {.T., .F.}, "insert defaults by name")
   oVx:aInsertDef := NIL

   // The row check: ChekSum puts the check of the named fields, as they stand, into its column, and
   // every commit stores a fresh one with the row. "71AB2": 5 + (55+1) + (49+2) + (65+3) + (66+4) + (50+5)
   oCon:Execute("DROP TABLE IF EXISTS checked")
   oCon:Execute("CREATE TABLE checked (id INT PRIMARY KEY, code CHAR(6), chk INT)")
   oChecked := TTABLE():New(, "SELECT * FROM checked", oCon, , 0, "ID")
   oChecked:aFieldsC := {"ID", "CODE"}
   oChecked:cFieldChkSum := "CHK"
   oChecked:AppendBlank()
   oChecked:Replace("ID", 7)
   oChecked:Replace("CODE", "AB")
   CHECKEQ({oChecked:ChekSum(), oChecked:nChekSum, oChecked:cChekSum, oChecked:FieldGet("CHK")}, {305, 305, "71AB2", 305}, ;
           "the check of the pending row, in its column")
   oChecked:Replace("CHK", 0)
   CHECK(oChecked:Commit(), "inserts the checked row")
   CHECKEQ(oCon:QueryData("SELECT chk FROM checked WHERE id = 7"), 305, "the commit stored the check it made")
   oChecked:Reload()
   oChecked:Replace("CODE", "XY")
   CHECK(oChecked:Commit(), "updates it")
   CHECKEQ({oCon:QueryData("SELECT chk FROM checked WHERE id = 7"), oChecked:cChekSum}, {351, "71XY2"}, ;
           "with the check of the new values: 5 + 56 + 51 + (88+3) + (89+4) + 55")
   oChecked:aFieldsC := {}
   oChecked:Replace("CODE", "ZZ")
   CHECK(oChecked:Commit(), "no fields named: no check")
   CHECKEQ(oCon:QueryData("SELECT chk FROM checked WHERE id = 7"), 351, "the stored check stays")
   oChecked:End()

   // Delete by the key
   oCon:Execute("CREATE TABLE IF NOT EXISTS vxlink (LNK_FIELDS CHAR(60), LNK_FIELDD CHAR(60), LNK_TABLES CHAR(30), LNK_TABLED CHAR(30), LNK_DELETE INT)")
   o:Reload()
   o:GoTo(3)
   CHECK(o:Delete(), "deletes the current row")
   CHECKEQ(oCon:QueryData("SELECT COUNT(*) FROM goods WHERE id = 10"), 0, "which is gone")
   o:End()
RETURN NIL

FUNCTION HookScript(cName)
RETURN "FUNCTION Main(oTable)" + Chr(13) + Chr(10) + "   oVx:cHooks += '" + cName + ";'" + Chr(13) + Chr(10) + ;
       "RETURN IIf(oVx:lVeto, .F., .T.)" + Chr(13) + Chr(10)

// The statement each engine gets, stopped before sending by the fiscal veto.
FUNCTION StatementText(oCon)
   LOCAL aEngines := {{"MYSQL", "'a\'b'", "'c\\d'", "'m\'" + Chr(10) + "'"}, ;
                      {"MSSQL", "'aúb'", "'c\d'", "'múú'"}, ;
                      {"ADS", "'a''b'", "'c\d'", "''"}, ;
                      {"DBF", "'a''b'", "'c\d'", "''"}}, aE, o, cMemo, n
   oVx:lVeto := .T.
   FOR n := 1 TO Len(aEngines)
      aE := aEngines[n]
      oVx:cTypeBD := "MYSQL"
      o := TTABLE():New(, "SELECT id, code, name, note FROM goods WHERE id = 0", oCon)
      oVx:cTypeBD := aE[1]
      o:cType := aE[1]
      o:AppendBlank()
      o:Replace("ID", -5)
      o:Replace("CODE", "a'b")
      o:Replace("NAME", "c\d")
      cMemo := IIf(aE[1] == "MSSQL", "m'" + Chr(29), "m'")
      o:Replace("NOTE", cMemo)
      o:Commit()
      CHECKEQ(oVx:cSqlCommit, "INSERT INTO goods (ID,CODE,NAME,NOTE) VALUES (-5, " + aE[2] + ", " + aE[3] + ", " + aE[4] + " )", ;
              "the insert on " + aE[1])
      o:GoTo(0)
      o:lAppend := .F.
      o:lUpdate := .T.
      o:Replace("NAME", "WHERE WHERE")
      o:Commit(" WHERE ID=1")
      CHECKEQ(oVx:cSqlCommit, "UPDATE goods SET ID=-5, CODE=" + aE[2] + ", NAME='WHERE WHERE'" + ;
              IIf(aE[1] $ "ADS,DBF", "", ", NOTE=" + aE[4]) + " WHERE ID=1", "the update on " + aE[1])
      o:End()
   NEXT
   oVx:cTypeBD := "MYSQL"
RETURN NIL

#include "common.ch"
