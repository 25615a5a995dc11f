// The list browser's actions with real keys and clicks: "M", Enter, "I" and "C" open the form
// through the bar's buttons; the form's save refreshes the list's row and total; a user without
// the right is stopped by key and by double click; a button's action sees the list's variables;
// remembered find texts reach LBXRUNFIND as they are; an empty list starts with its NEW button, or
// says why it cannot.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   Fixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Fixture()
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\CLIACC.LBX", "TITLE:=Clientes" + NL() + "TABLE:=CLIENTES" + NL() + "ORDER BY:=cli_codigo" + NL() + ;
      "SELECT:=cli_codigo, cli_nombre, cli_limite" + NL() + "COL03_TOTAL:=.T." + NL() + "COL03_PICTURE:=999,999.99" + NL() + ;
      "WIDTH:=600" + NL() + "HEIGHT:=320" + NL() + Buttons())
   MemoWrit("FORMS\VACIA.LBX", "TITLE:=Vacía" + NL() + "TABLE:=VACIA" + NL() + "ORDER BY:=vac_codigo" + NL() + ;
      "BTN01_BMP:=xnew.bmp" + NL() + "BTN01_TYPE:=NEW" + NL() + "BTN01_ACTION:=AAdd(oVx:aSeen, 'new')" + NL() + ;
      "BTN02_BMP:=xsalir.bmp" + NL() + "BTN02_TYPE:=OTHER" + NL() + "BTN02_ACTION:=oWnd:End()")
   WriteScript("FRMCLI", {"FUNCTION Main(cCode, nOption)", ;
      "   LOCAL oForm := VXEDIT():New('Cliente', NIL, 'oFrmCli')", ;
      "   oForm:nMode := 0", ;
      "   oForm:SetTable('SELECT * FROM clientes WHERE cli_codigo=' + CTOSQL(IIf(cCode == NIL, 'NINGUNO', cCode)), .F.)", ;
      "   oForm:Load(nOption)", ;
      "   AAdd(oVx:aForms, {nOption, cCode})", ;
      "RETURN oForm", ;
      "FUNCTION PRESAVE(oForm)", "RETURN .T.", "FUNCTION POSTSAVE(oForm)", "RETURN .T.", ;
      "FUNCTION CANCEL(oForm)", "RETURN .T.", "FUNCTION LOAD(oForm)", "RETURN .T."})
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, u2, cTable, xKey)", "   AAdd(oVx:aAudit, {cCode, cTable, xKey})", "RETURN .T."})
   WriteScript("LBXRESTFIND", {"FUNCTION Main(oLbx, cWhat)", "RETURN {'  nombre = " + Chr(34) + "x" + Chr(34) + " ', 'O\' + Chr(39) + 'Brien]'}"})
   WriteScript("LBXRUNFIND", {"FUNCTION Main(cText)", "   AAdd(oVx:aFinds, cText)", "RETURN .T."})
   oVx:aForms := {}
   oVx:aSeen := {}
   oVx:aAudit := {}
   oVx:aFinds := {}
RETURN NIL

// The buttons' lines: bitmap, type, action and option of each.
FUNCTION Buttons()
   LOCAL cText := "", n, a := {{"xnew.bmp", "NEW", "EJECUTAR('FRMCLI', NIL, 1)", 1}, ;
      {"xview.bmp", "VIEW", "EJECUTAR('FRMCLI', oCursor:CLI_CODIGO, 2)", 2}, ;
      {"xopen.bmp", "OPEN", "EJECUTAR('FRMCLI', oCursor:CLI_CODIGO, 3)", 3}, ;
      {"xfind.bmp", "FIND", "AAdd(oVx:aSeen, 'find')", 0}, ;
      {"xotro.bmp", "OTHER", "AAdd(oVx:aSeen, {ValType(oBrw), nOption, oWnd:ClassName(), oCursor:RecCount(), oVxLbx:cTable})", 7}}
   FOR n := 1 TO Len(a)
      cText += "BTN0" + Str(n, 1) + "_BMP:=" + a[n][1] + NL() + "BTN0" + Str(n, 1) + "_TYPE:=" + a[n][2] + NL() + ;
               "BTN0" + Str(n, 1) + "_ACTION:=" + a[n][3] + NL() + "BTN0" + Str(n, 1) + "_OPTION:=" + Str(a[n][4], 1) + NL() + ;
               "BTN0" + Str(n, 1) + "_TOOLTIP:=" + a[n][2] + NL()
   NEXT
RETURN cText

FUNCTION Exercise(oFrame)
   LOCAL oL, oBrw, nForms, oMenu, oEmpty, oFind, aMenuAt, aMenu

   oL := VXLBX("CLIACC")
   IF !CHECK(ValType(oL) == "O", "the list opens")
      RETURN NIL
   ENDIF
   oBrw := oL:oBrw
   oBrw:SetFocus()
   PUMP()

   // "M" opens the form on the current row, which the form knows the list by.
   TYPE("m")
   PUMP()
   CHECKEQ(ATail(oVx:aForms), {3, "C001  "}, "M opens the form in modify on the row")
   CHECKEQ(oFrmCli:nNumLbx, oL:nNumLbx, "the form carries the list's number")
   oFrmCli:CLI_LIMITE := 1000
   CHECK(oFrmCli:Save(), "the form saves")
   PUMP()
   CHECKEQ(oL:oCursor:RecCount(), 2, "the list was read again")
   CHECKEQ(Eval(oBrw:aCols[3]:bStrData), "  1,000.00", "the row shows the saved value")
   CHECKEQ(oBrw:aCols[3]:cFooter, "  1,250.50", "and the total follows")

   // "I" includes: the new row becomes the current one.
   TYPE("i")
   PUMP()
   CHECKEQ(ATail(oVx:aForms), {1, NIL}, "I opens the form in include")
   oFrmCli:CLI_CODIGO := "C009"
   oFrmCli:CLI_NOMBRE := "Nueva"
   oFrmCli:CLI_LIMITE := 9
   CHECK(oFrmCli:Save(), "the new row saves")
   PUMP()
   CHECKEQ({oL:oCursor:RecCount(), oL:oCursor:CLI_CODIGO, oBrw:nArrayAt}, {3, "C009  ", 3}, "the list shows it, current")
   CHECKEQ(oBrw:aCols[3]:cFooter, "  1,259.50", "the total counts it")

   // "C" consults, and audits the row consulted; Enter modifies.
   oBrw:GoTop()
   TYPE("c")
   PUMP()
   CHECKEQ(ATail(oVx:aForms), {2, "C001  "}, "C opens the form in consult")
   CHECKEQ(ATail(oVx:aAudit), {"DCON", "CLIENTES", "C001  "}, "a consult is audited with the row's key")
   oFrmCli:Close()
   oBrw:SetFocus()
   PUMP()
   KEY(13)
   PUMP()
   CHECKEQ(ATail(oVx:aForms), {3, "C001  "}, "Enter modifies")
   oFrmCli:Close()

   // A user who may not modify the table: neither the key, nor Enter, nor the double click.
   oVx:aMapaTab := {{"CLIENTES", .T., .T., .F., .T., .T., .T., .T., .T.}}
   nForms := Len(oVx:aForms)
   oBrw:SetFocus()
   PUMP()
   TYPE("m")
   KEY(13)
   PUMP()
   CLICK(oBrw:hWnd, 60, oBrw:HeaderHeight() + 8, .T.)
   PUMP()
   CHECKEQ(Len(oVx:aForms), nForms, "no form opens without the right")
   CHECK(!oL:RunAction(3, 3, .F.), "the button's enabling block says no")
   oVx:aMapaTab := {}
   CLICK(oBrw:hWnd, 60, oBrw:HeaderHeight() + 8, .T.)
   PUMP()
   CHECKEQ({Len(oVx:aForms), ATail(oVx:aForms)[1]}, {nForms + 1, 3}, "with the right the double click modifies")
   oFrmCli:Close()

   // "B" runs the find button.
   oBrw:SetFocus()
   PUMP()
   TYPE("b")
   PUMP()
   CHECKEQ(ATail(oVx:aSeen), "find", "B runs the find button")

   // A button's action sees the grid, its option, the window, the cursor and the list.
   oL:RunAction(5, 7, .T.)
   CHECKEQ(ATail(oVx:aSeen), {"O", 7, "TMDICHILD", 3, "CLIENTES"}, "the action's variables")
   CHECK(__MVEXIST("oVxLbx") .AND. __MVGET("oVxLbx") == oL, "the list it was run on stays the current one")

   // The remembered find texts reach LBXRUNFIND as they are.
   oMenu := oL:aBtns[4][8]:oPopup
   IF CHECK(ValType(oMenu) == "O" .AND. Len(oMenu:aItems) == 2, "the find button has the remembered texts")
      AEval(oMenu:aItems, {|o| Eval(o:bAction)})
      CHECKEQ(oVx:aFinds, {'nombre = "x"', "O'Brien]"}, "each text passed as a value")
   ENDIF
   // The user reaches them through the arrow at the find button's right: the menu opens under
   // the button and a chosen text is found; a click on the rest of the button is the button's.
   oFind := oL:aBtns[4][8]
   oVx:aFinds := {}
   oVx:aSeen := {}
   aMenuAt := NIL
   ONMENU({|h| aMenuAt := SCREENRECT(h), aMenu := MENUTEXTS(h), CLICKITEM(h, 1)})
   CLICK(oFind:hWnd, oFind:nWidth - 5, oFind:nHeight / 2)
   PUMP()
   CHECKEQ(oVx:aFinds, {"O'Brien]"}, "a click on the arrow opens the menu, and the chosen text is found")
   CHECKEQ(oVx:aSeen, {}, "the find button's own action does not run")
   IF CHECK(ValType(aMenuAt) == "A", "the menu showed")
      CHECKEQ(aMenuAt[1], SCREENRECT(oFind:hWnd)[3], "under the button")
   ENDIF
   CLICK(oFind:hWnd, 10, oFind:nHeight / 2)
   PUMP()
   CHECKEQ({oVx:aSeen, oVx:aFinds}, {{"find"}, {"O'Brien]"}}, "a click on the rest runs the find button's action")
   PUMP()
   SCREENSHOT(oL:oWnd:hWnd, "list_browser_actions.png")
   oL:oWnd:End()
   PUMP()

   // An empty list starts with its NEW action, or says why it cannot.
   oVx:aSeen := {}
   oEmpty := VXLBX("VACIA")
   PUMP()
   CHECKEQ(oVx:aSeen, {"new"}, "an empty list runs its NEW button")
   CHECK(!ENABLED(oEmpty:oBar:aButtons[1]:hWnd) .AND. ENABLED(oEmpty:oBar:aButtons[2]:hWnd), "every button but the last is off")
   oEmpty:oWnd:End()
   oVx:aMapaTab := {{"VACIA", .F., .T., .T., .T., .T., .T., .T., .T.}}
   BOXANSWER(1)
   oEmpty := VXLBX("VACIA")
   PUMP()
   CHECKEQ(LASTBOX()[1], "Tabla Vacia, Sin Permiso para Incluir", "without the right it says so")
   CHECKEQ(oVx:aSeen, {"new"}, "and runs nothing")
   oEmpty:oWnd:End()
   oVx:aMapaTab := {}
RETURN NIL

FUNCTION NL()
RETURN Chr(13) + Chr(10)

#include "../../forms/cases/common.ch"
