// What the system services' cases share: the forms cases' small company, scripts written into
// SCRIPT\, the stand-ins' log, and waiting a little for an outside program.
#include "../../forms/cases/common.ch"

// A script of the installation, from its lines, written where EJECUTAR finds it (any compiled
// form of an earlier text is dropped).
FUNCTION CaseScript(cName, aLines)
   LOCAL cText := ""
   MakeDir("SCRIPT")
   MakeDir("VXXBASE")
   AEval(aLines, {|c| cText += c + CRLF})
   MemoWrit("SCRIPT\" + cName + ".SCR", cText)
   FErase("VXXBASE\" + cName + ".ZXB")
   FErase("VXXBASE\" + cName + ".ZXBX")
   SHUTDOWNSCR(cName)
RETURN NIL

// The calls the stand-ins noted since the last look, one a line.
FUNCTION ToolCalls()
   LOCAL cCalls := MemoRead("tools.log")
   FErase("tools.log")
RETURN cCalls

// Waits up to two seconds for a block to hold, serving the loop's events meanwhile.
FUNCTION WaitFor(bDone)
   LOCAL n
   FOR n := 1 TO 100
      PUMP()
      IF Eval(bDone)
         RETURN .T.
      ENDIF
      HB_RUN("sleep 0.02")
   NEXT
RETURN .F.

// Every file of the folders given (the case's own folder is ""), as {name, text}.
FUNCTION FilesOf(aFolders)
   LOCAL aAll := {}
   AEval(aFolders, {|cFolder| AEval(Directory(cFolder + "*.*"), {|a| AAdd(aAll, {cFolder + a[1], MemoRead(cFolder + a[1])})})})
RETURN aAll
