// The chart's output: Save2Bmp writes a real bitmap file, read back by a program of its own;
// Print draws the chart into our PDF printer's page at the rectangle given, with the printer's
// fonts, and leaves the chart as it was; the page is read back by pdftotext and pdftoppm.
FUNCTION Main()
   LOCAL oWnd, oGraph

   oWnd := TWindow():New( 0, 0, 340, 420, "Salida", , , , , , .F., .F., , , , "SINGLE", .T., .T., .T., .T., .T. )
   oGraph := TGraph():New( 0, 0, oWnd, 400, 300 )
   oWnd:bInit := {|| Exercise( oWnd, oGraph ), oWnd:End() }
   oWnd:Activate()
RETURN NIL

// Runs a small Python program over a file and answers what it printed.
FUNCTION Python( cProgram, cFile )
   MemoWrit( "TEMP\leer.py", cProgram )
   FErase( "TEMP\salida.txt" )
   CHECKEQ( HB_RUN( "sh -c " + Chr( 34 ) + "python3 TEMP/leer.py " + cFile + " > TEMP/salida.txt" + Chr( 34 ) ), 0, "python3 reads " + cFile )
RETURN AllTrim( StrTran( MemoRead( "TEMP\salida.txt" ), Chr( 10 ), "" ) )

// The header of a Windows bitmap and the colour of the pixel at (207, 150), as "r,g,b".
FUNCTION BmpReader()
   RETURN "import struct, sys" + Chr( 10 ) + ;
          "d = open(sys.argv[1], 'rb').read()" + Chr( 10 ) + ;
          "off, w, h, bits = struct.unpack_from('<I', d, 10)[0], *struct.unpack_from('<iiHH', d, 18)[:2], struct.unpack_from('<H', d, 28)[0]" + Chr( 10 ) + ;
          "row = (w * bits // 8 + 3) // 4 * 4" + Chr( 10 ) + ;
          "y = 150 if h < 0 else h - 1 - 150" + Chr( 10 ) + ;
          "p = off + y * row + 207 * bits // 8" + Chr( 10 ) + ;
          "print(d[:2].decode(), w, abs(h), bits, '%d,%d,%d' % (d[p + 2], d[p + 1], d[p]))" + Chr( 10 )

// How many pixels of a 24-bit Windows bitmap have a colour near r, g, b.
FUNCTION BmpCounter( nR, nG, nB )
   RETURN "import struct, sys" + Chr( 10 ) + ;
          "d = open(sys.argv[1], 'rb').read()" + Chr( 10 ) + ;
          "off, w, h = struct.unpack_from('<I', d, 10)[0], *struct.unpack_from('<ii', d, 18)" + Chr( 10 ) + ;
          "row = (w * 3 + 3) // 4 * 4" + Chr( 10 ) + ;
          "n = 0" + Chr( 10 ) + ;
          "for y in range(abs(h)):" + Chr( 10 ) + ;
          "  for x in range(w):" + Chr( 10 ) + ;
          "    p = off + y * row + x * 3" + Chr( 10 ) + ;
          "    if abs(d[p + 2] - " + Str( nR ) + ") < 12 and abs(d[p + 1] - " + Str( nG ) + ") < 12 and abs(d[p] - " + Str( nB ) + ") < 12: n += 1" + Chr( 10 ) + ;
          "print(n)" + Chr( 10 )

// How many pixels of a page (a PPM file) have a colour near r, g, b, inside and outside the box
// of the first page given as fractions of its size: "inside outside".
FUNCTION PpmCounter( nR, nG, nB, aBox )
   RETURN "import sys" + Chr( 10 ) + ;
          "d = open(sys.argv[1], 'rb').read()" + Chr( 10 ) + ;
          "parts = d.split(maxsplit=4)" + Chr( 10 ) + ;
          "w, h = int(parts[1]), int(parts[2])" + Chr( 10 ) + ;
          "px = parts[4]" + Chr( 10 ) + ;
          "box = (" + Str( aBox[ 1 ], 5, 3 ) + "*h, " + Str( aBox[ 2 ], 5, 3 ) + "*w, " + Str( aBox[ 3 ], 5, 3 ) + "*h, " + Str( aBox[ 4 ], 5, 3 ) + "*w)" + Chr( 10 ) + ;
          "inside = outside = 0" + Chr( 10 ) + ;
          "for y in range(h):" + Chr( 10 ) + ;
          "  for x in range(w):" + Chr( 10 ) + ;
          "    i = (y * w + x) * 3" + Chr( 10 ) + ;
          "    if abs(px[i] - " + Str( nR ) + ") < 12 and abs(px[i + 1] - " + Str( nG ) + ") < 12 and abs(px[i + 2] - " + Str( nB ) + ") < 12:" + Chr( 10 ) + ;
          "      if box[0] <= y <= box[2] and box[1] <= x <= box[3]: inside += 1" + Chr( 10 ) + ;
          "      else: outside += 1" + Chr( 10 ) + ;
          "print(inside, outside)" + Chr( 10 )

FUNCTION Exercise( oWnd, oGraph )
   LOCAL cGot, oPrn, nW, nH, aFonts, aCounts, cText, nOffset

   PUMP()
   oGraph:cTitle := "Ventas por zona"
   oGraph:cTitX := "Importe"
   oGraph:SetYVals( { "Norte" } )
   oGraph:lLegends := .F.
   oGraph:lTitle := .F.
   oGraph:lxVal := .F.
   oGraph:lyVal := .F.
   oGraph:l3D := .F.
   oGraph:AddSerie( { 100 }, "Zona", 40960 )
   oGraph:Refresh()
   PUMP()

   // The window's image as a bitmap file.
   CHECK( oGraph:Save2Bmp( "TEMP\grafica.bmp" ), "Save2Bmp answers that the file is there" )
   CHECKEQ( Python( BmpReader(), "TEMP/grafica.bmp" ), "BM 400 300 24 0,160,0", "a 24-bit bitmap of the chart, the bar green where it stands" )
   FErase( "TGraph.Bmp" )
   CHECK( oGraph:Save2Bmp() .AND. File( "TGraph.Bmp" ), "TGraph.Bmp by default" )
   CHECK( !oGraph:Save2Bmp( "NOHAY\grafica.bmp" ), "a folder that is not there: .F." )
   // A file that is there and cannot be replaced: the failed write is .F. (the file's being
   // there is no proof).
   CHECK( File( "/proc/version" ) .AND. !oGraph:Save2Bmp( "/proc/version" ), "a file that cannot be replaced: .F." )

   // Printed into our PDF printer, a chart on each of two pages: the bars, then a pie.
   oVx:cPdfPrinterFile := "TEMP\grafica.pdf"
   FErase( "TEMP\grafica.pdf" )
   oPrn := TPrinter():New( "Gráfica", .F., .F., "Brivant PDF" )
   nW := oPrn:nHorzRes()
   nH := oPrn:nVertRes()
   // The title in a bold italic face: printed in that face too.
   oGraph:aFont[ 1 ] := TFont():New( "Times New Roman", 0, -18, .F., .T., 0, 0, 0, .T. )
   aFonts := AClone( oGraph:aFont )
   oGraph:lTitle := .T.
   oGraph:lyVal := .T.
   oGraph:lxVal := .T.
   oPrn:StartPage()
   CHECK( oGraph:Print( oPrn, Int( nH / 4 ), Int( nW / 4 ), Int( nW / 2 ), Int( nH / 2 ) ), "Print answers .T." )
   oPrn:EndPage()
   // The rectangle is on the page: a printer that cannot print a further quarter of the page's
   // width at the left draws the same chart that much further left on what it prints.
   nOffset := oPrn:nXOffset
   oPrn:nXOffset := nOffset + Int( nW / 4 )
   oPrn:StartPage()
   oGraph:Print( oPrn, Int( nH / 4 ), Int( nW / 4 ), Int( nW / 2 ), Int( nH / 2 ) )
   oPrn:EndPage()
   oPrn:nXOffset := nOffset
   oGraph:nType := 4
   oGraph:aSeries := {}
   oGraph:aData := {}
   oGraph:AddSerie( { 10, 0, 30 }, "Uno", 255 )
   oGraph:SetYVals( { "A", "B", "C" } )
   oPrn:StartPage()
   oGraph:Print( oPrn, 0, 0, nW, Int( nH / 2 ) )
   oPrn:EndPage()
   oPrn:End()
   CHECKEQ( { oGraph:aFont, oGraph:nTRight, oGraph:nTCent, oGraph:oPrn, oGraph:nType }, { aFonts, 2, 6, NIL, 4 }, ;
            "after printing the chart has its own fonts and alignments again" )
   CHECKEQ( AScan( aFonts, {| o | !ISGDIOBJECT( o:hFont ) } ), 0, "... alive" )
   CHECKEQ( HB_RUN( "pdftotext -layout TEMP/grafica.pdf TEMP/grafica.txt" ), 0, "pdftotext reads the pages" )
   cText := MemoRead( "TEMP\grafica.txt" )
   HB_RUN( "sh -c " + Chr( 34 ) + "pdffonts TEMP/grafica.pdf > TEMP/fuentes.txt" + Chr( 34 ) )
   CHECK( "Italic" $ MemoRead( "TEMP\fuentes.txt" ) .OR. "Oblique" $ MemoRead( "TEMP\fuentes.txt" ), "an italic title prints italic" )
   CHECK( "Ventas por zona" $ cText .AND. "Norte" $ cText .AND. "100.00" $ cText, "the title, the category and the value steps printed" )
   CHECK( "25%" $ cText .AND. "75%" $ cText .AND. Chr( 12 ) $ cText, "the pie's 25% and 75% on the last page" )
   CHECKEQ( HB_RUN( "pdftoppm -r 30 -f 1 -l 1 -singlefile TEMP/grafica.pdf TEMP/pagina" ), 0, "pdftoppm renders the first page" )
   aCounts := hb_ATokens( Python( PpmCounter( 0, 160, 0, { 0.25, 0.25, 0.75, 0.75 } ), "TEMP/pagina.ppm" ), " " )
   CHECK( Val( aCounts[ 1 ] ) > 200 .AND. Val( aCounts[ 2 ] ) == 0, "the green bar is inside the rectangle given, and only there: " + aCounts[ 1 ] + " " + aCounts[ 2 ] )
   CHECKEQ( HB_RUN( "pdftoppm -r 30 -f 2 -l 2 -singlefile TEMP/grafica.pdf TEMP/pagina" ), 0, "pdftoppm renders the second page" )
   aCounts := hb_ATokens( Python( PpmCounter( 0, 160, 0, { 0.25, 0, 0.75, 0.5 } ), "TEMP/pagina.ppm" ), " " )
   CHECK( Val( aCounts[ 1 ] ) > 200 .AND. Val( aCounts[ 2 ] ) == 0, "the printer's margin moves the bar into the left half: " + aCounts[ 1 ] + " " + aCounts[ 2 ] )
   CHECKEQ( HB_RUN( "pdftoppm -r 40 -png -f 1 -l 3 TEMP/grafica.pdf TEMP/grafica" ), 0, "the pages as pictures, to look at" )
   AllTypes( oGraph )
RETURN NIL

// Every type, in 3-D and flat, saved as a bitmap and printed on a page of its own: each file and
// each page holds the chart's colour (a pie's slices take the palette's first colour), and each
// page the values 60 and 80 written at their bars, points or slices.
FUNCTION AllTypes( oGraph )
   LOCAL oPrn, nW, nH, nType, l3D, nPage := 0, aSaved := {}, aPages := {}, cName, aCounts, aValues := {}, cText

   oGraph:aSeries := {}
   oGraph:aData := {}
   oGraph:AddSerie( { 60, 100, 80 }, "Uno", 40960 )
   oGraph:SetYVals( { "A", "B", "C" } )
   oGraph:lViewVal := .T.
   oVx:cPdfPrinterFile := "TEMP\tipos.pdf"
   FErase( "TEMP\tipos.pdf" )
   oPrn := TPrinter():New( "Tipos", .F., .F., "Brivant PDF" )
   nW := oPrn:nHorzRes()
   nH := oPrn:nVertRes()
   FOR nType := 1 TO 5
      FOR l3D := 1 TO 2
         oGraph:nType := nType
         oGraph:l3D := ( l3D == 1 )
         oGraph:Refresh()
         PUMP()
         cName := "TEMP/tipo" + LTrim( Str( nType ) ) + IIf( l3D == 1, "3d", "2d" ) + ".bmp"
         AAdd( aSaved, oGraph:Save2Bmp( cName ) .AND. Left( Python( BmpReader(), cName ), 13 ) == "BM 400 300 24" .AND. ;
                       Val( Python( IIf( nType == 4, BmpCounter( 128, 128, 255 ), BmpCounter( 0, 160, 0 ) ), cName ) ) > 100 )
         oPrn:StartPage()
         AAdd( aPages, oGraph:Print( oPrn, Int( nH / 4 ), Int( nW / 4 ), Int( nW / 2 ), Int( nH / 2 ) ) )
         oPrn:EndPage()
      NEXT
   NEXT
   oPrn:End()
   CHECKEQ( aSaved, AFill( Array( 10 ), .T. ), "every type saves a 24-bit bitmap of what it drew" )
   CHECKEQ( aPages, AFill( Array( 10 ), .T. ), "every type prints" )
   aPages := {}
   FOR nPage := 1 TO 10
      HB_RUN( "pdftoppm -r 72 -f " + LTrim( Str( nPage ) ) + " -l " + LTrim( Str( nPage ) ) + " -singlefile TEMP/tipos.pdf TEMP/tipo" )
      aCounts := hb_ATokens( Python( IIf( nPage == 7 .OR. nPage == 8, PpmCounter( 128, 128, 255, { 0, 0, 1, 1 } ), ;
                                          PpmCounter( 0, 160, 0, { 0, 0, 1, 1 } ) ), "TEMP/tipo.ppm" ), " " )
      AAdd( aPages, Val( aCounts[ 1 ] ) > 0 )
      HB_RUN( "pdftotext -layout -f " + LTrim( Str( nPage ) ) + " -l " + LTrim( Str( nPage ) ) + " TEMP/tipos.pdf TEMP/tipo.txt" )
      cText := MemoRead( "TEMP\tipo.txt" )
      AAdd( aValues, "60.00" $ cText .AND. "80.00" $ cText )
   NEXT
   CHECKEQ( aPages, AFill( Array( 10 ), .T. ), "every printed page shows its chart" )
   CHECKEQ( aValues, AFill( Array( 10 ), .T. ), "every type writes its values with lViewVal" )
RETURN NIL
