// A change to a line file that cannot be written whole leaves the old file as it was: a program
// run under a file-size limit (its writes are cut short, as on a full disk) changes a settings
// file. The change answers .F. with the error, nLen stays the file's own, and nothing is left
// beside the file; a change that fits still goes in. With the file open twice the change is
// written over it, and still whole or not at all.
FUNCTION Main()
   LOCAL cCrLf := Chr(13) + Chr(10), c := "[RED]" + cCrLf, i, cWant
   FOR i := 1 TO 150
      c += "K" + StrZero(i, 3) + "=valor" + StrZero(i, 6) + cCrLf
   NEXT
   MemoWrit("big.ini", c)
   MemoWrit("cambio.prg", Changes())
   // Ignored, the limit's signal stays so in the program; its writes then fail short.
   CHECKEQ(HB_RUN("sh -c " + Chr(34) + "trap '' XFSZ; ulimit -f 8; exec /proc/$PPID/exe cambio.prg $PWD" + Chr(34)), 0, ;
           "the changes under the limit behave")
   cWant := StrTran(StrTran(c, "K003=valor000003", "K003=otro"), "K002=valor000002", "K002=corto")
   CHECKEQ(MemoRead("big.ini"), cWant, "the file holds the change that fitted, and nothing of the others")
   CHECKEQ(AScan(Directory("*.*", "H"), {|a| Left(a[1], 1) == "."}), 0, "... and nothing is left beside it")
RETURN NIL

// The program run under the limit (of 4 KB at least, and less than 8 KB): each change that does
// not fit is checked, and then one that does.
STATIC FUNCTION Changes()
   LOCAL c := ""
   c += 'FUNCTION Main()' + Chr(10)
   c += '   LOCAL oTxt, oOther, cBefore := MemoRead("big.ini"), aTries, i' + Chr(10)
   c += '   oTxt := TTxtFile():New("big.ini")' + Chr(10)
   c += '   aTries := {{"a value rewritten", {|| oTxt:SetValue("RED", "K001", Replicate("x", 9000))}}, ;' + Chr(10)
   c += '              {"a new section", {|| oTxt:SetValue("AZUL", "K", Replicate("x", 9000))}}, ;' + Chr(10)
   c += '              {"a line added", {|| oTxt:Add(Replicate("y", 9000))}}, ;' + Chr(10)
   c += '              {"a line inserted", {|| oTxt:GoTo(3), oTxt:InsLine(Replicate("z", 9000))}}, ;' + Chr(10)
   c += '              {"a line replaced", {|| oTxt:GoTo(3), oTxt:RepLine(Replicate("z", 9000))}}, ;' + Chr(10)
   c += '              {"bytes put past the end", {|| oTxt:GoTo(151), oTxt:PutStr(Replicate("w", 9000))}}}' + Chr(10)
   c += '   FOR i := 1 TO Len(aTries)' + Chr(10)
   c += '      CHECKEQ(Eval(aTries[i][2]), .F., aTries[i][1] + " that does not fit answers false")' + Chr(10)
   c += '      CHECK(oTxt:nError != 0, "... with its error")' + Chr(10)
   c += '      CHECKEQ({oTxt:nLen, oTxt:nTLines}, {Len(cBefore), 151}, "... and the file is counted as it is")' + Chr(10)
   c += '      CHECKEQ(MemoRead("big.ini"), cBefore, "... and as it was")' + Chr(10)
   c += '   NEXT' + Chr(10)
   c += '   CHECKEQ(oTxt:GetValue("RED", "K150"), "valor000150", "the file still reads")' + Chr(10)
   // Another open of the file: the change is written over it, its growth first.
   c += '   oOther := TFile():New("big.ini")' + Chr(10)
   c += '   CHECKEQ(oTxt:SetValue("RED", "K001", Replicate("x", 9000)), .F., "with the file open twice, a change that does not fit answers false")' + Chr(10)
   c += '   CHECKEQ({oTxt:nLen, MemoRead("big.ini")}, {Len(cBefore), cBefore}, "... and the file is as it was")' + Chr(10)
   c += '   CHECKEQ(oTxt:SetValue("RED", "K003", "otro"), .T., "... and one that fits goes in")' + Chr(10)
   c += '   CHECKEQ(MemoRead("big.ini"), StrTran(cBefore, "K003=valor000003", "K003=otro"), "... over the file")' + Chr(10)
   c += '   oOther:End()' + Chr(10)
   c += '   CHECKEQ(oTxt:SetValue("RED", "K002", "corto"), .T., "a change that fits goes in")' + Chr(10)
   c += '   CHECKEQ(oTxt:nLen, Len(MemoRead("big.ini")), "... and nLen follows it")' + Chr(10)
   c += '   oTxt:End()' + Chr(10)
   c += 'RETURN NIL' + Chr(10)
RETURN c
