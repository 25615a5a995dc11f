// The socket server of scripts: a real connection to the port VXSERVER listens on is answered by
// the read script (with the data and its socket, cargo 1), two connections each by their own
// socket, and the close script hears of a peer that went.

PROCEDURE Main()
   LOCAL oServer, oPeer, oOther, cAnswer := "", cOther := ""
   PUBLIC aHeard := {}

   CaseScript("SERVERREAD", {"FUNCTION Main(cData, oSocket)", ;
                              "   AAdd(aHeard, cData)", ;
                              "   oSocket:SendData('eco ' + Upper(cData) + ' ' + LTrim(Str(oSocket:Cargo)))", ;
                              "RETURN NIL"})
   CaseScript("SERVERCLOSE", {"FUNCTION Main(cData)", "   MemoWrit('cerrado.txt', cData)", "RETURN NIL"})

   // Port 0: any free one, which the socket tells.
   oServer := VXSERVER(0)
   CHECK(ValType(oServer) == "O" .AND. oServer:nPort > 0, "VXSERVER listens")
   CHECK(VXSERVER(oServer:nPort) == NIL, "... and a port in use cannot be had twice")

   oPeer := INETCONNECT("127.0.0.1", oServer:nPort)
   CHECK(INETERRORCODE(oPeer) == 0, "a peer connects")
   INETSEND(oPeer, "hola")
   CHECK(WaitFor({|| INETDATAREADY(oPeer, 0) > 0}), "... and is answered")
   INETRECV(oPeer, @cAnswer, 100)
   CHECKEQ(cAnswer, "eco HOLA 1", "the read script answers with the data, from its socket of cargo 1")

   oOther := INETCONNECT("127.0.0.1", oServer:nPort)
   INETSEND(oOther, "otro")
   INETSEND(oPeer, "de nuevo")
   CHECK(WaitFor({|| INETDATAREADY(oOther, 0) > 0 .AND. INETDATAREADY(oPeer, 0) > 0}), "two peers are served at once")
   INETRECV(oOther, @cOther, 100)
   cAnswer := ""
   INETRECV(oPeer, @cAnswer, 100)
   CHECKEQ({cOther, cAnswer}, {"eco OTRO 1", "eco DE NUEVO 1"}, "... each on its own socket")

   INETCLOSE(oPeer)
   CHECK(WaitFor({|| File("cerrado.txt")}), "a peer that goes runs the close script")
   CHECKEQ(MemoRead("cerrado.txt"), "de nuevo", "... with the last data it sent")
   CHECKEQ(ASort(aHeard), {"de nuevo", "hola", "otro"}, "everything sent was heard once")

   // Ended, the server takes no more connections.
   oServer:End()
   INETCLOSE(oOther)
   oPeer := INETCONNECT("127.0.0.1", oServer:nPort)
   CHECK(INETERRORCODE(oPeer) != 0, "an ended server refuses")
RETURN

#include "system_common.ch"
