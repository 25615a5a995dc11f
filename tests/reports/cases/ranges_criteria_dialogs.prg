// The range and criteria steps with real clicks: "Editar" on an empty list first adds the left
// row, the item's dialog stores only on "Grabar", a field with coded options edits from their
// list, every row has its item whichever button closes the step; the criteria's " Duplicar  "
// (only while the right grid has the focus) and the relational operator stored without its
// description; "Seguir" goes on to the groups step.
#define VK_TAB 9

FUNCTION Main()
   OpenCompany()
   Dictionary()
   WriteScript("REPEDTRGO", {"FUNCTION Main(oGet, oItem, lNew, lButton)", ;
                             "   AAdd(oVx:aCalls, {ValType(oGet), oItem:cField, lNew, lButton})", "RETURN NIL"})
   WriteScript("REPGETREL", {"FUNCTION Main(cType)", "RETURN {'= Igual', '<> Distinto', '> Mayor'}"})
   Ranges()
   Criteria()
   Chain()
RETURN NIL

// Where "Regresar" and "Seguir" of the ranges and criteria steps lead; the rows go to the report
// either way.
FUNCTION Chain()
   LOCAL a := {{"Rango", "Regresar", " ORDER BY [REPORTE:C3]"}, {"Rango", "Seguir", " CRITERIO [REPORTE:C3]"}, ;
               {"Criterio", "Regresar", " RANGO [REPORTE:C3]"}}, n, oRep

   FOR n := 1 TO Len(a)
      oRep := Report("C3")
      oRep:aRango := {}
      oRep:aCriterio := {}
      oVx:cSeen := ""
      oVx:aStep := a[n]
      LATER({|| ChainSteps(oVx:aStep)}, 300)
      __objSendMsg(oRep, a[n][1])
      CHECKEQ({Len(__objSendMsg(oRep, "a" + a[n][1])), oVx:cSeen}, {1, a[n][3]}, a[n][1] + " " + a[n][2] + ": the row kept, the step opened")
   NEXT
RETURN NIL

FUNCTION ChainSteps(aStep)
   Button(" Agregar -> ")
   LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), Button("Cerrar")}, 300)
   Button(aStep[2])
RETURN NIL

FUNCTION Ranges()
   LOCAL oRep := Report("D1"), oPicker := TREPRGO()

   oRep:aRango := {}
   oVx:oPicker := oPicker
   LATER({|| RangeSteps(oVx:oPicker)}, 300)
   oPicker:New(oRep)
   CHECK(oRep:oRango == oPicker, "the ranges picker registers itself in the report")
   CHECKEQ(Names(oRep:aRango), {"CLI_CODIGO", "PED_SERIE", "CLI_ALTA"}, "Cerrar keeps the rows too")
   CHECKEQ({oRep:aRango[1][6]:cTitle, oRep:aRango[2][6]:nEditType, oRep:aRango[2][6]:aEditListTxt, oRep:aRango[3][6]:ClassName()}, ;
           {"X" + Chr(243) + "digo", 2, {"Serie A", "Serie B"}, "TRGO"}, "... with their items, the one never edited built too")
RETURN NIL

FUNCTION RangeSteps(oPicker)
   LOCAL hDlg := ACTIVEWINDOW(), oA := oPicker:oBrwA, oB := oPicker:oBrwB

   CHECKEQ(WINDOWTEXT(hDlg), " RANGO [REPORTE:D1]", "the ranges step's title")
   oA:nArrayAt := 3 // CLI_CODIGO
   oVx:cSeen := ""
   oVx:aCalls := {}
   LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), SCREENSHOT(ACTIVEWINDOW(), "range_item.png"), TYPE("X"), PUMP(), ;
             Button("..."), Button("Salir")}, 300)
   CHECK(Button("Editar", hDlg), "the Editar button")
   CHECKEQ(oVx:aCalls, {{"U", "CLI_CODIGO", .T., .F.}, {"O", "CLI_CODIGO", .F., .T.}}, ;
           "the default action asked once for the new item; the action's button asks with the get")
   CHECKEQ({Names(oB:aArrayData), oVx:cSeen}, {{"CLI_CODIGO"}, "Definici" + Chr(243) + "n de Rango "}, "Editar on an empty list adds the left row and opens its item")
   CHECKEQ({oB:aArrayData[1][6]:cTitle, oB:aArrayData[1][6]:lZero}, {"C" + Chr(243) + "digo", .T.}, "Salir stores nothing")
   LATER({|| TYPE("X"), PUMP(), Button("Grabar")}, 300)
   Button("Editar", hDlg)
   CHECKEQ({oB:aArrayData[1][6]:cTitle, oB:aArrayData[1][6]:nEditType, oB:aArrayData[1][6]:cMsg}, {"X" + Chr(243) + "digo", 1, "C" + Chr(243) + "digo"}, ;
           "Grabar stores the trimmed title (the typed letter over its first); no action: edited in place; the message defaults to the title")
   // A field with coded options, edited on a double-click of the right grid.
   oPicker:ChangeTable(2)
   oA:nArrayAt := 2 // PED_SERIE
   Button(" Agregar -> ", hDlg)
   LATER({|| Button("Grabar")}, 300)
   CLICK(oB:hWnd, 30, oB:HeaderHeight() + oB:nRowHeight + 5, .T.)
   PUMP()
   CHECKEQ({oB:nArrayAt, oB:aArrayData[2][6]:cAction, oB:aArrayData[2][6]:nEditType, oB:aArrayData[2][6]:aEditListBound}, ;
           {2, "COMBOBOX", 2, {"Serie A", "Serie B"}}, "the double-click edits; options listed both ways")
   oPicker:ChangeTable(1)
   oA:nArrayAt := 2 // CLI_ALTA
   Button(" Agregar -> ", hDlg)
   CHECKEQ(Len(oB:aArrayData[3]), 6, "a row added without editing has no item yet")
   CHECK(Button("Cerrar", hDlg), "the Cerrar button")
RETURN NIL

FUNCTION Criteria()
   LOCAL oRep := Report("D2"), oPicker := TREPCRI()

   // The groups step refuses a report without chosen fields.
   oRep:aSelect := {FieldRow("CLI_NOMBRE", "C", "CLIENTES", "Nombre")}
   oRep:aCriterio := {FieldRow("CLI_ACTIVO", "L", "CLIENTES", "Activo"), FieldRow("CLI_NOMBRE", "C", "CLIENTES", "Nombre")}
   CRIBUILD(oRep, .F., 2):cRelation := "<>"
   oVx:oPicker := oPicker
   oVx:cSeen := ""
   LATER({|| CriteriaSteps(oVx:oPicker)}, 300)
   oPicker:New(oRep)
   CHECK(oRep:oCriterio == oPicker, "the criteria picker registers itself in the report")
   CHECKEQ(Left(oVx:cSeen, 28), "Grupos <Ruptura de Control> ", "Seguir goes on to the groups step")
   CHECKEQ(Names(oRep:aCriterio), {"CLI_ACTIVO", "CLI_NOMBRE", "CLI_ACTIVO", "@01"}, "the rows, the copy and the parameter last")
   CHECKEQ({oRep:aCriterio[1][6]:cOperator, oRep:aCriterio[3][6]:cOperator, oRep:aCriterio[3][6]:cAction, oRep:aCriterio[1][6] == oRep:aCriterio[3][6]}, ;
           {"Or", "And", 'COMBO_LOG("Si","No","Todos")', .F.}, "duplicating: the first row Or, the copy a new default item")
   CHECKEQ({oRep:aCriterio[2][6]:cRelation, oRep:aCriterio[2][6]:nEditType}, {"<>", 1}, "the relation stored without its description")
RETURN NIL

FUNCTION CriteriaSteps(oPicker)
   LOCAL hDlg := ACTIVEWINDOW(), oB := oPicker:oBrwB

   CHECKEQ(WINDOWTEXT(hDlg), " CRITERIO [REPORTE:D2]", "the criteria step's title")
   CHECKEQ(IsEnabled(" Duplicar  ", hDlg), .F., "Duplicar waits for the right grid's focus")
   oB:SetFocus()
   PUMP()
   CHECKEQ({IsEnabled(" Duplicar  ", hDlg), IsEnabled(" Par" + Chr(225) + "metro ", hDlg)}, {.T., .T.}, "... and is enabled with it, as Par" + Chr(225) + "metro")
   oB:nArrayAt := 1
   Button(" Duplicar  ", hDlg)
   CHECKEQ({Len(oB:aArrayData), oB:aArrayData[1][6]:cOperator}, {3, "Or"}, "Duplicar appends a copy")
   // A parameter criterion: its dialog appends the row, whose item is made and edited at once.
   LATER({|| LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), Button("Grabar")}, 300), Button(" Aceptar ")}, 300)
   CHECK(Button(" Par" + Chr(225) + "metro ", hDlg), "the Par" + Chr(225) + "metro button")
   CHECKEQ({Len(oB:aArrayData), oB:aArrayData[4][1], oB:nArrayAt, oB:aArrayData[4][6]:ClassName(), oVx:cSeen}, ;
           {4, "@01", 4, "TCRI", "Definici" + Chr(243) + "n de Criterio"}, "Par" + Chr(225) + "metro appends its row and edits its new item")
   SCREENSHOT(hDlg, "criteria_step.png")
   oB:nArrayAt := 2
   oVx:cSeen := ""
   LATER({|| CriterionItem()}, 300)
   Button("Editar", hDlg)
   LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), Button("Cerrar")}, 300)
   Button("Seguir", hDlg)
RETURN NIL

FUNCTION CriterionItem()
   LOCAL hDlg := ACTIVEWINDOW()
   CHECKEQ(WINDOWTEXT(hDlg), "Definici" + Chr(243) + "n de Criterio", "the criterion's dialog")
   SCREENSHOT(hDlg, "criterion_item.png")
   Button("Grabar")
RETURN NIL

#include "picker_common.ch"
