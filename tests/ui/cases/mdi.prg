// An MDI frame with two children: tiling both ways and cascading place them inside the client;
// Ctrl+F6 from a field inside a child activates the next child and Ctrl+F4 ends the active one
// (its valid block may refuse); a system-menu item runs its block; CloseAll leaves a child that
// refuses and says so.
FUNCTION Main()
   LOCAL oFrame, oOne, oTwo

   oFrame := TMdiFrame():New( 0, 0, 479, 639, "Marco", , , , , , .T. )
   CHECK( oFrame:oWndClient:hWnd > 0, "the frame has its client" )
   oOne := TMdiChild():New( 10, 10, 209, 309, "Uno", oFrame, , , , , , .T. )
   oTwo := TMdiChild():New( 40, 40, 239, 339, "Dos", oFrame, , , , , , .T. )
   CHECK( oOne:oWnd == oFrame, "a child's window is the frame" )
   oFrame:bInit := {|| Exercise( oFrame, oOne, oTwo ) }
   oFrame:Activate()
   CHECKEQ( oFrame:hWnd, 0, "the frame has ended" )
   PUMP()
   CHECKEQ( Live(), 0, "no window is left behind" )
   RETURN NIL

FUNCTION Exercise( oFrame, oOne, oTwo )
   LOCAL oField, aRect, nWide, nHigh, lLet := .F., aRan := {}, nId, oThree

   oOne:Activate()
   oTwo:Activate()
   PUMP()
   CHECKEQ( Len( oFrame:aChildren() ), 2, "two children" )
   aRect := oFrame:oWndClient:GetCliRect()
   nWide := aRect:nRight
   nHigh := aRect:nBottom
   oFrame:Tile( .T. )
   CHECKEQ( { oOne:nLeft, oOne:nTop, oOne:nWidth, oOne:nHeight }, { 0, 0, Int( nWide / 2 ), nHigh }, "vertical tiles: the first on the left" )
   CHECKEQ( { oTwo:nLeft, oTwo:nTop, oTwo:nWidth }, { Int( nWide / 2 ), 0, nWide - Int( nWide / 2 ) }, "and the second beside it" )
   oFrame:Tile( .F. )
   CHECKEQ( { oOne:nTop, oOne:nWidth, oOne:nHeight, oTwo:nTop }, { 0, nWide, Int( nHigh / 2 ), Int( nHigh / 2 ) }, "horizontal tiles: one above the other" )
   oFrame:Cascade()
   CHECK( oTwo:nTop > oOne:nTop .AND. oTwo:nLeft > oOne:nLeft, "cascaded: the second below and right of the first" )
   CHECK( oFrame:ChildActive() == oTwo, "the last cascaded child is active" )

   oField := EDITFIELD( oOne, 10, 10, 120, 24, "campo" )
   oOne:bValid := {|| lLet }
   oField:SetFocus()
   PUMP()
   CHECK( oFrame:ChildActive() == oOne, "the focus in its field activates the first child" )
   KEY( 117, 2 )
   PUMP()
   CHECK( oFrame:ChildActive() == oTwo, "Ctrl+F6 in a field activates the next child" )
   KEY( 117, 2 )
   PUMP()
   CHECK( oFrame:ChildActive() == oOne, "and again wraps round to the first" )
   oField:SetFocus()
   PUMP()
   KEY( 115, 2 )
   PUMP()
   CHECK( oOne:hWnd > 0, "Ctrl+F4 asks the valid block, which refuses" )
   lLet := .T.
   KEY( 115, 2 )
   PUMP()
   CHECKEQ( oOne:hWnd, 0, "Ctrl+F4 ends the child once it may close" )
   CHECKEQ( Len( oFrame:aChildren() ), 1, "one child is left" )

   nId := oTwo:AddSysItem( "&Diseño", {| o | AAdd( aRan, o:cTitle ) } )
   CHECK( nId > 0 .AND. nId < 61440, "a system-menu item has an id below the system commands" )
   oTwo:SendMsg( 274, nId, 0 )
   CHECKEQ( aRan, { "Dos" }, "its command runs the block with the window" )
   oTwo:SendMsg( 274, nId + 1000, 0 )
   CHECKEQ( aRan, { "Dos" }, "an unknown command runs nothing" )

   oThree := TMdiChild():New( 1, 1, 10, 30, "Tres", oFrame )
   oThree:Activate()
   oThree:bValid := {|| .F. }
   CHECK( !oFrame:CloseAll(), "CloseAll says a child refused" )
   PUMP()
   CHECKEQ( oTwo:hWnd, 0, "the child that may close has ended" )
   CHECK( oThree:hWnd > 0, "the one that refuses stays" )
   oThree:bValid := NIL
   CHECK( oFrame:CloseAll(), "then CloseAll ends it" )
   PUMP()
   CHECKEQ( Len( oFrame:aChildren() ), 0, "no child is left" )
   oFrame:End()
   RETURN NIL

FUNCTION Live()
   LOCAL nLive := 0
   AEval( GETALLWIN(), {| x | nLive += iif( ValType( x ) == "O", 1, 0 ) } )
   RETURN nLive
