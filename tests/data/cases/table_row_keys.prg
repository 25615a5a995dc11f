// How the table's own writes find their row, on both roads: a key holding the characters 29 or 28
// is matched as the insert wrote it; an update matches the key as the row was read, so a changed
// key moves only its own row; and an update without a condition of its caller writes its own row
// by the key, or nothing when the table has none and read several rows.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oCon, o, i, aCase, aCases

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   MYSQLSTART()
   oCon := MYOPENDATABASE("empdb", .F.)
   AEval({"kc", "k", "w", "vxlink"}, {|c| oCon:ExecSQL("DROP TABLE IF EXISTS " + c)})
   oCon:ExecSQL("CREATE TABLE vxlink (LNK_FIELDS CHAR(60), LNK_FIELDD CHAR(60), LNK_TABLES CHAR(30), LNK_TABLED CHAR(30), LNK_DELETE INT)")
   oCon:ExecSQL("CREATE TABLE kc (code CHAR(4) PRIMARY KEY, name VARCHAR(20))")
   oCon:ExecSQL("CREATE TABLE k (id INT PRIMARY KEY, name VARCHAR(20))")
   oCon:ExecSQL("INSERT INTO k VALUES (1, 'one'), (2, 'two')")
   oCon:ExecSQL("CREATE TABLE w (id INT, grp INT, name VARCHAR(20))")
   oCon:ExecSQL("INSERT INTO w VALUES (1, 1, 'a'), (2, 1, 'b'), (3, 1, 'c'), (4, 2, 'd')")
   IF cRoad != "native"
      MemoWrit(GetEnv("ODBCINI"), MemoRead(GetEnv("ODBCINI")) + Chr(10) + "[empdb]" + Chr(10) + "Driver=MariaDB" + Chr(10) + ;
               "SERVER=127.0.0.1" + Chr(10) + "PORT=" + cPort + Chr(10) + "DATABASE=empdb" + Chr(10) + "CHARSET=latin1" + Chr(10))
      oCon := TOdbc():New("empdb", "brivant", cPass)
      IF !CHECK(oCon:lSuccess, "an ODBC connection")
         RETURN NIL
      ENDIF
   ENDIF

   // Keys that hold the characters 29 and 28 beside keys that hold a quote and a backslash
   aCases := {{"a" + Chr(29), "gs"}, {"a'", "quote"}, {"b" + Chr(28), "fs"}, {"b\", "backslash"}}
   o := TTABLE():New(, "SELECT * FROM kc ORDER BY code", oCon, , 0, "CODE")
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      o:AppendBlank()
      o:Replace("CODE", aCase[1])
      o:Replace("NAME", aCase[2])
      CHECK(o:Commit(), "inserts " + aCase[2])
   NEXT
   o:Reload()
   FOR i := 1 TO Len(aCases)
      o:GoTo(i)
      CHECKEQ(AllTrim(o:CODE), aCases[i][1], "reloads the key of " + aCases[i][2])
      o:Replace("NAME", aCases[i][2] + "+")
      CHECK(o:Commit(), "updates " + aCases[i][2] + " by its key")
   NEXT
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(HEX(code), '=', name ORDER BY code) FROM empdb.kc"), ;
           "611D=gs+,6127=quote+,621C=fs+,625C=backslash+", "each update reached its own row")
   CHECKEQ(AllTrim(o:GetNext("CODE", "a" + Chr(29))), "a'", "the next key after the one holding character 29")
   o:GoTo(1)
   CHECK(o:Delete(), "deletes the row whose key holds character 29")
   o:GoTo(3)
   CHECK(o:Delete(), "and the one whose key holds character 28")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(HEX(code) ORDER BY code) FROM empdb.kc"), "6127,625C", ;
           "the rows with a quote and a backslash stay")
   CHECK(SQLUPDATE("kc", "name", "x" + Chr(29) + "y" + Chr(28) + "z", "code = 'a\''", , oCon), "SQLUPDATE")
   CHECKEQ(Seen(cScript, cFolder, "SELECT HEX(name) FROM empdb.kc WHERE code = 'a\''"), "781D791C7A", ;
           "writes characters 29 and 28 as they are")
   o:End()

   // A changed key: the update matches the key as it was read
   o := TTABLE():New(, "SELECT * FROM k ORDER BY id", oCon, , 0, "ID")
   CHECKEQ(o:GetDataKey(), 1, "the key's value in the current row")
   SHOWNBOXES()
   CHECK(o:GetDataKey(, "ID+NOPE") == NIL .AND. AScan(SHOWNBOXES(), {|a| "Campo NOPE No existe" $ a[1]}) > 0, ;
         "a key column that is not there is said, and gives no value")
   o:Replace("ID", 2)
   o:Replace("NAME", "renamed")
   CHECK(!o:Commit(), "a key that another row holds is refused")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id, '=', name ORDER BY id) FROM empdb.k"), "1=one,2=two", ;
           "and that row is untouched")
   o:Replace("ID", 3)
   CHECK(o:Commit(), "a free key")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id, '=', name ORDER BY id) FROM empdb.k"), "2=two,3=renamed", ;
           "moves the row that was read")
   o:Replace("NAME", "again")
   CHECK(o:Commit(), "a further update")
   CHECK(" WHERE ID=3" $ oVx:cSqlCommit, "matches the key it now has: " + oVx:cSqlCommit)
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id, '=', name ORDER BY id) FROM empdb.k"), "2=two,3=again", ;
           "and reaches it")
   o:GoTo(2)
   o:Replace("ID", 9)
   o:GoTo(1)
   o:GoTo(2)
   CHECK(o:Delete(), "deletes a row whose key was changed and not written")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.k"), "3", "by the key it was read with")
   o:End()

   // An update without the caller's condition, on a query that read three rows
   o := TTABLE():New(, "SELECT * FROM w WHERE grp = 1 ORDER BY id", oCon, , 0)
   o:GoTo(2)
   o:Replace("NAME", "changed")
   oVx:cError := ""
   CHECK(!o:Commit(), "without a key it is refused")
   CHECK(!Empty(oVx:cError), "with the reason: " + oVx:cError)
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(name ORDER BY id) FROM empdb.w"), "a,b,c,d", "nothing was written")
   o:cPrimary := "ID"
   CHECK(o:Commit(), "with a key it is written")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(name ORDER BY id) FROM empdb.w"), "a,changed,c,d", "to its own row")
   o:End()
   o := TTABLE():New(, "SELECT * FROM w WHERE id = 4", oCon, , 0)
   o:Replace("NAME", "only")
   CHECK(o:Commit(), "a query that read one row updates it by its condition")
   o:Replace("NAME", "caller's")
   CHECK(o:Commit("grp = 1"), "the caller's condition is its own")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(name ORDER BY id) FROM empdb.w"), "caller's,caller's,caller's,only", ;
           "and reaches what it names")
   o:End()
RETURN NIL

// What the mariadb client reads: the first value of a statement.
FUNCTION Seen(cScript, cFolder, cSql)
   LOCAL cOut := cFolder + "/seen_row_keys.txt"
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "' + cSql + '"')
RETURN FirstLine(MemoRead(cOut))

#include "common.ch"
