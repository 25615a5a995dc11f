// A data grid printed through a print job and a band report: straight to our PDF printer, and
// into the preview, each page holding the title, the headers and the rows.
FUNCTION Main()
   LOCAL oDlg, oBrw, aRows := {}, i
   FOR i := 1 TO 90
      AAdd( aRows, { StrZero( i, 4 ), "Artículo " + LTrim( Str( i ) ), i * 2.5 } )
   NEXT
   oDlg := TDialog():New( 0, 0, 320, 520, "Artículos", , , , , , , , , .T. )
   oBrw := TXBrowse():New( oDlg )
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:SetArray( aRows )
   oBrw:CreateFromCode()
   oDlg:bStart := {|| Exercise( oDlg, oBrw ), oDlg:End() }
   oDlg:Activate()
RETURN NIL

FUNCTION Exercise( oDlg, oBrw )
   LOCAL cText, hPrev
   // The grid prints on the default printer: ours, so that no paper comes out of the machine's own.
   CHECK( WRITEPROFSTRING( "windows", "device", "Brivant PDF,brivant,PDF:" ), "our PDF printer is the default" )
   oVx:cPdfPrinterFile := "TEMP\grid.pdf"
   FErase( "TEMP\grid.pdf" )
   CHECKEQ( oBrw:Print( .F., , "Lista de artículos" ), .T., "the grid prints straight to the printer" )
   CHECK( File( "TEMP\grid.pdf" ), "to our PDF printer's file" )
   CHECKEQ( HB_RUN( "pdftotext -layout TEMP/grid.pdf TEMP/grid.txt" ), 0, "pdftotext reads it" )
   cText := MemoRead( "TEMP\grid.txt" )
   CHECK( "*** Lista de art" $ cText .AND. "0001" $ cText .AND. "0089" $ cText, "the title and the rows" )
   CHECK( Chr( 12 ) $ Left( cText, Len( cText ) - 2 ), "more than one page" )
   CHECKEQ( HB_RUN( "pdftoppm -r 40 -png -f 1 -singlefile TEMP/grid.pdf TEMP/grid" ), 0, "its first page renders" )

   // A print that fails answers false: a file that cannot be written, and no printer at all.
   oVx:cPdfPrinterFile := "NOHAY\sub\grid.pdf"
   BOXANSWER( 1 )
   CHECKEQ( { oBrw:Print( .F., , "Sin archivo" ), "No se puede imprimir" $ LASTBOX()[ 1 ] }, { .F., .T. }, "an unwritable file: false, and said" )
   CHECK( WRITEPROFSTRING( "windows", "device", "Ajena de prueba,winspool,Ajena:" ), "a default printer that is not there" )
   BOXANSWER( 1 )
   CHECKEQ( { oBrw:Print( .F., , "Sin impresora" ), "No hay Impresoras" $ LASTBOX()[ 1 ] }, { .F., .T. }, "no printer: false, and said" )
   CHECK( WRITEPROFSTRING( "windows", "device", "Brivant PDF,brivant,PDF:" ), "ours again" )
   oVx:cPdfPrinterFile := "TEMP\grid.pdf"

   CHECKEQ( oBrw:Print( .T., .F., "Vista de la lista" ), .T., "the grid's preview" )
   hPrev := PREVIEWWINDOW()
   CHECK( hPrev != 0 .AND. PREVIEWPAGE( hPrev ) == 1, "and into the preview" )
   SCREENSHOT( hPrev, "printer_grid_preview.png" )
   KEY( 35 )
   CHECK( PREVIEWPAGE( hPrev ) > 1, "of more than one page" )
   KEY( 27 )
   PUMP()
   CHECK( !ISWINDOW( hPrev ), "closed by Esc" )
RETURN NIL
