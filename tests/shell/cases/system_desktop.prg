// The desktop from scripts: a QR code that an outside reader reads back, the clipboard, the
// screen's size, the printers and their paper, help through the desktop's opener (a stand-in
// first on PATH) and the installation's help scripts, and files fetched by URL from a local web
// server.

PROCEDURE Main()
   LOCAL cCrLf := Chr(13) + Chr(10), oPrn, oClip, aPrinters, cPeer := GetEnv("BRIVANT_HTTP_PEER"), cUrl, cNoise, n
   PUBLIC aHelp := {}

   // QRCODE writes a picture that zbarimg reads back as the text, accents included.
   CHECKEQ(QRCODE("Factura 0001 · Pérez · 1.234,56", "TEMP\qr.bmp"), 1, "QRCODE writes the picture")
   CHECKEQ(HB_RUN('sh -c "zbarimg -q --raw TEMP/qr.bmp > TEMP/qr.txt"'), 0, "... zbarimg finds a code in it")
   // zbarimg speaks UTF-8: "·" and "é" are two bytes each there.
   CHECKEQ(StrTran(MemoRead("TEMP\qr.txt"), Chr(10), ""), "Factura 0001 " + Chr(194) + Chr(183) + " P" + Chr(195) + Chr(169) + ;
           "rez " + Chr(194) + Chr(183) + " 1.234,56", "... which reads as the text")
   CHECKEQ(QRCODE("", "TEMP\vacio.bmp"), 0, "an empty text makes no code")
   CHECK(!File("TEMP\vacio.bmp"), "... and no file")
   CHECKEQ(QRCODE(Replicate("x", 8000), "TEMP\largo.bmp"), 0, "nor one too long for a QR code")

   // The clipboard.
   CHECKEQ(CLPCOPY("copiado desde Brivant"), "copiado desde Brivant", "CLPCOPY answers the text")
   oClip := TClipboard():New(1)
   CHECKEQ(oClip:GetText(), "copiado desde Brivant", "... which is on the clipboard")
   COPYCLIPBOARD("otra vez")
   CHECKEQ(oClip:GetText(), "otra vez", "COPYCLIPBOARD too")

   // The screen.
   CHECK(SCREENWIDTH() > 0 .AND. SCREENHEIGHT() > 0, "the screen's size: " + LTrim(Str(SCREENWIDTH())) + "x" + LTrim(Str(SCREENHEIGHT())))

   // Printers: the system's and ours; ours is the default on a machine without any.
   aPrinters := AGETPRINTERS()
   CHECK(AScan(aPrinters, "Brivant PDF") > 0, "AGETPRINTERS lists the printers")
   CHECK(AScan(aPrinters, VXGETPRINTER()) > 0 .AND. oVx:lIsPrint, "VXGETPRINTER names one of them: " + VXGETPRINTER())
   CHECK(WISPRINTER(), "WISPRINTER: it can be printed on")
   oVx:cPdfPrinterFile := "TEMP\papel.pdf"
   oPrn := PRINTBEGIN("Papel", .F., .F., "Brivant PDF")
   AEval({{9, {"DMPAPER_A4", 9, "A4"}}, {1, {"DMPAPER_LETTER", 1, "Letter"}}, {5, {"DMPAPER_LEGAL", 5, "Legal"}}, ;
          {11, {"DMPAPER_A5", 11, "A5"}}}, {|a| oPrn:SetPage(a[1]), CHECKEQ(PRNGETPAPER(oPrn), a[2], "PRNGETPAPER of paper " + LTrim(Str(a[1])))})
   // A size of tenths of a millimetre: an envelope #11 is 4.5 x 10.375 inches, 263.5 mm rounding up.
   oPrn:SetSize(1143, 2635)
   CHECKEQ(PRNGETPAPER(oPrn), {"DMPAPER_ENV_11", 21, "Envelope #11"}, "PRNGETPAPER of a size given in tenths of a millimetre")
   PAGEBEGIN()
   oPrn:Say(300, 300, "PAPEL")
   PAGEEND()
   PRINTEND()
   CHECKEQ(PRNGETPAPER(oClip), {"", 0, ""}, "PRNGETPAPER of something that is no printer")

   // Help. Compiled help is the menus' and HELPINDEX's: HELPTOPIC answers .F. and shows nothing.
   CaseScript("RUNCHM", {"FUNCTION Main(cFile, cTopic)", "   AAdd(aHelp, {'RUNCHM', cFile, cTopic})", "RETURN .T."})
   CaseScript("RTFHELP", {"FUNCTION Main(cFile)", "   AAdd(aHelp, {'RTFHELP', cFile})", "RETURN .T."})
   oVx:cHelpRtf := ""
   oVx:cPathChm := "HELP\"
   oVx:cFileChm := "BRIVANT.CHM"
   oVx:cHelpTopic := "CLIENTES"
   CHECK(!HELPTOPIC(12), "HELPTOPIC with compiled help: .F., and no box")
   CHECK(HELPINDEX(), "HELPINDEX of compiled help")
   CHECKEQ(ATail(aHelp), {"RUNCHM", "HELP\BRIVANT.CHM", NIL}, "... hands it to RUNCHM")
   RUNCHM()
   CHECKEQ(ATail(aHelp), {"RUNCHM", "BRIVANT.CHM", "CLIENTES"}, "RUNCHM runs its script with the file and topic in force")
   oVx:cFileChm := "AYUDA.HLP"
   BOXANSWER(1)
   CHECK(!HELPTOPIC(12), "no help file")
   CHECK(LASTBOX()[1] == "No Help file available" .AND. LASTBOX()[2] == " Attention", "... says so: " + LASTBOX()[1])
   MakeDir("HELP")
   MemoWrit("HELP\AYUDA.HLP", "ayuda")
   ToolCalls()
   CHECK(HELPTOPIC(12), "a help file there is opened")
   CHECK(WaitFor({|| "/HELP/AYUDA.HLP]" $ MemoRead("tools.log")}), "... by the desktop's opener: " + MemoRead("tools.log"))
   ToolCalls()
   CHECK(WINHELP("HELP\AYUDA.HLP", 3, 0) .AND. WaitFor({|| "xdg-open [" $ MemoRead("tools.log")}), "WINHELP opens the file it names")
   CHECK(!WINHELP("HELP\NADA.HLP", 3, 0), "... and not one that is missing")
   oVx:cHelpRtf := "RTF\AYUDA.RTF"
   CHECK(HELPTOPIC(12), "a rich-text help is shown")
   CHECKEQ(ATail(aHelp), {"RTFHELP", "RTF\AYUDA.RTF"}, "... by RTFHELP")
   oVx:cHelpRtf := ""

   // GETFILECHM: the help file of the table's application.
   OpenCompany()
   oVx:aFileChm := {{"02", "COMPRAS.CHM"}, {"01", "VENTAS.CHM"}}
   CHECKEQ(GETFILECHM("clientes"), "VENTAS.CHM", "GETFILECHM: the help of the table's application")
   CHECKEQ(GETFILECHM("NOEXISTE"), "", "... none for a table the dictionary lacks")
   oVx:aFileChm := {{"02", "COMPRAS.CHM"}}
   CHECKEQ(GETFILECHM("CLIENTES"), "", "... nor for an application without help")

   // URLDOWNLOAD and URLDOWNLOADTOFILE: whole files only, over http or https.
   cUrl := "http://127.0.0.1:" + AllTrim(MemoRead(cPeer + "/port")) + "/"
   MakeDir(cPeer + "/root/urls")
   cNoise := ""
   FOR n := 1 TO 5000
      cNoise += Chr(n % 251)
   NEXT
   MemoWrit(cPeer + "/root/urls/archivo.bin", cNoise)
   MemoWrit(cPeer + "/root/urls/cortado.bin", cNoise)
   CHECK(URLDOWNLOAD(cUrl + "urls/archivo.bin", "TEMP\archivo.bin") .AND. MemoRead("TEMP\archivo.bin") == cNoise, "URLDOWNLOAD")
   CHECKEQ(oVx:cUrlFileOrg, cUrl + "urls/archivo.bin", "... the URL is kept")
   MemoWrit("TEMP\viejo.bin", "antes")
   CHECK(!URLDOWNLOAD(cUrl + "urls/cortado.bin", "TEMP\viejo.bin") .AND. MemoRead("TEMP\viejo.bin") == "antes", "a transfer cut short keeps the old file")
   CHECK(!URLDOWNLOAD(cUrl + "urls/nada.bin", "TEMP\nada.bin") .AND. !File("TEMP\nada.bin"), "a missing file leaves none")
   CHECKEQ(URLDOWNLOADTOFILE(0, cUrl + "urls/archivo.bin", "TEMP\otro.bin", 0, 0), 0, "URLDOWNLOADTOFILE: 0 when it came")
   CHECKEQ(URLDOWNLOADTOFILELLAVE(0, cUrl + "urls/nada.bin", "TEMP\otro.bin", 0, 0), 0x80004005, "... a failure otherwise")
   CHECK(!URLDOWNLOAD("file:///etc/passwd", "TEMP\passwd") .AND. !File("TEMP\passwd"), "no other scheme is fetched")
   CHECK(!URLDOWNLOAD("https://127.0.0.1:" + AllTrim(MemoRead(cPeer + "/tlsport")) + "/urls/archivo.bin", "TEMP\tls.bin"), ;
         "over TLS a certificate no CA of the system signed is refused")
RETURN

#include "system_common.ch"
