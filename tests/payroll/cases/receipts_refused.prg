// A write the server refuses leaves no half receipt: SaveRecibo and SaveConcepto answer .F. and
// the receipt goes with everything already written for it, earlier lines, observations, memos and
// saved worker columns alike. Triggers make the server refuse the concept D900 and worker 000003.
FUNCTION Main()
   LOCAL oNm, aBox

   CHECKEQ(PayrollCompany(), 0, "the demo company loads")
   CHECKEQ(SqlRun("CREATE TRIGGER HIS_REFUSED BEFORE INSERT ON NMHISTORICO FOR EACH ROW " + ;
                  "BEGIN IF NEW.HIS_CODCON='D900' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='D900 refused'; END IF; END"), ;
           .T., "a trigger refuses the concept D900")
   CHECKEQ(SqlRun("CREATE TRIGGER REC_REFUSED BEFORE INSERT ON NMRECIBOS FOR EACH ROW " + ;
                  "BEGIN IF NEW.REC_CODTRA='000003' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='000003 refused'; END IF; END"), ;
           .T., "a trigger refuses receipts of 000003")
   // The salary that a formula of this receipt changed, and saved for a reversal.
   SqlRun("UPDATE NMTRABAJADOR SET SALARIO=1999 WHERE CODIGO='000001'")

   oNm := PayrollRun("000001")
   SetWorker(oNm, "000001")
   CHECKEQ(oNm:SaveRecibo(), .T., "receipt of 000001")
   SqlRun("INSERT INTO NMGRABAR VALUES ('000001', '" + oNm:cRecibo + "', '000001', 'SALARIO', '2100.00')")
   oNm:cCodCon := "A001"
   CHECKEQ(oNm:SaveConcepto(2100, 0), .T., "a plain line, batched")
   SetLine("Primera", "", 0, 0, 0, 0)
   oNm:cCodCon := "A002"
   CHECKEQ(oNm:SaveConcepto(50, 1), .T., "a line with an observation, sent")
   SetLine("Segunda", "Nota", 0, 0, 0, 0)
   oNm:cCodCon := "D900"
   BOXANSWER(1)
   CHECKEQ(oNm:SaveConcepto(-20, 0), .F., "the refused line answers .F.")
   aBox := LASTBOX()
   CHECKEQ("D900 refused" $ aBox[1], .T., "the refusal is shown")
   CHECKEQ({Counted("SELECT COUNT(*) FROM NMRECIBOS"), Counted("SELECT COUNT(*) FROM NMHISTORICO"), ;
            Counted("SELECT COUNT(*) FROM NMOBSERV"), Counted("SELECT COUNT(*) FROM NMMEMO"), ;
            Counted("SELECT COUNT(*) FROM NMGRABAR")}, {0, 0, 0, 0, 0}, "nothing of the receipt is left")
   CHECKEQ(Rows("SELECT SALARIO FROM NMTRABAJADOR WHERE CODIGO='000001'"), {"2100.00"}, "its saved column put back")
   CHECKEQ(oNm:lSaveRec, .F., "the worker has no receipt")

   // Row by row (no lOptimiza) a plain line is refused at once.
   oNm:lOptimiza := .F.
   SetWorker(oNm, "000002")
   CHECKEQ(oNm:SaveRecibo(), .T., "receipt of 000002")
   oNm:cCodCon := "A001"
   CHECKEQ(oNm:SaveConcepto(1650, 0), .T., "a line sent at once")
   oNm:cCodCon := "D900"
   BOXANSWER(1)
   CHECKEQ(oNm:SaveConcepto(-20, 0), .F., "the refused plain line answers .F.")
   CHECKEQ({Counted("SELECT COUNT(*) FROM NMRECIBOS"), Counted("SELECT COUNT(*) FROM NMHISTORICO")}, {0, 0}, ;
           "nothing of the second receipt is left")

   // A refused receipt is no receipt.
   SetWorker(oNm, "000003")
   BOXANSWER(1)
   CHECKEQ(oNm:SaveRecibo(), .F., "the refused receipt answers .F.")
   CHECKEQ({Counted("SELECT COUNT(*) FROM NMRECIBOS"), oNm:lSaveRec}, {0, .F.}, "no receipt row")
RETURN NIL

#include "receipts_common.ch"
