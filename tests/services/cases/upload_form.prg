// The upload form with real clicks: what UPLOAD\ holds (files and a subfolder, text and a binary of
// many pages, and a report an export button of the bar brings) stored into the update server's
// tables and back identical through a restore, the update notice sent to the web space (and a
// failed one never told as sent), an empty UPLOAD\ still connecting and running UPLOADSERVER, a
// page table name of 65 characters stopping it, and the local store marking its rows DIR_LOCAL.

FUNCTION Main()
   LOCAL oFrame
   OpenCompany()
   FormSetup()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oForm, oRead, cCrLf := Chr(13) + Chr(10), cBig := NoiseBytes(14), aRows, cServed, cMemo, cNotice, oSet

   FtpInstall("s3cret", "PUBLISHER=.T.")
   cServed := GetEnv("BRIVANT_FTP_PEER") + "/served/www/vxdirapl/ufv60/prod/"
   MakeDir("UPLOAD")
   MakeDir("UPLOAD\SUB")
   MakeDir("CRYSTAL")
   MemoWrit("UPLOAD\LEEME.TXT", "primera linea" + cCrLf + "segunda" + cCrLf)
   MemoWrit("UPLOAD\FOTO.BMP", cBig)
   MemoWrit("UPLOAD\SUB\HIJO.SCR", "FUNCTION HIJO()" + cCrLf + "RETURN .T." + cCrLf)
   MemoWrit("CRYSTAL\VENTAS.RPT", NoiseBytes(1))

   // The publishing role: three modes on the update server's own tables.
   CHECK(VXSRVUPDATE("", "J123"), "the form opens")
   PUMP()
   oForm := oFrmSrv
   CHECKEQ({oForm:aModo, oForm:aAddTable, oForm:lIsPcPrg, oForm:lPersonaliza, oForm:lLocal}, ;
           {{"Actualizaciones", "Correcciones", "Pruebas"}, {"", "", ""}, .T., .F., .F.}, "the publishing modes")
   CHECKEQ({oForm:cUrl, oForm:cDbCbx, oForm:cDirUp, oForm:cDirDw, oForm:cModo}, ;
           {"127.0.0.1", "vxupdate", "UPLOAD\", "DOWNLOAD\", "Actualizaciones"}, "the server and the folders shown")
   CHECK(!ENABLED(oForm:oUrl:hWnd) .AND. !ENABLED(oForm:oPass:hWnd) .AND. !ENABLED(oForm:oBtn:hWnd), "shown only; no check button when publishing")
   CHECK(ENABLED(oForm:oModo:hWnd), "the mode combo offers the three modes")
   CHECKEQ({oForm:oBar:oCursor:cResName, oForm:oBar:nClrPane, oForm:oSayModo:nClrText, oForm:oSayModo:nClrPane}, ;
           {"HAND", oVx:nGris, oVx:nSayClrTextL, oVx:nSayClrPanel}, "the bar's hand and grey, the label's colours")
   SCREENSHOT(oForm:oWnd:hWnd, "upload_form.png")
   CHECK(AScan(oForm:oBar:aControls, {|o| o:ClassName() == "TBTNBMP" .AND. o:cMsg == "Exportar Procesos Automáticos"}) > 0, ;
         "a tooltip keeps its accented letters")

   // An export button of the bar brings the Crystal reports into UPLOAD\.
   Press(oForm, "Almacenar Archivos Crystal")
   CHECK(File("UPLOAD\VENTAS.RPT"), "the export button copied the report into UPLOAD\")

   // The upload: every file stored, the sources erased, the notice sent.
   BOXANSWER(6)
   Press(oForm, "Actualizar Servidor")
   cMemo := WINDOWTEXT(oForm:oMemo:hWnd)
   SCREENSHOT(oForm:oWnd:hWnd, "upload_form_done.png")
   CHECK("Desea Almacenar Personalizacones en  127.0.0.1" $ LASTBOX()[1], "the confirmation names the server")
   CHECK("Actualización Notificada " $ cMemo .AND. "Quedan en UPLOAD\: 0" $ cMemo, "notified, and UPLOADSERVER ran: " + cMemo)
   CHECK(Empty(Directory("UPLOAD\*.*")) .AND. Empty(Directory("UPLOAD\SUB\*.*")), "the stored sources are erased")
   cNotice := MemoRead("VX\VXUPDATE.TXT")
   CHECK(Chr(9) $ cNotice .AND. MemoRead(cServed + "vxupdate.txt") == cNotice, "a new notice reached the web space: " + cNotice)
   CHECK(Empty(oVx:aMySql), "the pool is closed at the end")

   oRead := KmrTable()
   aRows := StoreRows(oRead, "1=1")
   CHECKEQ(RowNames(aRows), ;
           {"FOTO.BMP|DOWNLOAD\", "HIJO.SCR|DOWNLOAD\SUB\", "LEEME.TXT|DOWNLOAD\", "VENTAS.RPT|DOWNLOAD\"}, "the rows and their folders")
   CHECK(StoreValue(oRead, "SELECT DIR_PAGE FROM vxdirapl_prod WHERE DIR_FILE = 'FOTO.BMP'") > 1, "the binary has many pages")
   CHECKEQ(StoreValue(oRead, "SELECT DIR_HORA FROM vxdirapl_prod WHERE DIR_FILE = 'LEEME.TXT'"), "01:02:03", "the rows carry the server's time")
   CHECK(LISTAPAG(StoreRows(oRead, "1=1", "BACK\"), VXGETKMRSERVER(), NIL, NIL, "OLD\"), "the store gives them back")
   CHECK(MemoRead("BACK\FOTO.BMP") == cBig .AND. MemoRead("BACK\VENTAS.RPT") == NoiseBytes(1), "the binaries are identical")
   CHECKEQ(MemoRead("BACK\LEEME.TXT"), "primera linea" + cCrLf + "segunda" + cCrLf, "the text is")
   CHECKEQ(MemoRead("BACK\HIJO.SCR"), "FUNCTION HIJO()" + cCrLf + "RETURN .T." + cCrLf, "... and so is the subfolder's")
   VXCLOSEMYSQL()

   // Nothing in UPLOAD\: it connects, stores nothing, and still runs UPLOADSERVER.
   BOXANSWER(6)
   Press(oForm, "Actualizar Servidor")
   cMemo := WINDOWTEXT(oForm:oMemo:hWnd)
   CHECK("Tabla vxdirapl_prod Detectada" $ cMemo .AND. "Quedan en UPLOAD\: 0" $ cMemo, "an empty upload connects and runs UPLOADSERVER: " + cMemo)
   CHECKEQ(StoreValue(oRead, "SELECT COUNT(*) FROM vxdirapl_prod"), 4, "... and stores nothing")

   cNotice := MemoRead(cServed + "vxupdate.txt")

   // A failed notice is told as failed, never as sent.
   FtpInstall("wr0ngpass", "PUBLISHER=.T.")
   MemoWrit("UPLOAD\OTRO.TXT", "otro" + cCrLf)
   BOXANSWER(6)
   Press(oForm, "Actualizar Servidor")
   cMemo := WINDOWTEXT(oForm:oMemo:hWnd)
   CHECK("Actualización no Notificada" $ cMemo .AND. !("Actualización Notificada" $ cMemo), "a refused login: not notified: " + cMemo)
   CHECK(!("wr0ngpass" $ cMemo), "... and the password is not shown")
   CHECKEQ(MemoRead(cServed + "vxupdate.txt"), cNotice, "... the web space keeps the old notice")

   // A page table name of 65 characters stops before anything is sent.
   FtpInstall("s3cret", "PUBLISHER=.T." + cCrLf + "SERVICEPAGETABLE=" + Replicate("p", 60) + "_prod")
   MemoWrit("UPLOAD\LARGO.TXT", "largo" + cCrLf)
   BOXANSWER(6)
   BOXANSWER(1)
   Press(oForm, "Actualizar Servidor")
   CHECK("Posee 65 Caracteres" $ LASTBOX()[1] .AND. "no debe Exceder de 64 Caracteres" $ LASTBOX()[2], "the 64-character message: " + LASTBOX()[1] + " / " + LASTBOX()[2])
   CHECK(File("UPLOAD\LARGO.TXT"), "... and the file stays in UPLOAD\")
   FErase("UPLOAD\LARGO.TXT")
   FtpInstall("s3cret", "PUBLISHER=.T.")

   // A file the store refuses (a name over 40 characters): the others are stored, and the
   // installations are not told of a release that is not whole.
   cNotice := MemoRead(cServed + "vxupdate.txt")
   MemoWrit("UPLOAD\" + Replicate("n", 41) + ".TXT", "largo" + cCrLf)
   MemoWrit("UPLOAD\BUENO.TXT", "bueno" + cCrLf)
   BOXANSWER(6)
   Press(oForm, "Actualizar Servidor")
   cMemo := WINDOWTEXT(oForm:oMemo:hWnd)
   CHECK("no fue almacenado" $ cMemo .AND. !("Actualización" $ cMemo), "a refused file: no notice is sent: " + cMemo)
   CHECKEQ(MemoRead(cServed + "vxupdate.txt"), cNotice, "... the web space keeps the old notice")
   CHECKEQ(StoreValue(oRead, "SELECT COUNT(*) FROM vxdirapl_prod WHERE DIR_FILE = 'BUENO.TXT'"), 1, "... and the good file is stored")
   FErase("UPLOAD\" + Replicate("n", 41) + ".TXT")

   Press(oForm, "")
   PUMP()
   CHECK(!ISWINDOW(oForm:oWnd:hWnd), "the last button closes the form")

   // A licence's customizations named by a third: the tax id and the type end the table names,
   // which go to the server as quoted identifiers whatever the tax id holds.
   CHECK(VXSRVUPDATE("LIC01", "J-1 2", "X"), "the licence's form opens")
   PUMP()
   oForm := oFrmSrv
   CHECKEQ({oForm:aModo, oForm:aAddTable, oForm:lIsPcPrg, oForm:lPersonaliza}, {{"Personalizaciones"}, {"J-1 2UF"}, .F., .F.}, "one mode, the tax id and type as suffix")
   MemoWrit("UPLOAD\LIC.TXT", "licencia" + cCrLf)
   BOXANSWER(6)
   Press(oForm, "Actualizar Servidor")
   CHECKEQ(StoreValue(oRead, "SELECT PAD_MEMO FROM `vxdiraplpagprodJ-1 2UF` WHERE PAD_FILE = 'LIC.TXT'"), "licencia" + cCrLf, ;
           "stored in the tables named without underscores: " + WINDOWTEXT(oForm:oMemo:hWnd))
   Press(oForm, "")
   PUMP()

   // A customer's upload (not the publishing role): the customer's own tables.
   // The parameter set names other folders: they are shown, and UPLOAD\ is stored all the same.
   FtpInstall("s3cret", "TAXID=J123")
   oSet := DATASET("", "ALL")
   oSet:Set("cDirUp", "OTRA\\")
   oSet:Set("cDirDw", "OTRO\\")
   oSet:Save()
   CHECK(VXSRVUPDATE(""), "the customer's form opens")
   PUMP()
   oForm := oFrmSrv
   CHECKEQ({oForm:aModo, oForm:lPersonaliza, oForm:lIsPcPrg}, {{"Personalizaciones"}, .T., .F.}, "a customer's mode")
   CHECKEQ({oForm:cDirUp, oForm:cDirDw}, {"OTRA\", "OTRO\"}, "the parameter set's folders are shown")
   MemoWrit("UPLOAD\\CLIENTE.TXT", "del cliente" + cCrLf)
   BOXANSWER(6)
   Press(oForm, "Actualizar Servidor")
   CHECKEQ(StoreValue(oRead, "SELECT PAD_MEMO FROM vxdJ123pag WHERE PAD_FILE = 'CLIENTE.TXT'"), "del cliente" + cCrLf, ;
           "stored in the customer's tables: " + WINDOWTEXT(oForm:oMemo:hWnd))
   CHECKEQ(AllTrim(StoreValue(oRead, "SELECT DIR_CARPET FROM vxdJ123 WHERE DIR_FILE = 'CLIENTE.TXT'")), "DOWNLOAD\", "... under DOWNLOAD\")
   CHECK(!("Actualización" $ WINDOWTEXT(oForm:oMemo:hWnd)), "a customer sends no notice")
   Press(oForm, "")
   PUMP()
   FtpInstall("s3cret", "PUBLISHER=.T.")

   // Local mode: the configuration database's own store, its rows marked DIR_LOCAL.
   CHECK(VXSRVUPDATE("LOCAL01"), "the local form opens")
   PUMP()
   oForm := oFrmSrv
   CHECKEQ({oForm:aModo, oForm:lLocal, oForm:lIsPcPrg, oForm:cUrl, oForm:cDbCbx}, {{"LOCAL"}, .T., .F., "CFGDB", "VXDIRAPL"}, "the local mode")
   SCREENSHOT(oForm:oWnd:hWnd, "upload_form_local.png")
   MemoWrit("UPLOAD\MIO.SCR", "FUNCTION MIO()" + cCrLf + "RETURN 1" + cCrLf)
   BOXANSWER(6)
   Press(oForm, "Guardar Personalizaciones")
   CHECK("Desea Almacenar las Personalizaciones" $ LASTBOX()[1], "the local confirmation")
   CHECKEQ(SQLGET("VXDIRAPL", "DIR_LOCAL", "DIR_FILE = 'MIO.SCR'"), .T., "the local row carries DIR_LOCAL")
   CHECK(!File("UPLOAD\MIO.SCR"), "... and its source is erased")
   CHECK(!("Actualización" $ WINDOWTEXT(oForm:oMemo:hWnd)), "the local store sends no notice")
   Press(oForm, "")
   PUMP()

   // Without the update server's own login nothing connects, and the company's (here one the
   // server would take) is never sent in its place.
   MemoWrit("VX\INSTALL.INI", "SERVICEURL=127.0.0.1" + cCrLf + "SERVICEPORT=" + KmrValue("port") + cCrLf + ;
            "SERVICEDATABASE=vxupdate" + cCrLf + "PUBLISHER=.T." + cCrLf)
   oVx:cLogin := KmrValue("user")
   oVx:cPass := KmrValue("password")
   VXCLOSEMYSQL()
   CHECK(VXSRVUPDATE("", "J123"), "the form opens without the server's login")
   PUMP()
   oForm := oFrmSrv
   MemoWrit("UPLOAD\SINCLAVE.TXT", "sin clave" + cCrLf)
   BOXANSWER(6)
   BOXANSWER(1)
   Press(oForm, "Actualizar Servidor")
   CHECK("estan incompletos" $ LASTBOX()[1], "the incomplete-login message: " + LASTBOX()[1])
   CHECK(Empty(oVx:aMySql), "... and nobody was asked")
   CHECKEQ(StoreValue(oRead, "SELECT COUNT(*) FROM vxdirapl_prod WHERE DIR_FILE = 'SINCLAVE.TXT'"), 0, "... nor anything stored")
   oVx:cLogin := NIL
   oVx:cPass := NIL
   Press(oForm, "")
   PUMP()
   oFrame:End()
RETURN NIL

// "file|folder" of each row.
FUNCTION RowNames(aRows)
   LOCAL aOut := {}
   AEval(aRows, {|a| AAdd(aOut, AllTrim(a[1]) + "|" + AllTrim(a[3]))})
RETURN aOut

// Clicks the bar button of that tooltip.
FUNCTION Press(oForm, cTip)
   LOCAL n := AScan(oForm:oBar:aControls, {|o| o:ClassName() == "TBTNBMP" .AND. o:cMsg == cTip})
   IF CHECK(n > 0, "the bar has the button " + cTip)
      CLICK(oForm:oBar:aControls[n]:hWnd, 10, 10)
      PUMP()
   ENDIF
RETURN NIL

FUNCTION FormSetup()
   LOCAL oKit := KmrKit(), aNames, n
   oKit:Execute("DROP DATABASE IF EXISTS vxupdate")
   oKit:CreateDB("vxupdate")
   oKit:End()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0020', 'VXDIRAPL', 'CFGDB', '01', 'DIR_FILE', 'Personalizaciones', 'Personalizaci" + Chr(243) + "n', 0), " + ;
                "('0021', 'VXDATASET', '<', '01', 'DAT_NAME', 'Ajustes', 'Ajuste', 0)")
   oKit:Execute("CREATE TABLE empdb.VXDATASET (DAT_NAME VARCHAR(20), DAT_GROUP VARCHAR(20), DAT_VALUE VARCHAR(200), " + ;
                "DAT_TYPE CHAR(1), DAT_MODE VARCHAR(20), DAT_LEN INT)")
   oKit:End()
   DemoScripts({"ISFILETXT", "BINTOPAGES", "GETFCHRELEASE", "VXDIRDOWNDEL", "UPLOADSERVER", "EXPORTFILES"})
   // The server's clock, told apart from the local one.
   MemoWrit("SCRIPT\VXFECHASRV.SCR", "FUNCTION VXFECHASRV()" + Chr(13) + Chr(10) + ;
            "   oVx:cTimeDb := " + Chr(34) + "01:02:03" + Chr(34) + Chr(13) + Chr(10) + "RETURN Date()" + Chr(13) + Chr(10))
   // The bar's pictures, as an installation has them: a square of its own colour each.
   MakeDir("BITMAPS")
   aNames := {"UPLOAD.BMP", "XSAVE.BMP", "CRYSTAL.BMP", "Form.BMP", "GENREP.BMP", "DATABASE.BMP", "PROGRAMA.BMP", ;
              "MENU.BMP", "funcxbase.bmp", "XBROWSE.bmp", "VIEW.BMP", "PROCESOS.BMP", "XBROWSEAMARILLO.BMP", ;
              "FILE.bmp", "RUN.BMP", "REFRESH.BMP", "aplicaciones.BMP", "XSALIR.BMP"}
   FOR n := 1 TO Len(aNames)
      SquareBmp("BITMAPS\" + aNames[n], 24, (n * 97) % 256, (n * 53) % 256, (n * 151) % 256)
   NEXT
   MakeDir("FORMS")
   oVx:cPathEdt := "FORMS\"
   MemoWrit("FORMS\VXSRVUPDATE.edt", MemoRead(GetEnv("INCLUDE") + "/../FORMS/VXSRVUPDATE.edt"))
   oVx:cType := "UF"
   oVx:nVersion := 6.0
   // Colours of the installation's own, to tell them from the system's.
   oVx:nGris := 13421772
   oVx:nSayClrTextL := 8388608
   oVx:nSayClrPanel := 14745599
RETURN NIL

// A 24-bit bitmap of one colour, with a white border so the squares stand apart.
FUNCTION SquareBmp(cFile, nSide, nRed, nGreen, nBlue)
   LOCAL nRow := Int((nSide * 3 + 3) / 4) * 4, cPixels := "", cLine, x, y
   FOR y := 1 TO nSide
      cLine := ""
      FOR x := 1 TO nSide
         cLine += IIf(x <= 2 .OR. y <= 2 .OR. x > nSide - 2 .OR. y > nSide - 2, Replicate(Chr(255), 3), Chr(nBlue) + Chr(nGreen) + Chr(nRed))
      NEXT
      cPixels += cLine + Replicate(Chr(0), nRow - nSide * 3)
   NEXT
RETURN MemoWrit(cFile, "BM" + L2Bin(54 + Len(cPixels)) + L2Bin(0) + L2Bin(54) + L2Bin(40) + ;
                L2Bin(nSide) + L2Bin(nSide) + I2Bin(1) + I2Bin(24) + L2Bin(0) + L2Bin(Len(cPixels)) + ;
                L2Bin(2835) + L2Bin(2835) + L2Bin(0) + L2Bin(0) + cPixels)

// VX\INSTALL.INI with the web space's account on the local FTP server.
FUNCTION FtpInstall(cPassword, cMore)
   InstallFile("SERVICEFTP=127.0.0.1:" + AllTrim(MemoRead(GetEnv("BRIVANT_FTP_PEER") + "/port")) + Chr(13) + Chr(10) + ;
               "SERVICEFTPLOGIN=uploader" + Chr(13) + Chr(10) + ;
               "SERVICEFTPPASSWORD=" + cPassword + Chr(13) + Chr(10) + IIf(cMore == NIL, "", cMore + Chr(13) + Chr(10)))
RETURN NIL

#include "service_common.ch"
