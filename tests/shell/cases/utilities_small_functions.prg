// The small functions of the utilities: web colours, the perceptron learning the logical AND, the
// stopwatch and its title, the version test, the two installation passwords and the functions
// that stand in for text-mode screens and older releases.
FUNCTION Main()
   LOCAL aCase, oFrame

   // Colours: two digits a channel, the ends held for values beyond them.
   AEval({{{255, 0, 16}, "#FF0010"}, {{0, 0, 0}, "#000000"}, {{171, 205, 239}, "#ABCDEF"}, {{300, -4, 15.7}, "#FF000F"}}, ;
         {|a| CHECKEQ(WEBRGB(a[1][1], a[1][2], a[1][3]), a[2], "WEBRGB of " + LSTR(a[1][1]) + "," + LSTR(a[1][2]) + "," + LSTR(a[1][3]))})
   CHECKEQ(WEBRGB(), "#000000", "WEBRGB without channels is black")
   CHECKEQ({DEC2HEX(0), DEC2HEX(9), DEC2HEX(10), DEC2HEX(16), DEC2HEX(255)}, {"00", "09", "0A", "10", "FF"}, "DEC2HEX")

   Perceptron()
   Passwords()
   StandIns()

   // The stopwatch's title goes to the main frame, so it runs inside one.
   oFrame := TMdiFrame():New(0, 0, 299, 499, "Brivant", , , , , , .T.)
   oVx:oFrameVx := oFrame
   oFrame:bInit := {|| Stopwatch(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Perceptron()
   LOCAL oP := TPerceptron():New(2), aAnd := {{{0, 0}, 0}, {{0, 1}, 0}, {{1, 0}, 0}, {{1, 1}, 1}}
   LOCAL nPass, lRight := .F., aWeights, nThreshold, aOut

   CHECKEQ({oP:aWeights, oP:aPreviousWeights, oP:nThreshold, oP:nLearningRate}, {{0, 0}, {0, 0}, 0, 0.1}, "a new perceptron")
   CHECKEQ(oP:CalculateOutput({1, 1}), 0, "nothing learnt: 0")
   FOR nPass := 1 TO 50
      AEval(aAnd, {|a| oP:Learn(a[1], a[2])})
      aOut := {}
      AEval(aAnd, {|a| AAdd(aOut, oP:CalculateOutput(a[1]))})
      IF aOut[1] == 0 .AND. aOut[2] == 0 .AND. aOut[3] == 0 .AND. aOut[4] == 1
         lRight := .T.
         EXIT
      ENDIF
   NEXT
   CHECK(lRight .AND. nPass < 50, "the AND is learnt in " + LSTR(nPass) + " passes")
   aWeights := AClone(oP:aWeights)
   nThreshold := oP:nThreshold
   AEval(aAnd, {|a| oP:Learn(a[1], a[2])})
   CHECK(oP:aWeights[1] == aWeights[1] .AND. oP:aWeights[2] == aWeights[2] .AND. oP:nThreshold == nThreshold, ;
         "once right, a further pass changes nothing")
   CHECK(oP:aPreviousWeights[1] == oP:aWeights[1] .AND. oP:nPreviousThreshold == oP:nThreshold, "the previous values follow")
   // A wrong answer moves each weight by rate x error x input.
   oP := TPerceptron():New(2)
   oP:Learn({1, 0}, 1)
   CHECKEQ({oP:aWeights[1], oP:aWeights[2], oP:nThreshold}, {0.1, 0, 0.1}, "one step of the rule")
RETURN NIL

FUNCTION Passwords()
   CHECK(Len(CLAVEDOS()) == 8 .AND. Len(CLAVEWIN()) == 8 .AND. Lower(CLAVEDOS()) == CLAVEDOS() .AND. ;
         Lower(CLAVEWIN()) == CLAVEWIN() .AND. !(CLAVEDOS() == CLAVEWIN()), "two defaults of eight lower-case letters")
   MemoWrit("BRIVANT.INI", "CLAVEDOS=abcdefgh" + Chr(13) + Chr(10) + "CLAVEWIN = hgfedcba" + Chr(13) + Chr(10))
   CHECKEQ({CLAVEDOS(), CLAVEWIN()}, {"abcdefgh", "hgfedcba"}, "the installation's settings file sets them")
   FErase("BRIVANT.INI")
RETURN NIL

FUNCTION StandIns()
   LOCAL aCase, cText := "líneas" + Chr(13) + Chr(10) + "del memo"

   CHECKEQ(MEMOEDIT(cText, 0, 0, 10, 40, .T.), cText, "MEMOEDIT hands its text back unchanged")
   CHECKEQ(ACHOICE(0, 0, 10, 20, {"uno", "dos"}), 0, "ACHOICE: no choice")
   AEval({{"__DIR", NIL}, {"__XHELP", NIL}, {"__NONOALERT", NIL}, {"TBROWSEDB", NIL}, {"DBEDIT", NIL}, ;
          {"IF_OPEN", NIL}, {"IF_WRITE", NIL}, {"IF_READ", NIL}, {"IF_ERROR1", NIL}, {"IF_ERROR2", NIL}, ;
          {"IF_SERIAL", NIL}, {"IF_TRACE", NIL}, {"IF_SETLOG", NIL}, {"IF_CLOSE", NIL}, ;
          {"CLOSEALLWINDOWS", .T.}, {"CHECKACCESTABLE", .T.}, {"ISWINXP", .T.}, {"ISCHK", .T.}, {"ACTSLD", .T.}, ;
          {"CHEKUSER", .T.}, {"ISLINKINTREF", .T.}, {"SETFOREINGKEY", .T.}, {"MYPRG", .T.}, ;
          {"GETFREESYSTEMRESOURCES", 0}, {"NPTRWORD", 0}, ;
          {"DLGFINDTEXT", NIL}, {"TESTMYSQL", NIL}, {"TEST", NIL}, {"GRADIENTFILL", NIL}, {"HANDLEEVENT", NIL}, ;
          {"TESTFOTO", NIL}, {"OPENDBF", NIL}, {"VXPUTFTP", NIL}, {"SAYLINE", .F.}, {"VXLEERMENU", {}}}, ;
         {|a| CHECKEQ(Eval(&("{|| " + a[1] + "('x', 1)}")), a[2], a[1])})
   // DBCLEARREL is no stand-in: it reaches the runtime's DbClearRelation.
   DbCreate("PADRE", {{"COD", "C", 4, 0}})
   DbCreate("HIJO", {{"COD", "C", 4, 0}})
   USE HIJO NEW
   AEval({"A", "B"}, {|c| DbAppend(), HIJO->COD := c})
   INDEX ON COD TO HIJO
   USE PADRE NEW
   AEval({"A", "B"}, {|c| DbAppend(), PADRE->COD := c})
   SET RELATION TO COD INTO HIJO
   DbGoTo(2)
   CHECKEQ(HIJO->COD, "B   ", "a relation moves the child")
   DBCLEARREL()
   DbGoTo(1)
   CHECKEQ(HIJO->COD, "B   ", "DBCLEARREL clears it")
   DbCloseAll()
   oVx:nVersion := 3
   CHECK(!ISVERSION4(), "version 3 is below 4")
   oVx:nVersion := 4
   CHECK(ISVERSION4(), "version 4")
RETURN NIL

FUNCTION Stopwatch(oFrame)
   LOCAL nFirst, nSecond, cBefore, nWait

   nFirst := VXGETTIME()
   CHECK(ValType(nFirst) == "N" .AND. ValType(oVx:cTimeOn) == "C" .AND. Len(oVx:cTimeOn) == 8, "a first reading")
   cBefore := oVx:cTimeOn
   nWait := Seconds() + 0.3
   DO WHILE Seconds() < nWait
   ENDDO
   nSecond := VXGETTIME(.T.)
   CHECK(nSecond >= 0.25 .AND. nSecond < 5 .AND. nSecond == oVx:nTimeOff, "the seconds since the reading before: " + LSTR(nSecond, 10, 2))
   CHECKEQ(oVx:cTimeOff, cBefore, "the time of the reading before")
   CHECK("Segundos" $ oFrame:GetText() .AND. oVx:cTimeOn $ oFrame:GetText(), "shown on the main frame: " + oFrame:GetText())
RETURN NIL
#include "utilities.ch"
