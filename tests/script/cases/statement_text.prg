// How the compiler reads statement text without the preprocessor: comments and literals,
// keywords by prefix, the assignment rewrite and the splitting functions.
FUNCTION Main()
   LOCAL o, n, aCase

   o := Script({"FUNCTION F()", "LOCAL c := 'a // b' // cut here", "/* one line */", ;
                "c += ' && x' && cut too", "c += '*/'", "RETURN c"})
   CHECKEQ(o:Run("F"), "a // b && x*/", "comment marks inside literals are text; a one-line /* */ closes")
   o := Script({"FUNCTION F()", "LOCAL n := 0", "/*", "n := 99", "*/", "* a comment", "n++", "RETURN n"})
   CHECKEQ(o:Run("F"), 1, "block and star comments")
   o := Script({"FUNCTION F()", "LOCAL n := 1", "/* the rest is a comment", "n := 99", "FUNCTION G()", "RETURN 2"})
   CHECKEQ({o:cError, o:Run("F"), o:IsFunction("G")}, {"", NIL, .F.}, "a comment left open takes the rest of the text")
   o := Script({"FUNCTION F()", "RETURN 3 /* and so on", "RETURN 4"})
   CHECKEQ({o:cError, o:Run("F")}, {"", 3}, "... also when it opens after a statement")
   o := Script({"FUNCTION F()", "LOCAL c := '" + Replicate("x", 300) + "'", "RETURN Len(c)"})
   CHECKEQ(o:Run("F"), 300, "a long line is not cut")

   // Keywords are recognised by prefix: EXITO := .T. is an EXIT
   o := Script({"FUNCTION F()", "LOCAL n := 0", "DO WHILE .T.", "n++", "EXITO := .T.", "ENDDO", "RETURN n"})
   CHECKEQ(o:Run("F"), 1, "EXITO is EXIT")

   aCase := {{"nTotal = nTotal + 1", "nTotal := nTotal + 1"}, {"IF nTotal = 1", "IF nTotal = 1"}, ;
             {"x == 1", "x == 1"}, {"x := 1", "x := 1"}, {"aRow[2] = x", "aRow[2] := x"}, ;
             {"oObj:cName = y", "oObj:cName := y"}, {"a[i+1] = x", "a[i+1] = x"}, {"x != 1", "x != 1"}}
   FOR n := 1 TO Len(aCase)
      CHECKEQ(SCR_MACLIMITS(aCase[n][1]), aCase[n][2], "rewrite of " + aCase[n][1])
   NEXT
   CHECKEQ(SCR_LINE2LIST("a, 'b,c', f(1, 2), {3, 4}"), {"a", " 'b,c'", " f(1, 2)", " {3, 4}"}, "split outside literals and brackets")
   CHECKEQ(SCR_LINE2LIST(";a", , ";"), {"", "a"}, "a leading separator gives an empty item")
   CHECKEQ(SCR_LINE2LIST("f(1"), {}, "unbalanced brackets give an empty list")
   CHECKEQ(SCR_VARLIST("LOCAL nVeryLongName12 := 1 + 1, b[3]"), {{"NVERYLONGNAME12", 2, 2, .F., "1 + 1"}, {"B", {NIL, NIL, NIL}, {NIL, NIL, NIL}, .F., "Array(3)"}}, "declarations keep whole names")
   CHECKEQ({GETSCRTOKEN(4), GETSCRTOKEN(18), GETSCRTOKEN(0), GETSCRTOKEN(19), GETSCRTOKEN(99)}, {"IF", "STATIC", "", "", ""}, "statement keywords")

   // What the compiled function shows of itself
   o := Script({"FUNCTION F(a, b := 2)", "STATIC s := 5", "LOCAL l := a", "IF a", "ELSEIF b", "ENDIF", "RETURN l"})
   CHECKEQ(o:GetFunction("f"):cParams, "a, b := 2", "parameter text")
   CHECKEQ(Len(o:GetFunction("F"):aLines), 6, "statements")
   CHECKEQ(o:GetFunction("F"):aLines[4]:nStatement, 3, "ELSEIF code")
   CHECKEQ(o:GetFunction("F"):aLines[4]:nJump, {6, 6}, "ELSEIF targets")
   CHECKEQ(o:GetFunction("F"):aStatics[1][2], 5, "STATIC value taken at compile")
   CHECK(o:IsFunction("F") .AND. !o:IsFunction(""), "IsFunction")
   o:DelFunction("F")
   CHECK(!o:IsFunction("F"), "DelFunction")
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
