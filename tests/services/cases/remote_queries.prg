// A script's own query on the update server: rows, a DBF file or the table object; only one
// SELECT or SHOW that writes nowhere, in a read-only transaction; on the support table only the
// customer's rows; nothing at all when the server cannot be had.

PROCEDURE Main()
   LOCAL oKit, oCom, oSrv, aRefused, cSql, oCursor, aRead, n

   OpenCompany()
   oKit := KmrKit()
   oKit:Execute("DROP DATABASE IF EXISTS vxupdate")
   oKit:CreateDB("vxupdate")
   oKit:Execute("USE vxupdate")
   oSrv := TMSDataBase():New(oKit, "vxupdate", .T.)
   oKit:Execute("CREATE TABLE notas (not_codigo CHAR(4) PRIMARY KEY, not_monto INT)")
   oKit:Execute("INSERT INTO notas VALUES ('N1', 10), ('N2', 20)")
   oKit:Execute("CREATE TABLE vxregsoporte (rsp_numero CHAR(8), lic_rifser CHAR(15), lic_rifint CHAR(15))")
   oKit:Execute("INSERT INTO vxregsoporte VALUES ('1', 'J-1', ''), ('2', 'X-9', 'J-1'), ('3', 'X-9', ''), ('4', 'J-10', '')")
   // A function that writes, called from a SELECT: only the transaction can stop it.
   oKit:Execute("CREATE TABLE escrito (n INT)")
   oKit:Execute("CREATE FUNCTION toca() RETURNS INT MODIFIES SQL DATA BEGIN INSERT INTO escrito VALUES (1); RETURN 1; END")
   InstallFile("TAXID=J-1" + Chr(13) + Chr(10))
   InsertWhere()
   // The demo's writer of a table object into a DBF file (its CTODBF).
   DemoScripts({"TTABLETODBF"})
   // The local company has a table of the same name: a query must never fall back to it.
   oCom := CompanyKit()
   oCom:Execute("CREATE TABLE empdb.notas (not_codigo CHAR(4) PRIMARY KEY, not_monto INT)")
   oCom:Execute("INSERT INTO empdb.notas VALUES ('L1', 1)")
   oCom:End()

   CHECKEQ(Trimmed(VXSERVERGETDATA("SELECT not_codigo, not_monto FROM notas ORDER BY not_codigo")), {{"N1", 10}, {"N2", 20}}, "the server's rows")
   CHECK(Empty(oVx:aMySql), "... and the pool closed after")

   aRefused := {"UPDATE notas SET not_monto = 0", "select 1 from notas where 'x' = 'update'", "drop table notas", ;
                "Delete FROM notas", "INSERT INTO escrito SELECT 1", "SELECT not_codigo FROM notas INTO OUTFILE '/tmp/notas.txt'", ;
                "select not_monto into @n from notas limit 1", "SELECT 1; SELECT 2", "SELECT 1 ;INSERT escrito VALUES (2)", ;
                "CALL toca()", "SET @a = 1", "SELECT rsp_numero FROM vxregsoporte UNION SELECT not_codigo FROM notas", ;
                "SELECT rsp_numero FROM vxregsoporte WHERE 1 /* */", ;
                "SELECT (SELECT COUNT(*) FROM vxregsoporte) FROM vxregsoporte"}
   FOR n := 1 TO Len(aRefused)
      cSql := aRefused[n]
      BOXANSWER(1)
      CHECKEQ(VXSERVERGETDATA(cSql), {}, "refused: " + cSql)
      CHECK(LASTBOX()[2] == "No Aceptada" .AND. Right(cSql, 5) $ LASTBOX()[1], "... in its own box titled No Aceptada: " + LASTBOX()[1])
   NEXT
   CHECKEQ(Trimmed(oSrv:QueryAdata("SELECT COUNT(*) FROM escrito")), {{0}}, "nothing was written")

   // A stored function that writes runs inside the read-only transaction and is stopped there.
   AEval({1, 2, 3, 4}, {|| BOXANSWER(1)})
   CHECKEQ(VXSERVERGETDATA("SELECT toca() FROM notas"), {}, "a function that writes gives nothing")
   CHECK("READ ONLY" $ LASTBOX()[1] .AND. "SELECT toca() FROM notas" $ LASTBOX()[1], "... and shows the server's text with the statement")
   CHECKEQ(oSrv:QueryAdata("SELECT COUNT(*) FROM escrito"), {{0}}, "... and wrote nothing")

   // The support table: only the customer's rows, however the query is written.
   CHECKEQ(Trimmed(VXSERVERGETDATA("select rsp_numero from vxregsoporte order by rsp_numero")), {{"1"}, {"2"}}, ;
           "a lower-case query gets the customer's condition")
   CHECK("(LIC_RIFSER='J-1' OR LIC_RIFINT='J-1')" $ oVx:cSql, "... as its first condition: " + oVx:cSql)
   CHECKEQ(Trimmed(VXSERVERGETDATA("SELECT rsp_numero FROM vxregsoporte WHERE 1=1 OR 1=1 ORDER BY 1")), {{"1"}, {"2"}}, ;
           "an OR of its own cannot widen it")
   // An installation's script that leaves the condition out, or puts it where an OR undoes it.
   InsertWhere({"FUNCTION Main(cSql, cWhere)", "RETURN cSql"})
   BOXANSWER(1)
   CHECKEQ(VXSERVERGETDATA("SELECT rsp_numero FROM vxregsoporte"), {}, "a support query without its condition is refused")
   CHECK(LASTBOX()[2] == "No Aceptada", "... as not accepted")
   InsertWhere({"FUNCTION Main(cSql, cWhere)", "RETURN cSql + ' WHERE ' + cWhere + ' OR 1=1'"})
   BOXANSWER(1)
   CHECKEQ(VXSERVERGETDATA("SELECT rsp_numero FROM vxregsoporte"), {}, "... and so is one whose condition an OR follows")
   InsertWhere()
   InstallFile()
   BOXANSWER(1)
   CHECKEQ(VXSERVERGETDATA("SELECT * FROM vxregsoporte"), {}, "without a tax id the support table is closed")
   CHECK("Actividad Exclusiva para Kalmora Server Local" $ LASTBOX()[1], "... and says so")
   InstallFile("TAXID=J-1" + Chr(13) + Chr(10))

   // A DBF file for an outside reader; the table object; lKeep.
   FErase("TEMP\NOTAS.DBF")
   CHECKEQ(VXSERVERGETDATA("SELECT not_codigo, not_monto FROM notas ORDER BY 1", "TEMP\NOTAS.DBF"), {}, "with a DBF file: an empty array")
   aRead := ReadBack("TEMP/NOTAS.DBF")
   CHECKEQ(ASize(aRead, 3), {"NOT_CODIGO:C NOT_MONTO:N", "N1|10", "N2|20"}, "... and the file holds the rows")
   oCursor := VXSERVERGETCURSOR("SELECT not_codigo FROM notas ORDER BY 1")
   CHECK(ValType(oCursor) == "O" .AND. oCursor == oVx:oTable .AND. oCursor:RecCount() == 2, "the table object of the query")
   CHECKEQ(AllTrim(oCursor:not_codigo), "N1", "... on its first row")
   oCursor:End()
   VXSERVERGETDATA("SELECT not_codigo FROM notas", NIL, .T.)
   CHECKEQ(Len(oVx:aMySql), 1, "lKeep leaves the pool open")
   VXCLOSEMYSQL()

   // A server that refuses the login gives nothing, and the local table of that name is not read.
   InstallFile("TAXID=J-1" + Chr(13) + Chr(10))
   MemoWrit("VX\INSTALL.INI", StrTran(MemoRead("VX\INSTALL.INI"), "SERVICEPASSWORD=", "SERVICEPASSWORD=mala"))
   AEval({1, 2, 3, 4}, {|| BOXANSWER(1)})
   CHECKEQ(VXSERVERGETDATA("SELECT not_codigo FROM notas"), {}, "no connection: nothing")
   CHECKEQ(VXSERVERGETDATA("SELECT not_codigo FROM notas", "TEMP\NADA.DBF"), {}, "... nor a file")
   CHECK(!File("TEMP\NADA.DBF"), "... none written")
   VXCLOSEMYSQL()
   oSrv:End()
RETURN

// SQLINSERTWHERE: the demo's, or one of the case's own lines; the compiled one and the cached one
// go first.
FUNCTION InsertWhere(aLines)
   FErase("VXXBASE\SQLINSERTWHERE.ZXB")
   SHUTDOWNSCR("SQLINSERTWHERE")
   IF aLines == NIL
      RETURN MemoWrit("SCRIPT\SQLINSERTWHERE.SCR", MemoRead(GetEnv("INCLUDE") + "/../SCRIPT/SQLINSERTWHERE.SCR"))
   ENDIF
RETURN WriteScript("SQLINSERTWHERE", aLines)

FUNCTION CompanyKit()
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
RETURN oKit

// Rows with their text cells trimmed.
FUNCTION Trimmed(aRows)
   AEval(aRows, {|aRow| AEval(aRow, {|x, n| IIf(ValType(x) == "C", aRow[n] := AllTrim(x), NIL)})})
RETURN aRows

// What an outside reader makes of a DBF file: its field line and one line for each record.
FUNCTION ReadBack(cFile)
   MemoWrit("TEMP\leer.py", "import sys" + Chr(13) + Chr(10) + "from dbfread import DBF" + Chr(13) + Chr(10) + ;
            "rows = DBF(sys.argv[1], encoding='cp1252')" + Chr(13) + Chr(10) + ;
            "out = open(sys.argv[2], 'w', encoding='cp1252', newline='')" + Chr(13) + Chr(10) + ;
            "out.write(' '.join(f.name + ':' + f.type for f in rows.fields) + '\n')" + Chr(13) + Chr(10) + ;
            "for r in rows:" + Chr(13) + Chr(10) + "    out.write('|'.join(str(v).strip() for v in r.values()) + '\n')" + Chr(13) + Chr(10))
   FErase("TEMP\leido.txt")
   IF HB_RUN("python3 TEMP/leer.py " + cFile + " TEMP/leido.txt") != 0
      RETURN {}
   ENDIF
RETURN hb_ATokens(StrTran(MemoRead("TEMP\leido.txt"), Chr(13), ""), Chr(10))

#include "service_common.ch"
