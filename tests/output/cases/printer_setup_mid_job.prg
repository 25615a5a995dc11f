// A set-up changed in the middle of a job keeps every page done: printed pages stay in the one
// document, each on the paper it was begun with, and a page being recorded for the preview keeps
// what was drawn on it before the change. (A box nobody expected, such as a page reported lost,
// fails the case.)
FUNCTION Main()
   LOCAL oPrn, cText, aMeta, hPrev

   // Printing: portrait, then landscape, then back to portrait in the set-up dialog, on A5, with
   // copies asked for part way.
   oVx:cPdfPrinterFile := "TEMP\cambios.pdf"
   oPrn := PRINTBEGIN( "Cambios", .F., .F., "Brivant PDF" )
   PAGEBEGIN()
   oPrn:Say( 300, 300, "PRIMERA HOJA" )
   PAGEEND()
   oPrn:SetLandscape()
   CHECK( oPrn:lStarted .AND. oPrn:GetOrientation() == 2 .AND. oPrn:nHorzRes() > oPrn:nVertRes(), "landscape part way: the document goes on" )
   PAGEBEGIN()
   oPrn:Say( 300, 300, "SEGUNDA HOJA" )
   PAGEEND()
   DIALOGANSWER( "Brivant PDF", 1 )
   oPrn:Setup()
   oPrn:SetPage( 11 )
   oPrn:SetCopies( 2 )
   PAGEBEGIN()
   oPrn:Say( 300, 300, "TERCERA HOJA" )
   PAGEEND()
   CHECKEQ( oPrn:nPage, 3, "three pages" )
   PRINTEND()
   CHECK( File( "TEMP\cambios.pdf" ) .AND. Empty( Directory( "TEMP\*.part", "H" ) ), "the document was written whole" )
   cText := PdfText( "TEMP/cambios.pdf" )
   CHECK( "PRIMERA HOJA" $ cText .AND. "SEGUNDA HOJA" $ cText .AND. "TERCERA HOJA" $ cText, "no page done was lost" )
   CHECK( At( "PRIMERA", cText ) < At( "SEGUNDA", cText ) .AND. At( "SEGUNDA", cText ) < At( "TERCERA", cText ), "... and they are in order" )
   CHECKEQ( PageSizes( "TEMP/cambios.pdf" ), { { 595, 842 }, { 842, 595 }, { 420, 595 } }, "one document, each page on its own paper: A4 portrait, A4 landscape, A5" )

   // Recording: the orientation changed in the middle of a page.
   oVx:cPdfPrinterFile := "TEMP\vista.pdf"
   oPrn := PRINTBEGIN( "Vista", .F., .T., "Brivant PDF" )
   PAGEBEGIN()
   oPrn:Say( 300, 300, "UNO ANTES" )
   oPrn:SetLandscape()
   oPrn:Say( 600, 300, "UNO DESPUES" )
   PAGEEND()
   PAGEBEGIN()
   oPrn:Say( 300, 300, "DOS" )
   PAGEEND()
   aMeta := AClone( oPrn:aMeta )
   CHECK( Len( aMeta ) == 2 .AND. File( aMeta[ 1 ] ) .AND. File( aMeta[ 2 ] ), "both recorded pages have their files" )
   PRINTEND()
   hPrev := PREVIEWWINDOW()
   CHECK( hPrev != 0, "the preview opens" )
   PUMP()
   KEY( 35 )
   CHECKEQ( PREVIEWPAGE( hPrev ), 2, "the preview holds the two pages" )
   FErase( "TEMP\vista.pdf" )
   KEY( 80, 2 )
   cText := PdfText( "TEMP/vista.pdf" )
   CHECK( "UNO ANTES" $ cText .AND. "UNO DESPUES" $ cText .AND. "DOS" $ cText, "the page changed part way kept what it held" )
   KEY( 27 )
   PUMP()
RETURN NIL

FUNCTION PdfText( cPdf )
   LOCAL cTxt := StrTran( cPdf, ".pdf", ".txt" )
   FErase( cTxt )
   CHECKEQ( HB_RUN( "pdftotext -layout " + cPdf + " " + cTxt ), 0, "pdftotext reads " + cPdf )
RETURN MemoRead( cTxt )

// The size of each page of a PDF file in points, {width, height} rounded, as pdftotext reads it.
FUNCTION PageSizes( cPdf )
   LOCAL cHtml := StrTran( cPdf, ".pdf", ".html" ), c, nAt, aSizes := {}, nW, nH
   FErase( cHtml )
   CHECKEQ( HB_RUN( "pdftotext -bbox " + cPdf + " " + cHtml ), 0, "pdftotext reads the pages of " + cPdf )
   c := MemoRead( cHtml )
   DO WHILE ( nAt := At( '<page width="', c ) ) > 0
      c := SubStr( c, nAt + 13 )
      nW := Round( Val( c ), 0 )
      c := SubStr( c, At( 'height="', c ) + 8 )
      nH := Round( Val( c ), 0 )
      AAdd( aSizes, { nW, nH } )
   ENDDO
RETURN aSizes
