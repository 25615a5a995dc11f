// The kit's plain boxes and its progress boxes: what each box is asked and answers, the timers
// paused while MENSAJEERR's box stands and ticking under the progress dialogs, the meter dialog's
// cancel button and its refusal to close early, and a block that breaks out of MSGRUN.
FUNCTION Main()
   LOCAL aCases, aCase, i, xGot, nRuns := 0, nBefore, nStart, oDlgSeen, lVisible, oWin
   LOCAL lSawPaused := .F., oWatch, lCancel, nLast := 0, oMeterSeen, aSeen, nPool

   // {box, text, title, answer, result, shown text, shown title, box type}
   aCases := { ;
      { "MSGINFO", "Hola", "Título", 1, NIL, "Hola", "Título", 64 }, ;
      { "MSGINFO", 123, NIL, 1, NIL, "123", "Información", 64 }, ;
      { "MSGSTOP", "Falló", NIL, 1, NIL, "Falló", "Error", 16 }, ;
      { "MSGALERT", "Cuidado", "Ojo", 1, NIL, "Cuidado", "Ojo", 48 }, ;
      { "MSGYESNO", "¿Seguir?", NIL, 6, .T., "¿Seguir?", "Seleccione una opción", 36 }, ;
      { "MSGYESNO", "¿Seguir?", "S", 7, .F., "¿Seguir?", "S", 36 }, ;
      { "MSGNOYES", "¿Borrar?", "B", 6, .T., "¿Borrar?", "B", 292 }, ;
      { "MSGNOYES", "¿Borrar?", "B", 7, .F., "¿Borrar?", "B", 292 }, ;
      { "MENSAJESN", "¿Uno?", "U", 6, .T., "¿Uno?", "U", 36 }, ;
      { "MENSAJENS", "¿Dos?", "D", 7, .F., "¿Dos?", "D", 292 } }
   FOR i := 1 TO Len( aCases )
      aCase := aCases[ i ]
      BOXANSWER( aCase[ 4 ] )
      xGot := Eval( &( "{| t, c | " + aCase[ 1 ] + "( t, c ) }" ), aCase[ 2 ], aCase[ 3 ] )
      CHECKEQ( { xGot, LASTBOX() }, { aCase[ 5 ], { aCase[ 6 ], aCase[ 7 ], aCase[ 8 ] } }, ;
         aCase[ 1 ] + " answered " + LTrim( Str( aCase[ 4 ] ) ) )
   NEXT

   // One frame timer; its action runs on every tick (period 0 after the first registration).
   oWin := TWindow():New( 0, 0, 99, 299, "Reloj" )
   oVx:oWnd := oWin
   VXSETTIMER( {|| nRuns++ }, "CUENTA", 20 )
   VXSETTIMER( {|| nRuns++ }, "CUENTA", 0 )
   Linger( 0.2 )
   CHECK( nRuns > 2, "the timer's action runs on its ticks" )

   // While MENSAJEERR's box stands, the frame timer ticks and its actions do not run.
   oVx:lSayTimer := .T.
   oWatch := TTimer():New( 15, {|| lSawPaused := lSawPaused .OR. "Desactivado" $ oWin:GetText() } )
   oWatch:Activate()
   BOXANSWER( 1, 300 )
   nBefore := nRuns
   CHECKEQ( MENSAJEERR( "Pausa", "Prueba", .F. ), .F., "MENSAJEERR answers its condition" )
   CHECKEQ( nRuns, nBefore, "no timer action ran while the box stood" )
   CHECK( lSawPaused, "the frame timer ticked, paused, under the box" )
   CHECKEQ( oVx:lRunTimer, .T., "the timers run again after the box" )
   CHECK( Len( Directory( "TEMP\MensajeErr*.txt" ) ) > 0, "the message left its log" )
   oWatch:End()
   oVx:lSayTimer := .F.
   Linger( 0.1 )
   CHECK( nRuns > nBefore, "and their actions run on the next ticks" )

   // MSGWAIT stands for its seconds and the timers tick under it.
   nBefore := nRuns
   nStart := Seconds()
   MSGWAIT( "Un momento", "Aviso", 0.3 )
   CHECK( Seconds() - nStart >= 0.25, "MSGWAIT stood for its time (timers may fire a little early)" )
   CHECK( nRuns > nBefore, "timers ran under MSGWAIT's dialog" )
   CHECK( oVx:lKeyOn .AND. !oVx:lDialog, "and the dialog flags are put back" )

   // MSGRUN shows its text while the block runs with the dialog, and answers the block's answer.
   xGot := MSGRUN( "Calculando totales", "Totales", {| oDlg | oDlgSeen := oDlg, PUMP(), ;
      lVisible := ISVISIBLE( oDlg:hWnd ), aSeen := { oDlg:GetText(), oDlg:aControls[ 1 ]:GetText() }, 42 } )
   CHECKEQ( xGot, 42, "MSGRUN answers the block's answer" )
   CHECK( lVisible, "its dialog was shown while the block ran" )
   CHECKEQ( aSeen, { "Totales", "Calculando totales" }, "with the title and the text" )
   CHECK( !ISWINDOW( oDlgSeen:hWnd ), "and is gone afterwards" )

   // A Break out of the block ends the dialog and reaches the caller's recovery.
   xGot := "no"
   BEGIN SEQUENCE
      MSGRUN( "Fallará", , {| oDlg | oDlgSeen := oDlg, Break( "fuera" ) } )
   RECOVER USING xGot
   END SEQUENCE
   CHECKEQ( xGot, "fuera", "a Break in MSGRUN's block reaches the caller" )
   CHECK( !ISWINDOW( oDlgSeen:hWnd ), "and leaves no dialog open" )
   BOXANSWER( 7 )
   CHECKEQ( MSGYESNO( "¿Sigue?" ), .F., "the boxes still answer afterwards" )

   // MSGMETER: the action runs with the meter, the text, the dialog, @lEnd and the button; Esc
   // does not close it while it runs; the cancel button sets lEnd and the answer says cancelled.
   nPool := Len( GETAFONTS() )
   lCancel := MSGMETER( {| oMeter, oText, oDlg, lEnd, oBtn | ;
      oMeterSeen := oMeter, oDlgSeen := oDlg, ;
      aSeen := { oText:GetText(), oDlg:GetText(), AllTrim( oBtn:GetText() ), oDlg:oFont:cFaceName, oDlg:oFont:nInpHeight }, ;
      oMeter:SetTotal( 40 ), RunMeter( oMeter, oDlg, oBtn, @lEnd, @nLast ) } )
   CHECKEQ( aSeen, { "Procesando", "Espera...", "&Cancelar", "System", -8 }, "the meter dialog's texts, in the system font of height 8" )
   CHECK( lCancel, "a click on Cancelar answers that the user cancelled" )
   CHECKEQ( nLast, 10, "the action saw lEnd set by the click and stopped" )
   CHECK( !ISWINDOW( oDlgSeen:hWnd ), "the meter dialog closed when the action ended" )
   CHECKEQ( Len( GETAFONTS() ), nPool, "and its font went with it" )

   // VXWAIT serves what is waiting: here the close that a non-modal dialog's End has posted.
   oDlgSeen := TDialog():New( 2, 2, 8, 30, "Sin modo" )
   oDlgSeen:Activate( , , , , , .F. )
   oDlgSeen:End()
   CHECK( ISWINDOW( oDlgSeen:hWnd ), "End of a non-modal dialog only posts its close" )
   CHECKEQ( VXWAIT(), .T., "VXWAIT answers .T." )
   CHECK( !ISWINDOW( oDlgSeen:hWnd ), "and the posted close was served" )
   CHECK( oVx:lKeyOn .AND. !oVx:lDialog, "VXWAIT's own dialog puts the flags back" )

   lCancel := MSGMETER( {| oMeter | oMeter:SetTotal( 4 ), AEval( { 1, 2, 3, 4 }, {| n | oMeter:Set( n ), SYSREFRESH() } ), ;
      nLast := oMeter:GetPos() }, "Copiando", "Copia" )
   CHECKEQ( { lCancel, nLast }, { .F., 4 }, "an action run to its end is not cancelled, the bar full" )
   RETURN NIL

STATIC FUNCTION RunMeter( oMeter, oDlg, oBtn, lEnd, nLast )
   LOCAL i
   FOR i := 1 TO 40
      oMeter:Set( i )
      SYSREFRESH()
      IF i == 5
         KEY( 27 )
         CHECK( ISWINDOW( oDlg:hWnd ), "Esc does not close the meter dialog while it runs" )
      ENDIF
      IF i == 8
         CHECKEQ( oMeter:GetPos(), 8, "the bar shows the meter's value" )
      ENDIF
      IF i == 10
         CLICK( oBtn:hWnd, 5, 5 )
      ENDIF
      IF lEnd
         nLast := i
         EXIT
      ENDIF
   NEXT
   RETURN NIL

STATIC FUNCTION Linger( nSeconds )
   LOCAL nEnd := Seconds() + nSeconds
   DO WHILE Seconds() < nEnd
      SYSREFRESH()
   ENDDO
   RETURN NIL
