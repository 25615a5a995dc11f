// The end of the session. From the menu's "Salir" (no argument) it ends the program after asking;
// from the main window's close box (.F.) its answer lets the window close.
FUNCTION VXFIN(lCierre)
   IF lCierre == NIL
      SALIR(NIL, .T.)
      RETURN .F.
   ENDIF
RETURN MSGNOYES("¿Desea salir de " + AllTrim(oVx:cVxSys) + "?", "Salir del Sistema")
