// The edit form's write side on the server: a maintenance form includes from an empty table, its
// defaults fill only what the user left empty, each row is audited under the key it was saved
// with, a new row starts without the last one's memo and file numbers; modify, stay, delete to a
// neighbour, a composite key holding a quote, the head row, the uniqueness check, carried values,
// and Cancel asking only about real changes. The window part types into a form on screen: a
// refusing pre-save, a missing link and a duplicate key each leave the typed values and no row,
// memo or lock behind.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   OpenStock()
   WriteScript("FRMSAVE", {"FUNCTION Main(cSql, nMode)", ;
      "   LOCAL oForm := VXEDIT():New('Artículos', NIL, 'oFrmArt')", ;
      "   oForm:nMode := IIf(nMode == NIL, 1, nMode)", ;
      "   oForm:SetTable(cSql, .F.)", ;
      "RETURN oForm", ;
      "FUNCTION PRESAVE(oForm)", "RETURN oVx:lPreSave", ;
      "FUNCTION CANCEL(oForm)", "   oVx:nCancels := oVx:nCancels + 1", "RETURN .T.", ;
      "FUNCTION DELETE(oForm)", "RETURN oForm:DelRecord()", ;
      "FUNCTION POSTSAVE(oForm)", "RETURN .T.", "FUNCTION LOAD(oForm)", "RETURN .T."})
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, u2, cTable, xKey, u5, oForm)", "   AAdd(oVx:aAudit, {cCode, cTable, xKey})", "RETURN .T."})
   WriteScript("VXMSGINTREF", {"FUNCTION Main(aList, oForm)", "   oVx:uLinks := aList", "RETURN .T."})
   WriteScript("GETDEFAULT", {"FUNCTION Main(oTable)", "RETURN {{'ART_NOMBRE', 'por omisión'}, {'ART_GRUPO', 'G1'}}"})
   oVx:aAudit := {}
   oVx:lPreSave := .T.
   oVx:nCancels := 0
   oVx:cIdMemo := "01"
   oVx:aDefault := {{"ARTICULOS"}}

   Walk()
   Composite()
   HeadRow()
   Checks()
   CancelAsks()
   StayAndHead()

   oFrame := TMdiFrame():New(0, 0, 599, 899, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| OnScreen(oFrame)}
   oFrame:Activate()
RETURN NIL

FUNCTION OpenStock()
   LOCAL oDb := OPENODBC("EMPDB")
   oDb:Execute("CREATE TABLE articulos (art_codigo INT PRIMARY KEY, art_nombre CHAR(20), art_grupo CHAR(4), " + ;
               "art_client CHAR(6), art_memo INT, art_file INT)")
   oDb:Execute("CREATE TABLE vxmemo (mem_numero INT, mem_id CHAR(4), mem_descri CHAR(40), mem_memo TEXT, PRIMARY KEY (mem_numero, mem_id))")
   oDb:Execute("INSERT INTO vxmemo VALUES (40, '01', 'guardada', 'texto guardado')")
   oDb := OPENODBC("CFGDB")
   oDb:Execute("INSERT INTO VXTABLAS VALUES ('0020', 'ARTICULOS', '<', '01', 'ART_CODIGO', 'Artículos', 'Artículo', 0), " + ;
               "('0021', 'VXMEMO', '<', '01', 'MEM_NUMERO,MEM_ID', 'Textos', 'Texto', 0)")
   oDb:Execute("INSERT INTO VXLINK VALUES ('CLIENTES', 'CLI_CODIGO', 'ARTICULOS', 'ART_CLIENT', '', '', 1, 0, 1)")
RETURN NIL

// A column of the row that a condition finds, trimmed.
FUNCTION Got(cTable, cField, cWhere)
   LOCAL x := SQLGET(cTable, cField, cWhere)
RETURN IIf(ValType(x) == "C", Trim(x), x)

FUNCTION Rows(cTable, cWhere)
RETURN COUNT(cTable, cWhere)

// The named lock that a save's table lock takes, as the server sees it.
FUNCTION LockHolder()
RETURN OPENODBC("EMPDB"):QueryData("SELECT IFNULL(IS_USED_LOCK('brivant.empdb.articulos'), 0)")

// Twelve numeric keys included one after the other from an empty table, then modify, stay and
// delete.
FUNCTION Walk()
   LOCAL oF, oB, n, aKeys := {}, aMemo

   oF := EJECUTAR("FRMSAVE", "SELECT * FROM articulos")
   CHECKEQ({oF:nOption, oF:lFirst}, {1, .T.}, "a maintenance form over an empty table opens in include")
   oF:cFieldFile := "ART_FILE"
   CHECKEQ(oF:SetMemo("ART_MEMO", "Notas"), .T., "a memo field")
   CHECKEQ(oF:SetMemo("NO_EXISTE"), .F., "... but not on a column the form lacks")
   oF:SetMemo("ART_MEMO", "Notas")
   FOR n := 1 TO 12
      oF:ART_CODIGO := n
      oF:ART_CLIENT := "C001"
      IF n != 4
         oF:ART_NOMBRE := "art " + LTrim(Str(n))
      ENDIF
      IF n == 1
         oF:aMemo[8] := "texto largo"
         oF:aMemo[9] := "corto"
         oF:nFileMain := 5
      ENDIF
      CHECKEQ(oF:Save(), .T., "include " + LTrim(Str(n)))
      AAdd(aKeys, {"DINC", "ARTICULOS", n})
      IF n == 1
         CHECKEQ({oF:nOption, oF:lFirst, oF:ART_MEMO, oF:ART_FILE, oF:nFileMain, oF:ART_NOMBRE}, {1, .F., 0, 0, 0, Space(20)}, ;
            "the next row is new, without the memo and file numbers of the first")
      ENDIF
   NEXT
   CHECKEQ(Rows("articulos"), 12, "twelve rows")
   CHECKEQ(oVx:aAudit, aKeys, "each audited under the key it was saved with")
   CHECKEQ(Got("articulos", "art_nombre", "art_codigo=7"), "art 7", "a typed value is written over the field default")
   CHECKEQ(Got("articulos", "art_nombre", "art_codigo=4"), "por omisión", "a default fills a column left empty")
   CHECKEQ(Rows("articulos", "art_grupo='G1'"), 12, "... in every row")
   n := Got("articulos", "art_memo", "art_codigo=1")
   CHECK(n > 0, "the first row got a memo number")
   CHECKEQ({StrTran(Got("vxmemo", "mem_memo", "mem_numero=" + LTrim(Str(n))), Chr(10), ""), Got("vxmemo", "mem_descri", "mem_numero=" + LTrim(Str(n)))}, ;
      {"texto largo", "corto"}, "... whose text was inserted with its description")
   CHECKEQ({Got("articulos", "art_file", "art_codigo=1"), Rows("articulos", "art_memo<>0 OR art_file<>0")}, {5, 1}, ;
      "the first row alone has a file and a memo")
   CHECKEQ(oF:lLock, .F., "no lock stays")

   // Modify one row; the others stay.
   oVx:aAudit := {}
   oB := EJECUTAR("FRMSAVE", "SELECT * FROM articulos WHERE art_codigo=5")
   CHECKEQ({oB:nOption, oB:ART_CODIGO, oB:ART_NOMBRE}, {0, 5, PadR("art 5", 20)}, "a form on row 5")
   oB:Load(3)
   oB:ART_NOMBRE := "cinco"
   CHECKEQ(oB:Save(), .T., "modify")
   CHECKEQ({Got("articulos", "art_nombre", "art_codigo=5"), Rows("articulos", "art_nombre='cinco'")}, {"cinco", 1}, "... wrote that row only")
   CHECKEQ({oB:nOption, oB:ART_CODIGO, oB:ART_NOMBRE}, {0, 5, PadR("cinco", 20)}, "... and browses it")
   CHECKEQ(oVx:aAudit, {{"DMOD", "ARTICULOS", 5}}, "... audited")

   // Saving and staying: modify on the saved row, found by its key.
   oB:Load(3)
   oB:ART_NOMBRE := "cinco bis"
   CHECKEQ(oB:Save(.T.), .T., "save and stay")
   CHECKEQ({oB:nOption, oB:ART_NOMBRE, oB:ART_NOMBRE_}, {3, PadR("cinco bis", 20), PadR("cinco bis", 20)}, "... in modify on the saved row")
   CHECK(Got("articulos", "art_nombre", SubStr(oB:cWhere, 8)) = "cinco bis", "... whose condition finds it: " + oB:cWhere)
   oB:Load(0)

   // Delete: the row goes, the form shows the next one, then the one before the last.
   oVx:aAudit := {}
   CHECKEQ(oB:Delete(3), .T., "delete through the form's DELETE function")
   CHECKEQ({Rows("articulos", "art_codigo=5"), Rows("articulos"), oB:ART_CODIGO, oB:nOption}, {0, 11, 6, 0}, "row 5 went; the form is on row 6")
   CHECKEQ(oVx:aAudit, {{"DELI", "ARTICULOS", 5}}, "... audited")
   oB:oTable:cSql := "SELECT * FROM articulos WHERE art_codigo=12"
   oB:Load(0)
   oB:DelRecord()
   CHECKEQ({Rows("articulos"), oB:ART_CODIGO}, {10, 11}, "deleting the last row goes to the one before it")
RETURN NIL

// A key of two columns, one of them holding a quote.
FUNCTION Composite()
   LOCAL oP

   oVx:aAudit := {}
   oP := VXEDIT():New("Pedidos", NIL, "oFrmPed")
   oP:nMode := 1
   oP:SetTable("SELECT * FROM pedidos WHERE ped_serie='A\'1' AND ped_numero=7", .F.)
   oP:Load(3)
   oP:PED_TEXTO := "cambiado"
   CHECKEQ(oP:Save(.T.), .T., "modify a row of a composite key with a quote")
   CHECKEQ({Got("pedidos", "ped_texto", "ped_serie='A\'1'"), Got("pedidos", "ped_texto", "ped_serie='B'")}, {"cambiado", "segundo"}, ;
      "... that row alone")
   CHECKEQ(oVx:aAudit, {{"DMOD", "PEDIDOS", "A'17"}, {"DMOD", "PEDIDOS", "A'17"}}, "... audited under its key")
   CHECK("PED_NUMERO" $ Upper(oP:cWhere) .AND. "PED_SERIE" $ Upper(oP:cWhere), "its condition names both columns: " + oP:cWhere)
   oP:Load(0)
   CHECKEQ(oP:DelRecord(), .T., "delete it")
   CHECKEQ({Rows("pedidos", "ped_serie='A\'1'"), Rows("pedidos", "ped_serie='B'")}, {0, 1}, "only the row of both key columns went")
   CHECKEQ({oP:PED_SERIE, oP:PED_NUMERO}, {"B  ", 7}, "the form shows the neighbour")
   oP:Load(1)
   oP:PED_SERIE := "C'3"
   oP:PED_NUMERO := 9
   oP:PED_TEXTO := "nuevo"
   CHECKEQ(oP:Save(), .T., "include under a key with a quote")
   CHECKEQ(Got("pedidos", "ped_texto", "ped_serie='C\'3' AND ped_numero=9"), "nuevo", "... written")
   CHECKEQ(ATail(oVx:aAudit), {"DINC", "PEDIDOS", "C'39"}, "... and audited under it")
   oP:oTable:cSql := "SELECT * FROM pedidos WHERE ped_serie='C\'3'"
   oP:Load(0)
   oP:DelRecord()
   oP:oTable:cSql := "SELECT * FROM pedidos WHERE ped_serie='B'"
   oP:Load(0)
   CHECKEQ(oP:DelRecord(), .T., "delete the last row of the table")
   CHECKEQ({Rows("pedidos"), oP:nOption, oP:lFirst, oP:PED_SERIE}, {0, 1, .T., Space(3)}, "... opens a new row")
RETURN NIL

// The head row saved ahead of its lines: numbering moves a taken key on; a key that cannot move
// and is taken fails, and leaves the head unsaved.
FUNCTION HeadRow()
   LOCAL oH, oC

   oH := EJECUTAR("FRMSAVE", "SELECT * FROM articulos WHERE art_codigo=0")
   oH:Load(1)
   oH:Incremental("ART_CODIGO")
   oH:ART_CODIGO := 3
   oH:ART_NOMBRE := "cabecera"
   oH:ART_CLIENT := "C002"
   CHECKEQ(oH:IsSaveHead(), .T., "a head row under a taken number")
   CHECKEQ({oH:lSaveHead, oH:ART_CODIGO, Got("articulos", "art_nombre", "art_codigo=12")}, {.T., 12, "cabecera"}, "... took the next free one")
   oH:ART_NOMBRE := "cabecera final"
   CHECKEQ(oH:Save(), .T., "then the save")
   CHECKEQ({Rows("articulos"), Got("articulos", "art_nombre", "art_codigo=12")}, {11, "cabecera final"}, "... updates the head row")

   oC := VXEDIT():New("Clientes", NIL, "oFrmCli")
   oC:SetTable("SELECT * FROM clientes WHERE cli_codigo='X'", .F.)
   oC:CLI_CODIGO := "C001"
   oC:CLI_NOMBRE := "otro"
   BOXANSWER(1)
   CHECKEQ(oC:IsSaveHead(), .F., "a taken key that no numbering moves")
   CHECK("Registro no Grabado" $ LASTBOX()[2], "... is reported: " + LASTBOX()[1])
   CHECKEQ({oC:lSaveHead, Got("clientes", "cli_nombre", "cli_codigo='C001'")}, {.F., "Acme"}, "... leaves the head unsaved and the other row as it was")
RETURN NIL

// ValUnique, RepeatGet and ChkIntRef.
FUNCTION Checks()
   LOCAL oB

   oB := EJECUTAR("FRMSAVE", "SELECT * FROM articulos WHERE art_codigo=6")
   CHECKEQ(oB:ValUnique(), .T., "browse needs no check")
   oB:Load(3)
   CHECKEQ(oB:ValUnique(), .T., "a row keeps its own key")
   oB:ART_CODIGO := 7
   BOXANSWER(1)
   CHECKEQ(oB:ValUnique(), .F., "another row's key is taken")
   CHECK("ya existe" $ LASTBOX()[1], "... and said: " + LASTBOX()[1])
   oB:Load(1)
   oB:ART_CODIGO := 99
   CHECKEQ(oB:ValUnique(), .T., "a free key")
   BOXANSWER(1)
   CHECKEQ(oB:ValUnique(7), .F., "an include checks the key given")
   CHECKEQ(oB:ValUnique(7, NIL, NIL, "art_grupo='G2'"), .T., "... within the condition given")

   // Two named columns carried into the new row, exactly those.
   oB:oTable:cSql := "SELECT * FROM articulos WHERE art_codigo=6"
   oB:Load(0)
   oB:Load(1)
   CHECKEQ({oB:ART_NOMBRE, oB:ART_CLIENT, oB:ART_GRUPO}, {Space(20), Space(6), Space(4)}, "a new row is blank")
   oB:RepeatGet("ART_NOMBRE,ART_CLIENT")
   CHECKEQ({oB:ART_NOMBRE, oB:ART_CLIENT, oB:ART_GRUPO}, {PadR("art 6", 20), PadR("C001", 6), Space(4)}, "RepeatGet carries those two columns")
   CHECKEQ(oB:aRepeatget, {"ART_NOMBRE", "ART_CLIENT"}, "... and keeps them for the next rows")

   oB:ART_CLIENT := Space(6)
   CHECKEQ(oB:ChkIntRef(), {{"CLIENTES", "ART_CLIENT"}}, "an empty linked column is missing")
   oB:ART_CLIENT := "C002"
   CHECKEQ(oB:ChkIntRef(), {}, "... a filled one is not")
RETURN NIL

// Cancel asks only when the members differ from the row as loaded, and asks before anything.
FUNCTION CancelAsks()
   LOCAL oB

   oB := EJECUTAR("FRMSAVE", "SELECT * FROM articulos WHERE art_codigo=6")
   oB:SetDefault()
   oVx:nCancels := 0
   oB:Load(3)
   CHECKEQ(oB:Cancel(.T.), .T., "an unchanged modify cancels without a question")
   CHECKEQ({oB:nOption, oB:lChange}, {0, .F.}, "... back in browse")
   oB:lCancel := .F.
   oB:Load(3)
   oB:ART_NOMBRE := "a medias"
   BOXANSWER(7)
   CHECKEQ(oB:Cancel(.T.), .F., "a change is asked about; No keeps editing")
   CHECKEQ({oB:nOption, oB:ART_NOMBRE, oVx:nCancels}, {3, "a medias", 0}, "... the state, the value, and no cancel hook")
   BOXANSWER(6)
   CHECKEQ(oB:Cancel(.T.), .T., "Yes cancels")
   CHECKEQ({oB:nOption, oVx:nCancels}, {0, 1}, "... after the cancel hook")
   CHECKEQ(Got("articulos", "art_nombre", "art_codigo=6"), "art 6", "nothing was written")
RETURN NIL

// Saving and staying on a single-row form keeps the row; a head row saved on a query without a
// condition is updated, not inserted again; a head whose key changes moves with it; a message
// named after a column assigns it; a modify leaves the attached line grid read-only.
FUNCTION StayAndHead()
   LOCAL oS, oH, oG

   oS := EJECUTAR("FRMSAVE", "SELECT * FROM articulos WHERE art_codigo=8", 0)
   oS:Load(3)
   oS:ART_NOMBRE := "ocho"
   CHECKEQ(oS:Save(.T.), .T., "a single-row form saves and stays")
   CHECKEQ({oS:nOption, oS:ART_CODIGO, oS:ART_NOMBRE, oS:ART_CLIENT}, {3, 8, PadR("ocho", 20), PadR("C001", 6)}, "... on the row it saved, read back")
   oS:ART_NOMBRE := "ocho bis"
   CHECKEQ(oS:Save(.T.), .T., "... and again")
   CHECKEQ({Got("articulos", "art_nombre", "art_codigo=8"), Got("articulos", "art_client", "art_codigo=8"), Rows("articulos", "art_codigo=8")}, ;
      {"ocho bis", "C001", 1}, "... which wrote that row whole, twice")
   oS:ART_NOMBRE("por mensaje")
   CHECKEQ(oS:ART_NOMBRE, "por mensaje", "a message named after a column, with a value, assigns it")

   oH := EJECUTAR("FRMSAVE", "SELECT * FROM vacia", 0)
   oH:Load(1)
   oH:VAC_CODIGO := "H1"
   oH:VAC_TEXTO := "cabeza"
   CHECKEQ(oH:IsSaveHead(), .T., "a head row on a query without a condition")
   oH:VAC_TEXTO := "cabeza 2"
   CHECKEQ(oH:Save(), .T., "... then saved")
   CHECKEQ({Rows("vacia"), Got("vacia", "vac_texto", "vac_codigo='H1'")}, {1, "cabeza 2"}, "... updates the one row")
   oH:Load(1)
   oH:VAC_CODIGO := "H2"
   oH:VAC_TEXTO := "otra"
   oH:IsSaveHead()
   oH:VAC_CODIGO := "H3"
   CHECKEQ(oH:ValUnique(), .T., "a free key for a saved head")
   CHECKEQ({Rows("vacia", "vac_codigo='H2'"), Rows("vacia", "vac_codigo='H3'")}, {0, 1}, "... moves the head to it")

   // A line grid the script attached: a modify saved in a maintenance form leaves it read-only.
   oG := EJECUTAR("FRMSAVE", "SELECT * FROM articulos WHERE art_codigo=9")
   oG:oBody := TPublic():New()
   oG:oBody:aEditType := {1, 2}
   oG:oBody:nOption := 3
   oG:Load(3)
   oG:ART_NOMBRE := "nueve"
   CHECKEQ(oG:Save(), .T., "a modify with lines")
   CHECKEQ({oG:oBody:aEditType, oG:oBody:nOption, oG:nOption}, {{0, 0}, 0, 0}, "... leaves the lines read-only, in browse")
RETURN NIL

// On screen: values typed into the form's fields, a save clicked, three refusals.
FUNCTION OnScreen(oFrame)
   LOCAL oF, oName, oClient, oSave, nMemos, nRows, aTyped, cShot

   oF := EJECUTAR("FRMSAVE", "SELECT * FROM articulos WHERE art_codigo=0")
   oF:SetDefault()
   oF:SetMemo("ART_MEMO", "Notas")
   oF:Activate()
   PUMP()
   TSay():New(12, 10, 80, 20, "Nombre", oF:oDlg)
   oName := TGet():New(10, 100, {|u| IIf(u == NIL, oF:ART_NOMBRE, oF:ART_NOMBRE := u)}, oF:oDlg, 200, 24, , , , , , , , .T.)
   TSay():New(42, 10, 80, 20, "Cliente", oF:oDlg)
   oClient := TGet():New(40, 100, {|u| IIf(u == NIL, oF:ART_CLIENT, oF:ART_CLIENT := u)}, oF:oDlg, 100, 24, , , , , , , , .T.)
   oSave := TButton():New(80, 100, 90, 28, "&Grabar", oF:oDlg, {|| oVx:lSaved := oF:Save()})
   oF:Load(1)
   PUMP()
   nMemos := Rows("vxmemo")
   nRows := Rows("articulos")

   // 1: the pre-save hook refuses.
   oF:ART_CODIGO := 50
   oName:SetFocus()
   PUMP()
   TYPE("tecleado")
   KEY(9)
   PUMP()
   TYPE("C001")
   KEY(9)
   PUMP()
   oF:aMemo[8] := "memo tecleado"
   oVx:lPreSave := .F.
   CLICK(oSave:hWnd, 10, 10)
   PUMP()
   aTyped := {PadR("tecleado", 20), PadR("C001", 6)}
   Refused("a refusing pre-save", oF, oName, oClient, aTyped, nRows, nMemos)
   oVx:lPreSave := .T.

   // 2: the linked client is missing.
   oClient:SetFocus()
   PUMP()
   KEY(36)
   KEY(35, 1)
   KEY(46)
   KEY(9)
   PUMP()
   oVx:uLinks := NIL
   CLICK(oSave:hWnd, 10, 10)
   PUMP()
   Refused("a missing link", oF, oName, oClient, {PadR("tecleado", 20), Space(6)}, nRows, nMemos)
   CHECKEQ(oVx:uLinks, {{"CLIENTES", "ART_CLIENT"}}, "... shown by the installation's list")

   // 3: the key is taken: the commit fails, the memo written for it is taken back.
   oClient:SetFocus()
   PUMP()
   TYPE("C002")
   KEY(9)
   PUMP()
   oF:ART_CODIGO := 3
   BOXANSWER(1)
   CLICK(oSave:hWnd, 10, 10)
   PUMP()
   Refused("a duplicate key", oF, oName, oClient, {PadR("tecleado", 20), PadR("C002", 6)}, nRows, nMemos)
   CHECK(ValType(LASTBOX()) == "A" .AND. "Registro no Grabado" $ LASTBOX()[2], "... reported")
   cShot := "edit_form_save_refused.png"
   SCREENSHOT(oFrame:hWnd, cShot)

   // The same screen then saves under a free key.
   oF:ART_CODIGO := 50
   CLICK(oSave:hWnd, 10, 10)
   PUMP()
   CHECKEQ(oVx:lSaved, .T., "a free key saves")
   CHECKEQ({Got("articulos", "art_nombre", "art_codigo=50"), Got("articulos", "art_client", "art_codigo=50"), Rows("vxmemo")}, ;
      {"tecleado", "C002", nMemos + 1}, "... the typed values and the memo")
   CHECKEQ(LockHolder(), 0, "... and no lock stays")
   oF:lCancel := .T.
   oF:Close()
   oFrame:End()
RETURN NIL

FUNCTION Refused(cWhat, oF, oName, oClient, aTyped, nRows, nMemos)
   CHECKEQ(oVx:lSaved, .F., cWhat + " refuses the save")
   CHECKEQ({oF:ART_NOMBRE, oF:ART_CLIENT, oF:nOption}, {aTyped[1], aTyped[2], 1}, "... the members keep what was typed, in include")
   CHECKEQ({WINDOWTEXT(oName:hWnd), WINDOWTEXT(oClient:hWnd)}, aTyped, "... and so does the screen")
   CHECKEQ({Rows("articulos"), Rows("vxmemo"), Rows("articulos", "art_codigo=50")}, {nRows, nMemos, 0}, "... no row and no memo")
   CHECKEQ({oF:lLock, oF:oTable:lLock, LockHolder()}, {.F., .F., 0}, "... and no lock")
RETURN NIL

#include "common.ch"
