// A hint under a field: its lines stay drawn after it paints, and it is no parent for later
// controls.
FUNCTION Main()
   LOCAL oWnd
   oWnd := TWindow():New( 10, 10, 209, 309, "Pista", , , , , , , , , , , , , , , , .T. )
   oWnd:bInit := {|| Exercise( oWnd ), oWnd:End() }
   oWnd:Activate()
   RETURN NIL

STATIC FUNCTION Exercise( oWnd )
   LOCAL oField, oTip, x, y, nInk := 0
   oField := EDITFIELD( oWnd, 10, 10, 120, 22, "" )
   oField:SetFocus()
   PUMP()
   oTip := oField:ShowMsg( "Escriba el nombre" )
   PUMP()
   PUMP()
   CHECK( GETWNDDEFAULT() == oWnd, "a hint leaves the default window alone" )
   // A hint is a tip window: the field keeps the focus, whose loss would end the hint at once.
   CHECKEQ( { FOCUSED(), ISWINDOW( oTip:hWnd ), PIXEL( oTip:hWnd, 1, 1 ) }, { oField:hWnd, .T., 14811135 }, ;
            "the field keeps the focus beside its hint, drawn on the hints' pane" )
   SCREENSHOT( oTip:hWnd, "tool_message.png" )
   FOR x := 2 TO 80
      FOR y := 2 TO 12
         IF PIXEL( oTip:hWnd, x, y ) != 14811135
            nInk++
         ENDIF
      NEXT
   NEXT
   CHECK( nInk > 20, "its text is still drawn once it has painted" )
   oField:DestroyMsg()
   CHECK( !ISWINDOW( oTip:hWnd ), "DestroyMsg ends it" )
   RETURN NIL
