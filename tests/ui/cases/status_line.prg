// The data layer's status texts go to the main window's status line (oVx:oFrameVx), not to the
// window a script works in (oVx:oWnd, which the script editor takes), while the operation runs.
FUNCTION Main()
   LOCAL oFrame

   oFrame := TMdiFrame():New( 0, 0, 479, 639, "Marco", , , , , , .T. )
   TMsgBar():New( oFrame, "Listo" )
   oFrame:bInit := {|| Exercise( oFrame ) }
   oFrame:Activate()
   RETURN NIL

FUNCTION Exercise( oFrame )
   LOCAL oChild := TMdiChild():New( 10, 10, 209, 309, "Programa", oFrame, , , , , , .T. ), aSeen

   TMsgBar():New( oChild, "Editor" )
   oChild:Activate()
   PUMP()
   oVx:oFrameVx := oFrame
   oVx:oWnd := oChild
   oVx:lMsgErrGetProce := .F.
   BOXANSWER( 1, 400 )
   LATER( {|| aSeen := { oFrame:oMsgBar:oMsg:GetText(), oChild:oMsgBar:oMsg:GetText() } }, 100 )
   CHECK( !SQLUPDATE( "goods" ), "an update without a field" )
   CHECK( "cField" $ LASTBOX()[ 1 ], "says what it lacks" )
   CHECKEQ( aSeen, { "Actualizando Tabla goods", "Editor" }, ;
      "while it runs, its status text is on the frame's line, not the editor's" )
   CHECKEQ( oFrame:oMsgBar:oMsg:GetText(), "Listo", "and the line shows what it showed before once it ends" )
   oVx:oFrameVx := NIL
   oVx:oWnd := NIL
   oFrame:End()
   RETURN NIL
