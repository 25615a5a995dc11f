// The plain menus with real clicks and keys: a bar built by MENUBEGIN/MENUADDITEM/MENUEND, its
// pop-up opened by a click and by Alt+letter, a when block that greys an item and stops its
// accelerator, a pop-up shown by Activate, the select messages, a Break in an action, and the
// system menu on Alt+Space, of a window and of a dialog.
FUNCTION Main()
   LOCAL oWnd, oBar, aLog := {}, aSel := {}, lAllow := .F.

   Dialog()

   oWnd := TWindow():New( 10, 10, 309, 409, "Menús", , , , , , , , , , , , , , , , .T. )
   oBar := MENUBEGIN( .F., .F., oWnd )
      MENUADDITEM( "&Archivo" )
      MENUBEGIN()
         MENUADDITEM( "&Abrir", "Abre un fichero", , , {| o | AAdd( aLog, o:cPrompt ) } )
         MENUADDITEM( "&Cerrar", "Cierra", , , {|| AAdd( aLog, "Cerrar" ) }, , 87, 8, , , {|| lAllow } )
         MENUADDITEM()
         MENUADDITEM( "&Marcar", , .T., , {| o | o:SetCheck( !o:lChecked ) } )
         MENUADDITEM( "&Romper", , , , {|| Break( NIL ) } )
      MENUEND()
      MENUADDITEM( "A&yuda", , , , {|| AAdd( aLog, "Ayuda" ) } )
   MENUEND()
   CHECK( oWnd:oMenu == oBar, "the top level becomes the window's bar" )
   oWnd:bMenuSelect := {| o | iif( o == NIL, NIL, AAdd( aSel, o:cPrompt ) ) }
   oWnd:bInit := {|| Exercise( oWnd, oBar, aLog, aSel, @lAllow ) }
   oWnd:bValid := {|| .T. }
   oWnd:Activate()
   RETURN NIL

FUNCTION Exercise( oWnd, oBar, aLog, aSel, lAllow )
   LOCAL hBar, hPop, oPop, oChosen, aRect, oSys, oDlg

   PUMP()
   hBar := MENUBAR( oWnd:hWnd )
   CHECK( hBar != 0, "the window shows a bar" )
   aRect := MENUITEMRECT( hBar, 0 )
   CHECK( aRect[ 3 ] > aRect[ 1 ] .AND. aRect[ 4 ] > aRect[ 2 ], "its first item has a place" )

   // A click on the bar opens the pop-up; the when block greys "Cerrar" as it opens.
   CLICKITEM( hBar, 0 )
   hPop := MENUWINDOW()
   CHECK( hPop != 0, "the click opens the pop-up" )
   CLICKITEM( hPop, 1 )
   CHECK( MENUWINDOW() == hPop, "a click on a greyed item leaves the menu open" )
   CLICKITEM( hPop, 0 )
   PUMP()
   CHECK( MENUWINDOW() == 0, "choosing closes the menu" )
   CHECKEQ( aLog, { "&Abrir" }, "the chosen item's action ran once, with the item" )
   CHECK( AScan( aSel, "&Archivo" ) > 0 .AND. AScan( aSel, "&Abrir" ) > 0, "the selection reached bMenuSelect" )
   CHECK( AScan( aLog, "Cerrar" ) == 0, "the greyed item did not run" )
   CHECK( oWnd:oMItemSelect == NIL, "closing the menu clears the selected item" )

   // Its accelerator (Ctrl+W) does nothing while the item is greyed, and works once it is not.
   ASize( aLog, 0 )
   KEY( 87, 2 )
   PUMP()
   CHECKEQ( aLog, {}, "the accelerator of a greyed item is ignored" )
   lAllow := .T.
   oWnd:bLostFocus := {|| AAdd( aLog, "lost focus" ) }
   KEY( 65, 4 )
   CHECK( MENUWINDOW() != 0, "Alt+A opens the pop-up of &Archivo" )
   MENUKEY( 27 )
   CHECK( MENUWINDOW() == 0, "Esc closes it" )
   CHECKEQ( aLog, {}, "the window kept the focus while its menu was open" )
   oWnd:bLostFocus := NIL
   KEY( 87, 2 )
   PUMP()
   CHECKEQ( aLog, { "Cerrar" }, "once enabled, Ctrl+W runs the item" )

   // A Break out of an action ends that command only: the menu goes on working.
   ASize( aLog, 0 )
   KEY( 65, 4 )
   MENUKEY( 82 )
   PUMP()
   KEY( 87, 2 )
   PUMP()
   CHECKEQ( aLog, { "Cerrar" }, "after a Break the next command runs" )

   // Letters in an open menu choose the item with that letter.
   ASize( aLog, 0 )
   KEY( 65, 4 )
   MENUKEY( 77 )
   PUMP()
   CHECK( !oBar:GetMenuItem( oBar:aItems[ 1 ]:bAction:aItems[ 4 ]:nId ):lChecked, "M toggled the check mark" )
   CHECK( MENUWINDOW() == 0, "and closed the menu" )

   // A bar item without a pop-up runs at once, on a click or reached by the keyboard.
   CLICKITEM( hBar, 1 )
   PUMP()
   CHECK( AScan( aLog, "Ayuda" ) > 0, "a bar item's action runs on a click" )
   ASize( aLog, 0 )
   KEY( 65, 4 )
   MENUKEY( 39 )
   CHECK( MENUWINDOW() == 0, "Right from the pop-up moves to the bar's next item" )
   MENUKEY( 13 )
   PUMP()
   CHECKEQ( aLog, { "Ayuda" }, "Enter there runs it" )

   // A pop-up shown at a point waits for the choice and runs the item afterwards.
   ASize( aLog, 0 )
   oPop := MENUBEGIN( .T. )
      MENUADDITEM( "&Uno", , , , {|| AAdd( aLog, "Uno" ) } )
      MENUADDITEM( "&Dos", , , , {|| AAdd( aLog, "Dos" ) } )
   MENUEND()
   ONMENU( {| h | AAdd( aLog, "shown" ), CLICKITEM( h, 1 ) } )
   oChosen := oPop:Activate( 20, 20, oWnd )
   CHECKEQ( aLog, { "shown", "Dos" }, "the pop-up ran the chosen item once" )
   CHECK( oChosen != NIL .AND. oChosen:cPrompt == "&Dos", "Activate answers the item" )
   ONMENU( {| h | MENUKEY( 27 ) } )
   CHECK( oPop:Activate( 20, 20, oWnd ) == NIL, "Esc chooses nothing" )

   // The system menu: an item of our own, and Close, on Alt+Space.
   ASize( aLog, 0 )
   oSys := TMenu():NewSys( oWnd )
   oSys:Add( TMenuItem():New( "&Propio", , , , {|| AAdd( aLog, "propio" ) } ) )
   KEY( 32, 4 )
   hPop := MENUWINDOW()
   CHECK( hPop != 0, "Alt+Space opens the system menu" )
   CLICKITEM( hPop, Len( oSys:aItems ) + 6 )
   PUMP()
   CHECKEQ( aLog, { "propio" }, "an item added to the system menu runs" )
   KEY( 32, 4 )
   MENUKEY( 67 )
   PUMP()
   CHECK( oWnd:hWnd == 0, "Close on the system menu ends the window" )
   RETURN NIL

// A top-level dialog has a system menu of its own: Move and Close, on Alt+Space.
FUNCTION Dialog()
   LOCAL oDlg, aLog := {}

   oDlg := TWindow()
   oDlg:nClrPane := 16777215
   oDlg:Create( "#32770", "Diálogo", 2160590848, 10, 10, 200, 300 )  // popup, caption, system menu
   oDlg:bValid := {|| AAdd( aLog, "valid" ), .T. }
   oDlg:Show()
   oDlg:SetFocus()
   PUMP()
   KEY( 32, 4 )
   CHECK( MENUWINDOW() != 0, "Alt+Space opens the dialog's system menu" )
   CHECKEQ( MENUITEMRECT( MENUWINDOW(), 3 ), { 0, 0, 0, 0 }, "with Move, a separator and Close only" )
   MENUKEY( 67 )
   PUMP()
   CHECK( oDlg:hWnd == 0, "its Close ends the dialog" )
   CHECKEQ( aLog, { "valid" }, "through its valid block" )
   RETURN NIL
