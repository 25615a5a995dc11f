// The engine's support functions and the packed stores, in a folder of their own.
#include "cases.ch"

#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL c, o, nH, aLines := {}, cIndex
   AEval({"FORMS", "STDSCR", "VXXBASE", "VXSTD", "TEMP"}, {|x| MakeDir(x)})

   CHECKEQ(Eval(SCRGENBLOCK("{|| " + Chr(2) + "ab" + Chr(2) + " + 'c'}")), "abc", "byte 2 is a quote")
   o := TScript():New()
   CHECKEQ(SCRASIGNAOBJECT(o, "cLine('a,b')", .F.), "a,b", "one quoted argument holding a comma")
   CHECKEQ(o:cLine, "a,b", "... assigned")
   CHECKEQ(SCRASIGNAOBJECT(o, "GetError()", .F.), "", "a message without arguments")
   CHECKEQ(SCRASIGNAOBJECT(o, "NoSuchMessage(1)"), NIL, "a failing message gives NIL")
   CHECKEQ({SCRASIGNAOBJECT(o, "cLine('x,y)"), o:cLine}, {NIL, "a,b"}, "an open literal sends nothing and gives NIL")
   oVx:cMsgError := ""
   CHECKEQ({SCR_MACEVAL("  2 * 3 ", o), oVx:cScrLine, oVx:cMsgError}, {6, "2 * 3", ""}, "SCR_MACEVAL records the text it evaluates")
   CHECK(SCR_MACEVAL("1 + {}", o) == NIL .AND. "1 + {}" $ oVx:cMsgError .AND. !Empty(o:cError), "... and the formatted error of a failure")
   o:cError := ""
   SCRGENPUBLIC("cSupportPublic", 12)
   CHECKEQ(cSupportPublic, 12, "SCRGENPUBLIC")
   CHECKEQ(IFVALLOGIC(.T.), .T., "a logical passes")
   CHECKEQ(PARONBLOCK("{|a| (a + 1)}"), "{|a| a + 1}", "outer brackets removed")
   CHECKEQ(PARONBLOCK("{|a| a + 1}"), "{|a| a + 1}", "a body without brackets is unchanged")
   CHECKEQ(PARONBLOCK("{|a| (a) + (1)}"), "{|a| (a) + (1)}", "two groups are not one")
   CHECKEQ(NSTATICS(), 0, "NSTATICS")
   CHECKEQ({TAKEOFFEXT("A\B.C.D"), TAKEOFFEXT("ABC")}, {"A\B", "ABC"}, "TAKEOFFEXT")
   CHECKEQ({CFILEPATH("C:\X\Y.TXT"), CFILEPATH("Y.TXT")}, {"C:\X", ""}, "CFILEPATH")
   CHECKEQ({TOKENCOUNT("a,b,,c", ","), TOKENCOUNT("", ",")}, {4, 1}, "TOKENCOUNT")
   c := "one" + CRLF + "two"
   CHECKEQ({READLINE(@c), c}, {"one", "two"}, "READLINE")
   CHECKEQ({READLINE(@c), c}, {"two", ""}, "READLINE without CR LF takes all")
   CHECKEQ(FIXLOG("a" + CRLF + "bad" + Chr(13) + "b" + CRLF + "tail"), "a" + CRLF + "b" + CRLF, "FIXLOG")

   MEMOWRIT("TEMP\LINES.TXT", Replicate("x", 9000) + CRLF + "second" + CRLF + "last")
   nH := FOpen("TEMP\LINES.TXT")
   READFILELINE(NIL)
   AAdd(aLines, Len(READFILELINE(nH)))
   AAdd(aLines, READFILELINE(nH))
   AAdd(aLines, READFILELINE(nH))
   AAdd(aLines, READFILELINE(.T.))
   FClose(nH)
   CHECKEQ(aLines, {9000, "second", "last", .T.}, "READFILELINE across its buffer")

   // Packed stores: written in name order, read member by member, a plain file wins.
   MEMOWRIT("FORMS\B.LBX", "list b")
   MEMOWRIT("FORMS\A.LBX", "list a")
   MEMOWRIT("FORMS\E.LBX", "")
   BUILDSTD("")
   cIndex := MemoRead("VXSTD\VXLBX.LBXI")
   CHECKEQ(Left(cIndex, 6), "A:0:14", "index entries: name, offset, length, 0")
   CHECK("B:14:" $ cIndex .AND. "E:" $ cIndex .AND. !(CRLF $ cIndex), "sorted, ';'-joined, no line ends")
   FErase("FORMS\A.LBX")
   CHECKEQ(GETFILESTD("FORMS\A.LBX"), "", "with the switch off the store is not read")
   oVx:lVxStd := .T.
   CHECK(ISVXSTD(), "ISVXSTD")
   CHECKEQ(GETFILESTD("FORMS\A.LBX"), "list a", "a member of the store")
   CHECKEQ(GETFILESTD("vxstd\..\forms\a.lbx"), "list a", "names upper-cased, folder dropped")
   CHECKEQ(GETFILESTD("FORMS\B.LBX"), "list b", "a plain file wins over the store")
   FErase("FORMS\B.LBX")
   CHECKEQ(GETFILESTD("FORMS\B.LBX"), "list b", "read from the store once gone")
   CHECKEQ(GETFILESTD("FORMS\E.LBX", .F.), "", "an empty member")
   CHECK(ISFILESTD("FORMS\A.LBX") .AND. !ISFILESTD("FORMS\NONE.LBX", .F.), "ISFILESTD")
   CHECKEQ(GETFILESTD("FORMS\NONE.EDT", .F.), "", "a member of no store")
   oVx:lVxStd := .F.
   CHECK(ISFILESTD("FORMS\A.LBX", .F., .T.), "ISFILESTD passes its force flag on")
   // Written again from a folder whose files are all empty, the store keeps no member it lost.
   BUILDSTD("")
   oVx:lVxStd := .T.
   CHECKEQ({GETFILESTD("FORMS\A.LBX", .F., , .T.), GETFILESTD("FORMS\E.LBX", .F.)}, {"", ""}, "a store written again keeps only the folder's files")
   oVx:lVxStd := .F.
   // With the switch off a missing file is fetched from the update server, reporting or not.
   MakeDir("SCRIPT")
   MEMOWRIT("SCRIPT\VXDIRAPLDOWN.SCR", "FUNCTION Main(cFile, cFolder)" + CRLF + "oVx:cFetched := cFolder + cFile" + CRLF + "RETURN .T." + CRLF)
   oVx:cUrl_ := "updates.invalid"
   oVx:cFetched := ""
   CHECKEQ(GETFILESTD("FORMS\GONE.LBX", .F.), "", "a file that is nowhere")
   CHECKEQ(oVx:cFetched, "FORMS\GONE.LBX", "is asked for, though nothing is reported")
   oVx:cUrl_ := NIL

   // A script run from the store.
   MEMOWRIT("VXXBASE\STDRUN.ZXB", "FUNCTION MAIN" + Chr(1) + "a" + CRLF + "  1" + Chr(1) + "a := a * 2" + CRLF + ;
      "  2" + Chr(1) + "a + 1" + CRLF)
   BUILDSTD("")
   FErase("VXXBASE\STDRUN.ZXB")
   c := 5
   CHECKEQ(RUNSTD("STDRUN", @c), 11, "RUNSTD runs the first function")
   CHECKEQ(c, 10, "... the first arguments by reference")

   // VXWRITE replaces a whole file, never one that is held open.
   CHECK(VXWRITE("TEMP\W.TXT", "uno"), "VXWRITE")
   nH := FOpen("TEMP\W.TXT")
   CHECKEQ(VXWRITE("TEMP\W.TXT", "dos"), .F., "a file held open is not replaced")
   CHECKEQ(VXWRITEX("TEMP\W.TXT", "dos"), .F., "... nor by VXWRITEX")
   FClose(nH)
   CHECKEQ(MemoRead("TEMP\W.TXT"), "uno", "... and keeps its content")
   CHECK(VXWRITE("TEMP\W.TXT", "dos") .AND. MemoRead("TEMP\W.TXT") == "dos", "replaced once closed")
   CHECKEQ(VXWRITE("NOFOLDER\W.TXT", "x"), .F., "a file in a missing folder")

   // A compiled script missing from the store is rebuilt from its row of the script table (SQLGET
   // stands in through a module); only its text form is written, under the .ZXB name.
   MakeDir("vxxhrb")
   MEMOWRIT("vxxhrb\SQLSTUB.HRB", "FUNCTION SQLGET" + Chr(1) + "cTable, cField, cWhere" + CRLF + ;
      "  2" + Chr(1) + "IIF('REBUILT' $ cWhere, 'FUNCTION Main()' + Chr(13) + Chr(10) + 'RETURN 42', " + ;
      "IIF('BADROW' $ cWhere, 'FUNCTION Main()' + Chr(13) + Chr(10) + 'RETURN 42 +', ''))" + CRLF)
   CHECK(VXXHRBLOAD("vxxhrb\SQLSTUB.HRB") > 0, "the stand-in for SQLGET")
   oVx:lVxStd := .T.
   oVx:cDsnConfig := "CONFIG"
   c := GETFILESTD("VXXBASE\REBUILT.ZXBX", .F.)
   CHECKEQ(Left(c, 14), "FUNCTION MAIN" + Chr(1), "a .ZXBX request gives the text form")
   CHECK(File("VXXBASE\REBUILT.ZXB") .AND. !File("VXXBASE\REBUILT.ZXBX"), "... written under the .ZXB name")
   CHECKEQ(MemoRead("VXXBASE\REBUILT.ZXB"), c, "... the same text")
   FErase("VXXBASE\REBUILT.ZXB")
   CHECKEQ(GETFILESTD("VXXBASE\REBUILT.ZXB", .F.), c, "a .ZXB request: the text form, not the source")
   CHECK(File("VXXBASE\REBUILT.ZXB"), "... written")
   CHECKEQ(GETFILESTD("FORMS\REBUILT.LBX", .F.), "", "a list named like a script row is not rebuilt")
   CHECK(!File("FORMS\REBUILT.LBX"), "... nor written")
   CHECKEQ(GETFILESTD("VXXBASE\BADROW.ZXB", .F.), "", "a row that does not compile")
   CHECK(!File("VXXBASE\BADROW.ZXB") .AND. !Empty(oVx:cScriptErr), "... writes nothing and says why")
   oVx:cDsnConfig := NIL
   oVx:lVxStd := .F.

   CHECK(VXWRITEX("TEMP\NAMED.X", "packed text"), "VXWRITEX")
   CHECKEQ(VXMEMOREADX("TEMP\NAMED.X"), "packed text", "VXMEMOREADX")
   CHECKEQ(oVx:cFileOrg, "TEMP\NAMED.X", "... keeps the file name")
RETURN NIL
