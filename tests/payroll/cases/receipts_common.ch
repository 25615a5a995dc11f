// What the receipt, reversal and pre-payroll table cases share: the demo company's payroll tables
// on the private server, an engine set up for one period of one branch, the current worker, and
// rows read back as "|"-joined texts.
#include "../../reports/cases/stored_report_common.ch"

// The demo company, with the settings the payroll writes read.
FUNCTION PayrollCompany()
   LOCAL nFailed := DemoCompany()
   oVx:cUsuario := "ANA"
   oVx:dFecha := SToD("20240131")
   oVx:cConfidWhere := ""
   MakeDir("CRP")
   oVx:cPathCrp := "CRP\"
RETURN nFailed

// A statement on the company's database through a connection of its own (triggers, fixtures).
FUNCTION SqlRun(cSql)
   LOCAL oKit := TMSConnect():New(), lOk
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "empdb", Val(ServerValue("port")))
   lOk := !Empty(oKit:Execute(cSql))
   oKit:End()
RETURN lOk

// An engine for the monthly payroll of January 2024 in a branch, updating all workers.
FUNCTION PayrollRun(cBranch)
   LOCAL oNm := TNOMINA()
   oNm:cCodSuc := cBranch
   oNm:cCodMon := "EUR"
   oNm:nLenRec := 8
   oNm:dDesde := SToD("20240101")
   oNm:dHasta := SToD("20240131")
   oNm:cTipoNom := "M"
   oNm:cOtraNom := "  "
   oNm:cRecibo := ""
   oNm:cFchNumero := ""
   oNm:lActualiza := .T.
   oNm:lOptimiza := .T.
   oNm:lTodos := .T.
   oNm:lDeleteRec := .T.
   oNm:lRecalcular := .F.
   oNm:aTrabajador := {}
   oNm:aCodTra := {}
   oNm:aUpDateRecibo := {}
   oNm:cCodigoIni := ""
   oNm:cCodigoFin := ""
   oNm:cGrupoIni := ""
   oNm:cGrupoFin := ""
   oNm:cDepIni := ""
   oNm:cDepFin := ""
   oNm:cWhereTrabj := ""
   oNm:cInnerTrabj := ""
RETURN oNm

// The worker whose receipt is written next: its row as the engine holds it, and no line values.
FUNCTION SetWorker(oNm, cCode)
   oNm:oTrabajador := OPENTABLE("SELECT * FROM NMTRABAJADOR WHERE CODIGO='" + cCode + "'", .T.)
   SetLine("", "", 0, 0, 0, 0)
RETURN NIL

// The values a formula leaves for the line being written.
FUNCTION SetLine(cObserv, cMemo, n1, n2, n3, n4)
   PUBLIC VAROBSERV := cObserv, VARMEMO := cMemo, NFACTOR1 := n1, NFACTOR2 := n2, NFACTOR3 := n3, NFACTOR4 := n4
RETURN NIL

// The rows of a query, each as its values in text joined by "|".
FUNCTION Rows(cSql)
   LOCAL aOut := {}, aRows := ASQL(cSql), aRow, cLine, n, i
   FOR i := 1 TO Len(aRows)
      aRow := aRows[i]
      cLine := ""
      FOR n := 1 TO Len(aRow)
         cLine += IIf(n > 1, "|", "") + AsText(aRow[n])
      NEXT
      AAdd(aOut, cLine)
   NEXT
RETURN aOut

FUNCTION AsText(x)
   DO CASE
   CASE ValType(x) == "N"
      RETURN LTrim(Str(x))
   CASE ValType(x) == "D"
      RETURN AllTrim(DToS(x))
   CASE ValType(x) == "L"
      RETURN IIf(x, ".T.", ".F.")
   CASE x == NIL
      RETURN "NIL"
   ENDCASE
RETURN AllTrim(x)

// How many rows a query counts.
FUNCTION Counted(cSql)
RETURN Val(Rows(cSql)[1])
