// The report's parts and layout on the text page: line blocks, column widths and alignment, a
// report centred in its page, groups without footers, summaries, centred totals, totals only at
// the end, margins in centimetres, the delimited text for a grid, and cancelling in the progress
// dialog with a real click.
STATIC nAt, aRows

FUNCTION Main()
   LOCAL oRpt, oLine, oCol, cText, aLines, i, nEnds

   // A five-line block loses lines 2 to 3.
   oLine := TRLine():New({{|| "1"}, {|| "2"}, {|| "3"}, {|| "4"}, {|| "5"}}, NIL, 2)
   oLine:Del(2, 3)
   CHECKEQ({Len(oLine:aLine), Eval(oLine:aLine[1]), Eval(oLine:aLine[2]), Eval(oLine:aLine[3]), oLine:aPad[1]}, ;
           {3, "1", "4", "5", 2}, "deleting lines 2 to 3 of five leaves 1, 4 and 5")
   oLine:Ins(1, {|| "0"})
   oLine:Add({|| "6"})
   CHECKEQ({Len(oLine:aLine), Eval(oLine:aLine[1]), Eval(ATail(oLine:aLine))}, {5, "0", "6"}, "inserting and adding lines")

   // Widths 10, 20 and 5 with a separator of 1: 37 wide, centred in a page of 47.
   aRows := {{"a", "b", 1}}
   oRpt := Report("ancho.txt")
   oRpt:AddColumn(TRColumn():New({{|| "A"}}, NIL, {{|| aRows[nAt][1]}}, 10, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "B"}}, NIL, {{|| aRows[nAt][2]}}, 20, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oCol := TRColumn():New({{|| "N"}}, NIL, {{|| aRows[nAt][3]}}, 5, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt)
   oRpt:AddColumn(oCol)
   oRpt:nSeparator := 1
   oRpt:Stabilize()
   CHECKEQ({oRpt:nRptWidth, oRpt:nWidth, oRpt:nMargin, oRpt:aCols}, {37, 47, 5, {5, 16, 37}}, ;
           "a report of 37 characters is centred in its page of 47")
   CHECKEQ({oCol:nPad, oRpt:aColumns[1]:nPad}, {2, 1}, "a column of numbers is right-aligned, one of text left")
   oRpt:End()
   oCol := TRColumn():New({{|| "Nombre"}}, NIL, {{|| "x"}}, 12)
   CHECKEQ(oCol:nSize, 12, "a column of 12 characters")
   // ... is 12 pattern characters wide whatever its data, where an automatic one follows it.
   aRows := {{"x"}, {Replicate("y", 30)}}
   oRpt := Report("doce.txt")
   oCol := TRColumn():New({{|| "Nombre"}}, NIL, {{|| aRows[nAt][1]}}, 12, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt)
   oRpt:AddColumn(oCol)
   oRpt:AddColumn(TRColumn():New({{|| "Auto"}}, NIL, {{|| aRows[nAt][1]}}, NIL, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:Stabilize()
   aLines := {oCol:nWidth, oRpt:aColumns[2]:nWidth}
   nAt := 2
   oRpt:Stabilize()
   CHECKEQ({aLines, {oCol:nWidth, oRpt:aColumns[2]:nWidth}}, {{12, 4}, {12, 30}}, ;
           "a column of 12 characters keeps its width on a short and a long value; an automatic one follows them")
   oRpt:End()

   // An empty first line hides its whole block, the lines after it too.
   aRows := {{"a"}}
   nAt := 1
   oRpt := TReport():New(NIL, {{|| ""}, {|| "Segunda"}}, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., "oculto.txt")
   oRpt:AddColumn(TRColumn():New({{|| "Dato"}}, NIL, {{|| aRows[nAt][1]}}, 6, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   CHECKEQ({oRpt:oHeader:nHeight, "Segunda" $ MemoRead("oculto.txt"), "Dato" $ MemoRead("oculto.txt")}, {0, .F., .T.}, ;
           "a header whose first line is empty prints none of its lines")

   // A summary with one group without footer: its totals on its header line, no totals line at its end.
   aRows := {{"A", 10}, {"A", 5}, {"B", 7}}
   oRpt := Report("resumen.txt", .T.)
   oRpt:AddColumn(TRColumn():New({{|| "Grupo"}}, NIL, {{|| aRows[nAt][1]}}, 8, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "Monto"}}, NIL, {{|| aRows[nAt][2]}}, 6, {"9,999"}, NIL, .T., NIL, "CENTER", NIL, NIL, NIL, oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][1]}, {|| "Grupo " + aRows[nAt][1]}, "", NIL, .F., oRpt))
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   aLines := Rows("resumen.txt")
   CHECKEQ(FindLine(aLines, "Grupo A"), "Grupo A     15", "a summary's group without footer shows its totals on its header line, centred in the column")
   CHECKEQ(FindLine(aLines, "Grupo B"), "Grupo B      7", "... each group its own")
   CHECKEQ({AllTrim(aLines[5]), AllTrim(aLines[6])}, {Replicate(Chr(205), 8) + " " + Replicate(Chr(205), 6), "22"}, "... and no detail lines, then the grand total")

   // A summary of two levels without footers or totals: each header at its group's start.
   aRows := {{"N", "X"}, {"N", "Y"}, {"S", "Z"}}
   oRpt := Report("encabezados.txt", .T.)
   oRpt:AddColumn(TRColumn():New({{|| "Ciudad"}}, NIL, {{|| aRows[nAt][2]}}, 8, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][1]}, {|| "Region " + aRows[nAt][1]}, "", NIL, .F., oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][2]}, {|| "Ciudad " + aRows[nAt][2]}, "", NIL, .F., oRpt))
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   aLines := {}
   AEval(NonEmpty(Rows("encabezados.txt")), {|c| IIf(Left(c, 7) == "Region " .OR. Left(c, 7) == "Ciudad ", AAdd(aLines, c), NIL)})
   CHECKEQ(aLines, {"Region N", "Ciudad X", "Ciudad Y", "Region S", "Ciudad Z"}, ;
           "an outer header comes before the groups inside it")

   // A detailed report whose group has no footer: no footer line and no totals line at its end.
   aRows := {{"A", 10}, {"A", 5}, {"B", 7}}
   oRpt := Report("sinpie.txt")
   oRpt:AddColumn(TRColumn():New({{|| "Monto"}}, NIL, {{|| aRows[nAt][2]}}, 6, NIL, NIL, .T., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][1]}, {|| "Grupo " + aRows[nAt][1]}, {|| ""}, NIL, .F., oRpt))
   oRpt:lPageTotal := .F.
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   aLines := NonEmpty(Rows("sinpie.txt"))
   CHECKEQ(ASize(AClone(aLines), 8), {"Monto", "", "Grupo A", "10", "5", "Grupo B", "7", ""}, ;
           "groups without footers: headers and details only")
   CHECKEQ(aLines[9], "22", "the grand total at the end")

   // Totals only at the end when page totals are off: three pages of 60 numbers.
   aRows := {}
   FOR i := 1 TO 120
      AAdd(aRows, {i})
   NEXT
   oRpt := Report("final.txt")
   oRpt:AddColumn(TRColumn():New({{|| "N"}}, NIL, {{|| aRows[nAt][1]}}, 6, NIL, NIL, .T., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:lPageTotal := .F.
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   cText := MemoRead("final.txt")
   CHECKEQ(Len(hb_ATokens(cText, Chr(12))) - 1, 3, "three pages")
   CHECKEQ(AScan(Rows("final.txt"), {|c| AllTrim(c) == "7260"}) > 0, .T., "the total, 7260, once at the end")
   nEnds := 0
   AEval(Rows("final.txt"), {|c| nEnds += IIf(Chr(205) + Chr(205) $ c, 1, 0)})
   CHECKEQ(nEnds, 3 + 1, "... with its rule, and pages with only their title rule: page totals are off")

   // Margins: 2.54 cm are one inch, not truncated to nothing.
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., "margen.txt")
   oRpt:nLogPixX := 100
   oRpt:Margin(2.54, 1, 2)
   oRpt:Margin(1.27, 4, 2)
   CHECKEQ({oRpt:nLeftMargin, oRpt:nTopMargin, oRpt:lStable}, {100, 0, .F.}, "a margin in centimetres is converted, not truncated")
   oRpt:nLogPixY := 200
   oRpt:Margin(1.27, 4, 2)
   CHECKEQ(oRpt:nTopMargin, 100, "... the top one by the vertical resolution")
   oRpt:Activate()
   CHECK(!File("margen.txt"), "a report without columns writes no file")

   // Browse mode: a delimited text with group markers.
   aRows := {{"A", 1}, {"B", 2}}
   oRpt := Report("grilla.txt")
   oRpt:lBrowse := .T.
   oRpt:cChar := "|"
   oRpt:AddColumn(TRColumn():New({{|| "N"}}, NIL, {{|| aRows[nAt][2]}}, 3, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][1]}, {|| aRows[nAt][1]}, "Fin", NIL, .F., oRpt))
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   CHECKEQ(FindLine(Rows("grilla.txt"), "|(1)|"), "|(1)|A|", "in browse mode a group header begins with its marker")
   CHECK(AScan(Rows("grilla.txt"), {|c| "Fin|1|%" $ c}) > 0, "... and its footer carries the number and %")

   // Without a skip and a condition of its own the report walks the current work area to its end.
   DbCreate("cuentas.dbf", {{"CODIGO", "C", 4, 0}, {"SALDO", "N", 8, 2}})
   USE cuentas.dbf NEW
   AEval({{"A1", 1.5}, {"B2", 2.25}, {"C3", 3}}, {|a| DbAppend(), FieldPut(1, a[1]), FieldPut(2, a[2])})
   DbGoTop()
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., "cuentas.txt")
   oRpt:nTitleUpLine := 0
   oRpt:AddColumn(TRColumn():New({{|| "Codigo"}}, NIL, {{|| FIELD->CODIGO}}, 6, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "Saldo"}}, NIL, {{|| FIELD->SALDO}}, 8, {"9,999.99"}, NIL, .T., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:Activate()
   CHECKEQ(ASize(NonEmpty(Rows("cuentas.txt")), 7), {"Codigo    Saldo", "", "A1         1,50", "B2         2,25", ;
                                                     "C3         3,00", "", "6,75"}, ;
           "a work area's records to its end, amounts shown with the decimal comma, and their total")
   CHECKEQ(oRpt:nCounter, 3, "... each record skipped once")
   DbCloseArea()

   // The progress dialog's cancel button, clicked while the report runs: it stops after the record
   // and skips bEnd.
   aRows := {}
   FOR i := 1 TO 500
      AAdd(aRows, {i})
   NEXT
   oRpt := Report("cancelado.txt")
   oRpt:AddColumn(TRColumn():New({{|| "N"}}, NIL, {{|| aRows[nAt][1]}}, 6, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:bStartRecord := {|o| IIf(nAt == 10, ClickCancel(o), NIL)}
   oRpt:bEnd := {|o| o:Cargo := "ended"}
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   CHECKEQ({oRpt:lBreak, nAt, oRpt:Cargo}, {.T., 11, NIL}, "the cancel button stops after the current record, without bEnd")
RETURN NIL

STATIC FUNCTION ClickCancel(oRpt)
   LOCAL aKids := CHILDREN(oRpt:oRptWnd:hWnd), n
   n := AScan(aKids, {|a| "Cancelar" $ a[2]})
   CHECKEQ(AllTrim(oRpt:oRptWnd:cCaption), "Numeros", "the progress dialog is titled with the document")
   CHECK(AScan(aKids, {|a| "gina 1" $ a[2]}) > 0, "... and tells the page")
   CHECKEQ({AScan(oRpt:oRptWnd:aControls, {|o| o:nId == 2 .AND. "Cancelar" $ o:cCaption}) > 0, ;
            AScan(oRpt:oRptWnd:aControls, {|o| o:nId == 101 .AND. "gina 1" $ o:GetText()}) > 0}, {.T., .T.}, ;
           "... its cancel button is number 2 and its page label 101")
   SCREENSHOT(oRpt:oRptWnd:hWnd, "report_progress.png")
   CLICK(aKids[n][1], 10, 10)
RETURN NIL

// A report of aRows to a file, named "Numeros", with no header lines.
STATIC FUNCTION Report(cFile, lSummary)
   LOCAL oRpt
   nAt := 1
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, lSummary, NIL, NIL, .F., .F., cFile, NIL, "Numeros")
   oRpt:nTitleUpLine := 0
   oRpt:bSkip := {|n| nAt += n}
RETURN oRpt

STATIC FUNCTION Rows(cFile)
RETURN hb_ATokens(StrTran(MemoRead(cFile), Chr(12), ""), Chr(13) + Chr(10))

STATIC FUNCTION NonEmpty(aLines)
   LOCAL aOut := {}, i
   FOR i := 1 TO Len(aLines)
      IF !Empty(aLines[i]) .AND. !(Chr(205) $ aLines[i]) .AND. !(Chr(196) $ aLines[i])
         AAdd(aOut, AllTrim(aLines[i]))
      ELSEIF Chr(205) $ aLines[i] .OR. Chr(196) $ aLines[i]
         AAdd(aOut, "")
      ENDIF
   NEXT
RETURN aOut

STATIC FUNCTION FindLine(aLines, cStart)
   LOCAL n := AScan(aLines, {|c| cStart $ c})
RETURN IIf(n == 0, "", AllTrim(aLines[n]))
