// What the exit cases share: leaving the program one way, with real clicks, from inside the main
// window's message loop, with the installation's VXFIN asking as the demo's does (from the close
// box, .F., its question decides; from the menu, SALIR asks). The way asks once: a refusal keeps
// the window, leaves the user active and the program answering (the window's timer still ticks,
// and its tick makes the next click, which is served); the accepted exit marks the user inactive
// and ends cleanly.
// Each case starts the program once: a process starts only once.

// Runs the start and leaves it by the way {cName, bLeave(oFrame), cVxFinCall, nStatus}; answers
// the exit status.
FUNCTION LeaveBy(aLeave)
   LOCAL nStatus
   PUBLIC aWay := aLeave, nTicks := 0, nAcceptAt := 0, oTicker

   Prepare()
   WriteScript("VXFIN", {"FUNCTION VXFIN(lClose)", ;
               "   AAdd(aOrder, 'VXFIN:' + IIf(ValType(lClose) == 'U', 'NIL', '.F.'))", ;
               "   IF lClose == NIL", "      SALIR(NIL, .T.)", "      RETURN .F.", "   ENDIF", ;
               "RETURN MSGNOYES('¿Desea salir?', 'Salir del Sistema')"})
   RunSql("INSERT INTO cfgdb.BOTONES VALUES ('009', 'salir.bmp', 'SALIR(NIL, .T.)', '', 'Salir', 'Salir del sistema', '00', 1)")
   RunSql("INSERT INTO cfgdb.VXMAPBARCPO VALUES ('M1', '009')")
   bAtMain := {|| Bar(), LATER({|| Refuse()}, 50)}
   nStatus := QUITS({|| VXWININI("")})
   CHECKEQ(nStatus, aWay[4], aWay[1] + ": the accepted exit ends the start")
   CHECKEQ(UserActive("02"), 0, aWay[1] + ": the accepted exit marks the user inactive")
   CHECK(!ISWINDOW(oVx:oFrameVx:hWnd), aWay[1] + ": the main window is gone")
   CHECKEQ(nBoxes(), 2, aWay[1] + ": the refused and the accepted exit asked once each")
   VXEXIT()
RETURN nStatus

// The bar's buttons as the demo's application makes them, and a timer of the main window that
// counts its ticks and, once told to, accepts the exit from inside its tick.
FUNCTION Bar()
   oVx:cBotBar := "BOTONES"
   VXBOTBAR(oVx:oBar, "01", CARGABOTBAR(), 36, 36)
   oTicker := TTimer():New(20, {|| nTicks++, IIf(nAcceptAt > 0 .AND. nTicks >= nAcceptAt, (nAcceptAt := 0, Accept()), NIL)}, oVx:oFrameVx)
   oTicker:Activate()
RETURN NIL

// How many boxes were asked: each answer queued is taken by one box, and a box more fails the case.
FUNCTION nBoxes(nAdd)
   STATIC nAsked := 0
   IF nAdd != NIL
      nAsked += nAdd
   ENDIF
RETURN nAsked

// In the main loop: the exit refused, then, a few ticks later, accepted.
FUNCTION Refuse()
   LOCAL oFrame := oVx:oFrameVx
   CHECK(ATail(oVx:oBar:aButtons):cToolTip == "Salir del sistema", aWay[1] + ": the bar ends with its exit button")
   BOXANSWER(7)
   nBoxes(1)
   Eval(aWay[2], oFrame)
   PUMP()
   CHECK(Len(LASTBOX()) == 3 .AND. "salir" $ Lower(LASTBOX()[1]) .AND. LASTBOX()[2] == "Salir del Sistema", ;
         aWay[1] + ": the exit is asked")
   CHECK(ISWINDOW(oFrame:hWnd), aWay[1] + ": a refusal keeps the main window")
   CHECKEQ(UserActive("02"), 1, aWay[1] + ": and leaves the user active")
   CHECKEQ(aOrder[Len(aOrder)], aWay[3], aWay[1] + ": what VXFIN was asked last")
   nAcceptAt := nTicks + 5
   LATER({|| IIf(ISWINDOW(oFrame:hWnd), (CHECK(.F., aWay[1] + ": the window's timer ticks on"), oFrame:bValid := {|| .T.}, oFrame:End()), NIL)}, 5000)
RETURN NIL

FUNCTION Accept()
   BOXANSWER(6)
   nBoxes(1)
   Eval(aWay[2], oVx:oFrameVx)
   PUMP()
   // Still here with the window open: the exit did not happen; the case fails and closes it.
   IF ISWINDOW(oVx:oFrameVx:hWnd)
      CHECK(.F., aWay[1] + ": the accepted exit ends the program")
      oVx:oFrameVx:bValid := {|| .T.}
      oVx:oFrameVx:End()
   ENDIF
RETURN NIL


#include "start_up.ch"
