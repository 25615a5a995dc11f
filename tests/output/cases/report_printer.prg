// The band report on the printer roads: the two-level grouped report on our PDF printer, read
// back by pdftotext, the same recorded for the preview (turned, printed from it, closed), a report
// too wide for a portrait page turned to landscape on the same printer, and one too wide for any
// page refused at the kit's question, and a value wider than the record its column was measured
// on printed whole.
STATIC aRows, nAt

FUNCTION Main()
   LOCAL oPrn, oRpt, cText, hPrev, aTotals, cInfo

   aRows := {}
   AEval(Array(150), {|x, i| AAdd(aRows, {IIf(i <= 90, "NORTE", "SUR"), ;
                                         IIf(i <= 30, "X", IIf(i <= 60, "Y", IIf(i <= 120, "Z", "W"))), i})})

   // On the PDF printer.
   oVx:cPdfPrinterFile := "TEMP\ventas.pdf"
   FErase("TEMP\ventas.pdf")
   oPrn := TPrinter():New("Ventas", .F., .F., "Brivant PDF")
   oRpt := Sales(oPrn)
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   CHECKEQ({oRpt:nPage, oPrn:hDC}, {3, 0}, "three pages, and the job ended")
   cText := PdfText("TEMP/ventas.pdf")
   CHECKEQ(Len(hb_ATokens(cText, Chr(12))) - 1, 3, "... in the PDF")
   aTotals := Totals(cText)
   CHECKEQ(aTotals, Expected(), "the group and grand totals in the PDF, an inner group ended by its outer one")
   CHECKEQ(HB_RUN("pdftoppm -r 30 -png -f 1 -l 1 TEMP/ventas.pdf TEMP/ventas"), 0, "the first page renders")

   // Recorded for the preview: the preview opens when the report ends, and prints from there.
   oVx:cPdfPrinterFile := "TEMP\vista.pdf"
   FErase("TEMP\vista.pdf")
   oPrn := TPrinter():New("Vista de ventas", .F., .T., "Brivant PDF")
   oRpt := Sales(oPrn)
   CHECK(oRpt:lScreen .AND. !oRpt:lPrinter, "a recording printer makes a preview report")
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   hPrev := PREVIEWWINDOW()
   CHECK(hPrev != 0 .AND. PREVIEWPAGE(hPrev) == 1, "the preview opens on page one")
   SCREENSHOT(hPrev, "report_preview_1.png")
   KEY(35)
   CHECKEQ(PREVIEWPAGE(hPrev), 3, "... and has three pages")
   SCREENSHOT(hPrev, "report_preview_3.png")
   KEY(80, 2)
   cText := PdfText("TEMP/vista.pdf")
   CHECKEQ(Totals(cText), Expected(), "the pages printed from the preview hold the same totals")
   KEY(27)
   PUMP()
   CHECK(!ISWINDOW(hPrev) .AND. oPrn:hDC == 0, "Esc closes the preview and ends the job")

   // Too wide for a portrait page: landscape, on the same printer, without asking. The default is
   // another printer (one that is not there), so a job moved to it would have no context.
   CHECK(WRITEPROFSTRING("windows", "device", "Ajena de prueba,winspool,Ajena:"), "the default is another printer")
   oVx:cPdfPrinterFile := "TEMP\ancho.pdf"
   FErase("TEMP\ancho.pdf")
   oPrn := TPrinter():New("Ancho", .F., .F., "Brivant PDF")
   CHECKEQ(oPrn:GetOrientation(), 1, "the printer starts in portrait")
   oRpt := Wide(oPrn, 40)
   oRpt:Activate(NIL, {|| nAt <= 5})
   CHECKEQ({oPrn:GetModel(), oRpt:nPage, oRpt:nWidth > oRpt:nHeight, File("TEMP\ancho.pdf")}, {"Brivant PDF", 1, .T., .T.}, ;
           "a report too wide for portrait turns to landscape on the same printer")
   cInfo := PdfInfo("TEMP/ancho.pdf")
   CHECK('<page width="842.' $ cInfo .AND. 'height="595.' $ cInfo, "... and its page is an A4 on its side")
   CHECK("Linea 5" $ PdfText("TEMP/ancho.pdf"), "... with its rows")

   // Too wide for any page, and no landscape allowed: the kit's question, and "no" prints nothing.
   oVx:cPdfPrinterFile := "TEMP\nada.pdf"
   FErase("TEMP\nada.pdf")
   oPrn := TPrinter():New("Nada", .F., .F., "Brivant PDF")
   oRpt := Wide(oPrn, 60)
   oRpt:lAutoLand := .F.
   BOXANSWER(7)
   oRpt:Activate(NIL, {|| nAt <= 5})
   CHECK("ancho" $ LASTBOX()[1], "a report wider than its page asks")
   CHECKEQ({oRpt:nPage, oPrn:hDC, File("TEMP\nada.pdf")}, {0, 0, .F.}, "... and no prints nothing")
   // A report made without a name, on the default printer (ours again): its printer keeps its own
   // default document.
   CHECK(WRITEPROFSTRING("windows", "device", "Brivant PDF,brivant,PDF:"), "our PDF printer is the default again")
   oVx:cSysName := "Sistema Demo"
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .T.)
   CHECKEQ({oRpt:oDevice:cDocument, oRpt:cName}, {"Sistema Demo", "Sistema Demo"}, ;
           "a report printer made without a name gets the printer's default document")
   oRpt:End()
   PreviewJobs()
   Underlined()
   Overflow()
RETURN NIL

// Previews and their jobs: a cancelled report still shows what it made and ends its job when
// the preview closes; a new preview closes the one open (ending its job); a recording job dropped
// without End leaves none of its page files.
STATIC FUNCTION PreviewJobs()
   LOCAL oPrn, oRpt, hPrev, cDir, oFirst, hFirst, cFile
   oPrn := TPrinter():New("Cancelada", .F., .T., "Brivant PDF")
   oRpt := Sales(oPrn)
   oRpt:bStartRecord := {|o| IIf(nAt == 80, o:lBreak := .T., NIL)}
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   cDir := oPrn:cDir
   hPrev := PREVIEWWINDOW()
   CHECK(oRpt:lBreak .AND. hPrev != 0 .AND. Len(oPrn:aMeta) == oRpt:nPage, "a cancelled preview report shows the pages it made")
   PUMP()
   KEY(27)
   PUMP()
   CHECKEQ({ISWINDOW(hPrev), oPrn:hDC, File(oPrn:aMeta[1]), ISDIRECTORY(cDir)}, {.F., 0, .F., .F.}, ;
           "... and closing it ends the job, its page files and folder gone")

   oFirst := TPrinter():New("Primera", .F., .T., "Brivant PDF")
   oRpt := Sales(oFirst)
   oRpt:Activate(NIL, {|| nAt <= 10})
   hFirst := PREVIEWWINDOW()
   oPrn := TPrinter():New("Segunda", .F., .T., "Brivant PDF")
   oRpt := Sales(oPrn)
   oRpt:Activate(NIL, {|| nAt <= 10})
   PUMP()
   hPrev := PREVIEWWINDOW()
   CHECKEQ({hFirst != 0, ISWINDOW(hFirst), oFirst:hDC, hPrev != 0 .AND. hPrev != hFirst, oPrn:hDC != 0}, ;
           {.T., .F., 0, .T., .T.}, "a new preview closes the open one first, and that job ends")
   KEY(27)
   PUMP()

   oPrn := TPrinter():New("Suelta", .F., .T., "Brivant PDF")
   oPrn:StartPage()
   oPrn:Say(100, 100, "Una pagina")
   oPrn:EndPage()
   cFile := oPrn:aMeta[1]
   cDir := oPrn:cDir
   CHECK(File(cFile) .AND. ISDIRECTORY(cDir), "a recording job keeps its page in its folder")
   oPrn := NIL
   HB_GCALL(.T.)
   CHECKEQ({File(cFile), ISDIRECTORY(cDir)}, {.F., .F.}, "... and dropped without End it takes both with it")
RETURN NIL

// An underlined amount has its rule under the digits: the longest dark row of the page (the
// rule) is its lowest one. Read on the page drawn by poppler in grey.
STATIC FUNCTION Underlined()
   LOCAL oPrn, oRpt, oCol, aPage, nW, nH, cPix, x, y, nDark, nMost := 0, nRule := 0, nFirst := 0, nLast := 0
   oVx:cPdfPrinterFile := "TEMP\subrayado.pdf"
   FErase("TEMP\subrayado.pdf")
   oPrn := TPrinter():New("Subrayado", .F., .F., "Brivant PDF")
   nAt := 1
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oPrn)
   oCol := TRColumn():New(NIL, NIL, {{|| 88888}}, 10, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt)
   oCol:lUnderline := .T.
   oRpt:AddColumn(oCol)
   oRpt:nTitleUpLine := 0
   oRpt:nTitleDnLine := 0
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= 1})
   CHECKEQ(HB_RUN("pdftoppm -r 100 -gray -f 1 -l 1 -singlefile TEMP/subrayado.pdf TEMP/subrayado"), 0, "the page renders")
   aPage := Pgm(MemoRead("TEMP\subrayado.pgm"))
   nW := aPage[1]
   nH := aPage[2]
   cPix := aPage[3]
   FOR y := 0 TO nH - 1
      nDark := 0
      FOR x := 0 TO nW - 1
         IF Asc(SubStr(cPix, y * nW + x + 1, 1)) < 128
            nDark++
         ENDIF
      NEXT
      IF nDark > 0
         nFirst := IIf(nFirst == 0, y, nFirst)
         nLast := y
      ENDIF
      IF nDark > nMost
         nMost := nDark
         nRule := y
      ENDIF
   NEXT
   CHECK(nLast - nFirst >= 5, "digits and rule drawn")
   CHECK(nRule >= nLast - 1, "the underline lies under the text, not over it")
RETURN NIL

// A column measured on 2.5 later prints 102.5: not cut to 02.5, it keeps its right edge and runs
// on to the left, into the gap before the column. Read on the page drawn by poppler in grey.
STATIC FUNCTION Overflow()
   LOCAL oPrn, oRpt, oCol, aValues := {2.5, 102.5}, aPage, nLeft, nRight, aInk
   oVx:cPdfPrinterFile := "TEMP\cifras.pdf"
   FErase("TEMP\cifras.pdf")
   oPrn := TPrinter():New("Cifras", .F., .F., "Brivant PDF")
   nAt := 1
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oPrn)
   oCol := TRColumn():New(NIL, NIL, {{|| aValues[nAt]}}, NIL, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt)
   oRpt:AddColumn(oCol)
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= 2})
   CHECKEQ(oCol:nWidth, 3 * oRpt:nSeparator, "the column is three pattern characters wide, as 2.5")
   CHECKEQ(HB_RUN("pdftoppm -r 100 -gray -f 1 -l 1 -singlefile TEMP/cifras.pdf TEMP/cifras"), 0, "the page renders")
   aPage := Pgm(MemoRead("TEMP\cifras.pgm"))
   // The column's edges at 100 pixels to the inch (the printer's are 600).
   nLeft := Int((oCol:nCalCol + oPrn:nXOffset) / 6)
   nRight := Int((oCol:nCalCol + oCol:nWidth + oPrn:nXOffset) / 6)
   aInk := InkColumns(aPage)
   CHECK(aInk[1] < nLeft - 3, "the wider value runs left of its column")
   CHECK(Abs(aInk[2] - nRight) <= 2, "and still ends at the column's right edge")
RETURN NIL

// A binary PGM as {width, height, pixels}.
STATIC FUNCTION Pgm(c)
   LOCAL aParts := {}, nAt := 3, cPart := ""
   DO WHILE Len(aParts) < 3
      IF SubStr(c, nAt, 1) $ " " + Chr(10) + Chr(13) + Chr(9)
         IF !Empty(cPart)
            AAdd(aParts, Val(cPart))
            cPart := ""
         ENDIF
      ELSE
         cPart += SubStr(c, nAt, 1)
      ENDIF
      nAt++
   ENDDO
RETURN {aParts[1], aParts[2], SubStr(c, nAt)}

// The leftmost and rightmost columns of the page holding a dark pixel.
STATIC FUNCTION InkColumns(aPage)
   LOCAL nW := aPage[1], nH := aPage[2], cPix := aPage[3], x, y, nFirst := 0, nLast := 0
   FOR y := 0 TO nH - 1
      FOR x := 0 TO nW - 1
         IF Asc(SubStr(cPix, y * nW + x + 1, 1)) < 128
            IF nFirst == 0 .OR. x < nFirst
               nFirst := x
            ENDIF
            nLast := Max(nLast, x)
         ENDIF
      NEXT
   NEXT
RETURN {nFirst, nLast}

STATIC FUNCTION Sales(oPrn)
   LOCAL oRpt
   nAt := 1
   oRpt := TReport():New({{|| "Ventas por region"}}, {{|| "EMPRESA DEMO"}}, {{|| "Pagina " + LTrim(Str(oReport:nPage))}}, ;
                         NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oPrn)
   oRpt:AddColumn(TRColumn():New({{|| "Region"}}, NIL, {{|| aRows[nAt][1]}}, 8, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "Ciudad"}}, NIL, {{|| aRows[nAt][2]}}, 6, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "Monto"}}, NIL, {{|| aRows[nAt][3]}}, 7, {"999,999"}, NIL, .T., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][1]}, {|| "Region: " + aRows[nAt][1]}, "Total region", NIL, .F., oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][2]}, {|| "Ciudad: " + aRows[nAt][2]}, "Total ciudad", NIL, .F., oRpt))
   oRpt:lPageTotal := .F.
   oRpt:cGrandTotal := "TOTAL GENERAL"
   oRpt:bSkip := {|n| nAt += n}
RETURN oRpt

// Sums of 1..30, 31..60, 61..90, NORTE 1..90; SUR's Z 91..120 and W 121..150; all 1..150.
STATIC FUNCTION Expected()
RETURN {{"Total ciudad", "465"}, {"Total ciudad", "1.365"}, {"Total ciudad", "2.265"}, {"Total region", "4.095"}, ;
        {"Total ciudad", "3.165"}, {"Total ciudad", "4.065"}, {"Total region", "7.230"}, {"TOTAL GENERAL", "11.325"}}

// Three columns of nWidth characters each.
STATIC FUNCTION Wide(oPrn, nWidth)
   LOCAL oRpt
   nAt := 1
   oRpt := TReport():New({{|| "Ancho"}}, NIL, NIL, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oPrn)
   oRpt:AddColumn(TRColumn():New({{|| "Uno"}}, NIL, {{|| "Linea " + Str(nAt, 2)}}, nWidth, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "Dos"}}, NIL, {{|| "b"}}, nWidth, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "Tres"}}, NIL, {{|| "c"}}, nWidth, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:bSkip := {|n| nAt += n}
RETURN oRpt

STATIC FUNCTION Totals(cText)
   LOCAL aTotals := {}, aLines := hb_ATokens(StrTran(cText, Chr(12), ""), Chr(10)), i, cLine, nPos
   FOR i := 1 TO Len(aLines)
      cLine := AllTrim(StrTran(aLines[i], Chr(13), ""))
      IF Left(cLine, 5) == "Total" .OR. Left(cLine, 5) == "TOTAL"
         nPos := RAt(" ", cLine)
         AAdd(aTotals, {AllTrim(Left(cLine, nPos)), SubStr(cLine, nPos + 1)})
      ENDIF
   NEXT
RETURN aTotals

STATIC FUNCTION PdfText(cPdf)
   LOCAL cTxt := StrTran(cPdf, ".pdf", ".txt")
   FErase(cTxt)
   CHECKEQ(HB_RUN("pdftotext -layout " + cPdf + " " + cTxt), 0, "pdftotext reads " + cPdf)
RETURN MemoRead(cTxt)

STATIC FUNCTION PdfInfo(cPdf)
   LOCAL cTxt := StrTran(cPdf, ".pdf", ".html")
   HB_RUN("pdftotext -bbox " + cPdf + " " + cTxt)
RETURN MemoRead(cTxt)
