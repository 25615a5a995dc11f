// What the utilities cases share: a small company on the private server (a configuration database
// with the dictionary's table list and the stored reports, a data database with the articles),
// reached natively, and writers of scripts that record how they were called.
#define CRLF Chr(13) + Chr(10)

FUNCTION ServerValue(cName)
RETURN AllTrim(StrTran(StrTran(MemoRead(GetEnv("BRIVANT_SERVER") + "/" + cName), Chr(13), ""), Chr(10), ""))

FUNCTION OpenCompany()
   LOCAL cPass := ServerValue("password"), cPort := ServerValue("port"), cUser := ServerValue("user"), oKit

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0010', 'ARTICULOS', '<', '01', 'ART_CODIGO', 'Art" + Chr(237) + "culos', 'Art" + Chr(237) + "culo', 0), " + ;
                "('0011', 'NUEVA', '<', '01', 'NUE_CODIGO', 'Nueva', 'Nueva', 0), " + ;
                "('0012', 'SINESTRUCT', '<', '01', 'SIN_CODIGO', 'Sin estructura', 'Sin estructura', 0), " + ;
                "('0013', 'VXDATACNF', '.', '01', 'DAT_NAME', 'Ajustes', 'Ajuste', 0), " + ;
                "('0014', 'ZUVEVAVAZU', '.', '01', 'REP_CODIGO', 'Informes', 'Informe', 0), " + ;
                "('0015', 'VXPROGRA', '.', '01', 'PRG_CODIGO', 'Programas', 'Programa', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXPROGRA (PRG_CODIGO CHAR(20) PRIMARY KEY, PRG_TEXTO LONGTEXT)")
   oKit:Execute("CREATE TABLE cfgdb.ZUVEVAVAZU (REP_CODIGO CHAR(10) PRIMARY KEY, REP_DESCRI CHAR(40))")
   oKit:Execute("INSERT INTO cfgdb.ZUVEVAVAZU VALUES ('VENTAS', 'Ventas del mes')")
   oKit:Execute("CREATE TABLE cfgdb.VXDATACNF (DAT_NAME VARCHAR(20), DAT_GROUP VARCHAR(20), DAT_VALUE VARCHAR(200), " + ;
                "DAT_TYPE CHAR(1), DAT_MODE VARCHAR(20), DAT_LEN INT, DAT_FECHA DATE, DAT_HORA CHAR(8))")
   oKit:Execute("CREATE TABLE empdb.articulos (art_codigo CHAR(6) PRIMARY KEY, art_nombre CHAR(20), art_precio DECIMAL(10,2))")
   oKit:Execute("INSERT INTO empdb.articulos VALUES ('000007', 'Vino', 12.5), ('000009', 'Queso', 8), ('000012', 'Aceite', 6.25)")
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
   MakeDir("VXXBASE")
   MakeDir("TEMP")
RETURN NIL

// SCRIPT\<cName>.SCR from lines.
FUNCTION WriteScript(cName, aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + CRLF})
RETURN MemoWrit("SCRIPT\" + cName + ".SCR", cText)

// A script that adds "NAME:" and its arguments to oVx:aLog, sets its first argument (when it came
// by reference) to "visto" and answers cAnswer.
FUNCTION WriteLogger(cName, cAnswer)
RETURN WriteScript(cName, {"FUNCTION " + cName + "(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12)", ;
                           "   LOCAL cArgs := '', n, a := {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12}", ;
                           "   FOR n := 1 TO PCount()", ;
                           "      cArgs += IIf(n > 1, ',', '') + ArgText(a[n])", ;
                           "   NEXT", ;
                           "   AAdd(oVx:aLog, '" + cName + ":' + cArgs)", ;
                           "   p1 := 'visto'", ;
                           "RETURN " + cAnswer, ;
                           "FUNCTION ArgText(x)", ;
                           "   LOCAL c := '{', n", ;
                           "   IF ValType(x) == 'A'", ;
                           "      FOR n := 1 TO Len(x)", ;
                           "         c += IIf(n > 1, ',', '') + ArgText(x[n])", ;
                           "      NEXT", ;
                           "      RETURN c + '}'", ;
                           "   ENDIF", ;
                           "RETURN AllTrim(CTOO(x, 'C'))"})
