// A sheet whose writes are cut short (a program run under a file-size limit, as on a full disk)
// leaves the old file under its name as it was and nothing beside it; End answers false and the
// failure is told once. A sheet that fits under the same limit is written whole.
FUNCTION Main()
   LOCAL oXls, cBefore
   oXls := TXls():New("hoja.xls")
   oXls:Say(1, 1, "la hoja buena")
   CHECKEQ(oXls:End(), .T., "a good sheet first")
   cBefore := MemoRead("hoja.xls")
   MemoWrit("corta.prg", Child())
   // Ignored, the limit's signal stays so in the program; its writes then fail short.
   CHECKEQ(HB_RUN("sh -c " + Chr(34) + "trap '' XFSZ; ulimit -f 8; exec /proc/$PPID/exe corta.prg $PWD" + Chr(34)), 0, ;
           "the sheets under the limit behave")
   CHECKEQ(MemoRead("hoja.xls"), cBefore, "the sheet that did not fit left the old file as it was")
   CHECKEQ(AScan(Directory("*.*", "H"), {|a| Left(a[1], 1) == "."}), 0, "... and nothing beside it")
   CHECKEQ(Left(MemoRead("poca.xls"), 4), Chr(9) + Chr(0) + Chr(4) + Chr(0), "the one that fitted was written")
   CHECKEQ(HB_RUN("python3 -c " + Chr(34) + "import xlrd; s = xlrd.open_workbook('poca.xls').sheet_by_index(0); " + ;
                  "raise SystemExit(0 if s.cell_value(2, 0) == 'tres' else 1)" + Chr(34)), 0, "... and xlrd reads it")
RETURN NIL

// The program run under the limit (of 4 KB at least, and less than 8 KB).
STATIC FUNCTION Child()
   LOCAL c := ""
   c += 'FUNCTION Main()' + Chr(10)
   c += '   LOCAL oXls, i' + Chr(10)
   c += '   oXls := TXls():New("hoja.xls")' + Chr(10)
   c += '   CHECK(oXls != NIL, "the writer begins")' + Chr(10)
   c += '   BOXANSWER(1)' + Chr(10)
   c += '   FOR i := 1 TO 20000' + Chr(10)
   c += '      oXls:Say(i, 1, "fila numero " + Str(i))' + Chr(10)
   c += '   NEXT' + Chr(10)
   c += '   CHECKEQ(oXls:End(), .F., "a sheet cut short: End answers false")' + Chr(10)
   c += '   CHECK(oXls:nError != 0 .AND. "No se pudo escribir el archivo hoja.xls" $ LASTBOX()[1], "... told, with its error")' + Chr(10)
   c += '   oXls := TXls():New("poca.xls")' + Chr(10)
   c += '   AEval({"uno", "dos", "tres"}, {|x, i| oXls:Say(i, 1, x)})' + Chr(10)
   c += '   CHECKEQ(oXls:End(), .T., "a sheet that fits under the limit")' + Chr(10)
   c += 'RETURN NIL' + Chr(10)
RETURN c
