// Design mode's control lists and its table items, chosen through the form's system menu: the list of a window's controls (chosen with a
// double click or with " Seleccionar ", while the form's grid waits disabled) hands the control to
// the installation's size adjuster and marks the form, whose layout is then written; a folder
// page has its own list, on a window form and on a dialog form; "Definir Consultas" says plainly
// that the list browser is not there. A form that built a bar of its own is designed on that bar,
// written with it and opened again where it was left, the file saved twice alike.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   MakeDir("EDT")
   oVx:aAdjusted := {}
   oVx:aMoved := {}
   WriteScript("ADJCONTROL", {"FUNCTION Main(oControl)", "RETURN NIL", ;
      "FUNCTION CTRLSETSIZE(oControl, lMoveAll)", ;
      "   AAdd(oVx:aAdjusted, {oControl:ClassName(), oControl:nResult, lMoveAll, ISVISIBLE(oVx:nList), ENABLED(oVx:nGrid)})", ;
      "   oControl:Move(oControl:nTop + 16, oControl:nLeft, oControl:nWidth(), oControl:nHeight(), .T.)", ;
      "RETURN .T."})
   WriteScript("DLGCONTROLMOVE", {"FUNCTION Main(oForm, oDlg)", "   AAdd(oVx:aMoved, {oForm:cTitle, Len(oDlg:aControls)})", "RETURN .T."})
   WriteScript("FRMDSN", {"FUNCTION Main(lDialog)", ;
      "   LOCAL oForm, oFld", ;
      "   oForm := VXEDIT():New('Diseño', 'EDT\DISENO.EDT', 'oFrmDsn', .T., lDialog)", ;
      "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo=' + Chr(39) + 'C001' + Chr(39))", ;
      "   TGet():New(10, 10, {|u| 'uno'}, oForm:oDlg, 120, 24, , , , , , , , .T.)", ;
      "   TGet():New(40, 10, {|u| 'dos'}, oForm:oDlg, 120, 24, , , , , , , , .T.)", ;
      "   TSay():New(10, 150, 120, 20, 'Etiqueta', oForm:oDlg)", ;
      "   oForm:oBrw := TXBrowse():New(oForm:oDlg)", ;
      "   oForm:oBrw:nTop := 70", "   oForm:oBrw:nLeft := 10", "   oForm:oBrw:nBottom := 150", "   oForm:oBrw:nRight := 300", ;
      "   oForm:oBrw:SetArray({{'a', 1}, {'b', 2}}, .F.)", ;
      "   oForm:oBrw:CreateFromCode()", ;
      "   oFld := TFolder():New(160, 10, 400, 150, {'Uno', 'Dos'}, oForm:oDlg)", ;
      "   TSay():New(10, 10, 140, 20, 'Primera', oFld:aDialogs[1])", ;
      "   TGet():New(40, 10, {|u| 'p1'}, oFld:aDialogs[1], 100, 24, , , , , , , , .T.)", ;
      "   TGet():New(40, 10, {|u| 'p2'}, oFld:aDialogs[2], 100, 24, , , , , , , , .T.)", ;
      "RETURN oForm"})
   WriteScript("FRMBAR", {"FUNCTION Main()", ;
      "   LOCAL oForm := VXEDIT():New('Con barra', 'EDT\BARRA.EDT', 'oFrmBar', .T.)", ;
      "   TGet():New(60, 10, {|u| 'dialogo'}, oForm:oDlg, 120, 24, , , , , , , , .T.)", ;
      "RETURN oForm"})
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| LoginRoads(), FailedSaves(), WindowForm(), DialogForm(), OwnBar(), TranslatedMenu(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// A control's design menu in a translated installation shows the translation's texts.
FUNCTION TranslatedMenu(oFrame)
   LOCAL oWnd, oGet, aTexts := {}
   MakeDir("BIN")
   MakeDir("BIN\ENG")
   MemoWrit("BIN\ENG\TRANSLATOR.TXT", "200,x,&Copy Attributes" + CRLF + "222,x,&Leave Design Mode" + CRLF)
   oVx:cLanguage := "ENG"
   oVx:aTranslBin := NIL
   oWnd := TMdiChild():New(10, 10, 209, 309, "Traducida", oFrame)
   oGet := TGet():New(10, 10, {|u| "uno"}, oWnd, 120, 24, , , , , , , , .T.)
   oWnd:Activate()
   PUMP()
   oGet:lDrag := .T.
   ONMENU({|h| aTexts := MENUTEXTS(h), MENUKEY(27)})
   MENUOPCTION(oGet, 5, 5, oWnd)
   AEval(aTexts, {|a, n| aTexts[n] := a[1]})
   CHECK(AScan(aTexts, "&Copy Attributes") > 0 .AND. AScan(aTexts, "&Leave Design Mode") > 0, ;
         "the design menu's numbered texts are translated: " + HB_ValToExp(aTexts))
   oVx:cLanguage := "ESP"
   oVx:aTranslBin := NIL
   oWnd:End()
   PUMP()
RETURN NIL

// The design submenu's item of that prompt.
FUNCTION DesignItem(oWnd, cPrompt)
   LOCAL oSub, n
   IF oWnd:oSysMenu == NIL
      RETURN NIL
   ENDIF
   oSub := ATail(oWnd:oSysMenu:aItems):bAction
   FOR n := 1 TO Len(oSub:aItems)
      IF oSub:aItems[n]:cPrompt == cPrompt
         RETURN oSub:aItems[n]
      ENDIF
   NEXT
RETURN NIL

// Chooses the item through the window's system menu, with the keys and clicks of a user.
FUNCTION RunItem(oWnd, cPrompt)
   LOCAL lDone := ChooseItem(oWnd, cPrompt)
   CHECK(lDone, "the design menu has " + cPrompt + ", chosen through the system menu")
RETURN lDone

// The open control list: its window, its grid and its buttons by caption.
FUNCTION ListParts()
   LOCAL oList := OWNDFROMHWND(ACTIVEWINDOW()), aButtons := {}
   oVx:nList := oList:hWnd
   AEval(oList:aControls, {|o| IIf(o:ClassName() == "TBUTTON", AAdd(aButtons, o), NIL)})
RETURN {oList, oList:aControls[1], aButtons}

FUNCTION ButtonNamed(aButtons, cCaption)
   LOCAL n
   FOR n := 1 TO Len(aButtons)
      IF aButtons[n]:GetText() == cCaption
         RETURN aButtons[n]
      ENDIF
   NEXT
RETURN NIL

// In the list of the main window: the rows and columns, a double click on the second row, then
// " Seleccionar " on the first, then " Cerrar      ".
FUNCTION PickInMainList(oForm)
   LOCAL aParts := ListParts(), oList := aParts[1], oBrw := aParts[2], aCols, nY
   CHECKEQ({WINDOWTEXT(oList:hWnd), oBrw:ClassName(), oBrw:lRecordSelector}, {"Controles ", "TXBROWSE", .T.}, "a list titled Controles, a grid with its row selector")
   CHECKEQ(oBrw:aArrayData, {{"TGET", "uno", 5}, {"TGET", "dos", 10}, {"TSAY", "Etiqueta", 5}, {"TXBROWSE", "", 5}, {"TFOLDER", "", 5}}, ;
           "one row for each control: class, text and id")
   aCols := {}
   AEval(oBrw:aCols, {|o| AAdd(aCols, {o:cHeader, o:nWidth, o:nDataStrAlign})})
   CHECKEQ(aCols, {{"Control", 90, 0}, {"Data", 190, 0}, {"ID", 30, 1}}, "columns Control, Data and a right-aligned ID")
   CHECK(!ENABLED(oForm:oBrw:hWnd), "the form's grid is disabled while the list is open")
   SCREENSHOT(oList:hWnd, "form_design_controls.png")
   nY := oBrw:nHeaderHeight + oBrw:nRowHeight + Int(oBrw:nRowHeight / 2)
   CLICK(oBrw:hWnd, 60, nY, .T.)
   PUMP()
   CHECKEQ(oBrw:nArrayAt, 2, "the double click makes the second row current")
   CHECK(ISVISIBLE(oList:hWnd), "the list comes back after the adjuster")
   KEY(36)
   PUMP()
   CLICK(ButtonNamed(aParts[3], " Seleccionar "):hWnd, 10, 10)
   PUMP()
   CLICK(ButtonNamed(aParts[3], " Cerrar      "):hWnd, 10, 10)
RETURN NIL

FUNCTION PickInPageList(cTitle, aRows)
   LOCAL aParts := ListParts()
   CHECKEQ(aParts[2]:aArrayData, aRows, cTitle + ": the page's controls")
   CLICK(ButtonNamed(aParts[3], " Seleccionar "):hWnd, 10, 10)
   PUMP()
   CLICK(ButtonNamed(aParts[3], " Cerrar      "):hWnd, 10, 10)
RETURN NIL

FUNCTION WindowForm()
   LOCAL oForm, aC, cFile, oFld

   oForm := EJECUTAR("FRMDSN", .F.)
   oForm:Activate()
   PUMP()
   oVx:nGrid := oForm:oBrw:hWnd
   CHECK(!oForm:lDesign, "not designed yet")
   LATER({|| PickInMainList(oForm)}, 50)
   RunItem(oForm:oWnd, "&Controles de la Ventana Principal")
   PUMP()
   CHECKEQ(oVx:aAdjusted, {{"TGET", 10, .F., .F., .F.}, {"TGET", 5, .F., .F., .F.}}, ;
           "the double-clicked row, then the selected one, went to CTRLSETSIZE with the list hidden and the grid disabled")
   CHECK(ENABLED(oForm:oBrw:hWnd), "the grid is enabled again when the list closes")
   CHECKEQ({oForm:lDesign, oForm:oDlg:Cargo[1]}, {.T., .T.}, "the list marks the form as designed")

   // A page's own list on a window form; the folder shows that page.
   oFld := oForm:oDlg:aControls[5]
   oVx:aAdjusted := {}
   LATER({|| PickInPageList("window form", {{"TGET", "p2", 205}})}, 50)
   RunItem(oForm:oWnd, "Folder [Controles]Dos")
   PUMP()
   CHECKEQ({oFld:nOption, oVx:aAdjusted}, {2, {{"TGET", 205, .F., .F., .F.}}}, "the page's entry went to the adjuster")

   // Moving all the controls is the installation's; SELCONTROL with lMoveAll runs the same.
   RunItem(oForm:oWnd, "&Mover Todos los Controles de la Ventana Principal")
   SELCONTROL(oForm:oDlg, oForm, .T.)
   CHECKEQ(oVx:aMoved, {{"Diseño", 5}, {"Diseño", 5}}, "DLGCONTROLMOVE with the form and its dialog")

   // The list of the table's queries opens through VXLBX; this installation has no VXVIEWGRU.LBX,
   // which the list browser reports, opening nothing.
   AEval({1, 2, 3, 4}, {|| BOXANSWER(1, 0)})
   RunItem(oForm:oWnd, "&Definir Consultas para la tabla CLIENTES")
   CHECK(At("Llamada VXLBX", LASTBOX()[1]) > 0, "Definir Consultas opens the queries' list, whose missing file is reported")
   CHECKEQ(Len(GETVXLBX()), 0, "... and no list is left open")

   // The adjusted entries are written where the adjuster left them.
   aC := {oForm:oDlg:aControls[1]:nTop, oForm:oDlg:aControls[2]:nTop}
   oForm:bValid := {|| .T.}
   oForm:oWnd:End()
   PUMP()
   cFile := MemoRead("EDT\DISENO.EDT")
   CHECK(At("TGET|5|" + LTrim(Str(aC[1])) + "|", cFile) > 0 .AND. At("TGET|10|" + LTrim(Str(aC[2])) + "|", cFile) > 0, ;
         "the layout holds the adjusted entries: " + LTrim(Str(aC[1])) + ", " + LTrim(Str(aC[2])))
   CHECKEQ(aC, {26, 56}, "each moved 16 pixels down")
RETURN NIL

// A dialog form lists each folder page from its own item, and has no window items.
FUNCTION DialogForm()
   LOCAL oForm

   FErase("EDT\DISENO.EDT")
   oVx:aAdjusted := {}
   oForm := EJECUTAR("FRMDSN", .T.)
   oForm:bValid := {|| .T.}
   LATER({|| DialogSteps(oForm)}, 50)
   oForm:Activate()
   CHECKEQ(oVx:aAdjusted, {{"TSAY", 105, .F., .F., .F.}}, "the first page's label went to the adjuster")
   CHECK(File("EDT\DISENO.EDT"), "the dialog's layout is written when it closes")
RETURN NIL

FUNCTION DialogSteps(oForm)
   oVx:nGrid := oForm:oBrw:hWnd
   CHECK(DesignItem(oForm:oDlg, "&Ventana Principal  ") == NIL, "a dialog form has no window item")
   CHECK(DesignItem(oForm:oDlg, "Folder [Controles]Uno") == NIL, "... nor the window's page lists")
   LATER({|| PickInPageList("dialog form", {{"TSAY", "Primera", 105}, {"TGET", "p1", 105}})}, 50)
   RunItem(oForm:oDlg, "1. Folder :Uno")
   PUMP()
   SCREENSHOT(oForm:oDlg:hWnd, "form_design_dialog.png")
   oForm:oDlg:End()
RETURN NIL

// The bar a form built for itself holds controls too: design mode works on them, the layout
// writes them after the dialog's, and they come back where they were left.
FUNCTION BarForm()
   LOCAL oForm := EJECUTAR("FRMBAR")
   oForm:Activate()
   PUMP()
   oForm:oBar := TBar():New(oForm:oDlg, 38, 38, .T.)
   TBtnBmp():NewBar("nada.bmp", "Uno", "Uno", oForm:oBar, {|| NIL})
   oForm:SETBTNBAR()
   TGet():New(8, 120, {|u| "barra"}, oForm:oBar, 100, 24, , , , , , , , .T.)
   TSay():New(10, 320, 80, 20, "En barra", oForm:oBar)
   // As Activate numbers a bar that stands when the form opens: after the dialog's controls.
   oVx:aId := {}
   AUTOID(oForm:oDlg)
   AUTOID(oForm:oBar)
RETURN oForm

FUNCTION OwnBar()
   LOCAL oForm, oGet, cFirst, cSecond, nLeft

   oForm := BarForm()
   oGet := oForm:oBar:aControls[2]
   CHECKEQ({oGet:ClassName(), oGet:oWnd == oForm:oBar, oForm:lMdiBar}, {"TGET", .T., .T.}, "an entry on the form's own bar")
   CHECKEQ({oGet:nResult, oForm:oDlg:aControls[1]:nResult}, {10, 5}, "the bar's controls are numbered after the dialog's")
   RunItem(oForm:oWnd, "&Ventana Principal  ")
   CHECKEQ({oGet:lDrag, oForm:oDlg:aControls[1]:lDrag == .T.}, {.T., .F.}, "design mode works on the bar's controls")
   DRAG(oGet:hWnd, 5, 5, 5 + 48, 5)
   PUMP()
   nLeft := oGet:nLeft
   CHECK(nLeft > 120, "the bar's entry was dragged to " + LTrim(Str(nLeft)))
   SCREENSHOT(oForm:oWnd:hWnd, "form_design_bar.png")
   oForm:oWnd:End()
   PUMP()
   cFirst := MemoRead("EDT\BARRA.EDT")
   CHECK(At("TGET|5|60|10|", cFirst) > 0, "the dialog's entry is written")
   CHECK(At("TGET|10|" + LTrim(Str(oGet:nTop)) + "|" + LTrim(Str(nLeft)) + "|", cFirst) > 0, "and the bar's, where it was dragged")
   CHECK(At("|En barra|", cFirst) > 0, "with the bar's label")

   oForm := BarForm()
   LOADFILEEDT("EDT\BARRA.EDT", oForm)
   PUTCONTROLS(oForm:oDlg, .T., , , , oForm)
   CHECKEQ({oForm:oBar:aControls[2]:nLeft, oForm:oDlg:aControls[1]:nLeft}, {nLeft, 10}, "laid out again, the bar's entry stands where it was left")
   RunItem(oForm:oWnd, "&Ventana Principal  ")
   oForm:oWnd:End()
   PUMP()
   cSecond := MemoRead("EDT\BARRA.EDT")
   CHECKEQ(cSecond, cFirst, "saved again, the file is the same")
RETURN NIL

#include "common.ch"

// GETUSUARIO's roads without the login form, each followed by a form that offers design:
// {road, GETUSUARIO's answer}
FUNCTION LoginRoads()
   LOCAL aCases := {{"GETUSUARIO_AUTO", .T.}, {"no users", .F.}}, a, n, oKit, oForm, lAnswer
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0018', 'VXUSUARIOS', 'CFGDB', '01', 'OPE_NUMERO', 'Usuarios', 'Usuario', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXUSUARIOS (OPE_NUMERO CHAR(2), OPE_NOMBRE CHAR(20), OPE_CLAVE CHAR(20))")
   oKit:End()
   WriteScript("GETUSUARIO", {"FUNCTION Main(lPassed)", "RETURN .T."})
   WriteScript("GETUSUARIO_AUTO", {"FUNCTION Main()", "RETURN oVx:lAutoLogin"})
   WriteScript("VXPCLOGCREA", {"FUNCTION Main(nWhat)", "RETURN .T."})
   FOR n := 1 TO Len(aCases)
      a := aCases[n]
      oVx:cExeRev := ""
      oVx:lAutoLogin := n == 1
      lAnswer := GETUSUARIO()
      CHECKEQ({lAnswer, Empty(oVx:cExeRev)}, {a[2], .F.}, a[1] + ": the login's answer")
      oForm := EJECUTAR("FRMBAR")
      oForm:Activate()
      PUMP()
      CHECK(DesignItem(oForm:oWnd, "&Controles de la Ventana Principal") != NIL, a[1] + ": the design menu is there after the login")
      oForm:bValid := {|| .T.}
      oForm:oWnd:End()
      PUMP()
   NEXT
RETURN NIL

// A layout that cannot be written is reported and not counted as saved, nor uploaded; moving all
// the controls is a design change of its own. A dialog form put in design mode by its script,
// with no design item used, says that nothing was written.
FUNCTION FailedSaves()
   LOCAL oForm
   oVx:aFileAct := {}
   WriteScript("FILEACT", {"FUNCTION Main(cFile, cText, cTable)", "   AAdd(oVx:aFileAct, cFile)", "RETURN .T."})
   WriteScript("FRMFALLA", {"FUNCTION Main(lDialog)", ;
      "   LOCAL oForm := VXEDIT():New('Falla', IIf(lDialog, 'EDT\FALLA.EDT', 'NOFOLDER\FALLA.EDT'), 'oFrmFalla', .T., lDialog)", ;
      "   TGet():New(10, 10, {|u| 'uno'}, oForm:oDlg, 120, 24, , , , , , , , .T.)", ;
      "RETURN oForm"})
   oForm := EJECUTAR("FRMFALLA", .F.)
   oForm:Activate()
   PUMP()
   oVx:aMoved := {}
   RunItem(oForm:oWnd, "&Mover Todos los Controles de la Ventana Principal")
   CHECKEQ({oForm:lDesign, oForm:oDlg:Cargo[1]}, {.T., .T.}, "moving all the controls marks the form")
   BOXANSWER(1)
   oForm:bValid := {|| .T.}
   oForm:oWnd:End()
   PUMP()
   CHECK(At("NOFOLDER\FALLA.EDT", LASTBOX()[1]) > 0, "the failed write is reported: " + LASTBOX()[1])
   CHECKEQ({File("NOFOLDER\FALLA.EDT"), oForm:lSavedDsn, oVx:aFileAct}, {.F., .F., {}}, "not saved, not uploaded")
   oVx:aMoved := {}

   oForm := EJECUTAR("FRMFALLA", .T.)
   oForm:bValid := {|| .T.}
   LATER({|| oForm:lDesign := .T., BOXANSWER(1), oForm:oDlg:End()}, 50)
   oForm:Activate()
   CHECKEQ({At("Cambios no fueron Realizados", LASTBOX()[1]) == 1, File("EDT\FALLA.EDT"), oVx:aFileAct}, {.T., .F., {}}, ;
           "design mode with no item used: the user is told, nothing is written")
RETURN NIL
