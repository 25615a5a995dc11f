// The document header's members and script dispatch: Get, Set, Add, SetValue and GetWhere; unknown
// messages that run the script's functions and assignments that add members; RunScript of a
// missing function; the integrity links missing; the memo and attachment fields; the module's list
// of documents.
FUNCTION Main()
   LOCAL oFac, oOther, aList := {}

   OpenInvoices()
   WriteScript("DOCMEM", {"FUNCTION Main(cVar)", ;
      "   LOCAL oFac := DOCENC('Factura', cVar, 'FACTURA.EDT')", ;
      "   oFac:SetTable('FACTURAS', 'FAC_NUMERO,FAC_CODCLI', 'FAC_NUMERO=10')", ;
      "RETURN oFac", ;
      "FUNCTION SALUDA(cTo, nTimes)", ;
      "RETURN Replicate('hola ' + cTo, nTimes)", ;
      "FUNCTION CONDOC(oFac, x, y)", ;
      "RETURN {oFac:FAC_NUMERO, x, y}", ;
      "FUNCTION FALLA()", ;
      "RETURN 1 + 'a'"})
   oVx:cPathEdt := "FORMS\"
   oFac := EJECUTAR("DOCMEM", "oFact")

   // Members.
   CHECKEQ({oFac:Get("FAC_NUMERO"), oFac:Get("fac_codcli , FAC_NUMERO")}, {10, "C002  10"}, "Get reads one member, or several as text joined")
   CHECKEQ(oFac:GetValue("FAC_NUMERO+FAC_CODCLI"), oFac:Get("FAC_NUMERO,FAC_CODCLI"), "GetValue as Get, with '+' as ','")
   CHECKEQ({oFac:Set("cNota", "x"), oFac:cNota, oFac:IsDef("CNOTA"), oFac:IsDef("CNADA")}, {"x", "x", .T., .F.}, "Set adds a member")
   CHECKEQ({oFac:Add("FAC_TOTAL", 7), oFac:FAC_TOTAL}, {7, 7}, "Add assigns an existing one")
   oFac:SetValue("FAC_CODCLI", "C001  ")
   CHECKEQ({oFac:FAC_CODCLI, oFac:FAC_CODCLI_}, {"C001  ", "C002  "}, "SetValue sets the member, not its twin")
   CHECKEQ(oFac:GetWhere(), "FAC_NUMERO=10 AND FAC_CODCLI='C001'", "GetWhere: one comparison per key field")
   oFac:cScopeF := "FAC_TOTAL>0"
   CHECKEQ(oFac:GetWhere("FAC_NUMERO"), "FAC_NUMERO=10 AND FAC_TOTAL>0", "... with the fixed scope")

   // The integrity links whose field is empty: their source tables.
   OPENODBC("CFGDB"):Execute("INSERT INTO VXLINK VALUES ('CLIENTES', 'CLI_CODIGO', 'FACTURAS', 'FAC_CODCLI', '', '', 1, 0, 1)")
   CHECKEQ(oFac:ChkIntRef(), {}, "no link is missing while the customer is there")
   oFac:FAC_CODCLI := Space(6)
   CHECKEQ(oFac:ChkIntRef(), {"CLIENTES"}, "an empty customer misses the link to the customers' table")
   oFac:FAC_CODCLI := "C001  "
   CHECKEQ(oFac:cFileEdt, "FORMS\FACTURA.EDT", "a layout named without a folder is under the layouts' folder")

   // Messages the class lacks run the script's functions with the message's arguments.
   CHECKEQ(oFac:SALUDA("Ana", 2), "hola Anahola Ana", "an unknown message runs the script's function")
   CHECKEQ(oFac:RunScript("CONDOC", 1, "b"), {10, 1, "b"}, "RunScript passes the document first")
   oFac:nCuenta := 3
   CHECKEQ({oFac:nCuenta, oFac:IsDef("nCuenta")}, {3, .T.}, "an assignment adds a member")
   oOther := EJECUTAR("DOCMEM", "oOtra")
   CHECKEQ(oOther:IsDef("nCuenta"), .F., "... to that document alone")
   BOXANSWER(1)
   CHECKEQ(oFac:RunScript("NOHAY"), .T., "RunScript of a missing function counts as done")
   CHECK("Función : NOHAY No Existe" $ LASTBOX()[1], "... and says so")
   BOXANSWER(1)
   CHECKEQ(oFac:NOHAY(1), .F., "an unknown message the script lacks")
   CHECK("NOHAY sin Declaración" $ LASTBOX()[1], "... is reported")
   oFac:lIsDef := .T.
   CHECKEQ(oFac:SALUDA("x", 1), NIL, "with lIsDef nothing runs")
   oFac:lIsDef := .F.
   BOXANSWER(1)
   oFac:RunScript("FALLA")
   CHECK("FUNCTION FALLA" $ LASTBOX()[2], "a function that fails in RunScript is shown")
   CHECKEQ(oFac:ONCLOSE(), .F., "ONCLOSE without the script's function")
   oFac:cOnClose := ""
   CHECKEQ(oFac:ONCLOSE(), .T., "... and with no hook")

   // Memo and attachments.
   BOXANSWER(1)
   CHECKEQ(oFac:SetMemo("FAC_NADA"), .F., "SetMemo of a missing field")
   CHECK("Campo FAC_NADA no existe" $ LASTBOX()[1], "... is reported")
   CHECKEQ(oFac:SetMemo("FAC_TOTAL", "Notas"), .T., "SetMemo of a member")
   CHECKEQ({oFac:aMemo[1], oFac:aMemo[2], oFac:aMemo[7]}, {"FAC_TOTAL", "Notas", 7}, "... keeps its field, title and number")
   BOXANSWER(1)
   CHECKEQ(oFac:SetAdjuntos("FAC_NADA"), .F., "SetAdjuntos of a missing field")
   CHECK("Campo FAC_NADA No Existe" $ LASTBOX()[1], "... is reported")
   oFac:SetAdjuntos("FAC_NUMERO", "Archivos")
   CHECKEQ({oFac:cFieldFile, oFac:cTitleFile, oFac:nFileMain}, {"FAC_NUMERO", "Archivos", 10}, "SetAdjuntos keeps its field, title and number")
   oFac:cLoad := ""
   oFac:LoadData(0, NIL, NIL, "FAC_NUMERO=9")
   CHECKEQ({oFac:aMemo[7], oFac:aMemo[8], oFac:nFileMain}, {5, "", 9}, "the numbers follow the document loaded")
   oFac:LoadData(1)
   CHECKEQ({oFac:aMemo[7], oFac:nFileMain}, {0, 0}, "... and a new one has none")

   // The module's list of documents.
   CHECKEQ(oFac:nForms + 1, oOther:nForms, "each document has its number")
   CHECKEQ(ISFRMIDRUN("", "oFact", aList), .F., "ISFRMIDRUN: no document of that name has a window")
   CHECK(AScan(aList, {|a| a[1] == "oOtra"}) > 0, "... and lists every document")
   oOther:End()
   aList := {}
   ISFRMIDRUN("", "", aList)
   CHECKEQ(AScan(aList, {|a| a[1] == "oOtra"}), 0, "an ended document leaves the list")
RETURN NIL

#include "invoices.ch"
#include "../../forms/cases/common.ch"
