// Invoices walked with the bar's Siguiente and Anterior buttons, clicked: 9, 10, 11 and 100 in
// numeric order (as text 100 would come before 11 and 9 last), each shown with its own lines,
// and back again; at either end the click stays on the document shown.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas VALUES (100, '2026-12-10', 'C002', 0.25)")
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas_lin VALUES (100, 1, 'P02', 1, 0.25, 0.25)")
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, aWalk := {}, n
   oFac := EJECUTAR("FACTURA", "FAC_NUMERO=9")
   PUMP()
   oGrid := oFac:aGrids[1]
   AAdd(aWalk, Walked(oFac))
   FOR n := 1 TO 4
      ClickButton(oFac, "BTN_ANT")
      AAdd(aWalk, Walked(oFac))
   NEXT
   CHECKEQ(aWalk, {{9, {"1|P01|10.00|5.00"}}, {10, {"1|P02|3.00|0.75", "2|P01|2.00|1.00", "3|P03|1.00|0.10"}}, {11, {"1|P01|1.00|0.50"}}, ;
                   {100, {"1|P02|1.00|0.25"}}, {100, {"1|P02|1.00|0.25"}}}, ;
           "Siguiente walks 9, 10, 11 and 100 with their lines, and stays on the last")
   aWalk := {}
   FOR n := 1 TO 4
      ClickButton(oFac, "BTN_SIG")
      AAdd(aWalk, Walked(oFac)[1])
   NEXT
   CHECKEQ(aWalk, {11, 10, 9, 9}, "Anterior walks back to 9 and stays on the first")
   CHECKEQ({oFac:nOption, oFac:cWhere, AllTrim(oFac:oFAC_CODCLI:VarGet())}, {0, "FAC_NUMERO=9", "C001"}, ;
           "the document shown is 9, in its fields too")
   oFac:End()
   oFrame:End()
RETURN NIL

FUNCTION Walked(oFac)
RETURN {oFac:FAC_NUMERO, ShownLines(oFac:aGrids[1])}

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
