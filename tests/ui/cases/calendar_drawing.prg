// The calendar's drawing routines as scripts call them: the cell pixels and the hit test, the
// layout copy, measuring, the days and their last-day position, the 3-D frame, and the printer
// shapes. The control paints through the same routines, so a drawing of them on a context off
// screen matches what the calendar shows, pixel for pixel.
FUNCTION Main()
   LOCAL oDlg, oCal, dDay

   Set( 4, "dd/mm/yyyy" )
   dDay := CToD( "15/03/2024" )
   oDlg := TDialog():New( 2, 2, 22, 50, "Calendario" )
   oCal := TCal():New( 10, 10, {|u| If( u == NIL, dDay, dDay := u ) }, oDlg, , .T. )
   oDlg:bStart := {|| Exercise( oDlg, oCal ) }
   oDlg:Activate()
   RETURN NIL

FUNCTION Exercise( oDlg, oCal )
   LOCAL aCells, i, nCell, aDims, aRowCol, hDC, nW, nH, nDiff, nX, nY, oItem, oPrn, nCyan, lTopClear, hPrev

   PUMP()
   // Cells to pixels and back, for every cell of the grid.
   oCal:SetData()
   aCells := {}
   FOR nCell := 1 TO 42
      hDC := ACTIVEDAY( 0, 0, CELL2ROWPIXEL( nCell ) + 2, CELL2COLPIXEL( nCell ) + 2, 0, .F. )
      IF hDC != nCell
         AAdd( aCells, { nCell, hDC } )
      ENDIF
   NEXT
   CHECKEQ( aCells, {}, "each cell's pixel falls in that cell" )
   CHECKEQ( { CELL2ROWPIXEL( 1 ), CELL2COLPIXEL( 1 ), CELL2ROWPIXEL( 8 ), CELL2COLPIXEL( 14 ) }, ;
            { oCal:nTopDays, oCal:nLeftDays, oCal:nTopDays + oCal:nRowSpacing, oCal:nLeftDays + 6 * oCal:nCellSpacing }, ;
            "the first cell, row two, the last column" )
   CHECKEQ( { ACTIVEDAY( 0, 0, oCal:nTopDays - 1, 20, 0, .F. ), ACTIVEDAY( 0, 0, 60, oCal:nMaxCol + 1, 0, .F. ) }, ;
            { 0, 0 }, "above the days and right of them there is no cell" )
   // Another layout copy moves the cells; SetData gives the calendar's back.
   SETCELLDATA( { 30, 10, 23, 10, 4, 20, 30, 24, 45, 20, 6, 230 } )
   CHECKEQ( { CELL2ROWPIXEL( 8 ), CELL2COLPIXEL( 8 ), CELL2COLPIXEL( 14 ), CELL2ROWPIXEL( 42 ) }, { 69, 10, 190, 165 }, "a layout given" )
   // A day name wider than its narrow cell spills beside it, unclipped.
   hDC := MEMDC( 240, 50 )
   TCALDRWNAMEDAYS( hDC, oCal:hFont, 0xFFFFFF, 0xFF0000, .F. )
   nDiff := 0
   FOR nY := 24 TO 44
      FOR nX := 15 TO 22
         IF DCPIXEL( hDC, nX, nY ) != 0xFFFFFF
            nDiff++
         ENDIF
      NEXT
   NEXT
   CHECK( nDiff > 0, "the first day name shows beyond its cell" )
   DELDC( hDC )
   oCal:SetData()
   CHECKEQ( CELL2ROWPIXEL( 8 ), oCal:nTopDays + oCal:nRowSpacing, "the calendar's layout again" )

   // Measuring fills what the font decides and keeps the rest.
   aDims := AClone( oCal:aCellInfo )
   FOR i := 5 TO 8
      aDims[ i ] := 0
   NEXT
   aDims[ 12 ] := aDims[ 13 ] := 0
   _SETDIM( 0, oCal:hFont, aDims )
   CHECKEQ( aDims, oCal:aCellInfo, "_SETDIM measures as the calendar does" )
   oCal:SetDim()
   CHECK( oCal:nCellWidth > 0 .AND. oCal:nMaxCol == oCal:nLeftDays + 7 * oCal:nCellSpacing + oCal:nLeftMargin, "SetDim" )

   // The days of March 2024: five leading ones, 31 March in row 6, column 1.
   nW := oCal:nWidth()
   nH := oCal:nTopDays + 6 * oCal:nRowSpacing
   hDC := MEMDC( nW, nH )
   aRowCol := { 0, 0, 0 }
   TCALDRWDAYS( hDC, oCal:nDayIni, oCal:nLastDay, .F., oCal:nLastDayPrevMonth, oCal:hFont, oCal:nClrBack, ;
                oCal:nClrDayIn, oCal:nClrDayOut, oCal:nClrHoly, aRowCol, oCal:aHoliDays, oCal:lSundays, ;
                oCal:aBoldDays, oCal:hFontBold )
   CHECKEQ( aRowCol, { 5, 6, 1 }, "TCALDRWDAYS fills aRowCol" )
   TCALDRWHEADER( hDC, oCal:hFont, oCal:cMonth, oCal:nClrBack, oCal:nClrMonth )
   TCALDRWNAMEDAYS( hDC, oCal:hFont, oCal:nClrBack, oCal:nClrDays, .F. )
   nCell := oCal:nCell
   CHECKEQ( ACTIVEDAY( hDC, 0, CELL2ROWPIXEL( nCell ), CELL2COLPIXEL( nCell ), oCal:nClrBack, FOCUSED() == oCal:hWnd ), nCell, "the focus box" )
   // What the routines drew is what the calendar shows (the arrows and the frame aside).
   nDiff := 0
   FOR nY := 3 TO nH - 2 STEP 2
      FOR nX := 30 TO oCal:nMaxCol - 26 STEP 2
         IF nY > oCal:nFirstLine .OR. nX < oCal:nMaxCol - 25
            IF nY != oCal:nFirstLine .AND. nY != 43 .AND. DCPIXEL( hDC, nX, nY ) != PIXEL( oCal:hWnd, nX, nY )
               nDiff++
            ENDIF
         ENDIF
      NEXT
   NEXT
   CHECKEQ( nDiff, 0, "the calendar paints through the drawing routines" )
   CHECK( DCPIXEL( hDC, 40, oCal:nTopDays + 1 ) == oCal:nClrBack, "the day area is cleared in the back colour" )
   // The header's arrows as bArrows answers them, filled black where the calendar draws them.
   aCells := Eval( oCal:bArrows )
   CHECKEQ( { Len( aCells ), aCells[ 1 ], aCells[ 3, 2 ], aCells[ 6 ] }, ;
            { 6, { { 12, 11 }, { 16, 15 }, { 16, 7 } }, { oCal:nMaxCol - 21, 10 }, { { 4, 43 }, { oCal:nMaxCol - 4, 43 } } }, ;
            "four triangles and two lines" )
   CHECKEQ( { PIXEL( oCal:hWnd, 15, 11 ), PIXEL( oCal:hWnd, 20, 11 ), PIXEL( oCal:hWnd, oCal:nMaxCol - 17, 9 ) }, { 0, 0, 0 }, "the arrows drawn" )
   // The sunken frame: a shadow line outside, a black one inside, the highlight at the bottom.
   CHECKEQ( { PIXEL( oCal:hWnd, 1, 1 ), PIXEL( oCal:hWnd, nW - 1, oCal:nHeight() - 1 ) }, { 0, 0xFFFFFF }, "the calendar's frame" )
   WND3D( hDC, 10, 10, 30, 60 )
   CHECKEQ( { DCPIXEL( hDC, 11, 11 ), DCPIXEL( hDC, 59, 29 ), DCPIXEL( hDC, 20, 20 ) == 0 }, { 0, 0xFFFFFF, .F. }, "WND3D" )
   CHECK( DCPIXEL( hDC, 10, 10 ) != 0xFFFFFF .AND. DCPIXEL( hDC, 10, 10 ) != 0, "the shadow line" )
   DELDC( hDC )

   // The old box goes to the pane colour, the new one is drawn.
   hDC := MEMDC( nW, nH )
   CHECKEQ( ACTIVEDAY( hDC, 0, CELL2ROWPIXEL( 9 ) + 1, CELL2COLPIXEL( 9 ) + 1, 0xFFFFFF, .F. ), 9, "the box on cell 9" )
   CHECKEQ( DCPIXEL( hDC, CELL2COLPIXEL( 9 ) + 2, CELL2ROWPIXEL( 9 ) ), 0x808080, "drawn in grey without the focus" )
   CHECKEQ( ACTIVEDAY( hDC, 9, CELL2ROWPIXEL( 10 ) + 1, CELL2COLPIXEL( 10 ) + 1, 0xFFFFFF, .F. ), 10, "moved to cell 10" )
   CHECKEQ( DCPIXEL( hDC, CELL2COLPIXEL( 9 ) + 2, CELL2ROWPIXEL( 9 ) ), 0xFFFFFF, "the old box is gone" )
   // The printer's shapes: an ellipse filled with the brush, a box left empty.
   PRNELLIPSE( hDC, 100, 10, 140, 70, "" )
   CAJAVACIA( hDC, 100, 100, 140, 160, "" )
   CHECKEQ( { DCPIXEL( hDC, 40, 120 ), DCPIXEL( hDC, 130, 120 ), DCPIXEL( hDC, 100, 120 ) }, { 0xFFFFFF, 0xFFFFFF, 0 }, ;
            "white brush inside both, the box's border black" )
   DELDC( hDC )

   // Dates, menu items, and printing on a given page.
   CHECKEQ( { oCal:MakeNewDate( 29, 2, 2024 ), oCal:MakeNewDate( 30, 2, 2024 ), oCal:MakeNewDate( "5", "3", "2024" ) }, ;
            { CToD( "29/02/2024" ), CToD( "" ), CToD( "05/03/2024" ) }, "MakeNewDate" )
   oItem := TMenuItem():New( "Enero" )
   oCal:SetPrompt( oItem, "Ene" )
   CHECKEQ( oItem:cPrompt, "Ene", "SetPrompt" )
   oPrn := TWindow():New( 1, 1, 5, 5, "printer" )
   oPrn:hDC := MEMDC( 400, 400 )
   CHECK( oCal:Print( oPrn ), "printed on the page given" )
   nCyan := 0
   lTopClear := .T.
   FOR nY := 0 TO 150
      FOR nX := 0 TO 150 STEP 3
         IF DCPIXEL( oPrn:hDC, nX, nY ) == 0xF5F500
            nCyan++
            IF nY < 8
               lTopClear := .F.
            ENDIF
         ENDIF
      NEXT
   NEXT
   CHECK( nCyan > 50 .AND. lTopClear, "the days in filled ellipses under the names" )
   DELDC( oPrn:hDC )
   // Without a printer given, a job of its own on the default printer, shown in the preview.
   CHECKEQ( oCal:Print(), .T., "printed in a job of its own" )
   hPrev := PREVIEWWINDOW()
   CHECK( hPrev != 0 .AND. ISWINDOW( hPrev ), "... shown in the preview" )
   KEY( 27 )
   PUMP()
   oCal:Display()
   oDlg:End()
   RETURN NIL
