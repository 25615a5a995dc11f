// The edit form's linked tables and condition texts, its tooltip message, message bar and window
// services, with two forms of one script open: each service reaches the form it is asked of,
// and closing one leaves the other working.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   OpenLines()
   WriteScript("FRMLNK", {"FUNCTION Main(cTitle, cCode)", ;
      "   LOCAL oForm := VXEDIT():New(cTitle, NIL, 'oFrmLnk')", ;
      "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo=' + Chr(39) + cCode + Chr(39))", ;
      "   oForm:nMode := 1", ;
      "   oForm:ViewTable('lineas', '*', 'lin_client', 'CLI_CODIGO')", ;
      "   oForm:SetMsgItem('items', 60, {|| AAdd(oVx:aClicks, oFrmLnk:cTitle)})", ;
      "RETURN oForm", ;
      "FUNCTION RUNKEY(nKey)", "   AAdd(oVx:aKeys, {nKey, oFrmLnk:cTitle})", "RETURN .T."})
   WriteScript("VXGETLEVELTABLE", {"FUNCTION Main(oForm, cTable)", ;
      "   oVx:nLevelLoads := oVx:nLevelLoads + 1", ;
      "RETURN {{'NIVEL', 5}, {'TOPE', Trim(cTable)}}"})
   oVx:aKeys := {}
   oVx:aClicks := {}
   oVx:nLevelLoads := 0
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION OpenLines()
   LOCAL oDb := OPENODBC("EMPDB")
   oDb:Execute("CREATE TABLE lineas (lin_client CHAR(6), lin_numero INT, lin_texto CHAR(10))")
   oDb:Execute("INSERT INTO lineas VALUES ('C001', 1, 'uno'), ('C001', 2, 'dos'), ('C002', 1, 'tres')")
   oDb := OPENODBC("CFGDB")
   oDb:Execute("INSERT INTO VXTABLAS VALUES ('0030', 'LINEAS', '<', '01', 'LIN_CLIENT,LIN_NUMERO', 'Líneas', 'Línea', 0)")
   oDb:Execute("INSERT INTO VXLINK VALUES ('CLIENTES', 'CLI_CODIGO', 'LINEAS', 'LIN_CLIENT', '', '', 1, 0, 1)")
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oA, oB, oFieldA, oFieldB, oTip, nLine, oLines, oPed, aCase, aCases, cKey, nH, n, nSeenKey := 0

   oA := EJECUTAR("FRMLNK", "Enlaces A", "C001")
   oB := EJECUTAR("FRMLNK", "Enlaces B", "C002")
   oA:Activate()
   oB:Activate()
   PUMP()
   oFieldA := EDITFIELD(oA:oDlg, 90, 10, 160, 24, "A")
   oFieldB := EDITFIELD(oB:oDlg, 10, 10, 160, 24, "B")
   oFrame:Tile(.T.)
   PUMP()

   // Each form follows its own row; a load of another row follows it; no value, no condition.
   CHECKEQ({oA:OLINEAS:RecCount(), oB:OLINEAS:RecCount()}, {2, 1}, "each form's lines follow its row")
   CHECKEQ(Len(oA:aTableLink), 1, "one link row")
   oA:CLI_CODIGO := "C002  "
   oA:BuildLink()
   CHECKEQ(oA:OLINEAS:RecCount(), 1, "BuildLink follows the member's new value")
   oA:Load(0)
   CHECKEQ({oA:CLI_CODIGO, oA:OLINEAS:RecCount()}, {"C001  ", 2}, "a load rebuilds the link")
   oA:cEmpty := ""
   CHECKEQ(oA:ViewTable("lineas", NIL, "lin_client", "cEmpty", NIL, "oTodas"):RecCount(), 3, "an empty local value opens every row")
   CHECK(ValType(oA:OTODAS) == "O" .AND. Len(oA:aTableLink) == 2, "... held in the member named")

   // Lines that belong to the row; a link the dictionary lacks; a temporary key of a new row.
   oLines := oA:LinkTable("LINEAS", "SELECT * FROM lineas WHERE {WHERE} ORDER BY lin_numero")
   CHECKEQ({oLines:RecCount(), oLines:cWhere, oLines:LIN_CLIENT}, {2, "LIN_CLIENT='C001'", "C001  "}, "the lines of the row")
   CHECKEQ({oLines:aBodyLink, oLines:aHeadLink}, {{{"LIN_CLIENT", "C001  "}}, {{"CLI_CODIGO", "LIN_CLIENT"}}}, "... and the link's pairs")
   BOXANSWER(1)
   CHECKEQ(oA:LinkTable("VACIA", "SELECT * FROM vacia WHERE {WHERE}"), .F., "no link, no table")
   oB:nMode := 0
   oB:Load(1)
   oB:CLI_CODIGO := "C009  "
   oLines := oB:LinkTable("LINEAS", "SELECT * FROM lineas WHERE {WHERE}")
   cKey := oLines:LIN_CLIENT
   CHECK(Len(cKey) == 6 .AND. cKey == StrZero(Val(cKey), 6), "a new row's temporary key is as long as the key: " + cKey)
   CHECKEQ({oB:CLI_CODIGO, oLines:aBodyLink}, {"C009  ", {{"LIN_CLIENT", cKey}}}, "... on the line side only: the form keeps the typed key")
   CHECKEQ({oLines:RecCount(), oLines:cWhere}, {0, "LIN_CLIENT='" + cKey + "'"}, "... and its lines are none yet")
   oB:Cancel(.F.)
   oB:nMode := 1

   // Condition texts: escaped values, scopes, last and first rows, one field or several.
   oA:Load(0)
   oA:CLI_NOMBRE := "O'Brien"
   aCases := { ;
         {oA:GetWhere(), " WHERE CLI_CODIGO" + GETWHERE("=", "C001")}, ;
         {oA:GetWhere("CLI_CODIGO+CLI_NOMBRE"), " WHERE CLI_CODIGO" + GETWHERE("=", "C001") + " AND CLI_NOMBRE" + GETWHERE("=", "O'Brien")}, ;
         {oA:GetWhereMax("CLI_CODIGO"), " WHERE CLI_CODIGO='C002'"}, ;
         {oA:GetWhereMax("CLI_CODIGO", "", .F.), " WHERE CLI_CODIGO='C001'"}, ;
         {oA:GetWhereMax("CLI_CODIGO", "cli_codigo='Z'"), ""}, ;
         {BUILDWHERE({{"A", 1}, {"B", "x'y"}}), "A=1 AND B" + GETWHERE("=", "x'y")}}
   FOR n := 1 TO Len(aCases)
      aCase := aCases[n]
      CHECKEQ(aCase[1], aCase[2], "condition " + aCase[2])
   NEXT
   CHECK("\'" $ oA:GetWhere("CLI_NOMBRE") .OR. "''" $ oA:GetWhere("CLI_NOMBRE"), "the quote is escaped")
   oA:cScopeF := "cli_limite>0"
   CHECKEQ(oA:GetWhere(), " WHERE CLI_CODIGO='C001' AND cli_limite>0", "the scope closes the condition")
   oA:cScopeF := ""
   oA:cScope := "cli_limite<200"
   CHECKEQ(oA:GetWhereMax("CLI_CODIGO"), " WHERE CLI_CODIGO='C001'", "the last row within the scope")
   oA:cScope := ""
   oPed := VXEDIT():New("Pedidos", NIL, "oFrmPed")
   oPed:SetTable("SELECT * FROM pedidos")
   CHECKEQ(oPed:GetWhereMax("PED_SERIE,PED_NUMERO"), " WHERE 1=1 AND PED_SERIE='B' AND PED_NUMERO=7", "several fields: the last of each in turn")
   oPed:End()

   // Levels, loaded once.
   CHECKEQ({oA:Level("nivel"), oA:Level("TOPE"), oA:Level("otro"), oVx:nLevelLoads}, {5, "CLIENTES", "", 1}, "levels by key, loaded once")
   CHECKEQ({oA:SetLevel("NIVEL", 7), oA:SetLevel("OTRO", 1), oA:Level("NIVEL")}, {.T., .F., 7}, "SetLevel changes an existing key only")

   // The tooltip message: three lines, next to the control, known to the form, the control and oVx.
   oA:oWnd:SetFocus()
   PUMP()
   oFieldA:SetFocus()
   PUMP()
   oTip := oA:ShowMsg("uno" + Chr(13) + Chr(10) + "segunda línea" + Chr(13) + "tres", oFieldA)
   nLine := Max(14, oFieldA:nGetChrHeight() - 2)
   CHECK(ValType(oTip) == "O" .AND. ISWINDOW(oTip:hWnd), "the message is made")
   CHECKEQ(oTip:nHeight(), 3 * nLine + 3, "three lines high and three pixels more")
   CHECK(oA:oToolMsg == oTip .AND. oFieldA:oToolMsg == oTip .AND. oVx:oToolMsg == oTip, "held by form, control and oVx")
   PUMP()
   CHECKEQ({FOCUSED(), ISWINDOW(oTip:hWnd)}, {oFieldA:hWnd, .T.}, "the field keeps the focus, and the message stands beside it")
   SCREENSHOT(oTip:hWnd, "edit_form_tooltip.png")
   nH := oTip:hWnd
   oA:DestroyMsg()
   CHECKEQ({ISWINDOW(nH), oA:oToolMsg, oFieldA:oToolMsg}, {.F., NIL, NIL}, "DestroyMsg ends it")
   oTip := oA:ShowMsg("de nuevo", oFieldA)
   nH := oTip:hWnd
   oA:Load(0)
   CHECK(!ISWINDOW(nH), "a load ends the message too")

   // The message bar's items: one per form, its text changed.
   CHECK(ValType(oA:aMsgItem[1][4]) == "O" .AND. ValType(oB:aMsgItem[1][4]) == "O", "each form has its item")
   oA:SetMsgItemText(1, 42)
   CHECKEQ({oA:aMsgItem[1][1], WINDOWTEXT(oA:aMsgItem[1][4]:hWnd)}, {"42", "42"}, "the item shows the new text")

   // Window services.
   oA:FRMTITLE("Enlaces A2")
   CHECKEQ(WINDOWTEXT(oA:oWnd:hWnd), "Enlaces A2", "FRMTITLE retitles the window")
   oA:oWnd:bKeyDown := {|nKey| nSeenKey := nKey}
   oA:HandleEvent(256, 65, 0)
   CHECKEQ(nSeenKey, 65, "HandleEvent hands a window event to the form's window")
   oA:oWnd:bKeyDown := NIL
   oA:SetScroll(0, 100, 0, 50)
   CHECKEQ({oA:lVScroll, oA:lHScroll, oA:lMsgBar, oA:aScrollSize}, {.T., .T., .F., {0, 100, 0, 50}}, "SetScroll keeps the range")
   oA:lVScroll := .F.
   oA:lHScroll := .F.
   oA:lMsgBar := .T.
   CHECKEQ(SETFOCUSGET(oA:oDlg, "TCONTROL"), oFieldA, "SETFOCUSGET gives the focus to the first entry control")
   PUMP()
   CHECKEQ(FOCUSED(), oFieldA:hWnd, "... which has it")

   // Two forms: closing one leaves the other working.
   oB:bValid := {|| .T.}
   oB:Close()
   PUMP()
   CHECK(oB:oWnd:hWnd == 0, "the second form closed")
   oA:oWnd:SetFocus()
   PUMP()
   oA:CLI_CODIGO := "C002  "
   oA:BuildLink()
   CHECKEQ(oA:OLINEAS:RecCount(), 1, "... its links")
   oTip := oA:ShowMsg("sigue", oFieldA)
   CHECK(ValType(oTip) == "O" .AND. ISWINDOW(oTip:hWnd) .AND. oA:oToolMsg == oTip, "... and its messages")
   oA:DestroyMsg()
   oA:bValid := {|| .T.}
   oA:Close()
   oFrame:End()
RETURN NIL

#include "common.ch"
