// A report definition's own operations: its defaults, the named values, the tables in use, the
// run values it sets in the run state, the operations handed to the report scripts (each called
// with the right arguments), the design steps reached by name, TCQUERY, and the parameter
// criteria's dialog with real keys and clicks.
FUNCTION Main()
   OpenCompany()
   Server("CREATE TABLE cfgdb.ZUVEVAVAZU (REP_CODIGO CHAR(10) PRIMARY KEY, REP_DESCRI CHAR(60), REP_TABLA CHAR(20), " + ;
          "REP_APLICA CHAR(2) DEFAULT '  ', REP_GRUPO CHAR(8) DEFAULT '        ', REP_FECHA DATE, " + ;
          "REP_ALTERA TINYINT(1) DEFAULT 0, REP_FUENTE LONGTEXT, REP_PARAM LONGTEXT, REP_CODADD CHAR(10) DEFAULT '')")
   Server("INSERT INTO cfgdb.ZUVEVAVAZU (REP_CODIGO, REP_DESCRI, REP_TABLA, REP_FUENTE, REP_PARAM) VALUES ('SINHORA', 'Sin hora', 'CLIENTES', 'f', 'p')")
   RecordingScripts()
   Defaults()
   NamedValues()
   Tables()
   Scripts()
   Steps()
   RunValues()
   Parameters()
RETURN NIL

FUNCTION Server(cSql)
   LOCAL oKit := TMSConnect():New(), lOk
   oKit:SetAutoError(.F.)
   oKit:Connect("127.0.0.1", "brivant", ServerValue("password"), "", Val(ServerValue("port")))
   lOk := oKit:Execute(cSql)
   oKit:End()
RETURN lOk

FUNCTION Defaults()
   LOCAL oRep, oQry

   oVx:nNumLbx := 3
   oRep := TGENREP():New("R1")
   CHECKEQ({oRep:ClassName(), oRep:cScript, oRep:cNameRep, oRep:REP_CODIGO, oRep:REP_GRUPO, oRep:REP_FECHA, oRep:nNumLbx, ;
            oRep:nOption, oRep:nFijar, oRep:nOut, Len(oRep:aBtn), oRep:aAplica, oRep:aSet, oRep:cWhere, oRep:dFecha, oVx:cIdTras}, ;
           {"TGENREP", "ZUVEVAVAZU", "REPORTE", "R1", Space(8), Date(), 3, 0, 3, 1, 10, NIL, {}, "", Date(), "GENREP"}, ;
           "New sets the code, the group, the lists, the numbers and the translation module")
   CHECKEQ({oRep:lPreview, oRep:lPrinter, oRep:lVentana, oRep:lTxtWnd, oRep:lExcel, oRep:lDbf, oRep:lHtml, oRep:lCrystalP, oRep:lCrystalW}, ;
           {.T., .T., .T., .T., .F., .T., .F., .T., .T.}, "... and the output permissions")
   CHECKEQ({oRep:lLinks, oRep:lSave, oRep:lQuery, oRep:HandleEvent(), oRep:Load()}, {.T., .F., .F., .T., NIL}, "... and the flags")
   CHECKEQ(oRep:NOSUCHTHING(1), NIL, "a message the class lacks answers NIL, running no script")
   oRep:_nExtra(5)
   oRep:nAssigned := 6
   CHECKEQ({oRep:NEXTRA, oRep:nAssigned}, {5, 6}, "an underscore message, or an assignment, adds the member")
   CHECKEQ(oRep:Set("cOtro", "v"):cOtro, "v", "Set adds the member and answers the object")

   // A table without REP_HORA: loading gives the time of now, saving leaves the column out.
   oRep:IniReport(4, "SINHORA")
   CHECKEQ({Len(oRep:REP_HORA), SubStr(oRep:REP_HORA, 3, 1), oRep:cMemo}, {8, ":", "f"}, "without REP_HORA the time is now's")
   CHECKEQ(oRep:Save(), .T., "... and a save writes the row without it")

   oQry := TCQUERY():New()
   CHECKEQ({oQry:lQuery, oQry:REP_CODIGO, oQry:End() == oQry, oQry:cScript, oQry:ClassName()}, {.T., NIL, .T., "ZUVEVAVAZU", "TGENREP"}, ;
           "TCQUERY: a query definition without a code")
   oQry:QRY_CODIGO := "Q"
   CHECKEQ({oQry:QRY_CODIGO, oQry:ANYTHING}, {"Q", NIL}, "... with its own row copies")
RETURN NIL

FUNCTION NamedValues()
   LOCAL oRep := TGENREP():New("R1")

   CHECKEQ(oRep:PutPar("x", 1), 1, "PutPar answers the value")
   CHECKEQ(oRep:PutPar("X ", 2), 2, "... also when the name is taken")
   CHECKEQ({oRep:GetPar("X", 0), oRep:GetPar(" x", 0), oRep:GetPar("Y", 7), oRep:aSet}, {1, 1, 7, {{"X", 1}}}, ;
           "a name keeps its first value; a missing one gives the default")
   CHECKEQ({oRep:GetPosParam("x"), oRep:GetPosParam("Z")}, {1, 0}, "GetPosParam")
   oRep:aSet := NIL
   CHECKEQ({oRep:GetPosParam("x"), oRep:aSet}, {0, {}}, "... and a NIL list becomes empty")
RETURN NIL

FUNCTION Tables()
   LOCAL oRep := TGENREP():New("R1")

   oRep:REP_TABLA := " clientes "
   oRep:aLinks := {{"CLIENTES", "Clientes", "pedidos ", "Pedidos", "INNER"}, {"PEDIDOS", "", "Lineas", "", "LEFT"}, ;
                   {"clientes", "", "PEDIDOS", "", "RIGHT"}, {"LINEAS", "", "Ninguno", ""}, {"CLIENTES", "Clientes", Space(8), "Ninguno"}}
   oRep:GetTablas()
   CHECKEQ(oRep:aTablas, {"CLIENTES", "PEDIDOS", "LINEAS"}, "the tables in use, once each, without NINGUNO or the placeholder's blank table")
RETURN NIL

// Each script operation runs its script with the report and what the caller gave.
FUNCTION RecordingScripts()
   LOCAL aScripts := ScriptNames(), c, n

   FOR n := 1 TO Len(aScripts)
      c := aScripts[n]
      WriteScript(c, {"FUNCTION Main(p1, p2, p3)", "   AAdd(oVx:aCalls, {'" + c + "', Kind(p1), Kind(p2), Kind(p3)})", "RETURN '" + c + "'", ;
                      "FUNCTION Kind(x)", "RETURN IIf(ValType(x) == 'O', x:ClassName(), x)"})
   NEXT
   WriteScript("REPOUTPUT", {"FUNCTION Main(p1, oRun, p2)", "   AAdd(oVx:aCalls, {'REPOUTPUT', p1, oRun:nOut, p2, oVx:lResp})", ;
                             "   oRun:oGenRep:nOut := 9", "RETURN 'salida'"})
   oVx:aCalls := {}
RETURN NIL

FUNCTION ScriptNames()
RETURN {"REPWRITE", "REPREAD", "REPBUILDPRG", "REPBUILDSQL", "REPBUILDWHERE", "REPGETSQL", "REPCOMPILA", "REPDELETE", ;
        "REPDEPURA", "REPRUN", "INSPECT", "REPDEVICE", "REPFRMRUNSETRPTPDF"}

FUNCTION Scripts()
   LOCAL oRep := TGENREP():New("R1"), oRun := TPublic():New(), aScripts := ScriptNames()

   oRun:nOut := 4
   oRun:oGenRep := oRep
   oRep:oRun := oRun
   oRep:oFrmRun := TPublic():New()
   oVx:aCalls := {}
   CHECKEQ({oRep:Write(), oRep:Read(.T.), oRep:BuildPrg(), oRep:BuildSql(), oRep:BuildWhere(), oRep:GetSql(), oRep:Compila(), ;
            oRep:Delete(), oRep:Depura(), oRep:Run(), oRep:Inspect(), oRep:SetDevice("PDF"), oRep:SETCREXPORT()}, aScripts, ;
           "each operation answers its script's result")
   CHECKEQ(oVx:aCalls, {{"REPWRITE", "TGENREP", NIL, NIL}, {"REPREAD", "TGENREP", .T., NIL}, {"REPBUILDPRG", "TGENREP", NIL, NIL}, ;
                        {"REPBUILDSQL", "TGENREP", NIL, NIL}, {"REPBUILDWHERE", "TGENREP", NIL, NIL}, {"REPGETSQL", "TGENREP", NIL, NIL}, ;
                        {"REPCOMPILA", "TGENREP", NIL, NIL}, {"REPDELETE", "TGENREP", NIL, NIL}, {"REPDEPURA", "TGENREP", NIL, NIL}, ;
                        {"REPRUN", "TGENREP", NIL, NIL}, {"INSPECT", "TGENREP", NIL, NIL}, {"REPDEVICE", "PDF", "TPUBLIC", NIL}, ;
                        {"REPFRMRUNSETRPTPDF", "TPUBLIC", NIL, NIL}}, "... run with the report, or the run window's values")
   oVx:aCalls := {}
   oVx:lResp := .T.
   CHECKEQ(oRep:OutPut(1, 2), "salida", "OutPut answers REPOUTPUT's result")
   CHECKEQ({oVx:aCalls, oRep:nOut, oRun:nOut, oVx:lResp}, {{{"REPOUTPUT", 1, 4, 2, .F.}}, 9, 9, "salida"}, ;
           "... given the run's output, with lResp false meanwhile; the report's choice goes back to the run")
RETURN NIL

// The design steps and screens are classes and functions of their own: each is made, by name,
// for the report; one that is missing is a script error, never a silent nothing.
FUNCTION Steps()
   LOCAL oRep := TGENREP():New("R1"), e

   // The groups step is there: without fields it says so and does not open.
   BOXANSWER(1)
   CHECK(ValType(oRep:Ruptura(.T.)) == "O", "Ruptura makes the groups step")
   CHECKEQ(LASTBOX()[1], "No hay Campos Seleccionados", "... which refuses a report without fields")
   // Cols without fields first says so and goes to the fields step.
   BOXANSWER(1)
   e := NIL
   oVx:cSeen := ""
   PUMP() // the kit starts before the first timer
   LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), CLOSEBOX(ACTIVEWINDOW())}, 300)
   oRep:Cols()
   CHECKEQ({LASTBOX()[1], LASTBOX()[2]}, {"Es Necesario Seleccionar Campos", "Importante"}, "Cols without fields says so")
   CHECKEQ(oVx:cSeen, "SELECT [REPORTE:R1]", "... and opens the fields step (closed without fields)")
   oRep:aSelect := {{"CLI_CODIGO", "C", "CLI_CODIGO", "CLIENTES", "Código"}}
   oVx:cSeen := ""
   LATER({|| oVx:cSeen := WINDOWTEXT(ACTIVEWINDOW()), CLOSEBOX(ACTIVEWINDOW())}, 300)
   oRep:Cols()
   CHECKEQ(oVx:cSeen, " COLUMNAS [REPORTE:R1]", "with fields, Cols opens the columns step")
RETURN NIL

// The run values: set in the run state's rows, by row number.
FUNCTION RunValues()
   LOCAL oRep := TGENREP():New("R1"), oRun := TPublic():New()

   CHECKEQ({oRep:SetRango(1, "A"), oRep:SetCriterio(1, "A")}, {.F., .F.}, "without a run state nothing is set")
   oRun:aRango := {{"Código", "", "", "And", NIL}, {"Fecha", CToD(""), CToD(""), "", NIL}}
   oRun:aCriterio := {{"Nombre", "=", "", "", NIL}}
   oRep:oRepRun := oRun
   CHECKEQ({oRep:SetRango(1, "A", "Z"), oRep:SetRango(2, Date())}, {.T., .T.}, "SetRango")
   CHECKEQ(oRun:aRango, {{"Código", "A", "Z", "And", NIL}, {"Fecha", Date(), CToD(""), "", NIL}}, "... sets from, and to when given")
   CHECKEQ({oRep:SetCriterio(2, "x"), oRep:SetRango(3, "A")}, {.F., .F.}, "a row beyond the rows is refused")
   CHECKEQ({oRep:SetCriterio(1, "Pe", "<>", "Or"), oRep:SetCriterio(1, "Po", "", "")}, {.T., .T.}, "SetCriterio")
   CHECKEQ(oRun:aCriterio, {{"Nombre", "<>", "Po", "Or", NIL}}, "... keeps the relation and operator when given empty")
RETURN NIL

// REPCREAPARAM: the parameter criterion takes the first free number; the dialog's type sets the
// length and decimals; Aceptar appends the row and runs the grid's double click, Cerrar adds nothing.
FUNCTION Parameters()
   LOCAL oDlg, oBrw, aRows

   aRows := {{"CLI_CODIGO", "C", "CLI_CODIGO", "CLIENTES", "Código", NIL}, {"@01", "C", "@01", "", "Parámetro 01", NIL}, ;
             {"@02", "C", "@02", "", "Parámetro 02", NIL}}
   oDlg := TDialog():New(0, 0, 320, 520, "Criterios", , , , , , , , , .T.)
   oBrw := TXBrowse():New(oDlg)
   oBrw:nTop := 10
   oBrw:nLeft := 10
   oBrw:nBottom := 270
   oBrw:nRight := 500
   oBrw:SetArray(aRows)
   oBrw:CreateFromCode()
   oBrw:bLDblClick := {|| oVx:nOpened := oBrw:nArrayAt}
   oDlg:bStart := {|| Exercise(oBrw, aRows), oDlg:End()}
   oDlg:Activate()
RETURN NIL

FUNCTION Exercise(oBrw, aRows)
   LOCAL aRow, aAll := {}, n

   oVx:nOpened := 0
   // The third parameter: type Fecha (two steps down the list) makes its length 8.
   LATER({|| PressAndAccept({40, 40}, " Aceptar ")}, 200)
   CHECKEQ(REPCREAPARAM(AClone(aRows[1]), oBrw), .T., "Aceptar adds the parameter")
   CHECKEQ(Len(oBrw:aArrayData), 4, "... as a row of the grid")
   aRow := ATail(oBrw:aArrayData)
   CHECKEQ({aRow[1], aRow[2], aRow[3], aRow[5], aRow[6], aRow[7], aRow[8], aRow[9]}, {"@03", "C", "CLI_CODIGO", "Parámetro 03", NIL, "F", 8, 0}, ;
           "the third parameter is @03, of type C, with the date's length")
   CHECKEQ({oBrw:nArrayAt, oVx:nOpened}, {4, 4}, "... made current, and the grid's double click opens it")

   // With @02 gone, the next one takes that number; Numerico keeps the decimals typed.
   ADel(oBrw:aArrayData, 3)
   ASize(oBrw:aArrayData, 3)
   LATER({|| PressAndAccept({40}, " Aceptar ")}, 200)
   REPCREAPARAM(AClone(aRows[1]), oBrw)
   aRow := ATail(oBrw:aArrayData)
   CHECKEQ({aRow[1], aRow[7], aRow[8]}, {"@02", "N", 10}, "the first free number is taken")

   oVx:nOpened := 0
   LATER({|| PressAndAccept({}, " Cerrar ")}, 200)
   CHECKEQ({REPCREAPARAM(AClone(aRows[1]), oBrw), Len(oBrw:aArrayData), oVx:nOpened}, {.F., 4, 0}, "Cerrar adds nothing")

   // With @01 to @99 all taken there is no number left: no dialog, no row, and the user is told.
   FOR n := 1 TO 99
      AAdd(aAll, {"@" + StrZero(n, 2), "C", "@" + StrZero(n, 2), "", "Par" + Chr(225) + "metro", NIL})
   NEXT
   oBrw:SetArray(aAll)
   BOXANSWER(1)
   CHECKEQ({REPCREAPARAM(AClone(aRows[1]), oBrw), Len(oBrw:aArrayData)}, {.F., 99}, "a hundredth parameter is refused")
   CHECKEQ(Left(LASTBOX()[1], 33), "Los 99 Par" + Chr(225) + "metros ya est" + Chr(225) + "n en uso", "... with a message")
   oBrw:SetArray(aRows)
   BarFont(oBrw)
RETURN NIL

// BarPutFont gives every control of the design window's bar the bar's font.
FUNCTION BarFont(oBrw)
   LOCAL oRep := TGENREP():New("R1")

   CHECKEQ(oRep:BarPutFont(), .T., "without a design window there is nothing to do")
   oRep:oWnd := TPublic():New()
   oRep:oWnd:oBar := oBrw:oWnd
   CHECKEQ(oRep:BarPutFont(), .T., "BarPutFont")
   CHECKEQ({oBrw:oFont:cFaceName, oBrw:oFont:nInpHeight}, {"Arial", -10}, "... the bar's controls take Arial -10")
RETURN NIL

// In the parameter dialog: the keys go to the type list, then the button of that caption is clicked.
FUNCTION PressAndAccept(aKeys, cCaption)
   LOCAL hDlg := ACTIVEWINDOW(), a, nKey, n, aChildren := CHILDREN(hDlg)

   SCREENSHOT(hDlg, "parametro_" + LTrim(Str(Len(aKeys))) + ".png")
   FOR n := 1 TO Len(aKeys)
      nKey := aKeys[n]
      KEY(nKey)
   NEXT
   PUMP()
   FOR n := 1 TO Len(aChildren)
      a := aChildren[n]
      IF a[2] == cCaption
         CLICK(a[1], 5, 5)
         EXIT
      ENDIF
   NEXT
RETURN NIL

#include "../../forms/cases/common.ch"
