// Two workstations draw the same invoice number: another writes it between the drawing and the
// first line's save, so the save draws again, writes the header under the new number, and the
// line, and the lines after it, follow that number; nothing lands under the other's invoice.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, oOther
   oFac := EJECUTAR("FACTURA")
   PUMP()
   oGrid := oFac:aGrids[1]
   Press(oFac, 73)
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {1, 12}, "a new invoice draws number 12")

   // The other workstation, on a connection of its own, writes invoice 12 and a line of it.
   oOther := TMSConnect():New()
   oOther:SetAutoError(.F.)
   oOther:Connect("127.0.0.1", "brivant", ServerValue("password"), "empdb", Val(ServerValue("port")))
   CHECK(oOther:Execute("INSERT INTO facturas VALUES (12, '2026-12-09', 'C002', 9)"), "another writes invoice 12")
   CHECK(oOther:Execute("INSERT INTO facturas_lin VALUES (12, 1, 'P03', 90, 0.10, 9)"), "... with its line")

   oFac:FAC_CODCLI := "C001  "
   TypeLine(oGrid, "P01", "4")
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli, fac_total FROM facturas WHERE fac_numero>=12 ORDER BY 1"), ;
           {"12|C002|9.00", "13|C001|0.00"}, "the first line's save writes the header under 13, the other's left alone")
   CHECKEQ({ServerLines(12), ServerLines(13)}, {{"1|P03|90.00|9.00"}, {"1|P01|4.00|2.00"}}, "... and the line follows it")
   CHECKEQ({oFac:FAC_NUMERO, oFac:cWhere, oGrid:LIN_NUMERO}, {13, "FAC_NUMERO=13", 13}, "the document is invoice 13")
   TypeLine(oGrid, "P02", "2")
   CHECKEQ({ServerLines(12), ServerLines(13)}, {{"1|P03|90.00|9.00"}, {"1|P01|4.00|2.00", "2|P02|2.00|0.50"}}, "line 2 follows too")
   Press(oFac, 120)
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli, fac_total FROM facturas WHERE fac_numero>=12 ORDER BY 1"), ;
           {"12|C002|9.00", "13|C001|2.50"}, "F9 updates invoice 13 only")
   oOther:End()
   oFac:End()
   oFrame:End()
RETURN NIL

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
