// A sales invoice in its window, for the cases of the line grid's cells and keys: the document
// script "DOCLINES" makes the header on invoice 10 with a grid of its lines (item, product,
// quantity, price, amount, and the columns a case adds), lets the case set the grid and its
// columns up (a block given the grid), and activates it inside an MDI frame. Messages of the grid
// and its columns go to oVx:aMsg.
FUNCTION WriteInvoiceScript()
   WriteScript("DOCLINES", {"#include 'SCREENS.CH'", "FUNCTION Main(bSetUp, aFields)", ;
      "   LOCAL oDoc := DOCENC('Factura de venta', 'oFact', ''), oGrid", ;
      "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO', 'FAC_NUMERO=10')", ;
      "   oDoc:cLoad := ''", ;
      "   oDoc:Windows(0, 0, 400, 760)", ;
      "   @ 60, 10 SAY 'N" + Chr(250) + "mero:' SIZE 80, 22 PIXEL", ;
      "   @ 60, 100 GET oDoc:oFAC_NUMERO VAR oDoc:FAC_NUMERO SIZE 80, 22 PIXEL", ;
      "   oGrid := oDoc:GridEdit('FACTURAS_LIN', 'FAC_NUMERO', 'LIN_NUMERO', NIL, NIL, 'LIN_ITEM')", ;
      "   oGrid:aSize := {100, 10, 720, 190}", ;
      "   oGrid:cItem := 'LIN_ITEM'", ;
      "   oGrid:lTotal := .T.", ;
      "   AEval(aFields, {|c| oGrid:AddCol(c)})", ;
      "   Eval(bSetUp, oGrid)", ;
      "   oDoc:Activate()", ;
      "RETURN oDoc", ;
      "FUNCTION PRESAVE(oDoc, lSave)", ;
      "   oVx:nSaves := oVx:nSaves + 1", ;
      "RETURN .T."})
   oVx:nSaves := 0
   WriteScript("XSCGMSGERR", {"FUNCTION Main(oBrw, cText, cTitle)", "   AAdd(oVx:aMsg, cText)", "RETURN .T."})
   oVx:aMsg := {}
RETURN NIL

// The invoice's window over a frame; the header is put in modify, so that its lines may be edited,
// and the grid control takes the focus.
FUNCTION OpenInvoiceWindow(oFrame, bSetUp, aFields)
   LOCAL oFac
   IF aFields == NIL
      aFields := {"LIN_ITEM", "LIN_CODPRO", "LIN_CANTID", "LIN_PRECIO", "LIN_MONTO"}
   ENDIF
   oFac := EJECUTAR("DOCLINES", bSetUp, aFields)
   PUMP()
   oFac:LoadData(3)
   PUMP()
   oFac:aGrids[1]:oBrw:SetFocus()
   PUMP()
RETURN oFac

// Ends the document's window whatever its state.
FUNCTION CloseInvoiceWindow(oFac)
   oFac:aGrids[1]:CancelEdit(.F.)
   oFac:nOption := 0
   oFac:Close()
   PUMP()
RETURN NIL

// The grid's lines on the server, "item|product|quantity|..." each.
FUNCTION ServerLines(nDoc)
RETURN ServerRows("SELECT lin_item, lin_codpro, lin_cantid, lin_precio, lin_monto FROM facturas_lin WHERE lin_numero=" + ;
                  LTrim(Str(nDoc)) + " ORDER BY lin_item")

// The names of the grid's buttons that show, by their letters.
FUNCTION ShownButtons(oGrid)
   LOCAL aShown := {}
   AEval(oGrid:aBtn, {|a| IIf(ValType(a[1]) == "O" .AND. VISIBLE(a[1]:hWnd), AAdd(aShown, AllTrim(a[6])), NIL)})
RETURN aShown

// A click on the grid's button of that letter.
FUNCTION ClickButton(oGrid, cLetter)
   LOCAL n := AScan(oGrid:aBtn, {|a| AllTrim(a[6]) == cLetter})
   IF !CHECK(n > 0 .AND. VISIBLE(oGrid:aBtn[n][1]:hWnd), "the button " + cLetter + " shows")
      RETURN .F.
   ENDIF
   CLICK(oGrid:aBtn[n][1]:hWnd, 5, 5)
   PUMP()
RETURN .T.

// Waits with the loops running.
FUNCTION Pause(nSeconds)
   LOCAL nEnd := Seconds() + nSeconds
   DO WHILE Seconds() < nEnd
      PUMP()
   ENDDO
RETURN NIL
