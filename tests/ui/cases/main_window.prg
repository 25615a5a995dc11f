// VXWNDMAIN is the program's main window while "lWndMain" is true or unset, else "oWndDefault";
// the tools window opens inside it as an MDI child when it is a frame, its message readable whole.
FUNCTION Main()
   LOCAL oFrame

   oFrame := TMdiFrame():New( 0, 0, 599, 799, "Principal", , , , , , .T. )
   oFrame:bInit := {|| Exercise( oFrame ), oFrame:End() }
   oFrame:Activate()
   RETURN NIL

FUNCTION Exercise( oFrame )
   LOCAL oOther, oTools, oBar, oMsg, oGroup
   PUMP()
   CHECK( VXWNDMAIN() == oFrame, "with lWndMain unset the main window" )
   VP( "lWndMain", .T. )
   CHECK( VXWNDMAIN() == oFrame, "with lWndMain true" )
   oOther := TWindow():New( 1, 1, 5, 5, "otra" )
   VP( "oWndDefault", oOther )
   VP( "lWndMain", .F. )
   CHECK( VXWNDMAIN() == oOther, "with lWndMain false the default window" )
   VP( "lWndMain", .T. )

   oTools := WNDTOOLS()
   PUMP()
   CHECKEQ( { oTools:ClassName(), oTools:oWnd == oFrame, AScan( oFrame:aChildren(), {| o | o == oTools } ) > 0 }, ;
            { "TMDICHILD", .T., .T. }, "the tools window is a child of the frame" )
   CHECKEQ( { oTools:nWidth(), oTools:nHeight() }, { 150, 400 }, "150 by 400 pixels" )
   oBar := oTools:oMsgBar
   CHECKEQ( oBar:cMsgDef, "Testing the Icon Group controls", "its message" )
   oMsg := oBar:oMsg
   CHECK( TEXTFITS( oMsg:hWnd ), "the whole message fits its bar" )
   // A caption that fits one line is drawn whole: its ink spans the width of the whole text.
   oGroup := oTools:oClient
   CHECKEQ( oGroup:GetCaption( 3 ), "Otras utilidades", "the third tool" )
   CHECK( InkSpan( oGroup:hWnd, 4 + 2 * oGroup:nItemHeight + 41, 4, 4 + oGroup:nItemWidth ) >= ;
          TEXTWIDTH( oGroup:oFont:hFont, "Otras utilidades" ) - 3, "the third caption shows whole" )
   SCREENSHOT( oFrame:hWnd, "main_window_tools.png" )
   oTools:End()
   PUMP()
   RETURN NIL

// The columns from the first to the last that show anything but white in a band of 12 rows.
FUNCTION InkSpan( hWnd, nTop, nFrom, nTo )
   LOCAL nX, nY, nFirst := 0, nLast := 0
   FOR nX := nFrom TO nTo
      FOR nY := nTop TO nTop + 11
         IF PIXEL( hWnd, nX, nY ) != 0xFFFFFF
            IF nFirst == 0
               nFirst := nX
            ENDIF
            nLast := nX
            EXIT
         ENDIF
      NEXT
   NEXT
   RETURN nLast - nFirst + 1
