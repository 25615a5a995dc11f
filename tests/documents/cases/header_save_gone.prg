// A document that another workstation deletes while this one has it on the screen: F9 on its
// modification writes nothing, seals and audits nothing, and keeps the edit on the screen with
// the reason shown; Ctrl+X (Anular Registro) on it deletes nothing, audits nothing and runs no
// POSTDELETE. A document that is still there saves and voids as before.
FUNCTION Main()
   LOCAL oFrame
   OpenInvoices()
   WriteInvoiceScript()
   // The invoice's script with its delete hooks.
   MemoWrit("SCRIPT\FACTURA.SCR", MemoRead("SCRIPT\FACTURA.SCR") + "FUNCTION PREDELETE(oDoc)" + Chr(13) + Chr(10) + ;
      "RETURN .T." + Chr(13) + Chr(10) + "FUNCTION POSTDELETE(oDoc)" + Chr(13) + Chr(10) + ;
      "   oVx:nPostDeletes := oVx:nPostDeletes + 1" + Chr(13) + Chr(10) + "RETURN .T." + Chr(13) + Chr(10))
   oVx:nPostDeletes := 0
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oFac, nAudit
   oFac := EJECUTAR("FACTURA")
   PUMP()
   CHECKEQ(oFac:FAC_NUMERO, 11, "the document opens on invoice 11")
   PressKey(oFac, 77)
   CHECKEQ(oFac:nOption, 3, "M modifies it")
   TypeField(oFac:oFAC_CODCLI, "C777")
   CHECKEQ(oFac:FAC_CODCLI, "C777  ", "the customer is retyped")
   RunElsewhere("DELETE FROM empdb.facturas WHERE fac_numero=11")
   nAudit := Len(oVx:aAudit)
   BOXANSWER(1)
   PressKey(oFac, 120)
   CHECK("Registro no Existe" $ LASTBOX()[2], "F9 on a document deleted meanwhile says so: " + LASTBOX()[2])
   CHECKEQ({Len(oVx:aAudit), COUNT("facturas", "fac_numero=11")}, {nAudit, 0}, "... audits nothing and writes nothing")
   CHECKEQ({ISWINDOW(oFac:oWnd:hWnd), oFac:nOption, oFac:FAC_CODCLI}, {.T., 3, "C777  "}, "... and keeps the edit on the screen")
   SCREENSHOT(oFac:oWnd:hWnd, "TEMP\header_save_gone.png")

   // The same document back on the server: F9 saves it and audits the modification.
   RunElsewhere("INSERT INTO empdb.facturas VALUES (11, '2026-12-03', 'C001', 0.50)")
   PressKey(oFac, 120)
   CHECKEQ({oFac:nOption, ServerRows("SELECT fac_codcli FROM facturas WHERE fac_numero=11")}, {0, {"C777"}}, ;
           "F9 on a document that is there saves it")
   CHECKEQ(ATail(oVx:aAudit)[1], "DMOD", "... and audits it")

   // Voiding a document deleted meanwhile.
   RunElsewhere("DELETE FROM empdb.facturas WHERE fac_numero=11")
   nAudit := Len(oVx:aAudit)
   BOXANSWER(1)
   PressKey(oFac, 17)
   PressKey(oFac, 88, 2)
   CHECK("No es posible Borrar" $ LASTBOX()[1], "Ctrl+X on a document deleted meanwhile says so: " + LASTBOX()[1])
   CHECKEQ({Len(oVx:aAudit), oVx:nPostDeletes, oFac:FAC_NUMERO}, {nAudit, 0, 11}, "... audits nothing and runs no POSTDELETE")

   // A document that is there is voided.
   oFac:Primero(.F.)
   CHECKEQ(oFac:FAC_NUMERO, 9, "invoice 9 shown")
   PressKey(oFac, 17)
   PressKey(oFac, 88, 2)
   CHECKEQ({COUNT("facturas", "fac_numero=9"), ATail(oVx:aAudit)[1], oVx:nPostDeletes}, {0, "DELI", 1}, ;
           "Ctrl+X on a document that is there deletes and audits it")
   oFac:End()
   oFrame:End()
RETURN NIL

// A key pressed on the document's dialog; with nModifiers (2 Ctrl) it is pressed with them held.
FUNCTION PressKey(oDoc, nKey, nModifiers)
   oDoc:oDlg:SetFocus()
   PUMP()
   KEY(nKey, IIf(nModifiers == NIL, 0, nModifiers))
   PUMP()
RETURN NIL

// An entry field's text typed over: the field takes the focus, its text is selected and replaced.
FUNCTION TypeField(oGet, cText)
   oGet:SetFocus()
   PUMP()
   KEY(36)
   KEY(35, 1)
   TYPE(cText)
   KEY(9)
   PUMP()
RETURN NIL

// A statement of another workstation, on a connection of its own.
FUNCTION RunElsewhere(cSql)
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute(cSql)
   oKit:End()
RETURN NIL

#include "invoice_document.ch"
#include "invoices.ch"
#include "../../forms/cases/common.ch"
