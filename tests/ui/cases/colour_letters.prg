// Colours given in the old colour letters: each letter pair read as its foreground and background,
// and a window's Say drawing a text in the pair it is given.
FUNCTION Main()
   LOCAL aCases, aCase, oWnd, i

   // colour text, foreground, background
   aCases := { { "W+/B", 0xFFFFFF, 0x800000 }, ;
               { "N/W", 0x000000, 0xC0C0C0 }, ;
               { "gr+/rb", 0x00FFFF, 0x800080 }, ;
               { "R/BG*", 0x000080, 0xFFFF00 }, ;
               { "N+/G,W/N", 0x808080, 0x008000 }, ;
               { "BG", 0x808000, 0xFFFFFF }, ;
               { "", 0x000000, 0xFFFFFF }, ;
               { "X/Q", 0x000000, 0xFFFFFF } }
   FOR i := 1 TO Len( aCases )
      aCase := aCases[ i ]
      CHECKEQ( NGETFORERGB( aCase[ 1 ] ), aCase[ 2 ], "the foreground of " + aCase[ 1 ] )
      CHECKEQ( NGETBACKRGB( aCase[ 1 ] ), aCase[ 3 ], "the background of " + aCase[ 1 ] )
   NEXT
   CHECKEQ( NGETFORERGB( 12 ), 0, "a number is no colour text" )

   oWnd := TWindow():New( 10, 20, 209, 319, "Colores", , , , , , , , , , , , , , , , .T. )
   oWnd:bInit := {|| PUMP(), oWnd:Say( 0, 0, Space( 6 ), "W+/B" ), ;
                     oWnd:Say( 2, 0, Space( 6 ), "R/GR" ), ;
                     oWnd:Say( 4, 0, Space( 6 ), "N" ), ;
                     PUMP(), ;
                     CHECKEQ( PIXEL( oWnd:hWnd, 3, 3 ), 0x800000, "a pair's background is drawn behind the text" ), ;
                     CHECKEQ( PIXEL( oWnd:hWnd, 3, 3 + 2 * oWnd:nGetChrHeight() ), 0x008080, "each Say takes its own pair" ), ;
                     CHECKEQ( PIXEL( oWnd:hWnd, 3, 3 + 4 * oWnd:nGetChrHeight() ), oWnd:nClrPane, "without a background the window's own stays" ), ;
                     oWnd:End() }
   oWnd:Activate()
RETURN NIL
