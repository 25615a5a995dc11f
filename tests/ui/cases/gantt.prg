// The Gantt bars with the real mouse: moving a bar, stretching its ends, linking two bars, a move
// that leaves the bar's row turning into a link; the rubber rectangle shows while the button is
// held and leaves nothing behind, even when the control paints in the middle of the drag; the
// change block runs once for each drag that changed a bar, a list kept beside it included. The
// month grid, FillRect on a bar, the script's own drawing, CLSETROP2 and End too.
#define RED    255
#define BLUE   16711680
#define GREEN  65280
#define WHITE  16777215

FUNCTION Main()
   LOCAL oDlg, oGantt, aChanges := {}, aLinks := {}, oBrw
   oDlg := TDialog():New( 0, 0, 260, 470, "Planificación", , , , , , , , , .T. )
   oGantt := TGantt():New( 10, 10, 310, 140, oDlg, .F., , , 0, WHITE, ;
                           {|o| AAdd( aChanges, AClone( o:aItems[ o:nItem ] ) ) }, ;
                           {|o| AAdd( aLinks, { o:nItem, o:nItePre } ) } )
   oGantt:aItems := { { 40, 20, 55, 80, RED }, { 80, 120, 95, 200, BLUE } }
   // A list to keep beside the bars: a header and rows 20 pixels high.
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 330
   oBrw:nBottom := 200
   oBrw:nRight := 450
   oBrw:SetArray( { { "Tarea 1" }, { "Tarea 2" }, { "Tarea 3" }, { "Tarea 4" }, { "Tarea 5" }, { "Tarea 6" } } )
   oBrw:nHeaderHeight := 20
   oBrw:nRowHeight := 20
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Exercise( oDlg, oGantt, aChanges, aLinks, oBrw ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

// Every other pixel of the control, row by row.
STATIC FUNCTION Shot( h )
   LOCAL aShot := {}, nX, nY
   FOR nY := 0 TO 139 STEP 2
      FOR nX := 0 TO 309 STEP 2
         AAdd( aShot, PIXEL( h, nX, nY ) )
      NEXT
   NEXT
   RETURN aShot

STATIC FUNCTION Differences( a, b )
   LOCAL i, n := 0
   FOR i := 1 TO Len( a )
      IF a[ i ] != b[ i ]
         n++
      ENDIF
   NEXT
   RETURN n

FUNCTION Exercise( oDlg, oGantt, aChanges, aLinks, oBrw )
   LOCAL h := oGantt:hWnd, aBefore, aCases, a, i, oBrush, hDC, nInk, nX, nY, oPen, hPen

   PUMP()
   CHECKEQ( { oGantt:EraseBkGnd( 0 ), oGantt:lCaptured, oGantt:lCaptuPre, oGantt:cToolTip }, { 1, .F., .F., "" }, "a new chart" )
   CHECKEQ( { PIXEL( h, 50, 47 ), PIXEL( h, 150, 87 ), PIXEL( h, 100, 47 ) }, { RED, BLUE, WHITE }, "the bars in their colours" )

   // Held, the rubber rectangle shows two pixels above the bar in grey over white; a paint in the
   // middle of the drag keeps it; back where it started, nothing changed and nothing is left.
   aBefore := Shot( h )
   MOUSEDOWN( h, 50, 47 )
   CHECK( oGantt:lCaptured .AND. oGantt:nItem == 1 .AND. oGantt:nLCol .AND. oGantt:nRCol, "a press inside a bar moves it" )
   MOUSEHELD( h, 70, 47 )
   CHECKEQ( { oGantt:nRow1, oGantt:nCol1, oGantt:nRow2, oGantt:nCol2 }, { 38, 40, 56, 100 }, "the rubber follows the mouse" )
   CHECKEQ( PIXEL( h, 60, 38 ), 8355711, "the rubber shows, grey in exclusive-or over the white" )
   SCREENSHOT( oDlg:hWnd, "gantt_drag.png" )
   oGantt:Refresh()
   PUMP()
   CHECKEQ( PIXEL( h, 60, 38 ), 8355711, "a paint during the drag keeps the rubber" )
   MOUSEHELD( h, 90, 47 )
   MOUSEHELD( h, 50, 47 )
   MOUSEUP( h, 50, 47 )
   CHECKEQ( { Len( aChanges ), oGantt:aItems[ 1 ], oGantt:lCaptured }, { 0, { 40, 20, 55, 80, RED }, .F. }, "a move back where it started changes nothing" )
   CHECKEQ( Differences( aBefore, Shot( h ) ), 0, "and leaves no trace" )

   // One drag, one change: the bar is where the rubber was, and what shows is what a new paint shows.
   DRAG( h, 50, 47, 80, 47 )
   PUMP()
   CHECKEQ( aChanges, { { 40, 50, 55, 110, RED } }, "a dragged bar runs the change block once" )
   aBefore := Shot( h )
   oGantt:Refresh()
   PUMP()
   CHECKEQ( Differences( aBefore, Shot( h ) ), 0, "the dragged bar leaves no trace" )
   CHECKEQ( { PIXEL( h, 30, 47 ), PIXEL( h, 105, 47 ), PIXEL( h, 80, 38 ) }, { WHITE, RED, WHITE }, "the bar shows where it went" )

   // Stretching a bar from 20 to 80: { press at, release at, the bar after }. An end never
   // crosses the other.
   aCases := { { 21, 40, { 40, 39, 55, 80, RED } }, ;  // the left end
               { 78, 120, { 40, 20, 55, 122, RED } }, ; // the right end
               { 81, 101, { 40, 40, 55, 100, RED } }, ; // just past the right end: it moves
               { 23, 33, { 40, 30, 55, 90, RED } }, ;   // just inside the left end: it moves
               { 21, 250, { 40, 79, 55, 80, RED } }, ;  // the left end beyond the right one
               { 79, 5, { 40, 20, 55, 21, RED } } }     // the right end beyond the left one
   FOR i := 1 TO Len( aCases )
      a := aCases[ i ]
      oGantt:aItems[ 1 ] := { 40, 20, 55, 80, RED }
      oGantt:Refresh()
      PUMP()
      ASize( aChanges, 0 )
      DRAG( h, a[ 1 ], 47, a[ 2 ], 47 )
      PUMP()
      CHECKEQ( { oGantt:aItems[ 1 ], aChanges }, { a[ 3 ], { a[ 3 ] } }, "stretch " + LTrim( Str( i ) ) )
   NEXT
   oGantt:aItems[ 1 ] := { 40, 20, 55, 80, RED }
   oGantt:Refresh()
   PUMP()

   // Links from the handle right of a bar: { release at, the links made }.
   aCases := { { { 150, 87 }, { { 1, 2 } } }, ;  // on the other bar
               { { 150, 120 }, {} }, ;           // over empty space
               { { 40, 47 }, {} } }              // back on the starting bar
   FOR i := 1 TO Len( aCases )
      a := aCases[ i ]
      ASize( aLinks, 0 )
      aBefore := Shot( h )
      MOUSEDOWN( h, 83, 47 )
      CHECK( oGantt:lCaptuPre .AND. !oGantt:lCaptured, "link " + LTrim( Str( i ) ) + ": the handle starts a link" )
      MOUSEHELD( h, a[ 1 ][ 1 ], a[ 1 ][ 2 ] )
      MOUSEUP( h, a[ 1 ][ 1 ], a[ 1 ][ 2 ] )
      PUMP()
      CHECKEQ( { aLinks, oGantt:nItePre, oGantt:lCaptuPre, oGantt:aItems[ 1 ] }, { a[ 2 ], 0, .F., { 40, 20, 55, 80, RED } }, "link " + LTrim( Str( i ) ) )
      CHECKEQ( Differences( aBefore, Shot( h ) ), 0, "link " + LTrim( Str( i ) ) + ": the line leaves no trace" )
   NEXT

   // A move that leaves the bar's row above it, within its columns, becomes a link from its corner.
   ASize( aLinks, 0 )
   ASize( aChanges, 0 )
   MOUSEDOWN( h, 50, 47 )
   MOUSEHELD( h, 50, 20 )
   CHECKEQ( { oGantt:lCaptured, oGantt:lCaptuPre, oGantt:nRowi1, oGantt:nColi1 }, { .F., .T., 55, 80 }, "a move out of the row turns into a link" )
   MOUSEHELD( h, 160, 90 )
   MOUSEUP( h, 160, 90 )
   CHECKEQ( { aLinks, aChanges }, { { { 1, 2 } }, {} }, "and links, without changing the bar" )

   // A double click on a bar ends the drag it began, changing nothing and leaving nothing.
   ASize( aChanges, 0 )
   aBefore := Shot( h )
   CLICK( h, 50, 47, .T. )
   PUMP()
   CHECKEQ( { aChanges, oGantt:lCaptured, oGantt:lCaptuPre, Differences( aBefore, Shot( h ) ) }, { {}, .F., .F., 0 }, "a double click" )

   // With a list beside it, a press on a bar clicks the list 32 pixels lower, at its column 40,
   // selecting the line beside the bar; the drag stays the chart's: the bar moves, the change
   // block runs once, nothing is left behind. A double click reaches the list at the same point.
   oGantt:bLbx := {|| oBrw }
   ASize( aChanges, 0 )
   MOUSEDOWN( h, 150, 87 )
   CHECKEQ( { oBrw:nArrayAt, oGantt:lCaptured }, { 5, .T. }, "a press on a bar selects the list's line beside it" )
   MOUSEHELD( h, 170, 87 )
   MOUSEUP( h, 170, 87 )
   PUMP()
   CHECKEQ( { aChanges, oGantt:lCaptured }, { { { 80, 140, 95, 220, BLUE } }, .F. }, "and the bar is still dragged, once" )
   aBefore := Shot( h )
   oGantt:Refresh()
   PUMP()
   CHECKEQ( Differences( aBefore, Shot( h ) ), 0, "leaving no trace" )
   MOUSEHELD( h, 250, 87 )
   CHECKEQ( oGantt:aItems[ 2 ], { 80, 140, 95, 220, BLUE }, "nor a drag once released" )
   oGantt:aItems[ 2 ] := { 80, 120, 95, 200, BLUE }
   oGantt:Refresh()
   a := {}
   oBrw:bLDblClick := {|nRow, nCol| AAdd( a, { nRow, nCol } ) }
   CLICK( h, 50, 47, .T. )
   PUMP()
   CHECKEQ( { oBrw:nArrayAt, a, oGantt:lCaptured }, { 3, { { 79, 40 } }, .F. }, "a double click reaches the list" )
   oGantt:bLbx := NIL

   // Moving over the chart asks bTrovaTIP for the tip, with the control.
   a := {}
   oGantt:bTrovaTIP := {|o| AAdd( a, o ), o:cToolTip := "Tarea 1" }
   MOUSEHELD( h, 50, 47 )
   CHECK( Len( a ) > 0 .AND. a[ 1 ] == oGantt .AND. !oGantt:lCaptured, "a move over the bars asks for the tip" )
   // Off screen every window shown is activated, which takes the focus from the chart and so
   // closes its tip at once: the tip itself is looked at under a display.
   IF !( GetEnv( "QT_QPA_PLATFORM" ) == "offscreen" )
      a := OpenTips()
      CHECK( Len( a ) == 1 .AND. a[ 1 ]:Cargo[ 1 ] == "Tarea 1" .AND. a[ 1 ]:nClrPane == 15823930 .AND. VISIBLE( a[ 1 ]:hWnd ), ;
         "and shows it, on the chart's own colour" )
   ENDIF
   oGantt:bTrovaTIP := NIL
   MOUSEHELD( h, 60, 47 )
   CHECKEQ( Len( OpenTips() ), 0, "a move with no tip block leaves no tip" )

   // The script's own drawing in bPainted, with the control's Line, Rectang and Say.
   oPen := TPen():New( 0, 1, GREEN )
   oGantt:bPainted := {|| oGantt:Line( 120, 220, 120, 300, oPen ), oGantt:Rectang( 100, 230, 115, 260, oPen ), ;
                          oGantt:Say( 100, 270, "Hoy", 0, WHITE, , .T. ) }
   oGantt:Refresh()
   PUMP()
   nInk := 0
   FOR nX := 270 TO 300
      FOR nY := 100 TO 114
         nInk += If( PIXEL( h, nX, nY ) != WHITE, 1, 0 )
      NEXT
   NEXT
   CHECKEQ( { PIXEL( h, 260, 120 ), PIXEL( h, 230, 108 ), PIXEL( h, 245, 100 ), PIXEL( h, 245, 108 ), nInk > 0 }, ;
            { GREEN, GREEN, GREEN, WHITE, .T. }, "Line, Rectang and Say draw inside bPainted" )
   SCREENSHOT( oDlg:hWnd, "gantt_painted.png" )
   oGantt:bPainted := NIL

   // FillRect on a bar keeps its colour; one past the last adds a bar in the brush's colour.
   oBrush := TBrush():New( GREEN )
   oGantt:FillRect( { 40, 30, 55, 90 }, oBrush, 1 )
   oGantt:FillRect( { 110, 10, 125, 60 }, oBrush, 3 )
   CHECKEQ( { oGantt:aItems[ 1 ], oGantt:aItems[ 3 ] }, { { 40, 30, 55, 90, RED }, { 110, 10, 125, 60, GREEN } }, "FillRect keeps a bar's colour, gives a new bar the brush's" )
   oGantt:Refresh()
   PUMP()
   CHECKEQ( { PIXEL( h, 85, 47 ), PIXEL( h, 30, 117 ) }, { RED, GREEN }, "both paint in those colours" )
   oBrush:End()

   // CLSETROP2 answers the mode before.
   hDC := oGantt:GetDC()
   CHECKEQ( { CLSETROP2( hDC, 7 ), CLSETROP2( hDC, 13 ) }, { 13, 7 }, "CLSETROP2" )
   oGantt:ReleaseDC()

   // The month grid on a control 310 pixels wide: a line under the day numbers, a line every 10
   // pixels, day 9 with a blank before it.
   oGantt:lGridMonth := .T.
   oGantt:Refresh()
   PUMP()
   CHECKEQ( { PIXEL( h, 150, 18 ), PIXEL( h, 10, 130 ), PIXEL( h, 300, 130 ), PIXEL( h, 15, 130 ), PIXEL( h, 305, 130 ) }, ;
            { 0, 0, 0, WHITE, WHITE }, "the grid's lines" )
   nInk := 0
   FOR nX := 87 TO 89
      FOR nY := 3 TO 16
         nInk += If( PIXEL( h, nX, nY ) != WHITE, 1, 0 )
      NEXT
   NEXT
   CHECKEQ( nInk, 0, "day 9 begins with a blank" )
   nInk := 0
   FOR nX := 77 TO 79
      FOR nY := 3 TO 16
         nInk += If( PIXEL( h, nX, nY ) != WHITE, 1, 0 )
      NEXT
   NEXT
   CHECK( nInk == 0 .AND. PIXEL( h, 85, 47 ) == RED, "day 8 too, and the bars paint over the grid" )
   SCREENSHOT( oDlg:hWnd, "gantt.png" )

   // End takes its rubber pen with it.
   hPen := oGantt:hTrazoPen
   CHECK( ISGDIOBJECT( hPen ), "the rubber pen lives with the chart" )
   oGantt:End()
   CHECK( !ISGDIOBJECT( hPen ), "End deletes it" )
   oPen:End()
   RETURN NIL

// The tip windows open now.
STATIC FUNCTION OpenTips()
   LOCAL aTips := {}
   AEval( GETALLWIN(), {| o | If( ValType( o ) == "O" .AND. o:ClassName() == "TTOOLTIP" .AND. o:hWnd != 0, AAdd( aTips, o ), NIL ) } )
   RETURN aTips
