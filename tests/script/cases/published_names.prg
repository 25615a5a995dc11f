// What says where a script runs (oVx:cScript, cScrFunc, cScrLine, oRunLine, cVxXbaseLine) and the
// call trace read the same wherever they are read: in the statement that reads them, after a call
// returned, after a system function wrote one of them, and whether read after every call or once.
#include "cases.ch"

FUNCTION Main()
   LOCAL cLine, oLine, cWhere, cScript, aBoth, cEvery, cOnce, i
   cLine := oVx:cScrLine
   CHECK("cLine := oVx:cScrLine" $ cLine, "cScrLine is the statement that reads it")
   oLine := oVx:oRunLine
   CHECK("oLine := oVx:oRunLine" $ oLine:cLine, "oRunLine is that statement")
   cWhere := oVx:cVxXbaseLine
   CHECK(Upper(":MAIN(cWhere := oVx:cVxXbaseLine") $ Upper(cWhere), "cVxXbaseLine is program:function(statement)")
   cScript := oVx:cScript
   CHECK(!Empty(cScript), "cScript names the program")
   CHECKEQ(Upper(oVx:cScrFunc), "MAIN", "cScrFunc names the function")

   Inner(cScript)
   CHECKEQ(Upper(oVx:cScrFunc), "MAIN", "after a call the caller is named again")
   CHECKEQ(oVx:cScript, cScript, "... in its program")
   cLine := oVx:cScrLine
   CHECK("cLine := oVx:cScrLine" $ cLine, "and the statement that runs after the call")

   // A system function that writes cScrLine in the middle of a statement is read as it wrote it.
   aBoth := {SCR_MACEVAL("'macro'"), oVx:cScrLine}
   CHECKEQ(aBoth[2], "'macro'", "cScrLine as the macro evaluation left it")

   oVx:lLines := .T.
   oVx:cVxXbaseTraza := ""
   FOR i := 1 TO 8000
      Leaf(i)
      cEvery := oVx:cVxXbaseTraza
   NEXT
   oVx:cVxXbaseTraza := ""
   FOR i := 1 TO 8000
      Leaf(i)
   NEXT
   cOnce := oVx:cVxXbaseTraza
   oVx:lLines := .F.
   CHECKEQ(Len(cOnce), Len(cEvery), "the trace read once is as long as read after every call")
   CHECK(cOnce == cEvery, "... and the same text")
   oVx:cVxXbaseTraza := "kept"
   CHECKEQ(oVx:cVxXbaseTraza, "kept", "a script's own value stays while lLines is off")
RETURN NIL

FUNCTION Inner(cScript)
   CHECKEQ(Upper(oVx:cScrFunc), "INNER", "a call names its function")
   CHECKEQ(oVx:cScript, cScript, "... in the same program")
   CHECK(":INNER(" $ Upper(oVx:cVxXbaseLine), "its statements are placed in it")
RETURN NIL

FUNCTION Leaf(n)
RETURN n + 1
