// What the server refuses leaves the quick editor where it was: an appended row whose key is
// taken says why and stays in edit with no SAVE hook, and a unit that order lines refer to is not deleted,
// runs no DELETE hook and stays in the grid. A row whose key changed is shown again after its save.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oFrame
   OpenUnits()
   MemoWrit("FORMS\UNIKEY.BRW", ;
      "VXXBASE:=QKEY" + CRLF + "SAVE:=SAVE" + CRLF + "DELETE:=DELETE" + CRLF + ;
      "UNI_CODIGO.EDITTYPE:=1" + CRLF + "UNI_NOMBRE.EDITTYPE:=1" + CRLF)
   WriteScript("QKEY", {"FUNCTION Main()", "RETURN NIL", ;
      "FUNCTION SAVE(oQ)", "   AAdd(oVx:aRan, 'SAVE ' + AllTrim(oQ:UNI_CODIGO))", "RETURN .T.", ;
      "FUNCTION DELETE(oQ)", "   AAdd(oVx:aRan, 'DELETE ' + UNI_CODIGO)", "RETURN .T."})
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Exercise()
   LOCAL oQ := QUICKBRW("SELECT * FROM unidades ORDER BY uni_codigo", "UNIKEY"), nBoxes
   PUMP()
   CHECKEQ(oQ:oWnd:cCaption, " Edición de Tabla unidades", "the title defaults to the table's")

   // A duplicate key: the server refuses the insert.
   oQ:Append()
   PUMP()
   TypeCell("CJ")
   BOXANSWER(1)
   TypeCell("Otra caja")
   CHECKEQ({LASTBOX()[2], "Duplicate entry 'CJ'" $ LASTBOX()[1]}, {"Incluir Registro", .T.}, "a refused insert says why")
   CHECKEQ(oVx:aRan, {}, "a refused insert runs no SAVE hook")
   CHECKEQ({oQ:nOption, Len(oQ:oBrw:aArrayData), RowText(ATail(oQ:oBrw:aArrayData))}, {1, 4, "CJ|Otra caja||0.00"}, ;
           "the row stays in edit as typed")
   CHECKEQ(ServerRows("SELECT * FROM unidades WHERE uni_codigo = 'CJ'"), {"CJ|Caja|N|12.00"}, "the server keeps its row")
   // Put right, the same row saves.
   oQ:oBrw:SelectCol(1)
   KEY(13)
   TYPE("PQ")
   KEY(13)
   PUMP()
   TypeCell("Paquete")
   CHECKEQ(ServerRows("SELECT uni_nombre FROM unidades WHERE uni_codigo IN ('CJ', 'PQ') ORDER BY uni_codigo"), {"Caja", "Paquete"}, ;
           "corrected, the row is inserted once")
   CHECKEQ(oVx:aRan, {"SAVE PQ"}, "and its hook runs")
   oQ:Cancel()
   PUMP()

   // A unit that lines refer to.
   oVx:aRan := {}
   oQ:oBrw:nArrayAt := AScan(oQ:oBrw:aArrayData, {|a| a[1] == "KG"})
   oQ:oBrw:Refresh()
   BOXANSWER(6)
   BOXANSWER(1)
   CHECK(!oQ:Delete(), "the server refuses the delete")
   CHECKEQ({LASTBOX()[2], oVx:aRan}, {"Registro no pudo ser Borrado", {}}, "the refusal is shown, and no DELETE hook runs")
   CHECKEQ(ServerRows("SELECT uni_codigo FROM unidades ORDER BY uni_codigo"), {"CJ", "KG", "PQ", "UD"}, "nothing deleted")
   CHECKEQ(GridRows(oQ)[2], "KG|Kilogramo|S|1.00", "the grid keeps the row")
   CHECKEQ(oQ:oBrw:aArrayData[oQ:oBrw:nArrayAt][1], "KG", "where it was")

   // The key changes: the saved row is found again, wherever it sorts now.
   oVx:aRan := {}
   oQ:oBrw:nArrayAt := AScan(oQ:oBrw:aArrayData, {|a| a[1] == "CJ"})
   oQ:oBrw:Refresh()
   oQ:ActivateGets()
   KEY(13)
   TYPE("ZC")
   KEY(13)
   PUMP()
   TypeCell("Caja grande")
   CHECKEQ(ServerRows("SELECT uni_codigo FROM unidades ORDER BY uni_codigo"), {"KG", "PQ", "UD", "ZC"}, "the key changed on the server")
   CHECKEQ({oQ:nOption, RowText(oQ:oBrw:aArrayData[oQ:oBrw:nArrayAt])}, {0, "ZC|Caja grande|N|12.00"}, "the grid shows the saved row")
   oQ:Close()
RETURN NIL

#include "units.ch"
#include "../../forms/cases/common.ch"
