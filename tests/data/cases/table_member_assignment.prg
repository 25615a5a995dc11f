// What a commit writes: the buffers, which Replace sets together with the column's member and the
// current row. A member assigned alone changes what scripts read and is no pending value, as the
// edit forms rely on (they keep their own values in members); the commit of such a table writes
// the row as it was read. Replace takes a value of another type than the row's (a logical for a
// number column, as the exit's user flag is) and the commit writes it.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL oCon, o

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   MYSQLSTART()
   oCon := MYOPENDATABASE("empdb", .F.)
   oCon:ExecSQL("DROP TABLE IF EXISTS staff")
   oCon:ExecSQL("CREATE TABLE staff (num CHAR(2) PRIMARY KEY, active TINYINT(1), seen INT, name CHAR(10))")
   oCon:ExecSQL("INSERT INTO staff VALUES ('01', 1, 1, 'Ana'), ('02', 1, 1, 'Luis')")

   o := TTABLE():New(, "SELECT num, active FROM staff WHERE num='01'", oCon, , 0, "NUM")
   o:ACTIVE := .F.
   CHECKEQ({o:ACTIVE, o:FieldGet("ACTIVE")}, {.F., .T.}, "an assigned member is read back; the buffer keeps the row")
   CHECK(o:Commit(" WHERE num='01'"), "the commit writes the buffers")
   CHECK("ACTIVE=1" $ oVx:cSqlCommit, "the row as read: " + oVx:cSqlCommit)
   CHECKEQ(oCon:QueryData("SELECT active FROM staff WHERE num='01'"), 1, "so the flag stays on")

   CHECK(o:Replace("ACTIVE", .F.), "Replace sets the pending value")
   CHECKEQ({o:ACTIVE, o:FieldGet("ACTIVE")}, {.F., .F.}, "member and buffer alike")
   CHECK(o:Commit(" WHERE num='01'"), "and the commit writes it")
   CHECKEQ({oCon:QueryData("SELECT active FROM staff WHERE num='01'"), oCon:QueryData("SELECT active FROM staff WHERE num='02'")}, ;
           {0, 1}, "on the row of the condition alone")
   o:End()

   o := TTABLE():New(, "SELECT num, seen FROM staff WHERE num='02'", oCon, , 0, "NUM")
   CHECKEQ(o:SEEN, 1, "a number column")
   CHECK(o:Replace("SEEN", .F.), "takes a logical")
   CHECKEQ({o:SEEN, o:aDataFill[1][2]}, {.F., .F.}, "in its member and its row")
   CHECK(o:Commit(" WHERE num='02'") .AND. "SEEN=0" $ oVx:cSqlCommit, "and writes it: " + oVx:cSqlCommit)
   CHECKEQ(oCon:QueryData("SELECT seen FROM staff WHERE num='02'"), 0, "as the server reads it")
   o:End()
   oCon:ExecSQL("DROP TABLE staff")
RETURN NIL

#include "common.ch"
