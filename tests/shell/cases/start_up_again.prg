// A start that finds the configuration's marker: the table check runs again at the end and the
// marker is written anew; the exit entry of the menu bar runs VXFIN, which ends through SALIR; the
// exit procedure after SALIR finds nothing to close.
FUNCTION Main()
   LOCAL nStatus

   Prepare()
   MemoWrit("CFGDB.chk", "Revisado antes")
   bAtMain := {|| SecondStart()}
   nStatus := QUITS({|| VXWININI("")})
   CHECKEQ(nStatus, 0, "the exit entry ends through SALIR with status 0")
   CHECKEQ(aOrder, {"INSTALL_UNZIP", "VXINICHKTABLES", "VXINICHKTABLES", "VXINI", "GETUSUARIO_AUTO", "VXINIEMP", "APL01", "SETBMPFRAME", ;
                    "VXFIN:NIL", "VXPCLOGCREA:2"}, ;
           "with the marker present the tables are checked again at the end; SALIR signs the workstation off")
   CHECK(Left(MemoRead("CFGDB.chk"), 9) == "Revisado " .AND. !("antes" $ MemoRead("CFGDB.chk")), "the marker is written anew")
   CHECKEQ(UserActive("02"), 0, "SALIR marks the user inactive")
   CHECKEQ(COUNTOPENODBC(), 0, "SALIR closed the data sources")
   VXEXIT()
   CHECKEQ(COUNTOPENODBC(), 0, "and the exit procedure after it finds nothing to close")
RETURN NIL

// At SETBMPFRAME of the second start: the exit entry of the menu bar.
FUNCTION SecondStart()
   LOCAL oMenu := oVx:oFrameVx:oMenu
   PUMP()
   CLICKITEM(MENUBAR(oVx:oFrameVx:hWnd), Len(oMenu:aItems) - 1)
   PUMP()
RETURN NIL


#include "start_up.ch"
