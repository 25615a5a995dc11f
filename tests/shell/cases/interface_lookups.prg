// The table lookups on the private server: a value that is there is found without a list; one
// that is not (or is kept out by the extra condition, or tries to break out of its quotes) is
// missing; a missing value opens the list as a picker for the entry, or for a named variable;
// LBXTABLE always opens it. GETLBXDB names the list's data source; LISTBOX browses a table.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   Fixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Fixture()
   LOCAL oDb := OPENODBC("EMPDB")
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0020', 'ARTICULOS', '<', '01', 'ART_CODIGO', 'Artículos', 'Artículo', 0)")
   LOADTABLAS(.T.)
   oDb:Execute("CREATE TABLE articulos (art_codigo CHAR(4) PRIMARY KEY, art_nombre CHAR(20), art_precio DECIMAL(8,2))")
   oDb:Execute("INSERT INTO articulos VALUES ('A01', 'TORNILLO', 10), ('A02', 'TUERCA', 5), ('A03', 'ARANDELA', 2), ('A04', 'CLAVO', 1)")
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\ARTPICK.LBX", "TITLE:=Elija un artículo" + NL() + "TABLE:=ARTICULOS" + NL() + ;
      "SELECT:=art_codigo, art_nombre" + NL() + "ORDER BY:=art_codigo" + NL() + "WIDTH:=420" + NL() + "HEIGHT:=260")
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oWin, oCode, oNext, cCode := "Z99 ", cNext := "", oL, aCases, i, nOpen, hWnd, oOther
   PRIVATE cPicked := ""

   // A statement that does not read is copied to the clipboard for the developer, as it is said.
   // (the server's error, at the first reading and after CHKSQL, and the refusal are said in boxes)
   AEval({1, 2, 3}, {|| BOXANSWER(2)})
   OPENTABLE("SELECT nada FROM articulos")
   CHECKEQ(TClipboard():New(1):GetText(), "SELECT nada FROM articulos", "... is on the clipboard")
   AEval({1, 2, 3, 4}, {|| BOXANSWER(2)})
   SQLGET("articulos", "nada", "art_codigo='A01'")
   CHECKEQ(TClipboard():New(1):GetText(), "SELECT nada FROM articulos WHERE art_codigo='A01'", "... and SQLGET's too")

   oWin := TMdiChild():New(0, 0, 200, 400, "Pedido", oFrame)
   oCode := TGet():New(10, 10, {|u| IIf(u == NIL, cCode, cCode := u)}, oWin, 120, 24, , , , , , , , .T.)
   oNext := TGet():New(50, 10, {|u| IIf(u == NIL, cNext, cNext := u)}, oWin, 120, 24, , , , , , , , .T.)
   oWin:Activate()
   oCode:SetFocus()
   PUMP()

   // Found or not, without a list file nothing opens.
   nOpen := Len(GETVXLBX())
   aCases := { { "A02", NIL, .T. }, { "Z99", NIL, .F. }, { "A02", "art_precio > 6", .F. }, { "A01", "art_precio > 6", .T. }, ;
               { "A02' OR '1'='1", NIL, .F. } }
   FOR i := 1 TO Len(aCases)
      CHECKEQ(SEEKTABLE("ARTICULOS", "ART_CODIGO", aCases[i, 1], , , , , aCases[i, 2]), aCases[i, 3], "SEEKTABLE " + aCases[i, 1])
   NEXT
   CHECKEQ(SEEKTABLE("ARTICULOS", "ART_CODIGO", "A03", "ARTPICK", oCode), .T., "a value that is there")
   CHECKEQ(Len(GETVXLBX()), nOpen, "opens no list")

   // Missing: the list picks it for the entry.
   CHECKEQ(SEEKTABLE("ARTICULOS", "ART_CODIGO", , "ARTPICK", oCode), .F., "a missing value")
   PUMP()
   oL := oVx:oLbx
   IF !CHECK(ValType(oL) == "O" .AND. oL:lExport, "opens the list as a picker")
      RETURN NIL
   ENDIF
   CHECK(oVx:oFocus == oL:oBrw .AND. !oL:oBrw:lMsgError, "the list's grid takes the focus, without its error message")
   CHECK(GETLBXDB() == oL:oDb .AND. ValType(GETLBXDB()) == "O", "GETLBXDB")
   hWnd := oL:oWnd:hWnd
   oL:oBrw:SetFocus()
   oL:oBrw:GoTop()
   KEY(40)
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ(cCode, "A02 ", "the row picked goes into the entry")
   CHECK(!ISWINDOW(hWnd), "and the list closes")

   // Without an entry the choice goes into the named variable; LBXTABLE opens the list even for
   // a value that is there.
   oVx:lLbxTable := .F.
   CHECKEQ(LBXTABLE("ARTICULOS", "ART_CODIGO", "A01", "ARTPICK", , "cPicked"), .F., "LBXTABLE")
   PUMP()
   CHECK(oVx:lLbxTable, "LBXTABLE says it opened the list")
   oL := oVx:oLbx
   hWnd := oL:oWnd:hWnd
   oL:oBrw:SetFocus()
   KEY(35)
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ(cPicked, "A04 ", "the row picked goes into the named variable")
   CHECK(!ISWINDOW(hWnd), "and the list closes")
   oWin:End()
   PUMP()

   // LISTBOX: the table's first fields, in a window of its own.
   LISTBOX("ARTICULOS")
   PUMP()
   hWnd := ACTIVEWINDOW()
   oL := oFrame:oWndActive
   CHECK(ValType(oL) == "O" .AND. oL:cTitle() == "PRUEBA ", "LISTBOX opens its window")
   IF ValType(oL) == "O" .AND. ValType(oL:oClient) == "O"
      CHECKEQ({ Len(oL:oClient:aCols), oL:oClient:aCols[1]:cHeader, Len(oL:oClient:aArrayData) }, { 3, "ART_CODIGO", 4 }, "its grid")
      SCREENSHOT(oL:hWnd, "interface_listbox.png")
      CHECKEQ(SHOWN(oL:oBar:hWnd, 200, 20), If(ValType(oVx:nGris) == "N", oVx:nGris, 12632256), "its bar in the forms' grey")
      // A row added meanwhile shows once the window gets the focus back.
      OPENODBC("EMPDB"):Execute("INSERT INTO articulos VALUES ('A05', 'BISAGRA', 3)")
      oOther := TMdiChild():New(0, 0, 10, 30, "Otra", , , oFrame)
      oOther:Activate()
      PUMP()
      CHECKEQ(Len(oL:oClient:aArrayData), 4, "not read while another window has the focus")
      oOther:End()
      PUMP()
      oL:SetFocus()
      PUMP()
      CHECKEQ(Len(oL:oClient:aArrayData), 5, "the window reads its table again when it gets the focus")
      oL:End()
      PUMP()
   ENDIF
RETURN NIL

FUNCTION NL()
RETURN Chr(13) + Chr(10)

#include "../../forms/cases/common.ch"
