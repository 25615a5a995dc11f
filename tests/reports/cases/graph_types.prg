// Every chart type on the screen, in 3-D and 2-D, each looked at in its screenshot; the bar's
// colour where it stands, the range that {120, -30} makes with its red zero line, and the axes
// that empty, all-zero and all-negative series still get.
FUNCTION Main()
   LOCAL oWnd, oGraph

   oWnd := TWindow():New( 0, 0, 340, 420, "Gráficas", , , , , , .F., .F., , , , "SINGLE", .T., .T., .T., .T., .T. )
   oGraph := TGraph():New( 0, 0, oWnd, 400, 300 )
   oWnd:bInit := {|| Exercise( oWnd, oGraph ), oWnd:End() }
   oWnd:Activate()
RETURN NIL

// The plot of a 400 by 300 chart without titles, legends or labels: {top, left, bottom, right}.
FUNCTION Bare( oGraph )
   oGraph:lTitle := .F.
   oGraph:lLegends := .F.
   oGraph:lxVal := .F.
   oGraph:lyVal := .F.
RETURN { 16, 31, 283, 383 }

FUNCTION Show( oGraph )
   oGraph:Refresh()
   PUMP()
RETURN NIL

// Whether a colour is found on a row between two columns.
FUNCTION OnRow( hWnd, nRow, nFrom, nTo, nColour )
   LOCAL nX
   FOR nX := nFrom TO nTo
      IF PIXEL( hWnd, nX, nRow ) == nColour
         RETURN .T.
      ENDIF
   NEXT
RETURN .F.

// Whether anything but the legend box's white, its border and the pane shows in the five columns
// just inside the box's right border: the widest legend must end before them.
FUNCTION Spills( hWnd, nWidth, nHeight )
   LOCAL nX, nY, nColour
   FOR nY := 2 TO nHeight - 3
      FOR nX := nWidth - 10 TO nWidth - 6
         nColour := PIXEL( hWnd, nX, nY )
         IF AScan( { 16777215, 15724527, 8421504, 12632256 }, nColour ) == 0
            RETURN .T.
         ENDIF
      NEXT
   NEXT
RETURN .F.

FUNCTION Exercise( oWnd, oGraph )
   LOCAL aTypes := { { 1, "bars" }, { 2, "lines" }, { 3, "points" }, { 4, "pie" }, { 5, "mixed" } }
   LOCAL i, j, aPlot, nZero, nRow, aSeen

   PUMP()
   CHECKEQ( { oGraph:l3D, oGraph:nType, oGraph:cPicture, oGraph:nClrBack, oGraph:nClrPane, Len( oGraph:aFont ), oGraph:nLanguage }, ;
            { .T., 1, "999,999.99", 16777215, 15724527, 9, 2 }, "New's defaults" )
   oGraph:cTitle := "Ventas por mes"
   oGraph:cSubTit := "Primer trimestre"
   oGraph:cTitX := "Importe"
   oGraph:cTitY := "Meses"
   oGraph:SetYVals( { "Ene", "Feb", "Mar", "Abr" } )
   oGraph:AddSerie( { 120, 80, 95, 60 }, "Norte", 2631880 )
   oGraph:AddSerie( { 70, -30, 40, 110 }, "Sur", 13130280 )
   oGraph:lViewVal := .T.
   FOR i := 1 TO Len( aTypes )
      FOR j := 1 TO 2
         oGraph:nType := aTypes[ i, 1 ]
         oGraph:l3D := j == 1
         Show( oGraph )
         SCREENSHOT( oWnd:hWnd, "graph_" + aTypes[ i, 2 ] + If( j == 1, "_3d", "_2d" ) + ".png" )
      NEXT
   NEXT
   // The legend box holds its widest row: a long series name, and for a pie of one series the
   // category labels it lists.
   aSeen := {}
   oGraph:lViewVal := .F.
   FOR i := 1 TO 2
      oGraph:nType := 1
      oGraph:aSeries[ 2, 1 ] := IIf( i == 1, "Sur y Occidente", "Sur" )
      Show( oGraph )
      AAdd( aSeen, Spills( oGraph:hWnd, oGraph:nWidth(), oGraph:nHeight() ) )
      IF i == 1
         SCREENSHOT( oWnd:hWnd, "graph_legend_long.png" )
      ENDIF
   NEXT
   oGraph:nType := 4
   oGraph:SetYVals( { "Enero del año pasado", "Feb", "Mar", "Abr" } )
   Show( oGraph )
   AAdd( aSeen, Spills( oGraph:hWnd, oGraph:nWidth(), oGraph:nHeight() ) )
   SCREENSHOT( oWnd:hWnd, "graph_pie_legend_long.png" )
   CHECKEQ( aSeen, { .F., .F., .F. }, "legends end inside their box, the pie's categories too" )
   oGraph:SetYVals( { "Ene", "Feb", "Mar", "Abr" } )
   oGraph:lViewVal := .T.

   oGraph:nPoint := 2
   oGraph:nType := 3
   Show( oGraph )
   SCREENSHOT( oWnd:hWnd, "graph_points_cross.png" )
   oGraph:nPoint := 3
   Show( oGraph )
   SCREENSHOT( oWnd:hWnd, "graph_points_circles.png" )
   oGraph:nPoint := 1

   // One series of one value: the bar stands in the middle of the plot, from the zero line up.
   aPlot := Bare( oGraph )
   oGraph:aSeries := {}
   oGraph:aData := {}
   oGraph:aSTemp := {}
   oGraph:aDTemp := {}
   oGraph:SetYVals( {} )
   oGraph:lViewVal := .F.
   oGraph:AddSerie( { 100 }, "Uno", 40960 )
   oGraph:nType := 1
   oGraph:l3D := .F.
   Show( oGraph )
   CHECKEQ( { PIXEL( oGraph:hWnd, 207, 150 ), PIXEL( oGraph:hWnd, 207, 40 ), PIXEL( oGraph:hWnd, 207, 270 ) }, ;
            { 40960, 40960, 40960 }, "the bar's colour where it stands, full height" )
   CHECKEQ( PIXEL( oGraph:hWnd, 60, 150 ), 16777215, "beside it the plot's back colour" )
   oGraph:l3D := .T.
   Show( oGraph )
   CHECK( PIXEL( oGraph:hWnd, 207, 150 ) == 40960, "the 3-D bar's front face" )
   SCREENSHOT( oWnd:hWnd, "graph_one_bar_3d.png" )

   // {120, -30}: 125 up and 30 down, 155 in all, and a red zero line in 2-D.
   oGraph:l3D := .F.
   oGraph:aData[ 1 ] := { 120, -30 }
   oGraph:aDTemp[ 1 ] := oGraph:aData[ 1 ]
   Show( oGraph )
   nZero := aPlot[ 3 ] - Round( 30 * ( aPlot[ 3 ] - aPlot[ 1 ] ) / 155, 0 )
   CHECK( OnRow( oGraph:hWnd, nZero, 40, 60, 255 ), "the zero line is red where 125 + 30 put it" )
   CHECK( !OnRow( oGraph:hWnd, nZero - 4, 40, 60, 255 ) .AND. !OnRow( oGraph:hWnd, nZero + 4, 40, 60, 255 ), "... and only there" )
   SCREENSHOT( oWnd:hWnd, "graph_negative_2d.png" )
   oGraph:l3D := .T.
   Show( oGraph )
   CHECK( OnRow( oGraph:hWnd, nZero, 40, 60, 8421504 ) .AND. !OnRow( oGraph:hWnd, nZero, 40, 60, 255 ), "in 3-D it is grey" )
   oGraph:l3D := .F.
   oGraph:aData[ 1 ] := { 120, 30 }
   Show( oGraph )
   CHECK( OnRow( oGraph:hWnd, aPlot[ 3 ], 40, 60, 0 ), "only positive values: a black zero line at the bottom" )

   // The mend: no values, only zeros or only negative ones still draw their axes, and steps.
   aSeen := { { {}, "no values" }, { { 0, 0, 0 }, "zeros" } }
   FOR i := 1 TO Len( aSeen )
      oGraph:aData[ 1 ] := aSeen[ i, 1 ]
      Show( oGraph )
      CHECK( OnRow( oGraph:hWnd, aPlot[ 3 ], 40, 60, 0 ), "empty axes for " + aSeen[ i, 2 ] )
   NEXT
   SCREENSHOT( oWnd:hWnd, "graph_all_zero.png" )
   oGraph:aData[ 1 ] := { -40, -20 }
   Show( oGraph )
   CHECK( OnRow( oGraph:hWnd, aPlot[ 1 ], 40, 60, 0 ), "all negative: the zero line at the top" )
   aSeen := {}
   FOR nRow := 1 TO 3
      AAdd( aSeen, OnRow( oGraph:hWnd, aPlot[ 1 ] + Round( nRow * ( aPlot[ 3 ] - aPlot[ 1 ] ) / 4, 0 ), 100, 120, 8421504 ) )
   NEXT
   CHECKEQ( aSeen, { .T., .T., .T. }, "grid lines at the steps of 10 below zero" )
   CHECK( PIXEL( oGraph:hWnd, 148, aPlot[ 1 ] + 100 ) == 40960, "the bars hang from the zero line" )
   SCREENSHOT( oWnd:hWnd, "graph_all_negative.png" )
RETURN NIL
