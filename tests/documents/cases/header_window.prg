// The document header's window: an MDI child of the frame with its dialog, which takes the controls
// the script adds; a label through Say; End closes the window and the document leaves the list.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteScript("DOCWIN", {"#include 'SCREENS.CH'", "FUNCTION Main()", ;
      "   LOCAL oDoc := DOCENC('Factura de venta', 'oFact', '')", ;
      "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO', 'FAC_NUMERO=10')", ;
      "   oDoc:Windows(0, 0, 320, 640)", ;
      "   @ 10, 10 SAY 'Número:' OF oDoc:oDlg SIZE 80, 22 PIXEL", ;
      "   @ 10, 100 GET oDoc:oFAC_NUMERO VAR oDoc:FAC_NUMERO OF oDoc:oDlg SIZE 80, 22 PIXEL", ;
      "   @ 40, 100 GET oDoc:oFAC_CODCLI VAR oDoc:FAC_CODCLI SIZE 80, 22 PIXEL", ;
      "RETURN oDoc"})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, oLabel, nDocs
   oFac := EJECUTAR("DOCWIN")
   CHECKEQ({oFac:oWnd:ClassName(), oFac:oDlg:ClassName(), oFac:nTop, oFac:nWidth}, {"TMDICHILD", "TDIALOG", 0, 640}, ;
           "Windows makes an MDI child with its dialog and keeps the place")
   CHECK(oFac:oWnd:oWnd == oFrame, "... a child of the frame")
   CHECKEQ(oFac:oFAC_CODCLI:oWnd, oFac:oDlg, "the dialog is the default parent of the controls the script adds")
   CHECKEQ(oFac:oDlg:Cargo, {0, 0, 640, 320}, "the dialog keeps the window's place")
   oLabel := oFac:Say(70, 10, "Cliente", NIL, NIL, NIL, 120, 20)
   CHECKEQ({oLabel:ClassName(), oLabel:oWnd}, {"TSAY", oFac:oDlg}, "Say puts a label on the dialog")
   oFac:SetValue(oLabel, "Cliente C002")
   oFac:SetValue("FAC_CODCLI", "C001  ")
   CHECKEQ(oFac:FAC_CODCLI, "C001  ", "SetValue sets the member")
   nDocs := DocCount()
   oFac:End()
   PUMP()
   CHECKEQ({oFac:oWnd:hWnd, DocCount()}, {0, nDocs - 1}, "End closes the window and the document leaves the list")
   oFac:End()
   CHECKEQ(DocCount(), nDocs - 1, "... once")
   oFrame:End()
RETURN NIL

// How many documents the module lists.
FUNCTION DocCount()
   LOCAL aList := {}
   ISFRMIDRUN("", "", aList)
RETURN Len(aList)

#include "invoices.ch"
#include "../../forms/cases/common.ch"
