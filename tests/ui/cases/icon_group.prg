// The icon group with real clicks and keys: a click chooses, a double click and Enter run, the
// arrows move along and between rows and stop at the ends, a missing picture shows the stand-in,
// Del keeps the choice in range, captions are edited in place (F2, a click on the chosen caption;
// Enter keeps, Esc restores, leaving keeps), and the tools window lists its programs in an icon
// group whose captions can be edited, above its message bar.
FUNCTION Main()
   LOCAL oDlg, oGroup, aRun := {}, aChange := {}

   oDlg := TDialog():New( 2, 2, 22, 50, "Iconos" )
   oGroup := TIconGroup():New( 10, 10, 240, 170, oDlg )
   oGroup:Add( "boton.bmp", "Botón", {|o, n| AAdd( aRun, n ) } )
   oGroup:Add( "no_existe.bmp", "Sin dibujo", {|o, n| AAdd( aRun, n ) } )
   oGroup:Add( "", "Un título largo que no cabe", {|o, n| AAdd( aRun, n ) } )
   oGroup:Add( "boton.bmp", "Cuarto", {|o, n| AAdd( aRun, n ), "ran" } )
   oGroup:bChange := {|n| AAdd( aChange, n ) }
   oDlg:bStart := {|| Exercise( oDlg, oGroup, aRun, aChange ) }
   oDlg:Activate()
   CHECKEQ( oDlg:hWnd, 0, "the dialog closed" )
   RETURN NIL

// The middle of an icon's cell, as { x, y }.
STATIC FUNCTION Middle( oGroup, n )
   LOCAL nCols := Int( ( oGroup:nWidth() - 2 - 8 ) / oGroup:nItemWidth )
   RETURN { 4 + ( ( n - 1 ) % nCols ) * oGroup:nItemWidth + Int( oGroup:nItemWidth / 2 ), ;
            4 + Int( ( n - 1 ) / nCols ) * oGroup:nItemHeight + 20 }

FUNCTION Exercise( oDlg, oGroup, aRun, aChange )
   LOCAL aAt, aKeys, i
   PUMP()
   CHECKEQ( { oGroup:Len(), oGroup:nOption, oGroup:GetCaption( 2 ) }, { 4, 1, "Sin dibujo" }, "four icons, the first chosen" )
   CHECKEQ( { oGroup:ItemAt( Middle( oGroup, 3 )[ 2 ], Middle( oGroup, 3 )[ 1 ] ), ;
              oGroup:ItemAt( Middle( oGroup, 4 )[ 2 ], Middle( oGroup, 4 )[ 1 ] ), oGroup:ItemAt( 140, 220 ) }, ;
            { 3, 4, 0 }, "three to a row, the fourth below, nothing in the empty corner" )

   // Pictures: the bitmap's blue corner, the stand-in's grey frame and white page.
   CHECKEQ( PIXEL( oGroup:hWnd, 4 + 22 + 1, 4 + 4 + 1 ), 13122580, "the first icon is the bitmap" )
   CHECKEQ( { PIXEL( oGroup:hWnd, 80 + 22, 4 + 4 ), PIXEL( oGroup:hWnd, 80 + 22 + 16, 4 + 4 + 2 ) }, ;
            { 8421504, 16777215 }, "a missing file shows the stand-in picture" )

   // A click chooses and tells the change block; a second click on the same icon does not.
   aAt := Middle( oGroup, 2 )
   CLICK( oGroup:hWnd, aAt[ 1 ], aAt[ 2 ] )
   CLICK( oGroup:hWnd, aAt[ 1 ], aAt[ 2 ] )
   CHECKEQ( { oGroup:nOption, FOCUSED() == oGroup:hWnd, aChange, aRun }, { 2, .T., { 2 }, {} }, "a click chooses without running" )
   aAt := Middle( oGroup, 3 )
   CLICK( oGroup:hWnd, aAt[ 1 ], aAt[ 2 ], .T. )
   CHECKEQ( { oGroup:nOption, aRun }, { 3, { 3 } }, "a double click chooses and runs" )
   CLICK( oGroup:hWnd, 220, 140, .T. )
   CHECKEQ( { oGroup:nOption, aRun }, { 3, { 3 } }, "a double click on no icon runs nothing" )

   // Keys: { key, the choice after it }, from icon 3.
   aKeys := { { 39, 4 }, { 39, 4 }, { 38, 1 }, { 38, 1 }, { 40, 4 }, { 37, 3 }, { 36, 1 }, { 37, 1 }, { 35, 4 }, { 40, 4 } }
   FOR i := 1 TO Len( aKeys )
      KEY( aKeys[ i, 1 ] )
      CHECKEQ( oGroup:nOption, aKeys[ i, 2 ], "key " + LTrim( Str( i ) ) + ": " + LTrim( Str( aKeys[ i, 1 ] ) ) )
   NEXT
   KEY( 13 )
   CHECKEQ( aRun, { 3, 4 }, "Enter runs the chosen icon" )
   CHECKEQ( oGroup:Run( 1 ), 1, "Run by number answers what the action answers" )
   CHECKEQ( oGroup:Run(), "ran", "and runs the chosen one without a number" )
   CHECKEQ( { oGroup:Run( 9 ), ATail( aRun ) }, { NIL, 4 }, "a number beyond the icons runs nothing" )
   SCREENSHOT( oDlg:hWnd, "icon_group.png" )

   // Removing the chosen last icon moves the choice onto the new last one.
   CHECKEQ( { oGroup:Del( 4 ), oGroup:nOption, oGroup:Len(), oGroup:Del( 7 ) }, { .T., 3, 3, .F. }, "Del" )
   CHECKEQ( { oGroup:SetCaption( 1, "Otro" ), oGroup:GetCaption( 1 ) }, { .T., "Otro" }, "SetCaption" )
   Editing( oDlg, oGroup )
   Tools()
   oDlg:End()
   RETURN NIL

// In-place editing: { how it opens, what is typed, how it ends, the caption after }.
STATIC FUNCTION Editing( oDlg, oGroup )
   LOCAL aCases, a, i, aAt
   oGroup:SetFocus()
   PUMP()
   KEY( 36 )
   KEY( 113 )
   CHECK( oGroup:oEdit == NIL, "a group that is not editable opens no field on F2" )
   oGroup:lEditable := .T.
   aCases := { { "F2", "Año ñandú", 13, "Año ñandú" }, { "F2", "nada", 27, "Año ñandú" }, ;
               { "click", "Último", 0, "Último" } }
   FOR i := 1 TO Len( aCases )
      a := aCases[ i ]
      IF a[ 1 ] == "F2"
         KEY( 113 )
      ELSE
         aAt := Middle( oGroup, 1 )
         CLICK( oGroup:hWnd, aAt[ 1 ], aAt[ 2 ] + 28 )
      ENDIF
      CHECK( oGroup:oEdit != NIL .AND. FOCUSED() == oGroup:oEdit:hWnd, "case " + LTrim( Str( i ) ) + ": the caption field has the focus" )
      IF oGroup:oEdit == NIL
         LOOP
      ENDIF
      TYPE( a[ 2 ] )
      IF i == 1
         SCREENSHOT( oDlg:hWnd, "icon_group_editing.png" )
      ENDIF
      IF a[ 3 ] > 0
         KEY( a[ 3 ] )
      ELSE
         KEY( 9 )
         oGroup:SetFocus()
      ENDIF
      PUMP()
      CHECKEQ( { oGroup:GetCaption( 1 ), oGroup:oEdit, oDlg:hWnd != 0 }, { a[ 4 ], NIL, .T. }, "case " + LTrim( Str( i ) ) + ": the caption after" )
   NEXT
   RETURN NIL

STATIC FUNCTION Tools()
   LOCAL oTools := WNDTOOLS(), oGroup, aClient, aBar, aMsg
   PUMP()
   oGroup := oTools:aControls[ 1 ]
   CHECKEQ( { oGroup:ClassName(), oGroup:Len(), oGroup:GetCaption( 1 ), oGroup:GetCaption( 3 ) }, ;
            { "TICONGROUP", 3, "Calculadora de Windows", "Otras utilidades" }, "the tools window's icon group" )
   // The utilities program is not there: running its icon reports that it did not start.
   oGroup:SetFocus()
   PUMP()
   KEY( 35 )
   CHECKEQ( { oGroup:nOption, oGroup:Run() }, { 3, .F. }, "the last tool, which cannot start" )
   CHECK( oGroup:lEditable .AND. oTools:oMsgBar != NIL, "editable captions and a message bar" )
   CHECK( SCREENRECT( oGroup:hWnd )[ 3 ] <= SCREENRECT( oTools:oMsgBar:hWnd )[ 1 ], "the group stands above the bar" )
   // The bar spans the client area's width and its message stays inside it, once the window has
   // its frame and the client the room that is left.
   aClient := CLIENTAREA( oTools:hWnd )
   aBar := SCREENRECT( oTools:oMsgBar:hWnd )
   aMsg := SCREENRECT( oTools:oMsgBar:oMsg:hWnd )
   CHECKEQ( { aBar[ 2 ], aBar[ 3 ], aBar[ 4 ] }, { aClient[ 2 ], aClient[ 3 ], aClient[ 4 ] }, "the bar fills the client's bottom edge" )
   CHECK( aMsg[ 2 ] > aBar[ 2 ] .AND. aMsg[ 4 ] < aBar[ 4 ] .AND. aMsg[ 1 ] > aBar[ 1 ] .AND. aMsg[ 3 ] < aBar[ 3 ], ;
          "the message lies inside the bar" )
   CHECK( TEXTFITS( oTools:oMsgBar:oMsg:hWnd ), "the whole message shows" )
   SCREENSHOT( oTools:hWnd, "tools_icons.png" )
   oTools:End()
   PUMP()
   RETURN NIL
