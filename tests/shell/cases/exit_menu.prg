// The menu bar's "Salir": VXFIN runs without argument and SALIR asks; the accepted exit ends
// the program with status 0.
FUNCTION Main()
   LeaveBy({"the menu's Salir", {|o| CLICKITEM(MENUBAR(o:hWnd), Len(o:oMenu:aItems) - 1)}, "VXFIN:NIL", 0})
   CHECKEQ(aOrder[Len(aOrder)], "VXPCLOGCREA:2", "SALIR signed the workstation off")
RETURN NIL

#include "exit.ch"
