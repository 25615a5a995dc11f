// The edit form's table: SetTable on a query with a row, on one without and on an empty table
// (the form opens in include with lFirst), Load in each state with padded, unescaped members and
// their twins, the consult audit and view hook, and a load hook that refuses or fails.
FUNCTION Main()
   LOCAL oF, oE, oP, aAudit := {}, nBoxes

   OpenCompany()
   WriteScript("FRMTABLE", {"FUNCTION Main(cTitle, cPublic)", "RETURN VXEDIT():New(cTitle, NIL, cPublic)", ;
      "FUNCTION LOADNO(oForm)", "   oVx:uSeen := {oForm:nOption, oForm:CLI_NOMBRE}", "RETURN .F.", ;
      "FUNCTION LOADNUMBER(oForm)", "RETURN 1", ;
      "FUNCTION LOADFAILS(oForm)", "RETURN 1 + 'x'", ;
      "FUNCTION VIEWCALL(oForm)", "   oVx:uSeen := {oForm:nOption, oForm:CLI_CODIGO}", "RETURN .T."})

   WriteScript("VIEWROW", {"FUNCTION Main(oForm)", "   oVx:uSeen := {oForm:nOption, oForm:CLI_CODIGO}", "RETURN 'shown'"})

   // A query that finds its row: the members, padded to the column, and their twins.
   oF := EJECUTAR("FRMTABLE", "Clientes", "oFrmCli")
   CHECKEQ(oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C002'", .F.), .T., "SetTable on a row")
   CHECKEQ({oF:CLI_CODIGO, oF:CLI_NOMBRE, oF:CLI_LIMITE, oF:CLI_ALTA}, {"C002  ", PadR("O'Brien", 20), 250.5, SToD("20240402")}, ;
      "the members hold the row, text padded and unescaped")
   CHECKEQ({oF:CLI_CODIGO_, oF:CLI_NOMBRE_, oF:CLI_LIMITE_}, {"C002  ", PadR("O'Brien", 20), 250.5}, "their twins hold the same")
   CHECKEQ({oF:nOption, oF:lFirst, oF:cTable, oF:cTopic, Len(oF:aFieldsTable)}, {0, .F., "CLIENTES", "CLIENTES", 4}, "the form browses its table")
   CHECK("CLI_CODIGO" $ oF:cWhere .AND. "C002" $ oF:cWhere, "the condition finds the row: " + oF:cWhere)
   CHECKEQ(oF:aDataKey, {"C002  "}, "the key values")

   // Without a row, and over a table that has none: include, with lFirst.
   oE := EJECUTAR("FRMTABLE", "Vacía", "oFrmVac")
   CHECKEQ(oE:SetTable("SELECT * FROM vacia", .F.), .T., "SetTable on an empty table")
   CHECKEQ({oE:nOption, oE:lFirst, oE:VAC_CODIGO, oE:VAC_TEXTO, oE:VAC_MONTO}, {1, .T., Space(4), Space(10), 0}, "the form opens in include, blank")
   CHECKEQ(oE:IsDef("CLI_CODIGO"), .F., "another form's columns are not this form's")
   CHECKEQ(oF:IsDef("VAC_CODIGO"), .F., "... either way")
   oP := EJECUTAR("FRMTABLE", "Pedidos", "oFrmPed")
   CHECKEQ(oP:SetTable("SELECT * FROM pedidos WHERE ped_serie='Z'", .F.), .T., "SetTable on a query without a row")
   CHECKEQ({oP:nOption, oP:lFirst}, {1, .T.}, "... opens in include too")
   CHECKEQ(oE:Load(3), .T., "Load on an empty table")
   CHECKEQ(oE:nOption, 0, "... goes back to browse for any state but include")
   oE:Load(1)
   CHECKEQ({oE:nOption, oE:VAC_CODIGO}, {1, Space(4)}, "... and includes")

   // A key of two columns, one holding a quote.
   oP := EJECUTAR("FRMTABLE", "Pedidos", "oFrmPed")
   oP:SetTable("SELECT * FROM pedidos WHERE ped_serie='A\'1' AND ped_numero=7", .F.)
   CHECKEQ({oP:PED_SERIE, oP:PED_NUMERO, oP:PED_TEXTO, oP:aDataKey}, {"A'1", 7, PadR("primero", 12), {"A'1", 7}}, "a composite key with a quote")
   CHECK(SQLGET("pedidos", "ped_texto", SubStr(oP:cWhere, 8)) = "primero", "its condition finds that row alone: " + oP:cWhere)
   oP:PED_TEXTO := "cambiado"
   CHECKEQ(oP:Load(0), .T., "Load of that row")
   CHECKEQ({oP:PED_SERIE, oP:PED_TEXTO, oP:PED_TEXTO_}, {"A'1", PadR("primero", 12), PadR("primero", 12)}, "... reads it again, padded and unescaped")

   // Load in each state.
   oF:CLI_NOMBRE := "tecleado"
   oF:Load(0)
   CHECKEQ({oF:nOption, oF:CLI_NOMBRE, oF:CLI_NOMBRE_}, {0, PadR("O'Brien", 20), PadR("O'Brien", 20)}, "browse reloads the row")
   oF:Load(3)
   CHECKEQ({oF:nOption, oF:CLI_CODIGO, oF:CLI_NOMBRE}, {3, "C002  ", PadR("O'Brien", 20)}, "modify keeps the row")
   oF:Load(1)
   CHECKEQ({oF:nOption, oF:CLI_CODIGO, oF:CLI_NOMBRE, oF:CLI_LIMITE, oF:CLI_ALTA}, {1, Space(6), Space(20), 250.5, SToD("20240402")}, ;
      "include blanks the text and keeps numbers and dates")
   CHECKEQ({oF:CLI_NOMBRE_, oF:CLI_LIMITE_}, {Space(20), 250.5}, "... in the twins too")
   oF:CLI_NOMBRE := "nuevo"
   oF:CreateVars(NIL, NIL, 1, NIL, .F., {"CLI_NOMBRE"})
   CHECKEQ(oF:CLI_NOMBRE, "nuevo", "a kept column keeps its value in include")

   // Consult: the view hook, by name, as a call and as a block; the form ends in browse.
   oF:cView := "VIEWROW"
   CHECKEQ(oF:Load(2), "shown", "a view hook by name runs that script, which answers for Load")
   CHECKEQ({oVx:uSeen, oF:nOption}, {{0, "C002  "}, 0}, "... runs in browse with the row")
   oF:cView := "VIEWCALL()"
   CHECKEQ(oF:Load(2), .T., "a view hook as a call")
   CHECKEQ({oVx:uSeen, oF:nOption}, {{0, "C002  "}, 0}, "... runs and Load goes on to browse")
   oF:cView := {|o| o:nOption}
   CHECKEQ(oF:Load(2), 0, "a view block gets the form in browse")
   oF:cView := NIL

   // The load hook: a refusal keeps the state and the members; a number counts as yes; an error is shown.
   oF:Load(0)
   oF:cLoad := "LOADNO"
   oF:CLI_NOMBRE := "tecleado"
   oF:Load(3)
   CHECKEQ({oF:nOption, oF:CLI_NOMBRE}, {0, PadR("O'Brien", 20)}, "a refusing load hook keeps the state")
   CHECKEQ(oVx:uSeen, {3, PadR("O'Brien", 20)}, "... after seeing the state asked")
   oF:Load(1)
   CHECKEQ({oF:nOption, oF:CLI_CODIGO}, {0, "C002  "}, "... and the row's members")
   oF:cLoad := "LOADNUMBER"
   oF:Load(3)
   CHECKEQ(oF:nOption, 3, "a hook answer that is no logical counts as yes")
   oF:cLoad := "LOADFAILS"
   nBoxes := 0
   BOXANSWER(1)
   oF:Load(0)
   CHECK(ValType(LASTBOX()) == "A" .AND. Len(LASTBOX()) > 0, "a failing load hook is shown")
   CHECK("LOADFAILS" $ Upper(LASTBOX()[1] + LASTBOX()[2]), "... naming the hook: " + LASTBOX()[2])
RETURN NIL

#include "common.ch"
