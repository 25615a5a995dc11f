// The chart's functions: the range end that DETMAXVAL rounds to, the sine and cosine by halving,
// the angle brought into a turn with its quadrant, hue and luminance both ways, and the shadows
// and ellipse points that the bars and the pie are drawn with.
FUNCTION Main()
   LOCAL aCases, aGot, i, nQuadrant, oWnd, oGraph

   aCases := { { 0.4, 0.4 }, { 1234, 1250 }, { 99, 100 }, { 120, 125 }, { 30, 30 }, { 101, 125 }, ;
               { 1000, 1000 }, { -60, 60 }, { 0.07, 0.07 }, { 0.123, 0.125 }, { 0, 0 } }
   aGot := {}
   FOR i := 1 TO Len( aCases )
      IF Abs( DETMAXVAL( aCases[ i, 1 ] ) - aCases[ i, 2 ] ) > 0.0000001
         AAdd( aGot, { aCases[ i, 1 ], DETMAXVAL( aCases[ i, 1 ] ) } )
      ENDIF
   NEXT
   CHECKEQ( aGot, {}, "DETMAXVAL rounds up to the next quarter of the highest power of ten" )

   aCases := { { 30, .F., 0.5 }, { 90, .F., 1 }, { 150, .F., 0.5 }, { 210, .F., -0.5 }, { 330, .F., -0.5 }, ;
               { -90, .F., -1 }, { 390, .F., 0.5 }, { 0, .F., 0 }, { PI() / 6, .T., 0.5 } }
   aGot := {}
   FOR i := 1 TO Len( aCases )
      IF Abs( SIN( aCases[ i, 1 ], aCases[ i, 2 ] ) - aCases[ i, 3 ] ) > 0.000001
         AAdd( aGot, { aCases[ i, 1 ], SIN( aCases[ i, 1 ], aCases[ i, 2 ] ) } )
      ENDIF
   NEXT
   CHECKEQ( aGot, {}, "SIN in every quadrant, in degrees and radians" )
   CHECKEQ( { SIN( 45 ), COS( 45 ) }, { 0.707107, 0.707107 }, "rounded to six decimals" )
   CHECKEQ( { COS( 60 ), COS( 120 ), COS( 180 ), COS( 240 ), COS( 300 ), COS( 90 ) }, ;
            { 0.5, -0.5, -1, -0.5, 0.5, 0 }, "COS is negative in quadrants 2 and 3" )
   CHECKEQ( { ANGLE360( 450, .F., @nQuadrant ), nQuadrant }, { 90, 2 }, "ANGLE360 450" )
   CHECKEQ( { ANGLE360( -30, .F., @nQuadrant ), nQuadrant }, { 330, 4 }, "ANGLE360 -30" )
   CHECKEQ( { Round( ANGLE360( PI(), .T., @nQuadrant ), 6 ), nQuadrant }, { 180, 3 }, "ANGLE360 of pi radians" )
   CHECKEQ( { PI(), Round( RADTODEG( PI() ), 6 ), Round( DEGTORAD( 90 ), 6 ), SIGNO( -3 ), SIGNO( 0 ), SIGNO( 2 ) }, ;
            { 3.1415926536, 180, 1.570796, -1, 1, 1 }, "PI, RADTODEG, DEGTORAD, SIGNO" )

   CHECKEQ( { RGB2HSL( 255, 0, 0 ), RGB2HSL( 0, 0, 255 ), RGB2HSL( 255, 255, 255 ), RGB2HSL( 0, 0, 0 ) }, ;
            { { 0, 240, 120 }, { 160, 240, 120 }, { 160, 0, 240 }, { 160, 0, 0 } }, "RGB2HSL on the 0 to 240 scale" )
   CHECKEQ( { HSL2RGB( 0, 240, 120 ), HSL2RGB( 80, 240, 120 ), HSL2RGB( 160, 0, 240 ), HSL2RGB( 240, 240, 120 ) }, ;
            { 255, 65280, 16777215, 255 }, "HSL2RGB answers the colour; the hue wraps at 240" )

   oWnd := TWindow():New( 0, 0, 200, 200, "Funciones" )
   oGraph := TGraph():New( 0, 0, oWnd, 100, 100 )
   CHECKEQ( { oGraph:ClrShadow( 255, 15 ), oGraph:ClrShadow( 0, 15 ), oGraph:ClrShadow( 16777215, 48 ) }, ;
            { 223, 0, HSL2RGB( 160, 0, 192 ) }, "ClrShadow lowers the luminance" )
   CHECKEQ( { oGraph:CountPoint( { 0, 0, 100, 200 }, 0 ), oGraph:CountPoint( { 0, 0, 100, 200 }, 90 ), ;
              oGraph:CountPoint( { 0, 0, 100, 200 }, 180 ), oGraph:CountPoint( { 0, 0, 100, 200 }, 630 ) }, ;
            { { 100, 0 }, { 200, 50 }, { 100, 100 }, { 0, 50 } }, "CountPoint runs clockwise from the top" )
   CHECKEQ( oGraph:CreatePen( 255 ), oGraph:CreatePen( 255 ), "the same colour keeps its pen" )
   i := oGraph:hPen
   oGraph:CreatePen( 65280 )
   CHECK( oGraph:hPen != i .AND. !ISGDIOBJECT( i ) .AND. oGraph:nClr == 65280, "another colour makes a new pen and ends the old" )
   // Drawing on the chart's own context: dotted lines are two pixels drawn and one skipped.
   oGraph:FillRect( 0, 0, 100, 100, 16777215 )
   oGraph:DrawLine( 10, 0, 10, 8, 255, .T. )
   oGraph:DrawLine( 20, 0, 20, 8, 255, .F. )
   aGot := { {}, {} }
   FOR nQuadrant := 0 TO 8
      AAdd( aGot[ 1 ], PIXEL( oGraph:hWnd, nQuadrant, 10 ) == 255 )
      AAdd( aGot[ 2 ], PIXEL( oGraph:hWnd, nQuadrant, 20 ) == 255 )
   NEXT
   CHECKEQ( aGot, { { .T., .T., .F., .T., .T., .F., .T., .T., .F. }, { .T., .T., .T., .T., .T., .T., .T., .T., .T. } }, ;
            "DrawLine dotted and solid" )
   oGraph:Say( 40, 50, "Total", 255, 2, oGraph:nTRight )
   CHECK( oGraph:GetTextWidth( "Total", 2 ) > 10 .AND. oGraph:GetTextWidth( "Total", 1 ) > oGraph:GetTextWidth( "Total", 2 ), ;
          "GetTextWidth in the chart's fonts, the title's the larger" )
   aGot := { .F., .F. }
   FOR nQuadrant := 20 TO 60
      aGot[ 1 ] := aGot[ 1 ] .OR. ( nQuadrant < 50 .AND. PIXEL( oGraph:hWnd, nQuadrant, 46 ) != 16777215 )
      aGot[ 2 ] := aGot[ 2 ] .OR. ( nQuadrant > 51 .AND. PIXEL( oGraph:hWnd, nQuadrant, 46 ) != 16777215 )
   NEXT
   CHECKEQ( aGot, { .T., .F. }, "Say right-aligned ends at its column" )
   aGot := oGraph:aFont
   i := oGraph:hPen
   CHECK( i != 0 .AND. ISGDIOBJECT( i ), "the solid line left its pen in the cache" )
   oGraph:End()
   CHECK( !ISGDIOBJECT( i ) .AND. oGraph:hPen == 0, "End ends the pen" )
   CHECKEQ( AScan( aGot, {| o | ISGDIOBJECT( o:hFont ) } ), 0, "... and the nine fonts" )

   // ReDefine: a chart of a dialog, made with the dialog's window, its percentages in -10.
   oWnd := TDialog():New( 2, 2, 20, 50, "Gráfica" )
   oGraph := TGraph():ReDefine( 101, oWnd, "título", .F., , , , , .T., .F., 4 )
   oWnd:bStart := {|| aGot := { ISWINDOW( oGraph:hWnd ), oGraph:nId, oGraph:cTitle, oGraph:l3D, oGraph:lPopUp, oGraph:lLegends, ;
                                oGraph:nType, oGraph:aFont[ 8 ]:nInpHeight, oGraph:aFont[ 1 ]:nInpHeight }, oWnd:End() }
   oWnd:Activate()
   CHECKEQ( aGot, { .T., 101, "", .F., .T., .F., 4, -10, -15 }, "ReDefine" )
RETURN NIL
