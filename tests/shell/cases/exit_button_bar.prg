// The button bar's exit button: SALIR asks; the accepted exit ends the program with status 0.
FUNCTION Main()
   LeaveBy({"the bar's exit button", {|o| CLICK(ATail(oVx:oBar:aButtons):hWnd, 10, 10)}, "SETBMPFRAME", 0})
   CHECKEQ(aOrder[Len(aOrder)], "VXPCLOGCREA:2", "SALIR signed the workstation off")
RETURN NIL

#include "exit.ch"
