// The edit form's creation, its own members and the functions of its script: the public names it
// takes, the layout path, members that belong to one form alone, Set's hooks, hooks by name and
// by block, and messages answered by this script's functions.
#define CRLF Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oA, oB, oC, nForms, aSeen := {}

   oVx:cPathEdt := "FORMS\"
   oA := VXEDIT():New("Clientes", "CLIENTES.EDT")
   CHECK(ValType(OVXEDIT) == "O" .AND. OVXEDIT == oA, "a form without a public name publishes itself as OVXEDIT")
   CHECK(oFrm == oA .AND. oVx:oForm == oA, "oFrm and oVx:oForm are the newest form")
   CHECKEQ({oA:cFileEdit, oA:cTopic, oA:cTitle}, {"FORMS\CLIENTES.EDT", "CLIENTES", "Clientes"}, "the layout file comes from oVx:cPathEdt")
   CHECKEQ({oA:nOption, oA:nMode, oA:cDelete, oA:cPrint, oA:cFind, oA:lDialog}, {0, 0, "DELETE", "PRINT", "FRMFIND", .F.}, "what New sets")
   CHECKEQ(Len(oA:aSetKey), 1, "F10 is bound")
   CHECKEQ(oA:aSetKey[1][1], 121, "... to key 121")
   CHECKEQ(Len(oA:aSayGroup), 250, "250 empty label groups")

   oB := VXEDIT():New("Productos", "C:\EDT\PRODUCTOS.EDT", " oFrmProd ", NIL, .T.)
   CHECKEQ({oB:cFileEdit, oB:cVarPublic, oB:cVarName, oB:lDialog}, {"C:\EDT\PRODUCTOS.EDT", "OFRMPROD", "oFrmProd", .T.}, "a placed layout file and a public name")
   CHECK(OFRMPROD == oB, "the form is published under its name")
   CHECK(oB:nNumEdit == oA:nNumEdit + 1, "forms are numbered in creation order")

   // Members belong to the form that was given them.
   oA:CLI_NOMBRE := "ACME"
   oA:Add("CLI_LIMITE", 100)
   CHECKEQ({oA:CLI_NOMBRE, oA:Get("cli_limite"), oA:IsDef("CLI_NOMBRE")}, {"ACME", 100, .T.}, "a form's own members")
   CHECKEQ(oB:IsDef("CLI_NOMBRE"), .F., "another form does not answer them")
   oB:lIsDef := .T.
   CHECKEQ(oB:CLI_NOMBRE, NIL, "... and with lIsDef a message it lacks is NIL, not a script call")
   oB:lIsDef := .F.
   CHECKEQ(oA:GetValue("CLI_NOMBRE"), "ACME", "GetValue of one name")
   oA:CLI_CODIGO := "C01"
   CHECKEQ(oA:GetValue("CLI_CODIGO+CLI_NOMBRE,CLI_LIMITE"), "C01ACME100", "GetValue of several names")

   // Set runs bSet with the name and the value.
   oA:bSet := {|c, x| AAdd(aSeen, {c, x})}
   oA:Set("CLI_LIMITE", 250)
   CHECKEQ(oA:CLI_LIMITE, 250, "Set assigns")
   CHECKEQ(aSeen, {{"CLI_LIMITE", 250}}, "... and tells bSet")

   // Hooks: a function of the form's script with the form, a block with the form; an empty hook or
   // an answer that is no logical counts as true. The form takes the script that made it.
   MakeDir("SCRIPT")
   MakeDir("VXXBASE")
   MemoWrit("SCRIPT\FRMCASE.SCR", "FUNCTION Main()" + CRLF + ;
      "RETURN VXEDIT():New('Hooks', NIL, 'oFrmHooks')" + CRLF + ;
      "FUNCTION HOOKNO(oForm)" + CRLF + "RETURN .F." + CRLF + ;
      "FUNCTION HOOKNUMBER(oForm)" + CRLF + "RETURN 7" + CRLF + ;
      "FUNCTION HOOKSEESPRIVATES(oForm)" + CRLF + "RETURN oVxEdit == oForm .AND. ValType(oTable) == 'U'" + CRLF + ;
      "FUNCTION TWICE(n)" + CRLF + "RETURN n * 2" + CRLF + ;
      "FUNCTION STATEOF(oForm, x)" + CRLF + "RETURN {oForm:nOption, x}" + CRLF)
   oC := EJECUTAR("FRMCASE")
   CHECKEQ(oC:cScript, "FRMCASE", "the form takes the script that made it")
   CHECKEQ(oC:RunScr("HOOKNO"), .F., "a hook that refuses")
   CHECKEQ(oC:RunScr("hooknumber()"), .T., "an answer that is no logical")
   CHECKEQ(oC:RunScr(""), .T., "an empty hook")
   CHECKEQ(oC:RunScr({|o| o == oC}), .T., "a block gets the form")
   CHECKEQ(oC:RunScr({|o| .F.}), .F., "a block that refuses")
   CHECKEQ(oC:RunScr("HOOKSEESPRIVATES"), .T., "oVxEdit is the form while a hook runs")
   BOXANSWER(1)
   CHECKEQ(oC:RunScr("NOSUCHHOOK"), .F., "a hook the script lacks refuses")
   CHECK("NOSUCHHOOK" $ LASTBOX()[1], "... and says which")

   // Messages the class does not define run the script's function, with the message's arguments.
   CHECKEQ(oC:TWICE(21), 42, "a script function as a method")
   oC:nOption := 3
   CHECKEQ(oC:RunScript("STATEOF()", "x"), {0, "x"}, "RunScript runs in state 0 and hands the form")
   BOXANSWER(1)
   BOXANSWER(1)
   CHECKEQ(oC:NOTAFUNCTION(), NIL, "a missing function answers NIL")

   // Every form is in the list, with the public name as given.
   nForms := Len(GETAVXEDIT())
   CHECK(nForms >= 2, "the form list")
   CHECKEQ(GETAVXEDIT()[nForms - 1][2], " oFrmProd ", "... keeps the name as it was given")
RETURN NIL
