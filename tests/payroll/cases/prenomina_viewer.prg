// The pre-payroll viewer over the demo's monthly payroll of November 2026, with real clicks on its
// bar: six workers, 000004 and 000006 with every concept zero, 000005 with earnings only.
//
// Figures by hand (constants: 002 = 6.35 %, 003 = 14.50 an hour):
//   000001  A001 2100.00  A002 150.00             earnings 2250.00  D001 -142.87  paid 2107.13
//           with 3 hours typed: A003 43.50        earnings 2293.50  D001 -(2293.50 * 0.0635)
//           = -145.637, cut to -145.63                                             paid 2147.87
//   000002  A001 1650.00  A002 40.00              earnings 1690.00  D001 -107.31  paid 1582.69
//   000003  A001 1580.00  A002 40.00              earnings 1620.00  D001 -102.87  paid 1517.13
//   000005  A001 1200.00  A002 40.00              earnings 1240.00  no deduction  paid 1240.00
#define BLUE     16711680
#define NAVY     8388608
#define DARKRED  128
#define VK_RETURN 13

FUNCTION Main()
   LOCAL oFrame

   oFrame := TMdiFrame():New(0, 0, 699, 999, "Brivant", , , , , , .T.)
   oFrame:bInit := {|| Exercise(), oFrame:End()}
   oFrame:Activate()
RETURN NIL

#include "prenomina_fixture.ch"

FUNCTION Params()
   LOCAL oParams := TPublic():New()
   oParams:dDesde := PERIOD_FROM
   oParams:dHasta := PERIOD_TO
   oParams:cNomina := " Mensual "
   oParams:lHistorico := .F.
RETURN oParams

FUNCTION Exercise()
   LOCAL oNm, cTitle := "", lShown := .F., cText

   CHECKEQ(ViewerCompany(), 0, "the demo's SQL and the case's rows load")

   LATER({|| lShown := Walk(@cTitle)}, 200)
   oNm := VIEWPRENM(Params())
   CHECK(lShown, "the viewer opened")
   CHECKEQ(oNm:ClassName(), "Nomina", "the viewer answers its engine")
   CHECK(oNm:oLee == NIL, "Salir ended the engine")

   // Esc closes the view too, and ends the engine with it.
   LATER({|| EscapeView()}, 200)
   oNm := VIEWPRENM(Params())
   CHECKEQ({oVx:cEscaped, oNm:oLee}, {"000001", NIL}, "Esc closed the view and ended the engine")

   // The demo's RPRENOMARRAY lists the printed rows, with each worker's totals, in the text viewer.
   MemoWrit("SCRIPT\RPRENOMDEMO.SCR", MemoRead(GetEnv("INCLUDE") + "/../SCRIPT/RPRENOMARRAY.SCR"))
   cText := MemoRead(EJECUTAR("RPRENOMDEMO", oVx:aPrinted, 1, cTitle, "Trabajador:000001"))
   CHECK("(Mensual) " + DToC(PERIOD_FROM) $ cText .AND. "Trabajador:000001" $ cText, "the listing's title and subtitle")
   CHECK("A003" $ cText .AND. "43.50" $ cText .AND. "2293.50" $ cText .AND. "-145.63" $ cText .AND. "2147.87" $ cText, ;
         "... the worker's lines, his earnings, deductions and net pay")

   // No worker of a weekly payroll: the engine does not start.
   oVx:cTipoNom := "S"
   BOXANSWER(1)
   oNm := VIEWPRENM(Params())
   CHECK(Left(LASTBOX()[1], 61) == "Ningún Trabajador cumplió con las condiciones para el proceso" .AND. ;
         LASTBOX()[2] == "Nómina no Pudo Iniciarse", "no worker selected: the engine ends with its message")
   CHECK(oNm:oLee == NIL, "... and the engine is ended")
   // An engine handed over from an update is only shown: the viewer turns its writing off.
   oNm := TNOMINA():New()
   oNm:lActualiza := .T.
   BOXANSWER(1)
   VIEWPRENM(Params(), oNm)
   CHECKEQ(oNm:lActualiza, .F., "an updating engine given to the viewer writes nothing from it")
   oVx:cTipoNom := "M"
RETURN NIL

// What the open viewer shows, button by button.
FUNCTION Walk(cTitle)
   LOCAL oBrw := oView:oBrw, aCall

   cTitle := WINDOWTEXT(oView:oDlg:hWnd)
   CHECKEQ(cTitle, "PreNómina (Mensual) " + DToC(PERIOD_FROM) + "-" + DToC(PERIOD_TO), "the window's title")
   SCREENSHOT(oView:oDlg:hWnd, "prenomina_first.png")

   // The first worker: his concepts, the two totals, their colours, the footer.
   CHECKEQ({LabelText(oView:oCodigo), LabelText(oView:oNombre), LabelText(oView:oSalario), LabelText(oView:oRegistro)}, ;
           {"000001", "Martínez Peña,Lucía", "2.100,00", "1/6"}, "the first worker's labels")
   CHECK(DToC(SToD("20150302")) $ LabelText(oView:oFechaIng) .AND. "11a,08m" $ LabelText(oView:oFechaIng), ;
         "the hire date and the length of service to the period's end")
   CHECKEQ(GridRows(oView), {{"A001", "Salario base", 2100.00}, {"A002", "Plus de cargo", 150.00}, ;
                             {"A", "** Total Asignacion", 2250.00}, {"D001", "Cotización del trabajador", -142.87}, ;
                             {"D", "** Total Deducción", -142.87}}, "the rows and the two total rows")
   CHECKEQ(GridColours(oView), {{BLUE, BLUE, NAVY, DARKRED, DARKRED}, {16777215, 15790320}}, ;
           "earnings blue, their total navy, deductions and their total dark red; the panes alternate")
   CHECKEQ(AllTrim(oBrw:aCols[5]:cFooter), "2.107,13", "the footer: earnings less deductions")
   CHECKEQ(AScan(oBrw:aArrayData, {|a| a[1] == "H001"}), 0, "history-only concepts are not shown")
   CHECKEQ({oBrw:aCols[1]:cHeader, oBrw:aCols[4]:cHeader, oBrw:aCols[5]:cHeader, oBrw:nFreeze}, ;
           {"Cod", "Variación", "Monto", 2}, "the columns")
   CHECKEQ({oBrw:aCols[4]:nDataStrAlign, oBrw:aCols[5]:nDataStrAlign}, {1, 1}, "Variación and Monto right-aligned")

   // The window takes the screen's height less 180 (620), and the grid grows by as much and 20.
   CHECKEQ({oView:oDlg:nHeight, oBrw:nHeight}, {620, 380 + (620 - 540) + 20}, "the window and the grid take the screen's height")

   // The variation cell takes what is typed, in the row only: nothing is stored, and the next
   // calculation shows the worker's own variation again.
   oBrw:SetFocus()
   oBrw:SelectCol(4)
   TYPE("7")
   KEY(VK_RETURN)
   PUMP()
   CHECKEQ(oBrw:aArrayData[1, 4], 7, "a variation typed in the grid")
   oView:lVariacion := .F.
   oBrw:nArrayAt := 2
   oBrw:SelectCol(4)
   TYPE("9")
   KEY(VK_RETURN)
   PUMP()
   CHECKEQ(oBrw:aArrayData[2, 4], 0, "with lVariacion off the cell is not edited")
   oView:lVariacion := .T.
   oBrw:nArrayAt := 1

   // Siguiente: 000002, 000003, then 000004 (all zero) is passed over for 000005.
   Press(oView:oBtnNext)
   CHECKEQ(LabelText(oView:oCodigo), "000002", "Siguiente")
   CHECKEQ(AllTrim(oBrw:aCols[5]:cFooter), "1.582,69", "... with his own footer")
   Press(oView:oBtnNext)
   Press(oView:oBtnNext)
   CHECKEQ({LabelText(oView:oCodigo), LabelText(oView:oRegistro)}, {"000005", "5/6"}, "Siguiente passes over a worker whose concepts are all zero")
   SCREENSHOT(oView:oDlg:hWnd, "prenomina_earnings_only.png")
   CHECKEQ(GridRows(oView), {{"A001", "Salario base", 1200.00}, {"A002", "Plus de cargo", 40.00}, ;
                             {"A", "** Total Asignacion", 1240.00}}, "earnings only: no deductions total row")
   CHECKEQ(AllTrim(oBrw:aCols[5]:cFooter), "1.240,00", "... and the footer is the earnings")

   // Anterior passes over 000004 back to 000003.
   Press(oView:oBtnPrev)
   CHECKEQ(LabelText(oView:oCodigo), "000003", "Anterior passes over a worker whose concepts are all zero")

   // Ultimo: 000006 has nothing, 000005 is shown; Siguiente then does nothing.
   Press(oView:oBtnFin)
   CHECKEQ(LabelText(oView:oCodigo), "000005", "Ultimo shows the last worker with results")
   Press(oView:oBtnNext)
   CHECKEQ({LabelText(oView:oCodigo), LabelText(oView:oRegistro), Len(oBrw:aArrayData)}, {"000005", "5/6", 3}, ;
           "Siguiente after Ultimo does nothing")

   // Primero, then a variation typed for the worker: Calcular shows it.
   Press(oView:oBtnIni)
   CHECKEQ(LabelText(oView:oCodigo), "000001", "Primero")
   CHECKEQ(CompanySql({"INSERT INTO NMVARIAC (VAR_CODSUC, VAR_CODTRA, VAR_CODCON, VAR_TIPNOM, VAR_OTRNOM, " + ;
                       "VAR_DESDE, VAR_HASTA, VAR_CANTID, VAR_OBSERV) VALUES ('000001', '000001', 'A003', 'M', '  ', " + ;
                       "'2026-11-01', '2026-11-30', 3, 'Cierre de mes')"}), 0, "three hours typed")
   Press(oView:oBtnCalc)
   CHECKEQ(GridRows(oView), {{"A001", "Salario base", 2100.00}, {"A002", "Plus de cargo", 150.00}, ;
                             {"A003", "Horas extraordinarias", 43.50}, {"A", "** Total Asignacion", 2293.50}, ;
                             {"D001", "Cotización del trabajador", -145.63}, {"D", "** Total Deducción", -145.63}}, ;
           "Calcular reads the variation again")
   CHECKEQ({AllTrim(oBrw:aArrayData[3, 3]), oBrw:aArrayData[3, 4], AllTrim(oBrw:aArrayData[3, 7])}, {"Horas", 3, "Cierre de mes"}, ;
           "the overtime row's unit, variation and comment")
   CHECKEQ(AllTrim(oBrw:aCols[5]:cFooter), "2.147,87", "... and the footer follows")
   SCREENSHOT(oView:oDlg:hWnd, "prenomina_recalculated.png")

   // Visualizar: the worker's lines in the temporary table, then RPRETOCRP with the engine.
   oVx:aCalled := {}
   Press(oView:oBtnCrp)
   CHECKEQ(oVx:aCalled, {{"RPRETOCRP", "Nomina", {{"000001", "A001", 2100.00}, {"000001", "A002", 150.00}, ;
                                                 {"000001", "A003", 43.50}, {"000001", "D001", -145.63}}}}, ;
           "Visualizar writes the shown worker's lines to the temporary table")

   // Imprimir: RPRENOMARRAY with the worker's collected rows and the window's title.
   oVx:aCalled := {}
   Press(oView:oBtnPrint)
   aCall := IIf(Len(oVx:aCalled) == 1, oVx:aCalled[1], {"", {}, 0, "", ""})
   oVx:aPrinted := aCall[2]
   CHECKEQ({aCall[1], Len(aCall[2]), aCall[3], aCall[4], aCall[5]}, {"RPRENOMARRAY", 4, 1, cTitle, "Trabajador:000001"}, ;
           "Imprimir runs RPRENOMARRAY")
   CHECKEQ(Results(TPublicOf(aCall[2])), {{"000001", "A001", 2100.00}, {"000001", "A002", 150.00}, ;
                                         {"000001", "A003", 43.50}, {"000001", "D001", -145.63}}, "... with aTodos")

   // Lista: the worker picked (000003) is shown; the list is asked within the selection.
   oVx:aCalled := {}
   Press(oView:oBtnBrw)
   CHECKEQ(LabelText(oView:oCodigo), "000003", "Lista moves to the worker picked")
   CHECKEQ(oVx:aCalled, {{"REPBDLIST", "NMTRABAJADOR", {"CODIGO", "APELLIDO", "NOMBRE", "TIPO_NOM", "CONDICION"}, .F., ;
                          "NMTRABAJADOR.TIPO_NOM='M' AND (NMTRABAJADOR.CODIGO >='000001' AND  NMTRABAJADOR.CODIGO <='000005')"}}, ;
           "REPBDLIST is asked over the workers of the selection: its payroll type and code range")

   // Trabajador and Variaciones open the worker's scripts with his code.
   oVx:aCalled := {}
   Press(oView:oBtnTrab)
   Press(oView:oBtnVar)
   CHECKEQ(oVx:aCalled, {{"NMTRABAJADOR", 0, "000003"}, {"NMVARIAC", "000003", "000003", "000003", "B"}}, ;
           "Trabajador and Variaciones")

   // The total of every worker: the history-only concepts left out, the list back where it was.
   oVx:aCalled := {}
   oNm:lHistorico := .T.
   VIEWRUNTOTAL(NIL, NIL, NIL, .F., oNm, "total")
   aCall := IIf(Len(oVx:aCalled) == 1, oVx:aCalled[1], {"", {}, ""})
   CHECKEQ({aCall[1], aCall[3]}, {"NMPRETOTAL", "total"}, "VIEWRUNTOTAL runs NMPRETOTAL")
   CHECKEQ(aCall[2], {{"000001", 4}, {"000002", 3}, {"000003", 3}, {"000005", 2}}, ;
           "... over every worker's lines, the zero workers giving none and the history-only concepts none")
   CHECKEQ({oNm:lHistorico, oNm:oLee:Recno()}, {.T., 3}, "... and the engine is as it was")

   // A list standing before its first worker is at its start: VIEWPREV answers true and moves
   // nothing, with a skip or without.
   oNm:oLee:GoTo(0)
   CHECKEQ({VIEWPREV(oNm, .T., oView), VIEWPREV(oNm, .F., oView), oNm:oLee:Recno(), LabelText(oView:oCodigo)}, ;
           {.T., .T., 0, "000003"}, "VIEWPREV at the start of the list")
   oNm:oLee:GoTo(3)

   Press(oView:oBtnSalir)
RETURN .T.

// Esc pressed on the open view's grid.
FUNCTION EscapeView()
   oVx:cEscaped := LabelText(oView:oCodigo)
   oView:oBrw:SetFocus()
   KEY(27)
RETURN NIL

// The rows given to RPRENOMARRAY, read as Results reads the engine's.
FUNCTION TPublicOf(aTodos)
   LOCAL o := TPublic():New()
   o:aTodos := aTodos
RETURN o

