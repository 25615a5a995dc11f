// The files of a print job: a job whose page folder cannot be made fails rather than share one;
// our PDF printer writes beside its file under a hidden name, which goes with a job dropped
// unended and leaves the old file as it was; a metafile that is not one of our page files is
// said, not left blank.
FUNCTION Main()
   LOCAL oPrn, aFiles

   // No folder for the pages: a program whose TEMP is a folder where none can be made.
   MemoWrit( "carpeta.prg", NoFolder() )
   CHECKEQ( HB_RUN( "sh -c " + Chr( 34 ) + "TEMP=/proc exec /proc/$PPID/exe carpeta.prg $PWD" + Chr( 34 ) ), 0, ;
            "a job whose page folder cannot be made fails, and says so" )

   // A document begun and never ended.
   oVx:cPdfPrinterFile := "TEMP\suelto.pdf"
   MemoWrit( "TEMP\suelto.pdf", "antes" )
   oPrn := TPrinter():New( "Suelto", .F., .F., "Brivant PDF" )
   oPrn:StartPage()
   oPrn:Say( 100, 100, "sin terminar" )
   oPrn:EndPage()
   aFiles := Directory( "TEMP\*.part", "H" )
   CHECK( Len( aFiles ) == 1 .AND. Left( aFiles[ 1 ][ 1 ], 1 ) == "." .AND. "H" $ aFiles[ 1 ][ 5 ], "a document begun is written beside its file, hidden" )
   oPrn := NIL
   HEAPLEVEL()
   CHECKEQ( { Len( Directory( "TEMP\*.part", "H" ) ), MemoRead( "TEMP\suelto.pdf" ) }, { 0, "antes" }, ;
            "a job dropped unended leaves nothing beside, and the old file as it was" )

   // Two jobs on one file at once each write beside it under a name of their own.
   oPrn := TPrinter():New( "Uno", .F., .F., "Brivant PDF" )
   oPrn:StartPage()
   oPrn:Say( 100, 100, "uno" )
   aFiles := TPrinter():New( "Dos", .F., .F., "Brivant PDF" )
   aFiles:StartPage()
   aFiles:Say( 100, 100, "dos" )
   CHECKEQ( Len( Directory( "TEMP\*.part", "H" ) ), 2, "two documents on one file: two files beside" )
   aFiles:EndPage()
   aFiles:End()
   oPrn:EndPage()
   oPrn:End()
   CHECKEQ( { Len( Directory( "TEMP\*.part", "H" ) ), Left( MemoRead( "TEMP\suelto.pdf" ), 5 ) }, { 0, "%PDF-" }, "each replaced the file whole" )

   // A metafile of another program on a page.
   oVx:cPdfPrinterFile := "TEMP\membrete.pdf"
   MemoWrit( "membrete.wmf", Chr( 0xD7 ) + Chr( 0xCD ) + Chr( 0xC6 ) + Chr( 0x9A ) + Replicate( Chr( 0 ), 40 ) )
   oPrn := TPrinter():New( "Membrete", .F., .T., "Brivant PDF" )
   oPrn:StartPage()
   CHECKEQ( oPrn:ImportWMF( "nohay.wmf" ), NIL, "a missing metafile: nothing" )
   BOXANSWER( 1 )
   CHECKEQ( { oPrn:ImportWMF( "membrete.wmf" ), "No se puede reproducir el metarchivo membrete.wmf" $ LASTBOX()[ 1 ] }, { .F., .T. }, ;
            "a metafile that cannot be played is said, and answers false" )
   oPrn:EndPage()
   oPrn:StartPage()
   CHECKEQ( oPrn:ImportWMF( oPrn:aMeta[ 1 ] ), .T., "one of our page files plays" )
   oPrn:EndPage()
   oPrn:End()

   // A Windows metafile (a letterhead): its text printed on the page, read back by pdftotext.
   MemoWrit( "membrete.wmf", Wmf( .F. ) )
   MemoWrit( "arco.wmf", Wmf( .T. ) )
   FErase( "TEMP\membrete.pdf" )
   oPrn := TPrinter():New( "Membrete", .F., .F., "Brivant PDF" )
   oPrn:StartPage()
   CHECKEQ( oPrn:ImportWMF( "membrete.wmf" ), .T., "a metafile of another program plays" )
   oPrn:EndPage()
   oPrn:StartPage()
   BOXANSWER( 1 )
   CHECKEQ( { oPrn:ImportWMF( "arco.wmf" ), "Registros: 0817" $ LASTBOX()[ 1 ] }, { .F., .T. }, "a record it cannot draw is named, and answers false" )
   oPrn:EndPage()
   oPrn:End()
   CHECKEQ( HB_RUN( "pdftotext TEMP/membrete.pdf TEMP/membrete.txt" ), 0, "pdftotext reads the page" )
   CHECK( "CARTA DE LA CASA" $ MemoRead( "TEMP\membrete.txt" ), "the metafile's text is on it" )
RETURN NIL

// A placeable metafile, 1000 units to the inch: a font and a text, and an arc when asked.
STATIC FUNCTION Wmf( lArc )
   LOCAL cRecords := "", cFace := PadR( "Arial", 32, Chr( 0 ) ), cText := "CARTA DE LA CASA"
   cRecords += Rec( 0x020B, W( 0 ) + W( 0 ) )
   cRecords += Rec( 0x020C, W( 8000 ) + W( 6000 ) )
   cRecords += Rec( 0x02FB, W( -300 ) + Replicate( W( 0 ), 3 ) + W( 700 ) + Replicate( W( 0 ), 4 ) + cFace )
   cRecords += Rec( 0x012D, W( 0 ) )
   cRecords += Rec( 0x0102, W( 1 ) )
   cRecords += Rec( 0x0521, W( Len( cText ) ) + cText + W( 500 ) + W( 500 ) )
   IF lArc
      cRecords += Rec( 0x0817, Replicate( W( 0 ), 8 ) )
   ENDIF
   cRecords += Rec( 0, "" )
RETURN Chr( 0xD7 ) + Chr( 0xCD ) + Chr( 0xC6 ) + Chr( 0x9A ) + W( 0 ) + W( 0 ) + W( 0 ) + W( 6000 ) + W( 8000 ) + W( 1000 ) + L2Bin( 0 ) + W( 0 ) + ;
       W( 1 ) + W( 9 ) + W( 0x0300 ) + L2Bin( 9 + Len( cRecords ) / 2 ) + W( 1 ) + L2Bin( 0 ) + W( 0 ) + cRecords

STATIC FUNCTION Rec( nFunction, cParams )
RETURN L2Bin( 3 + Len( cParams ) / 2 ) + W( nFunction ) + cParams

STATIC FUNCTION W( n )
RETURN I2Bin( n )

// The program run with its TEMP where no folder can be made.
STATIC FUNCTION NoFolder()
   LOCAL c := ""
   c += 'FUNCTION Main()' + Chr( 10 )
   c += '   LOCAL oPrn' + Chr( 10 )
   c += '   BOXANSWER( 1 )' + Chr( 10 )
   c += '   oPrn := TPrinter():New( "Sin carpeta", .F., .T., "Brivant PDF" )' + Chr( 10 )
   c += '   CHECKEQ( { oPrn:hDC, "No se puede crear la carpeta" $ LASTBOX()[ 1 ] }, { 0, .T. }, "a recording job without its folder has no context, and says so" )' + Chr( 10 )
   c += '   oPrn:End()' + Chr( 10 )
   c += '   oPrn := TPrinter():New( "Directo", .F., .F., "Brivant PDF" )' + Chr( 10 )
   c += '   CHECK( oPrn:hDC != 0, "a job that prints needs no folder" )' + Chr( 10 )
   c += '   oPrn:End()' + Chr( 10 )
   c += 'RETURN NIL' + Chr( 10 )
RETURN c
