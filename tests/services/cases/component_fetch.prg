// Components fetched on demand from the update server's store: a row's folder decides where a
// file lands (inside the program folder) and the installing script hears of it; a list with a
// name the store lacks brings the others and answers false; fetching switched off asks nothing;
// the script runner fetches a script that loads without functions and runs it.

PROCEDURE Main()
   LOCAL oSpy := StoreSetup(), oDb, oRead, aRows, aCase, n, cTriple, cCrLf := Chr(13) + Chr(10)

   PUBLIC aInstalled := {}
   MemoWrit("SCRIPT\UPSAVEAPL.SCR", "FUNCTION Main(cFile)" + cCrLf + "   AAdd(aInstalled, cFile)" + cCrLf + "RETURN .T." + cCrLf)
   oDb := VXGETKMRSERVER()
   CHECK(SERVER_CHKTABLES(oDb), "the store's tables")
   oRead := KmrTable()
   MakeDir("UPLOAD")
   MemoWrit("UPLOAD\UNO.TXT", "uno" + cCrLf)
   MemoWrit("UPLOAD\DOS.TXT", "dos" + cCrLf)
   MemoWrit("UPLOAD\RAIZ.TXT", "raiz" + cCrLf)
   MemoWrit("UPLOAD\FUERA.TXT", "fuera" + cCrLf)
   MakeDir("VXXBASE")
   // The compiled form of a later copy, which the server gets once the first one is cached.
   MemoWrit("SCRIPT\VIEJO.SCR", "FUNCTION Main(x)" + cCrLf + "RETURN x * 3" + cCrLf)
   CHECK(ValType(COMPILA_SCR("VIEJO")) == "O", "a later copy compiled")
   cTriple := MemoRead("VXXBASE\VIEJO.ZXB")
   FErase("VXXBASE\VIEJO.ZXB")
   MemoWrit("SCRIPT\VIEJO.SCR", "FUNCTION Main(x)" + cCrLf + "RETURN x * 2" + cCrLf)
   CHECK(ValType(COMPILA_SCR("VIEJO")) == "O" .AND. File("VXXBASE\VIEJO.ZXB"), "a compiled script to store")
   MemoWrit("UPLOAD\VIEJO.ZXB", MemoRead("VXXBASE\VIEJO.ZXB"))
   aRows := {{"UNO.TXT", "DOWNLOAD\VXXBASE\"}, {"DOS.TXT", "DOWNLOAD\SCRIPT\"}, {"RAIZ.TXT", "DOWNLOAD\"}, ;
             {"FUERA.TXT", "DOWNLOAD\..\"}, {"VIEJO.ZXB", "DOWNLOAD\VXXBASE\"}}
   FOR n := 1 TO Len(aRows)
      aCase := aRows[n]
      CHECK(UPSAVEAPL("UPLOAD\" + aCase[1], oDb, aCase[2]), "stored: " + aCase[1])
   NEXT
   VXCLOSEMYSQL()

   // One name: the row's folder without "DOWNLOAD\" and its backslashes.
   CHECK(VXAPTGET("UNO.TXT") .AND. MemoRead("VXXBASE\UNO.TXT") == "uno" + cCrLf, "DOWNLOAD\VXXBASE\ lands in VXXBASE")
   CHECKEQ(aInstalled, {"VXXBASE\UNO.TXT"}, "UPSAVEAPL hears of it")
   CHECK("UNO.TXT->" $ MemoRead("TRAZA\VXAPTGET.TXT") .AND. "DIR_FILE = 'UNO.TXT'" $ MemoRead("TEMP\VXAPTGET.SQL"), "the request and its query are traced")
   CHECK(ValType(oVx:oFile_AptGet) == "O" .AND. oVx:oFile_AptGet:hFile >= 0 .AND. oVx:oFile_AptGet:cName == "TRAZA\VXAPTGET.TXT", "the request trace stays open in oVx:oFile_AptGet")
   oVx:oFile_AptGet:GoTop()
   CHECK("UNO.TXT->" $ oVx:oFile_AptGet:cGetStr(oVx:oFile_AptGet:nLen), "... holding the request")
   aInstalled := {}
   CHECK(VXAPTGET("OTRA\RAIZ.TXT") .AND. MemoRead("RAIZ.TXT") == "raiz" + cCrLf .AND. !File("OTRA\RAIZ.TXT"), "DOWNLOAD\ lands in the program folder, whatever folder the caller gave")
   CHECKEQ(aInstalled, {"\RAIZ.TXT"}, "... and UPSAVEAPL hears a backslash and the name")
   aInstalled := {}
   CHECK(VXAPTGET("DOS.TXT", NIL, .F., NIL, .F.) .AND. File("SCRIPT\DOS.TXT") .AND. Empty(aInstalled), "without lRun nothing is installed")

   // A list: the missing name fails the whole answer, the others still come. Someone left the
   // stack trace with content: a list extends it too.
   FErase("VXXBASE\UNO.TXT")
   FErase("SCRIPT\DOS.TXT")
   aInstalled := {}
   MemoWrit("TEMP\VXAPTGET.TXT", "pedidos")
   CHECK(!VXAPTGET({"UNO.TXT", "NADA.TXT", "DOS.TXT"}), "a list with a name the store lacks answers false")
   CHECK(Left(MemoRead("TEMP\VXAPTGET.TXT"), 9) == "pedidos" + cCrLf .AND. Len(MemoRead("TEMP\VXAPTGET.TXT")) > 11, "... and the stack trace is extended: " + MemoRead("TEMP\VXAPTGET.TXT"))
   FErase("TEMP\VXAPTGET.TXT")
   CHECK(File("VXXBASE\UNO.TXT") .AND. File("SCRIPT\DOS.TXT"), "... the others are restored")
   CHECKEQ(Len(aInstalled), 2, "... and installed")

   // A row whose folder leaves the program folder: refused, false, nothing written or installed.
   PUBLIC cBoxSeen := ""
   MemoWrit("SCRIPT\MSGOFF.SCR", "FUNCTION MSGOFF(cText)" + cCrLf + "   cBoxSeen += cText" + cCrLf + "RETURN .T." + cCrLf)
   oVx:lMsgOff := .T.
   FErase("..\FUERA.TXT")
   aInstalled := {}
   CHECK(!VXAPTGET("FUERA.TXT") .AND. !File("..\FUERA.TXT") .AND. Empty(aInstalled), "a row of DOWNLOAD\..\ is refused")
   CHECK("Descarga FUERA.TXT no Exitosa" $ cBoxSeen, "... and told: " + cBoxSeen)
   // The diagnostic boxes: where the request came from, then the query and the rows.
   cBoxSeen := ""
   CHECK(VXAPTGET("UNO.TXT", NIL, .T.), "a fetch with its diagnostics")
   CHECK("Descargando desde UNO.TXT" $ cBoxSeen .AND. "COMPONENT_FETCH Function MAIN CHECK(VXAPTGET(" $ cBoxSeen, "... names the running script, its function and line: " + StrTran(cBoxSeen, cCrLf, " | "))
   CHECK("SELECT DIR_FILE" $ cBoxSeen .AND. "DOWNLOAD\VXXBASE\UNO.TXT" $ cBoxSeen .AND. "SELECT DIR_FILE" $ TClipboard():New(1):GetText(), "... then the query (put on the clipboard) and the rows")
   // The store's tables cannot be made: false, not the success it was once taken for.
   cBoxSeen := ""
   oVx:lMsgOff := .F.
   BOXANSWER(1)
   CHECK(!VXAPTGET("UNO.TXT", NIL, .F., Replicate("x", 70)), "a channel whose tables cannot be made answers false")
   CHECK("vxdirapl_" + Replicate("x", 70) + " no Existe en Base de Datos vxupdate" $ LASTBOX()[1], "... and says which table is missing: " + LASTBOX()[1])

   // Fetching switched off: true, nothing asked, nothing written.
   FErase("VXXBASE\UNO.TXT")
   FErase("TRAZA\VXAPTGET.TXT")
   oVx:lServerDown := .F.
   aInstalled := {}
   CHECK(VXAPTGET("UNO.TXT") .AND. !File("VXXBASE\UNO.TXT") .AND. Empty(aInstalled), "fetching off: true, and nothing restored")
   CHECK("UNO.TXT->" $ MemoRead("TRAZA\VXAPTGET.TXT"), "... the request is traced all the same")
   CHECK(!ISVXFILE("VXXBASE\UNO.TXT"), "ISVXFILE then finds the file still missing")
   oVx:lServerDown := .T.
   CHECK(ISVXFILE("VXXBASE\UNO.TXT") .AND. File("VXXBASE\UNO.TXT"), "ISVXFILE fetches a missing file")

   // The runner: a stored form without functions is fetched from the store and runs. Its old
   // compressed twin goes, since it would be read first.
   FErase("SCRIPT\VIEJO.SCR")
   MemoWrit("VXXBASE\VIEJO.ZXB", "* sin funciones" + cCrLf)
   SHUTDOWNSCR("VIEJO")
   aInstalled := {}
   CHECKEQ(EJECUTAR("VIEJO", 21), 42, "the script fetched by the runner runs")
   CHECKEQ(aInstalled, {"VXXBASE\VIEJO.ZXB"}, "... installed from the store's row")
   MemoWrit("VXXBASE\viejo.zxbx", "dañado")
   CHECK(VXAPTGET("VIEJO.ZXB") .AND. !File("VXXBASE\viejo.zxbx"), "a fetched compiled script erases its compressed twin")
   // A new copy on the server, fetched while the old one sits in the cache: the new one runs.
   CHECKEQ(EJECUTAR("VIEJO", 21), 42, "the old copy is in the cache")
   MemoWrit("UPLOAD\VIEJO.ZXB", cTriple)
   oDb := VXGETKMRSERVER()
   CHECK(UPSAVEAPL("UPLOAD\VIEJO.ZXB", oDb, "DOWNLOAD\VXXBASE\"), "a new copy stored")
   VXCLOSEMYSQL()
   CHECK(VXAPTGET("VIEJO.ZXB") .AND. MemoRead("VXXBASE\VIEJO.ZXB") == cTriple, "the new copy is fetched")
   CHECKEQ(EJECUTAR("VIEJO", 21), 63, "... and runs in place of the cached one")
   // Only a compressed form, without functions: the runner asks for the text form
   MemoWrit("VXXBASE\VIEJO.ZXB", "* sin funciones" + cCrLf)
   CTOZXBX("VXXBASE\VIEJO.ZXB")
   FErase("VXXBASE\VIEJO.ZXB")
   SHUTDOWNSCR("VIEJO")
   aInstalled := {}
   CHECKEQ(EJECUTAR("VIEJO", 21), 63, "a compressed form without functions gives way to the fetched text form")
   CHECKEQ(aInstalled, {"VXXBASE\VIEJO.ZXB"}, "... which is what was asked for")

   // A channel with a blank and a "-": its tables are made and read under that name.
   InstallFile("SERVICEDIRTABLE=vxdirapl_un canal-2" + cCrLf + "SERVICEPAGETABLE=vxdiraplpag_un canal-2" + cCrLf)
   oDb := VXGETKMRSERVER()
   CHECK(SERVER_CHKTABLES(oDb), "the tables of a channel with a blank and a dash")
   MemoWrit("UPLOAD\CANAL.TXT", "canal" + cCrLf)
   CHECK(UPSAVEAPL("UPLOAD\CANAL.TXT", oDb, "DOWNLOAD\"), "stored in that channel")
   VXCLOSEMYSQL()
   InstallFile()
   FErase("CANAL.TXT")
   CHECK(!VXAPTGET("CANAL.TXT"), "the usual channel lacks it")
   CHECK(VXAPTGET("CANAL.TXT", NIL, .F., "un canal-2") .AND. MemoRead("CANAL.TXT") == "canal" + cCrLf, "the channel given brings it")
RETURN

#include "service_common.ch"
