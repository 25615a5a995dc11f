// Receipts, history lines, observations, memos and the period row of an update, on the demo's
// payroll tables.
FUNCTION Main()
   LOCAL oNm, oOther

   CHECKEQ(PayrollCompany(), 0, "the demo company loads")

   // Branch 000001 has no receipt yet: the first one is number 2, padded to eight places, and
   // the next counts on from it. The period row is made with the first receipt, as partial.
   oNm := PayrollRun("000001")
   SetWorker(oNm, "000001")
   CHECKEQ(oNm:SaveRecibo(), .T., "first receipt written")
   CHECKEQ({oNm:cRecibo, oNm:cFchNumero, oNm:lSaveRec}, {"00000002", "000001", .T.}, "number 2 in an empty branch")
   SetWorker(oNm, "000002")
   CHECKEQ(oNm:SaveRecibo(), .T., "second receipt written")
   CHECKEQ(Rows("SELECT REC_NUMERO, REC_CODTRA, REC_CODSUC, REC_CODDEP, REC_CODGRU, REC_CODBCO, REC_FECHAS, " + ;
                "REC_FCHCHQ, REC_USUARI, REC_FORMAP, REC_CONTAB, REC_INTEGR, REC_NUMFCH, REC_CODMON FROM NMRECIBOS " + ;
                "ORDER BY REC_NUMERO"), ;
           {"00000002|000001|000001|ADM|0002|0049|20240131|20240131|ANA|T|N|N|000001|EUR", ;
            "00000003|000002|000001|ALM|0001|2100|20240131|20240131|ANA|T|N|N|000001|EUR"}, "the receipt rows")
   CHECKEQ(Rows("SELECT FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_SISTEM, FCH_USUARI, " + ;
                "FCH_ESTADO, FCH_INTEGR, FCH_CONTAB, LENGTH(FCH_HORA) FROM NMFECHAS"), ;
           {"000001|000001|20240101|20240131|M|20240131|ANA|I|N|N|8"}, "the period row, partial while the run goes")

   // Without lOptimiza each number is tested: a receipt another workstation wrote meanwhile
   // (00000004) is stepped over.
   SqlRun("INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA) VALUES ('00000004', '000001', '000009')")
   oNm:lOptimiza := .F.
   SetWorker(oNm, "000003")
   CHECKEQ({oNm:SaveRecibo(), oNm:cRecibo}, {.T., "00000005"}, "a number already taken is not used again")
   SqlRun("DELETE FROM NMRECIBOS WHERE REC_NUMERO='00000004'")
   oNm:lOptimiza := .T.

   // Lines of receipt 00000005: a plain one waits in the batch; two with an observation take
   // consecutive numbers and go at once, the earlier plain one with them; a memo gets its row.
   SetLine("", "", 0, 0, 0, 0)
   oNm:cCodCon := "A001"
   CHECKEQ(oNm:SaveConcepto(1580, 0), .T., "a plain line")
   CHECKEQ(Counted("SELECT COUNT(*) FROM NMHISTORICO"), 0, "a plain line waits in the batch")
   SetLine("Horas del día 3", "", 0, 0, 0, 0)
   oNm:cCodCon := "A002"
   CHECKEQ(oNm:SaveConcepto(43.5, 3), .T., "a line with an observation")
   SetLine("", "", 2, 14.5, 0, 0)
   oNm:cCodCon := "A003"
   CHECKEQ(oNm:SaveConcepto(29, 2), .T., "a line with factors only")
   SetLine("", "Anticipo del día 15" + Chr(13) + Chr(10) + "y del 20", 0, 0, 0, 0)
   oNm:cCodCon := "D001"
   CHECKEQ(oNm:SaveConcepto(-100.45, 0), .T., "a line with a memo")
   CHECKEQ(oNm:nNumObs, 2, "the last observation number")
   oNm:oHistorico:CommitSpeed(.T.)
   CHECKEQ(Rows("SELECT HIS_CODSUC, HIS_NUMREC, HIS_CODCON, HIS_MONTO, HIS_VARIAC, HIS_NUMOBS, HIS_NUMMEM " + ;
                "FROM NMHISTORICO ORDER BY HIS_CODCON"), ;
           {"000001|00000005|A001|1580.00|0.00|0|0", "000001|00000005|A002|43.50|3.00|1|0", ;
            "000001|00000005|A003|29.00|2.00|2|0", "000001|00000005|D001|-100.45|0.00|0|1"}, "the history lines")
   CHECKEQ(Rows("SELECT OBS_NUMERO, OBS_CODSUC, OBS_OBSERV, OBS_FACTO1, OBS_FACTO2 FROM NMOBSERV ORDER BY OBS_NUMERO"), ;
           {"1|000001|Horas del día 3|0.00|0.00", "2|000001||2.00|14.50"}, "consecutive observation numbers")
   CHECKEQ(Rows("SELECT MEM_NUMERO, MEM_MEMO FROM NMMEMO"), ;
           {"1|Anticipo del día 15" + Chr(13) + Chr(10) + "y del 20"}, "the memo row")
   CHECKEQ(oNm:SaveMemo("Otra nota"), 2, "the next memo number")

   // The run over all workers completes the period row; a reversal's state is "R".
   CHECKEQ(oNm:UpDateFecha(), .T., "period row updated")
   CHECKEQ(Rows("SELECT FCH_NUMERO, FCH_ESTADO FROM NMFECHAS"), {"000001|P"}, "complete after the run")

   // Another branch numbers its receipts and periods by itself.
   oOther := PayrollRun("000002")
   SetWorker(oOther, "000001")
   CHECKEQ({oOther:SaveRecibo(), oOther:cRecibo, oOther:cFchNumero}, {.T., "00000002", "000001"}, "a branch of its own")
   CHECKEQ(Counted("SELECT COUNT(*) FROM NMFECHAS"), 2, "one period row per branch")

   // UpDateRecibo answers only when updating; then the run's lists are emptied.
   oNm:aCodTra := {"000001"}
   oNm:lActualiza := .F.
   CHECKEQ(oNm:UpDateRecibo(), .F., "not updating")
   oNm:lActualiza := .T.
   CHECKEQ({oNm:UpDateRecibo(), oNm:aCodTra, oNm:aUpDateRecibo}, {.T., {}, {}}, "lists emptied")

   // Tested numbers move on even when the largest stored number does not lead past a taken one:
   // "999", typed short, is the largest text, and 1000 after it is taken too.
   SqlRun("INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA) VALUES ('00000006', '000001', '000009'), " + ;
          "('999', '000001', '000009'), ('00001000', '000001', '000009')")
   oNm:lOptimiza := .F.
   SetWorker(oNm, "000001")
   CHECKEQ({oNm:SaveRecibo(), oNm:cRecibo}, {.T., "00001001"}, "the first number free after those taken")
   CHECKEQ(Counted("SELECT COUNT(*) FROM NMRECIBOS WHERE REC_CODSUC='000001' AND REC_CODTRA='000001'"), 2, ;
           "the worker's receipt written")
RETURN NIL

#include "receipts_common.ch"
