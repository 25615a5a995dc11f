// The identification dialog of a new report, with real keys and clicks: what it offers; the
// table typed and checked, taking the first application of its module; the group zero-filled and
// checked; a table of one link going from "Seguir" straight to the fields; a table of two going to
// the joins; abandoning only after a yes, with no row written; a blank code refused; and the
// clean-up delete of the scripts only for a report that was never saved.
#define VK_TAB    9
#define VK_RETURN 13

FUNCTION Main()
   LOCAL oFrame

   DesignerCompany()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   OneLink(oFrame)
   Abandoned(oFrame)
   TwoLinks(oFrame)
RETURN NIL

// The dialog's field of that class, in creation order (1 the first).
FUNCTION Control(cClass, n)
   LOCAL aControls := oVx:oDlgTest:aControls, i, nFound := 0
   FOR i := 1 TO Len(aControls)
      IF aControls[i]:ClassName() == cClass .AND. ++nFound == n
         RETURN aControls[i]
      ENDIF
   NEXT
RETURN NIL

FUNCTION OneLink(oFrame)
   LOCAL oRep := TGENREP():New("")

   oVx:oRep := oRep
   oVx:cSeen := ""
   LATER({|| OneLinkDialog(oVx:oRep)}, 200)
   oRep:IniReport(1)
   CHECKEQ(oVx:cSeen, "SELECT [REPORTE:N1]", "one link: Seguir goes straight to the fields step")
   CHECKEQ({oRep:aLinks, oRep:lLinks, oRep:lTable, oRep:lMenu}, {{{"CLIENTES", "Clientes", Space(8), "Ninguno"}}, .T., .T., .T.}, ;
           "... the joins hold the placeholder row; the joins button stays enabled")
   CHECKEQ({AllTrim(oRep:REP_CODIGO), AllTrim(oRep:REP_DESCRI), oRep:REP_GRUPO, oRep:REP_APLICA, AllTrim(oRep:REP_CODADD)}, ;
           {"N1", "Nuevo", "00000001", "03", ""}, "the identity typed in: the application by its code")
   oRep:lSave := .T.
   oRep:Close()
RETURN NIL

FUNCTION OneLinkDialog(oRep)
   LOCAL hDlg := ACTIVEWINDOW(), oTabla, oGrupo, oAplica, oAddOn, hSeguir

   oVx:oDlgTest := oRep:oREP_CODIGO:oWnd
   oTabla := oRep:oREP_TABLA
   oGrupo := oRep:oREP_GRUPO
   oAplica := oRep:oREP_APLICA
   oAddOn := Control("TCOMBOBOX", 2)
   hSeguir := CHILDREN(hDlg)[AScan(CHILDREN(hDlg), {|a| a[2] == "Seguir"})][1]
   CHECKEQ({WINDOWTEXT(hDlg), oVx:cHelpTopic, oRep:oREP_CODIGO:cToolTip, ENABLED(hSeguir), ENABLED(oTabla:hWnd), ENABLED(oGrupo:hWnd)}, ;
           {"Identificaci" + Chr(243) + "n del Informe ", "CREAR", "C" + Chr(243) + "digo que Indentifica al Reporte", .F., .T., .T.}, ;
           "a new report: Seguir waits for a table; the table and the group can be typed")
   CHECKEQ({oRep:aAplica, oAplica:aItems, oAddOn:aItems, oRep:lMenu, CHECKED(Control("TCHECKBOX", 1):hWnd)}, ;
           {{"01 General", "03 Ventas", "03 Ventas bis"}, {"01 General", "03 Ventas", "03 Ventas bis"}, {"AD1 Primero"}, .T., 1}, ;
           "the applications of the menu, the active add-ons, and the menu box checked")
   TYPE("n1")
   KEY(VK_TAB)
   TYPE("Nuevo")
   KEY(VK_TAB)
   TYPE("clientes")
   KEY(VK_RETURN)
   PUMP()
   CHECKEQ({oRep:lTable, oRep:oTabDescri:GetText(), oRep:REP_APLICA, oAplica:nAt, ENABLED(hSeguir)}, {.T., "Clientes", "03 Ventas", 2, .T.}, ;
           "the table found: its description, the first application of its module, Seguir enabled")
   TYPE("1")
   KEY(VK_RETURN)
   PUMP()
   CHECKEQ({oRep:REP_GRUPO, oGrupo:VarGet(), oRep:oGruDescri:GetText()}, {"00000001", "00000001", "Ventas"}, ;
           "the group zero-filled and found")
   SCREENSHOT(hDlg, "designer_identification.png")
   // The fields step waits for input: its title shows it opened, and Cerrar leaves it.
   LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), CLICK(FindButton(ACTIVEWINDOW(), "Cerrar"), 10, 10), PUMP()}, 300)
   Press("Seguir")
RETURN NIL

// The window of a caption among a window's children and theirs (a bar's buttons too).
FUNCTION FindButton(hWnd, cCaption)
   LOCAL aChildren := CHILDREN(hWnd), n, hFound
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n][2] == cCaption
         RETURN aChildren[n][1]
      ENDIF
      hFound := FindButton(aChildren[n][1], cCaption)
      IF hFound != 0
         RETURN hFound
      ENDIF
   NEXT
RETURN 0

// Cerrar asks first; no leaves the dialog, yes ends the design with no row written.
FUNCTION Abandoned(oFrame)
   LOCAL oRep := TGENREP():New(""), nWindows := Len(oFrame:aChildren())

   oVx:oRep := oRep
   LATER({|| AbandonDialog()}, 200)
   CHECKEQ(oRep:IniReport(1), NIL, "the design of a new report abandoned")
   CHECKEQ({oRep:lSave, oRep:oWnd, Len(oFrame:aChildren()), Len(StoredRows())}, {.T., NIL, nWindows, 1}, ;
           "... ends its window at once, with no row written")
RETURN NIL

FUNCTION AbandonDialog()
   LOCAL hDlg := ACTIVEWINDOW()
   BOXANSWER(7)
   Press("Cerrar")
   CHECKEQ({LASTBOX()[1], LASTBOX()[2], Int(LASTBOX()[3] / 256) % 2 == 1, ISWINDOW(hDlg)}, ;
           {"Desea Abandonar la Creaci" + Chr(243) + "n de un Nuevo Reporte", "Cerrar", .T., .T.}, "no keeps the dialog open")
   BOXANSWER(6)
   Press("Cerrar")
RETURN NIL

// Orders have two links: Seguir opens the joins. A blank code is refused; a saved report edited
// and left unsaved keeps its row; one never saved is cleaned up by the scripts.
FUNCTION TwoLinks(oFrame)
   LOCAL oRep, oWnd, hWnd

   oVx:aCalls := {}
   oRep := TGENREP():New("")
   LATER({|| NewOrders("")}, 200)
   oRep:IniReport(1)
   oWnd := oRep:oWnd
   IF !CHECK(ValType(oWnd) == "O", "two links: the joins step, closed, leaves the design window")
      RETURN NIL
   ENDIF
   hWnd := oWnd:hWnd
   CHECKEQ({oRep:lLinks, ENABLED(oRep:oBtnLink:hWnd)}, {.T., .T.}, "the joins button enabled")
   BOXANSWER(1)
   ClickBar(oWnd, "Grabar")
   CHECKEQ({Left(LASTBOX()[1], At(Chr(13), LASTBOX()[1] + Chr(13)) - 1), oRep:lSave, ISWINDOW(hWnd), Len(StoredRows())}, {"C" + Chr(243) + "digo de Reporte vac" + Chr(237) + "o", .F., .T., 1}, ;
           "a blank code is refused and nothing is written")
   BOXANSWER(7)
   BOXANSWER(6)
   ClickBar(oWnd, "Salir")
   CHECKEQ({ISWINDOW(hWnd), oVx:aCalls}, {.F., {{"REPDELETE"}}}, "a new report never saved, left, is cleaned up by REPDELETE")

   oVx:aCalls := {}
   oRep := TGENREP():New("")
   LATER({|| NewOrders("N2")}, 200)
   oRep:IniReport(1)
   oWnd := oRep:oWnd
   hWnd := oWnd:hWnd
   SCREENSHOT(hWnd, "designer_new.png")
   ClickBar(oWnd, "Grabar")
   CHECKEQ({oRep:lSave, StoredRow("N2")[3]}, {.T., "PEDIDOS"}, "Grabar stores the new report")
   oRep:oMemo:SetFocus()
   TYPE("z")
   PUMP()
   CHECK(!oRep:lSave, "an edit after the save makes it unsaved again")
   BOXANSWER(7)
   BOXANSWER(6)
   ClickBar(oWnd, "Salir")
   CHECKEQ({ISWINDOW(hWnd), AScan(oVx:aCalls, {|a| a[1] == "REPDELETE"}), ValType(StoredRow("N2"))}, {.F., 0, "A"}, ;
           "... and left unsaved it keeps its row: no clean-up delete")
RETURN NIL

FUNCTION NewOrders(cCode)
   TYPE(cCode)
   KEY(VK_TAB)
   KEY(VK_TAB)
   TYPE("PEDIDOS")
   KEY(VK_RETURN)
   PUMP()
   LATER({|| CHECK(Left(WINDOWTEXT(ACTIVEWINDOW()), 8) == "Relaci" + Chr(243) + "n", "two links: Seguir opens the joins"), Press("Cerrar")}, 300)
   Press("Seguir")
RETURN NIL

#include "designer_common.ch"
