// Standard functions as scripts use them: calls described by arrays reaching script functions,
// hashes walked by blocks that see locals, COPY FILE and RUN, and line reads in a loop.
#include "cases.ch"

FUNCTION Main()
   LOCAL h := hb_Hash("b", 2, "a", 1), nSum := 0, cKeys := ""
   LOCAL cDir := hb_DirTemp(), cTemp := "", nHandle, cLine := "", aLines := {}

   CHECKEQ(hb_ExecFromArray({"Twice", 21}), 42, "a script function by name")
   CHECKEQ(hb_ExecFromArray({|x| Twice(x) + 1}, {4}), 9, "a block with arguments from an array")

   HEval(h, {|k, v| cKeys += k, nSum += v})
   CHECKEQ({cKeys, nSum}, {"ba", 3}, "HEval in insertion order")
   CHECKEQ(ValToPrg(h), '{"b"=>2, "a"=>1}', "ValToPrg of a hash")

   nHandle := hb_FTempCreate(cDir, "CASE", 0, @cTemp)
   CHECK(nHandle >= 0, "a temporary file")
   FWrite(nHandle, "uno" + hb_OSNewLine() + "dos" + Chr(10) + "tres")
   FClose(nHandle)
   COPY FILE (cTemp) TO (cTemp + ".BAK")
   CHECKEQ(hb_FSize(cTemp + ".BAK"), hb_FSize(cTemp), "COPY FILE copies every byte")
   nHandle := FOpen(cTemp + ".BAK")
   DO WHILE hb_FReadLine(nHandle, @cLine) == 0
      AAdd(aLines, cLine)
   ENDDO
   FClose(nHandle)
   CHECKEQ(aLines, {"uno", "dos", "tres"}, "lines read one by one")
   FErase(cTemp)
   FErase(cTemp + ".BAK")
   CHECK(!File(cTemp) .AND. !File(cTemp + ".BAK"), "the files are gone")

   CHECKEQ(hb_Run('sh -c "exit 4"'), 4, "hb_Run answers the exit code")
   CHECKEQ(__Run("true"), NIL, "__Run, as the RUN command calls it")
   CHECKEQ(TString(Secs("10:20:30") + 60), "10:21:30", "times of day as seconds and back")
RETURN NIL

FUNCTION Twice(n)
RETURN n * 2
