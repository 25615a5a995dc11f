// The viewer of a report's text file, with real keys and clicks: the report writes "PEÑA" in the
// OEM code page and the viewer shows it intact, in the rich editor and in the plain one; saving to
// the file itself writes the edited text back in OEM; saving under a name asks for it (RTF or plain
// text by the filter) and says what the writing did, also over an old file that cannot be
// replaced. The document viewer: a missing file, a document shown, edited and saved.
#define VK_END 35

FUNCTION Main()
   LOCAL oFrame

   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// A text report of the customers' names, written as the text devices write: in code page 850.
STATIC FUNCTION NamesReport(cFile)
   LOCAL oRpt, aNames := {"PEÑA", "Muñoz Ibáñez"}, nAt := 1

   oRpt := TReport():New(NIL, NIL, NIL, NIL, NIL, .F., NIL, NIL, .F., .F., cFile)
   oRpt:AddColumn(TRColumn():New({{|| "Nombre"}}, NIL, {{|| aNames[nAt]}}, 20, NIL, NIL, .F., NIL, NIL, NIL, NIL, ;
                                 NIL, oRpt))
   oRpt:bSkip := {|n| nAt += n}
   oRpt:Activate(NIL, {|| nAt <= Len(aNames)})
RETURN NIL

// The PDF's text, read by pdftotext.
STATIC FUNCTION PdfText(cFile)
   IF HB_RUN("pdftotext -enc Latin1 -layout " + StrTran(cFile, "\", "/") + " TEMP/leido.txt") != 0
      RETURN ""
   ENDIF
RETURN MemoRead("TEMP\leido.txt")

STATIC FUNCTION SaveButton(oWnd)
RETURN oWnd:oBar:aButtons[3]

FUNCTION Exercise(oFrame)
   LOCAL oWnd, oEd, nPost := 0, aLooks, i, cFile, cSaved, hOld, oRtf

   oVx:cVxSys := "Brivant"
   MakeDir("SCRIPT")
   NamesReport("informe.txt")
   cFile := MemoRead("informe.txt")
   CHECK(("PE" + Chr(165) + "A") $ cFile .AND. !(Chr(209) $ cFile), "the report wrote its text in code page 850")

   // {lMenuXP, the editor's class}
   aLooks := {{.T., "TRICHEDIT"}, {.F., "TMULTIGET"}}
   FOR i := 1 TO Len(aLooks)
      oVx:lMenuXP := aLooks[i][1]
      REPVIEWTXT("informe.txt", NIL, .T., {|| nPost++})
      oWnd := oFrame:ChildActive()
      IF !CHECK(ValType(oWnd) == "O", "the viewer opens: " + aLooks[i][2])
         LOOP
      ENDIF
      oEd := oWnd:oClient
      CHECKEQ({oWnd:GetText(), oEd:ClassName(), ZOOMED(oWnd:hWnd)}, {"Visualizar informe.txt", aLooks[i][2], .T.}, ;
              "titled with the file, maximised, in the editor of the look")
      CHECK("PEÑA" $ oEd:GetText() .AND. "Muñoz Ibáñez" $ oEd:GetText(), "PEÑA is intact in the viewer: " + aLooks[i][2])
      CHECKEQ({Len(oWnd:oBar:aButtons), Len(oVx:RtfcFind), oVx:RtfnDir, oVx:RtflCase, oVx:RtflWord, oVx:hDllRtf}, {4, 50, 1, .F., .T., 1}, ;
              "print, find, save and close; the find state made and the rich-text control marked loaded")
      SCREENSHOT(oWnd:hWnd, "viewer_text_" + aLooks[i][2] + ".png")
      IF i == 1
         // Print, on our PDF printer, and the system's own find dialog.
         oVx:cPdfPrinterFile := "TEMP\visor.pdf"
         FErase("TEMP\visor.pdf")
         DIALOGANSWER("Brivant PDF")
         CLICK(oWnd:oBar:aButtons[1]:hWnd, 10, 10)
         PUMP()
         CHECK("PEÑA" $ PdfText("TEMP\visor.pdf"), "Print prints the shown text, PEÑA intact")
         CLICK(oWnd:oBar:aButtons[2]:hWnd, 10, 10)
         PUMP()
         CHECK(ValType(oVx:oDlgFind) == "O" .AND. oVx:oDlgFind:GetText() == "Buscar Texto", "Buscar Texto opens the find dialog")
         oVx:oDlgFind:End()
         PUMP()
      ENDIF

      // An edit at the end, saved to the file itself: back in code page 850.
      oEd:SetFocus()
      KEY(VK_END, 2)
      TYPE("FIN" + Str(i, 1))
      CLICK(SaveButton(oWnd):hWnd, 10, 10)
      PUMP()
      cSaved := MemoRead("informe.txt")
      CHECK(("PE" + Chr(165) + "A") $ cSaved .AND. ("FIN" + Str(i, 1)) $ cSaved, "the edited text went back to its file")
      CHECK(!(Chr(209) $ cSaved) .AND. !(Chr(241) $ cSaved), "... in code page 850, no Windows accents in it")
      CHECKEQ(nPost, i, "the block after saving ran")
      oWnd:End()
      PUMP()

      REPVIEWTXT("informe.txt")
      oWnd := oFrame:ChildActive()
      CHECK("PEÑA" $ oWnd:oClient:GetText() .AND. ("FIN" + Str(i, 1)) $ oWnd:oClient:GetText(), ;
            "read again, the saved text shows intact")
      oWnd:End()
      PUMP()
   NEXT
   oVx:lMenuXP := .T.

   // Without lSaved the text is saved under a name the user gives.
   REPVIEWTXT("informe.txt", "Clientes", .F., {|| nPost++})
   oWnd := oFrame:ChildActive()
   oEd := oWnd:oClient
   CHECKEQ(oWnd:GetText(), "Clientes", "the title given")
   FErase("TEMP\NOTA.RTF")
   FILEANSWER("TEMP/nota")
   BOXANSWER(1)
   CLICK(SaveButton(oWnd):hWnd, 10, 10)
   PUMP()
   CHECKEQ(LASTFILEDIALOG()[1], "[Brivant] Guardar Como", "the picker's title names the system")
   CHECKEQ(LASTFILEDIALOG()[3], {"Rich Text Format (*.rtf) |*.rtf", "Only Text Format (*.txt) |*.txt"}, "... and its filters")
   cSaved := MemoRead("TEMP\NOTA.RTF")
   CHECK(Left(cSaved, 5) == "{\rtf" .AND. "PE" $ cSaved, "a name without extension, first filter: upper case .RTF, in RTF")
   CHECKEQ({LASTBOX()[1], LASTBOX()[2]}, {"Archivo : TEMP/NOTA.RTF, Grabado", "Proceso Ejecutado"}, "... and says so")
   CHECKEQ(nPost, 3, "the block after saving ran")

   // The second filter: plain text, ".TXT"; a name with its own extension keeps it.
   // {answer, filter, file written, plain}
   aLooks := {{"TEMP/plano", 2, "TEMP/PLANO.TXT", .T.}, {"TEMP/otro.doc", 1, "TEMP/OTRO.DOC", .F.}}
   FOR i := 1 TO Len(aLooks)
      FILEANSWER(aLooks[i][1], aLooks[i][2])
      BOXANSWER(1)
      CHECKEQ(RTFSAVEAS(oEd), .T., "a name was chosen: " + aLooks[i][1])
      cSaved := MemoRead(aLooks[i][3])
      CHECKEQ({File(aLooks[i][3]), Left(cSaved, 5) == "{\rtf", "PEÑA" $ cSaved}, {.T., !aLooks[i][4], aLooks[i][4]}, ;
              "written as " + aLooks[i][3] + IIf(aLooks[i][4], ", plain text in Windows letters", ", in RTF"))
   NEXT

   // Cancelled: nothing is asked further and nothing is written.
   FILEANSWER(.F.)
   CHECKEQ(RTFSAVEAS(oEd), .F., "no name chosen")

   // An old file of the name that cannot be replaced is no success.
   MemoWrit("TEMP\VIEJO.RTF", "antiguo")
   hOld := FOpen("TEMP\VIEJO.RTF", 2 + 16)
   CHECK(hOld >= 0, "the old file is held open")
   FILEANSWER("TEMP/viejo")
   BOXANSWER(1)
   RTFSAVEAS(oEd)
   CHECKEQ({LASTBOX()[1], LASTBOX()[2]}, {"Archivo : TEMP/VIEJO.RTF, no pudo ser Grabado", "Proceso No Ejecutado"}, ;
           "an old file that stays is reported as not saved")
   FClose(hOld)
   CHECKEQ(MemoRead("TEMP\VIEJO.RTF"), "antiguo", "... and it is as it was")
   oWnd:End()
   PUMP()

   // The document viewer.
   BOXANSWER(1)
   CHECKEQ(VIEWRTF("docs/nada.rtf"), .F., "a missing document opens nothing")
   CHECKEQ({LASTBOX()[1], LASTBOX()[2]}, {"Archivo :docs\nada.rtf no Exite", "Precaución"}, "... and says so, with its path in backslashes")
   MakeDir("docs")
   MemoWrit("docs\capitulo1.rtf", "{\rtf1\ansi{\fonttbl{\f0 Courier;}}\f0\fs20 Cap\'edtulo uno: la n\'f3mina.\par}")
   oRtf := VIEWRTF()
   oWnd := oFrame:ChildActive()
   IF CHECK(ValType(oRtf) == "O" .AND. ValType(oWnd) == "O", "the chapter opens by default")
      CHECKEQ({oRtf:ClassName(), oWnd:GetText(), oWnd:oMsgBar:cMsgDef, ZOOMED(oWnd:hWnd)}, ;
              {"TRICHEDIT", "docs\capitulo1.rtf", "File: docs\capitulo1.rtf", .T.}, "its editor, title and message bar")
      CHECK("Capítulo uno: la nómina." $ oRtf:GetText(), "the document's text, accents intact")
      SCREENSHOT(oWnd:hWnd, "viewer_rtf.png")
      oRtf:SetFocus()
      KEY(VK_END, 2)
      TYPE(" Fin")
      CLICK(oWnd:oBar:aButtons[1]:hWnd, 10, 10)
      PUMP()
      cSaved := MemoRead("docs\capitulo1.rtf")
      CHECK(Left(cSaved, 5) == "{\rtf" .AND. "Fin" $ cSaved .AND. "Cap\'edtulo" $ cSaved, "Grabar wrote the edited document to its file, in RTF")
      oWnd:End()
      PUMP()
   ENDIF
RETURN NIL
