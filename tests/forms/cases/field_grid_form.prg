// The field grid with its form, with real keys: an include shows and keeps what the form carries
// over (numbers, dates), a row's default fills its field and one that raises is shown; a
// bPostEdit that raises is shown and the grid goes on editing; rows that SCROLLGETCHK filtered
// keep their edit types; a text field shows through its picture; the grid ends with its form; the
// field-grid editor writes back only what was edited in it, and its Cancel button, once the user
// agrees to drop what was typed, nothing;
// BRWCOLORDATA chooses by its argument. A refused value is told through XSCGMSGERR with the row's
// error text or the valid's own message; Import stores without the valid; SetColorHead paints the
// header.
#define TAB Chr(9)
#define EOL Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oKit, oFrame

   OpenCompany()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("CREATE TABLE cfgdb.VXCAMPOS (CAM_TABLE CHAR(20), CAM_NAME CHAR(20), CAM_TYPE CHAR(1), CAM_LEN INT, CAM_DEC INT, CAM_DESCRI CHAR(40), CAM_ZERO TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXCAMPOS VALUES ('CLIENTES', 'CLI_CODIGO', 'C', 6, 0, 'Código', 0), ('CLIENTES', 'CLI_NOMBRE', 'C', 20, 0, 'Nombre', 0), " + ;
                "('CLIENTES', 'CLI_LIMITE', 'N', 10, 2, 'Límite', 0), ('CLIENTES', 'CLI_ALTA', 'D', 8, 0, 'Alta', 0)")
   oKit:End()
   oVx:lDrop := .F.
   WriteScript("SCROLLGETCHK", {"FUNCTION Main(oGrid)", "   LOCAL a := oGrid:aData", ;
      "   IF oVx:lDrop", "      ADel(a, 1)", "      ASize(a, Len(a) - 1)", "   ENDIF", "RETURN a"})
   MakeDir("FORMS")
   oVx:cPathEdt := "FORMS\"
   WriteScg("FORMS\INCLUYE.SCG", ;
      {{"CLI_NOMBRE", "Nombre", "GET", "", "", "", "", "", "T", "@!"}, ;
       {"CLI_LIMITE", "Límite", "GET", "", "", "", "", "", "T", ""}, ;
       {"CLI_ALTA", "Alta", "GET", "", "", "", "", "", "T", ""}, ;
       Line19("CLI_CODIGO", "Código", "'N' + '001'"), ;
       Line19("CLI_TIPO", "Tipo", "1 / 'x'")})
   WriteScg("FORMS\SERVICIO.SCG", ;
      {{"CLI_NOMBRE", "Nombre", "GET", "", "", '!("MALO" $ CLI_NOMBRE)', '"<" + Trim(CLI_NOMBRE) + ">"', "", "T", "", "", "No se admite"}, ;
       {"CLI_LIMITE", "Límite", "GET", "", "", 'IIf(CLI_LIMITE > 1000, (oTxScroll:cMsgErr := "Límite alto", .F.), .T.)', "", "", "T", "", "", ""}})
   oVx:aMsgErr := {}
   WriteScript("XSCGMSGERR", {"FUNCTION Main(oGrid, cMsg, cLabel)", "   AAdd(oVx:aMsgErr, {oGrid:ClassName(), cMsg, cLabel})", "RETURN .T."})
   WriteScg("FORMS\FILTRA.SCG", {{"CLI_GRUPO", "Grupo", "GETBUTTON", "", "", "", "", "", "T", ""}, ;
                                 {"CLI_NOMBRE", "Nombre", "GET", "", "", "", "", "", "T", ""}})

   // In a frame, as the program runs them: the editors are its children.
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Include(), Filtered(), Editor(), EditorCancel(), Services(), ColorData(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Include()
   LOCAL oF, oGrid
   oF := VXEDIT():New("Clientes", NIL, "oFrmInc", .T., .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C002'", .F.)
   oF:Add("CLI_TIPO", "A")
   oF:Load(0)
   oGrid := oF:ScrollGet("CLIENTES", "INCLUYE", "", oF:oDlg)
   BOXANSWER(1)
   oF:Load(1)
   CHECK(ValType(LASTBOX()) == "A" .AND. "1 / 'x'" $ LASTBOX()[1] .AND. "CLI_TIPO" $ LASTBOX()[1], "a default that raises is shown: " + LASTBOX()[1])
   CHECKEQ({oF:CLI_LIMITE, oF:CLI_ALTA, oF:CLI_CODIGO, oF:CLI_TIPO}, {250.5, SToD("20240402"), "N001", "A"}, ;
           "the include keeps what the form carries; the default fills its field; a failed one leaves it")
   CHECKEQ({oGrid:aView[2][2], oGrid:aView[4][2]}, {250.5, "N001"}, "... and the grid shows it")
   oGrid:Put("CLI_NOMBRE", PadR("abc", 20))
   CHECKEQ({Trim(oF:CLI_NOMBRE), AllTrim(SCRGETVIEW(oGrid:oBrw, oGrid))}, {"abc", "ABC"}, "a text field shows through its picture")
   oGrid:oBrw:Move(10, 10, 520, 190)
   LATER({|| IncludeKeys(oF, oGrid)}, 150)
   oF:Activate()
   // Its grid ended with it: no lists, no form.
   CHECKEQ({Len(oGrid:aData), Len(oGrid:aView), oGrid:oForm}, {0, 0, NIL}, "the grid ends with its form")
RETURN NIL

FUNCTION IncludeKeys(oF, oGrid)
   PUMP()
   EditRow(oGrid, 1)
   TYPE("nuevo")
   KEY(13)
   PUMP()
   CHECKEQ({Trim(oF:CLI_NOMBRE), AllTrim(SCRGETVIEW(oGrid:oBrw, oGrid))}, {"NUEVO", "NUEVO"}, "a typed text goes into the form")
   CHECKEQ(oF:CLI_LIMITE, 250.5, "typing leaves the carried number")
   // The last row's bPostEdit raises: shown, and the grid goes on editing.
   oGrid:bPostEdit := {|| 1 / "x"}
   EditRow(oGrid, 5)
   CHECK(ValType(oGrid:oBrw:aCols[2]:oEditGet) == "O", "the last row opens its entry")
   BOXANSWER(1)
   TYPE("B")
   KEY(13)
   PUMP()
   CHECK(ValType(LASTBOX()) == "A" .AND. "bPostEdit" $ LASTBOX()[1], "a bPostEdit that raises is shown")
   CHECKEQ(oGrid:lEdit, .T., "... and the grid goes on editing")
   SCREENSHOT(oF:oDlg:hWnd, "field_grid_include.png")
   BOXANSWER(6)
   oF:oDlg:End()
RETURN NIL

// SCROLLGETCHK drops the lookup row: the entry that is left stays an entry on every SetEdit.
FUNCTION Filtered()
   LOCAL oF, oGrid
   oF := VXEDIT():New("Clientes", NIL, "oFrmChk", .T., .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'", .F.)
   oF:Add("CLI_GRUPO", "G1 ")
   oF:Load(3)
   oVx:lDrop := .T.
   oGrid := oF:ScrollGet("CLIENTES", "FILTRA", "", oF:oDlg)
   oVx:lDrop := .F.
   CHECKEQ({Len(oGrid:aData), oGrid:aData[1][1], oGrid:aData[1][4]}, {1, "CLI_NOMBRE", 1}, "the rows SCROLLGETCHK kept")
   oF:Load(3)
   CHECKEQ({oGrid:GetEditType(), oGrid:aData[1][4]}, {{1}, 1}, "... keep their edit types after a load")
   oF:nOption := 0
   oF:End()
RETURN NIL

// The editor writes back what was edited in it; what the form changed meanwhile stays.
FUNCTION Editor()
   LOCAL oF
   oF := VXEDIT():New("Clientes", "CLIENTES.EDT", "oFrmEd", .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C002'", .F.)
   oF:Load(3)
   LATER({|| EditorKeys(oF)}, 150)
   RUNMODAL(SCROLLFIELD(oF, "Campos del cliente"):oWnd)
   CHECKEQ({Trim(oF:CLI_NOMBRE), oF:CLI_LIMITE}, {"Nuevo", 999}, "accepted: the edited name written back, the form's own limit kept")
   oF:nOption := 0
   oF:End()
RETURN NIL

FUNCTION EditorKeys(oF)
   LOCAL oEd := oF:oEditScr
   PUMP()
   oF:CLI_LIMITE := 999
   EditRow(oEd:aScrollGets[1], 2)
   TYPE("Nuevo")
   KEY(13)
   PUMP()
   oEd:aScrollGets[1]:oBrw:SetFocus()
   KEY(113)
   PUMP()
RETURN NIL

// The editor's Cancel button, clicked, closes it and writes nothing back.
FUNCTION EditorCancel()
   LOCAL oF
   oF := VXEDIT():New("Clientes", "CLIENTES.EDT", "oFrmEdc", .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C002'", .F.)
   oF:Load(3)
   LATER({|| EditorCancelKeys(oF)}, 150)
   RUNMODAL(SCROLLFIELD(oF, "Campos del cliente"):oWnd)
   CHECKEQ(Trim(oF:CLI_NOMBRE), "O'Brien", "cancelled: the name typed in the editor is not written back")
   oF:nOption := 0
   oF:End()
RETURN NIL

FUNCTION EditorCancelKeys(oF)
   LOCAL oEd := oF:oEditScr, oButton
   PUMP()
   EditRow(oEd:aScrollGets[1], 2)
   TYPE("Otro")
   KEY(13)
   PUMP()
   CHECK("Otro" $ oEd:CLI_NOMBRE, "the editor holds the typed name")
   oButton := oEd:oBar:aControls[2]
   CHECKEQ(oButton:cToolTip, "Cancelar y Cerrar", "the bar's second button cancels")
   BOXANSWER(6)
   CLICK(oButton:hWnd, 10, 10)
   PUMP()
   CHECK("Desea Cancelar" $ LASTBOX()[1], "the editor asks before it drops what was typed")
   CHECK(!ISWINDOW(oEd:oWnd:hWnd), "the click closed the editor")
RETURN NIL

// With real keys: a value the row's valid refuses goes to XSCGMSGERR with the row's error text, or
// the valid's own message when it set one, and the form keeps what it had; Import stores without
// the valid, shows the reference, keeps the row and focuses the grid; SetColorHead paints the header.
FUNCTION Services()
   LOCAL oF, oGrid
   oF := VXEDIT():New("Clientes", NIL, "oFrmSrvc", .T., .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C002'", .F.)
   oF:Load(3)
   oGrid := oF:ScrollGet("CLIENTES", "SERVICIO", "", oF:oDlg)
   oGrid:oBrw:Move(10, 10, 520, 190)
   CHECKEQ(oGrid:aView[1][3], "<O'Brien>", "the reference shows the loaded name")
   LATER({|| ServicesKeys(oF, oGrid)}, 150)
   oF:Activate()
RETURN NIL

FUNCTION ServicesKeys(oF, oGrid)
   LOCAL aCases := {{1, "MALO", "Nombre" + EOL + "No se admite", "Nombre"}, {2, "5000", "Límite alto", "Límite"}}, a, n
   LOCAL xWas
   PUMP()
   FOR n := 1 TO Len(aCases)
      a := aCases[n]
      xWas := IIf(a[1] == 1, oF:CLI_NOMBRE, oF:CLI_LIMITE)
      oVx:aMsgErr := {}
      EditRow(oGrid, a[1])
      TYPE(a[2])
      KEY(13)
      PUMP()
      CHECKEQ(oVx:aMsgErr, {{"TXSCROLL", a[3], a[4]}}, a[4] + ": XSCGMSGERR is told of the refusal")
      KEY(27)
      PUMP()
      CHECKEQ(IIf(a[1] == 1, oF:CLI_NOMBRE, oF:CLI_LIMITE), xWas, a[4] + ": the form keeps its value")
   NEXT
   oGrid:oBrw:GoTop()
   oGrid:oBrw:GoDown()
   oF:oDlg:aControls[1]:SetFocus()
   PUMP()
   oVx:aMsgErr := {}
   oGrid:Import("CLI_NOMBRE", PadR("MALO", 20))
   PUMP()
   CHECKEQ({Trim(oF:CLI_NOMBRE), oGrid:aView[1][3], oGrid:oBrw:nArrayAt, FOCUSED() == oGrid:oBrw:hWnd, oVx:aMsgErr}, ;
           {"MALO", "<MALO>", 2, .T., {}}, "Import stores without the valid, shows the reference, keeps the row and focuses the grid")
   oGrid:SetColorHead(255, 65280)
   PUMP()
   CHECKEQ(PIXEL(oGrid:oBrw:hWnd, Int(oGrid:oBrw:aCols[1]:nWidth / 4) + 30, 5), 65280, "SetColorHead paints the header's pane")
   SCREENSHOT(oF:oDlg:hWnd, "field_grid_services.png")
   BOXANSWER(6)
   oF:oDlg:End()
RETURN NIL

// The field grid's colours for its owner's rows; a document grid's call goes to its own function.
FUNCTION ColorData()
   LOCAL oDlg, oBrw, oOther
   oDlg := TDialog():New(0, 0, 200, 300, "Colores", , , , , , , , , .T.)
   oBrw := TXBrowse():New(oDlg)
   oBrw:SetArray({{"a", "b"}}, .F.)
   oBrw:aCols[2]:bClrStd := {|| {1, 2}}
   oOther := TXBrowse():New(oDlg)
   CHECKEQ(Eval(BRWCOLORDATA(oBrw, 2, NIL, oOther)), {1, 2}, "a document grid's call, its own function not there, keeps the column's colours")
   CHECKEQ(Eval(BRWCOLORDATA(oBrw, NIL, NIL, {|| {7, 8}})), {7, 8}, "the field grid's: the default block without an owner row")
   oDlg:End()
RETURN NIL

// A definition line with a default expression in its 19th column.
FUNCTION Line19(cField, cLabel, cDefault)
   LOCAL a := {cField, cLabel, "GET", "", "", "", "", "", "T", "", "", "", "", "", "", "", "", "", cDefault}
RETURN a

FUNCTION EditRow(oGrid, nRow)
   LOCAL n := 0
   oGrid:oBrw:GoTop()
   DO WHILE oGrid:oBrw:nArrayAt < nRow .AND. n++ < 20
      oGrid:oBrw:GoDown()
   ENDDO
   oGrid:oBrw:SelectCol(2)
   oGrid:oBrw:SetFocus()
   PUMP()
   KEY(13)
   PUMP()
RETURN NIL

FUNCTION WriteScg(cFile, aLines)
   LOCAL cText := ""
   AEval(aLines, {|a| AEval(a, {|c, i| cText += c + IIf(i < Len(a), TAB, "")}), cText += EOL})
RETURN MemoWrit(cFile, cText)

#include "common.ch"
