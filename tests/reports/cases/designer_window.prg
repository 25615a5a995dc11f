// The design window of a stored report, with real keys and clicks: modifying shows the program
// read-only in grey with its bar of fourteen steps; the message bar follows the editor; the
// close asks, and answering no twice leaves the window open, yes saves and closes; a save the
// server refuses leaves the window open and unsaved; "Ejecutar" writes, reads back and runs the report by its code.
FUNCTION Main()
   LOCAL oFrame

   DesignerCompany()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   Modify(oFrame)
   Closing(oFrame)
   Refused(oFrame)
   Running(oFrame)
RETURN NIL

// A report opened to modify; answers its window.
FUNCTION ToModify(cCode)
   LOCAL oRep := TGENREP():New(cCode)
   oRep:IniReport(2, cCode)
RETURN oRep

FUNCTION Modify(oFrame)
   LOCAL oRep, oWnd, oEd, aBar := {}, aTips := {}, n, aItems

   oVx:aCalls := {}
   oRep := ToModify("R1")
   oWnd := oFrame:ChildActive()
   IF !CHECK(ValType(oWnd) == "O" .AND. oWnd == oRep:oWnd, "modifying opens the design window")
      RETURN NIL
   ENDIF
   oEd := oWnd:oClient
   CHECKEQ({oWnd:GetText(), oEd:ClassName(), oEd == oRep:oMemo, ZOOMED(oWnd:hWnd), oVx:cHelpTopic, ValType(oWnd:oIcon)}, ;
           {"Modificar Reporte R1", "TRICHEDIT", .T., .T., "EDITOR", "O"}, "titled with the code, over the editor, maximised, with its icon")
   CHECKEQ({oEd:GetText(), oEd:lReadOnly, oEd:GetTextColor()}, {"FUNCTION Main()" + Chr(13) + Chr(10) + "   RETURN 1" + Chr(13) + Chr(10), .T., 8421504}, ;
           "the program text shown read-only, in grey")
   CHECKEQ({oVx:aCalls, oRep:lLinks, oRep:cFileIni}, {{{"REPREAD", "definicion", NIL}}, .T., "Report\R1.REP"}, ;
           "the definition read once; clients have a link")
   FOR n := 1 TO Len(oWnd:oBar:aButtons)
      AAdd(aBar, oWnd:oBar:aButtons[n]:cCaption)
      AAdd(aTips, oWnd:oBar:aButtons[n]:cToolTip)
   NEXT
   CHECKEQ(aBar, {"Datos", "Enlace", "Select", "Order By", "Rango", "Criterio", "Grupos ", "Columnas ", "Crear", "Ejecutar", ;
                  "Crytal", "Fijar", "Grabar", "Salir"}, "the fourteen steps of the bar, in order")
   CHECKEQ(aTips, {"Datos del Informe", "Relaci" + Chr(243) + "n Entre Tablas [INNER JOIN]", "Campos del Query [SELECT]", ;
                   "Order By [Query]", "Rango del Reporte [WHERE LOGICO]", "Criterios  [WHERE RELACIONAL]", ;
                   "Seleccionar Grupos (Rupturas de Control)", "Seleccionar Columnas del Informe", ;
                   "Generar C" + Chr(243) + "digo PRG del Reporte", "Ejecutar Reporte ", "Asociar Archivos RPT de Crystal", ;
                   "Fijar par" + Chr(225) + "metros", "Grabar y Continuar ", "Salir del Informe"}, "... with their tooltips")
   CHECKEQ({ENABLED(BarButton(oWnd, "Enlace"):hWnd), BarButton(oWnd, "Enlace") == oRep:oBtnLink, ;
            BarButton(oWnd, "Grupos "):lGroup, BarButton(oWnd, "Ejecutar"):lGroup, BarButton(oWnd, "Crear"):lGroup}, ;
           {.T., .T., .T., .T., .F.}, "one link enables the joins; groups and running start button groups")
   aItems := oWnd:oMsgBar:aItem
   CHECKEQ({Len(aItems), aItems[1]:GetText(), aItems[2]:GetText(), aItems[3]:GetText()}, {3, "30 bytes", "Lin: 1", "Col: 1"}, ;
           "the message bar shows the size and the caret's line and column")
   SCREENSHOT(oWnd:hWnd, "designer_modify.png")
   // Read-only: typing changes nothing.
   oEd:SetFocus()
   TYPE("x")
   PUMP()
   CHECKEQ(oEd:GetText() == oRep:cMemo, .T., "typing into the read-only text changes nothing")
   // The identification's combos show whole items; the row keeps their codes.
   oRep:REP_CODADD := "AD1"
   LATER({|| Press("Seguir")}, 300)
   ClickBar(oWnd, "Datos")
   CHECKEQ({oRep:REP_APLICA, oRep:REP_CODADD}, {"03", "AD1"}, "after the dialog the application and add-on are codes")
   ClickBar(oWnd, "Grabar")
   aItems := StoredRowCodes("R1")
   CHECKEQ({aItems, WINDOWTEXT(oWnd:hWnd)}, {{"03", "AD1"}, "Modificar Reporte R1"}, "... and are stored so")
   // A script's plain assignment of another value is a change: the close asks again.
   oRep:REP_DESCRI := "Clientes y más"
   CHECKEQ(oRep:lSave, .F., "a new description makes the report unsaved")
   BOXANSWER(7)
   BOXANSWER(6)
   ClickBar(oWnd, "Salir")
   CHECK(!ISWINDOW(oWnd:hWnd), "Salir, answered no and then yes to leaving, ends the window")
RETURN NIL

// A copy: editable in black, with an empty code, and the identification dialog first.
FUNCTION Closing(oFrame)
   LOCAL oRep, oWnd, oEd, aItems, hWnd, cProgram := "FUNCTION Main()" + Chr(13) + Chr(10) + "   RETURN 1" + Chr(13) + Chr(10)

   oVx:aCalls := {}
   oRep := TGENREP():New("R1")
   LATER({|| CopyDialog()}, 200)
   oRep:IniReport(5, "R1")
   oWnd := oFrame:ChildActive()
   IF !CHECK(ValType(oWnd) == "O" .AND. oWnd == oRep:oWnd, "a copy continued in the dialog keeps its window")
      RETURN NIL
   ENDIF
   hWnd := oWnd:hWnd
   oEd := oWnd:oClient
   CHECKEQ({oWnd:GetText(), AllTrim(oRep:REP_CODIGO), oRep:cCodigoOld, oEd:lReadOnly, oEd:GetTextColor()}, ;
           {"Nuevo Dise" + Chr(241) + "o de Reporte ", "C2", "", .F., 0}, "a copy: its own code typed in, editable in black")
   SCREENSHOT(hWnd, "designer_copy.png")
   // The message bar follows what is typed.
   oEd:SetFocus()
   oRep:lSave := .T.
   KEY(35, 2)
   PUMP()
   CHECKEQ(oRep:lSave, .T., "moving the caret changes nothing")
   TYPE("abc")
   PUMP()
   aItems := oWnd:oMsgBar:aItem
   CHECKEQ({aItems[1]:GetText(), aItems[2]:GetText(), aItems[3]:GetText(), oRep:lSave}, {"33 bytes", "Lin: 3", "Col: 4", .F.}, ;
           "after typing the size, line and column follow; the report is unsaved")
   // "Datos" then "Cerrar" closes only the dialog: the copy and its edits stay, unsaved.
   LATER({|| Press("Cerrar")}, 300)
   ClickBar(oWnd, "Datos")
   CHECKEQ({ISWINDOW(hWnd), oRep:oWnd == oWnd, oRep:lSave, oEd:GetText() == cProgram + "abc"}, {.T., .T., .F., .T.}, ;
           "Datos then Cerrar on a copy keeps the design and its edits")

   // No to saving, no to leaving: the window stays.
   BOXANSWER(7)
   BOXANSWER(7)
   ClickBar(oWnd, "Salir")
   CHECKEQ({LASTBOX()[1], LASTBOX()[2], DefaultNo(), ISWINDOW(hWnd)}, {"Desea Cancelar", "Reporte C2", .T., .T.}, ;
           "no twice leaves the window open, leaving offered with no as the default")
   // Yes to saving: the row is written and the window ends.
   BOXANSWER(6)
   ClickBar(oWnd, "Salir")
   CHECKEQ({LASTBOX()[1], LASTBOX()[2], DefaultNo(), ISWINDOW(hWnd), oRep:lSave, oRep:lSaved}, ;
           {"Desea Grabar", "Grabar Reporte C2", .F., .F., .T., .T.}, "yes to saving saves and ends the window")
   aItems := StoredRow("C2")
   CHECKEQ({aItems[1], aItems[2], aItems[3], Left(aItems[4], Len(cProgram) + 3), Left(aItems[5], Len(cProgram) + 7)}, ;
           {"C2", "Clientes", "CLIENTES", cProgram + "abc", "def:" + cProgram + "abc"}, "... with the edited program and its definition")

RETURN NIL

// The copy's dialog: the code blank, the table fixed; a code typed and "Seguir".
// The copy's table has one link, but only a new report skips the joins: they open, and are closed.
FUNCTION CopyDialog()
   CHECKEQ(WINDOWTEXT(ACTIVEWINDOW()), "Identificaci" + Chr(243) + "n del Informe ", "the copy starts in the identification dialog")
   TYPE("c2")
   LATER({|| CHECK(Left(WINDOWTEXT(ACTIVEWINDOW()), 8) == "Relaci" + Chr(243) + "n", "... then the joins"), Press("Cerrar")}, 300)
   Press("Seguir")
RETURN NIL

// A save the server refuses (a trigger) leaves the window open and the report unsaved, through
// "Grabar" and through the close.
FUNCTION Refused(oFrame)
   LOCAL oRep, oWnd, hWnd

   Server("CREATE TRIGGER cfgdb.NOGRABA BEFORE UPDATE ON cfgdb.ZUVEVAVAZU FOR EACH ROW " + ;
          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no se graba'")
   oRep := TGENREP():New("R1")
   oRep:IniReport(3, "R1")
   oWnd := oRep:oWnd
   hWnd := oWnd:hWnd
   oRep:oMemo:SetFocus()
   TYPE("q")
   PUMP()
   ClickBar(oWnd, "Grabar")
   CHECKEQ({ISWINDOW(hWnd), oRep:lSave, oRep:lSaved}, {.T., .F., .F.}, "a refused save keeps the window, unsaved")
   BOXANSWER(6)
   ClickBar(oWnd, "Salir")
   CHECKEQ({ISWINDOW(hWnd), oRep:lSave}, {.T., .F.}, "yes to saving, refused by the server, leaves the window open")
   Server("DROP TRIGGER cfgdb.NOGRABA")
   CHECKEQ(StoredRow("R1")[4], "FUNCTION Main()" + Chr(13) + Chr(10) + "   RETURN 1" + Chr(13) + Chr(10), "... and the row as it was")
   oRep:lSave := .T.
   oRep:Close()
   PUMP()
   CHECK(!ISWINDOW(hWnd), "a saved report closes without asking")
RETURN NIL

// "Ejecutar": the editor's text written, read back as a run reads it, then the report run by code.
FUNCTION Running(oFrame)
   LOCAL oRep, oWnd

   oRep := TGENREP():New("C2")
   oRep:IniReport(3, "C2")
   oWnd := oRep:oWnd
   oRep:oMemo:SetFocus()
   KEY(35, 2)
   TYPE("//")
   PUMP()
   oVx:aCalls := {}
   ClickBar(oWnd, "Ejecutar")
   CHECKEQ(oVx:aCalls, {{"REPWRITE", oRep:oMemo:GetText()}, {"REPREAD", "def:" + oRep:oMemo:GetText(), .T.}, {"ZUVEVAVAZU", 0, "C2        "}}, ;
           "Ejecutar writes the editor's text, reads it back for a run and runs the report")
   oVx:aCalls := {}
   ClickBar(oWnd, "Fijar")
   CHECKEQ(oVx:aCalls, {{"REPPARAM", "C2        "}}, "Fijar runs REPPARAM with the report")
   oRep:lSave := .T.
   oRep:Close()
RETURN NIL

// The application and add-on codes of a stored report's row.
FUNCTION StoredRowCodes(cCode)
   LOCAL oTable := OPENTABLE("SELECT REP_APLICA, REP_CODADD FROM ZUVEVAVAZU WHERE REP_CODIGO = '" + cCode + "'", ;
                             .T., OPENODBC("CFGDB")), aCodes
   aCodes := {AllTrim(oTable:REP_APLICA), AllTrim(oTable:REP_CODADD)}
   oTable:End()
RETURN aCodes

// Whether the last box had its second button as the default.
FUNCTION DefaultNo()
RETURN Int(LASTBOX()[3] / 256) % 2 == 1

#include "designer_common.ch"
