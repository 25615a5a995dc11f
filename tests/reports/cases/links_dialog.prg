// The joins of a report, over a small dictionary on the server: clients link to orders, orders to
// clients and lines, lines to orders, and the empty table to nothing. The destinations each table
// offers, the cleaning of rows, then the dialog with real keys and clicks: choosing from the
// in-place lists, a repeated join refused, a half-filled last row dropped, repeats reduced on
// "Seguir", deleting with its confirmation, and the older four-column form.
#define VK_RETURN 13
#define VK_UP     38
#define VK_RIGHT  39
#define VK_DOWN   40

FUNCTION Main()
   OpenCompany()
   Server("INSERT INTO cfgdb.VXTABLAS VALUES ('0013', 'LINEAS', '<', '01', 'LIN_ID', 'L" + Chr(237) + "neas', 'L" + Chr(237) + "nea', 0)")
   Server("INSERT INTO cfgdb.VXLINK VALUES ('CLIENTES', 'CLI_CODIGO', 'PEDIDOS', 'PED_CLIENTE', '', '', 1, 1, 0), " + ;
          "('PEDIDOS', 'PED_SERIE,PED_NUMERO', 'LINEAS', 'LIN_SERIE,LIN_NUMERO', '', '', 1, 1, 0)")
   RELEASETABLES()
   PUMP() // the kit starts before the first timer
   WriteScript("REPDEPURA", {"FUNCTION Main(oRep)", "   AAdd(oVx:aCalls, {'REPDEPURA', oRep:aTablas})", "RETURN .T."})
   oVx:nClrPane1 := 16777215
   oVx:nClrPane2 := 16773350
   Choices()
   Cleaning()
   Choosing()
   Repeats()
   Deleting()
   ThroughTheReport()
   FourColumns()
   FourColumnRules()
RETURN NIL

FUNCTION Server(cSql)
   LOCAL oKit := TMSConnect():New(), lOk
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   lOk := oKit:Execute(cSql)
   oKit:End()
RETURN lOk

FUNCTION Report(aLinks)
   LOCAL oRep := TGENREP():New("R7")
   oRep:REP_TABLA := "CLIENTES"
   oRep:aLinks := aLinks
RETURN oRep

FUNCTION Choices()
   LOCAL oRep := Report({}), oLink := TREPLINK():New(oRep, NIL, .T.), a, n

   CHECKEQ({oLink:oGenRep == oRep, oLink:oBrw, oLink:END()}, {.T., NIL, NIL}, "with lListOnly only the object is made")
   a := {{{"CLIENTES"}, {"PEDIDOS"}}, {{"clientes ", .T.}, {"Pedidos"}}, {{"CLIENTES", .F., .T.}, {"PEDIDOS"}}, ;
         {{"PEDIDOS", .F., .T.}, {"CLIENTES", "LINEAS", "Ninguno"}}, {{"PEDIDOS", .T., .F.}, {"Clientes", "L" + Chr(237) + "neas"}}, ;
         {{"VACIA", .F., .T.}, {"Ninguno"}}, {{"VACIA"}, {"Ninguno"}}, {{"NOEXISTE", .T., .T.}, {"Ninguno"}}}
   FOR n := 1 TO Len(a)
      CHECKEQ(oLink:GetListLinks(a[n][1][1], IIf(Len(a[n][1]) > 1, a[n][1][2], NIL), IIf(Len(a[n][1]) > 2, a[n][1][3], NIL)), a[n][2], ;
              "destinations of " + a[n][1][1])
   NEXT
   CHECKEQ({oLink:GetTableName(" lineas "), oLink:GetTableName("OTRA"), oLink:GetTableName("VACIA")}, ;
           {"L" + Chr(237) + "neas", "OTRA", "Vac" + Chr(237) + "a"}, "a table's description, or its name when it is not listed")
   // The older functions: by name, tables already in the grid left out, NINGUNO always last when asked.
   CHECKEQ({GETLISTLINKS("PEDIDOS", NIL, .T.), GETLISTLINKS("PEDIDOS"), GETLISTLINKS("VACIA"), GETLISTLINKS("CLIENTES", NIL, .T.)}, ;
           {{"CLIENTES", "LINEAS", "NINGUNO"}, {"CLIENTES", "LINEAS"}, {"NINGUNO"}, {"PEDIDOS", "NINGUNO"}}, "GETLISTLINKS")
RETURN NIL

FUNCTION Cleaning()
   LOCAL aRows, oRep, oLink

   aRows := {{"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "INNER"}, {"CLIENTES", "Clientes", Space(15), Space(40), "INNER"}, ;
             {"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "LEFT"}, {Space(15), "", "LINEAS", "", "INNER"}, ;
             {"PEDIDOS", "Pedidos", "LINEAS", "L", "INNER"}, {"CLIENTES ", "Clientes", "PEDIDOS", "Pedidos", "INNER"}}
   oRep := Report(AClone(aRows))
   oLink := TREPLINK():New(oRep, NIL, .T.)
   CHECKEQ(oLink:LinkDepura(), {aRows[1], aRows[5], aRows[6]}, ;
           "LinkDepura drops rows without origin or destination, and later repeats of origin and destination as stored")
   CHECKEQ(LINKDEPURA(AClone(aRows)), {aRows[1], aRows[3], aRows[5], aRows[6]}, "LINKDEPURA drops incomplete rows only")
RETURN NIL

// The grid's current cell and rows, and what its columns offer.
FUNCTION Grid(oLink)
RETURN oLink:oBrw

FUNCTION Col(oLink, n)
RETURN oLink:oBrw:aCols[n]

FUNCTION Press(aKeys)
   LOCAL n
   FOR n := 1 TO Len(aKeys)
      KEY(aKeys[n])
      PUMP()
   NEXT
RETURN NIL

FUNCTION Button(cCaption)
   LOCAL hButton := FindChild(ACTIVEWINDOW(), cCaption)
   IF hButton == 0
      RETURN .F.
   ENDIF
   CLICK(hButton, 10, 10)
   PUMP()
RETURN .T.

// The window of a caption among a window's children and theirs (a bar's buttons).
FUNCTION FindChild(hWnd, cCaption)
   LOCAL aChildren := CHILDREN(hWnd), n, hFound
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n][2] == cCaption
         RETURN aChildren[n][1]
      ENDIF
      hFound := FindChild(aChildren[n][1], cCaption)
      IF hFound != 0
         RETURN hFound
      ENDIF
   NEXT
RETURN 0

// A new report: one placeholder row; a destination chosen appends a row, a repeat is refused,
// Nuevo does nothing while the last row is half filled, and "Seguir" drops that row, refreshes
// the tables, cleans up through REPDEPURA and goes on to the fields step.
FUNCTION Choosing()
   LOCAL oRep := Report({}), oLink := TREPLINK():New(oRep, NIL, .T.)

   oVx:oLink := oLink
   oVx:aCalls := {}
   oVx:cSeen := ""
   LATER({|| ChoosingSteps(oVx:oLink)}, 300)
   oLink:New(oRep)
   CHECKEQ(oVx:cSeen, "SELECT [REPORTE:R7]", "Seguir goes on to the fields step")
   CHECKEQ(oRep:aLinks, {{"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "INNER"}, {"PEDIDOS", "Pedidos", "LINEAS", "L" + Chr(237) + "neas", "INNER"}}, ;
           "the joins chosen, without the half-filled last row")
   CHECKEQ(oVx:aCalls[1], {"REPDEPURA", {"CLIENTES", "PEDIDOS", "LINEAS"}}, "the table list is refreshed before REPDEPURA runs")
RETURN NIL

FUNCTION ChoosingSteps(oLink)
   LOCAL oBrw := Grid(oLink), hDlg := ACTIVEWINDOW()

   CHECKEQ(WINDOWTEXT(hDlg), "Relaci" + Chr(243) + "n Entre Tablas [REPORTE R7]", "the dialog's title")
   CHECKEQ({oBrw:aArrayData, oBrw:nColSel, oBrw:nHeaderLines}, {{{"CLIENTES", "Clientes", Space(7), "Ninguno", "INNER"}}, 3, 2}, ;
           "one placeholder row, blanks as long as the first destination's description; the destination selected")
   CHECKEQ({Col(oLink, 1):nEditType, Col(oLink, 3):nEditType, Col(oLink, 3):aEditListTxt, Col(oLink, 3):aEditListBound, Col(oLink, 5):aEditListTxt}, ;
           {0, 2, {"Pedidos"}, {"PEDIDOS"}, {"INNER", "LEFT", "RIGHT"}}, "the first origin is fixed; destinations shown by description")
   CHECKEQ({Eval(oBrw:bClrStd)[2], Col(oLink, 1):cHeader, Col(oLink, 3):nWidth}, {16777215, "Descripci" + Chr(243) + "n" + Chr(13) + Chr(10) + "Tabla Origen", 150}, ;
           "the first pane colour, two header lines")
   SCREENSHOT(hDlg, "links_start.png")
   Press({VK_RETURN, VK_RETURN})
   CHECKEQ(Len(oBrw:aArrayData), 2, "choosing the last row's destination appends a row")
   CHECKEQ(oBrw:aArrayData[1], {"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "INNER"}, "... the name and its description stored")
   CHECKEQ({oBrw:nArrayAt, oBrw:nColSel, Col(oLink, 1):nEditType, Col(oLink, 1):aEditListBound, Col(oLink, 1):aEditListTxt, Col(oLink, 3):nEditType}, ;
           {2, 1, 2, {"CLIENTES", "PEDIDOS"}, {"Clientes", "Pedidos"}, 0}, "... the new row's origin from the tables named, its destination not yet")
   CHECKEQ(Eval(oBrw:bClrStd)[2], 16773350, "the second row takes the second pane colour")
   // The same origin and destination as the first row: refused with that row's number.
   Press({VK_RETURN, VK_RETURN})
   CHECKEQ({oBrw:aArrayData[2][1], oBrw:aArrayData[2][3], oBrw:nColSel}, {"CLIENTES", "PEDIDOS", 3}, "an origin chosen fills its first destination")
   BOXANSWER(1)
   Press({VK_RETURN, VK_RETURN})
   CHECKEQ(Left(LASTBOX()[1], At(Chr(13), LASTBOX()[1] + Chr(13)) - 1), "Registro ya Existe 1", "a repeated join is refused, naming the row that has it")
   CHECKEQ({oBrw:aArrayData[2][3], Len(oBrw:aArrayData)}, {Space(15), 2}, "... its destination blanked and no row appended")
   // Orders, then lines.
   KEY(37)
   KEY(37)
   Press({VK_RETURN, VK_DOWN, VK_RETURN})
   CHECKEQ(Col(oLink, 3):aEditListBound, {"CLIENTES", "LINEAS", "Ninguno"}, "an origin other than the main table also offers Ninguno")
   Press({VK_RETURN, VK_DOWN, VK_RETURN})
   CHECKEQ(ATail(oBrw:aArrayData[2]) == "INNER" .AND. oBrw:aArrayData[2][3] == "LINEAS", .T., "orders to lines")
   CHECKEQ({Len(oBrw:aArrayData), oBrw:nArrayAt}, {3, 3}, "... and a third row")
   SCREENSHOT(hDlg, "links_chosen.png")
   CHECK(Button("Nuevo"), "the Nuevo button")
   CHECKEQ({Len(oBrw:aArrayData), oBrw:nArrayAt, oBrw:nColSel}, {3, 3, 1}, "Nuevo adds nothing while the last row lacks its destination")
   // The fields step that follows is closed at once.
   LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), Button("Cerrar")}, 300)
   CHECK(Button("Seguir"), "the Seguir button")
RETURN NIL

// Repeated rows and join types: the repeat goes when the cursor leaves a row that is not the last,
// a four-element row gets INNER, the type is chosen from its list; "Cerrar" keeps the rows too.
FUNCTION Repeats()
   LOCAL oRep := Report({{"CLIENTES", "Clientes", "PEDIDOS", "Pedidos"}, {"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "INNER"}, ;
                         {"PEDIDOS", "Pedidos", "LINEAS", "L", "LEFT"}})
   LOCAL oLink := TREPLINK():New(oRep, NIL, .T.)

   oVx:oLink := oLink
   oVx:aCalls := {}
   LATER({|| RepeatSteps(oVx:oLink)}, 300)
   oLink:New(oRep)
   CHECKEQ(oRep:aLinks, {{"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "RIGHT"}, {"PEDIDOS", "Pedidos", "LINEAS", "L", "LEFT"}}, ;
           "Cerrar keeps the rows, one of the two identical ones")
   CHECKEQ(Len(oVx:aCalls), 1, "... and runs REPDEPURA, without going on")
RETURN NIL

FUNCTION RepeatSteps(oLink)
   LOCAL oBrw := Grid(oLink)

   CHECKEQ(Len(oBrw:aArrayData), 2, "two identical rows are one as soon as the dialog shows")
   CHECKEQ(oBrw:aArrayData[1][5], "INNER", "a row of four gets INNER")
   Press({VK_RIGHT, VK_RIGHT, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN})
   CHECKEQ(oBrw:aArrayData[1][5], "RIGHT", "the join type from its list")
   SCREENSHOT(ACTIVEWINDOW(), "links_types.png")
   CHECK(Button("Cerrar"), "the Cerrar button")
RETURN NIL

// Deleting asks first; No keeps the row; an emptied grid gets its first row back.
FUNCTION Deleting()
   LOCAL oRep := Report({{"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "INNER"}, {"PEDIDOS", "Pedidos", "LINEAS", "L" + Chr(237) + "neas", "LEFT"}})
   LOCAL oLink := TREPLINK():New(oRep, NIL, .T.)

   oVx:oLink := oLink
   LATER({|| DeleteSteps(oVx:oLink)}, 300)
   oLink:New(oRep)
   CHECKEQ(oRep:aLinks, {}, "Cerrar on the placeholder row leaves no joins")
RETURN NIL

FUNCTION DeleteSteps(oLink)
   LOCAL oBrw := Grid(oLink)

   Press({VK_DOWN})
   BOXANSWER(7)
   CHECK(Button("Eliminar"), "the Eliminar button")
   CHECKEQ({LASTBOX()[1], LASTBOX()[2]}, {"Eliminar en Enlace: Pedidos" + Chr(13) + Chr(10) + "Con " + Chr(13) + Chr(10) + "L" + Chr(237) + "neas", ;
            "Seleccione una Opci" + Chr(243) + "n"}, "deleting asks, naming both tables")
   CHECKEQ(Len(oBrw:aArrayData), 2, "... No keeps the row")
   BOXANSWER(6)
   Button("Eliminar")
   CHECKEQ({Len(oBrw:aArrayData), oBrw:nArrayAt}, {1, 1}, "Yes deletes it, the cursor within the rows")
   BOXANSWER(6)
   Button("Eliminar")
   CHECKEQ(oBrw:aArrayData, {{"CLIENTES", "Clientes", Space(8), "Ninguno", "INNER"}}, "an emptied grid gets its first row again")
   CHECKEQ({Col(oLink, 1):nEditType, Col(oLink, 3):nEditType, Col(oLink, 3):aEditListBound}, {0, 2, {"PEDIDOS"}}, ;
           "... its origin fixed, its destination from the main table's choices")
   Button("Cerrar")
RETURN NIL

// The report's Links step opens the dialog; what it does leaves the report unsaved.
FUNCTION ThroughTheReport()
   LOCAL oRep := Report({{"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "LEFT"}, {"CLIENTES", "Clientes", Space(15), Space(40), "INNER"}})

   oRep:lSave := .T.
   oVx:aCalls := {}
   LATER({|| Button("Cerrar")}, 300)
   CHECKEQ(oRep:Links():ClassName(), "TREPLINK", "Links makes TREPLINK for the report")
   CHECKEQ({oRep:aLinks, oRep:lSave, Len(oVx:aCalls)}, {{{"CLIENTES", "Clientes", "PEDIDOS", "Pedidos", "LEFT"}}, .F., 1}, ;
           "... its rows cleaned into the report, which counts as changed")
RETURN NIL

// The older form: four columns, the main table in REP_TABLE, its description the caption of
// oTabDescri; tables already in the grid are not offered again and NINGUNO closes the lists.
FUNCTION FourReport(aLinks)
   LOCAL oRep := TPublic():New()

   oRep:REP_TABLE := "CLIENTES"
   oRep:REP_NUMERO := "0042"
   oRep:cNameRep := "INFORME"
   oRep:oTabDescri := TPublic():New()
   oRep:oTabDescri:cCaption := "Clientes activos"
   oRep:aLinks := aLinks
RETURN oRep

FUNCTION FourColumns()
   LOCAL oRep := FourReport({})
   LATER({|| FourColumnSteps()}, 300)
   CHECKEQ(REPLINKS(oRep), {{"CLIENTES", "Clientes activos", "PEDIDOS", "Pedidos"}, {"PEDIDOS", "Pedidos", "LINEAS", "L" + Chr(237) + "neas"}}, ;
           "REPLINKS keeps rows of four")
RETURN NIL

FUNCTION FourColumnSteps()
   LOCAL hDlg := ACTIVEWINDOW(), aChildren, oBrw := NIL, n

   CHECKEQ(WINDOWTEXT(hDlg), "Relaci" + Chr(243) + "n Entre Tablas [INFORME0042]", "the older title")
   Press({VK_RETURN})
   Press({VK_RETURN})
   Press({VK_RETURN, VK_DOWN, VK_RETURN})
   SCREENSHOT(hDlg, "links_four.png")
   aChildren := CHILDREN(hDlg)
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n][2] == "Cerrar y Regresar"
         CLICK(aChildren[n][1], 10, 10)
      ENDIF
   NEXT
RETURN NIL

// The older functions over a grid of the caller's: appending needs only an origin; deleting asks
// its own question, and also drops the rows without an origin.
FUNCTION FourColumnRules()
   LOCAL oRep := FourReport({{"CLIENTES", "Clientes activos", Space(15), Space(40)}}), oDlg, oBrw

   oDlg := TDialog():New(0, 0, 300, 600, "Enlaces", , , , , , , , , .T.)
   oBrw := TXBrowse():New(oDlg)
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 280
   oBrw:nRight := 580
   oBrw:SetArray(oRep:aLinks)
   oBrw:CreateFromCode()
   oDlg:bStart := {|| FourColumnRuleSteps(oBrw, oRep), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION FourColumnRuleSteps(oBrw, oRep)
   LINKAPPEND(oBrw, oRep)
   CHECKEQ({Len(oBrw:aArrayData), oBrw:nArrayAt, ATail(oBrw:aArrayData)}, {2, 2, {Space(15), Space(40), Space(15), Space(40)}}, ;
           "LINKAPPEND: an origin alone is enough for a new row of blanks")
   LINKAPPEND(oBrw, oRep)
   CHECKEQ(Len(oBrw:aArrayData), 2, "... and a row without an origin is not")
   oBrw:nArrayAt := 1
   oBrw:nRowSel := 1
   BOXANSWER(6)
   LINKDELETE(oBrw, oRep)
   CHECKEQ({LASTBOX()[1], LASTBOX()[2]}, {"Desea Eliminar en Enlace", "Seleccione una Opci" + Chr(243) + "n"}, "LINKDELETE asks")
   CHECKEQ(oBrw:aArrayData, {{"CLIENTES", "Clientes activos", Space(8), "NINGUNO"}}, "... and the emptied grid starts again from the main table")
RETURN NIL

#include "../../forms/cases/common.ch"
