// The Crystal files of a report, with real clicks and keys: an empty list starts with the
// report's default file; only the bar closes the list, "Cerrar" after asking; a new file needs a
// description and a file that exists (found with the picker), an edited one is saved by Enter on
// its existing file; deleting the only file asks for a new one and, without it, closes the list;
// the Crystal and upload buttons run their scripts with the row's file. The report is a plain
// object with the three members the list reads.
#define VK_TAB    9
#define VK_RETURN 13
#define VK_ESCAPE 27
#define VK_END    35
#define CRLF      Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame

   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

STATIC FUNCTION NewReport(cCode, cTitle)
   LOCAL oRep := TPublic():New()
   oRep:REP_CODIGO := cCode
   oRep:REP_DESCRI := cTitle
   oRep:aFilesRpt := {}
RETURN oRep

// The handle of button n of the bar of a dialog, the one in front by default (the child that
// holds buttons: the list's, captioned "Nuevo", "Editar" ..., or the file dialog's pictures).
FUNCTION BarButton(n, hDlg)
   LOCAL aKids := CHILDREN(IIf(hDlg == NIL, ACTIVEWINDOW(), hDlg)), i, aBtns
   FOR i := 1 TO Len(aKids)
      aBtns := CHILDREN(aKids[i][1])
      IF Len(aBtns) >= 2 .AND. ((Empty(aBtns[1][2]) .AND. Empty(aBtns[2][2])) .OR. (aBtns[1][2] == "Nuevo" .AND. aBtns[2][2] == "Editar"))
         RETURN aBtns[n][1]
      ENDIF
   NEXT
RETURN 0

FUNCTION Press(n, hDlg)
   CLICK(BarButton(n, hDlg), 10, 10)
RETURN NIL

// A child of the dialog in front by its text.
FUNCTION ChildNamed(cText)
   LOCAL aKids := CHILDREN(ACTIVEWINDOW()), i
   FOR i := 1 TO Len(aKids)
      IF aKids[i][2] == cText
         RETURN aKids[i][1]
      ENDIF
   NEXT
RETURN 0

FUNCTION FirstLine()
RETURN hb_ATokens(StrTran(LASTBOX()[1], Chr(13), ""), Chr(10))[1]

FUNCTION Exercise()
   LOCAL oRep, oOther, hList := 0, lOpen, cTitle := "", cEditTitle := "", cTopic := "", aCaptions := {}

   MakeDir("crystal")
   MemoWrit("crystal\R01.rpt", "rpt")
   MemoWrit("crystal\ventas.rpt", "rpt")
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\RUNCRYSTAL.SCR", "FUNCTION Main(cFile)" + CRLF + "   oVx:cCrystalRun := cFile" + CRLF + "RETURN .T." + CRLF)
   MemoWrit("SCRIPT\REPCRYSTALUP.SCR", "FUNCTION Main(cFile)" + CRLF + "   oVx:cCrystalUp := cFile" + CRLF + "RETURN .T." + CRLF)
   oRep := NewReport("R01       ", "Ventas por cliente")
   oVx:cHelpTopic := "INICIO"

   // The default row, kept with "Grabar"; the Crystal and upload buttons get the row's file.
   LATER({|| hList := ACTIVEWINDOW(), cTitle := WINDOWTEXT(hList), cTopic := oVx:cHelpTopic, SCREENSHOT(hList, "crystal_list.png"), ;
             AEval({1, 2, 3, 4, 5, 6, 7}, {|n| AAdd(aCaptions, WINDOWTEXT(BarButton(n)))}), Press(4), Press(6), Press(5)}, 150)
   CHECKEQ(CRPBROWSE(oRep), NIL, "the list closes")
   CHECKEQ(aCaptions, {"Nuevo", "Editar", "Eliminar", "Crystal", "Grabar", "Subir", "Cerrar"}, "the bar's buttons by their captions")
   CHECKEQ({cTitle, cTopic, oVx:cHelpTopic}, {"Archivos Crystal", "CRYSTAL", "INICIO"}, "the dialog's title, and its help topic while it is open")
   CHECKEQ(oRep:aFilesRpt, {{"crystal\R01.rpt", "Ventas por cliente", "", .F.}}, "an empty list starts with the report's file, kept")
   CHECKEQ({oVx:cCrystalRun, oVx:cCrystalUp}, {"crystal\R01.rpt", "crystal\R01.rpt"}, "Crystal and upload run their scripts with the row's file")

   // Esc and the close box do nothing; "Cerrar" asks, and a No keeps the list open.
   LATER({|| KEY(VK_ESCAPE), lOpen := ISWINDOW(ACTIVEWINDOW()) .AND. WINDOWTEXT(ACTIVEWINDOW()) == "Archivos Crystal", ;
             BOXANSWER(7), Press(7), lOpen := lOpen .AND. WINDOWTEXT(ACTIVEWINDOW()) == "Archivos Crystal", ;
             BOXANSWER(6), Press(7)}, 150)
   CRPBROWSE(oRep)
   CHECK(lOpen, "Esc and a No to the question leave the list open")
   CHECKEQ({LASTBOX()[1], LASTBOX()[2]}, {"Desea Cerrar Sin Grabar", "Seleccione una Opción"}, "Cerrar asks")
   CHECKEQ(Len(oRep:aFilesRpt), 1, "... and a Yes closes without keeping")

   // A new file: the description and the file are checked; the picker finds the file.
   LATER({|h| h := ACTIVEWINDOW(), LATER({|| NewFile(@cEditTitle)}, 150), Press(1), Press(5, h)}, 150)
   CRPBROWSE(oRep)
   CHECKEQ(cEditTitle, "Nuevo  Archivo Crystal", "the new file's dialog")
   CHECKEQ({LASTFILEDIALOG()[1], LASTFILEDIALOG()[2], LASTFILEDIALOG()[3][1]}, ;
           {"Buscar Archivo Crystal", "crystal", "Archivo Crystal (*.rpt) |*.rpt"}, "the picker starts in the typed file's folder")
   CHECKEQ(oRep:aFilesRpt, {{"crystal\R01.rpt", "Ventas por cliente", "", .F.}, {"crystal/ventas.rpt", "Ventas anuales", "", .T.}}, ;
           "the new file is appended, with its CrExport flag")

   // An edited file: Enter on its existing file saves; the list is kept.
   LATER({|h| h := ACTIVEWINDOW(), LATER({|| EditFirst(@cEditTitle)}, 150), Press(2), Press(5, h)}, 150)
   CRPBROWSE(oRep)
   CHECKEQ(cEditTitle, "Modificar Archivo Crystal", "the edit dialog")
   CHECKEQ(oRep:aFilesRpt[1], {"crystal\R01.rpt", "Ventas por cliente 2024", "", .F.}, "the current row changed in place")
   CHECKEQ(Len(oRep:aFilesRpt), 2, "... and no row added")

   // Cancelled edits leave the list as it was, and a list closed without Grabar is not kept.
   LATER({|h| h := ACTIVEWINDOW(), LATER({|| TYPE("zz"), Press(2)}, 150), Press(1), BOXANSWER(6), Press(7, h)}, 150)
   CRPBROWSE(oRep)
   CHECKEQ(Len(oRep:aFilesRpt), 2, "a cancelled new file adds nothing")

   // Deleting the only file asks for a new one; cancelled, the list closes and nothing changes.
   oOther := NewReport("R02", "Compras")
   cEditTitle := ""
   LATER({|| LATER({|| cEditTitle := WINDOWTEXT(ACTIVEWINDOW()), Press(2)}, 150), Press(3)}, 150)
   CHECKEQ(CRPBROWSE(oOther), NIL, "the list closed by itself")
   CHECKEQ({cEditTitle, oOther:aFilesRpt}, {"Nuevo  Archivo Crystal", {}}, "the new-file dialog opened; the report keeps its empty list")

   // Deleting one of two rows, kept: the other stays.
   LATER({|| Press(3), Press(5)}, 150)
   CRPBROWSE(oRep)
   CHECKEQ(oRep:aFilesRpt, {{"crystal/ventas.rpt", "Ventas anuales", "", .T.}}, "the deleted row is gone from the kept list")
RETURN NIL

// In the new file's dialog: an empty description, then a file that does not exist, are refused;
// the picker finds the file, the check box is ticked, and Grabar saves.
FUNCTION NewFile(cTitle)
   cTitle := WINDOWTEXT(ACTIVEWINDOW())
   SCREENSHOT(ACTIVEWINDOW(), "crystal_file.png")
   BOXANSWER(1)
   Press(1)
   CHECKEQ(FirstLine(), "Descripción no puede estar Vacia", "an empty description is refused")
   TYPE("Ventas anuales")
   KEY(VK_TAB)
   TYPE("crystal\nohay.rpt")
   BOXANSWER(1)
   Press(1)
   CHECKEQ(FirstLine(), "Archivo :crystal\nohay.rpt No Existe", "a missing file is refused")
   FILEANSWER("crystal/ventas.rpt")
   CLICK(ChildNamed("..."), 5, 5)
   CLICK(ChildNamed("Salida desde CrExport"), 5, 5)
   Press(1)
RETURN NIL

FUNCTION EditFirst(cTitle)
   cTitle := WINDOWTEXT(ACTIVEWINDOW())
   KEY(VK_END)
   TYPE(" 2024")
   KEY(VK_TAB)
   KEY(VK_RETURN)
RETURN NIL

