// Edit forms opened in their window, activated and closed leave the memory as they found it: the
// blocks that a form hands its windows (its init and valid, its F10 entry in the key table), its
// bar and, once the login has run, the design menu on its window do not hold it once it closed.
// So too a design menu that a script puts on a window of its own, over a form that never opens,
// when the window is dropped without the form's End, and a control's design menu once shown; a
// form whose field-grid editor was opened and closed by its bar's accept button, and a form made
// and ended without ever being activated.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteScript("FRMMEM", {"FUNCTION Main(lBar)", ;
      "   LOCAL oForm := VXEDIT():New('Ciclo', NIL, 'oFrmMem')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo=' + Chr(39) + 'C001' + Chr(39))", ;
      "   IF lBar", "      oForm:SetDefault()", "   ENDIF", ;
      "RETURN oForm"})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL aCases := {{"a single-row form", .F., .F.}, {"a form with a bar", .T., .F.}, ;
                    {"a form with a bar and the design menu", .T., .T.}}, aCase, n

   FOR n := 1 TO Len(aCases)
      aCase := aCases[n]
      IF aCase[3]
         oVx:cExeRev := "01/03/24 / 10:00:00" // as the login leaves it
      ENDIF
      Cycles(aCase[1], aCase[2], aCase[3])
   NEXT
   MenuCycles(oFrame)
   EditorCycles()
   UnusedCycles()
   oFrame:End()
RETURN NIL

// Six forms opened, activated, focused and closed: the level after the second stands.
FUNCTION Cycles(cWhat, lBar, lMenu)
   LOCAL i, oF, nLevel, aShown

   FOR i := 1 TO 6
      oF := EJECUTAR("FRMMEM", lBar)
      oF:Activate()
      PUMP()
      oF:oWnd:SetFocus()
      PUMP()
      aShown := {oF:lActivated, oF:oWnd:oSysMenu != NIL}
      oF:oWnd:End()
      PUMP()
      oF := NIL
      CLEARVXEDIT()
      oFrmMem := NIL
      oFrm := NIL
      oVxEdit := NIL
      oVx:oForm := NIL
      IF i == 2
         nLevel := HEAPLEVEL()
      ENDIF
   NEXT
   CHECKEQ(aShown, {.T., lMenu}, cWhat + ": activated, with the design menu as asked")
   CHECKEQ(HEAPLEVEL(), nLevel, cWhat + ": six opened and closed, the memory level after the second stands")
RETURN NIL

// Six forms, each with a window of the script's own that carries the design menu over the form,
// designed and with a control's design menu shown: the window ends by itself, not by the form's
// End, and then the form closes.
FUNCTION MenuCycles(oFrame)
   LOCAL i, oF, oWnd, oGet, nLevel, aShown

   FOR i := 1 TO 6
      oF := EJECUTAR("FRMMEM", .F.)
      oF:Activate()
      PUMP()
      oWnd := TMdiChild():New(10, 10, 209, 309, "Propia", oFrame, , , , , , .T.)
      oGet := TGet():New(10, 10, {|u| "uno"}, oWnd, 120, 24, , , , , , , , .T.)
      oWnd:Activate()
      PUMP()
      CHANGEMENU(oWnd, oWnd, "EDT\PROPIA.EDT", oF)
      DLGDESING(oWnd, .T., .T.)
      ONMENU({|h| MENUKEY(27)})
      MENUOPCTION(oGet, 5, 5, oWnd)
      aShown := {oWnd:oSysMenu != NIL, oGet:lDrag}
      oWnd:End()
      PUMP()
      oF:oWnd:End()
      PUMP()
      oF := oWnd := oGet := NIL
      CLEARVXEDIT()
      oFrmMem := NIL
      oFrm := NIL
      oVxEdit := NIL
      oVx:oForm := NIL
      IF i == 2
         nLevel := HEAPLEVEL()
      ENDIF
   NEXT
   CHECKEQ(aShown, {.T., .T.}, "the script's window had the design menu and was in design mode")
   CHECKEQ(HEAPLEVEL(), nLevel, "six such windows ended, their forms closed: the memory level after the second stands")
RETURN NIL

// Six forms whose field-grid editor opens, is accepted by its bar's first button and closes; then
// the form closes.
FUNCTION EditorCycles()
   LOCAL i, oF, oEd, nLevel, aShown

   FOR i := 1 TO 6
      oF := EJECUTAR("FRMMEM", .F.)
      oF:Activate()
      PUMP()
      oEd := SCROLLFIELD(oF, "Campos")
      PUMP()
      aShown := {ValType(oEd), oF:oEditScr == oEd, Len(oEd:aScrollGets), Len(oEd:oBar:aControls)}
      CLICK(oEd:oBar:aControls[1]:hWnd, 10, 10)
      PUMP()
      AAdd(aShown, ISWINDOW(oEd:oWnd:hWnd))
      AAdd(aShown, oF:oEditScr)
      oF:oWnd:End()
      PUMP()
      oF := oEd := NIL
      CLEARVXEDIT()
      oFrmMem := NIL
      oEditScr := NIL
      oFrm := NIL
      oVxEdit := NIL
      oVx:oForm := NIL
      IF i == 2
         nLevel := HEAPLEVEL()
      ENDIF
   NEXT
   CHECKEQ(aShown, {"O", .T., 1, 2, .F., NIL}, "the editor opened with its grid and bar, and its button closed it")
   CHECKEQ(HEAPLEVEL(), nLevel, "six editors opened and closed, their forms closed: the memory level after the second stands")
RETURN NIL

// Six forms made in their window over the table and ended without ever being activated.
FUNCTION UnusedCycles()
   LOCAL i, oF, nLevel, aShown

   FOR i := 1 TO 6
      oF := EJECUTAR("FRMMEM", .T.)
      aShown := {oF:lActivated, ValType(oF:oWnd)}
      oF:End()
      PUMP()
      AAdd(aShown, ISWINDOW(oF:oWnd:hWnd))
      oF := NIL
      CLEARVXEDIT()
      oFrmMem := NIL
      oFrm := NIL
      oVxEdit := NIL
      oVx:oForm := NIL
      IF i == 2
         nLevel := HEAPLEVEL()
      ENDIF
   NEXT
   CHECKEQ(aShown, {.F., "O", .F.}, "made in a window and never activated: its window closed with it")
   CHECKEQ(HEAPLEVEL(), nLevel, "six forms made and ended unactivated: the memory level after the second stands")
RETURN NIL

#include "common.ch"
