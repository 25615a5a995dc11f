// What the data cases share: the private server's credentials, and a data-source file for it.

FUNCTION FirstLine(cText)
RETURN AllTrim(StrTran(StrTran(cText, Chr(13), ""), Chr(10), ""))

FUNCTION ServerValue(cFolder, cName)
RETURN FirstLine(MemoRead(cFolder + "/" + cName))

// VX\ODBC.INI with the configuration and company data sources on the private server; lPass
// writes the password into the file too.
FUNCTION WriteDsnFile(cFolder, lPass)
   LOCAL cUser := ServerValue(cFolder, "user"), cPort := ServerValue(cFolder, "port")
   LOCAL cText := "[CFGDB]" + Chr(13) + Chr(10) + ;
      "SERVER=localhost" + Chr(13) + Chr(10) + ;
      "USER=" + cUser + Chr(13) + Chr(10) + ;
      IIf(lPass, "PASS=" + ServerValue(cFolder, "password") + Chr(13) + Chr(10), "") + ;
      "TYPE=MYSQL" + Chr(13) + Chr(10) + ;
      "PORT=" + cPort + Chr(13) + Chr(10) + ;
      "[EMPDB]" + Chr(13) + Chr(10) + ;
      "SERVER=localhost" + Chr(13) + Chr(10) + ;
      "USER=" + cUser + Chr(13) + Chr(10) + ;
      IIf(lPass, "PASS=" + ServerValue(cFolder, "password") + Chr(13) + Chr(10), "") + ;
      "TYPE=MYSQL" + Chr(13) + Chr(10) + Chr(13) + Chr(10)
   MemoWrit("VX\ODBC.INI", cText)
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
RETURN LOADDSN()
