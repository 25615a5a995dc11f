// Alt with a letter opens the bar's group while F10 has a set-key of its own (the main window's
// menu builder always binds one): on a window, and on an MDI frame from a field of a focused
// child. F10 itself still runs its set-key.
FUNCTION Main()
   LOCAL oFrame, oChild, aLog := {}

   oFrame := TMdiFrame():New( 0, 0, 479, 639, "Marco", , , , , , .T. )
   MENUBEGIN( .F., .F., oFrame )
      MENUADDITEM( "&Ficheros" )
      MENUBEGIN()
         MENUADDITEM( "&Clientes", , , , {|| AAdd( aLog, "Clientes" ) } )
      MENUEND()
      MENUADDITEM( "&Macros" )
      MENUBEGIN()
         MENUADDITEM( "&Fecha", , , , {|| AAdd( aLog, "Fecha" ) } )
      MENUEND()
   MENUEND()
   oChild := TMdiChild():New( 10, 10, 209, 309, "Clientes", oFrame, , , , , , .T. )
   oFrame:bInit := {|| Exercise( oFrame, oChild, aLog ) }
   oFrame:Activate()
   RETURN NIL

FUNCTION Exercise( oFrame, oChild, aLog )
   LOCAL oField, aCases, aCase, n

   SETKEY( 121, {|| AAdd( aLog, "F10" ) } )
   oFrame:SetFocus()
   PUMP()
   // { what has the focus, the letter, the item the pop-up's letter then runs }
   aCases := { { "the frame", 70, "Clientes" }, { "the frame", 77, "Fecha" } }
   oChild:Activate()
   oField := EDITFIELD( oChild, 10, 10, 120, 24, "campo" )
   AAdd( aCases, { "a field of a child", 70, "Clientes" } )
   FOR n := 1 TO Len( aCases )
      aCase := aCases[ n ]
      IF aCase[ 1 ] == "the frame"
         oFrame:SetFocus()
      ELSE
         oField:SetFocus()
      ENDIF
      PUMP()
      ASize( aLog, 0 )
      KEY( aCase[ 2 ], 4 )
      CHECK( MENUWINDOW() != 0, "Alt+" + Chr( aCase[ 2 ] ) + " from " + aCase[ 1 ] + " opens its group" )
      CHECKEQ( aLog, {}, "F10's set-key did not take Alt+" + Chr( aCase[ 2 ] ) + " from " + aCase[ 1 ] )
      MENUKEY( Asc( Left( aCase[ 3 ], 1 ) ) )
      PUMP()
      CHECKEQ( aLog, { aCase[ 3 ] }, "and its letter runs " + aCase[ 3 ] )
      CHECK( MENUWINDOW() == 0, "which closes the menu" )
   NEXT
   ASize( aLog, 0 )
   oField:SetFocus()
   PUMP()
   KEY( 121 )
   PUMP()
   CHECKEQ( aLog, { "F10" }, "F10 runs its set-key" )
   SETKEY( 121, NIL )
   oFrame:End()
   RETURN NIL
