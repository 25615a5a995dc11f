// The stored report cases run on the demo installation itself: its configuration and company SQL
// loaded into the private server, its report scripts and its run window layout copied in.
#include "../../forms/cases/common.ch"

// Loads one of the demo's SQL files into a database, statement by statement.
FUNCTION LoadSql(oKit, cDb, cFile)
   LOCAL aStatements, n, cStatement, nFailed := 0

   oKit:SelectDB(cDb)
   aStatements := hb_ATokens(StrTran(MemoRead(GetEnv("INCLUDE") + "/../TABLAS/" + cFile), Chr(13), ""), ";" + Chr(10))
   FOR n := 1 TO Len(aStatements)
      cStatement := AllTrim(aStatements[n])
      IF !Empty(StrTran(StrTran(cStatement, Chr(10), ""), " ", "")) .AND. !Empty(DropComments(cStatement))
         IF Empty(oKit:Execute(cStatement))
            nFailed++
         ENDIF
      ENDIF
   NEXT
RETURN nFailed

FUNCTION DropComments(cStatement)
   LOCAL aLines := hb_ATokens(cStatement, Chr(10)), cOut := "", n
   FOR n := 1 TO Len(aLines)
      IF !(Left(LTrim(aLines[n]), 2) == "--")
         cOut += aLines[n]
      ENDIF
   NEXT
RETURN AllTrim(cOut)

// The demo's databases and scripts, on the data sources CFGDB and EMPDB.
FUNCTION DemoCompany()
   LOCAL cPass := ServerValue("password"), cPort := ServerValue("port"), cUser := ServerValue("user"), oKit, nFailed
   LOCAL aScripts := {"ZUVEVAVAZU", "LBXTOREPORT", "REPREAD", "REPWRITE", "REPRUN", "REPGETSQL", "REPBUILDSQL", ;
                      "REPBUILDWHERE", "REPOUTPUT", "REPDEVICE", "REPGETREL", "REPPRERUN", "REPRESTFIJ", "REPFIJAR", ;
                      "REPCLEAN", "REPCALENDAR", "REPLIST", "GENREP", "REPBUILDPRG", "REPCOMPILA", "REPDELETE", ;
                      "REPDEPURA", "REPGETORDER", "REPEDTRGO", "REPEDTCRI", "REPVARPUB", "REPPARAM", "REPBDLIST", ;
                      "VXREPORTIMPORT"}

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   nFailed := LoadSql(oKit, "cfgdb", "vxconfig.sql") + LoadSql(oKit, "empdb", "vxdata.sql")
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
   oVx:cVxSys := "Brivant"
   MakeDir("SCRIPT")
   MakeDir("VXXBASE")
   MakeDir("TEMP")
   MakeDir("FORMS")
   oVx:cPathEdt := "FORMS\"
   MemoWrit("FORMS\REPRUN.EDT", MemoRead(GetEnv("INCLUDE") + "/../FORMS/REPRUN.EDT"))
   AEval(aScripts, {|c| MemoWrit("SCRIPT\" + c + ".SCR", MemoRead(GetEnv("INCLUDE") + "/../SCRIPT/" + c + ".SCR"))})
RETURN nFailed

// The PDF's text, read by pdftotext.
FUNCTION PdfText(cFile)
   FErase("TEMP\leido.txt")
   IF HB_RUN("pdftotext -enc Latin1 -layout " + StrTran(cFile, "\", "/") + " TEMP/leido.txt") != 0
      RETURN ""
   ENDIF
RETURN MemoRead("TEMP\leido.txt")

// What an outside reader makes of a DBF file: its field names, then one line a record with the
// fields apart by "|" (texts in Windows-1252, as the file holds them).
FUNCTION DbfRead(cFile)
   MemoWrit("TEMP\leer.py", "import sys" + CRLF + "from dbfread import DBF" + CRLF + ;
            "rows = DBF(sys.argv[1], encoding='cp1252', char_decode_errors='replace')" + CRLF + ;
            "out = open(sys.argv[2], 'w', encoding='cp1252', newline='')" + CRLF + ;
            "out.write('|'.join(rows.field_names) + '\n')" + CRLF + ;
            "for r in rows:" + CRLF + "    out.write('|'.join(str(v).strip() for v in r.values()) + '\n')" + CRLF)
   FErase("TEMP\leido.txt")
   IF HB_RUN("python3 TEMP/leer.py " + StrTran(cFile, "\", "/") + " TEMP/leido.txt") != 0
      RETURN {}
   ENDIF
RETURN hb_ATokens(StrTran(MemoRead("TEMP\leido.txt"), Chr(13), ""), Chr(10))

