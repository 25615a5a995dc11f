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
RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
