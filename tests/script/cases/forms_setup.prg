// Writes the folders in which the stored forms of one script are each found alone: its source,
// its text form, its compressed form and the packed store. forms_run.prg then runs it in each,
// in a process of its own.
#include "cases.ch"
#include "stored_script.ch"

FUNCTION Main()
   LOCAL aKinds := {"src", "zxb", "zxbx", "std"}, i, cForm
   oVx:cPathInc := "INCLUDE"
   Folders("")
   MEMOWRIT("SCRIPT\ROUNDTRIP.SCR", ROUNDTRIP_SOURCE())
   MEMOWRIT("INCLUDE\rt.ch", ROUNDTRIP_INCLUDE())
   CHECKEQ(EJECUTAR("ROUNDTRIP"), ROUNDTRIP_RESULT, "from the source")
   CHECK(File("VXXBASE\ROUNDTRIP.ZXB"), "the text form was written")
   CHECK(CTOZXBX("VXXBASE\ROUNDTRIP.ZXB"), "the compressed form was written")
   cForm := MemoRead("VXXBASE\ROUNDTRIP.ZXB")
   BUILDSTD("")
   CHECK(File("VXSTD\VXZXB.ZXBX") .AND. File("VXSTD\VXZXB.ZXBI"), "the packed store was written")

   FOR i := 1 TO Len(aKinds)
      MakeDir(aKinds[i])
      Folders(aKinds[i] + "\")
   NEXT
   MEMOWRIT("src\SCRIPT\ROUNDTRIP.SCR", ROUNDTRIP_SOURCE())
   MEMOWRIT("src\INCLUDE\rt.ch", ROUNDTRIP_INCLUDE())
   MEMOWRIT("zxb\VXXBASE\ROUNDTRIP.ZXB", cForm)
   MEMOWRIT("zxbx\VXXBASE\ROUNDTRIP.ZXBX", MemoRead("VXXBASE\ROUNDTRIP.zxbx"))
   MEMOWRIT("std\VXSTD\VXZXB.ZXBX", MemoRead("VXSTD\VXZXB.ZXBX"))
   MEMOWRIT("std\VXSTD\VXZXB.ZXBI", MemoRead("VXSTD\VXZXB.ZXBI"))
   MEMOWRIT("std\STD.ON", "")
RETURN NIL

FUNCTION Folders(cBase)
   LOCAL aSub := {"SCRIPT", "INCLUDE", "VXXBASE", "VXSTD", "TEMP"}, i
   FOR i := 1 TO Len(aSub)
      MakeDir(cBase + aSub[i])
   NEXT
RETURN NIL
