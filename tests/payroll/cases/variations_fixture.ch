// What the variations entry's cases share: the demo company with three more workers and two
// more concepts, the period and user the entry opens on, and its layout and worker list copied in.
//
// Who needs variations: the overtime (A003) and the days of absence (D002) ask only the
// warehouse hands (CARGO "MOZ"), the productivity bonus (A005) asks them too, but the user ANA
// may not see it. So, of the monthly workers 000001 (JEF), 000002, 000003 (MOZ), 000004 (JEF)
// and 000005 (MOZ), the entry walks 000002, 000003 and 000005; 000006 is a fortnightly worker,
// outside the monthly selection.
#include "engine_common.ch"

FUNCTION VariationsCompany()
   LOCAL nFailed := PayrollCompany()
   nFailed += CompanySql({ ;
      "INSERT INTO NMTRABAJADOR (CODIGO, APELLIDO, NOMBRE, TIPO_NOM, GRUPO, TURNO, SALARIO, CARGO) VALUES " + ;
      "('000004', 'Gil Ortega', 'Marta', 'M', '0002', 'LV', 1900, 'JEF'), " + ;
      "('000005', 'Roldan Vega', 'Pablo', 'M', '0001', 'LV', 1500, 'MOZ'), " + ;
      "('000006', 'Soto Lara', 'Ines', 'Q', '0001', 'LV', 800, 'MOZ')", ;
      "UPDATE NMCONCEPTOS SET CON_FORMUL = " + CTOSQL(Formula({ ;
         "FUNCTION A003()", ;
         "   LOCAL nAt := AScan(oNm:aConstantes, {|a| a[1] == " + Chr(34) + "003" + Chr(34) + "})", ;
         "   LVARIAC := (AllTrim(CARGO) == " + Chr(34) + "MOZ" + Chr(34) + ")", ;
         "RETURN IIF(nAt == 0, 0, VARIAC * oNm:aConstantes[nAt, 2])"})) + " WHERE CON_CODIGO = 'A003'", ;
      "INSERT INTO NMCONCEPTOS (CON_CODIGO, CON_DESCRI, CON_FORMUL, CON_REPRES, CON_MENSAJ) VALUES " + ;
      "('D002', 'Ausencias', " + CTOSQL(Formula({ ;
         "FUNCTION D002()", ;
         "   LVARIAC := (AllTrim(CARGO) == " + Chr(34) + "MOZ" + Chr(34) + ")", ;
         "RETURN VARIAC * SALARIO / 30"})) + ", 'DIAS', 'Ausencias sin justificar'), " + ;
      "('A005', 'Bono de productividad', " + CTOSQL(Formula({ ;
         "FUNCTION A005()", ;
         "   LVARIAC := (AllTrim(CARGO) == " + Chr(34) + "MOZ" + Chr(34) + ")", ;
         "RETURN VARIAC"})) + ", 'EUROS', 'Bono del mes')", ;
      "INSERT INTO NMTABXUSU (TXU_TABLA, TXU_CODUSU, TXU_CODIGO, TXU_PERMIS) VALUES " + ;
      "('NMCONCEPTOS', 'ANA', 'A005', 0), ('NMCONCEPTOS', 'ANA', 'A003', 1), ('NMCONCEPTOS', 'LUIS', 'D002', 0)"})
   oVx:cUsuario := "ANA"
   oVx:nVersion := 6
   oVx:cTipoNom := "M"
   oVx:cOtraNom := "  "
   oVx:dDesde := PERIOD_FROM
   oVx:dHasta := PERIOD_TO
   oVx:cCodGru := ""
   oVx:cGruDes := ""
   oVx:nClrPane1 := 16777215
   oVx:nClrPane2 := 15857145
   MakeDir("FORMS")
   oVx:cPathEdt := "FORMS\"
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\VARIACION.EDT", MemoRead(GetEnv("INCLUDE") + "/../FORMS/VARIACION.EDT"))
   MemoWrit("FORMS\NMTRABAJADOR.BRW", MemoRead(GetEnv("INCLUDE") + "/../FORMS/NMTRABAJADOR.BRW"))
RETURN nFailed

// A formula as the server hands it back: lines ending in a lone LF.
FUNCTION Formula(aLines)
   LOCAL cFormula := ""
   AEval(aLines, {|c| cFormula += c + Chr(10)})
RETURN cFormula

// The stored variations, read back from the server: "worker|concept|type|other|quantity|comment|branch".
FUNCTION StoredVariations()
   LOCAL oTable := OPENTABLE("SELECT VAR_CODTRA, VAR_CODCON, VAR_TIPNOM, VAR_OTRNOM, VAR_CANTID, VAR_OBSERV, " + ;
                             "VAR_CODSUC, VAR_DESDE, VAR_HASTA FROM NMVARIAC ORDER BY VAR_CODTRA, VAR_CODCON", .T.)
   LOCAL aOut := {}
   AEval(oTable:aDataFill, {|a| AAdd(aOut, AllTrim(a[1]) + "|" + AllTrim(a[2]) + "|" + a[3] + "|" + a[4] + "|" + ;
                                 LTrim(Str(a[5], 10, 2)) + "|" + AllTrim(a[6]) + "|" + AllTrim(a[7]) + "|" + ;
                                 DToS(a[8]) + "-" + DToS(a[9]))})
   oTable:End()
RETURN aOut

// The grid's rows as "code|unit|quantity|comment".
FUNCTION GridRows(oForm)
   LOCAL aOut := {}
   AEval(oForm:aVariac, {|a| AAdd(aOut, a[1] + "|" + a[3] + "|" + LTrim(Str(a[4], 10, 2)) + "|" + AllTrim(a[5]))})
RETURN aOut

// Worker 000002's lines in the engine's array mode: "concept|quantity|value".
FUNCTION PrepayrollOf(cWorker)
   LOCAL oNm := MonthlyEngine(), aOut := {}, n
   oNm:Iniciar()
   n := AScan(oNm:oLee:aDataFill, {|a| AllTrim(a[1]) == cWorker})
   oNm:oLee:GoTo(n)
   oNm:Calcular()
   AEval(oNm:aPrenomina, {|a| AAdd(aOut, AllTrim(a[1]) + "|" + LTrim(Str(a[4], 10, 2)) + "|" + LTrim(Str(a[5], 10, 2)))})
   oNm:End()
RETURN aOut
