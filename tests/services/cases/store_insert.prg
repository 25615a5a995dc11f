// AADDSTD: a file into the packed store of its extension. A member of the same name (not one it
// begins) is replaced by a new copy at the end of the data file, the index stays sorted, and the
// store reader reads the new content back.

PROCEDURE Main()
   LOCAL cCrLf := Chr(13) + Chr(10), cIndex, aEntries, nSize, cTriple

   MakeDir("NUEVOS")
   MakeDir("SCRIPT")
   MakeDir("VXSTD")
   MemoWrit("NUEVOS\ABCD.LBX", "abcd")
   MemoWrit("NUEVOS\ZETA.LBX", "zeta")
   MemoWrit("NUEVOS\ABC.LBX", "abc primera")
   CHECK(AADDSTD("NUEVOS\ABCD.LBX") == NIL .AND. AADDSTD("NUEVOS\ZETA.LBX") == NIL, "two members")
   CHECK(AADDSTD("NUEVOS\ABC.LBX") == NIL, "a name that begins another")
   cIndex := MemoRead("VXSTD\VXLBX.LBXI")
   aEntries := HB_ATokens(cIndex, ";")
   CHECKEQ(Len(aEntries), 3, "three entries: " + cIndex)
   CHECK(Left(aEntries[1], 4) == "ABC:" .AND. Left(aEntries[2], 5) == "ABCD:" .AND. Left(aEntries[3], 5) == "ZETA:", "sorted by name: " + cIndex)
   CHECKEQ(GETFILESTD("FORMS\ABCD.LBX", .F., .T.), "abcd", "ABCD is left alone")
   CHECKEQ(GETFILESTD("FORMS\ABC.LBX", .F., .T.), "abc primera", "ABC reads back")

   // The same name again: the new copy is appended and the entry moves to it.
   nSize := FileSize("VXSTD\VXLBX.LBXX")
   MemoWrit("NUEVOS\ABC.LBX", "abc segunda, más larga")
   CHECK(AADDSTD("NUEVOS\ABC.LBX") == NIL, "replaced")
   aEntries := HB_ATokens(MemoRead("VXSTD\VXLBX.LBXI"), ";")
   CHECKEQ(Len(aEntries), 3, "still three entries")
   CHECKEQ(Val(HB_ATokens(aEntries[1], ":")[2]), nSize, "the entry points at the new copy at the old end")
   CHECK(FileSize("VXSTD\VXLBX.LBXX") > nSize, "the data file only grows")
   CHECKEQ(GETFILESTD("FORMS\ABC.LBX", .F., .T.), "abc segunda, más larga", "the reader sees the new content")

   // A compiled script: it leaves the cache and its compressed twin goes.
   MakeDir("VXXBASE")
   MemoWrit("VXXBASE\viejo.zxbx", "de antes")
   MemoWrit("NUEVOS\VIEJO.ZXB", "cualquiera" + cCrLf)
   CHECK(AADDSTD("NUEVOS\VIEJO.ZXB") == NIL .AND. !File("VXXBASE\viejo.zxbx"), "a compiled script's twin is erased")
   CHECK(GETFILESTD("VXXBASE\VIEJO.ZXB", .F., .T.) == "cualquiera" + cCrLf, "and the store holds it")

   // A compiled script run from the store leaves the cache when a new copy is added.
   MemoWrit("SCRIPT\DOBLE.SCR", "FUNCTION Main(x)" + cCrLf + "RETURN x * 3" + cCrLf)
   CHECK(ValType(COMPILA_SCR("DOBLE")) == "O", "a later copy compiled")
   cTriple := MemoRead("VXXBASE\DOBLE.ZXB")
   MemoWrit("SCRIPT\DOBLE.SCR", "FUNCTION Main(x)" + cCrLf + "RETURN x * 2" + cCrLf)
   CHECK(ValType(COMPILA_SCR("DOBLE")) == "O", "the first copy compiled")
   MemoWrit("NUEVOS\DOBLE.ZXB", MemoRead("VXXBASE\DOBLE.ZXB"))
   AEval({"SCRIPT\DOBLE.SCR", "VXXBASE\DOBLE.ZXB"}, {|c| FErase(c)})
   SHUTDOWNSCR("DOBLE")
   oVx:lVxStd := .T.
   CHECK(AADDSTD("NUEVOS\DOBLE.ZXB") == NIL, "the first copy into the store")
   CHECKEQ(EJECUTAR("DOBLE", 21), 42, "... runs from there, and is cached")
   MemoWrit("NUEVOS\DOBLE.ZXB", cTriple)
   CHECK(AADDSTD("NUEVOS\DOBLE.ZXB") == NIL, "a new copy into the store")
   CHECKEQ(EJECUTAR("DOBLE", 21), 63, "... runs in place of the cached one")
   oVx:lVxStd := .F.

   // A file that is not there.
   PUBLIC cBoxSeen := ""
   MemoWrit("SCRIPT\MSGOFF.SCR", "FUNCTION MSGOFF(cText)" + cCrLf + "   cBoxSeen := cText" + cCrLf + "RETURN .T." + cCrLf)
   oVx:lMsgOff := .T.
   CHECK(AADDSTD("NUEVOS\NADA.LBX") == .F. .AND. "Archivo NUEVOS\NADA.LBX no Existe" $ cBoxSeen, "a missing file: false and the box")
   oVx:lMsgOff := .F.
RETURN

#include "service_common.ch"
