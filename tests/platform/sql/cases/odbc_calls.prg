// The ODBC wrappers' own calls on both ODBC roads: the completed connection text, catalog calls,
// column descriptions, fetching a row at a time, transactions with automatic commit off.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL oCon := DbOpen(cRoad, cFolder, ServerPassword(cFolder)), oSt, cTable := "calls_" + cRoad, oOther

   IF !CHECK(oCon:lConnected, "connects: " + oCon:GetError())
      RETURN NIL
   ENDIF
   CHECK("DSN=" $ Upper(oCon:cConnect), "the completed connection text")
   CHECK(!Empty(oCon:GetInfo(17)), "the engine's name")
   oCon:Execute("DROP TABLE IF EXISTS " + cTable)
   CHECK(oCon:Execute("CREATE TABLE " + cTable + " (id INT NOT NULL PRIMARY KEY, memo TEXT)"), "a table")
   CHECK(AScan(oCon:Tables(), {|c| Lower(c) == cTable}) > 0, "the catalog lists it")
   CHECK(oCon:Execute("INSERT INTO " + cTable + " VALUES (1, " + oCon:Quote(Replicate("x", 20000)) + ")"), "a long memo")
   CHECK(oCon:Execute("INSERT INTO " + cTable + " VALUES (2, NULL)"), "and a NULL one")

   oSt := oCon:Query("SELECT id, memo FROM " + cTable + " ORDER BY id")
   CHECKEQ(oSt:Columns()[2][2], "M", "a TEXT column is a memo")
   CHECK(oSt:Fetch(), "the first row")
   CHECKEQ(Len(oSt:GetData(2)), 20000, "read whole in pieces")
   CHECK(oSt:Fetch(), "the second row")
   CHECKEQ(oSt:Row(), {2, NIL}, "NULL is NIL")
   CHECK(!oSt:Fetch(), "then no more")
   CHECKEQ(oSt:nRetCode, 100, "with the no-data code")

   oSt := TOdbcStatement():New(oCon)
   CHECK(oSt:PrimaryKeys(cTable), "asks for the primary key")
   CHECKEQ(Lower(oSt:FetchAll()[1][4]), "id", "the key column")

   IF cRoad == "mariadb_odbc"
      CHECK(oCon:Execute("UPDATE " + cTable + " SET memo = 'y' WHERE id = 99"), "an update of no rows is no failure")
      CHECK(oCon:SetAutoCommit(.F.), "automatic commit off")
      oCon:Execute("INSERT INTO " + cTable + " VALUES (3, 'rolled back')")
      CHECK(oCon:RollBack(), "rolls back")
      oCon:Execute("INSERT INTO " + cTable + " VALUES (4, 'kept')")
      CHECK(oCon:Commit(), "commits")
      oCon:SetAutoCommit(.T.)
      oOther := DbOpen(cRoad, cFolder, ServerPassword(cFolder))
      CHECKEQ(DbRows(oOther, "SELECT id FROM " + cTable + " WHERE id > 2"), {{4}}, "another connection sees the commit only")
   ENDIF
   CHECK(!oCon:Execute("INSERT INTO no_such_table VALUES (1)"), "a missing table fails")
   CHECK(!Empty(oCon:GetError()) .AND. !Empty(oCon:cState), "with the driver's message and state")
   oCon:Execute("DROP TABLE " + cTable)
   oCon:Disconnect()
   CHECK(!oCon:lConnected, "disconnected")
   CHECK(!oSt:Execute("SELECT 1"), "its statements end with it")
RETURN NIL

#include "roads.prg"
