// The memo and the rich-text field printed on our PDF printer, read back by poppler: a memo of 130
// lines gives pages of 60, 60 and 10 lines in a readable size, one line under the other; a rich
// text keeps its sizes, bold face and colour, stays inside the margins that PageSetup gave, wraps
// its long paragraph and goes on to a second page.
#define CRLF Chr( 13 ) + Chr( 10 )
FUNCTION Main()
   LOCAL oDlg, cMemo := "", cRtf, cRich := "", i

   FOR i := 1 TO 130
      cMemo += "M" + StrZero( i, 3 ) + If( i < 130, CRLF, "" )
   NEXT
   cRtf := "{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red220\green0\blue0;}" + CRLF + ;
      "\pard\fs48{\b\cf1 TITULO}\par" + CRLF
   FOR i := 1 TO 60
      cRtf += "\pard\fs24 R" + StrZero( i, 3 ) + " cuerpo\par" + CRLF
   NEXT
   cRtf += "\pard\fs24"
   FOR i := 1 TO 90
      cRtf += " P" + StrZero( i, 2 )
   NEXT
   cRtf += "\par}"
   MemoWrit( "texto.rtf", cRtf )
   WRITEPROFSTRING( "windows", "device", "Brivant PDF,brivant,PDF:" )
   oDlg := TDialog():New( 0, 0, 330, 420, "Impresión", , , , , , , , , .T. )
   oDlg:bStart := {|| Exercise( oDlg, @cMemo, @cRich ), oDlg:End() }
   oDlg:Activate()
   RETURN NIL

FUNCTION Exercise( oDlg, cMemo, cRich )
   LOCAL oMemo, oRich, aW, aPage, a, b, nLine, nTop, nBottom, nLeft, nRight, lInside, i, aRows := {}, lRed

   oMemo := TMultiGet():New( 10, 10, {| u | If( u == NIL, cMemo, cMemo := u ) }, oDlg, 390, 100, , , , , , .T. )
   oRich := TRichEdit():New( 120, 10, {| u | If( u == NIL, cRich, cRich := u ) }, oDlg, 390, 190, , .T. )
   oRich:LoadRTF( "texto.rtf" )
   SCREENSHOT( oDlg:hWnd, "printed_text_fields.png" )

   oVx:cPdfPrinterFile := "TEMP\memo.pdf"
   CHECK( oMemo:Print(), "the memo prints" )
   aW := PdfWords( "TEMP/memo.pdf", @aPage )
   CHECKEQ( { PageWords( aW, 1 ), PageWords( aW, 2 ), PageWords( aW, 3 ), PageWords( aW, 4 ) }, { 60, 60, 10, 0 }, "130 lines make pages of 60, 60 and 10" )
   a := WordBox( aW, "M001" )
   b := WordBox( aW, "M002" )
   CHECK( a[ 6 ] - a[ 4 ] > 8 .AND. a[ 6 ] - a[ 4 ] < 16, "the memo's text is of a readable size" )
   CHECK( b[ 4 ] - a[ 4 ] > a[ 6 ] - a[ 4 ] .AND. b[ 4 ] - a[ 4 ] < 16, "a sixtieth of the page between lines, none over another" )
   CHECK( WordBox( aW, "M061" )[ 2 ] == 2 .AND. WordBox( aW, "M130" )[ 2 ] == 3, "line 61 begins the second page, 130 is on the third" )

   oVx:cPdfPrinterFile := "TEMP\rico.pdf"
   oRich:PageSetup( 20, 40, 20, 25 )
   DIALOGANSWER( "Brivant PDF" )
   CHECK( oRich:Print(), "the rich text prints" )
   aW := PdfWords( "TEMP/rico.pdf", @aPage )
   nTop := 20 * 72 / 25.4
   nLeft := 40 * 72 / 25.4
   nBottom := aPage[ 2 ] - nTop
   nRight := aPage[ 1 ] - 25 * 72 / 25.4
   CHECK( PageWords( aW, 2 ) > 0 .AND. PageWords( aW, 3 ) == 0, "the text goes on to a second page and no further" )
   lInside := .T.
   FOR i := 1 TO Len( aW )
      lInside := lInside .AND. aW[ i ][ 3 ] >= nLeft - 2 .AND. aW[ i ][ 5 ] <= nRight + 2 .AND. aW[ i ][ 4 ] >= nTop - 2 .AND. aW[ i ][ 6 ] <= nBottom + 2
      IF Left( aW[ i ][ 1 ], 1 ) == "P" .AND. AScan( aRows, aW[ i ][ 4 ] ) == 0
         AAdd( aRows, aW[ i ][ 4 ] )
      ENDIF
   NEXT
   CHECK( lInside, "every word stands inside the margins" )
   CHECK( Abs( WordBox( aW, "R001" )[ 3 ] - nLeft ) < 3 .AND. Abs( WordBox( aW, "TITULO" )[ 4 ] - nTop ) < 6, "the text begins at the left and top margins" )
   CHECK( Len( aRows ) >= 3, "the long paragraph wraps onto lines of its own" )
   a := WordBox( aW, "TITULO" )
   b := WordBox( aW, "R001" )
   CHECK( ( a[ 6 ] - a[ 4 ] ) / ( b[ 6 ] - b[ 4 ] ) > 1.7 .AND. ( a[ 6 ] - a[ 4 ] ) / ( b[ 6 ] - b[ 4 ] ) < 2.3, "a title of 24 points over a body of 12" )
   CHECK( b[ 6 ] - b[ 4 ] > 10 .AND. b[ 6 ] - b[ 4 ] < 17, "the body at its own size" )
   nLine := WordBox( aW, "R002" )[ 4 ] - b[ 4 ]
   CHECK( nLine >= ( b[ 6 ] - b[ 4 ] ) * 0.9 .AND. nLine < 20, "one line under the other" )
   CHECK( HB_RUN( 'sh -c "pdffonts TEMP/rico.pdf > TEMP/rico.fonts"' ) == 0 .AND. "Bold" $ MemoRead( "TEMP/rico.fonts" ), "the bold run is in a bold face" )
   CHECKEQ( HB_RUN( "pdftoppm -r 72 -png -f 1 -l 1 TEMP/rico.pdf TEMP/rico" ), 0, "poppler draws the first page" )
   lRed := .F.
   FOR i := Int( a[ 3 ] ) TO Int( a[ 5 ] )
      lRed := lRed .OR. IsRed( FILEPIXEL( "TEMP/rico-1.png", i, Int( ( a[ 4 ] + a[ 6 ] ) / 2 ) ) )
   NEXT
   CHECK( lRed, "the title keeps its colour" )
   CHECK( !IsRed( FILEPIXEL( "TEMP/rico-1.png", Int( b[ 3 ] + 2 ), Int( ( b[ 4 ] + b[ 6 ] ) / 2 ) ) ), "and the body its own" )
   RETURN NIL

STATIC FUNCTION IsRed( a )
   LOCAL n
   IF !HB_ISARRAY( a )
      RETURN .F.
   ENDIF
   n := a[ 1 ]
   RETURN n % 256 > 150 .AND. Int( n / 256 ) % 256 < 90 .AND. Int( n / 65536 ) < 90

// The words of a PDF with their boxes in points, from the top left of their page: {cWord, nPage,
// xMin, yMin, xMax, yMax}; aPage gets the first page's {width, height}.
STATIC FUNCTION PdfWords( cPdf, aPage )
   LOCAL cHtml := StrTran( cPdf, ".pdf", ".html" ), cRest, cTag, nPageAt, nWordAt, nEnd, nPage := 0, aWords := {}
   FErase( cHtml )
   CHECKEQ( HB_RUN( "pdftotext -bbox " + cPdf + " " + cHtml ), 0, "pdftotext reads " + cPdf )
   cRest := MemoRead( cHtml )
   nPageAt := At( "<page ", cRest )
   aPage := { Attribute( SubStr( cRest, nPageAt ), "width" ), Attribute( SubStr( cRest, nPageAt ), "height" ) }
   DO WHILE .T.
      nPageAt := At( "<page ", cRest )
      nWordAt := At( "<word ", cRest )
      IF nWordAt == 0
         EXIT
      ENDIF
      IF nPageAt > 0 .AND. nPageAt < nWordAt
         nPage++
         cRest := SubStr( cRest, nPageAt + 6 )
         LOOP
      ENDIF
      cRest := SubStr( cRest, nWordAt )
      nEnd := At( "</word>", cRest )
      cTag := Left( cRest, nEnd - 1 )
      AAdd( aWords, { SubStr( cTag, At( ">", cTag ) + 1 ), nPage, Attribute( cTag, "xMin" ), Attribute( cTag, "yMin" ), ;
         Attribute( cTag, "xMax" ), Attribute( cTag, "yMax" ) } )
      cRest := SubStr( cRest, nEnd + 7 )
   ENDDO
   RETURN aWords

STATIC FUNCTION Attribute( cTag, cName )
   LOCAL nAt := At( cName + '="', cTag ) + Len( cName ) + 2
   RETURN Val( SubStr( cTag, nAt, At( '"', SubStr( cTag, nAt ) ) - 1 ) )

STATIC FUNCTION WordBox( aWords, cWord )
   LOCAL n := AScan( aWords, {| a | a[ 1 ] == cWord } )
   RETURN If( n == 0, { cWord, 0, -1, -1, -1, -1 }, aWords[ n ] )

STATIC FUNCTION PageWords( aWords, nPage )
   LOCAL n := 0
   AEval( aWords, {| a | n += If( a[ 2 ] == nPage, 1, 0 ) } )
   RETURN n
