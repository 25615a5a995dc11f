// Loans read and paid from formulas, a loan recorded by one, the fixed instalment dates, the
// interest rates and the interest on accumulated benefits. The rows are in
// formula_money_fixture.ch.
#define PIC "999,999,999.99"

FUNCTION Main()
   LOCAL cText, n, aCases, aRates, aDetail, cLoanDate

   CHECKEQ(PayrollCompany(LoanRows()), 0, "the company loads")
   MakeEngine(STOD("20240701"), STOD("20240731"))
   MakeWorker("000001")
   cLoanDate := F8(STOD("20240531"))

   // Two loans of 80 with a ceiling of 100: 80 from the first, 20 from the second.
   cText := ""
   CHECKEQ(LEEPRESTAMO(100, @cText), 100, "within the ceiling")
   CHECKEQ(cText, "#1 " + cLoanDate + " Cuota#1:" + TRANSFORM(80, PIC) + " Saldo:" + TRANSFORM(0, PIC) + Chr(13) + Chr(10) + ;
                  "#2 " + cLoanDate + " Cuota#1:" + TRANSFORM(20, PIC) + " Saldo:" + TRANSFORM(60, PIC), "the lines")
   aCases := { ;
      {LEEPRESTAMO(0), 110, "each loan's instalment: 80 + 30"}, ;
      {LEEPRESTAMO(0, , .T.), 160, "all of both balances"}, ;
      {LEEPRESTAMO(0, , , , "000002"), 90, "another worker's loan"}, ;
      {LEEPRESTAMO(0, , , , , "W"), 0, "instalments fixed on other dates only"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], aCases[n, 3])
   NEXT

   // Loan V: 250 less 100 and 100 paid leaves 50; the 120 fixed on 31/07 is held to the balance.
   cText := ""
   CHECKEQ(LEEPRESTAMO(0, @cText, , , , "V"), 50, "the fixed instalment, within the balance")
   CHECKEQ(cText, "#1 " + cLoanDate + " Cuota#3:" + TRANSFORM(50, PIC) + " Saldo:" + TRANSFORM(0, PIC), "its line")
   CHECKEQ({NMFCHPRESTM("000001", STOD("20240731"), @n, "V"), n}, {.T., 120}, "fixed on 31/07")
   CHECKEQ(NMFCHPRESTM("000001", STOD("20240730"), @n, "V"), .F., "nothing on 30/07")

   // Nothing is written outside an update.
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMTABPRES"), {{8}}, "no rows added")

   // Updating: loan V is paid to exactly zero and all its rows become inactive; the interest
   // comes from the installation's NMINTPRESTM (50 * 12 % / 12 = 0.50).
   WriteScript("NMINTPRESTM", { ;
      "FUNCTION Main(x, nLoan, nBalance, nRate, y, dTo)", ;
      "   oVx:nTasa := nRate", ;
      "RETURN Round(nBalance * nRate / 100 / 12, 2)"})
   oNm:lActualiza := .T.
   oNm:lSaveRec := .T.
   oNm:cRecibo := "00000007"
   cText := ""
   CHECKEQ(LEEPRESTAMO(0, @cText, , .T., , "V"), 50, "paid")
   CHECK("Interes: " + TRANSFORM(0.5, PIC) $ cText, "the interest line")
   CHECKEQ(Rows("SELECT PRE_NUMERO, PRE_CODSUC, PRE_CODTRA, PRE_MONTO, PRE_CUOTA, PRE_NUMREC, PRE_INTERE, PRE_TASA FROM NMTABPRES WHERE PRE_ID='V' AND PRE_NUMREC='00000007'"), ;
           {{1, "000001", "000001", 50, 0, "00000007", 0.5, 12}}, "the instalment row")
   CHECKEQ(Rows("SELECT SUM(PRE_MONTO), SUM(PRE_ACTIVO) FROM NMTABPRES WHERE PRE_ID='V' AND PRE_TIPO='A'"), {{250, 0}}, "the loan paid to zero")
   CHECKEQ(Rows("SELECT PRE_ACTIVO FROM NMTABPRES WHERE PRE_ID='V' AND PRE_TIPO='P'"), {{0}}, "the loan inactive")
   CHECKEQ(LEEPRESTAMO(0, , , , , "V"), 0, "nothing more due")

   // The two loans of 80 under a ceiling of 100, then two more periods of 30 for the second.
   CHECKEQ(LEEPRESTAMO(100), 100, "first period")
   oNm:cRecibo := "00000008"
   CHECKEQ(LEEPRESTAMO(0), 30, "second period: only the second loan is left")
   oNm:cRecibo := "00000009"
   CHECKEQ(LEEPRESTAMO(0), 30, "third period")
   CHECKEQ(LEEPRESTAMO(0), 0, "paid")
   CHECKEQ(Rows("SELECT PRE_NUMERO, SUM(PRE_MONTO), SUM(PRE_ACTIVO) FROM NMTABPRES WHERE PRE_ID='' AND PRE_CODSUC='000001' AND PRE_CODTRA='000001' AND PRE_TIPO='A' GROUP BY PRE_NUMERO ORDER BY PRE_NUMERO"), ;
           {{1, 80, 0}, {2, 80, 0}}, "both paid to zero")

   // A loan recorded from a formula, numbered within its id; none for 0 or in a pre-payroll.
   CHECKEQ(CREATABPRES(500, 0, 5, NIL, "X"), 500, "recorded")
   CHECKEQ(CREATABPRES(300, 100, 0, NIL, "X"), 300, "a second one")
   CHECKEQ({CREATABPRES(0, 100, 0, NIL, "X"), Rows("SELECT COUNT(*) FROM NMTABPRES WHERE PRE_ID='X'")}, {0, {{2}}}, ;
           "nothing recorded for 0")
   oNm:lPrenomina := .T.
   CHECKEQ({CREATABPRES(700, 100, 0, NIL, "X"), Rows("SELECT COUNT(*) FROM NMTABPRES WHERE PRE_ID='X'")}, {700, {{2}}}, ;
           "nor in a pre-payroll")
   oNm:lPrenomina := .F.
   CHECKEQ(Rows("SELECT PRE_NUMERO, PRE_CODSUC, PRE_CODTRA, PRE_TIPO, PRE_NUMREC, PRE_MONTO, PRE_CUOTA, PRE_TASA, PRE_MODO, PRE_ACTIVO, PRE_PROXIM FROM NMTABPRES WHERE PRE_ID='X' ORDER BY PRE_NUMERO"), ;
           {{1, "000001", "000001", "P", "00000009", 500, 500, 5, 1, 1, 1}, {2, "000001", "000001", "P", "00000009", 300, 100, 0, 1, 1, 1}}, ;
           "the loans")
   oNm:lActualiza := .F.
   CHECKEQ(LEEPRESTAMO(0, , , , , "X"), 600, "the new loans' instalments: 500 + 100")

   // Rates: the changes in the range and the one in force at its start, or a fixed rate.
   aRates := LASTASAS(STOD("20240201"), STOD("20240731"))
   CHECKEQ(aRates, {{STOD("20240101"), 12}, {STOD("20240401"), 15}, {STOD("20240701"), 18}}, "the rates")
   CHECKEQ(LASTASAS(STOD("20240401"), STOD("20240630")), {{STOD("20240101"), 12}, {STOD("20240401"), 15}}, "from April")
   CHECKEQ(LASTASAS(STOD("20240401"), STOD("20240630"), "INT_TASA2"), {{STOD("20240101"), 1}, {STOD("20240401"), 1}}, "another column")
   CHECKEQ(LASTASAS(STOD("20240401"), STOD("20240630"), , 10), {{STOD("20240401"), 10}, {STOD("20240630"), 10}}, "fixed")
   CHECKEQ(LASTASAS(STOD("20240401"), STOD("20240630"), "INT_TASA FROM NMTRABAJADOR --"), {}, "a name that is no column")
   aCases := {{STOD("20240515"), 15}, {STOD("20240401"), 15}, {STOD("20250101"), 18}, {STOD("20231231"), 0}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(BUSCAINT(aCases[n, 1], aRates), aCases[n, 2], "BUSCAINT " + DTOS(aCases[n, 1]))
   NEXT
   CHECKEQ(BUSCAINT(STOD("20240515"), {}), 0, "no rates")

   // Interest, base 360, to 30/04/2024 (31sts count as 30ths). Movements 30/01 +1000, 29/02
   // +1000, 30/03 -500, the end 30/04. At a fixed 12 % compounded:
   //   29/02: 30 days on 1000 = 10.00; capitalised 1010 + 1000 = 2010
   //   30/03: 30 days on 2010 = 20.10; 2030.10 (the withdrawal does not reduce it)
   //   30/04: 31 days count 30, on 2030.10 = 20.301, cut to 20.30
   // 50.40 in all. Counting the first deposit twice would start from 2000 (80.70).
   aDetail := NIL
   CHECKEQ(INTERES("INT_TASA", "A050", "A051", STOD("20240101"), STOD("20240430"), @aDetail, 12), 50.40, "compound, fixed rate")
   CHECKEQ(aDetail[1], {"A050", STOD("20240130"), 1000, 1000, 0, 0, 0, 1000}, "the opening row")
   CHECKEQ(aDetail[2], {"A050", STOD("20240229"), 1000, 2000, 12, 30, 10, 1010}, "the second deposit")
   CHECKEQ(aDetail[3], {"A051", STOD("20240330"), -500, 1500, 12, 30, 20.1, 2030.1}, "the withdrawal")
   aCases := { ;
      {INTERES("INT_TASA", "A050", "A051", STOD("20240101"), STOD("20240430"), NIL, 12, , .F.), 45, ;
       "simple: 1000, 2000 and 1500 for 30 days each at 1 % a month"}, ;
      {INTERES("INT_TASA", "A050", "A051", STOD("20240101"), STOD("20240430"), NIL, 12, , , , , , , , , STOD("20240315")), 40.20, ;
       "from 15/03: 2000 -> 20.00, 2020 -> 20.20"}, ;
      {INTERES("INT_TASA", "A050", "A051", STOD("20240101"), STOD("20240430"), NIL), 56.34, ;
       "the table's rates: 10 + 20.10, 15 % from 01/04: 2 days on 2030.10 = 1.69, 29 days on 2031.79 = 24.55"}, ;
      {INTERES("INT_TASA", "A050", "A051", STOD("20240101"), STOD("20240430"), NIL, 12, "000002"), 0, "no movements"}}
   FOR n := 1 TO Len(aCases)
      CHECKEQ(aCases[n, 1], aCases[n, 2], aCases[n, 3])
   NEXT
   // Movements given: 1000 on 31/01 and on 29/02, to 31/03: 10.00 + 20.10.
   aDetail := {{"A050", 1000, STOD("20240131")}, {"A050", 1000, STOD("20240229")}}
   CHECKEQ(INTERES("INT_TASA", "A050", "", STOD("20240101"), STOD("20240331"), @aDetail, 12), 30.10, "given movements")

   // The caller's displayed decimals are as they were afterwards.
   SET DECIMALS TO 4
   INTERES("INT_TASA", "A050", "A051", STOD("20240101"), STOD("20240430"), NIL, 12)
   CHECKEQ(Set(_SET_DECIMALS), 4, "INTERES leaves the displayed decimals as it found them")
   SET DECIMALS TO 2
RETURN NIL

#include "formula_fixture.ch"
#include "formula_money_fixture.ch"
