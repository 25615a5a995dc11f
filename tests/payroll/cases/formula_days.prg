// Days, holidays, shifts and hours as formulas count them, with the engine's shifts and calendar
// and, without an engine, with those read from NMJORNADAS and NMFERIADOS. The demo's calendar
// holds nine holidays; in 2024 they fall Mon 1/1, Sat 6/1, Wed 1/5, Thu 15/8, Sat 12/10, Fri 1/11,
// Fri 6/12, Sun 8/12 and Wed 25/12. Shift "LV" works Monday to Friday, both halves; the case adds
// "MT", Monday to Thursday mornings (weight 0.5, no full day), and a weekly worker without shift.

FUNCTION Main()
   LOCAL aCases, aGot, i, dAug1 := STOD("20240801"), dAug31 := STOD("20240831"), x

   CHECKEQ(PayrollCompany({ ;
      "INSERT INTO NMJORNADAS (JOR_CODIGO, JOR_DESCRI, JOR_LUAM, JOR_MAAM, JOR_MIAM, JOR_JUAM) VALUES ('MT', 'Mananas', 1, 1, 1, 1)", ;
      "INSERT INTO NMTRABAJADOR (CODIGO, APELLIDO, NOMBRE, TIPO_NOM, TURNO, FECHA_ING) VALUES ('000009', 'Soto', 'Ana', 'S', '', '2020-01-01')", ;
      "INSERT INTO NMTABVAC (TAB_CODTRA, TAB_NUMERO, TAB_DESDE, TAB_HASTA, TAB_DIAS, TAB_PROCES) VALUES ('000003', 1, '2022-01-24', '2022-01-28', 5, 1)"}), ;
      0, "the company loads")

   // The shapes the engine keeps: a row per shift, weights and marks Sunday first; the calendar.
   x := LOADJORNADAS()
   CHECKEQ(x[AScan(x, {|r| r[1] == "LV"})], {"LV", {0, 1, 1, 1, 1, 1, 0}, {"", "AP", "AP", "AP", "AP", "AP", ""}}, "the LV shift")
   CHECKEQ(x[AScan(x, {|r| r[1] == "MT"})][2], {0, 0.5, 0.5, 0.5, 0.5, 0, 0}, "mornings weigh a half")
   CHECKEQ(LEEFERIADOS(), "01/01.06/01.01/05.15/08.12/10.01/11.06/12.08/12.25/12", "the calendar")

   MakeEngine(STOD("20240801"), STOD("20240831"))
   MakeWorker("000001")

   // Counting days of the week: a week has one Monday; an empty date gives 0; no day asked, 0.
   aCases := { {"NLUN", STOD("20240701"), STOD("20240707"), 1}, {"NLUNES", STOD("20240701"), STOD("20240707"), 1}, ;
               {"NLUN", CTOD(""), STOD("20240707"), 0}, {"NDOM", STOD("20240701"), STOD("20240731"), 4}, ;
               {"NSAB", STOD("20240701"), STOD("20240731"), 4}, {"NMIE", STOD("20240701"), STOD("20240731"), 5}, ;
               {"NDIAS", STOD("20240701"), STOD("20240731"), 0}, {"NVIE", STOD("20240701"), CTOD(""), 0}, ;
               {"NMAR", "02/07/2024", "09/07/2024", 2}, {"NJUE", STOD("20240701"), STOD("20240707"), 1}}
   aGot := {}
   FOR i := 1 TO Len(aCases)
      x := &(aCases[i, 1] + "(aCases[i, 2], aCases[i, 3])")
      IF x != aCases[i, 4]
         AAdd(aGot, {aCases[i, 1], aCases[i, 2], x})
      ENDIF
   NEXT
   CHECKEQ(aGot, {}, "days of the week in a range")

   // Working days by shift weights: August 2024 has 22 weekdays and Thursday the 15th is a holiday.
   CHECKEQ(DIAS_HAB(dAug1, dAug31, "LV"), 21, "LV in August, holiday left out")
   CHECKEQ(DIAS_HAB(dAug1, dAug31, "LV", .F.), 22, "holidays counted when asked")
   CHECKEQ(DIAS_HAB(dAug1, dAug31), 21, "the worker's own shift")
   CHECKEQ(DIAS_HAB(STOD("20240701"), STOD("20240707"), "MT"), 2, "four half days")
   CHECKEQ(DIAS_HAB(STOD("20240701"), STOD("20240707"), "ZZ"), 5, "a shift without row works Monday to Friday")
   CHECKEQ(DIAS_NOHAB(dAug1, dAug31), 10, "the other days of August")
   CHECKEQ(HORAS_TRAB("LV", dAug1, dAug31), 168, "eight hours a working day")
   CHECKEQ(HORAS_TRAB("MT", STOD("20240701"), STOD("20240707")), 32, "eight hours for a half day too")
   // The engine's calendar is the one used: without holidays, the 15th is worked.
   oNm:cCalendar := ""
   CHECKEQ(DIAS_HAB(dAug1, dAug31, "LV"), 22, "the engine's calendar")
   // An engine that has not loaded its lists yet (as NOMINA runs it, before Iniciar) reads the
   // tables: its empty lists are no calendar and no shifts.
   oNm:lLoad := .F.
   oNm:aJornadas := {}
   CHECKEQ({DIAS_HAB(dAug1, dAug31, "LV"), DIAS_HAB(STOD("20240701"), STOD("20240707"), "MT")}, {21, 2}, ;
           "an engine that has not loaded its lists reads the tables")
   oNm:lLoad := .T.
   oNm:aJornadas := LOADJORNADAS()
   oNm:cCalendar := LEEFERIADOS()

   // Without a start: the period, cut to the hire date, vacation days left out. Nuria was hired on
   // Monday 10 January 2022: 16 weekdays to the 31st, less her vacation of the 24th to the 28th.
   MakeEngine(STOD("20220101"), STOD("20220131"))
   MakeWorker("000003")
   CHECKEQ(DIAS_HAB(), 11, "period cut to the hire date, vacation out")
   CHECKEQ(HORAS_TRAB(), 88, "the same days in hours")
   CHECKEQ(DIAS_TRAB(30), 30, "DIAS_TRAB is its maximum")

   // Rest days up to the day before the end: Monday 1 to Monday 8 July holds a weekend; to Sunday
   // the 7th only the Saturday.
   CHECKEQ(DIAS_DESCANSO(STOD("20240701"), STOD("20240708"), "LV"), 2, "a weekend")
   CHECKEQ(DIAS_DESCANSO(STOD("20240701"), STOD("20240707"), "LV"), 1, "the last day left out")

   // Holidays by day of the week, over 2024.
   aCases := { {"DIAS_FERIADOS", 9}, {"DIASFERIAD", 9}, {"FERIAD_DOM", 1}, {"FERIAD_LUN", 1}, {"FERIAD_MAR", 0}, ;
               {"FERIAD_MIE", 2}, {"FERIAD_JUE", 1}, {"FERIAD_VIE", 2}, {"FERIAD_SAB", 2}}
   aGot := {}
   FOR i := 1 TO Len(aCases)
      x := &(aCases[i, 1] + "(STOD('20240101'), STOD('20241231'))")
      IF x != aCases[i, 2]
         AAdd(aGot, {aCases[i, 1], x})
      ENDIF
   NEXT
   CHECKEQ(aGot, {}, "holidays by day of the week")
   CHECKEQ(FERIAD_DOM(STOD("20240101"), STOD("20241231"), {|d| Month(d) == 12}), 3, "a block chooses")
   CHECKEQ({DIAS_FERIADOS(STOD("20240101"), STOD("20241231"), 7), DIASFERIAD(STOD("20240101"), STOD("20241231"), {|d| .F.})}, ;
           {9, 9}, "DIAS_FERIADOS counts every holiday, whatever day is given")
   CHECKEQ({DIAFERIADO(STOD("20241225")), DIAFERIADO(STOD("20241224"))}, {.T., .F.}, "DIAFERIADO")

   // The n-th full working day from a date on, the date included.
   CHECKEQ(FCHHABIL(STOD("20240814"), 2, "LV"), STOD("20240816"), "over the holiday")
   CHECKEQ(FCHHABIL(STOD("20240814"), 0, "LV"), STOD("20240814"), "0 counts as 1")
   CHECKEQ(FCHHABIL(STOD("20240817"), 1, "LV"), STOD("20240819"), "from a Saturday")
   CHECKEQ(FCHHABIL(STOD("20240814"), 3, "MT"), CTOD(""), "a shift without a full day: the search stops")

   CHECKEQ({QUINCE(STOD("20240715")), QUINCE(STOD("20240716"))}, {.T., .F.}, "QUINCE")

   // Month ends: a monthly worker when the month's last day lies in the period; a weekly one when
   // the next week's end is in another month.
   MakeEngine(STOD("20240701"), STOD("20240731"))
   MakeWorker("000001")
   CHECKEQ(FINMES(), .T., "a monthly period")
   oNm:dHasta := STOD("20240715")
   CHECKEQ(FINMES(), .F., "half a month")
   MakeWorker("000009")
   CHECKEQ(FINMES(, STOD("20240722"), STOD("20240726")), .T., "the last week of July")
   CHECKEQ(FINMES(, STOD("20240715"), STOD("20240719")), .F., "a week within July")
   CHECKEQ(DIAS_HAB(STOD("20240701"), STOD("20240707")), 5, "no shift: the payroll type, without row")

   // Hours between two times and the week of a shift.
   aCases := { {"08:00A", "17:30A", 9.5}, {"08:00", "17:00", 9}, {"12:00A", "08:00A", 8}, {"12:00A", "17:00A", 5}, ;
               {"12:30A", "12:45A", 0.25}, {"02:30A", "04:30P", 14}, {"09:00P", "11:00P", 2}, {"12:30P", "04:30P", 4}, ;
               {"17:00A", "08:00A", 9}, {"", "08:00A", 0}, {"8", "10:00", 0}}
   aGot := {}
   FOR i := 1 TO Len(aCases)
      IF NTIME(aCases[i, 1], aCases[i, 2]) != aCases[i, 3]
         AAdd(aGot, {aCases[i, 1], aCases[i, 2], NTIME(aCases[i, 1], aCases[i, 2])})
      ENDIF
   NEXT
   CHECKEQ(aGot, {}, "NTIME")
   CHECKEQ(NTIME(), 14, "the defaults")
   CHECKEQ(JOR_SEMHRS("LV"), 40, "five days of 5 and 3 hours")
   MakeWorker("000001")
   CHECKEQ(JOR_SEMHRS(), 40, "the worker's shift")
   CHECKEQ(JOR_SEMHRS("MT"), 0, "no times typed")

   CHECKEQ(ANIVERSARIO(STOD("20150302"), STOD("20240301"), STOD("20240331")), .T., "in March")
   CHECKEQ(ANIVERSARIO(STOD("20150302"), STOD("20240401"), STOD("20240430")), .F., "not in April")
   CHECKEQ(ANIVERSARIO(STOD("20150110"), STOD("20231216"), STOD("20240115")), .T., "across New Year")
   CHECKEQ({DESDE(), HASTA()}, {STOD("20240701"), STOD("20240715")}, "the engine's period")

   // Without an engine the shifts and the calendar come from the tables.
   oNm := NIL
   CHECKEQ(DIAS_HAB(dAug1, dAug31, "LV"), 21, "read from the tables")
   CHECKEQ(DIAFERIADO(STOD("20240815")), .T., "the calendar read")
   CHECKEQ({DESDE(), HASTA()}, {CTOD(""), CTOD("")}, "no period")
   BOXANSWER(1)
   CHECKEQ(DIAS_HAB(), 0, "no start")
   CHECK("dDesde,Invalido" $ LASTBOX()[1], "the empty start is shown")

   // An installation's NMFERIADOSLEE reads the calendar when no engine runs: its text is the
   // calendar (here Christmas Eve alone, 15 August no longer); any other answer leaves the table
   // to be read. A running engine keeps its own calendar.
   WriteScript("NMFERIADOSLEE", {"FUNCTION NMFERIADOSLEE()", "   oVx:uValue1 := 'leido'", "RETURN oVx:uValue2"})
   oVx:uValue1 := NIL
   oVx:uValue2 := "24/12"
   CHECKEQ({LEEFERIADOS(), oVx:uValue1}, {"24/12", "leido"}, "NMFERIADOSLEE gives the calendar")
   CHECKEQ({DIAFERIADO(STOD("20241224")), DIAFERIADO(STOD("20240815"))}, {.T., .F.}, "... which the functions use")
   CHECKEQ(DIAS_HAB(dAug1, dAug31, "LV"), 22, "... August without its holiday")
   oVx:uValue2 := NIL
   CHECKEQ(LEEFERIADOS(), "01/01.06/01.01/05.15/08.12/10.01/11.06/12.08/12.25/12", "no text from it: the table")
   oVx:uValue2 := "24/12"
   MakeEngine(dAug1, dAug31)
   oNm:cCalendar := "15/08"
   CHECKEQ({DIAFERIADO(STOD("20240815")), DIAFERIADO(STOD("20241224"))}, {.T., .F.}, "an engine's calendar is its own")
   FErase("SCRIPT\NMFERIADOSLEE.SCR")
RETURN NIL

#include "formula_fixture.ch"
