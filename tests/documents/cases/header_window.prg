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
      "RETURN oDoc", ;
      "FUNCTION Activa()", ;
      "   LOCAL oDoc := DOCENC('Factura de venta', 'oFact', ''), oGrid", ;
      "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO', 'FAC_NUMERO=10')", ;
      "   oDoc:cLoad := ''", ;
      "   oDoc:Windows(0, 0, 360, 680)", ;
      "   @ 60, 10 SAY 'Número:' SIZE 80, 22 PIXEL", ;
      "   @ 60, 100 GET oDoc:oFAC_NUMERO VAR oDoc:FAC_NUMERO SIZE 80, 22 PIXEL", ;
      "   @ 90, 10 SAY 'Cliente:' SIZE 80, 22 PIXEL", ;
      "   @ 90, 100 GET oDoc:oFAC_CODCLI VAR oDoc:FAC_CODCLI SIZE 80, 22 PIXEL", ;
      "   oGrid := oDoc:GridEdit('FACTURAS_LIN', 'FAC_NUMERO', 'LIN_NUMERO', NIL, NIL, 'LIN_ITEM')", ;
      "   oGrid:aSize := {130, 10, 600, 150}", ;
      "   oGrid:cItem := 'LIN_ITEM'", ;
      "   oGrid:AddCol('LIN_ITEM')", ;
      "   oGrid:AddCol('LIN_CODPRO')", ;
      "   oGrid:AddCol('LIN_CANTID')", ;
      "   oDoc:Activate()", ;
      "RETURN oDoc"})
   // The installation's grid scripts, doing nothing here.
   AEval({"TDOCGRIDACTIVATE", "GRIDRESTORE", "DOCGRIDGOTFOCUS", "DOCGRIDLOSTFOCUS", "TDOCGRIDEND", "GRIDREFRESCA"}, ;
      {|c| WriteScript(c, {"FUNCTION Main(oGrid)", "RETURN .T."})})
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

   // Activated: a real window with its dialog, bar and grid, showing the document and its lines.
   oFac := RUNFUNC("DOCWIN", "ACTIVA")
   PUMP()
   CHECKEQ({oFac:lActivated, ISVISIBLE(oFac:oWnd:hWnd), ISVISIBLE(oFac:oDlg:hWnd)}, {.T., .T., .T.}, "Activate shows the document")
   CHECKEQ(WINDOWTEXT(oFac:oWnd:hWnd), "Factura de venta", "... browsing: the caption is the title")
   CHECKEQ(Len(oFac:aGrids[1]:aData), 3, "... its grid shows the document's lines")
   CHECKEQ(oFac:oFAC_CODCLI:VarGet(), "C002  ", "... and the fields its members")
   CHECKEQ(oFac:oBar:ClassName(), "TBAR", "... under its bar")
   SCREENSHOT(oFac:oWnd:hWnd, "document_header.png")
   oFac:LoadData(3)
   PUMP()
   CHECKEQ(WINDOWTEXT(oFac:oWnd:hWnd), "Factura de venta [Modificar]", "modify names its state in the caption")
   SCREENSHOT(oFac:oWnd:hWnd, "document_header_modify.png")
   // Left with the focus on the customer, the document gives it back there when it is in front again.
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   oFac:LostFocus()
   CHECK(oFac:oControl == oFac:oFAC_CODCLI, "LostFocus keeps the control that had the focus")
   oFac:oFAC_NUMERO:SetFocus()
   PUMP()
   oFac:GotFocus(.T.)
   PUMP()
   CHECKEQ(FOCUSED(), oFac:oFAC_CODCLI:hWnd, "GotFocus gives the focus back to it")
   oFac:Close()
   PUMP()
   CHECK(oFac:oWnd:hWnd > 0, "a document in modify does not close")
   oFac:nOption := 0
   oFac:Close()
   PUMP()
   CHECKEQ(oFac:oWnd:hWnd, 0, "... in browse it closes")
   oFrame:End()
RETURN NIL

// How many documents the module lists.
FUNCTION DocCount()
   LOCAL aList := {}
   ISFRMIDRUN("", "", aList)
RETURN Len(aList)

#include "invoices.ch"
#include "../../forms/cases/common.ch"
