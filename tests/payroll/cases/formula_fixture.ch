// What the formula function cases share: the demo company's payroll tables on the private
// server, a few rows of their own, and the engine and worker published as a run publishes them
// (the engine as oNm with its period, shifts and calendar; the worker's row as oTrabajador and
// each of its columns as a variable).
#define CRLF Chr(13) + Chr(10)

FUNCTION ServerValue(cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(GetEnv("BRIVANT_SERVER") + "/" + cName), Chr(13), ""), Chr(10), ""))

// Loads one of the demo's SQL files into a database, statement by statement.
FUNCTION LoadSql(oKit, cDb, cFile)
   LOCAL aStatements, n, cStatement, nFailed := 0, aLines, cOut, i

   oKit:SelectDB(cDb)
   aStatements := hb_ATokens(StrTran(MemoRead(GetEnv("INCLUDE") + "/../TABLAS/" + cFile), Chr(13), ""), ";" + Chr(10))
   FOR n := 1 TO Len(aStatements)
      aLines := hb_ATokens(aStatements[n], Chr(10))
      cOut := ""
      FOR i := 1 TO Len(aLines)
         IF !(Left(LTrim(aLines[i]), 2) == "--")
            cOut += aLines[i] + " "
         ENDIF
      NEXT
      cStatement := AllTrim(cOut)
      IF !Empty(cStatement) .AND. Empty(oKit:Execute(cStatement))
         nFailed++
      ENDIF
   NEXT
RETURN nFailed

// The company, with the statements given run on its data database afterwards; the number of
// statements that failed.
FUNCTION PayrollCompany(aMore)
   LOCAL cPass := ServerValue("password"), cPort := ServerValue("port"), cUser := ServerValue("user"), oKit, nFailed, n

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   nFailed := LoadSql(oKit, "cfgdb", "vxconfig.sql") + LoadSql(oKit, "empdb", "vxdata.sql")
   oKit:SelectDB("empdb")
   FOR n := 1 TO Len(aMore)
      IF Empty(oKit:Execute(aMore[n]))
         nFailed++
      ENDIF
   NEXT
   oKit:End()
   MakeDir("VX")
   MemoWrit("VX\ODBC.INI", "[CFGDB]" + CRLF + "SERVER=localhost" + CRLF + "USER=" + cUser + CRLF + "TYPE=MYSQL" + CRLF + ;
            "PORT=" + cPort + CRLF + "[EMPDB]" + CRLF + "SERVER=localhost" + CRLF + "USER=" + cUser + CRLF + ;
            "TYPE=MYSQL" + CRLF + CRLF)
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
   LOADDSN()
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   oVx:cPass := cPass
   oVx:cDsnDicc := "CFGDB"
   MakeDir("SCRIPT")
   MakeDir("TEMP")
RETURN nFailed

// The engine of a run over the period, for branch "000001", published as oNm.
FUNCTION MakeEngine(dFrom, dTo)
   PUBLIC oNm
   oNm := TNOMINA()
   oNm:cTipoNom := "M"
   oNm:cOtraNom := "  "
   oNm:cCodSuc := "000001"
   oNm:dDesde := dFrom
   oNm:dHasta := dTo
   oNm:aJornadas := LOADJORNADAS()
   oNm:cCalendar := LEEFERIADOS()
   oNm:lLoad := .T.
   oNm:aConstantes := {}
   oNm:aConceptos := {}
   oNm:aVariac := {}
   oNm:cCodCon := ""
   oNm:lActualiza := .F.
   oNm:lPrenomina := .F.
   oNm:lSaveRec := .F.
   oNm:cError := ""
RETURN oNm

// The worker's row as oTrabajador, and each of its columns as a variable.
FUNCTION MakeWorker(cCode)
   LOCAL n
   PUBLIC oTrabajador
   oTrabajador := OPENTABLE("SELECT * FROM NMTRABAJADOR WHERE CODIGO='" + cCode + "'", .T.)
   FOR n := 1 TO Len(oTrabajador:aFields)
      __mvPublic(oTrabajador:FieldName(n))
      __mvPut(oTrabajador:FieldName(n), oTrabajador:FieldGet(n))
   NEXT
RETURN oTrabajador

// The rows of a query, each an array of its columns, texts trimmed (memo texts come with a line feed).
FUNCTION Rows(cSql)
   LOCAL oTable := OPENTABLE(cSql, .T.), aRows := AClone(oTable:aDataFill), i, j
   oTable:End()
   FOR i := 1 TO Len(aRows)
      FOR j := 1 TO Len(aRows[i])
         IF ValType(aRows[i, j]) == "C"
            aRows[i, j] := AllTrim(StrTran(aRows[i, j], Chr(10), ""))
         ENDIF
      NEXT
   NEXT
RETURN aRows

// Runs statements on the data database, as another workstation would; the number that failed.
FUNCTION ServerRun(aSql)
   LOCAL oKit := TMSConnect():New(), n, nFailed := 0
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:SelectDB("empdb")
   FOR n := 1 TO Len(aSql)
      IF Empty(oKit:Execute(aSql[n]))
         nFailed++
      ENDIF
   NEXT
   oKit:End()
RETURN nFailed

// SCRIPT\<cName>.SCR from lines.
FUNCTION WriteScript(cName, aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + CRLF})
RETURN MemoWrit("SCRIPT\" + cName + ".SCR", cText)
