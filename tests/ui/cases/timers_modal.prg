// A timer ticks while a modal loop runs, with a window of its own or without one; deactivated, it
// stops. Two hundred windows made and ended leave the number of slots, the font pool and the
// memory level steady.
FUNCTION Main()
   LOCAL oWnd, oTimer, oFree, nTicks := 0, nFree := 0, nSlots, i, oEach, nLevel, nPool
   oWnd := TWindow():New( 0, 0, 99, 99, "Modal", , , , , , , , , , , , , , , , .T. )
   oTimer := TTimer():New( 20, {|| nTicks++, iif( nTicks == 3, RUNMODALEND( oWnd ), NIL ) }, oWnd )
   oTimer:Activate()
   oFree := TTimer():New( 20, {|| nFree++ } )
   oFree:Activate()
   RUNMODAL( oWnd )
   CHECK( nTicks >= 3, "the window's timer ticked under the modal loop" )
   CHECK( nFree >= 1, "and so did a timer without a window" )
   oTimer:End()
   oFree:End()
   nTicks := 0
   nFree := 0
   Sleep20()
   CHECKEQ( { nTicks, nFree }, { 0, 0 }, "ended timers do not tick" )
   oWnd:End()
   PUMP()
   nSlots := NWINDOWS()
   nPool := Len( GETAFONTS() )
   FOR i := 1 TO 200
      oEach := TWindow():New( 0, 0, 49, 49, "Cycle", , , , , , .T., , , , , , , , , , .T. )
      oEach:cToolTip := "tip"
      IF i % 2 == 0
         oEach:bInit := {| o | o:End() }
         oEach:Activate()
      ELSE
         oEach:End()
         PUMP()
      ENDIF
      IF i == 20
         PUMP()
         nLevel := HEAPLEVEL()
      ENDIF
   NEXT
   PUMP() // the last window's close, posted from its own handler
   CHECKEQ( NWINDOWS(), nSlots + 1, "200 windows made and ended reuse one slot" )
   CHECKEQ( Len( GETAFONTS() ), nPool, "and the font pool" )
   CHECKEQ( HEAPLEVEL(), nLevel, "and leave the memory level as it was after 20" )
   RETURN NIL

STATIC FUNCTION Sleep20()
   LOCAL nEnd := Seconds() + 0.1
   DO WHILE Seconds() < nEnd
      SYSREFRESH()
   ENDDO
   RETURN NIL
