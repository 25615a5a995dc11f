// The line grid in its window: the grid control over the lines of invoice 10, the buttons laid
// out under it by state, a line opened with the M key, and the totals in the footer.
FUNCTION Main()
   LOCAL oHead, oDlg, oGrid, oCol, aShown, n
   OpenInvoices()
   oHead := TPublic():New()
   oHead:FAC_NUMERO := 10
   oHead:nOption := 3
   oDlg := TDialog():New(0, 0, 330, 640, "Factura", , , , , , , , , .T.)
   oHead:oDlg := oDlg
   oGrid := TDOCGRID():New(oHead, "facturas_lin", "FAC_NUMERO", "LIN_NUMERO", , , "LIN_ITEM")
   oGrid:cItem := "LIN_ITEM"
   oGrid:lTotal := .T.
   oGrid:aSize := {10, 10, 600, 220}
   oGrid:AddCol("LIN_ITEM"):nWidth := 50
   oGrid:AddCol("LIN_CODPRO"):cTitle := "Producto"
   oGrid:AddCol("LIN_CANTID")
   oCol := oGrid:AddCol("LIN_MONTO")
   oCol:lTotal := .T.
   oCol:cPicture := "999,999.99"
   oGrid:Activate()
   oDlg:Activate(, , , , , .F.)
   PUMP()
   oGrid:NewJob(3)
   oGrid:nOptionOld := -1
   oGrid:AdjustBtn()
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:RecCount(), oGrid:oBrw:aArrayData[2][2]}, {0, 3, "P01   "}, "the grid control shows the three lines")
   CHECKEQ(oGrid:GetTotal("LIN_MONTO"), 1.85, "the footer column totals the amounts")
   aShown := {}
   AEval(oGrid:aBtn, {|a| IIf(VISIBLE(a[1]:hWnd), AAdd(aShown, AllTrim(a[6])), NIL)})
   CHECKEQ(aShown, {"Inc", "Con", "Mod", "Eli", "Bus", "<<", "<", ">", ">>"}, "browsing shows the browse buttons, in order")
   CHECKEQ({oGrid:aBtn[1][1]:nTop, oGrid:aBtn[2][1]:nLeft - oGrid:aBtn[1][1]:nLeft}, {230, 34}, "laid out in a row under the grid")
   aShown := oGrid:aBtn[AScan(oGrid:aBtn, {|a| "Ultimo Registro" $ a[3]})][1]
   CHECKEQ({aShown:cCaption, aShown:cToolTip}, {"Ultimo", "Ultimo Registro"}, ;
           "a button without its picture shows its tooltip's first word, the whole tooltip kept")
   SCREENSHOT(oDlg:hWnd, "grid_browsing.png")

   oGrid:oBrw:SetFocus()
   oGrid:Goto(2)
   oGrid:oBrw:Refresh()
   TYPE("m")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:LIN_ITEM, oGrid:nLineGet}, {3, 2, 2}, "M opens the current line")
   aShown := {}
   AEval(oGrid:aBtn, {|a| IIf(VISIBLE(a[1]:hWnd), AAdd(aShown, AllTrim(a[6])), NIL)})
   CHECKEQ(aShown, {"Gra", "Esc"}, "editing shows Salvar and Cancelar only")
   SCREENSHOT(oDlg:hWnd, "grid_editing.png")
   // The unsaved cell of a modified line leaves the totals when the line is cancelled.
   oGrid:oBrw:aArrayData[2][4] := 50
   oGrid:CalCols()
   CHECKEQ(oGrid:GetTotal("LIN_MONTO"), 50.85, "the cell in edit counts while the line is open")
   oGrid:Cancel(.T.)
   CHECKEQ({oGrid:nOption, oGrid:oBrw:aArrayData[2][4], oGrid:GetTotal("LIN_MONTO")}, {0, 1, 1.85}, ;
           "cancelling puts the line back and the totals with it")
   oDlg:End()
   PUMP()
RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
