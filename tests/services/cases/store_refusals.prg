// Restores that must write nothing: rows whose file or folder leaves the program folder, hostile
// packages, missing or damaged pages, a wrong size, and a pool closed under a list of rows.

PROCEDURE Main()
   LOCAL oSpy := StoreSetup(), oDb, oRead, aBad, aCase, aRows, n, cCrLf := Chr(13) + Chr(10)

   oDb := VXGETKMRSERVER()
   CHECK(SERVER_CHKTABLES(oDb), "the store's tables")
   oRead := KmrTable()
   MakeDir("UPLOAD")
   MemoWrit("UPLOAD\NOTAS.TXT", "notas" + cCrLf)
   MemoWrit("UPLOAD\FOTO.BMP", NoiseBytes(1))
   MemoWrit("UPLOAD\DATOS.BIN", NoiseBytes(16))
   MemoWrit("P.TXT", "de un paquete" + cCrLf)
   CHECK(HB_ZIPFILE("UPLOAD\PAQUETE.ZIP", {"P.TXT"}, 9, NIL, .T., NIL, .F.), "a package")
   FErase("P.TXT")
   CHECK(MakePackage("climb", "UPLOAD/EVIL.ZIP") .AND. MakePackage("link", "UPLOAD/LINK.ZIP") .AND. MakePackage("stored", "UPLOAD/CRC.ZIP") .AND. MakePackage("nested", "UPLOAD/SALTO.ZIP"), "hostile packages")
   CHECK(UPSELAPL(oDb, "UPLOAD\", "DOWNLOAD\", "ID", oSpy, , , .F.), "all of them stored")

   // Rows that name a place outside the program folder.
   MakeDir("..\fuera_de_store")
   HB_RUN("ln -s ../fuera_de_store ENLAZADA")
   FErase("..\NOTAS.TXT")
   FErase("..\fuera_de_store\NOTAS.TXT")
   aBad := {{"NOTAS.TXT", "..\", "..\NOTAS.TXT", "a folder that climbs"}, ;
            {"NOTAS.TXT", "DOWNLOAD\..\..\", "..\NOTAS.TXT", "one that climbs further in"}, ;
            {"NOTAS.TXT", "\tmp\fuera_de_store\", "\tmp\fuera_de_store\NOTAS.TXT", "an absolute folder"}, ;
            {"NOTAS.TXT", "C:\FUERA\", "\FUERA\NOTAS.TXT", "a drive"}, ;
            {"NOTAS.TXT", "ENLAZADA\", "..\fuera_de_store\NOTAS.TXT", "a folder that links outside"}, ;
            {"..\NOTAS.TXT", "DOWNLOAD\", "..\NOTAS.TXT", "a file that is a path"}, ;
            {"\tmp\NOTAS_STORE.TXT", "", "\tmp\NOTAS_STORE.TXT", "a file that is an absolute path"}}
   FOR n := 1 TO Len(aBad)
      aCase := aBad[n]
      cSpyMemo := ""
      CHECK(!LISTAPAG({{aCase[1], 7, aCase[2], 1}}, oDb, oSpy), aCase[4] + ": refused")
      CHECK(!File(aCase[3]), aCase[4] + ": nothing written")
      CHECK(("Descarga " + aCase[1] + " no Exitosa") $ cSpyMemo, aCase[4] + ": reported: " + cSpyMemo)
   NEXT
   CHECK(!File("\tmp\fuera_de_store\NOTAS.TXT") .AND. !File("\FUERA\NOTAS.TXT"), "no folder outside was written")
   // A row that is no file's row.
   cSpyMemo := ""
   CHECK(!LISTAPAG({{"NOTAS.TXT", 7}}, oDb, oSpy), "a row without its folder and kind is refused")
   CHECK("Descarga 1/1 no Exitosa" $ cSpyMemo, "... and reported: " + cSpyMemo)

   // Packages that would put a member outside, or a link.
   cSpyMemo := ""
   CHECK(!LECTURAPAG("DOWNLOAD\", "EVIL.ZIP", .F., oDb, oSpy), "a member named ..\x: refused")
   CHECK(!File("DOWNLOAD\EVIL.ZIP") .AND. !File("DOWNLOAD\BIEN.TXT") .AND. !File("x") .AND. !File("DOWNLOAD\x"), "... nothing of it written, not even its harmless member")
   CHECK("sale de la carpeta destino" $ cSpyMemo, "... and why: " + cSpyMemo)
   cSpyMemo := ""
   CHECK(!LECTURAPAG("DOWNLOAD\", "LINK.ZIP", .F., oDb, oSpy) .AND. !File("DOWNLOAD\LINK.ZIP") .AND. !File("DOWNLOAD\enlace"), "a member that is a link: refused, nothing written")
   CHECK("es un enlace" $ cSpyMemo, "... and why: " + cSpyMemo)
   // A member whose folder in the target is a link to another folder of the program.
   MakeDir("OTRA")
   MakeDir("DOWNLOAD")
   HB_RUN("ln -s ../OTRA DOWNLOAD/SALTO")
   cSpyMemo := ""
   CHECK(!LECTURAPAG("DOWNLOAD\", "SALTO.ZIP", .F., oDb, oSpy) .AND. !File("OTRA\X.TXT") .AND. !File("DOWNLOAD\SALTO.ZIP"), "a member through a link out of its target: refused, nothing written")
   CHECK("la entrada DOWNLOAD\SALTO\X.TXT sale de la carpeta" $ cSpyMemo, "... and why: " + cSpyMemo)

   // A pool closed under a list by a script the transfer ran: the rest fail cleanly.
   cSpyMemo := ""
   cSpyAt := "[1/3]"
   bSpyAction := {|| VXCLOSEMYSQL()}
   aRows := StoreRows(oRead, "DIR_FILE IN ('NOTAS.TXT', 'FOTO.BMP', 'PAQUETE.ZIP')", "TERCERA\")
   CHECK(!LISTAPAG(aRows, oDb, oSpy), "a list whose pool closes under it is not a success")
   CHECK(File("TERCERA\FOTO.BMP") .AND. !File("TERCERA\NOTAS.TXT") .AND. !File("TERCERA\PAQUETE.ZIP"), "the files after the close are not written")
   CHECK("Descarga NOTAS.TXT no Exitosa" $ cSpyMemo .AND. "Descarga PAQUETE.ZIP no Exitosa" $ cSpyMemo, "each is reported")
   oDb := VXGETKMRSERVER()

   // Pages that are missing or damaged, and a wrong size: the old file stays as it was.
   MakeDir("OTRA")
   MemoWrit("OTRA\DATOS.BIN", "antes")
   oRead:Execute("DELETE FROM vxdiraplpag_prod WHERE PAD_FILE = 'DATOS.BIN' AND PAD_ORDEN = 2")
   cSpyMemo := ""
   CHECK(!LECTURAPAG("OTRA\", "DATOS.BIN", .F., oDb, oSpy) .AND. MemoRead("OTRA\DATOS.BIN") == "antes", "a missing page: refused, the old file untouched")
   CHECK("3 de 4 páginas" $ cSpyMemo, "... and why: " + cSpyMemo)
   oRead:Execute("UPDATE vxdiraplpag_prod SET PAD_ORDEN = 2 WHERE PAD_FILE = 'DATOS.BIN' AND PAD_ORDEN = 3")
   oRead:Execute("UPDATE vxdirapl_prod SET DIR_PAGE = 3 WHERE DIR_FILE = 'DATOS.BIN'")
   CHECK(!LECTURAPAG("OTRA\", "DATOS.BIN", .F., oDb, oSpy) .AND. MemoRead("OTRA\DATOS.BIN") == "antes", "pages renumbered over the gap: the archive is damaged")

   CHECK(LECTURAPAG("OTRA\", "CRC.ZIP", .F., oDb, oSpy) .AND. MemoRead("OTRA\C.TXT") == Replicate("C", 200), "a stored member comes back while sound")
   AEval({"OTRA\CRC.ZIP", "OTRA\C.TXT"}, {|c| FErase(c)})
   oRead:Execute("UPDATE vxdiraplpag_prod SET PAD_MEMO = INSERT(PAD_MEMO, 61, 1, IF(SUBSTRING(PAD_MEMO, 61, 1) = 'Q', 'R', 'Q')) WHERE PAD_FILE = 'CRC.ZIP'")
   cSpyMemo := ""
   CHECK(!LECTURAPAG("OTRA\", "CRC.ZIP", .F., oDb, oSpy) .AND. !File("OTRA\CRC.ZIP") .AND. !File("OTRA\C.TXT"), "a byte changed in a stored member: its CRC refuses it")
   CHECK("dañada" $ cSpyMemo, "... and why: " + cSpyMemo)

   oRead:Execute("UPDATE vxdiraplpag_prod SET PAD_MEMO = CONCAT(LEFT(PAD_MEMO, 10), '*', SUBSTRING(PAD_MEMO, 11)) WHERE PAD_FILE = 'FOTO.BMP'")
   cSpyMemo := ""
   CHECK(!LECTURAPAG("OTRA\", "FOTO.BMP", .F., oDb, oSpy) .AND. !File("OTRA\FOTO.BMP"), "a character outside base64: refused")
   CHECK("base64" $ cSpyMemo, "... and why: " + cSpyMemo)

   oRead:Execute("UPDATE vxdirapl_prod SET DIR_SIZE = DIR_SIZE + 1 WHERE DIR_FILE = 'PAQUETE.ZIP'")
   cSpyMemo := ""
   CHECK(!LECTURAPAG("OTRA\", "PAQUETE.ZIP", .F., oDb, oSpy) .AND. !File("OTRA\PAQUETE.ZIP") .AND. !File("OTRA\P.TXT"), "a package of another size: refused")
   CHECK("tamaño" $ cSpyMemo, "... and why: " + cSpyMemo)

   // Without a memo a refused file is told in the long message box.
   PUBLIC cBoxSeen := ""
   MemoWrit("SCRIPT\MSGOFF.SCR", "FUNCTION MSGOFF(cText)" + cCrLf + "   cBoxSeen := cText" + cCrLf + "RETURN .T." + cCrLf)
   oVx:lMsgOff := .T.
   CHECK(!LECTURAPAG("..\", "NOTAS.TXT", .T., oDb) .AND. "Archivo ..\NOTAS.TXT no fue Recuperado" $ cBoxSeen, "without a memo: the box " + cBoxSeen)
   oVx:lMsgOff := .F.

   // No pages at all: false and no box, for the caller to report.
   oRead:Execute("DELETE FROM vxdiraplpag_prod WHERE PAD_FILE = 'NOTAS.TXT'")
   CHECK(!LECTURAPAG("OTRA\", "NOTAS.TXT", .T., oDb) .AND. !File("OTRA\NOTAS.TXT"), "a file without pages")
   VXCLOSEMYSQL()
RETURN

#include "service_common.ch"
