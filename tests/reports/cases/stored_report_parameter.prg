// A parameter criterion ("@01", made by the criteria step's Parametro) asks the run for a value
// tied to no table field: the demo's customers report with one added runs (no "campo no valido"),
// its value never reaches the condition, and a column's expression reads it as the run's named
// value hParam["@01"], which the report's program is told of; the table criterion beside it
// still filters.
FUNCTION Main()
   LOCAL oFrame

   CHECKEQ(DemoCompany(), 0, "the demo's SQL loads")
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oRep := TGENREP():New("CLIENTES"), oItem := TCRI(), oRun, oWnd, cText, nRows, oSum, n := 0

   oRep:IniReport(0, "CLIENTES")
   oItem:cField := "@01"
   oItem:cType := "C"
   oItem:cTitle := "Nota"
   oItem:nLen := 4
   oItem:cOperator := "And"
   oItem:oGenRep := oRep
   AAdd(oRep:aCriterio, {"@01", "C", "@01", "", "Nota", oItem})
   oRep:aCols[1][7]:cExp := 'hParam["@01"] + oCursor:CLI_CODIGO'
   oRep:aCols[1][7]:nSize := 10
   oRep:RunWnd()
   PUMP()
   oRun := oRep:oRun
   IF !CHECK(ValType(oRun) == "O" .AND. Len(oRun:aCriterio) == 2, "the run window offers the parameter beside the criterion")
      RETURN NIL
   ENDIF
   oRep:SetCriterio(1, "Navarra", "<>")
   oRep:SetCriterio(2, "NT", "=")
   oSum := OPENTABLE("SELECT COUNT(*) AS V FROM CLIENTES WHERE CLI_PROVIN <> 'Navarra'", .T.)
   nRows := oSum:V
   oSum:End()

   BOXANSWER(1)
   CLICK(oRun:oFrmRun:oRadOut:aItems[4]:hWnd, 8, 8)
   PUMP()
   CLICK(oRun:oFrmRun:oBar:aControls[1]:hWnd, 10, 10)
   PUMP()
   CHECK(!("@" $ oRep:cSqlWhere) .AND. "CLI_PROVIN" $ oRep:cSqlWhere, "the condition holds the criterion, not the parameter: " + oRep:cSqlWhere)
   CHECKEQ({Len(oRep:hParam), hb_HGetDef(oRep:hParam, "@01", NIL)}, {1, "NT"}, "... whose value is the run's named value")
   oWnd := oFrame:ChildActive()
   IF CHECK(ValType(oWnd) == "O" .AND. oWnd:oClient != NIL, "the report runs to the text viewer")
      cText := oWnd:oClient:GetText()
      AEval({"000001", "000002", "000003", "000004", "000005", "000006", "000007", "000008", "000009", "000010"}, ;
            {|c| n += IIf("NT" + c $ cText, 1, 0)})
      CHECKEQ(n, nRows, "... each row's column shows the parameter's value; the criterion still filters")
      oWnd:End()
      PUMP()
   ENDIF
   oRep:BuildPrg()
   CHECK('// Par' + Chr(225) + 'metro @01 (Nota): oRep:hParam["@01"]' $ oRep:cMemo, "the report's program names the value it reads")
   ATail(oRun:oFrmRun:oBar:aControls):Click()
   PUMP()
RETURN NIL

#include "stored_report_common.ch"
