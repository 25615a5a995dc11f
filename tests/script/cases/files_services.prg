// The file and folder services, in a folder of their own: whole files, recursive listings with
// their skip lists, lines read on open files, short names, report data files, work areas and the
// update program that is not carried.
#include "cases.ch"

#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL a, nH, aNames

   // Whole files.
   MakeDir("VXXBASE")
   MemoWrit("VXXBASE\VXFACTURA.ZXB", "factura")
   CHECKEQ({XVXMEMOREAD(), oVx:cMemo}, {"factura", "factura"}, "XVXMEMOREAD reads the invoice program by default")
   CHECKEQ({XVXMEMOREAD("nothere.txt"), oVx:cMemo}, {"", ""}, "... a missing file gives an empty text")
   CHECKEQ({ISFILEZXB("vxxbase\vxfactura.zxbx"), ISFILEZXB("VXXBASE\VXFACTURA.ZXB"), ISFILEZXB("VXXBASE\OTRA.ZXBX")}, ;
           {.T., .T., .F.}, "ISFILEZXB falls back from .ZXBX to .ZXB")
   CHECKEQ({FILESIZE("VXXBASE\VXFACTURA.ZXB"), FILESIZE("nothere.txt")}, {7, 0}, "FILESIZE")

   // Recursive listings: skip lists are whole names, extensions compared with their dot.
   AEval({"TREE", "TREE\TEMP", "TREE\TEMPLATES", "TREE\MYTEMP", "TREE\A", "TREE\A\B"}, {|x| MakeDir(x)})
   AEval({"TREE\ROOT.TXT", "TREE\TEMP\GONE.TXT", "TREE\TEMPLATES\KEPT.TXT", "TREE\MYTEMP\MINE.TXT", ;
          "TREE\A\B\DEEP.DBF", "TREE\A\OLD.BAK", "TREE\A\NEW.bak2"}, {|x| MemoWrit(x, "12345")})
   a := LEERDIR("TREE", , "TEMP,CVS", ".BAK")
   aNames := {}
   AEval(a, {|r| AAdd(aNames, r[1] + "|" + r[2])})
   ASort(aNames)
   CHECKEQ(aNames, {"TREE\A\B|DEEP.DBF", "TREE\A|NEW.bak2", "TREE\MYTEMP|MINE.TXT", "TREE\TEMPLATES|KEPT.TXT", "TREE|ROOT.TXT"}, ;
           "LEERDIR skips TEMP but not TEMPLATES or MYTEMP, and .BAK but not .bak2")
   CHECKEQ({Len(a[1]), ValType(a[1][3]), a[1][3], ValType(a[1][4]), Len(a[1][5]), a[1][6]}, {6, "N", 5, "D", 8, "A"}, ;
           "a row: folder, name, size, date, time, attributes")
   CHECKEQ({Len(LEERDIR("TREE\", "*.TXT", "", "")), Len(LEERDIR("TREE", "*T*", "", ""))}, {1, 4}, ;
           "the mask picks the folders to enter as well as the files")
   CHECKEQ(LEERDIR("NOFOLDER"), {}, "a missing folder lists nothing")

   // Folders.
   CHECKEQ({VXISDRIVE("TREE\A"), VXISDRIVE("NOFOLDER"), File("TREE\ROOT.TXT")}, {.T., .F., .T.}, ;
           "VXISDRIVE leaves the current folder where it was")
   MakeDir("EMPTY")
   CHECKEQ({REMOVEDIR("EMPTY"), IsDirectory("EMPTY"), REMOVEDIR("TREE"), IsDirectory("TREE")}, {.T., .F., .F., .T.}, ;
           "REMOVEDIR removes an empty folder only")
   CHECKEQ({CSHORTNAME("TREE\ROOT.TXT"), CSHORTNAME("TREE\NONE.TXT"), GETSPNAME("TREE")}, {"TREE\ROOT.TXT", "", "TREE"}, ;
           "short names of existing paths")
   a := ""
   CHECKEQ({GetShortPathNameA("TREE\ROOT.TXT", @a, 5), a, GetShortPathNameA("TREE\ROOT.TXT", @a, 64), a}, ;
           {14, "", 13, "TREE\ROOT.TXT"}, "GetShortPathNameA asks for room first")
   CHECKEQ(Len(CSHORTNAME(Replicate("x", 200))), 0, "no path, no short name")

   // Lines on open files: SFREADLINE reads without moving, FMOVE2NEXT moves past the LF.
   MemoWrit("LINES.TXT", Replicate("a", 150) + CRLF + "two" + Chr(0) + "x" + CRLF + "last")
   nH := FOpen("LINES.TXT")
   CHECKEQ({SFREADLINE(nH), FSeek(nH, 0, 1)}, {Replicate("a", 150), 0}, "a line longer than a block; the position stays")
   CHECKEQ({FMOVE2NEXT(nH), FSeek(nH, 0, 1)}, {.T., 152}, "FMOVE2NEXT steps past CR LF")
   CHECKEQ(SFREADLINE(nH), "two" + Chr(0) + "x", "a NUL inside a line is kept")
   CHECKEQ({FMOVE2NEXT(nH), SFREADLINE(nH)}, {.T., "last"}, "the last line without CR")
   CHECKEQ({FMOVE2NEXT(nH), FSeek(nH, 0, 1)}, {.F., 159}, "no LF left: .F. and the position restored")
   FClose(nH)
   CHECKEQ({SFREADLINE(9999), FMOVE2NEXT(9999)}, {"", .F.}, "a handle that is not open")

   // Report data files.
   MakeDir("CRP")
   oVx:cPathCrp := "CRP\"
   MemoWrit("CRP\DATOS.DBF", "old")
   CHECKEQ({TEMPOCRP("datos"), File("CRP\DATOS.DBF"), TEMPOCRP("x.tmp")}, {"CRP\datos.DBF", .F., "CRP\x.tmp"}, ;
           "TEMPOCRP adds .DBF and erases the old file")

   // Work areas.
   DbCreate("AREA.DBF", {{"N", "N", 3, 0}})
   DbUseArea(.T., , "AREA.DBF", "ONE")
   DbSelectArea(0)
   CHECKEQ({VXSELECT("one"), Alias(), VXSELECT("NOPE"), Alias(), VXSELECT(""), VXSELECT()}, {.T., "ONE", .F., "ONE", .T., .T.}, ;
           "VXSELECT")
   DbCloseArea()

   // Run-time modules, in our text form under the .HRB name.
   MakeDir("HRB")
   MemoWrit("HRB\CALC.HRB", "FUNCTION CALC" + Chr(1) + "a, b, c, d" + CRLF + "  2" + Chr(1) + "a + b + c + d" + CRLF)
   oVx:lRunHrb := .F.
   CHECKEQ({HRBLOAD("CALC.HRB"), HRBRUN("NOSUCH", 1)}, {.T., NIL}, "modules off: they are part of the program")
   oVx:lRunHrb := .T.
   oVx:cPathHrb := "HRB\"
   a := HRBLOAD("calc.hrb")
   CHECKEQ({ValType(a), HRBLOAD("CALC.HRB") == a, HRBRELEASE(a)}, {"N", .T., .T.}, "HRBLOAD loads once, by name")
   CHECKEQ({HRBRUN("calc", 1, 2, 3, 4), HRBRUN("CALC.HRB", 10, 20, 30, 40)}, {10, 100}, "HRBRUN runs the module with four values")
   CHECKEQ({HRBLOAD("NONE.HRB"), HRBRUN("NONE")}, {.T., NIL}, "a missing module is reported and the caller goes on")
   oVx:lRunHrb := .F.
   CHECKEQ(HRBRUN("calc", 2, 2, 2, 2), 8, "... and once published, the program runs it by name")

   CHECKEQ({ENCRIPT2(ENCRIPT2(), .F.), Len(ENCRIPT2()), ENCRIPT2(ENCRIPT2("ab", .T., 12), .F.)}, {"KALMORA", 9, "ab"}, ;
           "ENCRIPT2 scrambles KALMORA by default, its shift in front")

   // The update program is not carried: nothing is written, and the answer says so.
   CHECKEQ({RESTOFILE(), File("ACTVER.EXE")}, {.F., .F.}, "RESTOFILE reports the missing resource")
RETURN NIL
