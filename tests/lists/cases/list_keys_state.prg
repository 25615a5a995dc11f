// What a list keeps and what its keys run, with real keys: each typed key runs its button once (a
// form, an audit row, one step of "+"); a button the bar has off does nothing by its key or by
// a double click; the
// list stays oVxLbx while it is current, and an action run inside another leaves the outer one's
// cursor and one-shot connection; a refresh finds a numeric or date key; another query opened in
// the list shows its rows and ends the old cursor; the caller's condition joins however it
// begins; a key written with its sort direction in any case; a list file found only in the
// installation's source folder is copied and imported.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   Fixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Fixture()
   LOCAL oDb := OPENODBC("EMPDB")
   OPENODBC("CFGDB"):Execute("INSERT INTO VXTABLAS VALUES ('0040', 'NUMEROS', '<', '01', 'NUM_ID', 'Números', 'Número', 0)")
   LOADTABLAS(.T.)
   oDb:Execute("CREATE TABLE numeros (num_id INT PRIMARY KEY, num_texto CHAR(10))")
   oDb:Execute("INSERT INTO numeros VALUES (1, 'uno'), (2, 'dos'), (4, 'cuatro')")
   oDb:Execute("INSERT INTO clientes VALUES ('C003', 'Acme Sur', 10, '2024-05-03'), ('C004', 'Acme Norte', 0, '2024-06-04')")
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\CLI.LBX", Lines({"TITLE:=Clientes", "TABLE:=CLIENTES", "ORDER BY:=cli_codigo", "WIDTH:=560", "HEIGHT:=300", ;
      "BTN01_BMP:=xnew.bmp", "BTN01_TYPE:=NEW", "BTN01_ACTION:=AAdd(oVx:aSeen, 'new')", ;
      "BTN02_BMP:=xview.bmp", "BTN02_TYPE:=VIEW", "BTN02_OPTION:=2", "BTN02_ACTION:=AAdd(oVx:aSeen, 'view')", ;
      "BTN03_BMP:=xopen.bmp", "BTN03_TYPE:=OPEN", "BTN03_ACTION:=AAdd(oVx:aSeen, 'open')", ;
      "BTN04_BMP:=xfind.bmp", "BTN04_TYPE:=FIND", "BTN04_ACTION:=AAdd(oVx:aSeen, 'find')", ;
      "BTN05_BMP:=xotro.bmp", "BTN05_TYPE:=OTHER", "BTN05_ACTION:=EJECUTAR('ANIDADA')", ;
      "BTN06_BMP:=xsalir.bmp", "BTN06_TYPE:=OTHER", "BTN06_ACTION:=oWnd:End()"}))
   MemoWrit("FORMS\VACIA.LBX", Lines({"TITLE:=Vacía", "TABLE:=VACIA", "ORDER BY:=vac_codigo", ;
      "BTN01_BMP:=xopen.bmp", "BTN01_TYPE:=OPEN", "BTN01_ACTION:=AAdd(oVx:aSeen, 'open')", ;
      "BTN02_BMP:=xfind.bmp", "BTN02_TYPE:=FIND", "BTN02_ACTION:=AAdd(oVx:aSeen, 'find')", ;
      "BTN03_BMP:=xsalir.bmp", "BTN03_TYPE:=OTHER", "BTN03_ACTION:=oWnd:End()"}))
   MemoWrit("FORMS\NUMEROS.LBX", Lines({"TITLE:=Números", "TABLE:=NUMEROS", "ORDER BY:=num_id"}))
   MemoWrit("FORMS\ALTAS.LBX", Lines({"TITLE:=Altas", "TABLE:=CLIENTES", "ORDER BY:=cli_alta", "PRIMARYKEY:=cli_alta"}))
   MemoWrit("FORMS\LIMITE.LBX", Lines({"TITLE:=Con límite", "TABLE:=CLIENTES", "ORDER BY:=cli_codigo", ;
      "PRIMARYKEY:=cli_codigo Desc", "WHERE:=cli_limite > 0"}))
   MakeDir("FUENTE")
   MakeDir("FUENTE\FORMS")
   MemoWrit("FUENTE\FORMS\TRAIDA.LBX", Lines({"TITLE:=Traída", "TABLE:=CLIENTES", "ORDER BY:=cli_codigo"}))
   // An action that refreshes its list (which re-reads the bar's buttons through their actions)
   // with a one-shot connection of its own waiting: what it saw before and after.
   WriteScript("ANIDADA", {"FUNCTION Main()", ;
      "   LOCAL aBefore", ;
      "   SETDBSERVER(OPENODBC('EMPDB'))", ;
      "   aBefore := {ValType(oCursor), ValType(GETDBSERVER()), oVxLbx:cTable}", ;
      "   oVxLbx:Refresh()", ;
      "   AAdd(oVx:aSeen, {aBefore, {ValType(oCursor), ValType(GETDBSERVER()), oVxLbx:cTable}})", ;
      "   SETDBSERVER(NIL)", ;
      "RETURN .T."})
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, u2, cTable, xKey)", "   AAdd(oVx:aAudit, {cCode, xKey})", "RETURN .T."})
   WriteScript("VXSCRIMPORT", {"FUNCTION Main(cFile)", "   AAdd(oVx:aImported, Upper(cFile))", "RETURN .T."})
   oVx:aSeen := {}
   oVx:aAudit := {}
   oVx:aImported := {}
RETURN NIL

// The public current list, NIL when there is none.
FUNCTION Current()
RETURN IIf(__MVEXIST("oVxLbx"), __MVGET("oVxLbx"), NIL)

FUNCTION Exercise(oFrame)
   LOCAL oL, oBrw, aKey, aKeys, n, oOld, oN, oE

   oL := VXLBX("CLI")
   IF !CHECK(ValType(oL) == "O", "the list opens")
      RETURN NIL
   ENDIF
   oBrw := oL:oBrw
   oBrw:SetFocus()
   PUMP()
   CHECK(Current() == oL, "the focused list is oVxLbx, after its bar's refresh too")

   // Each key once: {keys typed, what ran}.
   aKeys := {{"m", {"open"}}, {"i", {"new"}}, {"c", {"view"}}, {"b", {"find"}}, {"M", {"open"}}, {"mc", {"open", "view"}}}
   FOR n := 1 TO Len(aKeys)
      aKey := aKeys[n]
      oVx:aSeen := {}
      TYPE(aKey[1])
      PUMP()
      CHECKEQ(oVx:aSeen, aKey[2], '"' + aKey[1] + '" runs its button once')
   NEXT
   CHECKEQ(oVx:aAudit, {{"DCON", "C001  "}, {"DCON", "C001  "}}, "each consult leaves one audit row")
   CHECK(Current() == oL, "the list is still oVxLbx after its actions")
   oVx:aSeen := {}
   CLICK(oBrw:hWnd, 40, oBrw:HeaderHeight() + 8, .T.)
   PUMP()
   CHECKEQ(oVx:aSeen, {"open"}, "a double click on a row runs the OPEN button once")

   // "+" goes on one matching row at a time: three rows hold the text.
   CHECK(oL:DbSeek(oBrw:aCols[2], "ACME"), "a name is sought")
   CHECKEQ(oL:oCursor:CLI_CODIGO, "C001  ", "the first row holding it")
   TYPE("+")
   PUMP()
   CHECKEQ(oL:oCursor:CLI_CODIGO, "C003  ", '"+" goes on to the next one, not past it')
   TYPE("+")
   PUMP()
   CHECKEQ(oL:oCursor:CLI_CODIGO, "C004  ", "and then to the last")

   // An action inside an action: the outer one keeps its cursor, its connection and its list.
   oVx:aSeen := {}
   oL:RunAction(5, 0, .T.)
   CHECKEQ(oVx:aSeen, {{{"O", "O", "CLIENTES"}, {"O", "O", "CLIENTES"}}}, "the refresh inside the action took nothing from it")
   CHECK(Current() == oL .AND. GETDBSERVER() == NIL, "afterwards the list is still current and no connection waits")

   // Another query in the list: its rows are shown, the old cursor ended.
   oOld := oL:oCursor
   oL:OpenTable("SELECT * FROM clientes WHERE cli_codigo IN ('C002', 'C004') ORDER BY cli_codigo")
   PUMP()
   oBrw:GoTop()
   CHECKEQ({oL:oCursor:RecCount(), Eval(oBrw:aCols[1]:bStrData), Eval(oBrw:aCols[2]:bStrData)}, {2, "C002  ", PadR("O'Brien", 20)}, ;
      "the grid shows the new query's first row")
   oBrw:GoDown()
   CHECKEQ({oL:oCursor:CLI_CODIGO, Eval(oBrw:aCols[1]:bStrData)}, {"C004  ", "C004  "}, "and its next one")
   CHECK(AScan(VIEWOPENTABLE(), {|a| a[1] == oOld}) == 0 .AND. AScan(VIEWOPENTABLE(), {|a| a[1] == oL:oCursor}) > 0, ;
      "the old cursor was ended, the new one is open")
   SCREENSHOT(oL:oWnd:hWnd, "list_keys_state.png")
   oL:oWnd:End()
   PUMP()

   // An empty list: the bar has all but its last button off, and neither their keys nor a double
   // click on the grid run them.
   oVx:aSeen := {}
   oE := VXLBX("VACIA")
   PUMP()
   oE:oBrw:SetFocus()
   PUMP()
   TYPE("m")
   TYPE("b")
   KEY(13)
   PUMP()
   CHECKEQ({oVx:aSeen, ENABLED(oE:oBar:aButtons[1]:hWnd)}, {{}, .F.}, "an empty list's keys run none of its buttons that are off")
   CLICK(oE:oBrw:hWnd, 40, oE:oBrw:HeaderHeight() + 8, .T.)
   CLICK(oE:oBrw:hWnd, 40, oE:oBrw:HeaderHeight() + 40, .T.)
   PUMP()
   CHECKEQ(oVx:aSeen, {}, "nor does a double click run the OPEN button the bar has off")
   oE:oWnd:End()
   PUMP()

   // A refresh after an include finds the new row by a numeric key, given as a number or a text.
   oN := VXLBX("NUMEROS")
   PUMP()
   OPENODBC("EMPDB"):Execute("INSERT INTO numeros VALUES (3, 'tres')")
   oN:Refresh(.T., 3)
   CHECKEQ({oN:oCursor:NUM_ID, oN:oBrw:nArrayAt}, {3, 3}, "a numeric key is found")
   oN:Refresh(.T., "4")
   CHECKEQ({oN:oCursor:NUM_ID, oN:oBrw:nArrayAt}, {4, 4}, "a numeric key given as text too")
   oN:Refresh(.T., 9)
   CHECKEQ(oN:oBrw:nArrayAt, 4, "a key that is not there leaves the row")
   oN:oWnd:End()
   PUMP()
   oN := VXLBX("ALTAS")
   PUMP()
   oN:Refresh(.T., SToD("20240503"))
   CHECKEQ({oN:oCursor:CLI_CODIGO, oN:oBrw:nArrayAt}, {"C003  ", 3}, "a date key is found")
   oN:oWnd:End()
   PUMP()

   // The caller's condition joins the list's whatever it begins with; the key drops its "Desc".
   aKeys := {"WHERE(cli_codigo='C001')", "WHERE" + Chr(13) + Chr(10) + "cli_codigo='C001'", "AND cli_codigo='C001'", ;
             "  where cli_codigo='C001'", "cli_codigo='C001'"}
   FOR n := 1 TO Len(aKeys)
      aKey := aKeys[n]
      oN := VXLBX("LIMITE", , aKey)
      IF CHECK(ValType(oN) == "O", "the list opens with the condition " + StrTran(aKey, Chr(13) + Chr(10), " "))
         CHECKEQ({oN:oCursor:RecCount(), oN:oCursor:CLI_CODIGO}, {1, "C001  "}, "... and holds just that row")
         oN:oWnd:End()
         PUMP()
      ENDIF
   NEXT
   oN := VXLBX("LIMITE")
   CHECKEQ({oN:cPrimary, oN:oCursor:RecCount()}, {"cli_codigo", 3}, "the key without its direction; the list's own condition")
   oN:oWnd:End()
   PUMP()

   // A list file that only the installation's source folder has is copied, then imported.
   oVx:cFileSource := "FUENTE\"
   oN := VXLBX("TRAIDA")
   IF CHECK(ValType(oN) == "O", "the list from the source folder opens")
      CHECKEQ({oN:cTable, oN:oCursor:RecCount()}, {"CLIENTES", 4}, "with that file's definition")
      oN:oWnd:End()
      PUMP()
   ENDIF
   CHECKEQ({File("FORMS\TRAIDA.lbx"), oVx:aImported}, {.T., {"FORMS\TRAIDA.LBX"}}, "the file was copied in and imported")
   oVx:cFileSource := ""
RETURN NIL

FUNCTION Lines(aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + Chr(13) + Chr(10)})
RETURN cText

#include "../../forms/cases/common.ch"
