// The batch insert on both roads: statements of nInsert rows, the last short one sent by End;
// values converted to the column's type and cut to its length; pending values and the
// installation's defaults kept from row to row; a refused statement kept and sent again; a row
// with other columns than its statement's starting one of its own. Then the row check of a table
// object over rows read back, with sums worked out by hand.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oCon, o, i, cIni, cOut, aCase, aCases, oTable

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   MYSQLSTART()
   oCon := MYOPENDATABASE("empdb", .F.)
   oCon:ExecSQL("DROP TABLE IF EXISTS bulk")
   oCon:ExecSQL("CREATE TABLE bulk (id INT PRIMARY KEY, code CHAR(4), qty DECIMAL(8,2), day DATE, note TEXT)")
   IF cRoad != "native"
      cIni := MemoRead(GetEnv("ODBCINI")) + Chr(10) + "[empdb]" + Chr(10) + "Driver=MariaDB" + Chr(10) + ;
              "SERVER=127.0.0.1" + Chr(10) + "PORT=" + cPort + Chr(10) + "DATABASE=empdb" + Chr(10) + "CHARSET=latin1" + Chr(10)
      MemoWrit(GetEnv("ODBCINI"), cIni)
      oCon := TOdbc():New("empdb", "brivant", cPass)
      IF !CHECK(oCon:lSuccess, "an ODBC connection")
         RETURN NIL
      ENDIF
   ENDIF
   MakeDir("SCRIPT")
   // The defaults: a plain value, a quoted expression and an "&" expression.
   MemoWrit("SCRIPT\GETDEFAULT.SCR", "FUNCTION Main(cTable)" + Chr(13) + Chr(10) + ;
            "RETURN IIf(Upper(cTable) == 'BULK', {{'CODE', 'dflt'}, {'NOTE', '" + '"n" + "ote"' + "'}, {'DAY', '&SToD(" + '"20240105"' + ")'}}, {})" + Chr(13) + Chr(10))
   MemoWrit("SCRIPT\MSGOFF.SCR", "FUNCTION Main(cText, cTitle)" + Chr(13) + Chr(10) + ;
            "   oVx:cShown := cTitle" + Chr(13) + Chr(10) + "RETURN .T." + Chr(13) + Chr(10))

   // Construction from the structure
   o := INSERTINTO("bulk", oCon, 100)
   CHECKEQ({o:ClassName(), o:cTable, o:nInsert, o:nCount, Len(o:aFields), Len(o:aFields[1]), o:aFieldsN}, ;
           {"TINSERTINTO", "bulk", 100, 0, 5, 11, {"ID", "QTY"}}, "the structure, grown to eleven elements")
   CHECKEQ({o:FieldPos(" code "), o:FieldPos("NOPE"), o:Replace("NOPE", 1)}, {2, 0, .F.}, "columns by name")
   CHECKEQ(Len(o:aDefault), 3, "the defaults the installation gives")

   // 250 rows by hundreds: two full statements, then End sends the last fifty
   FOR i := 1 TO 250
      o:AppendBlank()
      o:Replace("ID", i)
      IF i == 1
         CHECKEQ({o:aFields[2][10], o:aFields[3][10], o:aFields[4][10], o:aFields[5][10]}, ;
                 {"dflt", 0, SToD("20240105"), "note"}, "blank: numbers zero, then the defaults, expressions evaluated")
      ENDIF
      IF i % 2 == 0
         o:Replace("QTY", LTrim(Str(i)) + ".5")
      ENDIF
      o:Commit()
      IF i == 2
         CHECKEQ(o:cInsert, "INSERT INTO bulk (ID,CODE,QTY,DAY,NOTE)" + Chr(13) + Chr(10) + " VALUES " + Chr(13) + Chr(10) + ;
                 "(1,'dflt',0,'2024-01-05','note')" + Chr(13) + Chr(10) + ",(2,'dflt',2.5,'2024-01-05','note')", "the statement's text")
      ENDIF
      IF i == 99 .OR. i == 100 .OR. i == 199 .OR. i == 200 .OR. i == 250
         CHECKEQ({o:nCount, Rows(oCon, "")}, ;
                 {IIf(i < 200, i % 100, i - 200) % 100, Int(i / 100) * 100}, "rows sent after " + LTrim(Str(i)))
      ENDIF
   NEXT
   o:End()
   CHECKEQ({Rows(oCon, ""), o:aFields, o:aDefault}, {250, NIL, NIL}, ;
           "End sent the last fifty and let go of the columns")
   CHECKEQ(Num(oCon:QueryData("SELECT SUM(qty) FROM bulk")), 15812.5, "texts converted to the number column; odd rows zero")

   // Hard values, converted and cut, as the mariadb client reads them
   aCases := {{1001, "q'b\c", "9.25", "ñ]" + Chr(29), 9.25, "q'b\"}, ;
              {1002, "WHERE WHERE", -7, "LOAD_FILE('/etc/hostname')", -7, "WHER"}}
   o := INSERTINTO("bulk", oCon, 10)
   FOR i := 1 TO Len(aCases)
      aCase := aCases[i]
      o:AppendBlank()
      o:Replace("ID", aCase[1])
      o:Replace("CODE", aCase[2])
      o:Replace("QTY", aCase[3])
      o:Replace("NOTE", aCase[4])
      o:Replace("DAY", CToD(""))
      CHECK(o:Commit(), "collects row " + LTrim(Str(i)))
   NEXT
   CHECKEQ(o:nCount, 2, "both rows wait for End")
   o:End()
   cOut := cFolder + "/insert_into_" + cRoad + ".txt"
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "SELECT id, HEX(code), qty, IFNULL(day, ' + ;
          "'NULL'" + '), HEX(note) FROM empdb.bulk WHERE id > 1000 ORDER BY id"')
   CHECKEQ(MemoRead(cOut), "1001" + Chr(9) + HB_StrToHex("q'b\") + Chr(9) + "9.25" + Chr(9) + "0000-00-00" + Chr(9) + HB_StrToHex("ñ]" + Chr(29)) + Chr(10) + ;
           "1002" + Chr(9) + HB_StrToHex("WHER") + Chr(9) + "-7.00" + Chr(9) + "0000-00-00" + Chr(9) + HB_StrToHex("LOAD_FILE('/etc/hostname')") + Chr(10), ;
           "the client reads what was sent: escaped once, cut to four, character 29 kept, the memo whole and quoted")

   // A refused statement stays collected, is reported, and goes out once the conflict is gone
   oVx:lMsgOff := .T.
   oVx:cShown := ""
   FErase("TEMP\ERROR.SQL")
   o := INSERTINTO("bulk", oCon, 2)
   o:AppendBlank()
   o:Replace("ID", 1)
   o:Commit()
   o:AppendBlank()
   o:Replace("ID", 2000)
   CHECK(!o:Commit(), "a duplicate key refuses the statement")
   CHECKEQ({o:nCount, Rows(oCon, "id = 2000")}, {2, 0}, "nothing went in; the rows stay")
   CHECK(File("TEMP\ERROR.SQL") .AND. "(2000," $ MemoRead("TEMP\ERROR.SQL"), "the statement is in ERROR.SQL")
   CHECK("Registro no Incluido" $ oVx:cShown .AND. "]DSN=" $ oVx:cShown .AND. "bulk" $ oVx:cShown, "and reported: " + oVx:cShown)
   oCon:Execute("DELETE FROM bulk WHERE id = 1")
   o:End()
   CHECKEQ(Rows(oCon, "id IN (1, 2000)"), 2, "End sent the kept statement")
   oVx:lMsgOff := .F.

   // A row that fills another column than its statement's goes into a statement of its own
   o := TINSERTINTO():New("bulk", oCon, 10)
   o:aDefault := {}
   o:Replace("ID", 3001)
   o:Commit()
   o:Replace("ID", 3002)
   o:Replace("NOTE", "later")
   o:Commit()
   CHECKEQ({o:nCount, oCon:QueryData("SELECT IFNULL(note, 'none') FROM bulk WHERE id = 3001")}, {1, "none"}, ;
           "the first row went alone, its columns its own")
   o:End()
   CHECKEQ(oCon:QueryData("SELECT note FROM bulk WHERE id = 3002"), "later", "and the second after it")

   // The row check of a table object: the text and the sum, worked out by hand
   oCon:Execute("INSERT INTO bulk (id, code, qty, note) VALUES (5000, 'AB', 12.5, 'ñ')")
   oTable := TTABLE():New(, "SELECT * FROM bulk WHERE id = 5000", oCon, , 0, "ID")
   CHECKEQ({VXCHEKSUM(oTable), oTable:cChekSum, oTable:nChekSum}, {0, "", 0}, "no fields: 0")
   aCases := {{{"CODE"}, "AB1", 189}, ;              // 3 + (65+1) + (66+2) + (49+3)
              {{"ID", "CODE"}, "50001AB2", 471}, ;   // 8 + (53+1) + (48+2) + (48+3) + (48+4) + (49+5) + (65+6) + (66+7) + (50+8)
              {{"NOTE"}, "ñ1", 295}}                 // 2 + (241+1) + (49+2)
   FOR i := 1 TO Len(aCases)
      oTable:aFieldsC := aCases[i][1]
      CHECKEQ({VXCHEKSUM(oTable), oTable:cChekSum, oTable:nChekSum}, {aCases[i][3], aCases[i][2], aCases[i][3]}, ;
              "the row check of " + aCases[i][2])
   NEXT
   oTable:Replace("CODE", "XY")
   oTable:aFieldsC := {"CODE"}
   CHECKEQ({VXCHEKSUM(oTable), oTable:cChekSum}, {235, "XY1"}, "the pending value counts: 3 + (88+1) + (89+2) + (49+3)")
   oTable:End()
   CHECKEQ({ISVXCOMM(), ISPLIGIN()}, {.F., .T.}, "the two switches")
RETURN NIL

STATIC FUNCTION Num(x)
RETURN IIf(ValType(x) == "C", Val(x), x)

STATIC FUNCTION Rows(oCon, cWhere)
RETURN Num(oCon:QueryData("SELECT COUNT(*) FROM bulk" + IIf(Empty(cWhere), "", " WHERE " + cWhere)))

#include "common.ch"
