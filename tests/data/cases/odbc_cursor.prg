// The scrollable, updatable ODBC cursor (TDbOdbc) and TOdbc's catalog calls, through the MariaDB
// driver (rows checked natively) and through SQLite's, whose literals double their quotes.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oDb, oOdbc, oCur, oLite, cIni, aRow, n, aBoxes, cDbf

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   CHECK(MYSQLSTART(), "the native server connection")
   oDb := MYOPENDATABASE("empdb", .F.)
   oDb:ExecSQL("DROP TABLE IF EXISTS items")
   oDb:ExecSQL("CREATE TABLE items (id INT PRIMARY KEY, code CHAR(8), name VARCHAR(30), " + ;
               "price DECIMAL(12,2), day DATE, ok TINYINT(1), KEY by_code (code, name))")
   oDb:ExecSQL("INSERT INTO items VALUES (1, 'B', 'beta', 2.5, '2024-01-02', 1), " + ;
               "(2, 'A', 'alfa', -7, NULL, 0), (3, 'D', 'delta', 0, '2023-12-31', 1), (4, 'C', 'gamma', 10, NULL, 0)")
   oDb:ExecSQL("CREATE DATABASE IF NOT EXISTS otherdb")
   oDb:ExecSQL("CREATE TABLE IF NOT EXISTS otherdb.elsewhere (x INT)")

   cIni := MemoRead(GetEnv("ODBCINI"))
   cIni += Chr(10) + "[empdb]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
           "PORT=" + cPort + Chr(10) + "DATABASE=empdb" + Chr(10) + "CHARSET=latin1" + Chr(10) + ;
           Chr(10) + "[litedb]" + Chr(10) + "Driver=SQLite3" + Chr(10) + "Database=lite.db" + Chr(10)
   MemoWrit(GetEnv("ODBCINI"), cIni)
   oOdbc := TOdbc():New("empdb", "brivant", cPass)
   IF !CHECK(oOdbc:lSuccess, "an ODBC connection")
      RETURN NIL
   ENDIF

   // The catalog of the current database only
   CHECK(AScan(oOdbc:GetTables(), {|c| Lower(c) == "items"}) > 0, "the table is listed")
   CHECK(AScan(oOdbc:GetTables(), {|c| Lower(c) == "elsewhere"}) == 0, "another database's table is not")
   CHECK(!oOdbc:File("elsewhere") .AND. oOdbc:File("ITEMS"), "File looks in the current database")
   CHECKEQ(oOdbc:GetIndex("items"), {"PRIMARY", "by_code"}, "its indexes")
   CHECKEQ({oOdbc:IndexKey("items"), oOdbc:IndexKey("items", 2), oOdbc:IndexKey("items", 3)}, ;
           {"id", "code + name", ""}, "the columns of each index")
   CHECK(oOdbc:isIndex("items", "BY_CODE") .AND. !oOdbc:isIndex("items", "none"), "an index by name")
   CHECK(oOdbc:DbSeek("items", 3) .AND. !oOdbc:DbSeek("items", 9), "the server's answer on the key")
   CHECK(oOdbc:DbSeek("items", , , 2, "code = 'D'"), "a condition of the caller's")
   CHECK("MariaDB" $ oOdbc:GetInfo(17) .OR. "MySQL" $ oOdbc:GetInfo(17), "driver information")
   CHECKEQ(oOdbc:GetOptions(102), 1, "automatic commit is on")
   CHECK(oOdbc:SetOptions(102, 0) .AND. oOdbc:GetOptions(102) == 0 .AND. oOdbc:SetOptions(102, 1), "options set")

   // Moving
   oCur := TDbOdbc():New("items", oOdbc)
   CHECKEQ(oCur:ClassName(), "TDBODBC", "the cursor")
   CHECKEQ(oCur:aFldPrimary, {"ID"}, "its primary key")
   CHECKEQ({oCur:RecCount(), oCur:RecNo(), oCur:id, oCur:FieldGet("name")}, {4, 1, 1, PadR("beta", 30)}, "on the first row")
   CHECK(oCur:Skip(2) .AND. oCur:id == 3 .AND. oCur:RecNo() == 3, "two rows on")
   oCur:Skip(5)
   CHECK(oCur:Eof() .AND. oCur:id == 4 .AND. oCur:RecNo() == 4, "past the end stays on the last row")
   oCur:Skip(-9)
   CHECK(oCur:Bof() .AND. oCur:id == 1, "before the start stays on the first")
   CHECK(oCur:GoBottom() .AND. oCur:id == 4 .AND. oCur:GoToId(2) .AND. oCur:id == 2, "bottom and by number")
   CHECK(oCur:FieldNull("day") .AND. !oCur:FieldNull("price"), "NULL columns")
   CHECKEQ({oCur:price, oCur:day, oCur:ok}, {-7, CToD(""), .F.}, "typed values")
   // A DBF of the cursor: named in TEMP when no file is given, with the rows when asked
   MakeDir("TEMP")
   cDbf := oCur:GenDbf(NIL, .T.)
   CHECK(Left(cDbf, 5) == "TEMP\" .AND. File(cDbf), "GenDbf names a file of its own in TEMP: " + cDbf)
   USE (cDbf) ALIAS GENCHK NEW
   CHECKEQ({RecCount(), FieldName(1)}, {4, "ID"}, "... with the cursor's rows and columns")
   USE
   FErase(cDbf)

   // Editing: one UPDATE of the changed columns, the key from the row as read
   oCur:name := "O'Brien \ ñ"
   oCur:FieldPut("day", "2024-02-29")
   CHECK(oCur:FieldModified("name") .AND. !oCur:FieldModified("code"), "the changed columns")
   CHECKEQ(oCur:GenUpdate(), "UPDATE items SET NAME = 'O\'Brien \\ ñ' , DAY = {d '2024-02-29'} WHERE ID = 2", ;
           "escaped once, for the engine")
   oCur:Skip(1)
   CHECKEQ(oDb:QueryRow("SELECT name, day FROM items WHERE id = 2"), {"O'Brien \ ñ", SToD("20240229")}, ;
           "a move writes the change")
   CHECK(oCur:id == 3, "and then moves")
   oCur:ok := .F.
   CHECK(oCur:Update() .AND. oDb:QueryData("SELECT ok FROM items WHERE id = 3") == 0, "Update writes")
   oCur:price := 99
   oCur:Cancel()
   CHECK(oCur:price == 0 .AND. !oCur:FieldModified("price"), "Cancel restores the row as read")

   // Append writes every value, dates and logicals too
   oCur:id := 5
   oCur:code := "E"
   oCur:name := "it's"
   oCur:price := -1234567.25
   oCur:day := SToD("20240315")
   oCur:ok := .T.
   CHECK(oCur:Append(), "a row appended")
   CHECKEQ(oDb:QueryRow("SELECT code, name, price, day, ok FROM items WHERE id = 5"), ;
           {PadR("E", 8), "it's", -1234567.25, SToD("20240315"), 1}, "with its date and logical")
   CHECKEQ(oCur:RecCount(), 5, "counted again")

   // Order, seeks and filter
   CHECK(oCur:SetOrder("code") .AND. oCur:cOrder == "code", "ordered")
   CHECK(oCur:Seek("C") .AND. oCur:id == 4, "a seek on the order")
   CHECK(!oCur:Seek("CX") .AND. oCur:Eof(), "a miss is past the end")
   CHECK(oCur:SeekBin("d", "code") .AND. oCur:id == 3, "a search by halving")
   CHECK(oCur:SetOrder("code, name") .AND. oCur:SeekBin({"E", "it"}, "code+name") .AND. oCur:id == 5, ;
         "on two columns, the last a prefix")
   CHECK(!oCur:SeekBin({"E", "zz"}, "code+name", .F.), "not found")
   CHECK(oCur:SetOrder("'name' DESC") .AND. oCur:cOrder == "name DESC" .AND. oCur:id == 1, "descending")
   CHECK(oCur:Seek("delta") .AND. oCur:id == 3, "a seek on a descending order")
   CHECK(oCur:SetFilter("price > 0") .AND. oCur:RecCount() == 2, "filtered")
   oCur:SetFilter("")
   oCur:SetOrder("id")
   oCur:GoToId(5)
   CHECK(oCur:Delete() .AND. oDb:QueryData("SELECT COUNT(*) FROM items") == 4 .AND. oCur:RecCount() == 4, "Delete")
   CHECK(oCur:DbSeek(2) .AND. !oCur:DbSeek(5), "the server's answer on the first index")

   // Prepare runs the cursor's SELECT again, a pending change written first
   oCur:GoToId(2)
   oCur:name := "before"
   oDb:ExecSQL("INSERT INTO items (id, code, name) VALUES (6, 'F', 'phi')")
   CHECK(oCur:Prepare(), "prepared and run again")
   CHECKEQ({oCur:RecCount(), oCur:RecNo(), oCur:id, oDb:QueryData("SELECT name FROM items WHERE id = 2")}, ;
           {5, 1, 1, "before"}, "the new row counted, at the first row, the change written")
   oCur:cSelect := "SELECT * FROM nowhere"
   CHECK(!oCur:Prepare() .AND. oCur:lError .AND. oOdbc:LastError() == "TDbOdbc:Prepare()", "a statement the server refuses")
   CHECK(oCur:Eof() .AND. oCur:RecCount() == 0 .AND. "nowhere" $ MemoRead("error.sql"), "leaves no row, and its text")
   oCur:cSelect := oCur:GenSelect()
   CHECK(oCur:Prepare() .AND. !oCur:lError .AND. oCur:RecCount() == 5, "and works again")
   oDb:ExecSQL("DELETE FROM items WHERE id = 6")
   oCur:End()

   // A listed set of columns, a statement, a read-only cursor
   oCur := TDbOdbc():New("items(name, 1)", oOdbc)
   CHECKEQ(oCur:cSelect, "SELECT name, id FROM items", "listed columns, by name or number")
   CHECKEQ({oCur:FCount(), oCur:FieldName(1)}, {2, "NAME"}, "just those")
   oCur:End()
   oCur := TDbOdbc():New("items(name)", oOdbc)
   CHECK(!oCur:CanEdit(.F.), "a key outside the set refuses edits")
   oCur:End()
   oCur := TDbOdbc():New("SELECT * FROM items WHERE id > 2", oOdbc)
   CHECKEQ(oCur:RecCount(), 2, "a statement's rows")
   oCur:name := "x"
   CHECK(!oCur:Update() .AND. oDb:QueryData("SELECT COUNT(*) FROM items WHERE name = 'x'") == 0, "are not edited")
   CHECK(!oCur:SetOrder("id"), "nor ordered")
   oCur:End()
   oCur := TDbOdbc():New("items", oOdbc, , , , .T.)
   oCur:name := "x"
   CHECK(!oCur:Update(), "read-only")
   oCur:End()

   // A table made from a structure, and the same cursor on SQLite
   oDb:ExecSQL("DROP TABLE IF EXISTS made") // another case may leave one of that name
   CHECK(oOdbc:CreateTableVx("made", {{"ID", "N", 5, 0}, {"NAME", "C", 10, 0}, {"DAY", "D", 8, 0}, {"OK", "L", 1, 0}, {"NOTE", "M", 10, 0}}), ;
         "CREATE TABLE from a structure")
   CHECKEQ(oDb:QueryAdata("SELECT * FROM made"), {}, "it exists")
   CHECK(!oOdbc:CreateTableVx("made", {{"ID", "N", 5, 0}}) .AND. File("made_create.sql"), "a refusal leaves its log")
   oDb:ExecSQL("DROP TABLE made")

   // DelTable: a DROP that the server refuses is false and shows why, titled "No Ejecutada"
   oDb:ExecSQL("DROP TABLE IF EXISTS child")
   oDb:ExecSQL("DROP TABLE IF EXISTS parent")
   oDb:ExecSQL("CREATE TABLE parent (id INT PRIMARY KEY) ENGINE=InnoDB")
   oDb:ExecSQL("CREATE TABLE child (pid INT, FOREIGN KEY (pid) REFERENCES parent (id)) ENGINE=InnoDB")
   SHOWNBOXES()
   CHECK(!oOdbc:DelTable("parent") .AND. oOdbc:File("parent"), "a refused DROP is false")
   aBoxes := SHOWNBOXES()
   CHECK(Len(aBoxes) == 1 .AND. aBoxes[1][2] == "No Ejecutada" .AND. "DROP TABLE parent" $ aBoxes[1][1] .AND. ;
         "foreign key" $ Lower(aBoxes[1][1]), "and shows the statement and the server's text")
   CHECK(oOdbc:DelTable("child") .AND. !oOdbc:File("child") .AND. oOdbc:DelTable("parent") .AND. !oOdbc:DelTable("parent") .AND. ;
         Len(SHOWNBOXES()) == 0, "a DROP that runs, or of a missing table, shows nothing")
   oOdbc:End()

   oLite := TOdbc():New("litedb")
   IF !CHECK(oLite:lSuccess, "a SQLite connection")
      RETURN NIL
   ENDIF
   oLite:Execute("DROP TABLE IF EXISTS lite")
   CHECK(oLite:CreateTableVx("lite", {{"ID", "N", 5, 0}, {"NAME", "C", 12, 0}, {"DAY", "D", 8, 0}, {"OK", "L", 1, 0}}), ;
         "a table on SQLite")
   oLite:Execute("CREATE UNIQUE INDEX lite_id ON lite (ID)")
   oCur := TDbOdbc():New("lite", oLite)
   CHECKEQ({oCur:RecCount(), oCur:Eof(), oCur:FCount()}, {0, .T., 4}, "an empty table, described")
   oCur:End()
   oLite:Execute("INSERT INTO lite VALUES (0, 'zero', NULL, 0)")
   oCur := TDbOdbc():New("lite", oLite)
   CHECKEQ({oCur:RecCount(), oCur:ID, oCur:NAME}, {1, 0, PadR("zero", 12)}, "its row, padded to its length")
   oCur:ID := 1
   oCur:NAME := "it's \"
   oCur:DAY := SToD("20240101")
   oCur:OK := .T.
   CHECK(oCur:Append() .AND. oCur:RecCount() == 2, "appended")
   CHECKEQ(oLite:QueryRow("SELECT NAME, OK, DAY FROM lite WHERE ID = 1"), {"it's \", .T., SToD("20240101")}, ;
           "quotes doubled, the backslash plain, the date and logical written")
   oCur:GoToId(2)
   oCur:NAME := "O'Neil"
   CHECKEQ(oCur:GenUpdate(), "UPDATE lite SET NAME = 'O''Neil' WHERE ID = 1", "the engine's own escaping")
   CHECK(oCur:Update() .AND. oLite:QueryData("SELECT NAME FROM lite WHERE ID = 1") == "O'Neil", "updated")
   oCur:End()
   oLite:End()
RETURN NIL

#include "common.ch"
