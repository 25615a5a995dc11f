// Runs the stored script in a folder that holds only one of its stored forms (forms_setup.prg).
#include "cases.ch"
#include "stored_script.ch"

FUNCTION Main()
   LOCAL lStd := File("STD.ON")
   oVx:lVxStd := lStd
   oVx:cPathInc := "INCLUDE"
   CHECKEQ(EJECUTAR("ROUNDTRIP"), ROUNDTRIP_RESULT, "the same result from every stored form")
   CHECKEQ(oVx:cScriptErr, NIL, "no script error")
   IF lStd
      CHECK(!File("VXXBASE\ROUNDTRIP.ZXB") .AND. !File("SCRIPT\ROUNDTRIP.SCR"), "run from the store alone")
   ENDIF
   CHECKEQ(EJECUTAR("ROUNDTRIP")[5], 2, "the cached script keeps its script-level STATIC")
RETURN NIL
