// Find and replace in the script editor, typed in their dialogs: "Buscar Texto" selects the next
// hit from the caret (a whole word only, when asked), one dialog at a time; "Reemplazar Texto"
// replaces every hit; a view opens without them.

FUNCTION Main()
   PUBLIC oEd := NIL
   EditorCompany({{"BUSCA", "Busca", Lines({"FUNCTION Main()", "   LOCAL uno := 1, unos := 2", "RETURN uno + unos"})}})
   InFrame({|o| Exercise(o)})
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oWnd, oDlg, aGets, oView

   MemoWrit("BRIVANT.INI", "MODO=prueba" + Chr(13) + Chr(10))
   oWnd := VXXBASEEDIT(3, "BUSCA")
   FErase("BRIVANT.INI")
   CHECKEQ(oVx:cModo, "PRUEBA", "the editor reads the installation's mode, upper-cased")
   oEd := oWnd:Cargo[5]
   oEd:SetFocus()
   KEY(36, 2)
   CLICK(BarButton(oWnd, "Buscar Texto"):hWnd, 5, 5)
   PUMP()
   oDlg := oVx:oDlgFind
   CHECKEQ(oDlg:GetText(), "Buscar Texto", "the find dialog opens")
   aGets := Gets(oDlg)
   CHECK(!ENABLED(DlgButton(oDlg, " Buscar  "):hWnd), "Buscar waits for a text")
   CLICK(aGets[1]:hWnd, 3, 3)
   KEY(36)
   TYPE("unos")
   KEY(9)
   PUMP()
   CHECK(ENABLED(DlgButton(oDlg, " Buscar  "):hWnd), "and is there once one is typed")
   SCREENSHOT(oDlg:hWnd, "editor_find.png")
   CLICK(DlgButton(oDlg, " Buscar  "):hWnd, 5, 5)
   PUMP()
   CHECKEQ(SubStr(oEd:GetText(), oEd:GetSelection()[1] + 1, oEd:GetSelection()[2] - oEd:GetSelection()[1]), "unos", ;
           "Buscar selects the hit")
   CHECKEQ(oEd:GetRow(), 2, "on the line it is on")
   CLICK(BarButton(oWnd, "Reemplazar"):hWnd, 5, 5)
   PUMP()
   CHECK(oVx:oDlgFind == oDlg, "one find dialog at a time")
   CLICK(DlgButton(oDlg, "Cancelar "):hWnd, 5, 5)
   PUMP()
   CHECK(oVx:oDlgFind == NIL, "Cancelar closes it")

   // Every whole "uno" becomes "one"; "unos" stays.
   KEY(36, 2)
   CLICK(BarButton(oWnd, "Reemplazar"):hWnd, 5, 5)
   PUMP()
   oDlg := oVx:oDlgFind
   CHECKEQ(oDlg:GetText(), "Reemplazar Texto", "the replace dialog opens")
   aGets := Gets(oDlg)
   aGets[1]:SetFocus()
   KEY(36, 2)
   KEY(35, 1)
   KEY(46)
   TYPE("uno")
   KEY(9)
   TYPE("one")
   KEY(9)
   PUMP()
   SCREENSHOT(oDlg:hWnd, "editor_replace.png")
   BOXANSWER(1)
   CLICK(DlgButton(oDlg, " Reemplazar Todo   "):hWnd, 5, 5)
   PUMP()
   CHECKEQ(oEd:GetText(), Lines({"FUNCTION Main()", "   LOCAL one := 1, unos := 2", "RETURN one + unos"}), ;
           "Reemplazar Todo replaces every whole word")
   CHECKEQ(LASTBOX()[1], "Number of replaces: 2", "and says how many")
   oDlg:End()
   PUMP()
   // Closed without saving: the box asks, and No leaves the row as it was.
   BOXANSWER(7)
   oWnd:End()
   PUMP()
   CHECKEQ(LASTBOX()[1], "Proprama Original ha sido cambiado, desea grabar ?", "closing a changed text asks")
   CHECK(!ISWINDOW(oWnd:hWnd) .AND. "RETURN uno + unos" $ RowOf("BUSCA", "PRG_TEXTO"), "No closes it without saving")

   // A view: read-only, without saving, finding or replacing.
   oView := VXXBASEEDIT(2, "BUSCA")
   CHECK(!ENABLED(BarButton(oView, "Grabar Programa <F2>"):hWnd) .AND. !ENABLED(BarButton(oView, "Buscar Texto"):hWnd) .AND. ;
         !ENABLED(BarButton(oView, "Reemplazar"):hWnd) .AND. ENABLED(BarButton(oView, "Ejecutar <F5>"):hWnd), ;
         "a view does not save, find or replace, but runs")
   oView:Cargo[5]:SetFocus()
   TYPE("x")
   PUMP()
   CHECK(!("x" $ oView:Cargo[5]:GetText()), "and its text cannot be typed over")
   oView:End()
   PUMP()
RETURN NIL

FUNCTION Gets(oDlg)
   LOCAL aOut := {}
   AEval(oDlg:aControls, {|o| IIf(o:ClassName() == "TGET", AAdd(aOut, o), NIL)})
RETURN aOut

FUNCTION DlgButton(oDlg, cCaption)
   LOCAL n := AScan(oDlg:aControls, {|o| o:ClassName() == "TBUTTON" .AND. o:GetText() == cCaption})
RETURN oDlg:aControls[n]

#include "editor.ch"
