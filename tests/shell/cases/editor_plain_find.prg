// Find and replace in the plain editor (oVx:lMenuXP off): " Buscar  " keeps to letter case, whole
// words and the direction as the rich editor does, and " Reemplazar Todo   " makes one pass over
// the text, even when the new text holds the one searched for.

FUNCTION Main()
   EditorCompany({{"PLANO", "Plano", Lines({"FUNCTION Main()", "   LOCAL Uno := 1, unos := 2, uno := 3", "RETURN uno + Uno"})}})
   oVx:lMenuXP := .F.
   InFrame({|o| Exercise(o)})
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oWnd, oEd, oDlg

   oWnd := VXXBASEEDIT(3, "PLANO")
   oEd := oWnd:Cargo[5]
   CHECKEQ(oEd:ClassName(), "TMULTIGET", "the editor is the plain one")
   oVx:RtfcFind := PadR("uno", 50)
   oVx:RtfcRepl := PadR("(uno)", 50)
   oVx:RtfnDir := 1
   oVx:RtflCase := .T.
   oVx:RtflWord := .T.
   oEd:SetFocus()
   KEY(36, 2)
   CLICK(BarButton(oWnd, "Buscar Texto"):hWnd, 5, 5)
   PUMP()
   oDlg := oVx:oDlgFind
   SCREENSHOT(oDlg:hWnd, "editor_plain_find.png")
   // {selection, line} after each " Buscar  ": "Uno" and "unos" are passed over, and the search
   // stops at the end of the text.
   CHECKEQ(Hits(oDlg, oEd, 3), {{"uno", 2}, {"uno", 3}, {"uno", 3}}, ;
           "forward: only the whole words of the same case, up to the end")
   oVx:RtfnDir := 2
   oEd:SetFocus()
   KEY(35, 2)
   CHECKEQ(Hits(oDlg, oEd, 2), {{"uno", 3}, {"uno", 2}}, "backward from the end")
   oVx:RtflCase := .F.
   oVx:RtflWord := .F.
   oVx:RtfnDir := 1
   oEd:SetFocus()
   KEY(36, 2)
   CHECKEQ(Hits(oDlg, oEd, 2), {{"Uno", 2}, {"uno", 2}}, "without case or whole words every hit counts")
   oDlg:End()
   PUMP()

   oVx:RtflCase := .T.
   oVx:RtflWord := .T.
   oEd:SetFocus()
   KEY(36, 2)
   CLICK(BarButton(oWnd, "Reemplazar"):hWnd, 5, 5)
   PUMP()
   oDlg := oVx:oDlgFind
   CLICK(DlgButton(oDlg, " Reemplazar Todo   "):hWnd, 5, 5)
   PUMP()
   CHECKEQ(oEd:GetText(), Lines({"FUNCTION Main()", "   LOCAL Uno := 1, unos := 2, (uno) := 3", "RETURN (uno) + Uno"}), ;
           "Reemplazar Todo replaces each hit once")
   oDlg:End()
   PUMP()
   BOXANSWER(7)
   oWnd:End()
   PUMP()
RETURN NIL

// Clicks " Buscar  " n times: {selected text, line} after each.
FUNCTION Hits(oDlg, oEd, n)
   LOCAL aOut := {}, i
   FOR i := 1 TO n
      CLICK(DlgButton(oDlg, " Buscar  "):hWnd, 5, 5)
      PUMP()
      AAdd(aOut, {oEd:GetSel(), oEd:GetRow()})
   NEXT
RETURN aOut

FUNCTION DlgButton(oDlg, cCaption)
   LOCAL n := AScan(oDlg:aControls, {|o| o:ClassName() == "TBUTTON" .AND. o:GetText() == cCaption})
RETURN oDlg:aControls[n]

#include "editor.ch"
