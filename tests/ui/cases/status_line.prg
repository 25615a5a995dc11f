// The data layer's status texts go to the main window's status line (oVx:oFrameVx), not to the
// window a script works in (oVx:oWnd, which the script editor takes).
FUNCTION Main()
   LOCAL oFrame

   oFrame := TMdiFrame():New( 0, 0, 479, 639, "Marco", , , , , , .T. )
   TMsgBar():New( oFrame, "Listo" )
   oFrame:bInit := {|| Exercise( oFrame ) }
   oFrame:Activate()
   RETURN NIL

FUNCTION Exercise( oFrame )
   LOCAL oChild := TMdiChild():New( 10, 10, 209, 309, "Programa", oFrame, , , , , , .T. )

   TMsgBar():New( oChild, "Editor" )
   oChild:Activate()
   PUMP()
   oVx:oFrameVx := oFrame
   oVx:oWnd := oChild
   oVx:lMsgErrGetProce := .F.
   BOXANSWER( 1 )
   CHECK( !SQLUPDATE( "goods" ), "an update without a field" )
   CHECK( "cField" $ LASTBOX()[ 1 ], "says what it lacks" )
   CHECKEQ( { oFrame:oMsgBar:oMsg:GetText(), oChild:oMsgBar:oMsg:GetText() }, { "Actualizando Tabla goods", "Editor" }, ;
      "its status text is on the frame's line, not the editor's" )
   oVx:oFrameVx := NIL
   oVx:oWnd := NIL
   oFrame:End()
   RETURN NIL
