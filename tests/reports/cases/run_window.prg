// The report run window with real keys and clicks: the run state's defaults and rows, the relation
// a criterion starts with, the outputs a report permits, the Crystal file combo following the
// output, the range rules (a reversed range put right with its stored bounds, zero filling,
// clearing "Desde"), a lookup reading the public RGO_ values, clearing every value, and closing.
FUNCTION Main()
   LOCAL oFrame
   OpenCompany()
   RunScripts()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oRep := SalesReport(), oRun, oForm, aItems, n, aOn := {}, oBrw, oItem, oCbx

   // A grid focused in an earlier window is forgotten when this one opens.
   oVx:oBrwRepFocus := "antes"
   oRun := oRep:RunWnd()
   PUMP()
   oForm := oRun:oFrmRun
   CHECKEQ({oRun:ClassName(), oRun:cTitle, oRun:nCopies, oRun:lSummary, oRun:lOem, oRun:lViewDbf, oRun:lFileDbf, oRun:cFileTmp, oRun:nWidth}, ;
           {"TREPRUN", "Ventas", 1, .F., .F., .T., .F., "", NIL}, "the run state's defaults")
   CHECKEQ({oRep:oRepRun == oRun, oRep:oRun == oRun, oRep:oFrmRun == oForm, oRep:oBrwR == oRun:oBrwR, oVx:oGenRep == oRep, oVx:oBrwRepFocus == NIL .OR. oVx:oBrwRepFocus == oRun:oBrwR}, ;
           {.T., .T., .T., .T., .T., .T.}, "... linked both ways, and published once the window is up")
   CHECKEQ({oRep:uValue1, WINDOWTEXT(oForm:oWnd:hWnd), oRun:cFileRpt, oRun:cNameRpt}, ;
           {"prerun", "Informe: Ventas", "crystal\b.rpt", "Modelo B"}, "REPPRERUN ran, the title, and the Crystal file REPRESTFIJ kept")

   // Rows: the empty value of each item's type; a relation is the whole entry when one is listed.
   CHECKEQ(AMap(oRun:aRango, {|r| {r[1], r[2], r[3], r[4]}}), {{"L" + Chr(237) + "mite", 0, 0, "And"}, {"C" + Chr(243) + "digo", Space(4), Space(4), "Or"}}, "the range rows")
   CHECKEQ(AMap(oRun:aCriterio, {|r| {r[1], r[2], r[3]}}), ;
           {{"Nombre", "<", Space(20)}, {"Alta", ">=", CToD("")}, {"Activo", "=", NIL}, {"Zona", "<>", Space(3)}}, ;
           "criteria: '<' stays '<' beside '<>', '>' listed only as '>=' takes it, NIL is '=', a prefix takes its entry")
   CHECKEQ(oRep:aCriterio[3][6]:cRelation, "=", "... and the item's NIL relation becomes '='")

   // The outputs: each by its flag, Excel and Html always off, the PDF file without its view.
   aItems := oForm:oRadOut:aItems
   FOR n := 1 TO 12
      AAdd(aOn, ENABLED(aItems[n]:hWnd))
   NEXT
   CHECKEQ(aOn, {.T., .T., .T., .T., .F., .T., .F., .T., .T., .T., .F., .F.}, "PDF Archivo offered, PDF Visualizar, Excel, Html and Browse not")
   CHECKEQ({WINDOWTEXT(aItems[1]:hWnd), WINDOWTEXT(aItems[9]:hWnd)}, {"&Previsualizaci" + Chr(243) + "n", "C&rystal Print"}, "the captions as they are")
   CHECKEQ(WINDOWTEXT(oForm:oSayPrinter:hWnd), GetDefaultPrinter(), "the printer label names the default printer")

   // Crystal Print enables the Crystal combo, Ventana disables it; "Sumarizado " only below 5.
   oCbx := oForm:oCbxRpt
   CHECKEQ({oRun:nOut, ENABLED(oCbx:hWnd)}, {1, .F.}, "first output, combo off")
   CLICK(aItems[9]:hWnd, 8, 8)
   PUMP()
   CHECKEQ({oRun:nOut, ENABLED(oCbx:hWnd)}, {9, .T.}, "Crystal Print: the combo on")
   oCbx:SetFocus()
   KEY(38)
   PUMP()
   CHECKEQ({oRun:cNameRpt, oRun:cFileRpt}, {"Modelo A", "crystal\a.rpt"}, "choosing a description chooses its file")
   CLICK(aItems[3]:hWnd, 8, 8)
   PUMP()
   CHECKEQ({oRun:nOut, ENABLED(oCbx:hWnd), Eval(oForm:oChkSummary:bWhen)}, {3, .F., .T.}, "Ventana: the combo off, summary allowed")
   CHECK(ENABLED(oForm:oChkSummary:hWnd), "... the check box enabled")
   CLICK(aItems[6]:hWnd, 8, 8)
   PUMP()
   CHECKEQ({oRun:nOut, Eval(oForm:oChkSummary:bWhen), ENABLED(oForm:oChkSummary:hWnd)}, {6, .F., .F.}, "DBF: no summary")

   // 100 in "Desde" and 50 in "Hasta" leave 50 to 100, and the stored bounds follow.
   oBrw := oRun:oBrwR
   oItem := oRun:aRango[1][5]
   oBrw:SetFocus()
   CHECKEQ({oVx:oBrwRepFocus == oBrw, oBrw:nFreeze, Len(oBrw:aCols), oBrw:aCols[2]:cHeader, oBrw:aCols[3]:nWidth}, ;
           {.T., 4, 4, "Desde", 173.5}, "the range grid: focus published, four frozen columns, the item column removed")
   oBrw:nColSel := 2
   KEY(13)
   TYPE("100")
   KEY(13)
   PUMP()
   CHECKEQ({oRun:aRango[1][2], oItem:uRgoIni, oBrw:nArrayAt, oBrw:nColSel}, {100, 100, 1, 2}, "Desde taken; the cursor stays")
   KEY(39)
   KEY(13)
   TYPE("50")
   KEY(13)
   PUMP()
   CHECKEQ({oRun:aRango[1][2], oRun:aRango[1][3], oItem:uRgoIni, oItem:uRgoFin}, {50, 100, 50, 100}, "a reversed range put right, its bounds with it")
   CHECKEQ({oBrw:nArrayAt, oBrw:nColSel}, {2, 1}, "after Hasta, the first column of the next row")

   // Zero filling: 7 in a code of four is 0007; an empty Hasta takes Desde; clearing Desde clears Hasta.
   oItem := oRun:aRango[2][5]
   oBrw:nColSel := 2
   KEY(13)
   TYPE("7")
   KEY(13)
   PUMP()
   KEY(39)
   KEY(13)
   TYPE("9")
   KEY(13)
   PUMP()
   CHECKEQ({oRun:aRango[2][2], oRun:aRango[2][3], oItem:uRgoFin}, {"0007", "0009", "0009"}, "zero filled")
   oBrw:nArrayAt := 2
   oBrw:nColSel := 2
   KEY(13)
   AEval({1, 2, 3, 4}, {|| KEY(46)})
   KEY(13)
   PUMP()
   CHECKEQ({oRun:aRango[2][2], oRun:aRango[2][3], oItem:uRgoIni, oItem:uRgoFin}, {Space(4), Space(4), Space(4), Space(4)}, ;
           "clearing Desde clears Hasta and both bounds")

   // A lookup reads the run values by their public names, which are gone afterwards.
   KEY(38)
   oBrw:nColSel := 2
   oBrw:Refresh()
   PUMP()
   CHECKEQ({oBrw:nArrayAt, oBrw:aCols[2]:nEditType(), oBrw:aCols[2]:oBtnElip != NIL}, {1, 5, .T.}, "the first row's item edits with a lookup button")
   // A criteria value typed in place; the cursor goes to the next row's value.
   oRun:oBrwC:SetFocus()
   CHECKEQ({oVx:oBrwRepFocus == oRun:oBrwC, oVx:oBrwRepFocusC == oRun:oBrwC}, {.T., .T.}, "the criteria grid's focus published")
   oRun:oBrwC:nColSel := 3
   KEY(13)
   TYPE("Pe")
   KEY(13)
   PUMP()
   CHECKEQ({oRun:aCriterio[1][3], oRun:oBrwC:nArrayAt, oRun:oBrwC:nColSel}, {PadR("Pe", 20), 2, 3}, "VALCRIGET stores and moves down")
   oBrw:SetFocus()
   PUMP()
   CLICK(oBrw:aCols[2]:oBtnElip:hWnd, 4, 4)
   PUMP()
   CHECKEQ(M->aSeen, {50, 100, PadR("Pe", 20), 50, {50, 100}, .T.}, "the lookup saw RGO_I1, RGO_F1, RGO_C1, uValue and aDataRgo")
   CHECKEQ({__MVEXIST("RGO_I1"), __MVEXIST("RGO_F2"), __MVEXIST("RGO_C1")}, {.F., .F., .F.}, "... released after it")
   CHECKEQ({oRun:aRango[1][2], oRun:aRango[1][3], oItem:uRgoIni}, {77, 100, Space(4)}, "its answer fills the cell, past the rules")

   // The report's SetRango writes into the very rows the grid shows.
   CHECKEQ({oRep:SetRango(1, 5, 9, .T.), oRun:aRango[1][2], oRun:aRango[1][3], oBrw:aArrayData == oRun:aRango}, {.T., 5, 9, .T.}, "SetRango")
   // Every value back to empty; the relations stay.
   RANCRIINICIAR(oRun)
   CHECKEQ({oRun:aRango[1][2], oRun:aRango[1][3], oRun:aCriterio[1][3], oRun:aCriterio[3][3], oRun:aCriterio[1][2]}, ;
           {0, 0, Space(20), NIL, "<"}, "RANCRIINICIAR")
   // A logical criterion's value shows as its list does: either (NIL) is the list's third entry.
   oRun:oBrwC:nArrayAt := 3
   CHECKEQ(Eval(oRun:oBrwC:aCols[3]:bStrData), "Ambos", "an empty logical criterion shows Ambos")
   oRun:aCriterio[3][3] := .T.
   CHECKEQ(Eval(oRun:oBrwC:aCols[3]:bStrData), "Si", "... and true Si")
   oRun:aCriterio[3][3] := NIL
   oRun:oBrwC:nArrayAt := 1
   // So do a logical range's bounds, in both columns.
   oItem := oRun:aRango[1][5]
   oRun:aRango[1][5] := Item("Activa", "L", 1)
   oBrw:nArrayAt := 1
   oRun:aRango[1][2] := NIL
   oRun:aRango[1][3] := .F.
   CHECKEQ({Eval(oBrw:aCols[2]:bStrData), Eval(oBrw:aCols[3]:bStrData)}, {"Ambos", "No"}, "a logical range shows Ambos and No")
   oRun:aRango[1][2] := .T.
   CHECKEQ(Eval(oBrw:aCols[2]:bStrData), "Si", "... and true Si")
   RANCRIINICIAR(oRun)
   CHECKEQ({oRun:aRango[1][2], oRun:aRango[1][3], oRun:aCriterio[3][3]}, {.F., .F., NIL}, ;
           "clearing gives a logical range false, as it starts, and a logical criterion NIL")
   oRun:aRango[1] := {oRun:aRango[1][1], 0, 0, oRun:aRango[1][4], oItem}

   // SetMsg shows its text in the message bar at the window's foot, below the criteria grid.
   oRun:SetMsg("Par" + Chr(225) + "metros fijados")
   PUMP()
   CHECKEQ({oForm:oWnd:oMsgBar:GetMsg(), oForm:oWnd:oMsgBar:nTop >= oRun:oBrwC:nBottom}, ;
           {"Par" + Chr(225) + "metros fijados", .T.}, "SetMsg reaches the run window's message bar")
   SCREENSHOT(oForm:oWnd:hWnd, "run_window.png")
   // "Cerrar Informe" closes the form; End releases the rows and the RGO_ variables.
   ATail(oForm:oBar:aControls):Click()
   PUMP()
   CHECKEQ(oForm:oWnd:hWnd, 0, "Cerrar Informe closes the window")
   PUBLIC RGO_X1 := 1
   oRun:End()
   CHECKEQ({oRun:aRango, __MVEXIST("RGO_X1")}, {{}, .F.}, "End empties the ranges and releases RGO_ variables")
   SmallFunctions(oRun)
   oFrame:End()
RETURN NIL

// The small functions of the window: alternating row colours, and the lookup actions.
FUNCTION SmallFunctions(oRun)
   LOCAL oBrw := TXBrowse():New(), oCol
   oBrw:SetArray({{1}, {2}, {3}})
   oCol := oBrw:aCols[1]
   COLPUTCOLOR(oCol, 0x10, 0x20, 0x30)
   oBrw:nArrayAt := 2
   CHECKEQ(Eval(oCol:bClrStd), {0x10, 0x20}, "COLPUTCOLOR: even rows")
   oBrw:nArrayAt := 3
   CHECKEQ(Eval(oCol:bClrStd), {0x10, 0x30}, "... odd rows")
   WriteScript("REPLIST", {"FUNCTION Main(a, b, c)", "RETURN {PCount(), a, c}"})
   WriteScript("REPCALENDAR", {"FUNCTION Main(uValue, oBrw)", "RETURN {uValue, oBrw}"})
   CHECKEQ(REPLIST("x", 2, "z"), {3, "x", "z"}, "REPLIST hands its values to the script")
   oVx:uValue := CToD("01/02/2024")
   oVx:oBrwRepFocus := "grid"
   CHECKEQ(REPCALENDAR(), {CToD("01/02/2024"), "grid"}, "REPCALENDAR hands uValue and the focused grid")
   CHECKEQ({REPFCHINIMES("clientes", "cli_alta"), REPFCHFINMES("clientes", "cli_alta"), REPFCHFINMES("clientes", "cli_alta", "cli_codigo='C001'")}, ;
           {SToD("20240401"), SToD("20240430"), SToD("20240331")}, "the month of the latest date, with and without a condition")
RETURN NIL

FUNCTION SEEN()
   PUBLIC aSeen := {RGO_I1, RGO_F1, RGO_C1, oVx:uValue, {oVx:aDataRgo[1], oVx:aDataRgo[2]}, oVx:aDataRgo[3] == oVx:oBrwRepFocus}
RETURN 77

FUNCTION AMap(a, b)
   LOCAL aOut := {}
   AEval(a, {|x| AAdd(aOut, Eval(b, x))})
RETURN aOut

#include "run_common.ch"
