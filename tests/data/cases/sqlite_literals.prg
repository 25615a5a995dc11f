// Literals over another engine's ODBC driver (SQLite), where a backslash is an ordinary character:
// the batch insert and the settings store escape them for that engine, whatever oVx:cTypeBD says,
// so quotes and backslashes go in as typed and never end a literal early; and the logs of a failed
// statement mask them only where a password may be.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cIni := GetEnv("ODBCINI"), cBase, oCon, o, i
   LOCAL aHard := {"O'Neil", "x\', 77) --x", "back\slash\", "q'b\c ñ]" + Chr(29) + " WHERE WHERE"}

   cBase := Left(cIni, RAt("/", cIni)) + "literals.db"
   FErase(cBase)
   MemoWrit(cIni, MemoRead(cIni) + Chr(10) + "[sqlite_data]" + Chr(10) + "Driver=SQLite3" + Chr(10) + ;
            "Database=" + cBase + Chr(10))
   MemoWrit("VX\ODBC.INI", "[SQLITE_DATA]" + Chr(13) + Chr(10) + "SERVER=" + Chr(13) + Chr(10) + Chr(13) + Chr(10))
   LOADDSN()
   oVx:cTypeBD := ""
   oVx:lNativo := .F.
   oVx:cDsnConfig := "SQLITE_DATA"
   oVx:cDsnData := "SQLITE_DATA"
   oVx:cDsnDicc := "SQLITE_DATA"
   oCon := OPENODBC("SQLITE_DATA")
   IF !CHECK(oCon:lSuccess, "an ODBC connection to SQLite")
      RETURN NIL
   ENDIF
   oCon:Execute("CREATE TABLE g (id INTEGER PRIMARY KEY, name VARCHAR(40), qty INTEGER)")

   // TINSERTINTO
   o := INSERTINTO("g", oCon, 2)
   FOR i := 1 TO Len(aHard)
      o:Replace("ID", i)
      o:Replace("NAME", aHard[i])
      o:Replace("QTY", 1)
      o:Commit()
   NEXT
   o:End()
   FOR i := 1 TO Len(aHard)
      CHECKEQ(oCon:QueryData("SELECT name || '|' || qty FROM g WHERE id = " + LTrim(Str(i))), aHard[i] + "|1", ;
              "the batch insert stores " + aHard[i] + " as typed")
   NEXT

   // TDataSet
   oCon:Execute("CREATE TABLE VXDATASET (DAT_NAME VARCHAR(20), DAT_GROUP VARCHAR(20), DAT_VALUE VARCHAR(200), " + ;
                "DAT_TYPE CHAR(1), DAT_MODE VARCHAR(20), DAT_LEN INT)")
   ADDTABLE("0020", "VXDATASET", "SQLITE_DATA")
   oVx:dFecha := SToD("20240301")
   oVx:cHora := "10:11:12"
   o := DATASET("GR'P\", "M'D\")
   FOR i := 1 TO Len(aHard)
      o:Set("S" + LTrim(Str(i)), aHard[i])
   NEXT
   CHECK(o:Save(), "the settings store saves")
   CHECKEQ(oCon:QueryData("SELECT COUNT(*) FROM VXDATASET WHERE DAT_GROUP = 'GR''P\' AND DAT_MODE = 'M''D\'"), 4, ;
           "a group and scope with quotes and backslashes")
   o := DATASET("GR'P\", "M'D\")
   FOR i := 1 TO Len(aHard)
      CHECKEQ(AllTrim(o:Get("S" + LTrim(Str(i)), "")), AllTrim(aHard[i]), "and reads " + aHard[i] + " back")
   NEXT
   o:Set("S1", "it's \ changed")
   CHECK(o:Save(), "a change")
   CHECKEQ(oCon:QueryData("SELECT DAT_VALUE FROM VXDATASET WHERE DAT_NAME = 'S1'"), "it's \ changed", "is updated in place")
   CHECK(o:MoveMode("N'W\") .AND. o:Del("S2"), "moves its rows and deletes one")
   CHECKEQ(oCon:QueryData("SELECT COUNT(*) FROM VXDATASET WHERE DAT_MODE = 'N''W\'"), 3, "by conditions escaped for the engine")

   // The logs of a failed INSERT without a column list keep the driver's own error, ask no
   // dictionary script, and mask the literals unless the engine tells quietly that the table
   // holds no password column
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\VXTABLANODICCDAT.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + ;
            "   oVx:nAsked := oVx:nAsked + 1" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   oVx:nAsked := 0
   CHECK(!oCon:Execute("INSERT INTO g VALUES (1, 'dup', 1)"), "a duplicate key fails")
   CHECK("UNIQUE" $ Upper(oVx:cMsgOdbc) .AND. "'dup'" $ oVx:cMsgOdbc, "with the driver's error and the statement: " + oVx:cMsgOdbc)
   CHECK("UNIQUE" $ Upper(MemoRead("TEMP\ODBC.ERR")) .AND. "'dup'" $ MemoRead("error.sql"), "in its files too")
   CHECK(!oCon:Execute("INSERT INTO nowhere VALUES (1, 's3cr3t')"), "a table the engine cannot describe")
   CHECK("nowhere" $ oVx:cMsgOdbc .AND. !("s3cr3t" $ oVx:cMsgOdbc + MemoRead("error.sql") + MemoRead("TEMP\ODBC.ERR")), ;
         "has every literal masked: " + oVx:cMsgOdbc)
   oCon:Execute("CREATE TABLE users (id INTEGER PRIMARY KEY, pass VARCHAR(20))")
   oCon:Execute("INSERT INTO users VALUES (1, 'x')")
   CHECK(!oCon:Execute("INSERT INTO users VALUES (1, 'n0tsh0wn')"), "a duplicate in a table with a password column")
   CHECK("UNIQUE" $ Upper(oVx:cMsgOdbc) .AND. !("n0tsh0wn" $ oVx:cMsgOdbc + MemoRead("error.sql")), "is masked")
   CHECKEQ(oVx:nAsked, 0, "and no dictionary script ran")
   CLOSEALLDSN()
RETURN NIL
