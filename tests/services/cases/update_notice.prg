// The update notice and the help texts on the update server's web space, sent to a local FTP
// server: into www\vxdirapl\<version>\<channel>\, a notice already there sent unchanged, a missing
// one written, the log shown without the login, a refused login and a required TLS told as
// failures, and a line break in a name never reaching the server as a command.

PROCEDURE Main()
   LOCAL cPeer := GetEnv("BRIVANT_FTP_PEER"), cServed, cNotice, cCrLf := Chr(13) + Chr(10), aNames

   oVx:cType := "NT"
   oVx:nVersion := 6.0
   cServed := cPeer + "/served/www/vxdirapl/ntv60/prod/"
   FtpInstall("s3cret")

   // A notice that is there goes as it is, and the answer is NIL.
   MemoWrit("VX\VXUPDATE.TXT", "aviso del release" + cCrLf)
   CHECK(VXFTPSETUPDATE(NIL, NIL, NIL, .F.) == NIL, "an existing notice gives NIL")
   CHECKEQ(MemoRead(cServed + "vxupdate.txt"), "aviso del release" + cCrLf, "... and reaches the channel's folder unchanged")
   CHECK(!File("ntv60.log"), "without lShow the log is erased")
   CHECK(Empty(Directory("*.ftp")) .AND. Empty(Directory("*.bat")), "no command or batch file is written")

   // A missing one is written (the date, a TAB, the time): that is the answer, and what is sent.
   FErase("VX\VXUPDATE.TXT")
   cNotice := VXFTPSETUPDATE(NIL, NIL, NIL, .F.)
   CHECK(ValType(cNotice) == "C" .AND. Left(cNotice, Len(DToC(Date())) + 1) == DToC(Date()) + Chr(9), "a new notice: " + hb_ValToExp(cNotice))
   CHECKEQ(MemoRead("VX\VXUPDATE.TXT"), cNotice, "... written into the file")
   CHECKEQ(MemoRead(cServed + "vxupdate.txt"), cNotice, "... and sent, replacing the old one")

   // Shown: the log's box, titled with the log's name; neither box nor log holds the password.
   BOXANSWER(1)
   VXFTPSETUPDATE("ntv61", NIL, NIL, .T.)
   CHECK(LASTBOX()[2] == "ntv61.log" .AND. "cd prod" + cCrLf + "del vxupdate.txt" $ LASTBOX()[1], "the log is shown: " + LASTBOX()[1])
   CHECK(!("s3cret" $ LASTBOX()[1]) .AND. !("s3cret" $ MemoRead("ntv61.log")), "... without the password")
   CHECK(File(cPeer + "/served/www/vxdirapl/ntv61/prod/vxupdate.txt"), "a version folder given is made")

   // A refused login is told, and the server keeps what it had.
   FtpInstall("wr0ngpass")
   MemoWrit("VX\VXUPDATE.TXT", "otro aviso")
   BOXANSWER(1)
   CHECK(VXFTPSETUPDATE(NIL, NIL, NIL, .F.) == NIL, "a refused login")
   CHECK("no fue enviado" $ LASTBOX()[1] .AND. !("wr0ngpass" $ LASTBOX()[1]), "... is told, without the password: " + LASTBOX()[1])
   CHECKEQ(MemoRead(cServed + "vxupdate.txt"), cNotice, "... and the served notice is the old one")

   // A line break in a name would start a command of its own: nothing is sent.
   FtpInstall("s3cret")
   BOXANSWER(1)
   CHECK(VXFTPSETUPDATE("ntv60" + cCrLf + "DELE vxupdate.txt", NIL, NIL, .F.) == NIL, "a folder with a line break")
   CHECK("salto de l" $ LASTBOX()[1], "... is refused: " + LASTBOX()[1])
   CHECKEQ(MemoRead(cServed + "vxupdate.txt"), cNotice, "... and deleted nothing")

   // With a CA file the connection must be TLS; this server has none, so nothing is sent to it.
   FtpInstall("s3cret", "SERVICECA=ca.pem" + cCrLf)
   MemoWrit("ca.pem", "")
   BOXANSWER(1)
   CHECK(VXFTPSETUPDATE("ntv62", NIL, NIL, .F.) == NIL, "TLS required of a server without it")
   CHECK("no fue enviado" $ LASTBOX()[1] .AND. !File(cPeer + "/served/www/vxdirapl/ntv62/prod/vxupdate.txt"), "... fails and sends nothing")

   // RTFUPDATEFTP: each help text zipped beside it, the list and the archives sent.
   FtpInstall("s3cret")
   MakeDir("RTF")
   MemoWrit("RTF\AYUDA.RTF", "{\rtf1 ayuda}")
   MemoWrit("RTF\OTRA.RTF", "{\rtf1 otra}")
   CHECK(RTFUPDATEFTP(NIL, .F.), "the help texts are sent")
   aNames := hb_ATokens(MemoRead("rtf\filelist.txt"), ",")
   ASort(aNames)
   CHECKEQ(aNames, {"AYUDA.RTF.zip", "OTRA.RTF.zip"}, "the list names the archives")
   CHECKEQ(MemoRead(cServed + "filelist.txt"), MemoRead("rtf\filelist.txt"), "the list is sent")
   CHECKEQ(HB_GETFILESINZIP(cServed + "ayuda.rtf.zip"), {"rtf/AYUDA.RTF"}, "an archive holds its text under rtf")
   MakeDir("BACK")
   CHECK(HB_UNZIPFILE(cServed + "otra.rtf.zip", NIL, .T., NIL, "BACK\") .AND. MemoRead("BACK\rtf\OTRA.RTF") == "{\rtf1 otra}", "... which comes back whole")
   FtpInstall("wr0ngpass")
   BOXANSWER(1)
   BOXANSWER(1)
   BOXANSWER(1)
   CHECK(!RTFUPDATEFTP(NIL, .F.), "RTFUPDATEFTP is false when a transfer fails")
RETURN

// VX\INSTALL.INI with the web space's account on the local FTP server.
FUNCTION FtpInstall(cPassword, cMore)
   InstallFile("SERVICEFTP=127.0.0.1:" + AllTrim(MemoRead(GetEnv("BRIVANT_FTP_PEER") + "/port")) + Chr(13) + Chr(10) + ;
               "SERVICEFTPLOGIN=uploader" + Chr(13) + Chr(10) + ;
               "SERVICEFTPPASSWORD=" + cPassword + Chr(13) + Chr(10) + IIf(cMore == NIL, "", cMore))
RETURN NIL

#include "service_common.ch"
