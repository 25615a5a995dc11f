// TWORD's files: RTF that other word processors read as we meant it (shapes on their own page,
// see-through boxes, highlights from the colour table), hostile or loose RTF opened safely, the
// pictures an opened file holds, and the folders that saving, opening and printing use.
FUNCTION Main()
   LOCAL oWord, oFont, cRtf, aRest, oDoc, oBox, aPics, nBefore, cLong

   MakeDir( "TEMP" )
   oFont := TFont():New( "Arial", 0, -12 )

   // A shape is written in a paragraph of its own page, not in the one that holds the page break.
   oWord := TWord():New()
   oWord:NewDoc( "Paginas" )
   oWord:Write( "Primera página" + Chr( 13 ), "Arial", 12 )
   oWord:TextBox( 100, 100, 140, 300, "Caja uno", oFont )
   oWord:StartPage()
   oWord:StartPage()
   oWord:Write( "Segunda página" + Chr( 13 ), "Arial", 12 )
   oWord:TextBox( 100, 100, 140, 300, "Caja dos", oFont )
   oWord:Save( "TEMP\paginas.rtf" )
   cRtf := MemoRead( "TEMP\paginas.rtf" )
   CHECK( At( "Caja uno", cRtf ) < At( "\par}", cRtf ), "the first page's box is in its first paragraph" )
   CHECK( At( "\page", cRtf ) < At( "Caja dos", cRtf ) .AND. At( "Caja uno", cRtf ) < At( "\page", cRtf ), "the second page's box after the break" )
   oWord:End()
   oWord := TWord():New()
   CHECK( oWord:OpenDoc( "TEMP\paginas.rtf" ), "the file opens again" )
   FErase( "TEMP\paginas.pdf" )
   oWord:PrintDoc( , , , "TEMP\paginas.pdf", 1, 1 )
   HB_RUN( "pdftotext TEMP/paginas.pdf TEMP/paginas.txt" )
   cRtf := MemoRead( "TEMP\paginas.txt" )
   CHECK( "Caja uno" $ cRtf .AND. !( "Caja dos" $ cRtf ), "each box stays on its page" )
   oWord:End()

   // SayGTF's box lets what lies beneath show; a highlight names a colour of the table.
   oWord := TWord():New()
   oWord:NewDoc( "Claro" )
   aRest := oWord:SayGTF( 100, 100, GtfOf( "0", "Texto transparente" ), 200, 400 )
   CHECKEQ( aRest[ 2 ], "", "the GTF text fits" )
   oWord:OleActiveDoc:Content:Select()
   oWord:TextBox( 300, 100, 340, 300, "Resaltado", oFont, 0x0000FF, 7 )
   oWord:Save( "TEMP\claro.rtf" )
   cRtf := MemoRead( "TEMP\claro.rtf" )
   CHECK( "{\sn fFilled}{\sv 0}}" $ cRtf .AND. "{\sn fillOpacity}{\sv 0}}" $ cRtf, "a fill not shown is written clear" )
   CHECK( "\highlight" + ColourEntry( cRtf, "\red255\green255\blue0;" ) + " " $ cRtf, "the highlight is the colour table's yellow" )
   oWord:End()
   oWord := TWord():New()
   oWord:OpenDoc( "TEMP\claro.rtf" )
   oBox := oWord:OleActiveDoc:Shapes:Item( 2 )
   CHECKEQ( oBox:TextFrame:TextRange:HighlightColorIndex, 7, "and reads back as the same index" )
   CHECKEQ( oBox:TextFrame:TextRange:Font:Color, 0x0000FF, "as the text's colour reads back" )
   CHECK( "Texto transparente" $ oWord:OleActiveDoc:Shapes:Item( 1 ):TextFrame:TextRange:Text, "a GTF font of size 0 keeps the size in force" )
   oBox := NIL
   oWord:End()

   // A first run too long for its box is not kept hidden in it: the whole text is the rest, and the
   // next box of a chain takes it; a short first run stays, and the long one after it goes on.
   cLong := Replicate( "palabra ", 60 )
   oWord := TWord():New()
   oWord:NewDoc( "Cadena" )
   aRest := oWord:SayGTF( 100, 100, GtfOf( "12", cLong ), 130, 300 )
   oBox := oWord:OleActiveDoc:Shapes:Item( 1 ):TextFrame
   CHECKEQ( aRest[ 2 ], GtfOf( "12", cLong ), "a first run that does not fit comes back whole" )
   CHECK( !oBox:Overflowing .AND. !( "palabra" $ oBox:TextRange:Text ), "and is not left in the box" )
   aRest := oWord:SayGTF( 200, 100, aRest[ 2 ], 700, 500 )
   oBox := oWord:OleActiveDoc:Shapes:Item( 2 ):TextFrame
   CHECK( aRest[ 2 ] == "" .AND. Len( oBox:TextRange:Text ) - Len( StrTran( oBox:TextRange:Text, "palabra" ) ) == 7 * 60, "the next box takes all of it" )
   aRest := oWord:SayGTF( 100, 350, GtfOf( "12", "Corto" + Chr( 13 ) + Chr( 10 ) + cLong ), 150, 550 )
   oBox := oWord:OleActiveDoc:Shapes:Item( 3 ):TextFrame
   CHECK( "Corto" $ oBox:TextRange:Text .AND. !( "palabra" $ oBox:TextRange:Text ), "a first run that fits stays alone" )
   CHECK( Right( aRest[ 2 ], Len( cLong ) + 1 ) == cLong + Chr( 7 ), "and the rest starts at the run that did not fit" )
   oBox := NIL
   oWord:End()

   // Hostile and loose RTF: groups nested too deep are refused, sizes are kept within bounds.
   MemoWrit( "TEMP\hondo.rtf", "{\rtf1 " + Replicate( "{", 20000 ) + "x" + Replicate( "}", 20000 ) + "}" )
   MemoWrit( "TEMP\medio.rtf", "{\rtf1 " + Replicate( "{", 50 ) + "medio" + Replicate( "}", 50 ) + "}" )
   MemoWrit( "TEMP\suelto.rtf", "{\rtf1\paperw0\paperh0{\fs99999999999 grande}{\fs0 nada}}" )
   oWord := TWord():New()
   CHECKEQ( OleError( {|| oWord:OpenDoc( "TEMP\hondo.rtf" ) } ), 1001, "a file nested 20000 deep is an automation error" )
   CHECK( oWord:OpenDoc( "TEMP\medio.rtf" ) .AND. "medio" $ oWord:OleActiveDoc:Content:Text, "one nested 50 deep opens" )
   CHECK( oWord:OpenDoc( "TEMP\suelto.rtf" ), "a file with sizes out of bounds opens" )
   oDoc := oWord:OleActiveDoc
   CHECK( oDoc:PageSetup:PageWidth > 0 .AND. oDoc:PageSetup:PageHeight > 0, "with a page of some size" )
   CHECK( oDoc:Range( 0, 1 ):Font:Size == 1638 .AND. oDoc:Range( 7, 8 ):Font:Size == 1, "and its font sizes within bounds" )
   oDoc := NIL
   oWord:End()

   // Pictures held in an opened file: one file each, gone when the documents close.
   oWord := TWord():New()
   oWord:NewDoc( "Foto" )
   oWord:Write( "Con foto" + Chr( 13 ), "Arial", 12 )
   oWord:PrintDoc( , , , "TEMP\foto.pdf" )
   HB_RUN( "pdftoppm -r 20 -png -singlefile TEMP/foto.pdf TEMP/foto" )
   oWord:AddImagen( 300, 100, 400, 200, "TEMP\foto.png" )
   oWord:Save( "TEMP\foto.rtf" )
   oWord:End()
   nBefore := Len( Directory( "TEMP\wrdpic*.*" ) )
   oWord := TWord():New()
   oWord:OpenDoc( "TEMP\foto.rtf" )
   oWord:OpenDoc( "TEMP\foto.rtf" )
   aPics := Directory( "TEMP\wrdpic*.*" )
   CHECKEQ( Len( aPics ) - nBefore, 2, "two documents, two picture files" )
   oWord:End()
   CHECKEQ( Len( Directory( "TEMP\wrdpic*.*" ) ), nBefore, "removed when they close" )
   // Only PNG and JPEG pictures are kept: a metafile or a bitmap is not saved as a JPEG.
   MemoWrit( "TEMP\tipos.rtf", "{\rtf1 " + PictShape( "\wmetafile8\picw10\pich10", "010009000003" ) + ;
      PictShape( "\dibitmap0", "28000000" ) + PictShape( "\jpegblip", "ffd8ffd9" ) + "}" )
   oWord := TWord():New()
   CHECK( oWord:OpenDoc( "TEMP\tipos.rtf" ), "a file with pictures of other kinds opens" )
   CHECKEQ( oWord:OleActiveDoc:Shapes:Count, 3, "with all its shapes" )
   aPics := Directory( "TEMP\wrdpic*.*" )
   CHECKEQ( Len( aPics ) - nBefore, 1, "one picture file, for the JPEG alone" )
   CHECK( AScan( aPics, {|a| Upper( Right( a[ 1 ], 4 ) ) == ".JPG" .AND. MemoRead( "TEMP\" + a[ 1 ] ) == HB_HEXTOSTR( "ffd8ffd9" ) } ) > 0, "holding the JPEG's bytes" )
   oWord:End()

   // The folder a print goes to is for the print alone; unwritable paths leave no file.
   MakeDir( "TEMP\SALIDA" )
   FErase( "plano.rtf" )
   oWord := TWord():New()
   oWord:NewDoc( "Plano" )
   oWord:Write( "Plano" + Chr( 13 ), "Arial", 12 )
   oWord:PrintDoc( , , , "TEMP\SALIDA\plano.pdf" )
   CHECK( File( "TEMP\SALIDA\plano.pdf" ), "printed into its folder" )
   oWord:Save( "plano.rtf" )
   CHECK( File( "plano.rtf" ) .AND. !File( "TEMP\SALIDA\plano.rtf" ), "a later save stays in the working folder" )
   CHECK( oWord:OpenDoc( "plano.rtf" ), "and so does a later open" )
   CHECKEQ( OleError( {|| oWord:Save( "nohay\x.rtf" ) } ), 1001, "saving to a missing folder is an automation error" )
   CHECK( !File( "nohay\x.rtf" ), "and leaves no file" )
   CHECKEQ( OleError( {|| oWord:PrintDoc( , , , "nohay\x.pdf" ) } ), 1001, "so is printing there" )
   CHECK( !File( "nohay\x.pdf" ), "which leaves no file either" )
   FErase( "plano.rtf" )
   oWord:Save( "plano.rtf" )
   CHECK( File( "plano.rtf" ), "a failed print does not move later saves" )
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

// An RTF picture shape whose picture has the given kind words and hexadecimal bytes.
FUNCTION PictShape( cKind, cHex )
RETURN "{\shp{\*\shpinst\shpleft0\shptop0\shpright2000\shpbottom2000{\sp{\sn shapeType}{\sv 75}}" + ;
       "{\sp{\sn pib}{\sv {\pict" + cKind + " " + cHex + "}}}}}"

// A GTF text of one font of the given size.
FUNCTION GtfOf( cSize, cText )
   LOCAL cFonts := "Arial" + Chr( 5 ) + cSize + Chr( 5 ) + "0" + Chr( 5 ) + "0" + Chr( 5 ) + "0" + Chr( 5 ) + "0" + Chr( 5 ) + "0" + Chr( 5 )
RETURN "GTF" + Chr( 5 ) + "X" + Chr( 7 ) + cFonts + Chr( 7 ) + Chr( 15 ) + "1" + Chr( 5 ) + cText + Chr( 7 )

// The number of a colour's entry in an RTF's colour table ("" when it is not there).
FUNCTION ColourEntry( cRtf, cColour )
   LOCAL cTable := SubStr( cRtf, At( "{\colortbl", cRtf ) ), nAt := At( cColour, cTable ), nEntry, i
   IF nAt == 0
      RETURN ""
   ENDIF
   nEntry := 0
   FOR i := 1 TO nAt - 1
      IF SubStr( cTable, i, 1 ) == ";"
         nEntry++
      ENDIF
   NEXT
RETURN LTrim( Str( nEntry ) )
