// The demo's stored report of sales by customer and product: the invoices joined to their lines
// through the dictionary's link, a group for each customer with its subtotals and the grand
// totals, to a text file; every figure is SQL's own. A date range keeps the invoices of its days.
FUNCTION Main()
   LOCAL oFrame, oKit

   CHECKEQ(DemoCompany(), 0, "the demo's SQL loads")
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "empdb", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO FACTURAS VALUES (3, '2026-12-23', '000006', 133.90, 17.44, 151.34, 0), " + ;
                "(4, '2026-12-28', '000001', 47.00, 4.70, 51.70, 0)")
   oKit:Execute("INSERT INTO FACTURAS_LIN VALUES (3, 1, 'ACE-0001', 'Aceite de oliva virgen extra, botella 1 l', 10, 7.15, 10, 71.50), " + ;
                "(3, 2, 'VIN-BL75', 'Vino blanco D.O.Ca. Rioja, 75 cl', 2, 31.20, 21, 62.40), " + ;
                "(4, 1, 'PIM-0250', 'Pimientos del piquillo, lata 250 g', 20, 2.35, 10, 47.00)")
   oKit:End()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION SqlSum(cWhat, cWhere)
   LOCAL oSum := OPENTABLE("SELECT SUM(" + cWhat + ") AS V FROM FACTURAS INNER JOIN FACTURAS_LIN ON FAC_NUMERO = LIN_NUMERO" + ;
                           IIf(Empty(cWhere), "", " WHERE " + cWhere), .T.)
   LOCAL nValue := oSum:V
   oSum:End()
RETURN nValue

FUNCTION Amount(nValue)
RETURN AllTrim(Transform(nValue, "@E 999,999,999.99"))

// The lines of the text from the one holding cFrom on.
FUNCTION From(aLines, cFrom)
   LOCAL n := AScan(aLines, {|c| cFrom $ c})
RETURN IIf(n == 0, {}, ASize(ACopy(aLines, Array(Len(aLines) - n + 1), n), Len(aLines) - n + 1))

FUNCTION Exercise(oFrame)
   LOCAL oRep, oRun, oForm, oWnd, cText, aLines, aAfter, n

   CHECKEQ(REPORTE("VENTAS"), .T., "REPORTE opens the sales report")
   PUMP()
   oRep := oVx:oGenRep
   IF !CHECK(ValType(oRep) == "O" .AND. ValType(oRep:oRun) == "O", "... in its run window")
      RETURN NIL
   ENDIF
   oRun := oRep:oRun
   oForm := oRun:oFrmRun
   SCREENSHOT(oForm:oWnd:hWnd, "stored_report_sales_run.png")
   CHECKEQ({Len(oRun:aRango), oRun:aRango[1][1], oRun:aRango[2][1]}, {2, "Fecha", "Cliente"}, "its two ranges")

   // Every invoice, to a text file.
   CLICK(oForm:oRadOut:aItems[4]:hWnd, 8, 8)
   PUMP()
   CLICK(oForm:oBar:aControls[1]:hWnd, 10, 10)
   PUMP()
   CHECK(" INNER JOIN FACTURAS_LIN ON FACTURAS.FAC_NUMERO = FACTURAS_LIN.LIN_NUMERO" $ oRep:cSql, "the join comes from the dictionary's link: " + oRep:cSql)
   oWnd := oFrame:ChildActive()
   IF !CHECK(ValType(oWnd) == "O" .AND. oWnd:oClient != NIL, "the text viewer opens")
      RETURN NIL
   ENDIF
   cText := oWnd:oClient:GetText()
   SCREENSHOT(oWnd:hWnd, "stored_report_sales_text.png")
   oWnd:End()
   PUMP()
   aLines := hb_ATokens(StrTran(cText, Chr(13), ""), Chr(10))
   // Customer 000001: its header, its two products, then its subtotals before the next customer.
   aAfter := From(aLines, "Cliente: 000001")
   CHECK(Len(aAfter) > 0, "a group header for the customer 000001")
   n := AScan(aAfter, {|c| "Cliente: 000002" $ c})
   CHECK(n > 0 .AND. FoundBefore(AScan(aAfter, {|c| "ACE-0005" $ c}), n) .AND. FoundBefore(AScan(aAfter, {|c| "PIM-0250" $ c}), n), ;
         "... its lines before the next customer's header")
   CHECK(FoundBefore(AScan(aAfter, {|c| Amount(SqlSum("LIN_MONTO", "FAC_CODCLI='000001'")) $ c}), n), ;
         "... and its subtotal, SQL's " + Amount(SqlSum("LIN_MONTO", "FAC_CODCLI='000001'")))
   aAfter := From(aLines, "Cliente: 000006")
   CHECK(AScan(aAfter, {|c| Amount(SqlSum("LIN_MONTO", "FAC_CODCLI='000006'")) $ c .AND. Amount(SqlSum("LIN_CANTID", "FAC_CODCLI='000006'")) $ c}) > 0, ;
         "customer 000006's amount and quantity subtotals")
   CHECK(Amount(SqlSum("LIN_MONTO", "")) $ cText .AND. Amount(SqlSum("LIN_CANTID", "")) $ cText, ;
         "the grand totals are SQL's: " + Amount(SqlSum("LIN_MONTO", "")))

   // A date range: the 22nd to the 23rd keeps invoices 2 and 3.
   oRep:SetRango(1, SToD("20261222"), SToD("20261223"), .T.)
   CLICK(oForm:oBar:aControls[1]:hWnd, 10, 10)
   PUMP()
   oWnd := oFrame:ChildActive()
   IF CHECK(ValType(oWnd) == "O" .AND. oWnd:oClient != NIL, "the text viewer opens again")
      cText := oWnd:oClient:GetText()
      CHECK(!("000001" $ cText) .AND. "000002" $ cText .AND. "000006" $ cText, "only the invoices of those days")
      CHECK(Amount(SqlSum("LIN_MONTO", "FAC_FECHA BETWEEN '2026-12-22' AND '2026-12-23'")) $ cText, "... with SQL's total")
      oWnd:End()
      PUMP()
   ENDIF
   ATail(oForm:oBar:aControls):Click()
   PUMP()
RETURN NIL

// Whether a position was found and lies before the limit.
FUNCTION FoundBefore(nAt, nLimit)
RETURN nAt > 0 .AND. nAt < nLimit

#include "stored_report_common.ch"
