// Lines without an item or a key column of their own, and a column the server holds as NULL: a new
// line is known by the values it was written with (its full row is its own, and deleting it
// deletes it), it starts empty in the fields no column shows, a modify and a delete reach a line
// whose NULL column no comparison with '' finds, and a line another workstation removed meanwhile
// is neither "deleted" nor taken off the grid. The rows already entered stay in view.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas_lin ADD lin_nota CHAR(10) NULL")
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, aRow
   oFac := EJECUTAR("FACTURA", "FAC_NUMERO=10", "LIN_CODPRO, LIN_CANTID", "")
   PUMP()
   oGrid := oFac:aGrids[1]
   CHECKEQ(Seen(oGrid), {"P01|2.00|1.00", "P02|3.00|0.75", "P03|1.00|0.10"}, "invoice 10 by product, its notes NULL")
   Press(oFac, Asc("M"))

   // The line of P01 (item 2) is the last one loaded; then I and a new line typed.
   OnRow(oGrid, 1)
   CHECKEQ(oGrid:LIN_ITEM, 2, "the members hold the line of P01, item 2")
   TYPE("i")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:LIN_ITEM, oGrid:oBrw:nArrayAt, oGrid:oBrw:nRowSel}, {1, 0, 4, 4}, ;
           "I starts a line empty in the item no column shows, drawn below the three lines")
   TypeCell("P02")
   TypeCell("5")
   CHECKEQ(ServerRows("SELECT lin_item, lin_codpro, lin_cantid, lin_monto FROM facturas_lin WHERE lin_numero=10 AND lin_cantid=5"), ;
           {"0|P02|5.00|1.25"}, "the new line is written with its own values, not item 2's")
   CHECK(!BoxSaid("Vacio"), "... and read again")
   aRow := oGrid:aDataQuery[4]
   CHECKEQ({Len(oGrid:aDataQuery), RowText({aRow[1], aRow[2], aRow[3], aRow[4]})}, {4, "10|0|P02|5.00"}, ;
           "... its full row is its own")
   CHECKEQ({oGrid:nOption, oGrid:oBrw:nArrayAt, oGrid:oBrw:nRowSel}, {1, 5, 5}, "the next line starts with the saved ones in view")
   SCREENSHOT(oFac:oWnd:hWnd, "line_keyless_new.png")
   oGrid:Cancel(.T.)
   PUMP()

   // The new line deleted: it goes, and the line of P02 item 1 stays.
   OnRow(oGrid, 4)
   BOXANSWER(6)
   TYPE("e")
   PUMP()
   CHECKEQ(ServerLines(10), {"1|P02|3.00|0.75", "2|P01|2.00|1.00", "3|P03|1.00|0.10"}, "deleting the new line deletes it alone")
   CHECKEQ(Seen(oGrid), {"P01|2.00|1.00", "P02|3.00|0.75", "P03|1.00|0.10"}, "... as the grid shows")

   // A line whose note is NULL modified, and another deleted.
   OnRow(oGrid, 3)
   TYPE("m")
   PUMP()
   CHECKEQ({oGrid:nOption, AllTrim(oGrid:LIN_CODPRO)}, {3, "P03"}, "M opens the line of P03")
   TypeCell("P03")
   TypeCell("4")
   CHECKEQ({ServerLines(10)[3], oGrid:nOption}, {"3|P03|4.00|0.40", 0}, "the modify reaches the line with a NULL note")
   OnRow(oGrid, 2)
   BOXANSWER(6)
   TYPE("e")
   PUMP()
   CHECKEQ(ServerLines(10), {"2|P01|2.00|1.00", "3|P03|4.00|0.40"}, "the delete reaches the line with a NULL note")
   CHECKEQ(Seen(oGrid), {"P01|2.00|1.00", "P03|4.00|0.40"}, "... and it leaves the grid")

   // Another workstation removes the line of P01; deleting it here says so and keeps it shown.
   OPENODBC("EMPDB"):Execute("DELETE FROM facturas_lin WHERE lin_numero=10 AND lin_codpro='P01'")
   OnRow(oGrid, 1)
   BOXANSWER(6)
   BOXANSWER(1)
   TYPE("e")
   PUMP()
   CHECK(BoxSaid("no Existe"), "a line gone meanwhile is reported")
   CHECKEQ({Seen(oGrid), oGrid:nOption}, {{"P01|2.00|1.00", "P03|4.00|0.40"}, 0}, "... not taken off the grid, which browses")
   oFac:End()
   oFrame:End()
RETURN NIL

FUNCTION OnRow(oGrid, nRow)
   oGrid:oBrw:SetFocus()
   oGrid:Goto(nRow)
   oGrid:oBrw:Refresh()
   PUMP()
RETURN NIL

FUNCTION Seen(oGrid)
   LOCAL aRows := {}
   AEval(oGrid:oBrw:aArrayData, {|a| IIf(Empty(a[1]), NIL, AAdd(aRows, RowText({a[1], a[2], a[4]})))})
RETURN aRows

// Whether the last message box holds a text.
FUNCTION BoxSaid(cText)
   LOCAL aBox := LASTBOX(), lSaid := .F.
   IF ValType(aBox) == "A"
      AEval(aBox, {|x| lSaid := lSaid .OR. (ValType(x) == "C" .AND. cText $ x)})
   ENDIF
RETURN lSaid

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
