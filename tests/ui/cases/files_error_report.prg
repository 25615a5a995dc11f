// The full error report's dialog: its stack list, its buttons where they stand, the answer of
// each button and of closing it; through ERRORDIALOG, Retry and Default with the timers paused
// while it stands and running again afterwards, and the report written.
FUNCTION Main()
   LOCAL aCases, aCase, i, aSeen, nGot, oWatch, nRuns := 0, nBefore, xGot, oErr, lRunning, lStill
   LOCAL aTexts := { "VxXbase ", "&Stack List", "See Error.log file", NIL }

   // {buttons as the error system orders them, what the user does, answer}
   aCases := { ;
      { { { "&Retry", 2 }, { "&Quit", 1 }, { "&Default", 3 } }, "&Default", 3 }, ;
      { { { "&Retry", 2 }, { "&Quit", 1 }, { "&Default", 3 } }, "&Retry", 2 }, ;
      { { { "&Quit", 1 }, { "&Retry", 2 } }, "&Quit", 1 }, ;
      { { { "&Quit", 1 } }, "ESC", 1 } }
   FOR i := 1 TO Len( aCases )
      aCase := aCases[ i ]
      aTexts[ 4 ] := aCase[ 1 ]
      aSeen := NIL
      oWatch := TTimer():New( 30, {|| aSeen := iif( aSeen == NIL, Answer( aCase[ 2 ] ), aSeen ) } )
      oWatch:Activate()
      nGot := ERRORREPORTDLG( "Fallo de prueba", { "   Llamada desde UNO(3)", "   Llamada desde DOS(7)" }, ;
         .T., .T., aTexts )
      oWatch:End()
      CHECKEQ( nGot, aCase[ 3 ], "the dialog answers " + aCase[ 2 ] )
      CHECKEQ( aSeen[ 1 ], AEvalCaptions( aCase[ 1 ] ), "its buttons stand left to right as given, case " + LTrim( Str( i ) ) )
      CHECKEQ( aSeen[ 2 ], { { "   Llamada desde UNO(3)", "   Llamada desde DOS(7)" }, 1 }, ;
         "the stack list with its first line selected" )
      CHECKEQ( aSeen[ 3 ], { "Fallo de prueba", "&Stack List", "See Error.log file" }, "its texts" )
   NEXT

   // Through the error system, with the full report asked for.

   oVx:lBotar := .T.
   oVx:lCallar := .F. // the script engine traps errors silently while it runs a case
   oVx:oFrameVx := TWindow():New( 0, 0, 99, 299, "Principal" )
   VXSETTIMER( {|| nRuns++ }, "CUENTA", 20 )
   VXSETTIMER( {|| nRuns++ }, "CUENTA", 0 )
   aCases := { { .T., .T., "&Retry", .T., { "&Retry", "&Quit", "&Default" } }, ;
               { .F., .T., "&Default", .F., { "&Quit", "&Default" } }, ;
               { .T., .F., "&Retry", .T., { "&Quit", "&Retry" } } }
   FOR i := 1 TO Len( aCases )
      aCase := aCases[ i ]
      oErr := ErrorNew()
      oErr:Description := "Prueba " + LTrim( Str( i ) )
      oErr:CanRetry := aCase[ 1 ]
      oErr:CanDefault := aCase[ 2 ]
      aSeen := NIL
      oWatch := TTimer():New( 30, {|| iif( aSeen == NIL, ( nBefore := nRuns, lRunning := oVx:lRunTimer, ;
         Linger( 0.1 ), lStill := nRuns == nBefore, aSeen := Answer( aCase[ 3 ] ) ), NIL ) } )
      oWatch:Activate()
      BOXANSWER( 1 )
      xGot := ERRORDIALOG( oErr )
      oWatch:End()
      CHECKEQ( xGot, aCase[ 4 ], "ERRORDIALOG answers " + aCase[ 3 ] )
      CHECKEQ( aSeen[ 1 ], aCase[ 5 ], "Quit stands where it should, case " + LTrim( Str( i ) ) )
      CHECKEQ( aSeen[ 3 ][ 1 ], "Prueba " + LTrim( Str( i ) ), "the description shown" )
      CHECKEQ( { lRunning, lStill }, { .F., .T. }, "the timers' actions wait while the dialog stands" )
      CHECKEQ( oVx:lRunTimer, .T., "and run again after it" )
   NEXT
   nBefore := nRuns
   Linger( 0.1 )
   CHECK( nRuns > nBefore, "timer actions run after the reports" )
   CHECK( File( "temp\Error.log" ), "the report was written" )
   RETURN NIL

// Inside the dialog: what it shows, then the user's answer by a real click on the button (or Esc).
STATIC FUNCTION Answer( cDo )
   LOCAL oDlg := FindDialog( "VxXbase " ), aButtons := {}, aTexts := {}, aList, oBtn, i, o
   FOR i := 1 TO Len( oDlg:aControls )
      o := oDlg:aControls[ i ]
      DO CASE
      CASE o:ClassName() == "TBUTTON"
         AAdd( aButtons, o )
      CASE o:ClassName() == "TSAY"
         AAdd( aTexts, o:GetText() )
      OTHERWISE
         aList := LISTITEMS( o:hWnd )
      ENDCASE
   NEXT
   ASort( aButtons, , , {| a, b | a:nLeft < b:nLeft } )
   PUMP()
   IF cDo == "ESC"
      KEY( 27 )
   ELSE
      oBtn := aButtons[ AScan( aButtons, {| b | b:GetText() == cDo } ) ]
      CLICK( oBtn:hWnd, 5, 5 )
   ENDIF
   RETURN { AEvalCaptions( aButtons ), aList, aTexts }

STATIC FUNCTION AEvalCaptions( a )
   LOCAL aOut := {}, i
   FOR i := 1 TO Len( a )
      AAdd( aOut, iif( ValType( a[ i ] ) == "A", a[ i ][ 1 ], a[ i ]:GetText() ) )
   NEXT
   RETURN aOut

STATIC FUNCTION FindDialog( cTitle )
   LOCAL aAll := GETALLWIN(), i
   FOR i := Len( aAll ) TO 1 STEP -1
      IF ValType( aAll[ i ] ) == "O" .AND. aAll[ i ]:IsKindOf( "TDIALOG" ) .AND. ISWINDOW( aAll[ i ]:hWnd ) ;
            .AND. aAll[ i ]:GetText() == cTitle
         RETURN aAll[ i ]
      ENDIF
   NEXT
   RETURN NIL

STATIC FUNCTION Linger( nSeconds )
   LOCAL nEnd := Seconds() + nSeconds
   DO WHILE Seconds() < nEnd
      SYSREFRESH()
   ENDDO
   RETURN NIL
