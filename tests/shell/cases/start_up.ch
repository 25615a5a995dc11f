// What the start-up cases share: an installation folder laid out on the private server (the
// company of the menu cases, its configuration row and users), VX\ODBC.INI, BRIVANT.INI, the saved
// server settings and the installation's scripts, which log the order they ran in (aOrder).
#define EOL Chr(13) + Chr(10)

FUNCTION Prepare()
   PUBLIC aOrder := {}, bAtMain := NIL, lLetClose := .F., nStopAt := 0
   LayOut()
RETURN NIL

FUNCTION UserActive(cUser)
   LOCAL oKit := Kit(), oQuery, nActive
   oQuery := TMSQuery():New(oKit)
   oQuery:Open("SELECT OPE_ACTIVO FROM cfgdb.VXUSUARIOS WHERE OPE_NUMERO='" + cUser + "'")
   nActive := oQuery:FieldGet(1)
   oQuery:End()
   oKit:End()
RETURN nActive

FUNCTION Kit()
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", ServerValue("user"), ServerValue("password"), "", Val(ServerValue("port")))
RETURN oKit

FUNCTION RunSql(cSql)
   LOCAL oKit := Kit()
   oKit:Execute(cSql)
   oKit:End()
RETURN NIL

// VX\ODBC.INI with the given sections on the private server.
FUNCTION WriteDsnFile(aNames)
   LOCAL cText := "", n
   FOR n := 1 TO Len(aNames)
      cText += "[" + aNames[n] + "]" + EOL + "SERVER=localhost" + EOL + "USER=" + ServerValue("user") + EOL + ;
               "TYPE=MYSQL" + EOL + "PORT=" + ServerValue("port") + EOL
   NEXT
   MakeDir("VX")
RETURN MemoWrit("VX\ODBC.INI", cText + EOL)

// The saved server settings and the marker of a good connection, as the first start leaves them.
FUNCTION SaveServer(cPort)
   PRIVATE _MYCIP := ENCRIPT("127.0.0.1", .T.), _MYCPASS := ENCRIPT(ServerValue("password"), .T.)
   PRIVATE _MYCLOGING := ENCRIPT(ServerValue("user"), .T.), _MYSQLDATE := ENCRIPT("AAAA-MM-DD", .T.)
   PRIVATE _MYSQLPORT := Val(cPort)
   SAVE TO MYSQL.MEM ALL LIKE _MY*
   MemoWrit("MYSQL.CHK", "MySQL Levantado")
RETURN NIL

// The installation: the company of the menu cases, its configuration row and a user, the files
// and the scripts, each logging itself.
FUNCTION LayOut()
   OpenCompany()
   RunSql("CREATE TABLE cfgdb.VXCONFIG (CON_EMPRES CHAR(40))")
   RunSql("INSERT INTO cfgdb.VXTABLAS VALUES ('0005', 'VXCONFIG', 'CFGDB', '00', 'CON_EMPRES', 'Configuración', 'Configuración', 0)")
   RunSql("INSERT INTO cfgdb.VXCONFIG VALUES ('  Comercial Andina  ')")
   RunSql("DELETE FROM cfgdb.VXMENU WHERE MNU_VERTIC='A'")
   RunSql("INSERT INTO cfgdb.VXMENU (MNU_MODULO, MNU_VERTIC, MNU_HORIZO, MNU_CODIGO, MNU_TITULO, MNU_CONDIC, MNU_ACCION, MNU_TIPO) VALUES " + ;
          "('01', 'A', '01', 'APL01', 'Ventas', '', 'AAdd(aOrder, ''APL01''), BUILDMENU(oVx:oFrameVx, ''01'')', 0), " + ;
          "('02', 'A', '02', 'APL02', 'Compras', '', 'AAdd(aOrder, ''APL02'')', 0)")
   WriteDsnFile({"CFGDB", "EMPDB"})
   MakeDir("VX")
   MakeDir("INCLUDE")
   MemoWrit("VX\INSTALL.INI", "TITLE=Brivant" + EOL + "APPLICATION=Brivant Comercial" + EOL + "CODE=VTA" + EOL)
   MemoWrit("BRIVANT.INI", "BMPPATH=IMAGENES\" + EOL + "MENUXP=.T." + EOL)
   SaveServer(ServerValue("port"))
   WriteMenuScripts()
   Logging("INSTALL_UNZIP", "oVx:aLog := {}; oVx:aAudit := {}; oVx:aTrace := {}")
   AEval({"VXINICHKTABLES", "VXINIEMP", "SETBMPFRAME", "VXUSUARIOITEM", "MYSQLRESTORECONFIG", ;
          "IMPORTVXTABLAS"}, {|c| Logging(c, "")})
   Logging("VXINI", "IF nStopAt == 1; RETURN .F.; ENDIF; IF ValType(oVx:oDlgIni) == 'O'; SCREENSHOT(oVx:oDlgIni:hWnd, 'start_up_dialog.png'); ENDIF")
   Logging("GETUSUARIO_AUTO", "oVx:cUsuario := '02'")
   WriteScript("SETBMPFRAME", {"FUNCTION SETBMPFRAME()", "   AAdd(aOrder, 'SETBMPFRAME')", ;
               "   IF ValType(bAtMain) == 'B'", "      Eval(bAtMain)", "   ENDIF", "RETURN NIL"})
   WriteScript("VXITEMUS", {"FUNCTION VXITEMUS()", "RETURN 120"})
   WriteScript("VXPCLOGCREA", {"FUNCTION VXPCLOGCREA(nWhat)", "   AAdd(aOrder, 'VXPCLOGCREA:' + LTrim(Str(nWhat)))", "RETURN .T."})
   WriteScript("VXFIN", {"FUNCTION VXFIN(lClose)", ;
               "   AAdd(aOrder, 'VXFIN:' + IIf(ValType(lClose) == 'U', 'NIL', IIf(lLetClose, '.T.', '.F.')))", ;
               "   IF ValType(lClose) == 'U'", "      SALIR(, .F.)", "   ENDIF", "RETURN lLetClose"})
   WriteScript("VXSCRIPTLOAD", {"FUNCTION VXSCRIPTLOAD()", "RETURN NIL"})
   RunSql("UPDATE cfgdb.VXUSUARIOS SET OPE_ACTIVO=1")
RETURN NIL

// A script that logs its name (and runs a line of its own) and answers .T.
FUNCTION Logging(cName, cLine)
RETURN WriteScript(cName, {"FUNCTION " + cName + "()", "   AAdd(aOrder, '" + cName + "')", ;
                           "   " + StrTran(cLine, "; ", Chr(13) + Chr(10) + "   "), "RETURN .T."})


#include "menus.ch"
