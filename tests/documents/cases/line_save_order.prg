// Lines ordered by product: in invoice 10 (items 1 P02, 2 P01, 3 P03, shown P01, P02, P03) a line
// added out of that order, the middle one modified and another deleted, all by keys, change those
// rows on the server and no other; the full rows kept for the lines stay with the lines shown.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("INSERT INTO productos VALUES ('P00', 'Clavo', 0.05)")
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, aBefore, aOthers
   aOthers := OtherLines()
   oFac := EJECUTAR("FACTURA", "FAC_NUMERO=10", "LIN_CODPRO")
   PUMP()
   oGrid := oFac:aGrids[1]
   CHECKEQ(ShownLines(oGrid), {"2|P01|2.00|1.00", "1|P02|3.00|0.75", "3|P03|1.00|0.10"}, "invoice 10's lines by product")
   CHECK(Aligned(oGrid), "... each with its full row")
   aBefore := ServerLines(10)

   Press(oFac, Asc("M"))
   CHECKEQ(oFac:nOption, 3, "M modifies the invoice")
   // A new line whose product comes first is added at the end.
   oGrid:oBrw:SetFocus()
   PUMP()
   TYPE("i")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount()}, {1, 4}, "I adds a line")
   TypeLine(oGrid, "P00", "20")
   CHECKEQ(ServerLines(10), {aBefore[1], aBefore[2], aBefore[3], "4|P00|20.00|1.00"}, "the new line is written as item 4, the others untouched")
   CHECK(Aligned(oGrid), "... and its full row is the line's")
   oGrid:Cancel(.T.)
   CHECKEQ(ShownLines(oGrid), {"2|P01|2.00|1.00", "1|P02|3.00|0.75", "3|P03|1.00|0.10", "4|P00|20.00|1.00"}, "it shows last, out of the order")

   // The middle line shown (item 1, P02) modified.
   oGrid:oBrw:SetFocus()
   oGrid:Goto(2)
   oGrid:oBrw:Refresh()
   PUMP()
   TYPE("m")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:LIN_ITEM}, {3, 1}, "M opens the middle line, item 1")
   ToProduct(oGrid)
   TypeCell("P02")
   TypeCell("7")
   CHECKEQ(ServerLines(10), {"1|P02|7.00|1.75", aBefore[2], aBefore[3], "4|P00|20.00|1.00"}, "the modify changes item 1 only")
   CHECK(Aligned(oGrid), "... and the full rows stay with their lines")

   // Another line deleted: the first shown (item 2, P01).
   oGrid:oBrw:SetFocus()
   oGrid:Goto(1)
   oGrid:oBrw:Refresh()
   PUMP()
   BOXANSWER(6)
   TYPE("e")
   PUMP()
   CHECK("Eliminar" $ LASTBOX()[2], "E asks before deleting")
   CHECKEQ(ServerLines(10), {"1|P02|7.00|1.75", aBefore[3], "4|P00|20.00|1.00"}, "the delete removes item 2 only")
   CHECKEQ(ShownLines(oGrid), {"1|P02|7.00|1.75", "3|P03|1.00|0.10", "4|P00|20.00|1.00"}, "... from the lines shown")
   CHECK(Aligned(oGrid), "... and from the full rows")
   CHECKEQ(OtherLines(), aOthers, "the other invoices' lines are untouched")
   oFac:End()
   oFrame:End()
RETURN NIL

// Whether every line shown has its own full row at its place (the item and product agree).
FUNCTION Aligned(oGrid)
   LOCAL n, aShown := oGrid:oBrw:aArrayData, aFull := oGrid:aDataQuery, nLines := 0
   AEval(aShown, {|a| IIf(Empty(a[1]), NIL, nLines++)})
   IF Len(aFull) != nLines
      RETURN .F.
   ENDIF
   FOR n := 1 TO nLines
      IF !(aFull[n][2] == aShown[n][1]) .OR. !(aFull[n][3] == aShown[n][2])
         RETURN .F.
      ENDIF
   NEXT
RETURN .T.

FUNCTION OtherLines()
RETURN ServerRows("SELECT * FROM facturas_lin WHERE lin_numero<>10 ORDER BY lin_numero, lin_item")

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
