// Print jobs on our PDF printer: the printers and the profile's default, pages printed and read
// back by pdftotext, text alignment, the unit conversions, a rebuilt job keeping its printer, a
// window's image on the page (a label, an entry field and a button, as the screen shows them),
// and pages recorded for the preview, turned, zoomed, printed from it and erased with the job's
// own folder when it closes.
FUNCTION Main()
   LOCAL oDlg
   oDlg := TDialog():New( 2, 2, 16, 50, "Ventana de prueba" )
   TSay():New( 10, 10, 200, 20, "Texto de la ventana", oDlg )
   TButton():New( 80, 10, 90, 26, "&Aceptar", oDlg )
   oDlg:bStart := {|| Exercise( oDlg ), oDlg:End() }
   oDlg:Activate()
RETURN NIL

// The pixels darker than the dialog's grey in a binary PGM (its three header numbers skipped).
FUNCTION DarkPixels( c )
   LOCAL nAt := 3, nNumbers := 0, lIn := .F., nDark := 0, i
   DO WHILE nNumbers < 3 .AND. nAt <= Len( c )
      IF SubStr( c, nAt, 1 ) $ " " + Chr( 9 ) + Chr( 10 ) + Chr( 13 )
         IF lIn
            nNumbers++
         ENDIF
         lIn := .F.
      ELSE
         lIn := .T.
      ENDIF
      nAt++
   ENDDO
   FOR i := nAt TO Len( c )
      IF Asc( SubStr( c, i, 1 ) ) < 128
         nDark++
      ENDIF
   NEXT
RETURN nDark

FUNCTION PdfText( cPdf )
   LOCAL cTxt := StrTran( cPdf, ".pdf", ".txt" )
   FErase( cTxt )
   CHECKEQ( HB_RUN( "pdftotext -layout " + cPdf + " " + cTxt ), 0, "pdftotext reads " + cPdf )
RETURN MemoRead( cTxt )

// pdftotext's words with their boxes, in points.
FUNCTION PdfBoxes( cPdf )
   LOCAL cHtml := StrTran( cPdf, ".pdf", ".html" )
   FErase( cHtml )
   CHECKEQ( HB_RUN( "pdftotext -bbox " + cPdf + " " + cHtml ), 0, "pdftotext gives the words' boxes" )
RETURN MemoRead( cHtml )

// { xMin, xMax } of a word in pdftotext's boxes; { -1, -1 } when it is not there.
FUNCTION WordBox( cHtml, cWord )
   LOCAL nEnd := At( ">" + cWord + "</word>", cHtml ), cTag
   IF nEnd == 0
      RETURN { -1, -1 }
   ENDIF
   cTag := SubStr( cHtml, RAt( "<word", Left( cHtml, nEnd ) ), nEnd )
RETURN { Attribute( cTag, "xMin" ), Attribute( cTag, "xMax" ) }

STATIC FUNCTION Attribute( cTag, cName )
   LOCAL nAt := At( cName + '="', cTag ) + Len( cName ) + 2
RETURN Val( SubStr( cTag, nAt, At( '"', SubStr( cTag, nAt ) ) - 1 ) )

FUNCTION Exercise( oDlg )
   LOCAL oPrn, oPrn2, oFont, cText, nW, aMeta, cDir, hPrev, aPix, cDefault

   // The default printer is the system's, or ours when the system has none.
   oPrn := PRINTBEGIN( "Defecto" )
   cDefault := oPrn:cModel
   CHECK( oPrn:hDC != 0 .AND. Len( cDefault ) > 0, "the default printer opens" )
   PRINTEND()
   CHECK( oPrn:hDC == 0, "PRINTEND ends a job that prints: its context goes" )

   // The profile's printers are the kit's: the Devices section lists ours, the default is the one
   // the jobs open.
   CHECKEQ( GETPROFSTRING( "windows", "device" ), cDefault, "the profile's default is the default job's printer" )
   CHECK( ( "Brivant PDF" + Chr( 0 ) ) $ GETPROFSTRING( "Devices" ), "the Devices section lists our printer" )
   CHECKEQ( GETPROFSTRING( "devices", "BRIVANT PDF" ), "brivant,PDF:", "... with its driver and port" )

   // A model by its name (any case) or its place; the default stays the default. The default is
   // another printer here (one that is not there), so that a job moved to it would have none.
   CHECK( WRITEPROFSTRING( "windows", "device", "Ajena de prueba,winspool,Ajena:" ), "the default is another printer" )
   oPrn := PRINTBEGIN( "Listado", .F., .F., "brivant pdf" )
   CHECKEQ( { oPrn:GetModel(), oPrn:GetDriver(), oPrn:GetPort() }, { "Brivant PDF", "brivant", "PDF:" }, "a model chosen by part of its name" )
   oPrn:End()
   CHECKEQ( GETPROFSTRING( "windows", "device" ), "Ajena de prueba,winspool,Ajena:", "opening a named printer leaves the default as it was" )
   BOXANSWER( 1 )
   oPrn := PRINTBEGIN( "Defecto" )
   CHECKEQ( { oPrn:hDC, "No hay Impresoras" $ LASTBOX()[ 1 ] }, { 0, .T. }, "... the default that is not there opens nothing, and says so" )
   PRINTEND()
   DIALOGANSWER( .F. )
   oPrn := PRINTBEGIN( "Nada", .F., .F., "NO EXISTE" )
   CHECK( BEEPS() > 0 .AND. LASTDIALOG() == "Imprimir" .AND. oPrn:hDC == 0, "a model that matches none beeps and asks; a cancelled dialog opens nothing" )
   DIALOGANSWER( "Brivant PDF", 2 )
   oPrn := PRINTBEGIN( "Elegida", .T. )
   CHECK( oPrn:GetModel() == "Brivant PDF" .AND. oPrn:GetOrientation() == 2 .AND. oPrn:nHorzRes() > oPrn:nVertRes(), "the print dialog's printer and orientation" )
   oPrn:End()

   // Two pages printed, read back.
   oVx:cPdfPrinterFile := "TEMP\listado.pdf"
   FErase( "TEMP\listado.pdf" )
   oPrn := PRINTBEGIN( "Primera", .F., .F., 1 )
   CHECK( oPrn:hDC != 0 .AND. !Empty( oPrn:GetModel() ), "a model by its place in the Devices list" )
   oPrn:End()
   DIALOGANSWER( .F. )
   oPrn := PRINTBEGIN( "Cero", .F., .F., 0 )
   CHECK( oPrn:hDC == 0, "place 0 selects none: the dialog asks" )
   oPrn := PRINTBEGIN( "Listado", .F., .F., "Brivant PDF" )
   CHECKEQ( { oPrn:nLogPixelX(), oPrn:nLogPixelY() }, { 600, 600 }, "600 pixels to the inch" )
   CHECK( Abs( oPrn:nHorzSize() - 210 ) <= 1 .AND. Abs( oPrn:nVertSize() - 297 ) <= 1, "an A4 page" )
   aPix := oPrn:Cmtr2Pix( 2.54, 1.27 )
   // The page's size is whole millimetres, as Windows gives it (209.97 mm is 210).
   CHECK( aPix[ 1 ] == 600 .AND. Abs( aPix[ 2 ] - 300 ) <= 1, "centimetres to pixels" )
   aPix := oPrn:Inch2Pix( 1, 2 )
   CHECK( aPix[ 1 ] == 600 .AND. Abs( aPix[ 2 ] - 1200 ) <= 1, "inches to pixels" )
   oFont := TFont():New( "Arial", 0, -14, , .T., , , , , , , , , , , oPrn )
   CHECKEQ( { oFont:nInpHeight, oFont:cParam }, { -116, '{"Arial",0,-14,.T.,700,.F.}' }, ;
      "a printer's font is scaled to it, and its text form is the font asked for" )
   PAGEBEGIN()
   CHECKEQ( { oPrn:lStarted, oPrn:nPage }, { .T., 1 }, "the document started on its first page" )
   oPrn:Say( 300, 300, "Señor Muñoz, página uno", oFont )
   nW := oPrn:GetTextWidth( "DERECHA", oFont )
   CHECK( nW > 200 .AND. nW < 1000, "a text's width in the printer's pixels" )
   oPrn:Say( 600, 1000, "DERECHA", oFont, 1000, , , 1 )
   oPrn:Say( 2000, 3000, "FINAL", oFont, , , , 1 )
   oPrn:Say( 2400, 2400, "CENTRO", oFont, , , , 2 )
   oPrn:Say( 2800, 1000, "CAJA", oFont, 1000, , , 2 )
   oPrn:Box( 800, 300, 1400, 4000 )
   oPrn:Line( 1500, 300, 1500, 4000 )
   oPrn:CmSay( 5, 2, "A cinco centímetros" )
   oPrn:Say( 3200, 300, 12345 )
   PAGEEND()
   PAGEBEGIN()
   oPrn:CharSay( 3, 5, "Segunda hoja" )
   PAGEEND()
   CHECKEQ( oPrn:nPage, 2, "two pages" )
   PRINTEND()
   CHECK( File( "TEMP\listado.pdf" ) .AND. Empty( Directory( "TEMP\*.part", "H" ) ), "the PDF printer wrote its file whole" )
   cText := PdfText( "TEMP/listado.pdf" )
   CHECK( "p" + Chr( 195 ) + Chr( 161 ) + "gina uno" $ cText .AND. "Mu" + Chr( 195 ) + Chr( 177 ) + "oz" $ cText, "accented text on page one" )
   CHECK( "DERECHA" $ cText .AND. "A cinco cent" $ cText, "a right-aligned text, a text at centimetres" )
   CHECK( "12345" $ cText, "a number printed as its text" )
   CHECK( Chr( 12 ) + Space( 0 ) $ cText .AND. "Segunda hoja" $ SubStr( cText, At( Chr( 12 ), cText ) ), "the second page holds its own text" )
   // Where the aligned texts are, in points (600 pixels are 72 points).
   cText := PdfBoxes( "TEMP/listado.pdf" )
   CHECK( Abs( WordBox( cText, "DERECHA" )[ 2 ] - 240 ) < 1.5, "pad 1 with a width ends the text at x + width" )
   CHECK( Abs( WordBox( cText, "FINAL" )[ 2 ] - 360 ) < 1.5, "pad 1 without a width ends it at x" )
   aPix := WordBox( cText, "CENTRO" )
   CHECK( Abs( ( aPix[ 1 ] + aPix[ 2 ] ) / 2 - 288 ) < 1.5, "pad 2 without a width centres it on x" )
   aPix := WordBox( cText, "CAJA" )
   CHECK( Abs( ( aPix[ 1 ] + aPix[ 2 ] ) / 2 - 180 ) < 1.5, "pad 2 with a width centres it in the box" )
   oFont:End()

   // A job that cannot write its file says so, and leaves nothing.
   oVx:cPdfPrinterFile := "NOFOLDER\sub\x.pdf"
   oPrn := PRINTBEGIN( "Roto", .F., .F., "Brivant PDF" )
   BOXANSWER( 1 )
   PAGEBEGIN()
   CHECK( "No se puede imprimir" $ LASTBOX()[ 1 ], "an unwritable file is reported" )
   PAGEEND()
   PRINTEND()
   CHECK( !File( "NOFOLDER\sub\x.pdf" ), "no file was left" )

   // Landscape rebuilds the job on its own printer, not on the default (still the other one); the
   // job's orientation when opened stays what it was.
   oVx:cPdfPrinterFile := "TEMP\ancho.pdf"
   oPrn := PRINTBEGIN( "Ancho", .F., .F., "Brivant PDF" )
   CHECKEQ( { oPrn:nOrient, oPrn:GetOrientation() }, { 1, 1 }, "opened in portrait" )
   oPrn:SetLandscape()
   CHECK( oPrn:GetModel() == "Brivant PDF" .AND. oPrn:hDC != 0 .AND. oPrn:nHorzRes() > oPrn:nVertRes() .AND. oPrn:GetOrientation() == 2, "a rebuilt job keeps its printer, now landscape" )
   CHECKEQ( oPrn:nOrient, 1, "nOrient is still the orientation it was opened with" )
   PAGEBEGIN()
   oPrn:Say( 100, 100, "Apaisado" )
   PAGEEND()
   PRINTEND()
   CHECK( "Apaisado" $ PdfText( "TEMP/ancho.pdf" ), "the landscape page printed" )

   // A window's image on the page: its label, entry field and button, as the screen shows them.
   EDITFIELD( oDlg, 40, 10, 200, 24, "Valor del campo" )
   PUMP()
   oVx:cPdfPrinterFile := "TEMP\ventana.pdf"
   FErase( "TEMP\ventana.pdf" )
   // The window prints on the default printer: ours, never the machine's own.
   CHECK( WRITEPROFSTRING( "windows", "device", "Brivant PDF,brivant,PDF:" ), "our printer is the default" )
   oDlg:Print()
   CHECK( File( "TEMP\ventana.pdf" ), "the window printed on the default printer" )
   CHECKEQ( HB_RUN( "pdftoppm -r 40 -png -singlefile TEMP/ventana.pdf TEMP/ventana" ), 0, "the window's page renders" )
   CHECKEQ( HB_RUN( "pdftoppm -r 100 -gray -x 0 -y 0 -W 400 -H 300 -singlefile TEMP/ventana.pdf TEMP/ventana" ), 0, "... in grey too" )
   CHECK( DarkPixels( MemoRead( "TEMP\ventana.pgm" ) ) > 100, "the window's controls are on the page, not a blank image" )

   SCREENSHOT( oDlg:hWnd, "printer_window.png" )
   // The preview: three pages recorded in the job's own folder.
   oVx:cPdfPrinterFile := "TEMP\vista.pdf"
   oPrn := PRINTBEGIN( "Vista", .F., .T., "Brivant PDF" )
   oPrn2 := TPrinter():New( "Otra", .F., .T., "Brivant PDF" )
   CHECK( !Empty( oPrn:cDir ) .AND. oPrn:cDir != oPrn2:cDir, "each job records its pages in a folder of its own" )
   oPrn2:End()
   PAGEBEGIN()
   oPrn:Say( 200, 200, "Hoja uno de la vista" )
   oPrn:Box( 400, 200, 2000, 4000 )
   PAGEEND()
   PAGEBEGIN()
   oPrn:Say( 200, 200, "Hoja dos" )
   oPrn:PrintWindow( oDlg, 600, 200, 4 )
   PAGEEND()
   PAGEBEGIN()
   oPrn:Say( 3000, 200, "Hoja tres" )
   oPrn:ImportWMF( oPrn:aMeta[ 1 ] )
   PAGEEND()
   cDir := oPrn:cDir
   aMeta := AClone( oPrn:aMeta )
   CHECKEQ( aMeta, { cDir + "\tmp0001.wmf", cDir + "\tmp0002.wmf", cDir + "\tmp0003.wmf" }, "the page files' names" )
   CHECK( File( aMeta[ 1 ] ) .AND. File( aMeta[ 3 ] ), "the page files are there" )
   PRINTEND()
   hPrev := PREVIEWWINDOW()
   CHECK( hPrev != 0 .AND. PREVIEWPAGE( hPrev ) == 1, "the preview opens on page one" )
   SCREENSHOT( hPrev, "printer_preview_1.png" )
   KEY( 34 )
   CHECKEQ( PREVIEWPAGE( hPrev ), 2, "Page Down turns a page" )
   SCREENSHOT( hPrev, "printer_preview_2.png" )
   KEY( 35 )
   CHECKEQ( PREVIEWPAGE( hPrev ), 3, "End goes to the last page" )
   KEY( 34 )
   CHECKEQ( PREVIEWPAGE( hPrev ), 3, "no page past the last" )
   KEY( 36 )
   CHECKEQ( PREVIEWPAGE( hPrev ), 1, "Home goes to the first" )
   KEY( 107 )
   CHECKEQ( PREVIEWZOOM( hPrev ), 150, "+ zooms in" )
   KEY( 109 )
   KEY( 109 )
   CHECKEQ( PREVIEWZOOM( hPrev ), 75, "- zooms out" )
   FErase( "TEMP\vista.pdf" )
   KEY( 80, 2 )
   CHECK( File( "TEMP\vista.pdf" ), "Ctrl+P prints the pages to the job's printer" )
   cText := PdfText( "TEMP/vista.pdf" )
   CHECK( "Hoja uno" $ cText .AND. "Hoja dos" $ cText .AND. "Hoja tres" $ cText, "every page printed from the preview" )
   CHECKEQ( HB_RUN( "pdftoppm -r 40 -png TEMP/vista.pdf TEMP/vista" ), 0, "the printed preview renders" )
   CHECK( File( aMeta[ 2 ] ), "the pages stay while the preview is open" )
   KEY( 27 )
   PUMP()
   CHECK( !ISWINDOW( hPrev ) .AND. !File( aMeta[ 1 ] ) .AND. !File( aMeta[ 3 ] ) .AND. oPrn:hDC == 0, "Esc closes the preview, erasing its pages" )
   CHECK( !IsDirectory( cDir ), "and the job's folder" )

   // A modal preview: PRINTEND returns once Esc closed it, with the job ended and its pages erased.
   oPrn := PRINTBEGIN( "Modal", .F., .T., "Brivant PDF", .T. )
   CHECK( oPrn:lPrvModal, "a job whose preview is modal" )
   PAGEBEGIN()
   oPrn:Say( 200, 200, "Vista modal" )
   PAGEEND()
   cDir := oPrn:cDir
   aMeta := AClone( oPrn:aMeta )
   hPrev := 0
   LATER( {|| hPrev := PREVIEWWINDOW(), KEY( 27 ) }, 300 )
   PRINTEND()
   CHECK( hPrev != 0 .AND. !ISWINDOW( hPrev ), "the modal preview showed, and Esc closed it before PRINTEND returned" )
   CHECK( oPrn:hDC == 0 .AND. !File( aMeta[ 1 ] ) .AND. !IsDirectory( cDir ), "... with the job ended and its pages erased" )
RETURN NIL
