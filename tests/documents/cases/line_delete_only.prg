// Deleting the only line of a document: a new line starts at once when lines may be included, and
// none starts without that right.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid
   oFac := EJECUTAR("FACTURA", "FAC_NUMERO=9")
   PUMP()
   oGrid := oFac:aGrids[1]
   Press(oFac, Asc("M"))
   DeleteFirst(oGrid)
   CHECKEQ({COUNT("facturas_lin", "lin_numero=9"), oGrid:nOption, oGrid:RecCount(), Len(oGrid:aDataQuery)}, {0, 1, 1, 0}, ;
           "deleting the only line starts a new line at once")
   CHECK(!VISIBLE(oFac:aBtn[AScan(oFac:aBtn, {|a| a[7] == "CANCEL"})][1]:hWnd), "... and the document can no longer be cancelled")
   TypeLine(oGrid, "P03", "3")
   CHECKEQ(ServerLines(9), {"1|P03|3.00|0.30"}, "the new line is written as item 1")

   // Without the right to include lines, deleting the only line leaves the grid browsing.
   oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=11")
   Press(oFac, Asc("M"))
   oGrid:lInc := .F.
   DeleteFirst(oGrid)
   CHECKEQ({COUNT("facturas_lin", "lin_numero=11"), oGrid:nOption}, {0, 0}, "without the include right no line starts")
   oFac:End()
   oFrame:End()
RETURN NIL

FUNCTION DeleteFirst(oGrid)
   oGrid:oBrw:SetFocus()
   oGrid:Goto(1)
   PUMP()
   BOXANSWER(6)
   TYPE("e")
   PUMP()
RETURN NIL

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
