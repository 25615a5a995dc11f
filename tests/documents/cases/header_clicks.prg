// The document's bar by mouse, and its keys from where the focus really is: Anterior, Siguiente,
// Modificar, Grabar, Incluir and Cancelar clicked; a new document starts in its first field, also
// when it opens on an empty scope; Ctrl used up by an entry field (Ctrl+V) leaves the next letter
// as text, while Ctrl held with I includes; F9 from a field saves and runs the key script once;
// an after-load hook that refuses leaves the bar of the state kept; the automatic include after
// the last document is deleted keeps to the include right.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteScript("DOCCLICK", {"#include 'SCREENS.CH'", "FUNCTION Main(cWhere, cScope)", ;
      "   LOCAL oDoc := DOCENC('Factura', 'oFact', '')", ;
      "   oDoc:cAfterLoad := 'AFTERLOAD'", ;
      "   IIf(cScope == NIL, NIL, oDoc:cScope := cScope)", ;
      "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO', cWhere)", ;
      "   oDoc:SetIncremental('FAC_NUMERO')", ;
      "   oDoc:Windows(0, 0, 300, 860)", ;
      "   @ 60, 100 GET oDoc:oFAC_NUMERO VAR oDoc:FAC_NUMERO OF oDoc:oDlg SIZE 80, 22 PIXEL", ;
      "   @ 90, 100 GET oDoc:oFAC_CODCLI VAR oDoc:FAC_CODCLI OF oDoc:oDlg SIZE 80, 22 PIXEL", ;
      "   oDoc:Activate()", ;
      "RETURN oDoc", ;
      "FUNCTION LOAD(oDoc)", "RETURN .T.", ;
      "FUNCTION AFTERLOAD(oDoc)", "RETURN oVx:lAfterLoad", ;
      "FUNCTION CANCEL(oDoc, lRun)", "   oVx:nCancels := oVx:nCancels + 1", "RETURN .T.", ;
      "FUNCTION PREDELETE(oDoc)", "RETURN .T."})
   WriteScript("RUNKEY", {"FUNCTION Main(nKey)", "   oVx:nRunKeys := oVx:nRunKeys + 1", "RETURN .T."})
   oVx:nRunKeys := 0
   oVx:nCancels := 0
   oVx:lAfterLoad := .T.
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac
   oFac := EJECUTAR("DOCCLICK")
   PUMP()
   CHECKEQ(oFac:FAC_NUMERO, 11, "the document opens on the last invoice")

   // Every button works by mouse, for this document.
   ClickBtn(oFac, "BTN_SIG")
   CHECKEQ(oFac:FAC_NUMERO, 10, "a click on Anterior goes back a document")
   ClickBtn(oFac, "BTN_ANT")
   CHECKEQ(oFac:FAC_NUMERO, 11, "a click on Siguiente goes forward")
   ClickBtn(oFac, "EDIT")
   CHECKEQ(oFac:nOption, 3, "a click on Modificar modifies")
   CHECKEQ(FOCUSED(), oFac:oFAC_NUMERO:hWnd, "... with the focus in the first field")

   // Ctrl used up by the field: the letter typed next is text. Ctrl held makes a chord.
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   KEY(17)
   KEY(86, 2)
   KEY(67)
   PUMP()
   CHECKEQ({oFac:nOption, oVx:nCancels}, {3, 0}, "Ctrl+V in a field and then c types, and does not cancel")
   oFac:oFAC_CODCLI:VarPut("C005  ")
   oFac:oFAC_CODCLI:Refresh()
   ClickBtn(oFac, "SAVE")
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {0, 11}, "a click on Grabar saves and goes back to browse")
   CHECKEQ(ServerRows("SELECT fac_codcli FROM facturas WHERE fac_numero=11"), {"C005"}, "... writing the field")

   // F9 from a field saves once, and the installation's key script runs once.
   ClickBtn(oFac, "EDIT")
   oFac:oFAC_CODCLI:SetFocus()
   PUMP()
   oFac:oFAC_CODCLI:VarPut("C006  ")
   oVx:nRunKeys := 0
   KEY(120)
   PUMP()
   CHECKEQ({oFac:nOption, oVx:nRunKeys}, {0, 1}, "F9 from a field saves, and the key script runs once")
   CHECKEQ(ServerRows("SELECT fac_codcli FROM facturas WHERE fac_numero=11"), {"C006"}, "... writing the field")

   // Incluir and Cancelar by mouse; Ctrl held and I includes; Ctrl let go and c does nothing.
   ClickBtn(oFac, "NEW")
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {1, 12}, "a click on Incluir starts a new document")
   CHECKEQ(FOCUSED(), oFac:oFAC_NUMERO:hWnd, "... in its first field")
   oVx:nCancels := 0
   ClickBtn(oFac, "CANCEL")
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO, oVx:nCancels}, {0, 11, 1}, "a click on Cancelar goes back to the document")
   Press(oFac, 17)
   Press(oFac, 73, 2)
   CHECKEQ(oFac:nOption, 1, "Ctrl held and I includes")
   Press(oFac, 17)
   Press(oFac, 67)
   CHECKEQ(oFac:nOption, 1, "Ctrl let go and then c does not cancel")
   Press(oFac, 17)
   Press(oFac, 67, 2)
   CHECKEQ(oFac:nOption, 0, "Ctrl held and C cancels")

   // An after-load hook that refuses keeps the state, and the bar with it.
   oVx:lAfterLoad := .F.
   ClickBtn(oFac, "EDIT")
   oVx:lAfterLoad := .T.
   CHECKEQ(oFac:nOption, 0, "a refusing after-load hook keeps browse")
   CHECK(VISIBLE(Btn(oFac, "NEW"):hWnd) .AND. !VISIBLE(Btn(oFac, "SAVE"):hWnd), "... and the browse bar")
   oFac:End()

   // A new document on an empty scope starts in its first field.
   oFac := EJECUTAR("DOCCLICK", NIL, "FAC_CODCLI='C099'")
   PUMP()
   CHECKEQ({oFac:nOption, oFac:lAutoInc}, {1, .T.}, "an empty scope opens a new document")
   CHECKEQ(FOCUSED(), oFac:oFAC_NUMERO:hWnd, "... with the focus in its first field")
   oFac:End()

   // Deleting the last document of the scope starts a new one only with the include right.
   oFac := EJECUTAR("DOCCLICK", NIL, "FAC_CODCLI='C002'")
   PUMP()
   CHECKEQ(oFac:FAC_NUMERO, 10, "the scope holds invoice 10 alone")
   oFac:lInc := .F.
   ClickBtn(oFac, "DEL")
   CHECKEQ({COUNT("facturas", "fac_numero=10"), oFac:nOption}, {0, 0}, "without the include right the delete starts no new document")
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas VALUES (10, '2026-12-02', 'C002', 1.85)")
   oFac:Primero(.T.)
   oFac:lInc := .T.
   oFac:BtnPaint()
   ClickBtn(oFac, "DEL")
   CHECKEQ({COUNT("facturas", "fac_numero=10"), oFac:nOption}, {0, 1}, "with it the delete starts a new document")
   oFac:End()
   oFrame:End()
RETURN NIL

FUNCTION Btn(oDoc, cName)
RETURN oDoc:aBtn[AScan(oDoc:aBtn, {|a| a[7] == cName})][1]

// A real click in the middle of the named bar button.
FUNCTION ClickBtn(oDoc, cName)
   LOCAL oBtn := Btn(oDoc, cName)
   PUMP()
   CHECK(VISIBLE(oBtn:hWnd) .AND. ENABLED(oBtn:hWnd), cName + " shows, enabled, to be clicked")
   CLICK(oBtn:hWnd, 20, 20, .F.)
   PUMP()
RETURN NIL

FUNCTION Press(oDoc, nKey, nModifiers)
   oDoc:oDlg:SetFocus()
   PUMP()
   KEY(nKey, IIf(nModifiers == NIL, 0, nModifiers))
   PUMP()
RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
