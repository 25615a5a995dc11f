// The worker's pending vacation and settlement rows as formulas read and write them, and absences
// through the installation's script NMFUNCAUSEN (a small one written here), whose findings come
// back in the engine's members; the medical-rest and leave types are read once a process.
FUNCTION Main()
   LOCAL dFrom, dTo, nDays := 0, cDescr := "", oFirst

   CHECKEQ(PayrollCompany({ ;
      "INSERT INTO NMTABVAC (TAB_CODSUC, TAB_CODTRA, TAB_NUMERO, TAB_DESDE, TAB_HASTA, TAB_DIAS, TAB_PROCES) VALUES ('000001', '000001', 1, '2024-01-08', '2024-01-19', 10, 1)", ;
      "INSERT INTO NMTABLIQ (LIQ_CODSUC, LIQ_CODTRA, LIQ_NUMERO, LIQ_FECHA, LIQ_MONTO, LIQ_PROCES) VALUES ('000001', '000002', 1, '2024-07-31', 500, 0)"}), ;
      0, "the company loads")
   oVx:dFecha := STOD("20240720")
   MakeEngine(STOD("20240701"), STOD("20240731"))
   MakeWorker("000001")

   CHECKEQ(TABLAVAC(), .F., "nothing pending")
   CHECKEQ({FECHATABVAC(, @dFrom, @dTo), dFrom, dTo}, {.T., STOD("20240108"), STOD("20240119")}, "the last vacation")
   CHECKEQ(FECHATABVAC("000002", @dFrom, @dTo), .F., "a worker without vacations")

   // A pending row: created with the next number, then updated in place.
   CHECKEQ(CREATABVAC(STOD("20240805"), STOD("20240816"), 10), 0, "CREATABVAC gives 0")
   CREATABVAC(STOD("20240805"), STOD("20240815"), 9)
   CHECKEQ(Rows("SELECT TAB_CODTRA, TAB_NUMERO, TAB_DESDE, TAB_HASTA, TAB_DIAS, TAB_PROCES, TAB_BORRAR, TAB_FECHA, TAB_CODSUC " + ;
                "FROM NMTABVAC WHERE TAB_NUMERO=2"), ;
           {{"000001", 2, STOD("20240805"), STOD("20240815"), 9, 0, 1, STOD("20240720"), "000001"}}, "the pending row")
   CHECKEQ(Rows("SELECT COUNT(*) FROM NMTABVAC")[1, 1], 2, "one row made")
   CHECKEQ({TABDESDE, TABHASTA, TABDIAS}, {STOD("20240805"), STOD("20240815"), 9}, "its dates published")

   CHECKEQ(TABLAVAC(), .T., "now pending")
   CHECKEQ({TABNUMERO, TABDIAS, oNMTABVAC:FieldGet("TAB_DIAS")}, {2, 9, 9}, "its columns without the underscore")
   oFirst := oNMTABVAC
   TABLAVAC()
   CHECK(oFirst == oNMTABVAC, "kept while the worker is the same")
   GRATABVAC("TAB_BONO", 300)
   CHECKEQ({Rows("SELECT TAB_BONO FROM NMTABVAC WHERE TAB_NUMERO=2")[1, 1], TABBONO}, {300, 300}, "GRATABVAC writes and publishes")
   oVx:uResp := "r"
   CHECKEQ(GRATABVAC("TAB_DIAS", 8), "r", "GRATABVAC gives oVx:uResp")
   CHECKEQ({TABDIAS, Rows("SELECT TAB_DIAS FROM NMTABVAC WHERE TAB_NUMERO=2")[1, 1]}, {8, 8}, "the days")
   GRATABVAC("TAB_NOEXISTE", 1)
   MakeWorker("000002")
   CHECKEQ(TABLAVAC(), .F., "another worker")
   CHECK(!(oFirst == oNMTABVAC), "read again for another worker")
   oVx:lVacacion := .T.
   CHECKEQ(TABLAVAC(), .T., "a vacation run")
   oVx:lVacacion := .F.

   // Settlements.
   CHECKEQ(TABLALIQ(), .T., "a pending settlement")
   CHECKEQ({LIQMONTO, LIQ_MONTO, oNm:lTablaLiq, oNm:aTabLiq}, {500, 500, .T., {"000002"}}, "published and listed")
   CHECKEQ(GRATABLIQ("LIQ_MONTO", 650), .T., "GRATABLIQ writes")
   CHECKEQ(Rows("SELECT LIQ_MONTO FROM NMTABLIQ"), {{650}}, "the amount")
   MakeWorker("000001")
   CHECKEQ({TABLALIQ(), GRATABLIQ("LIQ_MONTO", 1)}, {.F., .F.}, "none for this worker")
   CHECKEQ(Rows("SELECT LIQ_MONTO FROM NMTABLIQ"), {{650}}, "nothing written")

   // Absences: without the installation's script nothing is found and the arguments stay.
   dFrom := STOD("20240701")
   CHECKEQ({AUSENCIA("BM", @dFrom, @dTo, @nDays, @cDescr), dFrom}, {NIL, STOD("20240701")}, "no script")
   // What NMFUNCAUSEN leaves in the engine comes back by reference.
   WriteScript("NMFUNCAUSEN", { ;
      "FUNCTION Main(xTypes, dFrom, dTo, nDays, cDescr, x)", ;
      "   PUBLIC aTiposVistos", ;
      "   aTiposVistos := xTypes", ;
      "   oNm:cCodAus := IIF(ValType(xTypes) == 'A', xTypes[1], xTypes)", ;
      "   oNm:dDesde_Aus := STOD('20240703')", ;
      "   oNm:dHasta_Aus := STOD('20240705')", ;
      "   oNm:nDiasCal_Aus := 3", ;
      "   oNm:cDescri_Aus := 'Baja ' + DTOS(dFrom)", ;
      "RETURN 3"})
   dFrom := STOD("20240701")
   dTo := STOD("20240731")
   CHECKEQ(AUSENCIA("BM", @dFrom, @dTo, @nDays, @cDescr), 3, "the script's answer")
   CHECKEQ({dFrom, dTo, nDays, cDescr, oNm:cCodAus}, {STOD("20240703"), STOD("20240705"), 3, "Baja 20240701", "BM"}, ;
           "the absence found")
   nDays := 0
   CHECKEQ(REPOSO(STOD("20240701"), STOD("20240731"), @nDays, @cDescr), 3, "REPOSO")
   CHECKEQ({aTiposVistos, nDays, oVx:aCodAusR, oVx:aCodAus}, {{"BM"}, 3, {"BM"}, {"PR"}}, "medical rest types")
   PERMISO(STOD("20240701"), STOD("20240731"), @nDays, @cDescr)
   CHECKEQ(aTiposVistos, {"PR"}, "leave types")
   CHECKEQ(ServerRun({"INSERT INTO NMTIPAUS VALUES ('BX', 'Accidente', 1)"}), 0, "a new type")
   REPOSO(STOD("20240701"), STOD("20240731"), @nDays, @cDescr)
   CHECKEQ(aTiposVistos, {"BM"}, "the types were read once")
RETURN NIL

#include "formula_fixture.ch"
