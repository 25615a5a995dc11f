// An update server killed in mid-transfer, under a restore and under an upload: the files after
// the kill fail cleanly, nothing of them is written, and nothing stops.

PROCEDURE Main()
   LOCAL cFolder := GetEnv("BRIVANT_DOOMED_SERVER"), cScript := GetEnv("BRIVANT_SERVER_SCRIPT")
   LOCAL oSpy, oDb, oRead, aRows, cCrLf := Chr(13) + Chr(10)

   DoomedInstall(cFolder)
   oSpy := StoreSetup()
   oDb := VXGETKMRSERVER()
   CHECK(ValType(oDb) == "O" .AND. SERVER_CHKTABLES(oDb), "the doomed server's store")
   MakeDir("UPLOAD")
   MemoWrit("UPLOAD\A.TXT", "a" + cCrLf)
   MemoWrit("UPLOAD\B.BIN", NoiseBytes(4))
   MemoWrit("UPLOAD\C.TXT", "c" + cCrLf)
   CHECK(UPSELAPL(oDb, "UPLOAD\", "DOWNLOAD\", "ID", oSpy, , , .F.), "three files stored")
   aRows := oDb:Query("SELECT DIR_FILE, DIR_SIZE, DIR_CARPET, DIR_TXT FROM vxdirapl_prod ORDER BY DIR_FILE")
   CHECKEQ(Len(aRows), 3, "three rows")

   // Killed after the first file of a list.
   cSpyMemo := ""
   cSpyAt := "[1/3]"
   bSpyAction := {|| HB_RUN(cScript + " kill " + cFolder)}
   AEval(aRows, {|a| a[3] := "MUERTO\"})
   CHECK(!LISTAPAG(aRows, oDb, oSpy), "a list whose server dies is not a success")
   CHECK(File("MUERTO\A.TXT") .AND. !File("MUERTO\B.BIN") .AND. !File("MUERTO\C.TXT"), "the files after the kill are not written")
   CHECK("Descarga B.BIN no Exitosa" $ cSpyMemo .AND. "Descarga C.TXT no Exitosa" $ cSpyMemo, "each is reported: " + cSpyMemo)
   CHECK(!LECTURAPAG("MUERTO\", "B.BIN", .F., oDb, oSpy) .AND. !File("MUERTO\B.BIN"), "one file on the dead connection fails too")
   VXCLOSEMYSQL()

   // Back on its data, then killed while the second file of an upload goes up.
   CHECKEQ(HB_RUN(cScript + " serve " + cFolder), 0, "the server comes back")
   DoomedInstall(cFolder)
   oDb := VXGETKMRSERVER()
   CHECK(ValType(oDb) == "O" .AND. oDb:Execute("DELETE FROM vxdirapl_prod"), "its store, emptied")
   cSpyMemo := ""
   cSpyAt := "Subiendo : UPLOAD\B.BIN"
   CHECK(!UPSELAPL(oDb, "UPLOAD\", "DOWNLOAD\", "ID", oSpy, , , .T.), "an upload whose server dies is not a success")
   CHECK(!File("UPLOAD\A.TXT") .AND. File("UPLOAD\B.BIN") .AND. File("UPLOAD\C.TXT"), "only the file stored before the kill is erased")
   CHECK("B.BIN no fue almacenado" $ cSpyMemo .AND. "C.TXT no fue almacenado" $ cSpyMemo, "the others are told: " + cSpyMemo)
   VXCLOSEMYSQL()
   CHECKEQ(HB_RUN(cScript + " serve " + cFolder), 0, "the server comes back again")
   DoomedInstall(cFolder)
   oRead := KmrTable()
   CHECKEQ(oRead:Query("SELECT TRIM(DIR_FILE) FROM vxdirapl_prod"), {{"A.TXT"}}, "and holds only what was committed")
RETURN

// VX\INSTALL.INI naming the doomed server; KmrValue reads its folder from then on.
FUNCTION DoomedInstall(cFolder)
   MemoWrit("KMRFOLDER.TXT", cFolder)
   InstallFile()
RETURN NIL

#include "service_common.ch"
