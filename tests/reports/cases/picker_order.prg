// The order step: its rows carry a place for an item, Descending is the report's flag, and
// accepting keeps the rows and runs REPGETORDER; each bar button leads where it should.
#define VK_RETURN 13

FUNCTION Main()
   OpenCompany()
   Dictionary()
   OrderDialog()
   Chain()
RETURN NIL

FUNCTION OrderDialog()
   LOCAL oRep := Report("O1"), oPicker := TREPORDERBY()

   oRep:aOrderBy := {FieldRow("CLI_NOMBRE", "C", "CLIENTES", "x")}
   oVx:aCalls := {}
   oVx:oPicker := oPicker
   LATER({|| OrderSteps(oVx:oPicker)}, 300)
   oPicker:New(oRep)
   CHECKEQ({Names(oRep:aOrderBy), oRep:lDescend}, {{"CLI_NOMBRE", "CLI_ACTIVO"}, .T.}, "Aceptar keeps the rows; Descending is the report's")
   CHECKEQ(oVx:aCalls, {"REPGETORDER 2"}, "... and REPGETORDER runs with them")
   oPicker:End()
   CHECKEQ({oPicker:aOrderBy, oPicker:aTodos, oPicker:oBrwA, oPicker:oBrwB, Len(oRep:aOrderBy)}, {{}, {}, NIL, NIL, 2}, ;
           "End empties the picker's lists and lets its grids go, not the report's")
RETURN NIL

FUNCTION OrderSteps(oPicker)
   LOCAL hDlg := ACTIVEWINDOW()

   CHECKEQ(WINDOWTEXT(hDlg), " ORDER BY [REPORTE:O1]", "the order step's title")
   CHECKEQ({oPicker:oBrwB:aArrayData, Len(oPicker:oBrwA:aArrayData[1])}, {{{"CLI_NOMBRE", "C", "CLI_NOMBRE", "CLIENTES", "Nombre del cliente", NIL}}, 6}, ;
           "rows of six: the last for an item")
   CHECKEQ(oPicker:aOrderBy, oPicker:oBrwB:aArrayData, "the right grid shows aOrderBy")
   Button(" Agregar -> ")
   Button("Descending")
   SCREENSHOT(hDlg, "picker_order.png")
   Button("Aceptar")
RETURN NIL

// Regresar opens the fields step, Seguir the ranges; Cerrar keeps nothing and opens nothing.
FUNCTION Chain()
   LOCAL a := {{"Regresar", "SELECT [REPORTE:C2]", {"CLI_ACTIVO"}}, {"Seguir", " RANGO [REPORTE:C2]", {"CLI_ACTIVO"}}, ;
               {"Cerrar", "", {}}}, n, oRep

   FOR n := 1 TO Len(a)
      oRep := Report("C2")
      oRep:aOrderBy := {}
      oVx:cSeen := ""
      oVx:aStep := a[n]
      LATER({|| ChainSteps(oVx:aStep)}, 300)
      oRep:OrderBy()
      CHECKEQ({Names(oRep:aOrderBy), oVx:cSeen}, {a[n][3], a[n][2]}, a[n][1] + ": the rows kept, the step opened")
   NEXT
RETURN NIL

FUNCTION ChainSteps(aStep)
   Button(" Agregar -> ")
   IF !Empty(aStep[2])
      LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), Button("Cerrar")}, 300)
   ENDIF
   Button(aStep[1])
RETURN NIL

#include "picker_common.ch"
