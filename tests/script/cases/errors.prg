// Run-time and compile-time errors: a failing statement is recorded and skipped, tests that fail
// leave their structure, sequences recover, and the compiler names what is wrong.
FUNCTION Main()
   LOCAL o, aCase, n, bOld, aSeen := {}

   // A failing statement is recorded; the rest of the function runs
   o := Script({"FUNCTION F()", "LOCAL n := 1", "n := nNoSuchVar + 1", "n := 2", "RETURN n * 5"})
   CHECKEQ(o:Run("F"), 10, "statements after a failure run")
   CHECK("NNOSUCHVAR" $ Upper(o:cError), "the failure is in cError")
   CHECK("nNoSuchVar + 1" $ o:cError, "with the failing statement")
   CHECK(!o:MsgError(), "MsgError is silent while lNoError")

   // An error followed by a call of a sibling still ends as a failure
   o := Script({"FUNCTION F()", "nNoSuchVar++", "RETURN G()", "FUNCTION G()", "RETURN 1"})
   CHECKEQ(o:Run("F"), 1, "the sibling's value")
   CHECK(!Empty(o:cError), "the earlier error is kept")
   o := Script({"FUNCTION F()", "RETURN 1"})
   o:cError := "old"
   o:Run()
   CHECK(Empty(o:cError), "the outermost run starts clean")

   // With lDefError, the last error reaches the handler in force before the run, once, and the
   // function still runs to its end
   o := Script({"FUNCTION F()", "nFirstVar++", "nOtherVar++", "RETURN 7"})
   o:lDefError := .T.
   bOld := ErrorBlock({|e| AAdd(aSeen, e:Operation)})
   n := o:Run("F")
   ErrorBlock(bOld)
   CHECKEQ(n, 7, "lDefError: the function runs to its end")
   CHECKEQ(Len(aSeen), 1, "its last error is handed on once")
   CHECK(Len(aSeen) == 1 .AND. Upper(aSeen[1]) == "NOTHERVAR", "the last one")
   CHECK("NOTHERVAR" $ Upper(o:cError), "and is still the script's error")

   // Walking the statements of a function that is not running runs it
   o := Script({"FUNCTION F(n)", "RETURN 'ran ' + ValType(n)"})
   CHECKEQ(o:GetFunction("F"):Call(), "ran U", "Call outside a run")

   // A test that fails leaves its structure; it neither enters the body nor loops
   o := Script({"FUNCTION F()", "LOCAL c := 'none'", "IF nNoSuchVar > 1", "c := 'body'", "ELSE", "c := 'else'", "ENDIF", "RETURN c"})
   CHECKEQ(o:Run("F"), "none", "IF with a failing condition")
   o := Script({"FUNCTION F()", "LOCAL n := 0", "DO WHILE nNoSuchVar", "n++", "ENDDO", "RETURN 'out'"})
   CHECKEQ(o:Run("F"), "out", "DO WHILE with a failing condition")
   o := Script({"FUNCTION F()", "LOCAL c := 'none'", "IF 1", "c := 'body'", "ENDIF", "RETURN c"})
   CHECKEQ(o:Run("F"), "none", "a condition that is not logical")
   CHECK(!Empty(o:cError), "is an error")

   // x / 0 gives 0 and no error
   o := Script({"FUNCTION F()", "RETURN 10 / 0 + 1"})
   CHECKEQ(o:Run("F"), 1, "zero division")
   CHECK(Empty(o:cError), "without an error")

   // Runaway recursion is a script error, not a crash
   o := Script({"FUNCTION R(n)", "RETURN R(n + 1)"})
   CHECKEQ(o:Run("R", 1), NIL, "runaway recursion returns")
   CHECK("RECURSI" $ Upper(o:cError), "and says why")

   // A missing function
   o := Script({"FUNCTION F()", "RETURN 1"})
   CHECKEQ(o:Run("NOPE"), NIL, "a missing function gives NIL")
   CHECK("NOPE no encontrada" $ o:cError, "and names it")

   // BEGIN SEQUENCE: BREAK and errors inside it go to RECOVER
   o := Script({"FUNCTION F()", "LOCAL v, c := ''", "BEGIN SEQUENCE", "c += 'a'", "Break('x')", "c += 'b'", ;
                "RECOVER USING v", "c += 'r' + v", "END SEQUENCE", "BEGIN SEQUENCE", "c += nNoSuchVar", ;
                "RECOVER USING v", "c += ValType(v)", "END", "RETURN c"})
   CHECKEQ(o:Run("F"), "arxO", "BREAK and an error recover")
   CHECK(Empty(o:cError), "a recovered error is no script error")
   o := Script({"FUNCTION F()", "LOCAL c := 'a'", "BEGIN SEQUENCE", "G()", "c += 'no'", "END SEQUENCE", "RETURN c + 'z'", ;
                "FUNCTION G()", "Break(1)", "RETURN 2"})
   CHECKEQ(o:Run("F"), "az", "BREAK in a callee leaves for the caller's sequence")

   // Compile errors, each with its message
   aCase := {{{"FUNCTION F()", "x := 1", "LOCAL y"}, "LOCAL declaration follows executable statement"}, ;
                      {{"FUNCTION F()", "NEXT"}, "NEXT does not match FOR"}, ;
                      {{"FUNCTION F()", "IF .T.", "x := 1"}, "IF-ENDIF unbalanced structures"}, ;
                      {{"x := 1"}, "Statement outside of procedure or function"}, ;
                      {{"FUNCTION F()", "FOR i := 1", "NEXT"}, "Syntax error on FOR statement"}, ;
                      {{"FUNCTION F()", "IF .T.", "ELSE", "ELSEIF .T.", "ENDIF"}, "ELSE already declared on IF-ENDIF statement"}, ;
                      {{"FUNCTION F()", "LOOP"}, "LOOP does not match DO WHILE or FOR "}, ;
                      {{"FUNCTION F()", "DO WHILE .T.", "IF .T.", "ENDDO"}, "END DO does not match DO WHILE"}, ;
                      {{"FUNCTION F(", "RETURN 1"}, "End bracket missing on FUNCTION statement"}, ;
                      {{"FUNCTION F" + Chr(1) + "G()", "RETURN 1"}, "Function name not valid"}, ;
                      {{"FUNCTION F()", "x := (1"}, "Descuadre en Par"}, ;
                      {{"FUNCTION F()", "x := 1 +* 2"}, "Error de sintaxis"}}
   FOR n := 1 TO Len(aCase)
      o := TScript():New(Lines(aCase[n][1]))
      CHECK(!o:Compile(), "compile fails: " + aCase[n][2])
      CHECK(aCase[n][2] $ o:cError, "message: " + aCase[n][2] + " / " + o:cError)
   NEXT
RETURN NIL

FUNCTION Script(aLines)
   LOCAL o := TScript():New(Lines(aLines))
   IF !o:Compile()
      CHECK(.F., "compiles: " + o:cError)
   ENDIF
RETURN o

FUNCTION Lines(aLines)
   LOCAL c := "", i
   FOR i := 1 TO Len(aLines)
      c += aLines[i] + Chr(13) + Chr(10)
   NEXT
RETURN c
