// Entry fields with real keys: an upper-case text takes "ñ" and a dead-key "á", a pictured number
// a decimal comma, a date refuses 31/02 and holds the focus, a password takes a paste and never
// holds asterisks; Enter, Tab, Shift+Tab and Up move one stop past a disabled field; a valid block
// that opens MsgErr runs once; OK is refused while the date is bad and Cancel skips its valid block.
FUNCTION Main()
   LOCAL oDlg, oName, oAmount, oDate, oPass, oOther, oOff, oOk, oCancel, aRan := {}, aCount := { 0, 0 }
   LOCAL cName := Space( 12 ), nAmount := 0, dDate := CToD( "" ), cPass := Space( 10 ), cOther := Space( 8 )

   Set( 4, "dd/mm/yyyy" )
   oDlg := TDialog():New( 2, 2, 20, 60, "Entradas" )
   oName := TGet():New( 10, 10, {|u| If( u == NIL, cName, cName := u ) }, oDlg, 140, 24, "@!", , , , , , , .T. )
   oAmount := TGet():New( 40, 10, {|u| If( u == NIL, nAmount, nAmount := u ) }, oDlg, 140, 24, "@E 999,999.99", , , , , , , .T. )
   oDate := TGet():New( 70, 10, {|u| If( u == NIL, dDate, dDate := u ) }, oDlg, 140, 24, , {|| aCount[ 1 ]++, .T. }, , , , , , .T. )
   oPass := TGet():New( 100, 10, {|u| If( u == NIL, cPass, cPass := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , , , .T. )
   oOther := TGet():New( 130, 10, {|u| If( u == NIL, cOther, cOther := u ) }, oDlg, 140, 24, "@!", , , , , , , .T. )
   oOff := TGet():New( 160, 10, {|| "apagado" }, oDlg, 140, 24, , , , , , , , .T. )
   oOff:Disable()
   oOk := TButton():New( 200, 10, 80, 26, "&Aceptar", oDlg, {|| AAdd( aRan, "ok" ), oDlg:End( 1 ) } )
   oCancel := TButton():New( 200, 100, 80, 26, "&Cancelar", oDlg, {|| AAdd( aRan, "cancel" ), oDlg:End( 2 ) }, , .T. )
   oOther:bValid := {|| aCount[ 2 ]++, If( Trim( cOther ) == "NO", ( LATERKEY( 13 ), oOther:MsgErr( "Dato no válido", "Aviso" ), .F. ), .T. ) }
   CHECKEQ( oAmount:cCaption, "      0,00", "the caption is the value through the picture" )
   oDlg:bStart := {|| Exercise( oDlg, oName, oAmount, oDate, oPass, oOther, oOk, oCancel, aRan, aCount ) }
   oDlg:Activate()

   CHECKEQ( cName, "PEÑÁ" + Space( 8 ), "upper case with ñ and a dead-key á" )
   CHECKEQ( nAmount, 1234.5, "a decimal comma" )
   CHECKEQ( dDate, CToD( "29/02/2024" ), "the corrected date" )
   CHECKEQ( cPass, "secr3t    ", "the password holds what was typed and pasted" )
   CHECKEQ( aRan, { "cancel" }, "OK was refused; Cancel ended the dialog" )
   RETURN NIL

FUNCTION Exercise( oDlg, oName, oAmount, oDate, oPass, oOther, oOk, oCancel, aRan, aCount )
   LOCAL aMoves, i, nBefore
   PUMP()
   CHECKEQ( FOCUSED(), oName:hWnd, "the first field has the focus" )
   CHECKEQ( oVx:oGetFocus, oName, "the focused field is published in oVx" )
   TYPE( "peñ" )
   COMPOSE( "á" )
   CHECKEQ( oName:GetText(), "PEÑÁ" + Space( 8 ), "the field shows the buffer" )
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oAmount:hWnd, "Tab moves to the number" )
   CHECK( At( ".", oAmount:GetText() ) == 0, "no thousands separators while editing: " + oAmount:GetText() )
   TYPE( "1234,5" )
   KEY( 9 )
   PUMP()
   CHECKEQ( oAmount:GetText(), "  1.234,50", "the number shows its picture when left" )

   // 31/02 fills the date, which moves on by itself and comes back: the date is invalid.
   CHECKEQ( FOCUSED(), oDate:hWnd, "Tab moves to the date" )
   TYPE( "31022024" )
   PUMP()
   PUMP()
   CHECKEQ( FOCUSED(), oDate:hWnd, "the bad date holds the focus" )
   CHECK( Empty( oDate:Value() ), "and is not assigned" )
   CLICK( oOk:hWnd, 10, 10 )
   PUMP()
   CHECK( Empty( aRan ) .AND. oDlg:hWnd > 0, "OK is refused while the date is bad" )
   CHECKEQ( FOCUSED(), oDate:hWnd, "and the focus is back on the date" )
   TYPE( "29022024" )
   PUMP()
   PUMP()
   CHECKEQ( FOCUSED(), oPass:hWnd, "a good date moves on when full" )
   CHECKEQ( aCount[ 1 ], 1, "the date's valid block ran once, for the good date" )

   // The password: typed and pasted characters, shown as asterisks only.
   TYPE( "se" )
   TClipboard():New( 1 ):SetText( "cr3t" )
   KEY( 86, 2 )
   CHECKEQ( oPass:GetText(), "******", "a password shows asterisks" )
   CHECKEQ( oPass:oGet:buffer, "secr3t    ", "its buffer holds the characters" )

   SCREENSHOT( oDlg:hWnd, "entry_fields.png" )

   // One stop for each key, past the disabled field; a valid block with MsgErr runs once.
   aMoves := { { 13, 0, oOther }, { 9, 1, oPass }, { 38, 0, oDate }, { 40, 0, oPass }, { 13, 0, oOther } }
   FOR i := 1 TO Len( aMoves )
      KEY( aMoves[ i, 1 ], aMoves[ i, 2 ] )
      PUMP()
      CHECKEQ( FOCUSED(), aMoves[ i, 3 ]:hWnd, "move " + LTrim( Str( i ) ) + " goes one stop" )
   NEXT
   nBefore := aCount[ 2 ]
   TYPE( "no" )
   KEY( 9 )
   PUMP()
   PUMP()
   CHECKEQ( FOCUSED(), oOther:hWnd, "a refused field with a MsgErr valid block keeps the focus" )
   CHECKEQ( aCount[ 2 ], nBefore + 1, "the valid block ran once for that Tab" )
   KEY( 36 )
   TYPE( "si" )
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oOk:hWnd, "Tab skips the disabled field" )
   KEY( 9, 1 )
   PUMP()
   CHECKEQ( FOCUSED(), oOther:hWnd, "Shift+Tab comes back past it" )

   // Cancel leaves a bad date without its valid block.
   oDate:SetFocus()
   PUMP()
   TYPE( "3102202" )
   nBefore := aCount[ 1 ]
   CLICK( oCancel:hWnd, 10, 10 )
   PUMP()
   CHECKEQ( aCount[ 1 ], nBefore, "Cancel skips the valid block" )
   RETURN .F.
