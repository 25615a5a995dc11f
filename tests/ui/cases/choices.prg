// Radio groups, list boxes and the controls that only show: the group is one tab stop at its
// chosen button, Up and Down and clicks choose and tell bSetGet and bChange; a list box selects
// the value it holds, takes the keys and keeps its items; a picture takes its own size; raised,
// shaded and line labels have their shapes.
FUNCTION Main()
   LOCAL oDlg, oField, oRad, oList, nOpt := 2, cItem := "Dos", aRan := {}, oBmp, oNone, oLine, oSt

   oDlg := TDialog():New( 0, 0, 359, 479, "Opciones", , , , , , , , , .T. )
   oField := EDITFIELD( oDlg, 10, 10, 120, 24, "campo" )
   TGroup():New( 40, 5, 140, 160, "Tipo", oDlg )
   oRad := TRadMenu():New( 60, 15, { "&Uno", "&Dos", "&Tres" }, {| n | iif( n == NIL, nOpt, nOpt := n ) }, oDlg, 130, 24, {| n, o | AAdd( aRan, { n, o } ) } )
   oList := TListBox():New( 10, 200, 150, 100, {| c | iif( c == NIL, cItem, cItem := c ) }, { "Uno", "Dos", "Tres" }, oDlg, {|| AAdd( aRan, "lista" ) } )
   oBmp := TBitmap():New( 150, 10, 0, 0, "boton.bmp", oDlg )
   oNone := TBitmap():New( 150, 60, 40, 40, "falta.bmp", oDlg )
   oSt := TSTSay():New( 200, 10, 150, 19, "Grupo", oDlg, 0, 12632256 )
   TSBar():New( 230, 10, 300, 24, "Banda sombreada", oDlg )
   oLine := TSLines():New( 262, 10, 300, .F., oDlg )
   oDlg:bStart := {|| Exercise( oDlg, oField, oRad, oList, @nOpt, @cItem, aRan, oBmp, oNone, oLine, oSt ) }
   oDlg:Activate()
   RETURN NIL

FUNCTION Exercise( oDlg, oField, oRad, oList, nOpt, cItem, aRan, oBmp, oNone, oLine, oSt )
   PUMP()
   CHECKEQ( { CHECKED( oRad:aItems[ 1 ]:hWnd ), CHECKED( oRad:aItems[ 2 ]:hWnd ), CHECKED( oRad:aItems[ 3 ]:hWnd ) }, { 0, 1, 0 }, "the group shows the value of bSetGet" )
   oField:SetFocus()
   PUMP()
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oRad:aItems[ 2 ]:hWnd, "Tab lands on the chosen button of the group" )
   KEY( 38 )
   PUMP()
   CHECKEQ( { nOpt, FOCUSED() }, { 1, oRad:aItems[ 1 ]:hWnd }, "Up chooses the item above and takes the focus there" )
   KEY( 38 )
   PUMP()
   CHECKEQ( nOpt, 1, "Up stops at the first item" )
   KEY( 9 )
   PUMP()
   CHECKEQ( FOCUSED(), oList:hWnd, "Tab leaves the group after one stop" )
   CLICK( oRad:aItems[ 3 ]:hWnd, 8, 8 )
   PUMP()
   CHECKEQ( { nOpt, CHECKED( oRad:aItems[ 3 ]:hWnd ), CHECKED( oRad:aItems[ 1 ]:hWnd ) }, { 3, 1, 0 }, "a click chooses its item alone" )
   CHECKEQ( aRan, { { 1, 2 }, { 3, 1 } }, "bChange had each choice with the new and the old option" )

   aRan := {}
   CHECKEQ( oList:GetPos(), 2, "the list selects the text it holds" )
   oList:SetFocus()
   PUMP()
   KEY( 40 )
   PUMP()
   CHECKEQ( { cItem, oList:GetPos(), aRan }, { "Tres", 3, { "lista" } }, "Down chooses the next item and tells bChange" )
   oList:Add( "Cuatro" )
   oList:Add( "Cero", 1 )
   oList:Modify( "DOS", 3 )
   oList:Del( 2 )
   CHECKEQ( { oList:Len(), oList:GetItem( 1 ), oList:GetItem( 2 ), oList:GetItem( 4 ) }, { 4, "Cero", "DOS", "Cuatro" }, "adding, changing and deleting keep the items" )
   CHECKEQ( oList:aItems, { "Cero", "DOS", "Tres", "Cuatro" }, "and aItems with them" )

   CHECKEQ( { oBmp:nWidth, oBmp:nHeight, oBmp:lHasBitmap }, { 20, 20, .T. }, "a picture takes its own size" )
   CHECK( !oNone:lHasBitmap, "a missing picture is told" )
   CHECKEQ( { oLine:nWidth, oLine:nHeight }, { 300, 2 }, "a line is two pixels high" )
   CHECKEQ( oSt:GetText(), "Grupo", "the raised label's text" )
   oDlg:End()
   RETURN NIL
