// Alt and a letter (the system command the kit sends for it) in a control on a folder's page: the
// page has no caption with that hot letter, so the search goes on in the window three levels up,
// the folder's dialog, whose button gets the focus and is clicked.
FUNCTION Main()
   LOCAL oDlg, oFld, oGet, oBtn, cName := Space(10), nClicks := 0, nAnswer

   oDlg := TDialog():New( 0, 0, 300, 420, "Niveles", , , , , , , , , .T. )
   oFld := TFolder():New( 10, 10, 390, 200, { "&Uno" }, oDlg, 1 )
   oGet := TGet():New( 10, 10, {|u| If( u == NIL, cName, cName := u ) }, oFld:aDialogs[ 1 ], 140, 22, , , , , , , , .T. )
   oBtn := TButton():New( 220, 10, 100, 26, "&Grabar", oDlg, {|| nClicks++ } )
   oDlg:bStart := {|| PUMP(), oGet:SetFocus(), PUMP(), nAnswer := oGet:SysCommand( 61696, Asc( "g" ) ), PUMP(), ;
      CHECKEQ( { nAnswer, nClicks, FOCUSED() == oBtn:hWnd }, { 0, 1, .T. }, "the dialog's button, three levels up, is clicked" ), oDlg:End() }
   oDlg:Activate()
RETURN NIL
