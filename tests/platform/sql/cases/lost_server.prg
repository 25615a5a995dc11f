// A server killed under open connections: every later call on both roads fails with a message,
// none reports a success, and connecting again is refused until a server is back.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPassword := ServerPassword(cFolder), oNative, oOdbc, oQuery, oAgain

   oNative := DbOpen("native", cFolder, cPassword)
   oOdbc := DbOpen("mariadb_odbc", cFolder, cPassword)
   IF !CHECK(oNative:lConnected .AND. oOdbc:lConnected, "both roads connect before the kill")
      RETURN NIL
   ENDIF
   CHECK(oNative:Execute("CREATE TABLE doomed (id INT)"), "a table to write to")
   oQuery := TMSQuery():New(oNative)
   CHECK(oQuery:Open("SELECT 1 AS one"), "a query that opened before")

   CHECKEQ(HB_RUN(cScript + " kill " + cFolder), 0, "the server is killed")

   CHECK(!oNative:Execute("INSERT INTO doomed VALUES (1)"), "native: a statement fails")
   CHECK(AScan({2006, 2013}, oNative:GetErrNo()) > 0, "with the lost-server number: " + Str(oNative:GetErrNo()))
   CHECK(!Empty(oNative:GetError()), "and a message")
   CHECK(!oNative:lConnected, "the connection says it is gone")
   CHECK(!oNative:Execute("SELECT 1"), "and stays failing")
   CHECK(!TMSQuery():New(oNative):Open("SELECT 1"), "a new query does not open")
   CHECKEQ(oQuery:FieldGet(1), 1, "rows read before stay readable")
   CHECK(!oQuery:Refresh(), "but cannot be read again")
   CHECK(!oNative:Reconnect(), "reconnecting is refused")
   CHECK(AScan({2002, 2003, 2013}, oNative:GetErrNo()) > 0, "as a refused connection: " + Str(oNative:GetErrNo()))
   CHECK(!oNative:Begin() .AND. !oNative:Commit() .AND. !oNative:Rollback(), "transactions fail too")
   CHECKEQ(oNative:aDatabases, {}, "no database list")

   CHECK(!oOdbc:Execute("INSERT INTO doomed VALUES (1)"), "ODBC: a statement fails")
   CHECK(!Empty(oOdbc:GetError()), "with a message: " + oOdbc:GetError())
   CHECKEQ(DbRows(oOdbc, "SELECT 1"), NIL, "a query gives no rows")

   oAgain := DbOpen("native", cFolder, cPassword)
   CHECK(!oAgain:lConnected .AND. !Empty(oAgain:GetError()), "a new native connection is refused with a message")
   oAgain := DbOpen("mariadb_odbc", cFolder, cPassword)
   CHECK(!oAgain:lConnected .AND. !Empty(oAgain:GetError()), "a new ODBC connection is refused with a message")
RETURN NIL

#include "roads.prg"
