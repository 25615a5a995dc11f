// The file store: a text, a many-page binary and packages stored and restored byte for byte, the
// folder of a row, the backup of what a restore replaces, and a customer's tables found through
// their foreign key.

PROCEDURE Main()
   LOCAL oSpy := StoreSetup(), oDb, oRead, cText, cNoise, aRows, cCrLf := Chr(13) + Chr(10), cKeep

   CHECK("`DIR_VERSIO`" $ TABLE_VXDIRAPL("dir_x") .AND. "`DIR_LOCAL`" $ TABLE_VXDIRAPL("dir_x"), "the directory table holds the columns an upload writes")
   CHECK("REFERENCES `dir_x`" $ TABLE_VXDIRAPLPAG("pag_x", "dir_x"), "the page table refers to its directory table")
   oDb := VXGETKMRSERVER()
   CHECK(SERVER_CHKTABLES(oDb) .AND. SERVER_CHKTABLES(oDb), "the store's tables are made, and found the next time")
   oRead := KmrTable()
   CHECKEQ(Len(oRead:Query("SHOW TABLES")), 2, "two tables")
   CHECK(oRead:Execute("CREATE TABLE viejo_prod (DIR_FILE CHAR(40) PRIMARY KEY, DIR_FECHA DATE, DIR_HORA CHAR(8), DIR_CARPET CHAR(40), DIR_TXT DECIMAL(1,0), DIR_SIZE DECIMAL(10,0), DIR_PAGE DECIMAL(3,0)) ENGINE=InnoDB"), "a directory table of the older text")
   oVx:cVxDirApl_ := "viejo_prod"
   oVx:cVxDirAplPag_ := "viejopag_prod"
   CHECK(SERVER_CHKTABLES(oDb) .AND. Len(oRead:Query("SHOW COLUMNS FROM viejo_prod WHERE Field IN ('DIR_VERSIO', 'DIR_LOCAL')")) == 2, "gains the columns an upload writes")
   InstallFile()
   oDb := VXGETKMRSERVER()

   MakeDir("UPLOAD")
   MakeDir("UPLOAD\SUB")
   cText := "Primera línea" + cCrLf + "segunda" + cCrLf
   MemoWrit("UPLOAD\NOTAS.TXT", cText)
   cNoise := NoiseBytes(16)
   MemoWrit("UPLOAD\SUB\DATOS.BIN", cNoise)
   MemoWrit("A.TXT", "de un paquete" + cCrLf)
   MemoWrit("B.DAT", NoiseBytes(1))
   MemoWrit("P.TXT", "de un archivo" + cCrLf)
   CHECK(HB_ZIPFILE("UPLOAD\PAQUETE.ZIP", {"A.TXT", "B.DAT"}, 9, NIL, .T., NIL, .F.), "a package")
   CHECK(HB_ZIPFILE("UPLOAD\ARCHIVO.PAQ", {"P.TXT"}, 9, NIL, .T., NIL, .F.), "a packed archive")
   CHECK(HB_ZIPFILE("UPLOAD\RELEASE_2025_03.ZIP", {"P.TXT"}, 9, NIL, .T., NIL, .F.), "a monthly release")
   AEval({"A.TXT", "B.DAT", "P.TXT"}, {|c| FErase(c)})

   CHECK(UPSELAPL(oDb, "UPLOAD\", "DOWNLOAD\", "ID1", oSpy, SToD("20250124"), "10:30:05", .F.), "the upload folder is stored")
   CHECK("Iniciando ID: ID1" $ cSpyMemo .AND. "Subiendo : UPLOAD\SUB\DATOS.BIN" $ cSpyMemo, "with its progress lines")
   CHECK("Leyendo : UPLOAD\SUB 1" + cCrLf $ cSpyMemo, "a subfolder's line names it and its count: " + cSpyMemo)
   CHECK(File("UPLOAD\NOTAS.TXT") .AND. File("UPLOAD\SUB\DATOS.BIN"), "without lErase every source stays")
   aRows := oRead:Query("SELECT DIR_FILE, DIR_CARPET, DIR_TXT, DIR_SIZE, DIR_PAGE, DIR_FECHA, DIR_HORA, DIR_VERSIO, DIR_LOCAL FROM vxdirapl_prod ORDER BY DIR_FILE")
   CHECKEQ(Len(aRows), 5, "a row a file")
   CHECKEQ({AllTrim(aRows[2][1]), AllTrim(aRows[2][2]), aRows[2][3], aRows[2][4]}, {"DATOS.BIN", "DOWNLOAD\SUB\", 0, Len(cNoise)}, "the binary: its subfolder, encoded, its size")
   CHECK(aRows[2][5] > 1 .AND. aRows[2][5] == StoreValue(oRead, "SELECT COUNT(*) FROM vxdiraplpag_prod WHERE PAD_FILE = 'DATOS.BIN'"), "... in several pages, all counted")
   CHECKEQ({AllTrim(aRows[3][2]), aRows[3][3], aRows[3][5], aRows[3][6], AllTrim(aRows[3][7])}, {"DOWNLOAD\", 1, 1, SToD("20250124"), "10:30:05"}, "the text: one page, the upload's date and time")
   CHECKEQ({aRows[3][8], aRows[3][9]}, {6, 0}, "the program's version, and not the local store")
   CHECKEQ(aRows[5][6], SToD("20250301"), "a release takes its date from its name")

   // Back, each into the folder of its row.
   cSpyMemo := ""
   CHECK(LISTAPAG(StoreRows(oRead, "1=1"), oDb, oSpy, NIL, "RESPALDO\"), "every row comes back")
   CHECK(MemoRead("DOWNLOAD\NOTAS.TXT") == cText, "the text, byte for byte")
   CHECK(MemoRead("DOWNLOAD\SUB\DATOS.BIN") == cNoise, "the many-page binary, byte for byte")
   CHECK(MemoRead("DOWNLOAD\PAQUETE.ZIP") == MemoRead("UPLOAD\PAQUETE.ZIP"), "a .ZIP comes back as it was")
   CHECK(MemoRead("DOWNLOAD\A.TXT") == "de un paquete" + cCrLf .AND. File("DOWNLOAD\B.DAT"), "... and unpacked beside it")
   CHECK(MemoRead("DOWNLOAD\ARCHIVO.PAQ") == MemoRead("UPLOAD\ARCHIVO.PAQ"), "a .PAQ comes back as it was")
   CHECK("download\notas.txt / " + LTrim(Str(Len(cText))) + " Kb [3/5]" $ cSpyMemo, "a line a file: " + cSpyMemo)
   CHECK(Empty(Directory("RESPALDO\*.*")), "nothing was replaced, so nothing was backed up")
   // Staged copies are renamed over their targets: nothing else is left beside them.
   CHECKEQ(FileNames("DOWNLOAD\*"), {"A.TXT", "ARCHIVO.PAQ", "B.DAT", "NOTAS.TXT", "P.TXT", "PAQUETE.ZIP", "RELEASE_2025_03.ZIP"}, "the download folder holds the restored files alone")
   CHECKEQ(FileNames("DOWNLOAD\SUB\*"), {"DATOS.BIN"}, "... and so does its subfolder")

   // A restore keeps the file it replaces; folder and name are joined once.
   MemoWrit("DOWNLOAD\NOTAS.TXT", "vieja")
   CHECK(LECTURAPAG("DOWNLOAD", "NOTAS.TXT", .T., oDb, oSpy, NIL, "RESPALDO\"), "one file into a folder written without its backslash")
   CHECK(MemoRead("DOWNLOAD\NOTAS.TXT") == cText .AND. MemoRead("RESPALDO\NOTAS.TXT") == "vieja", "the old file went to the backup folder")
   CHECK(LECTURAPAG("", "NOTAS.TXT", .T., oDb) .AND. MemoRead("NOTAS.TXT") == cText, "an empty folder is the program folder")
   MemoWrit("NOTAS.TXT", "otra")
   CHECK(LECTURAPAG("", "NOTAS.TXT", .T., oDb), "again, with the backup folder of now")
   CHECK(Len(Directory(DToS(Date()) + "*.*", "D")) == 1, "a folder named by the date and time holds the old one")

   // A customer's tables: the directory table is the one the page table refers to.
   oVx:cVxDirApl_ := "abcj123"
   oVx:cVxDirAplPag_ := "abcj123pag"
   CHECK(SERVER_CHKTABLES(oDb) .AND. UPSAVEAPL("UPLOAD\SUB\DATOS.BIN", oDb, "CLIENTE\"), "a file in a customer's tables")
   oVx:cVxDirApl_ := "vxdirapl_prod"
   oVx:cVxDirAplPag_ := "vxdiraplpag_prod"
   CHECK(LECTURAPAG("CLIENTE\", "DATOS.BIN", .F., oDb, oSpy, "abcj123pag") .AND. MemoRead("CLIENTE\DATOS.BIN") == cNoise, "comes back from them")
   // The directory table named alone is the one read: the customer's has no such file.
   CHECK(!LECTURAPAG("OTRO\", "NOTAS.TXT", .T., oDb, oSpy, NIL, NIL, "abcj123") .AND. !File("OTRO\NOTAS.TXT"), "a directory table named without its page table is the one read")
   // A page table with no foreign key, given without its directory table: the refusal says so.
   oRead:Execute("CREATE TABLE sueltapag (PAD_MEMO longtext, PAD_ORDEN decimal(2,0), PAD_FILE char(40))")
   cSpyMemo := ""
   CHECK(!LECTURAPAG("CLIENTE\", "DATOS.BIN", .F., oDb, oSpy, "sueltapag"), "a page table whose directory table is unknown")
   CHECK("no se conoce la tabla de directorio de sueltapag" $ cSpyMemo, "... says so: " + cSpyMemo)

   // A file the store has no pages of: only the list's own line reports it.
   cSpyMemo := ""
   CHECK(!LISTAPAG({{"NADA.TXT", 1, "DOWNLOAD\", 1}}, oDb, oSpy), "a row with no pages is not restored")
   CHECK("Descarga NADA.TXT no Exitosa" $ cSpyMemo .AND. !("no fue recuperado" $ cSpyMemo), "... one line: " + cSpyMemo)

   // A data source whose name begins with the configuration's is the local store.
   cKeep := oVx:cDsnConfig
   oVx:cDsnConfig := Left(Upper(AllTrim(oDb:cDsn)), 5)
   MemoWrit("UPLOAD\LOCAL.TXT", "local" + cCrLf)
   CHECK(UPSAVEAPL("UPLOAD\LOCAL.TXT", oDb, "DOWNLOAD\"), "a file stored by a source named like the configuration")
   CHECKEQ(StoreValue(oRead, "SELECT DIR_LOCAL FROM vxdirapl_prod WHERE DIR_FILE = 'LOCAL.TXT'"), 1, "... is marked as the local store's")
   oVx:cDsnConfig := cKeep
   VXCLOSEMYSQL()
RETURN

// The names of the files a mask finds, hidden ones too, in order.
FUNCTION FileNames(cMask)
   LOCAL aNames := {}
   AEval(Directory(cMask, "H"), {|a| AAdd(aNames, a[1])})
RETURN ASort(aNames)

#include "service_common.ch"
