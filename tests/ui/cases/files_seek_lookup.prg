// A field that seeks its value in a table (TTABLE:SeekTable in its valid block), against the
// private server: a code that is there is found and the focus moves on; in a bitmap field a
// code that is not there opens the field's lookup, with the focus kept in the field; in a plain
// field it is refused.
#define VK_TAB    9
#define VK_RETURN 13
#define VK_HOME   36

FUNCTION Main()
   LOCAL cFolder := GetEnv("BRIVANT_SERVER"), cPass, cPort, oKit, oCon, oTable, oDlg
   LOCAL cCode := Space(6), cPlain := Space(6), cNote := Space(10), aLookups := {}, aFields := {}

   PUMP()
   cPass := ServerValue(cFolder, "password")
   cPort := ServerValue(cFolder, "port")
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", cPass, "", Val(cPort))
   oKit:CreateDB("cfgdb")
   oKit:CreateDB("empdb")
   oKit:Execute("DROP TABLE IF EXISTS empdb.items")
   oKit:Execute("CREATE TABLE empdb.items (code CHAR(4) PRIMARY KEY, name CHAR(10))")
   oKit:Execute("INSERT INTO empdb.items VALUES ('A001', 'uno'), ('B002', 'dos')")
   MakeDir("VX")
   MemoWrit("VX\ODBC.INI", "[CFGDB]" + Chr(13) + Chr(10) + "SERVER=localhost" + Chr(13) + Chr(10) + ;
            "USER=brivant" + Chr(13) + Chr(10) + "TYPE=MYSQL" + Chr(13) + Chr(10) + "PORT=" + cPort + Chr(13) + Chr(10) + ;
            "[EMPDB]" + Chr(13) + Chr(10) + "SERVER=localhost" + Chr(13) + Chr(10) + "TYPE=MYSQL" + Chr(13) + Chr(10))
   oVx:cDsnConfig := "CFGDB"
   oVx:cDsnData := "EMPDB"
   oVx:cTypeBD := "MYSQL"
   LOADDSN()
   MYSQLINI(.T.)
   oVx:cPass := cPass
   oCon := OPENODBC("<")
   IF !CHECK(ValType(oCon) == "O" .AND. oCon:lSuccess, "connects")
      RETURN NIL
   ENDIF
   oTable := TTABLE():New(, "SELECT * FROM items", oCon, , 0, "CODE")

   oDlg := TDialog():New(2, 2, 16, 50, "Artículo")
   AAdd(aFields, TBmpGet():New(10, 10, {|u| If(u == NIL, cCode, cCode := u)}, oDlg, 140, 24, , , , , , , , .T., ;
                                , , , , , , , , , , , , , , , "LUPA", , {|o| AAdd(aLookups, o)}))
   AAdd(aFields, TGet():New(40, 10, {|u| If(u == NIL, cPlain, cPlain := u)}, oDlg, 140, 24, , , , , , , , .T.))
   AAdd(aFields, TGet():New(70, 10, {|u| If(u == NIL, cNote, cNote := u)}, oDlg, 140, 24, , , , , , , , .T.))
   aFields[1]:bValid := {|| oTable:SeekTable("CODE", aFields[1])}
   aFields[2]:bValid := {|| oTable:SeekTable("CODE", aFields[2])}
   oDlg:bStart := {|| Exercise(aFields, aLookups, oTable), oDlg:End()}
   oDlg:Activate()
   oTable:End()
   CLOSEALLDSN()
   oKit:Execute("DROP TABLE IF EXISTS empdb.items")
RETURN NIL

STATIC FUNCTION Exercise(aFields, aLookups, oTable)
   LOCAL aCases, a, n, oField
   PUMP()
   // {field, code typed, key that leaves, the field that has the focus then, lookups opened, the
   //  table's rows and whether it found them}
   aCases := {{1, "B002", VK_TAB, 2, 0, 1, .T.}, ;
              {1, "Z999", VK_TAB, 1, 1, 0, .F.}, ;
              {1, "Z998", VK_RETURN, 1, 2, 0, .F.}, ;
              {2, "Q777", VK_TAB, 2, 2, 0, .F.}, ;
              {2, "A001", VK_TAB, 3, 2, 1, .T.}}
   FOR n := 1 TO Len(aCases)
      a := aCases[n]
      oField := aFields[a[1]]
      oField:SetFocus()
      PUMP()
      KEY(VK_HOME)
      TYPE(a[2])
      KEY(a[3])
      PUMP()
      CHECKEQ({AScan(aFields, {|o| o:hWnd == FOCUSED()}), Len(aLookups), oTable:RecCount(), oTable:lFound}, ;
              {a[4], a[5], a[6], a[7]}, "case " + LTrim(Str(n)) + ": " + a[2])
   NEXT
   CHECK(Len(aLookups) > 0 .AND. aLookups[1] == aFields[1] .AND. aFields[1]:nLastKey == 0, "the lookup runs with the field, whose key is forgotten")
RETURN NIL

#include "server_cases.ch"
