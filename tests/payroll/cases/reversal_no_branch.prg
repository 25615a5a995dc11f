// An installation that names no branch (oVx:cSucursal NIL, as the demo's) pays a month and
// reverses it: the reversal finds the receipts the update wrote under the empty branch.
FUNCTION Main()
   LOCAL oNm

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   oVx:cSucursal := NIL
   oNm := Engine(.T.)
   CHECK(oNm:Procesar(), "the update answers true")
   oNm:End()
   CHECKEQ(Rows("SELECT CONCAT(COUNT(*), '|', MAX(REC_CODSUC), '|', MAX(FCH_CODSUC)) FROM NMRECIBOS " + ;
                "INNER JOIN NMFECHAS ON FCH_NUMERO=REC_NUMFCH"), {"3||"}, "three receipts, and their period, without a branch")

   oNm := Engine(.F.)
   BOXANSWER(6)
   CHECK(oNm:Reversar(), "the reversal answers true")
   CHECKEQ(LASTBOX()[1], "Desea Reversar 3 Recibos ", "it asks for the three receipts")
   oNm:End()
   CHECKEQ(Rows("SELECT (SELECT COUNT(*) FROM NMRECIBOS) + (SELECT COUNT(*) FROM NMHISTORICO)"), {"0"}, ;
           "the receipts and their history are gone")
RETURN NIL

// The demo's monthly payroll of the period, to update or to reverse.
FUNCTION Engine(lUpdate)
   LOCAL oNm := TNOMINA():New()
   oNm:cTipoNom := "M"
   oNm:cOtraNom := "  "
   oNm:dDesde := SToD("20261101")
   oNm:dHasta := SToD("20261130")
   IIf(lUpdate, oNm:lActualiza := .T., oNm:lReversar := .T.)
RETURN oNm

FUNCTION Rows(cSql)
   LOCAL aOut := {}
   AEval(ASQL(cSql), {|a| AAdd(aOut, AllTrim(IIf(ValType(a[1]) == "N", Str(a[1]), a[1])))})
RETURN aOut

#include "engine_common.ch"
