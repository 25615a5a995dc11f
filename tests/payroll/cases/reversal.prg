// Reversing January 2024 in branch 000001. The fixture: receipts 00000002 (worker 000001, ADM),
// 00000003 (000002, ALM) and 00000004 (000003, ALM) of that period, each with lines A001 and D001
// and an observation; a December receipt of 000002 in the same branch; and a January receipt of
// 000002 in branch 000002 whose observation has the same number 1 as one of branch 000001.
// Receipt 00000003 saved the salary, post and vacation date of 000002 before its formulas
// changed them (a date saved as dd/mm/yyyy).
FUNCTION Main()
   LOCAL oNm, aBefore, aBox, oStatusDlg

   CHECKEQ(PayrollCompany(), 0, "the demo company loads")
   Fixture()
   PUBLIC lRevOk := .F., aRevVal := NIL
   WriteScript("NMREVVAL", {"FUNCTION NMREVVAL(oNm, cSql, aCodes, aNums, cWhere)", ;
                            "   aRevVal := {aCodes, aNums}", "RETURN lRevOk"})
   aBefore := Snapshot()

   // One department: the selection is that of a run. NMREVVAL sees the two workers and receipts
   // and may refuse; then nothing changes and no question is asked.
   oNm := Reversal({"ALM", "ALM"}, {})
   CHECKEQ(oNm:Reversar(), .F., "NMREVVAL refuses")
   CHECKEQ(aRevVal, {{"000002", "000003"}, {"00000003", "00000004"}}, "what NMREVVAL is shown")
   CHECKEQ(Snapshot(), aBefore, "a refusal changes nothing")
   CHECKEQ(oNm:oLee, NIL, "a refusal ends the worker cursor too")

   // The user answers No: nothing changes, the period row neither.
   lRevOk := .T.
   oNm := Reversal({"ALM", "ALM"}, {})
   BOXANSWER(7)
   CHECKEQ(oNm:Reversar(), .F., "answered No")
   CHECKEQ(LASTBOX()[1], "Desea Reversar 2 Recibos ", "the question")
   CHECKEQ(Snapshot(), aBefore, "No changes nothing")
   CHECKEQ(oNm:oLee, NIL, "nor is the worker cursor left open")

   // Nothing selected: the message, and the period row, which other receipts still hold, stays.
   oNm := Reversal({"COM", "COM"}, {}) // a department no worker is in
   BOXANSWER(1)
   CHECKEQ(oNm:Reversar(), .F., "no receipts for the selection")
   CHECKEQ(Left(LASTBOX()[1], 28), "No hay Recibos para Reversar", "the message")
   CHECKEQ(Snapshot(), aBefore, "a period with receipts of others is left as it is")

   // A period row without any receipt goes.
   SqlRun("INSERT INTO NMFECHAS (FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_OTRNOM, FCH_ESTADO) " + ;
          "VALUES ('000003', '000001', '2024-02-01', '2024-02-29', 'M', '', 'P')")
   oNm := Reversal({}, {})
   oNm:dDesde := SToD("20240201")
   oNm:dHasta := SToD("20240229")
   BOXANSWER(1)
   CHECKEQ(oNm:Reversar(), .F., "an empty period")
   CHECKEQ(Counted("SELECT COUNT(*) FROM NMFECHAS WHERE FCH_NUMERO='000003'"), 0, "its row deleted")
   CHECKEQ(Snapshot(), aBefore, "the rest untouched")

   // A delete the server refuses (the receipts of 000003, after the lines and observations had
   // gone): all of it is rolled back, the message shown, and the answer is .F.
   SqlRun("CREATE TRIGGER REC_KEEP BEFORE DELETE ON NMRECIBOS FOR EACH ROW " + ;
          "BEGIN IF OLD.REC_CODTRA='000003' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='kept'; END IF; END")
   oNm := Reversal({"ALM", "ALM"}, {})
   BOXANSWER(6)
   BOXANSWER(1)
   CHECKEQ(oNm:Reversar(), .F., "a refused delete fails the reversal")
   CHECKEQ(Left(LASTBOX()[1], 28), "No es Posible borrar Recibos", "its message")
   CHECKEQ(Snapshot(), aBefore, "everything rolled back")
   CHECKEQ("DELETE FROM NMRECIBOS" $ MemoRead("TEMP\NMRECIBOSDELETE.sql"), .T., "the refused statement is kept")
   SqlRun("DROP TRIGGER REC_KEEP")

   // Putting back 000002's saved columns refused: rolled back as well, the refused statement kept.
   SqlRun("CREATE TRIGGER TRA_KEEP BEFORE UPDATE ON NMTRABAJADOR FOR EACH ROW " + ;
          "BEGIN IF OLD.CODIGO='000002' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='kept'; END IF; END")
   FErase("delete.sql")
   oNm := Reversal({"ALM", "ALM"}, {})
   BOXANSWER(6)
   BOXANSWER(1)
   CHECKEQ(oNm:Reversar(), .F., "a refused worker column fails the reversal")
   CHECKEQ(Snapshot(), aBefore, "everything rolled back")
   CHECK("UPDATE NMTRABAJADOR SET " $ MemoRead("delete.sql") .AND. "'000002'" $ MemoRead("delete.sql"), ;
         "the refused statement is kept")
   SqlRun("DROP TRIGGER TRA_KEEP")
   FErase("TEMP\NMRECIBOSDELETE.sql")

   // Department ALM reversed: its two receipts with their lines and observations go, the saved
   // columns of 000002 come back (one saved column that left the table is skipped), and the
   // period row is marked reversed. Worker 000001, December and branch 000002 stay. The salaries
   // are worked out again for each worker, the progress text naming him.
   PUBLIC aSalStatus := {}, oStatusSay
   oStatusDlg := TDialog():New(2, 2, 8, 30, "Reversar")
   oStatusSay := TSay():New(10, 10, 200, 20, "", oStatusDlg)
   WriteScript("NMRECSALARIO", {"FUNCTION NMRECSALARIO(cCode, dFrom, dTo, cNumber)", ;
                                "   AAdd(aSalStatus, {cCode, oStatusSay:GetText(), cNumber})", "RETURN .T."})
   oNm := Reversal({"ALM", "ALM"}, {})
   oNm:lRecalcular := .T.
   oNm:oSayTrab := oStatusSay
   BOXANSWER(6)
   CHECKEQ(oNm:Reversar(), .T., "department ALM reversed")
   CHECKEQ(oNm:nProcess, 2, "two receipts")
   CHECKEQ(aSalStatus, {{"000002", "Calculando Salarios del Código:000002 Ibáñez Ruiz,Javier", "000001"}, ;
                        {"000003", "Calculando Salarios del Código:000003 Calvo Sáenz,Nuria", "000001"}}, ;
           "each worker's salary, his code and name shown")
   oStatusDlg:End()
   CHECKEQ(Snapshot(), { ;
      {"000001|00000001|000002|000002", "000001|00000002|000001|000001", "000002|00000002|000002|000001"}, ;
      {"000001|00000001|A001|1650.00|0", "000001|00000002|A001|2100.00|0", "000001|00000002|D001|-133.35|3", ;
       "000002|00000002|A001|1650.00|0", "000002|00000002|D001|-104.78|1"}, ;
      {"000001|3", "000002|1"}, ;
      {"000001|000001|20240101|M|R", "000001|000002|20231201|M|P", "000002|000001|20240101|M|P"}, ;
      {"000001|2100.00|JEF|0|", "000002|1500.00|AUX|0|20230701", "000003|1580.00|MOZ|0|"}, ;
      {"000002|00000002|HIJOS|5"}}, "only department ALM's January receipts reversed")
   CHECKEQ(oNm:oLee, NIL, "the worker cursor is ended")
   CHECK("DELETE FROM NMRECIBOS" $ MemoRead("TEMP\NMRECIBOSDELETE.sql"), "the receipts' delete is kept")

   // A new January receipt of 000002: reversed by the worker list, 000001's stays.
   SqlRun("INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA, REC_NUMFCH) VALUES ('00000005', '000001', '000002', '000001')")
   SqlRun("INSERT INTO NMHISTORICO (HIS_CODSUC, HIS_NUMREC, HIS_CODCON, HIS_MONTO, HIS_NUMOBS) VALUES " + ;
          "('000001', '00000005', 'A001', 1500, 0)")
   oNm := Reversal({}, {"000002"})
   BOXANSWER(6)
   CHECKEQ(oNm:Reversar(), .T., "worker 000002 reversed")
   CHECKEQ(LASTBOX()[1], "Desea Reversar 1 Recibos ", "one receipt")
   CHECKEQ(Snapshot()[1], {"000001|00000001|000002|000002", "000001|00000002|000001|000001", ;
                           "000002|00000002|000002|000001"}, "only his receipt goes")
   CHECKEQ(Snapshot()[2], {"000001|00000001|A001|1650.00|0", "000001|00000002|A001|2100.00|0", ;
                           "000001|00000002|D001|-133.35|3", "000002|00000002|A001|1650.00|0", ;
                           "000002|00000002|D001|-104.78|1"}, "with its line")

   // Without lDeleteRec the lines and observations go and the receipt stays.
   oNm := Reversal({}, {"000001"})
   oNm:lDeleteRec := .F.
   BOXANSWER(6)
   CHECKEQ(oNm:Reversar(), .T., "worker 000001's lines reversed")
   CHECKEQ(Snapshot()[1], {"000001|00000001|000002|000002", "000001|00000002|000001|000001", ;
                           "000002|00000002|000002|000001"}, "his receipt stays")
   CHECKEQ(Snapshot()[2], {"000001|00000001|A001|1650.00|0", "000002|00000002|A001|1650.00|0", ;
                           "000002|00000002|D001|-104.78|1"}, "his lines go")
   CHECKEQ(Snapshot()[3], {"000002|1"}, "and his observation")
   CHECKEQ(Snapshot()[4], {"000001|000001|20240101|M|R", "000001|000002|20231201|M|P", "000002|000001|20240101|M|P"}, ;
           "the period row, still holding a receipt, stays reversed")

   // The last receipt of the period, by the worker list: the period row goes with it.
   oNm := Reversal({}, {"000001"})
   BOXANSWER(6)
   CHECKEQ(oNm:Reversar(), .T., "worker 000001 reversed")
   CHECKEQ(Rows("SELECT FCH_CODSUC, FCH_NUMERO, FCH_ESTADO FROM NMFECHAS ORDER BY FCH_CODSUC, FCH_NUMERO"), ;
           {"000001|000002|P", "000002|000001|P"}, "the emptied period row deleted")
   CHECKEQ(Rows("SELECT REC_CODSUC, REC_NUMERO FROM NMRECIBOS ORDER BY REC_CODSUC, REC_NUMERO"), ;
           {"000001|00000001", "000002|00000002"}, "the other receipts stay")
RETURN NIL

// A reversal engine for January in branch 000001: department range and worker list as given.
FUNCTION Reversal(aDep, aWorkers)
   LOCAL oNm := PayrollRun("000001")
   oNm:lActualiza := .F.
   oNm:lReversar := .T.
   oNm:lTodos := Empty(aWorkers)
   IF !Empty(aDep)
      oNm:cDepIni := aDep[1]
      oNm:cDepFin := aDep[2]
   ENDIF
   oNm:aTrabajador := aWorkers
   oNm:oLee := OPENTABLE("SELECT CODIGO FROM NMTRABAJADOR ORDER BY CODIGO", .F.)
RETURN oNm

FUNCTION Fixture()
   SqlRun("INSERT INTO NMFECHAS (FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_OTRNOM, FCH_ESTADO) VALUES " + ;
          "('000001', '000001', '2024-01-01', '2024-01-31', 'M', '', 'P'), " + ;
          "('000002', '000001', '2023-12-01', '2023-12-31', 'M', '', 'P'), " + ;
          "('000001', '000002', '2024-01-01', '2024-01-31', 'M', '', 'P')")
   SqlRun("INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA, REC_NUMFCH) VALUES " + ;
          "('00000002', '000001', '000001', '000001'), ('00000003', '000001', '000002', '000001'), " + ;
          "('00000004', '000001', '000003', '000001'), ('00000001', '000001', '000002', '000002'), " + ;
          "('00000002', '000002', '000002', '000001')")
   // D001 is 6.35 % of the salary: 133.35, 104.78 and 100.33.
   SqlRun("INSERT INTO NMHISTORICO (HIS_CODSUC, HIS_NUMREC, HIS_CODCON, HIS_MONTO, HIS_NUMOBS) VALUES " + ;
          "('000001', '00000002', 'A001', 2100, 0), ('000001', '00000002', 'D001', -133.35, 3), " + ;
          "('000001', '00000003', 'A001', 1650, 0), ('000001', '00000003', 'D001', -104.78, 1), " + ;
          "('000001', '00000004', 'A001', 1580, 0), ('000001', '00000004', 'D001', -100.33, 2), " + ;
          "('000001', '00000001', 'A001', 1650, 0), " + ;
          "('000002', '00000002', 'A001', 1650, 0), ('000002', '00000002', 'D001', -104.78, 1)")
   SqlRun("INSERT INTO NMOBSERV (OBS_NUMERO, OBS_CODSUC, OBS_OBSERV) VALUES (1, '000001', 'a'), (2, '000001', 'b'), " + ;
          "(3, '000001', 'c'), (1, '000002', 'd')")
   SqlRun("UPDATE NMTRABAJADOR SET CARGO='MOZ' WHERE CODIGO='000002'")
   SqlRun("INSERT INTO NMGRABAR VALUES ('000001', '00000003', '000002', 'SALARIO', '1500.00'), " + ;
          "('000001', '00000003', '000002', 'CARGO', 'AUX'), ('000001', '00000003', '000002', 'FECHA_VAC', '01/07/2023'), ('000001', '00000004', '000003', 'VIEJO', 'x'), " + ;
          "('000002', '00000002', '000002', 'HIJOS', '5')")
RETURN NIL

// Receipts, history lines, observations, period rows, the workers' changeable columns and the
// saved columns, as they stand.
FUNCTION Snapshot()
RETURN {Rows("SELECT REC_CODSUC, REC_NUMERO, REC_CODTRA, REC_NUMFCH FROM NMRECIBOS ORDER BY REC_CODSUC, REC_NUMERO"), ;
        Rows("SELECT HIS_CODSUC, HIS_NUMREC, HIS_CODCON, HIS_MONTO, HIS_NUMOBS FROM NMHISTORICO " + ;
             "ORDER BY HIS_CODSUC, HIS_NUMREC, HIS_CODCON"), ;
        Rows("SELECT OBS_CODSUC, OBS_NUMERO FROM NMOBSERV ORDER BY OBS_CODSUC, OBS_NUMERO"), ;
        Rows("SELECT FCH_CODSUC, FCH_NUMERO, FCH_DESDE, FCH_TIPNOM, FCH_ESTADO FROM NMFECHAS ORDER BY FCH_CODSUC, FCH_NUMERO"), ;
        Rows("SELECT CODIGO, SALARIO, CARGO, HIJOS, FECHA_VAC FROM NMTRABAJADOR ORDER BY CODIGO"), ;
        Rows("SELECT GRA_CODSUC, GRA_NUMREC, GRA_CAMPO, GRA_CONTEN FROM NMGRABAR ORDER BY GRA_CODSUC, GRA_NUMREC, GRA_CAMPO")}

#include "receipts_common.ch"
