// The table object's moves by key on the server, on both roads: the largest and smallest key under
// a condition, the neighbouring key, a reload by one value, the server seek, the copy of a row,
// and, through ODBC, rows fetched from an open cursor, the copy of a cursor's rows and the
// connection check.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oKit, oCon, o, oClone, oGet, oFrom, oTo

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("DROP TABLE IF EXISTS empdb.items")
   oKit:Execute("DROP TABLE IF EXISTS empdb.items_copy")
   oKit:Execute("CREATE TABLE empdb.items (id INT PRIMARY KEY, grp CHAR(1), name CHAR(10))")
   oKit:Execute("CREATE TABLE empdb.items_copy (id INT PRIMARY KEY, name CHAR(10), extra INT)")
   oKit:Execute("INSERT INTO empdb.items VALUES (1, 'A', 'one'), (2, 'A', 'two'), (3, 'B', 'three'), (4, 'A', 'four'), (5, 'B', 'five')")
   WriteDsnFile(cFolder, .F.)
   IF cRoad == "native"
      oVx:cTypeBD := "MYSQL"
      MYSQLINI(.T.)
   ELSE
      oVx:cTypeBD := ""
      oVx:lNativo := .F.
      MemoWrit(GetEnv("ODBCINI"), MemoRead(GetEnv("ODBCINI")) + Chr(10) + Section("cfgdb", cPort) + Section("empdb", cPort))
      oVx:cLogin := "brivant"
   ENDIF
   oVx:cPass := cPass
   oCon := OPENODBC("<")
   IF !CHECK(ValType(oCon) == "O" .AND. oCon:lSuccess, "connects")
      RETURN NIL
   ENDIF

   // The largest and smallest key, under a condition or not
   o := TTABLE():New(, "SELECT * FROM items ORDER BY id", oCon, , 0, "ID")
   CHECK(o:GotoMax(), "finds the largest key")
   CHECKEQ({o:RecCount(), o:ID, o:lEof, o:lBof, o:cSql}, {1, 5, .T., .F., "SELECT * FROM  items WHERE ID=5"}, ;
           "and holds that row alone")
   CHECK(o:GotoMax("ID", "GRP='A'"), "the largest under a condition")
   CHECKEQ({o:ID, o:cSql}, {4, "SELECT * FROM  items WHERE (GRP='A') AND ID=4"}, "keeps the condition")
   CHECK(o:GotoMax("ID", "GRP='A' OR GRP='B'"), "the largest under a condition that holds OR")
   CHECKEQ({o:RecCount(), o:ID}, {1, 5}, "holds that row alone: the condition stays one")
   CHECK(o:GotoSkip(-1, "ID", "GRP='A' OR GRP='B'"), "skips back under it")
   CHECKEQ({o:RecCount(), o:ID}, {1, 4}, "to the previous key, not back onto the same one")
   CHECK(o:GotoMin("ID", " WHERE GRP='B'"), "the smallest")
   CHECKEQ({o:ID, AllTrim(o:NAME), o:lEof, o:lBof}, {3, "three", .F., .T.}, "marks the start")
   CHECK(!o:GotoMax("ID", "GRP='Z'"), "no key under the condition")
   CHECKEQ(o:RecCount(), 0, "leaves no rows")

   // The neighbouring key, under the caller's condition
   o:GotoMax("ID", "GRP='A'")
   CHECK(o:GotoSkip(-1, "ID", "GRP='A'"), "skips back")
   CHECKEQ({o:ID, o:RecCount(), o:lBof, o:lEof}, {2, 1, .F., .F.}, "to the previous key of the same group, past 3")
   o:GotoSkip(-1, "ID", "GRP='A'")
   CHECKEQ(o:ID, 1, "and again")
   CHECK(o:GotoSkip(-1, "ID", "GRP='A'"), "nothing before the first")
   CHECKEQ({o:ID, o:lBof, o:lEof}, {1, .T., .F.}, "stays on it at the start")
   o:GotoSkip(1)
   CHECKEQ({o:ID, o:cSql}, {2, "SELECT * FROM  items WHERE ID=2"}, "forward by the key without a condition")
   o:GotoMax()
   o:GotoSkip(1)
   CHECKEQ({o:ID, o:lEof}, {5, .T.}, "nothing after the last")
   CHECKEQ({o:GetNext("ID", 2), o:GetPrev("ID", 2), o:GetPrev(), o:GetNext()}, {3, 1, 4, NIL}, ;
           "the neighbouring values, of the current key by default")

   // A reload by one value; a field object acts only after Enter or Tab
   o := TTABLE():New(, "SELECT * FROM items WHERE grp = 'A' ORDER BY id", oCon, , 0, "ID")
   CHECK(o:SeekTable("GRP", "B"), "reloads by another condition")
   CHECKEQ({o:RecCount(), o:ID, o:lFound, o:cSql}, {2, 3, .T., "SELECT * FROM items WHERE GRP='B'"}, ;
           "the condition replaced, the order with it")
   CHECK(o:SeekTable("GRP+NAME", "Bfive") .AND. o:ID == 5, "several columns compared as one text")
   CHECK(!o:SeekTable("ID", 99) .AND. !o:lFound .AND. o:RecCount() == 0, "a value that is not there")
   oGet := TPublic():New(.T.)
   oGet:nLastKey := 27
   CHECK(o:SeekTable("ID", oGet, 1) .AND. o:RecCount() == 0, "a field left by Escape does nothing")
   oGet:nLastKey := 13
   CHECK(o:SeekTable("ID", oGet, 1) .AND. o:ID == 1, "after Enter it seeks the field's value")
   o:End()

   // The server seek leaves the rows as they are
   o := TTABLE():New(, "SELECT * FROM items WHERE id < 3", oCon, , 0, "ID")
   CHECKEQ(Lower(o:GenSeek(4)), "id = 4", "the condition on the index's first column")
   CHECKEQ({o:DbSeek2(4), o:DbSeek2(99), o:RecCount(), o:ID}, {.T., .F., 2, 1}, "finds on the server alone")
   CHECK(!o:DbSeek2("9' OR '1'='1"), "a sought text stays a literal")
   o:End()

   // The copy of a row
   o := TTABLE():New(, "SELECT * FROM items ORDER BY id", oCon, , 0, "ID")
   o:GoTo(2)
   oClone := o:CLONE()
   CHECKEQ({oClone:RecCount(), oClone:ID, AllTrim(oClone:NAME), oClone:lAppend}, {1, 2, "two", .T.}, ;
           "a blank row holding the current row's values")
   oClone:Replace("ID", 9)
   CHECK(oClone:Commit(), "which inserts")
   CHECKEQ(Seen(cScript, cFolder, "SELECT CONCAT(grp, name) FROM empdb.items WHERE id = 9"), "Atwo", "as a copy")
   oClone:End()
   o:End()
   o := TTABLE():New(, "SELECT id FROM items", oCon, , 0, "ID")
   CHECK(o:CLONE(.F.) == NIL, "needs every column")
   o:End()
   o := TTABLE():New(, "SELECT * FROM items WHERE id = 0", oCon, , 0, "ID")
   CHECK(o:CLONE(.F.) == NIL, "and a row")
   o:End()

   IF cRoad != "native"
      // Rows fetched one by one from a cursor the table was opened on
      o := TTABLE():New(oCon:Query("SELECT id, name FROM items ORDER BY id"), "SELECT id, name FROM items ORDER BY id", oCon, , 1)
      CHECK(o:Load(2), "fetches two rows")
      CHECKEQ({o:FieldGet("ID"), AllTrim(o:FieldGet("NAME"))}, {2, "two"}, "the second in the buffers")
      CHECK(o:Load(0), "fetches the rest")
      CHECKEQ(o:FieldGet("ID"), 9, "up to the last")
      CHECK(!o:Load(), "none is left")
      o:End()

      // The rows of a cursor copied into another table, by the columns both have
      oFrom := TTABLE():New(oCon:Query("SELECT id, grp, name FROM items ORDER BY id"), "SELECT id, grp, name FROM items ORDER BY id", oCon, , 1)
      oTo := TTABLE():New(, "SELECT * FROM items_copy", oCon, , 0, "ID")
      CHECK(oTo:CopiaReg(oFrom), "copies")
      CHECKEQ(oTo:aFieldsNew, {"ID", "NAME"}, "the common columns")
      CHECKEQ(Seen(cScript, cFolder, "SELECT CONCAT(COUNT(*), ':', GROUP_CONCAT(id, name ORDER BY id)) FROM empdb.items_copy"), ;
              "6:1one,2two,3three,4four,5five,9two", "every row")
      oFrom:End()

      // The connection check takes the data source's connection again
      oTo:oOdbc := NIL
      CHECK(oTo:ChkDsn() .AND. ValType(oTo:oOdbc) == "O" .AND. oTo:oOdbc:lSuccess, "a missing connection")
      oTo:AppendBlank()
      oTo:Replace("ID", 50)
      CHECK(oTo:Commit(), "which writes")
      oTo:End()
   ENDIF
RETURN NIL

// What the mariadb client reads: the first value of a statement.
FUNCTION Seen(cScript, cFolder, cSql)
   LOCAL cOut := cFolder + "/seen_moves.txt"
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "' + cSql + '"')
RETURN FirstLine(MemoRead(cOut))

FUNCTION Section(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
