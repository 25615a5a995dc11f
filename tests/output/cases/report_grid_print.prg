// The data grid's print: a band report of its visible columns on the print job, every row of an
// array from the first, the title between asterisks, the page number at the foot, the numbers
// right-aligned as the grid shows them, and the grid back on the row it was on.
FUNCTION Main()
   LOCAL oDlg, oBrw, aRows := {}, i
   FOR i := 1 TO 30
      AAdd(aRows, {"Cliente " + StrZero(i, 2), i * 10})
   NEXT
   oDlg := TDialog():New(0, 0, 320, 520, "Clientes", , , , , , , , , .T.)
   oBrw := TXBrowse():New(oDlg)
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:SetArray(aRows)
   oBrw:aCols[1]:cHeader := "Nombre"
   oBrw:aCols[2]:cHeader := "Saldo"
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Exercise(oBrw), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION Exercise(oBrw)
   LOCAL cText, aLines, n
   PUMP()
   oBrw:GoDown()
   oBrw:GoDown()
   // On our PDF printer as the default, never the machine's own.
   CHECK(WRITEPROFSTRING("windows", "device", "Brivant PDF,brivant,PDF:"), "our PDF printer is the default")
   oVx:cPdfPrinterFile := "TEMP\clientes.pdf"
   FErase("TEMP\clientes.pdf")
   CHECKEQ(oBrw:Print(.F., .F., "Clientes"), .T., "the grid prints")
   CHECKEQ(oBrw:nArrayAt, 3, "... and is back on its row")
   CHECKEQ(HB_RUN("pdftotext -layout TEMP/clientes.pdf TEMP/clientes.txt"), 0, "pdftotext reads the print")
   cText := MemoRead("TEMP\clientes.txt")
   CHECK("*** Clientes ***" $ cText, "the title between asterisks")
   CHECK("#:   1" $ cText .OR. "#: 1" $ cText, "the page number at the foot")
   aLines := hb_ATokens(cText, Chr(10))
   n := AScan(aLines, {|c| "Cliente 01" $ c})
   CHECK(n > 0 .AND. AScan(aLines, {|c| "Cliente 30" $ c}) > n, "every row, from the first to the last")
   CHECK(n > 0 .AND. "Nombre" $ aLines[AScan(aLines, {|c| "Saldo" $ c})], "the columns' headers")
   CHECK(n > 0 .AND. Right(RTrim(aLines[n]), 2) == "10", "the numbers as the grid shows them")
   CHECKEQ(HB_RUN("pdftoppm -r 40 -png -singlefile TEMP/clientes.pdf TEMP/clientes"), 0, "the print renders")
RETURN NIL
