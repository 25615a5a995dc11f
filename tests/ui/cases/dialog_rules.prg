// Dialog rules: geometry in text units and in pixels, ids, a false when block, Esc, a valid block
// that opens MsgErr, an error and a Break in a button's block, and open-and-close cycles.
FUNCTION Main()
   LOCAL oDlg, oBtn, oField, nWindows, i, nOpens := 0, aCases, nMsg := 0, oFont, nPool, aPopup, aField, nLevel, aKids

   oDlg := TDialog():New( 1, 2, 10, 40, "Medidas" )
   CHECKEQ( { oDlg:nTop, oDlg:nLeft, oDlg:nBottom, oDlg:nRight }, { 15, 15, 151, 316 }, "text rows and columns" )
   oDlg := TDialog():New( 3, 4, 10, 40, "Pixeles", , , , , , , , , , , , , 300, 200 )
   CHECKEQ( { oDlg:nTop, oDlg:nLeft, oDlg:nBottom, oDlg:nRight }, { 3, 4, 200, 300 }, "a width and height are pixels" )
   oBtn := TButton():New( 10, 10, 80, 24, "Uno", oDlg )
   CHECKEQ( PUTID( 500 ), 500, "PUTID answers the id" )
   CHECK( oBtn:l97Look, "PUTID marks the newest control" )
   CHECKEQ( TButton():New( 40, 10, 80, 24, "Dos", oDlg ):nId, 501, "the counter goes on from PUTID" )

   // A false when block: nResult 2, and nothing opens.
   oDlg := TDialog():New( 2, 2, 8, 30, "Nunca" )
   oDlg:Activate( , , , , , , , , {|| .F. } )
   CHECKEQ( oDlg:nResult, 2, "a false when block gives 2" )
   CHECKEQ( oDlg:hWnd, 0, "and opens nothing" )

   // Esc ends a top-level dialog with 2.
   oDlg := TDialog():New( 2, 2, 8, 30, "Esc" )
   TButton():New( 10, 10, 80, 24, "Nada", oDlg )
   oDlg:bStart := {|| PUMP(), KEY( 27 ) }
   oDlg:Activate()
   CHECKEQ( oDlg:nResult, 2, "Esc ends the dialog with 2" )
   CHECK( oVx:lKeyOn .AND. !oVx:lDialog, "lKeyOn true and lDialog false after End" )

   // A valid block that opens MsgErr runs once; Enter on the pop-up's Ok button ends it.
   oDlg := TDialog():New( 2, 2, 12, 40, "Error" )
   oField := EDITFIELD( oDlg, 10, 10, 120, 24, "malo" )
   EDITFIELD( oDlg, 40, 10, 120, 24, "otro" )
   oField:bValid := {|| nMsg++, LATER( {|| aPopup := SCREENRECT( ACTIVEWINDOW() ), aKids := PopupParts( ACTIVEWINDOW() ), SCREENSHOT( ACTIVEWINDOW(), "error_popup.png" ) }, 50 ), LATERKEY( 13 ), ;
      oField:MsgErr( "Valor no válido", "Aviso" ), .F. }
   oDlg:bStart := {|| PUMP(), aField := SCREENRECT( oField:hWnd ), KEY( 9 ), PUMP(), PUMP(), ;
      CHECKEQ( FOCUSED(), oField:hWnd, "the field keeps the focus" ), oDlg:End() }
   oDlg:Activate()
   CHECKEQ( nMsg, 1, "the valid block with MsgErr ran once" )
   CHECK( ValType( aPopup ) == "A" .AND. Abs( aPopup[ 1 ] - aField[ 3 ] ) <= 2 .AND. Abs( aPopup[ 2 ] - aField[ 2 ] ) <= 2, ;
      "the pop-up stands just under the field" )
   CHECKEQ( aKids, { { "TMULTIGET", "Valor no válido", .T. }, { "TBUTTON", "Ok", .F. } }, "a read-only memo shows the text, over an Ok button" )

   // An error or a Break in a button's block leaves the dialog usable.
   aCases := { {|| 1 / "x" }, {|| Break( "fuera" ) } }
   FOR i := 1 TO Len( aCases )
      oDlg := TDialog():New( 2, 2, 8, 30, "Fallo" )
      oBtn := TButton():New( 10, 10, 80, 24, "Mal", oDlg, aCases[ i ] )
      TButton():New( 10, 100, 80, 24, "Fin", oDlg, {|| oDlg:End( 7 ) } )
      oDlg:bStart := {|| PUMP(), CLICK( oBtn:hWnd, 5, 5 ), PUMP(), KEY( 9 ), KEY( 13 ) }
      oDlg:Activate()
      CHECKEQ( oDlg:nResult, 7, "after a failing block the dialog still answers, case " + LTrim( Str( i ) ) )
   NEXT

   // Open-and-close cycles, half ended from the dialog's own handler, leave the table steady.
   nWindows := NWINDOWS()
   nPool := Len( GETAFONTS() )
   oFont := TFont():New( "Arial", 0, -13 )
   FOR i := 1 TO 200
      oDlg := TDialog():New( 2, 2, 8, 30, "Ciclo", , , , , , , , , , , oFont )
      TSay():New( 10, 10, 100, 20, "Etiqueta", oDlg )
      TButton():New( 40, 10, 80, 24, "Fin", oDlg, {|o| o:oWnd:End() } )
      IF i % 2 == 0
         oDlg:bStart := {|| oDlg:End() }
      ELSE
         oDlg:bStart := {|| PUMP(), KEY( 13 ) }
      ENDIF
      oDlg:Activate()
      IF oDlg:hWnd == 0 .AND. !ISWINDOW( oDlg:aControls[ 2 ]:hWnd )
         nOpens++
      ENDIF
      IF i == 20
         nLevel := HEAPLEVEL()
      ENDIF
   NEXT
   CHECKEQ( nOpens, 200, "every dialog ended with its controls' windows" )
   CHECKEQ( HEAPLEVEL(), nLevel, "the memory level after 200 cycles is the level after 20" )
   CHECKEQ( NWINDOWS(), Max( nWindows, 3 ), "the live-window table stays steady" )
   CHECKEQ( { oFont:nCount, oFont:hFont != 0 }, { 1, .T. }, "the font the dialogs shared is still the caller's" )
   CHECKEQ( Len( GETAFONTS() ), nPool + 1, "and the font pool holds it once" )
   oFont:End()
   CHECKEQ( Len( GETAFONTS() ), nPool, "until its last user ends it" )
   RETURN NIL

// The pop-up's controls: {class, text, read-only} each.
FUNCTION PopupParts( hWnd )
   LOCAL aParts := {}
   AEval( OWNDFROMHWND( hWnd ):aControls, {| o | AAdd( aParts, { o:ClassName(), o:GetText(), o:ClassName() == "TMULTIGET" .AND. o:lReadOnly } ) } )
   RETURN aParts
