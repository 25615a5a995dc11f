// TVxClass bound to a script by name: the object runs the script through the runner with itself
// as the argument and keeps the script of that run; bound without a name, it takes the script
// that the runner ran last.
FUNCTION Main()
   LOCAL o, o2, cCrLf := Chr(13) + Chr(10)
   AEval({"SCRIPT", "VXXBASE", "TEMP"}, {|c| MakeDir(c)})
   MEMOWRIT("SCRIPT\CLASE1.SCR", "FUNCTION Main(oObj)" + cCrLf + "   oObj:cDe := 'CLASE1'" + cCrLf + ;
            "RETURN NIL" + cCrLf + "FUNCTION TRIPLE(n)" + cCrLf + "RETURN n * 3" + cCrLf)
   MEMOWRIT("SCRIPT\CLASE2.SCR", "FUNCTION Main()" + cCrLf + "RETURN NIL" + cCrLf + ;
            "FUNCTION CUADRADO(n)" + cCrLf + "RETURN n * n" + cCrLf)

   o := TVxClass():New("CLASE1", "oCla")
   CHECKEQ(o:cDe, "CLASE1", "the script ran with the object")
   CHECK(ValType(o:oScript) == "O" .AND. Upper(AllTrim(o:oScript:cProgram)) == "CLASE1", "bound to the script of that run")
   CHECKEQ(o:TRIPLE(4), 12, "its functions answer as methods")

   EJECUTAR("CLASE2")
   o2 := TVxClass():New(NIL, NIL)
   CHECK(ValType(o2:oScript) == "O" .AND. Upper(AllTrim(o2:cScript)) == "CLASE2", "without a name, the script run last")
   CHECKEQ(o2:CUADRADO(5), 25, "whose functions answer too")
RETURN NIL

#include "cases.ch"
