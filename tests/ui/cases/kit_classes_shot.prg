// The kit's own classes together, for a look: a frame with a button bar and a message bar with
// clock and date, two children tiled side by side, and a folder of three pages in one of them.
FUNCTION Main()
   LOCAL oFrame := TMdiFrame():New( 0, 0, 559, 899, "Brivant", , , , , , .T. )
   oFrame:bInit := {|| Build( oFrame ) }
   oFrame:Activate()
   RETURN NIL

FUNCTION Build( oFrame )
   LOCAL oBar, oMsg, oOne, oTwo, oFld, oList, nOpt := 1, cItem := "Dos"
   oBar := TBar():New( oFrame, 38, 38, .T. )
   TBtnBmp():NewBar( "boton.bmp", "Nuevo", "Nuevo", oBar )
   TBtnBmp():NewBar( "falta.bmp", "Abrir", "Abrir", oBar )
   TXButton():NewBar( "boton.bmp", "Salir", "Salir", oBar, , , .T. )
   oMsg := TMsgBar():New( oFrame, "Listo", .F., .T., .T., .T. )
   TMsgItem():New( oMsg, "EMPRESA", 140 )
   oOne := TMdiChild():New( 0, 0, 300, 400, "Ficha", oFrame, , , , , , .T. )
   oFld := TFolder():New( 10, 10, 400, 300, { "&General", "&Datos", "&Notas" }, oOne )
   EDITFIELD( oFld:aDialogs[ 1 ], 10, 10, 160, 24, "Nombre" )
   TGroup():New( 45, 10, 150, 200, "Tipo", oFld:aDialogs[ 1 ] )
   TRadMenu():New( 65, 20, { "&Cliente", "&Proveedor", "&Otro" }, {| n | iif( n == NIL, nOpt, nOpt := n ) }, oFld:aDialogs[ 1 ], 150, 24 )
   TSTSay():New( 160, 10, 190, 19, "Datos fiscales", oFld:aDialogs[ 1 ], 0, 12632256 )
   TBitmap():New( 10, 220, 0, 0, "boton.bmp", oFld:aDialogs[ 1 ] )
   TSButton():New( 200, 10, 90, 28, , "Sombra", oFld:aDialogs[ 1 ], , , , , 0, 12632256 )
   TXButton():New( 200, 110, 90, 28, "falta.bmp", "Plano", oFld:aDialogs[ 1 ] )
   oOne:Activate()
   oTwo := TMdiChild():New( 0, 0, 300, 400, "Lista", oFrame, , , , , , .T. )
   TSBar():New( 5, 5, 300, 24, "Banda sombreada", oTwo )
   TSLines():New( 35, 5, 300, .F., oTwo )
   oList := TListBox():New( 45, 5, 200, 120, {| c | iif( c == NIL, cItem, cItem := c ) }, { "Uno", "Dos", "Tres" }, oTwo )
   oTwo:Activate()
   oFrame:Tile( .T. )
   PUMP()
   CHECK( SCREENSHOT( oFrame:hWnd, "kit_classes.png" ), "the screenshot is written" )
   oFrame:End()
   RETURN NIL
