// The pool over TLS: a server whose certificate names the update server's host name, not its
// address. With a CA file the name is what the pool connects to and what the certificate is
// checked against; without one TLS is still used when the server offers it.

PROCEDURE Main()
   LOCAL cFolder := GetEnv("BRIVANT_TLS_SERVER"), cName, oKit, oDb, aRows

   MemoWrit("KMRFOLDER.TXT", cFolder)
   cName := KmrValue("tlsname")
   CHECK(Lower(cName) == "localhost", "the server's certificate names a host, not an address: " + cName)
   CHECK(ISINTERNET(cName), "... that resolves")
   MemoWrit("ca.pem", MemoRead(cFolder + "/tls/ca.pem"))
   MemoWrit("other.pem", MemoRead(cFolder + "/tls/other.pem"))
   oKit := KmrKit()
   CHECK(oKit:lConnected, "the server answers")
   oKit:Execute("DROP DATABASE IF EXISTS vxupdate")
   oKit:CreateDB("vxupdate")
   oKit:Execute("CREATE TABLE vxupdate.notas (not_codigo CHAR(4))")
   oKit:Execute("INSERT INTO vxupdate.notas VALUES ('N1')")
   oKit:End()

   // The CA that signed the certificate, and the host by name: verified, and over TLS.
   TlsInstall(cName, "ca.pem")
   oDb := VXGETKMRSERVER()
   CHECK(ValType(oDb) == "O", "with the CA the server named in its certificate is reached")
   CHECK(!Empty(oDb:Query("SHOW STATUS LIKE 'Ssl_cipher'")[1][2]), "... over TLS")
   CHECKEQ(Upper(oVx:aMySql[1][1]), Upper(cName), "... connected by its name, not its address")
   VXCLOSEMYSQL()
   aRows := VXSERVERGETDATA("SELECT not_codigo FROM notas")
   CHECK(Len(aRows) == 1 .AND. AllTrim(aRows[1][1]) == "N1", "a remote query reaches it the same way")
   VXCLOSEMYSQL()
   // The customer's customizations go up and come back the same way.
   MemoWrit("VX\INSTALL.INI", MemoRead("VX\INSTALL.INI") + "TAXID=J77" + Chr(13) + Chr(10))
   DemoScripts({"ISFILETXT", "BINTOPAGES"})
   MakeDir("UPLOAD")
   MemoWrit("UPLOAD\CIFRADO.TXT", "por TLS" + Chr(13) + Chr(10))
   CHECK(UP_PERSONALIZA({{"UPLOAD\CIFRADO.TXT"}}), "the customizations' upload reaches it by name: " + oVx:cMemoUp)
   FErase("UPLOAD\CIFRADO.TXT")
   CHECK(VXAPTGETPERSONALIZA(NIL, .F.), "... and so does their restore")
   CHECKEQ(MemoRead("UPLOAD\CIFRADO.TXT"), "por TLS" + Chr(13) + Chr(10), "... which brings the file back")

   // The same server by its address: the certificate does not name it.
   TlsInstall("127.0.0.1", "ca.pem")
   BOXANSWER(1)
   BOXANSWER(1)
   CHECK(ValType(VXGETKMRSERVER()) != "O", "a certificate for another name is refused")
   CHECK("No hay conexion con 127.0.0.1" $ LASTBOX()[1], "... as no connection: " + LASTBOX()[1])
   CHECK(Empty(oVx:aMySql), "... and kept nowhere")

   // A CA that did not sign it.
   TlsInstall(cName, "other.pem")
   BOXANSWER(1)
   BOXANSWER(1)
   CHECK(ValType(VXGETKMRSERVER()) != "O", "a certificate another CA signed is refused")
   CHECK(Empty(oVx:aMySql), "... and kept nowhere")

   // Without a CA: the address, and TLS all the same since the server offers it.
   TlsInstall(cName, "")
   oDb := VXGETKMRSERVER()
   CHECK(ValType(oDb) == "O", "without a CA the server is reached")
   CHECKEQ(oVx:aMySql[1][1], "127.0.0.1", "... by its address")
   CHECK(!Empty(oDb:Query("SHOW STATUS LIKE 'Ssl_cipher'")[1][2]), "... over TLS when offered")
   VXCLOSEMYSQL()
RETURN

// VX\INSTALL.INI naming the TLS server by cHost, with cCa as its CA file (none when empty).
FUNCTION TlsInstall(cHost, cCa)
   MakeDir("VX")
   MemoWrit("VX\INSTALL.INI", "SERVICEURL=" + cHost + Chr(13) + Chr(10) + ;
            "SERVICELOGIN=" + KmrValue("user") + Chr(13) + Chr(10) + ;
            "SERVICEPASSWORD=" + KmrValue("password") + Chr(13) + Chr(10) + ;
            "SERVICEPORT=" + KmrValue("port") + Chr(13) + Chr(10) + ;
            "SERVICEDATABASE=vxupdate" + Chr(13) + Chr(10) + ;
            IIF(Empty(cCa), "", "SERVICECA=" + cCa + Chr(13) + Chr(10)))
RETURN NIL

#include "service_common.ch"
