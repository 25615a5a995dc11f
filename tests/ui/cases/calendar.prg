// The month calendar with real clicks and keys: its layout for Sunday- and Monday-first weeks, the
// date functions, a click on a grey day, the header's arrows, holidays and special days, Page Down
// keeping the focused cell, the arrow keys, the modal picker and ending like any control.
FUNCTION Main()
   LOCAL oDlg, oCal, dDay, aMadd, i, aSeen := {}

   Set( 4, "dd/mm/yyyy" )
   dDay := CToD( "15/03/2024" )
   aMadd := { { "31/01/2023", 13, "29/02/2024" }, { "31/01/2023", 1, "28/02/2023" }, ;
              { "31/03/2024", -1, "29/02/2024" }, { "15/01/2024", -13, "15/12/2022" }, ;
              { "31/12/2023", 2, "29/02/2024" } }
   FOR i := 1 TO Len( aMadd )
      CHECKEQ( DToC( CAL_MADD( CToD( aMadd[ i, 1 ] ), aMadd[ i, 2 ] ) ), aMadd[ i, 3 ], "CAL_MADD " + aMadd[ i, 1 ] + " " + LTrim( Str( aMadd[ i, 2 ] ) ) )
   NEXT
   CHECKEQ( { DToC( CAL_FDAY( dDay ) ), DToC( CAL_LDAY( dDay ) ), DToC( CAL_LDAY( CToD( "10/12/2024" ) ) ) }, ;
            { "01/03/2024", "01/04/2024", "01/01/2025" }, "CAL_FDAY, and CAL_LDAY as the next month's first" )
   CHECKEQ( Len( SETDAYNAMES() ), 16, "two letters a day and Sunday again" )
   CHECKEQ( Left( SETDAYNAMES(), 4 ), Right( SETDAYNAMES(), 2 ) + SubStr( SETDAYNAMES(), 3, 2 ), "Sunday first and last" )

   oDlg := TDialog():New( 2, 2, 22, 50, "Calendario" )
   oCal := TCal():New( 10, 10, {|u| If( u == NIL, dDay, dDay := u ) }, oDlg, , .T. )
   oCal:bAction := {|o| AAdd( aSeen, DToC( o:dNewDate ) ) }
   oDlg:bStart := {|| Exercise( oDlg, oCal, @dDay, aSeen ) }
   oDlg:Activate()
   CHECKEQ( oDlg:hWnd, 0, "the dialog closed" )
   RETURN NIL

FUNCTION Exercise( oDlg, oCal, dDay, aSeen )
   LOCAL nX, nY, nCell, oMon, dPicked, nWide, oBig
   PUMP()
   // March 2024 starts on a Friday: five leading days, 31 March in row 6, column 1.
   CHECKEQ( oCal:aRowCol, { 5, 6, 1 }, "March 2024 with Sunday-first weeks" )
   CHECKEQ( oCal:cMonth, "Marzo/2024", "the header" )
   CHECKEQ( oCal:nCell, 20, "the focus on 15 March" )
   CHECK( oCal:nWidth() == oCal:nMaxCol, "the calendar is as wide as its layout" )

   // A click on the first grey day gives 25 February and keeps March shown.
   nX := oCal:nLeftDays + Int( oCal:nCellWidth / 2 )
   nY := oCal:nTopDays + Int( oCal:nCellHeight / 2 )
   CLICK( oCal:hWnd, nX, nY )
   CHECKEQ( { DToC( dDay ), oCal:nMonth, aSeen }, { "25/02/2024", 3, { "25/02/2024" } }, "a grey leading day" )
   // The focus box by script: the focus flag first, then the point, by default the last click's.
   CHECKEQ( oCal:ShowFocusDay( .T., nY + oCal:nRowSpacing, nX ), 8, "the day below the click" )
   CHECKEQ( oCal:ShowFocusDay( .T. ), 1, "the day clicked" )
   CHECKEQ( oCal:ShowFocusDay( .T., 1, 1 ), 0, "no day above the grid" )

   // The header's left arrow goes back a month, the right one forward, the top-right a year.
   CLICK( oCal:hWnd, 14, 11 )
   CHECKEQ( oCal:cMonth, "Febrero/2024", "previous month" )
   CLICK( oCal:hWnd, 20, 11 )
   CLICK( oCal:hWnd, 20, 11 )
   CHECKEQ( oCal:cMonth, "Abril/2024", "next month twice" )
   CLICK( oCal:hWnd, oCal:nMaxCol - 17, 8 )
   CHECKEQ( oCal:cMonth, "Abril/2025", "a year forward" )
   CLICK( oCal:hWnd, oCal:nMaxCol - 17, 15 )
   CHECKEQ( oCal:cMonth, "Abril/2024", "a year back" )

   // Holidays: 25 December in any year; a special date as a date only in its own year.
   oCal:SetSpecialDate( { CToD( "10/12/2024" ), { 12, 31 } } )
   oCal:SetMonth( 12 )
   CHECKEQ( { oCal:aHoliDays[ 25 ], oCal:aBoldDays[ 10 ], oCal:aBoldDays[ 31 ] }, { 1, 1, 1 }, "December 2024" )
   SCREENSHOT( oDlg:hWnd, "calendar_december.png" )
   oCal:SetYear( 2025 )
   CHECKEQ( { oCal:aHoliDays[ 25 ], oCal:aBoldDays[ 10 ], oCal:aBoldDays[ 31 ] }, { 1, 0, 1 }, "December 2025" )

   // Page Down on 31 January shows February's last day and keeps the focused cell.
   oCal:SetFocus()
   PUMP()
   oCal:dDate := CToD( "31/01/2024" )
   oCal:UpDate( .T. )
   nCell := oCal:nCell
   KEY( 34 )
   CHECKEQ( { DToC( oCal:dDate ), oCal:nCell }, { "29/02/2024", nCell }, "Page Down on 31 January" )
   // The arrows move the focus a day or a week, into the next month past the grid.
   oCal:dDate := CToD( "30/03/2024" )
   oCal:UpDate( .T. )
   KEY( 39 )
   CHECKEQ( DToC( dDay ), "31/03/2024", "Right" )
   KEY( 40 )
   CHECKEQ( { DToC( dDay ), oCal:nMonth }, { "07/04/2024", 4 }, "Down past the grid shows April" )
   KEY( 37 )
   KEY( 38 )
   CHECKEQ( DToC( dDay ), "30/03/2024", "Left and Up" )

   // Monday-first weeks: September 2024 starts on a Sunday, six leading days.
   oMon := TCal():New( 10, 200, {|| CToD( "10/09/2024" ) }, oDlg, , .T., , , , , , , , .T., , , , , .F. )
   CHECKEQ( { oMon:aRowCol[ 1 ], oMon:nCell, oMon:lModCell }, { 6, 16, .T. }, "Monday-first September 2024" )
   CHECKEQ( oMon:oBtnToday, NIL, "no buttons asked for" )
   // A font given later is the calendar's own use of it: its maker's End leaves it alive, and the
   // calendar grows to its measures.
   nWide := oMon:nMaxCol
   oBig := TFont():New( "Arial", 0, -20, , .T. )
   oMon:SetFont( oBig )
   oBig:End()
   CHECK( oMon:oFont == oBig .AND. oBig:nCount == 1 .AND. ISGDIOBJECT( oMon:hFont ) .AND. oMon:hFont == oBig:hFont, "the calendar keeps the font it was given" )
   CHECK( oMon:nMaxCol > nWide .AND. oMon:nWidth() == oMon:nMaxCol, "and takes its size from it" )
   // A calendar ends like any control.
   oMon:End()
   PUMP()
   CHECK( AScan( oDlg:aControls, {|o| o == oMon } ) == 0, "an ended calendar leaves its dialog" )

   // The modal picker: Right and Enter choose the next day; a second picker is refused.
   LATERKEY( 39 )
   LATERKEY( 13 )
   dPicked := CALENDARIODLG( "AYUDA", CToD( "10/05/2024" ) )
   CHECKEQ( dPicked, CToD( "11/05/2024" ), "the picked date" )
   CHECKEQ( { oVx:lRunCal, oVx:cCal_Topic }, { .F., "AYUDA" }, "the picker closed" )
   oVx:lRunCal := .T.
   CHECKEQ( CALENDARIODLG( , CToD( "10/05/2024" ) ), .F., "a second picker is refused" )
   oVx:lRunCal := .F.
   // A window manager gives the focus back to the dialog a moment after the modal picker closed,
   // and keeps it there against a window opened before then; a clerk's next key comes later.
   nWide := Seconds()
   DO WHILE FOCUSED() == 0 .AND. Seconds() - nWide < 1
      PUMP()
   ENDDO
   // The picker in a window of its own closes on Esc.
   CALENDARIO( "AYUDA", CToD( "10/05/2024" ) )
   PUMP()
   CHECK( oVx:lRunCal, "the window picker is open" )
   KEY( 27 )
   PUMP()
   CHECK( !oVx:lRunCal, "Esc closes it" )
   oDlg:End()
   RETURN NIL
