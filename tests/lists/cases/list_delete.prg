// Deleting a list's row, on the server and with the bar's button: the question names the key and
// the list; No deletes nothing; Yes deletes exactly that row, reads the list again with its total,
// audits the key and runs the post-delete scripts. A delete the server refuses answers false and
// leaves no audit and runs no script; a key taken from the ORDER BY that names several rows is
// refused; a scope holding OR stays whole; dependants that block stop a checked delete and those
// whose links cascade go with the row; the last row deleted starts the NEW button only when the
// user may include.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   Fixture()
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(oFrame), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION Fixture()
   LOCAL oDb := OPENODBC("EMPDB"), oCfg := OPENODBC("CFGDB")
   oCfg:Execute("INSERT INTO VXTABLAS VALUES ('0030', 'SOCIOS', '<', '01', 'SOC_CODIGO', 'Socios', 'Socio', 0), " + ;
                "('0031', 'RECIBOS', '<', '01', 'REC_NUMERO', 'Recibos', 'Recibo', 0), " + ;
                "('0032', 'NOTAS', '<', '01', 'NOT_NUMERO', 'Notas', 'Nota', 0), " + ;
                "('0033', 'REGIONES', '<', '01', 'REG_CODIGO', 'Regiones', 'Región', 0), " + ;
                "('0034', 'UNICOS', '<', '01', 'UNI_CODIGO', 'Únicos', 'Único', 0)")
   oCfg:Execute("INSERT INTO VXLINK VALUES ('SOCIOS', 'SOC_CODIGO', 'RECIBOS', 'REC_SOCIO', '', '', 1, 0, 0), " + ;
                "('SOCIOS', 'SOC_CODIGO', 'NOTAS', 'NOT_SOCIO', '', '', 0, 1, 0)")
   LOADTABLAS(.T.)
   oDb:Execute("CREATE TABLE socios (soc_codigo CHAR(4) PRIMARY KEY, soc_nombre CHAR(20), soc_cuota DECIMAL(8,2))")
   oDb:Execute("INSERT INTO socios VALUES ('S01', 'Ana', 10), ('S02', 'Luis', 20), ('S03', 'Eva', 30), " + ;
               "('S04', 'Juan', 40), ('S05', 'Sara', 50), ('S09', 'Debe', -5)")
   oDb:Execute("CREATE TABLE cuotas (cuo_socio CHAR(4), FOREIGN KEY (cuo_socio) REFERENCES socios (soc_codigo)) ENGINE=InnoDB")
   oDb:Execute("INSERT INTO cuotas VALUES ('S05')")
   oDb:Execute("CREATE TABLE recibos (rec_numero INT PRIMARY KEY, rec_socio CHAR(4))")
   oDb:Execute("INSERT INTO recibos VALUES (1, 'S04')")
   oDb:Execute("CREATE TABLE notas (not_numero INT PRIMARY KEY, not_socio CHAR(4))")
   oDb:Execute("INSERT INTO notas VALUES (1, 'S03'), (2, 'S03'), (3, 'S01'), (4, 'S05'), (5, 'S05')")
   oDb:Execute("CREATE TABLE regiones (reg_codigo CHAR(3) PRIMARY KEY, reg_zona CHAR(10))")
   oDb:Execute("INSERT INTO regiones VALUES ('R1', 'NORTE'), ('R2', 'NORTE'), ('R3', 'SUR')")
   oDb:Execute("CREATE TABLE unicos (uni_codigo CHAR(3) PRIMARY KEY)")
   oDb:Execute("INSERT INTO unicos VALUES ('U1'), ('U2')")
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\SOCIOS.LBX", Lines({"TITLE:=Socios del club", "TABLE:=SOCIOS", "PRIMARYKEY:=soc_codigo", ;
      "ORDER BY:=soc_codigo", "WIDTH:=520", "HEIGHT:=300", "COL03_TOTAL:=.T.", "COL03_PICTURE:=9,999.99", ;
      "BTN01_BMP:=xnew.bmp", "BTN01_TYPE:=NEW", "BTN01_ACTION:=AAdd(oVx:aSeen, 'new')", ;
      "BTN02_BMP:=xdelete.bmp", "BTN02_TYPE:=DELETE", "BTN02_TOOLTIP:=Borrar", ;
      "BTN02_ACTION:=AAdd(oVx:aDeleted, oVxLbx:Delete(NIL, .T., 1, NIL, NIL, .T., 'TRASBORRAR'))", ;
      "BTN03_BMP:=xsalir.bmp", "BTN03_TYPE:=OTHER", "BTN03_ACTION:=oWnd:End()"}))
   MemoWrit("FORMS\REGIONES.LBX", Lines({"TITLE:=Regiones", "TABLE:=REGIONES", "ORDER BY:=reg_zona"}))
   MemoWrit("FORMS\UNICOS.LBX", Lines({"TITLE:=Únicos", "TABLE:=UNICOS", "ORDER BY:=uni_codigo", ;
      "BTN01_BMP:=xnew.bmp", "BTN01_TYPE:=NEW", "BTN01_ACTION:=AAdd(oVx:aSeen, 'new')", ;
      "BTN02_BMP:=xsalir.bmp", "BTN02_TYPE:=OTHER", "BTN02_ACTION:=oWnd:End()"}))
   WriteScript("AUDITORIA", {"FUNCTION Main(cCode, u2, cTable, xKey)", "   AAdd(oVx:aAudit, {cCode, cTable, xKey})", "RETURN .T."})
   WriteScript("LBXPOSTDELETE", {"FUNCTION Main(oLbx)", "   AAdd(oVx:aPost, {'LBXPOSTDELETE', oLbx:cTable, oLbx:oCursor:RecCount()})", "RETURN .T."})
   WriteScript("TRASBORRAR", {"FUNCTION Main(oLbx)", "   AAdd(oVx:aPost, {'TRASBORRAR', oLbx:cTable})", "RETURN .T."})
   WriteScript("DELETEMSG", {"FUNCTION Main(cKey, u, cTable, aList)", "   AAdd(oVx:aBlocked, {cKey, cTable, Len(aList) > 0})", "RETURN .T."})
   oVx:aSeen := {}
   oVx:aAudit := {}
   oVx:aPost := {}
   oVx:aDeleted := {}
   oVx:aBlocked := {}
RETURN NIL

FUNCTION Lines(aLines)
   LOCAL cText := ""
   AEval(aLines, {|c| cText += c + Chr(13) + Chr(10)})
RETURN cText

FUNCTION Exercise(oFrame)
   LOCAL oL, oBrw, oBtn, oReg, oUni

   oL := VXLBX("SOCIOS")
   IF !CHECK(ValType(oL) == "O", "the list opens")
      RETURN NIL
   ENDIF
   oBrw := oL:oBrw
   oBtn := oL:aBtns[2][8]
   oBrw:SetFocus()
   PUMP()
   CHECKEQ(oBrw:aCols[3]:cFooter, "  145.00", "the total before")

   // No deletes nothing.
   oBrw:GoTop()
   oBrw:GoDown()
   BOXANSWER(7)
   CLICK(oBtn:hWnd, 10, 10)
   PUMP()
   CHECKEQ(LASTBOX(), {"Clave S02" + Chr(13) + Chr(10) + "De Socios del club", " Borrar Registro ", 292}, "the question names the key and the list")
   CHECKEQ({ATail(oVx:aDeleted), Rows("socios"), oVx:aAudit, oVx:aPost}, {.F., 6, {}, {}}, "No deletes nothing")

   // Yes deletes that row alone, and the list shows it.
   BOXANSWER(6)
   CLICK(oBtn:hWnd, 10, 10)
   PUMP()
   CHECKEQ({ATail(oVx:aDeleted), Rows("socios"), Rows("socios", "soc_codigo = 'S02'")}, {.T., 5, 0}, "Yes deletes exactly the row")
   CHECKEQ({oL:oCursor:RecCount(), oBrw:nArrayAt, oL:oCursor:SOC_CODIGO}, {5, 2, "S03 "}, "the list is read again, on the same line")
   CHECKEQ(oBrw:aCols[3]:cFooter, "  125.00", "the total follows")
   CHECKEQ(oL:cItem, "R:2/5", "and the status item")
   CHECKEQ(oVx:aAudit, {{"DELI", "SOCIOS", "S02"}}, "the delete is audited with its key")
   CHECKEQ(oVx:aPost, {{"LBXPOSTDELETE", "SOCIOS", 5}, {"TRASBORRAR", "SOCIOS"}}, "the post-delete script runs, then the caller's")
   CHECK("DELETE FROM SOCIOS WHERE SOC_CODIGO='S02' LIMIT 1" $ MemoRead("TEMP\SOCIOS_DELETE.SQL"), ;
      "the statement is kept: " + MemoRead("TEMP\SOCIOS_DELETE.SQL"))

   // The server refuses (a row of another table refers to it): false, no audit, no script.
   oVx:aAudit := {}
   oVx:aPost := {}
   oBrw:GoBottom()
   oBrw:GoUp()
   CHECKEQ(oL:oCursor:SOC_CODIGO, "S05 ", "the row the server keeps")
   BOXANSWER(1)
   CHECK(!oL:Delete(NIL, .F.), "a delete the server refuses answers false")
   CHECK("No es posible Eliminar Registro" $ LASTBOX()[1], "and is reported")
   CHECKEQ({Rows("socios"), oVx:aAudit, oVx:aPost}, {5, {}, {}}, "nothing deleted, audited or run")

   // A scope holding OR stays whole: the row outside it is not deleted, nor the one the OR names.
   oBrw:GoTop()
   oL:cScope := "soc_cuota > 100 OR soc_cuota < 0"
   CHECK(!oL:Delete(NIL, .F.), "a row outside the scope is not deleted")
   CHECKEQ({Rows("socios", "soc_codigo IN ('S01', 'S09')"), oVx:aAudit}, {2, {}}, "neither it nor the row the OR alone would name")
   oL:cScope := NIL

   // A checked delete: dependants that block stop it, those that cascade go with the row.
   oBrw:GoTop()
   oBrw:GoDown()
   oBrw:GoDown()
   CHECKEQ(oL:oCursor:SOC_CODIGO, "S04 ", "a member with a receipt")
   CHECK(!oL:Delete(NIL, .F., 1, NIL, NIL, .F.), "blocked by its receipt")
   CHECKEQ({oVx:aBlocked, Rows("socios", "soc_codigo = 'S04'"), oVx:aAudit}, {{{"S04", "SOCIOS", .T.}}, 1, {}}, ;
      "DELETEMSG is told, nothing is deleted or audited")
   oBrw:GoUp()
   CHECKEQ(oL:oCursor:SOC_CODIGO, "S03 ", "a member with notes")
   CHECK(oL:Delete(NIL, .F., 1, NIL, NIL, .F.), "the notes cascade")
   CHECKEQ({Rows("socios", "soc_codigo = 'S03'"), Rows("notas", "not_socio = 'S03'"), Rows("notas")}, {0, 0, 3}, ;
      "the member and its notes are gone, the others' notes stay")
   CHECKEQ(oVx:aAudit, {{"DELI", "SOCIOS", "S03"}}, "and the delete is audited")
   // The server refuses the member after its notes went: the notes come back with it.
   oBrw:GoBottom()
   oBrw:GoUp()
   CHECKEQ(oL:oCursor:SOC_CODIGO, "S05 ", "a member with notes that the server keeps")
   BOXANSWER(1)
   CHECK(!oL:Delete(NIL, .F., 1, NIL, NIL, .F.), "the refused checked delete answers false")
   CHECKEQ({Rows("socios", "soc_codigo = 'S05'"), Rows("notas", "not_socio = 'S05'"), oVx:aAudit}, {1, 2, {{"DELI", "SOCIOS", "S03"}}}, ;
      "the member keeps its notes, and nothing more is audited")
   oFrame:Tile()
   PUMP()
   SCREENSHOT(oL:oWnd:hWnd, "list_delete.png")
   oL:oWnd:End()
   PUMP()

   // A key taken from the ORDER BY: refused when it names several rows, done when it names one.
   oReg := VXLBX("REGIONES")
   PUMP()
   oReg:oBrw:GoTop()
   BOXANSWER(1)
   CHECK(!oReg:Delete(NIL, .F.), "a zone shared by two rows is not a key")
   CHECK("La clave NORTE corresponde a 2 registros de REGIONES; no se borra ninguno" $ LASTBOX()[1], "the user is told")
   CHECKEQ(Rows("regiones"), 3, "and nothing is deleted")
   oReg:oBrw:GoBottom()
   CHECK(oReg:Delete(NIL, .F.), "a zone of one row")
   CHECKEQ({Rows("regiones"), Rows("regiones", "reg_codigo = 'R3'")}, {2, 0}, "deletes that row")
   oReg:oWnd:End()
   PUMP()

   // The last row deleted: the NEW button starts only when the user may include.
   oVx:aMapaTab := {{"UNICOS", .F., .T., .T., .T., .T., .T., .T., .T.}}
   oUni := VXLBX("UNICOS")
   PUMP()
   CHECK(oUni:Delete(NIL, .F.) .AND. oUni:Delete(NIL, .F.), "both rows deleted")
   CHECKEQ({oUni:oCursor:RecCount(), oUni:oBrw:nArrayAt, oVx:aSeen}, {0, 0, {}}, "an empty list, and no NEW without the right")
   CHECK(!ENABLED(oUni:oBar:aButtons[1]:hWnd) .AND. ENABLED(oUni:oBar:aButtons[2]:hWnd), "every button but the last is off")
   CHECK(!oUni:Delete(NIL, .F.), "an empty list has no row to delete")
   oVx:aMapaTab := {}
   OPENODBC("EMPDB"):Execute("INSERT INTO unicos VALUES ('U3')")
   oUni:Refresh()
   CHECK(oUni:Delete(NIL, .F.), "the row added is deleted")
   CHECKEQ(oVx:aSeen, {"new"}, "with the right, the NEW button starts")
   oUni:oWnd:End()
   PUMP()
RETURN NIL

// The rows of a table on the server, under a condition.
FUNCTION Rows(cTable, cWhere)
RETURN OPENODBC("EMPDB"):QueryData("SELECT COUNT(*) FROM " + cTable + IIf(cWhere == NIL, "", " WHERE " + cWhere))

#include "../../forms/cases/common.ch"
