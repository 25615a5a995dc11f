// REDONDEA on the decimal value, under both of its rules: with oVx:lRedondeo off the third decimal
// (after rounding there) is cut; with it on the tenths stay and hundredths above four become five,
// and negative values are cut to tenths.
FUNCTION Main()
   LOCAL aCases, aGot, i

   aCases := { { .F., 12.3449, 12.34 }, { .F., 12.3459, 12.34 }, { .F., 12.3499, 12.35 }, { .F., 0, 0 }, ;
               { .F., -100.456, -100.45 }, { .F., 1.15, 1.15 }, { .F., 2.005, 2 }, { .F., 7, 7 }, ;
               { .T., 12.34, 12.3 }, { .T., 12.341, 12.35 }, { .T., 12.39, 12.35 }, { .T., 12.3, 12.3 }, ;
               { .T., -12.347, -12.3 }, { .T., -100.456, -100.4 }, { .T., 0.05, 0.05 }, { .T., 4.04, 4 } }
   aGot := {}
   FOR i := 1 TO Len( aCases )
      oVx:lRedondeo := aCases[ i, 1 ]
      IF REDONDEA( aCases[ i, 2 ] ) != aCases[ i, 3 ]
         AAdd( aGot, { aCases[ i, 1 ], aCases[ i, 2 ], REDONDEA( aCases[ i, 2 ] ) } )
      ENDIF
   NEXT
   CHECKEQ( aGot, {}, "REDONDEA under each rule" )
   oVx:lRedondeo := .F.
   CHECKEQ( Str( REDONDEA( 12.3 ), 10, 2 ), "     12.30", "two decimals shown" )
RETURN NIL
