// A cell whose editor opened on a key holds that key as typed: left for another control after
// that one key (a click on the customer field, no Enter), the quantity is validated and taken,
// and a refused one gives its message, where the edit used to be dropped unchecked as if nothing
// had been typed.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, nQuantity
   oFac := EJECUTAR("FACTURA")
   PUMP()
   oGrid := oFac:aGrids[1]
   Press(oFac, 73)
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   TYPE("C001")
   KEY(13)
   PUMP()
   oGrid:oBrw:SetFocus()
   PUMP()
   ToProduct(oGrid)
   TypeCell("P01")
   nQuantity := oGrid:GetPosAt("LIN_CANTID")
   CHECKEQ(oGrid:oBrw:nColSel, nQuantity, "the product taken, the quantity is next")

   // A refused quantity of one key: the cell's validation runs and gives its message (the grid's
   // message script, which this installation lacks, would show it).
   TYPE("0")
   PUMP()
   CHECK(ValType(oGrid:oBrw:aCols[nQuantity]:oEditGet) == "O", "the key opened the quantity's editor")
   CLICK(oFac:oFAC_CODCLI:hWnd, 5, 5)
   PUMP()
   CHECKEQ({oGrid:lMsgError, oGrid:nOption, ServerLines(12)}, {.T., 1, {}}, ;
           "leaving a refused quantity of one key validates it: its message, and no line saved")

   // A good one: taken into the line's member and cell.
   oGrid:oBrw:SetFocus()
   PUMP()
   oGrid:oBrw:SelectCol(nQuantity)
   TYPE("7")
   PUMP()
   CLICK(oFac:oFAC_CODCLI:hWnd, 5, 5)
   PUMP()
   CHECKEQ(ServerLines(12), {"1|P01|7.00|3.50"}, "leaving a quantity of one key takes it, and the line is saved")
   KEY(27)
   PUMP()
   oFac:oWnd:End()
   oFrame:End()
RETURN NIL

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
