// A DBF table of the data source's folder walked through TTABLA: its index order through GotoId,
// fields read by name, the alias list that CERRARDBF closes; the record lock waiting for another
// process and giving up; the scripts' own server connection over the ODBC driver, with the
// password kept out of what it shows; the condition editor object and its script.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL o, aSeen := {}, nStart, nWaited, oDb, oAdo, oWhere, cPass, oKit

   // The dictionary names the table, on the company data source.
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", ServerValue(cFolder, "user"), ServerValue(cFolder, "password"), "", Val(ServerValue(cFolder, "port")))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0010', 'ARTIC', '<', '01', 'CODIGO', 'Artículos', 'Artículo', 0)")
   oKit:End()
   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   oVx:cDsnDicc := "CFGDB"

   DBCREATE("ARTIC", {{"CODIGO", "C", 4, 0}, {"NOMBRE", "C", 20, 0}, {"PRECIO", "N", 8, 2}}, "DBFCDX")
   DBUSEAREA(.T., "DBFCDX", "ARTIC", "MAKE", .F.)
   AEval({{"C3", "Tuerca", 1.5}, {"A1", "Tornillo", 0.25}, {"B2", "Arandela", 0.1}}, ;
         {|a| DBAPPEND(), FIELDPUT(1, a[1]), FIELDPUT(2, a[2]), FIELDPUT(3, a[3])})
   ORDCREATE(, "CODIGO", "CODIGO", {|| CODIGO })
   DBCLOSEAREA()
   DBCREATE("OTRA", {{"ID", "N", 3, 0}}, "DBFCDX")
   DBUSEAREA(.T., "DBFCDX", "OTRA", "OTRA", .T.)

   // The table's area is selected again by every method, whatever the script selected between.
   o := TTabla():New("ARTIC      EXTRA")
   CHECKEQ({o:cTabla, o:cAlias, o:nFields, o:nOrder}, {"ARTIC", "ARTIC", 3, 1}, "the name is cut and trimmed; the index is in use")
   DBSELECTAREA("OTRA")
   FOR nStart := 1 TO o:nRecCount()
      o:GotoId(nStart)
      AAdd(aSeen, AllTrim(o:CODIGO))
   NEXT
   CHECKEQ(aSeen, {"A1", "B2", "C3"}, "GotoId walks the index order")
   o:GoTop()
   CHECKEQ({o:FieldGet("nombre"), o:FieldName(3), o:FieldPos("PRECIO"), o:Eof()}, {"Tornillo" + Space(12), "PRECIO", 3, .F.}, "fields of the current record")
   o:Skip(5)
   CHECK(o:Eof(), "skipping past the end")
   CHECK(o:SaveStatus() .AND. o:aStatus[2] == 1, "the status keeps the order")
   CHECKEQ(ErrorOf({|| o:NOPE}), 13, "a message that is no field is the missing-message error")
   CERRARDBF()
   CHECKEQ({Select("ARTIC"), Select("OTRA") > 0}, {0, .T.}, "CERRARDBF closes only what the tables opened")
   o:GoTop()
   CHECKEQ(AllTrim(o:NOMBRE), "Tornillo", "and a table opens again when asked")
   o:End(.T.)
   CHECKEQ(Select("ARTIC"), 0, "End(.T.) closes the area")

   // Another process holds record 1: REC_LOCK(1) gives up after a second; REC_LOCK(0) waits until
   // the other lets go.
   HB_RUN('sh -c "pwd > ' + cFolder + '/dbf_peer_table"')
   FErase(cFolder + "/dbf_peer_held")
   FErase(cFolder + "/dbf_peer_release")
   FErase(cFolder + "/dbf_peer_done")
   HB_RUN('sh -c "cd ' + GetEnv("BRIVANT_DATA_CASES") + "; " + GetEnv("BRIVANT_DATA_RUNNER") + " " + ;
          GetEnv("BRIVANT_DATA_CASES") + "/dbf_lock_peer.prg " + cRoad + " " + cFolder + " " + cFolder + "/dbf_peer " + ;
          cScript + " >" + cFolder + '/dbf_peer.log 2>&1 &"')
   nStart := Seconds()
   DO WHILE !File(cFolder + "/dbf_peer_held") .AND. Seconds() - nStart < 20
      HB_RUN("sleep 0.05")
   ENDDO
   IF CHECK(File(cFolder + "/dbf_peer_held"), "the other process holds the record")
      DBUSEAREA(.T., "DBFCDX", "ARTIC", "MINE", .T.)
      DBGOTO(1)
      nStart := Seconds()
      CHECK(!REC_LOCK(1), "REC_LOCK(1) gives up while another holds the record")
      nWaited := Seconds() - nStart
      CHECK(nWaited >= 0.9 .AND. nWaited < 3, "after about a second: " + Str(nWaited))
      MemoWrit(cFolder + "/dbf_peer_release", "go")
      CHECK(REC_LOCK(0), "REC_LOCK(0) waits until it is free")
      CHECK(BLOC(), "BLOC holds it at once then")
      DBUNLOCK()
      DBCLOSEAREA()
   ENDIF
   nStart := Seconds()
   DO WHILE !File(cFolder + "/dbf_peer_done") .AND. Seconds() - nStart < 20
      HB_RUN("sleep 0.05")
   ENDDO
   CHECK(MemoRead(cFolder + "/dbf_peer_done") == "ok", "the other process ran its checks: " + MemoRead(cFolder + "/dbf_peer.log"))

   // The scripts' own connection: a real one through the driver manager; what it keeps shows no password.
   cPass := ServerValue(cFolder, "password")
   oDb := TVXDB():New("127.0.0.1:" + ServerValue(cFolder, "port"), "empdb", ServerValue(cFolder, "user"), cPass)
   oDb:cDriver := "MariaDB"
   oAdo := oDb:Open()
   IF CHECK(ValType(oAdo) == "O" .AND. oAdo:State == 1, "TVXDB opens a connection")
      CHECK(!(cPass $ oDb:cCon) .AND. !(cPass $ oAdo:ConnectionString) .AND. "PWD=********" $ oDb:cCon, "the password is not kept in the clear")
      CHECK(oDb:Execute(), "Execute answers true")
      oDb:End()
      CHECKEQ(oAdo:State, 0, "End closes it")
   ENDIF
   oDb := TVXDB():New("127.0.0.1:" + ServerValue(cFolder, "port"), "empdb", ServerValue(cFolder, "user"), "wrong;pass")
   oDb:cDriver := "MariaDB"
   CHECK(oDb:Open() == NIL .AND. oDb:oAdo == NIL, "a refused login gives no connection")

   // The condition editor object: its script gets it; assignments add members.
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\BRWSETWHERE.SCR", "FUNCTION Main(oWhere)" + Chr(13) + Chr(10) + ;
            "   oWhere:cWhere := 'CLI_CODIGO = 1'" + Chr(13) + Chr(10) + "RETURN .T." + Chr(13) + Chr(10))
   oWhere := TWHERE():New()
   CHECKEQ(oWhere:cWhere, "CLI_CODIGO = 1", "BRWSETWHERE filled the condition")
   oWhere:cExtra := 5
   CHECKEQ({oWhere:cExtra, oWhere:Save(), oWhere:End()}, {5, .T., .T.}, "an assignment adds the member")
RETURN NIL

FUNCTION ErrorOf(bBlock)
   LOCAL nCode := 0, bOld := ErrorBlock({|e| Break(e)}), oErr
   BEGIN SEQUENCE
      Eval(bBlock)
   RECOVER USING oErr
      nCode := oErr:GenCode
   END SEQUENCE
   ErrorBlock(bOld)
RETURN nCode

#include "common.ch"
