// A cold start whose user table is empty and whose installation does not log in by itself: the
// session is user "00"'s and the start goes on to the company's script and the first
// application, which the user's menu map chooses (a forbidden one and one whose condition raises
// are passed over); the company's script, kept only as a row of the script table, runs; closing
// the window then ends it.
FUNCTION Main()
   LOCAL nStatus

   Prepare()
   RunSql("ALTER TABLE cfgdb.VXUSUARIOS ADD OPE_CLAVE CHAR(20), ADD OPE_IP CHAR(15)")
   RunSql("DELETE FROM cfgdb.VXUSUARIOS")
   // Three applications: the first forbidden by the map, the second's condition raises.
   RunSql("INSERT INTO cfgdb.VXMENU (MNU_MODULO, MNU_VERTIC, MNU_HORIZO, MNU_CODIGO, MNU_TITULO, MNU_CONDIC, MNU_ACCION, MNU_TIPO) VALUES " + ;
          "('03', 'A', '03', 'APL03', 'Almacén', '', 'AAdd(aOrder, ''APL03'')', 0)")
   RunSql("UPDATE cfgdb.VXMENU SET MNU_CONDIC='NOEXISTECONDICION()' WHERE MNU_CODIGO='APL02'")
   WriteScript("LEEMAPAS", {"FUNCTION LEEMAPAS()", "   AAdd(aOrder, 'LEEMAPAS')", "   oVx:aMapaMnu := {'01A01'}", "RETURN .T."})
   WriteScript("GETUSUARIO_AUTO", {"FUNCTION GETUSUARIO_AUTO()", "   AAdd(aOrder, 'GETUSUARIO_AUTO')", "RETURN .F."})
   WriteScript("GETUSUARIO", {"FUNCTION GETUSUARIO(x)", "   AAdd(aOrder, 'GETUSUARIO:' + oVx:cUsuario)", "RETURN .T."})
   FErase("SCRIPT\VXINIEMP.SCR")
   RunSql("INSERT INTO cfgdb.VXPROGRA VALUES ('VXINIEMP', 'FUNCTION VXINIEMP()\r\n   AAdd(aOrder, ''VXINIEMP:tabla'')\r\nRETURN .T.')")
   bAtMain := {|| AAdd(aOrder, "MAIN:" + oVx:cUsuario + ":" + oVx:cModulo), lLetClose := .T., oVx:oFrameVx:End()}
   nStatus := QUITS({|| VXWININI("")})
   CHECKEQ(nStatus, NIL, "the start ends when the window closes, not through SALIR")
   CHECKEQ(aOrder, {"INSTALL_UNZIP", "VXINICHKTABLES", "VXINI", "GETUSUARIO_AUTO", "GETUSUARIO:00", "VXPCLOGCREA:1", ;
                    "VXINIEMP:tabla", "LEEMAPAS", "APL03", "SETBMPFRAME", "MAIN:00:03", "VXFIN:.T."}, ;
           "an empty user table logs in as 00 and the start goes on; the first application the map allows runs")
RETURN NIL

#include "start_up.ch"
