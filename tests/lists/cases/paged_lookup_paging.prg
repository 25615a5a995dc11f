// A paged lookup over 30 active rows of 40, 13 to a page: the direct validation of an existing
// code opens nothing; the pages go forward, back and to the bottom through the bar and the keys,
// always under the condition, and a page back or a row back gives the true neighbouring rows.
FUNCTION Main()
   LOCAL uKey, lAnswer, cSql, aLog := {}

   OpenProvinces()

   // An existing code validates at once and leaves its statement for inspection.
   uKey := "P005"
   CHECK(VXBRWPAG("PROVIN.BRW", , @uKey), "an existing code validates without a window")
   cSql := MemoRead("TEMP\VXBRWPAG_PROVINCIAS.SQL")
   CHECKEQ(cSql, "SELECT pro_codigo FROM PROVINCIAS WHERE pro_codigo='P005' LIMIT 1", "the direct statement")
   CHECKEQ(oVx:cSqlBrw, cSql, "oVx:cSqlBrw holds it too")

   StartKit()
   oVx:oVxBrw := NIL
   LATER({|| Browse(aLog)}, 30)
   uKey := "NONE"
   lAnswer := VXBRWPAG("PROVIN.BRW", , @uKey)
   CHECK(!lAnswer, "a browsed lookup answers false: the field's validation decides")
   CHECKEQ(aLog, {"browsed"}, "the browse ran")
   CHECKEQ(uKey, ActiveCodes(20, 20)[1], "the row chosen with Enter comes back through the reference")
   CHECKEQ(oVx:cBrwPagGet, uKey, "and is left for the grid's cell edits")
   CHECKEQ(oVx:cWhereBrw, "pro_activo=1 AND pro_codigo='" + uKey + "'", "the condition of the chosen row")
RETURN NIL

FUNCTION Browse(aLog)
   LOCAL oLook, oBrw, cSql, n, aPrompts

   IF !LookupShown()
      LATER({|| Browse(aLog)}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   oBrw := oVx:oBrw
   AAdd(aLog, "browsed")
   PUMP()
   CHECKEQ(oLook:ClassName(), "TVxBrwPag", "the lookup's class")
   aPrompts := {}
   AEval(oLook:oDlg:oSysMenu:aItems, {|o| AAdd(aPrompts, o:cPrompt)})
   CHECKEQ(ATail(aPrompts), "&Grabar Tamaño ", "the system menu's own items come last")
   CHECK(AScan(aPrompts, "&Editar Parametros ") > 0, "the parameters editor is offered")
   CHECKEQ(oLook:nPages, 3, "the count query gives three pages")
   cSql := oVx:cSqlBrw
   CHECKEQ(cSql, "SELECT * FROM PROVINCIAS  WHERE pro_activo=1  ORDER BY pro_codigo LIMIT  13", "the first page query")
   CHECKEQ(ShownCodes(oLook), ActiveCodes(1, 13), "the first page")
   CHECKEQ({oBrw:lVScroll, oBrw:lHScroll}, {.T., .F.}, "the scroll bars the file asks for")
   CHECKEQ(oBrw:aCols[4]:cFooter, " 113.000", "the total of the page in the footer")
   CHECKEQ(oBrw:aCols[1]:cFooter, "13", "the row count in the first footer")
   CHECKEQ(AllTrim(oLook:aData[3][5]), "C Cerrada", "an option field shows its text")

   // Forward with the bar, then with Page Down on the last row.
   ClickBar(oLook, 8)
   CHECKEQ(ShownCodes(oLook), ActiveCodes(14, 26), "the bar's page forward")
   CHECK("pro_activo=1 AND pro_codigo>'P017'" $ oVx:cSqlBrw, "the key window joins the condition: " + oVx:cSqlBrw)
   CHECKEQ(FOCUSED(), oBrw:hWnd, "the grid has the focus after a bar button")
   KEY(35)
   KEY(34)
   PUMP()
   CHECKEQ(ShownCodes(oLook), ActiveCodes(27, 30), "Page Down on the last row: the last page, four rows")
   CHECK(oLook:lEof, "the end is reached")
   KEY(34)
   PUMP()
   CHECKEQ(ShownCodes(oLook), ActiveCodes(27, 30), "no page after the last")

   // Back: the page before, not the first one.
   ClickBar(oLook, 9)
   CHECKEQ(ShownCodes(oLook), ActiveCodes(14, 26), "the bar's page back gives the page before")
   CHECK("pro_activo=1 AND pro_codigo<'P035'" $ oVx:cSqlBrw, "under the same condition: " + oVx:cSqlBrw)
   KEY(36)
   KEY(33)
   PUMP()
   CHECKEQ(ShownCodes(oLook), ActiveCodes(1, 13), "Page Up on the first row")
   KEY(33)
   PUMP()
   CHECKEQ(ShownCodes(oLook), ActiveCodes(1, 13), "the first page stays first")

   // The bottom: the last thirteen active rows.
   ClickBar(oLook, 10)
   CHECKEQ(ShownCodes(oLook), ActiveCodes(18, 30), "the bar's bottom gives the last full page")
   CHECKEQ(oBrw:nArrayAt, 13, "on its last row")
   // Up on the first row moves the page back by one row; Down on the last by one row on.
   KEY(36)
   KEY(38)
   PUMP()
   CHECKEQ(ShownCodes(oLook), ActiveCodes(17, 29), "a row back under the condition")
   KEY(35)
   KEY(40)
   PUMP()
   CHECKEQ(ShownCodes(oLook), ActiveCodes(18, 30), "a row on")
   KEY(40)
   PUMP()
   CHECKEQ(ShownCodes(oLook), ActiveCodes(18, 30), "nothing after the last row")
   FOR n := 1 TO Len(oLook:aData)
      CHECK(Val(SubStr(oLook:aData[n][1], 2)) % 4 != 0, "only active rows: " + oLook:aData[n][1])
   NEXT

   // The top again, then Enter on the third row of the page.
   ClickBar(oLook, 7)
   CHECKEQ(ShownCodes(oLook), ActiveCodes(1, 13), "the bar's top")
   ClickBar(oLook, 8)
   KEY(40)
   KEY(40)
   KEY(40)
   KEY(40)
   KEY(40)
   KEY(40)
   SCREENSHOT(oLook:oDlg:hWnd, "paged_lookup.png")
   KEY(13)
   IF Empty(oVx:cBrwPagGet)
      CHECK(.F., "Enter chose the row")
      oLook:oDlg:End()
   ENDIF
RETURN NIL

#include "../../forms/cases/common.ch"
#include "lookup_common.ch"
