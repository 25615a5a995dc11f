// The run window when the default printer is none of those installed and for a report without ranges, criteria or Crystal
// files: the output starts at Ventana or later (a kept choice that is not permitted falls to the
// first permitted one), the printer label reads "No Instalada", the Crystal file is the report's
// own, and both grids show one blank row, disabled.
FUNCTION Main()
   LOCAL oFrame
   OpenCompany()
   RunScripts()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oRep, oRun, oForm, aItems, n, aOn := {}, aCase
   LOCAL aCases := {{1, 3}, {2, 3}, {4, 4}, {5, 4}, {11, 3}, {12, 12}}

   WRITEPROFSTRING("windows", "device", "Falta,winspool,Ne00:")
   // The choice kept by REPRESTFIJ, and where it lands without a default printer.
   FOR n := 1 TO Len(aCases)
      aCase := aCases[n]
      oRep := TGENREP():New("SOLO")
      oRep:REP_DESCRI := "Solo"
      oRep:lVentana := aCase[1] != 5
      oRep:lBrowse := .T.
      oRep:uValue2 := aCase[1]
      oRep:uValue3 := "crystal\otro.rpt"
      oRun := oRep:RunWnd()
      PUMP()
      CHECKEQ(oRun:nOut, aCase[2], "kept output " + LSTR(aCase[1]) + " without a printer")
      oRun:oFrmRun:Close()
      oRun:End()
      PUMP()
   NEXT

   oRep := TGENREP():New("SOLO")
   oRep:REP_DESCRI := "Solo"
   oRun := oRep:RunWnd()
   PUMP()
   oForm := oRun:oFrmRun
   aItems := oForm:oRadOut:aItems
   FOR n := 1 TO 4
      AAdd(aOn, ENABLED(aItems[n]:hWnd))
   NEXT
   CHECKEQ(aOn, {.F., .F., .T., .T.}, "preview and printer off without a default printer")
   CHECKEQ({oRun:nOut, WINDOWTEXT(oForm:oSayPrinter:hWnd), oRun:cTitle}, {3, "No Instalada", "Solo"}, "Ventana, no printer, the description as title")
   CHECKEQ({oRun:cFileRpt, oRun:cNameRpt, oRep:aFilesRpt}, {"crystal\SOLO.rpt", "Solo", {{"crystal\SOLO.rpt", "Solo", "", .F.}}}, ;
           "the report's own Crystal file when it has none; a kept file not in the list falls back to it")
   CHECKEQ({oRep:lPdfFile, oRep:lPdfView}, {.F., .F.}, "the PDF flags")
   CHECKEQ({Len(oRun:aRango), oRun:aRango[1][1], oRun:aRango[1][2], ENABLED(oRun:oBrwR:hWnd), Len(oRun:aCriterio), ENABLED(oRun:oBrwC:hWnd)}, ;
           {1, "", Space(10), .F., 1, .F.}, "no ranges or criteria: one blank row, grids disabled")
   CHECKEQ({Eval(oRun:oBrwR:aCols[2]:bClrStd), Len(oRun:oBrwR:aCols), oRun:oBrwR:aCols[2]:nEditType()}, {{0, 0xFFFFFF}, 4, 0}, "... in white, nothing editable")
   SCREENSHOT(oForm:oWnd:hWnd, "run_window_no_printer.png")
   oForm:Close()
   oRun:End()
   oFrame:End()
RETURN NIL

#include "run_common.ch"
