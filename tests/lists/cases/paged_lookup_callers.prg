// What the callers of a paged lookup get: the edit form's List and a grid cell name the field they
// want back, which need not be the lookup's order; a numeric key reaches the cell; the condition
// left for the chosen row binds to all of an OR; a caller's stray AND is dropped; a file without
// its table gives its message, no query and no window.
#define NL Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame

   OpenProvinces()
   MemoWrit("FORMS\NOMBRE.BRW", StrTran(ProvincesBrw(), "ORDER BY:=pro_codigo", "ORDER BY:=pro_nombre"))
   WriteScript("FRMPRO", {"FUNCTION Main()", ;
      "   LOCAL oForm := VXEDIT():New('Provincias', NIL, 'oFrmPro')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable('SELECT * FROM provincias')", ;
      "   oForm:cList := 'NOMBRE.BRW'", ;
      "   oForm:SetDefault()", ;
      "RETURN oForm", ;
      "FUNCTION LOAD(oForm)", ;
      "RETURN .T."})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| FormList(), GridCell(), Conditions(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Conditions()
   LOCAL uKey
   PRIVATE nCounted := -1

   // The definition's OR: the lookup counts its rows, and the chosen row's condition brackets it.
   MemoWrit("FORMS\CONOR.BRW", StrTran(ProvincesBrw(), "pro_activo=1", "pro_activo=1 OR pro_codigo='P004'"))
   oVx:oVxBrw := NIL
   LATER({|| EnterOn(2, 3)}, 30)
   uKey := "NONE"
   VXBRWPAG("CONOR.BRW", , @uKey)
   CHECKEQ(uKey, "P002", "the second row")
   CHECKEQ(oVx:cWhereBrw, "(pro_activo=1 OR pro_codigo='P004') AND pro_codigo='P002'", "the OR bracketed")
   CHECKEQ(COUNT("PROVINCIAS", oVx:cWhereBrw), 1, "so that it names the chosen row alone")

   // A caller's condition that begins with AND joins as a condition.
   oVx:oVxBrw := NIL
   LATER({|| EnterOn(1, 2)}, 30)
   uKey := "NONE"
   VXBRWPAG("PROVIN.BRW", , @uKey, , , "AND pro_region='SU'")
   CHECK(" WHERE pro_activo=1 AND pro_region='SU'  ORDER BY" $ MemoRead("TEMP\PROVIN.SQL"), ;
         "one well-formed WHERE: " + MemoRead("TEMP\PROVIN.SQL"))
   CHECKEQ(uKey, "P002", "the first southern row")

   // A subquery in the column list: the count reads the statement's own FROM.
   MemoWrit("FORMS\SUBCONS.BRW", StrTran(ProvincesBrw(), "ORDER BY:=", "SELECT:=pro_codigo, pro_nombre, " + ;
            "(SELECT reg_nombre FROM regiones WHERE reg_codigo=pro_region) AS region, pro_estado, pro_habit" + NL + ;
            "ORDER BY:="))
   oVx:oVxBrw := NIL
   LATER({|| Counted()}, 30)
   VXBRWPAG("SUBCONS.BRW", , "NONE")
   CHECKEQ(nCounted, 3, "three pages counted under a subquery")

   // No table: the message, false, no query and no window.
   MemoWrit("FORMS\SINTABLA.BRW", "TITLE:=Sin tabla" + NL + "ORDER BY:=pro_codigo" + NL + "LIMIT:=13" + NL + ;
            "COL01_HEADER:=Código" + NL + "COL01_FIELD:=pro_codigo" + NL)
   BOXANSWER(1)
   uKey := "P001"
   CHECK(!VXBRWPAG("SINTABLA.BRW", , @uKey), "a file without its table answers false")
   CHECK("SINTABLA.BRW no indica su tabla" $ LASTBOX()[1], "its message names the file: " + LASTBOX()[1])
   CHECK(!File("TEMP\SINTABLA.SQL") .AND. !File("TEMP\SINTABLA_COUNT.SQL"), "no query was sent")
   CHECKEQ(Len(CHILDREN(0)), 0, "and no window is left behind")
RETURN NIL

// The edit form's List through a lookup ordered by name: the row chosen gives the form's key.
FUNCTION FormList()
   LOCAL oForm := EJECUTAR("FRMPRO"), uKey
   PUMP()
   oVx:oVxBrw := NIL
   LATER({|| EnterOn(3, 2)}, 30)
   uKey := oForm:List()
   PUMP()
   CHECKEQ(uKey, "P003", "List gives the code of the row chosen by name")
   CHECKEQ(AllTrim(oForm:PRO_CODIGO), "P003", "the form shows that row")
   CHECKEQ(oForm:oTable:RecCount(), 1, "read by its key")
   oForm:oWnd:End()
   PUMP()
RETURN NIL

// A grid cell of a numeric column takes the number that a lookup by inhabitants chose.
FUNCTION GridCell()
   LOCAL oDlg, oBrw, aRows := {{1, "a"}, {2, "b"}}, uKey
   MemoWrit("FORMS\HABIT.BRW", StrTran(ProvincesBrw(), "ORDER BY:=pro_codigo", "ORDER BY:=pro_habit"))
   oDlg := TDialog():New(0, 0, 320, 520, "Rejilla", , , , , , , , , .T.)
   oBrw := TXBrowse():New(oDlg)
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:SetArray(aRows, .T.)
   oBrw:aCols[1]:nEditType(1)
   oBrw:CreateFromCode()
   oDlg:Activate(, , , , , .F.)
   PUMP()
   oVx:oVxBrw := NIL
   LATER({|| EnterOn(3, 2)}, 30)
   uKey := 0
   VXBRWPAG("HABIT.BRW", NIL, @uKey, "pro_habit", .T.)
   CHECKEQ(uKey, 3000, "the lookup gives the stored number")
   CHECKEQ(oVx:cBrwPagGet, 3000, "and leaves it for the cell")
   EDITGETKEYDOWN(oBrw:aCols[1], 13)
   CHECKEQ(oBrw:aArrayData[1][1], 3000, "the numeric key reaches the cell")
   CHECKEQ(oVx:cBrwPagGet, "", "and is taken")
   oDlg:End()
   PUMP()
RETURN NIL

FUNCTION Counted()
   IF !LookupShown()
      LATER({|| Counted()}, 30)
      RETURN NIL
   ENDIF
   PUMP()
   nCounted := oVx:oVxBrw:nPages
   KEY(27)
RETURN NIL

// Enter on the nth row of the lookup, once it stands and shows at least nRows rows.
FUNCTION EnterOn(nRow, nRows)
   LOCAL n
   IF !LookupShown()
      LATER({|| EnterOn(nRow, nRows)}, 30)
      RETURN NIL
   ENDIF
   PUMP()
   CHECK(Len(oVx:oVxBrw:aData) >= nRows, "the lookup shows its rows")
   FOR n := 2 TO nRow
      KEY(40)
   NEXT
   KEY(13)
RETURN NIL

#include "../../forms/cases/common.ch"
#include "lookup_common.ch"
