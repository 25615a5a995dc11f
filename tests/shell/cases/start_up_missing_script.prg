// A start script whose false answer ends the program counts as false when the installation does
// not supply it: the start says which one is missing, once, and ends through SALIR before the
// running system. (One kept only as a row of the script table runs: start_up_no_users.)
FUNCTION Main()
   LOCAL nStatus

   Prepare()
   FErase("SCRIPT\VXINIEMP.SCR")
   lLetClose := .T.
   bAtMain := {|| oVx:oFrameVx:End()}
   BOXANSWER(1)
   nStatus := QUITS({|| VXWININI("")})
   CHECKEQ(aOrder, {"INSTALL_UNZIP", "VXINICHKTABLES", "VXINI", "GETUSUARIO_AUTO", "VXPCLOGCREA:2"}, ;
           "without VXINIEMP the start stops after the login and signs the workstation off")
   CHECK(nStatus == 0 .AND. "Programa VXINIEMP no Existe" $ LASTBOX()[1] .AND. "será Cerrado" $ LASTBOX()[2], ;
         "... ending through SALIR, saying which script is missing: " + LASTBOX()[1])
RETURN NIL

#include "start_up.ch"
