// Run by lay-out-demo in the laid-out demo: the server settings the installation reads at start
// (MYSQL.MEM, scrambled as the program keeps them; MYSQL.CHK, a connection once made), so that
// no server dialog is needed, from the server folder named by BRIVANT_SERVER. On a database just
// loaded (BRIVANT_DEMO_NEW=1) it also scrambles the users' names, positions and passwords, the
// form in which the login reads them.
#define CRLF Chr(13) + Chr(10)

FUNCTION VXDEMOSRV()
   PRIVATE _MYCIP := ENCRIPT("127.0.0.1", .T.), _MYCLOGING := ENCRIPT(ServerValue("user"), .T.)
   PRIVATE _MYCPASS := ENCRIPT(ServerValue("password"), .T.), _MYSQLDATE := ENCRIPT("AAAA-MM-DD", .T.)
   PRIVATE _MYSQLPORT := Val(ServerValue("port"))

   __MVSAVE("MYSQL.MEM", "_MY*", .T.)
   MemoWrit("MYSQL.CHK", "MySQL Levantado" + CRLF)
   IF GetEnv("BRIVANT_DEMO_NEW") == "1"
      ScrambleUsers()
   ENDIF
   // NIL: the program ends here, without its main window.
RETURN NIL

FUNCTION ServerValue(cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(GetEnv("BRIVANT_SERVER") + "/" + cName), Chr(13), ""), Chr(10), ""))

FUNCTION ScrambleUsers()
   LOCAL oKit := TMSConnect():New(), oTable

   // Before the start reads the data sources, the data layer is told them as start-up will.
   oVx:cDsnConfig := "VXCONFIG"
   oVx:cDsnData := "VXDATA"
   oVx:cDsnDicc := "VXCONFIG"
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", ServerValue("user"), ServerValue("password"), "", Val(ServerValue("port")))
   oTable := OPENTABLE("SELECT OPE_NUMERO, OPE_NOMBRE, OPE_CARGO, OPE_CLAVE FROM VXUSUARIOS WHERE OPE_ENCRIP=0", .T.)
   WHILE !oTable:Eof()
      oKit:Execute("UPDATE vxconfig.VXUSUARIOS SET OPE_ENCRIP=1" + ;
         ", OPE_NOMBRE='" + STRSQL(ENCRIPT(AllTrim(oTable:OPE_NOMBRE), .T.)) + "'" + ;
         ", OPE_CARGO='" + STRSQL(ENCRIPT(AllTrim(oTable:OPE_CARGO), .T.)) + "'" + ;
         ", OPE_CLAVE='" + STRSQL(ENCRIPT(AllTrim(oTable:OPE_CLAVE), .T.)) + "'" + ;
         " WHERE OPE_NUMERO='" + STRSQL(oTable:OPE_NUMERO) + "'")
      oTable:DbSkip()
   ENDDO
   oTable:End()
   oKit:End()
RETURN NIL
