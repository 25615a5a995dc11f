// Details of a document that a user or a script sees: the footer's total keeps its decimals in
// GetTotal and in the header's total; a document is there when its key is (another one with the
// same order value is not it); FindGet with .F. leaves the grid alone; a grid whose statement has a
// condition of its own reads and opens its lines; the case's own labels keep their accents.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteInvoiceScript()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, aSays := {}
   oFac := EJECUTAR("FACTURA", "FAC_NUMERO=10")
   PUMP()
   oGrid := oFac:aGrids[1]
   CHECKEQ({oFac:FAC_NUMERO, Len(oGrid:aData)}, {10, 3}, "invoice 10 with its three lines")
   CHECKEQ({Str(oGrid:GetTotal("LIN_MONTO"), 6, 2), Str(oFac:FAC_TOTAL, 6, 2), oGrid:GetTotal("LIN_MONTO") == 1.85}, ;
           {"  1.85", "  1.85", .T.}, "the footer's total keeps its decimals, in the header's total too")
   AEval(CHILDREN(oFac:oDlg:hWnd), {|a| AAdd(aSays, AllTrim(a[2]))})
   CHECK(AScan(aSays, "N" + Chr(250) + "mero:") > 0, "the number's label keeps its accent")

   // Another document with the same order value: invoice 9 is still C001, but 11 is gone.
   oFac:Primero(.T.)
   oFac:cOrderBy := "FAC_CODCLI"
   CHECKEQ(oFac:FAC_NUMERO, 11, "on invoice 11")
   OPENODBC("EMPDB"):Execute("DELETE FROM facturas WHERE fac_numero=11")
   oFac:cOrderBy := "FAC_NUMERO"
   oFac:IsData()
   CHECK(oFac:FAC_NUMERO != 11, "IsData leaves a document that is gone, though another shares its order value")

   // FindGet(oDlg, .F.): no field takes the focus, and neither does the grid.
   oGrid:oBrw:SetFocus()
   PUMP()
   oFac:oFAC_NUMERO:bWhen := {|| .F.}
   oFac:oFAC_CODCLI:bWhen := {|| .F.}
   oFac:oFAC_TOTAL:bWhen := {|| .F.}
   CHECKEQ(oFac:FindGet(NIL, .F.), NIL, "FindGet with .F. gives the grid no focus")
   CHECKEQ(ValType(oFac:FindGet()), "O", "... and without it the grid takes it")
   oFac:End()

   // A grid statement with a condition of its own: its lines are read and opened.
   MemoWrit("SCRIPT\FACTURA2.SCR", StrTran(MemoRead("SCRIPT\FACTURA.SCR"), "'LIN_NUMERO', NIL, NIL,", ;
            "'LIN_NUMERO', 'SELECT * FROM FACTURAS_LIN WHERE LIN_CANTID > 1', NIL,"))
   oFac := EJECUTAR("FACTURA2", "FAC_NUMERO=10")
   PUMP()
   oGrid := oFac:aGrids[1]
   CHECKEQ(ShownLines(oGrid), {"1|P02|3.00|0.75", "2|P01|2.00|1.00"}, "a grid statement's own condition keeps its lines")
   oFac:LoadData(3)
   oGrid:oBrw:SetFocus()
   PUMP()
   KEY(40)
   PUMP()
   TYPE("m")
   PUMP()
   CHECKEQ({oGrid:nOption, oGrid:LIN_ITEM, oGrid:LIN_CODPRO}, {3, 2, "P01   "}, "... and opens one of them")
   oGrid:CancelEdit(.F.)
   oFac:Cancel()
   oFac:End()
   oFrame:End()
RETURN NIL

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
