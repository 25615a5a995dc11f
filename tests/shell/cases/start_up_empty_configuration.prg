// A configuration database without tables: restored and imported by the installation's scripts,
// reported, and left without its marker; with the checks on, the company's data source is checked
// and marked.
FUNCTION Main()
   LOCAL nStatus

   Prepare()
   RunSql("DROP DATABASE IF EXISTS cfgvacia")
   WriteDsnFile({"CFGVACIA", "EMPDB"})
   FErase("CFGVACIA.chk")
   FErase("EMPDB.chk")
   nStopAt := 1
   // The menus come from the installation's script, which has none for an empty configuration.
   MemoWrit("VX\INSTALL.INI", MemoRead("VX\INSTALL.INI") + "MENUSOURCE=SCRIPT" + Chr(13) + Chr(10))
   WriteScript("VXMENULOAD", {"FUNCTION VXMENULOAD(cModule, cGroup)", "RETURN NIL"})
   BOXANSWER(1)
   nStatus := QUITS({|| VXWININI("")})
   CHECKEQ(nStatus, 0, "the start script's .F. ends through SALIR")
   CHECK(AScan(aOrder, "MYSQLRESTORECONFIG") > 0 .AND. AScan(aOrder, "IMPORTVXTABLAS") > 0, ;
         "an empty configuration is restored and its tables imported")
   CHECK("No hay tablas definidas para CFGVACIA" $ LASTBOX()[1], "and it is reported: " + LASTBOX()[1])
   CHECK(!File("CFGVACIA.chk"), "the marker is not written for a configuration database without tables")
   CHECK(File("EMPDB.chk"), "with the checks on, the company data source is checked and marked")
RETURN NIL

#include "start_up.ch"
