// The same calls on every road: the native client (TMSConnect, TMSQuery) and ODBC
// (TOdbcConnection, TOdbcStatement) over the MariaDB and the SQLite drivers. Included by the cases.

FUNCTION FirstLine(cText)
RETURN AllTrim(StrTran(StrTran(cText, Chr(13), ""), Chr(10), ""))

FUNCTION ServerPassword(cFolder)
RETURN FirstLine(MemoRead(cFolder + "/password"))

FUNCTION DbOpen(cRoad, cFolder, cPassword, nPort)
   LOCAL oCon, cUser := FirstLine(MemoRead(cFolder + "/user"))
   IF nPort == NIL
      nPort := Val(MemoRead(cFolder + "/port"))
   ENDIF
   IF cRoad == "native"
      oCon := TMSConnect():New()
      oCon:SetAutoError(.F.)
      oCon:Connect("127.0.0.1", cUser, cPassword, "brivant", nPort)
   ELSEIF cRoad == "mariadb_odbc"
      oCon := TOdbcConnection():New()
      oCon:DriverConnect("DSN=brivant_mariadb;UID=" + cUser + ";PWD=" + cPassword + ;
                         ";PORT=" + LTrim(Str(nPort)))
   ELSE
      oCon := TOdbcConnection():New()
      oCon:DriverConnect("DSN=brivant_sqlite")
   ENDIF
RETURN oCon

// The rows of a query as arrays; NIL when it failed.
FUNCTION DbRows(oCon, cSql)
   LOCAL oQuery, aRows
   IF oCon:ClassName() == "TMSCONNECT"
      oQuery := TMSQuery():New(oCon)
      IF !oQuery:Open(cSql)
         RETURN NIL
      ENDIF
      aRows := oQuery:FillCursor()
      oQuery:Free()
   ELSE
      oQuery := oCon:Query(cSql)
      IF oQuery:nRetCode < 0
         RETURN NIL
      ENDIF
      aRows := oQuery:FetchAll()
      IF oQuery:nRetCode < 0
         RETURN NIL
      ENDIF
   ENDIF
RETURN aRows
