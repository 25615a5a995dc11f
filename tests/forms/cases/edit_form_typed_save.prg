// What a clerk meets typing a customer in a maintenance form that opens on its first row: in
// browse the dialog holds the focus, so I, the bar's letters and Esc reach the form and type into
// no field; a value typed and saved at once with F10, or with the Grabar button, while the cursor
// is still in its field reaches the server, in include and in modify; after an include the form
// shows a new blank row.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   WriteScript("FRMTYPED", {"FUNCTION Main()", ;
      "   LOCAL oForm := VXEDIT():New('Clientes', NIL, 'oFrmTyped')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable('SELECT * FROM clientes')", ;
      "   oForm:SetDefault()", ;
      "RETURN oForm", ;
      "FUNCTION PRESAVE(oForm)", "RETURN !Empty(oForm:CLI_NOMBRE)", ;
      "FUNCTION POSTSAVE(oForm)", "RETURN .T.", "FUNCTION LOAD(oForm)", "RETURN .T.", ;
      "FUNCTION CANCEL(oForm)", "RETURN .T."})

   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION Got(cField, cCode)
   LOCAL x := SQLGET("clientes", cField, "cli_codigo=" + CTOSQL(cCode))
RETURN IIf(ValType(x) == "C", Trim(x), x)

FUNCTION Button(oForm, cName)
   LOCAL n := AScan(oForm:aButtons, {|a| a[7] == cName})
RETURN IIf(n > 0, oForm:aButtons[n][1], NIL)

// Types into a field and stays there.
FUNCTION TypeIn(oGet, cText)
   oGet:SetFocus()
   PUMP()
   KEY(36)
   KEY(35, 1)
   KEY(46)
   TYPE(cText)
   PUMP()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oF, oCode, oName, oLimit, aSeen

   oF := EJECUTAR("FRMTYPED")
   oCode := TGet():New(70, 10, {|u| IIf(u == NIL, oF:CLI_CODIGO, oF:CLI_CODIGO := u)}, oF:oDlg, 80, 24, , , , , , , , .T.)
   oF:oCLI_CODIGO := oCode
   oName := TGet():New(100, 10, {|u| IIf(u == NIL, oF:CLI_NOMBRE, oF:CLI_NOMBRE := u)}, oF:oDlg, 200, 24, , , , , , , , .T.)
   oF:oCLI_NOMBRE := oName
   oLimit := TGet():New(130, 10, {|u| IIf(u == NIL, oF:CLI_LIMITE, oF:CLI_LIMITE := u)}, oF:oDlg, 120, 24, "999999.99", , , , , , , .T.)
   oF:oCLI_LIMITE := oLimit
   oF:Activate()
   PUMP()
   SCREENSHOT(oF:oWnd:hWnd, "typed_save_browse.png")

   // Browse: the keys go to the form, not into the first field.
   CHECKEQ({oF:nOption, FOCUSED() == oF:oDlg:hWnd}, {0, .T.}, "the form opens in browse with the focus on its dialog")
   KEY(83)
   PUMP()
   CHECKEQ({AllTrim(oF:CLI_CODIGO), AllTrim(WINDOWTEXT(oCode:hWnd))}, {"C002", "C002"}, "S moves to the next row")
   KEY(73)
   PUMP()
   CHECKEQ({oF:nOption, FOCUSED() == oCode:hWnd, WINDOWTEXT(oCode:hWnd)}, {1, .T., Space(6)}, ;
      "I opens include with the focus in the first field, which holds no letter")

   // Include: the name typed and F10 at once, the cursor still in the name.
   TypeIn(oCode, "C010")
   KEY(9)
   TypeIn(oName, "Tecleado F10")
   CHECKEQ(FOCUSED(), oName:hWnd, "the name still holds the cursor")
   KEY(121)
   PUMP()
   CHECKEQ(Got("cli_nombre", "C010"), "Tecleado F10", "F10 from the field saves what it holds")
   SCREENSHOT(oF:oWnd:hWnd, "typed_save_next.png")
   aSeen := {oF:nOption, oF:CLI_CODIGO, oF:CLI_NOMBRE, WINDOWTEXT(oCode:hWnd), WINDOWTEXT(oName:hWnd)}
   CHECKEQ(aSeen, {1, Space(6), Space(20), Space(6), Space(20)}, "after the include a new blank row is shown")

   // The next include by the Grabar button, the cursor in the limit (a number).
   TypeIn(oCode, "C011")
   TypeIn(oName, "Tecleado Grabar")
   TypeIn(oLimit, "75")
   CLICK(Button(oF, "SAVE"):hWnd, 20, 20)
   PUMP()
   CHECKEQ({Got("cli_nombre", "C011"), Got("cli_limite", "C011")}, {"Tecleado Grabar", 75}, ;
      "the Grabar button saves what the focused field holds")

   // A refused save keeps what was typed in the field and the form in include.
   TypeIn(oCode, "C012")
   TypeIn(oName, "")
   KEY(121)
   PUMP()
   CHECKEQ({oF:nOption, COUNT("clientes", "cli_codigo='C012'")}, {1, 0}, "an empty name is refused")

   // Esc back to browse (nothing typed is lost without asking), then modify by M and F10 at once.
   BOXANSWER(6)
   oF:oDlg:SetFocus()
   PUMP()
   KEY(27)
   PUMP()
   CHECKEQ({oF:nOption, FOCUSED() == oF:oDlg:hWnd}, {0, .T.}, "Esc leaves include for browse, the dialog focused")
   KEY(77)
   PUMP()
   CHECKEQ(oF:nOption, 3, "M opens modify")
   TypeIn(oName, "Cambiado F10")
   KEY(121)
   PUMP()
   CHECKEQ({Got("cli_nombre", AllTrim(oF:CLI_CODIGO)), oF:nOption}, {"Cambiado F10", 0}, ;
      "F10 from the field in modify writes it and returns to browse")
   CHECK(COUNT("clientes", "cli_nombre='Cambiado F10'") == 1, "... on that row alone")

   oF:Close()
   PUMP()
   oFrame:End()
RETURN NIL

#include "common.ch"
