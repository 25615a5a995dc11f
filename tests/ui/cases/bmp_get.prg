// The bitmap field's button: a borderless button of the picture's size at the right edge (the
// picture given as a file or as a resource name), at the left of a right-aligned field, a small
// "..." button when no picture reads (a script's path, backslashes and letter case and all, does
// read); a click runs the action; a disabled field greys it.
FUNCTION Main()
   LOCAL oDlg, aFields := {}, aRan := {}, cA := Space( 10 ), cB := Space( 10 ), cC := Space( 10 ), cD := Space( 10 ), cE := Space( 10 )
   oDlg := TDialog():New( 2, 2, 18, 50, "Botón" )
   AAdd( aFields, TBmpGet():New( 10, 10, {|u| If( u == NIL, cA, cA := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , , , , , , , , , , , , "boton.bmp", {|o| AAdd( aRan, "a" ) } ) )
   AAdd( aFields, TBmpGet():New( 40, 10, {|u| If( u == NIL, cB, cB := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , , , , , , , , , , , "boton.bmp", , {|o| AAdd( aRan, "b" ) } ) )
   AAdd( aFields, TBmpGet():New( 70, 10, {|u| If( u == NIL, cC, cC := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , .T., , , , , , , , , , , , "boton.bmp", {|o| AAdd( aRan, "c" ) } ) )
   AAdd( aFields, TBmpGet():New( 100, 10, {|u| If( u == NIL, cD, cD := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , , , , , , , , , , , "LUPA", , {|o| AAdd( aRan, "d" ) } ) )
   AAdd( aFields, TBmpGet():New( 130, 10, {|u| If( u == NIL, cE, cE := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , , , , , , , , , , , , ".\BOTON.BMP", {|o| AAdd( aRan, "e" ) } ) )
   oDlg:bStart := {|| Exercise( oDlg, aFields, aRan ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

FUNCTION Exercise( oDlg, aFields, aRan )
   LOCAL aCases, a, i, oB, aField, aButton
   PUMP()
   // { field, picture, the button's size (0: none read), its distance from the right edge (-1: left) }
   aCases := { { 1, .T., 20, 5 }, { 2, .T., 20, 5 }, { 3, .T., 20, -1 }, { 4, .F., 0, 5 }, { 5, .T., 20, 5 } }
   FOR i := 1 TO Len( aCases )
      a := aCases[ i ]
      oB := aFields[ a[ 1 ] ]:oBmp
      aField := SCREENRECT( aFields[ a[ 1 ] ]:hWnd )
      aButton := SCREENRECT( oB:hWnd )
      IF a[ 3 ] > 0
         CHECKEQ( { aButton[ 4 ] - aButton[ 2 ], aButton[ 3 ] - aButton[ 1 ] }, { a[ 3 ], a[ 3 ] }, "field " + LTrim( Str( i ) ) + ": the picture's size" )
      ELSE
         CHECKEQ( oB:cCaption, "...", "field " + LTrim( Str( i ) ) + ": without a picture the button shows dots" )
      ENDIF
      IF a[ 4 ] < 0
         CHECK( aButton[ 2 ] - aField[ 2 ] <= 4, "field " + LTrim( Str( i ) ) + ": at the left of a right-aligned field" )
      ELSE
         CHECK( aField[ 4 ] - aButton[ 4 ] >= a[ 4 ] .AND. aField[ 4 ] - aButton[ 4 ] <= a[ 4 ] + 3, "field " + LTrim( Str( i ) ) + ": at the right edge" )
      ENDIF
      CLICK( oB:hWnd, 4, 4 )
      CHECKEQ( ATail( aRan ), { "a", "b", "c", "d", "e" }[ i ], "field " + LTrim( Str( i ) ) + ": a click runs the action" )
      CHECKEQ( FOCUSED(), aFields[ a[ 1 ] ]:hWnd, "field " + LTrim( Str( i ) ) + ": the field has the focus" )
   NEXT
   SCREENSHOT( oDlg:hWnd, "bmp_get.png" )
   aFields[ 1 ]:Disable()
   PUMP()
   CHECK( !ENABLED( aFields[ 1 ]:oBmp:hWnd ), "a disabled field's button takes no clicks" )
   SCREENSHOT( oDlg:hWnd, "bmp_get_disabled.png" )
   aFields[ 1 ]:Enable()
   // Resized, the field keeps its button at the same distance from the right edge.
   aFields[ 2 ]:Move( 40, 10, 200, 24 )
   PUMP()
   CHECK( SCREENRECT( aFields[ 2 ]:hWnd )[ 4 ] - SCREENRECT( aFields[ 2 ]:oBmp:hWnd )[ 4 ] <= 8, "the button follows a wider field" )
   ComboPictures( oDlg )
   Cursors( oDlg, aFields[ 1 ] )
   RETURN NIL

// The button shows the cursor given, a cursor object or a cursor's number, else the hand.
STATIC FUNCTION Cursors( oDlg, oPlain )
   LOCAL cF := Space( 10 ), cG := Space( 10 ), oObject, oNumber
   oObject := TBmpGet():New( 220, 10, {|u| If( u == NIL, cF, cF := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , , , , , , , , , , , , "boton.bmp", {|| NIL }, TCursor():New( "CROSS" ) )
   oNumber := TBmpGet():New( 220, 160, {|u| If( u == NIL, cG, cG := u ) }, oDlg, 140, 24, , , , , , , , .T., , , , , , , , , , , , , , , , , "boton.bmp", {|| NIL }, 32514 )
   CHECKEQ( { CURSORSHAPE( oPlain:oBmp:hWnd ), CURSORSHAPE( oObject:oBmp:hWnd ), CURSORSHAPE( oNumber:oBmp:hWnd ) }, { 32649, 32515, 32514 }, ;
      "the hand, a cursor object's shape, a cursor's number" )
   RETURN NIL

// A combo's pictures are read the same way: a resource's name is the installation's file of that
// name and ".bmp", and the first picture read gives the items' picture size.
STATIC FUNCTION ComboPictures( oDlg )
   LOCAL oCombo, cPick := "Uno"
   oCombo := TComboBox():New( 190, 10, {|u| If( u == NIL, cPick, cPick := u ) }, { "Uno", "Dos" }, 140, 90, oDlg, ;
      , , , , , .T., , , , , , { "BOTON", "FALTA" } )
   CHECKEQ( { oCombo:lOwnerDraw, oCombo:nBmpWidth, oCombo:nBmpHeight }, { .T., 20, 20 }, "a combo's picture by its resource name" )
   PUMP()
   SCREENSHOT( oDlg:hWnd, "combo_pictures.png" )
   RETURN NIL
