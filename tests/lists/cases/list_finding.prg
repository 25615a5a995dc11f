// Finding rows in a list with real keys and clicks: a sought text is found as typed, in capitals
// and shortened (a lowercase text for a value in capitals, a text with a wrong last character);
// "+" goes on to the next row that holds the text; a condition is located and the numeric pad's
// plus goes on with it; a search that finds nothing leaves the list where it was; the header of
// a column sorts by it, and again in the other direction, its header marked; after a refresh or
// a reload the rows, the order and the marks are the query's again, also for a query sorted
// downwards, so the next click sorts as the rows show.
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
   oDb:Execute("INSERT INTO articulos VALUES ('A01', 'TORNILLO GRANDE', 10), ('A02', 'TUERCA', 5), " + ;
               "('A03', 'ARANDELA', 2), ('A04', 'TORNILLO CHICO', 8), ('B01', 'CLAVO DE ACERO', 1)")
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\ART.LBX", "TITLE:=Artículos" + NL() + "TABLE:=ARTICULOS" + NL() + "ORDER BY:=art_codigo" + NL() + ;
      "WIDTH:=560" + NL() + "HEIGHT:=300" + NL() + "COL03_TOTAL:=.T." + NL() + "COL03_PICTURE:=9,999.99" + NL() + ;
      "BTN01_BMP:=xsalir.bmp" + NL() + "BTN01_TYPE:=OTHER" + NL() + "BTN01_ACTION:=oWnd:End()")
   MemoWrit("FORMS\ARTD.LBX", "TITLE:=Artículos al revés" + NL() + "TABLE:=ARTICULOS" + NL() + ;
      "ORDER BY:=articulos.art_codigo Desc" + NL() + "WIDTH:=560" + NL() + "HEIGHT:=300")
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oL, oBrw, aCases, aCase, n, nRec := -1

   oL := VXLBX("ART")
   IF !CHECK(ValType(oL) == "O", "the list opens")
      RETURN NIL
   ENDIF
   oBrw := oL:oBrw
   oBrw:SetFocus()
   PUMP()

   // Seeking: {column, text, the code of the row found (NIL: none), what the case shows}.
   aCases := { ;
         {2, "tuerca", "A02", "a lowercase text finds the value in capitals"}, ;
         {2, "tornillo chicx", "A04", "a wrong last character is dropped, and the right row found"}, ;
         {2, "ACERO", "B01", "a name is found by what it contains"}, ;
         {1, "a03", "A03", "the order's own column is sought in order, case aside"}, ;
         {1, "A0Z", "A01", "the order's column too, one character shorter"}, ;
         {3, 2, "A03", "a number is found by its value"}, ;
         {2, "zzz", NIL, "a text found nowhere"}}
   FOR n := 1 TO Len(aCases)
      aCase := aCases[n]
      oBrw:GoTop()
      oBrw:GoDown()
      IF aCase[3] == NIL
         CHECK(!oL:DbSeek(oBrw:aCols[aCase[1]], aCase[2]), aCase[4])
         CHECKEQ({oBrw:nArrayAt, oL:oCursor:ART_CODIGO, oVx:nRecord}, {2, "A02 ", 0}, "and the list stays where it was")
      ELSE
         CHECK(oL:DbSeek(oBrw:aCols[aCase[1]], aCase[2]), aCase[4])
         CHECKEQ({oL:oCursor:ART_CODIGO, oBrw:nArrayAt, oVx:nRecord}, {PadR(aCase[3], 4), oVx:nRecord, oL:oCursor:nRecno}, ;
            aCase[4] + ": the row is current, in the grid too")
      ENDIF
   NEXT
   CHECKEQ(oL:cItem, "R:" + LTrim(Str(oBrw:nArrayAt)) + "/5", "the status item follows a row found")

   // "+" goes on with the last search on a name: the next row that holds the text anywhere.
   CHECK(oL:DbSeek(oBrw:aCols[2], "NILLO"), "a text inside the name")
   CHECKEQ(oL:oCursor:ART_CODIGO, "A01 ", "the first row holding it")
   TYPE("+")
   PUMP()
   CHECKEQ({oL:oCursor:ART_CODIGO, oBrw:nArrayAt}, {"A04 ", 4}, '"+" goes on to the next row that holds it')
   TYPE("+")
   PUMP()
   CHECKEQ(oL:oCursor:ART_CODIGO, "A04 ", "with no row after it, the list stays")

   // A condition located, then gone on with from the numeric pad.
   oBrw:GoTop()
   CHECK(oL:Locate({|o| o:ART_PRECIO < 6}, .F., @nRec), "a condition is located")
   CHECKEQ({nRec, oL:oCursor:ART_CODIGO}, {2, "A02 "}, "the row found, by reference and in the cursor")
   CHECKEQ(oL:oMsgBar:GetMsg(), "[+] Seguir Localizando", "the status bar says it may go on")
   // (The pad's plus types a "+" too, which goes on with a search: there is none now.)
   oL:uFind := ""
   oBrw:nArrayAt := 2
   oBrw:SetFocus()
   KEY(107)
   PUMP()
   CHECKEQ({oBrw:nArrayAt, oL:oCursor:ART_CODIGO}, {3, "A03 "}, "the numeric pad's plus finds the next one, shown")
   KEY(107)
   PUMP()
   CHECKEQ({oBrw:nArrayAt, oL:oCursor:ART_CODIGO}, {5, "B01 "}, "and the next")
   KEY(107)
   PUMP()
   CHECKEQ({oBrw:nArrayAt, oL:oCursor:ART_CODIGO, oL:oMsgBar:GetMsg()}, {5, "B01 ", "Registro no Localizado"}, ;
      "past the last one the list stays, and says so")

   // The header sorts: ascending, descending, ascending again; another column starts ascending.
   aCases := {{3, "B01 ", "the price's header sorts ascending"}, ;
                      {3, "A01 ", "clicked again, descending"}, ;
                      {3, "B01 ", "and again ascending"}, ;
                      {2, "A03 ", "another column sorts ascending at once"}, ;
                      {1, "A01 ", "and back to the code"}}
   FOR n := 1 TO Len(aCases)
      aCase := aCases[n]
      CLICK(oBrw:hWnd, oBrw:ColPos(aCase[1]) + 10, 5)
      PUMP()
      CHECKEQ({oBrw:nArrayAt, oL:oCursor:ART_CODIGO, Eval(oBrw:aCols[1]:bStrData)}, {1, aCase[2], aCase[2]}, aCase[3])
   NEXT
   CHECKEQ(oL:cOrder, "ART_CODIGO", "the list's order follows")
   oBrw:GoBottom()
   CHECKEQ(oL:oCursor:ART_CODIGO, "B01 ", "the grid and the cursor agree after sorting")
   CHECKEQ(oBrw:aCols[3]:cFooter, "   26.00", "the total stands")
   CLICK(oBrw:hWnd, oBrw:ColPos(3) + 10, 5)
   PUMP()
   oFrame:Tile()
   PUMP()
   SCREENSHOT(oL:oWnd:hWnd, "list_finding.png")
   CHECKEQ(Marks(oBrw), {"", "", "A"}, "the sorted column's header is marked")

   // The rows read again come in the query's order, and the sort state says so.
   oL:Refresh()
   PUMP()
   CHECKEQ({oL:cOrder, oL:lDesc, Marks(oBrw), FirstCode(oBrw)}, {"art_codigo", .F., {"A", "", ""}, "A01 "}, ;
      "a refresh: the rows, the order and the marks are the query's")
   CLICK(oBrw:hWnd, oBrw:ColPos(3) + 10, 5)
   PUMP()
   CHECKEQ({FirstCode(oBrw), Marks(oBrw)}, {"B01 ", {"", "", "A"}}, "the price's header then sorts ascending")
   oL:Reload()
   PUMP()
   CHECKEQ({oL:cOrder, Marks(oBrw), FirstCode(oBrw)}, {"art_codigo", {"A", "", ""}, "A01 "}, "a reload too")
   CLICK(oBrw:hWnd, oBrw:ColPos(1) + 10, 5)
   PUMP()
   CHECKEQ({FirstCode(oBrw), Marks(oBrw)}, {"B01 ", {"D", "", ""}}, "and the code's header, the order, turns it round")
   oL:oWnd:End()
   PUMP()

   // A query sorted downwards: its header shows so, and the first click sorts upwards.
   oL := VXLBX("ARTD")
   oBrw := oL:oBrw
   PUMP()
   CHECKEQ({oL:lDesc, Marks(oBrw), FirstCode(oBrw)}, {.T., {"D", "", ""}, "B01 "}, "the rows come downwards, marked so")
   CLICK(oBrw:hWnd, oBrw:ColPos(1) + 10, 5)
   PUMP()
   CHECKEQ({FirstCode(oBrw), Marks(oBrw)}, {"A01 ", {"A", "", ""}}, "the first click on its header sorts upwards")
   oL:oWnd:End()
   PUMP()
RETURN NIL

// Each column's sort mark, and whether its header shows a picture for it.
FUNCTION Marks(oBrw)
   LOCAL aMarks := {}
   AEval(oBrw:aCols, {|o| AAdd(aMarks, IIf(Empty(o:cOrder) == Empty(o:nHeadBmpNo), o:cOrder, "?"))})
RETURN aMarks

FUNCTION FirstCode(oBrw)
   oBrw:GoTop()
RETURN Eval(oBrw:aCols[1]:bStrData)

FUNCTION NL()
RETURN Chr(13) + Chr(10)

#include "../../forms/cases/common.ch"
