// A maintenance form used as a user uses it, with keys and clicks on the server: twelve numeric
// keys included from an empty table with F10 and the Grabar button, Esc back to browse, the walk
// with the bar and the keys, modify, find and delete (E and Eliminar) within a scope; Cancel that
// asks after typing by Esc, by the Cancel button and by closing the window; the refusals through
// F10 leave the typed values and nothing behind; the memo's failure and its description; a lock
// held elsewhere; two forms with bars; a composite key holding a quote; and forms made and closed go.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   OpenStock()
   WriteScript("FRMKEY", {"FUNCTION Main(cSql, cTitle)", ;
      "   LOCAL oForm := VXEDIT():New(cTitle, NIL, 'oFrmKey')", ;
      "   oForm:nMode := 1", ;
      "   oForm:SetTable(cSql)", ;
      "   oForm:SetDefault()", ;
      "RETURN oForm", ;
      "FUNCTION PRESAVE(oForm)", "RETURN oVx:lPreSave", ;
      "FUNCTION CANCEL(oForm)", "   oVx:nCancels := oVx:nCancels + 1", "RETURN .T.", ;
      "FUNCTION DELETE(oForm)", "   oVx:nDeletes := oVx:nDeletes + 1", "RETURN oForm:DelRecord()", ;
      "FUNCTION POSTSAVE(oForm)", "RETURN .T.", "FUNCTION LOAD(oForm)", "RETURN .T."})
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, u2, cTable, xKey, u5, oForm)", "   AAdd(oVx:aAudit, {cCode, cTable, xKey})", "RETURN .T."})
   WriteScript("VXAUDELIMOD", {"FUNCTION Main(oForm)", "   oVx:nOldRows := oVx:nOldRows + 1", "RETURN .T."})
   WriteScript("VXMSGINTREF", {"FUNCTION Main(aList, oForm)", "   oVx:uLinks := aList", "RETURN .T."})
   WriteScript("FRMFIND", {"FUNCTION Main(oForm, oControl, cField)", ;
      "   LOCAL cName := AllTrim(oControl:VarGet())", ;
      "   IF COUNT('stock', cField + '=' + CTOSQL(cName)) == 0", "      RETURN .F.", "   ENDIF", ;
      "   oForm:lFound := .T.", ;
      "   oForm:CancelFind()", ;
      "   oForm:oTable:cSql := 'SELECT * FROM stock WHERE ' + cField + '=' + CTOSQL(cName)", ;
      "   oForm:oTable:Reload()", ;
      "   oForm:Load(0)", ;
      "RETURN .T."})
   oVx:aAudit := {}
   oVx:lPreSave := .T.
   oVx:nCancels := 0
   oVx:nDeletes := 0
   oVx:nOldRows := 0
   oVx:cIdMemo := "01"

   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION OpenStock()
   LOCAL oDb := OPENODBC("EMPDB")
   oDb:Execute("CREATE TABLE stock (stk_codigo INT PRIMARY KEY, stk_nombre CHAR(12), stk_client CHAR(6), stk_memo INT)")
   oDb:Execute("CREATE TABLE vxmemo (mem_numero INT, mem_id CHAR(4), mem_descri CHAR(40), mem_memo TEXT, PRIMARY KEY (mem_numero, mem_id))")
   // A memo table that refuses every text.
   oDb:Execute("CREATE TABLE memomal (mem_numero INT, mem_id CHAR(4), mem_descri CHAR(40), mem_memo TEXT, CHECK (mem_numero < 0))")
   oDb := OPENODBC("CFGDB")
   oDb:Execute("INSERT INTO VXTABLAS VALUES ('0040', 'STOCK', '<', '01', 'STK_CODIGO', 'Existencias', 'Existencia', 0), " + ;
               "('0021', 'VXMEMO', '<', '01', 'MEM_NUMERO,MEM_ID', 'Textos', 'Texto', 0)")
   oDb:Execute("INSERT INTO VXLINK VALUES ('CLIENTES', 'CLI_CODIGO', 'STOCK', 'STK_CLIENT', '', '', 1, 0, 1)")
RETURN NIL

// A column of the row that a condition finds, trimmed (a memo's line ends dropped).
FUNCTION Got(cTable, cField, cWhere)
   LOCAL x := SQLGET(cTable, cField, cWhere)
RETURN IIf(ValType(x) == "C", Trim(StrTran(x, Chr(10), "")), x)

FUNCTION Button(oForm, cName)
   LOCAL n := AScan(oForm:aButtons, {|a| a[7] == cName})
RETURN IIf(n > 0, oForm:aButtons[n][1], NIL)

FUNCTION ClickBtn(oForm, cName)
   PUMP()
   CLICK(Button(oForm, cName):hWnd, 20, 20)
   PUMP()
RETURN NIL

FUNCTION Press(nKey, oForm)
   oForm:oDlg:SetFocus()
   PUMP()
   KEY(nKey)
   PUMP()
RETURN NIL

// Types into a field and leaves it with Tab.
FUNCTION Into(oGet, cText, lClear)
   oGet:SetFocus()
   PUMP()
   IF lClear == .T.
      KEY(36)
      KEY(35, 1)
      KEY(46)
   ENDIF
   TYPE(cText)
   KEY(9)
   PUMP()
RETURN NIL

FUNCTION Exercise(oFrame)
   LOCAL oF, oCode, oName, oClient, i, aWalk := {}, aWant := {}, nRows, nMemos, oKit, oP

   oF := EJECUTAR("FRMKEY", "SELECT * FROM stock", "Existencias")
   oCode := TGet():New(70, 10, {|u| IIf(u == NIL, oF:STK_CODIGO, oF:STK_CODIGO := u)}, oF:oDlg, 60, 24, , , , , , , , .T.)
   oF:oSTK_CODIGO := oCode
   oName := TGet():New(100, 10, {|u| IIf(u == NIL, oF:STK_NOMBRE, oF:STK_NOMBRE := u)}, oF:oDlg, 160, 24, , , , , , , , .T.)
   oF:oSTK_NOMBRE := oName
   oClient := TGet():New(130, 10, {|u| IIf(u == NIL, oF:STK_CLIENT, oF:STK_CLIENT := u)}, oF:oDlg, 80, 24, , , , , , , , .T.)
   oF:oSTK_CLIENT := oClient
   oF:Activate()
   PUMP()
   CHECKEQ({oF:nOption, oF:lFirst, oF:nMode}, {1, .T., 1}, "a maintenance form over an empty table opens in include")
   CHECK(!VISIBLE(oF:oSayRecord:hWnd), "the record label does not show while a row is typed")

   // Twelve rows typed and saved, by F10 and by the Grabar button in turn.
   FOR i := 1 TO 12
      Into(oCode, LTrim(Str(i)), .T.)
      Into(oName, "art " + LTrim(Str(i)))
      Into(oClient, "C001")
      IF i % 2 == 1
         KEY(121)
      ELSE
         ClickBtn(oF, "SAVE")
      ENDIF
      PUMP()
      AAdd(aWalk, {COUNT("stock"), oF:nOption, oF:nRecCount, oF:STK_NOMBRE})
      AAdd(aWant, {i, 1, i, Space(12)})
   NEXT
   CHECKEQ(aWalk, aWant, "each row saved by F10 or Grabar, counted, and a new blank row follows")
   CHECKEQ(Got("stock", "stk_nombre", "stk_codigo=12"), "art 12", "the typed values were written")
   CHECKEQ(Len(oVx:aAudit), 12, "each include audited")
   CHECKEQ(ATail(oVx:aAudit), {"DINC", "STOCK", 12}, "... under its own key")

   // Esc in the new row, whose number carries the last one's: asked, back to browse on the last
   // row saved, the form still open.
   BOXANSWER(6)
   Press(27, oF)
   CHECKEQ({oF:nOption, oF:nMode, oF:oWnd:hWnd != 0, oF:STK_CODIGO, oF:nRecno, oF:nRecCount}, {0, 1, .T., 12, 12, 12}, ;
      "Esc leaves the include for browse on row 12 of 12")
   CHECKEQ(LASTBOX()[1], "Desea Cancelar ", "... after asking")
   CHECK(VISIBLE(oF:oSayRecord:hWnd) .AND. VISIBLE(Button(oF, "NEW"):hWnd), "the bar and the label show browse")

   // The walk: Home, then S eleven times; Next stays enabled until the last row.
   Press(36, oF)
   aWalk := {}
   aWant := {}
   FOR i := 2 TO 12
      IF i % 2 == 0
         Press(83, oF)
      ELSE
         ClickBtn(oF, "NEXT")
      ENDIF
      AAdd(aWalk, {oF:STK_CODIGO, oF:nRecno, ENABLED(Button(oF, "NEXT"):hWnd)})
      AAdd(aWant, {i, i, i < 12})
   NEXT
   CHECKEQ(aWalk, aWant, "S and Next walk 2 to 12 as numbers")

   // Modify by M, typed, saved by F10; the old row audited once.
   Press(65, oF)
   Press(77, oF)
   CHECKEQ({oF:nOption, oF:lCancel}, {3, .F.}, "M modifies row 11, and leaving it will ask")
   Into(oName, "once bis", .T.)
   KEY(121)
   PUMP()
   CHECKEQ({oF:nOption, Got("stock", "stk_nombre", "stk_codigo=11"), oVx:nOldRows, ATail(oVx:aAudit)}, ;
      {0, "once bis", 1, {"DMOD", "STOCK", 11}}, "F10 wrote the row, audited before and after")

   // Cancel asks after typing: by Esc, by the Cancel button, by closing the window.
   Press(77, oF)
   Into(oName, "a medias", .T.)
   BOXANSWER(7)
   Press(27, oF)
   CHECKEQ({oF:nOption, oF:STK_NOMBRE, WINDOWTEXT(oName:hWnd), LASTBOX()[2]}, {3, PadR("a medias", 12), PadR("a medias", 12), "Existencias"}, ;
      "Esc asks; No keeps the typed value on screen")
   BOXANSWER(7)
   ClickBtn(oF, "CANCEL")
   CHECKEQ({oF:nOption, oF:STK_NOMBRE}, {3, PadR("a medias", 12)}, "the Cancel button asks too")
   BOXANSWER(7)
   oF:oWnd:End()
   PUMP()
   CHECKEQ({oF:oWnd:hWnd != 0, oF:nOption, oF:STK_NOMBRE}, {.T., 3, PadR("a medias", 12)}, "closing the window asks, and No keeps it open")
   BOXANSWER(6)
   ClickBtn(oF, "CANCEL")
   CHECKEQ({oF:nOption, oF:STK_NOMBRE, Got("stock", "stk_nombre", "stk_codigo=11")}, {0, PadR("once bis", 12), "once bis"}, ;
      "Yes cancels: the row as stored")

   // Find by example: B, a name typed, Enter.
   Press(66, oF)
   Into(oName, "art 3")
   CHECKEQ({oF:nOption, oF:STK_CODIGO, oF:nRecno}, {0, 3, 3}, "the name typed in find loads its row")

   // Delete by E and by Eliminar: DelRecord, the neighbour, the counter.
   Press(83, oF)
   Press(83, oF)
   Press(69, oF)
   CHECKEQ({COUNT("stock"), oVx:nDeletes, oF:STK_CODIGO, oF:nRecno, oF:nRecCount, ATail(oVx:aAudit)}, ;
      {11, 1, 6, 5, 11, {"DELI", "STOCK", 5}}, "E deleted row 5 and shows row 6, 5 of 11")
   oF:cScope := "stk_codigo<=7"
   Press(35, oF)
   CHECKEQ({oF:STK_CODIGO, oF:nRecno, oF:nRecCount}, {7, 6, 6}, "within a scope the last row is 7, 6 of 6")
   ClickBtn(oF, "DELETE")
   CHECKEQ({COUNT("stock"), oF:STK_CODIGO, oF:nRecno, oF:nRecCount}, {10, 6, 5, 5}, ;
      "Eliminar deleted row 7; the neighbour is the row before, within the scope")
   // The counter takes a scope that holds OR as one condition.
   Press(65, oF)
   oF:cScope := "stk_codigo<=4 OR stk_codigo=12"
   oF:Load(0)
   CHECKEQ({oF:STK_CODIGO, oF:nRecno, oF:nRecCount}, {4, 4, 5}, "row 4 is 4 of 5 within a scope holding OR")
   oF:cScope := ""
   oF:Load(0)

   // Rights: without include and modify, neither key nor click starts them.
   oVx:aMapaTab := {{"STOCK", .F., .T., .F., .T., .T.}}
   oF:CheckBtn()
   Press(73, oF)
   Press(77, oF)
   ClickBtn(oF, "NEW")
   CHECKEQ({oF:nOption, ENABLED(Button(oF, "NEW"):hWnd), ENABLED(Button(oF, "OPEN"):hWnd)}, {0, .F., .F.}, ;
      "I, M and a click do nothing without the rights")
   oVx:aMapaTab := {}
   oF:CheckBtn()

   // The refusals through F10 leave the typed values on screen and nothing behind.
   nRows := COUNT("stock")
   nMemos := COUNT("vxmemo")
   oF:SetMemo("STK_MEMO", "Notas")
   Press(73, oF)
   Into(oCode, "50", .T.)
   Into(oName, "tecleado")
   Into(oClient, "C001")
   oF:aMemo[8] := "memo tecleado"
   oVx:lPreSave := .F.
   KEY(121)
   PUMP()
   Refused("a refusing pre-save", oF, oName, oClient, {PadR("tecleado", 12), PadR("C001", 6)}, nRows, nMemos)
   oVx:lPreSave := .T.
   Into(oClient, "", .T.)
   KEY(121)
   PUMP()
   Refused("a missing link", oF, oName, oClient, {PadR("tecleado", 12), Space(6)}, nRows, nMemos)
   CHECKEQ(oVx:uLinks, {{"CLIENTES", "STK_CLIENT"}}, "... shown by the installation's list")
   Into(oClient, "C002")
   Into(oCode, "3", .T.)
   MemoWrit("TEMP\SQLMSGERROR.TXT", "motivo guardado")
   BOXANSWER(1)
   KEY(121)
   PUMP()
   Refused("a duplicate key", oF, oName, oClient, {PadR("tecleado", 12), PadR("C002", 6)}, nRows, nMemos)
   CHECK("Registro no Grabado" $ LASTBOX()[2], "... reported: " + LASTBOX()[1])
   // The memo table cannot be written: the save fails, nothing is written.
   Into(oCode, "50", .T.)
   oVx:cVxMemo := "MEMOMAL"
   oF:aMemo[8] := "memo tecleado"
   BOXANSWER(1)
   KEY(121)
   PUMP()
   Refused("a memo that cannot be stored", oF, oName, oClient, {PadR("tecleado", 12), PadR("C002", 6)}, nRows, nMemos)
   CHECK("texto amplio" $ LASTBOX()[1], "... reported: " + LASTBOX()[1])
   oVx:cVxMemo := "VXMEMO"
   oF:aMemo[8] := "memo tecleado"
   oF:aMemo[9] := "resumen"
   KEY(121)
   PUMP()
   CHECKEQ({COUNT("stock"), COUNT("vxmemo"), Got("stock", "stk_nombre", "stk_codigo=50")}, {nRows + 1, nMemos + 1, "tecleado"}, ;
      "the same row saves once all is right, with its memo")
   BOXANSWER(6)
   Press(27, oF)
   oF:oTable:cSql := "SELECT * FROM stock WHERE stk_codigo=50"
   oF:Load(0)
   // A new text without a description keeps the stored one; a row whose memo was not opened keeps both.
   Press(77, oF)
   oF:aMemo[8] := "memo nuevo"
   KEY(121)
   PUMP()
   i := Got("stock", "stk_memo", "stk_codigo=50")
   CHECKEQ({Got("vxmemo", "mem_memo", "mem_numero=" + LTrim(Str(i))), Got("vxmemo", "mem_descri", "mem_numero=" + LTrim(Str(i)))}, ;
      {"memo nuevo", "resumen"}, "a new text keeps the description")
   Press(77, oF)
   Into(oName, "sin memo", .T.)
   KEY(121)
   PUMP()
   CHECKEQ({Got("stock", "stk_nombre", "stk_codigo=50"), Got("vxmemo", "mem_memo", "mem_numero=" + LTrim(Str(i))), ;
      Got("vxmemo", "mem_descri", "mem_numero=" + LTrim(Str(i)))}, {"sin memo", "memo nuevo", "resumen"}, ;
      "a save that did not open the memo leaves it")

   // A lock that another workstation holds stops the save.
   oKit := TMSConnect():New()
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   oKit:Execute("SELECT GET_LOCK('brivant.empdb.stock', 0)")
   OPENODBC("EMPDB"):Execute("SET SESSION lock_wait_timeout=1")
   Press(77, oF)
   Into(oName, "bloqueado", .T.)
   nRows := oVx:nOldRows
   BOXANSWER(1)
   KEY(121)
   PUMP()
   CHECKEQ({oF:nOption, Got("stock", "stk_nombre", "stk_codigo=50"), oF:STK_NOMBRE}, {3, "sin memo", PadR("bloqueado", 12)}, ;
      "a table locked elsewhere is not written; the typed value stays")
   CHECK("bloqueada" $ LASTBOX()[1], "... and said: " + LASTBOX()[1])
   oKit:Execute("SELECT RELEASE_LOCK('brivant.empdb.stock')")
   KEY(121)
   PUMP()
   CHECKEQ({oF:nOption, Got("stock", "stk_nombre", "stk_codigo=50")}, {0, "bloqueado"}, "once free it saves")
   oKit:End()

   // Two forms with bars: keys and buttons reach the focused one; closing it leaves the other.
   oP := EJECUTAR("FRMKEY", "SELECT * FROM pedidos WHERE ped_serie='A\'1' AND ped_numero=7", "Pedidos")
   oP:Activate()
   PUMP()
   // A click on a form's bar makes it the one the keys reach.
   ClickBtn(oF, "TOP")
   KEY(83)
   PUMP()
   CHECKEQ({oP:PED_SERIE, oF:STK_CODIGO}, {"A'1", 2}, "a click on the first form's Primero, then S, move that form alone")
   ClickBtn(oP, "NEXT")
   CHECKEQ({oP:PED_SERIE, oF:STK_CODIGO}, {"B  ", 2}, "the second form's Siguiente moves the second")
   KEY(65)
   PUMP()
   CHECKEQ({oP:PED_SERIE, oF:STK_CODIGO}, {"A'1", 2}, "... and then A, the second again")
   Composite(oP)
   Press(27, oP)
   CHECKEQ(oP:oWnd:hWnd, 0, "Esc in browse closes the second form")
   ClickBtn(oF, "NEXT")
   CHECKEQ(oF:STK_CODIGO, 3, "the first still walks")
   oF:oWnd:End()
   PUMP()
   CHECKEQ(oF:oWnd:hWnd, 0, "and closes")

   Freed()
   oFrame:End()
RETURN NIL

FUNCTION Refused(cWhat, oF, oName, oClient, aTyped, nRows, nMemos)
   CHECKEQ({oF:STK_NOMBRE, oF:STK_CLIENT, oF:nOption}, {aTyped[1], aTyped[2], 1}, cWhat + ": the members keep what was typed, in include")
   CHECKEQ({WINDOWTEXT(oName:hWnd), WINDOWTEXT(oClient:hWnd)}, aTyped, "... and so does the screen")
   CHECKEQ({COUNT("stock"), COUNT("vxmemo"), COUNT("stock", "stk_codigo=50")}, {nRows, nMemos, 0}, "... no row and no memo")
   CHECKEQ({oF:lLock, oF:oTable:lLock, OPENODBC("EMPDB"):QueryData("SELECT IFNULL(IS_USED_LOCK('brivant.empdb.stock'), 0)")}, ;
      {.F., .F., 0}, "... and no lock")
RETURN NIL

// A composite key holding a quote, by keys: include, walk, modify, delete.
FUNCTION Composite(oP)
   LOCAL oSerie, oNumero, oTexto

   oSerie := TGet():New(70, 10, {|u| IIf(u == NIL, oP:PED_SERIE, oP:PED_SERIE := u)}, oP:oDlg, 60, 24, , , , , , , , .T.)
   oNumero := TGet():New(100, 10, {|u| IIf(u == NIL, oP:PED_NUMERO, oP:PED_NUMERO := u)}, oP:oDlg, 60, 24, , , , , , , , .T.)
   oTexto := TGet():New(130, 10, {|u| IIf(u == NIL, oP:PED_TEXTO, oP:PED_TEXTO := u)}, oP:oDlg, 140, 24, , , , , , , , .T.)
   Press(73, oP)
   Into(oSerie, "D'1", .T.)
   Into(oNumero, "5", .T.)
   Into(oTexto, "con comilla", .T.)
   KEY(121)
   PUMP()
   CHECKEQ({Got("pedidos", "ped_texto", "ped_serie='D\'1' AND ped_numero=5"), ATail(oVx:aAudit)}, {"con comilla", {"DINC", "PEDIDOS", "D'15"}}, ;
      "F10 included a key holding a quote, audited under it")
   Press(27, oP)
   CHECKEQ({oP:nOption, oP:PED_SERIE, oP:nRecno, oP:nRecCount}, {0, "D'1", 3, 3}, "browse on it, 3 of 3")
   Press(65, oP)
   CHECKEQ({oP:PED_SERIE, oP:PED_NUMERO, oP:nRecno}, {"B  ", 7, 2}, "A walks back")
   Press(83, oP)
   Press(77, oP)
   Into(oTexto, "cambiado", .T.)
   KEY(121)
   PUMP()
   CHECKEQ({Got("pedidos", "ped_texto", "ped_serie='D\'1'"), Got("pedidos", "ped_texto", "ped_serie='B'")}, {"cambiado", "segundo"}, ;
      "M and F10 modified that row alone")
   oP:Load(1)
   oP:PED_SERIE := "B"
   oP:PED_NUMERO := 7
   // Said on the focused field, whose notice Enter closes.
   oNumero:SetFocus()
   PUMP()
   LATERKEY(13)
   CHECKEQ(oP:ValUnique(), .F., "a taken composite key with a numeric column is found")
   CHECKEQ(FOCUSED(), oNumero:hWnd, "... said on the focused field, which keeps the focus")
   oP:PED_NUMERO := 70
   CHECKEQ(oP:ValUnique(), .T., "... and a free one is free")
   oP:lCancel := .T.
   oP:Cancel(.F.)
   oP:Load(0)
   Press(69, oP)
   CHECKEQ({COUNT("pedidos", "ped_serie='D\'1'"), COUNT("pedidos"), oP:PED_SERIE, oP:PED_NUMERO, oP:nRecno, oP:nRecCount}, ;
      {0, 2, "B  ", 7, 2, 2}, "E deleted it by both columns; the form shows the row before")
RETURN NIL

// Forms made with their window and closed leave the memory as they found it: the blocks a form
// keeps over itself (its F10 entry, its memo button) do not hold it.
FUNCTION Freed()
   LOCAL i, oF, nLevel

   FOR i := 1 TO 8
      oF := EJECUTAR("FRMKEY", "SELECT * FROM stock WHERE stk_codigo=1", "Ciclo")
      oF:SetMemo("STK_MEMO", "Notas")
      oF:lCancel := .T.
      oF:Close()
      PUMP()
      oF := NIL
      CLEARVXEDIT()
      oFrm := NIL
      oVxEdit := NIL
      oVx:oForm := NIL
      IF i == 3
         nLevel := HEAPLEVEL()
      ENDIF
   NEXT
   CHECKEQ(HEAPLEVEL(), nLevel, "eight forms made and closed: the memory level after three stands")
RETURN NIL

#include "common.ch"
