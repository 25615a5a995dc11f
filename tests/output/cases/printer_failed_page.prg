// A recorded page whose file cannot be written is reported and left out: the job lists, previews
// and prints only the pages it has. The second page's file name is taken by a folder here.
FUNCTION Main()
   LOCAL oPrn, cDir, aMeta, hPrev, cText

   oVx:cPdfPrinterFile := "TEMP\huecos.pdf"
   oPrn := PRINTBEGIN( "Huecos", .F., .T., "Brivant PDF" )
   cDir := oPrn:cDir
   MakeDir( cDir + "\tmp0002.wmf" )
   PAGEBEGIN()
   oPrn:Say( 300, 300, "HOJA UNO" )
   PAGEEND()
   PAGEBEGIN()
   oPrn:Say( 300, 300, "HOJA DOS" )
   BOXANSWER( 1 )
   PAGEEND()
   CHECK( "Could not create temporary file: " + cDir + "\tmp0002.wmf" $ LASTBOX()[ 1 ] .AND. LASTBOX()[ 2 ] == "Print preview error", "the page that could not be written is reported" )
   PAGEBEGIN()
   oPrn:Say( 300, 300, "HOJA TRES" )
   PAGEEND()
   aMeta := AClone( oPrn:aMeta )
   CHECKEQ( aMeta, { cDir + "\tmp0001.wmf", cDir + "\tmp0003.wmf" }, "only the pages written are listed" )
   CHECKEQ( oPrn:nPage, 3, "the pages begun are counted" )
   PRINTEND()
   hPrev := PREVIEWWINDOW()
   CHECK( hPrev != 0 .AND. PREVIEWPAGE( hPrev ) == 1, "the preview opens" )
   SCREENSHOT( hPrev, "printer_failed_page.png" )
   KEY( 35 )
   CHECKEQ( PREVIEWPAGE( hPrev ), 2, "the preview lacks the lost page" )
   FErase( "TEMP\huecos.pdf" )
   KEY( 80, 2 )
   cText := PdfText( "TEMP/huecos.pdf" )
   CHECK( "HOJA UNO" $ cText .AND. "HOJA TRES" $ cText .AND. !( "HOJA DOS" $ cText ), "the print holds the pages there are" )
   CHECKEQ( Len( PageSizes( "TEMP/huecos.pdf" ) ), 2, "... of two pages" )
   KEY( 27 )
   PUMP()
   CHECK( !ISWINDOW( hPrev ) .AND. !File( aMeta[ 1 ] ) .AND. !File( aMeta[ 2 ] ), "closing the preview erases the pages" )

   // Every page lost: no preview opens, and the job ends.
   oPrn := PRINTBEGIN( "Vacia", .F., .T., "Brivant PDF" )
   MakeDir( oPrn:cDir + "\tmp0001.wmf" )
   PAGEBEGIN()
   BOXANSWER( 1 )
   PAGEEND()
   CHECKEQ( Len( oPrn:aMeta ), 0, "no page listed" )
   PRINTEND()
   CHECK( oPrn:hDC == 0 .AND. PREVIEWWINDOW() == 0, "with no page to show, no preview: the job ends" )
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
