// The rows of one table read natively (MYTABLE) and through ODBC (TOdbc:Query, a TDbOdbcDirect):
// the same columns and the same rows on both roads, NULL read as the empty value.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oDb, oOdbc, oNative, oDirect, aOdbcFields, aOdbcRows, cIni, cSql, n

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   CHECK(MYSQLSTART(), "the native server connection")
   oDb := MYOPENDATABASE("empdb", .F.)
   oDb:ExecSQL("DROP TABLE IF EXISTS goods")
   CHECK(oDb:ExecSQL("CREATE TABLE goods (id INT PRIMARY KEY, code CHAR(6), name VARCHAR(20), " + ;
                     "price DECIMAL(12,2), qty INT, day DATE, note TEXT, ok TINYINT(1))"), "a table of each type")
   oDb:ExecSQL("INSERT INTO goods VALUES (1, 'A''b', 'x\\y ñ]' , -12.5, -3, '2024-02-29', 'line' , 1)")
   oDb:ExecSQL("INSERT INTO goods VALUES (2, 'WHERE', 'WHERE WHERE', 0, 0, NULL, NULL, 0)")
   oDb:ExecSQL("INSERT INTO goods VALUES (3, NULL, NULL, NULL, NULL, NULL, 'a', NULL)")
   oDb:ExecSQL("UPDATE goods SET note = CONCAT('two', CHAR(10), 'lines', CHAR(10)), name = CONCAT('g', CHAR(29)) WHERE id = 3")
   cSql := "SELECT * FROM goods ORDER BY id"

   oNative := MYTABLE(cSql, .T., "empdb", , oDb)
   CHECKEQ(oNative:ClassName(), "MYSQLTABLE", "the native cursor")
   CHECKEQ(oNative:aFields, ;
           {{"ID", "N", 10, 0}, {"CODE", "C", 6, 0}, {"NAME", "C", 20, 0}, {"PRICE", "N", 12, 2}, ;
            {"QTY", "N", 10, 0}, {"DAY", "D", 10, 0}, {"NOTE", "M", 65535, 0}, {"OK", "L", 1, 0}}, ;
           "columns as {NAME, type, length, decimals}")
   CHECKEQ(oNative:aFill(), ;
           {{1, "A'b   ", PadR("x\y ñ]", 20), -12.5, -3, SToD("20240229"), "line", .T.}, ;
            {2, "WHERE ", PadR("WHERE WHERE", 20), 0, 0, CToD(""), "", .F.}, ;
            {3, Space(6), PadR("g" + Chr(29), 20), 0, 0, CToD(""), "two" + Chr(10) + "lines" + Chr(10), .F.}}, ;
           "rows in column order, text padded, NULL as the empty value, the memo's line feeds kept")
   CHECK(oNative:lFound .AND. oNative:RecCount() == 3, "rows were found")

   // The same table through the MariaDB ODBC driver
   cIni := MemoRead(GetEnv("ODBCINI"))
   cIni += Chr(10) + "[empdb]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
           "PORT=" + cPort + Chr(10) + "DATABASE=empdb" + Chr(10) + "CHARSET=latin1" + Chr(10)
   MemoWrit(GetEnv("ODBCINI"), cIni)
   oOdbc := TOdbc():New("empdb", "brivant", cPass)
   IF !CHECK(oOdbc:lSuccess, "an ODBC connection")
      RETURN NIL
   ENDIF
   oOdbc:lDateAsStr := .T.
   oDirect := oOdbc:Query(cSql)
   CHECKEQ(oDirect:ClassName(), "TDBODBCDIRECT", "the result cursor")
   aOdbcFields := oDirect:CursorFields()
   CHECKEQ(Len(aOdbcFields[1]), 9, "each column described in full")
   FOR n := 1 TO Len(aOdbcFields)
      ASize(aOdbcFields[n], 4)
   NEXT
   CHECKEQ(aOdbcFields, oNative:aFields, "the same columns on both roads")
   aOdbcRows := oDirect:aFill()
   CHECKEQ(aOdbcRows, oNative:aFill(), "the same rows on both roads")
   CHECKEQ(oDirect:hStmt, 0, "the result is exhausted")
   CHECK(!oDirect:Fetch(), "and gives no more rows")

   // Row by row, a column's name as a message
   oDirect := oOdbc:Query(cSql)
   CHECK(oDirect:Fetch(), "one row")
   CHECKEQ({oDirect:ID, oDirect:code, oDirect:GetValue(4), oDirect:GetValue("day")}, {1, "A'b   ", -12.5, SToD("20240229")}, "read by name and position")
   CHECKEQ({oDirect:FieldName(2), oDirect:FieldType(4), oDirect:FieldLen(4), oDirect:FieldDec(4), oDirect:FieldPos("qty")}, ;
           {"CODE", "N", 12, 2, 5}, "described by position")
   CHECKEQ(oDirect:PrimaryKeys(), {"ID"}, "its primary key")
   CHECKEQ(oDirect:TableName(), "goods", "named after FROM")
   CHECK(!oDirect:RecordHasChanged(), "the row as stored")
   oDb:ExecSQL("UPDATE goods SET qty = 8 WHERE id = 1")
   CHECK(oDirect:RecordHasChanged(), "changed elsewhere")
   CHECK(oDirect:RefreshCurrent() .AND. oDirect:qty == 8, "read again by its key")
   CHECK(oDirect:Fetch() .AND. oDirect:ID == 2, "the next row")
   CHECKEQ(oDirect:aIsNull, {.F., .F., .F., .F., .F., .T., .T., .F.}, "which knows its NULL columns")
   oDirect:End()
   CHECKEQ(oDirect:hStmt, 0, "ended")

   // A failing statement gives a cursor without rows and records the driver's report
   oDirect := oOdbc:Query("SELECT * FROM nothing")
   CHECK(oDirect:hStmt == 0 .AND. Len(oDirect:aFill()) == 0, "no rows")
   CHECK(oOdbc:IsError() .AND. "nothing" $ oVx:cMsgOdbc .AND. oOdbc:LastError() == "TDbOdbcDirect:New()", "the error is recorded")
   oOdbc:End()
RETURN NIL

#include "common.ch"
