// Scroll-bar controls put on a dialog before it opens are made with it, inside it, with the range
// and page given to New; a click on an arrow steps the bar and runs its block.
FUNCTION Main()
   LOCAL oDlg, oAcross, oDown, aSteps := {}

   oDlg := TDialog():New( 0, 0, 200, 320, "Barras", , , , , , , , , .T. )
   oAcross := TScrollBar():New( 10, 10, 0, 100, 10, .F., oDlg, 250, 18, .T. )
   oDown := TScrollBar():New( 40, 280, 5, 50, 5, .T., oDlg, 18, 120, .T. )
   oAcross:bGoDown := {|| AAdd( aSteps, oAcross:GetPos() ) }
   CHECKEQ( oAcross:hWnd, 0, "no window before the dialog's" )
   oDlg:bStart := {|| Exercise( oDlg, oAcross, oDown, aSteps ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

FUNCTION Exercise( oDlg, oAcross, oDown, aSteps )
   LOCAL aDlg, aBar
   PUMP()
   aDlg := SCREENRECT( oDlg:hWnd )
   aBar := SCREENRECT( oAcross:hWnd )
   CHECK( oAcross:hWnd > 0 .AND. oDown:hWnd > 0, "both bars have their windows" )
   CHECK( aBar[ 1 ] >= aDlg[ 1 ] .AND. aBar[ 2 ] >= aDlg[ 2 ] .AND. aBar[ 3 ] <= aDlg[ 3 ] .AND. aBar[ 4 ] <= aDlg[ 4 ], ;
          "inside the dialog" )
   CHECKEQ( { aBar[ 4 ] - aBar[ 2 ], aBar[ 3 ] - aBar[ 1 ] }, { 250, 18 }, "at the size given" )
   CHECKEQ( { oAcross:GetRange(), oDown:GetRange(), oDown:GetPos() }, { { 0, 100 }, { 5, 50 }, 5 }, "the ranges given to New" )
   CLICK( oAcross:hWnd, 245, 9 )
   PUMP()
   CHECKEQ( { oAcross:GetPos(), aSteps }, { 1, { 1 } }, "a click on the right arrow steps once" )
   SCREENSHOT( oDlg:hWnd, "scroll_bars.png" )
   RETURN NIL
