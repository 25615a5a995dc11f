// A list's Print with real clicks, through the demo's own installation scripts LBXTOREPORT and
// ZUVEVAVAZU and the report scripts they use (the definition written by REPWRITE, read by
// REPREAD, run by REPRUN): the first print makes the list's stored report (its row of ZUVEVAVAZU) and prints
// the list's rows under the list's condition on the printer the user picks; a second print, to
// the preview, makes no second row. REPORTE with a code that no row has gives the import script
// one chance and then the message and .F.; a numeric code is padded to the code column's width.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   Fixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Fixture()
   LOCAL oKit := TMSConnect():New()

   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("CREATE TABLE cfgdb.ZUVEVAVAZU (REP_CODIGO CHAR(10) PRIMARY KEY, REP_DESCRI CHAR(60), REP_TABLA CHAR(20), " + ;
                "REP_APLICA CHAR(2) DEFAULT '  ', REP_GRUPO CHAR(8) DEFAULT '        ', REP_FECHA DATE, REP_HORA CHAR(8), " + ;
                "REP_ALTERA TINYINT(1) DEFAULT 0, REP_FUENTE LONGTEXT, REP_PARAM LONGTEXT, REP_CODADD CHAR(10) DEFAULT '')")
   oKit:Execute("INSERT INTO empdb.clientes VALUES ('C003', 'Zaragoza Norte', 900, '2024-05-03'), ('C004', 'Bajo Cero', 20, '2024-06-04')")
   oKit:End()

   // The demo's scripts, as the installation has them.
   AEval({"LBXTOREPORT", "ZUVEVAVAZU", "GENREP", "REPWRITE", "REPREAD", "REPRUN", "REPGETSQL", "REPBUILDSQL", "REPBUILDWHERE", ;
          "REPOUTPUT", "REPDEVICE"}, {|c| MemoWrit("SCRIPT\" + c + ".SCR", MemoRead(GetEnv("INCLUDE") + "/../SCRIPT/" + c + ".SCR"))})
   // The import script counts its runs and, when asked, supplies the report 0000000007.
   WriteScript("VXREPORTIMPORT", {"FUNCTION Main()", "   oVx:nImports := oVx:nImports + 1", "   IF oVx:lSupply", ;
      "      OPENODBC('CFGDB'):Execute(" + Chr(34) + "INSERT INTO ZUVEVAVAZU (REP_CODIGO, REP_DESCRI, REP_TABLA, REP_PARAM) " + ;
      "VALUES ('0000000007', 'Informe siete', 'CLIENTES', '" + Definition() + "')" + Chr(34) + ")", "   ENDIF", "RETURN .T."})
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\CLIIMP.LBX", "TITLE:=Clientes con crédito" + NL() + "TABLE:=CLIENTES" + NL() + "ORDER BY:=cli_codigo" + NL() + ;
      "SELECT:=cli_codigo, cli_nombre, cli_limite" + NL() + "WHERE:=cli_limite > 150" + NL() + ;
      "COL01_HEADER:=Código" + NL() + "COL02_HEADER:=Nombre del cliente" + NL() + "COL03_HEADER:=Límite" + NL() + ;
      "BTN01_BMP:=xprint.bmp" + NL() + "BTN01_TYPE:=PRINT" + NL() + "BTN01_ACTION:=oVxLbx:Print()" + NL() + ;
      "BTN02_BMP:=xsalir.bmp" + NL() + "BTN02_TYPE:=OTHER" + NL() + "BTN02_ACTION:=oWnd:End()")
   oVx:nImports := 0
   oVx:lSupply := .F.
RETURN NIL

// The definition of the report 0000000007 as REPWRITE writes it (escaped for a SQL literal): the
// code chosen and printed under the title "Clave".
FUNCTION Definition()
   LOCAL cRow := "\t\tC\tCLI_CODIGO\r\n\t\tC\tC\r\n"
RETURN "BRIVANT REPORT 1\r\naSelect\tA\t1\r\n\tA\t5\r\n" + cRow + "\t\tC\tCLI_CODIGO\r\n\t\tC\tCLIENTES\r\n" + ;
       "\t\tC\tClave\r\naCols\tA\t1\r\n\tA\t7\r\n" + cRow + "\t\tN\t0\r\n\t\tC\tClave\r\n\t\tC\tCLI_CODIGO\r\n" + ;
       "\t\tC\tCLIENTES\r\n\t\tU\r\n"

// The rows of the stored report of that code.
FUNCTION Rows(cCode)
RETURN OPENTABLE("SELECT * FROM ZUVEVAVAZU WHERE REP_CODIGO" + GETWHERE("=", cCode), .T., OPENODBC("CFGDB")):RecCount()

// The PDF's text, read by pdftotext.
FUNCTION PdfText(cFile)
   IF HB_RUN("pdftotext -layout " + StrTran(cFile, "\", "/") + " TEMP/leido.txt") != 0
      RETURN ""
   ENDIF
RETURN MemoRead("TEMP\leido.txt")

FUNCTION Exercise(oFrame)
   LOCAL oL, oBtn, cText, hPrev, aLines, n, oRow

   oL := VXLBX("CLIIMP")
   IF !CHECK(ValType(oL) == "O", "the list opens")
      RETURN NIL
   ENDIF
   oBtn := oL:aBtns[1][8]
   CHECKEQ({ISREPORTE("CLIIMP"), Rows("CLIIMP")}, {.F., 0}, "no stored report before the first print")

   // First print: the row is made, the user says No to the preview and picks our PDF printer.
   oVx:cPdfPrinterFile := "TEMP\lista.pdf"
   FErase("TEMP\lista.pdf")
   BOXANSWER(7)
   DIALOGANSWER("Brivant PDF")
   CLICK(oBtn:hWnd, 10, 10)
   PUMP()
   CHECKEQ(LASTBOX()[2], "Clientes con crédito", "the user is asked for the device, under the report's title")
   CHECKEQ({ISREPORTE("CLIIMP"), Rows("CLIIMP")}, {.T., 1}, "the print made the list's stored report")
   oRow := OPENTABLE("SELECT REP_TABLA, REP_DESCRI FROM ZUVEVAVAZU WHERE REP_CODIGO='CLIIMP'", .T., OPENODBC("CFGDB"))
   CHECKEQ({AllTrim(oRow:REP_TABLA), AllTrim(oRow:REP_DESCRI)}, {"CLIENTES", "Clientes con crédito"}, "... on the list's table, with its title")
   oRow:End()
   cText := PdfText("TEMP\lista.pdf")
   CHECK("Clientes con cr" $ cText .AND. "Nombre del cliente" $ cText, "the printed page has the title and the list's column titles")
   CHECK("O'Brien" $ cText .AND. "Zaragoza Norte" $ cText, "... the rows the list's condition keeps")
   CHECK(!("Acme" $ cText) .AND. !("Bajo Cero" $ cText), "... and none it leaves out")
   aLines := hb_ATokens(cText, Chr(10))
   n := AScan(aLines, {|c| "C002" $ c})
   CHECK(n > 0 .AND. AScan(aLines, {|c| "C003" $ c}) > n, "in the list's order")
   CHECKEQ(HB_RUN("pdftoppm -r 50 -png -singlefile TEMP/lista.pdf TEMP/lista"), 0, "the print renders")
   CHECK(!PRINTWINDOW(oL:oWnd), "the report's job is its own: no print job stays current after it")

   // Second print, to the preview: the same row serves.
   BOXANSWER(6)
   CLICK(oBtn:hWnd, 10, 10)
   PUMP()
   hPrev := PREVIEWWINDOW()
   CHECK(hPrev != 0 .AND. PREVIEWPAGE(hPrev) == 1, "Yes shows the report in the preview")
   SCREENSHOT(hPrev, "list_print_preview.png")
   KEY(27)
   PUMP()
   CHECK(!ISWINDOW(hPrev), "the preview closes by Esc")
   CHECK(!PRINTWINDOW(oL:oWnd), "... and no print job stays current")
   CHECKEQ(Rows("CLIIMP"), 1, "a second print adds no row")

   // A code that no row has: the import script runs once, then the message and .F.
   BOXANSWER(1)
   CHECKEQ(REPORTE("NOHAY"), .F., "an unknown code gives .F.")
   CHECKEQ({Left(LASTBOX()[1], 23), oVx:nImports}, {"Reporte NOHAY No existe", 1}, "... after one import, with the message")
   // The bar's Reporte action says so in its own words.
   BOXANSWER(1)
   CHECKEQ(oL:Reporte("NOHAY"), .F., "the list's Reporte of an unknown code")
   CHECKEQ(Left(LASTBOX()[1], 28), "No Existe Reporte para NOHAY", "... names the code")

   // A number is padded to REP_CODIGO's ten places; here the import supplies that row.
   oVx:nImports := 0
   oVx:lSupply := .T.
   FErase("TEMP\lista.pdf")
   DIALOGANSWER("Brivant PDF")
   CHECKEQ(REPORTE(7, .F.), .T., "the number 7 runs the report 0000000007 that the import supplied")
   CHECKEQ(oVx:nImports, 1, "... after one import")
   cText := PdfText("TEMP\lista.pdf")
   CHECK("Informe siete" $ cText .AND. "C001" $ cText .AND. "C004" $ cText, "... and prints it, every row without a condition")
   oVx:lSupply := .F.
   DIALOGANSWER("Brivant PDF")
   CHECKEQ({REPORTE(7, .F.), oVx:nImports}, {.T., 1}, "found at once the next time")
   oL:oWnd:End()
   PUMP()
RETURN NIL

FUNCTION NL()
RETURN Chr(13) + Chr(10)

#include "../../forms/cases/common.ch"
