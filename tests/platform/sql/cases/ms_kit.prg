// The kit's own calls on the native road: databases and tables, a query walked like a work area,
// the array cursor, escapes, transactions and the error object.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL oCon := DbOpen("native", cFolder, ServerPassword(cFolder)), oQuery, oCursor, oErr, nAt, oOther

   IF !CHECK(oCon:lConnected, "connects")
      RETURN NIL
   ENDIF
   CHECK(oCon:hConnect != 0, "a connected handle is not 0")
   CHECK(oCon:ExistDB("BRIVANT"), "databases are found in any case")
   CHECK(!oCon:ExistDB("no_such_db"), "and a missing one is not")
   CHECK(oCon:CreateDB("kit_extra"), "creates a database")
   CHECK(AScan(oCon:aDatabases, "kit_extra") > 0, "which the list then holds")
   CHECK(oCon:SelectDB("KIT_EXTRA"), "selects it by another case")
   CHECKEQ(oCon:oDataBase, "KIT_EXTRA", "and remembers it")
   CHECK(oCon:Execute("CREATE TABLE Walk (id INT AUTO_INCREMENT PRIMARY KEY, code CHAR(4), qty INT)"), "a table")
   CHECKEQ(oCon:ListTables("kit_extra"), {"walk"}, "table names are kept in lower case")
   CHECK(oCon:Execute("INSERT INTO WALK (code, qty) VALUES ('A', 1), ('B', -2), ('C', 3)"), "three rows")
   CHECKEQ(oCon:AffectedRows(), 3, "three rows changed")
   CHECKEQ(oCon:InsertId(), 1, "the first new key of the statement")
   CHECK(oCon:CreateDB("odd`name; DROP DATABASE brivant"), "a database name cannot leave its quotes")
   CHECK(oCon:ExistDB("odd`name; DROP DATABASE brivant") .AND. oCon:ExistDB("brivant"), "it is one name, and nothing else ran")
   oCon:Execute("DROP DATABASE `odd``name; DROP DATABASE brivant`")

   oQuery := TMSQuery():New(oCon)
   CHECK(oQuery:Open("SELECT id, code, qty FROM walk ORDER BY id"), "opens a query")
   CHECKEQ({oQuery:RecCount(), oQuery:FCount(), oQuery:Recno(), oQuery:Eof()}, {3, 3, 1, .F.}, "on the first row")
   CHECKEQ(oQuery:Read(), {1, "A   ", 1}, "the current row")
   CHECKEQ(oQuery:Skip(), 1, "skips one")
   CHECKEQ(oQuery:FieldGet("QTY"), -2, "reads a column by name")
   oQuery:Skip(5)
   CHECKEQ({oQuery:Eof(), oQuery:Recno(), oQuery:FieldGet(1)}, {.T., 4, NIL}, "past the end")
   oQuery:Skip(-10)
   CHECKEQ({oQuery:Bof(), oQuery:Recno()}, {.T., 1}, "before the start")
   oQuery:GoBottom()
   CHECKEQ(oQuery:FieldGet(2), "C   ", "the last row")
   CHECK(oQuery:Find("B", "code"), "finds a value")
   CHECKEQ(oQuery:Recno(), 2, "and stands on it")
   CHECK(!oQuery:Find("Z", 2), "a value that is not there")
   CHECKEQ(oQuery:Recno(), 2, "leaves the position")
   CHECKEQ({oQuery:FieldName(2), oQuery:FieldPos("qty"), oQuery:AutoIncrement(), oQuery:Keys()}, ;
           {"code", 3, 1, {"id"}}, "names, positions and keys")
   CHECKEQ(oQuery:Struct(), {{"id", "N", 11, 0}, {"code", "C", 4, 0}, {"qty", "N", 11, 0}}, "the xBase structure")
   oCursor := TMSACursor():New(oQuery)
   CHECK(oCursor:Open(), "the array cursor opens")
   CHECKEQ(oCursor:Cursor(), {{1, "A   ", 1}, {2, "B   ", -2}, {3, "C   ", 3}}, "with every row")

   CHECK(oQuery:ExecSql("UPDATE walk SET qty = qty * 10"), "a statement through the query")
   CHECK(oQuery:Refresh(), "re-reads")
   CHECKEQ(oQuery:FieldGet(3), -20, "the changed rows, at the same position")

   CHECKEQ(oCon:Escape("a'b\c" + Chr(0)), "a\'b\\c\0", "escapes for the server")
   CHECKEQ({oCon:Quote(NIL), oCon:Quote(.T.), oCon:Quote(-1.5), oCon:Quote(SToD("20240102")), oCon:Quote(CToD(""))}, ;
           {"NULL", "1", "-1.5", "'2024-01-02'", "NULL"}, "literals of other values")

   // Transactions: a rollback takes back, a commit keeps
   CHECK(oCon:Execute("CREATE TABLE ledger (n INT) ENGINE=InnoDB"), "a transactional table")
   CHECK(oCon:Begin(), "begins")
   oCon:Execute("INSERT INTO ledger VALUES (1)")
   CHECK(oCon:Rollback(), "rolls back")
   CHECK(oCon:Start(), "begins again")
   oCon:Execute("INSERT INTO ledger VALUES (2)")
   CHECK(oCon:Commit(), "commits")
   oOther := DbOpen("native", cFolder, ServerPassword(cFolder))
   oOther:SelectDB("kit_extra")
   CHECKEQ(DbRows(oOther, "SELECT n FROM ledger"), {{2}}, "another connection sees only the committed row")

   // The error object of a failed statement
   CHECK(!oCon:Execute("SELECT * FROM no_such_table"), "a missing table")
   oErr := oCon:oError
   CHECKEQ({oErr:GetErrNo(), oErr:GetState()}, {1146, "42S02"}, "its number and state")
   CHECK("no_such_table" $ oErr:GetError(), "and text")
   CHECK(oCon:Execute("SELECT 1"), "the next call succeeds")
   CHECKEQ(oCon:GetErrNo(), 0, "and clears the error")
   nAt := oCon:SetAutoError(.T.)
   CHECKEQ(nAt, .F., "SetAutoError answers the former setting")
   oCon:SetAutoError(.F.)

   oCon:SelectDB("brivant")
   oCon:Execute("DROP DATABASE kit_extra")
   oCon:Close()
   CHECK(!oCon:lConnected .AND. oCon:hConnect == 0, "closed")
   CHECK(oCon:Reconnect() .AND. oCon:lConnected, "reconnects with the same parameters")
RETURN NIL

#include "roads.prg"
