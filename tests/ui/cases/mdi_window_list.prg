// The window menu of an MDI frame: the pop-up that SetMenu's nMenuInfo names (counted back from
// the bar's last item) lists the open children after its own items, the active one checked; a
// choice there activates that child, also an iconised one, and runs no item of the menu; the list
// follows the children as they close, and a place that names no pop-up lists nothing.
FUNCTION Main()
   LOCAL oFrame, oOne, oTwo, oMenu, aLog := {}

   oFrame := TMdiFrame():New( 0, 0, 479, 639, "Marco", , , , , , .T. )
   oMenu := MENUBEGIN( .F., .F., oFrame )
      MENUADDITEM( "&Archivo" )
      MENUBEGIN()
         MENUADDITEM( "&Abrir", , , , {|| AAdd( aLog, "Abrir" ) } )
      MENUEND()
      MENUADDITEM( "&Ventana" )
      MENUBEGIN()
         MENUADDITEM( "&Cascada", , , , {|| AAdd( aLog, "Cascada" ) } )
      MENUEND()
      MENUADDITEM( "&Salir", , , , {|| AAdd( aLog, "Salir" ) } )
   MENUEND()
   oFrame:SetMenu( oMenu, 1 )
   CHECKEQ( oFrame:nMenuInfo, 1, "the frame keeps the window menu's place" )
   oOne := TMdiChild():New( 10, 10, 209, 309, "Clientes", oFrame, , , , , , .T. )
   oTwo := TMdiChild():New( 40, 40, 239, 339, "Productos", oFrame, , , , , , .T. )
   oFrame:bInit := {|| Exercise( oFrame, oOne, oTwo, oMenu, aLog ) }
   oFrame:Activate()
   RETURN NIL

FUNCTION Exercise( oFrame, oOne, oTwo, oMenu, aLog )
   LOCAL hBar
   oOne:Activate()
   oTwo:Activate()
   PUMP()
   hBar := MENUBAR( oFrame:hWnd )

   CLICKITEM( hBar, 1 )
   CHECKEQ( MENUTEXTS( MENUWINDOW() ), { { "&Cascada", .F. }, { "", .F. }, { "&1 Clientes", .F. }, { "&2 Productos", .T. } }, ;
            "the window menu lists the children, the active one checked" )
   SCREENSHOT( MENUWINDOW(), "mdi_window_list.png" )
   CLICKITEM( MENUWINDOW(), 2 )
   PUMP()
   CHECK( oFrame:ChildActive() == oOne, "choosing one activates it" )
   CHECKEQ( aLog, {}, "and runs no item of the menu" )

   oOne:Minimize()
   oTwo:Activate()
   PUMP()
   CHECK( High( oOne ) < 100, "the first child is iconised" )
   CLICKITEM( hBar, 1 )
   CHECKEQ( Len( MENUTEXTS( MENUWINDOW() ) ), 4, "an iconised child stays in the list" )
   CLICKITEM( MENUWINDOW(), 2 )
   PUMP()
   CHECK( oFrame:ChildActive() == oOne .AND. High( oOne ) >= 150, "an iconised child comes back" )

   CLICKITEM( hBar, 1 )
   CLICKITEM( MENUWINDOW(), 0 )
   PUMP()
   CHECKEQ( aLog, { "Cascada" }, "the pop-up's own items still run" )

   oTwo:End()
   PUMP()
   CLICKITEM( hBar, 1 )
   CHECKEQ( MENUTEXTS( MENUWINDOW() ), { { "&Cascada", .F. }, { "", .F. }, { "&1 Clientes", .T. } }, ;
            "the list is made afresh as the pop-up opens: a closed child has left it" )
   MENUKEY( 27, 0 )
   MENUKEY( 27, 0 )
   PUMP()

   oFrame:SetMenu( oMenu, 5 )
   CLICKITEM( hBar, 1 )
   CHECKEQ( Len( MENUTEXTS( MENUWINDOW() ) ), 1, "a place with no pop-up lists nothing" )
   MENUKEY( 27, 0 )
   MENUKEY( 27, 0 )
   PUMP()
   oOne:bValid := {|| .T. }
   oFrame:bValid := {|| .T. }
   oFrame:End()
   RETURN NIL

FUNCTION High( oWnd )
   LOCAL aRect := SCREENRECT( oWnd:hWnd )
   RETURN aRect[ 3 ] - aRect[ 1 ]
