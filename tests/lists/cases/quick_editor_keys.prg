// The quick editor's key and its refusals, by keys and clicks. A key taken from the first field
// that several rows share is refused for a modify and for a delete, and the user is told so; a
// key that names one row still works. A modify or a delete that the server refuses says why and
// leaves the row. A header click while a row is edited sorts nothing. Each editor reads its own
// definition, whatever was loaded after it. As a picker for an entry field, each pick adds to the
// field and the editor stays open; without a form to fill it says so.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame
   OpenUnits()
   OpenShared()
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| SharedKey(), Refusals(), SortWhileEditing(), OwnDefinition(), Picker(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// A table whose first field repeats and which has no key of its own on the server.
FUNCTION OpenShared()
   LOCAL oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("INSERT INTO cfgdb.VXTABLAS VALUES ('0030', 'GRUPOS', '<', '01', 'GRU_ITEM', 'Grupos', 'Grupo', 0)")
   oKit:Execute("CREATE TABLE empdb.grupos (gru_grupo CHAR(2), gru_item CHAR(4), gru_valor INT)")
   oKit:Execute("INSERT INTO empdb.grupos VALUES ('A', 'a1', 1), ('A', 'a2', 2), ('B', 'b3', 3)")
   oKit:End()
   MemoWrit("FORMS\GRUPOS.BRW", ;
      "BTN01_BMP:=borrar" + CRLF + "BTN01_ACTION:=oQuickBrw:Delete()" + CRLF + "BTN01_TOOLTIP:=Borrar" + CRLF + ;
      "GRU_GRUPO.EDITTYPE:=1" + CRLF + "GRU_ITEM.EDITTYPE:=1" + CRLF + "GRU_VALOR.EDITTYPE:=1" + CRLF)
RETURN NIL

FUNCTION SharedKey()
   LOCAL oQ := QUICKBRW("SELECT * FROM grupos ORDER BY gru_item", "GRUPOS"), aAll
   PUMP()
   aAll := ServerRows("SELECT * FROM grupos ORDER BY gru_item")
   CHECKEQ(oQ:oTable:cPrimary, "GRU_GRUPO", "without PRIMARYKEY the key is the first field")

   // Modifying the first A row: its key names both A rows, so nothing is written.
   oQ:oBrw:SetFocus()
   KEY(13)
   PUMP()
   CHECKEQ(oQ:nOption, 3, "Enter modifies the row")
   TypeCell("A")
   TypeCell("zz")
   BOXANSWER(1)
   TypeCell("9")
   CHECK("La clave A corresponde a 2 registros de grupos; no se modifica ninguno" $ LASTBOX()[1], "the user is told why")
   CHECKEQ(ServerRows("SELECT * FROM grupos ORDER BY gru_item"), aAll, "no row changed")
   CHECKEQ({oQ:nOption, GridRows(oQ)[1]}, {3, "A|zz|9"}, "the row stays in edit as typed")
   KEY(27)
   PUMP()
   oQ:Cancel(.T.)
   PUMP()
   CHECKEQ({oQ:nOption, GridRows(oQ)[1]}, {0, "A|a1|1"}, "cancelled, the row is as it was")

   // Deleting the second A row by the bar's button: refused before the question.
   KEY(40)
   PUMP()
   CHECKEQ(oQ:oBrw:nArrayAt, 2, "the arrow reaches the second row")
   BOXANSWER(1)
   CLICK(oQ:aBtns[1]:hWnd, 5, 5)
   PUMP()
   CHECK("La clave A corresponde a 2 registros de grupos; no se borra ninguno" $ LASTBOX()[1], "the delete is refused")
   CHECKEQ(ServerRows("SELECT * FROM grupos ORDER BY gru_item"), aAll, "nothing deleted")

   // B names one row: it is asked about and deleted.
   KEY(40)
   PUMP()
   BOXANSWER(6)
   CLICK(oQ:aBtns[1]:hWnd, 5, 5)
   PUMP()
   CHECKEQ(LASTBOX()[1], "Registro : B", "a key of one row is asked about")
   CHECKEQ(ServerRows("SELECT * FROM grupos ORDER BY gru_item"), {"A|a1|1", "A|a2|2"}, "and only that row goes")
   CHECKEQ(GridRows(oQ), {"A|a1|1", "A|a2|2"}, "the grid follows")
   oQ:Close()
   PUMP()
RETURN NIL

// The server refuses a modify (the code is taken) and a delete (order lines refer to the unit).
FUNCTION Refusals()
   LOCAL oQ
   MemoWrit("FORMS\UNIDEL.BRW", ;
      "VXXBASE:=QDEL" + CRLF + "SAVE:=SAVE" + CRLF + "DELETE:=DELETE" + CRLF + ;
      "BTN01_BMP:=borrar" + CRLF + "BTN01_ACTION:=oQuickBrw:Delete()" + CRLF + "BTN01_TOOLTIP:=Borrar" + CRLF + ;
      "UNI_CODIGO.EDITTYPE:=1" + CRLF + "UNI_NOMBRE.EDITTYPE:=1" + CRLF)
   WriteScript("QDEL", {"FUNCTION Main()", "RETURN NIL", ;
      "FUNCTION SAVE(oQ)", "   AAdd(oVx:aRan, 'SAVE')", "RETURN .T.", ;
      "FUNCTION DELETE(oQ)", "   AAdd(oVx:aRan, 'DELETE')", "RETURN .T."})
   oVx:aRan := {}
   oQ := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "UNIDEL")
   PUMP()
   oQ:oBrw:SetFocus()
   KEY(40)
   KEY(40)
   PUMP()
   CHECKEQ(GridRows(oQ)[oQ:oBrw:nArrayAt], "UD|Unidad|N|1.00", "on UD")
   KEY(13)
   PUMP()
   TypeCell("CJ")
   BOXANSWER(1)
   TypeCell("Otra caja")
   CHECKEQ({LASTBOX()[2], "Duplicate entry 'CJ'" $ LASTBOX()[1]}, {"Modificar Registro", .T.}, "a refused modify says why")
   CHECKEQ({oQ:nOption, oVx:aRan}, {3, {}}, "the row stays in edit and no SAVE hook runs")
   CHECKEQ(ServerRows("SELECT uni_codigo, uni_nombre FROM unidades ORDER BY uni_codigo"), ;
           {"CJ|Caja", "KG|Kilogramo", "UD|Unidad"}, "the server keeps its rows")
   KEY(27)
   PUMP()
   oQ:Cancel(.T.)
   PUMP()
   CHECKEQ(GridRows(oQ)[oQ:oBrw:nArrayAt], "UD|Unidad|N|1.00", "cancelled, UD is back")
   KEY(38)
   PUMP()
   CHECKEQ(GridRows(oQ)[oQ:oBrw:nArrayAt], "KG|Kilogramo|S|1.00", "on KG")
   BOXANSWER(6)
   BOXANSWER(1)
   CLICK(oQ:aBtns[1]:hWnd, 5, 5)
   PUMP()
   CHECKEQ({LASTBOX()[2], oVx:aRan}, {"Registro no pudo ser Borrado", {}}, "a refused delete by the button says so and runs no hook")
   CHECKEQ(ServerRows("SELECT uni_codigo, uni_nombre FROM unidades ORDER BY uni_codigo"), ;
           {"CJ|Caja", "KG|Kilogramo", "UD|Unidad"}, "nothing deleted, nor any other row")
   CHECKEQ(GridRows(oQ)[oQ:oBrw:nArrayAt], "KG|Kilogramo|S|1.00", "the grid keeps the row")
   oQ:Close()
   PUMP()
RETURN NIL

// A header click while a row is appended sorts nothing; cancelling then drops only the blank row.
FUNCTION SortWhileEditing()
   LOCAL oQ := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "UNIDEL"), aBefore
   PUMP()
   aBefore := GridRows(oQ)
   oQ:Append()
   PUMP()
   CLICK(oQ:oBrw:hWnd, Int(oQ:oBrw:aCols[1]:nWidth / 2), 8)
   PUMP()
   CHECKEQ({oQ:nOption, oQ:oBrw:aCols[1]:cOrder}, {1, "A"}, "the click changed no order while appending")
   oQ:Cancel(.T.)
   PUMP()
   CHECKEQ(GridRows(oQ), aBefore, "cancelled, the rows are the server's")
   CLICK(oQ:oBrw:hWnd, Int(oQ:oBrw:aCols[1]:nWidth / 2), 8)
   PUMP()
   CHECKEQ({oQ:oBrw:aCols[1]:cOrder, GridRows(oQ)[1]}, {"D", "UD|Unidad|N|1.00"}, "while browsing the click sorts")
   oQ:Close()
   PUMP()
RETURN NIL

// An editor keeps its columns and buttons after another definition was loaded.
FUNCTION OwnDefinition()
   LOCAL oQ, oOther, oBar
   MemoWrit("FORMS\UNIDOS.BRW", "[FIELDS]" + CRLF + "UNI_NOMBRE.TITLE:=Nombre" + CRLF + ;
      "BTN01_BMP:=uno" + CRLF + "BTN01_TOOLTIP:=Uno" + CRLF + "BTN02_BMP:=dos" + CRLF + "BTN02_TOOLTIP:=Dos" + CRLF)
   MemoWrit("FORMS\OTRO.BRW", "UNI_CODIGO.TITLE:=Otro" + CRLF + "BTN01_BMP:=tres" + CRLF + "BTN01_TOOLTIP:=Tres" + CRLF)
   oQ := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "UNIDOS")
   PUMP()
   oOther := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "OTRO")
   PUMP()
   INIGETLBX("TITLE:=Ajeno" + CRLF, "AJENO.LBX")
   oQ:SetBar(oQ:oWnd, @oBar)
   CHECKEQ({Len(oQ:aBtns), oQ:aBtns[1]:cToolTip, oQ:aBtns[2]:cToolTip}, {2, "Uno", "Dos"}, "SetBar builds the editor's own buttons")
   oQ:IniFields()
   CHECKEQ({Len(oQ:oBrw:aCols), oQ:oBrw:aCols[1]:cHeader}, {1, "Nombre"}, "IniFields keeps the editor's own columns")
   CHECKEQ(oOther:oBrw:aCols[1]:cHeader, "Otro", "the other editor has its own")
   oOther:Close()
   oQ:Close()
   PUMP()
RETURN NIL

// A picker for an entry field of an edit form: Enter and a double click each add a code, with the
// prefix before and the suffix after, and the editor stays open.
FUNCTION Picker(oFrame)
   LOCAL oQ, oChild, oGet, cText := Space(20), oForm
   oChild := TMdiChild():New(300, 500, 400, 800, "Destino", oFrame, , , , , , .T.)
   oGet := TGet():New(20, 20, {|u| IIf(u == NIL, cText, cText := u)}, oChild, 200, 24, , , , , , , , .T.)
   oChild:Activate()
   PUMP()
   oForm := VXEDIT():New("Destino", NIL, "oFrmDestino")
   oQ := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "UNIDEL")
   PUMP()
   oQ:SetRequest(oForm, "UNI_CODIGO", {"-", "/"}, oGet)
   oQ:oBrw:SetFocus()
   KEY(13)
   PUMP()
   CHECKEQ({ISWINDOW(oQ:oWnd:hWnd), AllTrim(cText), FOCUSED() == oGet:hWnd}, {.T., "-CJ/", .T.}, ;
           "Enter picks the row into the field, which takes the focus; the editor stays")
   oQ:oBrw:SetFocus()
   KEY(40)
   PUMP()
   CLICK(oQ:oBrw:hWnd, 10, oQ:oBrw:FirstRow() + oQ:oBrw:nRowSel * oQ:oBrw:nRowHeight - 4, .T.)
   PUMP()
   CHECKEQ({oQ:oBrw:nArrayAt, AllTrim(cText)}, {2, "-CJ/-KG/"}, "a double click adds the next pick")
   CHECKEQ(oQ:nOption, 0, "picking edits nothing")
   oQ:Close()
   oChild:End()
   PUMP()

   // Without a form to fill, a pick says so.
   oQ := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "UNIDEL")
   PUMP()
   oQ:SetRequest(NIL, "UNI_CODIGO")
   oQ:oBrw:SetFocus()
   BOXANSWER(1)
   KEY(13)
   PUMP()
   CHECKEQ({LASTBOX()[1], oQ:nOption}, {"Implantar SetRequest()", 0}, "a picker without a target warns and edits nothing")
   oQ:Close()
   PUMP()
RETURN NIL

#include "units.ch"
#include "../../forms/cases/common.ch"
