// A document that opens in modify (lAutoEdit) on a selection with no document starts a new one:
// its first line writes the header row too, so no line is left without its invoice.
FUNCTION Main()
   LOCAL oFrame, cText
   OpenInvoices()
   WriteInvoiceScript()
   cText := MemoRead("SCRIPT\FACTURA.SCR")
   WriteScript("FACTURA", {StrTran(cText, "   oDoc:Activate()", "   oDoc:lAutoEdit := .T." + Chr(13) + Chr(10) + "   oDoc:Activate()")})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid
   oFac := EJECUTAR("FACTURA", "FAC_NUMERO=999")
   PUMP()
   oGrid := oFac:aGrids[1]
   CHECKEQ({oFac:nOption, oFac:lSaved, oFac:lAutoEdit}, {1, .F., .T.}, "an empty selection starts a new invoice")
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   TYPE("C001")
   KEY(13)
   PUMP()
   TypeLine(oGrid, "P01", "4")
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli FROM facturas WHERE fac_numero=" + LTrim(Str(oFac:FAC_NUMERO))), ;
           {LTrim(Str(oFac:FAC_NUMERO)) + "|C001"}, "its first line writes the header row")
   CHECKEQ(ServerLines(oFac:FAC_NUMERO), {"1|P01|4.00|2.00"}, "... with the line")
   CHECKEQ(COUNT("facturas_lin", "lin_numero NOT IN (SELECT fac_numero FROM facturas)"), 0, "no line without its invoice")
RETURN NIL

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
