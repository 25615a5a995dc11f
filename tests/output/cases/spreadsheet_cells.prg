// The spreadsheet writer: the bytes of its records (an empty sheet, integers and numbers, widths,
// the style byte, labels cut at 255, cells beyond the sheet skipped), a sheet read back by xlrd
// (values, dates as text, number formats, alignment, borders), the exports of an array and of a
// DBF work area, and files that cannot be written: no name, a missing folder, a full disk, and a
// good file left whole.
FUNCTION Main()
   LOCAL oXls, cBytes, cTail, aGot, cGood

   SET DATE FORMAT "dd/mm/yyyy"
   oXls := TXls():New("vacia.xls")
   CHECKEQ({oXls:hFile != 0, File("vacia.xls")}, {.T., .F.}, "a sheet is written beside its name until its end")
   CHECK(oXls:End(), "... and takes the name at the end")
   cBytes := MemoRead("vacia.xls")
   CHECKEQ(Len(cBytes), 42, "an empty sheet is 42 bytes")
   CHECKEQ(Left(cBytes, 8), Chr(9) + Chr(0) + Chr(4) + Chr(0) + Chr(5) + Chr(0) + Chr(16) + Chr(0), "it begins with its BOF record")
   CHECKEQ(Right(cBytes, 4), Chr(10) + Chr(0) + Chr(0) + Chr(0), "... and ends with EOF")
   CHECKEQ({ISINTEGER(0), ISINTEGER(65535), ISINTEGER(65536), ISINTEGER(-1), ISINTEGER(1.5), ISINTEGER("1")}, ;
           {.T., .T., .F., .F., .F., .F.}, "ISINTEGER")

   // Records, byte for byte: {cell or call, the bytes it writes}.
   CHECKEQ(Records({|o| o:Say(1, 1, 65535)}), Chr(2) + Chr(0) + Chr(9) + Chr(0) + Chr(0) + Chr(0) + Chr(0) + Chr(0) + ;
           Chr(0) + Chr(0) + Chr(1) + Chr(255) + Chr(255), "65535 is an INTEGER record")
   CHECKEQ(Left(Records({|o| o:Say(2, 3, 65536)}), 10), Chr(3) + Chr(0) + Chr(15) + Chr(0) + Chr(1) + Chr(0) + Chr(2) + ;
           Chr(0) + Chr(0) + Chr(0), "65536 a NUMBER record at row 2, column 3")
   CHECKEQ(Left(Records({|o| o:Say(1, 1, -1)}), 1) + Left(Records({|o| o:Say(1, 1, 1.5)}), 1), Chr(3) + Chr(3), ;
           "-1 and 1.5 are NUMBER records")
   CHECKEQ(Records({|o| o:Width(3, 10)}), Chr(36) + Chr(0) + Chr(4) + Chr(0) + Chr(2) + Chr(2) + Chr(184) + Chr(10), ;
           "Width(3, 10) gives 2744 units")
   CHECKEQ(SubStr(Records({|o| o:Say(1, 1, "x", .T., .T., 0, 3)}), 11, 1), Chr(251), "border, shade and alignment 3: 0xFB")
   CHECKEQ(Records({|o| o:Say(1, 1, .T.)}), Chr(5) + Chr(0) + Chr(9) + Chr(0) + Replicate(Chr(0), 6) + Chr(1) + Chr(1) + ;
           Chr(0), "a logical is a BOOLERR record")
   CHECKEQ(Records({|o| o:Height(2, 15)}), Chr(8) + Chr(0) + Chr(16) + Chr(0) + Chr(1) + Chr(0) + Replicate(Chr(0), 4) + ;
           Chr(44) + Chr(1) + Replicate(Chr(0), 8), "a row of 15 points")
   CHECKEQ(Records({|o| o:Notes(1, 2, "ojo")}), Chr(28) + Chr(0) + Chr(9) + Chr(0) + Chr(0) + Chr(0) + Chr(1) + Chr(0) + ;
           Chr(3) + Chr(0) + "ojo", "a note")
   cTail := Records({|o| o:Say(1, 1, Replicate("a", 300))})
   CHECKEQ({Len(cTail), Asc(SubStr(cTail, 3, 1)) + 256 * Asc(SubStr(cTail, 4, 1)), Asc(SubStr(cTail, 12, 1))}, ;
           {4 + 8 + 255, 263, 255}, "a label longer than 255 is cut to fit its length byte")
   CHECKEQ(Records({|o| o:Say(65537, 1, 1), o:Say(1, 257, 1), o:Say(0, 1, 1), o:Width(300, 10), o:Height(70000, 12), o:Say(1, 1, {})}), "", ;
           "cells and widths beyond the sheet, and values of no cell type, write nothing")
   CHECKEQ(Right(Records({|o| o:Width(1, 1000)}), 2), Chr(255) + Chr(255), "a width too wide for its field is clamped")
   CHECKEQ(Records({|o| o:Height(1)}) + Records({|o| o:Width(1)}), "", "Height and Width without a size write nothing")

   // A sheet read back by a program we did not write.
   oXls := TXls():New("ventas.xls", {"0.00", "#,##0"})
   oXls:Say(1, 1, "Cliente", .T., .T.)
   oXls:Say(1, 2, "Importe", .T., .T., 0, 3)
   oXls:Say(2, 1, "PEÑA Y CÍA")
   oXls:Say(2, 2, 1234.5, NIL, NIL, 1, 3)
   oXls:Say(3, 1, CToD("15/03/2024"))
   oXls:Say(3, 2, 42, NIL, NIL, 2)
   oXls:Say(4, 1, .F.)
   oXls:Say(4, 2, -7.25)
   oXls:Width(1, 20)
   oXls:Notes(2, 1, "cliente nuevo")
   CHECK(oXls:End(), "the sheet ends well")
   aGot := ReadBack("ventas.xls")
   CHECKEQ(aGot[1], "ROWS 4 COLS 2", "xlrd sees four rows of two columns")
   CHECKEQ(ASize(ADel(aGot, 1), Len(aGot) - 1), ;
           {"0 0 text 'Cliente' General left border shaded", ;
            "0 1 text 'Importe' General right border shaded", ;
            "1 0 text 'PEÑA Y CÍA' General left", ;
            "1 1 number 1234.5 0.00 right", ;
            "2 0 text '15/03/2024' General left", ;
            "2 1 number 42.0 #,##0 left", ;
            "3 0 bool 0 General left", ;
            "3 1 number -7.25 General left", ;
            "width 0 5304"}, "values, dates as text, formats, alignment, borders and widths read back")

   // Exports of an array and of a work area.
   oXls := TXls():New("lista.xls")
   CHECKEQ(oXls:_ARRAY({{"uno", 1, CToD("01/02/2024"), .T.}, {"dos", 2.5, CToD(""), .F.}}, {"N", "V", "F", "L"}, "Lista", .T.), 4, ;
           "an array export answers its last row")
   oXls:End()
   aGot := ReadBack("lista.xls")
   CHECKEQ({aGot[1], aGot[2], aGot[3], aGot[7], aGot[12]}, ;
           {"ROWS 4 COLS 4", "0 0 text 'Lista' General left", "1 0 text 'N' General left", "2 0 text 'uno' General left", ;
            "3 1 number 2.5 General left"}, "title, header and rows of an array")
   CHECK(AScan(aGot, "width 0 1106") > 0 .AND. AScan(aGot, "width 2 3256") > 0, "widths from the first row's values")
   DbCreate("articulos.dbf", {{"CODIGO", "C", 6, 0}, {"PRECIO", "N", 8, 2}})
   USE articulos NEW
   APPEND BLANK
   REPLACE CODIGO WITH "A1", PRECIO WITH 9.95
   APPEND BLANK
   REPLACE CODIGO WITH "B2", PRECIO WITH 100
   oXls := TXls():New("articulos.xls")
   CHECKEQ(oXls:WBrowse("Articulos"), 4, "a work area export answers its last row")
   oXls:End()
   CLOSE articulos
   aGot := ReadBack("articulos.xls")
   CHECKEQ({aGot[1], aGot[3], aGot[4], aGot[6], aGot[7], aGot[10]}, ;
           {"ROWS 4 COLS 2", "1 0 text 'CODIGO' General left", "1 1 text 'PRECIO' General left", "2 1 number 9.95 General left", ;
            "3 0 text 'B2    ' General left", "width 1 2642"}, "title, field names, records and field widths of a work area")

   // Files that cannot be written.
   BOXANSWER(1)
   CHECKEQ(TXls():New(""), NIL, "no name: no writer")
   CHECK("Debe Asignar" $ LASTBOX()[1], "... and the alert says why")
   BOXANSWER(1)
   CHECKEQ(TXls():New("nohay\hoja.xls"), NIL, "a missing folder: no writer")
   CHECK("No se pudo crear el archivo nohay\hoja.xls" $ LASTBOX()[1], "... told")
   BOXANSWER(1)
   oXls := TXls():New("/dev/full")
   oXls:Say(1, 1, "x")
   CHECKEQ(oXls:End(), .F., "a full disk fails the end")
   CHECK("No queda espacio en el disco" $ LASTBOX()[1], "... and is told")
   cGood := MemoRead("ventas.xls")
   BOXANSWER(1)
   oXls := TXls():New("ventas.xls")
   oXls:Say(1, 1, "a medias")
   oXls := NIL
   CHECKEQ(MemoRead("ventas.xls"), cGood, "a sheet never ended leaves the good one whole")
   CHECKEQ(AScan(Directory("*.*", "H"), {|a| Left(a[1], 1) == "."}), 0, "... and nothing beside it")
RETURN NIL

// The records that a block writes into a sheet, between its header and its tail.
STATIC FUNCTION Records(bWrite)
   LOCAL oXls := TXls():New("registro.xls"), cBytes
   Eval(bWrite, oXls)
   oXls:End()
   cBytes := MemoRead("registro.xls")
RETURN SubStr(cBytes, 21, Len(cBytes) - 20 - 22)

// What xlrd reads in a sheet: its size, then one line per cell and per column width set.
STATIC FUNCTION ReadBack(cFile)
   LOCAL cOut := cFile + ".txt"
   MemoWrit("leer.py", ;
      "import sys, xlrd" + Chr(10) + ;
      "b = xlrd.open_workbook(sys.argv[1], formatting_info=True, encoding_override='cp1252')" + Chr(10) + ;
      "s = b.sheet_by_index(0)" + Chr(10) + ;
      "kinds = {1: 'text', 2: 'number', 3: 'date', 4: 'bool'}" + Chr(10) + ;
      "out = ['ROWS %d COLS %d' % (s.nrows, s.ncols)]" + Chr(10) + ;
      "for r in range(s.nrows):" + Chr(10) + ;
      "  for c in range(s.ncols):" + Chr(10) + ;
      "    cell = s.cell(r, c)" + Chr(10) + ;
      "    if cell.ctype == 0: continue" + Chr(10) + ;
      "    xf = b.xf_list[cell.xf_index]" + Chr(10) + ;
      "    fmt = b.format_map[xf.format_key].format_str" + Chr(10) + ;
      "    al = {1: 'left', 2: 'centre', 3: 'right'}.get(xf.alignment.hor_align, str(xf.alignment.hor_align))" + Chr(10) + ;
      "    v = repr(cell.value) if cell.ctype == 1 else (str(int(cell.value)) if cell.ctype == 4 else repr(cell.value))" + Chr(10) + ;
      "    extra = (' border' if xf.border.left_line_style else '') + (' shaded' if xf.background.fill_pattern else '')" + Chr(10) + ;
      "    out.append('%d %d %s %s %s %s%s' % (r, c, kinds.get(cell.ctype, '?'), v, fmt, al, extra))" + Chr(10) + ;
      "for c, info in sorted(s.colinfo_map.items()):" + Chr(10) + ;
      "  out.append('width %d %d' % (c, info.width))" + Chr(10) + ;
      "open(sys.argv[2], 'w', encoding='cp1252').write(chr(10).join(out))" + Chr(10))
   CHECKEQ(HB_RUN("python3 leer.py " + cFile + " " + cOut), 0, "xlrd reads " + cFile)
RETURN hb_ATokens(MemoRead(cOut), Chr(10))
