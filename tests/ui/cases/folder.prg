// A folder of three pages in a dialog: controls put on the pages before the dialog opens get
// their windows with it; only the chosen page shows; a click on a tab, Ctrl+PgDn and Ctrl+PgUp
// inside a page and SetOption turn the pages and tell bChange the new and the old option; Tab
// moves within the page.
FUNCTION Main()
   LOCAL oDlg, oFld, oA, oB, oC, oD, aChanges := {}, oWnd

   oDlg := TDialog():New( 0, 0, 299, 399, "Carpeta", , , , , , , , , .T. )
   oFld := TFolder():New( 10, 10, 370, 240, { "&General", "&Datos", "&Notas" }, oDlg, 1, {| n, o | AAdd( aChanges, { n, o } ) } )
   CHECKEQ( Len( oFld:aDialogs ), 3, "a page for each prompt" )
   oA := EDITFIELD( oFld:aDialogs[ 1 ], 10, 10, 120, 24, "a" )
   oB := EDITFIELD( oFld:aDialogs[ 2 ], 10, 10, 120, 24, "b" )
   oC := EDITFIELD( oFld:aDialogs[ 2 ], 40, 10, 120, 24, "c" )
   oD := EDITFIELD( oFld:aDialogs[ 3 ], 10, 10, 120, 24, "d" )
   CHECK( oFld:aDialogs[ 2 ]:hWnd == 0 .AND. oB:hWnd == 0, "before the dialog opens the pages have no window" )
   oDlg:bStart := {|| Exercise( oDlg, oFld, oA, oB, oC, oD, aChanges ) }
   oDlg:Activate()
   CHECKEQ( oFld:hWnd, 0, "the folder ends with its dialog" )

   // A window that gives the focus back to a folder gives it to the folder's current page.
   oWnd := TWindow():New( 0, 0, 299, 399, "Ventana", , , , , , , , , , , , , , , , .T. )
   oFld := TFolder():New( 10, 10, 370, 200, { "&Uno", "&Dos" }, oWnd )
   oA := EDITFIELD( oFld:aDialogs[ 1 ], 10, 10, 120, 24, "en la carpeta" )
   oB := EDITFIELD( oWnd, 240, 10, 120, 24, "fuera" )
   oWnd:bInit := {|| GiveBack( oWnd, oFld, oA, oB ) }
   oWnd:Activate()
   RETURN NIL

FUNCTION GiveBack( oWnd, oFld, oA, oB )
   oB:SetFocus()
   PUMP()
   CHECKEQ( FOCUSED(), oB:hWnd, "a field beside the folder has the focus" )
   oWnd:hCtlFocus := oFld:hWnd
   oWnd:GotFocus()
   PUMP()
   CHECKEQ( FOCUSED(), oA:hWnd, "the focus given back to the folder goes to its page's field" )
   oWnd:End()
   RETURN NIL

FUNCTION Exercise( oDlg, oFld, oA, oB, oC, oD, aChanges )
   LOCAL aTab
   PUMP()
   CHECK( oB:hWnd > 0 .AND. oD:hWnd > 0, "the controls of every page have their windows" )
   CHECK( VISIBLE( oFld:aDialogs[ 1 ]:hWnd ) .AND. !VISIBLE( oFld:aDialogs[ 2 ]:hWnd ), "only the first page shows" )
   CHECKEQ( oFld:aDialogs[ 2 ]:nTop, 26, "a page lies under the tabs" )
   aTab := TABRECT( oFld:oTabs:hWnd, 2 )
   CLICK( oFld:oTabs:hWnd, Int( ( aTab[ 2 ] + aTab[ 4 ] ) / 2 ), Int( ( aTab[ 1 ] + aTab[ 3 ] ) / 2 ) )
   PUMP()
   CHECKEQ( oFld:nOption, 2, "a click on the second tab chooses it" )
   CHECK( VISIBLE( oFld:aDialogs[ 2 ]:hWnd ) .AND. !VISIBLE( oFld:aDialogs[ 1 ]:hWnd ), "and shows its page alone" )
   oB:SetFocus()
   PUMP()
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oC:hWnd, "Tab moves to the next field of the page" )
   KEY( 34, 2 )
   PUMP()
   CHECKEQ( oFld:nOption, 3, "Ctrl+PgDn turns to the next page" )
   CHECKEQ( FOCUSED(), oD:hWnd, "whose first field gets the focus" )
   KEY( 33, 2 )
   PUMP()
   CHECKEQ( oFld:nOption, 2, "Ctrl+PgUp turns back" )
   oFld:SetOption( 1 )
   CHECK( VISIBLE( oFld:aDialogs[ 1 ]:hWnd ) .AND. !VISIBLE( oFld:aDialogs[ 2 ]:hWnd ), "SetOption shows its page" )
   oFld:SetOption( 9 )
   CHECKEQ( oFld:nOption, 1, "an option past the pages does nothing" )
   CHECKEQ( aChanges, { { 2, 1 }, { 3, 2 }, { 2, 3 }, { 1, 2 } }, "bChange had each turn with the new and the old option" )
   oDlg:End()
   RETURN NIL
