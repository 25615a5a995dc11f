// A control given its own text colour still shows greyed while it is disabled: a user sees which
// choices are not offered. Both buttons and labels here are black on white, the shaded buttons
// black on grey.
FUNCTION Main()
   LOCAL oDlg, aOn := {}, aOff := {}, aShaded := {}

   oDlg := TDialog():New( 2, 2, 12, 40, "Colores", , , , , , , , , , , , , 300, 200 )
   AEval( { "Activo", "Inactivo" }, {|c, n| AAdd( aOn, TButton():New( 10 + 40 * ( n - 1 ), 10, 100, 28, c, oDlg ) ) } )
   AEval( { "Activa", "Inactiva" }, {|c, n| AAdd( aOff, TCheckBox():New( 90 + 40 * ( n - 1 ), 10, c, {|| .T. }, oDlg, 120, 24, , , , , , , , .T. ) ) } )
   AEval( { "Sombra", "Apagada" }, {|c, n| AAdd( aShaded, TSButton():New( 10 + 40 * ( n - 1 ), 150, 100, 28, , c, oDlg, , , , , 0, 12632256 ) ) } )
   oDlg:bStart := {|| Exercise( aOn, aOff, aShaded ), oDlg:End() }
   oDlg:Activate()
RETURN NIL

FUNCTION Exercise( aButtons, aChecks, aShaded )
   AEval( aButtons, {|o| o:SetColor( 0, 16777215 ) } )
   AEval( aChecks, {|o| o:SetColor( 0, 16777215 ) } )
   aButtons[ 2 ]:Disable()
   aChecks[ 2 ]:Disable()
   aShaded[ 2 ]:Disable()
   PUMP()
   CHECKEQ( { Dark( aButtons[ 1 ] ) > 0, Dark( aButtons[ 2 ] ) }, { .T., 0 }, "a disabled button's black text shows grey" )
   CHECKEQ( { Dark( aChecks[ 1 ] ) > 0, Dark( aChecks[ 2 ] ) }, { .T., 0 }, "and a disabled check box's" )
   CHECKEQ( { Dark( aShaded[ 1 ] ) > 0, Dark( aShaded[ 2 ] ) }, { .T., 0 }, "and a disabled shaded button's" )
   SCREENSHOT( aButtons[ 1 ]:oWnd:hWnd, "disabled_colours.png" )
RETURN NIL

// Pixels of the control that are nearly black.
FUNCTION Dark( oCtl )
   LOCAL nDark := 0, x, y, n
   FOR y := 2 TO oCtl:nHeight - 3
      FOR x := 2 TO oCtl:nWidth - 3
         n := SHOWN( oCtl:hWnd, x, y )
         IF n % 256 < 60 .AND. Int( n / 256 ) % 256 < 60 .AND. Int( n / 65536 ) < 60
            nDark++
         ENDIF
      NEXT
   NEXT
RETURN nDark
