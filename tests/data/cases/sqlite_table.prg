// The table object over another engine's ODBC driver (SQLite): a load, a change, an insert, their
// commits and a reload, read back by a second connection.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cIni := GetEnv("ODBCINI"), cBase, oCon, oOther, o

   cBase := Left(cIni, RAt("/", cIni)) + "table.db"
   MemoWrit(cIni, MemoRead(cIni) + Chr(10) + "[sqlite_data]" + Chr(10) + "Driver=SQLite3" + Chr(10) + ;
            "Database=" + cBase + Chr(10))
   oVx:cTypeBD := ""
   oVx:lNativo := .F.
   oCon := TOdbc():New("sqlite_data", "", "")
   IF !CHECK(oCon:lSuccess, "an ODBC connection to SQLite")
      RETURN NIL
   ENDIF
   oCon:Execute("CREATE TABLE goods (id INTEGER PRIMARY KEY, name VARCHAR(20), qty INTEGER)")
   oCon:Execute("INSERT INTO goods VALUES (1, 'first', 3)")
   oCon:Execute("INSERT INTO goods VALUES (2, 'second', 4)")

   o := TTABLE():New(, "SELECT * FROM goods ORDER BY id", oCon, , 0, "ID")
   CHECKEQ({o:RecCount(), o:ID, AllTrim(o:NAME), o:QTY, o:lUpdate}, {2, 1, "first", 3, .T.}, "loads")
   o:GoTo(2)
   o:Replace("NAME", "changed")
   o:Replace("QTY", 40)
   CHECK(o:Commit(), "updates by the key")
   CHECKEQ(oVx:cSqlCommit, "UPDATE goods SET ID=2, NAME='changed', QTY=40 WHERE ID=2", "the statement")
   o:AppendBlank()
   o:Replace("ID", 3)
   o:Replace("NAME", "third")
   o:Replace("QTY", -7)
   CHECK(o:Commit(), "inserts")
   // Quotes are doubled for this engine, where a backslash is an ordinary character: a value holding
   // both goes in, is found again by its key and changes by it.
   o:AppendBlank()
   o:Replace("ID", 4)
   o:Replace("NAME", "O'Neil \ '")
   o:Replace("QTY", 1)
   CHECK(o:Commit(), "inserts a quote and a backslash")
   CHECKEQ(oVx:cSqlCommit, "INSERT INTO goods (ID,NAME,QTY) VALUES (4, 'O''Neil \ ''', 1 )", "doubles quotes only")
   o:Reload()
   o:GoTo(4)
   CHECKEQ(o:GetWhereKey("NAME"), " WHERE NAME='O''Neil \ '''", "a condition on such a value")
   o:Replace("QTY", 2)
   CHECK(o:Commit(), "updates that row")
   CHECKEQ(oCon:QueryData("SELECT name || qty FROM goods WHERE id = 4"), "O'Neil \ '2", "stored as it was typed")
   // Every condition and value the table and the query functions build takes this engine's form:
   // the moves, GetWhere, SQLUPDATE and SQLGETMAX's look back
   o:Reload()
   o:GoTo(4)
   CHECKEQ(oCon:QueryData("SELECT COUNT(*) FROM goods WHERE " + o:GetWhere()), 1, "GetWhere finds the row")
   CHECK(o:SeekTable("NAME", "O'Neil \ '") .AND. o:RecCount() == 1 .AND. o:ID == 4, "SeekTable finds it")
   CHECKEQ(o:GetNext("NAME", "O'Neil \ '"), "changed", "GetNext from it")
   CHECK(SQLUPDATE("goods", "NAME", "z'q \ '", "id = 4", , oCon), "SQLUPDATE writes a quote and a backslash")
   CHECKEQ(oCon:QueryData("SELECT name FROM goods WHERE id = 4"), "z'q \ '", "as they were given")
   CHECKEQ(AllTrim(SQLGETMAX("goods", "NAME", "", 1, .T., oCon)), "third", "the value below the largest")
   o:cSql := "SELECT * FROM goods ORDER BY id"
   o:Reload()
   o:GoTo(3)
   CHECK(o:GotoSkip(1, "NAME") .AND. o:ID == 4, "GotoSkip moves onto it")
   CHECK(o:GotoSkip(-1, "NAME") .AND. o:ID == 3, "and back from it")
   CHECK(o:GotoMax("NAME") .AND. o:ID == 4, "GotoMax reaches it")
   o:cSql := "SELECT * FROM goods ORDER BY id"
   oCon:Execute("DELETE FROM goods WHERE id = 4")
   o:Reload()
   CHECKEQ({o:RecCount(), AllTrim(o:aDataFill[2][2]), o:aDataFill[2][3], AllTrim(o:aDataFill[3][2]), o:aDataFill[3][3]}, ;
           {3, "changed", 40, "third", -7}, "reloads what it wrote")
   o:End()

   oOther := TOdbc():New("sqlite_data", "", "")
   CHECKEQ(oOther:QueryData("SELECT group_concat(name || ':' || qty, ',') FROM (SELECT * FROM goods ORDER BY id)"), ;
           "first:3,changed:40,third:-7", "as another connection reads the file")
   oOther:End()
   oCon:End()
RETURN NIL

#include "common.ch"
