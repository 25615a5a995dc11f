// Lines without an item and without a key column of their own: the key is the invoice alone, and
// two lines of invoice 10 hold the same values. Modifying one and deleting one each touch one row.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas_lin VALUES (10, 4, 'P01', 2, 0.50, 1)")
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid
   oFac := EJECUTAR("FACTURA", "FAC_NUMERO=10", "LIN_CODPRO, LIN_CANTID", "")
   PUMP()
   oGrid := oFac:aGrids[1]
   CHECKEQ(Seen(oGrid), {"P01|2.00|1.00", "P01|2.00|1.00", "P02|3.00|0.75", "P03|1.00|0.10"}, "invoice 10 with two equal lines")
   Press(oFac, Asc("M"))

   // The line of P02 (the third shown) modified: only its row changes.
   oGrid:oBrw:SetFocus()
   oGrid:Goto(3)
   oGrid:oBrw:Refresh()
   PUMP()
   TYPE("m")
   PUMP()
   CHECKEQ({oGrid:nOption, AllTrim(oGrid:LIN_CODPRO)}, {3, "P02"}, "M opens the line of P02")
   TypeCell("P02")
   TypeCell("6")
   CHECKEQ(ServerLines(10), {"1|P02|6.00|1.50", "2|P01|2.00|1.00", "3|P03|1.00|0.10", "4|P01|2.00|1.00"}, "the modify touches its row only")

   // One of the two equal lines modified: one row changes.
   oGrid:oBrw:SetFocus()
   oGrid:Goto(2)
   oGrid:oBrw:Refresh()
   PUMP()
   TYPE("m")
   PUMP()
   TypeCell("P01")
   TypeCell("8")
   CHECKEQ(COUNT("facturas_lin", "lin_numero=10 AND lin_codpro='P01' AND lin_cantid=8"), 1, "of two equal lines one is modified")
   CHECKEQ(COUNT("facturas_lin", "lin_numero=10 AND lin_codpro='P01' AND lin_cantid=2"), 1, "... the other kept")
   CHECKEQ(Seen(oGrid), {"P01|2.00|1.00", "P01|8.00|4.00", "P02|6.00|1.50", "P03|1.00|0.10"}, "... as the grid shows")

   // The other one deleted: one row goes.
   oGrid:oBrw:SetFocus()
   oGrid:Goto(1)
   oGrid:oBrw:Refresh()
   PUMP()
   BOXANSWER(6)
   TYPE("e")
   PUMP()
   CHECKEQ(ServerRows("SELECT lin_codpro, lin_cantid FROM facturas_lin WHERE lin_numero=10 ORDER BY lin_codpro, lin_cantid"), ;
           {"P01|8.00", "P02|6.00", "P03|1.00"}, "the delete removes one row, the line chosen")
   CHECKEQ(Seen(oGrid), {"P01|8.00|4.00", "P02|6.00|1.50", "P03|1.00|0.10"}, "... and the grid the same line")
   CHECKEQ(COUNT("facturas_lin", "lin_numero<>10"), 2, "other invoices keep their lines")
   oFac:End()
   oFrame:End()
RETURN NIL

FUNCTION Seen(oGrid)
   LOCAL aRows := {}
   AEval(oGrid:oBrw:aArrayData, {|a| AAdd(aRows, RowText({a[1], a[2], a[4]}))})
RETURN aRows

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
