// The maintenance form's bar and keys on the server: the button table as built, which buttons show
// and which are enabled in each state, the record counter over twelve numeric keys walked with real
// keys and clicks (Next stays enabled at 9 of 12), a delete that the counter follows, a user without
// a right stopped by button, by click and by key, the list and print entries, search by example
// typed into the form, and a composite key holding a quote walked in the order of its joined text.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   OpenNumbers()
   WriteScript("FRMBTN", {"FUNCTION Main(cSql, cTitle, lPrint)", ;
      "   LOCAL oForm := VXEDIT():New(cTitle, NIL, 'oFrmNum')", ;
      "   oForm:nMode := 1", ;
      "   IF lPrint != NIL", "      oForm:lPrint := lPrint", "   ENDIF", ;
      "   oForm:SetTable(cSql)", ;
      "   oForm:SetDefault()", ;
      "RETURN oForm", ;
      "FUNCTION DELETE()", ;
      "   LOCAL oForm := oVxEdit", ;
      "   OPENODBC('EMPDB'):Execute('DELETE FROM numeros WHERE num_codigo=' + LTrim(Str(oForm:NUM_CODIGO)))", ;
      "   oForm:oTable:GotoSkip(+1, NIL, oForm:cScope)", ;
      "   oForm:Load(0)", ;
      "RETURN .T.", ;
      "FUNCTION PRINT(oForm)", "   oVx:nPrints := oVx:nPrints + 1", "RETURN .T.", ;
      "FUNCTION CANCEL()", "RETURN .T.", "FUNCTION LOAD(oForm)", "RETURN .T."})
   // The installation's search: the typed name finds its row.
   WriteScript("FRMFIND", {"FUNCTION Main(oForm, oControl, cField)", ;
      "   LOCAL cName := AllTrim(oControl:VarGet())", ;
      "   AAdd(oVx:aFinds, {cField, cName, oForm:nOption})", ;
      "   IF COUNT('numeros', cField + '=' + CTOSQL(cName)) == 0", "      RETURN .F.", "   ENDIF", ;
      "   oForm:lFound := .T.", ;
      "   oForm:CancelFind()", ;
      "   oForm:oTable:cSql := 'SELECT * FROM numeros WHERE ' + cField + '=' + CTOSQL(cName)", ;
      "   oForm:oTable:Reload()", ;
      "   oForm:Load(0)", ;
      "RETURN .T."})
   // The menu that a button asks for with BtnSetMnu.
   WriteScript("TDOCENCBTNMNU", {"#include 'SCREENS.CH'", "FUNCTION Main(oForm, cName)", ;
      "   LOCAL oMenu", ;
      "   AAdd(oVx:aMenus, {oForm:cTitle, cName})", ;
      "   MENU oMenu POPUP", "      MENUITEM 'Copia' ACTION .T.", "   ENDMENU", ;
      "RETURN oMenu"})
   oVx:nPrints := 0
   oVx:aFinds := {}
   oVx:aMenus := {}
   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION OpenNumbers()
   LOCAL oDb := OPENODBC("EMPDB"), aNames := Names(), cValues := "", i

   oDb:Execute("CREATE TABLE numeros (num_codigo INT PRIMARY KEY, num_nombre CHAR(12))")
   FOR i := 1 TO 12
      cValues += IIf(i > 1, ",", "") + "(" + LTrim(Str(i)) + ",'" + aNames[i] + "')"
   NEXT
   oDb:Execute("INSERT INTO numeros VALUES " + cValues)
   oDb:Execute("INSERT INTO pedidos VALUES ('B', 8, 'tercero'), ('C', 1, 'cuarto')")
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0030', 'NUMEROS', '<', '01', 'NUM_CODIGO', 'Números', 'Número', 0)")
RETURN NIL

FUNCTION Names()
RETURN {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "once", "doce"}

FUNCTION Button(oForm, cName)
   LOCAL n := AScan(oForm:aButtons, {|a| a[7] == cName})
RETURN IIf(n > 0, oForm:aButtons[n][1], NIL)

// {name, shown, enabled} of every row of the bar.
FUNCTION BarState(oForm)
   LOCAL aState := {}
   AEval(oForm:aButtons, {|a| AAdd(aState, {a[7], VISIBLE(a[1]:hWnd), ENABLED(a[1]:hWnd)})})
RETURN aState

FUNCTION BarShown(oForm)
   LOCAL aShown := {}
   AEval(oForm:aButtons, {|a| IIf(VISIBLE(a[1]:hWnd), AAdd(aShown, a[7] + IIf(ENABLED(a[1]:hWnd), "", "-")), NIL)})
RETURN aShown

FUNCTION Press(nKey, oForm)
   oForm:oDlg:SetFocus()
   PUMP()
   KEY(nKey)
   PUMP()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oN, oP, aNames := {}, aWalk := {}, aWant := {}, i, oGet, bValid, nBefore, oExtra

   oN := EJECUTAR("FRMBTN", "SELECT * FROM numeros WHERE num_codigo=1", "Números")
   oGet := TGet():New(70, 10, {|u| IIf(u == NIL, oN:NUM_NOMBRE, oN:NUM_NOMBRE := u)}, oN:oDlg, 160, 24, , , , , , , , .T.)
   oN:oNUM_NOMBRE := oGet
   oN:oNUM_CODIGO := TGet():New(100, 10, {|u| IIf(u == NIL, oN:NUM_CODIGO, oN:NUM_CODIGO := u)}, oN:oDlg, 60, 24, , , , , , , , .T.)
   bValid := {|| .T.}
   oGet:bValid := bValid
   oN:OpcButtons("Extra", "extra.bmp", "oVx:nExtra := oVxEdit:NUM_CODIGO", NIL, 88)
   oN:EditButtons("Nota", "nota.bmp", "oVx:nNote := 1")
   oN:BtnSetMnu("extra.bmp", NIL, NIL, "extramenu.bmp")
   oN:Activate()
   PUMP()
   oExtra := Button(oN, "extra.bmp")
   CHECKEQ({oVx:aMenus, ValType(oExtra:oPopup), oN:aButtons[8][2], Right(oExtra:cBmpFile2, 14)}, ;
           {{{"Números", "EXTRA.BMP"}}, "O", "extramenu.bmp", "extramenuG.bmp"}, ;
           "a button that asked for a menu gets the script's menu and the picture its entry gives, greyed when disabled")

   // The table as built, and the bar in browse on the first of twelve rows.
   AEval(oN:aButtons, {|a| AAdd(aNames, a[7])})
   CHECKEQ(aNames, {"NEW", "VIEW", "OPEN", "DELETE", "FIND", "BROWSE", "PRINT", "extra.bmp", "TOP", "NEXT", "FORWARD", "BUTTON", ;
      "CLOSE", "SAVE", "PASTE", "nota.bmp", "CANCEL"}, "the default rows in bar order, the script's option button before the moves, its edit button before Cancel")
   CHECKEQ({oN:aButtons[1][8], oN:aButtons[10][8], oN:aButtons[14][8], oN:aButtons[17][4]}, ;
      {73, 83, 0, "oVxEdit:Cancel(.t.) .AND. oVxEdit:Load(0)"}, "keys of the rows; Cancel reloads only after a cancel that went through")
   CHECK("Incluir" $ oN:aButtons[1][3] .AND. "[I]" $ oN:aButtons[1][3], "a tooltip names the key: " + oN:aButtons[1][3])
   CHECKEQ({oN:nRecno, oN:nRecCount, oN:lBof, oN:lEof}, {1, 12, .T., .F.}, "the counter on the first row")
   CHECKEQ(BarShown(oN), {"NEW", "VIEW", "OPEN", "DELETE", "FIND", "BROWSE", "PRINT", "extra.bmp", "TOP-", "NEXT", "FORWARD-", "BUTTON", "CLOSE"}, ;
      "browse shows the browse buttons; the moves back are disabled on the first row")
   CHECK(oN:oSayRecord:GetText() == " Registro " + Chr(13) + Chr(10) + " R:1/12" .AND. VISIBLE(oN:oSayRecord:hWnd), ;
      "the record label: " + oN:oSayRecord:GetText())
   CHECK(oN:oSayRecord:nLeft >= Button(oN, "CLOSE"):nLeft + Button(oN, "CLOSE"):nWidth, "... after the last button")
   CHECK(oN:oSayRecord:nLeft + TEXTWIDTH(WINDOWFONT(oN:oSayRecord:hWnd), " Registro ") <= oN:oBar:nWidth(), ;
         "... and its text inside the bar, whose buttons leave it little room")
   SCREENSHOT(oFrame:hWnd, "edit_form_bar.png")

   // Walking the twelve numeric keys with S: the counter follows them as numbers.
   FOR i := 2 TO 12
      Press(83, oN)
      AAdd(aWalk, {oN:NUM_CODIGO, oN:nRecno, oN:lEof, ENABLED(Button(oN, "NEXT"):hWnd)})
      AAdd(aWant, {i, i, i == 12, i < 12})
   NEXT
   CHECKEQ(aWalk, aWant, "S walks 2 to 12; Next stays enabled until the last row")
   CHECKEQ(oN:oSayRecord:GetText(), " Registro " + Chr(13) + Chr(10) + " R:12/12", "the label follows")
   Press(83, oN)
   CHECKEQ({oN:NUM_CODIGO, oN:nRecno}, {12, 12}, "S on the last row does nothing")
   Press(36, oN)
   CHECKEQ({oN:NUM_CODIGO, oN:nRecno, oN:lBof}, {1, 1, .T.}, "Home goes to the first row")
   Press(35, oN)
   CHECKEQ({oN:NUM_CODIGO, oN:nRecno, oN:lEof}, {12, 12, .T.}, "End to the last")
   Press(65, oN)
   CHECKEQ({oN:NUM_CODIGO, oN:nRecno}, {11, 11}, "A to the one before")
   CLICK(Button(oN, "NEXT"):hWnd, 20, 20)
   PUMP()
   CHECKEQ({oN:NUM_CODIGO, oN:nRecno}, {12, 12}, "a click on Next moves too")
   Press(121, oN)
   CHECKEQ({oN:nOption, oN:NUM_CODIGO}, {0, 12}, "F10 in browse does nothing")

   // A delete by its key: the counter counts the rows again.
   Press(36, oN)
   FOR i := 1 TO 4
      Press(83, oN)
   NEXT
   Press(69, oN)
   CHECKEQ({COUNT("numeros"), oN:NUM_CODIGO, oN:nRecno, oN:nRecCount}, {11, 6, 5, 11}, "E deleted row 5; the counter stands at 5 of 11")
   Press(35, oN)
   CHECKEQ({oN:NUM_CODIGO, oN:nRecno, oN:lEof, ENABLED(Button(oN, "NEXT"):hWnd)}, {12, 11, .T., .F.}, "the last row is 11 of 11")

   // Without the right to delete: shown disabled; neither click nor key nor a direct run deletes.
   oVx:aMapaTab := {{"NUMEROS", .T., .T., .T., .F., .T.}}
   oN:CheckBtn()
   PUMP()
   CHECKEQ({VISIBLE(Button(oN, "DELETE"):hWnd), ENABLED(Button(oN, "DELETE"):hWnd)}, {.T., .F.}, "Eliminar shows disabled")
   CLICK(Button(oN, "DELETE"):hWnd, 20, 20)
   PUMP()
   Press(69, oN)
   CHECKEQ(oN:RunBtn(4, .T.), NIL, "a row without its right does not run")
   CHECKEQ({COUNT("numeros"), oN:NUM_CODIGO}, {11, 12}, "nothing was deleted")
   CLICK(Button(oN, "NEXT"):hWnd, 20, 20)
   PUMP()
   CHECK(!ENABLED(Button(oN, "DELETE"):hWnd), "another click on the bar leaves it disabled")
   oN:lInc := .F.
   oN:CheckBtn()
   Press(73, oN)
   CHECKEQ({oN:nOption, VISIBLE(Button(oN, "NEW"):hWnd)}, {0, .F.}, "with lInc off, Incluir is gone and I does nothing")
   oN:lInc := .T.
   oVx:aMapaTab := {}
   oN:CheckBtn()
   CHECK(ENABLED(Button(oN, "DELETE"):hWnd), "the right given back enables Eliminar")

   // List without a list, print through the script's PRINT.
   BOXANSWER(1)
   Press(76, oN)
   CHECK("Desarrollar List" $ LASTBOX()[1], "L runs the list entry: " + LASTBOX()[1])
   Press(80, oN)
   CHECKEQ(oVx:nPrints, 1, "P runs the print hook")
   Press(88, oN)
   CHECKEQ(oVx:nExtra, 12, "the option button's key runs its action with the form")

   // Search by example: B empties the fields; the name typed finds its row.
   Press(66, oN)
   CHECKEQ({oN:nOption, oGet:VarGet(), oN:oNUM_CODIGO:VarGet(), Len(oN:aFind), oN:aFind[2][1]}, {4, Space(12), 0, 2, "NUM_NOMBRE"}, ;
      "B enters find with the fields empty")
   CHECK(!(oGet:bValid == bValid) .AND. oN:aFind[2][4] == bValid, "the field's valid searches; its own is kept")
   CHECKEQ(BarShown(oN), {"PASTE", "CANCEL"}, "find shows Paste and Cancel")
   SCREENSHOT(oFrame:hWnd, "edit_form_find.png")
   oGet:SetFocus()
   PUMP()
   TYPE("nueve")
   KEY(13)
   PUMP()
   CHECKEQ(ATail(oVx:aFinds), {"NUM_NOMBRE", "nueve", 4}, "Enter ran the find script with the field")
   CHECKEQ({oN:nOption, oN:NUM_CODIGO, oN:nRecno, oN:nRecCount}, {0, 9, 8, 11}, "... which loaded row 9, counted 8 of 11")
   CHECK(oGet:bValid == bValid .AND. Empty(oN:aFind), "the field has its own valid again")

   Press(66, oN)
   oGet:SetFocus()
   PUMP()
   TYPE("ninguno")
   KEY(13)
   PUMP()
   CHECKEQ({oN:nOption, oN:lFound}, {4, .T.}, "a name that finds nothing stays in find")
   oN:lFound := .F.
   oN:CancelFind()
   CHECKEQ({oN:nOption, oN:NUM_CODIGO, oGet:VarGet(), Empty(oN:aFind)}, {0, 9, PadR("nueve", 12), .T.}, ;
      "CancelFind with nothing found shows the row again")
   CHECK(oGet:bValid == bValid, "... and gives the valid back")
   Press(66, oN)
   Press(27, oN)
   CHECKEQ(oN:nOption, 0, "Esc in find runs Cancel back to browse")

   // A composite key holding a quote, walked in the order of its joined text.
   oP := EJECUTAR("FRMBTN", "SELECT * FROM pedidos WHERE ped_serie='A\'1' AND ped_numero=7", "Pedidos", .F.)
   oP:Activate()
   PUMP()
   CHECKEQ(Len(oP:aButtons), 14, "without print the table has 14 rows")
   CHECKEQ(oP:aButtons[7][7], "TOP", "... and row 7 is Primero")
   aWalk := {{oP:PED_SERIE, oP:PED_NUMERO, oP:nRecno, oP:nRecCount}}
   FOR i := 1 TO 3
      Press(83, oP)
      AAdd(aWalk, {oP:PED_SERIE, oP:PED_NUMERO, oP:nRecno, oP:nRecCount})
   NEXT
   CHECKEQ(aWalk, {{"A'1", 7, 1, 4}, {"B  ", 7, 2, 4}, {"B  ", 8, 3, 4}, {"C  ", 1, 4, 4}}, "S walks the composite key and the counter follows")
   CHECKEQ({oP:lEof, ENABLED(Button(oP, "NEXT"):hWnd)}, {.T., .F.}, "the last row ends the walk")
   Press(65, oP)
   Press(65, oP)
   Press(65, oP)
   CHECKEQ({oP:PED_SERIE, oP:nRecno, oP:lBof}, {"A'1", 1, .T.}, "A walks back to the row with the quote")

   // Esc in browse closes the form.
   Press(27, oP)
   CHECKEQ(oP:oWnd:hWnd, 0, "Esc in browse closes the form")
   Press(27, oN)
   CHECKEQ(oN:oWnd:hWnd, 0, "... the other too")
   oFrame:End()
RETURN NIL

#include "common.ch"
