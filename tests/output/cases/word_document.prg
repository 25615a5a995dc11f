// TWORD over the word-processor stand-in: typed text, boxes, shapes, lines, pictures and page
// breaks make a document that is printed to our PDF printer and read back by poppler, saved as RTF
// and opened again; what the stand-in cannot do is the automation error.
FUNCTION Main()
   LOCAL oWord, oDoc, oFont, oBox, oPen, cText, aRest, oShapes, i, oErr, lOk, nPreview

   CHECK( OleError( {|| CreateObject( "Nadie.Application" ) } ) == 1001, "an unregistered program id fails to create" )

   oWord := TWord():New()
   CHECKEQ( oWord:OleWord:cClassName, "Application", "the application object" )
   oWord:NewDoc( "Prueba" )
   oFont := TFont():New( "Arial", 0, -14, , .T. )
   oWord:Write( "Informe de prueba" + Chr( 13 ), "Arial", 16, .T. )
   oWord:Write( "Línea con {NOMBRE} y {NOMBRE} y {NOMBRE}." + Chr( 13 ), "Times New Roman", 12 )

   // With centimetres in force a box of 1,1 to 2,3 is placed in points.
   oWord:SetCm()
   oBox := oWord:Box( 1, 1, 2, 3, { 0xC0FFC0 }, { 1.5, 0 } )
   CHECK( Abs( oBox:Left - 28.35 ) < 0.01 .AND. Abs( oBox:Top - 28.35 ) < 0.01, "the box's corner in points" )
   CHECK( Abs( oBox:Width - 56.7 ) < 0.01 .AND. Abs( oBox:Height - 28.35 ) < 0.01, "and its size" )
   oWord:SetUl()

   // A right-padded Say ends at its column, its text aligned right.
   oBox := oWord:Say( 200, 400, "Total", oFont, 80, , , 1 )
   CHECK( Abs( oBox:Left + oBox:Width - 400 ) < 1, "the padded box's right edge is at the column" )
   CHECKEQ( oWord:oLastSay:ParagraphFormat:Alignment, 2, "its text is right-aligned" )
   oBox := oWord:Say( 230, 400, "Centro", oFont, 80, , , 2 )
   CHECKEQ( oWord:oLastSay:ParagraphFormat:Alignment, 1, "a centred one is centred" )

   // A text that does not fit: what fits stays, the rest is told; a text ending in CR ends too.
   cText := Replicate( "palabra ", 60 )
   oWord:TextBox( 300, 100, 340, 250, cText, oFont )
   CHECK( oWord:lOverflowing, "the long text overflowed" )
   CHECK( !Empty( oWord:cTextOverflow ) .AND. oWord:oLastSay:Text + oWord:cTextOverflow == StrTran( cText, Chr(10), Chr(13) ), "what fits and the rest make the text" )
   oWord:TextBox( 360, 100, 380, 250, Replicate( "texto largo ", 20 ) + Chr( 13 ), oFont )
   CHECK( oWord:lOverflowing .AND. !Empty( oWord:cTextOverflow ), "a text ending in CR is fitted, its rest told" )
   oWord:TextBox( 400, 100, 500, 300, "Cabe entero", oFont, , , , , , .T. )
   CHECK( !oWord:lOverflowing .AND. oWord:nlastrow > 400 .AND. oWord:nlastrow < 440, "an automatic height grows to the text" )

   // Lines: a thin pen still draws a line of positive weight.
   oPen := TPen():New( 0, 1, 0xFF0000 )
   oBox := oWord:Line( 520, 100, 520, 400, oPen )
   CHECK( oBox:Line:Weight > 0, "the weight of a thin pen's line is positive" )
   CHECKEQ( oBox:Line:ForeColor:RGB, 0xFF0000, "in the pen's colour" )

   // Replace: three placeholders, and a new text that holds the old one.
   oWord:Replace( "{NOMBRE}", "Ana" )
   CHECK( !( "{NOMBRE}" $ oWord:OleActiveDoc:Content:Text ) .AND. "con Ana y Ana y Ana." $ oWord:OleActiveDoc:Content:Text, "all three are replaced" )
   oWord:Replace( "Ana", "Anabel Ana" )
   CHECK( "con Anabel Ana y Anabel Ana y Anabel Ana." $ oWord:OleActiveDoc:Content:Text, "a new text that holds the old ends" )

   // Pages: the first StartPage only starts; each one after breaks the page.
   oWord:StartPage()
   CHECKEQ( oWord:OleActiveDoc:ComputeStatistics( 2 ), 1, "the first StartPage inserts no break" )
   oWord:StartPage()
   oWord:Write( "Segunda página" + Chr( 13 ), "Arial", 20 )
   oWord:TextBox( 100, 100, 160, 400, "Caja de la segunda página", oFont, 0x0000FF, , , { 0xFFE0E0 }, { 2, 0x800000 } )
   CHECKEQ( oWord:OleActiveDoc:ComputeStatistics( 2 ), 2, "the second inserts one" )
   CHECKEQ( oWord:nPage, 1, "the page counter" )

   // The GTF text: what does not fit comes back with its font table.
   aRest := oWord:SayGTF( 200, 100, Gtf( 20 ), 260, 300 )
   CHECK( aRest[ 1 ] == .F. .AND. Left( aRest[ 2 ], 3 ) == "GTF", "a rest is returned" )
   CHECK( "Arial" + Chr( 5 ) $ aRest[ 2 ] .AND. Chr( 15 ) + "2" + Chr( 5 ) $ aRest[ 2 ], "with its fonts and the font in force" )
   aRest := oWord:SayGTF( 300, 100, aRest[ 2 ], 700, 500 )
   CHECKEQ( aRest[ 2 ], "", "which another box takes whole" )
   CHECKEQ( oWord:SayGTF( 1, 1, "sin formato", 2, 2 )[ 2 ], "", "a text that is no GTF gives nothing" )
   oWord:OleTexto:EndKey( 6 )
   oWord:OleActiveDoc:Content:Select()
   oWord:GoBottom()

   // What the stand-in cannot do is the automation error.
   CHECK( OleError( {|| oWord:CheckSpelling() } ) == 1001, "spelling is an automation error" )
   CHECK( OleError( {|| oWord:Protect( "x" ) } ) == 1001, "so is protection" )
   CHECK( OleError( {|| oWord:Save( "TEMP\prueba.doc" ) } ) == 1001, "and another format" )

   // Printed to a file through our PDF printer, and read back.
   FErase( "TEMP\prueba.pdf" )
   oWord:PrintDoc( , , , "TEMP\prueba.pdf" )
   CHECK( File( "TEMP\prueba.pdf" ), "printed to the file" )
   CHECKEQ( HB_RUN( "pdftotext -layout TEMP/prueba.pdf TEMP/prueba.txt" ), 0, "pdftotext reads it" )
   cText := MemoRead( "TEMP\prueba.txt" )
   CHECK( "Informe de prueba" $ cText .AND. "Anabel Ana" $ cText, "the typed text" )
   CHECK( "Total" $ cText .AND. "Caja de la segunda" $ cText, "and the boxes' text" )
   CHECK( Chr( 12 ) $ Left( cText, Len( cText ) - 2 ), "on two pages" )
   CHECKEQ( HB_RUN( "pdftoppm -r 50 -png -f 1 -singlefile TEMP/prueba.pdf TEMP/word_page" ), 0, "its first page renders" )
   oWord:PrintDoc( , , , "TEMP\segunda.pdf", 2 )
   HB_RUN( "pdftotext TEMP/segunda.pdf TEMP/segunda.txt" )
   cText := MemoRead( "TEMP\segunda.txt" )
   CHECK( "Segunda" $ cText .AND. !( "Informe" $ cText ), "a range from one page alone prints to the end" )

   // A picture in a box, then the document saved as RTF and opened again.
   oWord:AddImagen( 600, 100, 700, 200, "TEMP\word_page.png" )
   oWord:Save( "TEMP\prueba.rtf" )
   CHECK( Left( MemoRead( "TEMP\prueba.rtf" ), 5 ) == "{\rtf", "saved as RTF" )
   oWord:End()

   oWord := TWord():New()
   CHECK( !oWord:OpenDoc( "TEMP\no_existe.rtf" ), "a missing file is not opened" )
   CHECK( oWord:OpenDoc( "TEMP\prueba.rtf" ), "the saved file opens" )
   oDoc := oWord:OleActiveDoc
   CHECK( "Anabel Ana" $ oDoc:Content:Text, "with its text" )
   CHECKEQ( oDoc:ComputeStatistics( 2 ), 2, "its pages" )
   oShapes := oDoc:Shapes
   CHECKEQ( oShapes:Count, 11, "and its shapes" )
   lOk := .F.
   FOR i := 1 TO oShapes:Count
      IF oShapes:Item( i ):Type == 17 .AND. "Caja de la segunda" $ oShapes:Item( i ):TextFrame:TextRange:Text
         lOk := Abs( oShapes:Item( i ):Left - 100 ) < 0.1 .AND. Abs( oShapes:Item( i ):Top - 100 ) < 0.1
      ENDIF
   NEXT
   CHECK( lOk, "a box keeps its text and place" )
   nPreview := PREVIEWWINDOW()
   oWord:Preview()
   PUMP()
   CHECK( PREVIEWWINDOW() != nPreview .AND. ISWINDOW( PREVIEWWINDOW() ), "the preview shows" )
   SCREENSHOT( PREVIEWWINDOW(), "word_preview.png" )
   KEY( 27 )
   PUMP()
   oWord:End()
RETURN NIL

// The general code of the error a block raises, 0 for none.
FUNCTION OleError( bBlock )
   LOCAL nCode := 0, bOld := ErrorBlock( {|e| Break( e ) } ), oErr
   BEGIN SEQUENCE
      Eval( bBlock )
   RECOVER USING oErr
      nCode := oErr:GenCode
   END SEQUENCE
   ErrorBlock( bOld )
RETURN nCode

// A GTF text of n paragraphs in two fonts.
FUNCTION Gtf( n )
   LOCAL cFonts := "Arial" + Chr( 5 ) + "-12" + Chr( 5 ) + "0" + Chr( 5 ) + "1" + Chr( 5 ) + "0" + Chr( 5 ) + "0" + Chr( 5 ) + "0" + Chr( 5 ) + ;
                   "Times New Roman" + Chr( 5 ) + "10" + Chr( 5 ) + "0" + Chr( 5 ) + "0" + Chr( 5 ) + "1" + Chr( 5 ) + "0" + Chr( 5 ) + "0" + Chr( 5 )
   LOCAL cBody := Chr( 15 ) + "1" + Chr( 5 ) + "Título" + Chr( 13 ) + Chr( 10 ) + Chr( 15 ) + "2" + Chr( 5 ), i
   FOR i := 1 TO n
      cBody += "Párrafo " + LTrim( Str( i ) ) + " del texto con formato." + Chr( 13 ) + Chr( 10 )
   NEXT
RETURN "GTF" + Chr( 5 ) + "X" + Chr( 7 ) + cFonts + Chr( 7 ) + cBody + Chr( 7 )
