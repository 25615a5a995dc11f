// How the native connection fails in an installation that supplies none of the scripts it may
// call (SQLMSGERR, VXTABLANODICCDAT, VXREGSOPORTEAUTO, MSGOFF): a failing statement answers false
// and keeps the server's text, a table outside the dictionary opens no database, and messages
// meant for MSGOFF never recurse.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL oDb, o, aLogs, aBoxes, bOld, oErr, cErr := "", aCase, aCases, i, oTwo, nOpen, lTracer

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   CHECK(MYSQLSTART(), "the native server connection")
   oDb := MYOPENDATABASE("empdb", .F.)
   oDb:ExecSQL("DROP TABLE IF EXISTS known")
   oDb:ExecSQL("CREATE TABLE known (K INT, NAME CHAR(10))")

   // A failing statement: false with the server's text, no script error
   oVx:cError := ""
   CHECK(!oDb:ExecSQL("SELEC bad"), "a statement the server refuses is false")
   CHECK("SELEC" $ oVx:cError, "and leaves the server's text: " + oVx:cError)
   CHECK(!oDb:Execute("SELEC bad", "title"), "through Execute too")
   CHECKEQ(MYEXECUTE("", "SELEC bad", oDb), .F., "MYEXECUTE answers false")
   o := MYTABLE("SELECT * FROM nosuch", .T., "empdb")
   CHECKEQ({ValType(o), Len(o:aFields), Len(o:aDataFill)}, {"O", 0, 0}, "a missing table gives a cursor without columns")
   o := TMSTable():New(oDb, "nosuch")
   CHECK(!o:lExist, "the table class reports a missing table")
   CHECK(oDb:ExecSQL("INSERT INTO known (K) VALUES (1)"), "and the database object still works")

   // A table outside the dictionary
   ClearLogs()
   CHECKEQ(MYOPENDATABASE("NOSUCHTABLE"), NIL, "a table outside the dictionary gives no database")
   aLogs := Directory("TEMP\MensajeErr*.txt")
   CHECK(Len(aLogs) == 1 .AND. "Tabla no Existe NOSUCHTABLE" $ MemoRead("TEMP\" + aLogs[1][1]), ;
         "and says so, once")
   CHECKEQ(MYEXECUTE("NOSUCHTABLE", "INSERT INTO known (K) VALUES (2)"), .F., "so a statement by that table runs nowhere")
   CHECKEQ(oDb:QueryData("SELECT COUNT(*) FROM known"), 1, "and never on the company database")
   CHECK(ValType(MYOPENDATABASE("VXTABLAS")) == "O", "a dictionary table opens its data source's database")

   // Messages for MSGOFF without the script
   ClearLogs()
   oVx:lMsgOff := .T.
   bOld := ErrorBlock({|e| Break(e)})
   BEGIN SEQUENCE
      MYOPENDATABASE("NOSUCHTABLE")
   RECOVER USING oErr
      cErr := oErr:description
   END SEQUENCE
   ErrorBlock(bOld)
   oVx:lMsgOff := .F.
   CHECKEQ(cErr, "Programa MSGOFF no Existe", "a message handed to a missing MSGOFF gets the runner's error")
   CHECK(Len(Directory("TEMP\MensajeErr*.txt")) < 5, "and does not recurse")

   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\MSGOFF.SCR", "FUNCTION Main(cText, cTitle)" + Chr(13) + Chr(10) + ;
            "   oVx:cMsgOffSeen := oVx:cMsgOffSeen + cTitle + ':' + cText + ';'" + Chr(13) + Chr(10) + ;
            "RETURN .T." + Chr(13) + Chr(10))
   oVx:cMsgOffSeen := ""
   oVx:lMsgOff := .T.
   MYOPENDATABASE("NOSUCHTABLE")
   oVx:lMsgOff := .F.
   CHECKEQ(oVx:cMsgOffSeen, "MyOpenDataBase:Tabla no Existe NOSUCHTABLE;", "the script gets each message once")

   // The statement file of an INSERT without a column list: no dictionary script is asked, the
   // literals are masked unless the server tells that the table holds no password column
   MemoWrit("SCRIPT\VXTABLANODICCDAT.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + ;
            "   oVx:nAsked := oVx:nAsked + 1" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   oVx:nAsked := 0
   oDb:ExecSQL("DROP TABLE IF EXISTS secrets")
   oDb:ExecSQL("CREATE TABLE secrets (K INT, PASS CHAR(10))")
   aCases := {{"INSERT INTO known VALUES (5, 'shown')", .T., .T.}, ;
                      {"INSERT INTO secrets VALUES (1, 'n0tsh0wn')", .T., .F.}, ;
                      {"INSERT INTO nowhere VALUES (1, 'n0tsh0wn')", .F., .F.}}
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      AEval(Directory("TEMP\EXECUTE_*.SQL"), {|a| FErase("TEMP\" + a[1])})
      CHECKEQ(oDb:ExecSQL(aCase[1]), aCase[2], aCase[1])
      aLogs := Directory("TEMP\EXECUTE_*.SQL")
      CHECKEQ(Len(aLogs) == 1 .AND. "'" + SubStr(aCase[1], At("'", aCase[1]) + 1, 5) $ MemoRead("TEMP\" + aLogs[1][1]), aCase[3], ;
              aCase[1] + " leaves its literal in its statement file")
   NEXT
   CHECK("nowhere" $ oVx:cError, "the failure keeps the server's own text: " + oVx:cError)
   CHECKEQ(oVx:nAsked, 0, "no dictionary script ran")

   // MySqlTable's boxes: a statement that returns no result, and SEEKBIN of a value of another
   // type than the column's
   SHOWNBOXES()
   o := MYTABLE("INSERT INTO known (K) SELECT 7 FROM known LIMIT 1", .T., "empdb")
   aBoxes := SHOWNBOXES()
   CHECK(Len(aBoxes) == 1 .AND. "Error Desde MySqlTable" $ aBoxes[1][1] .AND. ;
         "INSERT INTO known (K) SELECT 7" $ aBoxes[1][1], "a statement without a result says so, with the statement")
   CHECKEQ(Len(o:aFields), 0, "and its cursor has no columns")
   o := MYTABLE("SELECT K, NAME FROM known ORDER BY K", .T., "empdb")
   SHOWNBOXES()
   CHECK(!o:SeekBin("x9", "K"), "SEEKBIN of a text in a numeric column is false")
   aBoxes := SHOWNBOXES()
   CHECK(Len(aBoxes) == 1 .AND. aBoxes[1][2] == "K" .AND. ;
         Left(aBoxes[1][1], 23) == "Error SEEKBIN" + Chr(13) + Chr(10) + "1" + Chr(13) + Chr(10) + "x9" + Chr(13) + Chr(10) + "K" .AND. ;
         "MAIN" $ Upper(aBoxes[1][1]), "its box shows the row value, the sought value, the column and the calls")
   CHECKEQ(o:Recno(), o:RecCount(), "and it stands at the bottom")

   // With queries open and the connection check asked for, an installation without the check
   // is asked nothing; a refreshed query keeps its own number among the open ones
   oVx:lMySqlChkConn := .T.
   o := MYTABLE("SELECT K FROM known", .F., "empdb")
   oTwo := MYTABLE("SELECT K FROM known", .F., "empdb")
   nOpen := o:nOpen
   CHECK(oTwo:nOpen > nOpen, "a later query has a later number")
   CHECK(o:Refresh() .AND. o:nOpen == nOpen, "and a refreshed one keeps its own")
   oVx:lMySqlChkConn := .F.
   o:End()
   oTwo:End()

   // The script tracer rests while the installation reports a failed statement
   MemoWrit("SCRIPT\SQLMSGERR.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + ;
            "   oVx:xTracerSeen := oVx:lTracer" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   oVx:lTracer := .T.
   oDb:ExecSQL("SELEC bad")
   lTracer := oVx:lTracer
   oVx:lTracer := .F.
   CHECKEQ({oVx:xTracerSeen, lTracer}, {.F., .T.}, "off for the report, on again after it")

   // The server's version is read once for the tables made
   MemoWrit("SCRIPT\MYSQLVERSION.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + ;
            "   oVx:nVersions := oVx:nVersions + 1" + Chr(13) + Chr(10) + ;
            "   oVx:cMySqlVersion := '10.11'" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   oVx:nVersions := 0
   oVx:cMySqlVersion := ""
   oDb:ExecSQL("DROP TABLE IF EXISTS made1")
   oDb:ExecSQL("DROP TABLE IF EXISTS made2")
   CHECK(oDb:CreateTableVx("made1", {{"A", "C", 2, 0}}) .AND. oDb:CreateTableVx("made2", {{"A", "C", 2, 0}}), "two tables made")
   CHECKEQ(oVx:nVersions, 1, "the version read once")
   oDb:ExecSQL("DROP TABLE made1")
   oDb:ExecSQL("DROP TABLE made2")
   oDb:ExecSQL("DROP TABLE secrets")
   oDb:ExecSQL("DROP TABLE known")
RETURN NIL

FUNCTION ClearLogs()
   AEval(Directory("TEMP\MensajeErr*.txt"), {|a| FErase("TEMP\" + a[1])})
RETURN NIL

#include "common.ch"
