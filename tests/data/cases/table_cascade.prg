// Deleting a row deletes its dependent rows first, over the links of VXLINK with LNK_DELETE=1, on
// both roads: orders, their lines and the lines' parts, with a link from a part back to the order it
// refers to. The cycle brings the cascade to another order, whose own lines and parts go too, and
// back to the first one, where it ends. Nothing outside the chain is touched, and no row is left
// pointing at a deleted one.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL cPass := ServerValue(cFolder, "password"), cPort := ServerValue(cFolder, "port")
   LOCAL oKit, oCon, o

   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   // Fresh databases: a dictionary that another case left in cfgdb would name other links.
   oKit:Execute("DROP DATABASE IF EXISTS cfgdb")
   oKit:Execute("DROP DATABASE IF EXISTS empdb")
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("CREATE TABLE empdb.ord (id INT PRIMARY KEY)")
   oKit:Execute("CREATE TABLE empdb.line (id INT PRIMARY KEY, ord_id INT)")
   oKit:Execute("CREATE TABLE empdb.part (id INT PRIMARY KEY, line_id INT, ord_ref INT)")
   oKit:Execute("CREATE TABLE empdb.vxlink (LNK_FIELDS CHAR(60), LNK_FIELDD CHAR(60), LNK_TABLES CHAR(30), LNK_TABLED CHAR(30), LNK_DELETE INT)")
   oKit:Execute("INSERT INTO empdb.vxlink VALUES ('id', 'ord_id', 'ord', 'line', 1), ('id', 'line_id', 'line', 'part', 1), " + ;
                "('ord_ref', 'id', 'part', 'ord', 1), ('id', 'nothing', 'ord', 'nowhere', 0)")
   // Order 1: lines 10, 11; part 110 refers to order 2, whose line 20 has part 200 referring back
   // to order 1. Order 3 stands apart.
   oKit:Execute("INSERT INTO empdb.ord VALUES (1), (2), (3)")
   oKit:Execute("INSERT INTO empdb.line VALUES (10, 1), (11, 1), (20, 2), (30, 3)")
   oKit:Execute("INSERT INTO empdb.part VALUES (100, 10, 1), (101, 10, 1), (110, 11, 2), (200, 20, 1), (300, 30, 3)")
   WriteDsnFile(cFolder, .F.)
   IF cRoad == "native"
      oVx:cTypeBD := "MYSQL"
      MYSQLINI(.T.)
   ELSE
      oVx:cTypeBD := ""
      oVx:lNativo := .F.
      MemoWrit(GetEnv("ODBCINI"), MemoRead(GetEnv("ODBCINI")) + Chr(10) + Section("cfgdb", cPort) + Section("empdb", cPort))
      oVx:cLogin := "brivant"
   ENDIF
   oVx:cPass := cPass
   oCon := OPENODBC("<")
   IF !CHECK(ValType(oCon) == "O" .AND. oCon:lSuccess, "connects")
      RETURN NIL
   ENDIF

   o := TTABLE():New(, "SELECT * FROM ord WHERE id = 1", oCon, , 0, "ID")
   CHECK(o:Delete(), "deletes the order")
   o:End()
   CHECKEQ(Seen(cScript, cFolder, "SELECT CONCAT((SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.ord), ':', " + ;
                "(SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.line), ':', (SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.part))"), ;
           "3:30:300", "with every row of the chain, through the cycle, and nothing else")
   CHECKEQ(Seen(cScript, cFolder, "SELECT (SELECT COUNT(*) FROM empdb.line WHERE ord_id NOT IN (SELECT id FROM empdb.ord)) + " + ;
                "(SELECT COUNT(*) FROM empdb.part WHERE line_id NOT IN (SELECT id FROM empdb.line))"), "0", "no orphan")

   // A table met on one branch still has its rows deleted on another; the cycle back to the order
   // does not delete it before its last branch has been followed
   oCon:Execute("INSERT INTO ord VALUES (4)")
   oCon:Execute("INSERT INTO line VALUES (40, 4), (41, 4)")
   oCon:Execute("INSERT INTO part VALUES (400, 40, 0), (410, 41, 0), (420, 30, 4)")
   oCon:Execute("INSERT INTO vxlink VALUES ('id', 'ord_ref', 'ord', 'part', 1)")
   oCon:Execute("UPDATE part SET ord_ref = 4 WHERE id = 400")
   o := TTABLE():New(, "SELECT * FROM ord WHERE id = 4", oCon, , 0, "ID")
   CHECK(o:Delete(), "deletes another order")
   o:End()
   CHECKEQ(Seen(cScript, cFolder, "SELECT CONCAT((SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.ord), ':', " + ;
                "(SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.line), ':', (SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.part))"), ;
           "3:30:300", "every line and part of it, the part of another order's line that refers to it too")

   // A dependent row that cannot be deleted keeps the row it depends on, and the delete says so
   oCon:Execute("INSERT INTO ord VALUES (5)")
   oCon:Execute("INSERT INTO line VALUES (50, 5)")
   oKit:Execute("CREATE TABLE empdb.keep (id INT PRIMARY KEY, line_id INT, FOREIGN KEY (line_id) REFERENCES empdb.line (id)) ENGINE=InnoDB")
   oKit:Execute("INSERT INTO empdb.keep VALUES (1, 50)")
   o := TTABLE():New(, "SELECT * FROM ord WHERE id = 5", oCon, , 0, "ID")
   CHECK(!o:Delete(), "a line that another table's key holds makes the delete fail")
   o:End()
   CHECKEQ(Seen(cScript, cFolder, "SELECT CONCAT((SELECT COUNT(*) FROM empdb.ord WHERE id = 5), (SELECT COUNT(*) FROM empdb.line WHERE id = 50))"), ;
           "11", "and its order stays with it")

   // Dependants that cannot be read are not absent: the delete is refused and every row stays,
   // whether the query of the order's lines fails (an unqualified id is ambiguous in the join) or
   // the one of a line's parts (a link names a column that does not exist)
   MakeDir("SCRIPT")
   MemoWrit("SCRIPT\SQLMSGERR.SCR", "FUNCTION Main(cSql)" + Chr(13) + Chr(10) + "RETURN NIL" + Chr(13) + Chr(10))
   o := TTABLE():New(, "SELECT * FROM ord WHERE id = 3", oCon, , 0, "ID")
   CHECK(!o:Delete("id = 3"), "a cascade whose query fails refuses the delete")
   oCon:Execute("INSERT INTO vxlink VALUES ('id', 'nosuch', 'line', 'part', 1)")
   CHECK(!o:Delete(), "and so does one whose query fails further down")
   o:End()
   CHECKEQ(Seen(cScript, cFolder, "SELECT CONCAT((SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.ord), ':', " + ;
                "(SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.line), ':', (SELECT GROUP_CONCAT(id ORDER BY id) FROM empdb.part))"), ;
           "3,5:30,50:300", "leaving the order, its line and its part (order 5 and its line stay from above)")
RETURN NIL

// What the mariadb client reads: the first value of a statement.
FUNCTION Seen(cScript, cFolder, cSql)
   LOCAL cOut := cFolder + "/seen_cascade.txt"
   HB_RUN(cScript + " client " + cFolder + " " + cOut + ' "' + cSql + '"')
RETURN FirstLine(MemoRead(cOut))

FUNCTION Section(cName, cPort)
RETURN "[" + cName + "]" + Chr(10) + "Driver=MariaDB" + Chr(10) + "SERVER=127.0.0.1" + Chr(10) + ;
       "PORT=" + cPort + Chr(10) + "DATABASE=" + cName + Chr(10) + "CHARSET=latin1" + Chr(10)

#include "common.ch"
