// The main window's menus from the menu table, clicked with the mouse: accelerators, the user's
// menu map (also behind a condition with .OR. and on a sub-menu), a condition that does not
// compile, separators after entries that keep their action, a failing action's alert, the
// allowed hours that stop an entry but not an application, switching module, the window and help
// pop-ups, the exit entry, the plain menu, the menu script and the traces.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteMenuScripts()
   WriteScript("VERAUDMNU", {"FUNCTION VERAUDMNU(cKey)", "   AAdd(oVx:aLog, 'ver:' + cKey)", "RETURN .T."})
   oVx:aLog := {}
   oVx:aAudit := {}
   oVx:aTrace := {}
   oVx:lInforme := .F.
   oVx:cWww := ""
   oVx:cEmail := ""
   oVx:cFileMnu := "OPEN"
   oVx:aMenuHlp := {{"Manual", "capitulo1.chm", "", "logo.bmp"}}
   oFrame := TMdiFrame():New(0, 0, 599, 999, "Brivant", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Prompts(oPopup)
   LOCAL aOut := {}
   AEval(oPopup:aItems, {|o| AAdd(aOut, IIf(o:lSeparator, "-", o:cPrompt))})
RETURN aOut

FUNCTION Actives(oPopup)
   LOCAL aOut := {}
   AEval(oPopup:aItems, {|o| AAdd(aOut, o:lActive)})
RETURN aOut

// Opens the bar's pop-up at a position and answers its menu window.
FUNCTION OpenPopup(oFrame, nPos)
   CLICKITEM(MENUBAR(oFrame:hWnd), nPos)
RETURN MENUWINDOW()

FUNCTION Exercise(oFrame)
   LOCAL oMenu, oFiles, hPop, aGroup, oChild, n

   oMenu := BUILDMENU(oFrame, "01")
   CHECK(ValType(oMenu) == "O" .AND. oMenu:ClassName() == "TC5MENU" .AND. oFrame:oMenu == oMenu, "BUILDMENU puts an owner-drawn bar on the window")
   CHECKEQ(Prompts(oMenu), {"M&acros", "A&plicaciones", "F&ifcheros", "T&ransacciones", "Consultas", "I&nformes", ;
                            "P&rocesos", "O&tros", "Ventana", "Ayuda", "S&alir"}, "one pop-up per group, then window, help and exit")
   CHECKEQ(Actives(oMenu), {.T., .T., .T., .F., .F., .T., .F., .F., .T., .T., .T.}, "a group without entries is inactive")
   CHECKEQ(oVx:aMenuFil[1], {"&Clientes", "c&Uentas", "&Prohibido", "&O tambien", "&Mal escrita", "&Falla", "&Listados", "l&Istado A"}, ;
           "captions sharing a first letter get different accelerators")
   CHECKEQ({oVx:aMenuFil[8][1], oVx:aMenuFil[8][2], oVx:aMenuFil[13][7]}, {"01F01", "", 2}, "audit keys (none where not audited) and types")
   CHECKEQ(oVx:aFileChm, {{"01", "ayuda01.chm"}, {"02", "ayuda02.chm"}}, "the applications' help files")
   CHECK(AScan(oVx:aLog, "kalmora") > 0, "the menu script ran")

   // The files pop-up as it opens: the map closes its entries, behind .OR. and on the sub-menu too.
   hPop := OpenPopup(oFrame, 2)
   CHECK(hPop != 0, "a click on Ficheros opens its pop-up")
   SCREENSHOT(hPop, "table_menus_popup.png")
   SCREENSHOT(oFrame:hWnd, "table_menus_bar.png")
   oFiles := oMenu:aItems[3]:bAction
   CHECKEQ(Prompts(oFiles), {"&Clientes", "-", "c&Uentas", "&Prohibido", "&O tambien", "&Mal escrita", "&Falla", "&Listados"}, ;
           "a separator follows an entry of type 4, and a sub-menu holds the entries after it")
   CHECKEQ(Actives(oFiles), {.T., .T., .T., .F., .F., .F., .T., .F.}, ;
           "forbidden keys, a condition with .OR., a condition that does not compile and a forbidden sub-menu are disabled")
   CLICKITEM(hPop, 0)
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "clientes", "the entry of type 4 keeps its action")
   CHECK(oVx:aAudit[Len(oVx:aAudit)] == "01F01", "the use of the entry is recorded with its key")
   hPop := OpenPopup(oFrame, 2)
   n := Len(oVx:aLog)
   CLICKITEM(hPop, 3)
   CHECKEQ(Len(oVx:aLog), n, "a disabled entry does nothing")
   MENUKEY(27)
   PUMP()

   // A failing action shows its alert and leaves the menus alive.
   BOXANSWER(1)
   hPop := OpenPopup(oFrame, 2)
   CLICKITEM(hPop, 6)
   CHECKEQ(LASTBOX()[2], "Precaución", "a failing action shows the alert")
   CHECK(File("VXERROR.TXT"), "... and leaves its call stack")
   hPop := OpenPopup(oFrame, 2)
   CLICKITEM(hPop, 2)
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "cuentas", "the menu still works after the failure")

   // Conditions are evaluated each time a pop-up opens.
   hPop := OpenPopup(oFrame, 5)
   CHECKEQ(Actives(oMenu:aItems[6]:bAction), {.F.}, "a false condition disables its entry")
   MENUKEY(27)
   PUMP()
   oVx:lInforme := .T.
   hPop := OpenPopup(oFrame, 5)
   CHECKEQ(Actives(oMenu:aItems[6]:bAction), {.T.}, "... and a true one enables it the next time")
   MENUKEY(27)
   PUMP()

   // The window pop-up follows the children.
   hPop := OpenPopup(oFrame, 8)
   CHECKEQ(Actives(oMenu:aItems[9]:bAction), {.F., .F., .F., .F., .T., .F., .F., .F.}, "no child window: the window entries are off")
   MENUKEY(27)
   PUMP()
   oChild := TMdiChild():New(10, 10, 200, 300, "Hija", oFrame, , , , , , .T.)
   oChild:Activate()
   PUMP()
   hPop := OpenPopup(oFrame, 8)
   CHECKEQ(Actives(oMenu:aItems[9]:bAction), {.T., .T., .T., .F., .T., .T., .T., .T.}, "one child: all but Next Window")
   CLICKITEM(hPop, 7)
   PUMP()
   CHECKEQ(Len(oFrame:aChildren()), 0, "Close All closes the child")

   // The help pop-up: the help files, the about box.
   hPop := OpenPopup(oFrame, 9)
   CHECKEQ(Prompts(oMenu:aItems[10]:bAction), {"Manual", "-", "Acerca de..."}, "the help pop-up from aMenuHlp and cCercaDe")
   CLICKITEM(hPop, 0)
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "ayuda:capitulo1.chm", "a help entry runs RUNCHM with its file")
   hPop := OpenPopup(oFrame, 9)
   CLICKITEM(hPop, 2)
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "ACERCA DE  Brivant", "the about entry runs ACERCADE")

   // Outside the allowed hours an entry stops with its message; an application still runs and
   // builds its module's menu, every group inactive; the exit entry still works.
   oVx:aHorario := {"00:00", "00:00", "00:00", "00:00", .T.}
   BOXANSWER(1)
   hPop := OpenPopup(oFrame, 2)
   n := Len(oVx:aLog)
   CLICKITEM(hPop, 0)
   CHECK(Len(oVx:aLog) == n, "outside the hours the entry does not run")
   CHECK("Horario No Permitido" $ LASTBOX()[2] .AND. "Excepto: Salir" $ LASTBOX()[1], "... and says why: " + LASTBOX()[2])
   CHECK(!oVx:lHorario, "... leaving lHorario false")
   hPop := OpenPopup(oFrame, 1)
   CLICKITEM(hPop, 1)
   PUMP()
   CHECKEQ(oVx:cModulo, "02", "the application runs outside the hours and switches module")
   CHECKEQ(oVx:aMenuFil[1], {"&Proveedores"}, "switching module reads its groups again")
   CHECK(oFrame:oMenu == oMenu, "the bar is rebuilt in place")
   CHECKEQ(Actives(oFrame:oMenu), {.F., .F., .F., .F., .F., .F., .F., .F., .T., .T., .T.}, "every group is inactive outside the hours")
   SCREENSHOT(oFrame:hWnd, "table_menus_closed.png")
   CLICKITEM(MENUBAR(oFrame:hWnd), 10)
   PUMP()
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "fin", "the exit entry runs VXFIN outside the hours")
   CHECK(!REV_HORA(.F., "X"), "REV_HORA without messages answers false outside the hours")
   oVx:aHorario := {"00:00", "12:59", "00:00", "12:59", .T.}
   CHECK(REV_HORA(.T., "X"), "... and true inside them")
   oVx:aHorario := {"00:00", "12:59", "00:00", "12:59", .F.}
   BOXANSWER(1)
   CHECK(!REV_HORA(.T., "X") .AND. "no Permitido el Uso del Sistema" $ LASTBOX()[1], "a day not allowed is refused")
   oVx:aHorario := {}
   BUILDMENU(oFrame, "01")
   CHECKEQ(oVx:aMenuFil[1][1], "&Clientes", "back in module 01")

   // Values are escaped; the rows may come from VXMENULOAD; the traces.
   aGroup := LEERMENU("0'1", "F")
   CHECK(Len(aGroup) == 13 .AND. Empty(aGroup[1]), "a module holding a quote reads no rows and breaks nothing")
   oVx:cFileMnu := "SCRIPT"
   aGroup := LEERMENU("00", "M")
   CHECKEQ({oVx:aLog[Len(oVx:aLog)], aGroup[1]}, {"load:00M", {"&Macro uno"}}, "rows from VXMENULOAD when the source is not the table")
   oVx:cFileMnu := "OPEN"
   oVx:cFileToScr := "TEMP\TRAZA.TXT"
   aGroup := LEERMENU("01", "I")
   CHECK(AScan(oVx:aTrace, {|c| c == "MENU SINTAX:AAdd(oVx:aLog, 'informe')"}) > 0, "VER_MNU traces the action")
   CHECK(AScan(oVx:aTrace, {|c| "MENU:01I01:&Informe" $ c .AND. "(oVx:lInforme) .AND. ISMAPAMNU" $ c}) > 0, "the entry's trace")
   CHECK(Eval(aGroup[11][1]) .AND. AScan(oVx:aTrace, "MENU CONDICION:01I01") > 0, "SAYMENUCONDIC runs with the condition")
   CHECKEQ(oFrame:cTitle, "CONDICION DEL MENU 01I01", "... and shows it in the title")
   oVx:cFileToScr := ""
   oVx:lVerMnu := .T.
   aGroup := LEERMENU("01", "F")
   Eval(aGroup[3][1])
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "ver:01F01", "with lVerMnu the entry's action is VERAUDMNU")
   oVx:lVerMnu := .F.

   // The plain menu.
   oVx:lMenuXP := .F.
   oMenu := BUILDMENU(oFrame, "01")
   CHECK(oMenu:ClassName() == "TMENU", "without lMenuXP the menu is plain")
   CHECKEQ(Prompts(oMenu), {"&Editar", "Macros ", "Aplicaciones", "Ficheros ", "Transacciones ", "Informes ", "Procesos", "Otros", ;
                            "Ventana", "&Cerrar"}, "the plain menu's pop-ups")
   hPop := OpenPopup(oFrame, 3)
   CLICKITEM(hPop, 2)
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "cuentas", "a plain menu's entry runs")
   oVx:lMenuXP := .T.
   oFrame:bValid := {|| .T.}
   oFrame:End()
RETURN NIL

#include "menus.ch"
