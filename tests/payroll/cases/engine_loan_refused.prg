// A formula's own write refused during an update: worker 000002 repays a loan through the
// deduction D005 (LEEPRESTAMO), and the server refuses his instalment row. The run ends with false,
// 000002 keeps no receipt, no line and no instalment (his loan's balance is untouched for the next
// period), and 000001, paid before him, keeps his whole receipt.
FUNCTION Main()
   LOCAL oNm

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   CHECKEQ(CompanySql({ConceptRow("D005", "Cuota de pr" + Chr(233) + "stamo", {"FUNCTION D005()", "RETURN LEEPRESTAMO(0)"}), ;
                       "INSERT INTO NMTABPRES (PRE_CODSUC, PRE_CODTRA, PRE_ID, PRE_NUMERO, PRE_TIPO, PRE_MONTO, PRE_CUOTA) " + ;
                       "VALUES ('000001', '000002', '', 1, 'P', 300, 100)", ;
                       "CREATE TRIGGER PRE_REFUSED BEFORE INSERT ON NMTABPRES FOR EACH ROW BEGIN IF NEW.PRE_TIPO='A' " + ;
                       "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='refused'; END IF; END"}), 0, ;
           "a loan of 300 for 000002, repaid 100 a month, and a server that refuses the instalment")
   oNm := TNOMINA():New()
   oNm:cTipoNom := "M"
   oNm:cOtraNom := "  "
   oNm:dDesde := SToD("20261101")
   oNm:dHasta := SToD("20261130")
   oNm:lActualiza := .T.
   BOXANSWER(1)
   CHECK(!oNm:Procesar(), "the refused instalment ends the update with false")
   CHECK("LEEPRESTAMO" $ oNm:cError, "... saying which write failed: " + oNm:cError)
   oNm:End()
   CHECKEQ(Rows("SELECT REC_CODTRA FROM NMRECIBOS ORDER BY REC_CODTRA"), {"000001"}, "000001 is paid, 000002 has no receipt")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMHISTORICO INNER JOIN NMRECIBOS ON REC_CODSUC=HIS_CODSUC AND REC_NUMERO=HIS_NUMREC " + ;
                "WHERE REC_CODTRA='000002'"), {"0"}, "... and no history line")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMTABPRES WHERE PRE_TIPO='A'"), {"0"}, "... nor an instalment: the loan still owes 300")
RETURN NIL

// The first column of each row of a query, as text.
FUNCTION Rows(cSql)
   LOCAL aOut := {}
   AEval(ASQL(cSql), {|a| AAdd(aOut, AllTrim(IIf(ValType(a[1]) == "N", Str(a[1]), a[1])))})
RETURN aOut

#include "engine_common.ch"
