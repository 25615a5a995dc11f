// A frame with a button bar and a message bar: the bar docks at the top and the message bar at
// the bottom with the client between them; bar buttons follow one another with a gap before a
// group; a button whose picture is missing shows its text; clicks run the actions and a false
// when block disables; the message bar shows a control's message, its own default, the script's
// items left to right before the keys, date and clock, and the clock ticks.
FUNCTION Main()
   LOCAL oFrame := TMdiFrame():New( 0, 0, 479, 719, "Barras", , , , , , .T. )
   oFrame:bInit := {|| Exercise( oFrame ) }
   oFrame:Activate()
   RETURN NIL

FUNCTION Exercise( oFrame )
   LOCAL oBar, oOne, oTwo, oThree, oX, oS, oMsg, oItem, oChild, oField, aRan := {}, lMay := .F., i, nStart, aItems
   LOCAL aClient

   oBar := TBar():New( oFrame, 38, 38, .T. )
   oMsg := TMsgBar():New( oFrame, "Listo", .F., .T., .T., .T. )
   oItem := TMsgItem():New( oMsg, "EMPRESA", 140, , , , .T., {| o | AAdd( aRan, o:GetText() ) } )
   TMsgItem():New( oMsg, "usuario", 90 )
   PUMP()
   aClient := oFrame:GetCliRect()
   CHECK( oFrame:oBar == oBar .AND. oFrame:oMsgBar == oMsg, "the bars are the frame's" )
   CHECKEQ( { oBar:nTop, oBar:nLeft, oBar:nWidth, oBar:nHeight }, { 0, 0, aClient:nRight, 44 }, "the bar spans the top" )
   CHECKEQ( oMsg:nTop + oMsg:nHeight, aClient:nBottom, "the message bar ends at the bottom" )
   CHECKEQ( { oFrame:oWndClient:nTop, oFrame:oWndClient:nTop + oFrame:oWndClient:nHeight }, { 44, oMsg:nTop }, "the client lies between the bars" )

   oOne := TBtnBmp():NewBar( "boton.bmp", "Uno", "Primero", oBar, {| o | AAdd( aRan, o:GetText() ) } )
   oTwo := TBtnBmp():NewBar( "falta.bmp", "Dos", "Segundo", oBar, {| o | AAdd( aRan, o:GetText() ) } )
   oThree := TBtnBmp():NewBar( "boton.bmp", "Tres", , oBar, {| o | AAdd( aRan, "tres" ) }, {|| lMay }, .T. )
   CHECKEQ( { oOne:nLeft, oOne:nTop, oOne:nWidth, oOne:nHeight }, { 3, 3, 38, 38 }, "the first button" )
   CHECKEQ( oTwo:nLeft, oOne:nLeft + 38, "the next button follows" )
   CHECKEQ( oThree:nLeft, oTwo:nLeft + 38 + 8, "a group starts after a gap" )
   CHECK( oOne:lHasBitmap .AND. !oTwo:lHasBitmap, "the picture that exists loads, the missing one does not" )
   CHECKEQ( { oOne:GetText(), oTwo:GetText() }, { "Uno", "Dos" }, "both keep their text" )
   CLICK( oOne:hWnd, 19, 19 )
   CLICK( oTwo:hWnd, 19, 19 )
   CLICK( oThree:hWnd, 19, 19 )
   CHECKEQ( aRan, { "Uno", "Dos" }, "clicks run the actions; the disabled button runs none" )
   CHECK( !oThree:lActive, "a false when block disables the button" )
   oThree:cBmpFile2 := "tresg.bmp" // no such picture
   oThree:Disable()
   CHECK( oThree:lHasBitmap, "a disabled button without its disabled picture keeps its own" )
   lMay := .T.
   CLICK( oOne:hWnd, 19, 19 )
   CHECK( oThree:lActive, "a click re-evaluates the when blocks of the bar" )
   CLICK( oThree:hWnd, 19, 19 )
   CHECKEQ( ATail( aRan ), "tres", "and the enabled button runs" )

   oChild := TMdiChild():New( 10, 10, 209, 409, "Hija", oFrame, , , , , , .T. )
   oX := TXButton():New( 60, 10, 80, 28, "falta.bmp", "Plano", oChild, {|| AAdd( aRan, "x" ) } )
   oS := TSButton():New( 60, 100, 80, 28, , "Sombra", oChild, {|| AAdd( aRan, "s" ) }, , , , 0, 12632256 )
   oField := EDITFIELD( oChild, 10, 10, 120, 24, "campo" )
   oField:cMsg := "Escriba el campo"
   oChild:Activate()
   aRan := {}
   CLICK( oX:hWnd, 10, 10 )
   CLICK( oS:hWnd, 10, 10 )
   CHECKEQ( aRan, { "x", "s" }, "flat and shaded buttons click" )
   CHECKEQ( { oX:GetText(), oX:lBorder, oS:lBorder }, { "Plano", .F., .T. }, "the flat button has no border" )

   oField:SetFocus()
   PUMP()
   CHECKEQ( oMsg:oMsg:GetText(), "Escriba el campo", "the focused control's message shows on the frame's bar" )
   oMsg:SetMsg( "" )
   CHECKEQ( oMsg:oMsg:GetText(), "Listo", "an empty message shows the default" )
   oMsg:SetMsg( "Nuevo", .T. )
   oMsg:SetMsg( "" )
   CHECKEQ( oMsg:GetMsg(), "Nuevo", "a default given with the flag stays" )

   aItems := { oItem, oMsg:aItem[ 2 ], oMsg:oKeys, oMsg:oDate, oMsg:oClock }
   CHECK( oItem:nLeft > oMsg:oMsg:nLeft + oMsg:oMsg:nWidth, "the items come after the message" )
   FOR i := 2 TO Len( aItems )
      CHECK( aItems[ i ]:nLeft >= aItems[ i - 1 ]:nLeft + aItems[ i - 1 ]:nWidth, "item " + LTrim( Str( i ) ) + " follows its left neighbour" )
   NEXT
   CHECKEQ( oMsg:oClock:nLeft + oMsg:oClock:nWidth, oMsg:nWidth - 2, "the clock is last, at the right edge" )
   CHECKEQ( oItem:nWidth, 140, "an item has its width" )
   CHECKEQ( oMsg:oDate:GetText(), DToC( Date() ), "the date item" )
   Set( 29, .T. )
   oMsg:Refresh()
   CHECK( "INS" $ oMsg:oKeys:GetText(), "the keys item shows the insert mode" )
   Set( 29, .F. )
   oMsg:Refresh()
   CHECK( !( "INS" $ oMsg:oKeys:GetText() ), "and its end" )
   CLICK( oItem:hWnd, 5, 5 )
   CHECKEQ( ATail( aRan ), "EMPRESA", "a click on an item runs its action" )
   oMsg:oClock:SetText( "--" )
   nStart := Seconds()
   DO WHILE Seconds() - nStart < 1.3
      PUMP()
   ENDDO
   CHECK( Len( oMsg:oClock:GetText() ) == 8 .AND. SubStr( oMsg:oClock:GetText(), 3, 1 ) == ":", "the clock ticks every second" )
   oFrame:End()
   RETURN NIL
