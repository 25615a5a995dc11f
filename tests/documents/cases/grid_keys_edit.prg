// The keys and buttons of a real invoice's line grid, pressed as a user does: the buttons laid out
// by state without the navigation ones, I, M and E (its question answered), Ctrl+I within a second
// and a late one, keys without the right doing nothing, an urgent flag toggled with S and N and
// saved with Tab (and not saved when its validation fails), a typed value left by Esc, the Cancelar
// button leaving a refused entry unchecked, B and "+" finding lines in the find colour, and F9
// saving the document only while it is being modified. Then a grid with its own bar.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas_lin ADD lin_urgent TINYINT(1) NOT NULL DEFAULT 0")
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), OwnBar(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION SetUp(oGrid)
   oGrid:lBtnBrow := .F.
   oGrid:oHead:cPreSave := "PRESAVE"
   oGrid:aCols[1]:bWhen := ".F."
   oGrid:aCols[3]:bValid := {|| oGrid:LIN_CANTID > 0}
   oGrid:aCols[3]:cMsgValid := "Cantidad inválida"
   // Only small quantities may be urgent.
   oGrid:aCols[4]:bValid := {|| !oGrid:LIN_URGENT .OR. oGrid:LIN_CANTID <= 5}
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, oBrw, aBitmaps := {}, n, aTypes
   oFac := OpenInvoiceWindow(oFrame, {|o| SetUp(o)}, {"LIN_ITEM", "LIN_CODPRO", "LIN_CANTID", "LIN_URGENT"})
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw

   // The buttons: no navigation ones, the print one kept; laid in a row under the grid by state.
   AEval(oGrid:aBtn, {|a| AAdd(aBitmaps, Upper(AllTrim(a[2])))})
   CHECK(AScan(aBitmaps, "XTOP2.BMP") == 0 .AND. AScan(aBitmaps, "XFIN2.BMP") == 0 .AND. AScan(aBitmaps, "XSIG2.BMP") == 0 .AND. ;
         AScan(aBitmaps, "XANT2.BMP") == 0, "without lBtnBrow the four navigation buttons are gone")
   CHECK(AScan(aBitmaps, "XPRINT.BMP") > 0, "... and the print button stays")
   CHECKEQ(ShownButtons(oGrid), {"Inc", "Con", "Mod", "Eli", "Bus"}, "browsing lines shows the browse buttons")
   CHECKEQ({oGrid:aBtn[1][1]:nTop, oGrid:aBtn[2][1]:nLeft - oGrid:aBtn[1][1]:nLeft}, {oBrw:nBottom + 1, 34}, ;
           "in a row right under the grid")
   CHECKEQ(Eval(oBrw:aCols[4]:bBmpData), 2, "a logical column shows a check mark, red for false")

   // Keys without the right do nothing.
   oGrid:lInc := .F.
   oGrid:lMod := .F.
   oGrid:lEli := .F.
   TYPE("i")
   KEY(17)
   KEY(73, 2)
   TYPE("m")
   TYPE("e")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount()}, {0, 3}, "without the rights I, Ctrl+I, M and E do nothing")
   oGrid:lInc := .T.
   oGrid:lMod := .T.
   oGrid:lEli := .T.

   // Ctrl and I within a second include a line; a late I only ends the chord.
   KEY(17)
   Pause(1.2)
   KEY(73)
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount(), oGrid:cKey}, {0, 3, ""}, "an I a second after Ctrl does nothing")
   KEY(17)
   KEY(73, 2)
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount()}, {1, 4}, "Ctrl and I within a second include a line")
   CHECKEQ(ShownButtons(oGrid), {"Gra", "Esc"}, "editing shows Salvar and Cancelar")
   ClickButton(oGrid, "Esc")
   CHECKEQ({oGrid:nOption, oGrid:RecCount()}, {0, 3}, "Cancelar leaves the new line")

   // M opens a line; S and N toggle its urgent flag; Tab validates and saves it.
   oGrid:Goto(2)
   TYPE("m")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:nLineGet}, {3, 2}, "M opens the current line")
   KEY(39)
   KEY(39)
   PUMP()
   TypeCell("3")
   CHECKEQ({oBrw:nColSel, oBrw:aArrayData[2][3]}, {4, 3}, "the quantity is taken and the edit moves to the flag")
   KEY(83)
   PUMP()
   CHECKEQ(oBrw:aArrayData[2][4], .T., "S toggles the flag on")
   CHECKEQ(Eval(oBrw:aCols[4]:bBmpData), 1, "... and its check mark turns green")
   KEY(78)
   PUMP()
   CHECKEQ(oBrw:aArrayData[2][4], .F., "N toggles it off")
   KEY(83)
   PUMP()
   KEY(9)
   PUMP()
   CHECKEQ({oGrid:nOption, ServerRows("SELECT lin_cantid, lin_urgent FROM facturas_lin WHERE lin_numero=10 AND lin_item=2")}, ;
           {0, {"3.00|.T."}}, "Tab validates the flag and saves the line")

   // A flag that its validation refuses: S leaves it off, and a refused flag is not saved.
   oGrid:Goto(1)
   TYPE("m")
   PUMP()
   KEY(39)
   KEY(39)
   PUMP()
   TypeCell("9")
   KEY(83)
   PUMP()
   CHECKEQ(oBrw:aArrayData[1][4], .F., "S on a flag its validation refuses leaves it off")
   oGrid:Set("LIN_URGENT", .T., .T.)
   KEY(9)
   PUMP()
   CHECKEQ({oGrid:nOption, ServerRows("SELECT lin_cantid, lin_urgent FROM facturas_lin WHERE lin_numero=10 AND lin_item=1")}, ;
           {3, {"3.00|.F."}}, "a flag that fails its validation is not saved, and the line stays open")
   ClickButton(oGrid, "Esc")
   CHECKEQ({oGrid:nOption, oBrw:aArrayData[1][3], oBrw:aArrayData[1][4]}, {0, 3, .F.}, "Cancelar puts the line back")

   // Esc leaves a typed value; Cancelar leaves a refused entry without checking it.
   oGrid:Goto(3)
   TYPE("m")
   PUMP()
   KEY(39)
   KEY(39)
   PUMP()
   TYPE("5")
   PUMP()
   KEY(27)
   PUMP()
   CHECKEQ({oGrid:nOption, oBrw:aArrayData[3][3]}, {3, 1}, "Esc in the cell leaves the typed value, the line still open")
   TYPE("0")
   PUMP()
   CHECK(ValType(oBrw:aCols[3]:oEditGet) == "O", "a refused quantity is being typed")
   ClickButton(oGrid, "Esc")
   CHECKEQ({oGrid:nOption, oBrw:aArrayData[3][3], oVx:aMsg}, {0, 1, {}}, "Cancelar leaves it unchecked and puts the line back")

   // E asks first; No keeps the line, Yes deletes it.
   oGrid:Goto(3)
   BOXANSWER(7)
   TYPE("e")
   PUMP()
   CHECK("Eliminar" == LASTBOX()[2] .AND. "3" $ LASTBOX()[1], "E asks about the line: " + LASTBOX()[1])
   CHECKEQ(Len(ServerLines(10)), 3, "No keeps it")
   BOXANSWER(6)
   TYPE("e")
   PUMP()
   CHECKEQ({ServerLines(10), oGrid:RecCount()}, {{"1|P02|3.00|0.25|0.75", "2|P01|3.00|0.50|1.00"}, 2}, "Yes deletes it")

   // B finds by the selected column; "+" the next line that matches; found lines take the find colour.
   CHECKEQ(FOCUSED(), oBrw:hWnd, "the grid keeps the focus after the deletion")
   oGrid:Goto(1)
   oBrw:SelectCol(2)
   PUMP()
   TYPE("b")
   PUMP()
   CHECK(ValType(oBrw:aCols[2]:oEditGet) == "O", "B opens the product's cell for the text to find")
   TYPE("P01")
   KEY(13)
   PUMP()
   CHECKEQ({oBrw:nArrayAt, oGrid:aCols[2]:uValueFind, oGrid:nOption}, {2, "P01   ", 0}, "the line of the product found is current")
   CHECKEQ(Eval(oBrw:bClrStd)[1], oGrid:nClrFind, "... in the find colour")
   oGrid:Goto(1)
   CHECK(Eval(oBrw:bClrStd)[1] != oGrid:nClrFind, "another line keeps its colour")
   oGrid:Goto(2)
   oBrw:Refresh()
   PUMP()
   SCREENSHOT(oFac:oWnd:hWnd, "grid_find_colour.png")
   oGrid:aCols[2]:uValueFind := "P0"
   oGrid:Goto(1)
   TYPE("+")
   PUMP()
   CHECKEQ(oBrw:nArrayAt, 2, "+ goes to the next line that matches")

   // Esc in the find's editor ends the find: no cell stays in find, and a double click opens the
   // line as it does outside a find.
   oGrid:Goto(1)
   oBrw:SelectCol(2)
   PUMP()
   TYPE("b")
   PUMP()
   CHECK(ValType(oBrw:aCols[2]:oEditGet) == "O", "B opens the cell to find in again")
   KEY(27)
   PUMP()
   aTypes := {}
   AEval(oBrw:aCols, {|o| AAdd(aTypes, o:hEditType)})
   CHECKEQ({ValType(oBrw:aCols[2]:oEditGet), aTypes, FOCUSED() == oBrw:hWnd, oBrw:nArrayAt, oGrid:nOption}, ;
           {"U", {0, 0, 0, 0}, .T., 1, 0}, "Esc leaves the find: no editor, no cell in find, the grid on its line")
   CLICK(oBrw:hWnd, oBrw:ColPos(2) + 10, oBrw:HeaderHeight() + (oBrw:nRowSel - 1) * oBrw:nRowHeight + 5, .T.)
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:nLineGet}, {3, 1}, "... and a double click on it opens the line")
   ClickButton(oGrid, "Esc")
   PUMP()
   CHECKEQ({oGrid:nOption, ServerLines(10)}, {0, {"1|P02|3.00|0.25|0.75", "2|P01|3.00|0.50|1.00"}}, ;
           "Cancelar puts it back unchanged")

   // F9 saves the document while it is modified, and not once it browses. (The grid control's
   // key-down handler is called as the control calls it.)
   Eval(oBrw:bKeyDown, 120, 0, oBrw)
   PUMP()
   CHECKEQ({oVx:nSaves, oFac:nOption}, {1, 0}, "F9 from the grid saves the document being modified")
   Eval(oBrw:bKeyDown, 120, 0, oBrw)
   PUMP()
   CHECKEQ(oVx:nSaves, 1, "... and does nothing while it browses")
   CloseInvoiceWindow(oFac)
RETURN NIL

// A grid with a bar of its own under a header without one: the bar's buttons in a row, Cerrar among them.
FUNCTION OwnBar(oFrame)
   LOCAL oFac, oGrid, aShown
   oFac := OpenInvoiceWindow(oFrame, {|o| o:lBar := .T., o:oHead:lBar := .F.})
   oGrid := oFac:aGrids[1]
   CHECK(ValType(oFac:oBar) == "O" .AND. oGrid:aBtn[1][1]:oWnd == oFac:oBar, "the grid's buttons stand on its own bar")
   aShown := ShownButtons(oGrid)
   CHECK(AScan(aShown, "Fin") > 0 .AND. AScan(aShown, "<<") > 0, "the bar adds Cerrar and keeps the navigation: ")
   CHECKEQ({oGrid:aBtn[1][1]:nTop, oGrid:aBtn[2][1]:nLeft - oGrid:aBtn[1][1]:nLeft}, {3, oFac:nBtnWidth + 1}, "laid out along the bar")
   CHECKEQ(oGrid:aBtn[1][1]:cCaption, "Incluir", "a bar button without its picture shows the first word of its tooltip")
   SCREENSHOT(oFac:oWnd:hWnd, "grid_own_bar.png")
   CloseInvoiceWindow(oFac)
RETURN NIL

#include "lines_window.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
