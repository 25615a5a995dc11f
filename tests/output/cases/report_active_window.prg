// A report gives the active window back when it is done: the window that was active before it
// ran, with its field in focus, is active again after the report's progress dialog has come and
// gone, and after a report whose hooks showed a window of their own.
FUNCTION Main()
   LOCAL oDlg
   oDlg := TDialog():New( 0, 0, 200, 320, "Ventana activa", , , , , , , , , .T. )
   TSay():New( 10, 10, 200, 20, "Antes del informe", oDlg )
   oDlg:bStart := {|| Exercise( oDlg ), oDlg:End() }
   oDlg:Activate()
RETURN NIL

FUNCTION Exercise( oDlg )
   LOCAL oField, oOther, nAt
   oField := EDITFIELD( oDlg, 40, 10, 200, 24, "Campo" )
   oField:SetFocus()
   PUMP()
   CHECKEQ( { ACTIVEWINDOW(), FOCUSED() }, { oDlg:hWnd, oField:hWnd }, "the dialog is active, its field in focus" )

   nAt := 1
   Report( "uno.txt", {|| nAt <= 30 }, {|n| nAt += n }, NIL ):Activate()
   PUMP()
   CHECK( File( "uno.txt" ), "the report was written" )
   CHECKEQ( { ACTIVEWINDOW(), FOCUSED() }, { oDlg:hWnd, oField:hWnd }, "after the report the dialog is active again, its field in focus" )

   // A hook that shows a window of its own, which takes the activation.
   nAt := 1
   Report( "dos.txt", {|| nAt <= 30 }, {|n| nAt += n }, ;
           {|| oOther := TDialog():New( 300, 300, 400, 500, "Otra", , , , , , , , , .T. ), ;
               oOther:Activate( , , , , , .F. ), oOther:SetFocus() } ):Activate()
   PUMP()
   CHECK( oOther != NIL .AND. ISWINDOW( oOther:hWnd ), "the hook's window stands" )
   CHECKEQ( { ACTIVEWINDOW(), FOCUSED() }, { oDlg:hWnd, oField:hWnd }, "the window active before is given back" )
   oOther:End()
RETURN NIL

STATIC FUNCTION Report( cFile, bWhile, bSkip, bInit )
   LOCAL oRpt := TReport():New( {{|| "Informe"}}, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., cFile )
   oRpt:AddColumn( TRColumn():New( {{|| "Dato"}}, NIL, {{|| "fila"}}, 10, NIL, NIL, .F., NIL, NIL, NIL, NIL, NIL, oRpt ) )
   oRpt:bWhile := bWhile
   oRpt:bSkip := bSkip
   oRpt:bInit := bInit
RETURN oRpt
