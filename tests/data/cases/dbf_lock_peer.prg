// The other workstation of the record lock case: holds record 1 of the table it is told, says so,
// and lets go when it is told to.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL nStart, lHeld
   DBUSEAREA(.T., "DBFCDX", FirstLine(MemoRead(cFolder + "/dbf_peer_table")) + "/ARTIC.DBF", "PEER", .T.)
   DBGOTO(1)
   lHeld := RLOCK()
   CHECK(lHeld, "the peer locks record 1")
   MemoWrit(cFolder + "/dbf_peer_held", "held")
   nStart := Seconds()
   DO WHILE !File(cFolder + "/dbf_peer_release") .AND. Seconds() - nStart < 20
      HB_RUN("sleep 0.05")
   ENDDO
   HB_RUN("sleep 0.6")
   DBUNLOCK()
   DBCLOSEAREA()
   MemoWrit(cFolder + "/dbf_peer_done", IIf(lHeld, "ok", "no lock"))
RETURN NIL

#include "common.ch"
