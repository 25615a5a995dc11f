// The demo's two stored reports hold their items as the design steps' own classes: each list's
// items come back as TRGO, TCRI, TCOL and TRUP with the members the rows hold, and written again
// they give the very text of the row. A definition naming a member its item's class lacks is
// refused and changes nothing.
FUNCTION Main()
   LOCAL oFrame

   CHECKEQ(DemoCompany(), 0, "the demo's SQL loads")
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

// The class names of a list's items ({} for none); the item is the last element of each row.
FUNCTION Classes(aList)
   LOCAL aOut := {}
   AEval(aList, {|a| AAdd(aOut, ATail(a):ClassName())})
RETURN aOut

FUNCTION Exercise()
   LOCAL aCases := {{"CLIENTES", {"TRGO"}, {"TCRI"}, {}, {"TCOL", "TCOL", "TCOL", "TCOL"}}, ;
                    {"VENTAS", {"TRGO", "TRGO"}, {}, {"TRUP"}, {"TCOL", "TCOL", "TCOL", "TCOL", "TCOL"}}}
   LOCAL n, oRep, cStored, aLists

   FOR n := 1 TO Len(aCases)
      oRep := TGENREP():New(aCases[n][1])
      oRep:IniReport(0, aCases[n][1])
      cStored := oRep:cParameter
      CHECKEQ({Classes(oRep:aRango), Classes(oRep:aCriterio), Classes(oRep:aRuptura), Classes(oRep:aCols)}, ;
              {aCases[n][2], aCases[n][3], aCases[n][4], aCases[n][5]}, aCases[n][1] + ": the items are of their steps' classes")
      CHECK(AScan(oRep:aCols, {|a| !(ATail(a):oGenRep == oRep)}) == 0, "... each linked to its report")
      CHECKEQ(oRep:Write(), .T., "... written again")
      CHECKEQ(oRep:cParameter, cStored, "... the very text of the row")
      oRep:End()
   NEXT

   // A member the class lacks: the text is damaged, nothing is read.
   oRep := TGENREP():New("VENTAS")
   oRep:IniReport(0, "VENTAS")
   aLists := {Len(oRep:aRango), Len(oRep:aCols)}
   oRep:cParameter := StrTran(oRep:cParameter, "CTITLE1" + Chr(9), "CNOHAY" + Chr(9))
   BOXANSWER(1)
   CHECKEQ({oRep:Read(), Len(oRep:aRango), Len(oRep:aCols)}, {.F., aLists[1], aLists[2]}, "a member the class lacks: not read")
   CHECK("miembro desconocido CNOHAY" $ LASTBOX()[1], "... and the user is told: " + LASTBOX()[1])
   oRep:End()
RETURN NIL

#include "stored_report_common.ch"
