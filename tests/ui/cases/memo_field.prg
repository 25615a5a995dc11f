// The memo field with real keys: a NIL value shows empty and takes what is typed, Enter breaks the
// line and stays, Tab moves on and writes the text back with CR LF; lines and positions count CR
// LF; a read-only memo refuses typing, pasting and cutting.
FUNCTION Main()
   LOCAL oDlg, oMemo, oView, oNext, cMemo := NIL, cView := "uno" + Chr( 13 ) + Chr( 10 ) + "dos", cNext := Space( 10 )
   LOCAL aChanges := {}

   oDlg := TDialog():New( 2, 2, 20, 60, "Notas" )
   oMemo := TMultiGet():New( 10, 10, {|u| If( PCount() == 0, cMemo, cMemo := u ) }, oDlg, 300, 90, , , , , , .T., , , , , , , , {|| AAdd( aChanges, 1 ), .T. } )
   oView := TMultiGet():New( 110, 10, {|u| If( PCount() == 0, cView, cView := u ) }, oDlg, 300, 60, , , , , , .T., , , , , , .T. )
   oNext := TGet():New( 180, 10, {|u| If( u == NIL, cNext, cNext := u ) }, oDlg, 140, 24, , , , , , , , .T. )
   oDlg:bStart := {|| Exercise( oDlg, oMemo, oView, oNext, aChanges ), oDlg:End() }
   oDlg:Activate()

   CHECKEQ( cMemo, "abcdef" + Chr( 13 ) + Chr( 10 ) + "línea", "the typed text went back into the value with CR LF" )
   CHECKEQ( cView, "uno" + Chr( 13 ) + Chr( 10 ) + "dos", "the read-only value is unchanged" )
   RETURN NIL

FUNCTION Exercise( oDlg, oMemo, oView, oNext, aChanges )
   LOCAL aCases, i
   PUMP()
   CHECKEQ( FOCUSED(), oMemo:hWnd, "the memo has the focus" )
   CHECKEQ( oMemo:GetText(), "", "a NIL value shows an empty text" )
   TYPE( "abcdef" )
   KEY( 13 )
   PUMP()
   CHECKEQ( FOCUSED(), oMemo:hWnd, "Enter stays in the memo" )
   TYPE( "l" )
   COMPOSE( "í" )
   TYPE( "nea" )
   CHECKEQ( oMemo:GetText(), "abcdef" + Chr( 13 ) + Chr( 10 ) + "línea", "Enter broke the line" )
   CHECK( Len( aChanges ) >= 11, "the change block ran for the keys" )

   // Lines and positions count CR LF: { expression, expected }.
   aCases := { ;
      { {|| oMemo:Len() }, 13 }, ;
      { {|| oMemo:GetLineCount() }, 2 }, ;
      { {|| oMemo:GetLine( 2 ) }, "línea" }, ;
      { {|| oMemo:LineIndex( 2 ) }, 8 }, ;
      { {|| oMemo:SetSel( 2, 5 ), oMemo:GetSel() }, "bcd" }, ;
      { {|| oMemo:SetPos( 10 ), { oMemo:GetRow(), oMemo:GetCol() } }, { 2, 2 } }, ;
      { {|| oMemo:GoTo( 1 ), { oMemo:GetRow(), oMemo:GetCol() } }, { 1, 1 } }, ;
      { {|| oMemo:SetSel( 9, 14 ), oMemo:GetSel() }, "línea" } }
   FOR i := 1 TO Len( aCases )
      CHECKEQ( Eval( aCases[ i, 1 ] ), aCases[ i, 2 ], "position case " + LTrim( Str( i ) ) )
   NEXT

   SCREENSHOT( oDlg:hWnd, "memo_field.png" )

   KEY( 9 )
   PUMP()
   PUMP()
   CHECKEQ( FOCUSED(), oNext:hWnd, "Tab moves past the read-only memo to the next field" )

   // Read-only: typing, Ctrl+V and Cut are refused.
   oView:SetFocus()
   PUMP()
   TClipboard():New( 1 ):SetText( "xyz" )
   TYPE( "zz" )
   KEY( 86, 2 )
   CHECKEQ( oView:GetText(), "uno" + Chr( 13 ) + Chr( 10 ) + "dos", "the read-only memo refuses typing and pasting" )
   oView:SetSel( 1, 4 )
   BOXANSWER( 1 )
   oView:Cut()
   CHECKEQ( LASTBOX()[ 1 ], "The get is read only!", "cutting a read-only memo is refused" )
   CHECKEQ( LASTBOX()[ 2 ], "Can't cut", "with its title" )

   // DelLine takes the line and its break; Append adds at the end.
   oMemo:DelLine( 1 )
   CHECKEQ( oMemo:GetText(), "línea", "DelLine cut the first line with its break" )
   oMemo:Append( Chr( 13 ) + Chr( 10 ) + "fin" )
   CHECKEQ( oMemo:GetLineCount(), 2, "Append added a line" )
   oMemo:UnDo()
   oMemo:UnDo()
   CHECKEQ( oMemo:GetText(), "abcdef" + Chr( 13 ) + Chr( 10 ) + "línea", "undo takes both back" )
   RETURN NIL
