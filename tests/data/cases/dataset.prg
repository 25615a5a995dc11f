// The settings store on both roads: settings of a group and scope read into an object as members,
// defaults added with their type, hard texts, logicals and dates stored as text and read back, a
// second Save that sends nothing, changes updated in place, scopes kept apart, deleting and moving
// rows, and a Save that fails answering false.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, cIni, o, o2, o3, e
   LOCAL cHard := "q'b\c ñ]" + Chr(29) + " WHERE WHERE"

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0020', 'VXDATASET', '<', '01', 'DAT_NAME', 'Ajustes', 'Ajuste', 0), " + ;
                "('0021', 'NOTABLE', '<', '01', 'ID', 'Ninguna', 'Ninguna', 0)")
   oKit:Execute("CREATE TABLE empdb.VXDATASET (DAT_NAME VARCHAR(20), DAT_GROUP VARCHAR(20), DAT_VALUE VARCHAR(200), " + ;
                "DAT_TYPE CHAR(1), DAT_MODE VARCHAR(20), DAT_LEN INT)")
   WriteDsnFile(cFolder, .F.)
   IF cRoad == "native"
      oVx:cTypeBD := "MYSQL"
      MYSQLINI(.T.)
   ELSE
      oVx:cTypeBD := ""
      cIni := MemoRead(GetEnv("ODBCINI"))
      cIni += Chr(10) + OdbcSection("cfgdb", cPort) + OdbcSection("empdb", cPort)
      MemoWrit(GetEnv("ODBCINI"), cIni)
      oVx:cLogin := "brivant"
   ENDIF
   oVx:cPass := cPass
   oVx:cDsnDicc := "CFGDB"
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\SQLMSGERR.SCR", "FUNCTION Main(cSql)" + Chr(13) + Chr(10) + "   oVx:cSqlErr := cSql" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   oVx:dFecha := SToD("20240301")
   oVx:cHora := "10:11:12"

   // A default that the group lacks is added with its type, and stored by the first Save
   o := DATASET("CONFIG", "PC", , , , , , "WS1")
   CHECKEQ({o:ClassName(), o:_cGroup, o:_cMode, o:_cTable, o:aVars}, {"DATASET", "CONFIG", "WS1", "VXDATASET", {}}, "an empty group")
   CHECKEQ(o:Get("copies", 20), 20, "the default")
   o:cTitle := cHard
   o:Set("ACTIVE", .T.)
   o:Set("START", SToD("20240105"))
   o:Set("RATE", "12.5", "N")
   CHECKEQ({o:RATE, o:IsDef("COPIES"), o:IsDef("NOPE")}, {12.5, .T., .F.}, "converted on setting; held")
   CHECK(o:Save(), "the first Save")
   CHECKEQ(Trimmed(ASQL("SELECT DAT_NAME, DAT_VALUE, DAT_TYPE, DAT_LEN, DAT_MODE, DAT_FECHA, DAT_HORA FROM VXDATASET ORDER BY DAT_NAME")), ;
           {{"ACTIVE", "T", "L", 1, "WS1", SToD("20240301"), "10:11:12"}, {"COPIES", "20", "N", 0, "WS1", SToD("20240301"), "10:11:12"}, ;
            {"CTITLE", cHard, "C", Len(cHard), "WS1", SToD("20240301"), "10:11:12"}, {"RATE", "12.5", "N", 0, "WS1", SToD("20240301"), "10:11:12"}, ;
            {"START", "01/05/2024", "D", 10, "WS1", SToD("20240301"), "10:11:12"}}, ;
           "rows as stored, the text escaped once, the date and time columns added")
   CHECK(o:Save() .AND. o:_lSaved, "a second Save")
   CHECKEQ(COUNT("VXDATASET"), 5, "inserts nothing again")

   // Read back by another object
   o2 := DATASET("CONFIG", "PC", , , , , , "WS1")
   CHECKEQ({o2:COPIES, o2:cTitle, o2:ACTIVE, o2:START, o2:RATE, Len(o2:aVars)}, {20, cHard, .T., SToD("20240105"), 12.5, 5}, ;
           "each value in its type")
   CHECKEQ(DATASET("CONFIG", "PC", , , , , , "WS2"):IsDef("COPIES"), .F., "another workstation has its own rows")
   CHECKEQ(DATASET("CONFIG", "PC", , , , "COPIES,RATE", , "WS1"):aVars, {{"COPIES", "20", "N", 0}, {"RATE", "12.5", "N", 0}}, "a scope of names")

   // Changes go out as updates of their own row
   o2:COPIES := 30
   o2:cTitle := "it's"
   CHECK(o2:Save(), "a changed setting")
   CHECKEQ({COUNT("VXDATASET"), AllTrim(SQLGET("VXDATASET", "DAT_VALUE", "DAT_NAME='COPIES'")), AllTrim(SQLGET("VXDATASET", "DAT_VALUE", "DAT_NAME='CTITLE'")), ;
            SQLGET("VXDATASET", "DAT_LEN", "DAT_NAME='CTITLE'")}, {5, "30", "it's", 4}, "updated in place")
   CHECKEQ(DATASET("CONFIG", "PC", , , , , , "WS1"):COPIES, 30, "and read back")
   // A setting that another object had made a member is still saved as new
   o3 := DATASET("CONFIG", "PC", , , , , , "WS2")
   o3:COPIES := 7
   CHECK(o3:Save() .AND. COUNT("VXDATASET", "DAT_MODE='WS2'") == 1, "a member assigned directly")

   // Deleting and moving
   CHECK(o2:Del("ACTIVE") .AND. COUNT("VXDATASET", "DAT_MODE='WS1'") == 4 .AND. !o2:IsDef("ACTIVE"), "one setting deleted")
   CHECK(o2:MoveMode("ZZ") .AND. o2:_cMode == "ZZ" .AND. COUNT("VXDATASET", "DAT_MODE='ZZ'") == 4, "the rows moved to another scope")
   CHECK(o2:DelGroup() .AND. COUNT("VXDATASET", "DAT_GROUP='CONFIG'") == 0 .AND. !o2:_lSaved, "the group deleted")
   CHECK(o2:End() .AND. COUNT("VXDATASET", "DAT_MODE='ZZ'") == 4, "End saves what is still held")

   // Undefined settings
   o2:_lIsDef := .T.
   CHECKEQ(o2:NOTHERE, NIL, "no value while IsDef asks")
   o2:_lIsDef := .F.
   e := NIL
   BEGIN SEQUENCE
      o2:NOTHEREEITHER
   RECOVER USING e
   END SEQUENCE
   CHECKEQ(ValType(e), "O", "otherwise the missing message is an error")

   // Edge blanks are part of a text setting, and a change of them alone is saved
   o := DATASET("BLANKS", "ALL")
   o:Set("LEAD", "  x")
   o:Set("TAIL", "y  ")
   o:Set("HARD", " " + cHard + " ")
   CHECK(o:Save(), "texts with edge blanks")
   o2 := DATASET("BLANKS", "ALL")
   CHECKEQ({o2:LEAD, o2:TAIL, o2:HARD}, {"  x", "y  ", " " + cHard + " "}, "read back as written")
   o2:TAIL := "y"
   o2:LEAD := " x"
   CHECK(o2:Save(), "blanks changed")
   CHECKEQ({DATASET("BLANKS", "ALL"):TAIL, DATASET("BLANKS", "ALL"):LEAD, SQLGET("VXDATASET", "DAT_LEN", "DAT_NAME='TAIL'")}, ;
           {"y", " x", 1}, "a change of trailing blanks alone is saved")

   // Failures answer false
   o := DATASET("CONFIG", "ALL", , "NOTABLE")
   o:COPIES := 1
   CHECK(!o:Save() .AND. !o:_lSaved, "a Save on a table that is not there")
   CLOSEALLTABLE()
   CLOSEALLDSN()
RETURN NIL

FUNCTION Trimmed(aRows)
   AEval(aRows, {|a| AEval(a, {|x, i| IIf(ValType(x) == "C", a[i] := AllTrim(x), NIL)})})
RETURN aRows

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
