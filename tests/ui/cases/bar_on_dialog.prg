// A button bar made on a dialog that is not open yet: when the dialog opens the bar appears
// across its top with its buttons and its other controls, and a click on a button runs its action.
FUNCTION Main()
   LOCAL oDlg, oBar, oOne, oTwo, oField, aRan := {}, cText := "barra  "

   oDlg := TDialog():New( 2, 2, 16, 50, "Con barra" )
   oBar := TBar():New( oDlg, 32, 32, .T. )
   oOne := TBtnBmp():NewBar( "boton.bmp", "Uno", "Primero", oBar, {|| AAdd( aRan, "uno" ) } )
   oTwo := TBtnBmp():NewBar( "falta.bmp", "Dos", "Segundo", oBar, {|| AAdd( aRan, "dos" ) } )
   oField := TGet():New( 6, 90, {|u| IIf( u == NIL, cText, cText := u ) }, oBar, 100, 24, , , , , , , , .T. )
   EDITFIELD( oDlg, 60, 10, 120, 24, "campo" )
   CHECKEQ( { oBar:hWnd, oOne:hWnd, oField:hWnd }, { 0, 0, 0 }, "before the dialog opens nothing has a window" )
   oDlg:bStart := {|| Exercise( oDlg, oBar, oOne, oTwo, oField, aRan ) }
   oDlg:Activate()
   CHECKEQ( aRan, { "uno", "dos" }, "the buttons ran their actions" )
   RETURN NIL

FUNCTION Exercise( oDlg, oBar, oOne, oTwo, oField, aRan )
   PUMP()
   CHECK( oDlg:oBar == oBar .AND. AScan( oDlg:aControls, {|o| o == oBar } ) == 0, "the bar is the dialog's, not a stop of its controls" )
   CHECKEQ( { ISVISIBLE( oBar:hWnd ), ISVISIBLE( oOne:hWnd ), ISVISIBLE( oTwo:hWnd ), ISVISIBLE( oField:hWnd ) }, { .T., .T., .T., .T. }, "the bar, its buttons and its field show" )
   CHECKEQ( { oBar:nTop, oBar:nLeft, oBar:nWidth(), oBar:nHeight() }, { 0, 0, oDlg:GetCliRect():nRight, 38 }, "the bar spans the dialog's top" )
   CHECKEQ( { oOne:nLeft, oTwo:nLeft, oOne:nWidth() }, { 3, 35, 32 }, "its buttons one after another" )
   CHECKEQ( AllTrim( WINDOWTEXT( oField:hWnd ) ), "barra", "the bar's field shows its value" )
   SCREENSHOT( oDlg:hWnd, "bar_on_dialog.png" )
   CLICK( oOne:hWnd, 10, 10 )
   CLICK( oTwo:hWnd, 10, 10 )
   oDlg:End()
   RETURN NIL

