// The main window's button bar from its table (named by oVx:cBotBar): the active buttons by code,
// those of the user's bar map when it has rows, the module's and the shared ones on the bar, a
// real click with its named value, a false condition, the trace, and outside the allowed hours
// only the exit button, which asks and ends the program.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteMenuScripts()
   oVx:aLog := {}
   oVx:aAudit := {}
   oVx:aTrace := {}
   oVx:cBotBar := "BOTONES"
   oVx:cPathBmp := "BITMAPS\"
   oVx:cVxSys := "Brivant"
   oFrame := TMdiFrame():New(0, 0, 599, 999, "Brivant", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Tips(oBar)
   LOCAL aOut := {}
   AEval(oBar:aButtons, {|o| AAdd(aOut, o:cToolTip)})
RETURN aOut

FUNCTION Exercise(oFrame)
   LOCAL oBar, aBar, oButton, nStatus

   // Who sees what: no map, a map with rows (one of them an inactive button), a map without rows.
   oVx:cUsuario := "01"
   aBar := CARGABOTBAR()
   CHECKEQ(aBar[3], {"Uno", "Dos", "Tres", "Cinco"}, "without a map: every active button, by code")
   CHECKEQ(aBar[1], {"01", "01", "00", "02"}, "... with their modules")
   CHECKEQ(aBar[2][3], "BITMAPS\salir.bmp", "a stored picture keeps only its file name, in the bitmaps folder")
   CHECK(ValType(aBar[4][1]) == "B" .AND. ValType(aBar[7][1]) == "B" .AND. Eval(aBar[7][1]) .AND. ValType(aBar[7][2]) == "B", "actions and conditions are blocks, an empty condition true")
   oVx:cUsuario := "02"
   CHECKEQ(CARGABOTBAR()[3], {"Uno", "Tres"}, "with a map: its active buttons, by code")
   oVx:cUsuario := "03"
   CHECKEQ(CARGABOTBAR()[3], {"Uno", "Dos", "Tres", "Cinco"}, "a map without rows: every active button")
   oVx:cUsuario := "0'1"
   CHECKEQ(Len(CARGABOTBAR()[3]), 4, "a user code holding a quote is a value")

   // The module's buttons and the shared ones, clicked.
   oVx:cUsuario := "01"
   oBar := TBar():New(oFrame, 38, 38, .T., "TOP")
   VXBOTBAR(oBar, "01", CARGABOTBAR(), 38, 38)
   CHECKEQ(Tips(oBar), {"El primero", "El segundo", "El tercero"}, "module 01 and the shared buttons, not module 02's")
   CHECK(!ENABLED(oBar:aButtons[2]:hWnd), "a false condition disables its button")
   VP("cBOTBAR", "XX")
   CLICK(oBar:aButtons[3]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "tres:00", "a click runs the action with cBOTBAR set to 00")
   CLICK(oBar:aButtons[1]:hWnd, 10, 10)
   PUMP()
   CHECKEQ(oVx:aLog[Len(oVx:aLog)], "uno", "... each button its own")
   SCREENSHOT(oFrame:hWnd, "main_button_bar.png")
   VXBOTBAR(oBar, "02", CARGABOTBAR())
   CHECKEQ(Tips(oBar), {"El tercero", "El quinto"}, "another module's bar replaces the buttons")

   // The trace gives every column of each button.
   oVx:cFileToScr := "TEMP\TRAZA.TXT"
   CARGABOTBAR()
   oVx:cFileToScr := ""
   CHECK(Len(oVx:aTrace) == 4 .AND. "BOT_TOLTIP:El primero" $ oVx:aTrace[1] .AND. Left(oVx:aTrace[1], 10) == "BTNBOTBAR:", "the trace of a button")

   // Outside the hours only the exit button, which asks before it ends the program.
   oVx:lHorario := .F.
   VXBOTBAR(oBar, "01", CARGABOTBAR())
   CHECKEQ(Tips(oBar), {"Salir de Brivant"}, "outside the hours only the exit button")
   SCREENSHOT(oFrame:hWnd, "main_button_bar_closed.png")
   BOXANSWER(6)
   CHECKEQ(oBar:aButtons[1]:cBmpFile, "BITMAPS\xSALIR.BMP", "... with its picture")
   nStatus := QUITS({|| Eval(oBar:aButtons[1]:bAction)})
   CHECK(nStatus != NIL .AND. "Desea salir de" $ LASTBOX()[1], "the exit button asks and ends the program")
   oFrame:bValid := {|| .T.}
   oFrame:End()
RETURN NIL

#include "menus.ch"
