// A report definition's row in ZUVEVAVAZU: loading it (with the add-on code, and the legacy
// files read once and written back), saving it under a new code, and the saves that must not
// happen: a blank or taken code, a commit the server refuses (the legacy files, the old code and
// the unsaved state stay), and a code that would name files outside the report folder.
FUNCTION Main()
   LOCAL oFrame

   OpenCompany()
   Fixture()
   // The design windows open in the frame.
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Loading(), Saving(), Refusals(), OutsideCodes(), oFrame:End()}
   oFrame:Activate()
   ListRefresh()
RETURN NIL

FUNCTION Fixture()
   Server("CREATE TABLE cfgdb.ZUVEVAVAZU (REP_CODIGO CHAR(10) PRIMARY KEY, REP_DESCRI CHAR(60), REP_TABLA CHAR(20), " + ;
          "REP_APLICA CHAR(2) DEFAULT '  ', REP_GRUPO CHAR(8) DEFAULT '        ', REP_FECHA DATE, REP_HORA CHAR(8), " + ;
          "REP_ALTERA TINYINT(1) DEFAULT 0, REP_FUENTE LONGTEXT, REP_PARAM LONGTEXT, REP_CODADD CHAR(10) DEFAULT '')")
   Server("INSERT INTO cfgdb.ZUVEVAVAZU (REP_CODIGO, REP_DESCRI, REP_TABLA, REP_APLICA, REP_FECHA, REP_HORA, REP_FUENTE, REP_PARAM, REP_CODADD) VALUES " + ;
          "('VENTAS', 'Ventas por cliente', 'CLIENTES', '01', '2024-01-02', '10:11:12', 'fuente', 'param', 'ADD1'), " + ;
          "('VIEJO', 'Migrado', 'CLIENTES', '01', NULL, NULL, '', '', ''), " + ;
          "('OTRO', 'Otro', 'CLIENTES', '01', NULL, NULL, 'x', 'y', '')")
   Server("CREATE TABLE cfgdb.VXGRUREP (GRR_CODIGO CHAR(8) PRIMARY KEY, GRR_DESCRI CHAR(40))")
   Server("CREATE TABLE cfgdb.VXMENU (MNU_MODULO CHAR(2), MNU_TITULO CHAR(30), MNU_VERTIC CHAR(1))")
   Server("CREATE TABLE cfgdb.VXADDON (ADD_CODIGO CHAR(10), ADD_DESCRI CHAR(30), ADD_ACTIVO TINYINT)")
   MakeDir("Report")
   MemoWrit("Report\VIEJO.REP", "definicion antigua")
   MemoWrit("Report\VIEJO.SCR", "programa antiguo")
   MemoWrit("Report\VIEJO.ZXB", "compilado")
   // The report scripts: the definition text is what REPWRITE makes of the lists.
   WriteScript("REPWRITE", {"FUNCTION Main(oRep)", "   oRep:cParameter := 'escrito ' + AllTrim(oRep:REP_CODIGO)", "RETURN .T."})
   WriteScript("REPREAD", {"FUNCTION Main(oRep, lAgain)", "   oVx:nReads := oVx:nReads + 1", "RETURN .T."})
   WriteScript("REPDEPURA", {"FUNCTION Main(oRep)", "RETURN .T."})
   oVx:nReads := 0
RETURN NIL

FUNCTION Server(cSql)
   LOCAL oKit := TMSConnect():New(), lOk
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   lOk := oKit:Execute(cSql)
   oKit:End()
RETURN lOk

// The stored row of a code, as {descripción, tabla, fuente, param, codadd}; NIL when there is none.
FUNCTION Row(cCode)
   LOCAL oT := OPENTABLE("SELECT * FROM ZUVEVAVAZU WHERE REP_CODIGO" + GETWHERE("=", cCode), .T., OPENODBC("CFGDB")), a := NIL
   IF oT:RecCount() > 0
      a := {AllTrim(oT:REP_DESCRI), AllTrim(oT:REP_TABLA), Memo(oT:REP_FUENTE), Memo(oT:REP_PARAM), AllTrim(oT:REP_CODADD)}
   ENDIF
   oT:End()
RETURN a

// A memo as written: the data layer ends a memo it stores with a line break, which the design
// window's editor shows as CR LF.
FUNCTION Memo(c)
   IF Right(c, 2) == Chr(13) + Chr(10)
      RETURN Left(c, Len(c) - 2)
   ENDIF
RETURN IIf(Right(c, 1) == Chr(10), Left(c, Len(c) - 1), c)

FUNCTION Loaded(cCode, nOption)
   LOCAL oRep := TGENREP():New(cCode)
   oRep:IniReport(nOption, cCode)
RETURN oRep

// The identification dialog: its title noted; a copy goes on to the joins (their title noted,
// closed at once), a new report is abandoned.
FUNCTION Identification(lNew)
   AAdd(oVx:aDesign, WINDOWTEXT(ACTIVEWINDOW()))
   IF lNew
      BOXANSWER(6)
      Press("Cerrar")
   ELSE
      LATER({|| AAdd(oVx:aDesign, WINDOWTEXT(ACTIVEWINDOW())), CloseJoins()}, 200)
      Press("Seguir")
   ENDIF
RETURN NIL

FUNCTION Press(cCaption)
   LOCAL aChildren := CHILDREN(ACTIVEWINDOW()), n
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n][2] == cCaption
         CLICK(aChildren[n][1], 10, 10)
         PUMP()
      ENDIF
   NEXT
RETURN NIL

FUNCTION CloseJoins()
   LOCAL aChildren := CHILDREN(ACTIVEWINDOW()), n
   FOR n := 1 TO Len(aChildren)
      IF aChildren[n][2] == "Cerrar"
         CLICK(aChildren[n][1], 10, 10)
      ENDIF
   NEXT
RETURN NIL

FUNCTION Loading()
   LOCAL oRep, e

   oRep := Loaded("VENTAS", 4)
   CHECKEQ({AllTrim(oRep:REP_CODIGO), AllTrim(oRep:REP_DESCRI), AllTrim(oRep:REP_TABLA), oRep:REP_APLICA, ;
            AllTrim(oRep:REP_CODADD), oRep:REP_FECHA, AllTrim(oRep:REP_HORA), oRep:cMemo, oRep:cParameter, AllTrim(oRep:cCodigoOld), oRep:nOption}, ;
           {"VENTAS", "Ventas por cliente", "CLIENTES", "01", "ADD1", SToD("20240102"), "10:11:12", "fuente", "param", "VENTAS", 4}, ;
           "option 4 loads every column of the row, the add-on code among them")
   CHECKEQ(oRep:cFileIni, "Report\VENTAS.REP", "... and names its legacy definition file")
   CHECKEQ(oVx:nReads, 0, "... without reading the definition")
   oRep := Loaded("VENTAS", 0)
   CHECKEQ(oVx:nReads, 1, "option 0 reads the definition through REPREAD")
   oRep := TGENREP():New("VENTAS")
   oRep:IniReport(4, "VENTAS", .T.)
   CHECKEQ({oRep:cMemo, oRep:cParameter, AllTrim(oRep:REP_DESCRI)}, {"", "", "Ventas por cliente"}, "the head alone leaves the texts empty")

   // The options that design open the design window; a new report or a copy starts with its
   // identification, a copy then goes on to the joins.
   oRep := Loaded("VENTAS", 2)
   CHECKEQ({ValType(oRep:oWnd), oRep:oWnd:GetText(), oVx:nReads}, {"O", "Modificar Reporte VENTAS", 2}, ;
           "option 2 opens the design window, reading the definition")
   oRep:lSave := .T.
   oRep:Close()
   oVx:aDesign := {}
   LATER({|| Identification(.F.)}, 200)
   oRep := Loaded("VENTAS", 5)
   oRep:lSave := .T.
   oRep:Close()
   LATER({|| Identification(.T.)}, 200)
   Loaded("VENTAS", 1)
   CHECKEQ(oVx:aDesign, {"Identificaci" + Chr(243) + "n del Informe ", "Relaci" + Chr(243) + "n Entre Tablas [REPORTE ]", ;
                         "Identificaci" + Chr(243) + "n del Informe "}, ;
           "a copy and a new report start with the identification, the copy then has the joins")
   LATER({|| Identification(.T.)}, 200)
   oRep := Loaded("VENTAS", 1)
   CHECKEQ({oRep:cMemo, oRep:cParameter, oRep:REP_APLICA, oRep:cCodigoOld}, {"", "", "  ", ""}, "a new report starts empty")

   // Migration: the empty texts come from the legacy files, and the row has them at once.
   oRep := Loaded("VIEJO", 4)
   CHECKEQ({oRep:cParameter, oRep:cMemo}, {"definicion antigua", "programa antiguo"}, "the legacy files fill the empty texts")
   CHECKEQ(Row("VIEJO")[3] + "|" + Row("VIEJO")[4], "programa antiguo|definicion antigua", "... and are written back to the row")
   CHECKEQ(Empty(oRep:REP_CODADD), .T., "an empty add-on code stays empty")
   MemoWrit("Report\VIEJO.REP", "cambiada despues")
   oRep := Loaded("VIEJO", 4)
   CHECKEQ(Memo(oRep:cParameter), "definicion antigua", "a second load reads the row only")
   CHECK(File("Report\VIEJO.REP") .AND. File("Report\VIEJO.ZXB"), "loading erases no file")
RETURN NIL

FUNCTION Saving()
   LOCAL oRep, lLimit

   oRep := Loaded("VIEJO", 2)
   CHECKEQ(oRep:lSave, .F., "a loaded report is not saved yet")
   oRep:REP_CODIGO := "NUEVO"
   oRep:REP_DESCRI := "Renombrado"
   oVx:lBuildLimitSql := .F.
   CHECKEQ(oRep:Save(), .T., "a save under a new code")
   CHECKEQ(oVx:lBuildLimitSql, .F., "... leaves the row-limit switch as it found it")
   CHECKEQ({Row("VIEJO"), Row("NUEVO")}, {NIL, {"Renombrado", "CLIENTES", "programa antiguo", "escrito NUEVO", ""}}, ;
           "... renames the row found by the old code, with REPWRITE's definition and the empty add-on code")
   CHECKEQ({File("Report\VIEJO.REP"), File("Report\VIEJO.ZXB"), File("Report\VIEJO.SCR")}, {.F., .F., .F.}, ;
           "... erases the legacy definition, its program (which a later load would take again) and its compiled program")
   CHECKEQ({AllTrim(oRep:cCodigoOld), oRep:lSave, oRep:lSaved, oRep:REP_FECHA == oRep:dFecha}, {"NUEVO", .T., .T., .T.}, ;
           "... and the report is saved under its new code")
   oVx:lBuildLimitSql := .T.
   oRep:REP_DESCRI := "Otra vez"
   CHECKEQ(oRep:lSave, .F., "a change clears the saved state")
   CHECKEQ({oRep:Save(), oVx:lBuildLimitSql, Row("NUEVO")[1]}, {.T., .T., "Otra vez"}, "a second save updates the same row")
   oRep:lSave := .T.
   oRep:_cExtra(1)
   CHECKEQ({oRep:lSave, oRep:CEXTRA}, {.F., 1}, "a member added by message is a change too")
   oRep:lSave := .T.
   oRep:PutPar("algo", 1)
   CHECKEQ(oRep:lSave, .F., "... and so is a new named value")
   oRep:lSave := .T.
   oRep:REP_DESCRI := "Otra vez"
   oRep:cTitle := oRep:cTitle
   CHECKEQ(oRep:lSave, .T., "giving a member the value it has changes nothing")
   oRep:aFilesRpt := {{"crystal.rpt", "Modelo A", "", .F.}}
   CHECKEQ(oRep:lSave, .F., "a new list of Crystal files is a change")
   oRep:lSave := .T.
   oRep:REP_CODADD := "AD1"
   CHECKEQ(oRep:lSave, .F., "... and so is a new add-on code")

   // A new report is appended.
   oRep := TGENREP():New()
   oRep:IniReport(4, "")
   oRep:REP_CODIGO := "ALTA"
   oRep:REP_TABLA := "PEDIDOS"
   CHECKEQ({oRep:Save(), Row("ALTA")}, {.T., {"", "PEDIDOS", "", "escrito ALTA", ""}}, "a report without a row appends one")
RETURN NIL

FUNCTION Refusals()
   LOCAL oRep

   oRep := Loaded("NUEVO", 2)
   oRep:REP_CODIGO := Space(10)
   BOXANSWER(1)
   CHECKEQ(oRep:Save(), .F., "a blank code is refused")
   CHECK(oRep:lSave == .F. .AND. Row("NUEVO") != NIL, "... and nothing is written")
   oRep:REP_CODIGO := "OTRO"
   BOXANSWER(1)
   CHECKEQ(oRep:Save(), .F., "the code of another report is refused")
   CHECKEQ({Row("NUEVO")[1], Row("OTRO")[1]}, {"Otra vez", "Otro"}, "... and both rows stay")
   CHECK("OTRO" $ LASTBOX()[1], "... naming the code")

   // The server refuses the update: the legacy files, the old code and the unsaved state stay.
   MemoWrit("Report\OTRO.REP", "antiguo")
   MemoWrit("Report\OTRO.ZXB", "compilado")
   oRep := Loaded("OTRO", 2)
   oRep:REP_CODIGO := "OTRO2"
   CHECK(Server("CREATE TRIGGER cfgdb.zuv_refuse BEFORE UPDATE ON cfgdb.ZUVEVAVAZU FOR EACH ROW " + ;
                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"), "the trigger that refuses")
   oVx:lBuildLimitSql := .F.
   BOXANSWER(1)
   BOXANSWER(1)
   CHECKEQ(oRep:Save(), .F., "a refused commit is no save")
   CHECKEQ({File("Report\OTRO.REP"), File("Report\OTRO.ZXB"), AllTrim(oRep:cCodigoOld), oRep:lSave, oRep:lSaved, oVx:lBuildLimitSql}, ;
           {.T., .T., "OTRO", .F., .F., .F.}, "... keeps the legacy files, the old code, the unsaved state and the switch")
   CHECKEQ({Row("OTRO")[1], Row("OTRO2")}, {"Otro", NIL}, "... and the row as it was")
   Server("DROP TRIGGER cfgdb.zuv_refuse")
   oVx:lBuildLimitSql := .T.
   CHECKEQ({oRep:Save(), Row("OTRO"), Row("OTRO2")[4], File("Report\OTRO.REP")}, {.T., NIL, "escrito OTRO2", .F.}, ;
           "once the server takes it, the same save goes through")
RETURN NIL

// A code that would reach outside the report folder has no legacy files: none is read or erased.
FUNCTION OutsideCodes()
   LOCAL oRep, cCode, aCodes := {"..\FUERA", "/FUERA", "C:FUERA"}, n

   MemoWrit("FUERA.REP", "no es de un reporte")
   MemoWrit("FUERA.ZXB", "tampoco")
   FOR n := 1 TO Len(aCodes)
      cCode := aCodes[n]
      Server("INSERT INTO cfgdb.ZUVEVAVAZU (REP_CODIGO, REP_TABLA, REP_PARAM) VALUES ('" + StrTran(cCode, "\", "\\") + "', 'CLIENTES', '')")
      oRep := Loaded(cCode, 2)
      CHECKEQ({oRep:cFileIni, oRep:cParameter}, {"", ""}, cCode + " has no legacy file to read")
      CHECKEQ(oRep:Save(), .T., cCode + " saves")
      CHECK(File("FUERA.REP") .AND. File("FUERA.ZXB"), "... and erases nothing outside the report folder")
   NEXT
RETURN NIL

// The list of reports that opened the design hears of the save: it shows the new row, current.
FUNCTION ListRefresh()
   LOCAL oFrame

   Server("INSERT INTO cfgdb.VXTABLAS VALUES ('0020', 'ZUVEVAVAZU', 'CFGDB', '01', 'REP_CODIGO', 'Reportes', 'Reporte', 0)")
   MakeDir("FORMS")
   oVx:cPathLbx := "FORMS\"
   MemoWrit("FORMS\REPORTES.LBX", "TITLE:=Reportes" + Chr(13) + Chr(10) + "TABLE:=ZUVEVAVAZU" + Chr(13) + Chr(10) + ;
            "ORDER BY:=REP_CODIGO" + Chr(13) + Chr(10) + "SELECT:=REP_CODIGO, REP_DESCRI" + Chr(13) + Chr(10))
   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| SaveFromList(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

FUNCTION SaveFromList()
   LOCAL oL := VXLBX("REPORTES"), oRep, nRows

   IF !CHECK(ValType(oL) == "O", "the list of reports opens")
      RETURN NIL
   ENDIF
   PUMP()
   nRows := oL:oCursor:RecCount()
   oVx:nNumLbx := oL:nNumLbx
   oRep := TGENREP():New()
   oRep:IniReport(4, "")
   oRep:REP_CODIGO := "DESDELISTA"
   oRep:REP_DESCRI := "Desde la lista"
   CHECKEQ(oRep:Save(), .T., "a new report saved from the list")
   PUMP()
   CHECKEQ(oL:oCursor:RecCount(), nRows + 1, "... the list shows the new row")
   CHECKEQ(AllTrim(oL:oCursor:REP_CODIGO), "DESDELISTA", "... as its current row")
   SCREENSHOT(oL:oWnd:hWnd, "lista_reportes.png")
   oL:oWnd:End()
   PUMP()
RETURN NIL

#include "../../forms/cases/common.ch"
