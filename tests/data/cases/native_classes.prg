// Table classes made at run time (TMYTABLE), a database object's CreateTable, and the native
// cursor's search on several columns.
FUNCTION Main(cRoad, cFolder, cScript)
   LOCAL oDb, oTab, oCur

   WriteDsnFile(cFolder, .T.)
   oVx:cTypeBD := "MYSQL"
   MYSQLINI(.T.)
   CHECK(MYSQLSTART(), "the native server connection")
   oDb := MYOPENDATABASE("empdb", .F.)
   oDb:ExecSQL("DROP TABLE IF EXISTS stock")

   CHECK(!oDb:CreateTable("", {{"A", "C", 1, 0}}) .AND. !oDb:CreateTable("stock", {}), "a name and a structure are needed")
   CHECK(oDb:CreateTable("stock", {{"CODE", "C", 4, 0}, {"SIZE", "N", 3, 0}, {"NAME", "C", 10, 0}, {"DAY", "D", 8, 0}}), ;
         "CreateTable through the table class")
   CHECK(oDb:ExistTable("stock") .AND. !oDb:CreateTable("stock", {{"A", "C", 1, 0}}), "once only")

   oTab := TMYTABLE("Stock_Table")
   CHECKEQ(oTab:ClassName(), "STOCK_TABLE", "a class of that name")
   CHECK(oTab:IsKindOf("TMSTABLE"), "derived from the table class")
   oTab:New(oDb, "stock")
   CHECK(oTab:lExist, "which opens a table")
   CHECKEQ(STOCK_TABLE():ClassName(), "STOCK_TABLE", "and its class function makes more")
   CHECKEQ(TMYTABLE("STOCK_TABLE"):ClassName(), "STOCK_TABLE", "defined once")

   oDb:ExecSQL("INSERT INTO stock VALUES ('AB', 1, 'one', '2024-01-01'), ('AB', 2, 'two', NULL), ('CD', 2, 'three', NULL)")
   oCur := MYTABLE("SELECT * FROM stock ORDER BY code, size", .T., "empdb", , oDb)
   CHECK(oCur:SeekBin("AB  ,2", "CODE+SIZE") .AND. oCur:Recno() == 2, "text by its width, a number by its place")
   CHECK(oCur:SeekBin({"CD", 2}, "CODE,SIZE") .AND. oCur:Recno() == 3, "values one per column")
   CHECK(oCur:SeekBin("AB  ,,1", "CODE+NOPE+SIZE") .AND. oCur:Recno() == 1, "a column the table lacks is skipped")
   oCur:GotoId(2)
   CHECK(!oCur:SeekBin("ZZ  ,1", "CODE+SIZE") .AND. oCur:Recno() == 2, "a miss keeps the row")
   // Keyword searches keep out of literals
   oCur := MYTABLE("SELECT * FROM stock WHERE name <> ' ORDER BY ' ORDER BY size DESC", .T., "empdb", , oDb)
   oCur:SetOrder("code, size")
   CHECKEQ({oCur:cSql, oCur:RecCount()}, {"SELECT * FROM stock WHERE name <> ' ORDER BY ' ORDER BY code, size", 3}, "a new order")
   // A table object's own locks do nothing: on the shared connection a LOCK TABLES would end the
   // transaction that a save holds open
   oDb:Begin()
   oDb:ExecSQL("INSERT INTO stock VALUES ('EF', 3, 'four', NULL)")
   CHECKEQ({oTab:Lock(), oTab:UnLock()}, {NIL, NIL}, "Lock and UnLock answer nothing")
   oDb:RollBack()
   CHECKEQ(oDb:QueryData("SELECT COUNT(*) FROM stock"), 3, "and the transaction is still there to roll back")
   oDb:ExecSQL("DROP TABLE stock")
RETURN NIL

#include "common.ch"
