// Watching statements: a step block and the trace file see every statement as it runs, those
// that only lead on (ELSE, END DO) included.
#include "cases.ch"

#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL o, aSeen := {}, nSeen, cFile, aLines
   o := Script({"FUNCTION F(n)", "IF n > 1", "n := 1", "ELSE", "n := 2", "ENDIF", ;
                "DO WHILE n < 3", "n++", "ENDDO", "RETURN n"})

   o:bRun := {|oLine| AAdd(aSeen, oLine:cLine), .T.}
   CHECKEQ(o:Run("F", 5), 3, "the function runs while stepped")
   CHECKEQ(aSeen, {"IF n > 1", "n := 1", "ELSE", "DO WHILE n < 3", "n++", "ENDDO", ;
                   "DO WHILE n < 3", "n++", "ENDDO", "DO WHILE n < 3", "RETURN n"}, ;
           "the step block sees each statement")
   nSeen := Len(aSeen)
   aSeen := {}
   o:Run("F", 0)
   CHECKEQ(aSeen[3], "ENDIF", "ENDIF too")
   o:bRun := NIL

   oVx:cFileToScr := "TRACE.TXT"
   CHECKEQ(o:Run("F", 5), 3, "the function runs while traced")
   oVx:cFileToScr := ""
   cFile := MemoRead("TRACE.TXT")
   aLines := {}
   AEval(Split(cFile), {|c| iif("/F/" $ c, AAdd(aLines, c), NIL)}) // the caller's lines are traced too
   CHECKEQ(Len(aLines), nSeen, "one trace line for each statement run")
   CHECK("/F/ELSE" $ aLines[3] .AND. "/F/ENDDO" $ aLines[6], "ELSE and ENDDO are traced")
   CHECK(AScan(aLines, {|c| Len(c) < 80}) == 0, "lines are padded to 80")

   CHECKEQ(o:Run("F", 5), 3, "with tracing off")
   CHECKEQ(MemoRead("TRACE.TXT"), cFile, "... nothing more is written")
RETURN NIL

FUNCTION Split(c)
   LOCAL a := {}, n
   DO WHILE (n := At(CRLF, c)) > 0
      AAdd(a, Left(c, n - 1))
      c := SubStr(c, n + 2)
   ENDDO
RETURN a

FUNCTION Script(aLines)
   LOCAL o := TScript():New(Lines(aLines))
   IF !o:Compile()
      CHECK(.F., "compiles: " + o:cError)
   ENDIF
RETURN o

FUNCTION Lines(aLines)
   LOCAL c := "", i
   FOR i := 1 TO Len(aLines)
      c += aLines[i] + CRLF
   NEXT
RETURN c
