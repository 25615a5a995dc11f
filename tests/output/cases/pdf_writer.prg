// The PDF writer, read back by qpdf and poppler: the objects of a one-page document; a
// compressed document with accents, pictures of every kind (a PNG split over several chunks, a
// grey JPEG, a palette, an alpha channel, a TIFF) and an author holding ")"; pages begun by
// drawing, each written once and counted, their state kept for the page that drawing begins and
// their number right in a text that begins them; escaped information; large coordinates; the same
// picture placed twice and listed once; the writer's state in its slots; and the files that
// cannot be written; PNGs with a transparent colour drawn over white, read back pixel by pixel.
FUNCTION Main()
   WritePictures()
   Slots()
   OnePage()
   FullDocument()
   SeeThrough()
   Pages()
   PageStarts()
   Failures()
   FontWidths()
RETURN NIL

// With no fonts.dat the widths are measured on the Liberation faces, which share those of the
// three families; a fonts.dat of the installation is read instead.
FUNCTION FontWidths()
   LOCAL oPdf := TPdf():New("anchos.pdf")
   CHECKEQ({oPdf:Pdf_Str_Width("A", , 1, 1000), oPdf:Pdf_Str_Width("A", , 5, 1000), ;
            oPdf:Pdf_Str_Width("W", , 6, 1000), oPdf:Pdf_Str_Width("ñ", , 9, 1000)}, ;
           {722, 667, 944, 600}, "Times, Helvetica, Helvetica bold and Courier widths")
   CHECKEQ(oPdf:Pdf_Str_Width("a b", , 9, 10), 19, "a blank counts one point more")
   oPdf:Pdfclose()
   MEMOWRIT("fonts.dat", Replicate(I2Bin(500), 896 * 3))
   oPdf := TPdf():New("anchos.pdf")
   CHECKEQ(oPdf:Pdf_Str_Width("AB", , 5, 10), 10, "the installation's table is read")
   oPdf:Pdfclose()
   FERASE("fonts.dat")
RETURN NIL

// One text in Times-Roman 10: pages, page, resources, contents, length, font, information,
// catalog and outlines, and a trailer of size 10.
FUNCTION OnePage()
   LOCAL oPdf := TPdf():New("uno.pdf"), c
   oPdf:Pdfnewpage("A4", "P")
   oPdf:Pdfsetfont("Times", 0, 10)
   oPdf:Pdfatsay("Hola (mundo)", 800, 72)
   CHECK(oPdf:Pdfclose(), "the document is written")
   c := MEMOREAD("uno.pdf")
   CHECKEQ(Left(c, 8), "%PDF-1.3", "the file begins with its version")
   CHECKEQ(ObjectList(c), {1, 2, 3, 4, 5, 6, 7, 8, 9}, "the nine objects of a one-page document")
   CHECK("/Size 10 /Root 8 0 R /Info 7 0 R" $ c, "the trailer names the catalog and the information")
   CHECK("6 0 obj" + Chr(13) + Chr(10) + "<<" + Chr(13) + Chr(10) + "/Type /Font" $ c, "object 6 is the font")
   CHECK("/BaseFont /Times-Roman" $ c, "in Times-Roman")
   CHECK("BT /Fo1 10.00 Tf 72.00 800.00 Td (Hola \(mundo\)) Tj ET" $ c, "a text escapes its parentheses")
   CHECK("/MediaBox [ 0 0 595.00 842.00 ]" $ c, "an A4 page")
   CHECK("/ColorSpace << /DeviceRGB /DeviceGray >>" $ c, "the resources keep their colour space entry")
   CHECKEQ(RunTool("qpdf --check uno.pdf"), 0, "qpdf finds nothing wrong")
RETURN NIL

FUNCTION FullDocument()
   LOCAL oPdf := TPdf():New("completo.pdf"), c, cText
   oPdf:Pdfcomplevel(6)
   oPdf:Pdfinfo("Informe de ventas", "Pérez (Ventas)", "año, señal)", "")
   oPdf:Pdfnewpage("A4", "P")
   oPdf:Pdfsetfont("helvetica", 1, 18)
   oPdf:Pdfatsay("Canción del año: Peña, Müller", 780, 40)
   oPdf:Pdfsetfont("TIMES", 0, 12)
   oPdf:Setunderline(.T.)
   oPdf:Pdfatsay("Subrayado y ñandú", 750, 40)
   oPdf:Setunderline(.F.)
   oPdf:Pdfimage("stripes.png", 600, 40, 144, 72)
   oPdf:Pdfimage("grey.jpg", 600, 220, 144, 72)
   oPdf:Pdfimage("palette.png", 500, 40, 144, 72)
   oPdf:Pdfimage("alpha.png", 500, 220, 144, 72)
   oPdf:Pdfimage("sky.tif", 400, 40, 144, 96)
   oPdf:Pdfsetrgbcolor(200, 0, 0)
   oPdf:Pdf_Rect(30, 380, 400, 420)
   oPdf:Pdf_Stroke()
   oPdf:Pdfnewpage()
   oPdf:Pdfsetfont("Courier", 0, 10)
   oPdf:Pdfatsay("Página #pagenumber# de dos", 780, 40)
   CHECK(oPdf:Pdfclose(), "the compressed document is written")
   c := MEMOREAD("completo.pdf")
   CHECKEQ(RunTool("qpdf --check completo.pdf"), 0, "qpdf finds the compressed document clean")
   CHECK("/Filter/FlateDecode" $ c, "page contents are compressed")
   CHECK(!("Canci" $ c), "no text of a page shows through the compression")
   CHECK("/Author <FEFF" $ c, "an author with accents is written in Unicode")
   CHECK("/Subject (Informe de ventas)" $ c, "a plain subject is a literal")
   CHECKEQ(RunTool("pdftotext -enc Latin1 completo.pdf completo.txt"), 0, "pdftotext reads it")
   cText := MEMOREAD("completo.txt")
   CHECK("Canción del año: Peña, Müller" $ cText, "the accented title comes back")
   CHECK("Subrayado y ñandú" $ cText, "the underlined line comes back")
   CHECK("Página 2 de dos" $ cText, "the page number is put in its place")
   CHECKEQ(Occurs(c, "/Subtype /Image"), 5, "five pictures, each written once")
   CHECK("/DecodeParms [<</Predictor 15/Colors 3/BitsPerComponent 8/Columns 24>>]" $ c, "the PNG's rows are copied as they are")
   CHECK("/Filter [/DCTDecode]" $ c .AND. "/ColorSpace /DeviceGray" $ c, "the grey JPEG is copied, in grey")
   CHECK("/ColorSpace [/Indexed /DeviceRGB 3 " $ c, "the palette has its four colours")
   CHECKEQ(RunTool("pdftoppm -png -r 40 completo.pdf completo"), 0, "poppler draws the pages")
   CHECK(File("completo-1.png") .AND. File("completo-2.png"), "both pages are drawn")
   CHECKEQ(oPdf:Pdfpnginfo("stripes.png"), {24, 12, 24, 12, 8, 41, 30, 2, "", 0}, "a PNG's information counts all its chunks")
   CHECKEQ(ASize(oPdf:Pdfjpeginfo("grey.jpg"), 5), {24, 12, 1, 1, 8}, "a JPEG's size from its frame marker")
   CHECKEQ(ASize(oPdf:Pdftiffinfo("sky.tif"), 7), {6, 4, 0, 0, 8, 8, 72}, "a TIFF's size from its directory")
RETURN NIL

// A PNG whose palette entry, grey level or RGB colour is marked transparent shows white there, as a
// PNG with an alpha channel does, and its other colour as it is: the page is drawn by poppler at 72
// dots an inch (one pixel a point) and its pixels are read back.
FUNCTION SeeThrough()
   LOCAL oPdf := TPdf():New("claro.pdf"), cPpm, aPics := {"clear_palette.png", "clear_grey.png", "clear_rgb.png"}
   LOCAL aOpaque := {{255, 0, 0}, {128, 128, 128}, {255, 0, 0}}, i, nRow
   oPdf:Pdfnewpage("A4", "P")
   FOR i := 1 TO 3
      oPdf:Pdfimage(aPics[i], 700 - 100 * i, 100, 144, 72)
   NEXT
   CHECK(oPdf:Pdfclose(), "the document with see-through pictures is written")
   CHECKEQ(RunTool("qpdf --check claro.pdf"), 0, "qpdf finds it clean")
   CHECKEQ(RunTool("pdftoppm -r 72 -singlefile claro.pdf claro"), 0, "poppler draws it")
   cPpm := MEMOREAD("claro.ppm")
   FOR i := 1 TO 3
      // The picture's box runs from y = row to row + 72 (from the bottom); its middle line, from the top:
      nRow := 842 - (700 - 100 * i) - 36
      CHECKEQ(PpmPixel(cPpm, 136, nRow), {255, 255, 255}, aPics[i] + ": its transparent half is white")
      CHECKEQ(PpmPixel(cPpm, 208, nRow), aOpaque[i], aPics[i] + ": its other half keeps its colour")
   NEXT
RETURN NIL

// The {red, green, blue} of pixel (x, y), counted from 0 at the top left, of a binary PPM file's bytes.
FUNCTION PpmPixel(cPpm, x, y)
   LOCAL nWidth, nStart := 0, i, aLine := {}, nAt
   FOR i := 1 TO 3 // magic, size, maximum: three lines of header
      nAt := At(Chr(10), SubStr(cPpm, nStart + 1))
      AAdd(aLine, SubStr(cPpm, nStart + 1, nAt - 1))
      nStart += nAt
   NEXT
   nWidth := Val(aLine[2])
   nAt := nStart + (y * nWidth + x) * 3
RETURN {Asc(SubStr(cPpm, nAt + 1, 1)), Asc(SubStr(cPpm, nAt + 2, 1)), Asc(SubStr(cPpm, nAt + 3, 1))}

// Drawing begins a page after New and after a closed page; each page is written once and
// /Count is the number of pages, whatever Pdfpagenum was told.
FUNCTION Pages()
   LOCAL oPdf := TPdf():New("paginas.pdf", , 595, 842), c
   oPdf:Pdfatsay("primera", 500, 40)
   oPdf:Pdfclosepage()
   oPdf:Pdfclosepage()
   oPdf:Pdfmoveto(10, 10)
   oPdf:Pdflineto(20000, 10)
   oPdf:Pdftranslate(5, 5)
   oPdf:Pdf_Stroke()
   oPdf:Pdfatsay("lejos", 100, 12345.5)
   oPdf:Pdfpagenum(7)
   oPdf:Pdfnewpage("A3", "L")
   oPdf:Pdfimage("stripes.png", 100, 100)
   oPdf:Pdfimage("STRIPES.PNG", 200, 100)
   oPdf:Pdfatsay("Hoja #pagenumber#", 300, 40)
   oPdf:Setoverline(.T.)
   oPdf:Pdfatsay("encima", 280, 40)
   CHECKEQ(oPdf:Pdfgetfontinfo("NAME"), "Times", "the default font is Times")
   CHECK(oPdf:Pdfclose(), "written")
   c := MEMOREAD("paginas.pdf")
   CHECKEQ(RunTool("qpdf --check paginas.pdf"), 0, "clean")
   CHECK("/Count 3" $ c, "three pages are counted")
   CHECKEQ(Occurs(c, "/Type /Page /Parent"), 3, "three pages are written")
   CHECK("/MediaBox [ 0 0 842.00 595.00 ]" $ c, "the first page is A4 turned, as New was given")
   CHECK("/MediaBox [ 0 0 1190.00 842.00 ]" $ c, "A3 in landscape is 1190 by 842")
   CHECK("20000 10 l" $ c .AND. "12345.50 100.00 Td" $ c, "large coordinates are written whole")
   CHECK(" cm" + Chr(13) + Chr(10) + "S" $ c, "the stroke stands apart from the operator before it")
   CHECK("(Hoja 8)" $ c, "the page number follows Pdfpagenum")
   CHECKEQ(Occurs(c, "/Image1 "), 3, "a picture placed twice is listed once on its page (and drawn twice)")
   CHECK("288 l" $ c, "the overline runs above the text, not on its base line")
   CHECKEQ(RunTool("pdftotext paginas.pdf paginas.txt"), 0, "")
   CHECK("primera" $ MEMOREAD("paginas.txt") .AND. "Hoja 8" $ MEMOREAD("paginas.txt"), "the texts come back")
RETURN NIL

// What begins a page: a text that begins its page shows that page's number; colour, line width
// and dash given with no page open begin none and go to the page that drawing begins; a picture
// with no row takes the new page's row. A picture placed on two pages is written once, and a
// JPEG whose frame marker lies far into the file is read.
FUNCTION PageStarts()
   LOCAL oPdf := TPdf():New("comienzo.pdf"), c, a, nColour, nText, cFar
   oPdf:Pdfatsay("Hoja #pagenumber#", 700, 40)
   oPdf:Pdfclosepage()
   oPdf:Pdfsetrgbcolor(0, 0, 200)
   oPdf:Pdfsetlinewidth(3)
   oPdf:Pdfsetdash(2, 1)
   oPdf:Pdfnewpage()
   oPdf:Pdfatsay("Hoja #pagenumber#", 700, 40)
   a := oPdf:aReport
   a[10] := 500
   oPdf:Pdfclosepage()
   oPdf:Pdfimage("grey.jpg")
   oPdf:Pdfnewpage()
   oPdf:Pdfimage("grey.jpg", 100, 100)
   cFar := MEMOREAD("grey.jpg")
   cFar := Left(cFar, 2) + Chr(255) + Chr(254) + Chr(Int(3002 / 256)) + Chr(3002 % 256) + Replicate("c", 3000) + SubStr(cFar, 3)
   MEMOWRIT("lejos.jpg", cFar)
   CHECKEQ(ASize(oPdf:Pdfjpeginfo("lejos.jpg"), 2), {24, 12}, "a JPEG whose frame marker lies past its first 1024 bytes")
   oPdf:Pdfimage("lejos.jpg", 300, 100, 48, 24)
   CHECK(oPdf:Pdfclose(), "written")
   c := MEMOREAD("comienzo.pdf")
   CHECKEQ(RunTool("qpdf --check comienzo.pdf"), 0, "clean")
   CHECK("(Hoja 1)" $ c, "a text that begins the first page shows 1")
   CHECK("(Hoja 2)" $ c, "... and on the next page 2")
   CHECKEQ(Occurs(c, "/Type /Page /Parent"), 4, "a state given with no page open makes no page of its own")
   nColour := At("0.0000 0.0000 0.7843 rg", c)
   nText := At("(Hoja 2)", c)
   CHECK(nColour > 0 .AND. nColour < nText .AND. !("endstream" $ SubStr(c, nColour, nText - nColour)), ;
         "the colour is kept for the page that drawing began")
   CHECK("3 w" $ SubStr(c, nColour, nText - nColour) .AND. "[2 1]0 d" $ SubStr(c, nColour, nText - nColour), ;
         "... and so are the line width and the dash")
   CHECK("24 0 0 12 0 0 cm" $ c, "a picture with no row begins its page at that page's row")
   CHECKEQ(Occurs(c, "/Subtype /Image"), 2, "the picture placed on two pages is written once, the far JPEG once")
   CHECKEQ(Occurs(c, "/Image1 "), 4, "... and both pages name it")
   CHECKEQ(RunTool("pdftoppm -png -r 40 -f 4 -l 4 comienzo.pdf comienzo"), 0, "poppler draws the page of the far JPEG")
RETURN NIL

// A file that cannot be made gives no writer; one that cannot be written when it closes is
// reported, answers .F. and leaves nothing under its name.
FUNCTION Failures()
   LOCAL oPdf
   CHECKEQ(TPdf():New("nohay\x.pdf"), NIL, "a folder that is not there gives no writer")
   MAKEDIR("carpeta")
   CHECKEQ(TPdf():New("carpeta"), NIL, "nor does a folder's own name")
   MAKEDIR("luego")
   oPdf := TPdf():New("luego\x.pdf")
   CHECK(oPdf != NIL, "the folder takes a file now")
   oPdf:Pdfatsay("texto", 100, 100)
   DIRREMOVE("luego")
   BOXANSWER(1)
   CHECKEQ(oPdf:Pdfclose(), .F., "a file that cannot be written is a failure")
   CHECK("luego\x.pdf" $ LASTBOX()[1], "and the user is told which")
   CHECK(!File("luego\x.pdf"), "no file is left under its name")
   CHECKEQ(Len(Directory("*.~new")), 0, "and no trial file beside it")
RETURN NIL

// aReport is the writer's state: its slots hold what the document has so far, and a slot that a
// script sets is what the next operation takes.
FUNCTION Slots()
   LOCAL oPdf := TPdf():New("ranuras.pdf"), a, c
   a := oPdf:aReport
   CHECKEQ(Len(a), 40, "forty slots")
   CHECKEQ({a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[14], a[17], a[19], a[20], a[21], a[22], a[40]}, ;
           {1, 10, 6, "A4", "P", 595, 842, 200, 0, 0, 1, .T., 5, 1, 10, 842 * 6 - 1, 0}, "the initial values")
   CHECKEQ({Len(a[16]), a[16][1], a[16][6], a[16][12]}, {12, "Times-Roman", "Helvetica-Bold", "Courier-BoldOblique"}, "the font names")
   CHECKEQ({a[24], a[25], a[28], a[29], a[30], a[31]}, {{}, {0, 0}, {}, {}, {}, {}}, "no pages, objects, fonts or pictures yet")
   CHECKEQ(a[15], 17, "the header's bytes are counted")
   CHECKEQ(Len(a[32]), 896 * 3, "the width table of the three families")
   CHECKEQ(a[32][(Asc("A") - 32) * 4 + 1 + 896], 667, "Helvetica's A")

   oPdf:Pdfnewpage("A4", "P")
   oPdf:Pdfsetfont("Helvetica", 0, 10)
   oPdf:aReport[2] := 14
   oPdf:aReport[10] := 700
   oPdf:Pdfatsay("Catorce", , 50)
   CHECK("BT /Fo2 14.00 Tf 50.00 700.00 Td (Catorce) Tj ET" $ oPdf:aReport[13], "the size and row set in their slots are taken; the page's operators are in its slot")
   CHECKEQ({oPdf:aReport[11], oPdf:aReport[12]}, {5, 14}, "the last font and size written")
   oPdf:aReport[1] := 10
   oPdf:Pdfatsay("Negrita", 650, 50)
   CHECKEQ(oPdf:aReport[28], {{1, 6}, {5, 7}, {10, 8}}, "a font chosen by its slot joins the document's fonts with the next object")
   CHECKEQ(oPdf:aReport[31], {1, 5, 10}, "and the page's")
   CHECKEQ(oPdf:Pdfgetfontinfo("NAME"), "Courier", "the font's family follows its slot")
   CHECKEQ(Round(oPdf:Pdf_Str_Width("AB", , 5, 10), 2), 13.34, "widths come from the table's slot")
   oPdf:aReport[32][(Asc("A") - 32) * 4 + 1 + 896] := 1000
   CHECKEQ(Round(oPdf:Pdf_Str_Width("AB", , 5, 10), 2), 16.67, "and follow what a script puts there")
   oPdf:Pdfmargins(3, 20, 500)
   CHECKEQ({oPdf:aReport[17], oPdf:aReport[20], oPdf:aReport[21], oPdf:aReport[22]}, {.F., 3, 20, 500}, "the margins are set and kept")
   oPdf:Pdfimage("stripes.png", 100, 100, 48, 24)
   CHECKEQ(ATail(oPdf:aReport[30]), {"stripes.png", 100, 100, 48, 24, 0, 0}, "a placement on the page")
   oPdf:Pdfnewpage()
   CHECKEQ({oPdf:aReport[9], oPdf:aReport[24], oPdf:aReport[14], oPdf:aReport[19]}, {2, {2}, 9, 13}, "the first page written: its object, the last object and the next reserved")
   CHECKEQ({oPdf:aReport[29][1][1], oPdf:aReport[29][1][2], ASize(oPdf:aReport[29][1][3], 2)}, {"stripes.png", 9, {24, 12}}, "the picture with its object and information")
   CHECKEQ({oPdf:aReport[30], oPdf:aReport[31], oPdf:aReport[13]}, {{}, {10}, ""}, "the new page has only its font so far")
   CHECKEQ({oPdf:aReport[20], oPdf:aReport[21], oPdf:aReport[22]}, {3, 20, 500}, "margins once set stay")
   CHECKEQ(Len(oPdf:aReport[25]), 10, "the offsets of objects 0 to 9")
   oPdf:aReport[17] := .T.
   oPdf:Pdfnewpage()
   CHECKEQ({oPdf:aReport[20], oPdf:aReport[21], oPdf:aReport[22]}, {1, 10, 842 * 6 - 1}, "margins marked pending are reset by the next page")
   oPdf:aReport := NIL
   oPdf:Pdfatsay("sin estado", 100, 100)
   CHECKEQ(Len(oPdf:aReport), 40, "slots emptied by a script come back")
   oPdf := TPdf():New("ranuras.pdf")
   oPdf:Pdfnewpage("A4", "P")
   oPdf:Pdfsetfont("Helvetica", 0, 10)
   oPdf:aReport[2] := 14
   oPdf:aReport[10] := 300
   oPdf:Pdfatsay("Catorce", , 50)
   oPdf:Pdfimage("stripes.png", 100, 100, 48, 24)
   oPdf:aReport[30][1][3] := 200
   oPdf:aReport[36] := "Ruiz"
   oPdf:aReport[6] := 300
   oPdf:aReport[7] := 400
   CHECK(oPdf:Pdfclose(), "written")
   c := MEMOREAD("ranuras.pdf")
   CHECKEQ(oPdf:aReport[15], Len(c), "the bytes written are counted")
   CHECKEQ(RunTool("qpdf --check ranuras.pdf"), 0, "qpdf finds nothing wrong")
   CHECK("/MediaBox [ 0 0 300.00 400.00 ]" $ c, "the page has the size its slots were given")
   CHECK("48 0 0 24 200 100 cm" $ c, "the picture at the column its placement was given")
   CHECK("/Author (Ruiz)" $ c, "the author of its slot")
   CHECKEQ(RunTool("pdftotext ranuras.pdf ranuras.txt"), 0, "")
   CHECK("Catorce" $ MEMOREAD("ranuras.txt"), "the text comes back")
RETURN NIL

FUNCTION ObjectList(c)
   LOCAL a := {}, n
   FOR n := 1 TO 20
      IF Chr(10) + LTrim(Str(n)) + " 0 obj" $ c
         AAdd(a, n)
      ENDIF
   NEXT
RETURN a

FUNCTION Occurs(c, cPiece)
   LOCAL n := 0, nAt
   DO WHILE (nAt := At(cPiece, c)) > 0
      n++
      c := SubStr(c, nAt + Len(cPiece))
   ENDDO
RETURN n

FUNCTION RunTool(cCommand)
RETURN HB_RUN(cCommand)

// The small pictures of the PDF cases, written into the scratch folder: a grey JPEG, an RGB PNG whose
// image data is split over three IDAT chunks, a palette PNG, a PNG with an alpha channel (decoded, not
// copied) and an uncompressed TIFF.
FUNCTION WritePictures()
   MEMOWRIT("grey.jpg", HB_HEXTOSTR( ;
      "ffd8ffe000104a46494600010100000100010000ffdb00430006040506050406060506070706080a100a0a09090a140e" + ;
      "0f0c1017141818171416161a1d251f1a1b231c1616202c20232627292a29191f2d302d283025282928ffc0000b08000c" + ;
      "001801011100ffc400160001010100000000000000000000000000000608ffc4001a1000010501000000000000000000" + ;
      "000000000516175363a1ffda0008010100003f00808ab0e08ab0e08ab0e1b45ba9d486ea7521ba9d49ffd9"))
   MEMOWRIT("stripes.png", HB_HEXTOSTR( ;
      "89504e470d0a1a0a0000000d49484452000000180000000c0802000000f752ea220000000a4944415478da63f8cfc080" + ;
      "15312c4719fa140000000a49444154c0811870e8183568d4a072524b3e0000000a494441545183f0190400fc0ffb418e" + ;
      "0c269d0000000049454e44ae426082"))
   MEMOWRIT("palette.png", HB_HEXTOSTR( ;
      "89504e470d0a1a0a0000000d49484452000000180000000c08030000004fee8d470000000c504c5445ffff00000000ff" + ;
      "00ff00ffff9d2c6a9b000000244944415478da636000024620600202662080f119a828814d10c4a7a6043641309f7a12" + ;
      "00e4ac01b17951dfc10000000049454e44ae426082"))
   MEMOWRIT("alpha.png", HB_HEXTOSTR( ;
      "89504e470d0a1a0a0000000d49484452000000180000000c080600000078307d750000001b4944415478da63606060f8" + ;
      "4f2226198c5a306ac1a805a316100000cc528f71ec786c9f0000000049454e44ae426082"))
   // 24 x 12, the left half in the colour marked transparent, the right half red (grey 128).
   MEMOWRIT("clear_palette.png", HB_HEXTOSTR( ;
      "89504e470d0a1a0a0000000d49484452000000180000000c08030000004fee8d4700000006504c5445000000ff00001b" + ;
      "ff8d220000000174524e530040e6d866000000134944415478da636040028c48806154025d0200522c009111d2656b00" + ;
      "00000049454e44ae426082"))
   MEMOWRIT("clear_grey.png", HB_HEXTOSTR( ;
      "89504e470d0a1a0a0000000d49484452000000180000000c08000000005d5b22a90000000274524e5300007693cd3800" + ;
      "0000134944415478da636040020d48806154025d020083844801ed021d940000000049454e44ae426082"))
   MEMOWRIT("clear_rgb.png", HB_HEXTOSTR( ;
      "89504e470d0a1a0a0000000d49484452000000180000000c0802000000f752ea220000000674524e530000000000006e" + ;
      "a60791000000184944415478da63602002fc2702318c1a346ad0a841f81000f4618f7197b813220000000049454e44ae" + ;
      "426082"))
   MEMOWRIT("sky.tif", HB_HEXTOSTR( ;
      "49492a00500000000080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff00" + ;
      "80ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0080ff0f000001030001000000060000000101" + ;
      "0300010000000400000002010300030000000a0100000301030001000000010000000601030001000000020000000a01" + ;
      "030001000000010000001101040001000000080000001201030001000000010000001501030001000000030000001601" + ;
      "030001000000040000001701040001000000480000001c01030001000000010000002901030002000000000001003e01" + ;
      "050002000000400100003f01050006000000100100000000000008000800080085eb510000008000c3f5a80000000002" + ;
      "cdcc4c0000000001cdcc4c0000008000cdcc4c00000000028fc2f50000000010371aa000000000022b870a0000002000"))
RETURN NIL
