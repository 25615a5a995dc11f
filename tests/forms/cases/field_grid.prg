// The field grid from its definition file: which lines become rows (a short line, a field the
// form lacks and an unused line are dropped, the lines after them kept), then real keys and clicks
// editing a text, a combo, a logical and a lookup field straight into the form's members. A
// refused value leaves the member as it was (a valid expression that raises refuses too), a row
// whose when is false is stepped over, a read-only grid edits nothing and greys its rows. Without
// usable lines the dictionary's fields are the rows; the language folder is read only outside
// Spanish; the field-grid editor writes back into its form only when accepted.
#define TAB Chr(9)
#define EOL Chr(13) + Chr(10)

FUNCTION Main()
   LOCAL oF, oGrid, oKit, aFields

   OpenCompany()
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("CREATE TABLE cfgdb.VXCAMPOS (CAM_TABLE CHAR(20), CAM_NAME CHAR(20), CAM_TYPE CHAR(1), CAM_LEN INT, CAM_DEC INT, CAM_DESCRI CHAR(40), CAM_ZERO TINYINT)")
   oKit:Execute("INSERT INTO cfgdb.VXCAMPOS VALUES ('CLIENTES', 'CLI_CODIGO', 'C', 6, 0, 'Código', 0), ('CLIENTES', 'CLI_NOMBRE', 'C', 20, 0, 'Nombre', 0), " + ;
                "('CLIENTES', 'CLI_LIMITE', 'N', 10, 2, 'Límite', 0), ('CLIENTES', 'CLI_ALTA', 'D', 8, 0, 'Alta', 0)")
   oKit:Execute("CREATE TABLE cfgdb.VXCAMPOSOP (OPC_TABLE CHAR(20), OPC_CAMPO CHAR(20), OPC_TITULO CHAR(40), OPC_COLOR INT)")
   oKit:Execute("INSERT INTO cfgdb.VXCAMPOSOP VALUES ('CLIENTES', 'CLI_TIPO', 'A Mayorista', 0), ('CLIENTES', 'CLI_TIPO', 'B Detal', 0)")
   oKit:End()

   MakeDir("FORMS")
   oVx:cPathEdt := "FORMS\"
   WriteScg("FORMS\CLIENTES.SCG", ;
      {{"CLI_NOMBRE", "Nombre", "GET", "", "", "!Empty(CLI_NOMBRE)", "Upper(CLI_NOMBRE)", "", "T", "", "Escriba el nombre", "Sin nombre"}, ;
       {"CLI_ALTA", "Nueve", "GET", "", "", "", "", "", "T"}, ;
       {"CLI_TIPO", "Tipo", "COMBOBOX", "", "", "", "", "", "T", ""}, ;
       {"NOEXISTE", "Falta", "GET", "", "", "", "", "", "T", ""}, ;
       {"CLI_ACTIVO", "Activo", "GET", "", "", "", "", "", "T", ""}, ;
       {"CLI_CODIGO", "Sin uso", "GET", "", "", "", "", "", "F", ""}, ;
       {"CLI_BLOQ", "Bloqueado", "GET", "", ".F.", "", "", "", "T", ""}, ;
       {"CLI_GRUPO", "Grupo", "GETBUTTON", "", "", "CLI_GRUPO = 'G'", "'Grupo ' + CLI_GRUPO", "Eval(oVx:bLbxRun, 'G7')", "T", ""}, ;
       {"CLI_LIMITE", "Límite", "GET", "", "", "CLI_LIMITE / 'x' > 0", "", "", "T", "999.99"}})

   oF := VXEDIT():New("Clientes", NIL, "oFrmGrid", .T., .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'", .F.)
   oF:Add("CLI_TIPO", "A")
   oF:Add("CLI_ACTIVO", .T.)
   oF:Add("CLI_BLOQ", "no")
   oF:Add("CLI_GRUPO", "G1 ")
   oF:Load(3)
   oGrid := oF:ScrollGet("CLIENTES", "CLIENTES", "", oF:oDlg)
   CHECKEQ(ATail(oF:aScrollGets), oGrid, "the form keeps its grid")
   aFields := {}
   AEval(oGrid:aData, {|a| AAdd(aFields, a[1])})
   CHECKEQ(aFields, {"CLI_NOMBRE", "CLI_TIPO", "CLI_ACTIVO", "CLI_BLOQ", "CLI_GRUPO", "CLI_LIMITE"}, "short, missing and unused lines are dropped")
   CHECK(AScan(oGrid:aMsgErr, {|a| "NOEXISTE" $ a[1]}) > 0 .AND. AScan(oGrid:aMsgErr, {|a| "CLI_ALTA" $ a[1]}) == 0, ;
         "the missing field is listed, the short line's is not")
   CHECKEQ(ArrCol(oGrid:aData, 4), {1, 2, 2, 1, 5, 1}, "edit types: entry, combo, logical list, entry, lookup, entry")
   CHECKEQ({oGrid:aView[2][2], oGrid:aView[3][2], Trim(oGrid:aView[1][3]), oGrid:aView[5][3]}, {"A Mayorista", "Si", "ACME", "Grupo G1 "}, ;
           "the combo shows its option, the logical Si, references are computed")
   CHECKEQ(oGrid:aData[1][12], "Nombre" + EOL + "Sin nombre", "the row's own error text follows its label")
   CHECKEQ(oGrid:aData[3][12], "Valor Incorrecto para: " + EOL + "Activo", "the default error text")
   oGrid:oBrw:Move(10, 10, 520, 190)
   LATER({|| Exercise(oF, oGrid)}, 150)
   oF:Activate()

   Dictionary()
   Languages()
   Editor()
RETURN NIL

FUNCTION Exercise(oF, oGrid)
   LOCAL oBrw := oGrid:oBrw, oCol := oGrid:oBrw:aCols[2]

   PUMP()
   // Text, by a double click on its value cell: typed into the form and its reference.
   oBrw:GoTop()
   oBrw:SetFocus()
   PUMP()
   CLICK(oBrw:hWnd, oBrw:ColPos(2) + 20, oBrw:FirstRow() + 5, .T.)
   PUMP()
   CHECK(ValType(oCol:oEditGet) == "O", "a double click opens an entry on the text field")
   TYPE("Zeta")
   KEY(13)
   PUMP()
   CHECKEQ({Trim(oF:CLI_NOMBRE), Trim(oGrid:aView[1][3]), ValType(oCol:oEditGet)}, {"Zeta", "ZETA", "U"}, ;
           "the text went into the form and its reference")
   // An empty name is refused: the editor stays and the form keeps its name.
   EditRow(oGrid, 1)
   KEY(46)
   KEY(13)
   PUMP()
   CHECKEQ({Trim(oF:CLI_NOMBRE), ValType(oCol:oEditGet)}, {"Zeta", "O"}, "a refused text leaves the form's value, the entry open")
   KEY(27)
   PUMP()
   // Combo: the second option, whole.
   EditRow(oGrid, 2)
   CHECK(ValType(oCol:oEditLbx) == "O", "the combo field opens a list")
   KEY(40)
   KEY(13)
   PUMP()
   CHECKEQ(oF:CLI_TIPO, "B Detal", "the combo holds the whole option text")
   // Logical: a Si/No list.
   EditRow(oGrid, 3)
   CHECKEQ(oCol:aEditListTxt, {"Si", "No"}, "the logical offers Si and No")
   KEY(40)
   KEY(13)
   PUMP()
   CHECKEQ({oF:CLI_ACTIVO, oGrid:aView[3][2]}, {.F., "No"}, "the logical took No")
   // Down from the logical steps over the row whose when is false.
   oBrw:SetFocus()
   KEY(40)
   PUMP()
   CHECKEQ(oBrw:nArrayAt, 5, "the cursor moves past a row it may not edit")
   // Lookup: F6 runs the action, whose choice comes back into the field.
   KEY(117)
   PUMP()
   CHECKEQ({oF:CLI_GRUPO, oGrid:aView[5][3]}, {"G7", "Grupo G7"}, "the lookup put its choice into the form")
   // A typed value the valid refuses runs the lookup, whose choice replaces it in the entry.
   EditRow(oGrid, 5)
   TYPE("X")
   KEY(13)
   PUMP()
   CHECKEQ({oF:CLI_GRUPO, Trim(oCol:oEditGet:VarGet())}, {"G7", "G7"}, "a refused lookup value runs the lookup")
   KEY(13)
   PUMP()
   CHECKEQ(ValType(oCol:oEditGet), "U", "the looked-up value is accepted")
   // A valid expression that raises refuses; the member keeps its value.
   EditRow(oGrid, 6)
   TYPE("5")
   KEY(13)
   PUMP()
   CHECKEQ({oF:CLI_LIMITE, ValType(oCol:oEditGet)}, {100, "O"}, "a raising valid refuses")
   KEY(27)
   PUMP()
   CHECKEQ(oGrid:PutData(oCol, "X", 2, "CLI_GRUPO", 5, NIL, .T.), .F., "PutData refuses what the valid refuses")
   CHECKEQ(oF:CLI_GRUPO, "G7", "... and the rejected value does not stay in the form")
   SCREENSHOT(oF:oDlg:hWnd, "field_grid.png")
   // Browsing: the grid is read-only, its rows grey.
   oF:nOption := 0
   oGrid:SetEdit(.F., 0)
   EditRow(oGrid, 1)
   CHECKEQ(ValType(oCol:oEditGet), "U", "a read-only grid opens no entry")
   CHECKEQ(Eval(oCol:bClrStd)[1], 8421504, "rows without access are grey")
   SCREENSHOT(oF:oDlg:hWnd, "field_grid_browse.png")
   BOXANSWER(6)
   oF:oWnd:End()
   CHECK("Desea Cancelar" $ LASTBOX()[1], "the grid's edits are the form's changes")
RETURN NIL

// Every line unused: the dictionary's fields of the table are the rows.
FUNCTION Dictionary()
   LOCAL oF, oGrid, cSql
   WriteScg("FORMS\NADA.SCG", {{"CLI_NOMBRE", "Nombre", "GET", "", "", "", "", "", "F", ""}})
   oF := VXEDIT():New("Clientes", NIL, "oFrmDic", .T., .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C002'", .F.)
   oGrid := oF:ScrollGet("CLIENTES", "NADA", "cli_alta")
   CHECKEQ(ArrCol(oGrid:aData, 1), {"CLI_CODIGO", "CLI_NOMBRE", "CLI_LIMITE"}, "the dictionary's fields but the excluded")
   CHECKEQ({oGrid:aData[2][2], oGrid:aView[2][2], oGrid:aData[2][4]}, {"Nombre", oF:CLI_NOMBRE, 0}, ;
           "labels from the dictionary, values from the form, read-only while browsing")
   cSql := oGrid:cSql
   CHECK("VXCAMPOS" $ cSql .AND. "CLI_ALTA" $ cSql, "the statement is kept")
   oF:End()
RETURN NIL

// Outside Spanish a file in the language's folder replaces the form's; in Spanish it is not read.
FUNCTION Languages()
   LOCAL oF, oGrid
   MakeDir("FORMS\ENGLISH")
   WriteScg("FORMS\ENGLISH\CLIENTES.SCG", {{"CLI_NOMBRE", "Name", "GET", "", "", "", "", "", "T", ""}})
   oVx:cLanguage := "ENGLISH"
   oF := VXEDIT():New("Clientes", NIL, "oFrmLang", .T., .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C001'", .F.)
   oF:Add("CLI_TIPO", "A")
   oF:Add("CLI_ACTIVO", .T.)
   oF:Add("CLI_BLOQ", "no")
   oF:Add("CLI_GRUPO", "G1 ")
   oVx:nLang := 3
   oGrid := SCROLLGET("CLIENTES", "CLIENTES", "", oF:oDlg, 1, oF)
   CHECKEQ({oGrid:cFileLang, Len(oGrid:aData)}, {"", 6}, "Spanish reads the form's own file")
   oVx:nLang := 1
   oGrid := SCROLLGET("CLIENTES", "clientes", "", oF:oDlg, 1, oF)
   CHECKEQ({oGrid:cFileLang, oGrid:aData[1][2], Len(oGrid:aData)}, {"FORMS\ENGLISH\CLIENTES.SCG", "Name", 1}, "another language reads its folder")
   oVx:nLang := 3
   oF:End()
RETURN NIL

// The field-grid editor: edits by keys, written back into the form only when accepted (F2).
FUNCTION Editor()
   LOCAL oF, oEd
   oF := VXEDIT():New("Clientes", "CLIENTES.EDT", "oFrmEd", .T.)
   oF:SetTable("SELECT * FROM clientes WHERE cli_codigo='C002'", .F.)
   oF:Load(3)
   LATER({|| EditorKeys(oF)}, 150)
   oEd := SCROLLFIELD(oF, "Campos del cliente")
   CHECKEQ({Trim(oF:CLI_NOMBRE), oEd:lClose, oF:oEditScr, AScan(oF:aVxEdit, {|o| o == oEd})}, {"Nuevo", .T., NIL, 0}, ;
           "F2 accepts: the form takes the value, the editor closes and leaves the form")
   oF:nOption := 0
   oF:End()
RETURN NIL

FUNCTION EditorKeys(oF)
   LOCAL oEd := oF:oEditScr
   PUMP()
   CHECK(ValType(oEd) == "O" .AND. AScan(oF:aVxEdit, {|o| o == oEd}) > 0, "the editor opens linked to its form")
   CHECKEQ(SCROLLFIELD(oF, "Otra vez"), oEd, "asked again, the open editor comes to the front")
   CHECKEQ(ArrCol(oEd:aScrollGets[1]:aData, 1), {"CLI_CODIGO", "CLI_NOMBRE", "CLI_LIMITE", "CLI_ALTA"}, "the editor's grid holds the form's fields")
   EditRow(oEd:aScrollGets[1], 2)
   TYPE("Nuevo")
   KEY(13)
   PUMP()
   CHECKEQ({Trim(oEd:CLI_NOMBRE), Trim(oF:CLI_NOMBRE)}, {"Nuevo", "O'Brien"}, "the editor edits its own copy")
   CHECK(SHOWN(oEd:oWnd:hWnd, 20, 20) != SHOWN(oEd:oWnd:hWnd, 300, 20), "the accept button shows on the editor's bar, above the grid")
   SCREENSHOT(oEd:oWnd:hWnd, "field_grid_editor.png")
   oEd:aScrollGets[1]:oBrw:SetFocus()
   KEY(113)
   PUMP()
RETURN NIL

// The value cell of a row, entered with Enter (a row that may not be edited is stepped over).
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

FUNCTION ArrCol(aRows, n)
   LOCAL aOut := {}
   AEval(aRows, {|a| AAdd(aOut, a[n])})
RETURN aOut

FUNCTION WriteScg(cFile, aLines)
   LOCAL cText := ""
   AEval(aLines, {|a| AEval(a, {|c, i| cText += c + IIf(i < Len(a), TAB, "")}), cText += EOL})
RETURN MemoWrit(cFile, cText)

#include "common.ch"
