// Edit forms opened in their window, activated and closed leave the memory as they found it: the
// blocks that a form hands its windows (its init and valid, its F10 entry in the key table), its
// bar and, once the login has run, the design menu on its window do not hold it once it closed.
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

#include "common.ch"
