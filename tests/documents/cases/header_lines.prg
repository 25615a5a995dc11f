// A document's loads carry its line grids: each load reads the lines of the document shown, and a
// load that its hook refuses shows the lines of the document kept.
FUNCTION Main()
   LOCAL oFac, oLines

   OpenInvoices()
   WriteScript("DOCLIN", {"FUNCTION Main()", ;
      "   LOCAL oDoc := DOCENC('Factura', 'oFact', ''), oGrid", ;
      "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO', 'FAC_NUMERO=10')", ;
      "   oGrid := oDoc:GridEdit('FACTURAS_LIN', 'FAC_NUMERO', 'LIN_NUMERO', NIL, NIL, 'LIN_ITEM')", ;
      "   oGrid:cItem := 'LIN_ITEM'", ;
      "   oGrid:AddCol('LIN_ITEM')", ;
      "   oGrid:AddCol('LIN_CODPRO')", ;
      "RETURN oDoc", ;
      "FUNCTION LOAD(oDoc)", ;
      "RETURN oDoc:FAC_NUMERO != 11"})
   oFac := EJECUTAR("DOCLIN")
   oLines := oFac:aGrids[1]
   CHECKEQ(oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=10"), .T., "a document with three lines")
   CHECKEQ(Lines(oLines), {"1|P02", "2|P01", "3|P03"}, "... its grid reads them")
   CHECKEQ(oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=9"), .T., "another document")
   CHECKEQ(Lines(oLines), {"1|P01"}, "... its one line")
   CHECKEQ(oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=11"), .F., "a load the hook refuses")
   CHECKEQ({oFac:FAC_NUMERO, oLines:LIN_NUMERO, Lines(oLines)}, {9, 9, {"1|P01"}}, "... keeps the document and its lines")
RETURN NIL

FUNCTION Lines(oGrid)
   LOCAL aRows := {}
   AEval(oGrid:aData, {|a| AAdd(aRows, RowText(a))})
RETURN aRows

#include "invoices.ch"
#include "../../forms/cases/common.ch"
