// The keys of a whole document, each to whatever has the focus, as a user presses them:
// - a bar letter typed in an enabled header field while browsing runs its button and is not
//   typed into the field as well;
// - Esc backs out: of a line in edit (as Cancelar), of a new document whose only line is new
//   (as the document's Cancel), from a header field too, and a logical cell writes nothing for it;
// - Enter on a browsing row opens that line from the first modification on;
// - F9 starts the next invoice with the focus in its first field and a numeric item cell.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas_lin ADD lin_urgent TINYINT(1) NOT NULL DEFAULT 0")
   WriteInvoiceScript()
   // The invoice with an urgent flag on its lines, after the quantity.
   MemoWrit("SCRIPT\FACTURA.SCR", StrTran(MemoRead("SCRIPT\FACTURA.SCR"), "   oCol := oGrid:AddCol('LIN_PRECIO')", ;
            "   oCol := oGrid:AddCol('LIN_URGENT')" + Chr(13) + Chr(10) + "   oCol := oGrid:AddCol('LIN_PRECIO')"))
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oGrid, oBrw
   oFac := EJECUTAR("FACTURA")
   PUMP()
   oGrid := oFac:aGrids[1]
   oBrw := oGrid:oBrw
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {0, 11}, "the invoices open on 11, browsing")

   // I typed in the customer's field: a new invoice, its field without the I.
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   KEY(73)
   PUMP()
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, AllTrim(oFac:FAC_CODCLI), AllTrim(WINDOWTEXT(oFac:oFAC_CODCLI:hWnd))}, ;
           {1, 12, "", ""}, "I in a header field starts a new invoice and is not typed into the field")

   // Esc in a header field cancels the new invoice: back to 11, the window open.
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   KEY(27)
   PUMP()
   CHECKEQ({ISWINDOW(oFac:oWnd:hWnd), oFac:nOption, oFac:FAC_NUMERO}, {.T., 0, 11}, "Esc in a header field cancels the new invoice")

   // M typed in a field: invoice 11 modified, the field keeps its customer.
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   KEY(77)
   PUMP()
   CHECKEQ({oFac:nOption, AllTrim(oFac:FAC_CODCLI), AllTrim(WINDOWTEXT(oFac:oFAC_CODCLI:hWnd))}, {3, "C001", "C001"}, ;
           "M in a header field modifies the invoice, its field untouched")

   // Enter on the browsing line opens it; Esc on its urgent flag, toggled, backs the line out.
   oBrw:SetFocus()
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ(oGrid:nOption, 3, "Enter on a browsing row opens the line, on the first modification")
   SelectColumn(oGrid, "LIN_URGENT")
   KEY(83)
   PUMP()
   CHECKEQ(oBrw:aArrayData[1][oGrid:GetPosAt("LIN_URGENT")], .T., "S turns the urgent flag on")
   KEY(27)
   PUMP()
   CHECKEQ({oGrid:nOption, oBrw:aArrayData[1][oGrid:GetPosAt("LIN_URGENT")], ;
            ServerRows("SELECT lin_urgent FROM facturas_lin WHERE lin_numero=11")}, {0, .F., {".F."}}, ;
           "Esc on the flag backs the line out: nothing written, the flag as it was")
   CHECKEQ({ISWINDOW(oFac:oWnd:hWnd), oFac:nOption}, {.T., 3}, "... and the invoice stays in modify")
   KEY(13)
   PUMP()
   CHECKEQ(oGrid:nOption, 3, "Enter opens the line again")
   KEY(27)
   PUMP()
   CHECKEQ(oGrid:nOption, 0, "Esc on the line backs it out")
   oFac:Cancel()
   CHECKEQ(oFac:nOption, 0, "back to browse")

   // A new invoice entered by keys: Esc in its only, new line cancels the invoice.
   Press(oFac, 73)
   oBrw:SetFocus()
   PUMP()
   ToProduct(oGrid)
   TypeCell("P01")
   CHECKEQ({oFac:nOption, oGrid:nOption, ValType(oBrw:aArrayData[1][1])}, {1, 1, "N"}, "a new invoice's first line is in edit")
   // The first Esc leaves the quantity's editor, when one is open.
   KEY(27)
   PUMP()
   IF oFac:nOption == 1
      KEY(27)
      PUMP()
   ENDIF
   CHECKEQ({ISWINDOW(oFac:oWnd:hWnd), oFac:nOption, oFac:FAC_NUMERO, COUNT("facturas", "fac_numero=12")}, {.T., 0, 11, 0}, ;
           "Esc on its only line, new, cancels the invoice")

   // F9 saves an invoice and starts the next: the focus in its first field, its item numeric.
   Press(oFac, 73)
   oFac:FAC_CODCLI := "C002  "
   TypeLine(oGrid, "P01", "2")
   KEY(9) // the urgent flag, the line's last editable cell, left as it is
   PUMP()
   CHECKEQ(ServerLines(12), {"1|P01|2.00|1.00"}, "line 1 of invoice 12 is written")
   Press(oFac, 120)
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {1, 13}, "F9 saves invoice 12 and starts 13")
   CHECKEQ(FOCUSED(), oFac:oFAC_NUMERO:hWnd, "... with the focus in its first field")
   CHECKEQ({ValType(oBrw:aArrayData[1][1]), oBrw:aArrayData[1][1]}, {"N", 0}, "... and its new line's item a number")
   SCREENSHOT(oFac:oWnd:hWnd, "TEMP\document_keys_next.png")
   oFac:Cancel()
   oFac:End()
   oFrame:End()
RETURN NIL

FUNCTION SelectColumn(oGrid, cField)
   LOCAL n := 0
   DO WHILE oGrid:oBrw:nColSel != oGrid:GetPosAt(cField) .AND. n++ < 10
      KEY(IIf(oGrid:oBrw:nColSel < oGrid:GetPosAt(cField), 39, 37))
      PUMP()
   ENDDO
RETURN NIL

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
