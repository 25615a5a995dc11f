// A new report over the invoices joined to their lines, designed through every step with real
// keys and clicks on the demo installation: identification, joins, fields, order, ranges,
// criteria, groups, columns, the generated program and "Grabar". Then every object ends, the
// report is opened again by its code as the list would, given a new code in "Datos" and saved:
// one row under the new code, every list and item as designed, and it runs to a text file whose
// total is SQL's.
#define VK_TAB    9
#define VK_RETURN 13
#define VK_DOWN   40

FUNCTION Main()
   LOCAL oFrame

   CHECKEQ(DemoCompany(), 0, "the demo's SQL loads")
   MakeDir("Report")
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// ---- Finding and clicking ----

// The window of a caption among a window's children and theirs (a bar's buttons too).
FUNCTION FindChild(hWnd, cCaption)
   LOCAL aChildren := CHILDREN(hWnd), n, hFound
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n][2] == cCaption
         RETURN aChildren[n][1]
      ENDIF
      hFound := FindChild(aChildren[n][1], cCaption)
      IF hFound != 0
         RETURN hFound
      ENDIF
   NEXT
RETURN 0

// Clicks the button of that caption in the active dialog; .F. when there is none.
FUNCTION Button(cCaption, hDlg)
   LOCAL hButton
   hDlg := IIf(hDlg == NIL, ACTIVEWINDOW(), hDlg)
   hButton := FindChild(hDlg, cCaption)
   IF hButton == 0
      CHECK(.F., "no button " + cCaption + " in " + WINDOWTEXT(hDlg))
      RETURN .F.
   ENDIF
   CLICK(hButton, 10, 10)
   PUMP()
RETURN .T.

// The active dialog's controls of a class, in creation order.
FUNCTION Controls(cClass, hWnd)
   LOCAL aOut := {}, aChildren := CHILDREN(IIf(hWnd == NIL, ACTIVEWINDOW(), hWnd)), n, o
   FOR n := 1 TO Len(aChildren)
      o := OWNDFROMHWND(aChildren[n][1])
      IF ValType(o) == "O" .AND. o:ClassName() == cClass
         AAdd(aOut, o)
      ENDIF
      AEval(Controls(cClass, aChildren[n][1]), {|x| AAdd(aOut, x)})
   NEXT
RETURN aOut

// Makes the row of a grid whose first cell is cName current with real keys: a click on the
// first row, then Down until it is there.
FUNCTION GoToRow(oBrw, cName)
   LOCAL n
   oBrw:SetFocus()
   CLICK(oBrw:hWnd, 30, oBrw:HeaderHeight() + 5)
   PUMP()
   FOR n := 1 TO Len(oBrw:aArrayData)
      IF AllTrim(oBrw:aArrayData[oBrw:nArrayAt][1]) == cName
         RETURN .T.
      ENDIF
      KEY(VK_DOWN)
      PUMP()
   NEXT
RETURN CHECK(.F., "no row " + cName)

// Adds the fields of a picker's left grid by name, each after the last chosen one.
FUNCTION AddFields(aNames, hDlg)
   LOCAL aGrids := Controls("TXBROWSE", hDlg), n
   FOR n := 1 TO Len(aNames)
      aGrids[2]:nArrayAt := Len(aGrids[2]:aArrayData)
      GoToRow(aGrids[1], aNames[n])
      Button(" Agregar -> ", hDlg)
   NEXT
RETURN aGrids

// The table combo of a picker set to its entry n with real keys.
FUNCTION ChooseTable(n, hDlg)
   LOCAL oCbx := Controls("TCOMBOBOX", hDlg)[1], i
   oCbx:SetFocus()
   PUMP()
   KEY(36)
   FOR i := 2 TO n
      KEY(VK_DOWN)
   NEXT
   PUMP()
RETURN oCbx

// The width of a grid's shown columns.
FUNCTION ColumnsWidth(oBrw)
   LOCAL n := 0
   AEval(oBrw:aCols, {|o| n += IIf(o:lHide, 0, o:nWidth)})
RETURN n

// How many of the captions show whole on their buttons.
FUNCTION Fitting(aCaptions, hDlg)
   LOCAL n := 0
   AEval(aCaptions, {|c| n += IIf(TEXTFITS(FindChild(hDlg, c)), 1, 0)})
RETURN n

FUNCTION Names(aRows)
   LOCAL aNames := {}
   AEval(aRows, {|a| AAdd(aNames, AllTrim(a[1]))})
RETURN aNames

FUNCTION BarButton(oWnd, cCaption)
   LOCAL n
   FOR n := 1 TO Len(oWnd:oBar:aButtons)
      IF oWnd:oBar:aButtons[n]:cCaption == cCaption
         RETURN oWnd:oBar:aButtons[n]
      ENDIF
   NEXT
RETURN NIL

FUNCTION ClickBar(oWnd, cCaption)
   LOCAL oBtn := BarButton(oWnd, cCaption)
   IF !CHECK(ValType(oBtn) == "O", "the bar button " + cCaption)
      RETURN NIL
   ENDIF
   CLICK(oBtn:hWnd, 10, 10)
   PUMP()
RETURN oBtn

// Every step's title, in the order seen.
FUNCTION Seen(cShot, hDlg)
   hDlg := IIf(hDlg == NIL, ACTIVEWINDOW(), hDlg)
   AAdd(oVx:aSeen, WINDOWTEXT(hDlg))
   SCREENSHOT(hDlg, "design_" + cShot + ".png")
RETURN NIL

// ---- The design ----

FUNCTION Exercise(oFrame)
   LOCAL oRep := TGENREP():New(""), oWnd, aDesigned, hWnd, cText, cTotal, oSum, aRows

   oVx:aSeen := {}
   oVx:oRep := oRep
   LATER({|| Identification()}, 300)
   oRep:IniReport(1)
   CHECKEQ(oVx:aSeen, {"Identificaci" + Chr(243) + "n del Informe ", "SELECT [REPORTE:E2E]", "Relaci" + Chr(243) + "n Entre Tablas [REPORTE E2E]", ;
                       "SELECT [REPORTE:E2E]", " ORDER BY [REPORTE:E2E]", " RANGO [REPORTE:E2E]", "Definici" + Chr(243) + "n de Rango ", ;
                       " CRITERIO [REPORTE:E2E]", "Definici" + Chr(243) + "n de Criterio", "Grupos <Ruptura de Control> [REPORTE:E2E]", ;
                       "Nuevo Grupo [Ruptura]", " COLUMNAS [REPORTE:E2E]", "Definici" + Chr(243) + "n de Columna "}, ;
           "every step in turn, each going on to the next")
   oWnd := oRep:oWnd
   IF !CHECK(ValType(oWnd) == "O" .AND. ISWINDOW(oWnd:hWnd), "the design ends in the designer window")
      RETURN NIL
   ENDIF
   CHECK("FUNCTION REPORTE_E2E" $ oRep:oMemo:GetText(), "... showing the program the columns step generated")
   CHECKEQ({oRep:aLinks[1][3], Names(oRep:aSelect), Names(oRep:aOrderBy), Names(oRep:aRango), Names(oRep:aCriterio), ;
            oRep:aRuptura[1][2], Names(oRep:aCols), oRep:aCols[4][7]:lTotal}, ;
           {"FACTURAS_LIN", {"FAC_NUMERO", "FAC_CODCLI", "LIN_DESCRI", "LIN_MONTO"}, {"FAC_NUMERO"}, {"FAC_NUMERO"}, {"LIN_MONTO"}, ;
            "oCursor:FAC_CODCLI", {"FAC_NUMERO", "FAC_CODCLI", "LIN_DESCRI", "LIN_MONTO"}, .T.}, "... with every list designed")
   ClickBar(oWnd, "Crear")
   SCREENSHOT(oWnd:hWnd, "design_program.png")
   ClickBar(oWnd, "Grabar")
   CHECKEQ({oRep:lSave, Codes(), WINDOWTEXT(oWnd:hWnd)}, {.T., {"CLIENTES", "E2E", "VENTAS"}, "Modificar Reporte E2E"}, ;
           "Grabar stores the new report's row, and the window is titled by its code")
   // Its identification again, from the bar, and left with Cerrar: only the dialog closes.
   LATER({|| Button("Cerrar")}, 300)
   ClickBar(oWnd, "Datos")
   CHECKEQ({ISWINDOW(oWnd:hWnd), oRep:oWnd == oWnd, oRep:lSave}, {.T., .T., .T.}, ;
           "Datos then Cerrar on the saved new report abandons nothing")
   aDesigned := Lists(oRep)
   hWnd := oWnd:hWnd
   ClickBar(oWnd, "Salir")
   CHECK(!ISWINDOW(hWnd), "a saved report closes without asking")
   oRep:End()
   oRep := NIL
   oWnd := NIL
   oVx:oRep := NIL

   // A restart: the stored code opened again, as the list would, and given a new code.
   oRep := TGENREP():New("E2E")
   oRep:IniReport(2, "E2E")
   oWnd := oRep:oWnd
   IF !CHECK(ValType(oWnd) == "O", "the stored report opens in the designer")
      RETURN NIL
   ENDIF
   CHECKEQ(WINDOWTEXT(oWnd:hWnd), "Modificar Reporte E2E", "... titled by its code")
   CHECKEQ(Differ(Lists(oRep), aDesigned, "lists"), "", "... every list and item as designed")
   LATER({|| NewCode()}, 300)
   ClickBar(oWnd, "Datos")
   CHECKEQ(AllTrim(oRep:REP_CODIGO), "E2F", "Datos takes the new code")
   SCREENSHOT(oWnd:hWnd, "design_reopened.png")
   ClickBar(oWnd, "Grabar")
   CHECKEQ({oRep:lSave, Codes(), WINDOWTEXT(oWnd:hWnd)}, {.T., {"CLIENTES", "E2F", "VENTAS"}, "Modificar Reporte E2F"}, ;
           "saved again: one row, under the new code, which titles the window")
   hWnd := oWnd:hWnd
   ClickBar(oWnd, "Salir")
   CHECK(!ISWINDOW(hWnd), "... and the designer closes")
   oRep:End()
   oRep := TGENREP():New("E2F")
   oRep:IniReport(0, "E2F")
   CHECKEQ(Differ(Lists(oRep), aDesigned, "lists"), "", "the stored row holds every list and item as designed")
   oRep:End()

   // It runs: to a text file, with SQL's total.
   oSum := OPENTABLE("SELECT SUM(LIN_MONTO) AS V FROM FACTURAS INNER JOIN FACTURAS_LIN ON FAC_NUMERO = LIN_NUMERO WHERE LIN_MONTO > 50", .T.)
   cTotal := AllTrim(Transform(oSum:V, "@E 99,999,999,999.99"))
   oSum:End()
   CHECKEQ(REPORTE("E2F"), .T., "REPORTE runs the report by its new code")
   PUMP()
   oRep := oVx:oGenRep
   IF !CHECK(ValType(oRep) == "O" .AND. ValType(oRep:oRun) == "O", "... in its run window")
      RETURN NIL
   ENDIF
   // An untouched criterion is no condition, unless it accepts an empty value.
   CHECKEQ({oRep:BuildWhere(), "LIN_MONTO" $ oRep:cSqlWhere}, {.T., .F.}, "an empty numeric criterion filters nothing")
   oRep:aCriterio[1][6]:lEmpty := .T.
   CHECKEQ({oRep:BuildWhere(), "LIN_MONTO" $ oRep:cSqlWhere}, {.T., .T.}, "... unless it accepts an empty value")
   oRep:aCriterio[1][6]:lEmpty := .F.
   // The criterion on the amount, typed as the user would: above 50.
   oRep:SetCriterio(1, 50, ">")
   CLICK(oRep:oRun:oFrmRun:oRadOut:aItems[4]:hWnd, 8, 8)
   PUMP()
   CLICK(oRep:oRun:oFrmRun:oBar:aControls[1]:hWnd, 10, 10)
   PUMP()
   oWnd := oFrame:ChildActive()
   IF CHECK(ValType(oWnd) == "O" .AND. oWnd:oClient != NIL, "the report runs to the text viewer")
      cText := oWnd:oClient:GetText()
      SCREENSHOT(oWnd:hWnd, "design_run_text.png")
      CHECK(cTotal $ cText, "... with SQL's total " + cTotal)
      aRows := {"Aceite de oliva", "Vino tinto crianza"}
      CHECK(AScan(aRows, {|c| !(c $ cText)}) == 0, "... and every line")
      CHECK("Cliente Descripci" $ cText, "... a title wider than its column's values widens the column")
      oWnd:End()
      PUMP()
   ENDIF
   ATail(oRep:oRun:oFrmRun:oBar:aControls):Click()
   PUMP()
RETURN NIL

// The codes of the stored reports.
FUNCTION Codes()
   LOCAL oTable := OPENTABLE("SELECT REP_CODIGO FROM ZUVEVAVAZU ORDER BY REP_CODIGO", .T., OPENODBC("CFGDB")), aCodes := {}
   WHILE !oTable:Eof()
      AAdd(aCodes, AllTrim(oTable:REP_CODIGO))
      oTable:DbSkip()
   ENDDO
   oTable:End()
RETURN aCodes

// A list as plain values: items as their class and members, without their links (to the report,
// to the step that made them), which a definition does not hold.
FUNCTION Plain(uValue)
   LOCAL aOut, n, aPairs
   IF ValType(uValue) == "A"
      aOut := {}
      FOR n := 1 TO Len(uValue)
         AAdd(aOut, Plain(uValue[n]))
      NEXT
      RETURN aOut
   ELSEIF ValType(uValue) == "O"
      aOut := {uValue:ClassName()}
      aPairs := __objGetValueList(uValue)
      FOR n := 1 TO Len(aPairs)
         IF !(Upper(Left(aPairs[n][1], 1)) == "O")
            AAdd(aOut, {aPairs[n][1], Plain(aPairs[n][2])})
         ENDIF
      NEXT
      RETURN aOut
   ENDIF
RETURN uValue

// Where two plain values first differ ("" when they are equal), for the failure's message.
FUNCTION Differ(uA, uB, cPath)
   LOCAL n, cAt
   IF ValType(uA) != ValType(uB)
      RETURN cPath + ": " + ValType(uA) + " / " + ValType(uB)
   ELSEIF ValType(uA) == "A"
      IF Len(uA) != Len(uB)
         RETURN cPath + ": " + LTrim(Str(Len(uA))) + " / " + LTrim(Str(Len(uB))) + " elements"
      ENDIF
      FOR n := 1 TO Len(uA)
         cAt := Differ(uA[n], uB[n], cPath + "[" + LTrim(Str(n)) + "]")
         IF !Empty(cAt)
            RETURN cAt
         ENDIF
      NEXT
      RETURN ""
   ENDIF
RETURN IIf(uA == uB, "", cPath + ": " + hb_ValToExp(uA) + " / " + hb_ValToExp(uB))

FUNCTION Lists(oRep)
RETURN Plain({oRep:aLinks, oRep:aSelect, oRep:aOrderBy, oRep:aRango, oRep:aCriterio, oRep:aRuptura, oRep:aCols, ;
              oRep:aFilesRpt, oRep:aSet, oRep:aTitle, oRep:lGroupBy, oRep:lSum, oRep:lDescend, oRep:cTitle})

// "Datos": the identification dialog, the code typed over.
FUNCTION NewCode()
   LOCAL hDlg := ACTIVEWINDOW(), n
   KEY(36)
   FOR n := 1 TO 10
      KEY(46)
   NEXT
   TYPE("e2f")
   SCREENSHOT(hDlg, "design_data.png")
   Button("Seguir", hDlg)
RETURN NIL

FUNCTION Identification()
   Seen("identification")
   oVx:aSeen := {WINDOWTEXT(ACTIVEWINDOW())}
   TYPE("e2e")
   KEY(VK_TAB)
   TYPE("Ventas por factura")
   KEY(VK_TAB)
   TYPE("facturas")
   KEY(VK_RETURN)
   PUMP()
   TYPE("1")
   KEY(VK_RETURN)
   PUMP()
   SCREENSHOT(ACTIVEWINDOW(), "design_identification_filled.png")
   // One link: the fields come first; Regresar goes back to the joins.
   LATER({|| Seen("fields_first"), LATER({|| Joins()}, 300), Button("Regresar")}, 300)
   Button("Seguir")
RETURN NIL

FUNCTION Joins()
   Seen("joins")
   KEY(VK_RETURN)
   PUMP()
   KEY(VK_RETURN)
   PUMP()
   SCREENSHOT(ACTIVEWINDOW(), "design_joins_chosen.png")
   LATER({|| Fields()}, 300)
   Button("Seguir")
RETURN NIL

FUNCTION Fields()
   LOCAL aGrids
   Seen("fields")
   aGrids := AddFields({"FAC_NUMERO", "FAC_CODCLI"})
   ChooseTable(2)
   AddFields({"LIN_DESCRI", "LIN_MONTO"})
   SCREENSHOT(ACTIVEWINDOW(), "design_fields_chosen.png")
   CHECKEQ({SCREENRECT(aGrids[2]:hWnd)[4] < CLIENTAREA(ACTIVEWINDOW())[4], ColumnsWidth(aGrids[2]) < CLIENTAREA(aGrids[2]:hWnd)[4] - CLIENTAREA(aGrids[2]:hWnd)[2]}, {.T., .T.}, ;
           "the chosen fields' grid lies within the dialog, its four columns shown whole")
   LATER({|| Order()}, 300)
   Button("Seguir")
RETURN NIL

FUNCTION Order()
   Seen("order")
   AddFields({"FAC_NUMERO"})
   SCREENSHOT(ACTIVEWINDOW(), "design_order_chosen.png")
   LATER({|| Ranges()}, 300)
   Button("Seguir")
RETURN NIL

FUNCTION Ranges()
   LOCAL hDlg := ACTIVEWINDOW()
   Seen("ranges")
   AddFields({"FAC_NUMERO"}, hDlg)
   LATER({|| Seen("range_item"), Button("Grabar")}, 300)
   Button("Editar", hDlg)
   SCREENSHOT(hDlg, "design_ranges_chosen.png")
   LATER({|| Criteria()}, 300)
   Button("Seguir", hDlg)
RETURN NIL

FUNCTION Criteria()
   LOCAL hDlg := ACTIVEWINDOW()
   Seen("criteria")
   ChooseTable(2, hDlg)
   AddFields({"LIN_MONTO"}, hDlg)
   LATER({|| Seen("criterion_item"), Button("Grabar")}, 300)
   Button("Editar", hDlg)
   SCREENSHOT(hDlg, "design_criteria_chosen.png")
   LATER({|| Groups()}, 300)
   Button("Seguir", hDlg)
RETURN NIL

FUNCTION Groups()
   LOCAL hDlg := ACTIVEWINDOW()
   Seen("groups")
   CHECKEQ(Fitting({"Nuevo", "Modificar", "Eliminar", "Regresar", "Seguir", "Aceptar", "Cerrar"}, hDlg), 7, "every caption of the groups' bar fits its button")
   LATER({|| TYPE("oCursor:FAC_CODCLI"), Seen("group_item"), Button("Grabar")}, 300)
   Button("Nuevo", hDlg)
   SCREENSHOT(hDlg, "design_groups_chosen.png")
   LATER({|| Columns()}, 300)
   Button("Seguir", hDlg)
RETURN NIL

FUNCTION Columns()
   LOCAL hDlg := ACTIVEWINDOW()
   Seen("columns")
   GoToRow(Controls("TXBROWSE", hDlg)[2], "LIN_MONTO")
   LATER({|| Seen("column_item"), CLICK(FindChild(ACTIVEWINDOW(), "Totalizar"), 5, 5), PUMP(), Button("Grabar")}, 300)
   Button("Editar", hDlg)
   SCREENSHOT(hDlg, "design_columns_chosen.png")
   Button("Seguir", hDlg)
RETURN NIL

#include "stored_report_common.ch"
