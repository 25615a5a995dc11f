// The native table objects: TMSTable's statements with their literals, a cursor kept open and
// walked, and the my* functions over a table's database.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL oDb, oTab, oCur, aRows, aStru, oKit

   // The databases this case uses are made afresh: other cases leave theirs (and their dictionary
   // tables) behind.
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue(cFolder, "password"), "", Val(ServerValue(cFolder, "port")))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:Close()

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   CHECK(MYSQLSTART(), "the native server connection")
   oDb := MYOPENDATABASE("empdb", .F.)
   oDb:ExecSQL("DROP TABLE IF EXISTS parts")
   oDb:ExecSQL("CREATE TABLE parts (id INT AUTO_INCREMENT PRIMARY KEY, code CHAR(8), qty DECIMAL(8,2), day DATE, ok TINYINT(1))")
   oDb:ExecSQL("DROP TABLE IF EXISTS loose")
   oDb:ExecSQL("CREATE TABLE loose (code CHAR(8))")
   oDb:ExecSQL("INSERT INTO loose VALUES ('a'), ('b')")

   oTab := TMSTable():New(oDb, "parts")
   CHECK(oTab:lExist .AND. oTab:Open(), "opens an existing table")
   CHECKEQ({oTab:nFieldAutoInc, oTab:aKey}, {1, {"id"}}, "its auto-increment column and key")
   oTab:SetBuffer({NIL, "it's\", "-2.5", "2024-03-01", "1"})
   CHECK(oTab:Insert(), "inserts a row")
   oTab:SetBuffer({NIL, "WHERE 1", "1 OR 1=1", NIL, "0"})
   CHECK(!oTab:Insert(), "a number that is no number is quoted, so the server refuses it rather than run it")
   oTab:SetBuffer({NIL, "WHERE 1", "1", NIL, "0"})
   CHECK(oTab:Insert(), "a row with NULLs")
   CHECKEQ(oDb:Query("SELECT code, qty, day, ok FROM parts ORDER BY id"), ;
           {{"it's\   ", -2.5, SToD("20240301"), 1}, {"WHERE 1 ", 1, NIL, 0}}, "as the server holds them")
   oTab:GoTo(1)
   oTab:Load()
   CHECKEQ(oTab:GetBuffer(), {"1", "it's\", "-2.50", "2024-03-01", "1"}, "the row as server text")
   oTab:xLoad()
   CHECKEQ(oTab:GetxBuffer(), {1, "it's\   ", -2.5, SToD("20240301"), .T.}, "and in the system's types")
   CHECKEQ(oTab:GenWhere(), " WHERE id = 1", "the key condition of the row as read")
   oTab:SetBuffer({"1", "new'one", "7", NIL, "1"})
   CHECK(oTab:Update(), "updates by the key")
   CHECKEQ(oDb:QueryRow("SELECT code, qty, day FROM parts WHERE id = 1"), {"new'one ", 7, NIL}, "only that row")
   CHECKEQ(oDb:QueryData("SELECT COUNT(*) FROM parts WHERE code = 'WHERE 1'"), 1, "the other untouched")
   oTab:GoTo(2)
   CHECK(oTab:Delete(), "deletes by the key")
   CHECKEQ(oDb:QueryData("SELECT COUNT(*) FROM parts"), 1, "one row left")
   oTab := TMSTable():New(oDb, "loose")
   oTab:Open()
   CHECK(!oTab:Delete() .AND. !oTab:Update(), "a table without a key refuses, rather than reach every row")
   CHECKEQ(oDb:QueryData("SELECT COUNT(*) FROM loose"), 2, "and keeps its rows")

   // A cursor kept open, walked and sought
   oDb:ExecSQL("INSERT INTO parts (code, qty, ok) VALUES ('b', 2, 0), ('c', 3, 1)")
   oCur := MYTABLE("SELECT code, qty, ok FROM parts ORDER BY code", .F., "empdb")
   CHECKEQ({oCur:RecCount(), oCur:Recno(), oCur:code, oCur:ok}, {3, 1, "b       ", .F.}, "a member per column")
   // A member assigned changes the row in hand, never the rows read
   oCur:qty := 99
   CHECKEQ({oCur:qty, oCur:aDataFill[1][2]}, {99, 2}, "the rows stay as read")
   oCur:Skip()
   CHECKEQ({oCur:FieldGet("qty"), oCur:FieldGet(1), oCur:Eof()}, {3, "c       ", .F.}, "moves")
   oCur:Skip(5)
   CHECK(oCur:Eof() .AND. oCur:FieldGet("qty") == 0, "past the end: empty values")
   CHECK(oCur:SeekBin("c", "code") .AND. oCur:Recno() == 2, "seeks a value")
   CHECK(!oCur:SeekBin("a", "code") .AND. oCur:Recno() == 2, "a miss stays")
   CHECK(oCur:SetOrder("code DESC") .AND. oCur:Recno() == 2, "ordered again, on the same row number")
   oCur:GoTop()
   CHECKEQ(oCur:code, "new'one ", "in the new order")
   oCur:End()

   // The my* functions
   CHECKEQ(AQUERY("SELECT code, ok FROM parts ORDER BY code", oDb), {{"b       ", .F.}, {"c       ", .T.}, {"new'one ", .T.}}, "rows converted")
   CHECKEQ(oVx:cSql, "SELECT code, ok FROM parts ORDER BY code", "the statement kept")
   CHECKEQ(AQUERY("SELECT * FROM nothing", oDb), {}, "a failing statement gives no rows")
   ADDTABLE("0099", "PARTS", "EMPDB") // the my* functions find a table's database by the dictionary
   CHECKEQ(Len(MYSTRUCT("SELECT code FROM parts WHERE code <> ' * ' AND code <> ' LIMIT '")), 1, "a structure of some columns")
   aStru := MYSTRUCT("SELECT * FROM parts")
   CHECKEQ(aStru, {{"ID", "N", 10, 0}, {"CODE", "C", 8, 0}, {"QTY", "N", 8, 2}, {"DAY", "D", 10, 0}, {"OK", "L", 1, 0}}, "a statement's structure")
   CHECK(MYEXECUTE("parts", "UPDATE parts SET qty = 9 WHERE code = 'b'", oDb), "a statement on the database")
   // Rows left as the server sent them, converted afterwards; numbers raise no box
   aRows := AQUERY("SELECT code, qty, ok FROM parts WHERE code = 'b'", oDb, .F.)
   CHECKEQ(aRows, {{"b", "9.00", "0"}}, "without conversion the server's text")
   SHOWNBOXES()
   CHECKEQ(CTOXBASE(aRows, {{"CODE", "C", 8, 0}, {"QTY", "N", 8, 2}, {"OK", "L", 1, 0}}, "parts"), {{"b       ", 9, .F.}}, "... which CTOXBASE converts")
   CHECKEQ(CTOXBASE({{7}}, {{"N", "N", 8, 0}}, "t"), {{7}}, "a number already converted stays")
   CHECKEQ(SHOWNBOXES(), {}, "... with no box")
   CHECKEQ(SETLOGICO({{"A", "N", 1, 0}, {"B", "N", 2, 0}}, "x"), {{"A", "L", 1, 0}, {"B", "N", 2, 0}}, "length 1 reads as logical")
   oVx:aLogico := {{"x", "B"}}
   CHECKEQ(SETLOGICO({{"A", "N", 1, 0}}, "x"), {{"A", "N", 1, 0}}, "unless the list names others")
   oVx:aLogico := NIL
   aRows := CTOXBASE({{"1", "ab", "-3.25", "2024-01-31"}, {"0", NIL, NIL, NIL}}, ;
                     {{"L", "L", 1, 0}, {"C", "C", 4, 0}, {"N", "N", 8, 2}, {"D", "D", 8, 0}}, "t")
   CHECKEQ(aRows, {{.T., "ab  ", -3.25, SToD("20240131")}, {.F., "    ", 0, CToD("")}}, "fetched text into types")
   CHECKEQ({VALTOX(NIL), VALTOX("12.50"), VALTOX(" -4")}, {0, 12.5, -4}, "VALTOX")
   CHECKEQ(MYLOADTABLES(), {{"0001", "VXTABLAS"}}, "the built-in table list")
   CHECK(MYSQLCURSOR(), "MYSQLCURSOR")
RETURN NIL

#include "common.ch"
