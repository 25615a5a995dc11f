// The rich-text field: an RTF file with accents, bold, colour and indents survives load, replace,
// insert, save and reload; a file that is not RTF loads as plain text whatever nFormat says; the
// size limit is at least 32768; the font-size functions.
#define CRLF Chr( 13 ) + Chr( 10 )
FUNCTION Main()
   LOCAL oDlg, cRtf
   cRtf := "{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}}" + ;
      "{\colortbl ;\red255\green0\blue0;\red0\green0\blue160;}" + CRLF + ;
      "\pard\fi-283\li1134\ri567 Caf\'e9 {\b negrita} {\cf1 roja}\par" + CRLF + ;
      "\pard\qc{\f1\fs28 Ma\u241?ana} \{llave\}\par}"
   MemoWrit( "nota.rtf", cRtf )
   MemoWrit( "plano.rtf", "texto {\b plano}" + CRLF + "dos" )
   oDlg := TDialog():New( 2, 2, 22, 70, "Texto" )
   oDlg:bStart := {|| Exercise( oDlg ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

// A file inserted at the top of a short field leaves the caret after it, and the field scrolls
// to show the caret.
FUNCTION InsertScrolls( oDlg )
   LOCAL oShort, cLines := "", i, nAt, aAt
   FOR i := 1 TO 40
      cLines += "renglón " + LTrim( Str( i ) ) + CRLF
   NEXT
   MemoWrit( "largo.txt", cLines )
   oShort := TRichEdit():New( 5, 430, , oDlg, 200, 60, , .T. )
   oShort:cText := "fin"
   oShort:SetPos( 0 )
   oShort:InsertFile( "largo.txt" )
   nAt := oShort:GetPos()
   aAt := oShort:GetPosFromChar( nAt )
   CHECK( nAt >= Len( cLines ) .AND. aAt[ 1 ] >= 0 .AND. aAt[ 1 ] < oShort:nHeight(), "the caret after the inserted file, in view" )
   oShort:End()
   RETURN NIL

FUNCTION Exercise( oDlg )
   LOCAL oRich, oBack, aCases, i
   oRich := TRichEdit():New( 5, 5, , oDlg, 420, 150, , .T. )
   CHECK( oRich:IsRTF( "nota.rtf" ) .AND. !oRich:IsRTF( "plano.rtf" ), "IsRTF reads the first bytes" )
   oRich:LoadRTF( "nota.rtf" )
   CHECKEQ( oRich:GetText(), "Café negrita roja" + CRLF + "Mañana {llave}", "the text with its accents" )
   CHECK( !oRich:IsModify(), "a loaded file is unmodified" )
   Attributes( oRich, "loaded" )

   // Replace and insert, then save and read back into a second field.
   BOXANSWER( 1 )
   CHECKEQ( oRich:ReplaceAll( "roja", .F., .F., "rojísima" ), 1, "one replacement" )
   CHECKEQ( LASTBOX()[ 1 ], "Number of replaces: 1", "the count is reported" )
   oRich:SetPos( oRich:Len() )
   oRich:InsertRTF( "{\rtf1\ansi {\i  fin\'e1l}}" )
   CHECKEQ( oRich:GetText(), "Café negrita rojísima" + CRLF + "Mañana {llave} finál", "InsertRTF inserts" )
   CHECK( oRich:IsModify(), "and the text is modified" )
   SCREENSHOT( oDlg:hWnd, "rich_text.png" )
   oRich:cFile := "salida.rtf"
   oRich:nFormat := 2
   oRich:SaveFile()
   CHECK( Left( MemoRead( "salida.rtf" ), 5 ) == "{\rtf", "saved as RTF" )
   CHECK( "\'e1" $ MemoRead( "salida.rtf" ), "accents are written as escapes" )

   oBack := TRichEdit():New( 165, 5, , oDlg, 420, 100, , .T. )
   oBack:LoadFile( "salida.rtf" )
   oBack:cFile := "salida.rtf"
   oBack:LoadFile()
   CHECKEQ( oBack:GetText(), oRich:GetText(), "the saved file reads back the same text" )
   Attributes( oBack, "reloaded" )
   oBack:SetSelection( Len( oBack:GetText() ) - 3, Len( oBack:GetText() ) - 2 )
   CHECK( oBack:GetCharFormat()[ 4 ], "the inserted text kept its italics" )
   SCREENSHOT( oDlg:hWnd, "rich_text_reloaded.png" )

   // A file that is not RTF is plain text, even when asked for RTF.
   oBack:LoadRTF( "plano.rtf" )
   CHECKEQ( oBack:GetText(), "texto {\b plano}" + CRLF + "dos", "plain text loads as it is" )

   // Formatting calls on a fresh text.
   oBack:cText := "uno dos"
   oBack:SetSelection( 0, 3 )
   oBack:SetBold()
   oBack:SetTextColor( 16711680 )
   oBack:SetIndent( 0.5, 0, 2 )
   oBack:SetAlign( 2 )
   oBack:SetFontSize( 14 )
   aCases := { ;
      { {|| oBack:GetCharFormat()[ 3 ] }, .T. }, ;
      { {|| oBack:GetTextColor() }, 16711680 }, ;
      { {|| oBack:GetCharFormat()[ 2 ] }, 14 }, ;
      { {|| oBack:GetIndent() }, { 0.5, 0, 2 } }, ;
      { {|| oBack:GetAlign() }, 2 }, ;
      { {|| oBack:GetTabStop() }, 1.25 }, ;
      { {|| oBack:SetSelection( 4, 7 ), oBack:GetCharFormat()[ 3 ] }, .F. }, ;
      { {|| TRichEdit():New( 0, 0, , oDlg, 10, 10, , .T., , , , , , , , , 1000 ):nSize }, 32768 }, ;
      { {|| FONT2RTF( -13 ) }, -10 }, ;
      { {|| FONT2SIZE( 8 ) }, -11 }, ;
      { {|| FONT2SIZE( 9 ) }, -12 }, ;
      { {|| SIZE2FONT( 10 ) }, 8 } }
   FOR i := 1 TO Len( aCases )
      CHECKEQ( Eval( aCases[ i, 1 ] ), aCases[ i, 2 ], "format case " + LTrim( Str( i ) ) )
   NEXT
   Limits( oDlg )
   InsertScrolls( oDlg )
   BOXANSWER( 1 )
   oBack:Find( "tres" )
   CHECKEQ( LASTBOX()[ 1 ], "String not found: tres", "a failed find says so" )
   RETURN NIL

// A field made without a font, its size limit against a paste and an insert (a text put in whole
// is kept whole), and a click on a link with and without link detection.
FUNCTION Limits( oDlg )
   LOCAL oLimit, oLink, aAt, nOpened
   oLimit := TRichEdit():New( 0, 0, , oDlg, 200, 40, , .T., , , , , , , , , 1000 )
   CHECKEQ( { oLimit:oFont:cFaceName, oLimit:oFont:nInpHeight }, { "Arial", -13 }, "a field given no font has Arial -13" )
   TClipboard():New( 1 ):SetText( Replicate( "x", 40000 ) )
   oLimit:Paste()
   CHECKEQ( oLimit:Len(), 32768, "a paste stops at the size limit" )
   oLimit:InsertRTF( "{\rtf1\ansi mas}" )
   CHECKEQ( oLimit:Len(), 32768, "and so does an insert" )
   oLimit:cText := Replicate( "y", 40000 )
   CHECKEQ( oLimit:Len(), 40000, "a text put in whole is not cut" )
   oLimit:End()

   oLink := TRichEdit():New( 0, 0, , oDlg, 400, 40, , .T. )
   oLink:cText := "Ver https://ejemplo.es/ayuda. y nada"
   oLink:SetFocus()
   PUMP()
   nOpened := Len( OPENED() )
   aAt := oLink:GetPosFromChar( 10 )
   CLICK( oLink:hWnd, aAt[ 2 ] + 2, aAt[ 1 ] + 6 )
   CHECKEQ( ATail( OPENED() ), "https://ejemplo.es/ayuda", "a click on a link opens it, without the full stop after it" )
   aAt := oLink:GetPosFromChar( 33 )
   CLICK( oLink:hWnd, aAt[ 2 ] + 2, aAt[ 1 ] + 6 )
   CHECKEQ( Len( OPENED() ), nOpened + 1, "a click on plain words opens nothing" )
   oLink:SetAutoUrlDetect( .F. )
   aAt := oLink:GetPosFromChar( 10 )
   CLICK( oLink:hWnd, aAt[ 2 ] + 2, aAt[ 1 ] + 6 )
   CHECKEQ( Len( OPENED() ), nOpened + 1, "without link detection a link is text" )
   oLink:End()
   RETURN NIL

// Bold "negrita", red "roja…", the first paragraph's indents and the centred second one.
FUNCTION Attributes( oRich, cWhen )
   oRich:SetSelection( 5, 12 )
   CHECKEQ( oRich:GetSel(), "negrita", cWhen + ": the bold word" )
   CHECK( oRich:GetCharFormat()[ 3 ], cWhen + ": is bold" )
   oRich:SetSelection( 13, 17 )
   CHECKEQ( oRich:GetTextColor(), 255, cWhen + ": red" )
   CHECK( !oRich:GetCharFormat()[ 3 ], cWhen + ": and not bold" )
   CHECKEQ( oRich:GetIndent(), { -0.5, 1, 2 }, cWhen + ": the first paragraph's indents" )
   CHECKEQ( oRich:GetAlign(), 1, cWhen + ": left" )
   oRich:SetSelection( Len( oRich:GetLine( 1 ) ) + 3, Len( oRich:GetLine( 1 ) ) + 4 )
   CHECKEQ( oRich:GetAlign(), 3, cWhen + ": the second paragraph is centred" )
   CHECKEQ( oRich:GetCharFormat()[ 1 ], "Times New Roman", cWhen + ": in its own face" )
   CHECKEQ( oRich:GetCharFormat()[ 2 ], 14, cWhen + ": and size" )
   RETURN NIL
