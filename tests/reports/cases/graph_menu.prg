// The chart's data and its right-click menu, driven by real clicks: the series kept while a
// selection shows, the pie of {10, 0, 30}, the menu's parts and checks in Spanish and English, a
// single category that cannot be drawn as lines or points, the background picture and the copy.
FUNCTION Main()
   LOCAL oWnd, oGraph

   oWnd := TWindow():New( 0, 0, 340, 420, "Menú", , , , , , .F., .F., , , , "SINGLE", .T., .T., .T., .T., .T. )
   oGraph := TGraph():New( 0, 0, oWnd, 400, 300, , , , , , , , , .T. )
   oWnd:bInit := {|| Exercise( oWnd, oGraph ), oWnd:End() }
   oWnd:Activate()
RETURN NIL

// The menu's items {text, checked} as they show, for the top menu and the sub-menu at nSub
// (from 0); a click on item nItem of the sub-menu (-1: none), and Esc for whatever stays open.
FUNCTION Menu( oGraph, nSub, nItem )
   LOCAL aTop := {}, aSub := {}
   ONMENU( {| h | aTop := MENUTEXTS( h ), CLICKITEM( h, nSub ), CloseMenus() } )
   ONMENU( {| h | aSub := MENUTEXTS( h ), If( nItem >= 0, CLICKITEM( h, nItem ), NIL ) } )
   RCLICK( oGraph:hWnd, 100, 100 )
   PUMP()
RETURN { aTop, aSub }

// Esc for each menu that stays open (an item that could not be chosen leaves it so).
FUNCTION CloseMenus()
   LOCAL n
   FOR n := 1 TO 3
      IF MENUWINDOW() != 0 .AND. ISVISIBLE( MENUWINDOW() )
         MENUKEY( 27 )
      ENDIF
   NEXT
RETURN NIL

FUNCTION ItemTexts( aItems )
   LOCAL aOut := {}
   AEval( aItems, {| a | AAdd( aOut, a[ 1 ] ) } )
RETURN aOut

FUNCTION ItemsChecked( aItems )
   LOCAL aOut := {}
   AEval( aItems, {| a | If( a[ 2 ], AAdd( aOut, a[ 1 ] ), NIL ) } )
RETURN aOut

FUNCTION Exercise( oWnd, oGraph )
   LOCAL aMenu, nPink

   PUMP()
   // The shown and the kept lists.
   CHECKEQ( { oGraph:AddSerie( { 120, 80, 95 }, "Norte", 255 ), oGraph:AddSerie( { 70, -30, 40 }, "Sur", 16711680 ) }, { 1, 2 }, ;
            "AddSerie answers the number of series" )
   CHECKEQ( { oGraph:SetYVals( { "Ene", "Feb", "Mar" } ), oGraph:SetYVals( { "Ene", "Feb", "Mar" } ) }, { {}, { "Ene", "Feb", "Mar" } }, ;
            "SetYVals answers the labels before" )
   CHECKEQ( oGraph:nMax(), 3, "three categories" )
   oGraph:SelPeriod( 2 )
   CHECKEQ( { oGraph:aData, oGraph:aYVals, oGraph:nMax(), Len( oGraph:aSeries ) }, { { { 80 }, { -30 } }, { "Feb" }, 1, 2 }, ;
            "SelPeriod shows one category of every series" )
   // One category: lines and points cannot be chosen.
   aMenu := Menu( oGraph, 1, 1 )
   CHECKEQ( ItemTexts( aMenu[ 1 ] ), { "&Ver", "Gráfica &tipo", "Imagen de &fondo", "&Copiar" }, "the Spanish menu" )
   CHECKEQ( ItemTexts( aMenu[ 2 ] ), { "&Barras", "&Líneas", "&Puntos", "P&ie" }, "the types" )
   CHECKEQ( ItemsChecked( aMenu[ 2 ] ), { "&Barras" }, "the type in force is checked" )
   CHECKEQ( oGraph:nType, 1, "&Líneas is not taken with a single category" )
   aMenu := Menu( oGraph, 1, 2 )
   CHECKEQ( oGraph:nType, 1, "nor &Puntos" )
   oGraph:SelSerie( .T. )
   CHECKEQ( { oGraph:aData, oGraph:aYVals, Len( oGraph:aSeries ) }, { { { 120, 80, 95 }, { 70, -30, 40 } }, { "Ene", "Feb", "Mar" }, 2 }, ;
            "SelSerie(.T.) shows the whole chart again" )
   aMenu := Menu( oGraph, 1, 1 )
   CHECKEQ( oGraph:nType, 2, "with three categories &Líneas is taken" )
   oGraph:SelSerie( 2 )
   CHECKEQ( { oGraph:aSeries, oGraph:aData }, { { { "Sur", 16711680 } }, { { 70, -30, 40 } } }, "SelSerie(2)" )
   oGraph:SelSerie( .F. )
   CHECKEQ( Len( oGraph:aData ), 2, "any logical shows every series" )

   // The view: each item checked as its flag is, and a click turns it over.
   aMenu := Menu( oGraph, 0, 0 )
   CHECKEQ( ItemTexts( aMenu[ 2 ] ), { "&3D", "&Títulos", "Valores en &X", "Etiquetas en &Y", "&Leyendas", "&Valores", ;
                                   "&Rejilla en X", "Re&jilla en Y" }, "the view of a line chart" )
   CHECKEQ( ItemsChecked( aMenu[ 2 ] ), { "&3D", "&Títulos", "Valores en &X", "Etiquetas en &Y", "&Leyendas", "&Rejilla en X", "Re&jilla en Y" }, ;
            "every flag but the values on" )
   CHECK( !oGraph:l3D, "&3D turned the 3-D look off" )
   aMenu := Menu( oGraph, 0, 5 )
   CHECK( oGraph:lViewVal .AND. AScan( ItemsChecked( aMenu[ 2 ] ), "&3D" ) == 0, "&Valores on; &3D shows unchecked" )
   oGraph:nType := 1
   aMenu := Menu( oGraph, 0, 8 )
   CHECK( ATail( ItemTexts( aMenu[ 2 ] ) ) == "&Bordes" .AND. oGraph:lBorders, "bars have &Bordes, and it turns on" )

   // The pie of {10, 0, 30}, one series over its categories: two slices, 90 and 270 degrees.
   oGraph:aSeries := {}
   oGraph:aData := {}
   oGraph:aSTemp := {}
   oGraph:aDTemp := {}
   oGraph:AddSerie( { 10, 0, 30 }, "Uno", 255 )
   oGraph:SetYVals( { "A", "B", "C" } )
   oGraph:lViewVal := .F.
   oGraph:l3D := .F.
   aMenu := Menu( oGraph, 1, 3 )
   CHECKEQ( oGraph:nType, 4, "P&ie" )
   aMenu := Menu( oGraph, 0, -1 )
   CHECKEQ( ItemTexts( aMenu[ 2 ] ), { "&3D", "&Títulos", "&Leyendas", "&Valores" }, "a pie has no axes to show" )
   oGraph:lTitle := .F.
   oGraph:lLegends := .F.
   oGraph:Refresh()
   PUMP()
   SCREENSHOT( oWnd:hWnd, "graph_pie_quarter.png" )
   // The plot is 16 to 283 down and 31 to 383 across; the pie is centred in it.
   CHECKEQ( { PIXEL( oGraph:hWnd, 247, 110 ), PIXEL( oGraph:hWnd, 167, 110 ), PIXEL( oGraph:hWnd, 167, 190 ), PIXEL( oGraph:hWnd, 247, 190 ) }, ;
            { 16744576, 3328050, 3328050, 3328050 }, "the first slice takes the quarter from the top to the right, the third the rest" )
   nPink := 0
   AEval( { 110, 150, 190 }, {| nY | AEval( { 167, 207, 247 }, {| nX | If( PIXEL( oGraph:hWnd, nX, nY ) == 681215, nPink++, NIL ) } ) } )
   CHECKEQ( nPink, 0, "the zero value has no slice" )

   // English, and the background picture.
   oGraph:nLanguage := 1
   CHECK( oGraph:Save2Bmp( "fondo.bmp" ), "a picture to put behind the chart" )
   oGraph:cBitmap := "fondo.bmp"
   aMenu := Menu( oGraph, 2, 1 )
   CHECKEQ( ItemTexts( aMenu[ 1 ] ), { "&View", "Graph &Type", "&Background", "&Copy" }, "the English menu" )
   CHECKEQ( { ItemTexts( aMenu[ 2 ] ), ItemsChecked( aMenu[ 2 ] ) }, { { "&Select", "&Remove" }, { "&Remove" } }, "a picture file: &Remove checked" )
   CHECK( oGraph:cBitmap == NIL, "&Remove clears it" )
   aMenu := Menu( oGraph, 2, -1 )
   CHECKEQ( ItemsChecked( aMenu[ 2 ] ), { "&Select" }, "no picture: &Select checked" )
   oGraph:lSelView := .F.
   oGraph:lSelBack := .F.
   ONMENU( {| h | aMenu := MENUTEXTS( h ), BOXANSWER( 1 ), CLICKITEM( h, 1 ) } )
   RCLICK( oGraph:hWnd, 100, 100 )
   PUMP()
   CHECKEQ( ItemTexts( aMenu ), { "Graph &Type", "&Copy" }, "without the view and the background parts" )
   CHECKEQ( ASize( LASTBOX(), 2 ), { "Graph image on clipboard.", "Info" }, "&Copy says so" )
   oGraph:nLanguage := 2
   BOXANSWER( 1 )
   oGraph:Copy2ClipBoard()
   CHECKEQ( ASize( LASTBOX(), 2 ), { "La imagen ha sido enviada al portapapeles.", "Información" }, "in Spanish" )
   oGraph:lPopUp := .F.
   aMenu := NIL
   RCLICK( oGraph:hWnd, 100, 100 )
   PUMP()
   CHECK( MENUWINDOW() == 0 .OR. !ISVISIBLE( MENUWINDOW() ), "no menu without lPopUp" )
RETURN NIL
