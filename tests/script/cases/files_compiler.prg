// The compiler's structure steps as scripts reach them, its messages and the files it leaves.
#include "cases.ch"

#define CRLF Chr(13) + Chr(10)
#define LINE(c) Chr(32) + " 1" + Chr(1) + (c)

FUNCTION Main()
   AEval({"TEMP", "INCLUDE"}, {|c| MakeDir(c)})
   StructureSteps()
   Declarations()
   ForCode()
   Messages()
   Tracing()
   ErrorFiles()
RETURN NIL

// A function built statement by statement: each step works on the real open structures.
STATIC FUNCTION StructureSteps()
   LOCAL s := TScript():New(), f := TScrFun(), a := {}, i
   CHECK(f:NewPCode("F" + Chr(1), s), "a function is being built")
   FOR i := 1 TO 8
      AAdd(a, f:AddPLine(LINE("x := " + Str(i, 1))))
   NEXT
   CHECK(f:IfBeg(a[1]) .AND. f:IfElse(.T., a[2]) .AND. f:IfElse(.F., 3) .AND. f:IfEnd(a[4]), "IF, ELSEIF, ELSE, ENDIF")
   CHECKEQ({a[1]:nJump, a[2]:nJump, a[3]:nJump}, {2, {4, 5}, 5}, "jump targets of the IF structure")
   CHECK(!f:IfEnd(a[5]), "a second ENDIF fails")
   CHECKEQ(s:cError, "ENDIF does not match IF", "... and says why")
   s:cError := ""
   CHECK(f:CaseBeg(a[5]) .AND. f:CaseCase(.F., a[6]) .AND. f:IfFlowElse(a[7], .T.) .AND. f:IfFlowEnd(a[8]), "a CASE through the shared flow steps")
   CHECKEQ({a[5]:nJump, a[6]:nJump, a[7]:nJump}, {6, {8, 9}, 9}, "jump targets of the DO CASE")
   CHECK(!f:CaseCase(.F., a[6]), "CASE outside DO CASE fails")
   CHECKEQ(s:cError, "CASE does not match DOCASE", "... and says why")
   s:cError := ""
   CHECK(f:WhileBeg(a[1]) .AND. f:nWhile == 1, "WhileBeg counts the loop")
   CHECK(f:WhileEnd(a[3]) .AND. f:nWhile == 0, "WhileEnd closes it")
   CHECKEQ({a[1]:nJump, a[3]:nJump}, {4, 1}, "the loop's targets")
   CHECK(!f:ForEnd(a[4]), "NEXT without FOR fails")
   s:cError := ""
   CHECK(!f:IfBeg(9) .AND. !Empty(s:cError), "a position outside the function is refused")
   s:cError := ""
   f:PClose()
   CHECK(!f:IfBeg(a[1]) .AND. "is not being built" $ s:cError, "no steps once the function is closed")
RETURN NIL

STATIC FUNCTION Declarations()
   LOCAL s := TScript():New(), f := TScrFun()
   f:NewPCode("G" + Chr(1), s)
   CHECK(f:AddLocals("a := 1, b") .AND. f:AddLocals("a := 2"), "LOCALs")
   CHECKEQ(f:aLocals, {{"A", NIL, NIL, .F., "1"}, {"B", NIL, NIL, .F., ""}}, "a repeated LOCAL keeps its first row")
   CHECK(f:AddStatics("s := 5") .AND. f:AddVars("s := 6", .T.), "STATICs")
   CHECKEQ(f:aStatics, {{"S", 6, 6, .F., "6"}}, "a repeated STATIC takes the new value")
   CHECK(!f:AddLocals("a := (1") .AND. !Empty(s:cError), "a bad declaration fails")
   s:cError := ""
   CHECK(!f:AddStatics("t := 1 + {}") .AND. ": 1 + {}" $ s:cError .AND. Len(f:aStatics) == 1, ;
         "a STATIC whose value fails says so and is not declared: " + s:cError)
   f:AddPLine(LINE("RETURN a + s"))
   f:aLines[1]:nStatement := 2
   f:PClose()
   CHECKEQ(s:Run("G"), 7, "the declared variables run")
RETURN NIL

STATIC FUNCTION ForCode()
   LOCAL s := TScript():New(), f := TScrFun(), l, aSeen := {}
   PRIVATE i
   f:NewPCode("H" + Chr(1), s)
   l := f:AddPLine(LINE("NIL"))
   CHECK(l:GenForCode("i := 3 TO 1 step -1"), "FOR code")
   Eval(l:bLine[1])
   DO WHILE Eval(l:bLine[3])
      AAdd(aSeen, i)
      Eval(l:bLine[2])
   ENDDO
   CHECKEQ(aSeen, {3, 2, 1}, "start, step and test blocks count down")
   CHECK(!l:GenForCode("i := 1") .AND. s:cError == "Syntax error on FOR statement", "FOR without TO")
   f:PClose()
RETURN NIL

STATIC FUNCTION Messages()
   LOCAL o := TScript():New(Lines({"FUNCTION F()", "/*", "/* inner", "*/", "RETURN 1"}))
   CHECK(!o:Compile(), "a comment opened inside a comment")
   CHECKEQ(o:cError, "Comments can not be nested", "... is an error")
   CHECK(Len(Directory("TEMP\COMPILA_ERR*.ERR")) > 0, "the compile error is written")
   BOXES()
   o:Compile(, .T.)
   CHECKEQ(BOXES(), {{o:GetError(), "Compilación"}}, "shown, when asked, in a stop box")
   // Without the preprocessor a line ending ";" goes on in the next one as it stands, and a
   // line-number mark numbers the lines after it
   o := TScript():New(Lines({"FUNCTION F()", "LOCAL n := 12;", "3", "RETURN n"}))
   CHECK(o:Compile() .AND. o:Run("F") == 123, "a continued line is joined as written")
   o := TScript():New(Lines({"FUNCTION F()", "#line 120", "x := 1", "RETURN (x"}))
   CHECK(!o:Compile(), "an error after a line-number mark")
   CHECKEQ(o:nLine, 121, "... is on the line the mark numbers")
   o := TScript():New("#include 'nothere.ch'" + CRLF + Lines({"FUNCTION F()", "RETURN 1"}))
   o:lPreprocess := .T.
   o:cClpFlags := "/iINCLUDE"
   CHECK(!o:Compile(), "a missing include")
   CHECKEQ(o:cError, "Can't open #include file: 'nothere.ch'", "... names the file")
   o:Compile(, .T.)
   CHECKEQ(BOXES(), {{o:cError, "Error Compilación, Ver TEMP\COMPILA.ERR "}}, "... shown when asked")
   o := TScript():New(Lines({"FUNCTION F()", "x := 1", "#include 'nothere.ch'", "RETURN x"}))
   o:lPreprocess := .T.
   o:cClpFlags := "/iINCLUDE"
   CHECK(!o:Compile(), "a missing include further down")
   CHECKEQ(MemoRead("temp\compile_line.txt"), "x := 1", "the last line preprocessed is left for the editor")
   CHECKEQ(oVx:lInitPP, .T., "the script rules are set up")
   __EXITPP()
   CHECKEQ(oVx:lInitPP, .F., "__EXITPP releases them")
   MEMOWRIT("INCLUDE\two.ch", "#define TWO 2")
   o := TScript():New("#include 'two.ch'" + CRLF + Lines({"FUNCTION F()", "#ifdef __VXSCRIPT__", "RETURN TWO", "#endif", "RETURN 0"}))
   o:lPreprocess := .T.
   o:cClpFlags := "/iINCLUDE"
   CHECK(o:Compile(), "preprocessing after the release sets the rules up again")
   CHECKEQ({o:Run("F"), oVx:lInitPP}, {2, .T.}, "... with __VXSCRIPT__ defined")
   CHECKEQ(MemoRead("TEMP\compile_line.txt"), "RETURN 0", "... and its last line left, directives aside")
RETURN NIL

STATIC FUNCTION Tracing()
   LOCAL oFrame, o := TScript():New(Lines({"FUNCTION F()", "LOCAL a := 1 ; a++", "RETURN a"}))
   o:cProgram := "TRACED"
   oVx:cFileToScr := "TEMP\trace.txt"
   o:Compile()
   oVx:cFileToScr := ""
   CHECKEQ(MemoRead("TEMP\COMPILE_LINE.TXT"), "RETURN a", "the last compiled line")
   CHECKEQ(MemoRead("TEMP\COMPILE_AADDLINE_.TXT"), "RETURN a", "the last statement")
   CHECK("TRACED/LOCAL a := 1" + CRLF + "TRACED/a++" + CRLF + "TRACED/RETURN a" + CRLF $ MemoRead("TEMP\trace.txt"), "each statement in the trace file")
   // The frame's title shows what is traced: each statement compiled, the program run, each
   // statement run (padded to 80), save for the programs of oVx:cScrNoTracer.
   oFrame := TITLEFRAME()
   oVx:oFrameVx := oFrame
   oVx:cScrNoTracer := "FILES_COMPILER" // this case's own statements
   oVx:lTracer := .T.
   o:cProgram := "FRAMED"
   o:Compile()
   CHECKEQ(oFrame:aTitles, {"FRAMED/LOCAL a := 1", "FRAMED/a++", "FRAMED/RETURN a"}, "the compiled statements in the frame's title")
   oFrame:aTitles := {}
   CHECKEQ(o:Run("F"), 2, "traced with a frame")
   CHECKEQ(oFrame:aTitles, {"FRAMED", PadR("FRAMED/F/LOCAL a := 1", 80), PadR("FRAMED/F/a++", 80), PadR("FRAMED/F/RETURN a", 80)}, "the program and the statements run")
   oFrame:aTitles := {}
   oVx:cScrNoTracer := "FILES_COMPILER,FRAMED"
   o:Run("F")
   CHECKEQ(oFrame:aTitles, {"FRAMED"}, "a program left out of the trace shows no statement")
   oVx:lTracer := .F.
   oVx:cScrNoTracer := NIL
   oFrame:aTitles := {}
   o:Run("F")
   CHECKEQ(oFrame:aTitles, {}, "nothing with the tracer off")
   oVx:oFrameVx := NIL
   FErase("TEMP\COMPILE_LINE.TXT")
   o := TScript():New(Lines({"FUNCTION F()", "RETURN 1"}))
   o:Compile()
   CHECK(!File("TEMP\COMPILE_LINE.TXT"), "nothing is traced otherwise")
RETURN NIL

STATIC FUNCTION ErrorFiles()
   LOCAL o := TScript():New(Lines({"FUNCTION F()", "x := 1 + {}", "RETURN 1"}))
   o:cProgram := "BROKEN"
   SCR_GETERROR(NIL, o)
   CHECK("sin Argumentos" $ MemoRead("TEMP\ERRORSYS.TXT"), "an error without object")
   o:Compile()
   o:Run("F")
   CHECK(Len(Directory("TEMP\FILE_ERR_*.err")) > 0, "a run-time error is written")
RETURN NIL

STATIC FUNCTION Lines(aLines)
   LOCAL c := "", i
   FOR i := 1 TO Len(aLines)
      c += aLines[i] + CRLF
   NEXT
RETURN c
