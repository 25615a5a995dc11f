// Modifying a line that the server refuses (a check on the quantity) reports it, keeps what the
// user typed in the members and the cells and keeps the line in edit; the retyped value is saved.
// A line another workstation removed meanwhile is reported, not "saved". A cDelete hook that
// refuses leaves the grid browsing, with its buttons, and the line in place.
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
   LOCAL oFac, oGrid, aBefore, oCol
   oFac := EJECUTAR("FACTURA", "FAC_NUMERO=10")
   PUMP()
   oGrid := oFac:aGrids[1]
   aBefore := ServerLines(10)
   // The document as a lookup for a grid column: what it imports is that column's current cell.
   OnRow(oGrid, 2)
   oCol := oGrid:aCols[AScan(oGrid:aCols, {|o| o:cField == "LIN_CODPRO"})]
   oFac:SetExport(oCol, "FAC_NUMERO")
   CHECKEQ(oFac:cImport, oGrid:oBrw:aArrayData[2][oCol:nCol], "a grid column's lookup imports its current cell")
   oFac:oExport := NIL
   oFac:cExport := NIL
   oFac:cImport := NIL
   OnRow(oGrid, 1)
   Press(oFac, Asc("M"))

   // Item 2 opened and given a quantity the server refuses.
   OnRow(oGrid, 2)
   TYPE("m")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:LIN_ITEM}, {3, 2}, "M opens item 2")
   ToProduct(oGrid)
   TypeCell("P01")
   BOXANSWER(1)
   TypeCell("500")
   CHECK(BoxSaid("No se puede Modificar"), "the refused modification is reported")
   CHECKEQ(ServerLines(10), aBefore, "... nothing changes on the server")
   CHECKEQ({oGrid:nOption, oGrid:lEdit, oGrid:LIN_CANTID, oGrid:oBrw:aArrayData[2][3]}, {3, .T., 500, 500}, ;
           "... the line stays in edit with the quantity typed, in the member and the cell")

   // The quantity retyped: saved, and the grid browses.
   oGrid:oBrw:SetFocus()
   PUMP()
   oGrid:oBrw:SelectCol(3)
   TypeCell("7")
   CHECKEQ({ServerLines(10)[2], oGrid:nOption, ShownLines(oGrid)[2]}, {"2|P01|7.00|3.50", 0, "2|P01|7.00|3.50"}, ;
           "the retyped quantity is saved")

   // Item 3 opened, then removed by another workstation before its last cell is left.
   OnRow(oGrid, 3)
   TYPE("m")
   PUMP()
   OPENODBC("EMPDB"):Execute("DELETE FROM facturas_lin WHERE lin_numero=10 AND lin_item=3")
   ToProduct(oGrid)
   TypeCell("P03")
   BOXANSWER(1)
   TypeCell("2")
   CHECK(BoxSaid("no Existe"), "a line gone meanwhile is reported, not saved")
   CHECKEQ({oGrid:nOption, COUNT("facturas_lin", "lin_numero=10 AND lin_item=3")}, {3, 0}, "... the line stays in edit, nothing written")
   CHECKEQ(Audited("DMOD"), {{"DMOD", "FACTURAS_LIN", "10:ITEM:2", "U"}}, "only the saved modification is audited")
   oGrid:Cancel(.T.)
   PUMP()

   // A cDelete hook that refuses (here a function the script lacks): the grid browses again.
   oGrid:cDelete := "NOBORRAR"
   CHECK(oGrid:bDataDel == NIL, "bDataDel is a member, unset")
   OnRow(oGrid, 1)
   BOXANSWER(6)
   BOXANSWER(1)
   TYPE("e")
   PUMP()
   CHECKEQ({oGrid:nOption, COUNT("facturas_lin", "lin_numero=10 AND lin_item=1"), oGrid:RecCount()}, {0, 1, 3}, ;
           "a refused delete leaves the grid browsing and the line in place")
   CHECK(VISIBLE(GridButton(oGrid, "Incluir"):hWnd), "... with its browse buttons")
   oFac:End()
   oFrame:End()
RETURN NIL

FUNCTION OnRow(oGrid, nRow)
   oGrid:oBrw:SetFocus()
   oGrid:Goto(nRow)
   oGrid:oBrw:Refresh()
   PUMP()
RETURN NIL

FUNCTION GridButton(oGrid, cTip)
RETURN oGrid:aBtn[AScan(oGrid:aBtn, {|a| ValType(a[3]) == "C" .AND. cTip $ a[3]})][1]

FUNCTION BoxSaid(cText)
   LOCAL aBox := LASTBOX(), lSaid := .F.
   IF ValType(aBox) == "A"
      AEval(aBox, {|x| lSaid := lSaid .OR. (ValType(x) == "C" .AND. cText $ x)})
   ENDIF
RETURN lSaid

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
