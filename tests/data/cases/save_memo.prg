// Memo texts of a commit on an ADS or DBF data source, written straight into the table's file: the
// record found by the commit's condition or by its key, each text trimmed with one blank after
// it, in the file's code page; the work area that was selected stays selected. A table on such a
// data source whose update changes its memos alone has no statement to send: the memos still go.
// A key of another type than the file's index or column is sought and matched as they hold it.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL nH, i, oCon, o, j, cIndex, aCases, aCase, cText, aGot, aFiles

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   MYSQLSTART()
   oCon := MYOPENDATABASE("empdb", .F.)

   DBCREATE("MEMOS", {{"ID", "N", 5, 0}, {"CODE", "C", 6, 0}, {"NOTE", "M", 10, 0}, {"OTHER", "M", 10, 0}}, "DBFCDX")
   DBUSEAREA(.T., "DBFCDX", "MEMOS", "MEMOS", .F.)
   FOR i := 1 TO 3
      DBAPPEND()
      FIELDPUT(1, i)
      FIELDPUT(2, Chr(64 + i))
   NEXT
   ORDCREATE(, "CODE", "CODE", {|| CODE })
   DBCLOSEAREA()
   DBCREATE("KEEP", {{"ID", "N", 5, 0}}, "DBFCDX")
   DBUSEAREA(.T., "DBFCDX", "KEEP", "KEEP", .T.)

   CHECK(SAVEMEMO({{"NOTE", "  first text  "}}, "MEMOS", "", " WHERE ID=2", NIL, "ID"), "by the commit's condition")
   CHECKEQ(Alias(), "KEEP", "the selected area stays")
   CHECK(SAVEMEMO({{"OTHER", "by key"}, {"NOPE", "x"}}, "MEMOS", "", "", "C", "CODE"), "by the key value")
   CHECK(SAVEMEMO({{"NOTE", "both"}}, "MEMOS", ".", "WHERE ID=1 AND CODE='A'", NIL, "ID"), "a condition of two columns, in a folder")
   CHECK(!SAVEMEMO({{"NOTE", "x"}}, "MEMOS", "", "WHERE ID=9", NIL, "ID"), "no record")
   CHECK(!SAVEMEMO({{"NOTE", "x"}}, "NOWHERE", "", "WHERE ID=1", NIL, "ID"), "no file")
   DBUSEAREA(.T., "DBFCDX", "MEMOS", "M2", .T.)
   CHECKEQ({M2->NOTE, M2->OTHER}, {"both ", ""}, "record 1")
   DBSKIP()
   CHECKEQ({M2->NOTE, M2->OTHER}, {"first text ", ""}, "record 2")
   DBSKIP()
   CHECKEQ({M2->NOTE, M2->OTHER}, {"", "by key "}, "record 3")
   DBCLOSEAREA()

   // A file marked for the DOS code page 850 gets the text in it
   DBSELECTAREA("KEEP")
   DBCLOSEAREA()
   nH := FOPEN("MEMOS.DBF", 2)
   FSEEK(nH, 29)
   FWRITE(nH, Chr(2))
   FCLOSE(nH)
   CHECK(SAVEMEMO({{"OTHER", "año"}}, "MEMOS", "", "ID=1", NIL, "ID"), "on a DOS table")
   CHECK(("a" + Chr(164) + "o ") $ MemoRead("MEMOS.FPT"), "written in its code page")
   DBUSEAREA(.T., "DBFCDX", "MEMOS", "M3", .T.)
   CHECKEQ(M3->OTHER, "año ", "and read back")
   DBCLOSEAREA()

   // The key comes from the server's side and may be of another type than the file's index or
   // column: it is sought as the index holds it, and a record the seek lands on is written only
   // when the condition holds on it. Either way the area is closed again.
   FOR j := 1 TO 2
      cIndex := {"CODE", "ID"}[j]
      DBCREATE("MIX" + cIndex, {{"ID", "N", 5, 0}, {"CODE", "C", 6, 0}, {"NOTE", "M", 10, 0}}, "DBFCDX")
      DBUSEAREA(.T., "DBFCDX", "MIX" + cIndex, "MIX", .F.)
      FOR i := 1 TO 3
         DBAPPEND()
         FIELDPUT(1, i)
         FIELDPUT(2, {"7", "1", "3"}[i])
      NEXT
      ORDCREATE(, cIndex, cIndex, &("{|| " + cIndex + " }"))
      DBCLOSEAREA()
   NEXT
   DBUSEAREA(.T., "DBFCDX", "KEEP", "KEEP", .T.)
   // {file, key, key column, condition, result, the record that got the text}
   aCases := { ;
      {"MIXCODE", 2, "ID", "", .T., 2}, ;             // a number in a text index
      {"MIXCODE", 1, "ID", "", .T., 1}, ;             // lands on CODE "1", which is record 2
      {"MIXCODE", 3, "CODE", "", .T., 3}, ;           // a number for a text column
      {"MIXID", "3", "ID", "", .T., 3}, ;             // a text in a numeric index
      {"MIXID", " 2 ", "", "WHERE CODE='1'", .T., 2}, ;
      {"MIXID", "x9", "ID", "", .F., 0}, ;            // no number: no record
      {"MIXID", Date(), "ID", "", .F., 0}}
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      cText := "case " + LTrim(Str(i))
      CHECKEQ(SAVEMEMO({{"NOTE", cText}}, aCase[1], "", aCase[4], aCase[2], aCase[3]), aCase[5], cText)
      CHECKEQ({Alias(), Select("SAVEMEMO_" + aCase[1])}, {"KEEP", 0}, cText + ": the area is closed")
      DBUSEAREA(.T., "DBFCDX", aCase[1], "CHK", .T.)
      aGot := {}
      DBEVAL({|| IIf(CHK->NOTE == cText + " ", AAdd(aGot, CHK->ID), NIL)})
      DBCLOSEAREA()
      DBSELECTAREA("KEEP")
      CHECKEQ(aGot, IIf(aCase[6] == 0, {}, {aCase[6]}), cText + ": the record written")
   NEXT
   // An error that unwinds the writing still closes the area
   BEGIN SEQUENCE WITH {|e| Break(e)}
      SAVEMEMO({{"NOTE", "x"}}, "MIXID", "", "WHERE NOPE=1", NIL, "ID")
   END SEQUENCE
   CHECKEQ({Alias(), Select("SAVEMEMO_MIXID")}, {"KEEP", 0}, "closed after an error")
   CHECK(SAVEMEMO({{"NOTE", "again"}}, "MIXID", "", "WHERE ID=1", NIL, "ID"), "and the file opens again")

   // A table of the server on a DBF data source: its memo goes to the file of the same name
   DBCREATE("NOTES", {{"ID", "N", 5, 0}, {"NOTE", "M", 10, 0}}, "DBFCDX")
   DBUSEAREA(.T., "DBFCDX", "NOTES", "NOTES", .F.)
   FOR i := 1 TO 3
      DBAPPEND()
      FIELDPUT(1, i)
   NEXT
   DBCLOSEAREA()
   oCon:ExecSQL("DROP TABLE IF EXISTS NOTES")
   oCon:ExecSQL("CREATE TABLE NOTES (ID INT PRIMARY KEY, NOTE TEXT)")
   oCon:ExecSQL("INSERT INTO NOTES VALUES (3, 'x')")
   o := TTABLE():New(, "SELECT ID, NOTE FROM NOTES WHERE ID = 3", oCon, , 0, "ID")
   o:cType := "DBF"
   o:Replace("NOTE", "with the key")
   CHECK(o:Commit(" WHERE ID=3"), "an update with a memo")
   CHECKEQ(oVx:cSqlCommit, "UPDATE NOTES SET ID=3 WHERE ID=3", "leaves the memo out of the statement")
   // A memo-only update sends nothing; its statement file and oVx:cSqlCommit hold the update the
   // written memo amounts to, and a failed one logs why with the buffers kept for a retry
   o:lFileLog := .T.
   MemoWrit("SCRIPT\SQLMSGERR.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   o:Replace("NOTE", "  it's alone ")
   CHECK(!o:Commit(" WHERE ID=9"), "an update of the memo alone, of a record the file lacks")
   CHECKEQ(MemoRead("TEMP\SQLERR_NOTES.SQL"), "UPDATE NOTES SET NOTE='it''s alone' WHERE ID=9" + Chr(13) + Chr(10) + ;
      "SAVEMEMO: memos no grabados en NOTES.DBF", "logs what it tried and why it failed")
   CHECKEQ(oVx:cError, "SAVEMEMO: memos no grabados en NOTES.DBF", "and says so in oVx:cError")
   AEval(Directory("TEMP\commit_NOTES*.SQL"), {|a| FErase("TEMP\" + a[1])})
   CHECK(o:Commit(" WHERE ID=3"), "then of a record it has")
   aFiles := Directory("TEMP\commit_NOTES*.SQL")
   CHECKEQ(Len(aFiles), 1, "one statement file")
   CHECKEQ(MemoRead("TEMP\" + aFiles[1][1]), "UPDATE NOTES SET NOTE='it''s alone' WHERE ID=3", "holding what was done")
   CHECKEQ(oVx:cSqlCommit, "UPDATE NOTES SET NOTE='it''s alone' WHERE ID=3", "as oVx:cSqlCommit does")
   CHECK(!o:Commit(" WHERE ID=3"), "and then nothing is left to write")
   o:End()
   DBUSEAREA(.T., "DBFCDX", "NOTES", "N2", .T.)
   DBGOTO(3)
   CHECKEQ({N2->ID, N2->NOTE}, {3, "it's alone "}, "the memo reached the file")
   DBCLOSEAREA()

   // A memo that names a password is masked in the statement file, not in the record
   DBCREATE("ACCESOS", {{"ID", "N", 5, 0}, {"CLAVE", "M", 10, 0}}, "DBFCDX")
   DBUSEAREA(.T., "DBFCDX", "ACCESOS", "ACCESOS", .F.)
   DBAPPEND()
   FIELDPUT(1, 1)
   DBCLOSEAREA()
   oCon:ExecSQL("DROP TABLE IF EXISTS ACCESOS")
   oCon:ExecSQL("CREATE TABLE ACCESOS (ID INT PRIMARY KEY, CLAVE TEXT)")
   oCon:ExecSQL("INSERT INTO ACCESOS VALUES (1, '')")
   o := TTABLE():New(, "SELECT ID, CLAVE FROM ACCESOS WHERE ID = 1", oCon, , 0, "ID")
   o:cType := "DBF"
   o:lFileLog := .T.
   o:Replace("CLAVE", "first")
   CHECK(o:Commit(" WHERE ID=1"), "a first update with the loaded key")
   AEval(Directory("TEMP\commit_ACCESOS*.SQL"), {|a| FErase("TEMP\" + a[1])})
   o:Replace("CLAVE", "s3cr3t")
   CHECK(o:Commit(" WHERE ID=1"), "a memo-only update of a password")
   o:End()
   aFiles := Directory("TEMP\commit_ACCESOS*.SQL")
   CHECKEQ(Len(aFiles), 1, "its statement file")
   CHECKEQ(MemoRead("TEMP\" + aFiles[1][1]), "UPDATE ACCESOS SET CLAVE='********' WHERE ID=1", "masks it")
   DBUSEAREA(.T., "DBFCDX", "ACCESOS", "K2", .T.)
   CHECKEQ(K2->CLAVE, "s3cr3t ", "which the file holds")
   DBCLOSEAREA()
RETURN NIL

#include "common.ch"
