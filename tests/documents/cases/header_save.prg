// The header's save road: Presave(.T.) writes a new document under its drawn number, renumbering
// past one that exists, audits it (DINC, then DMOD) with its seal, and starts the next; a number
// that another workstation wrote meanwhile is drawn again (or, unnumbered, refused), never taken
// over; ValUnique lets a document keep its own key and refuses another's, 1 not matching 12;
// Cancel returns to the document shown before, or closes when there is none; PreDelete removes
// the header (its lines stay for the scripts), or runs the update that cSqlDelete gives.
FUNCTION Main()
   LOCAL oFac, aAudit, nTaken, nShown
   OpenInvoices()
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas VALUES (12, '2026-12-04', 'C002', 0)")
   WriteScript("DOCSAVE", {"FUNCTION Main(cWhere)", ;
      "   LOCAL oDoc := DOCENC('Factura', 'oFact', '')", ;
      "   oDoc:SetTable('facturas', 'FAC_NUMERO', cWhere)", ;
      "RETURN oDoc", ;
      "FUNCTION LOAD(oDoc)", "RETURN .T.", ;
      "FUNCTION PREDELETE(oDoc)", ;
      "   IIf(oVx:lVoid, oDoc:cSqlDelete := 'UPDATE facturas SET fac_codcli=' + CHR(39) + 'NULO' + CHR(39) + ' WHERE ' + oDoc:GetWhere(), NIL)", ;
      "RETURN oVx:uPreDelete", ;
      "FUNCTION POSTDELETE(oDoc)", "   oVx:nPostDeletes := oVx:nPostDeletes + 1", "RETURN .T."})
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, lOther, cTable, xKey, u5, oDoc, u7, u8, cPrimary, u10, cSeal)", ;
      "   AAdd(oVx:aAudit, {cCode, cTable, xKey, ValType(cSeal)})", "RETURN .T."})
   WriteScript("TDOCENCMEMO", {"FUNCTION Main(oDoc, lSave, u3, xKey)", "RETURN 'Factura ' + LTrim(Str(xKey))"})
   oVx:aAudit := {}
   oVx:lVoid := .F.
   oVx:uPreDelete := .T.
   oVx:nPostDeletes := 0

   // A drawn number that exists is drawn again.
   oFac := EJECUTAR("DOCSAVE", "FAC_NUMERO=10")
   oFac:SetIncremental("FAC_NUMERO")
   oFac:LoadData(1)
   CHECKEQ(oFac:FAC_NUMERO, 13, "include draws the next number")
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas VALUES (13, '2026-12-05', 'C001', 0)")
   oFac:FAC_CODCLI := "C001  "
   oFac:FAC_FECHA := SToD("20261206")
   CHECKEQ(oFac:Presave(.T.), .T., "Presave(.T.) saves the new document")
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli FROM facturas WHERE fac_numero>=13 ORDER BY 1"), {"13|C001", "14|C001"}, ;
           "... under a number drawn again past the one taken meanwhile")
   aAudit := ATail(oVx:aAudit)
   CHECKEQ(aAudit, {"DINC", "FACTURAS", 14, "C"}, "... audited as included, with its seal")
   CHECK(!Empty(oVx:cKeyEncrip), "... sealed")
   CHECKEQ({oFac:nOption, oFac:lSaved, oFac:FAC_NUMERO}, {1, .F., 15}, "... and the next document starts")

   // Modify: the key is its own; another's is refused, and 1 does not pass for 12.
   oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=12")
   oFac:LoadData(3)
   CHECKEQ(oFac:ValUnique(), .T., "a modified document keeps its own key")
   oFac:FAC_NUMERO := 2
   CHECKEQ(oFac:ValUnique(), .T., "a free key passes")
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas VALUES (1, '2026-11-01', 'C001', 0)")
   oFac:FAC_NUMERO := 1
   BOXANSWER(1)
   CHECKEQ(oFac:ValUnique(), .F., "invoice 1 is another's key, though 12 begins with 1")
   oFac:FAC_NUMERO := 11
   BOXANSWER(1)
   CHECKEQ(oFac:ValUnique(), .F., "another document's key is refused")
   CHECK("Registro ya Existe" $ LASTBOX()[1], "... with its message")
   oFac:FAC_NUMERO := 12
   oFac:FAC_CODCLI := "C009  "
   CHECKEQ(oFac:Presave(.T.), .T., "Presave(.T.) saves the modified document")
   CHECKEQ(ServerRows("SELECT fac_codcli FROM facturas WHERE fac_numero=12"), {"C009"}, "... updating its row")
   CHECKEQ(ATail(oVx:aAudit)[1], "DMOD", "... audited as modified")
   CHECKEQ({oFac:nOption, oFac:FAC_NUMERO}, {0, 12}, "... and shows it in browse")
   CHECKEQ(oFac:Presave(.T.), .F., "Presave(.T.) in browse writes nothing")

   // A row the server refuses says why, on an update and on an insert.
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas ADD CONSTRAINT cliente_valido CHECK (fac_codcli <> 'MALO')")
   oFac:LoadData(3)
   oFac:FAC_CODCLI := "MALO  "
   BOXANSWER(1)
   CHECKEQ(oFac:Presave(.T.), .F., "a modification the server refuses is not saved")
   CHECK("Registro no Grabado" $ LASTBOX()[1] .AND. "cliente_valido" $ LASTBOX()[1], "... and the server's reason is shown: " + LASTBOX()[1])
   CHECKEQ(ServerRows("SELECT fac_codcli FROM facturas WHERE fac_numero=12"), {"C009"}, "... the row as it was")
   oFac:Cancel()
   oFac:LoadData(1)
   oFac:FAC_CODCLI := "MALO  "
   BOXANSWER(1)
   CHECKEQ({oFac:Presave(.T.), oFac:lSaved}, {.F., .F.}, "an insert the server refuses")
   CHECK("Registro no Grabado" $ LASTBOX()[1] .AND. "cliente_valido" $ LASTBOX()[1], "... shows the server's reason too")
   oFac:Cancel()
   OPENODBC("EMPDB"):Execute("ALTER TABLE facturas DROP CONSTRAINT cliente_valido")

   // A new document whose number another workstation wrote meanwhile is never that row: it
   // draws a new number and is written; without numbered columns it is refused.
   oFac:LoadData(1)
   nTaken := oFac:FAC_NUMERO
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas VALUES (" + LTrim(Str(nTaken)) + ", '2026-12-07', 'OTRO', 99)")
   oFac:lValUnique := .F.
   oFac:FAC_CODCLI := "C777  "
   CHECKEQ({oFac:Save(), oFac:FAC_NUMERO, oFac:cWhere}, {.T., nTaken + 1, "FAC_NUMERO=" + LTrim(Str(nTaken + 1))}, ;
           "a number taken meanwhile is drawn again and the document written under the new one")
   CHECKEQ(ServerRows("SELECT fac_numero, fac_codcli, fac_total FROM facturas WHERE fac_numero>=" + LTrim(Str(nTaken)) + " ORDER BY 1"), ;
           {LTrim(Str(nTaken)) + "|OTRO|99.00", LTrim(Str(nTaken + 1)) + "|C777|0.00"}, "... leaving the other workstation's row as it was")
   oFac:FAC_CODCLI := "C778  "
   oFac:Save()
   CHECKEQ(ServerRows("SELECT fac_codcli FROM facturas WHERE fac_numero IN (12, " + LTrim(Str(nTaken)) + ", " + LTrim(Str(nTaken + 1)) + ") ORDER BY fac_numero"), ;
           {"C009", "OTRO", "C778"}, "... and the next save updates its own row alone")
   oFac:LoadData(1)
   oFac:aIncremental := {}
   OPENODBC("EMPDB"):Execute("INSERT INTO facturas VALUES (" + LTrim(Str(oFac:FAC_NUMERO)) + ", '2026-12-08', 'OTRO', 98)")
   BOXANSWER(1)
   CHECKEQ({oFac:Save(), oFac:lSaved}, {.F., .F.}, "without numbered columns a key taken meanwhile is refused")
   CHECK("Registro ya Existe" $ LASTBOX()[1], "... with its message")
   CHECKEQ(ServerRows("SELECT fac_codcli FROM facturas WHERE fac_numero=" + LTrim(Str(oFac:FAC_NUMERO))), {"OTRO"}, "... and the other row untouched")
   oFac:SetIncremental("FAC_NUMERO")
   oFac:lValUnique := .T.

   // A write lock the script took is held through the save and given back at its end, on a new
   // document and on a modified one: other workstations may ask for the table again, and this
   // connection reads its other tables.
   AEval({1, 3}, {|n| SavedUnderLock(oFac, n)})

   // Cancel goes back to the document shown before.
   oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=10")
   oFac:LoadData(1)
   CHECKEQ({oFac:Cancel(), oFac:nOption, oFac:FAC_NUMERO}, {.T., 0, 10}, "Cancel of a new document goes back to the one before")

   CHECKEQ({EJECUTAR("DOCSAVE", "FAC_NUMERO=1000"):Cancel(), oFact:nOption}, {.F., 0}, ;
           "Cancel of a document with none before it answers false and leaves to close")

   // PreDelete: a refusal deletes nothing; the delete leaves the lines; cSqlDelete voids instead.
   oVx:uPreDelete := NIL
   CHECKEQ({oFac:PreDelete(), COUNT("facturas", "fac_numero=10")}, {.F., 1}, "a PREDELETE that answers NIL refuses")
   oVx:uPreDelete := .T.
   CHECKEQ(oFac:PreDelete(), .T., "PreDelete deletes the document")
   CHECKEQ({COUNT("facturas", "fac_numero=10"), COUNT("facturas_lin", "lin_numero=10")}, {0, 3}, "... its header, leaving its lines")
   CHECKEQ({ATail(oVx:aAudit)[1], ATail(oVx:aAudit)[3], oVx:nPostDeletes}, {"DELI", 10, 1}, "... audited, and POSTDELETE told")
   CHECKEQ(oFac:FAC_NUMERO, 9, "... and shows the one before")
   oVx:lVoid := .T.
   CHECKEQ(oFac:PreDelete(), .T., "a PREDELETE that sets cSqlDelete")
   CHECKEQ(ServerRows("SELECT fac_codcli FROM facturas WHERE fac_numero=9"), {"NULO"}, "... voids by its statement instead of deleting")
   // The fixed scope is part of the deleted key, as of every key: a document outside it stays.
   oVx:lVoid := .F.
   nShown := oFac:FAC_NUMERO
   oFac:cScopeF := "fac_total>1000"
   BOXANSWER(1)
   oFac:PreDelete()
   CHECKEQ(COUNT("facturas", "fac_numero=" + LTrim(Str(nShown))), 1, "a delete outside the fixed scope deletes nothing")
   oFac:cScopeF := ""
RETURN NIL

FUNCTION SavedUnderLock(oFac, nOption)
   LOCAL cWhat := IIf(nOption == 1, "a new document", "a modified document")
   oFac:LoadData(nOption)
   oFac:FAC_CODCLI := "C555  "
   CHECK(oFac:LockTable(), "the script locks the table of " + cWhat)
   CHECKEQ(ServerRows("SELECT IS_FREE_LOCK('brivant.empdb.facturas') FROM facturas LIMIT 1"), {"0"}, "... and holds its lock")
   CHECKEQ({oFac:Save(), oFac:lLock}, {.T., .F.}, cWhat + " is saved under the lock, which ends with the save")
   CHECKEQ(ServerRows("SELECT IS_FREE_LOCK('brivant.empdb.facturas') FROM facturas LIMIT 1"), {"1"}, "... given back to the others")
   CHECKEQ(ServerRows("SELECT COUNT(*) FROM facturas_lin WHERE lin_numero=10"), {"3"}, "... and the connection reads its other tables")
   IIf(nOption == 1, NIL, oFac:Cancel())
RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
