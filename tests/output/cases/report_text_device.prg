// The text page device on its own: where Say puts text, pages with and without printer control
// characters, accents to the OEM code page (capitals too), and a file that cannot be written:
// a missing folder, a full disk, and a good file left whole when a report over it breaks off;
// a report's values wider than their column are not cut.
FUNCTION Main()
   LOCAL oDev, cText, aCases, i, oRpt, nAt

   oDev := TRFile():New("pagina.txt")
   CHECKEQ({oDev:nHeight, oDev:nWidth, oDev:cPrnComp, oDev:lPrint, oDev:hDC != 0}, {64, 80, Chr(15), .T., .T.}, ;
           "a page of 64 rows by 80 columns for a printer")
   CHECKEQ({oDev:GetTextWidth("abc"), oDev:GetTextHeight("abc"), oDev:nLogPixelX(), oDev:GetOrientation(), ;
            oDev:GetPhySize(), oDev:nVertSize()}, {3, 1, 1, 2, {80, 64}, 64 * 25.4}, "characters and lines")
   oDev:StartPage()
   // {row, col, text, width, pad, row text wanted}
   aCases := {{0, 5, "12", 6, 1, "        12"}, ;
              {1, 1, "abcdefghij", NIL, 0, "abcdefghij"}, ;
              {1, 4, "XY", 2, 0, "abcXYfghij"}, ;
              {1, 12, " z ", 3, 2, "abcXYfghij z  "}, ;
              {2, 3, "toolong", 3, 0, "  too"}, ;
              {63, 1, "ultima", NIL, 0, "ultima"}}
   FOR i := 1 TO Len(aCases)
      oDev:Say(aCases[i][1], aCases[i][2], aCases[i][3], NIL, aCases[i][4], NIL, NIL, aCases[i][5])
      CHECKEQ(oDev:aRows[aCases[i][1] + 1], aCases[i][6], "Say case " + LTrim(Str(i)))
   NEXT
   oDev:Say(64, 1, "fuera")
   CHECKEQ(Len(oDev:aRows), 64, "a row beyond the page is dropped")
   oDev:Say(3, 1, "PEÑA")
   oDev:Say(4, 1, "año")
   CHECKEQ({oDev:aRows[4], oDev:aRows[5]}, {"PE" + Chr(165) + "A", "a" + Chr(164) + "o"}, ;
           "accents go to code page 850, capitals alone too")
   // Rules and frames that scripts draw in box-drawing bytes are OEM already and stay as they are.
   // {text, row wanted}
   aCases := {{Replicate(Chr(205), 4), Replicate(Chr(205), 4)}, ;
              {Replicate(Chr(196), 3) + " VENTAS " + Replicate(Chr(196), 3), Replicate(Chr(196), 3) + " VENTAS " + Replicate(Chr(196), 3)}, ;
              {Chr(186) + " PEÑA " + Chr(186), Chr(186) + " PE" + Chr(165) + "A " + Chr(186)}, ;
              {"Nº 25°", "N" + Chr(167) + " 25" + Chr(248)}}
   FOR i := 1 TO Len(aCases)
      oDev:Say(5, 1, aCases[i][1], NIL, 20)
      CHECKEQ(RTrim(oDev:aRows[6]), aCases[i][2], "drawn rules kept, words converted, case " + LTrim(Str(i)))
   NEXT
   oDev:EndPage()
   oDev:StartPage()
   oDev:Say(0, 1, Replicate("x", 90))
   oDev:EndPage()
   CHECKEQ(File("pagina.txt"), .F., "nothing stands under the name before the end")
   oDev:End()
   cText := MemoRead("pagina.txt")
   CHECKEQ(Len(hb_ATokens(cText, Chr(12))), 3, "two pages, each ended by a form feed")
   CHECKEQ(Left(hb_ATokens(cText, Chr(12))[2], 3), Chr(15) + "xx", "a page with a row of 90 characters starts condensed")
   CHECKEQ(Left(cText, 12), "        12" + Chr(13) + Chr(10), "... a page without starts with its first row")
   CHECKEQ(Len(hb_ATokens(hb_ATokens(cText, Chr(12))[1], Chr(13) + Chr(10))), 65, "... of 64 rows")

   oDev := TRFile():New("plano.txt")
   oDev:lPrint := .F.
   oDev:StartPage()
   oDev:Say(0, 1, Replicate("y", 90))
   oDev:EndPage()
   oDev:End()
   cText := MemoRead("plano.txt")
   CHECKEQ({Left(cText, 1), Chr(12) $ cText, Len(cText)}, {"y", .F., 90 + 64 * 2}, "a file not for a printer has no control characters")

   // A folder that is not there: told, and no report.
   BOXANSWER(1)
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., "NOHAY\informe.txt")
   CHECK("NOHAY\informe.txt" $ LASTBOX()[1], "an unwritable path is told")
   CHECKEQ(oRpt, NIL, "... and the report is not made")

   // A full disk: told when the page is written; the report stops.
   nAt := 1
   BOXANSWER(1)
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., "/dev/full")
   oRpt:AddColumn(TRColumn():New({{|| "N"}}, NIL, {{|| nAt}}, 5, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= 500})
   CHECK("No queda espacio" $ LASTBOX()[1], "a full disk is told")
   CHECK(oRpt:lBreak .AND. nAt < 200, "... and the report stops at the page that failed")

   // A good report, then one over it that fails half-way: the good one stays whole.
   Grades("notas.txt", 10)
   cText := MemoRead("notas.txt")
   CHECK(" 10" $ cText, "a good report")
   BEGIN SEQUENCE
      Grades("notas.txt", 10, 4)
   END SEQUENCE
   CHECKEQ(MemoRead("notas.txt"), cText, "a report broken off half-way leaves the good file as it was")
   CHECKEQ(AScan(Directory("*.*", "H"), {|a| Left(a[1], 1) == "."}), 0, "... and nothing beside it")
   Overflow()
RETURN NIL

// Columns measured on the first record (2,5 and "Ana") later print 102,5, 1000,25 and "Bartolome",
// and the total 1105,25: none is cut. Amounts keep their right edge and run into the margin and
// the gap before them; names keep their left edge and run on past the column.
STATIC FUNCTION Overflow()
   LOCAL oRpt, oName, oSum, aRows := {{"Ana", 2.5}, {"Bartolome", 102.5}, {"Eva", 1000.25}}, nAt := 1
   LOCAL aLines, aWant, i, nLine := 0, nEnd := 0, nStart := 0, cLine
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., "ancho.txt")
   oRpt:AddColumn(oSum := TRColumn():New({{|| "N"}}, NIL, {{|| aRows[nAt][2]}}, NIL, NIL, NIL, .T., NIL, NIL, NIL, ;
                                         NIL, NIL, oRpt))
   oRpt:AddColumn(oName := TRColumn():New({{|| "G"}}, NIL, {{|| aRows[nAt][1]}}, NIL, NIL, NIL, .F., NIL, NIL, NIL, ;
                                          NIL, NIL, oRpt))
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   CHECKEQ({oSum:nWidth, oName:nWidth}, {3, 3}, "both columns are measured on the first record")
   CHECKEQ({ValType(oRpt:bFor), Eval(oRpt:bFor), Eval(oRpt:bWhile)}, {"B", .T., .F.}, ;
           "the default bFor is stored as a block that holds, the bWhile given is kept")
   aLines := hb_ATokens(StrTran(MemoRead("ancho.txt"), Chr(12), ""), Chr(13) + Chr(10))
   // {amount, name} of each row, then the total alone
   aWant := {{"2,5", "Ana"}, {"102,5", "Bartolome"}, {"1000,25", "Eva"}, {"1105,25", NIL}}
   FOR i := 1 TO Len(aWant)
      nLine := AScan(aLines, {|c| " " + aWant[i][1] + " " $ " " + c + " "}, nLine + 1)
      CHECK(nLine > 0, aWant[i][1] + " is printed whole")
      IF nLine == 0
         EXIT
      ENDIF
      cLine := aLines[nLine]
      IF nEnd == 0
         nEnd := At(aWant[i][1], cLine) + Len(aWant[i][1])
      ENDIF
      CHECKEQ(At(aWant[i][1], cLine) + Len(aWant[i][1]), nEnd, "... and ends at its column's right edge")
      IF aWant[i][2] != NIL
         IF nStart == 0
            nStart := At(aWant[i][2], cLine)
         ENDIF
         CHECK(nStart > nEnd, "... " + aWant[i][2] + " beside it, whole")
         CHECKEQ(At(aWant[i][2], cLine), nStart, "... starting at its column's left edge")
      ENDIF
   NEXT
   // Two neighbours that both run on (the name to the right, the amount to the left): the later one
   // moves right of the earlier, and neither covers the other.
   nAt := 1
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., "vecinos.txt")
   oRpt:AddColumn(TRColumn():New({{|| "G"}}, NIL, {{|| aRows[nAt][1]}}, NIL, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "N"}}, NIL, {{|| aRows[nAt][2]}}, NIL, NIL, NIL, .T., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   aLines := hb_ATokens(MemoRead("vecinos.txt"), Chr(13) + Chr(10))
   AEval({"Ana 2,5", "Bartolome 102,5", "Eva 1000,25"}, ;
         {|c| CHECK(AScan(aLines, {|l| c $ l}) > 0, c + ": both values whole on their row")})
   // In browse mode the gap holds the separator: a wider value moves what follows it instead.
   nAt := 1
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., "ancho.txt")
   oRpt:lBrowse := .T.
   oRpt:cChar := "|"
   oRpt:AddColumn(TRColumn():New({{|| "G"}}, NIL, {{|| aRows[nAt][1]}}, NIL, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:AddColumn(TRColumn():New({{|| "N"}}, NIL, {{|| aRows[nAt][2]}}, NIL, NIL, NIL, .T., NIL, NIL, NIL, NIL, NIL, oRpt))
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   aLines := hb_ATokens(MemoRead("ancho.txt"), Chr(13) + Chr(10))
   FOR i := 1 TO Len(aRows)
      nLine := AScan(aLines, {|c| aRows[i][1] + "|" $ c})
      CHECKEQ(IIf(nLine == 0, {}, hb_ATokens(AllTrim(aLines[nLine]), "|")), ;
              {aRows[i][1], FVX(aRows[i][2], ""), ""}, "browse row " + aRows[i][1] + " keeps both values whole")
   NEXT
RETURN NIL

// A report of the numbers 1 to nLast; one that reaches nFail breaks off there.
STATIC FUNCTION Grades(cFile, nLast, nFail)
   LOCAL oRpt, nAt := 1
   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., cFile)
   IF oRpt == NIL
      RETURN NIL
   ENDIF
   oRpt:AddColumn(TRColumn():New({{|| "N"}}, NIL, {{|| IIf(nAt == nFail, Break(nAt), nAt)}}, 5, NIL, NIL, .F., NIL, NIL, NIL, NIL, ;
                                 NIL, oRpt))
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= nLast})
RETURN NIL
