// The result grid over a query on the server and over a DBF file, with real clicks: a text of
// two lines in the first row shows its first line in every row of that column, while the rows
// keep the whole text (a double-click shows it); the bar saves the rows as a DBF file that an
// outside reader reads back with "PEÑA" intact; a DBF still in use is refused before its memo and
// index go; the areas the caller has open stay open; an empty result opens nothing.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   Fixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Fixture()
   LOCAL oKit := TMSConnect():New()

   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("CREATE TABLE empdb.notas (not_codigo CHAR(4) PRIMARY KEY, not_nombre CHAR(20), not_texto TEXT, not_monto DECIMAL(10,2))")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0020', 'NOTAS', '<', '01', 'NOT_CODIGO', 'Notas', 'Nota', 0)")
   oKit:Execute("INSERT INTO empdb.notas VALUES ('N1', 'PEÑA', 'primera línea" + CRLF + "segunda línea', 10.5), " + ;
                "('N2', 'Muñoz', 'una" + CRLF + "dos', 20), ('N3', 'Ruiz', 'sola', 3.25)")
   oKit:End()
   // An outside reader of DBF files: every record's fields joined by "|", one record a line.
   MemoWrit("TEMP\leer.py", "import sys" + CRLF + "from dbfread import DBF" + CRLF + ;
            "rows = DBF(sys.argv[1], encoding='cp1252', char_decode_errors='replace')" + CRLF + ;
            "out = open(sys.argv[2], 'w', encoding='cp1252', newline='')" + CRLF + ;
            "out.write(' '.join(f.name + ':' + f.type for f in rows.fields) + '\n')" + CRLF + ;
            "for r in rows:" + CRLF + "    out.write('|'.join(str(v).replace('\r\n', '/') for v in r.values()) + '\n')" + CRLF)
RETURN NIL

// What the outside reader makes of a DBF file: its field line and one line for each record.
FUNCTION ReadBack(cFile)
   FErase("TEMP\leido.txt")
   IF HB_RUN("python3 TEMP/leer.py " + cFile + " TEMP/leido.txt") != 0
      RETURN {}
   ENDIF
RETURN hb_ATokens(StrTran(MemoRead("TEMP\leido.txt"), Chr(13), ""), Chr(10))

FUNCTION CellText(oBrw, nCol)
RETURN Eval(oBrw:aCols[nCol]:bStrData)

FUNCTION Exercise(oFrame)
   LOCAL oTable, oWnd, oBrw, aRead, nSize, aRows, cSql := "SELECT * FROM notas ORDER BY not_codigo", cMemo := ""

   oVx:cVxSys := "Brivant"
   oTable := OPENTABLE(cSql, .T.)
   CHECKEQ(REPVIEWDBF("TEMP\notas.dbf", "Notas de clientes", oTable), .T., "the query's grid opens")
   oWnd := oFrame:ChildActive()
   IF !CHECK(ValType(oWnd) == "O", "... in a window of its own")
      RETURN NIL
   ENDIF
   oBrw := oWnd:oClient
   CHECKEQ({oWnd:GetText(), ZOOMED(oWnd:hWnd), Len(oWnd:oBar:aButtons), oWnd:oMsgBar:aItem[1]:GetText()}, ;
           {"Notas de clientes", .T., 7, "3 Registros"}, "titled, maximised, the query's seven buttons and the count")
   CHECKEQ({oBrw:aCols[1]:cHeader, oBrw:aCols[2]:cHeader, oBrw:aCols[3]:cHeader, oBrw:aCols[4]:cHeader}, ;
           {"NOT_CODIGO", "NOT_NOMBRE", "NOT_TEXTO", "NOT_MONTO"}, "the headers are the field names")
   CHECKEQ({oBrw:aCols[4]:nDataStrAlign, oBrw:aCols[4]:nHeadStrAlign, oBrw:aCols[2]:nDataStrAlign}, {1, 1, 0}, ;
           "the amounts are right-aligned, data and header")
   CHECKEQ({CellText(oBrw, 2), CellText(oBrw, 3)}, {"PEÑA", "primera línea"}, "PEÑA intact; the two-line text shows its first line")
   oBrw:GoDown()
   CHECKEQ(CellText(oBrw, 3), "una", "... in every row of the column")
   oBrw:GoBottom()
   CHECKEQ(CellText(oBrw, 3), "sola", "... and a text of one line whole")
   oBrw:GoTop()
   CHECKEQ({oBrw:aArrayData[1][3], oTable:aDataFill[1][3]}, {"primera línea" + CRLF + "segunda línea", ;
           "primera línea" + CRLF + "segunda línea"}, "the rows keep the whole text: the cut is for display only")
   SCREENSHOT(oWnd:hWnd, "viewer_dbf_query.png")

   // A double-click on the cut cell shows its whole text.
   oBrw:SelectCol(3)
   LATER({|| cMemo := MemoText()}, 150)
   CLICK(oBrw:hWnd, 250, oBrw:nHeaderHeight + 8, .T.)
   PUMP()
   CHECKEQ(cMemo, "primera línea" + CRLF + "segunda línea", "the double-click shows the whole text of the cell")
   CHECKEQ(REPVIEWMEMO(1, 2, {3}, oBrw:aArrayData), .F., "a column that was not cut has no full-text view")

   // The find button hands the grid to the installation's script.
   MemoWrit("SCRIPT\BRWSETFIND.SCR", "FUNCTION Main(oBrw)" + CRLF + "   oVx:nFindRows := Len(oBrw:aArrayData)" + CRLF + "RETURN .T." + CRLF)
   CLICK(oWnd:oBar:aButtons[2]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(oVx:nFindRows, 3, "Buscar runs BRWSETFIND with the grid")

   // The bar's save, to a name typed without extension.
   FErase("TEMP\SALIDA.DBF")
   FILEANSWER("TEMP/salida")
   CLICK(oWnd:oBar:aButtons[1]:hWnd, 10, 10)
   PUMP()
   CHECKEQ({LASTFILEDIALOG()[1], LASTFILEDIALOG()[2]}, {"[Brivant] Guardar Como", "TEMP\notas.dbf"}, ;
           "the picker starts at the file given")
   CHECK(File("TEMP/SALIDA.DBF"), "the upper-cased name with .DBF is written")
   aRead := ReadBack("TEMP/SALIDA.DBF")
   CHECKEQ(Len(aRead) >= 4 .AND. Left(aRead[1], 12) == "NOT_CODIGO:C", .T., "the outside reader finds the fields")
   IF Len(aRead) >= 4
      CHECKEQ({aRead[2], aRead[3], aRead[4]}, {"N1|PEÑA|primera línea/segunda línea|10.5", "N2|Muñoz|una/dos|20.0", ;
              "N3|Ruiz|sola|3.25"}, "... and every row, PEÑA and the whole texts intact")
   ENDIF
   oWnd:End()
   PUMP()
   CHECKEQ(oBrw:aArrayData, {}, "closing the window drops the grid's rows")

   // A DBF in use: refused, and its memo and index stay.
   aRows := oTable:aDataFill
   FILEANSWER("TEMP/uso")
   CHECKEQ(REPSAVEDBF(cSql, "TEMP\uso.dbf", aRows), .T., "a free name is saved")
   MemoWrit("TEMP\USO.CDX", "indice")
   nSize := FILESIZE("TEMP\USO.FPT")
   CHECK(nSize > 0, "the saved file has its memo")
   DBUSEAREA(.T., "DBFCDX", "TEMP\USO.DBF", "USO", .T., .T.)
   FILEANSWER("TEMP/uso")
   BOXANSWER(1)
   CHECKEQ(REPSAVEDBF(cSql, "TEMP\uso.dbf", aRows), .F., "a DBF in use is not saved over")
   CHECKEQ(FirstLine(), "Archivo TEMP/USO.DBF Posiblemente en Uso", "... and the user is told")
   CHECKEQ({FILESIZE("TEMP\USO.FPT"), MemoRead("TEMP\USO.CDX")}, {nSize, "indice"}, "... its memo and index are kept")
   USO->(DBCLOSEAREA())
   FILEANSWER("TEMP/uso")
   CHECKEQ(REPSAVEDBF(cSql, "TEMP\uso.dbf", aRows), .T., "once free it is saved")
   CHECK(!File("TEMP\USO.CDX"), "... and the old index is gone")

   // Cancelled: nothing written.
   FErase("TEMP\NADA.DBF")
   FILEANSWER(.F.)
   CHECKEQ({REPSAVEDBF(cSql, "TEMP\nada.dbf", aRows), File("TEMP\NADA.DBF")}, {.F., .F.}, "a cancelled save writes nothing")

   // A DBF file of its own, with the caller's area "A" open and selected.
   DBUSEAREA(.T., "DBFCDX", "TEMP\USO.DBF", "A", .T., .T.)
   CHECKEQ(REPVIEWDBF("TEMP\SALIDA.DBF", "Salida"), .T., "a DBF file in the grid")
   oWnd := oFrame:ChildActive()
   oBrw := oWnd:oClient
   CHECKEQ({Alias(), Used(), Len(oBrw:aArrayData), Len(oWnd:oBar:aButtons)}, {"A", .T., 3, 1}, ;
           "the caller's area stays open and selected; a file's grid only closes")
   CHECKEQ({CellText(oBrw, 2), CellText(oBrw, 3), oBrw:aCols[1]:cHeader}, {"PEÑA", "primera línea", "NOT_CODIGO"}, ;
           "the file's records, headers and first lines")
   SCREENSHOT(oWnd:hWnd, "viewer_dbf_file.png")
   oWnd:End()
   PUMP()
   A->(DBCLOSEAREA())

   // Nothing to show.
   // {the file, the table}
   BOXANSWER(1)
   CHECKEQ(REPVIEWDBF("TEMP\notas.dbf", "Vacia", OPENTABLE("SELECT * FROM notas WHERE 1=0", .T.)), .T., "an empty query")
   CHECKEQ(FirstLine(), "Consulta Vacia", "... says so")
   BOXANSWER(1)
   CHECKEQ(REPVIEWDBF("TEMP\nohay.dbf", "Nada"), .T., "a missing file")
   CHECKEQ(FirstLine(), "Consulta Vacia", "... says so too")
   CHECK(oFrame:ChildActive() == NIL, "... and no window opens")
   oTable:End()
RETURN NIL

// The first line of the last box, without the call stack under it.
FUNCTION FirstLine()
RETURN hb_ATokens(StrTran(LASTBOX()[1], Chr(13), ""), Chr(10))[1]

// The text of the multi-line field of the dialog in front, which its "Cerrar" then closes.
FUNCTION MemoText()
   LOCAL aKids := CHILDREN(ACTIVEWINDOW()), i, cText := ""
   FOR i := 1 TO Len(aKids)
      IF CRLF $ aKids[i][2]
         cText := aKids[i][2]
      ENDIF
   NEXT
   FOR i := 1 TO Len(aKids)
      IF aKids[i][2] == "Cerrar"
         CLICK(aKids[i][1], 5, 5)
      ENDIF
   NEXT
RETURN cText

#undef CRLF
#include "../../forms/cases/common.ch"
