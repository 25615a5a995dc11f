// The update download form and its run: the window it opens on (a stored start after the end
// swaps both), release mode and its months' archives, a consult that changes nothing (also in
// local mode, from the Consulta button), a run that restores the window into DOWNLOAD\, records
// it, installs and runs the downloaded PLUGIN_DOWN and moves the stored start to the window's
// end, locally registered files left out, and a run with a failed file that installs nothing and
// moves nothing, a row whose folder is outside DOWNLOAD\ refused, the map of executables of a
// consult, and a packed-store install that fails: nothing run, the window not moved.

PROCEDURE Main()
   LOCAL oSpy, oDb, oRead, oKit, oFrame
   PRIVATE oOpen
   PUBLIC oFrmDown := NIL, bOpenCase := NIL, lOpened := .F., cBoxSeen := ""

   OpenCompany()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0022', 'VXDATASET', 'CFGDB', '01', 'DAT_NAME', 'Parametros', 'Parametro', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXDATASET (DAT_NAME VARCHAR(20), DAT_GROUP VARCHAR(20), DAT_VALUE VARCHAR(200), DAT_TYPE CHAR(1), DAT_MODE VARCHAR(20), DAT_LEN INT)")
   // The local store and registry: one file the customer registered as its own.
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0020', 'VXDIRAPL', 'CFGDB', '01', 'DIR_FILE', 'Componentes', 'Componente', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXPCLOG (PC_NAME CHAR(60), PC_MASTER TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0021', 'VXPCLOG', 'CFGDB', '01', 'PC_NAME', 'Estaciones', 'Estacion', 0)")
   oKit:End()
   oSpy := StoreSetup()
   DemoScripts({"DOWNLOADUPDATE"})
   // The update server's clock stands at 18:00 of the working date.
   MemoWrit("SCRIPT\VXFECHASRV.SCR", "FUNCTION VXFECHASRV()" + Chr(13) + Chr(10) + '   oVx:cTimeDb := "18:00:00"' + ;
            Chr(13) + Chr(10) + "RETURN oVx:dFecha" + Chr(13) + Chr(10))
   oVx:dFecha := SToD("20250320")
   oVx:cTimeDb := "18:00:00"
   oVx:cDown_Fch := NIL
   oDb := VXGETKMRSERVER()
   CHECK(SERVER_CHKTABLES(oDb), "the store")
   oRead := KmrTable()
   CHECK(oRead:Execute("CREATE TABLE vxdirapl_download (DES_HORAD CHAR(8), DES_HORAH CHAR(8), DES_RIF CHAR(20), DES_NUMLIC CHAR(20), DES_DESDE DATE, DES_HASTA DATE, DES_IPBD CHAR(40), DES_MEMO LONGTEXT)"), "the table of downloads")
   oOpen := OPENODBC("CFGDB")
   CHECK(oOpen:Execute(TABLE_VXDIRAPL("VXDIRAPL")) .AND. oOpen:Execute(TABLE_VXDIRAPLPAG("VXDIRAPLPAG", "VXDIRAPL")), "the local store")
   CHECK(oOpen:Execute("INSERT INTO VXDIRAPL (DIR_FILE, DIR_LOCAL) VALUES ('PROPIO.TXT', 1)"), "a file registered locally")
   CHECK(oOpen:Execute("INSERT INTO VXPCLOG VALUES ('ESTACION1', 0), ('ESTACION2', 1)"), "two workstations")

   // The server's files: in the window, before it, a release, the customer's own and the installer.
   MakeDir("FUENTE")
   MemoWrit("FUENTE\NUEVO.TXT", "nuevo" + Chr(13) + Chr(10))
   MemoWrit("FUENTE\VIEJO.TXT", "viejo" + Chr(13) + Chr(10))
   MemoWrit("FUENTE\PROPIO.TXT", "del servidor" + Chr(13) + Chr(10))
   MemoWrit("FUENTE\PLUGIN_DOWN.SCR", "FUNCTION Main()" + Chr(13) + Chr(10) + "   MemoWrit('INSTALADO.TXT', 'nuevo')" + Chr(13) + Chr(10) + "RETURN .T." + Chr(13) + Chr(10))
   MemoWrit("P.TXT", "de la entrega" + Chr(13) + Chr(10))
   CHECK(HB_ZIPFILE("FUENTE\RELEASE_2025_02.ZIP", {"P.TXT"}, 9, NIL, .T., NIL, .F.), "a monthly release")
   CHECK(UPSAVEAPL("FUENTE\NUEVO.TXT", oDb, "DOWNLOAD\FORMS\", , , , , SToD("20250312"), "09:00:00", oSpy), "stored in the window")
   CHECK(UPSAVEAPL("FUENTE\VIEJO.TXT", oDb, "DOWNLOAD\FORMS\", , , , , SToD("20241201"), "09:00:00", oSpy), "stored before it")
   CHECK(UPSAVEAPL("FUENTE\PROPIO.TXT", oDb, "DOWNLOAD\FORMS\", , , , , SToD("20250312"), "09:00:00", oSpy), "the customer's own file, newer on the server")
   CHECK(UPSAVEAPL("FUENTE\PLUGIN_DOWN.SCR", oDb, "DOWNLOAD\SCRIPT\", , , , , SToD("20250315"), "10:00:00", oSpy), "the installer")
   CHECK(UPSAVEAPL("FUENTE\RELEASE_2025_02.ZIP", oDb, "DOWNLOAD\", , , , , NIL, "10:00:00", oSpy), "the release")
   VXCLOSEMYSQL()
   // The bar's pictures, so that the screenshots show the buttons as an installation has them.
   MakeDir("BITMAPS")
   AEval({"RUN.BMP", "VIEW.BMP", "CONFIGURA.BMP", "AUDITORIA.BMP", "XBROWSE.BMP", "XDELETE.BMP", "XSALIR.BMP", "Calendar.bmp"}, ;
         {|c, n| SolidBmp("BITMAPS\" + c, n * 30, 120, 200 - n * 20)})
   // The form's blocks run inside the loop of a main window, as the program runs them.
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Cases(oFrame, oRead)}
   oFrame:Activate()
RETURN

PROCEDURE Cases(oFrame, oRead)
   // The window: a stored start after the end swaps both dates and both times.
   StoreWindow(SToD("20250325"), "08:00:00")
   WhenOpen({|| Opening()})
   VXSVRDOWN()
   CHECK(lOpened, "the form opened and its checks ran")

   // Release mode, and a consult that writes nothing and moves nothing.
   MemoWrit("DOWNRELEASE.TXT", "RELEASE")
   StoreWindow(SToD("20250301"), "00:00:00")
   WhenOpen({|| Releases()})
   VXSVRDOWN()

   // A consult in local mode reads the local store, from the form's own button.
   StoreWindow(SToD("20250301"), "00:00:00")
   WhenOpen({|| LocalConsult()})
   VXSVRDOWN("SRVLOCAL")

   // A consult uses the map of executables already here to change its query, and restores none.
   WriteScript("UPMAPFILEBIN", {"FUNCTION Main(lRun, cSql)", "   IF ValType(cSql) == 'C'", "      cSql := cSql + " + '"' + " AND DIR_FILE <> 'NUEVO.TXT'" + '"', "   ENDIF", "RETURN cSql"})
   EJECUTAR("UPMAPFILEBIN")
   CHECK(CTOZXBX("UPMAPFILEBIN.ZXB") .AND. File("VXXBASE\UPMAPFILEBIN.ZXBX"), "the map's script and its compressed form")
   // The store has a map of its own, which only a run may bring.
   MemoWrit("FUENTE\FILEMAPBIN.TXT", "mapa" + Chr(13) + Chr(10))
   CHECK(UPSAVEAPL("FUENTE\FILEMAPBIN.TXT", VXGETKMRSERVER(), "DOWNLOAD\", , , , , SToD("20250312"), "09:00:00", MemoSpy()), "the store's map")
   VXCLOSEMYSQL()
   StoreWindow(SToD("20250301"), "00:00:00")
   WhenOpen({|| MapConsult()})
   VXSVRDOWN()
   oRead:Execute("DELETE FROM vxdirapl_prod WHERE DIR_FILE = 'FILEMAPBIN.TXT'")
   oRead:Execute("DELETE FROM vxdirapl_prodpag WHERE PAD_FILE = 'FILEMAPBIN.TXT'")
   AEval({"SCRIPT\UPMAPFILEBIN.SCR", "VXXBASE\UPMAPFILEBIN.ZXB", "VXXBASE\UPMAPFILEBIN.ZXBX"}, {|c| FErase(c)})
   SHUTDOWNSCR("UPMAPFILEBIN")

   // A run: the previous installer ran once from its compiled forms, which must not stand in
   // for the downloaded one.
   WriteScript("PLUGIN_DOWN", {"FUNCTION Main()", "   MemoWrit('INSTALADO.TXT', 'viejo')", "RETURN .T."})
   EJECUTAR("PLUGIN_DOWN")
   CHECK(MemoRead("INSTALADO.TXT") == "viejo" .AND. File("VXXBASE\PLUGIN_DOWN.ZXB"), "the old installer ran and left its compiled form")
   CHECK(CTOZXBX("PLUGIN_DOWN.ZXB") .AND. File("VXXBASE\PLUGIN_DOWN.ZXBX"), "... and its compressed twin")
   FErase("INSTALADO.TXT")
   MakeDir("DOWNLOAD")
   MakeDir("DOWNLOAD\FORMS")
   MemoWrit("DOWNLOAD\FORMS\RESTO.TXT", "de otra descarga")
   MakeDir("DOWNLOAD\FORMS\VIEJOS")
   MemoWrit("DOWNLOAD\FORMS\VIEJOS\HONDO.TXT", "de otra descarga")
   StoreWindow(SToD("20250301"), "00:00:00")
   WhenOpen({|| Run()})
   VXSVRDOWN()
   CHECK(!File("DOWNLOAD\FORMS\VIEJOS\HONDO.TXT"), "a run empties the deeper subfolders of DOWNLOAD\ too")
   CHECK(File("VX\ULTIMADESCARGA.TXT"), "after a download the form's closing runs DOWNLOADUPDATE")

   // A run with a file whose pages are missing: nothing installed, nothing recorded, nothing moved.
   oRead:Execute("UPDATE vxdirapl_prod SET DIR_PAGE = 2 WHERE DIR_FILE = 'NUEVO.TXT'")
   FErase("INSTALADO.TXT")
   StoreWindow(SToD("20250301"), "00:00:00")
   WhenOpen({|| FailedRun(oRead, "Descarga NUEVO.TXT no Exitosa")})
   VXSVRDOWN()
   CHECK(!File("INSTALADO.TXT"), "no installer ran")
   CHECKEQ(StoredStart(), {SToD("20250301"), "00:00:00"}, "the stored start stayed, so the window comes again")
   oRead:Execute("UPDATE vxdirapl_prod SET DIR_PAGE = 1 WHERE DIR_FILE = 'NUEVO.TXT'")

   // A run with a row that points outside DOWNLOAD\ (its other files sound): the row is refused,
   // written nowhere, and the run fails the same way.
   MemoWrit("FUENTE\FUERA.TXT", "fuera" + Chr(13) + Chr(10))
   CHECK(UPSAVEAPL("FUENTE\FUERA.TXT", VXGETKMRSERVER(), "FORMS\", , , , , SToD("20250312"), "09:00:00", MemoSpy()), "a row outside the download area")
   VXCLOSEMYSQL()
   StoreWindow(SToD("20250301"), "00:00:00")
   WhenOpen({|| FailedRun(oRead, "Descarga FUERA.TXT no Exitosa: la carpeta FORMS\ no está en DOWNLOAD\")})
   VXSVRDOWN()
   CHECK(!File("INSTALADO.TXT"), "no installer ran")
   CHECKEQ(StoredStart(), {SToD("20250301"), "00:00:00"}, "the stored start stayed")
   CHECK(!File("FORMS\FUERA.TXT") .AND. !File("DOWNLOAD\FORMS\FUERA.TXT"), "the row outside DOWNLOAD\ was written nowhere")
   oRead:Execute("DELETE FROM vxdirapl_prod WHERE DIR_FILE = 'FUERA.TXT'")
   oRead:Execute("DELETE FROM vxdirapl_prodpag WHERE PAD_FILE = 'FUERA.TXT'")

   // A packed-store installation whose store does not take the downloaded installer: nothing
   // runs and the window stays.
   MemoWrit("PLUGIN_DOWN.ZXB", "compilado" + Chr(13) + Chr(10))
   CHECK(HB_ZIPFILE("FUENTE\INSTALA.ZIP", {"PLUGIN_DOWN.ZXB"}, 9, NIL, .T., NIL, .F.), "a package with the compiled installer")
   FErase("PLUGIN_DOWN.ZXB")
   CHECK(UPSAVEAPL("FUENTE\INSTALA.ZIP", VXGETKMRSERVER(), "DOWNLOAD\VXXBASE\", , , , , SToD("20250315"), "10:00:00", MemoSpy()), "stored in the window")
   VXCLOSEMYSQL()
   MakeDir("VXSTD")
   MakeDir("VXSTD\VXZXB.ZXBX")
   MemoWrit("SCRIPT\MSGOFF.SCR", "FUNCTION MSGOFF(cText)" + Chr(13) + Chr(10) + "   cBoxSeen := cText" + Chr(13) + Chr(10) + "RETURN .T." + Chr(13) + Chr(10))
   EJECUTAR("MSGOFF", "")
   FErase("INSTALADO.TXT")
   StoreWindow(SToD("20250301"), "00:00:00")
   WhenOpen({|| PackedRun()})
   VXSVRDOWN()
   CHECK(!File("INSTALADO.TXT"), "no installer ran")
   CHECKEQ(StoredStart(), {SToD("20250301"), "00:00:00"}, "the stored start stayed")
   oFrame:End()
RETURN

PROCEDURE Opening()
   LOCAL aLogin
   lOpened := .T.
   CHECKEQ({oFrmDown:dDesde, oFrmDown:cHoraD, oFrmDown:dHasta, oFrmDown:cHoraH}, {SToD("20250320"), "18:00:00", SToD("20250325"), "08:00:00"}, "a start after the end swaps the dates and the times")
   CHECKEQ({oFrmDown:lServicePack, oFrmDown:lRelease, oFrmDown:lLocal, oFrmDown:cTableO}, {.T., .F., .F., "prod"}, "the form opens in service-pack mode, on the channel")
   CHECK(!ENABLED(oFrmDown:oDesde:hWnd) .AND. !ENABLED(oFrmDown:oAnoIni:hWnd) .AND. ENABLED(oFrmDown:oRelease:hWnd) == .F., "service-pack mode leaves the window's fields off")
   SCREENSHOT(oFrmDown:oDlg:hWnd, "update_download.png")
   // The service-pack scripts install as they go: a consult does not run them.
   WriteScript("DOWNLOADSERVICEPACKP", {"FUNCTION Main(oMemo)", "   MemoWrit('SERVICEPACK.TXT', 'corrido')", "RETURN .T."})
   CHECK(SERVERDESCARGAR(.F.) .AND. !File("SERVICEPACK.TXT"), "a consult in service-pack mode runs no service-pack script")
   // Without the update server's login the company's is not sent in its place.
   aLogin := {oVx:cLogin, oVx:cPass}
   oVx:cLogin := KmrValue("user")
   oVx:cPass := KmrValue("password")
   MemoWrit("VX\INSTALL.INI", "SERVICEURL=127.0.0.1" + Chr(13) + Chr(10) + "SERVICEDATABASE=vxupdate" + Chr(13) + Chr(10))
   oFrmDown:lServicePack := .F.
   BOXANSWER(6)
   BOXANSWER(1)
   CHECK(!SERVERDESCARGAR(.T., .F.), "a run without the update server's login")
   CHECK("estan incompletos" $ LASTBOX()[1] .AND. Empty(oVx:aMySql), "... says so and connects to nobody: " + LASTBOX()[1])
   oVx:cLogin := aLogin[1]
   oVx:cPass := aLogin[2]
   InstallFile()
   oFrmDown:oDlg:End()
   oFrmDown := NIL
RETURN

PROCEDURE Releases()
   LOCAL aBefore
   MakeDir("DOWNLOAD")
   MakeDir("DOWNLOAD\FORMS")
   MemoWrit("DOWNLOAD\FORMS\PREVIO.TXT", "de otra descarga")
   aBefore := Directory("DOWNLOAD\*.*", "D")
   CHECK(oFrmDown:lRelease, "with DOWNRELEASE.TXT the form opens in release mode")
   // Leaving service-pack mode leaves release mode too; the Release box brings it back.
   CLICK(oFrmDown:oServicePack:hWnd, 5, 5)
   PUMP()
   CHECK(!oFrmDown:lServicePack .AND. !oFrmDown:lRelease .AND. !File("DOWNRELEASE.TXT"), "the Service Pack box clears both modes and the marker")
   CLICK(oFrmDown:oRelease:hWnd, 5, 5)
   PUMP()
   CHECK(oFrmDown:lRelease .AND. File("DOWNRELEASE.TXT"), "the Release box sets release mode")
   oFrmDown:nAnoIni := 2025
   oFrmDown:cMesIni := "01 Enero"
   oFrmDown:nAnoFin := 2025
   oFrmDown:cMesFin := "03 Marzo"
   AEval({oFrmDown:oAnoIni, oFrmDown:oMesIni, oFrmDown:oAnoFin, oFrmDown:oMesFin}, {|o| o:Refresh()})
   HACERFECHADOWN(oFrmDown)
   CHECKEQ({oFrmDown:dDesde, oFrmDown:cHoraD, oFrmDown:dHasta, oFrmDown:cHoraH}, {SToD("20250101"), "00:00:00", SToD("20250331"), "24:00:00"}, "January to March is the months' whole window")
   CHECK(MemoRead("DOWNRELEASE.TXT") == "RELEASE", "release mode is kept for the next opening")
   CHECK(ENABLED(oFrmDown:oAnoIni:hWnd) .AND. !ENABLED(oFrmDown:oDesde:hWnd), "the months are on, the dates off")
   MakeDir("BIN")
   MemoWrit("BIN\brivant_ui_runner", "programa")
   CHECK(SERVERDESCARGAR(.F.), "a consult")
   CHECKEQ({oVx:cFileI, oVx:cFileF}, {"RELEASE_2025_01.ZIP", "RELEASE_2025_03.ZIP"}, "the months' archives")
   CHECK("release_2025_02.zip , " $ oFrmDown:cMemo .AND. "nuevo.txt , " $ oFrmDown:cMemo, "lists the release and the files of the window: " + oFrmDown:cMemo)
   CHECK(!"viejo.txt" $ oFrmDown:cMemo, "... not a file before it")
   CHECK(!"propio.txt" $ oFrmDown:cMemo .AND. "Exclusiones " $ oFrmDown:cMemo, "... nor one registered locally")
   CHECK("Conexión Concluida, Consulta de " $ oFrmDown:cMemo, "and says it consulted")
   CHECK(File("BIN\brivant_ui_runner") .AND. File("DOWNLOAD\FORMS\PREVIO.TXT") .AND. Len(Directory("DOWNLOAD\*.*", "D")) == Len(aBefore), "a consult erases no file and restores none, only its query's trace is written")
   CHECKEQ(StoredStart(), {SToD("20250301"), "00:00:00"}, "... and moves no stored value")
   CHECK(Empty(oVx:aMySql), "the pool is closed")
   SCREENSHOT(oFrmDown:oDlg:hWnd, "update_download_release.png")
   CLICK(oFrmDown:oRelease:hWnd, 5, 5)
   PUMP()
   CHECK(!oFrmDown:lRelease .AND. !File("DOWNRELEASE.TXT"), "leaving release mode erases its marker")
   oFrmDown:oDlg:End()
   oFrmDown := NIL
RETURN

PROCEDURE LocalConsult()
   LOCAL oBtn := oFrmDown:oBar:aControls[2]
   CHECK(oFrmDown:lLocal, "a configuration id with LOCAL is local mode")
   oFrmDown:lServicePack := .F.
   oFrmDown:oBar:AEvalWhen()
   CHECK(oOpen:Execute("INSERT INTO VXDIRAPL (DIR_FILE, DIR_FECHA, DIR_HORA, DIR_CARPET, DIR_TXT, DIR_SIZE, DIR_PAGE, DIR_LOCAL) VALUES ('SOLOLOCAL.TXT', '2025-03-10', '10:00:00', 'DOWNLOAD\\', 1, 5, 1, 0)"), "a file of the local store")
   CHECKEQ(oBtn:cCaption, "Consulta", "the second button consults")
   oFrmDown:dDesde := SToD("20250301")
   oFrmDown:cHoraD := "00:00:00"
   CLICK(oBtn:hWnd, 10, 10)
   PUMP()
   CHECK("sololocal.txt , 5" $ oFrmDown:cMemo, "the consult read the local store: " + oFrmDown:cMemo)
   CHECK(!"nuevo.txt" $ oFrmDown:cMemo, "... not the update server")
   oOpen:Execute("DELETE FROM VXDIRAPL WHERE DIR_FILE = 'SOLOLOCAL.TXT'")
   oFrmDown:oDlg:End()
   oFrmDown := NIL
RETURN

PROCEDURE MapConsult()
   oFrmDown:lServicePack := .F.
   oFrmDown:dDesde := SToD("20250301")
   oFrmDown:cHoraD := "00:00:00"
   CHECK(SERVERDESCARGAR(.F.), "a consult with a map of executables")
   CHECK("Mapa de Ejecutables " $ oFrmDown:cMemo .AND. !"nuevo.txt" $ oFrmDown:cMemo, "the map's script changed the query: " + oFrmDown:cMemo)
   CHECK(!File("FILEMAPBIN.TXT") .AND. !File("DOWNLOAD\FILEMAPBIN.TXT"), "... and no map was restored")
   oFrmDown:oDlg:End()
   oFrmDown := NIL
RETURN

PROCEDURE PackedRun()
   oFrmDown:lServicePack := .F.
   oFrmDown:dDesde := SToD("20250301")
   oFrmDown:dHasta := SToD("20250320")
   oFrmDown:cHoraH := "18:00:00"
   oVx:lVxStd := .T.
   oVx:lMsgOff := .T.
   BOXANSWER(6)
   CHECK(!SERVERDESCARGAR(.T., .F.), "a run whose installer the store did not take answers false")
   oVx:lMsgOff := .F.
   oVx:lVxStd := .F.
   CHECK(File("DOWNLOAD\VXXBASE\PLUGIN_DOWN.ZXB"), "the package came and was unpacked")
   CHECK("no fue agregado" $ cBoxSeen .AND. "Instalación no exitosa" $ oFrmDown:cMemo, "the store said so, and the run: " + cBoxSeen)
   CHECK(!oFrmDown:lActualizo, "nothing to install after the form")
   oFrmDown:oDlg:End()
   oFrmDown := NIL
RETURN

PROCEDURE Run()
   oFrmDown:lServicePack := .F.
   oFrmDown:oServicePack:Refresh()
   oFrmDown:dDesde := SToD("20250301")
   oFrmDown:dHasta := SToD("20250320")
   oFrmDown:cHoraH := "18:00:00"
   // This workstation's row holds the name the settings store gave it.
   oOpen:Execute("UPDATE VXPCLOG SET PC_NAME = '" + AllTrim(oVx:cPcName) + "' WHERE PC_NAME = 'ESTACION1'")
   BOXANSWER(6)
   CHECK(SERVERDESCARGAR(.T., .F.), "a run")
   CHECK("Desea Actualizar el Sistema" $ LASTBOX()[1], "asked first")
   CHECK(MemoRead("DOWNLOAD\FORMS\NUEVO.TXT") == "nuevo" + Chr(13) + Chr(10), "the window's file came into DOWNLOAD\")
   CHECK(File("DOWNLOAD\SCRIPT\PLUGIN_DOWN.SCR") .AND. !File("DOWNLOAD\RELEASE_2025_02.ZIP"), "... and the installer, not the release of another month")
   CHECK(!File("DOWNLOAD\FORMS\VIEJO.TXT") .AND. !File("DOWNLOAD\FORMS\PROPIO.TXT"), "not the older file nor the customer's own")
   CHECK(!File("DOWNLOAD\FORMS\RESTO.TXT"), "what an earlier download left in the subfolders went first")
   CHECKEQ(MemoRead("INSTALADO.TXT"), "nuevo", "the downloaded installer ran, not the old compiled one")
   CHECK(!File("VXXBASE\PLUGIN_DOWN.ZXBX"), "its compressed twin was erased")
   CHECKEQ(StoredStart(), {SToD("20250320"), "18:00:00"}, "the stored start is the window's end")
   CHECKEQ(Len(KmrTable():Query("SELECT * FROM vxdirapl_download WHERE DES_DESDE = '2025-03-01' AND DES_HASTA = '2025-03-20' AND DES_HORAH = '18:00:00'")), 1, "the download is recorded on the server")
   CHECKEQ(OPENODBC("CFGDB"):Query("SELECT TRIM(PC_NAME) FROM VXPCLOG WHERE PC_MASTER = 1"), {{AllTrim(oVx:cPcName)}}, "this workstation is the master, the other not")
   CHECKEQ(Len(Directory("DOWNLOAD\LOG\*.LOG")), 1, "the run's log")
   CHECK(oFrmDown:lActualizo .AND. oFrmDown:lRun .AND. !ENABLED(oFrmDown:oBtnRun:hWnd), "a run is done once")
   SCREENSHOT(oFrmDown:oDlg:hWnd, "update_download_run.png")
   oFrmDown:oDlg:End()
   oFrmDown := NIL
RETURN

PROCEDURE FailedRun(oRead, cSaid)
   LOCAL nRecorded := Len(oRead:Query("SELECT * FROM vxdirapl_download"))
   oFrmDown:lServicePack := .F.
   oFrmDown:dDesde := SToD("20250301")
   oFrmDown:dHasta := SToD("20250320")
   oFrmDown:cHoraH := "18:00:00"
   BOXANSWER(6)
   CHECK(!SERVERDESCARGAR(.T., .F.), "a run with a failed file answers false")
   CHECK(cSaid $ oFrmDown:cMemo, "and names the file: " + StrTran(oFrmDown:cMemo, Chr(13) + Chr(10), " # "))
   CHECKEQ(Len(oRead:Query("SELECT * FROM vxdirapl_download")), nRecorded, "nothing recorded")
   CHECK(!oFrmDown:lActualizo, "nothing to install after the form")
   oFrmDown:oDlg:End()
   oFrmDown := NIL
RETURN

// Runs the block once the form stands (a block sees no local of the function that made it).
FUNCTION WhenOpen(bBlock)
   bOpenCase := bBlock
   LATER({|| OpenProbe()}, 50)
RETURN NIL

FUNCTION OpenProbe()
   IF ValType(oFrmDown) == "O" .AND. oFrmDown:lActivated
      Eval(bOpenCase)
   ELSE
      LATER({|| OpenProbe()}, 50)
   ENDIF
RETURN NIL

// The stored start of the next download.
FUNCTION StoreWindow(dStart, cTime)
   LOCAL oSet := DATASET("SRVUPDSTD", "ALL")
   oSet:Set("dDesde", dStart)
   oSet:Set("cHoraD", cTime)
   oSet:End()
RETURN NIL

FUNCTION StoredStart()
   LOCAL oSet := DATASET("SRVUPDSTD", "ALL"), aStart
   aStart := {oSet:Get("dDesde", CToD("")), oSet:Get("cHoraD", "")}
   oSet:End(.F.)
RETURN aStart

#include "service_common.ch"
