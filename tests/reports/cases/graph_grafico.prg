// GRAFICO on the private server: the payroll workers of each group as a line chart in the chart
// window, with the demonstration's title, fonts, colours, picture and series; zoomed and moved
// about with real keys, the wheel and a drag; and a payroll with no workers drawn as empty axes.
FUNCTION Main()
   LOCAL oKit, oWnd

   OpenCompany()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("CREATE TABLE empdb.NMTRABAJADOR (CODIGO CHAR(6) PRIMARY KEY, NOMBRE CHAR(30), GRUPO CHAR(4))")
   oKit:Execute("INSERT INTO empdb.NMTRABAJADOR VALUES ('T1', 'Ana', 'ADM'), ('T2', 'Luis', 'ADM'), ('T3', 'Pía', 'ADM'), " + ;
                "('T4', 'Eva', 'OBR'), ('T5', 'Juan', 'VEN'), ('T6', 'Rosa', 'VEN')")
   oKit:End()
   MakePicture()
   // The cases run once the loop of a window of their own runs, so the chart windows share it.
   oWnd := TWindow():New( 0, 0, 100, 100, "Casos" )
   oWnd:bInit := {|| LATER( {|| Run(), oWnd:End() }, 0 ) }
   oWnd:Activate()
RETURN NIL

FUNCTION Run()
   LOCAL oKit
   GRAFICO()
   Exercise()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("DELETE FROM empdb.NMTRABAJADOR")
   oKit:End()
   // The picture only in the bitmap folder: taken from there.
   FRename( "beige2.bmp", "TEMP\beige2.bmp" )
   oVx:cPathBitmaps := "TEMP\"
   GRAFICO()
   NoWorkers()
RETURN NIL

// The demonstration's background: a bitmap of a single beige, written by Python.
FUNCTION MakePicture()
   MemoWrit( "TEMP\fondo.py", "import struct" + Chr( 10 ) + ;
             "w, h = 8, 8" + Chr( 10 ) + ;
             "row = bytes([200, 235, 250]) * w" + Chr( 10 ) + ;
             "pixels = row * h" + Chr( 10 ) + ;
             "head = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)" + Chr( 10 ) + ;
             "info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)" + Chr( 10 ) + ;
             "open('beige2.bmp', 'wb').write(head + info + pixels)" + Chr( 10 ) )
   CHECKEQ( HB_RUN( "python3 TEMP/fondo.py" ), 0, "the picture" )
RETURN NIL

FUNCTION Chart( hWnd )
   LOCAL oWnd := OWNDFROMHWND( hWnd )
RETURN oWnd:aControls[ 1 ]

// How many pixels of the chart show a colour, on every fourth row and column.
FUNCTION Seen( oGraph, nColour )
   LOCAL nX, nY, n := 0
   FOR nY := 0 TO oGraph:nHeight() - 1 STEP 4
      FOR nX := 0 TO oGraph:nWidth() - 1 STEP 4
         IF PIXEL( oGraph:hWnd, nX, nY ) == nColour
            n++
         ENDIF
      NEXT
   NEXT
RETURN n

// The colour of the lowest line across the plot: from the bottom up, the first row on which 31
// pixels about a column of the plot's middle show one colour other than the picture's, the
// control's border's and its pane's.
FUNCTION ZeroLine( oGraph )
   LOCAL nX, nY, nColour, nAt, i
   FOR i := 1 TO 2
      nX := Int( oGraph:nWidth() * IIf( i == 1, 0.4, 0.6 ) )
      FOR nY := oGraph:nHeight() - 1 TO 0 STEP -1
         nColour := PIXEL( oGraph:hWnd, nX, nY )
         IF AScan( { 13167610, 16777215, 15724527 }, nColour ) == 0
            nAt := nX - 15
            WHILE nAt <= nX + 15 .AND. PIXEL( oGraph:hWnd, nAt, nY ) == nColour
               nAt++
            ENDDO
            IF nAt > nX + 15
               RETURN nColour
            ENDIF
         ENDIF
      NEXT
   NEXT
RETURN -1

FUNCTION Exercise()
   LOCAL hWnd, oGraph, oFont, nWidth, nLeft, nTop

   PUMP()
   hWnd := ACTIVEWINDOW()
   CHECKEQ( WINDOWTEXT( hWnd ), "Distribución de Trabajadores por Grupo", "the chart window" )
   oGraph := Chart( hWnd )
   CHECKEQ( { oGraph:ClassName(), oGraph:cTitle, oGraph:lcTitle, oGraph:nType, oGraph:lPopUp, oGraph:cPicture, oGraph:cBitmap, oGraph:lDotted }, ;
            { "TGRAPH", "Trabajadores por Grupo", .F., 2, .T., "999,999", "beige2.bmp", .F. }, "a line chart with its menu, titled at the left" )
   CHECKEQ( { oGraph:aYVals, oGraph:aSeries, oGraph:aData }, ;
            { { "ADM", "OBR", "VEN" }, { { "Grupo 1", 9868950 }, { "Grupo 2", 6604800 } }, { { 3, 1, 2 }, {} } }, ;
            "the workers of each group; the second series has no values" )
   oFont := oGraph:aFont[ 1 ]
   CHECKEQ( { oFont:cFaceName, oFont:lBold, oFont:lItalic, oFont:nInpHeight, oGraph:aFont[ 2 ]:cFaceName, oGraph:aFont[ 3 ]:nInpHeight }, ;
            { "Times New Roman", .T., .T., -18, "Times New Roman", -10 }, "the title's and the axes' fonts" )
   CHECKEQ( { oGraph:nClrT, oGraph:nClrX, oGraph:nClrY, oGraph:nClrZero }, { 3618615, 8388608, 128, 8421504 }, ;
            "their colours: the values' axis blue, the groups' red, the zero line grey" )
   CHECKEQ( OWNDFROMHWND( hWnd ):oFont:cFaceName, "MS Sans Serif", "the window's font" )
   CHECK( Seen( oGraph, 13167610 ) > 500, "the beige picture behind the chart" )
   CHECK( Seen( oGraph, 9868950 ) > 10, "the workers' line drawn" )
   CHECK( Seen( oGraph, 6604800 ) > 0 .AND. Seen( oGraph, 6604800 ) < 10, "Grupo 2 only in the legend" )
   CHECKEQ( ZeroLine( oGraph ), 8421504, "the zero line in its grey" )
   SCREENSHOT( hWnd, "graph_grafico.png" )

   // Zoom and pan.
   nWidth := oGraph:nWidth()
   CHECKEQ( { oGraph:nTop(), oGraph:nLeft(), nWidth }, { 0, 0, CLIENTAREA( hWnd )[ 4 ] - CLIENTAREA( hWnd )[ 2 ] }, "the chart fills the window" )
   FOCUSED() == oGraph:hWnd .OR. oGraph:SetFocus()
   KEY( 107 )
   CHECKEQ( oGraph:nWidth(), Round( nWidth * 1.25, 0 ), "+ zooms in by a quarter" )
   CHECK( oGraph:nLeft() < 0, "about the middle of the window" )
   nLeft := oGraph:nLeft()
   nTop := oGraph:nTop()
   WHEEL( oGraph:hWnd, 10, 10, 1 )
   CHECKEQ( oGraph:nWidth(), Round( nWidth * 1.5625, 0 ), "the wheel zooms in" )
   CHECK( Abs( oGraph:nLeft() - ( nLeft + 10 - 12.5 ) ) <= 1 .AND. Abs( oGraph:nTop() - ( nTop + 10 - 12.5 ) ) <= 1, ;
          "... about the point under the mouse: " + Str( nLeft ) + Str( oGraph:nLeft() ) + Str( nTop ) + Str( oGraph:nTop() ) )
   SCREENSHOT( hWnd, "graph_grafico_zoomed.png" )
   KEY( 36 )
   CHECKEQ( { oGraph:nLeft(), oGraph:nWidth() }, { 0, nWidth }, "Home shows the chart whole" )
   KEY( 39 )
   CHECKEQ( oGraph:nLeft(), 0, "nothing to move when it fits" )
   KEY( 107 )
   KEY( 107 )
   nLeft := oGraph:nLeft()
   KEY( 39 )
   CHECKEQ( oGraph:nLeft(), nLeft - 40, "Right moves the chart to see more of its right" )
   KEY( 37 )
   KEY( 38 )
   CHECKEQ( oGraph:nLeft(), nLeft, "Left moves it back" )
   nLeft := oGraph:nLeft()
   DRAG( oGraph:hWnd, 300, 200, 250, 180 )
   CHECKEQ( oGraph:nLeft(), nLeft - 50, "dragging carries the chart with the mouse" )
   DRAG( oGraph:hWnd, 10, 10, 3000, 10 )
   CHECKEQ( oGraph:nLeft(), 0, "but not past its edge" )
   WHEEL( oGraph:hWnd, 10, 10, -1 )
   WHEEL( oGraph:hWnd, 10, 10, -1 )
   WHEEL( oGraph:hWnd, 10, 10, -1 )
   WHEEL( oGraph:hWnd, 10, 10, -1 )
   CHECKEQ( oGraph:nWidth(), nWidth, "zooming out stops at the whole chart" )
   OWNDFROMHWND( hWnd ):Move( 0, 0, 1700, 1100 )
   PUMP()
   AEval( Array( 20 ), {|| KEY( 107 ) } )
   CHECK( oGraph:nWidth() > nWidth * 2 .AND. oGraph:nWidth() * oGraph:nHeight() <= 16100000, ;
          "zooming in stops before the chart's picture grows past its bound: " + Str( oGraph:nWidth() ) + Str( oGraph:nHeight() ) )
   KEY( 36 )
   KEY( 27 )
   CHECK( !ISWINDOW( hWnd ), "Esc closes the chart window" )
RETURN NIL

// No workers: the chart has no values and draws its axes.
FUNCTION NoWorkers()
   LOCAL hWnd, oGraph
   PUMP()
   hWnd := ACTIVEWINDOW()
   oGraph := Chart( hWnd )
   CHECKEQ( { oGraph:aYVals, oGraph:aData, oGraph:nMax() }, { {}, { {}, {} }, 0 }, "no groups" )
   CHECK( oGraph:cBitmap == "TEMP\beige2.bmp" .AND. Seen( oGraph, 13167610 ) > 500, "the picture from the bitmap folder" )
   // The zero axis lies over the front edge of the 3-D floor, which is black: grey shows that
   // the empty chart drew its axis.
   CHECKEQ( ZeroLine( oGraph ), 8421504, "the zero axis is drawn" )
   SCREENSHOT( hWnd, "graph_grafico_empty.png" )
   OWNDFROMHWND( hWnd ):End()
RETURN NIL

#include "../../forms/cases/common.ch"
