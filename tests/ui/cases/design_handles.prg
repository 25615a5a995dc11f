// Design mode: the eight handles stand around the focused control, and dragging one sizes the
// control by that handle, snapped to the grid, the opposite sides staying where they were.
FUNCTION Main()
   LOCAL oWnd

   oWnd := TWindow():New( 10, 10, 329, 449, "Diseño", , , , , , , , , , , , , , , , .T. )
   oWnd:bInit := {|| Exercise( oWnd ) }
   oWnd:Activate()
   RETURN NIL

FUNCTION Exercise( oWnd )
   LOCAL oCtl, aDots
   // {handle, moved right, moved down, {top, left, width, height} after}
   LOCAL aCases := { ;
      { 5, 40, 16, { 80, 96, 136, 40 } }, ;
      { 1, -16, -8, { 72, 80, 152, 48 } }, ;
      { 4, -61, 30, { 72, 80, 88, 48 } }, ;
      { 6, 3, -19, { 72, 80, 88, 24 } }, ;
      { 8, 500, 0, { 72, 160, 8, 24 } } }

   SETGRIDSIZE( 8, 8 )
   oCtl := EDITFIELD( oWnd, 80, 96, 96, 24, "campo" )
   oCtl:lDrag := .T.
   oCtl:SetFocus()
   PUMP()
   aDots := Dots( oWnd )
   CHECKEQ( Len( aDots ), 8, "eight handles stand around the focused control" )
   SCREENSHOT( oWnd:hWnd, "design_handles.png" )
   AEval( aCases, {| aCase | SizeBy( oWnd, oCtl, aCase ) } )
   MoveBy( oWnd, oCtl )
   oWnd:End()
   RETURN NIL

FUNCTION SizeBy( oWnd, oCtl, aCase )
   LOCAL hDot := Dots( oWnd )[ aCase[ 1 ] ]
   DRAG( hDot, 1, 1, 1 + aCase[ 2 ], 1 + aCase[ 3 ] )
   PUMP()
   CHECKEQ( { oCtl:nTop, oCtl:nLeft, oCtl:nWidth, oCtl:nHeight }, aCase[ 4 ], ;
      "handle " + LTrim( Str( aCase[ 1 ] ) ) + " sizes the control" )
   CHECKEQ( oCtl:nMResize, 0, "the resize is over" )
   RETURN NIL

// Dragging the control itself shows its frame on the window, a grid step at a time, and the
// control moves there when the button is let go, the frame taken away.
FUNCTION MoveBy( oWnd, oCtl )
   oCtl:Move( 72, 160, 96, 24 )
   PUMP()
   MOUSEDOWN( oCtl:hWnd, 4, 4 )
   MOUSEHELD( oCtl:hWnd, 30, 21 )
   CHECK( FrameInk( oWnd, 88, 184, 96 ) > 10 .AND. oCtl:nTop == 72, "the frame follows the mouse, snapped, while the control stays" )
   MOUSEUP( oCtl:hWnd, 30, 21 )
   PUMP()
   CHECKEQ( { oCtl:nTop, oCtl:nLeft, FrameInk( oWnd, 88, 184, 96 ) }, { 88, 184, 0 }, "let go, the control moves and the frame goes" )
   RETURN NIL

// The pixels of a row of the window's own surface that are not its background.
FUNCTION FrameInk( oWnd, nRow, nCol, nWidth )
   LOCAL n := 0, i, nBack := PIXEL( oWnd:hWnd, 2, 2 )
   FOR i := nCol TO nCol + nWidth - 1
      n += If( PIXEL( oWnd:hWnd, i, nRow ) != nBack, 1, 0 )
   NEXT
   RETURN n

// The handles, in their order: 1 top-left, then clockwise.
FUNCTION Dots( oWnd )
   LOCAL aDots := {}
   AEval( CHILDREN( oWnd:hWnd ), {| a | If( OWNDFROMHWND( a[ 1 ] ) != NIL .AND. OWNDFROMHWND( a[ 1 ] ):ClassName() == "TDOT", AAdd( aDots, a[ 1 ] ), NIL ) } )
   RETURN aDots
