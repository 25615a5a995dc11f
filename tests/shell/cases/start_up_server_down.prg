// A start against a server that does not answer: its messages and its dialog, and the program
// ends at once when the dialog is closed. (No data source at all: the command-line cases.)
FUNCTION Main()
   LOCAL nStatus, nStart

   Prepare()

   WriteDsnFile({"CFGDB", "EMPDB"})
   SaveServer("1")
   nStart := Seconds()
   // The server's dialog stands once the connection was tried and its failure told: Esc closes it.
   AEval(Array(4), {|| BOXANSWER(1)})
   LATER({|| KEY(27)}, 1500)
   BOXANSWER(1)
   nStatus := QUITS({|| VXWININI("")})
   CHECKEQ(nStatus, 1, "an unreachable server ends the program with status 1")
   CHECK(" Será Cerrado" $ LASTBOX()[1], "after saying so: " + LASTBOX()[1])
   CHECK(Seconds() - nStart < 20, "without hanging")
   CHECKEQ(AScan(aOrder, "VXINI"), 0, "nothing of the running system ran")
RETURN NIL

#include "start_up.ch"
