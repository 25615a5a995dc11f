// The long message box: its text in a read-only box over an Ok button that has the focus, the
// script FRMMOVE handed the dialog and the position, the timers paused while it stands and put
// back as they were, its log under TEMP, and MSGOFF taking the message instead. Then a message
// next to a control or, without one, MENSAJEERR's box; and the forms' standard button bar.
#define CRLF Chr( 13 ) + Chr( 10 )
FUNCTION Main()
   LOCAL oWin, nRuns := 0, nBefore, xGot, cText, aSeen := {}, oDlg, oField, oBar, aRan := {}, oOne

   MakeDir( "SCRIPT" )
   MemoWrit( "SCRIPT\FRMMOVE.SCR", "FUNCTION Main( oDlg, uPos )" + CRLF + "   oVx:oMemoDlg := oDlg" + CRLF + ;
      "   oVx:uMemoPos := uPos" + CRLF + "RETURN .T." + CRLF )
   MemoWrit( "SCRIPT\MSGOFF.SCR", "FUNCTION Main( cText, cTitle )" + CRLF + "   oVx:cOffText := cTitle + ':' + cText" + CRLF + ;
      "RETURN 'del script'" + CRLF )
   oWin := TWindow():New( 0, 0, 99, 299, "Reloj" )
   oVx:oWnd := oWin
   oVx:nGris := 15790320
   VXSETTIMER( {|| nRuns++ }, "CUENTA", 20 )
   VXSETTIMER( {|| nRuns++ }, "CUENTA", 0 )
   Linger( 0.15 )
   CHECK( nRuns > 1, "the timer's action runs" )

   // The box: text, geometry, focus, timers paused; Ok clicked.
   cText := "Primera línea con ñ" + CRLF + Replicate( "Una respuesta larga del servidor. ", 30 ) + CRLF + "Última línea"
   oVx:lRunTimer := .T.
   AEval( Directory( "TEMP\MSGMEMO*.TXT" ), {| a | FErase( "TEMP\" + a[ 1 ] ) } )
   LATER( {|| aSeen := Inspect( cText, @nBefore, nRuns ) }, 150 )
   xGot := MSGMEMO( cText, "Respuesta", 420, 260, { 10, 20 } )
   CHECKEQ( xGot, .T., "MSGMEMO answers .T." )
   CHECKEQ( aSeen, { "Respuesta", cText, .T., .T., { 0, 0, 420 }, { 200, 340, 60, 23 }, .F., .T., .F., {10, 20}, "Ok" }, ;
      "title, text, typing changes nothing, Ok focused, box and button placed, timers paused, FRMMOVE ran, the caption Ok" )
   CHECKEQ( oVx:lRunTimer, .T., "the timers run again after Ok" )
   WaitFor( {|| nRuns > nBefore }, 2 )
   CHECK( nRuns > nBefore, "and their actions run on the next ticks" )
   CHECK( Len( Directory( "TEMP\MSGMEMO*.TXT" ) ) == 1 .AND. ;
      MemoRead( "TEMP\" + Directory( "TEMP\MSGMEMO*.TXT" )[ 1 ][ 1 ] ) = cText + CRLF .AND. ;
      "Called from MAIN(" $ MemoRead( "TEMP\" + Directory( "TEMP\MSGMEMO*.TXT" )[ 1 ][ 1 ] ) .AND. ;
      "MSGMEMO( cText" $ MemoRead( "TEMP\" + Directory( "TEMP\MSGMEMO*.TXT" )[ 1 ][ 1 ] ), "the log holds the text, the stack and the script line" )

   // Paused before, paused after; Enter on the Ok button ends it; defaults without a position.
   oVx:lRunTimer := .F.
   oVx:oMemoDlg := NIL
   LATER( {|| WaitFor( {|| WINDOWTEXT( ACTIVEWINDOW() ) == "Mensaje" }, 3 ), ;
      aSeen := { WINDOWTEXT( ACTIVEWINDOW() ), SCREENRECT( ACTIVEWINDOW() ) }, LATERKEY( 13 ) }, 100 )
   MSGMEMO( "corto" )
   CHECKEQ( oVx:lRunTimer, .F., "timers paused before the call stay paused" )
   CHECKEQ( { aSeen[ 1 ], Near( aSeen[ 2 ][ 3 ] - aSeen[ 2 ][ 1 ], 200 ), Near( aSeen[ 2 ][ 4 ] - aSeen[ 2 ][ 2 ], 410 ), oVx:oMemoDlg }, ;
      { "Mensaje", .T., .T., NIL }, LTrim( Str( aSeen[ 2 ][ 3 ] - aSeen[ 2 ][ 1 ] ) ) + "x" + LTrim( Str( aSeen[ 2 ][ 4 ] - aSeen[ 2 ][ 2 ] ) ) + ": title Mensaje, 410 by 200, no FRMMOVE without a position" )
   oVx:lRunTimer := .T.

   // With lMsgOff nothing shows; the script answers; the log is still written.
   AEval( Directory( "TEMP\MSGMEMO*.TXT" ), {| a | FErase( "TEMP\" + a[ 1 ] ) } )
   oVx:lMsgOff := .T.
   CHECKEQ( MSGMEMO( "apagado", "T" ), "del script", "MSGOFF answers for the box" )
   CHECKEQ( { oVx:cOffText, Len( Directory( "TEMP\MSGMEMO*.TXT" ) ) }, { "T:apagado", 1 }, "with the text, and the log written" )
   oVx:lMsgOff := .F.

   // MSGOBJ: the control's pop-up next to it; without a control, MENSAJEERR's box.
   oDlg := TDialog():New( 2, 2, 12, 40, "Campo" )
   oField := EDITFIELD( oDlg, 10, 10, 120, 24, "valor" )
   oDlg:bStart := {|| PUMP(), LATER( {|| AAdd( aSeen, WINDOWTEXT( ACTIVEWINDOW() ) ) }, 80 ), LATERKEY( 13 ), ;
      AAdd( aSeen, MSGOBJ( oField, "Fuera de rango", "Aviso" ) ), oDlg:End() }
   aSeen := {}
   oDlg:Activate()
   CHECKEQ( aSeen, { "Aviso", .T. }, "MSGOBJ shows the control's pop-up and answers its result" )
   BOXANSWER( 1 )
   oVx:lMsgErrGetProce := .F.
   CHECKEQ( MSGOBJ( NIL, "Sin control", "Título" ), .T., "without a control: .T." )
   CHECKEQ( LASTBOX(), { "Sin control", "Título", 64 }, "through MENSAJEERR's box" )

   // SETBOTBAR: an empty bar of 37 by 45 buttons, 3D, hand cursor, grey pane, docked at the top.
   oWin := TWindow():New( 0, 0, 199, 399, "Formulario", , , , , , , , , , , , , , , , .T. )
   oBar := SETBOTBAR( oWin )
   CHECKEQ( { oBar:ClassName(), oBar:nBtnWidth, oBar:nBtnHeight, oBar:l3DLook, oBar:oCursor:hCursor, oBar:nClrPane, Len( oBar:aButtons ) }, ;
      { "TBAR", 37, 45, .T., 32649, 15790320, 0 }, "the bar's looks, empty" )
   CHECK( oWin:oBar == oBar .AND. oBar:nTop == 0 .AND. oBar:nHeight == 51, "docked at the top, buttons and edges high" )
   oOne := TBtnBmp():NewBar( "nada.bmp", "Nuevo", "Nuevo", oBar, {| o | AAdd( aRan, o:GetText() ) } )
   TBtnBmp():NewBar( "nada.bmp", "Salir", "Salir", oBar, {| o | AAdd( aRan, o:GetText() ) } )
   CHECKEQ( { oOne:nWidth, oOne:nHeight }, { 37, 45 }, "its buttons take its size" )
   oWin:bInit := {|| PUMP(), CLICK( oOne:hWnd, 10, 10 ), SCREENSHOT( oWin:hWnd, "setbotbar.png" ), oWin:End() }
   oWin:Activate()
   CHECKEQ( aRan, { "Nuevo" }, "a click on its button runs the action" )
   CHECKEQ( SETBOTBAR( TWindow():New( 0, 0, 99, 99, "Otra" ), 50, 30 ):nBtnHeight, 30, "sizes as asked" )
   RETURN NIL

// What the open box shows, then a click on its Ok button.
STATIC FUNCTION Inspect( cText, nBefore, nRuns )
   LOCAL oDlg := oVx:oMemoDlg, aSeen, oMemo, oBtn
   IF ValType( oDlg ) != "O"
      RETURN { "no FRMMOVE" }
   ENDIF
   oMemo := oDlg:aControls[ 1 ]
   oBtn := oDlg:aControls[ 2 ]
   WaitFor( {|| FOCUSED() == oBtn:hWnd }, 3 )
   nBefore := nRuns
   aSeen := { WINDOWTEXT( oDlg:hWnd ), oMemo:GetText(), .F., FOCUSED() == oBtn:hWnd, ;
      { oMemo:nTop, oMemo:nLeft, oMemo:nWidth }, { oBtn:nTop, oBtn:nLeft, oBtn:nWidth, oBtn:nHeight }, oVx:lRunTimer, ;
      oMemo:nHeight == 260 - 70, .F., oVx:uMemoPos, WINDOWTEXT( oBtn:hWnd ) }
   Linger( 0.1 )
   aSeen[ 9 ] := nRuns != nBefore
   CLICK( oMemo:hWnd, 20, 10 )
   TYPE( "zz" )
   KEY( 46 )
   aSeen[ 3 ] := oMemo:GetText() == cText
   SCREENSHOT( oDlg:hWnd, "msgmemo.png" )
   CLICK( oBtn:hWnd, 5, 5 )
   RETURN aSeen

// A window's outer size as the screen shows it: a window manager's frame adds a few pixels.
STATIC FUNCTION Near( nGot, nWanted )
   RETURN nGot >= nWanted .AND. nGot <= nWanted + 30

STATIC FUNCTION Linger( nSeconds )
   LOCAL nEnd := Seconds() + nSeconds
   DO WHILE Seconds() < nEnd
      SYSREFRESH()
   ENDDO
   RETURN NIL

// Lets events run until the condition holds or the seconds have passed (a loaded machine ticks late).
STATIC FUNCTION WaitFor( bDone, nSeconds )
   LOCAL nEnd := Seconds() + nSeconds
   DO WHILE !Eval( bDone ) .AND. Seconds() < nEnd
      SYSREFRESH()
   ENDDO
   RETURN NIL
