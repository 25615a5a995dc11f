// The items of ranges and criteria, made without a dialog: their members' defaults, the
// dictionary's (zero-filled code, declared size, numeric picture, coded options), the
// installation's default action, the logical criterion's list, and an item that is kept.
FUNCTION Main()
   OpenCompany()
   Dictionary()
   WriteScript("REPEDTRGO", {"FUNCTION Main(oGet, oItem, lNew, lButton)", ;
                             "   AAdd(oVx:aCalls, {'REPEDTRGO', oGet, oItem:cField, lNew, lButton})", ;
                             "RETURN IIf(oItem:cField == 'CLI_ALTA', 'PICKDATE()', NIL)"})
   WriteScript("REPEDTCRI", {"FUNCTION Main(oGet, oItem, lNew, lOptions)", "RETURN NIL"})
   Defaults()
   Ranges()
   Criteria()
RETURN NIL

FUNCTION Defaults()
   LOCAL oRgo := TRGO(), oCri := TCRI()

   CHECKEQ({oRgo:cRgoIni, oRgo:cRgoFin, oRgo:cOperator, oRgo:lEmpty, oRgo:aEditListTxt, oRgo:aEditListBound, oRgo:nEditType, oRgo:End()}, ;
           {Space(120), Space(120), "And", .F., {}, {}, 1, NIL}, "a range item's defaults")
   CHECKEQ({oCri:cCriIni, oCri:cOperator, oCri:lEmpty, oCri:uCRIIni, oCri:End()}, {Space(120), "And", .F., NIL, NIL}, "a criterion's")
   CHECKEQ({COMBO_LOG("Si", "No", "Todos"), VALEXP("1 +"), VALEXP()}, {{"Si", "No", "Todos"}, .T., .T.}, "COMBO_LOG and VALEXP")
RETURN NIL

FUNCTION Rows()
RETURN {FieldRow("CLI_CODIGO", "C", "CLIENTES", "C" + Chr(243) + "digo"), FieldRow("CLI_LIMITE", "N", "CLIENTES", "L" + Chr(237) + "mite"), ;
        FieldRow("PED_SERIE", "C", "PEDIDOS", "Serie"), FieldRow("CLI_ALTA", "D", "CLIENTES", "Alta"), ;
        FieldRow("CLI_ACTIVO", "L", "CLIENTES", "Activo")}

// One item's members that the dictionary decides.
FUNCTION Shape(o)
RETURN {o:cField, o:cTitle, o:cType, o:cTable, o:cAction, o:lList, o:nEditType, o:lZero, o:nLen, o:nDec, o:cPicture}

FUNCTION Ranges()
   LOCAL oRep := Report("I1"), a, oKept := TRGO()

   oRep:aRango := Rows()
   AAdd(oRep:aRango[5], oKept)
   oVx:aCalls := {}
   RGOBUILDALL(oRep)
   a := oRep:aRango
   CHECKEQ(Len(a[1]), 6, "a row is padded to six elements")
   CHECKEQ(Shape(a[1][6]), {"CLI_CODIGO", "C" + Chr(243) + "digo", "C", "CLIENTES", "", .F., 1, .T., 6, 0, ""}, "a zero-filled code, its declared length")
   CHECKEQ(Shape(a[2][6]), {"CLI_LIMITE", "L" + Chr(237) + "mite", "N", "CLIENTES", "", .F., 1, .F., 10, 2, BUILDPICTURE(10, 2, .T.)}, ;
           "a number: its size and decimals, the picture with thousands")
   CHECKEQ(Shape(a[3][6]), {"PED_SERIE", "Serie", "C", "PEDIDOS", "COMBOBOX", .T., 2, .F., 3, 0, ""}, "a field with coded options: their list")
   CHECKEQ({a[4][6]:cAction, a[4][6]:nEditType, a[4][6]:cOperator, a[4][6]:oGenRep == oRep}, {"PICKDATE()", 1, "And", .T.}, ;
           "the installation's default action is taken as given")
   CHECK(a[5][6] == oKept, "a row that has its item keeps it")
   CHECKEQ(oVx:aCalls[1], {"REPEDTRGO", NIL, "CLI_CODIGO", .T., .F.}, "the default action is asked with no get, as new")
   CHECKEQ(Len(oVx:aCalls), 4, "... once for each new item")
   CHECKEQ({RGOBUILD(oRep, .F., 9), RGOBUILD(oRep, .F., 2) == a[2][6]}, {NIL, .T.}, "RGOBUILD: no row, nothing; a built row, its item")
RETURN NIL

FUNCTION Criteria()
   LOCAL oRep := Report("I2"), a

   oRep:aCriterio := Rows()
   CRIBUILDALL(oRep)
   a := oRep:aCriterio
   CHECKEQ(Shape(a[5][6]), {"CLI_ACTIVO", "Activo", "L", "CLIENTES", 'COMBO_LOG("Si","No","Todos")', .F., 2, .F., 1, 0, ""}, ;
           "a logical criterion without an action: Si, No or Todos from its list")
   CHECKEQ(Shape(a[3][6]), {"PED_SERIE", "Serie", "C", "PEDIDOS", "COMBOBOX", .T., 2, .F., 3, 0, ""}, "coded options: a list")
   CHECKEQ({a[1][6]:ClassName(), a[1][6]:cRelation, a[1][6]:lList, a[1][6]:cAction}, {"TCRI", "=", .F., ""}, "a plain criterion")
RETURN NIL

#include "picker_common.ch"
