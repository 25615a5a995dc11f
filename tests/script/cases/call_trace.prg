// The call trace that oVx:lLines turns on: each call adds its entry and its exit, and only the
// last 64 KB or so are kept (it grows to 96 KB, then keeps its last 64 KB).
#include "cases.ch"

FUNCTION Main()
   LOCAL i, cTrace
   oVx:cVxXbaseTraza := ""
   oVx:lLines := .T.
   Leaf(1)
   cTrace := oVx:cVxXbaseTraza
   oVx:lLines := .F.
   CHECK(":LEAF(" $ cTrace, "a call enters the trace")
   CHECK("n + 1))" + Chr(13) + Chr(10) $ cTrace, "its last statement closes the entry")

   oVx:lLines := .T.
   FOR i := 1 TO 8000
      Leaf(i)
   NEXT
   Marker()
   cTrace := oVx:cVxXbaseTraza
   oVx:lLines := .F.
   CHECK(Len(cTrace) <= 96 * 1024, "the trace keeps no more than 96 KB")
   CHECK(Len(cTrace) >= 64 * 1024, "... and at least its last 64 KB")
   CHECK(":MARKER(" $ Right(cTrace, 100), "the latest call is at its end")

   Leaf(1)
   CHECKEQ(oVx:cVxXbaseTraza, cTrace, "nothing is added while lLines is off")
RETURN NIL

FUNCTION Leaf(n)
RETURN n + 1

FUNCTION Marker()
RETURN NIL
