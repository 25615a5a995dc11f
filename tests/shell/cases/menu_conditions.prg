// Conditions that fail when they run, clicked with the mouse: a menu entry's condition that raises
// (an undefined function, a type error) closes that entry and the pop-up goes on with the others,
// so the user's map still closes the entries after it and a forbidden sub-menu does not open; a
// bar button's condition that does not compile, answers no logical or raises disables that button
// and the bar keeps the rest; outside the allowed hours a button stops with the refusal, except
// the one that leaves the program.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteMenuScripts()
   Server({"UPDATE cfgdb.VXMENU SET MNU_CONDIC='NOEXISTECONDICION()' WHERE MNU_CODIGO='CUE'", ;
           "UPDATE cfgdb.VXMENU SET MNU_CONDIC='1 + [a] > 0' WHERE MNU_CODIGO='FAL'", ;
           "UPDATE cfgdb.BOTONES SET BOT_CONDIC='(((' WHERE BOT_CODIGO='001'", ;
           "UPDATE cfgdb.BOTONES SET BOT_CONDIC='1' WHERE BOT_CODIGO='002'", ;
           "UPDATE cfgdb.BOTONES SET BOT_APLICA='01', BOT_CONDIC='NOEXISTECONDICION()' WHERE BOT_CODIGO='005'", ;
           "INSERT INTO cfgdb.BOTONES VALUES ('006', 'salir.bmp', 'SALIR(NIL, .T.)', '', 'Salir', 'Salir del sistema', '00', 1), " + ;
           "('007', 'mas.bmp', 'AAdd(oVx:aLog, ''siete'')', '.T.', 'Siete', 'El septimo', '01', 1)"})
   oVx:aLog := {}
   oVx:aAudit := {}
   oVx:aTrace := {}
   oVx:lInforme := .F.
   oVx:cWww := ""
   oVx:cEmail := ""
   oVx:cFileMnu := "OPEN"
   oVx:aMenuHlp := {}
   oVx:cBotBar := "BOTONES"
   oVx:cPathBmp := "BITMAPS\"
   oVx:cVxSys := "Brivant"
   oVx:cUsuario := "01"
   oFrame := TMdiFrame():New(0, 0, 599, 999, "Brivant", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Actives(oPopup)
   LOCAL aOut := {}
   AEval(oPopup:aItems, {|o| AAdd(aOut, o:lActive)})
RETURN aOut

FUNCTION Exercise(oFrame)
   LOCAL oMenu, hPop, n, nAudit, oBar, aEnabled := {}

   oMenu := BUILDMENU(oFrame, "01")
   // Ficheros: Clientes, -, Cuentas (raises), Prohibido (map), O tambien (map), Mal escrita,
   // Falla (raises), Listados (a forbidden sub-menu).
   hPop := CLICKITEM(MENUBAR(oFrame:hWnd), 2)
   hPop := MENUWINDOW()
   SCREENSHOT(hPop, "menu_conditions_popup.png")
   CHECKEQ(Actives(oMenu:aItems[3]:bAction), {.T., .T., .F., .F., .F., .F., .F., .F.}, ;
           "conditions that raise close their entries, and the map still closes the entries after them")
   n := Len(oVx:aLog)
   CLICKITEM(hPop, 4)
   PUMP()
   CHECKEQ(Len(oVx:aLog), n, "a forbidden entry after a failing condition does nothing")
   MENUKEY(27)
   PUMP()
   CLICKITEM(MENUBAR(oFrame:hWnd), 2)
   hPop := MENUWINDOW()
   CLICKITEM(hPop, 7)
   PUMP()
   CHECK(MENUWINDOW() == hPop, "... and the forbidden sub-menu does not open")
   MENUKEY(27)
   PUMP()
   CLICKITEM(MENUBAR(oFrame:hWnd), 2)
   CLICKITEM(MENUWINDOW(), 0)
   PUMP()
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "clientes", "the entries whose conditions hold still run")

   // The bar: Uno (does not compile), Dos (answers 1), Tres, Cinco (raises), Salir, Siete.
   oBar := TBar():New(oFrame, 38, 38, .T., "TOP")
   VXBOTBAR(oBar, "01", CARGABOTBAR(), 38, 38)
   AEval(oBar:aButtons, {|o| AAdd(aEnabled, {o:cToolTip, ENABLED(o:hWnd)})})
   CHECKEQ(aEnabled, {{"El primero", .F.}, {"El segundo", .F.}, {"El tercero", .T.}, {"El quinto", .F.}, ;
                      {"Salir del sistema", .T.}, {"El septimo", .T.}}, ;
           "conditions that do not compile, answer no logical or raise disable their buttons; the others stay")
   SCREENSHOT(oFrame:hWnd, "menu_conditions_bar.png")

   // The hours end after the bar was made: a button stops with the refusal; the exit button still asks.
   oVx:aHorario := {"00:00", "00:00", "00:00", "00:00", .T.}
   n := Len(oVx:aLog)
   nAudit := Len(oVx:aAudit)
   BOXANSWER(1)
   CLICK(oBar:aButtons[6]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(Len(oVx:aLog), n, "outside the hours a button's action does not run")
   CHECK("Horario No Permitido" $ LASTBOX()[2] .AND. "Excepto: Salir" $ LASTBOX()[1], "... and says why: " + LASTBOX()[1])
   CHECKEQ(Len(oVx:aAudit), nAudit, "... recording no menu use")
   BOXANSWER(7)
   CLICK(oBar:aButtons[5]:hWnd, 10, 10)
   PUMP()
   CHECK("Desea salir de" $ LASTBOX()[1], "the exit button asks to leave outside the hours too")
   oVx:aHorario := {}
   CLICK(oBar:aButtons[6]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "siete", "within the hours the button runs")
   oFrame:bValid := {|| .T.}
   oFrame:End()
RETURN NIL

FUNCTION Server(aStatements)
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   AEval(aStatements, {|c| oKit:Execute(c)})
   oKit:End()
RETURN NIL

#include "menus.ch"
