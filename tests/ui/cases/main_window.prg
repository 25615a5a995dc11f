// VXWNDMAIN is the program's main window while "lWndMain" is true or unset, else "oWndDefault";
// the tools window opens inside it as an MDI child when it is a frame, its message readable whole.
FUNCTION Main()
   LOCAL oFrame

   oFrame := TMdiFrame():New( 0, 0, 599, 799, "Principal", , , , , , .T. )
   oFrame:bInit := {|| Exercise( oFrame ), oFrame:End() }
   oFrame:Activate()
   RETURN NIL

FUNCTION Exercise( oFrame )
   LOCAL oOther, oTools, oBar, oMsg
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
   SCREENSHOT( oFrame:hWnd, "main_window_tools.png" )
   oTools:End()
   PUMP()
   RETURN NIL
