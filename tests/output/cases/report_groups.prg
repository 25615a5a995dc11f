// A band report with two group levels over three pages, to a text file: the pages, the group
// headers, the footers with their totals (an inner group whose value repeats across an outer break
// still ends there), the page totals and the grand total, and breaks never told past the last record.
STATIC aRows, nAt

FUNCTION Main()
   LOCAL oRpt, cText, aPages, aLines, aTotals, nPos, cLine, i

   aRows := {}
   FOR i := 1 TO 110
      AAdd(aRows, {IIf(i <= 60, "NORTE", "SUR"), IIf(i <= 20, "X", IIf(i <= 40, "Y", IIf(i <= 80, "Z", "W"))), i})
   NEXT
   nAt := 1

   oRpt := TReport():New({{|| "Ventas por region"}}, {{|| "EMPRESA DEMO"}}, {{|| "Pagina " + LTrim(Str(oReport:nPage))}}, ;
                         NIL, NIL, .F., NIL, NIL, .F., .F., "ventas.txt")
   CHECKEQ(oRpt:oDevice:ClassName(), "TRFILE", "a file name gives the text page device")
   oRpt:AddColumn(TRColumn():New({{|| "Region"}}, NIL, {{|| aRows[nAt][1]}}, 8, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "Ciudad"}}, NIL, {{|| aRows[nAt][2]}}, 6, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "Monto"}}, NIL, {{|| aRows[nAt][3]}}, 7, {"999,999"}, NIL, .T., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][1]}, {|| "Region: " + aRows[nAt][1]}, "Total region", NIL, .F., oRpt))
   oRpt:AddGroup(TRGroup():New({|| aRows[nAt][2]}, {|| "Ciudad: " + aRows[nAt][2]}, "Total ciudad", NIL, .F., oRpt))
   oRpt:cPageTotal := "Suma y sigue"
   oRpt:cGrandTotal := "TOTAL GENERAL"
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   CHECKEQ(oRpt:nPage, 3, "three pages")

   cText := MemoRead("ventas.txt")
   aPages := hb_ATokens(cText, Chr(12))
   CHECKEQ(Len(aPages), 4, "three pages, each ended by a form feed")
   CHECKEQ(aPages[4], "", "... and nothing after the last")
   aLines := hb_ATokens(aPages[1], Chr(13) + Chr(10))
   CHECKEQ(Len(aLines), 65, "a page is 64 rows, each with CR LF")
   CHECKEQ({AllTrim(aLines[1]), AllTrim(aLines[2]), AllTrim(aLines[64])}, {"EMPRESA DEMO", "Ventas por region", "Pagina 1"}, ;
           "header, title and footer at their rows")
   CHECKEQ(SubStr(aLines[4], 1, 27), "    Region   Ciudad   Monto", "column titles at the centred columns: 23 wide on a page of 33")
   CHECKEQ(SubStr(aLines[3], 5, 9), Replicate(Chr(205), 8) + " ", "a double rule above the titles, in code page 437")

   // Every totals line, in order: the footer's label and the amount that ends the line.
   aTotals := {}
   aLines := hb_ATokens(StrTran(cText, Chr(12), ""), Chr(13) + Chr(10))
   FOR i := 1 TO Len(aLines)
      cLine := aLines[i]
      IF "Total" $ cLine .OR. "TOTAL" $ cLine .OR. "Suma" $ cLine
         nPos := RAt(" ", AllTrim(cLine))
         AAdd(aTotals, {AllTrim(Left(AllTrim(cLine), nPos)), SubStr(AllTrim(cLine), nPos + 1)})
      ENDIF
   NEXT
   CHECKEQ(aTotals, {{"Total ciudad", "210"}, {"Total ciudad", "610"}, {"Suma y sigue", "1.128"}, ;
                     {"Total ciudad", "1.010"}, {"Total region", "1.830"}, {"Total ciudad", "1.410"}, ;
                     {"Suma y sigue", "4.371"}, {"Total ciudad", "2.865"}, {"Total region", "4.275"}, ;
                     {"TOTAL GENERAL", "6.105"}}, ;
           "group totals at each break, an inner group ended by its outer one, running page totals (records 1 to 47 on page 1, to 93 on page 2), the grand total")
   CHECKEQ(Len(FindLines(cText, "Region:")), 2, "a header for each region")
   CHECKEQ(FindLines(cText, "Ciudad:"), {"Ciudad: X", "Ciudad: Y", "Ciudad: Z", "Ciudad: Z", "Ciudad: W"}, ;
           "... and for each city, the repeated one again after the region's break")
RETURN NIL

STATIC FUNCTION FindLines(cText, cStart)
   LOCAL aFound := {}, aLines := hb_ATokens(cText, Chr(13) + Chr(10)), i
   FOR i := 1 TO Len(aLines)
      IF Left(AllTrim(aLines[i]), Len(cStart)) == cStart
         AAdd(aFound, AllTrim(aLines[i]))
      ENDIF
   NEXT
RETURN aFound
