// Files from the update server's web space (a local web server): a standard file, the update
// notice and an installation file arrive whole; one cut short or missing leaves nothing and keeps
// an old file, and a script that does not unpack and load keeps the old script; with a CA file
// only TLS is spoken; fetching switched off asks nothing; a script missing from the installation
// is fetched by the runner and runs.

PROCEDURE Main()
   LOCAL cPeer := GetEnv("BRIVANT_HTTP_PEER"), cRoot, cPort, cTls, cStd, cNoise, cTarget, nAsked, cOld, cCrLf := Chr(13) + Chr(10)

   cRoot := cPeer + "/root/"
   cPort := AllTrim(MemoRead(cPeer + "/port"))
   InstallFile("SERVICEWEB=127.0.0.1:" + cPort + cCrLf)
   MakeDir("SCRIPT")
   MakeDir("VXXBASE")
   oVx:cBin := "/programa/"
   oVx:cType := "ADM"
   oVx:nVersion := 6.0
   cStd := cRoot + "vxdirapl/admv60_prod/vxstd/"
   AEval({"vxdirapl", "vxdirapl/admv60_prod", "vxdirapl/admv60_prod/vxstd", "vxdirapl/admv60", "vxdirapl/admv60/prod", "vxadmv60", "vxadmv60/vxxbase"}, {|c| MakeDir(cRoot + c)})
   cNoise := NoiseBytes(3)
   MemoWrit(cStd + "GRANDE.BIN", cNoise)
   MemoWrit(cStd + "cortado.bin", cNoise)

   // A standard file into the folder of its version, or temp\ without one.
   cTarget := VXDOWNVXSTD("GRANDE.BIN", "admv60")
   CHECK(cTarget == oVx:cBin + "vxstd\GRANDE.BIN" .AND. MemoRead("vxstd\GRANDE.BIN") == cNoise, "a standard file arrives whole: " + cTarget)
   CHECK(VXDOWNVXSTD("GRANDE.BIN", NIL, NIL, NIL, NIL, "OTRO\G.BIN") == oVx:cBin + "temp\GRANDE.BIN" .AND. MemoRead("temp\GRANDE.BIN") == cNoise .AND. !File("OTRO\G.BIN"), "without a version folder it goes to temp\ whatever the target")
   CHECK(VXDOWNVXSTD("NADA.BIN", "admv60") == oVx:cBin + "vxstd\NADA.BIN" .AND. !File("vxstd\NADA.BIN"), "a file the server lacks leaves none")
   nAsked := Len(MemoRead(cPeer + "/requests.log"))
   VXDOWNVXSTD("..\GRANDE.BIN", "admv60")
   CHECK(!File("GRANDE.BIN") .AND. Len(MemoRead(cPeer + "/requests.log")) == nAsked, "a name that is a path is not asked for")

   // Cut short: nothing under the target's name, and an old file stays as it was.
   VXDOWNVXSTD("cortado.bin", "admv60")
   CHECK(!File("vxstd\cortado.bin"), "a transfer cut short leaves no file")
   MemoWrit("vxstd\cortado.bin", "antes")
   VXDOWNVXSTD("cortado.bin", "admv60")
   CHECK(MemoRead("vxstd\cortado.bin") == "antes", "... and an old one as it was")
   CHECKEQ(Directory("vxstd\*.*", "H"), Directory("vxstd\*.*"), "... with nothing left beside it")

   // With a CA file (one that would hold for the TLS port) the plain server is not spoken to.
   InstallFile("SERVICEWEB=127.0.0.1:" + cPort + cCrLf + "SERVICECA=" + cPeer + "/cert.pem" + cCrLf)
   FErase("vxstd\GRANDE.BIN")
   VXDOWNVXSTD("GRANDE.BIN", "admv60")
   CHECK(!File("vxstd\GRANDE.BIN"), "with a CA file a server without TLS gives nothing")
   InstallFile("SERVICEWEB=127.0.0.1:" + cPort + cCrLf)

   // A server that speaks TLS is spoken to over TLS (its port speaks nothing else); with the CA
   // file its certificate and host name must hold.
   cTls := AllTrim(MemoRead(cPeer + "/tlsport"))
   InstallFile("SERVICEWEB=127.0.0.1:" + cTls + cCrLf)
   VXDOWNVXSTD("GRANDE.BIN", "admv60")
   CHECK(MemoRead("vxstd\GRANDE.BIN") == cNoise, "over TLS when the server speaks it")
   FErase("vxstd\GRANDE.BIN")
   InstallFile("SERVICEWEB=127.0.0.1:" + cTls + cCrLf + "SERVICECA=" + cPeer + "/cert.pem" + cCrLf)
   VXDOWNVXSTD("GRANDE.BIN", "admv60")
   CHECK(MemoRead("vxstd\GRANDE.BIN") == cNoise, "with the CA file, a certificate it signed for that host")
   FErase("vxstd\GRANDE.BIN")
   InstallFile("SERVICEWEB=localhost:" + cTls + cCrLf + "SERVICECA=" + cPeer + "/cert.pem" + cCrLf)
   VXDOWNVXSTD("GRANDE.BIN", "admv60")
   CHECK(!File("vxstd\GRANDE.BIN"), "... but not one for another host name")
   InstallFile("SERVICEWEB=127.0.0.1:" + cPort + cCrLf)

   // Fetching switched off.
   oVx:lServerDown := .F.
   VXDOWNVXSTD("GRANDE.BIN", "admv60")
   CHECK(!File("vxstd\GRANDE.BIN") .AND. !FTPFROMKMR("VXXBASE\NUEVO.ZXBX"), "fetching off: nothing is downloaded")
   oVx:lServerDown := .T.

   // The update notice of the channel, from the update server's own host.
   MemoWrit(cRoot + "vxdirapl/admv60/prod/vxupdate.txt", "novedades" + cCrLf)
   MemoWrit("VX\INSTALL.INI", "SERVICEURL=127.0.0.1:" + cPort + cCrLf)
   cTarget := VXGETUPDATEDOWN()
   CHECK(!Empty(cTarget) .AND. MemoRead(StrTran(cTarget, oVx:cBin, "")) == "novedades" + cCrLf, "the update notice: " + cTarget)
   cTarget := VXGETUPDATEDOWN(NIL, "NADA.TXT")
   CHECK(!Empty(cTarget) .AND. !File(StrTran(cTarget, oVx:cBin, "")), "a notice the server lacks: its path, and no file there: " + cTarget)
   MemoWrit("VX\INSTALL.INI", "SERVICEURL=no-existe.invalid" + cCrLf)
   CHECKEQ(VXGETUPDATEDOWN(), "", "a server that does not resolve gives no notice")

   // A script missing from the installation: the runner asks the web space for its compressed
   // form, and it runs.
   InstallFile("SERVICEWEB=127.0.0.1:" + cPort + cCrLf)
   MemoWrit("SCRIPT\NUEVO.SCR", "FUNCTION Main(x)" + cCrLf + "RETURN x * 2" + cCrLf)
   CHECK(ValType(COMPILA_SCR("NUEVO")) == "O", "a script compiled elsewhere")
   MemoWrit(cRoot + "vxadmv60/vxxbase/nuevo.zxbx", HB_COMPRESS(MemoRead("VXXBASE\NUEVO.ZXB")) + "x")
   AEval({"SCRIPT\NUEVO.SCR", "VXXBASE\NUEVO.ZXB"}, {|c| FErase(c)})
   SHUTDOWNSCR("NUEVO")
   VXDOWNVXSTD("NADA.BIN", "admv60")
   CHECKEQ(EJECUTAR("NUEVO", 5), 10, "the missing script is fetched and runs")
   CHECK(File("VXXBASE\NUEVO.ZXBX") .AND. oVx:cUrlFileOrg == "http://127.0.0.1:" + cPort + "/vxadmv60/vxxbase/nuevo.zxbx", "... from the version's folder: " + oVx:cUrlFileOrg)
   nAsked := Len(MemoRead(cPeer + "/requests.log"))
   CHECK(!FTPFROMKMR("..\NUEVO.ZXBX") .AND. !File("..\NUEVO.ZXBX"), "a file outside the program folder is not fetched")
   CHECK(!FTPFROMKMR("VXXBASE\NUEVO.ZXBX", "../NUEVO.ZXBX") .AND. !File("../NUEVO.ZXBX"), "... nor into a local file outside it")
   CHECKEQ(Len(MemoRead(cPeer + "/requests.log")), nAsked, "... nor asked for")

   // A script replaces the old one only when it came whole, unpacks and loads; until then the
   // old one stays and runs.
   cOld := MemoRead("VXXBASE\NUEVO.ZXBX")
   MemoWrit(cRoot + "vxadmv60/vxxbase/nuevo.zxbx", "no es un script comprimido")
   CHECK(!FTPFROMKMR("VXXBASE\NUEVO.ZXBX") .AND. MemoRead("VXXBASE\NUEVO.ZXBX") == cOld, "a compressed script that does not unpack is refused")
   MemoWrit(cRoot + "vxadmv60/vxxbase/nuevo.zxbx", HB_COMPRESS("esto no es" + cCrLf + "un script" + cCrLf) + "x")
   CHECK(!FTPFROMKMR("VXXBASE\NUEVO.ZXBX") .AND. MemoRead("VXXBASE\NUEVO.ZXBX") == cOld, "... and one that unpacks but does not load")
   MemoWrit(cRoot + "vxadmv60/vxxbase/cortado.zxbx", cOld)
   MemoWrit("VXXBASE\CORTADO.ZXBX", cOld)
   CHECK(!FTPFROMKMR("VXXBASE\CORTADO.ZXBX") .AND. MemoRead("VXXBASE\CORTADO.ZXBX") == cOld, "... and one cut short")
   CHECK(Empty(Directory("VXXBASE\*.new")), "... leaving nothing beside it")
   SHUTDOWNSCR("NUEVO")
   CHECKEQ(EJECUTAR("NUEVO", 4), 8, "the old script still runs")
   MemoWrit(cRoot + "vxadmv60/vxxbase/otro.txt", "un texto")
   CHECK(FTPFROMKMR("VXXBASE\OTRO.TXT") .AND. MemoRead("VXXBASE\OTRO.TXT") == "un texto", "a file that is no script is taken as it came")

   // The URL kept is the one asked for: over TLS when the server speaks it. A call refused
   // before asking, or with fetching off, keeps the last one.
   InstallFile("SERVICEWEB=127.0.0.1:" + cTls + cCrLf)
   FErase("VXXBASE\OTRO.TXT")
   CHECK(FTPFROMKMR("VXXBASE\OTRO.TXT") .AND. oVx:cUrlFileOrg == "https://127.0.0.1:" + cTls + "/vxadmv60/vxxbase/otro.txt", "over TLS the URL kept is the one used: " + oVx:cUrlFileOrg)
   CHECK(!FTPFROMKMR("..\OTRO.TXT") .AND. oVx:cUrlFileOrg == "https://127.0.0.1:" + cTls + "/vxadmv60/vxxbase/otro.txt", "... and a call refused keeps it: " + oVx:cUrlFileOrg)
   oVx:lServerDown := .F.
   CHECK(!FTPFROMKMR("VXXBASE\NUEVO.ZXBX") .AND. "otro.txt" $ oVx:cUrlFileOrg, "... as does one with fetching off: " + oVx:cUrlFileOrg)
   oVx:lServerDown := .T.

   // Only the configured web space is asked.
   MemoWrit("VX\INSTALL.INI", "")
   FErase("VXXBASE\OTRO.TXT")
   CHECK(!FTPFROMKMR("VXXBASE\OTRO.TXT") .AND. !File("VXXBASE\OTRO.TXT"), "without a configured server nothing is fetched")
RETURN

#include "service_common.ch"
