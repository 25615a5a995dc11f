// Constants, variations and concepts as formulas reach them: the engine's constants and, without
// an engine, NMCONSTANTES read by type; the worker's variations and the row CREAVARCON writes;
// another concept evaluated now, with its chain of callers refused when it comes back to one of
// them; sums and lists of concept codes.
FUNCTION Main()
   LOCAL aRows, nGot, cSaved

   CHECKEQ(PayrollCompany({ ;
      "INSERT INTO NMCONSTANTES VALUES ('004', 'Fecha', '15/03/2024', 'D'), ('005', 'Activa', '.T.', 'L'), ('006', 'Texto', 'Hola', 'C')", ;
      "INSERT INTO NMVARIAC (VAR_CODSUC, VAR_CODTRA, VAR_CODCON, VAR_TIPNOM, VAR_OTRNOM, VAR_DESDE, VAR_HASTA, VAR_CANTID, VAR_OBSERV) VALUES " + ;
      "('000001', '000001', 'A010', 'M', '', '2024-07-01', '2024-07-31', 10, 'horas'), " + ;
      "('000001', '000001', 'A020', 'M', '', '2024-07-01', '2024-07-31', 4, ''), " + ;
      "('000001', '000002', 'A010', 'M', '', '2024-07-01', '2024-07-31', 99, ''), " + ;
      "('000001', '000001', 'A010', 'M', '', '2024-06-01', '2024-06-30', 50, '')", ;
      "INSERT INTO NMCLAXCON VALUES ('SAL', 'A001'), ('SAL', 'A002'), ('EXT', 'A002'), ('EXT', 'A010')"}), 0, "the company loads")

   // Constants: without an engine from the table, converted by type; absent, 0.
   CHECKEQ({CONSTANTE(), CNS(1), CNS("002"), CNS(4), CNS(5), CNS(6), CNS(99)}, ;
           {30, 30, 6.35, STOD("20240315"), .T., "Hola", 0}, "constants read from the table")
   MakeEngine(STOD("20240701"), STOD("20240731"))
   MakeWorker("000001")
   oNm:aConstantes := {}
   oNm:lLoad := .F.
   CHECKEQ(CNS(1), 30, "an engine that has not loaded them yet reads the table")
   oNm:aConstantes := {{"001", 31}, {"003", 14.5}}
   oNm:lLoad := .T.
   CHECKEQ({CNS(1), CONSTANTE("003"), CNS(2)}, {31, 14.5, 0}, "the engine's constants once loaded")

   CHECKEQ(CREAVAR("MIVAR", 5), 0, "CREAVAR gives 0")
   CHECKEQ({MIVAR, oVx:uResp}, {5, 5}, "the variable and oVx:uResp")
   CREAVAR(, 3)
   CHECKEQ(VARIAC, 3, "VARIAC by default")

   // Variations of the worker and period only; VARPRE loads them when the engine has none.
   oNm:aVariac := NIL
   CHECKEQ(VARPRE("A010,A020"), 14, "VARPRE loads and sums")
   CHECKEQ(oNm:aVariac, {{"A010", 10, "horas", 0}, {"A020", 4, "", 0}}, "the worker's variations")
   // Only a payroll of type "O" keys its variations by the other payroll: one left over from an
   // earlier run does not hide a monthly payroll's variations.
   oNm:cOtraNom := "HE"
   CHECKEQ(Len(CARGAVARIAC()), 2, "a monthly payroll's variations with another payroll left in the engine")
   oNm:cOtraNom := "  "
   CHECKEQ(CREAVARCON("A030", 2.5, "nueva"), .T., "a new variation")
   CHECKEQ(CREAVARCON("A030", 3, "corregida"), .T., "the same variation again")
   aRows := Rows("SELECT VAR_CODSUC, VAR_CODTRA, VAR_CODCON, VAR_TIPNOM, VAR_OTRNOM, VAR_DESDE, VAR_HASTA, VAR_CANTID, VAR_OBSERV " + ;
                 "FROM NMVARIAC WHERE VAR_CODCON='A030'")
   CHECKEQ(aRows, {{"000001", "000001", "A030", "M", "", STOD("20240701"), STOD("20240731"), 3, "corregida"}}, "one row, updated")
   CHECKEQ(VARPRE("A030"), 3, "reloaded")

   // Concepts compiled as a run compiles them.
   oNm:aConceptos := { Concept("A001", "RETURN 100"), Concept("A002", "RETURN CONCEPTO('A001') * 2"), ;
                       Concept("A003", "RETURN CONCEPTO('A003') + 1"), Concept("A004", "RETURN 0"), ;
                       Concept("A005", "VARIAC := 3" + Chr(10) + "RETURN 1"), ;
                       Concept("A010", "NFACTOR1 := 9" + Chr(10) + "VAROBSERV := 'dentro'" + Chr(10) + "RETURN VARIAC * 2"), ;
                       Concept("B001", "RETURN CONCEPTO('B002') + 1"), Concept("B002", "RETURN CONCEPTO('B001') + 10"), ;
                       Concept("E001", "RETURN 1 + 'x'"), Concept("F012", "RETURN 12") }
   oNm:cCodCon := "D900"
   CHECKEQ(CONCEPTO("A002"), 200, "a concept that calls another")
   CHECKEQ({C_A001, C_A002}, {100, 200}, "both results published")
   VARIAC := 7
   VAROBSERV := "fuera"
   NFACTOR1 := 1
   CHECKEQ(CONCEPTO("A010"), 20, "the concept sees its own variation")
   CHECKEQ({VARIAC, VAROBSERV, NFACTOR1, oNm:cCodCon}, {7, "fuera", 1, "D900"}, "the caller's line comes back")
   CHECKEQ(oNm:aVariac[1], {"A010", 10, "dentro", 0}, "the variation row takes what the formula left")
   CONCEPTO("A005")
   CHECKEQ(ATail(oNm:aVariac), {"A005", 3, "", 0}, "a variation set by a formula is added")
   CHECKEQ(FUNCION(12), 12, "FUNCION(12) is F012")
   CHECKEQ(FUNCION(" F012 "), 12, "a code as text")
   CHECKEQ(CONCEPTO("A001,F012,A004"), 112, "a list adds up")
   CHECKEQ({oNm:nCantConRel, oNm:nCantConceptos, oNm:nCantConAbs}, {2, 1, 3}, "a list's counts")

   // Recursion: the concept itself, and a chain back to its caller.
   BOXANSWER(1)
   CHECKEQ(CONCEPTO("A003"), 1, "A003 calling itself gets 0")
   CHECK("No es posible Ejecutar el mismo Concepto en forma Recursiva" $ LASTBOX()[1], "the recursion is shown")
   oNm:cCodCon := "B001"
   BOXANSWER(1)
   CHECKEQ(CONCEPTO("B002"), 10, "B002 may not run B001 while B001 runs it")
   CHECK("Concepto:B002" $ LASTBOX()[2], "shown from B002")
   oNm:cCodCon := ""
   BOXANSWER(1)
   CHECKEQ(CONCEPTO("B001"), 11, "B001, B002, and back to B001 refused")
   CHECKEQ(oNm:cCodCon, "", "the concept being evaluated comes back")

   // A concept that fails is shown, gives 0 and is disabled; one that does not exist gives 0.
   BOXANSWER(1)
   CHECKEQ(CONCEPTO("E001"), 0, "a failing concept")
   CHECK("Concepto será inactivado" $ LASTBOX()[1] .AND. LASTBOX()[2] == "Error, Concepto :E001", "the failure is shown")
   CHECKEQ(oNm:aConceptos[9, 2], NIL, "and disabled")
   BOXANSWER(1)
   CHECKEQ(CONCEPTO("E001"), 0, "a disabled concept")
   CHECK("Concepto: E001 NO existe" $ LASTBOX()[1], "no longer there")
   BOXANSWER(1)
   CHECKEQ(CONCEPTO("Z999"), 0, "an unknown concept")

   // Sums of results and lists of codes.
   CHECKEQ(SUMCONCEPTOS({"A001", "A002"}), 300, "a sum of results")
   CHECKEQ(oVx:cSuma, "C_A001+C_A002", "the sum's expression")
   C_A001 := 0
   CHECKEQ(SUMCONCEPTOS("A001,F012", .T.), 112, "evaluated first")
   CHECKEQ(SUMCONCEPTOS({}), 0, "nothing to add")
   CHECKEQ(ACONCEPTOS_CLA("SAL"), {"A001", "A002"}, "a class")
   CHECKEQ(ACONCEPTOS_CLA({"SAL", "EXT"}), {"A001", "A002", "A010"}, "two classes")
   CHECKEQ(SUMCONCEPTOSXCLA("SAL"), 300, "a class's sum")
   CHECKEQ(GETSUM("A001:A005"), {"A001", "A002", "A003", "A004", "A005"}, "a range of the engine's concepts")
   CHECKEQ(GETSUM("A000:A002"), {"A001", "A002"}, "a range from below the first")
   CHECKEQ(GETSUM("a001, B002"), {"A001", "B002"}, "a list")
   CHECKEQ(NMSUM("A001:A010", "A003:A004"), "A001,A002,A005,A010", "a range less another")
   CHECKEQ({IFF(.T., 1, 2), IFF(.F., 1, 2), ACTUAL("x"), FUNVAL(5), INTERESES(), TABLA()}, {1, 2, "x", 0, 0, 0}, "the small ones")

   oNm := NIL
   CHECKEQ(CONCEPTO("A001"), 0, "no engine, no concept")
   CHECKEQ(CREAVARCON("A030", 1, ""), .F., "no engine, no variation")
   BOXANSWER(1)
   CHECKEQ(GETSUM("A001:A002"), {}, "no engine, no range")
   CHECK("Objeto oNm, no se ha Iniciado" $ LASTBOX()[1], "said so")
RETURN NIL

// A concept row as a run builds it, its formula compiled without preprocessing.
FUNCTION Concept(cCode, cBody)
   LOCAL oScript := TScript():New("FUNCTION C" + cCode + "()" + Chr(10) + cBody + Chr(10))
   oScript:cProgram := cCode
   IF !oScript:Compile()
      CHECK(.F., cCode + " compiles: " + oScript:cError)
   ENDIF
RETURN {cCode, oScript, "C_" + cCode, {}, "Concepto " + cCode, "", "", .F., 0, "", .F., .F., .T.}

#include "formula_fixture.ch"
