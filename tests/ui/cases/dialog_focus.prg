// A modal dialog with three fields and three buttons: Enter, Tab, Shift+Tab and Up each move one
// stop; a false valid block keeps the focus; OK with an invalid field does not end the dialog;
// clicking Cancel skips the valid block; GETCONTROL and oVx:oControl publish the focused field.
FUNCTION Main()
   LOCAL oDlg, oA, oB, oC, oOk, oCancel, nValids := 0, lGood := .T., aRan := {}

   oDlg := TDialog():New( 2, 2, 16, 50, "Campos" )
   oA := EDITFIELD( oDlg, 10, 10, 120, 24, "uno" )
   oB := EDITFIELD( oDlg, 40, 10, 120, 24, "dos" )
   oC := EDITFIELD( oDlg, 70, 10, 120, 24, "tres" )
   oB:bValid := {|| nValids++, lGood }
   oOk := TButton():New( 110, 10, 80, 26, "&Aceptar", oDlg, {|| AAdd( aRan, "ok" ), oDlg:End( 1 ) } )
   oCancel := TButton():New( 110, 100, 80, 26, "&Cancelar", oDlg, {|| AAdd( aRan, "cancel" ), oDlg:End( 2 ) }, , .T. )
   CHECKEQ( oA:nId, 101, "the first control id is 101" )
   CHECKEQ( oB:hWnd, 0, "controls of a dialog not yet activated have no window" )
   oDlg:bStart := {|| Exercise( oDlg, oA, oB, oC, oOk, oCancel, @nValids, @lGood, aRan ) }
   oDlg:Activate()
   CHECKEQ( aRan, { "cancel" }, "only Cancel ended the dialog" )
   CHECKEQ( oDlg:nResult, 2, "Cancel's result" )
   CHECK( oVx:lKeyOn .AND. !oVx:lDialog, "lKeyOn and lDialog after End" )
   CHECKEQ( oDlg:hWnd, 0, "the ended dialog has no window" )
   RETURN NIL

FUNCTION Exercise( oDlg, oA, oB, oC, oOk, oCancel, nValids, lGood, aRan )
   LOCAL aMoves := { { 13, 0, oB }, { 9, 0, oC }, { 9, 1, oB }, { 38, 0, oA }, { 40, 0, oB } }, a, i
   PUMP()
   CHECKEQ( FOCUSED(), oA:hWnd, "the first field has the focus" )
   CHECK( GETCONTROL() == oA .AND. oVx:oControl == oA, "the focused field is published" )
   FOR i := 1 TO Len( aMoves )
      a := aMoves[ i ]
      KEY( a[ 1 ], a[ 2 ] )
      PUMP()
      CHECKEQ( FOCUSED(), a[ 3 ]:hWnd, "key " + LTrim( Str( a[ 1 ] ) ) + "/" + LTrim( Str( a[ 2 ] ) ) + " moves one stop" )
   NEXT
   CHECKEQ( nValids, 2, "the valid block ran each time the field was left" )
   nValids := 0
   lGood := .F.
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oB:hWnd, "a false valid block keeps the focus" )
   CHECKEQ( nValids, 1, "and ran once" )
   nValids := 0
   CLICK( oOk:hWnd, 10, 10 )
   PUMP()
   CHECK( oDlg:hWnd > 0 .AND. Empty( aRan ), "OK with an invalid field does not end the dialog" )
   CHECKEQ( nValids, 1, "the click asked the valid block once" )
   CHECKEQ( FOCUSED(), oB:hWnd, "the invalid field has the focus back" )
   nValids := 0
   CLICK( oCancel:hWnd, 10, 10 )
   PUMP()
   CHECKEQ( nValids, 0, "Cancel skips the valid block" )
   RETURN .F.
