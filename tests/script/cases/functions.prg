// Script functions: parameters, defaults, references, LOCAL, STATIC, PRIVATE, script-level
// statics, recursion, and where ProcName/ProcLine say a statement is.
#include "cases.ch"

STATIC nScriptLevel := 100

FUNCTION Main()
   LOCAL x := 1, y := 2, aRun := {}, n

   CHECKEQ(Add(2, 3), 5, "a sibling with arguments")
   CHECKEQ(Defaults(), {10, NIL}, "declared default, omitted NIL")
   CHECKEQ(Defaults(1, 2), {1, 2}, "passed values")
   CHECKEQ(Defaults(), {10, NIL}, "an omitted parameter does not keep the last call's value")

   Swap(@x, @y)
   CHECKEQ({x, y}, {2, 1}, "parameters passed by reference")

   CHECKEQ(Fib(15), 610, "recursion")

   Counter() ; Counter()
   CHECKEQ(Counter(), 3, "a STATIC counts across calls")
   CHECKEQ(Deep(3), 4, "recursive calls share one STATIC cell")
   CHECKEQ(Fresh(), 1, "a LOCAL with a value is set again at each call")
   CHECKEQ(Fresh(), 1, "... every call")

   CHECKEQ(SeeCaller(), 2, "a callee sees the caller's locals")
   nScriptLevel++
   CHECKEQ(ScriptLevel(), 101, "script-level STATIC is shared by functions")

   CHECKEQ(ProcName(), "MAIN", "ProcName of the running function")
   CHECKEQ(ProcLine(), 31, "ProcLine is the source line")
   CHECKEQ(WhereAmI(), {"WHEREAMI", 59, "MAIN", 32}, "ProcName and ProcLine one level up")
   CHECKEQ(CASES_TWICE(4), 8, "#include and #define")

   n := TwoReturns(.T.)
   CHECKEQ(n, "first", "RETURN ends the function")
   CHECKEQ(Later(), 2, "of two functions with one name the later stays")
RETURN NIL

FUNCTION Add(a, b)
RETURN a + b

FUNCTION Defaults(a := 10, b)
RETURN {a, b}

PROCEDURE Swap(a, b)
   LOCAL t := a
   a := b
   b := t
RETURN

FUNCTION Fib(n)
   IF n < 2
      RETURN n
   ENDIF
RETURN Fib(n - 1) + Fib(n - 2)

FUNCTION WhereAmI()
RETURN {ProcName(), ProcLine(), ProcName(1), ProcLine(1)}

FUNCTION Counter()
   STATIC nCount := 0
   nCount++
RETURN nCount

FUNCTION Deep(n)
   STATIC nCalls := 0
   nCalls++
   IF n > 0
      Deep(n - 1)
   ENDIF
RETURN nCalls

FUNCTION Fresh()
   LOCAL n := 0
   n++
RETURN n

FUNCTION SeeCaller()
RETURN x

FUNCTION ScriptLevel()
RETURN nScriptLevel

FUNCTION TwoReturns(l)
   IF l
      RETURN "first"
   ENDIF
RETURN "second"

FUNCTION Later()
RETURN 1

FUNCTION Later()
RETURN 2
