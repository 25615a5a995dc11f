// The main window's close box (the title bar's X, as the window manager closes it): VXFIN is
// asked with .F. and its answer decides; the accepted close ends the window's loop.
FUNCTION Main()
   LeaveBy({"the close box", {|o| CLOSEBOX(o:hWnd)}, "VXFIN:.F.", NIL})
RETURN NIL

#include "exit.ch"
