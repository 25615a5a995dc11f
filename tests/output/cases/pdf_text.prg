// The procedural PDF layer: a listing of lines that starts its own pages at the bottom margin
// (the 77th line of unit 10 on a portrait A4 at y 32, the 78th on a new page), pages begun by
// writing after an ended page and counted once, rules, a table, wrapped boxed cells, a picture
// placed where its column and row say at its scale, and the document read back by qpdf and
// poppler. Pages begun by a rule or a picture are the layer's A4 Courier pages, a colour given
// before a page begins none and colours the page that comes, and the page number counts pages
// started.
FUNCTION Main()
   LOCAL c, n, cText
   WriteStripes()
   CHECK(HB_PDFNEW("Listado.PDF", 10, 842, 595, 10, 40), "the document opens")
   CHECKEQ(PDFMAXLINES(), 80.2, "802 points of lines of 10")
   FOR n := 1 TO 78
      HB_PDFWRITETEXT("Línea " + LTrim(Str(n)))
   NEXT
   CHECKEQ(PDFPAGENUMBER(), 2, "the 78th line began the second page")
   HB_PDFWRITEBOLDTEXT("Negrita")
   PDFHR()
   HB_PDFENDPAGE()
   CHECKEQ(PDFPAGENUMBER(), 3, "an ended page counts")
   // Writing after an ended page begins the next one.
   HB_PDFWRITETEXT("Tercera")
   PDFSETOVERLINE(.T.)
   HB_PDFWRITETEXT("Con raya encima")
   PDFSETOVERLINE(.F.)
   PDFWRITETABLE(3, 1, {{"Código", "Nombre"}, {"001", "Tornillo"}, {"002", "Tuerca"}}, {10, 20}, 30, 0)
   PDFNEWLINE()
   PDFNEWLINE()
   CHECKEQ(GETTEXT("uno dos tres cuatro", 8), {"uno dos tres", "cuatro"}, "a cell's text is cut at the blank that fits")
   CHECKEQ(PDFMAXBOXSIZE({"uno dos tres cuatro", "corto"}, {8, 8}), 4.1, "the tallest cell: 2.1 units and a unit a line")
   PDFTEXTBOXED2({"uno dos tres cuatro", "corto"}, {8, 8}, {1, 12}, .T., .F.)
   PDFPLACEIMAGE("stripes.png", 5, 30, 50)
   PDFTEXTCOLOR(0, 0, 200)
   PDFWRITETEXTAT("Al pie", 70, 40)
   HB_PDFCLOSE()
   CHECK(File("listado.pdf"), "the file takes the lower-cased name")
   c := MEMOREAD("listado.pdf")
   CHECKEQ(HB_RUN("qpdf --check listado.pdf"), 0, "qpdf finds nothing wrong")
   CHECK("/Count 3" $ c, "three pages, no empty one after the last")
   CHECK("/MediaBox [ 0 0 595.00 842.00 ]" $ c, "portrait A4 pages")
   CHECK("/BaseFont /Courier" $ c .AND. "/BaseFont /Courier-Bold" $ c, "in Courier and Courier bold")
   CHECK("10.00 792.00 Td (L" + Chr(237) + "nea 1)" $ c, "the first line a step below the top")
   CHECK("10.00 32.00 Td (L" + Chr(237) + "nea 77)" $ c, "the 77th line at y 32")
   CHECK("10.00 792.00 Td (L" + Chr(237) + "nea 78)" $ c, "the 78th on the next page")
   CHECK("100 777 m" $ c .AND. "5850 777 l" $ c, "the rule runs in units from the left margin")
   CHECK("0.5 0 0 0.5 0 0 cm" $ c .AND. "24 0 0 12 100 1004 cm" $ c, "the picture at its column and row, at half its size")
   CHECKEQ(HB_RUN("pdftotext -enc Latin1 listado.pdf listado.txt"), 0, "pdftotext reads it")
   cText := MEMOREAD("listado.txt")
   CHECK("Línea 77" $ cText .AND. "Negrita" $ cText .AND. "Tercera" $ cText, "the lines come back")
   CHECK("Tornillo" $ cText .AND. "Código" $ cText, "the table's cells come back")
   CHECK("cuatro" $ cText .AND. "corto" $ cText, "the boxed cells come back")
   CHECKEQ(HB_RUN("pdftoppm -png -r 40 listado.pdf listado"), 0, "poppler draws it")

   // PDFNEW keeps the name, caps the top at 800 and writes the information.
   CHECKEQ(PDFNEW("Otro.pdf", 12, 842, 595, 20, 30, , , {"Tema", "clave", "", "", "Ruiz (Caja)"}), 1, "PDFNEW opens")
   CHECKEQ(GRAPHROWTOPOINT(0), 800, "its top is at most 800")
   PDFDRAWPAGE({"a", "b"}, {|| NIL})
   CHECK(PDFEND(), "PDFEND writes the document")
   CHECK(File("Otro.pdf"), "under its own name")
   CHECK("/Author (Ruiz \(Caja\))" $ MEMOREAD("Otro.pdf"), "the author escaped")
   CHECKEQ(HB_RUN("qpdf --check Otro.pdf"), 0, "clean")
   CHECKEQ(HB_PDFNEW("nohay\x.pdf", 10, 842, 595, 10, 40), .F., "a file that cannot be made")
   HB_PDFWRITETEXT("nada")
   CHECKEQ(PDFNEW("nohay\y.pdf"), 0, "nor by PDFNEW")
   PageStarts()
RETURN NIL

FUNCTION PageStarts()
   LOCAL c, nColour, nTitle
   // A rule first, on a letter-sized opening: the page it begins is the layer's.
   HB_PDFNEW("regla.pdf", 10, 792, 612, 10, 40)
   PDFHR()
   HB_PDFWRITETEXT("bajo la raya")
   HB_PDFCLOSE()
   c := MEMOREAD("regla.pdf")
   CHECK("/Count 1" $ c .AND. "/MediaBox [ 0 0 595.00 842.00 ]" $ c, "a rule begins the layer's A4 page")
   CHECK("/BaseFont /Courier" $ c .AND. !("Times" $ c), "... in Courier")

   HB_PDFNEW("color.pdf", 10, 842, 595, 10, 40)
   PDFTEXTCOLOR(0, 0, 200)
   HB_PDFNEWPAGE("Titulo")
   HB_PDFWRITETEXT("azul")
   CHECKEQ(PDFPAGENUMBER(), 1, "a colour before the first page begins no page")
   HB_PDFENDPAGE()
   HB_PDFENDPAGE()
   CHECKEQ(PDFPAGENUMBER(), 2, "an end of page with no page open adds nothing")
   PDFBOXCOLOR(200, 0, 0)
   CHECKEQ(PDFPAGENUMBER(), 2, "nor does a colour after an ended page")
   PDFPLACEIMAGE("stripes.png", 5, 30, 50)
   HB_PDFCLOSE()
   c := MEMOREAD("color.pdf")
   CHECKEQ(HB_RUN("qpdf --check color.pdf"), 0, "clean")
   CHECK("/Count 2" $ c, "two pages, none blank")
   nColour := At("0.0000 0.0000 0.7843 rg", c)
   nTitle := At("(Titulo)", c)
   CHECK(nColour > 0 .AND. nColour < nTitle .AND. !("endstream" $ SubStr(c, nColour, nTitle - nColour)), ;
         "the colour goes to the page that came, before its title")
   CHECKEQ(Occurs(c, "/MediaBox [ 0 0 595.00 842.00 ]"), 2, "the picture's page is the layer's A4 too")
   CHECK("0.7843 0.0000 0.0000 rg" $ c, "... and keeps the colour given before it")
RETURN NIL

FUNCTION Occurs(c, cPiece)
   LOCAL n := 0, nAt
   DO WHILE (nAt := At(cPiece, c)) > 0
      n++
      c := SubStr(c, nAt + Len(cPiece))
   ENDDO
RETURN n

// An RGB PNG whose image data lies in three IDAT chunks.
FUNCTION WriteStripes()
   MEMOWRIT("stripes.png", HB_HEXTOSTR( ;
      "89504e470d0a1a0a0000000d49484452000000180000000c0802000000f752ea220000000a4944415478da63f8cfc080" + ;
      "15312c4719fa140000000a49444154c0811870e8183568d4a072524b3e0000000a494441545183f0190400fc0ffb418e" + ;
      "0c269d0000000049454e44ae426082"))
RETURN NIL
