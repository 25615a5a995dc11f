// What the engine's cases share: the demo company (its configuration and company SQL, with the
// three workers in two groups, the jobs linked to them and the demo's concepts) loaded into the
// private server, reached as the demo reaches it; the period the cases pay; and a way to add the
// case's own rows.
#include "../../reports/cases/stored_report_common.ch"

#define PERIOD_FROM SToD("20261101")
#define PERIOD_TO   SToD("20261130")

// The demo company on the data sources CFGDB and EMPDB; the number of statements that failed.
FUNCTION PayrollCompany()
   LOCAL nFailed := DemoCompany()
   oVx:cSucursal := "000001"
   oVx:cMoneda := "EUR"
   oVx:dFecha := SToD("20261130")
   oVx:lRedondeo := .F.
RETURN nFailed

// Statements on the company's database, as a case adds its own rows; how many failed.
FUNCTION CompanySql(aStatements)
   LOCAL oKit := TMSConnect():New(), nFailed := 0
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:SelectDB("empdb")
   AEval(aStatements, {|c| IIf(Empty(oKit:Execute(c)), nFailed++, NIL)})
   oKit:End()
RETURN nFailed

// A concept row whose formula is stored as the server hands it back: lines ending in a lone LF.
FUNCTION ConceptRow(cCode, cDescri, aLines)
   LOCAL cFormula := ""
   AEval(aLines, {|c| cFormula += c + Chr(10)})
RETURN "INSERT INTO NMCONCEPTOS (CON_CODIGO, CON_DESCRI, CON_FORMUL) VALUES (" + ;
       CTOSQL(cCode) + ", " + CTOSQL(cDescri) + ", " + CTOSQL(cFormula) + ")"

// An engine for the demo's monthly payroll of the period, collecting its results in arrays.
FUNCTION MonthlyEngine()
   LOCAL oNm := TNOMINA():New()
   oNm:cTipoNom := "M"
   oNm:cOtraNom := "  "
   oNm:dDesde := PERIOD_FROM
   oNm:dHasta := PERIOD_TO
   oNm:lArray := .T.
RETURN oNm

// The collected rows as {worker, concept, value}, the value with two decimals.
FUNCTION Results(oNm)
   LOCAL aOut := {}
   AEval(oNm:aTodos, {|a| AAdd(aOut, {a[1], a[2], Round(a[6], 2)})})
RETURN aOut
