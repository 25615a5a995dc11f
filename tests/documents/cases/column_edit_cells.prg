// The columns of a real invoice's line grid, edited with real keys: the footer that counts the
// lines, the product chosen from a drop-down list of items, a product already on the invoice
// refused by the line key, a refused quantity retyped after its message (shown once), a lot
// number zero-padded, the amount computed after the price, columns that cannot be edited skipped,
// and the next line carrying the price and taking the quantity's default; then a lot whose list
// has one item, a default block, and text put into a numeric column.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   // A lot number of five characters on every line.
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas_lin ADD lin_lote CHAR(5) NOT NULL DEFAULT ''")
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION SetUp(oGrid)
   LOCAL oItem := oGrid:aCols[1], oCod := oGrid:aCols[2], oCan := oGrid:aCols[3], oPre := oGrid:aCols[4]
   LOCAL oLote := oGrid:aCols[5], oMon := oGrid:aCols[6]
   oGrid:nMaxItems := 20
   oItem:bWhen := ".F."
   oItem:lItems := .T.
   oCod:cTitle := "Producto"
   oCod:aItems := {"P01 Tornillo", "P02 Tuerca", "P03 Arandela", "P04 Clavo"}
   oCod:aItemsData := {"P01", "P02", "P03", "P04"}
   oCod:lPrimary := .T.
   oCod:nWidth := 150
   oCan:uDefault := 1
   oCan:bValid := {|| oGrid:LIN_CANTID > 0}
   oCan:cMsgValid := "Cantidad inválida"
   oPre:lRepeat := .T.
   oPre:bPostEdit := "oGrid:ColCalc('LIN_MONTO')"
   oLote:lZero := .T.
   oMon:bWhen := ".F."
   oMon:bCalc := "oGrid:LIN_CANTID * oGrid:LIN_PRECIO"
   oMon:cPicture := "999,999.99"
   oMon:lTotal := .T.
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, oBrw, oCod, oCan, oPre, oLote, aRow
   oFac := OpenInvoiceWindow(oFrame, {|o| SetUp(o)}, {"LIN_ITEM", "LIN_CODPRO", "LIN_CANTID", "LIN_PRECIO", "LIN_LOTE", "LIN_MONTO"})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw
   oCod := oGrid:aCols[2]
   oCan := oGrid:aCols[3]
   oPre := oGrid:aCols[4]
   oLote := oGrid:aCols[5]
   CHECKEQ({oFac:nOption, oGrid:nOption, oGrid:RecCount()}, {3, 0, 3}, "the invoice is in modify and its three lines browse")
   CHECKEQ(oBrw:aCols[1]:cFooter, "Items:3/20", "the item column's footer counts the lines against the most allowed")
   CHECKEQ(oBrw:aCols[6]:cFooter, Transform(1.85, "999,999.99"), "the amount column totals")
   CHECKEQ({oBrw:aArrayData[1][2], oGrid:aDataQuery[1][3]}, {"P02 Tuerca", "P02   "}, "a stored code shows as the item that begins with it")

   // I starts a line: the item cannot be edited, the product offers its items.
   TYPE("i")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount(), oGrid:nLineGet}, {1, 4, 4}, "I starts a fourth line")
   CHECKEQ({oGrid:aCols[1]:When(), oCod:When()}, {.F., .T.}, "a bWhen given as text decides: the item is not edited")
   CHECKEQ({oBrw:aCols[2]:nEditType, oBrw:aCols[2]:aEditListTxt, oBrw:aCols[2]:aEditListBound}, ;
           {2, {"P01 Tornillo", "P02 Tuerca", "P03 Arandela", "P04 Clavo"}, {"P01", "P02", "P03", "P04"}}, ;
           "the items make the product's cell a list of their texts storing their codes")
   CHECKEQ({oBrw:aArrayData[4][2], oBrw:aArrayData[4][3]}, {"P01", 1}, "an empty product takes the first code; the quantity its default")
   KEY(39)
   PUMP()
   KEY(13)
   PUMP()
   CHECK(ValType(oBrw:aCols[2]:oEditLbx) == "O", "Enter on the product drops its list down")
   KEY(40)
   PUMP()
   SCREENSHOT(oFac:oWnd:hWnd, "line_dropdown.png")
   // P02 is on the invoice already: the line key refuses it.
   BOXANSWER(1)
   KEY(13)
   PUMP()
   CHECK("Registro" $ LASTBOX()[1] .AND. "LIN_CODPRO='P02'" $ LASTBOX()[1] .AND. "ya Existe" $ LASTBOX()[1], ;
         "a product already on the invoice is refused: " + LASTBOX()[1])
   CHECKEQ({oBrw:nColSel, oGrid:nOption}, {2, 1}, "... and the edit stays on the product")
   KEY(13)
   PUMP()
   KEY(40)
   KEY(40)
   KEY(40)
   KEY(13)
   PUMP()
   CHECKEQ({oBrw:aArrayData[4][2], oGrid:LIN_CODPRO, oBrw:nColSel}, {"P04", "P04", 3}, "a new product is taken and the edit moves to the quantity")

   // A refused quantity: its message once, the value retyped.
   TypeCell("0")
   CHECKEQ({oVx:aMsg, oBrw:nColSel, oCan:lRunValid}, {{"Cantidad inválida"}, 3, .F.}, "a refused quantity shows its message once and stays")
   TypeCell("4")
   CHECKEQ({oBrw:aArrayData[4][3], oGrid:LIN_CANTID, oBrw:nColSel, Len(oVx:aMsg)}, {4, 4, 4, 1}, "the retyped quantity is taken")
   TypeCell("2")
   CHECKEQ({oBrw:aArrayData[4][4], oBrw:aArrayData[4][6], oBrw:nColSel}, {2, 8, 5}, "the price, and its post-edit computes the amount")
   TypeCell("42")
   CHECKEQ(ServerLines(10), {"1|P02|3.00|0.25|0.75", "2|P01|2.00|0.50|1.00", "3|P03|1.00|0.10|0.10", "4|P04|4.00|2.00|8.00"}, ;
           "the lot ends the line (the amount is not edited): it is saved")
   CHECKEQ(ServerRows("SELECT lin_lote FROM facturas_lin WHERE lin_numero=10 AND lin_item=4"), {"00042"}, ;
           "a lot typed as 42 in a five-character cell is stored as 00042")

   // The next line starts by itself: the price repeats, the quantity takes its default.
   CHECKEQ({oGrid:nOption, oGrid:RecCount()}, {1, 5}, "the next line starts")
   aRow := oBrw:aArrayData[5]
   CHECKEQ({aRow[3], aRow[4], aRow[5]}, {1, 2, Space(5)}, "a repeating price carries the line before's; the quantity its default")
   CHECKEQ(oBrw:aCols[1]:cFooter, "Items:5/20", "the footer counts the lines, the one that started by itself too")
   ClickButton(oGrid, "Esc")
   CHECKEQ({oGrid:nOption, oGrid:RecCount()}, {0, 4}, "Cancelar leaves the new line")

   // A lot with one item never edits and shows it; a default block; text in a numeric column.
   oLote:lZero := .F.
   oLote:aItems := {"LT-01"}
   oCan:uDefault := {|n| n + 5}
   TYPE("I")
   PUMP()
   aRow := oBrw:aArrayData[5]
   CHECKEQ({aRow[5], oLote:When(), aRow[3]}, {"LT-01", .F., 5}, "one item fills the empty cell and is not edited; a default block gets the emptied value")
   oGrid:Set("LIN_CODPRO", "P03", .T.)
   oBrw:SelectCol(3)
   CHECK(oCan:PostEdit(oBrw:aCols[3], "7"), "text posted to the quantity is accepted")
   CHECKEQ({oBrw:aArrayData[5][3], oGrid:LIN_CANTID, oBrw:nColSel}, {7, 7, 4}, "... as its number")
   TypeCell("3")
   CHECKEQ({oBrw:aArrayData[5][6], ATail(ServerLines(10)), oGrid:nOption, oGrid:RecCount()}, {21, "5|P03|7.00|3.00|21.00", 1, 6}, ;
           "after the price the lot, which cannot be edited, is skipped: the line is saved and the next begins")
   CHECKEQ(ServerRows("SELECT lin_lote FROM facturas_lin WHERE lin_numero=10 AND lin_item=5"), {"LT-01"}, "with the lot's one item")
   CloseInvoiceWindow(oFac)
RETURN NIL

#include "lines_window.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
