// What the viewer's case adds to the demo company: three more monthly workers in the same group
// (000004 and 000006 with no salary and no job, so that every concept of theirs is zero; 000005
// with three children, whom the deduction passes over, so that he has earnings only), the viewer's
// layout, the grids' colours, and installation scripts that note how the viewer called them.
#include "engine_common.ch"

FUNCTION ViewerCompany()
   LOCAL nFailed := PayrollCompany()
   LOCAL aD001 := {"FUNCTION D001()", ;
                   "   LOCAL nAt := AScan(oNm:aConstantes, {|a| a[1] == " + Chr(34) + "002" + Chr(34) + "})", ;
                   "RETURN IIF(nAt == 0 .OR. HIJOS > 2, 0, C_A * oNm:aConstantes[nAt, 2] / 100)"}
   LOCAL cD001 := ""

   AEval(aD001, {|c| cD001 += c + Chr(10)})
   nFailed += CompanySql({"INSERT INTO NMTRABAJADOR (CODIGO, APELLIDO, NOMBRE, TIPO_NOM, GRUPO, COD_DPTO, TURNO, " + ;
                          "BANCO, SALARIO, FECHA_ING, CARGO, HIJOS) VALUES " + ;
                          "('000004', 'Soler Vidal', 'Marta', 'M', '0001', 'ALM', 'LV', '0049', 0, '2024-05-06', '', 0), " + ;
                          "('000005', 'Prieto Gil', 'Andres', 'M', '0001', 'ALM', 'LV', '0049', 1200, '2023-02-01', 'MOZ', 3), " + ;
                          "('000006', 'Ortega Sanz', 'Pablo', 'M', '0001', 'ALM', 'LV', '0049', 0, '2025-01-07', '', 0)", ;
                          "UPDATE NMCONCEPTOS SET CON_FORMUL=" + CTOSQL(cD001) + " WHERE CON_CODIGO='D001'"})
   MemoWrit("FORMS\VIEW.EDT", MemoRead(GetEnv("INCLUDE") + "/../FORMS/VIEW.EDT"))
   MakeDir("CRYSTAL")
   oVx:cPathCrp := "CRYSTAL\"
   oVx:cTipoNom := "M"
   oVx:cOtraNom := "  "
   oVx:nClrPane1 := 16777215
   oVx:nClrPane2 := 15790320
   oVx:nLbxClrHeaderText := 16777215
   oVx:nLbxClrHeaderPane := 8388608
   oVx:nGris := 12632256
   oVx:aCoors := {0, 0, 800, 1000}

   // The scripts the bar reaches: each notes its arguments in oVx:aCalled.
   oVx:aCalled := {}
   WriteScript("RPRENOMARRAY", {"FUNCTION Main(aTodos, nCopies, cTitle, cSub)", ;
                                "   AAdd(oVx:aCalled, {'RPRENOMARRAY', aTodos, nCopies, cTitle, cSub})", ;
                                "RETURN .T."})
   WriteScript("RPRETOCRP", {"FUNCTION Main(oNm)", ;
                             "   LOCAL oTable := OPENTABLE('SELECT HIS_CODTRA, HIS_CODCON, HIS_MONTO FROM PRENOMINA ORDER BY HIS_CODCON', .T.)", ;
                             "   LOCAL aRows := {}", ;
                             "   oTable:GoTop()", ;
                             "   WHILE !oTable:Eof()", ;
                             "      AAdd(aRows, {AllTrim(oTable:HIS_CODTRA), AllTrim(oTable:HIS_CODCON), oTable:HIS_MONTO})", ;
                             "      oTable:Skip(1)", ;
                             "   ENDDO", ;
                             "   oTable:End()", ;
                             "   AAdd(oVx:aCalled, {'RPRETOCRP', oNm:ClassName(), aRows})", ;
                             "RETURN .T."})
   WriteScript("REPBDLIST", {"FUNCTION Main(cTable, aFields, lGet, cWhere)", ;
                             "   AAdd(oVx:aCalled, {'REPBDLIST', cTable, aFields, lGet, cWhere})", ;
                             "RETURN '000003'"})
   WriteScript("NMTRABAJADOR", {"FUNCTION Main(nOption, cCode)", ;
                                "   AAdd(oVx:aCalled, {'NMTRABAJADOR', nOption, cCode})", ;
                                "RETURN .T."})
   WriteScript("NMVARIAC", {"FUNCTION Main(cCode, bRecalc)", ;
                            "   AAdd(oVx:aCalled, {'NMVARIAC', cCode, oVx:cCodTraIni, oVx:cCodTraFin, ValType(bRecalc)})", ;
                            "RETURN .T."})
   WriteScript("NMPRETOTAL", {"FUNCTION Main(oNm, x)", ;
                              "   LOCAL aCount := {}, n", ;
                              "   AEval(oNm:aTodos, {|a| n := AScan(aCount, {|c| c[1] == a[1]}), IIf(n == 0, AAdd(aCount, {a[1], 1}), aCount[n, 2]++)})", ;
                              "   AAdd(oVx:aCalled, {'NMPRETOTAL', aCount, x})", ;
                              "RETURN .T."})
RETURN nFailed

// The grid's rows as {code, description, amount}, the amount with two decimals.
FUNCTION GridRows(oView)
   LOCAL aOut := {}
   AEval(oView:oBrw:aArrayData, {|a| AAdd(aOut, {AllTrim(a[1]), AllTrim(a[2]), Round(a[5], 2)})})
RETURN aOut

// The text colour of each grid row, and the pane of the first two.
FUNCTION GridColours(oView)
   LOCAL oBrw := oView:oBrw, nKeep := oBrw:nArrayAt, aText := {}, aPanes := {}, n
   FOR n := 1 TO Len(oBrw:aArrayData)
      oBrw:nArrayAt := n
      AAdd(aText, Eval(oBrw:bClrStd)[1])
      IF n <= 2
         AAdd(aPanes, Eval(oBrw:bClrStd)[2])
      ENDIF
   NEXT
   oBrw:nArrayAt := nKeep
RETURN {aText, aPanes}

FUNCTION LabelText(oLabel)
RETURN AllTrim(WINDOWTEXT(oLabel:hWnd))

FUNCTION Press(oBtn)
   CLICK(oBtn:hWnd, 20, 20)
   PUMP()
RETURN NIL
