// Reports built the way generated report code builds them: the device chosen by oVx whatever the
// code passed (a text file, and the printer in spite of a file name), the standard header from
// the company and the installation's title and header lines (or none with lRepHead off), columns
// and groups joining their report at the end, two builds nested, and a build whose device could
// not be made.
STATIC aRows, nAt

FUNCTION Main()
   LOCAL oRpt, oInner, oCol, oGrp, cText

   aRows := {{"A1", "NORTE", 10}, {"A2", "NORTE", 20}, {"B1", "SUR", 5}}
   oVx:cRptFile := ""
   oVx:lPrint := .F.
   oVx:lScreen := .F.
   oVx:cFile := "generado.txt"
   oVx:lRepHead := NIL
   oVx:cEmpresa := "  ACME S.A.  "
   oVx:aTitle := {"'Listado de ' + 'ventas'"}
   oVx:aHead := NIL

   // The code asks for a printer and names another file: oVx sends it to generado.txt.
   oRpt := Sales("otro.txt", .T.)
   CHECKEQ({oVx:lRepHead, oVx:aHead}, {.T., {}}, "lRepHead and aHead left NIL count as true and empty, and are stored")
   CHECKEQ({oRpt:oDevice:ClassName(), oRpt:cFile, oRpt:lPrinter}, {"TRFILE", "generado.txt", .F.}, "the device is oVx's file")
   CHECKEQ({Len(oRpt:aColumns), Len(oRpt:aGroups), oRpt:aColumns[1]:oReport == oRpt}, {2, 1, .T.}, ;
           "columns and groups join the report at the end")
   CHECKEQ({Len(oRpt:oTitle:aLine), Len(oRpt:oHeader:aLine)}, {2, 1}, "a title line and the company line are added")
   nAt := 1
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   cText := MemoRead("generado.txt")
   CHECK(!File("otro.txt"), "nothing goes to the file the code named")
   CHECK("Ventas" $ cText .AND. "Listado de ventas" $ cText, "the code's title and the installation's")
   CHECK(" ACME S.A." + Chr(13) $ cText, "the company, trimmed, on a header line of its own")
   CHECK("Zona SUR" $ cText .AND. "35" + Chr(13) $ cText, "the group and the rows printed")

   // Printer, whatever file the code names.
   oVx:lPrint := .T.
   oVx:cPdfPrinterFile := "TEMP\generado.pdf"
   FErase("TEMP\generado.pdf")
   oVx:aHead := {"'Hoja de ventas'"}
   oRpt := Sales("otro.txt", .F.)
   CHECKEQ({oRpt:oDevice:ClassName(), oRpt:lPrinter}, {"TPRINTER", .T.}, "oVx's printer in spite of the file named")
   nAt := 1
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   CHECKEQ(HB_RUN("pdftotext -layout TEMP/generado.pdf TEMP/generado.txt"), 0, "the printed report is a PDF that pdftotext reads")
   cText := MemoRead("TEMP\generado.txt")
   CHECK("ACME S.A." $ cText .AND. "Hoja de ventas" $ cText .AND. "Listado de ventas" $ cText, "... with its standard header")
   CHECK(!File("otro.txt"), "... and no file")

   // No standard header.
   oVx:lPrint := .F.
   oVx:lRepHead := .F.
   oRpt := Sales("otro.txt", .F.)
   CHECKEQ({Len(oRpt:oTitle:aLine), Len(oRpt:oHeader:aLine)}, {1, 1}, "with lRepHead off no company or installation lines")
   oRpt:End()

   // No company: its empty line would hide the installation's header lines after it.
   oVx:lRepHead := .T.
   oVx:cEmpresa := "  "
   oVx:aHead := {"'Hoja de ventas'"}
   oVx:cFile := "sinempresa.txt"
   oRpt := Sales("otro.txt", .F.)
   CHECKEQ({Len(oRpt:oHeader:aLine), Eval(oRpt:oHeader:aLine[1])}, {1, "Hoja de ventas"}, "no empty company line")
   nAt := 1
   oRpt:Activate(NIL, {|| nAt <= Len(aRows)})
   CHECK("Hoja de ventas" $ MemoRead("sinempresa.txt"), "... so the header lines print")
   oVx:cFile := "generado.txt"

   // Report code broken off by an error between its begin and its end leaves no open build.
   CHECK(BrokenBuild(), "an error in the middle of a build")
   oCol := VXRPTADDCOLUMN({{|| "Suelta"}}, NIL, {{|| 1}})
   CHECKEQ({oCol:oReport, VXRPTEND()}, {NIL, NIL}, "... leaves nothing open for the code after it")
   // A build begun in a function and ended by its caller stays open across the return.
   oRpt := BeginOnly()
   VXRPTADDCOLUMN({{|| "Codigo"}}, NIL, {{|| 1}})
   CHECK(VXRPTEND() == oRpt .AND. Len(oRpt:aColumns) == 1, "a build ended a level above")
   oRpt:End()

   // Two builds nested: columns go to the report on top.
   oRpt := VXRPTBEGIN()
   VXRPTADDCOLUMN({{|| "Exterior 1"}}, NIL, {{|| 1}})
   oInner := VXRPTBEGIN()
   oCol := VXRPTADDCOLUMN({{|| "Interior"}}, NIL, {{|| 2}})
   CHECK(VXRPTEND() == oInner, "the inner build ends first")
   VXRPTADDCOLUMN({{|| "Exterior 2"}}, NIL, {{|| 3}})
   CHECK(VXRPTEND() == oRpt, "... then the outer one")
   CHECKEQ({Len(oInner:aColumns), oCol:oReport == oInner, Len(oRpt:aColumns), Eval(oRpt:aColumns[2]:aTitle[1])}, ;
           {1, .T., 2, "Exterior 2"}, "columns after the inner end go to the outer report")
   oInner:End()
   oRpt:End()

   // A device that cannot be made: no report, and the rest works on the empty entry.
   oVx:cFile := "nohay\generado.txt"
   BOXANSWER(1)
   CHECKEQ(VXRPTBEGIN(), NIL, "no device, no report")
   oCol := VXRPTADDCOLUMN({{|| "Suelta"}}, NIL, {{|| 1}})
   oGrp := VXRPTADDGROUP({|| 1})
   CHECKEQ({oCol:ClassName(), oCol:oReport, oGrp:ClassName(), oGrp:oReport}, {"TRCOLUMN", NIL, "TRGROUP", NIL}, ;
           "the column and the group are made without a report")
   CHECKEQ(VXRPTEND(), NIL, "... and the end gives NIL")
   CHECKEQ(VXRPTEND(), NIL, "an end with nothing open gives NIL")
RETURN NIL

// A report as generated code builds it, passing its own file and printer choice.
STATIC FUNCTION Sales(cFile, lPrinter)
   LOCAL oRpt
   nAt := 1
   oRpt := VXRPTBEGIN({{|| "Ventas"}}, NIL, NIL, NIL, NIL, .F., "otro.rpt", NIL, lPrinter, .F., cFile)
   VXRPTADDCOLUMN({{|| "Codigo"}}, NIL, {{|| aRows[nAt][1]}}, 8)
   VXRPTADDGROUP({|| aRows[nAt][2]}, {|| "Zona " + aRows[nAt][2]}, "Total zona")
   VXRPTADDCOLUMN({{|| "Monto"}}, NIL, {{|| aRows[nAt][3]}}, 10, NIL, NIL, .T.)
   oRpt := VXRPTEND()
   IF oRpt != NIL
      oRpt:bSkip := {|n| nAt += n}
   ENDIF
RETURN oRpt

// The error skips the rest of the build, its end too.
STATIC FUNCTION BrokenBuild()
   LOCAL xBad := "a", lBroken := .F.
   BEGIN SEQUENCE
      VXRPTBEGIN({{|| "Rota"}})
      VXRPTADDCOLUMN({{|| "Codigo"}}, NIL, {{|| 1}})
      xBad += 1
      VXRPTEND()
   RECOVER
      lBroken := .T.
   END SEQUENCE
RETURN lBroken

STATIC FUNCTION BeginOnly()
RETURN VXRPTBEGIN({{|| "Arriba"}})
