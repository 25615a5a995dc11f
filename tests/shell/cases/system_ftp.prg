// FTP transfers by client script against a local FTP server: a file fetched with the
// installation's template, a script run as given, the login never in a log, a report or any
// file, no command file left, a line break in a name refused, a server that is not found, a
// refused login and a CA file that asks for TLS.

PROCEDURE Main()
   LOCAL cPeer := GetEnv("BRIVANT_FTP_PEER"), cServed, cLog, aFiles, cTemplate, nHandle, cCrLf := Chr(13) + Chr(10)
   PUBLIC cAvance := ""

   cServed := cPeer + "/served/"
   MakeDir(cServed + "docs")
   MemoWrit(cServed + "docs/datos.txt", "linea uno" + cCrLf + "linea dos" + cCrLf)
   MemoWrit(cServed + "docs/otro.txt", "otro")
   CaseScript("VXCHKOMEMO", {"FUNCTION Main(oMemo, cText)", "   cAvance += cText + Chr(10)", "RETURN NIL"})
   FtpInstall("s3cret")

   // Without the template there is nothing to run.
   CHECKEQ(VXGETFILEFTP(NIL, "datos.txt"), "VX\VXFTPGETV4.DLL no Existe", "a missing template")

   cTemplate := "open {URL}" + cCrLf + "user {LOGIN} {CLAVE}" + cCrLf + "binary" + cCrLf + "cd {DIR}" + cCrLf + ;
                "get {GETFILE}" + cCrLf + "bye" + cCrLf
   MemoWrit("VX\VXFTPGETV4.DLL", cTemplate)
   // What an earlier version left behind held the password: it goes.
   MemoWrit("vxftprun.bat", "FTP.EXE -s:vx\vxftprun.dll -n")
   MemoWrit("vx\vxftprun.dll", "user uploader s3cret")

   cLog := VXGETFILEFTP(NIL, "datos.txt")
   CHECKEQ(MemoRead("download\datos.txt"), "linea uno" + cCrLf + "linea dos" + cCrLf, "the file arrives in download\: " + cLog)
   CHECK("ftp> get datos.txt" $ cLog .AND. "bytes received" $ cLog, "... and the log tells of it")
   CHECK("Servidor 127.0.0.1 Encontrado" $ cAvance .AND. "Descargando Archivos Solicitados" $ cAvance .AND. ;
         "Ejecutando " $ cAvance .AND. "Segundos" $ cAvance, "the progress is reported: " + cAvance)
   CHECK("user ***** *****" $ cAvance .AND. "ftp> user ***** *****" $ cLog, "... with user and password masked")
   CHECKEQ(MemoRead("vx\vxftplog.dll"), cLog, "the log kept is the one handed back")
   aFiles := FilesOf({"", "vx\", "download\", "temp\"})
   AEval(aFiles, {|a| CHECK(!("s3cret" $ a[2]) .OR. a[1] == "vx\INSTALL.INI", "no password in " + a[1])})
   CHECK(!File("vxftprun.bat") .AND. !File("vx\vxftprun.dll") .AND. Empty(Directory("*.bat")), "no command file is left")

   // The server's name was found once: it is not looked for again.
   cAvance := ""
   VXGETFILEFTP(NIL, "otro.txt", "recibido\")
   CHECK(!("Encontrado" $ cAvance) .AND. MemoRead("recibido\otro.txt") == "otro", "the second transfer goes to the folder asked, unchecked")
   // An installation without VXCHKOMEMO transfers all the same: the memo only watches.
   AEval({"SCRIPT\VXCHKOMEMO.SCR", "VXXBASE\VXCHKOMEMO.ZXB", "recibido\otro.txt"}, {|c| FErase(c)})
   SHUTDOWNSCR("VXCHKOMEMO")
   cLog := VXGETFILEFTP(NIL, "otro.txt", "recibido\")
   CHECK(MemoRead("recibido\otro.txt") == "otro", "without the memo's script the file arrives: " + cLog)
   CaseScript("VXCHKOMEMO", {"FUNCTION Main(oMemo, cText)", "   cAvance += cText + Chr(10)", "RETURN NIL"})

   // A line break in a name would be a command of its own.
   CHECK("salto de l" $ VXGETFILEFTP(NIL, "datos.txt" + cCrLf + "delete otro.txt"), "a name with a line break is refused")
   CHECK(File(cServed + "docs/otro.txt"), "... and nothing reached the server")
   CHECK("salto de l" $ VXGETFILEFTP(NIL, "datos.txt", NIL, "docs" + Chr(10) + "rmdir docs"), "... nor with one in the folder")

   // A refused login: the log tells, without the password given.
   FtpInstall("wr0ngpass")
   FErase("download\datos.txt")
   cLog := VXGETFILEFTP(NIL, "datos.txt")
   CHECK("530" $ cLog .AND. !("wr0ngpass" $ cLog) .AND. !File("download\datos.txt"), "a refused login fetches nothing: " + cLog)

   // With the service link's CA file only TLS is spoken; this server has none.
   FtpInstall("s3cret", "SERVICECA=ca.pem" + cCrLf)
   MemoWrit("ca.pem", "")
   cLog := VXGETFILEFTP(NIL, "datos.txt")
   CHECK(!File("download\datos.txt"), "TLS asked of a server without it fetches nothing: " + cLog)

   // A server that is not found, once the check is due again.
   MemoWrit("VX\INSTALL.INI", "FTPSERVER=no-existe.invalid" + cCrLf)
   oVx:lChkUrl := .F.
   CHECKEQ(VXGETFILEFTP(NIL, "datos.txt"), "No hay Conexión Internet o no-existe.invalid no fué Encontrada", "a server that is not found")

   // VXRUNFTP: a script of its own, with the server's values put in.
   FtpInstall("s3cret")
   MemoWrit("subir.txt", "para el servidor")
   cLog := VXRUNFTP("open {URL}" + cCrLf + "user {LOGIN}" + cCrLf + "{CLAVE}" + cCrLf + "mkdir subida" + cCrLf + "cd subida" + cCrLf + ;
                    "put subir.txt" + cCrLf + "ls" + cCrLf + "rename subir.txt subido.txt" + cCrLf + "quit" + cCrLf)
   CHECKEQ(MemoRead(cServed + "subida/subido.txt"), "para el servidor", "VXRUNFTP sends, makes and renames: " + cLog)
   CHECK("subir.txt" $ cLog .AND. !("s3cret" $ cLog) .AND. !("uploader" $ cLog), "... its log lists, without the login")
   CHECK(MemoRead("temp\vxfileOut.log") == cLog .AND. !File("temp\vxfileftp.ftp"), "... it is kept in temp\, and no script file")
   cLog := VXRUNFTP("open {URL}" + cCrLf + "user {LOGIN} {CLAVE}" + cCrLf + "get nada.txt" + cCrLf + "bye" + cCrLf)
   CHECK("550" $ cLog .AND. !File("nada.txt"), "a file the server lacks is told and leaves none: " + cLog)
   // A log held open elsewhere: nothing runs, and the memo hears why.
   nHandle := FOpen("temp\vxfileOut.log", 2 + 16)
   cAvance := ""
   cLog := VXRUNFTP("open {URL}" + cCrLf + "user {LOGIN} {CLAVE}" + cCrLf + "mkdir ocupado" + cCrLf + "bye" + cCrLf, NIL, "memo")
   FClose(nHandle)
   CHECK(nHandle >= 0 .AND. cLog == "Archivo temp\vxfileOut.log está en Uso", "a log in use: " + cLog)
   CHECK(cAvance == cLog + Chr(10) .AND. !HB_DIREXISTS(cServed + "ocupado"), "... is reported, and nothing reached the server: " + cAvance)
RETURN

// VX\INSTALL.INI with the FTP server's account on the local FTP server.
FUNCTION FtpInstall(cPassword, cMore)
   LOCAL cCrLf := Chr(13) + Chr(10)
   MakeDir("VX")
   MemoWrit("VX\INSTALL.INI", "FTPSERVER=127.0.0.1:" + AllTrim(MemoRead(GetEnv("BRIVANT_FTP_PEER") + "/port")) + cCrLf + ;
            "FTPLOGIN=uploader" + cCrLf + "FTPPASSWORD=" + cPassword + cCrLf + "FTPFOLDER=docs" + cCrLf + IIf(cMore == NIL, "", cMore))
RETURN NIL

#include "system_common.ch"
