// The sales invoice as an installation writes it, for the cases of the line road: a header over
// facturas numbered by fac_numero, its customer and total in entry fields, and a grid of its lines
// (the item, a product that brings its price, a quantity that must be positive, the amount that
// follows and its total in the footer). cOrder orders the lines; with cItem "" the lines have no item
// and no key column of their own (the key is the link alone); the grid's cTotal hook copies the
// footer's total into the header. The installation's audit script keeps every entry in
// oVx:aAudit; the seal's text names the invoice.
FUNCTION WriteInvoiceScript()
   WriteScript("FACTURA", {"#include 'SCREENS.CH'", ;
      "FUNCTION Main(cWhere, cOrder, cItem)", ;
      "   LOCAL oDoc := DOCENC('Factura de venta', 'oFact', ''), oGrid, oCol", ;
      "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO', cWhere)", ;
      "   oDoc:SetIncremental('FAC_NUMERO')", ;
      "   oDoc:Windows(0, 0, 400, 720)", ;
      "   @ 60, 10 SAY 'N" + Chr(250) + "mero:' SIZE 80, 22 PIXEL", ;
      "   @ 60, 100 GET oDoc:oFAC_NUMERO VAR oDoc:FAC_NUMERO SIZE 80, 22 PIXEL", ;
      "   @ 90, 10 SAY 'Cliente:' SIZE 80, 22 PIXEL", ;
      "   @ 90, 100 GET oDoc:oFAC_CODCLI VAR oDoc:FAC_CODCLI SIZE 80, 22 PIXEL", ;
      "   @ 90, 300 SAY 'Total:' SIZE 60, 22 PIXEL", ;
      "   @ 90, 370 GET oDoc:oFAC_TOTAL VAR oDoc:FAC_TOTAL SIZE 100, 22 PIXEL", ;
      "   oGrid := oDoc:GridEdit('FACTURAS_LIN', 'FAC_NUMERO', 'LIN_NUMERO', NIL, NIL, IIf(cOrder == NIL, 'LIN_ITEM', cOrder))", ;
      "   oGrid:aSize := {130, 10, 680, 180}", ;
      "   oGrid:cItem := IIf(cItem == NIL, 'LIN_ITEM', cItem)", ;
      "   oGrid:lTotal := .T.", ;
      "   oGrid:cTotal := 'TOTAL'", ;
      "   IF Empty(oGrid:cItem)", ;
      "      oGrid:cPrimary := 'LIN_NUMERO'", ;
      "   ELSE", ;
      "      oCol := oGrid:AddCol('LIN_ITEM')", ;
      "      oCol:bWhen := {|| .F.}", ;
      "   ENDIF", ;
      "   oCol := oGrid:AddCol('LIN_CODPRO')", ;
      "   oCol:bPostEdit := {|oCol, cCode| oCol:oGrid:Set('LIN_PRECIO', SQLGET('PRODUCTOS', 'PRO_PRECIO', 'PRO_CODIGO=' + CHR(39) + AllTrim(cCode) + CHR(39)), .T.)}", ;
      "   oCol := oGrid:AddCol('LIN_CANTID')", ;
      "   oCol:bValid := {|nCant| nCant > 0}", ;
      "   oCol:cMsgValid := 'Cantidad debe ser positiva'", ;
      "   oCol:bPostEdit := {|oCol| oCol:oGrid:ColCalc('LIN_MONTO')}", ;
      "   oCol := oGrid:AddCol('LIN_PRECIO')", ;
      "   oCol:bWhen := {|| .F.}", ;
      "   oCol := oGrid:AddCol('LIN_MONTO')", ;
      "   oCol:bWhen := {|| .F.}", ;
      "   oCol:bCalc := {|| oGrid:LIN_CANTID * oGrid:LIN_PRECIO}", ;
      "   oCol:lTotal := .T.", ;
      "   oDoc:Activate()", ;
      "RETURN oDoc", ;
      "FUNCTION LOAD(oDoc)", "RETURN .T.", ;
      "FUNCTION TOTAL(oGrid)", ;
      "   oGrid:oHead:Set('FAC_TOTAL', oGrid:GetTotal('LIN_MONTO'))", ;
      "   oVx:nTotals := oVx:nTotals + 1", ;
      "RETURN .T."})
   // The installation's grid scripts, doing nothing here.
   AEval({"TDOCGRIDACTIVATE", "GRIDRESTORE", "DOCGRIDGOTFOCUS", "DOCGRIDLOSTFOCUS", "TDOCGRIDEND", "GRIDREFRESCA"}, ;
      {|c| WriteScript(c, {"FUNCTION Main(oGrid)", "RETURN .T."})})
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, lOther, cTable, xKey, u5, oObj, u7, u8, cPrimary, u10, cSeal)", ;
      "   AAdd(oVx:aAudit, {cCode, cTable, xKey, ValType(cSeal)})", "RETURN .T."})
   WriteScript("TDOCENCMEMO", {"FUNCTION Main(oDoc, lSave, u3, xKey)", "RETURN 'Factura ' + LTrim(Str(xKey))"})
   oVx:aAudit := {}
   oVx:nTotals := 0
RETURN NIL

// The lines of an invoice on the server: item, product, quantity, amount.
FUNCTION ServerLines(nNumber)
RETURN ServerRows("SELECT lin_item, lin_codpro, lin_cantid, lin_monto FROM facturas_lin WHERE lin_numero=" + ;
                  LTrim(Str(nNumber)) + " ORDER BY lin_item")

// The lines the grid shows, with the same columns.
FUNCTION ShownLines(oGrid)
   LOCAL aRows := {}
   AEval(oGrid:oBrw:aArrayData, {|a| AAdd(aRows, RowText({a[1], a[2], a[3], a[5]}))})
RETURN aRows

// The audit entries of a code.
FUNCTION Audited(cCode)
   LOCAL aFound := {}
   AEval(oVx:aAudit, {|a| IIf(a[1] == cCode, AAdd(aFound, a), NIL)})
RETURN aFound

// A line typed as a user does: Right to the product (past the item, which is not typed), the
// product, and the quantity, the last editable cell.
FUNCTION TypeLine(oGrid, cProduct, cQuantity)
   oGrid:oBrw:SetFocus()
   PUMP()
   ToProduct(oGrid)
   TypeCell(cProduct)
   TypeCell(cQuantity)
RETURN NIL

FUNCTION ToProduct(oGrid)
   LOCAL n := 0
   DO WHILE oGrid:oBrw:nColSel < oGrid:GetPosAt("LIN_CODPRO") .AND. n++ < 5
      KEY(39)
      PUMP()
   ENDDO
RETURN NIL

// A key pressed on the document's dialog, as the bar's keys are.
FUNCTION Press(oDoc, nKey)
   oDoc:oDlg:SetFocus()
   PUMP()
   KEY(nKey)
   PUMP()
RETURN NIL

// A click in the middle of a bar button, found by its row's name.
FUNCTION ClickButton(oDoc, cName)
   LOCAL oBtn := oDoc:aBtn[AScan(oDoc:aBtn, {|a| a[7] == cName})][1]
   CLICK(oBtn:hWnd, Int(oBtn:nWidth / 2), Int(oBtn:nHeight / 2))
   PUMP()
RETURN NIL
