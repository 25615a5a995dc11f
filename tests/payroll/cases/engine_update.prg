// The demo's monthly payroll updated: receipts and history lines equal to the figures of
// engine_run.prg (the history-only base H001 is written too); a second update of the period adds
// nothing; the stop button pressed inside a worker's calculation leaves his receipt whole and
// starts no later worker; a history line the server refuses ends the run with false and leaves
// that worker no receipt at all.
FUNCTION Main()
   LOCAL oNm, aLines

   CHECKEQ(PayrollCompany(), 0, "the demo's SQL loads")
   CHECKEQ(CompanySql({"INSERT INTO NMVARIAC (VAR_CODSUC, VAR_CODTRA, VAR_CODCON, VAR_TIPNOM, VAR_OTRNOM, " + ;
                       "VAR_DESDE, VAR_HASTA, VAR_CANTID) VALUES ('000001', '000002', 'A003', 'M', '  ', " + ;
                       "'2026-11-01', '2026-11-30', 4)"}), 0, "the overtime variation")

   // The audit of an update names a code range only when the run was given one.
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, uNil, cTable, cText)", "   oVx:cAudited := cCode + ' ' + cText", "RETURN .T."})
   oNm := UpdateEngine(SToD("20261101"), SToD("20261130"))
   CHECK(oNm:Procesar(), "the update answers true")
   CHECKEQ(oNm:nProcess, 3, "three receipts")
   CHECKEQ({Left(oVx:cAudited, 7), "3Rec" $ oVx:cAudited, "/C:[" $ oVx:cAudited}, {"NACT M:", .T., .F.}, ;
           "the audit of an update of every worker names no range")
   CHECKEQ({oNm:oRecibo, oNm:oHistorico}, {NIL, NIL}, "the receipts' and lines' cursors are ended")
   oNm:End()
   aLines := {"000001|A001|2100.00", "000001|A002|150.00", "000001|D001|-142.87", "000001|H001|2250.00", ;
              "000002|A001|1650.00", "000002|A002|40.00", "000002|A003|58.00", "000002|D001|-110.99", ;
              "000002|H001|1748.00", "000003|A001|1580.00", "000003|A002|40.00", "000003|D001|-102.87", ;
              "000003|H001|1620.00"}
   CHECKEQ(Lines("2026-11-01"), aLines, "the history holds the figures by hand")

   oNm := UpdateEngine(SToD("20261101"), SToD("20261130"))
   CHECK(oNm:Procesar(), "a second update of the period")
   CHECKEQ(oNm:nProcess, 0, "pays nobody")
   oNm:End()
   CHECKEQ(Lines("2026-11-01"), aLines, "and adds no line")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMRECIBOS"), {"3"}, "nor a receipt")

   // December: A002's formula presses the stop button while 000002 is calculated.
   CHECKEQ(CompanySql({"UPDATE NMCONCEPTOS SET CON_FORMUL=" + ;
                       CTOSQL("FUNCTION A002()" + Chr(10) + "IIF(AllTrim(CODIGO) == " + Chr(34) + "000002" + Chr(34) + ;
                              ", oNm:lCancelar := .T., NIL)" + Chr(10) + ;
                              "RETURN IIF(oNMCARGOS:RecCount() > 0, oNMCARGOS:CAR_PRIMA, 0)" + Chr(10)) + ;
                       " WHERE CON_CODIGO='A002'"}), 0, "a bonus that presses stop")
   oNm := UpdateEngine(SToD("20261201"), SToD("20261231"))
   CHECK(oNm:Procesar(), "the cancelled update")
   oNm:End()
   CHECKEQ(Lines("2026-12-01"), {"000001|A001|2100.00", "000001|A002|150.00", "000001|D001|-142.87", ;
                                 "000001|H001|2250.00", "000002|A001|1650.00", "000002|A002|40.00", ;
                                 "000002|D001|-107.31", "000002|H001|1690.00"}, ;
           "stops after the worker it was pressed in, whose receipt is whole")

   // January: the server refuses 000002's contribution line.
   CHECKEQ(CompanySql({"UPDATE NMCONCEPTOS SET CON_FORMUL='FUNCTION A002()\nRETURN IIF(oNMCARGOS:RecCount() > 0, " + ;
                       "oNMCARGOS:CAR_PRIMA, 0)\n' WHERE CON_CODIGO='A002'", ;
                       "CREATE TRIGGER HIS_REFUSED BEFORE INSERT ON NMHISTORICO FOR EACH ROW BEGIN IF NEW.HIS_MONTO=-107.31 " + ;
                       "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='refused'; END IF; END"}), 0, "a refusing server")
   // The accumulations' script hears of the workers this run paid, also of a run that failed.
   WriteScript("NMCALACUMT", {"FUNCTION Main(oNm, aCodes)", "   oVx:aAccumulated := aCodes", "RETURN .T."})
   oVx:aAccumulated := NIL
   oNm := UpdateEngine(SToD("20270101"), SToD("20270131"))
   oNm:cCodigoIni := "000001"
   oNm:cCodigoFin := "000003"
   BOXANSWER(1)
   CHECK(!oNm:Procesar(), "a refused write ends the update with false")
   CHECKEQ({oVx:aAccumulated, oNm:nProcess}, {{"000001"}, 1}, "... the accumulations still run, for the worker it kept")
   CHECK("/C:[000001-000003]" $ oVx:cAudited, "the audit of a run over a range names it")
   oNm:End()
   CHECKEQ(Lines("2027-01-01"), {"000001|A001|2100.00", "000001|A002|150.00", "000001|D001|-142.87", ;
                                 "000001|H001|2250.00"}, "the worker before it is kept, no later one is paid")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMRECIBOS INNER JOIN NMFECHAS ON FCH_CODSUC=REC_CODSUC AND FCH_NUMERO=REC_NUMFCH " + ;
                "WHERE FCH_DESDE='2027-01-01' AND REC_CODTRA='000002'"), {"0"}, "and the refused worker has no receipt")
RETURN NIL

FUNCTION UpdateEngine(dFrom, dTo)
   LOCAL oNm := TNOMINA():New()
   oNm:cTipoNom := "M"
   oNm:cOtraNom := "  "
   oNm:dDesde := dFrom
   oNm:dHasta := dTo
   oNm:lActualiza := .T.
RETURN oNm

// The history of the period starting that day as worker|concept|amount, in that order.
FUNCTION Lines(cFrom)
RETURN Rows("SELECT CONCAT(REC_CODTRA, '|', HIS_CODCON, '|', HIS_MONTO) FROM NMHISTORICO " + ;
            "INNER JOIN NMRECIBOS ON REC_CODSUC=HIS_CODSUC AND REC_NUMERO=HIS_NUMREC " + ;
            "INNER JOIN NMFECHAS ON FCH_CODSUC=REC_CODSUC AND FCH_NUMERO=REC_NUMFCH " + ;
            "WHERE FCH_DESDE='" + cFrom + "' ORDER BY REC_CODTRA, HIS_CODCON")

// The first column of each row of a query, as text.
FUNCTION Rows(cSql)
   LOCAL aOut := {}
   AEval(ASQL(cSql), {|a| AAdd(aOut, AllTrim(IIf(ValType(a[1]) == "N", Str(a[1]), a[1])))})
RETURN aOut

#include "engine_common.ch"
