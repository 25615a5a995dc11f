// The worker's family counted, the child care paid (with its ceiling, age test and the fees
// stamped with the receipt) and the health-insurance shares. The rows are in
// formula_money_fixture.ch.
#define PIC "999,999,999.99"

FUNCTION Main()
   LOCAL d1 := STOD("20240701"), d2 := STOD("20240731"), cText, aCases, n, cNL := Chr(13) + Chr(10)

   CHECKEQ(PayrollCompany(FamilyRows()), 0, "the company loads")
   MakeEngine(d1, d2)
   MakeWorker("000001")

   aCases := { ;
      {CARGAS_FAM(), 3, "dependants"}, {NUM_DESCEN(), 2, "children"}, {NUM_ASCEND(), 2, "parents"}, ;
      {CARGAS_FAM("FAM_PARENT='Esposo'"), 1, "a condition of the script's"}, ;
      {CARGAS_FAM(, "000002"), 1, "another worker"}, {NUM_DESCEN(, "000003"), 0, "a worker without family"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], aCases[n, 3])
   NEXT

   // Registrations: a ceiling of 0 is none.
   cText := ""
   CHECKEQ(GUARDINS(d1, d2, @cText), 550, "300 + 250, no ceiling")
   CHECKEQ(cText, "Hija: Pérez, Ana" + cNL + "Edad  :3 Nacimiento:" + DTOC(STOD("20210310")) + cNL + ;
                  "Cuota:1 Fecha:" + DTOC(STOD("20240705")) + " Monto :" + TRANSFORM(300, PIC) + cNL + ;
                  "Hijo: Pérez, Luis" + cNL + "Edad  :6 Nacimiento:" + DTOC(STOD("20180601")) + cNL + ;
                  "Cuota:1 Fecha:" + DTOC(STOD("20240705")) + " Monto :" + TRANSFORM(250, PIC), "the blocks")
   aCases := { ;
      {GUARDINS(d1, d2, , 280), 530, "each up to 280: 280 + 250"}, ;
      {GUARDINS(d1, d2, , 0, {|y| y < 6}), 300, "children under 6"}, ;
      {GUARDINS(d1, d2, , 0, {|y, m, d| y == 3 .AND. m == 3 .AND. d == 25}), 300, "Ana's age in years, months and days"}, ;
      {GUARDINS(d1, d2, , 0, , 400), 400, "the sum up to 400"}, ;
      {GUARDINS(STOD("20230701"), STOD("20240731")), 830, "last year's registration too"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], aCases[n, 3])
   NEXT

   // Fees of registered children: Ana's two registrations do not count her fee twice, and the
   // mother's fee is not child care.
   CHECKEQ(GUARDCUOTAS(d1, d2), 270, "120 + 150")
   CHECKEQ(GUARDCUOTAS(d1, d2, , 130), 250, "each up to 130: 120 + 130")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMCUOTASGUARD WHERE CMG_RECNUM<>''"), {{0}}, "nothing stamped outside an update")
   oNm:lActualiza := .T.
   oNm:lSaveRec := .T.
   oNm:cRecibo := "00000002"
   cText := ""
   CHECKEQ(GUARDCUOTAS(d1, d2, @cText, 130), 250, "updating")
   CHECK("Cuota:1 Fecha:" + DTOC(STOD("20240710")) + " Monto :" + TRANSFORM(130, PIC) $ cText, "the amount applied in the text")
   CHECKEQ(Rows("SELECT CMG_NUMFAM, CMG_NUMERO, CMG_RECNUM, CMG_MTOAPL FROM NMCUOTASGUARD ORDER BY CMG_NUMFAM, CMG_NUMERO"), ;
           {{1, 1, "00000002", 120}, {1, 2, "", 0}, {2, 1, "00000002", 130}, {3, 1, "", 0}}, "the fees used, stamped")
   // Paid once: with receipt 00000002 written, the worker's next receipt finds July's fees paid
   // and leaves their stamps; the receipt that paid them still counts them; once it is reversed
   // they are due again.
   CHECKEQ(ServerRun({"INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA) VALUES ('00000002', '000001', '000001')"}), ;
           0, "the receipt that paid them")
   CHECKEQ(GUARDCUOTAS(d1, d2, , 130), 250, "the paying receipt still counts them")
   oNm:cRecibo := "00000003"
   CHECKEQ(GUARDCUOTAS(d1, d2, , 130), 0, "not paid twice")
   CHECKEQ(Rows("SELECT CMG_RECNUM, SUM(CMG_MTOAPL) FROM NMCUOTASGUARD WHERE CMG_RECNUM<>'' GROUP BY CMG_RECNUM"), ;
           {{"00000002", 250}}, "the first receipt's stamps stay")
   oNm:lActualiza := .F.
   CHECKEQ(GUARDCUOTAS(d1, d2), 0, "nor shown as due outside an update")
   CHECKEQ(ServerRun({"DELETE FROM NMRECIBOS"}), 0, "the paying receipt reversed")
   CHECKEQ(GUARDCUOTAS(d1, d2), 270, "due again")

   // The worker's premiums: 60 % of July's 200 and 10 exempt, the rest the worker's charge.
   cText := ""
   CHECKEQ(HCMCAPITAL(d1, d2, @cText), 120, "exempt capital")
   CHECKEQ(cText, "Cuota:1 " + DTOC(STOD("20240715")) + " Capital: " + TRANSFORM(200, PIC) + " Exento:60%", "its line")
   CHECKEQ({HCMINTERES(d1, d2), HCMTRABCAPITAL(d1, d2, @cText), HCMTRABINTERES(d1, d2)}, {6, 80, 4}, "the other shares")
   CHECK(" Carga:40%" $ cText, "the worker's charge")
   CHECKEQ(HCMCAPITAL(d1, STOD("20240831")), 240, "July and August")

   // The family's premiums, a block per insured person.
   cText := ""
   CHECKEQ(HCMFAMCAPITAL(d1, d2, @cText), 120, "50 + 70")
   CHECKEQ(cText, "Asegurado: Pérez,Ana" + cNL + "Capital: " + DTOC(STOD("20240715")) + " Monto: " + TRANSFORM(50, PIC) + cNL + ;
                  "Asegurado: Martínez,Carmen" + cNL + "Capital: " + DTOC(STOD("20240720")) + " Monto: " + TRANSFORM(70, PIC), ;
           "the blocks")
   CHECKEQ(HCMFAMINTERES(d1, d2), 5, "2 + 3")

   MakeWorker("000002")
   CHECKEQ({GUARDINS(d1, d2), GUARDCUOTAS(d1, d2), HCMCAPITAL(d1, d2), HCMFAMCAPITAL(d1, d2)}, {0, 0, 0, 0}, "a worker without any")
RETURN NIL

#include "formula_fixture.ch"
#include "formula_money_fixture.ch"
