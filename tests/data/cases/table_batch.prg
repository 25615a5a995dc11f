// Batch inserts on both roads: a commit that collects rows into one multi-row INSERT, the quick
// path of ReplaceSpeed and CommitSpeed, SaveSpeed and End sending what is collected, a refused
// batch reported as a failure, and the engines and tables that insert row by row.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oKit, oCon, o, aSent, i, lSaveSql

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("DROP TABLE IF EXISTS empdb.batch")
   oKit:Execute("DROP TABLE IF EXISTS empdb.notes")
   oKit:Execute("CREATE TABLE empdb.batch (id INT PRIMARY KEY, name CHAR(8))")
   oKit:Execute("CREATE TABLE empdb.notes (id INT PRIMARY KEY, note TEXT)")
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

   // Commits collected three at a time
   o := TTABLE():New(, "SELECT * FROM batch", oCon, , 0, "ID")
   o:SetInsert(3)
   aSent := {}
   FOR i := 1 TO 3
      o:AppendBlank()
      o:Replace("ID", i)
      o:Replace("NAME", "r'" + LTrim(Str(i)))
      CHECK(o:Commit(), "commit " + LTrim(Str(i)))
      AAdd(aSent, Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.batch"))
   NEXT
   CHECKEQ(aSent, {"0", "0", "3"}, "the first two collect, the third sends one statement")
   CHECKEQ(oVx:cSql, "INSERT INTO batch (ID,NAME)" + CRLF() + " VALUES " + CRLF() + "(1, 'r\'1' )" + CRLF() + "," + CRLF() + ;
           "(2, 'r\'2' )" + CRLF() + "," + CRLF() + "(3, 'r\'3' )", "of three rows")
   CHECKEQ({o:nCountIns, o:cInsert}, {0, ""}, "and starts again")
   o:AppendBlank()
   o:Replace("ID", 4)
   o:Replace("NAME", "four")
   o:Commit()
   o:AppendBlank()
   o:Replace("ID", 1)
   o:Replace("NAME", "dup")
   o:Commit()
   o:AppendBlank()
   o:Replace("ID", 5)
   o:Replace("NAME", "five")
   CHECK(!o:Commit(), "a batch the server refuses is a failed commit")
   CHECKEQ({Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.batch"), o:nCountIns}, {"3", 2}, ;
           "none of its rows was written, and the rows before it stay collected")
   oKit:Execute("DELETE FROM empdb.batch WHERE id = 1")
   CHECK(o:Commit(), "the same commit again, once the conflict is gone")
   CHECKEQ({Seen(cScript, cFolder, "SELECT GROUP_CONCAT(CONCAT(id, name) ORDER BY id) FROM empdb.batch"), o:nCountIns}, ;
           {"1dup,2r'2,3r'3,4four,5five", 0}, "sends the whole batch once")
   o:AppendBlank()
   o:Replace("ID", 6)
   o:Replace("NAME", "six")
   o:Commit()
   o:End()
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.batch"), "1,2,3,4,5,6", "End sends the rows collected")

   // The quick path
   oCon:Execute("DELETE FROM batch")
   o := TTABLE():New(, "SELECT * FROM batch", oCon, , 0, "ID")
   o:SetInsert(2)
   CHECK(o:ReplaceSpeed("NOPE", 1, .F.) == NIL, "a column the table lacks")
   o:ReplaceSpeed("ID", 7)
   o:ReplaceSpeed("NAME", "sev'en")
   CHECK(o:CommitSpeed(), "collects a row")
   CHECKEQ({oVx:cInsert, Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.batch")}, ;
           {"INSERT INTO batch (ID,NAME) VALUES (7,'sev\'en')" + CRLF(), "0"}, "without sending it")
   o:ReplaceSpeed("ID", 8)
   o:ReplaceSpeed("NAME", "eight")
   CHECK(o:CommitSpeed(), "the second row")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(CONCAT(id, name) ORDER BY id) FROM empdb.batch"), "7sev'en,8eight", ;
           "fills the batch, which is sent")
   o:ReplaceSpeed("ID", 9)
   o:ReplaceSpeed("NAME", "nine")
   o:CommitSpeed()
   CHECK(o:CommitSpeed(.T.) .AND. o:nCountIns == 0, "a flush sends what is collected")
   o:ReplaceSpeed("ID", 10)
   o:CommitSpeed()
   CHECK(o:SaveSpeed(), "so does SaveSpeed")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.batch"), "7,8,9,10", "every row")
   o:ReplaceSpeed("ID", 7)
   CHECK(o:CommitSpeed(), "a duplicate only collected")
   lSaveSql := oVx:lSaveSqlFile
   oVx:lSaveSqlFile := .T.
   CHECK(!o:CommitSpeed(.T.), "fails when it is flushed")
   CHECK("(7," $ MemoRead("TEMP\commit_speed_batch.sql"), "whose statement file was written first")
   oVx:lSaveSqlFile := lSaveSql
   o:ReplaceSpeed("ID", 8)
   o:CommitSpeed()
   o:ReplaceSpeed("ID", 12)
   CHECK(!o:CommitSpeed(), "and when it fills the batch")
   CHECKEQ({o:nCountIns, Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.batch WHERE id = 12")}, {1, "0"}, ;
           "which keeps the rows before it")
   oKit:Execute("DELETE FROM empdb.batch WHERE id = 7")
   CHECK(o:CommitSpeed() .AND. o:nCountIns == 0, "the same call again sends them")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.batch WHERE id IN (7, 8, 12)"), "7,8,12", ;
           "the kept row and the retried one")
   o:ReplaceSpeed("ID", 13)
   o:CommitSpeed()
   o:End()
   CHECKEQ(Seen(cScript, cFolder, "SELECT COUNT(*) FROM empdb.batch WHERE id = 13"), "1", "End sends a pending batch")

   // A column added in memory is not the table's: the batch writes only the table's own
   o := TTABLE():New(, "SELECT * FROM batch WHERE id = 0", oCon, , 0, "ID")
   o:SetInsert(2)
   FOR i := 14 TO 15
      o:ReplaceSpeed("ID", i)
      o:Replace("CALC", 9)
      CHECK(o:CommitSpeed(), "collects a row beside a column in memory")
   NEXT
   CHECK(!("CALC" $ oVx:cInsert), "which the insert leaves out: " + oVx:cInsert)
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.batch WHERE id IN (14, 15)"), "14,15", ;
           "and the server took")
   o:End()

   // A table with a memo column, and the engines without multi-row inserts, insert row by row
   o := TTABLE():New(, "SELECT * FROM notes", oCon, , 0, "ID")
   o:SetInsert(5)
   o:ReplaceSpeed("ID", 1)
   o:ReplaceSpeed("NOTE", "a memo")
   CHECK(o:CommitSpeed() .AND. o:nInsert == 0, "a memo table commits at once")
   CHECKEQ(Seen(cScript, cFolder, "SELECT note FROM empdb.notes WHERE id = 1"), "a memo\n", "its row")
   o:End()
   o := TTABLE():New(, "SELECT * FROM batch WHERE id = 0", oCon, , 0, "ID")
   o:SetInsert(5)
   o:cType := "MSSQL"
   o:ReplaceSpeed("ID", 20)
   CHECKEQ({o:nInsert, o:nCountIns}, {0, 0}, "MSSQL switches batching off")
   o:ReplaceSpeed("NAME", "twenty")
   CHECK(o:CommitSpeed(), "and commits the row")
   o:ReplaceSpeed("ID", 21)
   CHECK(o:CommitSpeed() .AND. o:CommitSpeed(.T.), "each row, a flush finding nothing")
   CHECKEQ(Seen(cScript, cFolder, "SELECT GROUP_CONCAT(CONCAT(id, IFNULL(name, '')) ORDER BY id) FROM empdb.batch WHERE id >= 20"), ;
           "20twenty,21", "both rows written")
   o:ReplaceSpeed("ID", 20)
   CHECK(!o:CommitSpeed(), "a duplicate key answers false")
   o:End()
   o := TTABLE():New(, "SELECT * FROM notes WHERE id = 0", oCon, , 0, "ID")
   o:ReplaceSpeed("ID", 1)
   o:ReplaceSpeed("NOTE", "again")
   CHECK(!o:CommitSpeed(), "so does a memo table's")
   o:End()
RETURN NIL

FUNCTION CRLF()
RETURN Chr(13) + Chr(10)

// What the mariadb client reads: the first value of a statement.
FUNCTION Seen(cScript, cFolder, cSql)
   LOCAL cOut := cFolder + "/seen_batch.txt"
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "' + cSql + '"')
RETURN FirstLine(MemoRead(cOut))

FUNCTION Section(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
