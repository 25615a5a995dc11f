// A start against a server that does not answer: its messages and its dialog, and the program
// ends at once when the dialog is closed. (No data source at all: the command-line cases.)
FUNCTION Main()
   LOCAL nStatus, nStart

   Prepare()
   PUMP() // the kit runs before the answers and the key are queued

   WriteDsnFile({"CFGDB", "EMPDB"})
   SaveServer("1")
   nStart := Seconds()
   // The connection is tried and its failure told (four boxes), the server's dialog stands and Esc
   // closes it, the last try fails the same way (five), and the program says it closes.
   AEval(Array(9), {|| BOXANSWER(1)})
   LATER({|| KEY(27)}, 1500)
   nStatus := QUITS({|| VXWININI("")})
   CHECKEQ(nStatus, 1, "an unreachable server ends the program with status 1")
   CHECK(" Será Cerrado" $ LASTBOX()[1], "after saying so: " + LASTBOX()[1])
   CHECK(Seconds() - nStart < 20, "without hanging")
   CHECKEQ(AScan(aOrder, "VXINI"), 0, "nothing of the running system ran")
RETURN NIL

#include "start_up.ch"
