// The document header's bar and keys, with real keys: the nine-slot rows in their order (a
// script's browse button from the fifth place, its edit button after Grabar, Cancel last), the
// buttons each state shows, Consultar and Buscar left out; Ctrl then a key within a second, Ctrl
// still held, runs the chord's button, a late key does nothing, Ctrl+X voids and does not close;
// F9 and "G" save only while a document is included or modified; Cancel hidden once a line made
// the edit final; ListBrw over a lookup file.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteScript("DOCBAR", {"#include 'SCREENS.CH'", "FUNCTION Main(lView, lFind)", ;
      "   LOCAL oDoc := DOCENC('Factura', 'oFact', '')", ;
      "   oDoc:lView := lView", ;
      "   oDoc:lFind := lFind", ;
      "   oDoc:cPreSave := 'PRESAVE'", ;
      "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO')", ;
      "   oDoc:Windows(0, 0, 300, 860)", ;
      "   @ 60, 100 GET oDoc:oFAC_NUMERO VAR oDoc:FAC_NUMERO OF oDoc:oDlg SIZE 80, 22 PIXEL", ;
      "   @ 90, 100 GET oDoc:oFAC_CODCLI VAR oDoc:FAC_CODCLI OF oDoc:oDlg SIZE 80, 22 PIXEL", ;
      "   oDoc:AddBtn('xExtra.bmp', 'Extra', NIL, 'oVx:nExtra := oVx:nExtra + 1', 'Z', NIL, 1790)", ;
      "   oDoc:AddBtnEdit('xNota.bmp', 'Nota', 'oDoc:nOption!=0', 'oVx:nNota := oVx:nNota + 1', 'N')", ;
      "   oDoc:Activate()", ;
      "RETURN oDoc", ;
      "FUNCTION LOAD(oDoc)", "RETURN .T.", ;
      "FUNCTION CANCEL(oDoc, lRun)", "RETURN .T.", ;
      "FUNCTION PRESAVE(oDoc, lSave)", "   oVx:nPreSaves := oVx:nPreSaves + 1", "RETURN oVx:uPreSave", ;
      "FUNCTION PREDELETE(oDoc)", "   oVx:nVoids := oVx:nVoids + 1", "RETURN .F."})
   // The installation's function-key script, which every F9 runs before the form sees it.
   WriteScript("RUNKEY", {"FUNCTION Main(nKey)", "   oVx:nRunKeys := oVx:nRunKeys + 1", "RETURN .T."})
   oVx:nRunKeys := 0
   oVx:nExtra := 0
   oVx:nNota := 0
   oVx:nPreSaves := 0
   oVx:nVoids := 0
   oVx:uPreSave := .F.
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, aNames := {}, nAt
   oFac := EJECUTAR("DOCBAR", .T., .T.)
   PUMP()
   AEval(oFac:aBtn, {|a| AAdd(aNames, a[7])})
   CHECKEQ(aNames, {"NEW", "VIEW", "EDIT", "FIND", "OTHER", "DEL", "PRINT", "BTN_INI", "BTN_SIG", "BTN_ANT", ;
                    "BTN_FIN", "EXIT", "SAVE", "OTHER", "CANCEL"}, "the bar's rows, the script's in place and Cancel last")
   CHECK(AScan(oFac:aBtn, {|a| Len(a) != 9}) == 0, "every row has its nine slots")
   CHECKEQ({oFac:aBtn[5][8], AllTrim(oFac:aBtn[5][9]), oFac:aBtn[14][8]}, {"Z", "1790", "N"}, "... with the script's letter and chord")
   CHECKEQ(oFac:FAC_NUMERO, 11, "the document opens on the last invoice")
   CHECKEQ(ShownRows(oFac), {"NEW", "VIEW", "EDIT", "FIND", "OTHER", "DEL", "PRINT", "BTN_INI", "BTN_SIG", "BTN_ANT", ;
                         "BTN_FIN", "EXIT"}, "browse shows the browse buttons")
   SCREENSHOT(oFac:oWnd:hWnd, "TEMP\header_bar_browse.png")

   // Shift+< and Ctrl+> walk; Ctrl then I includes; Ctrl then C cancels.
   Press(oFac, 16)
   Press(oFac, 188, 1)
   CHECKEQ(oFac:FAC_NUMERO, 10, "Shift then < goes back a document")
   Press(oFac, 17)
   Press(oFac, 190, 2)
   CHECKEQ(oFac:FAC_NUMERO, 11, "Ctrl then > goes to the last")
   Press(oFac, 17)
   Press(oFac, 73, 2)
   CHECKEQ(oFac:nOption, 1, "Ctrl then I within a second includes")
   CHECKEQ(ShownRows(oFac), {"SAVE", "OTHER", "CANCEL"}, "include shows Grabar, the script's edit button and Cancel")
   SCREENSHOT(oFac:oWnd:hWnd, "TEMP\header_bar_include.png")
   Press(oFac, 71)
   CHECKEQ({oFac:nOption, oVx:nPreSaves}, {1, 0}, "a letter does nothing outside browse")
   Press(oFac, 120)
   CHECKEQ({oFac:nOption, oVx:nPreSaves}, {1, 1}, "F9 in include saves, and a refusing pre-save keeps the document")
   oVx:uPreSave := NIL
   Press(oFac, 120)
   CHECKEQ({oFac:nOption, oVx:nPreSaves}, {1, 2}, "... a pre-save that answers NIL refuses too")
   oFac:BtnCancelOff()
   CHECK(AScan(ShownRows(oFac), "CANCEL") == 0, "BtnCancelOff takes Cancel off this document")
   Press(oFac, 17)
   Press(oFac, 67, 2)
   CHECKEQ(oFac:nOption, 1, "... and its chord with it")
   oFac:lCancelOff := .F.
   oFac:BtnPaint()
   Press(oFac, 17)
   Press(oFac, 67, 2)
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {0, 11}, "Ctrl then C cancels back to the document shown before")

   // A late key only ends the chord.
   Press(oFac, 17)
   Pause(1.2)
   Press(oFac, 73)
   CHECKEQ({oFac:nOption, oFac:cKey}, {0, ""}, "a key a second after Ctrl does nothing")
   Press(oFac, 73)
   CHECKEQ(oFac:nOption, 1, "the letter I alone includes in browse")
   oFac:Cancel()

   // F9, G and the save chord in browse and in find save nothing.
   oVx:nPreSaves := 0
   Press(oFac, 120)
   Press(oFac, 71)
   Press(oFac, 17)
   Press(oFac, 71, 2)
   CHECKEQ({oVx:nPreSaves, oFac:nOption}, {0, 0}, "F9, G and Ctrl+G in browse save nothing")
   oFac:Find()
   Press(oFac, 120)
   CHECKEQ({oVx:nPreSaves, oFac:nOption}, {0, 5}, "F9 in find saves nothing")
   oFac:CancelFind()
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {0, 11}, "CancelFind gives the document back")

   // Ctrl+X voids (the first row of that chord) and does not close.
   Press(oFac, 17)
   Press(oFac, 88, 2)
   CHECKEQ({oVx:nVoids, ISWINDOW(oFac:oWnd:hWnd)}, {1, .T.}, "Ctrl then X runs Anular Registro, not Salir")
   Press(oFac, 17)
   Press(oFac, 90, 2)
   CHECKEQ(oVx:nExtra, 1, "a script's chord runs its button")

   // A list over a lookup file: the row chosen becomes the document.
   MemoWrit("FORMS\FACLIST.BRW", "TITLE:=Facturas" + Chr(13) + Chr(10) + "TABLE:=FACTURAS" + Chr(13) + Chr(10) + ;
            "ORDER BY:=fac_numero" + Chr(13) + Chr(10) + "COL01_HEADER:=Numero" + Chr(13) + Chr(10) + ;
            "COL01_FIELD:=fac_numero" + Chr(13) + Chr(10) + "COL02_HEADER:=Cliente" + Chr(13) + Chr(10) + ;
            "COL02_FIELD:=fac_codcli" + Chr(13) + Chr(10))
   oFac:cList := "FACLIST"
   oVx:oVxBrw := NIL
   LATER({|| EnterFirst()}, 30)
   CHECKEQ(oFac:ListBrw(), .T., "ListBrw answers that a document was chosen")
   CHECKEQ({oFac:FAC_NUMERO, oFac:nRecno}, {9, 1}, "... and shows it, counted")
   oFac:End()

   // Without lView and lFind there is no Consultar and no Buscar.
   oFac := EJECUTAR("DOCBAR", .F., .F.)
   PUMP()
   aNames := {}
   AEval(oFac:aBtn, {|a| AAdd(aNames, a[7])})
   CHECK(AScan(aNames, "VIEW") == 0 .AND. AScan(aNames, "FIND") == 0 .AND. aNames[5] == "OTHER", ;
         "lView and lFind false leave out Consultar and Buscar")
   oFac:End()
   oFrame:End()
RETURN NIL

// The names of the rows whose buttons show now.
FUNCTION ShownRows(oDoc)
   LOCAL aNames := {}
   PUMP()
   AEval(oDoc:aBtn, {|a| IIf(VISIBLE(a[1]:hWnd), AAdd(aNames, a[7]), NIL)})
RETURN aNames

// A key pressed on the dialog; with nModifiers (1 Shift, 2 Ctrl) it is pressed with them held.
FUNCTION Press(oDoc, nKey, nModifiers)
   oDoc:oDlg:SetFocus()
   PUMP()
   KEY(nKey, IIf(nModifiers == NIL, 0, nModifiers))
   PUMP()
RETURN NIL

FUNCTION Pause(nSeconds)
   LOCAL nEnd := Seconds() + nSeconds
   DO WHILE Seconds() < nEnd
      PUMP()
   ENDDO
RETURN NIL

// Enter on the first row of the lookup, once it shows.
FUNCTION EnterFirst()
   IF ValType(oVx:oVxBrw) != "O" .OR. oVx:oVxBrw:oDlg == NIL .OR. !ISWINDOW(oVx:oVxBrw:oDlg:hWnd)
      LATER({|| EnterFirst()}, 30)
      RETURN NIL
   ENDIF
   PUMP()
   KEY(13)
RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
