// A line whose insert the server refuses (a check on the quantity) in a new invoice: the save
// reports it and rolls back, on the native client too, the header row written first with it; the
// document is new again, and the retry with a quantity the server takes writes the header and the
// line under the same number: one header and no orphan.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas_lin ADD CONSTRAINT cantidad_tope CHECK (lin_cantid < 100)")
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid
   oFac := EJECUTAR("FACTURA")
   PUMP()
   oGrid := oFac:aGrids[1]
   Press(oFac, 73)
   oFac:FAC_CODCLI := "C001  "
   BOXANSWER(1)
   TypeLine(oGrid, "P01", "500")
   CHECK(ValType(LASTBOX()) == "A" .AND. "No se puede Incluir Registro" $ LASTBOX()[2], "the refused insert is reported")
   CHECKEQ(COUNT("facturas_lin", "lin_numero=12"), 0, "no line is written")
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli FROM facturas WHERE fac_numero=12"), {}, ;
           "the header written first went with the line: no header without its line")
   CHECKEQ({oFac:lSaved, oFac:nOption, oGrid:nOption, AllTrim(AsText(oGrid:LIN_ITEM))}, ;
           {.F., 1, 1, ""}, "the document is new again; the line stays in edit, its item given back")

   // The quantity retyped: the line is written under the same invoice, with one header.
   oGrid:oBrw:SetFocus()
   PUMP()
   oGrid:oBrw:SelectCol(3)
   TypeCell("5")
   CHECKEQ(ServerLines(12), {"1|P01|5.00|2.50"}, "the retry writes the line, item 1")
   CHECKEQ({COUNT("facturas", "fac_numero=12"), COUNT("facturas", "fac_numero>12"), ;
            COUNT("facturas_lin", "lin_numero NOT IN (SELECT fac_numero FROM facturas)")}, {1, 0, 0}, ;
           "one header under the same number and no orphan line")
   oFac:End()
   oFrame:End()
RETURN NIL

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
