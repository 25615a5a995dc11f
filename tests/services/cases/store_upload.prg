// Uploads: the tables' limits checked before anything is sent, one transaction a file (a refused
// page leaves no directory row and keeps the old version), sources erased only when stored and
// asked, and a pool closed under an upload failing the rest cleanly.

PROCEDURE Main()
   LOCAL oSpy := StoreSetup(), oDb, oRead, cLong := Replicate("L", 37) + ".TXT", cCrLf := Chr(13) + Chr(10), cOld

   oDb := VXGETKMRSERVER()
   CHECK(SERVER_CHKTABLES(oDb), "the store's tables")
   oRead := KmrTable()
   MakeDir("UPLOAD")

   // The limits of the tables: a name or a folder of 41 characters, a file of 100 pages.
   MemoWrit("UPLOAD\" + cLong, "largo" + cCrLf)
   MemoWrit("UPLOAD\CORTO.TXT", "corto" + cCrLf)
   cSpyMemo := ""
   CHECK(!UPSAVEAPL("UPLOAD\" + cLong, oDb, "DOWNLOAD\", , , , , , , oSpy), "a name of 41 characters is refused")
   CHECK("excede de 40 caracteres" $ cSpyMemo, "... and told: " + cSpyMemo)
   CHECK(!UPSAVEAPL("UPLOAD\CORTO.TXT", oDb, Replicate("D", 40) + "\", , , , , , , oSpy), "so is a folder of 41")
   MemoWrit("SCRIPT\BINTOPAGES.SCR", "FUNCTION BINTOPAGES(cPath)" + cCrLf + "   LOCAL aPages := {}" + cCrLf + ;
            "   AEval(Array(100), {|| AAdd(aPages, 'QUJD')})" + cCrLf + "RETURN aPages" + cCrLf)
   SHUTDOWNSCR("BINTOPAGES")
   MemoWrit("UPLOAD\CIEN.BIN", "cien")
   cSpyMemo := ""
   CHECK(!UPSAVEAPL("UPLOAD\CIEN.BIN", oDb, "DOWNLOAD\", , , , , , , oSpy), "a file of 100 pages is refused")
   CHECK("100 páginas, el máximo es 99" $ cSpyMemo, "... and told: " + cSpyMemo)
   DemoScripts({"BINTOPAGES"})
   AEval(Directory("VXXBASE\BINTOPAGES.*"), {|a| FErase("VXXBASE\" + a[1])})
   SHUTDOWNSCR("BINTOPAGES")
   CHECKEQ(StoreValue(oRead, "SELECT COUNT(*) FROM vxdirapl_prod"), 0, "nothing of them reached the server")
   AEval({cLong, "CORTO.TXT", "CIEN.BIN"}, {|c| FErase("UPLOAD\" + c)})

   // One transaction a file: a page the server refuses takes its directory row with it, and a
   // new version that fails leaves the old one whole.
   MemoWrit("UPLOAD\FOTO.BMP", NoiseBytes(1))
   CHECK(UPSAVEAPL("UPLOAD\FOTO.BMP", oDb, "DOWNLOAD\"), "a one-page binary")
   cOld := MemoRead("UPLOAD\FOTO.BMP")
   CHECK(oRead:Execute("ALTER TABLE vxdiraplpag_prod ADD CONSTRAINT una_pagina CHECK (PAD_ORDEN < 2)"), "the server refuses second pages")
   MemoWrit("UPLOAD\NUEVO.BIN", NoiseBytes(16))
   cSpyMemo := ""
   CHECK(!UPSAVEAPL("UPLOAD\NUEVO.BIN", oDb, "DOWNLOAD\", , , , , , , oSpy), "a file whose second page is refused fails")
   CHECK("NUEVO.BIN no fue almacenado" $ cSpyMemo, "... and is told: " + cSpyMemo)
   CHECKEQ(StoreValue(oRead, "SELECT COUNT(*) FROM vxdirapl_prod WHERE DIR_FILE = 'NUEVO.BIN'"), 0, "... and leaves no directory row")
   CHECKEQ(StoreValue(oRead, "SELECT COUNT(*) FROM vxdiraplpag_prod WHERE PAD_FILE = 'NUEVO.BIN'"), 0, "... nor a page")
   MemoWrit("UPLOAD\FOTO.BMP", NoiseBytes(16))
   CHECK(!UPSAVEAPL("UPLOAD\FOTO.BMP", oDb, "DOWNLOAD\", , , , , , , oSpy), "a new version of many pages fails too")
   CHECK(oRead:Execute("ALTER TABLE vxdiraplpag_prod DROP CONSTRAINT una_pagina"), "the server takes pages again")
   CHECK(LECTURAPAG("DOWNLOAD\", "FOTO.BMP", .F., oDb, oSpy) .AND. MemoRead("DOWNLOAD\FOTO.BMP") == cOld, "the old version is whole")

   // lErase: only what was stored goes, subfolders alike; an empty file is not stored.
   MakeDir("SUBIR")
   MakeDir("SUBIR\SUB")
   MemoWrit("SUBIR\BUENO.TXT", "bueno" + cCrLf)
   MemoWrit("SUBIR\" + cLong, "largo" + cCrLf)
   MemoWrit("SUBIR\VACIO.TXT", "")
   MemoWrit("SUBIR\SUB\HIJO.TXT", "hijo" + cCrLf)
   cSpyMemo := ""
   CHECK(!UPSELAPL(oDb, "SUBIR\", "DOWNLOAD\", "ID", oSpy, , , .T.), "an upload with a refused file is not a success")
   CHECK(!File("SUBIR\BUENO.TXT") .AND. !File("SUBIR\SUB\HIJO.TXT"), "the stored sources are erased")
   CHECK(File("SUBIR\" + cLong) .AND. File("SUBIR\VACIO.TXT"), "the refused ones stay")
   CHECK("Archivo VACIO.TXT Vacio" $ cSpyMemo, "the empty file is told")
   CHECKEQ(AllTrim(StoreValue(oRead, "SELECT DIR_CARPET FROM vxdirapl_prod WHERE DIR_FILE = 'HIJO.TXT'")), "DOWNLOAD\SUB\", "a subfolder's file lands in the same subfolder")
   MemoWrit("SUBIR\BUENO.TXT", "bueno otra vez" + cCrLf)
   CHECK(!UPSELAPL(oDb, "SUBIR\", "DOWNLOAD\", "ID", oSpy, , , .F.) .AND. File("SUBIR\BUENO.TXT"), "without lErase a stored source stays")
   CHECKEQ(StoreValue(oRead, "SELECT PAD_MEMO FROM vxdiraplpag_prod WHERE PAD_FILE = 'BUENO.TXT'"), "bueno otra vez" + cCrLf, "a file stored again replaces its pages")

   // A pool closed under an upload by a script it ran: that file and the rest fail cleanly.
   MakeDir("TARDE")
   AEval({"A1.TXT", "CIERRA.TXT", "Z9.TXT"}, {|c| MemoWrit("TARDE\" + c, c + cCrLf)})
   cSpyAt := "Subiendo : TARDE\CIERRA.TXT"
   bSpyAction := {|| VXCLOSEMYSQL()}
   CHECK(!UPSELAPL(oDb, "TARDE\", "DOWNLOAD\", "ID", oSpy, , , .T.), "an upload whose pool closes under it is not a success")
   CHECK(!File("TARDE\A1.TXT") .AND. File("TARDE\CIERRA.TXT") .AND. File("TARDE\Z9.TXT"), "only the file stored before the close is erased")
   CHECKEQ(StoreValue(oRead, "SELECT COUNT(*) FROM vxdirapl_prod WHERE DIR_FILE IN ('A1.TXT', 'CIERRA.TXT', 'Z9.TXT')"), 1, "and only it is on the server")
   CHECK("CIERRA.TXT no fue almacenado: sin conexión" $ cSpyMemo, "the close is told")
RETURN

#include "service_common.ch"
