// Referential integrity on both roads, over a three-level link set in VXLINK: orders (key BR,NUM)
// referred to by their items, whose taxes refer to them by BR,NUM,LN; invoices refer to orders
// and forbid deleting them; a log refers to orders without taking key changes. A change of one
// part of the composite key moves only the record's own children and grandchildren; deleting
// goes through the integrity check of SQLDELETE.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port"), oKit, cIni, o, oInt, oSame, bMine

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE cfgdb.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), " + ;
                "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0010', 'ORDERS', '<', '01', 'BR,NUM', 'Pedidos', 'Pedido', 0), " + ;
                "('0011', 'ITEMS', '<', '01', 'BR,NUM,LN', 'Líneas', 'Línea', 0), ('0012', 'TAXES', '<', '01', 'BR,NUM,LN', 'Impuestos', 'Impuesto', 0), " + ;
                "('0013', 'INVOICES', '<', '01', 'ID', 'Facturas', 'Factura', 0), ('0014', 'ORDLOG', '<', '01', 'ID', 'Registro', 'Registro', 0), " + ;
                "('0015', 'LONERS', '<', '01', 'ID', 'Sueltos', 'Suelto', 0), ('0016', 'VXLINK', 'CFGDB', '01', '', 'Vínculos', 'Vínculo', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXLINK (LNK_TABLES CHAR(20), LNK_FIELDS CHAR(60), LNK_TABLED CHAR(20), LNK_FIELDD CHAR(60), " + ;
                "LNK_SETS CHAR(60), LNK_SETD CHAR(60), LNK_UPDATE TINYINT, LNK_DELETE TINYINT, LNK_RUN TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXLINK VALUES ('ORDERS', 'BR,NUM', 'ITEMS', 'BR,NUM', 'NAME', 'ONAME', 1, 1, 1), " + ;
                "('ITEMS', 'BR,NUM,LN', 'TAXES', 'BR,NUM,LN', '', '', 1, 1, 0), " + ;
                "('ORDERS', 'BR,NUM', 'INVOICES', 'OBR,ONUM', '', '', 1, 0, 1), " + ;
                "('ORDERS', 'BR,NUM', 'ORDLOG', 'LBR,LNUM', '', '', 0, 1, 0)")
   oKit:Execute("CREATE TABLE empdb.orders (br CHAR(2), num INT, name CHAR(10), PRIMARY KEY (br, num))")
   oKit:Execute("CREATE TABLE empdb.items (br CHAR(2), num INT, ln INT, oname CHAR(10), PRIMARY KEY (br, num, ln))")
   oKit:Execute("CREATE TABLE empdb.taxes (br CHAR(2), num INT, ln INT, tax DECIMAL(6,2))")
   oKit:Execute("CREATE TABLE empdb.invoices (id INT PRIMARY KEY, obr CHAR(2), onum INT)")
   oKit:Execute("CREATE TABLE empdb.ordlog (id INT PRIMARY KEY, lbr CHAR(2), lnum INT)")
   oKit:Execute("CREATE TABLE empdb.loners (id INT PRIMARY KEY)")
   oKit:Execute("INSERT INTO empdb.orders VALUES ('01', 1, 'a'), ('01', 2, 'b'), ('02', 1, 'c'), ('02', 2, 'd')")
   oKit:Execute("INSERT INTO empdb.items VALUES ('01', 1, 1, 'a'), ('01', 1, 2, 'a'), ('01', 2, 1, 'b'), ('02', 1, 1, 'c'), ('02', 2, 1, 'd')")
   oKit:Execute("INSERT INTO empdb.taxes VALUES ('01', 1, 1, 1), ('01', 1, 2, 2), ('01', 2, 1, 3), ('02', 1, 1, 4), ('02', 2, 1, 5)")
   oKit:Execute("INSERT INTO empdb.invoices VALUES (1, '01', 1), (2, '02', 1)")
   oKit:Execute("INSERT INTO empdb.ordlog VALUES (1, '01', 1), (2, '02', 2)")
   oKit:Execute("INSERT INTO empdb.loners VALUES (1), (2)")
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
   MemoWrit("SCRIPT\DELETEMSG.SCR", "FUNCTION Main(cField, x, cTable, aList)" + Chr(13) + Chr(10) + ;
            "   oVx:cDeleteMsg := cField + ' ' + cTable + ' ' + aList[1][1] + ' ' + LTrim(Str(aList[1][2]))" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))

   // The links, by table and along the chain
   CHECKEQ({ISINTREF("orders"), ISINTREF("items"), ISINTREF("loners"), ISINTREF("ordlog")}, {.T., .T., .F., .F.}, ;
           "a table takes part only through its own links")
   CHECKEQ(LinkNames(GETLINK("orders")), {"ORDERS.INVOICES", "ORDERS.ITEMS", "ORDERS.ORDLOG", "ITEMS.TAXES"}, ;
           "the links of a table and of the tables it reaches")
   CHECKEQ(GETLINK("orders")[2], {"ORDERS", "ITEMS", {"BR", "NUM", "NAME"}, {"BR", "NUM", "ONAME"}, .T., .T., "BR,NUM", "BR,NUM", .T.}, ;
           "a link entry, key and extra fields")
   CHECKEQ({INNERJOIN("orders", "items"), INNERJOIN("items", "orders", " LEFT "), INNERJOIN("orders", "loners")}, ;
           {" INNER  JOIN items ON (orders.BR = items.BR AND orders.NUM = items.NUM)", ;
            " LEFT  JOIN orders ON (orders.BR = items.BR AND orders.NUM = items.NUM)", ""}, "joins from the links, either way")
   CHECKEQ({GETFIELDINTREF("orders"), GETFIELDINTREF("items"), GETFIELDINTREF("invoices")}, {{}, {{"ORDERS", "BR,NUM"}}, {{"ORDERS", "OBR,ONUM"}}}, ;
           "the fields that refer to a table and take key changes")
   CHECKEQ(GETLINKCOMUN("orders", "items"), {{"BR", "NUM"}, {"BR", "NUM"}, {"NAME"}, {"ONAME"}}, "a pair with extra fields")
   CHECKEQ(GETLINKCOMUN("items", "taxes"), {}, "a pair without extra fields")
   bMine := ErrorBlock({|e| Break(e)})
   bMine := ErrorBlock()
   GETLINKCOMUN("items", "taxes")
   CHECK(!(ErrorBlock() == bMine), "the error system's block is set again first")

   // A composite key change: order 01/1 becomes 01/7 and is renamed. The items and taxes of 02/1,
   // which share NUM=1, stay; the log, whose link takes no key change, stays.
   o := OPENTABLE("SELECT * FROM orders WHERE br='01' AND num=1")
   oInt := INTREF(o)
   CHECKEQ({oInt:ClassName(), oInt:cTabla, Len(oInt:aLink)}, {"TINTREF", "orders", 4}, "the object over the record")
   o:Replace("NUM", 7)
   o:Replace("NAME", "z")
   CHECK(oInt:Run(o), "the new values recorded")
   CHECK(SQLUPDATE("orders", {"num", "name"}, {7, "z"}, "br='01' AND num=1"), "the record itself")
   CHECK(oInt:End(), "the changes carried over")
   CHECKEQ(oInt:aSql, {"UPDATE INVOICES SET ONUM=7 WHERE OBR='01' AND ONUM=1", ;
                       "UPDATE ITEMS SET NUM=7,ONAME='z' WHERE BR='01' AND NUM=1", ;
                       "UPDATE TAXES SET NUM=7 WHERE BR='01' AND NUM=1"}, "one statement a link, on the whole key")
   CHECK(oInt:lWrite .AND. oInt:End(), "written once")
   CHECKEQ(ASQL("SELECT br, num, ln, oname FROM items ORDER BY br, num, ln"), ;
           {{"01", 2, 1, "b" + Space(9)}, {"01", 7, 1, "z" + Space(9)}, {"01", 7, 2, "z" + Space(9)}, {"02", 1, 1, "c" + Space(9)}, {"02", 2, 1, "d" + Space(9)}}, "the items of 01/1 alone moved")
   CHECKEQ(ASQL("SELECT br, num, ln FROM taxes ORDER BY br, num, ln"), ;
           {{"01", 2, 1}, {"01", 7, 1}, {"01", 7, 2}, {"02", 1, 1}, {"02", 2, 1}}, "and their taxes, a level below")
   CHECKEQ(ASQL("SELECT id, obr, onum FROM invoices ORDER BY id"), {{1, "01", 7}, {2, "02", 1}}, "the invoice of 01/1 alone")
   CHECKEQ(ASQL("SELECT id, lbr, lnum FROM ordlog ORDER BY id"), {{1, "01", 1}, {2, "02", 2}}, "a link without LNK_UPDATE moves nothing")
   o:End()

   // The other part of the key: 02/2 becomes 03/2
   o := OPENTABLE("SELECT * FROM orders WHERE br='02' AND num=2")
   oInt := INTREF(o, .F.)
   o:Replace("BR", "03")
   oInt:Run(o)
   SQLUPDATE("orders", "br", "03", "br='02' AND num=2")
   CHECK(oInt:Write(), "the branch carried over")
   CHECKEQ(ASQL("SELECT br, num, ln FROM taxes ORDER BY br, num, ln"), ;
           {{"01", 2, 1}, {"01", 7, 1}, {"01", 7, 2}, {"02", 1, 1}, {"03", 2, 1}}, "only 02/2's grandchildren took the branch")
   CHECKEQ(COUNT("items", "br='03'"), 1, "and its line")
   o:End()

   // A record read without part of a link's key: carrying the branch over on BR alone would move
   // the items of 01/7 as well, so the statement is refused and nothing moves
   o := OPENTABLE("SELECT br, name FROM orders WHERE br='01' AND num=2")
   oInt := INTREF(o)
   o:Replace("BR", "05")
   oInt:Run(o)
   CHECKEQ({oInt:Write(), oInt:aSql}, {.F., {}}, "an incomplete own key is refused")
   CHECKEQ({COUNT("items", "br='01'"), COUNT("invoices", "obr='01'"), COUNT("items", "br='05'")}, {3, 1, 0}, "and no child moved")
   o:End()

   // A key that was empty refers to nothing: nothing is sent
   o := OPENTABLE("SELECT * FROM orders WHERE 1=0")
   o:AppendBlank()
   oInt := INTREF(o)
   o:Replace("BR", "09")
   o:Replace("NUM", 9)
   oInt:Run(o)
   CHECK(oInt:Write() .AND. Empty(oInt:aSql), "an empty old key is not carried over")
   o:End()

   // Deleting: 01/7 has an invoice, whose link forbids it; resetting the links changes nothing
   o := OPENTABLE("SELECT * FROM orders WHERE br='01' AND num=7")
   oInt := INTREF(o)
   INTREF(o, .T.)
   CLEARINTREF()
   oSame := INTREF(o, .T.)
   CHECKEQ({oInt:IsTableRel(), oInt:IsDelete(), oSame:IsDelete()}, {.F., .F., .F.}, "a referred record may not go, whatever was reset")
   CHECKEQ(ASort(LinkNames2(oInt:aList)), {"INVOICES 1", "ITEMS 2", "TAXES 2"}, "the tables that refer to it, with their counts")
   o:End()
   CHECK(!SQLDELETE("orders", "br='01' AND num=7", .T.), "SQLDELETE refuses it")
   CHECKEQ({COUNT("orders", "br='01' AND num=7"), COUNT("items", "num=7"), oVx:cDeleteMsg}, {1, 2, "BR orders INVOICES 1"}, ;
           "nothing deleted, and the installation told why")
   // 01/2 has items and taxes, whose links allow deleting: they go first, three levels down
   CHECK(SQLDELETE("orders", "br='01' AND num=2", .T.), "an order whose dependants may go")
   CHECKEQ({COUNT("orders", "br='01' AND num=2"), COUNT("items", "br='01' AND num=2"), COUNT("taxes", "br='01' AND num=2"), ;
            COUNT("items"), COUNT("taxes")}, {0, 0, 0, 4, 4}, "with its items and their taxes, nothing else")
   // A dependant that will not go keeps the record and every other dependant: 03/2's log row is
   // refused by the server, so its items and taxes, deleted before it, come back with it
   oKit:Execute("INSERT INTO empdb.ordlog VALUES (3, '03', 2)")
   CHECK(oKit:Execute("CREATE TRIGGER empdb.keeplog BEFORE DELETE ON empdb.ordlog FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'"), "a row the server keeps")
   CHECK(!SQLDELETE("orders", "br='03' AND num=2", .T.), "a cascade that cannot finish refuses the delete")
   CHECKEQ({COUNT("orders", "br='03'"), COUNT("items", "br='03'"), COUNT("taxes", "br='03'"), COUNT("ordlog", "id=3")}, ;
           {1, 1, 1, 1}, "nothing of it deleted")
   oKit:Execute("DROP TRIGGER empdb.keeplog")
   oKit:Execute("DELETE FROM empdb.ordlog WHERE id=3")
   // Without the check, and on a table without links, the delete is direct
   CHECK(SQLDELETE("loners", "id=1", .T.) .AND. COUNT("loners") == 1, "a table without links")
   CHECK(SQLDELETE("orders", "br='02' AND num=1") .AND. COUNT("items", "br='02' AND num=1") == 1, "lIntRef off: no check, no cascade")
   CHECK(!SQLDELETE("orders", "nope=1", .T.), "a condition that does not read is refused")

   // UPDATECOMUN copies the extra fields of a pair for one key
   oKit:Execute("UPDATE empdb.orders SET name='y' WHERE br='01' AND num=7")
   CHECK(UPDATECOMUN("orders", "items", "orders.br,orders.num", "017"), "the extra fields copied")
   CHECKEQ(ASQL("SELECT DISTINCT oname FROM items WHERE br='01' AND num=7"), {{"y" + Space(9)}}, "for that key")
   CHECK(!UPDATECOMUN("items", "taxes", "items.br", "01"), "no extra fields, no update")
   CHECK(BUILDINTREF("loners") .AND. !BUILDINTREF("nowhere"), "the storage engine, and a failure")

   // IsChkIntRef answers what the installation's check answers, a refusal after a pass too
   MemoWrit("SCRIPT\CHKINTREF.SCR", "FUNCTION Main(oTable, x)" + Chr(13) + Chr(10) + ;
            "   oVx:aLinks := {{'ITEMS', x}}" + Chr(13) + Chr(10) + "RETURN oVx:lAnswer" + Chr(13) + Chr(10))
   o := OPENTABLE("SELECT * FROM orders WHERE br='01' AND num=7", .T.)
   oVx:lChkInt := .T.
   oVx:lAnswer := .F.
   CHECKEQ({o:IsChkIntRef("a"), oVx:lChkInt, o:aIntRef}, {.F., .F., {{"ITEMS", "a"}}}, "a refusal")
   oVx:lAnswer := .T.
   CHECKEQ({o:IsChkIntRef("b"), oVx:lChkInt, o:aIntRef}, {.T., .T., {{"ITEMS", "b"}}}, "a pass")
   o:End()
   CLOSEALLTABLE()
   CLOSEALLDSN()
RETURN NIL

FUNCTION LinkNames(aLinks)
   LOCAL aOut := {}
   AEval(aLinks, {|a| AAdd(aOut, a[1] + "." + a[2])})
RETURN aOut

FUNCTION LinkNames2(aList)
   LOCAL aOut := {}
   AEval(aList, {|a| AAdd(aOut, a[1] + " " + LTrim(Str(a[2])))})
RETURN aOut

FUNCTION OdbcSection(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
