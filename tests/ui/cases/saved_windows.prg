// Saved window objects: the members that differ from a new window are written and read back (a
// date too), a nested font is rebuilt through its class, saving leaves the default window and its
// controls alone, a record naming no class, a truncated record and one longer than 32767 bytes
// are errors, and the last writes no file.
FUNCTION Main()
   LOCAL oWnd, oBack, cRec, oDefault, nControls, lFailed, cText, oDlg, oBtn, nId
   oDefault := TWindow():New( 0, 0, 99, 99, "Default", , , , , , , , , , , , , , , , .T. )
   oWnd := TWindow():New( 10, 10, 109, 209, "Saved", , , , , , , , , , , , , , , , .T. )
   CHECKEQ( BIN2I( SubStr( TWindow():New():Save(), 2, 2 ) ), 11, "a window like a new one: only its class and count 0" )
   SETWNDDEFAULT( oDefault )
   oDefault:aControls := { "one" }
   oWnd:cVarName := "oWnd"
   oWnd:Cargo := { 1, "a", Date() }
   oWnd:nClrPane := 255
   oWnd:oFont := TFont():New( "Arial", 0, -12, , .T. )
   cRec := oWnd:Save()
   CHECK( GETWNDDEFAULT() == oDefault, "saving leaves the default window" )
   CHECKEQ( oDefault:aControls, { "one" }, "and its controls" )
   CHECKEQ( Left( cRec, 1 ), "O", "a record starts with O" )
   CHECKEQ( BIN2I( SubStr( cRec, 2, 2 ) ), Len( cRec ) - 3, "its length counts what follows" )
   oBack := OREAD( SubStr( cRec, 4 ) )
   CHECKEQ( oBack:cVarName, "oWnd", "text members come back" )
   CHECKEQ( oBack:nClrPane, 255, "numbers come back" )
   CHECKEQ( oBack:Cargo, { 1, "a", Date() }, "an array with a date comes back" )
   CHECKEQ( oBack:oFont:cFaceName, "Arial", "the nested font is rebuilt" )
   CHECK( oBack:oFont == oWnd:oFont, "through the pool, as the same font" )
   CHECK( oWnd:SaveFile(), "SaveFile writes the record" )
   CHECK( File( "Wnd.ffm" ), "to the variable's name without its first letter" )
   CHECKEQ( MemoRead( "Wnd.ffm" ), cRec, "the file holds the record" )
   FErase( "Wnd.ffm" )
   cText := oWnd:SaveToText()
   CHECK( Left( cText, 20 ) == "OBJECT oWnd AS TWIND", "the text form starts with its header" )
   CHECK( Right( cText, 11 ) == "ENDOBJECT" + Chr( 13 ) + Chr( 10 ), "and ends with its footer, a line as every line" )
   CHECK( Chr( 13 ) + Chr( 10 ) + "   ENDOBJECT" + Chr( 13 ) + Chr( 10 ) $ cText, "the nested font's footer is a line of its own" )
   TextForm()
   lFailed := Fails( {|| OREAD( I2BIN( 4 ) + "FILE" + I2BIN( 0 ) ) } )
   CHECK( lFailed, "a record naming a function that is no class is an error" )
   lFailed := Fails( {|| OREAD( SubStr( cRec, 4, 20 ) ) } )
   CHECK( lFailed, "a truncated record is an error" )
   oWnd:oFont := NIL
   oWnd:Cargo := Replicate( "x", 40000 )
   oWnd:cVarName := "oBig"
   lFailed := Fails( {|| oWnd:SaveFile() } )
   CHECK( lFailed, "a record over 32767 bytes raises" )
   CHECK( !File( "Big.ffm" ), "and writes nothing" )

   // Saving a control or a dialog leaves the control ids, the default window's controls and the
   // settings' dialog flags as they were.
   oDlg := TDialog():New( 1, 1, 10, 30, "Guardado" )
   oBtn := TButton():New( 10, 10, 80, 24, "Uno", oDlg )
   nId := TButton():New( 40, 10, 80, 24, "Dos", oDlg ):nId
   nControls := Len( oDlg:aControls )
   oVx:lDialog := .F.
   oVx:lKeyOn := .T.
   oBtn:Save()
   oDlg:Save()
   CHECKEQ( TButton():New( 70, 10, 80, 24, "Tres", oDlg ):nId, nId + 1, "the id counter goes on as if nothing was saved" )
   CHECKEQ( Len( oDlg:aControls ), nControls + 1, "the dialog gained only the new button" )
   CHECKEQ( { oVx:lDialog, oVx:lKeyOn }, { .F., .T. }, "the dialog flags are as they were" )
   RETURN NIL

STATIC FUNCTION Fails( bDo )
   LOCAL lFailed := .F.
   BEGIN SEQUENCE WITH {| e | Break( e ) }
      Eval( bDo )
   RECOVER
      lFailed := .T.
   END SEQUENCE
   RETURN lFailed

// The text form whole: a text member, an array of every kind of element (a nested array under its
// extended name, an object with an empty line after it, a date left out), a nested font, and an
// event as the block that calls the method named.
STATIC FUNCTION TextForm()
   LOCAL oWnd := TWindow():New(), oFont := TFont():New( "Arial", 0, -12, , .T. ), cWant, cFont, CRLF := Chr( 13 ) + Chr( 10 )
   oWnd:cVarName := "oFicha"
   oWnd:Cargo := { "a", .T., 7, NIL, { 1, "b" }, oFont, Date() }
   oWnd:oFont := oFont
   oWnd:OnClick := "Pulsar"
   cFont := "   OBJECT ::noname AS TFont" + CRLF + CRLF + '      ::cFaceName = "Arial"' + CRLF + ;
      "      ::nInpHeight =        -12" + CRLF + "      ::nWeight =        700" + CRLF + CRLF + "   ENDOBJECT" + CRLF
   cWant := "OBJECT oFicha AS TWINDOW" + CRLF + CRLF + ;
      '   ::cVarName = "oFicha"' + CRLF + ;
      "   ::Cargo = Array( 7 )" + CRLF + CRLF + ;
      '   ::Cargo[ 1 ] = "a"' + CRLF + ;
      "   ::Cargo[ 2 ] = .T." + CRLF + ;
      "   ::Cargo[ 3 ] = 7" + CRLF + ;
      "   ::Cargo[ 4 ] = nil" + CRLF + ;
      "      ::Cargo[ 5 ][ 1 ] = 1" + CRLF + ;
      '      ::Cargo[ 5 ][ 2 ] = "b"' + CRLF + ;
      cFont + CRLF + CRLF + cFont + ;
      "   ::OnClick = { | Self, nRow, nCol |  ::Pulsar( Self, nRow, nCol ) }" + CRLF + ;
      CRLF + "ENDOBJECT" + CRLF
   CHECKEQ( oWnd:SaveToText(), cWant, "the text form line by line" )
   RETURN NIL
