// A new invoice entered by keyboard: leaving the last editable cell of line 1 writes the header row
// and the line in one transaction; line 2 does not write the header again and takes item 2; the
// amounts, the footer's total and the cTotal hook; Cancel is off once a line is saved; F9 audits
// and seals the document and starts the next one, whose Cancel goes back to the invoice saved.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, nTotals
   oFac := EJECUTAR("FACTURA")
   PUMP()
   oGrid := oFac:aGrids[1]
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {0, 11}, "the invoice opens on the last document")

   // I in browse starts a new invoice under the next number, its first line in edit.
   Press(oFac, 73)
   CHECKEQ({oFac:nOption, oFac:lSaved, oFac:FAC_NUMERO, oGrid:nOption}, {1, .F., 12, 1}, "I starts invoice 12 with a new line")
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   TYPE("C001")
   KEY(13)
   PUMP()
   CHECKEQ(AllTrim(oFac:FAC_CODCLI), "C001", "the customer is typed")
   CHECK(VISIBLE(CancelButton(oFac):hWnd), "before any line the document can be cancelled")

   TypeLine(oGrid, "P01", "4")
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli FROM facturas WHERE fac_numero=12"), {"12|C001"}, ;
           "leaving the last cell of line 1 writes the header row")
   CHECKEQ(ServerLines(12), {"1|P01|4.00|2.00"}, "... and the line, item 1, its price brought by the product")
   CHECKEQ({oFac:lSaved, oGrid:nOption, oGrid:RecCount()}, {.T., 1, 2}, "the header is saved and line 2 starts")
   CHECK(!VISIBLE(CancelButton(oFac):hWnd), "Cancel is off once a line is saved")
   CHECKEQ(Audited("DINC"), {{"DINC", "FACTURAS_LIN", "12:ITEM:1", "U"}}, "the line is audited as included")

   nTotals := oVx:nTotals
   TypeLine(oGrid, "P02", "2")
   CHECKEQ(ServerLines(12), {"1|P01|4.00|2.00", "2|P02|2.00|0.50"}, "line 2 takes item 2")
   CHECKEQ(COUNT("facturas", "fac_numero=12"), 1, "... and the header is not written again")
   CHECKEQ(ShownLines(oGrid), {"1|P01|4.00|2.00", "2|P02|2.00|0.50", "0||0|0"}, "the grid shows both lines, numbered, and a new one")
   CHECKEQ({oGrid:GetTotal("LIN_MONTO"), oFac:FAC_TOTAL, oVx:nTotals > nTotals}, {2.5, 2.5, .T.}, ;
           "the footer totals the amounts and the cTotal hook gives the total to the header")
   CHECKEQ(oGrid:oBrw:aCols[5]:cFooter, "             2.50", "... the footer shows it")
   SCREENSHOT(oFac:oWnd:hWnd, "line_save_two_lines.png")

   // F9 writes the header with its total, audits and seals it, and starts the next invoice.
   oVx:cKeyEncrip := ""
   Press(oFac, 120)
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli, fac_total FROM facturas WHERE fac_numero=12"), {"12|C001|2.50"}, ;
           "F9 writes the header with its total")
   CHECKEQ(ATail(Audited("DINC")), {"DINC", "FACTURAS", 12, "C"}, "... audits it as included, with its seal")
   CHECK(!Empty(oVx:cKeyEncrip), "... sealed")
   CHECKEQ({oFac:nOption, oFac:lSaved, oFac:FAC_NUMERO, oGrid:nOption, oGrid:RecCount()}, {1, .F., 13, 1, 1}, ;
           "... and starts invoice 13 with an empty line")
   CHECKEQ(AllTrim(WINDOWTEXT(oFac:oFAC_NUMERO:hWnd)), "13", "... its new number shown in its field")
   CHECK(VISIBLE(CancelButton(oFac):hWnd), "the next invoice can be cancelled")
   SCREENSHOT(oFac:oWnd:hWnd, "line_save_after_f9.png")
   ClickButton(oFac, "CANCEL")
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, ShownLines(oGrid)}, {0, 12, {"1|P01|4.00|2.00", "2|P02|2.00|0.50"}}, ;
           "its Cancel goes back to invoice 12 and its lines")
   CHECKEQ(COUNT("facturas", "fac_numero=13"), 0, "... and writes nothing")
   oFac:End()
   oFrame:End()
RETURN NIL

FUNCTION CancelButton(oDoc)
RETURN oDoc:aBtn[AScan(oDoc:aBtn, {|a| a[7] == "CANCEL"})][1]

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
