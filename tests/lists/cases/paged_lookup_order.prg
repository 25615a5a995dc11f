// The order of a paged lookup: a column that many rows share, from a joined table, still gives
// every row once across the pages, forward, back, at the bottom and a row at a time; a descending
// order pages the other way and validates and chooses by the bare field; a short table's bottom
// shows all its rows. The look-ahead queries leave the page's statement and cursor as they were,
// and a row's move keeps the page number.
#define NL Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL uKey, aPages := {}

   OpenProvinces()
   StartKit()

   // By region name, through the dictionary's join: twenty rows share "Norte", ten "Sur".
   MemoWrit("FORMS\REGNOM.BRW", StrTran(ProvincesBrw(), "ORDER BY:=pro_codigo", "ORDER BY:=reg_nombre") + ;
            "JOIN01:=REGIONES" + NL)
   oVx:oVxBrw := NIL
   LATER({|| ByRegion(aPages)}, 30)
   uKey := "NONE"
   VXBRWPAG("REGNOM.BRW", , @uKey, "pro_codigo", , "WHERE pro_habit>0")
   CHECKEQ(aPages, {"browsed"}, "the lookup by region ran")
   CHECKEQ(uKey, RegionOrder()[17], "Enter gives the code of the row, not its region")

   // Descending codes.
   MemoWrit("FORMS\DESC.BRW", StrTran(ProvincesBrw(), "ORDER BY:=pro_codigo", "ORDER BY:=pro_codigo DESC"))
   uKey := "P005"
   CHECK(VXBRWPAG("DESC.BRW", , @uKey), "an existing code validates under a descending order")
   CHECKEQ(MemoRead("TEMP\VXBRWPAG_PROVINCIAS.SQL"), ;
           "SELECT pro_codigo FROM PROVINCIAS WHERE pro_codigo='P005' LIMIT 1", "by the bare field")
   oVx:oVxBrw := NIL
   aPages := {}
   LATER({|| Descending(aPages)}, 30)
   uKey := "NONE"
   VXBRWPAG("DESC.BRW", , @uKey)
   CHECKEQ(aPages, {"browsed"}, "the descending lookup ran")
   CHECKEQ(uKey, ActiveCodes(14, 14)[1], "the chosen code")
   CHECKEQ(oVx:cWhereBrw, "pro_activo=1 AND pro_codigo='" + uKey + "'", "its condition names the bare field")

   // Seven rows: the bottom shows all of them.
   MemoWrit("FORMS\CORTA.BRW", StrTran(ProvincesBrw(), "pro_activo=1", "pro_activo=1 AND pro_codigo<='P009'"))
   oVx:oVxBrw := NIL
   aPages := {}
   LATER({|| Short(aPages)}, 30)
   VXBRWPAG("CORTA.BRW", , "NONE")
   CHECKEQ(aPages, {"browsed"}, "the short lookup ran")
RETURN NIL

// The active codes in the order of region name, then code: the north's, then the south's.
FUNCTION RegionOrder()
   LOCAL aNorth := {}, aSouth := {}
   AEval(ActiveCodes(1, 30), {|c| AAdd(IIf(Val(SubStr(c, 2)) % 2 == 1, aNorth, aSouth), c)})
   AEval(aSouth, {|c| AAdd(aNorth, c)})
RETURN aNorth

FUNCTION Slice(aAll, nFrom, nTo)
   LOCAL aOut := {}, n
   FOR n := nFrom TO nTo
      AAdd(aOut, aAll[n])
   NEXT
RETURN aOut

FUNCTION Reversed(aCodes)
   LOCAL aOut := {}, n
   FOR n := Len(aCodes) TO 1 STEP -1
      AAdd(aOut, aCodes[n])
   NEXT
RETURN aOut

FUNCTION ByRegion(aPages)
   LOCAL oLook, aAll := RegionOrder(), cPage, oCursor

   IF !LookupShown()
      LATER({|| ByRegion(aPages)}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   AAdd(aPages, "browsed")
   PUMP()
   CHECKEQ(oLook:nPages, 3, "thirty rows under both conditions")
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 1, 13), "the first page by region")
   ClickBar(oLook, 8)
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 14, 26), "the next page goes on among the rows of the same region")
   CHECKEQ(oLook:nPage, 2, "page two")
   KEY(35)
   KEY(34)
   PUMP()
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 27, 30), "the last page")
   CHECKEQ(oLook:nPage, 3, "page three")

   // Nothing follows: the look-ahead leaves the page's statement and cursor.
   cPage := oVx:cSqlBrw
   oCursor := oLook:oTable
   KEY(34)
   KEY(40)
   PUMP()
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 27, 30), "no page after the last")
   CHECKEQ(oVx:cSqlBrw, cPage, "the page's statement stays")
   CHECK(oLook:oTable == oCursor .AND. oLook:oTable:RecCount() == 4, "and its cursor")
   CHECKEQ(MemoRead("TEMP\REGNOM.SQL"), cPage, "and its file")

   ClickBar(oLook, 9)
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 14, 26), "back: the page before")
   ClickBar(oLook, 9)
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 1, 13), "back again: the first page")
   KEY(36)
   KEY(38)
   PUMP()
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 1, 13), "Up on the table's first row asks for nothing")
   CHECKEQ(oVx:cSqlBrw, MemoRead("TEMP\REGNOM.SQL"), "and leaves the statement")

   // A row at a time across the boundary of the regions, and the page number stays.
   KEY(35)
   KEY(40)
   PUMP()
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 2, 14), "a row on")
   CHECKEQ(oLook:nPage, 1, "a row's move keeps the page")
   ClickBar(oLook, 10)
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 18, 30), "the bottom: the last thirteen")
   KEY(36)
   KEY(38)
   PUMP()
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 17, 29), "a row back from the bottom")
   KEY(38)
   PUMP()
   CHECKEQ(ShownCodes(oLook), Slice(aAll, 16, 28), "and another")
   KEY(40)
   KEY(13)
RETURN NIL

FUNCTION Descending(aPages)
   LOCAL oLook

   IF !LookupShown()
      LATER({|| Descending(aPages)}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   AAdd(aPages, "browsed")
   PUMP()
   CHECKEQ(ShownCodes(oLook), Reversed(ActiveCodes(18, 30)), "the first page, highest codes first")
   ClickBar(oLook, 8)
   CHECKEQ(ShownCodes(oLook), Reversed(ActiveCodes(5, 17)), "the next page goes down")
   ClickBar(oLook, 8)
   CHECKEQ(ShownCodes(oLook), Reversed(ActiveCodes(1, 4)), "the last page")
   ClickBar(oLook, 9)
   CHECKEQ(ShownCodes(oLook), Reversed(ActiveCodes(5, 17)), "back")
   ClickBar(oLook, 10)
   CHECKEQ(ShownCodes(oLook), Reversed(ActiveCodes(1, 13)), "the bottom: the lowest thirteen")
   KEY(36)
   KEY(38)
   PUMP()
   CHECKEQ(ShownCodes(oLook), Reversed(ActiveCodes(2, 14)), "a row back from the bottom, descending")
   KEY(13)
RETURN NIL

FUNCTION Short(aPages)
   LOCAL oLook

   IF !LookupShown()
      LATER({|| Short(aPages)}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   AAdd(aPages, "browsed")
   PUMP()
   CHECKEQ(ShownCodes(oLook), ActiveCodes(1, 7), "seven rows")
   ClickBar(oLook, 10)
   CHECKEQ(ShownCodes(oLook), ActiveCodes(1, 7), "the bottom of a short table keeps its first row")
   CHECKEQ(oVx:oBrw:nArrayAt, 7, "on the last row")
   KEY(27)
RETURN NIL

#include "../../forms/cases/common.ch"
#include "lookup_common.ch"
