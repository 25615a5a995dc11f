// Memo texts of a commit on an ADS or DBF data source, written straight into the table's file: the
// record found by the commit's condition or by its key, each text trimmed with one blank after
// it, in the file's code page; the work area that was selected stays selected.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL nH, i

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
RETURN NIL
