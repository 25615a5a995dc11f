// How the quick editor lays itself out from its definition: a [FIELDS] section with titles for
// two fields gives exactly those two columns (and a save still writes the others as they were),
// an empty query opens on one blank row ready for typing, a missing file is made from the default
// one, no file at all makes every field editable, and a named editor adds its items to the
// window's system menu.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame
   OpenUnits()
   MemoWrit("FORMS\DOSCAMPOS.BRW", "[FIELDS]" + CRLF + "UNI_CODIGO.TITLE:=Código" + CRLF + ;
            "UNI_FACTOR.TITLE:=Factor" + CRLF + "UNI_FACTOR.EDITTYPE:=1" + CRLF + "UNI_NOMBRE.EDITTYPE:=1" + CRLF)
   WriteScript("LBXEDITLBX", {"FUNCTION Main(cFile)", "   AAdd(oVx:aRan, cFile)", "RETURN .T."})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| TwoFields(), EmptyQuery(), DefaultFile(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION TwoFields()
   LOCAL oQ := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "DOSCAMPOS"), aPrompts := {}, hMenu, nLast := 0
   PUMP()
   CHECKEQ(Len(oQ:oBrw:aCols), 2, "two titled fields, two columns")
   CHECKEQ({oQ:oBrw:aCols[1]:cHeader, oQ:oBrw:aCols[2]:cHeader, oQ:oBrw:aCols[2]:cField}, {"Código", "Factor", "UNI_FACTOR"}, ;
           "the columns of those fields")
   CHECKEQ(oQ:aEditType, {{"UNI_CODIGO", 0, ".F.", ".T."}, {"UNI_FACTOR", 1, ".T.", ".T."}}, "their edit types and conditions")
   CHECKEQ(Len(oQ:aVars), 4, "every field still has its variable")
   SCREENSHOT(oQ:oWnd:hWnd, "quick_editor_two_fields.png")
   oQ:oBrw:SetFocus()
   KEY(13)
   PUMP()
   CHECKEQ(oQ:oBrw:nColSel, 2, "editing starts at the first editable column")
   TypeCell("3")
   CHECKEQ(ServerRows("SELECT * FROM unidades WHERE uni_codigo = 'CJ'"), {"CJ|Caja|N|3.00"}, "the fields without a column keep their values")

   // The system menu: the editor's items after the window's own, the last one chosen with the mouse.
   AEval(oQ:oWnd:oSysMenu:aItems, {|o| AAdd(aPrompts, o:cPrompt)})
   CHECKEQ(ASize(ATail2(aPrompts, 5), 5), {"", "&Grabar Tamaño         ", "&Grabar Posición (X,Y) ", "", ;
           "&Editar Parámetros de DOSCAMPOS.BRW"}, "the editor's items of the system menu")
   oQ:oWnd:oSysMenu:aItems := {}
   CHANGESYSMENU(oQ:oWnd, oQ)
   aPrompts := {}
   AEval(oQ:oWnd:oSysMenu:aItems, {|o| AAdd(aPrompts, o:cPrompt)})
   CHECKEQ(ATail2(aPrompts, 3), {"&Grabar Posición (X,Y) ", "", "&Editar Parámetros de DOSCAMPOS.BRW"}, ;
           "CHANGESYSMENU with the editor makes the editor's items")
   oQ:oWnd:SetFocus()
   PUMP()
   KEY(189, 4)
   hMenu := MENUWINDOW()
   DO WHILE hMenu != 0 .AND. MENUITEMRECT(hMenu, nLast + 1)[3] > 0
      nLast++
   ENDDO
   IF hMenu != 0
      CLICKITEM(hMenu, nLast)
   ENDIF
   PUMP()
   CHECKEQ(oVx:aRan, {"FORMS\DOSCAMPOS.BRW"}, "its last item edits the definition file")
   oQ:Close()
   PUMP()
RETURN NIL

// The last n items of an array.
FUNCTION ATail2(a, n)
   LOCAL aOut := {}, i
   FOR i := Max(1, Len(a) - n + 1) TO Len(a)
      AAdd(aOut, a[i])
   NEXT
RETURN aOut

// No file, no default: every field is editable; the empty table opens on a blank row in edit.
FUNCTION EmptyQuery()
   LOCAL oQ := QUICKBRW("SELECT * FROM vacia", "VACIA")
   PUMP()
   CHECKEQ({Len(oQ:oBrw:aArrayData), oQ:nOption, oQ:oBrw:nColSel, RowText(oQ:oBrw:aArrayData[1])}, {1, 1, 1, "||0"}, ;
           "one blank row, ready for typing")
   CHECKEQ(AScan(oQ:aEditType, {|a| a[2] != 1}), 0, "without a file every field is editable")
   CHECK(!File("FORMS\VACIA.BRW"), "no file is made without a default one")
   SCREENSHOT(oQ:oWnd:hWnd, "quick_editor_empty.png")
   TypeCell("A1")
   TypeCell("Primera")
   TypeCell("7")
   CHECKEQ(ServerRows("SELECT * FROM vacia"), {"A1|Primera|7"}, "the typed row is saved")
   CHECKEQ({oQ:nOption, Len(oQ:oBrw:aArrayData)}, {1, 2}, "and the next one is ready")
   KEY(38)
   PUMP()
   CHECKEQ({oQ:nOption, GridRows(oQ)}, {0, {"A1|Primera|7"}}, "left untouched, it goes")
   oQ:Close()
   PUMP()
RETURN NIL

// A missing file is made from the default one.
FUNCTION DefaultFile()
   LOCAL oQ
   MemoWrit("FORMS\default.Brw", "TITLE:=Tabla por omisión" + CRLF)
   oQ := QUICKBRW("SELECT * FROM unidades", "NUEVA")
   PUMP()
   CHECK(File("FORMS\NUEVA.BRW"), "the missing file is made")
   CHECKEQ(oQ:oWnd:cCaption, "Tabla por omisión", "from the default one")
   CHECKEQ(AScan(oQ:aEditType, {|a| a[2] != 0}), 0, "whose fields have no edit type")
   oQ:Close()
   PUMP()
RETURN NIL

#include "units.ch"
#include "../../forms/cases/common.ch"
