// The document header's table and loads: SetTable over documents and over an empty scope, LoadData
// in each state with its hooks, a refused load giving back the members and the state, the include's
// repeated columns and numbering, and what each load resets.
FUNCTION Main()
   LOCAL oFac, aWhere

   OpenInvoices()
   WriteScript("DOCFAC", {"FUNCTION Main(cWhere, cScope)", ;
      "   LOCAL oFac := DOCENC('Factura', 'oFact', '')", ;
      "   IIf(cScope == NIL, NIL, oFac:cScope := cScope)", ;
      "   oFac:SetTable('facturas', 'FAC_NUMERO', cWhere)", ;
      "RETURN oFac", ;
      "FUNCTION LOAD(oFac)", ;
      "   AAdd(oVx:aLoads, {oFac:nOption, oFac:FAC_NUMERO})", ;
      "   oFac:FAC_CODCLI := 'HOOK'", ;
      "RETURN oVx:lLoadOk", ;
      "FUNCTION AFTERLOAD(oFac)", ;
      "RETURN oVx:lAfterOk"})
   oVx:aLoads := {}
   oVx:lLoadOk := .T.
   oVx:lAfterOk := .T.

   // A table with documents: the one asked for, browsed, its members and their twins.
   oFac := EJECUTAR("DOCFAC", "FAC_NUMERO=10")
   CHECKEQ({oFac:ClassName(), oFac:nOption, oFac:lAutoInc, oFac:cTable}, {"TDOCENC", 0, .F., "FACTURAS"}, "SetTable shows the document in browse")
   CHECKEQ({oFac:FAC_NUMERO, oFac:FAC_NUMERO_, oFac:FAC_CODCLI, oFac:FAC_CODCLI_, oFac:FAC_FECHA}, ;
           {10, 10, "C002  ", "C002  ", SToD("20261202")}, "... with its columns as members X and X_, text padded")
   CHECKEQ(oFac:cWhere, "FAC_NUMERO=10", "... and its key condition")
   CHECK(oFact == oFac .AND. oDoc == oFac, "the document is published under its name and as oDoc")
   CHECK("FACTURAS" $ Upper(MemoRead("TEMP\FACTURAS_SETTABLE.SQL")), "the statement is kept for inspection")

   // Loads in browse and modify: the row of the condition, its hook told the state each time.
   CHECKEQ(oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=9"), .T., "a load in browse")
   CHECKEQ({oFac:FAC_NUMERO, oFac:FAC_NUMERO_, oFac:FAC_TOTAL, oFac:lSaved, oFac:cWhereOpen}, {9, 9, 5, .T., "FAC_NUMERO=9"}, ;
           "... reads that document and keeps its opening condition")
   CHECKEQ(ATail(oVx:aLoads), {0, 9}, "... and runs LOAD with the document loaded")
   oFac:cWhere := "FAC_NUMERO=9"
   CHECKEQ({oFac:LoadData(3), oFac:nOption, oFac:FAC_CODCLI}, {.T., 3, "HOOK"}, "modify loads the members' own key, and the hook's changes stand")
   CHECK(MemoRead("TEMP\FACTURAS_LOADDATA.SQL") $ "SELECT * FROM FACTURAS  WHERE FAC_NUMERO=9", "the load's statement is kept")

   // A refused load (the load hook, then the after-load hook) gives back the members and the state.
   oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=11")
   oFac:lCancelOff := .T.
   aWhere := {oFac:cWhere, oFac:cWhereOpen}
   CHECKEQ(aWhere, {"FAC_NUMERO=11", "FAC_NUMERO=11"}, "the condition follows the document loaded")
   AEval({{"lLoadOk", 3}, {"lLoadOk", 1}, {"lLoadOk", 0}}, {|a| RefusedLoad(oFac, a[1], a[2], aWhere)})
   oFac:cAfterLoad := "AFTERLOAD"
   AEval({{"lAfterOk", 1}, {"lAfterOk", 3}, {"lAfterOk", 0}}, {|a| RefusedLoad(oFac, a[1], a[2], aWhere)})
   CHECKEQ(oFac:lCancelOff, .T., "a refused load leaves the Cancel button as the document had it")
   CHECKEQ(oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=10"), .T., "an allowed load")
   CHECKEQ({oFac:lCancelOff, oFac:lCancelClic}, {.F., .F.}, "... enables Cancel again for the document it shows")

   // Include: the repeated columns stay, the others empty, the numbered column takes its next number.
   oFac:SetIncremental("FAC_NUMERO")
   oFac:Repeat("FAC_CODCLI")
   oFac:FAC_CODCLI := "C001  "
   CHECKEQ(oFac:LoadData(1), .T., "include")
   CHECKEQ({oFac:FAC_NUMERO, oFac:FAC_FECHA, oFac:FAC_TOTAL, oFac:lSaved, oFac:nOption}, {12, CToD(""), 0, .F., 1}, ;
           "... numbers the new document and empties what does not repeat")
   CHECKEQ(ATail(oVx:aLoads), {1, 12}, "... its LOAD sees the new number")
   CHECK("FAC_NUMERO" $ Upper(MemoRead("TEMP\FACTURAS_INCREMENTAL.SQL")), "the numbering statement is kept")
   oFac:aIncremental := {}
   oFac:SetIncremental("FAC_NUMERO", NIL, 500)
   oFac:LoadData(1)
   CHECKEQ(oFac:FAC_NUMERO, 500, "a numbered column starts at its minimum")
   CHECKEQ(oFac:BuildIncremental("FAC_NUMERO", "FAC_NUMERO<10"), 10, "BuildIncremental of one field gives its next number in a condition")

   // After an include save the load that starts the next document stops short, once.
   oFac:lOkJn := .T.
   CHECKEQ({oFac:LoadData(1), oFac:lOkJn, oFac:nOption}, {.F., .F., 1}, "the load after an include save stops and clears lOkJn")
   CHECKEQ(oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=10"), .T., "... the next load runs whole")

   // Consult runs the view function and keeps the state.
   oVx:aLoads := {}
   CHECKEQ({oFac:LoadData(2), oFac:nOption, Len(oVx:aLoads)}, {.F., 0, 0}, "consult without a view function changes nothing")

   // A scope without documents: include, no header row, and the window may close unsaved.
   oFac := EJECUTAR("DOCFAC", "FAC_NUMERO>0", "FAC_NUMERO>100")
   CHECKEQ({oFac:nOption, oFac:lAutoInc, oFac:FAC_NUMERO, oFac:FAC_CODCLI}, {1, .T., 0, "      "}, ;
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
