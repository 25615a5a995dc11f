// Choosing in a paged lookup: a double click fills the field, whose validation then passes, and a
// cancelled second lookup leaves the field as typed; a page without rows shows its placeholder
// rows, which cannot be chosen; an option key gives its stored code; a missing file gives its
// message and no window; joined conditions, a caller's joins and the dictionary's joins make one
// well-formed WHERE.
#define NL Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oDlg, oGet, oNext, cCode := Space(4), cOther := Space(4), uKey
   PRIVATE aValid := {}

   OpenProvinces()
   StartKit()

   // The field: a pick fills it, a cancel leaves it.
   oDlg := TDialog():New(2, 2, 12, 40, "Cliente")
   oGet := TGet():New(10, 10, {|u| If(u == NIL, cCode, cCode := u)}, oDlg, 80, 24, , , , , , , , .T.)
   oGet:bValid := {|| AAdd(aValid, cCode), VXBRWPAG("PROVIN.BRW", oGet)}
   oNext := TGet():New(40, 10, {|u| If(u == NIL, cOther, cOther := u)}, oDlg, 80, 24, , , , , , , , .T.)
   LATER({|| TheField(oDlg, oGet, oNext)}, 50)
   oDlg:Activate()
   CHECKEQ(cCode, "QQ  ", "the cancelled lookup left the typed code, not the key chosen before")

   // No rows: two placeholder rows holding the headers; Enter chooses nothing.
   MemoWrit("FORMS\VACIA.BRW", StrTran(ProvincesBrw(), "pro_activo=1", "pro_activo=7"))
   oVx:oVxBrw := NIL
   LATER({|| Placeholder()}, 30)
   uKey := "NONE"
   CHECK(!VXBRWPAG("VACIA.BRW", , @uKey), "an empty lookup answers false")
   CHECKEQ(uKey, "NONE", "and gives no key")
   CHECKEQ(oVx:cBrwPagGet, "", "nor leaves one for the grid")

   // An option field as the key: the stored code comes back, not its text.
   MemoWrit("FORMS\ESTADOS.BRW", "TABLE:=PROVINCIAS" + NL + "SELECT:=pro_estado, COUNT(*) AS cuantos" + NL + ;
            "GROUP BY:=pro_estado" + NL + "ORDER BY:=pro_estado" + NL + "LIMIT:=13" + NL + ;
            "COL01_HEADER:=Estado" + NL + "COL01_FIELD:=pro_estado" + NL + "COL02_HEADER:=Cuántas" + NL + ;
            "COL02_FIELD:=cuantos" + NL)
   oVx:oVxBrw := NIL
   LATER({|| ChooseSecond()}, 30)
   uKey := "X"
   VXBRWPAG("ESTADOS.BRW", , @uKey)
   CHECKEQ(uKey, "C", "the option key gives its stored code")

   // A missing file: its message, no window, false.
   BOXANSWER(1)
   CHECK(!VXBRWPAG("NOHAY.BRW", , @uKey), "a missing file answers false")
   CHECK("NOHAY.BRW no Existe" $ LASTBOX()[1], "its message names the file: " + LASTBOX()[1])
   CHECKEQ(Len(CHILDREN(0)), 0, "and no window is left behind")

   // Conditions: the caller's OR is bracketed beside the definition's; a caller's joins come
   // before the one WHERE; a dictionary join shows the joined table.
   oVx:oVxBrw := NIL
   LATER({|| Conditions("pro_activo=1 AND (pro_region='NO' OR pro_codigo='P004')", 20)}, 30)
   VXBRWPAG("PROVIN.BRW", , "X", , , "pro_region='NO' OR pro_codigo='P004'")
   oVx:oVxBrw := NIL
   LATER({|| Conditions("INNER JOIN regiones ON reg_codigo=pro_region WHERE reg_nombre='Sur' AND pro_activo=1", 10)}, 30)
   VXBRWPAG("PROVIN.BRW", , "X", , , "INNER JOIN regiones ON reg_codigo=pro_region WHERE reg_nombre='Sur'")
   MemoWrit("FORMS\REGION.BRW", ProvincesBrw() + "JOIN01:=REGIONES" + NL + "COL05_HEADER:=Región" + NL + ;
            "COL05_FIELD:=reg_nombre" + NL)
   oVx:oVxBrw := NIL
   LATER({|| Joined()}, 30)
   VXBRWPAG("REGION.BRW", , "X")
RETURN NIL

FUNCTION TheField(oDlg, oGet, oNext)
   PUMP()
   oGet:SetFocus()
   TYPE("ZZ")
   oVx:oVxBrw := NIL
   LATER({|| DoubleClick(3)}, 30)
   KEY(13)
   PUMP()
   PUMP()
   CHECKEQ(oGet:VarGet(), "P003", "the double click filled the field")
   CHECKEQ(aValid, {"ZZ  ", "P003"}, "the validation ran again with the chosen code")
   CHECKEQ(FOCUSED(), oNext:hWnd, "its validation passed with the chosen code and the focus moved on")

   oGet:SetFocus()
   oGet:SelectAll()
   TYPE("QQ")
   oVx:oVxBrw := NIL
   LATER({|| CancelLookup()}, 30)
   KEY(13)
   PUMP()
   PUMP()
   CHECKEQ(AllTrim(oGet:GetText()), "QQ", "Esc left what was typed")
   CHECKEQ(FOCUSED(), oGet:hWnd, "and the field keeps the focus")
   CHECKEQ(oVx:cBrwPagGet, "", "no key stays from the earlier lookup")
   oDlg:End()
RETURN NIL

FUNCTION DoubleClick(nRow)
   LOCAL oBrw, nY
   IF !LookupShown()
      LATER({|| DoubleClick(nRow)}, 30)
      RETURN NIL
   ENDIF
   oBrw := oVx:oBrw
   nY := oBrw:HeaderHeight() + Int((nRow - 0.5) * oBrw:nRowHeight)
   CLICK(oBrw:hWnd, 30, nY)
   CLICK(oBrw:hWnd, 30, nY, .T.)
RETURN NIL

FUNCTION CancelLookup()
   IF !LookupShown()
      LATER({|| CancelLookup()}, 30)
      RETURN NIL
   ENDIF
   KEY(27)
RETURN NIL

FUNCTION Placeholder()
   LOCAL oLook
   IF !LookupShown()
      LATER({|| Placeholder()}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   CHECKEQ(Len(oLook:aData), 2, "two placeholder rows")
   CHECKEQ(oLook:aData[1][1], "Código", "holding the headers")
   CHECKEQ(oLook:nPages, 0, "no pages")
   CHECKEQ(Eval(oVx:oBrw:aCols[4]:bStrData), "Habitantes", "a header under a picture shows as it is")
   KEY(13)
   PUMP()
   CHECK(ISWINDOW(oLook:oDlg:hWnd), "Enter on a placeholder row chooses nothing")
   SCREENSHOT(oLook:oDlg:hWnd, "paged_lookup_empty.png")
   KEY(27)
RETURN NIL

FUNCTION ChooseSecond()
   LOCAL oLook
   IF !LookupShown()
      LATER({|| ChooseSecond()}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   CHECKEQ(AllTrim(oLook:aData[2][1]), "C Cerrada", "the option's text is shown")
   CHECK(" GROUP BY pro_estado " $ oVx:cSqlBrw, "grouped: " + oVx:cSqlBrw)
   CHECKEQ(oLook:nPages, 1, "the groups are counted")
   KEY(40)
   KEY(13)
RETURN NIL

FUNCTION Conditions(cWhere, nRows)
   LOCAL oLook
   IF !LookupShown()
      LATER({|| Conditions(cWhere, nRows)}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   CHECK(" " + cWhere + "  ORDER BY" $ oVx:cSqlBrw, "one well-formed WHERE: " + oVx:cSqlBrw)
   CHECKEQ(oLook:nPages, IIf(nRows > 13, 2, 1), "the count under the same filter")
   ClickBar(oLook, 8)
   IF nRows > 13
      CHECKEQ(Len(oLook:aData), nRows - 13, "the second page under the same filter")
      CHECK("WHERE (" + cWhere + ") AND pro_codigo>'" $ oVx:cSqlBrw, "the key window joins it: " + oVx:cSqlBrw)
   ELSE
      CHECKEQ(Len(oLook:aData), nRows, "one page")
   ENDIF
   KEY(27)
RETURN NIL

FUNCTION Joined()
   LOCAL oLook
   IF !LookupShown()
      LATER({|| Joined()}, 30)
      RETURN NIL
   ENDIF
   oLook := oVx:oVxBrw
   CHECK("INNER  JOIN REGIONES ON PROVINCIAS.PRO_REGION=REGIONES.REG_CODIGO" $ oVx:cSqlBrw, "the dictionary's join: " + oVx:cSqlBrw)
   CHECKEQ(oVx:oBrw:aCols[5]:cHeader, "Región", "the joined column")
   oVx:oBrw:GoTop()
   CHECKEQ(AllTrim(Eval(oVx:oBrw:aCols[5]:bStrData)), "Norte", "shows the joined table's value")
   KEY(27)
RETURN NIL

#include "../../forms/cases/common.ch"
#include "lookup_common.ch"
