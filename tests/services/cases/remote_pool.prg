// The remote pool: one connection a server and login, reused while it is young, database objects
// handed out on it, the reachability tests, and closing it all.

PROCEDURE Main()
   LOCAL cUser := KmrValue("user"), cPass := KmrValue("password")
   LOCAL nPort := Val(KmrValue("port")), oKit, oCon, oCon2, oDb, oDb2, aEntry

   oKit := KmrKit()
   CHECK(oKit:lConnected, "the update server answers")
   oKit:Execute("DROP DATABASE IF EXISTS vxupdate")
   oKit:Execute("DROP DATABASE IF EXISTS vxnueva")
   oKit:CreateDB("vxupdate")
   oKit:End()

   CHECK(VXCLOSEMYSQL() .AND. Empty(oVx:aMySql) .AND. Empty(oVx:aVxMySqlBd), "closing an empty pool is true and leaves it empty")

   oCon := VXMYSQLSTART("127.0.0.1", cUser, cPass, nPort)
   CHECK(ValType(oCon) == "O" .AND. oCon:lConnected, "a connection to the update server")
   CHECKEQ({oCon:nSeconds, oCon:nTimeMax, oCon:lRemote}, {0, 18000, .T.}, "a new connection's members")
   CHECK(VXMYSQLSTART("127.0.0.1", cUser, cPass, nPort) == oCon .AND. Len(oVx:aMySql) == 1, "the same server and login reuse it")

   // Only the very same host, port and login share a connection.
   BOXANSWER(1)
   CHECK(VXMYSQLSTART("127.0.0.1", cUser, "wrong" + cPass, nPort, .F.) == NIL, "another password is not handed the pooled connection")
   CHECK("No hay conexion con 127.0.0.1" $ LASTBOX()[1], "... and is told there is no connection: " + LASTBOX()[1])
   CHECK(VXMYSQLSTART("127.0.0.1", cUser, "wrong" + cPass, nPort, .F., .F.) == NIL, "without lMsg nothing is shown")
   CHECK(VXMYSQLSTART("127.0.0.11", cUser, cPass, nPort, .F., .F.) == NIL, "a host that only begins like another is not handed its connection")
   CHECK(VXMYSQLSTART("127.0.0.1", cUser, cPass, nPort + 1, .F., .F.) == NIL, "nor is another port")
   CHECKEQ(Len(oVx:aMySql), 1, "one entry")

   // A connection idle for more than five hours is closed and made anew; across midnight the
   // difference is taken whole.
   aEntry := oVx:aMySql[1]
   aEntry[3] := aEntry[3] - 18001
   oCon2 := VXMYSQLSTART("127.0.0.1", cUser, cPass, nPort)
   CHECK(!(oCon2 == oCon) .AND. !oCon:lConnected .AND. oCon2:lConnected, "an old connection is closed and replaced")
   CHECKEQ(Len(oVx:aMySql), 1, "... in the list")
   aEntry := ATail(oVx:aMySql)
   aEntry[3] := aEntry[3] + 18001
   CHECK(!(VXMYSQLSTART("127.0.0.1", cUser, cPass, nPort) == oCon2), "a last use 'after' now (midnight passed) counts too")

   // Database objects: a new one each call, all on the pooled connection.
   VXCLOSEMYSQL()
   oDb := VXMYSQLBD("vxupdate", "127.0.0.1", cUser, cPass, nPort)
   oDb2 := VXMYSQLBD("vxupdate", "127.0.0.1", cUser, cPass, nPort)
   CHECK(ValType(oDb) == "O" .AND. ValType(oDb2) == "O" .AND. !(oDb == oDb2), "two database objects")
   CHECKEQ(Len(oVx:aVxMySqlBd), 2, "... two entries")
   CHECK(oVx:aVxMySqlBd[1][4] == oVx:aVxMySqlBd[2][4] .AND. Len(oVx:aMySql) == 1, "... on one connection")
   CHECKEQ({oDb:lRemote, oDb:nTimeMax, ValType(oDb:nSeconds)}, {.T., 18000, "N"}, "a database object's members")
   CHECK(oDb:Execute("CREATE TABLE probe (a INT)") .AND. Len(oDb:GetTables()) == 1, "the object works on its database")

   BOXANSWER(1)
   CHECK(VXMYSQLBD("vxnueva", "127.0.0.1", cUser, cPass, nPort) == NIL, "a missing database gives NIL")
   CHECK("Base de Datos vxnueva no Existe en Servidor: 127.0.0.1" $ LASTBOX()[1], "... with its message: " + LASTBOX()[1])
   CHECK(ValType(VXMYSQLBD("vxnueva", "127.0.0.1", cUser, cPass, nPort, .T., .T.)) == "O", "lCreate makes it")

   CHECK(VXCLOSEMYSQL() .AND. Empty(oVx:aMySql) .AND. Empty(oVx:aVxMySqlBd), "closing empties both lists")
   CHECK(!oDb:lOpen .OR. !oDb:oConnect:lConnected, "... and closes what they held")

   // The update server's database from the installation file.
   FErase("VX\INSTALL.INI")
   BOXANSWER(1)
   CHECKEQ(VXGETKMRSERVER(), {}, "without a login in VX\INSTALL.INI: an empty array")
   CHECK("estan incompletos, Reemplace VX\INSTALL.INI" $ LASTBOX()[1], "... and the message names the file: " + LASTBOX()[1])
   CHECK(Empty(oVx:aMySql), "... and the company's login was not sent to anyone")
   InstallFile()
   oDb := VXGETKMRSERVER()
   CHECK(ValType(oDb) == "O" .AND. Upper(oDb:cName) == "VXUPDATE", "with it, the update database")
   CHECK(oVx:cModoSrv == "prod", "the channel comes from the store table's name")
   VXSERVERCLOSE()

   // With a CA file the update server must speak TLS: this one does not, so nothing is sent to it.
   InstallFile("SERVICECA=ca.pem" + Chr(13) + Chr(10))
   MemoWrit("ca.pem", "")
   BOXANSWER(1)
   BOXANSWER(1)
   CHECK(ValType(VXGETKMRSERVER()) != "O", "a server without TLS is refused when a CA is set")
   CHECK("No hay conexion con 127.0.0.1" $ LASTBOX()[1], "... as no connection")
   CHECK(Empty(oVx:aMySql), "... and kept nowhere")
   InstallFile()

   // A server that keeps a statement waiting longer than SERVICETIMEOUT is given up.
   InstallFile("SERVICETIMEOUT=1" + Chr(13) + Chr(10))
   oDb := VXGETKMRSERVER()
   CHECK(ValType(oDb) == "O", "the update server again")
   BOXANSWER(1)
   CHECK(!oDb:oConnect:Execute("SELECT SLEEP(4)"), "a statement that waits too long fails")
   CHECKEQ(oDb:oConnect:GetErrNo(), 2013, "... as a lost connection")
   oDb := VXGETKMRSERVER()
   CHECK(ValType(oDb) == "O" .AND. Len(oVx:aMySql) == 1 .AND. oDb:oConnect:Execute("SELECT 1"), "the lost connection is made again when next asked for")
   VXCLOSEMYSQL()
   InstallFile()

   // Reachability: a name resolves or it does not; an address of ten is an address.
   CHECK(ISINTERNET("localhost") .AND. ISVXSERVER("127.0.0.1") .AND. ISINTERNET_KMR("  localhost  "), "names that resolve")
   CHECK(ISINTERNET("10.0.0.5"), "an address that begins with ten resolves")
   CHECK(!ISINTERNET("no-such-host.invalid") .AND. !ISINTERNET_KMR(""), "names that do not")
RETURN

#include "service_common.ch"
