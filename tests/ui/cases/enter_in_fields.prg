// Enter in an entry field moves one stop on and then does what Enter does in any control: it runs
// the form's bitmap OK button (id 1), presses its default push button, or reaches the field's own
// bKeyChar; a change block that keeps the focus still lets the form's OK run.
FUNCTION Main()
   LOCAL aForms := { "bitmap ok", "default button", "key block" }, i
   FOR i := 1 TO Len( aForms )
      OneForm( aForms[ i ] )
   NEXT
   RETURN NIL

FUNCTION OneForm( cKind )
   LOCAL oDlg, oA, oB, oC, oOk, cA := Space( 5 ), cB := Space( 5 ), cC := Space( 5 ), aRan := {}, aSeen

   oDlg := TDialog():New( 0, 0, 200, 320, "Intro", , , , , , , , , .T. )
   oA := TGet():New( 10, 10, {|u| If( u == NIL, cA, cA := u ) }, oDlg, 140, 24, , , , , , , , .T. )
   oB := TGet():New( 40, 10, {|u| If( u == NIL, cB, cB := u ) }, oDlg, 140, 24, , , , , , , , .T. )
   oC := TGet():New( 70, 10, {|u| If( u == NIL, cC, cC := u ) }, oDlg, 140, 24, , , , , , , , .T. )
   DO CASE
   CASE cKind == "bitmap ok"
      oOk := TBtnBmp():New( 120, 10, 90, 28, "falta.bmp", "Aceptar", oDlg, {|| AAdd( aRan, "ok" ) } )
      oOk:nId := 1
      oC:bChange := {|nKey| nKey != 13 }
   CASE cKind == "default button"
      oOk := TButton():New( 120, 10, 90, 28, "Aceptar", oDlg, {|| AAdd( aRan, "ok" ) }, .T. )
   OTHERWISE
      oA:bKeyChar := {|nKey| AAdd( aRan, "key " + LTrim( Str( nKey ) ) ), NIL }
   ENDCASE
   oDlg:bStart := {|| PUMP(), KEY( 13 ), PUMP(), aSeen := { FOCUSED() == oB:hWnd, AClone( aRan ) }, ;
      oC:SetFocus(), PUMP(), KEY( 13 ), PUMP(), AAdd( aSeen, FOCUSED() == oC:hWnd ), oDlg:End() }
   oDlg:Activate()
   DO CASE
   CASE cKind == "bitmap ok"
      CHECKEQ( aSeen, { .T., { "ok" }, .T. }, "Enter moves one stop and runs the bitmap OK button" )
      CHECKEQ( aRan, { "ok", "ok" }, "also from a field whose change block keeps the focus" )
   CASE cKind == "default button"
      CHECKEQ( aSeen, { .T., { "ok" }, .F. }, "Enter moves one stop and presses the default button" )
   OTHERWISE
      CHECKEQ( aSeen, { .T., { "key 13" }, .F. }, "Enter moves one stop, not two, and the field's key block sees it" )
   ENDCASE
   RETURN NIL
