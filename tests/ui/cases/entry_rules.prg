// Entry-field rules: stepping dates and numbers, a read-only field that refuses paste and cut,
// the function-key table, Up in a lone field, a full field moving on, a change block vetoing Tab,
// the bitmap field's F6, ClassName and empty date, and the editing keys of a text field.
FUNCTION Main()
   LOCAL oDlg, dDay := CToD( "31/01/2024" ), nQty := 5, cRead := "fijo      ", cFull := Space( 3 ), cVeto := Space( 5 )
   LOCAL oDay, oQty, oRead, oFull, oVeto, oBmp, dNone, aRan := {}, aSteps, a, i, lVeto := .T.

   Set( 4, "dd/mm/yyyy" )
   aSteps := { { "31/01/2024", 4, 1, "29/02/2024" }, { "29/02/2024", 7, 1, "28/02/2025" }, ;
               { "29/02/2024", 7, -1, "28/02/2023" }, { "31/12/2024", 1, 1, "01/01/2025" }, ;
               { "15/01/2024", 4, -1, "15/12/2023" } }
   CHECKEQ( { LASTDAY( CToD( "10/02/2024" ) ), LASTDAY( CToD( "10/02/2023" ) ), LASTDAY( CToD( "10/04/2023" ) ) }, { 29, 28, 30 }, "LASTDAY" )
   oVx:cFormatoFecha := "dd/mm/yyyy"
   oVx:aKeyFk := { { 113, {|o| AAdd( aRan, "F2 " + o:ClassName() ) } } }

   oDlg := TDialog():New( 2, 2, 20, 60, "Reglas" )
   oDay := TGet():New( 10, 10, {|u| If( u == NIL, dDay, dDay := u ) }, oDlg, 140, 24, , , , , , , , .T. )
   oQty := TGet():New( 40, 10, {|u| If( u == NIL, nQty, nQty := u ) }, oDlg, 140, 24, "999", , , , , , , .T., , , , , , , , , , , .T., , , , {|| 6 } )
   oRead := TGet():New( 70, 10, {|u| If( u == NIL, cRead, cRead := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , , .T. )
   oFull := TGet():New( 100, 10, {|u| If( u == NIL, cFull, cFull := u ) }, oDlg, 140, 24, , , , , , , , .T. )
   oVeto := TGet():New( 130, 10, {|u| If( u == NIL, cVeto, cVeto := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , {|nKey| !( lVeto .AND. nKey == 9 ) } )
   oBmp := TBmpGet():New( 160, 10, {|u| If( u == NIL, dNone, dNone := u ) }, oDlg, 140, 24, "dd/mm/yyyy", , , , , , , .T., , , , , , , , , , , , , , , , "LUPA", , {|o| AAdd( aRan, "accion" ) } )
   oDlg:bKeyDown := {|nKey| AAdd( aRan, "form " + LTrim( Str( nKey ) ) ) }
   oDlg:bStart := {|| Exercise( oDlg, oDay, oQty, oRead, oFull, oVeto, oBmp, aSteps, aRan, @lVeto ) }
   oDlg:Activate()
   CHECKEQ( cRead, "fijo      ", "the read-only value never changed" )
   CHECKEQ( cFull, "abc", "the full field's value" )
   oVx:aKeyFk := NIL
   RETURN NIL

FUNCTION Exercise( oDlg, oDay, oQty, oRead, oFull, oVeto, oBmp, aSteps, aRan, lVeto )
   LOCAL a, i
   PUMP()
   FOR i := 1 TO Len( aSteps )
      a := aSteps[ i ]
      oDay:VarPut( CToD( a[ 1 ] ), .T. )
      oDay:Refresh()
      oDay:oGet:pos := a[ 2 ]
      IF a[ 3 ] > 0
         oDay:Inc()
      ELSE
         oDay:Dec()
      ENDIF
      CHECKEQ( DToC( oDay:Value() ), a[ 4 ], "step " + a[ 1 ] + " at " + LTrim( Str( a[ 2 ] ) ) )
   NEXT
   CHECKEQ( oDay:GetSel(), "12", "the stepped part is selected" )

   // A number steps by its blocks and stops at the maximum.
   oQty:SetFocus()
   PUMP()
   oQty:Inc()
   CHECKEQ( oQty:Value(), 6, "a step up" )
   oQty:Inc()
   CHECKEQ( oQty:Value(), 6, "the maximum holds" )
   // The operators are the field's Inc and Dec; the variable still holds the field.
   oQty--
   CHECKEQ( { ValType( oQty ), oQty:Value() }, { "O", 5 }, "-- steps the field down" )
   CHECK( ( ++oQty ) == oQty, "++ answers the field" )
   CHECKEQ( oQty:Value(), 6, "and steps it up" )

   // Read-only: typing, Ctrl+V and Ctrl+X leave the value; Cut says so.
   oRead:SetFocus()
   PUMP()
   TClipboard():New( 1 ):SetText( "pegado" )
   TYPE( "zz" )
   KEY( 86, 2 )
   oRead:SelectAll()
   BOXANSWER( 1 )
   oRead:Cut()
   CHECKEQ( oRead:oGet:buffer, "fijo      ", "a read-only buffer refuses typing, paste and cut" )

   // The function-key table runs first, and the key goes on to the form.
   oFull:SetFocus()
   PUMP()
   ASize( aRan, 0 )
   KEY( 113 )
   CHECKEQ( aRan, { "F2 TGET", "form 113" }, "aKeyFk and then the form's bKeyDown" )
   ASize( aRan, 0 )
   TYPE( "abc" )
   PUMP()
   PUMP()
   CHECKEQ( FOCUSED(), oVeto:hWnd, "a full field moves on with confirm off" )

   // The change block's veto holds the focus on Tab.
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oVeto:hWnd, "a vetoed Tab stays" )
   lVeto := .F.
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oBmp:hWnd, "an allowed Tab moves" )

   // The bitmap field.
   CHECK( Empty( oBmp:Value() ) .AND. ValType( oBmp:Value() ) == "D", "a NIL value with the date picture is an empty date" )
   CHECKEQ( oBmp:ClassName(), "TGET", "TBmpGet answers TGet's class name" )
   ASize( aRan, 0 )
   CHECK( oBmp:oBmp != NIL, "the field has its button" )
   KEY( 117 )
   CHECKEQ( aRan, { "accion" }, "F6 runs the action and goes no further" )
   ASize( aRan, 0 )
   CLICK( oBmp:oBmp:hWnd, 4, 4 )
   PUMP()
   CHECKEQ( aRan, { "accion" }, "a click on the button runs the action" )
   CHECKEQ( FOCUSED(), oBmp:hWnd, "and the field keeps the focus" )
   SCREENSHOT( oDlg:hWnd, "entry_rules.png" )
   EditKeys( oFull )
   oDlg:End()
   RETURN .F.

// The editing keys on a text field, each case from "uno dos tres" with the caret at the start:
// {case, keys as {key, modifiers}, buffer after, position after}.
FUNCTION EditKeys( oGet )
   LOCAL aCases, a, i, lInsert := Set( 29 )
   aCases := { { "Ctrl+Right goes a word on", { { 39, 2 } }, "uno dos tres", 5 }, ;
               { "Ctrl+Left a word back", { { 39, 2 }, { 39, 2 }, { 37, 2 } }, "uno dos tres", 5 }, ;
               { "Right then Backspace", { { 39, 0 }, { 8, 0 } }, "no dos tres ", 1 }, ;
               { "Delete at the caret", { { 46, 0 } }, "no dos tres ", 1 }, ;
               { "Shift+End selects, Delete removes it", { { 39, 0 }, { 35, 1 }, { 46, 0 } }, "u           ", 2 }, ;
               { "Ctrl+A selects all, Ctrl+X cuts", { { 65, 2 }, { 88, 2 } }, Space( 12 ), 1 }, ;
               { "Ctrl+Z undoes a cut", { { 65, 2 }, { 88, 2 }, { 90, 2 } }, "uno dos tres", 1 } }
   oGet:bSetGet := {|u| If( u == NIL, oGet:Cargo, oGet:Cargo := u ) }
   FOR i := 1 TO Len( aCases )
      a := aCases[ i ]
      oGet:Cargo := "uno dos tres"
      oGet:oGet:block := oGet:bSetGet
      oGet:SetFocus()
      PUMP()
      oGet:Refresh()
      KEY( 36 )
      AEval( a[ 2 ], {|k| KEY( k[ 1 ], k[ 2 ] ) } )
      PUMP()
      CHECKEQ( { oGet:oGet:buffer, oGet:oGet:pos }, { a[ 3 ], a[ 4 ] }, a[ 1 ] )
   NEXT
   KEY( 45 )
   CHECKEQ( Set( 29 ), !lInsert, "Insert toggles the insert mode" )
   KEY( 45 )
   CHECKEQ( TClipboard():New( 1 ):GetText(), "uno dos tres", "the cut text is on the clipboard" )
   RETURN NIL
