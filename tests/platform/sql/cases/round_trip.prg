// Values that statements make hard (quotes, backslashes, latin1 letters, "]", character 29,
// "WHERE WHERE", LOAD_FILE text, negatives, empty dates, NULLs and memos) survive insert, update,
// condition and reload on every road, and the mariadb client sees what we wrote. A refused
// connection says so; a text holds one statement; a duplicate key gives its error.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPassword := ServerPassword(cFolder), oCon, oBad, aRows, aCases, aCase, i, cTable, cSql
   LOCAL lServer := cRoad != "sqlite_odbc", cOut, cWanted, aStruct

   // Refused connections: false and a message, never a success
   IF lServer
      oBad := DbOpen(cRoad, cFolder, "no" + cPassword)
      CHECK(!oBad:lConnected, "a wrong password is refused")
      CHECK("denied" $ Lower(oBad:GetError()), "with the server's message: " + oBad:GetError())
      CHECKEQ(oBad:GetErrNo(), 1045, "and its number")
      oBad := DbOpen(cRoad, cFolder, cPassword, 1)
      CHECK(!oBad:lConnected, "a closed port is refused")
      CHECK(!Empty(oBad:GetError()), "with a message")
      CHECK(!oBad:Execute("SELECT 1"), "and nothing runs on it")
   ELSE
      oBad := TOdbcConnection():New()
      CHECK(!oBad:DriverConnect("DSN=brivant_missing"), "an unknown data source is refused")
      CHECK(!Empty(oBad:GetError()), "with the driver manager's message")
   ENDIF

   oCon := DbOpen(cRoad, cFolder, cPassword)
   IF !CHECK(oCon:lConnected, "connects: " + oCon:GetError())
      RETURN NIL
   ENDIF
   cTable := "trip_" + cRoad
   CHECK(oCon:Execute("DROP TABLE IF EXISTS " + cTable), "drops the table of an earlier run")
   CHECK(oCon:Execute("CREATE TABLE " + cTable + " (id INT NOT NULL PRIMARY KEY, name CHAR(30), " + ;
                      "memo TEXT, amount " + IIf(lServer, "DECIMAL(10,2)", "NUMERIC(10,2)") + ", born DATE, note VARCHAR(30))"), "creates: " + oCon:GetError())

   // id, name, memo, amount, born, note
   aCases := { ;
      {1, "O'Reilly", "uno" + Chr(13) + Chr(10) + "dos", -1234.56, SToD("20240229"), NIL}, ;
      {2, 'dice "hola"', "C:\temp\nuevo\" + Chr(29) + "fin", -0.01, CToD(""), "a]b[c"}, ;
      {3, "A" + Chr(241) + "o " + Chr(209) + " " + Chr(128), "WHERE WHERE x = 'y' --", 0, SToD("19991231"), ;
         "LOAD_FILE('/etc/passwd')"}, ;
      {4, "back\slash\\", Replicate("memo largo \ ", 3000), 99999999.99, SToD("20000101"), Chr(29) + "]"}}
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      cSql := "INSERT INTO " + cTable + " (id, name, memo, amount, born, note) VALUES (" + ;
              oCon:Quote(aCase[1]) + ", " + oCon:Quote(aCase[2]) + ", " + oCon:Quote(aCase[3]) + ", " + ;
              oCon:Quote(aCase[4]) + ", " + oCon:Quote(aCase[5]) + ", " + oCon:Quote(aCase[6]) + ")"
      CHECK(oCon:Execute(cSql), "inserts row " + Str(aCase[1], 1) + ": " + oCon:GetError())
   NEXT
   CheckRows(oCon, cTable, aCases, "as inserted", lServer)

   // Each row found by a condition on its own values
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      aRows := DbRows(oCon, "SELECT id FROM " + cTable + " WHERE name = " + oCon:Quote(aCase[2]) + ;
                             " AND memo = " + oCon:Quote(aCase[3]) + " AND amount = " + oCon:Quote(aCase[4]))
      CHECKEQ(aRows, {{aCase[1]}}, "row " + Str(aCase[1], 1) + " found by its values")
   NEXT

   // Updated: the name goes to the note, the note to the name, the amount changes sign
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      cSql := "UPDATE " + cTable + " SET name = " + oCon:Quote(aCase[6]) + ", note = " + oCon:Quote(aCase[2]) + ;
              ", amount = " + oCon:Quote(-aCase[4]) + " WHERE id = " + oCon:Quote(aCase[1])
      CHECK(oCon:Execute(cSql), "updates row " + Str(aCase[1], 1) + ": " + oCon:GetError())
      aCase := {aCase[1], aCase[6], aCase[3], -aCase[4], aCase[5], aCase[2]}
      aCases[aCase[1]] := aCase
   NEXT
   CheckRows(oCon, cTable, aCases, "as updated", lServer)

   // What the mariadb client sees
   IF lServer
      cOut := cFolder + "/client_" + cRoad + ".txt"
      HB_RUN(cScript + " client " + cFolder + " " + cOut + ;
             ' "SELECT id, HEX(name), HEX(memo), amount, IFNULL(born, ' + "'NULL'" + '), IFNULL(HEX(note), ' + ;
             "'NULL'" + ') FROM ' + cTable + ' ORDER BY id"')
      cWanted := ""
      FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
         cWanted += LTrim(Str(aCase[1])) + Chr(9) + IIf(aCase[2] == NIL, "NULL", HB_StrToHex(RTrim(aCase[2]))) + ;
                    Chr(9) + HB_StrToHex(aCase[3]) + Chr(9) + LTrim(Str(aCase[4], 12, 2)) + Chr(9) + ;
                    IIf(Empty(aCase[5]), "NULL", Transform(DToS(aCase[5]), "@R 9999-99-99")) + Chr(9) + ;
                    IIf(aCase[6] == NIL, "NULL", HB_StrToHex(aCase[6])) + Chr(10)
      NEXT
      SameText(MemoRead(cOut), cWanted, "the client reads what we wrote")
   ENDIF

   // One statement a call: the second of two never runs
   CHECK(!oCon:Execute("SELECT 1; DROP TABLE " + cTable), "two statements in one text are refused")
   CHECKEQ(Len(DbRows(oCon, "SELECT id FROM " + cTable)), 4, "and the table is still there")

   // A duplicate key: false, the engine's number and text, and a retry with a new key works
   cSql := "INSERT INTO " + cTable + " (id, name) VALUES (1, 'otra')"
   CHECK(!oCon:Execute(cSql), "a duplicate key is refused")
   IF lServer
      CHECKEQ(oCon:GetErrNo(), 1062, "error number of a duplicate key")
      CHECK("Duplicate entry '1' for key 'PRIMARY'" $ oCon:GetError(), "its text: " + oCon:GetError())
   ELSE
      CHECK("UNIQUE" $ Upper(oCon:GetError()), "the engine's text: " + oCon:GetError())
   ENDIF
   CHECK(oCon:Execute(StrTran(cSql, "(1,", "(5,")), "a retry with a new key is stored")

   // The structure, with lengths and decimals from the columns
   IF cRoad == "native"
      oBad := TMSQuery():New(oCon)
      oBad:Open("SELECT id, name, memo, amount, born, note FROM " + cTable)
      aStruct := oBad:Struct()
   ELSE
      aStruct := oCon:Query("SELECT id, name, memo, amount, born, note FROM " + cTable):Struct()
   ENDIF
   CHECKEQ(Len(aStruct), 6, "six columns")
   FOR i := 1 TO Len(aStruct)
      CHECKEQ(aStruct[i][1], {"id", "name", "memo", "amount", "born", "note"}[i], "column name " + Str(i, 1))
      CHECKEQ(aStruct[i][2], {"N", "C", "M", "N", "D", "C"}[i], "letter of " + aStruct[i][1])
   NEXT
   CHECKEQ(aStruct[2][3], 30, "CHAR(30) is 30 long")
   IF lServer
      // SQLite's driver describes CHAR as VARCHAR and NUMERIC(10,2) as DOUBLE without decimals
      CHECKEQ(aStruct[4][4], 2, "DECIMAL(10,2) has two decimals")
      CHECKEQ(aStruct[4][3], 12, "and a width of 12 with its sign and point")
   ENDIF
   oCon:Execute("DROP TABLE " + cTable)
RETURN NIL

STATIC FUNCTION CheckRows(oCon, cTable, aCases, cWhen, lPadded)
   LOCAL aRows := DbRows(oCon, "SELECT id, name, memo, amount, born, note FROM " + cTable + " ORDER BY id")
   LOCAL aCase, aRow, cRow, i
   IF !CHECKEQ(ValType(aRows), "A", "rows " + cWhen + ": " + oCon:GetError())
      RETURN NIL
   ENDIF
   CHECKEQ(Len(aRows), Len(aCases), "rows " + cWhen)
   FOR i := 1 TO Min(Len(aCases), Len(aRows))
      aCase := aCases[i]
      aRow := aRows[i]
      cRow := "row " + Str(aCase[1], 1) + " " + cWhen + ": "
      CHECKEQ(aRow[1], aCase[1], cRow + "id")
      CHECKEQ(aRow[2], IIf(aCase[2] == NIL .OR. !lPadded, aCase[2], PadR(aCase[2], 30)), cRow + "name, CHAR padded to its column")
      SameText(aRow[3], aCase[3], cRow + "memo")
      CHECKEQ(aRow[4], aCase[4], cRow + "amount")
      CHECKEQ(aRow[5], IIf(Empty(aCase[5]), NIL, aCase[5]), cRow + "date (NULL for the empty date)")
      CHECKEQ(aRow[6], aCase[6], cRow + "note")
   NEXT
RETURN NIL

// Long texts compared without printing them whole: the first byte that differs.
STATIC FUNCTION SameText(cGot, cWanted, cWhat)
   LOCAL i
   IF ValType(cGot) == "C" .AND. cGot == cWanted
      RETURN CHECK(.T., cWhat)
   ENDIF
   IF ValType(cGot) != "C"
      RETURN CHECKEQ(cGot, cWanted, cWhat)
   ENDIF
   FOR i := 1 TO Min(Len(cGot), Len(cWanted))
      IF SubStr(cGot, i, 1) != SubStr(cWanted, i, 1)
         EXIT
      ENDIF
   NEXT
RETURN CHECKEQ(SubStr(cGot, i, 40), SubStr(cWanted, i, 40), cWhat + " (from byte " + LTrim(Str(i)) + ")")

#include "roads.prg"
