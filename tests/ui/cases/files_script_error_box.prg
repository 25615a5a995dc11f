// A script that asks to show its errors (SCRNOERROR turns its silence off) and fails while it
// runs by name tells the user in the stop box titled with its name, listing its functions and
// the file that keeps its text.
FUNCTION Main()
   LOCAL cCrLf := Chr(13) + Chr(10), aBox
   AEval({"SCRIPT", "VXXBASE"}, {|c| MakeDir(c)})
   MemoWrit("SCRIPT\FALLA.SCR", "FUNCTION Main()" + cCrLf + "   SCRNOERROR()" + cCrLf + "   nNoSuchVar++" + cCrLf + "RETURN 1" + cCrLf + ;
            "FUNCTION Otra()" + cCrLf + "RETURN 2" + cCrLf)
   BOXANSWER(1)
   CHECKEQ(EJECUTAR("FALLA"), .F., "the run fails")
   aBox := LASTBOX()
   CHECK(ValType(aBox) == "A" .AND. Len(aBox) == 3, "a box is shown")
   IF ValType(aBox) == "A" .AND. Len(aBox) == 3
      CHECKEQ({aBox[2], aBox[3]}, {"VxxBase Error [FALLA]", 16}, "the stop box, titled with the script")
      CHECK("NNOSUCHVAR" $ Upper(aBox[1]) .AND. "OTRA" $ aBox[1] .AND. "VER TEMP\FALLA.ERR" $ aBox[1], ;
            "it says the error, the functions and the file: " + aBox[1])
   ENDIF
   CHECK(File("TEMP\FALLA.ERR"), "which holds the script's text")
RETURN NIL


