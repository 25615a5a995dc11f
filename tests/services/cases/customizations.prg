// The customer's customizations: the table names from the configured ones and the customer's id
// (quoted, so that an id with a hyphen works; the default names give "vxd" + id), an upload into
// them and one with failed files (said in the trace alone), the incomplete-login message,
// the listings without rows or without tables, a restore without the window, and the window
// with real clicks: deselecting every row, "No hay Ficheros Seleccionados", selecting one and
// downloading it; a selected file whose pages the server lost, which installs nothing.

PROCEDURE Main()
   LOCAL oFrame, cText

   StoreSetup()
   WriteScript("PLUGIN_DOWN", {"FUNCTION Main(uNil, oMemo, lLocal)", "   MemoWrit('INSTALADO.TXT', 'personalizado')", "RETURN .T."})

   // The names: with "_" both cut to three letters, without it whole; the id's sources.
   InstallFile("SERVICEDIRTABLE=abcdef_prod" + Chr(13) + Chr(10) + "SERVICEPAGETABLE=abcdefpag_prod" + Chr(13) + Chr(10) + "TAXID=J123" + Chr(13) + Chr(10))
   CHECKEQ(GETIDPERSONALIZA(), "J123", "the tax id is the customer's id")
   CHECKEQ({oVx:cVxDirApl_, oVx:cVxDirAplPag_, oVx:cTableAdd}, {"abcJ123", "abcJ123pag", "J123"}, "abcdef_prod gives abcJ123 and abcJ123pag")
   InstallFile("SERVICEDIRTABLE=vxdirapl" + Chr(13) + Chr(10) + "SERVICEPAGETABLE=vxdiraplpag" + Chr(13) + Chr(10) + "TAXID=J123" + Chr(13) + Chr(10))
   GETIDPERSONALIZA()
   CHECKEQ({oVx:cVxDirApl_, oVx:cVxDirAplPag_}, {"vxdiraplJ123", "vxdiraplpagJ123pag"}, "names without '_' take the id whole")
   InstallFile("LICENSETAXID=V999" + Chr(13) + Chr(10))
   CHECKEQ(GETIDPERSONALIZA(), "V999_demo", "without a tax id: the registered one, as a demo")
   InstallFile("PUBLISHER=.T." + Chr(13) + Chr(10) + "TAXID=J123" + Chr(13) + Chr(10))
   CHECKEQ(GETIDPERSONALIZA(), "J0000DEMO", "the publisher's own id")

   // An id that is no plain name: the tables are quoted identifiers.
   InstallFile("TAXID=J-123" + Chr(13) + Chr(10))
   MakeDir("UPLOAD")
   MakeDir("UPLOAD\SUB")
   cText := "personalizado" + Chr(13) + Chr(10)
   MemoWrit("UPLOAD\MIFORM.TXT", cText)
   MemoWrit("UPLOAD\SUB\MIDATO.BIN", NoiseBytes(1))
   CHECK(UP_PERSONALIZA({{"UPLOAD\MIFORM.TXT"}, {"UPLOAD\SUB\MIDATO.BIN"}}), "the upload into the customer's tables: " + oVx:cMemoUp)
   CHECK("vxdJ-123" $ oVx:cMemoUp .AND. "UPLOAD\SUB\MIDATO.BIN" $ oVx:cMemoUp, "the trace names the table and each file: " + oVx:cMemoUp)
   CHECKEQ(KmrTable():Query("SELECT TRIM(DIR_FILE), TRIM(DIR_CARPET) FROM `vxdj-123` ORDER BY DIR_FILE"), {{"MIDATO.BIN", "UPLOAD\SUB\"}, {"MIFORM.TXT", "UPLOAD\"}}, "each file with its own folder")
   CHECK(Empty(oVx:aMySql), "the pool is closed after it")

   // Failed files are said through the trace, never a box, and not listed as uploaded.
   MemoWrit("UPLOAD\VACIO.TXT", "")
   CHECK(!UP_PERSONALIZA({{"UPLOAD\VACIO.TXT"}, {"UPLOAD\NADA.TXT"}, {"UPLOAD\MIFORM.TXT"}}), "an upload with an empty and a missing file")
   CHECK("UPLOAD\VACIO.TXT no fue almacenado: Archivo VACIO.TXT Vacio" $ oVx:cMemoUp .AND. "UPLOAD\NADA.TXT no fue almacenado" $ oVx:cMemoUp, "the trace says which failed and why: " + oVx:cMemoUp)
   CHECK(!"UPLOAD\VACIO.TXT" + Chr(13) $ oVx:cMemoUp + Chr(13) .AND. "UPLOAD\MIFORM.TXT" + Chr(13) $ oVx:cMemoUp + Chr(13), "... lists only the stored one as uploaded")
   CHECKEQ(KmrTable():Query("SELECT COUNT(*) FROM `vxdj-123` WHERE DIR_FILE IN ('VACIO.TXT', 'NADA.TXT')"), {{0}}, "... and stored neither")
   FErase("UPLOAD\VACIO.TXT")

   // The company's login is never sent to the update server.
   MemoWrit("VX\INSTALL.INI", "SERVICEURL=127.0.0.1" + Chr(13) + Chr(10) + "SERVICEDATABASE=vxupdate" + Chr(13) + Chr(10) + "TAXID=J-123" + Chr(13) + Chr(10))
   oVx:cLogin := KmrValue("user")
   oVx:cPass := KmrValue("password")
   CHECK(!UP_PERSONALIZA({{"UPLOAD\MIFORM.TXT"}}) .AND. "estan incompletos" $ oVx:cMemoUp, "an upload without it says so in the trace, with no box: " + oVx:cMemoUp)
   BOXANSWER(1)
   CHECK(!VXAPTGETPERSONALIZA(), "without the update server's login")
   CHECK("estan incompletos" $ LASTBOX()[1], "... the incomplete-login message: " + LASTBOX()[1])
   CHECK(Empty(oVx:aMySql), "... and no connection was made")
   oVx:cLogin := NIL
   oVx:cPass := NIL

   // Listings: a customer without tables; one whose tables are made empty.
   InstallFile("TAXID=J999" + Chr(13) + Chr(10))
   BOXANSWER(1)
   CHECK(!VXAPTGETPERSONALIZA(NIL, .T., NIL, .T.), "lCheck and no table")
   CHECK("No hay Tabla : vxdJ999 en Kalmora Server" $ LASTBOX()[1], "... says so: " + LASTBOX()[1])
   CHECKEQ({oVx:cVxDirApl_, oVx:cVxDirAplPag_, oVx:cTableAdd}, {"vxdJ999", "vxdJ999pag", "J999"}, "... the customer's names were set at the start")
   BOXANSWER(1)
   CHECK(!VXAPTGETPERSONALIZA(), "without lCheck the tables are made")
   CHECK("No hay Registros en ID : J999 en Kalmora Server" $ LASTBOX()[1], "... and have no rows: " + LASTBOX()[1])
   CHECKEQ(Len(KmrTable():Query("SHOW TABLES LIKE 'vxdj999%'")), 2, "... both of them")

   // Without the window every row comes back, into its folder without DOWNLOAD\.
   InstallFile("TAXID=J-123" + Chr(13) + Chr(10))
   FErase("UPLOAD\MIFORM.TXT")
   CHECK(VXAPTGETPERSONALIZA(NIL, .F.), "a restore without the window")
   CHECKEQ(MemoRead("UPLOAD\MIFORM.TXT"), cText, "the file is back")
   FErase("UPLOAD\MIFORM.TXT")
   FErase("UPLOAD\SUB\MIDATO.BIN")

   // A row whose folder climbs out of the program folder is refused, and the restore says so.
   MemoWrit("UPLOAD\HOSTIL.TXT", "hostil" + Chr(13) + Chr(10))
   CHECK(UPSAVEAPL("UPLOAD\HOSTIL.TXT", VXGETKMRSERVER(), "DOWNLOAD\..\..\ESCAPE\", , , , , NIL, NIL, MemoSpy(), "vxdJ-123", "vxdJ-123pag"), "a hostile row")
   VXCLOSEMYSQL()
   FErase("UPLOAD\HOSTIL.TXT")
   // A refused file is reported through a long message: the spy takes it.
   PUBLIC cBoxSeen := ""
   MemoWrit("SCRIPT\MSGOFF.SCR", "FUNCTION MSGOFF(cText)" + Chr(13) + Chr(10) + "   cBoxSeen += cText" + Chr(13) + Chr(10) + "RETURN .T." + Chr(13) + Chr(10))
   oVx:lMsgOff := .T.
   CHECK(!VXAPTGETPERSONALIZA(NIL, .F.), "a restore with a refused row answers false")
   oVx:lMsgOff := .F.
   CHECK("HOSTIL.TXT" $ cBoxSeen, "... and names it: " + cBoxSeen)
   CHECK(!File("..\..\ESCAPE\HOSTIL.TXT") .AND. !File("..\ESCAPE\HOSTIL.TXT") .AND. !File("UPLOAD\HOSTIL.TXT"), "... and wrote that file nowhere")
   CHECKEQ(MemoRead("UPLOAD\MIFORM.TXT"), cText, "... the others came back")
   KmrTable():Execute("DELETE FROM `vxdJ-123` WHERE DIR_FILE = 'HOSTIL.TXT'")
   KmrTable():Execute("DELETE FROM `vxdJ-123pag` WHERE PAD_FILE = 'HOSTIL.TXT'")
   FErase("UPLOAD\MIFORM.TXT")
   FErase("UPLOAD\SUB\MIDATO.BIN")

   // The window, inside a main window's loop, with the marks' pictures.
   MakeDir("BITMAPS")
   SolidBmp("BITMAPS\checkverde.bmp", 0, 160, 0)
   SolidBmp("BITMAPS\checkrojo.bmp", 200, 0, 0)
   // The frame as tall as the screen the window sizes itself from, so its footer shows.
   oFrame := TMdiFrame():New(0, 0, 799, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| CHECK(VXAPTGETPERSONALIZA(), "the window opens"), LATER({|| InWindow(oFrame)}, 100)}
   oFrame:Activate()
   CHECKEQ(MemoRead("UPLOAD\MIFORM.TXT"), cText, "the selected file came back to its stored folder")
   CHECK(!File("UPLOAD\SUB\MIDATO.BIN"), "the other did not")
   CHECKEQ(MemoRead("INSTALADO.TXT"), "personalizado", "the installer ran after it")

   // A selected file whose pages the server lost: the window says the download failed, writes
   // nothing and installs nothing.
   FErase("INSTALADO.TXT")
   KmrTable():Execute("DELETE FROM `vxdJ-123pag` WHERE PAD_FILE = 'MIDATO.BIN'")
   cBoxSeen := ""
   oVx:lMsgOff := .T.
   oFrame := TMdiFrame():New(0, 0, 799, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| CHECK(VXAPTGETPERSONALIZA(), "the window opens again"), LATER({|| LostPages(oFrame)}, 100)}
   oFrame:Activate()
   oVx:lMsgOff := .F.
   CHECK(!File("UPLOAD\SUB\MIDATO.BIN"), "the file without its pages was not written")
   CHECK(!File("INSTALADO.TXT"), "... and the installer did not run")
RETURN

PROCEDURE LostPages(oFrame)
   LOCAL oBrw := oFrmGetPer:oBrw, nRowY, oDown := oFrmGetPer:oBar:aControls[1]
   nRowY := oBrw:HeaderHeight() + Int(oBrw:nRowHeight / 2)
   // Only the second row stays selected: a double click takes the first off.
   oBrw:GoTop()
   PUMP()
   CLICK(oBrw:hWnd, oBrw:ColPos(1) + 10, nRowY, .T.)
   PUMP()
   CHECK(!oBrw:aArrayData[1][5] .AND. oBrw:aArrayData[2][5], "the file without pages alone is selected")
   BOXANSWER(1)
   CLICK(oDown:hWnd, 10, 10)
   PUMP()
   CHECK("no Exitosa" $ LASTBOX()[1], "the failed download is said: " + LASTBOX()[1])
   CHECK(Empty(oVx:aMySql), "... the pool is closed")
   CHECK(!ISWINDOW(oBrw:hWnd), "... and the window too")
   oFrame:End()
RETURN

PROCEDURE InWindow(oFrame)
   LOCAL oBrw := oFrmGetPer:oBrw, nHeadY := 10, nRowY, oDown := oFrmGetPer:oBar:aControls[1]
   nRowY := oBrw:HeaderHeight() + Int(oBrw:nRowHeight / 2)
   CHECKEQ(Len(oBrw:aArrayData), 2, "the customer's two files")
   CHECKEQ({oBrw:aArrayData[1][3], oBrw:aArrayData[2][3]}, {"UPLOAD\", "UPLOAD\SUB\"}, "the folders, in folder order")
   CHECKEQ({oBrw:aCols[1]:cHeader, oBrw:aCols[2]:cHeader, oBrw:aCols[5]:cHeader, oBrw:aCols[1]:cFooter}, {"Fichero", "Tamaño", "Selec.", " #2"}, "headers and the count")
   CHECKEQ({oDown:cCaption, oFrmGetPer:oID:GetText()}, {"Descargar", " J-123"}, "the bar and the id")
   SCREENSHOT(oFrame:hWnd, "customizations.png")
   // Every row off: a click on the marks' header.
   CLICK(oBrw:hWnd, oBrw:ColPos(5) + 10, nHeadY)
   PUMP()
   CHECK(!oBrw:aArrayData[1][5] .AND. !oBrw:aArrayData[2][5], "the header's click deselects every row")
   BOXANSWER(1)
   CLICK(oDown:hWnd, 10, 10)
   PUMP()
   CHECKEQ(LASTBOX()[1], "No hay Ficheros Seleccionados", "nothing selected is said")
   CHECK(ValType(oFrmGetPer:oBrw) == "O" .AND. ISWINDOW(oBrw:hWnd), "... and the window stays")
   // The text file alone: a double click on its row.
   oBrw:GoTop()
   PUMP()
   CLICK(oBrw:hWnd, oBrw:ColPos(1) + 10, nRowY, .T.)
   PUMP()
   CHECK(oBrw:aArrayData[1][5] .AND. !oBrw:aArrayData[2][5], "a double click selects its row: " + AllTrim(oBrw:aArrayData[oBrw:nArrayAt][1]))
   SCREENSHOT(oFrame:hWnd, "customizations_selected.png")
   CLICK(oDown:hWnd, 10, 10)
   PUMP()
   CHECK(Empty(oVx:aMySql), "the pool is closed")
   oFrame:End()
RETURN

#include "service_common.ch"
