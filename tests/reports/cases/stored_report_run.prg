// The demo's stored report of customers, run through REPORTE and its run window with real keys
// and clicks: a reversed range on the code (typed 000008 to 000003, put right by the window) and
// a criterion, to the preview, to the printer (our PDF printer), to a text file shown in the text
// viewer and to a DBF file; each output holds the rows SQL holds under that condition, its total
// is SQL's sum, and "Peña" is intact in every one. A criterion's value is only ever a literal.
// The kept values (Fijar) come back in the next run.
FUNCTION Main()
   LOCAL oFrame

   CHECKEQ(DemoCompany(), 0, "the demo's configuration and company SQL load without a failed statement")
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// Types a value into a cell of the range grid: Enter opens the cell, Enter takes the value.
FUNCTION TypeCell(oBrw, nRow, nCol, cText)
   oBrw:nArrayAt := nRow
   oBrw:nColSel := nCol
   KEY(13)
   TYPE(cText)
   KEY(13)
   PUMP()
RETURN NIL

// The criterion's relation chosen from the relation column's list with real keys.
FUNCTION ChooseRelation(oRun, cWanted)
   LOCAL oBrw := oRun:oBrwC, aList, nAt, nWanted, n
   oBrw:SetFocus()
   oBrw:nArrayAt := 1
   oBrw:nColSel := 2
   aList := oBrw:aCols[2]:aEditListTxt
   nAt := Max(1, AScan(aList, {|c| AllTrim(c) == AllTrim(oRun:aCriterio[1][2])}))
   nWanted := AScan(aList, {|c| c == cWanted})
   KEY(13)
   FOR n := 1 TO Abs(nWanted - nAt)
      KEY(IIf(nWanted > nAt, 40, 38))
   NEXT
   KEY(13)
   PUMP()
RETURN NIL

FUNCTION Output(oForm, n)
   CLICK(oForm:oRadOut:aItems[n]:hWnd, 8, 8)
   PUMP()
   CLICK(oForm:oBar:aControls[1]:hWnd, 10, 10)
   PUMP()
RETURN NIL

// SQL's own answer for the same condition.
FUNCTION SqlOf(cWhat)
   LOCAL oSum := OPENTABLE("SELECT " + cWhat + " AS V FROM CLIENTES WHERE CLI_CODIGO BETWEEN '000003' AND '000008' " + ;
                           "AND CLI_PROVIN <> 'Navarra'", .T.)
   LOCAL uValue := oSum:V
   oSum:End()
RETURN uValue

FUNCTION Exercise(oFrame)
   LOCAL oRep, oRun, oForm, oBrw, cTotal, cText, hPrev, oWnd, aRead, nRows, n, cNames := ""

   CHECKEQ(REPORTE("CLIENTES"), .T., "REPORTE opens the stored report")
   PUMP()
   oRep := oVx:oGenRep
   IF !CHECK(ValType(oRep) == "O" .AND. ValType(oRep:oRun) == "O", "... in its run window")
      RETURN NIL
   ENDIF
   oRun := oRep:oRun
   oForm := oRun:oFrmRun
   CHECKEQ({WINDOWTEXT(oForm:oWnd:hWnd), Len(oRun:aRango), oRun:aRango[1][1], Len(oRun:aCriterio), oRun:aCriterio[1][1]}, ;
           {"Informe: Listado de clientes", 1, "C" + Chr(243) + "digo", 1, "Provincia"}, ;
           "the definition was read: its title, its range and its criterion")
   SCREENSHOT(oForm:oWnd:hWnd, "stored_report_customers_run.png")

   // The range typed reversed; the window puts it right (zero filled to the code's six places).
   oBrw := oRun:oBrwR
   oBrw:SetFocus()
   TypeCell(oBrw, 1, 3, "7")
   CHECKEQ({oRun:aRango[1][2], oRun:aRango[1][3]}, {"000007", "000007"}, "Hasta typed first fills Desde, zero filled too")
   TypeCell(oBrw, 1, 2, "8")
   TypeCell(oBrw, 1, 3, "3")
   CHECKEQ({oRun:aRango[1][2], oRun:aRango[1][3]}, {"000003", "000008"}, "the reversed range is put right")
   // Relations that name their operator: a stored "<" is "< Menor", never "<> Distinto".
   oRep:aCriterio[1][6]:cRelation := "<"
   CHECKEQ(RUNBUILDCRI(oRun)[1][2], "< Menor", "a relation takes the entry of its own operator")
   oRep:aCriterio[1][6]:cRelation := "="
   // The criterion as the user gives it: its relation chosen from the grid's list, its value typed.
   ChooseRelation(oRun, "<> Distinto")
   oRun:oBrwC:nColSel := 3
   KEY(13)
   TYPE("Navarra")
   KEY(13)
   PUMP()
   CHECKEQ({oRun:aCriterio[1][2], AllTrim(oRun:aCriterio[1][3])}, {"<> Distinto", "Navarra"}, "the relation chosen from the list, the value typed")
   cTotal := AllTrim(Transform(SqlOf("SUM(CLI_LIMITE)"), "@E 999,999,999.99"))
   nRows := SqlOf("COUNT(*)")
   CHECKEQ(nRows, 5, "SQL holds five customers under that condition")

   // The preview, and what it shows printed from it (Ctrl+P) to our PDF printer.
   oVx:cPdfPrinterFile := "TEMP\vista.pdf"
   FErase("TEMP\vista.pdf")
   Output(oForm, 1)
   hPrev := PREVIEWWINDOW()
   CHECK(hPrev != 0 .AND. PREVIEWPAGE(hPrev) == 1, "Previsualizacion shows the report in the preview")
   SCREENSHOT(hPrev, "stored_report_customers_preview.png")
   KEY(80, 2)
   PUMP()
   cText := PdfText("TEMP\vista.pdf")
   n := 0
   AEval({"000003", "000005", "000006", "000007", "000008"}, {|c| n += IIf(c $ cText, 1, 0)})
   CHECKEQ({n, "000004" $ cText, cTotal $ cText, "Ultramarinos Pe" + Chr(241) + "a e Hijos" $ cText}, {5, .F., .T., .T.}, ;
           "the preview's pages hold the five rows, SQL's total and Pe" + Chr(241) + "a")
   KEY(27)
   PUMP()

   // The printer: our PDF printer, picked by the user.
   oVx:cPdfPrinterFile := "TEMP\clientes.pdf"
   FErase("TEMP\clientes.pdf")
   DIALOGANSWER("Brivant PDF")
   Output(oForm, 2)
   cText := PdfText("TEMP\clientes.pdf")
   CHECK("Listado de clientes" $ cText .AND. "Ultramarinos Pe" + Chr(241) + "a e Hijos" $ cText, "the printed page has the title and Pe" + Chr(241) + "a intact")
   CHECK(cTotal $ cText, "... and SQL's total " + cTotal)
   CHECK(!("Frutas Hermanos" $ cText) .AND. !("Supermercados" $ cText) .AND. !("Fog" $ cText), "... none that the range or the criterion leaves out")

   // A text file, shown in the text viewer.
   FErase("TEMP\CLIENTES.TXT")
   Output(oForm, 4)
   oWnd := oFrame:ChildActive()
   IF CHECK(ValType(oWnd) == "O" .AND. oWnd:oClient != NIL, "Txt shows the text file in the viewer")
      cText := oWnd:oClient:GetText()
      CHECK("Ultramarinos Pe" + Chr(241) + "a e Hijos" $ cText, "Pe" + Chr(241) + "a intact in the viewer")
      CHECK(cTotal $ cText, "... SQL's total in the text")
      n := 0
      AEval({"000003", "000005", "000006", "000007", "000008"}, {|c| n += IIf(c $ cText, 1, 0)})
      CHECKEQ({n, "000004" $ cText, "000002" $ cText}, {5, .F., .F.}, "... the five rows and no other")
      SCREENSHOT(oWnd:hWnd, "stored_report_customers_text.png")
      oWnd:End()
      PUMP()
   ENDIF
   CHECK(("Pe" + Chr(164) + "a") $ MemoRead("TEMP\CLIENTES.TXT"), "the file itself is in code page 850")

   // A DBF file, read back by an outside reader, then the rows in the grid.
   FILEANSWER("TEMP/clientes")
   Output(oForm, 6)
   aRead := DbfRead("TEMP/CLIENTES.DBF")
   CHECKEQ(Len(aRead) - 1 - IIf(Len(aRead) > 0 .AND. Empty(ATail(aRead)), 1, 0), nRows, "the DBF holds SQL's rows")
   AEval(aRead, {|c| cNames += c + Chr(10)})
   n := 0
   AEval(aRead, {|c| n += IIf(Len(hb_ATokens(c, "|")) >= 4, Val(hb_ATokens(c, "|")[4]), 0)})
   CHECKEQ(n, SqlOf("SUM(CLI_LIMITE)"), "the DBF's limits add up to SQL's total")
   CHECK("000006|Ultramarinos Pe" + Chr(241) + "a e Hijos|Burgos|2500" $ cNames, "Pe" + Chr(241) + "a intact in the DBF: " + cNames)
   oWnd := oFrame:ChildActive()
   CHECK(ValType(oWnd) == "O" .AND. oWnd:GetText() == "Listado de clientes", "... and the rows are shown in the grid")
   IF ValType(oWnd) == "O"
      oWnd:End()
      PUMP()
   ENDIF

   // A criterion's value with quotes is a literal: nothing matches it, nothing else runs.
   oRep:SetCriterio(1, "x' OR '1'='1", "=")
   BOXANSWER(1)
   Output(oForm, 4)
   CHECKEQ(LASTBOX()[1], "No hay datos para el reporte", "a quoted value matches no customer")

   // Fijar keeps the output, the range and the criterion; the next run starts with them.
   // Relations that name their operator: a stored "<" is "< Menor", never "<> Distinto".
   oRep:aCriterio[1][6]:cRelation := "<"
   CHECKEQ(RUNBUILDCRI(oRun)[1][2], "< Menor", "a relation takes the entry of its own operator")
   oRep:aCriterio[1][6]:cRelation := "="
   oRep:SetCriterio(1, "Navarra", "<>")
   CLICK(oForm:oRadOut:aItems[3]:hWnd, 8, 8)
   PUMP()
   CLICK(oForm:oBar:aControls[6]:hWnd, 10, 10)
   PUMP()
   ATail(oForm:oBar:aControls):Click()
   PUMP()
   CHECKEQ(REPORTE("CLIENTES"), .T., "the report runs again")
   PUMP()
   oRun := oVx:oGenRep:oRun
   CHECKEQ({oRun:nOut, oRun:aRango[1][2], oRun:aRango[1][3], oRun:aCriterio[1][3]}, {3, "000003", "000008", "Navarra"}, ;
           "the kept values are back")
   ATail(oRun:oFrmRun:oBar:aControls):Click()
   PUMP()
RETURN NIL

#include "stored_report_common.ch"
