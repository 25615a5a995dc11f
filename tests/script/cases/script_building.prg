// A function built by a script, as the compiler builds one: the header names it and its
// parameters, each statement is recognised as it is added (a loop's EXIT among them), Close
// checks the structures and adds it to its script, and a statement runs on its own.
FUNCTION Main()
   LOCAL oScript := TScript():New(""), oFun, oLine, oAlone, aArgs
   PUBLIC nAlone := 0

   oFun := TScrFun():New("FUNCTION DOBLE(n, nTope)", oScript)
   CHECKEQ({oFun:cName, oFun:cParams}, {"DOBLE", "n, nTope"}, "the header names the function and its parameters")
   oLine := TScrLin():New("DO WHILE .T.", oFun)
   CHECKEQ({oLine:cLine, oLine:nOrder, oLine:oFunction == oFun}, {"DO WHILE .T.", 1, .T.}, "a statement made by its function")
   oFun:AddLine("n := n * 2")
   oFun:AddLine("IF n >= nTope")
   oFun:AddLine("EXIT")
   oFun:AddLine("ENDIF")
   oFun:AddLine("ENDDO")
   oFun:AddLine("RETURN n")
   CHECKEQ(Len(oFun:aLines), 7, "every statement in order")
   CHECK(oFun:Close(), "Close checks the structures")
   CHECKEQ(oScript:Run("DOBLE", 3, 20), 24, "and the script runs it")
   aArgs := {3, 20}
   CHECKEQ({oFun:Run(aArgs), aArgs}, {24, {24, 20}}, "run with an array, which takes the parameters' final values")

   // Close refuses what the compiler refuses.
   oFun := TScrFun():New("FUNCTION ROTA()", oScript)
   oFun:AddLine("IF .T.")
   CHECK(!oFun:Close(), "an IF left open")
   CHECK("IF-ENDIF" $ oScript:cError, "says why: " + oScript:cError)
   oScript:cError := ""

   // A statement runs alone and gives the position of the next one.
   oAlone := TScrFun():New("FUNCTION SOLO()", oScript)
   oLine := TScrLin():New("nAlone := 5", oAlone)
   CHECKEQ({oLine:Run(), nAlone}, {2, 5}, "TScrLin:Run executes the statement")
RETURN NIL
