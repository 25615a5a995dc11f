// The document header's table and loads: SetTable over documents and over an empty scope, LoadData
// in each state with its hooks, a refused load giving back the members and the state, the include's
// repeated columns and numbering, and what each load resets.
FUNCTION Main()
   LOCAL oDoc, aWhere

   OpenInvoices()
   WriteScript("DOCFAC", {"FUNCTION Main(cWhere, cScope)", ;
      "   LOCAL oDoc := DOCENC('Factura', 'oFact', '')", ;
      "   IIf(cScope == NIL, NIL, oDoc:cScope := cScope)", ;
      "   oDoc:SetTable('facturas', 'FAC_NUMERO', cWhere)", ;
      "RETURN oDoc", ;
      "FUNCTION LOAD(oDoc)", ;
      "   AAdd(oVx:aLoads, {oDoc:nOption, oDoc:FAC_NUMERO})", ;
      "   oDoc:FAC_CODCLI := 'HOOK'", ;
      "RETURN oVx:lLoadOk", ;
      "FUNCTION AFTERLOAD(oDoc)", ;
      "RETURN oVx:lAfterOk"})
   oVx:aLoads := {}
   oVx:lLoadOk := .T.
   oVx:lAfterOk := .T.

   // A table with documents: the one asked for, browsed, its members and their twins.
   oDoc := EJECUTAR("DOCFAC", "FAC_NUMERO=10")
   CHECKEQ({oDoc:ClassName(), oDoc:nOption, oDoc:lAutoInc, oDoc:cTable}, {"TDOCENC", 0, .F., "FACTURAS"}, "SetTable shows the document in browse")
   CHECKEQ({oDoc:FAC_NUMERO, oDoc:FAC_NUMERO_, oDoc:FAC_CODCLI, oDoc:FAC_CODCLI_, oDoc:FAC_FECHA}, ;
           {10, 10, "C002  ", "C002  ", SToD("20261202")}, "... with its columns as members X and X_, text padded")
   CHECKEQ(oDoc:cWhere, "FAC_NUMERO=10", "... and its key condition")
   CHECK(oFact == oDoc .AND. oDoc == oDoc, "the document is published under its name")
   CHECK("FACTURAS" $ Upper(MemoRead("TEMP\FACTURAS_SETTABLE.SQL")), "the statement is kept for inspection")

   // Loads in browse and modify: the row of the condition, its hook told the state each time.
   CHECKEQ(oDoc:LoadData(0, NIL, NIL, "FAC_NUMERO=9"), .T., "a load in browse")
   CHECKEQ({oDoc:FAC_NUMERO, oDoc:FAC_NUMERO_, oDoc:FAC_TOTAL, oDoc:lSaved, oDoc:cWhereOpen}, {9, 9, 5, .T., "FAC_NUMERO=9"}, ;
           "... reads that document and keeps its opening condition")
   CHECKEQ(ATail(oVx:aLoads), {0, 9}, "... and runs LOAD with the document loaded")
   oDoc:cWhere := "FAC_NUMERO=9"
   CHECKEQ({oDoc:LoadData(3), oDoc:nOption, oDoc:FAC_CODCLI}, {.T., 3, "HOOK"}, "modify loads the members' own key, and the hook's changes stand")
   CHECK(MemoRead("TEMP\FACTURAS_LOADDATA.SQL") $ "SELECT * FROM FACTURAS  WHERE FAC_NUMERO=9", "the load's statement is kept")

   // A refused load (the load hook, then the after-load hook) gives back the members and the state.
   oDoc:LoadData(0, NIL, NIL, "FAC_NUMERO=11")
   oDoc:lCancelOff := .T.
   aWhere := {oDoc:cWhere, oDoc:cWhereOpen}
   CHECKEQ(aWhere, {"FAC_NUMERO=11", "FAC_NUMERO=11"}, "the condition follows the document loaded")
   AEval({{"lLoadOk", 3}, {"lLoadOk", 1}, {"lLoadOk", 0}}, {|a| RefusedLoad(oDoc, a[1], a[2], aWhere)})
   oDoc:cAfterLoad := "AFTERLOAD"
   AEval({{"lAfterOk", 1}, {"lAfterOk", 3}, {"lAfterOk", 0}}, {|a| RefusedLoad(oDoc, a[1], a[2], aWhere)})
   CHECKEQ(oDoc:lCancelOff, .T., "a refused load leaves the Cancel button as the document had it")
   CHECKEQ(oDoc:LoadData(0, NIL, NIL, "FAC_NUMERO=10"), .T., "an allowed load")
   CHECKEQ({oDoc:lCancelOff, oDoc:lCancelClic}, {.F., .F.}, "... enables Cancel again for the document it shows")

   // Include: the repeated columns stay, the others empty, the numbered column takes its next number.
   oDoc:SetIncremental("FAC_NUMERO")
   oDoc:Repeat("FAC_CODCLI")
   oDoc:FAC_CODCLI := "C001  "
   CHECKEQ(oDoc:LoadData(1), .T., "include")
   CHECKEQ({oDoc:FAC_NUMERO, oDoc:FAC_FECHA, oDoc:FAC_TOTAL, oDoc:lSaved, oDoc:nOption}, {12, CToD(""), 0, .F., 1}, ;
           "... numbers the new document and empties what does not repeat")
   CHECKEQ(ATail(oVx:aLoads), {1, 12}, "... its LOAD sees the new number")
   CHECK("FAC_NUMERO" $ Upper(MemoRead("TEMP\FACTURAS_INCREMENTAL.SQL")), "the numbering statement is kept")
   oDoc:aIncremental := {}
   oDoc:SetIncremental("FAC_NUMERO", NIL, 500)
   oDoc:LoadData(1)
   CHECKEQ(oDoc:FAC_NUMERO, 500, "a numbered column starts at its minimum")
   CHECKEQ(oDoc:BuildIncremental("FAC_NUMERO", "FAC_NUMERO<10"), 10, "BuildIncremental of one field gives its next number in a condition")

   // After an include save the load that starts the next document stops short, once.
   oDoc:lOkJn := .T.
   CHECKEQ({oDoc:LoadData(1), oDoc:lOkJn, oDoc:nOption}, {.F., .F., 1}, "the load after an include save stops and clears lOkJn")
   CHECKEQ(oDoc:LoadData(0, NIL, NIL, "FAC_NUMERO=10"), .T., "... the next load runs whole")

   // Consult runs the view function and keeps the state.
   oVx:aLoads := {}
   CHECKEQ({oDoc:LoadData(2), oDoc:nOption, Len(oVx:aLoads)}, {.F., 0, 0}, "consult without a view function changes nothing")

   // A scope without documents: include, no header row, and the window may close unsaved.
   oDoc := EJECUTAR("DOCFAC", "FAC_NUMERO>0", "FAC_NUMERO>100")
   CHECKEQ({oDoc:nOption, oDoc:lAutoInc, oDoc:FAC_NUMERO, oDoc:FAC_CODCLI}, {1, .T., 0, "      "}, ;
           "a scope without documents opens in include with empty members")
RETURN NIL

// A load that a hook refuses: the previous state, members, conditions and flags come back.
FUNCTION RefusedLoad(oDoc, cFlag, nState, aWhere)
   LOCAL aBefore := {oDoc:nOption, oDoc:FAC_NUMERO, oDoc:FAC_NUMERO_, oDoc:FAC_CODCLI, oDoc:FAC_FECHA, oDoc:lSaved, oDoc:cWhere, oDoc:cWhereOpen}
   oDoc:SetIncremental("FAC_NUMERO")
   oVx:aLoads := {}
   __objSetValueList(oVx, {{cFlag, .F.}})
   CHECKEQ(oDoc:LoadData(nState, NIL, NIL, "FAC_NUMERO=9"), .F., cFlag + " refuses a load in state " + LTrim(Str(nState)))
   __objSetValueList(oVx, {{cFlag, .T.}})
   CHECKEQ({oDoc:nOption, oDoc:FAC_NUMERO, oDoc:FAC_NUMERO_, oDoc:FAC_CODCLI, oDoc:FAC_FECHA, oDoc:lSaved, oDoc:cWhere, oDoc:cWhereOpen}, aBefore, ;
           "... and the document is as it was")
   CHECKEQ({oDoc:cWhere, oDoc:cWhereOpen}, aWhere, "... on the same document")
   oDoc:aIncremental := {}
RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
