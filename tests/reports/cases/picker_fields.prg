// The fields step over the dictionary of two tables: the lists built from the dictionary and
// the report, rows moved with the buttons (insertion after the current row, wrap-around moves,
// a removed field going back to its own table), the alias edited in place, the table's field
// list, and where each bar button leads.
#define VK_RETURN 13
#define VK_ESCAPE 27
#define VK_DOWN   40

FUNCTION Main()
   OpenCompany()
   Dictionary()
   Uniques()
   Lists()
   Chain()
   Lookup()
RETURN NIL

FUNCTION Uniques()
   LOCAL oPicker := TREPSELECT(), a, n
   LOCAL aRows := {FieldRow("A", "C", "T1", ""), FieldRow("B ", "C", "T1", ""), FieldRow("A", "C", "T2", "")}

   a := {{{}, aRows}, {{FieldRow("A", "C", " T1", "")}, {aRows[2], aRows[3]}}, {{FieldRow("B", "N", "T1", ""), FieldRow("A", "C", "T2 ", "")}, {aRows[1]}}}
   FOR n := 1 TO Len(a)
      CHECKEQ(oPicker:Unique(aRows, a[n][1], 1, 4), a[n][2], "Unique, case " + LTrim(Str(n)))
   NEXT
RETURN NIL

// The report has chosen the name already (its description stale): it is not offered on the
// left, and its description comes from the dictionary.
FUNCTION Lists()
   LOCAL oRep := Report("L1"), oPicker := TREPSELECT()

   oRep:aSelect := {FieldRow("CLI_NOMBRE", "C", "CLIENTES", "viejo")}
   oVx:aCalls := {}
   oVx:oRep := oRep
   oVx:oPicker := oPicker
   LATER({|| ListSteps(oVx:oPicker)}, 300)
   oPicker:New(oRep)
   CHECKEQ(Names(oRep:aSelect), {"CLI_CODIGO", "CLI_ALTA", "PED_SERIE", "CLI_NOMBRE"}, "Aceptar keeps the right list, in its order")
   CHECKEQ(oRep:aSelect[1][3], "CODIGO", "... with the alias edited")
   CHECKEQ(oVx:aCalls, {"REPDEPURA", "REPDEPURA"}, "REPDEPURA runs before the step and after it; Aceptar opens no other step")
RETURN NIL

FUNCTION ListSteps(oPicker)
   LOCAL oRep := oVx:oRep, hDlg := ACTIVEWINDOW(), oA, oB, cName, n


   oA := oPicker:oBrwA
   oB := oPicker:oBrwB
   CHECKEQ(WINDOWTEXT(hDlg), "SELECT [REPORTE:L1]", "the dialog's title")
   CHECKEQ({oPicker:aTablas, oPicker:cTable, oPicker:nTable}, {{"Clientes", "Pedidos"}, "CLIENTES", 4}, "the combo lists the report's tables")
   CHECKEQ(Names(oA:aArrayData), {"CLI_ACTIVO", "CLI_ALTA", "CLI_CODIGO", "CLI_LIMITE"}, "the left list: the table's fields but the chosen one")
   CHECKEQ(oB:aArrayData, {FieldRow("CLI_NOMBRE", "C", "CLIENTES", "Nombre del cliente")}, "the chosen row's description refreshed")
   CHECKEQ({oA:aCols[1]:cHeader, oA:aCols[2]:cHeader, oA:aCols[3]:cHeader, oA:nFreeze}, {"Campo", "Tabla", "Tipo", 2}, "the left grid's columns")
   CHECKEQ(IsEnabled(" <- Quitar "), .T., "removing is enabled while a row is chosen")
   SCREENSHOT(hDlg, "picker_fields_start.png")

   // Two more rows, then one added while the second of three is current: it goes third.
   oA:nArrayAt := 3 // CLI_CODIGO
   CHECK(Button(" Agregar -> "), "Agregar")
   CHECKEQ(Names(oB:aArrayData), {"CLI_NOMBRE", "CLI_CODIGO"}, "added after the current right row")
   CHECKEQ(Names(oA:aArrayData), {"CLI_ACTIVO", "CLI_ALTA", "CLI_LIMITE"}, "... and gone from the left")
   oA:nArrayAt := 2 // CLI_ALTA
   Button(" Agregar -> ")
   oB:nArrayAt := 2
   oA:nArrayAt := 1
   Button(" Agregar -> ")
   CHECKEQ(Names(oB:aArrayData), {"CLI_NOMBRE", "CLI_CODIGO", "CLI_ACTIVO", "CLI_ALTA"}, "added while the second of three is current: third")
   CHECKEQ(oB:nArrayAt, 3, "... and current")

   // Up from the first row wraps to the end; down from the last to the top.
   oB:nArrayAt := 1
   Button("Subir Campo")
   CHECKEQ({Names(oB:aArrayData), oB:nArrayAt}, {{"CLI_CODIGO", "CLI_ACTIVO", "CLI_ALTA", "CLI_NOMBRE"}, 4}, "the first row moved up goes last")
   Button("Bajar Campo")
   CHECKEQ({Names(oB:aArrayData), oB:nArrayAt}, {{"CLI_NOMBRE", "CLI_CODIGO", "CLI_ACTIVO", "CLI_ALTA"}, 1}, "the last moved down comes first")
   oB:nArrayAt := 2
   Button("Bajar Campo")
   CHECKEQ(Names(oB:aArrayData), {"CLI_NOMBRE", "CLI_ACTIVO", "CLI_CODIGO", "CLI_ALTA"}, "a middle row swaps with the next")

   // A field of the orders, then the clients shown again: removing the order's field shows
   // the orders and puts it back in name order.
   oPicker:ChangeTable(2)
   CHECKEQ({oPicker:cTable, Names(oA:aArrayData)}, {"PEDIDOS", {"PED_NUMERO", "PED_SERIE", "PED_TEXTO"}}, "the orders' fields")
   oA:nArrayAt := 2
   oB:nArrayAt := 4
   Button(" Agregar -> ")
   oPicker:ChangeTable(1)
   oB:nArrayAt := 5
   CHECKEQ(oB:aArrayData[5][4], "PEDIDOS", "the order's field is chosen")
   Button(" <- Quitar ")
   CHECKEQ({oPicker:cTable, oPicker:oCbxTab:nAt, Names(oA:aArrayData)}, {"PEDIDOS", 2, {"PED_NUMERO", "PED_SERIE", "PED_TEXTO"}}, ;
           "removing a field of the other table switches the combo to it, the list in name order")
   CHECKEQ(oA:aArrayData[oA:nArrayAt][1], "PED_SERIE", "... the removed field current")
   // All of a table's fields, then none; then the orders' series again.
   Button("  Todos >> ")
   CHECKEQ({oA:aArrayData, IsEnabled(" Agregar -> "), Len(oB:aArrayData)}, {{{"", "", "", "", ""}}, .F., 7}, ;
           "Todos moves every field of the table; the left list keeps a placeholder and adding is disabled")
   Button(" << Todos  ")
   CHECKEQ({oB:aArrayData, IsEnabled(" <- Quitar "), Len(oA:aArrayData), Len(oPicker:aTodos[1][2])}, {{{"", "", "", "", ""}}, .F., 3, 5}, ;
           "<< Todos empties the right list and gives every table its fields back")
   Button(" <- Quitar ")
   CHECKEQ(oB:aArrayData, {{"", "", "", "", ""}}, "removing from the placeholder does nothing")
   oPicker:ChangeTable(1)
   FOR n := 1 TO 2
      cName := {"CLI_CODIGO", "CLI_ALTA"}[n]
      oA:nArrayAt := AScan(oA:aArrayData, {|a| a[1] == cName})
      oB:nArrayAt := Len(oB:aArrayData)
      Button(" Agregar -> ")
   NEXT
   CHECKEQ(Names(oB:aArrayData), {"CLI_CODIGO", "CLI_ALTA"}, "an empty right list takes the first row in place of its placeholder")
   oPicker:ChangeTable(2)
   oA:nArrayAt := 2
   oB:nArrayAt := 2
   Button(" Agregar -> ")
   oPicker:ChangeTable(1)
   oA:nArrayAt := AScan(oA:aArrayData, {|a| a[1] == "CLI_NOMBRE"})
   oB:nArrayAt := 3
   oA:SetFocus()
   PUMP()
   CLICK(oA:hWnd, 30, oA:HeaderHeight() + 5, .T.)
   PUMP()
   CHECKEQ(Names(oB:aArrayData), {"CLI_CODIGO", "CLI_ALTA", "PED_SERIE", "CLI_NOMBRE"}, "a double-click on the left grid adds too")
   CHECKEQ(WINDOWTEXT(oPicker:oSayCampo:hWnd), "L" + Chr(237) + "mite", "the label shows the current left row's description")

   // The alias is edited in place; Escape keeps the old one.
   oB:SetFocus()
   oB:nArrayAt := 1
   oB:Refresh()
   oB:SelectCol(4)
   PUMP()
   Press({VK_RETURN})
   TYPE("CODIGO")
   Press({VK_RETURN})
   CHECKEQ(oB:aArrayData[1][3], "CODIGO", "the alias edited in place")
   oB:nArrayAt := 2
   Press({VK_RETURN})
   TYPE("XX")
   Press({VK_ESCAPE})
   CHECKEQ(oB:aArrayData[2][3], "CLI_ALTA", "Escape keeps the alias")

   // The table's fields, and the check boxes.
   oA:nArrayAt := 2
   LATER({|| FieldList()}, 300)
   CHECK(Button("Campos"), "the Campos button")
   CHECKEQ(oA:aArrayData[oA:nArrayAt][1], "CLI_ACTIVO", "a double-click in the field list finds that field on the left")
   // (the field list gave the focus back; the picker's dialog is named from here on)
   CHECKEQ({IsEnabled("Sum", hDlg), oRep:lGroupBy}, {.F., .F.}, "Sum waits for Group By")
   Button("Group By", hDlg)
   CHECKEQ({IsEnabled("Sum", hDlg), oRep:lGroupBy}, {.T., .T.}, "... enabled once Group By is checked")
   Button("Group By", hDlg)
   SCREENSHOT(hDlg, "picker_fields_chosen.png")
   CHECK(Button("Aceptar", hDlg), "the Aceptar button")
RETURN NIL

// The field list's grid has the focus; a double-click on its first row (CLI_ACTIVO).
FUNCTION FieldList()
   LOCAL hDlg := ACTIVEWINDOW()
   CHECKEQ(WINDOWTEXT(hDlg), "Campos de la Tabla: Clientes", "the field list's title")
   SCREENSHOT(hDlg, "picker_fields_list.png")
   CLICK(FOCUSED(), 30, 34, .T.)
   PUMP()
RETURN NIL

// Each bar button of the fields step: whether the right list is kept, and the step it opens
// ("" for none); the next step is closed at once with its own "Cerrar".
FUNCTION Chain()
   LOCAL a := {{"Regresar", .T., "Relaci" + Chr(243) + "n Entre Tablas [REPORTE C1]"}, {"Seguir", .T., " ORDER BY [REPORTE:C1]"}, ;
               {"Aceptar", .T., ""}, {"Cerrar", .F., ""}}, n, oRep, oPicker

   FOR n := 1 TO Len(a)
      oRep := Report("C1")
      oRep:aSelect := {}
      oPicker := TREPSELECT()
      oVx:cSeen := ""
      oVx:aStep := a[n]
      LATER({|| ChainSteps(oVx:aStep)}, 300)
      oPicker:New(oRep)
      CHECKEQ({Names(oRep:aSelect), oVx:cSeen}, {IIf(a[n][2], {"CLI_ACTIVO"}, {}), a[n][3]}, a[n][1] + ": the rows kept, the step opened")
      CHECKEQ({oPicker:lRegresar, oPicker:lSeguir, oPicker:lAceptar, oPicker:lCerrar}, ;
              {n == 1, n == 2, n == 3, n == 4}, a[n][1] + ": how the dialog ended")
   NEXT
RETURN NIL

FUNCTION ChainSteps(aStep)
   Button(" Agregar -> ")
   IF !Empty(aStep[3])
      LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), Button("Cerrar")}, 300)
   ENDIF
   Button(aStep[1])
RETURN NIL

// The field lookup of an expression: the chosen field replaces an empty get's text or follows
// the operator, padded to the get's length; the description get takes the field's description.
FUNCTION Lookup()
   LOCAL oRep := Report("E1"), oDlg, oGet, oDescri, cExp := Space(40), cDescri := Space(30)

   oRep:aSelect := {{"CLI_NOMBRE", "C", "NOMBRE", "CLIENTES", "x"}, {"PED_SERIE", "C", "PED_SERIE", "PEDIDOS", "y"}}
   CHECKEQ(SELSELTAB(oRep), {{"NOMBRE", "C", "CLI_NOMBRE", "Clientes", "Nombre del cliente"}, {"PED_SERIE", "C", "PED_SERIE", "Pedidos", "Serie"}}, ;
           "the lookup's rows: query name, type, field, the table's and the field's descriptions")
   oDlg := TDialog():New(0, 0, 10, 50, "Expresiones")
   oGet := TGet():New(10, 10, {|u| IIf(u == NIL, cExp, cExp := u)}, oDlg, 300, 20, , , , , , , , .T.)
   oDescri := TGet():New(40, 10, {|u| IIf(u == NIL, cDescri, cDescri := u)}, oDlg, 300, 20, , , , , , , , .T.)
   oVx:aGets := {oRep, oGet, oDescri}
   oDlg:Activate(, , , .T., , , {|| LATER({|| LookupSteps(oVx:aGets), oDlg:End()}, 200)})
   CHECKEQ({cExp, cDescri}, {PadR("oCursor:NOMBRE+oCursor:PED_SERIE", 40), PadR("Serie", 30)}, "the second pick follows the operator")
RETURN NIL

FUNCTION LookupSteps(aGets)
   LOCAL oRep := aGets[1], oGet := aGets[2], oDescri := aGets[3], lOk

   LATER({|| SCREENSHOT(ACTIVEWINDOW(), "picker_lookup.png"), oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), Button("Aceptar")}, 300)
   lOk := SELSELECT(oRep, oGet, .F., "+", oDescri)
   CHECKEQ({lOk, oVx:cSeen, oGet:VarGet()}, {.T., "Campos del Query [SELECT] ", PadR("oCursor:NOMBRE", 40)}, "the first pick replaces the empty text")
   LATER({|| KEY(VK_DOWN), PUMP(), Button("Aceptar")}, 300)
   SELSELECT(oRep, oGet, .F., "+", oDescri)
   LATER({|| Button("Salir")}, 300)
   CHECKEQ(SELSELECT(oRep, oGet, .F., "+"), .F., "Salir writes nothing")
RETURN NIL

#include "picker_common.ch"
