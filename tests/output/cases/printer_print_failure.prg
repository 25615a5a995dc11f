// A print from the preview that fails part way (a page file gone, or the job ended while its
// preview stays open) is reported and leaves the file it would have replaced as it was, or no
// file when there was none: never a document of some pages, or of none, under its name.
FUNCTION Main()
   LOCAL oPrn, hPrev, aMeta

   oVx:cPdfPrinterFile := "TEMP\fallo.pdf"
   oPrn := Recorded( "Fallo" )
   aMeta := AClone( oPrn:aMeta )
   PRINTEND()
   hPrev := PREVIEWWINDOW()
   PUMP()
   CHECK( hPrev != 0 .AND. Len( aMeta ) == 2, "a preview of two pages" )
   // The second page's file is gone: the first is printed, then the print fails.
   FErase( aMeta[ 2 ] )
   MemoWrit( "TEMP\fallo.pdf", "ANTERIOR" )
   BOXANSWER( 1 )
   KEY( 80, 2 )
   CHECK( "No se pudo imprimir" $ LASTBOX()[ 1 ], "the failed print is reported" )
   CHECKEQ( MemoRead( "TEMP\fallo.pdf" ), "ANTERIOR", "the file it would have replaced is as it was" )
   CHECK( Empty( Directory( "TEMP\*.part", "H" ) ), "nothing is left beside it" )
   FErase( "TEMP\fallo.pdf" )
   BOXANSWER( 1 )
   KEY( 80, 2 )
   CHECK( !File( "TEMP\fallo.pdf" ) .AND. Empty( Directory( "TEMP\*.part", "H" ) ), "with no file before, none after" )
   KEY( 27 )
   PUMP()
   CHECK( !ISWINDOW( hPrev ), "Esc closes the preview" )

   // The job ended by the script while its preview is open: its pages are gone.
   oVx:cPdfPrinterFile := "TEMP\cerrado.pdf"
   oPrn := Recorded( "Cerrado" )
   PRINTEND()
   hPrev := PREVIEWWINDOW()
   PUMP()
   oPrn:End()
   MemoWrit( "TEMP\cerrado.pdf", "ANTERIOR" )
   BOXANSWER( 1 )
   KEY( 80, 2 )
   CHECK( "No se pudo imprimir" $ LASTBOX()[ 1 ], "printing an ended job is reported" )
   CHECKEQ( MemoRead( "TEMP\cerrado.pdf" ), "ANTERIOR", "... and leaves the old file as it was" )
   CHECK( Empty( Directory( "TEMP\*.part", "H" ) ), "... with nothing beside it" )
   KEY( 27 )
   PUMP()

   // A print that works still replaces the old file.
   oVx:cPdfPrinterFile := "TEMP\bien.pdf"
   oPrn := Recorded( "Bien" )
   PRINTEND()
   hPrev := PREVIEWWINDOW()
   PUMP()
   MemoWrit( "TEMP\bien.pdf", "ANTERIOR" )
   KEY( 80, 2 )
   CHECK( Left( MemoRead( "TEMP\bien.pdf" ), 5 ) == "%PDF-" .AND. Empty( Directory( "TEMP\*.part", "H" ) ), "a print that works replaces the old file" )
   KEY( 27 )
   PUMP()
RETURN NIL

// A preview job of two recorded pages.
FUNCTION Recorded( cName )
   LOCAL oPrn := PRINTBEGIN( cName, .F., .T., "Brivant PDF" )
   PAGEBEGIN()
   oPrn:Say( 300, 300, "HOJA UNO" )
   PAGEEND()
   PAGEBEGIN()
   oPrn:Say( 300, 300, "HOJA DOS" )
   PAGEEND()
RETURN oPrn
